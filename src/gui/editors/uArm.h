#pragma once
// TfrmArm ("兵种信息"): the troop types of a PK shared scenario.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmArm : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmArm(EditorContext ctx, QWidget* parent = nullptr);

    void GetArm(int index) { Get(index); }
    void SetArm(int index) { Set(index); }
    void SetArmArr() { SetArr(); }

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
