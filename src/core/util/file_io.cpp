/*
 * File helpers that open files, read bounded ranges, write at positions, replace whole files
 * atomically through QSaveFile, make verified copies and write temporary files. Each helper that
 * fails fills the optional error text and FailReason. errno is zeroed before the failing call and
 * saved right after it, so failReasonOf sees that call's own error. Every write of writeExact,
 * writeFileAtomic and copyFileVerified goes through hookedWrite. That function follows the global
 * g_cut, which setWriteCutForTests arms to stop writes after a byte allowance and
 * clearWriteCutForTests disarms.
 */
#include "util/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace trell {

namespace {

// Both out pointers may be null, and then nothing is reported.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

void setReason(FailReason* reason, FailReason value)
{
    if (reason)
        *reason = value;
}

// Pieces of a file copy: large enough to be quick, small enough to keep memory flat for an
// archive file of any size.
constexpr qint64 kCopyPiece = 1 << 20;

// The test hook's state (see setWriteCutForTests).
struct WriteCut {
    qint64 allowance = -1; // bytes still written before the cut; −1: not armed
    int failures = 0;      // writes still to fail
    QString fileName;      // only writes to files of this name count; empty: every write
    bool happened = false;
};
// Shared by every write in the process while armed.
WriteCut g_cut;

const QString kCutText = QStringLiteral("write cut short by the test hook");

// Writes through the test hook: returns the bytes written, −1 on a device error; `cut` tells
// that the hook stopped the write (after writing what the allowance let through).
qint64 hookedWrite(QIODevice& dev, const QString& path, const char* data, qint64 n, bool& cut)
{
    cut = false;
    // The file name filter compares only the name, ignoring case, and other files write normally.
    if (g_cut.failures > 0 && !g_cut.fileName.isEmpty() &&
        QFileInfo(path).fileName().compare(g_cut.fileName, Qt::CaseInsensitive) != 0)
        return dev.write(data, n);
    // For example, with allowance 100 and failures 2, a 300-byte write puts 100 bytes and is cut.
    // The next write of any non-zero size puts none and is cut. The hook then disarms, because
    // allowance goes back to −1.
    if (g_cut.failures > 0 && g_cut.allowance >= 0 && n > g_cut.allowance) {
        const qint64 part = g_cut.allowance;
        const qint64 w = part > 0 ? dev.write(data, part) : 0;
        g_cut.allowance = 0;
        g_cut.happened = true;
        if (--g_cut.failures == 0)
            g_cut.allowance = -1;
        cut = true;
        return w < 0 ? -1 : w;
    }
    // A write that fits counts down the allowance. A write of exactly the allowance leaves 0, so
    // the next non-empty write is cut.
    if (g_cut.failures > 0 && g_cut.allowance > 0)
        g_cut.allowance -= n;
    return dev.write(data, n);
}

// The error text and reason of a failed write to `f`, taken right after the failing call.
void writeFailure(const QFileDevice& f, const QString& path, bool cut, int savedErrno, const QString& what,
                  QString* error, FailReason* reason)
{
    // A cut is reported as Other, whatever the device says.
    if (cut) {
        setError(error, QStringLiteral("%1: %2").arg(what, kCutText));
        setReason(reason, FailReason::Other);
        return;
    }
    setError(error, QStringLiteral("%1: %2").arg(what, f.errorString()));
    setReason(reason, failReasonOf(path, f.error(), savedErrno, true));
}

// Whether `path` names a character device (a disk's node, the null or full device).
bool isCharacterDevice(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    // stat follows links, so a link to a device counts as a device.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
#else
    Q_UNUSED(path)
    return false;
#endif
}

} // namespace

bool openFile(QFile& f, QIODevice::OpenMode mode, QString* error, FailReason* reason)
{
    // Zeroed so that a stale errno is not taken for this open's error.
    errno = 0;
    if (f.open(mode))
        return true;
    const int saved = errno;
    setError(error, QStringLiteral("cannot open %1: %2").arg(f.fileName(), f.errorString()));
    setReason(reason, failReasonOf(f.fileName(), f.error(), saved, mode.testFlag(QIODevice::WriteOnly)));
    return false;
}

bool readExact(QIODevice& dev, qint64 pos, qint64 len, QByteArray& out, QString* error)
{
    const qint64 size = dev.size();
    // Compares len against size − pos, so pos + len cannot overflow.
    if (pos < 0 || len < 0 || pos > size || len > size - pos) {
        setError(
            error,
            QStringLiteral("%1 bytes at %2 lie beyond the end of the data (%3 bytes)").arg(len).arg(pos).arg(size));
        return false;
    }
    // Reads are capped at half of qsizetype's maximum.
    if (len > qint64(std::numeric_limits<qsizetype>::max() / 2)) {
        setError(error, QStringLiteral("%1 bytes are too many to read").arg(len));
        return false;
    }
    if (!dev.seek(pos)) {
        setError(error, QStringLiteral("cannot seek to %1: %2").arg(pos).arg(dev.errorString()));
        return false;
    }
    QByteArray buf(qsizetype(len), Qt::Uninitialized);
    // A zero-length read makes no read call and yields an empty array.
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
    // With size 100, pos 90 and len 50, this reads 10 bytes. With pos 120 it reads nothing and
    // succeeds with an empty out.
    const qint64 n = pos >= size ? 0 : std::min(len, size - pos);
    if (n == 0) {
        out.clear();
        return true;
    }
    return readExact(dev, pos, n, out, error);
}

bool writeExact(QFileDevice& f, qint64 pos, QByteArrayView data, QString* error, FailReason* reason)
{
    // A device without positions (a pipe, a character device) takes the bytes where it stands.
    const bool positioned = !(f.isSequential() && pos == 0);
    // A sequential device with a position other than 0 still tries to seek, and that failure is
    // reported as Other.
    if (positioned && !f.seek(pos)) {
        setError(error, QStringLiteral("cannot seek to %1: %2").arg(pos).arg(f.errorString()));
        setReason(reason, FailReason::Other);
        return false;
    }
    errno = 0;
    bool cut = false;
    const qint64 n = hookedWrite(f, f.fileName(), data.data(), data.size(), cut);
    if (cut || n != data.size()) {
        const int saved = errno;
        writeFailure(f, f.fileName(), cut, saved,
                     QStringLiteral("write of %1 bytes at %2 of %3 failed").arg(data.size()).arg(pos).arg(f.fileName()),
                     error, reason);
        return false;
    }
    return true;
}

bool writeFileAtomic(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error,
                     FailReason* reason)
{
    const QFileInfo target(path);
    // The target exists and is neither a regular file nor a folder.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // Not a regular file. A temporary file renamed over it would put a plain file in a
        // device's place, so a character device takes the bytes directly (there is nothing to
        // keep whole), and anything else (a pipe, a socket) is refused.
        if (!isCharacterDevice(path)) {
            setError(error, QStringLiteral("cannot write %1: it is neither a file nor a device").arg(path));
            setReason(reason, FailReason::Other);
            return false;
        }
        QFile dev(path);
        if (!openFile(dev, QIODevice::WriteOnly | QIODevice::Unbuffered, error, reason))
            return false;
        for (const QByteArrayView part : parts) {
            // On a sequential device, position 0 means no seek, so the parts follow one another.
            if (!writeExact(dev, 0, part, error, reason))
                return false;
        }
        return true;
    }
    // QSaveFile writes to a temporary file, and commit renames it over the target. A folder at the
    // path fails at open, where failReasonOf reports IsDirectory.
    QSaveFile f(path);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int saved = errno;
        setError(error, QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
        setReason(reason, failReasonOf(path, f.error(), saved, true));
        return false;
    }
    for (const QByteArrayView part : parts) {
        errno = 0;
        bool cut = false;
        if (hookedWrite(f, path, part.data(), part.size(), cut) != part.size() || cut) {
            const int saved = errno;
            writeFailure(f, path, cut, saved, QStringLiteral("write to %1 failed").arg(path), error, reason);
            // Cancelled so that the target keeps its old content.
            f.cancelWriting();
            return false;
        }
    }
    errno = 0;
    if (!f.commit()) {
        const int saved = errno;
        writeFailure(f, path, false, saved, QStringLiteral("cannot replace %1").arg(path), error, reason);
        return false;
    }
    return true;
}

bool sameFileContents(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    // A file that will not open, or a size mismatch, counts as different without reading.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray pa = fa.read(kCopyPiece);
        const QByteArray pb = fb.read(kCopyPiece);
        // An empty piece from a failed read counts as a difference.
        if (pa.isEmpty() || pa != pb)
            return false;
    }
    // Both files must be used up together.
    return fb.atEnd();
}

bool copyFileVerified(const QString& from, const QString& to, QString* error, FailReason* reason)
{
    QFile src(from);
    if (!openFile(src, QIODevice::ReadOnly, error, reason))
        return false;
    // Checked before QSaveFile opens, so the reason is IsDirectory rather than whatever open
    // reports.
    if (QFileInfo(to).isDir()) {
        setError(error, QStringLiteral("cannot write %1: a folder stands in its place").arg(to));
        setReason(reason, FailReason::IsDirectory);
        return false;
    }
    // Remembered so that a failed check removes only a target this call created.
    const bool existed = QFileInfo::exists(to);
    QSaveFile dst(to);
    errno = 0;
    if (!dst.open(QIODevice::WriteOnly)) {
        const int saved = errno;
        setError(error, QStringLiteral("cannot write %1: %2").arg(to, dst.errorString()));
        setReason(reason, failReasonOf(to, dst.error(), saved, true));
        return false;
    }
    const qint64 size = src.size();
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        // Asks only for the bytes still due. A source that shrinks during the copy yields an empty
        // piece and fails.
        const QByteArray piece = src.read(std::min(kCopyPiece, size - done));
        if (piece.isEmpty()) {
            const int saved = errno;
            setError(error, QStringLiteral("read of %1 failed at %2: %3").arg(from).arg(done).arg(src.errorString()));
            setReason(reason, failReasonOf(from, src.error(), saved, false));
            dst.cancelWriting();
            return false;
        }
        errno = 0;
        bool cut = false;
        if (hookedWrite(dst, to, piece.constData(), piece.size(), cut) != piece.size() || cut) {
            const int saved = errno;
            writeFailure(dst, to, cut, saved, QStringLiteral("write to %1 failed").arg(to), error, reason);
            dst.cancelWriting();
            return false;
        }
        done += piece.size();
    }
    errno = 0;
    if (!dst.commit()) {
        const int saved = errno;
        writeFailure(dst, to, false, saved, QStringLiteral("cannot replace %1").arg(to), error, reason);
        return false;
    }
    // Closed before sameFileContents reopens both files to compare them.
    src.close();
    if (!sameFileContents(from, to)) {
        setError(error, QStringLiteral("the copy %1 differs from %2 when read back").arg(to, from));
        setReason(reason, FailReason::Other);
        if (!existed)
            QFile::remove(to);
        return false;
    }
    return true;
}

void setWriteCutForTests(qint64 afterBytes, int failures, const QString& fileName)
{
    // A negative byte count becomes 0, so the first matching write is cut at once. At least one
    // failure is always armed.
    g_cut.allowance = afterBytes < 0 ? 0 : afterBytes;
    g_cut.failures = failures < 1 ? 1 : failures;
    g_cut.fileName = fileName;
    g_cut.happened = false;
}

void clearWriteCutForTests()
{
    g_cut = WriteCut{};
}

bool writeCutHappenedForTests()
{
    return g_cut.happened;
}

QString writeTempFile(const QString& name, QByteArrayView data)
{
    const QDir temp(QDir::tempPath());
    // QTemporaryFile replaces the X's with a unique part.
    QTemporaryFile f(temp.filePath(QStringLiteral("trellmoor-XXXXXX.tmp")));
    // Kept after the object is destroyed, so the caller gets a file that stays.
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
    // Removed first, because QFile::rename does not overwrite an existing file.
    QFile::remove(target);
    // Renamed through its own object: on Windows the temporary file's engine still has it.
    if (f.rename(target))
        return target;
    // If the rename fails, the data stays under the temporary name, which is returned instead. An
    // empty string means nothing was written.
    return f.fileName();
}

qint64 fileSizeOf(const QString& path)
{
    const QFileInfo fi(path);
    // −1 for a missing path or anything that is not a regular file.
    return fi.isFile() ? fi.size() : -1;
}

} // namespace trell
