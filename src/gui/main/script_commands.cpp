/*
 * Adds a Tools menu with a script runner and a File menu item for applying patches, and handles
 * the compare panel's export request. Both menu items start disabled, and followOpen switches them
 * on or off each time a scenario is shown. A script run and a patch apply each happen inside one
 * doc().run command. A patch goes through several steps in turn: the file is read, parsed and
 * planned against the open scenario, previewed, then applied. An export needs both the compare
 * panel's diff and the check controller's other scenario.
 */
#include "gui/main/script_commands.h"

#include "check/scenario_diff.h"
#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/main/check_controller.h"
#include "gui/main/uMain.h"
#include "gui/tools/compare_panel.h"
#include "gui/tools/uApplyPatch.h"
#include "gui/tools/uRunScript.h"
#include "patch/patch_file.h"
#include "script/recent_scripts.h"
#include "script/script_run.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>

namespace trell {

namespace {

// Both the apply and the export file dialogs use this filter. It is translated in the
// ScriptCommands context.
QString patchFilter()
{
    return ScriptCommands::tr("补丁文件 (*.tpatch);;所有文件 (*)");
}

} // namespace

// The main window is the QObject parent. The compare panel is looked up only once, here, so its
// export signal is connected only if the panel already exists when this object is built.
ScriptCommands::ScriptCommands(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    addMenuItems();
    connect(&m_main, &TfrmMain::scenarioShown, this, &ScriptCommands::followOpen);
    if (auto* panel = m_main.findChild<ComparePanel*>())
        connect(panel, &ComparePanel::exportPatchRequested, this, &ScriptCommands::exportPatchClick);
}

void ScriptCommands::addMenuItems()
{
    // 工具 stands before 帮助.
    auto* tools = new QMenu(tr("工具(&T)"), m_main.menuBar());
    tools->setObjectName(QStringLiteral("mnuTools"));
    // Without a help menu, the tools menu is appended last.
    auto* help = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    if (help)
        m_main.menuBar()->insertMenu(help->menuAction(), tools);
    else
        m_main.menuBar()->addMenu(tools);
    m_mniRunScript = tools->addAction(tr("运行脚本…"));
    m_mniRunScript->setObjectName(QStringLiteral("mniRunScript"));
    // followOpen enables this item once an open scenario is shown.
    m_mniRunScript->setEnabled(false);
    connect(m_mniRunScript, &QAction::triggered, this, &ScriptCommands::mniRunScriptClick);

    // 应用补丁… follows 比较剧本… in the File menu.
    auto* file = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // The parent is the File menu when there is one, else this object, so the action is deleted
    // with one of them even if it is never placed.
    m_mniApplyPatch = new QAction(tr("应用补丁…"), file ? static_cast<QObject*>(file) : this);
    m_mniApplyPatch->setObjectName(QStringLiteral("mniApplyPatch"));
    m_mniApplyPatch->setEnabled(false);
    connect(m_mniApplyPatch, &QAction::triggered, this, &ScriptCommands::mniApplyPatchClick);
    if (file) {
        const QList<QAction*> actions = file->actions();
        // The default position is before the exit item. The loop moves it to just after the
        // compare item. With [open, mniCompareSec, sep, mniExit], index 1 matches and before
        // becomes sep. If mniCompareSec is last, the bound i + 1 < size skips it and the default
        // stays.
        QAction* before = m_main.action(QStringLiteral("mniExit"));
        for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
            if (actions[i]->objectName() == QLatin1String("mniCompareSec"))
                before = actions[i + 1];
        }
        file->insertAction(before, m_mniApplyPatch);
    }
}

void ScriptCommands::followOpen()
{
    // Both items follow whether the shown scenario is open.
    const bool open = m_main.scenario().isOpen();
    m_mniRunScript->setEnabled(open);
    m_mniApplyPatch->setEnabled(open);
}

// ---- scripts

void ScriptCommands::mniRunScriptClick()
{
    // Guards calls made while nothing is open, since the method is public as well as wired to the
    // item.
    if (!m_main.scenario().isOpen())
        return;
    // The remember lambda copies the settings path by value, so it does not depend on this stack
    // frame.
    const QString iniPath = m_main.ini().IniFile;
    ScriptHost host;
    host.prompter = &m_main.prompter();
    host.scenario = &m_main.scenario();
    host.names = &m_main.names();
    host.recent = readRecentScripts(iniPath);
    host.startFolder = QDir::homePath();
    host.remember = [iniPath](const QString& path) { addRecentScript(iniPath, path); };
    // r is filled inside the command body through the by-reference capture, then handed back to
    // the dialog.
    host.run = [this](const ScriptInput& in) {
        ScriptResult r;
        // One command: "撤销 运行脚本 NAME" takes the whole run back; a failed run records nothing.
        m_main.doc().run(scriptCommandText(in.name),
                         [&](Scenario& s, QStringList&) { r = runScript(s, m_main.names(), in); });
        return r;
    };
    // host is moved into the dialog, and exec blocks until the dialog closes.
    TfrmRunScript dlg(std::move(host), &m_main);
    dlg.exec();
}

// ---- patches

void ScriptCommands::mniApplyPatchClick()
{
    if (!m_main.scenario().isOpen())
        return;
    const QString path =
        m_main.prompter().openFileName(&m_main, tr("应用补丁"), QFileInfo(m_main.scenario().SecInfo.S_FileName).absolutePath(),
                                       patchFilter());
    if (!path.isEmpty())
        applyPatchFile(path);
}

bool ScriptCommands::applyPatchFile(const QString& path)
{
    if (!m_main.scenario().isOpen())
        return false;
    const QString fileName = QFileInfo(path).fileName();
    QByteArray data;
    QString error;
    // read stays default-constructed when readPatchFile fails; error then says why.
    PatchRead read;
    {
        // The busy indicator covers only reading and parsing. It ends with this block, before any
        // message box appears.
        BusyScope busy(&m_main, tr("读取补丁"));
        if (readPatchFile(path, data, &error))
            read = readPatch(data);
    }
    if (!error.isEmpty() || !read.ok()) {
        // A read error is shown in preference to the parser's error text.
        const QString why = error.isEmpty() ? read.errorText() : error;
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("无法应用补丁 %1，剧本没有改动：\n%2").arg(fileName, why));
        return false;
    }
    // The same plan is shown in the preview and applied afterwards, so what is applied is what was
    // previewed.
    const PatchPlan plan = planPatch(m_main.scenario(), read.patch);
    TfrmApplyPatch dlg(fileName, read.patch, plan, m_main.scenario(), m_main.names(), &m_main);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const bool force = dlg.force();
    // If the plan cannot apply even with the dialog's force setting, or would change zero fields,
    // the method returns false with no message and no command.
    if (!plan.canApply(force) || plan.changes(force) == 0)
        return false;
    // Stays -1 if the command body never runs. Any negative result is reported as the scenario
    // being unchanged.
    int written = -1;
    m_main.doc().run(patchCommandText(fileName),
                     [&](Scenario& s, QStringList&) { written = applyPatch(s, plan, force); });
    if (written < 0) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(), tr("补丁无法应用，剧本没有改动。"));
        return false;
    }
    // importDone is emitted only after a successful apply.
    Q_EMIT m_main.importDone();
    return true;
}

void ScriptCommands::exportPatchClick()
{
    auto* panel = m_main.findChild<ComparePanel*>();
    // There is nothing to export without a compare panel or without any differing field.
    if (!panel || panel->diff().fields.empty())
        return;
    const QString proposed = QFileInfo(m_main.scenario().SecInfo.S_FileName).absoluteDir().filePath(QStringLiteral("mod.tpatch"));
    const QString path = m_main.prompter().saveFileName(&m_main, tr("导出补丁"), proposed, patchFilter());
    if (path.isEmpty())
        return;
    // An existing file is replaced only after the user agrees.
    if (QFileInfo::exists(path) &&
        !m_main.prompter().askOkCancel(&m_main, Prompter::Question, msg::titleHint(), msg::askReplace(path)))
        return;
    exportPatchTo(path);
}

bool ScriptCommands::exportPatchTo(const QString& path)
{
    auto* panel = m_main.findChild<ComparePanel*>();
    auto* checks = m_main.findChild<CheckController*>();
    // The check controller's other scenario is needed because the patch records the modes of both
    // sides.
    if (!panel || !checks || !checks->other() || panel->diff().fields.empty())
        return false;
    const ScenarioDiff& d = panel->diff();
    QByteArray text;
    {
        BusyScope busy(&m_main, tr("导出补丁"));
        DiffTexts texts(m_main.scenario(), m_main.names());
        // Field texts come from the open scenario and its names.
        text = writePatch(d, m_main.scenario().mode(), checks->other()->mode(), &texts);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // therefore leaves an existing file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("无法写入补丁 %1：%2").arg(QDir::toNativeSeparators(path), f.errorString()));
        return false;
    }
    QString done = tr("已把 %1 个字段的差异写入补丁 %2。").arg(d.fields.size()).arg(QFileInfo(path).fileName());
    // Byte differences outside the tables are counted but not written. For example, 12 fields and
    // 3 blob entries give the summary line plus a second line naming 3.
    if (!d.blob.empty())
        done += QLatin1Char('\n') + tr("表格以外的 %1 处字节差异不属于补丁。").arg(d.blob.size());
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(), done);
    return true;
}

} // namespace trell
