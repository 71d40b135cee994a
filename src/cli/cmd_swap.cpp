// trellmoor-cli swap: officer swaps as one batch, written as a stand-alone scenario, with the log.
// trellmoor-cli city-swap (cmd_city_swap.cpp) shares the open, name and output helpers below.

#include "cmd_swap_common.h"
#include "ops/gen_rep.h"

namespace trell::cli {

namespace {

// "S T" of one --pair: two different officer ids.
bool parsePair(const QStringList& ids, RepBatchRow& row, QString& error)
{
    // The empty third argument means each pair is checked on its own; pairs are not compared with
    // one another here.
    row = {ids[0], ids[1]};
    switch (checkRepBatchAdd(row.source, row.target, {})) {
    case RepBatchCheck::Ok: return true;
    case RepBatchCheck::SameGeneral:
        error = Cli::tr("--pair %1 %2: an officer cannot be swapped with himself").arg(ids[0], ids[1]);
        return false;
    // Every result other than Ok and SameGeneral is reported as an id outside 0 to kMaxGeneralId.
    default:
        error = Cli::tr("--pair %1 %2: officer ids are 0 to %3").arg(ids[0], ids[1]).arg(kMaxGeneralId);
        return false;
    }
}

void describe(Spec& s)
{
    s.summary(Cli::tr("Swaps officers as one batch (武将互换) and writes the result as a stand-alone scenario, "
                      "with the log."));
    s.arg("PATH", pathHelp());
    s.scenario();
    // Each --pair takes exactly two words, and at least one --pair is required.
    s.values("--pair", "S T", Cli::tr("two officer ids to swap; repeat for more pairs")).words(2).required();
    opsOutputSpec(s);
    s.example(QStringLiteral("trellmoor-cli swap ~/Lorvane --scenario -1 --pair 1 2 --pair 10 20 -o mod.s13 "
                             "--log swap.txt"));
}

int run(const Args& a)
{
    // The output options are checked before any id is parsed or the scenario opened.
    if (const int rc = checkChangeArgs(a))
        return rc;
    const QStringList words = a.values(QStringLiteral("--pair"));
    std::vector<RepBatchRow> rows;
    // values gives the words of all --pair options in one flat list, so words i and i+1 form a
    // pair: "--pair 1 2 --pair 10 20" gives (1,2) and (10,20).
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        RepBatchRow row;
        QString error;
        if (!parsePair(words.mid(i, 2), row, error))
            return inputError(error);
        rows.push_back(row);
    }

    OpenedScenario o;
    if (const int rc = openFromArgs(a, o))
        return rc;
    // Swaps run only on the two PK modes.
    if (o.scenario->mode() != stSharePK && o.scenario->mode() != stSecPK)
        return inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));
    RefLists names;
    if (const int rc = loadNameLists(a, o.path, names))
        return rc;

    // Only the officer name list goes to the batch, and the log lines are built from it.
    const RepRunResult r = runRepBatch(*o.scenario, names[nlGeneral], rows);
    QString where;
    // The scenario is written first and the log second. On a failed write, run stops before any
    // status line is printed.
    if (const int rc = writeOpsResult(a, o, r.log, where))
        return rc;
    // The history lines are printed only after the output was written.
    for (const QString& line : r.history)
        status() << line << '\n';
    status() << Cli::tr("%1 pair(s) swapped, %2 log line(s); written to %3").arg(r.swapped).arg(r.log.size()).arg(where)
             << '\n';
    return 0;
}

// The command is registered under "swap".
const Registrar reg("swap", describe, run);

} // namespace

} // namespace trell::cli
