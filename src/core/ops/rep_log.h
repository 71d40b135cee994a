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

// The log is written in Chinese: it is the swap's record, and `trellmoor-cli swap --log` writes it
// for other tools. The list shows it in the interface language. An operation is one of a fixed set
// of texts; a description is a template (its text outside 【】, each bracket's content standing as
// %1, %2 …) filled with what the brackets hold: ids and names, which stay as they are. A line whose
// template has no translation is shown as logged.
QString shownRepOperation(const QString& operation);
QString shownRepText(const QString& text);

// The template of a description ("武将【12：甲】的配偶，原【3】调整为【5】" gives
// "武将【%1】的配偶，原【%2】调整为【%3】") and the bracket contents; empty when a bracket is
// not closed or there are more than nine of them.
QString repTextTemplate(const QString& text, QStringList* contents = nullptr);

// Every operation and description template a swap or city swap logs, in the order of the code that
// logs them (the translation's source texts).
const std::vector<const char*>& repOperations();
const std::vector<const char*>& repTextTemplates();

} // namespace trell
