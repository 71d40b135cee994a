#pragma once
// TfrmGen_Nexus ("人物关系"): the family and bond relations of the selected PK shared officers
// under the editing scheme; afterwards the first selected officer heads his own bloodline when he
// has none, and a bond given to one officer alone is returned by its partner.

#include "gui/base/edit_scheme.h"
#include "ops/gen_ral.h"

#include <array>

class QComboBox;

namespace trell {

class TfrmGen_Nexus : public EditorDialog {
    Q_OBJECT
public:
    TfrmGen_Nexus(EditorContext ctx, QWidget* parent = nullptr);

    // The apply rule over the selected officers, then the bloodline default and the mutual bonds.
    void SetArr() override;

    // In the order of the relation fields: 血缘, 父亲, 母亲, 配偶 ×3, 义兄, 仇敌, the five bond
    // partners (cbbGB1 …) and the five bond kinds (cbbB1 …).
    std::array<QComboBox*, kNexusFieldCount> combos{};

protected:
    // The dialog has no key handling of its own: Enter does not close it.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace trell
