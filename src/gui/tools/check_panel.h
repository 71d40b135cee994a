#pragma once
// The panel "剧本检查" beside the lists: the findings of the integrity check, one a row (severity,
// rule, record with its table, field, stored value, whether a fix is offered, what is wrong),
// "重新检查" and "修复所选". The panel only
// shows and collects: the window's controller runs the check, applies the fixes as one command of
// the document and jumps to the records.

#include "check/integrity_check.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace trell {

struct RefLists;
class CheckFindingModel;

class CheckPanel : public QWidget {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget* parent = nullptr);

    // Shows the findings of a check of `s`; record names come from the lists' texts. The
    // selection is lost. `note` is said after the count (what the last fix changed).
    void showFindings(std::vector<CheckFinding> findings, const Scenario& s, const RefLists& names,
                      const QString& note = {});
    // No scenario to check.
    void clear();

    const std::vector<CheckFinding>& findings() const;
    int rowCount() const;
    // The findings of the selected rows, top to bottom, and those of them that have a fix.
    std::vector<CheckFinding> chosen() const;
    std::vector<CheckFinding> chosenWithFix() const;
    // Selects these rows (the first one current).
    void selectRows(const QList<int>& rows);
    QString textAt(int row, int column) const;

    enum Column { colSeverity, colRule, colRecord, colField, colValue, colFix, colMessage, kColumnCount };

    QLabel* lblSummary;
    QTableView* lvCheck;
    QPushButton* btnCheck;
    QPushButton* btnFix;

Q_SIGNALS:
    // Double-click or Enter on a finding: show record `record` of list `list` and edit it.
    void recordActivated(const QString& list, int record);
    void checkRequested();
    void fixRequested();

private:
    void updateButtons();

    CheckFindingModel* m_model;
};

} // namespace trell
