#include "editors/uGeneral.h"

#include "main/messages.h"
#include "main/prompter.h"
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

template <std::size_t N>
QStringList withNone(const std::array<QString, N>& table)
{
    QStringList items(table.begin(), table.end());
    items << QStringLiteral("无");
    return items;
}

const QString kBlueNote = QStringLiteral("注：修改蓝色项目可能导致逻辑错误，修改前请注意备份。");
const QString kSpareNote =
    QStringLiteral("注：编号900以后的武将，要使用，先设定好“属性\"，并把\"无出仕官意图\"取消勾选。");

QLabel* noteLabel(const QString& text, const char* colour, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

// Lays out (caption, control) pairs in `columns` column pairs, row by row.
class FormGrid {
public:
    FormGrid(EditorDialog& dlg, QGridLayout* grid, int columns)
        : m_dlg(dlg)
        , m_grid(grid)
        , m_columns(columns)
    {
    }
    void add(const QString& caption, QWidget* control, bool blue = false, const QString& hint = {})
    {
        const int row = m_n / m_columns, col = (m_n % m_columns) * 2;
        m_grid->addWidget(m_dlg.label(caption, control, blue), row, col, Qt::AlignRight);
        m_grid->addWidget(control, row, col + 1);
        if (!hint.isEmpty()) {
            control->setToolTip(hint);
            if (auto* e = qobject_cast<QLineEdit*>(control))
                e->setPlaceholderText(hint.mid(hint.indexOf(QStringLiteral("："), 0) + 1));
        }
        ++m_n;
    }
    void addWide(QWidget* w)
    {
        const int row = (m_n + m_columns - 1) / m_columns;
        m_grid->addWidget(w, row, 0, 1, m_columns * 2);
        m_n = (row + 1) * m_columns;
    }

private:
    EditorDialog& m_dlg;
    QGridLayout* m_grid;
    int m_columns;
    int m_n = 0;
};

const QString kRange255 = QStringLiteral("范围：0-255");
const QString kRange350 = QStringLiteral("范围：0-350");

} // namespace

QStringList stateItems()
{
    return withNone(codes::OfficerState);
}

QStringList specialtyItems()
{
    return withNone(codes::Specialty);
}

QList<QPair<QString, std::int64_t>> sharedCorpsItems()
{
    // A PK shared scenario has no corps table of its own: the items name the corps by id.
    QList<QPair<QString, std::int64_t>> items;
    for (int c = 0; c < kCorpsCount; ++c)
        items.append({QStringLiteral("%1:军团%1").arg(c), c});
    items.append({QStringLiteral("无"), 255});
    return items;
}

QList<QPair<QString, std::int64_t>> independentCorpsItems(const Scenario& s, const RefLists& names)
{
    QList<QPair<QString, std::int64_t>> items;
    const QStringList& officers = names[nlGeneral];
    for (int c = 0; c < kCorpsCount; ++c) {
        const int gov = s.S13CorpsArr[std::size_t(c)].Governor;
        if (gov == kNoneWord)
            continue;
        const QString name = gov < officers.size() ? officers[gov] : QString::number(gov);
        items.append({QString::number(c) + QLatin1Char(':') + name, c});
    }
    items.append({QStringLiteral("无"), 255});
    return items;
}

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
    QAbstractItemModel* model = dlg.sharedChoices(QStringLiteral("specialty"), [] { return specialtyItems(); });
    for (int n = 1; n <= 20; ++n) {
        const int i = n - 1;
        spEff[i] =
            dlg.addIndexCombo(QStringLiteral("cbbSpEff%1").arg(n), ("SpEff" + std::to_string(n)).c_str(), model, 255);
        spEffV[i] =
            dlg.addEdit(QStringLiteral("edtSpEff%1V").arg(n), ("SpEff" + std::to_string(n) + "V").c_str(), 0, 9);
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
        if (EditorDialog::Binding* b = m_dlg.bindingOf(e))
            b->touched = true;
    }
}

void SpecialtyGroup::setSpecialties(bool clear)
{
    for (int i = 0; i < 20; ++i) {
        spEff[i]->setCurrentIndex(clear ? spEff[i]->count() - 1 : i);
        if (EditorDialog::Binding* b = m_dlg.bindingOf(spEff[i]))
            b->touched = true;
    }
}

// ------------------------------------------------------------------ TfrmGeneral

TfrmGeneral::TfrmGeneral(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKS_General, recordsOf(ctx.s.S13GeneralPKArr), QStringLiteral("武将信息"), parent)
{
    setObjectName(QStringLiteral("frmGeneral"));
    const RefLists& names = ctx.names;
    QAbstractItemModel* officers = sharedChoices(QStringLiteral("officer"), [&] { return officerChoiceItems(names); });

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
    f.add(QStringLiteral("军团："), addValueCombo(QStringLiteral("cbbCorpsID"), "Corps", sharedCorpsItems()), true);
    f.add(QStringLiteral("所属："),
          addIndexCombo(QStringLiteral("cbbCity"), "TheCIty", listChoiceItems(names[nlCity], kCityCount), 255), true);
    f.add(QStringLiteral("状态："), addIndexCombo(QStringLiteral("cbbState"), "State", stateItems(), 255), true);
    f.add(QStringLiteral("性别："), addIndexCombo(QStringLiteral("cbbSex"), "Sex", withNone(codes::Sex), 255));
    f.add(QStringLiteral("容貌："), addEdit(QStringLiteral("edtCG"), "CG", 0, 65535));
    f.add(QStringLiteral("统率："), addEdit(QStringLiteral("edtInitGovern"), "InitGovern", 0, 255), false, kRange255);
    f.add(QStringLiteral("武力："), addEdit(QStringLiteral("edtInitForce"), "InitForce", 0, 255), false, kRange255);
    f.add(QStringLiteral("智力："), addEdit(QStringLiteral("edtInitIntellect"), "InitIntellect", 0, 255), false,
          kRange255);
    f.add(QStringLiteral("政治："), addEdit(QStringLiteral("edtInitPolitic"), "InitPolitic", 0, 255), false, kRange255);
    const QStringList ranks = withNone(codes::Rank);
    f.add(QStringLiteral("枪兵适性："), addIndexCombo(QStringLiteral("cbbGunSuitable"), "GunSuitable", ranks, 255));
    f.add(QStringLiteral("骑兵适性："), addIndexCombo(QStringLiteral("cbbRideSuitable"), "RideSuitable", ranks, 255));
    f.add(QStringLiteral("弓兵适性："), addIndexCombo(QStringLiteral("cbbBowSuitable"), "BowSuitable", ranks, 255));
    f.add(QStringLiteral("战法："),
          addIndexCombo(QStringLiteral("cbbTacticID"), "TacticID", listChoiceItems(names[nlTactic], 300), 65535));
    f.add(QStringLiteral("重臣特性："), addIndexCombo(QStringLiteral("cbbMinisterSpEff"), "MinisterSpEff",
                                                      listChoiceItems(names[nlMinister], kMinisterCount), 255));
    f.add(QStringLiteral("传授特技："),
          addIndexCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff",
                        sharedChoices(QStringLiteral("specialty"), [] { return specialtyItems(); }), 255));
    f.add(QStringLiteral("官爵："), addIndexCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost",
                                                  listChoiceItems(names[nlOfficialPost], 82), 255));
    f.add(QStringLiteral("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal", 0, 255));
    f.add(QStringLiteral("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit", 0, 65535));
    f.add(QStringLiteral("出生年："), addEdit(QStringLiteral("edtBirth"), "Birth", 0, 350), false, kRange350);
    f.add(QStringLiteral("登场年："), addEdit(QStringLiteral("edtDebut"), "Debut", 0, 350), false, kRange350);
    f.add(QStringLiteral("卒年："), addEdit(QStringLiteral("edtDie"), "Die", 0, 350), false, kRange350);
    f.add(QStringLiteral("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial", 0, 350), false,
          kRange350);
    f.add(QStringLiteral("伤病："), addIndexCombo(QStringLiteral("cbbInjure"), "Injure", withNone(codes::Injure), 255));
    f.add(QStringLiteral("禁止仕官君主："),
          addIndexCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch", officers, 65535));
    // 属性 has no none item: a stored category of 10 or more shows no selection and, untouched,
    // keeps each officer's own value.
    QStringList props;
    for (int i = 0; i < int(codes::OfficerProperty.size()); ++i)
        props << QString::number(i) + QLatin1Char('-') + codes::OfficerProperty[std::size_t(i)];
    f.add(QStringLiteral("属性："), addIndexCombo(QStringLiteral("cbbbProperty"), "AProperty", props, 255, false));
    f.add(QStringLiteral("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay", 0, 65535));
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
    QList<QPair<QString, std::int64_t>> modules;
    for (int i = 0; i < int(codes::Module.size()); ++i)
        modules.append({QString::number(i) + QStringLiteral("：") + codes::Module[std::size_t(i)], i});
    modules.append({QStringLiteral("255：") + codes::ModuleDefault, 255});
    h.add(QStringLiteral("模组："), addValueCombo(QStringLiteral("cbbModule"), "Module", modules));
    h.add(QStringLiteral("lpB："), addEdit(QStringLiteral("edtlpB"), "lpB", 0, 254));
    h.add(QStringLiteral("武器："), addIndexCombo(QStringLiteral("cbbWeapon"), "Weapon", withNone(codes::Weapon), 255));
    h.add(QStringLiteral("语音："), addIndexCombo(QStringLiteral("cbbVoice"), "Voice", withNone(codes::Voice), 255));
    h.add(QStringLiteral("威名："), addIndexCombo(QStringLiteral("cbbPrestige"), "Prestige",
                                                  listChoiceItems(names[nlPrestige], kPrestigeCount), 255));
    h.add(QStringLiteral("品级："), addIndexCombo(QStringLiteral("cbbGrade"), "Grade", ranks, 255));
    h.add(QStringLiteral("相性："), addEdit(QStringLiteral("edtPersonality"), "Personality", 0, 255));
    h.add(QStringLiteral("个性："),
          addIndexCombo(QStringLiteral("cbbCharacter"), "Character", withNone(codes::Character), 255));
    h.add(QStringLiteral("类型："),
          addIndexCombo(QStringLiteral("cbbaType"), "aType", withNone(codes::OfficerType), 255));
    h.add(QStringLiteral("病死："), addIndexCombo(QStringLiteral("cbbDeath"), "Death", withNone(codes::Death), 255));
    h.add(QStringLiteral("嗜酒："), addIndexCombo(QStringLiteral("cbbSot"), "Sot", withNone(codes::Sot), 255));
    h.add(QStringLiteral("物欲："),
          addIndexCombo(QStringLiteral("cbbMaterial"), "Material", withNone(codes::Material), 255));
    const QStringList regard = withNone(codes::Regard);
    h.add(QStringLiteral("义理："), addIndexCombo(QStringLiteral("cbbYiLi"), "YiLi", regard, 255));
    h.add(QStringLiteral("爱勇："), addIndexCombo(QStringLiteral("cbbAiYong"), "AiYong", regard, 255));
    h.add(QStringLiteral("爱才："), addIndexCombo(QStringLiteral("cbbAiCai"), "AiCai", regard, 255));
    h.add(QStringLiteral("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue", -5000, 5000, true));
    h.add(QStringLiteral("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue", -5000, 5000, true));
    h.add(QStringLiteral("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue", -5000, 5000, true));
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

void TfrmGeneral::afterRecordWritten(int, void* record)
{
    if (!chkClear->isChecked())
        return;
    auto* g = static_cast<TS13PKS_General*>(record);
    if (g->State != 3) {
        g->OfficialPost = 255;
        g->Loyal = 0;
        g->Corps = 255;
        g->Merit = 0;
    }
}

void TfrmGeneral::done(int r)
{
    m_ctx.ini.bGenClear = chkClear->isChecked();
    EditorDialog::done(r);
}

// ------------------------------------------------------------------ TfrmI_General

TfrmI_General::TfrmI_General(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKI_General, recordsOf(ctx.s.S13GeneralPKI_Arr), QStringLiteral("武将信息"), parent)
{
    setObjectName(QStringLiteral("frmI_General"));
    const RefLists& names = ctx.names;
    QAbstractItemModel* officers = sharedChoices(QStringLiteral("officer"), [&] { return officerChoiceItems(names); });

    auto* grpBase = new QGroupBox(QStringLiteral("基本信息"), this);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    f.add(QStringLiteral("军团："),
          addValueCombo(QStringLiteral("cbbCorpsID"), "Corps", independentCorpsItems(ctx.s, names)), true);
    f.add(QStringLiteral("所属："),
          addIndexCombo(QStringLiteral("cbbCity"), "TheCIty", listChoiceItems(names[nlCity], kCityCount), 255), true);
    f.add(QStringLiteral("状态："), addIndexCombo(QStringLiteral("cbbState"), "State", stateItems(), 255), true);
    f.add(QStringLiteral("容貌："), addEdit(QStringLiteral("edtCG"), "CG", 0, 65535));
    f.add(QStringLiteral("传授特技："),
          addIndexCombo(QStringLiteral("cbbTeachSpEff"), "TeachSpEff",
                        sharedChoices(QStringLiteral("specialty"), [] { return specialtyItems(); }), 255));
    f.add(QStringLiteral("威名："), addIndexCombo(QStringLiteral("cbbPrestige"), "Prestige",
                                                  listChoiceItems(names[nlPrestige], kPrestigeCount), 255));
    f.add(QStringLiteral("官爵："), addIndexCombo(QStringLiteral("cbbOfficialPost"), "OfficialPost",
                                                  listChoiceItems(names[nlOfficialPost], 82), 255));
    f.add(QStringLiteral("原始忠诚："), addEdit(QStringLiteral("edtLoyal"), "Loyal", 0, 255));
    f.add(QStringLiteral("功绩："), addEdit(QStringLiteral("edtMerit"), "Merit", 0, 65535));
    f.add(QStringLiteral("开始仕官："), addEdit(QStringLiteral("edtBegOfficial"), "BegOfficial", 0, 350), false,
          kRange350);
    f.add(QStringLiteral("禁止仕官君主："),
          addIndexCombo(QStringLiteral("cbbBanOffsMonarch"), "BanOffsMonarch", officers, 65535));
    f.add(QStringLiteral("义理实绩："), addEdit(QStringLiteral("edtYL"), "YLValue", -5000, 5000, true));
    f.add(QStringLiteral("爱勇实绩："), addEdit(QStringLiteral("edtAY"), "AYValue", -5000, 5000, true));
    f.add(QStringLiteral("爱才实绩："), addEdit(QStringLiteral("edtAC"), "ACValue", -5000, 5000, true));
    f.add(QStringLiteral("伤病："), addIndexCombo(QStringLiteral("cbbInjure"), "Injure", withNone(codes::Injure), 255));
    f.add(QStringLiteral("俘虏天数："), addEdit(QStringLiteral("edtCaptiveDay"), "CaptiveDay", 0, 65535));
    QCheckBox* ban = addCheck(QStringLiteral("chkBanOffs"), "BanOffs", QStringLiteral("无出仕意图"));
    ban->setToolTip(QStringLiteral("要让武将，正常仕官，请取消勾选"));
    f.addWide(ban);

    specialties = new SpecialtyGroup(*this, ctx.prompter, this);

    auto* grpNexus = new QGroupBox(QStringLiteral("人物关系"), this);
    grpNexus->setObjectName(QStringLiteral("grpNexus"));
    auto* ngrid = new QGridLayout(grpNexus);
    FormGrid n(*this, ngrid, 1);
    n.add(QStringLiteral("配偶："), addIndexCombo(QStringLiteral("cbbWife1"), "Wife1", officers, 65535));
    n.add(QStringLiteral("配偶："), addIndexCombo(QStringLiteral("cbbWife2"), "Wife2", officers, 65535));
    n.add(QStringLiteral("配偶："), addIndexCombo(QStringLiteral("cbbWife3"), "Wife3", officers, 65535));
    n.add(QStringLiteral("义兄："), addIndexCombo(QStringLiteral("cbbBrother"), "Brother", officers, 65535));
    n.add(QStringLiteral("仇敌："), addIndexCombo(QStringLiteral("cbbEnemy"), "Enemy", officers, 65535));
    for (const char* w : {"cbbWife2", "cbbWife3"}) {
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(w)))
            c->setAccessibleName(QStringLiteral("配偶%1").arg(w[7]));
    }
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbbWife1")))
        c->setAccessibleName(QStringLiteral("配偶1"));

    auto* grpBond = new QGroupBox(QStringLiteral("绊"), this);
    grpBond->setObjectName(QStringLiteral("grpBond"));
    auto* bgrid = new QGridLayout(grpBond);
    QAbstractItemModel* bonds =
        sharedChoices(QStringLiteral("bond"), [&] { return listChoiceItems(names[nlBond], kBondCount); });
    for (int k = 1; k <= 5; ++k) {
        QComboBox* gb =
            addIndexCombo(QStringLiteral("cbbGB%1").arg(k), ("Bond" + std::to_string(k)).c_str(), officers, 65535);
        QComboBox* b =
            addIndexCombo(QStringLiteral("cbbB%1").arg(k), ("BondID" + std::to_string(k)).c_str(), bonds, 255);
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
