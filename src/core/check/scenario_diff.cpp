/*
 * Compares two scenarios of a PK mode and carries chosen differences from one into the other.
 * compareScenarios walks the tables of a's mode. Tables of the same layout and count are scanned
 * byte by byte, and each differing byte leads to its field through a per-layout offset index;
 * other tables are matched by field name. For two scenarios of the same mode, the bytes outside
 * the tables come back as ranges. mergeFields and mergeBlobRanges copy the picked entries and
 * recheck every bound first, and DiffTexts shows a difference as the list cell it moves, by
 * rendering a scratch copy of a with b's value written in.
 */
#include "check/scenario_diff.h"

#include "check/scenario_tables.h"
#include "container/table_directory.h"
#include "text/list_desc.h"
#include "util/byte_compare.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace trell {

namespace {

// Marks a byte that no descriptor covers; as the largest uint16 it also caps a layout at 65535
// distinguishable field indexes.
constexpr std::uint16_t kNoField = std::numeric_limits<std::uint16_t>::max();

// For every record layout, the index of the descriptor that covers each byte of the record, so
// that a differing byte leads straight to its field.
const std::vector<std::uint16_t>& fieldAtOffset(RecordType t)
{
    // Built once, on the first call, for all layouts together. Where descriptors overlap, the
    // later one wins because it overwrites the earlier index.
    static const std::array<std::vector<std::uint16_t>, kRecordTypeCount> all = [] {
        std::array<std::vector<std::uint16_t>, kRecordTypeCount> a;
        for (int i = 0; i < kRecordTypeCount; ++i) {
            const RecordType type = RecordType(i);
            std::vector<std::uint16_t>& at = a[std::size_t(i)];
            at.assign(recordSize(type), kNoField);
            const std::vector<FieldDesc>& fields = fieldsOf(type);
            for (std::size_t k = 0; k < fields.size(); ++k) {
                // The offset bound keeps a descriptor that reaches past the record size from
                // writing outside the index.
                for (std::uint32_t o = 0; o < fields[k].size && fields[k].offset + o < at.size(); ++o)
                    at[fields[k].offset + o] = std::uint16_t(k);
            }
        }
        return a;
    }();
    return all[std::size_t(t)];
}

const unsigned char* bytesOf(const Scenario& s, const ModeTable& t)
{
    return reinterpret_cast<const unsigned char*>(secnTableBytes(s, t.mode, t.slot).data());
}

// Two tables of the same layout: every differing field, found from the differing bytes.
void compareSameLayout(const ModeTable& t, const unsigned char* pa, const unsigned char* pb,
                       std::vector<FieldDiff>& out)
{
    const std::vector<FieldDesc>& fields = fieldsOf(t.type);
    const std::vector<std::uint16_t>& at = fieldAtOffset(t.type);
    const std::size_t size = t.recordSize;
    const std::size_t n = std::size_t(t.count) * size;
    std::size_t r = 0;     // the record that holds byte i
    std::size_t start = 0; // and where it begins
    std::size_t i = 0;
    // Differences arrive in increasing offset, so the record is only recomputed when i leaves the
    // current one. Example: size 100, i = 250 gives r = 2, start = 200, off = 50.
    while ((i = firstDifference(pa, pb, i, n)) < n) {
        if (i >= start + size) {
            r = std::uint32_t(i) / std::uint32_t(size); // tables are far below 4 GB
            start = r * size;
        }
        const std::size_t off = i - start;
        const std::uint16_t k = at[off];
        // Padding bytes are skipped one at a time and produce no finding.
        if (k == kNoField) {
            ++i;
            continue;
        }
        const FieldDesc& f = fields[k];
        FieldDiff& d = out.emplace_back();
        d.slot = t.slot;
        d.list = t.listName;
        d.record = int(r);
        d.field = d.fieldB = &f;
        // A byte field gives one finding per differing byte, with its index inside the field. A
        // numeric field gives one finding with both whole values, and i jumps past the field so
        // its other differing bytes are not reported again.
        if (f.isBytes) {
            d.byteIndex = int(off - f.offset);
            d.a = pa[i];
            d.b = pb[i];
            ++i;
        } else {
            d.a = readField(pa + start, f);
            d.b = readField(pb + start, f);
            i = start + f.offset + f.size;
        }
    }
}

// Tables of two layouts (a PK shared and a PK independent scenario): the fields both name alike.
void compareByName(const ModeTable& ta, const ModeTable& tb, const unsigned char* pa, const unsigned char* pb,
                   std::vector<FieldDiff>& out)
{
    // Only fields that match in name, size and byte-ness are compared; the rest of either layout
    // is ignored.
    std::vector<std::pair<const FieldDesc*, const FieldDesc*>> pairs;
    for (const FieldDesc& fa : fieldsOf(ta.type)) {
        const FieldDesc* fb = findField(tb.type, fa.name);
        if (fb && fb->size == fa.size && fb->isBytes == fa.isBytes)
            pairs.emplace_back(&fa, fb);
    }
    // Records beyond the shorter table are not compared.
    const int count = std::min(ta.count, tb.count);
    for (int r = 0; r < count; ++r) {
        const unsigned char* ra = pa + std::size_t(r) * ta.recordSize;
        const unsigned char* rb = pb + std::size_t(r) * tb.recordSize;
        for (const auto& [fa, fb] : pairs) {
            if (std::memcmp(ra + fa->offset, rb + fb->offset, fa->size) == 0)
                continue;
            if (!fa->isBytes) {
                // byteIndex -1 marks a whole-field difference.
                out.push_back({ta.slot, ta.listName, r, fa, fb, -1, readField(ra, *fa), readField(rb, *fb)});
                continue;
            }
            for (std::uint32_t k = 0; k < fa->size; ++k) {
                if (ra[fa->offset + k] != rb[fb->offset + k])
                    out.push_back({ta.slot, ta.listName, r, fa, fb, int(k), ra[fa->offset + k], rb[fb->offset + k]});
            }
        }
    }
}

// The blob outside the mode's tables, as runs of differing bytes.
std::vector<ByteRange> compareBlob(const Scenario& a, const Scenario& b)
{
    std::vector<ByteRange> out;
    const auto* pa = reinterpret_cast<const unsigned char*>(a.msSecData.constData());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.msSecData.constData());
    // The scenario is the mode's size; an exported file's zero padding after it is not compared.
    const std::size_t scenarioSize = SecnSizes[a.mode()];
    const std::size_t sizeA = std::min(std::size_t(a.msSecData.size()), scenarioSize);
    const std::size_t sizeB = std::min(std::size_t(b.msSecData.size()), scenarioSize);
    const std::size_t common = std::min(sizeA, sizeB);
    // The stretches between the tables, in blob order.
    std::vector<std::pair<std::size_t, std::size_t>> tables;
    for (const ModeTable& t : modeTables(a.mode())) {
        const std::size_t pos = std::size_t(secnOffset(a.mode(), t.slot));
        tables.emplace_back(pos, pos + std::size_t(t.count) * t.recordSize);
    }
    // Sorting puts the gaps in blob order; taking the max for from keeps overlapping tables from
    // reopening a gap.
    std::sort(tables.begin(), tables.end());
    std::size_t from = 0;
    auto stretch = [&](std::size_t begin, std::size_t end) {
        end = std::min(end, common);
        std::size_t i = begin;
        while (i < end && (i = firstDifference(pa, pb, i, end)) < end) {
            std::size_t j = i;
            while (j < end && pa[j] != pb[j])
                ++j;
            // A run that starts where the previous one ended is joined to it, so a run split at a
            // stretch boundary comes out whole.
            if (!out.empty() && out.back().end == std::int64_t(i))
                out.back().end = std::int64_t(j);
            else
                out.push_back({std::int64_t(i), std::int64_t(j)});
            i = j;
        }
    };
    for (const auto& [begin, end] : tables) {
        if (begin > from)
            stretch(from, begin);
        from = std::max(from, end);
    }
    stretch(from, common);
    const std::size_t longer = std::max(sizeA, sizeB);
    // The tail that only the longer blob has, up to the mode's size, counts as one differing
    // range.
    if (longer > common)
        out.push_back({std::int64_t(common), std::int64_t(longer)});
    return out;
}

bool isPkMode(TKT_SecMode m)
{
    return m == stSharePK || m == stSecPK;
}

// Accepts only a descriptor that points into this layout's own vector, so a descriptor of another
// layout, whose offsets may not fit this record, is rejected.
bool ownsField(RecordType t, const FieldDesc* f)
{
    const std::vector<FieldDesc>& all = fieldsOf(t);
    return f && f >= all.data() && f < all.data() + all.size();
}

} // namespace

std::string FieldDiff::name() const
{
    if (!field)
        return {};
    // Byte findings are named with their index, as "Name[3]".
    return byteIndex < 0 ? field->name : field->name + "[" + std::to_string(byteIndex) + "]";
}

ScenarioDiff compareScenarios(const Scenario& a, const Scenario& b)
{
    ScenarioDiff d;
    d.sameMode = a.mode() == b.mode();
    // Non-PK modes give an empty difference, with sameMode still set.
    if (!isPkMode(a.mode()) || !isPkMode(b.mode()))
        return d;
    for (const ModeTable& ta : modeTables(a.mode())) {
        // Only slots of a's mode are visited; a table that only b's mode has is not compared.
        const ModeTable* tb = modeTable(b.mode(), ta.slot);
        if (!tb)
            continue;
        if (ta.type == tb->type && ta.count == tb->count)
            compareSameLayout(ta, bytesOf(a, ta), bytesOf(b, *tb), d.fields);
        else
            compareByName(ta, *tb, bytesOf(a, ta), bytesOf(b, *tb), d.fields);
    }
    // Blob offsets only line up within one mode, so ranges are produced only then.
    if (d.sameMode)
        d.blob = compareBlob(a, b);
    return d;
}

int mergeFields(Scenario& into, const Scenario& from, std::span<const FieldDiff> chosen)
{
    int changed = 0;
    for (const FieldDiff& d : chosen) {
        const ModeTable* ta = modeTable(into.mode(), d.slot);
        const ModeTable* tb = modeTable(from.mode(), d.slot);
        // Every bound is checked again because the findings may come from an earlier compare and
        // no longer fit either scenario.
        if (!ta || !tb || d.record < 0 || d.record >= ta->count || d.record >= tb->count ||
            !ownsField(ta->type, d.field) || !ownsField(tb->type, d.fieldB) || d.field->size != d.fieldB->size)
            continue;
        auto* ra = reinterpret_cast<unsigned char*>(recordBytes(into, *ta, d.record));
        const auto* rb = reinterpret_cast<const unsigned char*>(recordBytes(from, *tb, d.record));
        if (d.byteIndex >= 0) {
            if (std::uint32_t(d.byteIndex) >= d.field->size)
                continue;
            unsigned char& target = ra[d.field->offset + std::uint32_t(d.byteIndex)];
            const unsigned char v = rb[d.fieldB->offset + std::uint32_t(d.byteIndex)];
            // The byte is written either way; only an actual change is counted.
            changed += target != v ? 1 : 0;
            target = v;
            continue;
        }
        if (std::memcmp(ra + d.field->offset, rb + d.fieldB->offset, d.field->size) != 0) {
            std::memcpy(ra + d.field->offset, rb + d.fieldB->offset, d.field->size);
            ++changed;
        }
    }
    return changed;
}

std::int64_t mergeBlobRanges(Scenario& into, const Scenario& from, std::span<const ByteRange> chosen)
{
    if (into.mode() != from.mode())
        return 0;
    std::int64_t copied = 0;
    for (const ByteRange& r : chosen) {
        // The range is clipped to the shorter blob. A negative or empty range is skipped, and the
        // return counts every byte copied, equal ones included.
        const std::int64_t end = std::min<std::int64_t>(r.end, std::min(into.msSecData.size(), from.msSecData.size()));
        if (r.begin < 0 || r.begin >= end)
            continue;
        std::memcpy(into.msSecData.data() + r.begin, from.msSecData.constData() + r.begin, std::size_t(end - r.begin));
        copied += end - r.begin;
    }
    return copied;
}

// ------------------------------------------------------------------------------------------------

DiffTexts::DiffTexts(const Scenario& a, const RefLists& names)
    : m_a(a)
    , m_names(names)
    , m_scratch(std::make_unique<Scenario>(a))
{
}

DiffTexts::~DiffTexts() = default;

const std::vector<QString>& DiffTexts::rowTexts(const ListDesc& list, int record)
{
    const auto key = std::make_pair(&list, record);
    auto it = m_rows.find(key);
    if (it != m_rows.end())
        return it->second;
    std::vector<QString> texts;
    const TextContext ctx{m_a, m_names};
    for (const ColumnDesc& c : list.columns)
        texts.push_back(c.text(ctx, record));
    return m_rows.emplace(key, std::move(texts)).first->second;
}

QString DiffTexts::recordName(const FieldDiff& d)
{
    const ListDesc* list = findList(QString::fromLatin1(d.list));
    if (!list || d.record < 0)
        return {};
    // The record's own name; lists without one are named by their first column after the id
    // (a corps by its governor, a force by its ruler), unless they hold a single record.
    int column = list->nameColumn;
    // A list with no name column but more than one row is named by column 1; a single-record list
    // gets no name.
    if (column < 0 && list->rowCount && list->rowCount(m_a.mode()) > 1)
        column = 1;
    // Column 0 is the id, so it never serves as a name.
    if (column < 1 || column >= int(list->columns.size()))
        return {};
    return rowTexts(*list, d.record)[std::size_t(column)];
}

// The column that shows a field. When a value changes several columns (strength also changes the
// sum of the four abilities), the one that fewest fields of the record change is the field's own.
int DiffTexts::columnOf(const ListDesc& list, const FieldDiff& d, const std::vector<QString>& before,
                        const std::vector<QString>& after)
{
    // Column 0, the id, cannot change and is skipped.
    std::vector<int> changed;
    for (std::size_t c = 1; c < before.size(); ++c) {
        if (before[c] != after[c])
            changed.push_back(int(c));
    }
    if (changed.size() <= 1)
        return changed.empty() ? -1 : changed.front();

    // The weights are computed once per list, from the first record asked about, and reused for
    // every record of that list. Example: strength moves its own column and the sum column, and
    // flipping each of the four abilities moves the sum, so the sum weighs 4 and strength 1, and
    // strength is chosen.
    auto it = m_columnWeight.find(&list);
    if (it == m_columnWeight.end()) {
        // Flip the lowest bit of every field of the record in turn and count the columns it moves.
        std::vector<int> weight(list.columns.size(), 0);
        const ModeTable* t = modeTable(m_a.mode(), d.slot);
        auto* rec = reinterpret_cast<unsigned char*>(recordBytes(*m_scratch, *t, d.record));
        const TextContext ctx{*m_scratch, m_names};
        for (const FieldDesc& f : fieldsOf(t->type)) {
            // Flips bit 0 of the field's first byte and restores it after counting, so the scratch
            // copy stays equal to a.
            rec[f.offset] ^= 1u;
            for (std::size_t c = 1; c < list.columns.size(); ++c) {
                if (list.columns[c].text(ctx, d.record) != before[c])
                    ++weight[c];
            }
            rec[f.offset] ^= 1u;
        }
        it = m_columnWeight.emplace(&list, std::move(weight)).first;
    }
    const std::vector<int>& w = it->second;
    // On a tie, min_element keeps the first, so the lower column wins.
    return *std::min_element(changed.begin(), changed.end(),
                             [&w](int x, int y) { return w[std::size_t(x)] < w[std::size_t(y)]; });
}

DiffTexts::Cell DiffTexts::cell(const FieldDiff& d)
{
    const ListDesc* list = findList(QString::fromLatin1(d.list));
    const ModeTable* t = modeTable(m_a.mode(), d.slot);
    if (!list || !t || d.record < 0 || d.record >= t->count || !ownsField(t->type, d.field))
        return {};
    // Copied, because before is compared against after below while the scratch copy is changed.
    const std::vector<QString> before = rowTexts(*list, d.record);
    auto* rec = reinterpret_cast<unsigned char*>(recordBytes(*m_scratch, *t, d.record));
    std::vector<QString> after;
    const TextContext ctx{*m_scratch, m_names};
    // b's value is written into the scratch copy only long enough to render the row, then the kept
    // value is restored so later calls start from a again.
    if (d.byteIndex >= 0) {
        unsigned char& byte = rec[d.field->offset + std::uint32_t(d.byteIndex)];
        const unsigned char keep = byte;
        byte = static_cast<unsigned char>(d.b);
        for (const ColumnDesc& c : list->columns)
            after.push_back(c.text(ctx, d.record));
        byte = keep;
    } else {
        const std::int64_t keep = readField(rec, *d.field);
        writeField(rec, *d.field, d.b);
        for (const ColumnDesc& c : list->columns)
            after.push_back(c.text(ctx, d.record));
        writeField(rec, *d.field, keep);
    }
    const int c = columnOf(*list, d, before, after);
    // A difference that moves no column gives an empty Cell.
    if (c < 0)
        return {};
    return {list->columns[std::size_t(c)].caption, before[std::size_t(c)], after[std::size_t(c)]};
}

} // namespace trell
