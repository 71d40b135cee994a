// resave PATH [--scenario ID]: open and save back to the source without edits, by the same rules
// as the editor's Save (archive append/overwrite, DLC flag, stand-alone file), the game's files
// backed up first into the user's backup folder as the editor does.

#include "cli_open.h"
#include "settings/app_paths.h"
#include "settings/sec_ini.h"
#include "util/backup.h"

#include <QDir>

using namespace trell;

TRELL_CLI_COMMAND(cmdResave, "resave", "resave PATH [--scenario ID]")
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(cli::Args(args), o))
        return rc;
    const AppPaths paths = AppPaths::detect();
    BackupSession backups(paths.backupDir, readBackupKeep(paths.iniFile()));
    const SecnOutcome r = SaveSecn(*o.scenario, TableStore::AllTables, &backups);
    if (!r.ok())
        return cli::fail(QStringLiteral("cannot save: %1").arg(cli::outcomeText(r)));
    QTextStream(stdout) << "saved " << o.scenario->msSecData.size() << " bytes to " << o.sourceFile;
    if (o.archive)
        QTextStream(stdout) << " at " << o.scenario->SecInfo.S_Pos;
    QTextStream(stdout) << '\n';
    if (!r.backupPath.isEmpty())
        QTextStream(stdout) << "backup: " << QDir::toNativeSeparators(r.backupPath) << '\n';
    return 0;
}
