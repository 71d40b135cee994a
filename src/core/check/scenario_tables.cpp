/*
 * Works out, once per mode, which tables a PK mode loads, and finds where a record sits in a
 * scenario. build walks the slots in order, skips any slot where the mode has no records, and
 * stores the record type, size, count and display list for each slot it keeps. modeTables keeps
 * these lists in a static array, and modeTable and recordBytes look a table up there.
 */
#include "check/scenario_tables.h"

#include "container/table_directory.h"

#include <array>

namespace trell {

namespace {

// The list of each table slot; the officer and item lists differ between the two PK modes.
const char* listNameOf(TKT_SecMode mode, int slot)
{
    // Indexed by slot number, so the entries follow slot order; only in stSecPK do the item and
    // officer slots swap to the lvI_ lists.
    static constexpr std::array<const char*, kSecnSlotCount> kLists = {
        "lvGlobalInfo", "lvCity",      "lvPower",    "lvCorps",    "lvItems",    "lvGeneral",   "lvPass",
        "lvTribe",      "lvTribeType", "lvArm",      "lvTactic",   "lvPowColor", "lvBond",      "lvCityTech",
        "lvMinister",   "lvCGSets",    "lvWarScene", "lvPrestige", "lvTactical", "lvMonarchCmd"};
    if (mode == stSecPK && slot == slotItems)
        return "lvI_Items";
    if (mode == stSecPK && slot == slotGeneral)
        return "lvI_General";
    return kLists[std::size_t(slot)];
}

std::vector<ModeTable> build(TKT_SecMode mode)
{
    std::vector<ModeTable> out;
    // Only the two PK modes get tables; stDefSec and stOther build empty lists.
    if (mode != stSharePK && mode != stSecPK)
        return out;
    for (int slot = 0; slot < kSecnSlotCount; ++slot) {
        const int count = secnRecordCount(mode, slot);
        if (count == 0)
            continue;
        const RecordType type = secnRecordType(mode, slot);
        out.push_back({mode, slot, type, count, recordSize(type), listNameOf(mode, slot)});
    }
    return out;
}

} // namespace

const std::vector<ModeTable>& modeTables(TKT_SecMode mode)
{
    // Built on the first call and returned by reference, so the references and the pointers
    // modeTable hands out stay valid for the rest of the program.
    static const std::array<std::vector<ModeTable>, 4> all = {build(stDefSec), build(stSharePK), build(stSecPK),
                                                              build(stOther)};
    // Any mode value at or past the array's size reads stOther's entry, which is empty.
    return all[std::size_t(mode) < all.size() ? std::size_t(mode) : std::size_t(stOther)];
}

const ModeTable* modeTable(TKT_SecMode mode, int slot)
{
    for (const ModeTable& t : modeTables(mode)) {
        if (t.slot == slot)
            return &t;
    }
    return nullptr;
}

const std::byte* recordBytes(const Scenario& s, const ModeTable& t, int r)
{
    // The address is the table start plus r times the record size; record 3 of a 40-byte layout
    // starts 120 bytes in. Nothing here checks r against the table's count.
    return secnTableBytes(s, t.mode, t.slot).data() + std::size_t(r) * t.recordSize;
}

std::byte* recordBytes(Scenario& s, const ModeTable& t, int r)
{
    return secnTableBytes(s, t.mode, t.slot).data() + std::size_t(r) * t.recordSize;
}

} // namespace trell
