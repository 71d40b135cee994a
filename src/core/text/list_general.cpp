// The officer lists: lvGeneral (PK shared scenario) and lvI_General (PK independent scenario).
// Columns of the same caption have the same text in both.

#include "text/list_defs.h"

namespace trell::lists {

using namespace cells;

namespace {

// A value of 1 gives the second YesNo text; every other value (0, 2, 255…) gives the first.
QString banOffs(Byte v)
{
    return v == 1 ? codes::YesNo[1] : codes::YesNo[0];
}

// The officer's relations, bonds and specialties: the same fields in both layouts.
template <class R, std::size_t N>
void addRelations(ListDesc& d, std::array<R, N> Scenario::*arr)
{
    // Every relation column is a text column (numeric false) read from the given scenario array.
    // The caller uses the returned ColumnDesc to set the table file's field name.
    auto col = [&d, arr](const char* caption, auto f) -> ColumnDesc& { return addColumn(d, arr, caption, false, f); };
    col(QT_TRANSLATE_NOOP("ListColumn", "配偶1"), TRELL_CELL(officer(c, r.Wife1))).field = "Wife1";
    col(QT_TRANSLATE_NOOP("ListColumn", "配偶2"), TRELL_CELL(officer(c, r.Wife2))).field = "Wife2";
    col(QT_TRANSLATE_NOOP("ListColumn", "配偶3"), TRELL_CELL(officer(c, r.Wife3))).field = "Wife3";
    col(QT_TRANSLATE_NOOP("ListColumn", "义兄"), TRELL_CELL(officer(c, r.Brother))).field = "Brother";
    col(QT_TRANSLATE_NOOP("ListColumn", "仇敌"), TRELL_CELL(officer(c, r.Enemy))).field = "Enemy";
    // Each bond slot adds two columns: the bonded officer and the bond's name. Their captions
    // repeat from slot to slot, so a filter such as 绊:x is met by any slot. Field numbers start at
    // 1: slot k = 0 gives "Bond1" and "BondID1".
    for (int k = 0; k < kBondSlots; ++k) {
        const std::string n = std::to_string(k + 1);
        // `k` is captured by value because the lambda runs later, whenever the cell's text is
        // built, long after the loop has ended.
        col(QT_TRANSLATE_NOOP("ListColumn", "绊武将"), [k](const TextContext& c, const R& r, int) {
            return officer(c, r.Bonds[k].Bond);
        }).field = "Bond" + n;
        col(QT_TRANSLATE_NOOP("ListColumn", "绊"), [k](const TextContext& c, const R& r, int) {
            return nameFrom(c, nlBond, r.Bonds[k].BondID);
        }).field = "BondID" + n;
    }
}

// Adds one text column per specialty slot, in slot order, after whatever columns the list already
// has.
template <class R, std::size_t N>
void addSpecialties(ListDesc& d, std::array<R, N> Scenario::*arr)
{
    // Written out, so that lupdate finds every caption.
    static const std::array<const char*, kSpEffSlots> captions = {
        QT_TRANSLATE_NOOP("ListColumn", "特技1"),  QT_TRANSLATE_NOOP("ListColumn", "特技2"),
        QT_TRANSLATE_NOOP("ListColumn", "特技3"),  QT_TRANSLATE_NOOP("ListColumn", "特技4"),
        QT_TRANSLATE_NOOP("ListColumn", "特技5"),  QT_TRANSLATE_NOOP("ListColumn", "特技6"),
        QT_TRANSLATE_NOOP("ListColumn", "特技7"),  QT_TRANSLATE_NOOP("ListColumn", "特技8"),
        QT_TRANSLATE_NOOP("ListColumn", "特技9"),  QT_TRANSLATE_NOOP("ListColumn", "特技10"),
        QT_TRANSLATE_NOOP("ListColumn", "特技11"), QT_TRANSLATE_NOOP("ListColumn", "特技12"),
        QT_TRANSLATE_NOOP("ListColumn", "特技13"), QT_TRANSLATE_NOOP("ListColumn", "特技14"),
        QT_TRANSLATE_NOOP("ListColumn", "特技15"), QT_TRANSLATE_NOOP("ListColumn", "特技16"),
        QT_TRANSLATE_NOOP("ListColumn", "特技17"), QT_TRANSLATE_NOOP("ListColumn", "特技18"),
        QT_TRANSLATE_NOOP("ListColumn", "特技19"), QT_TRANSLATE_NOOP("ListColumn", "特技20")};
    // Slot k takes caption k and field "SpEff" plus k + 1. For example, k = 0 gives 特技1 and
    // "SpEff1".
    for (int k = 0; k < kSpEffSlots; ++k) {
        // The slot's specialty with its level; the table file names the slot by its specialty field.
        addColumn(d, arr, captions[std::size_t(k)], false, [k](const TextContext&, const R& r, int) {
            // The specialty id and its level V go into one text, so the column is a plain text
            // column rather than a number.
            return GetSpEffStr(r.SpEff[k].ID, r.SpEff[k].V);
        }).field = "SpEff" + std::to_string(k + 1);
    }
}

} // namespace

// The shared-scenario officer list. rows(kGeneralCount, 0) gives it rows in one mode only;
// generalPKIList passes the counts the other way round.
ListDesc generalList()
{
    ListDesc d = makeList("lvGeneral", 6, QT_TRANSLATE_NOOP("ListTab", "武将信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(kGeneralCount, 0));
    d.slot = slotGeneral;
    // Index 1 is the 武将 column added first below, the same as in the other lists here.
    d.nameColumn = 1;
    using R = TS13PKS_General;
    constexpr auto arr = &Scenario::S13GeneralPKArr;
    // `num` adds a numeric column from an optional number (TRELL_VALUE). `col` adds a text column
    // (TRELL_CELL), which is not numeric unless the third argument says so.
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& { return addNumber(d, arr, caption, f); };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, arr, caption, numeric, f);
    };
    // The name comes from the officer name list by record index `i`, with the marked ListCell text
    // given to lineOr as the fallback.
    col(QT_TRANSLATE_NOOP("ListColumn", "武将"),
        TRELL_CELL(lineOr(c.names[nlGeneral], i, QT_TRANSLATE_NOOP("ListCell", "武将"))));
    // 势力 and 军团 are both derived from r.Corps, so they carry the same field. Only the 势力 column is
    // marked shownOnly.
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(corpsForce(c, r.Corps))).field = "Corps";
    d.columns.back().shownOnly = true;
    col(QT_TRANSLATE_NOOP("ListColumn", "军团"), TRELL_CELL(corpsGovernor(c, r.Corps))).field = "Corps";
    col(QT_TRANSLATE_NOOP("ListColumn", "所属"), TRELL_CELL(city(c, r.TheCIty))).field = "TheCIty";
    col(QT_TRANSLATE_NOOP("ListColumn", "状态"), TRELL_CELL(table(r.State, codes::OfficerState))).field = "State";
    col(QT_TRANSLATE_NOOP("ListColumn", "性别"), TRELL_CELL(table(r.Sex, codes::Sex))).field = "Sex";
    // CG passes through orBlank, so some values show as an empty cell. A comparison term never
    // matches an empty cell.
    num(QT_TRANSLATE_NOOP("ListColumn", "容貌"), TRELL_VALUE(orBlank(r.CG)));
    num(QT_TRANSLATE_NOOP("ListColumn", "统率"), TRELL_VALUE(r.InitGovern));
    num(QT_TRANSLATE_NOOP("ListColumn", "武力"), TRELL_VALUE(r.InitForce));
    num(QT_TRANSLATE_NOOP("ListColumn", "智力"), TRELL_VALUE(r.InitIntellect));
    num(QT_TRANSLATE_NOOP("ListColumn", "政治"), TRELL_VALUE(r.InitPolitic));
    // A derived sum with no field of its own. For example, 80 + 90 + 70 + 60 shows as 300, so
    // 四维和>290 matches that row.
    num(QT_TRANSLATE_NOOP("ListColumn", "四维和"),
        TRELL_VALUE(r.InitGovern + r.InitForce + r.InitIntellect + r.InitPolitic));
    col(QT_TRANSLATE_NOOP("ListColumn", "枪兵适性"), TRELL_CELL(table(r.GunSuitable, codes::Rank))).field =
        "GunSuitable";
    col(QT_TRANSLATE_NOOP("ListColumn", "骑兵适性"), TRELL_CELL(table(r.RideSuitable, codes::Rank))).field =
        "RideSuitable";
    col(QT_TRANSLATE_NOOP("ListColumn", "弓兵适性"), TRELL_CELL(table(r.BowSuitable, codes::Rank))).field =
        "BowSuitable";
    col(QT_TRANSLATE_NOOP("ListColumn", "战法"), TRELL_CELL(lineOf(c.names[nlTactic], r.TacticID))).field = "TacticID";
    col(QT_TRANSLATE_NOOP("ListColumn", "传授特技"), TRELL_CELL(table(r.TeachSpEff, codes::Specialty))).field =
        "TeachSpEff";
    col(QT_TRANSLATE_NOOP("ListColumn", "重臣特性"), TRELL_CELL(nameFrom(c, nlMinister, r.MinisterSpEff))).field =
        "MinisterSpEff";
    col(QT_TRANSLATE_NOOP("ListColumn", "官爵"), TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost))).field =
        "OfficialPost";
    col(QT_TRANSLATE_NOOP("ListColumn", "威名"), TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige))).field = "Prestige";
    num(QT_TRANSLATE_NOOP("ListColumn", "忠诚"), TRELL_VALUE(r.Loyal));
    num(QT_TRANSLATE_NOOP("ListColumn", "相性"), TRELL_VALUE(r.Personality));
    col(QT_TRANSLATE_NOOP("ListColumn", "品级"), TRELL_CELL(table(r.Grade, codes::Rank))).field = "Grade";
    col(QT_TRANSLATE_NOOP("ListColumn", "属性"), TRELL_CELL(table(r.AProperty, codes::OfficerProperty))).field =
        "AProperty";
    col(QT_TRANSLATE_NOOP("ListColumn", "无出仕意图"), TRELL_CELL(banOffs(r.BanOffs))).field = "BanOffs";
    col(QT_TRANSLATE_NOOP("ListColumn", "血缘"), TRELL_CELL(officer(c, r.Bloodline))).field = "Bloodline";
    col(QT_TRANSLATE_NOOP("ListColumn", "父亲"), TRELL_CELL(officer(c, r.Father))).field = "Father";
    col(QT_TRANSLATE_NOOP("ListColumn", "母亲"), TRELL_CELL(officer(c, r.Mother))).field = "Mother";
    // Columns take their indices in the order they are added. Moving this call shifts every later
    // column, including the indices that search hits report.
    addRelations(d, arr);
    num(QT_TRANSLATE_NOOP("ListColumn", "俘虏天数"), TRELL_VALUE(r.CaptiveDay));
    // The raw bOther1 value, shown as a number.
    num(QT_TRANSLATE_NOOP("ListColumn", "未知1"), TRELL_VALUE(r.bOther1));
    addSpecialties(d, arr);
    return d;
}

// The independent-scenario officer list. It has fewer columns than generalList, adds 功绩 and leaves
// out the four stats, the aptitudes and the family. The columns both lists share keep the same
// captions and field names.
ListDesc generalPKIList()
{
    ListDesc d = makeList("lvI_General", 101, QT_TRANSLATE_NOOP("ListTab", "武将信息"), nullptr, ListKind::Filled,
                          ListDraw::SelectedRows, true, rows(0, kGeneralCount));
    d.slot = slotGeneral;
    d.nameColumn = 1;
    using R = TS13PKI_General;
    constexpr auto arr = &Scenario::S13GeneralPKI_Arr;
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& { return addNumber(d, arr, caption, f); };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, arr, caption, numeric, f);
    };
    col(QT_TRANSLATE_NOOP("ListColumn", "武将"),
        TRELL_CELL(lineOr(c.names[nlGeneral], i, QT_TRANSLATE_NOOP("ListCell", "武将"))));
    col(QT_TRANSLATE_NOOP("ListColumn", "势力"), TRELL_CELL(corpsForce(c, r.Corps))).field = "Corps";
    d.columns.back().shownOnly = true;
    col(QT_TRANSLATE_NOOP("ListColumn", "军团"), TRELL_CELL(corpsGovernor(c, r.Corps))).field = "Corps";
    col(QT_TRANSLATE_NOOP("ListColumn", "所属"), TRELL_CELL(city(c, r.TheCIty))).field = "TheCIty";
    col(QT_TRANSLATE_NOOP("ListColumn", "状态"), TRELL_CELL(table(r.State, codes::OfficerState))).field = "State";
    num(QT_TRANSLATE_NOOP("ListColumn", "容貌"), TRELL_VALUE(orBlank(r.CG)));
    col(QT_TRANSLATE_NOOP("ListColumn", "传授特技"), TRELL_CELL(table(r.TeachSpEff, codes::Specialty))).field =
        "TeachSpEff";
    col(QT_TRANSLATE_NOOP("ListColumn", "威名"), TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige))).field = "Prestige";
    col(QT_TRANSLATE_NOOP("ListColumn", "官爵"), TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost))).field =
        "OfficialPost";
    num(QT_TRANSLATE_NOOP("ListColumn", "忠诚"), TRELL_VALUE(r.Loyal));
    // Merit passes through orBlank like CG, so some values show as an empty cell.
    num(QT_TRANSLATE_NOOP("ListColumn", "功绩"), TRELL_VALUE(orBlank(r.Merit)));
    col(QT_TRANSLATE_NOOP("ListColumn", "无出仕意图"), TRELL_CELL(banOffs(r.BanOffs))).field = "BanOffs";
    // The relations and specialties come from the same helpers as in generalList, read from the
    // independent array.
    addRelations(d, arr);
    num(QT_TRANSLATE_NOOP("ListColumn", "俘虏天数"), TRELL_VALUE(r.CaptiveDay));
    addSpecialties(d, arr);
    return d;
}

} // namespace trell::lists
