/*
 * Carries a command's result out to a file, to standard output or back into its source. The output
 * checks run before anything is written and refuse a game file or the file being read. writeBytes
 * and writeScenario then back up an existing OUT through one backup session for the whole process
 * and write it. finishChange joins these steps for the commands that change a scenario, after the
 * integrity check. A global flag is set whenever OUT is '-', and it makes status() report on
 * standard error so reports never mix with the data on standard output.
 */
#include "cli_output.h"

#include "check/integrity_check.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "settings/app_paths.h"
#include "settings/sec_ini.h"
#include "util/backup.h"
#include "util/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace trell::cli {

namespace {

// Set once OUT is known to be '-'. status() reads it on every call, so any report made after it is
// set goes to standard error.
bool g_stdoutIsData = false;

// Built on the first call and kept for the run, so every backup this process makes uses the backup
// folder and keep count read at that moment.
BackupSession& backups()
{
    static std::unique_ptr<BackupSession> session;
    if (!session) {
        const AppPaths paths = AppPaths::detect();
        session = std::make_unique<BackupSession>(paths.backupDir, readBackupKeep(paths.iniFile()));
    }
    return *session;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString identity(const QString& path)
{
    const QFileInfo fi(path);
    QString p = fi.canonicalFilePath();
    if (p.isEmpty())
        p = QDir::cleanPath(fi.absoluteFilePath());
#ifdef Q_OS_WIN
    p = p.toLower(); // one file under any spelling there
#endif
    return p;
}

// Only the bare name is tested, ignoring case, so a DATA1.S13 in any folder counts as a game file.
bool isGameFileName(const QString& name)
{
    if (name.compare(QLatin1String("DATA0.S13"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("DATA1.S13"), Qt::CaseInsensitive) == 0)
        return true;
    for (const char* dlc : SecnDLCFiles) {
        if (name.compare(QLatin1String(dlc), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The parts are written in order. A short write of any part, or a failed flush, is reported as a
// write error.
int writeToStdout(const QList<QByteArray>& parts)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return writeError(Cli::tr("cannot write to standard output"));
    for (const QByteArray& p : parts) {
        if (out.write(p) != p.size())
            return writeError(Cli::tr("writing to standard output failed: %1").arg(out.errorString()));
    }
    if (!out.flush())
        return writeError(Cli::tr("writing to standard output failed: %1").arg(out.errorString()));
    return kDone;
}

// Backs an existing OUT up before it is replaced.
int backUp(const QString& out, QString* backupPath)
{
    // There is nothing to back up when OUT is missing or is not a regular file.
    if (!QFileInfo(out).isFile())
        return kDone;
    const BackupOutcome b = backups().ensureBackup({out});
    if (!b.ok) {
        const QString words = reasonWords(b.reason, true);
        return writeError(Cli::tr("%1 was not written: its present contents could not be backed up (%2)")
                              .arg(shown(out), words.isEmpty() ? b.detail : words + QStringLiteral(": ") + b.detail));
    }
    // Only the first copy is reported, and only when the session made one.
    if (backupPath && !b.entry.copies.isEmpty())
        *backupPath = b.entry.copies.front();
    return kDone;
}

} // namespace

void outputSpec(Spec& s, const char* meta, const QString& help, bool required)
{
    s.value("-o", meta, help);
    if (required)
        s.required();
    s.flag("--force", Cli::tr("write -o even onto a game file (DATA0.S13, DATA1.S13, a DLC file) or the file "
                              "being read"));
}

void changeSpec(Spec& s)
{
    outputSpec(s, "OUT",
               Cli::tr("the scenario file to write (- for standard output); an existing file is "
                       "backed up first"),
               false);
    s.flag("--in-place", Cli::tr("save into the source instead, as the editor's Save does (game files backed "
                                 "up first)"));
    s.flag("--strict", Cli::tr("write nothing when the integrity check finds an error in the result (exit 1)"));
    s.found(Cli::tr("--strict: the result has errors, nothing written"));
}

// Both streams are built on first use. The choice between them is made on every call, so a later
// setStdoutIsData takes effect at once.
QTextStream& status()
{
    static QTextStream out(stdout);
    static QTextStream err(stderr);
    return g_stdoutIsData ? err : out;
}

void setStdoutIsData(bool data)
{
    g_stdoutIsData = data;
}

int checkChangeArgs(const Args& a)
{
    const bool out = a.has(QStringLiteral("-o")), inPlace = a.has(QStringLiteral("--in-place"));
    if (out && inPlace)
        return usageError(Cli::tr("-o OUT and --in-place exclude each other"));
    if (!out && !inPlace)
        return usageError(Cli::tr("missing -o OUT (or --in-place to save into the source)"));
    // The flag is set here, before the open, so that messages printed while opening already stay
    // off standard output when OUT is '-'.
    if (out)
        setStdoutIsData(isStdStream(a.value(QStringLiteral("-o"))));
    return kDone;
}

int checkOutputPath(const Args& a, const QString& out, const QStringList& inputs)
{
    // '-' skips the checks below, since standard output cannot be a game file or an input.
    if (isStdStream(out)) {
        setStdoutIsData(true);
        return kDone;
    }
    if (out.isEmpty())
        return usageError(Cli::tr("-o needs a file name"));
    if (a.has(QStringLiteral("--force")))
        return kDone;
    const QString id = identity(out);
    for (const QString& in : inputs) {
        // Empty inputs and '-' are skipped because they name no file on disk.
        if (!in.isEmpty() && !isStdStream(in) && identity(in) == id)
            return inputError(Cli::tr("-o %1 is the file being read: nothing written (--in-place saves into "
                                      "the source; --force writes it anyway)")
                                  .arg(shown(out)));
    }
    // The test is by name alone, so a file called DATA0.S13 in any folder is refused.
    if (isGameFileName(QFileInfo(out).fileName()))
        return inputError(Cli::tr("-o %1 is a file of the game: writing it would replace the game's data; "
                                  "nothing written (--in-place saves a scenario into the game; --force "
                                  "writes it anyway)")
                              .arg(shown(out)));
    return kDone;
}

int readStdin(qint64 maxSize, QByteArray& out)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return inputError(Cli::tr("cannot read standard input"));
    out.clear();
    while (true) {
        // Input is read in 1 MiB chunks and the size is tested after each one, so at most one
        // chunk past maxSize is held before the refusal. Exactly maxSize bytes is accepted, and
        // empty input gives an empty result.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        out += chunk;
        if (out.size() > maxSize)
            return inputError(Cli::tr("standard input holds more than %1 bytes: not read").arg(maxSize));
    }
    return kDone;
}

int writeBytes(const QString& out, const QByteArray& bytes, QString* backupPath)
{
    if (isStdStream(out))
        return writeToStdout({bytes});
    // The backup is made first. If it fails, OUT is left untouched and nothing is written.
    if (const int rc = backUp(out, backupPath))
        return rc;
    QString error;
    FailReason reason = FailReason::None;
    if (!writeFileAtomic(out, {bytes}, &error, &reason)) {
        const QString words = reasonWords(reason, true);
        return writeError(Cli::tr("cannot write %1: %2")
                              .arg(shown(out), words.isEmpty() ? error : words + QStringLiteral(": ") + error));
    }
    return kDone;
}

int writeScenario(Scenario& s, const QString& out, QString* backupPath)
{
    if (isStdStream(out)) {
        // For standard output the tables are stored into msSecData here, and the bytes are written
        // with exportPadding zero bytes after them, without any backup. For a file, exportSecn
        // stores, backs up and writes on its own.
        if (!StoreSecnTables(s, s.mode()))
            return writeError(Cli::tr("the tables could not be stored into the scenario"));
        return writeToStdout({s.msSecData, QByteArray(exportPadding(s.msSecData.size()), '\0')});
    }
    const SecnOutcome r = exportSecn(s, out, TableStore::AllTables, &backups());
    if (!r.ok())
        return writeError(Cli::tr("cannot write %1: %2").arg(shown(out), outcomeText(r, true)));
    if (backupPath)
        *backupPath = r.backupPath;
    return kDone;
}

int finishChange(const Args& a, OpenedScenario& o, const QStringList& inputs, QString& where)
{
    const bool inPlace = a.has(QStringLiteral("--in-place"));
    const QString out = a.value(QStringLiteral("-o"));
    if (!inPlace) {
        // The source's own files are added to the inputs, so -o cannot name the file the scenario
        // came from. --in-place writes there on purpose and skips this check.
        QStringList read = inputs;
        read << o.files();
        if (const int rc = checkOutputPath(a, out, read))
            return rc;
    }

    Scenario& s = *o.scenario;
    if (s.mode() == stSharePK || s.mode() == stSecPK) {
        int errors = 0, warnings = 0;
        for (const CheckFinding& f : checkScenario(s))
            ++(checkRuleInfo(f.rule).severity == CheckSeverity::Error ? errors : warnings);
        // This is the command a user can run to list the findings. For --in-place it is the source
        // path, with --scenario when the id is nonzero or the scenario came from an archive, so
        // archive scenario 0 still gets it. Otherwise it is OUT, or the literal word OUT when the
        // result went to standard output.
        QString again =
            QStringLiteral("trellmoor-cli check ") +
            (inPlace ? shown(o.path) + (o.id != 0 || o.archive ? QStringLiteral(" --scenario %1").arg(o.id) : QString())
                     : (isStdStream(out) ? QStringLiteral("OUT") : shown(out)));
        if (errors + warnings == 0)
            note(Cli::tr("check: %1 error(s), %2 warning(s)").arg(errors).arg(warnings));
        else
            note(Cli::tr("check: %1 error(s), %2 warning(s) (%3 lists them)").arg(errors).arg(warnings).arg(again));
        // --strict stops here, before any write, so neither the source nor OUT is changed.
        if (errors > 0 && a.has(QStringLiteral("--strict")))
            return note(Cli::tr("--strict: the result has %1 error(s); nothing written").arg(errors)), kFound;
    }

    if (!inPlace) {
        QString backup;
        if (const int rc = writeScenario(s, out, &backup))
            return rc;
        where = isStdStream(out) ? Cli::tr("standard output") : shown(out);
        if (!backup.isEmpty())
            status() << Cli::tr("backup of %1: %2").arg(shown(out), shown(backup)) << '\n';
        return kDone;
    }
    SaveOptions options;
    options.force = a.has(QStringLiteral("--force"));
    const SecnOutcome r = SaveSecn(s, TableStore::AllTables, &backups(), options);
    if (!r.ok())
        return saveError(Cli::tr("cannot save into %1: %2").arg(shown(o.sourceFile), outcomeText(r, true)), r);
    where = shown(o.sourceFile);
    if (!r.backupPath.isEmpty())
        status() << Cli::tr("backup: %1").arg(shown(r.backupPath)) << '\n';
    return kDone;
}

int saveError(const QString& message, const SecnOutcome& r)
{
    // A source changed by another program or a damaged archive is reported as bad input; any other
    // failure is a write error. Only ChangedOutside gets the --force hint.
    if (r.error == SecnError::ChangedOutside || r.error == SecnError::DamagedArchive) {
        const QString hint = r.error == SecnError::ChangedOutside
                                 ? Cli::tr(" (--force saves over the other program's changes)")
                                 : QString();
        return inputError(message + hint);
    }
    return writeError(message);
}

} // namespace trell::cli
