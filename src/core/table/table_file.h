#pragma once
// Table files: the table of a list written as TSV or CSV and read back by column header, so that
// modders can keep and share their changes in spreadsheets. The file is the data, not the display:
//
//   id  name  InitGovern  InitForce  …  LCity1 … LCity7 …
//   0   曹操  96          72         …
//
// A header row holds `id`, then `name` where the list shows a record name (for reading), then the
// field names of the record layout in record order. Every value is the stored number in decimal,
// signed where the field is signed; a raw byte run is written as two-digit hexadecimal numbers
// separated by spaces ("0A FF 00"), as the lists show it. With the text option a "Field:text"
// column follows every field that a list column shows as a name or mark (for reading).
//
// Reading matches columns by header: `name` and every ":text" column are ignored, a missing field
// column keeps the field. Everything is checked before anything changes: an unknown or repeated
// header, a value the field cannot store (outside its width and sign; values outside an editor's
// range are data the game holds and round-trip), a bad, repeated or out-of-range id, and a row with
// the wrong number of cells are errors naming the line and column, and then nothing is imported.
//
// TSV is UTF-8, cells separated by tabs (a tab or line break inside a text cell becomes a space);
// CSV follows RFC 4180 (commas, double quotes around cells holding commas, quotes or line breaks,
// quotes doubled). Lines end with CR LF. Reading also accepts LF or CR line ends, a UTF-8
// byte-order mark and UTF-16 files with a byte-order mark (spreadsheets' "Unicode text").

#include "model/scenario.h"
#include "table/list_table.h"
#include "text/list_desc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace trell {

enum class TableFormat { Tsv, Csv };

// The format of a table file from its header line: tabs make it TSV, otherwise commas CSV.
TableFormat detectTableFormat(QByteArrayView data);

// Largest table file read. The largest table (officers with every text column) is under 10 MiB.
inline constexpr qint64 kMaxTableFileSize = 64 * 1024 * 1024;
// Reads a table file whole. False with a reason (missing, unreadable, larger than the cap).
bool readTableFile(const QString& path, QByteArray& out, QString* error = nullptr);

struct TableExportOptions {
    TableFormat format = TableFormat::Tsv;
    bool withText = false; // a "Field:text" column after every field a list column shows as text
    std::vector<int> ids;  // the rows to write, in this order; empty: every row of the list
};

struct TableExport {
    QByteArray data;
    QString error; // why nothing was written: no table in this mode, an id outside the table
    bool ok() const { return error.isEmpty(); }
};

// The file of a list's table in the scenario of ctx (names for `name` and ":text" from ctx).
TableExport exportTable(const ListDesc& list, const TextContext& ctx, const TableExportOptions& options = {});

// One fault of a table file.
struct TableFileError {
    int line = 0;   // line of the file (1 = the header); the line a row starts on
    int column = 0; // cell of the row, from 1; 0 when the fault is the row or file as a whole
    QString header; // the column's header when there is one
    QString message;
    // "第 3 行第 5 列（InitForce）：…", as the user reads it.
    QString text() const;
};

// A new value for one field of one row.
struct TableCellChange {
    int row = 0;
    int field = 0;        // index into table.fields
    std::int64_t value{}; // numbers
    QByteArray bytes;     // byte runs
};

// The checked content of a table file against a scenario: the changes it would make, or why it
// cannot be imported. Only fields whose value differs from the scenario's are changes.
struct TableImportPlan {
    const ListDesc* list = nullptr;
    ListTable table;
    int rows = 0;                         // data rows read
    int records = 0;                      // rows with at least one change
    std::vector<TableCellChange> changes; // by row in file order, fields in column order
    std::vector<TableFileError> errors;   // when not empty, nothing may be applied
    bool errorsCut = false;               // more errors than kMaxTableErrors; the rest not listed

    bool ok() const { return errors.empty(); }
    int fields() const { return int(changes.size()); }
    // Every error on its own line.
    QString errorText() const;
};

// Errors listed before reading stops.
inline constexpr int kMaxTableErrors = 100;

// Reads a table file for `list` against the scenario; changes nothing.
TableImportPlan planTableImport(const Scenario& s, const ListDesc& list, QByteArrayView data, TableFormat format);
// Writes the plan's changes into the scenario. Refused (false, nothing written) for a plan with
// errors or one made for a scenario of another mode.
bool applyTableImport(Scenario& s, const TableImportPlan& plan);
// The question before an import writes: "将修改 N 条记录中的 M 个字段，是否继续？".
QString tableImportQuestion(const TableImportPlan& plan);

} // namespace trell
