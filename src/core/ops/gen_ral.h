#pragma once
// 亲近感 and 人物关系: the affinity array of one officer as the side panel shows it, the commands
// that empty affinity entries, the apply of the affinity dialog (TfrmGenRal) and of the relation
// dialog (TfrmGen_Nexus) with its bloodline default and mutual bonds.

#include "model/scenario.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace trell {

// ---------------------------------------------------------------- affinity panel

struct GenRalRow {
    int entry = 0;     // caption: the entry number 0 to 99
    int generalId = 0; // the entry's officer id (65535 = empty entry)
    QString name;      // "武将": that officer's name, empty for an empty entry
    int value = 0;     // "亲近感": the signed affinity value
};

struct GenRalPanel {
    bool valid = false;          // false: nothing to show (no PK scenario, or no current officer)
    QString caption;             // "亲近感当前武将：【name】"
    std::vector<GenRalRow> rows; // always 100 rows when valid
};

// GetGenRalToLst: the panel of officer `curGenRal` (CurGenRal) in the loaded mode's table.
GenRalPanel GetGenRalToLst(const Scenario& s, const QStringList& generalNames, int curGenRal);

// One affinity entry of an officer of the loaded mode; {65535, 0} for an id or entry out of range.
TS13GenRal genRalEntry(const Scenario& s, int general, int entry);

// Gen_ClearRal ("清除所选武将亲近感"): every affinity entry of the given officers becomes
// (65535, 0). Ids outside 0 to 2164 are ignored. Returns the number of officers cleared.
int Gen_ClearRal(Scenario& s, const std::vector<int>& generals);

// "清除当前武将所选亲近感信息": the given entries (0 to 99) of officer `curGenRal` become
// (65535, 0). Returns the number of entries cleared.
int clearGenRalEntries(Scenario& s, int curGenRal, const std::vector<int>& entries);

// What the affinity dialog read on OK: the scratch entry (Set) and the touched marks of its two
// controls ("亲近武将：" and "亲近感：").
struct GenRalEdit {
    std::int64_t generalId = kNoneWord; // GetCbbValue of cbbGenRel
    std::int64_t value = 0;             // GetEdtValue of edtRelV, −128 to 127
    bool generalTouched = false;
    bool valueTouched = false;
};

// SetArr of the affinity dialog: writes the edit into the given entries of officer `curGenRal`
// under the apply rule, walking the entries from the last to the first; `curEntry` (CurRecIndex)
// is the entry whose values were shown. Returns false (nothing written) for a bad officer or
// current entry or a mode without officers.
bool applyGenRal(Scenario& s, int curGenRal, int curEntry, const std::vector<int>& entries, const GenRalEdit& edit);

// ---------------------------------------------------------------- relation dialog (PK shared)

// The 18 fields of the relation dialog, in the order of its controls.
enum NexusField : int {
    nxBloodline = 0,
    nxFather,
    nxMother,
    nxWife1,
    nxWife2,
    nxWife3,
    nxBrother,
    nxEnemy,
    nxBond1,                          // … nxBond5: bond partners (officer ids)
    nxBondID1 = nxBond1 + kBondSlots, // … nxBondID5: bond kinds
    kNexusFieldCount = nxBondID1 + kBondSlots,
};

using NexusValues = std::array<std::int64_t, kNexusFieldCount>;

// The 18 fields of a PK shared officer (Get).
NexusValues nexusValues(const TS13PKS_General& g);

struct NexusEdit {
    NexusValues values{};                         // the scratch values (Set, GetCbbValue of each combo)
    std::array<bool, kNexusFieldCount> touched{}; // the touched marks
};

// SetArr of TfrmGen_Nexus on the PK shared officer table. `generals` are the selected officers
// (SelIDLst order) and are written from the last to the first under the apply rule, against the
// values that the current officer `current` (CurRecIndex) had before the apply. Then:
// - the bloodline default: the first selected officer, when its Bloodline is 65535, its State is
//   neither 5 (死亡) nor 7 (事件) and its AProperty is not 9 (事件人物), gets its own id;
// - mutual bonds, only when one officer E was edited: for each of the five bonds (F, K) of the
//   edit with F an officer id other than E and K not 255, officer F gets (E, K) in its first empty
//   pair unless it already holds (E, K) or has no empty pair. A partner above 2164 is ignored.
// Selected ids outside 0 to 2164 are skipped. Returns false (nothing written) unless the mode is
// PK shared and `current` is an officer id.
bool applyNexus(Scenario& s, int current, const std::vector<int>& generals, const NexusEdit& edit);

} // namespace trell
