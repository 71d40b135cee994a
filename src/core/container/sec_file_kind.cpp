/*
 * Classifies stored scenario data by its leading bytes. The first little-endian word picks a row
 * of the signature table, and rows that need more proof check a longer marker or the raw-blob
 * header words before a kind is returned. The device overload reads up to 32 bytes and hands them
 * to the view overload.
 */
#include "container/sec_file_kind.h"

#include <QIODevice>

#include <cstring>

namespace trell {

namespace {

bool startsWith(QByteArrayView d, const char* pattern, qsizetype n)
{
    return d.size() >= n && std::memcmp(d.data(), pattern, std::size_t(n)) == 0;
}

} // namespace

SecFileKind GetSecFileKind(QByteArrayView head)
{
    if (head.size() < 2)
        return skNone;
    const std::uint16_t w = peekU16(head, 0);
    int k = -1;
    // The first matching row wins. A word that matches no row leaves k at -1, and rows 1 and 2
    // have no case below, so all of these end in skNone.
    for (int i = 0; i < 8; ++i) {
        if (SecKindSigns[i] == w) {
            k = i;
            break;
        }
    }
    switch (k) {
    case 0: return startsWith(head, kPackedMarker, 3) ? skPacked : skNone;
    case 3:
    case 4:
    case 5:
        // A raw blob also carries its identifying header values.
        if (head.size() < 32 || peekU32(head, 8) != kBlobMark8 || peekU32(head, 16) != kBlobMark16)
            return skNone;
        return k == 3 ? skDefSec : k == 4 ? skSharePK : skSecPK;
    case 6: return startsWith(head, kEntryEditMarker, 12) ? skEntryEdit : skNone;
    case 7: return startsWith(head, kSignature7, 12) ? skSignature7 : skNone;
    default: return skNone; // no signature, a bare zlib stream (78 DA) or zero bytes
    }
}

SecFileKind GetSecFileKind(QIODevice& dev, qint64 pos)
{
    if (pos < 0 || !dev.seek(pos))
        return skNone;
    char buf[32];
    // A short read is passed on as is, so the view overload fails any test that needs more bytes
    // than were read.
    const qint64 n = dev.read(buf, sizeof buf);
    if (n < 0)
        return skNone;
    return GetSecFileKind(QByteArrayView(buf, n));
}

SecFileKind rawKindOfMode(TKT_SecMode mode)
{
    switch (mode) {
    case stDefSec: return skDefSec;
    case stSharePK: return skSharePK;
    case stSecPK: return skSecPK;
    default: return skNone;
    }
}

QString BytesToHex(QByteArrayView bytes, int high, const QString& sep)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    // high is clamped to the last index. Two bytes 0A FF with high 5 give last 1, so with sep "-"
    // the result is "0A-FF-". An empty view gives last -1 and an empty string.
    const qsizetype last = std::min<qsizetype>(high, bytes.size() - 1);
    if (last < 0)
        return out;
    out.reserve((last + 1) * (2 + sep.size()));
    for (qsizetype i = 0; i <= last; ++i) {
        const auto b = std::uint8_t(bytes[i]);
        out += QLatin1Char(digits[b >> 4]);
        out += QLatin1Char(digits[b & 15]);
        out += sep;
    }
    return out;
}

} // namespace trell
