/*
 * Adds a status-bar count of shown and total rows, and a Ctrl+L action, both for the list in
 * front. showCount runs when the current pane's shown rows change and when either tab widget
 * switches page. focusCurrentFilter passes the focus to the current pane's filter line.
 */
#include "gui/main/filter_controller.h"

#include "gui/base/list_pane.h"
#include "gui/base/table_view.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace trell {

FilterController::FilterController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    // Beside the selection count: both tell about the rows of the list in front.
    m_count = new QLabel(&m_main);
    m_count->setObjectName(QStringLiteral("statFilterCount"));
    m_count->setAccessibleDescription(m_count->objectName());
    m_count->setContentsMargins(0, 0, 12, 0);
    m_count->hide();
    // Inserted at status-bar position 1.
    m_main.statusBar()->insertWidget(1, m_count);

    QMenu* search = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuSearch"));
    // The action belongs to the Search menu when that exists; otherwise it is added to the window
    // so the shortcut still works.
    QAction* focus = new QAction(tr("筛选当前列表"), search ? static_cast<QObject*>(search) : &m_main);
    focus->setObjectName(QStringLiteral("mniFilter"));
    focus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    focus->setShortcutContext(Qt::WindowShortcut);
    if (search)
        search->addAction(focus);
    else
        m_main.addAction(focus);
    connect(focus, &QAction::triggered, this, &FilterController::focusCurrentFilter);

    for (TableListView* v : m_main.lists().views()) {
        if (ListPane* p = m_main.lists().pane(v)) {
            connect(p, &ListPane::rowsShownChanged, this, [this, p] {
                // Changes in panes that are not in front are ignored.
                if (p == currentPane())
                    showCount();
            });
        }
    }
    connect(m_main.outerTabs(), &QTabWidget::currentChanged, this, &FilterController::showCount);
    connect(m_main.baseTabs(), &QTabWidget::currentChanged, this, &FilterController::showCount);
}

ListPane* FilterController::currentPane() const
{
    TableListView* v = m_main.lists().currentView();
    return v ? m_main.lists().pane(v) : nullptr;
}

void FilterController::focusCurrentFilter()
{
    if (ListPane* p = currentPane())
        p->focusFilter();
}

void FilterController::showCount()
{
    ListPane* p = currentPane();
    // The label is hidden when no list is in front or its filter text is empty.
    if (!p || !p->hasFilterText()) {
        m_count->hide();
        return;
    }
    // Shows the shown rows over all rows, for example 3 of 120.
    m_count->setText(tr("显示 %1 / %2 条").arg(p->shownRows()).arg(p->totalRows()));
    m_count->show();
}

} // namespace trell
