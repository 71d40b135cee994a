// Facts of the fields of the global info, forces, corps, force colours, cities and city techs.

#include "model/field_facts.h"
#include "model/records.h"
#include "text/code_tables.h"

namespace trell {

namespace {

constexpr std::int64_t kYearMax = 5000;         // the scenario's start year
constexpr std::int64_t kMonthMax = 11;          // BegMonth counts the months from 0
constexpr std::int64_t kLendBoonMax = 10;       // favour lent to one force
constexpr std::int64_t kCityStockMax = 1000000; // funds, provisions, population
constexpr std::int64_t kWarPeopleMax = 100000;  // population liable to service
constexpr std::int64_t kCityValueMax = 5000;    // support, troop proficiency, durability
constexpr std::int64_t kDevelopmentMax = 9999;  // commerce, agriculture, culture
constexpr std::int64_t kCityWarSceneMax = 89;   // the battlefields a city may stand on
constexpr std::int64_t kTechParamMax = 254;     // lp5 of a city tech; 255 reads as blank

// The seven game-rule combos of the global info: every item stores its own index, the last one
// included (寿命 "无" is a rule, not an empty field), and that last index is the field's none value.
template <std::size_t N>
void ruleCodes(FactSetter& f, std::string_view name, CodeTableId table, const std::array<QString, N>&)
{
    f.codes(name, table, false).none(name, std::int64_t(N) - 1);
}

void globalInfo(FactSetter& f)
{
    f.range("BegYear", 0, kYearMax)
        .range("BegMonth", 0, kMonthMax)
        .range("lp5", 0, 1)
        .range("lp6", 0, 1)
        .range("lp7", 0, 1)
        .range("lp8", 0, 1);
    ruleCodes(f, "Diffi", CodeTableId::Difficulty, codes::Difficulty);
    ruleCodes(f, "Life", CodeTableId::Lifespan, codes::Lifespan);
    ruleCodes(f, "Killed", CodeTableId::PresentAbsent, codes::PresentAbsent);
    ruleCodes(f, "WomanDebut", CodeTableId::FemaleOfficers, codes::FemaleOfficers);
    ruleCodes(f, "DebutCity", CodeTableId::HistoricalFictional, codes::HistoricalFictional);
    ruleCodes(f, "HisEvent", CodeTableId::PresentAbsent, codes::PresentAbsent);
    ruleCodes(f, "PowerTrend", CodeTableId::ForceBehaviour, codes::ForceBehaviour);
}

void power(FactSetter& f)
{
    // A colour id of 255 means "the force's own index"; an emptied edit stores it.
    f.range("PowColorID", 0, kPowColorCount - 1).range("LendBoon#", 0, kLendBoonMax);
}

void city(FactSetter& f)
{
    // Region, province, prosperity and facility combos have no "无" item: a code they cannot show
    // opens without a selection and stays as it is.
    f.codes("Local", CodeTableId::Region, false)
        .codes("StateC", CodeTableId::Province, false)
        .codes("Prosperity", CodeTableId::Prosperity, false)
        .codes("FacsID#", CodeTableId::Facility, false)
        .range("WarSceneID", 0, kCityWarSceneMax)
        .noNone("WarSceneID") // every city stands on a battlefield
        .range("Money", 0, kCityStockMax)
        .range("Food", 0, kCityStockMax)
        .range("Population", 0, kCityStockMax)
        .range("WarPople", 0, kWarPeopleMax)
        .range("PeopleSatisf", 0, kCityValueMax)
        .range("Biz", 0, kDevelopmentMax)
        .range("Farm", 0, kDevelopmentMax)
        .range("Culture", 0, kDevelopmentMax)
        .range("GunExp", 0, kCityValueMax)
        .range("RideExp", 0, kCityValueMax)
        .range("BowExp", 0, kCityValueMax)
        .range("MaxDura", 0, kCityValueMax);
}

} // namespace

void worldFacts(RecordType t, FactSetter& f)
{
    switch (t) {
    case RecordType::GlobalInfo: globalInfo(f); break;
    case RecordType::Power: power(f); break;
    case RecordType::City: city(f); break;
    case RecordType::PKCityTech: f.range("lp5", 0, kTechParamMax); break;
    default: break;
    }
}

} // namespace trell
