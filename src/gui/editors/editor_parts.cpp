/*
 * Builds the parts that editor dialogs share: translated captions, a read-only help box, the
 * preset row, a display of a field's none value as an empty edit, the group of bond slot combos,
 * and a row of links to field descriptions. Every widget is created with the dialog or group as
 * its parent, and is named for lookup and accessibility. The preset row and the bond group create
 * their controls through EditorDialog, so those controls become bindings of that dialog.
 */
#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/base/field_reference_view.h"
#include "gui/base/form_grid.h"

namespace trell {

QString fieldCaption(const QString& name)
{
    // The caption gets a full-width colon appended; the format string is translated under the
    // "trell::EditorParts" context.
    return QCoreApplication::translate("trell::EditorParts", "%1：").arg(name);
}

QString blueItemsNote()
{
    return QCoreApplication::translate("trell::EditorParts", "注：修改蓝色项目可能导致逻辑错误，修改前请注意备份。");
}

QGroupBox* helpGroup(const QString& text, QWidget* parent)
{
    auto* box = new QGroupBox(QCoreApplication::translate("trell::EditorParts", "提示信息"), parent);
    box->setObjectName(QStringLiteral("grpHelp"));
    auto* memo = new QPlainTextEdit(box);
    memo->setObjectName(QStringLiteral("memHelp"));
    memo->setAccessibleDescription(QStringLiteral("memHelp"));
    memo->setAccessibleName(box->title());
    memo->setReadOnly(true);
    // Texts written with \r\n keep one line break each.
    QString t = text;
    // "\r\n" is replaced before any lone "\r", so "a\r\nb" becomes "a\nb" and not two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(t);
    // ClickFocus keeps the help text out of the Tab order.
    memo->setFocusPolicy(Qt::ClickFocus);
    auto* lay = new QVBoxLayout(box);
    lay->addWidget(memo);
    return box;
}

PresetRow presetRow(EditorDialog& dlg, std::vector<EditorDialog::Preset> presets, const QString& doneText)
{
    PresetRow r;
    r.combo = new QComboBox(&dlg);
    r.combo->setObjectName(QStringLiteral("cbbDef"));
    r.combo->setAccessibleDescription(QStringLiteral("cbbDef"));
    r.button = new QPushButton(QCoreApplication::translate("trell::EditorParts", "套取"), &dlg);
    r.button->setObjectName(QStringLiteral("btnGet"));
    r.button->setAccessibleDescription(QStringLiteral("btnGet"));
    r.button->setAccessibleName(r.button->text());
    r.button->setToolTip(QCoreApplication::translate("trell::EditorParts", "复制默认模板参数"));
    // The dialog takes the combo and the button; the caption label uses the combo as its buddy, so
    // the combo's accessible name becomes "模板".
    dlg.setPresets(r.combo, r.button, std::move(presets), doneText);
    r.layout = new QHBoxLayout;
    r.layout->addWidget(dlg.label(QCoreApplication::translate("trell::EditorParts", "模板："), r.combo));
    r.layout->addWidget(r.combo, 1);
    r.layout->addWidget(r.button);
    return r;
}

void showNoneAsEmpty(EditorDialog::Binding& b)
{
    auto* e = qobject_cast<QLineEdit*>(b.control);
    // For a binding on a line edit: the field descriptor's none value is captured once, and Get
    // then shows that value as an empty edit and every other value as a number.
    const std::int64_t none = b.field->none;
    b.show = [e, none](std::int64_t v) { e->setText(v == none ? QString() : QString::number(v)); };
}

QGroupBox* bondGroup(EditorDialog& dlg, BondSlots* out)
{
    auto* box = new QGroupBox(QCoreApplication::translate("trell::EditorParts", "绊"), &dlg);
    box->setObjectName(QStringLiteral("grpBond"));
    box->setAccessibleName(box->title());
    box->setAccessibleDescription(box->objectName());
    auto* grid = new QGridLayout(box);
    // Rows run from 0 to kBondSlots − 1, and slot k binds the fields "Bond<k>" and "BondID<k>";
    // the std::string behind c_str lives until the call returns.
    for (int k = 1; k <= kBondSlots; ++k) {
        QComboBox* officer = dlg.addCombo(QStringLiteral("cbbGB%1").arg(k), ("Bond" + std::to_string(k)).c_str());
        QComboBox* bond = dlg.addCombo(QStringLiteral("cbbB%1").arg(k), ("BondID" + std::to_string(k)).c_str());
        officer->setAccessibleName(QCoreApplication::translate("trell::EditorParts", "绊武将%1").arg(k));
        bond->setAccessibleName(QCoreApplication::translate("trell::EditorParts", "绊名%1").arg(k));
        grid->addWidget(dlg.label(QCoreApplication::translate("trell::EditorParts", "武将"), officer), k - 1, 0,
                        Qt::AlignRight);
        grid->addWidget(officer, k - 1, 1);
        grid->addWidget(dlg.label(QCoreApplication::translate("trell::EditorParts", "绊名"), bond), k - 1, 2,
                        Qt::AlignRight);
        grid->addWidget(bond, k - 1, 3);
        // `out` is optional; when it is given, it receives the officer combo and the bond combo of
        // each slot.
        if (out) {
            out->officer[std::size_t(k - 1)] = officer;
            out->bond[std::size_t(k - 1)] = bond;
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* referenceNote(QWidget* dialog, const std::vector<ReferenceLink>& links)
{
    auto* row = new QWidget(dialog);
    row->setObjectName(QStringLiteral("wgtReferenceNote"));
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    QLabel* note = noteLabel(QCoreApplication::translate("trell::EditorParts", "注：参数含义参见"), "#0000ff", row);
    note->setWordWrap(false); // one line with its links
    lay->addWidget(note);
    int n = 0;
    for (const ReferenceLink& link : links) {
        auto* l =
            new QLabel(QStringLiteral("<a href=\"fields:%1\">%2</a>").arg(n).arg(link.caption.toHtmlEscaped()), row);
        l->setObjectName(QStringLiteral("lblReference%1").arg(++n));
        l->setAccessibleName(link.caption);
        l->setAccessibleDescription(l->objectName());
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        l->setFocusPolicy(Qt::StrongFocus);
        l->setToolTip(QCoreApplication::translate("trell::EditorParts", "打开字段说明"));
        const std::optional<RecordType> table = link.table;
        // The handler ignores the href and opens the reference for the link's own table, which is
        // captured by value.
        QObject::connect(l, &QLabel::linkActivated, dialog, [dialog, table] { showFieldReference(dialog, table); });
        lay->addWidget(l);
    }
    lay->addStretch();
    return row;
}

} // namespace trell
