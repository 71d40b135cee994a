/*
 * Exports a list's table as TSV or CSV and turns such a file back into checked changes.
 * exportTable writes a header of id, an optional name, and each field followed by a ":text" column
 * where list columns show it, then one line per record. On import, readTableFile loads the bytes
 * under a size limit and contentOf normalises the encoding. RowReader splits the content into
 * rows, and Planner maps the header to fields, then parses every row against the current record,
 * collecting changes and capped errors in a TableImportPlan. applyTableImport writes a plan only
 * when it has no errors and matches the scenario's mode.
 */
#include "table/table_file.h"

#include "util/text_file.h"

#include <QCoreApplication>
#include <QFile>

#include <charconv>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

namespace trell {

namespace {

// The context of the table files' messages.
class TableFile {
    // Gives the class a static tr() under the context "TableFile" for the messages below.
    Q_DECLARE_TR_FUNCTIONS(TableFile)
};

constexpr std::string_view kIdHeader = "id";
constexpr std::string_view kNameHeader = "name";
// Columns whose header ends with this suffix are written on export and ignored on import.
constexpr std::string_view kTextSuffix = ":text";
constexpr char kLineEnd[] = "\r\n";

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // Only called on characters that isHexDigit accepted.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

std::string_view trimmed(std::string_view v)
{
    // Only spaces and tabs are trimmed.
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

// A cell as a message quotes it: decoded, and cut short when long.
QString quoted(std::string_view v)
{
    // Cuts to the first 40 bytes of the cell before decoding and then marks the cut with an
    // ellipsis.
    constexpr std::size_t kShown = 40;
    QString s = QString::fromUtf8(v.data(), qsizetype(std::min(v.size(), kShown)));
    if (v.size() > kShown)
        s += QStringLiteral("…");
    return s;
}

void appendInt(std::string& out, std::int64_t v)
{
    // The longest int64 text, "-9223372036854775808", has 20 characters, so 24 is enough.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, std::size_t(r.ptr - buf));
}

void appendHex(std::string& out, std::span<const std::byte> bytes)
{
    // Upper-case pairs separated by spaces; for example, bytes 0x0A and 0xFF become "0A FF", which
    // parseHex reads back.
    static const char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        const auto b = std::uint8_t(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

// A text cell: in TSV tabs and line breaks become spaces; in CSV a cell holding a comma, a quote or
// a line break is quoted, its quotes doubled.
void appendText(std::string& out, const QString& text, TableFormat format)
{
    QByteArray utf8 = text.toUtf8();
    if (format == TableFormat::Tsv) {
        // Working on UTF-8 bytes is enough here: the bytes of a multi-byte character are all ≥
        // 0x80, so they never match a tab or a line break.
        for (char& c : utf8) {
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        }
        out.append(utf8.constData(), std::size_t(utf8.size()));
        return;
    }
    // For example, a"b,c is written as "a""b,c".
    const bool needsQuotes = utf8.contains(',') || utf8.contains('"') || utf8.contains('\r') || utf8.contains('\n');
    if (!needsQuotes) {
        out.append(utf8.constData(), std::size_t(utf8.size()));
        return;
    }
    out += '"';
    for (const char c : std::as_const(utf8)) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::int64_t fieldMin(const FieldDesc& f)
{
    // For example, a signed 2-byte field gives -32768 and an unsigned one gives 0.
    return f.isSigned ? -(std::int64_t(1) << (8 * f.size - 1)) : 0;
}

std::int64_t fieldMax(const FieldDesc& f)
{
    // For example, a signed 2-byte field gives 32767 and an unsigned 1-byte field gives 255.
    return f.isSigned ? (std::int64_t(1) << (8 * f.size - 1)) - 1 : (std::int64_t(1) << (8 * f.size)) - 1;
}

enum class IntParse { Ok, NotANumber, TooLarge };

// A decimal integer, optionally signed; nothing else in the cell but surrounding blanks.
IntParse parseInt(std::string_view cell, std::int64_t& value)
{
    std::string_view v = trimmed(cell);
    // from_chars accepts no leading '+', so it is dropped here.
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    // Only a sign or a digit may start the number. Example: " 12 " reads as 12, while "12a" fails
    // below because the parse stops before the end.
    if (v.empty() || (v.front() != '-' && (v.front() < '0' || v.front() > '9')))
        return IntParse::NotANumber;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // On overflow from_chars leaves ptr after the digits it matched. So "99999999999999999999" is
    // TooLarge, while "99999999999999999999x" still has a non-digit left and is NotANumber.
    if (r.ec == std::errc::result_out_of_range) {
        // Still all digits? Then it is a number, just too large for any field.
        for (const char* p = r.ptr; p < v.data() + v.size(); ++p) {
            if (*p < '0' || *p > '9')
                return IntParse::NotANumber;
        }
        return IntParse::TooLarge;
    }
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return IntParse::NotANumber;
    return IntParse::Ok;
}

// A byte run: two hexadecimal digits per byte, groups separated by blanks, exactly `size` bytes.
bool parseHex(std::string_view cell, std::uint32_t size, QByteArray& out)
{
    // Spaces may separate bytes, but each byte is two adjacent digits. With size 2, "0A FF" and
    // "0AFF" both read; "0A F F" fails because 'F' is followed by a space; a third byte fails at
    // once.
    out.resize(0);
    std::string_view v = trimmed(cell);
    std::size_t i = 0;
    while (i < v.size()) {
        if (v[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= v.size() || !isHexDigit(v[i]) || !isHexDigit(v[i + 1]) || std::uint32_t(out.size()) >= size)
            return false;
        out += char(hexValue(v[i]) << 4 | hexValue(v[i + 1]));
        i += 2;
    }
    return std::uint32_t(out.size()) == size;
}

// ---------------------------------------------------------------- reading rows

struct Row {
    int line = 0;
    // Views into the file data, or into `unescaped`. They stay valid until the next call to
    // next(), which clears the row.
    std::vector<std::string_view> cells;
    // A deque keeps its elements in place when one is added at the end, so the views in `cells`
    // that point at them stay valid.
    std::deque<std::string> unescaped; // cells whose doubled quotes were undone
};

class RowReader {
public:
    RowReader(std::string_view data, TableFormat format)
        : m_data(data)
        , m_format(format)
    {
    }

    // The next row that is not an empty line; false at the end of the data or after a fault that
    // ends reading (an unterminated quote).
    bool next(Row& row)
    {
        while (m_pos < m_data.size()) {
            // Empty lines are skipped but still counted, so reported line numbers match the file.
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            row.line = m_line;
            row.cells.clear();
            row.unescaped.clear();
            return m_format == TableFormat::Tsv ? readTsv(row) : readCsv(row);
        }
        return false;
    }

    // A fault of the CSV syntax met while reading the last row.
    struct Fault {
        int line = 0;
        int column = 0;
        QString message;
    };
    std::vector<Fault>& faults() { return m_faults; }

private:
    // Requires m_pos < m_data.size().
    bool atLineEnd() const { return m_data[m_pos] == '\n' || m_data[m_pos] == '\r'; }
    void skipLineEnd()
    {
        // CR LF counts as one line end, as does a lone CR or LF.
        if (m_data[m_pos] == '\r' && m_pos + 1 < m_data.size() && m_data[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    // TSV has no quoting: a cell ends at a tab or a line end. For example, "a\tb\t" gives the
    // cells "a", "b" and "".
    bool readTsv(Row& row)
    {
        std::size_t start = m_pos;
        while (true) {
            if (m_pos >= m_data.size() || atLineEnd()) {
                row.cells.push_back(m_data.substr(start, m_pos - start));
                if (m_pos < m_data.size())
                    skipLineEnd();
                return true;
            }
            if (m_data[m_pos] == '\t') {
                row.cells.push_back(m_data.substr(start, m_pos - start));
                start = m_pos + 1;
            }
            ++m_pos;
        }
    }

    // A cell that starts with a quote is read by readQuoted; any other cell runs to the next comma
    // or line end. For example, "a,,b" gives "a", "" and "b", and a trailing comma adds an empty
    // cell.
    bool readCsv(Row& row)
    {
        while (true) {
            if (m_pos < m_data.size() && m_data[m_pos] == '"') {
                if (!readQuoted(row))
                    return false;
            } else {
                const std::size_t start = m_pos;
                while (m_pos < m_data.size() && m_data[m_pos] != ',' && !atLineEnd())
                    ++m_pos;
                row.cells.push_back(m_data.substr(start, m_pos - start));
            }
            if (m_pos < m_data.size() && m_data[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_data.size())
                skipLineEnd();
            return true;
        }
    }

    // A quoted cell: up to the quote that is not doubled; line breaks inside belong to the cell.
    bool readQuoted(Row& row)
    {
        // Line breaks inside the quotes still advance m_line, so errors in later rows report the
        // right line; a CR LF pair counts once.
        const int startLine = m_line;
        const std::size_t start = ++m_pos;
        bool doubled = false;
        while (true) {
            const std::size_t q = m_data.find('"', m_pos);
            if (q == std::string_view::npos) {
                // The column is the number of the cell being read, counted from 1. Jumping to the
                // end makes the next call to next() return false.
                m_faults.push_back({startLine, int(row.cells.size()) + 1, TableFile::tr("引号没有结束")});
                m_pos = m_data.size();
                return false;
            }
            for (std::size_t i = m_pos; i < q; ++i) {
                if (m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 >= q || m_data[i + 1] != '\n')))
                    ++m_line;
            }
            // A doubled quote is part of the text, so the search for the closing quote resumes
            // after both.
            if (q + 1 < m_data.size() && m_data[q + 1] == '"') {
                doubled = true;
                m_pos = q + 2;
                continue;
            }
            const std::string_view raw = m_data.substr(start, q - start);
            // A copy is made only when quotes must be undone. Otherwise the cell stays a view into
            // the data; for example, raw a""b becomes a"b.
            if (doubled) {
                std::string& s = row.unescaped.emplace_back();
                s.reserve(raw.size());
                for (std::size_t i = 0; i < raw.size(); ++i) {
                    s += raw[i];
                    if (raw[i] == '"')
                        ++i;
                }
                row.cells.push_back(s);
            } else {
                row.cells.push_back(raw);
            }
            m_pos = q + 1;
            break;
        }
        // Text after the closing quote is recorded as a fault and skipped up to the next
        // separator; the cell keeps only its quoted part.
        if (m_pos < m_data.size() && m_data[m_pos] != ',' && !atLineEnd()) {
            m_faults.push_back({m_line, int(row.cells.size()), TableFile::tr("结束引号后还有字符")});
            while (m_pos < m_data.size() && m_data[m_pos] != ',' && !atLineEnd())
                ++m_pos;
        }
        return true;
    }

    std::string_view m_data;
    TableFormat m_format;
    std::size_t m_pos = 0;
    int m_line = 1;
    std::vector<Fault> m_faults;
};

// Two ASCII names that differ in letter case at most.
bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // ASCII case folding only.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The field a column header names: its exact name, else the one field whose name differs from it
// in letter case only (a header typed or changed by a spreadsheet program); −1 when none or
// several do.
int fieldOfHeader(const ListTable& t, std::string_view h)
{
    // An exact name wins. For example, with fields "hp" and "HP", the header "hp" finds the first,
    // while "Hp" matches both and gives −1.
    const int exact = t.fieldIndex(h);
    if (exact >= 0)
        return exact;
    int found = -1;
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        if (sameLetters(t.fields[i].name, h)) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

// The bytes to parse: a UTF-16 file decoded to UTF-8, a UTF-8 byte-order mark skipped. Anything
// else is read as it is: headers and values are ASCII, and the text columns that may hold other
// encodings are ignored.
std::string_view contentOf(QByteArrayView data, QByteArray& decoded)
{
    // A UTF-16 byte-order mark in either byte order. The decoded text is kept in `decoded`, which
    // the returned view points into, so the caller must keep `decoded` alive while the view is
    // used.
    if (data.size() >= 2 && ((std::uint8_t(data[0]) == 0xFF && std::uint8_t(data[1]) == 0xFE) ||
                             (std::uint8_t(data[0]) == 0xFE && std::uint8_t(data[1]) == 0xFF))) {
        decoded = decodeText(data.toByteArray()).text.toUtf8();
        return std::string_view(decoded.constData(), std::size_t(decoded.size()));
    }
    std::string_view v(data.data(), std::size_t(data.size()));
    // The UTF-8 byte-order mark.
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        v.remove_prefix(3);
    return v;
}

} // namespace

// ---------------------------------------------------------------- public

TableFormat detectTableFormat(QByteArrayView data)
{
    QByteArray decoded;
    const std::string_view v = contentOf(data, decoded);
    // Only the first line decides: a tab means TSV even when commas appear too, a comma alone
    // means CSV, and anything else is read as TSV.
    const std::string_view header = v.substr(0, v.find_first_of("\r\n"));
    if (header.find('\t') != std::string_view::npos)
        return TableFormat::Tsv;
    return header.find(',') != std::string_view::npos ? TableFormat::Csv : TableFormat::Tsv;
}

bool readTableFile(const QString& path, QByteArray& out, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The size is checked before reading so that an oversized file is never loaded.
    if (f.size() > kMaxTableFileSize) {
        if (error)
            *error = TableFile::tr("文件太大（超过 %1 MiB）").arg(kMaxTableFileSize / (1024 * 1024));
        return false;
    }
    // Reading one byte past the limit catches content that is larger than the earlier size check
    // saw.
    QByteArray bytes = f.read(kMaxTableFileSize + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxTableFileSize) {
        if (error)
            *error = bytes.size() > kMaxTableFileSize
                         ? TableFile::tr("文件太大（超过 %1 MiB）").arg(kMaxTableFileSize / (1024 * 1024))
                         : f.errorString();
        return false;
    }
    out = std::move(bytes);
    return true;
}

TableExport exportTable(const ListDesc& list, const TextContext& ctx, const TableExportOptions& options)
{
    TableExport result;
    const ListTable t = listTable(list, ctx.s.mode());
    if (!t.exists()) {
        result.error = TableFile::tr("%1 在此剧本中没有数据表").arg(list.name);
        return result;
    }
    std::vector<int> all;
    // Empty ids means every row in order. Given ids are all checked before anything is written, so
    // an error yields no partial data; repeated ids are exported as often as they appear.
    if (options.ids.empty()) {
        all.resize(std::size_t(t.count));
        for (int i = 0; i < t.count; ++i)
            all[std::size_t(i)] = i;
    } else {
        for (const int id : options.ids) {
            if (id < 0 || id >= t.count) {
                result.error = TableFile::tr("编号 %1 超出范围（0 到 %2）").arg(id).arg(t.count - 1);
                return result;
            }
        }
    }
    const std::vector<int>& ids = options.ids.empty() ? all : options.ids;

    // The list columns that show each field as text.
    std::vector<std::vector<const ColumnDesc*>> textColumns(t.fields.size());
    if (options.withText) {
        // Only when text columns are wanted: each list column whose field names a record field
        // adds its text to that field's ":text" cell.
        for (const ColumnDesc& c : list.columns) {
            const int f = c.field.empty() ? -1 : t.fieldIndex(c.field);
            if (f >= 0)
                textColumns[std::size_t(f)].push_back(&c);
        }
    }
    // A name column is written only when nameColumn is above 0 and within the list's columns.
    const ColumnDesc* nameColumn = list.nameColumn > 0 && list.nameColumn < int(list.columns.size())
                                       ? &list.columns[std::size_t(list.nameColumn)]
                                       : nullptr;
    const char sep = options.format == TableFormat::Tsv ? '\t' : ',';

    // Built as a std::string: its appends of a few characters are much cheaper than QByteArray's.
    std::string out;
    // A rough guess of about five characters per field plus some per line, to limit reallocations.
    out.reserve((ids.size() + 1) * (t.fields.size() * 5 + 16));
    out += kIdHeader;
    if (nameColumn) {
        out += sep;
        out += kNameHeader;
    }
    // The header order must match the value order below: id, name, then each field followed by its
    // ":text" column where there is one.
    for (std::size_t f = 0; f < t.fields.size(); ++f) {
        out += sep;
        out += t.fields[f].name;
        if (!textColumns[f].empty()) {
            out += sep;
            out += t.fields[f].name;
            out += kTextSuffix;
        }
    }
    out += kLineEnd;

    for (const int id : ids) {
        const std::span<const std::byte> rec = rowBytes(ctx.s, t, id);
        appendInt(out, id);
        if (nameColumn) {
            out += sep;
            appendText(out, nameColumn->text(ctx, id), options.format);
        }
        for (std::size_t f = 0; f < t.fields.size(); ++f) {
            const FieldDesc& fd = t.fields[f];
            out += sep;
            // Byte fields are written as hex and every other field as a decimal integer.
            if (fd.isBytes)
                appendHex(out, rec.subspan(fd.offset, fd.size));
            else
                appendInt(out, readField(rec.data(), fd));
            if (textColumns[f].empty())
                continue;
            out += sep;
            // A field shown by several columns (a corps id as 势力 and 军团): their texts together.
            QString text;
            for (const ColumnDesc* c : textColumns[f]) {
                const QString part = c->text(ctx, id);
                // Empty texts are left out, so texts "A" and "" give "A", and "A" and "B" give "A
                // / B".
                if (part.isEmpty())
                    continue;
                if (!text.isEmpty())
                    text += QStringLiteral(" / ");
                text += part;
            }
            appendText(out, text, options.format);
        }
        out += kLineEnd;
    }
    result.data = QByteArray(out.data(), qsizetype(out.size()));
    return result;
}

QString TableFileError::text() const
{
    if (line <= 0)
        return message;
    if (column <= 0)
        return TableFile::tr("第 %1 行：%2").arg(line).arg(message);
    if (header.isEmpty())
        return TableFile::tr("第 %1 行第 %2 列：%3").arg(line).arg(column).arg(message);
    return TableFile::tr("第 %1 行第 %2 列（%3）：%4").arg(line).arg(column).arg(header, message);
}

QString TableImportPlan::errorText() const
{
    QStringList lines;
    for (const TableFileError& e : errors)
        lines << e.text();
    // When errors were dropped, a note of the cap is added.
    if (errorsCut)
        lines << TableFile::tr("（只列出前 %1 个错误）").arg(kMaxTableErrors);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// What a column of the file is.
struct FileColumn {
    // Id is the single id column, Field a column mapped to t.fields[field], and Ignored covers
    // name and ":text" columns.
    enum Kind { Ignored, Id, Field } kind = Ignored;
    int field = -1;
    QString header;
};

class Planner {
public:
    Planner(const Scenario& s, TableImportPlan& plan)
        : m_s(s)
        , m_plan(plan)
    {
    }

    // False once the error list is full: reading stops there.
    bool error(int line, int column, const QString& header, const QString& message)
    {
        // At the cap, errorsCut is set and false tells every caller to stop reading.
        if (int(m_plan.errors.size()) >= kMaxTableErrors) {
            m_plan.errorsCut = true;
            return false;
        }
        m_plan.errors.push_back(TableFileError{line, column, header, message});
        return true;
    }

    void run(std::string_view data, TableFormat format)
    {
        const ListTable& t = m_plan.table;
        RowReader reader(data, format);
        Row row;
        if (!reader.next(row)) {
            if (!flushFaults(reader))
                return;
            error(1, 0, {}, TableFile::tr("文件中没有表头"));
            return;
        }
        // readHeader fails on any header error, so when rows are read m_idColumn is valid.
        if (!flushFaults(reader) || !readHeader(row))
            return;

        // The line where each id was first seen. Lines start at 1, so 0 means not seen yet.
        std::vector<int> lineOfId(std::size_t(t.count), 0);
        QByteArray bytes;
        while (reader.next(row)) {
            if (!flushFaults(reader))
                return;
            // Counts every data row read, including rows with errors.
            ++m_plan.rows;
            if (row.cells.size() != m_columns.size()) {
                // The column reported is the first missing or extra cell. For example, a header of
                // 5 cells and a row of 3 gives column 4; a row of 7 gives column 6.
                const std::size_t col = std::min(row.cells.size(), m_columns.size()) + 1;
                if (!error(
                        row.line, int(col), {},
                        TableFile::tr("此行有 %1 个单元格，表头有 %2 个").arg(row.cells.size()).arg(m_columns.size())))
                    return;
                continue;
            }
            // The id first: the values are compared with the record it names.
            std::span<const std::byte> rec;
            const int idCol = m_idColumn;
            std::int64_t id = -1;
            const std::string_view idCell = row.cells[std::size_t(idCol)];
            switch (parseInt(idCell, id)) {
            case IntParse::NotANumber:
                if (!error(row.line, idCol + 1, m_columns[std::size_t(idCol)].header,
                           TableFile::tr("“%1”不是整数").arg(quoted(idCell))))
                    return;
                break;
            // An id too large to parse is forced to −1 so that it falls into the out-of-range
            // error.
            case IntParse::TooLarge: id = -1; [[fallthrough]];
            case IntParse::Ok:
                if (id < 0 || id >= t.count) {
                    if (!error(
                            row.line, idCol + 1, m_columns[std::size_t(idCol)].header,
                            TableFile::tr("编号 %1 超出范围（0 到 %2）").arg(quoted(trimmed(idCell))).arg(t.count - 1)))
                        return;
                } else if (lineOfId[std::size_t(id)] != 0) {
                    if (!error(row.line, idCol + 1, m_columns[std::size_t(idCol)].header,
                               TableFile::tr("编号 %1 与第 %2 行重复").arg(id).arg(lineOfId[std::size_t(id)])))
                        return;
                } else {
                    lineOfId[std::size_t(id)] = row.line;
                    rec = rowBytes(m_s, t, int(id));
                }
                break;
            }

            bool changed = false;
            for (std::size_t c = 0; c < m_columns.size(); ++c) {
                const FileColumn& col = m_columns[c];
                if (col.kind != FileColumn::Field)
                    continue;
                const FieldDesc& f = t.fields[std::size_t(col.field)];
                const std::string_view cell = row.cells[c];
                if (f.isBytes) {
                    if (!parseHex(cell, f.size, bytes)) {
                        if (!error(row.line, int(c) + 1, col.header,
                                   TableFile::tr("“%1”不是 %2 个字节的十六进制数据").arg(quoted(cell)).arg(f.size)))
                            return;
                        continue;
                    }
                    // A change is recorded only when the bytes differ from the record's present
                    // ones.
                    if (!rec.empty() && std::memcmp(rec.data() + f.offset, bytes.constData(), f.size) != 0) {
                        m_plan.changes.push_back(TableCellChange{int(id), col.field, 0, bytes});
                        changed = true;
                    }
                    continue;
                }
                std::int64_t v = 0;
                const IntParse p = parseInt(cell, v);
                if (p == IntParse::NotANumber) {
                    if (!error(row.line, int(c) + 1, col.header, TableFile::tr("“%1”不是整数").arg(quoted(cell))))
                        return;
                    continue;
                }
                // The range is what the field's bytes can store: for example, 300 fails for an
                // unsigned 1-byte field (0 to 255).
                if (p == IntParse::TooLarge || v < fieldMin(f) || v > fieldMax(f)) {
                    if (!error(row.line, int(c) + 1, col.header,
                               TableFile::tr("%1 超出此字段能存储的范围（%2 到 %3）")
                                   .arg(quoted(trimmed(cell)))
                                   .arg(fieldMin(f))
                                   .arg(fieldMax(f))))
                        return;
                    continue;
                }
                if (!rec.empty() && readField(rec.data(), f) != v) {
                    m_plan.changes.push_back(TableCellChange{int(id), col.field, v, {}});
                    changed = true;
                }
            }
            // records counts rows with at least one changed field.
            if (changed)
                ++m_plan.records;
        }
        // Reports faults met after the last row was returned.
        flushFaults(reader);
    }

private:
    bool flushFaults(RowReader& reader)
    {
        // Faults are cleared once reported so that they are not repeated after the next row.
        for (const RowReader::Fault& f : reader.faults()) {
            if (!error(f.line, f.column, {}, f.message))
                return false;
        }
        reader.faults().clear();
        return true;
    }

    bool readHeader(const Row& row)
    {
        const ListTable& t = m_plan.table;
        std::vector<bool> seen(t.fields.size(), false);
        m_columns.resize(row.cells.size());
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const std::string_view h = trimmed(row.cells[c]);
            FileColumn& col = m_columns[c];
            col.header = QString::fromUtf8(h.data(), qsizetype(h.size()));
            // "id" in any letter case; a second such column is a duplicate error.
            if (h == kIdHeader || sameLetters(h, kIdHeader)) {
                if (m_idColumn >= 0) {
                    if (!error(row.line, int(c) + 1, {}, TableFile::tr("列名“%1”重复").arg(col.header)))
                        return false;
                    continue;
                }
                col.kind = FileColumn::Id;
                m_idColumn = int(c);
            } else if (h == kNameHeader ||
                       (h.size() > kTextSuffix.size() && h.substr(h.size() - kTextSuffix.size()) == kTextSuffix)) {
                col.kind = FileColumn::Ignored;
            } else {
                const int f = fieldOfHeader(t, h);
                if (f < 0) {
                    if (!error(row.line, int(c) + 1, {}, TableFile::tr("未知的列名“%1”").arg(quoted(h))))
                        return false;
                } else if (seen[std::size_t(f)]) {
                    if (!error(row.line, int(c) + 1, {}, TableFile::tr("列名“%1”重复").arg(col.header)))
                        return false;
                } else {
                    seen[std::size_t(f)] = true;
                    col.kind = FileColumn::Field;
                    col.field = f;
                }
            }
        }
        // Missing id is an error, so the function returns false.
        if (m_idColumn < 0)
            error(row.line, 0, {}, TableFile::tr("缺少 id 列"));
        return m_plan.errors.empty();
    }

    const Scenario& m_s;
    TableImportPlan& m_plan;
    std::vector<FileColumn> m_columns;
    int m_idColumn = -1;
};

} // namespace

TableImportPlan planTableImport(const Scenario& s, const ListDesc& list, QByteArrayView data, TableFormat format)
{
    TableImportPlan plan;
    // The plan keeps a pointer to `list`, so the list must outlive the plan.
    plan.list = &list;
    plan.table = listTable(list, s.mode());
    if (!plan.table.exists()) {
        plan.errors.push_back(TableFileError{0, 0, {}, TableFile::tr("%1 在此剧本中没有数据表").arg(list.name)});
        return plan;
    }
    QByteArray decoded;
    // `decoded` lives until run returns, so the views that RowReader hands out stay valid.
    Planner(s, plan).run(contentOf(data, decoded), format);
    // A plan with errors carries no changes, so nothing partial can be applied.
    if (!plan.ok()) {
        plan.changes.clear();
        plan.records = 0;
    }
    return plan;
}

bool applyTableImport(Scenario& s, const TableImportPlan& plan)
{
    if (!plan.ok() || !plan.table.exists() || s.mode() != plan.table.mode)
        return false;
    // Every change is checked before any is written, so a change that does not fit leaves the
    // scenario untouched. std::as_const selects the read-only rowBytes.
    for (const TableCellChange& c : plan.changes) {
        if (rowBytes(std::as_const(s), plan.table, c.row).empty() || c.field < 0 ||
            std::size_t(c.field) >= plan.table.fields.size())
            return false;
    }
    for (const TableCellChange& c : plan.changes) {
        const std::span<std::byte> rec = rowBytes(s, plan.table, c.row);
        const FieldDesc& f = plan.table.fields[std::size_t(c.field)];
        if (f.isBytes)
            std::memcpy(rec.data() + f.offset, c.bytes.constData(), std::min<std::size_t>(f.size, c.bytes.size()));
        else
            writeField(rec.data(), f, c.value);
    }
    return true;
}

QString tableImportQuestion(const TableImportPlan& plan)
{
    // records comes from Planner's count of rows with at least one change.
    return TableFile::tr("将修改 %1 条记录中的 %2 个字段，是否继续？").arg(plan.records).arg(plan.fields());
}

} // namespace trell
