#pragma once
// What the demo scenarios hold: deterministic, plausible tables whose ids reference each other
// (officers with relations, forces whose rulers exist, cities with governors …), the matching
// name lists, a base-game blob and a registered-officer save.

#include "model/scenario.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace trell::demo {

// Fills every table of `mode` (stSharePK or stSecPK) for scenario `secId` (−1 the shared
// scenario, 0 to 10 built-in, DLC ids). Deterministic: the same arguments give the same bytes.
void fillTables(Scenario& s, TKT_SecMode mode, int secId);

// A complete raw blob of a PK scenario: kind word, 305 at offset 8, 6948 at offset 16, the tables
// of fillTables, and a deterministic filler in every byte that no table covers.
QByteArray makeBlob(TKT_SecMode mode, int secId);

// A raw base-game blob (stDefSec, 638212 bytes) with plausible officers, forces, cities, war scenes
// and the other tables of that layout; a source for the imports.
QByteArray makeBaseGameBlob();

// The game's registered-officer save (editdata_pk.s13): "BushouCustom", 1000 records at 62080,
// some of them used, names in Big5.
QByteArray makeRegisteredOfficerSave();

// Name lists for the demo's DataRes folder (file name such as "武将.txt" → lines), matching the
// demo tables.
std::vector<std::pair<QString, QStringList>> nameLists();

// ------------------------------------------------------------------------------------------------
// Internals shared by the demo_content_*.cpp files. Not for use outside src/demo.
namespace detail {

// Small fixed-seed generator (splitmix64): the same seed gives the same sequence on every
// platform, so the demo files are byte-identical everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A uniform integer in [lo, hi].
    int range(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); }
    bool chance(int percent) { return range(0, 99) < percent; }

private:
    std::uint64_t m_state;
};

// Officer slots: 0 to kUsedEnd − 1 are people, kEventSlot is an event person, the rest are spare.
inline constexpr int kUsedEnd = 760;
inline constexpr int kTribalBegin = 740; // 740 … 759: tribal people
inline constexpr int kEventSlot = 2164;
inline constexpr int kImperialFather = 0; // the old emperor (dies 189)
inline constexpr int kImperialSon = 2;    // his son, emperor from 189 on

// One officer slot as a person: the same in every scenario (slot i is always the same person).
struct Person {
    TS13PKS_General rec{}; // personal fields set; scenario fields hold the values of an idle slot
    QString name;          // simplified Chinese; empty for spare slots
    int family = -1;       // people of one family block share it
    bool used = false;
    bool lord = false; // may found a force
    bool tribal = false;
    bool imperial = false;
    bool alive(int year) const { return used && rec.Debut <= year && year < rec.Die; }
};

// All 2165 officer slots.
const std::vector<Person>& roster();

// The real cities 0 to 41 and the frontier towns 42 to 59.
QStringList cityNames();

// Tables that do not depend on the scenario (tactics, troop types, tribe effects, war scenes …) of
// a PK shared scenario. `baseGame` gives the base game's variant of the values.
void fillCatalog(Scenario& s, bool baseGame);
// The tribes, which both PK modes store.
void fillTribes(std::array<TS13Tribe, kTribeCount>& tribes, bool baseGame);
// Item definitions (kind, models, effect, price, picture) of the 300 items; the holders are set
// per scenario.
void fillItemDefinitions(Scenario& s, bool baseGame);
// Year from which item i is in play.
int itemAppearYear(int item);
// Name lists of the catalog tables (file name → lines).
std::vector<std::pair<QString, QStringList>> catalogNames();

// The scenario-dependent tables: global info, cities, forces, corps (into `corps`, which the
// caller stores only where the mode has a corps table), the officers' scenario fields (into
// `officers`, person fields from the roster), item holders and passes.
struct WorldTables {
    TS13GlobalInfo global{};
    std::array<TS13City, kCityCount> cities{};
    std::array<TS13Power, kPowerCount> forces{};
    std::array<TS13Corps, kCorpsCount> corps{};
    std::array<TS13PKS_General, kGeneralCount> officers{};
    std::array<TS13PKI_Items, kItemsPKICount> items{};
    std::array<TS13Pass, kPassCount> passes{};
};
// `variant` 0 for the PK scenarios; 1 gives the base game's distinct flavour.
void buildWorld(WorldTables& w, int secId, int variant);

} // namespace detail

} // namespace trell::demo
