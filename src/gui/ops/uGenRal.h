#pragma once
// TfrmGenRal ("武将亲近感"): edits the selected affinity entries of the current officer
// (CurGenRal) under the editing scheme: the officer an entry names and its signed value.

#include "gui/base/edit_scheme.h"

class QComboBox;
class QLineEdit;

namespace trell {

class TfrmGenRal : public EditorDialog {
    Q_OBJECT
public:
    // The selection holds affinity entry numbers (0 to 99); CurRecIndex is the entry shown.
    TfrmGenRal(EditorContext ctx, int curGenRal, QWidget* parent = nullptr);

    // Writes the edit into every selected entry of CurGenRal, last to first, under the apply rule.
    void SetArr() override;
    QString commandText() const override;

    QComboBox* cbbGenRel = nullptr;
    QLineEdit* edtRelV = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_curGenRal;
    const FieldDesc* m_idField = nullptr;
    const FieldDesc* m_valueField = nullptr;
};

} // namespace trell
