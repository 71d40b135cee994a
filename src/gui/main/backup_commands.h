#pragma once
// "恢复备份…" in the File menu: puts a backup of the open scenario's file back (the archive pair
// together) and opens the scenario again from it. The backups themselves are made by the saves,
// through the window's backup session.

#include <QObject>

class QAction;

namespace trell {

class TfrmMain;

class BackupCommands : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(TfrmMain& main);

    QAction* restoreAction() const { return m_restore; }

    // Lists the backups of the open scenario's source; the chosen one goes back after
    // "是否用备份覆盖当前文件？", and the scenario is opened again from the restored file.
    // Returns whether a backup was put back.
    bool mniRestoreClick();

private:
    TfrmMain& m_main;
    QAction* m_restore = nullptr;
};

} // namespace trell
