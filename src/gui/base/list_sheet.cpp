/*
 * Makes a table view editable like a spreadsheet: it installs a CellDelegate, routes the model's
 * cell commits to commitCell, and adds the copy, paste, fill and set actions to the view. Every
 * write goes the same way: a CellReader built from the model's text context turns text or values
 * into a PastePlan of TableCellChange entries (record, field, value), and run makes the whole plan
 * one named command of the ScenarioDoc through applyPaste. A plan with no changes writes nothing.
 * Notes go to Env.message and warnings and questions to Env.prompter. When either is null, notes
 * are dropped, refusals are silent, and a paste that needs confirmation is cancelled.
 */
#include "gui/base/list_sheet.h"

#include "doc/scenario_doc.h"
#include "gui/base/busy.h"
#include "gui/base/cell_delegate.h"
#include "gui/base/prompter.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "table/cell_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>

#include <numeric>

namespace trell {

// Parented to the view, so the sheet goes when the view goes.
ListSheet::ListSheet(TableListView* view, Env env)
    : QObject(view)
    , m_view(view)
    , m_env(std::move(env))
{
    m_delegate = new CellDelegate(view->listModel(), this);
    view->setItemDelegate(m_delegate);
    // The model asks this sheet to write each edited cell; the returned text is the refusal, and
    // empty means accepted.
    view->listModel()->setCellCommit(
        [this](int record, int column, const QString& text) { return commitCell(record, column, text); });
    auto note = [this](const QString& error) {
        if (m_env.message)
            m_env.message(error);
    };
    connect(m_delegate, &CellDelegate::refused, this, note);
    // The record and column are dropped; only the error reaches the status note.
    connect(view->listModel(), &TableListModel::cellRefused, this,
            [note](int, int, const QString& error) { note(error); });

    auto add = [this](const char* name, const QString& caption, const QKeySequence& key, auto slot) {
        auto* a = new QAction(caption, m_view);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        // The keys act only while the view itself has focus, so Ctrl+C in the filter edit keeps
        // its own meaning.
        a->setShortcutContext(Qt::WidgetShortcut);
        m_view->addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_copy = add("actCellCopy", tr("复制"), QKeySequence::Copy, [this] { copyRows(); });
    m_paste = add("actCellPaste", tr("粘贴"), QKeySequence::Paste, [this] { pasteClipboard(); });
    m_fill = add("actCellFill", tr("向下填充"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { fillDown(); });
    // No key: "设为…" is reached only through the action.
    m_set = add("actCellSet", tr("设为…"), QKeySequence(), [this] { askAndSet(); });
}

QString ListSheet::commitCell(int record, int column, const QString& text)
{
    const TextContext ctx = m_view->listModel()->textContext();
    CellReader reader(m_view->desc(), ctx.s, ctx.names);
    // The reader parses the text for that column and record; a parse error goes back to the model
    // unchanged.
    const CellRead r = reader.read(column, record, text);
    if (!r.ok())
        return r.error;
    PastePlan plan;
    plan.table = reader.cells().table;
    // An unchanged value leaves the plan empty, run writes nothing, and the edit still counts as
    // accepted: typing "5" over 5 is no error.
    if (*r.value != reader.value(column, record))
        plan.changes.push_back(TableCellChange{record, reader.cellAt(column).field, *r.value, {}});
    run(tr("修改 %1").arg(shownCaption(m_view->desc().columns[std::size_t(column)])), plan);
    return {};
}

bool ListSheet::run(const QString& commandText, const PastePlan& plan)
{
    // Empty plans make no command, so callers can report "nothing changed" instead of an empty
    // undo step.
    if (plan.changes.empty())
        return false;
    const ListDesc& list = m_view->desc();
    m_env.doc->run(commandText, [&](Scenario& s, QStringList&) { applyPaste(s, list, plan); });
    return true;
}

void ListSheet::refuse(const QString& title, const QString& text)
{
    // Without a prompter a refusal is silent.
    if (m_env.prompter)
        m_env.prompter->inform(m_env.window, Prompter::Warning, title, text);
}

std::vector<int> ListSheet::selectedRecords() const
{
    std::vector<int> out;
    for (const int row : m_view->selectedRowsInOrder())
        out.push_back(m_view->recordAt(row));
    return out;
}

// Walks the header's visual positions from the one of logical column `first`. Hidden sections do
// not count toward `width`, and positions past the last column add −1. Example: with 9 visible
// columns and `first` shown last, width 3 gives {that column, −1, −1}.
std::vector<int> ListSheet::blockColumns(int first, int width) const
{
    const QHeaderView* h = m_view->horizontalHeader();
    std::vector<int> out;
    for (int visual = h->visualIndex(first); int(out.size()) < width; ++visual) {
        if (visual < 0 || visual >= h->count()) {
            out.push_back(-1);
            continue;
        }
        const int logical = h->logicalIndex(visual);
        if (!h->isSectionHidden(logical))
            out.push_back(logical);
    }
    return out;
}

int ListSheet::editableColumn(const QString& refusedText)
{
    const QModelIndex cur = m_view->currentIndex();
    // Needs a current cell, at least one selected row, and editing allowed by the model.
    if (!cur.isValid() || m_view->selectedCount() == 0 || !m_view->listModel()->cellsEditable())
        return -1;
    const CellSpec& cell = m_view->listModel()->cellSpec(cur.column());
    if (!cell.editable()) {
        const QString caption = shownCaption(m_view->desc().columns[std::size_t(cur.column())]);
        // The refusal names the column and the reason its cell spec gives.
        refuse(refusedText, tr("“%1”列不能在列表中修改：%2").arg(caption, cell.why));
        return -1;
    }
    return cur.column();
}

QString ListSheet::copyText() const
{
    return copyRowsText(m_view->desc(), m_view->listModel()->textContext(), selectedRecords());
}

void ListSheet::copyRows()
{
    // With no rows selected the clipboard keeps what it had.
    if (m_view->selectedCount() > 0)
        QApplication::clipboard()->setText(copyText());
}

bool ListSheet::pasteClipboard()
{
    return paste(QApplication::clipboard()->text());
}

bool ListSheet::paste(const QString& text)
{
    const QModelIndex cur = m_view->currentIndex();
    if (!cur.isValid() || !m_view->listModel()->cellsEditable())
        return false;
    CellBlock block(text);
    if (block.isEmpty())
        return false;
    // The list's own copy of whole rows starts with the header of every column: it goes back into
    // the columns it came from, whichever cell is current and however the columns are shown.
    // Otherwise the block covers the columns as shown from the current one (a header line of
    // those columns is skipped).
    std::vector<int> columns;
    const QStringList first = block.row(0);
    std::vector<int> every(m_view->desc().columns.size());
    std::iota(every.begin(), every.end(), 0);
    // A whole-row copy is recognised only when the first line has exactly one cell per column of
    // the list and matches the headers in logical order. Example: 12 captions over a 12-column
    // list go back column for column, even if columns were moved or hidden.
    if (first.size() == qsizetype(every.size()) && isHeaderRow(m_view->desc(), first, every)) {
        columns = every;
        block.dropFirstRow();
    } else {
        columns = blockColumns(cur.column(), block.width());
        if (isHeaderRow(m_view->desc(), first, columns))
            block.dropFirstRow();
    }
    // A block that was only a header line writes nothing.
    if (block.isEmpty())
        return false;

    // The rows: the selected ones from the current row down; a single selected row (or none
    // below) lets the block run on over the rows shown after it.
    std::vector<int> rows;
    for (const int r : m_view->selectedRowsInOrder()) {
        if (r >= cur.row())
            rows.push_back(r);
    }
    // The current row always leads, even when it is not selected.
    if (rows.empty() || rows.front() != cur.row())
        rows.insert(rows.begin(), cur.row());
    // Asks only when several rows were taken and the block is longer: 3 selected rows and 5 lines
    // ask about 2 more rows; a single row runs on without asking.
    if (rows.size() > 1 && int(rows.size()) < block.rows()) {
        const QString q = tr("粘贴的内容有 %1 行，所选只有 %2 行。是否继续写入所选范围之外的 %3 行？")
                              .arg(block.rows())
                              .arg(rows.size())
                              .arg(block.rows() - int(rows.size()));
        // With no prompter the paste is cancelled.
        if (!m_env.prompter || !m_env.prompter->askOkCancel(m_env.window, Prompter::Question, tr("粘贴"), q))
            return false;
    }
    while (int(rows.size()) < block.rows()) {
        const int next = rows.back() + 1;
        // Rows past the last one shown all become the index rowCountShown, which maps to record −1
        // below. Example: 10 rows shown, current row 9, 3 lines give rows 9, 10, 10.
        rows.push_back(next < m_view->rowCountShown() ? next : m_view->rowCountShown());
    }
    std::vector<int> records;
    records.reserve(rows.size());
    for (const int r : rows)
        records.push_back(r < m_view->rowCountShown() ? m_view->recordAt(r) : -1);

    BusyScope busy(m_env.window, tr("粘贴"));
    const TextContext ctx = m_view->listModel()->textContext();
    CellReader reader(m_view->desc(), ctx.s, ctx.names);
    const PastePlan plan = planPaste(reader, records, columns, block);
    if (!plan.ok()) {
        // The busy state ends before the warning is shown.
        busy.done();
        refuse(tr("粘贴"), tr("粘贴的内容有错误，没有修改任何单元格：\n%1").arg(plan.errorText()));
        return false;
    }
    // One column named, or how many cells.
    QString commandText;
    // True when every change has the same field as the first; the command is then named after the
    // current column.
    bool oneColumn = true;
    for (const TableCellChange& c : plan.changes)
        oneColumn = oneColumn && c.field == plan.changes.front().field;
    if (!plan.changes.empty() && oneColumn)
        commandText = tr("粘贴 %1").arg(shownCaption(m_view->desc().columns[std::size_t(cur.column())]));
    else
        commandText = tr("粘贴 %1 个单元格").arg(plan.changes.size());
    // False when every pasted value equals the list's, so the note reports that nothing changed.
    const bool wrote = run(commandText, plan);
    busy.done();
    if (m_env.message) {
        QString note = wrote ? tr("已粘贴 %1 个单元格").arg(plan.changes.size()) : tr("粘贴的值与列表相同，没有修改");
        // Read-only cells the plan passed over are counted in the note.
        if (plan.skipped > 0)
            note += tr("；跳过只读单元格 %1 个").arg(plan.skipped);
        m_env.message(note);
    }
    return wrote;
}

bool ListSheet::fillDown()
{
    const int column = editableColumn(tr("向下填充"));
    if (column < 0)
        return false;
    const std::vector<int> records = selectedRecords();
    if (records.size() < 2)
        return false;
    const TextContext ctx = m_view->listModel()->textContext();
    CellReader reader(m_view->desc(), ctx.s, ctx.names);
    // The value to copy is the topmost selected row's; a blank cell there stops the fill.
    const std::optional<std::int64_t> top = reader.value(column, records.front());
    if (!top)
        return false;
    PastePlan plan;
    plan.table = reader.cells().table;
    for (std::size_t i = 1; i < records.size(); ++i) {
        // Errors number the rows from the topmost selected one as 1, so the first row checked is
        // row 2; the column number is always 1.
        const QString error = reader.check(column, records[i], *top);
        if (!error.isEmpty())
            plan.errors.push_back({int(i) + 1, 1, shownCaption(m_view->desc().columns[std::size_t(column)]), error});
        else if (reader.value(column, records[i]) != top)
            plan.changes.push_back(TableCellChange{records[i], reader.cellAt(column).field, *top, {}});
    }
    // One bad row refuses the whole fill.
    if (!plan.ok()) {
        refuse(tr("向下填充"), tr("不能填充，没有修改任何单元格：\n%1").arg(plan.errorText()));
        return false;
    }
    return run(tr("填充 %1").arg(shownCaption(m_view->desc().columns[std::size_t(column)])), plan);
}

bool ListSheet::setSelected(const QString& text)
{
    const int column = editableColumn(tr("设为"));
    if (column < 0)
        return false;
    const TextContext ctx = m_view->listModel()->textContext();
    CellReader reader(m_view->desc(), ctx.s, ctx.names);
    PastePlan plan;
    plan.table = reader.cells().table;
    const QString caption = shownCaption(m_view->desc().columns[std::size_t(column)]);
    const std::vector<int> records = selectedRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The text is read once per record, since the reader takes the record as well as the
        // column.
        const CellRead r = reader.read(column, records[i], text);
        if (!r.ok())
            plan.errors.push_back({int(i) + 1, 1, caption, r.error});
        else if (reader.value(column, records[i]) != r.value)
            plan.changes.push_back(TableCellChange{records[i], reader.cellAt(column).field, *r.value, {}});
    }
    // Any row that fails refuses the whole set.
    if (!plan.ok()) {
        refuse(tr("设为"), tr("不能设为“%1”，没有修改任何单元格：\n%2").arg(text, plan.errorText()));
        return false;
    }
    return run(tr("设为 %1").arg(caption), plan);
}

void ListSheet::askAndSet()
{
    const QModelIndex cur = m_view->currentIndex();
    // Checked before asking, so a column that cannot be edited is refused before any dialog;
    // setSelected checks again.
    if (!cur.isValid() || editableColumn(tr("设为")) < 0)
        return;
    const QString caption = shownCaption(m_view->desc().columns[std::size_t(cur.column())]);
    QString text;
    bool ok = false;
    if (m_env.askText) {
        ok = m_env.askText(caption, text);
    } else {
        // The default dialog starts with the current cell's shown text.
        text = QInputDialog::getText(m_env.window, tr("设为"), tr("所选各行的“%1”设为：").arg(caption),
                                     QLineEdit::Normal, m_view->textAt(cur.row(), cur.column()), &ok);
    }
    // A cancelled question changes nothing.
    if (ok)
        setSelected(text);
}

} // namespace trell
