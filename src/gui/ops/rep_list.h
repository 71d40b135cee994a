#pragma once
// The swap detail list lvRep on the tab "对换信息明细": one row per log line of the last swap run
// ("序", "操作类型", "说明", "分类"), sortable by column in the sort group it shares with the city
// list and the other lists of that group ("序" and "分类" as numbers, the others as text).

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <vector>

namespace trell {

struct RepRow;
struct TSortLst;
class ListSortProxy;

class RepLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    void append(const std::vector<RepRow>& rows);

private:
    // The rows as logged; an operation and description are put into the interface language when
    // first shown (a batch logs tens of thousands of lines, most never scrolled to).
    mutable std::vector<QStringList> m_rows;
    mutable std::vector<bool> m_shown;
};

class RepListView : public QTableView {
    Q_OBJECT
public:
    RepListView(std::shared_ptr<TSortLst> sortGroup, QWidget* parent = nullptr);

    // Empties the list ("清空列表", and before every fill of a new run).
    void clearRows();
    // FillRepLst: appends one row per log line; the rows already in the list stay.
    void FillRepLst(const QStringList& log);

    int rowCountShown() const;
    QString textAt(int row, int column) const;
    // Selected view rows, top to bottom.
    QList<int> selectedRowsInOrder() const;
    // The focused row when it is selected, else the topmost selected row; −1 without selection.
    int currentRow() const;
    ListSortProxy* sortProxy() const { return m_proxy; }

private:
    RepLogModel* m_model;
    ListSortProxy* m_proxy;
};

} // namespace trell
