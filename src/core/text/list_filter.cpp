/*
 * Parses the filter typed over a list into terms and tests records against them. The text is split
 * into tokens at blanks outside quotes. A token without a sign searches every column for its text,
 * while name:text, name>n, name>=n, name<n, name<=n and name=n test only the named columns. A
 * record must satisfy every term, and a term is satisfied when any of its columns matches. Any
 * parse error discards all terms and leaves the message in m_error.
 */
#include "text/list_filter.h"

namespace trell {

namespace {

struct Token {
    QString text;   // quotes removed
    // A sign inside quotes does not count, so a quoted a:b is plain search text.
    int opPos = -1; // position in text of the first sign outside quotes
};

bool isSign(QChar c)
{
    // The ASCII signs and their full-width forms are treated alike.
    switch (c.unicode()) {
    case ':':
    case u'：':
    case '>':
    case u'＞':
    case '<':
    case u'＜':
    case '=':
    case u'＝': return true;
    default: return false;
    }
}

// Splits at blanks outside double quotes. False when a quote is not closed.
bool tokenize(const QString& text, std::vector<Token>& out)
{
    Token cur;
    bool inQuotes = false;
    bool any = false; // the current token has begun (an empty "" is a token too)
    for (const QChar c : text) {
        // Quote marks toggle the mode and are dropped from the text: name:"a b" gives the text
        // name:a b, with opPos 4.
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            any = true;
        } else if (!inQuotes && c.isSpace()) {
            if (any)
                out.push_back(std::move(cur));
            cur = Token();
            any = false;
        } else {
            if (!inQuotes && cur.opPos < 0 && isSign(c))
                cur.opPos = int(cur.text.size());
            cur.text += c;
            any = true;
        }
    }
    if (any)
        out.push_back(std::move(cur));
    // An odd number of quotes leaves inQuotes set, which the constructor reports as an error.
    return !inQuotes;
}

// Letters with case need the slower comparison; digits and Chinese characters do not.
Qt::CaseSensitivity caseFor(const QString& needle)
{
    for (const QChar c : needle) {
        // A character whose lower or upper form differs from itself has case. One such character
        // makes the whole search case-insensitive.
        if (c.toLower() != c || c.toUpper() != c)
            return Qt::CaseInsensitive;
    }
    return Qt::CaseSensitive;
}

} // namespace

ListFilter::ListFilter(const ListDesc& list, const QString& text)
{
    std::vector<Token> tokens;
    if (!tokenize(text, tokens)) {
        m_error = tr("引号没有结束");
        return;
    }
    std::vector<const ColumnDesc*> all;
    all.reserve(list.columns.size());
    for (const ColumnDesc& c : list.columns)
        all.push_back(&c);

    for (const Token& t : tokens) {
        Term term;
        if (t.opPos < 0) {
            // A token without a sign searches every column, the id column included.
            term.columns = all;
            term.text = t.text;
            term.cs = caseFor(term.text);
            m_terms.push_back(std::move(term));
            continue;
        }
        const QString name = t.text.left(t.opPos);
        if (name.isEmpty()) {
            m_error = tr("“%1”缺少列名").arg(t.text);
            break;
        }
        // A column is named by its caption as shown or by its Chinese caption, in any language.
        for (const ColumnDesc& c : list.columns) {
            // Several columns may match the name; all of them join the term.
            if (c.caption.compare(name, Qt::CaseInsensitive) == 0 ||
                shownCaption(c).compare(name, Qt::CaseInsensitive) == 0)
                term.columns.push_back(&c);
        }
        if (term.columns.empty()) {
            m_error = tr("没有名为“%1”的列").arg(name);
            break;
        }
        int valuePos = t.opPos + 1;
        const QChar sign = t.text.at(t.opPos);
        // An equals sign (ASCII or full-width) right after the sign turns > and < into >= and <=.
        // In hp>=50, opPos is 2, the op is GreaterEqual, and the value starts at 4, giving 50.
        const bool orEqual = valuePos < t.text.size() &&
                             (t.text.at(valuePos) == QLatin1Char('=') || t.text.at(valuePos) == QChar(u'＝'));
        switch (sign.unicode()) {
        case ':':
        case u'：': term.op = Op::Contains; break;
        case '>':
        case u'＞': term.op = orEqual ? Op::GreaterEqual : Op::Greater; break;
        case '<':
        case u'＜': term.op = orEqual ? Op::LessEqual : Op::Less; break;
        default: term.op = Op::Equal; break;
        }
        if ((term.op == Op::GreaterEqual || term.op == Op::LessEqual))
            ++valuePos;
        const QString value = t.text.mid(valuePos);
        // Contains keeps the value as text, even an empty one. The comparison ops need the value
        // to be a whole integer.
        if (term.op == Op::Contains) {
            term.text = value;
            term.cs = caseFor(value);
        } else {
            if (value.isEmpty()) {
                m_error = tr("“%1”后面缺少数值").arg(t.text);
                break;
            }
            bool ok = false;
            term.number = value.toLongLong(&ok);
            if (!ok) {
                m_error = tr("“%1”不是整数").arg(value);
                break;
            }
        }
        m_terms.push_back(std::move(term));
    }
    // A partial parse is thrown away, so a filter with an error has no terms.
    if (!m_error.isEmpty())
        m_terms.clear();
}

bool ListFilter::termMatches(const Term& term, const TextContext& ctx, int record) const
{
    for (const ColumnDesc* c : term.columns) {
        // Numeric terms compare the cell's text, not its sort value. A blank or non-numeric cell
        // cannot satisfy them and is skipped.
        const QString cell = c->text(ctx, record);
        if (term.op == Op::Contains) {
            if (cell.contains(term.text, term.cs))
                return true;
            continue;
        }
        bool ok = false;
        const std::int64_t v = cell.toLongLong(&ok);
        if (!ok)
            continue;
        switch (term.op) {
        case Op::Less:
            if (v < term.number)
                return true;
            break;
        case Op::LessEqual:
            if (v <= term.number)
                return true;
            break;
        case Op::Greater:
            if (v > term.number)
                return true;
            break;
        case Op::GreaterEqual:
            if (v >= term.number)
                return true;
            break;
        case Op::Equal:
            if (v == term.number)
                return true;
            break;
        case Op::Contains: break;
        }
    }
    return false;
}

bool ListFilter::matches(const TextContext& ctx, int record) const
{
    // Terms combine with AND. With no terms, including after an error, every record matches.
    for (const Term& t : m_terms) {
        if (!termMatches(t, ctx, record))
            return false;
    }
    return true;
}

} // namespace trell
