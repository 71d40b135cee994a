#include "util/save_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace trell {

namespace {

constexpr int kUnnamedLockAgeMs = 1000;

} // namespace

SaveLock::~SaveLock()
{
    unlock();
}

QString SaveLock::lockPathOf(const QString& file)
{
    return file + QStringLiteral(".lock");
}

SaveLock::Result SaveLock::tryPath(const QString& path, int waitMs)
{
    m_lock = std::make_unique<QLockFile>(path);
    // A save never takes long, but a busy disk can make it slow: a lock is taken over only when
    // the program that made it is no longer running, never for its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(waitMs))
        return Result::Locked;
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        const bool known = m_lock->getLockInfo(&pid, &host, &app);
        // A lock file without its owner's details: the program that made it ended between making
        // it and writing them (they follow at once). Such a file is taken over once it is older
        // than that moment could ever last.
        const QFileInfo fi(path);
        if (!known && fi.exists() && fi.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnnamedLockAgeMs &&
            m_lock->removeStaleLockFile() && m_lock->tryLock(waitMs))
            return Result::Locked;
        if (known) {
            const QString name = app.isEmpty() ? QCoreApplication::translate("SaveLock", "另一个程序") : app;
            m_holder = QCoreApplication::translate("SaveLock", "%1（进程 %2，%3）").arg(name).arg(pid).arg(host);
        } else {
            m_holder = QCoreApplication::translate("SaveLock", "另一个程序");
        }
        m_lock.reset();
        return Result::Busy;
    }
    m_lock.reset();
    return Result::Unavailable;
}

SaveLock::Result SaveLock::lock(const QString& file, const QString& fallbackFolder, int waitMs)
{
    unlock();
    m_holder.clear();
    const Result r = tryPath(lockPathOf(file), waitMs);
    if (r != Result::Unavailable || fallbackFolder.isEmpty())
        return r;
    if (!QDir().mkpath(fallbackFolder))
        return Result::Unavailable;
    return tryPath(QDir(fallbackFolder).filePath(QFileInfo(file).fileName() + QStringLiteral(".lock")), waitMs);
}

void SaveLock::unlock()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

} // namespace trell
