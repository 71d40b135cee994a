#pragma once
// The file commands of the main window: open the shared scenario, choose a built-in or DLC
// scenario, open a scenario file, save, export, choose the game folder, save the officer names,
// and the questions before unsaved edits would be lost.

#include <QObject>

namespace trell {

class TfrmMain;
struct SecnOutcome;

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(TfrmMain& main, QObject* parent = nullptr);

    void mniShareClick();
    void mniSelSecClick();
    void mniOpenSecClick();
    // Returns true when the scenario was saved.
    bool mniSaveClick();
    void mniExpSecClick();
    void mniSetPathClick();
    void mniGenNameClick();
    void mniSearchClick();

    // Opens a stand-alone file (command line): no question, no dialog.
    bool openFile(const QString& path);
    // Opens a dropped file: asks to save first.
    void openFileAsked(const QString& path);
    // Opens scenario `id` of the game folder (−1 shared, built-in, DLC) without the dialog.
    bool openScenarioId(int id);

    // Before the program ends: true when it may end (saved, or the user chose not to save).
    bool confirmLeave();

private:
    // When no game folder is set: choose one and end the command (returns false).
    bool needGamePath();
    // With unsaved edits: "保存" saves (the command stops if that fails), "不保存" goes on,
    // "取消" stops the command. Returns whether the command goes on.
    bool askToSave();
    bool archiveCheck(bool withPath);
    // Reports a failed open with the command's message and the reason.
    void reportOpenFailure(const QString& message, const SecnOutcome& o);
    bool openArchiveOrDlc(int id, const QString& name);

    TfrmMain& m_main;
};

} // namespace trell
