// trellmoor-cli swap: officer swaps as one batch, written as a stand-alone scenario, with the log.
// trellmoor-cli city-swap (cmd_city_swap.cpp) shares the open, name and output helpers below.

#include "cli.h"
#include "cmd_swap_common.h"
#include "ops/gen_rep.h"

namespace trell::cli {

namespace {

// "S T" of one --pair: two different officer ids.
bool parsePair(const QString& value, RepBatchRow& row, QString& error)
{
    const QStringList ids = value.split(QLatin1Char(' '));
    if (ids.size() != 2) {
        error = QStringLiteral("--pair needs two officer ids");
        return false;
    }
    row = {ids[0], ids[1]};
    switch (checkRepBatchAdd(row.source, row.target, {})) {
    case RepBatchCheck::Ok: return true;
    case RepBatchCheck::SameGeneral:
        error = QStringLiteral("--pair %1 %2: an officer cannot be swapped with himself").arg(ids[0], ids[1]);
        return false;
    default:
        error = QStringLiteral("--pair %1 %2: officer ids are 0 to %3").arg(ids[0], ids[1]).arg(kMaxGeneralId);
        return false;
    }
}

} // namespace

} // namespace trell::cli

TRELL_CLI_COMMAND(cmdSwap, "swap",
                  "swap PATH [--scenario ID] --pair S T [--pair S T …] -o OUT [--log FILE] [--datares DIR]")
{
    using namespace trell;
    using namespace trell::cli;
    const Args a(args);
    if (!a.error().isEmpty())
        return usageError(a.error());
    if (a.positional().size() != 1)
        return usageError(QStringLiteral("swap needs one PATH"));
    const QString out = a.value(QStringLiteral("-o"));
    if (out.isEmpty())
        return usageError(QStringLiteral("swap needs -o OUT"));
    const QStringList pairs = a.values(QStringLiteral("--pair"));
    if (pairs.isEmpty())
        return usageError(QStringLiteral("swap needs at least one --pair S T"));
    std::vector<RepBatchRow> rows;
    for (const QString& p : pairs) {
        RepBatchRow row;
        QString error;
        if (!parsePair(p, row, error))
            return usageError(error);
        rows.push_back(row);
    }

    RefLists names;
    if (const int rc = loadOpsNames(a, names))
        return rc;
    std::unique_ptr<Scenario> s;
    if (const int rc = openOpsScenario(a, s))
        return rc;

    const RepRunResult r = runRepBatch(*s, names[nlGeneral], rows);
    if (const int rc = writeOpsResult(a, *s, r.log))
        return rc;
    QTextStream o(stdout);
    for (const QString& line : r.history)
        o << line << '\n';
    o << QStringLiteral("%1 pair(s) swapped, %2 log line(s)").arg(r.swapped).arg(r.log.size()) << '\n';
    return 0;
}
