// The filter line of the window, offscreen: filtering the officer list by a text through the
// list's own proxy against a QSortFilterProxyModel filtering a trivial model of the same texts,
// and the time from a keystroke in the filter line to the repainted list on the largest list
// (the officers: 2165 rows of 66 columns), which must fit in one frame.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "gui/base/list_pane.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "text/list_desc.h"
#include "text/list_filter.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace trell;

namespace {

constexpr int kRuns = 15;
// One frame at 60 frames a second.
constexpr double kFrameMs = 1000.0 / 60.0;
const QSize kOfficerListSize(800, 620);

// Hands out the strings it was given: the cheapest table a proxy can filter.
class PlainTexts : public QAbstractTableModel {
public:
    PlainTexts(std::vector<QStringList> rows, int columns)
        : m_rows(std::move(rows))
        , m_columns(columns)
    {
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_rows[std::size_t(i.row())][i.column()]) : QVariant();
    }

private:
    std::vector<QStringList> m_rows;
    int m_columns;
};

struct Officers {
    std::unique_ptr<Scenario> s = std::make_unique<Scenario>();
    RefLists names;
    const ListDesc* desc = findList(QStringLiteral("lvGeneral"));
    bool ok = false;
};

Officers openOfficers(bench::Context& ctx)
{
    Officers o;
    const QString game = ctx.demoGameFolder();
    LoadInfoLst(o.names, QDir(game).filePath(QStringLiteral("DataRes")));
    o.ok = OpenSecn(*o.s, game, -1).result == 1;
    if (!o.ok)
        QTextStream(stderr) << "bench: cannot open the demo shared scenario\n";
    return o;
}

} // namespace

TRELL_BENCH(guiFilterOfficers)
{
    Officers o = openOfficers(ctx);
    if (!o.ok)
        return;
    const TextContext tc{*o.s, o.names};
    const int rows = o.desc->rowCount(stSharePK);
    std::vector<QStringList> texts(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (const ColumnDesc& c : o.desc->columns)
            texts[std::size_t(r)] << c.text(tc, r);
    }
    PlainTexts plainModel(texts, int(o.desc->columns.size()));
    QSortFilterProxyModel plain;
    plain.setSourceModel(&plainModel);
    plain.setFilterKeyColumn(-1);
    plain.setFilterCaseSensitivity(Qt::CaseInsensitive);

    TableListModel model(*o.desc, *o.s, o.names);
    model.setRows(rows);
    ListSortProxy proxy(std::make_shared<TSortLst>(), {});
    proxy.setSourceModel(&model);

    // An officer's name typed into the line: few rows match, so nearly every cell is looked at.
    const QString text = o.names[nlGeneral].value(7);
    plain.setFilterFixedString(text);
    int shown = 0, plainShown = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            proxy.setRowFilter(ListFilter(*o.desc, text));
            shown = proxy.rowCount();
        },
        [&] {
            plain.invalidate();
            plainShown = plain.rowCount();
        });
    ctx.report(QStringLiteral("window filter: officer list by a text ÷ QSortFilterProxyModel on a trivial model"),
               measured, baseline, 1.5,
               QStringLiteral("\"%1\": %2 of %3 rows (trivial: %4)").arg(text).arg(shown).arg(rows).arg(plainShown));
}

TRELL_BENCH(guiFilterKeystroke)
{
    Officers o = openOfficers(ctx);
    if (!o.ok)
        return;
    TableListModel model(*o.desc, *o.s, o.names);
    auto* proxy = new ListSortProxy(std::make_shared<TSortLst>(), {});
    auto* view = new TableListView(&model, proxy);
    ListPane pane(view);
    proxy->setParent(&pane);
    model.setRows(o.desc->rowCount(stSharePK));
    // The officer list of the window at its default size (1123 × 759, the side panel beside it).
    pane.resize(kOfficerListSize);
    pane.show();
    view->fitColumns();
    (void)pane.grab();

    // The same texts in a plain Qt filter view with the same column widths: what filtering and
    // painting them costs Qt alone.
    std::vector<QStringList> texts(static_cast<std::size_t>(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c)
            texts[std::size_t(r)] << model.cellText(r, c);
    }
    PlainTexts plainModel(texts, model.columnCount());
    QSortFilterProxyModel plainProxy;
    plainProxy.setSourceModel(&plainModel);
    plainProxy.setFilterKeyColumn(-1);
    plainProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView plainView;
    plainView.setModel(&plainProxy);
    plainView.resize(view->size());
    for (int c = 0; c < model.columnCount(); ++c)
        plainView.setColumnWidth(c, view->columnWidth(c));
    plainView.show();

    // Typed key by key, then taken back key by key, as a user would: each step filters every
    // officer and repaints the list.
    const QString name = o.names[nlGeneral].value(7);
    QStringList steps;
    for (qsizetype k = 1; k <= name.size(); ++k)
        steps << name.left(k);
    for (qsizetype k = name.size() - 1; k >= 0; --k)
        steps << name.left(k);
    steps << QStringLiteral("武力>9") << QStringLiteral("武力>90") << QString();
    auto keystroke = [&](const QString& t) {
        pane.filterEdit()->setText(t);
        (void)view->grab();
    };

    std::vector<std::vector<double>> times(std::size_t(steps.size()));
    for (int run = 0; run < kRuns; ++run) {
        for (qsizetype i = 0; i < steps.size(); ++i)
            times[std::size_t(i)].push_back(bench::Context::medianNs(1, [&] { keystroke(steps[i]); }));
    }
    double worst = 0;
    qsizetype worstStep = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::sort(times[i].begin(), times[i].end());
        const double median = times[i][times[i].size() / 2] / 1e6;
        if (median > worst) {
            worst = median;
            worstStep = qsizetype(i);
        }
    }
    ctx.reportValue(
        QStringLiteral("window filter: keystroke to repainted officer list (%1×%2), slowest of %3 keys (\"%4\")")
            .arg(kOfficerListSize.width())
            .arg(kOfficerListSize.height())
            .arg(steps.size())
            .arg(steps[worstStep]),
        worst, kFrameMs, QStringLiteral("ms"));

    // Against the same keys in the plain Qt filter view (which takes "武力>90" as text).
    qsizetype next = 0, plainNext = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns * int(steps.size()), [&] { keystroke(steps[next++ % steps.size()]); },
        [&] {
            plainProxy.setFilterFixedString(steps[plainNext++ % steps.size()]);
            (void)plainView.grab();
        });
    ctx.report(QStringLiteral("window filter: keystroke + repaint ÷ the same in a QSortFilterProxyModel view of the "
                              "same texts"),
               measured, baseline, 1.5);
}

#endif
