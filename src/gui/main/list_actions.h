#pragma once
// What the user does with a table list besides editing: the popup menus, select all, invert,
// refresh, copy to the clipboard, and the searches.

#include "gui/main/uSearch.h"
#include "model/sec_types.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QMenu;
class QAction;
class QWidget;
class QAbstractItemModel;

namespace trell {

class TableListView;
class MainLists;
class Prompter;

class ListActions : public QObject {
    Q_OBJECT
public:
    struct Env {
        MainLists* lists = nullptr;
        Prompter* prompter = nullptr;
        QWidget* window = nullptr;
        std::function<bool()> scenarioOpen;
        std::function<TKT_SecMode()> mode;
        std::function<void(const QString&)> showSelectionCount; // status panel 0
    };
    explicit ListActions(Env env, QObject* parent = nullptr);

    // Wires a table list: popup menu, keys, selection count.
    void attach(TableListView* v);

    // The popup menus (pmMain for table lists, pmGen for the two officer lists).
    QMenu* pmMain() const { return m_pmMain; }
    QMenu* pmGen() const { return m_pmGen; }
    QAction* item(const QString& objectName) const;
    // Prepares pmMain or pmGen for `v` (enabled and visible items) as when it opens.
    void preparePopup(TableListView* v);
    TableListView* popupList() const { return m_popupList; }

    // The commands, on the given list.
    void selectAll(TableListView* v);
    void invertSelection(TableListView* v);
    void refresh(TableListView* v);
    void copySelection(TableListView* v);
    // Ctrl+F: search any column of the list.
    void LstSearchInfo(TableListView* v);
    // "查找武将信息": search an officer list by id prefix or exact name. Returns the record found or −1.
    int LstFind(TableListView* v);

    TSearchRule& searchRule() { return m_rule; }
    // Shows the search dialog (replaceable for tests); returns false when cancelled.
    std::function<bool(const QStringList& categories, TSearchRule& rule)> askSearch;

Q_SIGNALS:
    void editRequested(TableListView* v);
    void initialiseRequested(TableListView* v);
    void relationRequested(TableListView* v);
    void sidePanelToggled(TableListView* v, bool shown);
    void clearAffinityRequested(TableListView* v);
    void officerFound(TableListView* v, int record);

private:
    void showCount(TableListView* v);

    Env m_env;
    QMenu* m_pmMain = nullptr;
    QMenu* m_pmGen = nullptr;
    TableListView* m_popupList = nullptr;
    TSearchRule m_rule;
};

// The clipboard text of rows of a list: a header line of the captions, then per row the record id
// and every other cell; a tab after every cell, line breaks inside cells turned into tabs, and
// CR LF after every line.
QString selectionCopyText(const TableListView* v, const QList<int>& rows);
// The same for the rows of any list model (the swap detail list).
QString selectionCopyText(const QAbstractItemModel* model, const QList<int>& rows);

} // namespace trell
