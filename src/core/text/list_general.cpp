// The officer lists: lvGeneral (PK shared scenario) and lvI_General (PK independent scenario).
// Columns of the same caption have the same text in both.

#include "text/list_defs.h"

namespace trell::lists {

using namespace cells;

namespace {

QString banOffs(Byte v)
{
    return v == 1 ? codes::YesNo[1] : codes::YesNo[0];
}

// The officer's relations, bonds and specialties: the same fields in both layouts.
template <class R, std::size_t N>
void addRelations(ListDesc& d, std::array<R, N> Scenario::*arr)
{
    auto col = [&d, arr](const char* caption, auto f) -> ColumnDesc& { return addColumn(d, arr, caption, false, f); };
    col("配偶1", TRELL_CELL(officer(c, r.Wife1))).field = "Wife1";
    col("配偶2", TRELL_CELL(officer(c, r.Wife2))).field = "Wife2";
    col("配偶3", TRELL_CELL(officer(c, r.Wife3))).field = "Wife3";
    col("义兄", TRELL_CELL(officer(c, r.Brother))).field = "Brother";
    col("仇敌", TRELL_CELL(officer(c, r.Enemy))).field = "Enemy";
    for (int k = 0; k < kBondSlots; ++k) {
        const std::string n = std::to_string(k + 1);
        col("绊武将", [k](const TextContext& c, const R& r, int) { return officer(c, r.Bonds[k].Bond); }).field =
            "Bond" + n;
        col("绊", [k](const TextContext& c, const R& r, int) { return nameFrom(c, nlBond, r.Bonds[k].BondID); }).field =
            "BondID" + n;
    }
}

template <class R, std::size_t N>
void addSpecialties(ListDesc& d, std::array<R, N> Scenario::*arr)
{
    static const std::array<QByteArray, kSpEffSlots> captions = [] {
        std::array<QByteArray, kSpEffSlots> a;
        for (int k = 0; k < kSpEffSlots; ++k)
            a[std::size_t(k)] = QByteArray("特技") + QByteArray::number(k + 1);
        return a;
    }();
    for (int k = 0; k < kSpEffSlots; ++k) {
        // The slot's specialty with its level; the table file names the slot by its specialty field.
        addColumn(d, arr, captions[std::size_t(k)].constData(), false, [k](const TextContext&, const R& r, int) {
            return GetSpEffStr(r.SpEff[k].ID, r.SpEff[k].V);
        }).field = "SpEff" + std::to_string(k + 1);
    }
}

} // namespace

ListDesc generalList()
{
    ListDesc d = makeList("lvGeneral", 6, "武将信息", nullptr, ListKind::Filled, ListDraw::SelectedRows, true,
                          rows(kGeneralCount, 0));
    d.slot = slotGeneral;
    d.nameColumn = 1;
    using R = TS13PKS_General;
    constexpr auto arr = &Scenario::S13GeneralPKArr;
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& { return addNumber(d, arr, caption, f); };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, arr, caption, numeric, f);
    };
    col("武将", TRELL_CELL(lineOr(c.names[nlGeneral], i, QStringLiteral("武将"))));
    col("势力", TRELL_CELL(corpsForce(c, r.Corps))).field = "Corps";
    col("军团", TRELL_CELL(corpsGovernor(c, r.Corps))).field = "Corps";
    col("所属", TRELL_CELL(city(c, r.TheCIty))).field = "TheCIty";
    col("状态", TRELL_CELL(table(r.State, codes::OfficerState))).field = "State";
    col("性别", TRELL_CELL(table(r.Sex, codes::Sex))).field = "Sex";
    num("容貌", TRELL_VALUE(orBlank(r.CG)));
    num("统率", TRELL_VALUE(r.InitGovern));
    num("武力", TRELL_VALUE(r.InitForce));
    num("智力", TRELL_VALUE(r.InitIntellect));
    num("政治", TRELL_VALUE(r.InitPolitic));
    num("四维和", TRELL_VALUE(r.InitGovern + r.InitForce + r.InitIntellect + r.InitPolitic));
    col("枪兵适性", TRELL_CELL(table(r.GunSuitable, codes::Rank))).field = "GunSuitable";
    col("骑兵适性", TRELL_CELL(table(r.RideSuitable, codes::Rank))).field = "RideSuitable";
    col("弓兵适性", TRELL_CELL(table(r.BowSuitable, codes::Rank))).field = "BowSuitable";
    col("战法", TRELL_CELL(lineOf(c.names[nlTactic], r.TacticID))).field = "TacticID";
    col("传授特技", TRELL_CELL(table(r.TeachSpEff, codes::Specialty))).field = "TeachSpEff";
    col("重臣特性", TRELL_CELL(nameFrom(c, nlMinister, r.MinisterSpEff))).field = "MinisterSpEff";
    col("官爵", TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost))).field = "OfficialPost";
    col("威名", TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige))).field = "Prestige";
    num("忠诚", TRELL_VALUE(r.Loyal));
    num("相性", TRELL_VALUE(r.Personality));
    col("品级", TRELL_CELL(table(r.Grade, codes::Rank))).field = "Grade";
    col("属性", TRELL_CELL(table(r.AProperty, codes::OfficerProperty))).field = "AProperty";
    col("无出仕意图", TRELL_CELL(banOffs(r.BanOffs))).field = "BanOffs";
    col("血缘", TRELL_CELL(officer(c, r.Bloodline))).field = "Bloodline";
    col("父亲", TRELL_CELL(officer(c, r.Father))).field = "Father";
    col("母亲", TRELL_CELL(officer(c, r.Mother))).field = "Mother";
    addRelations(d, arr);
    num("俘虏天数", TRELL_VALUE(r.CaptiveDay));
    num("未知1", TRELL_VALUE(r.bOther1));
    addSpecialties(d, arr);
    return d;
}

ListDesc generalPKIList()
{
    ListDesc d = makeList("lvI_General", 101, "武将信息", nullptr, ListKind::Filled, ListDraw::SelectedRows, true,
                          rows(0, kGeneralCount));
    d.slot = slotGeneral;
    d.nameColumn = 1;
    using R = TS13PKI_General;
    constexpr auto arr = &Scenario::S13GeneralPKI_Arr;
    auto num = [&d](const char* caption, auto f) -> ColumnDesc& { return addNumber(d, arr, caption, f); };
    auto col = [&d](const char* caption, auto f, bool numeric = false) -> ColumnDesc& {
        return addColumn(d, arr, caption, numeric, f);
    };
    col("武将", TRELL_CELL(lineOr(c.names[nlGeneral], i, QStringLiteral("武将"))));
    col("势力", TRELL_CELL(corpsForce(c, r.Corps))).field = "Corps";
    col("军团", TRELL_CELL(corpsGovernor(c, r.Corps))).field = "Corps";
    col("所属", TRELL_CELL(city(c, r.TheCIty))).field = "TheCIty";
    col("状态", TRELL_CELL(table(r.State, codes::OfficerState))).field = "State";
    num("容貌", TRELL_VALUE(orBlank(r.CG)));
    col("传授特技", TRELL_CELL(table(r.TeachSpEff, codes::Specialty))).field = "TeachSpEff";
    col("威名", TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige))).field = "Prestige";
    col("官爵", TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost))).field = "OfficialPost";
    num("忠诚", TRELL_VALUE(r.Loyal));
    num("功绩", TRELL_VALUE(orBlank(r.Merit)));
    col("无出仕意图", TRELL_CELL(banOffs(r.BanOffs))).field = "BanOffs";
    addRelations(d, arr);
    num("俘虏天数", TRELL_VALUE(r.CaptiveDay));
    addSpecialties(d, arr);
    return d;
}

} // namespace trell::lists
