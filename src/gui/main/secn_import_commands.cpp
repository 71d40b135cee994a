/*
 * Connects the existing mniImpSec action to a dialog that chooses what to import, then runs
 * importSecn inside one doc().run command. After the import, the handler switches both tab strips
 * to their first tab and reports either completion or the reason for refusal. The refusal message
 * depends on whether the error was NoSource.
 */
#include "gui/main/secn_import_commands.h"

#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/import/uSecnImport.h"
#include "gui/main/uMain.h"
#include "import/secn_import.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

namespace trell {

SecnImportCommands::SecnImportCommands(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    QAction* a = m_main.action(QStringLiteral("mniImpSec"));
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, &SecnImportCommands::mniImpSecClick);
}

void SecnImportCommands::mniImpSecClick()
{
    const Scenario& s = m_main.scenario();
    if (!s.isOpen())
        return;
    // The file dialog starts beside the open scenario (the game folder for its archive's).
    const QFileInfo open(s.SecInfo.S_FileName);
    // A scenario held as a directory starts the dialog inside that directory; a file starts it in
    // the file's folder.
    const QString startDir = open.isDir() ? open.absoluteFilePath() : open.absolutePath();
    TfrmSecnImport dlg(s.mode(), m_main.prompter(), startDir, &m_main);
    if (dlg.exec() != QDialog::Accepted)
        return;

    // The busy indicator spans the import and the tab switch. busy.done() ends it before any
    // message box.
    BusyScope busy(&m_main, tr("导入剧本数据"));
    SecnImportOutcome outcome;
    const DocChange change = m_main.doc().run(
        tr("导入剧本数据"), [&](Scenario& sc, QStringList&) { outcome = importSecn(sc, dlg.source(), dlg.state()); });
    m_main.outerTabs()->setCurrentIndex(0);
    m_main.baseTabs()->setCurrentIndex(0);
    busy.done();
    if (!outcome.ok()) {
        // A refused import changed nothing; it is never reported as done.
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 outcome.error == SecnImportError::NoSource
                                     ? tr("导入的剧本文件不存在或异常，不能导入！")
                                     : tr("当前剧本不能导入剧本数据！"));
        return;
    }
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), tr("导入剧本数据完成！！！"));
    // importDone fires only when the command changed something. An import that found nothing to
    // change is still reported as complete.
    if (!change.empty())
        Q_EMIT m_main.importDone();
}

} // namespace trell
