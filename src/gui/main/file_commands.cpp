#include "gui/main/file_commands.h"

#include "container/scenario_io.h"
#include "gui/base/busy_cursor.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/uMain.h"
#include "gui/main/uSelSecn.h"

#include <QDir>
#include <QFileInfo>

namespace trell {

namespace {

QString reasonText(const SecnOutcome& o)
{
    QString r = o.detail;
    if (o.error == SecnError::Unpack) {
        r = msg::unpackFailed() + QLatin1Char('\n') + o.detail;
        if (!o.dumpPath.isEmpty())
            r += QStringLiteral("\n原始数据已保存到：") + QDir::toNativeSeparators(o.dumpPath);
    }
    return r;
}

const QString kScenarioFilter = QStringLiteral("Lorvane剧本 (*.S13 *.s13)");

} // namespace

FileCommands::FileCommands(TfrmMain& main, QObject* parent)
    : QObject(parent)
    , m_main(main)
{
}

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
    const int answer = m_main.prompter().ask(&m_main, Prompter::Question, msg::titleInfo(), msg::askSaveFirst(),
                                             {msg::btnSave(), msg::btnDontSave(), msg::btnCancel()}, 0, 2);
    if (answer == 0)
        return mniSaveClick();
    return answer == 1;
}

bool FileCommands::confirmLeave()
{
    // Leaving asks the same question as a command that would replace the open scenario.
    return askToSave();
}

bool FileCommands::archiveCheck(bool withPath)
{
    const QString path = m_main.gamePath();
    if (archiveExists(path))
        return true;
    QString text;
    if (withPath)
        text = QStringLiteral("指定游戏路径下\"") + QDir::toNativeSeparators(path + QStringLiteral("PK/")) +
               QStringLiteral("\"") + msg::archiveMissingTail();
    else
        text = QStringLiteral("指定游戏路径下") + msg::archiveMissingTail();
    m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
    return false;
}

void FileCommands::reportOpenFailure(const QString& message, const SecnOutcome& o)
{
    QString text = message;
    const QString reason = reasonText(o);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
}

void FileCommands::mniShareClick()
{
    if (!needGamePath() || !askToSave() || !archiveCheck(true))
        return;
    openScenarioId(-1);
}

bool FileCommands::openArchiveOrDlc(int id, const QString& name)
{
    QString source = m_main.gamePath();
    if (isDlcId(id)) {
        source = dlcPath(m_main.gamePath(), id);
        if (!QFileInfo::exists(source)) {
            m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                     QStringLiteral("DLC剧本读取失败！指定DLC文件【") +
                                         QDir::toNativeSeparators(source) + QStringLiteral("】不存在！"));
            return false;
        }
    }
    SecnOutcome o;
    {
        BusyCursor busy;
        o = OpenSecn(m_main.scenario(), source, id, name);
    }
    if (o.result != 1) {
        reportOpenFailure(id == -1 ? msg::openSharedFailed() : msg::openSelectedFailed(), o);
        return false;
    }
    BusyCursor busy;
    m_main.showOpenedScenario(QDir::toNativeSeparators(m_main.gamePath()));
    return true;
}

bool FileCommands::openScenarioId(int id)
{
    if (m_main.gamePath().trimmed().isEmpty())
        return false;
    if (!archiveCheck(id == -1))
        return false;
    return openArchiveOrDlc(id, secnName(id));
}

void FileCommands::mniSelSecClick()
{
    if (!needGamePath() || !askToSave() || !archiveCheck(false))
        return;
    TfrmSelSecn dlg(&m_main);
    if (dlg.exec() != QDialog::Accepted)
        return;
    openArchiveOrDlc(dlg.chosenId(), dlg.chosenName());
}

void FileCommands::mniOpenSecClick()
{
    if (!askToSave())
        return;
    const QString start = m_main.scenario().SecInfo.S_FType == ftSec
                              ? QFileInfo(m_main.scenario().SecInfo.S_FileName).absolutePath()
                              : QString();
    const QString path =
        m_main.prompter().openFileName(&m_main, QStringLiteral("打开剧本文件"), start, kScenarioFilter);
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
    SecnOutcome o;
    {
        BusyCursor busy;
        o = openSecFile(m_main.scenario(), path);
    }
    if (o.result != 1) {
        QString message = msg::fileReadFailed();
        if (o.error == SecnError::WrongMode || o.error == SecnError::TooLarge)
            message = msg::fileWrongFormat();
        else if (o.error == SecnError::UnknownKind)
            message = msg::fileNotPK();
        reportOpenFailure(message, o);
        return false;
    }
    BusyCursor busy;
    m_main.showOpenedScenario(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return true;
}

bool FileCommands::mniSaveClick()
{
    Scenario& s = m_main.scenario();
    if (s.msSecData.isEmpty()) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), msg::emptyBuffer());
        return false;
    }
    if (s.SecInfo.S_FType == ftError || s.SecInfo.S_FileName.isEmpty())
        return false;
    SecnOutcome o;
    {
        BusyCursor busy;
        o = m_main.doc().save();
    }
    if (!o.ok()) {
        QString text = msg::saveFailed();
        if (!o.detail.isEmpty())
            text += QLatin1Char('\n') + o.detail;
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
        return false;
    }
    m_main.undoStack().markSaved();
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), msg::saved());
    return true;
}

void FileCommands::mniExpSecClick()
{
    Scenario& s = m_main.scenario();
    if (s.msSecData.isEmpty())
        return;
    const QString proposed = s.mode() == stSharePK ? QStringLiteral("scenario_共享剧本.s13")
                                                   : QStringLiteral("scenario_%1.s13").arg(s.SecInfo.S_ID);
    QString dir = QDir::homePath();
    if (s.SecInfo.S_FType == ftSec)
        dir = QFileInfo(s.SecInfo.S_FileName).absolutePath();
    QString path = m_main.prompter().saveFileName(&m_main, QStringLiteral("导出剧本数据"), QDir(dir).filePath(proposed),
                                                  QStringLiteral("Lorvane剧本文件 (*.s13 *.S13)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".s13");
    if (QFileInfo::exists(path) &&
        !m_main.prompter().askOkCancel(&m_main, Prompter::Information, msg::titleInfo(),
                                       QDir::toNativeSeparators(path) + QStringLiteral("已存在\r\n要替换吗？")))
        return;
    SecnOutcome o;
    {
        BusyCursor busy;
        o = m_main.doc().exportTo(path);
    }
    if (!o.ok()) {
        QString text = QStringLiteral("导出剧本数据失败！");
        if (!o.detail.isEmpty())
            text += QLatin1Char('\n') + o.detail;
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), text);
        return;
    }
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), msg::exported());
}

void FileCommands::mniSetPathClick()
{
    const QString path = m_main.prompter().browseFolder(
        &m_main, m_main.ini().GamePath.isEmpty() ? QString() : QDir::fromNativeSeparators(m_main.ini().GamePath),
        QStringLiteral("请选择游戏路径"));
    if (path.isEmpty())
        return;
    const IniOutcome o = saveGamePath(m_main.ini(), path);
    if (!o.ok)
        m_main.prompter().inform(&m_main, Prompter::Warning, msg::titleError(),
                                 QStringLiteral("游戏路径已设定，但无法写入设置文件：") + o.error);
}

void FileCommands::mniGenNameClick()
{
    const SaveNamesOutcome o = saveGeneralNames(m_main.names(), m_main.paths());
    if (!o.ok) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 QStringLiteral("保存武将描述文本失败！\n") + o.error);
        return;
    }
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(),
                             QStringLiteral("武将描述文本已保存到：") + QDir::toNativeSeparators(o.path));
}

void FileCommands::mniSearchClick()
{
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
