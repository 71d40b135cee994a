/*
 * Builds one model per list description at construction and, on demand, its proxy, view and pane,
 * all indexed by list name. The fill, refresh, repaint and colour operations go over these entries
 * and skip the view-side parts of lists whose view was never created.
 */
#include "gui/main/main_lists.h"

#include "gui/base/list_pane.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "text/list_desc.h"

namespace trell {

MainLists::MainLists(const Scenario& s, const RefLists& names, QObject* parent)
    : QObject(parent)
    , m_s(s)
    , m_names(names)
    , m_sharedGroup(std::make_shared<TSortLst>())
{
    for (const ListDesc& d : listDescs()) {
        Entry e;
        e.desc = &d;
        // Models exist for every description from the start, so filling works before any view is
        // created.
        e.model = new TableListModel(d, m_s, m_names, this);
        // emplace keeps the first entry when two descriptions share a name.
        m_entries.emplace(d.name, e);
    }
}

MainLists::~MainLists() = default;

MainLists::Entry* MainLists::entry(const QString& name)
{
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

TableListView* MainLists::createView(const QString& name, QWidget* parent)
{
    Entry* e = entry(name);
    if (!e)
        return nullptr;
    // A second call returns the first view, and the new parent is then ignored.
    if (e->view)
        return e->view;
    // Every list filters through its proxy; only the sortable ones sort (their headers are clickable).
    auto group =
        e->desc->sortable && e->desc->sortGroup == SortGroup::Shared ? m_sharedGroup : std::make_shared<TSortLst>();
    std::vector<bool> numeric;
    // One flag per column, in column order, tells the proxy which columns sort numerically.
    for (const ColumnDesc& c : e->desc->columns)
        numeric.push_back(c.numericSort);
    e->proxy = new ListSortProxy(group, numeric, this);
    e->view = new TableListView(e->model, e->proxy);
    e->pane = new ListPane(e->view, parent);
    return e->view;
}

TableListView* MainLists::view(const QString& name) const
{
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second.view;
}

TableListView* MainLists::viewByTag(int tag) const
{
    // Entries are scanned in name order and the first one with the tag wins, even when its view is
    // still null.
    for (const auto& [name, e] : m_entries) {
        if (e.desc->tag == tag)
            return e.view;
    }
    return nullptr;
}

ListPane* MainLists::pane(const TableListView* v) const
{
    for (const auto& [name, e] : m_entries) {
        if (e.view == v)
            return e.pane;
    }
    return nullptr;
}

ListPane* MainLists::pane(const QString& name) const
{
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second.pane;
}

TableListView* MainLists::currentView() const
{
    // Pages behind others are hidden, so the visible list is the one in front.
    for (const auto& [name, e] : m_entries) {
        // The first visible view in name order is taken.
        if (e.view && e.view->isVisible())
            return e.view;
    }
    return nullptr;
}

std::vector<TableListView*> MainLists::views() const
{
    std::vector<TableListView*> out;
    // Follows description order, not name order, and leaves out lists that have no view.
    for (const ListDesc& d : listDescs()) {
        if (TableListView* v = view(d.name))
            out.push_back(v);
    }
    return out;
}

void MainLists::fillForMode(TKT_SecMode mode)
{
    for (auto& [name, e] : m_entries) {
        // A description without a row count callback gets no rows.
        e.model->setRows(e.desc->rowCount ? e.desc->rowCount(mode) : 0);
        if (e.view)
            e.view->fitColumns();
    }
}

void MainLists::clearAll()
{
    for (auto& [name, e] : m_entries)
        e.model->setRows(0);
}

void MainLists::refresh(TableListView* v, TKT_SecMode mode)
{
    if (!v)
        return;
    for (auto& [name, e] : m_entries) {
        if (e.view != v)
            continue;
        // Emptying first means the rows are produced anew even when the count stays the same.
        e.model->setRows(0);
        e.model->setRows(e.desc->rowCount ? e.desc->rowCount(mode) : 0);
    }
}

void MainLists::repaint(TableListView* v, const QList<int>& records)
{
    if (!v)
        return;
    if (records.isEmpty())
        v->listModel()->repaintAll();
    else
        v->listModel()->repaintRecords(records);
    // A filtering proxy is refiltered, so rows that no longer match, or now match, follow the
    // edit.
    if (v->sortProxy() && v->sortProxy()->isFiltering())
        v->sortProxy()->refilter();
}

void MainLists::repaintAll()
{
    // A filtered list shows the rows that match the tables as they are now.
    for (auto& [name, e] : m_entries) {
        e.model->repaintAll();
        if (e.proxy && e.proxy->isFiltering())
            e.proxy->refilter();
    }
}

void MainLists::setForceColour(bool on)
{
    for (auto& [name, e] : m_entries)
        e.model->setForceColour(on);
}

} // namespace trell
