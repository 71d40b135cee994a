// The lists of the outer tabs except the officers: troop types, tribe effects, tribes, items,
// tactics, bonds, minister traits, portrait sets and the item states of independent scenarios.

#include "text/list_defs.h"

namespace trell::lists {

using namespace cells;

// Troop types, with rows in one mode only. The numeric stats are added with `num` so they compare
// and sort as numbers.
ListDesc armList()
{
    ListDesc d = makeList("lvArm", 1, QT_TRANSLATE_NOOP("ListTab", "兵种信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(kArmCount, 0));
    d.slot = slotArm;
    d.nameColumn = 1;
    using R = TS13Arm;
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addNumber(d, &Scenario::S13ArmArr, caption, f);
    };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13ArmArr, caption, numeric, f);
    };
    // The name is looked up in the arm name list by record index `i`, not read from a field.
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(nameFrom(c, nlArm, i)));
    col(QT_TRANSLATE_NOOP("ListColumn", "分类"), TRELL_CELL(table(r.aType, codes::TroopKind))).field = "aType";
    num(QT_TRANSLATE_NOOP("ListColumn", "攻击"), TRELL_VALUE(r.Att));
    num(QT_TRANSLATE_NOOP("ListColumn", "破坏"), TRELL_VALUE(r.Des));
    num(QT_TRANSLATE_NOOP("ListColumn", "防御"), TRELL_VALUE(r.Def));
    num(QT_TRANSLATE_NOOP("ListColumn", "机动"), TRELL_VALUE(r.Sup));
    num(QT_TRANSLATE_NOOP("ListColumn", "射程"), TRELL_VALUE(r.Range));
    num(QT_TRANSLATE_NOOP("ListColumn", "费用"), TRELL_VALUE(r.Expe));
    num(QT_TRANSLATE_NOOP("ListColumn", "耐久"), TRELL_VALUE(r.Dura));
    col(QT_TRANSLATE_NOOP("ListColumn", "特殊效果"), TRELL_CELL(table(r.SpEff, codes::TroopSpecial))).field = "SpEff";
    col(QT_TRANSLATE_NOOP("ListColumn", "必要技术"), TRELL_CELL(nameFrom(c, nlCityTech, r.Tech))).field = "Tech";
    // A decimal text column with no field set, not flagged numeric, unlike the `num` columns
    // around it.
    col(QT_TRANSLATE_NOOP("ListColumn", "必要熟练"), TRELL_CELL(dec(r.Upper)));
    col(QT_TRANSLATE_NOOP("ListColumn", "部落从属"), TRELL_CELL(yesNo(r.Subord))).field = "Subord";
    // The raw fields are captioned by their own names. These captions are not marked for
    // translation, so they show the same in every language.
    num("lp1B", TRELL_VALUE(r.lp1B));
    num("lp5", TRELL_VALUE(r.lp5));
    num("lp6", TRELL_VALUE(r.lp6));
    num("lp7", TRELL_VALUE(r.lp7));
    num("lp8", TRELL_VALUE(r.lp8));
    num("lp10", TRELL_VALUE(r.lp10));
    num("lp12", TRELL_VALUE(r.lp12));
    num("lp14", TRELL_VALUE(r.lp14));
    return d;
}

// Tribe effects. Every column here is a text column, and the lp columns print decimal values
// through dec.
ListDesc tribeTypeList()
{
    ListDesc d = makeList("lvTribeType", 2, QT_TRANSLATE_NOOP("ListTab", "部落效果"), nullptr, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kTribeTypeCount, 0));
    d.slot = slotTribeType;
    d.nameColumn = 1;
    using R = TS13TribeType;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13TribeTypeArr, caption, false, f);
    };
    // The name and the description are both looked up by record index `i`, in two different name
    // lists.
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(lineOf(c.names[nlTribeEffect], i)));
    col(QT_TRANSLATE_NOOP("ListColumn", "说明"), TRELL_CELL(lineOf(c.names[nlTribeType], i)));
    col("lp5", TRELL_CELL(dec(r.lp5)));
    col("lp6", TRELL_CELL(dec(r.lp6)));
    col("lp8", TRELL_CELL(dec(r.lp8)));
    col("lpC", TRELL_CELL(dec(r.lpC)));
    // lp10 holds an arm index and shows that troop type's name.
    col("lp10", TRELL_CELL(nameFrom(c, nlArm, r.lp10))).field = "lp10";
    return d;
}

// Tribes are the one list in this file with rows in both modes (kTribeCount for each).
ListDesc tribeList()
{
    ListDesc d = makeList("lvTribe", 3, QT_TRANSLATE_NOOP("ListTab", "部落"), nullptr, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kTribeCount, kTribeCount));
    d.slot = slotTribe;
    d.nameColumn = 1;
    using R = TS13Tribe;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13TribeArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"), TRELL_CELL(lineOf(c.names[nlTribeName], i)));
    col("lp6", TRELL_CELL(nameFrom(c, nlTribeType, r.lp6))).field = "lp6";
    col("lp8", TRELL_CELL(decOrBlank(r.lp8)));
    // Four columns share the caption 邻近都市, with fields LCity1 to LCity4, so 邻近都市:x matches a row
    // if any of its four neighbour cities contains x.
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[0]))).field = "LCity1";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[1]))).field = "LCity2";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[2]))).field = "LCity3";
    col(QT_TRANSLATE_NOOP("ListColumn", "邻近都市"), TRELL_CELL(city(c, r.LCity[3]))).field = "LCity4";
    col("lp12", TRELL_CELL(table(r.lp12, codes::YesNo))).field = "lp12";
    col(QT_TRANSLATE_NOOP("ListColumn", "从属都市"), TRELL_CELL(city(c, r.SuboCity))).field = "SuboCity";
    // The four 从属率 columns also share one caption but set no field, and they are text columns made
    // with dec.
    col(QT_TRANSLATE_NOOP("ListColumn", "从属率"), TRELL_CELL(dec(r.Subord[0])));
    col(QT_TRANSLATE_NOOP("ListColumn", "从属率"), TRELL_CELL(dec(r.Subord[1])));
    col(QT_TRANSLATE_NOOP("ListColumn", "从属率"), TRELL_CELL(dec(r.Subord[2])));
    col(QT_TRANSLATE_NOOP("ListColumn", "从属率"), TRELL_CELL(dec(r.Subord[3])));
    return d;
}

ListDesc itemsList()
{
    ListDesc d = makeList("lvItems", 4, QT_TRANSLATE_NOOP("ListTab", "名品信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(kItemsCount, 0));
    d.slot = slotItems;
    d.nameColumn = 1;
    using R = TS13Items;
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addNumber(d, &Scenario::S13ItemsArr, caption, f);
    };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13ItemsArr, caption, numeric, f);
    };
    // The item name comes from the items name list by index, with the marked ListCell text given
    // to lineOr as the fallback.
    col(QT_TRANSLATE_NOOP("ListColumn", "名品"),
        TRELL_CELL(lineOr(c.names[nlItems], i, QT_TRANSLATE_NOOP("ListCell", "名品"))));
    col(QT_TRANSLATE_NOOP("ListColumn", "种类"), TRELL_CELL(table(r.aType, codes::ItemKind))).field = "aType";
    // aClass passes through orBlank, so some values show as an empty cell.
    num(QT_TRANSLATE_NOOP("ListColumn", "分类"), TRELL_VALUE(orBlank(r.aClass)));
    col(QT_TRANSLATE_NOOP("ListColumn", "效果"), TRELL_CELL(table(r.Effect, codes::ItemEffect))).field = "Effect";
    num(QT_TRANSLATE_NOOP("ListColumn", "上升值"), TRELL_VALUE(r.AdvValue));
    col(QT_TRANSLATE_NOOP("ListColumn", "特技"), TRELL_CELL(table(r.SpEff, codes::Specialty))).field = "SpEff";
    // A second column captioned 效果, holding the specialty's effect value as text, so 效果:x is also
    // met by this number.
    col(QT_TRANSLATE_NOOP("ListColumn", "效果"), TRELL_CELL(dec(r.SEffectV)));
    num(QT_TRANSLATE_NOOP("ListColumn", "价值"), TRELL_VALUE(r.Price));
    // 价值 shows Price and 价格 shows Money.
    num(QT_TRANSLATE_NOOP("ListColumn", "价格"), TRELL_VALUE(r.Money));
    col(QT_TRANSLATE_NOOP("ListColumn", "发现"), TRELL_CELL(yesNo(r.bFind))).field = "bFind";
    col(QT_TRANSLATE_NOOP("ListColumn", "购买"), TRELL_CELL(yesNo(r.bBuy))).field = "bBuy";
    col(QT_TRANSLATE_NOOP("ListColumn", "奖赏"), TRELL_CELL(yesNo(r.bReward))).field = "bReward";
    // The caption "CG" is not marked for translation.
    num("CG", TRELL_VALUE(orBlank(r.CG)));
    col(QT_TRANSLATE_NOOP("ListColumn", "持有势力"), TRELL_CELL(holdPower(c, r.HoldPower))).field = "HoldPower";
    col(QT_TRANSLATE_NOOP("ListColumn", "持有武将"), TRELL_CELL(officer(c, r.HoldGeneral))).field = "HoldGeneral";
    col(QT_TRANSLATE_NOOP("ListColumn", "原持有武将"), TRELL_CELL(officer(c, r.OldHoldGeneral))).field =
        "OldHoldGeneral";
    col(QT_TRANSLATE_NOOP("ListColumn", "所在"), TRELL_CELL(city(c, r.LocalCity))).field = "LocalCity";
    col(QT_TRANSLATE_NOOP("ListColumn", "状态"), TRELL_CELL(table(r.ItemState, codes::ItemState))).field = "ItemState";
    // These captions carry the raw field name after the Chinese text.
    col(QT_TRANSLATE_NOOP("ListColumn", "武器模组lp7"), TRELL_CELL(table(r.lp7, codes::WeaponModel))).field = "lp7";
    col(QT_TRANSLATE_NOOP("ListColumn", "名马模组lp8"), TRELL_CELL(table(r.lp8, codes::HorseModel))).field = "lp8";
    return d;
}

// Tactics, with rows in one mode only.
ListDesc tacticList()
{
    ListDesc d = makeList("lvTactic", 5, QT_TRANSLATE_NOOP("ListTab", "战法信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(kTacticCount, 0));
    d.slot = slotTactic;
    d.nameColumn = 1;
    using R = TS13Tactic;
    // Every column but the name sorts as a number.
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addNumber(d, &Scenario::S13TacticArr, caption, f);
    };
    // Only the name column is added as text; every `col` call below goes through addNumber.
    addColumn(d, &Scenario::S13TacticArr, QT_TRANSLATE_NOOP("ListColumn", "名称"), false,
              TRELL_CELL(lineOr(c.names[nlTactic], i, QT_TRANSLATE_NOOP("ListCell", "战法"))));
    // A Tech of kNoneByte gives an empty cell; any other value is divided by 10 with integer
    // division, so 35 shows as 3.
    col(QT_TRANSLATE_NOOP("ListColumn", "指挥"),
        TRELL_VALUE(r.Tech == kNoneByte ? std::nullopt : std::optional<qint64>(r.Tech / 10)));
    // A DurTime of kNoneWord gives an empty cell; any other value is divided by 40, so 120 shows
    // as 3 and 130 also as 3.
    col(QT_TRANSLATE_NOOP("ListColumn", "效果时间"),
        TRELL_VALUE(r.DurTime == kNoneWord ? std::nullopt : std::optional<qint64>(r.DurTime / 40)));
    col("lpA", TRELL_VALUE(r.lpA));
    col("lpC", TRELL_VALUE(r.lpC));
    col("lpD", TRELL_VALUE(r.lpD));
    col("lpE", TRELL_VALUE(r.lpE));
    // Both range columns go through tacticRange, which yields the optional number shown.
    col(QT_TRANSLATE_NOOP("ListColumn", "效果范围"), TRELL_VALUE(tacticRange(r.ResultRange)));
    col(QT_TRANSLATE_NOOP("ListColumn", "目标范围"), TRELL_VALUE(tacticRange(r.GoalRange)));
    col("lp14", TRELL_VALUE(r.lp14));
    col("lp15", TRELL_VALUE(r.lp15));
    // The raw fields lp16 and lp17 are shown under the captions 攻击 and 破坏.
    col(QT_TRANSLATE_NOOP("ListColumn", "攻击"), TRELL_VALUE(r.lp16));
    col(QT_TRANSLATE_NOOP("ListColumn", "破坏"), TRELL_VALUE(r.lp17));
    col(QT_TRANSLATE_NOOP("ListColumn", "防御"), TRELL_VALUE(r.Def));
    col(QT_TRANSLATE_NOOP("ListColumn", "机动"), TRELL_VALUE(r.Sup));
    col(QT_TRANSLATE_NOOP("ListColumn", "射程"), TRELL_VALUE(r.Range));
    col("lp1B", TRELL_VALUE(r.lp1B));
    col(QT_TRANSLATE_NOOP("ListColumn", "兵力"), TRELL_VALUE(r.Troop));
    col(QT_TRANSLATE_NOOP("ListColumn", "士气"), TRELL_VALUE(r.Morale));
    // lp1E … lp42: one byte per offset 22 to 58, each named by its offset plus 8 in hexadecimal.
    static_assert(offsetof(R, lp1E) == 22 && offsetof(R, lp42) == 58);
    // The names are static because addNumber receives only a const char* from constData(), so the
    // strings must outlive the list. For example, k = 0 gives offset 22 + 8 = 30 = 0x1E, "lp1E"; k
    // = 36 gives 58 + 8 = 66 = 0x42, "lp42". That makes 37 names, 58 − 22 + 1.
    static const std::array<QByteArray, 37> byteNames = [] {
        std::array<QByteArray, 37> n;
        for (int k = 0; k < 37; ++k)
            n[std::size_t(k)] = "lp" + QByteArray::number(22 + k + 8, 16).toUpper();
        return n;
    }();
    // One numeric column per byte, added in offset order between 士气 and lp44.
    for (int k = 0; k < 37; ++k) {
        const int offset = 22 + k;
        addNumber(d, &Scenario::S13TacticArr, byteNames[std::size_t(k)].constData(),
                  [offset](const TextContext&, const R& r, int) -> std::optional<qint64> {
                      // Reads one unsigned byte at `offset` from the start of the record. This
                      // relies on the offsets that the static_assert above pins.
                      return reinterpret_cast<const Byte*>(&r)[offset];
                  });
    }
    col("lp44", TRELL_VALUE(r.lp44));
    col("lp46", TRELL_VALUE(r.lp46));
    return d;
}

// Bonds: a name with a fallback text, and two raw values that may show as empty cells.
ListDesc bondList()
{
    ListDesc d = makeList("lvBond", 7, QT_TRANSLATE_NOOP("ListTab", "绊信息"), nullptr, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kBondCount, 0));
    d.slot = slotBond;
    d.nameColumn = 1;
    using R = TS13Bond;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13BondArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"),
        TRELL_CELL(lineOr(c.names[nlBond], i, QT_TRANSLATE_NOOP("ListCell", "绊名称"))));
    col("lp5", TRELL_CELL(decOrBlank(r.lp5)));
    col("lp6", TRELL_CELL(decOrBlank(r.lp6)));
    return d;
}

// Minister traits: a name with a fallback text, and the kind from a code table.
ListDesc ministerList()
{
    ListDesc d = makeList("lvMinister", 12, QT_TRANSLATE_NOOP("ListTab", "重臣特性"), nullptr, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kMinisterCount, 0));
    d.slot = slotMinister;
    d.nameColumn = 1;
    using R = TS13Minister;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13MinisterArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名称"),
        TRELL_CELL(lineOr(c.names[nlMinister], i, QT_TRANSLATE_NOOP("ListCell", "重臣名称"))));
    col(QT_TRANSLATE_NOOP("ListColumn", "种类"), TRELL_CELL(table(r.aType, codes::MinisterKind))).field = "aType";
    return d;
}

// Portrait sets, the one list in this file that leaves nameColumn unset. Both columns may show as
// empty cells.
ListDesc cgSetsList()
{
    ListDesc d = makeList("lvCGSets", 50, QT_TRANSLATE_NOOP("ListTab", "头像集合"), nullptr, ListKind::OwnerData,
                          ListDraw::SelectedRows, true, rows(kCGSetsCount, 0));
    d.slot = slotCGSets;
    using R = TS13CGSets;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13CGSetsArr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "战斗容貌"), TRELL_CELL(decOrBlank(r.WarCG)));
    col(QT_TRANSLATE_NOOP("ListColumn", "内政容貌"), TRELL_CELL(decOrBlank(r.InteriorCG)));
    return d;
}

// Items in independent scenarios, with rows in the other mode only (rows(0, kItemsPKICount)). It
// uses the same slot, slotItems, and the same name lookup as itemsList, and keeps only the holder,
// location and state columns.
ListDesc itemsPKIList()
{
    ListDesc d = makeList("lvI_Items", 100, QT_TRANSLATE_NOOP("ListTab", "名品信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(0, kItemsPKICount));
    d.slot = slotItems;
    d.nameColumn = 1;
    using R = TS13PKI_Items;
    auto col = [&d](const char* caption, auto f) -> ColumnDesc& {
        return addColumn(d, &Scenario::S13ItemsPKI_Arr, caption, false, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "名品"),
        TRELL_CELL(lineOr(c.names[nlItems], i, QT_TRANSLATE_NOOP("ListCell", "名品"))));
    col(QT_TRANSLATE_NOOP("ListColumn", "持有势力"), TRELL_CELL(holdPower(c, r.HoldPower))).field = "HoldPower";
    col(QT_TRANSLATE_NOOP("ListColumn", "持有武将"), TRELL_CELL(officer(c, r.HoldGeneral))).field = "HoldGeneral";
    col(QT_TRANSLATE_NOOP("ListColumn", "原持有武将"), TRELL_CELL(officer(c, r.OldHoldGeneral))).field =
        "OldHoldGeneral";
    col(QT_TRANSLATE_NOOP("ListColumn", "所在"), TRELL_CELL(city(c, r.LocalCity))).field = "LocalCity";
    col(QT_TRANSLATE_NOOP("ListColumn", "状态"), TRELL_CELL(table(r.ItemState, codes::ItemState))).field = "ItemState";
    return d;
}

} // namespace trell::lists
