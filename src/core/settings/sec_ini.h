#pragma once
// The program's settings (Trellmoor.ini, section "Config"): the game folder, the main window's
// size, two list options, one officer-editor option, the placement of dialogs and the interface
// language. Read once at start; the game folder and the language are written back at the moment
// the user chooses them.

#include "settings/app_paths.h"
#include "settings/recent_files.h"

#include <QString>

#include <cstdint>

namespace trell {

inline constexpr const char* kIniSection = "Config";

// The interface languages ("Language"): Chinese, the language the program's texts are written in,
// and English, loaded from the translation catalogues. Any other stored value means Chinese.
inline constexpr const char* kLanguageChinese = "zh_CN";
inline constexpr const char* kLanguageEnglish = "en";

struct TSecIni {
    QString IniFile;  // full path of the settings file
    QString GamePath; // game folder; ends with a separator once completed (AddPathSlash)
    std::int32_t fWidth = 1123;
    std::int32_t fHeight = 759;
    bool bAutoDraw = true;            // "势力色绘制": draw the force colours in the lists
    bool bShowGenRal = false;         // read, not used
    bool bAutoBond = false;           // no key
    bool bGenClear = false;           // initial state of the officer editor's clearing option
    std::int32_t frmShowPosition = 6; // placement code of every window ("ShowPosition", never written)
    std::int32_t BackupKeep = 10;     // backups kept per game file ("BackupKeep", 1 to 1000, never written)
    RecentFiles Recent;               // "最近打开" (section "Recent")
    QString Language = QString::fromLatin1(kLanguageChinese); // "选项 → 语言", applied at start
};

// The settings file's path under the locations rule.
QString GetIniName(const AppPaths& paths);

struct IniOutcome {
    bool ok = true;       // false: the file could not be read or written
    bool created = false; // the file did not exist and was created with the defaults
    QString error;        // reason when !ok
};

// Creates the file with the six default keys when it does not exist, then reads every key into
// `ini` (missing keys keep their defaults). ini.IniFile becomes fileName. A file that cannot be
// created or read leaves the defaults in place and is reported in the outcome.
IniOutcome LoadSecIni(TSecIni& ini, const QString& fileName);

// Path with a separator appended unless it already ends with one. The separator follows the
// path's own style: a path written with backslashes only gets a backslash, any other a slash.
QString AddPathSlash(const QString& path);

// "指定游戏路径": GamePath := AddPathSlash(path), and the key "GamePath" of the file is written at
// once (the rest of the file is kept as it is). An empty path changes nothing. The outcome
// reports a failed write; GamePath is set in memory even then.
IniOutcome saveGamePath(TSecIni& ini, const QString& path);

// "选项 → 语言": Language := language (kLanguageChinese or kLanguageEnglish; anything else is
// Chinese), and the key "Language" of the file is written at once (the rest of the file is kept
// as it is). The outcome reports a failed write; Language is set in memory even then.
IniOutcome saveLanguage(TSecIni& ini, const QString& language);

// The language stored in the settings file, without creating the file when it is missing
// (Chinese then): start-up reads it before any window exists.
QString readLanguage(const QString& fileName);

// The backup limit ("BackupKeep") of the settings file, without creating the file when it is
// missing (the default then), for programs that save but keep no settings of their own.
int readBackupKeep(const QString& fileName);

// "最近打开": puts the entry at the front of ini.Recent, or takes it out, and writes the section
// "Recent" of the file at once (the rest of the file is kept as it is). The outcome reports a
// failed write; the list in memory has changed even then.
IniOutcome addRecent(TSecIni& ini, const RecentEntry& entry);
IniOutcome removeRecent(TSecIni& ini, const RecentEntry& entry);

// Start-up completion of the game folder: a stored path that is not blank gets its separator.
void completeGamePath(TSecIni& ini);

} // namespace trell
