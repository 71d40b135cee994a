#pragma once
// Layout helpers the record dialogs share: captioned controls in a grid, notes in colour.

#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace trell {

class EditorDialog;

// Lays out (caption, control) pairs in `columns` column pairs, row by row.
class FormGrid {
public:
    FormGrid(EditorDialog& dlg, QGridLayout* grid, int columns);
    // The caption becomes the control's buddy label (blue: a field that can break the game).
    // With rangeHint, a bound edit shows its field's range as tooltip ("范围：0-255") and
    // placeholder ("0-255").
    void add(const QString& caption, QWidget* control, bool blue = false, bool rangeHint = false);
    // A control over the whole width, on a row of its own.
    void addWide(QWidget* w);
    QGridLayout* grid() const { return m_grid; }

private:
    EditorDialog& m_dlg;
    QGridLayout* m_grid;
    int m_columns;
    int m_n = 0;
};

// Makes a combo wide enough to show its widest item whole, in the language shown, but no wider
// than `maxChars` average characters and no narrower than `minChars`. Call after it is filled.
void fitToItems(QComboBox* combo, int minChars, int maxChars);

// A word-wrapped note in a colour ("#0000ff" blue notes, "#ff0000" red ones).
QLabel* noteLabel(const QString& text, const char* colour, QWidget* parent);

} // namespace trell
