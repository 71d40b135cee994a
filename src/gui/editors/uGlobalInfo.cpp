/*
 * Builds the global info editor. It has a base group with the start date, the emperor and several
 * lp fields, a rules group of combos, and cbbSec, a scenario-setting combo that is bound to no
 * field. The month edit replaces its binding's show and read functions so that a 0-based stored
 * month is shown and typed 1-based. prepare derives cbbSec from lp6, lp7 and lp8 of the scenario's
 * global info. While bUpdate is true, picking Historical or Fantasy in it rewrites those edits,
 * and for Fantasy two rule combos as well, and marks them touched.
 */
#include "gui/editors/uGlobalInfo.h"

#include "gui/base/form_grid.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_parts.h"
#include "text/value_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace trell {

TfrmGlobalInfo::TfrmGlobalInfo(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::GlobalInfo, slotGlobalInfo, tr("全局信息"), parent)
{
    setObjectName(QStringLiteral("TfrmGlobalInfo"));

    auto* grpBase = new QGroupBox(tr("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(tr("开始年："), addEdit(QStringLiteral("edtBegYear"), "BegYear"), false, true);

    // The month is stored counted from 0 and shown from 1; a stored 12 or more shows as 12. Only a
    // month the user typed is stored back: an untouched edit keeps the stored value, and text
    // that is no month of 1 to 12 (or nothing) leaves it as it is.
    QLineEdit* month = addEdit(QStringLiteral("edtBegMonth"), "BegMonth");
    // Both lambdas hold a reference to this binding, so it has to stay at the same address for as
    // long as the dialog lives.
    Binding& m = *bindingOf(month);
    // The edit's range is the field's range shifted by one; a field of 0 to 11, for example, gives
    // 1 to 12.
    const std::int64_t firstMonth = m.field->min + 1, lastMonth = m.field->max + 1;
    m.lo = firstMonth;
    m.hi = lastMonth;
    // With max 11, a stored 14 shows as min(14, 11) + 1 = 12.
    m.show = [month, &m](std::int64_t v) { month->setText(QString::number(std::min(v, m.field->max) + 1)); };
    m.read = [month, &m, firstMonth, lastMonth](std::int64_t current) {
        const QString text = month->text();
        // The stored value plus one is passed as the fallback. A valid typed 3 returns 3 - 1 = 2
        // for storage.
        const EdtValue r = GetEdtValue(text, std::int32_t(firstMonth), lastMonth, current + 1);
        if (text.isEmpty() || r.clearTouched) {
            m.touched = false;
            return current;
        }
        return r.value - 1;
    };
    const QString monthRange = QStringLiteral("%1-%2").arg(firstMonth).arg(lastMonth);
    f.add(tr("开始月："), month);
    month->setToolTip(tr("范围：%1").arg(monthRange));
    month->setPlaceholderText(monthRange);

    f.add(tr("汉帝："), addCombo(QStringLiteral("cbbEmperor"), "Emperor"));
    // Each of these eight names becomes an edit named "edt" plus the name, bound to the field of
    // the same name and captioned by fieldCaption. pickSetting later looks up edtlp6, edtlp7 and
    // edtlp8 among them.
    for (const char* name : {"lp5", "lp6", "lp7", "lp8", "lp9", "lp50", "lp51", "lp52"}) {
        const QString n = QString::fromLatin1(name);
        f.add(fieldCaption(n), addEdit(QStringLiteral("edt") + n, name), false, true);
    }
    f.add(tr("lp4C："), addCombo(QStringLiteral("cbblp4C"), "lp4C"));
    f.add(tr("lp4E："), addEdit(QStringLiteral("edtlp4E"), "lp4E"), false, true);

    auto* grpRules = new QGroupBox(tr("游戏设定"), this);
    grpRules->setObjectName(QStringLiteral("grpRules"));
    auto* rgrid = new QGridLayout(grpRules);
    rgrid->setVerticalSpacing(3);
    FormGrid r(*this, rgrid, 3);
    r.add(tr("难易度："), addCombo(QStringLiteral("cbbDiffi"), "Diffi"));
    r.add(tr("寿命："), addCombo(QStringLiteral("cbbLife"), "Life"));
    r.add(tr("战死："), addCombo(QStringLiteral("cbbKilled"), "Killed"));
    r.add(tr("女性："), addCombo(QStringLiteral("cbbWomanDebut"), "WomanDebut"));
    r.add(tr("登场都市："), addCombo(QStringLiteral("cbbDebutCity"), "DebutCity"));
    r.add(tr("历史事件："), addCombo(QStringLiteral("cbbHisEvent"), "HisEvent"));
    r.add(tr("势力动向："), addCombo(QStringLiteral("cbbPowerTrend"), "PowerTrend"));

    // Created directly rather than through addCombo, so it has no binding. Its item order has to
    // stay in step with the Setting values 0, 1 and 2, which prepare uses as the index.
    cbbSec = new QComboBox(this);
    cbbSec->setObjectName(QStringLiteral("cbbSec"));
    cbbSec->setAccessibleDescription(QStringLiteral("cbbSec"));
    cbbSec->addItems({tr("史实"), tr("幻想"), tr("无")});
    cbbSec->setToolTip(displayText(tr("幻想剧本：lp6,lp7,1p8为1。\r\n史实剧本：lp6,lp7,1p8为0。\r\n")).trimmed());
    r.add(tr("剧本设定："), cbbSec);
    // A change takes effect only while bUpdate is true; otherwise the combo just shows the
    // setting.
    connect(cbbSec, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (bUpdate)
            pickSetting(i);
    });

    auto* top = new QVBoxLayout(this);
    top->addWidget(grpBase);
    top->addWidget(grpRules);
    top->addStretch();
    top->addLayout(buttonRow());
}

// All three flags 1 gives Fantasy and all three 0 gives Historical; any mix, such as 1, 1, 0,
// gives Neither.
TfrmGlobalInfo::Setting TfrmGlobalInfo::settingOf(const TS13GlobalInfo& g)
{
    if (g.lp6 == 1 && g.lp7 == 1 && g.lp8 == 1)
        return Fantasy;
    if (g.lp6 == 0 && g.lp7 == 0 && g.lp8 == 0)
        return Historical;
    return Neither;
}

void TfrmGlobalInfo::prepare()
{
    // Read from m_ctx.s.S13GlobalInfo, the scenario's global info, and turned straight into an
    // item index.
    cbbSec->setCurrentIndex(settingOf(m_ctx.s.S13GlobalInfo));
}

void TfrmGlobalInfo::pickSetting(int setting)
{
    // A fantasy scenario sets the three flags and turns historical events and force trends off;
    // a historical one clears the flags. The values count as typed by the user.
    if (setting != Fantasy && setting != Historical)
        return;
    const QString flag = setting == Fantasy ? QStringLiteral("1") : QStringLiteral("0");
    for (const char* name : {"edtlp6", "edtlp7", "edtlp8"}) {
        // The result is used unchecked, so the constructor must have created these edits.
        auto* e = findChild<QLineEdit*>(QString::fromLatin1(name));
        e->setText(flag);
        markTouched(e);
    }
    if (setting == Fantasy) {
        // "无" historical events, "虚构" force trend: the second item of each.
        for (const char* name : {"cbbHisEvent", "cbbPowerTrend"}) {
            auto* c = findChild<QComboBox*>(QString::fromLatin1(name));
            // Both combos need at least two items.
            c->setCurrentIndex(1);
            markTouched(c);
        }
    }
}

} // namespace trell
