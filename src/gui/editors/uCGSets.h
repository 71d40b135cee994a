#pragma once
// TfrmCGSets ("头像集合"): the portrait sets of a PK shared scenario (battle and internal-affairs
// portrait of each set).

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmCGSets : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmCGSets(EditorContext ctx, QWidget* parent = nullptr);

    void GetCGSets(int index) { Get(index); }
    void SetCGSets(int index) { Set(index); }
    void SetCGSetsArr() { SetArr(); }
};

} // namespace trell
