/*
 * Makes, lists, prunes and restores backups of a source's files, each source in its own folder
 * under the backup folder. BackupSession remembers, per source key (the identity of the first
 * file), the backup made in this session, so ensureBackup copies a source only once. Every copy
 * goes through copyFileVerified, and a failed copy removes the copies already made for that
 * backup. list rebuilds the entries from the file names in the source folder and sorts them newest
 * first. prune deletes every entry that list returns beyond the keep limit, and restore writes an
 * entry's copies back over its targets.
 */
#include "util/backup.h"

#include "util/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace trell {

namespace {

// Milliseconds in the stamp keep most backups apart. Same-millisecond collisions get a serial
// suffix in ensureBackup.
const char* const kStampFormat = "yyyyMMdd-HHmmss-zzz";
const char* const kSourceNote = "source.txt";

// The file's path as one string per file, whatever way it was reached.
QString identity(const QString& path)
{
    const QFileInfo fi(path);
    QString p = fi.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path
    // stands in and the key still depends only on the path.
    if (p.isEmpty())
        p = QDir::cleanPath(fi.absoluteFilePath());
#ifdef Q_OS_WIN
    p = p.toLower(); // the game's files are found without regard to case there
#endif
    return p;
}

// "DATA1.S13" → "DATA1_<stamp>.S13"; a name without extension gets none.
QString copyName(const QString& file, const QString& stamp)
{
    const QFileInfo fi(file);
    const QString suffix = fi.suffix();
    // completeBaseName keeps everything before the last dot, so "a.b.S13" becomes
    // "a.b_<stamp>.S13".
    return fi.completeBaseName() + QLatin1Char('_') + stamp +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The time and order of a stamp: "yyyyMMdd-HHmmss-zzz" with an optional "-n".
bool parseStamp(const QString& stamp, QDateTime& time, int& serial)
{
    // Group 1 is the base stamp, and group 2 is an optional serial of up to six digits.
    static const QRegularExpression re(QStringLiteral("^(\\d{8}-\\d{6}-\\d{3})(?:-(\\d{1,6}))?$"));
    const QRegularExpressionMatch m = re.match(stamp);
    if (!m.hasMatch())
        return false;
    time = QDateTime::fromString(m.captured(1), QLatin1String(kStampFormat));
    // A stamp without a serial counts as 1, so "<stamp>-2" orders after "<stamp>" from the same
    // millisecond.
    serial = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    return time.isValid();
}

bool newerFirst(const BackupEntry& a, const BackupEntry& b)
{
    QDateTime ta, tb;
    int sa = 0, sb = 0;
    parseStamp(a.stamp, ta, sa);
    parseStamp(b.stamp, tb, sb);
    if (ta != tb)
        return ta > tb;
    // Equal times are ordered by serial, the higher one first.
    return sa > sb;
}

// Why a folder could not be made: a file in the way of one of its parts, or (the usual cause
// when the parts are folders) no right to create it.
BackupOutcome folderFailure(const QString& dir)
{
    BackupOutcome o;
    o.ok = false;
    QString p = QDir::cleanPath(dir);
    // Walks up to the nearest part of the path that exists. At the root, path() returns the path
    // itself and the loop stops.
    while (!p.isEmpty() && !QFileInfo::exists(p)) {
        const QString up = QFileInfo(p).path();
        if (up == p)
            break;
        p = up;
    }
    // An existing ancestor that is a file blocks mkpath. Anything else is reported as missing
    // rights.
    if (QFileInfo(p).exists() && !QFileInfo(p).isDir()) {
        o.reason = FailReason::Other;
        o.detail = QStringLiteral("cannot create the backup folder %1: the file %2 stands in its way").arg(dir, p);
    } else {
        o.reason = FailReason::NoPermission;
        o.detail = QStringLiteral("cannot create the backup folder %1").arg(dir);
    }
    return o;
}

} // namespace

BackupSession::BackupSession(QString folder, int keep)
    : m_folder(std::move(folder))
{
    setKeep(keep);
}

void BackupSession::setKeep(int keep)
{
    m_keep = std::clamp(keep, 1, kMaxBackupKeep);
}

QString BackupSession::key(const QStringList& files) const
{
    return files.isEmpty() ? QString() : identity(files.front());
}

QString BackupSession::sourceFolder(const QStringList& files) const
{
    if (files.isEmpty())
        return {};
    // The first 8 hex digits of the SHA-1 of the identity keep same-named files from different
    // folders apart.
    const QByteArray hash = QCryptographicHash::hash(key(files).toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QDir(m_folder).filePath(QFileInfo(files.front()).fileName() + QLatin1Char('-') + QString::fromLatin1(hash));
}

std::optional<BackupEntry> BackupSession::sessionBackup(const QStringList& files) const
{
    // The key is only the first file's identity, so file lists that share a first file share this
    // session's backup.
    const auto it = m_made.constFind(key(files));
    if (it == m_made.constEnd())
        return std::nullopt;
    return *it;
}

BackupOutcome BackupSession::ensureBackup(const QStringList& files)
{
    BackupOutcome o;
    if (files.isEmpty())
        return o;
    // A later call returns the backup made first, even if the files have changed since.
    if (const auto made = sessionBackup(files)) {
        o.entry = *made;
        return o;
    }
    if (!QFileInfo::exists(files.front()))
        return o;

    const QString dir = sourceFolder(files);
    if (!QDir().mkpath(dir))
        return folderFailure(dir);
    const QString note = QDir(dir).filePath(QLatin1String(kSourceNote));
    if (!QFileInfo::exists(note))
        writeFileAtomic(note, {QDir::toNativeSeparators(files.front()).toUtf8()}, nullptr); // a note only

    // A stamp no earlier backup of this source uses.
    const QString base = QDateTime::currentDateTime().toString(QLatin1String(kStampFormat));
    QString stamp = base;
    // If any file's copy name with this stamp exists, the loop tries base-2, then base-3, and so
    // on, until all names are free.
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const QString& f : files)
            taken = taken || QFileInfo::exists(QDir(dir).filePath(copyName(f, stamp)));
        if (!taken)
            break;
        stamp = base + QLatin1Char('-') + QString::number(n);
    }

    BackupEntry e;
    e.stamp = stamp;
    // The time comes from the base stamp, so serial backups share one time and newerFirst orders
    // them by serial.
    e.time = QDateTime::fromString(base, QLatin1String(kStampFormat));
    for (const QString& f : files) {
        const QString copy = QDir(dir).filePath(copyName(f, stamp));
        QString why;
        FailReason reason = FailReason::Other;
        if (!copyFileVerified(f, copy, &why, &reason)) {
            // Rolls back this backup's copies. The folder and source.txt stay.
            for (const QString& c : std::as_const(e.copies))
                QFile::remove(c);
            QFile::remove(copy);
            o.ok = false;
            o.reason = reason;
            o.detail = QStringLiteral("cannot back up %1: %2").arg(f, why);
            return o;
        }
        e.copies << copy;
        e.targets << f;
        e.size += QFileInfo(copy).size();
    }
    // The backup is recorded only after every copy has succeeded. Pruning runs afterwards, so the
    // new backup counts toward keep.
    m_made.insert(key(files), e);
    o.entry = e;
    prune(files);
    return o;
}

QList<BackupEntry> BackupSession::list(const QStringList& files) const
{
    QList<BackupEntry> out;
    if (files.isEmpty())
        return out;
    const QDir dir(sourceFolder(files));
    if (!dir.exists())
        return out;
    const QFileInfo main(files.front());
    // Only copies of the first file match: for "DATA1.S13" that is "DATA1_" … ".S13". The stamp is
    // what lies between.
    const QString prefix = main.completeBaseName() + QLatin1Char('_');
    const QString suffix = main.suffix().isEmpty() ? QString() : QLatin1Char('.') + main.suffix();
    // Hidden and System are included so that copies with those attributes are still found.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        BackupEntry e;
        e.stamp = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        int serial = 0;
        if (!parseStamp(e.stamp, e.time, serial))
            continue;
        // A backup holds a copy of every file of the source; one that lost a copy is not offered.
        bool complete = true;
        for (const QString& f : files) {
            const QFileInfo ci(dir.filePath(copyName(f, e.stamp)));
            complete = complete && ci.isFile();
            e.copies << ci.filePath();
            e.targets << f;
            e.size += ci.size();
        }
        // A backup missing any copy is left out, so prune, which works from this list, neither
        // counts it nor removes it.
        if (complete && !e.copies.isEmpty())
            out << e;
    }
    std::sort(out.begin(), out.end(), newerFirst);
    return out;
}

void BackupSession::prune(const QStringList& files) const
{
    const QList<BackupEntry> all = list(files);
    // Entries from index m_keep onwards are the oldest. Failures to remove them are ignored.
    for (qsizetype i = m_keep; i < all.size(); ++i) {
        for (const QString& c : all[i].copies)
            QFile::remove(c);
    }
}

BackupOutcome BackupSession::restore(const BackupEntry& entry) const
{
    BackupOutcome o;
    o.entry = entry;
    // Copies and targets are paired by index, so the lists must be non-empty and equally long.
    if (entry.copies.isEmpty() || entry.copies.size() != entry.targets.size()) {
        o.ok = false;
        o.reason = FailReason::FileMissing;
        o.detail = QStringLiteral("the backup names no files");
        return o;
    }
    // Every copy is checked before any target is written, so a missing copy leaves all targets
    // untouched.
    for (const QString& c : entry.copies) {
        if (!QFileInfo(c).isFile()) {
            o.ok = false;
            o.reason = FailReason::FileMissing;
            o.detail = QStringLiteral("the backup copy %1 is gone").arg(c);
            return o;
        }
    }
    // The companions first, the file that names the source last.
    for (qsizetype i = entry.copies.size() - 1; i >= 0; --i) {
        QString why;
        FailReason reason = FailReason::Other;
        if (!copyFileVerified(entry.copies[i], entry.targets[i], &why, &reason)) {
            o.ok = false;
            o.reason = reason;
            o.detail = QStringLiteral("cannot put back %1: %2").arg(entry.targets[i], why);
            return o;
        }
    }
    return o;
}

} // namespace trell
