// The lists on the pages of the tab "基本信息": global info, forces, corps, cities, passes, city
// techs, war scenes, force colours, recommended officers, prestige, tacticals, monarch commands.

#include "text/list_defs.h"

#include <QCoreApplication>

namespace trell::lists {

using namespace cells;

namespace {

// The tab that every list in this file belongs to. QT_TRANSLATE_NOOP marks the text for
// translation and leaves it unchanged at run time.
const char* const kBase = QT_TRANSLATE_NOOP("ListTab", "基本信息");

// The seven coded columns of the global info row show a code without a name (255 too) in decimal.
template <std::size_t N>
QString globalCode(Byte v, const std::array<QString, N>& t)
{
    // A code inside the table shows its translated name. Any other code, 255 included, shows in
    // decimal: Diffi 1 gives Difficulty[1], Diffi 255 gives "255".
    return v < N ? shownText(kCodesContext, t[v]) : QString::number(v);
}

// Adds a column for the single global info record. Only row 0 gets text and all other rows stay
// blank. The returned reference lets a caller set .field on the new column, and it stays valid
// only until the next column is pushed.
template <class F>
ColumnDesc& addGlobal(ListDesc& d, const char* caption, F f)
{
    d.columns.push_back(ColumnDesc{QString::fromUtf8(caption), false, [f](const TextContext& c, int i) -> QString {
                                       if (i != 0)
                                           return QString();
                                       return f(c, c.s.S13GlobalInfo);
                                   }});
    return d.columns.back();
}

// 目标势力 and 请求方 name the force by id and ruler; ids beyond the force table show alone.
QString forceIdAndRuler(const TextContext& c, int f, bool emptyRulerShowsId)
{
    // The order of checks matters. The none byte gives empty text. An id of kPowerCount or more
    // gives its number, so S13PowerArr is never read out of range. When emptyRulerShowsId is set
    // and the force has no monarch, the number is shown alone. Otherwise the result is "id-ruler",
    // for example "3-" followed by the ruler's text.
    if (f == kNoneByte)
        return QString();
    if (f >= kPowerCount)
        return QString::number(f);
    if (emptyRulerShowsId && c.s.S13PowerArr[std::size_t(f)].Monarch == kNoneWord)
        return QString::number(f);
    return QString::number(f) + QLatin1Char('-') + rulerOf(c, f);
}

} // namespace

// One row, drawn from S13GlobalInfo in the global info slot.
ListDesc globalInfoList()
{
    ListDesc d = makeList("lvGlobalInfo", 30, QT_TRANSLATE_NOOP("ListTab", "全局信息"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, false, rows(1, 1));
    d.slot = slotGlobalInfo;
    using R = TS13GlobalInfo;
// Wraps expr in a lambda over the context c and the record r. The void casts keep expressions that
// use only one of them free of unused-parameter warnings. The macro yields addGlobal's column, so
// .field can be chained onto it.
#define G(caption, expr)                                                                                               \
    addGlobal(d, caption, [](const TextContext& c, const R& r) -> QString {                                            \
        (void)c;                                                                                                       \
        (void)r;                                                                                                       \
        return expr;                                                                                                   \
    })
    G(QT_TRANSLATE_NOOP("ListColumn", "剧本编号"), dec(r.SecID));
    G(QT_TRANSLATE_NOOP("ListColumn", "剧本名称"),
      c.s.mode() == stSharePK ? QCoreApplication::translate("ScenarioName", "共享剧本") : c.s.SecInfo.S_Name);
    G(QT_TRANSLATE_NOOP("ListColumn", "开始年"), dec(r.BegYear));
    // The month is stored from 0: a stored 0 shows as "1".
    G(QT_TRANSLATE_NOOP("ListColumn", "开始月"), QString::number(r.BegMonth + 1));
    // .field ties the column to a field for the field reference. Columns without it, such as "lp5"
    // below, are matched there only when their caption equals the field's name.
    G(QT_TRANSLATE_NOOP("ListColumn", "汉帝"), officer(c, r.Emperor)).field = "Emperor";
    G("lp5", dec(r.lp5));
    G("lp6", dec(r.lp6));
    G("lp7", dec(r.lp7));
    G("lp8", dec(r.lp8));
    G("lp9", dec(r.lp9));
    G("lp50", dec(r.lp50));
    G("lp51", dec(r.lp51));
    G("lp52", dec(r.lp52));
    // These coded flags go through globalCode, which shows 255 as a number, and not through the
    // table helper.
    G(QT_TRANSLATE_NOOP("ListColumn", "难易度"), globalCode(r.Diffi, codes::Difficulty)).field = "Diffi";
    G(QT_TRANSLATE_NOOP("ListColumn", "寿命"), globalCode(r.Life, codes::Lifespan)).field = "Life";
    G(QT_TRANSLATE_NOOP("ListColumn", "战死"), globalCode(r.Killed, codes::PresentAbsent)).field = "Killed";
    G(QT_TRANSLATE_NOOP("ListColumn", "女性"), globalCode(r.WomanDebut, codes::FemaleOfficers)).field = "WomanDebut";
    G(QT_TRANSLATE_NOOP("ListColumn", "登场都市"), globalCode(r.DebutCity, codes::HistoricalFictional)).field =
        "DebutCity";
    G(QT_TRANSLATE_NOOP("ListColumn", "历史事件"), globalCode(r.HisEvent, codes::PresentAbsent)).field = "HisEvent";
    G(QT_TRANSLATE_NOOP("ListColumn", "势力动向"), globalCode(r.PowerTrend, codes::ForceBehaviour)).field =
        "PowerTrend";
    G("lp4C", officer(c, r.lp4C)).field = "lp4C";
    G("lp4E", decOrBlank(r.lp4E));
#undef G
    return d;
}

// 60 force rows read from S13PowerArr. col only shortens addColumn.
ListDesc powerList()
{
    ListDesc d = makeList("lvPower", 10, QT_TRANSLATE_NOOP("ListTab", "势力信息"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(60, 60));
    d.slot = slotPower;
    using R = TS13Power;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13PowerArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(officer(c, r.Monarch))).field = "Monarch";
    col(QT_TRANSLATE_NOOP("ListColumn", "势力色"), TRELL_CELL(decOrBlank(r.PowColorID)));
    col(QT_TRANSLATE_NOOP("ListColumn", "史实国号"), TRELL_CELL(nameFrom(c, nlCountry, r.HistoryCountry))).field =
        "HistoryCountry";
    col(QT_TRANSLATE_NOOP("ListColumn", "国号"), TRELL_CELL(nameFrom(c, nlCountry, r.Country))).field = "Country";
    col(QT_TRANSLATE_NOOP("ListColumn", "军师重臣"), TRELL_CELL(officer(c, r.JSMinister))).field = "JSMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "内政重臣"), TRELL_CELL(officer(c, r.NZMinister))).field = "NZMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "军事重臣"), TRELL_CELL(officer(c, r.MtMinister))).field = "MtMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "势力方针"), TRELL_CELL(dec(r.lp101)));
    col(QT_TRANSLATE_NOOP("ListColumn", "攻略方针"), TRELL_CELL(dec(r.lp102)));
    // The target force falls back to its bare id when it has no ruler. The requester passes false,
    // so it always shows "id-" plus rulerOf's text, unless it is the none byte or out of range.
    col(QT_TRANSLATE_NOOP("ListColumn", "目标势力"), TRELL_CELL(forceIdAndRuler(c, r.lp103, true))).field = "lp103";
    col(QT_TRANSLATE_NOOP("ListColumn", "请求方"), TRELL_CELL(forceIdAndRuler(c, r.Requester, false))).field =
        "Requester";
    col(QT_TRANSLATE_NOOP("ListColumn", "请求攻击"), TRELL_CELL(city(c, r.ReqConditionAtt))).field = "ReqConditionAtt";
    col(QT_TRANSLATE_NOOP("ListColumn", "请求防守"), TRELL_CELL(city(c, r.ReqConditionDef))).field = "ReqConditionDef";
    col(QT_TRANSLATE_NOOP("ListColumn", "请求剩余月"), TRELL_CELL(dec(r.ReqSurplusMonth)));
    col(QT_TRANSLATE_NOOP("ListColumn", "联合"), TRELL_CELL(yesNo(r.lpF9))).field = "lpF9";
    col(QT_TRANSLATE_NOOP("ListColumn", "恶行时效"), TRELL_CELL(dec(r.EvilTime)));
    col(QT_TRANSLATE_NOOP("ListColumn", "外交解禁"), TRELL_CELL(dec(r.DiplomacyLifted)));
    return d;
}

// 120 corps rows read from S13CorpsArr.
ListDesc corpsList()
{
    ListDesc d = makeList("lvCorps", 8, QT_TRANSLATE_NOOP("ListTab", "军团信息"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(120, 120));
    d.slot = slotCorps;
    using R = TS13Corps;
    // Corps exist only in independent scenarios; in other modes the rows stay blank.
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        // Outside stSecPK the wrapped cell function is never called and every cell is empty.
        return addColumn(d, &Scenario::S13CorpsArr, caption, false, [f](const TextContext& c, const R& r, int i) {
            return c.s.mode() == stSecPK ? f(c, r, i) : QString();
        });
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "军团"), TRELL_CELL(officer(c, r.Governor))).field = "Governor";
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(forceRulerOrId(c, r.PowerID))).field = "PowerID";
    col(QT_TRANSLATE_NOOP("ListColumn", "军师重臣"), TRELL_CELL(officer(c, r.JSMinister))).field = "JSMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "内政重臣"), TRELL_CELL(officer(c, r.NZMinister))).field = "NZMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "军事重臣"), TRELL_CELL(officer(c, r.MtMinister))).field = "MtMinister";
    return d;
}

// 60 city rows read from S13CityArr, using the Filled list kind.
ListDesc cityList()
{
    ListDesc d = makeList("lvCity", 11, QT_TRANSLATE_NOOP("ListTab", "城市信息"), kBase, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(60, 60));
    d.slot = slotCity;
    d.nameColumn = 1;
    using R = TS13City;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13CityArr, caption, false, f);
    };
    // The city's name is line i of the city name list, so row i names city i.
    col(QT_TRANSLATE_NOOP("ListColumn", "都市"), TRELL_CELL(lineOf(c.names[nlCity], i)));
    col(QT_TRANSLATE_NOOP("ListColumn", "地方"), TRELL_CELL(table(r.Local, codes::Region))).field = "Local";
    col(QT_TRANSLATE_NOOP("ListColumn", "州"), TRELL_CELL(table(r.StateC, codes::Province))).field = "StateC";
    col(QT_TRANSLATE_NOOP("ListColumn", "州都"), TRELL_CELL(table(r.bStateCity, codes::YesNo))).field = "bStateCity";
    col(QT_TRANSLATE_NOOP("ListColumn", "战场"), TRELL_CELL(dec(r.WarSceneID)));
    // The same CorpsID field is shown twice, once through corpsForce and once through
    // corpsGovernor, so the reference lists both captions for CorpsID.
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(corpsForce(c, r.CorpsID))).field = "CorpsID";
    // Only the 势力 column just added is marked shownOnly. d.columns.back() must come before the
    // next col call.
    d.columns.back().shownOnly = true;
    col(QT_TRANSLATE_NOOP("ListColumn", "军团"), TRELL_CELL(corpsGovernor(c, r.CorpsID))).field = "CorpsID";
    col(QT_TRANSLATE_NOOP("ListColumn", "太守"), TRELL_CELL(officer(c, r.PrefectGen))).field = "PrefectGen";
    col(QT_TRANSLATE_NOOP("ListColumn", "军师重臣"), TRELL_CELL(officer(c, r.JSMinister))).field = "JSMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "内政重臣"), TRELL_CELL(officer(c, r.NZMinister))).field = "NZMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "军事重臣"), TRELL_CELL(officer(c, r.MtMinister))).field = "MtMinister";
    col(QT_TRANSLATE_NOOP("ListColumn", "资金"), TRELL_CELL(dec(r.Money)));
    col(QT_TRANSLATE_NOOP("ListColumn", "军粮"), TRELL_CELL(dec(r.Food)));
    col(QT_TRANSLATE_NOOP("ListColumn", "非兵役人口"), TRELL_CELL(dec(r.Population)));
    col(QT_TRANSLATE_NOOP("ListColumn", "兵役人口"), TRELL_CELL(dec(r.WarPople)));
    col(QT_TRANSLATE_NOOP("ListColumn", "民心"), TRELL_CELL(dec(r.PeopleSatisf)));
    col(QT_TRANSLATE_NOOP("ListColumn", "繁荣度"), TRELL_CELL(table(r.Prosperity, codes::Prosperity))).field =
        "Prosperity";
    col(QT_TRANSLATE_NOOP("ListColumn", "商业"), TRELL_CELL(dec(r.Biz)));
    col(QT_TRANSLATE_NOOP("ListColumn", "农业"), TRELL_CELL(dec(r.Farm)));
    col(QT_TRANSLATE_NOOP("ListColumn", "文化"), TRELL_CELL(dec(r.Culture)));
    col(QT_TRANSLATE_NOOP("ListColumn", "枪兵熟练"), TRELL_CELL(dec(r.GunExp)));
    col(QT_TRANSLATE_NOOP("ListColumn", "骑兵熟练"), TRELL_CELL(dec(r.RideExp)));
    col(QT_TRANSLATE_NOOP("ListColumn", "弓兵熟练"), TRELL_CELL(dec(r.BowExp)));
    col(QT_TRANSLATE_NOOP("ListColumn", "最大耐久"), TRELL_CELL(dec(r.MaxDura)));
    // The seven neighbour columns share one caption. Their .field values, LCity1 to LCity7, tell
    // them apart, with array index k mapping to field k + 1.
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[0]))).field = "LCity1";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[1]))).field = "LCity2";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[2]))).field = "LCity3";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[3]))).field = "LCity4";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[4]))).field = "LCity5";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[5]))).field = "LCity6";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[6]))).field = "LCity7";
    col(QT_TRANSLATE_NOOP("ListColumn", "未知1"), TRELL_CELL(dec(r.bArr3[0])));
    col(QT_TRANSLATE_NOOP("ListColumn", "未知2"), TRELL_CELL(dec(r.bArr3[1])));
    col(QT_TRANSLATE_NOOP("ListColumn", "未知3"), TRELL_CELL(dec(r.bArr3[2])));
    col(QT_TRANSLATE_NOOP("ListColumn", "未知4"), TRELL_CELL(dec(r.bArr3[3])));
    col(QT_TRANSLATE_NOOP("ListColumn", "未知5"), TRELL_CELL(dec(r.bArr3[4])));
    return d;
}

// 20 pass rows. The name comes from the pass name list by row index.
ListDesc passList()
{
    ListDesc d = makeList("lvPass", 16, QT_TRANSLATE_NOOP("ListTab", "关隘"), kBase, ListKind::OwnerData,
                          ListDraw::None, true, rows(20, 20));
    d.slot = slotPass;
    d.nameColumn = 1;
    using R = TS13Pass;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13PassArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(lineOf(c.names[nlPass], i)));
    col(QT_TRANSLATE_NOOP("ListColumn", "战场"), TRELL_CELL(dec(r.WarSceneID)));
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(forceRulerOrId(c, r.PowerID))).field = "PowerID";
    col(QT_TRANSLATE_NOOP("ListColumn", "耐久"), TRELL_CELL(dec(r.Dura)));
    col("lC", TRELL_CELL(dec(r.lpC)));
    col("lpD", TRELL_CELL(dec(r.lpD)));
    col("lpE", TRELL_CELL(dec(r.lpE)));
    col("lpF", TRELL_CELL(dec(r.lpF)));
    col("lp10", TRELL_CELL(dec(r.lp10)));
    return d;
}

// 100 rows of city techs, named from the city-tech name list.
ListDesc cityTechList()
{
    ListDesc d = makeList("lvCityTech", 15, QT_TRANSLATE_NOOP("ListTab", "都市技术"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(100, 0));
    d.slot = slotCityTech;
    d.nameColumn = 1;
    using R = TS13PKCityTech;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13CityTechPKArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(lineOf(c.names[nlCityTech], i)));
    col("lp5", TRELL_CELL(decOrBlank(r.lp5)));
    col("lp6", TRELL_CELL(decOrBlank(r.lp6)));
    col("lp7?", TRELL_CELL(dec(r.bOther1)));
    col("lp8?", TRELL_CELL(dec(r.bOther2)));
    return d;
}

// kWarScenePKCount rows. The name column shows only the row index, since no name list is used
// here.
ListDesc warSceneList()
{
    ListDesc d = makeList("lvWarScene", 14, QT_TRANSLATE_NOOP("ListTab", "战场信息"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kWarScenePKCount, 0));
    d.slot = slotWarScene;
    using R = TS13PKWarScene;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13WarScenePKArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(QString::number(i)));
    col("lp5", TRELL_CELL(dec(r.lp5)));
    col("lp6", TRELL_CELL(dec(r.lp6)));
    col("lp7", TRELL_CELL(dec(r.lp7)));
    col("lp8", TRELL_CELL(dec(r.lp8)));
    col("lp9", TRELL_CELL(dec(r.lp9)));
    col("lpA", TRELL_CELL(dec(r.lpA)));
    col("lpB", TRELL_CELL(dec(r.lpB)));
    col("lpC", TRELL_CELL(dec(r.lpC)));
    col("lpD", TRELL_CELL(dec(r.lpD)));
    col("lpE", TRELL_CELL(dec(r.lpE)));
    col("lpF", TRELL_CELL(dec(r.lpF)));
    col("lp10", TRELL_CELL(dec(r.lp10)));
    // Each of lp14, lp18, lp1C, lp20 and lp24 fills two columns: one through position, and the
    // paired "其他" column through otherPair.
    col("lp14", TRELL_CELL(position(r.lp14)));
    col(QT_TRANSLATE_NOOP("ListColumn", "lp14其他"), TRELL_CELL(otherPair(r.lp14)));
    col("lp18", TRELL_CELL(position(r.lp18)));
    col(QT_TRANSLATE_NOOP("ListColumn", "lp18其他"), TRELL_CELL(otherPair(r.lp18)));
    col("lp1C", TRELL_CELL(position(r.lp1C)));
    col(QT_TRANSLATE_NOOP("ListColumn", "lp1C其他"), TRELL_CELL(otherPair(r.lp1C)));
    col("lp20", TRELL_CELL(position(r.lp20)));
    col(QT_TRANSLATE_NOOP("ListColumn", "lp20其他"), TRELL_CELL(otherPair(r.lp20)));
    col("lp24", TRELL_CELL(position(r.lp24)));
    col(QT_TRANSLATE_NOOP("ListColumn", "lp24其他"), TRELL_CELL(otherPair(r.lp24)));
    col("lp28", TRELL_CELL(dec(r.lp28)));
    col("lp29", TRELL_CELL(dec(r.lp29)));
    col("lp2A", TRELL_CELL(dec(r.lp2A)));
    col("lp2C", TRELL_CELL(dec(r.lp2C)));
    col("lp2E", TRELL_CELL(dec(r.lp2E)));
    // The dump length comes from sizeof, so it follows the size of bArr in the record.
    col(QT_TRANSLATE_NOOP("ListColumn", "未知参数"), TRELL_CELL(hexDump(r.bArr, int(sizeof(r.bArr)))));
    return d;
}

// kPowColorCount rows drawn with ListDraw::ForceColour. The lp5 to lp7 columns always show empty
// text, and only R, G and B show values.
ListDesc powColorList()
{
    ListDesc d = makeList("lvPowColor", 9, QT_TRANSLATE_NOOP("ListTab", "势力色"), kBase, ListKind::OwnerData,
                          ListDraw::ForceColour, true, rows(kPowColorCount, 0));
    d.slot = slotPowColor;
    using R = TS13PowColor;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13PowColorArr, caption, false, f);
    };
    col("lp5", TRELL_CELL(QString()));
    col("lp6", TRELL_CELL(QString()));
    col("lp7", TRELL_CELL(QString()));
    col(QT_TRANSLATE_NOOP("ListColumn", "红"), TRELL_CELL(dec(r.R)));
    col(QT_TRANSLATE_NOOP("ListColumn", "绿"), TRELL_CELL(dec(r.G)));
    col(QT_TRANSLATE_NOOP("ListColumn", "蓝"), TRELL_CELL(dec(r.B)));
    return d;
}

// The rows are the kGenRecomCount elements of GlobalInfo.GenRecom, not records. The elementField
// setting is why shownIn leaves this list out of the record-type lists.
ListDesc genRecomList()
{
    ListDesc d = makeList("lvGenRecom", 13, QT_TRANSLATE_NOOP("ListTab", "推荐武将"), kBase, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kGenRecomCount, kGenRecomCount));
    d.slot = slotGlobalInfo;
    d.elementField = "GenRecom";
    d.columns.push_back(ColumnDesc{QStringLiteral(QT_TRANSLATE_NOOP("ListColumn", "武将")),
                                   false,
                                   [](const TextContext& c, int i) -> QString {
                                       // i is bounds-checked before GenRecom is indexed, so a row
                                       // outside the array stays blank.
                                       if (i < 0 || i >= kGenRecomCount)
                                           return QString();
                                       return officer(c, c.s.S13GlobalInfo.GenRecom[i]);
                                   },
                                   {},
                                   "GenRecom"});
    return d;
}

// kPrestigeCount rows, using the Filled list kind and named from the prestige name list.
ListDesc prestigeList()
{
    ListDesc d = makeList("lvPrestige", 80, QT_TRANSLATE_NOOP("ListTab", "威名"), kBase, ListKind::Filled,
                          ListDraw::None, true, rows(kPrestigeCount, 0));
    d.slot = slotPrestige;
    d.nameColumn = 1;
    using R = TS13PKPrestige;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13PKPrestigeArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "威名"), TRELL_CELL(lineOf(c.names[nlPrestige], i)));
    col("LV", TRELL_CELL(decOrBlank(r.Lv)));
    col(QT_TRANSLATE_NOOP("ListColumn", "条件1"), TRELL_CELL(decOrBlank(r.if1)));
    col(QT_TRANSLATE_NOOP("ListColumn", "条件2"), TRELL_CELL(decOrBlank(r.if2)));
    col(QT_TRANSLATE_NOOP("ListColumn", "条件3"), TRELL_CELL(decOrBlank(r.if3)));
    col(QT_TRANSLATE_NOOP("ListColumn", "系统"), TRELL_CELL(table(r.PreSystem, codes::PrestigeSystem))).field =
        "PreSystem";
    col(QT_TRANSLATE_NOOP("ListColumn", "必要威名"), TRELL_CELL(nameFrom(c, nlPrestige, r.RePrestige))).field =
        "RePrestige";
    // The five InherentGen slots share the caption 固有. Array index k maps to field InherentGen(k +
    // 1).
    col(QT_TRANSLATE_NOOP("ListColumn", "固有"), TRELL_CELL(officer(c, r.InherentGen[0]))).field = "InherentGen1";
    col(QT_TRANSLATE_NOOP("ListColumn", "固有"), TRELL_CELL(officer(c, r.InherentGen[1]))).field = "InherentGen2";
    col(QT_TRANSLATE_NOOP("ListColumn", "固有"), TRELL_CELL(officer(c, r.InherentGen[2]))).field = "InherentGen3";
    col(QT_TRANSLATE_NOOP("ListColumn", "固有"), TRELL_CELL(officer(c, r.InherentGen[3]))).field = "InherentGen4";
    col(QT_TRANSLATE_NOOP("ListColumn", "固有"), TRELL_CELL(officer(c, r.InherentGen[4]))).field = "InherentGen5";
    col(QT_TRANSLATE_NOOP("ListColumn", "必要名声"), TRELL_CELL(decOrBlank(r.ReputeV)));
    // The three tactic slots are named from the tactic name list and tied to Tactical1 to
    // Tactical3.
    col(QT_TRANSLATE_NOOP("ListColumn", "战术"), TRELL_CELL(nameFrom(c, nlTactical, r.Tactical[0]))).field =
        "Tactical1";
    col(QT_TRANSLATE_NOOP("ListColumn", "战术"), TRELL_CELL(nameFrom(c, nlTactical, r.Tactical[1]))).field =
        "Tactical2";
    col(QT_TRANSLATE_NOOP("ListColumn", "战术"), TRELL_CELL(nameFrom(c, nlTactical, r.Tactical[2]))).field =
        "Tactical3";
    col("lp24", TRELL_CELL(dec(r.lp24)));
    col("lp25", TRELL_CELL(dec(r.lp25)));
    col("lp26", TRELL_CELL(dec(r.lp26)));
    col(QT_TRANSLATE_NOOP("ListColumn", "君令"), TRELL_CELL(nameFrom(c, nlMonarchCmd, r.MonarchCmd))).field =
        "MonarchCmd";
    col("lp28", TRELL_CELL(dec(r.lp28)));
    col("lp29", TRELL_CELL(dec(r.lp29)));
    col("lp2A", TRELL_CELL(dec(r.lp2A)));
    col("lp2B", TRELL_CELL(dec(r.lp2B)));
    col("lp2C", TRELL_CELL(dec(r.lp2C)));
    col("lp2D", TRELL_CELL(dec(r.lp2D)));
    // The flags lp2E to lp33 show through yesNo and carry .field, so the reference lists their
    // columns.
    col("lp2E", TRELL_CELL(yesNo(r.lp2E))).field = "lp2E";
    col("lp2F", TRELL_CELL(yesNo(r.lp2F))).field = "lp2F";
    col("lp30", TRELL_CELL(yesNo(r.lp30))).field = "lp30";
    col("lp31", TRELL_CELL(yesNo(r.lp31))).field = "lp31";
    col("lp32", TRELL_CELL(yesNo(r.lp32))).field = "lp32";
    col("lp33", TRELL_CELL(yesNo(r.lp33))).field = "lp33";
    return d;
}

// kTacticalCount rows, named from the tactic name list.
ListDesc tacticalList()
{
    ListDesc d = makeList("lvTactical", 81, QT_TRANSLATE_NOOP("ListTab", "战术"), kBase, ListKind::OwnerData,
                          ListDraw::None, true, rows(kTacticalCount, 0));
    d.slot = slotTactical;
    d.nameColumn = 1;
    using R = TS13PKTactical;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13PKTacticalArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "战术名称"), TRELL_CELL(lineOf(c.names[nlTactical], i)));
    col(QT_TRANSLATE_NOOP("ListColumn", "战术力"), TRELL_CELL(dec(r.TacticalV)));
    col("lp6", TRELL_CELL(dec(r.lp6)));
    col("lp7", TRELL_CELL(dec(r.lp7)));
    col("lp8", TRELL_CELL(dec(r.lp8)));
    col("lp9", TRELL_CELL(dec(r.lp9)));
    col("lpA", TRELL_CELL(dec(r.lpA)));
    // Terrain appears twice: once as its name through codes::Terrain, and once as a raw number in
    // the next column. Only this column carries .field, and the next one's caption 地形 is not a
    // field name, so the reference lists a single column for Terrain.
    col(QT_TRANSLATE_NOOP("ListColumn", "地形"), TRELL_CELL(table(r.Terrain, codes::Terrain))).field = "Terrain";
    col(QT_TRANSLATE_NOOP("ListColumn", "地形"), TRELL_CELL(dec(r.Terrain)));
    col("lpC", TRELL_CELL(dec(r.lpC)));
    col("lpD", TRELL_CELL(dec(r.lpD)));
    col("lpE", TRELL_CELL(dec(r.lpE)));
    col("lpF", TRELL_CELL(dec(r.lpF)));
    col("lp10", TRELL_CELL(dec(r.lp10)));
    col("lp11", TRELL_CELL(dec(r.lp11)));
    col("lp12", TRELL_CELL(dec(r.lp12)));
    col("lp13", TRELL_CELL(dec(r.lp13)));
    col("lp14", TRELL_CELL(dec(r.lp14)));
    col("lp15", TRELL_CELL(dec(r.lp15)));
    col("lp8E", TRELL_CELL(dec(r.lp8E)));
    col("lp8F", TRELL_CELL(dec(r.lp8F)));
    col("lp90", TRELL_CELL(dec(r.lp90)));
    col("lp91", TRELL_CELL(dec(r.lp91)));
    col(QT_TRANSLATE_NOOP("ListColumn", "效果"), TRELL_CELL(dec(r.lp92)));
    col("lp94", TRELL_CELL(decOrBlank(r.lp94)));
    // The whole of bArr is shown as hex, with its length taken from sizeof.
    col(QT_TRANSLATE_NOOP("ListColumn", "未知参数"), TRELL_CELL(hexDump(r.bArr, int(sizeof(r.bArr)))));
    return d;
}

// kMonarchCmdCount rows, named from the monarch command name list.
ListDesc monarchCmdList()
{
    ListDesc d = makeList("lvMonarchCmd", 82, QT_TRANSLATE_NOOP("ListTab", "君令"), kBase, ListKind::OwnerData,
                          ListDraw::None, true, rows(kMonarchCmdCount, 0));
    d.slot = slotMonarchCmd;
    d.nameColumn = 1;
    using R = TS13PKMonarchCmd;
    // The 18 one-byte fields lp5 … lp16 in record order.
    static const char* const names[18] = {"lp5", "lp6", "lp7",  "lp8",  "lp9",  "lpA",  "lpB",  "lpC",  "lpD",
                                          "lpE", "lpF", "lp10", "lp11", "lp12", "lp13", "lp14", "lp15", "lp16"};
    // The byte loop below relies on the record being exactly these 18 one-byte fields. If
    // TS13PKMonarchCmd changes size, compilation stops here.
    static_assert(sizeof(R) == 18);
    addColumn(d, &Scenario::S13PKMonarchCmdArr, QT_TRANSLATE_NOOP("ListColumn", "名称"), false,
              TRELL_CELL(lineOf(c.names[nlMonarchCmd], i)));
    for (int k = 0; k < 18; ++k) {
        // k is captured by value so each column keeps its own byte index after the loop ends.
        // Column k reads byte k of the record under names[k]: k = 5 reads byte 5 under "lpA".
        addColumn(d, &Scenario::S13PKMonarchCmdArr, names[k], false, [k](const TextContext&, const R& r, int) {
            return QString::number(reinterpret_cast<const Byte*>(&r)[k]);
        });
    }
    return d;
}

} // namespace trell::lists
