#pragma once
// Checked file access for the game's files: every read returns exactly what was asked or fails
// with the reason, every write is checked, and stand-alone files are replaced atomically.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

class QFileDevice;
class QIODevice;

namespace trell {

// Reads exactly `len` bytes at `pos`. Fails (out untouched) when the range lies outside the
// device or the read comes up short. Nothing is allocated before the range is checked.
bool readExact(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error);

// Reads up to `len` bytes at `pos` (fewer at the end of the data); false only on a device error.
bool readUpTo(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error);

// Writes all of `data` at `pos`; false on a seek or write error or a short write.
bool writeExact(QFileDevice& f, qint64 pos, QByteArrayView data, QString* error);

// Writes the parts one after the other into a temporary file beside `path` and renames it over
// `path` only when everything was written, so a failed write leaves the old file as it was.
bool writeFileAtomic(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error);

// Writes `data` into the user's temporary folder under the fixed file name `name`, replacing an
// earlier file of that name. The bytes go to a new file first (created exclusively) that is then
// renamed, so a link planted under the fixed name is replaced, never followed. Returns the path
// written: the fixed name, or the new file's own name when the old one cannot be replaced;
// empty when nothing could be written.
QString writeTempFile(const QString& name, QByteArrayView data);

// Size of a file in bytes, −1 when it does not exist or is not a file.
qint64 fileSizeOf(const QString& path);

} // namespace trell
