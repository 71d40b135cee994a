#pragma once
// The panel "剧本比较": every field in which the open scenario differs from another one, grouped by
// table and record (record name, field, the list column that shows it, this scenario's value and
// the other's, each as the stored number and as the list shows it), then the differing bytes
// outside the tables as offset ranges. A filter by table, a jump to the record, "采用所选". The
// panel only shows and collects: the window's controller loads the other scenario, compares and
// merges the chosen fields as one command of the document.

#include "check/scenario_diff.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace trell {

class DiffTreeModel;

class ComparePanel : public QWidget {
    Q_OBJECT
public:
    explicit ComparePanel(QWidget* parent = nullptr);
    ~ComparePanel() override;

    // Shows the compare of the open scenario `a` with another one (`otherName` says which).
    // Texts come from the lists of `a` as it is now; the table filter stays where the new compare
    // has that table.
    void showDiff(ScenarioDiff diff, const Scenario& a, const RefLists& names, const QString& otherName);
    // Nothing compared.
    void clear();

    const ScenarioDiff& diff() const { return m_diff; }
    // The differences of the selected rows in compare order: a table or record row stands for
    // every field it groups. Byte ranges outside the tables are never chosen.
    std::vector<FieldDiff> chosenFields() const;

    // The filter: a table slot, kAllTables or kBlobOnly.
    static constexpr int kAllTables = -1;
    static constexpr int kBlobOnly = -2;
    int tableFilter() const;
    void setTableFilter(int filter);

    enum Column { colItem, colColumn, colA, colTextA, colB, colTextB, kColumnCount };

    QLabel* lblSummary;
    QComboBox* cbbTable;
    QTreeView* lvDiff;
    QLabel* lblNote;
    QPushButton* btnOther;
    QPushButton* btnCompare;
    QPushButton* btnMerge;
    QPushButton* btnExportPatch; // "导出补丁…": every differing field as a patch file

Q_SIGNALS:
    // Double-click or Enter on a record or one of its fields.
    void recordActivated(const QString& list, int record);
    // "比较其他剧本…", "重新比较", "采用所选".
    void otherRequested();
    void compareRequested();
    void mergeRequested();
    // "导出补丁…"
    void exportPatchRequested();

private:
    void fillFilter(int keep);
    void rebuild();
    void updateButtons();

    ScenarioDiff m_diff;
    std::unique_ptr<DiffTexts> m_texts;
    DiffTreeModel* m_model;
};

} // namespace trell
