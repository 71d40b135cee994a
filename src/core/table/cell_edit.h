#pragma once
// Editing a list in its cells: which field a cell shows, and the one reading of a typed or pasted
// text into that field's stored value. The cell editor, a paste of a block, "设为…" and their
// tests all go through it, so a text means the same wherever it is typed.
//
// A cell is editable when it shows exactly one field of its record: a number in decimal (blank for
// the none value), a yes/no mark ("x"/"○"), or a code or id turned into a name (the column's
// field, with the choices the dialogs offer). Which field a numeric column shows is read off the
// column's own text function: once per list and mode, a scratch record is written field by field
// and the columns whose text follows one field as its decimal are that field's cells. Everything
// else (the id, a name from the name lists, a sum, a text made of several fields) is read-only.
//
// A text is read as: empty → the none value (when the field has one); a decimal number → that
// value; otherwise a name: an item of the field's choice list (with or without its "12：" prefix)
// or the text the list shows for a value. A value must be one the field's editor accepts (its
// range, or one of its choices) unless it is the value the cell already holds.

#include "table/list_table.h"
#include "table/table_file.h"
#include "text/choices.h"
#include "text/list_desc.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace trell {

enum class CellKind : std::uint8_t {
    ReadOnly,
    Number, // a numeric edit limited to the field's range
    Choice, // a combo over the field's choices
    YesNo,  // a check box
};

struct CellSpec {
    CellKind kind = CellKind::ReadOnly;
    int field = -1; // index into ListTable::fields; −1 for read-only cells
    QString why;    // read-only cells: why, as the tooltip says it
    bool editable() const { return kind != CellKind::ReadOnly; }
};

struct ListCells {
    ListTable table;
    std::vector<CellSpec> columns; // one per list column
};

// The cells of a list in a scenario of `mode`, worked out once and kept.
const ListCells& listCells(const ListDesc& list, TKT_SecMode mode);

struct CellRead {
    std::optional<std::int64_t> value; // set when the text reads
    std::int64_t before = 0;           // the value the cell holds
    QString error;                     // why not, as the user reads it
    bool ok() const { return value.has_value(); }
};

// Reads texts into the cells of one list of one scenario. The choice lists and the names the list
// shows for every choice are built on first use and kept for the reader's life (a paste of many
// rows builds each once); make a new reader after the scenario or the names changed.
class CellReader {
public:
    CellReader(const ListDesc& list, const Scenario& s, const RefLists& names);
    ~CellReader();

    const ListDesc& list() const { return m_list; }
    const ListCells& cells() const { return m_cells; }
    const CellSpec& cellAt(int column) const;
    const FieldDesc* field(int column) const;

    // The stored value of a cell; nothing for read-only cells and rows outside the table.
    std::optional<std::int64_t> value(int column, int record) const;
    // The text the list shows in the cell.
    QString text(int column, int record) const;
    // The text for a cell of `column` for `text`, checked against the record's present value.
    CellRead read(int column, int record, QStringView text);
    // Whether a value may be written into the cell (its field's range or choices, or the cell's
    // present value); the error when not.
    QString check(int column, int record, std::int64_t v);
    // The items of a Choice cell's combo and the value each stands for (same order).
    const ChoiceList& choices(int column);
    const std::vector<std::int64_t>& choiceValues(int column);

private:
    struct Names;
    Names& namesOf(int column);
    // The values whose combo item or shown text is `text`; null for none.
    const std::vector<std::int64_t>* valuesShownAs(int column, QStringView text);
    QString checkValue(int column, const FieldDesc& f, const CellSpec& cell, std::int64_t current, std::int64_t v);

    const ListDesc& m_list;
    const Scenario& m_s;
    const RefLists& m_names;
    const ListCells& m_cells;
    QHash<int, ChoiceList> m_choices;
    QHash<int, std::vector<std::int64_t>> m_values, m_sortedValues;
    QHash<int, std::shared_ptr<Names>> m_shown;
    std::unique_ptr<Scenario> m_scratch; // where the list's text for every choice is produced
};

// One fault of a paste: the cell of the block (from 1) and what is wrong.
struct PasteError {
    int row = 0;
    int column = 0;
    QString caption; // the list column the cell lands in
    QString message;
    // "第 2 行第 3 列（武力）：…"
    QString text() const;
};

struct PastePlan {
    ListTable table;
    std::vector<TableCellChange> changes; // only cells whose value differs
    std::vector<PasteError> errors;       // when not empty, nothing may be written
    int cells = 0;                        // cells of the block that land on editable cells
    int skipped = 0;                      // read-only cells whose pasted text differs from the list's
    bool ok() const { return errors.empty(); }
    // The first errors, one a line, and how many more there are.
    QString errorText(int shown = 10) const;
};

// A block of tab-separated text as a spreadsheet or the list's own copy puts it on the clipboard:
// lines end with CR LF, LF or CR; a tab after every cell of every line (the list's copy) leaves no
// extra empty cell; the last line break ends the block. The cells are read where they stand in
// the text, so a large block costs no string per cell.
class CellBlock {
public:
    CellBlock() = default;
    explicit CellBlock(const QString& text);
    static CellBlock fromRows(const QList<QStringList>& rows);

    int rows() const { return int(m_rows.size()); }
    int width() const; // of the widest row
    int width(int row) const { return int(m_rows[std::size_t(row)].size()); }
    QStringView cell(int row, int column) const
    {
        const auto [pos, len] = m_rows[std::size_t(row)][std::size_t(column)];
        return QStringView(m_text).mid(pos, len);
    }
    QStringList row(int row) const;
    QList<QStringList> toRows() const;
    void dropFirstRow();
    bool isEmpty() const { return m_rows.empty(); }

private:
    QString m_text;
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> m_rows;
};

inline CellBlock parseCellBlock(const QString& text)
{
    return CellBlock(text);
}
// Whether a block row is the list's header line (the captions of the columns it lands in).
bool isHeaderRow(const ListDesc& list, const QStringList& row, const std::vector<int>& columns);

// Checks a block pasted onto rows `records` and columns `columns` (as many as the block has, in
// order; −1 where the block reaches past the list). Changes nothing.
PastePlan planPaste(CellReader& reader, const std::vector<int>& records, const std::vector<int>& columns,
                    const CellBlock& block);

// Writes a plan's changes (through the table import's writer). False and nothing written when the
// plan has errors or is for another mode.
bool applyPaste(Scenario& s, const ListDesc& list, const PastePlan& plan);

} // namespace trell
