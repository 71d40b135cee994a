#pragma once
// Writing the facts of the field descriptors: editor ranges, none values and choice sources.
// Each area of the game's tables keeps its facts in a file of its own (facts_*.cpp); the
// descriptor tables apply them once, when they are built.

#include "model/fields.h"

#include <string_view>
#include <vector>

namespace trell {

// The choices a reference field offers unless its facts say otherwise.
FieldChoice defaultChoice(RefKind ref);

// Sets facts on the fields of one record layout. A name may end in "#" followed by an optional
// suffix: "SpEff#" names SpEff1 … SpEff20 (digits only), "SpEff#V" names SpEff1V … SpEff20V.
// Naming a field that does not exist is a programming error (asserted in debug builds).
class FactSetter {
public:
    explicit FactSetter(std::vector<FieldDesc>& fields)
        : m_fields(fields)
    {
    }

    FactSetter& range(std::string_view name, std::int64_t min, std::int64_t max);
    FactSetter& none(std::string_view name, std::int64_t none);
    // The field has no none value: every value it holds is meant as an id.
    FactSetter& noNone(std::string_view name);
    // Index combo over the first `count` lines of a name list (a NameListId), then "无".
    FactSetter& names(std::string_view name, int list, int count, bool lastIsNone = true);
    // Index combo over a fixed code table, then "无" (no "无" when lastIsNone is false).
    FactSetter& codes(std::string_view name, CodeTableId table, bool lastIsNone = true,
                      ChoiceNumbering numbering = ChoiceNumbering::None);
    FactSetter& officers(std::string_view name);
    FactSetter& forces(std::string_view name);
    FactSetter& corps(std::string_view name);
    // A number edited as such even where the field is a reference.
    FactSetter& plain(std::string_view name);

private:
    template <class Fn>
    FactSetter& each(std::string_view name, Fn fn);
    std::vector<FieldDesc>& m_fields;
};

// Bool-like pattern match used by FactSetter (exposed for its test).
bool factNameMatches(std::string_view pattern, std::string_view name);

// The areas' facts.
void officerFacts(RecordType t, FactSetter& f); // officers of every layout
void worldFacts(RecordType t, FactSetter& f);   // global info, forces, corps, force colours, cities, city techs
void battleFacts(RecordType t, FactSetter& f);  // tactics, war scenes, passes
void tableFacts(RecordType t, FactSetter& f);   // troop types, tribes, items, bonds, ministers, portraits,
                                                // prestige, tacticals, monarch commands

} // namespace trell
