#pragma once
// Column sorting and row filtering of the table lists. Every table list goes through one proxy.
//
// Sorting (the sortable lists): a click on a header flips the direction of the list's sort group
// and sorts by that column: "编号" by record id, numeric columns by the value the model gives under
// kSortValueRole (a blank cell counts as 65535), the others as text ignoring letter case. Lists of
// one group share the direction, so a click in one list reverses the next sort in another.
//
// Filtering (every table list): the rows whose record does not pass the list's filter are hidden;
// a sorted list keeps its order among the rows left. Hidden rows leave the selection, so whatever
// works on the selected rows works on rows the user can see.

#include "text/list_filter.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace trell {

class TableListModel;

// The typed value a model gives for sorting a numeric cell (qint64; no value for a blank cell).
inline constexpr int kSortValueRole = Qt::UserRole + 1;
// What a blank numeric cell sorts as.
inline constexpr qint64 kBlankSortValue = 65535;

struct TSortLst {
    int SortCol = 0;
    int SortUD = 1; // flipped before every sort
    int ATag = 0;   // 10 marks a numeric column
};

class ListSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // numericColumns: the columns compared as integers (besides column 0).
    ListSortProxy(std::shared_ptr<TSortLst> group, std::vector<bool> numericColumns, QObject* parent = nullptr);

    // A click on the header of `column`.
    void columnClicked(int column);
    // Back to record order (after a rebuild of the list).
    void resetOrder();
    const TSortLst& group() const { return *m_group; }
    void setSourceModel(QAbstractItemModel* model) override;

    // The filter of the rows shown (a table list's model only; an invalid filter hides nothing).
    void setRowFilter(ListFilter filter);
    const ListFilter& rowFilter() const { return m_filter; }
    bool isFiltering() const { return !m_filter.isEmpty(); }
    // The tables changed: the rows that pass the filter now are shown, in the list's order.
    void refilter();
    // Rows of the list before filtering.
    int sourceRowCount() const;

Q_SIGNALS:
    // Around a change of the rows shown by a filter (set, cleared or applied again).
    void aboutToFilter();
    void filtered();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Compares two source rows under the group's current column and direction (negative: left first).
    int compareRows(int left, int right) const;

    std::shared_ptr<TSortLst> m_group;
    const TableListModel* m_listModel = nullptr; // the source when it is a table list
    ListFilter m_filter;
    std::vector<bool> m_numeric;
    // Sort keys of the column being sorted, per source row; built once per sort.
    std::vector<qint64> m_numKeys;
    std::vector<QString> m_textKeys;
    bool m_sorted = false;
    // Column, tag and direction of this list's last sort (the group may have moved on since).
    int m_col = 0;
    int m_tag = 0;
    int m_ud = 1;
};

} // namespace trell
