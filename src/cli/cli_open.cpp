#include "cli_open.h"

#include "util/game_path.h"

#include <QDir>
#include <QFileInfo>

namespace trell::cli {

QString outcomeText(const SecnOutcome& r)
{
    QString what;
    switch (r.error) {
    case SecnError::None: what = QStringLiteral("ok"); break;
    case SecnError::MissingFile: what = QStringLiteral("file missing"); break;
    case SecnError::Io: what = QStringLiteral("file error"); break;
    case SecnError::BadEntry: what = QStringLiteral("bad archive entry or header"); break;
    case SecnError::UnknownKind: what = QStringLiteral("not a scenario"); break;
    case SecnError::Unpack: what = QStringLiteral("unpacking failed"); break;
    case SecnError::WrongMode: what = QStringLiteral("wrong scenario format"); break;
    case SecnError::TooLarge: what = QStringLiteral("file too large"); break;
    case SecnError::NotOpen: what = QStringLiteral("nothing open"); break;
    case SecnError::Unsupported: what = QStringLiteral("not supported"); break;
    case SecnError::Backup: what = QStringLiteral("the backup could not be made"); break;
    case SecnError::Busy: what = QStringLiteral("another program is writing the file (%1)").arg(r.holder); break;
    case SecnError::ChangedOutside: what = QStringLiteral("the file was changed by another program"); break;
    case SecnError::DamagedArchive:
        what = QStringLiteral("the archive is damaged: scenario %1 points past the end of DATA1.S13 (restore a backup)")
                   .arg(r.damaged);
        break;
    case SecnError::Recovery: what = QStringLiteral("an unfinished save could not be rolled back"); break;
    }
    QString text = r.detail.isEmpty() ? what : what + QStringLiteral(": ") + r.detail;
    switch (r.recovery) {
    case SaveRecovery::None: break;
    case SaveRecovery::TakenBack: text += QStringLiteral(" (the write was taken back: the files are as before)"); break;
    case SaveRecovery::FromBackup: text += QStringLiteral(" (the backup was put back)"); break;
    case SaveRecovery::Failed:
        text +=
            QStringLiteral(" (the file may be damaged; its backup: %1)").arg(QDir::toNativeSeparators(r.backupPath));
        break;
    }
    return text;
}

int openFromArgs(const Args& a, OpenedScenario& out)
{
    if (!a.error().isEmpty())
        return usageError(a.error());
    if (a.positional().size() != 1)
        return usageError(QStringLiteral("expected one PATH"));
    return openScenario(a.positional().first(), a, QStringLiteral("--scenario"), out);
}

int openScenario(const QString& path, const Args& a, const QString& idOption, OpenedScenario& out)
{
    out.path = path;
    out.scenario = std::make_unique<Scenario>();
    const QFileInfo fi(out.path);
    if (!fi.exists())
        return fail(QStringLiteral("%1 does not exist").arg(out.path));

    if (!fi.isDir()) {
        if (a.has(idOption))
            return usageError(QStringLiteral("%1 applies to a game folder, not to a scenario file").arg(idOption));
        out.sourceFile = out.path;
        const SecnOutcome r = openSecFile(*out.scenario, out.path);
        return r.ok() ? 0 : fail(QStringLiteral("cannot open %1: %2").arg(out.path, outcomeText(r)));
    }

    if (!a.has(idOption))
        return usageError(QStringLiteral("a game folder needs %1 ID (-1, 0-10, 30-35, 100-102)").arg(idOption));
    bool ok = false;
    out.id = a.value(idOption).toInt(&ok);
    if (!ok || (!isArchiveId(out.id) && !isDlcId(out.id)))
        return usageError(QStringLiteral("no scenario with id %1 (-1, 0-10, 30-35, 100-102)").arg(a.value(idOption)));
    const QString game = normaliseGamePath(out.path);
    SecnOutcome r;
    if (isArchiveId(out.id)) {
        out.archive = true;
        out.sourceFile = archiveFile(game, QStringLiteral("DATA1.S13"));
        r = OpenSecn(*out.scenario, game, out.id);
        // The entry as the open found it (after an interrupted save was rolled back).
        QString why;
        if (r.ok() && archiveExists(game) &&
            !ReadDataEntry(archiveFile(game, QStringLiteral("DATA0.S13")), SecnEntryPos(out.id), out.entry, &why))
            return fail(why);
    } else {
        out.sourceFile = dlcPath(game, out.id);
        r = OpenSecn(*out.scenario, out.sourceFile, out.id);
    }
    if (r.rolledBack)
        QTextStream(stderr) << rolledBackText() << '\n';
    return r.ok() ? 0
                  : fail(QStringLiteral("cannot open scenario %1 of %2: %3").arg(out.id).arg(out.path, outcomeText(r)));
}

} // namespace trell::cli
