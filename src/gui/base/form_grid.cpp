/*
 * Lays captioned controls into a QGridLayout as column pairs, caption then control, filled row by
 * row. FormGrid counts the cells placed in m_n and derives each cell's row and column from that
 * count. addWide closes the partly filled row and spans a widget over every column. fitToItems and
 * noteLabel are standalone helpers for combo widths and coloured wrapped notes.
 */
#include "gui/base/form_grid.h"

#include "gui/base/edit_scheme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace trell {

void fitToItems(QComboBox* combo, int minChars, int maxChars)
{
    // minimumContentsLength counts average characters; a CJK character is about two of them.
    const QFontMetrics fm(combo->font());
    const int average = std::max(1, fm.averageCharWidth());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
    // Rounds up: a widest item of 70 px at an average of 7 px gives 10 characters, then clamped to
    // minChars..maxChars.
    combo->setMinimumContentsLength(std::clamp((widest + average - 1) / average, minChars, maxChars));
}

FormGrid::FormGrid(EditorDialog& dlg, QGridLayout* grid, int columns)
    : m_dlg(dlg)
    , m_grid(grid)
    , m_columns(columns)
{
}

void FormGrid::add(const QString& caption, QWidget* control, bool blue, bool rangeHint)
{
    // With 2 columns, cell 3 goes to row 1, grid column 2, and its control to grid column 3.
    const int row = m_n / m_columns, col = (m_n % m_columns) * 2;
    m_grid->addWidget(m_dlg.label(caption, control, blue), row, col, Qt::AlignRight);
    m_grid->addWidget(control, row, col + 1);
    if (rangeHint) {
        if (const EditorDialog::Binding* b = m_dlg.bindingOf(control)) {
            // The hint uses the field descriptor's min and max, not the binding's lo, hi or
            // special values, and is skipped for unbound controls.
            const QString range = QStringLiteral("%1-%2").arg(b->field->min).arg(b->field->max);
            control->setToolTip(EditorDialog::tr("范围：%1").arg(range));
            if (auto* e = qobject_cast<QLineEdit*>(control))
                e->setPlaceholderText(range);
        }
    }
    ++m_n;
}

void FormGrid::addWide(QWidget* w)
{
    // Starts on the first empty row: with 2 columns, 3 cells placed gives row 2, as does 4.
    const int row = (m_n + m_columns - 1) / m_columns;
    m_grid->addWidget(w, row, 0, 1, m_columns * 2);
    m_n = (row + 1) * m_columns;
}

QLabel* noteLabel(const QString& text, const char* colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    // The colour text goes into the style sheet unchanged, so it must be a valid CSS colour.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

} // namespace trell
