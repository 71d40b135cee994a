/*
 * Serves the rows of one table list to Qt views, computing every cell on request from its column's
 * text function over the scenario and name lists; only the row count is stored. Tooltips add why a
 * cell is read-only while editing is possible, a sort role hands out each column's numeric key,
 * and the force-colour list paints rows in the colours the scenario stores. Committed edits go to
 * the commit callback, and a refused edit is reported through cellRefused.
 */
#include "gui/base/table_model.h"

#include "gui/base/list_sort_proxy.h"

#include <QBrush>
#include <QColor>

namespace trell {

TableListModel::TableListModel(const ListDesc& desc, const Scenario& s, const RefLists& names, QObject* parent)
    : QAbstractTableModel(parent)
    , m_desc(desc)
    , m_s(s)
    , m_names(names)
{
}

int TableListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent index has no rows below it.
    return parent.isValid() ? 0 : m_rows;
}

int TableListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_desc.columns.size());
}

QString TableListModel::cellText(int row, int column) const
{
    // A row or column out of range gives an empty text instead of reading past the columns.
    if (row < 0 || row >= m_rows || column < 0 || column >= int(m_desc.columns.size()))
        return {};
    const TextContext ctx{m_s, m_names};
    return m_desc.columns[std::size_t(column)].text(ctx, row);
}

QVariant TableListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cellText(index.row(), index.column());
    case Qt::ToolTipRole: {
        const QString text = cellText(index.row(), index.column());
        if (!cellsEditable())
            return text;
        const CellSpec& cell = cellSpec(index.column());
        if (cell.editable())
            return text;
        // Read-only cells carry their reason only while editing is possible at all; e.g. text "12"
        // with reason R gives "12\nR", and an empty cell shows R alone.
        return text.isEmpty() ? cell.why : text + QLatin1Char('\n') + cell.why;
    }
    case kSortValueRole: {
        // Out-of-range cells, a column with no sort function, or a function answering nothing all
        // give an invalid QVariant.
        if (index.row() >= m_rows || index.column() >= int(m_desc.columns.size()))
            return {};
        const SortValueFn& value = m_desc.columns[std::size_t(index.column())].sortValue;
        if (!value)
            return {};
        const std::optional<qint64> v = value(TextContext{m_s, m_names}, index.row());
        return v ? QVariant::fromValue(*v) : QVariant();
    }
    case Qt::BackgroundRole:
        // Rows beyond the colour array are drawn in the view's normal colours.
        if (m_forceColour && m_desc.draw == ListDraw::ForceColour && index.row() < int(m_s.S13PowColorArr.size())) {
            const TS13PowColor c = m_s.S13PowColorArr[std::size_t(index.row())];
            return QBrush(QColor(c.R, c.G, c.B));
        }
        return {};
    case Qt::ForegroundRole:
        if (m_forceColour && m_desc.draw == ListDraw::ForceColour && index.row() < int(m_s.S13PowColorArr.size())) {
            // Keep the text readable on dark colours.
            const TS13PowColor c = m_s.S13PowColorArr[std::size_t(index.row())];
            // Brightness from 0 to 255 with weights of 299, 587 and 114 per thousand: pure blue
            // (0,0,255) gives 29 and white text, yellow (255,255,0) gives 225 and black text.
            const int luma = (299 * c.R + 587 * c.G + 114 * c.B) / 1000;
            return QBrush(luma < 110 ? QColor(Qt::white) : QColor(Qt::black));
        }
        return {};
    default: return {};
    }
}

QVariant TableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(m_desc.columns.size()))
        return shownCaption(m_desc.columns[std::size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TableListModel::setRows(int rows)
{
    beginResetModel();
    // A negative count becomes 0; the reset makes views drop their selection and current index.
    m_rows = std::max(0, rows);
    endResetModel();
}

void TableListModel::repaintAll()
{
    // With no rows there is no valid index to report, so nothing is emitted.
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

void TableListModel::repaintRecords(const QList<int>& records)
{
    for (int r : records) {
        // Record numbers outside the current rows are skipped.
        if (r >= 0 && r < m_rows)
            Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
    }
}

const CellSpec& TableListModel::cellSpec(int column) const
{
    static const CellSpec none;
    // The cell rules depend on the scenario's mode, so they are fetched again whenever the mode
    // differs from the one they were fetched for; the mutable cache lets const readers such as
    // flags fill it.
    if (!m_cells || m_cellsMode != m_s.mode()) {
        m_cellsMode = m_s.mode();
        m_cells = &listCells(m_desc, m_cellsMode);
    }
    // Columns beyond the rules get a default-built CellSpec.
    return column >= 0 && std::size_t(column) < m_cells->columns.size() ? m_cells->columns[std::size_t(column)] : none;
}

Qt::ItemFlags TableListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && cellsEditable() && cellSpec(index.column()).editable())
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !cellsEditable() || !cellSpec(index.column()).editable())
        return false;
    // The callback answers with an error text; an empty text means the change was made.
    const QString error = m_commit(index.row(), index.column(), value.toString());
    if (!error.isEmpty()) {
        // Returning false leaves the cell showing its old value.
        Q_EMIT cellRefused(index.row(), index.column(), error);
        return false;
    }
    return true;
}

void TableListModel::setForceColour(bool on)
{
    m_forceColour = on;
    // Repaints at once so switching the colours on or off shows without waiting for a change.
    repaintAll();
}

} // namespace trell
