#pragma once
// The record dialogs by name (the name a list description gives as its editor: "TfrmCity").

#include "gui/base/edit_scheme.h"

namespace trell {

// The dialog `name`, or nullptr when there is no such dialog yet.
EditorDialog* createEditor(const QString& name, EditorContext ctx, QWidget* parent);
bool hasEditor(const QString& name);

} // namespace trell
