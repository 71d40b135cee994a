#pragma once
// The game's registered-officer save (editdata_pk.s13): the officers players made themselves,
// read only. The save starts with the text "BushouCustom" and keeps 1000 records of 1124 bytes
// from offset 62080; a record whose family name is empty or blank is an empty slot. Names are
// Big5 text as the traditional edition of the game writes them.
//
// This file reads a save and turns its records into the 40 texts of each row of the import list
// ("导入登陆武将"), exactly as the list shows them. The numbering and the import itself are in
// bushou_import.h.

#include "model/records.h"
#include "settings/ref_lists.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace trell {

class TGBBIG5Convert;

inline constexpr qint64 kBushouRecordsOffset = 62080;
inline constexpr int kBushouRecordSize = 1124;
inline constexpr int kBushouRecordCount = 1000;
inline constexpr qint64 kBushouSaveSize = kBushouRecordsOffset + qint64(kBushouRecordCount) * kBushouRecordSize;
// The family name fills at most the first five bytes of a record; the given name starts after.
inline constexpr int kBushouFamilyNameSize = 5;
inline constexpr int kBushouGivenNameOffset = 5;

#pragma pack(push, 1)

// One registered officer. The names and the bytes the program does not use are kept as raw bytes.
struct TS13E_Bushou {
    Byte Name[1054]; // family name (0–4, up to a zero byte), given name (from 5, up to a zero byte)
    Byte Sex;        // 0 male, 1 female
    Word CG;
    Byte Weapon;
    Byte Voice;
    Word Birth;
    Word Die;
    Byte InitGovern;
    Byte InitForce;
    Byte InitIntellect;
    Byte InitPolitic;
    Byte GunSuitable; // aptitudes 0 to 3 (C, B, A, S)
    Byte RideSuitable;
    Byte BowSuitable;
    Word TacticID;
    Byte SpEffLevel[kSpEffSlots]; // one level per specialty id 0 to 19; 0 = lacks it
    Byte TeachSpEff;
    Byte MinisterSpEff;
    Word Bloodline;
    Word Father;
    Word Mother;
    Word Wife;
    Word Other; // meaning unknown; shown in decimal
    Word Enemy;
    Word Brother;
    Word Other2; // meaning unknown; shown in decimal
    Byte Character;
    Byte aType;
    Byte bLWeapon;
    Byte bLBook;
    Byte bLTreasure;
    Byte Sot;
    Byte Material;
    Byte YiLi;
    Byte AiYong;
    Byte AiCai;
    Byte Personality; // 相性
    Byte lp461;
    Byte Prestige; // renown
    Byte Grade;    // rank 0 to 3 (C, B, A, S)
};

#pragma pack(pop)

static_assert(sizeof(TS13E_Bushou) == kBushouRecordSize);
static_assert(offsetof(TS13E_Bushou, Sex) == 1054);
static_assert(offsetof(TS13E_Bushou, TacticID) == 1070);
static_assert(offsetof(TS13E_Bushou, SpEffLevel) == 1072);
static_assert(offsetof(TS13E_Bushou, Bloodline) == 1094);
static_assert(offsetof(TS13E_Bushou, Character) == 1110);
static_assert(offsetof(TS13E_Bushou, Personality) == 1120);
static_assert(offsetof(TS13E_Bushou, Grade) == 1123);

// The records of one save as the import dialog holds them (S13E_BushouArr).
struct BushouSave {
    // Always 1000 records. Records a short save does not hold whole are zeros, so nothing of an
    // earlier save and no half-read record can show up.
    std::vector<TS13E_Bushou> S13E_BushouArr;
    int completeRecords = 0; // records the file held whole, 0 to 1000
    QString fileName;

    // The raw bytes of record r (0 to 999).
    QByteArrayView recordBytes(int r) const;
    // Whether record r is listed: held whole by the file, with a family name that is not blank.
    bool isListed(int r) const;
    // The listed records in record order: the rows of the list as loaded.
    std::vector<int> listedRecords() const;
};

enum class BushouLoadError {
    None,
    Missing,  // the file does not exist
    Io,       // it cannot be opened or read
    NotASave, // its first bytes are not "BushouCustom"
};

struct BushouLoadOutcome {
    BushouLoadError error = BushouLoadError::None;
    QString detail; // the file error, for the command line; empty on success
    bool ok() const { return error == BushouLoadError::None; }
};

// Reads a registered-officer save from a file, letting other programs keep it open. At most the
// save's full size is read, whatever the file's size. `out` changes only on success.
BushouLoadOutcome loadBushouSave(const QString& path, BushouSave& out);
// The same from the file's bytes.
BushouLoadOutcome parseBushouSave(QByteArrayView file, BushouSave& out);

// The columns of the list, in order.
enum BushouColumn : int {
    bcRecord = 0, // "编号"
    bcTargetId,   // "剧本武将编号": the officer id to import into, chosen in the dialog
    bcName,       // "武将"
    bcSex,
    bcCG,
    bcWeapon,
    bcVoice,
    bcBirth,
    bcDie,
    bcGovern,
    bcForce,
    bcIntellect,
    bcPolitic,
    bcGun,
    bcRide,
    bcBow,
    bcTactic,
    bcTeachSpEff,
    bcMinister,
    bcBloodline,
    bcFather,
    bcMother,
    bcWife,
    bcBrother,
    bcEnemy,
    bcCharacter,
    bcType,
    bcLikeWeapon,
    bcLikeBook,
    bcLikeTreasure,
    bcSot,
    bcMaterial,
    bcYiLi,
    bcAiYong,
    bcAiCai,
    bcPersonality,
    bcPrestige,
    bcGrade,
    bcOther,
    bcOther2,
    kBushouColumnCount
};

// The column captions ("编号", "剧本武将编号", "武将", "性别", …), translated.
QStringList bushouColumnCaptions();
// Columns whose texts sort as integers (the list's Tag 10): the two ids, 容貌, the years and the
// four abilities.
bool bushouColumnNumeric(int column);
// The list's order of two cells of a column: "编号" and the numeric columns compare as integers
// (a text that is not a number counts as 65535), the others as text regardless of case.
// Negative, zero or positive like a comparison function.
int compareBushouCells(int column, const QString& a, const QString& b);

// How names are shown. Names are always decoded from Big5; `simplified` also maps them to
// simplified characters (the default where the system's language is simplified Chinese).
struct BushouNameStyle {
    const TGBBIG5Convert& convert;
    bool simplified = false;
};

// "武将" of record r: family name and given name, each decoded (and converted) on its own.
QString bushouName(const BushouSave& save, int r, const BushouNameStyle& style);

// The 40 texts of record r's row (kBushouColumnCount): "编号" in decimal, "剧本武将编号" empty,
// then the record's values as the list shows them, names of officers, tactics, minister traits
// and renown from `names`.
QStringList bushouRowTexts(const BushouSave& save, int r, const RefLists& names, const BushouNameStyle& style);

// One row of the list as loaded.
struct BushouListRow {
    int record = 0;
    QStringList texts; // kBushouColumnCount texts
};
// Every listed record's row, in record order.
std::vector<BushouListRow> bushouListRows(const BushouSave& save, const RefLists& names, const BushouNameStyle& style);

} // namespace trell
