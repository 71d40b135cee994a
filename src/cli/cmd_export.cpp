// export PATH [--scenario ID] -o OUT: writes the scenario as a stand-alone file.

#include "cli_open.h"

using namespace trell;

namespace {

void spec(cli::Spec& s)
{
    s.summary(QStringLiteral("Writes the scenario as a stand-alone scenario file, as the editor's 导出剧本数据 does."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.value("-o", "OUT", QStringLiteral("the scenario file to write")).required();
    s.example(QStringLiteral("trellmoor-cli export ~/Lorvane --scenario 3 -o scenario3.s13"));
}

int run(const cli::Args& a)
{
    const QString outPath = a.value(QStringLiteral("-o"));
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    const SecnOutcome r = exportSecn(*o.scenario, outPath);
    if (!r.ok())
        return cli::writeError(QStringLiteral("cannot export to %1: %2").arg(outPath, cli::outcomeText(r)));
    QTextStream(stdout) << "exported " << o.scenario->msSecData.size() << " + "
                        << exportPadding(o.scenario->msSecData.size()) << " bytes to " << outPath << '\n';
    return 0;
}

const cli::Registrar reg("export", spec, run);

} // namespace
