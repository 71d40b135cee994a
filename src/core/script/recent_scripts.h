#pragma once
// The scripts run last, most recent first, kept in the settings file (section "RecentScripts",
// keys "Script1" … "Script10"), for the script dialog's list.

#include <QString>
#include <QStringList>

namespace trell {

inline constexpr int kRecentScriptCount = 10;
inline constexpr const char* kRecentScriptSection = "RecentScripts";

// The list in the settings file; empty when the file is missing or unreadable.
QStringList readRecentScripts(const QString& iniPath);
// Moves `path` to the front of the list and writes it into the file as it is on disk (hand edits
// kept). False with a reason when the file could not be written.
bool addRecentScript(const QString& iniPath, const QString& path, QString* error = nullptr);

} // namespace trell
