// Facts of the fields of the troop types, tribes, items, bonds, minister traits, portrait sets, prestige, tacticals and
// monarch commands.

#include "model/field_facts.h"

namespace trell {

namespace {

// Troop types: the five combat values and the costs the game copes with.
constexpr std::int64_t kArmStatMax = 250;
constexpr std::int64_t kArmCostMax = 5000;  // 费用, 耐久 and 必要熟练
constexpr std::int64_t kArmByteMax = 254;   // lp5 … lp8: 255 would switch the destruction damage off
constexpr std::int64_t kArmWordMax = 30000; // lp10, lp12, lp14 (兵击)

constexpr std::int64_t kSubordinationMax = 100; // 从属率, a percentage

constexpr std::int64_t kTribeEffectKindMax = 5; // 商业 … 指挥
constexpr std::int64_t kTribeEffectIconsMax = 2;

constexpr std::int64_t kItemSpecialtyLevelMax = 9;

constexpr std::int64_t kBondKindMax = 2;
constexpr std::int64_t kBondLevelMax = 4;

constexpr std::int64_t kPrestigeLevelMax = 3;
constexpr std::int64_t kTacticalIconMax = 16;

void armFacts(FactSetter& f)
{
    for (const char* stat : {"Att", "Des", "Def", "Sup", "Range"})
        f.range(stat, 0, kArmStatMax);
    for (const char* cost : {"Expe", "Dura", "Upper"})
        f.range(cost, 0, kArmCostMax);
    for (const char* b : {"lp5", "lp6", "lp7", "lp8"})
        f.range(b, 0, kArmByteMax);
    for (const char* w : {"lp10", "lp12", "lp14"})
        f.range(w, 0, kArmWordMax);
    f.codes("aType", CodeTableId::TroopKind).codes("SpEff", CodeTableId::TroopSpecial);
}

// The fields an item and an item state of an independent scenario share.
void itemStateFacts(FactSetter& f)
{
    // Three states and no "无": a state the game does not name shows no selection.
    f.codes("ItemState", CodeTableId::ItemState, false);
}

void itemFacts(FactSetter& f)
{
    // Every kind is an ordinary value: no "无".
    f.codes("aType", CodeTableId::ItemKind, false)
        .codes("lp7", CodeTableId::WeaponModel)
        .codes("lp8", CodeTableId::HorseModel)
        .codes("Effect", CodeTableId::ItemEffect)
        .range("SEffectV", 0, kItemSpecialtyLevelMax);
    itemStateFacts(f);
}

} // namespace

void tableFacts(RecordType t, FactSetter& f)
{
    switch (t) {
    case RecordType::Arm: armFacts(f); break;
    case RecordType::Tribe: f.range("Subord#", 0, kSubordinationMax); break;
    case RecordType::TribeType: f.range("lp5", 0, kTribeEffectKindMax).range("lp6", 0, kTribeEffectIconsMax); break;
    case RecordType::Items: itemFacts(f); break;
    case RecordType::PKI_Items: itemStateFacts(f); break;
    case RecordType::Bond: f.range("lp5", 0, kBondKindMax).range("lp6", 0, kBondLevelMax); break;
    case RecordType::Minister: f.codes("aType", CodeTableId::MinisterKind); break;
    case RecordType::PKPrestige:
        f.range("Lv", 0, kPrestigeLevelMax).codes("PreSystem", CodeTableId::PrestigeSystem);
        break;
    case RecordType::PKTactical: f.codes("Terrain", CodeTableId::Terrain).range("lp92", 0, kTacticalIconMax); break;
    default: break;
    }
}

} // namespace trell
