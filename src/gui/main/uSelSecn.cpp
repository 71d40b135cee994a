/*
 * Offers a fixed set of scenario ids in a combo box, each item showing secnName(id) and carrying
 * the id as its item data. The caller runs the dialog and then reads chosenId() for the number and
 * chosenName() for the displayed text; both follow the current combo item.
 */
#include "gui/main/uSelSecn.h"

#include "container/scenario_io.h"
#include "gui/base/placement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace trell {

// Builds the ids in ascending groups, 11 + 6 + 3 = 20 entries, and this order is the combo's
// order.
QList<int> selectableScenarioIds()
{
    QList<int> ids;
    for (int i = 0; i <= 10; ++i)
        ids << i;
    for (int i = 30; i <= 35; ++i)
        ids << i;
    for (int i = 100; i <= 102; ++i)
        ids << i;
    return ids;
}

TfrmSelSecn::TfrmSelSecn(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelSecn"));
    setWindowTitle(tr("选择剧本"));
    cbbSec = new QComboBox(this);
    cbbSec->setObjectName(QStringLiteral("cbbSec"));
    cbbSec->setAccessibleName(tr("剧本"));
    cbbSec->setAccessibleDescription(QStringLiteral("cbbSec"));
    for (int id : selectableScenarioIds())
        cbbSec->addItem(secnName(id), id);
    // Starts on the first id, 0.
    cbbSec->setCurrentIndex(0);
    cbbSec->setMinimumWidth(220);
    auto* label = new QLabel(tr("剧本："), this);
    label->setBuddy(cbbSec);
    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cbbSec, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

int TfrmSelSecn::chosenId() const
{
    // The id is read from item data rather than the row, so the row order can change without
    // changing what callers get.
    return cbbSec->currentData().toInt();
}

QString TfrmSelSecn::chosenName() const
{
    // The shown text, i.e. the secnName of the chosen id.
    return cbbSec->currentText();
}

void TfrmSelSecn::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

} // namespace trell
