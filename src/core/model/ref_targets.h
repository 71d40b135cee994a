#pragma once
// Where the id fields point: for every reference kind of the field descriptors, the table it
// names, how many records that table has in a scenario mode, and when a record of it counts as
// empty. The integrity check and the compare read these facts here and nowhere else.

#include "model/fields.h"
#include "model/sec_types.h"

namespace trell {

struct RefTarget {
    // The table slot (SecnSlot of container/table_directory.h) that holds the records in this mode;
    // -1 when the mode stores no such table (the ids then name entries of a name list, of a fixed
    // code table, or of a table the game keeps elsewhere, such as the corps of a shared scenario).
    int slot = -1;
    // Valid ids are 0 to count - 1 (0: the kind names no table).
    int count = 0;
};

// The target of a reference kind in a PK mode (stSharePK or stSecPK).
RefTarget refTarget(RefKind kind, TKT_SecMode mode);

// The name of the table a reference kind points into, as the lists call it ("武将", "势力" …),
// marked for translation in the context "RefTargets".
const char* refKindTableName(RefKind kind);

// The field whose none value marks a record of the type as an empty slot: a force without a ruler,
// a corps without a governor, a troop type without a kind. Nullptr when the table has no notion
// of an empty record.
const FieldDesc* emptinessField(RecordType type);

} // namespace trell
