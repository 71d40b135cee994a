/*
 * Turns file failures into a FailReason and into translated texts in the "FailReason" context.
 * failReasonOf first looks at the path as it stands now, then at Qt's error class. On Windows it
 * then probes sharing and reads the last Windows error. Last, it maps the saved errno through
 * failReasonFromErrno.
 */
#include "util/fail_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace trell {

FailReason failReasonFromErrno(int err)
{
    switch (err) {
    // Zero means no error number was recorded, which gives Other rather than a guess.
    case 0: return FailReason::Other;
    case ENOENT:
    case ENOTDIR: return FailReason::FileMissing;
    case EACCES:
    case EPERM:
    case EROFS:
    // A busy file or a busy executable text is grouped with refused access.
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FailReason::NoPermission;
    case ENOSPC:
    // A file that would grow past the system's size limit counts as disk full.
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FailReason::DiskFull;
    case EISDIR: return FailReason::IsDirectory;
    default: return FailReason::Other;
    }
}

#ifdef Q_OS_WIN
namespace {

// Windows reports what stopped a file call through GetLastError, not errno.
FailReason failReasonFromWindowsError(DWORD err)
{
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return FailReason::FileMissing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return FailReason::InUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return FailReason::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return FailReason::DiskFull;
    // None marks an unrecognised code, so failReasonOf moves on to Qt's class and errno.
    default: return FailReason::None;
    }
}

// Whether another program holds `path` open without sharing what this one needs: asked of the
// file system again, as the failing call's own error may have been overwritten since.
bool heldByAnotherProgram(const QString& path, bool writing)
{
    const DWORD access = writing ? (GENERIC_READ | GENERIC_WRITE) : GENERIC_READ;
    // Opens with full sharing. A sharing or lock violation then means another handle denies this
    // access, and a successful open is closed at once.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    const DWORD err = GetLastError();
    return err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION;
}

} // namespace
#endif

FailReason failReasonOf(const QString& path, QFileDevice::FileError qtError, int savedErrno, bool writing)
{
#ifdef Q_OS_WIN
    // Read first, before the QFileInfo calls below can overwrite the last error.
    const DWORD windowsError = GetLastError();
#endif
    if (!path.isEmpty()) {
        const QFileInfo fi(path);
        if (fi.isDir())
            return FailReason::IsDirectory;
        if (!fi.exists()) {
            // Reading a file that is not there, or writing into a folder that is not there.
            if (!writing || !QFileInfo(fi.absolutePath()).isDir())
                return FailReason::FileMissing;
        }
    }
    // Qt files a write refused for want of space as a resource error.
    if (qtError == QFileDevice::ResourceError && writing)
        return FailReason::DiskFull;
#ifdef Q_OS_WIN
    // Only a file that exists can be held by another program.
    if (!path.isEmpty() && QFileInfo::exists(path) && heldByAnotherProgram(path, writing))
        return FailReason::InUse;
    // The Windows error is consulted only when no errno was saved.
    if (savedErrno == 0) {
        const FailReason r = failReasonFromWindowsError(windowsError);
        if (r != FailReason::None)
            return r;
    }
#endif
    // Checked after the Windows checks, so a sharing conflict reports InUse rather than a
    // permission error.
    if (qtError == QFileDevice::PermissionsError)
        return FailReason::NoPermission;
    return failReasonFromErrno(savedErrno);
}

QString failReasonText(FailReason reason, bool writing)
{
    switch (reason) {
    case FailReason::None: return {};
    case FailReason::FileMissing: return QCoreApplication::translate("FailReason", "文件不存在");
    case FailReason::NoPermission:
        return writing ? QCoreApplication::translate("FailReason", "没有写入权限")
                       : QCoreApplication::translate("FailReason", "没有读取权限");
    case FailReason::InUse: return QCoreApplication::translate("FailReason", "文件被其他程序占用");
    case FailReason::DiskFull: return QCoreApplication::translate("FailReason", "磁盘空间不足");
    case FailReason::Corrupted: return QCoreApplication::translate("FailReason", "数据已损坏");
    case FailReason::IsDirectory: return QCoreApplication::translate("FailReason", "目标是一个文件夹，不是文件");
    case FailReason::WrongFormat: return QCoreApplication::translate("FailReason", "文件格式不对");
    case FailReason::Other: return QCoreApplication::translate("FailReason", "文件读写出错");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace trell
