/*
 * Records a picture as a flat list of PicItem shapes and turns that one list into a hit test, SVG
 * text, QPainter drawing or a PNG or SVG file. Each builder method appends one item and returns
 * it, so the caller can then set its tag, opacity or filled flag. tagAt searches the list from the
 * last item backwards, toSvg writes the items in order, and paintPictureAt draws them in order, so
 * later items lie on top. textWidth is a per-character estimate, not font metrics, and hit
 * testing, label layout and text boxes all use it. writePicture chooses the output format by the
 * file suffix and writes the file through writeFileAtomic.
 */
#include "render/picture.h"

#include "util/file_io.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace trell {

namespace {

// c is 0xRRGGBB and its top byte is ignored; alpha runs from 0 to 1.
QColor colour(std::uint32_t c, double alpha = 1)
{
    QColor q(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
    q.setAlphaF(float(alpha));
    return q;
}

QString hex(std::uint32_t c)
{
    // Six hex digits with leading zeros, e.g. 0x0000FF becomes "#0000ff"; only the low 24 bits
    // count.
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString num(double v)
{
    // Every SVG coordinate and size is written with one decimal.
    return QString::number(v, 'f', 1);
}

// Text as XML character data or an attribute value; characters XML does not allow are dropped.
QString xmlEscaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default:
            // Control characters other than tab, newline and carriage return are dropped, and so
            // are U+FFFE and U+FFFF; everything else, surrogate halves included, is kept.
            if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
                continue;
            if (u == 0xFFFE || u == 0xFFFF)
                continue;
            out += ch;
        }
    }
    return out;
}

// Only circles, rectangles and texts can be hit; lines, curves and polygons never are. A text's
// box is its estimated width, placed by alignment, from fontSize above the anchor to 0.3 ×
// fontSize below it.
bool insideItem(const PicItem& it, QPointF p)
{
    switch (it.kind) {
    case PicItem::Kind::Circle: {
        const QPointF d = p - it.pts[0];
        return d.x() * d.x() + d.y() * d.y() <= it.radius * it.radius;
    }
    case PicItem::Kind::Rect: return QRectF(it.pts[0], it.pts[1]).normalized().contains(p);
    case PicItem::Kind::Text: {
        const double w = textWidth(it.text, it.fontSize);
        const double x0 = it.pts[0].x() - (it.align == 1 ? w / 2 : it.align == 2 ? w : 0);
        return QRectF(x0, it.pts[0].y() - it.fontSize, w, it.fontSize * 1.3).contains(p);
    }
    default: return false;
    }
}

} // namespace

PicItem& Picture::line(QPointF a, QPointF b, std::uint32_t c, double w, bool dashed)
{
    PicItem it;
    it.kind = PicItem::Kind::Line;
    it.pts = {a, b};
    it.stroke = c;
    it.width = w;
    it.dashed = dashed;
    items.push_back(std::move(it));
    return items.back();
}

PicItem& Picture::curve(QPointF a, QPointF control, QPointF b, std::uint32_t c, double w, bool dashed)
{
    // A curve starts as a line to reuse its stroke setup; then its kind changes and the control
    // point goes between the ends.
    PicItem& it = line(a, b, c, w, dashed);
    it.kind = PicItem::Kind::Curve;
    it.pts = {a, control, b};
    return it;
}

PicItem& Picture::circle(QPointF c, double r, std::uint32_t fill, std::uint32_t stroke, double w)
{
    PicItem it;
    it.kind = PicItem::Kind::Circle;
    it.pts = {c};
    it.radius = r;
    it.fill = fill;
    it.filled = true;
    it.stroke = stroke;
    it.width = w;
    // A width of 0 or less means no outline, here and for rectangles.
    it.stroked = w > 0;
    items.push_back(std::move(it));
    return items.back();
}

PicItem& Picture::rect(const QRectF& r, std::uint32_t fill, std::uint32_t stroke, double w, double cornerRadius)
{
    PicItem it;
    it.kind = PicItem::Kind::Rect;
    it.pts = {r.topLeft(), r.bottomRight()};
    it.radius = cornerRadius;
    it.fill = fill;
    it.filled = true;
    it.stroke = stroke;
    it.width = w;
    it.stroked = w > 0;
    items.push_back(std::move(it));
    return items.back();
}

// Polygons are never stroked, and opacity applies to their fill only.
PicItem& Picture::polygon(const std::vector<QPointF>& pts, std::uint32_t fill, double opacity)
{
    PicItem it;
    it.kind = PicItem::Kind::Polygon;
    it.pts = pts;
    it.fill = fill;
    it.filled = true;
    it.stroked = false;
    it.opacity = opacity;
    items.push_back(std::move(it));
    return items.back();
}

PicItem& Picture::text(QPointF anchor, const QString& t, double size, int align, std::uint32_t c, bool bold)
{
    PicItem it;
    it.kind = PicItem::Kind::Text;
    it.pts = {anchor};
    it.text = t;
    it.fontSize = size;
    it.align = align;
    it.fill = c;
    it.filled = true;
    it.stroked = false;
    it.bold = bold;
    items.push_back(std::move(it));
    return items.back();
}

// Searching from the last item means the topmost shape wins. Items with a negative tag are
// skipped, and -1 means nothing tagged was hit.
int Picture::tagAt(QPointF p) const
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tag >= 0 && insideItem(*it, p))
            return it->tag;
    }
    return -1;
}

double textWidth(const QString& text, double fontSize)
{
    double w = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Characters from U+2E80 up count as one em, capitals, 'm' and 'w' as 0.68 and everything
        // else as 0.55. For example, "Ab" at size 10 gives (0.68 + 0.55) * 10 = 12.3.
        w += u >= 0x2E80 ? 1.0 : (u >= 'A' && u <= 'Z') || u == 'm' || u == 'w' ? 0.68 : 0.55;
    }
    return w * fontSize;
}

QByteArray toSvg(const Picture& p)
{
    const QRectF b = p.bounds;
    QString s;
    s.reserve(int(p.items.size()) * 120 + 512);
    // The viewBox starts at the bounds' top-left, so the items' coordinates are written unchanged.
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                        "viewBox=\"%3 %4 %1 %2\" font-family=\"Noto Sans CJK SC, Microsoft YaHei, SimSun, sans-serif\">\n")
             .arg(num(b.width()), num(b.height()), num(b.left()), num(b.top()));
    s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
             .arg(num(b.left()), num(b.top()), num(b.width()), num(b.height()), hex(p.background));
    // Open shapes (lines and curves) always get fill="none". fill-opacity is written only below 1.
    // Dashes are 4 and 3 stroke widths long, matching the QPainter dash pattern, which Qt measures
    // in pen widths.
    auto paint = [](const PicItem& it, bool open = false) {
        QString a;
        a += it.filled && !open ? QStringLiteral(" fill=\"%1\"").arg(hex(it.fill)) : QStringLiteral(" fill=\"none\"");
        if (it.filled && !open && it.opacity < 1)
            a += QStringLiteral(" fill-opacity=\"%1\"").arg(QString::number(it.opacity, 'f', 2));
        if (it.stroked) {
            a += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(hex(it.stroke), num(it.width));
            if (it.dashed)
                a += QStringLiteral(" stroke-dasharray=\"%1 %2\"").arg(num(it.width * 4), num(it.width * 3));
        }
        return a;
    };
    for (const PicItem& it : p.items) {
        switch (it.kind) {
        case PicItem::Kind::Line:
            s += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
                     .arg(num(it.pts[0].x()), num(it.pts[0].y()), num(it.pts[1].x()), num(it.pts[1].y()));
            s += paint(it, true) + QStringLiteral("/>\n");
            break;
        case PicItem::Kind::Curve:
            s += QStringLiteral("<path d=\"M %1 %2 Q %3 %4 %5 %6\"")
                     .arg(num(it.pts[0].x()), num(it.pts[0].y()), num(it.pts[1].x()), num(it.pts[1].y()),
                          num(it.pts[2].x()), num(it.pts[2].y()));
            s += paint(it, true) + QStringLiteral("/>\n");
            break;
        case PicItem::Kind::Circle:
            s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"")
                     .arg(num(it.pts[0].x()), num(it.pts[0].y()), num(it.radius));
            s += paint(it) + QStringLiteral("/>\n");
            break;
        case PicItem::Kind::Rect: {
            const QRectF r = QRectF(it.pts[0], it.pts[1]).normalized();
            s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                     .arg(num(r.left()), num(r.top()), num(r.width()), num(r.height()));
            if (it.radius > 0)
                s += QStringLiteral(" rx=\"%1\"").arg(num(it.radius));
            s += paint(it) + QStringLiteral("/>\n");
            break;
        }
        case PicItem::Kind::Polygon: {
            s += QStringLiteral("<polygon points=\"");
            for (std::size_t i = 0; i < it.pts.size(); ++i)
                s += (i ? QStringLiteral(" ") : QString()) + num(it.pts[i].x()) + QLatin1Char(',') + num(it.pts[i].y());
            s += QLatin1Char('"') + paint(it) + QStringLiteral("/>\n");
            break;
        }
        case PicItem::Kind::Text: {
            // align is clamped to 0–2, so out-of-range values become start or end.
            static const char* const anchors[] = {"start", "middle", "end"};
            s += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"%4\" fill=\"%5\"%6>")
                     .arg(num(it.pts[0].x()), num(it.pts[0].y()), num(it.fontSize),
                          QLatin1String(anchors[std::clamp(it.align, 0, 2)]), hex(it.fill),
                          it.bold ? QStringLiteral(" font-weight=\"bold\"") : QString());
            s += xmlEscaped(it.text) + QStringLiteral("</text>\n");
            break;
        }
        }
    }
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

// The scale is the smallest of the two fit ratios and maxScale, and the picture is centred in
// target. Bounds of 1000×500 in a 500×500 target give scale 0.5 and a drawn size of 500×250, with
// 125 left free above and below. Empty bounds give scale 1 at target's top-left.
void fitTransform(const Picture& p, const QRectF& target, double& scale, QPointF& offset, double maxScale)
{
    const QRectF b = p.bounds;
    if (b.width() <= 0 || b.height() <= 0) {
        scale = 1;
        offset = target.topLeft();
        return;
    }
    scale = std::min({target.width() / b.width(), target.height() / b.height(), maxScale});
    const QPointF size(b.width() * scale, b.height() * scale);
    offset = target.topLeft() + (QPointF(target.width(), target.height()) - size) / 2 - b.topLeft() * scale;
}

void paintPicture(QPainter& painter, const Picture& p, const QRectF& target)
{
    double scale = 1;
    QPointF offset;
    fitTransform(p, target, scale, offset);
    paintPictureAt(painter, p, scale, offset);
}

void paintPictureAt(QPainter& painter, const Picture& p, double scale, QPointF offset, double minTextPx)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(offset);
    painter.scale(scale, scale);
    // The background fills the bounds in picture units, before any item is drawn.
    painter.fillRect(p.bounds, colour(p.background));
    QFont font = painter.font();
    for (const PicItem& it : p.items) {
        QPen pen = it.stroked ? QPen(colour(it.stroke), it.width) : QPen(Qt::NoPen);
        if (it.dashed)
            pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.setBrush(it.filled ? QBrush(colour(it.fill, it.opacity)) : QBrush(Qt::NoBrush));
        switch (it.kind) {
        case PicItem::Kind::Line: painter.drawLine(it.pts[0], it.pts[1]); break;
        case PicItem::Kind::Curve: {
            QPainterPath path(it.pts[0]);
            path.quadTo(it.pts[1], it.pts[2]);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            break;
        }
        case PicItem::Kind::Circle: painter.drawEllipse(it.pts[0], it.radius, it.radius); break;
        case PicItem::Kind::Rect: {
            const QRectF r = QRectF(it.pts[0], it.pts[1]).normalized();
            if (it.radius > 0)
                painter.drawRoundedRect(r, it.radius, it.radius);
            else
                painter.drawRect(r);
            break;
        }
        case PicItem::Kind::Polygon: painter.drawPolygon(it.pts.data(), int(it.pts.size())); break;
        case PicItem::Kind::Text: {
            // minTextPx keeps text at least that many device pixels high: at scale 0.5 and
            // minTextPx 10, text smaller than 20 units is drawn at 20.
            const double size = std::max(it.fontSize, scale > 0 ? minTextPx / scale : 0.0);
            font.setPixelSize(std::max(1, int(std::lround(size))));
            font.setBold(it.bold);
            painter.setFont(font);
            painter.setPen(colour(it.fill));
            // The box is twice the estimated width plus 40 and TextDontClip is set, so glyphs
            // wider than the estimate are not cut. It ends 0.4 × size below the anchor and the
            // text is bottom-aligned in it.
            const double w = textWidth(it.text, size) * 2 + 40;
            const double x = it.pts[0].x() - (it.align == 1 ? w / 2 : it.align == 2 ? w : 0);
            const QRectF box(x, it.pts[0].y() - size * 1.2, w, size * 1.6);
            const Qt::Alignment h = it.align == 1 ? Qt::AlignHCenter : it.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(box, int(h | Qt::AlignBottom) | Qt::TextDontClip, it.text);
            break;
        }
        }
    }
    painter.restore();
}

QString pictureFormat(const QString& path)
{
    // Only "svg" and "png" are recognised, in any letter case; any other suffix gives an empty
    // string.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("png") ? suffix : QString();
}

bool writePicture(const Picture& p, const QString& path, QString* error, double scale)
{
    const QString format = pictureFormat(path);
    QByteArray bytes;
    if (format == QLatin1String("svg")) {
        bytes = toSvg(p);
    } else if (format == QLatin1String("png")) {
        // Pixel size is the bounds times scale, rounded up and never below 1.
        const QSize size(std::max(1, int(std::ceil(p.bounds.width() * scale))),
                         std::max(1, int(std::ceil(p.bounds.height() * scale))));
        // A picture larger than this is a fault of its maker, not something to allocate.
        if (size.width() > 16000 || size.height() > 16000) {
            if (error)
                *error = QStringLiteral("picture too large");
            return false;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The image is filled white, then the picture is fitted to the whole image; the painter's
        // scope ends so drawing is finished before the image is encoded.
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintPicture(painter, p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            if (error)
                *error = QStringLiteral("cannot encode PNG");
            return false;
        }
    } else {
        if (error)
            *error = QStringLiteral("unknown picture format (use .svg or .png)");
        return false;
    }
    // Bytes are written only after encoding has succeeded, so a failed render leaves any existing
    // file untouched.
    return writeFileAtomic(path, {bytes}, error);
}

} // namespace trell
