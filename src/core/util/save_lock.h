#pragma once
// One writer at a time: a save into a game file (and an open that finds an unfinished save to
// take back) holds a lock file beside the file, "<file>.lock", for as long as it writes. A lock
// left by a program that is no longer running is taken over; one held by a running program is
// waited for briefly, then the caller stops and names that program.

#include <QLockFile>
#include <QString>

#include <memory>

namespace trell {

// How long a second writer waits for the first one to finish before it gives up.
inline constexpr int kSaveLockWaitMs = 3000;

class SaveLock {
public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    enum class Result {
        Locked,      // this program holds the lock
        Busy,        // another running program holds it (holder() names it)
        Unavailable, // no lock file can be made beside the file (a read-only folder)
    };
    // Locks `file` (the source's first file: DATA1.S13, the DLC file, the stand-alone file),
    // waiting up to `waitMs` for another program to let go. When no lock can be made beside the
    // file, `fallbackFolder` (the user's own folder for this source) holds it instead.
    Result lock(const QString& file, const QString& fallbackFolder, int waitMs = kSaveLockWaitMs);
    void unlock();
    bool isLocked() const { return m_lock && m_lock->isLocked(); }

    // After Busy: the program that holds the lock in the user's words ("trellmoor-cli（进程 1234）").
    const QString& holder() const { return m_holder; }
    // The lock file's path beside `file`.
    static QString lockPathOf(const QString& file);

private:
    Result tryPath(const QString& path, int waitMs);

    std::unique_ptr<QLockFile> m_lock;
    QString m_holder;
};

} // namespace trell
