// Facts of the fields of the tactics, war scenes and passes.

#include "model/field_facts.h"
#include "model/tactic_units.h"

namespace trell {

namespace {

// War scene fields whose values the game gives a meaning to (the rest take any byte).
constexpr std::int64_t kGateCountMax = 4;     // lp28 城门数量
constexpr std::int64_t kTerrainMax = 28;      // lp29 战场地形: 0-14 city, 15 test, 16-26 field, 27 naval, 28 pass
constexpr std::int64_t kWarRegionMax = 6;     // lp2A 战场所在区域: 河北 … 南蛮
constexpr std::int64_t kFieldExtentMax = 256; // lp2C, lp2E: east-west and north-south extent

void tacticFacts(FactSetter& f)
{
    using namespace tactic;
    // The stored ranges of the fields the editor shows in game units; 255 and 65535 stay "none".
    f.range("Tech", 0, kTechShownMax * kTechUnit)
        .range("DurTime", 0, kDurTimeShownMax * kDurTimeUnit)
        .range("ResultRange", 0, rangeStored(kRangeStepMax))
        .range("GoalRange", 0, rangeStored(kRangeStepMax));
}

void warSceneFacts(FactSetter& f)
{
    f.range("lp28", 0, kGateCountMax)
        .range("lp29", 0, kTerrainMax)
        .range("lp2A", 0, kWarRegionMax)
        .range("lp2C", 0, kFieldExtentMax)
        .range("lp2E", 0, kFieldExtentMax);
}

} // namespace

void battleFacts(RecordType t, FactSetter& f)
{
    switch (t) {
    case RecordType::Tactic: tacticFacts(f); break;
    case RecordType::PKWarScene:
    case RecordType::DefWarScene: warSceneFacts(f); break;
    // A pass always lies on a battlefield; its other fields take whatever they can store.
    case RecordType::Pass: f.noNone("WarSceneID"); break;
    default: break;
    }
}

} // namespace trell
