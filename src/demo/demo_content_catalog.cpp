// The demo's catalog: the tables that stay the same whoever rules (items, tactics, troop types,
// tribes and their effects, city techs, war scenes, prestige titles, tacticals, monarch commands,
// bonds, minister traits, portrait sets, force colours) and the names that go with them. Names and
// records are made here together so that a tactic called 火矢 really is a fire tactic.
#include "demo_content.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace trell::demo::detail {

namespace {

// Converts a UTF-8 literal of this file to a QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------- items

// Items are grouped by kind as in the game: counts per kind 0 (名马) … 23 (特殊), 300 in all.
const int kItemKindCounts[24] = {20, 24, 16, 10, 16, 10, 8, 6,  6,  8,  18, 30,
                                 12, 10, 10, 8,  6,  10, 8, 12, 20, 10, 10, 12};
// Noun of each item kind, indexed by the kind number itemKind returns.
const char* const kItemNouns[24] = {"马",   "剑",   "刀", "大刀", "矛", "戟", "斧",   "鞭",   "锤", "镖", "弓", "兵法",
                                    "治要", "春秋", "经", "论",   "方", "录", "舆图", "玉佩", "鼎", "丹", "酒", "符"};
// Each of the four prefix pools holds 40 entries, matching the % 40 in itemName.
const char* const kArmsPrefixes[] = {"青龙", "白虎", "朱雀", "玄武", "倚天", "七星", "紫电", "流星", "惊鸿", "断水",
                                     "寒光", "照胆", "龙渊", "泰阿", "辟邪", "飞燕", "孤鸿", "破军", "天狼", "北斗",
                                     "赤霄", "湛卢", "纯钩", "鱼肠", "巨阙", "含光", "承影", "宵练", "蟠龙", "飞廉",
                                     "奔雷", "掣电", "追风", "踏雪", "逐日", "凌云", "霜锋", "烈焰", "苍狼", "金乌"};
const char* const kHorsePrefixes[] = {"赤电", "追风", "踏雪", "逐日", "绝尘", "飞霜", "紫燕", "青骢", "白龙", "乌云",
                                      "黄骠", "照夜", "翻羽", "超光", "腾雾", "挟翼", "奔霄", "越影", "逾辉", "绝地",
                                      "流金", "玉花", "千里", "汗血", "龙媒", "骅骝", "騄耳", "盗骊", "白义", "山子",
                                      "渠黄", "华骝", "绿耳", "飞兔", "腰袅", "紫骍", "青骓", "火龙", "金羁", "银鬃"};
const char* const kLorePrefixes[] = {"太公", "黄石", "孙子", "吴子", "尉缭", "司马", "六韬", "三略", "阴符", "鬼谷",
                                     "墨子", "管子", "韩非", "商君", "周易", "尚书", "左氏", "公羊", "谷梁", "淮南",
                                     "吕氏", "山海", "神农", "黄帝", "素问", "灵枢", "青囊", "遁甲", "太平", "南华",
                                     "东观", "兰台", "石渠", "白虎", "稷下", "洛书", "河图", "九章", "周髀", "考工"};
const char* const kTreasurePrefixes[] = {
    "和氏", "隋侯", "夜光", "蓝田", "昆仑", "瑶池", "金镂", "七宝", "琉璃", "翡翠", "玛瑙", "珊瑚", "琥珀", "明月",
    "九龙", "蟠螭", "云纹", "玉麟", "紫金", "白玉", "杜康", "中山", "兰陵", "宜城", "百花", "桃源", "仙人", "长生",
    "不老", "延年", "传国", "虎符", "节钺", "丹书", "铁券", "金印", "紫绶", "青符", "赤符", "玄符"};

// Walks the running totals of kItemKindCounts until item falls below one: item 50 passes 20 and 44
// and stops at 60, giving kind 2. Any item from 300 on stays at kind 23.
int itemKind(int item)
{
    int k = 0, end = kItemKindCounts[0];
    while (item >= end && k < 23)
        end += kItemKindCounts[++k];
    return k;
}

// Subtracts the counts of all earlier kinds: item 50 gives 50 − 44 = 6, the seventh item of kind
// 2.
int itemIndexInKind(int item)
{
    int begin = 0;
    for (int k = 0; k < itemKind(item); ++k)
        begin += kItemKindCounts[k];
    return item - begin;
}

// Horses draw from their own pool, kinds 1 to 10 from the arms pool, 11 to 18 from the lore pool
// and the rest from the treasures; item 0 becomes 赤电 + 马.
QString itemName(int item)
{
    const int kind = itemKind(item), j = itemIndexInKind(item);
    const char* const* pool = kind == 0    ? kHorsePrefixes
                              : kind <= 10 ? kArmsPrefixes
                              : kind <= 18 ? kLorePrefixes
                                           : kTreasurePrefixes;
    // Consecutive items of one kind step the pool index by 7, so neighbours within a kind never
    // share a prefix.
    return u(pool[(j * 7 + kind * 3) % 40]) + u(kItemNouns[kind]);
}

// ---------------------------------------------------------------- tactics

// 250 tactics: 60 each for spear (0 – 59), cavalry (60 – 119) and bow (120 – 179), then 70
// strategies. Each group is a set of base tactics in five grades.
enum class TacticKind { Strike, Area, Charge, Fire, Buff, Heal, Provoke, FalseReport, Decoy, Guard, Haste, Rout };
// One of the twelve or fourteen base tactics of a group; kind selects the record shape fillTactic
// gives it.
struct BaseTactic {
    const char* name;
    TacticKind kind;
};
const BaseTactic kSpearTactics[12] = {
    {"突刺", TacticKind::Strike}, {"螺旋突", TacticKind::Strike}, {"二段突", TacticKind::Strike},
    {"枪阵", TacticKind::Guard},  {"刺突", TacticKind::Strike},   {"猛突", TacticKind::Charge},
    {"连突", TacticKind::Strike}, {"乱突", TacticKind::Area},     {"穿心", TacticKind::Strike},
    {"旋风", TacticKind::Area},   {"破阵", TacticKind::Rout},     {"贯穿", TacticKind::Charge}};
const BaseTactic kCavalryTactics[12] = {
    {"突击", TacticKind::Charge}, {"突破", TacticKind::Charge}, {"突进", TacticKind::Charge},
    {"疾驰", TacticKind::Haste},  {"奔袭", TacticKind::Strike}, {"蹂躏", TacticKind::Area},
    {"冲锋", TacticKind::Charge}, {"铁骑", TacticKind::Strike}, {"纵横", TacticKind::Area},
    {"驰射", TacticKind::Strike}, {"践踏", TacticKind::Rout},   {"横扫", TacticKind::Area}};
const BaseTactic kBowTactics[12] = {
    {"齐射", TacticKind::Strike}, {"乱射", TacticKind::Area},   {"火矢", TacticKind::Fire},
    {"连射", TacticKind::Strike}, {"贯射", TacticKind::Strike}, {"抛射", TacticKind::Area},
    {"速射", TacticKind::Strike}, {"狙击", TacticKind::Strike}, {"箭雨", TacticKind::Area},
    {"强弩", TacticKind::Strike}, {"穿云", TacticKind::Rout},   {"流星", TacticKind::Area}};
const BaseTactic kStrategies[14] = {
    {"火计", TacticKind::Fire},    {"混乱", TacticKind::Rout}, {"伪报", TacticKind::FalseReport},
    {"挑拨", TacticKind::Provoke}, {"鼓舞", TacticKind::Buff}, {"激励", TacticKind::Buff},
    {"治疗", TacticKind::Heal},    {"落石", TacticKind::Area}, {"奇袭", TacticKind::Strike},
    {"伏兵", TacticKind::Decoy},   {"妖术", TacticKind::Rout}, {"落雷", TacticKind::Area},
    {"铁壁", TacticKind::Guard},   {"神速", TacticKind::Haste}};
// Grade 0 has no prefix, so the first twelve tactics of an arm keep the plain base names.
const char* const kGradePrefixes[5] = {"", "猛", "烈", "神", "极"};

// Splits a tactic id into arm (0 spear, 1 cavalry, 2 bow, 3 strategy), grade and base tactic. t =
// 74 gives arm 1, i = 14, grade 1 and base 2, named 猛突进; for strategies t = 200 gives i = 20,
// grade 1 and base 6.
const BaseTactic& baseTactic(int t, int& grade, int& arm)
{
    if (t < 180) {
        arm = t / 60;
        const int i = t % 60;
        grade = i / 12;
        const BaseTactic* table = arm == 0 ? kSpearTactics : arm == 1 ? kCavalryTactics : kBowTactics;
        return table[i % 12];
    }
    arm = 3;
    const int i = t - 180;
    grade = i / 14;
    return kStrategies[i % 14];
}

QString tacticName(int t)
{
    int grade = 0, arm = 0;
    const BaseTactic& b = baseTactic(t, grade, arm);
    return u(kGradePrefixes[grade]) + u(b.name);
}

// rangeStep(0) is 1000, the start of the scale; every further step adds 125.
Word rangeStep(int steps)
{
    // Step N of the game's range scale (N = 1 … 15); the in-between values the game also uses
    // (1125, 1375 …) come from odd steps of 125.
    return Word(1000 + steps * 125);
}

// Resets the record and fills it from the tactic's grade, arm and base kind. Every rng.range call
// here advances the generator shared by all of fillCatalog, so adding or removing a draw, or
// reordering draws, changes every later tactic, bond and war scene.
void fillTactic(TS13Tactic& r, int t, bool baseGame, Rng& rng)
{
    int grade = 0, arm = 0;
    const BaseTactic& b = baseTactic(t, grade, arm);
    r = TS13Tactic{};
    // Tech is 10 × (1 + 2·grade + a draw of 0 or 1), plus 10 in the base game, capped at 100:
    // grade 4 with a draw of 1 gives exactly 100.
    r.Tech = Byte(std::min(100, 10 * (1 + grade * 2 + rng.range(0, 1)) + (baseGame ? 10 : 0)));
    r.DurTime = 0;
    r.lp3E = kNoneByte;
    r.lp3F = Byte(arm);
    r.lp40 = Byte(arm);
    r.lp46 = Byte(rng.range(0, 5));
    // The extra draw happens only from grade 3 on, so lower grades consume one draw fewer.
    r.lp42 = grade >= 3 ? Byte(rng.range(1, 2)) : 0;
    const int power = 10 + grade * 8;
    // The three lambdas set the target and range fields of a shape; the cases below call one first
    // and then override single fields.
    auto enemySingle = [&] {
        r.lpA = 10, r.lpC = 1, r.lpD = 0, r.lpE = 2;
        r.ResultRange = 0;
        r.GoalRange = rangeStep(rng.range(0, 4));
    };
    auto enemyArea = [&] {
        r.lpA = 50, r.lpC = 2, r.lpD = 1, r.lpE = 2;
        r.ResultRange = rangeStep(rng.range(1, 4));
        // An area tactic's reach is never shorter than its radius: up to eight steps of 125 beyond
        // it.
        r.GoalRange = Word(r.ResultRange + 125 * rng.range(0, 8));
        r.lp24 = 1;
    };
    auto ownArmy = [&] {
        r.lpA = 50, r.lpC = 0, r.lpD = 1, r.lpE = 1;
        r.ResultRange = rangeStep(rng.range(2, 8));
        r.GoalRange = r.ResultRange;
        r.DurTime = Word(40 * rng.range(2, 6));
    };
    switch (b.kind) {
    case TacticKind::Strike:
        enemySingle();
        r.lp16 = ShortInt(power);
        r.Morale = ShortInt(-rng.range(5, 15));
        r.lp2B = 1;
        r.lp44 = 1;
        break;
    case TacticKind::Area:
        enemyArea();
        r.lp16 = ShortInt(power - 5);
        r.lp44 = 14;
        break;
    case TacticKind::Charge:
        r.lpA = 10, r.lpC = 3, r.lpD = 0, r.lpE = 1;
        r.lp16 = ShortInt(power + 5);
        r.lp17 = ShortInt(rng.range(0, 20));
        r.lp23 = 1;
        r.lp44 = 12;
        break;
    case TacticKind::Fire:
        enemyArea();
        r.lp26 = 1;
        r.lp17 = ShortInt(power);
        r.lp44 = 11;
        break;
    case TacticKind::Buff:
        ownArmy();
        r.lp16 = ShortInt(power / 2);
        r.Morale = ShortInt(power);
        r.lp28 = 1;
        r.lp44 = 0;
        break;
    case TacticKind::Heal:
        // Heal takes ownArmy's shape, then narrows the target field and clears the duration
        // ownArmy drew; that draw still advances the generator.
        ownArmy();
        r.lpC = 1;
        r.DurTime = 0;
        r.Troop = ShortInt(power);
        r.lp21 = 1;
        r.lp44 = 6;
        break;
    case TacticKind::Provoke:
        enemySingle();
        r.DurTime = Word(40 * rng.range(1, 4));
        r.lp20 = 1;
        r.lp44 = 8;
        break;
    case TacticKind::FalseReport:
        enemyArea();
        r.DurTime = Word(40 * rng.range(1, 4));
        r.lp29 = 1;
        r.lp44 = 9;
        break;
    case TacticKind::Decoy:
        r.lpA = 50, r.lpC = 4, r.lpD = 1, r.lpE = 1;
        r.ResultRange = rangeStep(4);
        r.GoalRange = rangeStep(8);
        r.DurTime = Word(40 * rng.range(2, 5));
        r.lp2A = 1;
        r.lp44 = 10;
        break;
    case TacticKind::Guard:
        ownArmy();
        r.Def = ShortInt(power);
        r.lp44 = 3;
        break;
    case TacticKind::Haste:
        ownArmy();
        r.Sup = ShortInt(power / 2);
        r.lp44 = 4;
        break;
    case TacticKind::Rout:
        enemyArea();
        r.Def = ShortInt(-power / 2);
        r.Morale = ShortInt(-power);
        r.lp2B = 1;
        r.lp44 = 2;
        break;
    }
    // Strategies (arm 3) skip the arm restriction fields altogether.
    if (arm < 3) {
        // Arm tactics: only troops of that arm may use them.
        r.lp2C = 1;
        r.lp2D = 1;
        // t % 60 == 59 is the last tactic of each arm group: ids 59, 119 and 179.
        if (t % 60 == 59)
            r.lp2C = 0; // the few the game marks on lp2D alone
        r.lp3C = 1;
        if (arm == 0)
            r.lp35 = 1;
        else if (arm == 1)
            r.lp36 = 1;
        else
            r.lp34 = 1;
    }
    if (t == 131 || t == 143)
        r.lp37 = 1; // shooting in all directions
    // Top-grade arm tactics are ids 48–59, 108–119 and 168–179; t % 12 == 0 picks the first base
    // tactic in each of these, ids 48, 108 and 168.
    if (grade == 4 && arm < 3) {
        r.lp2E = 1;
        if (t % 12 == 0)
            r.lp31 = 1;
    }
    // Two single tactics get their own troop-strike setting: 58 among the spear tactics and 249,
    // the last strategy.
    if (t == 58) {
        r.lp3D = 1, r.lp3E = 2; // troop strike for all
    } else if (t == 249) {
        r.lp3D = 0, r.lp3E = 3; // troop strike sealed
    }
    // Runs after the lambdas, so it overrides whatever reach the draws gave these tactics.
    if (grade == 4 && (b.kind == TacticKind::Area || b.kind == TacticKind::Fire))
        r.GoalRange = rangeStep(28); // the farthest reach, step 15 of the game's scale
    // The base game lengthens a timed effect by one 40-unit step unless it is already 240 or more;
    // a duration of 0 stays 0.
    if (baseGame && r.DurTime != 0 && r.DurTime < 240)
        r.DurTime = Word(r.DurTime + 40);
}

// ---------------------------------------------------------------- troop types

struct ArmDef {
    const char* name;
    Byte type; // 0 spear, 1 cavalry, 2 bow, 3 siege, 4 ship, 5 defence weapon
    int att, des, def, sup, range;
    Byte tech;  // city tech it needs, 255 none
    bool tribe; // belongs to a tribe
};
// The index in this table is the troop-type id: armId searches it by name, fillCatalog copies it
// row by row, and its names become 兵种.txt in the same order.
const ArmDef kArms[kArmCount] = {
    {"轻步兵", 0, 40, 30, 40, 50, 1, 255, false},   {"枪兵", 0, 60, 40, 60, 40, 1, 255, false},
    {"长枪兵", 0, 70, 45, 70, 40, 1, 255, false},   {"精锐枪兵", 0, 85, 50, 80, 45, 1, 255, false},
    {"陷阵营", 0, 95, 60, 85, 45, 1, 255, false},   {"青州兵", 0, 75, 50, 65, 45, 1, 255, false},
    {"丹阳兵", 0, 80, 55, 70, 45, 1, 255, false},   {"藤甲兵", 0, 70, 40, 95, 35, 1, 255, true},
    {"山越兵", 0, 75, 50, 60, 55, 1, 255, true},    {"轻骑兵", 1, 55, 20, 40, 80, 1, 255, false},
    {"骑兵", 1, 70, 25, 55, 75, 1, 255, false},     {"重骑兵", 1, 80, 30, 75, 60, 1, 255, false},
    {"精锐骑兵", 1, 90, 30, 70, 80, 1, 255, false}, {"白马义从", 1, 85, 25, 60, 90, 3, 255, false},
    {"虎豹骑", 1, 100, 35, 80, 80, 1, 255, false},  {"西凉铁骑", 1, 95, 30, 75, 85, 1, 255, false},
    {"羌骑", 1, 80, 25, 55, 90, 1, 255, true},      {"乌丸骑", 1, 80, 20, 55, 95, 3, 255, true},
    {"飞熊军", 1, 90, 30, 70, 80, 1, 255, false},   {"弓兵", 2, 50, 20, 35, 45, 5, 255, false},
    {"弩兵", 2, 65, 25, 40, 40, 5, 255, false},     {"连弩兵", 2, 75, 25, 40, 40, 4, 255, false},
    {"精锐弓兵", 2, 80, 30, 45, 50, 6, 255, false}, {"元戎弩兵", 2, 90, 30, 45, 40, 5, 255, false},
    {"无当飞军", 2, 85, 35, 55, 60, 5, 255, false}, {"先登死士", 2, 90, 40, 55, 45, 5, 255, false},
    {"冲车", 3, 10, 200, 80, 25, 1, 255, false},    {"井阑", 3, 60, 60, 90, 20, 6, 72, false},
    {"投石", 3, 80, 180, 60, 20, 8, 73, false},     {"木兽", 3, 70, 120, 120, 25, 2, 74, false},
    {"霹雳车", 3, 95, 220, 60, 18, 9, 75, false},   {"走舸", 4, 40, 20, 40, 70, 3, 77, false},
    {"蒙冲", 4, 55, 40, 60, 60, 3, 77, false},      {"斗舰", 4, 70, 60, 80, 50, 4, 78, false},
    {"楼船", 4, 85, 80, 110, 35, 5, 79, false},     {"床弩", 5, 80, 40, 100, 0, 7, 80, false},
    {"连弩台", 5, 90, 30, 110, 0, 6, 81, false},    {"投石台", 5, 100, 150, 90, 0, 9, 82, false},
    {"象兵", 1, 95, 80, 90, 40, 1, 255, true},
};

// Linear search by exact name; returns 255 when no row matches.
int armId(const char* name)
{
    for (int i = 0; i < kArmCount; ++i)
        if (qstrcmp(kArms[i].name, name) == 0)
            return i;
    return 255;
}

// ---------------------------------------------------------------- tribes and tribe effects

const char* const kTribeEffects[30] = {"交易繁荣",   "马市兴盛", "珍宝贸易", "盐铁交易", "互市通商", "刀耕火种",
                                       "梯田开垦",   "牧草丰饶", "稻作传授", "山林采集", "勇士招募", "壮丁征集",
                                       "部众归附",   "流民安置", "猎户从军", "象兵传授", "藤甲传授", "胡骑传授",
                                       "山越兵传授", "羌骑传授", "战歌激昂", "巫祝祈福", "图腾崇拜", "血誓同盟",
                                       "祭天仪式",   "酋长号令", "部落联盟", "长老会议", "首领威望", "部族统合"};
// Description per group of five tribe types; type k uses entry k / 5.
const char* const kTribeEffectTexts[6] = {"商业收入增加",   "农业收入增加", "兵役人口增加",
                                          "可使用部落兵种", "部队士气上升", "指挥上限上升"};
// Tribe troop types by k % 5, looked up with armId for the tribe types of group 3.
const char* const kTribeBoundArms[5] = {"象兵", "藤甲兵", "乌丸骑", "山越兵", "羌骑"};

// Tribes 0 to 89 are the game's, 147 to 170 new tribes of the demo; the rest are empty slots.
bool tribeUsed(int t)
{
    return t < 90 || (t >= 147 && t <= 170);
}

// Frontier cities by people: 乌丸, 羌, 南蛮, 山越, 交州 peoples.
const int kTribeLands[5][4] = {{42, 43, 0, 44}, {46, 47, 21, 19}, {49, 50, 41, 40}, {58, 57, 24, 56}, {51, 52, 53, 55}};

// Builds two characters plus 部 from t: a = t % 20 from the first set and b = (t / 20 + a) % 18
// from the second; t = 21 gives a = 1, b = 2, i.e. 兀 + 突 + 部.
QString tribeName(int t)
{
    static const QString first = QStringLiteral("阿兀朵沙木孟祝忙蹋轲彻俄治迷莫乞伏秃拓丘");
    static const QString second = QStringLiteral("里鹿突那骨多干赤牙勒尔吉雅延罗会当力");
    // Two syllables and 部: the pairs are all distinct for the 300 tribes (20 × 18 > 300).
    const int a = t % int(first.size());
    // For a given a, different quotients t / 20 give different b while the quotient stays below
    // 18, which holds for every t below 360.
    const int b = (t / int(first.size()) + a) % int(second.size());
    return QString(first.at(a)) + second.at(b) + QStringLiteral("部");
}

// ---------------------------------------------------------------- city techs

const char* const kTechTopics[] = {"农业最大增加", "商业最大增加", "民心最大增加", "文化最大增加", "兵役人口增加",
                                   "治安维持强化", "农业设施强化", "商业设施强化", "文化设施强化", "训练设施强化",
                                   "募兵效率提升", "兵粮消费减轻", "人口增加上升", "伤兵恢复加速", "城门耐久强化",
                                   "城墙修复加速", "枪兵训练强化", "骑兵训练强化", "减轻兵器费用", "减轻兵科费用",
                                   "弓兵训练强化", "水军训练强化", "计略防御强化", "侦察范围扩大"};
const char* const kTechTopicsLate[] = {"强化兵器", "强化船舰",     "强化守城兵器", "商队护卫强化",
                                       "俸禄减轻", "外交交涉强化", "人才登用强化", "技术研究加速"};

// Ids 0–71 are 24 topics in three sizes, 72 and 73 develop siege weapons, 74–97 are eight late
// topics in three sizes, 98 is 木兽 and every id from 99 on is 霹雳车; t = 80 gives late topic (80 −
// 74) / 3 = 2 in size .小.
QString techName(int t)
{
    static const char* const sizes[3] = {".小", ".中", ".大"};
    if (t < 72)
        return u(kTechTopics[t / 3]) + u(sizes[t % 3]);
    if (t == 72)
        return u("开发井阑");
    if (t == 73)
        return u("开发投石");
    if (t < 98)
        return u(kTechTopicsLate[(t - 74) / 3]) + u(sizes[(t - 74) % 3]);
    return t == 98 ? u("开发木兽") : u("开发霹雳车");
}

// ---------------------------------------------------------------- prestige

const char* const kCareers[6] = {"将军", "武官", "军师", "官吏", "侠客", "商人"};
// Level names of each career, indexed by the level prestigeOf derives.
const char* const kCareerLevels[6][4] = {{"校尉", "中郎将", "将军", "大将军"}, {"勇士", "猛士", "豪杰", "无双"},
                                         {"谋士", "参谋", "军师", "王佐"},     {"小吏", "能吏", "良臣", "名臣"},
                                         {"游侠", "侠士", "大侠", "侠王"},     {"行商", "坐贾", "豪商", "商王"}};
// Careers 4 and 5 only reach chains 0 to 3 through prestigeOf, so their two empty names are never
// read.
const char* const kCareerChains[6][6] = {
    {"骁骑", "虎威", "龙骧", "鹰扬", "破虏", "征远"}, {"铁壁", "飞将", "神射", "斗将", "奔雷", "万夫"},
    {"奇策", "神算", "鬼谋", "运筹", "明镜", "深谋"}, {"清廉", "干练", "仁德", "贤明", "刚正", "博学"},
    {"江湖", "仗义", "孤剑", "快意", "", ""},         {"丝路", "盐铁", "珠玉", "粮米", "", ""}};

// Prestige id → career (PreSystem), chain and level: careers 0 – 3 have six chains of four
// levels (ids 0 – 95), careers 4 and 5 four chains each (96 – 127).
void prestigeOf(int id, int& career, int& chain, int& level)
{
    // Ids 0–95 hold 24 per career and four per chain: id 95 gives career 3, chain 5, level 3.
    if (id < 96) {
        career = id / 24, chain = (id % 24) / 4, level = id % 4;
    } else {
        // Ids from 96 hold 16 per career: id 100 gives career 4, chain 1, level 0. The level can
        // still use id % 4 because 96 is a multiple of four.
        career = 4 + (id - 96) / 16, chain = ((id - 96) % 16) / 4, level = id % 4;
    }
}

QString prestigeName(int id)
{
    int career = 0, chain = 0, level = 0;
    prestigeOf(id, career, chain, level);
    return u(kCareerChains[career][chain]) + u(kCareerLevels[career][level]);
}

// ---------------------------------------------------------------- tacticals and monarch commands

struct TacticalDef {
    const char* name;
    Byte effect;  // first effect code
    Byte target;  // 1 friend, 2 enemy, 4 camp, 6 tunnel point
    Byte terrain; // 255 any
};
// Twenty base tacticals; tactical t uses entry t % 20 in form t / 20.
const TacticalDef kTacticals[20] = {
    {"伏兵", 9, 2, 4},    {"火攻", 1, 2, 255},  {"奇袭", 23, 2, 255}, {"挖掘", 10, 6, 255}, {"鼓舞", 3, 1, 255},
    {"劝降", 4, 2, 255},  {"夜袭", 1, 2, 255},  {"水攻", 22, 2, 10},  {"落石", 28, 2, 1},   {"疑兵", 4, 2, 255},
    {"伪装", 9, 2, 3},    {"急行", 17, 1, 255}, {"坚守", 16, 1, 14},  {"反击", 15, 1, 255}, {"包围", 18, 2, 255},
    {"诱敌", 27, 2, 255}, {"断粮", 24, 2, 255}, {"骚扰", 26, 2, 255}, {"合围", 18, 4, 255}, {"援护", 2, 1, 255}};
// Name templates per form; catalogNames replaces %1 by the base name.
const char* const kTacticalForms[5] = {"%1", "%1阵", "%1之计", "大%1", "%1秘策"};

const char* const kDecrees[50] = {"劝农", "重商", "兴学", "练兵", "巡察", "怀柔", "减赋", "屯田", "求贤", "严法",
                                  "轻徭", "募兵", "赈灾", "修城", "禁酒", "尚武", "崇文", "通商", "开垦", "安民",
                                  "节俭", "薄葬", "举孝", "察廉", "均田", "平准", "均输", "盐铁", "铸钱", "治水",
                                  "修路", "置驿", "戍边", "和亲", "抚夷", "招降", "连坐", "宽刑", "大赦", "封赏",
                                  "劝学", "纳谏", "禁奢", "养士", "练舟", "造械", "储粮", "迁民", "垦荒", "息兵"};

// ---------------------------------------------------------------- small lists

const char* const kBondWords[48] = {"同乡", "同门", "师徒", "主从", "宿敌", "知己", "战友", "恩人", "君臣", "姻亲",
                                    "结拜", "同僚", "世交", "故交", "邻里", "救命", "托孤", "同窗", "忘年", "刎颈",
                                    "金兰", "莫逆", "患难", "同袍", "盟约", "桃园", "赤壁", "官渡", "长坂", "合肥",
                                    "夷陵", "街亭", "五丈", "祁山", "汉水", "江东", "荆襄", "河北", "中原", "西凉",
                                    "巴蜀", "南中", "辽东", "淮南", "青徐", "关中", "陇右", "交广"};
const char* const kMinisterTraits[kMinisterCount] = {"神算", "奇谋", "远虑", "明察", "辩才", "深谋", "权谋",
                                                     "治世", "理财", "屯田", "教化", "仁政", "法治", "安民",
                                                     "勇猛", "统御", "练兵", "先锋", "坚守", "骑射"};
const char* const kPosts[] = {
    "丞相",       "大将军",   "大司马",   "太尉",     "司徒",     "司空",     "太傅",     "骠骑将军", "车骑将军",
    "卫将军",     "前将军",   "后将军",   "左将军",   "右将军",   "尚书令",   "侍中",     "中书令",   "御史大夫",
    "光禄勋",     "卫尉",     "太仆",     "廷尉",     "大鸿胪",   "宗正",     "大司农",   "少府",     "执金吾",
    "征东将军",   "征西将军", "征南将军", "征北将军", "镇东将军", "镇西将军", "镇南将军", "镇北将军", "安东将军",
    "安西将军",   "安南将军", "安北将军", "平东将军", "平西将军", "平南将军", "平北将军", "前军师",   "中护军",
    "领军将军",   "护军将军", "龙骧将军", "辅国将军", "冠军将军", "奋威将军", "建威将军", "振威将军", "扬威将军",
    "广威将军",   "讨逆将军", "破虏将军", "荡寇将军", "横野将军", "偏将军",   "裨将军",   "中郎将",   "虎贲中郎将",
    "五官中郎将", "校尉",     "都尉",     "别部司马", "军司马",   "牙门将",   "骑都尉",   "典军校尉", "越骑校尉",
    "屯骑校尉",   "步兵校尉", "长水校尉", "射声校尉", "州牧",     "刺史",     "太守",     "县令",     "从事",
    "主簿"};
static_assert(std::size(kPosts) == 82);
const char* const kCountries[43] = {"汉",   "魏",   "蜀",   "吴",   "晋",   "燕", "赵",   "秦",   "楚",   "齐", "韩",
                                    "梁",   "宋",   "陈",   "郑",   "卫",   "鲁", "越",   "代",   "凉",   "成", "仲",
                                    "蜀汉", "西凉", "南越", "辽东", "荆",   "徐", "冀",   "兖",   "豫",   "益", "扬",
                                    "幽",   "并",   "交",   "乌丸", "鲜卑", "羌", "南蛮", "山越", "匈奴", "氐"};
const char* const kPasses[kPassCount] = {"虎牢关", "函谷关", "潼关",   "武关",   "阳平关", "剑阁",   "葭萌关",
                                         "壶关",   "居庸关", "卢龙塞", "散关",   "箕谷",   "子午谷", "濡须口",
                                         "夏口",   "西陵",   "巴丘",   "白水关", "涪水关", "瞿塘关"};

// Officers a prestige title is reserved for: the roster's strongest and wisest.
std::vector<int> heroes()
{
    // Collects the used, non-imperial slots below kUsedEnd and orders them by the higher of force
    // and intellect, strongest first; the first 30 are kept.
    std::vector<int> ids;
    const auto& people = roster();
    for (int i = 0; i < kUsedEnd; ++i)
        if (people[std::size_t(i)].used && !people[std::size_t(i)].imperial)
            ids.push_back(i);
    // stable_sort keeps roster order among equal scores, so the chosen ids come out the same on
    // every platform.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        const auto& ra = people[std::size_t(a)].rec;
        const auto& rb = people[std::size_t(b)].rec;
        return std::max(ra.InitForce, ra.InitIntellect) > std::max(rb.InitForce, rb.InitIntellect);
    });
    ids.resize(30);
    return ids;
}

// A deterministic run of bytes for the fields nobody knows the meaning of.
void pattern(Byte* p, int n, int seed)
{
    // Only every fifth byte carries a value, (seed · 31 + k · 7) & 0xFF; all others are zero.
    for (int k = 0; k < n; ++k)
        p[k] = k % 5 == 0 ? Byte((seed * 31 + k * 7) & 0xFF) : 0;
}

// Ids below 60 count as cities, 60 to 79 as passes and 93 on as naval for the choices below. How
// many draws a scene takes depends on these, so the shared generator advances differently per
// scene.
void fillWarScene(TS13PKWarScene& w, int id, bool baseGame, Rng& rng)
{
    const bool city = id < 60, pass = id >= 60 && id < 80, naval = id >= 93;
    w.lp5 = 1;
    w.lp6 = 2;
    w.lp7 = 1;
    w.lp8 = Byte(rng.chance(70) ? 1 : 255);
    w.lp9 = Byte(rng.chance(50) ? 1 : 255);
    w.lpA = Byte(city ? (rng.chance(30) ? 1 : 255) : 255);
    w.lpB = 255;
    w.lpC = 255;
    // Cities get two to four gates, passes two, all others none; the gate bytes beyond the count
    // read 255.
    const int gates = city ? rng.range(2, 4) : pass ? 2 : 0;
    Byte* gate[4] = {&w.lpD, &w.lpE, &w.lpF, &w.lp10};
    for (int g = 0; g < 4; ++g)
        *gate[g] = g < gates ? 1 : 255;
    TWarXY* pos[5] = {&w.lp14, &w.lp18, &w.lp1C, &w.lp20, &w.lp24};
    const int weapons = city ? rng.range(2, 5) : pass ? 2 : 0;
    // The base game moves every placed weapon three units along the first coordinate only.
    const int shift = baseGame ? 3 : 0;
    for (int k = 0; k < 5; ++k) {
        if (k < weapons)
            *pos[k] = {Byte(rng.range(20, 200) + shift), Byte(rng.range(20, 200)), 0, 0};
        else
            *pos[k] = {255, 255, 255, 255}; // no weapon at this place
    }
    // Scene 7 overrides its last position after the loop, whatever the loop put there.
    if (id == 7)
        w.lp24 = {255, 7, 0, 0}; // a half-set position: counts as unset
    w.lp28 = Byte(gates);
    // Cities draw 0–12 and the remaining non-pass, non-naval scenes 16–26, while passes and naval
    // scenes take the fixed 28 and 27.
    w.lp29 = Byte(city ? rng.range(0, 12) : pass ? 28 : naval ? 27 : rng.range(16, 26));
    w.lp2A = Byte(rng.range(0, 6));
    w.lp2C = Word(rng.range(96, 256));
    w.lp2E = Word(rng.range(96, 256));
}

} // namespace

// Kinds other than 23 appear from 170 + (item · 37) mod 60, so between 170 and 229; item 5 gives
// 175.
int itemAppearYear(int item)
{
    if (itemKind(item) == 23)
        return 300; // the special items only come with events
    return 170 + (item * 37) % 60;
}

// Writes only the definitions; holders and bFind are left to copyHolders, which sets bFind from a
// scenario's item state.
void fillItemDefinitions(Scenario& s, bool baseGame)
{
    static const Byte kWeaponModel[24] = {255, 0,   1,   6,   3,   7,   2,   255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    static const Byte kEffect[24] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3, 3, 2, 3, 5, 2, 4, 6, 6, 5, 255, 255};
    // A separate seed per variant, so the base game and the PK tables differ in their drawn
    // values.
    Rng rng(baseGame ? 0x17E3B45Eull : 0x17E3D3F5ull);
    for (int i = 0; i < kItemsCount; ++i) {
        TS13Items& it = s.S13ItemsArr[std::size_t(i)];
        const int kind = itemKind(i), j = itemIndexInKind(i);
        // tier = min(4, j · 5 / count): in kind 1 with 24 items, j = 10 gives 50 / 24 = 2, so a
        // kind's items split into five roughly equal bands.
        const int tier = std::min(4, j * 5 / kItemKindCounts[kind]); // the first of each kind are the best
        // Reset first, so fields this loop does not set are zero in both variants.
        it = TS13Items{};
        it.aType = Byte(kind);
        it.lp7 = kWeaponModel[kind];
        // Within kind 4 the odd items take model 5, and the first two items of kind 5 take model
        // 8.
        if (kind == 4 && j % 2 == 1)
            it.lp7 = 5;
        if (kind == 5 && j < 2)
            it.lp7 = 8;
        // Only horses get a value 0–7 here; other kinds keep the none marker.
        it.lp8 = kind == 0 ? Byte(j % 8) : kNoneByte;
        it.aClass = Byte(4 - tier);
        it.Effect = kEffect[kind];
        // Items without an effect get 0; others get 10, 8, 6, 4 or 2 by tier, one less in the base
        // game, never below 1.
        it.AdvValue = it.Effect == kNoneByte ? 0 : Word(std::max(1, 10 - tier * 2 - (baseGame ? 1 : 0)));
        it.SpEff = kNoneByte;
        // Only the top tier of kinds 11 to 17 has a special effect: kind 11 uses effect 19, kinds
        // 12 to 17 effects 1 to 6, with a drawn strength of 1–3.
        if (tier == 0 && kind >= 11 && kind <= 17) {
            it.SpEff = Byte(kind == 11 ? 19 : kind - 11);
            it.SEffectV = Byte(rng.range(1, 3));
        }
        // 250 minus 50 per tier minus a draw of 0–30, kept within 5–255; tier 4 gives 20 to 50.
        it.Price = Byte(std::clamp(250 - tier * 50 - rng.range(0, 30), 5, 255));
        // Money follows price × 100, plus 50 in the base game, capped at 65534.
        it.Money = Word(std::min(65534, int(it.Price) * 100 + (baseGame ? 50 : 0)));
        it.bFind = 0;
        // Tiers 3 and 4 and all items of kinds 21 and 22 can be bought; special kind 23 is never a
        // reward.
        it.bBuy = tier >= 3 || kind == 21 || kind == 22 ? 1 : 0;
        it.bReward = kind == 23 ? 0 : 1;
        it.CG = Word(i);
    }
}

// Every slot is reset to the none markers first, so empty slots carry no data; only used tribes
// draw from the generator.
void fillTribes(std::array<TS13Tribe, kTribeCount>& tribes, bool baseGame)
{
    Rng rng(baseGame ? 0x781BE5B0ull : 0x781BE5A0ull);
    for (int t = 0; t < kTribeCount; ++t) {
        TS13Tribe& r = tribes[std::size_t(t)];
        r = TS13Tribe{};
        r.lp6 = kNoneByte;
        r.lp8 = kNoneWord;
        for (int k = 0; k < 4; ++k)
            r.LCity[k] = kNoneByte;
        r.SuboCity = kNoneByte;
        if (!tribeUsed(t))
            continue;
        // Picks the row of kTribeLands: t = 7 takes row 2.
        const int people = t % 5;
        r.lp6 = Byte(rng.range(0, 29));
        // The game numbers its tribes from 60; some new tribes have no number yet.
        r.lp8 = t >= 147 && t % 3 == 0 ? kNoneWord : Word(t + 60);
        const int lands = rng.range(1, 3);
        // One to three lands, taken from the row starting at column t % 4 and wrapping; unused
        // entries stay none.
        for (int k = 0; k < lands; ++k)
            r.LCity[k] = Byte(kTribeLands[people][(k + t) % 4]);
        r.lp12 = rng.chance(60) ? 1 : 0;
        // A subordinate city is always the tribe's first land.
        if (rng.chance(35)) {
            r.SuboCity = r.LCity[0];
            for (int k = 0; k < 4; ++k)
                r.Subord[k] = Byte(rng.range(0, 100));
        }
    }
}

// Fills the scenario-independent tables in a fixed order. Tactics, bonds and war scenes draw from
// one generator in that order, so reordering these blocks or changing a draw in any of them
// changes the tables after it; the other blocks use no draws.
void fillCatalog(Scenario& s, bool baseGame)
{
    Rng rng(baseGame ? 0xCA7A106B45Eull : 0xCA7A1060000ull);
    for (int t = 0; t < kTacticCount; ++t)
        fillTactic(s.S13TacticArr[std::size_t(t)], t, baseGame, rng);

    for (int a = 0; a < kArmCount; ++a) {
        const ArmDef& d = kArms[a];
        TS13Arm& r = s.S13ArmArr[std::size_t(a)];
        // The base game lowers the four combat values by 5, clamped at 0; Range, the hundredfold
        // values and the costs use the unadjusted numbers.
        const int adj = baseGame ? -5 : 0;
        r = TS13Arm{};
        // Types 0–2 are the field troops; the other types get no lp5, a cost surcharge of 1000 and
        // a durability of def × 30, at most 5000.
        const bool field = d.type <= 2;
        r.lp5 = field ? Byte(10 + d.type * 5) : kNoneByte;
        r.lp6 = Byte(d.type);
        r.lp7 = 0;
        r.lp8 = Byte(field ? 1 : 0);
        r.aType = d.type;
        r.Att = Byte(std::clamp(d.att + adj, 0, 250));
        r.Des = Byte(std::clamp(d.des + adj, 0, 250));
        r.Def = Byte(std::clamp(d.def + adj, 0, 250));
        r.Sup = Byte(std::clamp(d.sup + adj, 0, 250));
        r.Range = Byte(d.range);
        r.lp10 = Word(d.att * 100);
        r.lp12 = Word(d.def * 100);
        r.lp14 = Word(field ? d.att * 60 : 0);
        // Every ninth row from 4 on gets a special effect; a % 3 is 1 for rows 4, 13, 22 and 31.
        r.SpEff = a % 9 == 4 ? Byte(a % 3) : kNoneByte;
        r.Tech = d.tech;
        // Upper steps by 300 with the row's position in a cycle of nine, from 0 to 2400.
        r.Upper = Word(std::min(3000, (a % 9) * 300));
        r.Subord = d.tribe ? 1 : 0;
        // Only row 38 in the base game sets this flag.
        r.lp1B = a == 38 && baseGame ? 1 : 0;
        r.Expe = Word(std::min(5000, 100 + d.att * 10 + (field ? 0 : 1000)));
        r.Dura = Word(field ? 0 : std::min(5000, d.def * 30));
    }

    // Tribe type k belongs to group k / 5, which selects both its description in 部落类型.txt and its
    // fields here; group 3 instead names a tribe troop type.
    for (int k = 0; k < kTribeTypeCount; ++k) {
        TS13TribeType& r = s.S13TribeTypeArr[std::size_t(k)];
        const int kind = k / 5;
        r.lp5 = Byte(kind);
        r.lp6 = Byte(1 + k % 2);
        // Group 3 has no amount; the others step from 10 to 50 by k % 5, plus 5 in the base game.
        r.lp8 = Cardinal(kind == 3 ? 0 : 10 + (k % 5) * 10 + (baseGame ? 5 : 0));
        r.lpC = kind == 2 ? 2000 : 0;
        r.lp10 = kind == 3 ? Byte(armId(kTribeBoundArms[k % 5])) : kNoneByte;
    }

    // No draws here; every colour depends only on its index.
    for (int c = 0; c < kPowColorCount; ++c) {
        // Colours around the wheel, neighbours far apart so that adjacent forces differ.
        const int h = (c * 29) % kPowColorCount * 360 / kPowColorCount;
        // The hue picks one of six 60-degree sectors and f the position within it, mapped to
        // 0–255; hue 0 gives sector 0, f = 0, pure red 255, 0, 0.
        const int sector = h / 60, f = (h % 60) * 255 / 60;
        int rr = 0, gg = 0, bb = 0;
        switch (sector) {
        case 0: rr = 255, gg = f; break;
        case 1: rr = 255 - f, gg = 255; break;
        case 2: gg = 255, bb = f; break;
        case 3: gg = 255 - f, bb = 255; break;
        case 4: rr = f, bb = 255; break;
        default: rr = 255, bb = 255 - f; break;
        }
        const int dim = c % 3 == 2 ? 2 : 1; // every third colour darker
        TS13PowColor& r = s.S13PowColorArr[std::size_t(c)];
        r.lp5 = 1;
        r.lp6 = 0;
        r.lp7 = Byte(c % 4);
        r.R = Byte(rr / dim);
        r.G = Byte(gg / dim);
        r.B = Byte(bb / dim);
        if (baseGame) { // the base game paints its forces in other colours
            const Byte red = r.R;
            r.R = r.B;
            r.B = red;
        }
    }

    // The first five bonds, named 朋友 to 特殊绊 in catalogNames, get fixed pairs; the rest draw both
    // values.
    static const Byte kBondPresets[5][2] = {{0, 0}, {1, 1}, {1, 3}, {1, 3}, {2, 4}};
    for (int b = 0; b < kBondCount; ++b) {
        TS13Bond& r = s.S13BondArr[std::size_t(b)];
        if (b < 5) {
            r.lp5 = kBondPresets[b][0];
            r.lp6 = kBondPresets[b][1];
        } else {
            r.lp5 = Byte(rng.range(0, 2));
            r.lp6 = Byte(rng.range(0, 4));
        }
        // Only the drawn bonds shift in the base game, lp6 by one modulo 5, so 4 becomes 0.
        if (baseGame && b >= 5)
            r.lp6 = Byte((r.lp6 + 1) % 5);
    }

    for (int t = 0; t < kCityTechCount; ++t) {
        TS13PKCityTech& r = s.S13CityTechPKArr[std::size_t(t)];
        // Ids 95 to 97 and from 99 on are unused; 98 stays in use.
        const bool unused = t >= 95 && t != 98;
        // The size index 0–2 of techName for the sized techs, and 0 for 72 and 73.
        r.lp5 = unused ? kNoneByte : Byte(t < 72 || t >= 74 ? (t < 72 ? t % 3 : (t - 74) % 3) : 0);
        // 1000 + 250 × (t mod 24), plus 100 in the base game: t = 25 gives 1250.
        r.lp6 = unused ? kNoneWord : Word(1000 + (t % 24) * 250 + (baseGame ? 100 : 0));
        r.bOther1 = Byte(t % 4);
        r.bOther2 = Byte(unused ? 0 : 1);
    }

    // Ministers 0–6 are type 0, 7–13 type 1, the rest type 2.
    for (int m = 0; m < kMinisterCount; ++m)
        s.S13MinisterArr[std::size_t(m)].aType = Byte(m < 7 ? 0 : m < 14 ? 1 : 2);

    const auto& people = roster();
    // Used officer slots get their own slot number as both ids; every other set cycles through
    // 2000–2099. The base game takes the next id for the interior picture.
    for (int c = 0; c < kCGSetsCount; ++c) {
        TS13CGSets& r = s.S13CGSetsArr[std::size_t(c)];
        const bool person = c < kGeneralCount && people[std::size_t(c)].used;
        r.WarCG = Word(person ? c : 2000 + c % 100);
        r.InteriorCG = Word((person ? c : 2000 + c % 100) + (baseGame ? 1 : 0));
    }

    // Every scene is reset before filling, so fields fillWarScene leaves out stay zero.
    for (int w = 0; w < kWarScenePKCount; ++w) {
        TS13PKWarScene& r = s.S13WarScenePKArr[std::size_t(w)];
        r = TS13PKWarScene{};
        fillWarScene(r, w, baseGame, rng);
        // Fills bArr from the scene id after the named fields, using no draws.
        pattern(r.bArr, int(sizeof r.bArr), w);
    }

    // Indices up to 20 are read below: 0–11 for the reserved titles and 20 for one more.
    const std::vector<int> reserved = heroes();
    for (int p = 0; p < kPrestigeCount; ++p) {
        TS13PKPrestige& r = s.S13PKPrestigeArr[std::size_t(p)];
        int career = 0, chain = 0, level = 0;
        prestigeOf(p, career, chain, level);
        r = TS13PKPrestige{};
        r.Lv = Byte(level);
        // 1000 × (level + 1) × (career + 1): id 95 (career 3, level 3) gets 16000.
        r.if1 = Cardinal(1000 * (level + 1) * (career + 1));
        r.if2 = level >= 2 ? Cardinal(50 + level * 10) : kNoneCardinal;
        r.if3 = level == 3 ? Cardinal(career * 7 + chain) : kNoneCardinal;
        r.PreSystem = Byte(career);
        // Within a chain the levels are consecutive ids, so p − 1 is the title one level lower;
        // level 0 has none.
        r.RePrestige = level > 0 ? Byte(p - 1) : kNoneByte;
        for (int k = 0; k < 5; ++k)
            r.InherentGen[k] = kNoneWord;
        // Matches ids 23, 47, 71 and 95; career c takes heroes 3c to 3c + 2.
        if (level == 3 && chain == 5 && career < 4) {
            // The last chain's highest titles are reserved for the heroes of the roster.
            for (int k = 0; k < 3; ++k)
                r.InherentGen[k] = Word(reserved[std::size_t(career * 3 + k)]);
        }
        // Id 3, the top of career 0's first chain, takes hero 20.
        if (level == 3 && chain == 0 && career == 0)
            r.InherentGen[0] = Word(reserved[20]);
        r.ReputeV = Byte(level * 60 + chain * 5);
        for (int k = 0; k < 3; ++k)
            r.Tactical[k] = k < level ? Byte((p * 3 + k) % kTacticalCount) : kNoneByte;
        r.lp24 = Byte(level);
        r.lp25 = 0;
        r.lp26 = Byte(career);
        // Only career 3 from level 2 on grants a monarch command.
        r.MonarchCmd = career == 3 && level >= 2 ? Byte((p * 7) % kMonarchCmdCount) : kNoneByte;
        r.lp28 = Byte(chain);
        r.lp2E = level == 3 ? 1 : 0;
        r.lp2F = career < 2 ? 1 : 0;
    }

    for (int t = 0; t < kTacticalCount; ++t) {
        TS13PKTactical& r = s.S13PKTacticalArr[std::size_t(t)];
        // Tactical t repeats base t % 20 in form t / 20: t = 45 is base 5 in form 2, named 劝降之计.
        const TacticalDef& d = kTacticals[t % 20];
        const int form = t / 20;
        r = TS13PKTactical{};
        // 20 + 15 × form + base: t = 45 gives 20 + 30 + 5 = 55.
        r.TacticalV = Byte(20 + form * 15 + (t % 20));
        r.lp6 = Byte(form % 4);
        r.lp7 = d.effect;
        r.lp8 = r.lp9 = r.lpA = kNoneByte;
        r.lp8E = d.target;
        // Effects 26, 27 and 30 never get the added morale or second effect of the higher forms.
        const bool alone = d.effect == 26 || d.effect == 27 || d.effect == 30;
        if (!alone && form >= 2) {
            r.lp8 = d.target == 1 ? 3 : 4; // morale up for friends, down for the enemy
            r.lp8F = d.target == 1 ? 1 : 2;
        }
        if (!alone && form == 4) {
            r.lp9 = d.target == 1 ? 16 : 15;
            r.lp90 = 1;
        }
        r.Terrain = d.terrain;
        r.lpC = Byte(form);
        r.lpD = 0;
        r.lp10 = Byte(t % 7);
        pattern(r.bArr, int(sizeof r.bArr), t + 200);
        r.lp92 = Byte(t % 17);
        // Form 3 has none; the others take 720 per form step, plus 180 in the base game: t = 45
        // gives 2160.
        r.lp94 = form == 3 ? kNoneWord : Word(720 * (form + 1) + (baseGame ? 180 : 0));
    }

    // Each command sets one main field, m % 17, to 1 + (m / 17) % 5; commands from 50 on add a
    // second field and every 13th sets a third to 255. m = 52 gives field 1 = 4, field 6 = 2 and
    // field 12 = 255.
    for (int m = 0; m < kMonarchCmdCount; ++m) {
        TS13PKMonarchCmd& r = s.S13PKMonarchCmdArr[std::size_t(m)];
        r = TS13PKMonarchCmd{};
        // lp6 … lp16: seventeen effect bytes in a row.
        Byte* fields = reinterpret_cast<Byte*>(&r) + offsetof(TS13PKMonarchCmd, lp6);
        r.lp5 = Byte(m % 10);
        const int main = m % 17;
        fields[main] = Byte(1 + (m / 17) % 5);
        if (m >= 50)
            fields[(main + 5) % 17] = Byte(1 + m % 3);
        if (m % 13 == 0)
            fields[(main + 11) % 17] = 255; // the capped maximum
    }
}

// The lists come out in this order, but nameLists looks each one up by file name, so the order
// here is not the one the editor loads.
std::vector<std::pair<QString, QStringList>> catalogNames()
{
    std::vector<std::pair<QString, QStringList>> out;
    QStringList l;

    for (int i = 0; i < kItemsCount; ++i)
        l << itemName(i);
    out.emplace_back(u("名品.txt"), l);

    l.clear();
    for (int t = 0; t < kTacticCount; ++t)
        l << tacticName(t);
    out.emplace_back(u("战法.txt"), l);

    l.clear();
    for (const auto& a : kArms)
        l << u(a.name);
    out.emplace_back(u("兵种.txt"), l);

    l.clear();
    for (int t = 0; t < kTribeCount; ++t)
        l << tribeName(t);
    out.emplace_back(u("部落名.txt"), l);

    l.clear();
    for (const char* e : kTribeEffects)
        l << u(e);
    out.emplace_back(u("部落效果.txt"), l);

    l.clear();
    // Line k pairs effect name k with its group's description: k = 7 gives 牧草丰饶：农业收入增加.
    for (int k = 0; k < kTribeTypeCount; ++k)
        l << u(kTribeEffects[k]) + u("：") + u(kTribeEffectTexts[k / 5]);
    out.emplace_back(u("部落类型.txt"), l);

    l.clear();
    for (const char* p : kPosts)
        l << u(p);
    out.emplace_back(u("官爵.txt"), l);

    l.clear();
    for (int t = 0; t < kCityTechCount; ++t)
        l << techName(t);
    out.emplace_back(u("都市技术.txt"), l);

    l.clear();
    // The first five bond names are fixed; bonds from 5 on cycle through the 48 words, with 之绊 on
    // the first pass and 之誓 after it.
    static const char* const bonds[5] = {"朋友", "亲子", "夫妇", "义兄弟", "特殊绊"};
    for (const char* b : bonds)
        l << u(b);
    for (int b = 5; b < kBondCount; ++b)
        l << u(kBondWords[(b - 5) % 48]) + u(b - 5 < 48 ? "之绊" : "之誓");
    out.emplace_back(u("绊.txt"), l);

    l.clear();
    for (const char* c : kCountries)
        l << u(c);
    out.emplace_back(u("国号.txt"), l);

    l.clear();
    for (const char* m : kMinisterTraits)
        l << u(m);
    out.emplace_back(u("重臣.txt"), l);

    l.clear();
    for (int p = 0; p < kPrestigeCount; ++p)
        l << prestigeName(p);
    out.emplace_back(u("威名.txt"), l);

    l.clear();
    // Same split as the tactical records: form t / 20 fills its template with base t % 20.
    for (int t = 0; t < kTacticalCount; ++t)
        l << u(kTacticalForms[t / 20]).arg(u(kTacticals[t % 20].name));
    out.emplace_back(u("战术.txt"), l);

    l.clear();
    for (int m = 0; m < kMonarchCmdCount; ++m)
        l << u(kDecrees[m % 50]) + u(m < 50 ? "令" : "之诏");
    out.emplace_back(u("君令.txt"), l);

    l.clear();
    for (const char* p : kPasses)
        l << u(p);
    out.emplace_back(u("关隘.txt"), l);
    return out;
}

} // namespace trell::demo::detail
