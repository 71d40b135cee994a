/*
 * Resets the selected tactic, corps or force records of a loaded scenario and clears the links in
 * other tables that point at a cleared corps or force. The list name is mapped to its Tag through
 * tagOf, so the menu check and the confirmation text use the same three lists. Each init function
 * first checks the scenario mode. It then walks the selected ids from last to first, dropping any
 * id outside the table. Every id it touches is recorded in an InitResult so that the caller can
 * rewrite only the rows that changed.
 */
#include "ops/init_records.h"

#include "ops/gen_rep.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace trell {

namespace {

// These numbers are the list Tags, so the integer overload of initSelectedVisible and the name
// lookup through tagOf agree.
constexpr int kTagTactic = 5;
constexpr int kTagCorps = 8;
constexpr int kTagPower = 10;

// Forces the game reserves; neither the force editor nor the reset touches them.
constexpr int kReservedPowerFirst = 44;
constexpr int kReservedPowerLast = 49;

// Any other list name gives -1, which matches no case: initSelectedVisible is then false and
// initQuestion returns empty texts.
int tagOf(const QString& listName)
{
    if (listName == QLatin1String("lvTactic"))
        return kTagTactic;
    if (listName == QLatin1String("lvCorps"))
        return kTagCorps;
    if (listName == QLatin1String("lvPower"))
        return kTagPower;
    return -1;
}

// Ids below 0 or at or above `count` are skipped silently, and a duplicate id is visited twice.
// For example, ids {3, 99, 1} with count 50 call fn(1) and then fn(3).
template <class Fn>
void eachReversed(const std::vector<int>& ids, int count, Fn&& fn)
{
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it >= 0 && *it < count)
            fn(*it);
    }
}

// Officers and cities of the corps in `isMember` lose their corps.
template <class Pred>
void unlinkCorpsMembers(Scenario& s, Pred&& isMember, InitResult& r)
{
    for (int i = 0; i < kGeneralCount; ++i) {
        TS13PKI_General& g = s.S13GeneralPKI_Arr[std::size_t(i)];
        // The member test receives the raw byte, so the none value 255 reaches the predicate too
        // and must not match a real corps.
        if (isMember(g.Corps)) {
            g.Corps = kNoneByte;
            r.generals.push_back(i);
        }
    }
    for (int c = 0; c < kCityCount; ++c) {
        TS13City& city = s.S13CityArr[std::size_t(c)];
        if (isMember(city.CorpsID)) {
            city.CorpsID = kNoneByte;
            r.cities.push_back(c);
        }
    }
}

} // namespace

bool initSelectedVisible(int listTag, TKT_SecMode mode)
{
    switch (mode) {
    case stSecPK: return listTag == kTagPower || listTag == kTagCorps;
    case stSharePK: return listTag == kTagTactic;
    default: return false;
    }
}

bool initSelectedVisible(const QString& listName, TKT_SecMode mode)
{
    return initSelectedVisible(tagOf(listName), mode);
}

InitQuestion initQuestion(const QString& listName)
{
    switch (tagOf(listName)) {
    case kTagTactic:
        return {QCoreApplication::translate("InitRecords", "是否要把所选行重置为默认模板值（非空值）？？？"),
                QCoreApplication::translate("InitRecords", "战法信息初始化询问")};
    case kTagCorps:
        return {QCoreApplication::translate(
                    "InitRecords",
                    "是否要把所选行重置为默认值（空值），且武将信息，城市信息关联的军团ID也会重置为空值？？？"),
                QCoreApplication::translate("InitRecords", "军团信息初始化询问")};
    case kTagPower:
        return {QCoreApplication::translate(
                    "InitRecords",
                    "是否要把所选行重置为默认值（空值），且军团信息，武将信息，城市信息，名品信息关联的势力ID与军"
                    "团ID也会重置为空值？？？"),
                QCoreApplication::translate("InitRecords", "势力信息初始化询问")};
    default: return {};
    }
}

InitResult initTactics(Scenario& s, const std::vector<TS13Tactic>& tplTacticArr, const std::vector<int>& tactics)
{
    InitResult r;
    if (s.mode() != stSharePK)
        return r;
    // Limiting to the template's size keeps the copy inside the template. With a 100-entry
    // template, a selected tactic 120 is neither copied nor recorded.
    const int count = std::min(int(tplTacticArr.size()), kTacticCount);
    eachReversed(tactics, count, [&](int t) {
        s.S13TacticArr[std::size_t(t)] = tplTacticArr[std::size_t(t)];
        r.records.push_back(t);
    });
    return r;
}

InitResult initCorps(Scenario& s, const std::vector<int>& corps)
{
    InitResult r;
    if (s.mode() != stSecPK)
        return r;
    eachReversed(corps, kCorpsCount, [&](int k) {
        TS13Corps& c = s.S13CorpsArr[std::size_t(k)];
        // Only a corps whose governor is an officer id unlinks its officers and cities. A corps
        // without a governor is emptied, but records that still name it keep the link.
        if (isGeneralId(c.Governor))
            unlinkCorpsMembers(
                s, [k](Byte id) { return id == k; }, r);
        c.PowerID = kNoneByte;
        c.Governor = kNoneWord;
        c.JSMinister = kNoneWord;
        c.NZMinister = kNoneWord;
        c.MtMinister = kNoneWord;
        r.records.push_back(k);
    });
    return r;
}

InitResult initForces(Scenario& s, const std::vector<int>& forces)
{
    InitResult r;
    if (s.mode() != stSecPK)
        return r;
    eachReversed(forces, kPowerCount, [&](int f) {
        // A reserved force is skipped before anything is read, so it is also missing from
        // r.records.
        if (f >= kReservedPowerFirst && f <= kReservedPowerLast)
            return;
        TS13Power& p = s.S13PowerArr[std::size_t(f)];
        if (isGeneralId(p.Monarch)) {
            // The corps are marked before their PowerID is cleared in the same loop, because the
            // officer and city pass can no longer find them through PowerID afterwards. The later
            // `id < kCorpsCount` guard keeps the none byte 255 from indexing past this array.
            bool member[kCorpsCount] = {};
            for (int k = 0; k < kCorpsCount; ++k) {
                TS13Corps& c = s.S13CorpsArr[std::size_t(k)];
                if (c.PowerID != f)
                    continue;
                member[k] = true;
                c.PowerID = kNoneByte;
                c.Governor = kNoneWord;
                r.corps.push_back(k);
            }
            unlinkCorpsMembers(
                s, [&member](Byte id) { return id < kCorpsCount && member[id]; }, r);
            for (int k = 0; k < kItemsPKICount; ++k) {
                TS13PKI_Items& item = s.S13ItemsPKI_Arr[std::size_t(k)];
                if (item.HoldPower == f) {
                    item.HoldPower = kNoneByte;
                    r.items.push_back(k);
                }
            }
        }
        // These fields are cleared whether or not the force had a ruler. The linked corps,
        // officers, cities and items are released only when a ruler was set.
        p.Monarch = kNoneWord;
        p.JSMinister = kNoneWord;
        p.NZMinister = kNoneWord;
        p.MtMinister = kNoneWord;
        p.HistoryCountry = kNoneByte;
        p.Country = kNoneByte;
        p.ReqConditionAtt = kNoneByte;
        p.ReqConditionDef = kNoneByte;
        p.ReqSurplusMonth = kNoneByte;
        // Alliances, ceasefires and favours lent: force id and value bytes alike.
        for (int n = 0; n < 20; ++n) {
            p.Allie[n] = {kNoneByte, kNoneByte};
            p.StopWar[n] = {kNoneByte, kNoneByte};
            p.LendBoon[n] = {kNoneByte, kNoneByte};
        }
        p.lp101 = 0;
        p.lp102 = 0;
        p.lp103 = kNoneByte;
        // The city targets are set to 0, not to the none byte.
        for (Byte& target : p.ACity)
            target = 0;
        r.records.push_back(f);
    });
    return r;
}

} // namespace trell
