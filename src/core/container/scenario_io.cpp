#include "container/scenario_io.h"

#include "container/archive.h"
#include "container/save_journal.h"
#include "container/save_recovery.h"
#include "container/sec_file_kind.h"
#include "container/table_directory.h"
#include "container/zp_stream.h"
#include "util/backup.h"
#include "util/file_io.h"
#include "util/game_path.h"
#include "util/save_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

namespace trell {

// The names are shown in the interface's language (secnName translates them).
const char* const SecnBaseNames[11] = {
    QT_TRANSLATE_NOOP("ScenarioName", "黄巾之乱"),   QT_TRANSLATE_NOOP("ScenarioName", "反董卓联合"),
    QT_TRANSLATE_NOOP("ScenarioName", "群雄割据"),   QT_TRANSLATE_NOOP("ScenarioName", "官渡之战"),
    QT_TRANSLATE_NOOP("ScenarioName", "三顾茅芦"),   QT_TRANSLATE_NOOP("ScenarioName", "平定益州"),
    QT_TRANSLATE_NOOP("ScenarioName", "英雄集结"),   QT_TRANSLATE_NOOP("ScenarioName", "小霸王奋起"),
    QT_TRANSLATE_NOOP("ScenarioName", "华容道之变"), QT_TRANSLATE_NOOP("ScenarioName", "潼关之战"),
    QT_TRANSLATE_NOOP("ScenarioName", "出师表")};
const char* const SecnDLCNames[9] = {
    QT_TRANSLATE_NOOP("ScenarioName", "DLC英雄十三杰"), QT_TRANSLATE_NOOP("ScenarioName", "DLC吕布讨伐战"),
    QT_TRANSLATE_NOOP("ScenarioName", "DLC赤壁之战"),   QT_TRANSLATE_NOOP("ScenarioName", "DLC武圣包围战"),
    QT_TRANSLATE_NOOP("ScenarioName", "DLC魔王复返"),   QT_TRANSLATE_NOOP("ScenarioName", "DLC汉室三分战"),
    QT_TRANSLATE_NOOP("ScenarioName", "DLC四夷六国"),   QT_TRANSLATE_NOOP("ScenarioName", "DLC五路侵攻"),
    QT_TRANSLATE_NOOP("ScenarioName", "DLC姜维北伐")};
const char* const SecnDLCFiles[9] = {"D00161.bin", "D00162.bin", "D00163.bin", "D00164.bin", "D00165.bin",
                                     "D00166.bin", "D01805.bin", "D01806.bin", "D01807.bin"};

namespace {

const char* const kShareName = QT_TRANSLATE_NOOP("ScenarioName", "共享剧本");
const char* const kSecName = QT_TRANSLATE_NOOP("ScenarioName", "独立剧本");

QString shownName(const char* name)
{
    return QCoreApplication::translate("ScenarioName", name);
}

// Where a DLC id sits in SecnDLCNames / SecnDLCFiles, or −1.
int dlcIndex(int id)
{
    if (id >= 30 && id <= 35)
        return id - 30;
    if (id >= 100 && id <= 102)
        return id - 100 + 6;
    return -1;
}

SecnOutcome failure(SecnError e, const QString& detail, FailReason reason = FailReason::None)
{
    SecnOutcome r;
    r.result = -1;
    r.error = e;
    r.detail = detail;
    r.reason = reason;
    return r;
}

// A file of the source is not there, or a folder stands in its place.
SecnOutcome missingFile(const QString& path)
{
    if (QFileInfo(path).isDir())
        return failure(SecnError::MissingFile, QStringLiteral("%1 is a folder, not a file").arg(path),
                       FailReason::IsDirectory);
    return failure(SecnError::MissingFile, QStringLiteral("%1 does not exist").arg(path), FailReason::FileMissing);
}

SecnOutcome loaded()
{
    SecnOutcome r;
    r.result = 1;
    return r;
}

SecnOutcome saved()
{
    SecnOutcome r;
    r.result = 0;
    return r;
}

// The commit of an open: only reached once the blob has been fetched, unpacked and checked to be
// a blob of `mode`, so the table load cannot decline and nothing can fail half-way.
void commitOpen(Scenario& s, QByteArray&& blob, TKT_SecMode mode, const TKT_SecInfo& info)
{
    s.msSecData = std::move(blob);
    s.blobChanges.forget();
    LoadSecnTables(s, mode);
    s.SecInfo = info;
    s.SecInfo.s_SecMode = mode;
}

SecnOutcome resolveArchive(const QString& gamePath, QString& data0, QString& data1)
{
    const ResolvedPath r0 = resolveGameFile(gamePath, QStringLiteral("pk/DATA0.S13"));
    if (!r0.found)
        return failure(SecnError::MissingFile, r0.detail);
    const ResolvedPath r1 = resolveGameFile(gamePath, QStringLiteral("pk/DATA1.S13"));
    if (!r1.found)
        return failure(SecnError::MissingFile, r1.detail);
    data0 = r0.path;
    data1 = r1.path;
    return saved();
}

SecnOutcome openArchive(Scenario& s, const QString& gamePath, int id, const QString& name)
{
    const TKT_SecMode mode = id == -1 ? stSharePK : stSecPK;
    QString data0, data1;
    SecnOutcome r = resolveArchive(gamePath, data0, data1);
    if (!r.ok())
        return r;
    TKT_DataEntry entry;
    QString why;
    FailReason reason = FailReason::None;
    if (!ReadDataEntry(data0, SecnEntryPos(id), entry, &why, &reason))
        return failure(reason == FailReason::None ? SecnError::BadEntry : SecnError::Io, why, reason);
    QByteArray blob;
    r = ReadDataSecn(blob, data1, mode, entry.Len, entry.Pos);
    if (!r.ok())
        return r;
    TKT_SecInfo info;
    SetSecInfo(info, gamePath, id, name.isEmpty() ? secnName(id) : name, entry.Pos, std::uint32_t(blob.size()), ftData);
    commitOpen(s, std::move(blob), mode, info);
    return loaded();
}

SecnOutcome openDlc(Scenario& s, const QString& fileName, int id, const QString& name)
{
    QFile f(fileName);
    if (!QFileInfo(fileName).isFile())
        return missingFile(fileName);
    QString why;
    FailReason reason = FailReason::None;
    if (!openFile(f, QIODevice::ReadOnly | QIODevice::Unbuffered, &why, &reason))
        return failure(SecnError::Io, why, reason);
    const qint64 size = f.size();
    QByteArray head;
    if (!readUpTo(f, 0, 16, head, &why))
        return failure(SecnError::Io, why);
    if (GetSecFileKind(head) != skPacked)
        return failure(SecnError::UnknownKind, QStringLiteral("not a DLC scenario: the file begins %1, not 7A 70 31")
                                                   .arg(BytesToHex(head, 15, QStringLiteral(" ")).trimmed()));
    TKT_PackHeader h;
    if (!readPackHeader(head, 0, h))
        return failure(SecnError::UnknownKind, QStringLiteral("the DLC header is cut off (%1 bytes)").arg(size));

    QByteArray at2048;
    if (!readUpTo(f, kZpChunkStart, 32, at2048, &why))
        return failure(SecnError::Io, why);
    QByteArray blob;
    const bool looksRaw =
        at2048.size() == 32 && (peekU32(at2048, 8) == kBlobMark8 || peekU32(at2048, 16) == kBlobMark16);
    if (looksRaw) {
        // Saved by this program: the raw blob follows the header at 2048.
        if (GetSecFileKind(at2048) != skSecPK)
            return failure(SecnError::WrongMode,
                           QStringLiteral("raw data at 2048 is not a PK independent scenario (begins %1)")
                               .arg(BytesToHex(at2048, 19, QStringLiteral(" ")).trimmed()));
        const qint64 total = h.TotalSize;
        const qint64 most = std::min<qint64>(size - kZpChunkStart, kZpMaxTotalSize);
        if (total < qint64(SecnSizes[stSecPK]) || total > most)
            return failure(SecnError::BadEntry, QStringLiteral("total size %1 in the header is outside %2 to %3")
                                                    .arg(total)
                                                    .arg(SecnSizes[stSecPK])
                                                    .arg(most));
        if (!readExact(f, kZpChunkStart, total, blob, &why))
            return failure(SecnError::Io, why);
    } else {
        if (size > qint64(kMaxStoredLen))
            return failure(
                SecnError::TooLarge,
                QStringLiteral("%1 bytes, a packed DLC scenario is at most %2").arg(size).arg(kMaxStoredLen));
        QByteArray packed;
        if (!readExact(f, 0, size, packed, &why))
            return failure(SecnError::Io, why);
        if (!UnpackZpStream(packed, 0, blob, &why))
            return failure(SecnError::Unpack, why);
    }
    if (!checkBlobForMode(blob, stSecPK, &why))
        return failure(SecnError::WrongMode, why);
    TKT_SecInfo info;
    SetSecInfo(info, fileName, id, name.isEmpty() ? secnName(id) : name, 0, std::uint32_t(blob.size()), ftDLC);
    commitOpen(s, std::move(blob), stSecPK, info);
    return loaded();
}

// Everything written to `f` is on the disk before the next write (the entry or header that points
// at it) may reach it.
bool flushed(QFileDevice& f, QString& why)
{
    return syncToDisk(f, &why);
}

// The archive holds the shared scenario at entry −1 and the built-in independent scenarios at 0
// to 10; any other pairing would write a blob where the game expects another kind.
SecnOutcome checkArchiveTarget(const TKT_SecInfo& info)
{
    const bool shared = info.S_ID == -1 && info.s_SecMode == stSharePK;
    const bool builtIn = info.S_ID >= 0 && info.S_ID <= 10 && info.s_SecMode == stSecPK;
    if (!shared && !builtIn)
        return failure(SecnError::Unsupported, QStringLiteral("archive scenario %1 cannot be saved as %2")
                                                   .arg(info.S_ID)
                                                   .arg(QString::fromUtf8(kSecModeNames[info.s_SecMode & 3])));
    return saved();
}

// The first entry of DATA0.S13 that points past the end of DATA1.S13: a file cut short inside that
// scenario. Appending at the short end would put another scenario's bytes where that entry
// points, and it would open again holding them. −2 when every entry lies inside the file.
int damagedArchiveEntry(QFile& d0, qint64 size1)
{
    for (int id = -1; id <= 10; ++id) {
        QByteArray raw;
        if (!readUpTo(d0, SecnEntryPos(id), sizeof(TKT_DataEntry), raw, nullptr) ||
            raw.size() != qsizetype(sizeof(TKT_DataEntry)))
            continue;
        TKT_DataEntry e;
        std::memcpy(&e, raw.constData(), sizeof e);
        if (e.Len == 0)
            continue;
        if (e.Pos < 0 || e.Pos > size1 || qint64(e.Len) > size1 - e.Pos)
            return id;
    }
    return -2;
}

// A fingerprint of bytes, taken in pieces of up to a mebibyte: two chains of Qt's fast hash with
// different seeds, 128 bits. It tells this program's own state of a file from another one; it is
// only compared within the run that made it.
class Fingerprint {
public:
    static constexpr qint64 kPiece = qint64(1) << 20;
    explicit Fingerprint(qint64 length)
        : m_h1(std::size_t(length))
        , m_h2(~std::size_t(length) ^ std::size_t(0x9E3779B97F4A7C15ull))
    {
    }
    void add(QByteArrayView piece)
    {
        m_h1 = qHashBits(piece.data(), std::size_t(piece.size()), m_h1);
        m_h2 = qHashBits(piece.data(), std::size_t(piece.size()), m_h2 * 31 + 7);
    }
    QByteArray result() const
    {
        return QByteArray(reinterpret_cast<const char*>(&m_h1), sizeof m_h1) +
               QByteArray(reinterpret_cast<const char*>(&m_h2), sizeof m_h2);
    }
    // The fingerprint of bytes held in memory, as hashRegion takes it of the same bytes in a file.
    static QByteArray of(QByteArrayView bytes)
    {
        Fingerprint f(bytes.size());
        for (qint64 at = 0; at < bytes.size(); at += kPiece)
            f.add(bytes.sliced(at, std::min(kPiece, bytes.size() - at)));
        return f.result();
    }

private:
    std::size_t m_h1, m_h2;
};

// The fingerprint of [pos, pos + len) of `f` (fewer bytes at its end).
bool hashRegion(QFile& f, qint64 pos, qint64 len, QByteArray& hash)
{
    const qint64 size = f.size();
    if (pos < 0 || len < 0)
        return false;
    const qint64 end = pos >= size ? pos : std::min(size, pos + len);
    Fingerprint fp(end - pos);
    for (qint64 at = pos; at < end;) {
        QByteArray piece;
        const qint64 n = std::min(Fingerprint::kPiece, end - at);
        if (!readExact(f, at, n, piece, nullptr))
            return false;
        fp.add(piece);
        at += n;
    }
    hash = fp.result();
    return true;
}

// The regions `info` was read from as they are now: an archive scenario's entry in DATA0.S13 and
// its stored bytes in DATA1.S13 (with DATA0.S13's size; DATA1.S13 grows when another scenario is
// appended, which leaves this one alone), a DLC or stand-alone file whole.
SourceStamp stampOf(const TKT_SecInfo& info, const QByteArray* stored = nullptr)
{
    SourceStamp st;
    auto add = [&st](QFile& f, qint64 pos, qint64 len) {
        SourceStamp::Region r{f.fileName(), pos, len, {}};
        if (!hashRegion(f, pos, len, r.hash))
            r.hash = QByteArrayLiteral("unreadable");
        st.regions.push_back(std::move(r));
    };
    if (info.S_FType == ftData) {
        QString path0, path1;
        if (!resolveArchive(info.S_FileName, path0, path1).ok())
            return st;
        QFile d0(path0), d1(path1);
        if (!d0.open(QIODevice::ReadOnly) || !d1.open(QIODevice::ReadOnly))
            return st;
        const std::int64_t entryPos = SecnEntryPos(info.S_ID);
        add(d0, entryPos, sizeof(TKT_DataEntry));
        st.sizes.emplace_back(path0, d0.size());
        QByteArray raw;
        if (readExact(d0, entryPos, sizeof(TKT_DataEntry), raw, nullptr)) {
            TKT_DataEntry e;
            std::memcpy(&e, raw.constData(), sizeof e);
            // Right after a save the stored bytes are the blob just written: no need to read them.
            if (stored && e.Pos == info.S_Pos && qint64(e.Len) == stored->size() && e.Pos >= 0 &&
                e.Pos <= d1.size() - stored->size())
                st.regions.push_back({d1.fileName(), e.Pos, e.Len, Fingerprint::of(*stored)});
            else
                add(d1, e.Pos, e.Len);
        }
        return st;
    }
    if (info.S_FType == ftDLC || info.S_FType == ftSec) {
        QFile f(info.S_FileName);
        if (!f.open(QIODevice::ReadOnly))
            return st;
        add(f, 0, f.size());
        st.sizes.emplace_back(info.S_FileName, f.size());
    }
    return st;
}

bool sameStamp(const SourceStamp& a, const SourceStamp& b)
{
    if (a.regions.size() != b.regions.size() || a.sizes != b.sizes)
        return false;
    for (std::size_t i = 0; i < a.regions.size(); ++i) {
        const auto &x = a.regions[i], &y = b.regions[i];
        if (x.file != y.file || x.pos != y.pos || x.len != y.len || x.hash != y.hash)
            return false;
    }
    return true;
}

// Holds the source's lock for an open or a save, and rolls back a save into it that never
// finished. A source without a lock file of its own (a read-only folder) is still read.
SecnOutcome guardSource(SaveLock& lock, const QStringList& files, bool writing, bool& rolledBack)
{
    rolledBack = false;
    if (files.isEmpty() || !QFileInfo(files.front()).isFile())
        return saved();
    const SaveLock::Result l = lock.lock(files.front(), saveJournalSourceFolder(files));
    if (l == SaveLock::Result::Busy) {
        SecnOutcome r =
            failure(SecnError::Busy, QStringLiteral("%1 is locked by %2").arg(files.front(), lock.holder()));
        r.holder = lock.holder();
        return r;
    }
    if (l == SaveLock::Result::Unavailable && writing)
        return failure(SecnError::Io, QStringLiteral("cannot lock %1 for writing").arg(files.front()),
                       FailReason::NoPermission);
    const JournalRecovery j = rollBackPendingSave(files);
    if (!j.ok)
        return failure(SecnError::Recovery, j.detail);
    rolledBack = j.rolledBack;
    return saved();
}

// The last checks of a save before it writes (see SaveSecn).
using Gate = std::function<SecnOutcome()>;

// A write into an existing game file failed: take it back (or put the backup back) and say so.
SecnOutcome writeFailed(const QString& why, FailReason reason, WriteUndo& undo, const BackupSession* backups,
                        const TKT_SecInfo& info)
{
    SecnOutcome r = failure(SecnError::Io, why, reason);
    recoverFailedWrite(r, undo, backups, backupFilesOf(info));
    return r;
}

// The unit in which a save in place compares the blob with the file and writes what differs.
constexpr qint64 kInPlaceBlock = 4096;

using Runs = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The blocks of `blob` that differ from `onDisk`, as runs [begin, end).
Runs differingRuns(const QByteArray& onDisk, const QByteArray& blob)
{
    Runs runs;
    const std::int64_t size = blob.size();
    for (std::int64_t at = 0; at < size; at += kInPlaceBlock) {
        const std::int64_t n = std::min<std::int64_t>(kInPlaceBlock, size - at);
        if (std::memcmp(onDisk.constData() + at, blob.constData() + at, std::size_t(n)) == 0)
            continue;
        if (!runs.empty() && runs.back().second == at)
            runs.back().second = at + n;
        else
            runs.emplace_back(at, at + n);
    }
    return runs;
}

// The written ranges of the blob in order, within its size, joined where they overlap or lie
// less than a block apart.
Runs mergedRuns(Runs ranges, std::int64_t size)
{
    std::sort(ranges.begin(), ranges.end());
    Runs runs;
    for (auto [begin, end] : ranges) {
        begin = std::clamp<std::int64_t>(begin, 0, size);
        end = std::clamp<std::int64_t>(end, 0, size);
        if (begin >= end)
            continue;
        if (!runs.empty() && begin <= runs.back().second + kInPlaceBlock)
            runs.back().second = std::max(runs.back().second, end);
        else
            runs.emplace_back(begin, end);
    }
    return runs;
}

// The file's modification time as finely as the file system keeps it (nanoseconds on Linux);
// none when it cannot be read.
std::optional<std::int64_t> modificationTicks(const QString& path)
{
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(std::filesystem::path(path.toStdU16String()), ec);
    if (ec)
        return std::nullopt;
    return std::int64_t(t.time_since_epoch().count());
}

// After the blob was written whole at `pos` of `f`: from now on the changes written into the blob
// are what differs from the file, as long as the file keeps the size and time it has now.
void rememberCopy(BlobChanges& changes, const QFile& f, qint64 pos)
{
    changes.known = true;
    changes.ranges.clear();
    changes.file = f.fileName();
    changes.pos = pos;
    changes.fileSize = f.size();
    const auto ticks = modificationTicks(f.fileName());
    changes.fileTime = ticks.value_or(0);
    if (!ticks)
        changes.forget();
}

SecnOutcome saveArchive(Scenario& s, const BackupSession* backups, const Gate& gate)
{
    const TKT_SecInfo& info = s.SecInfo;
    QString path0, path1;
    SecnOutcome r = resolveArchive(info.S_FileName, path0, path1);
    if (!r.ok())
        return r;
    const QStringList files{path1, path0};
    QFile d0(path0), d1(path1);
    QString why;
    FailReason reason = FailReason::None;
    if (!openFile(d0, QIODevice::ReadWrite | QIODevice::Unbuffered, &why, &reason) ||
        !openFile(d1, QIODevice::ReadWrite | QIODevice::Unbuffered, &why, &reason))
        return failure(SecnError::Io, why, reason);
    WriteUndo undo;

    const std::int64_t entryPos = SecnEntryPos(info.S_ID);
    QByteArray raw;
    if (!readExact(d0, entryPos, sizeof(TKT_DataEntry), raw, &why))
        return failure(SecnError::BadEntry, QStringLiteral("entry of scenario %1: %2").arg(info.S_ID).arg(why));
    TKT_DataEntry entry;
    std::memcpy(&entry, raw.constData(), sizeof entry);

    const QByteArray& blob = s.msSecData;
    const qint64 size1 = d1.size();
    if (SecnOutcome g = gate(); !g.ok())
        return g;
    if (const int bad = damagedArchiveEntry(d0, size1); bad != -2) {
        SecnOutcome o =
            failure(SecnError::DamagedArchive,
                    QStringLiteral("the entry of scenario %1 points past the end of %2").arg(bad).arg(path1),
                    FailReason::Corrupted);
        o.damaged = secnName(bad);
        return o;
    }
    const bool entryInFile = entry.Pos >= 0 && entry.Pos < size1 && qint64(entry.Len) <= size1 - entry.Pos;
    const bool inPlace = entryInFile && blob.size() <= qint64(entry.Len) &&
                         GetSecFileKind(d1, entry.Pos) == rawKindOfMode(info.s_SecMode);
    if (inPlace) {
        // Stored raw by an earlier save and the blob fits: overwrite it where it is, writing only
        // what differs from the file, so that a save after a small edit writes (and keeps for
        // taking back) a few records, not the whole scenario. What differs is known when this
        // program wrote the copy and the file is as it left it; otherwise the file is read and
        // compared block by block.
        BlobChanges& changes = s.blobChanges;
        const bool trusted = changes.known && changes.file == path1 && changes.pos == entry.Pos &&
                             changes.fileSize == size1 && modificationTicks(path1) == changes.fileTime;
        QByteArray onDisk;
        if (!trusted && !readExact(d1, entry.Pos, blob.size(), onDisk, &why))
            return failure(SecnError::Io, why);
        const Runs runs = trusted ? mergedRuns(changes.ranges, blob.size()) : differingRuns(onDisk, blob);
        // Everything to be overwritten is read before the first write.
        for (const auto& [begin, end] : runs) {
            QByteArray old;
            if (!trusted)
                old = onDisk.mid(begin, end - begin);
            else if (!readExact(d1, entry.Pos + begin, end - begin, old, &why))
                return failure(SecnError::Io, why);
            undo.recordRead(d1, entry.Pos + begin, std::move(old));
        }
        if (!undo.writeJournal(files, &why, &reason))
            return failure(SecnError::Io, why, reason);
        for (const auto& [begin, end] : runs) {
            if (!writeExact(d1, entry.Pos + begin, QByteArrayView(blob).sliced(begin, end - begin), &why, &reason))
                return writeFailed(why, reason, undo, backups, info);
        }
        if (!flushed(d1, why))
            return writeFailed(why, reason, undo, backups, info);
        undo.dropJournal();
        rememberCopy(changes, d1, entry.Pos);
        s.SecInfo.S_Pos = entry.Pos;
        return saved();
    }
    // Still packed (or not reusable): append the raw blob and repoint the entry. The packed data
    // stays in DATA1.S13, no longer referenced. The blob is complete on disk before the entry
    // points at it.
    const qint64 p0 = size1;
    const qint64 p = p0 + blob.size();
    const QByteArray pad(int((16 - p % 16) % 16 + 16), '\0');
    if (!undo.record(d1, p0, 0, &why) || !undo.record(d0, entryPos, sizeof entry, &why))
        return failure(SecnError::Io, why);
    if (!undo.writeJournal(files, &why, &reason))
        return failure(SecnError::Io, why, reason);
    if (!writeExact(d1, p0, blob, &why, &reason) || !writeExact(d1, p, pad, &why, &reason) || !flushed(d1, why))
        return writeFailed(why, reason, undo, backups, info);
    entry.Pos = p0;
    entry.Len = std::uint32_t(blob.size());
    entry.Flag = 0;
    if (!writeExact(d0, entryPos, QByteArrayView(reinterpret_cast<const char*>(&entry), sizeof entry), &why, &reason) ||
        !flushed(d0, why))
        return writeFailed(why, reason, undo, backups, info);
    undo.dropJournal();
    rememberCopy(s.blobChanges, d1, p0);
    s.SecInfo.S_Pos = p0;
    return saved();
}

SecnOutcome saveDlc(Scenario& s, const BackupSession* backups, const Gate& gate)
{
    const QString& path = s.SecInfo.S_FileName;
    if (!QFileInfo(path).isFile())
        return missingFile(path);
    QFile f(path);
    QString why;
    FailReason reason = FailReason::None;
    if (!openFile(f, QIODevice::ReadWrite | QIODevice::Unbuffered, &why, &reason))
        return failure(SecnError::Io, why, reason);
    QByteArray raw;
    if (!readExact(f, 0, sizeof(TKT_PackHeader), raw, &why))
        return failure(SecnError::UnknownKind, QStringLiteral("DLC header: %1").arg(why));
    TKT_PackHeader h;
    readPackHeader(raw, 0, h);
    if (std::memcmp(h.Marker, kPackedMarker, 3) != 0)
        return failure(SecnError::UnknownKind, QStringLiteral("%1 does not begin with 7A 70 31").arg(path));
    const QByteArray& blob = s.msSecData;
    if (qint64(h.TotalSize) != blob.size())
        return failure(
            SecnError::BadEntry,
            QStringLiteral("the DLC header says %1 bytes, the scenario has %2").arg(h.TotalSize).arg(blob.size()));
    const bool firstSave = h.Flag == 0;
    QByteArray table;
    if (firstSave) {
        // The chunk table is rewritten to describe the raw blob; it ends before 2048.
        const std::uint32_t n = h.ChunkCount;
        if (n < 1 || n > kZpMaxChunkCount)
            return failure(
                SecnError::BadEntry,
                QStringLiteral("chunk count %1 in the DLC header is outside 1 to %2").arg(n).arg(kZpMaxChunkCount));
        const std::uint64_t before = std::uint64_t(n - 1) * h.ChunkSize;
        if (before >= h.TotalSize)
            return failure(
                SecnError::BadEntry,
                QStringLiteral("%1 chunks of %2 bytes do not fit %3 bytes").arg(n).arg(h.ChunkSize).arg(h.TotalSize));
        table.resize(qsizetype(n) * 4);
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t v = i + 1 < n ? h.ChunkSize : std::uint32_t(h.TotalSize - before);
            std::memcpy(table.data() + i * 4, &v, 4);
        }
        h.Flag = 2;
    }
    if (SecnOutcome g = gate(); !g.ok())
        return g;
    // The blob first: should the header write fail, the raw blob at 2048 still opens.
    const qint64 p = kZpChunkStart + blob.size();
    const QByteArray pad(int((16 - p % 16) % 16 + 48), '\0');
    WriteUndo undo;
    if (!undo.record(f, 0, p + pad.size(), &why))
        return failure(SecnError::Io, why);
    if (!undo.writeJournal({path}, &why, &reason))
        return failure(SecnError::Io, why, reason);
    if (!writeExact(f, kZpChunkStart, blob, &why, &reason) || !writeExact(f, p, pad, &why, &reason) || !flushed(f, why))
        return writeFailed(why, reason, undo, backups, s.SecInfo);
    if (firstSave) {
        if (!writeExact(f, 0, QByteArrayView(reinterpret_cast<const char*>(&h), sizeof h), &why, &reason) ||
            !writeExact(f, sizeof h, table, &why, &reason) || !flushed(f, why))
            return writeFailed(why, reason, undo, backups, s.SecInfo);
    }
    undo.dropJournal();
    return saved();
}

} // namespace

FailReason SecnOutcome::failReason() const
{
    if (reason != FailReason::None || error == SecnError::None)
        return reason;
    switch (error) {
    case SecnError::MissingFile: return FailReason::FileMissing;
    case SecnError::BadEntry:
    case SecnError::Unpack: return FailReason::Corrupted;
    case SecnError::UnknownKind:
    case SecnError::WrongMode:
    case SecnError::TooLarge: return FailReason::WrongFormat;
    default: return FailReason::Other;
    }
}

QString secnFailureText(const SecnOutcome& o, bool saving)
{
    if (o.ok())
        return {};
    QStringList lines;
    const FailReason reason = o.failReason();
    QString why = o.error == SecnError::Unpack && reason == FailReason::Corrupted
                      ? QCoreApplication::translate("SecnOutcome", "数据已损坏（解压失败）")
                      : failReasonText(reason, saving);
    if (o.error == SecnError::Backup)
        why = QCoreApplication::translate("SecnOutcome", "无法备份原文件，未写入任何数据：%1").arg(why);
    else if (o.error == SecnError::Busy)
        why = saving ? QCoreApplication::translate("SecnOutcome", "另一个程序正在写入此文件：%1。未写入任何数据。")
                           .arg(o.holder)
                     : QCoreApplication::translate("SecnOutcome", "另一个程序正在写入此文件：%1。请稍后再试。")
                           .arg(o.holder);
    else if (o.error == SecnError::ChangedOutside)
        why = QCoreApplication::translate("SecnOutcome", "文件已被其他程序修改，未写入任何数据。");
    else if (o.error == SecnError::DamagedArchive)
        why = QCoreApplication::translate(
                  "SecnOutcome",
                  "剧本“%1”的数据超出了 DATA1.S13 的末尾，存档已损坏。为免它读到其他剧本的数据，未写入任何数据；"
                  "请用“恢复备份…”恢复存档。")
                  .arg(o.damaged);
    else if (o.error == SecnError::Recovery)
        why = QCoreApplication::translate("SecnOutcome", "上次保存未完成，且无法恢复到保存前的状态，未读写任何数据。"
                                                         "请用“恢复备份…”恢复文件。");
    if (o.rolledBack)
        lines << rolledBackText();
    lines << why;
    const QString backup = QDir::toNativeSeparators(o.backupPath);
    switch (o.recovery) {
    case SaveRecovery::None: break;
    case SaveRecovery::TakenBack:
        lines << QCoreApplication::translate("SecnOutcome", "写入中途失败，已自动恢复为保存前的文件。");
        break;
    case SaveRecovery::FromBackup:
        lines << QCoreApplication::translate("SecnOutcome", "写入中途失败，已自动用本次启动后所做的备份恢复原文件。");
        break;
    case SaveRecovery::Failed:
        lines << (backup.isEmpty()
                      ? QCoreApplication::translate("SecnOutcome", "写入中途失败，文件可能已损坏。")
                      : QCoreApplication::translate("SecnOutcome", "写入中途失败，文件可能已损坏，请用备份恢复：%1")
                            .arg(backup));
        break;
    }
    if (!o.dumpPath.isEmpty())
        lines << QCoreApplication::translate("SecnOutcome", "原始数据已保存到：%1")
                     .arg(QDir::toNativeSeparators(o.dumpPath));
    if (!o.detail.isEmpty())
        lines << o.detail;
    return lines.join(QLatin1Char('\n'));
}

QStringList backupFilesOf(const TKT_SecInfo& info)
{
    if (info.S_FileName.isEmpty())
        return {};
    if (info.S_FType != ftData)
        return {info.S_FileName};
    const ResolvedPath r1 = resolveGameFile(info.S_FileName, QStringLiteral("pk/DATA1.S13"));
    const ResolvedPath r0 = resolveGameFile(info.S_FileName, QStringLiteral("pk/DATA0.S13"));
    if (!r1.found || !r0.found)
        return {};
    return {r1.path, r0.path};
}

std::int64_t SecnEntryPos(int id)
{
    if (id == -1)
        return kShareEntryPos;
    if (id >= 0 && id <= 10)
        return 30144 + 32 * std::int64_t(id);
    return -1;
}

QString secnName(int id)
{
    if (id == -1)
        return shownName(kShareName);
    if (id >= 0 && id <= 10)
        return shownName(SecnBaseNames[id]);
    const int d = dlcIndex(id);
    return d < 0 ? QString() : shownName(SecnDLCNames[d]);
}

bool isArchiveId(int id)
{
    return id >= -1 && id <= 10;
}

bool isDlcId(int id)
{
    return dlcIndex(id) >= 0;
}

QString secnDlcFile(int id)
{
    const int d = dlcIndex(id);
    return d < 0 ? QString() : QString::fromLatin1(SecnDLCFiles[d]);
}

QString archiveFile(const QString& gamePath, const QString& name)
{
    return resolveGameFile(gamePath, QStringLiteral("pk/") + name).path;
}

bool archiveExists(const QString& gamePath)
{
    if (gamePath.trimmed().isEmpty())
        return false;
    const ResolvedPath r0 = resolveGameFile(gamePath, QStringLiteral("pk/DATA0.S13"));
    const ResolvedPath r1 = resolveGameFile(gamePath, QStringLiteral("pk/DATA1.S13"));
    return r0.found && r1.found && QFileInfo(r0.path).isFile() && QFileInfo(r1.path).isFile();
}

QString dlcPath(const QString& gamePath, int id)
{
    const QString file = secnDlcFile(id);
    if (file.isEmpty())
        return {};
    return resolveGameFile(gamePath, QStringLiteral("res/pk/") + file).path;
}

SecnOutcome OpenSecn(Scenario& s, const QString& fileName, int id, const QString& name)
{
    if (!isArchiveId(id) && !isDlcId(id))
        return failure(SecnError::Unsupported, QStringLiteral("there is no scenario with id %1").arg(id));
    QStringList files;
    if (isDlcId(id)) {
        files << fileName;
    } else {
        QString path0, path1;
        if (resolveArchive(fileName, path0, path1).ok())
            files << path1 << path0;
    }
    // A journal left behind: a save is under way in another program (its lock is waited for) or
    // was interrupted (it is rolled back first). Without one the source is read as it is; a save
    // that another program makes meanwhile shows as a change from the state noted before reading,
    // so nothing read half-way through it is ever saved back unasked.
    SaveLock lock;
    bool rolledBack = false;
    const QString journal = saveJournalPath(files);
    if (!journal.isEmpty() && QFileInfo::exists(journal)) {
        SecnOutcome g = guardSource(lock, files, false, rolledBack);
        if (!g.ok())
            return g;
    }
    TKT_SecInfo probe;
    probe.S_FileName = fileName;
    probe.S_ID = id;
    probe.S_FType = isDlcId(id) ? ftDLC : ftData;
    SourceStamp before = stampOf(probe);
    SecnOutcome r = isArchiveId(id) ? openArchive(s, fileName, id, name) : openDlc(s, fileName, id, name);
    if (r.result == 1)
        s.sourceStamp = std::move(before);
    r.rolledBack = rolledBack;
    return r;
}

SecnOutcome readSecFile(const QString& path, QByteArray& blob, TKT_SecMode& mode, bool allowBaseGame)
{
    if (!QFileInfo(path).isFile())
        return missingFile(path);
    QFile f(path);
    QString why;
    FailReason reason = FailReason::None;
    if (!openFile(f, QIODevice::ReadOnly | QIODevice::Unbuffered, &why, &reason))
        return failure(SecnError::Io, why, reason);
    QByteArray head;
    if (!readUpTo(f, 0, 32, head, &why))
        return failure(SecnError::Io, why);
    const SecFileKind kind = GetSecFileKind(head);
    TKT_SecMode m;
    if (kind == skSharePK)
        m = stSharePK;
    else if (kind == skSecPK)
        m = stSecPK;
    else if (kind == skDefSec && allowBaseGame)
        m = stDefSec;
    else
        return failure(SecnError::UnknownKind, QStringLiteral("not a %1scenario file (kind %2, begins %3)")
                                                   .arg(allowBaseGame ? QString() : QStringLiteral("PK "))
                                                   .arg(int(kind))
                                                   .arg(BytesToHex(head, 7, QStringLiteral(" ")).trimmed()));
    const qint64 size = f.size();
    const qint64 minSize = SecnSizes[m];
    const qint64 maxSize = minSize + kSecFileSlack;
    if (size < minSize)
        return failure(SecnError::WrongMode, QStringLiteral("%1 bytes, a %2 scenario has at least %3")
                                                 .arg(size)
                                                 .arg(QString::fromUtf8(kSecModeNames[m]))
                                                 .arg(minSize));
    if (size > maxSize)
        return failure(SecnError::TooLarge, QStringLiteral("%1 bytes, a %2 scenario file has at most %3")
                                                .arg(size)
                                                .arg(QString::fromUtf8(kSecModeNames[m]))
                                                .arg(maxSize));
    QByteArray data;
    if (!readExact(f, 0, size, data, &why))
        return failure(SecnError::Io, why);
    // The file may have changed between the test and the read.
    if (!checkBlobForMode(data, m, &why))
        return failure(SecnError::WrongMode, why);
    blob = std::move(data);
    mode = m;
    return loaded();
}

SecnOutcome openSecFile(Scenario& s, const QString& path)
{
    TKT_SecInfo probe;
    probe.S_FileName = path;
    probe.S_FType = ftSec;
    SourceStamp before = stampOf(probe); // the state the file is read in
    QByteArray blob;
    TKT_SecMode mode = stOther;
    SecnOutcome r = readSecFile(path, blob, mode, false);
    if (!r.ok())
        return r;
    TKT_SecInfo info;
    SetSecInfo(info, path, 0, shownName(mode == stSharePK ? kShareName : kSecName), 0, std::uint32_t(blob.size()),
               ftSec);
    commitOpen(s, std::move(blob), mode, info);
    s.sourceStamp = std::move(before);
    // An independent scenario is named after the id it carries in its global info record.
    if (mode == stSecPK)
        s.SecInfo.S_Name = secnName(s.S13GlobalInfo.SecID);
    return loaded();
}

namespace {

// The store step of a save or an export: every table, or only a check that the caller's store
// (the document's, of the records changed since the last one) left a blob the tables fit.
bool storeForWrite(Scenario& s, TableStore store)
{
    if (store == TableStore::AllTables)
        return StoreSecnTables(s, s.mode());
    const TKT_SecMode mode = s.mode();
    return (mode == stSharePK || mode == stSecPK) && s.msSecData.size() >= std::int64_t(SecnSizes[mode]);
}

} // namespace

SecnOutcome SaveSecn(Scenario& s, TableStore store, BackupSession* backups, const SaveOptions& options)
{
    if (s.msSecData.isEmpty())
        return failure(SecnError::NotOpen, QStringLiteral("the scenario buffer is empty"));
    if (s.SecInfo.S_FileName.isEmpty() || s.SecInfo.S_FType == ftError)
        return failure(SecnError::NotOpen, QStringLiteral("the scenario has no source to save to"));
    const TKT_FileType ft = s.SecInfo.S_FType;
    if (ft != ftData && ft != ftDLC && ft != ftSec)
        return failure(SecnError::Unsupported, QStringLiteral("sources of kind %1 are not written").arg(int(ft)));
    if (ft == ftData) {
        const SecnOutcome target = checkArchiveTarget(s.SecInfo);
        if (!target.ok())
            return target;
    }
    const TKT_SecMode mode = s.mode();
    if (!storeForWrite(s, store))
        return failure(SecnError::WrongMode, QStringLiteral("the tables cannot be stored: %1 bytes, mode %2")
                                                 .arg(s.msSecData.size())
                                                 .arg(QString::fromUtf8(kSecModeNames[mode & 3])));
    const QStringList files = backupFilesOf(s.SecInfo);
    SaveLock lock;
    bool rolledBack = false;
    SecnOutcome g = guardSource(lock, files, true, rolledBack);
    if (!g.ok())
        return g;
    auto stop = [rolledBack](SecnOutcome o) {
        o.rolledBack = rolledBack;
        return o;
    };
    // Checked once the source's files are open and found sound, right before the first write.
    const Gate gate = [&s, &options]() {
        // What the scenario was read from must still be there: a save over another program's
        // changes would put the old bytes back over them.
        if (!options.force && !s.sourceStamp.empty() && !sameStamp(s.sourceStamp, stampOf(s.SecInfo)))
            return failure(SecnError::ChangedOutside,
                           QStringLiteral("%1 changed since the scenario was read").arg(s.SecInfo.S_FileName));
        return saved();
    };
    QString backupPath;
    if (backups && options.onStage && !backups->sessionBackup(files) && !files.isEmpty() &&
        QFileInfo::exists(files.front()))
        options.onStage(SaveStage::BackingUp);
    if (backups) {
        const BackupOutcome b = backups->ensureBackup(files);
        if (!b.ok)
            return stop(failure(SecnError::Backup, b.detail, b.reason));
        if (!b.entry.copies.isEmpty())
            backupPath = b.entry.copies.front();
    }
    if (options.onStage)
        options.onStage(SaveStage::Writing);
    SecnOutcome r;
    switch (ft) {
    case ftData: r = saveArchive(s, backups, gate); break;
    case ftDLC: r = saveDlc(s, backups, gate); break;
    default: {
        // A stand-alone file is replaced through a temporary file: a failure leaves it as it was.
        QString why;
        FailReason reason = FailReason::None;
        r = QFileInfo(s.SecInfo.S_FileName).isFile() ? gate() : saved();
        if (r.ok())
            r = writeFileAtomic(s.SecInfo.S_FileName, {s.msSecData}, &why, &reason)
                    ? saved()
                    : failure(SecnError::Io, why, reason);
        break;
    }
    }
    r.backupPath = backupPath;
    r.rolledBack = rolledBack;
    if (r.ok())
        s.sourceStamp = stampOf(s.SecInfo, &s.msSecData);
    else if (r.recovery != SaveRecovery::None)
        s.sourceStamp = stampOf(s.SecInfo);
    return r;
}

bool sourceUnchanged(const Scenario& s)
{
    return s.sourceStamp.empty() || sameStamp(s.sourceStamp, stampOf(s.SecInfo));
}

QStringList sourceFiles(const Scenario& s)
{
    return s.sourceStamp.empty() ? QStringList() : backupFilesOf(s.SecInfo);
}

QString rolledBackText()
{
    return QCoreApplication::translate("SecnOutcome", "上次保存未完成，已恢复到保存前的状态");
}

int exportPadding(std::int64_t size)
{
    return size % 16 == 0 ? 16 : int(32 - size % 16);
}

SecnOutcome exportSecn(Scenario& s, const QString& path, TableStore store, BackupSession* backups)
{
    if (s.msSecData.isEmpty())
        return failure(SecnError::NotOpen, QStringLiteral("the scenario buffer is empty"));
    if (!storeForWrite(s, store))
        return failure(SecnError::WrongMode, QStringLiteral("the tables cannot be stored: %1 bytes, mode %2")
                                                 .arg(s.msSecData.size())
                                                 .arg(QString::fromUtf8(kSecModeNames[s.mode() & 3])));
    // Only a file is backed up: a folder in its place fails below with its own reason, and a
    // device has no contents to keep.
    QString backupPath;
    if (backups && QFileInfo(path).isFile()) {
        const BackupOutcome b = backups->ensureBackup({path});
        if (!b.ok)
            return failure(SecnError::Backup, b.detail, b.reason);
        if (!b.entry.copies.isEmpty())
            backupPath = b.entry.copies.front();
    }
    const QByteArray pad(exportPadding(s.msSecData.size()), '\0');
    QString why;
    FailReason reason = FailReason::None;
    SecnOutcome r =
        writeFileAtomic(path, {s.msSecData, pad}, &why, &reason) ? saved() : failure(SecnError::Io, why, reason);
    r.backupPath = backupPath;
    return r;
}

} // namespace trell
