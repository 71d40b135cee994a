// City membership swap (CityRep).

#include "ops/city_rep.h"
#include "ops_test_util.h"

#include <QTest>

using namespace trell;
using namespace trell::testops;

namespace {

// Puts every officer in city 30, then officers 1 and 3 in city 6, officer 2 in city 13, officer 4
// in city 20 and officer 5 in city 255. A swap of cities 6 and 13 should then move officers 1, 2
// and 3 only. It is a template so that one body fills either the shared or the independent officer
// array.
template <class Gen>
void placeGenerals(std::array<Gen, kGeneralCount>& gens)
{
    for (Gen& g : gens)
        g.TheCIty = 30;
    gens[1].TheCIty = 6;
    gens[2].TheCIty = 13;
    gens[3].TheCIty = 6;
    gens[4].TheCIty = 20;
    gens[5].TheCIty = 255;
}

// Collects each officer's city in array order, so element i is officer i's city; this is the form
// compared after the swap.
template <class Gen>
std::vector<int> citiesOf(const std::array<Gen, kGeneralCount>& gens)
{
    std::vector<int> v;
    for (const Gen& g : gens)
        v.push_back(g.TheCIty);
    return v;
}

} // namespace

class TestOpsCity : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row runs the swap in one scenario mode, and each mode keeps its officers in a different
    // array.
    void swapsOfficersAndLeaders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void swapsOfficersAndLeaders()
    {
        QFETCH(int, mode);
        auto s = cleanScenario(TKT_SecMode(mode));
        // Only the array of the chosen mode is filled, and only that array is read back after the
        // swap.
        if (mode == stSharePK)
            placeGenerals(s->S13GeneralPKArr);
        else
            placeGenerals(s->S13GeneralPKI_Arr);
        TS13City& c6 = s->S13CityArr[6];
        TS13City& c13 = s->S13CityArr[13];
        // City 6 has prefect 100, corps 4 and none for the military minister; city 13 has prefect
        // 200 and military minister 203. The expected result is that the prefects, military
        // ministers and corps trade places. The strategy minister is 101 in both cities, so no
        // line is logged for it.
        c6.PrefectGen = 100;
        c6.JSMinister = 101;
        c6.CorpsID = 4;
        c6.Money = 777;
        c13.PrefectGen = 200;
        c13.JSMinister = 101; // equal: no line
        c13.MtMinister = 203;
        const QStringList gnames = generalNames(), cnames = cityNames();
        // Snapshot of every table, compared after the swap has been run a second time.
        const QByteArray before = allTables(*s);

        const RepRunResult r = runCityRep(*s, gnames, cnames, 6, 13);
        QCOMPARE(r.swapped, 1);
        QVERIFY(r.history.isEmpty());
        const auto cities = mode == stSharePK ? citiesOf(s->S13GeneralPKArr) : citiesOf(s->S13GeneralPKI_Arr);
        // Officers 0 and 6 stay in city 30. Officers 1 and 3 go from city 6 to 13 and officer 2
        // from 13 to 6. Officers 4 and 5 are in other cities and stay.
        QCOMPARE(std::vector<int>(cities.begin(), cities.begin() + 7), std::vector<int>({30, 13, 6, 13, 20, 255, 30}));
        QCOMPARE(val(c13.PrefectGen), Word(100));
        QCOMPARE(val(c6.PrefectGen), Word(200));
        QCOMPARE(val(c13.MtMinister), kNoneWord);
        QCOMPARE(val(c6.MtMinister), Word(203));
        QCOMPARE(val(c13.CorpsID), Byte(4));
        QCOMPARE(val(c6.CorpsID), kNoneByte);
        QCOMPARE(val(c6.Money), Cardinal(777)); // the city's own data stay
        // Expected order: the header (category -2), one line per moved officer in id order
        // (category 30), then the target city 13's lines, then the source city 6's lines (category
        // 31). The corps line does not name its city.
        QCOMPARE(r.log,
                 QStringList({
                     QStringLiteral("武将归属城市对调|源所属城市【6：城6】与目标所属城市【13：城13】|-2"),
                     QStringLiteral("武将所属城市调整|武将【1：将1】，原【城6】调整为【城13】|30"),
                     QStringLiteral("武将所属城市调整|武将【2：将2】，原【城13】调整为【城6】|30"),
                     QStringLiteral("武将所属城市调整|武将【3：将3】，原【城6】调整为【城13】|30"),
                     QStringLiteral("城市太守调整|城市【13：城13】太守，原太守ID【200】调整为【100】|31"),
                     QStringLiteral("城市军事重臣调整|城市【13：城13】军事重臣，原军事重臣ID【203】调整为【65535】|31"),
                     QStringLiteral("城市军团调整|城市军团，原军团ID【255】调整为【4】|31"),
                     QStringLiteral("城市太守调整|城市【6：城6】太守，原太守ID【100】调整为【200】|31"),
                     QStringLiteral("城市军事重臣调整|城市【6：城6】军事重臣，原军事重臣ID【65535】调整为【203】|31"),
                     QStringLiteral("城市军团调整|城市军团，原军团ID【4】调整为【255】|31"),
                 }));

        // The same swap again restores every officer's city and both cities' leaders.
        const RepRunResult again = runCityRep(*s, gnames, cnames, 6, 13);
        QCOMPARE(again.swapped, 1);
        QVERIFY(allTables(*s) == before);
    }

    // City 0 is the source and city 1 the target. As in the previous test, the target's lines come
    // before the source's; log.mid(1) skips the header. 65535 is the none value in these texts.
    void ministerTexts()
    {
        auto s = cleanScenario(stSharePK);
        s->S13CityArr[1].JSMinister = 5;
        s->S13CityArr[1].NZMinister = 6;
        QStringList log;
        QVERIFY(CityRep(*s, generalNames(), cityNames(), 0, 1, log));
        QCOMPARE(log.mid(1),
                 QStringList({
                     QStringLiteral("城市军师重臣调整|城市【1：城1】军师重臣，原军师重臣ID【5】调整为【65535】|31"),
                     QStringLiteral("城市内政重臣调整|城市【1：城1】内政重臣，原内政重臣ID【6】调整为【65535】|31"),
                     QStringLiteral("城市军师重臣调整|城市【0：城0】军师重臣，原军师重臣ID【65535】调整为【5】|31"),
                     QStringLiteral("城市内政重臣调整|城市【0：城0】内政重臣，原内政重臣ID【65535】调整为【6】|31"),
                 }));
    }

    // A none item on either side and a missing selection (-1) all give the same message, and the
    // same city twice gives its own message. The valid pair in a non-PK scenario passes the check
    // (empty message), but the run must still refuse it.
    void refused_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("所属于城市不能为空，或指定为无！！！");
        QTest::newRow("both none") << kCityNoneItem << kCityNoneItem << int(stSharePK) << none;
        QTest::newRow("target none") << 3 << kCityNoneItem << int(stSharePK) << none;
        QTest::newRow("no selection") << -1 << 3 << int(stSecPK) << none;
        QTest::newRow("same") << 3 << 3 << int(stSecPK) << QStringLiteral("同一个所属城市不能进行对调操作！！！");
        QTest::newRow("no PK scenario") << 3 << 4 << int(stDefSec) << QString();
    }
    void refused()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, mode);
        QFETCH(QString, message);
        // The check depends only on the two selections, not on the scenario.
        QCOMPARE(cityRepCheckMessage(checkCityRep(a, b)), message);
        // The mode is set after the random scenario is built. Every refused run must leave the
        // tables unchanged and log nothing.
        auto s = randomScenario(stSecPK, 5, {1});
        s->SecInfo.s_SecMode = TKT_SecMode(mode);
        const QByteArray before = allTables(*s);
        const RepRunResult r = runCityRep(*s, generalNames(), cityNames(), a, b);
        QCOMPARE(r.swapped, 0);
        QVERIFY(r.log.isEmpty());
        QVERIFY(allTables(*s) == before);
    }

    void question()
    {
        QCOMPARE(
            cityRepQuestion(cityNames(), 6, 13),
            QStringLiteral("是否要对源城市【6：城6】与目标城市【13：城13】2个城市的所有武将进行城市对调？\r城市信息会"
                           "同步更新"));
    }
};

QTEST_GUILESS_MAIN(TestOpsCity)
#include "tst_ops_city.moc"
