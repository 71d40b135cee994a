/*
 * Builds the city map in three stages. cityMapInput turns the scenario and name lists into
 * per-city labels, colours and radii, plus a legend whose entries carry click tags. layoutCityMap
 * places the cities with a weighted Fruchterman–Reingold run from igraph, seeded from a grouped
 * ring layout, then scales the result into the map area and pushes overlapping label boxes apart.
 * drawCityMap fills a Picture with province areas, links, nodes, labels and the legend, and lays
 * out only the cities that have no given position. Every per-city vector is indexed by city id and
 * sized by the node count, so ids must lie below that count.
 */
#include "render/city_map.h"

#include "text/code_tables.h"
#include "text/shown_text.h"

#include <igraph.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trell {

namespace {

constexpr const char* kContext = "CityMap";
const char* const kTextForces = QT_TRANSLATE_NOOP("CityMap", "势力");
const char* const kTextProvinces = QT_TRANSLATE_NOOP("CityMap", "州");
const char* const kTextRegions = QT_TRANSLATE_NOOP("CityMap", "地方");
const char* const kTextNoForce = QT_TRANSLATE_NOOP("CityMap", "无势力");
const char* const kTextEntry = QT_TRANSLATE_NOOP("CityMap", "%1（%2城）");
const char* const kTextSize = QT_TRANSLATE_NOOP("CityMap", "节点大小：%1");
const char* const kTextSeat = QT_TRANSLATE_NOOP("CityMap", "州都");
const char* const kTextOneSided = QT_TRANSLATE_NOOP("CityMap", "单向邻接");
const char* const kTextLink = QT_TRANSLATE_NOOP("CityMap", "邻接");

// Looks up the shown form of one of the texts above in the CityMap context; QT_TRANSLATE_NOOP only
// marks them for extraction and does not translate them.
QString t(const char* text)
{
    return shownText(kContext, QString::fromUtf8(text));
}

constexpr double kLabelSize = 13;
// Node radii run from kMinRadius to kMaxRadius when a size field is chosen; without one, every
// node keeps kPlainRadius.
constexpr double kMinRadius = 8, kMaxRadius = 22, kPlainRadius = 12;
constexpr std::uint32_t kEdgeColour = 0x8C8C8C, kOneSidedColour = 0xD62728, kInk = 0x202020;

// Initial positions: regions around an ellipse, their provinces around the region's centre,
// a province's cities around the province's centre.
std::vector<QPointF> groupedStart(const CityGraph& g)
{
    // Every position starts at the map centre and is overwritten for each node in the second loop.
    const double cx = kMapWidth / 2, cy = kMapHeight / 2;
    std::vector<QPointF> pos(g.nodes.size(), QPointF(cx, cy));
    // The extra last slot collects the provinces of cities without a region (region < 0).
    // Provinces are listed in order of first appearance, each only once.
    std::vector<std::vector<int>> provincesOfRegion(codes::Region.size() + 1);
    for (const CityNode& n : g.nodes) {
        auto& list = provincesOfRegion[std::size_t(n.region < 0 ? int(codes::Region.size()) : n.region)];
        if (std::find(list.begin(), list.end(), n.province) == list.end())
            list.push_back(n.province);
    }
    // This count includes the no-region slot, so the circle is cut into Region.size() + 1 sectors;
    // with 9 region codes that gives 10 sectors of 36° each.
    const int regions = int(provincesOfRegion.size());
    for (const CityNode& n : g.nodes) {
        const int r = n.region < 0 ? regions - 1 : n.region;
        const double ra = 2 * std::numbers::pi * r / regions;
        // Region centres lie on an ellipse whose radii are a third of the map, about 330 by 284
        // units.
        const QPointF rc(cx + std::cos(ra) * kMapWidth * 0.33, cy + std::sin(ra) * kMapHeight * 0.33);
        const auto& provs = provincesOfRegion[std::size_t(r)];
        // The province is always found here, because the first loop added every city's province to
        // its region's list.
        const int pi = int(std::find(provs.begin(), provs.end(), n.province) - provs.begin());
        const double pa = 2 * std::numbers::pi * pi / std::max<std::size_t>(1, provs.size());
        // Provinces sit 90 units from their region's centre, except a region's only province,
        // which sits on the centre itself.
        const QPointF pc = rc + QPointF(std::cos(pa), std::sin(pa)) * (provs.size() > 1 ? 90.0 : 0.0);
        const double ca = 2.399963 * n.id; // golden angle: cities spread round their province
        // The distance from the province centre is 25 + (id % 5) * 6, that is 25, 31, 37, 43 or
        // 49, so that cities do not all land on one circle.
        pos[std::size_t(n.id)] = pc + QPointF(std::cos(ca), std::sin(ca)) * (25.0 + (n.id % 5) * 6);
    }
    return pos;
}

// Pushes apart nodes whose label boxes overlap, along the axis that needs the smaller move.
void separate(std::vector<QPointF>& pos, double w, double h)
{
    // Each round checks every pair, which is quadratic in the node count. The loop runs for at
    // most 200 rounds and ends early once a round moves nothing.
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < pos.size(); ++i) {
            for (std::size_t j = i + 1; j < pos.size(); ++j) {
                QPointF d = pos[j] - pos[i];
                // ox and oy are how far two w×h boxes centred on the nodes overlap along each
                // axis; the boxes intersect only when both are positive.
                const double ox = w - std::abs(d.x()), oy = h - std::abs(d.y());
                if (ox <= 0 || oy <= 0)
                    continue;
                moved = true;
                // Two nodes at exactly the same spot get a made-up direction whose sign alternates
                // with j, so they still move apart.
                if (d.x() == 0 && d.y() == 0)
                    d = QPointF(double(j % 2 ? 1 : -1), 0.5);
                if (ox < oy) {
                    // Each node moves half the overlap plus 0.5, so together they clear each other
                    // by one unit. Later pairs can push them back together, which is why the
                    // rounds repeat.
                    const double m = (ox / 2 + 0.5) * (d.x() < 0 ? -1 : 1);
                    pos[i].rx() -= m;
                    pos[j].rx() += m;
                } else {
                    const double m = (oy / 2 + 0.5) * (d.y() < 0 ? -1 : 1);
                    pos[i].ry() -= m;
                    pos[j].ry() += m;
                }
            }
        }
        if (!moved)
            break;
    }
}

// Monotone chain: the points are sorted by x, then y, and a lower and an upper chain are built.
// Because cross <= 0 pops points, collinear points are dropped. Inputs of fewer than three points
// come back unchanged.
std::vector<QPointF> convexHull(std::vector<QPointF> p)
{
    if (p.size() < 3)
        return p;
    std::sort(p.begin(), p.end(), [](QPointF a, QPointF b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // lower is set to k + 1 so the upper chain never pops points of the finished lower chain.
    for (std::size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The final point appended equals the first, so it is cut off.
    h.resize(k - 1);
    return h;
}

// Draws a triangle 11 long and 10 wide. Its tip is pulled back from `to` by `back`, so it touches
// the target node's edge rather than its centre. Links of near-zero length get no head.
void arrowHead(Picture& pic, QPointF from, QPointF to, double back, std::uint32_t colour)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF tip = to - u * back;
    pic.polygon({tip, tip - u * 11 + n * 5, tip - u * 11 - n * 5}, colour, 1);
}

} // namespace

// Fills in every per-city vector, the province names, the legend for the chosen colouring and,
// when a size field is found, the radii and the size note.
CityMapInput cityMapInput(const Scenario& s, const RefLists& names, const CityMapOptions& o)
{
    CityMapInput in;
    in.graph = cityGraph(s);
    in.title = o.title;
    const std::size_t n = in.graph.nodes.size();
    in.labels.resize(n);
    in.colours.resize(n);
    in.radii.assign(n, kPlainRadius);
    for (std::size_t p = 0; p < codes::Province.size(); ++p)
        in.provinceNames.push_back(shownText(kCodesContext, codes::Province[p]));

    // Each count has one extra last slot for cities with a negative force, province or region.
    // Force values are used directly as indices, so they must be below kPowerCount.
    std::vector<int> count(kPowerCount + 1, 0);
    std::vector<int> provinceCount(codes::Province.size() + 1, 0), regionCount(codes::Region.size() + 1, 0);
    for (const CityNode& c : in.graph.nodes) {
        in.labels[std::size_t(c.id)] = cityName(names, c.id);
        ++count[std::size_t(c.force < 0 ? kPowerCount : c.force)];
        ++provinceCount[std::size_t(c.province < 0 ? int(codes::Province.size()) : c.province)];
        ++regionCount[std::size_t(c.region < 0 ? int(codes::Region.size()) : c.region)];
        switch (o.colouring) {
        case MapColouring::Force: in.colours[std::size_t(c.id)] = forceColour(s, c.force); break;
        case MapColouring::Province: in.colours[std::size_t(c.id)] = paletteColour(c.province); break;
        // Regions use palette index region * 3; the legend below uses the same index, so its
        // swatches match the nodes.
        case MapColouring::Region: in.colours[std::size_t(c.id)] = paletteColour(c.region < 0 ? -1 : c.region * 3); break;
        }
    }
    auto entry = [](const QString& name, int cities, std::uint32_t colour, int tag) {
        return CityMapInput::LegendEntry{t(kTextEntry).arg(name).arg(cities), colour, tag};
    };
    switch (o.colouring) {
    case MapColouring::Force:
        in.legendTitle = t(kTextForces);
        // Force entries follow the order of graph.forces. The no-force entry is added only when at
        // least one city has no force.
        for (int f : in.graph.forces)
            in.legend.push_back(entry(forceName(s, names, f), count[std::size_t(f)], forceColour(s, f), kLegendTag + f));
        if (count[kPowerCount] > 0)
            in.legend.push_back(entry(t(kTextNoForce), count[kPowerCount], kNoForceColour, kLegendNoForce));
        break;
    case MapColouring::Province:
        in.legendTitle = t(kTextProvinces);
        // Provinces, and regions below, that have no cities get no legend entry.
        for (std::size_t p = 0; p < codes::Province.size(); ++p) {
            if (provinceCount[p] > 0)
                in.legend.push_back(entry(in.provinceNames[p], provinceCount[p], paletteColour(int(p)), kLegendTag + int(p)));
        }
        break;
    case MapColouring::Region:
        in.legendTitle = t(kTextRegions);
        for (std::size_t r = 0; r < codes::Region.size(); ++r) {
            if (regionCount[r] > 0)
                in.legend.push_back(entry(shownText(kCodesContext, codes::Region[r]), regionCount[r],
                                          paletteColour(int(r) * 3), kLegendTag + int(r)));
        }
        break;
    }

    // Radii are scaled only when findMapSizeField yields a field; otherwise they stay at
    // kPlainRadius and sizeNote stays empty.
    if (const MapSizeField* f = findMapSizeField(o.sizeField)) {
        const std::vector<std::int64_t> v = citySizeValues(s, f->field);
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        for (std::size_t i = 0; i < n && i < v.size(); ++i) {
            // share runs from 0 to 1, and its square root makes a node's area grow with the value.
            // A value a quarter of the way up gives sqrt(0.25) = 0.5, so the radius is 8 + 14 *
            // 0.5 = 15. When all values are equal, share is 0.5 and the radius is about 17.9.
            const double share = *hi > *lo ? double(v[i] - *lo) / double(*hi - *lo) : 0.5;
            in.radii[i] = kMinRadius + (kMaxRadius - kMinRadius) * std::sqrt(share);
        }
        in.sizeNote = t(kTextSize).arg(shownText(kContext, QString::fromUtf8(f->caption)));
    }
    return in;
}

std::vector<QPointF> layoutCityMap(const CityGraph& g)
{
    const int n = int(g.nodes.size());
    std::vector<QPointF> start = groupedStart(g);
    if (n == 0)
        return start;

    // Neighbour links pull hard, cities of one province softly, cities of one region faintly.
    std::vector<igraph_integer_t> ends;
    std::vector<double> weights;
    auto add = [&](int a, int b, double w) {
        ends.push_back(a);
        ends.push_back(b);
        weights.push_back(w);
    };
    for (const CityEdge& e : g.edges)
        add(e.a, e.b, 1.0);
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const CityNode &x = g.nodes[std::size_t(a)], &y = g.nodes[std::size_t(b)];
            if (x.province >= 0 && x.province == y.province)
                add(a, b, 0.35);
            else if (x.region >= 0 && x.region == y.region)
                add(a, b, 0.04);
        }
    }

    // The fixed seed is what keeps the layout identical for the same graph.
    igraph_rng_seed(igraph_rng_default(), 20240611);
    igraph_t graph;
    igraph_vector_int_t edgeVec;
    // The views wrap ends and weights without copying, so both vectors must outlive every igraph
    // call that uses them.
    igraph_vector_int_view(&edgeVec, ends.data(), igraph_integer_t(ends.size()));
    std::vector<QPointF> pos = start;
    if (igraph_create(&graph, &edgeVec, n, IGRAPH_UNDIRECTED) == IGRAPH_SUCCESS) {
        igraph_vector_t w;
        igraph_vector_view(&w, weights.data(), igraph_integer_t(weights.size()));
        igraph_matrix_t res;
        // The start positions are scaled down by 40 and passed as the seed layout (use_seed is
        // true). The run does 800 iterations with a start temperature of sqrt(n) / 2, which is 5
        // for 100 cities.
        igraph_matrix_init(&res, n, 2);
        for (int i = 0; i < n; ++i) {
            MATRIX(res, i, 0) = start[std::size_t(i)].x() / 40;
            MATRIX(res, i, 1) = start[std::size_t(i)].y() / 40;
        }
        if (igraph_layout_fruchterman_reingold(&graph, &res, true, 800, std::sqrt(double(n)) / 2,
                                               IGRAPH_LAYOUT_NOGRID, &w, nullptr, nullptr, nullptr,
                                               nullptr) == IGRAPH_SUCCESS) {
            // The layout's bounding box is stretched to fill the map with margins of 60 left and
            // right and 50 top and bottom. An axis where all values are equal keeps scale 1.
            double x0 = MATRIX(res, 0, 0), x1 = x0, y0 = MATRIX(res, 0, 1), y1 = y0;
            for (int i = 0; i < n; ++i) {
                x0 = std::min(x0, MATRIX(res, i, 0));
                x1 = std::max(x1, MATRIX(res, i, 0));
                y0 = std::min(y0, MATRIX(res, i, 1));
                y1 = std::max(y1, MATRIX(res, i, 1));
            }
            const double sx = x1 > x0 ? (kMapWidth - 120) / (x1 - x0) : 1;
            const double sy = y1 > y0 ? (kMapHeight - 100) / (y1 - y0) : 1;
            for (int i = 0; i < n; ++i)
                pos[std::size_t(i)] = QPointF(60 + (MATRIX(res, i, 0) - x0) * sx, 50 + (MATRIX(res, i, 1) - y0) * sy);
        }
        // When igraph fails, pos keeps the grouped start positions, without rescaling.
        igraph_matrix_destroy(&res);
        igraph_destroy(&graph);
    }
    // Room for a node of the largest size and its name under it.
    separate(pos, 78, 2 * kMaxRadius + kLabelSize + 10);
    return pos;
}

Picture drawCityMap(const CityMapInput& in, const std::vector<QPointF>& given)
{
    std::vector<QPointF> pos = given;
    // The whole graph is laid out, but only the entries past given.size() are taken, so the given
    // positions stay as they are.
    if (pos.size() < in.graph.nodes.size()) {
        const std::vector<QPointF> laid = layoutCityMap(in.graph);
        pos.resize(laid.size());
        for (std::size_t i = given.size(); i < laid.size(); ++i)
            pos[i] = laid[i];
    }
    Picture pic;
    QRectF content;
    // content starts as the union of each node's box: 84 wide, from 6 above the node down past its
    // label. Later steps widen it, and it becomes the picture's bounds.
    for (std::size_t i = 0; i < in.graph.nodes.size(); ++i) {
        const double r = in.radii[i] + 6;
        content |= QRectF(pos[i].x() - 42, pos[i].y() - r, 84, 2 * r + kLabelSize + 10);
    }

    // Provinces as soft areas behind their cities, named at their top.
    const std::size_t provinces = in.provinceNames.size();
    // Each city of a province adds 12 points, 30° apart, on a 38×34 ellipse around it. Their hull
    // is drawn at 10% opacity. Provinces with no cities, and cities with a negative province,
    // produce no area.
    for (std::size_t p = 0; p < provinces; ++p) {
        std::vector<QPointF> around;
        for (const CityNode& c : in.graph.nodes) {
            if (c.province != int(p))
                continue;
            for (int k = 0; k < 12; ++k) {
                const double a = k * std::numbers::pi / 6;
                around.push_back(pos[std::size_t(c.id)] + QPointF(std::cos(a) * 38, std::sin(a) * 34));
            }
        }
        if (around.empty())
            continue;
        const std::vector<QPointF> hull = convexHull(around);
        pic.polygon(hull, paletteColour(int(p)), 0.10);
        // The name goes at the hull point with the smallest y, which is the top because y grows
        // downward.
        const auto top = std::min_element(hull.begin(), hull.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        pic.text(*top + QPointF(0, -3), in.provinceNames[p], 12, 1, 0x707070);
        content |= QRectF(top->x() - 30, top->y() - 16, 60, 16);
    }

    // Links are drawn before the nodes so that the nodes cover the line ends. One-sided links
    // point from a to b.
    for (const CityEdge& e : in.graph.edges) {
        const QPointF a = pos[std::size_t(e.a)], b = pos[std::size_t(e.b)];
        if (e.oneSided) {
            pic.line(a, b, kOneSidedColour, 2, true);
            arrowHead(pic, a, b, in.radii[std::size_t(e.b)] + 1, kOneSidedColour);
        } else {
            pic.line(a, b, kEdgeColour, 1.6);
        }
    }
    for (const CityNode& c : in.graph.nodes) {
        const QPointF p = pos[std::size_t(c.id)];
        const double r = in.radii[std::size_t(c.id)];
        // Seats get an unfilled black ring 4 units outside the node, and their label is pushed 4
        // units further down.
        if (c.seat) {
            PicItem& ring = pic.circle(p, r + 4, 0xFFFFFF, 0x000000, 2);
            ring.filled = false;
        }
        // The city id tag lets Picture::tagAt map a click on the node or its label back to the
        // city.
        pic.circle(p, r, in.colours[std::size_t(c.id)], 0x303030, 1.2).tag = c.id;
        const QString& label = in.labels[std::size_t(c.id)];
        const double w = textWidth(label, kLabelSize);
        const QPointF at(p.x(), p.y() + r + (c.seat ? 4 : 0) + kLabelSize + 3);
        // A white rounded box at 80% opacity behind the label keeps the name readable over links
        // and areas.
        pic.rect(QRectF(at.x() - w / 2 - 2, at.y() - kLabelSize, w + 4, kLabelSize + 4), 0xFFFFFF, 0, 0, 3).opacity = 0.8;
        pic.text(at, label, kLabelSize, 1, kInk).tag = c.id;
    }

    // The legend at the right: the colours, then what the marks mean.
    const double lx = content.right() + 30, rowH = 21;
    double y = content.top() + 16;
    if (!in.title.isEmpty()) {
        pic.text(QPointF(content.left(), content.top() - 10), in.title, 17, 0, kInk, true);
        content |= QRectF(content.left(), content.top() - 30, textWidth(in.title, 17), 30);
    }
    pic.text(QPointF(lx, y), in.legendTitle, 14, 0, kInk, true);
    y += rowH;
    // At least 14 rows per column, more when the content is taller: a height of 800 gives int((800
    // - 130) / 21) = 31.
    const int perColumn = std::max(14, int((content.height() - 130) / rowH));
    double columnW = 0, cx = lx, y0 = y, maxY = y;
    for (std::size_t i = 0; i < in.legend.size(); ++i) {
        // A new column starts after every perColumn entries, offset by the previous column's
        // widest entry plus 24.
        if (i > 0 && int(i) % perColumn == 0) {
            cx += columnW + 24;
            columnW = 0;
            y = y0;
        }
        const auto& e = in.legend[i];
        pic.circle(QPointF(cx + 7, y - 4), 7, e.colour, 0x303030, 1).tag = e.tag;
        pic.text(QPointF(cx + 20, y + 1), e.text, 12.5, 0, kInk).tag = e.tag;
        columnW = std::max(columnW, 20 + textWidth(e.text, 12.5));
        y += rowH;
        maxY = std::max(maxY, y);
    }
    // The marks key goes under the tallest column, aligned with the first column at lx.
    double right = cx + columnW;
    y = maxY + 10;
    PicItem& ring = pic.circle(QPointF(lx + 7, y - 4), 9, 0xFFFFFF, 0x000000, 2);
    ring.filled = false;
    pic.circle(QPointF(lx + 7, y - 4), 5, 0xFFFFFF, 0x303030, 1);
    pic.text(QPointF(lx + 24, y + 1), t(kTextSeat), 12.5, 0, kInk);
    y += rowH + 2;
    pic.line(QPointF(lx, y - 4), QPointF(lx + 18, y - 4), kEdgeColour, 1.6);
    pic.text(QPointF(lx + 24, y + 1), t(kTextLink), 12.5, 0, kInk);
    y += rowH;
    pic.line(QPointF(lx, y - 4), QPointF(lx + 18, y - 4), kOneSidedColour, 2, true);
    pic.text(QPointF(lx + 24, y + 1), t(kTextOneSided), 12.5, 0, kInk);
    right = std::max(right, lx + 24 + textWidth(t(kTextOneSided), 12.5));
    if (!in.sizeNote.isEmpty()) {
        y += rowH;
        pic.text(QPointF(lx, y + 1), in.sizeNote, 12.5, 0, kInk);
        right = std::max(right, lx + textWidth(in.sizeNote, 12.5));
    }
    // The legend area is merged into content, and the final bounds add a 16-unit margin on every
    // side.
    content |= QRectF(lx, content.top(), right - lx, y - content.top() + 10);
    pic.bounds = content.adjusted(-16, -16, 16, 16);
    return pic;
}

} // namespace trell
