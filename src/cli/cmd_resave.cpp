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
    s.summary(Cli::tr("Saves the scenario back into its source without edits, as the editor's Save does; the "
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
        return cli::saveError(Cli::tr("cannot save: %1").arg(cli::outcomeText(r)), r);
    const qsizetype size = o.scenario->msSecData.size();
    QTextStream(stdout)
        << (o.archive ? Cli::tr("saved %1 bytes to %2 at %3").arg(size).arg(o.sourceFile).arg(o.scenario->SecInfo.S_Pos)
                      : Cli::tr("saved %1 bytes to %2").arg(size).arg(o.sourceFile))
        << '\n';
    if (!r.backupPath.isEmpty())
        QTextStream(stdout) << Cli::tr("backup: %1").arg(QDir::toNativeSeparators(r.backupPath)) << '\n';
    return 0;
}

const cli::Registrar reg("resave", describe, run);

} // namespace
