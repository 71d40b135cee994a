/*
 * Builds the two officer editor dialogs and the specialty group that both of them embed:
 * TfrmGeneral spreads shared-scenario officers over two tabs, and TfrmI_General shows
 * independent-scenario officers on one page. Each control is created through addCombo, addEdit or
 * addCheck with a record field name, and FormGrid places it in the order of the add calls. The
 * specialty group's four buttons first ask for confirmation through the shared Prompter, then
 * overwrite all twenty slots and mark them touched. TfrmGeneral also keeps the chkClear option in
 * step with m_ctx.ini.bGenClear. That option decides whether afterRecordRule hands back a rule
 * that clears inactive officers.
 */
#include "gui/editors/uGeneral.h"

#include "gui/base/form_grid.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_parts.h"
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

// ------------------------------------------------------------------ specialties

SpecialtyGroup::SpecialtyGroup(EditorDialog& dlg, Prompter& prompter, QWidget* parent)
    : QObject(&dlg)
    , m_dlg(dlg)
    , m_prompter(prompter)
{
    // The box is a child of the given parent widget, while the group object itself is owned by the
    // dialog through QObject(&dlg); the caller puts the box into its layout via widget().
    auto* box = new QGroupBox(tr("特技"), parent);
    box->setObjectName(QStringLiteral("grpSpEff"));
    m_box = box;
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // Slots are numbered 1 to 20 in object names, field names and captions, while the arrays use i
    // = n - 1, so slot 1 is spEff[0] bound to field SpEff1 and spEffV[0] to SpEff1V.
    for (int n = 1; n <= 20; ++n) {
        const int i = n - 1;
        spEff[i] = dlg.addCombo(QStringLiteral("cbbSpEff%1").arg(n), ("SpEff" + std::to_string(n)).c_str());
        spEffV[i] = dlg.addEdit(QStringLiteral("edtSpEff%1V").arg(n), ("SpEff" + std::to_string(n) + "V").c_str());
        fitToItems(spEff[i], 4, 12);
        spEffV[i]->setMaximumWidth(36);
        spEffV[i]->setToolTip(tr("范围：0-9"));
        spEffV[i]->setAccessibleName(tr("特技%1等级").arg(n));
        // Four columns of five slots keep the dialog low enough for small screens.
        const int row = i % 5, col = (i / 5) * 3;
        // Each slot takes three grid columns: caption, combo, level. For example slot 7 gives i =
        // 6, row 1, col 3, so it fills columns 3 to 5; slot 20 gives row 4, col 9, columns 9 to
        // 11.
        grid->addWidget(dlg.label(tr("特技%1：").arg(n), spEff[i]), row, col, Qt::AlignRight);
        grid->addWidget(spEff[i], row, col + 1);
        grid->addWidget(spEffV[i], row, col + 2);
    }
    btnInit = new QPushButton(tr("特技初始化"), box);
    btnClear = new QPushButton(tr("清空特技"), box);
    btnLevel0 = new QPushButton(tr("特技等级为0"), box);
    btnLevel9 = new QPushButton(tr("特技等级为9"), box);
    // names and buttons are parallel arrays: entry k of one belongs to entry k of the other, so
    // reordering one means reordering both.
    const char* names[] = {"btnSpEffInit", "btnSpEffClear", "btnSpEffLv0", "btnSpEffLv9"};
    QPushButton* buttons[] = {btnInit, btnClear, btnLevel0, btnLevel9};
    auto* row = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setObjectName(QString::fromLatin1(names[k]));
        buttons[k]->setAccessibleName(buttons[k]->text());
        buttons[k]->setAccessibleDescription(buttons[k]->objectName());
        // With autoDefault off, a focused fill button does not become the dialog's default button,
        // so pressing Enter does not start a bulk fill.
        buttons[k]->setAutoDefault(false);
        row->addWidget(buttons[k]);
    }
    // The button row goes in row 5, just below the five slot rows, and spans all 12 columns of the
    // four slot groups.
    grid->addLayout(row, 5, 0, 1, 12);

    // Init puts combo i on item i, so slot 1 gets item 0 and slot 20 gets item 19, and then sets
    // every level to 0. If the prompt is cancelled, nothing changes.
    connect(btnInit, &QPushButton::clicked, this, [this] {
        if (!ask(tr("是否要进行武将特技初始化，初始化将清空所有特技等级，并填写特技排列按游戏进行？")))
            return;
        setSpecialties(false);
        setLevels(QStringLiteral("0"));
    });
    // Clear selects the last item of each combo and sets every level to 0.
    connect(btnClear, &QPushButton::clicked, this, [this] {
        if (!ask(tr("是否要清空所有特技，将特技与特技等级？")))
            return;
        setSpecialties(true);
        setLevels(QStringLiteral("0"));
    });
    connect(btnLevel9, &QPushButton::clicked, this, [this] {
        if (ask(tr("是否要将所特技等级设为9？")))
            setLevels(QStringLiteral("9"));
    });
    connect(btnLevel0, &QPushButton::clicked, this, [this] {
        if (ask(tr("是否要将所特技等级设为0？")))
            setLevels(QStringLiteral("0"));
    });
}

// True only when the user confirms with OK; the dialog is the prompt's parent and msg::titleHint()
// gives the title.
bool SpecialtyGroup::ask(const QString& question)
{
    return m_prompter.askOkCancel(&m_dlg, Prompter::Question, msg::titleHint(), question);
}

void SpecialtyGroup::setLevels(const QString& level)
{
    // A control set by a button counts as touched, so the value reaches every selected officer,
    // also those whose level already was the current officer's.
    for (QLineEdit* e : spEffV) {
        // The text is written as given without a range check; the buttons pass only "0" and "9".
        e->setText(level);
        m_dlg.markTouched(e);
    }
}

// clear selects count() - 1, each combo's last item; an empty combo gets -1, which leaves it with
// no selection. Otherwise slot i gets item i, which assumes every combo holds at least 20 items.
void SpecialtyGroup::setSpecialties(bool clear)
{
    for (int i = 0; i < 20; ++i) {
        spEff[i]->setCurrentIndex(clear ? spEff[i]->count() - 1 : i);
        // Marked touched even when the index did not change, for the same reason as in setLevels.
        m_dlg.markTouched(spEff[i]);
    }
}

// ------------------------------------------------------------------ TfrmGeneral

TfrmGeneral::TfrmGeneral(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKS_General, slotGeneral, tr("武将信息"), parent)
{
    setObjectName(QStringLiteral("TfrmGeneral"));

    // Two tabs, basic info and hidden attributes; chkClear and the notes sit below the tabs, so
    // they show on both pages.
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcGeneral"));

    // Tab 基本信息
    auto* basic = new QWidget(pages);
    auto* basicLay = new QVBoxLayout(basic);
    // Red note above the base group.
    basicLay->addWidget(noteLabel(tr("注：编号900以后的武将，要使用，先设定好“属性\"，并把\"无出仕官意图\"取消勾选。"),
                                  "#ff0000", basic));
    auto* grpBase = new QGroupBox(tr("基本信息"), basic);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(tr("军团："), addCombo(QStringLiteral("cbbCorpsID"), "Corps"), true);
    // The field name "TheCIty" is passed exactly as it stands and has to match the record's field
    // name; TfrmI_General uses the same spelling.
    f.add(tr("所属："), addCombo(QStringLiteral("cbbCity"), "TheCIty"), true);
    f.add(tr("状态："), addCombo(QStringLiteral("cbbState"), "State"), true);
    f.add(tr("性别："), addCombo(QStringLiteral("cbbSex"), "Sex"));
    f.add(tr("容貌："), addEdit(QStringLiteral("edtCG"), "CG"));
    f.add(tr("统率："), addEdit(QStringLiteral("edtInitGovern"), "InitGovern"), false, true);
    f.add(tr("武力："), addEdit(QStringLiteral("edtInitForce"), "InitForce"), false, true);
    f.add(tr("智力："), addEdit(QStringLiteral("edtInitIntellect"), "InitIntellect"), false, true);
    f.add(tr("政治："), addEdit(QStringLiteral("edtInitPolitic"), "InitPolitic"), false, true);
    f.add(tr("枪兵适性："), addCombo(QStringLiteral("cbbGunSuitable"), "GunSuitable"));
    f.add(tr("骑兵适性："), addCombo(QStringLiteral("cbbRideSuitable"), "RideSuitable"));
    f.add(tr("弓兵适性："), addCombo(QStringLiteral("cbbBowSuitable"), "BowSuitable"));
    f.add(tr("战法："), addCombo(QStringLiteral("cbbTacticID"), "TacticID"));
    f.add(tr("重臣特性："), addCombo(QStringLiteral("cbbMinisterSpEff"), "MinisterSpEff"));
    f.add(tr("传授特技："), addCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff"));
    f.add(tr("官爵："), addCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost"));
    f.add(tr("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal"));
    f.add(tr("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit"));
    f.add(tr("出生年："), addEdit(QStringLiteral("edtBirth"), "Birth"), false, true);
    f.add(tr("登场年："), addEdit(QStringLiteral("edtDebut"), "Debut"), false, true);
    f.add(tr("卒年："), addEdit(QStringLiteral("edtDie"), "Die"), false, true);
    f.add(tr("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial"), false, true);
    f.add(tr("伤病："), addCombo(QStringLiteral("cbbInjure"), "Injure"));
    f.add(tr("禁止仕官君主："), addCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch"));
    // The object name cbbbProperty and the field name AProperty differ here; the field name is
    // what ties the combo to the record.
    f.add(tr("属性："), addCombo(QStringLiteral("cbbbProperty"), "AProperty"));
    f.add(tr("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay"));
    QCheckBox* ban = addCheck(QStringLiteral("chkBanOffs"), "BanOffs", tr("无出仕意图"));
    ban->setToolTip(tr("要让武将，正常仕官，请取消勾选"));
    f.addWide(ban);
    basicLay->addWidget(grpBase);
    // Created after grpBase has been added, so the specialty box comes below the base form and
    // above the closing stretch.
    specialties = new SpecialtyGroup(*this, ctx.prompter, basic);
    basicLay->addWidget(specialties->widget());
    basicLay->addStretch();
    pages->addTab(basic, tr("基本信息"));

    // Tab 隐藏属性
    auto* hidden = new QWidget(pages);
    auto* hgrid = new QGridLayout(hidden);
    hgrid->setVerticalSpacing(3);
    FormGrid h(*this, hgrid, 3);
    h.add(tr("模组："), addCombo(QStringLiteral("cbbModule"), "Module"));
    // The lpB caption comes from fieldCaption rather than from a translated text.
    h.add(fieldCaption(QStringLiteral("lpB")), addEdit(QStringLiteral("edtlpB"), "lpB"));
    h.add(tr("武器："), addCombo(QStringLiteral("cbbWeapon"), "Weapon"));
    h.add(tr("语音："), addCombo(QStringLiteral("cbbVoice"), "Voice"));
    h.add(tr("威名："), addCombo(QStringLiteral("cbbPrestige"), "Prestige"));
    h.add(tr("品级："), addCombo(QStringLiteral("cbbGrade"), "Grade"));
    h.add(tr("相性："), addEdit(QStringLiteral("edtPersonality"), "Personality"));
    h.add(tr("个性："), addCombo(QStringLiteral("cbbCharacter"), "Character"));
    h.add(tr("类型："), addCombo(QStringLiteral("cbbaType"), "aType"));
    h.add(tr("病死："), addCombo(QStringLiteral("cbbDeath"), "Death"));
    h.add(tr("嗜酒："), addCombo(QStringLiteral("cbbSot"), "Sot"));
    h.add(tr("物欲："), addCombo(QStringLiteral("cbbMaterial"), "Material"));
    h.add(tr("义理："), addCombo(QStringLiteral("cbbYiLi"), "YiLi"));
    h.add(tr("爱勇："), addCombo(QStringLiteral("cbbAiYong"), "AiYong"));
    h.add(tr("爱才："), addCombo(QStringLiteral("cbbAiCai"), "AiCai"));
    h.add(tr("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue"));
    h.add(tr("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue"));
    h.add(tr("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue"));
    auto* likes = new QHBoxLayout;
    likes->addWidget(addCheck(QStringLiteral("chkbLWeapon"), "bLWeapon", tr("喜欢武具")));
    likes->addWidget(addCheck(QStringLiteral("chkbLBook"), "bLBook", tr("喜欢书籍")));
    likes->addWidget(addCheck(QStringLiteral("chkbLTreasure"), "bLTreasure", tr("喜欢宝物")));
    likes->addStretch();
    // The like-flags row is appended below the last form row and spans 6 columns. The stretch on
    // the next, empty row keeps the form at the top of the tab.
    hgrid->addLayout(likes, hgrid->rowCount(), 0, 1, 6);
    hgrid->setRowStretch(hgrid->rowCount(), 1);
    pages->addTab(hidden, tr("隐藏属性"));

    chkClear = new QCheckBox(tr("当武将状态不是现役时，保存时所属军团、官爵、原始忠诚、功绩为空"), this);
    chkClear->setObjectName(QStringLiteral("chkClear"));
    chkClear->setAccessibleName(chkClear->text());
    chkClear->setAccessibleDescription(QStringLiteral("chkClear"));
    // The option lives for the program's run only; the settings file is not written.
    connect(chkClear, &QCheckBox::toggled, this, [this](bool on) { m_ctx.ini.bGenClear = on; });

    auto* top = new QVBoxLayout(this);
    top->addWidget(pages);
    top->addWidget(chkClear);
    top->addWidget(noteLabel(blueItemsNote(), "#0000ff", this));
    top->addLayout(buttonRow());
}

void TfrmGeneral::prepare()
{
    // The checkbox is reloaded from the ini value, and the dialog returns to the first tab.
    chkClear->setChecked(m_ctx.ini.bGenClear);
    pages->setCurrentIndex(0);
}

std::function<void(int, void*)> TfrmGeneral::afterRecordRule() const
{
    // While unchecked, an empty std::function is returned, so no per-record rule is supplied.
    if (!chkClear->isChecked())
        return {};
    // The rule ignores the index and casts the record pointer to TS13PKS_General, so it may only
    // be given records of this dialog's type.
    return [](int, void* record) { clearInactiveOfficer(*static_cast<TS13PKS_General*>(record)); };
}

void TfrmGeneral::done(int r)
{
    // Writing the box state before the base done means the ini value matches the box for any close
    // result, accepted or rejected.
    m_ctx.ini.bGenClear = chkClear->isChecked();
    EditorDialog::done(r);
}

// ------------------------------------------------------------------ TfrmI_General

TfrmI_General::TfrmI_General(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKI_General, slotGeneral, tr("武将信息"), parent)
{
    setObjectName(QStringLiteral("TfrmI_General"));

    auto* grpBase = new QGroupBox(tr("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(tr("军团："), addCombo(QStringLiteral("cbbCorpsID"), "Corps"), true);
    f.add(tr("所属："), addCombo(QStringLiteral("cbbCity"), "TheCIty"), true);
    f.add(tr("状态："), addCombo(QStringLiteral("cbbState"), "State"), true);
    f.add(tr("容貌："), addEdit(QStringLiteral("edtCG"), "CG"));
    f.add(tr("传授特技："), addCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff"));
    f.add(tr("威名："), addCombo(QStringLiteral("cbbPrestige"), "Prestige"));
    f.add(tr("官爵："), addCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost"));
    f.add(tr("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal"));
    f.add(tr("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit"));
    f.add(tr("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial"), false, true);
    f.add(tr("禁止仕官君主："), addCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch"));
    f.add(tr("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue"));
    f.add(tr("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue"));
    f.add(tr("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue"));
    f.add(tr("伤病："), addCombo(QStringLiteral("cbbInjure"), "Injure"));
    f.add(tr("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay"));
    QCheckBox* ban = addCheck(QStringLiteral("chkBanOffs"), "BanOffs", tr("无出仕意图"));
    ban->setToolTip(tr("要让武将，正常仕官，请取消勾选"));
    f.addWide(ban);

    // Here the specialty box is a child of the dialog itself and goes into the left column under
    // the base group.
    specialties = new SpecialtyGroup(*this, ctx.prompter, this);

    auto* grpNexus = new QGroupBox(tr("人物关系"), this);
    grpNexus->setObjectName(QStringLiteral("grpNexus"));
    auto* ngrid = new QGridLayout(grpNexus);
    FormGrid n(*this, ngrid, 1);
    n.add(tr("配偶："), addCombo(QStringLiteral("cbbWife1"), "Wife1"));
    n.add(tr("配偶："), addCombo(QStringLiteral("cbbWife2"), "Wife2"));
    n.add(tr("配偶："), addCombo(QStringLiteral("cbbWife3"), "Wife3"));
    n.add(tr("义兄："), addCombo(QStringLiteral("cbbBrother"), "Brother"));
    n.add(tr("仇敌："), addCombo(QStringLiteral("cbbEnemy"), "Enemy"));
    // w[7] is the eighth character of the object name, '2' for cbbWife2 and '3' for cbbWife3. This
    // gives distinct accessible names to combos that share the caption "配偶：". A name that
    // findChild does not find is skipped.
    for (const char* w : {"cbbWife2", "cbbWife3"}) {
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(w)))
            c->setAccessibleName(tr("配偶%1").arg(w[7]));
    }
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbbWife1")))
        c->setAccessibleName(tr("配偶1"));

    // The bond group is placed in the right column under the relations group.
    QGroupBox* grpBond = bondGroup(*this);

    auto* left = new QVBoxLayout;
    left->addWidget(grpBase);
    left->addWidget(specialties->widget());
    auto* right = new QVBoxLayout;
    right->addWidget(grpNexus);
    right->addWidget(grpBond);
    right->addStretch();
    auto* body = new QHBoxLayout;
    // The left and right columns share the width 3 to 2.
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(noteLabel(blueItemsNote(), "#0000ff", this));
    top->addLayout(buttonRow());
}

} // namespace trell
