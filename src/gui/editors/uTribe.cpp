#include "gui/editors/uTribe.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/base/placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

void numberNewTribe(int id, TS13Tribe& tribe)
{
    if (tribe.lp8 == kNoneWord)
        tribe.lp8 = Word(id + kTribeNumberOffset);
}

TfrmTribe::TfrmTribe(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Tribe, slotTribe, tr("部落"), parent)
{
    setObjectName(QStringLiteral("TfrmTribe"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    int row = 0;
    QComboBox* lp6 = addCombo(QStringLiteral("cbblp6"), "lp6");
    lp6->setMinimumContentsLength(14);
    grid->addWidget(label(tr("lp6："), lp6), row, 0, Qt::AlignRight);
    grid->addWidget(lp6, row, 1);
    QLabel* lp6Note = noteLabel(tr("lp6关联的部落效果"), "#0000ff", this);
    lp6Note->setWordWrap(false);
    grid->addWidget(lp6Note, row, 2, 1, 2);
    ++row;
    // The game's number of the tribe: shown, never written by the dialog (see afterRecordRule).
    QLineEdit* lp8 = addEdit(QStringLiteral("edtlp8"), "lp8");
    lp8->setReadOnly(true);
    lp8->setEnabled(false);
    grid->addWidget(label(tr("lp8："), lp8), row, 0, Qt::AlignRight);
    grid->addWidget(lp8, row, 1);
    ++row;
    // Each neighbouring city beside its subordination rate.
    for (int n = 1; n <= 4; ++n, ++row) {
        QComboBox* city = addCombo(QStringLiteral("cbbLCity%1").arg(n), ("LCity" + std::to_string(n)).c_str());
        QLineEdit* rate = addEdit(QStringLiteral("edtSubord%1").arg(n), ("Subord" + std::to_string(n)).c_str());
        city->setAccessibleName(tr("邻近都市%1").arg(n));
        rate->setAccessibleName(tr("从属率%1").arg(n));
        rate->setToolTip(QStringLiteral("0-100"));
        grid->addWidget(label(tr("邻近都市："), city), row, 0, Qt::AlignRight);
        grid->addWidget(city, row, 1);
        grid->addWidget(label(tr("从属率："), rate), row, 2, Qt::AlignRight);
        grid->addWidget(rate, row, 3);
    }
    QComboBox* subo = addCombo(QStringLiteral("cbbSuboCity"), "SuboCity");
    grid->addWidget(label(tr("从属都市："), subo), row, 0, Qt::AlignRight);
    grid->addWidget(subo, row, 1);
    ++row;
    grid->addWidget(addCheck(QStringLiteral("chklp12"), "lp12", tr("lp12（已探索否，勾选表示已探索出来）")), row, 0, 1,
                    4);
    grid->setColumnStretch(1, 1);

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(
        noteLabel(tr("注：新部落编号是147开始，游戏地图没有位置显示，可以绑定兵种等部落效果"), "#0000ff", this));
    top->addWidget(noteLabel(tr("注：新部落编号147-299，一个城市不易绑定过多的部落，容易引起游戏跳出，请慎重使用。"),
                             "#ff0000", this));
    top->addStretch();
    top->addLayout(buttonRow());
    setMinimumWidth(460);
}

std::function<void(int, void*)> TfrmTribe::afterRecordRule() const
{
    // Only a PK shared scenario numbers its new tribes; an independent one keeps them as they are.
    if (m_ctx.s.mode() != stSharePK)
        return {};
    return [](int id, void* record) { numberNewTribe(id, *static_cast<TS13Tribe*>(record)); };
}

void TfrmTribe::showEvent(QShowEvent* e)
{
    EditorDialog::showEvent(e);
    // The tribes always open over the middle of the main window.
    placeWindow(this, kPlaceCentreOfMainWindow);
}

} // namespace trell
