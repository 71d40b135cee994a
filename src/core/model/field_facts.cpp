/*
 * Writes editor facts into the field descriptors of one record layout and picks the default choice
 * source for each reference kind. Every FactSetter setter goes through each(), which matches a
 * name or a "#" pattern with factNameMatches() against every descriptor of the layout and applies
 * one change to each match. Setters return the setter, so calls chain, and a later call on the
 * same field overrides an earlier one.
 */
#include "model/field_facts.h"

#include "model/records.h"
#include "settings/ref_lists.h"

#include <cassert>
#include <cctype>

namespace trell {

namespace {

FieldChoice nameChoice(NameListId list, int count)
{
    return FieldChoice{ChoiceKind::NameList, std::uint8_t(list), std::uint16_t(count), true};
}

} // namespace

// Officers, forces and corps get list kinds of their own, Specialty gets its code table, and most
// other kinds get a name list of a fixed length whose last item is "无". None, WarScene and
// PowColor fall through to a default FieldChoice, the same as a plain number.
FieldChoice defaultChoice(RefKind ref)
{
    switch (ref) {
    case RefKind::Officer: return FieldChoice{ChoiceKind::Officers};
    case RefKind::Force: return FieldChoice{ChoiceKind::Forces};
    case RefKind::Corps: return FieldChoice{ChoiceKind::Corps};
    case RefKind::City: return nameChoice(nlCity, kCityCount);
    case RefKind::Tactic: return nameChoice(nlTactic, kTacticNameCount);
    case RefKind::BondKind: return nameChoice(nlBond, kBondCount);
    case RefKind::MinisterTrait: return nameChoice(nlMinister, kMinisterCount);
    case RefKind::Prestige: return nameChoice(nlPrestige, kPrestigeCount);
    case RefKind::OfficialPost: return nameChoice(nlOfficialPost, 82);
    case RefKind::Tactical: return nameChoice(nlTactical, kTacticalCount);
    case RefKind::MonarchCmd: return nameChoice(nlMonarchCmd, kMonarchCmdCount);
    case RefKind::CityTech: return nameChoice(nlCityTech, kCityTechCount);
    case RefKind::Arm: return nameChoice(nlArm, kArmCount);
    case RefKind::TribeType: return nameChoice(nlTribeEffect, kTribeTypeCount);
    case RefKind::Country: return nameChoice(nlCountry, 43);
    case RefKind::Specialty: return FieldChoice{ChoiceKind::CodeTable, std::uint8_t(CodeTableId::Specialty)};
    case RefKind::None:
    case RefKind::WarScene:
    case RefKind::PowColor: break;
    }
    return {};
}

bool factNameMatches(std::string_view pattern, std::string_view name)
{
    // Only the first '#' splits the pattern, so a second '#' would be part of the suffix and
    // compared literally.
    const std::size_t hash = pattern.find('#');
    if (hash == std::string_view::npos)
        return pattern == name;
    const std::string_view prefix = pattern.substr(0, hash), suffix = pattern.substr(hash + 1);
    // The strict "<=" demands at least one character between prefix and suffix. With "SpEff#V",
    // "SpEffV" (6 characters, not above 5 + 1) fails, while "SpEff12V" passes because its middle
    // is "12".
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return false;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    for (const char c : digits) {
        // The middle may hold only digits, so "LendBoon#" does not match "LendBoonID5": its middle
        // is "ID5".
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

template <class Fn>
FactSetter& FactSetter::each(std::string_view name, Fn fn)
{
    bool found = false;
    // There is no early exit: a pattern applies to every matching field, for example all twenty
    // SpEff#V level bytes.
    for (FieldDesc& f : m_fields) {
        if (factNameMatches(name, f.name)) {
            fn(f);
            found = true;
        }
    }
    assert(found && "a fact names a field the layout does not have");
    (void)found;
    return *this;
}

FactSetter& FactSetter::range(std::string_view name, std::int64_t min, std::int64_t max)
{
    // Sets both bounds as given; it does not check that min is at most max.
    return each(name, [&](FieldDesc& f) {
        f.min = min;
        f.max = max;
    });
}

FactSetter& FactSetter::none(std::string_view name, std::int64_t none)
{
    return each(name, [&](FieldDesc& f) { f.none = none; });
}

FactSetter& FactSetter::noNone(std::string_view name)
{
    return each(name, [](FieldDesc& f) { f.hasNone = false; });
}

FactSetter& FactSetter::names(std::string_view name, int list, int count, bool lastIsNone)
{
    return each(name, [&](FieldDesc& f) {
        f.choice = FieldChoice{ChoiceKind::NameList, std::uint8_t(list), std::uint16_t(count), lastIsNone};
    });
}

FactSetter& FactSetter::codes(std::string_view name, CodeTableId table, bool lastIsNone, ChoiceNumbering numbering)
{
    return each(name, [&](FieldDesc& f) {
        // A code table's length comes from the table itself, so the count slot stays 0.
        f.choice = FieldChoice{ChoiceKind::CodeTable, std::uint8_t(table), 0, lastIsNone, numbering};
    });
}

FactSetter& FactSetter::officers(std::string_view name)
{
    return each(name, [](FieldDesc& f) { f.choice = FieldChoice{ChoiceKind::Officers}; });
}

FactSetter& FactSetter::forces(std::string_view name)
{
    return each(name, [](FieldDesc& f) { f.choice = FieldChoice{ChoiceKind::Forces}; });
}

FactSetter& FactSetter::corps(std::string_view name)
{
    return each(name, [](FieldDesc& f) { f.choice = FieldChoice{ChoiceKind::Corps}; });
}

FactSetter& FactSetter::plain(std::string_view name)
{
    // Resets the choice to a default FieldChoice, so a reference field is edited as a bare number.
    return each(name, [](FieldDesc& f) { f.choice = FieldChoice{}; });
}

} // namespace trell
