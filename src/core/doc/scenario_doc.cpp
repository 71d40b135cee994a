/*
 * Keeps an undo history for edits to the open scenario by comparing its tables and officer names
 * with shadow copies. run lets a change function edit the Scenario, diffs every PK-mode table
 * against its shadow into byte runs holding the before and after bytes, diffs the officer names,
 * then updates the shadows and records a DocCommand. undo and redo copy one side of those bytes
 * back into both the live arrays and the shadows. Every written record is marked unstored, and
 * storeChanged copies only those records into the blob before save or export.
 */
#include "doc/scenario_doc.h"

#include "container/scenario_io.h"

#include <algorithm>
#include <cstring>

namespace trell {

namespace {

// Equal bytes between two changed runs shorter than this join them into one run: fewer runs,
// hardly more bytes.
constexpr std::uint32_t kRunJoinGap = 8;
// Tables are compared in large blocks first; a block that differs is searched in small blocks,
// and a small block that differs byte by byte.
constexpr std::uint32_t kCompareChunk = 4096;
constexpr std::uint32_t kCompareBlock = 64;

bool pkMode(TKT_SecMode m)
{
    return m == stSharePK || m == stSecPK;
}

// The changed byte runs between `before` and `after` (same length), joined across small gaps.
template <class Out>
void changedRuns(const std::byte* before, const std::byte* after, std::uint32_t size, Out out)
{
    // With the gap of 8, changes at bytes 10 and 18, with seven equal bytes between them, give one
    // run [10, 19). Changes at 10 and 19 give [10, 11) and [19, 20), because the equal byte 18
    // calls flushUpTo(19) and 19 - 11 reaches 8.
    std::uint32_t runStart = 0, runEnd = 0; // [start, end) of the open run; empty when equal
    bool open = false;
    auto flushUpTo = [&](std::uint32_t pos) {
        // Close the open run when the gap since its end has grown too wide.
        if (open && pos - runEnd >= kRunJoinGap) {
            out(runStart, runEnd - runStart);
            open = false;
        }
    };
    for (std::uint32_t block = 0; block < size; block += kCompareBlock) {
        // block steps by 64, so this test passes only at multiples of 4096, where a whole equal
        // chunk is skipped at once.
        if (block % kCompareChunk == 0) {
            const std::uint32_t chunk = std::min(kCompareChunk, size - block);
            if (std::memcmp(before + block, after + block, chunk) == 0) {
                flushUpTo(block + chunk);
                // The 64 is subtracted because the loop adds kCompareBlock again, so the net step
                // is chunk. Unsigned wrap keeps this true for a final chunk shorter than 64 bytes.
                block += chunk - kCompareBlock;
                continue;
            }
        }
        const std::uint32_t n = std::min(kCompareBlock, size - block);
        if (std::memcmp(before + block, after + block, n) == 0) {
            flushUpTo(block + n);
            continue;
        }
        // Each equal byte lets flushUpTo close the run once eight equal bytes follow it; each
        // differing byte opens the run or extends it.
        for (std::uint32_t i = block; i < block + n; ++i) {
            if (before[i] == after[i]) {
                flushUpTo(i + 1);
                continue;
            }
            if (!open) {
                open = true;
                runStart = i;
            }
            runEnd = i + 1;
        }
    }
    if (open)
        out(runStart, runEnd - runStart);
}

// Appends every record that a byte run touches. Offset 100, length 50 and record size 40 give
// records 2 and 3. Duplicates across runs are removed later by sortUnique.
void addRecords(std::vector<int>& ids, std::uint32_t offset, std::uint32_t length, std::uint32_t recordSize)
{
    if (recordSize == 0 || length == 0)
        return;
    const int first = int(offset / recordSize), last = int((offset + length - 1) / recordSize);
    for (int r = first; r <= last; ++r)
        ids.push_back(r);
}

void sortUnique(std::vector<int>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

bool DocChange::empty() const
{
    if (!nameLines.empty())
        return false;
    return std::all_of(records.begin(), records.end(), [](const std::vector<int>& r) { return r.empty(); });
}

// An estimate of the bytes held, taken from capacities rather than sizes.
std::size_t DocCommand::bytesHeld() const
{
    std::size_t n = sizeof(DocCommand) + std::size_t(m_bytes.capacity()) + m_runs.capacity() * sizeof(Run) +
                    m_names.capacity() * sizeof(NameLine);
    for (const NameLine& l : m_names)
        n += std::size_t(l.before.capacity() + l.after.capacity()) * sizeof(QChar);
    for (const QString& h : history)
        n += sizeof(QString) + std::size_t(h.capacity()) * sizeof(QChar);
    n += std::size_t(text.capacity()) * sizeof(QChar);
    return n;
}

ScenarioDoc::ScenarioDoc(QObject* parent)
    : QObject(parent)
    , m_s(std::make_unique<Scenario>())
{
}

ScenarioDoc::~ScenarioDoc() = default;

const DocCommand* ScenarioDoc::command(int i) const
{
    return i >= 0 && i < int(m_commands.size()) ? m_commands[std::size_t(i)].get() : nullptr;
}

// Takes the mode from the scenario and copies every slot's table into its shadow. For non-PK modes
// secnTableBytes is empty, so the shadows and mark vectors are empty too.
void ScenarioDoc::reset()
{
    m_mode = m_s->mode();
    for (int slot = 0; slot < kSecnSlotCount; ++slot) {
        const auto t = secnTableBytes(std::as_const(*m_s), m_mode, slot);
        m_shadow[std::size_t(slot)] = QByteArray(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
        m_unstored[std::size_t(slot)].assign(std::size_t(pkMode(m_mode) ? secnRecordCount(m_mode, slot) : 0), false);
    }
    // After this assignment the name shadow shares the list's storage, which run's isSharedWith
    // test relies on.
    m_shadowNames = m_names[nlGeneral];
    const bool wasClean = isClean();
    m_commands.clear();
    m_index = 0;
    m_clean = 0;
    Q_EMIT historyReset();
    if (!wasClean)
        Q_EMIT cleanChanged(true);
}

// cleanChanged fires only when the clean state flips.
void ScenarioDoc::setIndex(int index)
{
    const bool wasClean = isClean();
    m_index = index;
    if (wasClean != isClean())
        Q_EMIT cleanChanged(isClean());
}

void ScenarioDoc::setClean()
{
    const bool wasClean = isClean();
    m_clean = m_index;
    if (!wasClean)
        Q_EMIT cleanChanged(true);
}

// Marks every record that overlaps [offset, offset + length), stopping at the vector's end, so
// that storeChanged later copies those records into the blob.
void ScenarioDoc::markUnstored(int slot, std::uint32_t offset, std::uint32_t length)
{
    std::vector<bool>& marks = m_unstored[std::size_t(slot)];
    const std::uint32_t size = recordSize(secnRecordType(m_mode, slot));
    if (size == 0 || length == 0)
        return;
    for (std::uint32_t r = offset / size; r <= (offset + length - 1) / size && r < marks.size(); ++r)
        marks[r] = true;
}

DocChange ScenarioDoc::run(const QString& text, const ChangeFn& change, const QStringList* historyAfter)
{
    QStringList& officerNames = m_names[nlGeneral];
    change(*m_s, officerNames);
    const QStringList history = historyAfter ? *historyAfter : QStringList();

    auto cmd = std::make_unique<DocCommand>();
    cmd->text = text;
    cmd->history = history;
    DocChange report;
    report.text = text;
    report.history = history;
    // Table runs are taken only in a PK mode and only if the change kept the mode that reset saw;
    // otherwise only the names are compared.
    if (pkMode(m_mode) && m_s->mode() == m_mode) {
        for (int slot = 0; slot < kSecnSlotCount; ++slot) {
            QByteArray& shadow = m_shadow[std::size_t(slot)];
            const auto live = secnTableBytes(*m_s, m_mode, slot);
            // A table whose size no longer matches its shadow is skipped rather than diffed.
            if (live.empty() || std::size_t(shadow.size()) != live.size())
                continue;
            const auto* before = reinterpret_cast<const std::byte*>(shadow.constData());
            const std::uint32_t recSize = recordSize(secnRecordType(m_mode, slot));
            changedRuns(before, live.data(), std::uint32_t(live.size()), [&](std::uint32_t off, std::uint32_t len) {
                // data is where this run starts in m_bytes: length old bytes followed by length
                // new bytes, and apply chooses between the two.
                DocCommand::Run r{std::uint8_t(slot), off, len, std::uint32_t(cmd->m_bytes.size())};
                cmd->m_bytes.append(shadow.constData() + off, len);
                cmd->m_bytes.append(reinterpret_cast<const char*>(live.data()) + off, len);
                cmd->m_runs.push_back(r);
                addRecords(report.records[std::size_t(slot)], off, len, recSize);
            });
        }
        // Bring the copy up to date where the command wrote.
        for (const DocCommand::Run& r : cmd->m_runs) {
            // The shadows are updated only after the diff, because the lambda above read the old
            // bytes from them.
            const auto live = secnTableBytes(std::as_const(*m_s), m_mode, r.slot);
            std::memcpy(m_shadow[r.slot].data() + r.offset, live.data() + r.offset, r.length);
            markUnstored(r.slot, r.offset, r.length);
        }
    }
    // Officer names: the lines that differ, and the list's length when a swap padded it. A list
    // that still shares its storage with the copy was not written to.
    const qsizetype n =
        officerNames.isSharedWith(m_shadowNames) ? 0 : std::max(officerNames.size(), m_shadowNames.size());
    // A list that still shares storage with the shadow gives n = 0, so the comparison is skipped.
    for (qsizetype i = 0; i < n; ++i) {
        const QString before = i < m_shadowNames.size() ? m_shadowNames[i] : QString();
        const QString after = i < officerNames.size() ? officerNames[i] : QString();
        // The second test records a line that exists on one side only, even when both sides read
        // as empty.
        if (before != after || (i >= m_shadowNames.size()) != (i >= officerNames.size())) {
            cmd->m_names.push_back({int(i), before, after});
            report.nameLines.push_back(int(i));
        }
    }
    cmd->m_namesBefore = m_shadowNames.size();
    cmd->m_namesAfter = officerNames.size();
    if (!cmd->m_names.empty())
        m_shadowNames = officerNames;

    // A change that wrote nothing records no command and leaves the history and the clean state as
    // they were.
    if (cmd->m_runs.empty() && cmd->m_names.empty())
        return DocChange{DocChange::Cause::Command, text, {}, {}, {}};
    for (auto& ids : report.records)
        sortUnique(ids);
    cmd->m_bytes.squeeze();
    cmd->m_runs.shrink_to_fit();

    // Recording a command drops every command after the current index, that is, the redo branch.
    m_commands.resize(std::size_t(m_index));
    // If the saved state lay in the dropped branch it can no longer be reached, so m_clean is set
    // to -1, which names no command index.
    if (m_clean > m_index)
        m_clean = -1;
    m_commands.push_back(std::move(cmd));
    setIndex(m_index + 1);
    Q_EMIT commandRecorded(m_commands.back().get());
    Q_EMIT changed(report);
    return report;
}

DocChange ScenarioDoc::apply(const DocCommand& c, bool forward, DocChange::Cause cause)
{
    DocChange report;
    report.cause = cause;
    report.text = c.text;
    report.history = c.history;
    for (const DocCommand::Run& r : c.runs()) {
        const auto live = secnTableBytes(*m_s, m_mode, r.slot);
        // A run that no longer fits inside the live table is skipped.
        if (std::size_t(r.offset) + r.length > live.size())
            continue;
        // Going forward takes the after bytes, which follow the before bytes in m_bytes.
        const char* bytes = c.m_bytes.constData() + r.data + (forward ? r.length : 0);
        std::memcpy(live.data() + r.offset, bytes, r.length);
        std::memcpy(m_shadow[r.slot].data() + r.offset, bytes, r.length);
        markUnstored(r.slot, r.offset, r.length);
        addRecords(report.records[r.slot], r.offset, r.length, recordSize(secnRecordType(m_mode, r.slot)));
    }
    if (!c.m_names.empty()) {
        QStringList& names = m_names[nlGeneral];
        // The list is padded to the target length so that every recorded line can be written;
        // resize then cuts it back when the target is shorter.
        const qsizetype size = forward ? c.m_namesAfter : c.m_namesBefore;
        while (names.size() < size)
            names.append(QString());
        for (const DocCommand::NameLine& l : c.m_names) {
            if (l.line < names.size())
                names[l.line] = forward ? l.after : l.before;
            report.nameLines.push_back(l.line);
        }
        names.resize(size);
        m_shadowNames = names;
    }
    for (auto& ids : report.records)
        sortUnique(ids);
    return report;
}

DocChange ScenarioDoc::undo()
{
    if (!canUndo())
        return {};
    const DocCommand& c = *m_commands[std::size_t(m_index - 1)];
    DocChange report = apply(c, false, DocChange::Cause::Undo);
    setIndex(m_index - 1);
    Q_EMIT changed(report);
    return report;
}

DocChange ScenarioDoc::redo()
{
    if (!canRedo())
        return {};
    const DocCommand& c = *m_commands[std::size_t(m_index)];
    DocChange report = apply(c, true, DocChange::Cause::Redo);
    setIndex(m_index + 1);
    Q_EMIT changed(report);
    return report;
}

void ScenarioDoc::storeChanged()
{
    // Refuses a scenario whose mode changed since reset or whose blob is shorter than the mode's
    // size; in that case the marks stay set.
    if (!pkMode(m_mode) || m_s->mode() != m_mode || m_s->msSecData.size() < std::int64_t(SecnSizes[m_mode]))
        return;
    char* blob = nullptr;
    for (int slot = 0; slot < kSecnSlotCount; ++slot) {
        std::vector<bool>& marks = m_unstored[std::size_t(slot)];
        const auto table = secnTableBytes(std::as_const(*m_s), m_mode, slot);
        const std::uint32_t size = recordSize(secnRecordType(m_mode, slot));
        const std::int64_t pos = secnOffset(m_mode, slot);
        for (std::size_t r = 0; r < marks.size(); ++r) {
            if (!marks[r])
                continue;
            // Consecutive changed records go in one copy.
            std::size_t end = r;
            while (end < marks.size() && marks[end])
                marks[end++] = false;
            if (!blob)
                blob = m_s->msSecData.data(); // detaches once, before the first write
            // Copies the records [r, end) as one block to the slot's offset in the blob.
            std::memcpy(blob + pos + std::int64_t(r) * size, table.data() + r * size, (end - r) * size);
            m_s->blobChanges.add(pos + std::int64_t(r) * size, pos + std::int64_t(end) * size);
            // The loop's ++r then resumes just after the copied run.
            r = end - 1;
        }
    }
}

int ScenarioDoc::unstoredRecords() const
{
    int n = 0;
    for (const auto& marks : m_unstored)
        n += int(std::count(marks.begin(), marks.end(), true));
    return n;
}

SecnOutcome ScenarioDoc::save(BackupSession* backups)
{
    return save(backups, SaveOptions{});
}

SecnOutcome ScenarioDoc::save(BackupSession* backups, const SaveOptions& options)
{
    // The marked records are written into the blob first, which is why SaveSecn is told the tables
    // are already stored.
    storeChanged();
    SecnOutcome o = SaveSecn(*m_s, TableStore::AlreadyStored, backups, options);
    if (o.ok())
        setClean();
    return o;
}

// Exporting stores the marked records too, but leaves the clean state unchanged.
SecnOutcome ScenarioDoc::exportTo(const QString& path, BackupSession* backups)
{
    storeChanged();
    return exportSecn(*m_s, path, TableStore::AlreadyStored, backups);
}

std::size_t ScenarioDoc::historyBytes() const
{
    // Each command slot in the vector is counted as one pointer.
    std::size_t n = m_commands.capacity() * sizeof(void*);
    for (const auto& c : m_commands)
        n += c->bytesHeld();
    return n;
}

} // namespace trell
