/*
 * Gives a command busy feedback on the GUI thread: the outermost BusyScope sets the wait cursor
 * and, once the work runs past the delay (or its last run did), opens a window-modal progress
 * dialog on a step. Nested scopes find the outer one through g_active and pass their steps to it.
 * Each scope records its duration per command name when it ends.
 */
#include "gui/base/busy.h"

#include <QApplication>
#include <QHash>
#include <QProgressDialog>

#include <algorithm>

namespace trell {

namespace {

int g_delay = kBusyDialogDelayMs;
BusyScope* g_active = nullptr; // the outermost scope at work

// Per command: how long its last run took, in milliseconds.
QHash<QString, qint64>& lastDurations()
{
    static QHash<QString, qint64> last;
    return last;
}

} // namespace

void BusyScope::setDialogDelay(int ms)
{
    // Negative delays are clamped to 0, which opens the dialog at the first step.
    g_delay = std::max(0, ms);
}

int BusyScope::dialogDelay()
{
    return g_delay;
}

BusyScope::BusyScope(QWidget* window, const QString& command)
    : m_window(window)
    , m_command(command)
    , m_slowBefore(lastDurations().contains(command) && lastDurations().value(command) >= g_delay)
{
    m_clock.start();
    // An inner scope neither sets the cursor nor becomes g_active; it only keeps the outer scope
    // to pass its steps to.
    if (g_active) {
        m_outer = g_active;
        return;
    }
    g_active = this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope()
{
    done();
}

void BusyScope::step(const QString& text)
{
    if (!m_active)
        return;
    if (m_outer) {
        m_outer->step(text);
        return;
    }
    m_step = text;
    // The dialog opens only on a step, never from the clock alone, so work with no step after the
    // delay shows no dialog.
    if (!m_dialog && (m_slowBefore || m_clock.elapsed() >= g_delay))
        showDialog();
    if (!m_dialog)
        return;
    m_dialog->setLabelText(text);
    // Paint the dialog; the user's input waits until the command is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyScope::showDialog()
{
    m_dialog = new QProgressDialog(m_step, QString(), 0, 0, m_window);
    m_dialog->setObjectName(QStringLiteral("dlgBusy"));
    m_dialog->setAccessibleDescription(m_dialog->objectName());
    m_dialog->setWindowTitle(m_command);
    m_dialog->setAccessibleName(m_command);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(320);
    m_dialog->show();
}

void BusyScope::done()
{
    if (!m_active)
        return;
    m_active = false;
    // Inner scopes record their duration under their own command name too, before returning
    // without touching the cursor or the dialog.
    lastDurations().insert(m_command, m_clock.elapsed());
    if (m_outer)
        return;
    g_active = nullptr;
    delete m_dialog;
    m_dialog = nullptr;
    QApplication::restoreOverrideCursor();
}

} // namespace trell
