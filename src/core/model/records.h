/*
 * Packed structs give the byte-for-byte layout of each scenario record, and the constants give the
 * length of each table and the "none" value of each width. Because a table is a plain array copied
 * as bytes, record i of a table starts at i × sizeof(record). Any change to a member's type, order
 * or array length moves every later byte. The static_asserts at the end pin each size and the
 * offsets that differ between related layouts, so a wrong edit fails at compile time. They must
 * stay in step with the field tables of fields.h, which cover each record from its first byte to
 * its last.
 */
#pragma once
// Record layouts of a Lorvane scenario, byte for byte as the game stores them.
// Every record is packed little-endian data; a table is a plain array of its record type and moves
// between the scenario blob and memory as one byte copy. Never take a pointer or a reference to a
// member of these structs: read and write members by value.

#include <cstddef>
#include <cstdint>

namespace trell {

// The check uses the GCC/Clang predefined byte-order macros. On a big-endian host every Word,
// SmallInt and Cardinal copied straight out of the blob would read with its bytes reversed.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "scenario records are little-endian and are mapped directly onto memory");

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Cardinal = std::uint32_t;
using ShortInt = std::int8_t;
using SmallInt = std::int16_t;

// Each unsigned "none" is its width with all bits set (0xFF, 0xFFFF, 0xFFFFFFFF). These are the
// values that FieldDesc::none holds for unsigned fields.
inline constexpr Byte kNoneByte = 255;
inline constexpr Word kNoneWord = 65535;
inline constexpr Cardinal kNoneCardinal = 4294967295u;

// Table sizes (records per table).
inline constexpr int kGeneralCount = 2165; // officer ids 0 to 2164
// The highest valid officer id, 2164. A check such as id <= kMaxGeneralId therefore also rejects
// kNoneWord (65535).
inline constexpr int kMaxGeneralId = kGeneralCount - 1;
// The base-game officer table holds 1300 records against 2165 in the PK tables, so officer ids
// from 1300 to 2164 have no base-game record.
inline constexpr int kDefGeneralCount = 1300;
// Also the length of TS13Power::ACity, which holds one byte per city.
inline constexpr int kCityCount = 60;
inline constexpr int kPowerCount = 60;
inline constexpr int kCorpsCount = 120;
inline constexpr int kItemsCount = 300;
inline constexpr int kItemsPKICount = 400;
inline constexpr int kPassCount = 20;
inline constexpr int kTribeCount = 300;
inline constexpr int kTribeTypeCount = 30;
inline constexpr int kArmCount = 39;
inline constexpr int kTacticCount = 250;
inline constexpr int kPowColorCount = 70;
inline constexpr int kBondCount = 100;
inline constexpr int kCityTechCount = 100;
inline constexpr int kMinisterCount = 20;
inline constexpr int kCGSetsCount = 2100;
inline constexpr int kDefCGSetsCount = 1200;
inline constexpr int kWarScenePKCount = 97;
inline constexpr int kDefWarSceneCount = 90;
inline constexpr int kPrestigeCount = 128;
inline constexpr int kTacticalCount = 100;
inline constexpr int kMonarchCmdCount = 100;
inline constexpr int kGenRecomCount = 40;
// Changing any of these three lengths changes the officer record sizes pinned below. In
// TS13PKS_General, 20 slots × 2 bytes run from 77 to 117, 100 entries × 3 bytes from 117 to 417,
// and 5 pairs × 3 bytes from 417 to 432.
inline constexpr int kGenRalCount = 100; // affinity entries per officer
inline constexpr int kSpEffSlots = 20;   // specialty slots per officer
inline constexpr int kBondSlots = 5;     // bond pairs per officer

// Specialty ids run 0 to 19. The empty marker 255 in a slot lies outside this range.
inline constexpr int kSpecialtyCount = 20; // specialty ids 0 to 19 (商业 … 鬼谋)

#pragma pack(push, 1)

// ---------------------------------------------------------------- officers

// One specialty slot: specialty id (0 to 19, 255 empty) and its level (0 to 9).
struct TS13SpEff {
    Byte ID;
    Byte V;
};

// One affinity entry: the officer it is about (65535 = empty entry) and the signed value.
struct TS13GenRal {
    // The entry is 3 bytes, so GenID falls on odd addresses in every other entry. In
    // TS13PKS_General, entry k starts at 117 + 3k, making entry 0's GenID sit at offset 117. This
    // is one reason members are read by value only.
    Word GenID;
    ShortInt RalV;
};

// One bond pair: partner officer (65535 none) and bond kind (255 none).
struct TS13GenBond {
    Word Bond;
    Byte BondID;
};

// Officer of a PK shared scenario.
struct TS13PKS_General {
    // 432 bytes. Compared with TS13DefGeneral it has two more bytes: Prestige at 38 and bOther1 at
    // 75. Every member after Grade therefore sits 1 byte later than in the base-game layout up to
    // CaptiveDay, and 2 bytes later from TeachSpEff on.
    Byte AProperty;
    Byte Sex;
    Byte Module;
    Byte lpB;
    Byte Weapon;
    Byte Voice;
    Word Birth;
    Word Debut;
    Word Die;
    Byte Death;
    Byte InitGovern;
    Byte InitForce;
    Byte InitIntellect;
    Byte InitPolitic;
    Byte GunSuitable;
    Byte RideSuitable;
    Byte BowSuitable;
    Word TacticID;
    Byte MinisterSpEff;
    Byte Personality;
    Word Bloodline;
    Word Father;
    Word Mother;
    Byte Character;
    Byte aType;
    Byte bLWeapon;
    Byte bLBook;
    Byte bLTreasure;
    Byte Sot;
    Byte Material;
    Byte Grade;
    // The base-game layout has no byte here. There CG follows Grade directly at offset 38.
    Byte Prestige;
    // From here to the end of the record, the bytes line up with TS13PKI_General: 432 − 39 = 393,
    // its size.
    Word CG;
    Word Wife1;
    Word Wife2;
    Word Wife3;
    Word Brother;
    Word Enemy;
    Byte YiLi;
    SmallInt YLValue;
    Byte AiYong;
    SmallInt AYValue;
    Byte AiCai;
    SmallInt ACValue;
    Byte OfficialPost;
    Byte State;
    Byte Loyal;
    Word Merit;
    Word BegOfficial;
    Byte Corps;
    Byte TheCIty;
    Byte BanOffs;
    Word BanOffsMonarch;
    Byte Injure;
    Word CaptiveDay;
    // The second byte missing from the base-game layout. The same relative position in
    // TS13PKI_General (75 − 39 = 36) holds Prestige instead. A raw copy of this tail would
    // therefore carry bOther1 into Prestige, whereas a copy by field name moves each value to its
    // own place.
    Byte bOther1;
    Byte TeachSpEff;
    TS13SpEff SpEff[kSpEffSlots];     // SpEff1/SpEff1V … SpEff20/SpEff20V
    TS13GenRal GenRArr[kGenRalCount]; // 亲近感
    TS13GenBond Bonds[kBondSlots];    // Bond1/BondID1 … Bond5/BondID5
};

// The part of an officer that a PK independent scenario stores for itself.
struct TS13PKI_General {
    // Mirrors TS13PKS_General from its CG member on, at the same relative offsets. The one change
    // is that Prestige sits at 36 in place of bOther1. The first 39 bytes of the shared layout,
    // AProperty to Prestige, have no place in this record.
    Word CG;
    Word Wife1;
    Word Wife2;
    Word Wife3;
    Word Brother;
    Word Enemy;
    Byte YiLi;
    SmallInt YLValue;
    Byte AiYong;
    SmallInt AYValue;
    Byte AiCai;
    SmallInt ACValue;
    Byte OfficialPost;
    Byte State;
    Byte Loyal;
    Word Merit;
    Word BegOfficial;
    Byte Corps;
    Byte TheCIty;
    Byte BanOffs;
    Word BanOffsMonarch;
    Byte Injure;
    Word CaptiveDay;
    // Offset 36, which is where the shared layout has bOther1 relative to CG. The shared layout's
    // Prestige comes before CG and so lies outside this record.
    Byte Prestige;
    Byte TeachSpEff;
    TS13SpEff SpEff[kSpEffSlots];
    TS13GenRal GenRArr[kGenRalCount];
    TS13GenBond Bonds[kBondSlots];
};

// Officer of a base-game scenario (read only as an import source).
struct TS13DefGeneral {
    Byte AProperty;
    Byte Sex;
    Byte Module;
    Byte lpB;
    Byte Weapon;
    Byte Voice;
    Word Birth;
    Word Debut;
    Word Die;
    Byte Death;
    Byte InitGovern;
    Byte InitForce;
    Byte InitIntellect;
    Byte InitPolitic;
    Byte GunSuitable;
    Byte RideSuitable;
    Byte BowSuitable;
    Word TacticID;
    Byte MinisterSpEff;
    Byte Personality;
    Word Bloodline;
    Word Father;
    Word Mother;
    Byte Character;
    Byte aType;
    Byte bLWeapon;
    Byte bLBook;
    Byte bLTreasure;
    Byte Sot;
    Byte Material;
    Byte Grade;
    // Offset 38, one byte earlier than in TS13PKS_General because there is no Prestige byte before
    // it.
    Word CG;
    Word Wife1;
    Word Wife2;
    Word Wife3;
    Word Brother;
    Word Enemy;
    Byte YiLi;
    SmallInt YLValue;
    Byte AiYong;
    SmallInt AYValue;
    Byte AiCai;
    SmallInt ACValue;
    Byte OfficialPost;
    Byte State;
    Byte Loyal;
    Word Merit;
    Word BegOfficial;
    Byte Corps;
    Byte TheCIty;
    Byte BanOffs;
    Word BanOffsMonarch;
    Byte Injure;
    Word CaptiveDay;
    Byte TeachSpEff;
    TS13SpEff SpEff[kSpEffSlots];
    TS13GenRal GenRArr[kGenRalCount];
    TS13GenBond Bonds[kBondSlots];
};

// ---------------------------------------------------------------- global info, forces, corps

struct TS13GlobalInfo {
    // 168 bytes. BegYear is at 6, BegMonth at 8, then a 60-byte unnamed run from 9 to 68, which
    // places Emperor at 69.
    Byte SecID;
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte lp9;
    Word BegYear;
    Byte BegMonth; // counted from 0
    Byte Unk9[60];
    Word Emperor;
    Word lp4C;
    Word lp4E;
    Byte lp50;
    Byte lp51;
    Byte lp52;
    // 40 words at offsets 78 to 157, so Diffi lands at 158.
    Word GenRecom[kGenRecomCount]; // 推荐武将
    Byte Diffi;
    Byte Life;
    Byte Killed;
    Byte WomanDebut;
    Byte DebutCity;
    Byte HisEvent;
    Byte PowerTrend;
    Byte Unk165[3];
};

// A force id and a value that belongs to it (alliances, ceasefires, favours lent).
struct TS13PowerPair {
    Byte ID;
    Byte V;
};

// 203 bytes. The officer words start at the odd offset 3 (Monarch 3, JSMinister 5, NZMinister 7,
// MtMinister 9), so they are unaligned in memory.
struct TS13Power {
    Byte PowColorID;
    Byte HistoryCountry;
    Byte Country;
    Word Monarch;
    Word JSMinister;
    Word NZMinister;
    Word MtMinister;
    Byte Requester;
    Byte ReqConditionAtt;
    Byte ReqConditionDef;
    Byte ReqSurplusMonth;
    Byte lpF9;
    Word EvilTime;
    Word DiplomacyLifted;
    // Each of the three pair arrays is 20 × 2 = 40 bytes: Allie from 20, StopWar from 60 and
    // LendBoon from 100. The three single bytes after them then fill 140 to 142.
    TS13PowerPair Allie[20];    // AllieIDn / AllieTimen
    TS13PowerPair StopWar[20];  // StopWarIDn / StopWarTimen
    TS13PowerPair LendBoon[20]; // LendBoonIDn / LendBoonn
    Byte lp101;
    Byte lp102;
    Byte lp103;
    // Offsets 143 to 202, one byte per city index 0 to 59. This is why the record is 143 + 60 =
    // 203 bytes.
    Byte ACity[kCityCount];
};

struct TS13Corps {
    // A byte, so a force id stored here fits 0 to 254, with 255 left as kNoneByte. The four
    // officer words follow at the odd offsets 1, 3, 5 and 7.
    Byte PowerID;
    Word Governor;
    Word JSMinister;
    Word NZMinister;
    Word MtMinister;
};

struct TS13PowColor {
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte R;
    Byte G;
    Byte B;
};

// ---------------------------------------------------------------- cities

struct TS13CityFacs {
    Byte FacsID;
    Byte bFBuild;
};

struct TS13CityTechSlot {
    Byte TechID;
    Byte bTBuild;
};

struct TS13City {
    // 114 bytes. LCity fills 3 to 9, WarSceneID and CorpsID sit at 10 and 11, and the four officer
    // words run from 12 to 19.
    Byte Local;
    Byte StateC;
    Byte bStateCity;
    Byte LCity[7]; // LCity1 … LCity7
    Byte WarSceneID;
    Byte CorpsID;
    Word PrefectGen;
    Word JSMinister;
    Word NZMinister;
    Word MtMinister;
    // The four Cardinals run from 20 to 35. Since records are 114 bytes apart, their addresses in
    // a table are not 4-byte aligned for most cities.
    Cardinal Money;
    Cardinal Food;
    Cardinal Population;
    Cardinal WarPople;
    Word PeopleSatisf;
    Byte Prosperity;
    Word Biz;
    Word Farm;
    Word Culture;
    Word GunExp;
    Word RideExp;
    Word BowExp;
    Word MaxDura;
    // 16 pairs × 2 = 32 bytes from 53 to 84. The 5 bytes of bArr3 fill 85 to 89, and the 12 tech
    // slots fill 90 to 113.
    TS13CityFacs Facs[16]; // FacsID1/bFBuild1 … FacsID16/bFBuild16
    Byte bArr3[5];
    TS13CityTechSlot Tech[12]; // TechID1/bTBuild1 … TechID12/bTBuild12
};

// Its first 3 bytes, lp5 and lp6, have the same types and order as the whole of TS13DefCityTech.
// The two bOther bytes at 3 and 4 exist only in this layout.
struct TS13PKCityTech {
    Byte lp5;
    Word lp6;
    Byte bOther1;
    Byte bOther2;
};

struct TS13DefCityTech {
    Byte lp5;
    Word lp6;
};

// ---------------------------------------------------------------- items, tactics, troops, tribes

struct TS13Items {
    // 24 bytes. Money sits at 10 and CG at 15.
    Byte aType;
    Byte lp7;
    Byte lp8;
    Byte aClass;
    Byte Effect;
    Word AdvValue;
    Byte SpEff;
    Byte SEffectV;
    Byte Price;
    Word Money;
    Byte bFind;
    Byte bBuy;
    Byte bReward;
    Word CG;
    // Offsets 17 to 23 hold the same five members in the same order and widths as TS13PKI_Items.
    // HoldGeneral sits at 18 and OldHoldGeneral at 20.
    Byte HoldPower;
    Word HoldGeneral;
    Word OldHoldGeneral;
    Byte LocalCity;
    Byte ItemState;
};

// 7 bytes, the same as the last 7 bytes of TS13Items. OldHoldGeneral is at 3, matching 20 − 17 in
// that layout.
struct TS13PKI_Items {
    Byte HoldPower;
    Word HoldGeneral;
    Word OldHoldGeneral;
    Byte LocalCity;
    Byte ItemState;
};

struct TS13Tactic {
    // 62 bytes. Tech is at 0, the words DurTime and lpA at 1 and 3, ResultRange and GoalRange at 8
    // and 10, and the trailing word lp44 at 59.
    Byte Tech;
    Word DurTime;
    Word lpA;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Word ResultRange;
    Word GoalRange;
    Byte lp14;
    Byte lp15;
    // lp16 through Morale (offsets 14 to 21) are signed bytes, except lp1B at 19. readField
    // sign-extends them, so a stored 0xFF reads as −1, which is also the "none" value that
    // fields.h gives signed fields.
    ShortInt lp16;
    ShortInt lp17;
    ShortInt Def;
    ShortInt Sup;
    ShortInt Range;
    Byte lp1B;
    ShortInt Troop;
    ShortInt Morale;
    Byte lp1E;
    Byte lp1F;
    Byte lp20;
    Byte lp21;
    Byte lp22;
    Byte lp23;
    Byte lp24;
    Byte lp25;
    Byte lp26;
    Byte lp27;
    Byte lp28;
    Byte lp29;
    Byte lp2A;
    Byte lp2B;
    Byte lp2C;
    Byte lp2D;
    Byte lp2E;
    Byte lp2F;
    Byte lp30;
    Byte lp31;
    Byte lp32;
    Byte lp33;
    Byte lp34;
    Byte lp35;
    Byte lp36;
    Byte lp37;
    Byte lp38;
    Byte lp39;
    Byte lp3A;
    Byte lp3B;
    Byte lp3C;
    Byte lp3D;
    Byte lp3E;
    Byte lp3F;
    Byte lp40;
    Byte lp41;
    Byte lp42;
    Word lp44;
    Byte lp46;
};

struct TS13Arm {
    // 26 bytes. Unlike TS13Tactic, this record stores Def, Sup and Range as unsigned bytes
    // (offsets 7 to 9), so 0xFF reads as 255 here.
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte aType;
    Byte Att;
    Byte Des;
    Byte Def;
    Byte Sup;
    Byte Range;
    Word lp10;
    Word lp12;
    Word lp14;
    Byte SpEff;
    Byte Tech;
    Word Upper;
    Byte Subord;
    Byte lp1B;
    Word Expe;
    Word Dura;
};

struct TS13Tribe {
    // 13 bytes. The word lp8 is at 1, LCity fills 3 to 6, lp12 is at 7, SuboCity at 8, and Subord
    // fills 9 to 12.
    Byte lp6;
    Word lp8;
    Byte LCity[4]; // LCity1 … LCity4
    Byte lp12;
    Byte SuboCity;
    Byte Subord[4]; // Subord1 … Subord4
};

struct TS13TribeType {
    // 11 bytes. The two Cardinals sit at 2 and 6, and lp10 closes the record at 10.
    Byte lp5;
    Byte lp6;
    Cardinal lp8;
    Cardinal lpC;
    Byte lp10;
};

// ---------------------------------------------------------------- war scenes and passes

struct TWarXY {
    Byte x;
    Byte y;
    Byte Other1;
    Byte Other2;
};

struct TS13DefWarScene {
    // 39 bytes. Twelve single bytes (0 to 11) come first, then five 4-byte TWarXY entries (12 to
    // 31), three bytes (32 to 34) and two words at 35 and 37.
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte lp9;
    Byte lpA;
    Byte lpB;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Byte lpF;
    Byte lp10;
    TWarXY lp14;
    TWarXY lp18;
    TWarXY lp1C;
    TWarXY lp20;
    TWarXY lp24;
    Byte lp28;
    Byte lp29;
    Byte lp2A;
    Word lp2C;
    Word lp2E;
};

struct TS13PKWarScene {
    // The first 39 bytes repeat TS13DefWarScene member for member. The 160-byte bArr then takes
    // the size to 199.
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte lp9;
    Byte lpA;
    Byte lpB;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Byte lpF;
    Byte lp10;
    TWarXY lp14;
    TWarXY lp18;
    TWarXY lp1C;
    TWarXY lp20;
    TWarXY lp24;
    Byte lp28;
    Byte lp29;
    Byte lp2A;
    Word lp2C;
    Word lp2E;
    Byte bArr[160];
};

struct TS13Pass {
    // 9 bytes. WarSceneID and PowerID are single bytes at 0 and 1, Dura is a word at 2, and five
    // bytes follow from 4 to 8.
    Byte WarSceneID;
    Byte PowerID;
    Word Dura;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Byte lpF;
    Byte lp10;
};

// ---------------------------------------------------------------- prestige and small tables

struct TS13PKPrestige {
    // 45 bytes. Three Cardinals sit at 1, 5 and 9, InherentGen holds 5 words from 15 to 24,
    // ReputeV is at 25, Tactical fills 26 to 28, and MonarchCmd is at 32.
    Byte Lv;
    Cardinal if1;
    Cardinal if2;
    Cardinal if3;
    Byte PreSystem;
    Byte RePrestige;
    Word InherentGen[5]; // InherentGen1 … InherentGen5
    Byte ReputeV;
    Byte Tactical[3]; // Tactical1 … Tactical3
    Byte lp24;
    Byte lp25;
    Byte lp26;
    Byte MonarchCmd;
    Byte lp28;
    Byte lp29;
    Byte lp2A;
    Byte lp2B;
    Byte lp2C;
    Byte lp2D;
    Byte lp2E;
    Byte lp2F;
    Byte lp30;
    Byte lp31;
    Byte lp32;
    Byte lp33;
};

struct TS13PKTactical {
    Byte TacticalV;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte lp9;
    Byte lpA;
    Byte Terrain;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Byte lpF;
    Byte lp10;
    Byte lp11;
    Byte lp12;
    Byte lp13;
    Byte lp14;
    Byte lp15;
    // 120 bytes at offsets 17 to 136. lp8E therefore starts at 137, and the final word lp94 at 142
    // ends the 144-byte record.
    Byte bArr[120];
    Byte lp8E;
    Byte lp8F;
    Byte lp90;
    Byte lp91;
    Byte lp92;
    Word lp94;
};

struct TS13PKMonarchCmd {
    Byte lp5;
    Byte lp6;
    Byte lp7;
    Byte lp8;
    Byte lp9;
    Byte lpA;
    Byte lpB;
    Byte lpC;
    Byte lpD;
    Byte lpE;
    Byte lpF;
    Byte lp10;
    Byte lp11;
    Byte lp12;
    Byte lp13;
    Byte lp14;
    Byte lp15;
    Byte lp16;
};

struct TS13Bond {
    Byte lp5;
    Byte lp6;
};

struct TS13Minister {
    Byte aType;
};

struct TS13CGSets {
    Word WarCG;
    Word InteriorCG;
};

#pragma pack(pop)

// ---------------------------------------------------------------- layout checks

static_assert(sizeof(TS13SpEff) == 2);
// Under pack(1), each size equals the plain sum of member widths. A mistyped or misordered member
// fails here rather than misplacing every record after the first in its table.
static_assert(sizeof(TS13GenRal) == 3);
static_assert(sizeof(TS13GenBond) == 3);

// 77 bytes of scalars, 40 of SpEff, 300 of GenRArr and 15 of Bonds.
static_assert(sizeof(TS13PKS_General) == 432);
static_assert(offsetof(TS13PKS_General, Birth) == 6);
static_assert(offsetof(TS13PKS_General, TacticID) == 20);
static_assert(offsetof(TS13PKS_General, Bloodline) == 24);
static_assert(offsetof(TS13PKS_General, Prestige) == 38);
static_assert(offsetof(TS13PKS_General, CG) == 39);
static_assert(offsetof(TS13PKS_General, Wife1) == 41);
static_assert(offsetof(TS13PKS_General, YLValue) == 52);
static_assert(offsetof(TS13PKS_General, OfficialPost) == 60);
static_assert(offsetof(TS13PKS_General, Corps) == 67);
static_assert(offsetof(TS13PKS_General, TheCIty) == 68);
static_assert(offsetof(TS13PKS_General, BanOffsMonarch) == 70);
static_assert(offsetof(TS13PKS_General, CaptiveDay) == 73);
static_assert(offsetof(TS13PKS_General, bOther1) == 75);
static_assert(offsetof(TS13PKS_General, TeachSpEff) == 76);
static_assert(offsetof(TS13PKS_General, SpEff) == 77);
static_assert(offsetof(TS13PKS_General, GenRArr) == 117);
static_assert(offsetof(TS13PKS_General, Bonds) == 417);

// The shared officer size minus the 39 bytes before its CG member.
static_assert(sizeof(TS13PKI_General) == 393);
static_assert(offsetof(TS13PKI_General, Wife1) == 2);
static_assert(offsetof(TS13PKI_General, YiLi) == 12);
static_assert(offsetof(TS13PKI_General, OfficialPost) == 21);
static_assert(offsetof(TS13PKI_General, Merit) == 24);
static_assert(offsetof(TS13PKI_General, Corps) == 28);
static_assert(offsetof(TS13PKI_General, TheCIty) == 29);
static_assert(offsetof(TS13PKI_General, BanOffsMonarch) == 31);
static_assert(offsetof(TS13PKI_General, CaptiveDay) == 34);
static_assert(offsetof(TS13PKI_General, Prestige) == 36);
static_assert(offsetof(TS13PKI_General, TeachSpEff) == 37);
static_assert(offsetof(TS13PKI_General, SpEff) == 38);
static_assert(offsetof(TS13PKI_General, GenRArr) == 78);
static_assert(offsetof(TS13PKI_General, Bonds) == 378);

// Two bytes fewer than the shared layout: Prestige and bOther1.
static_assert(sizeof(TS13DefGeneral) == 430);
static_assert(offsetof(TS13DefGeneral, Grade) == 37);
static_assert(offsetof(TS13DefGeneral, CG) == 38);
static_assert(offsetof(TS13DefGeneral, CaptiveDay) == 72);
static_assert(offsetof(TS13DefGeneral, TeachSpEff) == 74);
static_assert(offsetof(TS13DefGeneral, GenRArr) == 115);
static_assert(offsetof(TS13DefGeneral, Bonds) == 415);

static_assert(sizeof(TS13GlobalInfo) == 168);
static_assert(offsetof(TS13GlobalInfo, Emperor) == 69);
static_assert(offsetof(TS13GlobalInfo, GenRecom) == 78);
static_assert(offsetof(TS13GlobalInfo, Diffi) == 158);
static_assert(offsetof(TS13GlobalInfo, PowerTrend) == 164);

static_assert(sizeof(TS13Power) == 203);
static_assert(offsetof(TS13Power, Monarch) == 3);
static_assert(offsetof(TS13Power, Requester) == 11);
static_assert(offsetof(TS13Power, EvilTime) == 16);
static_assert(offsetof(TS13Power, Allie) == 20);
static_assert(offsetof(TS13Power, StopWar) == 60);
static_assert(offsetof(TS13Power, LendBoon) == 100);
static_assert(offsetof(TS13Power, lp101) == 140);
static_assert(offsetof(TS13Power, ACity) == 143);
static_assert(sizeof(TS13Corps) == 9);
static_assert(sizeof(TS13PowColor) == 6);

static_assert(sizeof(TS13City) == 114);
static_assert(offsetof(TS13City, WarSceneID) == 10);
static_assert(offsetof(TS13City, PrefectGen) == 12);
static_assert(offsetof(TS13City, Money) == 20);
static_assert(offsetof(TS13City, PeopleSatisf) == 36);
static_assert(offsetof(TS13City, Prosperity) == 38);
static_assert(offsetof(TS13City, MaxDura) == 51);
static_assert(offsetof(TS13City, Facs) == 53);
static_assert(offsetof(TS13City, bArr3) == 85);
static_assert(offsetof(TS13City, Tech) == 90);
static_assert(sizeof(TS13PKCityTech) == 5);
static_assert(sizeof(TS13DefCityTech) == 3);

static_assert(sizeof(TS13Items) == 24);
static_assert(offsetof(TS13Items, Money) == 10);
static_assert(offsetof(TS13Items, CG) == 15);
static_assert(offsetof(TS13Items, HoldGeneral) == 18);
static_assert(offsetof(TS13Items, ItemState) == 23);
static_assert(sizeof(TS13PKI_Items) == 7);
static_assert(offsetof(TS13PKI_Items, OldHoldGeneral) == 3);

static_assert(sizeof(TS13Tactic) == 62);
static_assert(offsetof(TS13Tactic, ResultRange) == 8);
static_assert(offsetof(TS13Tactic, lp16) == 14);
static_assert(offsetof(TS13Tactic, Troop) == 20);
static_assert(offsetof(TS13Tactic, lp1F) == 23);
static_assert(offsetof(TS13Tactic, lp42) == 58);
static_assert(offsetof(TS13Tactic, lp44) == 59);
static_assert(offsetof(TS13Tactic, lp46) == 61);

static_assert(sizeof(TS13Arm) == 26);
static_assert(offsetof(TS13Arm, lp10) == 10);
static_assert(offsetof(TS13Arm, Upper) == 18);
static_assert(offsetof(TS13Arm, Expe) == 22);
static_assert(sizeof(TS13Tribe) == 13);
static_assert(offsetof(TS13Tribe, SuboCity) == 8);
static_assert(sizeof(TS13TribeType) == 11);
static_assert(offsetof(TS13TribeType, lpC) == 6);

static_assert(sizeof(TWarXY) == 4);
static_assert(sizeof(TS13DefWarScene) == 39);
// The 39 bytes of the base-game war scene plus the 160-byte bArr.
static_assert(sizeof(TS13PKWarScene) == 199);
static_assert(offsetof(TS13PKWarScene, lp14) == 12);
static_assert(offsetof(TS13PKWarScene, lp28) == 32);
static_assert(offsetof(TS13PKWarScene, lp2C) == 35);
static_assert(offsetof(TS13PKWarScene, bArr) == 39);
static_assert(sizeof(TS13Pass) == 9);

static_assert(sizeof(TS13PKPrestige) == 45);
static_assert(offsetof(TS13PKPrestige, PreSystem) == 13);
static_assert(offsetof(TS13PKPrestige, InherentGen) == 15);
static_assert(offsetof(TS13PKPrestige, ReputeV) == 25);
static_assert(offsetof(TS13PKPrestige, MonarchCmd) == 32);
static_assert(offsetof(TS13PKPrestige, lp2E) == 39);
static_assert(sizeof(TS13PKTactical) == 144);
static_assert(offsetof(TS13PKTactical, bArr) == 17);
static_assert(offsetof(TS13PKTactical, lp8E) == 137);
static_assert(offsetof(TS13PKTactical, lp94) == 142);
static_assert(sizeof(TS13PKMonarchCmd) == 18);
static_assert(sizeof(TS13Bond) == 2);
static_assert(sizeof(TS13Minister) == 1);
static_assert(sizeof(TS13CGSets) == 4);

} // namespace trell
