/*
 * Keeps a rollback journal for saves into the game's files. writeSaveJournal records each file's
 * path and size and the old bytes of each recorded range, seals them with a SHA-1 and syncs the
 * result to disk. On a later open, rollBackPendingSave reads any leftover journal and checks that
 * it is whole and names the same files. It then writes the old bytes back, cuts each file to its
 * old size, verifies the result and removes the journal. A journal that does not parse is removed
 * without being applied. The journal folder is one file-global setting shared by every caller.
 */
#include "container/save_journal.h"

#include "settings/app_paths.h"
#include "util/backup.h"
#include "util/file_io.h"
#include "util/save_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace trell {

namespace {

// "TRELJNL" and a format number; then the files (count, then per file its path and size), the
// pieces (count, then per piece file, position, length, bytes), and a SHA-1 of everything before
// it. Numbers are little-endian.
constexpr char kMagic[8] = {'T', 'R', 'E', 'L', 'J', 'N', 'L', '1'};
constexpr int kHashSize = 20;
// A larger journal file is refused before it is read into memory.
constexpr qint64 kMaxJournal = qint64(64) << 20; // far above any save's journal
constexpr quint32 kMaxFiles = 8;
// These caps bound the counts read from the file, so a damaged count fails the parse instead of
// driving a long loop.
constexpr quint32 kMaxPieces = 1u << 20;

// Empty until first asked for, unless setSaveJournalFolder has set it; then the backup folder from
// AppPaths is used.
QString g_folder;

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    std::memcpy(b, &v, 4);
    out.append(b, 4);
}

void put64(QByteArray& out, qint64 v)
{
    char b[8];
    std::memcpy(b, &v, 8);
    out.append(b, 8);
}

// Reads the journal's numbers with every length checked against what is left.
class Reader {
public:
    explicit Reader(QByteArrayView data)
        : m_data(data)
    {
    }
    bool u32(quint32& v) { return raw(&v, 4); }
    bool i64(qint64& v) { return raw(&v, 8); }
    bool bytes(qint64 n, QByteArray& out)
    {
        // Compared against the bytes still left rather than computing m_at + n, so the sum cannot
        // overflow; a failed read leaves the position unchanged.
        if (n < 0 || n > m_data.size() - m_at)
            return false;
        out = m_data.sliced(m_at, n).toByteArray();
        m_at += n;
        return true;
    }
    bool atEnd() const { return m_at == m_data.size(); }

private:
    bool raw(void* v, qint64 n)
    {
        if (n > m_data.size() - m_at)
            return false;
        std::memcpy(v, m_data.data() + m_at, std::size_t(n));
        m_at += n;
        return true;
    }
    QByteArrayView m_data;
    qint64 m_at = 0;
};

struct Journal {
    QStringList files;
    std::vector<qint64> sizes;
    std::vector<JournalPiece> pieces;
};

// Whether two paths name one file (the way the backups tell sources apart).
bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path is
    // used instead. On Windows both sides are lowercased to match its case-insensitive paths.
    auto id = [](const QString& p) {
        const QFileInfo fi(p);
        QString c = fi.canonicalFilePath();
        if (c.isEmpty())
            c = QDir::cleanPath(fi.absoluteFilePath());
#ifdef Q_OS_WIN
        c = c.toLower();
#endif
        return c;
    };
    return id(a) == id(b);
}

// Parses a complete journal; false for one cut short or damaged (never complete on the disk, so
// no game file was written under it).
bool parse(const QByteArray& data, Journal& j)
{
    // A journal cut short fails the magic or the hash, since the hash covers the magic and
    // everything up to the last 20 bytes.
    if (data.size() < qsizetype(sizeof kMagic) + kHashSize || std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    const QByteArrayView body(data.constData(), data.size() - kHashSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != data.right(kHashSize))
        return false;
    // The Reader starts after the magic and stops before the hash, so atEnd at the end means
    // nothing sits between the last piece and the hash.
    Reader r(body.sliced(sizeof kMagic));
    quint32 nFiles = 0;
    if (!r.u32(nFiles) || nFiles < 1 || nFiles > kMaxFiles)
        return false;
    for (quint32 i = 0; i < nFiles; ++i) {
        quint32 len = 0;
        QByteArray path;
        qint64 size = 0;
        if (!r.u32(len) || !r.bytes(len, path) || !r.i64(size) || size < 0)
            return false;
        j.files << QString::fromUtf8(path);
        j.sizes.push_back(size);
    }
    quint32 nPieces = 0;
    if (!r.u32(nPieces) || nPieces > kMaxPieces)
        return false;
    for (quint32 i = 0; i < nPieces; ++i) {
        JournalPiece p;
        quint32 file = 0, len = 0;
        // The file index must be below nFiles, because rollBack looks files up by this index.
        if (!r.u32(file) || file >= nFiles || !r.i64(p.pos) || !r.u32(len) || !r.bytes(len, p.old))
            return false;
        // The old bytes were read inside the file as it was.
        if (p.pos < 0 || p.pos > j.sizes[file] || qint64(len) > j.sizes[file] - p.pos)
            return false;
        p.file = int(file);
        j.pieces.push_back(std::move(p));
    }
    // Trailing bytes after the last piece mark the journal as damaged.
    return r.atEnd();
}

bool rollBack(const Journal& j, QString& why)
{
    // Every file is opened before any write, so a file that cannot be opened stops the rollback
    // before anything changes.
    std::vector<std::unique_ptr<QFile>> files;
    for (const QString& path : j.files) {
        auto f = std::make_unique<QFile>(path);
        if (!openFile(*f, QIODevice::ReadWrite | QIODevice::Unbuffered, &why))
            return false;
        files.push_back(std::move(f));
    }
    // The old bytes are written back newest first, the reverse of the order they were recorded; an
    // empty piece has nothing to write.
    for (auto it = j.pieces.rbegin(); it != j.pieces.rend(); ++it) {
        if (!it->old.isEmpty() && !writeExact(*files[std::size_t(it->file)], it->pos, it->old, &why))
            return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        QFile& f = *files[i];
        // The resize comes after the writes and cuts a file that grew back to its recorded size;
        // parse has already kept every piece inside that size.
        if (f.size() != j.sizes[i] && !f.resize(j.sizes[i])) {
            why = QStringLiteral("cannot cut %1 back to %2 bytes: %3")
                      .arg(f.fileName())
                      .arg(j.sizes[i])
                      .arg(f.errorString());
            return false;
        }
        if (!syncToDisk(f, &why))
            return false;
    }
    // After the sync, each piece is read back and must equal its old bytes.
    for (const JournalPiece& p : j.pieces) {
        QByteArray now;
        QFile& f = *files[std::size_t(p.file)];
        if (!readUpTo(f, p.pos, p.old.size(), now, &why) || now != p.old) {
            why = QStringLiteral("%1 does not read back as it was").arg(f.fileName());
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i]->size() != j.sizes[i]) {
            why = QStringLiteral("%1 does not have its old size").arg(files[i]->fileName());
            return false;
        }
    }
    return true;
}

} // namespace

QString saveJournalFolder()
{
    if (g_folder.isEmpty())
        g_folder = AppPaths::detect().backupDir;
    return g_folder;
}

void setSaveJournalFolder(const QString& folder)
{
    g_folder = folder;
}

QString saveJournalSourceFolder(const QStringList& files)
{
    // BackupSession picks a folder for the set of source files; an empty list gives an empty path,
    // which callers treat as having no journal.
    return files.isEmpty() ? QString() : BackupSession(saveJournalFolder()).sourceFolder(files);
}

QString saveJournalPath(const QStringList& files)
{
    const QString dir = saveJournalSourceFolder(files);
    // There is one journal per set of source files, named save.journal in that set's folder.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("save.journal"));
}

bool writeSaveJournal(const QString& path, const QStringList& files, const std::vector<qint64>& sizes,
                      const std::vector<JournalPiece>& pieces, QString* why, FailReason* reason)
{
    QByteArray out(kMagic, sizeof kMagic);
    put32(out, quint32(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Paths are stored absolute. sizes is indexed in step with files, and each piece's file
        // field indexes files, so the caller must keep the three consistent.
        const QByteArray p = QFileInfo(files[i]).absoluteFilePath().toUtf8();
        put32(out, quint32(p.size()));
        out.append(p);
        put64(out, sizes[std::size_t(i)]);
    }
    put32(out, quint32(pieces.size()));
    for (const JournalPiece& p : pieces) {
        put32(out, quint32(p.file));
        put64(out, p.pos);
        put32(out, quint32(p.old.size()));
        out.append(p.old);
    }
    // The SHA-1 is appended last, over the magic and the body, which is what parse checks.
    out.append(QCryptographicHash::hash(out, QCryptographicHash::Sha1));

    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) {
        if (why)
            *why = QStringLiteral("cannot make the folder %1 for the save journal").arg(dir);
        if (reason)
            *reason = QFileInfo(dir).exists() ? FailReason::IsDirectory : FailReason::NoPermission;
        return false;
    }
    QFile f(path);
    if (!openFile(f, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, why, reason))
        return false;
    // A failed write or sync removes the partial journal, so no half-written file is left behind.
    if (!writeExact(f, 0, out, why, reason) || !syncToDisk(f, why, reason)) {
        f.close();
        QFile::remove(path);
        return false;
    }
    f.close();
    // The folder is synced as well, so the journal's directory entry reaches the disk along with
    // its contents.
    syncFolder(dir);
    return true;
}

JournalRecovery rollBackPendingSave(const QStringList& files)
{
    JournalRecovery out;
    const QString path = saveJournalPath(files);
    // With no journal there is no pending save, and the default outcome is returned.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return out;
    QFile f(path);
    QByteArray data;
    QString why;
    // When the size limit is what failed, why is still empty, and that selects the "too large"
    // message.
    if (!openFile(f, QIODevice::ReadOnly, &why) || f.size() > kMaxJournal || !readExact(f, 0, f.size(), data, &why)) {
        out.ok = false;
        out.detail = why.isEmpty() ? QStringLiteral("the save journal %1 is too large").arg(path) : why;
        return out;
    }
    f.close();
    Journal j;
    if (!parse(data, j)) {
        // Never completed: the save stopped before its first write into a game file.
        removeFileSynced(path);
        return out;
    }
    // Pieces refer to files by index, so the journal must name the same files in the same order.
    bool same = j.files.size() == files.size();
    for (qsizetype i = 0; same && i < files.size(); ++i)
        same = sameFile(j.files[i], files[i]);
    if (!same) {
        out.ok = false;
        out.detail =
            QStringLiteral("the save journal %1 names other files (%2)").arg(path, j.files.join(QStringLiteral(", ")));
        return out;
    }
    // Once the files are known to match, the caller's spellings of the paths are used to open
    // them.
    j.files = files;
    if (!rollBack(j, why)) {
        out.ok = false;
        out.detail = QStringLiteral("rolling back the unfinished save failed: %1").arg(why);
        return out;
    }
    // The journal is removed only after a successful rollback, so a failed rollback leaves it in
    // place for the next attempt.
    if (!removeFileSynced(path)) {
        out.ok = false;
        out.detail = QStringLiteral("cannot remove the save journal %1").arg(path);
        return out;
    }
    out.rolledBack = true;
    return out;
}

BackupOutcome restoreSourceBackup(const BackupSession& session, const BackupEntry& entry, QString* holder)
{
    const QStringList& files = entry.targets;
    SaveLock lock;
    // The lock is tried only when the first target exists; if it is Busy, the restore stops and
    // the lock's holder is reported.
    if (!files.isEmpty() && QFileInfo::exists(files.front()) &&
        lock.lock(files.front(), saveJournalSourceFolder(files)) == SaveLock::Result::Busy) {
        BackupOutcome busy;
        busy.ok = false;
        busy.reason = FailReason::NoPermission;
        busy.detail = QStringLiteral("%1 is locked by %2").arg(files.front(), lock.holder());
        if (holder)
            *holder = lock.holder();
        return busy;
    }
    const BackupOutcome r = session.restore(entry);
    if (r.ok) {
        const QString journal = saveJournalPath(files);
        // After a successful restore, a leftover journal would roll the restored files back on the
        // next open, so it is removed.
        if (!journal.isEmpty() && QFileInfo::exists(journal))
            removeFileSynced(journal);
    }
    return r;
}

} // namespace trell
