// The settings file (Trellmoor.ini) and where the program keeps its files.

#include "demo_fixture.h"
#include "settings/app_paths.h"
#include "settings/ini_file.h"
#include "settings/recent_files.h"
#include "settings/sec_ini.h"
#include "util/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace trell;

namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares the same as an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // QVERIFY and QCOMPARE inside this void helper return from the helper only; the calling test
    // keeps running after a failure here.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A folder nobody can create files in, not even an administrator: it lies under a regular file.
QString impossibleDir(const QTemporaryDir& tmp)
{
    const QString file = tmp.filePath(QStringLiteral("plain-file"));
    // The plain file is written once per temporary folder, so repeated calls return the same path.
    if (!QFile::exists(file))
        writeAll(file, "x");
    // A path below a regular file, which no directory can be created under.
    return file + QStringLiteral("/sub");
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A missing file is created with the section header and six keys in this order, each line
    // ending in CRLF. ShowPosition is not written, but the loaded value still defaults to 6.
    void missingIniIsCreatedWithSixKeys()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        TSecIni ini;
        const IniOutcome out = LoadSecIni(ini, path);
        QVERIFY(out.ok);
        QVERIFY(out.created);
        QCOMPARE(ini.IniFile, path);
        const QStringList lines = splitLines(decodeText(readAll(path)).text);
        QCOMPARE(lines, QStringList({"[Config]", "GamePath=", "Height=759", "Width=1123", "AutoDraw=1", "ShowGenRal=0",
                                     "GenClear=0"}));
        QVERIFY(readAll(path).contains("\r\n"));
        QCOMPARE(ini.GamePath, QString());
        QCOMPARE(ini.fWidth, 1123);
        QCOMPARE(ini.fHeight, 759);
        QCOMPARE(ini.bAutoDraw, true);
        QCOMPARE(ini.bShowGenRal, false);
        QCOMPARE(ini.bGenClear, false);
        QCOMPARE(ini.frmShowPosition, 6);

        // A second start reads the file and does not write it again.
        const QByteArray before = readAll(path);
        TSecIni again;
        QVERIFY(!LoadSecIni(again, path).created);
        QCOMPARE(readAll(path), before);
    }

    void readsKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("autoDraw");
        QTest::addColumn<bool>("genClear");
        QTest::addColumn<int>("showPosition");
        // Any nonzero integer is true for a boolean key, as GenClear=2 shows.
        QTest::newRow("booleans as any integer") << QByteArray("[Config]\r\nAutoDraw=0\r\nGenClear=2\r\nWidth=800\r\n")
                                                 << QString() << 800 << false << true << 6;
        // Section and key names match regardless of case, and blanks around the name and the value
        // are dropped.
        QTest::newRow("names ignore case and blanks") << QByteArray("[config]\r\n  autodraw = 0 \r\nSHOWPOSITION=4\r\n")
                                                      << QString() << 1123 << false << false << 4;
        // A value that does not parse, including one too large for the field, leaves the default:
        // Width 1123, AutoDraw true, ShowPosition 6.
        QTest::newRow("bad numbers keep the defaults")
            << QByteArray("[Config]\nWidth=wide\nAutoDraw=yes\nShowPosition=99999999999\n") << QString() << 1123 << true
            << false << 6;
        // $400 is 4 × 256 = 1024, and 0x7 is 7.
        QTest::newRow("hexadecimal as Windows reads it")
            << QByteArray("[Config]\r\nWidth=$400\r\nShowPosition=0x7\r\n") << QString() << 1024 << true << false << 7;
        QTest::newRow("backslash path verbatim")
            << QByteArray("[Config]\r\nGamePath=C:\\Games\\Lorvane\\\r\n") << QStringLiteral("C:\\Games\\Lorvane\\")
            << 1123 << true << false << 6;
        // Surrounding quotes are removed, the ; line is ignored, and a GamePath in another section
        // is not read.
        QTest::newRow("quoted value, comment, other section")
            << QByteArray("; mine\r\n[Other]\r\nGamePath=wrong\r\n[Config]\r\nGamePath=\"D:\\游戏\\\"\r\n")
            << QStringLiteral("D:\\游戏\\") << 1123 << true << false << 6;
        // When a key appears twice, the first value (900) is used.
        QTest::newRow("first of two keys")
            << QByteArray("[Config]\nWidth=900\nWidth=700\n") << QString() << 900 << true << false << 6;
        // The same path as the quoted row, stored without a byte-order mark in GBK, decodes to the
        // same text.
        QTest::newRow("GBK file without byte-order mark")
            << QByteArray("[Config]\r\nGamePath=D:\\\xD3\xCE\xCF\xB7\\\r\n") << QStringLiteral("D:\\游戏\\") << 1123
            << true << false << 6;
    }
    void readsKeys()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        writeAll(path, content);
        TSecIni ini;
        const IniOutcome out = LoadSecIni(ini, path);
        QVERIFY(out.ok);
        // The file existed before the load, so created is false.
        QVERIFY(!out.created);
        QTEST(ini.GamePath, "gamePath");
        QTEST(int(ini.fWidth), "width");
        QTEST(ini.bAutoDraw, "autoDraw");
        QTEST(ini.bGenClear, "genClear");
        QTEST(int(ini.frmShowPosition), "showPosition");
        QCOMPARE(readAll(path), content); // reading never writes
    }

    void addPathSlash_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // A path that already ends in either separator is returned unchanged; otherwise one
        // separator is appended.
        QTest::newRow("slash path") << "/games/lorvane"
                                    << "/games/lorvane/";
        QTest::newRow("slash path complete") << "/games/lorvane/"
                                             << "/games/lorvane/";
        QTest::newRow("backslash path") << "C:\\Games\\Lorvane"
                                        << "C:\\Games\\Lorvane\\";
        QTest::newRow("backslash path complete") << "C:\\Games\\"
                                                 << "C:\\Games\\";
        // A '/' is appended even though the last separator is a backslash, because the path also
        // contains a '/'.
        QTest::newRow("mixed") << "C:/Games\\Lorvane"
                               << "C:/Games\\Lorvane/";
        QTest::newRow("non-ASCII") << "/home/用户/游戏"
                                   << "/home/用户/游戏/";
    }
    void addPathSlash()
    {
        QFETCH(QString, path);
        QTEST(AddPathSlash(path), "expected");
    }

    void gamePathWithoutSeparatorIsCompletedInMemoryOnly()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        const QByteArray content("[Config]\r\nGamePath=/games/lorvane\r\n");
        writeAll(path, content);
        TSecIni ini;
        LoadSecIni(ini, path);
        QCOMPARE(ini.GamePath, QStringLiteral("/games/lorvane"));
        // completeGamePath appends the separator in memory only; the file's bytes stay the same.
        completeGamePath(ini);
        QCOMPARE(ini.GamePath, QStringLiteral("/games/lorvane/"));
        QCOMPARE(readAll(path), content);

        TSecIni blank;
        blank.GamePath = QStringLiteral("   ");
        // A path made only of blanks is left exactly as it is, with no separator appended.
        completeGamePath(blank);
        QCOMPARE(blank.GamePath, QStringLiteral("   "));
    }

    void chosenGamePathRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        const QByteArray base("; kept\r\n[Config]\r\nGamePath=\r\nHeight=600\r\nShowPosition=4\r\n[Mine]\r\nx=1\r\n");
        // The stored path gains a trailing separator of the same kind, unless it already ends in
        // one.
        QTest::newRow("backslashes") << base << QStringLiteral("C:\\Program Files\\Lorvane")
                                     << QStringLiteral("C:\\Program Files\\Lorvane\\");
        QTest::newRow("non-ASCII") << base << QStringLiteral("/home/用户/三国志")
                                   << QStringLiteral("/home/用户/三国志/");
        QTest::newRow("non-ASCII backslashes")
            << base << QStringLiteral("D:\\游戏\\三国志\\") << QStringLiteral("D:\\游戏\\三国志\\");
        // Without a GamePath key the key is added to the existing [Config] section; without the
        // section, the section is created.
        QTest::newRow("no key yet") << QByteArray("[Config]\r\nWidth=900\r\n\r\n[Mine]\r\nx=1\r\n")
                                    << QStringLiteral("/g") << QStringLiteral("/g/");
        QTest::newRow("no section yet") << QByteArray("[Mine]\r\nx=1\r\n") << QStringLiteral("/g")
                                        << QStringLiteral("/g/");
    }
    void chosenGamePathRoundTrips()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        writeAll(path, initial);
        TSecIni ini;
        LoadSecIni(ini, path);
        const IniOutcome out = saveGamePath(ini, chosen);
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(ini.GamePath, stored);

        const QStringList lines = splitLines(decodeText(readAll(path)).text);
        QVERIFY(lines.contains(QStringLiteral("GamePath=") + stored));
        // Everything else of the file is kept.
        const QStringList before = splitLines(decodeText(initial).text);
        // Every line of the original except GamePath must still be present. x=1 appearing exactly
        // once shows that [Mine] was not copied.
        for (const QString& l : before) {
            if (!l.startsWith(QLatin1String("GamePath=")))
                QVERIFY2(lines.contains(l), qPrintable(l));
        }
        QCOMPARE(lines.count(QStringLiteral("x=1")), 1);

        // A fresh load reads back the stored path and the untouched Height and ShowPosition
        // values.
        TSecIni again;
        LoadSecIni(again, path);
        QCOMPARE(again.GamePath, stored);
        QCOMPARE(again.frmShowPosition, ini.frmShowPosition);
        QCOMPARE(again.fHeight, ini.fHeight);
    }

    void gbkFileStaysGbk()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        writeAll(path, QByteArray("[Config]\r\nGamePath=D:\\\xD3\xCE\xCF\xB7\\\r\n"));
        TSecIni ini;
        LoadSecIni(ini, path);
        // The file was GBK, so the new path is written in GBK too. The encoded bytes of the shared
        // part match the original and read back as the same text.
        QVERIFY(saveGamePath(ini, QStringLiteral("E:\\游戏\\")).ok);
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.contains("GamePath=E:\\\xD3\xCE\xCF\xB7\\\r\n"));
        TSecIni again;
        LoadSecIni(again, path);
        QCOMPARE(again.GamePath, QStringLiteral("E:\\游戏\\"));
    }

    void cancelledChoiceChangesNothing()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        const QByteArray content("[Config]\r\nGamePath=/old/\r\n");
        writeAll(path, content);
        TSecIni ini;
        LoadSecIni(ini, path);
        // An empty choice counts as cancelled: the call succeeds but changes neither the object
        // nor the file.
        QVERIFY(saveGamePath(ini, QString()).ok);
        QCOMPARE(ini.GamePath, QStringLiteral("/old/"));
        QCOMPARE(readAll(path), content);
    }

    void unwritableSettingsAreReported()
    {
        QTemporaryDir tmp;
        const QString path = impossibleDir(tmp) + QStringLiteral("/Trellmoor.ini");
        TSecIni ini;
        // The load fails and nothing is created, yet the defaults (Width 1123, AutoDraw true) are
        // still in place for the program to use.
        const IniOutcome load = LoadSecIni(ini, path);
        QVERIFY(!load.ok);
        QVERIFY(!load.created);
        QVERIFY(!load.error.isEmpty());
        QCOMPARE(ini.fWidth, 1123);
        QCOMPARE(ini.bAutoDraw, true);
        // Saving to the same impossible path also fails and sets a message.
        const IniOutcome save = saveGamePath(ini, QStringLiteral("/g"));
        QVERIFY(!save.ok);
        QVERIFY(!save.error.isEmpty());
    }

    void iniLocation()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.path();
        p.configDir = tmp.filePath(QStringLiteral("config"));
        // A writable program folder keeps the settings file beside the executable.
        QCOMPARE(GetIniName(p), QDir(tmp.path()).filePath(QStringLiteral("Trellmoor.ini")));
        p.exeDir = impossibleDir(tmp);
        // A program folder that cannot be written falls back to configDir.
        QCOMPARE(GetIniName(p), QDir(p.configDir).filePath(QStringLiteral("Trellmoor.ini")));

        // An installed program (bin/ beside share/trellmoor/DataRes) keeps its settings in the
        // user's folder even when it may write into bin/ (as an administrator may).
        p.exeDir = tmp.filePath(QStringLiteral("usr/bin"));
        QVERIFY(QDir().mkpath(p.exeDir));
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("usr/share/trellmoor/DataRes"))));
        QVERIFY(p.installedLayout());
        QCOMPARE(GetIniName(p), QDir(p.configDir).filePath(QStringLiteral("Trellmoor.ini")));
        // A DataRes folder beside the executable makes it portable again.
        QVERIFY(QDir().mkpath(p.exeDir + QStringLiteral("/DataRes")));
        QVERIFY(!p.installedLayout());
        QCOMPARE(GetIniName(p), QDir(p.exeDir).filePath(QStringLiteral("Trellmoor.ini")));
    }

    // BackupKeep is clamped to 1..1000. A missing key or a non-number gives 10.
    void backupKeepIsBounded_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("keep");
        QTest::newRow("missing: 10") << QByteArray() << 10;
        QTest::newRow("3") << QByteArray("BackupKeep=3") << 3;
        QTest::newRow("0 keeps one") << QByteArray("BackupKeep=0") << 1;
        QTest::newRow("negative keeps one") << QByteArray("BackupKeep=-4") << 1;
        QTest::newRow("at most 1000") << QByteArray("BackupKeep=5000") << 1000;
        QTest::newRow("not a number: 10") << QByteArray("BackupKeep=many") << 10;
    }
    void backupKeepIsBounded()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, keep);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        writeAll(path, "[Config]\r\n" + line + "\r\n");
        TSecIni ini;
        QVERIFY(LoadSecIni(ini, path).ok);
        QCOMPARE(int(ini.BackupKeep), keep);
    }

    // "最近打开": most recent first, the same scenario once, ten at most; kept across a restart, a
    // vanished file included (shown disabled) until it is removed; the rest of the file untouched.
    void recentFilesSurviveARestart()
    {
        test::DemoFixture fx;
        QVERIFY(fx.ok());
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        writeAll(path, "; mine\r\n[Config]\r\nGamePath=C:\\Games\\\r\nShowPosition=4\r\n");
        TSecIni ini;
        QVERIFY(LoadSecIni(ini, path).ok);

        const QString mine = fx.scratch(QStringLiteral("mine.s13"));
        QVERIFY(QFile::copy(fx.paths().secFile, mine));
        // Four entries, added oldest first. A scenario entry is a game folder plus a scenario id.
        QVERIFY(addRecent(ini, RecentEntry::file(mine)).ok);
        QVERIFY(addRecent(ini, RecentEntry::scenario(fx.gamePath(), -1)).ok);
        QVERIFY(addRecent(ini, RecentEntry::scenario(fx.gamePath(), 34)).ok);
        QVERIFY(addRecent(ini, RecentEntry::file(fx.paths().sharedFile)).ok);
        // The same scenarios again, spelled differently: they move to the front.
        QVERIFY(addRecent(ini, RecentEntry::scenario(fx.gamePath().chopped(1), -1)).ok);
        // The /./ spelling is the same file: it moves to the front instead of adding a fifth
        // entry.
        QVERIFY(addRecent(ini, RecentEntry::file(QFileInfo(mine).path() + QStringLiteral("/./mine.s13"))).ok);
        QCOMPARE(ini.Recent.entries().size(), 4);
        QVERIFY(ini.Recent.entries()[0].sameAs(RecentEntry::file(mine)));
        QVERIFY(ini.Recent.entries()[1].sameAs(RecentEntry::scenario(fx.gamePath(), -1)));
        // The same folder with a different scenario id is a different entry.
        QVERIFY(!ini.Recent.entries()[1].sameAs(RecentEntry::scenario(fx.gamePath(), 0)));

        TSecIni again;
        QVERIFY(LoadSecIni(again, path).ok);
        QCOMPARE(again.GamePath, QStringLiteral("C:\\Games\\"));
        QCOMPARE(again.frmShowPosition, 4);
        QVERIFY(readAll(path).startsWith("; mine\r\n"));
        const QList<RecentEntry>& e = again.Recent.entries();
        QCOMPARE(e.size(), 4);
        // The entry keeps the spelling used most recently, the /./ form, and the order is mine,
        // -1, shared file, 34.
        QCOMPARE(e[0].path, QFileInfo(mine).path() + QStringLiteral("/./mine.s13"));
        QVERIFY(e[0].isFile());
        QCOMPARE(e[1].scenarioId, std::optional<int>(-1));
        QCOMPARE(e[2].path, fx.paths().sharedFile);
        QCOMPARE(e[3].scenarioId, std::optional<int>(34));
        for (const RecentEntry& x : e)
            QVERIFY(x.exists());

        // A vanished file and a vanished DLC stay listed, but cannot be opened.
        QVERIFY(QFile::remove(mine) && QFile::remove(fx.dlc(34)));
        TSecIni third;
        QVERIFY(LoadSecIni(third, path).ok);
        QCOMPARE(third.Recent.entries().size(), 4);
        QVERIFY(!third.Recent.entries()[0].exists());
        QVERIFY(third.Recent.entries()[1].exists());
        QVERIFY(!third.Recent.entries()[3].exists());
        // removeRecent matches with sameAs, so the plain spelling removes the /./ entry.
        QVERIFY(removeRecent(third, RecentEntry::file(mine)).ok);
        TSecIni fourth;
        QVERIFY(LoadSecIni(fourth, path).ok);
        QCOMPARE(fourth.Recent.entries().size(), 3);
        QVERIFY(fourth.Recent.entries()[0].sameAs(RecentEntry::scenario(fx.gamePath(), -1)));

        // Ten at most: the oldest go.
        for (int i = 0; i < 12; ++i)
            addRecent(fourth, RecentEntry::file(tmp.filePath(QStringLiteral("f%1.s13").arg(i))));
        TSecIni fifth;
        QVERIFY(LoadSecIni(fifth, path).ok);
        QCOMPARE(fifth.Recent.entries().size(), kRecentCount);
        QCOMPARE(fifth.Recent.entries().front().path, tmp.filePath(QStringLiteral("f11.s13")));
        QCOMPARE(fifth.Recent.entries().back().path, tmp.filePath(QStringLiteral("f2.s13")));
    }

    // A hand-edited list: ids that name no scenario, empty paths and duplicates are skipped.
    void recentFilesFromAHandEditedFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Trellmoor.ini"));
        // What remains is File3 with scenario 101, then File5. File1's id 50, the empty File2,
        // File4 (File3's folder and id written with forward slashes) and File12 are all dropped.
        writeAll(path, "[Recent]\r\nFile1=D:\\Game\\\r\nScenario1=50\r\nFile2=\r\nFile3=D:\\Game\\\r\n"
                       "Scenario3=101\r\nFile4=D:/Game\r\nScenario4=101\r\nFile5=/x/a.s13\r\nFile12=/x/b.s13\r\n");
        TSecIni ini;
        QVERIFY(LoadSecIni(ini, path).ok);
        const QList<RecentEntry>& e = ini.Recent.entries();
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].path, QStringLiteral("D:\\Game\\"));
        QCOMPARE(e[0].scenarioId, std::optional<int>(101));
        QCOMPARE(e[1].path, QStringLiteral("/x/a.s13"));
        QVERIFY(!e[0].exists());
    }

    // Without a writable program folder the settings go to a configuration folder that may not
    // exist yet: it is created, the file is written, and the game folder survives a restart.
    void iniInNewConfigFolder()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = impossibleDir(tmp);
        // Two levels of config folder, neither of which exists yet; the load creates them and
        // writes a new file.
        p.configDir = tmp.filePath(QStringLiteral("config/Trellmoor"));
        TSecIni ini;
        const IniOutcome first = LoadSecIni(ini, GetIniName(p));
        QVERIFY2(first.ok, qPrintable(first.error));
        QVERIFY(first.created);
        QVERIFY(QFileInfo::exists(GetIniName(p)));
        QVERIFY(saveGamePath(ini, QStringLiteral("/games/lorvane")).ok);
        TSecIni again;
        QVERIFY(LoadSecIni(again, GetIniName(p)).ok);
        // The saved path gains its trailing '/' and survives a reload.
        QCOMPARE(again.GamePath, QStringLiteral("/games/lorvane/"));
    }

    void dataResLocation()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.filePath(QStringLiteral("bin"));
        p.installedDataRes = tmp.filePath(QStringLiteral("share/trellmoor/DataRes"));
        p.userDataRes = tmp.filePath(QStringLiteral("user/DataRes"));
        QVERIFY(QDir().mkpath(p.exeDir));
        QVERIFY(QDir().mkpath(p.userDataRes));
        const QString officers = QString::fromUtf8(kGeneralNamesFile);
        const QString cities = QStringLiteral("城市.txt");

        // Installed: the shared folder, with the user's copy of written-back files first.
        QVERIFY(!p.portableDataRes());
        // Without DataRes beside the executable, the installed folder is the data folder.
        QCOMPARE(p.dataResDir(), p.installedDataRes);
        QCOMPARE(p.dataFile(officers), QDir(p.installedDataRes).filePath(officers));
        writeAll(QDir(p.userDataRes).filePath(officers), "x");
        writeAll(QDir(p.userDataRes).filePath(cities), "x");
        // A user copy of the officer names file is used in place of the installed one. The same is
        // not done for 城市.txt, even though a user copy exists.
        QCOMPARE(p.dataFile(officers), QDir(p.userDataRes).filePath(officers));
        QCOMPARE(p.dataFile(cities), QDir(p.installedDataRes).filePath(cities));

        // Portable: DataRes beside the executable.
        QVERIFY(QDir().mkpath(p.exeDir + QStringLiteral("/DataRes")));
        // A DataRes folder beside the executable takes over, and files are then looked up there.
        QVERIFY(p.portableDataRes());
        QCOMPARE(p.dataResDir(), QDir(p.exeDir).filePath(QStringLiteral("DataRes")));
        QCOMPARE(p.dataFile(cities), QDir(p.dataResDir()).filePath(cities));
    }

    void detectFindsRealFolders()
    {
        // detect() reads the real environment: exeDir is the test binary's folder, and the other
        // two paths are filled in.
        const AppPaths p = AppPaths::detect();
        QCOMPARE(p.exeDir, QCoreApplication::applicationDirPath());
        QVERIFY(!p.configDir.isEmpty());
        QVERIFY(!p.installedDataRes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
