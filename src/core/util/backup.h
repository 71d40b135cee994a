#pragma once
// Backups of the game's files. The first time a session writes into a game file (the archive
// pair, a DLC file, a stand-alone scenario file), the files as they were are copied into the
// user's backup folder and the copies checked before anything is written; a backup that cannot be
// made stops the save. Older backups beyond the limit per source are removed, oldest first.
//
// A source is given as the list of files one save may write, the first naming it: DATA1.S13 with
// DATA0.S13 beside it (the entry that points into DATA1.S13 must go back with it), a DLC file, a
// stand-alone file. Each source has a folder of its own under the backup folder,
// "<file name>-<8 hex digits of its path>", holding a "source.txt" with the source's path and one
// copy per file and backup, named "<name>_<yyyyMMdd-HHmmss-zzz>.<extension>".

#include "util/fail_reason.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trell {

inline constexpr int kDefaultBackupKeep = 10; // backups kept per source unless the settings say otherwise
inline constexpr int kMaxBackupKeep = 1000;

// One backup of a source: its files as they were at one moment.
struct BackupEntry {
    QString stamp;       // "20240131-142500-123", with "-2", "-3" … when two fall in the same millisecond
    QDateTime time;      // when it was made (local time)
    qint64 size = 0;     // bytes of all its copies
    QStringList copies;  // the copies, in the order of the source's files
    QStringList targets; // the files they belong to (the source's files)
};

struct BackupOutcome {
    bool ok = true;
    FailReason reason = FailReason::None;
    QString detail;    // technical reason when !ok
    BackupEntry entry; // the backup made, found or put back (empty when there was nothing to copy)
};

class BackupSession {
public:
    explicit BackupSession(QString folder, int keep = kDefaultBackupKeep);

    const QString& folder() const { return m_folder; }
    int keep() const { return m_keep; }
    void setKeep(int keep); // clamped to 1 … kMaxBackupKeep

    // Before a write into the source's files: the first time in this session, copies every file of
    // the source, checks the copies against the originals and removes the oldest
    // backups beyond the limit. Later calls return this session's backup. A source whose first
    // file does not exist has nothing to back up: ok, with an empty entry, and the next call
    // tries again.
    BackupOutcome ensureBackup(const QStringList& files);
    // This session's backup of the source, if one was made.
    std::optional<BackupEntry> sessionBackup(const QStringList& files) const;

    // The complete backups of a source, newest first.
    QList<BackupEntry> list(const QStringList& files) const;

    // Puts a backup back: every file is replaced atomically by its copy and read back to check;
    // DATA0.S13 before DATA1.S13 (the other files before the first), so that the pair stays
    // consistent should the second replacement fail.
    BackupOutcome restore(const BackupEntry& entry) const;

    // The folder that holds the backups of a source.
    QString sourceFolder(const QStringList& files) const;

private:
    QString key(const QStringList& files) const;
    void prune(const QStringList& files) const;

    QString m_folder;
    int m_keep;
    QHash<QString, BackupEntry> m_made; // per source: this session's backup
};

} // namespace trell
