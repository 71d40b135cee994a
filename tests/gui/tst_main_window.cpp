// The main window driven as a user would: start-up, the file commands on every kind of source,
// refusals that must change nothing, save and export bytes, and the list operations.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "gui/base/table_view.h"
#include "gui/main/file_commands.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uSearch.h"
#include "gui/main/uSelSecn.h"
#include "gui/ops/swap_panel.h"
#include "gui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

// Finds the tab by its page's objectName, not by its caption, and reports whether that tab is
// visible. A name that no page has also gives false, so a missing page and a hidden one look the
// same to the callers.
bool tabShown(QTabWidget* tabs, const QString& objectName)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == objectName)
            return tabs->isTabVisible(i);
    }
    return false;
}

// Only registers a handler for the next TfrmSelSecn dialog; each caller triggers mniSelSec
// afterwards. The handler picks the combo entry whose item data is `id` and presses OK. An id that
// is not in the combo gives findData -1, and the combo is then left with no current entry.
void chooseScenario(int id)
{
    onNextDialog<TfrmSelSecn>([id](TfrmSelSecn* d) {
        d->cbbSec->setCurrentIndex(d->cbbSec->findData(id));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
}

// Clicks the middle of the column's header section in viewport coordinates.
// sectionViewportPosition already allows for horizontal scrolling, so the click lands where the
// section is drawn now.
void clickHeader(TableListView* v, int column)
{
    QHeaderView* h = v->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
}

// The state a refused command must leave untouched: the scenario's bytes, the window title, status
// panels 1 and 2, and the modified flag.
struct Snapshot {
    QByteArray image;
    QString title, panel1, panel2;
    bool save;
};

// Everything is read from the live window, so a snapshot taken before and one taken after a
// command can be compared field by field.
Snapshot snapshot(MainFixture& fx)
{
    return {scenarioImage(fx.w().scenario()), fx.w().windowTitle(), fx.w().statusPanel(1)->text(),
            fx.w().statusPanel(2)->text(), fx.w().isModified()};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpWithoutSettingsFile()
    {
        // Built with false, unlike the default fixture used by the other tests; the checks below
        // expect start-up itself to have written the settings file.
        MainFixture fx(false);
        TfrmMain& w = fx.w();
        // The settings file is created with its six keys; the window has the default size.
        QSettings ini(fx.iniFile(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Config"));
        QCOMPARE(ini.childKeys().size(), 6);
        QCOMPARE(w.size(), QSize(1123, 759));
        // Only the prefix is checked, because the title gains a "-【name】" suffix once a scenario
        // is open.
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("【Lorvane】剧本信息修改器")));
        QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Trellmoor"));
        QStringList menus;
        for (QAction* a : w.menuBar()->actions())
            menus << a->text();
        // QAction::text() keeps the "&" mnemonic markers, so the expected captions include them.
        QCOMPARE(menus, QStringList({"文件(&F)", "编辑(&E)", "搜索(&S)", "选项(&O)", "视图(&V)", "工具(&T)", "帮助(&H)"}));
        QCOMPARE(w.action("mniSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // With no scenario open, both Save and Search start disabled.
        QVERIFY(!w.action("mniSave")->isEnabled());
        QVERIFY(!w.action("mniSearch")->isEnabled());
        // The shared scenario's tab set, and the city choosers ending with a selected "无".
        QVERIFY(tabShown(w.outerTabs(), "rztbGeneral"));
        QVERIFY(!tabShown(w.outerTabs(), "rztbI_General"));
        QVERIFY(!tabShown(w.baseTabs(), "rztbCorps"));
        QComboBox* cityS = w.swapPanel()->cbbCityS;
        QCOMPARE(cityS->count(), 61);
        QCOMPARE(cityS->currentText(), QStringLiteral("无"));

        // Without a game folder, "共享剧本" asks for one and does nothing else.
        fx.prompter.folders.push_back(fx.demo().gamePath());
        fx.trigger("mniShare");
        // The command only records the folder; it does not go on to open the shared scenario.
        QVERIFY(!w.scenario().isOpen());
        QSettings after(fx.iniFile(), QSettings::IniFormat);
        QVERIFY(after.value(QStringLiteral("Config/GamePath")).toString().endsWith(QLatin1Char('/')));
    }

    void openEverySource_data()
    {
        // `how` picks the route: "share" triggers mniShare, "select" goes through the scenario
        // chooser with `id`, and the two file kinds go through the open-file prompt. `id` is
        // unused except for "select". `shared` decides the expected tab set and the text of status
        // panel 2.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("shared");
        QTest::newRow("shared") << "share" << -1 << "共享剧本" << true;
        QTest::newRow("built-in 4") << "select" << 4 << "三顾茅芦" << false;
        QTest::newRow("DLC 30 packed") << "select" << 30 << "DLC英雄十三杰" << false;
        QTest::newRow("DLC 102 saved raw") << "select" << 102 << "DLC姜维北伐" << false;
        QTest::newRow("shared file") << "file-shared" << 0 << "共享剧本" << true;
        QTest::newRow("independent file") << "file-sec" << 0 << "DLC五路侵攻" << false;
    }
    void openEverySource()
    {
        QFETCH(QString, how);
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(bool, shared);
        MainFixture fx;
        TfrmMain& w = fx.w();
        // Status panel 1 shows the native game folder for archive sources; the file rows below
        // replace it with the opened file's path.
        QString panel1 = QDir::toNativeSeparators(fx.demo().gamePath());
        if (how == QLatin1String("share")) {
            fx.trigger("mniShare");
        } else if (how == QLatin1String("select")) {
            chooseScenario(id);
            fx.trigger("mniSelSec");
        } else {
            const QString file =
                how == QLatin1String("file-shared") ? fx.demo().paths().sharedFile : fx.demo().paths().secFile;
            fx.prompter.openFiles.push_back(file);
            fx.trigger("mniOpenSec");
            panel1 = QDir::toNativeSeparators(file);
            // The open dialog's filter must list both the upper-case and the lower-case extension.
            QVERIFY(fx.prompter.filters.last().contains(QStringLiteral("*.S13")));
            QVERIFY(fx.prompter.filters.last().contains(QStringLiteral("*.s13")));
        }
        // An error box would mean a failed open; its text is printed if one appeared.
        QVERIFY2(fx.prompter.shown.isEmpty(), qPrintable(fx.prompter.lastText()));
        QVERIFY(w.scenario().isOpen());
        // Title format, for example for row "built-in 4": baseTitle() + "-【三顾茅芦】".
        QCOMPARE(w.windowTitle(), TfrmMain::baseTitle() + QStringLiteral("-【") + title + QStringLiteral("】"));
        QCOMPARE(w.statusPanel(1)->text(), panel1);
        QCOMPARE(w.statusPanel(2)->text(), shared ? QStringLiteral("共享剧本") : QStringLiteral("独立剧本"));
        QVERIFY(!w.isModified());
        QVERIFY(w.action("mniSearch")->isEnabled());
        // The tab set of the mode.
        QCOMPARE(tabShown(w.outerTabs(), "rztbGeneral"), shared);
        QCOMPARE(tabShown(w.outerTabs(), "rztbArm"), shared);
        QCOMPARE(tabShown(w.outerTabs(), "rztbI_General"), !shared);
        QCOMPARE(tabShown(w.baseTabs(), "rztbCorps"), !shared);
        QCOMPARE(tabShown(w.baseTabs(), "rztbWarScene"), shared);
        QVERIFY(tabShown(w.baseTabs(), "rztbCity"));
        // Officers live in lvGeneral for the shared scenario and in lvI_General otherwise; both
        // modes show 2165 rows.
        TableListView* officers = w.list(shared ? "lvGeneral" : "lvI_General");
        QCOMPARE(officers->rowCountShown(), 2165);
        QCOMPARE(w.list("lvCity")->rowCountShown(), 60);
        QCOMPARE(w.list("lvCity")->model()->columnCount(), 37);
        QCOMPARE(w.list("lvGlobalInfo")->rowCountShown(), 1);
        // The filled lists and side panels fit the default window.
        QCOMPARE(w.size(), QSize(1123, 759));
    }

    void refusalsChangeNothing_data()
    {
        // Messages are matched as prefixes, because the DLC and archive messages continue with a
        // file name after the opening 【 or quote.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("short shared file") << "short"
                                           << "所打开的文件格式不对，请确认是PK剧本文件！！！";
        QTest::newRow("not a PK file") << "nonpk"
                                       << "所打开的文件为非PK剧本，不支持读取！！！";
        QTest::newRow("missing DLC file") << "dlc"
                                          << "DLC剧本读取失败！指定DLC文件【";
        QTest::newRow("missing archive pair") << "archive"
                                              << "指定游戏路径下\"";
        QTest::newRow("damaged packed data") << "damaged"
                                             << "读取剧本失败，文件标志头信息错误！";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        MainFixture fx;
        TfrmMain& w = fx.w();
        // A shared scenario is opened first, so the refusal has a loaded state that it must leave
        // exactly as it was.
        fx.trigger("mniShare");
        QVERIFY(w.scenario().isOpen());
        const Snapshot before = snapshot(fx);

        // Both bad files start from a valid shared file. "short" drops its last byte, and "nonpk"
        // overwrites its first byte with 'M'.
        if (kind == QLatin1String("short") || kind == QLatin1String("nonpk")) {
            QByteArray bytes = readFile(fx.demo().paths().sharedFile);
            if (kind == QLatin1String("short"))
                bytes.chop(1);
            else
                bytes[0] = 'M';
            // The damaged bytes go to a scratch copy, so the demo's own shared file stays valid.
            const QString file = fx.demo().scratch(QStringLiteral("bad.s13"));
            QVERIFY(writeFile(file, bytes));
            fx.prompter.openFiles.push_back(file);
            fx.trigger("mniOpenSec");
        } else if (kind == QLatin1String("dlc")) {
            // With DLC file 32 gone, choosing scenario 32 must fail at read time.
            QVERIFY(QFile::remove(fx.demo().dlc(32)));
            chooseScenario(32);
            fx.trigger("mniSelSec");
        } else if (kind == QLatin1String("archive")) {
            // Removing DATA1 breaks the archive pair, so even the shared scenario can no longer be
            // opened.
            QVERIFY(QFile::remove(fx.demo().paths().data1));
            fx.trigger("mniShare");
        } else {
            // The packed data of scenario 3 damaged in the middle of its first chunk.
            const QByteArray data0 = readFile(fx.demo().paths().data0);
            // The 64-bit value stored in DATA0 at scenario 3's entry is used as the position of
            // its packed data in DATA1.
            const qint64 pos = i64At(data0, SecnEntryPos(3));
            QVERIFY(patchFile(fx.demo().paths().data1, pos + 2048 + 40, QByteArray(64, '\x55')));
            chooseScenario(3);
            fx.trigger("mniSelSec");
        }
        // Exactly one message box, titled "错误", is shown, with no follow-up prompts.
        QCOMPARE(fx.prompter.shown.size(), 1);
        QVERIFY2(fx.prompter.lastText().startsWith(message), qPrintable(fx.prompter.lastText()));
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        const Snapshot after = snapshot(fx);
        // The whole scenario image must be byte-identical, not just the visible fields.
        QVERIFY(after.image == before.image);
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.panel1, before.panel1);
        QCOMPARE(after.panel2, before.panel2);
        QCOMPARE(after.save, before.save);
    }

    void saveAndExportWriteTheBytes()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        // The size before saving is measured for two uses: to compute the growth, and as the
        // position where the appended blob must begin.
        const qint64 data1Size = QFileInfo(fx.demo().paths().data1).size();
        w.scenario().S13GeneralPKArr[7].InitForce = 93;
        makeUnsavedEdit(w);

        fx.trigger("mniSave");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("修改信息保存成功！！！"));
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示信息"));
        QVERIFY(!w.isModified());
        // The first save appends the raw blob (plus 16 to 31 zero bytes) and repoints the entry.
        const qint64 grown = QFileInfo(fx.demo().paths().data1).size() - data1Size;
        // For example, 1105572 + 16 = 1105588 is the smallest growth accepted and 1105572 + 31 =
        // 1105603 the largest.
        QVERIFY(grown >= 1105572 + 16 && grown <= 1105572 + 31);
        const QByteArray data0 = readFile(fx.demo().paths().data0);
        // The 64-bit value at offset 30112 of DATA0 must now hold the old end of DATA1, which is
        // where the new blob starts.
        QCOMPARE(i64At(data0, 30112), data1Size);
        const QByteArray data1 = readFile(fx.demo().paths().data1);
        // 24756 + 7 × 432 + 14 = 27794, so the byte expected to hold officer 7's InitForce of 93
        // sits 27794 bytes past the blob's start.
        const qint64 officer7 = data1Size + 24756 + 7 * 432 + 14;
        // The byte is read through uint8_t so that its value is not taken as a signed char.
        QCOMPARE(int(std::uint8_t(data1[officer7])), 93);

        // Export: a name without extension gets ".s13"; blob + 28 zero bytes.
        const QString out = fx.demo().scratch(QStringLiteral("exported"));
        fx.prompter.saveFiles.push_back(out);
        fx.trigger("mniExpSec");
        // Only the last path segment is compared. For the shared scenario, the proposed name
        // carries "共享剧本" in place of an id.
        QCOMPARE(fx.prompter.proposedSaveNames.last().section(QLatin1Char('/'), -1),
                 QStringLiteral("scenario_共享剧本.s13"));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导出剧本数据完成！！！"));
        const QByteArray exported = readFile(out + QStringLiteral(".s13"));
        QCOMPARE(exported.size(), 1105572 + 28);
        QVERIFY(exported.endsWith(QByteArray(28, '\0')));
        // The exported file is the in-memory msSecData unchanged, followed by the 28 zero bytes.
        QCOMPARE(exported.left(1105572), w.scenario().msSecData);

        // Exporting over an existing file asks first; Cancel leaves it alone.
        QVERIFY(writeFile(out + QStringLiteral(".s13"), "old"));
        fx.prompter.saveFiles.push_back(out + QStringLiteral(".s13"));
        // false answers the replace question with Cancel, so the file must keep its "old" content.
        fx.prompter.okCancel.push_back(false);
        fx.trigger("mniExpSec");
        // The question ends with a CRLF pair before "要替换吗？".
        QVERIFY(fx.prompter.lastText().endsWith(QStringLiteral("已存在\r\n要替换吗？")));
        QCOMPARE(readFile(out + QStringLiteral(".s13")), QByteArray("old"));
    }

    void failedSaveKeepsTheEdits()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        chooseScenario(7);
        fx.trigger("mniSelSec");
        QVERIFY(w.scenario().isOpen());
        makeUnsavedEdit(w);
        // DATA1.S13 replaced by a folder: nothing can be written.
        QVERIFY(QFile::remove(fx.demo().paths().data1));
        QVERIFY(QDir().mkdir(fx.demo().paths().data1));
        fx.trigger("mniSave");
        QVERIFY(fx.prompter.lastText().startsWith(QStringLiteral("保存失败！")));
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        // A failed save leaves the window marked modified, so the edits are not lost.
        QVERIFY(w.isModified());
        // Export proposes the scenario id.
        fx.trigger("mniExpSec");
        // An independent scenario's proposed export name uses its id, here 7.
        QCOMPARE(fx.prompter.proposedSaveNames.last().section(QLatin1Char('/'), -1), QStringLiteral("scenario_7.s13"));

        // Leaving with unsaved edits asks; "取消" stays, and a failed save stays too.
        fx.prompter.choices.push_back(2);
        QVERIFY(!w.close());
        // Answer 0 tries to save, which fails against the folder, so the close is refused again.
        fx.prompter.choices.push_back(0);
        QVERIFY(!w.close());
        // The question is second to last, because the failed save adds its own message after it.
        QCOMPARE(fx.prompter.shown[fx.prompter.shown.size() - 2].text,
                 QStringLiteral("当前数据已变动，是否要先保存！！！"));
        // Answer 1 is 不保存, so the window closes and drops the edits.
        fx.prompter.choices.push_back(1);
        QVERIFY(w.close());
    }

    void openFromCommandLineAndByDropping()
    {
        // A path on the command line opens at start.
        MainFixture fx(true, {}, [](MainOptions& o, DemoFixture& demo) { o.openAtStart = demo.paths().secFile; });
        // QTRY_VERIFY keeps processing events until its timeout, so an open that is deferred until
        // after construction is still seen.
        QTRY_VERIFY(fx.w().scenario().isOpen());
        // A .s13 file given on the command line opens in stSecPK mode.
        QCOMPARE(fx.w().scenario().mode(), stSecPK);
        QVERIFY(fx.w().windowTitle().endsWith(QStringLiteral("-【DLC五路侵攻】")));

        // A .s13 file dropped onto the window opens like "打开剧本文件", after asking about edits.
        makeUnsavedEdit(fx.w());
        fx.prompter.choices.push_back(1); // 不保存
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(fx.demo().paths().sharedFile)});
        // The drag-enter event must be accepted for a .s13 URL, or no drop would follow.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fx.w(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fx.w(), &drop);
        // The dropped shared file replaces the open one, switching the mode to stSharePK.
        QTRY_COMPARE(fx.w().scenario().mode(), stSharePK);
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("当前数据已变动，是否要先保存！！！"));
        // Choosing 不保存 discards the edits, so the newly opened scenario starts unmodified.
        QVERIFY(!fx.w().isModified());

        // Other files are not taken.
        QMimeData other;
        // The .txt file need not exist; only whether the window takes it is checked.
        other.setUrls({QUrl::fromLocalFile(fx.demo().scratch(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        // A QEvent starts out accepted, so acceptance is cleared here to make the check below
        // prove that the window did not accept.
        refused.setAccepted(false);
        QApplication::sendEvent(&fx.w(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // --tab, --select and --edit at start: a list by name or caption, a record, its editor; what is
    // not there is said, and nothing else happens.
    void startAtListFromCommandLine_data()
    {
        // `tab` is a list's objectName or its caption. `select` and `edit` are record ids, with -1
        // meaning the option is not given.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("dialog");  // the editor that opens ("": none)
        QTest::addColumn<QString>("message"); // the warning shown ("": none)
        // The caption "城市信息" must resolve to lvCity, since the checks below look only at lvCity.
        QTest::newRow("caption and select") << QStringLiteral("城市信息") << 3 << -1 << QString() << QString();
        QTest::newRow("name and edit") << QStringLiteral("lvCity") << -1 << 5 << QStringLiteral("TfrmCity")
                                       << QString();
        QTest::newRow("unknown list") << QStringLiteral("lvNoSuch") << 3 << -1 << QString()
                                      << QStringLiteral("没有名为“lvNoSuch”的列表，或当前剧本不显示它。");
        // 9999 is not a city id, so the list opens but the editor request is refused with this
        // message.
        QTest::newRow("no such record") << QStringLiteral("lvCity") << -1 << 9999 << QString()
                                        << QStringLiteral("列表“lvCity”中没有编号为 9999 的记录。");
    }

    void startAtListFromCommandLine()
    {
        QFETCH(QString, tab);
        QFETCH(int, select);
        QFETCH(int, edit);
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        QString opened;
        int editedRecord = -1;
        // The handler must exist before the window is built, because the editor opens during
        // start-up. It records which dialog appeared and rejects it.
        if (!dialog.isEmpty()) {
            onNextDialog<QDialog>([&opened](QDialog* d) {
                opened = d->objectName();
                d->reject();
            });
        }
        MainFixture fx(true, {}, [&](MainOptions& o, DemoFixture&) {
            // -1 asks for the shared scenario at start.
            o.scenarioAtStart = -1;
            o.tabAtStart = tab;
            o.selectAtStart = select;
            o.editAtStart = edit;
        });
        QTRY_VERIFY(fx.w().scenario().isOpen());
        if (!dialog.isEmpty()) {
            QTRY_COMPARE(opened, dialog);
            // With no --select given, the record that must end up selected is the one that was
            // edited.
            editedRecord = edit;
        }
        // Lets any warning queued during start-up be shown before lastText() is read.
        QCoreApplication::processEvents();
        QCOMPARE(fx.prompter.lastText(), message);
        TableListView* city = fx.w().list(QStringLiteral("lvCity"));
        const QList<int> rows = city->selectedRowsInOrder();
        // The selection is checked only on rows without a warning. For "name and edit", select is
        // -1, so record 5 must be selected.
        if (message.isEmpty()) {
            QVERIFY(city->isVisible());
            QCOMPARE(rows.size(), 1);
            QCOMPARE(city->recordAt(rows.first()), select >= 0 ? select : editedRecord);
        }
    }

    void saveWithNothingOpen()
    {
        MainFixture fx;
        // Save stays disabled without a scenario; the command itself refuses too.
        QVERIFY(!fx.w().action(QStringLiteral("mniSave"))->isEnabled());
        // The command refuses on its own as well, even though the disabled action hides it from
        // the menu.
        QVERIFY(!fx.w().fileCommands().mniSaveClick());
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("当前缓冲数据为空，无法保存"));
    }

    void copyTwoBondRows()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        // Fixed names for two bond kinds make the clipboard text predictable.
        w.names()[nlBond][0] = QStringLiteral("朋友");
        w.names()[nlBond][1] = QStringLiteral("亲子");
        w.scenario().S13BondArr[0] = {0, 0};
        // The 255 in this record comes out as an empty lp6 cell in the copied row "1\t亲子\t1\t\t".
        w.scenario().S13BondArr[1] = {1, 255};
        TableListView* v = w.list("lvBond");
        w.showList("lvBond");
        v->selectOnly(0);
        // Adds row 1 to the single selection as a whole row, giving two selected rows.
        v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Prepares the list actions for this view before the menu action runs, as each list
        // command does here.
        w.listActions().preparePopup(v);
        fx.trigger("mniCopyC");
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("编号\t名称\tlp5\tlp6\t\r\n0\t朋友\t0\t0\t\r\n1\t亲子\t1\t\t\r\n"));
        QCOMPARE(w.statusPanel(0)->text(), QStringLiteral("共选择：2项"));
    }

    void sortingByColumn()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        auto& items = w.scenario().S13ItemsArr;
        // 37 and 300 share no factor, so (i × 37) % 300 gives every value from 0 to 299 exactly
        // once before the two overrides.
        for (int i = 0; i < 300; ++i)
            items[std::size_t(i)].Money = Word((i * 37) % 300);
        items[5].Money = 65000;
        // Item 9 would otherwise hold 33 (333 % 300). Item 0 already holds 0, so two rows now have
        // price 0.
        items[9].Money = 0;
        TableListView* v = w.list("lvItems");
        w.showList("lvItems");
        const int price = 9; // 价格
        QCOMPARE(v->model()->headerData(price, Qt::Horizontal).toString(), QStringLiteral("价格"));
        // The first click sorts highest first, so item 5 with 65000 leads.
        clickHeader(v, price);
        QCOMPARE(v->recordAt(0), 5); // highest first
        // The second click reverses to lowest first; a 0 price leads and 65000 ends at row 299.
        clickHeader(v, price);
        QCOMPARE(v->textAt(0, price), QStringLiteral("0")); // then lowest first
        QCOMPARE(v->textAt(299, price), QStringLiteral("65000"));

        // The city list's sort group starts fresh: "编号" keeps ascending, then reverses.
        TableListView* cities = w.list("lvCity");
        w.showList("lvCity");
        // Ids are already ascending, so the first click on 编号 leaves the order as it is.
        clickHeader(cities, 0);
        QCOMPARE(cities->recordAt(0), 0);
        QCOMPARE(cities->recordAt(59), 59);
        clickHeader(cities, 0);
        QCOMPARE(cities->recordAt(0), 59);
        // "刷新" puts the records back in id order.
        cities->selectOnly(3);
        // Refresh acts on the list prepared for the popup, and it restores id order after the
        // descending sort.
        w.listActions().preparePopup(cities);
        fx.trigger("mniRefresh");
        QCOMPARE(cities->recordAt(0), 0);
    }

    void searchingLists()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        QStringList& tactics = w.names()[nlTactic];
        // 250 plain names, of which only 17 and 40 contain "火", so which one is found depends on
        // the fuzzy flag.
        for (int i = 0; i < 250; ++i)
            tactics[i] = QStringLiteral("战法%1").arg(i);
        tactics[17] = QStringLiteral("大火计");
        tactics[40] = QStringLiteral("火计");
        TableListView* v = w.list("lvTactic");
        w.showList("lvTactic");
        v->setFocus();
        v->selectOnly(100);

        auto search = [&](const QString& text, bool fuzzy) {
            onNextDialog<TfrmSearch>([text, fuzzy](TfrmSearch* d) {
                // The search dialog opens on the 名称 column by default.
                QCOMPARE(d->cbb1->currentIndex(), 1); // "名称"
                d->edtText->setText(text);
                d->chk1->setChecked(fuzzy);
                QTest::keyClick(d->edtText, Qt::Key_Return);
            });
            // Ctrl+F on the focused list opens the search dialog whose handler was registered just
            // above.
            QTest::keyClick(v, Qt::Key_F, Qt::ControlModifier);
        };
        // Fuzzy "火" matches inside "大火计" and selects row 17.
        search(QStringLiteral("火"), true);
        QCOMPARE(v->selectedRowsInOrder(), QList<int>{17});
        // An exact "火计" skips "大火计", so only row 40 matches; it becomes both selected and current.
        search(QStringLiteral("火计"), false);
        QCOMPARE(v->selectedRowsInOrder(), QList<int>{40});
        QCOMPARE(v->currentIndex().row(), 40);

        // "查找武将信息" by id prefix selects exactly the first officer whose id begins with it.
        TableListView* officers = w.list("lvGeneral");
        officers->selectOnly(500);
        // The officer search offers two columns, and index 0 searches by id.
        onNextDialog<TfrmSearch>([](TfrmSearch* d) {
            QCOMPARE(d->cbb1->count(), 2);
            d->cbb1->setCurrentIndex(0);
            d->edtText->setText(QStringLiteral("12"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger("mniSearch");
        // The search switches the outer tab to the officers' page before selecting.
        QCOMPARE(w.outerTabs()->currentWidget()->objectName(), QStringLiteral("rztbGeneral"));
        QCOMPARE(officers->selectedRowsInOrder(), QList<int>{12});
        QCOMPARE(officers->recordAt(officers->currentIndex().row()), 12);
    }

    void popupStateAndSelection()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        TableListView* v = w.list("lvTribe");
        // With nothing selected in lvTribe, the select-all actions are disabled and mniInit is
        // hidden for this list.
        v->clearSelection();
        w.listActions().preparePopup(v);
        QVERIFY(!w.action("mniSelAll")->isEnabled());
        QVERIFY(!w.action("mniReSelAll")->isEnabled());
        QVERIFY(!w.action("mniInit")->isVisible());
        // Ctrl+A still selects everything and reports the count.
        QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(v->selectedCount(), 300);
        QCOMPARE(w.statusPanel(0)->text(), QStringLiteral("共选择：300项"));
        w.listActions().preparePopup(w.list("lvTactic"));
        // mniInit's visibility depends on the list that was prepared; lvTactic shows it.
        QVERIFY(w.action("mniInit")->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
