#pragma once
// Kinds of scenario source and scenario mode, and the description of the open source.

#include <QString>

#include <cstdint>

namespace trell {

// Kind of file a scenario came from; decides how it is written back.
enum TKT_FileType : std::uint8_t {
    ftData = 0,      // inside the archive pair DATA0.S13 / DATA1.S13
    ftDLC = 1,       // DLC scenario file under res/pk
    ftSec = 2,       // stand-alone scenario file
    ftEntryEdit = 3, // the game's registered-officer save (import only)
    ftSave = 4,
    ftPic = 5,
    ftSound = 6,
    ftOther = 7,
    ftOther2 = 8,
    ftError = 9, // a source that must not be saved
};

// Display names of the first five kinds.
inline const char* const kFileTypeNames[] = {"Data数据文件", "DLC剧本", "剧本文件", "登录存档", "存档"};

enum TKT_SecMode : std::uint8_t {
    stDefSec = 0,  // base-game scenario ("本体剧本"), import source only
    stSharePK = 1, // the PK shared scenario ("PK-共享剧本")
    stSecPK = 2,   // a PK independent scenario ("PK-独立剧本")
    stOther = 3,
};

inline const char* const kSecModeNames[] = {"本体剧本", "PK-共享剧本", "PK-独立剧本", ""};

// Description of the open source (memory only). An empty S_FileName means nothing is open.
struct TKT_SecInfo {
    QString S_FileName;      // the file; for archive scenarios the game folder
    std::int32_t S_ID = 0;   // scenario id; 0 for stand-alone files
    QString S_Name;          // shown in the title bar
    std::int64_t S_Pos = 0;  // archive scenarios: position of the data in DATA1.S13
    std::uint32_t S_Len = 0; // size of the blob as loaded
    TKT_FileType S_FType = ftData;
    TKT_SecMode s_SecMode = stDefSec;
};

} // namespace trell
