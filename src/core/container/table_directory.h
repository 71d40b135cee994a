#pragma once
// Where every table of a scenario lies inside the uncompressed blob, per scenario mode, and the
// whole-table copies between the blob and the Scenario's arrays.

#include "model/fields.h"
#include "model/scenario.h"

#include <cstdint>
#include <span>

namespace trell {

// Blob sizes by mode (stDefSec, stSharePK, stSecPK).
inline constexpr std::uint32_t SecnSizes[3] = {638212, 1105572, 879048};
// Kind words at offset 0 of a raw blob, by mode.
inline constexpr std::uint16_t SecnKindWords[3] = {0x001D, 0x0024, 0x0009};

// Table slots of the directory.
enum SecnSlot : int {
    slotGlobalInfo = 0,
    slotCity = 1,
    slotPower = 2,
    slotCorps = 3,
    slotItems = 4,
    slotGeneral = 5,
    slotPass = 6,
    slotTribe = 7,
    slotTribeType = 8,
    slotArm = 9,
    slotTactic = 10,
    slotPowColor = 11,
    slotBond = 12,
    slotCityTech = 13,
    slotMinister = 14,
    slotCGSets = 15,
    slotWarScene = 16,
    slotPrestige = 17,
    slotTactical = 18,
    slotMonarchCmd = 19,
};
inline constexpr int kSecnSlotCount = 20;

// Positions from the start of the blob, indexed by slot; 0 (or a slot beyond the mode's
// directory) means the mode has no such table.
std::span<const std::int64_t> SecnOffsets(TKT_SecMode mode);

// Position of a slot's table in a blob of the mode, or 0 when the mode has none.
std::int64_t secnOffset(TKT_SecMode mode, int slot);

// Record layout, record count and byte size of a slot's table in a mode (0 when absent).
RecordType secnRecordType(TKT_SecMode mode, int slot);
int secnRecordCount(TKT_SecMode mode, int slot);
std::uint32_t secnTableSize(TKT_SecMode mode, int slot);

// The Scenario array that holds a slot's table in a PK mode; empty for stDefSec/stOther and for
// slots the mode lacks.
std::span<std::byte> secnTableBytes(Scenario& s, TKT_SecMode mode, int slot);
std::span<const std::byte> secnTableBytes(const Scenario& s, TKT_SecMode mode, int slot);

// The slots a mode loads and stores, in the order the game's tools read them.
std::span<const int> secnSlotOrder(TKT_SecMode mode);

// Copies the tables of Mode from s.msSecData into the arrays. False for an empty blob and for
// modes that are not loaded (stDefSec, stOther). A table that runs past the end of the blob
// receives only the bytes that exist. Loading a PK shared blob empties the whole corps array:
// that mode has no corps, and none of an earlier scenario may show through.
bool LoadSecnTables(Scenario& s, TKT_SecMode mode, std::int64_t base = 0);

// Copies the arrays of Mode back into s.msSecData at the same positions, leaving every other
// byte as loaded. Refuses (false, blob untouched) an empty blob, a blob shorter than the mode's
// size and modes that are not stored.
bool StoreSecnTables(Scenario& s, TKT_SecMode mode, std::int64_t base = 0);

} // namespace trell
