#include "gui/editors/uCityTech.h"

#include "gui/base/form_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

TfrmCityTech::TfrmCityTech(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKCityTech, slotCityTech, tr("都市技术"), parent)
{
    setObjectName(QStringLiteral("TfrmCityTech"));

    auto* grpBase = new QGroupBox(tr("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 2);
    // An emptied edit stores the field's none value (255, or 65535 for lp6), which the list shows
    // as a blank cell.
    f.add(tr("lp5："), addEdit(QStringLiteral("edtlp5"), "lp5"), false, true);
    f.add(tr("lp6："), addEdit(QStringLiteral("edtlp6"), "lp6"), false, true);
    f.add(tr("lp7?："), addEdit(QStringLiteral("edtlp7"), "bOther1"), false, true);
    f.add(tr("lp8?："), addEdit(QStringLiteral("edtlp8"), "bOther2"), false, true);

    auto* top = new QVBoxLayout(this);
    top->addWidget(grpBase);
    top->addStretch();
    top->addLayout(buttonRow());
}

} // namespace trell
