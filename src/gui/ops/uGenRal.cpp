#include "gui/ops/uGenRal.h"

#include "gui/base/form_grid.h"
#include "ops/gen_ral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

namespace trell {

namespace {

RecordType officerType(const Scenario& s)
{
    return s.mode() == stSecPK ? RecordType::PKI_General : RecordType::PKS_General;
}

// The entry the dialog shows; the fields of that entry inside the officer record are the bound ones.
int shownEntry(const EditSelection& sel)
{
    return (sel.CurRecIndex >= 0 && sel.CurRecIndex < kGenRalCount) ? sel.CurRecIndex : 0;
}

// Every selected entry is an entry of one officer: the "record" of each is that officer.
std::function<void*(int)> officerOf(Scenario& s, int general)
{
    return [&s, general](int entry) -> void* {
        if (entry < 0 || entry >= kGenRalCount || general < 0 || general >= kGeneralCount)
            return nullptr;
        if (s.mode() == stSecPK)
            return &s.S13GeneralPKI_Arr[std::size_t(general)];
        if (s.mode() == stSharePK)
            return &s.S13GeneralPKArr[std::size_t(general)];
        return nullptr;
    };
}

} // namespace

TfrmGenRal::TfrmGenRal(EditorContext ctx, int curGenRal, QWidget* parent)
    : EditorDialog(ctx, officerType(ctx.s), officerOf(ctx.s, curGenRal), tr("武将亲近感"), parent)
    , m_curGenRal(curGenRal)
{
    setObjectName(QStringLiteral("TfrmGenRal"));
    const std::string entry = "GenRArr[" + std::to_string(shownEntry(ctx.sel)) + "]";
    cbbGenRel = addCombo(QStringLiteral("cbbGenRel"), (entry + ".GenID").c_str());
    edtRelV = addEdit(QStringLiteral("edtRelV"), (entry + ".RalV").c_str());
    m_idField = bindingOf(cbbGenRel)->field;
    m_valueField = bindingOf(edtRelV)->field;

    auto* grid = new QGridLayout;
    FormGrid form(*this, grid, 1);
    form.add(tr("亲近武将："), cbbGenRel);
    form.add(tr("亲近感："), edtRelV, false, true);
    grid->setColumnStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addLayout(buttonRow());
    cbbGenRel->setMinimumContentsLength(16);
}

void TfrmGenRal::showEvent(QShowEvent* e)
{
    EditorDialog::showEvent(e);
    // One entry keeps the plain caption: the entry's officer name says nothing about whose list it is.
    if (m_ctx.sel.SelIndexLst.size() <= 1)
        setWindowTitle(tr("武将亲近感"));
}

void TfrmGenRal::SetArr()
{
    if (scratch().isEmpty())
        return;
    GenRalEdit edit;
    edit.generalId = readField(scratch().constData(), *m_idField);
    edit.value = readField(scratch().constData(), *m_valueField);
    edit.generalTouched = bindingOf(cbbGenRel)->touched;
    edit.valueTouched = bindingOf(edtRelV)->touched;
    std::vector<int> entries;
    for (const int k : m_ctx.sel.ids())
        entries.push_back(k);
    const int general = m_curGenRal, current = m_ctx.sel.CurRecIndex;
    m_ctx.doc.run(commandText(), [&](Scenario& s, QStringList&) { applyGenRal(s, general, current, entries, edit); });
}

} // namespace trell

namespace trell {

QString TfrmGenRal::commandText() const
{
    return tr("修改亲近感");
}

} // namespace trell
