// Game folders as players type them and files as Windows shares them: a folder with Chinese
// characters typed with backslashes and a trailing separator, the archive and DLC files spelled
// in another case, opened and saved; on Windows, a game file another program holds open (as the
// running game does) still opens for reading, and a save into it stops with the reason in the
// user's words, changes nothing and can be made once the file is free.

#include "container/scenario_io.h"
#include "demo_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace trell;
using namespace trell::test;

namespace {

#ifdef Q_OS_WIN
// A handle as another program holds a file: reading it and letting others read, not write.
struct HeldOpen {
    explicit HeldOpen(const QString& path)
        : h(CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    void release()
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    HANDLE h;
};
#endif

} // namespace

class TestGameFolderPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_game = m_dir.filePath(QStringLiteral("三国 游戏/Lorvane"));
        demo::DemoFolderOptions options;
        options.otherCase = true; // "PK/Data0.s13", "Res/Pk/d00161.BIN"
        QString error;
        QVERIFY2(demo::writeDemoGameFolder(m_game, options, &error), qPrintable(error));
    }

    // The folder as typed: backslashes, a trailing separator or none; every scenario kind opens
    // and a save finds the files in their own spelling.
    void typedFolderOpensAndSaves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("id");
        const QString back = QString(m_game).replace(QLatin1Char('/'), QLatin1Char('\\'));
        QTest::newRow("backslashes, trailing, shared") << back + QLatin1Char('\\') << -1;
        QTest::newRow("backslashes, scenario 3") << back << 3;
        // A DLC is opened by its file, found below the folder as typed.
        QTest::newRow("DLC 101 below backslashes") << dlcPath(back + QLatin1Char('\\'), 101) << 101;
        QTest::newRow("DLC 102 (raw) below slashes") << dlcPath(m_game, 102) << 102;
    }
    void typedFolderOpensAndSaves()
    {
        QFETCH(QString, typed);
        QFETCH(int, id);
        auto s = std::make_unique<Scenario>();
        SecnOutcome r = OpenSecn(*s, typed, id);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        s->S13GlobalInfo.BegYear = Word(190 + id % 7);
        r = SaveSecn(*s);
        QVERIFY2(r.ok(), qPrintable(secnFailureText(r, true)));
        auto again = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*again, isDlcId(id) ? dlcPath(m_game, id) : m_game, id).ok());
        QCOMPARE(int(again->S13GlobalInfo.BegYear), 190 + id % 7);
    }

    void fileHeldByAnotherProgram()
    {
#ifndef Q_OS_WIN
        QSKIP("sharing modes of open files are a Windows matter");
#else
        const QString dlc = dlcPath(m_game, 102);
        auto s = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*s, dlc, 102).ok());
        const QByteArray before = readFile(dlc);
        QVERIFY(!before.isEmpty());
        HeldOpen game(dlc);
        QVERIFY(game.h != INVALID_HANDLE_VALUE);

        // Reading goes on while the game holds the file.
        auto reader = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*reader, dlc, 102).ok());

        s->S13GlobalInfo.BegYear = 199;
        const SecnOutcome r = SaveSecn(*s);
        QVERIFY(!r.ok());
        QCOMPARE(r.failReason(), FailReason::InUse);
        QVERIFY2(secnFailureText(r, true).contains(QStringLiteral("文件被其他程序占用")),
                 qPrintable(secnFailureText(r, true)));
        game.release();
        QCOMPARE(readFile(dlc), before);

        QVERIFY(SaveSecn(*s).ok()); // the edits were kept: the save goes through once the file is free
        auto again = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*again, dlc, 102).ok());
        QCOMPARE(int(again->S13GlobalInfo.BegYear), 199);
#endif
    }

private:
    QTemporaryDir m_dir;
    QString m_game;
};

QTEST_GUILESS_MAIN(TestGameFolderPaths)
#include "tst_game_folder_paths.moc"
