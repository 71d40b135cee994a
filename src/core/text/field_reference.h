#pragma once
// The field reference: every table of the scenario described from its field descriptors and the
// facts on them (offset, width, signedness, range, none value, choice source), with the list
// column that shows a field and a one-line meaning where the program documents one. One text,
// written as Markdown into docs/fields.md, printed by `trellmoor-cli fields` and shown by the
// editor's "字段说明".

#include "model/fields.h"

#include <QString>

#include <optional>
#include <vector>

namespace trell {

// The tables of the reference, in record-type order.
std::vector<RecordType> referenceTables();
// A table by its record type name ("TS13Tactic") or by the name of a list that shows it
// ("lvTactic"), case-insensitively; nothing when no table has that name.
std::optional<RecordType> referenceTableNamed(const QString& name);
// The heading of a table's section ("TS13Tactic"): what the viewer and links look for.
QString referenceHeading(RecordType t);

// The reference as Markdown (a title, then one section per table), or one table's section.
QString fieldReferenceMarkdown(std::optional<RecordType> only = {});
// The same as tab-separated text: per table its name, a header line and one line per field.
QString fieldReferenceText(std::optional<RecordType> only = {});

} // namespace trell
