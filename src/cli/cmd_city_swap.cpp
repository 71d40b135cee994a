// trellmoor-cli city-swap: the officers, governors, ministers and corps of two cities exchanged,
// written as a stand-alone scenario, with the log.

#include "cli.h"
#include "cmd_swap_common.h"
#include "ops/city_rep.h"

namespace trell::cli {

namespace {

void spec(Spec& s)
{
    s.summary(QStringLiteral("Exchanges the officers, governors, ministers and corps of two cities (城市互换) and "
                             "writes the result as a stand-alone scenario, with the log."));
    s.arg("PATH", pathHelp());
    s.arg("A", QStringLiteral("a city id, 0 to %1").arg(kCityCount - 1));
    s.arg("B", QStringLiteral("the other city id"));
    s.scenario();
    s.value("-o", "OUT", QStringLiteral("the scenario file to write")).required();
    s.value("--log", "FILE", QStringLiteral("the swap log, one line each (UTF-8)"));
    s.value("--datares", "DIR", QStringLiteral("the folder of the name lists, for the names in the log"));
    s.usage(QStringLiteral("PATH [--scenario ID] A B -o OUT [--log FILE] [--datares DIR]"));
    s.example(QStringLiteral("trellmoor-cli city-swap ~/Lorvane --scenario -1 3 4 -o mod.s13 --log cities.txt"));
}

int run(const Args& a)
{
    bool okA = false, okB = false;
    const int cityA = a.positional()[1].toInt(&okA, 10);
    const int cityB = a.positional()[2].toInt(&okB, 10);
    if (!okA || !okB || checkCityRep(cityA, cityB) == CityRepCheck::NoneCity)
        return inputError(QStringLiteral("city ids are 0 to %1").arg(kCityCount - 1));
    if (cityA == cityB)
        return inputError(QStringLiteral("a city cannot be swapped with itself"));

    RefLists names;
    if (const int rc = loadOpsNames(a, names))
        return rc;
    std::unique_ptr<Scenario> s;
    if (const int rc = openOpsScenario(a, s))
        return rc;

    const RepRunResult r = runCityRep(*s, names[nlGeneral], names[nlCity], cityA, cityB);
    if (r.swapped == 0)
        return inputError(QStringLiteral("the scenario has no officer table to swap in"));
    if (const int rc = writeOpsResult(a, *s, r.log))
        return rc;
    QTextStream(stdout)
        << QStringLiteral("cities %1 and %2 swapped, %3 log line(s)").arg(cityA).arg(cityB).arg(r.log.size()) << '\n';
    return 0;
}

const Registrar reg("city-swap", spec, run);

} // namespace

} // namespace trell::cli
