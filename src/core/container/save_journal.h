#pragma once
// The rollback journal of a save into existing game files (DATA1.S13 and the entry in DATA0.S13,
// a DLC file). Before the first byte of such a save reaches a game file, the bytes it will
// overwrite and the files' sizes are written to a journal in the source's backup folder and
// flushed to the disk; then the game files are written and flushed (data before the entry or the
// header that points at it); then the journal is removed. A journal that is still there when the
// source is next opened or saved belongs to a save that never finished (a crash, a power cut, a
// killed program): the files are rolled back to exactly their state before that save. A journal
// cut short was never complete, so no game file had been written yet; it is simply removed.

#include "util/fail_reason.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace trell {

// The folder the journals are kept in: the user's backup folder. Programs set it where they set
// up their backups; until then it is the platform's default backup folder.
QString saveJournalFolder();
void setSaveJournalFolder(const QString& folder);

// The journal of the source whose files are `files` (the first naming it, as backupFilesOf).
QString saveJournalPath(const QStringList& files);
// The folder holding it (also where a lock goes that cannot be made beside the game file).
QString saveJournalSourceFolder(const QStringList& files);

struct JournalPiece {
    int file = 0;   // index into the journal's files
    qint64 pos = 0; // where the bytes stood
    QByteArray old; // the bytes as they were (empty: only the file's size is kept)
};

// Writes a complete journal to `path` and flushes it and its folder to the disk. `sizes` are the
// files' sizes before the save.
bool writeSaveJournal(const QString& path, const QStringList& files, const std::vector<qint64>& sizes,
                      const std::vector<JournalPiece>& pieces, QString* why, FailReason* reason);

struct JournalRecovery {
    bool ok = true;          // false: a journal was found and the files could not be rolled back
    bool rolledBack = false; // a save had been interrupted; the files are as before it
    QString detail;
};

// With the source's lock held: when a journal of `files` is pending, rolls the files back to
// their state before the interrupted save and removes the journal. A journal naming other files
// than `files` is not followed.
JournalRecovery rollBackPendingSave(const QStringList& files);

struct BackupEntry;
struct BackupOutcome;
class BackupSession;

// Puts a backup of a source back (BackupSession::restore) while holding the source's lock, and
// then drops a journal still pending for it: the files are the backup's now, and rolling an older
// save back over them would mix the two. Another program writing the source: not ok, nothing
// restored, `holder` names it.
BackupOutcome restoreSourceBackup(const BackupSession& session, const BackupEntry& entry, QString* holder = nullptr);

} // namespace trell
