#pragma once
// A widget that shows a Picture scaled to fit and reports clicks on its tagged shapes. With
// dragging on, a tagged node can be moved: the view keeps its scale while the button is held and
// reports the node's new position in picture coordinates.

#include "render/picture.h"

#include <QWidget>

namespace trell {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(Picture p);
    const Picture& picture() const { return m_pic; }
    // Tags below this limit may be dragged (city nodes); −1 none.
    void setDragLimit(int limit) { m_dragLimit = limit; }
    // The picture coordinates of a point of the widget, and back.
    QPointF toPicture(QPointF widgetPoint) const;
    QPointF toWidget(QPointF picturePoint) const;
    // Where a shape with `tag` is drawn, in widget coordinates (its first point); false when none.
    bool tagPosition(int tag, QPointF& at) const;

    QSize sizeHint() const override { return {640, 460}; }
    // Zoom relative to the fitted picture (1: the whole picture fits); the wheel, + and − zoom,
    // 0 fits again, dragging the background pans.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom, QPointF about);
    void resetZoom();

Q_SIGNALS:
    void clicked(int tag);
    void doubleClicked(int tag);
    void dragged(int tag, QPointF picturePos); // while the button is held
    void dropped(int tag, QPointF picturePos); // once, when it is let go after a move

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void transform(double& scale, QPointF& offset) const;

    Picture m_pic;
    int m_dragLimit = -1;
    int m_pressTag = -1;
    bool m_moved = false;
    QPointF m_pressPos, m_grab; // where the press was (widget), offset of the node from it (picture)
    bool m_panning = false;
    double m_zoom = 1;
    QPointF m_pan;              // added to the fitted offset
    bool m_frozen = false;      // the transform below holds while dragging
    double m_scale = 1;
    QPointF m_offset;
};

} // namespace trell
