#pragma once
// "最近打开": the scenarios opened last, most recent first, kept in the settings file (section
// "Recent"). An entry is a stand-alone file, or a game folder with the id of a scenario in its
// archive pair or DLC files. The same scenario opened again moves to the front; an entry whose
// file has gone stays in the list (shown disabled) until the user removes it.

#include <QList>
#include <QString>

#include <optional>

namespace trell {

class IniFile;

inline constexpr int kRecentCount = 10;
inline constexpr const char* kRecentSection = "Recent";

struct RecentEntry {
    QString path;                  // the stand-alone file, or the game folder
    std::optional<int> scenarioId; // with a game folder: −1 to 10 (archive), 30–35, 100–102 (DLC)

    static RecentEntry file(const QString& path);
    static RecentEntry scenario(const QString& gamePath, int id);
    bool isFile() const { return !scenarioId.has_value(); }
    // The same scenario: the same file, or the same game folder and id (paths compared after
    // cleaning; without regard to case on Windows).
    bool sameAs(const RecentEntry& other) const;
    // Whether it can be opened now: the file is there; for a game folder the archive pair, or
    // the DLC file of the id.
    bool exists() const;
};

class RecentFiles {
public:
    const QList<RecentEntry>& entries() const { return m_entries; }
    // To the front; the same scenario further down goes, and the list keeps kRecentCount entries.
    void add(const RecentEntry& e);
    // False when the entry was not in the list.
    bool remove(const RecentEntry& e);
    void clear() { m_entries.clear(); }

    // Section "Recent": "File1" … "File10" the paths, "Scenario1" … the ids of game-folder
    // entries. Entries with an empty path or an id that names no scenario are skipped.
    void read(const IniFile& ini);
    void write(IniFile& ini) const;

private:
    QList<RecentEntry> m_entries;
};

} // namespace trell
