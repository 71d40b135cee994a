#pragma once
// Shared helpers of the GUI tests: a prompter that answers from a script and records every
// message, and a main window set up on a temporary folder.

#include "gui/base/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace trell::test {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };

    // Answers, consumed in order by the kind of question asked.
    std::deque<bool> okCancel;     // askOkCancel (default: Cancel)
    std::deque<int> choices;       // ask (default: the escape button)
    std::deque<QString> openFiles; // openFileName (default: cancelled)
    std::deque<QString> saveFiles; // saveFileName (default: cancelled)
    std::deque<QString> folders;   // browseFolder (default: cancelled)
    QList<Shown> shown;            // every message and question, in order
    QStringList proposedSaveNames; // what saveFileName proposed
    QStringList filters;           // filters of the file dialogs

    void inform(QWidget*, Icon icon, const QString& title, const QString& text) override;
    bool askOkCancel(QWidget*, Icon icon, const QString& title, const QString& text) override;
    int ask(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
            int defaultIndex, int escapeIndex) override;
    QString openFileName(QWidget*, const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& title, const QString& proposed, const QString& filter) override;
    QString browseFolder(QWidget*, const QString& start, const QString& title) override;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastTitle() const { return shown.isEmpty() ? QString() : shown.last().title; }
};

} // namespace trell::test

#include "demo_fixture.h"
#include "gui/base/edit_scheme.h"
#include "gui/main/uMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QApplication>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace trell::test {

// A main window on a temporary folder: its settings file and DataRes live there, the game folder
// is a demo folder, and every message box goes to `prompter`.
class MainFixture {
public:
    // gamePath: write a settings file whose GamePath is the demo folder (false: no settings file).
    explicit MainFixture(bool gamePath = true, const demo::DemoFolderOptions& options = {},
                         const std::function<void(MainOptions&, DemoFixture&)>& customise = {});
    ~MainFixture();

    TfrmMain& w() { return *m_w; }
    DemoFixture& demo() { return m_demo; }
    const AppPaths& paths() const { return m_paths; }
    QString iniFile() const;
    ScriptedPrompter prompter;

    // Triggers a menu or popup item by its object name and lets queued work run.
    void trigger(const QString& actionName);

private:
    QTemporaryDir m_root;
    DemoFixture m_demo;
    AppPaths m_paths;
    std::unique_ptr<TfrmMain> m_w;
};

// Base of the test classes whose every test function starts from a fresh main window with the
// demo's shared scenario open (init and cleanup are its own).
class SharedScenarioTest : public QObject {
    Q_OBJECT
protected:
    MainFixture& fx() { return *m_fx; }
    TfrmMain& w() { return m_fx->w(); }
    Scenario& s() { return m_fx->w().scenario(); }
    // Opens the demo's built-in scenario 3, an independent one.
    void openIndependent();

private Q_SLOTS:
    void init();
    void cleanup();

private:
    std::unique_ptr<MainFixture> m_fx;
};

// Leaves the open scenario with an unsaved change (one byte of the global info flipped, as one
// command of the document), so that commands that replace the scenario ask about it.
void makeUnsavedEdit(TfrmMain& w);

// Drops the offscreen platform's size-hint warnings from the test log.
void quietenPlatformNoise();

// Runs `fn` on the next visible top-level widget of type D (a modal dialog about to be exec'd).
template <class D>
void onNextDialog(std::function<void(D*)> fn, int tries = 200)
{
    QTimer::singleShot(10, [fn, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                fn(d);
                return;
            }
        }
        if (tries > 0)
            onNextDialog<D>(fn, tries - 1);
    });
}

// Selects the rows of `ids` (the first one current) and opens the list's editor through the
// popup's "多项修改"; `drive` works the dialog and closes it. Returns the dialog's result.
int editRecords(MainFixture& fx, const QString& listName, const QList<int>& ids, const std::function<void()>& open);

template <class D>
int edit(MainFixture& fx, const QString& listName, const QList<int>& ids, std::function<void(D*)> drive)
{
    int result = -1;
    editRecords(fx, listName, ids, [&result, drive] {
        onNextDialog<D>([&result, drive](D* d) {
            drive(d);
            result = d->result();
        });
    });
    return result;
}

// A dialog's controls by object name.
template <class D>
QLineEdit* edt(D* d, const char* name)
{
    return d->template findChild<QLineEdit*>(QString::fromLatin1(name));
}
template <class D>
QComboBox* cbb(D* d, const char* name)
{
    return d->template findChild<QComboBox*>(QString::fromLatin1(name));
}
template <class D>
QCheckBox* chk(D* d, const char* name)
{
    return d->template findChild<QCheckBox*>(QString::fromLatin1(name));
}
// Clicks "确定"; fails (and closes the dialog) when the dialog refused its input.
void ok(EditorDialog* d);
// Clicks "确定" on a dialog holding refused input: it must stay open, with one message naming
// each of `fields` ("武力：0-255") on a line of its own and the first of them focused. Fails (and
// closes the dialog) otherwise.
void okRefused(EditorDialog* d, ScriptedPrompter& prompter, const QStringList& fields);

// Every control a user works with (buttons, edits, spin boxes, combos, lists, memos) under `root`
// has an object name, a name for screen readers (its caption or label) and is reachable with the
// keyboard. Fails the calling test otherwise.
void checkReachable(QWidget* root);

// Changes the open scenario outside the history (test set-up): the result is the new start of
// the history, as if it had been loaded so, and every list shows it.
void setUpScenario(TfrmMain& w, const std::function<void(Scenario&)>& change);

} // namespace trell::test
