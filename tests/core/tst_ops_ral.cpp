// Affinity panel, affinity clearing and dialog apply, and the relation dialog's apply.

#include "ops/gen_ral.h"
#include "ops_test_util.h"

#include <QTest>

using namespace trell;
using namespace trell::testops;

namespace {

std::vector<TS13GenRal> entries(const Scenario& s, int general)
{
    std::vector<TS13GenRal> v;
    for (int k = 0; k < kGenRalCount; ++k)
        v.push_back(genRalEntry(s, general, k));
    return v;
}

bool sameEntry(const TS13GenRal& a, Word id, int value)
{
    return a.GenID == id && a.RalV == value;
}

NexusEdit editOf(const TS13PKS_General& g)
{
    NexusEdit e;
    e.values = nexusValues(g);
    return e;
}

} // namespace

class TestOpsRal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panelRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void panelRows()
    {
        QFETCH(int, mode);
        auto s = cleanScenario(TKT_SecMode(mode));
        auto set = [&](auto& g) {
            g.GenRArr[0] = {255, -10}; // officer 255 is a real officer, not "none"
            g.GenRArr[1].RalV = 0x7F;
            g.GenRArr[2] = {30, ShortInt(std::uint8_t(0xF6))};
        };
        if (mode == stSharePK)
            set(s->S13GeneralPKArr[12]);
        else
            set(s->S13GeneralPKI_Arr[12]);
        const GenRalPanel p = GetGenRalToLst(*s, generalNames(), 12);
        QVERIFY(p.valid);
        QCOMPARE(val(p.caption), QStringLiteral("亲近感当前武将：【将12】"));
        QCOMPARE(val(p.rows.size()), std::size_t(100));
        QCOMPARE(val(p.rows[0].name), QStringLiteral("将255"));
        QCOMPARE(val(p.rows[0].value), -10);
        QCOMPARE(val(p.rows[1].name), QString()); // empty entry, whatever its value byte
        QCOMPARE(val(p.rows[1].value), 127);
        QCOMPARE(val(p.rows[2].name), QStringLiteral("将30"));
        QCOMPARE(val(p.rows[2].value), -10);
        QCOMPARE(val(p.rows[99].entry), 99);
        QCOMPARE(val(p.rows[99].name), QString());
        QCOMPARE(val(p.rows[99].value), 0);

        QVERIFY(!GetGenRalToLst(*s, generalNames(), -1).valid); // CurGenRal not chosen yet
        s->SecInfo.s_SecMode = stDefSec;
        QVERIFY(!GetGenRalToLst(*s, generalNames(), 12).valid);
    }

    // "清除所选武将亲近感" with every officer selected empties every officer's 100 entries;
    // "清除当前武将所选亲近感信息" only the chosen entries.
    void clearing()
    {
        auto s = randomScenario(stSecPK, 11, {1, 2, 3});
        std::vector<int> all;
        for (int i = 0; i < kGeneralCount; ++i)
            all.push_back(i);
        const TS13PKI_General keep = s->S13GeneralPKI_Arr[9];
        QCOMPARE(Gen_ClearRal(*s, all), kGeneralCount);
        for (int i = 0; i < kGeneralCount; ++i) {
            for (const TS13GenRal& e : entries(*s, i))
                QVERIFY(sameEntry(e, kNoneWord, 0));
        }
        QCOMPARE(val(s->S13GeneralPKI_Arr[9].CG), val(keep.CG)); // nothing else changes
        QCOMPARE(val(s->S13GeneralPKI_Arr[9].Bonds[0].Bond), val(keep.Bonds[0].Bond));

        auto t = randomScenario(stSharePK, 12, {1, 2, 3});
        const std::vector<TS13GenRal> before = entries(*t, 40);
        QCOMPARE(clearGenRalEntries(*t, 40, {3, 97, 100, -1}), 2);
        const std::vector<TS13GenRal> after = entries(*t, 40);
        for (int k = 0; k < kGenRalCount; ++k) {
            if (k == 3 || k == 97)
                QVERIFY(sameEntry(after[std::size_t(k)], kNoneWord, 0));
            else
                QVERIFY(sameEntry(after[std::size_t(k)], before[std::size_t(k)].GenID, before[std::size_t(k)].RalV));
        }
        QCOMPARE(Gen_ClearRal(*t, {-1, 2165}), 0);
    }

    // The affinity dialog on three rows: only the touched value is written to all three; the ids
    // keep their own values. A retyped id of the current entry goes to all three.
    void affinityDialogOnThreeRows()
    {
        auto s = cleanScenario(stSharePK);
        auto& g = s->S13GeneralPKArr[8];
        g.GenRArr[4] = {100, 5};
        g.GenRArr[5] = {101, 6};
        g.GenRArr[6] = {102, 7};
        g.GenRArr[7] = {103, 8};
        GenRalEdit e;
        e.generalId = 100; // as shown for the current entry 4
        e.value = -20;
        e.valueTouched = true;
        QVERIFY(applyGenRal(*s, 8, 4, {4, 5, 6}, e));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 4), 100, -20));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 5), 101, -20));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 6), 102, -20));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 7), 103, 8));

        e.generalTouched = true;
        e.valueTouched = false;
        e.value = -20; // unchanged value of the current entry
        QVERIFY(applyGenRal(*s, 8, 4, {4, 5, 6}, e));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 5), 100, -20));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 6), 100, -20));

        // An untouched control whose value differs from the current entry's still writes it.
        e.generalTouched = false;
        e.generalId = kNoneWord;
        QVERIFY(applyGenRal(*s, 8, 4, {5, 6}, e));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 5), kNoneWord, -20));
        QVERIFY(sameEntry(genRalEntry(*s, 8, 4), 100, -20)); // not selected

        QVERIFY(!applyGenRal(*s, 8, 100, {5}, e));
        QVERIFY(!applyGenRal(*s, -1, 4, {5}, e));
    }

    // Officer 10 gets the bond (20, kind 3): officer 20 gets (10, 3) in its first pair, once.
    void mutualBond()
    {
        auto s = cleanScenario(stSharePK);
        auto& gens = s->S13GeneralPKArr;
        NexusEdit e = editOf(gens[10]);
        e.values[nxBond1 + 1] = 20;
        e.values[nxBondID1 + 1] = 3;
        e.touched[nxBond1 + 1] = true;
        e.touched[nxBondID1 + 1] = true;
        QVERIFY(applyNexus(*s, 10, {10}, e));
        QCOMPARE(val(gens[10].Bonds[1].Bond), Word(20));
        QCOMPARE(val(gens[10].Bonds[1].BondID), Byte(3));
        QCOMPARE(val(gens[20].Bonds[0].Bond), Word(10));
        QCOMPARE(val(gens[20].Bonds[0].BondID), Byte(3));
        QCOMPARE(val(gens[20].Bonds[1].Bond), kNoneWord);

        QVERIFY(applyNexus(*s, 10, {10}, e));
        QCOMPARE(val(gens[20].Bonds[1].Bond), kNoneWord); // not twice

        // A partner whose pairs are all used gets nothing; a half-empty pair is not empty.
        for (TS13GenBond& b : gens[30].Bonds)
            b = {1, 1};
        gens[31].Bonds[0] = {kNoneWord, 5};
        e.values[nxBond1] = 30;
        e.values[nxBondID1] = 4;
        e.values[nxBond1 + 2] = 31;
        e.values[nxBondID1 + 2] = 4;
        QVERIFY(applyNexus(*s, 10, {10}, e));
        QCOMPARE(val(gens[30].Bonds[4].Bond), Word(1));
        QCOMPARE(val(gens[31].Bonds[0].BondID), Byte(5));
        QCOMPARE(val(gens[31].Bonds[1].Bond), Word(10));
        QCOMPARE(val(gens[31].Bonds[1].BondID), Byte(4));
    }

    // Bonds to oneself, without kind, or with a partner above 2164 are not returned; the record
    // gets the value anyway, but nothing outside the table is read or written.
    void bondsNotReturned_data()
    {
        QTest::addColumn<int>("partner");
        QTest::addColumn<int>("kind");
        QTest::newRow("self") << 10 << 3;
        QTest::newRow("no kind") << 20 << 255;
        QTest::newRow("no partner") << 65535 << 3;
        QTest::newRow("above 2164") << 2165 << 3;
        QTest::newRow("far above") << 65534 << 3;
    }
    void bondsNotReturned()
    {
        QFETCH(int, partner);
        QFETCH(int, kind);
        auto s = cleanScenario(stSharePK);
        auto& gens = s->S13GeneralPKArr;
        gens[10].Bloodline = 10;
        NexusEdit e = editOf(gens[10]);
        e.values[nxBond1] = partner;
        e.values[nxBondID1] = kind;
        e.touched[nxBond1] = e.touched[nxBondID1] = true;
        const QByteArray before = allTables(*s);
        QVERIFY(applyNexus(*s, 10, {10}, e));
        QCOMPARE(int(gens[10].Bonds[0].Bond), partner);
        gens[10].Bonds[0] = {kNoneWord, kNoneByte};
        QVERIFY(allTables(*s) == before);
    }

    // Two officers edited at once: the touched field goes to both, untouched ones keep their own
    // values, and no reverse bonds are made.
    void twoOfficers()
    {
        auto s = cleanScenario(stSharePK);
        auto& gens = s->S13GeneralPKArr;
        gens[10].Father = 1;
        gens[11].Father = 2;
        gens[10].State = 5;
        gens[11].State = 5;
        NexusEdit e = editOf(gens[10]);
        e.values[nxMother] = 7;
        e.touched[nxMother] = true;
        e.values[nxBond1] = 20;
        e.values[nxBondID1] = 3;
        e.touched[nxBond1] = e.touched[nxBondID1] = true;
        QVERIFY(applyNexus(*s, 10, {10, 11}, e));
        QCOMPARE(val(gens[10].Father), Word(1));
        QCOMPARE(val(gens[11].Father), Word(2));
        QCOMPARE(val(gens[10].Mother), Word(7));
        QCOMPARE(val(gens[11].Mother), Word(7));
        QCOMPARE(val(gens[11].Bonds[0].Bond), Word(20));
        QCOMPARE(val(gens[20].Bonds[0].Bond), kNoneWord);
    }

    // An officer without bloodline heads his own after OK, unless dead, an event officer or an
    // event person; only the first selected officer gets the default.
    void bloodlineDefault_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("bloodline");
        QTest::newRow("in service") << 3 << 0 << 12;
        QTest::newRow("dead") << 5 << 0 << 65535;
        QTest::newRow("event state") << 7 << 0 << 65535;
        QTest::newRow("event person") << 3 << 9 << 65535;
        QTest::newRow("not yet appeared") << 0 << 6 << 12;
    }
    void bloodlineDefault()
    {
        QFETCH(int, state);
        QFETCH(int, property);
        QFETCH(int, bloodline);
        auto s = cleanScenario(stSharePK);
        auto& gens = s->S13GeneralPKArr;
        for (int id : {12, 13}) {
            gens[std::size_t(id)].State = Byte(state);
            gens[std::size_t(id)].AProperty = Byte(property);
        }
        QVERIFY(applyNexus(*s, 12, {12, 13}, editOf(gens[12])));
        QCOMPARE(int(gens[12].Bloodline), bloodline);
        QCOMPARE(val(gens[13].Bloodline), kNoneWord);
        // A bloodline of its own is kept.
        gens[14].Bloodline = 3;
        gens[14].State = 3;
        QVERIFY(applyNexus(*s, 14, {14}, editOf(gens[14])));
        QCOMPARE(val(gens[14].Bloodline), Word(3));
    }

    void onlySharedScenarios()
    {
        auto s = cleanScenario(stSecPK);
        const QByteArray before = allTables(*s);
        QVERIFY(!applyNexus(*s, 10, {10}, editOf(s->S13GeneralPKArr[10])));
        QVERIFY(allTables(*s) == before);
    }
};

QTEST_GUILESS_MAIN(TestOpsRal)
#include "tst_ops_ral.moc"
