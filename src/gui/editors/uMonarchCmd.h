#pragma once
// TfrmMonarchCmd ("君令"): the monarch commands of a PK shared scenario, eighteen bytes each.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmMonarchCmd : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmMonarchCmd(EditorContext ctx, QWidget* parent = nullptr);

    void GetMonarchCmd(int index) { Get(index); }
    void SetMonarchCmd(int index) { Set(index); }
    void SetMonarchCmdArr() { SetArr(); }
};

} // namespace trell
