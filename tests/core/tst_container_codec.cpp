// The kind test, the hex rendering and the zp1 unpacker on containers made by the demo packer.

#include "container/sec_file_kind.h"
#include "container/zp_stream.h"
#include "demo_fixture.h"

#include <QBuffer>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

// Builds a zero-filled header with a 16-bit kind word at offset 0 and 32-bit values at 8 and 16,
// copied in the machine's byte order. A value is written only if its four bytes fit, so the
// 31-byte row still carries all three and fails on its length alone.
QByteArray rawHead(std::uint16_t word, std::uint32_t at8, std::uint32_t at16, int size = 32)
{
    QByteArray b(size, '\0');
    std::memcpy(b.data(), &word, 2);
    if (size >= 12)
        std::memcpy(b.data() + 8, &at8, 4);
    if (size >= 20)
        std::memcpy(b.data() + 16, &at16, 4);
    return b;
}

// A blob whose bytes tell where they came from, so a wrong or missing chunk shows.
QByteArray patterned(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + i / 4096) & 0xFF);
    return b;
}

// Offsets of the chunks (their length fields) in a container made by packZp.
QList<qsizetype> chunkOffsets(const QByteArray& c)
{
    QList<qsizetype> out;
    qsizetype at = kZpChunkStart;
    const std::uint32_t n = u32At(c, 12);
    // Stops after the header's chunk count, or when fewer than six bytes are left for a length
    // field and the two zlib header bytes.
    while (std::uint32_t(out.size()) < n && at + 6 <= c.size()) {
        if (std::uint8_t(c[at + 4]) == 0x78 && std::uint8_t(c[at + 5]) == 0xDA) {
            out << at;
            at += 4 + u32At(c, at);
            // Skips the length field and the stream, then rounds up to 16. A chunk at 48 with
            // length 1000 ends at 1052, so the next search starts at 1056.
            at = (at + 15) / 16 * 16;
        } else {
            at += 16; // a filler block
        }
    }
    return out;
}

} // namespace

class TestContainerCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bytesToHex()
    {
        const QByteArray zp("\x7A\x70\x31", 3);
        QCOMPARE(BytesToHex(zp, 2, QStringLiteral(" ")), QStringLiteral("7A 70 31 "));
        QCOMPARE(BytesToHex(zp, 2, QString()), QStringLiteral("7A7031"));
        // High is the last index included, so High 0 yields the first byte alone, still followed
        // by the separator.
        QCOMPARE(BytesToHex(zp, 0, QStringLiteral("-")), QStringLiteral("7A-"));
        QCOMPARE(BytesToHex(QByteArray("\x00\xff\x0a", 3), 9, QString()),
                 QStringLiteral("00FF0A")); // High past the end
        QCOMPARE(BytesToHex(QByteArray(), 3, QStringLiteral(" ")), QString());
    }

    void kind_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("kind");
        QTest::newRow("zp1") << QByteArray("zp1\0\0\0\0\0", 8) << int(skPacked);
        QTest::newRow("zp1 only three bytes") << QByteArray("zp1") << int(skPacked);
        QTest::newRow("zp not followed by 1") << QByteArray("zp2\0", 4) << int(skNone);
        QTest::newRow("zp cut off") << QByteArray("zp") << int(skNone);
        QTest::newRow("bare zlib stream") << QByteArray("\x78\xDA\x01\x02", 4) << int(skNone);
        QTest::newRow("zero bytes") << QByteArray(32, '\0') << int(skNone);
        // The raw kind comes from the word at 0, given 305 at 8 and 6948 at 16: 0x24 is shared, 9
        // is independent and 0x1D is the base game. The following rows change one value by one and
        // get skNone.
        QTest::newRow("raw shared") << rawHead(0x24, 305, 6948) << int(skSharePK);
        QTest::newRow("raw independent") << rawHead(9, 305, 6948) << int(skSecPK);
        QTest::newRow("raw base game") << rawHead(0x1D, 305, 6948) << int(skDefSec);
        QTest::newRow("shared without 6948") << rawHead(0x24, 305, 6947) << int(skNone);
        QTest::newRow("shared without 305") << rawHead(0x24, 304, 6948) << int(skNone);
        QTest::newRow("raw header cut at 31 bytes") << rawHead(9, 305, 6948, 31) << int(skNone);
        QTest::newRow("kind word of no mode") << rawHead(0x25, 305, 6948) << int(skNone);
        QTest::newRow("registered-officer save") << QByteArray("BushouCustom\0\0", 14) << int(skEntryEdit);
        QTest::newRow("Bushou misspelt") << QByteArray("BushouCustoM") << int(skNone);
        QTest::newRow("signature 7") << QByteArray("\x53\x1D\x52\x96\xDD\x3F\x00\x5E\xB0\x1F\x29\xED", 12)
                                     << int(skSignature7);
        QTest::newRow("signature 7 last byte off")
            << QByteArray("\x53\x1D\x52\x96\xDD\x3F\x00\x5E\xB0\x1F\x29\xEE", 12) << int(skNone);
        QTest::newRow("one byte") << QByteArray("z") << int(skNone);
        QTest::newRow("empty") << QByteArray() << int(skNone);
    }
    void kind()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, kind);
        QCOMPARE(int(GetSecFileKind(head)), kind);
        // The same data at a position inside a stream.
        QByteArray data = QByteArray(100, '\x11') + head;
        QBuffer buf(&data);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        QCOMPARE(int(GetSecFileKind(buf, 100)), kind);
    }

    void unpackWholeBlob_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<int>("fillerEvery");
        QTest::newRow("one chunk") << 5000 << 65536 << 0;
        QTest::newRow("exact multiple") << 4 * 4096 << 4096 << 0;
        QTest::newRow("filler after every chunk") << 50000 << 4096 << 1;
        QTest::newRow("filler after every third chunk") << 200000 << 8192 << 3;
        // 1105572 bytes in 65536-byte chunks make 17 chunks, the last holding 1105572 - 16 × 65536
        // = 56996 bytes.
        QTest::newRow("shared scenario size") << 1105572 << 65536 << 3;
    }
    void unpackWholeBlob()
    {
        QFETCH(int, size);
        QFETCH(int, chunkSize);
        QFETCH(int, fillerEvery);
        const QByteArray blob = patterned(size);
        const QByteArray packed = demo::packZp(blob, chunkSize, fillerEvery);
        QCOMPARE(int(GetSecFileKind(packed)), int(skPacked));
        // The container may start anywhere in the data (as inside DATA1.S13).
        const QByteArray inside = QByteArray(64, '\x33') + packed + QByteArray(40, '\x78');
        QByteArray out;
        QString error;
        QVERIFY2(UnpackZpStream(inside, 64, out, &error), qPrintable(error));
        QCOMPARE(out.size(), blob.size());
        QVERIFY(out == blob);
    }

    // The header's chunk count bounds the chunks unpacked, whatever follows.
    void chunkCountTwo()
    {
        const QByteArray blob = patterned(3 * 4096);
        QByteArray packed = demo::packZp(blob, 4096);
        // Offset 12 is the chunk count. Lowering it to 2 stops the unpacker after 2 × 4096 = 8192
        // bytes, which then disagrees with the total at offset 4.
        packed.replace(12, 4, le32(2));
        QByteArray out;
        QString error;
        QVERIFY(!UnpackZpStream(packed, 0, out, &error)); // total still says three chunks
        QVERIFY2(error.contains(QLatin1String("unpacked 8192 bytes in 2 chunks")), qPrintable(error));
        packed.replace(4, 4, le32(2 * 4096));
        // The same out is reused after the failed call; on success it holds just the first two
        // chunks.
        QVERIFY2(UnpackZpStream(packed, 0, out, &error), qPrintable(error));
        QVERIFY(out == blob.left(2 * 4096));
    }

    // A chunk whose zlib header lies blocks later than expected is still found; its length is
    // read from the start of the block where the header is.
    void fillerBlocksBeforeAChunk()
    {
        const QByteArray blob = patterned(3 * 4096);
        const QByteArray packed = demo::packZp(blob, 4096);
        const QList<qsizetype> at = chunkOffsets(packed);
        QCOMPARE(at.size(), 3);
        // Puts 64 bytes before the second chunk's length field, 48 zeros and then 16 bytes of
        // 0x5A. The chunk moves four 16-byte blocks later and stays aligned.
        QByteArray moved = packed.left(at[1]) + QByteArray(48, '\0') + QByteArray(16, '\x5A') + packed.mid(at[1]);
        QByteArray out;
        QString error;
        QVERIFY2(UnpackZpStream(moved, 0, out, &error), qPrintable(error));
        QVERIFY(out == blob);
    }

    void damagedContainers_data()
    {
        QTest::addColumn<QByteArray>("container");
        QTest::addColumn<QString>("detail");
        const QByteArray blob = patterned(3 * 4096);
        const QByteArray good = demo::packZp(blob, 4096);
        const QList<qsizetype> at = chunkOffsets(good);
        // Each row patches its own copy, so no row sees another row's damage.
        auto patched = [&good](qsizetype pos, const QByteArray& bytes) {
            QByteArray c = good;
            c.replace(pos, bytes.size(), bytes);
            return c;
        };
        QTest::newRow("header cut") << good.left(10) << "header is cut off";
        QTest::newRow("no marker") << patched(0, "zp2") << "no zp1 marker";
        QTest::newRow("chunk count 0") << patched(12, le32(0)) << "chunk count 0";
        QTest::newRow("chunk count 0xFFFFFFFF") << patched(12, le32(0xFFFFFFFF)) << "chunk 4 of 4294967295 not found";
        QTest::newRow("total size 0") << patched(4, le32(0)) << "total size 0";
        QTest::newRow("total size 0xFFFFFFFF") << patched(4, le32(0xFFFFFFFF)) << "total size 4294967295";
        QTest::newRow("total size too small") << patched(4, le32(5000)) << "more than";
        // A total of 5 × 4096 = 20480 is above the 12288 bytes that the three chunks give.
        QTest::newRow("total size too large") << patched(4, le32(5 * 4096)) << "unpacked 12288 bytes";
        QTest::newRow("chunk length past the end") << patched(at[2], le32(4096)) << "length 4096 runs past the end";
        QTest::newRow("chunk length 0xFFFFFFFF") << patched(at[0], le32(0xFFFFFFFF)) << "runs past the end";
        QTest::newRow("chunk length cut short") << patched(at[1], le32(u32At(good, at[1]) - 9)) << "ends early";
        // Offset 12 from the length field is six bytes past the zlib header, inside the compressed
        // data.
        QTest::newRow("damaged zlib data") << patched(at[1] + 12, QByteArray(8, '\xFF')) << "zlib:";
        // The last two bytes of the first chunk's stream are part of zlib's trailing Adler-32
        // check. Zeroing them leaves the data decodable but the check wrong.
        QTest::newRow("damaged check sum")
            << patched(at[0] + 4 + u32At(good, at[0]) - 2, QByteArray(2, '\0')) << "zlib: incorrect data check";
        QTest::newRow("cut inside the last chunk") << good.left(at[2] + 20) << "runs past the end";
        QTest::newRow("cut before the last chunk") << good.left(at[2]) << "chunk 3 of 3 not found";
        QTest::newRow("no chunks at all") << good.left(kZpChunkStart) << "chunk 1 of 3 not found";
        // Only four bytes follow the header, too few for a length field plus the zlib header
        // behind it.
        QTest::newRow("length field cut")
            << good.left(at[0]) + QByteArray("\x10\x00\x78\xDA", 4) << "runs past the end";
    }
    void damagedContainers()
    {
        QFETCH(QByteArray, container);
        QFETCH(QString, detail);
        // out starts as "untouched" and is compared at the end, so a failed unpack must leave the
        // caller's buffer as it was.
        QByteArray out("untouched");
        QString error;
        QVERIFY(!UnpackZpStream(container, 0, out, &error));
        QVERIFY2(error.contains(detail), qPrintable(error));
        QCOMPARE(out, QByteArray("untouched"));
    }
};

QTEST_GUILESS_MAIN(TestContainerCodec)
#include "tst_container_codec.moc"
