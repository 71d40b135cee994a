#pragma once
// Feedback while the window works. Everything runs on the GUI thread, so a command that can take
// longer than a blink (open, save, a batch swap, an import, a check, a compare, a table import)
// holds a BusyScope for as long as it works:
//
//     BusyScope busy(&m_main, tr("保存"));
//     busy.step(tr("正在备份原文件…"));
//     ...
//     busy.step(tr("正在写入剧本…"));
//     ...
//     busy.done(); // before the message that ends the command (or let the scope end)
//
// The wait cursor shows at once. Once the work has taken longer than about a second, the next
// step opens a progress dialog that names the step it is in; it stays, following the steps, until
// the scope ends. A command that took that long the last time shows the dialog from its first
// step. Nothing can be cancelled half-way (a command is one change of the document), and the
// user's input waits until the command is done. A scope made while another one is active (a
// command run by a command) adds its steps to the outer one.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace trell {

// How long work runs before the progress dialog appears.
inline constexpr int kBusyDialogDelayMs = 1000;

class BusyScope {
public:
    // `command` names the command (the dialog's title, and how its last duration is remembered).
    BusyScope(QWidget* window, const QString& command);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // The work enters a new step ("正在读取剧本…").
    void step(const QString& text);
    // The work is over: the cursor comes back and the dialog closes. The destructor does it too.
    void done();

    // The delay before the dialog appears (kBusyDialogDelayMs; 0 shows it at the first step).
    static void setDialogDelay(int ms);
    static int dialogDelay();

private:
    void showDialog();

    BusyScope* m_outer = nullptr; // the scope this one runs inside
    QPointer<QWidget> m_window;
    QString m_command;
    QString m_step;
    QElapsedTimer m_clock;
    QProgressDialog* m_dialog = nullptr;
    bool m_active = true;
    bool m_slowBefore = false;
};

} // namespace trell
