/*
 * Builds two popup menus whose actions run on the list the last popup was prepared for, wires each
 * attached list's signals to the commands, and runs the column searches through a replaceable
 * dialog callback. The commands that touch the tables are guarded by the scenarioOpen callback.
 * Editing, initialising, relations, the side panel and clearing affinity are only signalled here,
 * for other code to carry out. The copy text is built by selectionCopyText from the model's
 * captions and cells.
 */
#include "gui/main/list_actions.h"

#include "gui/editors/editor_registry.h"

#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/main/main_lists.h"
#include "ops/init_records.h"
#include "text/list_desc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace trell {

namespace {

QString cellForCopy(QString t)
{
    // CR LF is replaced first so a Windows line break gives one tab, not two; for example "a\r\nb"
    // becomes "a\tb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\t'));
    t.replace(QLatin1Char('\n'), QLatin1Char('\t'));
    return t;
}

QAction* addItem(QMenu* m, const char* name, const QString& caption)
{
    QAction* a = m->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

QString selectionCopyText(const TableListView* v, const QList<int>& rows)
{
    return selectionCopyText(v->model(), rows);
}

QString selectionCopyText(const QAbstractItemModel* model, const QList<int>& rows)
{
    QString out;
    const int cols = model->columnCount();
    for (int c = 0; c < cols; ++c)
        out += cellForCopy(model->headerData(c, Qt::Horizontal).toString()) + QLatin1Char('\t');
    out += QStringLiteral("\r\n");
    // Rows follow the given order; an empty list gives the header line alone.
    for (int r : rows) {
        for (int c = 0; c < cols; ++c)
            out += cellForCopy(model->index(r, c).data().toString()) + QLatin1Char('\t');
        out += QStringLiteral("\r\n");
    }
    return out;
}

ListActions::ListActions(Env env, QObject* parent)
    : QObject(parent)
    , m_env(std::move(env))
{
    // Both menus are owned by the window; preparePopup later looks their actions up by object
    // name.
    m_pmMain = new QMenu(m_env.window);
    m_pmMain->setObjectName(QStringLiteral("pmMain"));
    QAction* edit = addItem(m_pmMain, "mniEdit", tr("多项修改"));
    QAction* refresh = addItem(m_pmMain, "mniRefresh", tr("刷新"));
    QAction* selAll = addItem(m_pmMain, "mniSelAll", tr("全选"));
    QAction* reSel = addItem(m_pmMain, "mniReSelAll", tr("反选"));
    QAction* init = addItem(m_pmMain, "mniInit", tr("所选初始化"));
    // Stays hidden until preparePopup finds a reset for the list and the mode.
    init->setVisible(false);
    m_pmMain->addSeparator();
    QAction* copy = addItem(m_pmMain, "mniCopyC", tr("复制所选内容到剪切板"));

    m_pmGen = new QMenu(m_env.window);
    m_pmGen->setObjectName(QStringLiteral("pmGen"));
    QAction* gEdit = addItem(m_pmGen, "mniGenEdit", tr("多项修改"));
    QAction* gNexus = addItem(m_pmGen, "mniGenNexus", tr("人物关系"));
    QAction* gShow = addItem(m_pmGen, "mniGenShowRal", tr("显示亲近感列表与对换操作"));
    gShow->setCheckable(true);
    gShow->setChecked(true);
    m_pmGen->addSeparator();
    QAction* gCopy = addItem(m_pmGen, "mniGenCopyC", tr("复制所选内容到剪切板"));
    QAction* gRefresh = addItem(m_pmGen, "mniGenRefresh", tr("刷新"));
    QAction* gSelAll = addItem(m_pmGen, "mniGenSelAll", tr("全选"));
    QAction* gReSel = addItem(m_pmGen, "mniGenReSelAll", tr("反选"));
    m_pmGen->addSeparator();
    QAction* gClear = addItem(m_pmGen, "mniGenClearRal", tr("清除所选武将亲近感"));

    // Every command runs on m_popupList, so a menu action does nothing before a popup has been
    // prepared for some list.
    auto on = [this](QAction* a, auto fn) {
        connect(a, &QAction::triggered, this, [this, fn] {
            if (m_popupList)
                fn(m_popupList);
        });
    };
    on(edit, [this](TableListView* v) {
        if (m_env.scenarioOpen())
            Q_EMIT editRequested(v);
    });
    on(gEdit, [this](TableListView* v) {
        if (m_env.scenarioOpen())
            Q_EMIT editRequested(v);
    });
    on(refresh, [this](TableListView* v) { this->refresh(v); });
    on(gRefresh, [this](TableListView* v) { this->refresh(v); });
    on(selAll, [this](TableListView* v) { selectAll(v); });
    on(gSelAll, [this](TableListView* v) { selectAll(v); });
    on(reSel, [this](TableListView* v) { invertSelection(v); });
    on(gReSel, [this](TableListView* v) { invertSelection(v); });
    on(copy, [this](TableListView* v) { copySelection(v); });
    on(gCopy, [this](TableListView* v) { copySelection(v); });
    on(init, [this](TableListView* v) {
        if (m_env.scenarioOpen())
            Q_EMIT initialiseRequested(v);
    });
    on(gNexus, [this](TableListView* v) { Q_EMIT relationRequested(v); });
    on(gShow, [this, gShow](TableListView* v) { Q_EMIT sidePanelToggled(v, gShow->isChecked()); });
    on(gClear, [this](TableListView* v) { Q_EMIT clearAffinityRequested(v); });

    // The rule is replaced only when the dialog is accepted; cancelling leaves the last search as
    // it was.
    askSearch = [this](const QStringList& categories, TSearchRule& rule) {
        TfrmSearch dlg(categories, rule, m_env.window);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        rule = dlg.rule();
        return true;
    };
}

QAction* ListActions::item(const QString& objectName) const
{
    // pmMain's actions are its children, so findChild finds them; pmGen's actions are found by
    // scanning its action list.
    if (QAction* a = m_pmMain->findChild<QAction*>(objectName))
        return a;
    for (QAction* a : m_pmMain->actions()) {
        if (a->objectName() == objectName)
            return a;
    }
    for (QAction* a : m_pmGen->actions()) {
        if (a->objectName() == objectName)
            return a;
    }
    return nullptr;
}

void ListActions::attach(TableListView* v)
{
    connect(v, &TableListView::selectionCountChanged, this, [this, v] { showCount(v); });
    connect(v, &TableListView::searchRequested, this, [this, v] { LstSearchInfo(v); });
    connect(v, &TableListView::editRequested, this, [this, v] {
        if (m_env.scenarioOpen() && v->currentRecordRow() >= 0)
            Q_EMIT editRequested(v);
    });
    connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& pos) {
        preparePopup(v);
        // Tags 6 and 101 get pmGen and every other list gets pmMain; preparePopup runs first, so
        // the enabled items match this list's selection.
        QMenu* menu = (v->desc().tag == 6 || v->desc().tag == 101) ? m_pmGen : m_pmMain;
        menu->popup(v->viewport()->mapToGlobal(pos));
    });
}

void ListActions::preparePopup(TableListView* v)
{
    m_popupList = v;
    const bool any = v->selectedCount() > 0;
    const int tag = v->desc().tag;
    // With no row selected, every pmGen item except the side panel toggle is disabled; 人物关系 is
    // shown only for tag 6.
    if (tag == 6 || tag == 101) {
        for (const char* n : {"mniGenEdit", "mniGenRefresh", "mniGenNexus", "mniGenSelAll", "mniGenClearRal",
                              "mniGenCopyC", "mniGenReSelAll"})
            item(QString::fromLatin1(n))->setEnabled(any);
        item(QStringLiteral("mniGenNexus"))->setVisible(tag == 6);
        return;
    }
    // "所选初始化" only where a reset exists: forces and corps of a PK independent scenario,
    // tactics of the PK shared scenario.
    item(QStringLiteral("mniInit"))->setVisible(initSelectedVisible(v->desc().name, m_env.mode()));
    for (const char* n : {"mniRefresh", "mniSelAll", "mniReSelAll", "mniCopyC", "mniInit"})
        item(QString::fromLatin1(n))->setEnabled(any);
    // Tables whose editor is not built yet keep "多项修改" disabled.
    item(QStringLiteral("mniEdit"))->setEnabled(any && hasEditor(v->desc().editor));
}

void ListActions::showCount(TableListView* v)
{
    // Without a callback the count is not shown anywhere.
    if (m_env.showSelectionCount)
        m_env.showSelectionCount(tr("共选择：%1项").arg(v->selectedCount()));
}

void ListActions::selectAll(TableListView* v)
{
    if (!m_env.scenarioOpen())
        return;
    v->selectAllRows();
    showCount(v);
}

void ListActions::invertSelection(TableListView* v)
{
    // Inverting needs a current record row as well as an open scenario.
    if (!m_env.scenarioOpen() || v->currentRecordRow() < 0)
        return;
    v->invertSelection();
    showCount(v);
}

void ListActions::refresh(TableListView* v)
{
    if (!m_env.scenarioOpen())
        return;
    m_env.lists->refresh(v, m_env.mode());
    showCount(v);
}

void ListActions::copySelection(TableListView* v)
{
    if (!m_env.scenarioOpen() || v->currentRecordRow() < 0)
        return;
    QClipboard* cb = QApplication::clipboard();
    // Without a clipboard the user gets an error and nothing is copied.
    if (!cb) {
        m_env.prompter->inform(m_env.window, Prompter::Critical, msg::titleError(), msg::copyFailedNoClipboard());
        return;
    }
    cb->setText(selectionCopyText(v, v->selectedRowsInOrder()));
}

void ListActions::LstSearchInfo(TableListView* v)
{
    if (v->rowCountShown() == 0)
        return;
    QStringList categories;
    for (int c = 0; c < v->model()->columnCount(); ++c)
        categories << v->model()->headerData(c, Qt::Horizontal).toString();
    // The dialog offers every column caption; the chosen column index is checked against the model
    // before it is used.
    if (!askSearch(categories, m_rule))
        return;
    const int col = m_rule.AIndex;
    if (col < 0 || col >= v->model()->columnCount())
        return;
    for (int r = 0; r < v->rowCountShown(); ++r) {
        const QString t = v->textAt(r, col);
        bool hit;
        // With FindType, column 0 matches by prefix and other columns by substring; without it,
        // every column needs the whole text. For example "12" finds "120" in column 0 only with
        // FindType. Only the first matching row counts.
        if (col == 0)
            hit = m_rule.FindType ? t.startsWith(m_rule.Str) : t == m_rule.Str;
        else
            hit = m_rule.FindType ? t.contains(m_rule.Str) : t == m_rule.Str;
        if (hit) {
            v->selectOnly(r);
            v->setFocus();
            showCount(v);
            // The row found is the one the user looks at now (the officer lists' affinity panel follows).
            Q_EMIT v->recordChosen(v->recordAt(r));
            return;
        }
    }
}

int ListActions::LstFind(TableListView* v)
{
    if (v->rowCountShown() == 0)
        return -1;
    if (!askSearch({tr("编号"), tr("名称")}, m_rule))
        return -1;
    int found = -1;
    // Only AIndex 0 (id prefix) and 1 (exact name) can hit; any other index finds nothing and
    // returns −1.
    for (int r = 0; r < v->rowCountShown() && found < 0; ++r) {
        if (m_rule.AIndex == 0 && v->textAt(r, 0).startsWith(m_rule.Str))
            found = r;
        else if (m_rule.AIndex == 1 && v->textAt(r, 1) == m_rule.Str)
            found = r;
    }
    if (found < 0)
        return -1;
    v->selectOnly(found);
    v->setFocus();
    showCount(v);
    // The record, not the shown row, is returned and signalled, since sorting or filtering can
    // make the two differ.
    const int record = v->recordAt(found);
    Q_EMIT officerFound(v, record);
    return record;
}

} // namespace trell
