// The pictures in the main window: the dock 势力地图 (nodes and links as the city table holds
// them, a click selects, a double-click edits, a legend entry selects its cities, an edit of a
// city's force recolours it and undo restores it, dragged positions survive a restart, export
// writes a valid SVG) and the dock 人物关系 (follows the officer list, a click moves to another
// officer).

#include "graph/city_graph.h"
#include "gui/base/table_view.h"
#include "gui/editors/uCity.h"
#include "gui/main/file_commands.h"
#include "gui/main/map_controller.h"
#include "gui/tools/city_map_panel.h"
#include "gui/tools/picture_view.h"
#include "gui/tools/relation_panel.h"
#include "gui_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

using namespace trell;
using namespace trell::test;

namespace {

// Converts the ids of the selected rows to ints and sorts them, so comparisons ignore selection
// order. A non-numeric id would turn into 0 through toInt.
std::vector<int> selectedIds(const TableListView* v)
{
    QStringList rows, ids;
    v->GetLvSelLst(rows, ids);
    std::vector<int> out;
    for (const QString& id : ids)
        out.push_back(id.toInt());
    std::sort(out.begin(), out.end());
    return out;
}

// The fill of the node of `city` as the picture draws it.
std::uint32_t nodeFill(const Picture& p, int city)
{
    // The first circle tagged with the city gives the fill. 0xFFFFFFFF is returned when no circle
    // carries that tag.
    for (const PicItem& it : p.items) {
        if (it.tag == city && it.kind == PicItem::Kind::Circle)
            return it.fill;
    }
    return 0xFFFFFFFF;
}

// Returns the tag's position in the view, rounded to whole pixels, or (-1, -1) when the view has
// no position for that tag.
QPoint where(PictureView* v, int tag)
{
    QPointF at;
    if (!v->tagPosition(tag, at))
        return {-1, -1};
    return at.toPoint();
}

// The `buttons` argument is the button state during the event, which is why callers pass NoButton
// for the release of the left button.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestMapGui : public SharedScenarioTest {
    Q_OBJECT

    MapController* ctl() { return w().findChild<MapController*>(QStringLiteral("mapController")); }

    // The dock is resized and events are processed so that the panel lays out at 900×640 before
    // callers read positions or click on it.
    CityMapPanel* showMap()
    {
        fx().trigger(QStringLiteral("mniCityMap"));
        MapController* c = ctl();
        Q_ASSERT(c);
        c->mapDock()->resize(900, 640);
        QCoreApplication::processEvents();
        return c->mapPanel();
    }

private Q_SLOTS:
    void mapFollowsCityTable()
    {
        openIndependent();
        CityMapPanel* map = showMap();
        QVERIFY(ctl()->mapDock()->isVisible());
        // The picture's graph must match a graph built straight from the scenario's city table,
        // with the edges in the same order.
        const CityGraph table = cityGraph(s());
        const CityGraph& shown = map->input().graph;
        QCOMPARE(int(shown.nodes.size()), kCityCount);
        for (int c = 0; c < kCityCount; ++c) {
            QCOMPARE(shown.nodes[std::size_t(c)].force, table.nodes[std::size_t(c)].force);
            QCOMPARE(nodeFill(map->picture(), c), forceColour(s(), table.nodes[std::size_t(c)].force));
        }
        QCOMPARE(shown.edges.size(), table.edges.size());
        for (std::size_t k = 0; k < shown.edges.size(); ++k)
            QVERIFY(shown.edges[k].a == table.edges[k].a && shown.edges[k].b == table.edges[k].b);
        // One line per link, dashed only for one-sided ones (none in the demo).
        int lines = 0;
        for (const PicItem& it : map->picture().items)
            lines += it.kind == PicItem::Kind::Line && it.width == 1.6 ? 1 : 0;
        QCOMPARE(lines, int(table.edges.size()) + 1); // the legend's sample line too
        // No two nodes overlap.
        const auto& pos = map->positions();
        for (int a = 0; a < kCityCount; ++a) {
            for (int b = a + 1; b < kCityCount; ++b) {
                const QPointF d = pos[std::size_t(a)] - pos[std::size_t(b)];
                // Node centres must lie more than 2 × 22 = 44 apart.
                QVERIFY2(std::hypot(d.x(), d.y()) > 2 * 22, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
            }
        }

        // A link only one side names: one dashed red line from the city that names it.
        int from = -1, to = -1;
        // Finds a city whose LCity[0] names a real city while its LCity[6] is kNoneByte; that link
        // is then made one-sided.
        for (int c = 0; c < kCityCount && from < 0; ++c) {
            const TS13City& r = s().S13CityArr[std::size_t(c)];
            if (r.LCity[6] == kNoneByte && r.LCity[0] < kCityCount)
                from = c, to = r.LCity[0];
        }
        QVERIFY(from >= 0);
        // The change runs as a document command, and the picture is read right after it with no
        // event processing, so the redraw must happen within the command.
        w().doc().run(QStringLiteral("test"), [&](Scenario& sc, QStringList&) {
            for (Byte& l : sc.S13CityArr[std::size_t(to)].LCity)
                if (l == from)
                    l = kNoneByte;
        });
        std::vector<const PicItem*> dashed;
        for (const PicItem& it : map->picture().items) {
            if (it.kind == PicItem::Kind::Line && it.dashed && it.width == 2)
                dashed.push_back(&it);
        }
        // The link is expected first among the dashed lines, ahead of the legend sample, and it is
        // drawn from `from` to `to`.
        QCOMPARE(int(dashed.size()), 2); // the link and the legend's sample
        QCOMPARE(dashed[0]->stroke, 0xD62728u);
        QCOMPARE(dashed[0]->pts[0], map->positions()[std::size_t(from)]);
        QCOMPARE(dashed[0]->pts[1], map->positions()[std::size_t(to)]);
    }

    void clicksSelectAndEdit()
    {
        openIndependent();
        CityMapPanel* map = showMap();
        PictureView* view = map->view();
        const int city = 12;
        // A click on node 12 shows the city list and selects exactly that city.
        QTest::mouseClick(view, Qt::LeftButton, {}, where(view, city));
        TableListView* cities = w().list(QStringLiteral("lvCity"));
        QVERIFY(w().isListShown(QStringLiteral("lvCity")));
        QCOMPARE(selectedIds(cities), std::vector<int>{city});

        // A legend entry selects every city of its force.
        const int force = map->input().graph.nodes[std::size_t(city)].force;
        QVERIFY(force >= 0);
        // Legend entries are tagged kLegendTag + force. The expected ids follow the order of the
        // node list.
        QTest::mouseClick(view, Qt::LeftButton, {}, where(view, kLegendTag + force));
        std::vector<int> expected;
        for (const CityNode& n : map->input().graph.nodes) {
            if (n.force == force)
                expected.push_back(n.id);
        }
        QCOMPARE(selectedIds(cities), expected);

        // A double-click opens the city's editor on that city.
        int edited = -1;
        // The editor's handler records the current record index the moment the editor opens.
        onNextDialog<TfrmCity>([&edited, this](TfrmCity* d) {
            edited = w().selection().CurRecIndex;
            d->reject();
        });
        QTest::mouseDClick(view, Qt::LeftButton, {}, where(view, 30));
        QCOMPARE(edited, 30);
    }

    void forceEditRecolours()
    {
        openIndependent();
        CityMapPanel* map = showMap();
        const int city = 12;
        const int before = cityForce(s(), city);
        const std::uint32_t oldFill = nodeFill(map->picture(), city);
        // A corps of another force.
        int corps = -1;
        for (int k = 0; k < kCorpsCount && corps < 0; ++k) {
            const int f = s().S13CorpsArr[std::size_t(k)].PowerID;
            // The corps must belong to another existing force with a different colour, or the
            // recolouring could not be seen.
            if (forceExists(s(), f) && f != before && forceColour(s(), f) != oldFill)
                corps = k;
        }
        QVERIFY(corps >= 0);
        QCOMPARE(edit<TfrmCity>(fx(), "lvCity", {city},
                                [corps](TfrmCity* d) {
                                    QComboBox* c = cbb(d, "cbbCorpsID");
                                    // The item data is stored as qint64, so the lookup must use
                                    // the same QVariant type to find the corps.
                                    c->setCurrentIndex(c->findData(QVariant::fromValue<qint64>(corps)));
                                    ok(d);
                                }),
                 int(QDialog::Accepted));
        const int after = cityForce(s(), city);
        QVERIFY(after != before);
        QCOMPARE(nodeFill(map->picture(), city), forceColour(s(), after));
        fx().trigger(QStringLiteral("mniUndo"));
        // Undo puts back the old force, and the node's old fill returns.
        QCOMPARE(nodeFill(map->picture(), city), oldFill);
        fx().trigger(QStringLiteral("mniRedo"));
        QCOMPARE(nodeFill(map->picture(), city), forceColour(s(), after));
    }

    void draggedPositionsSurviveRestart()
    {
        openIndependent();
        CityMapPanel* map = showMap();
        PictureView* view = map->view();
        const int city = 7;
        const QPointF was = map->positions()[city];
        const QPoint from = where(view, city);
        // Press, two moves and a release make a drag of 40 by 25 pixels in view coordinates.
        sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, from + QPoint(20, 10), Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, from + QPoint(40, 25), Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, from + QPoint(40, 25), Qt::NoButton);
        const std::vector<QPointF> moved = map->positions();
        QVERIFY(moved[city].x() > was.x() + 10 && moved[city].y() > was.y() + 5);
        QVERIFY(QFile::exists(ctl()->positionsFile()));
        // The drag selected nothing: it was no click.
        QVERIFY(selectedIds(w().list(QStringLiteral("lvCity"))) != std::vector<int>{city});

        // A new window on the same settings finds them again; the shared scenario keeps its own.
        MainOptions o;
        // A second window on the same paths and prompter reads the same saved positions file.
        o.paths = fx().paths();
        o.prompter = &fx().prompter;
        TfrmMain second(o);
        second.show();
        QVERIFY(second.fileCommands().openScenarioId(3));
        auto* c2 = second.findChild<MapController*>(QStringLiteral("mapController"));
        QCOMPARE(c2->mapPanel()->positions(), moved);
        // Switching the second window to the shared scenario (-1) must not apply the dragged
        // positions.
        QVERIFY(second.fileCommands().openScenarioId(-1));
        QVERIFY(c2->mapPanel()->positions()[city] != moved[city]);

        // 重新布局 lays out anew and forgets the saved positions.
        QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("btnMapRelayout")), Qt::LeftButton);
        QCOMPARE(map->positions()[city], was);
        QVERIFY(second.fileCommands().openScenarioId(3));
        QCOMPARE(c2->mapPanel()->positions()[city], was);
    }

    void exportWritesSvgAndPng()
    {
        // With no forces, the colouring falls back to provinces, and node 0's fill comes from the
        // palette entry of its StateC.
        CityMapPanel* map = showMap(); // the shared scenario: no city has a force, provinces colour
        QCOMPARE(map->input().graph.forces.size(), std::size_t(0));
        QCOMPARE(map->colouring(), MapColouring::Province);
        QCOMPARE(nodeFill(map->picture(), 0), paletteColour(s().S13CityArr[0].StateC));
        checkReachable(map);
        const QString svg = fx().demo().scratch(QStringLiteral("map.svg"));
        fx().prompter.saveFiles.push_back(svg);
        QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("btnMapExport")), Qt::LeftButton);
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        std::set<QString> texts;
        // Parses the exported SVG, collecting every text element; city 0's name must be among them
        // and the XML must parse without error.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                texts.insert(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts.count(w().names()[nlCity][0]));

        // true exports the map and false the relation picture, as the two uses in this file show;
        // a PNG file starts with "\x89PNG".
        QVERIFY(ctl()->exportPicture(true, fx().demo().scratch(QStringLiteral("map.png"))));
        QVERIFY(readFile(fx().demo().scratch(QStringLiteral("map.png"))).startsWith("\x89PNG"));
        // A folder that does not exist: said, nothing claimed.
        const int shown = int(fx().prompter.shown.size());
        // Export into a folder that does not exist returns false and shows exactly one message.
        QVERIFY(!ctl()->exportPicture(true, fx().demo().scratch(QStringLiteral("no/such/map.svg"))));
        QCOMPARE(int(fx().prompter.shown.size()), shown + 1);
    }

    // Names with markup characters stay text in the SVG.
    void svgEscapesTexts()
    {
        Picture p;
        p.bounds = QRectF(0, 0, 100, 50);
        // The control character \x01 cannot appear in XML 1.0, so it is expected to be missing
        // from the parsed text while the markup characters come back as plain text.
        p.text(QPointF(5, 20), QStringLiteral("<b>&\"甲'</b>\x01"), 12);
        const QByteArray svg = toSvg(p);
        QXmlStreamReader xml(svg);
        QString text;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                text = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(text, QStringLiteral("<b>&\"甲'</b>"));
    }

    void relationPictureFollowsOfficer()
    {
        // An officer with a spouse who does not name him back.
        int me = -1, wife = -1;
        // Looks for an officer whose Wife1 names another valid officer. Clearing all three spouse
        // fields of that wife then makes the spouse link one-sided.
        for (int o = 0; o < kGeneralCount && me < 0; ++o) {
            const int w1 = s().S13GeneralPKArr[std::size_t(o)].Wife1;
            if (w1 < kGeneralCount && w1 != o)
                me = o, wife = w1;
        }
        QVERIFY(me >= 0);
        setUpScenario(w(), [&](Scenario& sc) {
            auto& g = sc.S13GeneralPKArr[std::size_t(wife)];
            g.Wife1 = g.Wife2 = g.Wife3 = kNoneWord;
        });
        fx().trigger(QStringLiteral("mniRelations"));
        MapController* c = ctl();
        QVERIFY(c->relationDock()->isVisible());
        c->relationDock()->resize(800, 600);
        QVERIFY(w().showList(QStringLiteral("lvGeneral")));
        TableListView* officers = w().list(QStringLiteral("lvGeneral"));
        // The record is both selected and announced through recordChosen, so the relation panel
        // moves to it.
        officers->selectRecords({me});
        Q_EMIT officers->recordChosen(me);
        RelationPanel* rel = c->relationPanel();
        QCOMPARE(rel->officer(), me);
        checkReachable(rel);
        const RelationGraph& g = rel->graph();
        const int wn = g.nodeOf(wife);
        QVERIFY(wn > 0);
        const auto e = std::find_if(g.edges.begin(), g.edges.end(),
                                    [wn](const RelEdge& x) { return x.kind == RelKind::Spouse && x.to == wn; });
        QVERIFY(e != g.edges.end() && e->oneSided);

        // A click on her moves the picture and the list to her.
        QCoreApplication::processEvents();
        // Events are processed first so that the view has been laid out and the tag's position is
        // valid.
        QTest::mouseClick(rel->view(), Qt::LeftButton, {}, where(rel->view(), wife));
        QCOMPARE(rel->officer(), wife);
        QCOMPARE(selectedIds(officers), std::vector<int>{wife});

        // An edit of her record through a command redraws at once; undo takes it back.
        w().doc().run(QStringLiteral("test"), [&](Scenario& sc, QStringList&) {
            sc.S13GeneralPKArr[std::size_t(wife)].Wife1 = Word(me);
        });
        const int back = rel->graph().nodeOf(me);
        QVERIFY(std::any_of(rel->graph().edges.begin(), rel->graph().edges.end(),
                            [back](const RelEdge& x) { return x.kind == RelKind::Spouse && x.to == back && !x.oneSided; }));
        fx().trigger(QStringLiteral("mniUndo"));
        QVERIFY(std::any_of(rel->graph().edges.begin(), rel->graph().edges.end(),
                            [](const RelEdge& x) { return x.kind == RelKind::Spouse && x.oneSided; }));

        const QString svg = fx().demo().scratch(QStringLiteral("rel.svg"));
        QVERIFY(c->exportPicture(false, svg));
        QVERIFY(readFile(svg).contains("<svg"));
    }
};

QTEST_MAIN(TestMapGui)
#include "tst_map_gui.moc"
