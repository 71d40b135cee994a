/*
 * Builds, once for each record type, the ordered list of field descriptors (name, offset, size,
 * signedness, reference kind) from the record structs, then lets the four area fact functions
 * narrow ranges, none values and choices. fieldsOf() keeps every list in a static array that is
 * built on its first call, and the lookup helpers return pointers into that storage. readField()
 * and writeField() move one scalar between a raw record and an int64. FieldCopy pairs same-named
 * fields of two record types into merged byte runs, and copyFieldsByName() caches one FieldCopy
 * for each pair of types behind a mutex.
 */
#include "model/fields.h"

#include "model/field_facts.h"
#include "model/records.h"

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <type_traits>

namespace trell {

namespace {

class Builder {
public:
    void add(std::string name, std::size_t off, std::size_t size, bool sig, RefKind ref = RefKind::None)
    {
        // The descriptor starts with the full storable range; the fact files applied after build()
        // may narrow it.
        FieldDesc f{std::move(name), std::uint32_t(off), std::uint32_t(size), sig, false, ref};
        f.min = f.storableMin();
        f.max = f.storableMax();
        // Signed fields default to -1 as "none" and unsigned ones to their maximum, so a 1-byte
        // unsigned field uses 255 and a 2-byte one uses 65535.
        f.none = sig ? -1 : f.max;
        f.choice = defaultChoice(ref);
        m_v.push_back(std::move(f));
    }
    void bytes(std::string name, std::size_t off, std::size_t len)
    {
        // A raw byte block gets no range, none value or choice here.
        m_v.push_back(FieldDesc{std::move(name), std::uint32_t(off), std::uint32_t(len), false, true, RefKind::None});
    }
    // Elements named base1 … baseN (or base[0] … base[N-1] when zeroBased).
    void array(const std::string& base, std::size_t off, std::size_t elemSize, int count, bool sig,
               RefKind ref = RefKind::None, bool zeroBased = false)
    {
        for (int i = 0; i < count; ++i) {
            // For example, base "LCity" with count 3 gives LCity1, LCity2 and LCity3 at off, off +
            // elemSize and off + 2 * elemSize; zeroBased names them LCity[0] to LCity[2].
            const std::string name = zeroBased ? base + "[" + std::to_string(i) + "]" : base + std::to_string(i + 1);
            add(name, off + std::size_t(i) * elemSize, elemSize, sig, ref);
        }
    }
    // The specialty slots, affinity entries and bonds that end every officer layout.
    void officerTail(std::size_t spEff, std::size_t genR, std::size_t bonds)
    {
        // Each specialty slot is two bytes: the specialty id, then its level. Slot 3 therefore
        // puts SpEff3 at spEff + 4 and SpEff3V at spEff + 5, the names the "SpEff#V" fact pattern
        // matches.
        for (int n = 1; n <= kSpEffSlots; ++n) {
            add("SpEff" + std::to_string(n), spEff + 2 * (n - 1), 1, false, RefKind::Specialty);
            add("SpEff" + std::to_string(n) + "V", spEff + 2 * (n - 1) + 1, 1, false);
        }
        // Each affinity entry is three bytes: a 2-byte officer id, then a signed 1-byte value.
        for (int k = 0; k < kGenRalCount; ++k) {
            const std::string e = "GenRArr[" + std::to_string(k) + "]";
            add(e + ".GenID", genR + 3 * k, 2, false, RefKind::Officer);
            add(e + ".RalV", genR + 3 * k + 2, 1, true);
        }
        // Each bond is three bytes: a 2-byte officer id, then a 1-byte bond kind.
        for (int n = 1; n <= kBondSlots; ++n) {
            add("Bond" + std::to_string(n), bonds + 3 * (n - 1), 2, false, RefKind::Officer);
            add("BondID" + std::to_string(n), bonds + 3 * (n - 1) + 2, 1, false, RefKind::BondKind);
        }
    }
    void warXY(const std::string& name, std::size_t off)
    {
        // The four parts are consecutive unsigned bytes, named after the given base.
        add(name + ".x", off, 1, false);
        add(name + ".y", off + 1, 1, false);
        add(name + ".Other1", off + 2, 1, false);
        add(name + ".Other2", off + 3, 1, false);
    }
    // Moves the list out, which leaves the builder empty.
    std::vector<FieldDesc> take() { return std::move(m_v); }

private:
    std::vector<FieldDesc> m_v;
};

// remove_all_extents makes an array member report the signedness of its element type.
template <class M>
constexpr bool signedMember = std::is_signed_v<std::remove_all_extents_t<M>>;

// F adds a scalar member of record type R under its own name.
#define F(name, ...) b.add(#name, offsetof(R, name), sizeof(R::name), signedMember<decltype(R::name)>, ##__VA_ARGS__)
// The ##__VA_ARGS__ form drops the trailing comma when no reference kind is given, so F(x) and
// F(x, RefKind::Officer) both expand to a valid call.
#define FN(name, ...)                                                                                                  \
    b.array(#name, offsetof(R, name), sizeof(R::name[0]), int(std::extent_v<decltype(R::name)>),                       \
            signedMember<decltype(R::name)>, ##__VA_ARGS__)
// Unlike FN, the reference kind must be given, because the zeroBased flag follows it.
#define FZ(name, ref)                                                                                                  \
    b.array(#name, offsetof(R, name), sizeof(R::name[0]), int(std::extent_v<decltype(R::name)>),                       \
            signedMember<decltype(R::name)>, ref, true)
#define FB(name) b.bytes(#name, offsetof(R, name), sizeof(R::name))

// Officer fields from AProperty to Grade: identical in the PK shared and the base-game layout.
template <class R>
void officerHead(Builder& b)
{
    // The order of these calls is the order of the descriptors. FieldCopy::add merges only fields
    // that follow each other both in this list and in memory.
    F(AProperty);
    F(Sex);
    F(Module);
    F(lpB);
    F(Weapon);
    F(Voice);
    F(Birth);
    F(Debut);
    F(Die);
    F(Death);
    F(InitGovern);
    F(InitForce);
    F(InitIntellect);
    F(InitPolitic);
    F(GunSuitable);
    F(RideSuitable);
    F(BowSuitable);
    F(TacticID, RefKind::Tactic);
    F(MinisterSpEff, RefKind::MinisterTrait);
    F(Personality);
    F(Bloodline, RefKind::Officer);
    F(Father, RefKind::Officer);
    F(Mother, RefKind::Officer);
    F(Character);
    F(aType);
    F(bLWeapon);
    F(bLBook);
    F(bLTreasure);
    F(Sot);
    F(Material);
    F(Grade);
}

// Officer fields from CG to CaptiveDay: the same run in all three layouts.
template <class R>
void officerMiddle(Builder& b)
{
    // This run is emitted for PKS_General, PKI_General and DefGeneral alike, so these fields are
    // copied between the three layouts by name.
    F(CG);
    F(Wife1, RefKind::Officer);
    F(Wife2, RefKind::Officer);
    F(Wife3, RefKind::Officer);
    F(Brother, RefKind::Officer);
    F(Enemy, RefKind::Officer);
    F(YiLi);
    F(YLValue);
    F(AiYong);
    F(AYValue);
    F(AiCai);
    F(ACValue);
    F(OfficialPost, RefKind::OfficialPost);
    F(State);
    F(Loyal);
    F(Merit);
    F(BegOfficial);
    F(Corps, RefKind::Corps);
    F(TheCIty, RefKind::City);
    F(BanOffs);
    F(BanOffsMonarch, RefKind::Officer);
    F(Injure);
    F(CaptiveDay);
}

std::vector<FieldDesc> build(RecordType t)
{
    Builder b;
    switch (t) {
    case RecordType::PKS_General: {
        using R = TS13PKS_General;
        // The shared layout puts Prestige between the head and the middle run; the independent
        // layout puts it after the middle run, and the base-game layout has none.
        officerHead<R>(b);
        F(Prestige, RefKind::Prestige);
        officerMiddle<R>(b);
        F(bOther1);
        F(TeachSpEff, RefKind::Specialty);
        b.officerTail(offsetof(R, SpEff), offsetof(R, GenRArr), offsetof(R, Bonds));
        break;
    }
    case RecordType::PKI_General: {
        using R = TS13PKI_General;
        // The independent layout has no head fields, which is why officerFacts gives PKI_General
        // only everyOfficer().
        officerMiddle<R>(b);
        F(Prestige, RefKind::Prestige);
        F(TeachSpEff, RefKind::Specialty);
        b.officerTail(offsetof(R, SpEff), offsetof(R, GenRArr), offsetof(R, Bonds));
        break;
    }
    case RecordType::DefGeneral: {
        using R = TS13DefGeneral;
        officerHead<R>(b);
        officerMiddle<R>(b);
        F(TeachSpEff, RefKind::Specialty);
        b.officerTail(offsetof(R, SpEff), offsetof(R, GenRArr), offsetof(R, Bonds));
        break;
    }
    case RecordType::GlobalInfo: {
        using R = TS13GlobalInfo;
        F(SecID);
        F(lp5);
        F(lp6);
        F(lp7);
        F(lp8);
        F(lp9);
        F(BegYear);
        F(BegMonth);
        FB(Unk9);
        F(Emperor, RefKind::Officer);
        F(lp4C, RefKind::Officer);
        F(lp4E);
        F(lp50);
        F(lp51);
        F(lp52);
        FZ(GenRecom, RefKind::Officer);
        F(Diffi);
        F(Life);
        F(Killed);
        F(WomanDebut);
        F(DebutCity);
        F(HisEvent);
        F(PowerTrend);
        FB(Unk165);
        break;
    }
    case RecordType::Power: {
        using R = TS13Power;
        F(PowColorID, RefKind::PowColor);
        F(HistoryCountry, RefKind::Country);
        F(Country, RefKind::Country);
        F(Monarch, RefKind::Officer);
        F(JSMinister, RefKind::Officer);
        F(NZMinister, RefKind::Officer);
        F(MtMinister, RefKind::Officer);
        F(Requester, RefKind::Force);
        F(ReqConditionAtt, RefKind::City);
        F(ReqConditionDef, RefKind::City);
        F(ReqSurplusMonth);
        F(lpF9);
        F(EvilTime);
        F(DiplomacyLifted);
        const struct {
            const char* id;
            const char* value;
            std::size_t off;
        } pairs[] = {{"AllieID", "AllieTime", offsetof(R, Allie)},
                     {"StopWarID", "StopWarTime", offsetof(R, StopWar)},
                     {"LendBoonID", "LendBoon", offsetof(R, LendBoon)}};
        for (const auto& p : pairs) {
            // Each table holds 20 two-byte entries: a 1-byte force id, then a 1-byte value. The
            // "LendBoon#" fact therefore reaches LendBoon1 to LendBoon20 but none of the
            // LendBoonID fields.
            for (int n = 1; n <= 20; ++n) {
                b.add(p.id + std::to_string(n), p.off + 2 * (n - 1), 1, false, RefKind::Force);
                b.add(p.value + std::to_string(n), p.off + 2 * (n - 1) + 1, 1, false);
            }
        }
        F(lp101);
        F(lp102);
        F(lp103, RefKind::Force);
        FZ(ACity, RefKind::None);
        break;
    }
    case RecordType::Corps: {
        using R = TS13Corps;
        F(PowerID, RefKind::Force);
        F(Governor, RefKind::Officer);
        F(JSMinister, RefKind::Officer);
        F(NZMinister, RefKind::Officer);
        F(MtMinister, RefKind::Officer);
        break;
    }
    case RecordType::PowColor: {
        using R = TS13PowColor;
        F(lp5);
        F(lp6);
        F(lp7);
        F(R);
        F(G);
        F(B);
        break;
    }
    case RecordType::City: {
        using R = TS13City;
        F(Local);
        F(StateC);
        F(bStateCity);
        FN(LCity, RefKind::City);
        F(WarSceneID, RefKind::WarScene);
        F(CorpsID, RefKind::Corps);
        F(PrefectGen, RefKind::Officer);
        F(JSMinister, RefKind::Officer);
        F(NZMinister, RefKind::Officer);
        F(MtMinister, RefKind::Officer);
        F(Money);
        F(Food);
        F(Population);
        F(WarPople);
        F(PeopleSatisf);
        F(Prosperity);
        F(Biz);
        F(Farm);
        F(Culture);
        F(GunExp);
        F(RideExp);
        F(BowExp);
        F(MaxDura);
        // There are 16 facility slots of two bytes each: the facility id, then its built flag; the
        // "FacsID#" fact attaches the facility code table to every id.
        for (int n = 1; n <= 16; ++n) {
            b.add("FacsID" + std::to_string(n), offsetof(R, Facs) + 2 * (n - 1), 1, false);
            b.add("bFBuild" + std::to_string(n), offsetof(R, Facs) + 2 * (n - 1) + 1, 1, false);
        }
        FZ(bArr3, RefKind::None);
        // There are 12 city tech slots laid out the same way: a tech id referring to the city tech
        // names, then its built flag.
        for (int n = 1; n <= 12; ++n) {
            b.add("TechID" + std::to_string(n), offsetof(R, Tech) + 2 * (n - 1), 1, false, RefKind::CityTech);
            b.add("bTBuild" + std::to_string(n), offsetof(R, Tech) + 2 * (n - 1) + 1, 1, false);
        }
        break;
    }
    case RecordType::PKCityTech: {
        using R = TS13PKCityTech;
        F(lp5);
        F(lp6);
        F(bOther1);
        F(bOther2);
        break;
    }
    case RecordType::DefCityTech: {
        using R = TS13DefCityTech;
        F(lp5);
        F(lp6);
        break;
    }
    case RecordType::Items: {
        using R = TS13Items;
        F(aType);
        F(lp7);
        F(lp8);
        F(aClass);
        F(Effect);
        F(AdvValue);
        F(SpEff, RefKind::Specialty);
        F(SEffectV);
        F(Price);
        F(Money);
        F(bFind);
        F(bBuy);
        F(bReward);
        F(CG);
        F(HoldPower, RefKind::Force);
        F(HoldGeneral, RefKind::Officer);
        F(OldHoldGeneral, RefKind::Officer);
        F(LocalCity, RefKind::City);
        F(ItemState);
        break;
    }
    case RecordType::PKI_Items: {
        using R = TS13PKI_Items;
        F(HoldPower, RefKind::Force);
        F(HoldGeneral, RefKind::Officer);
        F(OldHoldGeneral, RefKind::Officer);
        F(LocalCity, RefKind::City);
        F(ItemState);
        break;
    }
    case RecordType::Tactic: {
        using R = TS13Tactic;
        F(Tech);
        F(DurTime);
        F(lpA);
        F(lpC);
        F(lpD);
        F(lpE);
        F(ResultRange);
        F(GoalRange);
        F(lp14);
        F(lp15);
        F(lp16);
        F(lp17);
        F(Def);
        F(Sup);
        F(Range);
        F(lp1B);
        F(Troop);
        F(Morale);
        F(lp1E);
        F(lp1F);
        F(lp20);
        F(lp21);
        F(lp22);
        F(lp23);
        F(lp24);
        F(lp25);
        F(lp26);
        F(lp27);
        F(lp28);
        F(lp29);
        F(lp2A);
        F(lp2B);
        F(lp2C);
        F(lp2D);
        F(lp2E);
        F(lp2F);
        F(lp30);
        F(lp31);
        F(lp32);
        F(lp33);
        F(lp34);
        F(lp35);
        F(lp36);
        F(lp37);
        F(lp38);
        F(lp39);
        F(lp3A);
        F(lp3B);
        F(lp3C);
        F(lp3D);
        F(lp3E);
        F(lp3F);
        F(lp40);
        F(lp41);
        F(lp42);
        F(lp44);
        F(lp46);
        break;
    }
    case RecordType::Arm: {
        using R = TS13Arm;
        F(lp5);
        F(lp6);
        F(lp7);
        F(lp8);
        F(aType);
        F(Att);
        F(Des);
        F(Def);
        F(Sup);
        F(Range);
        F(lp10);
        F(lp12);
        F(lp14);
        F(SpEff);
        F(Tech, RefKind::CityTech);
        F(Upper);
        F(Subord);
        F(lp1B);
        F(Expe);
        F(Dura);
        break;
    }
    case RecordType::Tribe: {
        using R = TS13Tribe;
        F(lp6, RefKind::TribeType);
        F(lp8);
        FN(LCity, RefKind::City);
        F(lp12);
        F(SuboCity, RefKind::City);
        FN(Subord);
        break;
    }
    case RecordType::TribeType: {
        using R = TS13TribeType;
        F(lp5);
        F(lp6);
        F(lp8);
        F(lpC);
        F(lp10, RefKind::Arm);
        break;
    }
    case RecordType::PKWarScene:
    case RecordType::DefWarScene: {
        using R = TS13PKWarScene; // the base-game layout is its first 39 bytes
        F(lp5);
        F(lp6);
        F(lp7);
        F(lp8);
        F(lp9);
        F(lpA);
        F(lpB);
        F(lpC);
        F(lpD);
        F(lpE);
        F(lpF);
        F(lp10);
        b.warXY("lp14", offsetof(R, lp14));
        b.warXY("lp18", offsetof(R, lp18));
        b.warXY("lp1C", offsetof(R, lp1C));
        b.warXY("lp20", offsetof(R, lp20));
        b.warXY("lp24", offsetof(R, lp24));
        F(lp28);
        F(lp29);
        F(lp2A);
        F(lp2C);
        F(lp2E);
        // The trailing byte block exists only in the PK record; leaving it out keeps every
        // DefWarScene field inside the shorter base-game record.
        if (t == RecordType::PKWarScene)
            FB(bArr);
        break;
    }
    case RecordType::Pass: {
        using R = TS13Pass;
        F(WarSceneID, RefKind::WarScene);
        F(PowerID, RefKind::Force);
        F(Dura);
        F(lpC);
        F(lpD);
        F(lpE);
        F(lpF);
        F(lp10);
        break;
    }
    case RecordType::PKPrestige: {
        using R = TS13PKPrestige;
        F(Lv);
        F(if1);
        F(if2);
        F(if3);
        F(PreSystem);
        F(RePrestige, RefKind::Prestige);
        FN(InherentGen, RefKind::Officer);
        F(ReputeV);
        FN(Tactical, RefKind::Tactical);
        F(lp24);
        F(lp25);
        F(lp26);
        F(MonarchCmd, RefKind::MonarchCmd);
        F(lp28);
        F(lp29);
        F(lp2A);
        F(lp2B);
        F(lp2C);
        F(lp2D);
        F(lp2E);
        F(lp2F);
        F(lp30);
        F(lp31);
        F(lp32);
        F(lp33);
        break;
    }
    case RecordType::PKTactical: {
        using R = TS13PKTactical;
        F(TacticalV);
        F(lp6);
        F(lp7);
        F(lp8);
        F(lp9);
        F(lpA);
        F(Terrain);
        F(lpC);
        F(lpD);
        F(lpE);
        F(lpF);
        F(lp10);
        F(lp11);
        F(lp12);
        F(lp13);
        F(lp14);
        F(lp15);
        FB(bArr);
        F(lp8E);
        F(lp8F);
        F(lp90);
        F(lp91);
        F(lp92);
        F(lp94);
        break;
    }
    case RecordType::PKMonarchCmd: {
        using R = TS13PKMonarchCmd;
        F(lp5);
        F(lp6);
        F(lp7);
        F(lp8);
        F(lp9);
        F(lpA);
        F(lpB);
        F(lpC);
        F(lpD);
        F(lpE);
        F(lpF);
        F(lp10);
        F(lp11);
        F(lp12);
        F(lp13);
        F(lp14);
        F(lp15);
        F(lp16);
        break;
    }
    case RecordType::Bond: {
        using R = TS13Bond;
        F(lp5);
        F(lp6);
        break;
    }
    case RecordType::Minister: {
        using R = TS13Minister;
        F(aType);
        break;
    }
    case RecordType::CGSets: {
        using R = TS13CGSets;
        F(WarCG);
        F(InteriorCG);
        break;
    }
    }
    // Every fact function switches on the type and ignores types it does not cover, so all four
    // can be called for each layout. A fact that names a field missing from this layout trips the
    // assert in FactSetter::each.
    std::vector<FieldDesc> v = b.take();
    FactSetter facts(v);
    officerFacts(t, facts);
    worldFacts(t, facts);
    battleFacts(t, facts);
    tableFacts(t, facts);
    return v;
}

#undef F
#undef FN
#undef FZ
#undef FB

struct TypeInfo {
    const char* name;
    std::uint32_t size;
};

// Indexed by the RecordType value, so the entries must follow the enum's order.
constexpr std::array<TypeInfo, kRecordTypeCount> kTypes{{
    {"TS13PKS_General", sizeof(TS13PKS_General)},
    {"TS13PKI_General", sizeof(TS13PKI_General)},
    {"TS13DefGeneral", sizeof(TS13DefGeneral)},
    {"TS13GlobalInfo", sizeof(TS13GlobalInfo)},
    {"TS13Power", sizeof(TS13Power)},
    {"TS13Corps", sizeof(TS13Corps)},
    {"TS13PowColor", sizeof(TS13PowColor)},
    {"TS13City", sizeof(TS13City)},
    {"TS13PKCityTech", sizeof(TS13PKCityTech)},
    {"TS13DefCityTech", sizeof(TS13DefCityTech)},
    {"TS13Items", sizeof(TS13Items)},
    {"TS13PKI_Items", sizeof(TS13PKI_Items)},
    {"TS13Tactic", sizeof(TS13Tactic)},
    {"TS13Arm", sizeof(TS13Arm)},
    {"TS13Tribe", sizeof(TS13Tribe)},
    {"TS13TribeType", sizeof(TS13TribeType)},
    {"TS13PKWarScene", sizeof(TS13PKWarScene)},
    {"TS13DefWarScene", sizeof(TS13DefWarScene)},
    {"TS13Pass", sizeof(TS13Pass)},
    {"TS13PKPrestige", sizeof(TS13PKPrestige)},
    {"TS13PKTactical", sizeof(TS13PKTactical)},
    {"TS13PKMonarchCmd", sizeof(TS13PKMonarchCmd)},
    {"TS13Bond", sizeof(TS13Bond)},
    {"TS13Minister", sizeof(TS13Minister)},
    {"TS13CGSets", sizeof(TS13CGSets)},
}};

} // namespace

std::int64_t FieldDesc::storableMin() const
{
    // Byte blocks, unsigned fields and sizes other than 1 to 4 bytes all start at 0.
    if (isBytes || !isSigned || size == 0 || size > 4)
        return 0;
    // For a signed 2-byte field this gives -(1 << 15), which is -32768.
    return -(std::int64_t(1) << (8 * size - 1));
}

std::int64_t FieldDesc::storableMax() const
{
    if (isBytes || size == 0 || size > 4)
        return 0;
    // Examples: signed 1 byte gives 127, unsigned 1 byte gives 255, unsigned 4 bytes gives
    // 4294967295, which still fits in int64.
    return isSigned ? (std::int64_t(1) << (8 * size - 1)) - 1 : (std::int64_t(1) << (8 * size)) - 1;
}

const char* recordTypeName(RecordType t)
{
    return kTypes[std::size_t(t)].name;
}

std::uint32_t recordSize(RecordType t)
{
    return kTypes[std::size_t(t)].size;
}

const std::vector<FieldDesc>& fieldsOf(RecordType t)
{
    // The first call, for any type, builds the lists of every type inside the initializer of a
    // function-local static, which C++ runs only once even across threads. The returned references
    // stay valid for the rest of the program.
    static const std::array<std::vector<FieldDesc>, kRecordTypeCount> all = [] {
        std::array<std::vector<FieldDesc>, kRecordTypeCount> a;
        for (int i = 0; i < kRecordTypeCount; ++i)
            a[std::size_t(i)] = build(RecordType(i));
        return a;
    }();
    return all[std::size_t(t)];
}

const FieldDesc* findField(RecordType t, std::string_view name)
{
    // The search is linear and compares exact names, with no "#" patterns; the first match wins.
    for (const FieldDesc& f : fieldsOf(t)) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

std::vector<const FieldDesc*> fieldsWithRef(RecordType t, RefKind ref)
{
    std::vector<const FieldDesc*> out;
    for (const FieldDesc& f : fieldsOf(t)) {
        // The result keeps the layout order of the fields.
        if (f.ref == ref)
            out.push_back(&f);
    }
    return out;
}

std::int64_t readField(const void* record, const FieldDesc& f)
{
    // memcpy reads the value without depending on the alignment of the offset inside the record.
    const auto* p = static_cast<const unsigned char*>(record) + f.offset;
    switch (f.size) {
    case 1: {
        std::uint8_t v;
        std::memcpy(&v, p, 1);
        // The cast through int8_t sign-extends, so the byte 0xFF reads as -1 in a signed field and
        // as 255 in an unsigned one.
        return f.isSigned ? std::int64_t(std::int8_t(v)) : std::int64_t(v);
    }
    case 2: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return f.isSigned ? std::int64_t(std::int16_t(v)) : std::int64_t(v);
    }
    case 4: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return f.isSigned ? std::int64_t(std::int32_t(v)) : std::int64_t(v);
    }
    // Any size other than 1, 2 or 4 reads as 0.
    default: return 0;
    }
}

void writeField(void* record, const FieldDesc& f, std::int64_t v)
{
    auto* p = static_cast<unsigned char*>(record) + f.offset;
    switch (f.size) {
    case 1: {
        // The value is cut to the field's width with no range check, so 300 written to one byte
        // stores 44, and -1 written to an unsigned 2-byte field stores 65535. Callers keep values
        // within min and max.
        const auto b = std::uint8_t(v);
        std::memcpy(p, &b, 1);
        break;
    }
    case 2: {
        const auto w = std::uint16_t(v);
        std::memcpy(p, &w, 2);
        break;
    }
    case 4: {
        const auto d = std::uint32_t(v);
        std::memcpy(p, &d, 4);
        break;
    }
    default: break;
    }
}

FieldCopy::FieldCopy(RecordType srcType, RecordType dstType)
    : m_srcType(srcType)
    , m_dstType(dstType)
    , m_srcSize(recordSize(srcType))
    , m_dstSize(recordSize(dstType))
{
    // Runs follow the destination's field order. Destination fields with no same-named source
    // field are not in any run, so apply() leaves them as they are.
    for (const FieldDesc& df : fieldsOf(dstType)) {
        if (const FieldDesc* sf = findField(srcType, df.name))
            add(df, *sf);
    }
}

FieldCopy::FieldCopy(RecordType srcType, RecordType dstType, std::span<const std::string> names)
    : m_srcType(srcType)
    , m_dstType(dstType)
    , m_srcSize(recordSize(srcType))
    , m_dstSize(recordSize(dstType))
{
    // Only names that are in the set and exist in both layouts are copied; a name in the set that
    // either layout lacks is ignored.
    const std::set<std::string_view> wanted(names.begin(), names.end());
    for (const FieldDesc& df : fieldsOf(dstType)) {
        if (!wanted.count(df.name))
            continue;
        if (const FieldDesc* sf = findField(srcType, df.name))
            add(df, *sf);
    }
}

void FieldCopy::add(const FieldDesc& df, const FieldDesc& sf)
{
    // A field whose size or byte-block kind differs between the layouts is skipped. Signedness is
    // not compared, so the raw bytes are copied as they are.
    if (sf.size != df.size || sf.isBytes != df.isBytes)
        return;
    // The run is extended only when the new field starts right where the last run ends in both
    // records. A run at src 10, dst 4, size 2 followed by a 1-byte field at src 12, dst 6 becomes
    // one run of 3 bytes.
    if (!m_runs.empty() && m_runs.back().src + m_runs.back().size == sf.offset &&
        m_runs.back().dst + m_runs.back().size == df.offset) {
        m_runs.back().size += df.size;
    } else {
        m_runs.push_back({sf.offset, df.offset, df.size});
    }
}

void FieldCopy::apply(const void* src, void* dst) const
{
    const auto* s = static_cast<const unsigned char*>(src);
    auto* d = static_cast<unsigned char*>(dst);
    for (const Run& r : m_runs)
        std::memmove(d + r.dst, s + r.src, r.size);
}

void FieldCopy::applyRange(const void* src, void* dst, std::size_t count) const
{
    const auto* s = static_cast<const unsigned char*>(src);
    auto* d = static_cast<unsigned char*>(dst);
    // A single run as long as the whole source record must start at offset 0 in both records; with
    // equal record sizes the layouts then match byte for byte, and one memmove copies all count
    // records.
    if (m_runs.size() == 1 && m_runs[0].size == m_srcSize && m_srcSize == m_dstSize) {
        std::memmove(d, s, count * m_srcSize);
        return;
    }
    // Otherwise each record advances by its own type's size, so the arrays may have different
    // strides.
    for (std::size_t i = 0; i < count; ++i, s += m_srcSize, d += m_dstSize) {
        for (const Run& r : m_runs)
            std::memmove(d + r.dst, s + r.src, r.size);
    }
}

void copyFieldsByName(RecordType srcType, const void* src, RecordType dstType, void* dst)
{
    static std::mutex mutex;
    static std::map<std::pair<int, int>, FieldCopy> cache;
    const FieldCopy* copy;
    {
        std::lock_guard lock(mutex);
        const auto key = std::make_pair(int(srcType), int(dstType));
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, FieldCopy(srcType, dstType)).first;
        copy = &it->second;
    }
    // The copy runs outside the lock; apply() only reads the runs, which do not change after
    // construction.
    copy->apply(src, dst);
}

} // namespace trell
