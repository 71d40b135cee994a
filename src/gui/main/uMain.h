#pragma once
// The main window: menus, the tabs with one list per table, the officer lists' side panels and the
// status bar. It is assembled from parts in their own files: MainLists (models and views),
// ListActions (popups, selection, copy, search), FileCommands (open, save, export, settings) and
// the side panels.

#include "doc/scenario_doc.h"
#include "gui/base/edit_selection.h"
#include "model/scenario.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"
#include "settings/sec_ini.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QAction;
class QTabWidget;
class QPushButton;
class QSplitter;

namespace trell {

class Prompter;
class MainLists;
class ListActions;
class FileCommands;
class TableListView;
class SwapPanel;
class AffinityPanel;
class OpsController;
class DocUndoStack;
class ToolsCommands;
class BackupSession;
class RecentMenu;
class BackupCommands;
class SourceWatcher;

struct MainOptions {
    AppPaths paths;               // settings file and DataRes folders (empty exeDir: the real ones)
    Prompter* prompter = nullptr; // message boxes and file dialogs (null: the real ones)
    QString demoFolder;           // game folder to use (and open) when none is configured
    QString openAtStart;          // a scenario file given on the command line
    int scenarioAtStart = -2;     // a scenario id to open at start (−2: none)
    QString tabAtStart;           // a list name ("lvCity") or tab caption to bring to the front
    int selectAtStart = -1;       // a record of that list to select (officer lists: show its affinities)
    int editAtStart = -1;         // a record of that list to open in its editor
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(MainOptions options = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // "【Lorvane】剧本信息修改器" followed by the version and build tag.
    static QString baseTitle();

    // Parts, for the commands and for tests.
    ScenarioDoc& doc() { return *m_doc; }
    DocUndoStack& undoStack() { return *m_undo; }
    Scenario& scenario() { return m_doc->scenario(); }
    const Scenario& scenario() const { return m_doc->scenario(); }
    RefLists& names() { return m_doc->names(); }
    TSecIni& ini() { return m_ini; }
    const AppPaths& paths() const { return m_options.paths; }
    Prompter& prompter() { return *m_prompter; }
    MainLists& lists() { return *m_lists; }
    ListActions& listActions() { return *m_actions; }
    FileCommands& fileCommands() { return *m_files; }
    EditSelection& selection() { return m_sel; }
    SwapPanel* swapPanel() const { return m_swapPanel; }
    // The affinity page of the officer list's side panel (PK shared or PK independent), the side
    // panel itself, the page of the tab "对换信息明细" and the swap and affinity commands.
    AffinityPanel* affinityPanel(bool independent) const { return independent ? m_affinityI : m_affinity; }
    QTabWidget* sidePanel(bool independent) const { return independent ? m_rzpgcI_Re : m_rzpgcRe; }
    QWidget* repPage() const { return m_repPage; }
    OpsController& ops() { return *m_ops; }
    // 导入登陆武将, the message colour viewer and the about box.
    ToolsCommands& tools() { return *m_tools; }
    // The backups of the game files this run writes ("恢复备份…" and every save).
    BackupSession& backups() { return *m_backups; }
    RecentMenu& recentMenu() { return *m_recent; }
    BackupCommands& backupCommands() { return *m_backupCommands; }
    SourceWatcher& sourceWatcher() { return *m_sourceWatcher; }
    TableListView* list(const QString& name) const;
    QAction* action(const QString& objectName) const;
    QLabel* statusPanel(int index) const;
    QTabWidget* outerTabs() const { return m_rzPgcMain; }
    QTabWidget* baseTabs() const { return m_rzpgcBase; }
    // The game folder in use: the configured one, or the demo folder while none is configured.
    QString gamePath() const;
    bool usingDemoFolder() const { return m_usingDemo; }

    // The tabs of a scenario mode; moves the swap panel to the officer list of the mode.
    void SetShow(TKT_SecMode mode);
    // Lists after a PK shared / PK independent scenario was loaded.
    void GetInfoToLst();
    void GetInfoToLstI();
    // After a successful open: lists, tabs, title, status, Save disabled.
    void showOpenedScenario(const QString& sourcePanelText);
    // Brings the tab (and inner page) of a list to the front. False when the list is not shown.
    bool showList(const QString& name);
    bool isListShown(const QString& name) const;
    // Unsaved changes: the history is not at the saved state.
    bool isModified() const;
    void setStatus(int panel, const QString& text);

    // Opens the editor of a list for its selected rows (double-click, Enter, "多项修改"); its OK is
    // one command of the document. Returns the dialog's result.
    int openEditor(TableListView* v);

    // The first showing's start-up (settings, lists, template, window size, start-up open).
    void startUp();
    void startAtList();

Q_SIGNALS:
    // An import (scenario data, registered officers, a table file) changed the scenario; the
    // integrity check runs after it.
    void importDone();
    // A scenario was opened and its lists are shown.
    void scenarioShown();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    void buildStatusBar();
    void buildTabs();
    void addOuterTab(QWidget* page, const QString& objectName, const QString& caption);
    QWidget* buildOfficerPage(const QString& listName, QTabWidget*& sidePanel, AffinityPanel*& affinity,
                              const QString& affinityList, const QString& hideButton);
    void toggleSidePanel(int tag, bool shown);
    // After a command, an undo or a redo: lists repaint; undo and redo select what they changed.
    void followChange(const DocChange& change);

    MainOptions m_options;
    ScenarioDoc* m_doc = nullptr;
    DocUndoStack* m_undo = nullptr;
    TSecIni m_ini;
    IniOutcome m_iniOutcome;
    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter* m_prompter = nullptr;
    MainLists* m_lists = nullptr;
    ListActions* m_actions = nullptr;
    FileCommands* m_files = nullptr;
    EditSelection m_sel;
    bool m_started = false;
    bool m_usingDemo = false;

    QLabel* m_status[4] = {};
    QTabWidget* m_rzPgcMain = nullptr;
    QTabWidget* m_rzpgcBase = nullptr;
    QPushButton* m_btnMsgColor = nullptr;
    QTabWidget* m_rzpgcRe = nullptr;
    QTabWidget* m_rzpgcI_Re = nullptr;
    AffinityPanel* m_affinity = nullptr;
    AffinityPanel* m_affinityI = nullptr;
    SwapPanel* m_swapPanel = nullptr;
    OpsController* m_ops = nullptr;
    ToolsCommands* m_tools = nullptr;
    std::unique_ptr<BackupSession> m_backups;
    RecentMenu* m_recent = nullptr;
    BackupCommands* m_backupCommands = nullptr;
    SourceWatcher* m_sourceWatcher = nullptr;
    QWidget* m_swapPageShared = nullptr;
    QWidget* m_swapPageIndep = nullptr;
    QWidget* m_repPage = nullptr;
};

} // namespace trell
