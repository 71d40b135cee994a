#pragma once
// Every table list of the main window: its model, its sort proxy (sortable lists) and its view,
// built from the list descriptions. Filling after a load, repainting after an edit and rebuilding
// on "刷新" all happen here.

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

class MainLists : public QObject {
    Q_OBJECT
public:
    MainLists(const Scenario& s, const RefLists& names, QObject* parent = nullptr);
    ~MainLists() override;

    // Creates the view of a list (once); the caller puts it into its tab.
    TableListView* createView(const QString& name, QWidget* parent);
    TableListView* view(const QString& name) const;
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
    };
    Entry* entry(const QString& name);

    const Scenario& m_s;
    const RefLists& m_names;
    std::map<QString, Entry> m_entries;
    std::shared_ptr<TSortLst> m_sharedGroup;
};

} // namespace trell
