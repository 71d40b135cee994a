// The troop type, tribe, tribe effect and item editors with real dialogs driven offscreen: their
// ranges and choice lists, the tribe numbering, the templates, the codes a combo cannot show, and
// one multi-record edit per dialog end to end, undone and compared byte for byte. Also, for all
// twelve small-table dialogs: names for accessibility and a size that fits a small screen.

#include "container/table_directory.h"
#include "editors_tables_check.h"
#include "gui/base/placement.h"
#include "gui/editors/uArm.h"
#include "gui/editors/uI_Items.h"
#include "gui/editors/uItems.h"
#include "gui/editors/uTribe.h"
#include "gui/editors/uTribeType.h"
#include "gui/main/file_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace trell;
using namespace trell::test;

// Each slot opens an editor through the shared fixture fx() and inspects or changes the scenario
// s(); setUpScenario writes starting values into the scenario before a dialog opens. edit runs a
// lambda on the open dialog for the given list and record ids. editAndUndo also takes a second
// lambda that applies the expected changes to a Scenario.
class TestEditorsTables : public SharedScenarioTest {
    Q_OBJECT
private:
private Q_SLOTS:

    // ------------------------------------------------------------------ every dialog

    void namedAndFitsTheScreen_data()
    {
        // Each row gives four things: the list view whose editor is opened, the object name the
        // dialog must carry, whether the independent scenario is opened first, and how many
        // bindings the dialog must hold.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("independent");
        QTest::addColumn<int>("inputs"); // bound controls
        // The binding counts are exact, so adding or removing a bound control in a dialog means
        // updating its row here.
        QTest::newRow("troop types") << "lvArm"
                                     << "TfrmArm" << false << 20;
        QTest::newRow("tribes") << "lvTribe"
                                << "TfrmTribe" << false << 12;
        // The tribe and recommended-officer dialogs are checked a second time after
        // openIndependent, with the same binding count in both scenarios.
        QTest::newRow("tribes (independent)") << "lvTribe"
                                              << "TfrmTribe" << true << 12;
        QTest::newRow("tribe effects") << "lvTribeType"
                                       << "TfrmTribeType" << false << 5;
        QTest::newRow("items") << "lvItems"
                               << "TfrmItems" << false << 19;
        QTest::newRow("item states") << "lvI_Items"
                                     << "TfrmI_Items" << true << 5;
        QTest::newRow("bonds") << "lvBond"
                               << "TfrmBond" << false << 2;
        QTest::newRow("minister traits") << "lvMinister"
                                         << "TfrmMinister" << false << 1;
        QTest::newRow("portrait sets") << "lvCGSets"
                                       << "TfrmCGSets" << false << 2;
        QTest::newRow("recommended officers") << "lvGenRecom"
                                              << "TfrmGenRecom" << false << 1;
        QTest::newRow("recommended officers (independent)") << "lvGenRecom"
                                                            << "TfrmGenRecom" << true << 1;
        QTest::newRow("prestige") << "lvPrestige"
                                  << "TfrmPrestige" << false << 31;
        QTest::newRow("tacticals") << "lvTactical"
                                   << "TfrmTactical" << false << 23;
        QTest::newRow("monarch commands") << "lvMonarchCmd"
                                          << "TfrmMonarchCmd" << false << 18;
    }
    // Opens every dialog on record 1, checks its names and size, and cancels it, so the scenario
    // is never written.
    void namedAndFitsTheScreen()
    {
        QFETCH(QString, list);
        QFETCH(QString, dialog);
        QFETCH(bool, independent);
        QFETCH(int, inputs);
        // The independent scenario has to be open before edit builds the dialog, or the dialog
        // binds to the shared one.
        if (independent)
            openIndependent();
        // edit returns the dialog's exec result, which is compared with Rejected once the lambda
        // has cancelled.
        const int result = edit<EditorDialog>(fx(), list, {1}, [&](EditorDialog* d) {
            QCOMPARE(d->objectName(), dialog);
            QCOMPARE(d->accessibleDescription(), dialog);
            // The caption wraps the record's name or id in 【】, so a title that lacks the closing
            // bracket means it was built some other way.
            QVERIFY(d->windowTitle().endsWith(QStringLiteral("】")));
            QCOMPARE(int(d->bindings().size()), inputs);
            // Every line edit, combo and check box, whatever its depth in the dialog, must have a
            // non-empty accessible name and an accessible description equal to its object name;
            // QVERIFY2 prints the object name of the control that fails.
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w))
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
                QCOMPARE(w->accessibleDescription(), w->objectName());
            }
            // A 1123×759 screen holds it with its frame and title.
            QVERIFY2(d->width() <= 1100 && d->height() <= 720,
                     qPrintable(QStringLiteral("%1×%2").arg(d->width()).arg(d->height())));
            // Cancelling leaves every record as it was, so later rows see the same scenario.
            d->reject();
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // Finds where three dialogs open relative to the main window: the bond dialog serves as the
    // control that follows the chosen show position.
    void troopTypesAndTribesOpenOverTheMainWindow()
    {
        // Centre of the screen for every other dialog; these two open over the main window anyway.
        const int code = showPosition();
        setShowPosition(4);
        // The main window opens in the centre of the screen: move it away, so that the two
        // placements can be told apart.
        fx().w().move(fx().w().pos() + QPoint(150, 100));
        // Opens the list's editor on record 2 and returns the Manhattan distance between the
        // dialog's frame centre and the main window's. For example, centres at (600, 400) and
        // (602, 401) give 2 + 1 = 3.
        auto offset = [this](const char* list) {
            QPoint off;
            edit<EditorDialog>(fx(), QString::fromLatin1(list), {2}, [this, &off](EditorDialog* d) {
                off = d->frameGeometry().center() - fx().w().frameGeometry().center();
                d->reject();
            });
            return off.manhattanLength();
        };
        // The three dialogs are measured one after another with the same show position and the
        // same moved main window.
        const int bond = offset("lvBond"), arm = offset("lvArm"), tribe = offset("lvTribe");
        setShowPosition(code);
        // If even the bond dialog lands within 2 pixels of the main window's centre, the two
        // placements cannot be told apart, so the slot is skipped rather than passed.
        if (bond <= 2)
            QSKIP("the screen and the main window share their centre");
        // A tolerance of 2 pixels allows for rounding when a frame of odd size is centred.
        QVERIFY(arm <= 2);
        QVERIFY(tribe <= 2);
    }

    // ------------------------------------------------------------------ troop types

    void troopTypes()
    {
        // Records 3, 4 and 5 get Att 103 to 105, Upper 203 to 205, Tech 13 to 15 and SpEff 0 to 2,
        // so every one of these fields differs across the three records and Subord is 0 in all of
        // them.
        setUpScenario(fx().w(), [](Scenario& sc) {
            for (int k : {3, 4, 5}) {
                TS13Arm& a = sc.S13ArmArr[std::size_t(k)];
                a.Att = Byte(100 + k);
                a.Upper = Word(200 + k);
                a.Tech = Byte(10 + k);
                a.SpEff = Byte(k - 3);
                a.Subord = 0;
            }
        });
        // The first record listed, 3, is the current one whose values the controls show.
        editAndUndo<TfrmArm>(
            fx(), "lvArm", {3, 4, 5},
            [this](TfrmArm* d) {
                QComboBox* tech = cbb(d, "cbbTech");
                // Tech indexes 0 to 99 are city techs, and index 100 is "无".
                QCOMPARE(tech->count(), 101); // 100 city techs, then "无"
                // Record 3 has Tech 13, so item 13 is selected.
                QCOMPARE(tech->currentIndex(), 13);
                QCOMPARE(tech->itemText(100), QStringLiteral("无"));
                // Index 3 is "无", after the three effects 0 to 2.
                QComboBox* special = cbb(d, "cbbSpEff");
                QCOMPARE(special->count(), 4);
                QCOMPARE(special->itemText(2), QStringLiteral("敌方士气减少"));
                QCOMPARE(special->itemText(3), QStringLiteral("无"));
                QCOMPARE(cbb(d, "cbbArmType")->itemText(6), QStringLiteral("无"));
                // The three differ in 上限: the hint, then how many values there are.
                QCOMPARE(edt(d, "edtUpper")->toolTip(), QStringLiteral("0-3000\n所选 3 条记录中此项有 3 种不同的值"));
                // This value is rejected at OK, and none of the other changes are written until it
                // is mended.
                edt(d, "edtAtt")->setText(QStringLiteral("251"));    // beyond 0-250: refused
                edt(d, "edtUpper")->setText(QStringLiteral("4000")); // within 0-5000 whatever the hint says
                // Choosing "无" stores 255 in Tech in all three records (see the expected values
                // below).
                tech->setCurrentIndex(100);
                // One click turns Subord from 0 to 1; a second click would undo the change and
                // nothing would be written.
                chk(d, "chkSubord")->click();
                // okRefused expects the dialog to stay open and the prompter to show the edit's
                // accessible name followed by its range.
                okRefused(d, fx().prompter, {edt(d, "edtAtt")->accessibleName() + QStringLiteral("：0-250")});
                edt(d, "edtAtt")->setText(QStringLiteral("250"));
                ok(d);
            },
            [](Scenario& sc) {
                // SpEff is not touched, so each record keeps its own value 0, 1 or 2. Upper
                // becomes 4000 in all three, even though their values differed before.
                for (int k : {3, 4, 5}) {
                    TS13Arm& a = sc.S13ArmArr[std::size_t(k)];
                    a.Att = 250;
                    a.Upper = 4000;
                    a.Tech = 255;
                    a.Subord = 1;
                }
            });
    }

    // ------------------------------------------------------------------ tribes

    void tribeNumberingInSharedScenario()
    {
        // Tribe 150 is not numbered yet, 151 is: only 150 gets id + 60, on any OK.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // The value kNoneWord marks a tribe as not yet numbered; 211 is already a number.
            sc.S13TribeArr[150].lp8 = kNoneWord;
            sc.S13TribeArr[151].lp8 = 211;
            sc.S13TribeArr[150].Subord[0] = 10;
            sc.S13TribeArr[151].Subord[0] = 20;
        });
        // Record 150 is current, so the controls show its lp8.
        editAndUndo<TfrmTribe>(
            fx(), "lvTribe", {150, 151},
            [](TfrmTribe* d) {
                QLineEdit* lp8 = edt(d, "edtlp8");
                // kNoneWord is shown as 65535, and the edit is disabled, so the number cannot be
                // typed in.
                QCOMPARE(lp8->text(), QStringLiteral("65535"));
                QVERIFY(!lp8->isEnabled());
                // edtSubord1 is bound to Subord[0]; the value 55 reaches both tribes.
                edt(d, "edtSubord1")->setText(QStringLiteral("55"));
                ok(d);
            },
            [](Scenario& sc) {
                // 150 + 60 = 210 is written to the unnumbered tribe; tribe 151 keeps 211.
                sc.S13TribeArr[150].lp8 = 210;
                sc.S13TribeArr[150].Subord[0] = 55;
                sc.S13TribeArr[151].Subord[0] = 55;
            });
        // An OK without any change numbers it too.
        edit<TfrmTribe>(fx(), "lvTribe", {150}, [](TfrmTribe* d) { ok(d); });
        // A plain OK with no field touched still gives tribe 150 the number 150 + 60.
        QCOMPARE(int(s().S13TribeArr[150].lp8), 210);
    }

    // The same edit in the independent scenario leaves lp8 at kNoneWord: the expected lambda sets
    // only Subord[1].
    void tribeNotNumberedInIndependentScenario()
    {
        openIndependent();
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13TribeArr[150].lp8 = kNoneWord;
            sc.S13TribeArr[150].Subord[1] = 1;
        });
        editAndUndo<TfrmTribe>(
            fx(), "lvTribe", {150},
            [](TfrmTribe* d) {
                // edtSubord2 is bound to Subord[1].
                edt(d, "edtSubord2")->setText(QStringLiteral("99"));
                ok(d);
            },
            [](Scenario& sc) { sc.S13TribeArr[150].Subord[1] = 99; });
    }

    // Extra names are added to the name lists to show that the combos size themselves from the
    // tables, not from the name files.
    void tribeEffectChoice()
    {
        // The effect list offers the table's 30 effects and "无", however long the name file is;
        // an effect id without an item shows nothing and stays; "无" stores 255.
        fx().w().names()[nlTribeEffect] << QStringLiteral("多余一") << QStringLiteral("多余二");
        // One city name past the table, which the neighbour combo must also leave out.
        fx().w().names()[nlCity] << QStringLiteral("多余城市");
        setUpScenario(fx().w(), [](Scenario& sc) {
            // The value 40 lies past the 30 effect items, 3 is an ordinary effect, and 30 is an id
            // one past the last effect item.
            sc.S13TribeArr[10].lp6 = 40;
            sc.S13TribeArr[11].lp6 = 3;
            sc.S13TribeArr[12].lp6 = 30;
        });
        // A raw image of the whole scenario, so that an OK with nothing touched can be shown to
        // write nothing at all.
        const QByteArray before = scenarioImage(s());
        // Record 10 is current, and its lp6 of 40 matches no item.
        edit<TfrmTribe>(fx(), "lvTribe", {10, 11, 12}, [](TfrmTribe* d) {
            QComboBox* lp6 = cbb(d, "cbblp6");
            QCOMPARE(lp6->count(), 31);
            QCOMPARE(lp6->itemText(30), QStringLiteral("无"));
            QCOMPARE(lp6->currentIndex(), -1);
            // The 60 cities plus "无" make 61 items; the extra city name is not offered.
            QCOMPARE(cbb(d, "cbbLCity1")->count(), 61);
            ok(d);
        });
        QVERIFY(scenarioImage(s()) == before);
        // Record 12 is now current: its lp6 of 30 is an id with no item, and it is not taken to be
        // "无", which sits at item index 30.
        edit<TfrmTribe>(fx(), "lvTribe", {12, 11}, [](TfrmTribe* d) {
            QCOMPARE(cbb(d, "cbblp6")->currentIndex(), -1); // 30 is no effect, not "无"
            // Choosing "无" writes 255 to both selected tribes; tribe 10 is not selected and keeps
            // its 40.
            cbb(d, "cbblp6")->setCurrentIndex(30);
            ok(d);
        });
        QCOMPARE(int(s().S13TribeArr[11].lp6), 255);
        QCOMPARE(int(s().S13TribeArr[12].lp6), 255);
        QCOMPARE(int(s().S13TribeArr[10].lp6), 40);
    }

    // ------------------------------------------------------------------ tribe effects

    void tribeEffectTemplateReachesEveryRecord()
    {
        // The current effect already holds the 兵科人口 values: the template still reaches the
        // other two, the troop type "无" included.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Record 2 already holds the values that the 兵科人口 template fills in, and records 3 and
            // 4 hold other values.
            sc.S13TribeTypeArr[2] = TS13TribeType{2, 0, 18000, 2000, 255};
            sc.S13TribeTypeArr[3] = TS13TribeType{0, 1, 5, 6, 7};
            sc.S13TribeTypeArr[4] = TS13TribeType{1, 2, 3, 4, 8};
        });
        // Record 2 is current, so the edits show its values when the dialog opens.
        editAndUndo<TfrmTribeType>(
            fx(), "lvTribeType", {2, 3, 4},
            [this](TfrmTribeType* d) {
                // The template combo has six templates and then "无" at index 6, which is where it
                // starts.
                QCOMPARE(d->cbbDef->count(), 7);
                QCOMPARE(d->cbbDef->currentIndex(), 6); // "无"
                auto* get = d->findChild<QPushButton*>(QStringLiteral("btnGet"));
                // The number of messages shown so far is saved, so that the "无" click can be shown
                // to add none.
                const qsizetype messages = fx().prompter.shown.size();
                get->click(); // "无": nothing, no message
                QCOMPARE(fx().prompter.shown.size(), messages);
                // The 无 click left the edits holding record 2's own values.
                QCOMPARE(edt(d, "edtlp8")->text(), QStringLiteral("18000"));
                // Index 2 is the 兵科人口 template, as the next check confirms.
                d->cbbDef->setCurrentIndex(2);
                QCOMPARE(d->cbbDef->currentText(), QStringLiteral("兵科人口"));
                // The template writes values the edits already hold, yet those fields now count as
                // changed, so OK copies them to records 3 and 4 as well.
                get->click();
                // The copy is confirmed by an information prompt with this text and title.
                QCOMPARE(fx().prompter.lastText(), QStringLiteral("套取模板复制参数完成！！！"));
                QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("提示信息"));
                QCOMPARE(fx().prompter.shown.last().icon, Prompter::Information);
                ok(d);
            },
            [](Scenario& sc) {
                // Records 3 and 4 must end up byte for byte equal to record 2; record 2 itself is
                // left as it was.
                for (int k : {3, 4})
                    sc.S13TribeTypeArr[std::size_t(k)] = TS13TribeType{2, 0, 18000, 2000, 255};
            });
    }

    // Edits effect 5 without undo; the extra troop name checks that the troop combo takes its
    // length from the table.
    void tribeEffectTroopBinding()
    {
        fx().w().names()[nlArm] << QStringLiteral("多余兵种");
        edit<TfrmTribeType>(fx(), "lvTribeType", {5}, [](TfrmTribeType* d) {
            QComboBox* lp10 = cbb(d, "cbblp10");
            // The table's 39 troop types, and "无" at index 39; the extra name is not offered.
            QCOMPARE(lp10->count(), 40); // the 39 troop types, then "无"
            QCOMPARE(lp10->itemText(39), QStringLiteral("无"));
            // lp8 accepts the full unsigned 32-bit range.
            QCOMPARE(edt(d, "edtlp8")->toolTip(), QStringLiteral("0-4294967295"));
            d->cbbDef->setCurrentIndex(3); // 兵科绑定: choose the troop type next
            // This template writes 3 into lp5 and moves the focus to the troop combo, where the
            // user must pick next.
            d->findChild<QPushButton*>(QStringLiteral("btnGet"))->click();
            QCOMPARE(edt(d, "edtlp5")->text(), QStringLiteral("3"));
            QCOMPARE(d->focusWidget(), lp10);
            // The item index is stored as given: index 7 becomes lp10 = 7.
            lp10->setCurrentIndex(7);
            ok(d);
        });
        // The values are read back after OK; lp8 must read 0 once the template has run.
        const TS13TribeType& t = s().S13TribeTypeArr[5];
        QCOMPARE(int(t.lp5), 3);
        QCOMPARE(int(t.lp10), 7);
        QCOMPARE(qint64(t.lp8), qint64(0));
    }

    // ------------------------------------------------------------------ items

    void itemCodesWithoutItems()
    {
        // A state above 2 and a kind above 23 show no selection; untouched, each item keeps them.
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Records 20 to 22 get ItemState 5, 1 and 7 and aType 30, 3 and 4. All three share lp7
            // 2 and Price 9, and lp8 is 0, 1 and 2.
            const Byte states[] = {5, 1, 7};
            const Byte kinds[] = {30, 3, 4};
            for (int k = 0; k < 3; ++k) {
                TS13Items& it = sc.S13ItemsArr[std::size_t(20 + k)];
                it.ItemState = states[k];
                it.aType = kinds[k];
                it.lp7 = 2;
                it.lp8 = Byte(k);
                it.Price = 9;
            }
        });
        // Record 20 is current: its state of 5 and kind of 30 match no item, so both combos show
        // no selection.
        editAndUndo<TfrmItems>(
            fx(), "lvItems", {20, 21, 22},
            [](TfrmItems* d) {
                QComboBox* state = cbb(d, "cbbItemState");
                QCOMPARE(state->count(), 3);
                QCOMPARE(state->currentIndex(), -1);
                QCOMPARE(cbb(d, "cbbType")->count(), 24);
                QCOMPARE(cbb(d, "cbbType")->currentIndex(), -1);
                // The cbblp8 combo holds 9 items, and the last one is the 255 choice.
                QComboBox* horse = cbb(d, "cbblp8");
                QCOMPARE(horse->count(), 9);
                QCOMPARE(horse->itemText(8), QStringLiteral("255-默认"));
                // The cbblp7 combo has its 255 choice at index 9.
                QCOMPARE(cbb(d, "cbblp7")->itemText(9), QStringLiteral("255-默认"));
                // One item for each officer, plus one more.
                QCOMPARE(cbb(d, "cbbHoldGeneral")->count(), kGeneralCount + 1);
                // Choosing the 255 item writes lp8 = 255 to all three records, whatever their own
                // values were.
                horse->setCurrentIndex(8);
                edt(d, "edtPrice")->setText(QStringLiteral("77"));
                ok(d);
            },
            [](Scenario& sc) {
                // ItemState and aType are not listed here, so each item keeps its own code that
                // has no matching combo item.
                for (int k = 20; k <= 22; ++k) {
                    sc.S13ItemsArr[std::size_t(k)].lp8 = 255;
                    sc.S13ItemsArr[std::size_t(k)].Price = 77;
                }
            });
    }

    // Unlike the other combos, a model combo counts as changed only if its final index differs
    // from the current item's own model.
    void itemModelChoiceMustDiffer()
    {
        // The model combos carry no touched mark: going back to the current item's model keeps
        // every item's own; another model reaches all.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13ItemsArr[40].lp7 = 2;
            sc.S13ItemsArr[41].lp7 = 5;
        });
        edit<TfrmItems>(fx(), "lvItems", {40, 41}, [](TfrmItems* d) {
            // The index moves away to 4 and then back to 2, which is record 40's own lp7, so OK
            // writes nothing and record 41 keeps its 5.
            cbb(d, "cbblp7")->setCurrentIndex(4);
            cbb(d, "cbblp7")->setCurrentIndex(2);
            ok(d);
        });
        QCOMPARE(int(s().S13ItemsArr[40].lp7), 2);
        QCOMPARE(int(s().S13ItemsArr[41].lp7), 5);
        edit<TfrmItems>(fx(), "lvItems", {40, 41}, [](TfrmItems* d) {
            // Index 9 differs from record 40's model, so 255 is written to both records.
            cbb(d, "cbblp7")->setCurrentIndex(9); // 255-默认
            ok(d);
        });
        QCOMPARE(int(s().S13ItemsArr[40].lp7), 255);
        QCOMPARE(int(s().S13ItemsArr[41].lp7), 255);
    }

    // Works on the item-state table of the independent scenario, with records 30 and 31.
    void itemStatesOfIndependentScenario()
    {
        openIndependent();
        setUpScenario(fx().w(), [](Scenario& sc) {
            // ItemState 9 has no matching item; HoldGeneral 100 and 200 and LocalCity 3 and 4
            // differ between the two records.
            sc.S13ItemsPKI_Arr[30].ItemState = 9;
            sc.S13ItemsPKI_Arr[31].ItemState = 2;
            sc.S13ItemsPKI_Arr[30].HoldGeneral = 100;
            sc.S13ItemsPKI_Arr[31].HoldGeneral = 200;
            sc.S13ItemsPKI_Arr[30].LocalCity = 3;
            sc.S13ItemsPKI_Arr[31].LocalCity = 4;
        });
        editAndUndo<TfrmI_Items>(
            fx(), "lvI_Items", {30, 31},
            [](TfrmI_Items* d) {
                // Record 30 is current, and its state of 9 matches no item.
                QCOMPARE(cbb(d, "cbbItemState")->currentIndex(), -1);
                // The officer combo's index equals the officer id, so HoldGeneral 100 selects item
                // 100.
                QCOMPARE(cbb(d, "cbbHoldGeneral")->currentIndex(), 100);
                // Item 12 stores HoldGeneral 12 in both records.
                cbb(d, "cbbHoldGeneral")->setCurrentIndex(12);
                QComboBox* city = cbb(d, "cbbLocalCity");
                // The city combo's last item stores 255 in LocalCity.
                city->setCurrentIndex(city->count() - 1);
                ok(d);
            },
            [](Scenario& sc) {
                // ItemState is not touched, so records 30 and 31 keep 9 and 2.
                for (int k : {30, 31}) {
                    sc.S13ItemsPKI_Arr[std::size_t(k)].HoldGeneral = 12;
                    sc.S13ItemsPKI_Arr[std::size_t(k)].LocalCity = 255;
                }
            });
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared, one data row at a time.
QTEST_MAIN(TestEditorsTables)
#include "tst_editors_tables.moc"
