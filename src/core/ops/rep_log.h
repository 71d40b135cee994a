#pragma once
// The swap detail list "对换信息明细" (lvRep) as data: one row per log line of a swap run.

#include <QString>
#include <QStringList>

#include <vector>

namespace trell {

struct RepRow {
    QString caption;   // "序": the line's position in the log, from 0
    QString operation; // "操作类型"
    QString text;      // "说明"
    QString category;  // "分类"
};

// FillRepLst: the rows for the log lines, in order. A line "operation|description|category"
// gives its three parts; a line with fewer parts gives an empty operation, the whole line and
// "-1". The operation is the first part and the category the last, so a name that contains "|"
// stays whole inside the description.
std::vector<RepRow> FillRepLst(const QStringList& log);

} // namespace trell
