// trellmoor-cli city-swap: the officers, governors, ministers and corps of two cities exchanged,
// written as a stand-alone scenario, with the log.

#include "cli.h"
#include "cmd_swap_common.h"
#include "ops/city_rep.h"

TRELL_CLI_COMMAND(cmdCitySwap, "city-swap", "city-swap PATH [--scenario ID] A B -o OUT [--log FILE] [--datares DIR]")
{
    using namespace trell;
    using namespace trell::cli;
    const Args a(args);
    if (!a.error().isEmpty())
        return usageError(a.error());
    if (a.positional().size() != 3)
        return usageError(QStringLiteral("city-swap needs PATH and two city ids A B"));
    if (a.value(QStringLiteral("-o")).isEmpty())
        return usageError(QStringLiteral("city-swap needs -o OUT"));
    bool okA = false, okB = false;
    const int cityA = a.positional()[1].toInt(&okA, 10);
    const int cityB = a.positional()[2].toInt(&okB, 10);
    if (!okA || !okB || checkCityRep(cityA, cityB) == CityRepCheck::NoneCity)
        return usageError(QStringLiteral("city ids are 0 to %1").arg(kCityCount - 1));
    if (cityA == cityB)
        return usageError(QStringLiteral("a city cannot be swapped with itself"));

    RefLists names;
    if (const int rc = loadOpsNames(a, names))
        return rc;
    std::unique_ptr<Scenario> s;
    if (const int rc = openOpsScenario(a, s))
        return rc;

    const RepRunResult r = runCityRep(*s, names[nlGeneral], names[nlCity], cityA, cityB);
    if (r.swapped == 0)
        return fail(QStringLiteral("the scenario has no officer table to swap in"));
    if (const int rc = writeOpsResult(a, *s, r.log))
        return rc;
    QTextStream(stdout)
        << QStringLiteral("cities %1 and %2 swapped, %3 log line(s)").arg(cityA).arg(cityB).arg(r.log.size()) << '\n';
    return 0;
}
