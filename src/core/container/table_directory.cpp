/*
 * Maps each table slot of a scenario mode to its position in the uncompressed blob, its record
 * layout and count, and the Scenario array that holds it, and copies whole tables between the blob
 * and those arrays. Every query goes through secnOffset first: a zero offset, or a slot past the
 * mode's list, makes the table absent in every other function. Load and store walk secnSlotOrder,
 * which has entries only for the two PK modes.
 */
#include "container/table_directory.h"

#include <cstring>

namespace trell {

namespace {

// Offsets are indexed by slot and measured from the blob's start, plus base in Load/Store. Entry 3
// of the PK shared list is 0, so that mode has no corps table. The PK independent list stops after
// slot 7, so its later slots read as absent.
constexpr std::int64_t kOffsetsSharePK[20] = {432,     708,     12252,   0,       960072,  24756,   7572,
                                              7780,    11704,   969932,  971048,  1029384, 1029160, 1029824,
                                              1030344, 1030384, 1038904, 1066580, 1072440, 1103772};
constexpr std::int64_t kOffsetsSecPK[8] = {216, 492, 11680, 23884, 876128, 25256, 7356, 7564};
constexpr std::int64_t kOffsetsDefSec[17] = {376,    652,    12196,  24400,  584840, 25804,  0,      7724,  11648,
                                             594700, 595816, 623768, 623544, 624208, 624528, 624568, 629408};

// Every slot in these orders has a non-zero offset in its mode, and the PK shared order leaves out
// slot 3.
constexpr int kOrderSharePK[] = {0, 1, 6, 7, 8, 2, 5, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kOrderSecPK[] = {0, 1, 6, 7, 2, 3, 5, 4};

struct SlotInfo {
    RecordType type;
    int count;
};

// Chooses the layout by mode where the modes differ: items, officers, city techs, CG sets and war
// scenes. An unknown slot gets count 0. Absence by offset is not checked here, which is why
// secnRecordCount checks it.
SlotInfo slotInfo(TKT_SecMode mode, int slot)
{
    switch (slot) {
    case slotGlobalInfo: return {RecordType::GlobalInfo, 1};
    case slotCity: return {RecordType::City, kCityCount};
    case slotPower: return {RecordType::Power, kPowerCount};
    case slotCorps: return {RecordType::Corps, kCorpsCount};
    case slotItems:
        return mode == stSecPK ? SlotInfo{RecordType::PKI_Items, kItemsPKICount}
                               : SlotInfo{RecordType::Items, kItemsCount};
    case slotGeneral:
        if (mode == stSecPK)
            return {RecordType::PKI_General, kGeneralCount};
        if (mode == stDefSec)
            return {RecordType::DefGeneral, kDefGeneralCount};
        return {RecordType::PKS_General, kGeneralCount};
    case slotPass: return {RecordType::Pass, kPassCount};
    case slotTribe: return {RecordType::Tribe, kTribeCount};
    case slotTribeType: return {RecordType::TribeType, kTribeTypeCount};
    case slotArm: return {RecordType::Arm, kArmCount};
    case slotTactic: return {RecordType::Tactic, kTacticCount};
    case slotPowColor: return {RecordType::PowColor, kPowColorCount};
    case slotBond: return {RecordType::Bond, kBondCount};
    case slotCityTech:
        return mode == stDefSec ? SlotInfo{RecordType::DefCityTech, kCityTechCount}
                                : SlotInfo{RecordType::PKCityTech, kCityTechCount};
    case slotMinister: return {RecordType::Minister, kMinisterCount};
    case slotCGSets: return {RecordType::CGSets, mode == stDefSec ? kDefCGSetsCount : kCGSetsCount};
    case slotWarScene:
        return mode == stDefSec ? SlotInfo{RecordType::DefWarScene, kDefWarSceneCount}
                                : SlotInfo{RecordType::PKWarScene, kWarScenePKCount};
    case slotPrestige: return {RecordType::PKPrestige, kPrestigeCount};
    case slotTactical: return {RecordType::PKTactical, kTacticalCount};
    case slotMonarchCmd: return {RecordType::PKMonarchCmd, kMonarchCmdCount};
    default: return {RecordType::GlobalInfo, 0};
    }
}

// One body serves both secnTableBytes overloads. S is Scenario or const Scenario, and Span takes
// asBytes's result type for that constness, so each case yields a mutable or a read-only byte
// span.
template <class S>
auto tableBytes(S& s, TKT_SecMode mode, int slot)
{
    using Span = decltype(asBytes(s.S13CityArr));
    if (secnOffset(mode, slot) == 0)
        return Span{};
    switch (slot) {
    case slotGlobalInfo:
        // The global info is a single struct rather than an array, so its span is formed by hand,
        // with the pointer type that matches S.
        if constexpr (std::is_const_v<S>)
            return Span(reinterpret_cast<const std::byte*>(&s.S13GlobalInfo), sizeof(TS13GlobalInfo));
        else
            return Span(reinterpret_cast<std::byte*>(&s.S13GlobalInfo), sizeof(TS13GlobalInfo));
    case slotCity: return Span(asBytes(s.S13CityArr));
    case slotPower: return Span(asBytes(s.S13PowerArr));
    case slotCorps: return Span(asBytes(s.S13CorpsArr));
    case slotItems: return mode == stSecPK ? Span(asBytes(s.S13ItemsPKI_Arr)) : Span(asBytes(s.S13ItemsArr));
    // Only the PK modes reach this point, so every mode except stSecPK uses the PK shared arrays.
    case slotGeneral: return mode == stSecPK ? Span(asBytes(s.S13GeneralPKI_Arr)) : Span(asBytes(s.S13GeneralPKArr));
    case slotPass: return Span(asBytes(s.S13PassArr));
    case slotTribe: return Span(asBytes(s.S13TribeArr));
    case slotTribeType: return Span(asBytes(s.S13TribeTypeArr));
    case slotArm: return Span(asBytes(s.S13ArmArr));
    case slotTactic: return Span(asBytes(s.S13TacticArr));
    case slotPowColor: return Span(asBytes(s.S13PowColorArr));
    case slotBond: return Span(asBytes(s.S13BondArr));
    case slotCityTech: return Span(asBytes(s.S13CityTechPKArr));
    case slotMinister: return Span(asBytes(s.S13MinisterArr));
    case slotCGSets: return Span(asBytes(s.S13CGSetsArr));
    case slotWarScene: return Span(asBytes(s.S13WarScenePKArr));
    case slotPrestige: return Span(asBytes(s.S13PKPrestigeArr));
    case slotTactical: return Span(asBytes(s.S13PKTacticalArr));
    case slotMonarchCmd: return Span(asBytes(s.S13PKMonarchCmdArr));
    default: return Span{};
    }
}

} // namespace

std::span<const std::int64_t> SecnOffsets(TKT_SecMode mode)
{
    switch (mode) {
    case stSharePK: return kOffsetsSharePK;
    case stSecPK: return kOffsetsSecPK;
    case stDefSec: return kOffsetsDefSec;
    default: return {};
    }
}

std::int64_t secnOffset(TKT_SecMode mode, int slot)
{
    const auto offsets = SecnOffsets(mode);
    // Negative slots and slots past the mode's list share the absent result 0, so callers need no
    // bounds check of their own.
    if (slot < 0 || std::size_t(slot) >= offsets.size())
        return 0;
    return offsets[std::size_t(slot)];
}

RecordType secnRecordType(TKT_SecMode mode, int slot)
{
    return slotInfo(mode, slot).type;
}

int secnRecordCount(TKT_SecMode mode, int slot)
{
    // Gating on the offset makes a slot that slotInfo knows, but the mode lacks, report 0 records,
    // and so 0 bytes in secnTableSize.
    return secnOffset(mode, slot) == 0 ? 0 : slotInfo(mode, slot).count;
}

std::uint32_t secnTableSize(TKT_SecMode mode, int slot)
{
    return std::uint32_t(secnRecordCount(mode, slot)) * recordSize(secnRecordType(mode, slot));
}

std::span<std::byte> secnTableBytes(Scenario& s, TKT_SecMode mode, int slot)
{
    // stDefSec and stOther have no array mapping here and get an empty span.
    if (mode != stSharePK && mode != stSecPK)
        return {};
    return tableBytes(s, mode, slot);
}

std::span<const std::byte> secnTableBytes(const Scenario& s, TKT_SecMode mode, int slot)
{
    if (mode != stSharePK && mode != stSecPK)
        return {};
    return tableBytes(s, mode, slot);
}

std::span<const int> secnSlotOrder(TKT_SecMode mode)
{
    switch (mode) {
    case stSharePK: return kOrderSharePK;
    case stSecPK: return kOrderSecPK;
    default: return {};
    }
}

bool LoadSecnTables(Scenario& s, TKT_SecMode mode, std::int64_t base)
{
    if (s.msSecData.isEmpty() || (mode != stSharePK && mode != stSecPK) || base < 0)
        return false;
    // Cleared before copying so that no corps of an earlier scenario stay in the array; this mode
    // never loads slot 3.
    if (mode == stSharePK)
        s.S13CorpsArr = {};
    const std::int64_t blobSize = s.msSecData.size();
    for (const int slot : secnSlotOrder(mode)) {
        const std::span<std::byte> table = secnTableBytes(s, mode, slot);
        const std::int64_t pos = base + secnOffset(mode, slot);
        // A table that starts at or past the blob's end keeps its current bytes.
        if (pos >= blobSize)
            continue;
        // For example, a 1000-byte table at 900 in a 1500-byte blob receives its first 600 bytes,
        // and the rest keeps what it held.
        const std::int64_t n = std::min<std::int64_t>(std::int64_t(table.size()), blobSize - pos);
        std::memcpy(table.data(), s.msSecData.constData() + pos, std::size_t(n));
    }
    return true;
}

bool StoreSecnTables(Scenario& s, TKT_SecMode mode, std::int64_t base)
{
    if ((mode != stSharePK && mode != stSecPK) || base < 0)
        return false;
    // This also refuses an empty blob. The memcmp and memcpy below rely on the blob reaching at
    // least base plus the mode's size.
    if (s.msSecData.size() < std::int64_t(SecnSizes[mode]) + base)
        return false;
    // Only tables that differ from the blob are written, and noted as changed since the last save.
    char* blob = nullptr;
    for (const int slot : secnSlotOrder(mode)) {
        const std::span<const std::byte> table = secnTableBytes(std::as_const(s), mode, slot);
        const std::int64_t at = base + secnOffset(mode, slot);
        // Comparing first leaves unchanged tables unwritten, so they neither detach the blob nor
        // record a change.
        if (std::memcmp(s.msSecData.constData() + at, table.data(), table.size()) == 0)
            continue;
        if (!blob)
            blob = s.msSecData.data(); // detaches once, before the first table is written
        std::memcpy(blob + at, table.data(), table.size());
        // blobChanges receives the half-open byte range [at, at + size) of the rewritten table.
        s.blobChanges.add(at, at + std::int64_t(table.size()));
    }
    return true;
}

} // namespace trell
