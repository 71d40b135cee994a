#pragma once
// Every table list of the main window: its model, its proxy (sorting and filtering), its view and
// the pane that puts the filter line above it, built from the list descriptions. Filling after a
// load, repainting (and filtering again) after an edit and rebuilding on "刷新" all happen here.

#include "gui/base/list_sort_proxy.h"
#include "model/sec_types.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace trell {

class Scenario;
struct RefLists;
struct ListDesc;
class TableListModel;
class TableListView;
class ListPane;

class MainLists : public QObject {
    Q_OBJECT
public:
    MainLists(const Scenario& s, const RefLists& names, QObject* parent = nullptr);
    ~MainLists() override;

    // Creates the view of a list (once) in its pane under the filter line; the caller puts the
    // pane (pane(view)) into its tab.
    TableListView* createView(const QString& name, QWidget* parent);
    TableListView* view(const QString& name) const;
    ListPane* pane(const TableListView* v) const;
    ListPane* pane(const QString& name) const;
    // The list on the page in front (the one the user looks at); null when the page shows none.
    TableListView* currentView() const;
    TableListView* viewByTag(int tag) const;
    std::vector<TableListView*> views() const;

    // After a scenario of `mode` was loaded: every list of the mode gets its rows.
    void fillForMode(TKT_SecMode mode);
    // Empties every list (no scenario).
    void clearAll();
    // "刷新" of one list: a sortable list goes back to record order and loses its selection; the
    // rows are produced again from the tables.
    void refresh(TableListView* v, TKT_SecMode mode);
    // The tables changed under these records (or all records): repaint.
    void repaint(TableListView* v, const QList<int>& records = {});
    void repaintAll();

    // The sort group shared by the city, prestige, independent item and officer lists and the swap
    // detail list.
    std::shared_ptr<TSortLst> sharedSortGroup() const { return m_sharedGroup; }
    void setForceColour(bool on);

private:
    struct Entry {
        const ListDesc* desc = nullptr;
        TableListModel* model = nullptr;
        ListSortProxy* proxy = nullptr;
        TableListView* view = nullptr;
        ListPane* pane = nullptr;
    };
    Entry* entry(const QString& name);

    const Scenario& m_s;
    const RefLists& m_names;
    std::map<QString, Entry> m_entries;
    std::shared_ptr<TSortLst> m_sharedGroup;
};

} // namespace trell
