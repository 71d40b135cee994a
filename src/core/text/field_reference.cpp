/*
 * Builds the field reference for every record type from its field descriptors. shownIn finds the
 * lists that display a record type and the column captions tied to each field. rowsOf turns each
 * FieldDesc into a Row of text cells: offset, width, sign, range, none value, choice source, list
 * columns and help text. fieldReferenceMarkdown and fieldReferenceText lay those rows out as a
 * Markdown table or as tab-separated lines. referenceTableNamed resolves a name to a record type,
 * either directly or through the slot of a list. No state is kept between calls, so each writer
 * recomputes everything per table.
 */
#include "text/field_reference.h"

#include "container/table_directory.h"
#include "settings/ref_lists.h"
#include "text/battle_help.h"
#include "text/code_tables.h"
#include "text/list_desc.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace trell {

namespace {

// The lists that show a record type: their names and, per field, the captions of the columns
// that show it (a column naming the field, or one whose caption is the field's name).
struct Shown {
    QStringList lists;
    std::vector<std::pair<std::string, QString>> columns; // field → caption
};

// A list counts as showing t when it has a slot, has no element field, and in the shared or the
// independent mode that slot holds records of type t. Each of its columns is then matched against
// every field of t, by the column's field when it names one, or else by its caption equalling the
// field name. So one field can gather several captions across lists and columns.
Shown shownIn(RecordType t)
{
    Shown out;
    for (const ListDesc& l : listDescs()) {
        // A negative slot means the list has no record table. An element field means the rows are
        // the elements of a single field rather than records, as with GenRecom, so neither kind of
        // list adds anything here.
        if (l.slot < 0 || !l.elementField.empty())
            continue;
        bool shows = false;
        for (const TKT_SecMode mode : {stSharePK, stSecPK}) {
            // The slot is checked against kSecnSlotCount before secnRecordType sees it. A list
            // shown in only one of the two modes still counts.
            if (l.shownIn(mode) && l.slot < kSecnSlotCount && secnRecordType(mode, l.slot) == t)
                shows = true;
        }
        if (!shows)
            continue;
        out.lists << l.name;
        for (const ColumnDesc& c : l.columns) {
            const std::string byCaption = c.caption.toStdString();
            for (const FieldDesc& f : fieldsOf(t)) {
                if ((!c.field.empty() && c.field == f.name) || (c.field.empty() && byCaption == f.name))
                    out.columns.emplace_back(f.name, shownCaption(c));
            }
        }
    }
    return out;
}

// Joins f's distinct captions in first-seen order. In the city list, CorpsID is tied to the
// columns 势力 and 军团, so both appear in one cell. A caption repeated by another list appears only
// once.
QString columnsOf(const Shown& shown, const FieldDesc& f)
{
    QStringList captions;
    for (const auto& [name, caption] : shown.columns) {
        if (name == f.name && !captions.contains(caption))
            captions << caption;
    }
    return captions.join(QStringLiteral(", "));
}

QString nameListFile(int id)
{
    // An id outside the name-list range still yields readable text: its number.
    if (id < 0 || id >= kNameListCount)
        return QString::number(id);
    return QString::fromUtf8(nameListSpec(NameListId(id)).file);
}

// Describes where the editor's dropdown for f gets its items, or gives empty text for fields
// without a choice. The return after the switch covers kind values outside the listed cases.
QString choiceSource(const FieldDesc& f)
{
    const FieldChoice& c = f.choice;
    switch (c.kind) {
    case ChoiceKind::None: return {};
    case ChoiceKind::NameList:
        return QCoreApplication::translate("FieldReference", "名称列表 %1（%2 项）")
            .arg(nameListFile(c.source))
            .arg(c.count);
    case ChoiceKind::Officers: return QCoreApplication::translate("FieldReference", "武将（编号：名称）");
    case ChoiceKind::Forces: return QCoreApplication::translate("FieldReference", "有君主的势力（编号:君主）");
    case ChoiceKind::Corps: return QCoreApplication::translate("FieldReference", "军团");
    case ChoiceKind::CodeTable: {
        // The span holds only codes that have a name, so the troop special effects list 0 to 2
        // without the blank entry for 3. Each code is written as "i=name" and the pairs are joined
        // with a full-width comma.
        const std::span<const QString> codes = codes::codeTable(CodeTableId(c.source));
        QStringList items;
        for (std::size_t i = 0; i < codes.size(); ++i)
            items << QStringLiteral("%1=%2").arg(i).arg(codes[i]);
        return QCoreApplication::translate("FieldReference", "代码：%1").arg(items.join(QStringLiteral("，")));
    }
    }
    return {};
}

// The program's own help on a field, on one line: the tactic editor's help panel, the war scene
// editor's hints.
QString meaningOf(RecordType t, const FieldDesc& f)
{
    // Help is looked up by control name, for example "edtTerrain" for the field Terrain.
    const QString control = QStringLiteral("edt") + QString::fromStdString(f.name);
    QStringList lines;
    if (t == RecordType::Tactic)
        lines = help::tacticHelp(control).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    else if (t == RecordType::PKWarScene || t == RecordType::DefWarScene)
        lines = help::warSceneHint(control);
    // The first line repeats the field's caption and is dropped. Blank lines are removed and the
    // rest is joined with spaces and simplified, so the cell stays on one line. Record types other
    // than tactics and war scenes get empty text.
    if (!lines.isEmpty())
        lines.removeFirst(); // the field's own caption
    lines.removeAll(QString());
    return lines.join(QLatin1Char(' ')).simplified();
}

// One field's cells as finished text, in the same order as headers().
struct Row {
    QString name, offset, width, sign, range, none, choices, columns, meaning;
};

std::vector<Row> rowsOf(RecordType t)
{
    const Shown shown = shownIn(t);
    std::vector<Row> rows;
    for (const FieldDesc& f : fieldsOf(t)) {
        Row r;
        r.name = QString::fromStdString(f.name);
        r.offset = QString::number(f.offset);
        r.width = QString::number(f.size);
        // Byte strings have no sign, range or none value, so those cells stay empty.
        if (f.isBytes) {
            r.sign = QCoreApplication::translate("FieldReference", "字节串");
        } else {
            r.sign = f.isSigned ? QCoreApplication::translate("FieldReference", "有符号")
                                : QCoreApplication::translate("FieldReference", "无符号");
            r.range = QStringLiteral("%1-%2").arg(f.min).arg(f.max);
            // The none cell is filled only when the field has a none value.
            r.none = f.hasNone ? QString::number(f.none) : QString();
        }
        r.choices = choiceSource(f);
        r.columns = columnsOf(shown, f);
        r.meaning = meaningOf(t, f);
        rows.push_back(r);
    }
    return rows;
}

// Escapes '|' so text inside a cell cannot split a Markdown table row. Only the Markdown writer
// calls this.
QString cell(QString text)
{
    return text.replace(QLatin1Char('|'), QStringLiteral("\\|"));
}

// Both writers depend on this order matching the fields of Row.
QStringList headers()
{
    return {QCoreApplication::translate("FieldReference", "字段"),
            QCoreApplication::translate("FieldReference", "偏移"),
            QCoreApplication::translate("FieldReference", "宽度"),
            QCoreApplication::translate("FieldReference", "符号"),
            QCoreApplication::translate("FieldReference", "范围"),
            QCoreApplication::translate("FieldReference", "无值"),
            QCoreApplication::translate("FieldReference", "选项来源"),
            QCoreApplication::translate("FieldReference", "列表列"),
            QCoreApplication::translate("FieldReference", "含义")};
}

} // namespace

// Every record type from 0 to kRecordTypeCount − 1, in numeric order.
std::vector<RecordType> referenceTables()
{
    std::vector<RecordType> out;
    for (int i = 0; i < kRecordTypeCount; ++i)
        out.push_back(RecordType(i));
    return out;
}

std::optional<RecordType> referenceTableNamed(const QString& name)
{
    // Record type names are tried first, so they take precedence over a list with the same name.
    for (const RecordType t : referenceTables()) {
        if (name.compare(QLatin1String(recordTypeName(t)), Qt::CaseInsensitive) == 0)
            return t;
    }
    const ListDesc* list = nullptr;
    // If several list names match case-insensitively, the last one wins.
    for (const ListDesc& l : listDescs()) {
        if (name.compare(l.name, Qt::CaseInsensitive) == 0)
            list = &l;
    }
    // A list without a slot, or with a slot beyond the slot table, resolves to no table.
    if (!list || list->slot < 0 || list->slot >= kSecnSlotCount)
        return std::nullopt;
    // A list shown in the shared mode resolves through that mode's slot type, even if it is also
    // shown in the independent mode.
    const TKT_SecMode mode = list->shownIn(stSharePK) ? stSharePK : stSecPK;
    return secnRecordType(mode, list->slot);
}

QString referenceHeading(RecordType t)
{
    return QLatin1String(recordTypeName(t));
}

QString fieldReferenceMarkdown(std::optional<RecordType> only)
{
    QString out;
    // Only the full reference gets the title and the intro paragraph. A single table gets just its
    // own section.
    if (!only) {
        out += QCoreApplication::translate("FieldReference", "# 字段说明") + QStringLiteral("\n\n");
        out += QCoreApplication::translate(
                   "FieldReference",
                   "剧本每个表的字段：偏移与宽度以字节计，从记录的第一个字节算起；范围是编辑器接受的值；"
                   "无值是表示“无”的值；选项来源是编辑器下拉框的项目；列表列是主窗口列表中显示该字段的列。"
                   "本文件由程序的字段描述生成（trellmoor-cli fields --markdown），请勿手改。") +
               QStringLiteral("\n\n");
    }
    const QStringList head = headers();
    for (const RecordType t : only ? std::vector<RecordType>{*only} : referenceTables()) {
        // Each section has a heading, the record size and field count, the lists that show the
        // table if any, and then the table itself.
        out += QStringLiteral("## %1\n\n").arg(referenceHeading(t));
        const Shown shown = shownIn(t);
        out += QCoreApplication::translate("FieldReference", "每条记录 %1 字节，%2 个字段。")
                   .arg(recordSize(t))
                   .arg(fieldsOf(t).size());
        if (!shown.lists.isEmpty())
            out +=
                QCoreApplication::translate("FieldReference", "列表：%1。").arg(shown.lists.join(QStringLiteral(", ")));
        out += QStringLiteral("\n\n| ") + head.join(QStringLiteral(" | ")) + QStringLiteral(" |\n|");
        // The separator row needs one "---|" per header cell for the table to render.
        for (int i = 0; i < head.size(); ++i)
            out += QStringLiteral("---|");
        out += QLatin1Char('\n');
        for (const Row& r : rowsOf(t)) {
            // Field names are set in code spans, and every cell, including the name, is
            // pipe-escaped.
            const QStringList cells = {QStringLiteral("`%1`").arg(r.name),
                                       r.offset,
                                       r.width,
                                       r.sign,
                                       r.range,
                                       r.none,
                                       r.choices,
                                       r.columns,
                                       r.meaning};
            QStringList escaped;
            for (const QString& c : cells)
                escaped << cell(c);
            out += QStringLiteral("| ") + escaped.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
        }
        out += QLatin1Char('\n');
    }
    return out;
}

// Tab-separated form: a heading line, a header line, one line per field and a blank line after
// each table. Cells are not escaped.
QString fieldReferenceText(std::optional<RecordType> only)
{
    QString out;
    const QStringList head = headers();
    for (const RecordType t : only ? std::vector<RecordType>{*only} : referenceTables()) {
        out += referenceHeading(t) + QLatin1Char('\n') + head.join(QLatin1Char('\t')) + QLatin1Char('\n');
        for (const Row& r : rowsOf(t)) {
            out +=
                QStringList{r.name, r.offset, r.width, r.sign, r.range, r.none, r.choices, r.columns, r.meaning}.join(
                    QLatin1Char('\t')) +
                QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace trell
