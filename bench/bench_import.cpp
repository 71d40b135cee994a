// "导入剧本数据": the import of every table, range and field group between two PK shared
// scenarios, and what the dialog does when a source file is chosen.

#include "bench.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_folder.h"
#include "import/secn_import.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

using namespace trell;

namespace {

constexpr int kRuns = 41;

} // namespace

// Everything checked, from the demo's shared file into the open shared scenario (every common and
// PK table whole, tribes, items, cities and officers field group by field group), against one
// plain copy of every table of the scenario.
TRELL_BENCH(importSharedEverything)
{
    const QString game = ctx.demoGameFolder();
    auto s = std::make_unique<Scenario>();
    if (!OpenSecn(*s, game, -1).ok())
        return;
    const SecnImportSource src = readSecnImportSource(demo::demoPaths(game).sharedFile);
    const SecnImportState st = secnImportStartState(stSharePK, src.mode);

    std::size_t total = 0;
    for (const int slot : secnSlotOrder(stSharePK))
        total += secnTableBytes(*s, stSharePK, slot).size();
    std::vector<unsigned char> dst(total);
    int records = 0;
    bool ok = src.isScenario();
    const auto [import, copy] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const SecnImportOutcome r = importSecn(*s, src, st);
            ok = ok && r.ok();
            records = r.records;
        },
        [&] {
            unsigned char* d = dst.data();
            for (const int slot : secnSlotOrder(stSharePK)) {
                const auto t = secnTableBytes(std::as_const(*s), stSharePK, slot);
                std::memcpy(d, t.data(), t.size());
                d += t.size();
            }
        });
    ctx.report(QStringLiteral("import: everything, shared → shared / one copy of every table"), import, copy, 3.0,
               QStringLiteral("%1 records imported, %2 table bytes%3")
                   .arg(records)
                   .arg(total)
                   .arg(ok ? QString() : QStringLiteral(", FAILED")));
}

// Choosing a source in the dialog (the file classified by its first bytes and size, read whole,
// and the choices set up for the pair of modes) against reading the same file.
TRELL_BENCH(importChooseSource)
{
    const QString path = demo::demoPaths(ctx.demoGameFolder()).sharedFile;
    bool ok = true;
    qsizetype size = 0;
    const auto [choose, read] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const SecnImportSource src = readSecnImportSource(path);
            const SecnImportState st = secnImportStartState(stSharePK, src.mode);
            ok = ok && st.okEnabled();
            size = src.data.size();
        },
        [&] {
            QFile f(path);
            ok = f.open(QIODevice::ReadOnly) && f.readAll().size() == size && ok;
        });
    ctx.report(QStringLiteral("import: choosing a source / reading the file"), choose, read, 2.0,
               QStringLiteral("%1 bytes%2").arg(size).arg(ok ? QString() : QStringLiteral(", FAILED")));
}
