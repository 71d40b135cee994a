/*
 * Builds the troop-type dialog: a grid of the type's fields on the left, a read-only help memo on
 * the right, and the shared button row beneath. Each addEdit, addCombo and addCheck call binds a
 * widget to a record field by name, and FormGrid places that widget with its caption. Records are
 * read and written through those bindings; the layout plays no part in it. showEvent places the
 * window again each time the dialog is shown.
 */
#include "gui/editors/uArm.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/base/placement.h"
#include "gui/editors/editor_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

TfrmArm::TfrmArm(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Arm, slotArm, tr("兵种信息"), parent)
{
    setObjectName(QStringLiteral("TfrmArm"));

    auto* fields = new QGroupBox(tr("兵种参数"), this);
    fields->setObjectName(QStringLiteral("grpArm"));
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 2);
    // The combat values and costs show their accepted range as hint.
    f.add(tr("攻击："), addEdit(QStringLiteral("edtAtt"), "Att"), false, true);
    f.add(tr("破坏："), addEdit(QStringLiteral("edtDes"), "Des"), false, true);
    f.add(tr("防御："), addEdit(QStringLiteral("edtDef"), "Def"), false, true);
    f.add(tr("机动："), addEdit(QStringLiteral("edtSup"), "Sup"), false, true);
    f.add(tr("射程："), addEdit(QStringLiteral("edtRange"), "Range"), false, true);
    f.add(tr("费用："), addEdit(QStringLiteral("edtExpe"), "Expe"), false, true);
    f.add(tr("耐久："), addEdit(QStringLiteral("edtDura"), "Dura"), false, true);
    f.add(tr("分类："), addCombo(QStringLiteral("cbbArmType"), "aType"));
    f.add(tr("特殊效果："), addCombo(QStringLiteral("cbbSpEff"), "SpEff"));
    QComboBox* tech = addCombo(QStringLiteral("cbbTech"), "Tech");
    tech->setToolTip(tr("目前只作用于兵器"));
    f.add(tr("必要技术："), tech);
    // The hint names the useful proficiencies; the game copes with up to 5000.
    QLineEdit* upper = addEdit(QStringLiteral("edtUpper"), "Upper");
    // Upper is added without the fourth f.add argument, so it doesn't get the range hint the
    // combat values get. Instead it carries this fixed tooltip.
    upper->setToolTip(QStringLiteral("0-3000"));
    f.add(tr("必要熟练："), upper);
    QLineEdit* lp1B = addEdit(QStringLiteral("edtlp1B"), "lp1B");
    lp1B->setToolTip(QStringLiteral("0-255"));
    f.add(tr("lp1B："), lp1B);
    // These fields have no caption of their own. fieldCaption builds it from the record name, and
    // the object name is "edt" plus that name: "lp10" gives the edit "edtlp10" bound to field
    // lp10, captioned "lp10：".
    for (const char* name : {"lp5", "lp6", "lp7", "lp8", "lp10", "lp12", "lp14"}) {
        const QString n = QString::fromLatin1(name);
        f.add(fieldCaption(n), addEdit(QStringLiteral("edt") + n, name), false, true);
    }
    f.addWide(addCheck(QStringLiteral("chkSubord"), "Subord", tr("部落从属")));
    // A stretch on the row after the last field keeps the fields at the top of their group when
    // the memo makes the dialog taller.
    grid->setRowStretch(grid->rowCount(), 1);

    QGroupBox* help = helpGroup(tr("分类：设定为非‘无’\n\n"
                                   "lp1B：兵种是否可用，要\n使用设定为0。\n\n"
                                   "lp5：跟破坏伤害有关\n出征兵种（枪、骑、弓）\n设定为不是255\n，不然破坏为0。\n"
                                   "兵器与船类，设定为255即\n可。\n\n"
                                   "lp14：兵击"),
                                this);
    help->setMinimumWidth(200);

    auto* body = new QHBoxLayout;
    // Spare width is shared 3:2, so the field group gets three fifths and the memo two fifths. The
    // memo never drops below its 200-pixel minimum.
    body->addWidget(fields, 3);
    body->addWidget(help, 2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttonRow());
}

void TfrmArm::showEvent(QShowEvent* e)
{
    // This runs on every show, not only the first, so the dialog is placed again each time it
    // opens.
    EditorDialog::showEvent(e);
    // The troop types always open over the middle of the main window.
    placeWindow(this, kPlaceCentreOfMainWindow);
}

} // namespace trell
