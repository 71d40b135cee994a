#include "gui/tools/picture_view.h"

#include <QMouseEvent>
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
    if (m_frozen) {
        scale = m_scale;
        offset = m_offset;
        return;
    }
    fitTransform(m_pic, QRectF(rect()).adjusted(4, 4, -4, -4), scale, offset);
}

QPointF PictureView::toPicture(QPointF w) const
{
    double scale = 1;
    QPointF offset;
    transform(scale, offset);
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
    paintPictureAt(painter, m_pic, scale, offset);
}

void PictureView::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (e->button() != Qt::LeftButton)
        return;
    m_pressPos = e->position();
    m_pressTag = m_pic.tagAt(toPicture(m_pressPos));
    m_moved = false;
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
        m_grab = node - toPicture(m_pressPos);
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_frozen || !(e->buttons() & Qt::LeftButton))
        return;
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
    const QPointF at = toPicture(e->position()) + m_grab;
    m_pressTag = -1;
    m_moved = false;
    const bool wasFrozen = m_frozen;
    m_frozen = false;
    if (moved && wasFrozen) {
        // The position in the picture as it was while dragging, taken before the view refits.
        Q_EMIT dropped(tag, at);
    } else if (tag >= 0) {
        Q_EMIT clicked(tag);
    }
    update();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int tag = m_pic.tagAt(toPicture(e->position()));
    if (tag >= 0)
        Q_EMIT doubleClicked(tag);
}

} // namespace trell
