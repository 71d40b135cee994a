#pragma once
// Field descriptors: one description of every record layout that generic code uses (swaps'
// id fields, imports by field group, byte diffs, integrity checks). Each record type has one
// table that covers the record from its first byte to its last, in offset order.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trell {

enum class RecordType : std::uint8_t {
    PKS_General,
    PKI_General,
    DefGeneral,
    GlobalInfo,
    Power,
    Corps,
    PowColor,
    City,
    PKCityTech,
    DefCityTech,
    Items,
    PKI_Items,
    Tactic,
    Arm,
    Tribe,
    TribeType,
    PKWarScene,
    DefWarScene,
    Pass,
    PKPrestige,
    PKTactical,
    PKMonarchCmd,
    Bond,
    Minister,
    CGSets,
};
inline constexpr int kRecordTypeCount = 25;

// What table an id field points into.
enum class RefKind : std::uint8_t {
    None,
    Officer,
    Force,
    City,
    Corps,
    Tactic,
    BondKind,
    MinisterTrait,
    Prestige,
    OfficialPost,
    Tactical,
    MonarchCmd,
    CityTech,
    Arm,
    TribeType,
    WarScene,
    PowColor,
    Specialty,
    Country,
};

// The fixed code tables of the game's coded fields (their names live in text/code_tables.h).
enum class CodeTableId : std::uint8_t {
    TroopKind,
    TroopSpecial,
    ItemKind,
    ItemEffect,
    ItemState,
    WeaponModel,
    HorseModel,
    Specialty,
    OfficerState,
    Sex,
    Rank,
    OfficerProperty,
    Regard,
    Weapon,
    Voice,
    Module,
    Character,
    OfficerType,
    Sot,
    Material,
    Injure,
    Death,
    Region,
    Province,
    Prosperity,
    Facility,
    WarRegion,
    PrestigeSystem,
    Terrain,
    MinisterKind,
    Difficulty,
    Lifespan,
    PresentAbsent,
    FemaleOfficers,
    HistoricalFictional,
    ForceBehaviour,
    YesNo,
};

// Where the choices of a coded field come from, for its combo box in the editors.
enum class ChoiceKind : std::uint8_t {
    None,      // a plain number, edited as such
    NameList,  // an index combo: the first `count` lines of a name list, then "无"
    CodeTable, // an index combo: a fixed code table, then "无"
    Officers,  // an index combo: "id：name" for every officer id, then "无"
    Forces,    // a value combo: the forces that have a ruler, "id:ruler", then "无" (255)
    Corps,     // a value combo: the corps of the scenario, then "无" (255)
};

// How the items of a code table show their code: not at all, "3：name" or "3-name".
enum class ChoiceNumbering : std::uint8_t { None, Colon, Dash };

struct FieldChoice {
    ChoiceKind kind = ChoiceKind::None;
    std::uint8_t source = 0; // NameListId (settings/ref_lists.h) or CodeTableId
    std::uint16_t count = 0; // NameList: lines offered, the table's fixed length
    bool lastIsNone = true;  // false: the last item is an ordinary value and there is no "无"
    ChoiceNumbering numbering = ChoiceNumbering::None;
};

struct FieldDesc {
    std::string name;     // the field's name ("InitForce"; array elements "LCity1", "SpEff3V")
    std::uint32_t offset; // from the start of the record
    std::uint32_t size;   // 1, 2 or 4 for numbers; any length for raw byte runs
    bool isSigned = false;
    bool isBytes = false; // a raw byte run (kept, shown as hex), not a number
    RefKind ref = RefKind::None;
    // Facts every user of the field reads here: the range an editor accepts (by default what the
    // field can store), the value that means "none" (all bits set: 255, 65535, 4294967295; −1 for
    // signed fields) and where a coded field's choices come from.
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t none = 0;
    // False where the game gives no value the meaning "none" (a city's battlefield): `none` then
    // only says what an emptied edit would store, and no fix may write it.
    bool hasNone = true;
    FieldChoice choice;

    // The lowest and highest value the field can store, whatever an editor allows.
    std::int64_t storableMin() const;
    std::int64_t storableMax() const;
};

const char* recordTypeName(RecordType t); // "TS13PKS_General" …
std::uint32_t recordSize(RecordType t);
const std::vector<FieldDesc>& fieldsOf(RecordType t);
const FieldDesc* findField(RecordType t, std::string_view name);

// Every field of the type that holds an officer id (word fields, 65535 = none).
std::vector<const FieldDesc*> fieldsWithRef(RecordType t, RefKind ref);

// Integer value of a numeric field of a record given as raw bytes; signed fields sign-extend.
std::int64_t readField(const void* record, const FieldDesc& f);
// Stores the low bytes of v into the field (two's complement for signed fields).
void writeField(void* record, const FieldDesc& f, std::int64_t v);

// Copies every numeric or byte field that both layouts name alike from src to dst; fields of dst
// without a counterpart keep their bytes. This is how the layouts of the game's scenario kinds map
// onto each other (base-game officer → PK shared officer, PK shared ↔ PK independent officer, …).
void copyFieldsByName(RecordType srcType, const void* src, RecordType dstType, void* dst);

// The same conversion prepared once and applied to many records: the byte runs that move the
// fields named alike in both layouts (all of them, or only those listed in `names`), merged where
// they are contiguous in both. A field whose size or kind differs between the layouts is skipped.
class FieldCopy {
public:
    FieldCopy() = default;
    FieldCopy(RecordType srcType, RecordType dstType);
    FieldCopy(RecordType srcType, RecordType dstType, std::span<const std::string> names);

    // One record.
    void apply(const void* src, void* dst) const;
    // `count` consecutive records of each table (a whole-record copy of one layout is one memmove).
    void applyRange(const void* src, void* dst, std::size_t count) const;

    bool empty() const { return m_runs.empty(); }
    RecordType srcType() const { return m_srcType; }
    RecordType dstType() const { return m_dstType; }

private:
    struct Run {
        std::uint32_t src;
        std::uint32_t dst;
        std::uint32_t size;
    };
    void add(const FieldDesc& df, const FieldDesc& sf);

    RecordType m_srcType = RecordType::PKS_General;
    RecordType m_dstType = RecordType::PKS_General;
    std::uint32_t m_srcSize = 0;
    std::uint32_t m_dstSize = 0;
    std::vector<Run> m_runs;
};

} // namespace trell
