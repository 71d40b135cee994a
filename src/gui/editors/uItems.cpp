/*
 * Builds the holder group shared by both item dialogs and the shared-scenario item editor.
 * itemHolderGroup creates five new combos on the dialog it is given, so each item dialog gets its
 * own bound controls under the same object names. TfrmItems lays its property form beside that
 * group. It also overrides SetArr so that the lp7 and lp8 fields are applied to the selected items
 * without a touched mark.
 */
#include "gui/editors/uItems.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

// Its texts belong to the item dialog's context, which both item dialogs share.
QGroupBox* itemHolderGroup(EditorDialog& dlg)
{
    // Texts come from TfrmItems's translation context. The box is a child of the dialog, and the
    // caller must still put it into a layout.
    auto* box = new QGroupBox(TfrmItems::tr("持有"), &dlg);
    box->setObjectName(QStringLiteral("grpHolder"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    FormGrid f(dlg, grid, 1);
    f.add(TfrmItems::tr("持有势力："), dlg.addCombo(QStringLiteral("cbbHoldPower"), "HoldPower"));
    QComboBox* holder = dlg.addCombo(QStringLiteral("cbbHoldGeneral"), "HoldGeneral");
    QComboBox* former = dlg.addCombo(QStringLiteral("cbbOldHoldGeneral"), "OldHoldGeneral");
    // Both officer combos get room for at least 14 characters.
    holder->setMinimumContentsLength(14);
    former->setMinimumContentsLength(14);
    f.add(TfrmItems::tr("持有武将："), holder);
    f.add(TfrmItems::tr("原持有武将："), former);
    f.add(TfrmItems::tr("所在："), dlg.addCombo(QStringLiteral("cbbLocalCity"), "LocalCity"));
    f.add(TfrmItems::tr("状态："), dlg.addCombo(QStringLiteral("cbbItemState"), "ItemState"));
    // Column 1, the controls, takes any spare width, and a stretch row after the last entry keeps
    // the form at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

TfrmItems::TfrmItems(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Items, slotItems, tr("名品信息"), parent)
{
    setObjectName(QStringLiteral("TfrmItems"));

    auto* props = new QGroupBox(tr("名品属性"), this);
    props->setObjectName(QStringLiteral("grpItem"));
    auto* grid = new QGridLayout(props);
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 2);
    // Kind and class, the two models, the effect and the specialty each beside its amount, worth
    // and price, then the picture.
    f.add(tr("种类："), addCombo(QStringLiteral("cbbType"), "aType"));
    QLineEdit* cls = addEdit(QStringLiteral("edtClass"), "aClass");
    cls->setToolTip(QStringLiteral("0-255"));
    f.add(tr("分类："), cls);
    f.add(tr("lp7："), addCombo(QStringLiteral("cbblp7"), "lp7"));
    f.add(tr("lp8："), addCombo(QStringLiteral("cbblp8"), "lp8"));
    f.add(tr("效果："), addCombo(QStringLiteral("cbbEffect"), "Effect"));
    f.add(tr("上升值："), addEdit(QStringLiteral("edtAdvValue"), "AdvValue"));
    f.add(tr("特技："), addCombo(QStringLiteral("cbbSpEff"), "SpEff"));
    // The level of the specialty the item grants; labelled like the effect, named apart.
    QLineEdit* level = addEdit(QStringLiteral("edtSEffectV"), "SEffectV");
    level->setToolTip(QStringLiteral("0-9"));
    level->setAccessibleName(tr("特技效果"));
    // This caption repeats the one used for Effect; the accessible name set above is what tells
    // the two apart.
    f.add(tr("效果："), level);
    QLineEdit* price = addEdit(QStringLiteral("edtPrice"), "Price");
    price->setToolTip(QStringLiteral("0-255"));
    f.add(tr("价值："), price);
    QLineEdit* money = addEdit(QStringLiteral("edtMoney"), "Money");
    money->setToolTip(QStringLiteral("0-65534"));
    f.add(tr("价格："), money);
    QLineEdit* cg = addEdit(QStringLiteral("edtCG"), "CG");
    cg->setToolTip(QStringLiteral("0-65534"));
    f.add(tr("CG："), cg);
    auto* flags = new QHBoxLayout;
    flags->addWidget(addCheck(QStringLiteral("chkbFind"), "bFind", tr("发现")));
    flags->addWidget(addCheck(QStringLiteral("chkbBuy"), "bBuy", tr("购买")));
    flags->addWidget(addCheck(QStringLiteral("chkbReward"), "bReward", tr("奖赏")));
    flags->addStretch();
    // The flag row spans 4 columns, two caption and control pairs, below the last form row.
    grid->addLayout(flags, grid->rowCount(), 0, 1, 4);
    grid->setRowStretch(grid->rowCount(), 1);

    auto* body = new QHBoxLayout;
    body->addWidget(props, 3);
    body->addWidget(itemHolderGroup(*this), 2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(noteLabel(tr("说明：lp7为武器模组，lp8为名马模组"), "#0000ff", this));
    top->addLayout(buttonRow());
}

void TfrmItems::SetArr()
{
    // Nothing is applied when there is no current record index, the scratch data is empty or the
    // current record is empty.
    RecordEdit edit = recordEdit();
    if (m_ctx.sel.CurRecIndex < 0 || scratch().isEmpty() || edit.currentRecord.isEmpty())
        return;
    // Clearing touched on the lp7 and lp8 fields means they are applied to the other selected
    // records only under the rule for untouched fields.
    for (FieldEdit& fe : edit.fields) {
        if (fe.field->name == "lp7" || fe.field->name == "lp8")
            fe.touched = false;
    }
    // The edited field set is applied to the scenario as one command named by commandText.
    m_ctx.doc.run(commandText(), [&edit](Scenario& s, QStringList&) { applyRecordEdit(s, edit); });
}

} // namespace trell
