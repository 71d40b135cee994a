#pragma once
// The list view of one table: read-only, whole rows, grid lines, (multi-)selection, keyboard
// commands, and the mapping between the rows the user sees and the records they show.

#include <QStringList>
#include <QTableView>

#include <functional>

#include <vector>

namespace trell {

class TableListModel;
class ListSortProxy;
struct ListDesc;

class TableListView : public QTableView {
    Q_OBJECT
public:
    TableListView(TableListModel* model, ListSortProxy* proxy, QWidget* parent = nullptr);

    TableListModel* listModel() const { return m_model; }
    ListSortProxy* sortProxy() const { return m_proxy; }
    const ListDesc& desc() const;

    int rowCountShown() const;
    // Record shown in view row `row` (−1 when there is none).
    int recordAt(int row) const;
    // View row that shows `record` (−1 when it is not shown).
    int rowOfRecord(int record) const;
    // Selected view rows, top to bottom.
    QList<int> selectedRowsInOrder() const;
    int selectedCount() const;
    // The focused row when it is selected, else the topmost selected row; −1 without selection.
    int currentRecordRow() const;
    // Text of a cell in view coordinates.
    QString textAt(int row, int column) const;

    // Fills the selection lists that editors and commands receive: the view rows (decimal) and the
    // record ids (the caption column) of the selected rows, top to bottom. Both lists are cleared
    // first, so row positions never pair with stale record ids.
    void GetLvSelLst(QStringList& rows, QStringList& ids) const;

    // Selects exactly this row, makes it current and scrolls it into view.
    void selectOnly(int row);
    // Selects the rows of these records (the topmost becomes the current row) and shows it.
    void selectRecords(const std::vector<int>& records);
    void selectAllRows();
    void invertSelection();
    // Sizes the columns to their captions and the texts of the first rows.
    void fitColumns();
    // The next (or previous) editable cell after `from` in the order the user sees: along the row
    // through the shown columns, then on to the next row; invalid when there is none.
    QModelIndex nextEditableCell(const QModelIndex& from, bool forward) const;
    // Makes a cell current (its row selected, as a whole) and shows it.
    void goToCell(int row, int column);

    // Frozen columns: the first `count` columns (the id and the name) stay in place while the
    // list scrolls sideways. They are drawn by a second view over the left edge that shares the
    // model and the selection; the other columns cannot be moved in front of them.
    void setFrozenColumns(int count);
    int frozenColumns() const { return m_frozenCount; }
    QTableView* frozenView() const { return m_frozen; }
    // Shows a cell to the right of the frozen columns (or just its row, for a frozen cell).
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void selectionCountChanged(int count);
    void searchRequested();
    void editRequested();
    // Mouse press or Up/Down: the record the user is about to look at (officer lists).
    void recordChosen(int record);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab in a cell editor go on to the next editable cell.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int modelRowOf(int viewRow) const;
    // Around a filter: the rows the user selected are selected while they are shown. Hidden rows
    // are not selected (so no command reaches them), but the list remembers them until the user
    // selects anew: typing a filter key by key, or clearing it, does not lose the selection.
    void keepSelection();
    void restoreSelection();

    TableListModel* m_model;
    ListSortProxy* m_proxy;
    std::vector<int> m_keptRecords; // the user's selection, by record
    int m_keptCurrent = -1;
    bool m_kept = false;      // m_keptRecords holds the user's last selection
    bool m_filtering = false; // selection changes now come from a filter, not the user

    void placeFrozen();
    int frozenWidth() const;
    QTableView* m_frozen = nullptr;
    int m_frozenCount = 0;
    bool m_movingBack = false;
};

// Sizes the columns of a view to their captions and the texts of its first `sampleRows` rows
// (`text` gives a cell's text by view row and column), within sensible bounds; a column with check
// boxes gets room for them. Measuring a sample keeps long lists quick to show.
void fitColumnsToTexts(QTableView* v, int sampleRows, const std::function<QString(int row, int column)>& text);

} // namespace trell
