#pragma once
// A record dialog's OK as data: which records of which table, the current record as the dialog
// first showed it, and for every bound field the value read back and whether the user touched its
// control. Core applies it under the editors' apply rule, so the rule is one piece of code that
// every dialog shares and that tests can drive without widgets.

#include "model/fields.h"
#include "model/scenario.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

namespace trell {

struct FieldEdit {
    const FieldDesc* field = nullptr;
    std::int64_t value = 0; // the value the control reads back (the current record's for untouched controls)
    bool touched = false;
    // A touched value that a record's own value already stands for (a range of 0, "single
    // target", where the record holds another value below 1000): that record keeps its own.
    std::function<bool(std::int64_t own, std::int64_t value)> keepsOwn;
};

struct RecordEdit {
    int slot = -1;                 // the table, by its slot in the open mode
    RecordType type{};             // its record layout (checked against the slot's)
    std::vector<int> ids;          // the selected records, in the list's order (SelIDLst)
    int current = -1;              // the record the dialog showed (CurRecIndex)
    QByteArray currentRecord;      // that record's bytes as first shown
    std::vector<FieldEdit> fields; // every bound field
    // A dialog's own rule, run on every selected record after its fields were written.
    std::function<void(int id, void* record)> afterRecord;
};

// Writes the edit into every selected record, from the last to the first: a touched field takes
// its value; an untouched one keeps each record's own value unless the value read back differs
// from the current record's (GetArrValue). Ids outside the table are skipped. False (nothing
// written) when the slot, layout or current record do not fit the open scenario.
bool applyRecordEdit(Scenario& s, const RecordEdit& e);

} // namespace trell
