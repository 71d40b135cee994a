// The integrity check against one pass that reads every reference field through the descriptors,
// and the compare of two scenarios with 1000 differing fields against a byte compare of their
// tables.

#include "bench.h"

#include "check/integrity_check.h"
#include "check/scenario_diff.h"
#include "check/scenario_tables.h"
#include "container/table_directory.h"
#include "demo_content.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

using namespace trell;

std::unique_ptr<Scenario> demoScenario(TKT_SecMode mode, int id)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("bench");
    s->msSecData = demo::makeBlob(mode, id);
    LoadSecnTables(*s, mode);
    return s;
}

void measureCheck(bench::Context& ctx, const Scenario& s, const QString& what)
{
    // Baseline: the reference fields of every table, found once, then read record by record.
    struct Refs {
        const ModeTable* table;
        std::vector<const FieldDesc*> fields;
    };
    std::vector<Refs> refs;
    std::size_t reads = 0;
    for (const ModeTable& t : modeTables(s.mode())) {
        Refs r{&t, {}};
        for (const FieldDesc& f : fieldsOf(t.type)) {
            if (f.ref != RefKind::None && !f.isBytes)
                r.fields.push_back(&f);
        }
        reads += r.fields.size() * std::size_t(t.count);
        refs.push_back(std::move(r));
    }
    std::size_t findings = 0;
    volatile std::int64_t sink = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        9, [&] { findings = checkScenario(s).size(); },
        [&] {
            std::int64_t sum = 0;
            for (const Refs& r : refs) {
                for (int i = 0; i < r.table->count; ++i) {
                    const std::byte* rec = recordBytes(s, *r.table, i);
                    for (const FieldDesc* f : r.fields)
                        sum += readField(rec, *f);
                }
            }
            sink = sink + sum;
        });
    ctx.report(QStringLiteral("check: whole %1 / one pass over its reference fields").arg(what), measured, baseline,
               3.0, QStringLiteral("%1 reference fields, %2 findings").arg(reads).arg(findings));
}

} // namespace

TRELL_BENCH(checkScenario)
{
    measureCheck(ctx, *demoScenario(stSharePK, -1), QStringLiteral("shared scenario"));
    measureCheck(ctx, *demoScenario(stSecPK, 101), QStringLiteral("independent scenario"));
}

TRELL_BENCH(compareScenarios)
{
    auto a = demoScenario(stSharePK, -1);
    auto b = demoScenario(stSharePK, -1);
    const std::vector<ModeTable>& tables = modeTables(stSharePK);

    // 1000 fields changed, each drawn uniformly from all fields of all records of the mode (so
    // most lie in the officer table, which holds most of them), as a large mod would.
    std::size_t fieldCount = 0;
    for (const ModeTable& t : tables)
        fieldCount += fieldsOf(t.type).size() * std::size_t(t.count);
    QRandomGenerator rng(17);
    int changed = 0;
    while (changed < 1000) {
        std::size_t k = std::size_t(rng.bounded(quint64(fieldCount)));
        for (const ModeTable& t : tables) {
            const std::size_t n = fieldsOf(t.type).size() * std::size_t(t.count);
            if (k >= n) {
                k -= n;
                continue;
            }
            const int r = int(k / fieldsOf(t.type).size());
            const FieldDesc& f = fieldsOf(t.type)[k % fieldsOf(t.type).size()];
            auto* rec = reinterpret_cast<unsigned char*>(recordBytes(*b, t, r));
            const auto* same = reinterpret_cast<const unsigned char*>(recordBytes(std::as_const(*a), t, r));
            if (rec[f.offset] == same[f.offset]) { // a field drawn twice counts once
                rec[f.offset] ^= 0x5A;             // a byte run changes in its first byte
                ++changed;
            }
            break;
        }
    }

    // Baseline: every byte of the tables compared once, with the library's memcmp. memcmp stops
    // at the first difference, and nearly every block of these tables holds one, so it runs on a
    // copy of the second scenario: two equal table sets of the same size, read in full.
    const auto copy = std::make_unique<Scenario>(*b);
    std::size_t diffs = 0;
    volatile int sink = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        9, [&] { diffs = compareScenarios(*a, *b).fields.size(); },
        [&] {
            int differ = 0;
            for (const ModeTable& t : tables) {
                const std::size_t size = std::size_t(t.count) * t.recordSize;
                differ += std::memcmp(recordBytes(std::as_const(*b), t, 0), recordBytes(std::as_const(*copy), t, 0),
                                      size) != 0
                              ? 1
                              : 0;
            }
            sink = sink + differ;
        });
    ctx.report(QStringLiteral("compare: two shared scenarios, 1000 differing fields / memcmp of every table byte"),
               measured, baseline, 3.0, QStringLiteral("%1 differences found").arg(diffs));
}
