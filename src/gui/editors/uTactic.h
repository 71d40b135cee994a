#pragma once
// The tactic editor (TfrmTactic): the 57 parameters of the tactics of a PK shared scenario, four of
// them shown in game units; a help panel that documents the field being edited; and a template
// group that copies every parameter of another tactic, from the default-parameter template or
// from the open scenario, into the dialog.

#include "gui/base/edit_scheme.h"
#include "model/records.h"

#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QAction;

namespace trell {

class TfrmTactic : public EditorDialog {
    Q_OBJECT
public:
    explicit TfrmTactic(EditorContext ctx, QWidget* parent = nullptr);

    // The scheme's routines under this dialog's names.
    void GetTactic(int index) { Get(index); }
    // Shows record `index` of `table` (the template or the scenario's tactics) in the edits; the
    // current record stays the one the dialog was opened on. Every edit is touched and keeps the
    // shown record's stored value exactly unless the user changes it.
    void GetTactic(int index, std::span<const TS13Tactic> table);
    void SetTactic(int index) { Set(index); }
    void SetTacticArr() { SetArr(); }

    // "套取": copies template cbbDef's parameters into the edits. "定位": selects the template
    // whose number edt1 holds.
    void btnGetClick();
    void btnGOClick();

    QTextEdit* redtHelp = nullptr;
    QAction* mniN1 = nullptr; // 复制
    QAction* mniN2 = nullptr; // 全选
    QComboBox* cbbDef = nullptr;
    QPushButton* btnGet = nullptr;
    QCheckBox* chkDefTac = nullptr;
    QLineEdit* edt1 = nullptr;
    QPushButton* btnGO = nullptr;

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addTacticEdit(const QString& name, const char* field);
    // The show and read hooks of a field stored in units of `unit` (none value `special`) and of
    // a range field stored in steps.
    static void convertUnits(Binding& b, int unit, std::int64_t special);
    static void convertRange(Binding& b);
};

} // namespace trell
