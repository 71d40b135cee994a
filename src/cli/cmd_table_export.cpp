// table-export: the table of one list as a TSV or CSV file (see table/table_file.h), all records
// or those of --ids, optionally with the lists' texts beside the coded fields.

#include "cli_output.h"
#include "cmd_table_common.h"
#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "util/text_file.h"

#include <QFile>
#include <QFileInfo>

using namespace trell;

namespace {

// "A-B,C,…" → the ids in the order given, each once. Every id must lie in 0 … count−1; a range is
// checked before it is expanded.
bool parseIds(const QString& text, int count, std::vector<int>& out, QString& error)
{
    // seen has one flag per table id, so an id named twice is output once at its first place:
    // "3-5,4,1" gives 3, 4, 5, 1.
    std::vector<bool> seen(std::size_t(count), false);
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        // The search for '-' starts at index 1, so the sign of "-2" is not taken as a range: "-2"
        // parses as -2 and is then refused as outside the ids.
        const qsizetype dash = p.indexOf(QLatin1Char('-'), 1);
        bool ok1 = false, ok2 = true;
        const int a = (dash < 0 ? p : p.left(dash)).toInt(&ok1);
        const int b = dash < 0 ? a : p.mid(dash + 1).toInt(&ok2);
        // A reversed range such as "5-3" is refused like text that is not a number.
        if (!ok1 || !ok2 || b < a) {
            error = Cli::tr("--ids: \"%1\" is neither an id nor a range A-B").arg(p);
            return false;
        }
        // Both ends are checked before the loop, so "0-999999999" is refused without being
        // expanded. With count 0 every id is refused.
        if (a < 0 || b >= count) {
            error = Cli::tr("--ids: %1 lies outside the table's ids 0 to %2").arg(p).arg(count - 1);
            return false;
        }
        for (int id = a; id <= b; ++id) {
            if (!seen[std::size_t(id)]) {
                seen[std::size_t(id)] = true;
                out.push_back(id);
            }
        }
    }
    return true;
}

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Writes the table of one list as a TSV or CSV file: all records or those of --ids, "
                      "optionally with the lists' texts beside the coded fields."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.value("--list", "NAME", Cli::tr("the list: lvGeneral, lvCity, …")).required();
    s.flag("--csv", Cli::tr("comma-separated values instead of tab-separated"));
    s.value("--ids", "A-B,…", Cli::tr("only these records: ids and ranges, in the order given"));
    s.flag("--with-text", Cli::tr("a column with the text beside each coded field (names, list entries)"));
    s.flag("--bom", Cli::tr("begin the file with a UTF-8 byte-order mark (for spreadsheet programs on Windows)"));
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (default: the game's or the program's DataRes)"));
    cli::outputSpec(s, "FILE",
                    Cli::tr("the table file to write; - for standard output; an existing file is backed up first"),
                    true);
    s.example(QStringLiteral("trellmoor-cli table-export ~/Lorvane --scenario -1 --list lvCity -o cities.tsv"));
}

int run(const cli::Args& a)
{
    const QString outPath = a.value(QStringLiteral("-o"));
    // listFromArgs has already printed the message when it returns null; only the exit code is
    // left to return.
    const ListDesc* list = cli::listFromArgs(a);
    if (!list)
        return 2;
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    const Scenario& s = *o.scenario;
    const ListTable table = listTable(*list, s.mode());
    // Whether a list has a table depends on the scenario's mode. The refusal names the list of the
    // same records that this mode does have, if there is one.
    if (!table.exists())
        return cli::refuse(cli::noTableText(*list, s.mode()));
    if (const int rc = cli::checkOutputPath(a, outPath, o.files()))
        return rc;

    TableExportOptions options;
    options.format = a.has(QStringLiteral("--csv")) ? TableFormat::Csv : TableFormat::Tsv;
    options.withText = a.has(QStringLiteral("--with-text"));
    if (a.has(QStringLiteral("--ids"))) {
        QString error;
        // The ids are bounded by the record count of this table in this mode.
        if (!parseIds(a.value(QStringLiteral("--ids")), table.count, options.ids, error))
            return cli::refuse(error);
    }
    RefLists names;
    if (const int rc = cli::loadNameLists(a, o.path, names))
        return rc;

    const TableExport e = exportTable(*list, TextContext{s, names}, options);
    if (!e.ok())
        return cli::refuse(e.error);
    // The three bytes of the UTF-8 byte-order mark come before the data, only with --bom.
    const QByteArray bytes = a.has(QStringLiteral("--bom")) ? QByteArray("\xEF\xBB\xBF") + e.data : e.data;
    QString backup;
    // An existing output file is backed up first, and backup receives that backup's path.
    if (const int rc = cli::writeBytes(outPath, bytes, &backup))
        return rc;
    // When the table went to standard output, no status lines are printed.
    if (cli::isStdStream(outPath))
        return 0;
    if (!backup.isEmpty())
        cli::status() << Cli::tr("backup of %1: %2").arg(outPath, backup) << '\n';
    // The count is either the ids given or, without --ids, every record of the table.
    const int rows = options.ids.empty() ? table.count : int(options.ids.size());
    cli::status() << Cli::tr("%1 record(s) of %2 written to %3").arg(rows).arg(list->name, outPath) << '\n';
    return 0;
}

// The command is registered under "table-export".
const cli::Registrar reg("table-export", describe, run);

} // namespace
