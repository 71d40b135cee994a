#include "text/code_tables.h"

namespace trell::codes {

#define S(x) QStringLiteral(x)

const std::array<QString, 6> TroopKind = {S("枪兵"), S("骑兵"), S("弓兵"), S("兵器"), S("船舰"), S("守城兵器")};
const std::array<QString, 4> TroopSpecial = {S("兵击上升"), S("士气恢复"), S("敌方士气减少"), S(" ")};
constexpr std::size_t kNamedTroopSpecials = 3;

const std::array<QString, 24> ItemKind = {S("名马"), S("剑"),   S("刀"),   S("大刀"), S("矛"),   S("戟"),
                                          S("斧"),   S("鞭"),   S("打击"), S("暗器"), S("弓"),   S("兵书"),
                                          S("政书"), S("史书"), S("经书"), S("论文"), S("医书"), S("奇书"),
                                          S("地图"), S("装饰"), S("宝物"), S("药"),   S("酒"),   S("特殊")};
const std::array<QString, 7> ItemEffect = {S("统率"),     S("武力"),     S("智力"),  S("政治"),
                                           S("确实撤退"), S("延长寿命"), S("存在感")};
const std::array<QString, 3> ItemState = {S("未登场"), S("登场"), S("保护")};
const std::array<QString, 9> WeaponModel = {S("0-剑"), S("1-刀"),   S("2-斧"), S("3-蛇矛"),  S("4-枪"),
                                            S("5-矛"), S("6-大刀"), S("7-戟"), S("8-方天戟")};
const std::array<QString, 8> HorseModel = {S("0-大宛马"), S("1-果下马"), S("2-白马"), S("3-凉州马"),
                                           S("4-匈奴马"), S("5-黑色马"), S("6-的卢"), S("7-赤兔马")};
const QString ModelDefault = S("255-默认");

const std::array<QString, 20> Specialty = {S("商业"), S("农业"), S("文化"), S("训练"), S("巡察"), S("驳倒"), S("交涉"),
                                           S("口才"), S("人德"), S("威风"), S("神速"), S("奋战"), S("连战"), S("攻城"),
                                           S("兵器"), S("坚守"), S("水练"), S("单挑"), S("豪杰"), S("鬼谋")};

const std::array<QString, 8> OfficerState = {S("未登场"), S("未发现"), S("在野"), S("现役"),
                                             S("俘虏"),   S("死亡"),   S("特殊"), S("事件")};
const std::array<QString, 2> Sex = {S("男"), S("女")};
const std::array<QString, 4> Rank = {S("C"), S("B"), S("A"), S("S")};
const std::array<QString, 10> OfficerProperty = {S("史实男性"), S("史实女性"), S("中立女性"), S("异民族固有"),
                                                 S("登录武将"), S("古代武将"), S("架空武将"), S("通用武将"),
                                                 S("交流人物"), S("事件人物")};
const std::array<QString, 5> Regard = {S("无视"), S("轻视"), S("普通"), S("重视"), S("最重视")};
const std::array<QString, 11> Weapon = {S("剑"),     S("刀"), S("斧"),     S("蛇矛"), S("枪"),  S("长枪"),
                                        S("偃月刀"), S("戟"), S("方天戟"), S("弓"),   S("羽扇")};
const std::array<QString, 48> Voice = {
    S("年轻男"), S("勇将男"), S("粗鲁男"), S("豪快男"),   S("老将男"),   S("普通男"), S("礼节男"), S("策士男"),
    S("能吏男"), S("狡猾男"), S("普通女"), S("贤明女"),   S("勇敢女"),   S("妖艳女"), S("刘备"),   S("关羽"),
    S("张飞"),   S("曹操"),   S("孙坚"),   S("孙策"),     S("孙权"),     S("诸葛亮"), S("吕布"),   S("赵云"),
    S("张辽"),   S("马超"),   S("周瑜"),   S("陆逊"),     S("姜维"),     S("徐庶"),   S("郭嘉"),   S("司马懿"),
    S("夏侯惇"), S("甘宁"),   S("庞统"),   S("贾诩"),     S("魏延"),     S("袁绍"),   S("张角"),   S("董卓"),
    S("许褚"),   S("典韦"),   S("徐晃"),   S("通用文官"), S("通用武官"), S("士兵"),   S("单子"),   S("传令")};
const std::array<QString, 38> Module = {S("刘备"),
                                        S("诸葛亮"),
                                        S("关羽"),
                                        S("张飞"),
                                        S("赵云"),
                                        S("曹操"),
                                        S("甘宁"),
                                        S("吕布"),
                                        S("许褚"),
                                        S("张辽"),
                                        S("周瑜"),
                                        S("孙权"),
                                        S("马超"),
                                        S("黄忠"),
                                        S("徐晃红袍胡子"),
                                        S("太史慈"),
                                        S("貂蝉"),
                                        S("孙尚香"),
                                        S("夏侯惇（独眼）"),
                                        S("夏侯惇标准胡子将"),
                                        S("帝王胡子"),
                                        S("君主短胡子"),
                                        S("女君主"),
                                        S("牛角胡子大将"),
                                        S("牛角小胡子普通将"),
                                        S("标准男青年武将"),
                                        S("标准女青年武将"),
                                        S("中老年大将短披风"),
                                        S("类庞德武将头巾帽"),
                                        S("老将"),
                                        S("年轻文官"),
                                        S("金冠胡子文武兼备"),
                                        S("文官短须"),
                                        S("男装女书生武将"),
                                        S("黑衣关羽帽胡子武将"),
                                        S("黑衣刘备短须文官"),
                                        S("老文官无须"),
                                        S("南蛮胡子")};
const QString ModuleDefault = S("（默认模组）");
const std::array<QString, 4> Character = {S("小心"), S("冷静"), S("大胆"), S("莽撞")};
const std::array<QString, 2> OfficerType = {S("文官"), S("武官")};
const std::array<QString, 3> Sot = {S("×"), S("△"), S("○")};
const std::array<QString, 3> Material = {S("无欲"), S("普通"), S("贪心")};
const std::array<QString, 3> Injure = {S("健康"), S("生病"), S("负伤")};
const std::array<QString, 2> Death = {S("○"), S("×")};

const std::array<QString, 6> Region = {S("河北"), S("中原"), S("西北"), S("巴蜀"), S("荊楚"), S("吳越")};
const std::array<QString, 14> Province = {S("幽州"), S("冀州"), S("并州"), S("青州"), S("徐州"), S("兖州"), S("豫州"),
                                          S("司隶"), S("雍州"), S("凉州"), S("益州"), S("荆州"), S("扬州"), S("交州")};
const std::array<QString, 4> Prosperity = {S("废墟"), S("低"), S("中"), S("高")};
const std::array<QString, 34> Facility = {
    S("市场"),       S("饭店"),         S("大商家"),     S("游戏场"),      S("交易所"),     S("酿造所"),
    S("铸造所"),     S("农地"),         S("果树园"),     S("大农家"),      S("养鸡场"),     S("蓄水池"),
    S("谷仓"),       S("品种改良所"),   S("学舍"),       S("清谈所"),      S("儒学所"),     S("算术所"),
    S("医学所"),     S("天文台"),       S("太学"),       S("兵营"),        S("行军训练所"), S("战斗训练所"),
    S("枪兵训练所"), S("骑兵训练所"),   S("弓兵训练所"), S("特殊训练所"),  S("设施名称28"), S("设施名称29"),
    S("讨伐盗贼"),   S("讨伐盗贼首领"), S("讨伐盗贼王"), S("讨伐盗贼失败")};

const std::array<QString, 7> WarRegion = {S("河北"), S("中原"), S("西北"), S("巴蜀"), S("荆楚"), S("吴越"), S("南蛮")};

const std::array<QString, 6> PrestigeSystem = {S("将军"), S("武官"), S("军师"), S("官吏"), S("侠客"), S("商人")};
const std::array<QString, 19> Terrain = {
    S("平地"), S("山岳"), S("崖"),   S("草地"), S("森林"), S("湿地"), S("桥"),     S("城墙"),   S("阶梯"), S("城墙"),
    S("河"),   S("近海"), S("远海"), S("本营"), S("阵"),   S("门"),   S("壕沟上"), S("壕沟下"), S("民家")};
const std::array<QString, 3> MinisterKind = {S("军师"), S("内政"), S("军事")};

const std::array<QString, 3> Difficulty = {S("初级"), S("中级"), S("上级")};
const std::array<QString, 3> Lifespan = {S("史实"), S("长寿"), S("无")};
const std::array<QString, 2> PresentAbsent = {S("有"), S("无")};
const std::array<QString, 2> FemaleOfficers = {S("武将待遇"), S("仅限事件")};
const std::array<QString, 2> HistoricalFictional = {S("史实"), S("虚构")};
const std::array<QString, 2> ForceBehaviour = {S("基于史实"), S("虚构")};

const std::array<QString, 2> YesNo = {S("x"), S("○")};

#undef S

std::span<const QString> codeTable(CodeTableId id)
{
    switch (id) {
    case CodeTableId::TroopKind: return TroopKind;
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
    return {};
}

} // namespace trell::codes
