// Table files and the list filter: exporting every table as TSV against writing as many decimal
// numbers with QString::number, importing it back against the export, and filtering the officer
// list by a text against a QSortFilterProxyModel filtering a trivial model of the same texts.

#include "bench.h"

#include "container/table_directory.h"
#include "demo_content.h"
#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "text/list_desc.h"
#include "text/list_filter.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFile>
#include <QSortFilterProxyModel>

#include <memory>

namespace {

using namespace trell;

// Two benches share these helpers. tableFiles loads demo scenarios in two modes and times
// exporting every list that has a table as TSV files in the temp folder, against writing the same
// ids and field values as decimal text. It then times importing those files back against the
// export, expecting no changes or errors. listFilter times ListFilter over the officer list
// against a QSortFilterProxyModel over TextModel holding the same texts, and against a plain
// contains loop. It does this on the demo data and again after every officer byte is overwritten.
std::unique_ptr<Scenario> demoScenario(TKT_SecMode mode)
{
    auto s = std::make_unique<Scenario>();
    s->msSecData = demo::makeBlob(mode, mode == stSharePK ? -1 : 101);
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("bench");
    if (!LoadSecnTables(*s, mode))
        return nullptr;
    return s;
}

bool writeWhole(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Truncate clears any older file of the same name. The result is false if the open fails or
    // fewer bytes are written than given.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readWhole(const QString& path)
{
    QFile f(path);
    // A failed open gives an empty array, and the import then plans from that.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every list with a table in the scenario's mode.
std::vector<const ListDesc*> tableLists(const Scenario& s)
{
    std::vector<const ListDesc*> out;
    for (const ListDesc& d : listDescs()) {
        // Lists whose table does not exist in the mode are left out, so the export and the import
        // walk the same lists in the same order.
        if (listTable(d, s.mode()).exists())
            out.push_back(&d);
    }
    return out;
}

// The trivial model of the baseline: the texts, nothing else.
class TextModel : public QAbstractTableModel {
public:
    // cells holds the texts row by row, `columns` per row.
    TextModel(std::vector<QString> cells, int columns)
        : m_cells(std::move(cells))
        , m_columns(columns)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Row count is the cell count divided by columns, so columns must be nonzero and a
        // trailing partial row is dropped. A valid parent gets 0 because the model is flat.
        return parent.isValid() ? 0 : int(m_cells.size()) / m_columns;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display role has data, and that is the role QSortFilterProxyModel filters on by
        // default.
        if (role != Qt::DisplayRole)
            return {};
        // Cells are stored row by row: with 20 columns, row 2, column 3 is cell 43.
        return m_cells[std::size_t(index.row()) * std::size_t(m_columns) + std::size_t(index.column())];
    }

private:
    std::vector<QString> m_cells;
    int m_columns;
};

} // namespace

TRELL_BENCH(tableFiles)
{
    std::unique_ptr<Scenario> scenarios[] = {demoScenario(stSharePK), demoScenario(stSecPK)};
    for (const auto& s : scenarios) {
        if (!s) {
            ctx.reportValue(QStringLiteral("table files: loading the demo scenarios failed"), 1, 0, QString());
            return;
        }
    }
    RefLists names;
    LoadInfoLst(names, QDir(ctx.tempDir()).filePath(QStringLiteral("no-DataRes")));
    const QString dir = ctx.tempDir();

    // The numbers the export writes (ids and field values), for the baseline.
    std::vector<std::int64_t> numbers;
    int tables = 0;
    for (const auto& s : scenarios) {
        for (const ListDesc* d : tableLists(*s)) {
            const ListTable t = listTable(*d, s->mode());
            ++tables;
            // Each row contributes its index, then one number per field. Byte fields contribute
            // their size instead of their content.
            for (int row = 0; row < t.count; ++row) {
                const auto rec = rowBytes(std::as_const(*s), t, row);
                numbers.push_back(row);
                for (const FieldDesc& f : t.fields)
                    numbers.push_back(f.isBytes ? std::int64_t(f.size) : readField(rec.data(), f));
            }
        }
    }

    const auto exportAll = [&] {
        int k = 0;
        for (const auto& s : scenarios) {
            const TextContext tc{*s, names};
            for (const ListDesc* d : tableLists(*s)) {
                const TableExport e = exportTable(*d, tc);
                // Files are numbered by k across both scenarios in list order, and importAll walks
                // the same order, so file k goes back to the list it came from.
                writeWhole(dir + QStringLiteral("/table%1.tsv").arg(k++), e.data);
            }
        }
    };
    const auto writeNumbers = [&] {
        QString text;
        // Every number is followed by a tab, and all of them go into one file.
        for (const std::int64_t v : numbers) {
            text += QString::number(v);
            text += QLatin1Char('\t');
        }
        writeWhole(dir + QStringLiteral("/numbers.txt"), text.toUtf8());
    };
    const auto [exportNs, numbersNs] = bench::Context::pairedMediansNs(7, exportAll, writeNumbers);
    ctx.report(QStringLiteral("table files: export every table as TSV / QString::number to a file"), exportNs,
               numbersNs, 2.0, QStringLiteral("%1 tables, %2 numbers").arg(tables).arg(numbers.size()));

    int changes = 0;
    const auto importAll = [&] {
        int k = 0;
        for (const auto& s : scenarios) {
            for (const ListDesc* d : tableLists(*s)) {
                const QByteArray data = readWhole(dir + QStringLiteral("/table%1.tsv").arg(k++));
                const TableImportPlan plan = planTableImport(*s, *d, data, detectTableFormat(data));
                // Importing what was just exported should change nothing, so the report expects
                // this sum of changes and errors to stay 0.
                changes += plan.fields() + int(plan.errors.size());
                applyTableImport(*s, plan);
            }
        }
    };
    // The export runs again as the baseline and rewrites the same files that importAll reads.
    const auto [importNs, export2Ns] = bench::Context::pairedMediansNs(7, importAll, exportAll);
    ctx.report(QStringLiteral("table files: import every table back / the export"), importNs, export2Ns, 2.0,
               QStringLiteral("%1 changes or errors (0 expected)").arg(changes));
}

namespace {

void measureFilter(bench::Context& ctx, const Scenario& s, const RefLists& names, const QString& what)
{
    const TextContext tc{s, names};
    const ListDesc& list = *findList(QStringLiteral("lvGeneral"));
    const int rows = list.rowCount(stSharePK);
    const int columns = int(list.columns.size());

    std::vector<QString> cells;
    cells.reserve(std::size_t(rows) * std::size_t(columns));
    for (int r = 0; r < rows; ++r) {
        for (const ColumnDesc& c : list.columns)
            cells.push_back(c.text(tc, r));
    }
    TextModel model(cells, columns);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Key column −1 makes the proxy test every column of a row, just as ListFilter tests whole
    // rows.
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    // A name typed into the filter line: few rows match, so nearly every cell is looked at.
    const QString text = names[nlGeneral].value(7);
    // The filter is set once, and each timed run calls invalidate so the proxy filters every row
    // again.
    proxy.setFilterFixedString(text);
    int shown = 0;
    const auto matcher = [&] {
        // The ListFilter is built inside the run, so its setup is part of the measured time.
        const ListFilter filter(list, text);
        shown = 0;
        for (int r = 0; r < rows; ++r)
            shown += filter.matches(tc, r) ? 1 : 0;
    };
    int proxyShown = 0;
    const auto sortProxy = [&] {
        proxy.invalidate();
        proxyShown = proxy.rowCount();
    };
    const auto [matchNs, proxyNs] = bench::Context::pairedMediansNs(9, matcher, sortProxy);
    ctx.report(
        QStringLiteral("list filter: officer list by a text (%1) / QSortFilterProxyModel on the same texts").arg(what),
        matchNs, proxyNs, 1.5,
        QStringLiteral("\"%1\": %2 of %3 rows (proxy %4)").arg(text).arg(shown).arg(rows).arg(proxyShown));

    // What making the texts on demand costs: the same matching over texts made beforehand. Lists
    // make their texts on demand so that they are always current; the limit keeps that affordable.
    int plainShown = 0;
    const auto plainLoop = [&] {
        plainShown = 0;
        for (int r = 0; r < rows; ++r) {
            // A row counts once, at the first of its cells that contains the text.
            for (int c = 0; c < columns; ++c) {
                if (cells[std::size_t(r) * std::size_t(columns) + std::size_t(c)].contains(text, Qt::CaseInsensitive)) {
                    ++plainShown;
                    break;
                }
            }
        }
    };
    const auto [match2Ns, plainNs] = bench::Context::pairedMediansNs(9, matcher, plainLoop);
    ctx.report(QStringLiteral("list filter: officer list by a text (%1) / QString::contains over made texts").arg(what),
               match2Ns, plainNs, 6.0, QStringLiteral("%1 rows").arg(plainShown));
}

} // namespace

TRELL_BENCH(listFilter)
{
    auto s = demoScenario(stSharePK);
    if (!s) {
        ctx.reportValue(QStringLiteral("list filter: loading the demo scenario failed"), 1, 0, QString());
        return;
    }
    RefLists names;
    // Names here come from the demo game's DataRes folder, so the query is an officer name from
    // that list.
    LoadInfoLst(names, ctx.demoGameFolder() + QStringLiteral("DataRes"));
    measureFilter(ctx, *s, names, QStringLiteral("demo shared scenario"));

    // Every officer byte arbitrary: every kind of cell text has to be made.
    std::uint32_t x = 2463534242u;
    for (std::byte& b : asBytes(s->S13GeneralPKArr)) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = std::byte(x & 0xFF);
    }
    measureFilter(ctx, *s, names, QStringLiteral("arbitrary officers"));
}
