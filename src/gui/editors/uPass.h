#pragma once
// The pass editor (TfrmPass): the owning force, the durability and five bytes of unknown meaning
// of the passes, in PK shared and PK independent scenarios.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmPass : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmPass(EditorContext ctx, QWidget* parent = nullptr);

    // The scheme's routines under this dialog's names.
    void GetPass(int index) { Get(index); }
    void SetPass(int index) { Set(index); }
    void SetPassArr() { SetArr(); }
};

} // namespace trell
