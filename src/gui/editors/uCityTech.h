/*
 * Declares the city tech dialog, whose Get and Set wrappers forward to EditorDialog's record
 * methods.
 */
#pragma once
// The city tech editor.

#include "gui/base/edit_scheme.h"

namespace trell {

class TfrmCityTech : public EditorDialog {
    Q_OBJECT
public:
    TfrmCityTech(EditorContext ctx, QWidget* parent = nullptr);

    void GetCityTech(int index) { Get(index); }
    void SetCityTech(int index) { Set(index); }
    void SetCityTechArr() { SetArr(); }
};

} // namespace trell
