// The main window as a user first sees it: title, menus and status bar.

#include "main/uMain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using namespace trell;

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleMenusAndStatusBar()
    {
        TfrmMain w;
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("【Lorvane】剧本信息修改器")));
        QStringList menus;
        for (QAction* a : w.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"文件(&F)", "编辑(&E)", "搜索(&S)", "选项(&O)", "视图(&V)", "帮助(&H)"}));
        QVERIFY(w.action("mniSave"));
        QCOMPARE(w.action("mniSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(!w.action("mniSave")->isEnabled());
        QCOMPARE(w.statusPanel(3)->text(), QStringLiteral("Trellmoor"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
