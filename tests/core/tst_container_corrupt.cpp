// Damaged game files: every case fails with a reason, and the scenario that was open before (with
// unsaved edits in its tables) stays exactly as it was.

#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "demo_content.h"
#include "demo_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Picks the open call: the game folder with an id, the DLC file for that id, or the stand-alone
// shared file.
enum Source { Archive, Dlc, File };

// Helpers that damage one fixture's files on disk. Each read goes back to DATA0 on disk, so a
// later step sees earlier patches. An entry is a 64-bit position at SecnEntryPos(id) with a 32-bit
// length 16 bytes further on.
struct Broken {
    const DemoFixture& fx;
    QByteArray data0() const { return readFile(fx.paths().data0); }
    std::int64_t pos(int id = -1) const { return i64At(data0(), qsizetype(SecnEntryPos(id))); }
    std::uint32_t len(int id = -1) const { return u32At(data0(), qsizetype(SecnEntryPos(id)) + 16); }
    bool setEntry(int id, std::int64_t p, std::uint32_t l) const
    {
        // The length is written only if the position was written.
        return patchFile(fx.paths().data0, SecnEntryPos(id), le64(p)) &&
               patchFile(fx.paths().data0, SecnEntryPos(id) + 16, le32(l));
    }
    // QFile::resize can grow a file as well as cut it, which the 16 MiB and 4 MiB rows rely on.
    bool resize(const QString& path, qint64 size) const { return QFile(path).resize(size); }
    // Appends data to DATA1.S13 and points the shared scenario's entry at it.
    bool appendAndPoint(const QByteArray& data) const
    {
        const QString d1 = fx.paths().data1;
        const qint64 at = QFileInfo(d1).size();
        // The data is written at DATA1's old end, and the shared entry then covers exactly those
        // bytes.
        return patchFile(d1, at, data) && setEntry(-1, at, std::uint32_t(data.size()));
    }
    // Offset of the k-th chunk's length field in a container at `base` of a file.
    qint64 chunk(const QString& path, qint64 base, int k) const
    {
        // mid(base) leaves the container alone, so offsets are relative to base until the return
        // adds base back.
        const QByteArray c = readFile(path).mid(base);
        qint64 at = kZpChunkStart;
        // Walks 16-byte blocks from kZpChunkStart, ignores the header's chunk count and goes only
        // by the 0x78 0xDA bytes. It returns a file offset, or -1 when there is no k-th chunk.
        for (int found = 0; at + 6 <= c.size(); at += 16) {
            if (std::uint8_t(c[at + 4]) == 0x78 && std::uint8_t(c[at + 5]) == 0xDA) {
                if (found++ == k)
                    return base + at;
                at += 4 + u32At(c, at);
                // Rounds up to the next block and takes 16 off, because the loop adds it back. A
                // chunk at 48 of length 1000 ends at 1052, which becomes 1056 - 16 = 1040, so the
                // next check is at 1056.
                at = (at + 15) / 16 * 16 - 16;
            }
        }
        return -1;
    }
};

// One damage case: where to open, which scenario, how to break a fresh fixture (returning whether
// every write worked), and the expected error code plus a piece of the expected detail text.
struct Case {
    const char* name;
    Source source;
    int id;
    std::function<bool(const Broken&)> breakIt;
    SecnError error;
    const char* detail;
};

QByteArray shortBlob(TKT_SecMode mode, int size)
{
    // Shared blobs are made for id -1 and all others for id 0, then cut to size.
    return demo::makeBlob(mode, mode == stSharePK ? -1 : 0).left(size);
}

const std::vector<Case>& cases()
{
    // Built once, so the data function and the test index the same rows. Sizes are set one past a
    // limit, for example a file of 1105572 + 65537 bytes against the allowed 1171108 = 1105572 +
    // 65536, or an entry length of 16777217 against 16777216.
    static const std::vector<Case> all = {
        // ---- archive
        {"DATA1 cut inside the entry's data", Archive, -1,
         [](const Broken& b) { return b.resize(b.fx.paths().data1, b.pos() + b.len() / 2); }, SecnError::BadEntry,
         "DATA1.S13 has"},
        {"DATA1 cut at the entry's position", Archive, 4,
         [](const Broken& b) { return b.resize(b.fx.paths().data1, b.pos(4)); }, SecnError::BadEntry, "DATA1.S13 has"},
        {"container cut to 10 bytes", Archive, -1, [](const Broken& b) { return b.setEntry(-1, b.pos(), 10); },
         SecnError::Unpack, "header is cut off"},
        {"container cut to 2048 bytes", Archive, -1, [](const Broken& b) { return b.setEntry(-1, b.pos(), 2048); },
         SecnError::Unpack, "chunk 1 of 17 not found"},
        {"container cut inside a chunk", Archive, -1,
         [](const Broken& b) {
             // The entry is made to end 10 bytes after the second chunk's length field, inside
             // that chunk.
             return b.setEntry(-1, b.pos(), std::uint32_t(b.chunk(b.fx.paths().data1, b.pos(), 1) - b.pos() + 10));
         },
         SecnError::Unpack, "runs past the end"},
        {"chunk count 0", Archive, -1,
         [](const Broken& b) { return patchFile(b.fx.paths().data1, b.pos() + 12, le32(0)); }, SecnError::Unpack,
         "chunk count 0"},
        {"chunk count 0xFFFFFFFF", Archive, 2,
         [](const Broken& b) { return patchFile(b.fx.paths().data1, b.pos(2) + 12, le32(0xFFFFFFFF)); },
         SecnError::Unpack, "of 4294967295 not found"},
        {"chunk length past the end", Archive, -1,
         [](const Broken& b) {
             // The first chunk's length becomes the whole entry's length, which cannot fit after
             // the header in front of it.
             return patchFile(b.fx.paths().data1, b.chunk(b.fx.paths().data1, b.pos(), 0), le32(b.len()));
         },
         SecnError::Unpack, "runs past the end of the data"},
        {"damaged zlib data", Archive, -1,
         [](const Broken& b) {
             // Six bytes past the third chunk's length field is the first byte after its zlib
             // header.
             return patchFile(b.fx.paths().data1, b.chunk(b.fx.paths().data1, b.pos(), 2) + 6, QByteArray(6, '\xFF'));
         },
         SecnError::Unpack, "zlib:"},
        {"total size 0xFFFFFFFF", Archive, -1,
         [](const Broken& b) { return patchFile(b.fx.paths().data1, b.pos() + 4, le32(0xFFFFFFFF)); },
         SecnError::Unpack, "total size 4294967295"},
        {"total size smaller than the chunks", Archive, -1,
         [](const Broken& b) { return patchFile(b.fx.paths().data1, b.pos() + 4, le32(100000)); }, SecnError::Unpack,
         "more than"},
        {"entry position negative", Archive, -1, [](const Broken& b) { return b.setEntry(-1, -16, b.len()); },
         SecnError::BadEntry, "at -16"},
        {"entry position past the end", Archive, -1,
         [](const Broken& b) { return b.setEntry(-1, QFileInfo(b.fx.paths().data1).size() + 32, 16); },
         SecnError::BadEntry, "DATA1.S13 has"},
        {"entry length above 16 MiB", Archive, -1,
         [](const Broken& b) { return b.resize(b.fx.paths().data1, 20 << 20) && b.setEntry(-1, 0, (16u << 20) + 1); },
         SecnError::BadEntry, "more than 16777216"},
        {"entry length 0", Archive, -1, [](const Broken& b) { return b.setEntry(-1, b.pos(), 0); }, SecnError::BadEntry,
         "0 bytes"},
        {"DATA0 cut inside the entry", Archive, -1,
         [](const Broken& b) { return b.resize(b.fx.paths().data0, SecnEntryPos(-1) + 16); }, SecnError::BadEntry,
         "beyond the end"},
        {"entry points at other data", Archive, -1, [](const Broken& b) { return b.setEntry(-1, 0, 4096); },
         SecnError::UnknownKind, "neither packed nor a raw scenario"},
        {"shared entry points at an independent scenario", Archive, -1,
         [](const Broken& b) { return b.setEntry(-1, b.pos(0), b.len(0)); }, SecnError::WrongMode, "kind word 0x0009"},
        {"built-in entry points at the shared scenario", Archive, 0,
         [](const Broken& b) { return b.setEntry(0, b.pos(-1), b.len(-1)); }, SecnError::WrongMode, "kind word 0x0024"},
        {"raw blob of the other mode", Archive, -1,
         [](const Broken& b) { return b.appendAndPoint(demo::makeBlob(stSecPK, 3)); }, SecnError::WrongMode,
         "kind word 0x0009"},
        {"raw blob shorter than the mode", Archive, -1,
         [](const Broken& b) { return b.appendAndPoint(shortBlob(stSharePK, 1105000)); }, SecnError::WrongMode,
         "1105000 bytes"},
        {"packed blob shorter than the mode", Archive, -1,
         [](const Broken& b) { return b.appendAndPoint(demo::packZp(shortBlob(stSharePK, 1000), 4096)); },
         SecnError::WrongMode, "1000 bytes"},
        {"DATA1 missing", Archive, -1, [](const Broken& b) { return QFile::remove(b.fx.paths().data1); },
         SecnError::MissingFile, "not found"},
        // ---- DLC files
        {"DLC without zp1", Dlc, 30, [](const Broken& b) { return patchFile(b.fx.dlc(30), 0, "Zp1"); },
         SecnError::UnknownKind, "not a DLC scenario"},
        {"DLC cut to 10 bytes", Dlc, 30, [](const Broken& b) { return b.resize(b.fx.dlc(30), 10); },
         SecnError::UnknownKind, "cut off"},
        {"DLC cut at 2048", Dlc, 30, [](const Broken& b) { return b.resize(b.fx.dlc(30), 2048); }, SecnError::Unpack,
         "chunk 1 of 7 not found"},
        {"DLC cut inside a chunk", Dlc, 31,
         [](const Broken& b) { return b.resize(b.fx.dlc(31), b.chunk(b.fx.dlc(31), 0, 3) + 40); }, SecnError::Unpack,
         "runs past the end"},
        {"DLC chunk count 0", Dlc, 30, [](const Broken& b) { return patchFile(b.fx.dlc(30), 12, le32(0)); },
         SecnError::Unpack, "chunk count 0"},
        {"DLC chunk count 0xFFFFFFFF", Dlc, 30,
         [](const Broken& b) { return patchFile(b.fx.dlc(30), 12, le32(0xFFFFFFFF)); }, SecnError::Unpack, "not found"},
        {"DLC damaged zlib data", Dlc, 32,
         [](const Broken& b) {
             // This DLC's container starts at offset 0 of its file, so its first chunk is searched
             // from 0 and the bytes after its zlib header are damaged.
             return patchFile(b.fx.dlc(32), b.chunk(b.fx.dlc(32), 0, 0) + 6, QByteArray(4, '\xFF'));
         },
         SecnError::Unpack, "zlib:"},
        {"DLC total size 0xFFFFFFFF", Dlc, 30,
         [](const Broken& b) { return patchFile(b.fx.dlc(30), 4, le32(0xFFFFFFFF)); }, SecnError::Unpack,
         "total size 4294967295"},
        {"DLC holding the shared scenario", Dlc, 30,
         [](const Broken& b) { return writeFile(b.fx.dlc(30), demo::packZp(demo::makeBlob(stSharePK, -1), 131072)); },
         SecnError::WrongMode, "kind word 0x0024"},
        {"raw DLC with kind word 0x24", Dlc, 102,
         [](const Broken& b) { return patchFile(b.fx.dlc(102), 2048, "\x24"); }, SecnError::WrongMode,
         "raw data at 2048"},
        {"raw DLC without 6948", Dlc, 102,
         [](const Broken& b) { return patchFile(b.fx.dlc(102), 2048 + 16, le32(6949)); }, SecnError::WrongMode,
         "raw data at 2048"},
        {"raw DLC without 305", Dlc, 102, [](const Broken& b) { return patchFile(b.fx.dlc(102), 2048 + 8, le32(0)); },
         SecnError::WrongMode, "raw data at 2048"},
        {"raw DLC shorter than its header says", Dlc, 102,
         [](const Broken& b) { return b.resize(b.fx.dlc(102), 2048 + 879048 - 1); }, SecnError::BadEntry,
         "total size 879048"},
        {"raw DLC header total below the mode's size", Dlc, 102,
         [](const Broken& b) { return patchFile(b.fx.dlc(102), 4, le32(879047)); }, SecnError::BadEntry,
         "total size 879047"},
        {"raw DLC header total above 4 MiB", Dlc, 102,
         [](const Broken& b) {
             // The file is first made 5 MiB long, so a header total of 4194305 bytes, one past
             // 4194304, fails on its range rather than on the file's size, as the 16 MiB archive
             // row does with a 20 MiB DATA1.S13.
             return b.resize(b.fx.dlc(102), 5 << 20) && patchFile(b.fx.dlc(102), 4, le32((4u << 20) + 1));
         },
         SecnError::BadEntry, "outside 879048 to 4194304"},
        {"DLC missing", Dlc, 33, [](const Broken& b) { return QFile::remove(b.fx.dlc(33)); }, SecnError::MissingFile,
         "does not exist"},
        // ---- stand-alone files
        {"file one byte short", File, 0, [](const Broken& b) { return b.resize(b.fx.paths().sharedFile, 1105571); },
         SecnError::WrongMode, "1105571 bytes"},
        {"file cut to 31 bytes", File, 0, [](const Broken& b) { return b.resize(b.fx.paths().sharedFile, 31); },
         SecnError::UnknownKind, "not a PK scenario file"},
        {"empty file", File, 0, [](const Broken& b) { return b.resize(b.fx.paths().sharedFile, 0); },
         SecnError::UnknownKind, "not a PK scenario file"},
        {"file 64 KiB + 1 too long", File, 0,
         [](const Broken& b) { return b.resize(b.fx.paths().sharedFile, 1105572 + 65537); }, SecnError::TooLarge,
         "at most 1171108"},
        {"file with kind word 0x25", File, 0,
         [](const Broken& b) { return patchFile(b.fx.paths().sharedFile, 0, "\x25"); }, SecnError::UnknownKind,
         "not a PK scenario file"},
        {"file without 305", File, 0, [](const Broken& b) { return patchFile(b.fx.paths().sharedFile, 8, le32(306)); },
         SecnError::UnknownKind, "not a PK scenario file"},
    };
    return all;
}

} // namespace

// Checks that each damaged source fails with its expected error and detail while the Scenario it
// was loaded into keeps its prior contents. Also checks where a failed unpack's stored bytes are
// written.
class TestContainerCorrupt : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_good;

private Q_SLOTS:
    void initTestCase()
    {
        // m_good is never damaged; it only supplies the scenario that is open when a damaged file
        // is tried.
        m_good = std::make_unique<DemoFixture>();
        QVERIFY2(m_good->ok(), qPrintable(m_good->error()));
    }

    void failsAndChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }
    void failsAndChangesNothing()
    {
        QFETCH(int, index);
        const Case& c = cases()[std::size_t(index)];

        // The scenario open before, with edits not yet saved.
        auto s = std::make_unique<Scenario>();
        // The good shared scenario is opened and its tables are scribbled with the row index, so
        // each row's unsaved state differs. Its image is kept for the final check.
        QVERIFY(OpenSecn(*s, m_good->gamePath(), -1).ok());
        scribbleTables(*s, std::uint8_t(index));
        const QByteArray before = scenarioImage(*s);

        DemoFixture fx;
        QVERIFY(fx.ok());
        // breakIt must report that its writes worked; otherwise the row would open undamaged
        // files.
        QVERIFY(c.breakIt(Broken{fx}));
        SecnOutcome r;
        switch (c.source) {
        // The same Scenario object is passed, so a failed open must leave its earlier contents
        // alone.
        case Archive: r = OpenSecn(*s, fx.gamePath(), c.id); break;
        case Dlc: r = OpenSecn(*s, fx.dlc(c.id), c.id); break;
        // Stand-alone rows all damage the shared file, so their id field is not used.
        case File: r = openSecFile(*s, fx.paths().sharedFile); break;
        }
        QVERIFY(!r.ok());
        // A failed open also reports result -1.
        QCOMPARE(r.result, -1);
        QVERIFY2(r.detail.contains(QLatin1String(c.detail)), qPrintable(r.detail));
        QCOMPARE(int(r.error), int(c.error));
        // Byte for byte, the scenario must match what it held before the failed open, edits
        // included.
        QVERIFY(scenarioImage(*s) == before);
    }

    // The stored bytes that did not unpack go to the temporary folder, never beside the game's files.
    void unpackFailureDump()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        const Broken b{fx};
        const std::int64_t pos = b.pos(5);
        const std::uint32_t len = b.len(5);
        // Eight bytes of 0x01 go ten bytes past the second chunk's length field in scenario 5,
        // damaging its compressed data.
        QVERIFY(patchFile(fx.paths().data1, b.chunk(fx.paths().data1, pos, 1) + 10, QByteArray(8, '\x01')));
        const QStringList before = QDir(fx.gamePath() + QStringLiteral("pk")).entryList(QDir::Files);
        auto s = std::make_unique<Scenario>();
        const SecnOutcome r = OpenSecn(*s, fx.gamePath(), 5);
        QCOMPARE(r.error, SecnError::Unpack);
        // The dump goes to a fixed name in the system temp folder, which is the same path
        // unpackDumpPath() returns.
        QCOMPARE(r.dumpPath, QDir(QDir::tempPath()).filePath(QStringLiteral("trellmoor-unpack-failed.s13")));
        QCOMPARE(r.dumpPath, unpackDumpPath());
        QVERIFY2(r.detail.contains(r.dumpPath), qPrintable(r.detail));
        // The dump holds the entry's stored bytes, len bytes from pos in DATA1.S13, not anything
        // unpacked.
        QVERIFY(readFile(r.dumpPath) == readFile(fx.paths().data1).mid(pos, len));
        QCOMPARE(QDir(fx.gamePath() + QStringLiteral("pk")).entryList(QDir::Files), before);
        // Removed before the link is made, since QFile::link does not replace an existing file.
        QFile::remove(r.dumpPath);

        // A link planted under the dump's name is replaced, not followed.
        const QString victim = fx.scratch(QStringLiteral("victim.txt"));
        QVERIFY(writeFile(victim, "keep me"));
        QVERIFY(QFile::link(victim, unpackDumpPath()));
        const SecnOutcome again = OpenSecn(*s, fx.gamePath(), 5);
        QCOMPARE(again.dumpPath, unpackDumpPath());
        QCOMPARE(readFile(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(unpackDumpPath()).isSymLink());
        QVERIFY(readFile(again.dumpPath) == readFile(fx.paths().data1).mid(pos, len));
        // Cleans up so later runs start without a dump.
        QFile::remove(again.dumpPath);
    }
};

QTEST_GUILESS_MAIN(TestContainerCorrupt)
#include "tst_container_corrupt.moc"
