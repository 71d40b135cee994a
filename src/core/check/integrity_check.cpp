/*
 * Checks a scenario's tables for broken references and one-sided relations, and can apply the
 * fixes it proposes. A Checker first records which records of each table are empty, then checks
 * every reference field. It then checks spouse, bond, pact and neighbour relations, posts held
 * twice and city posts held from another city, and sorts the findings by table and record. A
 * finding may carry a fix: either direct field writes, or a request to add the missing back entry
 * in the other record's first free slot. Fixes are applied only where the finding's field still
 * holds the reported value, and applyAllCheckFixes repeats check and fix until a round changes
 * nothing.
 */
#include "check/integrity_check.h"

#include "check/scenario_tables.h"
#include "container/table_directory.h"
#include "model/ref_targets.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string>

namespace trell {

namespace {

// A text marked with QT_TRANSLATE_NOOP in the context "IntegrityCheck".
QString translated(const char* text)
{
    return QCoreApplication::translate("IntegrityCheck", text);
}

// Entries must stay in CheckRule order: checkRuleInfo indexes this array by the rule's value, and
// rulesInOrder checks that at compile time.
constexpr std::array<CheckRuleInfo, kCheckRuleCount> kRules{{
    {CheckRule::RefRange, "ref-range",
     QT_TRANSLATE_NOOP("IntegrityCheck", "引用的编号超出目标表格，又不是表示“无”的值"), CheckSeverity::Error, true},
    {CheckRule::RefEmpty, "ref-empty",
     QT_TRANSLATE_NOOP("IntegrityCheck", "引用了空记录：没有君主的势力、没有都督的军团、没有分类的兵种"),
     CheckSeverity::Error, true},
    {CheckRule::SelfRelation, "self-relation",
     QT_TRANSLATE_NOOP("IntegrityCheck", "记录在与他人的关系中指向自己（血缘、义兄除外）"), CheckSeverity::Warning,
     true},
    {CheckRule::BondHalf, "bond-half",
     QT_TRANSLATE_NOOP("IntegrityCheck", "绊只填了一半：绊武将与绊须同时为无或同时有值"), CheckSeverity::Warning, true},
    {CheckRule::BondOneSided, "bond-one-sided", QT_TRANSLATE_NOOP("IntegrityCheck", "单向的绊：对方没有同种类的回绊"),
     CheckSeverity::Warning, true},
    {CheckRule::SpouseOneSided, "spouse-one-sided",
     QT_TRANSLATE_NOOP("IntegrityCheck", "单向的配偶：对方的配偶中没有本人"), CheckSeverity::Warning, true},
    {CheckRule::PactOneSided, "pact-one-sided",
     QT_TRANSLATE_NOOP("IntegrityCheck", "单向的同盟或停战：对方势力没有记下本势力"), CheckSeverity::Warning, true},
    {CheckRule::LeaderTwice, "leader-twice",
     QT_TRANSLATE_NOOP("IntegrityCheck", "同一武将是两个势力的君主、两个军团的都督或两个城市的太守"),
     CheckSeverity::Error, false},
    {CheckRule::PostCity, "post-city", QT_TRANSLATE_NOOP("IntegrityCheck", "城市的太守或重臣所属城市不是该城"),
     CheckSeverity::Warning, false},
    {CheckRule::AffinityDuplicate, "affinity-duplicate",
     QT_TRANSLATE_NOOP("IntegrityCheck", "一个武将的亲近感列表中同一武将出现多次"), CheckSeverity::Warning, true},
    {CheckRule::NeighbourOneSided, "neighbour-one-sided",
     QT_TRANSLATE_NOOP("IntegrityCheck", "单向的邻接：邻近都市中没有本城"), CheckSeverity::Warning, true},
}};

constexpr bool rulesInOrder()
{
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (kRules[i].rule != CheckRule(i))
            return false;
    }
    return true;
}
static_assert(rulesInOrder(), "checkRuleInfo indexes the rule table by CheckRule");

// Fields whose reference may name their own record: the head of a bloodline and the eldest of
// sworn brothers name themselves.
bool mayNameItself(const FieldDesc& f)
{
    return f.name == "Bloodline" || f.name == "Brother";
}

// Matches the id field of an affinity entry, a name of the form GenRArr[n].GenID; affinityEntry
// builds the matching value name GenRArr[n].RalV.
bool isAffinityId(const FieldDesc& f)
{
    return f.name.starts_with("GenRArr[") && f.name.ends_with(".GenID");
}

// One reference field of a table, with what the check needs to know about its target.
struct RefPlan {
    const FieldDesc* field;
    // none is copied from the field. count is the target table's record count, so valid ids run
    // from 0 to count - 1.
    std::int64_t none;
    int count;
    RefKind kind;
    const std::vector<char>* empty; // emptiness of the target's records; null when not defined
    const FieldDesc* emptyField;    // the field that makes a target record empty
    // Set when the reference points into the record's own table and the field is not one that may
    // name its own record.
    bool selfForbidden;
    int affinityEntry; // index of the affinity entry this id belongs to, -1 for other fields
};

// The entries of a relation group in a record type, by field name: key field and its companion.
struct GroupEntry {
    const FieldDesc* key;
    const FieldDesc* value; // nullptr for spouses
};

// Builds the numbered fields of a group by name, from 1 to n. For example, Bonds gives
// Bond1/BondID1 up to kBondSlots, and Alliances gives AllieID1/AllieTime1 to
// AllieID20/AllieTime20.
std::vector<GroupEntry> groupEntries(RecordType type, EntryGroup g)
{
    const char* key = nullptr;
    const char* value = nullptr;
    int n = 0;
    switch (g) {
    case EntryGroup::None: return {};
    case EntryGroup::Spouses: key = "Wife", n = 3; break;
    case EntryGroup::Bonds: key = "Bond", value = "BondID", n = kBondSlots; break;
    case EntryGroup::Alliances: key = "AllieID", value = "AllieTime", n = 20; break;
    case EntryGroup::Ceasefires: key = "StopWarID", value = "StopWarTime", n = 20; break;
    case EntryGroup::Neighbours: key = "LCity", n = 7; break;
    }
    std::vector<GroupEntry> out;
    for (int i = 1; i <= n; ++i) {
        const FieldDesc* k = findField(type, key + std::to_string(i));
        const FieldDesc* v = value ? findField(type, value + std::to_string(i)) : nullptr;
        // If any numbered field is missing, the whole group counts as absent. Every caller takes
        // the empty result as "skip this group".
        if (!k || (value && !v))
            return {};
        out.push_back({k, v});
    }
    return out;
}

// A free entry holds none in its key; a bond pair only when its kind is none as well.
bool entryFree(const std::byte* rec, const GroupEntry& e, EntryGroup g)
{
    if (readField(rec, *e.key) != e.key->none)
        return false;
    return g != EntryGroup::Bonds || readField(rec, *e.value) == e.value->none;
}

// The entry the other side should hold: the same key (and for bonds the same kind).
bool entryMatches(const std::byte* rec, const GroupEntry& e, EntryGroup g, std::int64_t key, std::int64_t value)
{
    // Outside bonds the value half is not compared, so callers pass 0 for it.
    if (readField(rec, *e.key) != key)
        return false;
    return g != EntryGroup::Bonds || readField(rec, *e.value) == value;
}

// Returns the index of the first free entry, or -1 when all are taken. A back-entry fix is offered
// only when the other record has room.
int freeEntry(const std::byte* rec, const std::vector<GroupEntry>& entries, EntryGroup g)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entryFree(rec, entries[i], g))
            return int(i);
    }
    return -1;
}

bool hasEntry(const std::byte* rec, const std::vector<GroupEntry>& entries, EntryGroup g, std::int64_t key,
              std::int64_t value)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const GroupEntry& e) { return entryMatches(rec, e, g, key, value); });
}

QString tableText(RefKind kind)
{
    return QCoreApplication::translate("RefTargets", refKindTableName(kind));
}

QString valueText(std::int64_t v, const FieldDesc& f)
{
    return v == f.none ? QCoreApplication::translate("IntegrityCheck", "无") : QString::number(v);
}

// Runs one check of a scenario. It keeps the emptiness tables and affinity bookkeeping that the
// passes share. run moves the findings out, so each Checker yields its results once.
class Checker {
public:
    explicit Checker(const Scenario& s)
        : m_s(s)
        , m_mode(s.mode())
    {
    }

    std::vector<CheckFinding> run()
    {
        // A mode with no tables gives no findings.
        const std::vector<ModeTable>& tables = modeTables(m_mode);
        if (tables.empty())
            return {};
        // Emptiness has to exist before the reference pass, because RefEmpty and plansOf look
        // target records up in it.
        buildEmptiness(tables);
        for (const ModeTable& t : tables)
            referencePass(t);
        if (const ModeTable* officers = modeTable(m_mode, slotGeneral)) {
            spouses(*officers);
            bonds(*officers);
        }
        if (const ModeTable* forces = modeTable(m_mode, slotPower)) {
            pacts(*forces, EntryGroup::Alliances, QCoreApplication::translate("IntegrityCheck", "同盟"));
            pacts(*forces, EntryGroup::Ceasefires, QCoreApplication::translate("IntegrityCheck", "停战"));
        }
        if (const ModeTable* cities = modeTable(m_mode, slotCity))
            neighbours(*cities);
        leadersTwice();
        postsInCity();
        // stable_sort keeps the order of the passes within one record, so a record's reference
        // findings come before its relation and post findings.
        std::stable_sort(m_out.begin(), m_out.end(), [](const CheckFinding& a, const CheckFinding& b) {
            return a.slot != b.slot ? a.slot < b.slot : a.record < b.record;
        });
        return std::move(m_out);
    }

private:
    // A record is empty when its table's emptiness field holds that field's none value. Tables
    // without such a field keep an empty vector, which plansOf and isEmpty treat as "no record is
    // empty".
    void buildEmptiness(const std::vector<ModeTable>& tables)
    {
        for (const ModeTable& t : tables) {
            const FieldDesc* f = emptinessField(t.type);
            if (!f)
                continue;
            std::vector<char>& e = m_empty[std::size_t(t.slot)];
            e.resize(std::size_t(t.count));
            for (int r = 0; r < t.count; ++r)
                e[std::size_t(r)] = readField(rec(t, r), *f) == f->none ? 1 : 0;
            m_emptyField[std::size_t(t.slot)] = f;
        }
    }

    const std::byte* rec(const ModeTable& t, int r) const { return recordBytes(m_s, t, r); }

    // Negative or out-of-range records, and slots without emptiness data, count as not empty.
    bool isEmpty(int slot, std::int64_t r) const
    {
        const std::vector<char>& e = m_empty[std::size_t(slot)];
        return r >= 0 && std::size_t(r) < e.size() && e[std::size_t(r)] != 0;
    }

    // Returns the stored finding so the caller can attach a fix. The reference stays valid only
    // until the next add grows m_out.
    CheckFinding& add(CheckRule rule, const ModeTable& t, int r, const FieldDesc& f, std::int64_t v, QString msg)
    {
        CheckFinding x;
        x.rule = rule;
        x.slot = t.slot;
        x.list = t.listName;
        x.record = r;
        x.field = &f;
        x.value = v;
        x.message = std::move(msg);
        m_out.push_back(std::move(x));
        return m_out.back();
    }

    // A fix that sets the field back to its none value; none for a field that has no none value
    // (a city's battlefield): any id written there would be a guess.
    static std::optional<CheckFix> setNone(const ModeTable& t, int r, const FieldDesc& f)
    {
        if (!f.hasNone)
            return std::nullopt;
        CheckFix fix;
        fix.writes.push_back({t.slot, r, &f, f.none});
        return fix;
    }

    // Skips fields without a reference and byte fields. The affinity counter numbers the officer
    // table's affinity id fields 0, 1, 2… in field order. affinityEntry uses that number as n in
    // GenRArr[n].RalV, so it relies on those fields coming in index order from 0.
    std::vector<RefPlan> plansOf(const ModeTable& t) const
    {
        std::vector<RefPlan> plans;
        int affinity = 0;
        for (const FieldDesc& f : fieldsOf(t.type)) {
            if (f.ref == RefKind::None || f.isBytes)
                continue;
            const RefTarget target = refTarget(f.ref, m_mode);
            RefPlan p{&f, f.none, target.count, f.ref, nullptr, nullptr, false, -1};
            // RefEmpty can fire only where the target table has emptiness data.
            if (target.slot >= 0 && !m_empty[std::size_t(target.slot)].empty()) {
                p.empty = &m_empty[std::size_t(target.slot)];
                p.emptyField = m_emptyField[std::size_t(target.slot)];
            }
            // Self-references are only checked within one table: target slot equal to this table's
            // slot.
            p.selfForbidden = target.slot == t.slot && !mayNameItself(f);
            if (t.slot == slotGeneral && isAffinityId(f))
                p.affinityEntry = affinity++;
            plans.push_back(p);
        }
        return plans;
    }

    // Every reference field of every record: outside its table, to an empty record, to itself,
    // and the affinity entries of one officer that name the same officer twice.
    void referencePass(const ModeTable& t)
    {
        const std::vector<RefPlan> plans = plansOf(t);
        if (plans.empty())
            return;
        const bool officers = t.slot == slotGeneral;
        if (officers) {
            // Reset once per officer table. Records are told apart through m_seenBy holding the
            // record number, so no reset is needed between records.
            m_seenBy.assign(std::size_t(kGeneralCount), -1);
            m_seenAt.assign(std::size_t(kGeneralCount), -1);
        }
        // Records are read at recordSize steps from record 0's bytes, so this pass takes the
        // table's records as lying one after another.
        const std::byte* base = rec(t, 0);
        for (int r = 0; r < t.count; ++r) {
            const std::byte* record = base + std::size_t(r) * t.recordSize;
            for (const RefPlan& p : plans) {
                const std::int64_t v = readField(record, *p.field);
                // A none value is skipped only when the field has one. A field without a none
                // value is range-checked even at that value.
                if (v == p.none && p.field->hasNone)
                    continue;
                // The checks run in the order range, empty, self, affinity, and each that fires
                // ends the field, so a field gives at most one finding. For example, with count
                // 50, a value of 60 is reported as outside 0–49 and is not checked further.
                if (v < 0 || v >= p.count) {
                    add(CheckRule::RefRange, t, r, *p.field, v,
                        QCoreApplication::translate("IntegrityCheck", "%1 %2 不存在：%1编号为 0–%3")
                            .arg(tableText(p.kind))
                            .arg(v)
                            .arg(p.count - 1))
                        .fix = setNone(t, r, *p.field);
                    continue;
                }
                if (p.empty && (*p.empty)[std::size_t(v)] != 0) {
                    add(CheckRule::RefEmpty, t, r, *p.field, v,
                        QCoreApplication::translate("IntegrityCheck", "%1 %2 是空记录（%3 为无）")
                            .arg(tableText(p.kind))
                            .arg(v)
                            .arg(QString::fromStdString(p.emptyField->name)))
                        .fix = setNone(t, r, *p.field);
                    continue;
                }
                if (p.selfForbidden && v == r) {
                    add(CheckRule::SelfRelation, t, r, *p.field, v,
                        QCoreApplication::translate("IntegrityCheck", "%1 %2 指向自己").arg(tableText(p.kind)).arg(r))
                        .fix = setNone(t, r, *p.field);
                    continue;
                }
                // Only ids that passed every check reach the duplicate test, so v indexes m_seenBy
                // within range.
                if (p.affinityEntry >= 0)
                    affinityEntry(t, r, record, p, v);
            }
        }
    }

    // The first entry that names an officer is kept, and every later entry of the same record that
    // names him is reported. For example, if entries 2 and 5 both hold 17, entry 2 sets
    // m_seenBy[17] = r and m_seenAt[17] = 2, and entry 5 is reported against entry 2.
    void affinityEntry(const ModeTable& t, int r, const std::byte* record, const RefPlan& p, std::int64_t v)
    {
        const std::size_t i = std::size_t(v);
        // m_seenBy[i] equal to r means an earlier entry of this same record already named officer
        // i. Any other value is left over from another record and is simply replaced.
        if (m_seenBy[i] != r) {
            m_seenBy[i] = r;
            m_seenAt[i] = p.affinityEntry;
            return;
        }
        // The later entry goes: emptied as the affinity commands empty an entry (id none, value 0).
        CheckFinding& x = add(CheckRule::AffinityDuplicate, t, r, *p.field, v,
                              QCoreApplication::translate("IntegrityCheck", "亲近感第 %1 项与第 %2 项都是武将 %3")
                                  .arg(m_seenAt[i])
                                  .arg(p.affinityEntry)
                                  .arg(v));
        CheckFix fix = *setNone(t, r, *p.field); // an affinity entry's id has its none value
        const std::string valueName = "GenRArr[" + std::to_string(p.affinityEntry) + "].RalV";
        // The value is zeroed only when it is non-zero, so the fix carries no write that changes
        // nothing.
        if (const FieldDesc* value = findField(t.type, valueName); value && readField(record, *value) != 0)
            fix.writes.push_back({t.slot, r, value, 0});
        x.fix = std::move(fix);
    }

    bool validOfficer(std::int64_t v) const { return v >= 0 && v < kGeneralCount; }

    // Spouses name each other: every officer a spouse slot names holds the officer in one of his.
    void spouses(const ModeTable& t)
    {
        const std::vector<GroupEntry> wives = groupEntries(t.type, EntryGroup::Spouses);
        // Spouses that are none, out of range or the officer himself are skipped here. A back
        // entry of r in any spouse slot of w is enough, and a fix is offered only when w has a
        // free slot.
        for (int r = 0; r < t.count && !wives.empty(); ++r) {
            const std::byte* a = rec(t, r);
            for (const GroupEntry& e : wives) {
                const std::int64_t w = readField(a, *e.key);
                if (w == e.key->none || !validOfficer(w) || w == r)
                    continue;
                const std::byte* b = rec(t, int(w));
                // The value 0 is ignored outside bonds, so only r is matched in w's slots.
                if (hasEntry(b, wives, EntryGroup::Spouses, r, 0))
                    continue;
                CheckFinding& x =
                    add(CheckRule::SpouseOneSided, t, r, *e.key, w,
                        QCoreApplication::translate("IntegrityCheck", "武将 %1 的配偶中没有武将 %2").arg(w).arg(r));
                // Without a free slot the finding is reported with no fix.
                if (freeEntry(b, wives, EntryGroup::Spouses) >= 0)
                    x.fix = relationFix(EntryGroup::Spouses, int(w), r, 0);
            }
        }
    }

    // Bonds are mutual: the partner holds a bond of the same kind back. A pair is either empty
    // (both halves none) or complete.
    void bonds(const ModeTable& t)
    {
        // kinds is the bond-kind count of this mode. A kind at or above it is left to the
        // reference rules.
        const std::vector<GroupEntry> pairs = groupEntries(t.type, EntryGroup::Bonds);
        const int kinds = refTarget(RefKind::BondKind, m_mode).count;
        for (int r = 0; r < t.count && !pairs.empty(); ++r) {
            const std::byte* a = rec(t, r);
            for (std::size_t n = 0; n < pairs.size(); ++n) {
                const GroupEntry& e = pairs[n];
                const std::int64_t partner = readField(a, *e.key);
                const std::int64_t kind = readField(a, *e.value);
                const bool noPartner = partner == e.key->none;
                const bool noKind = kind == e.value->none;
                if (noPartner && noKind)
                    continue;
                // A half-filled pair is fixed by clearing both halves, not by filling in the
                // missing one. For a missing partner, the kind is what gets reported, and for a
                // missing kind, the partner.
                if (noPartner || noKind) {
                    const FieldDesc& f = noPartner ? *e.value : *e.key;
                    CheckFinding& x =
                        add(CheckRule::BondHalf, t, r, f, noPartner ? kind : partner,
                            QCoreApplication::translate("IntegrityCheck", "绊%1只填了一半：绊武将 %2，绊 %3")
                                .arg(n + 1)
                                .arg(valueText(partner, *e.key), valueText(kind, *e.value)));
                    CheckFix fix;
                    fix.writes.push_back({t.slot, r, e.key, e.key->none});
                    fix.writes.push_back({t.slot, r, e.value, e.value->none});
                    x.fix = std::move(fix);
                    continue;
                }
                // Skipped cases are already findings of the reference rules.
                if (!validOfficer(partner) || partner == r || kind >= kinds)
                    continue; // reported by the reference rules
                const std::byte* b = rec(t, int(partner));
                if (hasEntry(b, pairs, EntryGroup::Bonds, r, kind))
                    continue;
                // When the partner names r in some pair but with another kind, the mismatch is
                // reported with the partner's kind from the first such pair, and no fix is
                // attached.
                const auto other = std::find_if(pairs.begin(), pairs.end(),
                                                [&](const GroupEntry& p) { return readField(b, *p.key) == r; });
                if (other != pairs.end()) {
                    add(CheckRule::BondOneSided, t, r, *e.key, partner,
                        QCoreApplication::translate("IntegrityCheck", "武将 %1 对武将 %2 的绊是 %3，不是 %4")
                            .arg(partner)
                            .arg(r)
                            .arg(readField(b, *other->value))
                            .arg(kind));
                    continue;
                }
                CheckFinding& x =
                    add(CheckRule::BondOneSided, t, r, *e.key, partner,
                        QCoreApplication::translate("IntegrityCheck", "武将 %1 没有与武将 %2 的绊（绊 %3）")
                            .arg(partner)
                            .arg(r)
                            .arg(kind));
                // The fix asks for a back entry with r and the same kind in the partner's first
                // free pair.
                if (freeEntry(b, pairs, EntryGroup::Bonds) >= 0)
                    x.fix = relationFix(EntryGroup::Bonds, int(partner), r, kind);
            }
        }
    }

    // Alliances and ceasefires bind two forces: each lists the other.
    void pacts(const ModeTable& t, EntryGroup g, const QString& what)
    {
        // Only the key must match back, since hasEntry ignores the value for pacts. An empty force
        // on either side is skipped.
        const std::vector<GroupEntry> entries = groupEntries(t.type, g);
        for (int r = 0; r < t.count && !entries.empty(); ++r) {
            if (isEmpty(t.slot, r))
                continue;
            const std::byte* a = rec(t, r);
            for (const GroupEntry& e : entries) {
                const std::int64_t other = readField(a, *e.key);
                if (other == e.key->none || other >= t.count || other == r || isEmpty(t.slot, other))
                    continue;
                const std::byte* b = rec(t, int(other));
                if (hasEntry(b, entries, g, r, 0))
                    continue;
                // The fix copies this side's remaining months into the new back entry.
                const std::int64_t months = readField(a, *e.value);
                CheckFinding& x =
                    add(CheckRule::PactOneSided, t, r, *e.key, other,
                        QCoreApplication::translate("IntegrityCheck", "势力 %1 的%2中没有势力 %3（剩余 %4 月）")
                            .arg(other)
                            .arg(what)
                            .arg(r)
                            .arg(months));
                if (freeEntry(b, entries, g) >= 0)
                    x.fix = relationFix(g, int(other), r, months);
            }
        }
    }

    // Neighbourhood is mutual: every city a neighbour slot names lists the city back (the map
    // draws such a link dashed).
    void neighbours(const ModeTable& t)
    {
        const std::vector<GroupEntry> links = groupEntries(t.type, EntryGroup::Neighbours);
        for (int r = 0; r < t.count && !links.empty(); ++r) {
            const std::byte* a = rec(t, r);
            for (std::size_t k = 0; k < links.size(); ++k) {
                const GroupEntry& e = links[k];
                const std::int64_t c = readField(a, *e.key);
                if (c == e.key->none || c < 0 || c >= t.count || c == r)
                    continue; // the reference rules report those
                // A city named twice is reported once.
                if (std::any_of(links.begin(), links.begin() + std::ptrdiff_t(k),
                                [&](const GroupEntry& p) { return readField(a, *p.key) == c; }))
                    continue;
                const std::byte* b = rec(t, int(c));
                if (hasEntry(b, links, EntryGroup::Neighbours, r, 0))
                    continue;
                CheckFinding& x =
                    add(CheckRule::NeighbourOneSided, t, r, *e.key, c,
                        QCoreApplication::translate("IntegrityCheck", "城市 %1 的邻近都市中没有城市 %2").arg(c).arg(r));
                if (freeEntry(b, links, EntryGroup::Neighbours) >= 0)
                    x.fix = relationFix(EntryGroup::Neighbours, int(c), r, 0);
            }
        }
    }

    // A group fix carries no field writes. applyOne finds the target's first free entry when the
    // fix is applied and writes the key, plus the value for groups that have one.
    static CheckFix relationFix(EntryGroup g, int target, std::int64_t key, std::int64_t value)
    {
        CheckFix fix;
        fix.group = g;
        fix.targetRecord = target;
        fix.entryKey = key;
        fix.entryValue = value;
        return fix;
    }

    // The posts one officer can hold only once: ruler of a force, governor of a corps, governor of
    // a city.
    void leadersTwice()
    {
        // Each post is checked within its own table, so the same officer as a force's ruler and as
        // a corps governor is not reported. These findings carry no fix.
        struct Post {
            int slot;
            const char* field;
            const char* table;
            const char* post;
        };
        static const Post posts[] = {
            {slotPower, "Monarch", QT_TRANSLATE_NOOP("IntegrityCheck", "势力"),
             QT_TRANSLATE_NOOP("IntegrityCheck", "君主")},
            {slotCorps, "Governor", QT_TRANSLATE_NOOP("IntegrityCheck", "军团"),
             QT_TRANSLATE_NOOP("IntegrityCheck", "都督")},
            {slotCity, "PrefectGen", QT_TRANSLATE_NOOP("IntegrityCheck", "城市"),
             QT_TRANSLATE_NOOP("IntegrityCheck", "太守")},
        };
        std::vector<int> first;
        for (const Post& p : posts) {
            const ModeTable* t = modeTable(m_mode, p.slot);
            const FieldDesc* f = t ? findField(t->type, p.field) : nullptr;
            if (!f)
                continue;
            // first[o] holds the first record that named officer o. Each later record naming him
            // is reported against that first one.
            first.assign(std::size_t(kGeneralCount), -1);
            for (int r = 0; r < t->count; ++r) {
                const std::int64_t o = readField(rec(*t, r), *f);
                if (!validOfficer(o))
                    continue;
                int& at = first[std::size_t(o)];
                if (at < 0) {
                    at = r;
                    continue;
                }
                add(CheckRule::LeaderTwice, *t, r, *f, o,
                    QCoreApplication::translate("IntegrityCheck", "武将 %1 已是%2 %3 的%4")
                        .arg(o)
                        .arg(translated(p.table))
                        .arg(at)
                        .arg(translated(p.post)));
            }
        }
    }

    // A city's governor and ministers belong to the city (the city swap moves them with it).
    void postsInCity()
    {
        // An officer holding a city post must have that city as his own. Findings carry no fix.
        static const std::pair<const char*, const char*> posts[] = {
            {"PrefectGen", QT_TRANSLATE_NOOP("IntegrityCheck", "太守")},
            {"JSMinister", QT_TRANSLATE_NOOP("IntegrityCheck", "军师重臣")},
            {"NZMinister", QT_TRANSLATE_NOOP("IntegrityCheck", "内政重臣")},
            {"MtMinister", QT_TRANSLATE_NOOP("IntegrityCheck", "军事重臣")},
        };
        const ModeTable* cities = modeTable(m_mode, slotCity);
        const ModeTable* officers = modeTable(m_mode, slotGeneral);
        const FieldDesc* home = officers ? findField(officers->type, "TheCIty") : nullptr;
        if (!cities || !home)
            return;
        for (int c = 0; c < cities->count; ++c) {
            for (const auto& [name, label] : posts) {
                const FieldDesc* f = findField(cities->type, name);
                // A post field missing from the type reads as -1, which validOfficer rejects.
                const std::int64_t o = f ? readField(rec(*cities, c), *f) : -1;
                if (!validOfficer(o))
                    continue;
                const std::int64_t city = readField(rec(*officers, int(o)), *home);
                if (city == c)
                    continue;
                add(CheckRule::PostCity, *cities, c, *f, o,
                    QCoreApplication::translate("IntegrityCheck", "%1武将 %2 的所属城市是 %3，不是本城 %4")
                        .arg(translated(label))
                        .arg(o)
                        .arg(valueText(city, *home))
                        .arg(c));
            }
        }
    }

    const Scenario& m_s;
    TKT_SecMode m_mode;
    // Indexed by table slot, one flag per record (1 means empty). The vector is empty when the
    // table has no emptiness field.
    std::array<std::vector<char>, kSecnSlotCount> m_empty;
    std::array<const FieldDesc*, kSecnSlotCount> m_emptyField{};
    std::vector<int> m_seenBy; // affinity: the officer whose list last named officer i
    std::vector<int> m_seenAt; // and the entry that named him
    std::vector<CheckFinding> m_out;
};

// Returns null when the mode has no table in the slot or the record lies outside it.
const ModeTable* fittingTable(const Scenario& s, int slot, int record)
{
    const ModeTable* t = modeTable(s.mode(), slot);
    return t && record >= 0 && record < t->count ? t : nullptr;
}

// Accepts a field only when its pointer lies inside this table type's own field array and it is
// not a byte field. A write aimed at another type's field is dropped.
bool fieldOf(const ModeTable& t, const FieldDesc* f)
{
    const std::vector<FieldDesc>& all = fieldsOf(t.type);
    return f && f >= all.data() && f < all.data() + all.size() && !f->isBytes;
}

// A write that would not change the value is skipped. Each real change is recorded with the value
// before and the value read back after writing.
void write(Scenario& s, const ModeTable& t, int r, const FieldDesc& f, std::int64_t v, std::vector<AppliedChange>& out)
{
    std::byte* record = recordBytes(s, t, r);
    const std::int64_t before = readField(record, f);
    if (before == v)
        return;
    writeField(record, f, v);
    out.push_back({t.slot, t.listName, r, &f, before, readField(record, f)});
}

void applyOne(Scenario& s, const CheckFinding& x, std::vector<AppliedChange>& out)
{
    const ModeTable* t = fittingTable(s, x.slot, x.record);
    // A finding without a fix, with a table or record not present in this scenario, or with a
    // foreign field is dropped.
    if (!x.fix || !t || !fieldOf(*t, x.field))
        return;
    if (readField(recordBytes(s, *t, x.record), *x.field) != x.value)
        return; // the finding is stale
    const CheckFix& fix = *x.fix;
    if (fix.group == EntryGroup::None) {
        for (const FieldWrite& w : fix.writes) {
            const ModeTable* wt = fittingTable(s, w.slot, w.record);
            if (wt && fieldOf(*wt, w.field))
                write(s, *wt, w.record, *w.field, w.value, out);
        }
        return;
    }
    // A target record outside the table drops the fix.
    if (fix.targetRecord < 0 || fix.targetRecord >= t->count)
        return;
    const std::vector<GroupEntry> entries = groupEntries(t->type, fix.group);
    std::byte* target = recordBytes(s, *t, fix.targetRecord);
    // Nothing is added when the target already holds the entry or has no free slot. Applying the
    // same group fix twice therefore adds one entry.
    if (entries.empty() || hasEntry(target, entries, fix.group, fix.entryKey, fix.entryValue))
        return;
    const int free = freeEntry(target, entries, fix.group);
    if (free < 0)
        return;
    const GroupEntry& e = entries[std::size_t(free)];
    write(s, *t, fix.targetRecord, *e.key, fix.entryKey, out);
    if (e.value)
        write(s, *t, fix.targetRecord, *e.value, fix.entryValue, out);
}

} // namespace

std::span<const CheckRuleInfo> checkRules()
{
    return kRules;
}

const CheckRuleInfo& checkRuleInfo(CheckRule rule)
{
    return kRules[std::size_t(rule)];
}

QString severityText(CheckSeverity severity)
{
    return severity == CheckSeverity::Error ? QCoreApplication::translate("IntegrityCheck", "错误")
                                            : QCoreApplication::translate("IntegrityCheck", "警告");
}

std::vector<CheckFinding> checkScenario(const Scenario& s)
{
    return Checker(s).run();
}

// Fixes are applied in the order given, against the scenario as it changes. A later finding whose
// field an earlier fix already changed fails the stale test and is skipped.
std::vector<AppliedChange> applyCheckFixes(Scenario& s, std::span<const CheckFinding> chosen)
{
    std::vector<AppliedChange> out;
    for (const CheckFinding& x : chosen)
        applyOne(s, x, out);
    return out;
}

// Each round re-checks the changed scenario, because one fix can settle or reveal other findings.
// The loop stops after a round that changes nothing or after maxRounds, and a maxRounds of 0 or
// less changes nothing. Findings without fixes never count as changes.
std::vector<AppliedChange> applyAllCheckFixes(Scenario& s, int maxRounds)
{
    std::vector<AppliedChange> all;
    for (int round = 0; round < maxRounds; ++round) {
        const std::vector<CheckFinding> found = checkScenario(s);
        const std::vector<AppliedChange> changed = applyCheckFixes(s, found);
        if (changed.empty())
            break;
        all.insert(all.end(), changed.begin(), changed.end());
    }
    return all;
}

} // namespace trell
