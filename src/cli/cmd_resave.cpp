// resave PATH [--scenario ID]: open and save back to the source without edits, by the same rules
// as the editor's Save (archive append/overwrite, DLC flag, stand-alone file), the game's files
// backed up first into the user's backup folder as the editor does.

#include "cli_open.h"
#include "cli_output.h"
#include "settings/app_paths.h"
#include "settings/sec_ini.h"
#include "util/backup.h"

#include <QDir>

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(QStringLiteral("Saves the scenario back into its source without edits, as the editor's Save does; the "
                             "game's files are backed up first."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.example(QStringLiteral("trellmoor-cli resave ~/Lorvane --scenario -1"));
}

int run(const cli::Args& args)
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(args, o))
        return rc;
    const AppPaths paths = AppPaths::detect();
    BackupSession backups(paths.backupDir, readBackupKeep(paths.iniFile()));
    const SecnOutcome r = SaveSecn(*o.scenario, TableStore::AllTables, &backups);
    if (!r.ok())
        return cli::saveError(QStringLiteral("cannot save: %1").arg(cli::outcomeText(r)), r);
    QTextStream(stdout) << "saved " << o.scenario->msSecData.size() << " bytes to " << o.sourceFile;
    if (o.archive)
        QTextStream(stdout) << " at " << o.scenario->SecInfo.S_Pos;
    QTextStream(stdout) << '\n';
    if (!r.backupPath.isEmpty())
        QTextStream(stdout) << "backup: " << QDir::toNativeSeparators(r.backupPath) << '\n';
    return 0;
}

const cli::Registrar reg("resave", describe, run);

} // namespace
