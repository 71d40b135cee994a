#include "gui/main/source_watcher.h"

#include "container/scenario_io.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/main/file_commands.h"
#include "gui/main/uMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace trell {

namespace {

// Writes of another program come in bursts; the file is looked at once they have settled.
constexpr int kSettleMs = 400;

} // namespace

SourceWatcher::SourceWatcher(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &SourceWatcher::checkNow);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        // A file replaced by renaming drops out of the watch: it is watched again.
        if (!m_watcher->files().contains(path) && QFileInfo(path).isFile())
            m_watcher->addPath(path);
        m_settle->start();
    });
    connect(&m_main, &TfrmMain::scenarioShown, this, &SourceWatcher::watchSource);
}

void SourceWatcher::watchSource()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    QStringList files;
    for (const QString& f : sourceFiles(m_main.scenario())) {
        if (QFileInfo(f).isFile())
            files << f;
    }
    if (!files.isEmpty())
        m_watcher->addPaths(files);
}

bool SourceWatcher::checkNow()
{
    Scenario& s = m_main.scenario();
    if (m_asking || !s.isOpen())
        return false;
    // Not over another question or dialog (Save's own question about the same change among
    // them): looked at again once it is closed.
    if (QApplication::activeModalWidget()) {
        m_settle->start();
        return false;
    }
    if (sourceUnchanged(s))
        return false;
    m_asking = true;
    const QString text = m_main.isModified()
                             ? tr("剧本文件已被其他程序修改，是否重新载入？\n重新载入会放弃尚未保存的修改。")
                             : tr("剧本文件已被其他程序修改，是否重新载入？");
    const bool reload = m_main.prompter().askOkCancel(&m_main, Prompter::Question, msg::titleInfo(), text);
    bool done = false;
    if (reload) {
        const TKT_SecInfo info = s.SecInfo;
        done = m_main.fileCommands().reopen(info);
    }
    m_asking = false;
    return done;
}

} // namespace trell
