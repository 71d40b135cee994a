/*
 * Paints a Picture scaled to fit the widget, with zoom by wheel or keys about a point, panning by
 * dragging empty space, and signals for clicks, double-clicks and drags of tagged items. transform
 * combines the fit, zoom and pan, and toPicture and toWidget convert through it. While a node is
 * dragged the transform is frozen, so picture coordinates stay stable even when the owner sets a
 * new picture with a different extent. Release unfreezes it and emits either dropped or clicked.
 */
#include "gui/tools/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <QPainter>

namespace trell {

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(240, 180);
}

void PictureView::setPicture(Picture p)
{
    m_pic = std::move(p);
    update();
}

void PictureView::transform(double& scale, QPointF& offset) const
{
    // While frozen, the transform saved at press time is returned as is.
    if (m_frozen) {
        scale = m_scale;
        offset = m_offset;
        return;
    }
    // A small picture is not blown up past a comfortable size.
    fitTransform(m_pic, QRectF(rect()).adjusted(4, 4, -4, -4), scale, offset, 1.2);
    if (m_zoom != 1) {
        // Zoomed about the widget's centre, then panned.
        const QPointF c = QRectF(rect()).center();
        // Scaling the offset's distance from the centre keeps the centre fixed; with zoom 2, an
        // offset 10 px left of centre moves to 20 px left.
        offset = c + (offset - c) * m_zoom;
        scale *= m_zoom;
    }
    offset += m_pan;
}

void PictureView::setZoom(double zoom, QPointF about)
{
    // Zoom stays within 0.5× to 10×.
    zoom = std::clamp(zoom, 0.5, 10.0);
    const QPointF p = toPicture(about);
    m_zoom = zoom;
    // Keep the picture point under `about` where it is.
    m_pan = QPointF();
    m_pan = about - toWidget(p);
    update();
}

void PictureView::resetZoom()
{
    m_zoom = 1;
    m_pan = QPointF();
    update();
}

void PictureView::wheelEvent(QWheelEvent* e)
{
    // A standard notch is 120 units, so one notch zooms by 1.2 and two by 1.44; negative steps
    // zoom out.
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    setZoom(m_zoom * std::pow(1.2, steps), e->position());
    e->accept();
}

void PictureView::keyPressEvent(QKeyEvent* e)
{
    const QPointF c = QRectF(rect()).center();
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: setZoom(m_zoom * 1.25, c); break;
    case Qt::Key_Minus: setZoom(m_zoom / 1.25, c); break;
    case Qt::Key_0: resetZoom(); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

QPointF PictureView::toPicture(QPointF w) const
{
    double scale = 1;
    QPointF offset;
    transform(scale, offset);
    // A zero or negative scale is treated as 1 to avoid dividing by it.
    return (w - offset) / (scale > 0 ? scale : 1);
}

QPointF PictureView::toWidget(QPointF p) const
{
    double scale = 1;
    QPointF offset;
    transform(scale, offset);
    return p * scale + offset;
}

bool PictureView::tagPosition(int tag, QPointF& at) const
{
    for (const PicItem& it : m_pic.items) {
        if (it.tag == tag && !it.pts.empty()) {
            // Returns the first item with the tag. A rectangle's point is the midpoint of its two
            // corners; any other kind uses its first point.
            at = toWidget(it.kind == PicItem::Kind::Rect ? (it.pts[0] + it.pts[1]) / 2 : it.pts[0]);
            return true;
        }
    }
    return false;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    double scale = 1;
    QPointF offset;
    transform(scale, offset);
    // Names stay readable when the whole map is fitted into a small dock.
    paintPictureAt(painter, m_pic, scale, offset, 10);
}

void PictureView::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (e->button() != Qt::LeftButton)
        return;
    m_pressPos = e->position();
    m_pressTag = m_pic.tagAt(toPicture(m_pressPos));
    m_moved = false;
    // Freezing first lets toPicture below use the same transform that the drag will use.
    if (m_pressTag >= 0 && m_pressTag < m_dragLimit) {
        transform(m_scale, m_offset);
        m_frozen = true;
        QPointF node;
        for (const PicItem& it : m_pic.items) {
            if (it.tag == m_pressTag && it.kind == PicItem::Kind::Circle) {
                node = it.pts[0];
                break;
            }
        }
        // The grab offset keeps the node from jumping to the cursor; a node at (10,10) pressed at
        // (12,9) gives (-2,1). Without a circle item, the node point stays at (0,0).
        m_grab = node - toPicture(m_pressPos);
    } else if (m_pressTag < 0) {
        // Only empty space pans; tags at or above the drag limit do neither and click on release.
        m_panning = true;
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_panning && (e->buttons() & Qt::LeftButton)) {
        m_pan += e->position() - m_pressPos;
        m_pressPos = e->position();
        m_moved = true;
        update();
        return;
    }
    if (!m_frozen || !(e->buttons() & Qt::LeftButton))
        return;
    // The first 4 px (Manhattan distance) don't start a drag, so a slight wobble still ends as a
    // click.
    if (!m_moved && (e->position() - m_pressPos).manhattanLength() < 4)
        return;
    m_moved = true;
    Q_EMIT dragged(m_pressTag, toPicture(e->position()) + m_grab);
}

void PictureView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int tag = m_pressTag;
    const bool moved = m_moved;
    m_panning = false;
    // Computed while the transform is still frozen and the grab is still set.
    const QPointF at = toPicture(e->position()) + m_grab;
    m_pressTag = -1;
    m_moved = false;
    const bool wasFrozen = m_frozen;
    m_frozen = false;
    if (moved && wasFrozen) {
        // The position in the picture as it was while dragging, taken before the view refits.
        Q_EMIT dropped(tag, at);
    } else if (tag >= 0) {
        // A press on empty space has a negative tag and emits nothing, whether or not it panned.
        Q_EMIT clicked(tag);
    }
    update();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Hit-tests on its own, independent of any press state.
    const int tag = m_pic.tagAt(toPicture(e->position()));
    if (tag >= 0)
        Q_EMIT doubleClicked(tag);
}

} // namespace trell
