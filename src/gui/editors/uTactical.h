#pragma once
// TfrmTactical ("战术"): the tacticals of a PK shared scenario. The 120 bytes bArr are not shown
// and keep their values.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmTactical : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmTactical(EditorContext ctx, QWidget* parent = nullptr);

    void GetTactical(int index) { Get(index); }
    void SetTactical(int index) { Set(index); }
    void SetTacticalArr() { SetArr(); }
};

} // namespace trell
