#pragma once
// The integrity check of a scenario: a table of rules over the field descriptors' reference kinds
// (ids outside their table, ids of empty records, one-sided relations, doubled posts …), the
// findings of one run, and the fixes that are safe to apply. Everything works on the tables of the
// scenario's own mode; nothing here knows a dialog or a list widget.
//
//     const std::vector<CheckFinding> found = checkScenario(s);
//     std::vector<CheckFinding> chosen = …;            // the findings the user picked (fix set)
//     const auto changed = applyCheckFixes(s, chosen);  // plain in-place writes; check again after

#include "model/fields.h"
#include "model/scenario.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trell {

enum class CheckSeverity : std::uint8_t { Error, Warning };

enum class CheckRule : std::uint8_t {
    RefRange,          // "ref-range"
    RefEmpty,          // "ref-empty"
    SelfRelation,      // "self-relation"
    BondHalf,          // "bond-half"
    BondOneSided,      // "bond-one-sided"
    SpouseOneSided,    // "spouse-one-sided"
    PactOneSided,      // "pact-one-sided"
    LeaderTwice,       // "leader-twice"
    PostCity,          // "post-city"
    AffinityDuplicate, // "affinity-duplicate"
    NeighbourOneSided, // "neighbour-one-sided"
};
inline constexpr int kCheckRuleCount = 11;

struct CheckRuleInfo {
    CheckRule rule;
    const char* id;          // stable name for the command line and the README ("ref-range")
    const char* description; // one line, Chinese; translate in the context "IntegrityCheck"
    CheckSeverity severity;
    bool hasFix; // the rule offers a safe fix (a finding may still have none, see CheckFinding::fix)
};

// Every rule in CheckRule order.
std::span<const CheckRuleInfo> checkRules();
const CheckRuleInfo& checkRuleInfo(CheckRule rule);
// "错误" / "警告", translated.
QString severityText(CheckSeverity severity);

// One field of one record of a table of the scenario's mode.
struct FieldWrite {
    int slot = -1; // SecnSlot
    int record = -1;
    const FieldDesc* field = nullptr;
    std::int64_t value = 0;
};

// Multi-slot entries of a record that hold one side of a two-sided relation.
enum class EntryGroup : std::uint8_t {
    None,
    Spouses,    // Wife1 … Wife3 (free: none)
    Bonds,      // Bond1/BondID1 … Bond5/BondID5 (free: both none)
    Alliances,  // AllieID1/AllieTime1 … (free: the id is none)
    Ceasefires, // StopWarID1/StopWarTime1 …
    Neighbours, // LCity1 … LCity7 (free: none)
};

// A fix applies only while the finding's field still holds the finding's value: a stale finding
// changes nothing.
struct CheckFix {
    // Writes applied as they stand.
    std::vector<FieldWrite> writes;
    // Or: the missing other side of a relation. Record `targetRecord` of the finding's table gets
    // (entryKey, entryValue) in the first free entry of `group`, unless it already has it.
    EntryGroup group = EntryGroup::None;
    int targetRecord = -1;
    std::int64_t entryKey = 0;
    std::int64_t entryValue = 0;
};

struct CheckFinding {
    CheckRule rule = CheckRule::RefRange;
    int slot = -1;         // the table (SecnSlot)
    const char* list = ""; // the list that shows it ("lvGeneral")
    int record = -1;       // record id = row of that list
    const FieldDesc* field = nullptr;
    std::int64_t value = 0; // the field's stored value
    QString message;        // what is wrong, Chinese
    std::optional<CheckFix> fix;
};

// Runs every rule over the tables of the scenario's mode (stSharePK or stSecPK; nothing for other
// modes). Findings come in table slot order, then record order.
std::vector<CheckFinding> checkScenario(const Scenario& s);

struct AppliedChange {
    int slot = -1;
    const char* list = "";
    int record = -1;
    const FieldDesc* field = nullptr;
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// Applies the fixes of the given findings to the scenario in place, in order, and returns every
// field it changed. Findings without a fix, stale findings and findings that do not fit the
// scenario's tables change nothing.
std::vector<AppliedChange> applyCheckFixes(Scenario& s, std::span<const CheckFinding> chosen);

// Checks and applies every safe fix, again and again while a round still changes something (a fix
// can reveal the next finding, such as an id set to none leaving half a bond), at most maxRounds
// times. Returns every change in order.
std::vector<AppliedChange> applyAllCheckFixes(Scenario& s, int maxRounds = 4);

} // namespace trell
