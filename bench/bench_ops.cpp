// Cross-reference operations: a batch of officer swaps against plain copies of the tables it
// walks.

#include "bench.h"
#include "demo_content.h"
#include "ops/gen_rep.h"

#include <QRandomGenerator>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace trell;

// Times a batch of 1000 officer swaps in a shared-mode scenario against copying the officer,
// force, city and item tables 1000 times. The scenario is filled from the demo content. When its
// officer table is all zero bytes, fillPlausible writes seeded random tables instead, and the
// report note says so. Swap rows are pairs of distinct officer indexes drawn from a fixed-seed
// generator, so every run uses the same batch. Officer names come from the demo name list, or are
// generated from the index when that list is absent.
bool officersEmpty(const Scenario& s)
{
    const auto bytes = asBytes(s.S13GeneralPKArr);
    return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}

// Tables shaped like a real shared scenario, for when the demo content has none: random data
// fields, sparse family relations, a few affinity entries per active officer, rulers, governors
// and item holders.
void fillPlausible(Scenario& s)
{
    // A fixed seed makes the filled tables identical on every run, so timings can be compared
    // between runs.
    QRandomGenerator rng(1234);
    auto officer = [&rng] { return Word(rng.bounded(kGeneralCount)); };
    auto sometimes = [&rng, &officer](int percent) { return int(rng.bounded(100)) < percent ? officer() : kNoneWord; };
    for (int i = 0; i < kGeneralCount; ++i) {
        TS13PKS_General& g = s.S13GeneralPKArr[std::size_t(i)];
        // Every byte of the record is randomized first and the relation fields are overwritten
        // after, so fields not named below still hold arbitrary data.
        auto* b = reinterpret_cast<unsigned char*>(&g);
        for (std::size_t k = 0; k < sizeof g; ++k)
            b[k] = std::uint8_t(rng.bounded(256));
        g.Bloodline = sometimes(30);
        g.Father = sometimes(20);
        g.Mother = sometimes(10);
        g.Wife1 = sometimes(15);
        g.Wife2 = sometimes(3);
        g.Wife3 = kNoneWord;
        g.Brother = sometimes(5);
        g.Enemy = sometimes(5);
        g.BanOffsMonarch = sometimes(2);
        // Only officers below index 900 get affinity entries, 0 to 11 of them. Every slot past
        // that count is set to kNoneWord with a zero value.
        const int used = i < 900 ? int(rng.bounded(12)) : 0;
        for (int k = 0; k < kGenRalCount; ++k)
            g.GenRArr[k] = k < used ? TS13GenRal{officer(), ShortInt(rng.bounded(256))} : TS13GenRal{kNoneWord, 0};
        // Only the first bond slot may be used, in about one officer of ten. All other slots hold
        // kNoneWord and kNoneByte.
        for (int n = 0; n < kBondSlots; ++n)
            g.Bonds[n] = n == 0 && rng.bounded(10) == 0 ? TS13GenBond{officer(), Byte(rng.bounded(100))}
                                                        : TS13GenBond{kNoneWord, kNoneByte};
    }
    for (TS13Power& p : s.S13PowerArr) {
        p.Monarch = sometimes(60);
        p.JSMinister = sometimes(50);
        p.NZMinister = sometimes(50);
        p.MtMinister = sometimes(50);
    }
    for (TS13City& c : s.S13CityArr) {
        c.PrefectGen = sometimes(80);
        c.JSMinister = sometimes(30);
        c.NZMinister = sometimes(30);
        c.MtMinister = sometimes(30);
    }
    for (TS13Items& it : s.S13ItemsArr) {
        it.HoldGeneral = sometimes(40);
        it.OldHoldGeneral = sometimes(20);
    }
    s.S13GlobalInfo.Emperor = officer();
    s.S13GlobalInfo.lp4C = kNoneWord;
    for (int i = 0; i < kGenRecomCount; ++i)
        s.S13GlobalInfo.GenRecom[i] = sometimes(50);
    for (TS13PKPrestige& p : s.S13PKPrestigeArr) {
        for (int n = 0; n < 5; ++n)
            p.InherentGen[n] = sometimes(10);
    }
}

QStringList demoGeneralNames()
{
    // The demo's list from the file named 武将.txt is returned as it stands. Without that file, one
    // name per officer is built from its index.
    for (const auto& [file, lines] : demo::nameLists()) {
        if (file == QStringLiteral("武将.txt"))
            return lines;
    }
    QStringList names;
    for (int i = 0; i < kGeneralCount; ++i)
        names << QStringLiteral("武将%1").arg(i);
    return names;
}

} // namespace

TRELL_BENCH(opsBatchSwap)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = stSharePK;
    demo::fillTables(*s, stSharePK, -1);
    const bool own = officersEmpty(*s);
    if (own)
        fillPlausible(*s);
    QStringList names = demoGeneralNames();

    QRandomGenerator rng(20240607);
    std::vector<RepBatchRow> rows;
    // Pairs with equal indexes are dropped and drawing goes on until 1000 rows exist, so no row
    // swaps an officer with itself.
    while (rows.size() < 1000) {
        const int a = int(rng.bounded(kGeneralCount)), b = int(rng.bounded(kGeneralCount));
        if (a != b)
            rows.push_back({QString::number(a), QString::number(b)});
    }

    qsizetype lines = 0;
    // All 5 runs work on the same scenario, so later runs swap tables already changed by earlier
    // ones. The variable lines keeps the log size of the last run.
    const double measured = bench::Context::medianNs(5, [&] {
        const RepRunResult r = runRepBatch(*s, names, rows);
        lines = r.log.size();
    });

    // Baseline: 1000 copies of the officer, force, city and item tables.
    const std::size_t total =
        sizeof s->S13GeneralPKArr + sizeof s->S13PowerArr + sizeof s->S13CityArr + sizeof s->S13ItemsArr;
    std::vector<unsigned char> dst(total);
    volatile unsigned char sink = 0;
    const double baseline = bench::Context::medianNs(5, [&] {
        for (int i = 0; i < 1000; ++i) {
            unsigned char* d = dst.data();
            // d advances past each table, so the four copies lie end to end in dst, which is sized
            // to their total.
            std::memcpy(d, s->S13GeneralPKArr.data(), sizeof s->S13GeneralPKArr);
            d += sizeof s->S13GeneralPKArr;
            std::memcpy(d, s->S13PowerArr.data(), sizeof s->S13PowerArr);
            d += sizeof s->S13PowerArr;
            std::memcpy(d, s->S13CityArr.data(), sizeof s->S13CityArr);
            d += sizeof s->S13CityArr;
            std::memcpy(d, s->S13ItemsArr.data(), sizeof s->S13ItemsArr);
            // Each iteration reads one byte of dst into the volatile sink, so the copied data is
            // used.
            sink = sink + dst[std::size_t(i) % total];
        }
    });
    // The note gives the log size of the last run and flags when the bench's own tables replaced
    // empty demo tables.
    ctx.report(QStringLiteral("ops: batch of 1000 officer swaps (shared) / 1000 table copies"), measured, baseline, 3.0,
               QStringLiteral("%1 log lines per run%2")
                   .arg(lines)
                   .arg(own ? QStringLiteral(", bench's own tables (demo tables empty)") : QString()));
}
