// The DataRes name lists, the officer-name save, the colour code list and the tactic template.

#include "settings/ref_lists.h"
#include "util/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace trell;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file never
// matches expected non-empty bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Parent folders are created first so tests can write straight into nested DataRes paths. A
// failing QVERIFY or QCOMPARE here only returns from this helper: the failure is recorded, but the
// calling test keeps running.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Prepends the FF FE byte-order mark and copies the QString's UTF-16 code units raw, which gives
// little-endian bytes on a little-endian host. For example, "ab" becomes FF FE 61 00 62 00.
QByteArray utf16le(const QString& text)
{
    return QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

// The range is half-open: numbered("T", 0, 3) gives T0, T1, T2. An empty prefix yields bare
// numbers, which is how the default-padded lists are spelled.
QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList l;
    for (int n = from; n < to; ++n)
        l << prefix + QString::number(n);
    return l;
}

// Sets byte k to (seed*7 + k) truncated to 8 bits, so each seed gives a reproducible pattern that
// memcmp can recognise after loading.
TS13Tactic sampleTactic(int seed)
{
    TS13Tactic t;
    auto* b = reinterpret_cast<unsigned char*>(&t);
    for (std::size_t k = 0; k < sizeof t; ++k)
        b[k] = static_cast<unsigned char>(seed * 7 + int(k));
    return t;
}

// Writes a length byte, the tag, a NUL, a 4-byte size field in host order, a 16-bit little-endian
// record count, the raw records, and then extraBytes of filler. The count and the real record
// number are separate so rows can make them disagree. With a 9-byte tag the header is 1+9+1+4+2 =
// 17 bytes.
QByteArray templateFile(std::uint8_t len, const QByteArray& tag, int declared, int records, int extraBytes = 0)
{
    QByteArray b;
    b.append(char(len));
    b.append(tag);
    b.append('\0');
    const std::uint32_t size = 62;
    b.append(reinterpret_cast<const char*>(&size), 4);
    // The count is written low byte first, so 250 becomes FA 00.
    b.append(char(declared & 0xFF));
    b.append(char(declared >> 8));
    for (int i = 0; i < records; ++i) {
        const TS13Tactic t = sampleTactic(i);
        b.append(reinterpret_cast<const char*>(&t), sizeof t);
    }
    b.append(QByteArray(extraBytes, '\x11'));
    return b;
}

} // namespace

// Each private slot is one test case. A slot named X_data adds rows, and X then runs once per row,
// reading each row through QFETCH or QTEST.
class TestSettingsLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noDataResGivesDefaultNames()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.path();
        // The installed folder does not exist and exeDir is an empty temporary folder, so no list
        // file is found and every list falls back to generated defaults.
        p.installedDataRes = tmp.filePath(QStringLiteral("nowhere/DataRes"));
        p.userDataRes = tmp.filePath(QStringLiteral("user/DataRes"));
        RefLists lists;
        // LoadInfoLst returns a list of problems; it stays empty here, so absent list files are
        // not reported as errors.
        QVERIFY(LoadInfoLst(lists, p).isEmpty());

        QCOMPARE(lists[nlGeneral], numbered(QString(), 0, 2165));
        QCOMPARE(lists[nlCity], numbered(QStringLiteral("城市"), 0, 60));
        QCOMPARE(lists[nlTactic],
                 numbered(QStringLiteral("战法"), 0, 250) + numbered(QStringLiteral("登陆战法"), 250, 300));
        QCOMPARE(lists[nlPass], numbered(QString(), 0, 20));
        QCOMPARE(lists[nlTribeEffect].front(), QStringLiteral("部落类型0"));
        QCOMPARE(lists[nlTribeType].back(), QStringLiteral("部落类型说明29"));
        QCOMPARE(lists[nlMinister].back(), QStringLiteral("重臣特性19"));
        // Every list is padded to its spec length except the tactic list. That list holds 300
        // entries: 0..249 with the first prefix and 250..299 with the second.
        for (int i = 0; i < kNameListCount; ++i)
            QCOMPARE(lists[NameListId(i)].size(), i == nlTactic ? 300 : nameListSpec(NameListId(i)).length);
        QCOMPARE(lists.colors, defaultColorLines());
        // With no officer-name file read, generalNamesSource stays empty.
        QVERIFY(lists.generalNamesSource.isEmpty());
    }

    void longListsKeepEveryLine()
    {
        QTemporaryDir tmp;
        writeAll(tmp.filePath(QStringLiteral("战法.txt")), numbered(QStringLiteral("T"), 0, 260).join('\n').toUtf8());
        writeAll(tmp.filePath(QStringLiteral("武将.txt")),
                 utf16le(numbered(QStringLiteral("G"), 0, 3000).join("\r\n")));
        RefLists lists;
        // The overload taking a folder path reads the list files directly from that folder.
        LoadInfoLst(lists, tmp.path());
        const QStringList& tactics = lists[nlTactic];
        // The 260 lines read go past the 250-entry region of the first prefix, yet all are kept.
        // Padding then continues with the second prefix from 260 up to 300.
        QCOMPARE(tactics.size(), 300);
        QCOMPARE(tactics.mid(0, 260), numbered(QStringLiteral("T"), 0, 260));
        QCOMPARE(tactics.mid(260), numbered(QStringLiteral("登陆战法"), 260, 300));
        // A file of 3000 lines is longer than the default officer list, and none of it is cut.
        QCOMPARE(lists[nlGeneral], numbered(QStringLiteral("G"), 0, 3000));
        QCOMPARE(lists.generalNamesSource, tmp.filePath(QStringLiteral("武将.txt")));
    }

    // Every row must decode to the same two names. The rows vary the encoding (GBK, UTF-8 with or
    // without a mark, UTF-16 in either byte order), the line ending (CRLF or LF) and whether a
    // final break is present.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray gbk("\xB2\xDC\xB2\xD9\r\n\xC1\xF5\xB1\xB8\r\n");
        QTest::newRow("GBK without mark") << gbk;
        QTest::newRow("GBK, LF, no final break") << QByteArray("\xB2\xDC\xB2\xD9\n\xC1\xF5\xB1\xB8");
        QTest::newRow("UTF-8 without mark") << QStringLiteral("曹操\r\n刘备\r\n").toUtf8();
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("曹操\n刘备").toUtf8();
        QTest::newRow("UTF-16 LE") << utf16le(QStringLiteral("曹操\r\n刘备\r\n"));
        // Big-endian bytes are built by hand, high byte first, because the utf16le helper only
        // produces little-endian.
        QByteArray be("\xFE\xFF");
        for (QChar c : QStringLiteral("曹操\r\n刘备"))
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        QTest::newRow("UTF-16 BE") << be;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir tmp;
        writeAll(tmp.filePath(QStringLiteral("武将.txt")), bytes);
        RefLists lists;
        QVERIFY(LoadInfoLst(lists, tmp.path()).isEmpty());
        // Entry 2 is "2" because default padding, with an empty prefix, fills in after the two
        // lines read.
        QCOMPARE(lists[nlGeneral].mid(0, 3), QStringList({"曹操", "刘备", "2"}));
    }

    // Empty text yields no lines. A final break ends the last line rather than starting a new one.
    // Inner empty lines, and empty lines before the final break, are kept, and spaces are never
    // trimmed. For example, "a\r\n\r\nc\r\n\r\n" has four breaks and gives four lines.
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList({"a", "b"});
        QTest::newRow("LF, no final break") << "a\nb" << QStringList({"a", "b"});
        QTest::newRow("empty lines kept") << "a\r\n\r\nc\r\n\r\n" << QStringList({"a", "", "c", ""});
        QTest::newRow("blanks kept") << " a \r\n" << QStringList({" a "});
    }
    void splitLines()
    {
        QFETCH(QString, text);
        QTEST(trell::splitLines(text), "lines");
    }

    // Output is UTF-16LE with a mark, and each kept entry ends in CRLF. Trailing entries that are
    // empty or blank are dropped, and the last kept entry loses its trailing spaces, so "b  "
    // becomes "b". An all-empty list writes only the FF FE mark.
    void saveListFormat_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("written");
        QTest::newRow("trailing empty entries dropped") << QStringList({"a", "b", "", ""}) << "a\r\nb\r\n";
        QTest::newRow("trailing blanks of the last entry") << QStringList({"a", "b  ", " "}) << "a\r\nb\r\n";
        QTest::newRow("inner empty entries kept") << QStringList({"a", "", "c"}) << "a\r\n\r\nc\r\n";
        QTest::newRow("nothing") << QStringList({"", ""}) << "";
    }
    void saveListFormat()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, written);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("out.txt"));
        QVERIFY(SaveLstToFile(list, path));
        QCOMPARE(readAll(path), utf16le(written));
    }

    void savingOfficerNamesRewritesTheSource()
    {
        // A full list in GBK followed by empty lines: saving drops them and writes UTF-16.
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.filePath(QStringLiteral("bin"));
        p.userDataRes = tmp.filePath(QStringLiteral("user/DataRes"));
        const QString source = p.exeDir + QStringLiteral("/DataRes/武将.txt");
        QStringList names = numbered(QStringLiteral("武将名"), 0, 2165);
        names[0] = QStringLiteral("曹操");
        QByteArray gbk("\xB2\xDC\xB2\xD9\r\n");
        // Entry 0 is the GBK byte sequence; entries 1..2164 are the ASCII names N1..N2164.
        for (int i = 1; i < 2165; ++i)
            gbk += QByteArray("N") + QByteArray::number(i) + "\r\n";
        // The three extra empty lines load as entries, giving the 2168 checked below. Saving drops
        // them again.
        gbk += "\r\n\r\n\r\n";
        writeAll(source, gbk);

        RefLists lists;
        LoadInfoLst(lists, p);
        QCOMPARE(lists[nlGeneral].size(), 2168);
        QCOMPARE(lists.generalNamesSource, source);
        const SaveNamesOutcome out = saveGeneralNames(lists, p);
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(out.path, source);

        const QByteArray bytes = readAll(source);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        // The explicit length of 14 is needed because the literal contains NUL bytes, where the
        // QByteArray constructor would otherwise stop. The bytes are "N2164" plus CRLF in
        // UTF-16LE.
        QVERIFY(bytes.endsWith(QByteArray("N\0"
                                          "2\0"
                                          "1\0"
                                          "6\0"
                                          "4\0"
                                          "\r\0\n\0",
                                          14)));
        const DecodedText d = decodeText(bytes);
        QCOMPARE(d.encoding, TextEncoding::Utf16LE);
        const QStringList lines = trell::splitLines(d.text);
        QCOMPARE(lines.size(), 2165);
        QCOMPARE(lines.front(), QStringLiteral("曹操"));
        // No line ends in a stray CR, so each CRLF was split as a whole.
        QCOMPARE(lines.count(QStringLiteral("\r")), 0);
        // The source folder could be written, so nothing went to the user folder.
        QVERIFY(!QDir(p.userDataRes).exists(QStringLiteral("武将.txt")));
    }

    void savingOfficerNamesFallsBackToTheUserFolder()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.filePath(QStringLiteral("bin"));
        p.userDataRes = tmp.filePath(QStringLiteral("user/DataRes"));
        const QString dataRes = p.exeDir + QStringLiteral("/DataRes");
        writeAll(dataRes + QStringLiteral("/武将.txt"), QStringLiteral("张辽\n").toUtf8());
        RefLists lists;
        LoadInfoLst(lists, p);
        QCOMPARE(lists[nlGeneral].front(), QStringLiteral("张辽"));

        // The folder it came from can no longer take files (not even for an administrator).
        QVERIFY(QDir(dataRes).removeRecursively());
        writeAll(dataRes, "not a folder");
        lists[nlGeneral][0] = QStringLiteral("李典");
        const SaveNamesOutcome out = saveGeneralNames(lists, p);
        QVERIFY2(out.ok, qPrintable(out.error));
        const QString user = QDir(p.userDataRes).filePath(QStringLiteral("武将.txt"));
        // The save falls back to the user folder and points generalNamesSource at the new copy.
        QCOMPARE(out.path, user);
        QCOMPARE(lists.generalNamesSource, user);

        // The next start reads the user's copy first.
        QVERIFY(QFile::remove(dataRes));
        QVERIFY(QDir().mkpath(dataRes));
        writeAll(dataRes + QStringLiteral("/武将.txt"), QStringLiteral("张辽\n").toUtf8());
        RefLists again;
        LoadInfoLst(again, p);
        QCOMPARE(again[nlGeneral].front(), QStringLiteral("李典"));
    }

    void failedSaveIsReported()
    {
        QTemporaryDir tmp;
        writeAll(tmp.filePath(QStringLiteral("file")), "x");
        AppPaths p;
        // Every path lies under the regular file "file", so no folder can be created. The save
        // fails with a message, and generalNamesSource stays empty.
        p.exeDir = tmp.filePath(QStringLiteral("file/bin"));
        p.installedDataRes = tmp.filePath(QStringLiteral("file/share"));
        p.userDataRes = tmp.filePath(QStringLiteral("file/user"));
        RefLists lists;
        LoadInfoLst(lists, p);
        const SaveNamesOutcome out = saveGeneralNames(lists, p);
        QVERIFY(!out.ok);
        QVERIFY(!out.error.isEmpty());
        QVERIFY(lists.generalNamesSource.isEmpty());
    }

    // A row needs a tab, then '#' and exactly six hex digits. Lower-case digits and a trailing
    // space after the colour are accepted, while an empty colour or a missing tab drops the row.
    void colourRows_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("good lines") << QStringList({"A\t#E73333", "B\t#060302 "}) << QStringList({"A", "B"});
        QTest::newRow("line without tab")
            << QStringList({"A\t#E73333", "B #7CE6D8", "C\t#7CE6D8"}) << QStringList({"A", "C"});
        QTest::newRow("colours that are not #RRGGBB")
            << QStringList({"A\t#E7333", "B\tE73333", "C\t#GG0000", "D\t#E733331", "E\t", "F\t#a0b0c0"})
            << QStringList({"F"});
    }
    void colourRows()
    {
        QFETCH(QStringList, lines);
        QStringList codes;
        for (const MsgColorRow& r : msgColorRows(lines))
            codes << r.code;
        QTEST(codes, "codes");
    }

    void colourList()
    {
        const std::vector<MsgColorRow> rows = msgColorRows(defaultColorLines());
        QCOMPARE(rows.size(), std::size_t(48));
        QCOMPARE(rows[10].code, QStringLiteral("[0x1B][0x43][0x3A-3F]"));
        const MsgColorRow& red = rows[13];
        QCOMPARE(red.colorText, QStringLiteral("#E73333"));
        // E7 hex is 231 and 33 hex is 51.
        QCOMPARE(int(red.r), 231);
        QCOMPARE(int(red.g), 51);
        QCOMPARE(int(red.b), 51);

        QTemporaryDir tmp;
        writeAll(tmp.filePath(QStringLiteral("颜色.txt")), utf16le(QStringLiteral("X\t#010203\r\nbroken\r\n")));
        RefLists lists;
        LoadInfoLst(lists, tmp.path());
        // lists.colors keeps raw lines, including invalid ones; only msgColorRows filters them.
        QCOMPARE(lists.colors, QStringList({"X\t#010203", "broken"}));
    }

    void tacticTemplate_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("ok");
        QTest::newRow("valid") << templateFile(9, "TacticsMD", 3, 3) << 3 << true;
        QTest::newRow("no records") << templateFile(9, "TacticsMD", 0, 0) << 0 << true;
        // A count of 250 over only 2 records loads just those 2, and the 30 filler bytes do not
        // make a third.
        QTest::newRow("count above the records held") << templateFile(9, "TacticsMD", 250, 2, 30) << 2 << true;
        QTest::newRow("count below the records held") << templateFile(9, "TacticsMD", 1, 3) << 1 << true;
        // The header must have a length byte of 9 and the exact tag; a longer, shorter or
        // different tag fails.
        QTest::newRow("longer tag") << templateFile(10, "TacticsMDX", 1, 1) << 0 << false;
        QTest::newRow("length byte not 9") << templateFile(8, "TacticsMD", 1, 1) << 0 << false;
        QTest::newRow("other tag") << templateFile(9, "TacticsMX", 1, 1) << 0 << false;
        // Twelve bytes cut the 17-byte header inside the size field.
        QTest::newRow("short header") << templateFile(9, "TacticsMD", 1, 0).left(12) << 0 << false;
        // An empty file fails, unlike a missing file, which succeeds.
        QTest::newRow("empty file") << QByteArray() << 0 << false;
    }
    void tacticTemplate()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("默认参数模板.S13"));
        writeAll(path, file);
        RefLists lists;
        lists.TplTacticArr.resize(5); // an earlier template never shows through
        QString error;
        QTEST(LoadTacticTemplate(lists, path, &error), "ok");
        // Failed rows expect 0 records, so a failed load also clears the array.
        QCOMPARE(int(lists.TplTacticArr.size()), records);
        for (int i = 0; i < records; ++i) {
            const TS13Tactic want = sampleTactic(i);
            QVERIFY(std::memcmp(&lists.TplTacticArr[std::size_t(i)], &want, sizeof want) == 0);
        }
    }

    void startupLoadsListsAndTemplate()
    {
        QTemporaryDir tmp;
        AppPaths p;
        p.exeDir = tmp.path();
        p.userDataRes = tmp.filePath(QStringLiteral("user"));
        writeAll(tmp.filePath(QStringLiteral("DataRes/城市.txt")), utf16le(QStringLiteral("襄平\r\n北平\r\n")));
        writeAll(tmp.filePath(QStringLiteral("DataRes/默认参数模板.S13")), templateFile(9, "TacticsMD", 2, 2));
        RefLists lists;
        // loadRefLists reads both the lists and the template from exeDir/DataRes. The city list is
        // padded from entry 2 onward.
        QVERIFY(loadRefLists(lists, p).isEmpty());
        QCOMPARE(lists[nlCity].mid(0, 3), QStringList({"襄平", "北平", "城市2"}));
        QCOMPARE(lists.TplTacticArr.size(), std::size_t(2));

        writeAll(tmp.filePath(QStringLiteral("DataRes/默认参数模板.S13")), templateFile(10, "TacticsMDX", 2, 2));
        // Reloading into the same object with a bad template yields exactly one problem naming the
        // file, and the earlier two records are gone.
        const QStringList problems = loadRefLists(lists, p);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.front().contains(QStringLiteral("默认参数模板.S13")));
        QVERIFY(lists.TplTacticArr.empty());
    }

    void missingTemplateIsEmpty()
    {
        QTemporaryDir tmp;
        RefLists lists;
        lists.TplTacticArr.resize(2);
        QString error;
        // A template file that does not exist counts as success: the array is emptied and no error
        // text is set.
        QVERIFY(LoadTacticTemplate(lists, tmp.filePath(QStringLiteral("默认参数模板.S13")), &error));
        QVERIFY(lists.TplTacticArr.empty());
        QVERIFY(error.isEmpty());
    }
};

// Runs the tests under a QCoreApplication with no GUI. The moc include is needed because this
// Q_OBJECT class is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestSettingsLists)
#include "tst_settings_lists.moc"
