#pragma once
// Scenarios built in memory for the tests of the cross-reference operations: every id field of
// the mode's tables starts at its none value, so that a test sets exactly the references it
// looks at; or random tables whose officer ids crowd around the officers being swapped.

#include "container/table_directory.h"
#include "model/fields.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <memory>

namespace trell::testops {

// Packed record members are read by value: QCOMPARE would bind a reference to them.
template <class T>
T val(T v)
{
    return v;
}

// Every table slot of the mode: calls fn(type, bytes, count).
template <class Fn>
void forEachTable(Scenario& s, TKT_SecMode mode, Fn&& fn)
{
    for (const int slot : secnSlotOrder(mode))
        fn(secnRecordType(mode, slot), secnTableBytes(s, mode, slot), secnRecordCount(mode, slot));
}

inline void setNoneRefs(Scenario& s, TKT_SecMode mode)
{
    forEachTable(s, mode, [](RecordType t, std::span<std::byte> bytes, int count) {
        const std::uint32_t size = recordSize(t);
        for (const FieldDesc& f : fieldsOf(t)) {
            if (f.ref == RefKind::None || f.isBytes)
                continue;
            for (int r = 0; r < count; ++r)
                writeField(bytes.data() + std::size_t(r) * size, f, f.size == 1 ? 255 : 65535);
        }
    });
}

// A scenario of the mode (no blob: the operations work on the tables only) whose id fields all
// hold none.
inline std::unique_ptr<Scenario> cleanScenario(TKT_SecMode mode)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    setNoneRefs(*s, mode);
    return s;
}

inline QStringList generalNames()
{
    QStringList names;
    for (int i = 0; i < kGeneralCount; ++i)
        names << QStringLiteral("将%1").arg(i);
    return names;
}

inline QStringList cityNames()
{
    QStringList names;
    for (int i = 0; i < kCityCount; ++i)
        names << QStringLiteral("城%1").arg(i);
    return names;
}

// Every table array of the scenario as one byte string (both modes' arrays).
inline QByteArray allTables(const Scenario& s)
{
    QByteArray out;
    auto add = [&out](std::span<const std::byte> b) {
        out.append(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    };
    add(std::as_bytes(std::span(&s.S13GlobalInfo, 1)));
    add(asBytes(s.S13CityArr));
    add(asBytes(s.S13PowerArr));
    add(asBytes(s.S13CorpsArr));
    add(asBytes(s.S13ItemsArr));
    add(asBytes(s.S13ItemsPKI_Arr));
    add(asBytes(s.S13GeneralPKArr));
    add(asBytes(s.S13GeneralPKI_Arr));
    add(asBytes(s.S13PassArr));
    add(asBytes(s.S13TribeArr));
    add(asBytes(s.S13TribeTypeArr));
    add(asBytes(s.S13ArmArr));
    add(asBytes(s.S13TacticArr));
    add(asBytes(s.S13PowColorArr));
    add(asBytes(s.S13BondArr));
    add(asBytes(s.S13CityTechPKArr));
    add(asBytes(s.S13MinisterArr));
    add(asBytes(s.S13CGSetsArr));
    add(asBytes(s.S13WarScenePKArr));
    add(asBytes(s.S13PKPrestigeArr));
    add(asBytes(s.S13PKTacticalArr));
    add(asBytes(s.S13PKMonarchCmdArr));
    return out;
}

template <class T, std::size_t N>
void fillRandom(std::array<T, N>& a, QRandomGenerator& rng)
{
    for (std::byte& b : asBytes(a))
        b = std::byte(rng.bounded(256));
}

// Random bytes in every table, officer ids of the mode's tables drawn mostly from `hot`.
inline std::unique_ptr<Scenario> randomScenario(TKT_SecMode mode, std::uint32_t seed, const std::vector<int>& hot)
{
    QRandomGenerator rng(seed);
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    for (std::byte& b : std::as_writable_bytes(std::span(&s->S13GlobalInfo, 1)))
        b = std::byte(rng.bounded(256));
    fillRandom(s->S13CityArr, rng);
    fillRandom(s->S13PowerArr, rng);
    fillRandom(s->S13CorpsArr, rng);
    fillRandom(s->S13ItemsArr, rng);
    fillRandom(s->S13ItemsPKI_Arr, rng);
    fillRandom(s->S13GeneralPKArr, rng);
    fillRandom(s->S13GeneralPKI_Arr, rng);
    fillRandom(s->S13PKPrestigeArr, rng);
    fillRandom(s->S13TacticArr, rng);
    forEachTable(*s, mode, [&](RecordType t, std::span<std::byte> bytes, int count) {
        const std::uint32_t size = recordSize(t);
        for (const FieldDesc* f : fieldsWithRef(t, RefKind::Officer)) {
            for (int r = 0; r < count; ++r) {
                const quint32 pick = rng.bounded(4);
                const int v = pick < 2    ? hot[rng.bounded(quint32(hot.size()))]
                              : pick == 2 ? 65535
                                          : int(rng.bounded(kGeneralCount));
                writeField(bytes.data() + std::size_t(r) * size, *f, v);
            }
        }
    });
    return s;
}

} // namespace trell::testops
