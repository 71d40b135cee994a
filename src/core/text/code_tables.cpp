/*
 * Holds the fixed name tables for coded scenario fields, one std::array per code. The index of
 * each entry is the value stored for it, so the order of entries is the file format and must not
 * change. Two extra labels, ModelDefault and ModuleDefault, are appended by choiceList as the none
 * item of model fields. codeTable maps a CodeTableId to a read-only span over one of these arrays,
 * and choiceList walks that span to number and translate each entry. The arrays live at namespace
 * scope, so the spans stay valid while the program runs.
 */
#include "text/code_tables.h"

namespace trell::codes {

// The names stay Chinese here; the display code shows them translated (shownText with
// kCodesContext, through GetArrName and the choice lists), and QT_TRANSLATE_NOOP marks them for lupdate.
#define S(x) QStringLiteral(x)

// Six troop kinds, codes 0 to 5 by position. Inserting or reordering an entry here shifts the
// meaning of every later stored code. S turns the literal that QT_TRANSLATE_NOOP yields into a
// QStringLiteral.
const std::array<QString, 6> TroopKind = {
    S(QT_TRANSLATE_NOOP("Codes", "枪兵")), S(QT_TRANSLATE_NOOP("Codes", "骑兵")),
    S(QT_TRANSLATE_NOOP("Codes", "弓兵")), S(QT_TRANSLATE_NOOP("Codes", "兵器")),
    S(QT_TRANSLATE_NOOP("Codes", "船舰")), S(QT_TRANSLATE_NOOP("Codes", "守城兵器"))};
// The fourth entry is a single space wrapped in plain S with no translation mark, so lupdate
// collects nothing for it. codeTable cuts it off, so only the three named entries reach the choice
// lists.
const std::array<QString, 4> TroopSpecial = {S(QT_TRANSLATE_NOOP("Codes", "兵击上升")),
                                             S(QT_TRANSLATE_NOOP("Codes", "士气恢复")),
                                             S(QT_TRANSLATE_NOOP("Codes", "敌方士气减少")), S(" ")};
// Must not exceed TroopSpecial's size, since std::span::first with a larger count is undefined
// behaviour.
constexpr std::size_t kNamedTroopSpecials = 3;

// 24 item kinds, codes 0 to 23. Weapon further down has its own order, so an item kind code and a
// weapon code for the same name need not be equal. For example, the sword name is 1 here but 0 in
// Weapon.
const std::array<QString, 24> ItemKind = {S(QT_TRANSLATE_NOOP("Codes", "名马")), S(QT_TRANSLATE_NOOP("Codes", "剑")),
                                          S(QT_TRANSLATE_NOOP("Codes", "刀")),   S(QT_TRANSLATE_NOOP("Codes", "大刀")),
                                          S(QT_TRANSLATE_NOOP("Codes", "矛")),   S(QT_TRANSLATE_NOOP("Codes", "戟")),
                                          S(QT_TRANSLATE_NOOP("Codes", "斧")),   S(QT_TRANSLATE_NOOP("Codes", "鞭")),
                                          S(QT_TRANSLATE_NOOP("Codes", "打击")), S(QT_TRANSLATE_NOOP("Codes", "暗器")),
                                          S(QT_TRANSLATE_NOOP("Codes", "弓")),   S(QT_TRANSLATE_NOOP("Codes", "兵书")),
                                          S(QT_TRANSLATE_NOOP("Codes", "政书")), S(QT_TRANSLATE_NOOP("Codes", "史书")),
                                          S(QT_TRANSLATE_NOOP("Codes", "经书")), S(QT_TRANSLATE_NOOP("Codes", "论文")),
                                          S(QT_TRANSLATE_NOOP("Codes", "医书")), S(QT_TRANSLATE_NOOP("Codes", "奇书")),
                                          S(QT_TRANSLATE_NOOP("Codes", "地图")), S(QT_TRANSLATE_NOOP("Codes", "装饰")),
                                          S(QT_TRANSLATE_NOOP("Codes", "宝物")), S(QT_TRANSLATE_NOOP("Codes", "药")),
                                          S(QT_TRANSLATE_NOOP("Codes", "酒")),   S(QT_TRANSLATE_NOOP("Codes", "特殊"))};
// Seven effect codes, 0 to 6, in stored-value order like every table here.
const std::array<QString, 7> ItemEffect = {
    S(QT_TRANSLATE_NOOP("Codes", "统率")),     S(QT_TRANSLATE_NOOP("Codes", "武力")),
    S(QT_TRANSLATE_NOOP("Codes", "智力")),     S(QT_TRANSLATE_NOOP("Codes", "政治")),
    S(QT_TRANSLATE_NOOP("Codes", "确实撤退")), S(QT_TRANSLATE_NOOP("Codes", "延长寿命")),
    S(QT_TRANSLATE_NOOP("Codes", "存在感"))};
// Three states, codes 0 to 2. Its first name also appears as code 0 of OfficerState, but the two
// tables are separate and reached through different ids.
const std::array<QString, 3> ItemState = {S(QT_TRANSLATE_NOOP("Codes", "未登场")),
                                          S(QT_TRANSLATE_NOOP("Codes", "登场")), S(QT_TRANSLATE_NOOP("Codes", "保护"))};
// Each name carries its own number prefix, from 0 to 8, equal to its index. After them choiceList
// appends ModelDefault, unnumbered, when the field's last value means none.
const std::array<QString, 9> WeaponModel = {
    S(QT_TRANSLATE_NOOP("Codes", "0-剑")),    S(QT_TRANSLATE_NOOP("Codes", "1-刀")),
    S(QT_TRANSLATE_NOOP("Codes", "2-斧")),    S(QT_TRANSLATE_NOOP("Codes", "3-蛇矛")),
    S(QT_TRANSLATE_NOOP("Codes", "4-枪")),    S(QT_TRANSLATE_NOOP("Codes", "5-矛")),
    S(QT_TRANSLATE_NOOP("Codes", "6-大刀")),  S(QT_TRANSLATE_NOOP("Codes", "7-戟")),
    S(QT_TRANSLATE_NOOP("Codes", "8-方天戟"))};
// Eight entries whose prefixes, 0 to 7, match their indices, like WeaponModel.
const std::array<QString, 8> HorseModel = {
    S(QT_TRANSLATE_NOOP("Codes", "0-大宛马")), S(QT_TRANSLATE_NOOP("Codes", "1-果下马")),
    S(QT_TRANSLATE_NOOP("Codes", "2-白马")),   S(QT_TRANSLATE_NOOP("Codes", "3-凉州马")),
    S(QT_TRANSLATE_NOOP("Codes", "4-匈奴马")), S(QT_TRANSLATE_NOOP("Codes", "5-黑色马")),
    S(QT_TRANSLATE_NOOP("Codes", "6-的卢")),   S(QT_TRANSLATE_NOOP("Codes", "7-赤兔马"))};
// The none item of WeaponModel and HorseModel fields. Its text already names 255, the stored value
// choices.h gives for the none item, so choiceList adds no number to it.
const QString ModelDefault = S(QT_TRANSLATE_NOOP("Codes", "255-默认"));

// 20 specialties, codes 0 to 19.
const std::array<QString, 20> Specialty = {
    S(QT_TRANSLATE_NOOP("Codes", "商业")), S(QT_TRANSLATE_NOOP("Codes", "农业")), S(QT_TRANSLATE_NOOP("Codes", "文化")),
    S(QT_TRANSLATE_NOOP("Codes", "训练")), S(QT_TRANSLATE_NOOP("Codes", "巡察")), S(QT_TRANSLATE_NOOP("Codes", "驳倒")),
    S(QT_TRANSLATE_NOOP("Codes", "交涉")), S(QT_TRANSLATE_NOOP("Codes", "口才")), S(QT_TRANSLATE_NOOP("Codes", "人德")),
    S(QT_TRANSLATE_NOOP("Codes", "威风")), S(QT_TRANSLATE_NOOP("Codes", "神速")), S(QT_TRANSLATE_NOOP("Codes", "奋战")),
    S(QT_TRANSLATE_NOOP("Codes", "连战")), S(QT_TRANSLATE_NOOP("Codes", "攻城")), S(QT_TRANSLATE_NOOP("Codes", "兵器")),
    S(QT_TRANSLATE_NOOP("Codes", "坚守")), S(QT_TRANSLATE_NOOP("Codes", "水练")), S(QT_TRANSLATE_NOOP("Codes", "单挑")),
    S(QT_TRANSLATE_NOOP("Codes", "豪杰")), S(QT_TRANSLATE_NOOP("Codes", "鬼谋"))};

// Eight officer states, codes 0 to 7.
const std::array<QString, 8> OfficerState = {
    S(QT_TRANSLATE_NOOP("Codes", "未登场")), S(QT_TRANSLATE_NOOP("Codes", "未发现")),
    S(QT_TRANSLATE_NOOP("Codes", "在野")),   S(QT_TRANSLATE_NOOP("Codes", "现役")),
    S(QT_TRANSLATE_NOOP("Codes", "俘虏")),   S(QT_TRANSLATE_NOOP("Codes", "死亡")),
    S(QT_TRANSLATE_NOOP("Codes", "特殊")),   S(QT_TRANSLATE_NOOP("Codes", "事件"))};
// Two codes, 0 and 1.
const std::array<QString, 2> Sex = {S(QT_TRANSLATE_NOOP("Codes", "男")), S(QT_TRANSLATE_NOOP("Codes", "女"))};
// Letter grades stored as 0 to 3 and shown as C, B, A, S in that order. They use plain S with no
// translation mark, so lupdate collects nothing for them.
const std::array<QString, 4> Rank = {S("C"), S("B"), S("A"), S("S")};
// Ten property codes, 0 to 9.
const std::array<QString, 10> OfficerProperty = {
    S(QT_TRANSLATE_NOOP("Codes", "史实男性")), S(QT_TRANSLATE_NOOP("Codes", "史实女性")),
    S(QT_TRANSLATE_NOOP("Codes", "中立女性")), S(QT_TRANSLATE_NOOP("Codes", "异民族固有")),
    S(QT_TRANSLATE_NOOP("Codes", "登录武将")), S(QT_TRANSLATE_NOOP("Codes", "古代武将")),
    S(QT_TRANSLATE_NOOP("Codes", "架空武将")), S(QT_TRANSLATE_NOOP("Codes", "通用武将")),
    S(QT_TRANSLATE_NOOP("Codes", "交流人物")), S(QT_TRANSLATE_NOOP("Codes", "事件人物"))};
// Five levels, codes 0 to 4, in the order shown.
const std::array<QString, 5> Regard = {S(QT_TRANSLATE_NOOP("Codes", "无视")), S(QT_TRANSLATE_NOOP("Codes", "轻视")),
                                       S(QT_TRANSLATE_NOOP("Codes", "普通")), S(QT_TRANSLATE_NOOP("Codes", "重视")),
                                       S(QT_TRANSLATE_NOOP("Codes", "最重视"))};
// 11 weapon codes, 0 to 10. This order differs from ItemKind's and from WeaponModel's, so none of
// these tables can stand in for another.
const std::array<QString, 11> Weapon = {S(QT_TRANSLATE_NOOP("Codes", "剑")),     S(QT_TRANSLATE_NOOP("Codes", "刀")),
                                        S(QT_TRANSLATE_NOOP("Codes", "斧")),     S(QT_TRANSLATE_NOOP("Codes", "蛇矛")),
                                        S(QT_TRANSLATE_NOOP("Codes", "枪")),     S(QT_TRANSLATE_NOOP("Codes", "长枪")),
                                        S(QT_TRANSLATE_NOOP("Codes", "偃月刀")), S(QT_TRANSLATE_NOOP("Codes", "戟")),
                                        S(QT_TRANSLATE_NOOP("Codes", "方天戟")), S(QT_TRANSLATE_NOOP("Codes", "弓")),
                                        S(QT_TRANSLATE_NOOP("Codes", "羽扇"))};
// 48 voice codes, 0 to 47, in stored order. A numbered field shows the index in front of each
// name.
const std::array<QString, 48> Voice = {
    S(QT_TRANSLATE_NOOP("Codes", "年轻男")),   S(QT_TRANSLATE_NOOP("Codes", "勇将男")),
    S(QT_TRANSLATE_NOOP("Codes", "粗鲁男")),   S(QT_TRANSLATE_NOOP("Codes", "豪快男")),
    S(QT_TRANSLATE_NOOP("Codes", "老将男")),   S(QT_TRANSLATE_NOOP("Codes", "普通男")),
    S(QT_TRANSLATE_NOOP("Codes", "礼节男")),   S(QT_TRANSLATE_NOOP("Codes", "策士男")),
    S(QT_TRANSLATE_NOOP("Codes", "能吏男")),   S(QT_TRANSLATE_NOOP("Codes", "狡猾男")),
    S(QT_TRANSLATE_NOOP("Codes", "普通女")),   S(QT_TRANSLATE_NOOP("Codes", "贤明女")),
    S(QT_TRANSLATE_NOOP("Codes", "勇敢女")),   S(QT_TRANSLATE_NOOP("Codes", "妖艳女")),
    S(QT_TRANSLATE_NOOP("Codes", "刘备")),     S(QT_TRANSLATE_NOOP("Codes", "关羽")),
    S(QT_TRANSLATE_NOOP("Codes", "张飞")),     S(QT_TRANSLATE_NOOP("Codes", "曹操")),
    S(QT_TRANSLATE_NOOP("Codes", "孙坚")),     S(QT_TRANSLATE_NOOP("Codes", "孙策")),
    S(QT_TRANSLATE_NOOP("Codes", "孙权")),     S(QT_TRANSLATE_NOOP("Codes", "诸葛亮")),
    S(QT_TRANSLATE_NOOP("Codes", "吕布")),     S(QT_TRANSLATE_NOOP("Codes", "赵云")),
    S(QT_TRANSLATE_NOOP("Codes", "张辽")),     S(QT_TRANSLATE_NOOP("Codes", "马超")),
    S(QT_TRANSLATE_NOOP("Codes", "周瑜")),     S(QT_TRANSLATE_NOOP("Codes", "陆逊")),
    S(QT_TRANSLATE_NOOP("Codes", "姜维")),     S(QT_TRANSLATE_NOOP("Codes", "徐庶")),
    S(QT_TRANSLATE_NOOP("Codes", "郭嘉")),     S(QT_TRANSLATE_NOOP("Codes", "司马懿")),
    S(QT_TRANSLATE_NOOP("Codes", "夏侯惇")),   S(QT_TRANSLATE_NOOP("Codes", "甘宁")),
    S(QT_TRANSLATE_NOOP("Codes", "庞统")),     S(QT_TRANSLATE_NOOP("Codes", "贾诩")),
    S(QT_TRANSLATE_NOOP("Codes", "魏延")),     S(QT_TRANSLATE_NOOP("Codes", "袁绍")),
    S(QT_TRANSLATE_NOOP("Codes", "张角")),     S(QT_TRANSLATE_NOOP("Codes", "董卓")),
    S(QT_TRANSLATE_NOOP("Codes", "许褚")),     S(QT_TRANSLATE_NOOP("Codes", "典韦")),
    S(QT_TRANSLATE_NOOP("Codes", "徐晃")),     S(QT_TRANSLATE_NOOP("Codes", "通用文官")),
    S(QT_TRANSLATE_NOOP("Codes", "通用武官")), S(QT_TRANSLATE_NOOP("Codes", "士兵")),
    S(QT_TRANSLATE_NOOP("Codes", "单子")),     S(QT_TRANSLATE_NOOP("Codes", "传令"))};
// 38 model codes, 0 to 37. For a field whose last value means none, choiceList follows them with
// ModuleDefault, numbered with the field's none value rather than with 38.
const std::array<QString, 38> Module = {S(QT_TRANSLATE_NOOP("Codes", "刘备")),
                                        S(QT_TRANSLATE_NOOP("Codes", "诸葛亮")),
                                        S(QT_TRANSLATE_NOOP("Codes", "关羽")),
                                        S(QT_TRANSLATE_NOOP("Codes", "张飞")),
                                        S(QT_TRANSLATE_NOOP("Codes", "赵云")),
                                        S(QT_TRANSLATE_NOOP("Codes", "曹操")),
                                        S(QT_TRANSLATE_NOOP("Codes", "甘宁")),
                                        S(QT_TRANSLATE_NOOP("Codes", "吕布")),
                                        S(QT_TRANSLATE_NOOP("Codes", "许褚")),
                                        S(QT_TRANSLATE_NOOP("Codes", "张辽")),
                                        S(QT_TRANSLATE_NOOP("Codes", "周瑜")),
                                        S(QT_TRANSLATE_NOOP("Codes", "孙权")),
                                        S(QT_TRANSLATE_NOOP("Codes", "马超")),
                                        S(QT_TRANSLATE_NOOP("Codes", "黄忠")),
                                        S(QT_TRANSLATE_NOOP("Codes", "徐晃红袍胡子")),
                                        S(QT_TRANSLATE_NOOP("Codes", "太史慈")),
                                        S(QT_TRANSLATE_NOOP("Codes", "貂蝉")),
                                        S(QT_TRANSLATE_NOOP("Codes", "孙尚香")),
                                        S(QT_TRANSLATE_NOOP("Codes", "夏侯惇（独眼）")),
                                        S(QT_TRANSLATE_NOOP("Codes", "夏侯惇标准胡子将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "帝王胡子")),
                                        S(QT_TRANSLATE_NOOP("Codes", "君主短胡子")),
                                        S(QT_TRANSLATE_NOOP("Codes", "女君主")),
                                        S(QT_TRANSLATE_NOOP("Codes", "牛角胡子大将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "牛角小胡子普通将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "标准男青年武将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "标准女青年武将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "中老年大将短披风")),
                                        S(QT_TRANSLATE_NOOP("Codes", "类庞德武将头巾帽")),
                                        S(QT_TRANSLATE_NOOP("Codes", "老将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "年轻文官")),
                                        S(QT_TRANSLATE_NOOP("Codes", "金冠胡子文武兼备")),
                                        S(QT_TRANSLATE_NOOP("Codes", "文官短须")),
                                        S(QT_TRANSLATE_NOOP("Codes", "男装女书生武将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "黑衣关羽帽胡子武将")),
                                        S(QT_TRANSLATE_NOOP("Codes", "黑衣刘备短须文官")),
                                        S(QT_TRANSLATE_NOOP("Codes", "老文官无须")),
                                        S(QT_TRANSLATE_NOOP("Codes", "南蛮胡子"))};
// The none item of Module fields. Unlike ModelDefault, its text holds no number, so numbered puts
// f.none in front when the field uses numbering.
const QString ModuleDefault = S(QT_TRANSLATE_NOOP("Codes", "（默认模组）"));
// Four codes, 0 to 3.
const std::array<QString, 4> Character = {S(QT_TRANSLATE_NOOP("Codes", "小心")), S(QT_TRANSLATE_NOOP("Codes", "冷静")),
                                          S(QT_TRANSLATE_NOOP("Codes", "大胆")), S(QT_TRANSLATE_NOOP("Codes", "莽撞"))};
// Two codes, 0 and 1.
const std::array<QString, 2> OfficerType = {S(QT_TRANSLATE_NOOP("Codes", "文官")),
                                            S(QT_TRANSLATE_NOOP("Codes", "武官"))};
// Three symbol codes, 0 to 2. Like Rank, they carry no translation mark.
const std::array<QString, 3> Sot = {S("×"), S("△"), S("○")};
// Three codes, 0 to 2.
const std::array<QString, 3> Material = {S(QT_TRANSLATE_NOOP("Codes", "无欲")), S(QT_TRANSLATE_NOOP("Codes", "普通")),
                                         S(QT_TRANSLATE_NOOP("Codes", "贪心"))};
// Three codes, 0 to 2.
const std::array<QString, 3> Injure = {S(QT_TRANSLATE_NOOP("Codes", "健康")), S(QT_TRANSLATE_NOOP("Codes", "生病")),
                                       S(QT_TRANSLATE_NOOP("Codes", "负伤"))};
// Two untranslated symbols. Code 0 shows ○ here but x in YesNo, so a field must name the table
// whose order it stores.
const std::array<QString, 2> Death = {S("○"), S("×")};

// Six codes, 0 to 5. WarRegion below has seven entries, so a field must name the table whose range
// it uses.
const std::array<QString, 6> Region = {S(QT_TRANSLATE_NOOP("Codes", "河北")), S(QT_TRANSLATE_NOOP("Codes", "中原")),
                                       S(QT_TRANSLATE_NOOP("Codes", "西北")), S(QT_TRANSLATE_NOOP("Codes", "巴蜀")),
                                       S(QT_TRANSLATE_NOOP("Codes", "荊楚")), S(QT_TRANSLATE_NOOP("Codes", "吳越"))};
// 14 province codes, 0 to 13.
const std::array<QString, 14> Province = {
    S(QT_TRANSLATE_NOOP("Codes", "幽州")), S(QT_TRANSLATE_NOOP("Codes", "冀州")), S(QT_TRANSLATE_NOOP("Codes", "并州")),
    S(QT_TRANSLATE_NOOP("Codes", "青州")), S(QT_TRANSLATE_NOOP("Codes", "徐州")), S(QT_TRANSLATE_NOOP("Codes", "兖州")),
    S(QT_TRANSLATE_NOOP("Codes", "豫州")), S(QT_TRANSLATE_NOOP("Codes", "司隶")), S(QT_TRANSLATE_NOOP("Codes", "雍州")),
    S(QT_TRANSLATE_NOOP("Codes", "凉州")), S(QT_TRANSLATE_NOOP("Codes", "益州")), S(QT_TRANSLATE_NOOP("Codes", "荆州")),
    S(QT_TRANSLATE_NOOP("Codes", "扬州")), S(QT_TRANSLATE_NOOP("Codes", "交州"))};
// Four levels, codes 0 to 3.
const std::array<QString, 4> Prosperity = {S(QT_TRANSLATE_NOOP("Codes", "废墟")), S(QT_TRANSLATE_NOOP("Codes", "低")),
                                           S(QT_TRANSLATE_NOOP("Codes", "中")), S(QT_TRANSLATE_NOOP("Codes", "高"))};
// 34 facility codes, 0 to 33. Each entry keeps its index as its code, whatever its name says.
const std::array<QString, 34> Facility = {
    S(QT_TRANSLATE_NOOP("Codes", "市场")),       S(QT_TRANSLATE_NOOP("Codes", "饭店")),
    S(QT_TRANSLATE_NOOP("Codes", "大商家")),     S(QT_TRANSLATE_NOOP("Codes", "游戏场")),
    S(QT_TRANSLATE_NOOP("Codes", "交易所")),     S(QT_TRANSLATE_NOOP("Codes", "酿造所")),
    S(QT_TRANSLATE_NOOP("Codes", "铸造所")),     S(QT_TRANSLATE_NOOP("Codes", "农地")),
    S(QT_TRANSLATE_NOOP("Codes", "果树园")),     S(QT_TRANSLATE_NOOP("Codes", "大农家")),
    S(QT_TRANSLATE_NOOP("Codes", "养鸡场")),     S(QT_TRANSLATE_NOOP("Codes", "蓄水池")),
    S(QT_TRANSLATE_NOOP("Codes", "谷仓")),       S(QT_TRANSLATE_NOOP("Codes", "品种改良所")),
    S(QT_TRANSLATE_NOOP("Codes", "学舍")),       S(QT_TRANSLATE_NOOP("Codes", "清谈所")),
    S(QT_TRANSLATE_NOOP("Codes", "儒学所")),     S(QT_TRANSLATE_NOOP("Codes", "算术所")),
    S(QT_TRANSLATE_NOOP("Codes", "医学所")),     S(QT_TRANSLATE_NOOP("Codes", "天文台")),
    S(QT_TRANSLATE_NOOP("Codes", "太学")),       S(QT_TRANSLATE_NOOP("Codes", "兵营")),
    S(QT_TRANSLATE_NOOP("Codes", "行军训练所")), S(QT_TRANSLATE_NOOP("Codes", "战斗训练所")),
    S(QT_TRANSLATE_NOOP("Codes", "枪兵训练所")), S(QT_TRANSLATE_NOOP("Codes", "骑兵训练所")),
    S(QT_TRANSLATE_NOOP("Codes", "弓兵训练所")), S(QT_TRANSLATE_NOOP("Codes", "特殊训练所")),
    S(QT_TRANSLATE_NOOP("Codes", "设施名称28")), S(QT_TRANSLATE_NOOP("Codes", "设施名称29")),
    S(QT_TRANSLATE_NOOP("Codes", "讨伐盗贼")),   S(QT_TRANSLATE_NOOP("Codes", "讨伐盗贼首领")),
    S(QT_TRANSLATE_NOOP("Codes", "讨伐盗贼王")), S(QT_TRANSLATE_NOOP("Codes", "讨伐盗贼失败"))};

// Seven codes, 0 to 6, one more than Region.
const std::array<QString, 7> WarRegion = {S(QT_TRANSLATE_NOOP("Codes", "河北")), S(QT_TRANSLATE_NOOP("Codes", "中原")),
                                          S(QT_TRANSLATE_NOOP("Codes", "西北")), S(QT_TRANSLATE_NOOP("Codes", "巴蜀")),
                                          S(QT_TRANSLATE_NOOP("Codes", "荆楚")), S(QT_TRANSLATE_NOOP("Codes", "吴越")),
                                          S(QT_TRANSLATE_NOOP("Codes", "南蛮"))};

// Six codes, 0 to 5.
const std::array<QString, 6> PrestigeSystem = {
    S(QT_TRANSLATE_NOOP("Codes", "将军")), S(QT_TRANSLATE_NOOP("Codes", "武官")),
    S(QT_TRANSLATE_NOOP("Codes", "军师")), S(QT_TRANSLATE_NOOP("Codes", "官吏")),
    S(QT_TRANSLATE_NOOP("Codes", "侠客")), S(QT_TRANSLATE_NOOP("Codes", "商人"))};
// 19 terrain codes, 0 to 18.
const std::array<QString, 19> Terrain = {
    S(QT_TRANSLATE_NOOP("Codes", "平地")),   S(QT_TRANSLATE_NOOP("Codes", "山岳")),
    S(QT_TRANSLATE_NOOP("Codes", "崖")),     S(QT_TRANSLATE_NOOP("Codes", "草地")),
    S(QT_TRANSLATE_NOOP("Codes", "森林")),   S(QT_TRANSLATE_NOOP("Codes", "湿地")),
    S(QT_TRANSLATE_NOOP("Codes", "桥")),     S(QT_TRANSLATE_NOOP("Codes", "城墙")),
    S(QT_TRANSLATE_NOOP("Codes", "阶梯")),   S(QT_TRANSLATE_NOOP("Codes", "城墙")),
    S(QT_TRANSLATE_NOOP("Codes", "河")),     S(QT_TRANSLATE_NOOP("Codes", "近海")),
    S(QT_TRANSLATE_NOOP("Codes", "远海")),   S(QT_TRANSLATE_NOOP("Codes", "本营")),
    S(QT_TRANSLATE_NOOP("Codes", "阵")),     S(QT_TRANSLATE_NOOP("Codes", "门")),
    S(QT_TRANSLATE_NOOP("Codes", "壕沟上")), S(QT_TRANSLATE_NOOP("Codes", "壕沟下")),
    S(QT_TRANSLATE_NOOP("Codes", "民家"))};
// Three codes, 0 to 2.
const std::array<QString, 3> MinisterKind = {S(QT_TRANSLATE_NOOP("Codes", "军师")),
                                             S(QT_TRANSLATE_NOOP("Codes", "内政")),
                                             S(QT_TRANSLATE_NOOP("Codes", "军事"))};

// Three levels, codes 0 to 2.
const std::array<QString, 3> Difficulty = {S(QT_TRANSLATE_NOOP("Codes", "初级")), S(QT_TRANSLATE_NOOP("Codes", "中级")),
                                           S(QT_TRANSLATE_NOOP("Codes", "上级"))};
// Three codes, 0 to 2.
const std::array<QString, 3> Lifespan = {S(QT_TRANSLATE_NOOP("Codes", "史实")), S(QT_TRANSLATE_NOOP("Codes", "长寿")),
                                         S(QT_TRANSLATE_NOOP("Codes", "无"))};
// Two codes, 0 and 1.
const std::array<QString, 2> PresentAbsent = {S(QT_TRANSLATE_NOOP("Codes", "有")), S(QT_TRANSLATE_NOOP("Codes", "无"))};
// Two codes, 0 and 1.
const std::array<QString, 2> FemaleOfficers = {S(QT_TRANSLATE_NOOP("Codes", "武将待遇")),
                                               S(QT_TRANSLATE_NOOP("Codes", "仅限事件"))};
// Two codes, 0 and 1.
const std::array<QString, 2> HistoricalFictional = {S(QT_TRANSLATE_NOOP("Codes", "史实")),
                                                    S(QT_TRANSLATE_NOOP("Codes", "虚构"))};
// Two codes, 0 and 1.
const std::array<QString, 2> ForceBehaviour = {S(QT_TRANSLATE_NOOP("Codes", "基于史实")),
                                               S(QT_TRANSLATE_NOOP("Codes", "虚构"))};

// Code 0 shows x and code 1 shows ○. Neither is marked for translation.
const std::array<QString, 2> YesNo = {S("x"), S("○")};

#undef S

// Returns a span over the table for id, with every entry's index equal to its stored code. Each
// std::array converts to a span of its full size, so the array lengths above are the code counts
// the choice lists offer.
std::span<const QString> codeTable(CodeTableId id)
{
    switch (id) {
    case CodeTableId::TroopKind: return TroopKind;
    // A prefix span over the same array, so its three entries keep their own indices as codes.
    case CodeTableId::TroopSpecial: return std::span<const QString>(TroopSpecial).first(kNamedTroopSpecials);
    case CodeTableId::ItemKind: return ItemKind;
    case CodeTableId::ItemEffect: return ItemEffect;
    case CodeTableId::ItemState: return ItemState;
    case CodeTableId::WeaponModel: return WeaponModel;
    case CodeTableId::HorseModel: return HorseModel;
    case CodeTableId::Specialty: return Specialty;
    case CodeTableId::OfficerState: return OfficerState;
    case CodeTableId::Sex: return Sex;
    case CodeTableId::Rank: return Rank;
    case CodeTableId::OfficerProperty: return OfficerProperty;
    case CodeTableId::Regard: return Regard;
    case CodeTableId::Weapon: return Weapon;
    case CodeTableId::Voice: return Voice;
    case CodeTableId::Module: return Module;
    case CodeTableId::Character: return Character;
    case CodeTableId::OfficerType: return OfficerType;
    case CodeTableId::Sot: return Sot;
    case CodeTableId::Material: return Material;
    case CodeTableId::Injure: return Injure;
    case CodeTableId::Death: return Death;
    case CodeTableId::Region: return Region;
    case CodeTableId::Province: return Province;
    case CodeTableId::Prosperity: return Prosperity;
    case CodeTableId::Facility: return Facility;
    case CodeTableId::WarRegion: return WarRegion;
    case CodeTableId::PrestigeSystem: return PrestigeSystem;
    case CodeTableId::Terrain: return Terrain;
    case CodeTableId::MinisterKind: return MinisterKind;
    case CodeTableId::Difficulty: return Difficulty;
    case CodeTableId::Lifespan: return Lifespan;
    case CodeTableId::PresentAbsent: return PresentAbsent;
    case CodeTableId::FemaleOfficers: return FemaleOfficers;
    case CodeTableId::HistoricalFictional: return HistoricalFictional;
    case CodeTableId::ForceBehaviour: return ForceBehaviour;
    case CodeTableId::YesNo: return YesNo;
    }
    // Reached only for an id outside the listed enumerators. The empty span gives choiceList no
    // code items, only the none item when lastIsNone is set.
    return {};
}

} // namespace trell::codes
