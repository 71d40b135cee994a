/*
 * Maps a list onto the bytes of its scenario table. listTable works out the layout once: in the
 * two PK modes, either each row is a whole record of the slot, or each row is one element of a
 * numbered field in the slot's first record. rowBytes then uses that layout to find row i at first
 * + i × stride. It returns an empty span when the row, the mode or the table's size does not fit,
 * so callers test for empty instead of checking bounds themselves.
 */
#include "table/list_table.h"

#include "container/table_directory.h"

#include <algorithm>
#include <string>

namespace trell {

namespace {

// The elements of a numbered field, in order: "base[0]", "base[1]", … (or "base1", "base2", …).
std::vector<const FieldDesc*> elementsOf(RecordType type, const std::string& base)
{
    std::vector<const FieldDesc*> out;
    // The naming style is chosen by probing "base[0]": with it the names run "base[0]", "base[1]",
    // …; without it "base1", "base2", …. The loop stops at the first name that is missing, so a
    // gap ends the list and a field with neither style gives an empty result.
    const bool zeroBased = findField(type, base + "[0]") != nullptr;
    for (int k = 0;; ++k) {
        const std::string name = zeroBased ? base + "[" + std::to_string(k) + "]" : base + std::to_string(k + 1);
        const FieldDesc* f = findField(type, name);
        if (!f)
            return out;
        out.push_back(f);
    }
}

} // namespace

int ListTable::fieldIndex(std::string_view name) const
{
    // Linear search; the first field with the name wins.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name)
            return int(i);
    }
    return -1;
}

ListTable listTable(const ListDesc& list, TKT_SecMode mode)
{
    ListTable t;
    t.slot = list.slot;
    t.mode = mode;
    // A list without a rowCount function counts as showing no rows.
    const int rows = list.rowCount ? list.rowCount(mode) : 0;
    const int records = secnRecordCount(mode, list.slot); // 0 when the mode stores no such table
    // Only stSharePK and stSecPK yield a table; every other case returns count 0, so exists() is
    // false.
    if ((mode != stSharePK && mode != stSecPK) || list.slot < 0 || rows <= 0 || records <= 0)
        return t;
    t.type = secnRecordType(mode, list.slot);
    if (list.elementField.empty()) {
        // Whole records lie back to back from offset 0, so stride equals the record size.
        t.stride = t.size = recordSize(t.type);
        t.count = std::min(rows, records);
        t.fields = fieldsOf(t.type);
        return t;
    }
    // Rows are the elements of one field of the slot's first record.
    const std::vector<const FieldDesc*> elements = elementsOf(t.type, list.elementField);
    // Two elements are needed to derive the stride.
    if (elements.size() < 2)
        return t;
    const FieldDesc& e0 = *elements[0];
    t.first = e0.offset;
    // Row i is at first + i × stride. For example, elements at offsets 100 and 104 give first 100,
    // stride 4, and row 3 at 112.
    t.stride = elements[1]->offset - e0.offset;
    t.size = e0.size;
    t.count = std::min(rows, int(elements.size()));
    // The one field starts at offset 0 of the row's bytes and carries the base name without an
    // index.
    t.fields.push_back(FieldDesc{list.elementField, 0, e0.size, e0.isSigned, e0.isBytes, e0.ref});
    return t;
}

namespace {

// Shared by both rowBytes overloads; Span takes its constness from what secnTableBytes returns for
// S.
template <class S>
auto rowSpan(S& s, const ListTable& t, int row)
{
    using Span = decltype(secnTableBytes(s, stSharePK, 0));
    if (row < 0 || row >= t.count || s.mode() != t.mode)
        return Span{};
    const Span table = secnTableBytes(s, t.mode, t.slot);
    const std::size_t at = std::size_t(t.first) + std::size_t(row) * t.stride;
    // A row whose bytes would run past the table yields an empty span rather than a short one.
    if (at + t.size > table.size())
        return Span{};
    return table.subspan(at, t.size);
}

} // namespace

std::span<std::byte> rowBytes(Scenario& s, const ListTable& t, int row)
{
    return rowSpan(s, t, row);
}

std::span<const std::byte> rowBytes(const Scenario& s, const ListTable& t, int row)
{
    return rowSpan(s, t, row);
}

} // namespace trell
