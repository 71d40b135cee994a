/*
 * Test fixture for the main window. ScriptedPrompter stands in for every message box and file or
 * folder dialog: it records what was shown and answers from queues the test fills, and an empty
 * queue answers as a cancel would. MainFixture lays out its paths under its root folder and
 * optionally writes an ini with the demo game path. It then builds and shows the window with the
 * prompter injected. The helpers select records, open an editor through the list's popup action,
 * and check how the dialog answered OK.
 */
#include "gui_fixture.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/table_view.h"
#include "gui/main/main_lists.h"
#include <QPushButton>

namespace trell::test {

void ScriptedPrompter::inform(QWidget*, Icon icon, const QString& title, const QString& text)
{
    shown.append({icon, title, text});
}

// Records the prompt, then pops the next queued answer; with no answer queued it returns false, as
// Cancel would.
bool ScriptedPrompter::askOkCancel(QWidget*, Icon icon, const QString& title, const QString& text)
{
    shown.append({icon, title, text});
    if (okCancel.empty())
        return false;
    const bool a = okCancel.front();
    okCancel.pop_front();
    return a;
}

// The default index is ignored: with no queued choice the escape index is returned, as if the user
// pressed Escape.
int ScriptedPrompter::ask(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList&, int,
                          int escapeIndex)
{
    shown.append({icon, title, text});
    if (choices.empty())
        return escapeIndex;
    const int a = choices.front();
    choices.pop_front();
    return a;
}

// Every filter asked for is logged even when the queue is empty and an empty name, a cancelled
// dialog, is returned.
QString ScriptedPrompter::openFileName(QWidget*, const QString&, const QString&, const QString& filter)
{
    filters << filter;
    if (openFiles.empty())
        return {};
    const QString a = openFiles.front();
    openFiles.pop_front();
    return a;
}

// Besides the filter, logs the proposed name so tests can check what the save dialog would have
// offered.
QString ScriptedPrompter::saveFileName(QWidget*, const QString&, const QString& proposed, const QString& filter)
{
    filters << filter;
    proposedSaveNames << proposed;
    if (saveFiles.empty())
        return {};
    const QString a = saveFiles.front();
    saveFiles.pop_front();
    return a;
}

// Unlike the file dialogs, records nothing about the request; it only pops the next queued folder
// or returns empty.
QString ScriptedPrompter::browseFolder(QWidget*, const QString&, const QString&)
{
    if (folders.empty())
        return {};
    const QString a = folders.front();
    folders.pop_front();
    return a;
}

} // namespace trell::test

#include "gui/main/file_commands.h"
#include "gui/main/list_actions.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace trell::test {

namespace {

// The offscreen platform says it cannot propagate size hints every time a dialog is shown, and
// cannot raise a window brought to the front; that is noise in a test log.
QtMessageHandler g_previousHandler = nullptr;

// Drops only the two known offscreen messages; anything else goes on to the handler that was
// installed before, if there was one.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("does not support raise()")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, ctx, text);
}

} // namespace

void quietenPlatformNoise()
{
    // Installed after the test framework's own handler, which it then forwards to.
    static const bool installed = [] {
        g_previousHandler = qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(installed)
}

MainFixture::MainFixture(bool gamePath, const demo::DemoFolderOptions& options,
                         const std::function<void(MainOptions&, DemoFixture&)>& customise)
    : m_demo(options)
{
    quietenPlatformNoise();
    m_paths.exeDir = m_root.filePath(QStringLiteral("exe"));
    m_paths.configDir = m_root.filePath(QStringLiteral("config"));
    m_paths.installedDataRes = m_demo.paths().dataRes;
    m_paths.userDataRes = m_root.filePath(QStringLiteral("user/DataRes"));
    m_paths.backupDir = m_root.filePath(QStringLiteral("user/backups"));
    QDir().mkpath(m_paths.exeDir);
    // The ini uses CRLF lines; if the file cannot be opened it is silently left out.
    if (gamePath) {
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly))
            f.write("[Config]\r\nGamePath=" + m_demo.gamePath().toUtf8() + "\r\n");
    }
    MainOptions o;
    o.paths = m_paths;
    o.prompter = &prompter;
    // Runs after paths and prompter are set but before the window is built, so it can override
    // either or adjust the demo folder.
    if (customise)
        customise(o, m_demo);
    m_w = std::make_unique<TfrmMain>(o);
    m_w->show();
    // A window that never got exposed only warns; processEvents then lets pending show events run
    // before the test starts.
    if (!QTest::qWaitForWindowExposed(m_w.get()))
        qWarning("the main window was not shown");
    QCoreApplication::processEvents();
}

MainFixture::~MainFixture()
{
    // Leaving must not ask: the tests decide about unsaved edits themselves.
    m_w->undoStack().markSaved();
    m_w->close();
}

void makeUnsavedEdit(TfrmMain& w)
{
    // Toggles the lowest bit of lp5 through doc().run, so the change goes on the undo stack;
    // calling it twice restores the value.
    w.doc().run(QStringLiteral("test edit"), [](Scenario& s, QStringList&) { s.S13GlobalInfo.lp5 ^= 1; });
}

// ids must not be empty: the first becomes the current, only selected row and the rest are added
// as whole rows. open runs after selecting but before the popup is prepared and the edit action
// fires. The general lists use mniGenEdit instead of mniEdit.
int editRecords(MainFixture& fx, const QString& listName, const QList<int>& ids, const std::function<void()>& open)
{
    TfrmMain& w = fx.w();
    TableListView* v = w.list(listName);
    w.showList(listName);
    v->selectOnly(v->rowOfRecord(ids.first()));
    for (int id : ids.mid(1))
        v->selectionModel()->select(v->model()->index(v->rowOfRecord(id), 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    open();
    w.listActions().preparePopup(v);
    fx.trigger(listName == QLatin1String("lvGeneral") || listName == QLatin1String("lvI_General") ? "mniGenEdit"
                                                                                                  : "mniEdit");
    return 0;
}

void ok(EditorDialog* d)
{
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    // A dialog that refused its input stays open: close it, so that the test fails instead of waiting.
    if (d->isVisible()) {
        d->reject();
        QFAIL("OK was refused: the dialog stayed open");
    }
}

// Passes only if the dialog stays open and exactly one message appears with one line break per
// refused field. The focus must be on the control whose accessible name, followed by a full-width
// colon, starts the first field. Example: fields {"Name：…"} needs one '\n' in the text and focus
// on "Name". Only the first problem is reported.
void okRefused(EditorDialog* d, ScriptedPrompter& prompter, const QStringList& fields)
{
    const qsizetype before = prompter.shown.size();
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    QString problem;
    // Text is read only when exactly one new message was shown; otherwise it stays empty and the
    // count check reports the problem.
    const QString text = prompter.shown.size() == before + 1 ? prompter.lastText() : QString();
    const QWidget* focus = d->focusWidget();
    const QString focusName = focus ? focus->accessibleName() : QString();
    if (!d->isVisible())
        problem = QStringLiteral("the dialog closed");
    else if (prompter.shown.size() != before + 1)
        problem = QStringLiteral("not one message");
    else if (text.count(QLatin1Char('\n')) != fields.size())
        problem = QStringLiteral("other fields named: ") + text;
    else if (!fields.isEmpty() && (focusName.isEmpty() || !fields.front().startsWith(focusName + QStringLiteral("："))))
        problem = QStringLiteral("the first refused field lacks the focus: ") + focusName;
    for (const QString& f : fields) {
        if (problem.isEmpty() && !text.contains(f))
            problem = text + QStringLiteral(" lacks ") + f;
    }
    // Rejects a dialog still open before failing, so the test does not hang on it.
    if (!problem.isEmpty()) {
        if (d->isVisible())
            d->reject();
        QFAIL(qPrintable(problem));
    }
}

// Changes the scenario in place, not through doc().run, then resets the document and repaints all
// lists.
void setUpScenario(TfrmMain& w, const std::function<void(Scenario&)>& change)
{
    change(w.scenario());
    w.doc().reset();
    w.lists().repaintAll();
}

// Each interactive control under root needs an object name and an accessible name or button
// caption, and must take tab focus. Children of combos and item views and Qt's own qt_ widgets are
// skipped. At least one control must have been checked.
void checkReachable(QWidget* root)
{
    const QList<QWidget*> controls = root->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* c : controls) {
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c) &&
            !qobject_cast<QAbstractItemView*>(c) && !qobject_cast<QPlainTextEdit*>(c) &&
            !qobject_cast<QAbstractSpinBox*>(c))
            continue;
        bool part = false; // a part of a composite control (a combo's popup, a list's header)
        // The walk stops at root, so a combo or view above root does not exclude anything.
        for (QObject* p = c->parent(); p && p != root && !part; p = p->parent())
            part = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p);
        if (part || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++checked;
        QVERIFY2(!c->objectName().isEmpty(), qPrintable(c->metaObject()->className()));
        // A button without an accessible name of its own is read by its caption.
        const auto* button = qobject_cast<QAbstractButton*>(c);
        QVERIFY2(!c->accessibleName().isEmpty() || (button && !button->text().isEmpty()), qPrintable(c->objectName()));
        QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
    }
    QVERIFY(checked > 0);
}

QString MainFixture::iniFile() const
{
    return QDir(m_paths.exeDir).filePath(QStringLiteral("Trellmoor.ini"));
}

void MainFixture::trigger(const QString& actionName)
{
    // A missing action only warns and returns, so the test goes on and fails on what it checks
    // next.
    QAction* a = m_w->action(actionName);
    if (!a) {
        qWarning("no action %s", qPrintable(actionName));
        return;
    }
    a->trigger();
    QCoreApplication::processEvents();
}

void SharedScenarioTest::init()
{
    // Each test gets a fresh window and triggers mniShare, which must leave the scenario open;
    // cleanup destroys the fixture again.
    m_fx = std::make_unique<MainFixture>();
    m_fx->trigger(QStringLiteral("mniShare"));
    QVERIFY(s().isOpen());
}

void SharedScenarioTest::cleanup()
{
    m_fx.reset();
}

void SharedScenarioTest::openIndependent()
{
    // Opens scenario id 3 and expects its mode to be stSecPK.
    QVERIFY(w().fileCommands().openScenarioId(3));
    QCOMPARE(s().mode(), stSecPK);
}

} // namespace trell::test
