#pragma once
// TfrmBond ("绊信息"): the bonds of a PK shared scenario, with the usual kinds as templates.

#include "gui/base/edit_scheme.h"

class QComboBox;

namespace trell {

class TfrmBond : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmBond(EditorContext ctx, QWidget* parent = nullptr);

    void GetBond(int index) { Get(index); }
    void SetBond(int index) { Set(index); }
    void SetBondArr() { SetArr(); }

    QComboBox* cbbDef = nullptr;
};

} // namespace trell
