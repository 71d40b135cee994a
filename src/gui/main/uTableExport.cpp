/*
 * Asks how to export one list's table: which records, which file format, and whether to add
 * display-text columns. The constructor labels each record choice with its count and disables
 * choices that would be empty or the same as All; All and TSV start checked. After accept the
 * caller reads scope(), format() and withText(); scope() falls back to All whenever the checked
 * choice is disabled. Each control gets its object name as accessible description and its text or
 * title as accessible name.
 */
#include "gui/main/uTableExport.h"

#include "gui/base/placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trell {

TfrmTableExport::TfrmTableExport(const QString& listCaption, int total, int shown, int selected, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTableExport"));
    setAccessibleDescription(objectName());
    setWindowTitle(tr("导出表格"));
    setAccessibleName(windowTitle());

    auto* what = new QLabel(tr("表格：%1").arg(listCaption), this);
    what->setObjectName(QStringLiteral("lblList"));

    auto* grpRange = new QGroupBox(tr("记录"), this);
    grpRange->setObjectName(QStringLiteral("grpRange"));
    rbAll = new QRadioButton(tr("全部记录（%1 条）").arg(total), grpRange);
    rbAll->setObjectName(QStringLiteral("rbAll"));
    rbShown = new QRadioButton(tr("筛选后显示的记录（%1 条）").arg(shown), grpRange);
    rbShown->setObjectName(QStringLiteral("rbShown"));
    // Shown is offered only when a filter hides rows: total 50 and shown 20 enables it, while
    // shown 50 of 50 would equal All and shown 0 would export nothing.
    rbShown->setEnabled(shown > 0 && shown < total);
    rbSelected = new QRadioButton(tr("所选记录（%1 条）").arg(selected), grpRange);
    rbSelected->setObjectName(QStringLiteral("rbSelected"));
    // Selected needs at least one selected row.
    rbSelected->setEnabled(selected > 0);
    // All is checked first because it is the one record choice never disabled.
    rbAll->setChecked(true);
    auto* rangeLay = new QVBoxLayout(grpRange);
    for (QRadioButton* b : {rbAll, rbShown, rbSelected})
        rangeLay->addWidget(b);

    auto* grpFormat = new QGroupBox(tr("格式"), this);
    grpFormat->setObjectName(QStringLiteral("grpFormat"));
    rbTsv = new QRadioButton(tr("TSV（制表符分隔，UTF-8）"), grpFormat);
    rbTsv->setObjectName(QStringLiteral("rbTsv"));
    rbCsv = new QRadioButton(tr("CSV（逗号分隔）"), grpFormat);
    rbCsv->setObjectName(QStringLiteral("rbCsv"));
    rbTsv->setChecked(true);
    auto* formatLay = new QVBoxLayout(grpFormat);
    formatLay->addWidget(rbTsv);
    formatLay->addWidget(rbCsv);

    chkWithText = new QCheckBox(tr("在编码字段后附加显示文本列（仅供阅读，导入时忽略）"), this);
    chkWithText->setObjectName(QStringLiteral("chkWithText"));

    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    for (QWidget* w : std::initializer_list<QWidget*>{what, grpRange, grpFormat})
        w->setAccessibleDescription(w->objectName());
    what->setAccessibleName(what->text());
    grpRange->setAccessibleName(grpRange->title());
    grpFormat->setAccessibleName(grpFormat->title());
    // Looping over QAbstractButton lets radio buttons, the checkbox and push buttons share one
    // accessibility setup from their own text and object name.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbAll, rbShown, rbSelected, rbTsv, rbCsv,
                                                                      chkWithText, btnOK, btnCancel}) {
        b->setAccessibleName(b->text());
        b->setAccessibleDescription(b->objectName());
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(what);
    top->addWidget(grpRange);
    top->addWidget(grpFormat);
    top->addWidget(chkWithText);
    top->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

TfrmTableExport::Scope TfrmTableExport::scope() const
{
    // Checking isEnabled as well means a checked but disabled choice falls back to All, so the
    // result never names a scope the counts ruled out.
    if (rbSelected->isChecked() && rbSelected->isEnabled())
        return Scope::Selected;
    if (rbShown->isChecked() && rbShown->isEnabled())
        return Scope::Shown;
    return Scope::All;
}

TableFormat TfrmTableExport::format() const
{
    // Any state other than CSV checked gives TSV, the default.
    return rbCsv->isChecked() ? TableFormat::Csv : TableFormat::Tsv;
}

bool TfrmTableExport::withText() const
{
    // Whether the caller should add a display-text column after each coded field.
    return chkWithText->isChecked();
}

void TfrmTableExport::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

} // namespace trell
