#pragma once
// TfrmTribeType ("部落效果"): the tribe effects of a PK shared scenario, with the six effect kinds
// as templates.

#include "gui/base/edit_scheme.h"

class QComboBox;

namespace trell {

class TfrmTribeType : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmTribeType(EditorContext ctx, QWidget* parent = nullptr);

    void GetTribeType(int index) { Get(index); }
    void SetTribeType(int index) { Set(index); }
    void SetTribeTypeArr() { SetArr(); }

    QComboBox* cbbDef = nullptr;
};

} // namespace trell
