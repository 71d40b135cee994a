#pragma once
// The items of a coded field's combo box, built from the field's choice source: the same list
// wherever the field is edited.

#include "model/fields.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace trell {

struct ChoiceList {
    QStringList texts;
    // Value combos: the stored value of every item (the last "无" is 255). Empty for index
    // combos, whose item index is the stored value and whose last item stands for the none value.
    std::vector<std::int64_t> values;
    bool isValueCombo() const { return !values.empty(); }
};

// The items for a field; empty texts for a field without choices.
ChoiceList choiceList(const FieldDesc& f, const Scenario& s, const RefLists& names);

// A key that two fields with the same items share, so that a dialog builds a long list (2166
// officers) once for all its combos. Empty for value combos, which depend on the tables.
QString choiceKey(const FieldDesc& f);

// The officer choice list: "id：name" for ids 0 to 2164, then "无".
QStringList officerChoiceItems(const RefLists& names);
// A name list padded with numbers or cut to `count` lines, then "无".
QStringList listChoiceItems(const QStringList& list, int count);
// The force value combo: every force with a ruler as "id:ruler", then "无" (255).
ChoiceList forceChoices(const Scenario& s, const RefLists& names);
// The corps value combo. A PK shared scenario has no corps table: the items name the corps by id
// ("3:军团3"). A PK independent one lists the corps that have a governor as "id:governor".
ChoiceList corpsChoices(const Scenario& s, const RefLists& names);

} // namespace trell
