/*
 * Inflates the game's packed scenario container into one contiguous blob. UnpackZpStream checks
 * the 16-byte header, then walks the data from the chunk start. It finds each chunk by scanning
 * 16-byte blocks for a zlib header, reads the chunk's 32-bit length, and hands the stream to a
 * single Inflater that is reset for each chunk and writes straight into the output at the running
 * offset. The header's total size sizes the output and bounds every chunk, and the inflated bytes
 * must add up to exactly that size.
 */
#include "container/zp_stream.h"

#include "container/sec_file_kind.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace trell {

namespace {

// One inflate state for all chunks of a container.
class Inflater {
public:
    // inflateInit works on the zero-initialised m_z, so zlib's default allocators are used; m_ok
    // gates both later use and inflateEnd.
    Inflater() { m_ok = inflateInit(&m_z) == Z_OK; }
    ~Inflater()
    {
        if (m_ok)
            inflateEnd(&m_z);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ok() const { return m_ok; }

    // Inflates one complete zlib stream from `in` into `out` (at most `room` bytes). Returns the
    // bytes written, or −1 with the reason.
    qint64 run(const char* in, qint64 inLen, char* out, qint64 room, QString& why)
    {
        // Resetting, rather than initialising again, reuses the same state for each chunk.
        if (inflateReset(&m_z) != Z_OK) {
            why = QStringLiteral("zlib could not be reset");
            return -1;
        }
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        m_z.next_out = reinterpret_cast<Bytef*>(out);
        qint64 inLeft = inLen;
        qint64 outLeft = room;
        // avail_in and avail_out are uInt while the lengths are qint64, so the stream is fed in
        // steps of at most uInt's maximum.
        constexpr qint64 maxStep = std::numeric_limits<uInt>::max();
        for (;;) {
            const uInt inStep = uInt(std::min(inLeft, maxStep));
            const uInt outStep = uInt(std::min(outLeft, maxStep));
            m_z.avail_in = inStep;
            m_z.avail_out = outStep;
            // With Z_FINISH, a return of Z_BUF_ERROR or Z_OK means a step ran out of input or
            // output. The checks below tell a full output, an exhausted input and a stuck stream
            // apart from a mere step limit.
            const int rc = inflate(&m_z, Z_FINISH);
            inLeft -= inStep - m_z.avail_in;
            outLeft -= outStep - m_z.avail_out;
            if (rc == Z_STREAM_END)
                return room - outLeft;
            if (rc == Z_BUF_ERROR || rc == Z_OK) {
                if (m_z.avail_out == 0 && outLeft == 0) {
                    why = QStringLiteral("unpacks to more than the %1 bytes the header leaves for it").arg(room);
                    return -1;
                }
                if (m_z.avail_in == 0 && inLeft == 0) {
                    why = QStringLiteral("zlib stream ends early (truncated data)");
                    return -1;
                }
                if (m_z.avail_in == inStep && m_z.avail_out == outStep) {
                    why = QStringLiteral("zlib makes no progress");
                    return -1;
                }
                continue; // a step limit was reached; go on
            }
            why = QStringLiteral("zlib: %1").arg(QString::fromLatin1(m_z.msg ? m_z.msg : zError(rc)));
            return -1;
        }
    }

private:
    z_stream m_z{};
    bool m_ok = false;
};

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool readPackHeader(QByteArrayView src, qint64 pos, TKT_PackHeader& h)
{
    // pos is checked against the size before the subtraction, so a pos past the end cannot produce
    // a negative remaining length.
    if (pos < 0 || pos > src.size() || src.size() - pos < qint64(sizeof h))
        return false;
    std::memcpy(&h, src.data() + pos, sizeof h);
    return true;
}

bool UnpackZpStream(QByteArrayView src, qint64 pos, QByteArray& dst, QString* error)
{
    TKT_PackHeader h;
    if (!readPackHeader(src, pos, h)) {
        setError(error, QStringLiteral("the container header is cut off (%1 bytes)").arg(src.size() - pos));
        return false;
    }
    if (std::memcmp(h.Marker, kPackedMarker, 3) != 0) {
        setError(
            error,
            QStringLiteral("no zp1 marker: %1").arg(BytesToHex(src.sliced(pos), 2, QStringLiteral(" ")).trimmed()));
        return false;
    }
    if (h.TotalSize == 0 || h.TotalSize > kZpMaxTotalSize) {
        setError(
            error,
            QStringLiteral("total size %1 in the header is outside 1 to %2").arg(h.TotalSize).arg(kZpMaxTotalSize));
        return false;
    }
    if (h.ChunkCount == 0) {
        setError(error, QStringLiteral("chunk count 0 in the header"));
        return false;
    }

    Inflater inflater;
    if (!inflater.ok()) {
        setError(error, QStringLiteral("zlib could not be initialised"));
        return false;
    }

    const qint64 end = src.size();
    const qint64 total = h.TotalSize;
    QByteArray out(qsizetype(total), Qt::Uninitialized);
    qint64 written = 0;
    // Chunks start at kZpChunkStart counted from the container's own start, not from the start of
    // src.
    qint64 cursor = pos + kZpChunkStart;
    std::uint32_t i = 0;
    // The loop stops after ChunkCount chunks or once the cursor leaves the data. Finding too few
    // chunks then shows up as the size mismatch below.
    while (cursor <= end && i != h.ChunkCount) {
        // Find the 16-byte block that holds the next zlib header.
        qint64 block = cursor;
        for (;; block += 16) {
            if (block >= end) {
                setError(
                    error,
                    QStringLiteral("chunk %1 of %2 not found before the end of the data").arg(i + 1).arg(h.ChunkCount));
                return false;
            }
            const qint64 n = std::min<qint64>(16, end - block);
            const char* b = src.data() + block;
            bool found = false;
            // k + 1 < n keeps the two-byte pair inside one block, so a pair split across two
            // blocks is not found.
            for (qint64 k = 0; k + 1 < n; ++k) {
                if (std::uint8_t(b[k]) == 0x78 && std::uint8_t(b[k + 1]) == 0xDA) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        // The count is raised before the messages below, so they number chunks from 1.
        ++i;
        if (end - block < 4) {
            setError(error, QStringLiteral("chunk %1: length field at %2 is cut off").arg(i).arg(block - pos));
            return false;
        }
        // The length is read at the block's start, not at the found pair, and the stream is taken
        // to begin right after it.
        const qint64 len = peekU32(src, block);
        const qint64 data = block + 4;
        if (len > end - data) {
            setError(error, QStringLiteral("chunk %1: length %2 runs past the end of the data").arg(i).arg(len));
            return false;
        }
        QString why;
        // Each chunk writes at the running offset with only the remaining room, so the output
        // never grows past the header's total size.
        const qint64 got = inflater.run(src.data() + data, len, out.data() + written, total - written, why);
        if (got < 0) {
            setError(error, QStringLiteral("chunk %1 of %2: %3").arg(i).arg(h.ChunkCount).arg(why));
            return false;
        }
        written += got;
        cursor = data + len;
        // Realigns to a multiple of 16 from pos. Data ending at 3052 from pos gives remainder 12,
        // so the next search starts at 3056.
        const qint64 rel = cursor - pos;
        if (rel % 16 != 0)
            cursor += 16 - rel % 16;
    }
    if (written != total) {
        setError(error,
                 QStringLiteral("unpacked %1 bytes in %2 chunks, the header says %3").arg(written).arg(i).arg(total));
        return false;
    }
    dst = std::move(out);
    return true;
}

} // namespace trell
