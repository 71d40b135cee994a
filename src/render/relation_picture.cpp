/*
 * Lays out a relation graph and turns it into a Picture. layoutRelations asks igraph's Sugiyama
 * layout only for the left-to-right order inside each layer, falls back to node order when igraph
 * fails, then repacks every layer by the widths of its names, with node 0 in the middle of layer
 * 0. drawRelations takes those positions, indexed like g.nodes, and adds edges first, then node
 * boxes, then edge labels, so later shapes paint over earlier ones. The picture's bounds grow from
 * the node boxes, arc labels and title, plus a 20-unit margin.
 */
#include "render/relation_picture.h"

#include "graph/city_graph.h"

#include <igraph.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace trell {

namespace {

constexpr double kNodeH = 30, kFontSize = 13, kLabelSize = 11;
// Colours are 0xRRGGBB; kOneSided replaces the kind's colour for every one-sided link.
constexpr std::uint32_t kInk = 0x202020, kEdge = 0x5A6B7B, kOneSided = 0xD62728;

// Parents share one colour; Force, Ruler and any value outside the enum fall back to the neutral
// edge colour.
std::uint32_t edgeColour(RelKind k)
{
    switch (k) {
    case RelKind::Father:
    case RelKind::Mother: return 0x2F6EBA;
    case RelKind::Spouse: return 0xC2408A;
    case RelKind::Sworn: return 0x2E8B57;
    case RelKind::Bond: return 0xB8860B;
    case RelKind::Enemy: return 0x6B4226;
    case RelKind::Force:
    case RelKind::Ruler: return kEdge;
    }
    return kEdge;
}

// The estimated name width plus 12 on each side, never below 70: a name estimated at 30 gives 70,
// one at 80 gives 104.
double nodeWidth(const RelNode& n)
{
    return std::max(70.0, textWidth(n.name, kFontSize) + 24);
}

} // namespace

std::vector<QPointF> layoutRelations(const RelationGraph& g)
{
    const int n = int(g.nodes.size());
    std::vector<QPointF> pos(static_cast<std::size_t>(n));
    // An empty graph returns an empty vector without touching igraph.
    if (n == 0)
        return pos;
    // Edges point down the layers (Sugiyama wants a direction); edges inside a layer are kept so
    // that the layer's order puts partners near each other.
    std::vector<igraph_integer_t> ends;
    for (const RelEdge& e : g.edges) {
        // Each edge is turned to run from the smaller layer number to the larger; an edge from
        // layer 1 to layer −1 becomes −1 → 1, and edges within one layer keep their direction.
        const bool down = g.nodes[std::size_t(e.from)].layer <= g.nodes[std::size_t(e.to)].layer;
        ends.push_back(down ? e.from : e.to);
        ends.push_back(down ? e.to : e.from);
    }
    // Layers are shifted by 2, so layer −2 becomes igraph layer 0.
    std::vector<igraph_integer_t> layers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        layers[std::size_t(i)] = g.nodes[std::size_t(i)].layer + 2;

    igraph_t graph;
    igraph_vector_int_t edgeVec, layerVec;
    // The views wrap the vectors' memory without copying, so ends and layers must stay alive and
    // unchanged until the layout is done; views need no destroy call.
    igraph_vector_int_view(&edgeVec, ends.data(), igraph_integer_t(ends.size()));
    igraph_vector_int_view(&layerVec, layers.data(), n);
    bool laid = false;
    if (igraph_create(&graph, &edgeVec, n, IGRAPH_DIRECTED) == IGRAPH_SUCCESS) {
        igraph_matrix_t res;
        igraph_matrix_init(&res, 0, 0);
        // Gaps of 1 and 100 iterations, no extended graph, no weights; only the first n rows, the
        // real nodes, are read and scaled by the gaps.
        if (igraph_layout_sugiyama(&graph, &res, nullptr, nullptr, &layerVec, 1, 1, 100, nullptr) == IGRAPH_SUCCESS) {
            for (int i = 0; i < n; ++i)
                pos[std::size_t(i)] = QPointF(MATRIX(res, i, 0) * kRelNodeGap, MATRIX(res, i, 1) * kRelLayerGap);
            laid = true;
        }
        igraph_matrix_destroy(&res);
        igraph_destroy(&graph);
    }
    if (!laid) { // one row per layer, in node order
        // Counts nodes placed so far in each layer, giving slots 0, 1, 2… in node order.
        std::map<int, int> used;
        for (int i = 0; i < n; ++i) {
            const int l = g.nodes[std::size_t(i)].layer;
            pos[std::size_t(i)] = QPointF(used[l]++ * kRelNodeGap, (l + 2) * kRelLayerGap);
        }
    }
    // Each layer keeps the layout's order, packed by the widths of its names and centred under
    // the officer, who stands in the middle of his own layer.
    std::map<int, std::vector<int>> rows;
    for (int i = 0; i < n; ++i)
        rows[g.nodes[std::size_t(i)].layer].push_back(i);
    for (auto& [layer, row] : rows) {
        // Only the layout's x order survives; ties keep node order.
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return pos[std::size_t(a)].x() < pos[std::size_t(b)].x(); });
        if (layer == 0) {
            // Requires node 0 to be in layer 0; it moves to slot size/2, index 2 in a row of 4 or
            // 5.
            row.erase(std::find(row.begin(), row.end(), 0));
            row.insert(row.begin() + std::ptrdiff_t(row.size() / 2), 0);
        }
        std::vector<double> x(row.size(), 0.0);
        // Neighbouring centres are half of each width plus 40 apart: widths 70 and 104 give 127.
        for (std::size_t k = 1; k < row.size(); ++k)
            x[k] = x[k - 1] + (nodeWidth(g.nodes[std::size_t(row[k - 1])]) + nodeWidth(g.nodes[std::size_t(row[k])])) / 2 + 40;
        // A row is centred on x = 0; layer 0 is shifted so node 0 is at x = 0 instead, and every y
        // is reset from the layer, discarding the layout's y.
        double shift = (x.front() + x.back()) / 2;
        if (layer == 0)
            shift = x[std::size_t(std::find(row.begin(), row.end(), 0) - row.begin())];
        for (std::size_t k = 0; k < row.size(); ++k)
            pos[std::size_t(row[k])] = QPointF(x[k] - shift, (layer + 2) * kRelLayerGap);
    }
    return pos;
}

Picture drawRelations(const RelationGraph& g, const std::vector<QPointF>& pos, const QString& title)
{
    Picture pic;
    QRectF content;
    // content starts null; uniting a null rectangle with another yields the other.
    for (std::size_t i = 0; i < g.nodes.size(); ++i) {
        const double w = nodeWidth(g.nodes[i]);
        content |= QRectF(pos[i].x() - w / 2, pos[i].y() - kNodeH / 2, w, kNodeH);
    }
    // Labels of edges inside a layer sit on arcs above or below the row, each pair its own height.
    int sameLayer = 0;
    struct Label {
        QPointF at;
        QString text;
        std::uint32_t colour;
    };
    std::vector<Label> labels;
    // Links between the same two officers (a spouse who is also a bond partner) bend apart.
    std::map<std::pair<int, int>, int> parallels, drawn;
    auto pairOf = [](const RelEdge& e) { return std::pair(std::min(e.from, e.to), std::max(e.from, e.to)); };
    for (const RelEdge& e : g.edges)
        ++parallels[pairOf(e)];
    for (const RelEdge& e : g.edges) {
        const QPointF a = pos[std::size_t(e.from)], b = pos[std::size_t(e.to)];
        const std::uint32_t c = e.oneSided ? kOneSided : edgeColour(e.kind);
        const double w = e.oneSided ? 2 : 1.6;
        QPointF mid = (a + b) / 2, towards = a;
        const int count = parallels[pairOf(e)], index = drawn[pairOf(e)]++;
        // Edges in one row (y within 1) become arcs alternately above and below, growing with span
        // and by 10 per pair: a 100-wide edge gets −46, the next +46, the third −56.
        if (std::abs(a.y() - b.y()) < 1) {
            const double span = std::abs(b.x() - a.x());
            const double lift = (sameLayer % 2 ? 1 : -1) * (28 + span * 0.18 + (sameLayer / 2) * 10);
            ++sameLayer;
            // A quadratic curve passes halfway between the chord midpoint and its control point,
            // so a control at 2·lift puts the label at mid+lift on the curve.
            const QPointF control = mid + QPointF(0, 2 * lift);
            pic.curve(a, control, b, c, w, e.oneSided);
            mid += QPointF(0, lift);
            towards = control;
            content |= QRectF(mid.x() - 1, mid.y() - 12, 2, 24);
        } else if (count > 1) {
            const QPointF d = b - a;
            const double len = std::max(1.0, std::hypot(d.x(), d.y()));
            const QPointF normal(-d.y() / len, d.x() / len);
            // Parallel edges spread 44 apart along the normal, centred on the straight line: two
            // get −22 and +22, three −44, 0, +44.
            const double off = (index - (count - 1) / 2.0) * 44;
            const QPointF control = mid + normal * (2 * off);
            pic.curve(a, control, b, c, w, e.oneSided);
            mid += normal * off;
            towards = control;
        } else {
            pic.line(a, b, c, w, e.oneSided);
        }
        if (e.oneSided) {
            // An arrow at the named side, at the edge of its box.
            const QPointF d = b - towards;
            const double len = std::hypot(d.x(), d.y());
            if (len > 1) {
                const QPointF u = d / len, nrm(-u.y(), u.x());
                // Distance from the box centre to its border along u: the nearer of the horizontal
                // and vertical sides; 1e-3 avoids dividing by zero. For u = (1, 0) and width 104,
                // back is 52.
                const double back = std::min(kNodeH / 2 / std::max(std::abs(u.y()), 1e-3),
                                             nodeWidth(g.nodes[std::size_t(e.to)]) / 2 / std::max(std::abs(u.x()), 1e-3));
                const QPointF tip = b - u * (back + 1);
                // A filled triangle 11 long and 10 wide, its tip 1 unit outside the box.
                pic.polygon({tip, tip - u * 11 + nrm * 5, tip - u * 11 - nrm * 5}, c, 1);
            }
        }
        labels.push_back({mid, e.label, c});
    }
    for (std::size_t i = 0; i < g.nodes.size(); ++i) {
        const RelNode& n = g.nodes[i];
        const double w = nodeWidth(n);
        const QRectF box(pos[i].x() - w / 2, pos[i].y() - kNodeH / 2, w, kNodeH);
        const bool force = n.officer < 0;
        const std::uint32_t fill = n.centre ? 0xFFE08A : force ? 0xE3ECF7 : 0xFFFFFF;
        PicItem& r = pic.rect(box, fill, n.centre ? 0xB07800 : 0x404040, n.centre ? 2.4 : 1.2, force ? 2 : 8);
        // Box and name both carry the tag, so tagAt finds the officer whichever is hit; the force
        // node carries its negative officer value.
        r.tag = n.officer;
        pic.text(QPointF(pos[i].x(), pos[i].y() + kFontSize / 2 - 1), n.name, kFontSize, 1, kInk, n.centre).tag = n.officer;
    }
    // Edge labels last, on a pale ground, so lines never cross them out.
    // Labels that would cover each other move apart, up or down by a line at a time.
    std::vector<QRectF> placed;
    for (Label& l : labels) {
        const double lw = textWidth(l.text, kLabelSize) + 8;
        auto box = [&](QPointF at) { return QRectF(at.x() - lw / 2, at.y() - kLabelSize / 2 - 3, lw, kLabelSize + 6); };
        const QPointF start = l.at;
        // Up to 11 moves, alternately down and up by growing steps of 18: +18, −18, +36, −36…;
        // after the last move the label stays where it is, overlapping or not.
        for (int tries = 1; tries < 12; ++tries) {
            const QRectF b = box(l.at);
            if (std::none_of(placed.begin(), placed.end(), [&](const QRectF& p) { return p.intersects(b); }))
                break;
            const int step = (tries + 1) / 2;
            l.at = start + QPointF(0, (tries % 2 ? 1 : -1) * step * (kLabelSize + 7));
        }
        // Labels are placed in edge order, each avoiding all placed before it.
        placed.push_back(box(l.at));
    }
    for (const Label& l : labels) {
        const double w = textWidth(l.text, kLabelSize);
        pic.rect(QRectF(l.at.x() - w / 2 - 3, l.at.y() - kLabelSize / 2 - 2, w + 6, kLabelSize + 4), 0xFFFFFF, l.colour, 0.8, 3);
        pic.text(QPointF(l.at.x(), l.at.y() + kLabelSize / 2 - 1), l.text, kLabelSize, 1, l.colour);
    }
    if (!title.isEmpty()) {
        pic.text(QPointF(content.left(), content.top() - 24), title, 16, 0, kInk, true);
        // Bounds grow 44 upward to take in the title placed 24 above the content.
        content |= QRectF(content.left(), content.top() - 44, textWidth(title, 16), 44);
    }
    pic.bounds = content.adjusted(-20, -20, 20, 20);
    return pic;
}

} // namespace trell
