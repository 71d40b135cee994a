// The bond, minister trait, portrait set, recommended officer, prestige, tactical and monarch
// command editors with real dialogs driven offscreen: templates, none values shown as empty
// edits, the recommended officers as entries of the global info record, rejected input, and one
// multi-record edit per dialog end to end, undone and compared byte for byte.

#include "editors_tables_check.h"
#include "gui/editors/uBond.h"
#include "gui/editors/uCGSets.h"
#include "gui/editors/uGenRecom.h"
#include "gui/editors/uMinister.h"
#include "gui/editors/uMonarchCmd.h"
#include "gui/editors/uPrestige.h"
#include "gui/editors/uTactical.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace trell;
using namespace trell::test;

// Qt test slots that seed a scenario through setUpScenario, open one editor dialog on chosen list
// rows, drive its widgets and check the outcome. Slots using editAndUndo pass a dialog script plus
// a lambda with the expected record changes, leaving unlisted fields as they were seeded. Slots
// using edit check the scenario themselves, often by comparing scenarioImage snapshots. Refusals
// go through okRefused with the prompter's expected messages, and a refused dialog is closed with
// reject.
class TestEditorsSmallTables : public SharedScenarioTest {
    Q_OBJECT
private:
private Q_SLOTS:

    void bondTemplates()
    {
        // The current bond already is 夫妇 (1/3): the template still reaches the other two.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13BondArr[5] = TS13Bond{1, 3};
            sc.S13BondArr[6] = TS13Bond{0, 0};
            sc.S13BondArr[7] = TS13Bond{2, 4};
        });
        editAndUndo<TfrmBond>(
            fx(), "lvBond", {5, 6, 7},
            [this](TfrmBond* d) {
                // Six template choices are offered; the script only uses indices 1 to 3.
                QCOMPARE(d->cbbDef->count(), 6);
                auto* get = d->findChild<QPushButton*>(QStringLiteral("btnGet"));
                d->cbbDef->setCurrentIndex(1); // 亲子
                // btnGet fills lp5 and lp6 from the chosen template; joining the two texts means
                // "11" reads as lp5 = 1, lp6 = 1.
                get->click();
                QCOMPARE(edt(d, "edtlp5")->text() + edt(d, "edtlp6")->text(), QStringLiteral("11"));
                // Choosing index 3 after index 1 must overwrite both edits with the same pair
                // index 2 gives, 1 and 3.
                d->cbbDef->setCurrentIndex(3); // 义兄弟 gives what 夫妇 gives
                get->click();
                QCOMPARE(edt(d, "edtlp5")->text() + edt(d, "edtlp6")->text(), QStringLiteral("13"));
                d->cbbDef->setCurrentIndex(2); // 夫妇
                get->click();
                QCOMPARE(edt(d, "edtlp5")->text() + edt(d, "edtlp6")->text(), QStringLiteral("13"));
                // Only the last prompt is checked, the one shown after the third template fetch.
                QCOMPARE(fx().prompter.lastText(), QStringLiteral("套取复制参数完成！！！"));
                QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("提示信息"));
                // After OK every selected row holds 1/3; row 5 already did, so only rows 6 and 7
                // appear in the expected changes.
                ok(d);
            },
            [](Scenario& sc) {
                sc.S13BondArr[6] = TS13Bond{1, 3};
                sc.S13BondArr[7] = TS13Bond{1, 3};
            });
    }

    void bondRanges()
    {
        setUpScenario(fx().w(), [](Scenario& sc) { sc.S13BondArr[9] = TS13Bond{1, 1}; });
        // The snapshot is taken after setup, so any write made by the refused dialog would show as
        // a byte difference.
        const QByteArray before = scenarioImage(s());
        edit<TfrmBond>(fx(), "lvBond", {9}, [this](TfrmBond* d) {
            edt(d, "edtlp5")->setText(QStringLiteral("3")); // 0-2
            edt(d, "edtlp6")->setText(QStringLiteral("5")); // 0-4
            // Both out-of-range fields are reported, one message each, in field order.
            okRefused(d, fx().prompter, {QStringLiteral("lp5：0-2"), QStringLiteral("lp6：0-4")});
            // Rejecting after the refusal closes the dialog without a write, which the byte
            // comparison below confirms.
            d->reject();
        });
        QVERIFY(scenarioImage(s()) == before);
    }

    void ministerTraits()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            // No combo item matches 9, so the combo opens with no selection, as index -1 shows.
            sc.S13MinisterArr[0].aType = 9; // no such kind
            sc.S13MinisterArr[1].aType = 1;
            sc.S13MinisterArr[2].aType = 2;
        });
        editAndUndo<TfrmMinister>(
            fx(), "lvMinister", {0, 1, 2},
            [](TfrmMinister* d) {
                QComboBox* kind = cbb(d, "cbbType");
                QCOMPARE(kind->count(), 4);
                QCOMPARE(kind->currentIndex(), -1);
                // Choosing 无 stores 255 in each of the three ministers, including row 0 whose 9
                // had no item.
                kind->setCurrentIndex(3); // 无
                ok(d);
            },
            [](Scenario& sc) {
                for (int k = 0; k < 3; ++k)
                    sc.S13MinisterArr[std::size_t(k)].aType = 255;
            });
    }

    void portraitSets()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Rows 0 to 2 get battle portraits 500 to 502 and interior portraits 600 to 602.
            for (int k : {0, 1, 2})
                sc.S13CGSetsArr[std::size_t(k)] = TS13CGSets{Word(500 + k), Word(600 + k)};
        });
        // The list has no name column: the caption names the set by its battle portrait.
        edit<TfrmCGSets>(fx(), "lvCGSets", {1}, [](TfrmCGSets* d) {
            // Row 1's battle portrait is 501, and that number is what the caption shows.
            QCOMPARE(d->windowTitle(), QStringLiteral("头像集合【501】"));
            d->reject();
        });
        editAndUndo<TfrmCGSets>(
            fx(), "lvCGSets", {0, 1, 2},
            [](TfrmCGSets* d) {
                // Clearing stores 65535 in all three rows, while the interior portrait becomes
                // 1234.
                edt(d, "edtWarCG")->clear(); // empty: the none value of a word
                edt(d, "edtInteriorCG")->setText(QStringLiteral("1234"));
                ok(d);
            },
            [](Scenario& sc) {
                for (int k : {0, 1, 2})
                    sc.S13CGSetsArr[std::size_t(k)] = TS13CGSets{65535, 1234};
            });
    }

    // ------------------------------------------------------------------ recommended officers

    void recommendedOfficers()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13GlobalInfo.GenRecom[0] = 100;
            sc.S13GlobalInfo.GenRecom[1] = 101;
            sc.S13GlobalInfo.GenRecom[2] = kNoneWord;
        });
        // Officer 12 differs from the current entry's: all three get it.
        editAndUndo<TfrmGenRecom>(
            fx(), "lvGenRecom", {0, 1, 2},
            [](TfrmGenRecom* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("推荐武将【多选修改】"));
                // One item per general plus a final 无 item.
                QCOMPARE(d->cbbGenRecom->count(), kGeneralCount + 1);
                // Row 0 is the current entry, so the combo opens on its officer 100; item index
                // equals officer number.
                QCOMPARE(d->cbbGenRecom->currentIndex(), 100);
                d->cbbGenRecom->setCurrentIndex(12);
                ok(d);
            },
            [](Scenario& sc) {
                for (int k : {0, 1, 2})
                    sc.S13GlobalInfo.GenRecom[k] = 12;
            });
        // The current entry's own officer changes nothing, even after another choice.
        const QByteArray before = scenarioImage(s());
        edit<TfrmGenRecom>(fx(), "lvGenRecom", {0, 1, 2}, [](TfrmGenRecom* d) {
            d->cbbGenRecom->setCurrentIndex(13);
            // Ending on the current entry's own officer writes nothing to any selected row, even
            // though rows 1 and 2 hold other values; the earlier pick of 13 leaves no trace.
            d->cbbGenRecom->setCurrentIndex(100);
            ok(d);
        });
        QVERIFY(scenarioImage(s()) == before);
        // An empty entry shows "无"; the entries outside the selection are never written.
        const Word six = s().S13GlobalInfo.GenRecom[6];
        edit<TfrmGenRecom>(fx(), "lvGenRecom", {2, 5}, [](TfrmGenRecom* d) {
            // Row 2 is the current entry here and holds kNoneWord, which the combo shows as 无.
            QCOMPARE(d->cbbGenRecom->currentText(), QStringLiteral("无"));
            d->cbbGenRecom->setCurrentIndex(7);
            ok(d);
        });
        QCOMPARE(int(s().S13GlobalInfo.GenRecom[2]), 7);
        QCOMPARE(int(s().S13GlobalInfo.GenRecom[5]), 7);
        // Row 1 still holds 101 from setup, so both earlier edits left it as seeded.
        QCOMPARE(int(s().S13GlobalInfo.GenRecom[1]), 101);
        QCOMPARE(int(s().S13GlobalInfo.GenRecom[6]), int(six));
    }

    // ------------------------------------------------------------------ prestige

    void prestigeShowsNoneAndKeepsIt()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            TS13PKPrestige& p = sc.S13PKPrestigeArr[10];
            // None cardinals must appear as empty edits rather than as numbers.
            p.if1 = p.if2 = p.if3 = kNoneCardinal;
            p.InherentGen[0] = kNoneWord;
            p.Tactical[0] = 5;
            p.Tactical[1] = 7;
            p.Tactical[2] = 9;
            p.Lv = 1;
        });
        const QByteArray before = scenarioImage(s());
        edit<TfrmPrestige>(fx(), "lvPrestige", {10}, [this](TfrmPrestige* d) {
            for (const char* e : {"edtIF1", "edtIF2", "edtIF3"})
                QVERIFY(edt(d, e)->text().isEmpty());
            QComboBox* gen = cbb(d, "cbbInherentGen1");
            // A none inherent general maps to the last combo item, not to index 0.
            QCOMPARE(gen->currentIndex(), gen->count() - 1);
            QCOMPARE(gen->currentText(), QStringLiteral("无"));
            // Tactical combo indices equal the stored numbers 5, 7 and 9; the tactical and
            // prestige combos each carry one item beyond their counts.
            QCOMPARE(cbb(d, "cbbTactical1")->currentIndex(), 5);
            QCOMPARE(cbb(d, "cbbTactical2")->currentIndex(), 7);
            QCOMPARE(cbb(d, "cbbTactical3")->currentIndex(), 9);
            QCOMPARE(cbb(d, "cbbTactical1")->count(), kTacticalCount + 1);
            QCOMPARE(cbb(d, "cbbRePrestige")->count(), kPrestigeCount + 1);
            QCOMPARE(cbb(d, "cbbPreSystem")->count(), 7);
            edt(d, "edtLV")->setText(QStringLiteral("4")); // 0-3: refused
            // The message begins with the edit's accessibleName, so the test builds it from that
            // name rather than a literal.
            okRefused(d, fx().prompter, {edt(d, "edtLV")->accessibleName() + QStringLiteral("：0-3")});
            d->reject();
        });
        QVERIFY(scenarioImage(s()) == before);
    }

    void prestigeEndToEnd()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            for (int k : {11, 12, 13}) {
                TS13PKPrestige& p = sc.S13PKPrestigeArr[std::size_t(k)];
                // if1 becomes 511 to 513; row 11 is current, so the edit shows 511.
                p.if1 = Cardinal(500 + k);
                p.if2 = kNoneCardinal;
                p.InherentGen[0] = Word(k);
                p.lp2E = 0;
                p.lp28 = Byte(k);
            }
        });
        editAndUndo<TfrmPrestige>(
            fx(), "lvPrestige", {11, 12, 13},
            [](TfrmPrestige* d) {
                QCOMPARE(edt(d, "edtIF1")->text(), QStringLiteral("511"));
                edt(d, "edtIF1")->clear();                               // no condition
                // 4000000000 exceeds the signed 32-bit range yet is accepted and stored as the
                // same unsigned number.
                edt(d, "edtIF2")->setText(QStringLiteral("4000000000")); // beyond 32 bits signed
                cbb(d, "cbbInherentGen1")->setCurrentIndex(12);
                // Clicking the check box turns lp2E from 0 to 1 in all three rows.
                chk(d, "chklp2E")->click();
                ok(d);
            },
            [](Scenario& sc) {
                for (int k : {11, 12, 13}) {
                    TS13PKPrestige& p = sc.S13PKPrestigeArr[std::size_t(k)];
                    p.if1 = kNoneCardinal;
                    p.if2 = 4000000000u;
                    p.InherentGen[0] = 12;
                    p.lp2E = 1;
                }
            });
    }

    // ------------------------------------------------------------------ tacticals

    void tacticals()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            TS13PKTactical& a = sc.S13PKTacticalArr[3];
            TS13PKTactical& b = sc.S13PKTacticalArr[4];
            a.lp94 = kNoneWord;
            b.lp94 = 100;
            a.Terrain = 7; // 城墙
            // Two codes share the caption 城墙, so the combo must keep the stored code by index: row
            // 3's 7 stays selected, not 9.
            b.Terrain = 9; // 城墙 too, a different code
            // The rows get opposite byte patterns; bArr is not listed among the changes, so each
            // row keeps its own bytes.
            for (int k = 0; k < 120; ++k) {
                a.bArr[k] = Byte(k);
                b.bArr[k] = Byte(255 - k);
            }
        });
        editAndUndo<TfrmTactical>(
            fx(), "lvTactical", {3, 4},
            [this](TfrmTactical* d) {
                // Row 3, the current row, holds kNoneWord in lp94, shown as an empty edit.
                QVERIFY(edt(d, "edtlp94")->text().isEmpty());
                QComboBox* terrain = cbb(d, "cbbTerrain");
                QCOMPARE(terrain->count(), 20);
                QCOMPARE(terrain->currentIndex(), 7);
                QCOMPARE(terrain->currentText(), QStringLiteral("城墙"));
                QCOMPARE(terrain->itemText(9), QStringLiteral("城墙"));
                edt(d, "edtlp94")->setText(QStringLiteral("720"));
                // lp92 accepts 0 to 16; the dialog stays open after the refusal, so the mended
                // value is saved by the following ok.
                edt(d, "edtlp92")->setText(QStringLiteral("17")); // 0-16: refused until mended
                okRefused(d, fx().prompter, {edt(d, "edtlp92")->accessibleName() + QStringLiteral("：0-16")});
                edt(d, "edtlp92")->setText(QStringLiteral("16"));
                ok(d);
            },
            [](Scenario& sc) {
                sc.S13PKTacticalArr[3].lp94 = 720;
                sc.S13PKTacticalArr[4].lp94 = 720;
                sc.S13PKTacticalArr[3].lp92 = 16;
                sc.S13PKTacticalArr[4].lp92 = 16;
            });
        // An emptied release time is stored as 65535 again.
        edit<TfrmTactical>(fx(), "lvTactical", {4}, [this](TfrmTactical* d) {
            edt(d, "edtlp94")->clear();
            ok(d);
        });
        QCOMPARE(int(s().S13PKTacticalArr[4].lp94), 65535);
    }

    // ------------------------------------------------------------------ monarch commands

    void monarchCommands()
    {
        setUpScenario(fx().w(), [](Scenario& sc) {
            for (int k : {1, 2, 3}) {
                sc.S13PKMonarchCmdArr[std::size_t(k)].lp6 = Byte(10 * k);
                sc.S13PKMonarchCmdArr[std::size_t(k)].lp7 = Byte(k);
            }
        });
        editAndUndo<TfrmMonarchCmd>(
            fx(), "lvMonarchCmd", {1, 2, 3},
            [this](TfrmMonarchCmd* d) {
                // The edit's accessibleName is the field name, which also prefixes the refusal
                // message.
                QCOMPARE(edt(d, "edtlp16")->accessibleName(), QStringLiteral("lp16"));
                // Key clicks pass through the input filter, which drops the letters and leaves row
                // 1's seeded 10.
                QTest::keyClicks(edt(d, "edtlp6"), QStringLiteral("abc")); // typed: filtered
                QCOMPARE(edt(d, "edtlp6")->text(), QStringLiteral("10"));
                // setText skips the filter, so the text reaches the OK check and is refused there.
                edt(d, "edtlp7")->setText(QStringLiteral("abc")); // pasted past the filter: refused on OK
                edt(d, "edtlp16")->setText(QStringLiteral("99"));
                // Only lp7 is reported; lp16's 99 is within range.
                okRefused(d, fx().prompter, {QStringLiteral("lp7：0-255")});
                // Unlike the recommended-officer combo, this value equal to row 1's own is written
                // to rows 2 and 3 as well, while lp6, filtered back to 10, keeps 20 and 30 in
                // those rows.
                edt(d, "edtlp7")->setText(QStringLiteral("1")); // the current's own value, now for all
                ok(d);
            },
            [](Scenario& sc) {
                for (int k : {1, 2, 3}) {
                    sc.S13PKMonarchCmdArr[std::size_t(k)].lp16 = 99;
                    sc.S13PKMonarchCmdArr[std::size_t(k)].lp7 = 1;
                }
            });
    }
};

// QTEST_MAIN supplies main and, with widgets in use, builds the QApplication the dialogs need.
QTEST_MAIN(TestEditorsSmallTables)
#include "tst_editors_small_tables.moc"
