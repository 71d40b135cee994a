#pragma once
// A picture as a list of simple shapes in its own coordinates: what the city map and the relation
// pictures draw. The same list is painted with QPainter (the screen, PNG files) and written as
// SVG, so both exports show the same thing. Text extents are estimated from the characters (CJK
// full width, Latin about half), so laying out a picture needs no font and no GUI application.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace trell {

struct PicItem {
    enum class Kind : std::uint8_t { Line, Curve, Circle, Rect, Polygon, Text };
    Kind kind = Kind::Line;
    std::vector<QPointF> pts; // Line: 2; Curve: from, control, to; Circle: centre; Rect: top-left,
                              // bottom-right; Polygon: corners; Text: anchor (baseline)
    double radius = 0;        // Circle; Rect: corner radius
    std::uint32_t fill = 0, stroke = 0; // 0xRRGGBB
    bool filled = false, stroked = true;
    double width = 1;
    bool dashed = false;
    double opacity = 1; // of the fill
    QString text;
    double fontSize = 12;
    int align = 0; // Text: 0 start, 1 middle, 2 end
    bool bold = false;
    int tag = -1; // what a click on the shape means (a node, a legend entry); −1 nothing
};

struct Picture {
    QRectF bounds;
    std::uint32_t background = 0xFFFFFF;
    std::vector<PicItem> items;

    PicItem& line(QPointF a, QPointF b, std::uint32_t colour, double width, bool dashed = false);
    PicItem& curve(QPointF a, QPointF control, QPointF b, std::uint32_t colour, double width, bool dashed = false);
    PicItem& circle(QPointF c, double r, std::uint32_t fill, std::uint32_t stroke, double width);
    PicItem& rect(const QRectF& r, std::uint32_t fill, std::uint32_t stroke, double width, double cornerRadius = 0);
    PicItem& polygon(const std::vector<QPointF>& pts, std::uint32_t fill, double opacity);
    PicItem& text(QPointF anchor, const QString& text, double size, int align = 0, std::uint32_t colour = 0x202020,
                  bool bold = false);
    // The topmost tagged shape under p (picture coordinates), −1 none.
    int tagAt(QPointF p) const;
};

// The estimated width of a text line at a font size.
double textWidth(const QString& text, double fontSize);

// The picture as an SVG document (UTF-8), texts and attributes escaped.
QByteArray toSvg(const Picture& p);
// Paints the picture into `target` (a widget's or an image's area), scaled to fit, centred.
// Needs a GUI application (fonts).
void paintPicture(QPainter& painter, const Picture& p, const QRectF& target);
// Paints with a given transform (a view that keeps its scale while a node is dragged).
// Texts are drawn at least `minTextPx` pixels high however small the scale (0: as scaled).
void paintPictureAt(QPainter& painter, const Picture& p, double scale, QPointF offset, double minTextPx = 0);
// The transform paintPicture uses: picture coordinates to target coordinates.
void fitTransform(const Picture& p, const QRectF& target, double& scale, QPointF& offset, double maxScale = 1e9);

// Writes the picture as .svg or .png (by the file's suffix, case-insensitive); PNG at `scale`
// pixels per unit. False with the reason in `error` (nothing is left at `path` then).
bool writePicture(const Picture& p, const QString& path, QString* error, double scale = 1.5);
// SVG or PNG: what writePicture would write, by the file's suffix; empty for others.
QString pictureFormat(const QString& path);

} // namespace trell
