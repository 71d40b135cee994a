#pragma once
// Finding quickly: Ctrl+G goes to a record id in the list in front, F3 / Shift+F3 find the next or
// previous row of that list by the last search (Ctrl+F's column and text), and "在所有列表中查找"
// looks a name or a number up in every list, showing the hits by list, record and column in a
// dock; a click on a hit brings its list to the front on that cell.

#include <QObject>

#include <functional>

class QDockWidget;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace trell {

class TfrmMain;
class TableListView;

class FindController : public QObject {
    Q_OBJECT
public:
    explicit FindController(TfrmMain& main);

    // Ctrl+G: asks for an id (here; null: an input dialog) and goes there.
    std::function<bool(int& id)> askId;
    bool goToId(int id);
    // F3 (forward) and Shift+F3. False when nothing was found.
    bool findNext(bool forward);
    // Fills the dock with the hits of `query`; returns how many.
    int searchAll(const QString& query);
    // Goes to the hit of a result item (a list's item goes to nothing).
    bool openHit(QTreeWidgetItem* item);

    QDockWidget* searchDock() const { return m_dock; }
    QLineEdit* searchEdit() const { return m_edit; }
    QTreeWidget* results() const { return m_results; }

private:
    void buildActions();
    void buildDock();
    TableListView* current() const;
    void note(const QString& text);

    TfrmMain& m_main;
    QDockWidget* m_dock = nullptr;
    QLineEdit* m_edit = nullptr;
    QTreeWidget* m_results = nullptr;
};

} // namespace trell
