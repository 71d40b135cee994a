/*
 * Turns swap log lines into list rows and shows the Chinese log texts in the interface language. A
 * description is reduced to a template by replacing each 【】 content with %1, %2 and so on. The
 * template is looked up in the "RepLog" translation context, and the translation is filled back
 * with the saved contents. An operation is looked up as it stands. The two source-text tables
 * exist so that translation tools collect them through QT_TRANSLATE_NOOP, and so that callers can
 * list them.
 */
#include "ops/rep_log.h"

#include <QCoreApplication>

namespace trell {

namespace {

constexpr char kContext[] = "RepLog";
constexpr QChar kOpen(u'【');
constexpr QChar kClose(u'】');
// fill reads a single digit after '%', so more than nine brackets could not be addressed.
// repTextTemplate therefore rejects a tenth bracket.
constexpr int kMaxBrackets = 9; // %1 … %9

// The texts the swaps log, as source texts of the translation.
const std::vector<const char*> kOperations = {
    QT_TRANSLATE_NOOP("RepLog", "武将对换"),
    QT_TRANSLATE_NOOP("RepLog", "关联血缘调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联父亲调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联母亲调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联配偶1调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联配偶2调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联配偶3调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联义兄弟调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联仇敌调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联绊1调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联绊2调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联绊3调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联绊4调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联绊5调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联禁止仕官君主调整"),
    QT_TRANSLATE_NOOP("RepLog", "关联亲近感调整"),
    QT_TRANSLATE_NOOP("RepLog", "势力君主调整"),
    QT_TRANSLATE_NOOP("RepLog", "势力军师重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "势力内政重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "势力军事重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "军团都督调整"),
    QT_TRANSLATE_NOOP("RepLog", "军团军师重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "军团内政重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "军团军事重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "城市太守调整"),
    QT_TRANSLATE_NOOP("RepLog", "城市军师重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "城市内政重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "城市军事重臣调整"),
    QT_TRANSLATE_NOOP("RepLog", "宝物持有武将调整"),
    QT_TRANSLATE_NOOP("RepLog", "汉帝调整"),
    QT_TRANSLATE_NOOP("RepLog", "全局lp4C调整"),
    QT_TRANSLATE_NOOP("RepLog", "推荐武将调整"),
    QT_TRANSLATE_NOOP("RepLog", "威名固有武将调整"),
    QT_TRANSLATE_NOOP("RepLog", "武将归属城市对调"),
    QT_TRANSLATE_NOOP("RepLog", "武将所属城市调整"),
    QT_TRANSLATE_NOOP("RepLog", "城市军团调整"),
};

const std::vector<const char*> kTemplates = {
    // officer swap
    QT_TRANSLATE_NOOP("RepLog", "源武将【%1】与目标武将【%2】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的血缘，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的父亲，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的母亲，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的配偶，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的义兄弟，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的仇敌，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的绊，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的禁止仕官君主，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】的亲近感【%2】，原【%3】调整为【%4】"),
    QT_TRANSLATE_NOOP("RepLog", "势力ID【%1】的君主，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "势力ID【%1】的军师重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "势力ID【%1】的内政重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "势力ID【%1】的军事重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "军团ID【%1】的都督，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "军团ID【%1】的军师重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "军团ID【%1】的内政重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "军团ID【%1】的军事重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市ID【%1】的太守，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市ID【%1】的军师重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市ID【%1】的内政重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市ID【%1】的军事重臣，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "宝物ID【%1】的持有武将，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "全局信息的汉帝，原【%1】调整为【%2】"),
    QT_TRANSLATE_NOOP("RepLog", "全局信息的lp4C，原【%1】调整为【%2】"),
    QT_TRANSLATE_NOOP("RepLog", "推荐武将【%1】，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "威名ID【%1】的固有武将，原【%2】调整为【%3】"),
    // city swap
    QT_TRANSLATE_NOOP("RepLog", "源所属城市【%1】与目标所属城市【%2】"),
    QT_TRANSLATE_NOOP("RepLog", "武将【%1】，原【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市【%1】太守，原太守ID【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市【%1】军师重臣，原军师重臣ID【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市【%1】内政重臣，原内政重臣ID【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市【%1】军事重臣，原军事重臣ID【%2】调整为【%3】"),
    QT_TRANSLATE_NOOP("RepLog", "城市军团，原军团ID【%1】调整为【%2】"),
};

// The translation of a source text, or a null string when there is none.
QString translated(const QString& source)
{
    const QByteArray utf8 = source.toUtf8();
    const QString t = QCoreApplication::translate(kContext, utf8.constData());
    // QCoreApplication::translate returns the source text itself when no translation exists.
    // Turning that case into a null string lets the callers fall back to the logged text.
    return t == source ? QString() : t;
}

// Fills %1 … %9 in one pass, so that a name holding "%2" stays as it is.
QString fill(const QString& pattern, const QStringList& args)
{
    // The output is built from the pattern alone, and substituted text is never rescanned. Pattern
    // "A【%1】B【%2】" with args {"x%2", "y"} gives "A【x%2】B【y】".
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            // digitValue is -1 for a non-digit. A '%' followed by a non-digit, by 0, or by a
            // number above the argument count is copied as plain text.
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

std::vector<RepRow> FillRepLst(const QStringList& log)
{
    std::vector<RepRow> rows;
    rows.reserve(std::size_t(log.size()));
    for (qsizetype i = 0; i < log.size(); ++i) {
        const QString& line = log.at(i);
        RepRow row;
        // The caption is the zero-based position of the line in the log, not a value stored in the
        // line.
        row.caption = QString::number(i);
        const qsizetype first = line.indexOf(QLatin1Char('|'));
        const qsizetype last = line.lastIndexOf(QLatin1Char('|'));
        // `first == last` means exactly one '|'. So "a|b" becomes the whole line with category
        // "-1", while "op|x|y|cat" gives op, "x|y" and cat.
        if (first < 0 || first == last) {
            row.text = line;
            row.category = QStringLiteral("-1");
        } else {
            row.operation = line.left(first);
            row.text = line.mid(first + 1, last - first - 1);
            row.category = line.mid(last + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// A 】 with no 【 before it is copied as plain text, and a 【 inside a bracket becomes part of that
// bracket's content. Text with no brackets comes back unchanged. For example, "a【x】b【】" gives
// "a【%1】b【%2】" with contents {"x", ""}.
QString repTextTemplate(const QString& text, QStringList* contents)
{
    QString out;
    QStringList found;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(kOpen, at);
        if (open < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        const qsizetype close = text.indexOf(kClose, open + 1);
        // On failure, `contents` is left untouched and the empty result tells shownRepText to show
        // the line as logged.
        if (close < 0 || found.size() == kMaxBrackets)
            return {};
        out += QStringView(text).mid(at, open - at);
        found << text.mid(open + 1, close - open - 1);
        out += kOpen;
        out += QLatin1Char('%') + QString::number(found.size());
        out += kClose;
        at = close + 1;
    }
    if (contents)
        *contents = std::move(found);
    return out;
}

QString shownRepOperation(const QString& operation)
{
    // A log line with fewer than three parts has an empty operation, which is returned without a
    // lookup.
    if (operation.isEmpty())
        return operation;
    const QString t = translated(operation);
    return t.isNull() ? operation : t;
}

QString shownRepText(const QString& text)
{
    QStringList contents;
    const QString pattern = repTextTemplate(text, &contents);
    // An empty pattern covers both a malformed description and an empty text. Either way the text
    // is shown unchanged.
    if (pattern.isEmpty())
        return text;
    const QString t = translated(pattern);
    return t.isNull() ? text : fill(t, contents);
}

const std::vector<const char*>& repOperations()
{
    return kOperations;
}

const std::vector<const char*>& repTextTemplates()
{
    return kTemplates;
}

} // namespace trell
