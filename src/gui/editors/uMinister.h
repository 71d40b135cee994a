#pragma once
// TfrmMinister ("重臣特性"): the minister traits of a PK shared scenario.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmMinister : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmMinister(EditorContext ctx, QWidget* parent = nullptr);

    void GetMinister(int index) { Get(index); }
    void SetMinister(int index) { Set(index); }
    void SetMinisterArr() { SetArr(); }
};

} // namespace trell
