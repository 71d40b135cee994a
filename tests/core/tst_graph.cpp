// The pictures' data: the city graph (nodes, owners, links, one-sided links) against the city
// table, force colours, an officer's relation graph with every kind of link, and
// trellmoor-cli map.

#include "container/table_directory.h"
#include "demo_content.h"
#include "demo_fixture.h"
#include "graph/city_graph.h"
#include "graph/relation_graph.h"
#include "ops_test_util.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

using namespace trell;
using namespace trell::test;
using namespace trell::testops;

namespace {

// Builds a scenario in memory with no files: it sets the mode and a file name, takes the demo blob
// for that mode and scenario id, and lets LoadSecnTables parse the tables out of it. The tests
// pass -1 as the id for the shared scenario.
std::unique_ptr<Scenario> demoScenario(TKT_SecMode mode, int id)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("demo");
    s->msSecData = demo::makeBlob(mode, id);
    LoadSecnTables(*s, mode);
    return s;
}

// Maps both officers to node indices with nodeOf, then scans the edges linearly for one of kind k
// in that direction. It returns nullptr when none matches, so callers must check the result before
// dereferencing it.
const RelEdge* findEdge(const RelationGraph& g, int fromOfficer, int toOfficer, RelKind k)
{
    const int a = g.nodeOf(fromOfficer), b = g.nodeOf(toOfficer);
    for (const RelEdge& e : g.edges) {
        if (e.kind == k && e.from == a && e.to == b)
            return &e;
    }
    return nullptr;
}

} // namespace

class TestGraph : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every node and link of the demo's independent scenario as the city table holds them.
    void cityGraphFollowsTable()
    {
        auto s = demoScenario(stSecPK, 3);
        const CityGraph g = cityGraph(*s);
        // There must be one node per city, in table order, so that node c has id c.
        QCOMPARE(int(g.nodes.size()), kCityCount);
        std::set<std::pair<int, int>> links;
        std::set<int> forces;
        for (int c = 0; c < kCityCount; ++c) {
            const TS13City& r = s->S13CityArr[std::size_t(c)];
            const CityNode& n = g.nodes[std::size_t(c)];
            QCOMPARE(n.id, c);
            QCOMPARE(n.province, int(r.StateC));
            QCOMPARE(n.seat, r.bStateCity != 0);
            const int corps = r.CorpsID;
            // A city's force is the PowerID of its corps. A corps index at or beyond kCorpsCount,
            // or a power at or beyond kPowerCount, gives -1. For example, CorpsID 255 gives -1.
            const int expected = corps < kCorpsCount ? int(s->S13CorpsArr[std::size_t(corps)].PowerID) : -1;
            QCOMPARE(n.force, expected < kPowerCount ? expected : -1);
            if (n.force >= 0)
                forces.insert(n.force);
            // The expected links skip out-of-range and self entries, and each is stored as a
            // (smaller, larger) pair, so a link named from both ends counts once.
            for (Byte b : r.LCity) {
                if (b < kCityCount && b != c)
                    links.insert({std::min<int>(c, b), std::max<int>(c, b)});
            }
        }
        QVERIFY(!forces.empty());
        QCOMPARE(std::set<int>(g.forces.begin(), g.forces.end()), forces);
        std::set<std::pair<int, int>> drawn;
        for (const CityEdge& e : g.edges) {
            QVERIFY(!e.oneSided); // the demo's links are all mutual
            drawn.insert({e.a, e.b});
        }
        QCOMPARE(drawn, links);
        // The sets are equal and the sizes match as well, so g.edges cannot hold the same link
        // twice.
        QCOMPARE(g.edges.size(), links.size());
    }

    // One-sided, self, out-of-range and repeated neighbour entries; the shared scenario's cities
    // belong to no force (it has no corps table).
    void cityLinksOddCases()
    {
        auto s = cleanScenario(stSecPK);
        TS13City& a = s->S13CityArr[3];
        a.LCity[0] = 7;   // mutual with 7
        a.LCity[1] = 9;   // one-sided: 9 does not name 3
        a.LCity[2] = 3;   // itself
        a.LCity[3] = 200; // beyond the table
        a.LCity[4] = 7;   // named twice
        s->S13CityArr[7].LCity[6] = 3;
        const CityGraph g = cityGraph(*s);
        // Only two edges survive. 3–7 is mutual, because 7 names 3 back, and the duplicate entry
        // adds nothing. 3–9 is one-sided. The self entry and 200 are dropped, and each edge lists
        // the smaller city first.
        QCOMPARE(int(g.edges.size()), 2);
        QCOMPARE(g.edges[0].a, 3);
        QCOMPARE(g.edges[0].b, 7);
        QVERIFY(!g.edges[0].oneSided);
        QCOMPARE(g.edges[1].a, 3);
        QCOMPARE(g.edges[1].b, 9);
        QVERIFY(g.edges[1].oneSided);

        // The shared scenario has no corps table, so no city can resolve to a force.
        auto shared = demoScenario(stSharePK, -1);
        for (const CityNode& n : cityGraph(*shared).nodes)
            QCOMPARE(n.force, -1);
    }

    void forceColours()
    {
        auto s = demoScenario(stSharePK, -1);
        s->S13PowerArr[4].PowColorID = 9;
        s->S13PowColorArr[9].R = 0x12;
        s->S13PowColorArr[9].G = 0x34;
        s->S13PowColorArr[9].B = 0x56;
        // Colours pack R, G and B as 0xRRGGBB, so 0x12, 0x34 and 0x56 give 0x123456.
        QCOMPARE(forceColour(*s, 4), 0x123456u);
        s->S13PowerArr[5].PowColorID = kNoneByte; // the force's own index
        s->S13PowColorArr[5].R = 1;
        s->S13PowColorArr[5].G = 2;
        s->S13PowColorArr[5].B = 3;
        QCOMPARE(forceColour(*s, 5), 0x010203u);
        QCOMPARE(forceColour(*s, -1), kNoForceColour);
        // Independent scenarios have no colour table: a palette with 60 different colours.
        s->SecInfo.s_SecMode = stSecPK;
        std::set<std::uint32_t> seen;
        for (int f = 0; f < kPowerCount; ++f)
            seen.insert(forceColour(*s, f));
        QCOMPARE(int(seen.size()), kPowerCount);
        QVERIFY(!seen.count(kNoForceColour));
    }

    // An officer with every kind of link, two generations up and down, and the one-sided ones.
    void relationsOfSharedOfficer()
    {
        auto s = cleanScenario(stSharePK);
        RefLists names;
        names[nlGeneral] = generalNames();
        FillDefNames(QStringLiteral("绊"), kBondCount, names[nlBond]);
        auto& g = s->S13GeneralPKArr;
        const int me = 100;
        g[me].Father = 101;
        g[me].Mother = 102;
        g[101].Father = 103; // grandfather
        g[104].Father = me;  // child
        g[105].Mother = 104; // grandchild
        g[106].Father = 105; // three generations down: not drawn
        g[me].Wife1 = 107;   // names me back
        g[107].Wife2 = me;
        g[me].Wife2 = 108; // does not
        g[109].Wife1 = me; // names me, I do not name her
        g[me].Brother = 110;
        // An eldest sworn brother names himself, so 111, who names 110, is a sibling of me through
        // the same eldest.
        g[110].Brother = 110; // the eldest names himself
        g[111].Brother = 110; // a sibling under the same eldest
        g[me].Bonds[0] = {112, 2};
        g[112].Bonds[3] = {me, 2}; // mutual
        g[me].Bonds[1] = {113, 4}; // one-sided
        g[me].Enemy = 114;
        s->S13PowerArr[6].Monarch = me; // rules force 6

        // Node 0 is the centre officer, which the Force edge check in the independent test also
        // relies on.
        const RelationGraph r = relationGraph(*s, names, me);
        QCOMPARE(r.officer, me);
        QVERIFY(r.nodes[0].centre);
        // Layers count generations: ancestors are negative and descendants positive. 103 sits at
        // -2 and 105 at +2, and 106 at +3 gets no node at all.
        auto layer = [&r](int o) { return r.nodes[std::size_t(r.nodeOf(o))].layer; };
        QCOMPARE(layer(101), -1);
        QCOMPARE(layer(102), -1);
        QCOMPARE(layer(103), -2);
        QCOMPARE(layer(104), 1);
        QCOMPARE(layer(105), 2);
        QCOMPARE(r.nodeOf(106), -1);
        QVERIFY(findEdge(r, 101, me, RelKind::Father));
        QVERIFY(findEdge(r, 102, me, RelKind::Mother));
        QVERIFY(findEdge(r, 103, 101, RelKind::Father));
        QVERIFY(findEdge(r, me, 104, RelKind::Father));
        QVERIFY(findEdge(r, 104, 105, RelKind::Mother));
        struct Side {
            int from, to;
            RelKind kind;
            bool oneSided;
        };
        // Each case fixes the direction, kind and one-sidedness, and puts the other officer on
        // layer 0. 107 names me back through Wife2, so that spouse link is mutual. 108 does not
        // name me, and 109 names me without being named, so both are one-sided. 109's edge runs
        // from 109 to me.
        for (const Side& c : {Side{me, 107, RelKind::Spouse, false}, Side{me, 108, RelKind::Spouse, true},
                              Side{109, me, RelKind::Spouse, true}, Side{me, 110, RelKind::Sworn, false},
                              Side{me, 111, RelKind::Sworn, false}, Side{me, 112, RelKind::Bond, false},
                              Side{me, 113, RelKind::Bond, true}, Side{me, 114, RelKind::Enemy, false}}) {
            const RelEdge* e = findEdge(r, c.from, c.to, c.kind);
            QVERIFY2(e, qPrintable(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to)));
            QCOMPARE(e->oneSided, c.oneSided);
            QCOMPARE(layer(c.from == me ? c.to : c.from), 0);
        }
        // The bond edge's label is built from the bond names list filled above, here for bond id
        // 2.
        QCOMPARE(findEdge(r, me, 112, RelKind::Bond)->label, QStringLiteral("绊：绊2"));
        // The ruler: an edge to his force's node.
        const auto force = std::find_if(r.nodes.begin(), r.nodes.end(), [](const RelNode& n) { return n.officer < 0; });
        QVERIFY(force != r.nodes.end());
        QCOMPARE(force->force, 6);
        QCOMPARE(force->name, QStringLiteral("势力：") + names[nlGeneral][me]);
        // Each link is drawn once.
        std::set<std::tuple<int, int, RelKind>> seen;
        // Keys ignore direction, so insert() returning false means a link was drawn twice.
        for (const RelEdge& e : r.edges)
            QVERIFY(seen.insert({std::min(e.from, e.to), std::max(e.from, e.to), e.kind}).second);
    }

    // An independent officer: no parents stored; the force of his corps and its ruler.
    void relationsOfIndependentOfficer()
    {
        auto s = cleanScenario(stSecPK);
        RefLists names;
        names[nlGeneral] = generalNames();
        s->S13GeneralPKI_Arr[20].Corps = 5;
        s->S13CorpsArr[5].PowerID = 2;
        s->S13PowerArr[2].Monarch = 30;
        s->S13GeneralPKI_Arr[20].Wife1 = 21; // one-sided
        const RelationGraph r = relationGraph(*s, names, 20);
        QVERIFY(findEdge(r, 20, 21, RelKind::Spouse)->oneSided);
        // The ruler of the officer's force is placed on layer -2.
        QCOMPARE(r.nodes[std::size_t(r.nodeOf(30))].layer, -2);
        const int forceNode = int(std::find_if(r.nodes.begin(), r.nodes.end(), [](const RelNode& n) { return n.officer < 0; }) -
                                  r.nodes.begin());
        QVERIFY(forceNode < int(r.nodes.size()));
        bool serves = false, rules = false;
        for (const RelEdge& e : r.edges) {
            // A Force edge runs from the centre (node 0) to the force node, and a Ruler edge runs
            // from the ruler's node to the same force node.
            serves |= e.kind == RelKind::Force && e.from == 0 && e.to == forceNode;
            rules |= e.kind == RelKind::Ruler && e.from == r.nodeOf(30) && e.to == forceNode;
        }
        QVERIFY(serves && rules);
        // An officer id equal to kGeneralCount is out of range and gives a graph with no nodes.
        QVERIFY(relationGraph(*s, names, kGeneralCount).nodes.empty());
    }

    void cliMap()
    {
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        // A CLI built without the map command answers with "unknown command" on stderr, and the
        // test is skipped in that case.
        if (runCli({QStringLiteral("map")}).err.contains(QStringLiteral("unknown command")))
            QSKIP("trellmoor-cli is built without the pictures (no GUI libraries)");
        DemoFixture fx;
        QVERIFY2(fx.ok(), qPrintable(fx.error()));
        const QString svg = fx.scratch(QStringLiteral("map.svg"));
        CliRun r = runCli({QStringLiteral("map"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("3"),
                           QStringLiteral("-o"), svg, QStringLiteral("--size"), QStringLiteral("Money"),
                           QStringLiteral("--datares"), fx.paths().dataRes});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("60 cities")), qPrintable(r.out + r.err));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        int circles = 0;
        // Counts circle start elements anywhere in the SVG. There must be at least one per city,
        // and the parse must end without an XML error.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("circle"))
                ++circles;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(circles >= kCityCount);

        const QString png = fx.scratch(QStringLiteral("map.png"));
        r = runCli({QStringLiteral("map"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("-1"),
                    QStringLiteral("-o"), png, QStringLiteral("--colour"), QStringLiteral("province")});
        QCOMPARE(r.code, 0);
        // Checks the start of the PNG file signature.
        QVERIFY(readFile(png).startsWith("\x89PNG\r\n"));

        // Bad usage: nothing written.
        const QString bad = fx.scratch(QStringLiteral("map.gif"));
        // Three bad invocations: an output file ending in .gif, a --size of Name, and a --colour
        // of blue. Each must exit with code 2.
        for (const QStringList& extra : {QStringList{QStringLiteral("-o"), bad},
                                         QStringList{QStringLiteral("-o"), svg + QStringLiteral(".svg"),
                                                     QStringLiteral("--size"), QStringLiteral("Name")},
                                         QStringList{QStringLiteral("-o"), svg + QStringLiteral(".svg"),
                                                     QStringLiteral("--colour"), QStringLiteral("blue")}}) {
            r = runCli(QStringList{QStringLiteral("map"), fx.gamePath(), QStringLiteral("--scenario"),
                                   QStringLiteral("3")} + extra);
            QCOMPARE(r.code, 2);
        }
        // Neither bad run may leave an output file behind.
        QVERIFY(!QFile::exists(bad));
        QVERIFY(!QFile::exists(svg + QStringLiteral(".svg")));
    }
};

QTEST_GUILESS_MAIN(TestGraph)
#include "tst_graph.moc"
