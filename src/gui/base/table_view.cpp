/*
 * Shows a TableListModel, directly or through a ListSortProxy, as a row-selecting table and turns
 * clicks, keys and double-clicks into signals about records: recordChosen, editRequested,
 * searchRequested and selectionCountChanged. Once the proxy sorts or filters, view rows differ
 * from records, so recordAt and rowOfRecord translate between the two. Around each filtering run,
 * keepSelection saves the selected records and restoreSelection selects them again at their new
 * rows. An optional frozen view laid over the left columns shares the model and selection model
 * and follows the list's widths, scrolling and column moves. fitColumnsToTexts sizes columns from
 * the captions and a sample of rows.
 */
#include "gui/base/table_view.h"

#include <QItemSelection>

#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_model.h"

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace trell {

TableListView::TableListView(TableListModel* model, ListSortProxy* proxy, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
    , m_proxy(proxy)
{
    // With a proxy, model() below is the proxy and every view row is a proxy row.
    if (m_proxy) {
        m_proxy->setSourceModel(m_model);
        setModel(m_proxy);
    } else {
        setModel(m_model);
    }
    const ListDesc& d = m_model->desc();
    setObjectName(d.name);
    setAccessibleName(shownTab(d.tab));
    setAccessibleDescription(d.name);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(d.multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // F2 or typing edits a cell that shows one field (when the model allows it); a double-click
    // still opens the table's dialog.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setShowGrid(true);
    setWordWrap(false);
    setAlternatingRowColors(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font height plus 6 pixels; the frozen view copies it so both
    // views' rows line up.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    // Captions react to clicks only in lists described as sortable.
    horizontalHeader()->setSectionsClickable(d.sortable);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A right-click emits customContextMenuRequested instead of showing a menu of its own.
    setContextMenuPolicy(Qt::CustomContextMenu);

    // Selected rows keep a light background with the text in the hot-track colour, as in the
    // game's own tools, in and out of focus.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, QColor(0xCC, 0xE8, 0xFF));
        p.setColor(group, QPalette::HighlightedText, QColor(0x00, 0x66, 0xCC));
    }
    setPalette(p);

    if (m_proxy && d.sortable) {
        // After the proxy handles the click, the first selected row is scrolled into view at its
        // new place.
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
            m_proxy->columnClicked(col);
            const QList<int> sel = selectedRowsInOrder();
            if (!sel.isEmpty())
                scrollTo(this->model()->index(sel.first(), 0));
        });
    }
    if (m_proxy) {
        // The selection is saved before each filtering run and restored after it.
        connect(m_proxy, &ListSortProxy::aboutToFilter, this, &TableListView::keepSelection);
        connect(m_proxy, &ListSortProxy::filtered, this, &TableListView::restoreSelection);
    }
    // Each selection change reports the new count, except those made during a filtering run, which
    // restoreSelection reports once; a change outside a run also forgets the kept selection, so
    // the next run saves afresh.
    auto countChanged = [this] {
        if (m_filtering)
            return;     // restoreSelection reports the count once
        m_kept = false; // the user selected anew
        Q_EMIT selectionCountChanged(selectedCount());
    };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, countChanged);
    // A rebuilt list starts without selection.
    connect(this->model(), &QAbstractItemModel::modelReset, this, [this] { m_kept = false; });
}

const ListDesc& TableListView::desc() const
{
    return m_model->desc();
}

int TableListView::rowCountShown() const
{
    // The rows shown, after any filtering.
    return model()->rowCount();
}

int TableListView::modelRowOf(int viewRow) const
{
    // A view row out of range gives -1.
    if (viewRow < 0 || viewRow >= model()->rowCount())
        return -1;
    if (!m_proxy)
        return viewRow;
    // Through the proxy, the source row of the view row is its record.
    return m_proxy->mapToSource(m_proxy->index(viewRow, 0)).row();
}

int TableListView::recordAt(int row) const
{
    return modelRowOf(row);
}

int TableListView::rowOfRecord(int record) const
{
    // Gives -1 for a record out of range, or when the proxy maps it to an invalid index, whose row
    // is -1.
    if (record < 0 || record >= m_model->rowCount())
        return -1;
    if (!m_proxy)
        return record;
    return m_proxy->mapFromSource(m_model->index(record, 0)).row();
}

QList<int> TableListView::selectedRowsInOrder() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    // selectedRows lists each fully selected row once in no set order; sorting gives callers
    // ascending view rows.
    const QModelIndexList sel = selectionModel()->selectedRows();
    rows.reserve(sel.size());
    for (const QModelIndex& i : sel)
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TableListView::selectedCount() const
{
    return selectionModel() ? int(selectionModel()->selectedRows().size()) : 0;
}

int TableListView::currentRecordRow() const
{
    const QModelIndex cur = currentIndex();
    // The current row counts only while it is selected; otherwise the topmost selected row, or -1
    // with nothing selected.
    if (cur.isValid() && selectionModel()->isRowSelected(cur.row(), QModelIndex()))
        return cur.row();
    const QList<int> sel = selectedRowsInOrder();
    return sel.isEmpty() ? -1 : sel.first();
}

QString TableListView::textAt(int row, int column) const
{
    // The view row is turned into its record first; a row out of range becomes -1, for which
    // cellText answers an empty text.
    return m_model->cellText(modelRowOf(row), column);
}

// Fills two parallel lists of decimal strings: the selected view rows in ascending order and, at
// the same positions, their records; e.g. rows 0 and 3 showing records 7 and 2 give {"0","3"} and
// {"7","2"}.
void TableListView::GetLvSelLst(QStringList& rows, QStringList& ids) const
{
    rows.clear();
    ids.clear();
    for (int r : selectedRowsInOrder()) {
        rows << QString::number(r);
        ids << QString::number(recordAt(r));
    }
}

void TableListView::keepSelection()
{
    // Set before the early return so that even with a selection already kept, the run's own
    // selection signals go unreported.
    m_filtering = true;
    // A selection kept by an earlier run and not changed by the user since stays as saved, so
    // records hidden by one run come back selected when a later run shows them again.
    if (m_kept)
        return;
    m_keptRecords.clear();
    for (const int r : selectedRowsInOrder())
        m_keptRecords.push_back(recordAt(r));
    const QModelIndex cur = currentIndex();
    // The current record is saved on its own so the current index returns to the same record.
    m_keptCurrent = cur.isValid() ? recordAt(cur.row()) : -1;
    m_kept = true;
}

void TableListView::restoreSelection()
{
    std::vector<int> rows;
    rows.reserve(m_keptRecords.size());
    for (const int record : m_keptRecords) {
        // Records the current filter hides are left out.
        const int row = rowOfRecord(record);
        if (row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // Runs of neighbouring rows as one range each: a select-all stays one range.
    QItemSelection selection;
    // Each range spans every column so whole rows are selected.
    const int lastColumn = model()->columnCount() - 1;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        // Extends the run while the next row follows directly; e.g. rows 2, 3, 4 and 7 give the
        // ranges 2–4 and 7–7.
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model()->index(rows[i], 0), model()->index(rows[j], lastColumn));
        i = j + 1;
    }
    const int current = rowOfRecord(m_keptCurrent);
    // NoUpdate moves the current index without touching the selection, which the next line
    // replaces whole.
    if (current >= 0)
        selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Cleared only after the select, so the signals that select sends are still suppressed.
    m_filtering = false;
    // A list behind other pages, filtered again after a change elsewhere, keeps quiet: the
    // selection count is that of the list in front.
    if (isVisible())
        Q_EMIT selectionCountChanged(selectedCount());
}

void TableListView::selectRecords(const std::vector<int>& records)
{
    QItemSelection selection;
    int first = -1;
    // Records not shown are skipped; if none is shown the selection is left untouched.
    for (const int r : records) {
        const int row = rowOfRecord(r);
        if (row < 0)
            continue;
        const QModelIndex idx = model()->index(row, 0);
        selection.select(idx, model()->index(row, model()->columnCount() - 1));
        // The topmost selected row becomes current and is scrolled to, whatever order the records
        // came in.
        if (first < 0 || row < first)
            first = row;
    }
    if (first < 0)
        return;
    selectionModel()->setCurrentIndex(model()->index(first, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(model()->index(first, 0));
}

void TableListView::selectOnly(int row)
{
    if (row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex idx = model()->index(row, 0);
    // Clears the selection, selects the whole row and makes it current in one step.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

void TableListView::selectAllRows()
{
    // A single-selection list ignores select-all.
    if (selectionMode() == QAbstractItemView::SingleSelection)
        return;
    selectAll();
    Q_EMIT selectionCountChanged(selectedCount());
}

void TableListView::invertSelection()
{
    const int rows = model()->rowCount();
    if (rows == 0)
        return;
    // Toggle over every cell with Rows flips each row: selected rows become unselected and all
    // others selected.
    QItemSelection all(model()->index(0, 0), model()->index(rows - 1, model()->columnCount() - 1));
    selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    Q_EMIT selectionCountChanged(selectedCount());
}

void TableListView::fitColumns()
{
    // Samples the first 40 view rows through textAt, so widths follow the rows in their sorted and
    // filtered order.
    fitColumnsToTexts(this, 40, [this](int row, int column) { return textAt(row, column); });
}

void fitColumnsToTexts(QTableView* v, int sampleRows, const std::function<QString(int row, int column)>& text)
{
    const QAbstractItemModel* m = v->model();
    const QFontMetrics fm(v->font());
    const QFontMetrics hfm(v->horizontalHeader()->font());
    // Only the first sampleRows rows are measured; longer texts further down do not widen a
    // column.
    const int sample = std::min(m->rowCount(), sampleRows);
    // Room for a check box in checkable columns: the indicator width plus 8 pixels.
    const int checkRoom = v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 8;
    // A text's width is the sum of its characters' advances, each character measured once: lists
    // repeat their characters far more than their texts, and shaping every sampled cell would cost
    // more than filling a long list. Kerning does not matter for a column's width.
    QHash<char16_t, int> advance;
    auto width = [&](const QString& t) {
        int sum = 0;
        for (const QChar ch : t) {
            auto it = advance.constFind(ch.unicode());
            if (it == advance.cend())
                it = advance.insert(ch.unicode(), fm.horizontalAdvance(ch));
            sum += *it;
        }
        return sum;
    };
    // A caption needs the header's margins and, in a sortable list, room for the sort mark.
    const int margin = v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, v);
    // E.g. with a margin of 4 and a mark of 16 in a sortable list, 2×4 + 8 + 16 + 4 = 36 pixels
    // are added to the caption's width.
    const int headerRoom = 2 * margin + 8 +
                           (v->horizontalHeader()->isSortIndicatorShown() || v->isSortingEnabled()
                                ? v->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, v) + margin
                                : 0);
    for (int c = 0; c < m->columnCount(); ++c) {
        int w = hfm.horizontalAdvance(m->headerData(c, Qt::Horizontal).toString()) + headerRoom;
        // Whether a column holds check boxes is read from its first row only.
        const int extra = sample > 0 && (m->flags(m->index(0, c)) & Qt::ItemIsUserCheckable) ? checkRoom : 0;
        for (int r = 0; r < sample; ++r)
            w = std::max(w, width(text(r, c)) + 12 + extra);
        // Widths stay between 36 and 360 pixels: a measured 500 becomes 360, a measured 20 becomes
        // 36.
        v->setColumnWidth(c, std::clamp(w, 36, 360));
    }
}

QModelIndex TableListView::nextEditableCell(const QModelIndex& from, bool forward) const
{
    const QAbstractItemModel* m = model();
    if (!from.isValid() || m->rowCount() == 0)
        return {};
    const QHeaderView* h = horizontalHeader();
    const int columns = h->count();
    int row = from.row();
    // Works in visual order so the next cell follows the columns as the user has arranged them.
    int visual = h->visualIndex(from.column());
    // A few rows on at most: a list with no editable cell ends the search quickly.
    for (int steps = 0; steps < columns * 3; ++steps) {
        // The limit is three times the column count: with 10 columns the search gives up after 30
        // cells.
        visual += forward ? 1 : -1;
        // Past the last column the search goes to the first column of the next row, and before the
        // first to the last of the previous row.
        if (visual >= columns) {
            visual = 0;
            ++row;
        } else if (visual < 0) {
            visual = columns - 1;
            --row;
        }
        // The search ends at the top or bottom of the list rather than wrapping round.
        if (row < 0 || row >= m->rowCount())
            return {};
        const int logical = h->logicalIndex(visual);
        if (h->isSectionHidden(logical))
            continue;
        const QModelIndex idx = m->index(row, logical);
        if (m->flags(idx) & Qt::ItemIsEditable)
            return idx;
    }
    return {};
}

void TableListView::goToCell(int row, int column)
{
    if (row < 0 || row >= model()->rowCount() || column < 0 || column >= model()->columnCount())
        return;
    const QModelIndex idx = model()->index(row, column);
    // Selects the whole row and makes the given cell current, so editing can start there.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

void TableListView::setFrozenColumns(int count)
{
    // One frozen view at most: later calls, and counts of 0 or less, do nothing; the count is cut
    // to the number of columns.
    if (m_frozen || count <= 0)
        return;
    m_frozenCount = std::min(count, model()->columnCount());
    // A child of the list, laid over its left edge by placeFrozen.
    m_frozen = new QTableView(this);
    m_frozen->setObjectName(objectName() + QStringLiteral("Frozen"));
    m_frozen->setAccessibleName(accessibleName());
    m_frozen->setModel(model());
    // Sharing the selection model makes a row selected in either view selected in both.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    // Without focus or editing, keys and editors stay with the list.
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setPalette(palette());
    m_frozen->setWordWrap(false);
    m_frozen->setShowGrid(true);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setHighlightSections(false);
    m_frozen->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    m_frozen->horizontalHeader()->setSectionsClickable(horizontalHeader()->sectionsClickable());
    // Both scroll bars are off; the vertical position comes from the list's bar through the
    // connections below.
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setContextMenuPolicy(Qt::CustomContextMenu);
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
    // Per-pixel scrolling lets scrollTo move sideways by the exact width the frozen columns cover.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list's cells lie beneath the frozen view, which paints over those scrolled under it.
    viewport()->stackUnder(m_frozen);
    for (int c = 0; c < model()->columnCount(); ++c) {
        // Only the frozen columns stay visible, each at the list's width for it.
        m_frozen->setColumnHidden(c, c >= m_frozenCount);
        if (c < m_frozenCount)
            m_frozen->setColumnWidth(c, columnWidth(c));
    }
    // Widths, rows and scrolling follow the list; what the user does there is done in the list.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // A frozen column resized in the list takes the same width in the frozen view, which is
        // then resized to fit.
        if (logical < m_frozenCount) {
            m_frozen->setColumnWidth(logical, size);
            placeFrozen();
        }
    });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // A width set in the frozen header is passed to the list, whose own signal then comes back
        // above; the width check stops that echo at once.
        if (logical < m_frozenCount && columnWidth(logical) != size)
            setColumnWidth(logical, size);
    });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logical, int from, int to) {
        // Nothing moves into or out of the frozen columns.
        if (m_movingBack || (logical >= m_frozenCount && to >= m_frozenCount))
            return;
        m_movingBack = true;
        horizontalHeader()->moveSection(to, from);
        m_movingBack = false;
    });
    // Vertical scrolling is mirrored both ways; setValue with an unchanged value emits nothing, so
    // the pair does not loop.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A click on a frozen caption acts as a click on the list's caption, so sorting works from
    // there too.
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionClicked, horizontalHeader(),
            &QHeaderView::sectionClicked);
    // A press in the frozen view reports the chosen record and the count, as mousePressEvent does
    // for the list.
    connect(m_frozen, &QAbstractItemView::pressed, this, [this](const QModelIndex& idx) {
        Q_EMIT recordChosen(recordAt(idx.row()));
        Q_EMIT selectionCountChanged(selectedCount());
    });
    connect(m_frozen, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& idx) {
        if (idx.isValid())
            Q_EMIT editRequested();
    });
    connect(m_frozen, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The position is mapped from the frozen viewport to the list's viewport through screen
        // coordinates, so one menu handler serves both views.
        Q_EMIT customContextMenuRequested(viewport()->mapFromGlobal(m_frozen->viewport()->mapToGlobal(pos)));
    });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        // The hidden columns are applied again after each reset of the model.
        for (int c = 0; c < model()->columnCount(); ++c)
            m_frozen->setColumnHidden(c, c >= m_frozenCount);
    });
    placeFrozen();
    m_frozen->show();
}

int TableListView::frozenWidth() const
{
    int w = 0;
    // The width of the frozen columns as the list draws them.
    for (int c = 0; c < m_frozenCount; ++c)
        w += columnWidth(c);
    return w;
}

void TableListView::placeFrozen()
{
    if (!m_frozen)
        return;
    const int left = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    // Placed inside the frame, right of the vertical header when it shows, one pixel wider than
    // the frozen columns for the right border its style sheet draws, and as tall as the list's
    // header and viewport together.
    m_frozen->setGeometry(frameWidth() + left, frameWidth(), frozenWidth() + 1,
                          viewport()->height() + horizontalHeader()->height());
    // Equal header heights keep the frozen rows level with the list's rows.
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
}

void TableListView::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    // Placed again after each resize so the frozen view keeps the viewport's height.
    placeFrozen();
}

void TableListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!m_frozen || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A frozen cell is always in view sideways: only its row is shown.
    const int keep = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < m_frozenCount) {
        horizontalScrollBar()->setValue(keep);
        return;
    }
    const QRect r = visualRect(index);
    // A cell scrolled only to the viewport's edge would still lie under the frozen view; e.g.
    // frozen columns of 120 pixels and a cell starting at 80 move the bar back by 40.
    const int hidden = frozenWidth() - r.left();
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void TableListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Ending an edit in any other way is left to Qt.
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Taken before the editor closes, as the search starts from the cell just edited.
    const QModelIndex from = currentIndex();
    // NoHint keeps Qt from moving on by itself; the next editable cell in visual order is found
    // here instead.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex next = nextEditableCell(from, hint == QAbstractItemDelegate::EditNextItem);
    if (!next.isValid())
        return;
    goToCell(next.row(), next.column());
    // With no editable cell found, editing simply ends.
    edit(next);
}

void TableListView::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        // Ctrl+A goes through selectAllRows, so single-selection lists ignore it.
        if (e->key() == Qt::Key_A) {
            selectAllRows();
            return;
        }
        if (e->key() == Qt::Key_F) {
            // A search is asked for only while the list shows rows; Ctrl+F is swallowed either
            // way.
            if (rowCountShown() > 0)
                Q_EMIT searchRequested();
            return;
        }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // Enter never reaches Qt here: it asks for the record's dialog while a row is current or
        // selected and no cell is being edited, and does nothing otherwise.
        if (currentRecordRow() >= 0 && state() != QAbstractItemView::EditingState)
            Q_EMIT editRequested();
        return;
    }
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && rowCountShown() > 0 &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The row the arrow will reach is worked out before Qt moves, so the record is announced
        // first; with no current index (-1) the start counts as row 0, so Down gives row 1, and Up
        // from row 0 stays at 0.
        const int cur = std::max(0, currentIndex().row());
        const int next = e->key() == Qt::Key_Up ? std::max(0, cur - 1) : std::min(rowCountShown() - 1, cur + 1);
        Q_EMIT recordChosen(recordAt(next));
    }
    // Qt then carries out the key itself, the actual move included.
    QTableView::keyPressEvent(e);
}

void TableListView::mousePressEvent(QMouseEvent* e)
{
    // Qt handles the press first, so the current index already shows the clicked row.
    QTableView::mousePressEvent(e);
    const QModelIndex cur = currentIndex();
    if (cur.isValid())
        Q_EMIT recordChosen(recordAt(cur.row()));
    Q_EMIT selectionCountChanged(selectedCount());
}

void TableListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The index under the pointer is taken before Qt handles the click; a double-click on empty
    // space below the rows requests nothing.
    const QModelIndex idx = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (idx.isValid())
        Q_EMIT editRequested();
}

} // namespace trell
