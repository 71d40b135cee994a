/*
 * Provides go to id, find next and previous, and a search across all lists shown in a dock.
 * buildActions adds the menu actions. buildDock creates the hidden dock, whose edit runs searchAll
 * on Enter. Result items hold list name, record and column in the three roles, and openHit reads
 * them to bring that list to front and select the cell. goToId and openHit clear a list's filter
 * when the record is filtered out. findNext uses the search rule held by listActions.
 */
#include "gui/main/find_controller.h"

#include "gui/base/busy.h"
#include "gui/base/list_pane.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"
#include "text/list_search.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Where a result item leads.
constexpr int kListRole = Qt::UserRole + 1;
// Group items carry only kListRole, so openHit ignores them.
constexpr int kRecordRole = Qt::UserRole + 2;
constexpr int kColumnRole = Qt::UserRole + 3;

} // namespace

FindController::FindController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    buildActions();
    buildDock();
}

TableListView* FindController::current() const
{
    return m_main.lists().currentView();
}

void FindController::note(const QString& text)
{
    m_main.statusBar()->showMessage(text, 8000);
}

void FindController::buildActions()
{
    QMenu* search = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuSearch"));
    auto add = [this, search](const char* name, const QString& caption, const QKeySequence& key) {
        auto* a = new QAction(caption, search ? static_cast<QObject*>(search) : &m_main);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        if (search)
            search->addAction(a);
        else
            m_main.addAction(a);
        return a;
    };
    if (search)
        search->addSeparator();
    connect(add("mniGoToId", tr("转到编号…"), QKeySequence(Qt::CTRL | Qt::Key_G)), &QAction::triggered, this, [this] {
        TableListView* v = current();
        // An empty list opens no dialog.
        if (!v || v->listModel()->rowCount() == 0)
            return;
        // The suggested id is the current row's record, with negative values raised to 0.
        int id = std::max(0, v->recordAt(v->currentIndex().row()));
        bool ok = false;
        // When askId is set, it replaces the dialog, and its result decides whether to go.
        if (askId)
            ok = askId(id);
        else
            id = QInputDialog::getInt(&m_main, tr("转到编号"), tr("编号："), id, 0, v->listModel()->rowCount() - 1, 1,
                                      &ok);
        if (ok)
            goToId(id);
    });
    connect(add("mniFindNext", tr("查找下一个"), QKeySequence(Qt::Key_F3)), &QAction::triggered, this,
            [this] { findNext(true); });
    connect(add("mniFindPrev", tr("查找上一个"), QKeySequence(Qt::SHIFT | Qt::Key_F3)), &QAction::triggered, this,
            [this] { findNext(false); });
    connect(add("mniSearchAll", tr("在所有列表中查找…"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)),
            &QAction::triggered, this, [this] {
                m_dock->show();
                m_dock->raise();
                m_edit->setFocus();
                // Selecting the text lets a new query replace the last one.
                m_edit->selectAll();
            });
}

void FindController::buildDock()
{
    m_dock = new QDockWidget(tr("全部查找"), &m_main);
    m_dock->setObjectName(QStringLiteral("dockSearchAll"));
    auto* page = new QWidget(m_dock);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    m_edit = new QLineEdit(page);
    m_edit->setObjectName(QStringLiteral("edtSearchAll"));
    m_edit->setAccessibleName(tr("在所有列表中查找"));
    m_edit->setPlaceholderText(tr("名称或数字，回车查找"));
    m_edit->setClearButtonEnabled(true);
    m_results = new QTreeWidget(page);
    m_results->setObjectName(QStringLiteral("tvSearchAll"));
    m_results->setAccessibleName(tr("查找结果"));
    m_results->setHeaderLabels({tr("记录"), tr("列"), tr("内容")});
    m_results->setRootIsDecorated(true);
    m_results->setUniformRowHeights(true);
    auto* label = new QLabel(tr("查找内容："), page);
    label->setBuddy(m_edit);
    lay->addWidget(label);
    lay->addWidget(m_edit);
    lay->addWidget(m_results, 1);
    m_dock->setWidget(page);
    m_main.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_dock->hide();
    // Enter searches; activating or clicking a result opens it.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { searchAll(m_edit->text()); });
    connect(m_results, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openHit(item); });
    connect(m_results, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { openHit(item); });
}

bool FindController::goToId(int id)
{
    TableListView* v = current();
    if (!v)
        return false;
    // Ids are checked against all model rows, not only the rows shown.
    if (id < 0 || id >= v->listModel()->rowCount()) {
        note(tr("列表中没有编号 %1").arg(id));
        return false;
    }
    int row = v->rowOfRecord(id);
    // A negative row means the record exists but the filter hides it.
    if (row < 0) {
        // Hidden by the filter: the filter goes, the record shows.
        if (ListPane* p = m_main.lists().pane(v))
            p->clearFilter();
        row = v->rowOfRecord(id);
    }
    if (row < 0)
        return false;
    // The current column is kept; without a current cell, column 0 is used.
    const int column = v->currentIndex().isValid() ? v->currentIndex().column() : 0;
    v->goToCell(row, column);
    v->setFocus();
    Q_EMIT v->recordChosen(id);
    return true;
}

bool FindController::findNext(bool forward)
{
    TableListView* v = current();
    if (!v || v->rowCountShown() == 0)
        return false;
    const TSearchRule& rule = m_main.listActions().searchRule();
    // With no stored search text, LstSearchInfo runs instead, and the result is whether anything
    // is selected afterwards.
    if (rule.Str.isEmpty()) {
        m_main.listActions().LstSearchInfo(v);
        return v->selectedCount() > 0;
    }
    const int col = rule.AIndex;
    if (col < 0 || col >= v->model()->columnCount())
        return false;
    const int rows = v->rowCountShown();
    // With no current cell, the search starts just before the first row (forward) or just after
    // the last (backward).
    const int start = v->currentIndex().isValid() ? v->currentIndex().row() : (forward ? -1 : rows);
    for (int step = 1; step <= rows; ++step) {
        // The double modulo wraps negative values. With 5 rows and start 0, going back visits 4,
        // 3, 2, 1, 0.
        const int r = ((start + (forward ? step : -step)) % rows + rows) % rows;
        const QString t = v->textAt(r, col);
        // FindType selects a loose match: a prefix in column 0, a substring elsewhere. Without it,
        // only an exact match counts.
        const bool hit = col == 0 ? (rule.FindType ? t.startsWith(rule.Str) : t == rule.Str)
                                  : (rule.FindType ? t.contains(rule.Str) : t == rule.Str);
        if (!hit)
            continue;
        // A hit at or before the start going forward, or at or after it going back, means the
        // search wrapped. This includes the start row itself, found after a full round.
        if (forward ? r <= start : r >= start)
            note(forward ? tr("已从列表开头继续查找") : tr("已从列表末尾继续查找"));
        v->goToCell(r, col);
        v->setFocus();
        Q_EMIT v->recordChosen(v->recordAt(r));
        return true;
    }
    note(tr("找不到“%1”").arg(rule.Str));
    return false;
}

int FindController::searchAll(const QString& query)
{
    // Old results are cleared even when no search runs.
    m_results->clear();
    if (!m_main.scenario().isOpen() || query.trimmed().isEmpty())
        return 0;
    ListSearch found;
    {
        BusyScope busy(&m_main, tr("在所有列表中查找"));
        const TKT_SecMode mode = m_main.scenario().mode();
        found = searchAllLists(TextContext{m_main.scenario(), m_main.names()}, mode, query);
    }
    QTreeWidgetItem* group = nullptr;
    const ListDesc* groupList = nullptr;
    int inGroup = 0;
    // The group caption is set once its hits are counted, as the tab name followed by the count.
    auto closeGroup = [&] {
        if (group)
            group->setText(0, tr("%1（%2）").arg(shownTab(groupList->tab)).arg(inGroup));
    };
    for (const ListHit& h : found.hits) {
        // A new group starts whenever the list changes between consecutive hits.
        if (h.list != groupList) {
            closeGroup();
            group = new QTreeWidgetItem(m_results);
            groupList = h.list;
            inGroup = 0;
            group->setData(0, kListRole, h.list->name);
            group->setExpanded(true);
        }
        ++inGroup;
        auto* item = new QTreeWidgetItem(group);
        QString record = QString::number(h.record);
        // The record label adds the name from the list's name column, except when the hit is in
        // that column.
        if (h.list->nameColumn > 0 && h.column != h.list->nameColumn) {
            const QString name = h.list->columns[std::size_t(h.list->nameColumn)].text(
                TextContext{m_main.scenario(), m_main.names()}, h.record);
            if (!name.isEmpty())
                record += QLatin1Char(' ') + name;
        }
        item->setText(0, record);
        item->setText(1, shownCaption(h.list->columns[std::size_t(h.column)]));
        item->setText(2, h.text);
        item->setData(0, kListRole, h.list->name);
        item->setData(0, kRecordRole, h.record);
        item->setData(0, kColumnRole, h.column);
    }
    closeGroup();
    m_results->resizeColumnToContents(0);
    const int n = int(found.hits.size());
    if (n == 0)
        note(tr("所有列表中都找不到“%1”").arg(query.trimmed()));
    else if (found.cut)
        note(tr("找到超过 %1 处，只列出前 %1 处").arg(n));
    else
        note(tr("找到 %1 处").arg(n));
    return n;
}

bool FindController::openHit(QTreeWidgetItem* item)
{
    // Group items have no record role and open nothing.
    if (!item || !item->data(0, kRecordRole).isValid())
        return false;
    const QString list = item->data(0, kListRole).toString();
    TableListView* v = m_main.list(list);
    if (!v || !m_main.showList(list))
        return false;
    const int record = item->data(0, kRecordRole).toInt();
    int row = v->rowOfRecord(record);
    if (row < 0) {
        if (ListPane* p = m_main.lists().pane(v))
            p->clearFilter();
        row = v->rowOfRecord(record);
    }
    if (row < 0)
        return false;
    // Unlike goToId, the column comes from the hit, not from the current cell.
    v->goToCell(row, item->data(0, kColumnRole).toInt());
    Q_EMIT v->recordChosen(record);
    return true;
}

} // namespace trell
