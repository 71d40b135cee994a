#include "gui/base/list_sort_proxy.h"

#include "gui/base/table_model.h"

namespace trell {

ListSortProxy::ListSortProxy(std::shared_ptr<TSortLst> group, std::vector<bool> numericColumns, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_group(std::move(group))
    , m_numeric(std::move(numericColumns))
{
    setDynamicSortFilter(false);
}

void ListSortProxy::columnClicked(int column)
{
    QAbstractItemModel* src = sourceModel();
    if (!src || column < 0 || column >= src->columnCount())
        return;
    m_group->SortCol = column;
    m_group->ATag = (column < int(m_numeric.size()) && m_numeric[std::size_t(column)]) ? 10 : 0;
    m_group->SortUD = m_group->SortUD == 0 ? 1 : 0;
    m_col = column;
    m_tag = m_group->ATag;
    m_ud = m_group->SortUD;

    const int rows = src->rowCount();
    m_numKeys.assign(std::size_t(rows), 0);
    m_textKeys.clear();
    const bool textual = column > 0 && m_group->ATag != 10;
    if (textual)
        m_textKeys.resize(std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = src->index(r, column);
        if (textual) {
            m_textKeys[std::size_t(r)] = i.data().toString();
        } else {
            const QVariant v = i.data(kSortValueRole);
            m_numKeys[std::size_t(r)] = v.isValid() ? v.toLongLong() : kBlankSortValue;
        }
    }
    m_sorted = true;
    // The proxy keeps no order of its own: drop the previous one, then sort by the keys.
    sort(-1);
    sort(0, Qt::AscendingOrder);
}

void ListSortProxy::setSourceModel(QAbstractItemModel* model)
{
    QSortFilterProxyModel::setSourceModel(model);
    m_listModel = qobject_cast<const TableListModel*>(model);
    // A rebuilt list shows its records in id order again.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_sorted = false;
        sort(-1);
    });
}

void ListSortProxy::resetOrder()
{
    m_sorted = false;
    sort(-1);
    invalidate();
}

void ListSortProxy::setRowFilter(ListFilter filter)
{
    const bool was = isFiltering();
    m_filter = std::move(filter);
    if (was || isFiltering())
        refilter();
}

void ListSortProxy::refilter()
{
    if (!m_listModel)
        return;
    // A full rebuild: every row is tested again and the rows left are put in the list's order
    // (the sort keys cover every record). Views keep the selection of the rows left.
    Q_EMIT aboutToFilter();
    invalidate();
    Q_EMIT filtered();
}

int ListSortProxy::sourceRowCount() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

bool ListSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_listModel || sourceParent.isValid() || m_filter.isEmpty())
        return true;
    return m_filter.matches(m_listModel->textContext(), sourceRow);
}

int ListSortProxy::compareRows(int left, int right) const
{
    const int col = m_col;
    const int ud = m_ud;
    if (col == 0) {
        const qint64 a = m_numKeys[std::size_t(left)], b = m_numKeys[std::size_t(right)];
        const int c = a < b ? -1 : (a > b ? 1 : 0);
        return ud == 1 ? -c : c;
    }
    if (m_tag == 10) {
        const qint64 a = m_numKeys[std::size_t(left)], b = m_numKeys[std::size_t(right)];
        const int c = a < b ? -1 : (a > b ? 1 : 0);
        return ud == 1 ? c : -c;
    }
    const int c = QString::compare(m_textKeys[std::size_t(left)], m_textKeys[std::size_t(right)], Qt::CaseInsensitive);
    return ud == 1 ? c : -c;
}

bool ListSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!m_sorted || left.row() >= int(m_numKeys.size()) || right.row() >= int(m_numKeys.size()) ||
        (m_col > 0 && m_tag != 10 && m_textKeys.size() != m_numKeys.size()))
        return left.row() < right.row();
    const int c = compareRows(left.row(), right.row());
    // Equal keys keep record order, so a sort is repeatable.
    return c != 0 ? c < 0 : left.row() < right.row();
}

} // namespace trell
