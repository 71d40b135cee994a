#include "gui/main/tools_commands.h"

#include "gui/base/busy.h"
#include "gui/base/field_reference_view.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/import/uE_BushouImp.h"
#include "gui/main/uMain.h"
#include "gui/tools/uAbout.h"
#include "gui/tools/uMsgFColor.h"
#include "util/gb_big5_convert.h"

#include <QAction>
#include <QPushButton>

namespace trell {

ToolsCommands::ToolsCommands(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    // The viewer lives as long as the window; every request shows the same one.
    m_msgColor = new TfrmMSGFColor(&m_main);

    auto wire = [this](const char* name, void (ToolsCommands::*slot)()) {
        if (QAction* a = m_main.action(QString::fromLatin1(name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, slot);
        }
    };
    wire("mniImpE_Bushou", &ToolsCommands::mniImpE_BushouClick);
    wire("mniMsgColor", &ToolsCommands::btnMsgColorClick);
    wire("mniAbout", &ToolsCommands::mniAboutClick);
    wire("mniFields", &ToolsCommands::mniFieldsClick);
    if (auto* b = m_main.findChild<QPushButton*>(QStringLiteral("btnMsgColor"))) {
        b->setEnabled(true);
        connect(b, &QPushButton::clicked, this, &ToolsCommands::btnMsgColorClick);
    }
}

void ToolsCommands::mniImpE_BushouClick()
{
    if (!m_main.scenario().isOpen())
        return;
    BushouImpContext ctx{m_main.scenario().mode(), m_main.names(), m_main.prompter(), m_bushouIdLst};
    ctx.simplifiedNames = systemUsesSimplifiedChinese();
    ctx.startFolder = m_main.gamePath();
    TfrmE_BushouImp dlg(ctx, &m_main);
    if (dlg.exec() != QDialog::Accepted)
        return;

    BusyScope busy(&m_main, tr("导入登陆武将"));
    const std::vector<BushouImportRow> rows = dlg.importRows();
    const BushouOptions options = dlg.options();
    BushouImportResult result;
    // One command: "撤销" takes the whole import back, the officer lists repaint from its report.
    const DocChange change = m_main.doc().run(
        tr("导入登陆武将"), [&](Scenario& s, QStringList&) { result = importBushou(s, dlg.save(), rows, options); });
    busy.done();
    if (!result.ok()) {
        // The dialog lists only what the save holds and refuses an empty list; this is a guard.
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), tr("导入登陆武将失败！"));
        return;
    }
    // Every row's assignment, ticked or not, is remembered for "载入编号".
    m_bushouIdLst = result.idList;
    if (!change.empty())
        Q_EMIT m_main.importDone();
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), tr("导入登陆武将完成！！！"));
}

void ToolsCommands::btnMsgColorClick()
{
    m_msgColor->showCodes(m_main.names().colors);
}

void ToolsCommands::mniFieldsClick()
{
    showFieldReference(&m_main, std::nullopt);
}

void ToolsCommands::mniAboutClick()
{
    TfrmAbout dlg(&m_main);
    dlg.exec();
}

} // namespace trell
