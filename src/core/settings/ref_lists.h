#pragma once
// The reference name lists (one display name per record id of a coded table), the message colour
// code list and the tactic template. Loaded once at start-up; only the officer names change later
// (swaps exchange them) and are written back on request.

#include "model/records.h"
#include "settings/app_paths.h"
#include "util/msg_color.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace trell {

// The name lists, in load order. The comment gives the file under DataRes.
enum NameListId : int {
    nlArm = 0,      // 兵种.txt       39, "兵种" + n
    nlTribeEffect,  // 部落效果.txt   30, "部落类型" + n
    nlTribeType,    // 部落类型.txt   30, "部落类型说明" + n
    nlTribeName,    // 部落名.txt    300, "部落" + n
    nlItems,        // 名品.txt      300, "名品" + n
    nlCity,         // 城市.txt       60, "城市" + n
    nlTactic,       // 战法.txt      300, "战法" + n to 249, then "登陆战法" + n
    nlGeneral,      // 武将.txt     2165, n
    nlOfficialPost, // 官爵.txt       82, "官爵" + n
    nlCityTech,     // 都市技术.txt  100, "都市技术" + n
    nlBond,         // 绊.txt        100, "绊" + n
    nlCountry,      // 国号.txt       43, "国号" + n
    nlMinister,     // 重臣.txt       20, "重臣特性" + n
    nlPrestige,     // 威名.txt      128, "威名" + n
    nlTactical,     // 战术.txt      100, "战术" + n
    nlMonarchCmd,   // 君令.txt      100, "君令" + n
    nlPass,         // 关隘.txt       20, n
    kNameListCount
};

struct RefLists {
    std::array<QStringList, kNameListCount> names;
    // Lines of 颜色.txt (code, tab, "#RRGGBB"), or the built-in table when the file is missing.
    QStringList colors;
    // Records of the tactic template (默认参数模板.S13); empty when there is no valid template.
    std::vector<TS13Tactic> TplTacticArr;
    // Where the officer names were read from (empty when the file was missing).
    QString generalNamesSource;

    QStringList& operator[](NameListId id) { return names[std::size_t(id)]; }
    const QStringList& operator[](NameListId id) const { return names[std::size_t(id)]; }
};

// File, fixed length and default-name prefix of a name list. A prefix of nullptr means the
// default name is the number alone. The tactic list is padded twice (see kTacticLandingPrefix).
struct NameListSpec {
    const char* file;   // under DataRes: "武将.txt"
    int length;         // entries after padding
    const char* prefix; // "兵种" → "兵种0", "兵种1", …
};
const NameListSpec& nameListSpec(NameListId id);
// The tactic list holds "战法" + n up to kTacticCount entries, then "登陆战法" + n up to 300.
inline constexpr const char* kTacticLandingPrefix = QT_TRANSLATE_NOOP("NameList", "登陆战法");
inline constexpr int kTacticNameCount = 300;
inline constexpr const char* kColorListFile = "颜色.txt";

// Appends prefix + n for every index n from the list's current length up to count − 1 (prefix
// empty: n alone). Entries beyond count stay.
void FillDefNames(const QString& prefix, int count, QStringList& list);

// Loads every name list and the colour list. Each file is looked up with paths.dataFile(): a
// missing file gives default names only. Returns one line per file that exists but could not be
// read (those lists hold default names too).
QStringList LoadInfoLst(RefLists& lists, const AppPaths& paths);
// The same from one folder (the command line's --datares, tests).
QStringList LoadInfoLst(RefLists& lists, const QString& dataResDir);

// The built-in colour code table, as lines "code<TAB>#RRGGBB".
QStringList defaultColorLines();

// The viewer's rows of these lines: msgColorRows (util/msg_color.h).

// Reads the tactic template into lists.TplTacticArr. The file must start with the length byte 9
// and the tag "TacticsMD"; the record count is limited to the whole records the file holds.
// Anything else leaves the template empty. Returns false with a reason for a file that exists but
// is unreadable or malformed; a missing file gives an empty template and true.
bool LoadTacticTemplate(RefLists& lists, const QString& path, QString* error = nullptr);

// Start-up: every name list (LoadInfoLst) and the tactic template from dataResDir(). Returns one
// line per file that exists but could not be used; the program goes on with defaults for those.
QStringList loadRefLists(RefLists& lists, const AppPaths& paths);

// Writes a name list as the officer-name save does: the entries joined with CR LF, trailing
// blanks and line breaks removed from the end, then written as UTF-16 LE with a byte-order mark
// and CR LF after every line. False with a reason when the write failed (the file is unchanged).
bool SaveLstToFile(const QStringList& list, const QString& fileName, QString* error = nullptr);

// "保存武将描述文本": writes the officer names where they were read when that is writable, else
// into the user's DataRes folder. On success lists.generalNamesSource becomes the written path.
struct SaveNamesOutcome {
    bool ok = false;
    QString path;  // where the names were written
    QString error; // why nothing was written
};
SaveNamesOutcome saveGeneralNames(RefLists& lists, const AppPaths& paths);

} // namespace trell
