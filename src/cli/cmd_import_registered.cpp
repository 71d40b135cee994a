// import-registered TARGET [--scenario ID] --from SAVE -o OUT (--map R=ID … | --adaptive |
// --fill START | --same) [--uncheck OPTION,…]: the registered-officer import as the dialog does it
// with every listed row ticked, the officer ids given as one numbering button gives them, and the
// options of the mode checked unless unchecked. OUT is TARGET exported after the import.
// Bad input (options, the save, the target) gets a message and exit 2, and no OUT is written.

#include "cli_output.h"
#include "cmd_registered_common.h"

#include "import/bushou_import.h"

#include <set>

using namespace trell;

namespace {

// Lists the captions of all kBushouOptionCount options in index order, for the unknown-option
// message.
QString optionCaptions()
{
    QStringList c;
    for (int o = 0; o < kBushouOptionCount; ++o)
        c << bushouOptionCaption(BushouOption(o));
    return c.join(QStringLiteral(", "));
}

// --uncheck OPTION,…: captions separated by commas (ASCII or full-width), each option once or more.
int parseUnchecked(const QStringList& values, BushouOptions& options)
{
    // Full-width commas (U+FF0C) are turned into ASCII ones so both kinds split, and empty parts
    // are skipped. Each known caption clears its option, so naming one twice is harmless. Options
    // that are not named keep their value, and the first unknown caption stops parsing with
    // badInput.
    for (const QString& value : values) {
        QString v = value;
        v.replace(QChar(0xFF0C), QLatin1Char(','));
        for (const QString& caption : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int o = findBushouOption(caption);
            if (o < 0)
                return cli::badInput(
                    Cli::tr("--uncheck: no import option %1 (options: %2)").arg(caption.trimmed(), optionCaptions()));
            options[std::size_t(o)] = false;
        }
    }
    return 0;
}

// A number of the officer id edits: plain decimal 0 to 2164.
bool parseId(const QString& text, int& id)
{
    // Parses in base 10 after trimming, so " 12 " gives 12 and "012" gives 12. "-1", "0x10" and
    // anything above kBushouIdEditMax fail.
    bool ok = false;
    id = text.trimmed().toInt(&ok, 10);
    return ok && id >= 0 && id <= kBushouIdEditMax;
}

// --map R=ID …: "设定编号" on the row of record R, in the order given (a later R=ID wins).
int applyMaps(const QStringList& values, const std::vector<int>& records, BushouTargets& ids)
{
    // Each comma-separated pair must split on '=' into exactly two parts, e.g. "5=120,7=3" is two
    // pairs. When there are not two parts, recordOk stays false and the || short-circuits before
    // parts[1] is read.
    for (const QString& value : values) {
        for (const QString& pair : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(QLatin1Char('='));
            bool recordOk = false;
            int record = -1;
            int id = 0;
            if (parts.size() == 2)
                record = parts[0].trimmed().toInt(&recordOk, 10);
            if (!recordOk || !parseId(parts[1], id))
                return cli::badInput(Cli::tr("--map %1: expected R=ID, a record number and an officer id 0 to %2")
                                         .arg(pair)
                                         .arg(kBushouIdEditMax));
            // The row is the record's position in records, the order listedRecords gives; a record
            // the save does not list is refused.
            const auto row = std::find(records.begin(), records.end(), record);
            if (row == records.end())
                return cli::badInput(Cli::tr("--map %1: record %2 is not listed in the save").arg(pair).arg(record));
            // Pairs are applied in order, so a later pair for the same record overrides an earlier
            // one.
            ids = bushouSetId(std::move(ids), int(row - records.begin()), id);
        }
    }
    return 0;
}

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Imports every officer of a registered-officer save (导入登陆武将), numbered as one of the "
                      "dialog's buttons numbers them, and writes the scenario to OUT."));
    s.usage(QStringLiteral(
        "TARGET [--scenario ID] --from SAVE (-o OUT | --in-place) (--map R=ID … | --adaptive | --fill START | "
        "--same) [--uncheck OPTION,…] [--force] [--strict]"));
    s.arg("TARGET", cli::pathHelp());
    s.scenario();
    s.value("--from", "SAVE", Cli::tr("the registered-officer save (editdata_pk.s13; - for standard input)"))
        .required();
    cli::changeSpec(s);
    s.values("--map", "R=ID", Cli::tr("设定编号: record R of the save becomes officer ID"));
    s.flag("--adaptive", Cli::tr("自适应剧本: free officer ids of the scenario"));
    s.value("--fill", "START", Cli::tr("填充序列: ids from START on"));
    s.flag("--same", Cli::tr("同列表编号: the ids of the list"));
    s.values("--uncheck", "OPTION,…", Cli::tr("import options left out (captions: 特技, 威名, …)"));
    s.example(QStringLiteral("trellmoor-cli import-registered ~/Lorvane --scenario -1 --from editdata_pk.s13 "
                             "-o mod.s13 --adaptive"));
}

// Every option and the save are checked before the target is opened. A bad value returns exit 2
// with nothing opened or written.
int run(const cli::Args& a)
{
    if (const int rc = cli::checkChangeArgs(a))
        return rc;
    const QString savePath = a.value(QStringLiteral("--from"));
    const QStringList maps = a.values(QStringLiteral("--map"));
    // Counts the numbering schemes chosen; --map counts once however many values it has. E.g.
    // --adaptive with --same gives 2, and no scheme gives 0; both are usage errors.
    const int schemes = int(!maps.isEmpty()) + int(a.has(QStringLiteral("--adaptive"))) +
                        int(a.has(QStringLiteral("--fill"))) + int(a.has(QStringLiteral("--same")));
    if (schemes != 1)
        return cli::usageError(
            Cli::tr("import-registered needs one numbering: --map R=ID …, --adaptive, --fill START or --same"));
    int fillStart = 0;
    // START is parsed only when --fill is given, with the same 0 to kBushouIdEditMax rule as the
    // --map ids.
    if (a.has(QStringLiteral("--fill")) && !parseId(a.value(QStringLiteral("--fill")), fillStart))
        return cli::badInput(
            Cli::tr("--fill %1: the start is 0 to %2").arg(a.value(QStringLiteral("--fill"))).arg(kBushouIdEditMax));
    // All options start checked; --uncheck only clears them.
    BushouOptions options = allBushouOptions();
    if (const int rc = parseUnchecked(a.values(QStringLiteral("--uncheck")), options))
        return rc;

    BushouSave save;
    if (const int rc = cli::loadRegisteredSave(savePath, save))
        return rc;
    // An empty list of records means there is nothing to import, so it is refused before the
    // target is opened.
    const std::vector<int> records = save.listedRecords();
    if (records.empty())
        return cli::badInput(Cli::tr("%1 lists no registered officer").arg(savePath));

    // One target per listed record starts cleared; with --map, rows no pair names stay cleared.
    BushouTargets ids = bushouClearAll(records.size());
    if (!maps.isEmpty()) {
        if (const int rc = applyMaps(maps, records, ids))
            return rc;
    } else if (a.has(QStringLiteral("--adaptive"))) {
        ids = bushouAdaptive(records);
    } else if (a.has(QStringLiteral("--fill"))) {
        ids = bushouFillSequence(records, fillStart);
    } else {
        ids = bushouSameAsList(records);
    }

    cli::OpenedScenario o;
    if (cli::openFromArgs(a, o) != 0)
        return 2; // the reason has been printed
    Scenario& s = *o.scenario;

    // Row i pairs records[i] with ids[i] and is ticked, as if every listed row were selected in
    // the dialog.
    std::vector<BushouImportRow> rows;
    for (std::size_t i = 0; i < records.size(); ++i)
        rows.push_back({records[i], ids[i], true});
    // A result that is not ok() is reported as a target that cannot take officers; nothing is
    // written in that case.
    const BushouImportResult r = importBushou(s, save, rows, options);
    if (!r.ok())
        return cli::badInput(Cli::tr("%1 is not a PK scenario that officers can be imported into").arg(o.path));

    QString where;
    if (const int rc = cli::finishChange(a, o, {savePath}, where))
        return rc;

    QTextStream& out = cli::status();
    QStringList off;
    // Lists the options that are still checked but that bushouOptionEnabled turns off for this
    // scenario's mode, so the user learns which ones had no effect.
    for (int k = 0; k < kBushouOptionCount; ++k) {
        if (options[std::size_t(k)] && !bushouOptionEnabled(BushouOption(k), s.mode()))
            off << bushouOptionCaption(BushouOption(k));
    }
    if (!off.isEmpty())
        out << Cli::tr("not offered in a PK independent scenario: %1").arg(off.join(QStringLiteral(", "))) << '\n';
    // The wording with skipped officers appears only when importBushou skipped at least one row.
    if (r.skipped > 0)
        out << Cli::tr("imported %1 of %2 registered officer(s), skipped %3 without an officer id up to %4; written "
                       "to %5")
                   .arg(r.imported)
                   .arg(rows.size())
                   .arg(r.skipped)
                   .arg(kMaxGeneralId)
                   .arg(where)
            << '\n';
    else
        out << Cli::tr("imported %1 of %2 registered officer(s); written to %3")
                   .arg(r.imported)
                   .arg(rows.size())
                   .arg(where)
            << '\n';
    // 0 after the write and the report.
    return 0;
}

// Registers "import-registered" at static initialisation.
const cli::Registrar reg("import-registered", describe, run);

} // namespace
