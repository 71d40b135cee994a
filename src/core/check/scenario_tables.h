#pragma once
// The tables of a scenario mode as the integrity check and the compare walk them: slot, record
// layout, record count and the list that shows the table ("lvGeneral"), so that a finding or a
// difference can name the row the user jumps to.

#include "model/fields.h"
#include "model/scenario.h"

#include <cstdint>
#include <span>
#include <vector>

namespace trell {

struct ModeTable {
    TKT_SecMode mode = stOther;
    int slot = -1; // SecnSlot
    RecordType type = RecordType::GlobalInfo;
    int count = 0;
    std::uint32_t recordSize = 0;
    const char* listName = ""; // the list that shows record i in row i
};

// Every table a PK mode loads, in slot order; empty for other modes.
const std::vector<ModeTable>& modeTables(TKT_SecMode mode);
// The table of a slot in the mode; nullptr when the mode has none.
const ModeTable* modeTable(TKT_SecMode mode, int slot);

// Record r of a table of the scenario as raw bytes (r within the table's count). The table's mode
// picks the array (the officer and item arrays differ between the modes).
const std::byte* recordBytes(const Scenario& s, const ModeTable& t, int r);
std::byte* recordBytes(Scenario& s, const ModeTable& t, int r);

} // namespace trell
