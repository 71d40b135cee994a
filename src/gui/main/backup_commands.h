#pragma once
// "恢复备份…" in the File menu: puts a backup of the open scenario's file back (the archive pair
// together) and opens the scenario again from it. The backups themselves are made by the saves,
// through the window's backup session.

#include "model/sec_types.h"
#include "settings/recent_files.h"

#include <QObject>

#include <optional>

class QAction;

namespace trell {

class TfrmMain;

class BackupCommands : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(TfrmMain& main);

    QAction* restoreAction() const { return m_restore; }

    // Lists the backups of the open scenario's source (or, after an open failed, of the source
    // that did not open); the chosen one goes back after "是否用备份覆盖当前文件？", and the
    // scenario is opened from the restored file. Returns whether a backup was put back.
    bool mniRestoreClick();

private:
    TfrmMain& m_main;
    QAction* m_restore = nullptr;
    // The source of the last open that failed, until a scenario is shown again: a file that no
    // longer opens is the one whose backups matter.
    struct Failed {
        RecentEntry entry;
        TKT_SecInfo info;
    };
    std::optional<Failed> m_failed;
};

} // namespace trell
