// resave PATH [--scenario ID]: open and save back to the source without edits, by the same rules
// as the editor's Save (archive append/overwrite, DLC flag, stand-alone file).

#include "cli_open.h"

using namespace trell;

TRELL_CLI_COMMAND(cmdResave, "resave", "resave PATH [--scenario ID]")
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(cli::Args(args), o))
        return rc;
    const SecnOutcome r = SaveSecn(*o.scenario);
    if (!r.ok())
        return cli::fail(QStringLiteral("cannot save: %1").arg(cli::outcomeText(r)));
    QTextStream(stdout) << "saved " << o.scenario->msSecData.size() << " bytes to " << o.sourceFile;
    if (o.archive)
        QTextStream(stdout) << " at " << o.scenario->SecInfo.S_Pos;
    QTextStream(stdout) << '\n';
    return 0;
}
