#pragma once
// An officer's relation picture: the relation graph laid out in layers by igraph's Sugiyama
// layout (grandparents at the top, grandchildren at the bottom), every edge labelled by its kind,
// one-sided links dashed red with an arrow at the side that is named.

#include "graph/relation_graph.h"
#include "render/picture.h"

#include <vector>

namespace trell {

// Positions by node index, in layers kRelLayerGap apart.
inline constexpr double kRelLayerGap = 150, kRelNodeGap = 150;
std::vector<QPointF> layoutRelations(const RelationGraph& g);

// Node shapes carry the officer id as tag (the force node none).
Picture drawRelations(const RelationGraph& g, const std::vector<QPointF>& pos, const QString& title);

} // namespace trell
