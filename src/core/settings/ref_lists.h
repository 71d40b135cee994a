#pragma once
// The reference name lists (one display name per record id of a coded table), the message colour
// code list and the tactic template. Loaded once at start-up; only the officer names change later
// (swaps exchange them) and are written back on request.

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <array>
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

} // namespace trell
