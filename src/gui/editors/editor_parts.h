#pragma once
// Parts the record dialogs share: the read-only help memo "提示信息" beside the fields, the
// template row ("模板：" with "套取"), the edits that show a none value as an empty edit, the
// caption of a field named only by its record name, the note under dialogs with blue captions, and
// the officer's bond group.
// Their texts are translated under the context "trell::EditorParts".

#include "gui/base/edit_scheme.h"
#include "model/records.h"

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace trell {

// A group "提示信息" holding `text` in a read-only memo (object name memHelp).
QGroupBox* helpGroup(const QString& text, QWidget* parent);

// The template row: "模板：" with its combo (cbbDef) and the button "套取" (btnGet, hint
// "复制默认模板参数"), bound to the dialog's presets.
struct PresetRow {
    QHBoxLayout* layout = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
};
PresetRow presetRow(EditorDialog& dlg, std::vector<EditorDialog::Preset> presets, const QString& doneText = {});

// The officer's five bonds, "绊": for each slot k (1–5) a combo of the bond's officer (cbbGBk, field
// Bondk) and one of its bond (cbbBk, BondIDk), side by side. `out` receives them in order.
struct BondSlots {
    std::array<QComboBox*, kBondSlots> officer{};
    std::array<QComboBox*, kBondSlots> bond{};
};
QGroupBox* bondGroup(EditorDialog& dlg, BondSlots* out = nullptr);

// The caption of a field the game's data names only by its record name ("lp5" gives "lp5："): the
// colon follows the interface's language.
QString fieldCaption(const QString& name);

// The note under the dialogs whose blue captions mark fields that can break the game's logic.
QString blueItemsNote();

// An edit whose field's none value shows as an empty edit (an empty edit reads back as the none
// value, by the field's maximum).
void showNoneAsEmpty(EditorDialog::Binding& b);

// The blue note "注：参数含义参见" followed by links that open the field reference ("字段说明")
// over `dialog`: each link at the section of its table, a link without a table at the top.
struct ReferenceLink {
    QString caption;
    std::optional<RecordType> table;
};
QWidget* referenceNote(QWidget* dialog, const std::vector<ReferenceLink>& links);

} // namespace trell
