#pragma once
// The dialog of 工具 → "运行脚本…": the script's text (open, save, the recent scripts), the
// limits that stop a runaway script, "试运行" (what the script would change, listed as the
// compare lists differences, and its output, with nothing changed) and "运行" (the script as one
// command of the document, through the host). The dialog stays open, so a script can be tried,
// mended and run again.

#include "check/scenario_diff.h"
#include "script/script_run.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace trell {

class Prompter;

// What the dialog needs of the window.
struct ScriptHost {
    Prompter* prompter = nullptr;
    // The open scenario and the name lists (the dry run works on a copy).
    const Scenario* scenario = nullptr;
    const RefLists* names = nullptr;
    // Runs the script as one command of the document.
    std::function<ScriptResult(const ScriptInput&)> run;
    // The recent scripts, most recent first, and remembering one.
    QStringList recent;
    std::function<void(const QString& path)> remember;
    QString startFolder; // where the open dialog starts without a recent script
};

class TfrmRunScript : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRunScript(ScriptHost host, QWidget* parent = nullptr);
    ~TfrmRunScript() override;

    // Loads a script file into the editor; false (with a message) when it cannot be read.
    bool openScript(const QString& path);
    // The script as it runs: the name (the file's, or "未命名.lua"), the text and the limits.
    ScriptInput input() const;
    const QString& path() const { return m_path; }

    void btnOpenClick();
    void btnSaveClick();
    void btnDryRunClick();
    void btnRunClick();

    QPlainTextEdit* edtScript;
    QComboBox* cbbRecent;
    QPushButton* btnOpen;
    QPushButton* btnSave;
    QSpinBox* edtMaxInstructions; // millions; 0: no limit
    QSpinBox* edtTimeLimit;       // seconds; 0: no limit
    QPushButton* btnDryRun;
    QPushButton* btnRun;
    QPushButton* btnClose;
    QLabel* lblResult;
    QTreeWidget* lvChanges;
    QPlainTextEdit* edtOutput;

protected:
    void reject() override;

private:
    void showResult(const ScriptResult& r, bool dryRun, const ScenarioDiff* changes);
    void fillRecent();
    bool saveTo(const QString& path);

    ScriptHost m_host;
    QString m_path;
};

} // namespace trell
