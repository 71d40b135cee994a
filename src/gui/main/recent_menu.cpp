/*
 * Builds the File menu's "最近打开" submenu from the recent list kept in the ini, and rebuilds it each
 * time it is about to show so the missing marks stay current. Each entry opens by its index
 * through FileCommands once the user has agreed to save or discard. Every successful open
 * (FileCommands::opened) is recorded through addRecent. Removing the missing entries or clearing
 * the list edits the ini, and the menu shows the result the next time it opens.
 */
#include "gui/main/recent_menu.h"

#include "container/scenario_io.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/main/file_commands.h"
#include "gui/main/uMain.h"
#include "settings/recent_files.h"
#include "settings/sec_ini.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace trell {

namespace {

// A path in a menu caption: the system's separators, '&' shown as itself.
QString captionPath(const QString& path)
{
    QString p = QDir::toNativeSeparators(path);
    // Qt treats a single '&' as a mnemonic marker, so "a&b" becomes "a&&b".
    p.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return p;
}

// "&1 " … "&9 ", "1&0 ": the number opens the entry from the keyboard.
QString accelerator(int index)
{
    // Index 0 gives "&1 "; index 9 gives n = 10 and "1&0 "; index 11 gives "1&2 ", with the
    // mnemonic on the last digit.
    const int n = index + 1;
    return n < 10 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1&%2 ").arg(n / 10).arg(n % 10);
}

} // namespace

RecentMenu::RecentMenu(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    m_menu = new QMenu(tr("最近打开"), &m_main);
    m_menu->setObjectName(QStringLiteral("mnuRecent"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mniRecent"));
    // In the File menu after "打开剧本文件".
    if (auto* file = m_main.findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(m_main.action(QStringLiteral("mniOpenSec")));
        // Inserted before the item that follows mniOpenSec; when mniOpenSec is missing or last,
        // nullptr appends the submenu at the end.
        file->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, m_menu);
    }
    connect(m_menu, &QMenu::aboutToShow, this, &RecentMenu::refresh);
    connect(&m_main.fileCommands(), &FileCommands::opened, this, &RecentMenu::add);
    refresh();
}

void RecentMenu::refresh()
{
    // Removes the previous actions, and with them their connections, before rebuilding.
    m_menu->clear();
    const QList<RecentEntry>& entries = m_main.ini().Recent.entries();
    bool anyGone = false;
    for (int i = 0; i < entries.size(); ++i) {
        const RecentEntry& e = entries[i];
        QString caption =
            e.isFile() ? captionPath(e.path) : tr("%1【%2】").arg(secnName(*e.scenarioId), captionPath(e.path));
        const bool there = e.exists();
        if (!there)
            caption += tr("（不存在）");
        anyGone = anyGone || !there;
        QAction* a = m_menu->addAction(accelerator(i) + caption);
        a->setObjectName(QStringLiteral("mniRecent%1").arg(i + 1));
        // Missing entries stay listed but cannot be chosen.
        a->setEnabled(there);
        // The lambda captures the index, not the entry; openAt reads the list again and checks the
        // bounds.
        connect(a, &QAction::triggered, this, [this, i] { openAt(i); });
    }
    if (entries.isEmpty()) {
        QAction* none = m_menu->addAction(tr("（无）"));
        none->setObjectName(QStringLiteral("mniRecentNone"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* gone = m_menu->addAction(tr("移除失效条目"));
    gone->setObjectName(QStringLiteral("mniRecentRemoveGone"));
    gone->setEnabled(anyGone);
    connect(gone, &QAction::triggered, this, &RecentMenu::removeVanished);
    QAction* clear = m_menu->addAction(tr("清空列表"));
    clear->setObjectName(QStringLiteral("mniRecentClear"));
    clear->setEnabled(!entries.isEmpty());
    connect(clear, &QAction::triggered, this, &RecentMenu::clearAll);
}

void RecentMenu::openAt(int index)
{
    const QList<RecentEntry>& entries = m_main.ini().Recent.entries();
    if (index < 0 || index >= entries.size())
        return;
    // A copy, so the entry stays the same even if the list changes while the user is being asked
    // to save.
    const RecentEntry e = entries[index];
    FileCommands& files = m_main.fileCommands();
    if (!files.askToSave())
        return;
    // Checked again because the file may have disappeared after the menu was built.
    if (!e.exists()) {
        // Gone since the menu was shown.
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("最近打开的剧本已不存在：\n%1").arg(QDir::toNativeSeparators(e.path)));
        return;
    }
    files.openEntry(e);
}

void RecentMenu::add(const RecentEntry& e)
{
    addRecent(m_main.ini(), e);
}

void RecentMenu::removeVanished()
{
    // The loop runs over a copy because removeRecent changes the ini's list while it is being
    // walked.
    const QList<RecentEntry> entries = m_main.ini().Recent.entries();
    for (const RecentEntry& e : entries) {
        if (!e.exists())
            removeRecent(m_main.ini(), e);
    }
}

void RecentMenu::clearAll()
{
    const QList<RecentEntry> entries = m_main.ini().Recent.entries();
    for (const RecentEntry& e : entries)
        removeRecent(m_main.ini(), e);
}

} // namespace trell
