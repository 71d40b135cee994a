#include "util/fail_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace trell {

FailReason failReasonFromErrno(int err)
{
    switch (err) {
    case 0: return FailReason::Other;
    case ENOENT:
    case ENOTDIR: return FailReason::FileMissing;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FailReason::NoPermission;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FailReason::DiskFull;
    case EISDIR: return FailReason::IsDirectory;
    default: return FailReason::Other;
    }
}

FailReason failReasonOf(const QString& path, QFileDevice::FileError qtError, int savedErrno, bool writing)
{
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
    case FailReason::DiskFull: return QCoreApplication::translate("FailReason", "磁盘空间不足");
    case FailReason::Corrupted: return QCoreApplication::translate("FailReason", "数据已损坏");
    case FailReason::IsDirectory: return QCoreApplication::translate("FailReason", "目标是一个文件夹，不是文件");
    case FailReason::WrongFormat: return QCoreApplication::translate("FailReason", "文件格式不对");
    case FailReason::Other: return QCoreApplication::translate("FailReason", "文件读写出错");
    }
    return {};
}

} // namespace trell
