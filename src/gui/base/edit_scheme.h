#pragma once
// The editing scheme every record dialog follows, written once. A dialog declares its controls as
// bindings to record fields (range, none value and choices come from the field's descriptor);
// this base shows the current record (Get), reads the controls into a scratch record (Set) and,
// on OK, hands the document one record edit that core applies to every selected record (SetArr):
//  - a control the user touched forces its value onto every selected record;
//  - an untouched control never writes: each record keeps its own value, also where the control
//    cannot show that value (a flag of 135 in a check box, a code without a combo item);
// and the edit is one undoable command of the document.
// Input is never dropped silently: a touched numeric edit whose text is not a number in its range
// is marked while typing (a red frame, the range in its tooltip), and OK names every such field in
// one message and keeps the dialog open. An emptied edit stores the field's none value.
// In a multi-record edit a control whose field differs among the selected records is marked (a
// tinted background and a tooltip saying how many values there are) until the user touches it.

#include "doc/record_edit.h"
#include "doc/scenario_doc.h"
#include "gui/base/edit_selection.h"
#include "model/fields.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QLabel;
class QBoxLayout;
class QAbstractItemModel;

namespace trell {

struct TSecIni;
class Prompter;

// What a dialog works on: the document (tables and names), the selection, settings and the prompter.
struct EditorContext {
    EditorContext(ScenarioDoc& d, const EditSelection& selection, TSecIni& settings, Prompter& p)
        : doc(d)
        , s(d.scenario())
        , names(d.names())
        , sel(selection)
        , ini(settings)
        , prompter(p)
    {
    }
    ScenarioDoc& doc;
    Scenario& s;
    RefLists& names;
    const EditSelection& sel;
    TSecIni& ini;
    Prompter& prompter;
};

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Numeric, IndexCombo, ValueCombo, Check };

    struct Binding {
        Kind kind = Kind::Numeric;
        const FieldDesc* field = nullptr;
        QWidget* control = nullptr;
        bool touched = false;      // the user changed the control since the record was shown
        bool tracked = true;       // false: changes never touch it (applied where they differ from the current record)
        bool shownChecked = false; // check boxes: the state Get showed
        // Numeric edits: the numbers accepted (in the units shown), besides an empty text.
        std::int64_t lo = 0;
        std::int64_t hi = 0;
        std::vector<std::int64_t> alsoAccepted; // special values outside [lo, hi] ("255" for none)
        // A stored value a preset or template put into the control, kept exactly (no rounding
        // through the shown units) while the control still shows what the preset put there.
        bool hasPreset = false;
        std::int64_t preset = 0;
        QString presetText;
        // Multi-record edits: the number of different stored values among the selected records.
        int distinct = 1;
        QString baseTip; // the control's own tooltip
        // Dialog-specific conversions, when the stored value is not shown as it is.
        std::function<void(std::int64_t stored)> show; // Get
        std::function<std::int64_t(std::int64_t current)>
            read; // Set (touched controls); current = current record's value
        // A touched value a record keeps its own for, because its own means the same (FieldEdit).
        std::function<bool(std::int64_t own, std::int64_t value)> keepsOwn;
    };

    // A dialog over the records of a table slot of the open scenario.
    EditorDialog(EditorContext ctx, RecordType type, int slot, const QString& caption, QWidget* parent = nullptr);
    // A dialog whose "records" are found otherwise (`recordAt(id)` gives the bytes of record `id`);
    // it replaces SetArr.
    EditorDialog(EditorContext ctx, RecordType type, std::function<void*(int id)> recordAt, const QString& caption,
                 QWidget* parent = nullptr);
    ~EditorDialog() override;

    // Get: shows record `index` in the controls. Set: reads the controls into the scratch record,
    // the current record supplying the values of untouched controls. SetArr: runs the record edit
    // as one command of the document. Each does nothing for a negative index. A dialog whose apply
    // goes beyond the fields (mutual bonds, entries of one officer) replaces SetArr.
    void Get(int index);
    void Set(int index);
    virtual void SetArr();

    // The edit OK would apply: the fields of every binding with their touched marks.
    RecordEdit recordEdit() const;
    // The command's name in the undo history: "修改" + the caption without "信息" ("修改武将").
    virtual QString commandText() const;

    bool bUpdate = false;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    const std::vector<std::unique_ptr<Binding>>& bindings() const { return m_bindings; }
    Binding* bindingOf(const QWidget* control) const;
    // Marks a control touched: buttons and presets that set controls call this, so that their value
    // reaches every selected record even where it equals what the control already showed.
    void markTouched(QWidget* control);
    // The scratch record of the last OK.
    const QByteArray& scratch() const { return m_scratch; }
    // Puts a stored value into a bound control as a preset does: shown through the control's
    // conversion, kept exactly on OK unless the user changes the control again, and touched.
    void presetValue(Binding& b, std::int64_t stored);

    // Input checks: a touched numeric edit holding text that is not an accepted number.
    static bool inputValid(const Binding& b);
    // The accepted numbers as text ("0-255", "0-10, 255").
    static QString rangeText(const Binding& b);
    // The controls whose input is refused, in the order of the dialog.
    QList<const Binding*> invalidInputs() const;

    // Controls bound to a field of the dialog's layout. The control's object name and accessible
    // description are `name`; its accessible name is its label's text without the trailing colon.
    // Edits take the field's range and signedness; combos its choices (index or value combo).
    QLineEdit* addEdit(const QString& name, const char* field);
    QComboBox* addCombo(const QString& name, const char* field);
    QCheckBox* addCheck(const QString& name, const char* field, const QString& caption);
    // Binds an existing control.
    Binding& bind(Kind kind, QWidget* control, const char* field);

    // A caption label for a control (its buddy); blue captions mark fields that can break the game.
    QLabel* label(const QString& text, QWidget* buddy, bool blue = false);

    // Preset mechanism ("模板：" with "套取"): each preset gives stored values for named bound
    // controls (edits show the number, combos the item of the value). Every control a preset sets
    // counts as touched. `doneText` is the confirmation ("套取复制参数完成！！！" when empty).
    struct Preset {
        QString name;
        QList<QPair<QString, std::int64_t>> values; // control object name → value
    };
    void setPresets(QComboBox* combo, QPushButton* button, std::vector<Preset> presets, const QString& doneText = {});

protected:
    // Dialog-specific preparation before the record is shown (choice lists from the names).
    virtual void prepare() {}
    // The dialog's own rule for every selected record after its fields were written (none: empty).
    virtual std::function<void(int id, void* record)> afterRecordRule() const { return {}; }

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The buttons row ("确定", "取消") to put at the bottom of the dialog's layout.
    QBoxLayout* buttonRow();
    // The field of the dialog's layout; asserts that it exists.
    const FieldDesc* field(const char* name) const;

    EditorContext m_ctx;
    RecordType m_type;
    int m_slot = -1;
    std::function<void*(int)> m_recordAt;

private:
    void onOk();
    void track(Binding& b);
    // Shows the marks of a control: refused input, different values among the selected records.
    void refreshMarks(Binding& b);
    void countDistinctValues();
    void showValue(Binding& b, std::int64_t v);
    std::int64_t readValue(Binding& b, std::int64_t current);
    QAbstractItemModel* sharedChoices(const QString& key, const QStringList& items);

    QString m_caption;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    QByteArray m_scratch;
    QByteArray m_shown; // the current record as Get showed it
    bool m_shown_once = false;
    QComboBox* m_presetCombo = nullptr;
    std::map<QString, QAbstractItemModel*> m_choiceModels;
    std::vector<Preset> m_presets;
};

} // namespace trell
