#pragma once
// Which dialog edits the records of which list, by the list's tag.

#include "editors/edit_scheme.h"

namespace trell {

// The editor of the list with `tag`, or nullptr when that table has no editor yet.
EditorDialog* createEditor(int tag, EditorContext ctx, QWidget* parent);
bool hasEditor(int tag);

} // namespace trell
