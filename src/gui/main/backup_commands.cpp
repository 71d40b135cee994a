#include "gui/main/backup_commands.h"

#include "container/save_journal.h"
#include "container/scenario_io.h"
#include "gui/base/busy.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/main/file_commands.h"
#include "gui/main/uMain.h"
#include "gui/main/uRestoreBackup.h"
#include "util/backup.h"
#include "util/file_io.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace trell {

namespace {

// Whether the files hold what a backup holds (then it need not be copied again).
bool sameAsBackup(const BackupEntry& b)
{
    for (qsizetype i = 0; i < b.copies.size(); ++i) {
        if (!sameFileContents(b.copies[i], b.targets.value(i)))
            return false;
    }
    return !b.copies.isEmpty();
}

// A failure of a backup step in the user's words: the reason, then the technical detail.
QString backupFailureText(const QString& what, const BackupOutcome& b)
{
    QString text = what.arg(failReasonText(b.reason));
    if (!b.detail.isEmpty())
        text += QLatin1Char('\n') + b.detail;
    return text;
}

} // namespace

BackupCommands::BackupCommands(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    m_restore = new QAction(tr("恢复备份…"), &m_main);
    m_restore->setObjectName(QStringLiteral("mniRestore"));
    m_restore->setEnabled(false);
    // In the File menu after "导出剧本数据".
    if (auto* file = m_main.findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(m_main.action(QStringLiteral("mniExpSec")));
        file->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, m_restore);
    }
    connect(m_restore, &QAction::triggered, this, &BackupCommands::mniRestoreClick);
    // A scenario with a file to write back has backups to offer.
    connect(&m_main.fileCommands(), &FileCommands::openFailed, this,
            [this](const RecentEntry& entry, const TKT_SecInfo& info) {
                m_failed = Failed{entry, info};
                m_restore->setEnabled(true);
            });
    connect(&m_main, &TfrmMain::scenarioShown, this, [this] {
        m_failed.reset();
        const TKT_SecInfo& info = m_main.scenario().SecInfo;
        m_restore->setEnabled(!info.S_FileName.isEmpty() &&
                              (info.S_FType == ftData || info.S_FType == ftDLC || info.S_FType == ftSec));
    });
}

bool BackupCommands::mniRestoreClick()
{
    const std::optional<Failed> failed = m_failed;
    const TKT_SecInfo info = failed ? failed->info : m_main.scenario().SecInfo;
    if ((!failed && !m_main.scenario().isOpen()) || info.S_FileName.isEmpty())
        return false;
    Prompter& pr = m_main.prompter();
    const QStringList files = backupFilesOf(info);
    BackupSession& session = m_main.backups();
    const QList<BackupEntry> backups = session.list(files);
    if (backups.isEmpty()) {
        pr.inform(&m_main, Prompter::Information, msg::titleInfo(), tr("当前剧本文件还没有备份。"));
        return false;
    }
    // The restored file replaces the open scenario.
    if (!m_main.fileCommands().askToSave())
        return false;
    TfrmRestoreBackup dlg(files, backups, &m_main);
    if (dlg.exec() != QDialog::Accepted || dlg.chosenIndex() < 0)
        return false;
    const BackupEntry chosen = backups[dlg.chosenIndex()];
    if (!pr.askOkCancel(&m_main, Prompter::Question, msg::titleInfo(), tr("是否用备份覆盖当前文件？")))
        return false;

    BusyScope busy(&m_main, tr("恢复备份"));
    // The files as they are now are kept as a backup of their own first, unless a backup holds
    // them already, so that a restore can be taken back by restoring again. The limit leaves
    // every backup offered above in place.
    if (!sameAsBackup(backups.front())) {
        busy.step(tr("正在备份当前文件…"));
        BackupSession before(session.folder(), std::max<int>(session.keep(), int(backups.size())) + 1);
        const BackupOutcome b = before.ensureBackup(files);
        if (!b.ok) {
            busy.done();
            pr.inform(&m_main, Prompter::Critical, msg::titleError(),
                      tr("恢复备份失败！") + QLatin1Char('\n') +
                          backupFailureText(tr("无法备份当前文件，未写入任何数据：%1"), b));
            return false;
        }
    }
    busy.step(tr("正在恢复备份…"));
    QString holder;
    const BackupOutcome r = restoreSourceBackup(session, chosen, &holder);
    if (!r.ok && !holder.isEmpty()) {
        busy.done();
        pr.inform(&m_main, Prompter::Critical, msg::titleError(),
                  tr("恢复备份失败！") + QLatin1Char('\n') +
                      tr("另一个程序正在写入此文件：%1。未写入任何数据。").arg(holder));
        return false;
    }
    if (!r.ok) {
        // Some files may have gone back already: the open scenario no longer matches them.
        m_main.undoStack().resetClean();
        busy.done();
        pr.inform(&m_main, Prompter::Critical, msg::titleError(),
                  tr("恢复备份失败！") + QLatin1Char('\n') + backupFailureText(QStringLiteral("%1"), r));
        return false;
    }
    busy.done();
    // A source that did not open is opened now, as from "最近打开".
    if (failed) {
        if (!m_main.fileCommands().openEntry(failed->entry))
            return true;
        pr.inform(&m_main, Prompter::Information, msg::titleInfo(),
                  tr("已恢复 %1 的备份。").arg(chosen.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        return true;
    }
    // The open scenario came from the replaced file: it is read again, and its history starts anew.
    if (!m_main.fileCommands().reopen(info)) {
        m_main.undoStack().resetClean();
        return true;
    }
    pr.inform(&m_main, Prompter::Information, msg::titleInfo(),
              tr("已恢复 %1 的备份。").arg(chosen.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    return true;
}

} // namespace trell
