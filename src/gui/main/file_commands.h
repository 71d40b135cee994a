#pragma once
// The file commands of the main window: open the shared scenario, choose a built-in or DLC
// scenario, open a scenario file, save, export, choose the game folder, save the officer names,
// and the questions before unsaved edits would be lost.

#include "model/sec_types.h"
#include "settings/recent_files.h"

#include <QObject>

namespace trell {

class TfrmMain;
struct SecnOutcome;
struct TKT_SecInfo;

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(TfrmMain& main, QObject* parent = nullptr);

    void mniShareClick();
    void mniSelSecClick();
    void mniOpenSecClick();
    // Returns true when the scenario was saved. When the file changed outside since it was read,
    // asks "文件已被其他程序修改": 重新载入 (the edits are dropped), 仍然保存, 取消.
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
    // Opens a scenario of the "最近打开" list (a file, or a scenario of a game folder) without a
    // question.
    bool openEntry(const RecentEntry& e);
    // Opens the scenario described by `info` again from its source (after its file was replaced),
    // without a question; the history starts again.
    bool reopen(const TKT_SecInfo& info);

    // Before the program ends: true when it may end (saved, or the user chose not to save).
    bool confirmLeave();
    // With unsaved edits: "保存" saves (the command stops if that fails), "不保存" goes on,
    // "取消" stops the command. Returns whether the command goes on.
    bool askToSave();

Q_SIGNALS:
    // A scenario was opened from a file or a game folder and is shown.
    void opened(const trell::RecentEntry& entry);
    // Opening `entry` failed; `source` describes it as far as the open got (file, id, kind), so
    // that its backups can be put back.
    void openFailed(const trell::RecentEntry& entry, const trell::TKT_SecInfo& source);

private:
    // When no game folder is set: choose one and end the command (returns false).
    bool needGamePath();
    // The archive pair of `folder` exists; otherwise says so (with the folder when `withPath`).
    bool archiveCheck(const QString& folder, bool withPath);
    // Reports a failed open with the command's message and the reason in the user's words.
    void reportOpenFailure(const QString& message, const SecnOutcome& o);
    bool openArchiveOrDlc(const QString& gameFolder, int id, const QString& name);
    // After an open: says so when an unfinished save was rolled back first.
    void reportRolledBack(const SecnOutcome& o);
    bool save(bool force);

    TfrmMain& m_main;
};

} // namespace trell
