#pragma once
// Patch files (.tpatch): the field differences between two scenarios as text, so that a mod can
// be carried to a copy of the scenario that is not byte-identical to the modder's.
//
//     trellmoor-patch<TAB>1<TAB>stSharePK<TAB>stSharePK
//     list<TAB>id<TAB>field<TAB>old<TAB>new<TAB>name
//     lvGeneral<TAB>12<TAB>InitForce<TAB>72<TAB>77<TAB>曹操
//     lvCity<TAB>3<TAB>bArr3[2]<TAB>0<TAB>17<TAB>襄阳
//
// UTF-8, cells separated by tabs, lines ending in LF or CR LF. The first line names the format
// (version 1) and the modes of the scenario the differences were taken from (old values) and of
// the one they lead to (new values); then one line per changed field: the list that shows the
// table in the first mode, the record id, the field's name ("bArr3[2]" for one byte of a byte
// run), the old and the new stored value in decimal, and the record's name as a comment that
// reading ignores. Empty lines, lines starting with "#" and the column header are skipped.
// The bytes outside the tables are not part of a patch.
//
// Applying to a target: a line applies when the target holds the old value; a line whose new
// value is there already counts as already applied; a third value is a conflict. With any
// conflict nothing is written unless forced (then the new value wins; conflicts are still
// listed). A target of the other mode takes the fields its layout names alike, of the same width;
// other lines are skipped with the reason.

#include "check/scenario_diff.h"
#include "check/scenario_tables.h"
#include "model/fields.h"
#include "model/scenario.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace trell {

inline constexpr int kPatchVersion = 1;
inline constexpr const char* kPatchMagic = "trellmoor-patch";
// Largest patch file read: every field of both modes' tables is far below it.
inline constexpr qint64 kMaxPatchFileSize = 64 * 1024 * 1024;
inline constexpr int kMaxPatchErrors = 100;

struct PatchLine {
    int line = 0;       // line of the file
    int slot = -1;      // the table
    int record = -1;
    int byteIndex = -1; // a byte of a byte run; −1 for a number
    std::int64_t oldValue = 0;
    std::int64_t newValue = 0;
    const FieldDesc* from = nullptr; // the field, in the layout of the patch's first mode
    const char* list = "";           // the list that shows the table in that mode ("lvGeneral")
    // The record's name in the comment column is not kept: reading ignores it.

    // "InitForce", "bArr3[2]"
    std::string fieldName() const;
};

struct Patch {
    TKT_SecMode fromMode = stSharePK;
    TKT_SecMode toMode = stSharePK;
    std::vector<PatchLine> lines;
};

struct PatchError {
    int line = 0;
    QString message;
    QString text() const; // "第 3 行：…"
};

struct PatchRead {
    Patch patch;
    std::vector<PatchError> errors; // when not empty, the patch must not be used
    bool errorsCut = false;
    bool ok() const { return errors.empty(); }
    QString errorText() const;
};

// The patch text of a compare's field differences (a: old, b: new). `names` gives the comment
// column; null leaves it empty.
QByteArray writePatch(const ScenarioDiff& diff, TKT_SecMode modeA, TKT_SecMode modeB, DiffTexts* names);

// The compare as `trellmoor-cli diff` lists it: a header line "list id name field a b", one
// line per differing field (names from `texts`, empty without), then "blob - - BEGIN-END - -"
// per byte range outside the tables. Tab-separated, LF line ends.
QByteArray diffLines(const ScenarioDiff& diff, DiffTexts* texts);

// Reads and checks a patch: format line, lists of the first mode, record ids within their table,
// fields of its layout, values the field can store, no field twice.
PatchRead readPatch(QByteArrayView data);
// Reads a patch file whole; false with a reason (missing, unreadable, larger than the cap).
bool readPatchFile(const QString& path, QByteArray& out, QString* error = nullptr);

enum class PatchStatus : std::uint8_t { Applied, Already, Conflict, Skipped };

struct PatchLineResult {
    const PatchLine* line = nullptr;
    PatchStatus status = PatchStatus::Skipped;
    std::int64_t found = 0; // the value the target holds (conflicts)
    QString reason;         // why it is skipped
    // Where it writes in the target.
    const ModeTable* table = nullptr;
    const FieldDesc* field = nullptr;
};

struct PatchPlan {
    TKT_SecMode targetMode = stOther;
    std::vector<PatchLineResult> results; // in patch order
    int applied = 0, already = 0, conflicts = 0, skipped = 0;
    // Whether applying writes: with conflicts only when forced.
    bool canApply(bool force) const { return force || conflicts == 0; }
    // Fields an apply would change.
    int changes(bool force) const { return applied + (force ? conflicts : 0); }
    // "应用 12 项，已存在 3 项，冲突 1 项，跳过 0 项"
    QString summary() const;
};

// What the patch would do to the target; changes nothing.
PatchPlan planPatch(const Scenario& target, const Patch& patch);
// Writes the plan's lines (with `force` the conflicts too). Refused (−1, nothing written) when
// the plan has conflicts and is not forced, or was made for a target of another mode. Returns the
// number of fields written.
int applyPatch(Scenario& target, const PatchPlan& plan, bool force);

// "应用", "已存在", "冲突", "跳过"
QString patchStatusText(PatchStatus s);
// One line of a plan for a listing: "第 7 行 lvGeneral 12 InitForce：冲突，目标为 80（补丁 72 → 77）".
QString patchResultText(const PatchLineResult& r);
// The name of the document command: "应用补丁 mod.tpatch".
QString patchCommandText(const QString& fileName);
const char* secModeName(TKT_SecMode mode);

} // namespace trell
