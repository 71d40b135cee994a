/*
 * Puts the integrity check and the compare into the main window as two hidden docks, two File-menu
 * actions and a set of signal connections. Each check or compare runs under a BusyScope and hands
 * its results to the panel it belongs to. The scenario compared with is owned in m_other, and
 * takeOther replaces it only after a load succeeds. fixChosen and mergeChosen each run one
 * document command with m_running set, so followChange skips the refresh that command would
 * trigger; each then refreshes itself afterwards. Outside those commands, every document change or
 * newly shown scenario runs again only the panels that are shown.
 */
#include "gui/main/check_controller.h"

#include "check/integrity_check.h"
#include "check/scenario_diff.h"
#include "container/scenario_io.h"
#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/uMain.h"
#include "gui/main/uSelSecn.h"
#include "gui/tools/check_panel.h"
#include "gui/tools/compare_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace trell {

namespace {

// Dynamic property that bringUp sets on a dock once it has been sized, so that the first-time
// sizing happens only once per dock.
constexpr const char* kSizedProperty = "trellSized";
constexpr int kCheckPanelWidth = 480;    // room for the record, the field and most of the message
constexpr int kComparePanelHeight = 280; // a dozen differences

} // namespace

CheckController::CheckController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    // Must come before the connections below, which use m_checkPanel and m_comparePanel and would
    // otherwise connect null senders.
    buildDocks();
    addMenuItems();
    connect(&m_main, &TfrmMain::importDone, this, &CheckController::checkAfterImport);
    connect(&m_main, &TfrmMain::scenarioShown, this, &CheckController::followOpen);
    // Every document change, undo and redo included, reaches followChange.
    connect(&m_main.doc(), &ScenarioDoc::changed, this, &CheckController::followChange);

    connect(m_checkPanel, &CheckPanel::recordActivated, this,
            [this](const QString& list, int record) { showRecord(list, record, true); });
    connect(m_checkPanel, &CheckPanel::checkRequested, this, [this] { runCheck(); });
    connect(m_checkPanel, &CheckPanel::fixRequested, this, &CheckController::fixChosen);
    connect(m_comparePanel, &ComparePanel::recordActivated, this,
            [this](const QString& list, int record) { showRecord(list, record, false); });
    connect(m_comparePanel, &ComparePanel::otherRequested, this, &CheckController::mniCompareClick);
    connect(m_comparePanel, &ComparePanel::compareRequested, this, &CheckController::runCompare);
    connect(m_comparePanel, &ComparePanel::mergeRequested, this, &CheckController::mergeChosen);
}

CheckController::~CheckController() = default;

void CheckController::buildDocks()
{
    // Creates a dock around a panel; the object name also serves as its accessible description.
    auto dock = [this](const char* name, const QString& title, QWidget* panel, Qt::DockWidgetArea area) {
        auto* d = new QDockWidget(title, &m_main);
        d->setObjectName(QString::fromLatin1(name));
        d->setAccessibleName(title);
        d->setAccessibleDescription(d->objectName());
        d->setWidget(panel);
        m_main.addDockWidget(area, d);
        // Docks start hidden; followOpen and followChange use isHidden to decide which panels to
        // refresh or clear.
        d->hide();
        return d;
    };
    m_checkPanel = new CheckPanel;
    m_checkDock = dock("dockCheck", tr("剧本检查"), m_checkPanel, Qt::RightDockWidgetArea);
    m_comparePanel = new ComparePanel;
    m_compareDock = dock("dockCompare", tr("剧本比较"), m_comparePanel, Qt::BottomDockWidgetArea);
}

void CheckController::bringUp(QDockWidget* dock)
{
    // Read before show() so the first showing can be told apart from later ones.
    const bool first = !dock->property(kSizedProperty).toBool();
    dock->show();
    dock->raise();
    if (!first)
        return;
    // The first time, the panel takes a readable share of the window; later the user's size stays.
    dock->setProperty(kSizedProperty, true);
    // Takes the larger of the fixed size and two fifths of the window: a 1000-pixel-wide window
    // gives max(480, 400) = 480, and a 1500-pixel one gives 600.
    if (dock == m_checkDock)
        m_main.resizeDocks({dock}, {std::max(kCheckPanelWidth, m_main.width() * 2 / 5)}, Qt::Horizontal);
    else
        m_main.resizeDocks({dock}, {std::max(kComparePanelHeight, m_main.height() * 2 / 5)}, Qt::Vertical);
}

void CheckController::addMenuItems()
{
    // Both commands stand in the File menu above "退出", in a group of their own.
    auto* file = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QAction* exit = m_main.action(QStringLiteral("mniExit"));
    // Without a File menu both actions stay null, which is why followOpen tests them before use.
    if (!file)
        return;
    m_mniCheck = new QAction(tr("检查剧本…"), file);
    m_mniCheck->setObjectName(QStringLiteral("mniCheckSec"));
    m_mniCompare = new QAction(tr("比较剧本…"), file);
    m_mniCompare->setObjectName(QStringLiteral("mniCompareSec"));
    for (QAction* a : {m_mniCheck, m_mniCompare}) {
        a->setEnabled(false); // until a scenario is open
        file->insertAction(exit, a);
    }
    // Inserted after both actions and before "退出", so the separator falls between the new group
    // and "退出".
    file->insertSeparator(exit);
    connect(m_mniCheck, &QAction::triggered, this, &CheckController::mniCheckClick);
    connect(m_mniCompare, &QAction::triggered, this, &CheckController::mniCompareClick);
}

// ---- check

void CheckController::runCheck(const QString& note)
{
    const Scenario& s = m_main.scenario();
    // A closed scenario empties the panel rather than leaving the findings of an earlier one.
    if (!s.isOpen()) {
        m_checkPanel->clear();
        return;
    }
    BusyScope busy(&m_main, tr("检查剧本"));
    // The note, such as the count from fixChosen, is shown alongside the findings.
    m_checkPanel->showFindings(checkScenario(s), s, m_main.names(), note);
}

void CheckController::mniCheckClick()
{
    if (!m_main.scenario().isOpen())
        return;
    runCheck();
    bringUp(m_checkDock);
}

void CheckController::checkAfterImport()
{
    if (!m_main.scenario().isOpen())
        return;
    runCheck();
    // With nothing found, the dock keeps whatever visibility it had.
    if (!m_checkPanel->findings().empty()) {
        bringUp(m_checkDock);
    }
}

void CheckController::fixChosen()
{
    const std::vector<CheckFinding> chosen = m_checkPanel->chosenWithFix();
    if (chosen.empty() || !m_main.scenario().isOpen())
        return;
    std::size_t changed = 0;
    // Keeps followChange from checking inside the command; the check runs once afterwards,
    // carrying the note.
    m_running = true;
    {
        // The scope closes before runCheck, which opens its own.
        BusyScope busy(&m_main, tr("修复所选"));
        // changed is the size of the list applyCheckFixes returns, and it goes into the note.
        m_main.doc().run(tr("修复所选"),
                         [&](Scenario& s, QStringList&) { changed = applyCheckFixes(s, chosen).size(); });
    }
    m_running = false;
    runCheck(tr("修复所选：改动了 %1 个字段。").arg(changed));
    if (!m_compareDock->isHidden())
        runCompare();
}

// ---- compare

void CheckController::mniCompareClick()
{
    if (!m_main.scenario().isOpen())
        return;
    // Button 0 picks a file and 1 a game scenario; "取消" (2) falls through and does nothing.
    const int answer = m_main.prompter().ask(&m_main, Prompter::Question, tr("比较剧本"), tr("要与哪个剧本比较？"),
                                             {tr("剧本文件…"), tr("游戏中的剧本…"), tr("取消")}, 0, 2);
    if (answer == 0) {
        const Scenario& s = m_main.scenario();
        // The file dialog starts in the open file's folder only for a stand-alone scenario file;
        // otherwise the start folder is empty.
        const QString start = s.SecInfo.S_FType == ftSec ? QFileInfo(s.SecInfo.S_FileName).absolutePath() : QString();
        const QString path =
            m_main.prompter().openFileName(&m_main, tr("比较剧本"), start, tr("Lorvane剧本 (*.S13 *.s13)"));
        if (!path.isEmpty())
            compareWithFile(path);
    } else if (answer == 1) {
        if (m_main.gamePath().trimmed().isEmpty()) {
            m_main.prompter().inform(&m_main, Prompter::Warning, msg::titleInfo(),
                                     tr("尚未指定游戏路径，请先用菜单“选项”-“指定游戏路径”指定。"));
            return;
        }
        TfrmSelSecn dlg(&m_main);
        dlg.setWindowTitle(tr("比较剧本"));
        // The shared scenario is the one mods are most often compared with.
        dlg.cbbSec->insertItem(0, tr("共享剧本"), -1);
        dlg.cbbSec->setCurrentIndex(0);
        if (dlg.exec() == QDialog::Accepted)
            compareWithScenario(dlg.chosenId(), dlg.chosenName());
    }
}

bool CheckController::compareWithFile(const QString& path)
{
    auto other = std::make_unique<Scenario>();
    SecnOutcome o;
    {
        BusyScope busy(&m_main, tr("比较剧本"));
        // Loads into a fresh Scenario, so a failed load leaves m_other and the current comparison
        // as they were.
        o = openSecFile(*other, path);
    }
    // A result other than 1 is a failure. WrongMode and TooLarge give the wrong-format message,
    // UnknownKind gives the not-PK one, and any other error gives the read failure; the detail
    // follows after a blank line.
    if (o.result != 1) {
        QString text = msg::fileReadFailed();
        if (o.error == SecnError::WrongMode || o.error == SecnError::TooLarge)
            text = msg::fileWrongFormat();
        else if (o.error == SecnError::UnknownKind)
            text = msg::fileNotPK();
        if (!o.detail.isEmpty())
            text += QStringLiteral("\n\n") + o.detail;
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
        return false;
    }
    // The panel names the other scenario by its absolute path with native separators.
    return takeOther(std::move(other), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

bool CheckController::compareWithScenario(int id, const QString& name)
{
    const QString game = m_main.gamePath();
    QString source = game;
    // A DLC id is read from its own file, which must exist; every other id needs the archive in
    // the game folder.
    if (isDlcId(id)) {
        source = dlcPath(game, id);
        if (!QFileInfo::exists(source)) {
            m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                     msg::dlcMissing(QDir::toNativeSeparators(source)));
            return false;
        }
    } else if (!archiveExists(game)) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), msg::archiveMissing());
        return false;
    }
    auto other = std::make_unique<Scenario>();
    SecnOutcome o;
    {
        BusyScope busy(&m_main, tr("比较剧本"));
        o = OpenSecn(*other, source, id, name);
    }
    if (o.result != 1) {
        // Id −1 gets the shared-scenario message; any other id gets the selected-scenario one.
        QString text = id == -1 ? msg::openSharedFailed() : msg::openSelectedFailed();
        if (!o.detail.isEmpty())
            text += QStringLiteral("\n\n") + o.detail;
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
        return false;
    }
    return takeOther(std::move(other), name);
}

bool CheckController::takeOther(std::unique_ptr<Scenario> other, const QString& name)
{
    // Frees the previously compared scenario.
    m_other = std::move(other);
    m_otherName = name;
    runCompare();
    bringUp(m_compareDock);
    return true;
}

void CheckController::runCompare()
{
    const Scenario& s = m_main.scenario();
    // Without another scenario, or with none open, the panel is emptied.
    if (!m_other || !s.isOpen()) {
        m_comparePanel->clear();
        return;
    }
    BusyScope busy(&m_main, tr("比较剧本"));
    m_comparePanel->showDiff(compareScenarios(s, *m_other), s, m_main.names(), m_otherName);
}

void CheckController::mergeChosen()
{
    const std::vector<FieldDiff> chosen = m_comparePanel->chosenFields();
    if (chosen.empty() || !m_other || !m_main.scenario().isOpen())
        return;
    // Same guard as in fixChosen: the compare runs once after the command, not inside it.
    m_running = true;
    {
        BusyScope busy(&m_main, tr("采用所选"));
        m_main.doc().run(tr("采用所选"), [&](Scenario& s, QStringList&) { mergeFields(s, *m_other, chosen); });
    }
    m_running = false;
    runCompare();
    if (!m_checkDock->isHidden())
        runCheck();
}

// ---- following the document

void CheckController::showRecord(const QString& list, int record, bool edit)
{
    TableListView* v = m_main.list(list);
    // Nothing happens unless the list exists, can be shown and contains the record.
    if (!v || !m_main.showList(list) || v->rowOfRecord(record) < 0)
        return;
    v->selectRecords({record});
    v->setFocus();
    Q_EMIT v->recordChosen(record); // the officer lists' affinity panel follows
    if (edit)
        m_main.openEditor(v);
}

void CheckController::followChange(const DocChange&)
{
    // A command of this controller refreshes its panels itself once it ends.
    if (m_running)
        return;
    if (!m_checkDock->isHidden())
        runCheck();
    if (!m_compareDock->isHidden())
        runCompare();
}

void CheckController::followOpen()
{
    // Enabled from the first shown scenario on; nothing here disables them again.
    for (QAction* a : {m_mniCheck, m_mniCompare}) {
        if (a)
            a->setEnabled(true);
    }
    // A shown panel turns to the new scenario; a hidden one forgets the old one's results.
    if (m_checkDock->isHidden())
        m_checkPanel->clear();
    if (m_compareDock->isHidden())
        m_comparePanel->clear();
    // Refreshes the panels still shown against the new scenario; the change is empty because
    // followChange does not read it.
    followChange({});
}

} // namespace trell
