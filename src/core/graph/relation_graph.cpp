/*
 * Builds the relation graph centred on one officer: nodes for relatives, partners and the force,
 * placed in layers, and labelled edges marked one-sided when only one officer names the other.
 * Builder reads every officer's relation fields into Ties once, whichever record layout the mode
 * uses; only PK shared scenarios carry parents. build() then adds ancestors, two generations of
 * descendants, spouses, sworn siblings, bonds, the enemy, and the force with its ruler, in that
 * order. nodeIndex creates a node the first time an officer is met, so each officer has one node
 * and keeps the layer of that first meeting. Out-of-range officers yield an empty graph.
 */
#include "graph/relation_graph.h"

#include "graph/city_graph.h"
#include "text/shown_text.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace trell {

namespace {

constexpr const char* kContext = "RelationGraph";
const char* const kBondLabel = QT_TRANSLATE_NOOP("RelationGraph", "%1：%2"); // kind, bond name
const char* const kForceLabel = QT_TRANSLATE_NOOP("RelationGraph", "势力：%1"); // the ruler's name
// relKindText indexes this array by RelKind's value, so its order follows the enumerators.
constexpr std::array<const char*, 8> kKindTexts{
    QT_TRANSLATE_NOOP("RelationGraph", "父亲"),     QT_TRANSLATE_NOOP("RelationGraph", "母亲"),
    QT_TRANSLATE_NOOP("RelationGraph", "配偶"),     QT_TRANSLATE_NOOP("RelationGraph", "义兄弟"),
    QT_TRANSLATE_NOOP("RelationGraph", "绊"),       QT_TRANSLATE_NOOP("RelationGraph", "仇敌"),
    QT_TRANSLATE_NOOP("RelationGraph", "所属势力"), QT_TRANSLATE_NOOP("RelationGraph", "君主"),
};

// The relation fields of an officer, whichever layout the mode stores.
struct Ties {
    // −1 everywhere means no officer.
    int father = -1, mother = -1;
    std::array<int, 3> wife{-1, -1, -1};
    int brother = -1, enemy = -1;
    std::array<std::pair<int, int>, kBondSlots> bonds{}; // partner, kind
};

// Values past the officer table, such as none markers, become −1.
int id(Word w)
{
    return w < kGeneralCount ? int(w) : -1;
}

Ties tiesOf(const Scenario& s, int o)
{
    Ties t;
    // Fields both record layouts share, so one generic lambda serves either type.
    auto common = [&t](const auto& r) {
        t.wife = {id(r.Wife1), id(r.Wife2), id(r.Wife3)};
        t.brother = id(r.Brother);
        t.enemy = id(r.Enemy);
        for (int k = 0; k < kBondSlots; ++k)
            t.bonds[std::size_t(k)] = {id(r.Bonds[k].Bond), r.Bonds[k].BondID};
    };
    // Other modes leave father and mother at −1, so no parent or child edges appear there.
    if (s.mode() == stSharePK) {
        const TS13PKS_General& r = s.S13GeneralPKArr[std::size_t(o)];
        common(r);
        t.father = id(r.Father);
        t.mother = id(r.Mother);
    } else {
        common(s.S13GeneralPKI_Arr[std::size_t(o)]);
    }
    return t;
}

class Builder {
public:
    Builder(const Scenario& s, const RefLists& names)
        : m_s(s)
        , m_names(names)
    {
        // Cached because the reverse scans below read every officer's ties many times per build.
        m_ties.reserve(kGeneralCount);
        for (int o = 0; o < kGeneralCount; ++o)
            m_ties.push_back(tiesOf(s, o));
    }

    RelationGraph build(int centre)
    {
        m_g.officer = centre;
        m_index.assign(kGeneralCount, -1);
        // The centre is created first and so is node 0, which every edge(0, …) below relies on.
        node(centre, 0).centre = true;
        const Ties& c = m_ties[std::size_t(centre)];

        // Two generations up and down (PK shared scenarios store parents).
        addParents(centre, 0);
        for (int gen = 1; gen <= 2; ++gen) {
            std::vector<int> wave;
            for (const RelNode& n : m_g.nodes) {
                // Generation 1 takes only the centre; generation 2 takes every layer-1 node, which
                // only generation 1 creates, so grandchildren land in layer 2.
                if (n.officer >= 0 && n.layer == gen - 1 && (gen == 1 ? n.centre : true))
                    wave.push_back(n.officer);
            }
            for (int p : wave) {
                for (int o = 0; o < kGeneralCount; ++o) {
                    const Ties& t = m_ties[std::size_t(o)];
                    // Officer o is p's child when either parent field names p; a child already
                    // drawn, say as an ancestor, keeps his earlier layer.
                    if (o == p || (t.father != p && t.mother != p))
                        continue;
                    const int child = nodeIndex(o, gen);
                    edge(nodeIndex(p, gen - 1), child, t.father == p ? RelKind::Father : RelKind::Mother, false);
                }
            }
        }

        // Spouses: named by the officer, or naming him.
        for (int w : c.wife) {
            // hasEdge drops a wife listed in two slots.
            if (w < 0 || w == centre || hasEdge(centre, w, RelKind::Spouse))
                continue;
            const auto& back = m_ties[std::size_t(w)].wife;
            // One-sided when the wife's own slots do not list the centre.
            edge(0, nodeIndex(w, 0), RelKind::Spouse, std::find(back.begin(), back.end(), centre) == back.end());
        }
        for (int o = 0; o < kGeneralCount; ++o) {
            const auto& w = m_ties[std::size_t(o)].wife;
            // Only officers naming the centre without an edge yet, so mutual spouses found above
            // are not drawn twice; these are one-sided from o.
            if (o != centre && std::find(w.begin(), w.end(), centre) != w.end() && !hasEdge(o, centre, RelKind::Spouse))
                edge(nodeIndex(o, 0), 0, RelKind::Spouse, true);
        }

        // Sworn siblings: `Brother` names the eldest of the group, who names himself.
        const int head = c.brother;
        if (head >= 0 && head != centre) {
            const int hb = m_ties[std::size_t(head)].brother;
            // Mutual when the eldest names himself, as an eldest does, or names the centre.
            edge(0, nodeIndex(head, 0), RelKind::Sworn, hb != head && hb != centre);
        }
        for (int o = 0; o < kGeneralCount; ++o) {
            if (o == centre || o == head)
                continue;
            const int b = m_ties[std::size_t(o)].brother;
            // With centre 7 as his own eldest (Brother 7) and officer 9 naming 7, the edge is
            // mutual.
            if (b == centre) // names the officer as his eldest
                edge(nodeIndex(o, 0), 0, RelKind::Sworn, c.brother != centre && c.brother != o);
            else if (head >= 0 && b == head) // a sibling under the same eldest
                edge(0, nodeIndex(o, 0), RelKind::Sworn, false);
        }

        // Bonds: mutual when the partner holds a bond of the same kind back.
        auto holds = [this](int who, int partner, int kind) {
            for (const auto& [p, k] : m_ties[std::size_t(who)].bonds) {
                if (p == partner && k == kind)
                    return true;
            }
            return false;
        };
        for (const auto& [p, k] : c.bonds) {
            if (p < 0 || p == centre)
                continue;
            edge(0, nodeIndex(p, 0), RelKind::Bond, !holds(p, centre, k), k);
        }
        // Reverse bonds are drawn only when the centre does not return them, since returned ones
        // were drawn above.
        for (int o = 0; o < kGeneralCount; ++o) {
            if (o == centre)
                continue;
            for (const auto& [p, k] : m_ties[std::size_t(o)].bonds) {
                if (p == centre && !holds(centre, o, k))
                    edge(nodeIndex(o, 0), 0, RelKind::Bond, true, k);
            }
        }

        // Only the centre's own enemy field is read, and the edge is never one-sided.
        if (c.enemy >= 0 && c.enemy != centre)
            edge(0, nodeIndex(c.enemy, 0), RelKind::Enemy, false);

        // The force served, and its ruler above it.
        const int f = officerForce(m_s, centre);
        if (f >= 0) {
            RelNode fn;
            fn.force = f;
            fn.name = shownText(kContext, QString::fromUtf8(kForceLabel)).arg(forceName(m_s, m_names, f));
            // The force node sits above the centre at layer −1, and its ruler, when new, at −2.
            fn.layer = -1;
            m_g.nodes.push_back(fn);
            const int fi = int(m_g.nodes.size()) - 1;
            const int ruler = m_s.S13PowerArr[std::size_t(f)].Monarch;
            if (ruler == centre) {
                edge(0, fi, RelKind::Ruler, false);
            } else {
                edge(0, fi, RelKind::Force, false);
                if (ruler < kGeneralCount)
                    edge(nodeIndex(ruler, -2), fi, RelKind::Ruler, false);
            }
        }
        // Moves the graph out, so a Builder serves one build.
        return std::move(m_g);
    }

private:
    void addParents(int child, int layer)
    {
        // Stops at layer −2, so only parents and grandparents are drawn: father at −1, grandfather
        // at −2.
        if (layer <= -2)
            return;
        const Ties& t = m_ties[std::size_t(child)];
        for (auto [parent, kind] : {std::pair{t.father, RelKind::Father}, std::pair{t.mother, RelKind::Mother}}) {
            if (parent < 0 || parent == child)
                continue;
            // Only a newly drawn parent is expanded, so an officer reached twice, or parent fields
            // that loop, are not walked again.
            const bool fresh = m_index[std::size_t(parent)] < 0;
            edge(nodeIndex(parent, layer - 1), nodeIndex(child, layer), kind, false);
            if (fresh)
                addParents(parent, layer - 1);
        }
    }

    RelNode& node(int officer, int layer)
    {
        RelNode n;
        n.officer = officer;
        n.name = officerName(m_names, officer);
        n.layer = layer;
        // The index equals the new node's position; the returned reference lasts only until the
        // next push.
        m_index[std::size_t(officer)] = int(m_g.nodes.size());
        m_g.nodes.push_back(n);
        return m_g.nodes.back();
    }

    // The node of an officer; a new one in `layer` when he is not drawn yet.
    int nodeIndex(int officer, int layer)
    {
        if (m_index[std::size_t(officer)] < 0)
            node(officer, layer);
        return m_index[std::size_t(officer)];
    }

    // Either direction counts; false when either officer is not drawn yet.
    bool hasEdge(int a, int b, RelKind k) const
    {
        const int ia = m_index[std::size_t(a)], ib = m_index[std::size_t(b)];
        if (ia < 0 || ib < 0)
            return false;
        return std::any_of(m_g.edges.begin(), m_g.edges.end(), [&](const RelEdge& e) {
            return e.kind == k && ((e.from == ia && e.to == ib) || (e.from == ib && e.to == ia));
        });
    }

    void edge(int from, int to, RelKind kind, bool oneSided, int bondKind = -1)
    {
        RelEdge e;
        e.from = from;
        e.to = to;
        e.kind = kind;
        e.oneSided = oneSided;
        e.label = relKindText(kind);
        // A bond kind within the bond list adds its name to the label; any other keeps the plain
        // kind text.
        if (kind == RelKind::Bond && bondKind >= 0 && bondKind < m_names[nlBond].size())
            e.label = shownText(kContext, QString::fromUtf8(kBondLabel)).arg(e.label, m_names[nlBond][bondKind]);
        m_g.edges.push_back(e);
    }

    const Scenario& m_s;
    const RefLists& m_names;
    std::vector<Ties> m_ties;
    std::vector<int> m_index;
    RelationGraph m_g;
};

} // namespace

int RelationGraph::nodeOf(int o) const
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A negative id never matches.
        if (nodes[i].officer == o && o >= 0)
            return int(i);
    }
    return -1;
}

QString relKindText(RelKind k)
{
    return shownText(kContext, QString::fromUtf8(kKindTexts[std::size_t(k)]));
}

RelationGraph relationGraph(const Scenario& s, const RefLists& names, int officer)
{
    if (officer < 0 || officer >= kGeneralCount)
        return {};
    return Builder(s, names).build(officer);
}

} // namespace trell
