/*
 * Reads and edits officers' affinity entries (GenRArr, each an officer id and a value) and their
 * kinship and bond fields. withGeneral resolves an officer id to the record in the loaded mode's
 * table and hands it to a callback, which is how the panel builder, the single-entry read and the
 * clear and apply functions reach the data. nexusValues flattens the kinship and bond fields into
 * an array indexed by the nx constants, and writeNexus writes one of them back. applyNexus works
 * only on the shared PK table: it writes the edited fields over the selection, then gives the
 * first selected officer his own bloodline and mirrors his bonds onto their partners.
 */
#include "ops/gen_ral.h"

#include "ops/gen_rep.h"
#include "ops/ops_common.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace trell {

using opsdetail::arrValue;
using opsdetail::lstName;

namespace {

bool isEntry(int k)
{
    // Entry indices run from 0 to kGenRalCount - 1.
    return k >= 0 && k < kGenRalCount;
}

// Calls fn with the officer record `id` of the loaded mode's table; false when there is none.
template <class S, class Fn>
bool withGeneral(S& s, int id, Fn&& fn)
{
    // For an invalid id the callback is never called, so callers keep their defaults.
    if (!isGeneralId(id))
        return false;
    // Base-game and other modes have no PK officer table, so nothing is read or written.
    switch (s.mode()) {
    case stSharePK: fn(s.S13GeneralPKArr[std::size_t(id)]); return true;
    case stSecPK: fn(s.S13GeneralPKI_Arr[std::size_t(id)]); return true;
    default: return false;
    }
}

// An empty entry names no officer and has value 0; reads of invalid entries return it, and
// clearing writes it.
constexpr TS13GenRal kEmptyRal{kNoneWord, 0};

// Officer states and category that never get a bloodline of their own.
constexpr Byte kStateDead = 5;
constexpr Byte kStateEvent = 7;
constexpr Byte kPropertyEvent = 9;

void writeNexus(TS13PKS_General& g, int field, std::int64_t v)
{
    // The two bond ranges are tested from the higher start down, so an index that reaches the
    // second test lies in the bond-partner range; lower indices fall through to the named fields.
    if (field >= nxBondID1) {
        g.Bonds[field - nxBondID1].BondID = Byte(v);
        return;
    }
    if (field >= nxBond1) {
        g.Bonds[field - nxBond1].Bond = Word(v);
        return;
    }
    switch (field) {
    case nxBloodline: g.Bloodline = Word(v); break;
    case nxFather: g.Father = Word(v); break;
    case nxMother: g.Mother = Word(v); break;
    case nxWife1: g.Wife1 = Word(v); break;
    case nxWife2: g.Wife2 = Word(v); break;
    case nxWife3: g.Wife3 = Word(v); break;
    case nxBrother: g.Brother = Word(v); break;
    case nxEnemy: g.Enemy = Word(v); break;
    default: break;
    }
}

// Gives officer `partner` the bond (e, kind) unless it holds it already or has no empty pair.
void addReverseBond(TS13PKS_General& partner, Word e, Byte kind)
{
    // A pair that already holds the same partner and kind is not added a second time.
    for (const TS13GenBond& b : partner.Bonds) {
        if (b.Bond == e && b.BondID == kind)
            return;
    }
    for (TS13GenBond& b : partner.Bonds) {
        // Only a pair with both halves none counts as free; when none is free, the bond is not
        // given.
        if (b.Bond == kNoneWord && b.BondID == kNoneByte) {
            b.Bond = e;
            b.BondID = kind;
            return;
        }
    }
}

} // namespace

GenRalPanel GetGenRalToLst(const Scenario& s, const QStringList& generalNames, int curGenRal)
{
    GenRalPanel panel;
    // For an invalid officer or a non-PK mode the panel stays invalid and has no rows.
    withGeneral(s, curGenRal, [&](const auto& g) {
        panel.valid = true;
        panel.caption =
            QCoreApplication::translate("GenRal", "亲近感当前武将：【%1】").arg(lstName(generalNames, curGenRal));
        panel.rows.reserve(kGenRalCount);
        for (int k = 0; k < kGenRalCount; ++k) {
            const TS13GenRal e = g.GenRArr[k];
            // Each row carries the entry index, the named officer's id and name, and the affinity
            // value.
            panel.rows.push_back({k, e.GenID, lstName(generalNames, e.GenID), e.RalV});
        }
    });
    return panel;
}

TS13GenRal genRalEntry(const Scenario& s, int general, int entry)
{
    // Stays the empty entry when the entry index or the officer is invalid.
    TS13GenRal e = kEmptyRal;
    if (isEntry(entry))
        withGeneral(s, general, [&](const auto& g) { e = g.GenRArr[entry]; });
    return e;
}

int Gen_ClearRal(Scenario& s, const std::vector<int>& generals)
{
    int n = 0;
    // Counts officers whose entries were cleared; invalid ids are skipped, and an id listed twice
    // is counted twice.
    for (const int id : generals) {
        if (withGeneral(s, id, [](auto& g) {
                for (TS13GenRal& e : g.GenRArr)
                    e = kEmptyRal;
            }))
            ++n;
    }
    return n;
}

int clearGenRalEntries(Scenario& s, int curGenRal, const std::vector<int>& entries)
{
    int n = 0;
    withGeneral(s, curGenRal, [&](auto& g) {
        // Counts entries written; out-of-range indices are skipped, and duplicates are cleared and
        // counted again.
        for (const int k : entries) {
            if (!isEntry(k))
                continue;
            g.GenRArr[k] = kEmptyRal;
            ++n;
        }
    });
    return n;
}

bool applyGenRal(Scenario& s, int curGenRal, int curEntry, const std::vector<int>& entries, const GenRalEdit& edit)
{
    if (!isEntry(curEntry))
        return false;
    return withGeneral(s, curGenRal, [&](auto& g) {
        // The current entry's values as shown, before any entry is written.
        const TS13GenRal cur = g.GenRArr[curEntry];
        // Entries are written from last to first, so the first selected entry is written last, as
        // in applyNexus.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const int k = *it;
            if (!isEntry(k))
                continue;
            TS13GenRal e = g.GenRArr[k];
            e.GenID = Word(arrValue(edit.generalTouched, e.GenID, cur.GenID, edit.generalId));
            // The result is narrowed to the entry's ShortInt value field.
            e.RalV = ShortInt(arrValue(edit.valueTouched, e.RalV, cur.RalV, edit.value));
            g.GenRArr[k] = e;
        }
    });
}

NexusValues nexusValues(const TS13PKS_General& g)
{
    NexusValues v{};
    v[nxBloodline] = g.Bloodline;
    v[nxFather] = g.Father;
    v[nxMother] = g.Mother;
    v[nxWife1] = g.Wife1;
    v[nxWife2] = g.Wife2;
    v[nxWife3] = g.Wife3;
    v[nxBrother] = g.Brother;
    v[nxEnemy] = g.Enemy;
    for (int n = 0; n < kBondSlots; ++n) {
        v[std::size_t(nxBond1 + n)] = g.Bonds[n].Bond;
        v[std::size_t(nxBondID1 + n)] = g.Bonds[n].BondID;
    }
    return v;
}

bool applyNexus(Scenario& s, int current, const std::vector<int>& generals, const NexusEdit& edit)
{
    // Only the shared PK officer type has these fields, so independent scenarios are refused.
    if (s.mode() != stSharePK || !isGeneralId(current))
        return false;
    auto& gens = s.S13GeneralPKArr;
    // The current officer's values are read before any write, so all selected officers get the
    // same source values, even when the current officer is among them.
    const NexusValues cur = nexusValues(gens[std::size_t(current)]);
    for (auto it = generals.rbegin(); it != generals.rend(); ++it) {
        if (!isGeneralId(*it))
            continue;
        TS13PKS_General& g = gens[std::size_t(*it)];
        const NexusValues own = nexusValues(g);
        for (int f = 0; f < kNexusFieldCount; ++f) {
            const auto i = std::size_t(f);
            // Every nexus field is written back through arrValue, whether touched or not.
            writeNexus(g, f, arrValue(edit.touched[i], own[i], cur[i], edit.values[i]));
        }
    }
    // An empty selection, or one headed by an invalid id, still counts as success, with no
    // bloodline or reverse-bond step.
    if (generals.empty() || !isGeneralId(generals.front()))
        return true;

    // The officer written last, the first selected one, heads his own bloodline when he has none,
    // unless he is dead, an event officer or an event person.
    const int first = generals.front();
    TS13PKS_General& g = gens[std::size_t(first)];
    // The officer's own id becomes his bloodline; for example, officer 123 with none gets
    // Bloodline 123.
    if (g.Bloodline == kNoneWord && g.State != kStateDead && g.State != kStateEvent && g.AProperty != kPropertyEvent)
        g.Bloodline = Word(first);

    // A bond given to one officer alone is returned by its partner.
    if (generals.size() == 1) {
        const Word e = Word(first);
        for (int n = 0; n < kBondSlots; ++n) {
            // Partner and kind are taken from the edited values, not from what was written to the
            // officer.
            const std::int64_t partner = edit.values[std::size_t(nxBond1 + n)];
            const std::int64_t kind = edit.values[std::size_t(nxBondID1 + n)];
            // Skips empty pairs, bonds with himself, partners outside the officer ids and kinds
            // outside 0 to kNoneByte. Example: officer 12 given partner 40 of kind 3 gives officer
            // 40 the pair (12, 3).
            if (partner == kNoneWord || kind == kNoneByte || partner == e || !isGeneralId(partner) || kind < 0 ||
                kind > kNoneByte)
                continue;
            addReverseBond(gens[std::size_t(partner)], e, Byte(kind));
        }
    }
    return true;
}

} // namespace trell
