// Opening every kind of source from a demo game folder: what is loaded, what SecInfo says, that
// storing without edits gives back the blob byte for byte, and how game files are found.

#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_content.h"
#include "demo_fixture.h"
#include "util/game_path.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Picks the branch in openAndRoundTrip. The data rows carry it as a plain int column, so each
// value is cast with int() where it is added.
enum Source { Archive, Dlc, SharedFile, SecFile };

} // namespace

// Reads the two demo folders built once in initTestCase. caseInsensitiveLookup adds and removes
// folders, so it builds its own DemoFixture instead.
class TestContainerOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    std::unique_ptr<DemoFixture> m_fxOther; // folders and files spelled in other cases

    // Returns the mixed-case fixture when other is true. Both pointers are set only in
    // initTestCase, so this must not be called before it has run.
    const DemoFixture& fixture(bool other) const { return other ? *m_fxOther : *m_fx; }

private Q_SLOTS:
    // A failed QVERIFY here stops the whole run, so no test starts without both folders. The
    // second fixture spells folders and files in other cases and stores DLC 31 raw; the rows
    // marked other rely on both.
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        demo::DemoFolderOptions o;
        o.otherCase = true;
        o.rawDlcId = 31;
        m_fxOther = std::make_unique<DemoFixture>(o);
        QVERIFY2(m_fxOther->ok(), qPrintable(m_fxOther->error()));
        // Checks that the mixed spelling really reached the disk, so the case-insensitive lookups
        // are exercised later. DATA1.S13 is stored as PK/Data1.s13, and DLC 30's D00161.bin as
        // Res/Pk/d00161.BIN.
        QVERIFY(QFileInfo::exists(m_fxOther->gamePath() + QStringLiteral("PK/Data1.s13")));
        QVERIFY(QFileInfo::exists(m_fxOther->gamePath() + QStringLiteral("Res/Pk/d00161.BIN")));
    }

    // What the demo writer promises: entries into DATA1.S13, one DLC saved raw, the loose files and
    // the name lists as UTF-16 LE text with a byte-order mark and CRLF line ends.
    void demoFolderLayout()
    {
        const demo::DemoPaths& p = m_fx->paths();
        const QByteArray data0 = readFile(p.data0);
        const qint64 size1 = QFileInfo(p.data1).size();
        // Ids -1 to 10 are the shared scenario and the built-ins 0 to 10, and each has an entry in
        // DATA0.S13.
        for (int id = -1; id <= 10; ++id) {
            const qsizetype at = qsizetype(SecnEntryPos(id));
            // The entry's 64-bit offset at byte 0 and its 32-bit length at byte 16 must name a
            // span that lies inside DATA1.S13.
            QVERIFY(i64At(data0, at) > 0 && i64At(data0, at) + u32At(data0, at + 16) <= size1);
            // Byte 24 of an entry is the packed flag. Every demo entry starts packed, which
            // archiveSaves relies on when it checks the flip to 0.
            QCOMPARE(int(data0[at + 24]), 1);
        }
        // Each packed DLC starts with the marker and a zero flag at index 3. DLC 102 below has 2
        // there instead, the raw form that a DLC save writes.
        for (const int id : {30, 31, 32, 33, 34, 35, 100, 101}) {
            const QByteArray dlc = readFile(p.dlc(id));
            QVERIFY(dlc.startsWith(QByteArray("zp1\0", 4)));
        }
        QCOMPARE(readFile(p.dlc(102)).at(3), '\2');
        // The independent file is 879048 bytes plus 24 of padding, a length fileSaves must keep
        // unchanged. The base-game file is 638212 bytes, the size readSecFile must return in
        // openFileRefusesOtherKinds.
        QCOMPARE(QFileInfo(p.sharedFile).size(), qint64(1105572));
        QCOMPARE(QFileInfo(p.secFile).size(), qint64(879048 + 24));
        QCOMPARE(QFileInfo(p.baseGameFile).size(), qint64(638212));
        // The registered save is a different kind of file, which openSecFile must refuse with
        // UnknownKind.
        QVERIFY(readFile(p.registeredSave).startsWith("BushouCustom"));
        for (const auto& [name, lines] : demo::nameLists()) {
            const QByteArray file = readFile(p.dataRes + QLatin1Char('/') + name);
            // Each list must start with the UTF-16 LE byte-order mark FF FE, and its text is
            // decoded from byte 2 on.
            QVERIFY2(file.startsWith("\xFF\xFE"), qPrintable(name));
            const QString text =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + 2), (file.size() - 2) / 2);
            // Every line, the last included, ends in CRLF, so lines {"a", "b"} must read
            // "a\r\nb\r\n". An empty list must give nothing after the mark.
            QCOMPARE(text, lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
    }

    // Entries in DATA0.S13 are 32 bytes apart: the shared scenario is at 30112 and built-in n at
    // 30144 + 32 × n, so built-in 4 is at 30272, 7 at 30368 and 10 at 30464. The mixed-case rows
    // expect the same positions, since only the spelling differs.
    void openAndRoundTrip_data()
    {
        QTest::addColumn<bool>("other");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("id");
        QTest::addColumn<qint64>("entryAt"); // archive: where in DATA0.S13 the entry must be read
        QTest::newRow("shared scenario") << false << int(Archive) << -1 << qint64(30112);
        QTest::newRow("built-in 0") << false << int(Archive) << 0 << qint64(30144);
        QTest::newRow("built-in 4") << false << int(Archive) << 4 << qint64(30272);
        QTest::newRow("built-in 10") << false << int(Archive) << 10 << qint64(30464);
        QTest::newRow("DLC 30 packed") << false << int(Dlc) << 30 << qint64(0);
        QTest::newRow("DLC 101 packed") << false << int(Dlc) << 101 << qint64(0);
        QTest::newRow("DLC 102 saved raw") << false << int(Dlc) << 102 << qint64(0);
        QTest::newRow("shared scenario file") << false << int(SharedFile) << 0 << qint64(0);
        QTest::newRow("independent scenario file") << false << int(SecFile) << 0 << qint64(0);
        QTest::newRow("PK/Data1.s13 shared") << true << int(Archive) << -1 << qint64(30112);
        QTest::newRow("PK/Data1.s13 built-in 7") << true << int(Archive) << 7 << qint64(30368);
        QTest::newRow("Res/Pk DLC 100 packed") << true << int(Dlc) << 100 << qint64(0);
        QTest::newRow("Res/Pk DLC 31 saved raw") << true << int(Dlc) << 31 << qint64(0);
    }
    // Opens one source and checks the loaded blob, SecInfo and SecID. It then stores the tables
    // back and requires the blob to be unchanged.
    void openAndRoundTrip()
    {
        QFETCH(bool, other);
        QFETCH(int, source);
        QFETCH(int, id);
        QFETCH(qint64, entryAt);
        const DemoFixture& fx = fixture(other);
        auto s = std::make_unique<Scenario>();
        SecnOutcome r;
        QByteArray expected;
        // Stays stSecPK unless the source is the shared scenario; every branch that can load that
        // scenario switches it to stSharePK.
        TKT_SecMode mode = stSecPK;
        QString fileName;
        switch (source) {
        case Archive:
            mode = id == -1 ? stSharePK : stSecPK;
            fileName = fx.gamePath();
            // An archive id has no DLC file, so dlcPath must come back empty, and OpenSecn then
            // reads through the game folder.
            QCOMPARE(dlcPath(fileName, id), QString());
            r = OpenSecn(*s, fileName, id);
            expected = demo::makeBlob(mode, id);
            break;
        case Dlc:
            // The DLC path must resolve to the file the fixture wrote, even when the fixture
            // spelled its folders and name in other cases.
            fileName = dlcPath(fx.gamePath(), id);
            QCOMPARE(fileName, fx.dlc(id));
            r = OpenSecn(*s, fileName, id);
            // DLCs are independent scenarios, so their expected blob is built in stSecPK mode,
            // whether the file is packed or saved raw.
            expected = demo::makeBlob(stSecPK, id);
            break;
        case SharedFile:
            mode = stSharePK;
            fileName = fx.paths().sharedFile;
            r = openSecFile(*s, fileName);
            // A stand-alone file is loaded whole, trailing padding included, so the expected blob
            // is simply the file.
            expected = readFile(fileName);
            // id is rewritten so the SecID and name checks below match the file's content: the
            // shared file gives -1 and the independent file carries SecID 101.
            id = -1;
            break;
        case SecFile:
            fileName = fx.paths().secFile;
            r = openSecFile(*s, fileName);
            expected = readFile(fileName);
            id = 101;
            break;
        }
        QVERIFY2(r.ok(), qPrintable(r.detail));
        // A successful open reports result 1, while SaveSecn reports 0 on success.
        QCOMPARE(r.result, 1);
        QCOMPARE(s->mode(), mode);
        QVERIFY(s->msSecData == expected);
        // SecID is a single byte, so the id is masked: -1 & 0xFF gives 255, and 101 stays 101.
        QCOMPARE(int(s->S13GlobalInfo.SecID), id & 0xFF);

        const TKT_SecInfo& i = s->SecInfo;
        // The file name is the path handed to the open call, which for an archive is the game
        // folder rather than DATA1.S13.
        QCOMPARE(i.S_FileName, fileName);
        // S_Len is the whole blob length, padding included for the stand-alone files.
        QCOMPARE(i.S_Len, std::uint32_t(expected.size()));
        QCOMPARE(i.S_Name, secnName(id));
        if (source == Archive) {
            QCOMPARE(i.S_FType, ftData);
            QCOMPARE(i.S_ID, id);
            // S_Pos must equal the 64-bit offset stored in the entry at entryAt, which is where
            // the blob starts in DATA1.S13.
            QCOMPARE(i.S_Pos, i64At(readFile(fx.paths().data0), entryAt));
        } else if (source == Dlc) {
            QCOMPARE(i.S_FType, ftDLC);
            QCOMPARE(i.S_ID, id);
            QCOMPARE(i.S_Pos, 0);
        } else {
            QCOMPARE(i.S_FType, ftSec);
            // A stand-alone file records S_ID 0, even though its SecID and name come from its
            // content.
            QCOMPARE(i.S_ID, 0);
            QCOMPARE(i.S_Pos, 0);
        }

        // Tables out and back in without edits: the blob as loaded, byte for byte.
        const QByteArray loaded = s->msSecData;
        // The copy is taken first because StoreSecnTables writes the table arrays back into
        // msSecData in the given mode. Any byte it lays down differently shows up in the
        // comparison.
        QVERIFY(StoreSecnTables(*s, mode));
        QVERIFY(s->msSecData == loaded);
    }

    void names()
    {
        // Ids with no scenario, whether in the gaps between the ranges or past either end, must
        // give an empty name rather than fail.
        const std::pair<int, const char*> cases[] = {{-1, "共享剧本"},
                                                     {0, "黄巾之乱"},
                                                     {4, "三顾茅芦"},
                                                     {10, "出师表"},
                                                     {30, "DLC英雄十三杰"},
                                                     {35, "DLC汉室三分战"},
                                                     {100, "DLC四夷六国"},
                                                     {101, "DLC五路侵攻"},
                                                     {102, "DLC姜维北伐"},
                                                     {11, ""},
                                                     {29, ""},
                                                     {36, ""},
                                                     {50, ""},
                                                     {99, ""},
                                                     {103, ""},
                                                     {-2, ""}};
        for (const auto& [id, name] : cases)
            QCOMPARE(secnName(id), QString::fromUtf8(name));
        // DLC ids map to file names; 36, one past the last DLC of the 30 range, has none.
        QCOMPARE(secnDlcFile(30), QStringLiteral("D00161.bin"));
        QCOMPARE(secnDlcFile(102), QStringLiteral("D01807.bin"));
        QCOMPARE(secnDlcFile(36), QString());
        // The entry position steps by 32 bytes per id, with -1 lying just before 0. An id past 10
        // gives -1, meaning there is no entry.
        QCOMPARE(SecnEntryPos(-1), 30112);
        QCOMPARE(SecnEntryPos(0), 30144);
        QCOMPARE(SecnEntryPos(10), 30464);
        QCOMPARE(SecnEntryPos(11), -1);
        auto s = std::make_unique<Scenario>();
        // Id 50 has no name, no entry and no DLC file, so OpenSecn refuses it as Unsupported.
        const SecnOutcome r = OpenSecn(*s, m_fx->gamePath(), 50);
        QVERIFY(!r.ok());
        QCOMPARE(r.error, SecnError::Unsupported);
    }

    // "打开剧本文件": size limits and the name from SecID.
    void openFile_data()
    {
        // The rows set the size limits. The blob must be at least the mode's size and may run up
        // to 65536 bytes over, so one byte short gives WrongMode and 65537 over gives TooLarge.
        // SecID 50 still opens, only with an empty name.
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("sizeDelta"); // bytes added to (or cut from) the mode's size
        QTest::addColumn<int>("secId");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("name");
        const auto none = int(SecnError::None);
        // Shared rows keep SecID 255, the byte form of id -1.
        QTest::newRow("shared, exact size") << true << 0 << 255 << none << "共享剧本";
        QTest::newRow("shared, one byte short") << true << -1 << 255 << int(SecnError::WrongMode) << "";
        QTest::newRow("shared, export padding") << true << 28 << 255 << none << "共享剧本";
        QTest::newRow("shared, 64 KiB over") << true << 65536 << 255 << none << "共享剧本";
        QTest::newRow("shared, 64 KiB + 1 over") << true << 65537 << 255 << int(SecnError::TooLarge) << "";
        QTest::newRow("independent, exact size") << false << 0 << 101 << none << "DLC五路侵攻";
        QTest::newRow("independent, one byte short") << false << -1 << 101 << int(SecnError::WrongMode) << "";
        QTest::newRow("independent, 64 KiB + 1 over") << false << 65537 << 4 << int(SecnError::TooLarge) << "";
        QTest::newRow("independent, SecID 4") << false << 24 << 4 << none << "三顾茅芦";
        QTest::newRow("independent, SecID 50") << false << 0 << 50 << none << "";
    }
    void openFile()
    {
        QFETCH(bool, shared);
        QFETCH(int, sizeDelta);
        QFETCH(int, secId);
        QFETCH(int, error);
        QFETCH(QString, name);
        const TKT_SecMode mode = shared ? stSharePK : stSecPK;
        QByteArray data = demo::makeBlob(mode, shared ? -1 : 101);
        // Writes the chosen SecID into the first byte of the global-info table, the byte the name
        // is taken from; SecID 4 gives the name of built-in 4.
        data[int(secnOffset(mode, slotGlobalInfo))] = char(secId);
        // A negative delta cuts bytes off the end, and a positive one appends zeros as export
        // padding does.
        data.resize(data.size() + sizeDelta, '\0');
        const QString path = m_fx->scratch(QStringLiteral("open_file.s13"));
        QVERIFY(writeFile(path, data));
        auto s = std::make_unique<Scenario>();
        const SecnOutcome r = openSecFile(*s, path);
        QCOMPARE(int(r.error), error);
        // On success the file must load whole, extra bytes included.
        if (r.ok()) {
            QCOMPARE(s->SecInfo.S_Name, name);
            QCOMPARE(s->mode(), mode);
            QCOMPARE(s->SecInfo.S_Len, std::uint32_t(data.size()));
            QVERIFY(s->msSecData == data);
        } else {
            // A refusal must explain itself and leave the scenario with no blob and no file name.
            QVERIFY(!r.detail.isEmpty());
            QVERIFY(s->msSecData.isEmpty());
            QVERIFY(s->SecInfo.S_FileName.isEmpty());
        }
    }

    void openFileRefusesOtherKinds()
    {
        // One scenario is reused across the refusals, so none of them may leave data in it; this
        // is checked once after the loop.
        auto s = std::make_unique<Scenario>();
        // A base-game file, a registered save and a packed DLC are each rejected as a scenario
        // file with UnknownKind.
        for (const QString& path : {m_fx->paths().baseGameFile, m_fx->paths().registeredSave, m_fx->dlc(30)}) {
            const SecnOutcome r = openSecFile(*s, path);
            QCOMPARE(r.error, SecnError::UnknownKind);
            QVERIFY(!r.detail.isEmpty());
        }
        QCOMPARE(openSecFile(*s, m_fx->scratch(QStringLiteral("missing.s13"))).error, SecnError::MissingFile);
        QVERIFY(s->msSecData.isEmpty());
        // The import may read a base-game file.
        QByteArray blob;
        TKT_SecMode mode = stOther;
        // The last argument lets readSecFile accept a base-game file, which it reports as stDefSec
        // and returns whole at 638212 bytes.
        QVERIFY(readSecFile(m_fx->paths().baseGameFile, blob, mode, true).ok());
        QCOMPARE(mode, stDefSec);
        QCOMPARE(blob.size(), qsizetype(638212));
    }

    // The shared scenario has no corps: none of an earlier scenario may show through. An
    // independent load leaves the tables it lacks as they were.
    void tablesOfBothModes()
    {
        auto s = std::make_unique<Scenario>();
        // Fills the tables with a pattern first, so a zeroed corps table can only come from the
        // open clearing it.
        scribbleTables(*s, 3);
        QVERIFY(OpenSecn(*s, m_fx->gamePath(), -1).ok());
        // The shared scenario has no corps table, so the open must clear every corps record.
        for (const TS13Corps& c : s->S13CorpsArr)
            QVERIFY(std::memcmp(&c, "\0\0\0\0\0\0\0\0\0", sizeof c) == 0);

        // Applies a new pattern, then snapshots two tables that the independent load of built-in 3
        // must leave alone.
        scribbleTables(*s, 5);
        const QByteArray tactics(reinterpret_cast<const char*>(s->S13TacticArr.data()), sizeof s->S13TacticArr);
        const QByteArray officers(reinterpret_cast<const char*>(s->S13GeneralPKArr.data()), sizeof s->S13GeneralPKArr);
        QVERIFY(OpenSecn(*s, m_fx->gamePath(), 3).ok());
        QVERIFY(QByteArray(reinterpret_cast<const char*>(s->S13TacticArr.data()), sizeof s->S13TacticArr) == tactics);
        QVERIFY(QByteArray(reinterpret_cast<const char*>(s->S13GeneralPKArr.data()), sizeof s->S13GeneralPKArr) ==
                officers);
        // Corps, by contrast, must now hold the matching bytes of built-in 3's blob over the
        // table's whole length.
        const auto corps = secnTableBytes(*s, stSecPK, slotCorps);
        QVERIFY(std::memcmp(corps.data(), demo::makeBlob(stSecPK, 3).constData() + 23884, corps.size()) == 0);
    }

    void gamePathSpellings_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("trailing slash") << "/";
        QTest::newRow("no trailing separator") << "";
        QTest::newRow("trailing backslash") << "\\";
        QTest::newRow("all backslashes") << "all\\";
    }
    void gamePathSpellings()
    {
        QFETCH(QString, spelling);
        QString game = m_fx->gamePath();
        // gamePath ends in a slash, so chop(1) gives the bare folder, to which each spelling is
        // appended. The "all\\" row also turns every slash into a backslash.
        game.chop(1);
        if (spelling == QLatin1String("all\\"))
            game = game.replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
        else
            game += spelling;
        // Every spelling must normalise to the fixture's own form, with forward slashes and one
        // trailing slash.
        QCOMPARE(normaliseGamePath(game), m_fx->gamePath());
        QVERIFY(archiveExists(game));
        // Lookups also accept the spelling as given, without normalising first, and return the
        // fixture's paths.
        QCOMPARE(archiveFile(game, QStringLiteral("DATA1.S13")), m_fx->paths().data1);
        QCOMPARE(dlcPath(game, 35), m_fx->dlc(35));
        auto s = std::make_unique<Scenario>();
        const SecnOutcome r = OpenSecn(*s, game, 2);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        // SecInfo keeps the folder as the caller spelled it, not its normalised form.
        QCOMPARE(s->SecInfo.S_FileName, game);
    }

    // Exact spelling first; else the single case-insensitive match; two matches are ambiguous.
    void caseInsensitiveLookup()
    {
        // Builds its own mixed-case folder because this test adds and removes folders beside PK.
        demo::DemoFolderOptions o;
        o.otherCase = true;
        DemoFixture fx(o);
        QVERIFY(fx.ok());
        QVERIFY(archiveExists(fx.gamePath()));
        // DATA0.S13 is not spelled that way on disk, so the single case-insensitive match,
        // PK/Data0.s13, is returned.
        QCOMPARE(archiveFile(fx.gamePath(), QStringLiteral("DATA0.S13")),
                 fx.gamePath() + QStringLiteral("PK/Data0.s13"));

#ifdef Q_OS_WIN
        // A file system that ignores case cannot hold "pk" beside "PK": nothing more to see here.
        return;
#endif
        // An exact "pk" beside "PK" wins, even though it lacks the archive.
        QVERIFY(QDir().mkpath(fx.gamePath() + QStringLiteral("pk")));
        // An exact match is taken even when the file is not below it, so nothing is found and the
        // archive counts as missing.
        const ResolvedPath exact = resolveGameFile(fx.gamePath(), QStringLiteral("pk/DATA0.S13"));
        QVERIFY(!exact.found);
        QVERIFY(!archiveExists(fx.gamePath()));
        // The empty folder is removed so the next step sees only inexact matches.
        QVERIFY(QDir().rmdir(fx.gamePath() + QStringLiteral("pk")));

        // "Pk" and "PK", neither exact: ambiguous.
        QVERIFY(QDir().mkpath(fx.gamePath() + QStringLiteral("Pk")));
        // Pk and PK both match pk when case is ignored, and neither matches exactly, so the lookup
        // fails and its detail names both.
        const ResolvedPath amb = resolveGameFile(fx.gamePath(), QStringLiteral("pk/DATA0.S13"));
        QVERIFY(!amb.found);
        QVERIFY2(amb.detail.contains(QLatin1String("ambiguous")) && amb.detail.contains(QLatin1String("PK")) &&
                     amb.detail.contains(QLatin1String("Pk")),
                 qPrintable(amb.detail));
        QVERIFY(!archiveExists(fx.gamePath()));
        auto s = std::make_unique<Scenario>();
        // OpenSecn passes the ambiguity on as MissingFile with the same wording and loads nothing.
        const SecnOutcome r = OpenSecn(*s, fx.gamePath(), -1);
        QCOMPARE(r.error, SecnError::MissingFile);
        QVERIFY2(r.detail.contains(QLatin1String("ambiguous")), qPrintable(r.detail));
        QVERIFY(s->msSecData.isEmpty());

        // No game folder: nothing is looked up in the working folder.
        QVERIFY(!resolveGameFile(QString(), QStringLiteral("pk/DATA0.S13")).found);
        // An empty game folder must not fall back to paths relative to the working folder.
        QCOMPARE(OpenSecn(*s, QString(), -1).error, SecnError::MissingFile);
        QVERIFY(!archiveExists(QString()));
        QCOMPARE(normaliseGamePath(QString()), QString());

        // A missing file: the path as asked, below what exists.
        const ResolvedPath missing = resolveGameFile(m_fx->gamePath(), QStringLiteral("res/pk/D09999.bin"));
        // On a miss the path is still returned, built from the game folder plus the relative path
        // exactly as asked, so messages can show it.
        QVERIFY(!missing.found);
        QCOMPARE(missing.path, m_fx->gamePath() + QStringLiteral("res/pk/D09999.bin"));
    }
};

// Runs the tests without a GUI application object; the .moc include supplies the meta-object code
// for the class declared in this file.
QTEST_GUILESS_MAIN(TestContainerOpen)
#include "tst_container_open.moc"
