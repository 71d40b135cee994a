// The editing scheme through the officer editors, with real dialogs driven offscreen: one or many
// records, touched and untouched fields, bad input, none values, the officer-editor particulars,
// and the typical request end to end down to the bytes written into DATA1.S13.

#include "container/table_directory.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/form_grid.h"
#include "gui/base/table_view.h"
#include "gui/editors/uGeneral.h"
#include "gui/main/list_actions.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <QVBoxLayout>
#include <cstring>

using namespace trell;
using namespace trell::test;

class TestEditors : public SharedScenarioTest {
    Q_OBJECT
private:
    // Returns a reference into the live scenario's officer array, so the tests plant values before
    // an edit and read what the dialog wrote after it, bypassing the undo stack on the way in.
    TS13PKS_General& g(int id) { return fx().w().scenario().S13GeneralPKArr[std::size_t(id)]; }
    // The same access for S13GeneralPKI_Arr, which only matters after the scenario has been
    // switched to stSecPK, as independentOfficers does.
    TS13PKI_General& gi(int id) { return fx().w().scenario().S13GeneralPKI_Arr[std::size_t(id)]; }

private Q_SLOTS:

    // Each of the three officers gets its own 统率 and 智力, so the test can tell a field written to
    // all records from one that kept each record's value.
    void oneAndThreeRecords()
    {
        g(30).InitForce = 50;
        g(31).InitForce = 60;
        g(32).InitForce = 70;
        g(30).InitGovern = 11;
        g(31).InitGovern = 22;
        g(32).InitGovern = 33;
        g(30).InitIntellect = 40;
        g(31).InitIntellect = 41;
        g(32).InitIntellect = 42;
        // Read before the dialog opens, because the single-record caption must embed this name
        // between 【 and 】.
        const QString name30 = fx().w().names()[nlGeneral][30];

        // One record: the caption names it; a changed field is written, the rest kept.
        edit<TfrmGeneral>(fx(), "lvGeneral", {30}, [&](TfrmGeneral* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("武将信息【") + name30 + QStringLiteral("】"));
            QCOMPARE(edt(d, "edtInitForce")->text(), QStringLiteral("50"));
            edt(d, "edtInitForce")->setText(QStringLiteral("55"));
            ok(d);
        });
        // 武力 was the only field changed, so it holds 55 while 统率 stays 11.
        QCOMPARE(int(g(30).InitForce), 55);
        QCOMPARE(int(g(30).InitGovern), 11);
        QVERIFY(fx().w().isModified());

        // Three records: touched fields reach all, untouched ones keep each record's value, and
        // retyping the current record's value counts as a change.
        edit<TfrmGeneral>(fx(), "lvGeneral", {30, 31, 32}, [&](TfrmGeneral* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("武将信息【多选修改】"));
            // Ctrl+A selects the shown text so the typed digits replace it rather than append to
            // it.
            QTest::keyClick(edt(d, "edtInitForce"), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edt(d, "edtInitForce"), QStringLiteral("90"));
            // 40 is what officer 30 already shows for 智力; typing it again still counts as touched,
            // so 31 and 32 go from 41 and 42 to 40.
            QTest::keyClick(edt(d, "edtInitIntellect"), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edt(d, "edtInitIntellect"), QStringLiteral("40"));
            // Enter inside a line edit confirms the whole dialog, the same as OK.
            QTest::keyClick(edt(d, "edtInitForce"), Qt::Key_Return); // Enter confirms
        });
        for (int id : {30, 31, 32}) {
            QCOMPARE(int(g(id).InitForce), 90);
            QCOMPARE(int(g(id).InitIntellect), 40);
        }
        // 统率 was never typed into, so 31 and 32 keep 22 and 33 instead of taking the current
        // record's 11.
        QCOMPARE(int(g(31).InitGovern), 22);
        QCOMPARE(int(g(32).InitGovern), 33);
        // The rows show the new values.
        TableListView* v = fx().w().list("lvGeneral");
        // Column 9 of the officer list shows 武力, so the row for officer 31 must already show the
        // new value.
        QCOMPARE(v->textAt(v->rowOfRecord(31), 9), QStringLiteral("90"));
    }

    // Each row names a control, the text typed into it, the field behind it and the stored result.
    void inputRules_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // −1 can serve as the refusal marker because no accepted row below expects −1 as its
        // actual stored value.
        QTest::addColumn<qint64>("expected"); // −1: refused, the dialog stays open and nothing changes
        QTest::newRow("300 in 0-255") << "edtInitForce"
                                      << "300"
                                      << "InitForce" << qint64(-1);
        // An emptied edit stores the field's none value for its width: 255 for a byte and 65535
        // for a word.
        QTest::newRow("emptied byte") << "edtInitForce"
                                      << ""
                                      << "InitForce" << qint64(255);
        QTest::newRow("emptied word") << "edtCG"
                                      << ""
                                      << "CG" << qint64(65535);
        // 6000 is refused while −5000 is accepted, so 义理实绩 is a signed field with a bounded range.
        QTest::newRow("6000 in 义理实绩") << "edtYL"
                                          << "6000"
                                          << "YLValue" << qint64(-1);
        QTest::newRow("-5000 in 义理实绩") << "edtYL"
                                           << "-5000"
                                           << "YLValue" << qint64(-5000);
        QTest::newRow("351 in 出生年") << "edtBirth"
                                       << "351"
                                       << "Birth" << qint64(-1);
        QTest::newRow("emptied 出生年") << "edtBirth"
                                        << ""
                                        << "Birth" << qint64(65535);
        // −1 − 0x10000 = −65537 is a second marker. It means "empty in a signed word": 65535 is
        // written and reads back as −1.
        QTest::newRow("empty signed") << "edtAC"
                                      << ""
                                      << "ACValue" << qint64(-1 - 0x10000);
    }
    void inputRules()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(qint64, expected);
        // Looks up the descriptor by name in the PKS_General layout, so readField can read the raw
        // struct without knowing its C++ member.
        const FieldDesc* f = findField(RecordType::PKS_General, field.toStdString());
        // Three records are edited together. `before` keeps each record's value so a refused input
        // can be shown to leave all three untouched.
        const QList<int> ids = {40, 41, 42};
        QList<qint64> before;
        for (int id : ids)
            before << readField(&g(id), *f);
        edit<TfrmGeneral>(fx(), "lvGeneral", ids, [&](TfrmGeneral* d) {
            QLineEdit* e = d->findChild<QLineEdit*>(control);
            // Select all, then Delete, so the "emptied" rows really leave the edit empty before
            // the row's text is typed.
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClicks(e, text);
            // An accepted input must not carry the refusal mark, and OK closes the dialog with the
            // value written.
            if (expected != -1) {
                QCOMPARE(e->property("inputRefused").toBool(), false);
                ok(d);
                return;
            }
            // Marked while typing: a red frame and the range in the tooltip.
            const EditorDialog::Binding* b = d->bindingOf(e);
            const QString range = EditorDialog::rangeText(*b);
            QVERIFY(e->property("inputRefused").toBool());
            QVERIFY(e->styleSheet().contains(QLatin1String("border")));
            QVERIFY2(e->toolTip().contains(range), qPrintable(e->toolTip()));
            // 武力 typed right as well: the message names only the refused field.
            edt(d, "edtInitGovern")->setText(QStringLiteral("77"));
            okRefused(d, fx().prompter, {e->accessibleName() + QStringLiteral("：") + range});
            d->reject();
        });
        // After a refusal every record equals its saved value; otherwise each holds the expected
        // value, with the signed-empty marker mapped to −1.
        for (int k = 0; k < ids.size(); ++k) {
            const qint64 now = readField(&g(ids[k]), *f);
            if (expected == -1)
                QCOMPARE(now, before[k]);
            else if (expected == -1 - 0x10000)
                QCOMPARE(now, qint64(-1)); // 65535 stored in a signed word
            else
                QCOMPARE(now, expected);
        }
        // −5000 as a signed 16-bit value is 65536 − 5000 = 60536 = 0xEC78. The test expects it
        // little-endian at byte offset 52 of record 40: 0x78 first, then 0xEC.
        if (control == QLatin1String("edtYL") && expected == -5000) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&g(40)) + 52;
            QCOMPARE(int(bytes[0]), 0x78);
            QCOMPARE(int(bytes[1]), 0xEC);
        }
    }

    // Snapshots officer 45's raw bytes, so memcmp can later prove that the refused confirm wrote
    // nothing at all.
    void refusedInputNamesEveryField()
    {
        // Two refused edits and a good one: Enter shows one message naming both with their
        // ranges, in the dialog's order, and focuses the first; once mended, OK stores them all.
        const QByteArray before = QByteArray(reinterpret_cast<const char*>(&g(45)), sizeof(TS13PKS_General));
        edit<TfrmGeneral>(fx(), "lvGeneral", {45}, [&](TfrmGeneral* d) {
            QLineEdit* force = edt(d, "edtInitForce");
            QLineEdit* birth = edt(d, "edtBirth");
            force->setText(QStringLiteral("300"));
            birth->setText(QStringLiteral("351"));
            edt(d, "edtInitGovern")->setText(QStringLiteral("77"));
            // A byte field's range reads 0-255, so the expected line for 武力 is built literally.
            // 出生年's range comes from its binding.
            const QString forceLine = force->accessibleName() + QStringLiteral("：0-255");
            const QString birthLine =
                birth->accessibleName() + QStringLiteral("：") + EditorDialog::rangeText(*d->bindingOf(birth));
            // Both refused fields appear in one message, and 武力 comes before 出生年 because that is
            // their order in the dialog.
            okRefused(d, fx().prompter, {forceLine, birthLine});
            QVERIFY(fx().prompter.lastText().indexOf(forceLine) < fx().prompter.lastText().indexOf(birthLine));
            // Focus moves to the first refused field, so the user lands where the first correction
            // is needed.
            QCOMPARE(d->focusWidget(), force);
            QCOMPARE(std::memcmp(&g(45), before.constData(), before.size()), 0);
            // Enter does what OK does.
            QTest::keyClick(edt(d, "edtInitGovern"), Qt::Key_Return);
            QVERIFY(d->isVisible());
            // Mended while typing: the marks go.
            force->setText(QStringLiteral("99"));
            QVERIFY(!force->property("inputRefused").toBool());
            QVERIFY(force->styleSheet().isEmpty());
            birth->setText(QStringLiteral("200"));
            ok(d);
        });
        // Once both refused fields are mended, OK stores all three edits, including the 统率 typed
        // before the refusal.
        QCOMPARE(int(g(45).InitForce), 99);
        QCOMPARE(int(g(45).InitGovern), 77);
        QCOMPARE(int(g(45).Birth), 200);
    }

    void mixedValuesMarked()
    {
        // Three officers: 武力 has two values among them, 统率 one, 性别 three, 禁止出仕 two. The
        // dialog shows the current officer's values; the fields that differ are tinted and say
        // how many values there are, until touched (a check box: while its state differs).
        setUpScenario(fx().w(), [](Scenario& sc) {
            // Officers 70–72 get 武力 80, 80, 90 (two values), 统率 60 for all (one), 性别 0, 1, 2
            // (three) and 禁止出仕 0, 1, 1 (two).
            for (int k = 0; k < 3; ++k) {
                TS13PKS_General& o = sc.S13GeneralPKArr[std::size_t(70 + k)];
                o.InitForce = Byte(k == 2 ? 90 : 80);
                o.InitGovern = 60;
                o.Sex = Byte(k);
                o.BanOffs = Byte(k == 0 ? 0 : 1);
            }
        });
        // The mark is read from the control's dynamic property "mixedValues", set by the dialog.
        auto mixed = [](QWidget* w) { return w->property("mixedValues").toBool(); };
        edit<TfrmGeneral>(fx(), "lvGeneral", {70, 71, 72}, [&](TfrmGeneral* d) {
            QLineEdit* force = edt(d, "edtInitForce");
            // The edit shows the current record's 80 even though another selected record holds 90.
            QCOMPARE(force->text(), QStringLiteral("80"));
            QVERIFY(mixed(force));
            QVERIFY(force->toolTip().endsWith(QStringLiteral("所选 3 条记录中此项有 2 种不同的值")));
            // The uniform 统率 edit supplies the untinted base colour against which the tint is
            // compared.
            const QColor plain = edt(d, "edtInitGovern")->palette().color(QPalette::Base);
            QVERIFY(force->palette().color(QPalette::Base) != plain); // tinted
            QVERIFY(!mixed(edt(d, "edtInitGovern")));
            QVERIFY(mixed(cbb(d, "cbbSex")));
            QVERIFY(cbb(d, "cbbSex")->toolTip().endsWith(QStringLiteral("所选 3 条记录中此项有 3 种不同的值")));
            QCheckBox* ban = chk(d, "chkBanOffs");
            QVERIFY(mixed(ban));
            // Touched: the field will be unified, the mark goes.
            force->setText(QStringLiteral("85"));
            QVERIFY(!mixed(force));
            QCOMPARE(force->palette().color(QPalette::Base), plain);
            QVERIFY(!force->toolTip().contains(QStringLiteral("种不同的值")));
            // For a check box, touching means differing from the shown state. A second click
            // restores that state, so nothing would be written and the mark returns.
            ban->click();
            QVERIFY(!mixed(ban));
            ban->click(); // back as shown: nothing will be written, the mark is back
            QVERIFY(mixed(ban));
            d->reject();
        });
        // One officer: nothing to mark.
        edit<TfrmGeneral>(fx(), "lvGeneral", {72}, [&](TfrmGeneral* d) {
            // With a single record there is nothing to differ from, so no bound control may carry
            // the mark.
            for (const auto& b : d->bindings())
                QVERIFY2(!mixed(b->control), qPrintable(b->control->objectName()));
            d->reject();
        });
    }

    void pastedTextIsFiltered()
    {
        edit<TfrmGeneral>(fx(), "lvGeneral", {50}, [](TfrmGeneral* d) {
            QLineEdit* e = edt(d, "edtInitForce");
            e->clear();
            // insert() bypasses key handling the way a paste does, yet the letter must still be
            // filtered out of the byte field.
            e->insert(QStringLiteral("1a2"));
            QVERIFY(!e->text().contains(QLatin1Char('a')));
            QLineEdit* yl = edt(d, "edtYL");
            yl->clear();
            // The leading minus survives because 义理实绩 is signed; the trailing x is dropped,
            // leaving −12.
            QTest::keyClicks(yl, QStringLiteral("-12x"));
            QCOMPARE(yl->text(), QStringLiteral("-12"));
            d->reject();
        });
    }

    void checkBoxOnceAndTwice()
    {
        // The two officers start with opposite flags, 0 and 1.
        g(60).BanOffs = 0;
        g(61).BanOffs = 1;
        // Toggled twice: back where it was, nothing changes.
        edit<TfrmGeneral>(fx(), "lvGeneral", {60, 61}, [](TfrmGeneral* d) {
            auto* c = d->findChild<QCheckBox*>(QStringLiteral("chkBanOffs"));
            // Two clicks end where the box started, so the field counts as untouched and each
            // officer keeps its own value.
            c->click();
            c->click();
            ok(d);
        });
        QCOMPARE(int(g(60).BanOffs), 0);
        QCOMPARE(int(g(61).BanOffs), 1);
        // Toggled once: every selected officer gets the new state.
        edit<TfrmGeneral>(fx(), "lvGeneral", {60, 61}, [](TfrmGeneral* d) {
            // A single click leaves the box differing from its shown state, so both officers get
            // the new state, 1.
            d->findChild<QCheckBox*>(QStringLiteral("chkBanOffs"))->click();
            ok(d);
        });
        QCOMPARE(int(g(60).BanOffs), 1);
        QCOMPARE(int(g(61).BanOffs), 1);
    }

    void noneChoices()
    {
        edit<TfrmGeneral>(fx(), "lvGeneral", {70, 71}, [](TfrmGeneral* d) {
            QComboBox* t = cbb(d, "cbbTacticID");
            // The last entry of each combo is the none choice. It stores the field's none value:
            // 65535 for the word TacticID, 255 for the byte MinisterSpEff.
            t->setCurrentIndex(t->count() - 1);
            QComboBox* m = cbb(d, "cbbMinisterSpEff");
            m->setCurrentIndex(m->count() - 1);
            ok(d);
        });
        for (int id : {70, 71}) {
            QCOMPARE(int(g(id).TacticID), 65535);
            QCOMPARE(int(g(id).MinisterSpEff), 255);
        }
    }

    void categoryAboveTheListKeepsEachValue()
    {
        // The two officers hold different categories, 12 and 3.
        g(80).AProperty = 12;
        g(81).AProperty = 3;
        edit<TfrmGeneral>(fx(), "lvGeneral", {80, 81}, [](TfrmGeneral* d) {
            // The combo opens on officer 80 with no entry selected (index −1). Because it stays
            // untouched, OK writes neither value.
            QCOMPARE(cbb(d, "cbbbProperty")->currentIndex(), -1);
            ok(d);
        });
        QCOMPARE(int(g(80).AProperty), 12);
        QCOMPARE(int(g(81).AProperty), 3);
    }

    void clearOptionByState()
    {
        // The officers differ only in State (5 and 3). The clear option then acts per record
        // according to each one's State.
        g(90).State = 5;
        g(91).State = 3;
        for (int id : {90, 91}) {
            g(id).OfficialPost = 10;
            g(id).Loyal = 80;
            g(id).Corps = 4;
            g(id).Merit = 500;
        }
        edit<TfrmGeneral>(fx(), "lvGeneral", {90, 91}, [](TfrmGeneral* d) {
            d->chkClear->setChecked(true);
            ok(d);
        });
        // Officer 90, with State 5, has its post and corps set to the none byte 255 and its
        // loyalty and merit zeroed. Officer 91, with State 3, keeps post 10 and merit 500.
        QCOMPARE(int(g(90).OfficialPost), 255);
        QCOMPARE(int(g(90).Loyal), 0);
        QCOMPARE(int(g(90).Corps), 255);
        QCOMPARE(int(g(90).Merit), 0);
        QCOMPARE(int(g(91).OfficialPost), 10);
        QCOMPARE(int(g(91).Merit), 500);
        // The option is remembered for the run, not written to the settings file.
        QVERIFY(fx().w().ini().bGenClear);
        QVERIFY(!readFile(fx().iniFile()).contains("GenClear=1"));
    }

    void specialtyButtons()
    {
        // "特技初始化" then OK: slot n holds specialty n − 1 at level 0, in every selected
        // officer, also where the current officer already held it.
        g(100).SpEff[0] = {0, 5};
        g(101).SpEff[0] = {7, 5};
        edit<TfrmGeneral>(fx(), "lvGeneral", {100, 101}, [this](TfrmGeneral* d) {
            // Queues the answer to the button's OK/Cancel question, which is shown with the title
            // 提示.
            fx().prompter.okCancel.push_back(true);
            d->specialties->btnInit->click();
            QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("提示"));
            ok(d);
        });
        for (int id : {100, 101}) {
            // After the reset, slot n of each selected officer holds specialty ID n with level 0,
            // for all 20 slots.
            for (int n = 0; n < 20; ++n) {
                QCOMPARE(int(g(id).SpEff[n].ID), n);
                QCOMPARE(int(g(id).SpEff[n].V), 0);
            }
        }
        // A cancelled question changes nothing.
        edit<TfrmGeneral>(fx(), "lvGeneral", {100}, [this](TfrmGeneral* d) {
            // A cancelled answer to the level-9 question leaves the level edit showing the 0
            // written by the reset above.
            fx().prompter.okCancel.push_back(false);
            d->specialties->btnLevel9->click();
            QCOMPARE(edt(d, "edtSpEff1V")->text(), QStringLiteral("0"));
            d->reject();
        });
    }

    void cancelWritesNothing()
    {
        // markSaved gives a clean baseline, so isModified can show that Escape left no pending
        // change.
        const QByteArray before = scenarioImage(fx().w().scenario());
        fx().w().undoStack().markSaved();
        edit<TfrmGeneral>(fx(), "lvGeneral", {5, 6}, [](TfrmGeneral* d) {
            edt(d, "edtInitForce")->setText(QStringLiteral("1"));
            // Escape rejects the dialog, discarding the typed 1 for both officers.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(scenarioImage(fx().w().scenario()) == before);
        QVERIFY(!fx().w().isModified());
    }

    void sharedCorpsList()
    {
        edit<TfrmGeneral>(fx(), "lvGeneral", {6}, [](TfrmGeneral* d) {
            QComboBox* c = cbb(d, "cbbCorpsID");
            // The corps combo has 121 entries: item n begins with "n:", as item 5 shows, and the
            // last one, index 120, is 无.
            QCOMPARE(c->count(), 121);
            QVERIFY(c->itemText(5).startsWith(QStringLiteral("5:")));
            QCOMPARE(c->itemText(120), QStringLiteral("无"));
            d->reject();
        });
    }

    void independentOfficers()
    {
        // Answers the scenario-choice dialog by picking the entry whose data is 3, which switches
        // the window to the stSecPK layout.
        onNextDialog<QDialog>([](QDialog* d) {
            auto* cb = d->findChild<QComboBox*>(QStringLiteral("cbbSec"));
            cb->setCurrentIndex(cb->findData(3));
            d->accept();
        });
        fx().trigger("mniSelSec");
        QCOMPARE(fx().w().scenario().mode(), stSecPK);
        Scenario& s = fx().w().scenario();
        // Different spouses, untouched: each keeps its own.
        gi(200).Wife1 = 10;
        gi(201).Wife1 = 11;
        gi(202).Wife1 = 65535;
        // A corps without governor is not offered; an officer of it shows no corps and keeps it.
        s.S13CorpsArr[9].Governor = 65535;
        s.S13CorpsArr[8].Governor = 12;
        gi(200).Corps = 9;
        edit<TfrmI_General>(fx(), "lvI_General", {200, 201, 202}, [](TfrmI_General* d) {
            QComboBox* corps = cbb(d, "cbbCorpsID");
            // Officer 200 belongs to the unlisted corps 9, so the combo selects nothing. Leaving
            // it untouched keeps Corps at 9.
            QCOMPARE(corps->currentIndex(), -1);
            QCOMPARE(corps->findData(QVariant::fromValue<qint64>(9)), -1);
            QVERIFY(corps->findData(QVariant::fromValue<qint64>(8)) >= 0);
            QCOMPARE(corps->itemText(corps->count() - 1), QStringLiteral("无"));
            QCOMPARE(cbb(d, "cbbWife1")->count(), 2166);
            // The spouse combo lists 2166 entries as "id：name". The shown one starts with 10,
            // officer 200's spouse, so 200 is the current record.
            QCOMPARE(cbb(d, "cbbWife1")->currentText().section(QStringLiteral("："), 0, 0), QStringLiteral("10"));
            edt(d, "edtLoyal")->setText(QStringLiteral("77"));
            ok(d);
        });
        QCOMPARE(int(gi(200).Wife1), 10);
        QCOMPARE(int(gi(201).Wife1), 11);
        QCOMPARE(int(gi(202).Wife1), 65535);
        QCOMPARE(int(gi(200).Corps), 9);
        for (int id : {200, 201, 202})
            QCOMPARE(int(gi(id).Loyal), 77);
    }

    // Enter confirms wherever the focus is, "取消" included: no button of the dialog takes Enter.
    void enterWithCancelFocused()
    {
        g(20).InitForce = 10;
        // edit returns the dialog's result code, which shows whether Enter accepted or rejected.
        const int result = edit<TfrmGeneral>(fx(), "lvGeneral", {20}, [](TfrmGeneral* d) {
            edt(d, "edtInitForce")->setText(QStringLiteral("77"));
            // No push button is default or auto-default, so Enter on the focused 取消 is not taken
            // by that button and reaches the dialog's confirm.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
            d->btnCancel->setFocus();
            QTest::keyClick(d->btnCancel, Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(int(g(20).InitForce), 77);
    }

    // Check boxes the user did not touch keep every record's own value, also values a box cannot
    // show (135 shows as checked and would read back as 1).
    void untouchedFlagsKeepTheirValues()
    {
        const QList<int> ids = {21, 22, 23};
        // 135 is deliberate: a check box shows it as checked and would read back as 1, so a
        // written flag would be visible.
        const Byte values[] = {0, 1, 135};
        setUpScenario(fx().w(), [&](Scenario& s) {
            for (int k = 0; k < 3; ++k) {
                TS13PKS_General& o = s.S13GeneralPKArr[std::size_t(ids[k])];
                o.BanOffs = o.bLWeapon = o.bLBook = o.bLTreasure = values[k];
            }
        });
        // The current record is the one holding 135, then the one holding 1.
        for (const QList<int>& order : {QList<int>{23, 21, 22}, QList<int>{22, 21, 23}}) {
            edit<TfrmGeneral>(fx(), "lvGeneral", order, [](TfrmGeneral* d) {
                edt(d, "edtInitForce")->setText(QStringLiteral("88"));
                ok(d);
            });
            for (int k = 0; k < 3; ++k) {
                const TS13PKS_General& o = g(ids[k]);
                // Only 武力 was typed, so all three take 88 while every flag keeps its own 0, 1 or
                // 135.
                QCOMPARE(int(o.InitForce), 88);
                QCOMPARE(int(o.BanOffs), int(values[k]));
                QCOMPARE(int(o.bLWeapon), int(values[k]));
                QCOMPARE(int(o.bLBook), int(values[k]));
                QCOMPARE(int(o.bLTreasure), int(values[k]));
            }
        }
    }

    // A preset value equal to what an edit already shows still counts as the user's choice: it
    // reaches every selected record.
    void presetOfTheShownValueReachesAll()
    {
        // A minimal editor with one bound 武力 edit and one preset that sets it to 50. It isolates
        // the preset path from TfrmGeneral's other controls.
        class PresetProbe : public EditorDialog {
        public:
            PresetProbe(EditorContext c)
                : EditorDialog(c, RecordType::PKS_General, slotGeneral, QStringLiteral("武将信息"))
            {
                auto* grid = new QGridLayout;
                FormGrid f(*this, grid, 1);
                f.add(QStringLiteral("武力："), addEdit(QStringLiteral("edtInitForce"), "InitForce"));
                auto* combo = new QComboBox(this);
                auto* button = new QPushButton(QStringLiteral("套取"), this);
                button->setObjectName(QStringLiteral("btnGet"));
                // The preset maps a control name to a value. Applying it must mark that control as
                // touched even when the text does not change.
                setPresets(combo, button, {Preset{QStringLiteral("五十"), {{QStringLiteral("edtInitForce"), 50}}}});
                grid->addWidget(combo, 1, 0);
                grid->addWidget(button, 1, 1);
                auto* top = new QVBoxLayout(this);
                top->addLayout(grid);
                top->addLayout(buttonRow());
                m_combo = combo;
            }
            QComboBox* m_combo;
        };
        TfrmMain& w = fx().w();
        setUpScenario(w, [](Scenario& s) {
            // Officer 24, the current record, already holds 50, so the preset leaves the shown
            // text as it was. Officer 25 holds 60.
            s.S13GeneralPKArr[24].InitForce = 50;
            s.S13GeneralPKArr[25].InitForce = 60;
        });
        EditSelection sel;
        // The selection lists ids as strings, with the same list for indexes and ids. CurRecIndex
        // picks officer 24 as the record whose values are shown.
        sel.SelIndexLst = {QStringLiteral("24"), QStringLiteral("25")};
        sel.SelIDLst = sel.SelIndexLst;
        sel.CurRecIndex = 24;
        PresetProbe d(EditorContext{w.doc(), sel, w.ini(), fx().prompter});
        d.show();
        d.m_combo->setCurrentIndex(0);
        // Applies the chosen preset. The dialog confirms with a message through the prompter.
        d.findChild<QPushButton*>(QStringLiteral("btnGet"))->click();
        QCOMPARE(fx().prompter.lastText(), QStringLiteral("套取复制参数完成！！！"));
        ok(&d);
        // Both officers end at 50, so the preset counted as a change even for the record that
        // already showed it.
        QCOMPARE(int(g(24).InitForce), 50);
        QCOMPARE(int(g(25).InitForce), 50);
    }

    void controlsAreNamedForAccessibility()
    {
        edit<TfrmGeneral>(fx(), "lvGeneral", {1}, [](TfrmGeneral* d) {
            // Both the dialog and its edits carry their object name as the accessible description.
            // The edit's accessible name is its label without the colon.
            QCOMPARE(d->objectName(), QStringLiteral("TfrmGeneral"));
            QCOMPARE(d->accessibleDescription(), QStringLiteral("TfrmGeneral"));
            QLineEdit* force = edt(d, "edtInitForce");
            QCOMPARE(force->accessibleName(), QStringLiteral("武力"));
            QCOMPARE(force->accessibleDescription(), QStringLiteral("edtInitForce"));
            QCOMPARE(d->btnOK->text(), QStringLiteral("确定"));
            QCOMPARE(d->btnCancel->text(), QStringLiteral("取消"));
            // Every edit, combo and check box must carry a non-empty accessible name.
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
            d->reject();
        });
    }

    void typicalRequestEndToEnd()
    {
        // Open the shared scenario, select three officers, set 武力 to 90, Enter, save: only
        // InitForce of those three changes in DATA1.S13.
        const QByteArray loaded = fx().w().scenario().msSecData;
        // The first save appends the scenario to DATA1.S13, so the saved image starts at the
        // file's old size.
        const qint64 data1Size = QFileInfo(fx().demo().paths().data1).size();
        TfrmMain& w = fx().w();
        TableListView* v = w.list("lvGeneral");
        w.showList("lvGeneral");
        v->setFocus();
        // Selects 11, then adds 12 and 13 as whole rows, building the three-record selection a
        // user would make.
        v->selectOnly(v->rowOfRecord(11));
        for (int id : {12, 13})
            v->selectionModel()->select(v->model()->index(v->rowOfRecord(id), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        onNextDialog<TfrmGeneral>([](TfrmGeneral* d) {
            QLineEdit* e = edt(d, "edtInitForce");
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("90"));
            QTest::keyClick(e, Qt::Key_Enter);
        });
        // Return in the list opens the editor for the selection; the handler queued above types 90
        // and presses Enter.
        QTest::keyClick(v, Qt::Key_Return);
        fx().trigger("mniSave");
        QCOMPARE(fx().prompter.lastText(), QStringLiteral("修改信息保存成功！！！"));
        const QByteArray data1 = readFile(fx().demo().paths().data1);
        // mid() may return fewer bytes if the save wrote less, which the size comparison then
        // catches.
        const QByteArray saved = data1.mid(data1Size, loaded.size());
        QCOMPARE(saved.size(), loaded.size());
        QList<qint64> changed;
        for (qint64 i = 0; i < loaded.size(); ++i) {
            if (saved[i] != loaded[i])
                changed << i;
        }
        QList<qint64> expected;
        // Officer id's 武力 byte is taken to sit at 24756 + id × 432 + 14; for id 11 that is 29508 +
        // 14 = 29522. Officers already holding 90 are skipped, since their byte cannot differ.
        for (int id : {11, 12, 13}) {
            if (std::uint8_t(loaded[24756 + id * 432 + 14]) != 90)
                expected << 24756 + id * 432 + 14;
        }
        // The changed offsets must match the expected ones exactly: no other byte of the scenario
        // may differ after the save.
        QCOMPARE(changed, expected);
        for (int id : {11, 12, 13})
            QCOMPARE(int(std::uint8_t(saved[24756 + id * 432 + 14])), 90);
    }

    // The typical edit, then Ctrl+Z and Ctrl+Y: the rows, the tables and the modified mark follow;
    // a save after the redo writes the edit, and undoing past the save marks the scenario modified.
    void typicalEditUndoRedo()
    {
        TfrmMain& w = fx().w();
        const QByteArray loadedTable = tableImage(w.scenario(), slotGeneral);
        const qint64 data1Size = QFileInfo(fx().demo().paths().data1).size();
        TableListView* v = w.list("lvGeneral");
        // Column 9 of the officer list shows 武力.
        const int forceColumn = 9;
        QStringList before;
        for (int id : {11, 12, 13})
            before << v->textAt(v->rowOfRecord(id), forceColumn);
        edit<TfrmGeneral>(fx(), "lvGeneral", {11, 12, 13}, [](TfrmGeneral* d) {
            QLineEdit* e = edt(d, "edtInitForce");
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("90"));
            QTest::keyClick(e, Qt::Key_Enter);
        });
        auto cells = [&] {
            QStringList out;
            for (int id : {11, 12, 13})
                out << v->textAt(v->rowOfRecord(id), forceColumn);
            return out;
        };
        const QStringList ninety = {QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("90")};
        QCOMPARE(cells(), ninety);
        QVERIFY(w.isModified());
        // The undo action's text names the edit command, confirming that the whole edit became one
        // undoable step.
        QCOMPARE(w.action(QStringLiteral("mniUndo"))->text(), QStringLiteral("撤销 修改武将"));
        // The keys reach the window's shortcuts as they would from the keyboard.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cells(), before);
        // Undo restores the officer table byte for byte and clears the modified mark, which also
        // disables 保存.
        QVERIFY(tableImage(w.scenario(), slotGeneral) == loadedTable);
        QVERIFY(!w.isModified());
        QVERIFY(!w.action(QStringLiteral("mniSave"))->isEnabled());
        // Undo selects what it changed.
        QCOMPARE(v->selectedCount(), 3);

        // Ctrl+Y redoes the edit, bringing back 90 in all three rows and the modified mark.
        QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(cells(), ninety);
        QVERIFY(w.isModified());

        fx().trigger("mniSave");
        QVERIFY(!w.isModified());
        // The first save appends the scenario to DATA1.S13.
        const QByteArray data1 = readFile(fx().demo().paths().data1);
        for (int id : {11, 12, 13})
            QCOMPARE(int(std::uint8_t(data1[data1Size + 24756 + id * 432 + 14])), 90);
        // With the redo stack empty, Ctrl+Shift+Z does nothing, so the state matching the save
        // stays unmodified.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing to redo
        QVERIFY(!w.isModified());
        // Undoing past the save moves away from the saved state, so the scenario counts as
        // modified again.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.isModified());
        QCOMPARE(cells(), before);
        // Ctrl+Shift+Z redoes back to the saved state, which clears the modified mark again.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!w.isModified());
        QCOMPARE(cells(), ninety);
    }
};

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
