#pragma once
// The editing scheme every record dialog follows, written once. A dialog declares its controls as
// bindings to record fields; this base shows the current record (Get), reads the controls into a
// scratch record (Set) and writes the scratch record into every selected record (SetArr) so that
// only what the user changed reaches all of them:
//  - a control the user touched forces its value onto every selected record;
//  - an untouched control whose value equals the current record's keeps each record's own value;
//  - any other value (a check box flipped, a value read back differently) is written.
// Bad input in a numeric edit is dropped silently; an emptied edit stores the field's none value.

#include "main/edit_selection.h"
#include "model/fields.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QLabel;
class QGridLayout;
class QBoxLayout;
class QAbstractItemModel;

namespace trell {

struct TSecIni;
class Prompter;

// What a dialog works on: the tables, the names, the selection, settings and the prompter.
struct EditorContext {
    Scenario& s;
    RefLists& names;
    const EditSelection& sel;
    TSecIni& ini;
    Prompter& prompter;
};

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Numeric, SignedNumeric, IndexCombo, ValueCombo, Check };

    struct Binding {
        Kind kind = Kind::Numeric;
        const FieldDesc* field = nullptr;
        QWidget* control = nullptr;
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t noneValue = 255; // index combos: the value of the last item
        bool lastIsNone = true;       // index combos whose last item is an ordinary value say false
        bool tracked = true;          // changes set the touched mark
        bool touched = false;         // the control's touched mark
        // Dialog-specific conversions, when the stored value is not shown as it is.
        std::function<void(std::int64_t stored)> show;          // Get
        std::function<std::int64_t(std::int64_t current)> read; // Set; current = current record's value
    };

    // `recordAt(id)` gives the bytes of record `id` of the dialog's table.
    EditorDialog(EditorContext ctx, RecordType type, std::function<void*(int id)> recordAt, const QString& caption,
                 QWidget* parent = nullptr);
    ~EditorDialog() override;

    // Get: shows record `index` in the controls. Set: reads the controls into the scratch record,
    // the current record supplying the old values. SetArr: writes the scratch record into every
    // selected record under the apply rule. Each does nothing for a negative index. A dialog whose
    // apply goes beyond the fields (mutual bonds, entries of one officer) replaces SetArr.
    void Get(int index);
    void Set(int index);
    virtual void SetArr();

    bool bUpdate = false;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    const std::vector<std::unique_ptr<Binding>>& bindings() const { return m_bindings; }
    Binding* bindingOf(const QWidget* control) const;
    // The scratch record of the last OK.
    const QByteArray& scratch() const { return m_scratch; }

    // Factories for the controls of a binding. The control's object name and accessible description
    // are `name`; its accessible name is the label's text without the trailing colon.
    QLineEdit* addEdit(const QString& name, const char* field, std::int64_t min, std::int64_t max,
                       bool isSigned = false);
    QComboBox* addIndexCombo(const QString& name, const char* field, const QStringList& items, std::int64_t noneValue,
                             bool lastIsNone = true);
    // An index combo over a choice model that several combos of the dialog share (2166 officers
    // are built once, not once per combo).
    QComboBox* addIndexCombo(const QString& name, const char* field, QAbstractItemModel* model, std::int64_t noneValue,
                             bool lastIsNone = true);
    QAbstractItemModel* sharedChoices(const QString& key, const std::function<QStringList()>& make);
    // Items carry their stored values; the last item "无" (or the default entry) is 255 unless given.
    QComboBox* addValueCombo(const QString& name, const char* field, const QList<QPair<QString, std::int64_t>>& items);
    QCheckBox* addCheck(const QString& name, const char* field, const QString& caption);
    // Binds an existing control.
    Binding& bind(Kind kind, QWidget* control, const char* field);

    // A caption label for a control (its buddy); blue captions mark fields that can break the game.
    QLabel* label(const QString& text, QWidget* buddy, bool blue = false);

    // Preset mechanism ("模板：" with "套取"): each preset gives values for named edits.
    struct Preset {
        QString name;
        QList<QPair<QString, std::int64_t>> values; // control object name → value
    };
    void setPresets(QComboBox* combo, QPushButton* button, std::vector<Preset> presets);

protected:
    // Dialog-specific preparation before the record is shown (choice lists from the names).
    virtual void prepare() {}
    // After every field of one selected record was written (SetArr), before the next record.
    virtual void afterRecordWritten(int id, void* record)
    {
        Q_UNUSED(id)
        Q_UNUSED(record)
    }

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The buttons row ("确定", "取消") to put at the bottom of the dialog's layout.
    QBoxLayout* buttonRow();

    EditorContext m_ctx;
    RecordType m_type;
    std::function<void*(int)> m_recordAt;

private:
    void onOk();
    void track(Binding& b);
    void showValue(Binding& b, std::int64_t v);
    std::int64_t readValue(Binding& b, std::int64_t current);

    QString m_caption;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    QByteArray m_scratch;
    bool m_shown = false;
    QComboBox* m_presetCombo = nullptr;
    std::map<QString, QAbstractItemModel*> m_choiceModels;
    std::vector<Preset> m_presets;
};

// Access to the records of one table by id, for EditorDialog's recordAt (null outside the table).
template <class T, std::size_t N>
std::function<void*(int)> recordsOf(std::array<T, N>& table)
{
    return [&table](int id) -> void* { return (id >= 0 && id < int(N)) ? &table[std::size_t(id)] : nullptr; };
}

// The officer choice list: "id：name" for ids 0 to 2164, then "无".
QStringList officerChoiceItems(const RefLists& names);
// A name list padded or cut to `count` lines, then "无".
QStringList listChoiceItems(const QStringList& list, int count);

} // namespace trell
