/*
 * Works out which columns of a list can be edited as cells and turns typed or pasted text into
 * field values. listCells finds the field behind each column once per list and scenario mode. It
 * writes probe values into a zeroed scratch record and watches which column texts change.
 * CellReader uses that result to read, check and parse cell text, caching choice lists, their
 * values and name lookups per column. CellBlock splits tab-separated clipboard text into rows of
 * cells, and planPaste runs each cell through a CellReader into a PastePlan of changes and errors.
 * applyPaste then hands only an error-free plan to applyTableImport.
 */
#include "table/cell_edit.h"

#include "text/code_tables.h"
#include "text/shown_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace trell {

namespace {

// Provides tr() with the translation context "CellEdit" for every message in this file; the class
// has no other use.
class CellEdit {
    Q_DECLARE_TR_FUNCTIONS(CellEdit)
};

QString idReason()
{
    return CellEdit::tr("编号是记录的位置，不能修改");
}
QString nameReason()
{
    return CellEdit::tr("名称来自名称列表，只读");
}
QString derivedReason()
{
    return CellEdit::tr("此列由其他字段得出，只读；双击在对话框中修改");
}

bool isYesMark(const QString& t, int v)
{
    // Accepts the mark at index v either as stored in the code table or in its shown, translated
    // form.
    const QString& mark = codes::YesNo[std::size_t(v)];
    return t == mark || t == shownText(kCodesContext, mark);
}

// Column 0 (the id) and the name column keep fixed reasons. Every other column starts read-only
// with the derived-field reason and loses it only if the probes below prove it maps to one
// editable field.
ListCells workOutCells(const ListDesc& list, TKT_SecMode mode)
{
    ListCells out;
    out.table = listTable(list, mode);
    const int n = int(list.columns.size());
    out.columns.resize(std::size_t(n));
    for (int c = 0; c < n; ++c)
        out.columns[std::size_t(c)].why = c == 0 ? idReason() : c == list.nameColumn ? nameReason() : derivedReason();
    const ListTable& t = out.table;
    if (!t.exists())
        return out;

    // A scratch scenario of the mode, all zero, with name lists whose every line is a name (so
    // that a name is never mistaken for a number).
    auto scratch = std::make_unique<Scenario>();
    scratch->SecInfo.s_SecMode = mode;
    RefLists names;
    for (auto& l : names.names) {
        l.reserve(3000);
        for (int i = 0; i < 3000; ++i)
            l << QStringLiteral("名%1").arg(i);
    }
    const TextContext ctx{*scratch, names};
    // Record 0 of the zeroed scratch scenario is the probe row. An empty span means the table has
    // no record in this mode, and then every column stays read-only.
    const std::span<std::byte> rec = rowBytes(*scratch, t, 0);
    if (rec.empty())
        return out;
    auto texts = [&] {
        QStringList all;
        all.reserve(n);
        for (int c = 0; c < n; ++c)
            all << list.columns[std::size_t(c)].text(ctx, 0);
        return all;
    };
    const QStringList base = texts();
    const int fieldCount = int(t.fields.size());
    std::vector<std::vector<int>> deps(static_cast<std::size_t>(n));
    std::vector<QStringList> at1(static_cast<std::size_t>(fieldCount)), atB(static_cast<std::size_t>(fieldCount));
    std::vector<std::int64_t> probeB(static_cast<std::size_t>(fieldCount), 0);
    for (int fi = 0; fi < fieldCount; ++fi) {
        const FieldDesc& f = t.fields[std::size_t(fi)];
        if (f.isBytes)
            continue;
        // Each field is probed with 1 and with b, so a column that echoes the number can be told
        // from one that maps values. For example, a field that can store 255 gets b = 23, and a
        // one-bit field gets b = 1.
        const std::int64_t b = std::min<std::int64_t>(f.storableMax(), 23);
        probeB[std::size_t(fi)] = b;
        writeField(rec.data(), f, 1);
        at1[std::size_t(fi)] = texts();
        writeField(rec.data(), f, b);
        atB[std::size_t(fi)] = texts();
        // Writing 0 back restores the all-zero record before the next field is probed, so each
        // field's effect is seen alone.
        writeField(rec.data(), f, 0);
        // A column depends on a field when either probe changed its text from the all-zero text.
        for (int c = 0; c < n; ++c) {
            if (at1[std::size_t(fi)][c] != base[c] || atB[std::size_t(fi)][c] != base[c])
                deps[std::size_t(c)].push_back(fi);
        }
    }
    // A Number column must show exactly "0", "1" and b for the values 0, 1 and b.
    auto showsNumber = [&](int c, int fi) {
        return base[c] == QLatin1String("0") && at1[std::size_t(fi)][c] == QLatin1String("1") &&
               atB[std::size_t(fi)][c] == QString::number(probeB[std::size_t(fi)]);
    };
    // A YesNo column shows the no-mark at 0 and the yes-mark at 1.
    auto showsYesNo = [&](int c, int fi) { return isYesMark(base[c], 0) && isYesMark(at1[std::size_t(fi)][c], 1); };

    for (int c = 1; c < n; ++c) {
        const ColumnDesc& col = list.columns[std::size_t(c)];
        CellSpec& cell = out.columns[std::size_t(c)];
        if (c == list.nameColumn || col.shownOnly)
            continue;
        const std::vector<int>& d = deps[std::size_t(c)];
        int fi = -1;
        if (!col.field.empty()) {
            fi = t.fieldIndex(col.field);
            // With a named field, the column stays read-only if that field is unknown or raw
            // bytes, or if the probes show its text moving with any other field.
            if (fi < 0 || t.fields[std::size_t(fi)].isBytes || d.size() > 1 || (d.size() == 1 && d[0] != fi))
                continue;
        } else {
            // Without a named field, exactly one field must move the column's text.
            if (d.size() != 1)
                continue;
            fi = d[0];
        }
        const FieldDesc& f = t.fields[std::size_t(fi)];
        // The kinds are tried in order: YesNo, then Choice (only for columns that name their
        // field), then Number. A column that matches none keeps its read-only reason.
        if (showsYesNo(c, fi))
            cell.kind = CellKind::YesNo;
        else if (!col.field.empty() && f.choice.kind != ChoiceKind::None)
            cell.kind = CellKind::Choice;
        else if (showsNumber(c, fi))
            cell.kind = CellKind::Number;
        else
            continue;
        // An editable cell carries its field index and an empty reason.
        cell.field = fi;
        cell.why.clear();
    }
    return out;
}

// "12：name", "12:name", "12-name" → "name".
QString withoutNumber(const QString& item)
{
    // Matches an optional minus, digits, then a full-width colon, a colon or a hyphen. Text
    // without such a prefix gives an empty string, and the caller then skips it.
    static const QRegularExpression prefix(QStringLiteral("^-?\\d+[：:\\-](.+)$"));
    const QRegularExpressionMatch m = prefix.match(item);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A decimal number with an optional sign (ASCII digits, at most 18 of them: far beyond any field).
std::optional<std::int64_t> asNumber(QStringView t)
{
    // Examples: "+7" gives 7, "-12" gives -12, and "", "-", "1 2" and "١" give no value. Allowing
    // at most 18 digits keeps v below 10^18, so the accumulation cannot overflow int64.
    qsizetype k = 0;
    bool negative = false;
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        negative = t[0] == QLatin1Char('-');
        k = 1;
    }
    if (k == t.size() || t.size() - k > 18)
        return std::nullopt;
    std::int64_t v = 0;
    for (; k < t.size(); ++k) {
        const char16_t c = t[k].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -v : v;
}

} // namespace

const ListCells& listCells(const ListDesc& list, TKT_SecMode mode)
{
    // The static mutex and map make the probing run once per list and mode for the whole program.
    // Map nodes never move and the results are held by unique_ptr, so the returned reference stays
    // valid. The key is the list's address, so the ListDesc must outlive every use.
    static std::mutex lock;
    static std::map<std::pair<const ListDesc*, int>, std::unique_ptr<ListCells>> kept;
    const std::lock_guard<std::mutex> guard(lock);
    auto& slot = kept[{&list, int(mode)}];
    if (!slot)
        slot = std::make_unique<ListCells>(workOutCells(list, mode));
    return *slot;
}

// The texts that stand for each value of a Choice cell: its combo's items (with and without their
// number), and, made only when a text is none of those, what the list shows for each value.
struct CellReader::Names {
    // Keyed by the text's UTF-16 units, looked up without making a string of the pasted text.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view t) const noexcept
        {
            std::size_t h = 1469598103934665603ull; // FNV-1a: short names, few entries
            for (const char16_t c : t)
                h = (h ^ c) * 1099511628211ull;
            return h;
        }
    };
    using Map = std::unordered_map<std::u16string, std::vector<std::int64_t>, Hash, std::equal_to<>>;
    Map items;
    Map shown;
    bool shownMade = false;
    static std::u16string_view key(QStringView t)
    {
        return {reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size())};
    }
    static void add(Map& map, const QString& text, std::int64_t v)
    {
        // A text keeps each value once. Several values under one text mark a name that read() must
        // treat as ambiguous.
        auto it = map.find(key(text));
        if (it == map.end())
            it = map.emplace(std::u16string(key(text)), std::vector<std::int64_t>{}).first;
        if (std::find(it->second.begin(), it->second.end(), v) == it->second.end())
            it->second.push_back(v);
    }
    static const std::vector<std::int64_t>* find(const Map& map, QStringView text)
    {
        const auto it = map.find(key(text));
        // Unknown texts and texts with no values both give nullptr.
        return it == map.end() || it->second.empty() ? nullptr : &it->second;
    }
};

CellReader::CellReader(const ListDesc& list, const Scenario& s, const RefLists& names)
    : m_list(list)
    , m_s(s)
    , m_names(names)
    , m_cells(listCells(list, s.mode()))
{
}

CellReader::~CellReader() = default;

const CellSpec& CellReader::cellAt(int column) const
{
    static const CellSpec none;
    // A column outside the list gets a default CellSpec rather than an error.
    return column >= 0 && std::size_t(column) < m_cells.columns.size() ? m_cells.columns[std::size_t(column)] : none;
}

const FieldDesc* CellReader::field(int column) const
{
    const int fi = cellAt(column).field;
    // A field index below 0 means the cell has no editable field.
    return fi >= 0 ? &m_cells.table.fields[std::size_t(fi)] : nullptr;
}

std::optional<std::int64_t> CellReader::value(int column, int record) const
{
    const FieldDesc* f = field(column);
    // Gives no value when the column has no field or the record does not exist in the scenario.
    const std::span<const std::byte> rec = rowBytes(m_s, m_cells.table, record);
    if (!f || rec.empty())
        return std::nullopt;
    return readField(rec.data(), *f);
}

QString CellReader::text(int column, int record) const
{
    if (column < 0 || std::size_t(column) >= m_list.columns.size())
        return {};
    return m_list.columns[std::size_t(column)].text(TextContext{m_s, m_names}, record);
}

const ChoiceList& CellReader::choices(int column)
{
    auto it = m_choices.find(column);
    if (it == m_choices.end()) {
        const FieldDesc* f = field(column);
        // The list is cached per column. A column that is not a Choice cell or has no field caches
        // an empty list, so it is never built twice.
        it = m_choices.insert(column,
                              f && cellAt(column).kind == CellKind::Choice ? choiceList(*f, m_s, m_names) : ChoiceList{});
    }
    return *it;
}

const std::vector<std::int64_t>& CellReader::choiceValues(int column)
{
    auto it = m_values.find(column);
    if (it != m_values.end())
        return *it;
    const ChoiceList& ch = choices(column);
    std::vector<std::int64_t> out;
    if (ch.isValueCombo()) {
        out = ch.values;
    } else {
        const FieldDesc* f = field(column);
        const int n = int(ch.texts.size());
        out.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            out.push_back(f && f->choice.lastIsNone && i == n - 1 ? f->none : i);
    }
    std::vector<std::int64_t> sorted = out;
    // The sorted copy serves checkValue's binary search. It is stored before the unsorted list, so
    // both caches exist after any call.
    std::sort(sorted.begin(), sorted.end());
    m_sortedValues.insert(column, std::move(sorted));
    return *m_values.insert(column, std::move(out));
}

CellReader::Names& CellReader::namesOf(int column)
{
    auto it = m_shown.find(column);
    if (it != m_shown.end())
        return **it;
    // Only the combo's own items are indexed here, each under its full text and its text without
    // the number prefix. The list's shown texts are built lazily by valuesShownAs.
    auto names = std::make_shared<Names>();
    const ChoiceList& ch = choices(column);
    const std::vector<std::int64_t>& values = choiceValues(column);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString& item = ch.texts[qsizetype(i)];
        Names::add(names->items, item, values[i]);
        const QString bare = withoutNumber(item);
        if (!bare.isEmpty())
            Names::add(names->items, bare, values[i]);
    }
    m_shown.insert(column, names);
    return *names;
}

const std::vector<std::int64_t>* CellReader::valuesShownAs(int column, QStringView text)
{
    Names& names = namesOf(column);
    if (!names.shownMade) {
        // The flag is set before the work, so the shown-text map is built at most once per column,
        // even when the field or row is missing.
        names.shownMade = true;
        // What the list shows for every choice, made in a copy of the scenario.
        const FieldDesc* f = field(column);
        if (!m_scratch)
            m_scratch = std::make_unique<Scenario>(m_s);
        const std::span<std::byte> rec = rowBytes(*m_scratch, m_cells.table, 0);
        if (f && !rec.empty()) {
            const std::int64_t before = readField(rec.data(), *f);
            const TextContext ctx{*m_scratch, m_names};
            const CellTextFn& textOf = m_list.columns[std::size_t(column)].text;
            for (const std::int64_t v : choiceValues(column)) {
                writeField(rec.data(), *f, v);
                const QString shown = textOf(ctx, 0);
                if (!shown.isEmpty())
                    Names::add(names.shown, shown, v);
            }
            // The probe row gets its earlier value back, so later shown-text builds start from the
            // same state.
            writeField(rec.data(), *f, before);
        }
    }
    // A match among the combo items wins over a match among the shown texts.
    if (const auto* values = Names::find(names.items, text))
        return values;
    return Names::find(names.shown, text);
}

QString CellReader::check(int column, int record, std::int64_t v)
{
    const CellSpec& sp = cellAt(column);
    const FieldDesc* f = field(column);
    if (!f)
        return sp.why;
    const std::optional<std::int64_t> cur = value(column, record);
    if (!cur)
        return CellEdit::tr("没有编号为 %1 的记录").arg(record);
    return checkValue(column, *f, sp, *cur, v);
}

QString CellReader::checkValue(int column, const FieldDesc& f, const CellSpec& sp, std::int64_t current, std::int64_t v)
{
    // An unchanged value is always accepted, even for a read-only or out-of-range cell, so pasting
    // a cell's own text back never fails.
    if (v == current)
        return {};
    switch (sp.kind) {
    case CellKind::ReadOnly: return sp.why;
    case CellKind::Number:
        // A Number accepts min to max, or the field's none value when it has one.
        if ((v >= f.min && v <= f.max) || (f.hasNone && v == f.none))
            return {};
        return CellEdit::tr("%1 超出范围 %2～%3").arg(v).arg(f.min).arg(f.max);
    case CellKind::YesNo:
        if (v == 0 || v == 1)
            return {};
        return CellEdit::tr("%1 不是 0 或 1").arg(v);
    case CellKind::Choice: {
        // Called for its side effect: it makes sure the sorted cache exists before the lookup
        // below.
        choiceValues(column);
        const std::vector<std::int64_t>& sorted = *m_sortedValues.constFind(column);
        if (std::binary_search(sorted.begin(), sorted.end(), v))
            return {};
        return CellEdit::tr("%1 不是可选的值").arg(v);
    }
    }
    return {};
}

// Text is tried in this order: blank as the none value, then a decimal number, then the kind's own
// names, then the storable range, and finally checkValue.
CellRead CellReader::read(int column, int record, QStringView text)
{
    CellRead r;
    const CellSpec& sp = cellAt(column);
    const FieldDesc* f = field(column);
    if (!f) {
        r.error = sp.why;
        return r;
    }
    const std::span<const std::byte> rec = rowBytes(m_s, m_cells.table, record);
    if (rec.empty()) {
        r.error = CellEdit::tr("没有编号为 %1 的记录").arg(record);
        return r;
    }
    const std::int64_t cur = readField(rec.data(), *f);
    r.before = cur;
    const QStringView t = text.trimmed();
    std::optional<std::int64_t> v;
    if (t.isEmpty()) {
        // A blank cell becomes the none value only for a field that has one, and never for a YesNo
        // cell.
        if (!f->hasNone || sp.kind == CellKind::YesNo) {
            r.error = CellEdit::tr("不能为空");
            return r;
        }
        v = f->none;
    } else {
        v = asNumber(t);
    }
    if (!v) {
        // A ReadOnly cell falls through with no value and is reported with its reason below.
        switch (sp.kind) {
        case CellKind::ReadOnly: break;
        case CellKind::Number: r.error = CellEdit::tr("“%1”不是数字").arg(t); return r;
        case CellKind::YesNo: {
            const QString s = t.toString();
            if (isYesMark(s, 0))
                v = 0;
            else if (isYesMark(s, 1))
                v = 1;
            else {
                r.error = CellEdit::tr("“%1”不是 %2 或 %3").arg(s, codes::YesNo[0], codes::YesNo[1]);
                return r;
            }
            break;
        }
        case CellKind::Choice: {
            // The combo's items first; what the list shows only for a text that is none of them.
            const std::vector<std::int64_t>* it = Names::find(namesOf(column).items, t);
            if (!it)
                it = valuesShownAs(column, t);
            if (!it) {
                r.error = CellEdit::tr("未知的名称“%1”").arg(t);
                return r;
            }
            // A name several values share reads as the cell's own value when that is one of
            // them: the list's copy pasted back changes nothing.
            if (it->size() > 1 && std::find(it->begin(), it->end(), cur) != it->end()) {
                v = cur;
                break;
            }
            if (it->size() > 1) {
                QStringList ids;
                // At most five candidate values are listed in the message.
                for (std::size_t i = 0; i < it->size() && i < 5; ++i)
                    ids << QString::number((*it)[i]);
                r.error = CellEdit::tr("名称“%1”有歧义（可以是 %2）").arg(t.toString(), ids.join(QStringLiteral("、")));
                return r;
            }
            v = it->front();
            break;
        }
        }
    }
    if (!v) {
        r.error = sp.why;
        return r;
    }
    // A value the field cannot store is rejected before the kind's own checks, and the message
    // quotes the field's min and max.
    if (*v < f->storableMin() || *v > f->storableMax()) {
        r.error = CellEdit::tr("%1 超出范围 %2～%3").arg(*v).arg(f->min).arg(f->max);
        return r;
    }
    r.error = checkValue(column, *f, sp, cur, *v);
    if (r.error.isEmpty())
        r.value = v;
    return r;
}

QString PasteError::text() const
{
    // row and column here are 1-based, because planPaste adds 1 when it records them.
    if (caption.isEmpty())
        return CellEdit::tr("第 %1 行第 %2 列：%3").arg(row).arg(column).arg(message);
    return CellEdit::tr("第 %1 行第 %2 列（%3）：%4").arg(row).arg(column).arg(caption, message);
}

QString PastePlan::errorText(int shown) const
{
    QStringList lines;
    // For example, 12 errors with shown = 10 give 10 lines and one line counting the other 2.
    for (std::size_t i = 0; i < errors.size() && int(i) < shown; ++i)
        lines << errors[i].text();
    if (int(errors.size()) > shown)
        lines << CellEdit::tr("……另有 %1 处错误").arg(int(errors.size()) - shown);
    return lines.join(QLatin1Char('\n'));
}

CellBlock::CellBlock(const QString& text)
    : m_text(text)
{
    // Lines end with LF, CR LF or CR; the break after the last line ends the block.
    const QChar* d = m_text.constData();
    qsizetype end = m_text.size();
    // Only one trailing LF, CR LF or CR is cut. Text that is nothing but a line break gives a
    // block with no rows.
    if (end > 0 && d[end - 1] == QLatin1Char('\n'))
        --end;
    if (end > 0 && d[end - 1] == QLatin1Char('\r'))
        --end;
    if (end == 0)
        return;
    bool everyEndsWithTab = true;
    std::vector<std::pair<qsizetype, qsizetype>> cells;
    qsizetype lineStart = 0, cell = 0;
    // The loop runs one step past the end with a virtual LF, so the last line is closed the same
    // way as the others.
    for (qsizetype k = 0; k <= end; ++k) {
        const char16_t c = k < end ? d[k].unicode() : u'\n';
        if (c == u'\t') {
            cells.emplace_back(cell, k - cell);
            cell = k + 1;
        } else if (c == u'\n' || c == u'\r') {
            cells.emplace_back(cell, k - cell);
            // A line counts as ending with a tab only if its last character is a tab; an empty
            // line breaks the rule for the whole block.
            everyEndsWithTab = everyEndsWithTab && k > lineStart && d[k - 1] == QLatin1Char('\t');
            m_rows.push_back(std::move(cells));
            cells = {};
            // CR LF counts as one break, and a lone CR also ends a line.
            if (c == u'\r' && k + 1 < end && d[k + 1] == QLatin1Char('\n'))
                ++k;
            lineStart = cell = k + 1;
        }
    }
    // For example, "a\tb\t\nc\t" gives the rows [a, b] and [c]. If any line lacks the trailing
    // tab, no row is trimmed.
    if (everyEndsWithTab) {
        for (auto& row : m_rows)
            row.pop_back();
    }
}

CellBlock CellBlock::fromRows(const QList<QStringList>& rows)
{
    CellBlock b;
    for (const QStringList& row : rows) {
        std::vector<std::pair<qsizetype, qsizetype>> cells;
        for (const QString& c : row) {
            // Cell texts are joined into m_text with no separators between them, and each cell is
            // kept as an offset and length into that text.
            cells.emplace_back(b.m_text.size(), c.size());
            b.m_text += c;
        }
        b.m_rows.push_back(std::move(cells));
    }
    return b;
}

int CellBlock::width() const
{
    std::size_t w = 0;
    for (const auto& row : m_rows)
        w = std::max(w, row.size());
    return int(w);
}

QStringList CellBlock::row(int r) const
{
    QStringList out;
    for (int c = 0; c < width(r); ++c)
        out << cell(r, c).toString();
    return out;
}

QList<QStringList> CellBlock::toRows() const
{
    QList<QStringList> out;
    for (int r = 0; r < rows(); ++r)
        out << row(r);
    return out;
}

void CellBlock::dropFirstRow()
{
    if (!m_rows.empty())
        m_rows.erase(m_rows.begin());
}

// Every cell must equal the shown or raw caption of the column it would land in. An empty row, or
// a cell beyond the given columns or the list, means the row is not a header.
bool isHeaderRow(const ListDesc& list, const QStringList& row, const std::vector<int>& columns)
{
    if (row.isEmpty())
        return false;
    for (qsizetype c = 0; c < row.size(); ++c) {
        const int col = std::size_t(c) < columns.size() ? columns[std::size_t(c)] : -1;
        if (col < 0 || std::size_t(col) >= list.columns.size())
            return false;
        const ColumnDesc& d = list.columns[std::size_t(col)];
        if (row[c] != shownCaption(d) && row[c] != d.caption)
            return false;
    }
    return true;
}

PastePlan planPaste(CellReader& reader, const std::vector<int>& records, const std::vector<int>& columns,
                    const CellBlock& block)
{
    PastePlan plan;
    plan.table = reader.cells().table;
    const ListDesc& list = reader.list();
    auto fault = [&plan](int r, int c, const QString& caption, const QString& message) {
        plan.errors.push_back({r + 1, c + 1, caption, message});
    };
    for (int r = 0; r < block.rows(); ++r) {
        // Block row r goes to records[r] and block cell c to columns[c]. A row past the given
        // records or the table's count, or a cell past the columns, records one error and stops
        // that row.
        const int record = std::size_t(r) < records.size() ? records[std::size_t(r)] : -1;
        for (int c = 0; c < block.width(r); ++c) {
            const int col = std::size_t(c) < columns.size() ? columns[std::size_t(c)] : -1;
            if (record < 0 || record >= plan.table.count) {
                fault(r, c, {}, CellEdit::tr("超出列表的最后一行"));
                break;
            }
            if (col < 0 || std::size_t(col) >= list.columns.size()) {
                fault(r, c, {}, CellEdit::tr("超出列表的最后一列"));
                break;
            }
            const CellSpec& sp = reader.cellAt(col);
            const QStringView text = block.cell(r, c);
            // Read-only cells are not parsed. They count as skipped only when their text differs
            // from what the list shows, so pasting a copied row back skips nothing.
            if (!sp.editable()) {
                if (text.trimmed() != QStringView(reader.text(col, record)).trimmed())
                    ++plan.skipped;
                continue;
            }
            ++plan.cells;
            const CellRead v = reader.read(col, record, text);
            if (!v.ok()) {
                fault(r, c, shownCaption(list.columns[std::size_t(col)]), v.error);
                continue;
            }
            // Only values that differ from the record's current one become changes.
            if (*v.value != v.before)
                plan.changes.push_back(TableCellChange{record, sp.field, *v.value, {}});
        }
    }
    return plan;
}

bool applyPaste(Scenario& s, const ListDesc& list, const PastePlan& plan)
{
    // Any error in the plan refuses the whole paste, so no part of it is applied.
    if (!plan.ok())
        return false;
    TableImportPlan p;
    p.list = &list;
    p.table = plan.table;
    p.changes = plan.changes;
    return applyTableImport(s, p);
}

} // namespace trell
