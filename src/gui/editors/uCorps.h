#pragma once
// The corps editor (PK independent scenarios): governor, ministers and owning force.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmCorps : public EditorDialog {
    Q_OBJECT
public:
    TfrmCorps(EditorContext ctx, QWidget* parent = nullptr);

    void GetCorps(int index) { Get(index); }
    void SetCorps(int index) { Set(index); }
    void SetCorpsArr() { SetArr(); }
};

} // namespace trell
