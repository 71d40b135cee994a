/*
 * Applies a dialog's recorded edit to the selected records of one table of the open scenario. It
 * first checks that the slot's layout, the current record's index and the current record's size
 * all fit the mode.
 */
#include "doc/record_edit.h"

#include "container/table_directory.h"
#include "text/value_helpers.h"

namespace trell {

bool applyRecordEdit(Scenario& s, const RecordEdit& e)
{
    const TKT_SecMode mode = s.mode();
    if (e.slot < 0 || e.slot >= kSecnSlotCount || secnRecordType(mode, e.slot) != e.type)
        return false;
    const std::span<std::byte> table = secnTableBytes(s, mode, e.slot);
    const std::uint32_t size = recordSize(e.type);
    const int count = secnRecordCount(mode, e.slot);
    if (table.empty() || e.current < 0 || e.current >= count || e.currentRecord.size() != qsizetype(size))
        return false;
    // Records are written from last to first. An afterRecord rule sees each record after all its
    // fields are written. keepsOwn is consulted only for touched fields.
    for (auto it = e.ids.crbegin(); it != e.ids.crend(); ++it) {
        const int id = *it;
        if (id < 0 || id >= count)
            continue;
        void* rec = table.data() + std::size_t(id) * size;
        for (const FieldEdit& f : e.fields) {
            if (!f.field)
                continue;
            const std::int64_t own = readField(rec, *f.field);
            if (f.touched && f.keepsOwn && f.keepsOwn(own, f.value))
                continue;
            const std::int64_t v =
                GetArrValue(f.touched, own, readField(e.currentRecord.constData(), *f.field), f.value);
            writeField(rec, *f.field, v);
        }
        if (e.afterRecord)
            e.afterRecord(id, rec);
    }
    return true;
}

} // namespace trell
