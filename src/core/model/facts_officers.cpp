// Facts of the officer fields, the same in every officer layout that has them.

#include "model/field_facts.h"
#include "model/records.h"

namespace trell {

namespace {

constexpr std::int64_t kYearMax = 350;      // years are counted from the game's first year
constexpr std::int64_t kRegardValue = 5000; // 义理/爱勇/爱才 track records, either sign
constexpr std::int64_t kSpecialtyLevelMax = 9;

// Fields of the PK shared and base-game layouts only (the independent layout lacks them).
void fullOfficer(FactSetter& f)
{
    f.codes("Sex", CodeTableId::Sex)
        .codes("GunSuitable", CodeTableId::Rank)
        .codes("RideSuitable", CodeTableId::Rank)
        .codes("BowSuitable", CodeTableId::Rank)
        .codes("Grade", CodeTableId::Rank)
        .range("Birth", 0, kYearMax)
        .range("Debut", 0, kYearMax)
        .range("Die", 0, kYearMax)
        // 属性 has no none item: a category of 10 or more shows no selection.
        .codes("AProperty", CodeTableId::OfficerProperty, false, ChoiceNumbering::Dash)
        .codes("Module", CodeTableId::Module, true, ChoiceNumbering::Colon)
        .range("lpB", 0, 254)
        .codes("Weapon", CodeTableId::Weapon)
        .codes("Voice", CodeTableId::Voice)
        .codes("Character", CodeTableId::Character)
        .codes("aType", CodeTableId::OfficerType)
        .codes("Death", CodeTableId::Death)
        .codes("Sot", CodeTableId::Sot)
        .codes("Material", CodeTableId::Material)
        .codes("YiLi", CodeTableId::Regard)
        .codes("AiYong", CodeTableId::Regard)
        .codes("AiCai", CodeTableId::Regard);
}

// Fields of every officer layout.
void everyOfficer(FactSetter& f)
{
    f.codes("State", CodeTableId::OfficerState)
        .codes("Injure", CodeTableId::Injure)
        .range("BegOfficial", 0, kYearMax)
        .range("YLValue", -kRegardValue, kRegardValue)
        .range("AYValue", -kRegardValue, kRegardValue)
        .range("ACValue", -kRegardValue, kRegardValue)
        .range("SpEff#V", 0, kSpecialtyLevelMax);
}

} // namespace

void officerFacts(RecordType t, FactSetter& f)
{
    switch (t) {
    case RecordType::PKS_General:
    case RecordType::DefGeneral:
        fullOfficer(f);
        everyOfficer(f);
        break;
    case RecordType::PKI_General: everyOfficer(f); break;
    default: break;
    }
}

} // namespace trell
