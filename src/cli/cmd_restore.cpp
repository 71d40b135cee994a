// restore PATH [--scenario ID] [--list | --backup NAME]: the backups of a scenario source (the
// archive pair, a DLC file, a scenario file), listed or put back as the editor's 恢复备份… does.
// The source is never opened, so a file that no longer opens can be restored.

#include "cli_open.h"
#include "cli_output.h"
#include "container/save_journal.h"
#include "settings/app_paths.h"
#include "settings/sec_ini.h"
#include "util/backup.h"
#include "util/file_io.h"
#include "util/game_path.h"

#include <QDir>
#include <QFileInfo>

using namespace trell;

namespace {

// The --list and --backup options are both optional here; run refuses them together, and without
// --backup it prints the listing whether or not --list was given.
void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Lists the backups of a scenario source or puts one back, as the editor's 恢复备份… "
                      "does; works also when the file no longer opens."));
    s.arg("PATH", Cli::tr("a game folder (then --scenario ID picks the archive or the DLC file) or a "
                          "scenario file"));
    s.scenario();
    s.flag("--list", Cli::tr("list the backups, newest first (the default)"));
    s.value("--backup", "NAME", Cli::tr("put back this backup: its name as --list shows it, or latest"));
    s.note(Cli::tr("Before a backup is put back, the files as they are now are kept as a backup of their own, "
                   "so a restore can be taken back by restoring again."));
    s.example(QStringLiteral("trellmoor-cli restore ~/Lorvane --scenario -1 --backup latest"));
}

// Every path in this command's messages goes through here, so a message shows the platform's
// separators.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The files a save into the source writes, without opening it.
int sourceFiles(const cli::Args& a, QStringList& files)
{
    // Only PATH is needed; the source is never opened, so a corrupt or deleted file still gets its
    // list of backups.
    const QString path = a.positional().first();
    const QFileInfo fi(path);
    if (!fi.isDir()) {
        if (a.has(QStringLiteral("--scenario")))
            return cli::usageError(Cli::tr("--scenario applies to a game folder, not to a file"));
        // A file that no longer exists is accepted while its folder exists, so the backups of a
        // deleted scenario file can still be put back.
        if (!fi.exists() && !fi.absoluteDir().exists())
            return cli::inputError(Cli::tr("%1: no such file or folder").arg(shown(path)));
        files = {fi.absoluteFilePath()};
        return 0;
    }
    if (!a.has(QStringLiteral("--scenario")))
        return cli::usageError(Cli::tr("a game folder needs --scenario ID (-1, 0-10, 30-35, 100-102)"));
    // toInt gives 0 for text that is not a number; that value then goes through the same id checks
    // as any other.
    const int id = a.value(QStringLiteral("--scenario")).toInt();
    const QString game = normaliseGamePath(path);
    // For the archive, DATA1.S13 comes first, so files.front() in run's messages and its isFile
    // check refer to DATA1.S13.
    if (isArchiveId(id))
        files = {archiveFile(game, QStringLiteral("DATA1.S13")), archiveFile(game, QStringLiteral("DATA0.S13"))};
    else if (isDlcId(id))
        files = {dlcPath(game, id)};
    else
        return cli::inputError(
            Cli::tr("no scenario with id %1 (-1, 0-10, 30-35, 100-102)").arg(a.value(QStringLiteral("--scenario"))));
    return 0;
}

// True only when the entry has at least one copy and each copy has the same contents as the target
// at the same index; an entry with no copies never counts as the same.
bool sameAsBackup(const BackupEntry& b)
{
    for (qsizetype i = 0; i < b.copies.size(); ++i) {
        if (!sameFileContents(b.copies[i], b.targets.value(i)))
            return false;
    }
    return !b.copies.isEmpty();
}

// Joins the reason words and the detail: both give "words: detail", and when one is empty the
// other stands alone.
QString failure(const BackupOutcome& b)
{
    const QString words = cli::reasonWords(b.reason, true);
    return words.isEmpty() ? b.detail : b.detail.isEmpty() ? words : Cli::tr("%1: %2").arg(words, b.detail);
}

int run(const cli::Args& a)
{
    // Checked before any file is looked at, so a clash of options touches nothing.
    if (a.has(QStringLiteral("--list")) && a.has(QStringLiteral("--backup")))
        return cli::usageError(Cli::tr("--list and --backup exclude each other"));
    QStringList files;
    if (const int rc = sourceFiles(a, files))
        return rc;
    const AppPaths paths = AppPaths::detect();
    // The number of backups this session keeps comes from the program's ini file.
    BackupSession session(paths.backupDir, readBackupKeep(paths.iniFile()));
    const QList<BackupEntry> backups = session.list(files);
    QTextStream out(stdout);
    if (!a.has(QStringLiteral("--backup"))) {
        if (backups.isEmpty()) {
            cli::note(Cli::tr("%1 has no backups (in %2)").arg(shown(files.front()), shown(paths.backupDir)));
            return cli::kDone;
        }
        // One line per entry under this header: its stamp, its time, its size, and the backup
        // copies joined by commas.
        out << "backup\ttime\tbytes\tfiles\n";
        for (const BackupEntry& b : backups)
            out << b.stamp << '\t' << b.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << '\t' << b.size << '\t'
                << QDir::toNativeSeparators(b.copies.join(QStringLiteral(", "))) << '\n';
        return cli::kDone;
    }

    const QString name = a.value(QStringLiteral("--backup"));
    // With "latest", the first entry is taken (the newest, by the --list help). An exact stamp
    // match replaces that choice and ends the loop. An unknown name leaves chosen null.
    const BackupEntry* chosen = nullptr;
    for (const BackupEntry& b : backups) {
        if (b.stamp == name || (name == QLatin1String("latest") && !chosen))
            chosen = &b;
        if (b.stamp == name)
            break;
    }
    if (!chosen) {
        // The refusal lists every stamp there is, so the user can copy a valid name.
        QStringList stamps;
        for (const BackupEntry& b : backups)
            stamps << b.stamp;
        return cli::inputError(backups.isEmpty()
                                   ? Cli::tr("%1 has no backups").arg(shown(files.front()))
                                   : Cli::tr("%1 has no backup %2 (backups: %3)")
                                         .arg(shown(files.front()), name, stamps.join(QStringLiteral(", "))));
    }
    // The files as they are now are kept first, unless the newest backup holds them already; the
    // limit leaves every backup listed above in place.
    if (QFileInfo(files.front()).isFile() && !sameAsBackup(backups.front())) {
        // The worked case: keep is 5 and 8 backups are listed, so the limit is max(5, 8) + 1 = 9,
        // which leaves room for the new backup beside all 8.
        BackupSession before(session.folder(), std::max<int>(session.keep(), int(backups.size())) + 1);
        // When this fails, run returns before restoreSourceBackup, so the present files stay as
        // they are.
        const BackupOutcome b = before.ensureBackup(files);
        if (!b.ok)
            return cli::writeError(
                Cli::tr("the present files could not be backed up; nothing restored: %1").arg(failure(b)));
        // A backup can succeed without copying anything, and then no line is printed.
        if (!b.entry.copies.isEmpty())
            out << Cli::tr("the present files kept as backup %1").arg(b.entry.stamp) << '\n';
    }
    // Under the source's lock, and a journal of an unfinished save dropped: it must never roll
    // the restored files back.
    const BackupOutcome r = restoreSourceBackup(session, *chosen);
    // On failure the stamp of the chosen backup and the reason are shown, and the exit code comes
    // from cli::writeError.
    if (!r.ok)
        return cli::writeError(Cli::tr("restoring backup %1 failed: %2").arg(chosen->stamp, failure(r)));
    // The report names the targets that were written, not the backup copies.
    out << Cli::tr("backup %1 (%2) put back: %3")
               .arg(chosen->stamp, chosen->time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    QDir::toNativeSeparators(chosen->targets.join(QStringLiteral(", "))))
        << '\n';
    return cli::kDone;
}

// The command is registered under "restore" with its description and entry point.
const cli::Registrar reg("restore", describe, run);

} // namespace
