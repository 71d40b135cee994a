// The lists worked as spreadsheets, offscreen: a cell commit (one command of the document) to the
// repainted officer list against the repaint alone; a paste of 1000 rows × 10 columns against a
// table import of the same values; the search across every list against one pass of
// QString::contains over the text of every cell.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "doc/scenario_doc.h"
#include "gui/base/list_sheet.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "table/cell_edit.h"
#include "table/table_file.h"
#include "text/list_desc.h"
#include "text/list_search.h"

#include <QDir>
#include <QTextStream>

#include <memory>

using namespace trell;

namespace {

// Works the officer list as a spreadsheet offscreen, over a document opened from the demo game
// folder, and reports three timings. A cell commit goes through ListSheet into the document, whose
// changed signal repaints the model, and view.grab() forces the paint; its baseline repaints and
// grabs alone, and the commit is also reported in milliseconds against one 60 Hz frame. The paste
// and the table import each write the value set the scenario does not hold, tracked in held. The
// search runs searchAllLists against making each shown cell's text once and calling contains.
// Everything is compiled only when TRELL_BENCH_GUI is defined.
constexpr int kRuns = 15;
constexpr double kFrameMs = 1000.0 / 60.0;
const QSize kOfficerListSize(800, 620);

// When the scenario cannot be opened, this prints to stderr and returns null, and callers then end
// their bench without a report. reset() runs only after a successful open.
std::unique_ptr<ScenarioDoc> openDoc(bench::Context& ctx)
{
    auto d = std::make_unique<ScenarioDoc>();
    const QString game = ctx.demoGameFolder();
    LoadInfoLst(d->names(), QDir(game).filePath(QStringLiteral("DataRes")));
    if (!OpenSecn(d->scenario(), game, -1).ok()) {
        QTextStream(stderr) << "bench: cannot open the demo shared scenario\n";
        return nullptr;
    }
    d->reset();
    return d;
}

// Returns the index of the first column whose caption equals the UTF-8 text, or −1 when no column
// matches.
int columnOf(const ListDesc& d, const char* caption)
{
    for (std::size_t c = 0; c < d.columns.size(); ++c) {
        if (d.columns[c].caption == QString::fromUtf8(caption))
            return int(c);
    }
    return -1;
}

} // namespace

TRELL_BENCH(guiCellCommit)
{
    std::unique_ptr<ScenarioDoc> doc = openDoc(ctx);
    if (!doc)
        return;
    const ListDesc& desc = *findList(QStringLiteral("lvGeneral"));
    TableListModel model(desc, doc->scenario(), doc->names());
    // The proxy is given the view as its QObject parent just below, so the view deletes it.
    auto* proxy = new ListSortProxy(std::make_shared<TSortLst>(), {});
    TableListView view(&model, proxy);
    proxy->setParent(&view);
    // The row count is taken from the list description for the shared mode.
    model.setRows(desc.rowCount(stSharePK));
    ListSheet::Env env;
    env.doc = doc.get();
    ListSheet sheet(&view, env);
    // As in the window: every change repaints the lists.
    QObject::connect(doc.get(), &ScenarioDoc::changed, &model, [&model] { model.repaintAll(); });
    view.resize(kOfficerListSize);
    view.show();
    // The grab before timing paints once, so the first layout and paint fall outside the measured
    // runs.
    view.fitColumns();
    (void)view.grab();

    // The column is looked up by its caption rather than by a fixed index.
    const int force = columnOf(desc, "武力");
    int value = 40;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns * 2,
        [&] {
            // Toggling row 7's value between 40 and 41 makes every commit a real change.
            value = value == 40 ? 41 : 40;
            (void)sheet.commitCell(7, force, QString::number(value));
            (void)view.grab();
        },
        [&] {
            model.repaintAll();
            (void)view.grab();
        });
    // The note shows doc->count(), taken after all runs, under the label of commands.
    ctx.report(QStringLiteral("cell commit: one command to the repainted officer list ÷ the repaint alone"), measured,
               baseline, 2.0, QStringLiteral("%1 commands").arg(doc->count()));
    ctx.reportValue(QStringLiteral("cell commit: one command to the repainted officer list (%1×%2)")
                        .arg(kOfficerListSize.width())
                        .arg(kOfficerListSize.height()),
                    measured / 1e6, kFrameMs, QStringLiteral("ms"));
}

TRELL_BENCH(guiPasteBlock)
{
    std::unique_ptr<ScenarioDoc> doc = openDoc(ctx);
    if (!doc)
        return;
    const ListDesc& desc = *findList(QStringLiteral("lvGeneral"));
    // Ten columns: eight numbers and two names (a code and a city), on 1000 officers.
    const char* captions[] = {"统率", "武力", "智力", "政治", "忠诚", "相性", "俘虏天数", "未知1", "性别", "所属"};
    std::vector<int> columns;
    QStringList header{QStringLiteral("id")};
    // Each caption is mapped to a column, and the header uses the table field name behind that
    // column, so the import and the paste address the same fields.
    const ListCells& cells = listCells(desc, stSharePK);
    for (const char* c : captions) {
        columns.push_back(columnOf(desc, c));
        header << QString::fromStdString(
            cells.table.fields[std::size_t(cells.columns[std::size_t(columns.back())].field)].name);
    }
    constexpr int kRows = 1000;
    std::vector<int> records;
    for (int r = 0; r < kRows; ++r)
        records.push_back(r);
    const QStringList& cities = doc->names()[nlCity];
    // Two sets of values, written in turns so that every run changes every cell.
    QString paste[2];
    QByteArray table[2];
    for (int set = 0; set < 2; ++set) {
        QStringList pasteLines, tableLines{header.join(QLatin1Char('\t'))};
        for (int r = 0; r < kRows; ++r) {
            QStringList p, t{QString::number(r)};
            for (int k = 0; k < 8; ++k) {
                // Numbers cycle within 1..90, shifted by row, column and set. For example, row 0,
                // column 0 gives 1 in set 0 and 2 in set 1, so the two sets differ in every
                // numeric cell.
                const QString v = QString::number((r + k + set) % 90 + 1);
                p << v;
                t << v;
            }
            // The sex flips and the city shifts by one between sets. The paste writes display text
            // (a sign or a city name), while the table writes the index.
            const int sex = (r + set) % 2, city = (r + set) % 50;
            p << (sex ? QStringLiteral("女") : QStringLiteral("男")) << cities.value(city);
            t << QString::number(sex) << QString::number(city);
            pasteLines << p.join(QLatin1Char('\t'));
            tableLines << t.join(QLatin1Char('\t'));
        }
        paste[set] = pasteLines.join(QStringLiteral("\r\n"));
        table[set] = tableLines.join(QStringLiteral("\r\n")).toUtf8();
    }
    // Each run writes the set the scenario does not hold now.
    int held = -1, pasted = 0, imported = 0;
    QString problem;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            CellReader reader(desc, doc->scenario(), doc->names());
            const PastePlan plan = planPaste(reader, records, columns, parseCellBlock(paste[held == 0 ? 1 : 0]));
            // Only the last error text is kept, and it is printed after timing.
            if (!plan.ok())
                problem = plan.errorText(1);
            pasted = int(plan.changes.size());
            // Each write goes through doc->run as one command, the same path the commit bench
            // uses.
            doc->run(QStringLiteral("粘贴"), [&](Scenario& s, QStringList&) { applyPaste(s, desc, plan); });
            held = held == 0 ? 1 : 0;
        },
        [&] {
            const TableImportPlan plan =
                planTableImport(doc->scenario(), desc, table[held == 0 ? 1 : 0], TableFormat::Tsv);
            if (!plan.ok())
                problem = plan.errorText();
            imported = plan.fields();
            doc->run(QStringLiteral("导入表格"), [&](Scenario& s, QStringList&) { applyTableImport(s, plan); });
            held = held == 0 ? 1 : 0;
        });
    if (!problem.isEmpty())
        QTextStream(stderr) << "bench: " << problem << '\n';
    ctx.report(QStringLiteral("paste: 1000 rows × 10 columns (8 numbers, 2 names) ÷ a table import of the same values"),
               measured, baseline, 2.0, QStringLiteral("%1 / %2 cells changed").arg(pasted).arg(imported));
}

TRELL_BENCH(guiSearchAllLists)
{
    std::unique_ptr<ScenarioDoc> doc = openDoc(ctx);
    if (!doc)
        return;
    const TextContext tc{doc->scenario(), doc->names()};
    // The query is the officer name at index 7 of the loaded name list.
    const QString query = doc->names()[nlGeneral].value(7);
    int hits = 0, plainHits = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns, [&] { hits = int(searchAllLists(tc, stSharePK, query).hits.size()); },
        [&] {
            // The least a search can do: every cell's text made once and looked into.
            plainHits = 0;
            for (const ListDesc& d : listDescs()) {
                // Only lists shown in shared mode are scanned. Each matching cell counts once, so
                // plainHits counts cells, not rows.
                if (!d.shownIn(stSharePK))
                    continue;
                const int rows = d.rowCount(stSharePK);
                for (int r = 0; r < rows; ++r) {
                    for (const ColumnDesc& c : d.columns)
                        plainHits += c.text(tc, r).contains(query, Qt::CaseInsensitive) ? 1 : 0;
                }
            }
        });
    ctx.report(
        QStringLiteral("search across every list of the shared scenario ÷ QString::contains over every cell text"),
        measured, baseline, 2.0,
        QStringLiteral("\"%1\": %2 hits (plain pass: %3)").arg(query).arg(hits).arg(plainHits));
}

#endif
