/*
 * Parses "#RRGGBB" colour text, turns the tab-separated lines of the colour list into rows, and
 * finds the first row whose code begins with typed text. Lines without a tab, or with a malformed
 * colour, are skipped without notice.
 */
#include "util/msg_color.h"

namespace trell {

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<MsgRgb> msgColorFromText(const QString& text)
{
    const QString t = text.trimmed();
    // "#E73333" is 7 characters after trimming; its channel digit pairs sit at indices 1–2, 3–4
    // and 5–6.
    if (t.size() != 7 || t.front() != QLatin1Char('#'))
        return std::nullopt;
    std::uint8_t channel[3] = {};
    for (int k = 0; k < 3; ++k) {
        const int hi = hexValue(t.at(1 + 2 * k));
        const int lo = hexValue(t.at(2 + 2 * k));
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // For "E7", hi 14 and lo 7 give 14*16+7 = 231.
        channel[k] = std::uint8_t(hi * 16 + lo);
    }
    return MsgRgb{channel[0], channel[1], channel[2]};
}

std::vector<MsgColorRow> msgColorRows(const QStringList& lines)
{
    std::vector<MsgColorRow> rows;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 2)
            continue;
        const std::optional<MsgRgb> rgb = msgColorFromText(parts[1]);
        if (!rgb)
            continue;
        MsgColorRow r;
        r.code = parts[0];
        // The colour text is stored trimmed, while the code keeps any blanks it had in the line.
        // Tab fields after the second are ignored.
        r.colorText = parts[1].trimmed();
        r.r = rgb->r;
        r.g = rgb->g;
        r.b = rgb->b;
        rows.push_back(r);
    }
    return rows;
}

int findMsgColorRow(const std::vector<MsgColorRow>& rows, const QString& typed)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An empty `typed` matches any code, so it returns 0 whenever there is at least one row.
        if (rows[i].code.startsWith(typed, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

} // namespace trell
