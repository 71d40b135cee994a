/*
 * Collects a search rule: a category index from the given list, the text to find and the fuzzy
 * flag, with text and flag seeded from the previous rule. The caller constructs it with the prior
 * TSearchRule, runs it, and after accept reads rule(), which packs the three controls into a new
 * TSearchRule. showEvent places the window and puts the caret in the text box with its text
 * selected, so typing replaces the old search.
 */
#include "gui/main/uSearch.h"

#include "gui/base/placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trell {

TfrmSearch::TfrmSearch(const QStringList& categories, const TSearchRule& rule, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(tr("查找"));
    cbb1 = new QComboBox(this);
    cbb1->setObjectName(QStringLiteral("cbb1"));
    cbb1->addItems(categories);
    // The second category is preselected whenever there are two or more, regardless of
    // rule.AIndex; with fewer it uses index 0.
    cbb1->setCurrentIndex(categories.size() > 1 ? 1 : 0);
    cbb1->setMinimumWidth(220);
    edtText = new QLineEdit(rule.Str, this);
    edtText->setObjectName(QStringLiteral("edtText"));
    chk1 = new QCheckBox(tr("模糊查找"), this);
    chk1->setObjectName(QStringLiteral("chk1"));
    chk1->setChecked(rule.FindType);
    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbb1, edtText, chk1, btnOK, btnCancel})
        w->setAccessibleDescription(w->objectName());

    auto* form = new QFormLayout;
    auto* l1 = new QLabel(tr("类别："), this);
    l1->setBuddy(cbb1);
    auto* l2 = new QLabel(tr("查找内容："), this);
    l2->setBuddy(edtText);
    form->addRow(l1, cbb1);
    form->addRow(l2, edtText);
    form->addRow(QString(), chk1);
    cbb1->setAccessibleName(tr("类别"));
    edtText->setAccessibleName(tr("查找内容"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fixing the size to the size hint once the layout is built keeps the dialog from being
    // resized.
    setFixedSize(sizeHint());
}

TSearchRule TfrmSearch::rule() const
{
    // AIndex is the combo's index into categories, -1 if categories was empty.
    return TSearchRule{cbb1->currentIndex(), edtText->text(), chk1->isChecked()};
}

void TfrmSearch::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
    edtText->setFocus();
    edtText->selectAll();
}

} // namespace trell
