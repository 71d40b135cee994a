// "所选初始化": tactics from the template, corps and forces of a PK independent scenario.

#include "ops/init_records.h"
#include "ops_test_util.h"

#include <QTest>

#include <cstring>

using namespace trell;
using namespace trell::testops;

namespace {

// A PK independent scenario with force 10 (ruler 100) owning corps 3 and 7, and force 45
// (ruler 200) owning corps 9; officers, cities and items linked to them.
std::unique_ptr<Scenario> politicalScenario()
{
    // Starts from a random independent scenario, then zeroes every corps-to-force,
    // officer-to-corps, city-to-corps and item-to-force link, so that only the links set below
    // exist.
    auto s = randomScenario(stSecPK, 21, {100, 200});
    for (TS13Corps& c : s->S13CorpsArr)
        c.PowerID = 0;
    for (TS13PKI_General& g : s->S13GeneralPKI_Arr)
        g.Corps = 0;
    for (TS13City& c : s->S13CityArr)
        c.CorpsID = 0;
    for (TS13PKI_Items& i : s->S13ItemsPKI_Arr)
        i.HoldPower = 0;
    s->S13PowerArr[10].Monarch = 100;
    s->S13PowerArr[45].Monarch = 200;
    s->S13CorpsArr[3].PowerID = 10;
    s->S13CorpsArr[7].PowerID = 10;
    s->S13CorpsArr[9].PowerID = 45;
    s->S13CorpsArr[3].JSMinister = 55;
    s->S13GeneralPKI_Arr[1].Corps = 3;
    s->S13GeneralPKI_Arr[2].Corps = 7;
    s->S13GeneralPKI_Arr[3].Corps = 9;
    s->S13CityArr[4].CorpsID = 7;
    s->S13CityArr[5].CorpsID = 9;
    // Item 399 belongs to force 10 and item 6 to force 45; the item 399 case checks the last index
    // of the independent item array.
    s->S13ItemsPKI_Arr[399].HoldPower = 10;
    s->S13ItemsPKI_Arr[6].HoldPower = 45;
    return s;
}

// True when each of the n bytes starting at p equals v; std::all_of returns true for n == 0.
bool allBytes(const void* p, std::size_t n, unsigned char v)
{
    const auto* b = static_cast<const unsigned char*>(p);
    return std::all_of(b, b + n, [v](unsigned char x) { return x == v; });
}

} // namespace

class TestOpsInit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Forces and corps can be initialised only in independent scenarios, tactics only in shared
    // ones, cities in neither, and a non-PK scenario allows nothing. Each row is checked by list
    // name and again by its numeric tag.
    void visibility_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("forces, independent") << "lvPower" << 10 << int(stSecPK) << true;
        QTest::newRow("corps, independent") << "lvCorps" << 8 << int(stSecPK) << true;
        QTest::newRow("tactics, independent") << "lvTactic" << 5 << int(stSecPK) << false;
        QTest::newRow("tactics, shared") << "lvTactic" << 5 << int(stSharePK) << true;
        QTest::newRow("forces, shared") << "lvPower" << 10 << int(stSharePK) << false;
        QTest::newRow("corps, shared") << "lvCorps" << 8 << int(stSharePK) << false;
        QTest::newRow("cities, independent") << "lvCity" << 2 << int(stSecPK) << false;
        QTest::newRow("nothing open") << "lvPower" << 10 << int(stDefSec) << false;
    }
    void visibility()
    {
        QFETCH(QString, list);
        QFETCH(int, tag);
        QFETCH(int, mode);
        QFETCH(bool, shown);
        QCOMPARE(initSelectedVisible(list, TKT_SecMode(mode)), shown);
        QCOMPARE(initSelectedVisible(tag, TKT_SecMode(mode)), shown);
        // lvCity is the only list whose question has an empty title.
        QCOMPARE(initQuestion(list).title.isEmpty(), list == QLatin1String("lvCity"));
    }

    // Force 45 is one of the reserved forces 44 to 49: selecting it changes nothing.
    void reservedForceSkipped()
    {
        auto s = politicalScenario();
        const QByteArray before = allTables(*s);
        // All three selected forces lie in the reserved range, with 44 and 49 as its bounds, so
        // nothing is recorded or written.
        const InitResult r = initForces(*s, {45, 44, 49});
        QVERIFY(r.records.empty());
        QVERIFY(allTables(*s) == before);
    }

    // Forces 10 and 45 together: force 10 is emptied and unlinked everywhere, 45 keeps all.
    void forceReset()
    {
        auto s = politicalScenario();
        const TS13Power old10 = s->S13PowerArr[10];
        const TS13Power old45 = s->S13PowerArr[45];
        // Only 10 is recorded because 45 is reserved. The unlinked items reached through force 10
        // are its corps 3 and 7, officers 1 and 2 through those corps, city 4 through corps 7, and
        // item 399.
        const InitResult r = initForces(*s, {10, 45});
        QCOMPARE(r.records, std::vector<int>({10}));
        QCOMPARE(r.corps, std::vector<int>({3, 7}));
        QCOMPARE(r.generals, std::vector<int>({1, 2}));
        QCOMPARE(r.cities, std::vector<int>({4}));
        QCOMPARE(r.items, std::vector<int>({399}));

        for (const TS13Corps& c : s->S13CorpsArr)
            QVERIFY(c.PowerID != 10);
        for (const TS13PKI_Items& i : s->S13ItemsPKI_Arr)
            QVERIFY(i.HoldPower != 10);
        QCOMPARE(val(s->S13CorpsArr[3].Governor), kNoneWord);
        QCOMPARE(val(s->S13CorpsArr[3].JSMinister), Word(55)); // the ministers stay
        QCOMPARE(val(s->S13GeneralPKI_Arr[1].Corps), kNoneByte);
        QCOMPARE(val(s->S13GeneralPKI_Arr[2].Corps), kNoneByte);
        // Officer 3 and city 5 belong to corps 9 of force 45, so they keep their links.
        QCOMPARE(val(s->S13GeneralPKI_Arr[3].Corps), Byte(9));
        QCOMPARE(val(s->S13CityArr[4].CorpsID), kNoneByte);
        QCOMPARE(val(s->S13CityArr[5].CorpsID), Byte(9));
        QCOMPARE(val(s->S13CorpsArr[9].PowerID), Byte(45));
        QCOMPARE(val(s->S13ItemsPKI_Arr[6].HoldPower), Byte(45));
        // The reserved force's record must stay the same, byte for byte.
        QVERIFY(std::memcmp(&s->S13PowerArr[45], &old45, sizeof old45) == 0);

        const TS13Power& p = s->S13PowerArr[10];
        QCOMPARE(val(p.Monarch), kNoneWord);
        QCOMPARE(val(p.JSMinister), kNoneWord);
        QCOMPARE(val(p.NZMinister), kNoneWord);
        QCOMPARE(val(p.MtMinister), kNoneWord);
        QCOMPARE(val(p.HistoryCountry), kNoneByte);
        QCOMPARE(val(p.Country), kNoneByte);
        QCOMPARE(val(p.ReqConditionAtt), kNoneByte);
        QCOMPARE(val(p.ReqConditionDef), kNoneByte);
        QCOMPARE(val(p.ReqSurplusMonth), kNoneByte);
        // Raw-offset checks on the cleared record: bytes 20 to 139 must all be 0xFF and bytes 143
        // to 202 must all be zero.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
        QVERIFY(allBytes(bytes + 20, 120, 0xFF));
        QCOMPARE(val(p.lp101), Byte(0));
        QCOMPARE(val(p.lp102), Byte(0));
        QCOMPARE(val(p.lp103), kNoneByte);
        QVERIFY(allBytes(bytes + 143, 60, 0));
        // These fields must keep the values they had before the reset.
        QCOMPARE(val(p.PowColorID), val(old10.PowColorID));
        QCOMPARE(val(p.Requester), val(old10.Requester));
        QCOMPARE(val(p.lpF9), val(old10.lpF9));
        QCOMPARE(val(p.EvilTime), val(old10.EvilTime));
        QCOMPARE(val(p.DiplomacyLifted), val(old10.DiplomacyLifted));
    }

    // A force without ruler is emptied, but nothing that names it is unlinked.
    void forceWithoutRuler()
    {
        auto s = politicalScenario();
        s->S13PowerArr[10].Monarch = kNoneWord;
        // The record is still reset and reported, but because there is no ruler, no corps, officer
        // or item link is listed or cleared.
        const InitResult r = initForces(*s, {10});
        QCOMPARE(r.records, std::vector<int>({10}));
        QVERIFY(r.corps.empty() && r.generals.empty() && r.items.empty());
        QCOMPARE(val(s->S13CorpsArr[3].PowerID), Byte(10));
        QCOMPARE(val(s->S13ItemsPKI_Arr[399].HoldPower), Byte(10));
        QCOMPARE(val(s->S13PowerArr[10].Country), kNoneByte);
    }

    // Corps 7 has governor 300 and corps 3 has none. The records are expected in the order 7, 3,
    // not in the order they were selected. Only the corps with a governor has its officer and city
    // unlinked, but both corps lose their force, governor and three ministers.
    void corpsReset()
    {
        auto s = politicalScenario();
        s->S13CorpsArr[7].Governor = 300;
        s->S13CorpsArr[3].Governor = kNoneWord;
        const InitResult r = initCorps(*s, {3, 7});
        QCOMPARE(r.records, std::vector<int>({7, 3}));
        // Corps 7 had a governor: its officer and city lose the link.
        QCOMPARE(val(s->S13GeneralPKI_Arr[2].Corps), kNoneByte);
        QCOMPARE(val(s->S13CityArr[4].CorpsID), kNoneByte);
        QCOMPARE(r.generals, std::vector<int>({2}));
        QCOMPARE(r.cities, std::vector<int>({4}));
        // Corps 3 had none: officer 1 keeps naming it.
        QCOMPARE(val(s->S13GeneralPKI_Arr[1].Corps), Byte(3));
        for (const int k : {3, 7}) {
            const TS13Corps& c = s->S13CorpsArr[std::size_t(k)];
            QCOMPARE(val(c.PowerID), kNoneByte);
            QCOMPARE(val(c.Governor), kNoneWord);
            QCOMPARE(val(c.JSMinister), kNoneWord);
            QCOMPARE(val(c.NZMinister), kNoneWord);
            QCOMPARE(val(c.MtMinister), kNoneWord);
        }
        // Corps 9 was not selected and keeps force 45.
        QCOMPARE(val(s->S13CorpsArr[9].PowerID), Byte(45));
    }

    void onlyIndependentScenarios()
    {
        // Switching the same scenario to shared mode makes both force and corps initialisation do
        // nothing.
        auto s = politicalScenario();
        s->SecInfo.s_SecMode = stSharePK;
        const QByteArray before = allTables(*s);
        QVERIFY(initForces(*s, {10}).records.empty());
        QVERIFY(initCorps(*s, {3}).records.empty());
        QVERIFY(allTables(*s) == before);
    }

    // Tactic 10 becomes byte-identical to template record 10; tactics beyond a short template and
    // unselected ones stay.
    void tacticFromTemplate()
    {
        auto s = randomScenario(stSharePK, 31, {1});
        // The template is filled with seeded random bytes, so a byte-for-byte match shows the
        // whole record was copied.
        QRandomGenerator rng(5);
        std::vector<TS13Tactic> tpl(kTacticCount);
        for (TS13Tactic& t : tpl) {
            auto* b = reinterpret_cast<unsigned char*>(&t);
            for (std::size_t i = 0; i < sizeof t; ++i)
                b[i] = std::uint8_t(rng.bounded(256));
        }
        const TS13Tactic old11 = s->S13TacticArr[11];
        InitResult r = initTactics(*s, tpl, {10});
        QCOMPARE(r.records, std::vector<int>({10}));
        QVERIFY(std::memcmp(&s->S13TacticArr[10], &tpl[10], sizeof(TS13Tactic)) == 0);
        QVERIFY(std::memcmp(&s->S13TacticArr[11], &old11, sizeof(TS13Tactic)) == 0);

        // A 12-record template covers ids 0 to 11. Tactic 11 is reset, while 200 and 250 lie
        // beyond the template and keep their bytes; an empty template resets nothing.
        tpl.resize(12);
        const TS13Tactic old200 = s->S13TacticArr[200];
        r = initTactics(*s, tpl, {11, 200, 250});
        QCOMPARE(r.records, std::vector<int>({11}));
        QVERIFY(std::memcmp(&s->S13TacticArr[11], &tpl[11], sizeof(TS13Tactic)) == 0);
        QVERIFY(std::memcmp(&s->S13TacticArr[200], &old200, sizeof(TS13Tactic)) == 0);
        QVERIFY(initTactics(*s, {}, {1, 2}).records.empty());
    }
};

QTEST_GUILESS_MAIN(TestOpsInit)
#include "tst_ops_init.moc"
