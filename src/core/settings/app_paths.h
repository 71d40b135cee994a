#pragma once
// Where the program keeps its settings file and finds its DataRes folder.
//
// Portable use first: Trellmoor.ini beside the executable when that folder is writable and the
// program is not an installed one (bin/ beside share/trellmoor/DataRes), otherwise in the user's
// configuration folder; DataRes beside the executable when it is there, otherwise
// the installed data folder (share/trellmoor/DataRes). Files the program writes back (the officer
// names) are looked for in the user's data folder first, and written where they were read when
// that is writable, otherwise into the user's data folder.

#include <QString>

namespace trell {

inline constexpr const char* kIniFileName = "Trellmoor.ini";
inline constexpr const char* kGeneralNamesFile = "武将.txt";
inline constexpr const char* kTacticTemplateFile = "默认参数模板.S13";

struct AppPaths {
    QString exeDir;           // folder of the executable
    QString configDir;        // the user's configuration folder for Trellmoor
    QString installedDataRes; // the installed DataRes (read only as a rule)
    QString userDataRes;      // the user's own DataRes for files the program writes back
    QString backupDir;        // the user's backups of the game files the program writes

    // The real program's locations (the executable's folder, the platform's standard folders).
    static AppPaths detect();

    // Trellmoor.ini beside the executable when that folder is writable and not an installed
    // program's, else in configDir.
    QString iniFile() const;
    // The executable sits in the bin/ folder of an installation: <prefix>/share/trellmoor/DataRes
    // is beside it, and there is no DataRes in its own folder.
    bool installedLayout() const;
    // exeDir/DataRes when that folder exists, else installedDataRes.
    QString dataResDir() const;
    bool portableDataRes() const;
    // Path a name list or template is read from: for files the program writes back the user's
    // copy comes first; then dataResDir(). The returned path may not exist.
    QString dataFile(const QString& fileName) const;
    static bool isWrittenBack(const QString& fileName);
};

} // namespace trell
