#pragma once
// The integrity check and the compare of the main window: "检查剧本…" and "比较剧本…" in the File
// menu, the panels "剧本检查" and "剧本比较" docked beside the lists, the check after every import,
// the jumps to a record, and "修复所选" / "采用所选" as one command of the document each. While a
// panel is shown it follows the document: after every command, undo, redo or newly opened
// scenario it checks or compares again.

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QDockWidget;

namespace trell {

class TfrmMain;
class CheckPanel;
class ComparePanel;
class Scenario;
struct DocChange;

class CheckController : public QObject {
    Q_OBJECT
public:
    explicit CheckController(TfrmMain& main);
    ~CheckController() override;

    CheckPanel* checkPanel() const { return m_checkPanel; }
    ComparePanel* comparePanel() const { return m_comparePanel; }
    QDockWidget* checkDock() const { return m_checkDock; }
    QDockWidget* compareDock() const { return m_compareDock; }
    // The scenario compared with; null before one was chosen.
    const Scenario* other() const { return m_other.get(); }

    // "检查剧本…": checks the open scenario and shows the panel.
    void mniCheckClick();
    // After an import: checks; the panel comes up when something is found.
    void checkAfterImport();
    // "修复所选": the fixes of the chosen findings as one command, then the check again.
    void fixChosen();

    // "比较剧本…": asks for the other scenario (a stand-alone file or a scenario of the game
    // folder), loads it and compares.
    void mniCompareClick();
    // Loads the other scenario from a stand-alone file / the game folder (−1 shared, built-in,
    // DLC ids) and compares. False (with a message) when it cannot be loaded.
    bool compareWithFile(const QString& path);
    bool compareWithScenario(int id, const QString& name);
    // "采用所选": the chosen fields copied from the other scenario as one command, then compared
    // again.
    void mergeChosen();

    // Brings record `record` of list `list` to the front, selected; `edit` opens its editor.
    void showRecord(const QString& list, int record, bool edit);

private:
    void buildDocks();
    void addMenuItems();
    // Shows a panel in front of its dock area.
    void bringUp(QDockWidget* dock);
    void runCheck(const QString& note = {});
    void runCompare();
    bool takeOther(std::unique_ptr<Scenario> other, const QString& name);
    void followChange(const DocChange& change);
    void followOpen();

    TfrmMain& m_main;
    QAction* m_mniCheck = nullptr;
    QAction* m_mniCompare = nullptr;
    QDockWidget* m_checkDock = nullptr;
    QDockWidget* m_compareDock = nullptr;
    CheckPanel* m_checkPanel = nullptr;
    ComparePanel* m_comparePanel = nullptr;
    std::unique_ptr<Scenario> m_other;
    QString m_otherName;
    // A command of this controller is running: its own follow-up comes after it.
    bool m_running = false;
};

} // namespace trell
