#include "gui/editors/uTribeType.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"
#include "model/records.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trell {

namespace {

// The six effect kinds (lp5) with the values the game uses for them; the bound troop type (lp10)
// is "无" in every one. 兵科绑定 leaves the troop type to be chosen.
constexpr int kTroopBindingPreset = 3;

std::vector<EditorDialog::Preset> tribeEffectPresets()
{
    struct Row {
        const char* name;
        std::int64_t lp5, lp6, lp8, lpC;
    };
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "商业"), 0, 0, 800, 0},
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "农业"), 1, 0, 500, 0},
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "兵科人口"), 2, 0, 18000, 2000},
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "兵科绑定"), 3, 0, 0, 0},
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "士气"), 4, 0, 10, 0},
        {QT_TRANSLATE_NOOP("trell::TfrmTribeType", "指挥"), 5, 0, 20, 0},
    };
    std::vector<EditorDialog::Preset> presets;
    for (const Row& r : rows) {
        presets.push_back({TfrmTribeType::tr(r.name),
                           {{QStringLiteral("edtlp5"), r.lp5},
                            {QStringLiteral("edtlp6"), r.lp6},
                            {QStringLiteral("edtlp8"), r.lp8},
                            {QStringLiteral("edtlpC"), r.lpC},
                            {QStringLiteral("cbblp10"), kNoneByte}}});
    }
    return presets;
}

} // namespace

TfrmTribeType::TfrmTribeType(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::TribeType, slotTribeType, tr("部落效果"), parent)
{
    setObjectName(QStringLiteral("TfrmTribeType"));

    auto* fields = new QGroupBox(tr("部落效果参数"), this);
    fields->setObjectName(QStringLiteral("grpTribeType"));
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(4);
    FormGrid f(*this, grid, 1);
    const struct {
        const char* name;
        const char* hint;
    } edits[] = {{"lp5", "0-5"}, {"lp6", "0-2"}, {"lp8", "0-4294967295"}, {"lpC", "0-4294967295"}};
    for (const auto& e : edits) {
        const QString n = QString::fromLatin1(e.name);
        QLineEdit* edit = addEdit(QStringLiteral("edt") + n, e.name);
        edit->setToolTip(QString::fromLatin1(e.hint));
        f.add(fieldCaption(n), edit);
    }
    QComboBox* lp10 = addCombo(QStringLiteral("cbblp10"), "lp10");
    f.add(tr("lp10："), lp10);
    grid->setRowStretch(grid->rowCount(), 1);

    const PresetRow presets = presetRow(*this, tribeEffectPresets(), tr("套取模板复制参数完成！！！"));
    cbbDef = presets.combo;
    // 兵科绑定 means choosing the troop type next.
    connect(presets.button, &QPushButton::clicked, this, [this, lp10] {
        if (cbbDef->currentIndex() == kTroopBindingPreset)
            lp10->setFocus();
    });

    auto* left = new QVBoxLayout;
    left->addWidget(fields);
    left->addLayout(presets.layout);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(
        helpGroup(tr("lp5：不同效果类型\r\nlp6：显示图标个数\r\nlp8：效果值\r\nlpC：\r\nlp10：绑定兵种"), this), 2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttonRow());
}

} // namespace trell
