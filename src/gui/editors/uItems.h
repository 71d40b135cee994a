#pragma once
// TfrmItems ("名品信息"): the items of a PK shared scenario.

#include "gui/base/edit_scheme.h"

class QGroupBox;

namespace trell {

// The holder group both item dialogs show: holding force and officer, former holder, the city
// where the item lies and its state.
QGroupBox* itemHolderGroup(EditorDialog& dlg);

class TfrmItems : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmItems(EditorContext ctx, QWidget* parent = nullptr);

    void GetItems(int index) { Get(index); }
    void SetItems(int index) { Set(index); }
    void SetItemsArr() { SetArr(); }

    // The model combos (lp7, lp8) carry no touched mark: a choice reaches the selected items
    // only where it differs from the current item's model.
    void SetArr() override;
};

} // namespace trell
