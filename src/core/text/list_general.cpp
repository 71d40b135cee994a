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
    auto col = [&d, arr](const char* caption, auto f) { addColumn(d, arr, caption, false, f); };
    col("配偶1", TRELL_CELL(officer(c, r.Wife1)));
    col("配偶2", TRELL_CELL(officer(c, r.Wife2)));
    col("配偶3", TRELL_CELL(officer(c, r.Wife3)));
    col("义兄", TRELL_CELL(officer(c, r.Brother)));
    col("仇敌", TRELL_CELL(officer(c, r.Enemy)));
    for (int k = 0; k < kBondSlots; ++k) {
        col("绊武将", [k](const TextContext& c, const R& r, int) { return officer(c, r.Bonds[k].Bond); });
        col("绊", [k](const TextContext& c, const R& r, int) { return nameFrom(c, nlBond, r.Bonds[k].BondID); });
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
        addColumn(d, arr, captions[std::size_t(k)].constData(), false,
                  [k](const TextContext&, const R& r, int) { return GetSpEffStr(r.SpEff[k].ID, r.SpEff[k].V); });
    }
}

} // namespace

ListDesc generalList()
{
    ListDesc d = makeList("lvGeneral", 6, "武将信息", nullptr, ListKind::Filled, ListDraw::SelectedRows, true,
                          rows(kGeneralCount, 0));
    using R = TS13PKS_General;
    constexpr auto arr = &Scenario::S13GeneralPKArr;
    auto col = [&d](const char* caption, auto f) { addColumn(d, arr, caption, false, f); };
    auto num = [&d](const char* caption, auto f) { addNumber(d, arr, caption, f); };
    col("武将", TRELL_CELL(lineOr(c.names[nlGeneral], i, QStringLiteral("武将"))));
    col("势力", TRELL_CELL(corpsForce(c, r.Corps)));
    col("军团", TRELL_CELL(corpsGovernor(c, r.Corps)));
    col("所属", TRELL_CELL(city(c, r.TheCIty)));
    col("状态", TRELL_CELL(table(r.State, codes::OfficerState)));
    col("性别", TRELL_CELL(table(r.Sex, codes::Sex)));
    num("容貌", TRELL_VALUE(orBlank(r.CG)));
    num("统率", TRELL_VALUE(r.InitGovern));
    num("武力", TRELL_VALUE(r.InitForce));
    num("智力", TRELL_VALUE(r.InitIntellect));
    num("政治", TRELL_VALUE(r.InitPolitic));
    num("四维和", TRELL_VALUE(r.InitGovern + r.InitForce + r.InitIntellect + r.InitPolitic));
    col("枪兵适性", TRELL_CELL(table(r.GunSuitable, codes::Rank)));
    col("骑兵适性", TRELL_CELL(table(r.RideSuitable, codes::Rank)));
    col("弓兵适性", TRELL_CELL(table(r.BowSuitable, codes::Rank)));
    col("战法", TRELL_CELL(lineOf(c.names[nlTactic], r.TacticID)));
    col("传授特技", TRELL_CELL(table(r.TeachSpEff, codes::Specialty)));
    col("重臣特性", TRELL_CELL(nameFrom(c, nlMinister, r.MinisterSpEff)));
    col("官爵", TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost)));
    col("威名", TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige)));
    num("忠诚", TRELL_VALUE(r.Loyal));
    num("相性", TRELL_VALUE(r.Personality));
    col("品级", TRELL_CELL(table(r.Grade, codes::Rank)));
    col("属性", TRELL_CELL(table(r.AProperty, codes::OfficerProperty)));
    col("无出仕意图", TRELL_CELL(banOffs(r.BanOffs)));
    col("血缘", TRELL_CELL(officer(c, r.Bloodline)));
    col("父亲", TRELL_CELL(officer(c, r.Father)));
    col("母亲", TRELL_CELL(officer(c, r.Mother)));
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
    using R = TS13PKI_General;
    constexpr auto arr = &Scenario::S13GeneralPKI_Arr;
    auto col = [&d](const char* caption, auto f) { addColumn(d, arr, caption, false, f); };
    auto num = [&d](const char* caption, auto f) { addNumber(d, arr, caption, f); };
    col("武将", TRELL_CELL(lineOr(c.names[nlGeneral], i, QStringLiteral("武将"))));
    col("势力", TRELL_CELL(corpsForce(c, r.Corps)));
    col("军团", TRELL_CELL(corpsGovernor(c, r.Corps)));
    col("所属", TRELL_CELL(city(c, r.TheCIty)));
    col("状态", TRELL_CELL(table(r.State, codes::OfficerState)));
    num("容貌", TRELL_VALUE(orBlank(r.CG)));
    col("传授特技", TRELL_CELL(table(r.TeachSpEff, codes::Specialty)));
    col("威名", TRELL_CELL(nameFrom(c, nlPrestige, r.Prestige)));
    col("官爵", TRELL_CELL(nameFrom(c, nlOfficialPost, r.OfficialPost)));
    num("忠诚", TRELL_VALUE(r.Loyal));
    num("功绩", TRELL_VALUE(orBlank(r.Merit)));
    col("无出仕意图", TRELL_CELL(banOffs(r.BanOffs)));
    addRelations(d, arr);
    num("俘虏天数", TRELL_VALUE(r.CaptiveDay));
    addSpecialties(d, arr);
    return d;
}

} // namespace trell::lists
