/*
 * Builds the portrait-set dialog: two edits bound to WarCG and InteriorCG in a single grid, a
 * stretch that keeps them at the top, and the shared button row.
 */
#include "gui/editors/uCGSets.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

TfrmCGSets::TfrmCGSets(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::CGSets, slotCGSets, tr("头像集合"), parent)
{
    setObjectName(QStringLiteral("TfrmCGSets"));
    auto* grid = new QGridLayout;
    FormGrid f(*this, grid, 1);
    f.add(tr("战斗容貌："), addEdit(QStringLiteral("edtWarCG"), "WarCG"), false, true);
    f.add(tr("内政容貌："), addEdit(QStringLiteral("edtInteriorCG"), "InteriorCG"), false, true);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(buttonRow());
    setMinimumWidth(280);
}

} // namespace trell
