// trellmoor-cli swap: officer swaps as one batch, written as a stand-alone scenario, with the log.
// trellmoor-cli city-swap (cmd_city_swap.cpp) shares the open, name and output helpers below.

#include "cli.h"
#include "cmd_swap_common.h"
#include "ops/gen_rep.h"

namespace trell::cli {

namespace {

// "S T" of one --pair: two different officer ids.
bool parsePair(const QStringList& ids, RepBatchRow& row, QString& error)
{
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

void spec(Spec& s)
{
    s.summary(QStringLiteral("Swaps officers as one batch (武将互换) and writes the result as a stand-alone scenario, "
                             "with the log."));
    s.arg("PATH", pathHelp());
    s.scenario();
    s.values("--pair", "S T", QStringLiteral("two officer ids to swap; repeat for more pairs")).words(2).required();
    s.value("-o", "OUT", QStringLiteral("the scenario file to write")).required();
    s.value("--log", "FILE", QStringLiteral("the swap log, one line each (UTF-8)"));
    s.value("--datares", "DIR", QStringLiteral("the folder of the name lists, for the names in the log"));
    s.example(QStringLiteral("trellmoor-cli swap ~/Lorvane --scenario -1 --pair 1 2 --pair 10 20 -o mod.s13 "
                             "--log swap.txt"));
}

int run(const Args& a)
{
    const QString out = a.value(QStringLiteral("-o"));
    const QStringList words = a.values(QStringLiteral("--pair"));
    std::vector<RepBatchRow> rows;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        RepBatchRow row;
        QString error;
        if (!parsePair(words.mid(i, 2), row, error))
            return inputError(error);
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

const Registrar reg("swap", spec, run);

} // namespace

} // namespace trell::cli
