#pragma once
// Scripts and patches in the main window: 工具 → "运行脚本…" (the script dialog; a run is one
// command of the document, "运行脚本 NAME"), 文件 → "应用补丁…" (the patch read and checked, its
// preview, then one command "应用补丁 NAME") and the compare panel's "导出补丁…" (every field in
// which the open scenario differs from the compared one, written as a patch file).

#include <QObject>
#include <QString>

class QAction;

namespace trell {

class TfrmMain;

class ScriptCommands : public QObject {
    Q_OBJECT
public:
    explicit ScriptCommands(TfrmMain& main);

    // "运行脚本…": the dialog, modal; it stays open until closed.
    void mniRunScriptClick();
    // "应用补丁…": asks for the file, then applyPatchFile().
    void mniApplyPatchClick();
    // Reads, checks and previews a patch file; applies it as one command when the preview is
    // accepted. False when nothing was applied (refused, cancelled, nothing to change).
    bool applyPatchFile(const QString& path);
    // "导出补丁…" of the compare panel: asks for the file, then exportPatchTo().
    void exportPatchClick();
    // Writes the compare panel's differences as a patch file; false (with a message) on failure.
    bool exportPatchTo(const QString& path);

    QAction* runScriptAction() const { return m_mniRunScript; }
    QAction* applyPatchAction() const { return m_mniApplyPatch; }

private:
    void addMenuItems();
    void followOpen();

    TfrmMain& m_main;
    QAction* m_mniRunScript = nullptr;
    QAction* m_mniApplyPatch = nullptr;
};

} // namespace trell
