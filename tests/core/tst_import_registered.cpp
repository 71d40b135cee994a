// 导入登陆武将: reading the game's registered-officer save, the list texts, the officer-id
// numbering, the import per option and mode, Big5 names, the message colour codes, and the two
// commands of trellmoor-cli that list and import registered officers.

#include "container/scenario_io.h"
#include "demo_content.h"
#include "demo_fixture.h"
#include "doc/scenario_doc.h"
#include "import/bushou_import.h"
#include "model/fields.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"
#include "util/msg_color.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

constexpr qsizetype recordPos(int r)
{
    // Record r starts right after the header, with records packed back to back, so its offset is
    // kBushouRecordsOffset plus r record sizes. recordPos(4) is therefore the byte just past
    // record 3.
    return kBushouRecordsOffset + qsizetype(r) * kBushouRecordSize;
}

void put(QByteArray& save, int r, int offset, const QByteArray& bytes)
{
    // Overwrites bytes inside record r, starting at offset within that record. The caller must
    // keep offset plus bytes.size() inside the buffer, because memcpy checks no bounds.
    std::memcpy(save.data() + recordPos(r) + offset, bytes.constData(), std::size_t(bytes.size()));
}

void putByte(QByteArray& save, int r, int offset, int v)
{
    // Writes one byte of record r, for one-byte fields such as sex or drinking. v is cut to a
    // char, so 255 becomes the byte 0xFF.
    save[recordPos(r) + offset] = char(v);
}

BushouSave parsed(const QByteArray& bytes)
{
    BushouSave s;
    // A refused parse only warns and still returns s. The test's own comparisons then fail, rather
    // than this helper stopping the test.
    if (!parseBushouSave(bytes, s).ok())
        qWarning("the save was refused");
    // Returned by value, so each test patches its own copy of m_save and parses that copy.
    return s;
}

std::vector<BushouImportRow> rowsOf(const std::vector<int>& records, const BushouTargets& ids, bool checked = true)
{
    // Pairs records[i] with ids[i] into import rows that all share one checked state. ids must
    // have at least as many entries as records.
    std::vector<BushouImportRow> rows;
    for (std::size_t i = 0; i < records.size(); ++i)
        rows.push_back({records[i], ids[i], checked});
    return rows;
}

BushouOptions only(BushouOption o)
{
    // Value-initialised, so every option starts false and only index o is set.
    BushouOptions opts{};
    opts[std::size_t(o)] = true;
    return opts;
}

// The officer record of id in the scenario's mode, as bytes.
QByteArray officerBytes(const Scenario& s, int id)
{
    // Independent (stSecPK) scenarios keep officers in the PKI array and others in the PKS array.
    // The byte count returned follows the mode, because the two record types differ.
    if (s.mode() == stSecPK)
        return QByteArray(reinterpret_cast<const char*>(&s.S13GeneralPKI_Arr[std::size_t(id)]),
                          sizeof(TS13PKI_General));
    return QByteArray(reinterpret_cast<const char*>(&s.S13GeneralPKArr[std::size_t(id)]), sizeof(TS13PKS_General));
}

void fillOfficer(Scenario& s, int id, unsigned char v)
{
    // Fills the whole officer record with v. A field the import does not write then still holds v,
    // which makes stray writes show up in a byte comparison.
    if (s.mode() == stSecPK)
        std::memset(static_cast<void*>(&s.S13GeneralPKI_Arr[std::size_t(id)]), v, sizeof(TS13PKI_General));
    else
        std::memset(static_cast<void*>(&s.S13GeneralPKArr[std::size_t(id)]), v, sizeof(TS13PKS_General));
}

using FieldValues = QList<QPair<QString, int>>;

} // namespace

// Opens the demo fixture and two scenarios once for the whole run. Tests that change a scenario
// work on a copy, so these stay as they were opened.
class TestImportRegistered : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    // m_shared is opened from the shared file, and m_independent from the sec file in stSecPK
    // mode. Tests copy them through make_unique<Scenario>(*m_shared) and never change them.
    std::unique_ptr<Scenario> m_shared, m_independent;
    // Name tables loaded from the data resources. The list cells for tactic, minister, officer and
    // prestige are looked up here by the code stored in the record.
    RefLists m_names;
    QByteArray m_save; // the demo's save: records 0, 1, 3, 7, 20, 150, 151, 400, 500 and 999 used

    // Result of one CLI run. code stays -1 when the process times out or does not exit normally.
    struct Run {
        int code = -1;
        QString out, err;
    };
    // Sets LANG and LC_ALL both to lang, so the output does not depend on the machine's locale.
    // cliList passes a simplified-Chinese locale to test the switch that follows the locale.
    static Run runCli(const QStringList& args, const QString& lang = QStringLiteral("C"))
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("LC_ALL"), lang);
        p.setProcessEnvironment(env);
        p.start(cliPath(), args);
        Run r;
        // Waits up to 60 seconds. On a timeout it returns r with code -1 and no output.
        if (!p.waitForFinished(60000))
            return r;
        // A crash counts as -1 rather than as an exit code, so tests that expect 0 or 2 fail on
        // it.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    static bool haveCli()
    {
        // An empty cliPath means the CLI was not built, and the command-line tests skip.
        return !cliPath().isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        // A failing QVERIFY2 in initTestCase stops the whole run and prints the fixture's own
        // error.
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        m_shared = std::make_unique<Scenario>();
        m_independent = std::make_unique<Scenario>();
        QVERIFY(openSecFile(*m_shared, m_fx->paths().sharedFile).ok());
        QVERIFY(openSecFile(*m_independent, m_fx->paths().secFile).ok());
        // The independent-mode rows of importOption depend on this file opening in stSecPK mode.
        QCOMPARE(m_independent->mode(), stSecPK);
        LoadInfoLst(m_names, m_fx->paths().dataRes);
        // This is the in-memory image that most tests parse and patch. Tests that go through files
        // use the fixture's registeredSave path instead.
        m_save = demo::makeRegisteredOfficerSave();
    }

    // ------------------------------------------------------------ reading the save

    void listedRecords()
    {
        BushouSave save;
        QVERIFY(loadBushouSave(m_fx->paths().registeredSave, save).ok());
        // completeRecords equal to 1000 means the file on disk holds every record in full.
        QCOMPARE(save.completeRecords, 1000);
        QCOMPARE(save.listedRecords(), std::vector<int>({0, 1, 3, 7, 20, 150, 151, 400, 500, 999}));

        // A blank family name is an empty slot, whatever the given name holds.
        QByteArray bytes = m_save;
        // Only these four bytes of record 7 change: two spaces, a tab and a zero. The given name
        // and all other fields stay as they were.
        put(bytes, 7, 0, QByteArray("  \t\0", 4));
        QVERIFY(!parsed(bytes).isListed(7));
    }

    void shortSave_data()
    {
        // Each row cuts the save to size bytes. listed gives the records expected to survive the
        // cut.
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<std::vector<int>>("listed");
        QTest::newRow("header only") << qsizetype(12) << std::vector<int>{};
        QTest::newRow("up to the records") << qsizetype(kBushouRecordsOffset) << std::vector<int>{};
        // The cut falls 1000 bytes into record 3, so that record is incomplete and dropped,
        // leaving 0 and 1.
        QTest::newRow("record 3 cut short") << recordPos(3) + 1000 << std::vector<int>({0, 1});
        // recordPos(4) ends exactly at the end of record 3, so record 3 is complete and listed.
        QTest::newRow("record 3 whole") << recordPos(4) << std::vector<int>({0, 1, 3});
        // Bytes past a full save are ignored, and the listing matches the untouched save.
        QTest::newRow("longer than a save")
            << qsizetype(kBushouSaveSize) + 500 << std::vector<int>({0, 1, 3, 7, 20, 150, 151, 400, 500, 999});
    }
    void shortSave()
    {
        QFETCH(qsizetype, size);
        QFETCH(std::vector<int>, listed);
        // Appends 600 'A' bytes so the last row has extra data to ignore. Shorter rows cut these
        // bytes away anyway.
        QByteArray bytes = m_save + QByteArray(600, '\x41');
        bytes.truncate(size);
        const QString path = m_fx->scratch(QStringLiteral("short_editdata_pk.s13"));
        QVERIFY(writeFile(path, bytes));
        // Loaded over a full save: nothing of the earlier save remains, no zeros are listed.
        BushouSave save;
        // Loading the full save first fills every record. The checks below then prove that the
        // short load clears records past completeRecords and keeps nothing of the earlier save.
        QVERIFY(loadBushouSave(m_fx->paths().registeredSave, save).ok());
        QVERIFY(loadBushouSave(path, save).ok());
        QCOMPARE(save.listedRecords(), listed);
        // The array always has kBushouRecordCount entries, however short the file.
        QCOMPARE(save.S13E_BushouArr.size(), std::size_t(kBushouRecordCount));
        // Every record from completeRecords on reads as zeros, including a record whose first
        // bytes were present in the file.
        for (int r = save.completeRecords; r < kBushouRecordCount; ++r)
            QVERIFY(save.recordBytes(r) == QByteArray(kBushouRecordSize, '\0'));
    }

    void notASave()
    {
        BushouSave save;
        // A good save is loaded first, so the failed loads below can be shown to leave it as it
        // was.
        QVERIFY(loadBushouSave(m_fx->paths().registeredSave, save).ok());
        QCOMPARE(loadBushouSave(m_fx->paths().sharedFile, save).error, BushouLoadError::NotASave);
        QCOMPARE(loadBushouSave(m_fx->scratch(QStringLiteral("missing.s13")), save).error, BushouLoadError::Missing);
        // A twelve-byte text and a six-byte text are both refused, so a header must match exactly
        // and in full.
        QCOMPARE(parseBushouSave(QByteArray("BushouCustoM"), save).error, BushouLoadError::NotASave);
        QCOMPARE(parseBushouSave(QByteArray("Bushou"), save).error, BushouLoadError::NotASave);
        // The list keeps what it showed.
        QCOMPARE(save.listedRecords().size(), std::size_t(10));
        QCOMPARE(save.fileName, m_fx->paths().registeredSave);
    }

    // ------------------------------------------------------------ names

    void big5Names()
    {
        const TGBBIG5Convert convert;
        // The simplified-name checks below need the converter to support simplifying.
        QVERIFY(convert.canSimplify());
        // 諸葛謙 in Big5, as the game writes it.
        const QByteArray big5("\xBD\xD1\xB8\xAF\xC1\xBE");
        // decodeBig5 keeps the traditional characters, while BIG5ToGB also converts them to
        // simplified ones.
        QCOMPARE(convert.decodeBig5(big5), QStringLiteral("諸葛謙"));
        QCOMPARE(convert.BIG5ToGB(big5), QStringLiteral("诸葛谦"));
        QVERIFY(!QStringLiteral("诸葛谦").toLocal8Bit().isEmpty());
        // Spaces and Latin letters pass through toSimplified unchanged; only the Chinese
        // characters are mapped.
        QCOMPARE(convert.toSimplified(QStringLiteral("關羽 ABC 劉備")), QStringLiteral("关羽 ABC 刘备"));

        const BushouSave save = parsed(m_save);
        // The second field of the style chooses simplified output. Record 150 holds the same bytes
        // that were decoded above.
        QCOMPARE(bushouName(save, 150, {convert, false}), QStringLiteral("諸葛謙"));
        QCOMPARE(bushouName(save, 150, {convert, true}), QStringLiteral("诸葛谦"));
        QCOMPARE(bushouName(save, 500, {convert, true}), QStringLiteral("司马镜"));
    }

    void nameBounds()
    {
        const TGBBIG5Convert convert;
        QByteArray bytes = m_save;
        // A family name that fills its five bytes stops there; the given name starts at byte 5.
        put(bytes, 150, 0,
            QByteArray("\xBD\xD1\xB8\xAF"
                       "A"
                       "\xC1\xBE\0",
                       8));
        // A given name without a terminating zero ends with the record (the last one of the file).
        std::memset(bytes.data() + recordPos(999), 'B', kBushouRecordSize);
        const BushouSave save = parsed(bytes);
        QCOMPARE(bushouName(save, 150, {convert, false}), QStringLiteral("諸葛A謙"));
        // Every byte of record 999 is 'B'. The five family-name bytes and the given name, which
        // runs to the record's end, give kBushouRecordSize letters in total.
        QCOMPARE(bushouName(save, 999, {convert, false}), QString(kBushouRecordSize, QLatin1Char('B')));
        // A byte sequence that is not Big5 does not swallow its neighbours.
        QCOMPARE(convert
                     .decodeBig5(QByteArray("A\xFF"
                                            "B"))
                     .size(),
                 3);
    }

    // ------------------------------------------------------------ list texts

    void listTexts()
    {
        const TGBBIG5Convert convert;
        const BushouNameStyle style{convert, false};
        // There is one caption per column, and every row's text list must have the same count.
        QCOMPARE(bushouColumnCaptions().size(), int(kBushouColumnCount));
        QCOMPARE(bushouColumnCaptions().first(), QStringLiteral("编号"));
        QCOMPARE(bushouColumnCaptions().last(), QStringLiteral("其他2"));

        const BushouSave save = parsed(m_save);
        // There is one row per listed record, in record order, so rows[3] is record 7 (from 0, 1,
        // 3, 7).
        const std::vector<BushouListRow> rows = bushouListRows(save, m_names, style);
        QCOMPARE(rows.size(), std::size_t(10));
        QCOMPARE(rows[3].record, 7);
        const QStringList guan = rows[3].texts;
        QCOMPARE(guan.size(), int(kBushouColumnCount));
        // Table-backed cells are taken from m_names by the code stored in the record, so the
        // expected texts do not depend on the table contents.
        const QStringList expected = {"7",
                                      "",
                                      "關霖",
                                      "男",
                                      "1803",
                                      "偃月刀",
                                      "豪快男",
                                      "178",
                                      "236",
                                      "88",
                                      "94",
                                      "52",
                                      "40",
                                      "S",
                                      "S",
                                      "C",
                                      m_names[nlTactic].at(5),
                                      "单挑",
                                      m_names[nlMinister].at(17),
                                      "",
                                      "",
                                      "",
                                      "",
                                      m_names[nlGeneral].at(707),
                                      m_names[nlGeneral].at(12),
                                      "大胆",
                                      "武官",
                                      "○",
                                      "x",
                                      "x",
                                      "○",
                                      "无欲",
                                      "最重视",
                                      "最重视",
                                      "轻视",
                                      "75",
                                      m_names[nlPrestige].at(10),
                                      "S",
                                      "0",
                                      "0"};
        QCOMPARE(guan, expected);

        // None values show empty, codes beyond a table their number, a tactic beyond the list nothing.
        QByteArray bytes = m_save;
        // The offsets are within record 7, and each patch changes one column that is checked
        // below.
        putByte(bytes, 7, 1054, 255);    // sex
        put(bytes, 7, 1055, "\xFF\xFF"); // CG
        putByte(bytes, 7, 1063, 255);    // 统率
        // The two bytes are read little-endian: 0x2C + 0x01 × 256 = 300.
        put(bytes, 7, 1070, "\x2C\x01"); // tactic 300: past the tactic list
        putByte(bytes, 7, 1115, 0);      // drinking 0: "x"
        putByte(bytes, 7, 1116, 7);      // greed 7: no such entry
        // The two bytes are read little-endian: 0x39 + 0x30 × 256 = 12345.
        put(bytes, 7, 1102, "\x39\x30"); // 其他 12345, no thousands separator
        // bushouRowTexts gives the texts of a single record, the same as one row of
        // bushouListRows.
        const QStringList t = bushouRowTexts(parsed(bytes), 7, m_names, style);
        // 255 in a one-byte field and 0xFFFF in a two-byte field are none values and show empty.
        QCOMPARE(t[bcSex], QString());
        QCOMPARE(t[bcCG], QString());
        QCOMPARE(t[bcGovern], QString());
        QCOMPARE(t[bcTactic], QString());
        QCOMPARE(t[bcSot], QStringLiteral("x"));
        // Greed 7 has no text in its table, so the cell shows the raw code.
        QCOMPARE(t[bcMaterial], QStringLiteral("7"));
        QCOMPARE(t[bcOther], QStringLiteral("12345"));
    }

    void sortOrder()
    {
        // "编号" and the Tag 10 columns compare as integers, an empty cell as 65535.
        QVERIFY(compareBushouCells(bcRecord, QStringLiteral("9"), QStringLiteral("150")) < 0);
        // An empty cell counts as 65535, so any id up to 2164 sorts before it.
        QVERIFY(compareBushouCells(bcTargetId, QStringLiteral("2164"), QString()) < 0);
        QVERIFY(compareBushouCells(bcBirth, QStringLiteral("180"), QStringLiteral("178")) > 0);
        // An empty cell and "65535" compare as exactly equal.
        QCOMPARE(compareBushouCells(bcCG, QString(), QStringLiteral("65535")), 0);
        // Others as text, regardless of case.
        QVERIFY(compareBushouCells(bcGrade, QStringLiteral("a"), QStringLiteral("B")) < 0);
        // bcOther is sorted as text, so "9" > "150" by the first character, even though its cells
        // hold numbers.
        QVERIFY(compareBushouCells(bcOther, QStringLiteral("9"), QStringLiteral("150")) > 0);
        QVERIFY(!bushouColumnNumeric(bcOther));
    }

    // ------------------------------------------------------------ numbering

    void numbering()
    {
        const std::vector<int> edges = {0, 149, 150, 999};
        // Adaptive numbering maps records 0 to 149 to 700 + r, and records from 150 on to 1165 +
        // r. So 0→700, 149→849, 150→1315 and 999→2164.
        QCOMPARE(bushouAdaptive(edges), BushouTargets({700, 849, 1315, 2164}));

        const std::vector<int> records = {0, 1, 3};
        // Fill sequence adds the start to each record number, so record 3 gets 1003 and the ids
        // are not consecutive.
        QCOMPARE(bushouFillSequence(records, 1000), BushouTargets({1000, 1001, 1003}));
        // Selected rows are numbered consecutively from the start value. bushouClearAll(3) gives
        // three empty ids.
        QCOMPARE(bushouFillSelected(bushouClearAll(3), {0, 1, 2}, 1000), BushouTargets({1000, 1001, 1002}));
        // Selected rows are numbered from the top down, whatever order they were selected in.
        QCOMPARE(bushouFillSelected(BushouTargets({5, 6, 7}), {2, 0}, 1000), BushouTargets({1000, 6, 1001}));
        // With same-as-list, each id equals its record number.
        QCOMPARE(bushouSameAsList(records), BushouTargets({0, 1, 3}));
        // Only row 1 changes; the other rows stay empty.
        QCOMPARE(bushouSetId(bushouClearAll(3), 1, 2164), BushouTargets({-1, 2164, -1}));
        QCOMPARE(bushouSetId(bushouClearAll(3), -1, 5), bushouClearAll(3)); // no focused row

        // Cells hold plain decimal numbers and read back as the id they show.
        QCOMPARE(bushouTargetText(1315), QStringLiteral("1315"));
        // The no-target value shows as an empty cell.
        QCOMPARE(bushouTargetText(kNoBushouTarget), QString());
        QCOMPARE(bushouTargetFromText(QStringLiteral("1315")), 1315);
        // A thousands separator makes the text unreadable as a number, so it reads back as no id.
        QCOMPARE(bushouTargetFromText(QStringLiteral("1,315")), kNoBushouTarget);

        // "载入编号" repeats the last assignment; records it does not know get an empty cell.
        const BushouIDLst last = bushouIdList(records, {700, kNoBushouTarget, 703});
        // Ids are looked up by record number, not by position. So 3→703 and 0→700, record 1 keeps
        // its empty id, and record 7, which is absent from the list, gets an empty cell.
        QCOMPARE(bushouLoadIds(std::vector<int>({3, 0, 1, 7}), last), BushouTargets({703, 700, -1, -1}));
    }

    void options()
    {
        QCOMPARE(bushouOptionCaption(boLooks), QStringLiteral("CG、品级、语音、武器"));
        QCOMPARE(findBushouOption(QStringLiteral("特技")), int(boSpecialties));
        // The leading space is ignored when a caption is looked up.
        QCOMPARE(findBushouOption(QStringLiteral(" 传授特技")), int(boTeach));
        // A field name that is not an option caption gives -1.
        QCOMPARE(findBushouOption(QStringLiteral("武力")), -1);
        QStringList independent;
        for (int o = 0; o < kBushouOptionCount; ++o) {
            // Shared scenarios offer every option. Independent ones offer only the five captions
            // compared below.
            QVERIFY(bushouOptionEnabled(BushouOption(o), stSharePK));
            if (bushouOptionEnabled(BushouOption(o), stSecPK))
                independent << bushouOptionCaption(BushouOption(o));
        }
        QCOMPARE(independent, QStringList({"特技", "配偶、义兄、仇敌", "威名", "其他参数项", "传授特技"}));
    }

    // ------------------------------------------------------------ the import

    // Officer 800 filled with 0xEE takes record 7 (關霖) with one option checked: exactly the
    // option's fields change, to the record's values; in an independent scenario the options it
    // does not offer change nothing even when checked.
    void importOption_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::addColumn<int>("option");
        QTest::addColumn<FieldValues>("fields");
        // Record 7 has levels only for specialties 9, 11 and 17 (levels 4, 5 and 3). Slot n holds
        // specialty n-1 with its level, and every other slot holds ID 255 and level 0.
        const FieldValues specialties = [] {
            FieldValues v;
            for (int n = 1; n <= kSpEffSlots; ++n) {
                const int level = n == 10 ? 4 : n == 12 ? 5 : n == 18 ? 3 : 0;
                v << qMakePair(QStringLiteral("SpEff%1").arg(n), level ? n - 1 : 255)
                  << qMakePair(QStringLiteral("SpEff%1V").arg(n), level);
            }
            return v;
        }();
        // In an independent scenario, only YiLi, AiYong and AiCai of these fields are expected to
        // change (see the "independent other" row).
        const FieldValues other = {{"Birth", 178},     {"Die", 236},  {"Character", 2},  {"aType", 1},
                                   {"bLWeapon", 1},    {"bLBook", 0}, {"bLTreasure", 0}, {"Sot", 2},
                                   {"Material", 0},    {"YiLi", 4},   {"AiYong", 4},     {"AiCai", 1},
                                   {"Personality", 75}};
        // 707 and 12 are the same indexes that the list test looks up in the officer table for
        // this record.
        const FieldValues spouse = {{"Wife1", 65535}, {"Brother", 707}, {"Enemy", 12}};
        const FieldValues renown = {{"Prestige", 10}};
        const FieldValues teach = {{"TeachSpEff", 17}};
        // Each option's fields are listed in the order bushouOptionFields must return them,
        // because importOption compares the two lists in that order.
        const QList<std::pair<BushouOption, FieldValues>> shared = {
            {boAbilities, {{"InitGovern", 88}, {"InitForce", 94}, {"InitIntellect", 52}, {"InitPolitic", 40}}},
            {boTroops, {{"GunSuitable", 3}, {"RideSuitable", 3}, {"BowSuitable", 0}}},
            {boTactic, {{"TacticID", 5}}},
            {boMinister, {{"MinisterSpEff", 17}}},
            {boSpecialties, specialties},
            {boFamily, {{"Bloodline", 65535}, {"Father", 65535}, {"Mother", 65535}}},
            {boSpouse, spouse},
            {boLooks, {{"CG", 1803}, {"Grade", 3}, {"Voice", 3}, {"Weapon", 6}}},
            {boRenown, renown},
            {boOther, other},
            {boTeach, teach},
        };
        for (const auto& [o, f] : shared)
            QTest::addRow("shared %s", qPrintable(bushouOptionCaption(o))) << false << int(o) << f;
        // Options not offered in independent mode expect no field at all, so the officer must stay
        // all 0xEE.
        for (const BushouOption o : {boAbilities, boTroops, boTactic, boMinister, boFamily, boLooks})
            QTest::addRow("independent %s (not offered)", qPrintable(bushouOptionCaption(o)))
                << true << int(o) << FieldValues{};
        QTest::newRow("independent specialties") << true << int(boSpecialties) << specialties;
        QTest::newRow("independent spouse") << true << int(boSpouse) << spouse;
        QTest::newRow("independent renown") << true << int(boRenown) << renown;
        QTest::newRow("independent other")
            << true << int(boOther) << FieldValues{{"YiLi", 4}, {"AiYong", 4}, {"AiCai", 1}};
        QTest::newRow("independent teach") << true << int(boTeach) << teach;
    }
    void importOption()
    {
        QFETCH(bool, independent);
        QFETCH(int, option);
        QFETCH(FieldValues, fields);
        // Works on a copy, so the shared scenarios stay as opened for later rows.
        auto s = std::make_unique<Scenario>(independent ? *m_independent : *m_shared);
        fillOfficer(*s, 800, 0xEE);
        const QByteArray before = officerBytes(*s, 800);
        // Imports record 7 into officer 800 with only this row's option checked.
        const BushouImportResult r = importBushou(*s, parsed(m_save), rowsOf({7}, {800}), only(BushouOption(option)));
        QVERIFY(r.ok());
        QCOMPARE(r.imported, 1);

        // The field layout must follow the scenario's mode, matching the array that officerBytes
        // reads.
        const RecordType type = independent ? RecordType::PKI_General : RecordType::PKS_General;
        QByteArray expected = before;
        QStringList names;
        // The expected bytes are the 0xEE image with each listed field written in. Any other byte
        // the import changes makes the comparison below fail.
        for (const auto& [name, value] : fields) {
            const FieldDesc* f = findField(type, name.toStdString());
            QVERIFY2(f, qPrintable(name));
            writeField(expected.data(), *f, value);
            names << name;
        }
        QCOMPARE(officerBytes(*s, 800), expected);
        QStringList described;
        // The option's field list for this mode must name exactly the fields checked above, in
        // order. For options not offered it must be empty.
        for (const std::string& n : bushouOptionFields(BushouOption(option), s->mode()))
            described << QString::fromStdString(n);
        QCOMPARE(described, names);
    }

    void specialtyLevels()
    {
        // Only 商业 (specialty 0) at level 3: slot 1 holds it, slots 2 to 20 hold none.
        QByteArray bytes = m_save;
        // Zeroes every specialty level of record 3, then sets the first level to 3.
        put(bytes, 3, 1072, QByteArray(kSpEffSlots, '\0'));
        putByte(bytes, 3, 1072, 3);
        auto s = std::make_unique<Scenario>(*m_shared);
        QVERIFY(importBushou(*s, parsed(bytes), rowsOf({3}, {900}), only(boSpecialties)).ok());
        const TS13PKS_General g = s->S13GeneralPKArr[900];
        // Slot 1 (index 0) takes specialty 0 at level 3, and each remaining slot shows ID 255 and
        // level 0.
        QCOMPARE(int(g.SpEff[0].ID), 0);
        QCOMPARE(int(g.SpEff[0].V), 3);
        for (int k = 1; k < kSpEffSlots; ++k) {
            QCOMPARE(int(g.SpEff[k].ID), 255);
            QCOMPARE(int(g.SpEff[k].V), 0);
        }
    }

    void rowsInOrder()
    {
        const BushouSave save = parsed(m_save);
        auto once = std::make_unique<Scenario>(*m_shared);
        // Reference: record 150 imported alone into officer 800, to compare with the two-row run
        // below.
        QVERIFY(importBushou(*once, save, rowsOf({150}, {800}), allBushouOptions()).ok());

        // Two rows into one slot: the later row wins. Unchecked rows, rows without an id and ids
        // above 2164 are skipped; every row is remembered in BushouIDLst, in row order.
        auto s = std::make_unique<Scenario>(*m_shared);
        std::vector<BushouImportRow> rows = {
            {7, 800, true}, {150, 800, true}, {0, 801, false}, {1, kNoBushouTarget, true}, {3, 2165, true}};
        const BushouImportResult r = importBushou(*s, save, rows, allBushouOptions());
        QVERIFY(r.ok());
        // Both rows aimed at 800 count as imported, and the unchecked, id-less and out-of-range
        // rows count as skipped.
        QCOMPARE(r.imported, 2);
        QCOMPARE(r.skipped, 3);
        // Slot 800 matches the lone import of record 150, so with every option checked the later
        // row overwrites the earlier one completely.
        QCOMPARE(officerBytes(*s, 800), officerBytes(*once, 800));
        // The unchecked row leaves officer 801 as the file had it.
        QCOMPARE(officerBytes(*s, 801), officerBytes(*m_shared, 801));
        // Skipped rows are still recorded with their ids, even the empty id and 2165.
        QCOMPARE(r.idList, BushouIDLst({{7, 800}, {150, 800}, {0, 801}, {1, kNoBushouTarget}, {3, 2165}}));
    }

    void allUnchecked()
    {
        auto s = std::make_unique<Scenario>(*m_shared);
        // scenarioImage gives a byte snapshot of the whole scenario, used to prove that nothing
        // changed.
        const QByteArray before = scenarioImage(*s);
        const std::vector<int> records = parsed(m_save).listedRecords();
        const BushouTargets ids = bushouAdaptive(records);
        const BushouImportResult r = importBushou(*s, parsed(m_save), rowsOf(records, ids, false), allBushouOptions());
        QVERIFY(r.ok());
        QCOMPARE(r.imported, 0);
        QVERIFY(scenarioImage(*s) == before);
        // The id list keeps every row even though nothing was imported, and reloading from it
        // returns the adaptive ids unchanged.
        QCOMPARE(r.idList, bushouIdList(records, ids));
        QCOMPARE(bushouLoadIds(records, r.idList), ids);
    }

    void refused()
    {
        const BushouSave save = parsed(m_save);
        auto s = std::make_unique<Scenario>(*m_shared);
        const QByteArray before = scenarioImage(*s);
        // Nothing to import, or a row of a record the save does not list: nothing changes, not
        // even the rows before the bad one.
        QCOMPARE(importBushou(*s, save, std::vector<BushouImportRow>{}, allBushouOptions()).error,
                 BushouImportError::EmptyList);
        // Record 2 is not listed in the save, while row 0 (record 7) is valid.
        const std::vector<BushouImportRow> bad = {{7, 800, true}, {2, 801, true}};
        const BushouImportResult r = importBushou(*s, save, bad, allBushouOptions());
        QCOMPARE(r.error, BushouImportError::NotListed);
        // detail names the record that caused the refusal, here 2.
        QCOMPARE(r.detail, 2);
        // A refused import returns no id list.
        QVERIFY(r.idList.empty());
        // Record 1000 is past the last record (999) and is also refused as NotListed.
        const std::vector<BushouImportRow> pastSave = {{1000, 800, true}};
        QCOMPARE(importBushou(*s, save, pastSave, allBushouOptions()).error, BushouImportError::NotListed);
        // Three refused calls left every byte as it was.
        QVERIFY(scenarioImage(*s) == before);

        auto closed = std::make_unique<Scenario>();
        // These rows would also fail the listing check, yet the result is NotOpen, so the open
        // check comes first.
        QCOMPARE(importBushou(*closed, save, bad, allBushouOptions()).error, BushouImportError::NotOpen);
    }

    // Run as one command of the document: one undo takes the whole import back; a refused import
    // records nothing.
    void throughDocument()
    {
        ScenarioDoc doc;
        QVERIFY(openSecFile(doc.scenario(), m_fx->paths().sharedFile).ok());
        doc.reset();
        const QByteArray before = scenarioImage(doc.scenario());
        const BushouSave save = parsed(m_save);
        const std::vector<int> records = save.listedRecords();
        const std::vector<BushouImportRow> rows = rowsOf(records, bushouAdaptive(records));
        BushouImportResult r;
        // The import runs inside doc.run as one command, and the returned change lists the records
        // it touched.
        const DocChange c = doc.run(QStringLiteral("导入登陆武将"), [&](Scenario& s, QStringList&) {
            r = importBushou(s, save, rows, allBushouOptions());
        });
        QCOMPARE(r.imported, 10);
        // These are the adaptive ids of the ten records, in ascending order: records from 150 on
        // land at 1165 + r.
        QCOMPARE(c.records[slotGeneral], std::vector<int>({700, 701, 703, 707, 720, 1315, 1316, 1565, 1665, 2164}));
        // The import changes no name lines.
        QVERIFY(c.nameLines.empty());
        // One undo reports the officer slot and restores the scenario byte for byte.
        QVERIFY(doc.undo().touches(slotGeneral));
        QVERIFY(scenarioImage(doc.scenario()) == before);

        const std::vector<BushouImportRow> bad = {{7, 800, true}, {2, 801, true}};
        doc.run(QStringLiteral("导入登陆武将"),
                [&](Scenario& s, QStringList&) { r = importBushou(s, save, bad, allBushouOptions()); });
        QVERIFY(!r.ok());
        // Redo is still possible, so the refused command pushed no entry that would have cleared
        // it.
        QVERIFY(doc.canRedo()); // nothing was recorded over the undone import
    }

    // ------------------------------------------------------------ message colour codes

    void msgColours()
    {
        const std::vector<MsgColorRow> rows = msgColorRows(defaultColorLines());
        // The search matches a prefix of the code, and this prefix first matches row 11.
        QCOMPARE(findMsgColorRow(rows, QStringLiteral("[0x1B][0x43][0x4")), 11);
        // The row keeps the full code with upper-case hex.
        QCOMPARE(rows[11].code, QStringLiteral("[0x1B][0x43][0x40]"));
        // Lower-case hex in the search still finds the row.
        QCOMPARE(rows[findMsgColorRow(rows, QStringLiteral("[0x1b][0x43][0x4a"))].code,
                 QStringLiteral("[0x1B][0x43][0x4A]"));
        // No code starts with this text, so the result is -1.
        QCOMPARE(findMsgColorRow(rows, QStringLiteral("[0x1B][0x44]")), -1);
        // An empty search matches the first row.
        QCOMPARE(findMsgColorRow(rows, QString()), 0);

        // Hex pairs read as 0xE7 = 231 and 0x33 = 51.
        QCOMPARE(msgColorFromText(QStringLiteral("#E73333")), std::optional<MsgRgb>(MsgRgb{231, 51, 51}));
        // Without the leading '#', the text gives no colour.
        QVERIFY(!msgColorFromText(QStringLiteral("E73333")));

        // A line without a tab adds no row; the rows after it keep their own colours.
        const std::vector<MsgColorRow> some =
            msgColorRows({QStringLiteral("[0x1B][0x43][0x41]\t#79E1D4"), QStringLiteral("[0x1B][0x43][0x42] #E73333"),
                          QStringLiteral("[0x1B][0x43][0x43]\t#625D5D")});
        // The middle line separates its fields with a space instead of a tab, so it is dropped.
        QCOMPARE(some.size(), std::size_t(2));
        QCOMPARE(some[1].code, QStringLiteral("[0x1B][0x43][0x43]"));
        // 0x62 = 98 and 0x5D = 93.
        QCOMPARE(some[1].rgb(), (MsgRgb{0x62, 0x5D, 0x5D}));
    }

    // ------------------------------------------------------------ command line

    void cliList()
    {
        if (!haveCli())
            QSKIP("trellmoor-cli is not built");
        // The "registered" command lists the save, with names taken from the given data resources.
        const QStringList args = {QStringLiteral("registered"), m_fx->paths().registeredSave,
                                  QStringLiteral("--datares"), m_fx->paths().dataRes};
        const TGBBIG5Convert convert;
        for (const bool simplified : {false, true}) {
            // The expected output is built from the library's own rows: a caption line, then one
            // tab-joined line per row, each ending in a newline.
            QString expected = bushouColumnCaptions().join(QLatin1Char('\t')) + QLatin1Char('\n');
            for (const BushouListRow& row : bushouListRows(parsed(m_save), m_names, {convert, simplified}))
                expected += row.texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
            // Simplified by the option, or by a simplified-Chinese locale.
            Run r = runCli(simplified ? args + QStringList{QStringLiteral("--simplified")} : args);
            QVERIFY2(r.code == 0, qPrintable(r.err));
            QCOMPARE(r.out, expected);
            if (simplified) {
                // No flag this time: the zh_CN locale alone must produce the same simplified text.
                r = runCli(args, QStringLiteral("zh_CN.UTF-8"));
                QCOMPARE(r.out, expected);
            }
        }
        // A scenario file given as the save is refused with exit code 2 and nothing on standard
        // output.
        const Run bad = runCli({QStringLiteral("registered"), m_fx->paths().sharedFile});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.out.isEmpty());
    }

    // The command line and the dialog's core give the same bytes for the same choices.
    void cliImport()
    {
        if (!haveCli())
            QSKIP("trellmoor-cli is not built");
        const QString out = m_fx->scratch(QStringLiteral("imported.s13"));
        // --fill 1000 numbers the rows as bushouFillSequence(records, 1000) does. --uncheck turns
        // off the specialties and renown options by their captions.
        const Run r = runCli({QStringLiteral("import-registered"), m_fx->paths().sharedFile, QStringLiteral("--from"),
                              m_fx->paths().registeredSave, QStringLiteral("-o"), out, QStringLiteral("--fill"),
                              QStringLiteral("1000"), QStringLiteral("--uncheck"), QStringLiteral("特技,威名")});
        QVERIFY2(r.code == 0, qPrintable(r.err));

        BushouSave save;
        QVERIFY(loadBushouSave(m_fx->paths().registeredSave, save).ok());
        const std::vector<int> records = save.listedRecords();
        // The same choices are applied in-process: all options except specialties and renown.
        BushouOptions opts = allBushouOptions();
        opts[boSpecialties] = false;
        opts[boRenown] = false;
        auto s = std::make_unique<Scenario>();
        QVERIFY(openSecFile(*s, m_fx->paths().sharedFile).ok());
        const BushouImportResult done =
            importBushou(*s, save, rowsOf(records, bushouFillSequence(records, 1000)), opts);
        QCOMPARE(done.imported, 10);
        const QString mine = m_fx->scratch(QStringLiteral("imported_here.s13"));
        QVERIFY(exportSecn(*s, mine).ok());
        const QByteArray bytes = readFile(out);
        QVERIFY(!bytes.isEmpty());
        // The CLI's file must be byte-identical to the in-process export and different from the
        // source scenario.
        QVERIFY(bytes == readFile(mine));
        QVERIFY(bytes != readFile(m_fx->paths().sharedFile));
    }

    void cliBadInput_data()
    {
        // Each row adds arguments to a valid base command. Every row must end with exit code 2, an
        // error message and no output file.
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("no numbering") << QStringList{};
        // Two numbering modes at once are refused.
        QTest::newRow("two numberings") << QStringList{"--adaptive", "--same"};
        QTest::newRow("record not listed") << QStringList{"--map", "2=800"};
        // 2165 is above the highest officer id, 2164.
        QTest::newRow("id past the officers") << QStringList{"--map", "7=2165"};
        QTest::newRow("not R=ID") << QStringList{"--map", "7"};
        QTest::newRow("bad start") << QStringList{"--fill", "-1"};
        // One unknown caption refuses the whole --uncheck list.
        QTest::newRow("unknown option") << QStringList{"--adaptive", "--uncheck", "特技,武力"};
        QTest::newRow("not a save") << QStringList{"--adaptive", "--from", "SHARED"};
        QTest::newRow("target is not a PK scenario") << QStringList{"--adaptive", "--target", "BASE"};
    }
    void cliBadInput()
    {
        if (!haveCli())
            QSKIP("trellmoor-cli is not built");
        QFETCH(QStringList, extra);
        const QString out = m_fx->scratch(QStringLiteral("refused.s13"));
        QString target = m_fx->paths().sharedFile;
        QString from = m_fx->paths().registeredSave;
        QStringList rest;
        for (int i = 0; i < extra.size(); ++i) {
            // The word SHARED after --from swaps in the shared scenario as the save, and --target
            // swaps in the base game file. "--from" must not be the last entry, since the next
            // entry is read.
            if (extra[i] == QLatin1String("--from") && extra[i + 1] == QLatin1String("SHARED"))
                from = m_fx->paths().sharedFile, ++i;
            else if (extra[i] == QLatin1String("--target"))
                target = m_fx->paths().baseGameFile, ++i;
            else
                rest << extra[i];
        }
        // target and from always come first, followed by -o and then the remaining extras.
        const Run r = runCli(QStringList{QStringLiteral("import-registered"), target, QStringLiteral("--from"), from,
                                         QStringLiteral("-o"), out} +
                             rest);
        QCOMPARE(r.code, 2);
        QVERIFY(!r.err.isEmpty());
        // A refused command leaves no output file behind.
        QVERIFY(!QFileInfo::exists(out));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestImportRegistered)
#include "tst_import_registered.moc"
