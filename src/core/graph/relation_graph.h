#pragma once
// An officer's relations as a layered graph: parents and grandparents above, children and
// grandchildren below, spouses, sworn siblings, bond partners and the sworn enemy beside, the
// force and its ruler over them. Each edge carries its kind; a link the other side does not
// name back is one-sided. A pure function of the tables.

#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QString>

#include <vector>

namespace trell {

enum class RelKind : std::uint8_t { Father, Mother, Spouse, Sworn, Bond, Enemy, Force, Ruler };

struct RelNode {
    int officer = -1; // −1: the force node
    int force = -1;   // the force node's force
    QString name;
    int layer = 0; // −2 grandparents … 0 the officer's own generation … +2 grandchildren
    bool centre = false;
};

struct RelEdge {
    int from = 0, to = 0; // node indexes
    RelKind kind = RelKind::Father;
    QString label; // the kind as shown ("父亲", "绊：朋友"), in the interface's language
    bool oneSided = false;
};

struct RelationGraph {
    int officer = -1;
    std::vector<RelNode> nodes; // the officer first
    std::vector<RelEdge> edges;
    int nodeOf(int officer) const; // −1 when not in the graph
};

// Children further than two generations and relations of relations are not followed.
RelationGraph relationGraph(const Scenario& s, const RefLists& names, int officer);

// The caption of a kind ("父亲"), translated in the "RelationGraph" context.
QString relKindText(RelKind k);

} // namespace trell
