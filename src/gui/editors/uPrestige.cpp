/*
 * Lays out the prestige title editor as four group boxes in two equal columns, with the button row
 * below. The left column holds the conditions and the unnamed bytes; the right holds the reserved
 * officers and the granted tactics. Every control is created through addEdit, addCombo or addCheck
 * with its record field, so loading and writing go through EditorDialog's bindings. Only the three
 * condition edits change how a value is shown. Numbered fields are named by appending the index.
 */
#include "gui/editors/uPrestige.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

namespace trell {

namespace {

// numbered("if", 2) gives "if2", the field behind 条件2.
std::string numbered(const char* base, int n)
{
    return base + std::to_string(n);
}

} // namespace

TfrmPrestige::TfrmPrestige(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKPrestige, slotPrestige, tr("威名"), parent)
{
    setObjectName(QStringLiteral("TfrmPrestige"));

    // The title: level, career line, what it requires.
    auto* base = new QGroupBox(tr("威名条件"), this);
    base->setObjectName(QStringLiteral("grpBase"));
    auto* bgrid = new QGridLayout(base);
    bgrid->setVerticalSpacing(4);
    FormGrid b(*this, bgrid, 2);
    b.add(tr("LV："), addEdit(QStringLiteral("edtLV"), "Lv"), false, true);
    b.add(tr("系统："), addCombo(QStringLiteral("cbbPreSystem"), "PreSystem"));
    QComboBox* required = addCombo(QStringLiteral("cbbRePrestige"), "RePrestige");
    required->setMinimumContentsLength(12);
    b.add(tr("必要威名："), required);
    b.add(tr("必要名声："), addEdit(QStringLiteral("edtReputeV"), "ReputeV"), false, true);
    // A condition of 4294967295 is no condition: the edit shows it empty, and an empty edit
    // stores it again.
    for (int n = 1; n <= 3; ++n) {
        // Controls edtIF1 to edtIF3 are bound to fields if1 to if3.
        QLineEdit* e = addEdit(QStringLiteral("edtIF%1").arg(n), numbered("if", n).c_str());
        showNoneAsEmpty(*bindingOf(e));
        // The tooltip states the full unsigned 32-bit range and that empty means no condition.
        e->setToolTip(tr("范围：0-4294967295，空为无条件"));
        e->setMaximumWidth(120);
        b.add(tr("条件%1：").arg(n), e);
    }

    // Officers the title is reserved for.
    auto* gens = new QGroupBox(tr("固有武将"), this);
    gens->setObjectName(QStringLiteral("grpInherentGen"));
    auto* ggrid = new QGridLayout(gens);
    ggrid->setVerticalSpacing(4);
    // Officer n sits in row n − 1, with its caption in column 0 and its combo in column 1, which
    // the stretch below widens.
    for (int n = 1; n <= 5; ++n) {
        QComboBox* c = addCombo(QStringLiteral("cbbInherentGen%1").arg(n), numbered("InherentGen", n).c_str());
        c->setAccessibleName(tr("固有%1").arg(n));
        c->setMinimumContentsLength(14);
        ggrid->addWidget(label(tr("固有："), c), n - 1, 0, Qt::AlignRight);
        ggrid->addWidget(c, n - 1, 1);
    }
    ggrid->setColumnStretch(1, 1);

    // What the title grants.
    auto* grants = new QGroupBox(tr("战术与君令"), this);
    grants->setObjectName(QStringLiteral("grpGrants"));
    auto* tgrid = new QGridLayout(grants);
    tgrid->setVerticalSpacing(4);
    for (int n = 1; n <= 3; ++n) {
        QComboBox* c = addCombo(QStringLiteral("cbbTactical%1").arg(n), numbered("Tactical", n).c_str());
        c->setAccessibleName(tr("战术%1").arg(n));
        tgrid->addWidget(label(tr("战术："), c), n - 1, 0, Qt::AlignRight);
        tgrid->addWidget(c, n - 1, 1);
    }
    // The ruler's command takes row 3, right after the three tactics in rows 0 to 2.
    QComboBox* cmd = addCombo(QStringLiteral("cbbMonarchCmd"), "MonarchCmd");
    tgrid->addWidget(label(tr("君令："), cmd), 3, 0, Qt::AlignRight);
    tgrid->addWidget(cmd, 3, 1);
    tgrid->setColumnStretch(1, 1);

    // The bytes without a known meaning.
    auto* other = new QGroupBox(tr("其他参数"), this);
    other->setObjectName(QStringLiteral("grpOther"));
    auto* ogrid = new QGridLayout(other);
    ogrid->setVerticalSpacing(4);
    FormGrid o(*this, ogrid, 3);
    // Nine edits named by field and captioned by fieldCaption.
    for (const char* name : {"lp24", "lp25", "lp26", "lp28", "lp29", "lp2A", "lp2B", "lp2C", "lp2D"}) {
        const QString n = QString::fromLatin1(name);
        QLineEdit* e = addEdit(QStringLiteral("edt") + n, name);
        e->setMaximumWidth(60);
        o.add(fieldCaption(n), e, false, true);
    }
    auto* flags = new QHBoxLayout;
    // The six flags are check boxes captioned with their field names.
    for (const char* name : {"lp2E", "lp2F", "lp30", "lp31", "lp32", "lp33"}) {
        const QString n = QString::fromLatin1(name);
        flags->addWidget(addCheck(QStringLiteral("chk") + n, name, n));
    }
    flags->addStretch();
    // The flag row goes below every edit row, at rowCount(), spanning six grid columns.
    ogrid->addLayout(flags, ogrid->rowCount(), 0, 1, 6);

    auto* left = new QVBoxLayout;
    left->addWidget(base);
    left->addWidget(other);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(gens);
    right->addWidget(grants);
    right->addStretch();
    auto* body = new QHBoxLayout;
    // Equal stretch gives both columns the same share of the width.
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttonRow());
}

} // namespace trell
