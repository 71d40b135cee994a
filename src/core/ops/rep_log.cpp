#include "ops/rep_log.h"

namespace trell {

std::vector<RepRow> FillRepLst(const QStringList& log)
{
    std::vector<RepRow> rows;
    rows.reserve(std::size_t(log.size()));
    for (qsizetype i = 0; i < log.size(); ++i) {
        const QString& line = log.at(i);
        RepRow row;
        row.caption = QString::number(i);
        const qsizetype first = line.indexOf(QLatin1Char('|'));
        const qsizetype last = line.lastIndexOf(QLatin1Char('|'));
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

} // namespace trell
