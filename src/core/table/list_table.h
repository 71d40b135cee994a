#pragma once
// The table behind a list: which bytes of the Scenario hold the record of row i and which fields
// that record has. Resolved from the list's slot of the table directory and the field
// descriptors, so every reader and writer of a list's records (table files, imports by list)
// uses one mapping and no code per table.

#include "model/fields.h"
#include "model/scenario.h"
#include "text/list_desc.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace trell {

struct ListTable {
    int slot = -1;
    TKT_SecMode mode = stOther;               // the scenario mode the layout belongs to
    RecordType type = RecordType::GlobalInfo; // layout of the slot's records in the mode
    std::uint32_t first = 0;                  // offset of row 0's record within the slot's table
    std::uint32_t stride = 0;                 // bytes from one row's record to the next
    std::uint32_t size = 0;                   // bytes of one row's record
    int count = 0;                            // rows with a record; 0: no table in this mode
    // The fields of one row's record, offsets from its first byte, in offset order. For a list of
    // the elements of a numbered field (lvGenRecom) one field named like the list's elementField.
    std::vector<FieldDesc> fields;

    bool exists() const { return count > 0; }
    int fieldIndex(std::string_view name) const; // −1 when the record has no such field
};

// The table of `list` in a scenario of `mode`. count is 0 when the list shows no rows in that mode
// or the mode stores no such table (the corps list of a PK shared scenario).
ListTable listTable(const ListDesc& list, TKT_SecMode mode);

// The record of a row; empty when the row is outside the table or the scenario is of another mode.
std::span<std::byte> rowBytes(Scenario& s, const ListTable& t, int row);
std::span<const std::byte> rowBytes(const Scenario& s, const ListTable& t, int row);

} // namespace trell
