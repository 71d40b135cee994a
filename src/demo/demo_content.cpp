// Assembles the demo scenarios from the roster, the catalog and the world of a scenario id, and
// lays them out as raw blobs of the game's three scenario kinds.
#include "demo_content.h"

#include "container/table_directory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace trell::demo {

using namespace detail;

namespace {

// The independent scenario keeps three runs of the shared officer record: CG … CaptiveDay,
// Prestige, and TeachSpEff … BondID5.
static_assert(offsetof(TS13PKS_General, CaptiveDay) + 2 - offsetof(TS13PKS_General, CG) == 36);
static_assert(offsetof(TS13PKI_General, Prestige) == 36 && offsetof(TS13PKI_General, TeachSpEff) == 37);
static_assert(sizeof(TS13PKS_General) - offsetof(TS13PKS_General, SpEff) ==
              sizeof(TS13PKI_General) - offsetof(TS13PKI_General, SpEff));

void toIndependent(const TS13PKS_General& src, TS13PKI_General& dst)
{
    const auto* s = reinterpret_cast<const unsigned char*>(&src);
    auto* d = reinterpret_cast<unsigned char*>(&dst);
    std::memcpy(d, s + offsetof(TS13PKS_General, CG), 36);
    d[offsetof(TS13PKI_General, Prestige)] = s[offsetof(TS13PKS_General, Prestige)];
    d[offsetof(TS13PKI_General, TeachSpEff)] = s[offsetof(TS13PKS_General, TeachSpEff)];
    std::memcpy(d + offsetof(TS13PKI_General, SpEff), s + offsetof(TS13PKS_General, SpEff),
                sizeof(TS13PKI_General) - offsetof(TS13PKI_General, SpEff));
}

// The base game's officer record lacks Prestige and bOther1.
void toBaseGame(const TS13PKS_General& src, TS13DefGeneral& dst)
{
    const auto* s = reinterpret_cast<const unsigned char*>(&src);
    auto* d = reinterpret_cast<unsigned char*>(&dst);
    std::memcpy(d, s, offsetof(TS13DefGeneral, CG));
    std::memcpy(d + offsetof(TS13DefGeneral, CG), s + offsetof(TS13PKS_General, CG),
                offsetof(TS13DefGeneral, TeachSpEff) - offsetof(TS13DefGeneral, CG));
    std::memcpy(d + offsetof(TS13DefGeneral, TeachSpEff), s + offsetof(TS13PKS_General, TeachSpEff),
                sizeof(TS13DefGeneral) - offsetof(TS13DefGeneral, TeachSpEff));
}

void copyHolders(Scenario& s, const WorldTables& w)
{
    for (int i = 0; i < kItemsCount; ++i) {
        TS13Items& it = s.S13ItemsArr[std::size_t(i)];
        const TS13PKI_Items& st = w.items[std::size_t(i)];
        it.HoldPower = st.HoldPower;
        it.HoldGeneral = st.HoldGeneral;
        it.OldHoldGeneral = st.OldHoldGeneral;
        it.LocalCity = st.LocalCity;
        it.ItemState = st.ItemState;
        it.bFind = st.ItemState != 0 ? 1 : 0;
    }
}

// Bytes no table covers: a pattern that is never zero, so that a writer that clears the gaps
// between the tables shows up in a byte comparison.
QByteArray filledBlob(TKT_SecMode mode)
{
    QByteArray blob(int(SecnSizes[mode]), Qt::Uninitialized);
    char* p = blob.data();
    std::uint32_t v = 17u * std::uint32_t(mode) % 251u; // (i · 131 + 17 · mode) mod 251, plus 1
    for (qsizetype i = 0; i < blob.size(); ++i) {
        p[i] = char(Byte(v + 1u));
        v += 131u;
        if (v >= 251u)
            v -= 251u;
    }
    const std::uint16_t kind = SecnKindWords[mode];
    const std::uint32_t v305 = 305, v6948 = 6948;
    std::memcpy(p, &kind, 2);
    std::memcpy(p + 8, &v305, 4);
    std::memcpy(p + 16, &v6948, 4);
    return blob;
}

template <class T>
void put(QByteArray& blob, int slot, const T* records, std::size_t count)
{
    const std::int64_t pos = secnOffset(stDefSec, slot);
    Q_ASSERT(pos > 0 && sizeof(T) * count == secnTableSize(stDefSec, slot));
    std::memcpy(blob.data() + pos, records, sizeof(T) * count);
}

// Scratch tables reused by the calls of one thread: the tables are several megabytes, and
// fresh zeroed pages for every blob cost more than filling them.
WorldTables& scratchWorld()
{
    thread_local const auto w = std::make_unique<WorldTables>();
    return *w;
}

Scenario& scratchScenario()
{
    thread_local const auto s = std::make_unique<Scenario>();
    return *s;
}

} // namespace

void fillTables(Scenario& s, TKT_SecMode mode, int secId)
{
    if (mode != stSharePK && mode != stSecPK)
        return;
    WorldTables* const w = &scratchWorld();
    buildWorld(*w, secId, 0);
    s.S13GlobalInfo = w->global;
    s.S13CityArr = w->cities;
    s.S13PowerArr = w->forces;
    s.S13PassArr = w->passes;
    fillTribes(s.S13TribeArr, false);
    if (mode == stSecPK) {
        s.S13CorpsArr = w->corps;
        for (int i = 0; i < kGeneralCount; ++i)
            toIndependent(w->officers[std::size_t(i)], s.S13GeneralPKI_Arr[std::size_t(i)]);
        s.S13ItemsPKI_Arr = w->items;
        return;
    }
    // The shared scenario has no corps table: the array stays empty as a load leaves it, while
    // the cities and officers still name the corps they would belong to.
    s.S13CorpsArr = {};
    s.S13GeneralPKArr = w->officers;
    fillItemDefinitions(s, false);
    copyHolders(s, *w);
    fillCatalog(s, false);
}

QByteArray makeBlob(TKT_SecMode mode, int secId)
{
    if (mode != stSharePK && mode != stSecPK)
        return {};
    // Every table of the mode is written in full, so the scratch scenario needs no clearing.
    Scenario& s = scratchScenario();
    s.msSecData = filledBlob(mode);
    fillTables(s, mode, secId);
    StoreSecnTables(s, mode);
    return std::exchange(s.msSecData, QByteArray());
}

QByteArray makeBaseGameBlob()
{
    QByteArray blob = filledBlob(stDefSec);
    WorldTables* const w = &scratchWorld();
    buildWorld(*w, 0, 1);
    Scenario* const s = &scratchScenario();
    fillCatalog(*s, true);
    fillItemDefinitions(*s, true);
    copyHolders(*s, *w);
    fillTribes(s->S13TribeArr, true);

    // The base game's officers: the same people with abilities of their own and other portraits.
    std::vector<TS13DefGeneral> officers(kDefGeneralCount);
    const auto& people = roster();
    for (int i = 0; i < kDefGeneralCount; ++i) {
        TS13PKS_General r = w->officers[std::size_t(i)];
        if (people[std::size_t(i)].used) {
            auto shift = [&](Byte v, int k) {
                int d = (i * 5 + k * 3) % 13 - 6;
                if (d == 0)
                    d = 3;
                return Byte(std::clamp(int(v) + d, 20, 100));
            };
            r.InitGovern = shift(r.InitGovern, 0);
            r.InitForce = shift(r.InitForce, 1);
            r.InitIntellect = shift(r.InitIntellect, 2);
            r.InitPolitic = shift(r.InitPolitic, 3);
            r.CG = Word(r.CG + 3000);
        }
        toBaseGame(r, officers[std::size_t(i)]);
    }
    std::vector<TS13DefCityTech> techs(kCityTechCount);
    for (int t = 0; t < kCityTechCount; ++t) {
        techs[std::size_t(t)].lp5 = s->S13CityTechPKArr[std::size_t(t)].lp5;
        techs[std::size_t(t)].lp6 = s->S13CityTechPKArr[std::size_t(t)].lp6;
    }
    std::vector<TS13DefWarScene> scenes(kDefWarSceneCount);
    for (int i = 0; i < kDefWarSceneCount; ++i)
        std::memcpy(&scenes[std::size_t(i)], &s->S13WarScenePKArr[std::size_t(i)], sizeof(TS13DefWarScene));

    put(blob, slotGlobalInfo, &w->global, 1);
    put(blob, slotCity, w->cities.data(), w->cities.size());
    put(blob, slotPower, w->forces.data(), w->forces.size());
    put(blob, slotCorps, w->corps.data(), w->corps.size());
    put(blob, slotItems, s->S13ItemsArr.data(), s->S13ItemsArr.size());
    put(blob, slotGeneral, officers.data(), officers.size());
    put(blob, slotTribe, s->S13TribeArr.data(), s->S13TribeArr.size());
    put(blob, slotTribeType, s->S13TribeTypeArr.data(), s->S13TribeTypeArr.size());
    put(blob, slotArm, s->S13ArmArr.data(), s->S13ArmArr.size());
    put(blob, slotTactic, s->S13TacticArr.data(), s->S13TacticArr.size());
    put(blob, slotPowColor, s->S13PowColorArr.data(), s->S13PowColorArr.size());
    put(blob, slotBond, s->S13BondArr.data(), s->S13BondArr.size());
    put(blob, slotCityTech, techs.data(), techs.size());
    put(blob, slotMinister, s->S13MinisterArr.data(), s->S13MinisterArr.size());
    put(blob, slotCGSets, s->S13CGSetsArr.data(), std::size_t(kDefCGSetsCount));
    put(blob, slotWarScene, scenes.data(), scenes.size());
    return blob;
}

std::vector<std::pair<QString, QStringList>> nameLists()
{
    auto catalog = catalogNames();
    auto take = [&](const char* file) {
        const QString name = QString::fromUtf8(file);
        for (auto& entry : catalog)
            if (entry.first == name)
                return std::make_pair(name, entry.second);
        return std::make_pair(name, QStringList());
    };
    QStringList officers;
    for (const Person& p : roster())
        officers << p.name; // spare slots stay empty lines
    while (!officers.isEmpty() && officers.last().isEmpty())
        officers.removeLast();

    // In the order the editor loads them.
    std::vector<std::pair<QString, QStringList>> out;
    out.push_back(take("兵种.txt"));
    out.push_back(take("部落效果.txt"));
    out.push_back(take("部落类型.txt"));
    out.push_back(take("部落名.txt"));
    out.push_back(take("名品.txt"));
    out.emplace_back(QString::fromUtf8("城市.txt"), cityNames());
    out.push_back(take("战法.txt"));
    out.emplace_back(QString::fromUtf8("武将.txt"), officers);
    for (const char* f :
         {"官爵.txt", "都市技术.txt", "绊.txt", "国号.txt", "重臣.txt", "威名.txt", "战术.txt", "君令.txt", "关隘.txt"})
        out.push_back(take(f));
    return out;
}

} // namespace trell::demo
