/*
 * Builds the detail list lvRep on the swap page and three popup menus, then connects the officer
 * lists, list actions, affinity panels and swap buttons to the handlers below. Choosing an officer
 * sets m_curGenRal and rebuilds the affinity panel of the scenario mode: lvI_General and the
 * second panel for stSecPK, lvGeneral and the first panel otherwise. Every edit goes through
 * m_main.doc().run with a caption and a lambda that calls a core function on the Scenario, and the
 * dialogs read the shared EditSelection that the handlers fill first. Swap runs keep their log in
 * m_repLog, which showDetails copies into lvRep, and document changes refresh the panel and the
 * swap history.
 */
#include "gui/main/ops_controller.h"

#include "gui/base/busy.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"
#include "gui/ops/affinity_panel.h"
#include "gui/ops/rep_list.h"
#include "gui/ops/swap_panel.h"
#include "gui/ops/uGenRal.h"
#include "gui/ops/uGen_Nexus.h"
#include "ops/city_rep.h"
#include "ops/gen_ral.h"
#include "ops/gen_rep.h"
#include "ops/init_records.h"
#include "text/list_desc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace trell {

namespace {

// The object name is what item() matches on; the caption is only what the user sees.
QAction* addItem(QMenu* m, const char* name, const QString& caption)
{
    QAction* a = m->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Keeps the list's order and any duplicates.
std::vector<int> toVector(const QList<int>& ids)
{
    return std::vector<int>(ids.begin(), ids.end());
}

// The id typed into a swap edit; −1 when the text is no officer id.
int editId(const QLineEdit* e)
{
    return parseGeneralId(e->text());
}

} // namespace

OpsController::OpsController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    // m_lvRep must exist before buildMenus, whose select-all, copy and clear items connect to it,
    // and wire pops up the menus that buildMenus creates, so these three steps keep this order.
    m_lvRep = new RepListView(m_main.lists().sharedSortGroup(), m_main.repPage());
    m_main.repPage()->layout()->setContentsMargins(0, 0, 0, 0);
    m_main.repPage()->layout()->addWidget(m_lvRep);
    buildMenus();
    wire();
}

// Searches pmGenRal, then pmRe, then pmlvRe, and returns the first action whose object name
// matches, or nullptr when none does; the menus are only created by buildMenus.
QAction* OpsController::item(const QString& objectName) const
{
    for (QMenu* m : {m_pmGenRal, m_pmRe, m_pmlvRe}) {
        for (QAction* a : m->actions()) {
            if (a->objectName() == objectName)
                return a;
        }
    }
    return nullptr;
}

void OpsController::buildMenus()
{
    m_pmGenRal = new QMenu(&m_main);
    m_pmGenRal->setObjectName(QStringLiteral("pmGenRal"));
    // Runs only with an open scenario and the mode's officer list shown; editAffinity checks the
    // current officer and entry itself.
    connect(addItem(m_pmGenRal, "mniGenRalEdit", tr("多选修改")), &QAction::triggered, this, [this] {
        if (m_main.scenario().isOpen() && m_main.isListShown(modeOfficerList()))
            editAffinity();
    });
    connect(addItem(m_pmGenRal, "mniGenRalRefresh", tr("刷新")), &QAction::triggered, this, [this] {
        if (m_main.isListShown(modeOfficerList()))
            GetGenRalToLst();
    });
    connect(addItem(m_pmGenRal, "mniGenRalSelAll", tr("全选")), &QAction::triggered, this, [this] {
        if (m_main.isListShown(modeOfficerList()))
            modeAffinity()->selectAllRows();
    });
    m_pmGenRal->addSeparator();
    // clearAffinityEntries does its own checks and asks before it clears anything.
    connect(addItem(m_pmGenRal, "mniGenRalClear", tr("清除当前武将所选亲近感信息")), &QAction::triggered, this,
            [this] { clearAffinityEntries(); });

    SwapPanel* sp = m_main.swapPanel();
    m_pmRe = new QMenu(&m_main);
    m_pmRe->setObjectName(QStringLiteral("pmRe"));
    // The menu item clicks btnBat, so it takes the same path as the button, btnBatClick, with all
    // its checks.
    connect(addItem(m_pmRe, "mniBatRep", tr("批量对换")), &QAction::triggered, sp->btnBat, &QPushButton::click);
    // Clears only the widget's rows; the document is not touched, because no doc().run is
    // involved.
    connect(addItem(m_pmRe, "mniBatClear", tr("清空列表")), &QAction::triggered, this, [sp] { sp->lvRepBat->clear(); });
    QAction* del = addItem(m_pmRe, "mniBatDel", tr("删除所选"));
    // WidgetShortcut limits Delete to while lvRepBat has focus, and the action has to be added to
    // that widget for the shortcut to fire at all.
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetShortcut);
    sp->lvRepBat->addAction(del);
    connect(del, &QAction::triggered, this, [sp] { sp->removeSelectedBatchRows(); });

    m_pmlvRe = new QMenu(&m_main);
    m_pmlvRe->setObjectName(QStringLiteral("pmlvRe"));
    connect(addItem(m_pmlvRe, "mniRepSelAll", tr("全选")), &QAction::triggered, m_lvRep, &QAbstractItemView::selectAll);
    QAction* copy = addItem(m_pmlvRe, "mniRepCopyC", tr("复制所选内容到剪切板"));
    // Same pattern as Delete above: Copy acts only while m_lvRep has focus.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_lvRep->addAction(copy);
    connect(copy, &QAction::triggered, this, [this] {
        // With no current row nothing is copied and no message is shown.
        if (m_lvRep->currentRow() < 0)
            return;
        QClipboard* cb = QApplication::clipboard();
        if (!cb) {
            m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), msg::copyFailedNoClipboard());
            return;
        }
        // The text is built from the model's rows in the order selectedRowsInOrder gives them.
        cb->setText(selectionCopyText(m_lvRep->model(), m_lvRep->selectedRowsInOrder()));
    });
    // Empties the detail list only; m_repLog keeps its lines.
    connect(addItem(m_pmlvRe, "mniRepClear", tr("清空列表")), &QAction::triggered, m_lvRep, &RepListView::clearRows);
}

void OpsController::wire()
{
    ListActions& actions = m_main.listActions();
    // Both officer lists are wired whatever the mode; the filter handler ignores the list that is
    // not the mode's.
    for (const QString& name : {QStringLiteral("lvGeneral"), QStringLiteral("lvI_General")}) {
        TableListView* v = m_main.list(name);
        // Mouse press and Up/Down choose the officer; the panel follows at once.
        connect(v, &TableListView::recordChosen, this, [this](int record) { chooseGenRal(record); });
        // The panel never shows an officer the list's filter hides: it follows the current row
        // left, or shows nobody.
        connect(v->sortProxy(), &ListSortProxy::filtered, this, [this, v] {
            // Nothing to do when the list is not the mode's, when no officer is chosen, or when
            // the chosen officer still has a row after filtering.
            if (v != modeOfficers() || m_curGenRal < 0 || v->rowOfRecord(m_curGenRal) >= 0)
                return;
            // The filter hid the officer: the panel follows the list's current row, and with no
            // row left it shows nobody and m_curGenRal goes back to −1.
            const int row = v->currentRecordRow();
            if (row >= 0) {
                chooseGenRal(v->recordAt(row));
            } else {
                m_curGenRal = -1;
                modeAffinity()->clear();
            }
        });
    }
    // A find in either officer list chooses the officer; chooseGenRal then fills the panel of the
    // current mode.
    connect(&actions, &ListActions::officerFound, this, [this](TableListView* v, int record) {
        if (v == m_main.list(QStringLiteral("lvGeneral")) || v == m_main.list(QStringLiteral("lvI_General")))
            chooseGenRal(record);
    });
    connect(&actions, &ListActions::clearAffinityRequested, this, [this](TableListView* v) { Gen_ClearRal(v); });
    connect(&actions, &ListActions::relationRequested, this, [this](TableListView* v) { openRelations(v); });
    connect(&actions, &ListActions::initialiseRequested, this, [this](TableListView* v) { initialiseSelected(v); });
    // A newly shown scenario rebuilds the panel for the officer kept from before.
    connect(&m_main, &TfrmMain::scenarioShown, this, [this] { GetGenRalToLst(); });
    connect(&m_main.doc(), &ScenarioDoc::changed, this, &OpsController::followChange);

    // Both panels open the same pmGenRal, whose items act on modeAffinity(), not on the panel p
    // that was clicked.
    for (AffinityPanel* p : {m_main.affinityPanel(false), m_main.affinityPanel(true)}) {
        connect(p, &AffinityPanel::editRequested, this, [this] { editAffinity(); });
        connect(p->list, &QWidget::customContextMenuRequested, this,
                [this, p](const QPoint& pos) { m_pmGenRal->popup(p->list->viewport()->mapToGlobal(pos)); });
    }

    SwapPanel* sp = m_main.swapPanel();
    connect(sp->btnGenRep, &QPushButton::clicked, this, &OpsController::btnGenRepClick);
    connect(sp->btnAdd, &QPushButton::clicked, this, &OpsController::btnAddClick);
    connect(sp->btnBat, &QPushButton::clicked, this, &OpsController::btnBatClick);
    connect(sp->btnCityRep, &QPushButton::clicked, this, &OpsController::btnCityRepClick);
    connect(sp->lvRepBat, &QWidget::customContextMenuRequested, this,
            [this, sp](const QPoint& pos) { m_pmRe->popup(sp->lvRepBat->viewport()->mapToGlobal(pos)); });
    connect(m_lvRep, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_pmlvRe->popup(m_lvRep->viewport()->mapToGlobal(pos)); });
}

TableListView* OpsController::modeOfficers() const
{
    return m_main.list(modeOfficerList());
}

AffinityPanel* OpsController::modeAffinity() const
{
    return m_main.affinityPanel(m_main.scenario().mode() == stSecPK);
}

QString OpsController::modeOfficerList() const
{
    // stSecPK uses lvI_General; every other mode uses lvGeneral, matching the panel choice in
    // modeAffinity.
    return m_main.scenario().mode() == stSecPK ? QStringLiteral("lvI_General") : QStringLiteral("lvGeneral");
}

// ------------------------------------------------------------------ 亲近感

void OpsController::chooseGenRal(int id)
{
    // Ids outside 0 to kGeneralCount − 1 are ignored and the current officer stays as it was.
    if (id < 0 || id >= kGeneralCount)
        return;
    m_curGenRal = id;
    GetGenRalToLst();
}

void OpsController::GetGenRalToLst()
{
    TableListView* officers = modeOfficers();
    // In these cases the panel keeps whatever it showed before.
    if (!officers || officers->rowCountShown() == 0 || m_curGenRal == -1)
        return;
    // The trell:: qualifier is needed here: unqualified, the name would find this member function
    // instead of the core function of the same name.
    const GenRalPanel panel = trell::GetGenRalToLst(m_main.scenario(), m_main.names()[nlGeneral], m_curGenRal);
    // An invalid result leaves the panel unchanged.
    if (panel.valid)
        modeAffinity()->fill(panel);
}

EditSelection& OpsController::selectEntries(const std::vector<int>& entries)
{
    // Affinity entries are their own row positions and ids; both lists are cleared first.
    EditSelection& sel = m_main.selection();
    sel.SelIndexLst.clear();
    sel.SelIDLst.clear();
    for (const int k : entries) {
        sel.SelIndexLst << QString::number(k);
        sel.SelIDLst << QString::number(k);
    }
    // Returns the shared selection so callers can also set its current-record fields.
    return sel;
}

void OpsController::editAffinity()
{
    AffinityPanel* p = modeAffinity();
    // −1 when the panel has no current entry, in which case the dialog is not opened.
    const int cur = p->currentEntryRow();
    if (!m_main.scenario().isOpen() || m_curGenRal < 0 || cur < 0)
        return;
    const std::vector<int> entries = p->selectedEntries();
    EditSelection& sel = selectEntries(entries);
    sel.CurRecIndex = cur;
    // The current record's name is column 1 of the current entry row.
    sel.CurRecName = p->textAt(cur, 1);
    // The dialog runs modally with the document, the shared selection, the ini and the prompter,
    // and makes its edits itself.
    TfrmGenRal dlg(EditorContext{m_main.doc(), sel, m_main.ini(), m_main.prompter()}, m_curGenRal, &m_main);
    dlg.exec();
}

void OpsController::clearAffinityEntries()
{
    AffinityPanel* p = modeAffinity();
    if (!m_main.scenario().isOpen() || m_curGenRal < 0 || p->currentEntryRow() < 0)
        return;
    const QString question = tr("是否清空当前武将【%1】所选亲近感信息？\r\n要清除所有,全选后操作")
                                 .arg(generalName(m_main.names()[nlGeneral], m_curGenRal));
    if (!m_main.prompter().askOkCancel(&m_main, Prompter::Question, msg::titleHint(), question))
        return;
    const std::vector<int> entries = p->selectedEntries();
    // The shared selection is filled as well, though the command below is given the entries
    // directly.
    selectEntries(entries);
    const int general = m_curGenRal;
    m_main.doc().run(tr("清除亲近感"), [&](Scenario& s, QStringList&) { clearGenRalEntries(s, general, entries); });
}

void OpsController::Gen_ClearRal(TableListView* v)
{
    if (!v || !m_main.scenario().isOpen())
        return;
    // Needs both a current row and at least one selected row.
    const int curRow = v->currentRecordRow();
    if (curRow < 0 || v->selectedCount() == 0)
        return;
    if (!m_main.prompter().askOkCancel(&m_main, Prompter::Question, msg::titleHint(),
                                       tr("是否清除所选武将亲近感？\r\n要清除所有,全选后操作")))
        return;
    EditSelection& sel = m_main.selection();
    // GetLvSelLst fills the index and id lists from the list's selection; the ids given to the
    // core come from sel.ids() after that.
    v->GetLvSelLst(sel.SelIndexLst, sel.SelIDLst);
    sel.CurRecIndex = v->recordAt(curRow);
    sel.CurRecName = v->textAt(curRow, 1);
    const std::vector<int> ids = toVector(sel.ids());
    // Qualified again so that the core function is called, not this member.
    m_main.doc().run(tr("清除武将亲近感"), [&](Scenario& s, QStringList&) { trell::Gen_ClearRal(s, ids); });
}

void OpsController::openRelations(TableListView* v)
{
    // The relation fields exist in the PK shared officer table only (the popup offers the command
    // on lvGeneral alone).
    if (!v || v->desc().name != QLatin1String("lvGeneral") || !m_main.scenario().isOpen() ||
        m_main.scenario().mode() != stSharePK)
        return;
    const int curRow = v->currentRecordRow();
    if (curRow < 0 || v->selectedCount() == 0)
        return;
    EditSelection& sel = m_main.selection();
    v->GetLvSelLst(sel.SelIndexLst, sel.SelIDLst);
    sel.CurRecIndex = v->recordAt(curRow);
    sel.CurRecName = v->textAt(curRow, 1);
    // The relation dialog reads the selection filled just above.
    TfrmGen_Nexus dlg(EditorContext{m_main.doc(), sel, m_main.ini(), m_main.prompter()}, &m_main);
    dlg.exec();
}

// ------------------------------------------------------------------ 武将对换 and 城市对调

bool OpsController::swapAllowed() const
{
    const Scenario& s = m_main.scenario();
    // Swaps are refused unless a scenario is open in stSharePK or stSecPK mode.
    return s.isOpen() && (s.mode() == stSharePK || s.mode() == stSecPK);
}

void OpsController::showDetails(bool clearFirst)
{
    // Callers pass false when they have already cleared the list themselves.
    if (clearFirst)
        m_lvRep->clearRows();
    m_lvRep->FillRepLst(m_repLog);
}

void OpsController::followChange(const DocChange& change)
{
    // Every list repaints itself from the change (the window does that); the affinity panel shows
    // the current officer's entries as they are now, keeping the chosen entries.
    TableListView* officers = modeOfficers();
    AffinityPanel* p = modeAffinity();
    // The same guards as GetGenRalToLst, but refresh is used instead of fill.
    if (officers && officers->rowCountShown() > 0 && m_curGenRal != -1) {
        const GenRalPanel panel = trell::GetGenRalToLst(m_main.scenario(), m_main.names()[nlGeneral], m_curGenRal);
        if (panel.valid)
            p->refresh(panel);
    }
    // The history never claims a swap that is no longer in the data: undoing or redoing a swap
    // says so in one line.
    if (change.cause == DocChange::Cause::Command || change.history.isEmpty())
        return;
    // One line is shown as it is; three lines become the change text followed by （3条）. Any cause
    // other than Command and Undo is labelled 【重做】.
    const QString what = change.history.size() == 1 ? change.history.first()
                                                    : tr("%1（%2条）").arg(change.text).arg(change.history.size());
    m_main.swapPanel()->appendHistory(
        {(change.cause == DocChange::Cause::Undo ? tr("【撤销】%1") : tr("【重做】%1")).arg(what)});
}

void OpsController::btnGenRepClick()
{
    if (!swapAllowed())
        return;
    SwapPanel* sp = m_main.swapPanel();
    Prompter& pr = m_main.prompter();
    const QStringList& names = m_main.names()[nlGeneral];
    // Each id is −1 when its edit holds no officer id; checkRep decides what is acceptable.
    const int s = editId(sp->edtInitS), t = editId(sp->edtInitD);
    const RepCheck check = checkRep(s, t);
    if (check != RepCheck::Ok) {
        pr.inform(&m_main, Prompter::Warning, msg::titleError(), repCheckMessage(check));
        return;
    }
    if (!pr.askOkCancel(&m_main, Prompter::Question, msg::titleHint(), repQuestion(names, s, t)))
        return;
    // The old log and details are cleared before the run.
    m_repLog.clear();
    m_lvRep->clearRows();
    RepRunResult r;
    // r is filled inside the lambda, and run also gets a pointer to r.history.
    m_main.doc().run(
        tr("武将对换"), [&](Scenario& sc, QStringList& officerNames) { r = runRep(sc, officerNames, s, t); },
        &r.history);
    m_repLog = r.log;
    // false, because the detail list was already cleared above.
    showDetails(false);
    pr.inform(&m_main, Prompter::Information, msg::titleHint(), tr("对换完成！！！"));
    sp->appendHistory(r.history);
}

void OpsController::btnAddClick()
{
    SwapPanel* sp = m_main.swapPanel();
    // The trimmed texts are checked against the rows already in the batch; a duplicate is reported
    // as critical, any other failure as a warning.
    const QString source = sp->edtInitS->text().trimmed(), target = sp->edtInitD->text().trimmed();
    const RepBatchCheck check = checkRepBatchAdd(source, target, sp->batchRows());
    if (check != RepBatchCheck::Ok) {
        m_main.prompter().inform(&m_main, check == RepBatchCheck::Duplicate ? Prompter::Critical : Prompter::Warning,
                                 msg::titleError(), repBatchAddMessage(check));
        return;
    }
    const QStringList& names = m_main.names()[nlGeneral];
    // Parsed only after the check has passed; the names come from the officer name list.
    const int s = parseGeneralId(source), t = parseGeneralId(target);
    const QString nameS = generalName(names, s), nameT = generalName(names, t);
    sp->addBatchRow(source, nameS, target, nameT);
    // Adding a row writes a history line but does not touch the document.
    sp->appendHistory({repHistoryLine(s, nameS, t, nameT)});
}

void OpsController::btnBatClick()
{
    SwapPanel* sp = m_main.swapPanel();
    // An empty batch does nothing, without any message.
    if (!swapAllowed() || sp->lvRepBat->topLevelItemCount() == 0)
        return;
    Prompter& pr = m_main.prompter();
    if (!pr.askOkCancel(&m_main, Prompter::Question, msg::titleHint(), tr("是否要进行批量武将对换？")))
        return;
    BusyScope busy(&m_main, tr("批量对换"));
    busy.step(tr("正在对换武将…"));
    m_repLog.clear();
    // Rows run in list order, each on the result of the rows before it; a row that names no two
    // different officers is not swapped and gets its error line in the history.
    const std::vector<RepBatchRow> rows = sp->batchRows();
    RepRunResult r;
    m_main.doc().run(
        tr("批量对换"), [&](Scenario& s, QStringList& officerNames) { r = runRepBatch(s, officerNames, rows); },
        &r.history);
    m_repLog = r.log;
    busy.step(tr("正在刷新列表…"));
    sp->appendHistory(r.history);
    // With an empty log the detail list is left as it was; this handler does not clear it before
    // the run.
    if (!m_repLog.isEmpty())
        showDetails(true);
    // The busy indicator is closed before the completion message appears.
    busy.done();
    pr.inform(&m_main, Prompter::Information, msg::titleHint(), tr("对换完成！！！"));
}

void OpsController::btnCityRepClick()
{
    SwapPanel* sp = m_main.swapPanel();
    TableListView* officers = modeOfficers();
    // Needs a shown officer list with rows and a choice in both city boxes; the box indexes are
    // used directly as city numbers.
    if (!swapAllowed() || !officers || officers->rowCountShown() == 0 || sp->cbbCityS->currentIndex() < 0 ||
        sp->cbbCityD->currentIndex() < 0)
        return;
    Prompter& pr = m_main.prompter();
    const int a = sp->cbbCityS->currentIndex(), b = sp->cbbCityD->currentIndex();
    const CityRepCheck check = checkCityRep(a, b);
    if (check != CityRepCheck::Ok) {
        pr.inform(&m_main, Prompter::Warning, msg::titleError(), cityRepCheckMessage(check));
        return;
    }
    const QStringList& cityNames = m_main.names()[nlCity];
    if (!pr.askOkCancel(&m_main, Prompter::Question, msg::titleHint(), cityRepQuestion(cityNames, a, b)))
        return;
    m_repLog.clear();
    RepRunResult r;
    // No history pointer is passed here, and the city swap adds no line to the swap history.
    m_main.doc().run(tr("城市对调"),
                     [&](Scenario& s, QStringList& officerNames) { r = runCityRep(s, officerNames, cityNames, a, b); });
    m_repLog = r.log;
    pr.inform(&m_main, Prompter::Information, msg::titleHint(), tr("对调完成！！！"));
    // The details are shown after the message, and only when the run logged something.
    if (!m_repLog.isEmpty())
        showDetails(true);
}

// ------------------------------------------------------------------ 所选初始化

void OpsController::initialiseSelected(TableListView* v)
{
    Scenario& s = m_main.scenario();
    if (!v || !s.isOpen())
        return;
    const QString name = v->desc().name;
    const int curRow = v->currentRecordRow();
    // initSelectedVisible decides from the list name and the mode whether this command applies.
    if (!initSelectedVisible(name, s.mode()) || curRow < 0 || v->selectedCount() == 0)
        return;
    const InitQuestion q = initQuestion(name);
    // An empty question text means the list has no initialisation, so nothing runs.
    if (q.text.isEmpty() || !m_main.prompter().askOkCancel(&m_main, Prompter::Question, q.title, q.text))
        return;
    EditSelection& sel = m_main.selection();
    v->GetLvSelLst(sel.SelIndexLst, sel.SelIDLst);
    sel.CurRecIndex = v->recordAt(curRow);
    sel.CurRecName = v->textAt(curRow, 1);
    const std::vector<int> ids = toVector(sel.ids());
    const std::vector<TS13Tactic>& templ = m_main.names().TplTacticArr;
    // lvTactic resets tactics from the template, lvCorps resets corps, and any other list that
    // gets this far resets forces.
    m_main.doc().run(tr("所选初始化"), [&](Scenario& sc, QStringList&) {
        if (name == QLatin1String("lvTactic"))
            initTactics(sc, templ, ids);
        else if (name == QLatin1String("lvCorps"))
            initCorps(sc, ids);
        else
            initForces(sc, ids);
    });
}

} // namespace trell
