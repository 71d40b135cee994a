#include "container/save_recovery.h"

#include "util/backup.h"
#include "util/file_io.h"

#include <algorithm>

namespace trell {

bool WriteUndo::record(QFile& f, qint64 pos, qint64 len, QString* why)
{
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
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        QFile& f = *it->file;
        if (!f.isOpen()) {
            if (why)
                *why = QStringLiteral("%1 is closed").arg(f.fileName());
            return false;
        }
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
        if (!f.flush()) {
            if (why)
                *why = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
            return false;
        }
    }
    // Read back: every recorded range holds its old bytes again and every file its old size.
    for (const Piece& p : m_pieces) {
        QByteArray now;
        if (p.file->size() != p.oldSize || !readUpTo(*p.file, p.pos, p.old.size(), now, why) || now != p.old) {
            if (why && why->isEmpty())
                *why = QStringLiteral("%1 does not read back as it was").arg(p.file->fileName());
            return false;
        }
    }
    return true;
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
        return;
    }
    o.detail += QStringLiteral("; taking the write back failed: %1").arg(why);
    undo.closeFiles();
    const auto backup = backups ? backups->sessionBackup(files) : std::nullopt;
    if (backup) {
        const BackupOutcome r = backups->restore(*backup);
        if (r.ok) {
            o.recovery = SaveRecovery::FromBackup;
            return;
        }
        o.detail += QStringLiteral("; putting the backup back failed: %1").arg(r.detail);
    }
    o.recovery = SaveRecovery::Failed;
}

} // namespace trell
