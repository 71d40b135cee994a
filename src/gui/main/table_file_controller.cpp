/*
 * Adds "export table" and "import table" items to the File menu and to both list popups. Each menu
 * re-checks, as it opens, whether its target list has a table in the open scenario. Export takes
 * the scope and format from a dialog, collects record ids in view order, writes the file
 * atomically and reports the row count. Import reads and plans the whole file before changing
 * anything. It stops on a read error, a plan error or an unchanged table, and otherwise applies
 * the plan as one document command after confirmation. The folder last used is remembered for the
 * next dialog.
 */
#include "gui/main/table_file_controller.h"

#include "gui/base/busy.h"

#include "gui/base/list_sort_proxy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"
#include "gui/main/uTableExport.h"
#include "table/list_table.h"
#include "table/table_file.h"
#include "text/list_desc.h"
#include "util/text_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace trell {

namespace {

// Creates an action owned by parent, with the given object name. It is not added to any menu here.
QAction* newItem(QObject* parent, const char* name, const QString& caption)
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

TableFileController::TableFileController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    addFileMenuItems();
    addPopupItems();
}

void TableFileController::addFileMenuItems()
{
    QMenu* file = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // Without a File menu, neither item is created.
    if (!file)
        return;
    QAction* exp = newItem(file, "mniTableExport", tr("导出表格…"));
    QAction* imp = newItem(file, "mniTableImport", tr("导入表格…"));
    // With the other exports and imports: before the separator that precedes "退出".
    QAction* before = nullptr;
    const QList<QAction*> items = file->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == QLatin1String("mniExit"))
            before = (i > 0 && items[i - 1]->isSeparator()) ? items[i - 1] : items[i];
    }
    file->insertActions(before, {exp, imp});
    // File menu items act on the list in front at the moment of the click.
    connect(exp, &QAction::triggered, this, [this] { exportTable(m_main.lists().currentView()); });
    connect(imp, &QAction::triggered, this, [this] { importTable(m_main.lists().currentView()); });
    // Enabled state is recomputed every time the menu opens, because the front list and the open
    // scenario can change in between.
    connect(file, &QMenu::aboutToShow, this, [this, exp, imp] {
        const bool on = usable(m_main.lists().currentView());
        exp->setEnabled(on);
        imp->setEnabled(on);
    });
}

void TableFileController::addPopupItems()
{
    ListActions& actions = m_main.listActions();
    struct Popup {
        QMenu* menu;
        const char* exportName;
        const char* importName;
    };
    // Each popup gets its own pair of actions, with distinct object names. Both act on the list
    // the popup was opened on.
    for (const Popup& p : {Popup{actions.pmMain(), "mniLvTableExport", "mniLvTableImport"},
                           Popup{actions.pmGen(), "mniGenTableExport", "mniGenTableImport"}}) {
        p.menu->addSeparator();
        QAction* exp = newItem(p.menu, p.exportName, tr("导出表格…"));
        QAction* imp = newItem(p.menu, p.importName, tr("导入表格…"));
        p.menu->addAction(exp);
        p.menu->addAction(imp);
        connect(exp, &QAction::triggered, this, [this, &actions] { exportTable(actions.popupList()); });
        connect(imp, &QAction::triggered, this, [this, &actions] { importTable(actions.popupList()); });
        connect(p.menu, &QMenu::aboutToShow, this, [this, &actions, exp, imp] {
            const bool on = usable(actions.popupList());
            exp->setEnabled(on);
            imp->setEnabled(on);
        });
    }
}

bool TableFileController::usable(TableListView* v) const
{
    const Scenario& s = m_main.scenario();
    // All four must hold: a view, an open scenario, a sort proxy, and a table for this list's
    // description in the scenario's mode.
    return v && s.isOpen() && v->sortProxy() && listTable(v->desc(), s.mode()).exists();
}

QString TableFileController::startFolder() const
{
    // The last folder counts only while it still exists. Failing that, an ftSec scenario offers
    // its file's folder, and anything else the home folder.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    const Scenario& s = m_main.scenario();
    if (s.SecInfo.S_FType == ftSec)
        return QFileInfo(s.SecInfo.S_FileName).absolutePath();
    return QDir::homePath();
}

void TableFileController::exportTable(TableListView* v)
{
    if (!usable(v))
        return;
    const ListDesc& d = v->desc();
    // total counts the source rows behind the filter; shown counts the rows the filter leaves.
    const int total = v->sortProxy()->sourceRowCount();
    const int shown = v->rowCountShown();
    const QList<int> selectedRows = v->selectedRowsInOrder();

    TfrmTableExport dlg(shownTab(d.tab), total, shown, int(selectedRows.size()), &m_main);
    if (dlg.exec() != QDialog::Accepted)
        return;
    TableExportOptions options;
    options.format = dlg.format();
    options.withText = dlg.withText();
    // The rows in the order the list shows them.
    switch (dlg.scope()) {
    // All leaves ids empty, and the count reported at the end then uses total.
    case TfrmTableExport::Scope::All: break;
    case TfrmTableExport::Scope::Shown:
        // r is a view row, mapped to its record by recordAt. A filter showing three rows yields
        // those three records, in view order.
        for (int r = 0; r < shown; ++r)
            options.ids.push_back(v->recordAt(r));
        break;
    case TfrmTableExport::Scope::Selected:
        for (const int r : selectedRows)
            options.ids.push_back(v->recordAt(r));
        break;
    }

    const bool csv = options.format == TableFormat::Csv;
    const QString suffix = csv ? QStringLiteral("csv") : QStringLiteral("tsv");
    const QString filter = csv ? tr("CSV 文件 (*.csv)") : tr("TSV 文件 (*.tsv *.txt)");
    QString path = m_main.prompter().saveFileName(
        &m_main, tr("导出表格"), QDir(startFolder()).filePath(d.name + QLatin1Char('.') + suffix), filter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets the format's suffix. A name with any suffix, even another
    // one, is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    // The folder is remembered before the replace question, so it sticks even if the user cancels
    // there.
    m_lastFolder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(path) && !m_main.prompter().askOkCancel(&m_main, Prompter::Information, msg::titleInfo(),
                                                                  msg::askReplace(QDir::toNativeSeparators(path))))
        return;

    TableExport out;
    QString error;
    bool written = false;
    {
        BusyScope busy(&m_main, tr("导出表格"));
        out = trell::exportTable(d, TextContext{m_main.scenario(), m_main.names()}, options);
        // The file is written only when the export succeeded. The message then shows the
        // exporter's error if export failed, else the write error.
        written = out.ok() && writeFileAtomically(path, out.data, &error);
    }
    if (!written) {
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("导出表格失败！") + QLatin1Char('\n') + (out.ok() ? error : out.error));
        return;
    }
    // For example, 5 selected rows report 5, while All reports total.
    const int rows = options.ids.empty() ? total : int(options.ids.size());
    m_main.prompter().inform(&m_main, Prompter::Information, msg::titleInfo(),
                             tr("导出表格完成！共 %1 条记录。").arg(rows));
}

void TableFileController::importTable(TableListView* v)
{
    if (!usable(v))
        return;
    const ListDesc& d = v->desc();
    const QString path = m_main.prompter().openFileName(&m_main, tr("导入表格"), startFolder(),
                                                        tr("表格文件 (*.tsv *.csv *.txt);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    // Remembered as soon as a file is chosen, even if reading it then fails.
    m_lastFolder = QFileInfo(path).absolutePath();

    QByteArray data;
    QString error;
    TableImportPlan plan;
    bool read = false;
    {
        BusyScope busy(&m_main, tr("读取表格文件"));
        read = readTableFile(path, data, &error);
        if (read)
            plan = planTableImport(m_main.scenario(), d, data, detectTableFormat(data));
    }
    Prompter& pr = m_main.prompter();
    if (!read) {
        pr.inform(&m_main, Prompter::Critical, msg::titleError(), tr("导入表格失败！") + QLatin1Char('\n') + error);
        return;
    }
    if (!plan.ok()) {
        pr.inform(&m_main, Prompter::Critical, msg::titleError(),
                  tr("文件有错误，没有导入任何数据：") + QLatin1Char('\n') + plan.errorText());
        return;
    }
    // A valid plan that changes no field ends with an information message and no command.
    if (plan.fields() == 0) {
        pr.inform(&m_main, Prompter::Information, msg::titleInfo(),
                  tr("文件中的数据与当前表格相同，没有要修改的字段。"));
        return;
    }
    // The question text is built from the plan. Cancel leaves the scenario untouched.
    if (!pr.askOkCancel(&m_main, Prompter::Question, msg::titleHint(), tableImportQuestion(plan)))
        return;
    {
        BusyScope busy(&m_main, tr("导入表格"));
        // The whole plan is one command, so a single undo takes the import back.
        m_main.doc().run(tr("导入表格"), [&](Scenario& s, QStringList&) { applyTableImport(s, plan); });
    }
    // importDone is emitted before the completion message is shown.
    Q_EMIT m_main.importDone();
    pr.inform(&m_main, Prompter::Information, msg::titleInfo(), tr("导入表格完成！"));
}

} // namespace trell
