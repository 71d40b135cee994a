/*
 * Gives each table list view its own ListSheet. All sheets share one Env holding the document, the
 * prompter, the window and a status bar callback. Paste, fill down and set are added to both list
 * popups and to the Edit menu. Popup items act on the list the popup opened on; Edit items act on
 * the current list. A dock holds a QUndoView over the main undo stack. The window's modified flag
 * and a permanent status label follow the stack's clean state.
 */
#include "gui/main/sheet_controller.h"

#include "gui/base/doc_undo_stack.h"
#include "gui/base/list_sheet.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QUndoView>

namespace trell {

SheetController::SheetController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    ListSheet::Env env;
    env.doc = &m_main.doc();
    env.prompter = &m_main.prompter();
    env.window = &m_main;
    // Messages from a sheet stay in the status bar for 8000 ms.
    env.message = [this](const QString& text) { m_main.statusBar()->showMessage(text, 8000); };
    for (TableListView* v : m_main.lists().views())
        m_sheets[v] = new ListSheet(v, env);
    buildCommands();
    buildHistory();
    buildModifiedMark();
}

ListSheet* SheetController::sheet(const TableListView* v) const
{
    const auto it = m_sheets.find(v);
    // Null when the view has no sheet; every command checks for this before running.
    return it == m_sheets.end() ? nullptr : it->second;
}

ListSheet* SheetController::currentSheet() const
{
    return sheet(m_main.lists().currentView());
}

void SheetController::setAskText(std::function<bool(const QString&, QString&)> ask)
{
    m_askText = std::move(ask);
}

void SheetController::buildCommands()
{
    // The popups work on the list they opened on, the "编辑" menu on the list in front.
    struct Command {
        const char* popupName;
        const char* menuName;
        QString caption;
        std::function<void(ListSheet*)> run;
    };
    // Each entry names its popup action, its Edit menu action, its caption and its work, so both
    // menus get the same three commands.
    const Command commands[] = {
        {"mniCellPaste", "mniPaste", tr("粘贴"), [](ListSheet* s) { s->pasteClipboard(); }},
        {"mniCellFill", "mniFillDown", tr("向下填充"), [](ListSheet* s) { s->fillDown(); }},
        {"mniCellSet", "mniSetCells", tr("设为…"), [this](ListSheet* s) { runSet(s); }},
    };
    ListActions& actions = m_main.listActions();
    for (QMenu* popup : {actions.pmMain(), actions.pmGen()}) {
        // A missing popup is skipped.
        if (!popup)
            continue;
        popup->addSeparator();
        for (const Command& c : commands) {
            QAction* a = popup->addAction(c.caption);
            a->setObjectName(QString::fromLatin1(c.popupName));
            // run is captured by copy because the commands array ends with this function, while
            // the connection outlives it.
            connect(a, &QAction::triggered, this, [this, run = c.run] {
                if (ListSheet* s = sheet(m_main.listActions().popupList()))
                    run(s);
            });
        }
    }
    if (QMenu* edit = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"))) {
        edit->addSeparator();
        for (const Command& c : commands) {
            QAction* a = edit->addAction(c.caption);
            a->setObjectName(QString::fromLatin1(c.menuName));
            connect(a, &QAction::triggered, this, [this, run = c.run] {
                if (ListSheet* s = currentSheet())
                    run(s);
            });
        }
    }
}

void SheetController::runSet(ListSheet* s)
{
    // Without a hook set by setAskText, the sheet asks through its own dialog.
    if (!m_askText) {
        s->askAndSet();
        return;
    }
    // With no current cell nothing is asked. Otherwise the hook's caption is the current column's
    // header.
    const QModelIndex cur = s->view()->currentIndex();
    if (!cur.isValid())
        return;
    QString text;
    // The text is applied to the selection only when the hook returns true.
    if (m_askText(s->view()->model()->headerData(cur.column(), Qt::Horizontal).toString(), text))
        s->setSelected(text);
}

void SheetController::buildHistory()
{
    m_dock = new QDockWidget(tr("历史记录"), &m_main);
    m_dock->setObjectName(QStringLiteral("dockHistory"));
    m_history = new QUndoView(&m_main.undoStack(), m_dock);
    m_history->setObjectName(QStringLiteral("lvHistory"));
    m_history->setAccessibleName(tr("历史记录"));
    m_history->setEmptyLabel(tr("<打开时的状态>"));
    // The saved state carries the save icon.
    m_history->setCleanIcon(m_main.style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_dock->setWidget(m_history);
    m_main.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    // The dock starts hidden. Its toggle, with Ctrl+H, goes into the View menu, or onto the window
    // itself so the shortcut still works.
    m_dock->hide();
    QAction* toggle = m_dock->toggleViewAction();
    toggle->setObjectName(QStringLiteral("mniHistory"));
    toggle->setText(tr("历史记录"));
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    if (QMenu* view = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuView")))
        view->addAction(toggle);
    else
        m_main.addAction(toggle);
}

void SheetController::buildModifiedMark()
{
    m_modified = new QLabel(&m_main);
    m_modified->setObjectName(QStringLiteral("statModified"));
    m_modified->setAccessibleDescription(m_modified->objectName());
    m_main.statusBar()->addPermanentWidget(m_modified);
    // cleanChanged updates the mark on every change of clean state. scenarioShown refreshes it for
    // a newly shown scenario, whose clean state may match the previous one and so emit nothing.
    connect(&m_main.undoStack(), &QUndoStack::cleanChanged, this, &SheetController::showModified);
    connect(&m_main, &TfrmMain::scenarioShown, this, [this] { showModified(m_main.undoStack().isClean()); });
    showModified(true);
    m_modified->clear(); // nothing open yet
}

void SheetController::showModified(bool clean)
{
    // The window's modified flag drives the title mark; the label mirrors it.
    m_main.setWindowModified(!clean);
    m_modified->setText(clean ? tr("已保存") : tr("已修改"));
}

} // namespace trell
