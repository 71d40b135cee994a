// The scenario-dependent part of the demo: which lords rule in the scenario's year, which cities
// their corps hold, who serves where, who governs the cities, who holds the items, and the
// diplomacy between the forces. The people are the roster's; only their situation changes.
#include "demo_content.h"

#include <algorithm>
#include <array>
#include <map>

namespace trell::demo::detail {

namespace {

// The position of an entry in kCities is the city id used by every other table in this file.
struct CityGeo {
    const char* name;
    Byte local; // region code
    Byte state; // province code
    bool seat;  // seat of its province
    int scale;  // 3 great city, 2 city, 1 town
};

// Cities 0 to 41 are the game's own; 42 to 59 are frontier towns of the demo.
const CityGeo kCities[kCityCount] = {
    {"襄平", 0, 0, false, 2},  {"北平", 0, 0, false, 2},  {"蓟", 0, 0, true, 2},     {"南皮", 0, 1, false, 2},
    {"平原", 0, 3, false, 2},  {"晋阳", 0, 2, true, 2},   {"邺", 0, 1, true, 3},     {"北海", 1, 3, true, 2},
    {"下邳", 1, 4, true, 2},   {"小沛", 1, 6, false, 1},  {"寿春", 1, 12, false, 2}, {"濮阳", 1, 5, true, 2},
    {"陈留", 1, 5, false, 2},  {"许昌", 1, 6, true, 3},   {"汝南", 1, 6, false, 2},  {"洛阳", 1, 7, true, 3},
    {"宛", 1, 11, false, 2},   {"长安", 2, 8, true, 3},   {"上庸", 4, 11, false, 1}, {"安定", 2, 9, false, 1},
    {"天水", 2, 9, false, 2},  {"武威", 2, 9, true, 2},   {"建业", 5, 12, true, 3},  {"吴", 5, 12, false, 2},
    {"会稽", 5, 12, false, 2}, {"庐江", 5, 12, false, 2}, {"柴桑", 5, 12, false, 2}, {"江夏", 4, 11, false, 2},
    {"新野", 4, 11, false, 1}, {"襄阳", 4, 11, true, 3},  {"江陵", 4, 11, false, 2}, {"长沙", 4, 11, false, 2},
    {"武陵", 4, 11, false, 1}, {"桂阳", 4, 11, false, 1}, {"零陵", 4, 11, false, 1}, {"永安", 3, 10, false, 1},
    {"汉中", 3, 10, false, 2}, {"梓潼", 3, 10, false, 1}, {"江州", 3, 10, false, 2}, {"成都", 3, 10, true, 3},
    {"建宁", 3, 10, false, 1}, {"云南", 3, 10, false, 1}, {"乐浪", 0, 0, false, 1},  {"玄菟", 0, 0, false, 1},
    {"代郡", 0, 0, false, 1},  {"上党", 0, 2, false, 1},  {"西平", 2, 9, false, 1},  {"金城", 2, 9, false, 1},
    {"武都", 2, 9, false, 1},  {"越嶲", 3, 10, false, 1}, {"牂柯", 3, 10, false, 1}, {"交趾", 4, 13, false, 1},
    {"南海", 4, 13, true, 1},  {"合浦", 4, 13, false, 1}, {"苍梧", 4, 13, false, 1}, {"郁林", 4, 13, false, 1},
    {"丹阳", 5, 12, false, 1}, {"豫章", 5, 12, false, 1}, {"建安", 5, 12, false, 1}, {"东莱", 1, 3, false, 1},
};

// Roads between neighbouring cities (both directions).
const int kRoads[][2] = {
    {0, 1},   {1, 2},   {2, 3},   {2, 5},   {3, 4},   {3, 6},   {4, 6},   {4, 7},   {4, 11},  {5, 6},   {5, 15},
    {6, 11},  {6, 15},  {7, 8},   {8, 9},   {8, 10},  {8, 22},  {9, 11},  {9, 12},  {9, 10},  {10, 14}, {10, 25},
    {10, 22}, {11, 12}, {12, 13}, {12, 15}, {13, 14}, {13, 15}, {13, 16}, {14, 16}, {14, 27}, {15, 16}, {15, 17},
    {16, 28}, {16, 18}, {17, 19}, {17, 20}, {17, 36}, {17, 18}, {18, 28}, {18, 36}, {19, 20}, {19, 21}, {20, 21},
    {20, 36}, {22, 23}, {22, 25}, {23, 24}, {25, 26}, {26, 27}, {26, 31}, {27, 29}, {27, 30}, {28, 29}, {29, 30},
    {30, 31}, {30, 32}, {30, 35}, {31, 33}, {31, 34}, {32, 34}, {32, 35}, {33, 34}, {35, 38}, {36, 37}, {37, 39},
    {38, 39}, {38, 40}, {39, 40}, {40, 41}, {42, 0},  {43, 0},  {43, 42}, {44, 2},  {44, 5},  {45, 5},  {46, 21},
    {46, 20}, {47, 21}, {47, 19}, {47, 46}, {48, 20}, {48, 36}, {49, 41}, {49, 39}, {50, 40}, {50, 41}, {51, 52},
    {51, 53}, {52, 33}, {52, 53}, {52, 54}, {54, 34}, {55, 54}, {55, 51}, {56, 22}, {56, 23}, {57, 26}, {57, 24},
    {58, 24}, {58, 57}, {59, 7},
};

// Capitals a lord may rise in, most important first.
const int kCapitals[] = {6, 13, 22, 39, 29, 17, 2, 8, 10, 21, 36, 0, 31, 5, 7, 15, 11, 26, 16, 38, 30, 12, 3, 27, 14};

// The tribal forces (44 to 47) hold the frontier towns of their peoples; their chiefs are the
// roster's tribal lords 740, 745, 750 and 755.
struct TribalRealm {
    int force;
    int chief;
    int cities[2];
    Byte country; // line of the country-name list
};
// A city of −1 marks that the realm has no second town. Every loop over these cities either
// compares against a real city id or checks c >= 0.
const TribalRealm kTribal[] = {
    {44, 740, {42, 43}, 36}, {45, 745, {46, 47}, 38}, {46, 750, {49, 50}, 39}, {47, 755, {58, -1}, 40}};

// The city each pass guards (its owner holds the pass).
const int kPassCity[kPassCount] = {15, 15, 17, 17, 36, 37, 37, 45, 2, 1, 17, 36, 36, 22, 27, 30, 31, 37, 39, 35};

// Linear scan of the tribal towns. divideLand never grows a force into these towns, and randomCity
// never returns them.
bool reservedCity(int c)
{
    for (const auto& t : kTribal)
        for (const int x : t.cities)
            if (x == c)
                return true;
    return false;
}

const std::vector<std::vector<int>>& neighbours()
{
    // Built once on first call, as a function-local static. Each road is entered for both cities.
    // The lists are sorted so divideLand can binary_search them, and so writeCities takes
    // neighbours in ascending id order.
    static const std::vector<std::vector<int>> adj = [] {
        std::vector<std::vector<int>> a(kCityCount);
        for (const auto& r : kRoads) {
            a[std::size_t(r[0])].push_back(r[1]);
            a[std::size_t(r[1])].push_back(r[0]);
        }
        for (auto& l : a)
            std::sort(l.begin(), l.end());
        return a;
    }();
    return adj;
}

struct Params {
    int year;
    int month;
    std::uint64_t seed;
};

// When variant is non-zero, the year, month and seed are fixed whatever secId is. Otherwise the
// year comes from the table, or for an unlisted id it is 185 + the non-negative remainder of secId
// mod 50. For example, 57 gives 192 and −3 gives 185 + 47 = 232.
Params paramsOf(int secId, int variant)
{
    if (variant != 0)
        return {205, 3, 0xBA5E6A3E00000001ull};
    struct Known {
        int id, year, month;
    };
    static const Known known[] = {{-1, 200, 0},  {0, 184, 0},   {1, 190, 0},   {2, 194, 0},  {3, 200, 0},  {4, 207, 0},
                                  {5, 214, 0},   {6, 190, 0},   {7, 195, 0},   {8, 208, 9},  {9, 211, 6},  {10, 227, 2},
                                  {30, 190, 0},  {31, 198, 8},  {32, 208, 10}, {33, 219, 9}, {34, 192, 0}, {35, 221, 0},
                                  {100, 225, 0}, {101, 223, 0}, {102, 234, 7}};
    // The seed depends only on secId, and unsigned arithmetic wraps modulo 2^64. Each scenario
    // therefore repeats the same random choices on every build.
    const std::uint64_t seed = 0x5CE4A810ull * 1000003ull + std::uint64_t(secId + 7) * 0x9E3779B97F4A7C15ull;
    for (const auto& k : known)
        if (k.id == secId)
            return {k.year, k.month, seed};
    return {185 + ((secId % 50) + 50) % 50, 0, seed};
}

// The four initial abilities summed. This sum scales Merit, gates item holders at 200 and ranks
// recommended officers.
int abilitySum(const TS13PKS_General& r)
{
    return r.InitGovern + r.InitForce + r.InitIntellect + r.InitPolitic;
}

// Used once: construct, then call build(). m_rng and the three Rngs seeded from m_p.seed supply
// every random choice, so the result depends on secId, variant and the roster.
class WorldBuilder {
public:
    // m_rng's initializer reads m_p.seed. That works only because m_p is declared before m_rng;
    // reordering those members would seed from an uninitialized value.
    WorldBuilder(WorldTables& w, int secId, int variant)
        : m_w(w)
        , m_secId(secId)
        , m_variant(variant)
        , m_p(paramsOf(secId, variant))
        , m_rng(m_p.seed)
        , m_people(roster())
    {
        // −1 marks a city with no force or corps, and an officer with no force or city.
        m_cityForce.fill(-1);
        m_cityCorps.fill(-1);
        m_force.assign(kGeneralCount, -1);
        m_city.assign(kGeneralCount, -1);
    }

    // Each step reads what earlier steps produced: rulers before land, land before corps,
    // enlistment before stationing, and stations before appointments. Every step also draws from
    // the shared m_rng, so reordering or adding draws changes all later outcomes.
    void build()
    {
        // Every id gets its roster record, including unused ones. writeOfficers skips unused ids,
        // so those keep the roster data as is.
        for (int i = 0; i < kGeneralCount; ++i)
            m_w.officers[std::size_t(i)] = m_people[std::size_t(i)].rec;
        chooseRulers();
        divideLand();
        formCorps();
        enlist();
        station();
        appoint();
        writeOfficers();
        writeForces();
        writeCorps();
        writeCities();
        writeItems();
        writePasses();
        writeGlobal();
    }

private:
    // person reads the unchanged roster record; officer returns the output copy that the write
    // steps modify.
    const TS13PKS_General& person(int id) const { return m_people[std::size_t(id)].rec; }
    TS13PKS_General& officer(int id) { return m_w.officers[std::size_t(id)]; }
    bool alive(int id) const { return m_people[std::size_t(id)].alive(m_p.year); }

    // One lord per family among those alive in the year; their order decides the force ids.
    void chooseRulers()
    {
        // Ids are visited in ascending order, so the lowest id of each family becomes its lord.
        // The map then yields the lords ordered by family key, before shuffling.
        std::map<int, int> byFamily;
        for (int id = 0; id < kGeneralCount; ++id) {
            const Person& p = m_people[std::size_t(id)];
            if (!p.lord || p.tribal || p.imperial || !alive(id))
                continue;
            if (!byFamily.count(p.family))
                byFamily[p.family] = id; // the family head comes before his heir
        }
        std::vector<int> lords;
        for (const auto& [family, id] : byFamily)
            lords.push_back(id);
        shuffle(lords);
        // After the shuffle, the first `want` lords are kept. A lord's position becomes his force
        // id, so forces 0 to n − 1 are the non-tribal ones.
        const int want = m_variant != 0 ? 14 : 12 + m_rng.range(0, 6);
        lords.resize(std::min<std::size_t>(lords.size(), std::size_t(want)));
        m_rulers = lords;
        for (std::size_t f = 0; f < m_rulers.size(); ++f)
            m_activeForces.push_back(int(f));
        for (const auto& t : kTribal)
            m_activeForces.push_back(t.force);
        // Forces that have neither a non-tribal ruler nor a tribal chief keep −1.
        m_ruler.fill(-1);
        for (std::size_t f = 0; f < m_rulers.size(); ++f)
            m_ruler[f] = m_rulers[f];
        for (const auto& t : kTribal)
            m_ruler[std::size_t(t.force)] = t.chief;
    }

    template <class T>
    void shuffle(std::vector<T>& v)
    {
        // Fisher–Yates from the back, drawing one number per element except the first.
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[std::size_t(m_rng.range(0, int(i) - 1))]);
    }

    // Capitals far apart, then each force grows over the roads to its own size.
    void divideLand()
    {
        // Pass 0 takes only candidates not adjacent by road to a capital already chosen. Pass 1
        // fills any remaining places without that rule. A force whose index is not below
        // caps.size() gets no capital and no cities.
        std::vector<int> cands(std::begin(kCapitals), std::end(kCapitals));
        shuffle(cands);
        std::vector<int> caps;
        const auto& adj = neighbours();
        for (int pass = 0; pass < 2 && caps.size() < m_rulers.size(); ++pass)
            for (const int c : cands) {
                if (caps.size() >= m_rulers.size() || std::find(caps.begin(), caps.end(), c) != caps.end())
                    continue;
                const bool nearOther = std::any_of(caps.begin(), caps.end(), [&](int o) {
                    return std::binary_search(adj[std::size_t(o)].begin(), adj[std::size_t(o)].end(), c);
                });
                if (pass == 0 && nearOther)
                    continue;
                caps.push_back(c);
            }
        for (std::size_t f = 0; f < caps.size(); ++f) {
            m_cityForce[std::size_t(caps[f])] = int(f);
            m_forceCities[f].push_back(caps[f]);
        }
        // Each force aims for 1 to 5 cities, the capital included, so a target of 1 means the
        // capital alone.
        std::vector<int> target(caps.size());
        for (auto& t : target)
            t = m_rng.range(1, 5);
        // Works in rounds. In each round, every force below its target takes one random free,
        // non-reserved neighbour of its cities, so each force stays connected by roads. The loop
        // ends after a round in which no force grew.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t f = 0; f < caps.size(); ++f) {
                if (int(m_forceCities[f].size()) >= target[f])
                    continue;
                std::vector<int> frontier;
                for (const int c : m_forceCities[f])
                    for (const int n : adj[std::size_t(c)])
                        if (m_cityForce[std::size_t(n)] < 0 && !reservedCity(n) &&
                            std::find(frontier.begin(), frontier.end(), n) == frontier.end())
                            frontier.push_back(n);
                if (frontier.empty())
                    continue;
                const int c = frontier[std::size_t(m_rng.range(0, int(frontier.size()) - 1))];
                m_cityForce[std::size_t(c)] = int(f);
                m_forceCities[f].push_back(c);
                grew = true;
            }
        }
        // Tribal towns are assigned last and appended to their force's list. −1 entries are
        // skipped.
        for (const auto& t : kTribal)
            for (const int c : t.cities)
                if (c >= 0) {
                    m_cityForce[std::size_t(c)] = t.force;
                    m_forceCities[std::size_t(t.force)].push_back(c);
                }
    }

    // Every force has a main corps led by its ruler; a force of four or more cities hands the
    // farther half to a second corps.
    void formCorps()
    {
        // Corps ids are handed out consecutively in m_activeForces order, and forces without
        // cities get none. With 5 cities, split is 3: the first three cities in growth order go to
        // the main corps and the last two to the second. With 3 cities there is no second corps.
        int next = 0;
        for (const int f : m_activeForces) {
            const auto& cities = m_forceCities[std::size_t(f)];
            if (cities.empty())
                continue;
            const int main = next++;
            m_corpsForce[std::size_t(main)] = f;
            m_mainCorps[std::size_t(f)] = main;
            const std::size_t split = cities.size() >= 4 ? (cities.size() + 1) / 2 : cities.size();
            int second = -1;
            if (split < cities.size()) {
                second = next++;
                m_corpsForce[std::size_t(second)] = f;
            }
            for (std::size_t k = 0; k < cities.size(); ++k)
                m_cityCorps[std::size_t(cities[k])] = k < split ? main : second;
        }
        m_corpsCount = next;
    }

    // Picks a non-tribal force with probability proportional to its city count. If no force has a
    // city, r is 0, never drops below 0, and force 0 is returned.
    int weightedForce()
    {
        int total = 0;
        for (std::size_t f = 0; f < m_rulers.size(); ++f)
            total += int(m_forceCities[f].size());
        int r = m_rng.range(0, std::max(total, 1) - 1);
        for (std::size_t f = 0; f < m_rulers.size(); ++f) {
            r -= int(m_forceCities[f].size());
            if (r < 0)
                return int(f);
        }
        return 0;
    }

    // Rejection sampling over all cities. With ownedOnly, only cities held by a force qualify. The
    // loop never ends if no city qualifies.
    int randomCity(bool ownedOnly)
    {
        for (;;) {
            const int c = m_rng.range(0, kCityCount - 1);
            if (reservedCity(c))
                continue;
            if (!ownedOnly || m_cityForce[std::size_t(c)] >= 0)
                return c;
        }
    }

    // Who serves whom: rulers, their families, the tribes, the court, and everyone else by lot.
    void enlist()
    {
        // m_state ends as 5 or 0 for people not alive, 7 for the event slot, 6 for the imperial
        // court, 3 for serving, and 2, 4 or 1 otherwise. Unused ids keep 0.
        m_state.assign(kGeneralCount, 0);
        // Maps each family to the force its ruler leads. Families enlisted by lot are added later
        // with emplace, which never overwrites an existing family. Their later relatives then
        // follow them through the 90% branch.
        std::map<int, int> familyForce;
        for (const int f : m_activeForces) {
            const int r = m_ruler[std::size_t(f)];
            familyForce[m_people[std::size_t(r)].family] = f;
        }
        for (int id = 0; id < kGeneralCount; ++id) {
            const Person& p = m_people[std::size_t(id)];
            if (!p.used)
                continue;
            if (!alive(id)) {
                // State 5 once the year has reached Die; otherwise 0.
                m_state[std::size_t(id)] = m_p.year >= person(id).Die ? 5 : 0;
                continue;
            }
            if (id == kEventSlot) {
                m_state[std::size_t(id)] = 7;
                continue;
            }
            if (p.imperial) {
                m_state[std::size_t(id)] = 6;
                // Before year 196 the court sits in city 15, from then on in city 13.
                m_city[std::size_t(id)] = m_p.year < 196 ? 15 : 13;
                continue;
            }
            const auto fam = familyForce.find(p.family);
            const bool isRuler = std::find(m_ruler.begin(), m_ruler.end(), id) != m_ruler.end();
            // Rulers and tribal people always enter this branch. Others enter it only when their
            // family has a force, and then with a 90% chance, which is drawn only in that case. A
            // ruler's family is always in the map.
            if (isRuler || p.tribal || (fam != familyForce.end() && m_rng.chance(90))) {
                if (fam != familyForce.end()) {
                    join(id, fam->second);
                    continue;
                }
                // Falls back to the first town of the first realm, city 42.
                if (p.tribal) { // a tribe whose chief rules elsewhere: its people wait at home
                    m_state[std::size_t(id)] = 2;
                    m_city[std::size_t(id)] = kTribal[0].cities[0];
                    continue;
                }
            }
            // Rolls 0–67 join a force weighted by cities, 68–87 become state 2 anywhere, 88–91
            // become state 4 in an owned city, and the rest become state 1. Without rulers, rolls
            // below 68 fall through to state 2, and rolls 88–91 fall through to state 1.
            const int roll = m_rng.range(0, 99);
            if (roll < 68 && !m_rulers.empty()) {
                const int f = weightedForce();
                join(id, f);
                familyForce.emplace(p.family, f);
            } else if (roll < 88) {
                m_state[std::size_t(id)] = 2;
                m_city[std::size_t(id)] = randomCity(false);
            } else if (roll < 92 && !m_rulers.empty()) {
                m_state[std::size_t(id)] = 4;
                m_city[std::size_t(id)] = randomCity(true);
            } else {
                m_state[std::size_t(id)] = 1;
                m_city[std::size_t(id)] = randomCity(false);
            }
        }
    }

    // Only sets state 3 and the force; station assigns the city later.
    void join(int id, int f)
    {
        m_state[std::size_t(id)] = 3;
        m_force[std::size_t(id)] = f;
    }

    // Each city of a force gets a governor who lives there; the rest of the force is spread over
    // its cities, most of them in the capital.
    void station()
    {
        // Members exclude the ruler and are sorted by InitGovern + InitForce, strongest first. The
        // sort is stable, so ties keep id order.
        for (const int f : m_activeForces) {
            const auto& cities = m_forceCities[std::size_t(f)];
            const int ruler = m_ruler[std::size_t(f)];
            std::vector<int> members;
            for (int id = 0; id < kGeneralCount; ++id)
                if (m_force[std::size_t(id)] == f && id != ruler)
                    members.push_back(id);
            std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
                return person(a).InitGovern + person(a).InitForce > person(b).InitGovern + person(b).InitForce;
            });
            // Forces 44 and above are the tribal ones. Officers recruited here are appended after
            // the sorted members, so they fill cities last. For example, a force with 4 cities and
            // 1 member recruits until it has 3 members.
            const bool tribal = f >= 44;
            // Too few officers for the cities: take on unaffiliated ones of the same people.
            for (int id = 0; id < kGeneralCount && members.size() + 1 < cities.size(); ++id)
                if (m_state[std::size_t(id)] == 2 && m_people[std::size_t(id)].tribal == tribal) {
                    join(id, f);
                    members.push_back(id);
                }
            if (cities.empty())
                continue;
            // The ruler lives in and governs the capital. The other cities take governors in
            // members order. When members run out, the remaining cities keep −1. A force without
            // cities leaves its ruler's city at −1.
            m_city[std::size_t(ruler)] = cities[0];
            m_governor[std::size_t(cities[0])] = ruler;
            std::size_t next = 0;
            for (std::size_t k = 1; k < cities.size() && next < members.size(); ++k) {
                m_city[std::size_t(members[next])] = cities[k];
                m_governor[std::size_t(cities[k])] = members[next];
                ++next;
            }
            // Leftover members go to the capital on a 50% draw; otherwise they go to a uniformly
            // chosen city, which may also be the capital.
            for (; next < members.size(); ++next)
                m_city[std::size_t(members[next])] =
                    m_rng.chance(50) ? cities[0] : cities[std::size_t(m_rng.range(0, int(cities.size()) - 1))];
        }
    }

    // Best officer by a score among candidates, skipping those already chosen.
    template <class Score>
    int best(const std::vector<int>& cands, const std::vector<int>& skip, Score score) const
    {
        // Uses strict >, so among equal scores the earliest candidate wins. Returns −1 when every
        // candidate is skipped or the list is empty.
        int found = -1;
        for (const int id : cands) {
            if (std::find(skip.begin(), skip.end(), id) != skip.end())
                continue;
            if (found < 0 || score(person(id)) > score(person(found)))
                found = id;
        }
        return found;
    }

    // Strategist, domestic and military minister among the candidates (none when too few).
    std::array<int, 3> ministers(const std::vector<int>& cands, int leader) const
    {
        // The count of at least 4 includes the leader when he is a candidate. Each pick skips the
        // leader and the earlier picks, so the three ministers are distinct.
        std::array<int, 3> m{-1, -1, -1};
        if (cands.size() < 4)
            return m;
        std::vector<int> skip{leader};
        m[0] = best(cands, skip, [](const TS13PKS_General& r) { return int(r.InitIntellect); });
        skip.push_back(m[0]);
        m[1] = best(cands, skip, [](const TS13PKS_General& r) { return int(r.InitPolitic); });
        skip.push_back(m[1]);
        m[2] = best(cands, skip, [](const TS13PKS_General& r) { return int(r.InitForce); });
        return m;
    }

    void appoint()
    {
        // Force ministers are drawn from all members of the force. The ruler is among them but is
        // skipped.
        for (const int f : m_activeForces) {
            std::vector<int> members;
            for (int id = 0; id < kGeneralCount; ++id)
                if (m_force[std::size_t(id)] == f)
                    members.push_back(id);
            m_forceMinisters[std::size_t(f)] = ministers(members, m_ruler[std::size_t(f)]);
        }
        // A corps' members are serving officers whose stationed city belongs to that corps.
        for (int k = 0; k < m_corpsCount; ++k) {
            std::vector<int> members;
            for (int id = 0; id < kGeneralCount; ++id)
                if (m_force[std::size_t(id)] >= 0 && m_city[std::size_t(id)] >= 0 &&
                    m_cityCorps[std::size_t(m_city[std::size_t(id)])] == k)
                    members.push_back(id);
            const int f = m_corpsForce[std::size_t(k)];
            // The main corps is led by the ruler. A second corps takes the governor of the first
            // city in the force's list that belongs to it. That governor may be −1, which is
            // written as none.
            int gov = m_ruler[std::size_t(f)];
            if (m_mainCorps[std::size_t(f)] != k) {
                // The second corps is led by the governor of its first city.
                for (const int c : m_forceCities[std::size_t(f)])
                    if (m_cityCorps[std::size_t(c)] == k) {
                        gov = m_governor[std::size_t(c)];
                        break;
                    }
            }
            m_corpsGovernor[std::size_t(k)] = gov;
            m_corpsMinisters[std::size_t(k)] = ministers(members, gov);
        }
        // Cities get ministers only when they have a governor and at least 5 serving officers
        // stationed there.
        for (int c = 0; c < kCityCount; ++c) {
            if (m_governor[std::size_t(c)] < 0)
                continue;
            std::vector<int> here;
            for (int id = 0; id < kGeneralCount; ++id)
                if (m_force[std::size_t(id)] >= 0 && m_city[std::size_t(id)] == c)
                    here.push_back(id);
            m_cityMinisters[std::size_t(c)] =
                here.size() >= 5 ? ministers(here, m_governor[std::size_t(c)]) : std::array<int, 3>{-1, -1, -1};
        }
    }

    // Any negative value maps to the none sentinel of its width.
    static Word idOrNone(int id) { return id < 0 ? kNoneWord : Word(id); }
    static Byte byteOrNone(int v) { return v < 0 ? kNoneByte : Byte(v); }

    void writeOfficers()
    {
        // isMinister marks only force-level ministers, not corps or city ministers.
        std::vector<bool> isRuler(kGeneralCount, false), isMinister(kGeneralCount, false);
        for (const int f : m_activeForces) {
            isRuler[std::size_t(m_ruler[std::size_t(f)])] = true;
            for (const int m : m_forceMinisters[std::size_t(f)])
                if (m >= 0)
                    isMinister[std::size_t(m)] = true;
        }
        for (int id = 0; id < kGeneralCount; ++id) {
            if (!m_people[std::size_t(id)].used)
                continue;
            TS13PKS_General& r = officer(id);
            const int state = m_state[std::size_t(id)];
            const int city = m_city[std::size_t(id)];
            r.State = Byte(state);
            r.TheCIty = byteOrNone(city);
            // Only serving officers with a city get a corps; everyone else gets none.
            r.Corps = state == 3 && city >= 0 ? byteOrNone(m_cityCorps[std::size_t(city)]) : kNoneByte;
            r.BegOfficial = r.Debut;
            r.Loyal = 0;
            r.Merit = 0;
            if (state == 3) {
                const int f = m_force[std::size_t(id)];
                const bool kin =
                    m_people[std::size_t(id)].family == m_people[std::size_t(m_ruler[std::size_t(f)])].family;
                // The ruler and anyone of the ruler's family get loyalty 100. Others serving get
                // 60 to 100.
                r.Loyal = isRuler[std::size_t(id)] || kin ? 100 : Byte(m_rng.range(60, 100));
                // Uses the output record's abilities. For example, a sum of 300 drawn with 60
                // gives 18000; larger products are capped at 65535.
                r.Merit = Word(std::min(65535, abilitySum(r) * m_rng.range(5, 60)));
                // Goes back up to 12 years but never before Debut. For example, year 200, Debut
                // 195 and a draw of 10 give max(195, 190) = 195.
                r.BegOfficial = Word(std::max<int>(r.Debut, m_p.year - m_rng.range(0, 12)));
            } else if (state == 4) {
                r.Loyal = Byte(m_rng.range(20, 60));
            }
            r.CaptiveDay = state == 4 ? Word(m_rng.range(5, 120)) : 0;
            // The 3% draw happens only for states 2 to 4, which keeps other states from consuming
            // numbers.
            r.Injure = state >= 2 && state <= 4 && m_rng.chance(3) ? Byte(m_rng.range(1, 2)) : 0;
            r.BanOffs = state == 2 && m_rng.chance(6) ? 1 : 0;
            r.OfficialPost = kNoneByte;
            // Rulers get posts 0–4, force ministers 5–20, and 12% of other serving officers 21–81.
            // Everyone else keeps none.
            if (isRuler[std::size_t(id)])
                r.OfficialPost = Byte(m_rng.range(0, 4));
            else if (isMinister[std::size_t(id)])
                r.OfficialPost = Byte(m_rng.range(5, 20));
            else if (state == 3 && m_rng.chance(12))
                r.OfficialPost = Byte(m_rng.range(21, 81));
            // Someone who hates a ruler refuses to serve him; a few wanderers refuse a ruler too.
            r.BanOffsMonarch = kNoneWord;
            // r.Enemy must be kNoneWord or a valid officer id, since it indexes isRuler and
            // m_force. The ban applies when the enemy is a ruler of a different force, which
            // includes any officer serving no force.
            if (r.Enemy != kNoneWord && isRuler[r.Enemy] && m_force[std::size_t(id)] != m_force[r.Enemy])
                r.BanOffsMonarch = r.Enemy;
            else if (state == 2 && !m_rulers.empty() && m_rng.chance(10))
                r.BanOffsMonarch = Word(m_rulers[std::size_t(m_rng.range(0, int(m_rulers.size()) - 1))]);
        }
    }

    void writeForces()
    {
        std::vector<int> countries;
        for (int c = 0; c < 36; ++c)
            countries.push_back(c);
        shuffle(countries);
        // Every force slot is reset first, with its colour set to its own index. Only active
        // forces are filled in afterwards.
        for (int f = 0; f < kPowerCount; ++f) {
            TS13Power& p = m_w.forces[std::size_t(f)];
            p = TS13Power{};
            p.PowColorID = Byte(f);
            p.HistoryCountry = p.Country = kNoneByte;
            p.Monarch = p.JSMinister = p.NZMinister = p.MtMinister = kNoneWord;
            p.Requester = p.ReqConditionAtt = p.ReqConditionDef = p.ReqSurplusMonth = kNoneByte;
            for (int k = 0; k < 20; ++k) {
                p.Allie[k] = {kNoneByte, kNoneByte};
                p.StopWar[k] = {kNoneByte, kNoneByte};
                p.LendBoon[k] = {kNoneByte, kNoneByte};
            }
            p.lp103 = kNoneByte;
        }
        for (const int f : m_activeForces) {
            TS13Power& p = m_w.forces[std::size_t(f)];
            const bool tribal = f >= 44;
            if (!tribal && f % 7 == 3)
                p.PowColorID = kNoneByte; // "its own index"
            if (tribal) {
                for (const auto& t : kTribal)
                    if (t.force == f)
                        p.HistoryCountry = p.Country = t.country;
            } else {
                p.HistoryCountry = Byte(countries[std::size_t(f) % countries.size()]);
                p.Country = m_rng.chance(75) ? p.HistoryCountry : Byte(m_rng.range(0, 35));
            }
            p.Monarch = Word(m_ruler[std::size_t(f)]);
            const auto& m = m_forceMinisters[std::size_t(f)];
            p.JSMinister = idOrNone(m[0]);
            p.NZMinister = idOrNone(m[1]);
            p.MtMinister = idOrNone(m[2]);
            p.ReqSurplusMonth = 0;
            // In scenario 1 the flag is always 1 and no number is drawn, thanks to
            // short-circuiting. Every later draw is therefore shifted compared with other
            // scenarios.
            p.lpF9 = m_secId == 1 || m_rng.chance(10) ? 1 : 0;
            p.EvilTime = m_rng.chance(15) ? Word(m_rng.range(1, 36)) : 0;
            p.DiplomacyLifted = m_rng.chance(10) ? Word(m_rng.range(1, 12)) : 0;
            p.lp101 = Byte(m_rng.range(0, 5));
            p.lp102 = Byte(m_rng.range(0, 3));
            // Target: a neighbouring force and one to three of its cities.
            const auto& adj = neighbours();
            // Border cities are neighbours the force does not own, whether held by another force
            // or by none. Targets are the first 0 to 3 of them in discovery order; non-tribal
            // forces target at least one when a border exists. lp103 takes the owner of the first
            // owned border city and stays none when no border city is owned.
            std::vector<int> border;
            for (const int c : m_forceCities[std::size_t(f)])
                for (const int n : adj[std::size_t(c)])
                    if (m_cityForce[std::size_t(n)] != f && std::find(border.begin(), border.end(), n) == border.end())
                        border.push_back(n);
            const int targets = std::min<int>(int(border.size()), m_rng.range(tribal ? 0 : 1, 3));
            for (int k = 0; k < targets; ++k)
                p.ACity[border[std::size_t(k)]] = 1;
            for (const int c : border)
                if (m_cityForce[std::size_t(c)] >= 0) {
                    p.lp103 = Byte(m_cityForce[std::size_t(c)]);
                    break;
                }
        }
        // Alliances and ceasefires hold on both sides with the same months left.
        const int n = int(m_rulers.size());
        // Four random pairs among non-tribal forces: even k gives an alliance of 6–36 months, odd
        // k a ceasefire of 1–12 months. Draws for the months happen only when a differs from b.
        for (int k = 0; k < 4 && n >= 2; ++k) {
            const int a = m_rng.range(0, n - 1), b = m_rng.range(0, n - 1);
            if (a != b)
                pairUp(a, b, k % 2 == 0 ? &TS13Power::Allie : &TS13Power::StopWar,
                       Byte(k % 2 == 0 ? m_rng.range(6, 36) : m_rng.range(1, 12)));
        }
        if (n >= 3) {
            // pairUp leaves an existing entry alone. If the random step already allied 0 and 1,
            // that entry's months stay as drawn.
            pairUp(0, 1, &TS13Power::Allie, 24); // a known alliance for tests: forces 0 and 1
            TS13Power& lender = m_w.forces[2];
            // Slot 0 of force 2's LendBoon list is written directly, with partner 0 and 1 to 10.
            lender.LendBoon[0] = {0, Byte(m_rng.range(1, 10))};
            // Force 1 asked force 0 to attack one of its targets.
            TS13Power& asked = m_w.forces[0];
            asked.Requester = 1;
            // The first city in id order that force 1 targets. If force 1 targets none,
            // ReqConditionAtt stays none.
            for (int c = 0; c < kCityCount; ++c)
                if (m_w.forces[1].ACity[c] != 0) {
                    asked.ReqConditionAtt = Byte(c);
                    break;
                }
            asked.ReqSurplusMonth = 6;
        }
    }

    // list points to one of the 20-entry pair arrays. Each side gets y in its first free slot with
    // the same months. Nothing changes if y is already listed or all 20 slots are taken. This
    // relies on writeForces having reset every ID to kNoneByte.
    void pairUp(int a, int b, TS13PowerPair (TS13Power::*list)[20], Byte months)
    {
        auto add = [&](int x, int y) {
            TS13Power& p = m_w.forces[std::size_t(x)];
            for (int k = 0; k < 20; ++k) {
                if ((p.*list)[k].ID == y)
                    return;
                if ((p.*list)[k].ID == kNoneByte) {
                    (p.*list)[k] = {Byte(y), months};
                    return;
                }
            }
        };
        add(a, b);
        add(b, a);
    }

    void writeCorps()
    {
        for (int k = 0; k < kCorpsCount; ++k) {
            TS13Corps& c = m_w.corps[std::size_t(k)];
            if (k >= m_corpsCount) {
                // Slots past the corps actually formed are filled with none in every field. The
                // aggregate order is force, leader, then the three ministers.
                c = {kNoneByte, kNoneWord, kNoneWord, kNoneWord, kNoneWord};
                continue;
            }
            const auto& m = m_corpsMinisters[std::size_t(k)];
            c = {Byte(m_corpsForce[std::size_t(k)]), idOrNone(m_corpsGovernor[std::size_t(k)]), idOrNone(m[0]),
                 idOrNone(m[1]), idOrNone(m[2])};
        }
    }

    void writeCities()
    {
        const auto& adj = neighbours();
        // A separate Rng seeded from m_p.seed, as in writeItems and writePasses, makes city values
        // independent of how many numbers m_rng used before.
        Rng cityRng(m_p.seed ^ 0xC17E5ull);
        static const Byte kTechs[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  18, 19, 20, 21, 22, 23, 24,
                                      25, 26, 27, 28, 29, 36, 37, 38, 39, 40, 41, 42, 43, 44, 54, 55,
                                      56, 57, 58, 59, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82};
        for (int c = 0; c < kCityCount; ++c) {
            const CityGeo& g = kCities[c];
            TS13City& r = m_w.cities[std::size_t(c)];
            r = TS13City{};
            r.Local = g.local;
            r.StateC = g.state;
            r.bStateCity = g.seat ? 1 : 0;
            const auto& n = adj[std::size_t(c)];
            // Takes the first 7 neighbours in ascending id; any beyond seven are dropped, and
            // unused slots get none.
            for (int k = 0; k < 7; ++k)
                r.LCity[k] = k < int(n.size()) ? Byte(n[std::size_t(k)]) : kNoneByte;
            // City ids double as war scene ids; passes continue the numbering from 60.
            r.WarSceneID = Byte(c);
            r.CorpsID = byteOrNone(m_cityCorps[std::size_t(c)]);
            r.PrefectGen = idOrNone(m_governor[std::size_t(c)]);
            const auto& m = m_cityMinisters[std::size_t(c)];
            r.JSMinister = idOrNone(m[0]);
            r.NZMinister = idOrNone(m[1]);
            r.MtMinister = idOrNone(m[2]);
            const int s = g.scale;
            const bool owned = m_cityForce[std::size_t(c)] >= 0;
            // Amounts scale with city size. For example, a great city has Money = 3 ×
            // draw(2000..12000), plus 1000 when owned.
            r.Money = Cardinal(s * cityRng.range(2000, 12000) + (owned ? 1000 : 0));
            r.Food = Cardinal(s * cityRng.range(15000, 60000));
            r.Population = Cardinal(s * cityRng.range(60000, 280000));
            // For example, a population of 600000 divided by 10 gives 60000; any result is capped
            // at 100000.
            r.WarPople = Cardinal(std::min<Cardinal>(100000, r.Population / Cardinal(cityRng.range(8, 15))));
            r.PeopleSatisf = Word(owned ? cityRng.range(2500, 5000) : cityRng.range(800, 3000));
            // Prosperity equals the scale (1 to 3). The exception is an unowned frontier town (42
            // and above), which gets 0 on a 30% draw made only for those towns.
            r.Prosperity = Byte(c >= 42 && !owned && cityRng.chance(30) ? 0 : std::min(3, s));
            r.Biz = Word(std::min(9999, s * cityRng.range(700, 3200)));
            r.Farm = Word(std::min(9999, s * cityRng.range(700, 3200)));
            r.Culture = Word(std::min(9999, s * cityRng.range(400, 3000)));
            r.GunExp = Word(cityRng.range(0, 3000));
            r.RideExp = Word(cityRng.range(0, 3000));
            r.BowExp = Word(cityRng.range(0, 3000));
            r.MaxDura = Word(std::min(5000, s * cityRng.range(900, 1600)));
            // Sixteen facility slots, four per group (market, farmland, school, barracks).
            for (int slot = 0; slot < 16; ++slot) {
                // Each group uses ids group × 7 to group × 7 + 6, rotated by city id, and the
                // first `s` slots of each group are built. For example, city 5, slot 6 is group 1,
                // position 2: id 7 + (2 + 5) % 7 = 7, built when s > 2.
                const int group = slot / 4, inGroup = slot % 4;
                r.Facs[slot].FacsID = Byte(group * 7 + (inGroup + c) % 7);
                r.Facs[slot].bFBuild = inGroup < s ? 1 : 0;
            }
            if (!owned && c == 59)
                r.Facs[15].FacsID = 30; // bandits to put down
            r.bArr3[0] = Byte(cityRng.range(0, 3));
            r.bArr3[1] = 0;
            r.bArr3[2] = Byte(s);
            r.bArr3[3] = Byte(cityRng.range(0, 1));
            r.bArr3[4] = 0;
            // Great cities get 5–9 techs, cities 2–5 and towns 0–2. Distinct ids are drawn by
            // rejection from the 47 in kTechs. At most 9 are needed, so the loop ends and they fit
            // in the 12 slots.
            const int techs = s == 3 ? cityRng.range(5, 9) : s == 2 ? cityRng.range(2, 5) : cityRng.range(0, 2);
            std::vector<Byte> chosen;
            while (int(chosen.size()) < techs) {
                const Byte t = kTechs[cityRng.range(0, int(std::size(kTechs)) - 1)];
                if (std::find(chosen.begin(), chosen.end(), t) == chosen.end())
                    chosen.push_back(t);
            }
            for (int k = 0; k < 12; ++k) {
                r.Tech[k].TechID = k < techs ? chosen[std::size_t(k)] : kNoneByte;
                // The 60% draw happens only for the slots that hold a tech.
                r.Tech[k].bTBuild = k < techs && cityRng.chance(60) ? 1 : 0;
            }
        }
    }

    // Item holders: strong officers carry weapons and horses, scholars the books; some items are
    // kept by a force, lie somewhere, or have not appeared yet.
    void writeItems()
    {
        std::vector<int> serving;
        for (int id = 0; id < kGeneralCount; ++id)
            if (m_state[std::size_t(id)] == 3)
                serving.push_back(id);
        // held counts items per officer, so no officer receives more than two.
        std::vector<int> held(kGeneralCount, 0);
        Rng itemRng(m_p.seed ^ 0x17E35ull);
        for (int i = 0; i < kItemsPKICount; ++i) {
            TS13PKI_Items& it = m_w.items[std::size_t(i)];
            // Every item state is reset, including those beyond kItemsCount.
            it = {kNoneByte, kNoneWord, kNoneWord, kNoneByte, 0};
            if (i >= kItemsCount)
                continue; // item states beyond the item table stay empty
            // The city is drawn from m_rng, not itemRng, and before the appearance check. An item
            // that has not appeared still gets a city, but its state stays none.
            it.LocalCity = Byte(randomCity(false));
            if (m_p.year < itemAppearYear(i))
                continue;
            it.ItemState = 1;
            // Rolls below 62 try up to 8 random serving officers with an ability sum of at least
            // 200 and fewer than two items. If none is found, the item lies unheld in its random
            // city. When nobody serves, such rolls fall into the force branch instead. Rolls 62–77
            // give the item to a random non-tribal force's capital, which that force must have.
            // Rolls 78–83 give state 2.
            const int roll = itemRng.range(0, 99);
            if (roll < 62 && !serving.empty()) {
                int holder = -1;
                for (int attempt = 0; attempt < 8 && holder < 0; ++attempt) {
                    const int h = serving[std::size_t(itemRng.range(0, int(serving.size()) - 1))];
                    if (held[std::size_t(h)] < 2 && abilitySum(person(h)) >= 200)
                        holder = h;
                }
                if (holder >= 0) {
                    ++held[std::size_t(holder)];
                    it.HoldGeneral = Word(holder);
                    it.HoldPower = Byte(m_force[std::size_t(holder)]);
                    it.LocalCity = Byte(m_city[std::size_t(holder)]);
                }
            } else if (roll < 78 && !m_rulers.empty()) {
                const int f = itemRng.range(0, int(m_rulers.size()) - 1);
                it.HoldPower = Byte(f);
                it.LocalCity = Byte(m_forceCities[std::size_t(f)][0]);
            } else if (roll < 84) {
                it.ItemState = 2; // protected where it lies
            }
            if (itemRng.chance(18)) {
                // A random earlier holder with id from 4 to kUsedEnd − 1. It is dropped when it
                // equals the current holder.
                const int old = itemRng.range(4, kUsedEnd - 1);
                if (old != it.HoldGeneral)
                    it.OldHoldGeneral = Word(old);
            }
        }
    }

    void writePasses()
    {
        Rng passRng(m_p.seed ^ 0x9A55ull);
        for (int i = 0; i < kPassCount; ++i) {
            TS13Pass& p = m_w.passes[std::size_t(i)];
            // The pass belongs to whoever owns the city it guards, and to none when that city is
            // unowned.
            const int owner = m_cityForce[std::size_t(kPassCity[i])];
            p.WarSceneID = Byte(60 + i);
            p.PowerID = byteOrNone(owner);
            // Durability from 2000 to 8000 in steps of 100.
            p.Dura = Word(passRng.range(20, 80) * 100);
            p.lpC = 1;
            p.lpD = Byte(i % 3);
            p.lpE = 0;
            p.lpF = Byte(passRng.range(0, 1));
            p.lp10 = kNoneByte;
        }
    }

    void writeGlobal()
    {
        TS13GlobalInfo& g = m_w.global;
        g = TS13GlobalInfo{};
        // Variant builds always record scenario 2.
        g.SecID = m_variant != 0 ? 2 : Byte(m_secId);
        g.lp5 = 1;
        const bool fantasy = m_secId == 6 && m_variant == 0;
        const bool mixed = m_secId == 34 && m_variant == 0;
        g.lp6 = fantasy || mixed ? 1 : 0;
        g.lp7 = fantasy ? 1 : 0;
        g.lp8 = fantasy || mixed ? 1 : 0;
        // For example, secId 3 gives 11 & 7 = 3, and secId −1 gives 7.
        g.lp9 = Byte((m_secId + 8) & 7);
        g.BegYear = Word(m_p.year);
        g.BegMonth = Byte(m_p.month);
        // Depends only on k and the year, with no random draw.
        for (int k = 0; k < 60; ++k)
            g.Unk9[k] = Byte((k * 37 + m_p.year) % 5);
        g.Emperor = kNoneWord;
        // The father when alive, else the son, else none.
        if (alive(kImperialFather))
            g.Emperor = kImperialFather;
        else if (alive(kImperialSon))
            g.Emperor = kImperialSon;
        g.lp4C = alive(1) ? Word(1) : kNoneWord;
        g.lp4E = 0;
        g.lp50 = 1;
        g.lp51 = Byte(m_p.year % 3);
        g.lp52 = 0;
        // Recommended officers: the ablest of those who serve nobody yet.
        std::vector<int> free;
        for (int id = 0; id < kUsedEnd; ++id)
            if (m_state[std::size_t(id)] == 2 || m_state[std::size_t(id)] == 1 ||
                (m_state[std::size_t(id)] == 0 && person(id).Debut <= m_p.year + 6))
                free.push_back(id);
        // A stable sort keeps ids in ascending order among equal sums. The first 12 to 24 entries,
        // limited by how many candidates exist, become the recommendations, and the rest of the
        // slots get none.
        std::stable_sort(free.begin(), free.end(),
                         [&](int a, int b) { return abilitySum(person(a)) > abilitySum(person(b)); });
        const int recs = std::min<int>(int(free.size()), 12 + m_rng.range(0, 12));
        for (int k = 0; k < kGenRecomCount; ++k)
            g.GenRecom[k] = k < recs ? Word(free[std::size_t(k)]) : kNoneWord;
        // Variant builds get 0. Otherwise it is 2 when secId + 1 is divisible by 3 (secId 2, 5, 8
        // and so on), and 1 for every other id.
        g.Diffi = Byte(m_variant != 0 ? 0 : (m_secId + 1) % 3 == 0 ? 2 : 1);
        g.Life = 0;
        g.Killed = 0;
        g.WomanDebut = 0;
        g.DebutCity = fantasy ? 1 : 0;
        g.HisEvent = fantasy ? 1 : 0;
        g.PowerTrend = fantasy ? 1 : 0;
    }

    WorldTables& m_w;
    int m_secId;
    int m_variant;
    Params m_p;
    Rng m_rng;
    // A reference to roster()'s vector, which must outlive the builder.
    const std::vector<Person>& m_people;

    std::vector<int> m_rulers;       // rulers of forces 0 … n − 1
    std::vector<int> m_activeForces; // those and the tribal forces
    // −1 for forces with no ruler, as set by chooseRulers.
    std::array<int, kPowerCount> m_ruler{};
    std::array<std::vector<int>, kPowerCount> m_forceCities; // capital first
    // The corps id of each force's main corps; only forces with cities get one.
    std::array<int, kPowerCount> m_mainCorps{};
    std::array<std::array<int, 3>, kPowerCount> m_forceMinisters{};
    std::array<int, kCityCount> m_cityForce{};
    std::array<int, kCityCount> m_cityCorps{};
    // Filled with −1 because a zero default would name officer 0.
    std::array<int, kCityCount> m_governor = filled<kCityCount>(-1);
    std::array<std::array<int, 3>, kCityCount> m_cityMinisters = filled3<kCityCount>();
    // The force owning each corps, valid only below m_corpsCount.
    std::array<int, kCorpsCount> m_corpsForce{};
    std::array<int, kCorpsCount> m_corpsGovernor{};
    std::array<std::array<int, 3>, kCorpsCount> m_corpsMinisters{};
    int m_corpsCount = 0;
    std::vector<int> m_state; // officer state in this scenario
    std::vector<int> m_force; // force served, −1 none
    std::vector<int> m_city;  // city stationed in, −1 none

    template <std::size_t N>
    static std::array<int, N> filled(int v)
    {
        std::array<int, N> a;
        a.fill(v);
        return a;
    }
    template <std::size_t N>
    static std::array<std::array<int, 3>, N> filled3()
    {
        std::array<std::array<int, 3>, N> a;
        a.fill({-1, -1, -1});
        return a;
    }
};

} // namespace

// Names come in kCities order, so a name's index is its city id.
QStringList cityNames()
{
    QStringList l;
    for (const auto& c : kCities)
        l << QString::fromUtf8(c.name);
    return l;
}

// Each table entry that build() loops over is overwritten, so any earlier contents of w do not
// carry over.
void buildWorld(WorldTables& w, int secId, int variant)
{
    WorldBuilder(w, secId, variant).build();
}

} // namespace trell::demo::detail
