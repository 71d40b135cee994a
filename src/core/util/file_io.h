#pragma once
// Checked file access for the game's files: every read returns exactly what was asked or fails
// with the reason, every write is checked, and stand-alone files are replaced atomically.

#include "util/fail_reason.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <vector>

class QFileDevice;
class QIODevice;

namespace trell {

// Reads exactly `len` bytes at `pos`. Fails (out untouched) when the range lies outside the
// device or the read comes up short. Nothing is allocated before the range is checked.
bool readExact(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error);

// Reads up to `len` bytes at `pos` (fewer at the end of the data); false only on a device error.
bool readUpTo(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error);

// Opens `f` in `mode`; on failure says why (the reason derived from the system's error).
bool openFile(QFile& f, QIODevice::OpenMode mode, QString* error, FailReason* reason = nullptr);

// Writes all of `data` at `pos` (a device without positions only at 0, where it stands); false on
// a seek or write error or a short write.
bool writeExact(QFileDevice& f, qint64 pos, QByteArrayView data, QString* error, FailReason* reason = nullptr);

// Writes the parts one after the other into a temporary file beside `path` and renames it over
// `path` only when everything was written, so a failed write leaves the old file as it was.
// A character device standing at `path` (the null device, a full one) is written directly; no
// plain file ever takes its place. Other special files are refused.
bool writeFileAtomic(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error,
                     FailReason* reason = nullptr);

// Replaces `to` atomically (as writeFileAtomic) by a copy of the file `from`, copied in pieces,
// then reads the copy back and compares it with `from`. False with the reason when any step
// failed or the copy differs; a copy that differs is removed when `to` did not exist before.
bool copyFileVerified(const QString& from, const QString& to, QString* error, FailReason* reason = nullptr);

// Flushes what was written to `f` through to the disk (fsync; FlushFileBuffers on Windows), so
// that a later write cannot reach the disk before it. False with the reason when the system fails.
bool syncToDisk(QFileDevice& f, QString* error, FailReason* reason = nullptr);
// Flushes a folder's entries (a file created, renamed or removed in it) to the disk. Where the
// system keeps folders safe by itself (Windows) there is nothing to do.
bool syncFolder(const QString& folder);
// Removes the file and flushes its folder, so that the removal is on the disk when this returns.
bool removeFileSynced(const QString& path);

// Whether two files hold the same bytes (false when either cannot be read).
bool sameFileContents(const QString& a, const QString& b);

// Test hook: the writes of this file layer (writeExact, writeFileAtomic, copyFileVerified)
// write `afterBytes` more bytes in all and then stop, the write that crosses the limit cut short
// and reported as failed, as a full disk or a pulled drive would leave it. The next `failures`
// writes fail that way (after the first, at once); then the hook disarms itself. With `fileName`
// only writes to files of that name count (a replaced file counts under its own name, not its
// temporary one). Programs never arm it.
void setWriteCutForTests(qint64 afterBytes, int failures = 1, const QString& fileName = {});
void clearWriteCutForTests();
// Whether the hook has cut a write since it was last armed.
bool writeCutHappenedForTests();

// Test hook: records every change this file layer makes to a file (writeExact, writeFileAtomic,
// copyFileVerified, removeFileSynced) in order, so that a test can rebuild the files as a crash
// after any prefix of them (or inside one write) would have left them.
struct RecordedWrite {
    enum Kind { Write, Replace, Remove };
    Kind kind = Write;
    QString path;    // as the writer named it
    qint64 pos = 0;  // Write: where the bytes went
    QByteArray data; // Write: the bytes; Replace: the whole new file
};
void startWriteRecordForTests();
// The changes recorded since the start; recording stops.
std::vector<RecordedWrite> takeWriteRecordForTests();

// Writes `data` into the user's temporary folder under the fixed file name `name`, replacing an
// earlier file of that name. The bytes go to a new file first (created exclusively) that is then
// renamed, so a link planted under the fixed name is replaced, never followed. Returns the path
// written: the fixed name, or the new file's own name when the old one cannot be replaced;
// empty when nothing could be written.
QString writeTempFile(const QString& name, QByteArrayView data);

// Size of a file in bytes, −1 when it does not exist or is not a file.
qint64 fileSizeOf(const QString& path);

} // namespace trell
