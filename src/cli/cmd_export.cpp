// export PATH [--scenario ID] -o OUT: writes the scenario as a stand-alone file.

#include "cli_open.h"

using namespace trell;

TRELL_CLI_COMMAND(cmdExport, "export", "export PATH [--scenario ID] -o OUT")
{
    const cli::Args a(args);
    const QString outPath = a.value(QStringLiteral("-o"));
    if (a.error().isEmpty() && outPath.isEmpty())
        return cli::usageError(QStringLiteral("export needs -o OUT"));
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    const SecnOutcome r = exportSecn(*o.scenario, outPath);
    if (!r.ok())
        return cli::fail(QStringLiteral("cannot export to %1: %2").arg(outPath, cli::outcomeText(r)));
    QTextStream(stdout) << "exported " << o.scenario->msSecData.size() << " + "
                        << exportPadding(o.scenario->msSecData.size()) << " bytes to " << outPath << '\n';
    return 0;
}
