// "导入剧本数据" in core: classifying the source file, the enabling rules of the choices, and the
// import of tables, ranges and field groups between the three scenario layouts; then the
// command-line import on the same files.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_fixture.h"
#include "import/secn_import.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>
#include <set>

using namespace trell;
using namespace trell::test;

namespace {

// Returns its argument by value, so the two record fields compared below are taken as plain copies
// of their values instead of references into the record arrays.
template <class T>
T val(T v)
{
    return v;
}

// Where two scenarios first differ, by table, record and field; empty when they are equal.
QString firstDifference(const Scenario& a, const Scenario& b)
{
    // The raw msSecData member is compared whole first, and any difference there is reported only
    // as "the blob", without a table or record.
    if (a.msSecData != b.msSecData)
        return QStringLiteral("the blob");
    if (a.SecInfo.S_FileName != b.SecInfo.S_FileName || a.SecInfo.s_SecMode != b.SecInfo.s_SecMode)
        return QStringLiteral("SecInfo");
    // Tables are checked as laid out for both stSharePK and stSecPK, each in secnSlotOrder order.
    // The result therefore names the first differing slot in that order, not necessarily the only
    // one.
    for (const TKT_SecMode mode : {stSharePK, stSecPK}) {
        for (const int slot : secnSlotOrder(mode)) {
            const auto x = secnTableBytes(a, mode, slot);
            const auto y = secnTableBytes(b, mode, slot);
            const RecordType t = secnRecordType(mode, slot);
            const std::uint32_t size = recordSize(t);
            // Bytes are compared one by one. i / size gives the record index and i % size the
            // offset inside it: with 40-byte records, byte 85 is record 2 at offset 5.
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (x[i] == y[i])
                    continue;
                const std::uint32_t at = std::uint32_t(i % size);
                QString field;
                // Looks for the field whose [offset, offset + size) covers that offset. If fields
                // overlap, the last match in fieldsOf order wins. If no field covers it, the name
                // is left empty.
                for (const FieldDesc& f : fieldsOf(t)) {
                    if (at >= f.offset && at < f.offset + f.size)
                        field = QString::fromStdString(f.name);
                }
                // Returns at the first differing byte, so a failing test shows one place only; the
                // caller prints it as the failure message.
                return QStringLiteral("%1 record %2 field %3").arg(recordTypeName(t)).arg(i / size).arg(field);
            }
        }
    }
    // An empty string means msSecData, SecInfo and every compared table byte are equal.
    return {};
}

// Sets the named fields of records [from, to] of a table of `s` (mode `mode`) to the values of the
// source record of the same id, field by field: what an import of those fields must give.
void takeFields(Scenario& s, TKT_SecMode mode, int slot, const SecnImportSource& src, int from, int to,
                const std::vector<std::string>& names)
{
    // dst views the table bytes inside `s`, so the writes below change the scenario itself. The
    // source table is taken with its own record type, which may differ from the destination's.
    const auto dst = secnTableBytes(s, mode, slot);
    const RecordType dt = secnRecordType(mode, slot);
    const SecnImportSource::Table st = src.table(slot);
    // A name is paired only when both record types have it. Names missing from either layout are
    // skipped silently, which lets one name list serve every pair of layouts.
    std::vector<std::pair<const FieldDesc*, const FieldDesc*>> pairs;
    for (const std::string& name : names) {
        const FieldDesc* df = findField(dt, name);
        const FieldDesc* sf = findField(st.type, name);
        if (df && sf)
            pairs.emplace_back(df, sf);
    }
    // from and to are inclusive. The same id indexes both tables, each with its own record size,
    // so the range must lie inside both; the tests pass ranges already cut to the shorter table.
    for (int id = from; id <= to; ++id) {
        auto* d = reinterpret_cast<unsigned char*>(dst.data()) + std::size_t(id) * recordSize(dt);
        const unsigned char* r = st.records + std::size_t(id) * recordSize(st.type);
        for (const auto& [df, sf] : pairs) {
            // Byte fields are copied raw at the destination's size. Other fields are read as a
            // value through the source descriptor and written through the destination descriptor,
            // so the two layouts may place or size the field differently.
            if (df->isBytes)
                std::memcpy(d + df->offset, r + sf->offset, df->size);
            else
                writeField(d, *df, readField(r, *sf));
        }
    }
}

// Collects the names of every field of a record type, in fieldsOf order, for use as a name list in
// takeFields.
std::vector<std::string> allFieldNames(RecordType t)
{
    std::vector<std::string> out;
    for (const FieldDesc& f : fieldsOf(t))
        out.push_back(f.name);
    return out;
}

// A state with every switch and box unchecked but `boxes` (switches included).
SecnImportState only(TKT_SecMode target, TKT_SecMode source, std::initializer_list<ImpBox> boxes)
{
    // Starts from the dialog's start state for this pair of modes, then clears the selection
    // before checking the requested boxes.
    SecnImportState st = secnImportStartState(target, source);
    secnImportSelectAll(st, false);
    // Switches are checked in a first pass so that the boxes of their groups are enabled before
    // the second pass checks them. A box that the pair of modes keeps disabled is refused, and
    // that refusal is ignored here.
    for (const ImpBox b : boxes) {
        if (impBoxIsSwitch(b))
            secnImportSetBox(st, b, true);
    }
    for (const ImpBox b : boxes) {
        if (!impBoxIsSwitch(b))
            secnImportSetBox(st, b, true);
    }
    return st;
}

} // namespace

// Tests the import of scenario data against the demo fixture's files. Each test opens a fresh
// patterned target, copies it as the expected result, applies the change the import should make
// with takeFields, and then requires firstDifference to find nothing.
class TestImportSecn : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    // One source per layout, read once in initTestCase and shared by every test. Tests choose
    // among them with source().
    SecnImportSource m_shared, m_independent, m_baseGame;

    // An open scenario whose every table holds a pattern, so that each imported byte shows.
    std::unique_ptr<Scenario> target(TKT_SecMode mode, unsigned char seed = 11) const
    {
        // The shared layout is opened with -1 and any other mode with scenario 5. Open failure
        // gives nullptr, which every caller checks with QVERIFY.
        auto s = std::make_unique<Scenario>();
        if (!OpenSecn(*s, m_fx->gamePath(), mode == stSharePK ? -1 : 5).ok())
            return nullptr;
        // The seed pattern makes untouched bytes differ from the source's, so a byte the import
        // should not write would show up as a difference.
        scribbleTables(*s, seed);
        return s;
    }
    const SecnImportSource& source(TKT_SecMode mode) const
    {
        // Any mode other than the shared and independent ones, stOther included, maps to the
        // base-game source.
        return mode == stSharePK ? m_shared : mode == stSecPK ? m_independent : m_baseGame;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        // The fixture must have built its files; its error text is shown otherwise. The three mode
        // checks let later tests rely on each source having the layout its name says.
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        m_shared = readSecnImportSource(m_fx->paths().sharedFile);
        m_independent = readSecnImportSource(m_fx->paths().secFile);
        m_baseGame = readSecnImportSource(m_fx->paths().baseGameFile);
        QCOMPARE(m_shared.mode, stSharePK);
        QCOMPARE(m_independent.mode, stSecPK);
        QCOMPARE(m_baseGame.mode, stDefSec);
    }

    // Only a raw blob of one of the three modes, from its size up to 64 KiB more, is a source;
    // the file and the byte entry points agree.
    void classify_data()
    {
        QTest::addColumn<QString>("file");
        // The three resize rows probe the limits. One byte under SecnSizes[mode] gives stOther.
        // Exactly kSecFileSlack over the shared size is still shared, and one byte more gives
        // stOther.
        QTest::addColumn<qint64>("resize"); // −1: as written
        QTest::addColumn<int>("mode");
        const QString shared = m_fx->paths().sharedFile;
        const QString base = m_fx->paths().baseGameFile;
        QTest::newRow("shared") << shared << qint64(-1) << int(stSharePK);
        QTest::newRow("independent, export padding") << m_fx->paths().secFile << qint64(-1) << int(stSecPK);
        QTest::newRow("base game") << base << qint64(-1) << int(stDefSec);
        QTest::newRow("base game one byte short") << base << qint64(SecnSizes[stDefSec] - 1) << int(stOther);
        QTest::newRow("shared one byte short") << shared << qint64(SecnSizes[stSharePK] - 1) << int(stOther);
        QTest::newRow("shared + 64 KiB") << shared << qint64(SecnSizes[stSharePK] + kSecFileSlack) << int(stSharePK);
        QTest::newRow("shared + 64 KiB + 1")
            << shared << qint64(SecnSizes[stSharePK] + kSecFileSlack + 1) << int(stOther);
        QTest::newRow("registered-officer save") << m_fx->paths().registeredSave << qint64(-1) << int(stOther);
        QTest::newRow("packed archive") << m_fx->paths().data1 << qint64(-1) << int(stOther);
        QTest::newRow("missing") << m_fx->scratch(QStringLiteral("none.s13")) << qint64(-1) << int(stOther);
    }
    void classify()
    {
        QFETCH(QString, file);
        QFETCH(qint64, resize);
        QFETCH(int, mode);
        QString path = file;
        // The file is read, cut or zero-padded to the asked length, and written to a scratch file,
        // so only the length differs from the real source.
        if (resize >= 0) {
            QByteArray data = readFile(file);
            data.resize(resize, '\0');
            path = m_fx->scratch(QStringLiteral("resized.s13"));
            QVERIFY(writeFile(path, data));
        }
        // detail is filled only on failure: the test requires it to be empty exactly when a
        // scenario was recognised.
        QString detail;
        const SecnImportSource s = readSecnImportSource(path, &detail);
        QCOMPARE(int(s.mode), mode);
        QCOMPARE(s.isScenario(), mode != stOther);
        QCOMPARE(detail.isEmpty(), mode != stOther);
        // Classifying the same bytes directly must give the same mode and the same data size as
        // reading the file.
        const SecnImportSource b = classifySecnImportSource(readFile(path));
        QCOMPARE(int(b.mode), mode);
        QCOMPARE(b.data.size(), s.data.size());
        QVERIFY(secnImportKindText(TKT_SecMode(mode)).startsWith(QStringLiteral("剧本类型：")));
        // The OK button of the dialog is enabled exactly when the source is a scenario, whatever
        // the target.
        QCOMPARE(secnImportStartState(stSharePK, TKT_SecMode(mode)).okEnabled(), mode != stOther);
    }

    // The dialog's state after classifying: which groups and boxes each pair of modes allows, and
    // the limits of the ranges.
    void startState_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("base");
        QTest::addColumn<bool>("pk");
        QTest::addColumn<bool>("fixedOfficerFields"); // 武将四维 and the five like it
        QTest::addColumn<bool>("prestige");           // 威名 of the officers
        QTest::addColumn<bool>("itemOther");
        QTest::addColumn<bool>("tribeLp6Checked");
        QTest::addColumn<int>("genLimit");
        QTest::addColumn<int>("warLimit");
        QTest::addColumn<int>("cgLimit");
        QTest::addColumn<int>("itemsLimit");
        // Shared from base game reports smaller limits (1299, 89, 1199) than from a shared or
        // independent source (2164, 96, 2099). Only independent into independent raises the item
        // limit, from 299 to 399. No row with an independent target enables the base or PK groups.
        QTest::newRow("shared ← shared") << int(stSharePK) << int(stSharePK) << true << true << true << true << true
                                         << true << 2164 << 96 << 2099 << 299;
        QTest::newRow("shared ← base game") << int(stSharePK) << int(stDefSec) << true << false << true << false << true
                                            << true << 1299 << 89 << 1199 << 299;
        QTest::newRow("shared ← independent") << int(stSharePK) << int(stSecPK) << false << false << false << true
                                              << true << true << 2164 << 96 << 2099 << 299;
        QTest::newRow("independent ← shared") << int(stSecPK) << int(stSharePK) << false << false << false << false
                                              << false << false << 2164 << 96 << 2099 << 299;
        QTest::newRow("independent ← base game") << int(stSecPK) << int(stDefSec) << false << false << false << false
                                                 << false << false << 1299 << 89 << 1199 << 299;
        QTest::newRow("independent ← independent") << int(stSecPK) << int(stSecPK) << false << false << false << false
                                                   << false << false << 2164 << 96 << 2099 << 399;
    }
    void startState()
    {
        QFETCH(int, target);
        QFETCH(int, source);
        QFETCH(bool, base);
        QFETCH(bool, pk);
        QFETCH(bool, fixedOfficerFields);
        QFETCH(bool, prestige);
        QFETCH(bool, itemOther);
        QFETCH(bool, tribeLp6Checked);
        QFETCH(int, genLimit);
        QFETCH(int, warLimit);
        QFETCH(int, cgLimit);
        QFETCH(int, itemsLimit);
        // takes() is the test of whether a box will actually be imported. A checked but disabled
        // box does not count, as switchesAndEdits shows.
        const SecnImportState st = secnImportStartState(TKT_SecMode(target), TKT_SecMode(source));
        QVERIFY(st.okEnabled());
        QCOMPARE(st.takes(ImpBox::chkArm), base);
        QCOMPARE(st.box(ImpBox::chkBase).checked, base); // a disabled switch is unchecked
        QCOMPARE(st.range(ImpRange::War).enabled, base);
        QCOMPARE(st.takes(ImpBox::chkTactical), pk);
        for (const ImpBox b : {ImpBox::chkGenSW, ImpBox::chkGenBK, ImpBox::chkGenTac, ImpBox::chkGenMini,
                               ImpBox::chkGenRW, ImpBox::chkGenMode})
            QCOMPARE(st.takes(b), fixedOfficerFields);
        QCOMPARE(st.takes(ImpBox::chkGenPres), prestige);
        QCOMPARE(st.takes(ImpBox::chkItem_Other), itemOther);
        QCOMPARE(st.takes(ImpBox::chkTribelp6), tribeLp6Checked);
        QCOMPARE(st.takes(ImpBox::chkTribeOther), tribeLp6Checked);
        for (const ImpBox b :
             {ImpBox::chkTribe, ImpBox::chkTribeSubo, ImpBox::chkItems, ImpBox::chkCity, ImpBox::chkCityOther,
              ImpBox::chkGenera, ImpBox::chkGenWife, ImpBox::chkGenRal, ImpBox::chkGenOther})
            QVERIFY(st.takes(b));
        QCOMPARE(st.range(ImpRange::Gen).limit, genLimit);
        QCOMPARE(st.range(ImpRange::War).limit, warLimit);
        QCOMPARE(st.range(ImpRange::CG).limit, cgLimit);
        QCOMPARE(st.range(ImpRange::Items).limit, itemsLimit);
        // Every range starts covering its whole source, from 0 up to its limit.
        for (const ImpRangeState& r : st.ranges) {
            QCOMPARE(r.from, 0);
            QCOMPARE(r.to, r.limit);
        }
    }

    // A switch switches its group; its boxes keep their marks for when it comes back. Disabled
    // boxes and ranges refuse changes; "到" is held to its limit; "全选" follows the enabled groups.
    void switchesAndEdits()
    {
        // Unchecking the chkGenera switch disables chkGenSW and the Gen range but keeps chkGenSW
        // checked. Edits to them are refused until the switch is checked again, after which
        // chkGenSW is taken once more.
        SecnImportState st = secnImportStartState(stSharePK, stDefSec);
        QVERIFY(secnImportSetBox(st, ImpBox::chkGenera, false));
        QVERIFY(!st.box(ImpBox::chkGenSW).enabled);
        QVERIFY(st.box(ImpBox::chkGenSW).checked);
        QVERIFY(!st.range(ImpRange::Gen).enabled);
        QVERIFY(!secnImportSetBox(st, ImpBox::chkGenSW, false));
        QVERIFY(!secnImportSetRange(st, ImpRange::Gen, 1, 2));
        QVERIFY(secnImportSetBox(st, ImpBox::chkGenera, true));
        QVERIFY(st.takes(ImpBox::chkGenSW));
        QVERIFY(!secnImportSetBox(st, ImpBox::chkPK, true)); // no PK tables in a base game
        // An end beyond the limit is accepted but cut. 2000 becomes 1299, the base game's last
        // officer, while the start of 5 is kept.
        QVERIFY(secnImportSetRange(st, ImpRange::Gen, 5, 2000));
        QCOMPARE(st.range(ImpRange::Gen).to, 1299);
        QCOMPARE(st.range(ImpRange::Gen).from, 5);

        // Clearing everything leaves no box taken in this state. Selecting everything afterwards
        // takes only enabled boxes: the prestige boxes stay out because a base-game source has no
        // PK tables.
        secnImportSelectAll(st, false);
        for (int i = 0; i < kImpBoxCount; ++i)
            QVERIFY2(!st.takes(ImpBox(i)), impBoxInfo(ImpBox(i)).name);
        secnImportSelectAll(st, true);
        QVERIFY(st.takes(ImpBox::chkWar));
        QVERIFY(st.takes(ImpBox::chkGenSW));
        QVERIFY(!st.takes(ImpBox::chkGenPres));
        QVERIFY(!st.takes(ImpBox::chkPrestige));

        // With an independent scenario open, "全选" leaves the boxes of the shared layout alone.
        st = secnImportStartState(stSecPK, stSharePK);
        // With the independent target, the shared-layout boxes chkGenSW and chkItem_Other keep
        // their start marks through "全选" in both directions. chkGenWife, which this layout allows,
        // follows it.
        secnImportSelectAll(st, false);
        QVERIFY(st.box(ImpBox::chkGenSW).checked);
        QVERIFY(st.box(ImpBox::chkItem_Other).checked);
        QVERIFY(!st.box(ImpBox::chkGenWife).checked);
        secnImportSelectAll(st, true);
        QVERIFY(st.takes(ImpBox::chkTribelp6));
        QVERIFY(!st.takes(ImpBox::chkGenSW));

        // These name lookups return an empty optional for unknown names; the command-line test
        // relies on them for its --check and --range arguments.
        QCOMPARE(impBoxByName(u"chkGenSW"), std::optional(ImpBox::chkGenSW));
        QVERIFY(!impBoxByName(u"chkNothing"));
        QCOMPARE(impRangeByStem(u"MonarchCmd"), std::optional(ImpRange::MonarchCmd));
        QCOMPARE(impBoxCaption(ImpBox::chkGenSW), QStringLiteral("武将四维"));
    }

    // Every field group names fields its layout has.
    void fieldGroups_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("dst");
        QTest::addColumn<int>("count");
        // Each row gives a box, a destination record type and the number of field names the box
        // selects there. A count of 0, as for chkItem_Other or chkGenSW on the independent types,
        // means the box selects nothing in that layout.
        auto row = [](ImpBox b, RecordType t, int n) {
            QTest::addRow("%s %s", impBoxInfo(b).name, recordTypeName(t)) << int(b) << int(t) << n;
        };
        row(ImpBox::chkTribelp6, RecordType::Tribe, 1);
        row(ImpBox::chkTribeOther, RecordType::Tribe, 5);
        row(ImpBox::chkTribeSubo, RecordType::Tribe, 6);
        row(ImpBox::chkCitySF, RecordType::City, 5);
        row(ImpBox::chkCitySec, RecordType::City, 43);
        row(ImpBox::chkCityOther, RecordType::City, 42);
        row(ImpBox::chkItem_Hold, RecordType::Items, 5);
        row(ImpBox::chkItem_Other, RecordType::Items, 13);
        row(ImpBox::chkItem_Hold, RecordType::PKI_Items, 5);
        row(ImpBox::chkItem_Other, RecordType::PKI_Items, 0);
        row(ImpBox::chkGenSW, RecordType::PKS_General, 4);
        row(ImpBox::chkGenTJ, RecordType::PKS_General, 40);
        row(ImpBox::chkGenBond, RecordType::PKS_General, 10);
        row(ImpBox::chkGenRal, RecordType::PKS_General, 200);
        row(ImpBox::chkGenOther, RecordType::PKS_General, 29);
        row(ImpBox::chkGenTJ, RecordType::PKI_General, 41);
        row(ImpBox::chkGenOther, RecordType::PKI_General, 15);
        row(ImpBox::chkGenSW, RecordType::PKI_General, 0);
    }
    void fieldGroups()
    {
        QFETCH(int, box);
        QFETCH(int, dst);
        QFETCH(int, count);
        QCOMPARE(int(secnImportFieldNames(ImpBox(box), RecordType(dst)).size()), count);
    }

    // Officers 10 to 12 with only "武将四维": exactly the four stat fields of those three officers.
    void officerStatsOnly()
    {
        // expected is a copy of the patterned target taken before the import, then given by hand
        // the changes the import should make.
        auto s = target(stSharePK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        SecnImportState st = only(stSharePK, stSharePK, {ImpBox::chkGenera, ImpBox::chkGenSW});
        QVERIFY(secnImportSetRange(st, ImpRange::Gen, 10, 12));
        // The outcome lists only the general table, and counts 3 records for ids 10 to 12
        // inclusive.
        const SecnImportOutcome r = importSecn(*s, m_shared, st);
        QVERIFY(r.ok());
        QCOMPARE(r.tables, std::vector<int>{slotGeneral});
        QCOMPARE(r.records, 3);
        takeFields(*expected, stSharePK, slotGeneral, m_shared, 10, 12,
                   {"InitGovern", "InitForce", "InitIntellect", "InitPolitic"});
        QVERIFY2(firstDifference(*s, *expected).isEmpty(), qPrintable(firstDifference(*s, *expected)));
        QVERIFY(val(s->S13GeneralPKArr[11].InitForce) != val(expected->S13GeneralPKArr[9].InitForce));
    }

    // Ranges: "到" below "从" and "从" beyond the source copy nothing; the end is cut at the
    // shorter table.
    void ranges_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last"); // first > last: nothing
        // A first greater than last marks a row that must change nothing. The last-officer row
        // asks up to 9999 and expects only officer 2164. The base-game rows expect the end cut at
        // officer 1299.
        QTest::newRow("reversed") << int(stSharePK) << 12 << 10 << 1 << 0;
        QTest::newRow("last officer") << int(stSharePK) << 2164 << 9999 << 2164 << 2164;
        QTest::newRow("beyond a base game's officers") << int(stDefSec) << 1300 << 2164 << 1 << 0;
        QTest::newRow("base game, end cut") << int(stDefSec) << 1298 << 2164 << 1298 << 1299;
    }
    void ranges()
    {
        QFETCH(int, source);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, first);
        QFETCH(int, last);
        auto s = target(stSharePK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        const SecnImportSource& src = this->source(TKT_SecMode(source));
        SecnImportState st = only(stSharePK, src.mode, {ImpBox::chkGenera, ImpBox::chkGenSW});
        QVERIFY(secnImportSetRange(st, ImpRange::Gen, from, to));
        // secnImportSetRange would already cut the end to 1299. Writing the end by hand makes the
        // import itself apply the cut at the shorter table.
        if (src.mode == stDefSec) // a state made by hand may ask for more than the dialog allows
            st.range(ImpRange::Gen).to = to;
        QVERIFY(importSecn(*s, src, st).ok());
        // When the expected range is empty, expected stays the untouched copy, so the import must
        // not have written any byte.
        if (first <= last)
            takeFields(*expected, stSharePK, slotGeneral, src, first, last,
                       {"InitGovern", "InitForce", "InitIntellect", "InitPolitic"});
        QVERIFY2(firstDifference(*s, *expected).isEmpty(), qPrintable(firstDifference(*s, *expected)));
    }

    // A base game's source, everything checked: war scenes 0 to 89 take their first 39 bytes and
    // keep bytes 39 to 198, 90 to 96 stay; city techs take lp5 and lp6; officers 0 to 1299 take
    // every same-named field but 威名, Character and BanOffs; the PK tables stay.
    void baseGameIntoShared()
    {
        auto s = target(stSharePK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        // The unmodified start state is used, so everything this pair of modes enables is
        // imported. The prestige table must be absent from the tables the outcome reports.
        const SecnImportState st = secnImportStartState(stSharePK, stDefSec);
        const SecnImportOutcome r = importSecn(*s, m_baseGame, st);
        QVERIFY(r.ok());
        QVERIFY(std::find(r.tables.begin(), r.tables.end(), slotPrestige) == r.tables.end());

        // Each PK war scene keeps its bytes 39 to 198. Scenes below kDefWarSceneCount take the
        // source's 39-byte records in their first 39 bytes; the remaining scenes keep those bytes
        // too.
        for (int w = 0; w < kWarScenePKCount; ++w) {
            const auto* a = reinterpret_cast<const unsigned char*>(&s->S13WarScenePKArr[std::size_t(w)]);
            const auto* b = reinterpret_cast<const unsigned char*>(&expected->S13WarScenePKArr[std::size_t(w)]);
            QVERIFY2(std::memcmp(a + 39, b + 39, 160) == 0, qPrintable(QString::number(w)));
            if (w < kDefWarSceneCount) {
                const auto src = m_baseGame.table(slotWarScene);
                QVERIFY(std::memcmp(a, src.records + std::size_t(w) * 39, 39) == 0);
            } else {
                QVERIFY(std::memcmp(a, b, 39) == 0);
            }
        }
        // After this check the war scenes of expected are overwritten from the result, so the
        // firstDifference below no longer examines them.
        std::memcpy(expected->S13WarScenePKArr.data(), s->S13WarScenePKArr.data(), sizeof s->S13WarScenePKArr);

        // City techs take only lp5 and lp6 for ids 0 to 99. The six common tables take every field
        // over their full record count.
        takeFields(*expected, stSharePK, slotCityTech, m_baseGame, 0, 99, {"lp5", "lp6"});
        for (const int slot : {slotArm, slotTribeType, slotBond, slotPowColor, slotTactic, slotMinister})
            takeFields(*expected, stSharePK, slot, m_baseGame, 0, secnRecordCount(stSharePK, slot) - 1,
                       allFieldNames(secnRecordType(stSharePK, slot)));
        // CG sets take only WarCG and InteriorCG, and only up to the base game's own count of
        // sets.
        takeFields(*expected, stSharePK, slotCGSets, m_baseGame, 0, kDefCGSetsCount - 1, {"WarCG", "InteriorCG"});
        takeFields(*expected, stSharePK, slotTribe, m_baseGame, 0, kTribeCount - 1, allFieldNames(RecordType::Tribe));
        takeFields(*expected, stSharePK, slotCity, m_baseGame, 0, kCityCount - 1, allFieldNames(RecordType::City));
        std::vector<std::string> items = allFieldNames(RecordType::Items);
        // aClass is dropped from the item fields, so items keep it.
        items.erase(std::find(items.begin(), items.end(), "aClass"));
        takeFields(*expected, stSharePK, slotItems, m_baseGame, 0, kItemsCount - 1, items);
        std::vector<std::string> officers;
        for (const std::string& n : allFieldNames(RecordType::PKS_General)) {
            if (n != "Prestige" && n != "Character" && n != "BanOffs")
                officers.push_back(n);
        }
        // Officers take every shared-layout field except Prestige, Character and BanOffs, for the
        // base game's officer ids only.
        takeFields(*expected, stSharePK, slotGeneral, m_baseGame, 0, kDefGeneralCount - 1, officers);
        QVERIFY2(firstDifference(*s, *expected).isEmpty(), qPrintable(firstDifference(*s, *expected)));
    }

    // Items from an independent source: only the five holding fields; officers: only the fields
    // the independent layout has; no common or PK table.
    void independentIntoShared()
    {
        auto s = target(stSharePK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        // Independent into shared, start state: items take only the five holding fields named
        // here, while tribes and cities take every field.
        const SecnImportState st = secnImportStartState(stSharePK, stSecPK);
        QVERIFY(importSecn(*s, m_independent, st).ok());
        takeFields(*expected, stSharePK, slotItems, m_independent, 0, kItemsCount - 1,
                   {"HoldPower", "HoldGeneral", "OldHoldGeneral", "LocalCity", "ItemState"});
        takeFields(*expected, stSharePK, slotTribe, m_independent, 0, kTribeCount - 1,
                   allFieldNames(RecordType::Tribe));
        takeFields(*expected, stSharePK, slotCity, m_independent, 0, kCityCount - 1, allFieldNames(RecordType::City));
        std::vector<std::string> officers;
        // The names come from the independent officer type; takeFields skips those the shared type
        // lacks. BanOffs is excluded, so it keeps the target's value.
        for (const std::string& n : allFieldNames(RecordType::PKI_General)) {
            if (n != "BanOffs")
                officers.push_back(n);
        }
        takeFields(*expected, stSharePK, slotGeneral, m_independent, 0, kMaxGeneralId, officers);
        QVERIFY2(firstDifference(*s, *expected).isEmpty(), qPrintable(firstDifference(*s, *expected)));
    }

    // An independent scenario open: only tribes, cities, item states and officers change, in the
    // fields its layout stores; from another independent scenario all 400 item states.
    void intoIndependent_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("officers");
        QTest::newRow("shared") << int(stSharePK) << kItemsCount << kGeneralCount;
        QTest::newRow("base game") << int(stDefSec) << kItemsCount << kDefGeneralCount;
        QTest::newRow("independent") << int(stSecPK) << kItemsPKICount << kGeneralCount;
    }
    void intoIndependent()
    {
        QFETCH(int, source);
        QFETCH(int, items);
        QFETCH(int, officers);
        auto s = target(stSecPK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        const SecnImportSource& src = this->source(TKT_SecMode(source));
        // For an independent target the base switch cannot be checked.
        SecnImportState st = secnImportStartState(stSecPK, src.mode);
        QVERIFY(!secnImportSetBox(st, ImpBox::chkBase, true));
        // Unchecking chkItem_Hold is accepted, yet items are still imported below in full: only
        // the switch decides here.
        QVERIFY(secnImportSetBox(st, ImpBox::chkItem_Hold, false)); // the switch alone counts here
        const SecnImportOutcome r = importSecn(*s, src, st);
        QVERIFY(r.ok());
        // The changed tables must be exactly these four slots, as a set, whatever the source.
        QCOMPARE(std::set<int>(r.tables.begin(), r.tables.end()),
                 (std::set<int>{slotTribe, slotCity, slotItems, slotGeneral}));

        // Tribes take only lp12, SuboCity and the four Subord fields. Items and officers take
        // every independent-layout field, officers except Prestige, up to the count of the row.
        takeFields(*expected, stSecPK, slotTribe, src, 0, kTribeCount - 1,
                   {"lp12", "SuboCity", "Subord1", "Subord2", "Subord3", "Subord4"});
        takeFields(*expected, stSecPK, slotCity, src, 0, kCityCount - 1, allFieldNames(RecordType::City));
        takeFields(*expected, stSecPK, slotItems, src, 0, items - 1, allFieldNames(RecordType::PKI_Items));
        std::vector<std::string> names;
        for (const std::string& n : allFieldNames(RecordType::PKI_General)) {
            if (n != "Prestige")
                names.push_back(n);
        }
        takeFields(*expected, stSecPK, slotGeneral, src, 0, officers - 1, names);
        QVERIFY2(firstDifference(*s, *expected).isEmpty(), qPrintable(firstDifference(*s, *expected)));
    }

    // "威名" checked and "战术" not: prestige and monarch commands come, tacticals stay.
    void prestigeWithoutTacticals()
    {
        auto s = target(stSharePK);
        QVERIFY(s);
        auto expected = std::make_unique<Scenario>(*s);
        SecnImportState st = secnImportStartState(stSharePK, stSharePK);
        // The start state for shared into shared is kept except for the tacticals switch.
        QVERIFY(secnImportSetBox(st, ImpBox::chkTactical, false));
        QVERIFY(importSecn(*s, m_shared, st).ok());
        const auto src = m_shared.table(slotPrestige);
        // The prestige and monarch-command tables must equal the source's bytes exactly, while the
        // tactical table must equal the copy taken before the import.
        QVERIFY(std::memcmp(s->S13PKPrestigeArr.data(), src.records, sizeof s->S13PKPrestigeArr) == 0);
        QVERIFY(std::memcmp(s->S13PKMonarchCmdArr.data(), m_shared.table(slotMonarchCmd).records,
                            sizeof s->S13PKMonarchCmdArr) == 0);
        QVERIFY(std::memcmp(s->S13PKTacticalArr.data(), expected->S13PKTacticalArr.data(),
                            sizeof s->S13PKTacticalArr) == 0);
    }

    // Refused imports change nothing.
    void refusals()
    {
        auto s = target(stSharePK);
        QVERIFY(s);
        // The whole scenario image is kept so the refused calls below can be shown to write
        // nothing.
        const QByteArray before = scenarioImage(*s);
        QByteArray shortData = readFile(m_fx->paths().sharedFile);
        shortData.chop(1);
        // The shared file one byte short is classified from its bytes as stOther, and importing
        // from it gives NoSource.
        const SecnImportSource shortSource = classifySecnImportSource(shortData);
        QCOMPARE(shortSource.mode, stOther);
        QCOMPARE(importSecn(*s, shortSource, secnImportStartState(stSharePK, stSharePK)).error,
                 SecnImportError::NoSource);
        // A state built for another pair of modes is refused in either direction: the source mode
        // differs in one call and the target mode in the other.
        QCOMPARE(importSecn(*s, m_shared, secnImportStartState(stSharePK, stSecPK)).error,
                 SecnImportError::StateMismatch);
        QCOMPARE(importSecn(*s, m_shared, secnImportStartState(stSecPK, stSharePK)).error,
                 SecnImportError::StateMismatch);
        QCOMPARE(scenarioImage(*s), before);
        // A default-constructed Scenario was never opened, and importing into it gives TargetMode.
        Scenario none;
        QCOMPARE(importSecn(none, m_shared, secnImportStartState(stSharePK, stSharePK)).error,
                 SecnImportError::TargetMode);
        // Independent from shared yields these four slots in exactly this order.
        QCOMPARE(secnImportSlots(secnImportStartState(stSecPK, stSharePK)),
                 (std::vector<int>{slotTribe, slotItems, slotCity, slotGeneral}));
    }

    // trellmoor-cli import: the dialog's vocabulary, the same bytes as the core import, and
    // exit 2 without an output for bad names and sources.
    void commandLine()
    {
        const QString cli = cliPath();
        if (!QFileInfo(cli).isExecutable())
            QSKIP("trellmoor-cli is not built");
        // Runs the tool's import subcommand, waiting up to 60 seconds. It returns -1 on timeout or
        // a crash, and otherwise the exit code, with standard error copied into err when asked.
        auto run = [&cli](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.setProcessEnvironment(cliEnvironment());
            p.start(cli, QStringList{QStringLiteral("import")} + args);
            if (!p.waitForFinished(60000))
                return -1;
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        const QString out = m_fx->scratch(QStringLiteral("imported.s13"));
        // The --scenario 5 target opens the same independent scenario that target(stSecPK) and
        // OpenSecn below use.
        const QStringList target{m_fx->gamePath(), QStringLiteral("--scenario"), QStringLiteral("5")};
        QString err;
        // --none clears the selection, then the boxes are checked, chkGenRal unchecked again and
        // chkGenSW checked. The chkGenSW request must be reported on standard error because the
        // independent layout disables it, while chkGenWife is accepted without a message.
        QCOMPARE(run(target + QStringList{"--from", m_fx->paths().sharedFile, "-o", out, "--none", "--check",
                                          "chkGenera,chkGenWife,chkGenRal,chkCity,chkCitySF", "--uncheck", "chkGenRal",
                                          "--check", "chkGenSW", "--range", "Gen=10:12", "City=3:4"},
                     &err),
                 0);
        QVERIFY2(err.contains(QLatin1String("chkGenSW")), qPrintable(err)); // disabled there
        QVERIFY2(!err.contains(QLatin1String("chkGenWife")), qPrintable(err));

        auto s = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*s, m_fx->gamePath(), 5).ok());
        // The same selection through the core: chkGenRal is left out because the command line
        // unchecked it, and chkGenSW because it was refused.
        SecnImportState st =
            only(stSecPK, stSharePK, {ImpBox::chkGenera, ImpBox::chkGenWife, ImpBox::chkCity, ImpBox::chkCitySF});
        QVERIFY(secnImportSetRange(st, ImpRange::Gen, 10, 12));
        QVERIFY(secnImportSetRange(st, ImpRange::City, 3, 4));
        const SecnImportOutcome r = importSecn(*s, m_shared, st);
        QVERIFY(r.ok());
        // The count is 3 officers (10 to 12) plus 2 cities (3 to 4). Both results are exported and
        // must match byte for byte.
        QCOMPARE(r.records, 3 + 2);
        const QString mine = m_fx->scratch(QStringLiteral("imported_core.s13"));
        QVERIFY(exportSecn(*s, mine).ok());
        QCOMPARE(readFile(out), readFile(mine));

        // The cases are an unknown box, an unknown range stem, a non-numeric bound, a source that
        // is not a scenario, a missing source and a missing -o.
        const QStringList bad[] = {
            {"--from", m_fx->paths().sharedFile, "-o", out, "--check", "chkNothing"},
            {"--from", m_fx->paths().sharedFile, "-o", out, "--range", "Nothing=1:2"},
            {"--from", m_fx->paths().sharedFile, "-o", out, "--range", "Gen=a:2"},
            {"--from", m_fx->paths().registeredSave, "-o", out},
            {"--from", m_fx->scratch(QStringLiteral("missing.s13")), "-o", out},
            {"--from", m_fx->paths().sharedFile},
        };
        for (const QStringList& args : bad) {
            // The output is removed first, so an earlier run's file cannot make the existence
            // check pass. Each case must exit 2 with at least one line on standard error.
            QFile::remove(out);
            QCOMPARE(run(target + args, &err), 2);
            QCOMPARE(err.count(QLatin1Char('\n')) >= 1, true);
            QVERIFY(!QFileInfo::exists(out));
        }
        // A raw base-game file given where the game path should be is refused with exit 2, and no
        // output file is written.
        QCOMPARE(run(QStringList{m_fx->paths().baseGameFile, "--from", m_fx->paths().sharedFile, "-o", out}), 2);
        QVERIFY(!QFileInfo::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestImportSecn)
#include "tst_import_secn.moc"
