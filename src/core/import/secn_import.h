#pragma once
// "导入剧本数据": copying chosen tables, record ranges and field groups from a stand-alone scenario
// file (base-game, PK shared or PK independent) into the open scenario.
//
// The choices are data. SecnImportState holds every switch, check box and range edit of the
// dialog by its control name, with its enabled flag; secnImportStartState gives the state after a
// source has been classified, secnImportApplyRules re-applies the enabling rules after a change,
// and importSecn carries the choices out on the open scenario's tables. A dialog or a script only
// edits the state in between.
//
//     SecnImportSource src = readSecnImportSource(path);       // classify + read the whole file
//     SecnImportState st = secnImportStartState(target.mode(), src.mode);
//     st.box(ImpBox::chkGenOther).checked = false;             // … the user's changes …
//     secnImportApplyRules(st);
//     importSecn(target, src, st);                              // changes the tables only

#include "model/fields.h"
#include "model/scenario.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace trell {

// ------------------------------------------------------------------------------------------------
// The source file

// A stand-alone scenario file chosen as the import source: the whole file and its mode. `mode` is
// stOther ("剧本类型：未知") for anything that is not a raw scenario blob of one of the three modes
// with a size from the mode's size up to 64 KiB more; `data` is empty then.
struct SecnImportSource {
    TKT_SecMode mode = stOther;
    QByteArray data;

    bool isScenario() const { return mode != stOther && !data.isEmpty(); }

    // One of the source's tables, read in place at the position of the source mode's directory.
    // `count` is the number of whole records the data holds (0 when the mode has no such table).
    struct Table {
        RecordType type = RecordType::GlobalInfo;
        int count = 0;
        const unsigned char* records = nullptr;
    };
    Table table(int slot) const;
};

// Classifies bytes as an import source. Anything else than a scenario gives mode stOther and no
// data; nothing beyond the first bytes is looked at before the size has been checked.
SecnImportSource classifySecnImportSource(QByteArray data);

// Reads and classifies a file (the size is checked before the file is read). A missing file, a
// read error or another kind of file gives a source of mode stOther; `detail` (when given) then
// says why, in the terms of the technical detail of a failed open.
SecnImportSource readSecnImportSource(const QString& path, QString* detail = nullptr);

// The label of the source kind: "剧本类型：本体剧本", "剧本类型：PK-共享剧本", "剧本类型：PK-独立剧本"
// or "剧本类型：未知".
QString secnImportKindText(TKT_SecMode source);

// ------------------------------------------------------------------------------------------------
// The choices

// Every check box of the dialog, named as its control. The six group switches come first in
// each group: chkBase "共用数据", chkPK "PK数据", chkTribe "部落", chkItems "名品信息",
// chkCity "城市信息", chkGenera "武将信息".
enum class ImpBox : std::uint8_t {
    chkBase,
    chkArm,
    chkTribeType,
    chkBond,
    chkCityTech,
    chkPowerColor,
    chkTactic,
    chkMina,
    chkWar,
    chkCGSets,
    chkPK,
    chkPrestige,
    chkTactical,
    chkMonarchCmd,
    chkTribe,
    chkTribelp6,
    chkTribeOther,
    chkTribeSubo,
    chkItems,
    chkItem_Hold,
    chkItem_Other,
    chkCity,
    chkCitySF,
    chkCitySec,
    chkCityOther,
    chkGenera,
    chkGenSW,
    chkGenBK,
    chkGenTac,
    chkGenMini,
    chkGenTeachSpEff,
    chkGenTJ,
    chkGenBond,
    chkGenRW,
    chkGenWife,
    chkGenMode,
    chkGenPres,
    chkGenLocal,
    chkGenRal,
    chkGenOther,
};
inline constexpr int kImpBoxCount = int(ImpBox::chkGenOther) + 1;

// Every pair of range edits "从："/"到：", named by the stem of its controls (edtArmMin/edtArmMax …).
enum class ImpRange : std::uint8_t {
    Arm,
    TribeT,
    Bond,
    CityT,
    PowerC,
    Tac,
    Mini,
    War,
    CG,
    Pre,
    Tactical,
    MonarchCmd,
    Tribe,
    Items,
    City,
    Gen,
};
inline constexpr int kImpRangeCount = int(ImpRange::Gen) + 1;

// What the dialog shows about a box: its control name, its caption, the switch of its group (the
// switch itself for a switch) and, for the boxes and switches that own one, its range.
struct ImpBoxInfo {
    const char* name;    // "chkGenSW"
    const char* caption; // "武将四维" (untranslated; see impBoxCaption)
    ImpBox group;
    std::optional<ImpRange> range;
};
const ImpBoxInfo& impBoxInfo(ImpBox b);
QString impBoxCaption(ImpBox b); // translated
bool impBoxIsSwitch(ImpBox b);
std::optional<ImpBox> impBoxByName(QStringView name); // "chkGenSW" → chkGenSW

struct ImpRangeInfo {
    const char* stem; // "Gen"
    ImpBox owner;     // the box or switch whose table the range selects (chkGenera)
    int slot;         // the table (SecnSlot)
};
const ImpRangeInfo& impRangeInfo(ImpRange r);
std::optional<ImpRange> impRangeByStem(QStringView stem); // "Gen" → Gen

struct ImpBoxState {
    bool checked = true;
    bool enabled = true;
};

// Record ids counted from 0, both ends included. `limit` is the highest id the "到" edit accepts.
struct ImpRangeState {
    int from = 0;
    int to = 0;
    int limit = 0;
    bool enabled = true;
};

struct SecnImportState {
    TKT_SecMode target = stSharePK; // mode of the open scenario
    TKT_SecMode source = stOther;   // mode of the source file (stOther: none or not a scenario)
    std::array<ImpBoxState, kImpBoxCount> boxes{};
    std::array<ImpRangeState, kImpRangeCount> ranges{};

    ImpBoxState& box(ImpBox b) { return boxes[std::size_t(b)]; }
    const ImpBoxState& box(ImpBox b) const { return boxes[std::size_t(b)]; }
    ImpRangeState& range(ImpRange r) { return ranges[std::size_t(r)]; }
    const ImpRangeState& range(ImpRange r) const { return ranges[std::size_t(r)]; }

    // OK "确定" can be pressed: the source is a scenario.
    bool okEnabled() const { return source != stOther; }
    // The box takes part in the import: checked and enabled, in a group whose switch is too.
    bool takes(ImpBox b) const;
};

// The dialog's state once a source of mode `source` has been classified against an open scenario
// of mode `target`: every box checked and enabled, every "从" at 0 and every "到" at its limit,
// then the enabling rules applied. With a PK independent scenario open, the tribes' "lp6(绑定的部落
// 效果)" and "其他参数项" start unchecked. `source` stOther gives the state of a dialog without a
// usable source (OK disabled).
SecnImportState secnImportStartState(TKT_SecMode target, TKT_SecMode source);

// Re-applies the enabling rules after a switch or a box changed: which switches the pair of modes
// allows (a disabled switch is unchecked), which boxes and ranges each switch enables, the officer
// boxes a PK independent scenario or source cannot use, and the range limits of the source (an
// edit holding more than its limit is lowered to it).
void secnImportApplyRules(SecnImportState& st);

// Sets a box as the user would click it. False, and nothing changed, when the box is disabled.
// A switch re-applies the rules of its group.
bool secnImportSetBox(SecnImportState& st, ImpBox b, bool checked);

// Types FROM and TO into a range's edits: TO above the limit is lowered to it, negative values
// become 0. False, and nothing changed, when the range is disabled.
bool secnImportSetRange(SecnImportState& st, ImpRange r, int from, int to);

// "全选": every group whose switch is enabled gets the switch and its boxes set to `checked` (the
// items' "其他参数项" and the six boxes of the officers' fixed fields only while the open scenario
// is PK shared); then the rules are re-applied.
void secnImportSelectAll(SecnImportState& st, bool checked);

// The names of the fields a field-group box copies into a record of `dst` (a tribe, city, item or
// officer layout of the open scenario); empty for boxes without field groups there.
std::vector<std::string> secnImportFieldNames(ImpBox b, RecordType dst);

// ------------------------------------------------------------------------------------------------
// The import

enum class SecnImportError {
    None,
    NoSource,     // the source is not a scenario ("导入的剧本文件不存在或异常，不能导入！")
    TargetMode,   // the open scenario is neither PK shared nor PK independent
    StateMismatch // the choices were made for another pair of modes than these
};

struct SecnImportOutcome {
    SecnImportError error = SecnImportError::None;
    std::vector<int> tables; // tables of the open scenario that were written to (SecnSlot)
    int records = 0;         // records written to, over all tables
    bool ok() const { return error == SecnImportError::None; }
};

// The tables of the open scenario that an import with these choices may write (SecnSlot), for a
// caller that keeps their bytes to undo the import.
std::vector<int> secnImportSlots(const SecnImportState& st);

// Carries the choices out. With a PK shared scenario open, in this order: the checked tables of
// "共用数据" and "PK数据" record by record (base-game war scenes into their first 39 bytes, base-
// game city techs into lp5 and lp6), then tribes, items, cities and officers by field group. With a
// PK independent scenario open: tribes, cities, items (all five holding fields) and officers. A
// range whose "到" is below its "从", or whose "从" is beyond the source's table, copies nothing
// for that table; one that ends beyond either table is cut at its end. Only the tables of
// `target` change: its blob, SecInfo and every other table keep their bytes. A refused import
// changes nothing.
SecnImportOutcome importSecn(Scenario& target, const SecnImportSource& source, const SecnImportState& st);

} // namespace trell
