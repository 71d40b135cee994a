/*
 * Builds the minister trait editor: one kind combo bound to aType in a one-column form whose
 * control column stretches, with the button row pushed to the bottom and a minimum width of 300.
 */
#include "gui/editors/uMinister.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace trell {

TfrmMinister::TfrmMinister(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Minister, slotMinister, tr("重臣特性"), parent)
{
    setObjectName(QStringLiteral("TfrmMinister"));
    // The grid gets no widget parent here; it is added into the top layout below.
    auto* grid = new QGridLayout;
    FormGrid f(*this, grid, 1);
    f.add(tr("种类："), addCombo(QStringLiteral("cbbType"), "aType"));
    grid->setColumnStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(buttonRow());
    setMinimumWidth(300);
}

} // namespace trell
