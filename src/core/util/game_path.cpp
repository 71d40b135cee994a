/*
 * Turns a game folder as the user typed it into a '/'-separated path with one trailing '/', then
 * walks a relative path below it one component at a time, so that the result is spelled as on
 * disk. Each component found is appended to `current`. The first component that is missing or
 * matches more than one entry ends the walk: the result is the path found so far plus the
 * remaining components as asked, with a detail saying why.
 */
#include "util/game_path.h"

#include <QDir>
#include <QFileInfo>

namespace trell {

namespace {
#ifdef Q_OS_WIN
constexpr bool caseBlindFileSystem = true;
#else
constexpr bool caseBlindFileSystem = false;
#endif
} // namespace

QString normaliseGamePath(const QString& gamePath)
{
    if (gamePath.isEmpty())
        return {};
    QString p = QDir::fromNativeSeparators(gamePath);
    // fromNativeSeparators changes backslashes only on Windows; this replace also makes
    // "C:\Game\pk" become "C:/Game/pk/" on other platforms.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

ResolvedPath resolveGameFile(const QString& base, const QString& relative)
{
    QString current = normaliseGamePath(base);
    QString rel = QDir::fromNativeSeparators(relative);
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    ResolvedPath r;
    if (current.isEmpty()) {
        // No game folder: never look in whatever the working folder happens to be.
        r.path = rel;
        r.detail = QStringLiteral("no game folder given");
        return r;
    }
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString exact = current + part;
        QString next;
        // On a file system that ignores case (Windows) the spelling asked for exists whatever
        // the case; the folder is listed there too, so that the path found is spelled as on disk.
        if (QFileInfo::exists(exact) && !caseBlindFileSystem) {
            next = exact;
        } else {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            QStringList matches;
            for (const QString& e : entries) {
                // An exact name wins outright, even over entries that differ only in case. For
                // example, entries "pk" and "PK" with the part "pk" give just "pk", while entries
                // "Pk" and "PK" both match "pk" and so are ambiguous.
                if (e == part) {
                    matches = QStringList{e};
                    break;
                }
                if (e.compare(part, Qt::CaseInsensitive) == 0)
                    matches << e;
            }
            if (matches.size() == 1) {
                next = current + matches.first();
            } else {
                // For example, base "/g/" and relative "res/x/y", where "res" matched "Res" and
                // "x" is missing, gives "/g/Res/x/y" with found still false.
                r.path = current + parts.mid(i).join(QLatin1Char('/'));
                if (matches.isEmpty())
                    r.detail = QStringLiteral("\"%1\" not found in %2").arg(part, current);
                else
                    r.detail = QStringLiteral("\"%1\" is ambiguous in %2: %3")
                                   .arg(part, current, matches.join(QStringLiteral(", ")));
                return r;
            }
        }
        // A '/' is added only between components, so "pk/DATA0.S13" ends as ".../pk/DATA0.S13"
        // without a trailing slash.
        current = i + 1 < parts.size() ? next + QLatin1Char('/') : next;
    }
    r.path = current;
    // With no components (an empty or all-slash relative path), the result is the base folder
    // itself, trailing '/' included, and it is found only when that folder exists.
    r.found = !parts.isEmpty() || QFileInfo::exists(current);
    if (!r.found)
        r.detail = QStringLiteral("%1 not found").arg(current);
    return r;
}

} // namespace trell
