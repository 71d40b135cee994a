// Saving back to every kind of source and exporting, checked byte by byte in the files.

#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "demo_content.h"
#include "demo_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// A save that goes ahead over changes made outside (the user's "仍然保存", --force).
SaveOptions forced()
{
    // Every other SaveOptions field keeps its default; only the force flag changes.
    SaveOptions o;
    o.force = true;
    return o;
}

constexpr int kFile = 1000; // open() of a stand-alone file

std::unique_ptr<Scenario> open(const QString& fileName, int id)
{
    auto s = std::make_unique<Scenario>();
    const SecnOutcome r = isArchiveId(id) || isDlcId(id) ? OpenSecn(*s, fileName, id) : openSecFile(*s, fileName);
    // A failed open is logged and gives nullptr, so each caller needs only QVERIFY on the result.
    if (!r.ok())
        qWarning("open failed: %s", qPrintable(r.detail));
    return r.ok() ? std::move(s) : nullptr;
}

// An edit as the editor makes it: in a table array only. Returns the blob the store must give.
QByteArray edit(Scenario& s, int value)
{
    // Word and Byte truncate, so the values used (201, 77, 150 and so on) all fit both fields
    // unchanged.
    s.S13GlobalInfo.BegYear = Word(value);
    s.S13CityArr[7].Local = Byte(value);
    // The expected blob starts as the loaded bytes and gets the same two changes at their table
    // offsets. Any other byte the store alters makes the comparison fail.
    QByteArray expected = s.msSecData;
    const std::int64_t gi = secnOffset(s.mode(), slotGlobalInfo);
    const Word y = Word(value);
    // memcpy copies the Word in host byte order, the same bytes the table array holds in memory.
    std::memcpy(expected.data() + gi + offsetof(TS13GlobalInfo, BegYear), &y, 2);
    // City 7's Local field sits at the city table's offset, plus seven records, plus the field's
    // offset within a record.
    expected[qsizetype(secnOffset(s.mode(), slotCity) + 7 * sizeof(TS13City) + offsetof(TS13City, Local))] =
        char(value);
    return expected;
}

bool allZero(const QByteArray& b)
{
    // An empty array counts as all zero.
    return b.count('\0') == b.size();
}

} // namespace

// Each test builds a fresh DemoFixture, since every save writes into the game folder.
class TestContainerSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void archiveSaves_data()
    {
        QTest::addColumn<bool>("other");
        QTest::addColumn<int>("id");
        QTest::newRow("shared scenario") << false << -1;
        QTest::newRow("built-in 0") << false << 0;
        QTest::newRow("built-in 10") << false << 10;
        // The mixed-case row saves through PK/Data1.s13, with every path found without regard to
        // case.
        QTest::newRow("PK/Data1.s13 built-in 6") << true << 6;
    }
    void archiveSaves()
    {
        QFETCH(bool, other);
        QFETCH(int, id);
        demo::DemoFolderOptions o;
        o.otherCase = other;
        DemoFixture fx(o);
        QVERIFY(fx.ok());
        const QString d0 = fx.paths().data0, d1 = fx.paths().data1;
        // The 32-byte entry for this id, kept from before the save so its fields can be compared
        // afterwards.
        const qint64 entryAt = SecnEntryPos(id);
        const QByteArray data0 = readFile(d0), data1 = readFile(d1);
        const QByteArray entry = data0.mid(entryAt, 32);
        QCOMPARE(int(entry[24]), 1); // packed

        auto s = open(fx.gamePath(), id);
        QVERIFY(s);
        // The edit touches only the table arrays, so SaveSecn has to lay them into msSecData
        // itself, which must then equal blob1.
        const QByteArray blob1 = edit(*s, 201);

        // First save: appended raw, padded to a multiple of 16 with 16 to 31 zero bytes, entry repointed.
        SecnOutcome r = SaveSecn(*s);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        // A save reports result 0, unlike the 1 of an open.
        QCOMPARE(r.result, 0);
        QVERIFY(s->msSecData == blob1);
        const QByteArray saved1 = readFile(d1);
        // Whatever DATA1.S13 grew by beyond the blob is padding. For example, if the old size plus
        // the blob leaves 8 over a multiple of 16, the padding must be 24.
        const qint64 pad = saved1.size() - data1.size() - blob1.size();
        QVERIFY2(pad >= 16 && pad <= 31, qPrintable(QString::number(pad)));
        QCOMPARE(saved1.size() % 16, 0);
        QVERIFY(saved1.left(data1.size()) == data1); // the packed data stays
        QVERIFY(saved1.mid(data1.size(), blob1.size()) == blob1);
        QVERIFY(allZero(saved1.right(pad)));
        const QByteArray data0After = readFile(d0);
        const QByteArray e = data0After.mid(entryAt, 32);
        // The entry now points at the old end of DATA1.S13 with the raw blob's length, and byte 24
        // drops to 0 to mark it unpacked.
        QCOMPARE(i64At(e, 0), std::int64_t(data1.size()));
        QCOMPARE(u32At(e, 16), std::uint32_t(blob1.size()));
        QCOMPARE(int(e[24]), 0);
        // The entry's other bytes, 8 to 15, 20 to 23 and 25 to 31, stay as they were.
        QCOMPARE(e.mid(8, 8), entry.mid(8, 8));
        QCOMPARE(e.mid(20, 4), entry.mid(20, 4));
        QCOMPARE(e.mid(25, 7), entry.mid(25, 7));
        // Nothing else in DATA0.S13 changes.
        QVERIFY(data0After.left(entryAt) == data0.left(entryAt));
        QVERIFY(data0After.mid(entryAt + 32) == data0.mid(entryAt + 32));
        // SecInfo follows the new position, so the next save writes to the same place.
        QCOMPARE(s->SecInfo.S_Pos, std::int64_t(data1.size()));

        // Second save: over the raw copy, DATA1.S13 keeps its size, DATA0.S13 is not touched.
        const QByteArray blob2 = edit(*s, 77);
        // The raw copy has the same mode and room for the blob, so it is overwritten in place.
        r = SaveSecn(*s);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        const QByteArray saved2 = readFile(d1);
        QCOMPARE(saved2.size(), saved1.size());
        QVERIFY(saved2.mid(data1.size(), blob2.size()) == blob2);
        QVERIFY(saved2.left(data1.size()) == data1);
        QVERIFY(readFile(d0) == data0After);

        // The game folder now opens the raw copy.
        auto again = open(fx.gamePath(), id);
        QVERIFY(again);
        QVERIFY(again->msSecData == blob2);
        QCOMPARE(int(again->S13GlobalInfo.BegYear), 77);
    }

    // A raw copy is reused only when it is a blob of the same mode that the blob fits into.
    void archiveAppendsWhenTheRawCopyDoesNotFit_data()
    {
        QTest::addColumn<bool>("otherMode");
        QTest::newRow("stored length one byte short") << false;
        QTest::newRow("raw blob of the other mode") << true;
    }
    void archiveAppendsWhenTheRawCopyDoesNotFit()
    {
        QFETCH(bool, otherMode);
        DemoFixture fx;
        QVERIFY(fx.ok());
        auto s = open(fx.gamePath(), -1);
        QVERIFY(s);
        // The first save makes the raw copy that each row then spoils.
        QVERIFY(SaveSecn(*s).ok());
        const qint64 firstAt = s->SecInfo.S_Pos;
        if (otherMode) {
            // Overwrites the start of the raw copy with bytes from an independent blob, so it no
            // longer reads as a shared-mode blob.
            QVERIFY(patchFile(fx.paths().data1, firstAt, demo::makeBlob(stSecPK, 1).left(1024)));
        } else {
            // Lowers the stored length at entry byte 16 by one, so the current blob no longer fits
            // the copy.
            QVERIFY(patchFile(fx.paths().data0, SecnEntryPos(-1) + 16, le32(std::uint32_t(s->msSecData.size() - 1))));
        }
        const QByteArray before = readFile(fx.paths().data1);
        // Changed outside since the save: refused unless forced.
        QCOMPARE(SaveSecn(*s).error, SecnError::ChangedOutside);
        QVERIFY(readFile(fx.paths().data1) == before);
        // When forced, the save cannot reuse the copy, so it appends a new one at the current end
        // and repoints the entry there.
        QVERIFY(SaveSecn(*s, TableStore::AllTables, nullptr, forced()).ok());
        const QByteArray after = readFile(fx.paths().data1);
        QVERIFY(after.size() > before.size());
        QVERIFY(after.left(before.size()) == before);
        QCOMPARE(s->SecInfo.S_Pos, before.size());
        QCOMPARE(i64At(readFile(fx.paths().data0), SecnEntryPos(-1)), std::int64_t(before.size()));
    }

    void refusedSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("error");
        QTest::newRow("shared id in independent mode") << "id-1 mode2" << int(SecnError::Unsupported);
        QTest::newRow("built-in id in shared mode") << "id4 mode1" << int(SecnError::Unsupported);
        QTest::newRow("id 11") << "id11" << int(SecnError::Unsupported);
        QTest::newRow("blob shorter than the mode") << "short" << int(SecnError::WrongMode);
        QTest::newRow("nothing open") << "empty" << int(SecnError::NotOpen);
        QTest::newRow("no source file") << "nofile" << int(SecnError::NotOpen);
        QTest::newRow("source marked ftError") << "fterror" << int(SecnError::NotOpen);
        QTest::newRow("DATA1 cannot be opened") << "data1dir" << int(SecnError::Io);
        QTest::newRow("DATA0 missing") << "nodata0" << int(SecnError::MissingFile);
        QTest::newRow("DATA0 cut before the entry") << "shortdata0" << int(SecnError::BadEntry);
    }
    void refusedSaves()
    {
        QFETCH(QString, how);
        QFETCH(int, error);
        DemoFixture fx;
        QVERIFY(fx.ok());
        auto s = open(fx.gamePath(), -1);
        QVERIFY(s);
        // Each row spoils one input before the save.
        if (how == QLatin1String("id-1 mode2"))
            s->SecInfo.s_SecMode = stSecPK;
        else if (how == QLatin1String("id4 mode1"))
            s->SecInfo.S_ID = 4;
        else if (how == QLatin1String("id11"))
            s->SecInfo = {s->SecInfo.S_FileName, 11, {}, 0, 0, ftData, stSecPK};
        else if (how == QLatin1String("short"))
            s->msSecData.chop(1);
        else if (how == QLatin1String("empty"))
            s->msSecData.clear();
        else if (how == QLatin1String("nofile"))
            s->SecInfo.S_FileName.clear();
        else if (how == QLatin1String("fterror"))
            s->SecInfo.S_FType = ftError;
        else if (how == QLatin1String("data1dir"))
            QVERIFY(QFile::remove(fx.paths().data1) && QDir().mkdir(fx.paths().data1));
        else if (how == QLatin1String("nodata0"))
            QVERIFY(QFile::remove(fx.paths().data0));
        else if (how == QLatin1String("shortdata0"))
            QVERIFY(QFile(fx.paths().data0).resize(SecnEntryPos(-1) + 31));
        // The snapshots are taken after the damage, so the checks show that the refused save wrote
        // nothing more.
        const QByteArray data0 = readFile(fx.paths().data0), data1 = readFile(fx.paths().data1);
        const QByteArray blob = s->msSecData;
        const SecnOutcome r = SaveSecn(*s);
        QCOMPARE(int(r.error), error);
        // A refusal reports result -1 and leaves the blob and both archive files as they were.
        QCOMPARE(r.result, -1);
        QVERIFY(!r.detail.isEmpty());
        QVERIFY(readFile(fx.paths().data0) == data0);
        QVERIFY(readFile(fx.paths().data1) == data1);
        QVERIFY(s->msSecData == blob);
    }

    void dlcSaves()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QString path = fx.dlc(34);
        const QByteArray packed = readFile(path);
        TKT_PackHeader h;
        // DLC 34 starts packed, with flag 0, in 7 chunks.
        QVERIFY(readPackHeader(packed, 0, h));
        QCOMPARE(int(h.Flag), 0);
        const std::uint32_t n = h.ChunkCount;
        QCOMPARE(n, 7u);

        auto s = open(path, 34);
        QVERIFY(s);
        const QByteArray blob1 = edit(*s, 12);
        SecnOutcome r = SaveSecn(*s);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        const QByteArray saved1 = readFile(path);
        // Header: flag 2, sizes and count as they were; the table describes the raw blob.
        QCOMPARE(saved1.left(3), QByteArray("zp1"));
        // The first save sets the flag to 2, the raw form, while bytes 4 to 15 keep the total
        // size, chunk size and count.
        QCOMPARE(int(saved1[3]), 2);
        QCOMPARE(saved1.mid(4, 12), packed.mid(4, 12));
        // The chunk table at byte 16 is rewritten to describe the raw blob cut into the same
        // chunks. Each gets a full ChunkSize except the last, which takes the rest: with 7 chunks,
        // TotalSize minus 6 × ChunkSize.
        for (std::uint32_t i = 0; i < n; ++i)
            QCOMPARE(u32At(saved1, 16 + 4 * i), i + 1 < n ? h.ChunkSize : h.TotalSize - (n - 1) * h.ChunkSize);
        // The rest of the 2048-byte header stays as it was, and the raw blob starts at byte 2048.
        QVERIFY(saved1.mid(16 + 4 * n, 2048 - 16 - 4 * n) == packed.mid(16 + 4 * n, 2048 - 16 - 4 * n));
        QVERIFY(saved1.mid(2048, blob1.size()) == blob1);
        const qint64 pad = saved1.size() - 2048 - blob1.size();
        // A DLC blob is followed by 48 to 63 zero bytes, keeping the file a multiple of 16.
        QVERIFY2(pad >= 48 && pad <= 63, qPrintable(QString::number(pad)));
        QCOMPARE(saved1.size() % 16, 0);
        QVERIFY(allZero(saved1.right(pad)));

        // The second save leaves header and table alone.
        QVERIFY(patchFile(path, 16, le32(0xDEADBEEF)));
        const QByteArray head = readFile(path).left(2048);
        const QByteArray blob2 = edit(*s, 13);
        // The outside change makes a plain save fail. A forced save then writes only the blob,
        // keeping the changed header and table.
        QCOMPARE(SaveSecn(*s).error, SecnError::ChangedOutside);
        QVERIFY(SaveSecn(*s, TableStore::AllTables, nullptr, forced()).ok());
        const QByteArray saved2 = readFile(path);
        QVERIFY(saved2.left(2048) == head);
        QVERIFY(saved2.mid(2048, blob2.size()) == blob2);
        QCOMPARE(saved2.size(), saved1.size());

        auto again = open(path, 34);
        QVERIFY(again);
        QVERIFY(again->msSecData == blob2);
        QCOMPARE(again->SecInfo.S_FType, ftDLC);

        // A file already saved raw: only the blob is written.
        const QString raw = fx.dlc(102);
        const QByteArray rawBefore = readFile(raw);
        auto s102 = open(raw, 102);
        QVERIFY(s102);
        const QByteArray blob102 = edit(*s102, 5);
        QVERIFY(SaveSecn(*s102).ok());
        const QByteArray rawAfter = readFile(raw);
        QVERIFY(rawAfter.left(2048) == rawBefore.left(2048));
        QVERIFY(rawAfter.mid(2048, blob102.size()) == blob102);
        QCOMPARE(rawAfter.size(), rawBefore.size());
    }

    void refusedDlcSaves_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        // The patches go to header offsets 12 (chunk count), 8 (chunk size), 4 (total size) and 0
        // (the marker).
        QTest::newRow("chunk count 0") << 12 << le32(0) << int(SecnError::BadEntry);
        QTest::newRow("chunk count 509") << 12 << le32(509) << int(SecnError::BadEntry);
        QTest::newRow("chunks larger than the blob") << 8 << le32(200000) << int(SecnError::BadEntry);
        QTest::newRow("total size not the blob's") << 4 << le32(879049) << int(SecnError::BadEntry);
        QTest::newRow("marker gone") << 0 << QByteArray("zq1") << int(SecnError::UnknownKind);
    }
    void refusedDlcSaves()
    {
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        DemoFixture fx;
        QVERIFY(fx.ok());
        auto s = open(fx.dlc(35), 35);
        QVERIFY(s);
        // The file is patched after the open, so the save checks the header on disk rather than
        // what was loaded.
        QVERIFY(patchFile(fx.dlc(35), at, bytes));
        const QByteArray before = readFile(fx.dlc(35));
        const SecnOutcome r = SaveSecn(*s);
        QCOMPARE(int(r.error), error);
        QVERIFY(!r.detail.isEmpty());
        // A refused DLC save writes nothing.
        QVERIFY(readFile(fx.dlc(35)) == before);
    }

    void fileSaves_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("shared scenario file") << true;
        QTest::newRow("independent scenario file with padding") << false;
    }
    void fileSaves()
    {
        QFETCH(bool, shared);
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QString path = shared ? fx.paths().sharedFile : fx.paths().secFile;
        const qint64 size = QFileInfo(path).size();
        auto s = open(path, kFile);
        QVERIFY(s);
        // A stand-alone file is written back whole, and the blob already holds the padding it was
        // loaded with.
        const QByteArray blob = edit(*s, 99);
        QVERIFY(SaveSecn(*s).ok());
        QCOMPARE(QFileInfo(path).size(), size); // the blob as loaded, padding included, no more
        QVERIFY(readFile(path) == blob);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 4); // no temporary left behind
    }

    // A write that cannot happen leaves the old file as it was.
    void failedFileSaveKeepsTheOldFile()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        // Copies a scenario into a folder of its own, which is then made read-only.
        const QString dir = fx.scratch(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/scenario.s13");
        QVERIFY(QFile::copy(fx.paths().secFile, path));
        auto s = open(path, kFile);
        QVERIFY(s);
        edit(*s, 3);
        const QByteArray old = readFile(path);
        // Without write permission on the folder, no new file or temporary can be created in it.
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir + QStringLiteral("/probe"));
        // Some users can still write into such a folder. The probe detects that, restores the
        // permissions and skips.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
        const SecnOutcome r = SaveSecn(*s);
        const SecnOutcome e = exportSecn(*s, path);
        // Permissions are restored before any check, since a failing QCOMPARE returns at once and
        // would leave the folder locked for cleanup.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(r.error, SecnError::Io);
        // Exporting onto the same path fails the same way, and the old file keeps its bytes.
        QCOMPARE(e.error, SecnError::Io);
        QVERIFY(!r.detail.isEmpty());
        QVERIFY(readFile(path) == old);
    }

    void exports_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<qint64>("size");
        // Each size is the blob plus padding up to the next multiple of 16, with at least 16
        // zeros. 1105572 leaves 4 over a multiple of 16, so 28 is added; 879048 leaves 8, so 24;
        // an exported 879072 is already aligned, so 16.
        QTest::newRow("shared scenario: 1105572 + 28") << -1 << qint64(1105572 + 28);
        QTest::newRow("built-in 7: 879048 + 24") << 7 << qint64(879048 + 24);
        QTest::newRow("DLC 101: 879048 + 24") << 101 << qint64(879048 + 24);
        QTest::newRow("exported file again: 879072 + 16") << 0 << qint64(879072 + 16);
    }
    void exports()
    {
        QFETCH(int, id);
        QFETCH(qint64, size);
        DemoFixture fx;
        QVERIFY(fx.ok());
        // Id 0 stands for the independent stand-alone file, opened through kFile. DLC ids open
        // their DLC file and the rest open through the game folder.
        auto s = id == 0 ? open(fx.paths().secFile, kFile) : open(isDlcId(id) ? fx.dlc(id) : fx.gamePath(), id);
        QVERIFY(s);
        const QByteArray blob = edit(*s, 150);
        const QByteArray data1 = readFile(fx.paths().data1);
        const TKT_SecInfo info = s->SecInfo;
        const QString out = fx.scratch(QStringLiteral("export.s13"));
        // A file is already at the target, so the size check shows it was replaced, not partly
        // overwritten.
        QVERIFY(writeFile(out, "an older file"));
        const SecnOutcome r = exportSecn(*s, out);
        QVERIFY2(r.ok(), qPrintable(r.detail));
        const QByteArray file = readFile(out);
        QCOMPARE(file.size(), size);
        // exportPadding must agree with the bytes actually written.
        QCOMPARE(exportPadding(blob.size()), int(size - blob.size()));
        QVERIFY(file.left(blob.size()) == blob);
        QVERIFY(allZero(file.mid(blob.size())));
        QVERIFY(readFile(fx.paths().data1) == data1); // the source is not written
        // Exporting does not retarget the scenario, so later saves still go to the source.
        QCOMPARE(s->SecInfo.S_FileName, info.S_FileName);

        // The export opens as a stand-alone scenario with the same tables.
        auto back = open(out, kFile);
        QVERIFY(back);
        QCOMPARE(back->mode(), s->mode());
        QVERIFY(back->msSecData == file);
        QCOMPARE(int(back->S13GlobalInfo.BegYear), 150);
    }

    void exportFailures()
    {
        auto s = std::make_unique<Scenario>();
        DemoFixture fx;
        QVERIFY(fx.ok());
        // With nothing loaded, the export is refused before any file is created.
        QCOMPARE(exportSecn(*s, fx.scratch(QStringLiteral("x.s13"))).error, SecnError::NotOpen);
        QVERIFY(!QFileInfo::exists(fx.scratch(QStringLiteral("x.s13"))));
        s = open(fx.gamePath(), -1);
        QVERIFY(s);
        // A missing target folder gives Io with a message.
        const SecnOutcome r = exportSecn(*s, fx.scratch(QStringLiteral("no/such/folder/x.s13")));
        QCOMPARE(r.error, SecnError::Io);
        QVERIFY(!r.detail.isEmpty());
        // Padding always ends on a multiple of 16 with at least 16 zeros: 16 gets 16 (total 32),
        // 17 gets 31 (total 48) and 31 gets 17 (total 48).
        QCOMPARE(exportPadding(16), 16);
        QCOMPARE(exportPadding(17), 31);
        QCOMPARE(exportPadding(31), 17);
    }
};

// Runs the tests without a GUI application object, like the open tests.
QTEST_GUILESS_MAIN(TestContainerSave)
#include "tst_container_save.moc"
