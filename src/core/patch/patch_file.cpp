/*
 * Writes scenario differences as tab-separated patch text, reads that text back into checked
 * PatchLines, and plans and applies them on a target scenario. readPatchFile loads the bytes under
 * a size limit. readPatch then checks the header and each line against the source mode's tables
 * and field descriptors, and rejects fields named twice. planPatch resolves every line against the
 * target mode's table and classifies it by the value it finds. applyPatch writes the Applied
 * lines, and the Conflict ones too when forced. A plan keeps pointers to the Patch's lines, so the
 * Patch must outlive the plan.
 */
#include "patch/patch_file.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace trell {

namespace {

// The class only gives tr() its "PatchFile" translation context.
class PatchFile {
    Q_DECLARE_TR_FUNCTIONS(PatchFile)
};


constexpr const char* kColumnHeader = "list\tid\tfield\told\tnew\tname";

// Tabs and line breaks become spaces, so a name cell can never split a column or a line when the
// patch is read back.
QByteArray cleanCell(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text.toUtf8();
}

// A header is accepted only with these two modes. A patch whose header secModeName wrote as
// stDefSec or stOther is refused on reading.
bool modeFromName(QByteArrayView name, TKT_SecMode& out)
{
    if (name == QByteArrayView("stSharePK"))
        out = stSharePK;
    else if (name == QByteArrayView("stSecPK"))
        out = stSecPK;
    else
        return false;
    return true;
}

// The whole cell must be consumed, so "12 " or "+5" fail. A leading '-' is accepted by from_chars.
bool parseInt(QByteArrayView cell, std::int64_t& out)
{
    if (cell.isEmpty())
        return false;
    const char* b = cell.data();
    const char* e = b + cell.size();
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// Splits "bArr3[2]" into its field and byte index; false for a malformed name.
bool splitFieldName(QByteArrayView cell, std::string& field, int& byteIndex)
{
    byteIndex = -1;
    const qsizetype open = cell.indexOf('[');
    if (open < 0) {
        field.assign(cell.data(), std::size_t(cell.size()));
        return !field.empty();
    }
    // "[3]" with no field name, or a name without a closing ']', is malformed. The one-million cap
    // keeps byteIndex + 1 within the 21 low bits of the duplicate key in readPatch.
    if (open == 0 || !cell.endsWith(']'))
        return false;
    std::int64_t index = 0;
    if (!parseInt(cell.sliced(open + 1, cell.size() - open - 2), index) || index < 0 || index > 1'000'000)
        return false;
    field.assign(cell.data(), std::size_t(open));
    byteIndex = int(index);
    return true;
}

// The descriptor of a field by name, through one hash map per record layout.
const FieldDesc* fieldByName(RecordType t, std::string_view name)
{
    // Built once, on the first call. The keys view the descriptors' own names, and emplace keeps
    // the first descriptor when a layout has two fields with the same name.
    static const auto maps = [] {
        std::array<std::unordered_map<std::string_view, const FieldDesc*>, kRecordTypeCount> m;
        for (int i = 0; i < kRecordTypeCount; ++i) {
            for (const FieldDesc& f : fieldsOf(RecordType(i)))
                m[std::size_t(i)].emplace(f.name, &f);
        }
        return m;
    }();
    const auto& m = maps[std::size_t(t)];
    const auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

const ModeTable* tableOfList(TKT_SecMode mode, QByteArrayView list)
{
    for (const ModeTable& t : modeTables(mode)) {
        if (list == QByteArrayView(t.listName))
            return &t;
    }
    return nullptr;
}

// A byte element holds 0 to 255 whatever the field's type; a whole field uses its descriptor's
// range.
bool storable(const FieldDesc& f, int byteIndex, std::int64_t v)
{
    if (byteIndex >= 0)
        return v >= 0 && v <= 255;
    return v >= f.storableMin() && v <= f.storableMax();
}

// A byte index reads one unsigned byte at the field offset plus the index. Without one, readField
// reads the whole field.
std::int64_t readValue(const std::byte* record, const FieldDesc& f, int byteIndex)
{
    if (byteIndex >= 0)
        return std::int64_t(std::to_integer<unsigned>(record[f.offset + std::uint32_t(byteIndex)]));
    return readField(record, f);
}

void writeValue(std::byte* record, const FieldDesc& f, int byteIndex, std::int64_t v)
{
    if (byteIndex >= 0)
        record[f.offset + std::uint32_t(byteIndex)] = std::byte(std::uint8_t(v));
    else
        writeField(record, f, v);
}

} // namespace

const char* secModeName(TKT_SecMode mode)
{
    switch (mode) {
    case stSharePK: return "stSharePK";
    case stSecPK: return "stSecPK";
    case stDefSec: return "stDefSec";
    default: return "stOther";
    }
}

// Gives the same "name[index]" form that splitFieldName parses, so an error message names the
// field as the patch file spells it.
std::string PatchLine::fieldName() const
{
    if (!from)
        return {};
    return byteIndex < 0 ? from->name : from->name + '[' + std::to_string(byteIndex) + ']';
}

QString PatchError::text() const
{
    return line > 0 ? PatchFile::tr("第 %1 行：%2").arg(line).arg(message) : message;
}

QString PatchRead::errorText() const
{
    QStringList lines;
    for (const PatchError& e : errors)
        lines << e.text();
    if (errorsCut)
        lines << PatchFile::tr("错误太多，其余未列出");
    return lines.join(QLatin1Char('\n'));
}

// The output is the magic line (version, source mode, target mode), the column header, then one
// line per field difference. The name cell stays empty, after its tab, when `names` is null. Only
// diff.fields is written.
QByteArray writePatch(const ScenarioDiff& diff, TKT_SecMode modeA, TKT_SecMode modeB, DiffTexts* names)
{
    QByteArray out;
    out.reserve(qsizetype(diff.fields.size()) * 40 + 128);
    out += kPatchMagic;
    out += '\t' + QByteArray::number(kPatchVersion) + '\t' + secModeName(modeA) + '\t' + secModeName(modeB) + '\n';
    out += kColumnHeader;
    out += '\n';
    for (const FieldDiff& d : diff.fields) {
        out += d.list;
        out += '\t' + QByteArray::number(d.record) + '\t';
        out += d.name();
        out += '\t' + QByteArray::number(qint64(d.a)) + '\t' + QByteArray::number(qint64(d.b)) + '\t';
        if (names)
            out += cleanCell(names->recordName(d));
        out += '\n';
    }
    return out;
}

// Unlike a patch, the name column comes before the field. Byte ranges are printed inclusively: a
// range with begin 16 and end 20 prints "16-19".
QByteArray diffLines(const ScenarioDiff& diff, DiffTexts* texts)
{
    QByteArray out = "list\tid\tname\tfield\ta\tb\n";
    for (const FieldDiff& f : diff.fields) {
        out += f.list;
        out += '\t' + QByteArray::number(f.record) + '\t';
        if (texts)
            out += cleanCell(texts->recordName(f));
        out += '\t';
        out += f.name();
        out += '\t' + QByteArray::number(qint64(f.a)) + '\t' + QByteArray::number(qint64(f.b)) + '\n';
    }
    for (const ByteRange& r : diff.blob)
        out += "blob\t-\t-\t" + QByteArray::number(qint64(r.begin)) + '-' + QByteArray::number(qint64(r.end - 1)) +
               "\t-\t-\n";
    return out;
}

PatchRead readPatch(QByteArrayView data)
{
    PatchRead r;
    // Once kMaxPatchErrors are stored, the next error only sets errorsCut, which stops both the
    // line loop and the duplicate scan.
    auto error = [&r](int line, const QString& message) {
        if (int(r.errors.size()) >= kMaxPatchErrors) {
            r.errorsCut = true;
            return;
        }
        r.errors.push_back({line, message});
    };
    // A UTF-8 byte order mark is dropped, so the magic cell still matches.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);

    bool haveHeader = false;
    // lastList views the input data, so a run of lines for one list skips the table search.
    const ModeTable* lastTable = nullptr; // lines of one table follow each other
    QByteArrayView lastList;
    // (table, record, field, byte) of every line packed into one number, with the line's index,
    // to find a field named twice.
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    std::string fieldName;
    // A line is 25 bytes or more; beyond a quarter million lines the vectors grow as they go.
    const std::size_t expected = std::min<std::size_t>(std::size_t(data.size() / 24) + 1, 1u << 18);
    r.patch.lines.reserve(expected);
    keys.reserve(expected);
    const char* const text = data.data();
    // The position of `c` in [from, to), or `to`.
    auto find = [](const char* from, const char* to, char c) {
        const void* p = from < to ? std::memchr(from, c, std::size_t(to - from)) : nullptr;
        return p ? static_cast<const char*>(p) : to;
    };
    static constexpr QByteArrayView columnHeader(kColumnHeader);
    static constexpr QByteArrayView columnHeader5("list\tid\tfield\told\tnew");
    int lineNo = 0;
    qsizetype pos = 0;
    while (pos < data.size() && !r.errorsCut) {
        const char* lineStart = text + pos;
        const char* lineEnd = find(lineStart, text + data.size(), '\n');
        QByteArrayView line(lineStart, lineEnd - lineStart);
        // A last line without '\n' ends at the data end, and pos then passes the size, which ends
        // the loop.
        pos = (lineEnd - text) + 1;
        ++lineNo;
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank and '#' lines are skipped even before the header, so comments may precede the
        // magic line.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // At most six cells: list, id, field, old, new, name (the name may hold anything but tabs).
        QByteArrayView cells[6];
        int n = 0;
        const char* c = line.data();
        const char* const e = c + line.size();
        // The first five cells split on tabs and the sixth takes the rest. "a\tb\tc\td\te\tf\tg"
        // gives a sixth cell "f\tg", and a line with no tab has one cell.
        while (n < 6) {
            const char* tab = n < 5 ? find(c, e, '\t') : e;
            cells[n++] = QByteArrayView(c, tab - c);
            if (tab == e)
                break;
            c = tab + 1;
        }
        // The first counted line must be the four-cell header. Any header failure returns at once
        // with that single error and no lines.
        if (!haveHeader) {
            if (n != 4 || cells[0] != QByteArrayView(kPatchMagic)) {
                error(lineNo, PatchFile::tr("不是补丁文件（第一行应为 “%1<TAB>版本<TAB>模式<TAB>模式”）").arg(QLatin1String(kPatchMagic)));
                return r;
            }
            std::int64_t version = 0;
            if (!parseInt(cells[1], version) || version != kPatchVersion) {
                error(lineNo, PatchFile::tr("不支持的补丁版本 %1（本程序读取版本 %2）")
                                  .arg(QString::fromUtf8(cells[1].data(), cells[1].size()))
                                  .arg(kPatchVersion));
                return r;
            }
            if (!modeFromName(cells[2], r.patch.fromMode) || !modeFromName(cells[3], r.patch.toMode)) {
                error(lineNo, PatchFile::tr("未知的剧本模式（应为 stSharePK 或 stSecPK）"));
                return r;
            }
            haveHeader = true;
            continue;
        }
        // The cheap first-byte test comes before the full comparison. The column header, with six
        // or five columns, is accepted anywhere after the magic line.
        if (line.startsWith('l') && (line == columnHeader || line == columnHeader5))
            continue;
        if (n < 5) {
            error(lineNo, PatchFile::tr("应有 5 或 6 列（列表、编号、字段、旧值、新值、名称），只有 %1 列").arg(n));
            continue;
        }
        PatchLine pl;
        pl.line = lineNo;
        fieldName.clear();
        // Lines are checked against the source mode's tables. planPatch later maps them to the
        // target mode by slot.
        const ModeTable* t = lastTable && cells[0] == lastList ? lastTable : tableOfList(r.patch.fromMode, cells[0]);
        if (!t) {
            error(lineNo, PatchFile::tr("%1 剧本中没有列表 %2")
                              .arg(QLatin1String(secModeName(r.patch.fromMode)),
                                   QString::fromUtf8(cells[0].data(), cells[0].size())));
            continue;
        }
        lastTable = t;
        lastList = cells[0];
        std::int64_t id = 0;
        if (!parseInt(cells[1], id) || id < 0 || id >= t->count) {
            error(lineNo, PatchFile::tr("编号 %1 不在 %2 的 0～%3 之内")
                              .arg(QString::fromUtf8(cells[1].data(), cells[1].size()),
                                   QLatin1String(t->listName))
                              .arg(t->count - 1));
            continue;
        }
        if (!splitFieldName(cells[2], fieldName, pl.byteIndex)) {
            error(lineNo, PatchFile::tr("字段名 %1 无效").arg(QString::fromUtf8(cells[2].data(), cells[2].size())));
            continue;
        }
        const FieldDesc* f = fieldByName(t->type, fieldName);
        // A byte-indexed name is valid only on a byte field, and a plain name only on a non-byte
        // field. With a 4-byte field, "x[3]" passes and "x[4]" is rejected.
        if (!f || f->isBytes != (pl.byteIndex >= 0) || (pl.byteIndex >= 0 && std::uint32_t(pl.byteIndex) >= f->size)) {
            error(lineNo, PatchFile::tr("%1 的记录没有字段 %2")
                              .arg(QLatin1String(t->listName), QString::fromUtf8(cells[2].data(), cells[2].size())));
            continue;
        }
        if (!parseInt(cells[3], pl.oldValue) || !parseInt(cells[4], pl.newValue) ||
            !storable(*f, pl.byteIndex, pl.oldValue) || !storable(*f, pl.byteIndex, pl.newValue)) {
            error(lineNo, PatchFile::tr("字段 %1 存不下旧值 “%2” 或新值 “%3”")
                              .arg(QString::fromUtf8(cells[2].data(), cells[2].size()),
                                   QString::fromUtf8(cells[3].data(), cells[3].size()),
                                   QString::fromUtf8(cells[4].data(), cells[4].size())));
            continue;
        }
        // The key packs the slot from bit 56, the record in bits 36 to 55, the field's index in
        // its layout in bits 21 to 35, and byteIndex + 1 below bit 21 (a whole field gives 0).
        // Sorting the keys thus orders the lines by table, record, field and byte, and equal keys
        // name the same cell.
        keys.emplace_back(std::uint64_t(t->slot) << 56 | std::uint64_t(id) << 36 |
                              std::uint64_t(f - fieldsOf(t->type).data()) << 21 | std::uint64_t(pl.byteIndex + 1),
                          r.patch.lines.size());
        pl.slot = t->slot;
        pl.record = int(id);
        pl.list = t->listName;
        pl.from = f;
        r.patch.lines.push_back(std::move(pl));
    }
    // Duplicates are checked only when no other error occurred. Sorting the pairs puts the later
    // line second, so each repeat reports the later line, and three copies give two errors.
    if (r.ok() && !keys.empty()) {
        // A patch that diff wrote is in table, record and field order already.
        if (!std::is_sorted(keys.begin(), keys.end()))
            std::sort(keys.begin(), keys.end());
        for (std::size_t i = 1; i < keys.size() && !r.errorsCut; ++i) {
            if (keys[i].first != keys[i - 1].first)
                continue;
            const PatchLine& l = r.patch.lines[keys[i].second];
            error(l.line, PatchFile::tr("%1 %2 的字段 %3 重复出现")
                              .arg(QLatin1String(l.list))
                              .arg(l.record)
                              .arg(QString::fromStdString(l.fieldName())));
        }
    }
    // A file with no header and no errors held only blank or comment lines, or nothing.
    if (!haveHeader && r.errors.empty())
        error(0, PatchFile::tr("不是补丁文件：文件是空的"));
    // Any error empties the lines, so a read patch is either whole or empty.
    if (!r.ok())
        r.patch.lines.clear();
    return r;
}

bool readPatchFile(const QString& path, QByteArray& out, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The message is built once for both size checks.
    const QString tooLarge = PatchFile::tr("文件太大（超过 %1 MiB）").arg(kMaxPatchFileSize / (1024 * 1024));
    if (f.size() > kMaxPatchFileSize) {
        if (error)
            *error = tooLarge;
        return false;
    }
    // Reading at most one byte past the limit and checking again catches a file that grew after
    // the size check or that reports no size.
    QByteArray bytes = f.read(kMaxPatchFileSize + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxPatchFileSize) {
        if (error)
            *error = bytes.size() > kMaxPatchFileSize ? tooLarge : f.errorString();
        return false;
    }
    out = std::move(bytes);
    return true;
}

// Each line is first checked for table, record range, field and width in the target, and any
// failure marks it Skipped with a reason and no table or field. Otherwise the value currently in
// the target decides its status, and the counters add up to the number of lines.
PatchPlan planPatch(const Scenario& target, const Patch& patch)
{
    PatchPlan plan;
    plan.targetMode = target.mode();
    plan.results.reserve(patch.lines.size());
    const ModeTable* from = nullptr;
    const ModeTable* to = nullptr;
    int lastSlot = -1;
    const ModeTable* baseTable = nullptr;
    const std::byte* base = nullptr;
    for (const PatchLine& l : patch.lines) {
        PatchLineResult& r = plan.results.emplace_back();
        r.line = &l;
        // Patch lines arrive grouped by table, so both tables are looked up again only when the
        // slot changes.
        if (l.slot != lastSlot) {
            lastSlot = l.slot;
            from = modeTable(patch.fromMode, l.slot);
            to = modeTable(target.mode(), l.slot);
        }
        const FieldDesc* ff = l.from;
        // The source descriptor is reused when both modes use the same record layout. Otherwise
        // the field is looked up by name in the target's layout.
        const FieldDesc* tf = !to ? nullptr : from && from->type == to->type ? ff : fieldByName(to->type, l.from->name);
        if (!to) {
            r.reason = PatchFile::tr("目标剧本没有这个表");
        } else if (l.record >= to->count) {
            r.reason = PatchFile::tr("目标剧本的表只有 %1 条记录").arg(to->count);
        } else if (!tf) {
            r.reason = PatchFile::tr("目标剧本的记录没有字段 %1").arg(QString::fromStdString(l.from->name));
        } else if (tf->isBytes != (l.byteIndex >= 0) || (l.byteIndex >= 0 && std::uint32_t(l.byteIndex) >= tf->size) ||
                   (ff && (ff->size != tf->size || ff->isSigned != tf->isSigned))) {
            r.reason = PatchFile::tr("两种剧本中字段 %1 的宽度不同").arg(QString::fromStdString(l.from->name));
        } else if (!storable(*tf, l.byteIndex, l.newValue)) {
            r.reason = PatchFile::tr("目标字段存不下新值 %1").arg(l.newValue);
        }
        if (!r.reason.isEmpty()) {
            r.status = PatchStatus::Skipped;
            ++plan.skipped;
            continue;
        }
        r.table = to;
        r.field = tf;
        if (to != baseTable) {
            baseTable = to;
            // The base is record 0 of the table, and record n lies n * recordSize bytes after it.
            base = recordBytes(target, *to, 0);
        }
        const std::int64_t v = readValue(base + std::size_t(l.record) * to->recordSize, *tf, l.byteIndex);
        r.found = v;
        // The new value is tested first, so a line whose old and new values are equal counts as
        // Already. With old 3 and new 5, finding 5 gives Already, 3 gives Applied and 7 gives
        // Conflict.
        if (v == l.newValue) {
            r.status = PatchStatus::Already;
            ++plan.already;
        } else if (v == l.oldValue) {
            r.status = PatchStatus::Applied;
            ++plan.applied;
        } else {
            r.status = PatchStatus::Conflict;
            ++plan.conflicts;
        }
    }
    return plan;
}

// Returns -1 when the plan refuses to apply, or when the target's mode differs from the one it was
// planned for. Otherwise returns the number of fields written. Values are not read again, so the
// target must still be in the state the plan saw.
int applyPatch(Scenario& target, const PatchPlan& plan, bool force)
{
    if (!plan.canApply(force) || target.mode() != plan.targetMode)
        return -1;
    int written = 0;
    const ModeTable* table = nullptr;
    std::byte* base = nullptr;
    for (const PatchLineResult& r : plan.results) {
        // Already and Skipped lines are never written, and a Conflict line is written only when
        // forced.
        if (r.status != PatchStatus::Applied && !(force && r.status == PatchStatus::Conflict))
            continue;
        if (r.table != table) {
            table = r.table;
            base = recordBytes(target, *table, 0);
        }
        writeValue(base + std::size_t(r.line->record) * table->recordSize, *r.field, r.line->byteIndex,
                   r.line->newValue);
        ++written;
    }
    return written;
}

QString PatchPlan::summary() const
{
    return PatchFile::tr("应用 %1 项，已存在 %2 项，冲突 %3 项，跳过 %4 项").arg(applied).arg(already).arg(conflicts).arg(skipped);
}

QString patchStatusText(PatchStatus s)
{
    switch (s) {
    case PatchStatus::Applied: return PatchFile::tr("应用");
    case PatchStatus::Already: return PatchFile::tr("已存在");
    case PatchStatus::Conflict: return PatchFile::tr("冲突");
    case PatchStatus::Skipped: return PatchFile::tr("跳过");
    }
    // Reached only for a value outside the four statuses.
    return {};
}

QString patchResultText(const PatchLineResult& r)
{
    const PatchLine& l = *r.line;
    // The prefix gives the patch file's line number and the list, record and field, spelled as in
    // the file.
    const QString where = PatchFile::tr("第 %1 行 %2 %3 %4").arg(l.line).arg(QLatin1String(l.list)).arg(l.record).arg(QString::fromStdString(l.fieldName()));
    switch (r.status) {
    case PatchStatus::Conflict:
        return PatchFile::tr("%1：冲突，目标为 %2（补丁 %3 → %4）").arg(where).arg(r.found).arg(l.oldValue).arg(l.newValue);
    case PatchStatus::Skipped: return PatchFile::tr("%1：跳过，%2").arg(where, r.reason);
    case PatchStatus::Already: return PatchFile::tr("%1：已存在 %2").arg(where).arg(l.newValue);
    case PatchStatus::Applied: return PatchFile::tr("%1：%2 → %3").arg(where).arg(l.oldValue).arg(l.newValue);
    }
    return where;
}

QString patchCommandText(const QString& fileName)
{
    return PatchFile::tr("应用补丁 %1").arg(fileName);
}

} // namespace trell
