/*
 * Copies chosen tables, record ranges and field groups from a classified source scenario into the
 * open one. The static tables kBoxes, kRanges and kGroups describe the dialog: boxes and their
 * switches, the range edit and table slot of each, and the field names each box copies into each
 * layout. The state functions edit a SecnImportState and re-run secnImportApplyRules after each
 * switch change. importSecn checks that state against both modes, then an Importer reads each
 * source table in place, takes a cached FieldCopy (whole records or chosen fields), applies it
 * over the clamped range and records the slots and record counts written.
 */
#include "import/secn_import.h"

#include "container/archive.h"
#include "container/scenario_io.h"
#include "container/sec_file_kind.h"
#include "container/table_directory.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <tuple>

namespace trell {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP marks below, or impBoxCaption finds no
// translations.
constexpr const char* kContext = "SecnImport";

// ------------------------------------------------------------------------------------------------
// The boxes and ranges of the dialog

using B = ImpBox;
using R = ImpRange;

// Indexed by ImpBox value, so the entries must stay in the enum's order. A box whose group is
// itself is a switch. table() and fieldTable() dereference `range`, so each whole-table box and
// each field-group switch needs one.
const ImpBoxInfo kBoxes[kImpBoxCount] = {
    {"chkBase", QT_TRANSLATE_NOOP("SecnImport", "共用数据"), B::chkBase, std::nullopt},
    {"chkArm", QT_TRANSLATE_NOOP("SecnImport", "兵种信息"), B::chkBase, R::Arm},
    {"chkTribeType", QT_TRANSLATE_NOOP("SecnImport", "部落效果"), B::chkBase, R::TribeT},
    {"chkBond", QT_TRANSLATE_NOOP("SecnImport", "绊信息"), B::chkBase, R::Bond},
    {"chkCityTech", QT_TRANSLATE_NOOP("SecnImport", "都市技术"), B::chkBase, R::CityT},
    {"chkPowerColor", QT_TRANSLATE_NOOP("SecnImport", "势力色"), B::chkBase, R::PowerC},
    {"chkTactic", QT_TRANSLATE_NOOP("SecnImport", "战法信息"), B::chkBase, R::Tac},
    {"chkMina", QT_TRANSLATE_NOOP("SecnImport", "重臣特性"), B::chkBase, R::Mini},
    {"chkWar", QT_TRANSLATE_NOOP("SecnImport", "战场信息"), B::chkBase, R::War},
    {"chkCGSets", QT_TRANSLATE_NOOP("SecnImport", "头像集合"), B::chkBase, R::CG},
    {"chkPK", QT_TRANSLATE_NOOP("SecnImport", "PK数据"), B::chkPK, std::nullopt},
    {"chkPrestige", QT_TRANSLATE_NOOP("SecnImport", "威名"), B::chkPK, R::Pre},
    {"chkTactical", QT_TRANSLATE_NOOP("SecnImport", "战术"), B::chkPK, R::Tactical},
    {"chkMonarchCmd", QT_TRANSLATE_NOOP("SecnImport", "君令"), B::chkPK, R::MonarchCmd},
    {"chkTribe", QT_TRANSLATE_NOOP("SecnImport", "部落"), B::chkTribe, R::Tribe},
    {"chkTribelp6", QT_TRANSLATE_NOOP("SecnImport", "lp6(绑定的部落效果)"), B::chkTribe, std::nullopt},
    {"chkTribeOther", QT_TRANSLATE_NOOP("SecnImport", "其他参数项"), B::chkTribe, std::nullopt},
    {"chkTribeSubo", QT_TRANSLATE_NOOP("SecnImport", "lp12、从属"), B::chkTribe, std::nullopt},
    {"chkItems", QT_TRANSLATE_NOOP("SecnImport", "名品信息"), B::chkItems, R::Items},
    {"chkItem_Hold", QT_TRANSLATE_NOOP("SecnImport", "持有势力、武将、所在、状态"), B::chkItems, std::nullopt},
    {"chkItem_Other", QT_TRANSLATE_NOOP("SecnImport", "其他参数项"), B::chkItems, std::nullopt},
    {"chkCity", QT_TRANSLATE_NOOP("SecnImport", "城市信息"), B::chkCity, R::City},
    {"chkCitySF", QT_TRANSLATE_NOOP("SecnImport", "重臣、太守、军团"), B::chkCity, std::nullopt},
    {"chkCitySec", QT_TRANSLATE_NOOP("SecnImport", "地方、州、相邻城市、战场、设施相关"), B::chkCity, std::nullopt},
    {"chkCityOther", QT_TRANSLATE_NOOP("SecnImport", "其他参数项"), B::chkCity, std::nullopt},
    {"chkGenera", QT_TRANSLATE_NOOP("SecnImport", "武将信息"), B::chkGenera, R::Gen},
    {"chkGenSW", QT_TRANSLATE_NOOP("SecnImport", "武将四维"), B::chkGenera, std::nullopt},
    {"chkGenBK", QT_TRANSLATE_NOOP("SecnImport", "兵科"), B::chkGenera, std::nullopt},
    {"chkGenTac", QT_TRANSLATE_NOOP("SecnImport", "战法"), B::chkGenera, std::nullopt},
    {"chkGenMini", QT_TRANSLATE_NOOP("SecnImport", "重臣特性"), B::chkGenera, std::nullopt},
    {"chkGenTeachSpEff", QT_TRANSLATE_NOOP("SecnImport", "传授特技"), B::chkGenera, std::nullopt},
    {"chkGenTJ", QT_TRANSLATE_NOOP("SecnImport", "特技"), B::chkGenera, std::nullopt},
    {"chkGenBond", QT_TRANSLATE_NOOP("SecnImport", "绊"), B::chkGenera, std::nullopt},
    {"chkGenRW", QT_TRANSLATE_NOOP("SecnImport", "血缘、父亲、母亲"), B::chkGenera, std::nullopt},
    {"chkGenWife", QT_TRANSLATE_NOOP("SecnImport", "配偶、义兄、仇敌"), B::chkGenera, std::nullopt},
    {"chkGenMode", QT_TRANSLATE_NOOP("SecnImport", "模组、语音、武器、lpB"), B::chkGenera, std::nullopt},
    {"chkGenPres", QT_TRANSLATE_NOOP("SecnImport", "威名"), B::chkGenera, std::nullopt},
    {"chkGenLocal", QT_TRANSLATE_NOOP("SecnImport", "所在、军团、禁止仕官"), B::chkGenera, std::nullopt},
    {"chkGenRal", QT_TRANSLATE_NOOP("SecnImport", "亲近感"), B::chkGenera, std::nullopt},
    {"chkGenOther", QT_TRANSLATE_NOOP("SecnImport", "其他参数项"), B::chkGenera, std::nullopt},
};

// Indexed by ImpRange value. `owner` ties the range to the box whose switch enables it, and `slot`
// is the table that rangeLimit, copyRange and secnImportSlots use.
const ImpRangeInfo kRanges[kImpRangeCount] = {
    {"Arm", B::chkArm, slotArm},
    {"TribeT", B::chkTribeType, slotTribeType},
    {"Bond", B::chkBond, slotBond},
    {"CityT", B::chkCityTech, slotCityTech},
    {"PowerC", B::chkPowerColor, slotPowColor},
    {"Tac", B::chkTactic, slotTactic},
    {"Mini", B::chkMina, slotMinister},
    {"War", B::chkWar, slotWarScene},
    {"CG", B::chkCGSets, slotCGSets},
    {"Pre", B::chkPrestige, slotPrestige},
    {"Tactical", B::chkTactical, slotTactical},
    {"MonarchCmd", B::chkMonarchCmd, slotMonarchCmd},
    {"Tribe", B::chkTribe, slotTribe},
    {"Items", B::chkItems, slotItems},
    {"City", B::chkCity, slotCity},
    {"Gen", B::chkGenera, slotGeneral},
};

// The six group switches, in kBoxes order; the rules and "全选" iterate them.
constexpr ImpBox kSwitches[] = {B::chkBase, B::chkPK, B::chkTribe, B::chkItems, B::chkCity, B::chkGenera};

// The officer boxes of the fields that only the PK shared layout and the base game's share with
// it: a PK independent scenario or source has none of them.
constexpr ImpBox kFixedOfficerBoxes[] = {B::chkGenSW, B::chkGenBK,   B::chkGenMini,
                                         B::chkGenRW, B::chkGenMode, B::chkGenTac};

// ------------------------------------------------------------------------------------------------
// Field groups. Each is a list of field names of the open scenario's layout; "A..B" stands for
// every field from A to B in the layout's order.

struct GroupFields {
    // secnImportFieldNames returns the first entry matching both `box` and `dst`, so each pair
    // should appear once.
    ImpBox box;
    RecordType dst;
    // Space-separated names, expanded against `dst`'s layout by expandFields.
    const char* fields;
};

// Shared by the Items and PKI_Items entries; itemStates selects it through the chkItem_Hold bit.
constexpr const char* kItemHold = "HoldPower HoldGeneral OldHoldGeneral LocalCity ItemState";
// Every field of the affinity array, because the range runs from the first element's first field
// to the last element's last field in layout order.
constexpr const char* kAffinity = "GenRArr[0].GenID..GenRArr[99].RalV";

// A box with no entry for a layout adds no names when its bit is set, so the same officer box list
// serves both the PKS_General and PKI_General layouts.
const GroupFields kGroups[] = {
    {B::chkTribelp6, RecordType::Tribe, "lp6"},
    {B::chkTribeOther, RecordType::Tribe, "lp8 LCity1..LCity4"},
    {B::chkTribeSubo, RecordType::Tribe, "lp12 SuboCity Subord1..Subord4"},

    {B::chkItem_Hold, RecordType::Items, kItemHold},
    {B::chkItem_Other, RecordType::Items, "aType..lp8 Effect..CG"}, // every definition field but aClass
    {B::chkItem_Hold, RecordType::PKI_Items, kItemHold},

    {B::chkCitySF, RecordType::City, "CorpsID PrefectGen JSMinister NZMinister MtMinister"},
    {B::chkCitySec, RecordType::City, "Local StateC bStateCity LCity1..LCity7 WarSceneID FacsID1..bFBuild16"},
    {B::chkCityOther, RecordType::City, "Money..MaxDura bArr3[0]..bArr3[4] TechID1..bTBuild12"},

    // Officers of a PK shared scenario. Character and BanOffs are never imported into it.
    {B::chkGenSW, RecordType::PKS_General, "InitGovern InitForce InitIntellect InitPolitic"},
    {B::chkGenBK, RecordType::PKS_General, "GunSuitable RideSuitable BowSuitable"},
    {B::chkGenTac, RecordType::PKS_General, "TacticID"},
    {B::chkGenMini, RecordType::PKS_General, "MinisterSpEff"},
    {B::chkGenTeachSpEff, RecordType::PKS_General, "TeachSpEff"},
    {B::chkGenTJ, RecordType::PKS_General, "SpEff1..SpEff20V"},
    {B::chkGenBond, RecordType::PKS_General, "Bond1..BondID5"},
    {B::chkGenRW, RecordType::PKS_General, "Bloodline Father Mother"},
    {B::chkGenWife, RecordType::PKS_General, "Wife1 Wife2 Wife3 Brother Enemy"},
    {B::chkGenMode, RecordType::PKS_General, "Module lpB Weapon Voice"},
    {B::chkGenPres, RecordType::PKS_General, "Prestige"},
    {B::chkGenLocal, RecordType::PKS_General, "Corps TheCIty BanOffsMonarch"},
    {B::chkGenRal, RecordType::PKS_General, kAffinity},
    {B::chkGenOther, RecordType::PKS_General,
     "AProperty Sex Birth Debut Die Death Personality aType bLWeapon bLBook bLTreasure Sot Material Grade CG YiLi "
     "YLValue AiYong AYValue AiCai ACValue OfficialPost State Loyal Merit BegOfficial Injure CaptiveDay bOther1"},

    // Officers of a PK independent scenario: the part it stores for itself.
    {B::chkGenWife, RecordType::PKI_General, "Wife1 Wife2 Wife3 Brother Enemy"},
    {B::chkGenLocal, RecordType::PKI_General, "Corps TheCIty BanOffsMonarch"},
    {B::chkGenTJ, RecordType::PKI_General, "TeachSpEff SpEff1..SpEff20V"},
    {B::chkGenBond, RecordType::PKI_General, "Bond1..BondID5"},
    {B::chkGenRal, RecordType::PKI_General, kAffinity},
    {B::chkGenOther, RecordType::PKI_General,
     "CG YiLi YLValue AiYong AYValue AiCai ACValue OfficialPost State Loyal Merit BegOfficial BanOffs Injure "
     "CaptiveDay"},
};

// Position of a field in its layout's descriptor list, or −1.
int fieldIndex(RecordType t, std::string_view name)
{
    // Linear search; the first descriptor with the name wins.
    const auto& fields = fieldsOf(t);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name)
            return int(i);
    }
    return -1;
}

// Expands a group's list into layout field names. For example, "lp12 SuboCity Subord1..Subord4"
// gives lp12, SuboCity, and every field whose index lies from Subord1's to Subord4's.
std::vector<std::string> expandFields(RecordType t, std::string_view list)
{
    std::vector<std::string> out;
    const auto& fields = fieldsOf(t);
    std::size_t at = 0;
    while (at < list.size()) {
        // Words are split on single spaces, so repeated spaces only produce empty words.
        std::size_t end = list.find(' ', at);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view word = list.substr(at, end - at);
        // After the last word `at` passes the end and the loop stops.
        at = end + 1;
        if (word.empty())
            continue;
        // Without "..", substr(0, npos) is the whole word, and the next line makes it a one-field
        // range.
        const std::size_t dots = word.find("..");
        const int first = fieldIndex(t, word.substr(0, dots));
        const int last = dots == std::string_view::npos ? first : fieldIndex(t, word.substr(dots + 2));
        // An unknown start or end name, or an end placed before the start, drops the whole word.
        if (first < 0 || last < first)
            continue; // a name the layout lacks: the group's test shows it
        for (int i = first; i <= last; ++i)
            out.push_back(fields[std::size_t(i)].name);
    }
    return out;
}

// ------------------------------------------------------------------------------------------------
// Limits

// Records of a table in the open scenario. A PK independent scenario has no common tables; their
// edits keep the limits of a PK shared one.
int targetCount(TKT_SecMode target, int slot)
{
    // A count of zero or less falls back to the PK shared count of the same slot.
    const int n = secnRecordCount(target, slot);
    return n > 0 ? n : secnRecordCount(stSharePK, slot);
}

int rangeLimit(TKT_SecMode target, TKT_SecMode source, ImpRange r)
{
    // The result is the highest record id an edit may hold. With 500 target records and 300 source
    // records it is 299; with no source table it is 499. With neither table it can be −1.
    const int slot = kRanges[std::size_t(r)].slot;
    const int t = targetCount(target, slot);
    // A source that is not a scenario adds no limit of its own.
    const int s = source == stOther ? 0 : secnRecordCount(source, slot);
    return (s > 0 ? std::min(t, s) : t) - 1;
}

// ------------------------------------------------------------------------------------------------
// Copies

// The prepared copies of field groups, by (source layout, open layout, boxes).
const FieldCopy& groupCopy(RecordType src, RecordType dst, std::uint64_t boxMask)
{
    // Entries are never erased and std::map nodes never move on insert, so the returned references
    // stay valid. The mutex guards the first build of an entry.
    static std::mutex mutex;
    static std::map<std::tuple<int, int, std::uint64_t>, FieldCopy> cache;
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(int(src), int(dst), boxMask);
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::vector<std::string> names;
        // Bit b stands for ImpBox(b). The 40 boxes fit the 64-bit mask, and names are gathered in
        // box order.
        for (int b = 0; b < kImpBoxCount; ++b) {
            if (boxMask & (std::uint64_t(1) << b)) {
                const auto more = secnImportFieldNames(ImpBox(b), dst);
                names.insert(names.end(), more.begin(), more.end());
            }
        }
        // Each FieldCopy is built once per key and reused for every later import.
        it = cache.emplace(key, FieldCopy(src, dst, names)).first;
    }
    return it->second;
}

const FieldCopy& tableCopy(RecordType src, RecordType dst)
{
    static std::mutex mutex;
    static std::map<std::pair<int, int>, FieldCopy> cache;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(int(src), int(dst));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, FieldCopy(src, dst)).first;
    return it->second;
}

// Holds references to the target, source and state, so it must not outlive them. It accumulates
// the outcome across calls until take().
class Importer {
public:
    Importer(Scenario& target, const SecnImportSource& source, const SecnImportState& st)
        : m_target(target)
        , m_source(source)
        , m_st(st)
    {
    }

    // Records `range` of the table in `slot`, moved by `copy` (whose layouts must be the source's
    // and the open scenario's of that slot).
    void copyRange(int slot, ImpRange range, const FieldCopy& copy)
    {
        // A group mask whose boxes have no names for this layout ends here.
        if (copy.empty())
            return;
        const SecnImportSource::Table src = m_source.table(slot);
        const std::span<std::byte> dst = secnTableBytes(m_target, m_target.mode(), slot);
        const RecordType dstType = secnRecordType(m_target.mode(), slot);
        // Guards against a copy prepared for other layouts than this slot's source and target.
        if (src.count == 0 || dst.empty() || copy.srcType() != src.type || copy.dstType() != dstType)
            return;
        const std::uint32_t srcSize = recordSize(src.type), dstSize = recordSize(dstType);
        // The target's record count comes from its bytes, not from the mode's nominal count.
        const int dstCount = int(dst.size() / dstSize);
        const ImpRangeState& r = m_st.range(range);
        const int from = std::max(r.from, 0);
        // For example, with a range of 0..499, 300 source records and 400 target records, `to`
        // becomes 299 and n is 300.
        const int to = std::min({r.to, src.count - 1, dstCount - 1});
        // Reached when `from` lies beyond either table or the state's `to` is below `from`.
        if (from > to)
            return;
        const std::size_t n = std::size_t(to - from + 1);
        // Each side advances by its own record size, so source record i lands on target record i.
        copy.applyRange(src.records + std::size_t(from) * srcSize,
                        reinterpret_cast<unsigned char*>(dst.data()) + std::size_t(from) * dstSize, n);
        // Each slot is listed once, but `records` adds every call's count.
        if (std::find(m_out.tables.begin(), m_out.tables.end(), slot) == m_out.tables.end())
            m_out.tables.push_back(slot);
        m_out.records += int(n);
    }

    // A whole-record table of "共用数据" or "PK数据", converted where the source is a base game's.
    void table(ImpBox box)
    {
        // takes() requires both the box and its switch to be checked and enabled.
        if (!m_st.takes(box))
            return;
        // Each box passed here owns a range, and that range also names the slot.
        const ImpRange range = *kBoxes[std::size_t(box)].range;
        const int slot = kRanges[std::size_t(range)].slot;
        const SecnImportSource::Table src = m_source.table(slot);
        if (src.count == 0)
            return;
        copyRange(slot, range, tableCopy(src.type, secnRecordType(m_target.mode(), slot)));
    }

    // A table of field groups: the fields of every taken box of the group.
    void groups(ImpBox groupSwitch, std::span<const ImpBox> boxes)
    {
        if (!m_st.takes(groupSwitch))
            return;
        // The bit positions are ImpBox values, as groupCopy expects.
        std::uint64_t mask = 0;
        for (const ImpBox b : boxes) {
            if (m_st.takes(b))
                mask |= std::uint64_t(1) << int(b);
        }
        fieldTable(groupSwitch, mask);
    }

    // A PK independent scenario's item states: the switch alone takes all five holding fields.
    void itemStates()
    {
        // Only the switch decides here; chkItem_Hold's own checked state is not consulted. Its bit
        // just selects the five holding fields of the PKI_Items layout.
        if (m_st.takes(B::chkItems))
            fieldTable(B::chkItems, std::uint64_t(1) << int(B::chkItem_Hold));
    }

    // Moves the outcome out, so it is called once, after every copy.
    SecnImportOutcome take() { return std::move(m_out); }

private:
    void fieldTable(ImpBox groupSwitch, std::uint64_t mask)
    {
        // No taken box means no copy at all.
        if (mask == 0)
            return;
        // The switch's own range gives both the slot and the record ids.
        const ImpRange range = *kBoxes[std::size_t(groupSwitch)].range;
        const int slot = kRanges[std::size_t(range)].slot;
        const SecnImportSource::Table src = m_source.table(slot);
        if (src.count == 0)
            return;
        copyRange(slot, range, groupCopy(src.type, secnRecordType(m_target.mode(), slot), mask));
    }

    Scenario& m_target;
    const SecnImportSource& m_source;
    const SecnImportState& m_st;
    SecnImportOutcome m_out;
};

} // namespace

// ------------------------------------------------------------------------------------------------
// The source file

SecnImportSource::Table SecnImportSource::table(int slot) const
{
    Table t;
    // An offset of zero or less means the source mode has no such table.
    const std::int64_t at = secnOffset(mode, slot);
    if (at <= 0 || data.isEmpty())
        return t;
    t.type = secnRecordType(mode, slot);
    // A file shorter than the nominal layout still yields whatever whole records lie past the
    // offset.
    const std::int64_t avail = std::int64_t(data.size()) - at;
    if (avail <= 0)
        return t;
    // For example, with 1000 bytes left and 64-byte records, the count is at most 15, whatever the
    // mode's count says.
    t.count = int(std::min<std::int64_t>(secnRecordCount(mode, slot), avail / recordSize(t.type)));
    // Points into `data`, so it is valid only while this source and its bytes stay unchanged.
    t.records = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return t;
}

SecnImportSource classifySecnImportSource(QByteArray data)
{
    SecnImportSource out;
    TKT_SecMode mode;
    // Only the first 32 bytes, or fewer, decide the kind, before any size check.
    switch (GetSecFileKind(QByteArrayView(data).first(std::min<qsizetype>(data.size(), 32)))) {
    case skDefSec: mode = stDefSec; break;
    case skSharePK: mode = stSharePK; break;
    case skSecPK: mode = stSecPK; break;
    default: return out;
    }
    const std::int64_t size = data.size();
    // The size must lie between the mode's size and kSecFileSlack bytes beyond it, and then the
    // blob must pass the mode's check.
    if (size < std::int64_t(SecnSizes[mode]) || size > std::int64_t(SecnSizes[mode]) + kSecFileSlack ||
        !checkBlobForMode(data, mode, nullptr))
        return out;
    out.mode = mode;
    // The data is moved in only on success; a rejected source keeps mode stOther and no data.
    out.data = std::move(data);
    return out;
}

SecnImportSource readSecnImportSource(const QString& path, QString* detail)
{
    SecnImportSource out;
    QByteArray blob;
    TKT_SecMode mode = stOther;
    const SecnOutcome r = readSecFile(path, blob, mode, true);
    // On failure only `detail` is filled, and the source stays stOther and empty.
    if (!r.ok()) {
        if (detail)
            *detail = r.detail;
        return out;
    }
    out.mode = mode;
    out.data = std::move(blob);
    return out;
}

QString secnImportKindText(TKT_SecMode source)
{
    // stOther and any other mode get the "unknown" label.
    switch (source) {
    case stDefSec: return QCoreApplication::translate(kContext, "剧本类型：本体剧本");
    case stSharePK: return QCoreApplication::translate(kContext, "剧本类型：PK-共享剧本");
    case stSecPK: return QCoreApplication::translate(kContext, "剧本类型：PK-独立剧本");
    default: return QCoreApplication::translate(kContext, "剧本类型：未知");
    }
}

// ------------------------------------------------------------------------------------------------
// The choices

const ImpBoxInfo& impBoxInfo(ImpBox b)
{
    // Indexes by enum value and relies on kBoxes matching ImpBox order.
    return kBoxes[std::size_t(b)];
}

QString impBoxCaption(ImpBox b)
{
    return QCoreApplication::translate(kContext, kBoxes[std::size_t(b)].caption);
}

bool impBoxIsSwitch(ImpBox b)
{
    // A switch is the one box that is its own group.
    return kBoxes[std::size_t(b)].group == b;
}

std::optional<ImpBox> impBoxByName(QStringView name)
{
    // An exact, case-sensitive match against the control names; an unknown name gives nullopt.
    for (int i = 0; i < kImpBoxCount; ++i) {
        if (name == QLatin1String(kBoxes[i].name))
            return ImpBox(i);
    }
    return std::nullopt;
}

const ImpRangeInfo& impRangeInfo(ImpRange r)
{
    return kRanges[std::size_t(r)];
}

std::optional<ImpRange> impRangeByStem(QStringView stem)
{
    for (int i = 0; i < kImpRangeCount; ++i) {
        if (stem == QLatin1String(kRanges[i].stem))
            return ImpRange(i);
    }
    return std::nullopt;
}

bool SecnImportState::takes(ImpBox b) const
{
    // For a switch, g is b itself, so the test reduces to the switch's own flags.
    const ImpBox g = kBoxes[std::size_t(b)].group;
    return box(b).checked && box(b).enabled && box(g).checked && box(g).enabled;
}

void secnImportApplyRules(SecnImportState& st)
{
    // The common and PK tables are imported only into a PK shared scenario.
    const bool sharedOpen = st.target == stSharePK;
    const bool independent = st.target == stSecPK || st.source == stSecPK;

    // Which groups the pair of modes allows. The common tables exist only in a PK shared
    // scenario and are missing from an independent source; the PK tables are missing from a base
    // game's source as well.
    for (const ImpBox s : kSwitches)
        st.box(s).enabled = true;
    // The common tables need a PK shared target and a source that is not PK independent.
    st.box(B::chkBase).enabled = sharedOpen && st.source != stSecPK;
    // The PK tables also exclude a base-game source.
    st.box(B::chkPK).enabled = sharedOpen && st.source != stSecPK && st.source != stDefSec;
    // A disabled switch is unchecked, which then disables every box and range of its group below.
    for (const ImpBox s : kSwitches) {
        if (!st.box(s).enabled)
            st.box(s).checked = false;
    }

    // Every box and range of a group follows its switch.
    for (int i = 0; i < kImpBoxCount; ++i) {
        const ImpBox b = ImpBox(i);
        // This re-enables boxes that the mode rules below disabled on an earlier call, so those
        // rules must keep coming after it.
        if (!impBoxIsSwitch(b))
            st.box(b).enabled = st.box(kBoxes[i].group).checked;
    }
    for (int i = 0; i < kImpRangeCount; ++i) {
        const ImpBox owner = kRanges[i].owner;
        // For a switch owner, kBoxes[owner].group is the switch itself.
        st.ranges[std::size_t(i)].enabled = st.box(kBoxes[std::size_t(owner)].group).checked;
    }

    // An independent scenario's item states have no definition fields.
    if (!sharedOpen)
        st.box(B::chkItem_Other).enabled = false;
    // Officer fields that one side of the import does not have.
    if (independent) {
        // These boxes are disabled, not unchecked; takes() still excludes them.
        for (const ImpBox b : kFixedOfficerBoxes)
            st.box(b).enabled = false;
    }
    if (!sharedOpen) {
        st.box(B::chkGenTeachSpEff).enabled = false; // taken with "特技" there
        st.box(B::chkGenPres).enabled = false;
    }
    // A base-game source has no prestige field for the officers of a PK shared scenario.
    if (sharedOpen && st.source == stDefSec)
        st.box(B::chkGenPres).enabled = false;

    // Limits are recomputed on every call. Only `to` is lowered, so `from` may end up above it,
    // and then that table copies nothing.
    for (int i = 0; i < kImpRangeCount; ++i) {
        ImpRangeState& r = st.ranges[std::size_t(i)];
        r.limit = rangeLimit(st.target, st.source, ImpRange(i));
        r.to = std::min(r.to, r.limit);
    }
}

SecnImportState secnImportStartState(TKT_SecMode target, TKT_SecMode source)
{
    SecnImportState st;
    st.target = target;
    st.source = source;
    // Every box starts checked and enabled.
    for (ImpBoxState& b : st.boxes)
        b = {true, true};
    for (int i = 0; i < kImpRangeCount; ++i) {
        const int limit = rangeLimit(target, source, ImpRange(i));
        // Each range starts as from 0, to at its limit, that same limit, and enabled.
        st.ranges[std::size_t(i)] = {0, limit, limit, true};
    }
    // These are unchecked before the rules run, so the rules leave them unchecked.
    if (target == stSecPK) {
        st.box(B::chkTribelp6).checked = false;
        st.box(B::chkTribeOther).checked = false;
    }
    secnImportApplyRules(st);
    return st;
}

bool secnImportSetBox(SecnImportState& st, ImpBox b, bool checked)
{
    // A disabled box is refused whatever the request.
    if (!st.box(b).enabled)
        return false;
    st.box(b).checked = checked;
    // Only a switch can change what is enabled, so a plain box skips the rules.
    if (impBoxIsSwitch(b))
        secnImportApplyRules(st);
    return true;
}

bool secnImportSetRange(SecnImportState& st, ImpRange r, int from, int to)
{
    ImpRangeState& e = st.range(r);
    if (!e.enabled)
        return false;
    // `from` is only floored at 0 and is not checked against `to` or the limit.
    e.from = std::max(from, 0);
    // For example, with limit 299, a `to` of 500 becomes 299 and −3 becomes 0.
    e.to = std::clamp(to, 0, e.limit);
    return true;
}

void secnImportSelectAll(SecnImportState& st, bool checked)
{
    const bool sharedOpen = st.target == stSharePK;
    for (const ImpBox s : kSwitches) {
        // Disabled switches are skipped and stay unchecked.
        if (!st.box(s).enabled)
            continue;
        st.box(s).checked = checked;
        for (int i = 0; i < kImpBoxCount; ++i) {
            const ImpBox b = ImpBox(i);
            if (b == s || kBoxes[i].group != s)
                continue;
            // Outside a PK shared target these boxes keep their checked state; the rules disable
            // them there anyway.
            const bool fixed =
                b == B::chkItem_Other || std::find(std::begin(kFixedOfficerBoxes), std::end(kFixedOfficerBoxes), b) !=
                                             std::end(kFixedOfficerBoxes);
            if (!fixed || sharedOpen)
                st.box(b).checked = checked;
        }
    }
    // Re-running the rules fixes the enabled flags of every group changed here.
    secnImportApplyRules(st);
}

std::vector<std::string> secnImportFieldNames(ImpBox b, RecordType dst)
{
    // Expanded again on every call; only groupCopy caches the result.
    for (const GroupFields& g : kGroups) {
        if (g.box == b && g.dst == dst)
            return expandFields(dst, g.fields);
    }
    return {};
}

// ------------------------------------------------------------------------------------------------
// The import

std::vector<int> secnImportSlots(const SecnImportState& st)
{
    std::vector<int> out;
    // Lists the slots of the taking whole-table boxes; ranges owned by a switch are handled in the
    // loop below.
    if (st.target == stSharePK) {
        for (int i = 0; i < kImpRangeCount; ++i) {
            const ImpBox owner = kRanges[i].owner;
            if (!impBoxIsSwitch(owner) && st.takes(owner))
                out.push_back(kRanges[i].slot);
        }
    }
    // A taking switch lists its slot even if none of its boxes is taken, so the list may name a
    // slot that stays unchanged.
    for (const ImpBox s : {B::chkTribe, B::chkItems, B::chkCity, B::chkGenera}) {
        if (st.takes(s))
            out.push_back(kRanges[std::size_t(*kBoxes[std::size_t(s)].range)].slot);
    }
    return out;
}

SecnImportOutcome importSecn(Scenario& target, const SecnImportSource& source, const SecnImportState& st)
{
    // A refused outcome carries only the error and lists no tables.
    SecnImportOutcome refused;
    if (!source.isScenario()) {
        refused.error = SecnImportError::NoSource;
        return refused;
    }
    const TKT_SecMode mode = target.mode();
    if (mode != stSharePK && mode != stSecPK) {
        refused.error = SecnImportError::TargetMode;
        return refused;
    }
    // A state built for other modes is refused, so the caller must rebuild it with
    // secnImportStartState whenever the source or the target changes.
    if (st.target != mode || st.source != source.mode) {
        refused.error = SecnImportError::StateMismatch;
        return refused;
    }

    static constexpr ImpBox tribeBoxes[] = {B::chkTribelp6, B::chkTribeOther, B::chkTribeSubo};
    static constexpr ImpBox itemBoxes[] = {B::chkItem_Hold, B::chkItem_Other};
    static constexpr ImpBox cityBoxes[] = {B::chkCitySF, B::chkCitySec, B::chkCityOther};
    // Lists all fourteen officer boxes; one with no names for the target's officer layout adds
    // nothing to the mask.
    static constexpr ImpBox officerBoxes[] = {
        B::chkGenSW, B::chkGenBK,   B::chkGenTac,  B::chkGenMini, B::chkGenTeachSpEff, B::chkGenTJ,  B::chkGenBond,
        B::chkGenRW, B::chkGenWife, B::chkGenMode, B::chkGenPres, B::chkGenLocal,      B::chkGenRal, B::chkGenOther};
    static constexpr ImpBox tableBoxes[] = {B::chkArm,        B::chkTribeType, B::chkBond,     B::chkCityTech,
                                            B::chkPowerColor, B::chkTactic,    B::chkMina,     B::chkWar,
                                            B::chkCGSets,     B::chkPrestige,  B::chkTactical, B::chkMonarchCmd};
    Importer imp(target, source, st);
    // A PK shared target takes the whole-record tables first, then the four field-group tables.
    if (mode == stSharePK) {
        for (const ImpBox b : tableBoxes)
            imp.table(b);
        imp.groups(B::chkTribe, tribeBoxes);
        imp.groups(B::chkItems, itemBoxes);
        imp.groups(B::chkCity, cityBoxes);
        imp.groups(B::chkGenera, officerBoxes);
    } else {
        imp.groups(B::chkTribe, tribeBoxes);
        imp.groups(B::chkCity, cityBoxes);
        imp.itemStates();
        imp.groups(B::chkGenera, officerBoxes);
    }
    return imp.take();
}

} // namespace trell
