/*
 * Builds a synthetic game folder on disk: writeDemoGameFolder takes every path from demoPaths,
 * packs each scenario blob from makeBlob through packZp (cached by packedScenario) or lays it out
 * raw with rawDlcFile, and writes the files one by one through writeFile. Both layouts start with
 * the 2048-byte header from zpHead and differ only in the flag byte and in what the chunk table
 * holds. Deterministic filler surrounds the packed scenarios in the archive pair, so the same
 * options always give the same bytes. The first folder or file that cannot be made stops the run
 * and leaves its reason in error.
 */
#include "demo_folder.h"

#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/sec_file_kind.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "demo_content.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <zlib.h>

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace trell::demo {

namespace {

constexpr int kData0Size = 32768;
constexpr int kData1Lead = 4096;
constexpr int kArchiveFillerEvery = 3;
constexpr int kDlcFillerEvery = 2;
const int kDlcIds[9] = {30, 31, 32, 33, 34, 35, 100, 101, 102};

// Deterministic bytes for the parts of the game files that hold other things than scenarios.
QByteArray filler(int size, std::uint32_t seed)
{
    // Each output byte is the top byte of a linear congruential state that starts from the mixed
    // seed, so equal (size, seed) pairs always give equal bytes.
    QByteArray out(size, Qt::Uninitialized);
    std::uint32_t x = seed * 2654435761u + 12345u;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = char(x >> 24);
    }
    return out;
}

void put32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    // Writes v in host byte order at offset at; the caller must have sized b to hold at + 4 bytes.
    std::memcpy(b.data() + at, &v, 4);
}

// Packing is slow next to everything else the tests do and the content is deterministic, so the
// packed scenarios are made once per process.
const QByteArray& packedScenario(TKT_SecMode mode, int id, int chunkSize, int fillerEvery)
{
    static std::mutex lock;
    // The map returns references to its values, and std::map nodes do not move when later keys are
    // inserted, so the reference handed out stays valid for the process.
    static std::map<std::tuple<int, int, int, int>, QByteArray> cache;
    const std::lock_guard guard(lock);
    const auto key = std::make_tuple(int(mode), id, chunkSize, fillerEvery);
    auto it = cache.find(key);
    // The key includes chunk size and filler spacing, so the archive copy of a scenario and its
    // DLC copy are packed and cached separately.
    if (it == cache.end())
        it = cache.emplace(key, packZp(makeBlob(mode, id), chunkSize, fillerEvery)).first;
    return it->second;
}

bool writeFile(const QString& path, const QByteArray& data, QString* error)
{
    QFile f(path);
    // Fails on any of three things: the file cannot be opened, fewer bytes are written than data
    // holds, or the flush fails.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size() || !f.flush()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

bool makeDir(const QString& path, QString* error)
{
    // mkpath also makes missing parent folders and returns true when the folder already exists.
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("cannot create %1").arg(path);
    return false;
}

QString dlcFileName(int id, bool otherCase)
{
    const QString f = secnDlcFile(id);
    // The whole name is lowered first, then the extension is put back in capitals, so a name such
    // as "D00161.bin" becomes "d00161.BIN".
    return otherCase ? f.toLower().replace(QStringLiteral(".bin"), QStringLiteral(".BIN")) : f;
}

QByteArray utf16Lines(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    QStringEncoder enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return enc.encode(text);
}

} // namespace

QString DemoPaths::dlc(int id) const
{
    return gamePath + (otherCase ? QStringLiteral("Res/Pk/") : QStringLiteral("res/pk/")) + dlcFileName(id, otherCase);
}

DemoPaths demoPaths(const QString& dir, const DemoFolderOptions& options)
{
    DemoPaths p;
    p.otherCase = options.otherCase;
    // Backslashes become '/' and a trailing '/' is added once, so each path below is a plain
    // concatenation.
    p.gamePath = QDir::fromNativeSeparators(dir);
    if (!p.gamePath.endsWith(QLatin1Char('/')))
        p.gamePath += QLatin1Char('/');
    // Only the archive pair and the DLC folder change spelling; files/ and DataRes stay the same
    // either way.
    if (options.otherCase) {
        p.data0 = p.gamePath + QStringLiteral("PK/Data0.s13");
        p.data1 = p.gamePath + QStringLiteral("PK/Data1.s13");
    } else {
        p.data0 = p.gamePath + QStringLiteral("pk/DATA0.S13");
        p.data1 = p.gamePath + QStringLiteral("pk/DATA1.S13");
    }
    p.sharedFile = p.gamePath + QStringLiteral("files/shared_pk.s13");
    p.secFile = p.gamePath + QStringLiteral("files/dlc101_pk.s13");
    p.baseGameFile = p.gamePath + QStringLiteral("files/base_game.s13");
    p.registeredSave = p.gamePath + QStringLiteral("files/editdata_pk.s13");
    p.dataRes = p.gamePath + QStringLiteral("DataRes");
    return p;
}

namespace {

// The container's first 2048 bytes: header with flag 0, an empty chunk table, zeros.
QByteArray zpHead(int total, int chunkSize, int n)
{
    QByteArray out(int(kZpChunkStart), '\0');
    std::memcpy(out.data(), kPackedMarker, 3);
    // Byte 3, the flag, is left at 0 here; rawDlcFile overwrites it with 2. The chunk table starts
    // at offset 16.
    put32(out, 4, std::uint32_t(total));
    put32(out, 8, std::uint32_t(chunkSize));
    put32(out, 12, std::uint32_t(n));
    return out;
}

} // namespace

QByteArray packZp(const QByteArray& blob, int chunkSize, int fillerEvery)
{
    const int total = int(blob.size());
    // Rounds up: a 150000-byte blob with 65536-byte chunks gives n = 3 chunks of 65536, 65536 and
    // 18928 bytes. A chunkSize of 0 or less gives no chunks and only the header.
    const int n = chunkSize > 0 ? (total + chunkSize - 1) / chunkSize : 0;
    QByteArray out = zpHead(total, chunkSize, n);
    for (int i = 0; i < n; ++i) {
        const int size = std::min(chunkSize, total - i * chunkSize);
        uLongf len = compressBound(uLong(size));
        QByteArray z(int(len), Qt::Uninitialized);
        // Level 9 gives the zlib header 78 DA that the game's streams carry.
        if (compress2(reinterpret_cast<Bytef*>(z.data()), &len,
                      reinterpret_cast<const Bytef*>(blob.constData()) + qsizetype(i) * chunkSize, uLong(size),
                      9) != Z_OK)
            return {};
        z.truncate(int(len));
        // The game's table holds what it holds; the demo puts each chunk's stored length there.
        if (16 + 4 * i + 4 <= kZpChunkStart)
            put32(out, 16 + 4 * i, std::uint32_t(len + 4));
        QByteArray lenField(4, '\0');
        put32(lenField, 0, std::uint32_t(len));
        out += lenField;
        out += z;
        // Pads with zeros to the next multiple of 16: a container of 3052 bytes gets 4 zeros, so
        // the next length field starts at 3056.
        out += QByteArray(int((16 - out.size() % 16) % 16), '\0');
        // With fillerEvery 3 and 12 chunks, 32 bytes of 0x5A follow chunks 3, 6 and 9; none
        // follows the last chunk.
        if (fillerEvery > 0 && (i + 1) % fillerEvery == 0 && i + 1 < n)
            out += QByteArray(32, '\x5A');
    }
    return out;
}

QByteArray rawDlcFile(const QByteArray& blob, int chunkSize)
{
    const int total = int(blob.size());
    const int n = (total + chunkSize - 1) / chunkSize;
    QByteArray out = zpHead(total, chunkSize, n);
    out[3] = 2;
    for (int i = 0; i < n; ++i)
        put32(out, 16 + 4 * i, std::uint32_t(i + 1 < n ? chunkSize : total - (n - 1) * chunkSize));
    out += blob;
    // After the raw blob come zeros up to a multiple of 16, then 48 more zeros.
    out += QByteArray(int((16 - out.size() % 16) % 16 + 48), '\0');
    return out;
}

bool writeDemoGameFolder(const QString& dir, const DemoFolderOptions& options, QString* error)
{
    const DemoPaths p = demoPaths(dir, options);
    const QString res = p.gamePath + (options.otherCase ? QStringLiteral("Res/Pk") : QStringLiteral("res/pk"));
    // The archive folder is taken from data0's path, so it follows the pk/PK spelling picked in
    // demoPaths.
    if (!makeDir(QFileInfo(p.data0).path(), error) || !makeDir(res, error) ||
        !makeDir(p.gamePath + QStringLiteral("files"), error) || !makeDir(p.dataRes, error))
        return false;

    // The archive pair: the twelve entries in DATA0.S13, the packed scenarios in DATA1.S13 with
    // other data before and between them.
    QByteArray data0 = filler(kData0Size, 0);
    QByteArray data1 = filler(kData1Lead, 1);
    // Ids -1 through 10 give the twelve entries. Id -1 is the only one packed in the shared mode.
    for (int id = -1; id <= 10; ++id) {
        const TKT_SecMode mode = id == -1 ? stSharePK : stSecPK;
        const QByteArray& packed = packedScenario(mode, id, options.archiveChunkSize, kArchiveFillerEvery);
        TKT_DataEntry e;
        // Pos is taken before the scenario is appended, so it is the scenario's offset in
        // DATA1.S13.
        e.Pos = data1.size();
        e.Len = std::uint32_t(packed.size());
        e.Flag = 1;
        for (int k = 0; k < 8; ++k)
            e.lp8[k] = std::uint8_t(0xA0 + id + k);
        for (int k = 0; k < 4; ++k)
            e.lp14[k] = std::uint8_t(0xB0 + id + k);
        for (int k = 0; k < 7; ++k)
            e.lp19[k] = std::uint8_t(0xC0 + id + k);
        // Each entry is copied over the filler at its fixed position in DATA0.S13; the bytes
        // between entries stay filler.
        std::memcpy(data0.data() + SecnEntryPos(id), &e, sizeof e);
        data1 += packed;
        // The gap after each scenario grows by 16 bytes per id (512 for id -1, 688 for id 10), and
        // each gap has its own seed.
        data1 += filler(512 + 16 * (id + 1), std::uint32_t(100 + id));
    }
    if (!writeFile(p.data0, data0, error) || !writeFile(p.data1, data1, error))
        return false;

    for (const int id : kDlcIds) {
        // Only the DLC named by rawDlcId is written raw; -1 matches no id in kDlcIds, so then
        // every DLC file is packed.
        const QByteArray file = id == options.rawDlcId
                                    ? rawDlcFile(makeBlob(stSecPK, id), options.dlcChunkSize)
                                    : packedScenario(stSecPK, id, options.dlcChunkSize, kDlcFillerEvery);
        if (!writeFile(p.dlc(id), file, error))
            return false;
    }

    QByteArray sec = makeBlob(stSecPK, 101);
    // Only the independent scenario gets the export padding; the shared file is written as
    // makeBlob returns it.
    sec += QByteArray(exportPadding(sec.size()), '\0');
    if (!writeFile(p.sharedFile, makeBlob(stSharePK, -1), error) || !writeFile(p.secFile, sec, error) ||
        !writeFile(p.baseGameFile, makeBaseGameBlob(), error) ||
        !writeFile(p.registeredSave, makeRegisteredOfficerSave(), error))
        return false;

    // Each name list becomes DataRes/<name>; files written before a failure are left on disk.
    for (const auto& [name, lines] : nameLists()) {
        if (!writeFile(p.dataRes + QLatin1Char('/') + name, utf16Lines(lines), error))
            return false;
    }
    return true;
}

} // namespace trell::demo
