#include "gui/editors/uPass.h"

#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

TfrmPass::TfrmPass(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Pass, slotPass, tr("关隘"), parent)
{
    setObjectName(QStringLiteral("TfrmPass"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 2);
    // The owner: every force with a ruler, then "无". A force without an item shows no selection
    // and each pass keeps its own unless the combo is changed.
    // The combo carries no touched mark: the force finally chosen reaches the other selected
    // passes only where it differs from the current pass's (another force and back changes nothing).
    QComboBox* power = addCombo(QStringLiteral("cbbPowerID"), "PowerID");
    bindingOf(power)->tracked = false;
    f.add(tr("势力："), power);
    f.add(tr("耐久："), addEdit(QStringLiteral("edtDura"), "Dura"), false, true);
    for (const char* field : {"lpC", "lpD", "lpE", "lpF", "lp10"}) {
        const QString name = QString::fromLatin1(field);
        f.add(fieldCaption(name), addEdit(QStringLiteral("edt") + name, field), false, true);
    }
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(buttonRow());
}

} // namespace trell
