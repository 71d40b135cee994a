#pragma once
// One model for every table list: a list description says which columns exist and how each cell
// reads; row i shows record i. Texts are produced when a cell is painted, so a list always shows
// the tables as they are now; "refreshing" a list only tells its views to repaint.

#include "table/cell_edit.h"
#include "text/list_desc.h"

#include <QAbstractTableModel>

#include <functional>

namespace trell {

class TableListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableListModel(const ListDesc& desc, const Scenario& s, const RefLists& names, QObject* parent = nullptr);

    const ListDesc& desc() const { return m_desc; }
    // What the cell texts are made of (the scenario and the name lists).
    TextContext textContext() const { return TextContext{m_s, m_names}; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cellText(int row, int column) const;

    // Sets the number of rows (0 empties the list). Views lose their selection.
    void setRows(int rows);
    // Repaints every row (the tables changed).
    void repaintAll();
    // Repaints the rows of these records.
    void repaintRecords(const QList<int>& records);

    // The force-colour list draws each row on the colour it describes while this is on.
    void setForceColour(bool on);

    // Editing in the cells: a cell that shows one field is editable while `commit` is set; a text
    // the user commits goes to it (record, column, text) and it answers with an error, or an empty
    // text once the change is made. Read-only cells say why in their tooltip.
    using CellCommit = std::function<QString(int record, int column, const QString& text)>;
    void setCellCommit(CellCommit commit) { m_commit = std::move(commit); }
    bool cellsEditable() const { return bool(m_commit) && m_rows > 0; }
    const CellSpec& cellSpec(int column) const;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A committed text was refused (out of range, unknown name): the cell keeps its value.
    void cellRefused(int record, int column, const QString& error);

private:
    const ListDesc& m_desc;
    const Scenario& m_s;
    const RefLists& m_names;
    int m_rows = 0;
    bool m_forceColour = true;
    CellCommit m_commit;
    mutable const ListCells* m_cells = nullptr; // of m_cellsMode
    mutable TKT_SecMode m_cellsMode = stOther;
};

} // namespace trell
