/*
 * Opens the scenario a command names, either a game folder with an id or a single file, and turns
 * failed opens into one-line messages. openFromArgs checks the legacy parser's error and PATH,
 * then hands over to openScenario. openScenario refuses archive files given alone and sends DLC
 * files to OpenSecn with their id. Other files go to openSecFile, and folders need the id option
 * and open from the archive or a DLC file. On failure the first 64 bytes are read to say what the
 * file is, and outcomeText and reasonWords build the message from the outcome. loadNameLists finds
 * a DataRes folder for the name lists, and OpenedScenario::files lists the files the opened
 * scenario comes from.
 */
#include "cli_open.h"

#include "container/sec_file_kind.h"
#include "settings/app_paths.h"
#include "util/game_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trell::cli {

// Builds the message in order: a phrase for the error, the reason words folded in, the detail
// after a colon, then the recovery note. Example: Busy held by "X", with no reason and no detail,
// gives "another program is writing the file (X)".
QString outcomeText(const SecnOutcome& r, bool writing)
{
    QString what;
    switch (r.error) {
    case SecnError::None: what = Cli::tr("ok"); break;
    case SecnError::MissingFile: what = Cli::tr("file missing"); break;
    case SecnError::Io: what = Cli::tr("file error"); break;
    case SecnError::BadEntry: what = Cli::tr("bad archive entry or header"); break;
    case SecnError::UnknownKind: what = Cli::tr("not a scenario"); break;
    case SecnError::Unpack: what = Cli::tr("unpacking failed"); break;
    case SecnError::WrongMode: what = Cli::tr("wrong scenario format"); break;
    case SecnError::TooLarge: what = Cli::tr("file too large"); break;
    case SecnError::NotOpen: what = Cli::tr("nothing open"); break;
    case SecnError::Unsupported: what = Cli::tr("not supported"); break;
    case SecnError::Backup: what = Cli::tr("the backup could not be made"); break;
    case SecnError::Busy: what = Cli::tr("another program is writing the file (%1)").arg(r.holder); break;
    case SecnError::ChangedOutside: what = Cli::tr("the file was changed by another program"); break;
    case SecnError::DamagedArchive:
        what = Cli::tr("the archive is damaged: scenario %1 points past the end of DATA1.S13 (restore a backup)")
                   .arg(r.damaged);
        break;
    case SecnError::Recovery: what = Cli::tr("an unfinished save could not be rolled back"); break;
    }
    const QString words = reasonWords(r.failReason(), writing);
    // For Io the reason words replace the plain "file error". For WrongMode and UnknownKind they
    // are dropped, and for the rest they follow in brackets. MissingFile with FileMissing while
    // reading gives "file missing (the file does not exist)".
    if (!words.isEmpty() && r.error == SecnError::Io)
        what = words;
    else if (!words.isEmpty() && r.error != SecnError::WrongMode && r.error != SecnError::UnknownKind)
        what = Cli::tr("%1 (%2)").arg(what, words);
    QString text = r.detail.isEmpty() ? what : Cli::tr("%1: %2").arg(what, r.detail);
    // The recovery note comes after the detail, so it always ends the message.
    switch (r.recovery) {
    case SaveRecovery::None: break;
    case SaveRecovery::TakenBack: text += Cli::tr(" (the write was taken back: the files are as before)"); break;
    case SaveRecovery::FromBackup: text += Cli::tr(" (the backup was put back)"); break;
    case SaveRecovery::Failed:
        text += Cli::tr(" (the file may be damaged; its backup: %1)").arg(QDir::toNativeSeparators(r.backupPath));
        break;
    }
    return text;
}

int openFromArgs(const Args& a, OpenedScenario& out)
{
    // The error is set only by the legacy hand parser. It is checked first, so a bad option is
    // reported as itself and not as a missing PATH.
    if (!a.error().isEmpty())
        return usageError(a.error());
    if (a.positional().isEmpty())
        return usageError(Cli::tr("missing PATH"));
    return openScenario(a.positional().first(), a, QStringLiteral("--scenario"), out);
}

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The game folder above a file of it: GAME/pk/DATA1.S13, GAME/res/pk/D00161.bin.
QString gameFolderAbove(const QFileInfo& fi, int levels)
{
    // The result of cdUp is not checked: at the root of a drive the folder stays where it is.
    QDir d = fi.absoluteDir();
    for (int i = 0; i < levels; ++i)
        d.cdUp();
    return shown(d.path());
}

int dlcIdOfFile(const QString& fileName)
{
    // A return of 0 means no DLC file name matched, and openScenario takes that as "not a DLC
    // file".
    for (int id : {30, 31, 32, 33, 34, 35, 100, 101, 102}) {
        if (fileName.compare(secnDlcFile(id), Qt::CaseInsensitive) == 0)
            return id;
    }
    return 0;
}

} // namespace

QString kindOfData(QByteArrayView head, bool baseGameIsScenario)
{
    // An empty result means the head is a kind that can be opened: SharePK, SecPK, or DefSec when
    // baseGameIsScenario is true. Any other result is a sentence saying what the data is instead.
    switch (GetSecFileKind(head)) {
    case skEntryEdit: return Cli::tr("not a scenario file (it is a registered-officer save: see registered)");
    case skDefSec:
        return baseGameIsScenario
                   ? QString()
                   : Cli::tr("not a PK scenario (it is a base-game scenario, which import takes as --from)");
    case skPacked: return Cli::tr("not a stand-alone scenario file (it holds packed data, as the game's files do)");
    case skSharePK:
    case skSecPK: return {};
    default: return Cli::tr("not a scenario file");
    }
}

QString kindOfFile(const QString& path)
{
    QFile f(path);
    // An unreadable file gives empty, so the caller falls back to outcomeText's message.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return kindOfData(f.read(64), false);
}

QString reasonWords(FailReason reason, bool writing)
{
    // `writing` only chooses the wording. None and Other give empty, so outcomeText keeps its
    // error phrase alone.
    switch (reason) {
    case FailReason::None: return {};
    case FailReason::FileMissing:
        return writing ? Cli::tr("the folder does not exist") : Cli::tr("the file does not exist");
    case FailReason::NoPermission:
        return writing ? Cli::tr("no permission to write there (or the file is in use)")
                       : Cli::tr("no permission to read it");
    case FailReason::InUse: return Cli::tr("another program holds the file open");
    case FailReason::DiskFull: return Cli::tr("the disk is full");
    case FailReason::Corrupted: return Cli::tr("the data is damaged");
    case FailReason::IsDirectory: return Cli::tr("a folder stands there, not a file");
    case FailReason::WrongFormat: return Cli::tr("not a scenario of a kind this program reads");
    case FailReason::Other: return {};
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

int openScenario(const QString& path, const Args& a, const QString& idOption, OpenedScenario& out)
{
    out.path = path;
    // The scenario object is made before any check, so out.scenario is set even when the open
    // fails.
    out.scenario = std::make_unique<Scenario>();
    const QFileInfo fi(out.path);
    if (!fi.exists())
        return inputError(Cli::tr("%1: no such file or folder").arg(shown(out.path)));

    if (!fi.isDir()) {
        const QString name = fi.fileName();
        // The archive's files cannot be opened alone; the message names the game folder one level
        // up and the id option.
        if (name.compare(QLatin1String("DATA0.S13"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("DATA1.S13"), Qt::CaseInsensitive) == 0)
            return inputError(Cli::tr("%1 is a file of the game's archive: give the game folder %2 with "
                                      "%3 ID (-1 the shared scenario, 0-10 built-in)")
                                  .arg(shown(path), gameFolderAbove(fi, 1), idOption));
        const int dlc = dlcIdOfFile(name);
        // A DLC file opens alone only with a DLC id. For example, the file of id 31 given without
        // the option is refused, and the message names the folder two levels up and 31.
        if (dlc != 0 && (!a.has(idOption) || !isDlcId(a.value(idOption).toInt())))
            return inputError(Cli::tr("%1 is a DLC file of the game: give the game folder %2 with %3 %4")
                                  .arg(shown(path), gameFolderAbove(fi, 2), idOption)
                                  .arg(dlc));
        SecnOutcome r;
        out.sourceFile = out.path;
        if (dlc != 0) {
            // The DLC file itself with its id, as the game folder would give it.
            out.id = a.value(idOption).toInt();
            r = OpenSecn(*out.scenario, out.path, out.id);
        } else {
            // For a stand-alone scenario file the id option is a usage error and is not ignored.
            if (a.has(idOption))
                return usageError(Cli::tr("%1 applies to a game folder, not to a scenario file").arg(idOption));
            r = openSecFile(*out.scenario, out.path);
        }
        if (r.ok())
            return 0;
        const QString kind = kindOfFile(out.path);
        // When the open fails as an unknown kind or the wrong mode, the sniffed kind explains
        // more, such as a registered-officer save.
        if (!kind.isEmpty() && (r.error == SecnError::UnknownKind || r.error == SecnError::WrongMode))
            return inputError(Cli::tr("cannot open %1: %2").arg(shown(path), kind));
        return inputError(Cli::tr("cannot open %1: %2").arg(shown(path), outcomeText(r)));
    }

    // A folder always needs the id: -1 and 0-10 from the archive, or a DLC id.
    if (!a.has(idOption))
        return usageError(Cli::tr("a game folder needs %1 ID (-1, 0-10, 30-35, 100-102)").arg(idOption));
    bool ok = false;
    out.id = a.value(idOption).toInt(&ok);
    // Text that is no number, such as "abc", and a number in neither range are both refused with
    // the text as given.
    if (!ok || (!isArchiveId(out.id) && !isDlcId(out.id)))
        return inputError(Cli::tr("no scenario with id %1 (-1, 0-10, 30-35, 100-102)").arg(a.value(idOption)));
    const QString game = normaliseGamePath(out.path);
    SecnOutcome r;
    if (isArchiveId(out.id)) {
        out.archive = true;
        out.sourceFile = archiveFile(game, QStringLiteral("DATA1.S13"));
        r = OpenSecn(*out.scenario, game, out.id);
        // The entry as the open found it (after an interrupted save was rolled back).
        QString why;
        // The DATA0.S13 entry is copied into out.entry only after a successful open of an existing
        // archive. Its failure text is passed on unchanged.
        if (r.ok() && archiveExists(game) &&
            !ReadDataEntry(archiveFile(game, QStringLiteral("DATA0.S13")), SecnEntryPos(out.id), out.entry, &why))
            return inputError(why);
    } else {
        out.sourceFile = dlcPath(game, out.id);
        r = OpenSecn(*out.scenario, out.sourceFile, out.id);
    }
    // The rolled-back note is printed even when the open then succeeds.
    if (r.rolledBack)
        QTextStream(stderr) << rolledBackText() << '\n';
    return r.ok() ? 0
                  : inputError(
                        Cli::tr("cannot open scenario %1 of %2: %3").arg(out.id).arg(shown(out.path), outcomeText(r)));
}

// Problems found while loading are only warnings. The result is 2 only when --datares is not a
// folder, and 0 otherwise.
int loadNameLists(const Args& a, const QString& path, RefLists& names)
{
    QStringList problems;
    if (a.has(QStringLiteral("--datares"))) {
        const QString dir = a.value(QStringLiteral("--datares"));
        if (!QFileInfo(dir).isDir())
            return inputError(Cli::tr("--datares %1: no such folder").arg(shown(dir)));
        problems = LoadInfoLst(names, dir);
    } else {
        // The DataRes of the game folder PATH, or beside or above the file PATH, else the program's.
        QString found;
        if (!path.isEmpty()) {
            const bool folder = QFileInfo(path).isDir();
            QDir d(folder ? path : QFileInfo(path).absolutePath());
            // A folder PATH searches only itself. A file PATH looks beside the file, then one
            // folder up: GAME/pk/x.s13 tries GAME/pk, then GAME.
            for (int up = 0; up < (folder ? 1 : 2) && found.isEmpty(); ++up) {
                const ResolvedPath r = resolveGameFile(d.absolutePath(), QStringLiteral("DataRes"));
                if (r.found && QFileInfo(r.path).isDir())
                    found = r.path;
                else if (!d.cdUp())
                    break;
            }
        }
        // With no DataRes found, the program's own paths are used.
        problems = found.isEmpty() ? LoadInfoLst(names, AppPaths::detect()) : LoadInfoLst(names, found);
    }
    for (const QString& p : problems)
        warn(p);
    return 0;
}

QStringList OpenedScenario::files() const
{
    // An archive scenario involves both archive files; any other scenario involves only the file
    // it was read from.
    if (archive) {
        const QString game = normaliseGamePath(path);
        return {archiveFile(game, QStringLiteral("DATA1.S13")), archiveFile(game, QStringLiteral("DATA0.S13"))};
    }
    return {sourceFile};
}

} // namespace trell::cli
