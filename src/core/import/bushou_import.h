#pragma once
// Importing registered officers ("导入登陆武将") into the open scenario: which officer slot each
// listed record goes into (the "剧本武将编号" column and its numbering buttons), which groups of
// properties are copied (the import options), and the import itself. Everything is a pure
// function of its arguments; the dialog and the command line keep the state and call these.
//
// Rows are the list's rows in the order shown (the user may have sorted them); a row's record is
// its "编号". Officer names are never copied: the officer name list stays as it is.

#include "import/bushou_save.h"
#include "model/scenario.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace trell {

// ---------------------------------------------------------------- officer ids of the rows

// The "剧本武将编号" of every row, in row order; kNoBushouTarget for an empty cell. Ids are kept
// as numbers and shown in plain decimal, so every cell reads back as the id it shows.
inline constexpr int kNoBushouTarget = -1;
using BushouTargets = std::vector<int>;

QString bushouTargetText(int id); // "" for kNoBushouTarget, else decimal
// A cell's text back as an id: plain decimal 0 to 65535, anything else kNoBushouTarget.
int bushouTargetFromText(const QString& text);

// The range of the two numeric edits ("剧本武将编号：" and the start of the sequence).
inline constexpr int kBushouIdEditMax = kMaxGeneralId;

// "设定编号": row `row` (the first selected one) gets `id`; nothing happens without such a row.
BushouTargets bushouSetId(BushouTargets ids, int row, int id);
// "填充序列": every row gets start + its record number.
BushouTargets bushouFillSequence(std::span<const int> records, int start);
// "所选填充": the selected rows, from the top down, get start, start + 1, start + 2, …; the other
// rows keep their ids. Rows outside the list are ignored.
BushouTargets bushouFillSelected(BushouTargets ids, std::vector<int> selectedRows, int start);
// "同列表编号": every row gets its own record number.
BushouTargets bushouSameAsList(std::span<const int> records);
// "清除所有编号" (after the question): every cell empty.
BushouTargets bushouClearAll(std::size_t rows);

// "自适应剧本": records 0 to 149 go to the officer slots 700 to 849, records from 150 on to the
// slots from 1315 on, the two blocks of slots the game's own scenarios leave free.
inline constexpr int kAdaptiveFirstBlockRecords = 150;
inline constexpr int kAdaptiveFirstBlockSlot = 700;
inline constexpr int kAdaptiveSecondBlockSlot = 1315;
int bushouAdaptiveId(int record);
BushouTargets bushouAdaptive(std::span<const int> records);

// BushouIDLst: the assignment of the last import, record number → its cell (empty cells too),
// kept for the whole run of the program so that "载入编号" can repeat it.
struct BushouIdEntry {
    int record = 0;
    int target = kNoBushouTarget;
    friend bool operator==(const BushouIdEntry&, const BushouIdEntry&) = default;
};
using BushouIDLst = std::vector<BushouIdEntry>;
// The list an import records: one entry per row, in row order, checked or not.
BushouIDLst bushouIdList(std::span<const int> records, const BushouTargets& ids);
// "载入编号": every row gets the id stored under its record (empty when there is none).
BushouTargets bushouLoadIds(std::span<const int> records, const BushouIDLst& last);

// ---------------------------------------------------------------- import options

enum BushouOption : int {
    boAbilities = 0, // "武将四维"
    boTroops,        // "兵科"
    boTactic,        // "战法"
    boMinister,      // "重臣特性"
    boSpecialties,   // "特技"
    boFamily,        // "血缘、父亲、母亲"
    boSpouse,        // "配偶、义兄、仇敌"
    boLooks,         // "CG、品级、语音、武器"
    boRenown,        // "威名"
    boOther,         // "其他参数项"
    boTeach,         // "传授特技"
    kBushouOptionCount
};
using BushouOptions = std::array<bool, kBushouOptionCount>;

// The option's caption, translated.
QString bushouOptionCaption(BushouOption o);
// The option named by a caption (translated or as in the program's source), −1 for none.
int findBushouOption(const QString& caption);
// Whether the option can be chosen in a scenario of `mode`: a PK independent scenario stores
// no abilities, aptitudes, tactic, minister trait, family or looks of its officers.
bool bushouOptionEnabled(BushouOption o, TKT_SecMode mode);
// Every option checked, as the dialog opens.
BushouOptions allBushouOptions();

// ---------------------------------------------------------------- the import

// One row of the list at the moment of the import.
struct BushouImportRow {
    int record = 0;               // "编号"
    int target = kNoBushouTarget; // "剧本武将编号"
    bool checked = false;         // the row's check box
};

enum class BushouImportError {
    None,
    NotOpen,   // no PK scenario is open
    EmptyList, // no rows: nothing to import
    NotListed, // a row names a record the save does not list (detail: the record)
};

struct BushouImportResult {
    BushouImportError error = BushouImportError::None;
    int detail = 0;
    int imported = 0; // rows copied into an officer slot
    int skipped = 0;  // rows unchecked, without an id or with an id above 2164
    // The assignment to remember as BushouIDLst (also when every row was skipped).
    BushouIDLst idList;
    bool ok() const { return error == BushouImportError::None; }
};

// The import of "确定": for every row in order, a checked row with an id up to 2164 copies the
// options' fields of its record into that officer slot of the mode's officer table; a later row
// with the same id overwrites field by field. Options the mode does not offer stay off. Values are
// copied as they are. Refused input (see BushouImportError) changes nothing.
BushouImportResult importBushou(Scenario& s, const BushouSave& save, std::span<const BushouImportRow> rows,
                                const BushouOptions& options);

// The officer fields an option writes in a mode's officer table, by name (for the undo record
// and the tests); empty for an option the mode does not offer.
std::vector<std::string> bushouOptionFields(BushouOption o, TKT_SecMode mode);

} // namespace trell
