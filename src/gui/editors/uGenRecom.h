#pragma once
// TfrmGenRecom ("推荐武将"): the recommended officers, forty entries of the global info record.
// Its rows are entries of one record: the selection holds entry numbers (0 to 39) and
// CurRecIndex is the entry shown.

#include "gui/base/edit_scheme.h"

class QComboBox;

namespace trell {

class TfrmGenRecom : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmGenRecom(EditorContext ctx, QWidget* parent = nullptr);

    void GetGenRecom(int index) { Get(index); }
    void SetGenRecom(int index) { Set(index); }
    void SetGenRecomArr() { SetArr(); }

    // Writes the chosen officer into every selected entry, last to first, under the apply rule
    // with the mark taken as 0: an entry changes only when the choice differs from the shown
    // entry's officer.
    void SetArr() override;

    QComboBox* cbbGenRecom = nullptr;

private:
    const FieldDesc* m_field = nullptr; // the shown entry
};

} // namespace trell
