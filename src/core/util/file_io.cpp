#include "util/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <limits>

namespace trell {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool readExact(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error)
{
    const qint64 size = dev.size();
    if (pos < 0 || len < 0 || pos > size || len > size - pos) {
        setError(
            error,
            QStringLiteral("%1 bytes at %2 lie beyond the end of the data (%3 bytes)").arg(len).arg(pos).arg(size));
        return false;
    }
    if (len > qint64(std::numeric_limits<qsizetype>::max() / 2)) {
        setError(error, QStringLiteral("%1 bytes are too many to read").arg(len));
        return false;
    }
    if (!dev.seek(pos)) {
        setError(error, QStringLiteral("cannot seek to %1: %2").arg(pos).arg(dev.errorString()));
        return false;
    }
    QByteArray buf(qsizetype(len), Qt::Uninitialized);
    const qint64 got = len == 0 ? 0 : dev.read(buf.data(), len);
    if (got != len) {
        setError(error, got < 0 ? QStringLiteral("read failed at %1: %2").arg(pos).arg(dev.errorString())
                                : QStringLiteral("read %1 of %2 bytes at %3").arg(got).arg(len).arg(pos));
        return false;
    }
    out = std::move(buf);
    return true;
}

bool readUpTo(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error)
{
    const qint64 size = dev.size();
    if (pos < 0 || len < 0) {
        setError(error, QStringLiteral("bad read range"));
        return false;
    }
    const qint64 n = pos >= size ? 0 : std::min(len, size - pos);
    if (n == 0) {
        out.clear();
        return true;
    }
    return readExact(dev, pos, n, out, error);
}

bool writeExact(QFileDevice& f, qint64 pos, QByteArrayView data, QString* error)
{
    if (!f.seek(pos)) {
        setError(error, QStringLiteral("cannot seek to %1: %2").arg(pos).arg(f.errorString()));
        return false;
    }
    const qint64 n = f.write(data.data(), data.size());
    if (n != data.size()) {
        setError(error,
                 QStringLiteral("write of %1 bytes at %2 failed: %3").arg(data.size()).arg(pos).arg(f.errorString()));
        return false;
    }
    return true;
}

bool writeFileAtomic(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
        return false;
    }
    for (const QByteArrayView part : parts) {
        if (f.write(part.data(), part.size()) != part.size()) {
            setError(error, QStringLiteral("write to %1 failed: %2").arg(path, f.errorString()));
            f.cancelWriting();
            return false;
        }
    }
    if (!f.commit()) {
        setError(error, QStringLiteral("cannot replace %1: %2").arg(path, f.errorString()));
        return false;
    }
    return true;
}

QString writeTempFile(const QString& name, QByteArrayView data)
{
    const QDir temp(QDir::tempPath());
    QTemporaryFile f(temp.filePath(QStringLiteral("trellmoor-XXXXXX.tmp")));
    f.setAutoRemove(false);
    if (!f.open())
        return {};
    if (f.write(data.data(), data.size()) != data.size() || !f.flush()) {
        f.close();
        f.remove();
        return {};
    }
    f.close();
    const QString target = temp.filePath(name);
    QFile::remove(target);
    if (QFile::rename(f.fileName(), target))
        return target;
    return f.fileName();
}

qint64 fileSizeOf(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() ? fi.size() : -1;
}

} // namespace trell
