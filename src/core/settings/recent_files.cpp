/*
 * Keeps the recent-scenario list in memory and moves it to and from the settings file's Recent
 * section. Entries are matched with sameAs(), which compares the scenario id and a cleaned form of
 * the path, so neither add() nor read() keeps two entries for one scenario. write() goes over all
 * kRecentCount slots: it removes the keys of empty slots, and the id key of file entries, so no
 * keys are left over from a longer list.
 */
#include "settings/recent_files.h"

#include "container/scenario_io.h"
#include "settings/ini_file.h"
#include "util/game_path.h"

#include <QDir>
#include <QFileInfo>

namespace trell {

namespace {

QString section()
{
    return QString::fromLatin1(kRecentSection);
}

QString fileKey(int i)
{
    return QStringLiteral("File%1").arg(i);
}

QString idKey(int i)
{
    return QStringLiteral("Scenario%1").arg(i);
}

// A path as compared: '/' separators (a game folder typed with backslashes too), no trailing
// separator, "." and ".." resolved.
QString comparable(const RecentEntry& e)
{
    // Stand-alone file paths only have their separators converted; game folders go through
    // normaliseGamePath() before cleaning.
    QString p = QDir::cleanPath(e.isFile() ? QDir::fromNativeSeparators(e.path) : normaliseGamePath(e.path));
#ifdef Q_OS_WIN
    // On Windows the path is also lowercased, so "C:\Game" and "c:/game/" match.
    p = p.toLower();
#endif
    return p;
}

} // namespace

RecentEntry RecentEntry::file(const QString& path)
{
    return {path, std::nullopt};
}

RecentEntry RecentEntry::scenario(const QString& gamePath, int id)
{
    return {gamePath, id};
}

bool RecentEntry::sameAs(const RecentEntry& other) const
{
    // A file entry has no id and a game-folder entry always has one, so a file never matches a
    // game folder, even with the same path.
    return scenarioId == other.scenarioId && comparable(*this) == comparable(other);
}

bool RecentEntry::exists() const
{
    if (path.trimmed().isEmpty())
        return false;
    if (isFile())
        return QFileInfo(path).isFile();
    // A DLC id is checked through its single file; any other id needs the folder's archive pair.
    if (isDlcId(*scenarioId))
        return QFileInfo(dlcPath(path, *scenarioId)).isFile();
    return archiveExists(path);
}

void RecentFiles::add(const RecentEntry& e)
{
    if (e.path.trimmed().isEmpty())
        return;
    // Removing the entry first means that adding a scenario already in the list moves it to the
    // front instead of duplicating it.
    remove(e);
    m_entries.prepend(e);
    // The oldest entries beyond kRecentCount drop off the end.
    while (m_entries.size() > kRecentCount)
        m_entries.removeLast();
}

bool RecentFiles::remove(const RecentEntry& e)
{
    const qsizetype before = m_entries.size();
    m_entries.removeIf([&e](const RecentEntry& x) { return x.sameAs(e); });
    return m_entries.size() != before;
}

void RecentFiles::read(const IniFile& ini)
{
    m_entries.clear();
    const QString s = section();
    for (int i = 1; i <= kRecentCount; ++i) {
        const QString path = ini.readString(s, fileKey(i), QString());
        if (path.trimmed().isEmpty())
            continue;
        RecentEntry e = RecentEntry::file(path);
        // With no Scenario key the entry is a stand-alone file. A key that is present but not a
        // valid archive or DLC id drops the whole entry; the entry is not kept as a file.
        if (const auto id = ini.value(s, idKey(i))) {
            const auto n = IniFile::parseInteger(*id);
            if (!n || (!isArchiveId(*n) && !isDlcId(*n)))
                continue;
            e.scenarioId = *n;
        }
        // Written by this program the list has no duplicates; a hand-edited one may.
        bool seen = false;
        for (const RecentEntry& x : std::as_const(m_entries))
            seen = seen || x.sameAs(e);
        if (!seen)
            m_entries.append(e);
    }
}

void RecentFiles::write(IniFile& ini) const
{
    const QString s = section();
    for (int i = 1; i <= kRecentCount; ++i) {
        if (i <= m_entries.size()) {
            const RecentEntry& e = m_entries[i - 1];
            ini.writeString(s, fileKey(i), e.path);
            // A file entry's id key must go; otherwise a later read() would turn the entry into a
            // game-folder scenario.
            if (e.scenarioId)
                ini.writeInteger(s, idKey(i), *e.scenarioId);
            else
                ini.removeKey(s, idKey(i));
        } else {
            // Slots beyond the list lose both keys, so a shorter list read back does not bring
            // back old entries.
            ini.removeKey(s, fileKey(i));
            ini.removeKey(s, idKey(i));
        }
    }
}

} // namespace trell
