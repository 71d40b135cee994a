#pragma once
// The main window's command "导入剧本数据" (mniImpSec): the dialog TfrmSecnImport chooses the
// source and what to take from it; the import runs as one command of the document, so that
// "撤销" takes the whole import back in one step.

#include <QObject>

namespace trell {

class TfrmMain;

class SecnImportCommands : public QObject {
    Q_OBJECT
public:
    // Wires the File menu's item of the window.
    explicit SecnImportCommands(TfrmMain& main);

    // Does nothing while no scenario is open. After the dialog's OK: the import, the first tab of
    // both tab strips, "导入剧本数据完成！！！", and importDone() when the scenario changed.
    void mniImpSecClick();

private:
    TfrmMain& m_main;
};

} // namespace trell
