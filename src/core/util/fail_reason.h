#pragma once
// Why a file could not be read or written, in the terms a player understands ("文件不存在",
// "磁盘空间不足"). Derived from the real error of the failing call; the technical text (the
// system's own words, zlib's message) is kept beside it and shown after it.

#include <QFileDevice>
#include <QString>

namespace trell {

enum class FailReason {
    None,
    FileMissing,  // the file (or a folder on its way) does not exist
    NoPermission, // the system refused access (rights, read-only medium)
    InUse,        // another program holds the file open and does not share it (Windows)
    DiskFull,     // no space left (or the file would outgrow what the system allows)
    Corrupted,    // the data is damaged: unpacking failed, a header points outside the file
    IsDirectory,  // a folder stands where a file must be read or written
    WrongFormat,  // the file is not a scenario of a kind this program reads
    Other,        // anything else: the technical detail says what
};

// The reason for a system error number (errno) of a failed open, read or write.
FailReason failReasonFromErrno(int err);

// The reason for a failed QFile/QSaveFile operation on `path`: what the file system shows now
// (a folder in the file's place, a missing file or folder) first, then Qt's error class (a write
// refused for want of space), then the error number saved right after the failing call.
FailReason failReasonOf(const QString& path, QFileDevice::FileError qtError, int savedErrno, bool writing);

// The reason in the interface's language: "文件不存在", "没有写入权限" (reading: "没有读取权限"),
// "磁盘空间不足", "数据已损坏", … Empty for None.
QString failReasonText(FailReason reason, bool writing = true);

} // namespace trell
