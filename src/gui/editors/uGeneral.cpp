#include "gui/editors/uGeneral.h"

#include "gui/base/form_grid.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "ops/officer_rules.h"
#include "settings/sec_ini.h"
#include "text/code_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

const QString kBlueNote = QStringLiteral("注：修改蓝色项目可能导致逻辑错误，修改前请注意备份。");
const QString kSpareNote =
    QStringLiteral("注：编号900以后的武将，要使用，先设定好“属性\"，并把\"无出仕官意图\"取消勾选。");

} // namespace

// ------------------------------------------------------------------ specialties

SpecialtyGroup::SpecialtyGroup(EditorDialog& dlg, Prompter& prompter, QWidget* parent)
    : QObject(&dlg)
    , m_dlg(dlg)
    , m_prompter(prompter)
{
    auto* box = new QGroupBox(QStringLiteral("特技"), parent);
    box->setObjectName(QStringLiteral("grpSpEff"));
    m_box = box;
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    for (int n = 1; n <= 20; ++n) {
        const int i = n - 1;
        spEff[i] = dlg.addCombo(QStringLiteral("cbbSpEff%1").arg(n), ("SpEff" + std::to_string(n)).c_str());
        spEffV[i] = dlg.addEdit(QStringLiteral("edtSpEff%1V").arg(n), ("SpEff" + std::to_string(n) + "V").c_str());
        spEff[i]->setMinimumContentsLength(4);
        spEffV[i]->setMaximumWidth(36);
        spEffV[i]->setToolTip(QStringLiteral("范围：0-9"));
        spEffV[i]->setAccessibleName(QStringLiteral("特技%1等级").arg(n));
        // Four columns of five slots keep the dialog low enough for small screens.
        const int row = i % 5, col = (i / 5) * 3;
        grid->addWidget(dlg.label(QStringLiteral("特技%1：").arg(n), spEff[i]), row, col, Qt::AlignRight);
        grid->addWidget(spEff[i], row, col + 1);
        grid->addWidget(spEffV[i], row, col + 2);
    }
    btnInit = new QPushButton(QStringLiteral("特技初始化"), box);
    btnClear = new QPushButton(QStringLiteral("清空特技"), box);
    btnLevel0 = new QPushButton(QStringLiteral("特技等级为0"), box);
    btnLevel9 = new QPushButton(QStringLiteral("特技等级为9"), box);
    const char* names[] = {"btnSpEffInit", "btnSpEffClear", "btnSpEffLv0", "btnSpEffLv9"};
    QPushButton* buttons[] = {btnInit, btnClear, btnLevel0, btnLevel9};
    auto* row = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setObjectName(QString::fromLatin1(names[k]));
        buttons[k]->setAccessibleName(buttons[k]->text());
        buttons[k]->setAccessibleDescription(buttons[k]->objectName());
        buttons[k]->setAutoDefault(false);
        row->addWidget(buttons[k]);
    }
    grid->addLayout(row, 5, 0, 1, 12);

    connect(btnInit, &QPushButton::clicked, this, [this] {
        if (!ask(QStringLiteral("是否要进行武将特技初始化，初始化将清空所有特技等级，并填写特技排列按游戏进行？")))
            return;
        setSpecialties(false);
        setLevels(QStringLiteral("0"));
    });
    connect(btnClear, &QPushButton::clicked, this, [this] {
        if (!ask(QStringLiteral("是否要清空所有特技，将特技与特技等级？")))
            return;
        setSpecialties(true);
        setLevels(QStringLiteral("0"));
    });
    connect(btnLevel9, &QPushButton::clicked, this, [this] {
        if (ask(QStringLiteral("是否要将所特技等级设为9？")))
            setLevels(QStringLiteral("9"));
    });
    connect(btnLevel0, &QPushButton::clicked, this, [this] {
        if (ask(QStringLiteral("是否要将所特技等级设为0？")))
            setLevels(QStringLiteral("0"));
    });
}

bool SpecialtyGroup::ask(const QString& question)
{
    return m_prompter.askOkCancel(&m_dlg, Prompter::Question, msg::titleHint(), question);
}

void SpecialtyGroup::setLevels(const QString& level)
{
    // A control set by a button counts as touched, so the value reaches every selected officer,
    // also those whose level already was the current officer's.
    for (QLineEdit* e : spEffV) {
        e->setText(level);
        m_dlg.markTouched(e);
    }
}

void SpecialtyGroup::setSpecialties(bool clear)
{
    for (int i = 0; i < 20; ++i) {
        spEff[i]->setCurrentIndex(clear ? spEff[i]->count() - 1 : i);
        m_dlg.markTouched(spEff[i]);
    }
}

// ------------------------------------------------------------------ TfrmGeneral

TfrmGeneral::TfrmGeneral(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKS_General, slotGeneral, tr("武将信息"), parent)
{
    setObjectName(QStringLiteral("TfrmGeneral"));

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcGeneral"));

    // Tab 基本信息
    auto* basic = new QWidget(pages);
    auto* basicLay = new QVBoxLayout(basic);
    basicLay->addWidget(noteLabel(kSpareNote, "#ff0000", basic));
    auto* grpBase = new QGroupBox(QStringLiteral("基本信息"), basic);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(QStringLiteral("军团："), addCombo(QStringLiteral("cbbCorpsID"), "Corps"), true);
    f.add(QStringLiteral("所属："), addCombo(QStringLiteral("cbbCity"), "TheCIty"), true);
    f.add(QStringLiteral("状态："), addCombo(QStringLiteral("cbbState"), "State"), true);
    f.add(QStringLiteral("性别："), addCombo(QStringLiteral("cbbSex"), "Sex"));
    f.add(QStringLiteral("容貌："), addEdit(QStringLiteral("edtCG"), "CG"));
    f.add(QStringLiteral("统率："), addEdit(QStringLiteral("edtInitGovern"), "InitGovern"), false, true);
    f.add(QStringLiteral("武力："), addEdit(QStringLiteral("edtInitForce"), "InitForce"), false, true);
    f.add(QStringLiteral("智力："), addEdit(QStringLiteral("edtInitIntellect"), "InitIntellect"), false, true);
    f.add(QStringLiteral("政治："), addEdit(QStringLiteral("edtInitPolitic"), "InitPolitic"), false, true);
    f.add(QStringLiteral("枪兵适性："), addCombo(QStringLiteral("cbbGunSuitable"), "GunSuitable"));
    f.add(QStringLiteral("骑兵适性："), addCombo(QStringLiteral("cbbRideSuitable"), "RideSuitable"));
    f.add(QStringLiteral("弓兵适性："), addCombo(QStringLiteral("cbbBowSuitable"), "BowSuitable"));
    f.add(QStringLiteral("战法："), addCombo(QStringLiteral("cbbTacticID"), "TacticID"));
    f.add(QStringLiteral("重臣特性："), addCombo(QStringLiteral("cbbMinisterSpEff"), "MinisterSpEff"));
    f.add(QStringLiteral("传授特技："), addCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff"));
    f.add(QStringLiteral("官爵："), addCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost"));
    f.add(QStringLiteral("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal"));
    f.add(QStringLiteral("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit"));
    f.add(QStringLiteral("出生年："), addEdit(QStringLiteral("edtBirth"), "Birth"), false, true);
    f.add(QStringLiteral("登场年："), addEdit(QStringLiteral("edtDebut"), "Debut"), false, true);
    f.add(QStringLiteral("卒年："), addEdit(QStringLiteral("edtDie"), "Die"), false, true);
    f.add(QStringLiteral("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial"), false, true);
    f.add(QStringLiteral("伤病："), addCombo(QStringLiteral("cbbInjure"), "Injure"));
    f.add(QStringLiteral("禁止仕官君主："), addCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch"));
    f.add(QStringLiteral("属性："), addCombo(QStringLiteral("cbbbProperty"), "AProperty"));
    f.add(QStringLiteral("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay"));
    QCheckBox* ban = addCheck(QStringLiteral("chkBanOffs"), "BanOffs", QStringLiteral("无出仕意图"));
    ban->setToolTip(QStringLiteral("要让武将，正常仕官，请取消勾选"));
    f.addWide(ban);
    basicLay->addWidget(grpBase);
    specialties = new SpecialtyGroup(*this, ctx.prompter, basic);
    basicLay->addWidget(specialties->widget());
    basicLay->addStretch();
    pages->addTab(basic, QStringLiteral("基本信息"));

    // Tab 隐藏属性
    auto* hidden = new QWidget(pages);
    auto* hgrid = new QGridLayout(hidden);
    hgrid->setVerticalSpacing(3);
    FormGrid h(*this, hgrid, 3);
    h.add(QStringLiteral("模组："), addCombo(QStringLiteral("cbbModule"), "Module"));
    h.add(QStringLiteral("lpB："), addEdit(QStringLiteral("edtlpB"), "lpB"));
    h.add(QStringLiteral("武器："), addCombo(QStringLiteral("cbbWeapon"), "Weapon"));
    h.add(QStringLiteral("语音："), addCombo(QStringLiteral("cbbVoice"), "Voice"));
    h.add(QStringLiteral("威名："), addCombo(QStringLiteral("cbbPrestige"), "Prestige"));
    h.add(QStringLiteral("品级："), addCombo(QStringLiteral("cbbGrade"), "Grade"));
    h.add(QStringLiteral("相性："), addEdit(QStringLiteral("edtPersonality"), "Personality"));
    h.add(QStringLiteral("个性："), addCombo(QStringLiteral("cbbCharacter"), "Character"));
    h.add(QStringLiteral("类型："), addCombo(QStringLiteral("cbbaType"), "aType"));
    h.add(QStringLiteral("病死："), addCombo(QStringLiteral("cbbDeath"), "Death"));
    h.add(QStringLiteral("嗜酒："), addCombo(QStringLiteral("cbbSot"), "Sot"));
    h.add(QStringLiteral("物欲："), addCombo(QStringLiteral("cbbMaterial"), "Material"));
    h.add(QStringLiteral("义理："), addCombo(QStringLiteral("cbbYiLi"), "YiLi"));
    h.add(QStringLiteral("爱勇："), addCombo(QStringLiteral("cbbAiYong"), "AiYong"));
    h.add(QStringLiteral("爱才："), addCombo(QStringLiteral("cbbAiCai"), "AiCai"));
    h.add(QStringLiteral("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue"));
    h.add(QStringLiteral("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue"));
    h.add(QStringLiteral("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue"));
    auto* likes = new QHBoxLayout;
    likes->addWidget(addCheck(QStringLiteral("chkbLWeapon"), "bLWeapon", QStringLiteral("喜欢武具")));
    likes->addWidget(addCheck(QStringLiteral("chkbLBook"), "bLBook", QStringLiteral("喜欢书籍")));
    likes->addWidget(addCheck(QStringLiteral("chkbLTreasure"), "bLTreasure", QStringLiteral("喜欢宝物")));
    likes->addStretch();
    hgrid->addLayout(likes, hgrid->rowCount(), 0, 1, 6);
    hgrid->setRowStretch(hgrid->rowCount(), 1);
    pages->addTab(hidden, QStringLiteral("隐藏属性"));

    chkClear = new QCheckBox(QStringLiteral("当武将状态不是现役时，保存时所属军团、官爵、原始忠诚、功绩为空"), this);
    chkClear->setObjectName(QStringLiteral("chkClear"));
    chkClear->setAccessibleName(chkClear->text());
    chkClear->setAccessibleDescription(QStringLiteral("chkClear"));
    // The option lives for the program's run only; the settings file is not written.
    connect(chkClear, &QCheckBox::toggled, this, [this](bool on) { m_ctx.ini.bGenClear = on; });

    auto* top = new QVBoxLayout(this);
    top->addWidget(pages);
    top->addWidget(chkClear);
    top->addWidget(noteLabel(kBlueNote, "#0000ff", this));
    top->addLayout(buttonRow());
}

void TfrmGeneral::prepare()
{
    chkClear->setChecked(m_ctx.ini.bGenClear);
    pages->setCurrentIndex(0);
}

std::function<void(int, void*)> TfrmGeneral::afterRecordRule() const
{
    if (!chkClear->isChecked())
        return {};
    return [](int, void* record) { clearInactiveOfficer(*static_cast<TS13PKS_General*>(record)); };
}

void TfrmGeneral::done(int r)
{
    m_ctx.ini.bGenClear = chkClear->isChecked();
    EditorDialog::done(r);
}

// ------------------------------------------------------------------ TfrmI_General

TfrmI_General::TfrmI_General(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKI_General, slotGeneral, tr("武将信息"), parent)
{
    setObjectName(QStringLiteral("TfrmI_General"));

    auto* grpBase = new QGroupBox(QStringLiteral("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(QStringLiteral("军团："), addCombo(QStringLiteral("cbbCorpsID"), "Corps"), true);
    f.add(QStringLiteral("所属："), addCombo(QStringLiteral("cbbCity"), "TheCIty"), true);
    f.add(QStringLiteral("状态："), addCombo(QStringLiteral("cbbState"), "State"), true);
    f.add(QStringLiteral("容貌："), addEdit(QStringLiteral("edtCG"), "CG"));
    f.add(QStringLiteral("传授特技："), addCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff"));
    f.add(QStringLiteral("威名："), addCombo(QStringLiteral("cbbPrestige"), "Prestige"));
    f.add(QStringLiteral("官爵："), addCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost"));
    f.add(QStringLiteral("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal"));
    f.add(QStringLiteral("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit"));
    f.add(QStringLiteral("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial"), false, true);
    f.add(QStringLiteral("禁止仕官君主："), addCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch"));
    f.add(QStringLiteral("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue"));
    f.add(QStringLiteral("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue"));
    f.add(QStringLiteral("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue"));
    f.add(QStringLiteral("伤病："), addCombo(QStringLiteral("cbbInjure"), "Injure"));
    f.add(QStringLiteral("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay"));
    QCheckBox* ban = addCheck(QStringLiteral("chkBanOffs"), "BanOffs", QStringLiteral("无出仕意图"));
    ban->setToolTip(QStringLiteral("要让武将，正常仕官，请取消勾选"));
    f.addWide(ban);

    specialties = new SpecialtyGroup(*this, ctx.prompter, this);

    auto* grpNexus = new QGroupBox(QStringLiteral("人物关系"), this);
    grpNexus->setObjectName(QStringLiteral("grpNexus"));
    auto* ngrid = new QGridLayout(grpNexus);
    FormGrid n(*this, ngrid, 1);
    n.add(QStringLiteral("配偶："), addCombo(QStringLiteral("cbbWife1"), "Wife1"));
    n.add(QStringLiteral("配偶："), addCombo(QStringLiteral("cbbWife2"), "Wife2"));
    n.add(QStringLiteral("配偶："), addCombo(QStringLiteral("cbbWife3"), "Wife3"));
    n.add(QStringLiteral("义兄："), addCombo(QStringLiteral("cbbBrother"), "Brother"));
    n.add(QStringLiteral("仇敌："), addCombo(QStringLiteral("cbbEnemy"), "Enemy"));
    for (const char* w : {"cbbWife2", "cbbWife3"}) {
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(w)))
            c->setAccessibleName(QStringLiteral("配偶%1").arg(w[7]));
    }
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbbWife1")))
        c->setAccessibleName(QStringLiteral("配偶1"));

    auto* grpBond = new QGroupBox(QStringLiteral("绊"), this);
    grpBond->setObjectName(QStringLiteral("grpBond"));
    auto* bgrid = new QGridLayout(grpBond);
    for (int k = 1; k <= 5; ++k) {
        QComboBox* gb = addCombo(QStringLiteral("cbbGB%1").arg(k), ("Bond" + std::to_string(k)).c_str());
        QComboBox* b = addCombo(QStringLiteral("cbbB%1").arg(k), ("BondID" + std::to_string(k)).c_str());
        gb->setAccessibleName(QStringLiteral("绊武将%1").arg(k));
        b->setAccessibleName(QStringLiteral("绊名%1").arg(k));
        bgrid->addWidget(label(QStringLiteral("武将"), gb), k - 1, 0, Qt::AlignRight);
        bgrid->addWidget(gb, k - 1, 1);
        bgrid->addWidget(label(QStringLiteral("绊名"), b), k - 1, 2, Qt::AlignRight);
        bgrid->addWidget(b, k - 1, 3);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(grpBase);
    left->addWidget(specialties->widget());
    auto* right = new QVBoxLayout;
    right->addWidget(grpNexus);
    right->addWidget(grpBond);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(noteLabel(kBlueNote, "#0000ff", this));
    top->addLayout(buttonRow());
}

} // namespace trell
