/*
 * Supplies the help texts of the battle editors: one help text per edit of the tactic editor, one
 * block of notes for the war scene, and short hint lines for single war scene edits. Every text is
 * a source string marked with QT_TRANSLATE_NOOP under the context "trell::BattleHelp" and
 * translated only when asked for, through tr. tacticHelp looks a control name up in a fixed table.
 * warSceneHint strips the "edt" prefix from a control name, checks the numbered groups of camps,
 * gates and weapon positions, then a few single fields. An unknown control gives an empty string
 * or an empty list.
 */
#include "text/battle_help.h"

#include <QCoreApplication>

#include <array>

namespace trell::help {

namespace {

// Must equal the context literal in every QT_TRANSLATE_NOOP below. The extraction tool files each
// text under that literal, and translate looks it up under kContext, so a text marked under any
// other context would come back untranslated.
constexpr const char* kContext = "trell::BattleHelp";

// Translates when called, not when the tables are built, so the language loaded at the time of
// each call is used. A text with no translation comes back as its source string.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// One edit's help. control is the edit's object name including its "edt" prefix, compared exactly.
// text is the untranslated source string. Both point to string literals, so entries need no
// ownership.
struct Help {
    const char* control;
    const char* text;
};

// One text per edit of the tactic editor, in the order of its fields.
const std::array<Help, 57> kTacticHelp{{
    {"edtTech", QT_TRANSLATE_NOOP("trell::BattleHelp", "指挥：\r\n显示值跟游戏对应，实际保存值为当前*10")},
    {"edtDurTime",
     QT_TRANSLATE_NOOP("trell::BattleHelp", "效果时间：\r\n显示值跟游戏对应，实际保存值为当前*40\r\n0为即时")},
    {"edtlpA",
     QT_TRANSLATE_NOOP("trell::BattleHelp", "lpA：\r\n战法类型（智力差影响幅度）\r\n\r\n10为单体和突击  50为范围")},
    {"edtlpC", QT_TRANSLATE_NOOP("trell::BattleHelp", "lpC：\r\n战法效果类型\r\n\r\n0为我方生效，1为我方（恢复伤兵）、"
                                                      "敌单体-选择范围的点，2为对敌生效，3为突击方向，4为伪兵效果")},
    {"edtlpD", QT_TRANSLATE_NOOP("trell::BattleHelp", "lpD：\r\n战法效果范围\r\n\r\n0为单体 1为群体")},
    {"edtlpE", QT_TRANSLATE_NOOP("trell::BattleHelp",
                                 "lpE：\r\n战法类型\r\n\r\n0为敌我通用（基本没有），1为我军、自己，2为敌方、敌单体")},
    {"edtResultRange",
     QT_TRANSLATE_NOOP("trell::BattleHelp", "效果范围：\r\n显示值跟游戏对应，实际保存值为当前N*250+"
                                            "1000，N大于0。\r\n战法影响范围\r\n\r\n0为单体，[敌军]必须填")},
    {"edtGoalRange",
     QT_TRANSLATE_NOOP("trell::BattleHelp",
                       "目标范围：\r\n显示值跟游戏对应，实际保存值为当前N*250+1000，N大于0。\r\n战法释放范围\r\n\r\n["
                       "敌军]必须填,[我军]有恢复兵力的效果必须填。并且，目标范围必须大于等于效果范围")},
    {"edtlp14", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp14：\r\n")},
    {"edtlp15", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp15：\r\n")},
    {"edtlp16", QT_TRANSLATE_NOOP("trell::BattleHelp", "攻击：\r\n")},
    {"edtlp17", QT_TRANSLATE_NOOP("trell::BattleHelp", "破坏：\r\n")},
    {"edtDef", QT_TRANSLATE_NOOP("trell::BattleHelp", "防御：\r\n")},
    {"edtSup", QT_TRANSLATE_NOOP("trell::BattleHelp", "机动：\r\n")},
    {"edtRange", QT_TRANSLATE_NOOP("trell::BattleHelp", "射程：\r\n")},
    {"edtlp1B", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp1B：\r\n")},
    {"edtTroop", QT_TRANSLATE_NOOP("trell::BattleHelp", "兵力:\r\n")},
    {"edtMorale", QT_TRANSLATE_NOOP("trell::BattleHelp", "士气:\r\n")},
    {"edtlp1E", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp1E：\r\n")},
    {"edtlp1F", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp1F：\r\n")},
    {"edtlp20", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp20：\r\n挑衅\r\n0为不触发 1为触发")},
    {"edtlp21", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp21：\r\n状态恢复\r\n0为不触发 1为触发")},
    {"edtlp22", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp22：\r\n")},
    {"edtlp23", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp23：\r\n突击效果\r\n0为不触发 1为触发")},
    {"edtlp24", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp24：\r\n[范围]攻击\r\n0为不触发 1为触发")},
    {"edtlp25", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp25：")},
    {"edtlp26", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp26：\r\n火计\r\n0为不触发 1为触发")},
    {"edtlp27", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp27：\r\n")},
    {"edtlp28", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp28：\r\n维持士气\r\n0为不触发 1为触发")},
    {"edtlp29", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp29：\r\n伪报\r\n0为不触发 1为触发")},
    {"edtlp2A", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp2A：\r\n伪兵-到达任意阵\r\n0为不触发 1为触发")},
    {"edtlp2B", QT_TRANSLATE_NOOP(
                    "trell::BattleHelp",
                    "lp2B：\r\n士气、兵力变动是否影响敌方\r\n[己]+[敌]士气、兵力：lpA=10、lpC=0、lpD=1、lpE=2，lp2B="
                    "1\r\n[己]：lpA=10、lpC=0、lpD=0、lpE=1，lp2B=0\r\n[我]：[敌]士气、兵力：lpA=50、lpC=0、lpD=1、lpE="
                    "2，lp2B=1\r\n[我]：lpA=50、lpC=0、lpD=1、lpE=1，lp2B=0\r\n[我]恢复兵力：lpA=50、lpC=1、lpD=1、lpE="
                    "1，lp2B=0\r\n[我]恢复单体兵力：lpA=50、lpC=1、lpD=0、lpE=1，lp2B=0\r\n[敌]全部，含火系：lpA="
                    "50、lpC=2、lpD=1、lpE=2，lp2B=0\r\n[敌单体]全部：lpA=10、lpC=1、lpD=0、lpE=2，lp2B=0\r\n[我]"
                    "突击：lpA=10、lpC=3、lpD=1、lpE=1，lp2B=0\r\n[己]突击：lpA=10、lpC=3、lpD=0、lpE=1，lp2B=0\r\n")},
    {"edtlp2C", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp2C：\r\n兵科战法\r\n\r\nlp2C、lp2D只有少数几个战法是lp2C="
                                                       "0、lp2D=1，自己设定战法时设置双值都是1。实测不出结果。")},
    {"edtlp2D",
     QT_TRANSLATE_NOOP(
         "trell::BattleHelp",
         "lp2D：\r\n\r\nlp2C、lp2D只有少数几个战法是lp2C=0、lp2D=1，自己设定战法时设置双值都是1。实测不出结果。")},
    {"edtlp2E",
     QT_TRANSLATE_NOOP("trell::BattleHelp",
                       "lp2E：\r\n兵力压制\r\n\r\n0不触发 1触发，我方兵力大于对方，攻击输出增加20%，不被夹击")},
    {"edtlp2F",
     QT_TRANSLATE_NOOP("trell::BattleHelp",
                       "lp2F：\r\n兵力逆境\r\n\r\n0不触发 1触发，我方兵力小于对方，攻击输出增加20%，不被夹击")},
    {"edtlp30", QT_TRANSLATE_NOOP("trell::BattleHelp",
                                  "lp30：\r\n武力压制\r\n\r\n0不触发 1触发，我方部队武力大于对方，攻击输出增加20%")},
    {"edtlp31", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp31：\r\n无双\r\n\r\n0不触发 1触发，无条件、攻击输出增加20%")},
    {"edtlp32", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp32：\r\n")},
    {"edtlp33", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp33：\r\n")},
    {"edtlp34",
     QT_TRANSLATE_NOOP(
         "trell::BattleHelp",
         "lp34：\r\n【己】【弓】限制弓兵使用\r\n\r\n0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。")},
    {"edtlp35",
     QT_TRANSLATE_NOOP(
         "trell::BattleHelp",
         "lp35：\r\n【己】【枪】限制枪兵使用\r\n\r\n0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。")},
    {"edtlp36",
     QT_TRANSLATE_NOOP(
         "trell::BattleHelp",
         "lp36：\r\n【己】【骑】限制骑兵使用\r\n\r\n0不触发 1触发。 lp34、lp35、lp36其中某项为1时，lp3C需为1。")},
    {"edtlp37", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp37：\r\n全方位射击\r\n\r\n0不触发 1触发")},
    {"edtlp38", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp38：\r\n")},
    {"edtlp39", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp39：\r\n")},
    {"edtlp3A", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp3A：\r\n")},
    {"edtlp3B", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp3B：\r\n")},
    {"edtlp3C",
     QT_TRANSLATE_NOOP("trell::BattleHelp", "lp3C：\r\n【己】【兵科】限制兵科使用\r\n\r\n跟lp34、lp35、lp36同出现")},
    {"edtlp3D", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp3D：\r\n全兵击\r\n\r\n0不触发 1触发")},
    {"edtlp3E", QT_TRANSLATE_NOOP("trell::BattleHelp",
                                  "lp3E：\r\n全兵击关联项\r\n\r\n0不触发 2全兵击 3兵击封印 "
                                  "255空。\r\n\r\nlp3D=1、lp3E=2为全兵击\r\n\r\nlp3D=0、lp3E=3为兵击封印\r\n\r\n")},
    {"edtlp3F",
     QT_TRANSLATE_NOOP("trell::BattleHelp", "lp3F：\r\n战法效果对应的兵种\r\n\r\n0枪兵 1骑兵 2弓兵 3无限制\r\n\r\n")},
    {"edtlp40", QT_TRANSLATE_NOOP("trell::BattleHelp",
                                  "lp40：\r\n战法拥有武将率领的兵种\r\n\r\n0枪兵使用 1骑兵使用 2弓兵使用 3无限制")},
    {"edtlp41", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp41：\r\n")},
    {"edtlp42", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp42：\r\n战法绊加成\r\n\r\n0不加成，1效果加强，2时间延长")},
    {"edtlp44", QT_TRANSLATE_NOOP("trell::BattleHelp",
                                  "lp44：\r\n战法突出重点\r\n\r\n0我方士气上升、1普通or攻击强化、2敌方攻击、士气弱化、3"
                                  "我方防御强化、4我方机动强化、5敌五维专用弱化、单独机动弱化、6伤兵恢复、7状态恢复、8"
                                  "挑衅，9伪报、10、伪兵、11火攻、12突击、13全方位射击、射程、14[范围]")},
    {"edtlp46", QT_TRANSLATE_NOOP("trell::BattleHelp", "lp46：\r\n战法优先选择项\r\n\r\n5-4-3-2-1-0")},
}};

// Returned whole by warSceneNotes, not split per edit. Its lines break with "\n", while the tactic
// texts use "\r\n". The indented continuation lines are part of the text itself.
const char* const kWarSceneNotes = QT_TRANSLATE_NOOP("trell::BattleHelp", "lp5：全是1\n"
                                                                          "lp6：全是2\n"
                                                                          "\n"
                                                                          "lp7：分阵\n"
                                                                          "lp8：分阵\n"
                                                                          "lp9：分阵\n"
                                                                          "lpA：分阵\n"
                                                                          "     注：测试为攻城战！！\n"
                                                                          "     1.阵的数目不由lp8决定；\n"
                                                                          "     2.城池战通过修改成复数分阵下，无部\n"
                                                                          "队可以配置到哪个分阵的选项；\n"
                                                                          "     3.lp7→lpA为由西到东调整分阵状态。\n"
                                                                          "     4.作为攻方时：lp8=2，分阵为己方；\n"
                                                                          "lp8=1，分阵为敌方。\n"
                                                                          "     5.lp8=3，分阵损毁，双方无阵被毁的减\n"
                                                                          "士气效果；\n"
                                                                          "     6.lp8=4，分阵损毁，敌方（守城方）因\n"
                                                                          "阵损毁减少士气。\n"
                                                                          "\n"
                                                                          "lpB：255\n"
                                                                          "lpC：255\n"
                                                                          "\n"
                                                                          "lpD：城门1\n"
                                                                          "lpE：城门2\n"
                                                                          "lpF：城门3\n"
                                                                          "lp10：城门4\n"
                                                                          "        lpD至lp10的数据关闭不会导致城门\n"
                                                                          "数量减少\n"
                                                                          "\n"
                                                                          "lp14：\n"
                                                                          "lp18：\n"
                                                                          "lp1C：\n"
                                                                          "lp20：\n"
                                                                          "lp24：从lp14到lp24全为守城兵器位置\n"
                                                                          "       注：以35614此值为例。\n"
                                                                          "            614：兵器在横向上所处位置。\n"
                                                                          "东是增加，每7个值变动相当于1.4个城墙宽。\n"
                                                                          "            35：减少为朝北，每1点大约为\n"
                                                                          "一个城墙宽。\n"
                                                                          "lp28：城门数量（lp28的设定若小于lp29的实\n"
                                                                          "际城门数量会导致城门大开）\n"
                                                                          "lp29：战场地形\n"
                                                                          "      0-14为城市地形\n"
                                                                          "      15为实验地形\n"
                                                                          "      16-26野战地形\n"
                                                                          "      27水战\n"
                                                                          "      28关隘\n"
                                                                          "      注：1.战场中建筑无法通过修改地形改\n"
                                                                          "出，含守城兵器、阵；\n"
                                                                          "            2.将地形改到所含阵较少的相应\n"
                                                                          "地形后，lp7-lpA还要调整分阵所属。\n"
                                                                          "lp2A：战场在什么州（地方）出现\n"
                                                                          "\n"
                                                                          "lp2C：战场东西距离\n"
                                                                          "lp2E：战场南北距离");

// The war scene's numbered groups of edits: sub-camps, gates and defence weapon positions.
const char* const kCamps[] = {"lp7", "lp8", "lp9", "lpA"};
// Lined up index by index with kCamps: the n-th gate and the n-th camp are both numbered n+1 in
// their hints. Both arrays have four entries, which is the loop bound in warSceneHint, so growing
// one means changing that loop.
const char* const kGates[] = {"lpD", "lpE", "lpF", "lp10"};
// Five entries, the bound of the second loop in warSceneHint. Each position stands for three
// edits: its bare name, and the name with "X" or "Y" appended.
const char* const kPositions[] = {"lp14", "lp18", "lp1C", "lp20", "lp24"};

// A field name with the label's colon ("lp7" → "lp7：").
QString caption(const QString& field)
{
    // Uses the full-width colon that the tactic texts also put after a field name, so captions
    // match them. For example, caption("lp14.X") gives "lp14.X：".
    return field + QStringLiteral("：");
}

} // namespace

// Linear search through the table. The first entry whose control equals the argument exactly
// (case-sensitive) wins, so if a name appeared twice, the later entry could never be returned. A
// name not in the table gives an empty QString, which callers can test with isEmpty.
QString tacticHelp(QStringView control)
{
    for (const Help& h : kTacticHelp) {
        // Control names are plain ASCII literals, so comparing them as Latin-1 views matches them
        // exactly.
        if (control == QLatin1StringView(h.control))
            return tr(h.text);
    }
    return {};
}

QString warSceneNotes()
{
    // Translated on every call and not cached, so a language switch shows up on the next call.
    return tr(kWarSceneNotes);
}

// The first string is always the caption, and any further strings are the hint's lines. An empty
// list means no hint. Only names with the "edt" prefix are considered; anything else returns at
// once.
QStringList warSceneHint(QStringView control)
{
    if (!control.startsWith(u"edt"))
        return {};
    // Drops the three-letter prefix, so "edtlp18Y" becomes "lp18Y", the form that is compared
    // below.
    const QString name = control.mid(3).toString();
    // Camps and gates share one loop because both groups have four entries. For example, "edtlp9"
    // matches kCamps[2] at n = 2, so the text is filled with arg(3). "edtlpD" matches kGates[0] at
    // n = 0 and is numbered 1.
    for (int n = 0; n < 4; ++n) {
        if (name == QLatin1StringView(kCamps[n]))
            return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "分阵%1，开启为1，关闭为255")).arg(n + 1)};
        if (name == QLatin1StringView(kGates[n]))
            return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "城门%1，开启为1，关闭为255")).arg(n + 1)};
    }
    // For each position, the bare name and its X and Y forms are all checked before moving to the
    // next n. For "edtlp18Y", n = 1 matches pos + 'Y', which gives the caption "lp18.Y：" and the
    // weapon number 2.
    for (int n = 0; n < 5; ++n) {
        // Converted to a QString so that pos + QLatin1Char builds the suffixed names that are
        // compared next.
        const QString pos = QLatin1StringView(kPositions[n]);
        if (name == pos)
            return {caption(pos), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "守城兵器%1")).arg(n + 1)};
        // The edit name carries no dot ("lp14X"), but the caption shows one ("lp14.X"), so the
        // name that is matched and the name that is shown differ.
        if (name == pos + QLatin1Char('X'))
            return {caption(pos + QStringLiteral(".X")),
                    tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "守城兵器%1的X坐标")).arg(n + 1)};
        if (name == pos + QLatin1Char('Y'))
            return {caption(pos + QStringLiteral(".Y")),
                    tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "守城兵器%1的Y坐标")).arg(n + 1)};
    }
    // lp5 and lp6 get a one-element list: a caption with no line under it.
    if (name == u"lp5" || name == u"lp6")
        return {caption(name)};
    // lpB and lpC get two elements, the caption and an empty second string. Callers that lay out
    // one label per string see a blank line here, unlike lp5 and lp6.
    if (name == u"lpB" || name == u"lpC")
        return {caption(name), QString()};
    // The number of gates is given as the range 1 to 4, the same count as the gate edits in
    // kGates.
    if (name == u"lp28")
        return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "城门数量：1-4"))};
    // Each line of the terrain list is translated on its own, so the list comes back as six lines
    // under the caption rather than one string with line breaks.
    if (name == u"lp29")
        return {caption(name),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "战场地形：")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "0-14为城市地形（13地形为空）")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "15为实验地形")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "16-26为野战地形")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "27为水战地形")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "28为关隘"))};
    // The region list is a single translatable string with its entries separated by commas, so it
    // stays one line under the description.
    if (name == u"lp2A")
        return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "战场所在区域")),
                tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "0-河北,1-中原,2-西北,3-巴蜀,4-荆楚,5-吴越,6-南蛮"))};
    // lp2C and lp2E each get the caption plus one line. The same wording also appears at the end
    // of kWarSceneNotes.
    if (name == u"lp2C")
        return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "战场东西距离"))};
    if (name == u"lp2E")
        return {caption(name), tr(QT_TRANSLATE_NOOP("trell::BattleHelp", "战场南北距离"))};
    // Any other name after the prefix, including a war scene field not listed above, gives an
    // empty list, the same as a control without the prefix.
    return {};
}

} // namespace trell::help
