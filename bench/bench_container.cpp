// The scenario container's hot paths: opening the packed shared scenario, saving it raw, and the
// memory an open needs on top of the open scenario.

#include "bench.h"
#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/sec_file_kind.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "demo_folder.h"
#include "util/file_io.h"
#include "util/process_memory.h"

#include <QFile>
#include <QTextStream>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace trell;

namespace {

constexpr int kRuns = 41;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Chunk {
    qsizetype at;  // the zlib stream, from the container's start
    qsizetype len; // its length
};

// The chunks of a well-formed container, found by their length fields.
std::vector<Chunk> chunksOf(const QByteArray& c)
{
    std::vector<Chunk> out;
    const std::uint32_t n = peekU32(c, 12);
    qsizetype at = kZpChunkStart;
    while (out.size() < n && at + 6 <= c.size()) {
        if (std::uint8_t(c[at + 4]) == 0x78 && std::uint8_t(c[at + 5]) == 0xDA) {
            const qsizetype len = peekU32(c, at);
            out.push_back({at + 4, len});
            at = (at + 4 + len + 15) / 16 * 16;
        } else {
            at += 16;
        }
    }
    return out;
}

} // namespace

// Opening the shared scenario from DATA1.S13 (entry, fetch, kind test, unpack, checks, table load)
// against zlib inflating the same chunks into a new buffer and nothing else.
TRELL_BENCH(containerOpenPackedShared)
{
    const QString game = ctx.demoGameFolder();
    TKT_DataEntry e;
    if (!ReadDataEntry(archiveFile(game, QStringLiteral("DATA0.S13")), kShareEntryPos, e, nullptr))
        return;
    const QByteArray container = readAll(archiveFile(game, QStringLiteral("DATA1.S13"))).mid(e.Pos, e.Len);
    const std::vector<Chunk> chunks = chunksOf(container);
    const std::uint32_t total = peekU32(container, 4);

    auto s = std::make_unique<Scenario>();
    bool ok = OpenSecn(*s, game, -1).ok();
    qint64 produced = 0;
    const auto [open, inflate] = bench::Context::pairedMediansNs(
        kRuns, [&] { ok = OpenSecn(*s, game, -1).ok() && ok; },
        [&] {
            QByteArray out(total, Qt::Uninitialized);
            qint64 at = 0;
            for (const Chunk& c : chunks) {
                uLongf n = uLongf(total - at);
                uncompress(reinterpret_cast<Bytef*>(out.data() + at), &n,
                           reinterpret_cast<const Bytef*>(container.constData() + c.at), uLong(c.len));
                at += qint64(n);
            }
            produced = at;
        });
    ctx.report(QStringLiteral("open packed shared scenario / bare inflate"), open, inflate, 1.3,
               QStringLiteral("%1 chunks, %2 → %3 bytes%4")
                   .arg(chunks.size())
                   .arg(container.size())
                   .arg(produced)
                   .arg(ok && produced == total ? QString() : QStringLiteral(", FAILED")));
}

// Saving the shared scenario into DATA1.S13 as the command line's resave does (every table stored
// into the blob, entry read, kind test, blob written over its raw copy) against writing the same
// bytes into a file. The editor stores only the records that changed (docStoreAndSaveAfterEdit).
TRELL_BENCH(containerStoreAndSave)
{
    const QString game = ctx.demoGameFolder();
    auto s = std::make_unique<Scenario>();
    if (!OpenSecn(*s, game, -1).ok() || !SaveSecn(*s).ok()) // the first save appends
        return;
    bool ok = true;
    const QString plainPath = ctx.tempDir() + QStringLiteral("/plain.bin");
    const QByteArray bytes = s->msSecData;
    {
        QFile f(plainPath);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The baseline writes the same bytes over the same bytes of an existing file and flushes them
    // to the disk, as the save does (which also journals what it overwrites and holds a lock).
    const auto [save, plain] = bench::Context::pairedMediansNs(
        kRuns, [&] { ok = SaveSecn(*s).ok() && ok; },
        [&] {
            QFile f(plainPath);
            ok = f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() &&
                 syncToDisk(f, nullptr) && ok;
        });
    // For scale: writing the bytes as a new file (truncating the old one), as most programs save.
    const double fresh = bench::Context::medianNs(11, [&] {
        QFile f(plainPath);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && ok;
    });
    // The save holds the source's lock (QLockFile flushes its lock file), checks the file regions
    // it was read from, and flushes its journal, its data and the journal's removal: four flushes
    // and two reads of the stored scenario where the plain write has one flush.
    ctx.report(QStringLiteral("store of every table + raw save / plain write"), save, plain, 5.0,
               QStringLiteral("%1 bytes; a new file of them takes %2 ms%3")
                   .arg(bytes.size())
                   .arg(fresh / 1e6, 0, 'f', 3)
                   .arg(ok ? QString() : QStringLiteral(", FAILED")));
}

// The resident memory an open of the packed shared scenario adds at its peak, over the scenario
// already open, in multiples of the blob size (the highest of five opens).
TRELL_BENCH(containerOpenPeakMemory)
{
    const QString game = ctx.demoGameFolder();
    auto s = std::make_unique<Scenario>();
    if (!OpenSecn(*s, game, -1).ok())
        return;
    prepareMemoryProbe();
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        prepareMemoryProbe();
        const std::int64_t before = residentBytes();
        if (before < 0 || !resetPeakResident()) {
            QTextStream(stdout) << "open peak memory: not measured on this platform\n";
            return;
        }
        OpenSecn(*s, game, -1);
        const std::int64_t peak = peakResidentBytes();
        worst = std::max(worst, double(peak - before) / double(s->msSecData.size()));
    }
    ctx.reportValue(QStringLiteral("open peak extra memory / blob size"), worst, 3.0, QStringLiteral("x"));
}
