// The window's side of safe writes, driven as a user would: the first save of a run backs the
// game file up (or stops, saying why), a save cut short is taken back and the message says so,
// failures read in the user's words, "恢复备份…" puts back the exact bytes and opens the scenario
// again, "最近打开" survives a restart, the main window follows ShowPosition, and long work shows
// its steps. Everything here holds as root: no test relies on permission bits.

#include "container/scenario_io.h"
#include "doc/scenario_doc.h"
#include "gui/base/busy.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/placement.h"
#include "gui/main/backup_commands.h"
#include "gui/main/file_commands.h"
#include "gui/main/recent_menu.h"
#include "gui/main/source_watcher.h"
#include "gui/main/uRestoreBackup.h"
#include "gui/main/uSelSecn.h"
#include "gui/ops/swap_panel.h"
#include "gui_fixture.h"
#include "util/backup.h"
#include "util/file_io.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Disarms the file layer's write cut however the test ends.
struct WriteCut {
    WriteCut(qint64 afterBytes, int failures, const QString& fileName)
    {
        setWriteCutForTests(afterBytes, failures, fileName);
    }
    ~WriteCut() { clearWriteCutForTests(); }
    WriteCut(const WriteCut&) = delete;
    WriteCut& operator=(const WriteCut&) = delete;
};

// An edit as one command of the document: the year the scenario begins.
void setYear(TfrmMain& w, int year)
{
    w.doc().run(QStringLiteral("test year"),
                [year](Scenario& s, QStringList&) { s.S13GlobalInfo.BegYear = Word(year); });
}

void chooseScenario(int id)
{
    onNextDialog<TfrmSelSecn>([id](TfrmSelSecn* d) {
        d->cbbSec->setCurrentIndex(d->cbbSec->findData(id));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
}

// Opens the shared scenario or a DLC scenario of the demo folder through the File menu.
void openScenario(MainFixture& fx, int id)
{
    if (id == -1) {
        fx.trigger("mniShare");
    } else {
        chooseScenario(id);
        fx.trigger("mniSelSec");
    }
}

// The game files one save of scenario `id` writes, the first naming the source.
QStringList gameFiles(MainFixture& fx, int id)
{
    return id == -1 ? QStringList{fx.demo().paths().data1, fx.demo().paths().data0} : QStringList{fx.demo().dlc(id)};
}

QByteArrayList contents(const QStringList& files)
{
    QByteArrayList out;
    for (const QString& f : files)
        out << readFile(f);
    return out;
}

QStringList lines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

// The progress dialogs shown while the watcher lives: their titles and every step they named.
class BusyWatcher : public QObject {
public:
    BusyWatcher() { qApp->installEventFilter(this); }
    ~BusyWatcher() override { qApp->removeEventFilter(this); }
    QStringList titles, steps;

protected:
    bool eventFilter(QObject* o, QEvent*) override
    {
        for (QObject* p = o; p; p = p->parent()) {
            if (auto* d = qobject_cast<QProgressDialog*>(p)) {
                if (d->isVisible()) {
                    if (!titles.contains(d->windowTitle()))
                        titles << d->windowTitle();
                    if (steps.isEmpty() || steps.last() != d->labelText())
                        steps << d->labelText();
                }
                break;
            }
        }
        return false;
    }
};

} // namespace

class TestSafeWritesGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { clearWriteCutForTests(); }

    // A backup that cannot be made stops the save before anything is written; the message gives
    // the reason in the user's words first, the technical detail after it.
    void saveStopsWithoutABackup_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("reasonLine");
        const QString noBackup = QStringLiteral("无法备份原文件，未写入任何数据：");
        QTest::newRow("a file where the backup folder must be")
            << "blocked" << -1 << noBackup + failReasonText(FailReason::Other);
        QTest::newRow("copy cut short") << "cut" << -1 << noBackup + failReasonText(FailReason::Other);
        QTest::newRow("DATA1.S13 is a folder")
            << "folder" << -1 << noBackup + QStringLiteral("目标是一个文件夹，不是文件");
        QTest::newRow("DLC file vanished") << "vanished" << 34 << QStringLiteral("文件不存在");
    }
    void saveStopsWithoutABackup()
    {
        QFETCH(QString, how);
        QFETCH(int, id);
        QFETCH(QString, reasonLine);
        MainFixture fx;
        TfrmMain& w = fx.w();
        openScenario(fx, id);
        QVERIFY(w.scenario().isOpen());
        setYear(w, 321);
        const QStringList files = gameFiles(fx, id);
        if (how == QLatin1String("blocked")) {
            QVERIFY(QDir().mkpath(QFileInfo(fx.paths().backupDir).path()));
            QVERIFY(writeFile(fx.paths().backupDir, "not a folder"));
        } else if (how == QLatin1String("folder")) {
            QVERIFY(QFile::remove(files[0]) && QDir().mkdir(files[0]));
        } else if (how == QLatin1String("vanished")) {
            QVERIFY(QFile::remove(files[0]));
        }
        const QByteArrayList before = contents(files);

        fx.prompter.shown.clear();
        {
            std::unique_ptr<WriteCut> cut;
            if (how == QLatin1String("cut"))
                cut = std::make_unique<WriteCut>(1000, 1, QString());
            fx.trigger("mniSave");
            if (cut)
                QVERIFY(writeCutHappenedForTests());
        }
        QCOMPARE(fx.prompter.shown.size(), 1);
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        const QStringList text = lines(fx.prompter.lastText());
        QVERIFY2(text.size() >= 3, qPrintable(fx.prompter.lastText()));
        QCOMPARE(text[0], QStringLiteral("保存失败！"));
        QCOMPARE(text[1], reasonLine);
        QVERIFY(!text.last().isEmpty()); // the technical detail

        // Nothing was written: the files, the edits and Save are as they were; no copy is offered.
        QVERIFY(contents(files) == before);
        QVERIFY(w.isModified());
        QVERIFY(w.action("mniSave")->isEnabled());
        QCOMPARE(w.scenario().S13GlobalInfo.BegYear, Word(321));
        if (how != QLatin1String("blocked"))
            QVERIFY(w.backups().list(files).isEmpty());
    }

    // A write into the game file cut short half-way is taken back; should that fail too, the
    // run's backup is put back. The message says which, and the file reads as before.
    void cutWriteIsTakenBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("cutFile");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("recoveryLine");
        QTest::addColumn<qint64>("cutAfter"); // a save in place writes only the blocks that differ
        QTest::newRow("DATA1.S13 in place")
            << -1 << "DATA1.S13" << 1 << "写入中途失败，已自动恢复为保存前的文件。" << qint64(100);
        QTest::newRow("DLC, taking back fails too")
            << 34 << "D00165.bin" << 2 << "写入中途失败，已自动用本次启动后所做的备份恢复原文件。" << qint64(400000);
    }
    void cutWriteIsTakenBack()
    {
        QFETCH(int, id);
        QFETCH(QString, cutFile);
        QFETCH(int, failures);
        QFETCH(QString, recoveryLine);
        QFETCH(qint64, cutAfter);
        MainFixture fx;
        TfrmMain& w = fx.w();
        const QStringList files = gameFiles(fx, id);
        const QByteArrayList original = contents(files);
        openScenario(fx, id);
        setYear(w, 301);
        fx.trigger("mniSave");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("修改信息保存成功！！！"));
        QVERIFY(!w.isModified());
        const QByteArrayList saved = contents(files);
        // The first save of the run copied the files as they were.
        const QList<BackupEntry> backups = w.backups().list(files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(contents(backups[0].copies) == original);

        setYear(w, 302);
        {
            const WriteCut cut(cutAfter, failures, cutFile);
            fx.trigger("mniSave");
            QVERIFY(writeCutHappenedForTests());
        }
        const QStringList text = lines(fx.prompter.lastText());
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        QCOMPARE(text.value(0), QStringLiteral("保存失败！"));
        QCOMPARE(text.value(1), failReasonText(FailReason::Other));
        QCOMPARE(text.value(2), recoveryLine);
        QVERIFY(text.last().contains(QLatin1String("test hook")));
        QVERIFY(w.isModified());
        QVERIFY(contents(files) == (failures == 1 ? saved : original));
        QCOMPARE(w.backups().list(files).size(), 1);
        QVERIFY(contents(w.backups().list(files)[0].copies) == original);
        if (failures > 1) {
            // The file went back to its state before the run: even the edits last saved are
            // unsaved now.
            fx.trigger("mniUndo");
            QCOMPARE(w.scenario().S13GlobalInfo.BegYear, Word(301));
            QVERIFY(w.isModified());
        }
        // Nothing is left half-done: the same save goes through now.
        fx.trigger("mniSave");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("修改信息保存成功！！！"));
    }

    // Export: a folder or a full device where the file must be written says why; a file it
    // replaces is backed up first.
    void exportFailuresAndBackup()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openScenario(fx, -1);
        QVERIFY(w.scenario().isOpen());
        auto exportTo = [&fx](const QString& path) {
            fx.prompter.saveFiles.push_back(path);
            fx.prompter.okCancel.push_back(true); // replace it
            fx.trigger("mniExpSec");
            return lines(fx.prompter.lastText());
        };

        const QString folder = fx.demo().scratch(QStringLiteral("folder.s13"));
        QVERIFY(QDir().mkdir(folder));
        QStringList text = exportTo(folder);
        QCOMPARE(text.value(0), QStringLiteral("导出剧本数据失败！"));
        QCOMPARE(text.value(1), QStringLiteral("目标是一个文件夹，不是文件"));
        QVERIFY(QFileInfo(folder).isDir());

        const QString old = fx.demo().scratch(QStringLiteral("old.s13"));
        QVERIFY(writeFile(old, "the old file"));
        QCOMPARE(exportTo(old).value(0), QStringLiteral("导出剧本数据完成！！！"));
        QCOMPARE(readFile(old).size(), 1105572 + 28);
        const QList<BackupEntry> backups = w.backups().list({old});
        QCOMPARE(backups.size(), 1);
        QCOMPARE(readFile(backups[0].copies[0]), QByteArray("the old file"));

        // A full device, reached through a link whose name the export dialog keeps as it is.
        const QString device = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(device))
            QSKIP("this platform has no /dev/full");
        const QString full = fx.demo().scratch(QStringLiteral("full.s13"));
        QVERIFY(QFile::link(device, full));
        text = exportTo(full);
        QCOMPARE(text.value(0), QStringLiteral("导出剧本数据失败！"));
        QCOMPARE(text.value(1), QStringLiteral("磁盘空间不足"));
        // The device was written, never replaced by a plain file, and not backed up.
        QVERIFY(QFileInfo(full).isSymLink() && !QFileInfo(full).isFile());
        QVERIFY(QFileInfo::exists(device) && !QFileInfo(device).isFile());
        QVERIFY(w.backups().list({full}).isEmpty());
    }

    // A failed open names the command's failure, then the reason, then the technical detail.
    void openFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reasonLine");
        QTest::newRow("damaged DLC") << "damaged"
                                     << "读取剧本失败，文件标志头信息错误！"
                                     << "数据已损坏（解压失败）";
        QTest::newRow("vanished file") << "vanished"
                                       << "读取剧本失败！"
                                       << "文件不存在";
        QTest::newRow("a folder in the file's place") << "folder"
                                                      << "读取剧本失败！"
                                                      << "目标是一个文件夹，不是文件";
    }
    void openFailuresSayWhy()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(QString, reasonLine);
        MainFixture fx;
        if (how == QLatin1String("damaged")) {
            QVERIFY(patchFile(fx.demo().dlc(32), 2048 + 8, QByteArray(64, '\x55')));
            openScenario(fx, 32);
        } else {
            const QString path = fx.demo().scratch(QStringLiteral("mine.s13"));
            if (how == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(path));
            QVERIFY(!fx.w().fileCommands().openFile(path));
        }
        QVERIFY(!fx.w().scenario().isOpen());
        const QStringList text = lines(fx.prompter.lastText());
        QCOMPARE(text.value(0), message);
        QCOMPARE(text.value(1), QString());
        QCOMPARE(text.value(2), reasonLine);
        QVERIFY(text.size() > 3 && !text.last().isEmpty());
    }

    // "恢复备份…" puts the chosen backup back byte for byte and opens the scenario again from it;
    // the files it replaced become a backup of their own, so the restore can be taken back.
    void restoreThroughTheMenu()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        QVERIFY(!w.action("mniRestore")->isEnabled());
        const QStringList files = gameFiles(fx, -1);
        const QByteArrayList original = contents(files);
        openScenario(fx, -1);
        const QByteArray originalImage = scenarioImage(w.scenario());
        QVERIFY(w.action("mniRestore")->isEnabled());
        // No backup yet.
        QVERIFY(!w.backupCommands().mniRestoreClick());
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("当前剧本文件还没有备份。"));

        setYear(w, 250);
        fx.trigger("mniSave"); // appends, after the backup of the pair
        setYear(w, 260);
        fx.trigger("mniSave"); // in place
        const QByteArrayList saved = contents(files);
        QVERIFY(saved != original);
        setYear(w, 270); // unsaved

        // The user may still say no at the question: nothing changes.
        fx.prompter.choices.push_back(1); // 不保存
        onNextDialog<TfrmRestoreBackup>([](TfrmRestoreBackup* d) { QTest::mouseClick(d->btnOK, Qt::LeftButton); });
        fx.prompter.okCancel.push_back(false);
        QVERIFY(!w.backupCommands().mniRestoreClick());
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否用备份覆盖当前文件？"));
        QVERIFY(contents(files) == saved);
        QCOMPARE(w.scenario().S13GlobalInfo.BegYear, Word(270));

        fx.prompter.shown.clear();
        fx.prompter.choices.push_back(1); // 不保存
        QStringList rows;
        QString lblFile;
        onNextDialog<TfrmRestoreBackup>([&rows, &lblFile](TfrmRestoreBackup* d) {
            for (int i = 0; i < d->lvBackup->topLevelItemCount(); ++i)
                rows << d->lvBackup->topLevelItem(i)->text(0) + QLatin1Char('|') +
                            d->lvBackup->topLevelItem(i)->text(1);
            lblFile = d->lblFile->text();
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniRestore");
        const BackupEntry first = w.backups().list(files).last();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0], first.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('|') +
                              QLocale().toString(qint64(original[0].size() + original[1].size())) +
                              QStringLiteral(" 字节"));
        QVERIFY(lblFile.contains(QDir::toNativeSeparators(files[0])));
        QCOMPARE(fx.prompter.shown.size(), 3);
        QCOMPARE(fx.prompter.shown[0].text, QStringLiteral("当前数据已变动，是否要先保存！！！"));
        QCOMPARE(fx.prompter.shown[1].text, QStringLiteral("是否用备份覆盖当前文件？"));
        QVERIFY(fx.prompter.shown[2].text.startsWith(QStringLiteral("已恢复 ")));

        // The exact bytes are back, the scenario is read from them, and its history starts anew.
        QVERIFY(contents(files) == original);
        QVERIFY(scenarioImage(w.scenario()) == originalImage);
        QVERIFY(!w.isModified());
        QCOMPARE(w.undoStack().count(), 0);
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("-【共享剧本】")));

        // The files the restore replaced are the newest backup: restoring it takes the restore back.
        QCOMPARE(w.backups().list(files).size(), 2);
        onNextDialog<TfrmRestoreBackup>([](TfrmRestoreBackup* d) { QTest::mouseClick(d->btnOK, Qt::LeftButton); });
        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniRestore");
        QVERIFY(contents(files) == saved);
        QCOMPARE(w.scenario().S13GlobalInfo.BegYear, Word(260));
    }

    // "最近打开": opening puts a scenario at the front; the list is in the settings file, so a new
    // window shows it; an entry whose file has gone is disabled and can be removed.
    void recentFilesSurviveARestart()
    {
        MainFixture fx;
        const QString mine = fx.demo().scratch(QStringLiteral("mine.s13"));
        QVERIFY(QFile::copy(fx.demo().paths().secFile, mine));
        openScenario(fx, -1);
        openScenario(fx, 34);
        fx.prompter.openFiles.push_back(mine);
        fx.trigger("mniOpenSec");
        openScenario(fx, -1); // again: to the front
        QVERIFY2(fx.prompter.shown.isEmpty(), qPrintable(fx.prompter.lastText()));

        TSecIni stored;
        QVERIFY(LoadSecIni(stored, fx.iniFile()).ok);
        const QList<RecentEntry>& entries = stored.Recent.entries();
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries[0].sameAs(RecentEntry::scenario(fx.demo().gamePath(), -1)));
        QVERIFY(entries[1].sameAs(RecentEntry::file(mine)));
        QVERIFY(entries[2].sameAs(RecentEntry::scenario(fx.demo().gamePath(), 34)));

        // A new window: the same list, the vanished file disabled.
        QVERIFY(QFile::remove(mine));
        MainOptions o;
        o.paths = fx.paths();
        o.prompter = &fx.prompter;
        TfrmMain w2(o);
        w2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w2));
        w2.recentMenu().refresh();
        QAction* shared = w2.action("mniRecent1");
        QAction* gone = w2.action("mniRecent2");
        QAction* dlc = w2.action("mniRecent3");
        QVERIFY(shared && gone && dlc);
        QVERIFY(!w2.action("mniRecent4"));
        QVERIFY(shared->text().startsWith(QStringLiteral("&1 共享剧本【")));
        QVERIFY(gone->text().contains(QDir::toNativeSeparators(mine)));
        QVERIFY(gone->text().endsWith(QStringLiteral("（不存在）")));
        QVERIFY(!gone->isEnabled());
        QVERIFY(shared->isEnabled() && dlc->isEnabled());

        // Opening an entry opens it, asking about unsaved edits first, and moves it up.
        shared->trigger();
        QVERIFY(w2.scenario().isOpen());
        QCOMPARE(w2.scenario().mode(), stSharePK);
        makeUnsavedEdit(w2);
        fx.prompter.choices.push_back(2); // 取消
        dlc->trigger();
        QCOMPARE(w2.scenario().mode(), stSharePK);
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("当前数据已变动，是否要先保存！！！"));
        fx.prompter.choices.push_back(1); // 不保存
        w2.recentMenu().openAt(2);
        QCOMPARE(w2.scenario().mode(), stSecPK);
        QCOMPARE(w2.scenario().SecInfo.S_ID, 34);
        QVERIFY(w2.windowTitle().endsWith(QStringLiteral("-【") + secnName(34) + QStringLiteral("】")));
        QVERIFY(w2.ini().Recent.entries()[0].sameAs(RecentEntry::scenario(fx.demo().gamePath(), 34)));

        // The vanished entry goes.
        w2.recentMenu().refresh();
        QVERIFY(w2.action("mniRecentRemoveGone")->isEnabled());
        w2.action("mniRecentRemoveGone")->trigger();
        QVERIFY(LoadSecIni(stored, fx.iniFile()).ok);
        QCOMPARE(stored.Recent.entries().size(), 2);
        for (const RecentEntry& e : stored.Recent.entries())
            QVERIFY(e.exists());
        w2.recentMenu().refresh();
        QVERIFY(!w2.action("mniRecentRemoveGone")->isEnabled());
        QVERIFY(!w2.action("mniRecent3"));
        w2.undoStack().markSaved();
        w2.close();
    }

    // The main window itself follows ShowPosition: 4 (the screen) and 6 (over the main window,
    // which for the main window is the screen) centre it; 0 leaves it where the system puts it.
    void mainWindowFollowsShowPosition_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("centred");
        QTest::newRow("4 centre of the screen") << 4 << true;
        QTest::newRow("6 centre of the main window") << 6 << true;
        QTest::newRow("0 as designed") << 0 << false;
    }
    void mainWindowFollowsShowPosition()
    {
        QFETCH(int, code);
        QFETCH(bool, centred);
        MainFixture fx(true, {}, [code](MainOptions& o, DemoFixture&) {
            QFile f(o.paths.iniFile());
            QVERIFY(f.open(QIODevice::Append));
            f.write(QByteArray("ShowPosition=") + QByteArray::number(code) + "\r\n");
        });
        TfrmMain& w = fx.w();
        const int off = (w.frameGeometry().center() - w.screen()->availableGeometry().center()).manhattanLength();
        setShowPosition(kPlaceCentreOfMainWindow);
        if (centred)
            QVERIFY2(off <= 2, qPrintable(QString::number(off)));
        else if (off <= 2)
            QSKIP("the system placed the window in the centre of the screen itself");
    }

    // Work over the dialog's delay shows a progress dialog with the step it is in; the cursor and
    // the dialog go when the command ends, before its message.
    void longWorkShowsItsSteps()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        BusyScope::setDialogDelay(0);
        struct Restore {
            ~Restore() { BusyScope::setDialogDelay(kBusyDialogDelayMs); }
        } restore;
        // The dialog's titles, "|", the steps it named; "left over" when the cursor or a dialog
        // stayed after the command.
        auto run = [&fx](const std::function<void()>& command) {
            BusyWatcher watch;
            command();
            QStringList seen = watch.titles + QStringList{QStringLiteral("|")} + watch.steps;
            bool leftOver = QApplication::overrideCursor() != nullptr;
            for (QProgressDialog* d : fx.w().findChildren<QProgressDialog*>())
                leftOver = leftOver || d->isVisible();
            if (leftOver)
                seen << QStringLiteral("left over");
            return seen;
        };
        QCOMPARE(run([&fx] { openScenario(fx, -1); }),
                 QStringList({"打开剧本", "|", "正在读取剧本…", "正在刷新列表…"}));
        setYear(w, 280);
        QCOMPARE(run([&fx] { fx.trigger("mniSave"); }), QStringList({"保存", "|", "正在备份原文件…", "正在写入剧本…"}));
        setYear(w, 281);
        QCOMPARE(run([&fx] { fx.trigger("mniSave"); }), QStringList({"保存", "|", "正在写入剧本…"}));

        SwapPanel* sp = w.swapPanel();
        sp->edtInitS->setText(QStringLiteral("1"));
        sp->edtInitD->setText(QStringLiteral("2"));
        QTest::mouseClick(sp->btnAdd, Qt::LeftButton);
        fx.prompter.okCancel.push_back(true);
        QCOMPARE(run([sp] { QTest::mouseClick(sp->btnBat, Qt::LeftButton); }),
                 QStringList({"批量对换", "|", "正在对换武将…", "正在刷新列表…"}));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("对换完成！！！"));

        // Under the delay nothing but the cursor shows.
        BusyScope::setDialogDelay(60 * 1000);
        QCOMPARE(run([&fx] { openScenario(fx, -1); }), QStringList({"|"}));
    }

    // Another program saved the same scenario while it was open here: Save asks
    // "文件已被其他程序修改"; 取消 writes nothing, 重新载入 reads the other program's state (the
    // edits are dropped), 仍然保存 writes this window's state whole. The file-system watcher
    // offers the reload by itself.
    void changesFromOutside()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openScenario(fx, -1);
        const QStringList files = gameFiles(fx, -1);
        auto outsideSave = [&fx](int money) {
            ScenarioDoc other;
            QVERIFY(OpenSecn(other.scenario(), fx.demo().gamePath(), -1).ok());
            other.reset();
            other.run(QStringLiteral("修改城市"),
                      [money](Scenario& s, QStringList&) { s.S13CityArr[4].Money = Word(money); });
            QVERIFY(other.save(nullptr).ok());
        };
        setYear(w, 222);
        outsideSave(1111);
        const QByteArrayList theirs = contents(files);

        // The watcher notices; "取消" keeps the edits and asks again at Save.
        fx.prompter.shown.clear();
        QTRY_VERIFY(!fx.prompter.shown.isEmpty());
        QVERIFY(fx.prompter.lastText().startsWith(QStringLiteral("剧本文件已被其他程序修改，是否重新载入？")));
        QCOMPARE(w.scenario().S13GlobalInfo.BegYear, Word(222));

        fx.prompter.choices.push_back(2); // 取消
        fx.trigger("mniSave");
        QVERIFY(fx.prompter.lastText().startsWith(QStringLiteral("文件已被其他程序修改")));
        QVERIFY(contents(files) == theirs);
        QVERIFY(w.isModified());

        fx.prompter.choices.push_back(0); // 重新载入
        fx.trigger("mniSave");
        QVERIFY(contents(files) == theirs);
        QCOMPARE(w.scenario().S13CityArr[4].Money, Word(1111));
        QVERIFY(w.scenario().S13GlobalInfo.BegYear != Word(222));
        QVERIFY(!w.isModified());

        setYear(w, 223);
        outsideSave(2222);
        fx.prompter.choices.push_back(1); // 仍然保存
        fx.trigger("mniSave");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("修改信息保存成功！！！"));
        Scenario reread;
        QVERIFY(OpenSecn(reread, fx.demo().gamePath(), -1).ok());
        QCOMPARE(reread.S13GlobalInfo.BegYear, Word(223));
        QCOMPARE(reread.S13CityArr[4].Money, Word(1111));
        QVERIFY(!w.isModified());

        // The watcher's own question: reloading brings the other program's state in.
        outsideSave(3333);
        fx.prompter.okCancel.push_back(true);
        QVERIFY(w.sourceWatcher().checkNow());
        QCOMPARE(w.scenario().S13CityArr[4].Money, Word(3333));
        // This program's own saves are no change from outside.
        setYear(w, 224);
        fx.trigger("mniSave");
        QVERIFY(!w.sourceWatcher().checkNow());
    }

    // A save interrupted by a crash is rolled back when the scenario is opened next, and the
    // window says so; a source that fails to open can still have its backup put back.
    void interruptedSaveAndRestoreAfterAFailedOpen()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        const QString dlc = fx.demo().dlc(31);
        const QByteArray packed = readFile(dlc);
        openScenario(fx, 31);
        QVERIFY(w.scenario().isOpen());
        setYear(w, 231);
        startWriteRecordForTests();
        fx.trigger("mniSave");
        const std::vector<RecordedWrite> changes = takeWriteRecordForTests();
        const QByteArray saved = readFile(dlc);
        QVERIFY(saved != packed);
        // The crash: journal and blob written, the header not yet.
        QVERIFY(writeFile(dlc, packed));
        int applied = 0;
        for (const RecordedWrite& c : changes) {
            if (c.kind == RecordedWrite::Replace || c.kind == RecordedWrite::Remove || applied == 2)
                continue; // the backup copies were made before; the journal's removal never came
            QFile f(c.path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(c.pos) && f.write(c.data) == c.data.size());
            ++applied;
        }
        QVERIFY(readFile(dlc) != packed);
        fx.prompter.shown.clear();
        openScenario(fx, 31);
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("上次保存未完成，已恢复到保存前的状态"));
        QVERIFY(readFile(dlc) == packed);
        QVERIFY(w.scenario().S13GlobalInfo.BegYear != Word(231));

        // A file that no longer opens: "恢复备份…" is enabled for it and puts the backup back.
        openScenario(fx, -1);
        QVERIFY(writeFile(dlc, packed.left(3000)));
        openScenario(fx, 31);
        QCOMPARE(w.scenario().SecInfo.S_ID, -1); // the failed open changed nothing
        QVERIFY(w.action("mniRestore")->isEnabled());
        onNextDialog<TfrmRestoreBackup>([](TfrmRestoreBackup* d) { QTest::mouseClick(d->btnOK, Qt::LeftButton); });
        fx.prompter.okCancel.push_back(true);
        QVERIFY(w.backupCommands().mniRestoreClick());
        QVERIFY(readFile(dlc) == packed);
        QCOMPARE(w.scenario().SecInfo.S_ID, 31);
    }
};

QTEST_MAIN(TestSafeWritesGui)
#include "tst_safe_writes_gui.moc"
