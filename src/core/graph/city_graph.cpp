/*
 * Derives the city map's data from the scenario tables: each city's region, province, seat flag
 * and owning force, the neighbour links, force colours and names, and per-city values for sizing
 * nodes. Ownership runs city → corps → force, and forceExists further requires a ruler, so a corps
 * pointing at a ruler-less force gives −1. In a PK shared scenario the corps table is not read, so
 * cities own no force and only rulers have one. Names fall back to the id's number when the list
 * is short or the entry empty.
 */
#include "graph/city_graph.h"

#include "model/fields.h"
#include "text/code_tables.h"
#include "text/shown_text.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace trell {

namespace {

// The only fields findMapSizeField and citySizeValues accept, in the chooser's order.
constexpr std::array<MapSizeField, 9> kSizeFields{{
    {"Population", QT_TRANSLATE_NOOP("CityMap", "人口")},
    {"WarPople", QT_TRANSLATE_NOOP("CityMap", "兵役人口")},
    {"Money", QT_TRANSLATE_NOOP("CityMap", "资金")},
    {"Food", QT_TRANSLATE_NOOP("CityMap", "军粮")},
    {"MaxDura", QT_TRANSLATE_NOOP("CityMap", "最大耐久")},
    {"PeopleSatisf", QT_TRANSLATE_NOOP("CityMap", "民心")},
    {"Biz", QT_TRANSLATE_NOOP("CityMap", "商业")},
    {"Farm", QT_TRANSLATE_NOOP("CityMap", "农业")},
    {"Culture", QT_TRANSLATE_NOOP("CityMap", "文化")},
}};

// Twenty colours far enough apart to tell neighbours apart, then the same hues darker and
// lighter for forces 20 to 59.
constexpr std::array<std::uint32_t, 20> kPalette{
    0xE6194B, 0x3CB44B, 0x4363D8, 0xF58231, 0x911EB4, 0x42D4F4, 0xF032E6, 0xBFEF45, 0xFABED4, 0x469990,
    0xDCBEFF, 0x9A6324, 0xFFE119, 0x800000, 0xAAFFC3, 0x808000, 0xFFD8B1, 0x000075, 0x2F4F4F, 0xFF7F50,
};

// Shown by forceName for a negative force.
const char* const kNoForceText = QT_TRANSLATE_NOOP("CityMap", "无势力");

bool isOfficer(int id)
{
    return id >= 0 && id < kGeneralCount;
}

} // namespace

bool forceExists(const Scenario& s, int force)
{
    // In range and with a ruler; Monarch equal to kNoneWord means the slot holds no force.
    return force >= 0 && force < kPowerCount && s.S13PowerArr[std::size_t(force)].Monarch != kNoneWord;
}

int cityForce(const Scenario& s, int city)
{
    if (city < 0 || city >= kCityCount || s.mode() == stSharePK)
        return -1;
    const int corps = s.S13CityArr[std::size_t(city)].CorpsID;
    // A corps id past the table, such as a none value, means the city belongs to no force.
    if (corps >= kCorpsCount)
        return -1;
    const int f = s.S13CorpsArr[std::size_t(corps)].PowerID;
    return forceExists(s, f) ? f : -1;
}

int officerForce(const Scenario& s, int officer)
{
    if (!isOfficer(officer))
        return -1;
    // Rulers are looked up first, so they keep their force even in PK shared mode, where the corps
    // table is skipped below.
    for (int f = 0; f < kPowerCount; ++f) {
        if (s.S13PowerArr[std::size_t(f)].Monarch == officer)
            return f;
    }
    if (s.mode() == stSharePK)
        return -1;
    const int corps = s.S13GeneralPKI_Arr[std::size_t(officer)].Corps;
    if (corps >= kCorpsCount)
        return -1;
    const int f = s.S13CorpsArr[std::size_t(corps)].PowerID;
    return forceExists(s, f) ? f : -1;
}

CityGraph cityGraph(const Scenario& s)
{
    CityGraph g;
    g.nodes.resize(kCityCount);
    // Flags per force so that g.forces comes out ascending and without duplicates however many
    // cities a force holds.
    std::array<bool, kPowerCount> owning{};
    for (int c = 0; c < kCityCount; ++c) {
        const TS13City& r = s.S13CityArr[std::size_t(c)];
        CityNode& n = g.nodes[std::size_t(c)];
        n.id = c;
        // Ids past the code tables become −1 rather than indexing outside them.
        n.region = r.Local < codes::Region.size() ? r.Local : -1;
        n.province = r.StateC < codes::Province.size() ? r.StateC : -1;
        n.seat = r.bStateCity != 0;
        n.force = cityForce(s, c);
        if (n.force >= 0)
            owning[std::size_t(n.force)] = true;
    }
    // Whether city a lists b among its neighbours.
    auto names = [&s](int a, int b) {
        const TS13City& r = s.S13CityArr[std::size_t(a)];
        return std::find(std::begin(r.LCity), std::end(r.LCity), Byte(b)) != std::end(r.LCity);
    };
    std::vector<CityEdge> oneSided;
    for (int a = 0; a < kCityCount; ++a) {
        const TS13City& r = s.S13CityArr[std::size_t(a)];
        for (int k = 0; k < 7; ++k) {
            const int b = r.LCity[k];
            // Out-of-range ids and a city naming itself are the range check's business.
            if (b >= kCityCount || b == a)
                continue;
            // Skips b when an earlier slot 0…k−1 already named it, so a doubled entry yields one
            // edge.
            if (std::find(std::begin(r.LCity), std::begin(r.LCity) + k, Byte(b)) != std::begin(r.LCity) + k)
                continue; // named twice
            // A mutual link is pushed only from the smaller id: with cities 3 and 5 naming each
            // other, the scan of 3 adds {3, 5}, and the scan of 5 skips it.
            if (names(b, a)) {
                if (a < b)
                    g.edges.push_back({a, b, false});
            } else {
                // Only a names b; the scan of b adds nothing because b does not name a.
                oneSided.push_back({a, b, true});
            }
        }
    }
    auto byEnds = [](const CityEdge& x, const CityEdge& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); };
    std::sort(g.edges.begin(), g.edges.end(), byEnds);
    std::sort(oneSided.begin(), oneSided.end(), byEnds);
    // Both parts are sorted separately and appended, which keeps mutual edges ahead of one-sided
    // ones.
    g.edges.insert(g.edges.end(), oneSided.begin(), oneSided.end());
    for (int f = 0; f < kPowerCount; ++f) {
        if (owning[std::size_t(f)])
            g.forces.push_back(f);
    }
    return g;
}

std::uint32_t paletteColour(int index)
{
    if (index < 0)
        return kNoForceColour;
    // The hue repeats every 20 indices and the shade cycles every 60: index 25 is hue 5 darker, 45
    // is hue 5 lighter, 65 is hue 5 as is.
    const std::uint32_t c = kPalette[std::size_t(index) % kPalette.size()];
    const int shade = (index / int(kPalette.size())) % 3; // 0 as is, 1 darker, 2 lighter
    if (shade == 0)
        return c;
    auto part = [&](int shift) {
        const int v = int((c >> shift) & 0xFF);
        // Darker scales a channel to three fifths (200 → 120); lighter moves it halfway to 255
        // (200 → 227).
        return std::uint32_t(shade == 1 ? v * 3 / 5 : v + (255 - v) / 2) << shift;
    };
    return part(16) | part(8) | part(0);
}

std::uint32_t forceColour(const Scenario& s, int force)
{
    if (force < 0 || force >= kPowerCount)
        return kNoForceColour;
    if (s.mode() == stSharePK) {
        int id = s.S13PowerArr[std::size_t(force)].PowColorID;
        // The table id defaults to the force's own index; an id past the colour table falls
        // through to the palette.
        if (id == kNoneByte)
            id = force;
        if (id < kPowColorCount) {
            const TS13PowColor& c = s.S13PowColorArr[std::size_t(id)];
            return std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
        }
    }
    // Modes without a colour table, and unusable ids, colour by force index.
    return paletteColour(force);
}

QString officerName(const RefLists& names, int officer)
{
    const QStringList& l = names[nlGeneral];
    if (officer >= 0 && officer < l.size() && !l[officer].isEmpty())
        return l[officer];
    return QString::number(officer);
}

QString cityName(const RefLists& names, int city)
{
    const QStringList& l = names[nlCity];
    if (city >= 0 && city < l.size() && !l[city].isEmpty())
        return l[city];
    return QString::number(city);
}

QString forceName(const Scenario& s, const RefLists& names, int force)
{
    // A negative force shows the translated no-force text; a non-negative one without a ruler
    // shows its number.
    if (!forceExists(s, force))
        return force < 0 ? shownText("CityMap", QString::fromUtf8(kNoForceText)) : QString::number(force);
    return officerName(names, s.S13PowerArr[std::size_t(force)].Monarch);
}

std::span<const MapSizeField> mapSizeFields()
{
    return kSizeFields;
}

const MapSizeField* findMapSizeField(const QString& field)
{
    for (const MapSizeField& f : kSizeFields) {
        if (field == QLatin1String(f.field))
            return &f;
    }
    return nullptr;
}

std::vector<std::int64_t> citySizeValues(const Scenario& s, const char* field)
{
    std::vector<std::int64_t> out;
    // Empty unless the name is both a listed size field and a known City field descriptor.
    if (!field || !findMapSizeField(QLatin1String(field)))
        return out;
    const FieldDesc* f = findField(RecordType::City, field);
    if (!f)
        return out;
    out.reserve(kCityCount);
    // One value per city in table order, so the position is the city id.
    for (const TS13City& c : s.S13CityArr)
        out.push_back(readField(&c, *f));
    return out;
}

} // namespace trell
