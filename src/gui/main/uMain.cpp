/*
 * Builds the main window and holds the scenario document, its undo history, the lists and the
 * command objects that act on it. The constructor creates these parts and then the tabs, menus and
 * status bar, and it connects them. Settings are read at construction, but the reference names,
 * the template and any command-line open wait for the first show (startUp), with the open deferred
 * to the event loop. Every document change returns through followChange, which repaints the lists
 * and, after an undo or redo, selects the changed records. SetShow hides the tabs of other modes
 * and moves the one swap panel to the officer list of the mode.
 */
#include "gui/main/uMain.h"

#include "container/save_journal.h"
#include "container/table_directory.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/list_pane.h"
#include "gui/base/messages.h"
#include "gui/base/placement.h"
#include "gui/base/prompter.h"
#include "gui/base/side_tab_widget.h"
#include "gui/base/table_view.h"
#include "gui/editors/editor_registry.h"
#include "gui/main/backup_commands.h"
#include "gui/main/check_controller.h"
#include "gui/main/columns_controller.h"
#include "gui/main/file_commands.h"
#include "gui/main/filter_controller.h"
#include "gui/main/find_controller.h"
#include "gui/main/language_controller.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/map_controller.h"
#include "gui/main/ops_controller.h"
#include "gui/main/recent_menu.h"
#include "gui/main/script_commands.h"
#include "gui/main/secn_import_commands.h"
#include "gui/main/sheet_controller.h"
#include "gui/main/source_watcher.h"
#include "gui/main/table_file_controller.h"
#include "gui/main/tools_commands.h"
#include "gui/ops/affinity_panel.h"
#include "gui/ops/swap_panel.h"
#include "text/list_desc.h"
#include "util/backup.h"
#include "version.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace trell {

namespace {

// The outer tabs that show no list of their own: 基本信息 holds the pages of the lists whose parent
// tab it is; 对换信息明细 the swap detail list.
const char* const kBaseTab = "rztbBase";
const char* const kRepTab = "rztbRep";

// The list a page shows (by the page's object name), or null for the two tabs above.
const ListDesc* listOfPage(const QWidget* page)
{
    // A linear search over every description; the first one whose tab object name equals the
    // page's object name wins.
    for (const ListDesc& d : listDescs()) {
        if (d.tabObjectName == page->objectName())
            return &d;
    }
    return nullptr;
}

// Which tabs and pages a mode shows: a list's page as its description says, the others always.
bool shownInMode(const QWidget* page, TKT_SecMode mode)
{
    const ListDesc* d = listOfPage(page);
    return !d || d->shownIn(mode);
}

} // namespace

// Construction order matters. m_lists and m_actions must exist before buildTabs creates and
// attaches views. m_files must exist before buildMenus connects menu items to it. ToolsCommands
// comes after both, because it finds its actions and the button by object name and enables them.
TfrmMain::TfrmMain(MainOptions options, QWidget* parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
    , m_doc(new ScenarioDoc(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(baseTitle());
    setAcceptDrops(true);
    // A prompter passed in through the options is only borrowed. Otherwise the window makes its
    // own QtPrompter and keeps it in m_ownPrompter.
    if (m_options.prompter) {
        m_prompter = m_options.prompter;
    } else {
        m_ownPrompter = std::make_unique<QtPrompter>();
        m_prompter = m_ownPrompter.get();
    }
    // Settings are read when the window is created; the placement code applies to every window.
    if (m_options.paths.exeDir.isEmpty())
        m_options.paths = AppPaths::detect();
    // The outcome is kept, and a failure is reported with the start-up warnings once the window is
    // shown.
    m_iniOutcome = LoadSecIni(m_ini, GetIniName(m_options.paths));
    setShowPosition(m_ini.frmShowPosition);
    // One backup session for the run: the first save into a game file copies it first.
    QString backupDir = m_options.paths.backupDir;
    // With no backup folder configured, a "backups" folder beside the settings file is used.
    if (backupDir.isEmpty())
        backupDir = QFileInfo(m_ini.IniFile).absoluteDir().filePath(QStringLiteral("backups"));
    m_backups = std::make_unique<BackupSession>(backupDir, m_ini.BackupKeep);
    // The journals of unfinished saves live beside the backups.
    setSaveJournalFolder(backupDir);

    m_undo = new DocUndoStack(*m_doc, this);
    m_lists = new MainLists(m_doc->scenario(), m_doc->names(), this);
    ListActions::Env env;
    env.lists = m_lists;
    env.prompter = m_prompter;
    env.window = this;
    // These read the scenario at each call, so ListActions always sees the scenario that is open
    // at that moment.
    env.scenarioOpen = [this] { return scenario().isOpen(); };
    env.mode = [this] { return scenario().mode(); };
    // Status panel 0 shows the selection count.
    env.showSelectionCount = [this](const QString& t) { setStatus(0, t); };
    m_actions = new ListActions(env, this);
    m_files = new FileCommands(*this, this);

    buildTabs();
    buildMenus();
    buildStatusBar();
    m_ops = new OpsController(*this);
    new SecnImportCommands(*this);
    new FilterController(*this);
    new TableFileController(*this);
    new CheckController(*this);
    // Scripts and patches (after the compare panel, whose "导出补丁…" they answer).
    new ScriptCommands(*this);
    new MapController(*this);
    m_recent = new RecentMenu(*this);
    m_backupCommands = new BackupCommands(*this);
    m_sourceWatcher = new SourceWatcher(*this);
    new LanguageController(*this);
    // Lists edited like spreadsheets, the history dock and the modified mark.
    new SheetController(*this);
    // Frozen id and name columns; chosen and moved columns kept per list.
    new ColumnsController(*this);
    // Go to an id, find next and previous, search across every list.
    new FindController(*this);
    connect(m_actions, &ListActions::editRequested, this, [this](TableListView* v) { openEditor(v); });
    // Every document change, whether a command, an undo or a redo, goes to followChange.
    connect(m_doc, &ScenarioDoc::changed, this, &TfrmMain::followChange);
    // The modified mark is the history's distance from the saved state.
    connect(m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { action(QStringLiteral("mniSave"))->setEnabled(!clean); });
    connect(m_actions, &ListActions::sidePanelToggled, this,
            [this](TableListView* v, bool shown) { toggleSidePanel(v->desc().tag, shown); });
    // Created after buildMenus and buildTabs. Its constructor looks up mniImpE_Bushou,
    // mniMsgColor, mniAbout, mniFields and btnMsgColor, which are built disabled, and enables each
    // one it finds.
    m_tools = new ToolsCommands(*this);
    // Uses the size from the settings here; startUp resizes and places the window again once its
    // frame is known.
    resize(m_ini.fWidth, m_ini.fHeight);
    // The main window follows the placement code as the dialogs do.
    placeWindow(this);
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::baseTitle()
{
    // "[*]": where the modified mark shows while there are unsaved changes.
    return tr("【Lorvane】剧本信息修改器 V%1 (%2)").arg(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildTag)) +
           QStringLiteral("[*]");
}

QString TfrmMain::gamePath() const
{
    return m_ini.GamePath;
}

TableListView* TfrmMain::list(const QString& name) const
{
    return m_lists->view(name);
}

// Looks first among the window's QAction children, where the first match by object name wins, and
// then among the items of ListActions. Returns null if neither holds the name.
QAction* TfrmMain::action(const QString& objectName) const
{
    for (QAction* a : findChildren<QAction*>()) {
        if (a->objectName() == objectName)
            return a;
    }
    return m_actions->item(objectName);
}

QLabel* TfrmMain::statusPanel(int index) const
{
    // Only panels 0 to 3 exist. Any other index gives null, and setStatus then does nothing.
    return (index >= 0 && index < 4) ? m_status[index] : nullptr;
}

void TfrmMain::setStatus(int panel, const QString& text)
{
    QLabel* l = statusPanel(panel);
    if (!l)
        return;
    l->setText(text);
    // The fixed panels grow to their text in the language shown, so no text runs into the next.
    if (panel != 1)
        l->setMinimumWidth(std::max(l->minimumWidth(), l->fontMetrics().horizontalAdvance(text) + 16));
}

bool TfrmMain::isModified() const
{
    return m_undo->isModified();
}

void TfrmMain::followChange(const DocChange& change)
{
    m_lists->repaintAll();
    // After an ordinary command the lists only repaint, and the user's selection stays as it was.
    if (change.cause == DocChange::Cause::Command)
        return;
    // Undo and redo show what they changed: the records of the first changed table that a list of
    // this mode shows are selected in it, and its tab comes to the front.
    const TKT_SecMode mode = scenario().mode();
    // The first touched slot that has a list in this mode and a view wins, and the method returns
    // after selecting it. Slots without a list in this mode are skipped.
    for (int slot = 0; slot < kSecnSlotCount; ++slot) {
        if (!change.touches(slot))
            continue;
        const ListDesc* d = listOfSlot(slot, mode);
        TableListView* v = d ? list(d->name) : nullptr;
        if (!v)
            continue;
        showList(d->name);
        v->selectRecords(change.records[std::size_t(slot)]);
        return;
    }
    // Reached only when no table slot matched. The changed name lines are selected in the officer
    // list of the mode: lvI_General for stSecPK, lvGeneral otherwise.
    if (!change.nameLines.empty()) {
        const QString officers = mode == stSecPK ? QStringLiteral("lvI_General") : QStringLiteral("lvGeneral");
        if (TableListView* v = list(officers)) {
            showList(officers);
            v->selectRecords(change.nameLines);
        }
    }
}

void TfrmMain::buildTabs()
{
    m_rzPgcMain = new QTabWidget(this);
    m_rzPgcMain->setObjectName(QStringLiteral("rzPgcMain"));
    m_rzPgcMain->setAccessibleName(tr("表格"));
    m_rzPgcMain->setAccessibleDescription(QStringLiteral("rzPgcMain"));
    m_rzPgcMain->setDocumentMode(true);
    m_rzPgcMain->setUsesScrollButtons(true);

    // 基本信息 first, with the pages of its lists; then a tab per list; the swap details last.
    const QString baseCaption = tr("基本信息");
    auto* basePage = new QWidget(m_rzPgcMain);
    m_rzpgcBase = new SideTabWidget(basePage);
    m_rzpgcBase->setObjectName(QStringLiteral("rzpgcBase"));
    m_rzpgcBase->setAccessibleName(baseCaption);
    m_rzpgcBase->setAccessibleDescription(QStringLiteral("rzpgcBase"));
    // First pass: only the descriptions with a parent tab become inner pages of 基本信息, in the order
    // of listDescs. The second pass below gives every other list its own outer tab.
    for (const ListDesc& d : listDescs()) {
        if (d.parentTab.isEmpty())
            continue;
        QWidget* inner = new QWidget(m_rzpgcBase);
        inner->setObjectName(d.tabObjectName);
        inner->setAccessibleName(shownTab(d.tab));
        inner->setAccessibleDescription(inner->objectName());
        auto* lay = new QVBoxLayout(inner);
        lay->setContentsMargins(0, 0, 0, 0);
        TableListView* v = m_lists->createView(d.name, inner);
        m_actions->attach(v);
        lay->addWidget(m_lists->pane(v));
        m_rzpgcBase->addTab(inner, shownTab(d.tab));
    }
    // The button is left out of the layout. eventFilter places it by hand, and it stays disabled
    // until ToolsCommands enables it.
    m_btnMsgColor = new QPushButton(tr("MSG颜色"), basePage);
    m_btnMsgColor->setObjectName(QStringLiteral("btnMsgColor"));
    m_btnMsgColor->setAccessibleName(m_btnMsgColor->text());
    m_btnMsgColor->setAccessibleDescription(QStringLiteral("btnMsgColor"));
    m_btnMsgColor->setEnabled(false);
    // The button sits under the page strip, in the room the strip leaves free.
    basePage->installEventFilter(this);
    auto* baseLay = new QVBoxLayout(basePage);
    baseLay->setContentsMargins(0, 0, 0, 0);
    baseLay->addWidget(m_rzpgcBase);
    addOuterTab(basePage, QString::fromLatin1(kBaseTab), baseCaption);

    for (const ListDesc& d : listDescs()) {
        if (!d.parentTab.isEmpty())
            continue;
        QWidget* page = nullptr;
        // The two officer lists get a splitter page with a side panel. Every other list gets a
        // plain page holding its pane.
        if (d.name == QLatin1String("lvGeneral")) {
            page = buildOfficerPage(d.name, m_rzpgcRe, m_affinity, QStringLiteral("lvGenRal"),
                                    QStringLiteral("btnVisible"));
        } else if (d.name == QLatin1String("lvI_General")) {
            page = buildOfficerPage(d.name, m_rzpgcI_Re, m_affinityI, QStringLiteral("lvI_GenRal"),
                                    QStringLiteral("btn3"));
        } else {
            page = new QWidget(m_rzPgcMain);
            auto* lay = new QVBoxLayout(page);
            lay->setContentsMargins(0, 0, 0, 0);
            TableListView* v = m_lists->createView(d.name, page);
            m_actions->attach(v);
            lay->addWidget(m_lists->pane(v));
        }
        addOuterTab(page, d.tabObjectName, shownTab(d.tab));
    }

    // The page of 对换信息明细 gets only an empty layout here.
    m_repPage = new QWidget(m_rzPgcMain);
    new QVBoxLayout(m_repPage);
    addOuterTab(m_repPage, QString::fromLatin1(kRepTab), tr("对换信息明细"));

    // There is one swap panel, parented to the window for now. SetShow moves it into the swap page
    // of the officer list that the mode shows.
    m_swapPanel = new SwapPanel(this);
    setCentralWidget(m_rzPgcMain);
}

// Fills the sidePanel and affinity members through the reference parameters, so the caller's
// member pointers are set on return.
QWidget* TfrmMain::buildOfficerPage(const QString& listName, QTabWidget*& sidePanel, AffinityPanel*& affinity,
                                    const QString& affinityList, const QString& hideButton)
{
    auto* page = new QWidget(m_rzPgcMain);
    auto* split = new QSplitter(Qt::Horizontal, page);
    TableListView* v = m_lists->createView(listName, split);
    m_actions->attach(v);
    sidePanel = new QTabWidget(split);
    sidePanel->setObjectName(listName == QLatin1String("lvGeneral") ? QStringLiteral("rzpgcRe")
                                                                    : QStringLiteral("rzpgcI_Re"));
    sidePanel->setAccessibleName(tr("亲近感与武将对换"));
    sidePanel->setAccessibleDescription(sidePanel->objectName());
    affinity = new AffinityPanel(affinityList, hideButton, sidePanel);
    sidePanel->addTab(affinity, tr("亲近感"));
    auto* swapPage = new QWidget(sidePanel);
    swapPage->setObjectName(listName == QLatin1String("lvGeneral") ? QStringLiteral("tsGenRep")
                                                                   : QStringLiteral("tsI_GenRep"));
    auto* swapLay = new QVBoxLayout(swapPage);
    swapLay->setContentsMargins(0, 0, 0, 0);
    sidePanel->addTab(swapPage, tr("武将对换"));
    // Remembers the swap page of each officer list, so SetShow can move the swap panel into it.
    if (listName == QLatin1String("lvGeneral"))
        m_swapPageShared = swapPage;
    else
        m_swapPageIndep = swapPage;
    split->addWidget(m_lists->pane(v));
    split->addWidget(sidePanel);
    // The list takes any extra width while the side panel keeps its own, starting at 800 and 320
    // pixels.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({800, 320});
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(split);
    // The tag picks the panel in toggleSidePanel: 6 stands for lvGeneral, and any other value for
    // the independent panel.
    const int tag = listName == QLatin1String("lvGeneral") ? 6 : 101;
    QTabWidget* panel = sidePanel;
    connect(affinity->btnHide, &QPushButton::clicked, this, [this, tag, panel] {
        // The new state is the opposite of the current one, so each click toggles the panel.
        const bool shown = panel->isHidden();
        toggleSidePanel(tag, shown);
    });
    return page;
}

void TfrmMain::toggleSidePanel(int tag, bool shown)
{
    // A single mniGenShowRal check mirrors whichever panel was toggled last.
    QTabWidget* panel = tag == 6 ? m_rzpgcRe : m_rzpgcI_Re;
    panel->setVisible(shown);
    if (QAction* a = m_actions->item(QStringLiteral("mniGenShowRal")))
        a->setChecked(shown);
}

void TfrmMain::buildMenus()
{
    // Menu items are enabled unless the call passes false.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, bool enabled = true) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    // Captions keep the "文件(F)" look of the game's tools; the letter opens the menu with Alt.
    QMenu* file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(add(file, "mniShare", tr("共享剧本")), &QAction::triggered, m_files, &FileCommands::mniShareClick);
    connect(add(file, "mniSelSec", tr("选择剧本...")), &QAction::triggered, m_files, &FileCommands::mniSelSecClick);
    connect(add(file, "mniOpenSec", tr("打开剧本文件")), &QAction::triggered, m_files, &FileCommands::mniOpenSecClick);
    file->addSeparator();
    // Save starts disabled and follows cleanChanged from then on.
    QAction* save = add(file, "mniSave", tr("保存"), false);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, m_files, &FileCommands::mniSaveClick);
    connect(add(file, "mniExpSec", tr("导出剧本数据")), &QAction::triggered, m_files, &FileCommands::mniExpSecClick);
    // These two are added disabled and are not connected here.
    add(file, "mniImpSec", tr("导入剧本数据"), false);
    add(file, "mniImpE_Bushou", tr("导入登陆武将"), false);
    file->addSeparator();
    connect(add(file, "mniExit", tr("退出")), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // The undo and redo actions come from the stack, which keeps their enabled state and text up
    // to date.
    QAction* undo = m_undo->createUndoAction(this, tr("撤销"));
    undo->setObjectName(QStringLiteral("mniUndo"));
    undo->setShortcut(QKeySequence::Undo);
    edit->addAction(undo);
    QAction* redo = m_undo->createRedoAction(this, tr("重做"));
    redo->setObjectName(QStringLiteral("mniRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(redo);

    QMenu* search = menuBar()->addMenu(tr("搜索(&S)"));
    search->setObjectName(QStringLiteral("mnuSearch"));
    // Stays disabled until showOpenedScenario enables it.
    QAction* find = add(search, "mniSearch", tr("查找武将信息"), false);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(find, &QAction::triggered, m_files, &FileCommands::mniSearchClick);

    QMenu* options = menuBar()->addMenu(tr("选项(&O)"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    connect(add(options, "mniSetPath", tr("指定游戏路径")), &QAction::triggered, m_files,
            &FileCommands::mniSetPathClick);
    QAction* pcolor = add(options, "mniPColor", tr("势力色绘制"));
    pcolor->setCheckable(true);
    pcolor->setChecked(m_ini.bAutoDraw);
    // The check is set before toggled is connected, so no signal fires for it, and the starting
    // colour mode is applied directly.
    m_lists->setForceColour(m_ini.bAutoDraw);
    connect(pcolor, &QAction::toggled, this, [this](bool on) { m_lists->setForceColour(on); });
    // Enabled and connected by ToolsCommands, as are mniFields and mniAbout below.
    add(options, "mniMsgColor", tr("MSG颜色代码查看"), false);
    connect(add(options, "mniGenName", tr("保存武将描述文本")), &QAction::triggered, m_files,
            &FileCommands::mniGenNameClick);

    QMenu* view = menuBar()->addMenu(tr("视图(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* statu = add(view, "mniStatu", tr("状态栏"));
    statu->setCheckable(true);
    statu->setChecked(true);
    connect(statu, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    QMenu* help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mniFields", tr("字段说明"), false);
    add(help, "mniAbout", tr("关于%1").arg(QString::fromUtf8(kProgramName)), false);
}

void TfrmMain::buildStatusBar()
{
    // Panel 0 shows the selection count, 1 the source, 2 the scenario mode and 3 the program name.
    // Only panel 1 stretches.
    static const int widths[4] = {100, 600, 120, 150};
    statusBar()->setObjectName(QStringLiteral("statMain"));
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("statMainPanel%1").arg(i));
        m_status[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(m_status[i], i == 1 ? 1 : 0);
    }
}

void TfrmMain::addOuterTab(QWidget* page, const QString& objectName, const QString& caption)
{
    page->setObjectName(objectName);
    page->setAccessibleName(caption);
    page->setAccessibleDescription(objectName);
    m_rzPgcMain->addTab(page, caption);
}

bool TfrmMain::isListShown(const QString& name) const
{
    const ListDesc* d = findList(name);
    // Any mode other than stSecPK is checked as stSharePK.
    return d && d->shownIn(scenario().mode() == stSecPK ? stSecPK : stSharePK);
}

bool TfrmMain::showList(const QString& nameOrCaption)
{
    // A list's name, its tab's caption (as shown, or in Chinese) or the tab's object name.
    auto names = [&nameOrCaption](const QWidget* page, const QString& caption) {
        const ListDesc* d = listOfPage(page);
        return nameOrCaption == caption || nameOrCaption == page->objectName() ||
               (d && (d->name == nameOrCaption || d->tab == nameOrCaption));
    };
    // Inner pages are searched first. A hidden tab never matches, so a list that the current mode
    // hides gives false.
    for (int i = 0; i < m_rzpgcBase->count(); ++i) {
        if (names(m_rzpgcBase->widget(i), m_rzpgcBase->tabText(i)) && m_rzpgcBase->isTabVisible(i)) {
            // Index 0 is the page of 基本信息, because buildTabs adds it first.
            m_rzPgcMain->setCurrentIndex(0);
            m_rzpgcBase->setCurrentIndex(i);
            return true;
        }
    }
    for (int i = 0; i < m_rzPgcMain->count(); ++i) {
        if (names(m_rzPgcMain->widget(i), m_rzPgcMain->tabText(i)) && m_rzPgcMain->isTabVisible(i)) {
            m_rzPgcMain->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void TfrmMain::SetShow(TKT_SecMode mode)
{
    for (int i = 0; i < m_rzPgcMain->count(); ++i)
        m_rzPgcMain->setTabVisible(i, shownInMode(m_rzPgcMain->widget(i), mode));
    for (int i = 0; i < m_rzpgcBase->count(); ++i)
        m_rzpgcBase->setTabVisible(i, shownInMode(m_rzpgcBase->widget(i), mode));

    // One swap panel serves both officer lists: it goes to the side panel of the mode's list.
    const bool shared = mode == stSharePK;
    QWidget* target = shared ? m_swapPageShared : m_swapPageIndep;
    // The panel is reparented only when the mode's target page changes. Its layout takes the
    // panel, and show is needed after setParent.
    if (m_swapPanel->parentWidget() != target) {
        m_swapPanel->setParent(target);
        target->layout()->addWidget(m_swapPanel);
        m_swapPanel->show();
    }
    // The side panel's visibility follows the mniGenShowRal check, and the panel opens at its
    // first page, 亲近感.
    const bool showPanel = m_actions->item(QStringLiteral("mniGenShowRal"))->isChecked();
    QTabWidget* panel = shared ? m_rzpgcRe : m_rzpgcI_Re;
    panel->setCurrentIndex(0);
    panel->setVisible(showPanel);
}

void TfrmMain::GetInfoToLst()
{
    m_lists->fillForMode(stSharePK);
}

void TfrmMain::GetInfoToLstI()
{
    m_lists->fillForMode(stSecPK);
}

void TfrmMain::showOpenedScenario(const QString& sourcePanelText)
{
    // A new scenario starts a new history, at its saved state.
    m_doc->reset();
    const TKT_SecMode mode = scenario().mode();
    if (mode == stSharePK)
        GetInfoToLst();
    else
        GetInfoToLstI();
    m_rzPgcMain->setCurrentIndex(0);
    m_rzpgcBase->setCurrentIndex(0);
    action(QStringLiteral("mniSearch"))->setEnabled(true);
    SetShow(mode);
    // The title becomes the base title followed by "-【scenario name】".
    setWindowTitle(tr("%1-【%2】").arg(baseTitle(), scenario().SecInfo.S_Name));
    setStatus(1, sourcePanelText);
    setStatus(2, mode == stSharePK ? tr("共享剧本") : tr("独立剧本"));
    Q_EMIT scenarioShown();
}

int TfrmMain::openEditor(TableListView* v)
{
    // Returns Rejected without opening anything when there is no view, no open scenario or no
    // editor for the list.
    if (!v || !scenario().isOpen() || !hasEditor(v->desc().editor))
        return QDialog::Rejected;
    const int curRow = v->currentRecordRow();
    if (curRow < 0 || v->selectedCount() == 0)
        return QDialog::Rejected;
    // The selection is stored in the shared m_sel, which the editor receives through its context.
    v->GetLvSelLst(m_sel.SelIndexLst, m_sel.SelIDLst);
    m_sel.CurRecIndex = v->recordAt(curRow);
    // Column 1 of the current row gives the record's name.
    m_sel.CurRecName = v->textAt(curRow, 1);
    std::unique_ptr<EditorDialog> dlg(
        createEditor(v->desc().editor, EditorContext{*m_doc, m_sel, m_ini, *m_prompter}, this));
    if (!dlg)
        return QDialog::Rejected;
    // The unique_ptr deletes the dialog once exec returns.
    return dlg->exec();
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // m_started makes startUp run on the first show only.
    if (!m_started) {
        m_started = true;
        startUp();
    }
}

void TfrmMain::startUp()
{
    // Game path: a configured folder always gets its trailing separator; without one, the demo
    // folder stands in for this run (it is never written to the settings file).
    completeGamePath(m_ini);
    // The demo folder is used only when no game path is configured and the folder exists.
    if (m_ini.GamePath.trimmed().isEmpty() && !m_options.demoFolder.isEmpty() &&
        QFileInfo(m_options.demoFolder).isDir()) {
        m_ini.GamePath = AddPathSlash(QDir(m_options.demoFolder).absolutePath());
        m_usingDemo = true;
    }
    // The demo folder brings the names of its own made-up scenarios.
    const QString demoNames = QDir(m_options.demoFolder).absoluteFilePath(QStringLiteral("DataRes"));
    // Names come from the demo's DataRes folder only when the demo is in use and that folder
    // exists; otherwise they come from the application paths. The call returns the files it could
    // not read.
    const QStringList unreadable = m_usingDemo && QFileInfo(demoNames).isDir() ? LoadInfoLst(names(), demoNames)
                                                                               : LoadInfoLst(names(), m_options.paths);
    QString templateError;
    LoadTacticTemplate(names(), m_options.paths.dataFile(QString::fromUtf8(kTacticTemplateFile)), &templateError);
    m_doc->reset();
    resize(m_ini.fWidth, m_ini.fHeight);
    placeWindow(this); // again, now that the frame around the window is known
    m_rzPgcMain->setCurrentIndex(0);
    m_rzpgcBase->setCurrentIndex(0);
    setStatus(3, QString::fromUtf8(kProgramName));
    setWindowTitle(baseTitle());
    m_swapPanel->fillCityChoosers(names()[nlCity]);
    // Shared mode is shown until a scenario opens.
    SetShow(stSharePK);

    // What the command line asked for, after the window is up.
    QStringList problems = unreadable;
    if (!m_iniOutcome.ok)
        problems << m_iniOutcome.error;
    if (!templateError.isEmpty())
        problems << templateError;
    // A zero-delay timer runs the warnings and the start-up open from the event loop, after the
    // window is on screen.
    QTimer::singleShot(0, this, [this, problems] {
        if (!problems.isEmpty())
            m_prompter->inform(this, Prompter::Warning, msg::titleInfo(), problems.join(QLatin1Char('\n')));
        bool opened = true; // a failed open has said why; no second message about its lists
        // A file on the command line comes first, then a scenario id (−2 means none), and then the
        // demo's scenario −1.
        if (!m_options.openAtStart.isEmpty())
            opened = m_files->openFile(m_options.openAtStart);
        else if (m_options.scenarioAtStart != -2)
            opened = m_files->openScenarioId(m_options.scenarioAtStart);
        else if (m_usingDemo)
            opened = m_files->openScenarioId(-1);
        // With nothing to open, opened stays true, so startAtList still runs.
        if (opened)
            startAtList();
    });
}

void TfrmMain::startAtList()
{
    // The list, record and editor the command line names; what cannot be found is said, not
    // silently skipped.
    if (m_options.tabAtStart.isEmpty())
        return;
    if (!showList(m_options.tabAtStart)) {
        m_prompter->inform(this, Prompter::Warning, msg::titleInfo(),
                           tr("没有名为“%1”的列表，或当前剧本不显示它。").arg(m_options.tabAtStart));
        return;
    }
    TableListView* v = m_lists->currentView();
    // An edit request takes precedence over a selection; when both are −1 nothing more happens.
    const int record = m_options.editAtStart >= 0 ? m_options.editAtStart : m_options.selectAtStart;
    if (!v || record < 0)
        return;
    const int row = v->rowOfRecord(record);
    if (row < 0) {
        m_prompter->inform(this, Prompter::Warning, msg::titleInfo(),
                           tr("列表“%1”中没有编号为 %2 的记录。").arg(m_options.tabAtStart).arg(record));
        return;
    }
    v->selectOnly(row);
    v->setFocus();
    if (m_options.editAtStart >= 0)
        openEditor(v);
    else
        Q_EMIT v->recordChosen(record);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e)
{
    // On each resize of the 基本信息 page, the button goes to the bottom left: x 2, y at the height
    // minus 34, the tab bar's width minus 4 (at least 60) wide, and 30 high. With a tab bar 120
    // wide on a page 600 high, that is (2, 566, 116, 30). raise keeps it above the side tabs.
    if (m_btnMsgColor && watched == m_btnMsgColor->parentWidget() && e->type() == QEvent::Resize) {
        const int w = m_rzpgcBase->tabBar()->sizeHint().width();
        m_btnMsgColor->setGeometry(2, m_btnMsgColor->parentWidget()->height() - 34, std::max(w - 4, 60), 30);
        m_btnMsgColor->raise();
    }
    // The filter never consumes the event.
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // When confirmLeave refuses, the event is ignored and the window stays open.
    if (!m_files->confirmLeave()) {
        e->ignore();
        return;
    }
    e->accept();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // Only a single local file ending in .s13, in any letter case, is accepted.
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        urls.first().toLocalFile().endsWith(QLatin1String(".s13"), Qt::CaseInsensitive))
        e->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // The extension is not checked again here, because Qt delivers a drop only after its
    // drag-enter was accepted.
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        e->acceptProposedAction();
        const QString path = urls.first().toLocalFile();
        // Deferred so the drop handler returns before any dialog of the open appears.
        QTimer::singleShot(0, this, [this, path] { m_files->openFileAsked(path); });
    }
}

} // namespace trell
