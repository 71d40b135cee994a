#pragma once
// Value helpers shared by the editors and the list texts: stored values to control states and
// display texts and back. All are pure; values travel as 64-bit integers so that 32-bit fields
// (0 to 4294967295) keep their full range.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace trell {

// The value an emptied numeric edit stores, by the field's maximum: 255 up to 255, 65535 up to
// 65535, 4294967295 above.
std::int64_t noneValueForMax(std::int64_t max);

// Item of an index combo that shows a stored value. The combo's last item stands for the field's
// none value: only that value selects it. A value without an item (a stored value equal to the
// last item's index included) shows no selection (−1), so that an untouched OK keeps it.
// lastIsNone = false for combos whose last item is an ordinary value (no "无" item).
int GetCbbIndex(std::int64_t value, int count, std::int64_t noneValue, bool lastIsNone = true);

// Value of an index combo's item: −1 → the old value (the none value for an empty combo); an
// ordinary item → its index; the last item → the none value; anything else → the old value.
std::int64_t GetCbbValue(int index, int count, std::int64_t noneValue, std::int64_t oldValue, bool lastIsNone = true);

// Reading a numeric edit's text (GetEdtValue without the control): empty text gives the none
// value of the maximum and leaves the touched mark alone; text that is not a number, or a number
// outside [min, max], gives the old value and clears the touched mark (bad input is dropped
// silently). Numbers are read as 64-bit integers.
struct EdtValue {
    std::int64_t value = 0;
    bool clearTouched = false;
};
EdtValue GetEdtValue(const QString& text, std::int32_t min, std::int64_t max, std::int64_t old);
// The same without a touched mark.
std::int64_t GetStrValue(const QString& text, std::int64_t min, std::int64_t max, std::int64_t old);

// The apply rule of a multi-record edit: a touched control forces its value; otherwise a value
// that equals the current record's keeps each record's own; otherwise the new value is written.
std::int64_t GetArrValue(bool touched, std::int64_t own, std::int64_t cur, std::int64_t newValue);

// value = special → text, else the value in decimal.
QString GetValueStr(std::int64_t value, std::int64_t special, const QString& text);

// A fixed table's name for a code, in the interface's language (shownText); 255 and 65535 give
// the none text, other codes their number.
QString GetArrName(std::int64_t value, std::span<const QString> table, const QString& noneText = {});

// A name list's line for an id; 255 and 65535 give the none text, ids beyond the list their number.
QString GetLstName(std::int64_t value, const QStringList& list, const QString& noneText = {});

// A specialty slot as text: level 0 or 255 → empty; id 255 → "无-" + level; else the specialty's
// name and the level without a separator ("奋战2").
QString GetSpEffStr(std::int64_t id, std::int64_t level);

} // namespace trell
