/*
 * Builds the corps dialog: five combos bound to the corps' governor, its three ministers and its
 * owning force, all with blue captions. Below them come the note that explains blue captions and
 * the shared button row.
 */
#include "gui/editors/uCorps.h"

#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace trell {

TfrmCorps::TfrmCorps(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Corps, slotCorps, tr("军团信息"), parent)
{
    setObjectName(QStringLiteral("TfrmCorps"));

    auto* grpBase = new QGroupBox(tr("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 1);
    // Every field of a corps ties officers and forces together: all captions are blue.
    f.add(tr("都督："), addCombo(QStringLiteral("cbbGovernor"), "Governor"), true);
    f.add(tr("军师重臣："), addCombo(QStringLiteral("cbbJSMinister"), "JSMinister"), true);
    f.add(tr("内政重臣："), addCombo(QStringLiteral("cbbNZMinister"), "NZMinister"), true);
    f.add(tr("军事重臣："), addCombo(QStringLiteral("cbbMtMinister"), "MtMinister"), true);
    f.add(tr("势力编号："), addCombo(QStringLiteral("cbbPowerID"), "PowerID"), true);

    auto* top = new QVBoxLayout(this);
    top->addWidget(grpBase);
    top->addWidget(noteLabel(blueItemsNote(), "#0000ff", this));
    // The stretch before the buttons keeps the group at the top when the dialog is taller than its
    // fields.
    top->addStretch();
    top->addLayout(buttonRow());
}

} // namespace trell
