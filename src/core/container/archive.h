#pragma once
// The game's archive pair: DATA0.S13 holds a 32-byte directory entry per scenario at fixed
// positions, DATA1.S13 the stored data (packed, or raw once this program has saved it).

#include "container/scenario_io.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace trell {

#pragma pack(push, 1)
struct TKT_DataEntry {
    std::int64_t Pos;     // position of the stored data in DATA1.S13
    std::uint8_t lp8[8];  // not interpreted, written back as read
    std::uint32_t Len;    // stored length in bytes
    std::uint8_t lp14[4]; // not interpreted
    std::uint8_t Flag;    // storage flag; 0 once the scenario is stored raw
    std::uint8_t lp19[7]; // not interpreted
};
#pragma pack(pop)
static_assert(sizeof(TKT_DataEntry) == 32);
static_assert(offsetof(TKT_DataEntry, Len) == 16 && offsetof(TKT_DataEntry, Flag) == 24);

// No stored scenario comes near this; a longer entry is damage, not data.
inline constexpr std::uint32_t kMaxStoredLen = 16u << 20;

// The inspection dump of stored bytes that failed to unpack: this file in the user's temporary
// folder (or, when it cannot be replaced, a new file beside it), never a file beside the game's data.
QString unpackDumpPath();

// Reads the 32-byte entry at `pos` of DATA0.S13. When the file cannot be opened, `reason` tells
// why; a file too short for the entry leaves it as it was.
bool ReadDataEntry(const QString& fileName, std::int64_t pos, TKT_DataEntry& entry, QString* error,
                   FailReason* reason = nullptr);

// Fetches the `len` stored bytes at `pos` of DATA1.S13 and unpacks them when packed. The entry is
// checked against the file before anything is allocated. On success `blob` holds the scenario,
// checked to be a blob of `mode`; on failure it is untouched and nothing else changed (an unpack
// failure writes the stored bytes to unpackDumpPath() and names it in the outcome).
SecnOutcome ReadDataSecn(QByteArray& blob, const QString& fileName, TKT_SecMode mode, std::uint32_t len,
                         std::int64_t pos);

// A loaded blob must be a blob of the mode: its kind word and at least the mode's size.
bool checkBlobForMode(QByteArrayView blob, TKT_SecMode mode, QString* detail);

// Sets every field of `info` but the mode.
void SetSecInfo(TKT_SecInfo& info, const QString& fileName, int id, const QString& name, std::int64_t pos,
                std::uint32_t len, TKT_FileType ftype);

} // namespace trell
