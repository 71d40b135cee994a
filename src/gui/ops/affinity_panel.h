#pragma once
// The page "亲近感" of an officer list's side panel: the affinity entries of the current officer
// (CurGenRal), 100 rows of entry number, officer name and signed value.

#include <QWidget>

#include <vector>

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace trell {

struct GenRalPanel;

class AffinityPanel : public QWidget {
    Q_OBJECT
public:
    // listName: "lvGenRal" (PK shared) or "lvI_GenRal" (PK independent); hideName: "btnVisible" or "btn3".
    AffinityPanel(const QString& listName, const QString& hideName, QWidget* parent = nullptr);

    // Rebuilds the rows and the group caption (GetGenRalToLst); the selection is lost.
    void fill(const GenRalPanel& panel);
    // No officer: the caption without a name and an empty list.
    void clear();
    // Every row and the caption as the panel is now; rows, selection and scroll position stay.
    void refresh(const GenRalPanel& panel);

    int rowCount() const;
    // The selected entries, top to bottom.
    std::vector<int> selectedEntries() const;
    // The focused row when it is selected, else the topmost selected row; −1 without selection.
    int currentEntryRow() const;
    QString textAt(int row, int column) const;
    void selectAllRows();

    QGroupBox* group;
    QPushButton* btnHide;
    QTreeWidget* list;

Q_SIGNALS:
    // A double-click on a row, or Enter in the list: edit the selected entries.
    void editRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace trell
