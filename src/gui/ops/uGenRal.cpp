#include "ops/uGenRal.h"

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
    : EditorDialog(ctx, officerType(ctx.s), officerOf(ctx.s, curGenRal), QStringLiteral("武将亲近感"), parent)
    , m_curGenRal(curGenRal)
{
    setObjectName(QStringLiteral("frmGenRal"));
    const std::string entry = "GenRArr[" + std::to_string(shownEntry(ctx.sel)) + "]";
    cbbGenRel = addIndexCombo(QStringLiteral("cbbGenRel"), (entry + ".GenID").c_str(),
                              sharedChoices(QStringLiteral("officer"), [&] { return officerChoiceItems(ctx.names); }),
                              kNoneWord);
    edtRelV = addEdit(QStringLiteral("edtRelV"), (entry + ".RalV").c_str(), -128, 127, true);
    edtRelV->setToolTip(QStringLiteral("范围：-128-127"));
    edtRelV->setPlaceholderText(QStringLiteral("-128-127"));
    m_idField = bindingOf(cbbGenRel)->field;
    m_valueField = bindingOf(edtRelV)->field;

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("亲近武将："), cbbGenRel), 0, 0, Qt::AlignRight);
    grid->addWidget(cbbGenRel, 0, 1);
    grid->addWidget(label(QStringLiteral("亲近感："), edtRelV), 1, 0, Qt::AlignRight);
    grid->addWidget(edtRelV, 1, 1, Qt::AlignLeft);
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
        setWindowTitle(QStringLiteral("武将亲近感"));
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
    applyGenRal(m_ctx.s, m_curGenRal, m_ctx.sel.CurRecIndex, entries, edit);
}

} // namespace trell
