/*
 * Edits the recommended officers, which are numbered fields GenRecom[n] of the single global info
 * record, not separate records. The record getter hands the same record to every valid entry
 * number. The one combo is bound to the field of the entry shown when the dialog is built. SetArr
 * writes the choice into each selected entry's own field, inside one document command.
 */
#include "gui/editors/uGenRecom.h"

#include "gui/base/form_grid.h"
#include "text/value_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

namespace trell {

namespace {

std::string entryField(int entry)
{
    return "GenRecom[" + std::to_string(entry) + "]";
}

int shownEntry(const EditSelection& sel)
{
    // An index of -1, or one past the last entry, falls back to entry 0, so the combo is always
    // bound to an existing field.
    return (sel.CurRecIndex >= 0 && sel.CurRecIndex < kGenRecomCount) ? sel.CurRecIndex : 0;
}

// Every entry lives in the one global info record.
std::function<void*(int)> globalInfoOf(Scenario& s)
{
    return [&s](int entry) -> void* {
        // Gives nullptr for an entry out of range or when no scenario is open; otherwise entry 3
        // and entry 7 both get &S13GlobalInfo.
        if (entry < 0 || entry >= kGenRecomCount || !s.isOpen())
            return nullptr;
        return &s.S13GlobalInfo;
    };
}

} // namespace

TfrmGenRecom::TfrmGenRecom(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::GlobalInfo, globalInfoOf(ctx.s), tr("推荐武将"), parent)
{
    setObjectName(QStringLiteral("TfrmGenRecom"));
    cbbGenRecom = addCombo(QStringLiteral("cbbGenRecom"), entryField(shownEntry(ctx.sel)).c_str());
    cbbGenRecom->setMinimumContentsLength(16);
    // The shown entry's field is kept so that SetArr can read the chosen value and the reference
    // value from it.
    m_field = bindingOf(cbbGenRecom)->field;

    auto* grid = new QGridLayout;
    FormGrid f(*this, grid, 1);
    f.add(tr("武将："), cbbGenRecom);
    grid->setColumnStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(buttonRow());
}

void TfrmGenRecom::SetArr()
{
    // Nothing is written when the edited buffer is empty or no entry is shown.
    if (scratch().isEmpty() || m_ctx.sel.CurRecIndex < 0)
        return;
    const std::int64_t chosen = readField(scratch().constData(), *m_field);
    std::vector<const FieldDesc*> entries;
    for (const int k : m_ctx.sel.ids()) {
        // Selected numbers outside the entry range are dropped, and each valid one is turned into
        // the field of its own entry.
        if (k >= 0 && k < kGenRecomCount)
            entries.push_back(findField(RecordType::GlobalInfo, entryField(k)));
    }
    const FieldDesc* shown = m_field;
    m_ctx.doc.run(commandText(), [&](Scenario& s, QStringList&) {
        // cur is read from the shown entry before any write. Every entry is therefore compared
        // with the same old value, even when the shown entry is itself selected and gets rewritten
        // in the loop.
        const std::int64_t cur = readField(&s.S13GlobalInfo, *shown);
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            const std::int64_t own = readField(&s.S13GlobalInfo, **it);
            writeField(&s.S13GlobalInfo, **it, GetArrValue(false, own, cur, chosen));
        }
    });
}

} // namespace trell
