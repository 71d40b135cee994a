#pragma once
// TfrmPrestige ("威名"): the prestige titles of a PK shared scenario.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmPrestige : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmPrestige(EditorContext ctx, QWidget* parent = nullptr);

    void GetPrestige(int index) { Get(index); }
    void SetPrestige(int index) { Set(index); }
    void SetPrestigeArr() { SetArr(); }
};

} // namespace trell
