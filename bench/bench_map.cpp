// The pictures: the city map laid out and drawn against drawing the same nodes and links at
// fixed positions; an officer's relation picture against the same at fixed positions; and the
// relation panel following a change against one repaint of the officer list.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/tools/picture_view.h"
#include "gui/tools/relation_panel.h"
#include "render/city_map.h"
#include "render/relation_picture.h"
#include "settings/ref_lists.h"
#include "text/list_desc.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <memory>

using namespace trell;

namespace {

constexpr int kRuns = 15;

RefLists demoNames(bench::Context& ctx)
{
    RefLists names;
    LoadInfoLst(names, QDir(ctx.demoGameFolder()).filePath(QStringLiteral("DataRes")));
    return names;
}

// What an export draws: the picture painted into an image of its own size.
void paint(const Picture& p)
{
    QImage image(p.bounds.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPicture(painter, p, QRectF(QPointF(0, 0), p.bounds.size()));
}

// The officer of the shared scenario with the most links among the first few hundred.
int busyOfficer(const Scenario& s, const RefLists& names)
{
    int best = 0;
    std::size_t most = 0;
    for (int o = 0; o < 300; ++o) {
        const std::size_t n = relationGraph(s, names, o).edges.size();
        if (n > most)
            most = n, best = o;
    }
    return best;
}

} // namespace

TRELL_BENCH(mapCityLayoutAndDraw)
{
    const RefLists names = demoNames(ctx);
    Scenario s;
    if (OpenSecn(s, ctx.demoGameFolder(), 3).result != 1) {
        QTextStream(stderr) << "bench: cannot open the demo scenario 3\n";
        return;
    }
    CityMapOptions o;
    o.sizeField = QStringLiteral("Population");
    const CityMapInput fixedIn = cityMapInput(s, names, o);
    const std::vector<QPointF> fixedPos = layoutCityMap(fixedIn.graph);
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const CityMapInput in = cityMapInput(s, names, o);
            paint(drawCityMap(in, layoutCityMap(in.graph)));
        },
        [&] { paint(drawCityMap(fixedIn, fixedPos)); });
    ctx.report(QStringLiteral("city map: read, lay out and draw ÷ draw at fixed positions"), measured, baseline, 3.0);
}

TRELL_BENCH(mapRelationPicture)
{
    const RefLists names = demoNames(ctx);
    Scenario s;
    if (OpenSecn(s, ctx.demoGameFolder(), -1).result != 1) {
        QTextStream(stderr) << "bench: cannot open the demo shared scenario\n";
        return;
    }
    const int officer = busyOfficer(s, names);
    const RelationGraph fixed = relationGraph(s, names, officer);
    const std::vector<QPointF> fixedPos = layoutRelations(fixed);
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const RelationGraph g = relationGraph(s, names, officer);
            paint(drawRelations(g, layoutRelations(g), QStringLiteral("title")));
        },
        [&] { paint(drawRelations(fixed, fixedPos, QStringLiteral("title"))); });
    ctx.report(QStringLiteral("relation picture (%1 links): build, lay out and draw ÷ draw at fixed positions")
                   .arg(fixed.edges.size()),
               measured, baseline, 3.0);

    // After a swap or an undo the shown picture is built and painted again; the officer list
    // repaints once for the same change.
    RelationPanel panel;
    panel.resize(800, 600);
    panel.setSource(&s, &names);
    panel.showOfficer(officer);
    TableListModel model(*findList(QStringLiteral("lvGeneral")), s, names);
    ListSortProxy proxy(std::make_shared<TSortLst>(), {});
    TableListView view(&model, &proxy);
    model.setRows(kGeneralCount);
    view.resize(1100, 700);
    (void)view.grab();
    const auto [follow, repaint] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            panel.refresh();
            (void)panel.view()->grab();
        },
        [&] { (void)view.grab(); });
    ctx.report(QStringLiteral("relation panel following a change ÷ one repaint of the officer list"), follow, repaint,
               1.0);
}

#endif
