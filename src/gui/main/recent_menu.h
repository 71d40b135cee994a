#pragma once
// "最近打开" in the File menu: the scenarios opened last (a file, or a game folder with a scenario
// id), most recent first, kept in the settings file. Every open adds its scenario; an entry whose
// file has gone is shown disabled until the user removes it.

#include <QObject>

class QAction;
class QMenu;

namespace trell {

class TfrmMain;
struct RecentEntry;

class RecentMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentMenu(TfrmMain& main);

    QMenu* menu() const { return m_menu; }
    // Rebuilds the items from the list: one per entry ("mniRecent1" …), then "移除失效条目" and
    // "清空列表". Runs each time the menu opens (never while one of its items is at work), so an
    // entry follows its file.
    void refresh();
    // Opens the entry at `index` (0 the most recent) after the usual question about unsaved edits.
    void openAt(int index);
    // Takes the entries whose files have gone out of the list.
    void removeVanished();
    void clearAll();

private:
    // Puts an opened scenario at the front. The list is written into the settings file at once;
    // like the other settings, a file that cannot be written is not reported.
    void add(const RecentEntry& e);

    TfrmMain& m_main;
    QMenu* m_menu = nullptr;
};

} // namespace trell
