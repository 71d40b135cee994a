// The main window's hot paths, offscreen: opening the shared scenario and painting the officer
// list, sorting it by a column, and opening the officer editor with its eleven officer choosers.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "bench_trivial_model.h"
#include "container/scenario_io.h"
#include "demo_folder.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/prompter.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/editors/uGeneral.h"
#include "settings/sec_ini.h"
#include "text/choices.h"
#include "text/list_desc.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>

using namespace trell;

namespace {

// Number of paired runs behind each median in this file.
constexpr int kRuns = 21;
// Every list is resized to this size before it is painted, so the measured views and the baselines
// draw the same area.
const QSize kViewSize(1100, 700);

RefLists demoNames(bench::Context& ctx)
{
    RefLists names;
    // The reference name lists are read from the demo game's DataRes folder.
    LoadInfoLst(names, QDir(ctx.demoGameFolder()).filePath(QStringLiteral("DataRes")));
    return names;
}

// The officer list's texts, copied once, as a trivial model would hold them.
std::pair<std::vector<QStringList>, QStringList> officerTexts(const Scenario& s, const RefLists& names)
{
    // The baselines take their texts from the officer list's own column descriptions, so both
    // sides show identical strings.
    const ListDesc& d = *findList(QStringLiteral("lvGeneral"));
    const TextContext ctx{s, names};
    // kGeneralCount rows; row r holds each column's text for officer r, in column order, and the
    // headers are the column captions.
    std::vector<QStringList> rows(kGeneralCount);
    QStringList headers;
    for (const ColumnDesc& c : d.columns)
        headers << c.caption;
    for (int r = 0; r < kGeneralCount; ++r) {
        for (const ColumnDesc& c : d.columns)
            rows[std::size_t(r)] << c.text(ctx, r);
    }
    return {rows, headers};
}

void paintOnce(QWidget* w)
{
    // grab() renders the widget into a pixmap, which forces layout and one full paint without a
    // visible screen.
    w->resize(kViewSize);
    (void)w->grab();
}

} // namespace

TRELL_BENCH(guiOpenAndPaintOfficers)
{
    const QString game = ctx.demoGameFolder();
    const RefLists names = demoNames(ctx);
    auto s = std::make_unique<Scenario>();
    // The shared scenario is opened once here only to produce the baseline texts; the timed lambda
    // opens its own copy.
    if (OpenSecn(*s, game, -1).result != 1) {
        QTextStream(stderr) << "bench: cannot open the demo shared scenario\n";
        return;
    }
    // The texts are produced once, outside the timed code, so the baseline pays for painting only
    // and not for formatting.
    auto [rows, headers] = officerTexts(*s, names);
    const ListDesc& desc = *findList(QStringLiteral("lvGeneral"));

    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            // Every measured run opens the scenario again and builds the model, proxy and view, so
            // opening is part of the measured figure.
            auto scenario = std::make_unique<Scenario>();
            OpenSecn(*scenario, game, -1);
            TableListModel model(desc, *scenario, names);
            ListSortProxy proxy(std::make_shared<TSortLst>(), {});
            TableListView view(&model, &proxy);
            // Rows are set after the view is attached, as the window does, before the first paint.
            model.setRows(kGeneralCount);
            paintOnce(&view);
        },
        [&] {
            bench::TrivialModel model(rows, headers);
            QTableView view;
            view.setModel(&model);
            paintOnce(&view);
        });
    ctx.report(QStringLiteral("open shared + paint officer list ÷ paint a trivial model"), measured, baseline, 1.5);
}

TRELL_BENCH(guiSortOfficers)
{
    const QString game = ctx.demoGameFolder();
    const RefLists names = demoNames(ctx);
    auto s = std::make_unique<Scenario>();
    // Opened for the sort comparison; the result is not checked here.
    OpenSecn(*s, game, -1);
    const ListDesc& desc = *findList(QStringLiteral("lvGeneral"));
    // force becomes the index of the column captioned 武力; numeric collects each column's
    // numericSort flag for the proxy.
    int force = -1;
    std::vector<bool> numeric;
    for (std::size_t c = 0; c < desc.columns.size(); ++c) {
        numeric.push_back(desc.columns[c].numericSort);
        if (desc.columns[c].caption == QStringLiteral("武力"))
            force = int(c);
    }
    auto [rows, headers] = officerTexts(*s, names);
    TableListModel model(desc, *s, names);
    model.setRows(kGeneralCount);
    ListSortProxy proxy(std::make_shared<TSortLst>(), numeric);
    proxy.setSourceModel(&model);
    bench::TrivialModel trivial(rows, headers);
    QSortFilterProxyModel plain;
    plain.setSourceModel(&trivial);
    Qt::SortOrder order = Qt::AscendingOrder;
    // Proxies build their row mapping on first use; sorting before that would measure nothing.
    (void)proxy.rowCount();
    (void)plain.rowCount();

    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            // Sorting through the list's click handler; mapping row 0 back to the source makes the
            // proxy resolve its new order.
            proxy.columnClicked(force);
            (void)proxy.mapToSource(proxy.index(0, 0)); // the first row the view paints
        },
        [&] {
            plain.sort(force, order);
            (void)plain.mapToSource(plain.index(0, 0));
            // The direction is flipped after each baseline sort, so every run reverses the
            // previous order and does not re-sort already sorted rows.
            order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        });
    ctx.report(QStringLiteral("sort officers by 武力 ÷ QSortFilterProxyModel sort of the same texts"), measured,
               baseline, 1.5);
}

TRELL_BENCH(guiOpenIndependentOfficerEditor)
{
    const QString game = ctx.demoGameFolder();
    ScenarioDoc doc;
    // Names are set on the document before the scenario is opened, and reset() follows, as in the
    // other editor benches.
    doc.names() = demoNames(ctx);
    const RefLists& names = doc.names();
    OpenSecn(doc.scenario(), game, 3);
    doc.reset();
    EditSelection sel;
    sel.SelIndexLst = {QStringLiteral("5")};
    sel.SelIDLst = {QStringLiteral("5")};
    sel.CurRecIndex = 5;
    // Record 5 is the current one, and its name is taken from the officer name list.
    sel.CurRecName = names[nlGeneral].value(5);
    TSecIni ini;
    QtPrompter prompter;
    const QStringList items = officerChoiceItems(names);

    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            // The editor is built, shown for one event pass, and closed inside every timed run.
            TfrmI_General d(EditorContext{doc, sel, ini, prompter});
            d.show();
            QApplication::processEvents();
            d.close();
        },
        [&] {
            QDialog d;
            auto* combo = new QComboBox(&d);
            // The choice list is rebuilt on every baseline run, so building the officer items is
            // counted on both sides.
            combo->addItems(officerChoiceItems(names));
            combo->setCurrentIndex(5);
            auto* lay = new QVBoxLayout(&d);
            lay->addWidget(combo);
            d.show();
            QApplication::processEvents();
            d.close();
        });
    // The limit is 2.0; the world-editors bench repeats this measurement and doubles the resulting
    // ratio for its own limit.
    ctx.report(QStringLiteral("open TfrmI_General (11 officer combos) ÷ a dialog with one 2166-item combo"), measured,
               baseline, 2.0);
    Q_UNUSED(items)
}

#endif
