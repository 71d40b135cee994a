/*
 * Builds the city dialog from stacked groups in a fixed order: basic fields, tech slots, facility
 * slots and neighbours, with the blue-caption note and the buttons beneath. Each slot group builds
 * its object names and field names from the same slot number, so widget n is bound to field n. The
 * hidden battlefield edit stays read-only while its check box is unticked. prepare unticks that
 * box and enables it only when at most one city is selected.
 */
#include "gui/editors/uCity.h"

#include "gui/base/form_grid.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

namespace trell {

namespace {

// The proficiency a city's troops normally reach, which the hint names; the edits accept the
// field's whole range.
constexpr int kUsualProficiencyMax = 3000;

// numbered("TechID", 3) gives "TechID3".
std::string numbered(const char* base, int n)
{
    return base + std::to_string(n);
}

} // namespace

TfrmCity::TfrmCity(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::City, slotCity, tr("城市信息"), parent)
{
    setObjectName(QStringLiteral("TfrmCity"));

    auto* lower = new QHBoxLayout;
    // The neighbour group takes all spare width of the lower row.
    lower->addWidget(neighbourGroup(), 1);

    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);
    top->addWidget(basicGroup());
    top->addWidget(techGroup());
    top->addWidget(facilityGroup());
    top->addLayout(lower);
    top->addWidget(noteLabel(blueItemsNote(), "#0000ff", this));
    top->addLayout(buttonRow());
}

QWidget* TfrmCity::basicGroup()
{
    auto* box = new QGroupBox(tr("基本信息"), this);
    box->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 4);
    // Corps, governor and ministers in blue: the game expects them to match the officers' posts.
    f.add(tr("军团："), addCombo(QStringLiteral("cbbCorpsID"), "CorpsID"), true);
    f.add(tr("太守："), addCombo(QStringLiteral("cbbPrefectGen"), "PrefectGen"), true);
    f.add(tr("军师重臣："), addCombo(QStringLiteral("cbbJSMinister"), "JSMinister"), true);
    f.add(tr("内政重臣："), addCombo(QStringLiteral("cbbNZMinister"), "NZMinister"), true);
    f.add(tr("军事重臣："), addCombo(QStringLiteral("cbbMtMinister"), "MtMinister"), true);
    // Region, province and prosperity codes without an item open without a selection and stay.
    f.add(tr("地方："), addCombo(QStringLiteral("cbbLocal"), "Local"));
    f.add(tr("州："), addCombo(QStringLiteral("cbbStateC"), "StateC"));
    f.add(QString(), addCheck(QStringLiteral("chkbStateCity"), "bStateCity", tr("州都")));
    f.add(tr("资金："), addEdit(QStringLiteral("edtMoney"), "Money"), false, true);
    f.add(tr("军粮："), addEdit(QStringLiteral("edtFood"), "Food"), false, true);
    f.add(tr("非兵投人口："), addEdit(QStringLiteral("edtPopulation"), "Population"), false, true);
    f.add(tr("兵役人口："), addEdit(QStringLiteral("edtWarPople"), "WarPople"), false, true);
    f.add(tr("民心："), addEdit(QStringLiteral("edtPeopleSatisf"), "PeopleSatisf"), false, true);
    f.add(tr("繁荣度："), addCombo(QStringLiteral("cbbProsperity"), "Prosperity"));
    f.add(tr("最大耐久："), addEdit(QStringLiteral("edtMaxDura"), "MaxDura"));
    f.add(tr("商业："), addEdit(QStringLiteral("edtBiz"), "Biz"), false, true);
    f.add(tr("农业："), addEdit(QStringLiteral("edtFarm"), "Farm"), false, true);
    f.add(tr("文化："), addEdit(QStringLiteral("edtCulture"), "Culture"), false, true);
    const std::pair<const char*, const char*> proficiencies[] = {
        {"edtGunExp", "GunExp"}, {"edtRideExp", "RideExp"}, {"edtBowExp", "BowExp"}};
    const QString captions[] = {tr("枪兵熟练："), tr("骑兵熟练："), tr("弓兵熟练：")};
    for (std::size_t k = 0; k < std::size(proficiencies); ++k) {
        QLineEdit* e = addEdit(QString::fromLatin1(proficiencies[k].first), proficiencies[k].second);
        e->setToolTip(tr("范围：0-%1").arg(kUsualProficiencyMax));
        f.add(captions[k], e);
    }
    // This is taken before the battlefield row is added, because that row would raise rowCount.
    const int lastRow = grid->rowCount() - 1; // 弓兵熟练's

    // The battlefield stays hidden: the dialog leaves WarSceneID as it is unless the edit is
    // unlocked, which its box allows for one city at a time.
    edtWarFieldID = addEdit(QStringLiteral("edtWarFieldID"), "WarSceneID");
    edtWarFieldID->setReadOnly(true);
    edtWarFieldID->setToolTip(tr("要修改，请勾选旁边的修改"));
    chkWarFieldID = new QCheckBox(tr("战场修改"), box);
    chkWarFieldID->setObjectName(QStringLiteral("chkWarFieldID"));
    chkWarFieldID->setAccessibleName(chkWarFieldID->text());
    chkWarFieldID->setAccessibleDescription(QStringLiteral("chkWarFieldID"));
    chkWarFieldID->setToolTip(tr("多选时，不允许操作"));
    // The connection uses the edit as its context object. Ticking the box makes the edit writable;
    // unticking makes it read-only again, so the edit is writable exactly while the box is ticked.
    connect(chkWarFieldID, &QCheckBox::toggled, edtWarFieldID, [this](bool on) { edtWarFieldID->setReadOnly(!on); });
    lblWarFieldID = label(tr("战场："), edtWarFieldID);
    const int row = grid->rowCount();
    grid->addWidget(lblWarFieldID, row, 0, Qt::AlignRight);
    grid->addWidget(edtWarFieldID, row, 1);
    grid->addWidget(chkWarFieldID, row, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{lblWarFieldID, edtWarFieldID, chkWarFieldID})
        w->setVisible(false);

    // The five bytes without a known meaning, as plain numbers of 0 to 255.
    auto* unknown = new QHBoxLayout;
    for (int n = 1; n <= kUnknownBytes; ++n) {
        // The captions count from 1 but the field indexes count from 0: "edt1", captioned 未知1, is
        // bound to bArr3[0], and "edt5" to bArr3[4].
        QLineEdit* e = addEdit(QStringLiteral("edt%1").arg(n), ("bArr3[" + std::to_string(n - 1) + "]").c_str());
        e->setMaximumWidth(48);
        e->setToolTip(tr("范围：0-255"));
        unknown->addWidget(label(tr("未知%1：").arg(n), e));
        unknown->addWidget(e);
        unknown->addSpacing(6);
    }
    unknown->addStretch();
    // Beside 弓兵熟练, the last field of the grid.
    grid->addLayout(unknown, lastRow, 2, 1, 6);
    return box;
}

QWidget* TfrmCity::techGroup()
{
    auto* box = new QGroupBox(tr("都市技术"), this);
    box->setObjectName(QStringLiteral("grpTech"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    constexpr int kPerRow = 4;
    for (int n = 1; n <= kTechSlots; ++n) {
        QComboBox* tech = addCombo(QStringLiteral("cbbTechID%1").arg(n), numbered("TechID", n).c_str());
        tech->setMinimumContentsLength(9);
        tech->setAccessibleName(tr("都市技术%1").arg(n));
        QCheckBox* built = addCheck(QStringLiteral("chkbTBuild%1").arg(n), numbered("bTBuild", n).c_str(), tr("生效"));
        built->setAccessibleName(tr("都市技术%1生效").arg(n));
        // There are four slots per row and three grid columns per slot (number label, combo, box).
        // Slot 6 gives row 1, col 3, so its combo sits in column 4 and its box in column 5.
        const int row = (n - 1) / kPerRow, col = ((n - 1) % kPerRow) * 3;
        grid->addWidget(label(QString::number(n), tech), row, col, Qt::AlignRight);
        grid->addWidget(tech, row, col + 1);
        grid->addWidget(built, row, col + 2);
    }
    return box;
}

QWidget* TfrmCity::facilityGroup()
{
    auto* box = new QGroupBox(tr("设施"), this);
    box->setObjectName(QStringLiteral("grpFacs"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    // Four rows of four slots; the row says what the slots are meant for, not what they may hold.
    const QString rows[] = {tr("市场设施"), tr("农地设施"), tr("学舍设施"), tr("兵营设施")};
    for (int n = 1; n <= kFacilitySlots; ++n) {
        // Column 0 holds the row caption, which is added only for the first slot of a row. Slot 7,
        // for example, gives row 1 (农地设施) and inRow 2, so its combo goes in column 5 and its box
        // in column 6. rows has four entries, which covers kFacilitySlots / kFacilitiesPerRow = 4
        // rows.
        const int row = (n - 1) / kFacilitiesPerRow, inRow = (n - 1) % kFacilitiesPerRow;
        const QString rowName = rows[row];
        if (inRow == 0)
            grid->addWidget(new QLabel(rowName, box), row, 0, Qt::AlignRight); // a row caption: no colon
        QComboBox* facs = addCombo(QStringLiteral("cbbFacsID%1").arg(n), numbered("FacsID", n).c_str());
        fitToItems(facs, 6, kFacilityNameLength);
        // The accessible name joins the row's name with the slot's place in that row: slot 7
        // becomes 农地设施3.
        facs->setAccessibleName(tr("%1%2", "a facility slot: its row's name and its number in the row")
                                    .arg(rowName, QString::number(inRow + 1)));
        QCheckBox* built = addCheck(QStringLiteral("chkbFBuild%1").arg(n), numbered("bFBuild", n).c_str(), tr("建成"));
        built->setAccessibleName(tr("%1%2建成", "a facility slot's box: its row's name and its number in the row")
                                     .arg(rowName, QString::number(inRow + 1)));
        grid->addWidget(facs, row, 1 + inRow * 2);
        grid->addWidget(built, row, 2 + inRow * 2);
    }
    return box;
}

QWidget* TfrmCity::neighbourGroup()
{
    auto* box = new QGroupBox(tr("邻近都市"), this);
    box->setObjectName(QStringLiteral("grpLCity"));
    auto* lay = new QHBoxLayout(box);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    constexpr int kPerRow = 4;
    for (int n = 1; n <= kNeighbours; ++n) {
        QComboBox* c = addCombo(QStringLiteral("cbbLCity%1").arg(n), numbered("LCity", n).c_str());
        c->setMinimumContentsLength(6);
        c->setAccessibleName(tr("邻近都市%1").arg(n));
        // There are two grid columns per neighbour, so the seven slots fill one row of four and
        // one of three; slot 5 starts the second row at column 0.
        const int row = (n - 1) / kPerRow, col = ((n - 1) % kPerRow) * 2;
        grid->addWidget(label(tr("邻近都市："), c), row, col, Qt::AlignRight);
        grid->addWidget(c, row, col + 1);
    }
    lay->addLayout(grid);
    lay->addWidget(noteLabel(displayText(tr("注：邻近都市设定跟都市接攘有关，\r\n改变调查与登庸的范围，可跨区域。")),
                             "#0000ff", box),
                   1);
    return box;
}

void TfrmCity::prepare()
{
    // setChecked(false) emits toggled only when the box was ticked, and that signal makes the edit
    // read-only again. If the box was already unticked, the edit is already read-only.
    chkWarFieldID->setChecked(false);
    // With two or more cities selected the box is disabled, so the battlefield cannot be unlocked
    // for a multi-selection. With zero or one selected, the box can be ticked.
    chkWarFieldID->setEnabled(m_ctx.sel.SelIDLst.size() <= 1);
}

} // namespace trell
