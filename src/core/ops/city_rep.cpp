/*
 * Swaps two cities in the loaded PK mode: every officer of city A moves to B and every officer of
 * B to A, then the two city records exchange their governor, three ministers and corps, with a log
 * line for each change. CityRep checks the mode and both ids, appends a header, moves the officers
 * in one pass with moveGenerals, and then exchanges the leaders with takeLeaders. runCityRep wraps
 * CityRep with a fresh log and a swap count.
 */
#include "ops/city_rep.h"

#include "ops/ops_common.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace trell {

using opsdetail::lstName;

namespace {

bool isCityId(int id)
{
    // Valid ids run from 0 to kCityCount - 1, so kCityNoneItem (equal to kCityCount) and negative
    // chooser values are rejected.
    return id >= 0 && id < kCityCount;
}

template <class Gen>
void moveGenerals(std::array<Gen, kGeneralCount>& gens, const QStringList& generalNames, int a, int b,
                  const QString& nameA, const QString& nameB, QStringList& log)
{
    for (int i = 0; i < kGeneralCount; ++i) {
        Gen& g = gens[std::size_t(i)];
        const int city = g.TheCIty;
        QString from, to;
        // Each record is looked at once and the branches exclude each other, so an officer moved
        // from A to B is not moved back to A later in the same pass.
        if (city == a) {
            // b is a checked city id below kCityCount, so it fits the byte field.
            g.TheCIty = Byte(b);
            from = nameA;
            to = nameB;
        } else if (city == b) {
            g.TheCIty = Byte(a);
            from = nameB;
            to = nameA;
        } else {
            continue;
        }
        // Each moved officer gets one line of category 30, naming the officer and the old and new
        // city.
        log.append(QStringLiteral("武将所属城市调整|武将【") % QString::number(i) % QStringLiteral("：") %
                   lstName(generalNames, i) % QStringLiteral("】，原【") % from % QStringLiteral("】调整为【") % to %
                   QStringLiteral("】|30"));
    }
}

// The leaders and the corps a city hands over.
struct CityLeaders {
    Word PrefectGen, JSMinister, NZMinister, MtMinister;
    Byte CorpsID;
};

CityLeaders leadersOf(const TS13City& c)
{
    return {c.PrefectGen, c.JSMinister, c.NZMinister, c.MtMinister, c.CorpsID};
}

// City `id` takes the leaders `from`, logging each field that changes before it is overwritten.
void takeLeaders(TS13City& c, int id, const QString& name, const CityLeaders& from, QStringList& log)
{
    // Logs only when the value really changes, and must run before the field is assigned, because
    // it reads the old value from the record.
    auto word = [&](Word oldV, Word newV, const QString& op, const QString& what) {
        if (oldV == newV)
            return;
        log.append(op % QStringLiteral("|城市【") % QString::number(id) % QStringLiteral("：") % name %
                   QStringLiteral("】") % what % QStringLiteral("，原") % what % QStringLiteral("ID【") %
                   QString::number(oldV) % QStringLiteral("】调整为【") % QString::number(newV) %
                   QStringLiteral("】|31"));
    };
    word(c.PrefectGen, from.PrefectGen, QStringLiteral("城市太守调整"), QStringLiteral("太守"));
    c.PrefectGen = from.PrefectGen;
    word(c.JSMinister, from.JSMinister, QStringLiteral("城市军师重臣调整"), QStringLiteral("军师重臣"));
    c.JSMinister = from.JSMinister;
    word(c.NZMinister, from.NZMinister, QStringLiteral("城市内政重臣调整"), QStringLiteral("内政重臣"));
    c.NZMinister = from.NZMinister;
    word(c.MtMinister, from.MtMinister, QStringLiteral("城市军事重臣调整"), QStringLiteral("军事重臣"));
    c.MtMinister = from.MtMinister;
    // The corps change is logged without the city's name, and only when the two corps ids differ;
    // the assignment after it runs in every case.
    if (c.CorpsID != from.CorpsID) {
        log.append(QStringLiteral("城市军团调整|城市军团，原军团ID【") % QString::number(c.CorpsID) %
                   QStringLiteral("】调整为【") % QString::number(from.CorpsID) % QStringLiteral("】|31"));
    }
    c.CorpsID = from.CorpsID;
}

} // namespace

CityRepCheck checkCityRep(int cityA, int cityB)
{
    if (!isCityId(cityA) || !isCityId(cityB))
        return CityRepCheck::NoneCity;
    if (cityA == cityB)
        return CityRepCheck::SameCity;
    return CityRepCheck::Ok;
}

QString cityRepCheckMessage(CityRepCheck c)
{
    switch (c) {
    case CityRepCheck::Ok: return {};
    case CityRepCheck::NoneCity: return QCoreApplication::translate("CityRep", "所属于城市不能为空，或指定为无！！！");
    case CityRepCheck::SameCity: return QCoreApplication::translate("CityRep", "同一个所属城市不能进行对调操作！！！");
    }
    return {};
}

QString cityRepQuestion(const QStringList& cityNames, int cityA, int cityB)
{
    return QCoreApplication::translate("CityRep",
                                       "是否要对源城市【%1：%2】与目标城市【%3：%4】2个城市的所有武将进行城市"
                                       "对调？\r城市信息会同步更新")
        .arg(cityA)
        .arg(lstName(cityNames, cityA))
        .arg(cityB)
        .arg(lstName(cityNames, cityB));
}

bool CityRep(Scenario& s, const QStringList& generalNames, const QStringList& cityNames, int cityA, int cityB,
             QStringList& log)
{
    const TKT_SecMode mode = s.mode();
    // The refusal comes before any log line is appended, so a refused swap leaves both the
    // scenario and the log untouched.
    if ((mode != stSharePK && mode != stSecPK) || checkCityRep(cityA, cityB) != CityRepCheck::Ok)
        return false;
    const QString nameA = lstName(cityNames, cityA);
    const QString nameB = lstName(cityNames, cityB);
    log.append(QStringLiteral("武将归属城市对调|源所属城市【") % QString::number(cityA) % QStringLiteral("：") % nameA %
               QStringLiteral("】与目标所属城市【") % QString::number(cityB) % QStringLiteral("：") % nameB %
               QStringLiteral("】|-2"));
    // Only the officer table of the loaded mode is changed; the other mode's table keeps its
    // cities as they were.
    if (mode == stSharePK)
        moveGenerals(s.S13GeneralPKArr, generalNames, cityA, cityB, nameA, nameB, log);
    else
        moveGenerals(s.S13GeneralPKI_Arr, generalNames, cityA, cityB, nameA, nameB, log);

    TS13City& a = s.S13CityArr[std::size_t(cityA)];
    TS13City& b = s.S13CityArr[std::size_t(cityB)];
    // B's leaders must be saved before B is overwritten, or A would get its own values back.
    // Example: A's governor 10 and B's governor 20 give oldB = 20, B takes 10, then A takes 20.
    const CityLeaders oldB = leadersOf(b);
    takeLeaders(b, cityB, nameB, leadersOf(a), log);
    takeLeaders(a, cityA, nameA, oldB, log);
    return true;
}

RepRunResult runCityRep(Scenario& s, const QStringList& generalNames, const QStringList& cityNames, int cityA,
                        int cityB)
{
    RepRunResult r;
    // swapped is 1 only when CityRep succeeded; on refusal the log stays empty.
    if (CityRep(s, generalNames, cityNames, cityA, cityB, r.log))
        r.swapped = 1;
    return r;
}

} // namespace trell
