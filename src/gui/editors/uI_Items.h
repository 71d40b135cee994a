#pragma once
// TfrmI_Items ("名品信息"): the item states of a PK independent scenario (holder, place, state).

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmI_Items : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmI_Items(EditorContext ctx, QWidget* parent = nullptr);

    void GetI_Items(int index) { Get(index); }
    void SetI_Items(int index) { Set(index); }
    void SetI_ItemsArr() { SetArr(); }
};

} // namespace trell
