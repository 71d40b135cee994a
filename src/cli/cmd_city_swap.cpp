// trellmoor-cli city-swap: the officers, governors, ministers and corps of two cities exchanged,
// written as a stand-alone scenario, with the log.

#include "cmd_swap_common.h"
#include "ops/city_rep.h"

namespace trell::cli {

namespace {

void describe(Spec& s)
{
    s.summary(Cli::tr("Exchanges the officers, governors, ministers and corps of two cities (城市互换) and "
                      "writes the result as a stand-alone scenario, with the log."));
    s.arg("PATH", pathHelp());
    s.arg("A", Cli::tr("a city id, 0 to %1").arg(kCityCount - 1));
    s.arg("B", Cli::tr("the other city id"));
    s.scenario();
    opsOutputSpec(s);
    s.usage(QStringLiteral("PATH [--scenario ID] A B (-o OUT | --in-place) [--force] [--strict] [--log FILE] "
                           "[--datares DIR]"));
    s.example(QStringLiteral("trellmoor-cli city-swap ~/Lorvane --scenario -1 3 4 -o mod.s13 --log cities.txt"));
}

int run(const Args& a)
{
    // The output options are checked before anything is read, so a missing -o or --in-place fails
    // at once.
    if (const int rc = checkChangeArgs(a))
        return rc;
    bool okA = false, okB = false;
    // PATH is positional 0, and A and B follow it. Both are parsed in base 10. A non-number, or an
    // id checkCityRep rejects, gives one error; A equal to B gives another.
    const int cityA = a.positional()[1].toInt(&okA, 10);
    const int cityB = a.positional()[2].toInt(&okB, 10);
    if (!okA || !okB || checkCityRep(cityA, cityB) == CityRepCheck::NoneCity)
        return inputError(Cli::tr("city ids are 0 to %1").arg(kCityCount - 1));
    if (cityA == cityB)
        return inputError(Cli::tr("a city cannot be swapped with itself"));

    OpenedScenario o;
    if (const int rc = openFromArgs(a, o))
        return rc;
    if (o.scenario->mode() != stSharePK && o.scenario->mode() != stSecPK)
        return inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));
    // The officer and city name lists are handed to runCityRep. A --datares that is not a folder
    // ends the command here.
    RefLists names;
    if (const int rc = loadNameLists(a, o.path, names))
        return rc;

    const RepRunResult r = runCityRep(*o.scenario, names[nlGeneral], names[nlCity], cityA, cityB);
    // If nothing was swapped, the command reports that there is no officer table and writes
    // nothing.
    if (r.swapped == 0)
        return inputError(Cli::tr("the scenario has no officer table to swap in"));
    QString where;
    if (const int rc = writeOpsResult(a, o, r.log, where))
        return rc;
    // This goes through status(), so with -o - it lands on standard error.
    status() << Cli::tr("cities %1 and %2 swapped, %3 log line(s); written to %4")
                    .arg(cityA)
                    .arg(cityB)
                    .arg(r.log.size())
                    .arg(where)
             << '\n';
    return 0;
}

const Registrar reg("city-swap", describe, run);

} // namespace

} // namespace trell::cli
