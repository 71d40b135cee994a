#pragma once
// Telling stored scenario data apart by its first bytes, never by a file's extension.

#include "model/sec_types.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>

class QIODevice;

namespace trell {

// Kind codes of GetSecFileKind.
enum SecFileKind : std::uint8_t {
    skPacked = 0,     // a packed scenario: 7A 70 31 ("zp1")
    skDefSec = 3,     // raw blob of a base-game scenario
    skSharePK = 4,    // raw blob of the PK shared scenario
    skSecPK = 5,      // raw blob of a PK independent scenario
    skEntryEdit = 6,  // the registered-officer save ("BushouCustom")
    skSignature7 = 7, // a file with the twelve-byte signature 53 1D 52 96 …, accepted by no command
    skNone = 12,
};

// The kind signature table: first two bytes of the data as one little-endian word, in the order
// they are tried.
inline constexpr std::uint16_t SecKindSigns[8] = {0x707A, 0xDA78, 0x0000, 0x001D, 0x0024, 0x0009, 0x7542, 0x1D53};

// The byte patterns behind the signatures that need more than two bytes.
inline constexpr char kPackedMarker[] = "\x7A\x70\x31";
inline constexpr char kEntryEditMarker[] = "BushouCustom";
inline constexpr char kSignature7[] = "\x53\x1D\x52\x96\xDD\x3F\x00\x5E\xB0\x1F\x29\xED";

// The identifying values of a raw blob's header: 305 at offset 8, 6948 at offset 16.
inline constexpr std::uint32_t kBlobMark8 = 305;
inline constexpr std::uint32_t kBlobMark16 = 6948;

// Classifies data that starts with `head` (pass at least 32 bytes when there are that many).
// Data shorter than a test needs fails that test: the code is skNone.
SecFileKind GetSecFileKind(QByteArrayView head);
// Classifies the data at `pos` of a readable device. Moves the device's position.
SecFileKind GetSecFileKind(QIODevice& dev, qint64 pos);

// The raw-blob kind of a mode (skSharePK for stSharePK …); skNone for stOther.
SecFileKind rawKindOfMode(TKT_SecMode mode);

// Two upper-case hex digits per byte for the bytes 0 to `high`, each followed by `sep`.
QString BytesToHex(QByteArrayView bytes, int high, const QString& sep);

// Little-endian reads from a byte view; the caller checks the range.
inline std::uint16_t peekU16(QByteArrayView d, qsizetype at)
{
    return std::uint16_t(std::uint8_t(d[at]) | std::uint8_t(d[at + 1]) << 8);
}
inline std::uint32_t peekU32(QByteArrayView d, qsizetype at)
{
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(d[at + 2])) << 16 | std::uint32_t(std::uint8_t(d[at + 3])) << 24;
}

} // namespace trell
