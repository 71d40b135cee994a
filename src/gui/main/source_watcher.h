#pragma once
// Notices while a scenario is open that another program (another window, the game, a tool)
// changed the file regions it was read from, and offers to read it again. The files are watched
// through the file system; a change is looked at once the writes have settled, and only a change
// of what this scenario was read from counts (another scenario appended to DATA1.S13 does not;
// this program's own saves do not either).

#include <QObject>

class QFileSystemWatcher;
class QTimer;

namespace trell {

class TfrmMain;

class SourceWatcher : public QObject {
    Q_OBJECT
public:
    explicit SourceWatcher(TfrmMain& main);

    // Looks at the source now; asks to reload when it changed. Returns whether it was reloaded.
    bool checkNow();

private:
    void watchSource();

    TfrmMain& m_main;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    bool m_asking = false;
};

} // namespace trell
