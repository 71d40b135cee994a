/*
 * Builds the bond dialog: two edits for the bond's kind (lp5) and level (lp6), a template row that
 * fills both from a named preset, and a help memo beside them. The presets come from a static
 * table. Each one is keyed by the edits' object names, so a preset reaches its edits only while
 * those names match the ones given to addEdit.
 */
#include "gui/editors/uBond.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

namespace {

// Bond kind (lp5) and level (lp6) of the usual bonds.
std::vector<EditorDialog::Preset> bondPresets()
{
    struct Row {
        const char* name;
        std::int64_t kind, level;
    };
    // The names are only marked with QT_TRANSLATE_NOOP under the TfrmBond context, which lets the
    // table be static; TfrmBond::tr translates them when the presets are built. 夫妇 and 义兄弟 carry
    // the same values, kind 1 and level 3.
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("trell::TfrmBond", "朋友"), 0, 0},   {QT_TRANSLATE_NOOP("trell::TfrmBond", "亲子"), 1, 1},
        {QT_TRANSLATE_NOOP("trell::TfrmBond", "夫妇"), 1, 3},   {QT_TRANSLATE_NOOP("trell::TfrmBond", "义兄弟"), 1, 3},
        {QT_TRANSLATE_NOOP("trell::TfrmBond", "特殊绊"), 2, 4},
    };
    std::vector<EditorDialog::Preset> presets;
    // Each preset sets "edtlp5" to the kind and "edtlp6" to the level. For example, 特殊绊 gives lp5
    // 2 and lp6 4, the top of both hinted ranges.
    for (const Row& r : rows)
        presets.push_back(
            {TfrmBond::tr(r.name), {{QStringLiteral("edtlp5"), r.kind}, {QStringLiteral("edtlp6"), r.level}}});
    return presets;
}

} // namespace

TfrmBond::TfrmBond(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Bond, slotBond, tr("绊信息"), parent)
{
    setObjectName(QStringLiteral("TfrmBond"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 1);
    QLineEdit* kind = addEdit(QStringLiteral("edtlp5"), "lp5");
    kind->setToolTip(QStringLiteral("0-2"));
    f.add(tr("lp5："), kind);
    QLineEdit* level = addEdit(QStringLiteral("edtlp6"), "lp6");
    level->setToolTip(QStringLiteral("0-4"));
    f.add(tr("lp6："), level);
    grid->setRowStretch(grid->rowCount(), 1);

    const PresetRow presets = presetRow(*this, bondPresets());
    // Only the combo is kept, in the public cbbDef; the row's layout goes into the dialog below.
    cbbDef = presets.combo;

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addLayout(presets.layout);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(helpGroup(tr("lp5：绊类型\r\nlp6：绊等级\r\n"), this), 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttonRow());
}

} // namespace trell
