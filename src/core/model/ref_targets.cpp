#include "model/ref_targets.h"

#include "container/table_directory.h"
#include "settings/ref_lists.h"

#include <QtGlobal>

namespace trell {

namespace {

// Records of the game's own list behind a kind, whether or not the mode stores the table: the
// shared scenario's officers still name corps, an independent scenario's officers name prestige
// titles, and several kinds name entries of name lists or fixed code tables only.
struct KindInfo {
    int slot;  // the table slot, -1 for kinds that never name a scenario table
    int count; // ids 0 to count - 1
    const char* tableName;
};

KindInfo kindInfo(RefKind kind)
{
    switch (kind) {
    case RefKind::None: break;
    case RefKind::Officer: return {slotGeneral, kGeneralCount, QT_TRANSLATE_NOOP("RefTargets", "武将")};
    case RefKind::Force: return {slotPower, kPowerCount, QT_TRANSLATE_NOOP("RefTargets", "势力")};
    case RefKind::City: return {slotCity, kCityCount, QT_TRANSLATE_NOOP("RefTargets", "城市")};
    case RefKind::Corps: return {slotCorps, kCorpsCount, QT_TRANSLATE_NOOP("RefTargets", "军团")};
    // An officer's battle tactic is a line of the tactic name list, which runs on past the 250
    // tactics of the table with the landing tactics.
    case RefKind::Tactic: return {-1, kTacticNameCount, QT_TRANSLATE_NOOP("RefTargets", "战法")};
    case RefKind::BondKind: return {slotBond, kBondCount, QT_TRANSLATE_NOOP("RefTargets", "绊")};
    case RefKind::MinisterTrait: return {slotMinister, kMinisterCount, QT_TRANSLATE_NOOP("RefTargets", "重臣特性")};
    case RefKind::Prestige: return {slotPrestige, kPrestigeCount, QT_TRANSLATE_NOOP("RefTargets", "威名")};
    case RefKind::OfficialPost:
        return {-1, nameListSpec(nlOfficialPost).length, QT_TRANSLATE_NOOP("RefTargets", "官爵")};
    case RefKind::Tactical: return {slotTactical, kTacticalCount, QT_TRANSLATE_NOOP("RefTargets", "战术")};
    case RefKind::MonarchCmd: return {slotMonarchCmd, kMonarchCmdCount, QT_TRANSLATE_NOOP("RefTargets", "君令")};
    case RefKind::CityTech: return {slotCityTech, kCityTechCount, QT_TRANSLATE_NOOP("RefTargets", "都市技术")};
    case RefKind::Arm: return {slotArm, kArmCount, QT_TRANSLATE_NOOP("RefTargets", "兵种")};
    case RefKind::TribeType: return {slotTribeType, kTribeTypeCount, QT_TRANSLATE_NOOP("RefTargets", "部落效果")};
    case RefKind::WarScene: return {slotWarScene, kWarScenePKCount, QT_TRANSLATE_NOOP("RefTargets", "战场")};
    case RefKind::PowColor: return {slotPowColor, kPowColorCount, QT_TRANSLATE_NOOP("RefTargets", "势力色")};
    case RefKind::Specialty: return {-1, kSpecialtyCount, QT_TRANSLATE_NOOP("RefTargets", "特技")};
    case RefKind::Country: return {-1, nameListSpec(nlCountry).length, QT_TRANSLATE_NOOP("RefTargets", "国号")};
    }
    return {-1, 0, ""};
}

} // namespace

RefTarget refTarget(RefKind kind, TKT_SecMode mode)
{
    const KindInfo k = kindInfo(kind);
    RefTarget t;
    t.count = k.count;
    if (k.slot >= 0 && secnRecordCount(mode, k.slot) > 0) {
        t.slot = k.slot;
        t.count = secnRecordCount(mode, k.slot);
    }
    return t;
}

const char* refKindTableName(RefKind kind)
{
    return kindInfo(kind).tableName;
}

const FieldDesc* emptinessField(RecordType type)
{
    switch (type) {
    case RecordType::Power: return findField(type, "Monarch");
    case RecordType::Corps: return findField(type, "Governor");
    case RecordType::Arm: return findField(type, "aType");
    default: return nullptr;
    }
}

} // namespace trell
