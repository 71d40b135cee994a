/*
 * Loads one scenario from the archive pair: a directory entry from DATA0.S13, then the stored
 * bytes from DATA1.S13. ReadDataSecn checks the entry's position and length against the file size
 * and a cap before it reads anything. It then classifies the data by its head, unpacks packed data
 * and checks the result against the expected mode. The caller's blob is replaced only after every
 * step has passed. Each failure returns a SecnOutcome with an error kind and a readable detail.
 */
#include "container/archive.h"

#include "container/sec_file_kind.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "util/file_io.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace trell {

namespace {
const char* const kDumpName = "trellmoor-unpack-failed.s13";
}

QString unpackDumpPath()
{
    return QDir(QDir::tempPath()).filePath(QLatin1String(kDumpName));
}

bool ReadDataEntry(const QString& fileName, std::int64_t pos, TKT_DataEntry& entry, QString* error, FailReason* reason)
{
    QFile f(fileName);
    if (!openFile(f, QIODevice::ReadOnly | QIODevice::Unbuffered, error, reason))
        return false;
    QByteArray raw;
    QString why;
    // readExact fails when fewer than 32 bytes remain, so a short file leaves entry as it was; on
    // success the bytes are copied as stored, in the packed layout.
    if (!readExact(f, pos, sizeof entry, raw, &why)) {
        if (error)
            *error = QStringLiteral("entry at %1 of %2: %3").arg(pos).arg(fileName, why);
        return false;
    }
    std::memcpy(&entry, raw.constData(), sizeof entry);
    return true;
}

bool checkBlobForMode(QByteArrayView blob, TKT_SecMode mode, QString* detail)
{
    // Only these three modes have a size and a kind word, so any other mode is turned away before
    // it indexes SecnSizes or SecnKindWords.
    if (mode != stSharePK && mode != stSecPK && mode != stDefSec) {
        if (detail)
            *detail = QStringLiteral("mode %1 has no table directory").arg(int(mode));
        return false;
    }
    const qint64 need = SecnSizes[mode];
    // The kind word is checked before the size, so a blob of another mode is reported by its kind
    // word; a blob under 2 bytes is reported as missing one.
    if (blob.size() < 2 || peekU16(blob, 0) != SecnKindWords[mode]) {
        if (detail)
            *detail = QStringLiteral("kind word %1, a %2 scenario has %3")
                          .arg(blob.size() < 2 ? QStringLiteral("missing")
                                               : QStringLiteral("0x%1").arg(peekU16(blob, 0), 4, 16, QLatin1Char('0')))
                          .arg(QString::fromUtf8(kSecModeNames[mode]))
                          .arg(QStringLiteral("0x%1").arg(SecnKindWords[mode], 4, 16, QLatin1Char('0')));
        return false;
    }
    // Only a minimum size is required, so a longer blob passes.
    if (blob.size() < need) {
        if (detail)
            *detail = QStringLiteral("%1 bytes, a %2 scenario has %3")
                          .arg(blob.size())
                          .arg(QString::fromUtf8(kSecModeNames[mode]))
                          .arg(need);
        return false;
    }
    return true;
}

SecnOutcome ReadDataSecn(QByteArray& blob, const QString& fileName, TKT_SecMode mode, std::uint32_t len,
                         std::int64_t pos)
{
    SecnOutcome r;
    // fail fills r and returns a copy of it, so each failure path can be a single return.
    auto fail = [&r](SecnError e, const QString& why) {
        r.result = -1;
        r.error = e;
        r.detail = why;
        return r;
    };
    QFile f(fileName);
    QString openWhy;
    if (!openFile(f, QIODevice::ReadOnly | QIODevice::Unbuffered, &openWhy, &r.reason))
        return fail(SecnError::Io, openWhy);
    const qint64 size = f.size();
    // The check is len > size - pos rather than pos + len > size, so the sum cannot overflow. pos
    // is bounded first, so size - pos is never negative. With a 1000-byte file and pos 900, len
    // can be at most 100.
    if (pos < 0 || pos > size || qint64(len) > size - pos)
        return fail(SecnError::BadEntry,
                    QStringLiteral("entry says %1 bytes at %2, DATA1.S13 has %3 bytes").arg(len).arg(pos).arg(size));
    // Checked before readExact allocates len bytes, so a damaged entry cannot ask for a huge
    // buffer.
    if (len > kMaxStoredLen)
        return fail(SecnError::BadEntry,
                    QStringLiteral("entry says %1 bytes, more than %2").arg(len).arg(kMaxStoredLen));
    if (len == 0)
        return fail(SecnError::BadEntry, QStringLiteral("entry says 0 bytes at %1").arg(pos));

    const SecFileKind kind = GetSecFileKind(f, pos);
    QByteArray stored;
    QString why;
    // Only packed data or a raw scenario of the three kinds goes on. A short or failed read of the
    // head only changes the hex shown in the detail.
    if (kind != skPacked && kind != skDefSec && kind != skSharePK && kind != skSecPK) {
        QByteArray head;
        readUpTo(f, pos, 16, head, nullptr);
        return fail(SecnError::UnknownKind, QStringLiteral("data at %1 is neither packed nor a raw scenario (%2)")
                                                .arg(pos)
                                                .arg(BytesToHex(head, 15, QStringLiteral(" ")).trimmed()));
    }
    if (!readExact(f, pos, len, stored, &why))
        return fail(SecnError::Io, why);
    f.close();

    if (kind == skPacked) {
        QByteArray out;
        if (!UnpackZpStream(stored, 0, out, &why)) {
            // Keep what was stored for inspection, in the temporary folder; a failure to write
            // the dump only loses the dump.
            r.dumpPath = writeTempFile(QLatin1String(kDumpName), stored);
            // fail has already filled r; its returned copy is dropped, and the dump path is then
            // added to the detail.
            fail(SecnError::Unpack, why);
            if (!r.dumpPath.isEmpty())
                r.detail += QStringLiteral("; stored bytes written to %1").arg(r.dumpPath);
            return r;
        }
        stored = std::move(out);
    }
    // The mode check runs on raw and unpacked data alike.
    if (!checkBlobForMode(stored, mode, &why))
        return fail(SecnError::WrongMode, why);
    // blob is assigned only here, so every failure path leaves the caller's blob untouched.
    blob = std::move(stored);
    r.result = 1;
    return r;
}

void SetSecInfo(TKT_SecInfo& info, const QString& fileName, int id, const QString& name, std::int64_t pos,
                std::uint32_t len, TKT_FileType ftype)
{
    info.S_FileName = fileName;
    info.S_ID = id;
    info.S_Name = name;
    info.S_Pos = pos;
    info.S_Len = len;
    info.S_FType = ftype;
}

} // namespace trell
