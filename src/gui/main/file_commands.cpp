/*
 * Carries out the main window's file commands on TfrmMain's scenario, using its prompter and
 * settings. The open commands first pass whichever of needGamePath, askToSave and archiveCheck
 * apply. They then read through openArchiveOrDlc or openFile, which show a BusyScope, report
 * failures and emit opened or openFailed with a RecentEntry. save writes through the document with
 * a stage callback and marks the undo stack saved. When the source changed outside, save asks
 * whether to reload through reopen, overwrite with a forced save, or cancel.
 */
#include "gui/main/file_commands.h"

#include "container/scenario_io.h"
#include "gui/base/busy.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/uMain.h"
#include "gui/main/uSelSecn.h"
#include "util/backup.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace trell {

FileCommands::FileCommands(TfrmMain& main, QObject* parent)
    : QObject(parent)
    , m_main(main)
{
}

// Returns false even after the folder dialog, so the calling command never goes on; the user
// starts it again.
bool FileCommands::needGamePath()
{
    if (!m_main.gamePath().trimmed().isEmpty())
        return true;
    mniSetPathClick();
    return false;
}

bool FileCommands::askToSave()
{
    if (!m_main.isModified())
        return true;
    // The answer indexes the button list: 0 save, 1 don't save, 2 cancel.
    const int answer = m_main.prompter().ask(&m_main, Prompter::Question, msg::titleInfo(), msg::askSaveFirst(),
                                             {msg::btnSave(), msg::btnDontSave(), msg::btnCancel()}, 0, 2);
    // Saving first: the command goes on only if the save succeeds.
    if (answer == 0)
        return mniSaveClick();
    // Cancel, or any other answer, stops the command.
    return answer == 1;
}

bool FileCommands::confirmLeave()
{
    // Leaving asks the same question as a command that would replace the open scenario.
    return askToSave();
}

bool FileCommands::archiveCheck(const QString& folder, bool withPath)
{
    const QString path = folder;
    if (archiveExists(path))
        return true;
    // With withPath, the message names the folder with "PK/" appended.
    const QString text = withPath ? msg::archiveMissingIn(QDir::toNativeSeparators(path + QStringLiteral("PK/")))
                                  : msg::archiveMissing();
    m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
    return false;
}

void FileCommands::reportOpenFailure(const QString& message, const SecnOutcome& o)
{
    QString text = message;
    const QString reason = secnFailureText(o, false);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
}

void FileCommands::mniShareClick()
{
    if (!needGamePath() || !askToSave() || !archiveCheck(m_main.gamePath(), true))
        return;
    // Id -1 is the shared scenario.
    openScenarioId(-1);
}

bool FileCommands::openArchiveOrDlc(const QString& gameFolder, int id, const QString& name)
{
    QString source = gameFolder;
    // DLC scenarios are read from their own dlcPath, which must exist; all others are read from
    // the game folder.
    if (isDlcId(id)) {
        source = dlcPath(gameFolder, id);
        if (!QFileInfo::exists(source)) {
            m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                     msg::dlcMissing(QDir::toNativeSeparators(source)));
            return false;
        }
    }
    BusyScope busy(&m_main, tr("打开剧本"));
    busy.step(tr("正在读取剧本…"));
    const SecnOutcome o = OpenSecn(m_main.scenario(), source, id, name);
    // A result of 1 is success; any other value is a failure.
    if (o.result != 1) {
        // The busy indicator ends before any message box opens.
        busy.done();
        reportOpenFailure(id == -1 ? msg::openSharedFailed() : msg::openSelectedFailed(), o);
        TKT_SecInfo failed;
        // The failed source is recorded as the DLC path with ftDLC, or the game folder with
        // ftData, matching where the read was tried.
        failed.S_FileName = isDlcId(id) ? source : gameFolder;
        failed.S_ID = id;
        failed.S_Name = name;
        failed.S_FType = isDlcId(id) ? ftDLC : ftData;
        Q_EMIT openFailed(RecentEntry::scenario(gameFolder, id), failed);
        return false;
    }
    busy.step(tr("正在刷新列表…"));
    // The status panel names the game folder in native separators, even for a DLC.
    m_main.showOpenedScenario(QDir::toNativeSeparators(gameFolder));
    busy.done();
    // The rollback notice comes only after a successful open, once the busy indicator is gone.
    reportRolledBack(o);
    Q_EMIT opened(RecentEntry::scenario(gameFolder, id));
    return true;
}

bool FileCommands::openScenarioId(int id)
{
    if (m_main.gamePath().trimmed().isEmpty())
        return false;
    // The message names the folder only for the shared scenario.
    if (!archiveCheck(m_main.gamePath(), id == -1))
        return false;
    return openArchiveOrDlc(m_main.gamePath(), id, secnName(id));
}

bool FileCommands::openEntry(const RecentEntry& e)
{
    if (e.isFile())
        return openFile(e.path);
    const int id = *e.scenarioId;
    // DLC entries skip the archive check; openArchiveOrDlc checks their path instead.
    if (!isDlcId(id) && !archiveCheck(e.path, id == -1))
        return false;
    return openArchiveOrDlc(e.path, id, secnName(id));
}

bool FileCommands::reopen(const TKT_SecInfo& info)
{
    // The status bar keeps naming the same source.
    const QString panel = m_main.statusPanel(1)->text();
    BusyScope busy(&m_main, tr("打开剧本"));
    busy.step(tr("正在读取剧本…"));
    // Files of kind ftSec are read again as files; all others are read with OpenSecn using the
    // stored id and name.
    const SecnOutcome o = info.S_FType == ftSec ? openSecFile(m_main.scenario(), info.S_FileName)
                                                : OpenSecn(m_main.scenario(), info.S_FileName, info.S_ID, info.S_Name);
    if (o.result != 1) {
        busy.done();
        reportOpenFailure(info.S_FType == ftSec ? msg::fileReadFailed()
                          : info.S_ID == -1     ? msg::openSharedFailed()
                                                : msg::openSelectedFailed(),
                          o);
        // Unlike the other opens, a failed reopen emits no openFailed.
        return false;
    }
    busy.step(tr("正在刷新列表…"));
    m_main.showOpenedScenario(panel);
    busy.done();
    reportRolledBack(o);
    return true;
}

void FileCommands::mniSelSecClick()
{
    if (!needGamePath() || !askToSave() || !archiveCheck(m_main.gamePath(), false))
        return;
    TfrmSelSecn dlg(&m_main);
    if (dlg.exec() != QDialog::Accepted)
        return;
    openArchiveOrDlc(m_main.gamePath(), dlg.chosenId(), dlg.chosenName());
}

void FileCommands::mniOpenSecClick()
{
    if (!askToSave())
        return;
    // The dialog starts in the open file's folder only when a stand-alone file is open.
    const QString start = m_main.scenario().SecInfo.S_FType == ftSec
                              ? QFileInfo(m_main.scenario().SecInfo.S_FileName).absolutePath()
                              : QString();
    const QString path =
        m_main.prompter().openFileName(&m_main, tr("打开剧本文件"), start, tr("Lorvane剧本 (*.S13 *.s13)"));
    // A cancelled dialog or a path that does not exist does nothing.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    openFile(path);
}

void FileCommands::openFileAsked(const QString& path)
{
    if (!askToSave())
        return;
    openFile(path);
}

bool FileCommands::openFile(const QString& path)
{
    BusyScope busy(&m_main, tr("打开剧本"));
    busy.step(tr("正在读取剧本…"));
    const SecnOutcome o = openSecFile(m_main.scenario(), path);
    if (o.result != 1) {
        busy.done();
        QString message = msg::fileReadFailed();
        // WrongMode and TooLarge are reported as a wrong format, UnknownKind as not a PK file, and
        // every other error as a read failure.
        if (o.error == SecnError::WrongMode || o.error == SecnError::TooLarge)
            message = msg::fileWrongFormat();
        else if (o.error == SecnError::UnknownKind)
            message = msg::fileNotPK();
        reportOpenFailure(message, o);
        TKT_SecInfo failed;
        // The absolute path makes the recent entry independent of a relative command-line path.
        failed.S_FileName = QFileInfo(path).absoluteFilePath();
        failed.S_FType = ftSec;
        Q_EMIT openFailed(RecentEntry::file(failed.S_FileName), failed);
        return false;
    }
    busy.step(tr("正在刷新列表…"));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_main.showOpenedScenario(QDir::toNativeSeparators(absolute));
    busy.done();
    // Unlike archive opens, a file open shows no rollback notice.
    Q_EMIT opened(RecentEntry::file(absolute));
    return true;
}

void FileCommands::reportRolledBack(const SecnOutcome& o)
{
    if (o.rolledBack)
        m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), rolledBackText());
}

bool FileCommands::mniSaveClick()
{
    return save(false);
}

bool FileCommands::save(bool force)
{
    Scenario& s = m_main.scenario();
    // An empty buffer has nothing to write.
    if (s.msSecData.isEmpty()) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), msg::emptyBuffer());
        return false;
    }
    // A scenario with no usable source fails silently.
    if (s.SecInfo.S_FType == ftError || s.SecInfo.S_FileName.isEmpty())
        return false;
    SecnOutcome o;
    {
        // The scope closes at the end of this block, so the busy indicator ends before any
        // question or message.
        BusyScope busy(&m_main, tr("保存"));
        // The first save of the session into a game file copies the file first (under the
        // source's lock, after an unfinished save was rolled back).
        SaveOptions options;
        options.force = force;
        // BackingUp shows the backup step; any other stage shows as writing.
        options.onStage = [&busy](SaveStage stage) {
            busy.step(stage == SaveStage::BackingUp ? tr("正在备份原文件…") : tr("正在写入剧本…"));
        };
        o = m_main.doc().save(&m_main.backups(), options);
    }
    if (o.error == SecnError::ChangedOutside) {
        // Another window, the game or a tool wrote where this scenario was read from.
        QString text = tr("文件已被其他程序修改。\n重新载入会放弃尚未保存的修改；仍然保存会覆盖其他程序所做的修改。");
        if (o.rolledBack)
            text = rolledBackText() + QLatin1Char('\n') + text;
        const int answer = m_main.prompter().ask(&m_main, Prompter::Warning, msg::titleInfo(), text,
                                                 {tr("重新载入"), tr("仍然保存"), msg::btnCancel()}, 2, 2);
        if (answer == 1)
            return save(true);
        if (answer == 0) {
            const TKT_SecInfo info = s.SecInfo; // the open overwrites the scenario's own
            reopen(info);
        }
        // Both reload and cancel return false, whatever reopen returns.
        return false;
    }
    if (!o.ok()) {
        // After a write that was not taken back by itself, the file no longer holds the state
        // last saved: the edits count as unsaved whatever the history shows.
        if (o.recovery == SaveRecovery::FromBackup || o.recovery == SaveRecovery::Failed)
            m_main.undoStack().resetClean();
        // The message adds the failure reason in the user's words.
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 msg::saveFailed() + QLatin1Char('\n') + secnFailureText(o, true));
        return false;
    }
    // Only a successful save marks the history clean.
    m_main.undoStack().markSaved();
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(),
                             o.rolledBack ? rolledBackText() + QLatin1Char('\n') + msg::saved() : msg::saved());
    return true;
}

void FileCommands::mniExpSecClick()
{
    Scenario& s = m_main.scenario();
    if (s.msSecData.isEmpty())
        return;
    // The proposed name holds the scenario id, so id 12 gives "scenario_12.s13"; the shared mode
    // has a fixed name.
    const QString proposed = s.mode() == stSharePK ? QStringLiteral("scenario_共享剧本.s13")
                                                   : QStringLiteral("scenario_%1.s13").arg(s.SecInfo.S_ID);
    QString dir = QDir::homePath();
    if (s.SecInfo.S_FType == ftSec)
        dir = QFileInfo(s.SecInfo.S_FileName).absolutePath();
    QString path = m_main.prompter().saveFileName(&m_main, tr("导出剧本数据"), QDir(dir).filePath(proposed),
                                                  tr("Lorvane剧本文件 (*.s13 *.S13)"));
    if (path.isEmpty())
        return;
    // ".s13" is added only when there is no suffix at all; "a.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".s13");
    // The replace question checks the path after the suffix was added.
    if (QFileInfo::exists(path) && !m_main.prompter().askOkCancel(&m_main, Prompter::Information, msg::titleInfo(),
                                                                  msg::askReplace(QDir::toNativeSeparators(path))))
        return;
    SecnOutcome o;
    {
        BusyScope busy(&m_main, tr("导出剧本数据"));
        busy.step(tr("正在写入剧本…"));
        // Exporting leaves the undo stack's saved state unchanged.
        o = m_main.doc().exportTo(path, &m_main.backups());
    }
    if (!o.ok()) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("导出剧本数据失败！") + QLatin1Char('\n') + secnFailureText(o, true));
        return;
    }
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), msg::exported());
}

void FileCommands::mniSetPathClick()
{
    // The dialog starts at the stored game path converted from native separators, or with no
    // folder when none is stored.
    const QString path = m_main.prompter().browseFolder(
        &m_main, m_main.ini().GamePath.isEmpty() ? QString() : QDir::fromNativeSeparators(m_main.ini().GamePath),
        tr("请选择游戏路径"));
    if (path.isEmpty())
        return;
    const IniOutcome o = saveGamePath(m_main.ini(), path);
    // The warning tells the user the path is set even though the settings file could not be
    // written.
    if (!o.ok)
        m_main.prompter().inform(&m_main, Prompter::Warning, msg::titleError(),
                                 tr("游戏路径已设定，但无法写入设置文件：%1").arg(o.error));
}

void FileCommands::mniGenNameClick()
{
    const SaveNamesOutcome o = saveGeneralNames(m_main.names(), m_main.paths());
    if (!o.ok) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("保存武将描述文本失败！\n%1").arg(o.error));
        return;
    }
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(),
                             tr("武将描述文本已保存到：%1").arg(QDir::toNativeSeparators(o.path)));
}

void FileCommands::mniSearchClick()
{
    // Tries lvGeneral first, then lvI_General. The first that is shown and has rows is brought to
    // front and searched. When neither qualifies, nothing happens.
    for (const QString& name : {QStringLiteral("lvGeneral"), QStringLiteral("lvI_General")}) {
        TableListView* v = m_main.list(name);
        if (v && m_main.isListShown(name) && v->rowCountShown() > 0) {
            m_main.showList(name);
            m_main.listActions().LstFind(v);
            return;
        }
    }
}

} // namespace trell
