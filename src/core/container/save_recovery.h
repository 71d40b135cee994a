#pragma once
// Saves that write into existing game files (DATA1.S13 in place or appended, the entry in
// DATA0.S13, a DLC file) overwrite bytes the game needs. A write that fails half-way must not
// leave a damaged file behind: the save records the bytes it is about to overwrite, and after a
// failure takes its writes back; should that fail too, the session's backup is put back.

#include "container/scenario_io.h"
#include "util/fail_reason.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace trell {

class BackupSession;

// The bytes a save is about to overwrite in the open game files, and their sizes.
class WriteUndo {
public:
    // Records the bytes of [pos, pos + len) that the file holds now (none past its end) and its
    // size. Call before the first write into the range; the file must stay open until done.
    bool record(QFile& f, qint64 pos, qint64 len, QString* why);
    // The same for bytes the caller has just read from [pos, pos + old.size()).
    void recordRead(QFile& f, qint64 pos, QByteArray old);
    // Writes the recorded bytes back, newest record first, cuts each file to its former size and
    // reads the bytes back to check. False when any step failed.
    bool takeBack(QString* why);
    // Closes the files (before they are replaced from a backup).
    void closeFiles();

    // After the last record and before the first write: writes the rollback journal of
    // everything recorded for the source `files` (see save_journal.h) and flushes it to the disk.
    bool writeJournal(const QStringList& files, QString* why, FailReason* reason);
    // Once the save's writes are on the disk, or taken back: the journal is no longer needed.
    void dropJournal();

private:
    struct Piece {
        QFile* file;
        qint64 oldSize;
        qint64 pos;
        QByteArray old;
    };
    std::vector<Piece> m_pieces;
    QString m_journal;
};

// After a write into existing game files failed (`o` holds the failure): takes the writes back;
// when that fails, puts this session's backup of `files` back. Sets o.recovery and adds what
// happened to o.detail.
void recoverFailedWrite(SecnOutcome& o, WriteUndo& undo, const BackupSession* backups, const QStringList& files);

} // namespace trell
