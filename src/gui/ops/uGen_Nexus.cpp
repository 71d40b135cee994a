/*
 * Builds the relation dialog from a table of relation combos plus a bond group of officer and
 * bond-kind combos. Every combo is stored in combos at its NexusField position, so SetArr can read
 * the scratch record field by field. SetArr packs each field's scratch value and touched flag into
 * one NexusEdit. It then runs applyNexus over the selected officers as a single document command.
 * keyPressEvent swallows Enter and Return before QDialog sees them, so the default button is never
 * triggered from the keyboard that way.
 */
#include "gui/ops/uGen_Nexus.h"

#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace trell {

namespace {

// One relation combo: its object name, the record field it is bound to, the label caption, and the
// accessible name. The last two are translation-source strings.
struct NexusControl {
    const char* name;
    const char* field;
    const char* caption;
    const char* accessible;
};

// The relation group, in the order of the fields of NexusField; captions and accessible names are
// translated where they are shown.
constexpr NexusControl kRelations[] = {
    {"cbbBloodline", "Bloodline", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "血缘："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "血缘")},
    {"cbbFather", "Father", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "父亲："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "父亲")},
    {"cbbMother", "Mother", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "母亲："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "母亲")},
    {"cbbWife1", "Wife1", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶1")},
    {"cbbWife2", "Wife2", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶2")},
    {"cbbWife3", "Wife3", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "配偶3")},
    {"cbbBrother", "Brother", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "义兄："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "义兄")},
    {"cbbEnemy", "Enemy", QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "仇敌："),
     QT_TRANSLATE_NOOP("trell::TfrmGen_Nexus", "仇敌")},
};

} // namespace

TfrmGen_Nexus::TfrmGen_Nexus(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKS_General, slotGeneral, tr("人物关系"), parent)
{
    setObjectName(QStringLiteral("TfrmGen_Nexus"));

    auto* grpNexus = new QGroupBox(tr("人物关系"), this);
    grpNexus->setObjectName(QStringLiteral("grpNexus"));
    grpNexus->setAccessibleName(grpNexus->title());
    grpNexus->setAccessibleDescription(grpNexus->objectName());
    auto* ngrid = new QGridLayout(grpNexus);
    int f = 0;
    // f is both the grid row and the combos index. This means kRelations must list the relations
    // in exactly the NexusField order, or values would be read into the wrong fields.
    for (const NexusControl& c : kRelations) {
        QComboBox* combo = addCombo(QString::fromLatin1(c.name), c.field);
        combo->setAccessibleName(tr(c.accessible));
        ngrid->addWidget(label(tr(c.caption), combo), f, 0, Qt::AlignRight);
        ngrid->addWidget(combo, f, 1);
        combos[std::size_t(f++)] = combo;
    }
    ngrid->setColumnStretch(1, 1);

    BondSlots bonds;
    QGroupBox* grpBond = bondGroup(*this, &bonds);
    for (int k = 0; k < kBondSlots; ++k) {
        // SetArr walks every index up to kNexusFieldCount, so the bond officer and bond kind slots
        // must all be filled here, at nxBond1 + k and nxBondID1 + k.
        combos[std::size_t(nxBond1 + k)] = bonds.officer[std::size_t(k)];
        combos[std::size_t(nxBondID1 + k)] = bonds.bond[std::size_t(k)];
    }

    // Enter does not confirm this dialog; only a click (or Space) on "确定" does.

    auto* top = new QVBoxLayout(this);
    top->addWidget(grpNexus);
    top->addWidget(grpBond);
    top->addLayout(buttonRow());
}

void TfrmGen_Nexus::SetArr()
{
    // An empty scratch buffer means no record was loaded, so nothing is written.
    if (scratch().isEmpty())
        return;
    NexusEdit edit;
    for (int f = 0; f < kNexusFieldCount; ++f) {
        const Binding* b = bindingOf(combos[std::size_t(f)]);
        // Values come from the scratch copy of the record, not from the combos. The touched flag
        // tells applyNexus which fields the user actually changed.
        edit.values[std::size_t(f)] = readField(scratch().constData(), *b->field);
        edit.touched[std::size_t(f)] = b->touched;
    }
    std::vector<int> generals;
    for (const int id : m_ctx.sel.ids())
        generals.push_back(id);
    const int current = m_ctx.sel.CurRecIndex;
    // The lambda captures the locals by reference and runs as one document command named by
    // commandText.
    m_ctx.doc.run(commandText(), [&](Scenario& s, QStringList&) { applyNexus(s, current, generals, edit); });
}

void TfrmGen_Nexus::keyPressEvent(QKeyEvent* e)
{
    // Accepting the event and returning skips QDialog::keyPressEvent, which would otherwise click
    // the default button on Enter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    // Every other key, Escape included, still gets QDialog's default handling.
    QDialog::keyPressEvent(e);
}

} // namespace trell
