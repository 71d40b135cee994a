// Scripts and patches in the window: 工具 → 运行脚本… (试运行 lists and changes nothing, 运行 is
// one command undone to the byte, an error changes nothing and marks the line, scripts opened
// and remembered), 文件 → 应用补丁… (preview, conflicts only with the box ticked, one command) and
// the compare panel's 导出补丁….

#include "check/scenario_diff.h"
#include "container/scenario_io.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/main/check_controller.h"
#include "gui/main/script_commands.h"
#include "gui/tools/compare_panel.h"
#include "gui/tools/uApplyPatch.h"
#include "gui/tools/uRunScript.h"
#include "gui_fixture.h"
#include "patch/patch_file.h"
#include "script/recent_scripts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace trell;
using namespace trell::test;

class TestScriptGui : public SharedScenarioTest {
    Q_OBJECT

    ScriptCommands& commands() { return *w().findChild<ScriptCommands*>(); }

private Q_SLOTS:
    void menus()
    {
        // The 工具 menu is found by object name under the menu bar, so the check still holds if its
        // title text changes.
        auto* tools = w().menuBar()->findChild<QMenu*>(QStringLiteral("mnuTools"));
        QVERIFY(tools);
        QCOMPARE(tools->title(), QStringLiteral("工具(&T)"));
        QVERIFY(w().action(QStringLiteral("mniRunScript"))->isEnabled());
        QAction* apply = w().action(QStringLiteral("mniApplyPatch"));
        QVERIFY(apply && apply->isEnabled());
        QCOMPARE(apply->text(), QStringLiteral("应用补丁…"));
    }

    void dryRunThenRunThenUndo()
    {
        // The whole table image is taken as bytes, so "changes nothing" and "undone to the byte"
        // can be checked with a plain comparison.
        const QByteArray before = tablesImage(s());
        const int money = int(s().S13CityArr[3].Money);
        bool driven = false;
        // The driver is set up before the menu command at the end opens the dialog, and `driven`
        // shows afterwards that it actually ran.
        onNextDialog<TfrmRunScript>([&](TfrmRunScript* d) {
            driven = true;
            checkReachable(d);
            d->edtScript->setPlainText(QStringLiteral("local c = scenario.record('lvCity', 3)\nc.Money = c.Money + 10\nprint('done')\n"));
            QTest::mouseClick(d->btnDryRun, Qt::LeftButton);
            // One changed field gives one row: column 3 names the field and column 5 holds its new
            // value, e.g. a Money of 100 reads 110.
            QCOMPARE(d->lvChanges->topLevelItemCount(), 1);
            QCOMPARE(d->lvChanges->topLevelItem(0)->text(3), QStringLiteral("Money"));
            QCOMPARE(d->lvChanges->topLevelItem(0)->text(5), QString::number(money + 10));
            QCOMPARE(d->edtOutput->toPlainText(), QStringLiteral("done\n"));
            // A dry run leaves both the tables and the undo stack as they were; only the list and
            // the printed output change.
            QVERIFY(tablesImage(s()) == before);
            QVERIFY(!w().undoStack().canUndo());

            QTest::mouseClick(d->btnRun, Qt::LeftButton);
            QCOMPARE(int(s().S13CityArr[3].Money), money + 10);
            QVERIFY2(d->lblResult->text().contains(QStringLiteral("修改了 1 个字段")), qPrintable(d->lblResult->text()));

            // An error: nothing changes, the message names the line, which is selected.
            d->edtScript->setPlainText(QStringLiteral("scenario.record('lvCity', 3).Money = 1\n\nscenario.record('lvCity', 3).Nope = 1\n"));
            // The first line of this script alone would set Money to 1, so an equal image shows
            // the failed run kept none of its earlier steps.
            const QByteArray afterRun = tablesImage(s());
            QTest::mouseClick(d->btnRun, Qt::LeftButton);
            QVERIFY(tablesImage(s()) == afterRun);
            QVERIFY2(d->lblResult->text().contains(QStringLiteral("未命名.lua:3:")), qPrintable(d->lblResult->text()));
            // blockNumber counts from zero, so 2 is the third line, the one named by ":3:".
            QCOMPARE(d->edtScript->textCursor().blockNumber(), 2);
            fx().prompter.okCancel.push_back(true); // close without saving
            QTest::mouseClick(d->btnClose, Qt::LeftButton);
        });
        fx().trigger(QStringLiteral("mniRunScript"));
        QVERIFY(driven);
        // Only the successful run reached the stack; the dry run and the failed run added no
        // command.
        QCOMPARE(w().undoStack().count(), 1);
        QCOMPARE(w().undoStack().undoText(), QStringLiteral("运行脚本 未命名.lua"));
        w().undoStack().undo();
        QVERIFY(tablesImage(s()) == before);
    }

    void openedScriptsAreRemembered()
    {
        const QString path = fx().demo().scratch(QStringLiteral("raise.lua"));
        QVERIFY(writeFile(path, "scenario.record('lvGeneral', 2).InitForce = 3\n"));
        // The queued path answers the file dialog that 打开 shows.
        fx().prompter.openFiles.push_back(path);
        bool driven = false;
        onNextDialog<TfrmRunScript>([&](TfrmRunScript* d) {
            driven = true;
            QTest::mouseClick(d->btnOpen, Qt::LeftButton);
            QCOMPARE(d->edtScript->toPlainText(), QStringLiteral("scenario.record('lvGeneral', 2).InitForce = 3\n"));
            // The script's name is the file name without its folder, and it also names the undo
            // command.
            QCOMPARE(d->input().name, QStringLiteral("raise.lua"));
            QTest::mouseClick(d->btnRun, Qt::LeftButton);
            QTest::mouseClick(d->btnClose, Qt::LeftButton);
        });
        fx().trigger(QStringLiteral("mniRunScript"));
        QVERIFY(driven);
        QCOMPARE(int(s().S13GeneralPKArr[2].InitForce), 3);
        QCOMPARE(w().undoStack().undoText(), QStringLiteral("运行脚本 raise.lua"));
        // The settings file now lists exactly this one script.
        QCOMPARE(readRecentScripts(fx().iniFile()), QStringList{path});
    }

    void applyPatchIsOneCommand()
    {
        auto b = std::make_unique<Scenario>(s());
        b->S13CityArr[4].Money = 777;
        // XOR with 1 flips the lowest bit, so the value differs whatever it was.
        b->S13GeneralPKArr[9].InitForce = std::uint8_t(b->S13GeneralPKArr[9].InitForce ^ 1);
        const QString path = fx().demo().scratch(QStringLiteral("mod.tpatch"));
        QVERIFY(writeFile(path, writePatch(compareScenarios(s(), *b), stSharePK, stSharePK, nullptr)));
        // A conflict: "应用" waits for the box.
        setUpScenario(w(), [](Scenario& sc) { sc.S13CityArr[4].Money = 5; });
        const QByteArray before = tablesImage(s());
        bool driven = false;
        onNextDialog<TfrmApplyPatch>([&](TfrmApplyPatch* d) {
            driven = true;
            checkReachable(d);
            QVERIFY2(d->lblSummary->text().startsWith(QStringLiteral("应用 1 项，已存在 0 项，冲突 1 项，跳过 0 项")),
                     qPrintable(d->lblSummary->text()));
            QCOMPARE(d->lvLines->topLevelItem(0)->text(0), QStringLiteral("冲突"));
            // 应用 stays disabled until the force box is ticked.
            QVERIFY(!d->btnApply->isEnabled());
            d->chkForce->setChecked(true);
            QVERIFY(d->btnApply->isEnabled());
            QTest::mouseClick(d->btnApply, Qt::LeftButton);
        });
        fx().prompter.openFiles.push_back(path);
        fx().trigger(QStringLiteral("mniApplyPatch"));
        QVERIFY(driven);
        // With force on, even the conflicting line is written, so the tables match b exactly,
        // Money 777 included.
        QVERIFY(tablesImage(s()) == tablesImage(*b));
        QCOMPARE(w().undoStack().undoText(), QStringLiteral("应用补丁 mod.tpatch"));
        // The whole patch undoes as one step.
        w().undoStack().undo();
        QVERIFY(tablesImage(s()) == before);

        // A malformed patch: a message, nothing changes.
        QVERIFY(writeFile(path, "trellmoor-patch\t1\tstSharePK\tstSharePK\nlvCity\t99\tMoney\t1\t2\n"));
        const QByteArray now = tablesImage(s());
        QVERIFY(!commands().applyPatchFile(path));
        QVERIFY2(fx().prompter.lastText().contains(QStringLiteral("第 2 行")), qPrintable(fx().prompter.lastText()));
        QVERIFY(tablesImage(s()) == now);
    }

    void exportPatchFromTheComparePanel()
    {
        auto b = std::make_unique<Scenario>(s());
        b->S13CityArr[1].Money = 4242;
        const QString other = fx().demo().scratch(QStringLiteral("other.s13"));
        // b differs from the open scenario in one field only, so the comparison finds exactly one
        // difference.
        QVERIFY(exportSecn(*b, other).ok());
        auto* checks = w().findChild<CheckController*>();
        QVERIFY(checks->compareWithFile(other));
        ComparePanel* panel = checks->comparePanel();
        QVERIFY(panel->btnExportPatch->isEnabled());
        const QString path = fx().demo().scratch(QStringLiteral("export.tpatch"));
        fx().prompter.saveFiles.push_back(path);
        QTest::mouseClick(panel->btnExportPatch, Qt::LeftButton);
        QVERIFY2(fx().prompter.lastText().contains(QStringLiteral("已把 1 个字段的差异写入补丁 export.tpatch")),
                 qPrintable(fx().prompter.lastText()));
        const PatchRead r = readPatch(readFile(path));
        QVERIFY(r.ok());
        QCOMPARE(int(r.patch.lines.size()), 1);
        // The exported patch holds that single difference, with b's value as its new value.
        QCOMPARE(r.patch.lines[0].newValue, 4242);
    }
};

QTEST_MAIN(TestScriptGui)
#include "tst_script_gui.moc"
