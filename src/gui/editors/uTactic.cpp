#include "gui/editors/uTactic.h"

#include "gui/base/form_grid.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_parts.h"
#include "model/tactic_units.h"
#include "text/battle_help.h"
#include "text/value_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trell {

namespace {

constexpr int kEditWidth = 64;
constexpr int kEditMinWidth = 48; // room for "65535"
constexpr int kGridColumns = 5;

void nameControl(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
}

// The edit's accepted range as its tooltip and its placeholder ("0-255").
void rangeHint(QLineEdit* e, std::int64_t lo, std::int64_t hi)
{
    const QString range = QStringLiteral("%1-%2").arg(lo).arg(hi);
    e->setToolTip(range);
    e->setPlaceholderText(range);
}

// The edit's text as a number; 0 when it is empty or not a number.
std::int64_t textNumber(const QLineEdit* e)
{
    bool ok = false;
    const qlonglong v = e->text().toLongLong(&ok, 10);
    return ok ? v : 0;
}

// The range step the dialog shows for a stored range: below 1000 a single target (0).
std::int64_t shownRangeStep(std::int64_t stored)
{
    return stored < tactic::kRangeBase ? 0 : tactic::rangeStepOf(stored);
}

} // namespace

TfrmTactic::TfrmTactic(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Tactic, slotTactic, tr("战法信息"), parent)
{
    setObjectName(QStringLiteral("TfrmTactic"));

    // The parameters, in the order of the record.
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, kGridColumns);
    struct Named {
        const char* field;
        const char* label; // none: the field's own name
    };
    static const Named kNamed[] = {
        {"Tech", QT_TR_NOOP("指挥：")},
        {"DurTime", QT_TR_NOOP("效果时间：")},
        {"lpA", nullptr},
        {"lpC", nullptr},
        {"lpD", nullptr},
        {"lpE", nullptr},
        {"ResultRange", QT_TR_NOOP("效果范围：")},
        {"GoalRange", QT_TR_NOOP("目标范围：")},
        {"lp14", nullptr},
        {"lp15", nullptr},
        {"lp16", QT_TR_NOOP("攻击：")},
        {"lp17", QT_TR_NOOP("破坏：")},
        {"Def", QT_TR_NOOP("防御：")},
        {"Sup", QT_TR_NOOP("机动：")},
        {"Range", QT_TR_NOOP("射程：")},
        {"lp1B", nullptr},
        {"Troop", QT_TR_NOOP("兵力：")},
        {"Morale", QT_TR_NOOP("士气：")},
    };
    for (const Named& n : kNamed) {
        const QString field = QString::fromLatin1(n.field);
        f.add(n.label ? tr(n.label) : fieldCaption(field), addTacticEdit(QStringLiteral("edt") + field, n.field));
    }
    // lp1E … lp42: one byte per offset 22 to 58, each named by its offset plus 8 in hexadecimal;
    // then the two last fields.
    for (int offset = 22; offset <= 58; ++offset) {
        const QString field = QStringLiteral("lp") + QString::number(offset + 8, 16).toUpper();
        f.add(fieldCaption(field), addTacticEdit(QStringLiteral("edt") + field, field.toLatin1().constData()));
    }
    for (const char* field : {"lp44", "lp46"}) {
        const QString name = QString::fromLatin1(field);
        f.add(fieldCaption(name), addTacticEdit(QStringLiteral("edt") + name, field));
    }

    // Game units: 指挥 ×10, 效果时间 ×40, the ranges in steps of 250 from 1000.
    convertUnits(*bindingOf(findChild<QLineEdit*>(QStringLiteral("edtTech"))), tactic::kTechUnit, kNoneByte);
    convertUnits(*bindingOf(findChild<QLineEdit*>(QStringLiteral("edtDurTime"))), tactic::kDurTimeUnit, kNoneWord);
    convertRange(*bindingOf(findChild<QLineEdit*>(QStringLiteral("edtResultRange"))));
    convertRange(*bindingOf(findChild<QLineEdit*>(QStringLiteral("edtGoalRange"))));
    // The effect type bytes take 0 to 255, but the game knows no 255 there: the hint says 0-254.
    for (const char* name : {"edtlpC", "edtlpD", "edtlpE", "edtlp1E"})
        rangeHint(findChild<QLineEdit*>(QLatin1String(name)), 0, 254);

    // The help panel.
    auto* grpHelp = new QGroupBox(tr("提示信息"), this);
    grpHelp->setObjectName(QStringLiteral("grpHelp"));
    redtHelp = new QTextEdit(grpHelp);
    nameControl(redtHelp, QStringLiteral("redtHelp"));
    redtHelp->setAccessibleName(tr("提示信息"));
    redtHelp->setReadOnly(true);
    redtHelp->setMinimumWidth(260);
    mniN1 = new QAction(tr("复制"), redtHelp);
    mniN1->setObjectName(QStringLiteral("mniN1"));
    mniN2 = new QAction(tr("全选"), redtHelp);
    mniN2->setObjectName(QStringLiteral("mniN2"));
    connect(mniN1, &QAction::triggered, redtHelp, &QTextEdit::copy);
    connect(mniN2, &QAction::triggered, redtHelp, &QTextEdit::selectAll);
    redtHelp->addAction(mniN1);
    redtHelp->addAction(mniN2);
    redtHelp->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* helpLay = new QVBoxLayout(grpHelp);
    helpLay->addWidget(redtHelp);

    // The template group.
    auto* grpTpl = new QGroupBox(tr("复制模板"), this);
    grpTpl->setObjectName(QStringLiteral("grpTemplate"));
    cbbDef = new QComboBox(grpTpl);
    nameControl(cbbDef, QStringLiteral("cbbDef"));
    cbbDef->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbbDef->setMinimumContentsLength(8);
    cbbDef->setMaxVisibleItems(20);
    btnGet = new QPushButton(tr("套取"), grpTpl);
    nameControl(btnGet, QStringLiteral("btnGet"));
    btnGet->setAccessibleName(btnGet->text());
    btnGet->setToolTip(tr("复制现有战法编号参数"));
    chkDefTac = new QCheckBox(tr("默认"), grpTpl);
    nameControl(chkDefTac, QStringLiteral("chkDefTac"));
    chkDefTac->setAccessibleName(chkDefTac->text());
    chkDefTac->setToolTip(tr("勾选则默认参数做为模板，否则使用当前剧本中所使用的参数做为模板"));
    chkDefTac->setChecked(true);
    edt1 = new QLineEdit(QStringLiteral("0"), grpTpl);
    nameControl(edt1, QStringLiteral("edt1"));
    edt1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edt1));
    edt1->setMaximumWidth(kEditWidth);
    btnGO = new QPushButton(tr("定位"), grpTpl);
    nameControl(btnGO, QStringLiteral("btnGO"));
    btnGO->setAccessibleName(btnGO->text());
    auto* tplGrid = new QGridLayout(grpTpl);
    tplGrid->addWidget(label(tr("模板："), cbbDef), 0, 0, Qt::AlignRight);
    tplGrid->addWidget(cbbDef, 0, 1);
    tplGrid->addWidget(btnGet, 0, 2);
    tplGrid->addWidget(chkDefTac, 0, 3);
    tplGrid->addWidget(label(tr("模板编号："), edt1), 1, 0, Qt::AlignRight);
    tplGrid->addWidget(edt1, 1, 1, Qt::AlignLeft);
    tplGrid->addWidget(btnGO, 1, 2);
    tplGrid->setColumnStretch(1, 1);
    connect(btnGet, &QPushButton::clicked, this, &TfrmTactic::btnGetClick);
    connect(btnGO, &QPushButton::clicked, this, &TfrmTactic::btnGOClick);
    // Choosing a template by hand shows its number; "定位" selects one without rewriting it.
    connect(cbbDef, &QComboBox::activated, this, [this](int index) { edt1->setText(QString::number(index)); });

    auto* right = new QVBoxLayout;
    right->addWidget(grpHelp, 1);
    right->addWidget(grpTpl);
    auto* body = new QHBoxLayout;
    body->addWidget(fields);
    body->addLayout(right, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(
        noteLabel(tr("套取说明：勾选则默认参数做为模板，否则使用当前剧本中所使用的参数做为模板"), "#0000ff", this));
    top->addWidget(referenceNote(this, {{tr("战法表"), RecordType::Tactic}}));
    top->addLayout(buttonRow());
}

QLineEdit* TfrmTactic::addTacticEdit(const QString& name, const char* field)
{
    QLineEdit* e = addEdit(name, field);
    e->setMaximumWidth(kEditWidth);
    e->setMinimumWidth(kEditMinWidth);
    const Binding& b = *bindingOf(e);
    rangeHint(e, b.field->min, b.field->max);
    e->installEventFilter(this);
    return e;
}

void TfrmTactic::convertUnits(Binding& b, int unit, std::int64_t special)
{
    auto* e = static_cast<QLineEdit*>(b.control);
    const std::int64_t shownMax = b.field->max / unit;
    rangeHint(e, 0, shownMax);
    b.lo = 0;
    b.hi = shownMax;
    b.alsoAccepted = {special};
    // Shown: the stored value divided by the unit, the fraction dropped; "none" as itself.
    b.show = [e, unit, special](std::int64_t stored) {
        e->setText(QString::number(stored == special ? stored : stored / unit));
    };
    // Read (the user changed the edit; an untouched one keeps each tactic's own stored value,
    // also where it is no multiple of the unit): empty or 0 is 0; the none value typed as such
    // stays none; otherwise the typed value times the unit, for every selected tactic.
    b.read = [e, unit, special, shownMax](std::int64_t current) -> std::int64_t {
        if (textNumber(e) == 0)
            return 0;
        if (e->text() == QString::number(special))
            return special;
        return GetEdtValue(e->text(), 0, shownMax, current / unit).value * unit;
    };
}

void TfrmTactic::convertRange(Binding& b)
{
    auto* e = static_cast<QLineEdit*>(b.control);
    const std::int64_t stepMax = tactic::rangeStepOf(b.field->max);
    rangeHint(e, 0, stepMax);
    b.lo = 0;
    b.hi = stepMax;
    b.alsoAccepted = {kNoneWord};
    b.show = [e](std::int64_t stored) {
        e->setText(QString::number(stored == kNoneWord ? stored : shownRangeStep(stored)));
    };
    // Read (the user changed the edit; an untouched one keeps each tactic's own exact value):
    // 65535 stays none; 0 is a single target (0); step n is stored as 1000 + 250·(n − 1), for
    // every selected tactic.
    b.read = [e, stepMax](std::int64_t current) -> std::int64_t {
        const std::int64_t h = textNumber(e);
        if (h == kNoneWord)
            return kNoneWord;
        if (h == 0)
            return 0;
        const std::int64_t n = GetEdtValue(e->text(), 0, stepMax, shownRangeStep(current)).value;
        return n >= 1 ? tactic::rangeStored(n) : tactic::kRangeBase;
    };
    // Every stored value below 1000 is a single target: a tactic holding one keeps it when 0 is typed.
    b.keepsOwn = [](std::int64_t own, std::int64_t value) { return value == 0 && own < tactic::kRangeBase; };
}

void TfrmTactic::prepare()
{
    // The templates: one item per tactic, named from the tactic list, then "无".
    const QStringList& names = m_ctx.names[nlTactic];
    QStringList items;
    items.reserve(kTacticCount + 1);
    for (int i = 0; i < kTacticCount; ++i)
        items << (i < names.size() ? names[i] : tr("战法名称%1").arg(i));
    items << tr("无");
    cbbDef->clear();
    cbbDef->addItems(items);
    cbbDef->setCurrentIndex(cbbDef->count() - 1);
}

void TfrmTactic::GetTactic(int index, std::span<const TS13Tactic> table)
{
    if (index < 0 || std::size_t(index) >= table.size())
        return;
    // The other tactic's stored values, exactly: shown in game units, written raw on OK to every
    // selected tactic (nothing lost to the rounding of the units).
    const TS13Tactic& r = table[std::size_t(index)];
    for (const auto& b : bindings())
        presetValue(*b, readField(&r, *b->field));
}

void TfrmTactic::btnGetClick()
{
    const int k = cbbDef->currentIndex();
    if (k < 0 || k >= kTacticCount) // "无"
        return;
    std::span<const TS13Tactic> table = m_ctx.s.S13TacticArr;
    if (chkDefTac->isChecked()) {
        const std::vector<TS13Tactic>& tpl = m_ctx.names.TplTacticArr;
        if (tpl.empty()) {
            m_ctx.prompter.inform(this, Prompter::Critical, msg::titleError(),
                                  tr("读取默认战法参数失败，“DataRes\\默认参数模板.S13”文件不存在或格式有误！！！"));
            return;
        }
        // A template file may hold fewer tactics than the scenario: nothing to copy from, and
        // saying it was copied would be untrue.
        if (std::size_t(k) >= tpl.size()) {
            m_ctx.prompter.inform(
                this, Prompter::Critical, msg::titleError(),
                tr("默认参数模板只有%1个战法，没有模板编号%2的参数，未复制任何参数！！！").arg(tpl.size()).arg(k));
            return;
        }
        table = tpl;
    }
    // Copied parameters reach every selected tactic, also where the current one already held them.
    GetTactic(k, table);
    m_ctx.prompter.inform(this, Prompter::Information, msg::titleInfo(), tr("套取复制参数完成！！！"));
}

void TfrmTactic::btnGOClick()
{
    bool ok = false;
    int n = edt1->text().trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    if (n >= 0 && n <= cbbDef->count() - 1)
        cbbDef->setCurrentIndex(n);
}

bool TfrmTactic::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const QString help = help::tacticHelp(watched->objectName());
        if (!help.isEmpty())
            redtHelp->setPlainText(displayText(help));
    }
    return EditorDialog::eventFilter(watched, event);
}

} // namespace trell
