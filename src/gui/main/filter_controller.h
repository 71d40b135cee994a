#pragma once
// The filter lines of the main window: "筛选当前列表" (Ctrl+L) puts the focus into the filter line
// of the list in front, and the status bar shows "显示 N / M 条" for that list while a filter is
// typed into its line. The lines themselves and the filtering belong to the lists (ListPane).

#include <QObject>

class QAction;
class QLabel;

namespace trell {

class TfrmMain;
class ListPane;

class FilterController : public QObject {
    Q_OBJECT
public:
    explicit FilterController(TfrmMain& main);

    // Ctrl+L: the filter line of the list in front gets the focus.
    void focusCurrentFilter();
    // The status bar's count follows the list in front.
    void showCount();

    QLabel* countPanel() const { return m_count; }

private:
    ListPane* currentPane() const;

    TfrmMain& m_main;
    QLabel* m_count = nullptr;
};

} // namespace trell
