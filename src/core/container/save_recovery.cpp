/*
 * Records the bytes a save into existing game files is about to overwrite, keeps them in a
 * rollback journal on the disk, and puts them back when a write fails. A save calls record or
 * recordRead for each range, then writeJournal, then writes and flushes, then dropJournal. On
 * failure, recoverFailedWrite first tries takeBack. If that fails, it closes the files and
 * restores the session's backup. Should that fail too, the journal stays on the disk.
 */
#include "container/save_recovery.h"

#include "container/save_journal.h"
#include "util/backup.h"
#include "util/file_io.h"

#include <QFileInfo>

#include <algorithm>

namespace trell {

bool WriteUndo::record(QFile& f, qint64 pos, qint64 len, QString* why)
{
    // The size is taken now, so takeBack can cut an appended file back to it; with len 0 only the
    // size is kept.
    Piece p{&f, f.size(), pos, {}};
    if (!readUpTo(f, pos, len, p.old, why))
        return false;
    m_pieces.push_back(std::move(p));
    return true;
}

void WriteUndo::recordRead(QFile& f, qint64 pos, QByteArray old)
{
    m_pieces.push_back({&f, f.size(), pos, std::move(old)});
}

bool WriteUndo::takeBack(QString* why)
{
    // Newest first, so that where records overlap, the earliest one, holding the file's bytes
    // before the save, is written last and its size is the one that stays.
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        QFile& f = *it->file;
        if (!f.isOpen()) {
            if (why)
                *why = QStringLiteral("%1 is closed").arg(f.fileName());
            return false;
        }
        // An empty record holds no bytes, only the file's size.
        if (!it->old.isEmpty() && !writeExact(f, it->pos, it->old, why))
            return false;
        if (f.size() != it->oldSize && !f.resize(it->oldSize)) {
            if (why)
                *why = QStringLiteral("cannot cut %1 back to %2 bytes: %3")
                           .arg(f.fileName())
                           .arg(it->oldSize)
                           .arg(f.errorString());
            return false;
        }
        if (!syncToDisk(f, why))
            return false;
    }
    // Read back: every recorded range holds its old bytes again and every file its old size.
    for (const Piece& p : m_pieces) {
        QByteArray now;
        // The general text is only set when readUpTo left no reason of its own.
        if (p.file->size() != p.oldSize || !readUpTo(*p.file, p.pos, p.old.size(), now, why) || now != p.old) {
            if (why && why->isEmpty())
                *why = QStringLiteral("%1 does not read back as it was").arg(p.file->fileName());
            return false;
        }
    }
    return true;
}

bool WriteUndo::writeJournal(const QStringList& files, QString* why, FailReason* reason)
{
    // Paths are compared absolute, so a relative and an absolute name of one file match.
    auto indexOf = [&files](const QFile& f) {
        const QString a = QFileInfo(f.fileName()).absoluteFilePath();
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (QFileInfo(files[i]).absoluteFilePath() == a)
                return int(i);
        }
        return -1;
    };
    std::vector<qint64> sizes(std::size_t(files.size()), -1);
    std::vector<JournalPiece> pieces;
    for (const Piece& p : m_pieces) {
        const int i = indexOf(*p.file);
        if (i < 0) {
            if (why)
                *why = QStringLiteral("%1 is not a file of the source being saved").arg(p.file->fileName());
            if (reason)
                *reason = FailReason::Other;
            return false;
        }
        // Only a file's first record counts: it holds the size before any write of this save.
        if (sizes[std::size_t(i)] < 0)
            sizes[std::size_t(i)] = p.oldSize;
        pieces.push_back({i, p.pos, p.old});
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A file without records keeps its size as it is now, never below 0.
        if (sizes[std::size_t(i)] < 0)
            sizes[std::size_t(i)] = std::max<qint64>(0, QFileInfo(files[i]).size());
    }
    const QString path = saveJournalPath(files);
    if (!writeSaveJournal(path, files, sizes, pieces, why, reason))
        return false;
    // Set only once the journal is complete; after a failure here, dropJournal removes nothing.
    m_journal = path;
    return true;
}

void WriteUndo::dropJournal()
{
    if (!m_journal.isEmpty())
        removeFileSynced(m_journal);
    m_journal.clear();
}

void WriteUndo::closeFiles()
{
    for (const Piece& p : m_pieces)
        p.file->close();
}

void recoverFailedWrite(SecnOutcome& o, WriteUndo& undo, const BackupSession* backups, const QStringList& files)
{
    QString why;
    if (undo.takeBack(&why)) {
        o.recovery = SaveRecovery::TakenBack;
        undo.dropJournal();
        return;
    }
    o.detail += QStringLiteral("; taking the write back failed: %1").arg(why);
    undo.closeFiles();
    // With no backup session or no backup of these files, the recovery ends as Failed.
    const auto backup = backups ? backups->sessionBackup(files) : std::nullopt;
    if (backup) {
        const BackupOutcome r = backups->restore(*backup);
        if (r.ok) {
            o.recovery = SaveRecovery::FromBackup;
            undo.dropJournal();
            return;
        }
        o.detail += QStringLiteral("; putting the backup back failed: %1").arg(r.detail);
    }
    // The journal stays: the next open or save of the source rolls the files back from it.
    o.recovery = SaveRecovery::Failed;
}

} // namespace trell
