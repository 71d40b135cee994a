#pragma once
// "导入登陆武将": the dialog that lists the officers of the game's registered-officer save
// (editdata_pk.s13), lets the user choose for each listed record the officer slot of the open
// scenario it goes into ("剧本武将编号") and which groups of properties are copied, and ticks the
// rows to import. The dialog only collects the choice: the list is a model over the rows core
// makes of the save (bushou_save.h), every numbering button is one function of bushou_import.h,
// and the import itself runs as one command of the document after the dialog closes with OK.

#include "import/bushou_import.h"
#include "model/sec_types.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace trell {

class Prompter;
struct RefLists;

// The rows of lvE_BuShou: the 40 texts of each listed record as core makes them, the officer id
// chosen for it and its check box. Rows are kept in the order shown; sorting reorders them, so the
// import takes the rows in the order the user sees.
class BushouListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BushouListModel(QObject* parent = nullptr);

    // A freshly loaded save: its rows, no ids chosen, no row ticked.
    void setRows(std::vector<BushouListRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Sorts the rows by the texts of a column as the list compares them (compareBushouCells);
    // rows with equal cells keep their order. Selections follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // "编号" of every row, in row order.
    std::vector<int> records() const;
    // "剧本武将编号" of every row, in row order.
    BushouTargets targets() const;
    // New ids for every row (the result of a numbering button), in row order.
    void setTargets(const BushouTargets& ids);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // "全选": every row's check box to this state.
    void setAllChecked(bool checked);
    // The rows as the import takes them: in row order, with id and check box.
    std::vector<BushouImportRow> importRows() const;

private:
    struct Row {
        BushouListRow list;
        int target = kNoBushouTarget;
        bool checked = false;
    };
    std::vector<Row> m_rows;
    QStringList m_captions;
};

// What the dialog needs of the program.
struct BushouImpContext {
    TKT_SecMode mode = stSharePK; // the open scenario's mode: which options can be chosen
    const RefLists& names;        // officer, tactic, minister trait and renown names of the list
    Prompter& prompter;           // file dialog and questions
    const BushouIDLst& lastIds;   // BushouIDLst: the assignment of the last import ("载入编号")
    bool simplifiedNames = false; // names shown in simplified characters
    QString startFolder;          // where the file dialog starts
};

class TfrmE_BushouImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmE_BushouImp(BushouImpContext ctx, QWidget* parent = nullptr);
    ~TfrmE_BushouImp() override;

    // The file field's button: the file dialog, then loadFile. Cancel does nothing.
    void btnFileClick();
    // Reads a registered-officer save and fills the list. A missing file or one that is not a
    // save disables "确定" and leaves the list (and the records behind it) as they were; only the
    // latter is reported. Returns whether the save was loaded.
    bool loadFile(const QString& path);

    // The loaded records (S13E_BushouArr), the rows to import and the chosen options; read them
    // after the dialog closed with OK.
    const BushouSave& save() const { return m_save; }
    std::vector<BushouImportRow> importRows() const { return m_model->importRows(); }
    // The options checked that the scenario's mode offers.
    BushouOptions options() const;

    BushouListModel* listModel() const { return m_model; }

    QTableView* lvE_BuShou;
    QLineEdit* btnFile; // the chosen save's path
    QToolButton* btnFileBrowse;
    QSpinBox* edtGenID;
    QPushButton* btnSetGenID; // "设定编号"
    QSpinBox* edtID;
    QPushButton* btnFillAll;  // "填充序列"
    QPushButton* btnFillSel;  // "所选填充"
    QPushButton* btnSameID;   // "同列表编号"
    QPushButton* btnClearID;  // "清除所有编号"
    QPushButton* btnAdaptive; // "自适应剧本"
    QPushButton* btnLoadID;   // "载入编号"
    std::array<QCheckBox*, kBushouOptionCount> chkOptions{};
    QCheckBox* chkAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildAssignment();
    QWidget* buildOptions();
    // The selected rows, top to bottom.
    std::vector<int> selectedRows() const;
    void btnOKClick();
    void headerClicked(int column);

    BushouImpContext m_ctx;
    BushouSave m_save;
    BushouListModel* m_model;
    // The list's sort direction flag (SortUD): 1 at start, flipped before every sort.
    int m_sortUD = 1;
};

} // namespace trell
