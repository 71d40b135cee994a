/*
 * Walks every list that the mode shows, row by row and then column by column, builds each cell's
 * text and compares it with the trimmed query. Hits are appended in that order until the limit
 * would be passed.
 */
#include "text/list_search.h"

namespace trell {

ListSearch searchAllLists(const TextContext& ctx, TKT_SecMode mode, const QString& query, int limit)
{
    ListSearch out;
    const QString q = query.trimmed();
    if (q.isEmpty())
        return out;
    bool isNumber = false;
    // The query counts as a number only if all of it parses as an integer. A number then matches
    // only a cell whose text is exactly equal to it, so "12" does not find "012" or "120".
    q.toLongLong(&isNumber);
    for (const ListDesc& d : listDescs()) {
        if (!d.shownIn(mode))
            continue;
        const int rows = d.rowCount ? d.rowCount(mode) : 0;
        for (int r = 0; r < rows; ++r) {
            // Column 0 is read only for number queries; text queries start at column 1.
            for (int c = isNumber ? 0 : 1; c < int(d.columns.size()); ++c) {
                const QString text = d.columns[std::size_t(c)].text(ctx, r);
                const bool hit = isNumber ? text == q : text.contains(q, Qt::CaseInsensitive);
                if (!hit)
                    continue;
                // A hit found when `limit` hits are already held sets `cut` and ends the whole
                // search. With a limit of 0, the first hit does so.
                if (int(out.hits.size()) >= limit) {
                    out.cut = true;
                    return out;
                }
                out.hits.push_back({&d, r, c, text});
            }
        }
    }
    return out;
}

} // namespace trell
