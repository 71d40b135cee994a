// The editors of the global info, forces, corps, force colours, cities and city techs, driven
// offscreen on the demo's scenarios: their conversions and combos, the rules that are their own,
// and one edit per dialog checked byte for byte and then undone.

#include "gui/base/doc_undo_stack.h"
#include "gui/base/table_view.h"
#include "gui/editors/uCity.h"
#include "gui/editors/uCityTech.h"
#include "gui/editors/uCorps.h"
#include "gui/editors/uGlobalInfo.h"
#include "gui/editors/uPowColor.h"
#include "gui/editors/uPower.h"
#include "gui/main/file_commands.h"
#include "gui_fixture.h"
#include "text/list_desc.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstring>

using namespace trell;
using namespace trell::test;

namespace {

// Raw bytes of a whole std::array of records, so that two tables can be compared byte for byte.
// Padding between fields is included.
template <class T, std::size_t N>
QByteArray image(const std::array<T, N>& a)
{
    // A std::array stores its elements contiguously, so sizeof(T) * N bytes starting at data()
    // cover every element.
    return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(sizeof(T) * N));
}

// Raw bytes of a single record, for example the global info or one force colour.
template <class T>
QByteArray image(const T& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), qsizetype(sizeof(T)));
}

// Replaces the text of an edit as a user does: select all, type.
void retype(QLineEdit* e, const QString& text)
{
    // The edit takes the focus first so that the simulated keys reach it; selectAll means the
    // typing replaces the text instead of adding to it.
    e->setFocus();
    e->selectAll();
    // Typing an empty string would send no key at all and leave the old text, so Delete clears the
    // selection instead.
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

// The item of an officer combo that shows officer `id`.
int officerItem(QComboBox* c, int id)
{
    // Officer items begin with the id and a full-width colon, so for id 12 the text "12：" matches
    // "12：…" but not "120：…". The result is -1 if no item shows that id.
    return c->findText(QString::number(id) + QStringLiteral("："), Qt::MatchStartsWith);
}

} // namespace

// Each slot edits one table through its dialog, then compares the table's raw image with the
// expected one and undoes the change.
class TestEditorsWorld : public SharedScenarioTest {
    Q_OBJECT
private:
    // A single undo is expected to reverse a whole OK, however many records and fields it wrote.
    void undo() { fx().w().undoStack().undo(); }

private Q_SLOTS:

    // ------------------------------------------------------------------ global info

    void globalInfoMonth_data()
    {
        // Each row gives the month byte stored, the text typed (if any), the text the edit shows
        // at open, and the byte expected after OK, or -1 when OK must be refused.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed"); // null: the edit is not touched
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("expected");
        // The edit shows the stored byte plus 1, capped at 12: 0 shows 1, 3 shows 4 and 14 shows
        // 12. A typed month v is stored as v − 1, so 1 gives 0 and 12 gives 11.
        QTest::newRow("0 untouched") << 0 << QString() << "1" << 0;
        QTest::newRow("0, typed 13") << 0 << "13"
                                     << "1" << -1; // refused
        QTest::newRow("0, typed 0") << 0 << "0"
                                    << "1" << -1; // refused
        // Emptying the edit stores 0 and is not refused.
        QTest::newRow("0, emptied") << 0 << ""
                                    << "1" << 0;
        QTest::newRow("3, typed 1") << 3 << "1"
                                    << "4" << 0;
        QTest::newRow("3, typed 12") << 3 << "12"
                                     << "4" << 11;
        // An untouched 14 stays 14, even though the edit shows 12.
        QTest::newRow("14 untouched") << 14 << QString() << "12" << 14;
        // Retyping the 12 that is already shown counts as a change, so 11 is stored.
        QTest::newRow("14, typed 12") << 14 << "12"
                                      << "12" << 11;
    }
    // Runs once for each row above.
    void globalInfoMonth()
    {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, expected);
        setUpScenario(fx().w(), [&](Scenario& sc) { sc.S13GlobalInfo.BegMonth = Byte(stored); });
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [&](TfrmGlobalInfo* d) {
            QCOMPARE(edt(d, "edtBegMonth")->text(), shown);
            // A null QString leaves the edit alone; an empty but non-null string clears it through
            // retype.
            if (!typed.isNull())
                retype(edt(d, "edtBegMonth"), typed);
            if (expected >= 0) {
                ok(d);
                return;
            }
            // The refusal names the field and its 1-12 range, and cancelling afterwards keeps the
            // stored byte.
            okRefused(d, fx().prompter, {QStringLiteral("开始月：1-12")});
            d->reject();
        });
        // A refused row must leave the byte as it was stored.
        QCOMPARE(int(s().S13GlobalInfo.BegMonth), expected >= 0 ? expected : stored);
    }

    void globalInfoSettingAndRules()
    {
        // lp6, lp7, lp8 = 1, 0, 1 is neither setting; lp4C none shows "无"; 寿命 "无" is a rule
        // stored as its own index.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // The flags 1, 0, 1 match neither setting, and Diffi 7 matches no difficulty item.
            TS13GlobalInfo& g = sc.S13GlobalInfo;
            g.lp6 = 1;
            g.lp7 = 0;
            g.lp8 = 1;
            g.lp4C = kNoneWord;
            g.Life = 2;
            g.HisEvent = 0;
            g.PowerTrend = 0;
            g.Diffi = 7; // no such difficulty
        });
        // The image is taken after setup, so the untouched OK below is checked against these
        // values.
        const QByteArray before = image(s().S13GlobalInfo);
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [](TfrmGlobalInfo* d) {
            // With the flags matching neither setting, the combo shows "无".
            QCOMPARE(d->cbbSec->currentText(), QStringLiteral("无"));
            QCOMPARE(cbb(d, "cbblp4C")->currentText(), QStringLiteral("无"));
            // The 寿命 combo has three items, and "无" is the one whose index is stored, 2 here.
            QCOMPARE(cbb(d, "cbbLife")->count(), 3);
            QCOMPARE(cbb(d, "cbbLife")->currentText(), QStringLiteral("无"));
            QCOMPARE(cbb(d, "cbbDiffi")->currentIndex(), -1);
            QCOMPARE(d->cbbSec->toolTip(), QStringLiteral("幻想剧本：lp6,lp7,1p8为1。\n史实剧本：lp6,lp7,1p8为0。"));
            ok(d);
        });
        // An OK with no control touched must leave every byte of the record as it was.
        QCOMPARE(image(s().S13GlobalInfo), before); // nothing touched, nothing written

        // "幻想" sets the three flags, no historical events and a fictional force trend.
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [](TfrmGlobalInfo* d) {
            // Choosing 幻想 changes the dialog straight away: the lp7 edit, the historical-event
            // combo and the force-trend combo all follow before OK.
            d->cbbSec->setCurrentIndex(d->cbbSec->findText(QStringLiteral("幻想")));
            QCOMPARE(edt(d, "edtlp7")->text(), QStringLiteral("1"));
            QCOMPARE(cbb(d, "cbbHisEvent")->currentText(), QStringLiteral("无"));
            QCOMPARE(cbb(d, "cbbPowerTrend")->currentText(), QStringLiteral("虚构"));
            ok(d);
        });
        // g refers into the live scenario, so the checks after the next edit read the new values
        // through the same reference.
        const TS13GlobalInfo& g = s().S13GlobalInfo;
        // The three flags are packed as decimal digits: 1, 1, 1 gives 111, and the starting 1, 0,
        // 1 would have given 101.
        QCOMPARE(int(g.lp6) * 100 + int(g.lp7) * 10 + int(g.lp8), 111);
        // "无" for historical events stores 1, and the 虚构 force trend also stores 1.
        QCOMPARE(int(g.HisEvent), 1);
        QCOMPARE(int(g.PowerTrend), 1);
        // The rules the user did not touch, including the invalid Diffi 7, keep their values.
        QCOMPARE(int(g.lp4C), int(kNoneWord));
        QCOMPARE(int(g.Life), 2);
        QCOMPARE(int(g.Diffi), 7);

        // "史实" clears the flags and leaves the rules alone; the dialog reopens on "史实".
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [](TfrmGlobalInfo* d) {
            QCOMPARE(d->cbbSec->currentText(), QStringLiteral("幻想"));
            d->cbbSec->setCurrentIndex(d->cbbSec->findText(QStringLiteral("史实")));
            ok(d);
        });
        // All three flags are back to 0, while HisEvent keeps the 1 that 幻想 set.
        QCOMPARE(int(g.lp6) + int(g.lp7) + int(g.lp8), 0);
        QCOMPARE(int(g.HisEvent), 1);
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [](TfrmGlobalInfo* d) {
            QCOMPARE(d->cbbSec->currentText(), QStringLiteral("史实"));
            d->reject();
        });
    }

    // Edits the demo scenario's global info as it stands, with no setup, and ends with one undo.
    void globalInfoEndToEnd()
    {
        const QByteArray before = image(s().S13GlobalInfo);
        // Column 1 of row 0 holds the name that the caption places inside 【】.
        const QString name = fx().w().list("lvGlobalInfo")->textAt(0, 1);
        edit<TfrmGlobalInfo>(fx(), "lvGlobalInfo", {0}, [&](TfrmGlobalInfo* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("全局信息【") + name + QStringLiteral("】"));
            retype(edt(d, "edtBegYear"), QStringLiteral("4321"));
            // The lp9 edit accepts 0-255, so 300 keeps the dialog open until it is mended.
            retype(edt(d, "edtlp9"), QStringLiteral("300")); // out of range: refused until mended
            QComboBox* emperor = cbb(d, "cbbEmperor");
            emperor->setCurrentIndex(officerItem(emperor, 12));
            cbb(d, "cbbKilled")->setCurrentIndex(1);
            // Return in an edit presses OK; the first press is refused because of lp9.
            QTest::keyClick(edt(d, "edtBegYear"), Qt::Key_Return);
            // If the first Return closed the dialog anyway, the lambda stops here and the message
            // and byte checks after edit report it.
            if (!d->isVisible())
                return;
            // A refusal puts the focus on the edit that failed.
            QCOMPARE(d->focusWidget(), edt(d, "edtlp9"));
            retype(edt(d, "edtlp9"), QStringLiteral("3"));
            QTest::keyClick(edt(d, "edtBegYear"), Qt::Key_Return);
        });
        QVERIFY(fx().prompter.lastText().contains(QStringLiteral("lp9：0-255")));
        // The expected record is the image taken before, with only the four changed fields
        // overwritten.
        TS13GlobalInfo expected;
        std::memcpy(&expected, before.constData(), sizeof expected);
        expected.lp9 = 3;
        expected.BegYear = 4321;
        expected.Emperor = 12;
        expected.Killed = 1;
        QCOMPARE(image(s().S13GlobalInfo), image(expected));
        // An accepted edit marks the document as modified.
        QVERIFY(fx().w().isModified());
        // Column 3 of the list row shows the new start year as soon as the dialog closes.
        QCOMPARE(fx().w().list("lvGlobalInfo")->textAt(0, 3), QStringLiteral("4321"));
        undo();
        QCOMPARE(image(s().S13GlobalInfo), before);
    }

    // ------------------------------------------------------------------ forces

    void powerEndToEnd()
    {
        // Forces 40 to 49 with lp101 changed: 44 to 49 are never written. A colour id of 255
        // shows the force's own index and, untouched, stays 255.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Force 40 is current and has colour id 255; force 41 has 7.
            sc.S13PowerArr[40].PowColorID = kNoneByte;
            sc.S13PowerArr[41].PowColorID = 7;
        });
        const QByteArray before = image(s().S13PowerArr);
        QList<int> ids;
        for (int id = 40; id <= 49; ++id)
            ids << id;
        // All ten forces are selected, so the caption shows the multi-select text instead of a
        // name.
        edit<TfrmPower>(fx(), "lvPower", ids, [](TfrmPower* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("势力信息【多选修改】"));
            // An id of 255 is shown as the current force's own index, 40.
            QCOMPARE(d->edtPowColorID->text(), QStringLiteral("40"));
            retype(edt(d, "edtlp101"), QStringLiteral("77"));
            ok(d);
        });
        // The expected table starts as a copy and is then overwritten with the raw bytes from
        // before the edit.
        auto expected = s().S13PowerArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        // Only forces 40 to 43 take the new lp101 value; 44 to 49 stay byte for byte as they were.
        for (int id = 40; id <= 43; ++id)
            expected[std::size_t(id)].lp101 = 77;
        QCOMPARE(image(s().S13PowerArr), image(expected));
        // Force 40's colour edit showed 40, but since it was untouched the stored 255 stays.
        QCOMPARE(int(s().S13PowerArr[40].PowColorID), 255);
        // Row 41, column 8 of the list shows the new lp101 value.
        QCOMPARE(fx().w().list("lvPower")->textAt(41, 8), QStringLiteral("77"));
        undo();
        QCOMPARE(image(s().S13PowerArr), before);
    }

    void powerTargetCities()
    {
        // Force 3 targets city 5 with a byte of 2 (no 0/1 flag); force 4 targets 40 and 59.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Every target byte of forces 3 and 4 is cleared first, so the only targets are the
            // bytes set next.
            for (int id : {3, 4})
                std::memset(sc.S13PowerArr[std::size_t(id)].ACity, 0, kCityCount);
            sc.S13PowerArr[3].ACity[5] = 2;
            sc.S13PowerArr[3].ACity[59] = 1;
            sc.S13PowerArr[4].ACity[40] = 1;
            sc.S13PowerArr[4].ACity[58] = 1;
        });
        // "荆州" checks cities 40 to 49, and only those reach the selected forces; the odd byte
        // and every item the user left alone keep each force's own value.
        edit<TfrmPower>(fx(), "lvPower", {3, 4}, [](TfrmPower* d) {
            QCOMPARE(d->lvCity->count(), kCityCount);
            // Only a byte of 1 shows as checked, so force 3's byte of 2 for city 5 shows
            // unchecked.
            QCOMPARE(d->lvCity->item(5)->checkState(), Qt::Unchecked);
            QCOMPARE(d->lvCity->item(59)->checkState(), Qt::Checked);
            // The province boxes are numbered from 1 in their object names: index 11 is chk12.
            QCOMPARE(d->chkProvince[11]->text(), QStringLiteral("荆州"));
            QCOMPARE(d->chkProvince[11]->objectName(), QStringLiteral("chk12"));
            // Checking a province box checks the items of its cities, here 40 to 49.
            d->chkProvince[11]->click();
            // The items checked are exactly 40 to 49 plus force 3's own city 59.
            for (int c = 0; c < kCityCount; ++c)
                QCOMPARE(d->lvCity->item(c)->checkState() == Qt::Checked, (c >= 40 && c <= 49) || c == 59);
            ok(d);
        });
        // The cities whose items changed write 1 to both forces.
        for (int c = 40; c <= 49; ++c) {
            QCOMPARE(int(s().S13PowerArr[3].ACity[c]), 1);
            QCOMPARE(int(s().S13PowerArr[4].ACity[c]), 1);
        }
        // City 5's item was unchecked both before and after, so force 3 keeps its byte of 2.
        QCOMPARE(int(s().S13PowerArr[3].ACity[5]), 2);
        // Item 59 was left alone, so force 4 keeps its 0 instead of taking force 3's 1.
        QCOMPARE(int(s().S13PowerArr[4].ACity[59]), 0);
        QCOMPARE(int(s().S13PowerArr[4].ACity[58]), 1);

        // "全选" checked and cleared again: every item and province box is clear; the cities the
        // current force targeted are cleared in both, the rest stay as each force had them.
        edit<TfrmPower>(fx(), "lvPower", {3, 4}, [](TfrmPower* d) {
            // 全选 checks every province box and every city item.
            d->chkAllSel->click();
            QVERIFY(d->chkProvince[0]->isChecked());
            QCOMPARE(d->lvCity->item(0)->checkState(), Qt::Checked);
            // A second click clears every box and item.
            d->chkAllSel->click();
            for (QCheckBox* box : d->chkProvince)
                QVERIFY(!box->isChecked());
            for (int c = 0; c < kCityCount; ++c)
                QCOMPARE(d->lvCity->item(c)->checkState(), Qt::Unchecked);
            ok(d);
        });
        // City 40, checked for force 3 after the first edit, ended unchecked, so both forces get
        // 0.
        QCOMPARE(int(s().S13PowerArr[3].ACity[40]), 0);
        QCOMPARE(int(s().S13PowerArr[4].ACity[40]), 0);
        QCOMPARE(int(s().S13PowerArr[3].ACity[59]), 0);
        // City 5 showed unchecked and ended unchecked, so force 3's byte of 2 stays, and the same
        // holds for force 4's city 58.
        QCOMPARE(int(s().S13PowerArr[3].ACity[5]), 2);
        QCOMPARE(int(s().S13PowerArr[4].ACity[58]), 1);
    }

    void powerChoicesAndDiplomacy()
    {
        // Force 12 is an empty slot: no force combo offers it, and an alliance with it shows no
        // selection and stays. The ceasefire months of entry 4 are tracked like every other entry:
        // retyping the current force's value writes it to all selected forces.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Monarch kNoneWord makes force 12 an empty slot.
            sc.S13PowerArr[12].Monarch = kNoneWord;
            // Force 10 is current, so its alliance with force 12, which no item offers, shows no
            // selection.
            sc.S13PowerArr[10].Allie[0] = {12, 6};
            sc.S13PowerArr[11].Allie[0] = {3, 9};
            // Entry 4 is StopWar[3]: force 10 has 5 and force 11 has 9.
            sc.S13PowerArr[10].StopWar[3].V = 5;
            sc.S13PowerArr[11].StopWar[3].V = 9;
            // Force 10 is current, so its 40 is shown even though the range is 0-10.
            sc.S13PowerArr[10].LendBoon[0].V = 40; // more than the edit admits
            sc.S13PowerArr[11].LendBoon[0].V = 2;
            sc.S13PowerArr[10].Requester = 12;
        });
        // The image is taken after setup and before the edit.
        const QByteArray before = image(s().S13PowerArr);
        edit<TfrmPower>(fx(), "lvPower", {10, 11}, [this](TfrmPower* d) {
            QComboBox* allie = cbb(d, "cbbAllieID1");
            QCOMPARE(allie->currentIndex(), -1);
            // Items carry force ids as qint64 data, and no item carries 12.
            QCOMPARE(allie->findData(QVariant::fromValue<qint64>(12)), -1);
            QCOMPARE(allie->itemText(allie->count() - 1), QStringLiteral("无"));
            QCOMPARE(cbb(d, "cbbRequester")->currentIndex(), -1);
            QCOMPARE(cbb(d, "cbbHistoryCountry")->count(), 44);
            // The cities plus one more item.
            QCOMPARE(cbb(d, "cbbReqConditionAtt")->count(), kCityCount + 1);
            QCOMPARE(edt(d, "edtLendBoon1")->text(), QStringLiteral("40"));
            // The first line of the tooltip is the range.
            QCOMPARE(edt(d, "edtLendBoon1")->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("0-10"));
            retype(edt(d, "edtLendBoon2"), QStringLiteral("11")); // above 10: refused until mended
            // Retyping the current force's own 5 counts as a change, so force 11's 9 becomes 5.
            retype(edt(d, "edtStopWarTime4"), QStringLiteral("5"));
            QComboBox* minister = cbb(d, "cbbMtMinister");
            // The minister combo's last item, "无", stores kNoneWord.
            minister->setCurrentIndex(minister->count() - 1); // "无"
            // The refusal names the second lend edit and its range.
            okRefused(d, fx().prompter, {edt(d, "edtLendBoon2")->accessibleName() + QStringLiteral("：0-10")});
            retype(edt(d, "edtLendBoon2"), QStringLiteral("10"));
            ok(d);
        });
        // The alliance and LendBoon[0] are not listed, so both forces keep their own values.
        auto expected = s().S13PowerArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        for (int id : {10, 11}) {
            expected[std::size_t(id)].StopWar[3].V = 5;
            expected[std::size_t(id)].LendBoon[1].V = 10;
            expected[std::size_t(id)].MtMinister = kNoneWord;
        }
        QCOMPARE(image(s().S13PowerArr), image(expected));
    }

    void powerColourSwatch()
    {
        // The last three values of a colour record are its red, green and blue, which the swatch
        // draws.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13PowColorArr[7] = {0, 0, 0, 10, 20, 30};
            sc.S13PowColorArr[69] = {0, 0, 0, 200, 100, 50};
            sc.S13PowerArr[2].PowColorID = 7;
        });
        edit<TfrmPower>(fx(), "lvPower", {2}, [](TfrmPower* d) {
            // The swatch is shown when a single force is open.
            QVERIFY(d->shpPowColor->isVisibleTo(d));
            QCOMPARE(d->shpPowColor->color(), QColor(10, 20, 30));
            // The swatch follows the edit as it is typed, and an id of 99 draws colour 69.
            retype(d->edtPowColorID, QStringLiteral("99"));
            QCOMPARE(d->shpPowColor->color(), QColor(200, 100, 50)); // follows, clamped to 69
            // Cancelling keeps the stored colour id of 7.
            d->reject();
        });
        QCOMPARE(int(s().S13PowerArr[2].PowColorID), 7);
    }

    // ------------------------------------------------------------------ corps

    void corpsEndToEnd()
    {
        // The corps table is edited in the independent scenario.
        openIndependent();
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13CorpsArr[5].MtMinister = 100;
            sc.S13CorpsArr[6].MtMinister = 200;
            sc.S13CorpsArr[7].MtMinister = kNoneWord;
            sc.S13CorpsArr[5].JSMinister = 101;
            sc.S13CorpsArr[6].JSMinister = 102;
            sc.S13CorpsArr[7].JSMinister = 103;
        });
        // The image is taken after setup: JSMinister is 101, 102 and 103 and is never touched.
        const QByteArray before = image(s().S13CorpsArr);
        edit<TfrmCorps>(fx(), "lvCorps", {5, 6, 7}, [](TfrmCorps* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("军团信息【多选修改】"));
            // The military minister is tracked like the other officers: chosen away and back,
            // the current corps' minister goes to all three.
            QComboBox* mt = cbb(d, "cbbMtMinister");
            // Corps 5 is current, so its minister, 100, is selected.
            QCOMPARE(mt->currentIndex(), officerItem(mt, 100));
            // Moving away to 300 and back to 100 still counts as a change, unlike the item model
            // combos.
            mt->setCurrentIndex(officerItem(mt, 300));
            mt->setCurrentIndex(officerItem(mt, 100));
            QComboBox* gov = cbb(d, "cbbGovernor");
            gov->setCurrentIndex(officerItem(gov, 42));
            QComboBox* force = cbb(d, "cbbPowerID");
            // The last item, "无", stores kNoneByte in PowerID.
            force->setCurrentIndex(force->count() - 1); // "无"
            ok(d);
        });
        auto expected = s().S13CorpsArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        // JSMinister is not listed, so each corps keeps its own value.
        for (int id : {5, 6, 7}) {
            expected[std::size_t(id)].MtMinister = 100;
            expected[std::size_t(id)].Governor = 42;
            expected[std::size_t(id)].PowerID = kNoneByte;
        }
        QCOMPARE(image(s().S13CorpsArr), image(expected));
        // One undo restores all three corps at once.
        undo();
        QCOMPARE(image(s().S13CorpsArr), before);
    }

    // ------------------------------------------------------------------ force colours

    void powColorEndToEnd()
    {
        // Each colour record holds lp5 to lp7 followed by R, G and B.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13PowColorArr[3] = {1, 2, 3, 10, 11, 12};
            sc.S13PowColorArr[4] = {4, 5, 6, 20, 21, 22};
            sc.S13PowColorArr[5] = {7, 8, 9, 30, 31, 32};
        });
        const QByteArray before = image(s().S13PowColorArr);
        // Three colours, only red changed: red reaches all three, green and blue stay each one's.
        edit<TfrmPowColor>(fx(), "lvPowColor", {3, 4, 5}, [](TfrmPowColor* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("势力色【多选修改】"));
            // The swatch shows record 3's colour, since it is the current record.
            QCOMPARE(d->shpColor->color(), QColor(10, 11, 12));
            retype(d->edtR, QStringLiteral("250"));
            QCOMPARE(d->shpColor->color(), QColor(250, 11, 12));
            retype(d->edtG, QString()); // an empty text draws as 255 …
            QCOMPARE(d->shpColor->color(), QColor(250, 255, 12));
            retype(d->edtG, QStringLiteral("11")); // … and the current value retyped goes to all
            ok(d);
        });
        auto expected = s().S13PowColorArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        // Green is 11 in all three records, so 21 and 31 are overwritten; blue keeps 12, 22 and
        // 32.
        for (int id : {3, 4, 5}) {
            expected[std::size_t(id)].R = 250;
            expected[std::size_t(id)].G = 11;
        }
        QCOMPARE(image(s().S13PowColorArr), image(expected));
        undo();
        QCOMPARE(image(s().S13PowColorArr), before);

        // The colour dialog, from the button or the swatch: its colour goes into the three edits
        // and, as one choice, to every selected record. One colour's caption shows its id.
        for (const bool swatch : {false, true}) {
            // Each pass opens a single record: record 3 with the button, record 4 with the swatch.
            edit<TfrmPowColor>(fx(), "lvPowColor", {swatch ? 4 : 3}, [swatch](TfrmPowColor* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("势力色【%1】").arg(swatch ? 4 : 3));
                // onNextDialog registers the handler before the click that opens the colour
                // dialog.
                onNextDialog<QColorDialog>([swatch](QColorDialog* c) {
                    // The colour dialog opens on the record's current colour.
                    QCOMPARE(c->currentColor(), swatch ? QColor(20, 21, 22) : QColor(10, 11, 12));
                    c->setCurrentColor(QColor(1, 2, 3));
                    c->accept();
                });
                if (swatch)
                    QTest::mouseClick(d->shpColor, Qt::LeftButton);
                else
                    d->btnColor->click();
                // The chosen colour goes into the three edits as 1, 2 and 3.
                QCOMPARE(d->edtR->text() + d->edtG->text() + d->edtB->text(), QStringLiteral("123"));
                ok(d);
            });
        }
        // The last three bytes of each record, R, G and B, hold 1, 2 and 3.
        for (int id : {3, 4})
            QCOMPARE(image(s().S13PowColorArr[std::size_t(id)]).right(3), QByteArray("\x01\x02\x03", 3));
        // The first three bytes are lp5 to lp7, which keep the 1, 2, 3 they were given at setup.
        QCOMPARE(image(s().S13PowColorArr[3]).left(3), QByteArray("\x01\x02\x03", 3)); // lp5 … lp7 kept
        // A cancelled colour dialog changes nothing.
        edit<TfrmPowColor>(fx(), "lvPowColor", {5}, [](TfrmPowColor* d) {
            // A rejected colour dialog changes neither the edits nor the record.
            onNextDialog<QColorDialog>([](QColorDialog* c) { c->reject(); });
            d->btnColor->click();
            QCOMPARE(d->edtR->text(), QStringLiteral("30"));
            ok(d);
        });
        QCOMPARE(int(s().S13PowColorArr[5].R), 30);
    }

    // ------------------------------------------------------------------ cities

    void cityEndToEnd()
    {
        // Three cities, only the money changed: only Money changes in all three.
        const QByteArray before = image(s().S13CityArr);
        // Name number 3 in the city name list is the one the caption of record 3 shows.
        const QString name3 = fx().w().names()[nlCity][3];
        edit<TfrmCity>(fx(), "lvCity", {3}, [&](TfrmCity* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("城市信息【") + name3 + QStringLiteral("】"));
            d->reject();
        });
        // The three cities are opened together, so the caption shows the multi-select text.
        edit<TfrmCity>(fx(), "lvCity", {3, 4, 5}, [](TfrmCity* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("城市信息【多选修改】"));
            retype(edt(d, "edtMoney"), QStringLiteral("123456"));
            // Enter presses OK just as Return does.
            QTest::keyClick(edt(d, "edtMoney"), Qt::Key_Enter);
        });
        auto expected = s().S13CityArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        for (int id : {3, 4, 5})
            expected[std::size_t(id)].Money = 123456;
        // Money is the only field that changes in all three cities.
        QCOMPARE(image(s().S13CityArr), image(expected));
        TableListView* v = fx().w().list("lvCity");
        // The list row is found by record id, and column 12 shows the money.
        QCOMPARE(v->textAt(v->rowOfRecord(4), 12), QStringLiteral("123456"));
        QVERIFY(fx().w().isModified());
        // One undo restores every byte of the table.
        undo();
        QCOMPARE(image(s().S13CityArr), before);
    }

    void cityCodesWithoutItemStay()
    {
        // Region, province, prosperity and facility codes no item shows, and a corps whose governor
        // is none (independent scenario): no selection, and untouched each city keeps its own.
        openIndependent();
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Each of these values matches no combo item in city 10, the current city.
            // Facs[1].bFBuild is 7, a flag value other than 0 or 1.
            TS13City& a = sc.S13CityArr[10];
            TS13City& b = sc.S13CityArr[11];
            a.Local = 9;
            b.Local = 2;
            a.StateC = 20;
            b.StateC = 255;
            a.Prosperity = 255;
            b.Prosperity = 1;
            a.Facs[0].FacsID = 40;
            b.Facs[0].FacsID = 3;
            a.Facs[1].bFBuild = 7; // a flag other than 0/1
            // Corps 9 has no governor, so the corps combo does not offer it.
            sc.S13CorpsArr[9].Governor = kNoneWord;
            a.CorpsID = 9;
            b.CorpsID = 0;
        });
        const QByteArray before = image(s().S13CityArr);
        edit<TfrmCity>(fx(), "lvCity", {10, 11}, [](TfrmCity* d) {
            // None of these combos shows a selection for city 10.
            for (const char* name : {"cbbLocal", "cbbStateC", "cbbProsperity", "cbbFacsID1", "cbbCorpsID"})
                QVERIFY2(cbb(d, name)->currentIndex() == -1, name);
            QCOMPARE(cbb(d, "cbbFacsID1")->count(), 34);
            // The governor and minister combos share one officer model.
            QCOMPARE(cbb(d, "cbbPrefectGen")->model(), cbb(d, "cbbMtMinister")->model()); // one officer list
            QCOMPARE(cbb(d, "cbbProsperity")->count(), 4);
            QCOMPARE(cbb(d, "cbbCorpsID")->findData(QVariant::fromValue<qint64>(9)), -1);
            // A flag of 7 shows as checked, and since it is untouched, 7 stays.
            QVERIFY(chk(d, "chkbFBuild2")->isChecked());
            // The battlefield edit is hidden, and its box is disabled when several cities are
            // selected.
            QVERIFY(!d->edtWarFieldID->isVisibleTo(d));
            QVERIFY(!d->chkWarFieldID->isEnabled()); // not for several cities
            ok(d);
        });
        // OK with nothing touched writes no byte.
        QCOMPARE(image(s().S13CityArr), before);
    }

    void cityNoneAndRanges_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed"); // for edits; "无" for combos: pick the last item
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("expected"); // −1: refused, each city keeps its own
        // The last item of each combo is "无". It stores 255 in byte fields and 65535 in the
        // officer fields.
        QTest::newRow("无 tech") << "cbbTechID3"
                                 << "无"
                                 << "TechID3" << qint64(255);
        QTest::newRow("无 neighbour") << "cbbLCity7"
                                      << "无"
                                      << "LCity7" << qint64(255);
        QTest::newRow("无 governor") << "cbbPrefectGen"
                                     << "无"
                                     << "PrefectGen" << qint64(65535);
        QTest::newRow("无 minister") << "cbbNZMinister"
                                     << "无"
                                     << "NZMinister" << qint64(65535);
        QTest::newRow("无 corps") << "cbbCorpsID"
                                  << "无"
                                  << "CorpsID" << qint64(255);
        // The spear edit accepts 4000 and refuses 6000.
        QTest::newRow("4000 spear") << "edtGunExp"
                                    << "4000"
                                    << "GunExp" << qint64(4000);
        QTest::newRow("6000 spear") << "edtGunExp"
                                    << "6000"
                                    << "GunExp" << qint64(-1);
        // Money above 1000000 is refused.
        QTest::newRow("1000001 money") << "edtMoney"
                                       << "1000001"
                                       << "Money" << qint64(-1);
        // An emptied edit stores the field's all-ones value, 4294967295 for Money and 255 for
        // bArr3[1].
        QTest::newRow("emptied money") << "edtMoney"
                                       << ""
                                       << "Money" << qint64(4294967295LL);
        // The edits named edtN (未知N) are bound to bArr3[N-1].
        QTest::newRow("300 in 未知1") << "edt1"
                                      << "300"
                                      << "bArr3[0]" << qint64(-1);
        QTest::newRow("17 in 未知5") << "edt5"
                                     << "17"
                                     << "bArr3[4]" << qint64(17);
        QTest::newRow("emptied 未知2") << "edt2"
                                       << ""
                                       << "bArr3[1]" << qint64(255);
    }
    // Runs once for each row above, on cities 20, 21 and 22.
    void cityNoneAndRanges()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(qint64, expected);
        // The field is looked up by name in the city record's description, so any field can be
        // read or written by its name.
        const FieldDesc* f = findField(RecordType::City, field.toStdString());
        QVERIFY(f);
        // Different values in the three cities, so that "kept" can be told from "written".
        setUpScenario(fx().w(), [f](Scenario& sc) {
            for (int k = 0; k < 3; ++k)
                writeField(&sc.S13CityArr[std::size_t(20 + k)], *f, 2 + k);
        });
        const QList<int> ids = {20, 21, 22};
        edit<TfrmCity>(fx(), "lvCity", ids, [&](TfrmCity* d) {
            // A combo is set to its last item, after checking that the item is "无"; an edit is
            // retyped.
            if (auto* c = d->findChild<QComboBox*>(control)) {
                QCOMPARE(c->itemText(c->count() - 1), typed);
                c->setCurrentIndex(c->count() - 1);
            } else {
                retype(d->findChild<QLineEdit*>(control), typed);
            }
            if (expected != -1) {
                ok(d);
                return;
            }
            // The expected message is built from the edit's accessible name and the range of its
            // binding, so no range is written into the test.
            QLineEdit* e = d->findChild<QLineEdit*>(control);
            okRefused(d, fx().prompter,
                      {e->accessibleName() + QStringLiteral("：") + EditorDialog::rangeText(*d->bindingOf(e))});
            d->reject();
        });
        // A refused row keeps 2, 3 and 4; an accepted one writes the expected value to all three
        // cities.
        for (int k = 0; k < ids.size(); ++k)
            QCOMPARE(readField(&s().S13CityArr[std::size_t(ids[k])], *f), expected == -1 ? 2 + k : expected);
    }

    void cityNamesUseTheTableLength()
    {
        // A city name list longer than the table: the neighbour combos offer the 60 cities, then
        // "无", which still stands for 255; the force dialog's city list has 60 items too.
        fx().w().names()[nlCity] << QStringLiteral("多余城市甲") << QStringLiteral("多余城市乙");
        // The scenario is written directly before the dialog opens.
        s().S13CityArr[8].LCity[0] = 255;
        edit<TfrmCity>(fx(), "lvCity", {8}, [](TfrmCity* d) {
            QComboBox* c = cbb(d, "cbbLCity1");
            QCOMPARE(c->count(), kCityCount + 1);
            // 255 selects item kCityCount, the "无" item.
            QCOMPARE(c->currentIndex(), kCityCount);
            QCOMPARE(c->currentText(), QStringLiteral("无"));
            // Item 0 stores city 0.
            c->setCurrentIndex(0);
            ok(d);
        });
        QCOMPARE(int(s().S13CityArr[8].LCity[0]), 0);
        // The force dialog's city list also ignores the extra names.
        edit<TfrmPower>(fx(), "lvPower", {1}, [](TfrmPower* d) {
            QCOMPARE(d->lvCity->count(), kCityCount);
            d->reject();
        });
    }

    void cityChecksAndBattlefield()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            // City 30 has bTBuild 0 and city 31 has 1; bStateCity is 0 and 1; city 30's
            // battlefield is 12.
            sc.S13CityArr[30].Tech[0].bTBuild = 0;
            sc.S13CityArr[31].Tech[0].bTBuild = 1;
            sc.S13CityArr[30].bStateCity = 0;
            sc.S13CityArr[31].bStateCity = 1;
            sc.S13CityArr[30].WarSceneID = 12;
        });
        // Toggled once: every city gets the new state; toggled twice: nothing changes.
        edit<TfrmCity>(fx(), "lvCity", {30, 31}, [](TfrmCity* d) {
            // One click checks the box for city 30 (0 becomes 1), and city 31 already had 1.
            chk(d, "chkbTBuild1")->click();
            // Two clicks leave the box as it was, so bStateCity is not written and each city keeps
            // its value.
            chk(d, "chkbStateCity")->click();
            chk(d, "chkbStateCity")->click();
            ok(d);
        });
        QCOMPARE(int(s().S13CityArr[30].Tech[0].bTBuild), 1);
        QCOMPARE(int(s().S13CityArr[31].Tech[0].bTBuild), 1);
        QCOMPARE(int(s().S13CityArr[31].bStateCity), 1);
        // The battlefield edit is read-only until its box is ticked (one city only).
        edit<TfrmCity>(fx(), "lvCity", {30}, [this](TfrmCity* d) {
            QCOMPARE(d->edtWarFieldID->text(), QStringLiteral("12"));
            // The edit shows 12 but cannot be typed into until its box is ticked.
            QVERIFY(d->edtWarFieldID->isReadOnly());
            QVERIFY(d->chkWarFieldID->isEnabled());
            d->chkWarFieldID->setChecked(true);
            QVERIFY(!d->edtWarFieldID->isReadOnly());
            // The edit accepts 0-89.
            retype(d->edtWarFieldID, QStringLiteral("90")); // beyond 89: refused
            // (The edit is kept hidden, so it cannot take the focus.)
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
            // Visibility is read first and the dialog is closed before the checks, so it ends up
            // closed whether or not they pass.
            const bool open = d->isVisible();
            d->reject();
            QVERIFY(open);
            QVERIFY(fx().prompter.lastText().contains(d->edtWarFieldID->accessibleName() + QStringLiteral("：0-89")));
        });
        // The refused and cancelled edit keeps the battlefield at 12.
        QCOMPARE(int(s().S13CityArr[30].WarSceneID), 12);
    }

    // ------------------------------------------------------------------ city techs

    void cityTechEndToEnd()
    {
        // Edits the demo's city techs as they stand, with no setup.
        const QByteArray before = image(s().S13CityTechPKArr);
        edit<TfrmCityTech>(fx(), "lvCityTech", {7, 8, 9}, [this](TfrmCityTech* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("都市技术【多选修改】"));
            // An emptied lp6 stores kNoneWord.
            retype(edt(d, "edtlp6"), QString());
            retype(edt(d, "edtlp5"), QStringLiteral("255")); // beyond 254: refused until mended
            // edtlp8 is bound to the bOther2 field.
            retype(edt(d, "edtlp8"), QStringLiteral("200"));
            // The message names lp5 and its 0-254 range.
            okRefused(d, fx().prompter, {QStringLiteral("lp5：0-254")});
            retype(edt(d, "edtlp5"), QStringLiteral("254"));
            ok(d);
        });
        auto expected = s().S13CityTechPKArr;
        std::memcpy(expected.data(), before.constData(), std::size_t(before.size()));
        for (int id : {7, 8, 9}) {
            expected[std::size_t(id)].lp5 = 254;
            expected[std::size_t(id)].lp6 = kNoneWord;
            expected[std::size_t(id)].bOther2 = 200;
        }
        QCOMPARE(image(s().S13CityTechPKArr), image(expected));
        // A value of 65535 in lp6 is shown as a blank cell in row 8.
        QCOMPARE(fx().w().list("lvCityTech")->textAt(8, 3), QString()); // lp6 65535: a blank cell
        undo();
        QCOMPARE(image(s().S13CityTechPKArr), before);
    }

    // ------------------------------------------------------------------ all six

    void controlsAreNamedForAccessibility_data()
    {
        // Each row gives a list and whether the independent scenario has to be open for its
        // editor.
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("independent");
        QTest::newRow("global info") << "lvGlobalInfo" << false;
        QTest::newRow("forces") << "lvPower" << false;
        // The corps table is edited only in the independent scenario.
        QTest::newRow("corps") << "lvCorps" << true;
        QTest::newRow("force colours") << "lvPowColor" << false;
        QTest::newRow("cities") << "lvCity" << false;
        QTest::newRow("city techs") << "lvCityTech" << false;
    }
    void controlsAreNamedForAccessibility()
    {
        QFETCH(QString, list);
        QFETCH(bool, independent);
        if (independent)
            openIndependent();
        // The expected object name comes from the list's own description.
        const QString editor = fx().w().list(list)->desc().editor;
        int checked = 0;
        edit<EditorDialog>(fx(), list, {0}, [&](EditorDialog* d) {
            QCOMPARE(d->objectName(), editor);
            QCOMPARE(d->accessibleDescription(), editor);
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w) &&
                    !qobject_cast<QListWidget*>(w))
                    continue;
                // An editable combo holds a line edit of its own, which carries no name of its own
                // and is skipped.
                if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
                    continue; // a combo's own line edit
                // Each control checked must have an accessible name and an accessible description
                // equal to its object name.
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
                QCOMPARE(w->accessibleDescription(), w->objectName());
                ++checked;
            }
            d->reject();
        });
        // At least one control has to be checked, so the loop cannot pass without checking
        // anything.
        QVERIFY(checked > 0);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestEditorsWorld)
#include "tst_editors_world.moc"
