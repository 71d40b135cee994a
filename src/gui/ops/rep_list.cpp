/*
 * Holds the swap log as a four-column table model and shows it in a sortable view. RepLogModel
 * keeps each row as four strings plus a flag; append adds parsed RepRows at the end, and data
 * converts a row's operation and text columns to their shown form the first time any cell of that
 * row is read, then keeps the result. RepListView puts a ListSortProxy between model and view, so
 * the row numbers its methods take or return are proxy rows in the current sort order. Header
 * clicks drive the proxy's sort and then scroll to the first selected row.
 */
#include "gui/ops/rep_list.h"

#include "gui/base/list_sort_proxy.h"
#include "ops/rep_log.h"

#include <QHeaderView>

#include <algorithm>
#include <iterator>

namespace trell {

namespace {

// The column captions of the swap details, translated when shown.
constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("trell::RepLogModel", "序"),
    QT_TRANSLATE_NOOP("trell::RepLogModel", "操作类型"),
    QT_TRANSLATE_NOOP("trell::RepLogModel", "说明"),
    QT_TRANSLATE_NOOP("trell::RepLogModel", "分类"),
};
// The column count is derived from the captions, so each caption is one column.
constexpr int kCaptionCount = int(std::size(kCaptions));

} // namespace

int RepLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RepLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kCaptionCount;
}

QVariant RepLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= columnCount())
        return {};
    const std::size_t r = std::size_t(index.row());
    // The row is rewritten inside a const method, which needs m_rows and m_shown to be mutable;
    // conversion is put off until a row is first read.
    QStringList& row = m_rows[r];
    // The flag makes the conversion run once per row, so an already shown text is never passed
    // through shownRepOperation or shownRepText again.
    if (!m_shown[r]) {
        row[1] = shownRepOperation(row[1]);
        row[2] = shownRepText(row[2]);
        m_shown[r] = true;
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.value(index.column());
    // The sort role gives numbers so "10" sorts after "9"; cells that are not integers, such as
    // the operation text, give an invalid QVariant.
    if (role == kSortValueRole) {
        // "序" and "分类" are numbers the log line carries as text.
        bool ok = false;
        const qint64 v = row.value(index.column()).toLongLong(&ok);
        return ok ? QVariant::fromValue(v) : QVariant();
    }
    return {};
}

QVariant RepLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // tr here uses the same context "trell::RepLogModel" that QT_TRANSLATE_NOOP marked, so the
    // captions are found in the translation.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kCaptionCount)
        return tr(kCaptions[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RepLogModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_shown.clear();
    endResetModel();
}

void RepLogModel::append(const std::vector<RepRow>& rows)
{
    if (rows.empty())
        return;
    const int first = int(m_rows.size());
    // Announces rows first to last, e.g. 3 existing rows plus 2 new give 3..4; empty input
    // returned above because the range would be invalid.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (const RepRow& r : rows)
        m_rows.push_back({r.caption, r.operation, r.text, r.category});
    // New rows start unconverted.
    m_shown.resize(m_rows.size(), false);
    endInsertRows();
}

RepListView::RepListView(std::shared_ptr<TSortLst> sortGroup, QWidget* parent)
    : QTableView(parent)
    , m_model(new RepLogModel(this))
    , m_proxy(new ListSortProxy(std::move(sortGroup), {true, false, false, true}, this))
{
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setObjectName(QStringLiteral("lvRep"));
    setAccessibleName(tr("对换信息明细"));
    setAccessibleDescription(QStringLiteral("lvRep"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of font height plus 6 pixels keep all rows the same height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    const QFontMetrics fm(font());
    // Widths come from sample texts in the current font plus padding, e.g. five digits for "序";
    // column 3 is sized to its caption.
    setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("00000")) + 16);
    setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("关联禁止仕官君主调整")) + 16);
    setColumnWidth(
        2, fm.horizontalAdvance(QStringLiteral("武将【2164：某某某】的禁止仕官君主，原【2164】调整为【2164】")) + 16);
    setColumnWidth(3, fm.horizontalAdvance(m_model->headerData(3, Qt::Horizontal).toString()) + 24);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        m_proxy->columnClicked(col);
        // Sorting moves rows, so the view scrolls to the topmost selected row in the new order.
        const QList<int> sel = selectedRowsInOrder();
        if (!sel.isEmpty())
            scrollTo(model()->index(sel.first(), 0));
    });
}

void RepListView::clearRows()
{
    m_model->clear();
}

void RepListView::FillRepLst(const QStringList& log)
{
    // Parses the log lines with the free function and appends the rows; existing rows stay, so
    // clearRows must come first to replace the log.
    m_model->append(trell::FillRepLst(log));
}

int RepListView::rowCountShown() const
{
    // Counts rows through the proxy, i.e. the rows the view shows.
    return model()->rowCount();
}

QString RepListView::textAt(int row, int column) const
{
    // Row and column are proxy coordinates, so the text comes from the sorted position.
    return model()->index(row, column).data().toString();
}

QList<int> RepListView::selectedRowsInOrder() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    // Sorting turns the selection into top-to-bottom display order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int RepListView::currentRow() const
{
    const QModelIndex cur = currentIndex();
    // The current row counts only if it is selected; otherwise the topmost selected row, or -1
    // with no selection.
    if (cur.isValid() && selectionModel()->isRowSelected(cur.row(), QModelIndex()))
        return cur.row();
    const QList<int> sel = selectedRowsInOrder();
    return sel.isEmpty() ? -1 : sel.first();
}

} // namespace trell
