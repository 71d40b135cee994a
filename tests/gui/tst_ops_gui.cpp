// The cross-reference operations driven through the main window: the officer swap (single and
// batch), the city swap, the affinity panel and its dialog, the relation dialog, and "所选初始化".

#include "gui/base/doc_undo_stack.h"
#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/ops_controller.h"
#include "gui/main/uSearch.h"
#include "gui/ops/affinity_panel.h"
#include "gui/ops/rep_list.h"
#include "gui/ops/swap_panel.h"
#include "gui/ops/uGenRal.h"
#include "gui/ops/uGen_Nexus.h"
#include "gui_fixture.h"
#include "ops/gen_rep.h"
#include "text/list_desc.h"
#include "text/list_filter.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace trell;
using namespace trell::test;

namespace {

// Triggers the shared-mode open and checks a scenario is open; QVERIFY inside this helper only
// returns from the helper, so the calling test goes on after a failure here.
void openShared(MainFixture& fx)
{
    fx.trigger("mniShare");
    QVERIFY(fx.w().scenario().isOpen());
}

// Queues the independent file path on the prompter before the menu action fires, so the open
// dialog finds its answer ready; the scenario must then be in stSecPK mode.
void openIndependent(MainFixture& fx)
{
    fx.prompter.openFiles.push_back(fx.demo().paths().secFile);
    fx.trigger("mniOpenSec");
    QCOMPARE(fx.w().scenario().mode(), stSecPK);
}

// The officer list of the mode in front, with the given page of its side panel.
TableListView* showOfficers(TfrmMain& w, int sidePage = 0)
{
    // The mode decides which of the two officer lists and side panels is used: stSecPK takes the
    // "lvI_" list and the independent side panel.
    const bool independent = w.scenario().mode() == stSecPK;
    const QString name = independent ? QStringLiteral("lvI_General") : QStringLiteral("lvGeneral");
    w.showList(name);
    // Page 0 holds the affinity panel and page 1 holds the swap panel, as the tests that call this
    // with 1 then check the swap panel's parent.
    w.sidePanel(independent)->setCurrentIndex(sidePage);
    // Lets the newly shown list and page be laid out before callers click at screen positions
    // taken from the view.
    QCoreApplication::processEvents();
    return w.list(name);
}

// Clicks the centre of column 1 of the given row as a real mouse press, so the view's own
// selection and current-row signals fire; scrolling first keeps the visual rect inside the
// viewport.
void clickRow(QAbstractItemView* v, int row, Qt::KeyboardModifiers mods = {})
{
    const QModelIndex idx = v->model()->index(row, 1);
    v->scrollTo(idx);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, mods, v->visualRect(idx).center());
}

// Replaces the selection with the first row and then adds the others as whole rows; rows must not
// be empty, since first() is called without a check.
void selectRows(TableListView* v, const QList<int>& rows)
{
    v->selectOnly(rows.first());
    for (int r : rows.mid(1))
        v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Makes the first given row current and selects every given row; the edit dialog later shows the
// current entry, so the row order matters.
void selectEntries(AffinityPanel* p, const QList<int>& rows)
{
    p->list->clearSelection();
    p->list->setCurrentItem(p->list->topLevelItem(rows.first()));
    for (int r : rows)
        p->list->topLevelItem(r)->setSelected(true);
}

// Splits the swap history memo into lines; with SkipEmptyParts an empty memo gives an empty list
// rather than one blank line.
QStringList memoLines(const SwapPanel* sp)
{
    return sp->mmoReInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Reads the officer's city from the independent array in stSecPK mode and from the shared array
// otherwise; id is used as an index without a range check.
int cityOfOfficer(const Scenario& s, int id)
{
    return s.mode() == stSecPK ? int(s.S13GeneralPKI_Arr[std::size_t(id)].TheCIty)
                               : int(s.S13GeneralPKArr[std::size_t(id)].TheCIty);
}

// Same mode switch as cityOfOfficer but for the CG field, which the swap tests use to tell which
// record ended up in a slot.
int cgOf(const Scenario& s, int id)
{
    return s.mode() == stSecPK ? int(s.S13GeneralPKI_Arr[std::size_t(id)].CG)
                               : int(s.S13GeneralPKArr[std::size_t(id)].CG);
}

} // namespace

// Each private slot runs as one test case on a new MainFixture; a slot ending in _data supplies
// the rows its namesake is run with.
class TestOpsGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // answer is the reply queued for the OK/Cancel question; an empty message marks the row where
    // that question is declined, so the question itself is the last text shown.
    void singleSwap_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message"); // the last message shown
        QTest::newRow("shared 6 and 20") << false << "6"
                                         << "20" << true << "对换完成！！！";
        QTest::newRow("independent 6 and 20") << true << "6"
                                              << "20" << true << "对换完成！！！";
        QTest::newRow("same officer") << false << "5"
                                      << "5" << true << "同一个武将不能进行对换操作！！！";
        QTest::newRow("empty source") << false << ""
                                      << "3" << true << "武将ID必须在0-2164之间！！！";
        QTest::newRow("question cancelled") << false << "6"
                                            << "20" << false << "";
    }
    // Drives one swap through the side panel's source and target edits and checks either the error
    // path or the full result: records, names, list text, detail log, history memo and the
    // modified flag.
    void singleSwap()
    {
        QFETCH(bool, independent);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        MainFixture fx;
        TfrmMain& w = fx.w();
        if (independent)
            openIndependent(fx);
        else
            openShared(fx);
        showOfficers(w, 1);
        SwapPanel* sp = w.swapPanel();
        // The one swap panel sits in the side panel of the mode's officer list.
        QCOMPARE(sp->parentWidget()->objectName(),
                 independent ? QStringLiteral("tsI_GenRep") : QStringLiteral("tsGenRep"));
        // A byte image of the whole scenario, compared later to prove that a rejected or cancelled
        // swap changed nothing.
        const QByteArray before = scenarioImage(w.scenario());
        // Copied rather than referenced, because the swap rewrites the name list and the old names
        // are needed for the comparisons.
        const QStringList names = w.names()[nlGeneral];
        const int cg6 = cgOf(w.scenario(), 6), cg20 = cgOf(w.scenario(), 20);

        sp->edtInitS->setText(source);
        sp->edtInitD->setText(target);
        // The one queued answer is consumed by the confirmation question; the rows that fail
        // validation never ask, so their answer is left unused.
        fx.prompter.okCancel.push_back(answer);
        QTest::mouseClick(sp->btnGenRep, Qt::LeftButton);

        // Only the completion message counts as success; every other message, including the empty
        // one, takes the no-change branch below.
        const bool swapped = message == QStringLiteral("对换完成！！！");
        if (message.isEmpty()) {
            QCOMPARE(fx.prompter.lastText(), repQuestion(names, 6, 20));
        } else {
            QCOMPARE(fx.prompter.lastText(), message);
            // Success is reported as information under one title, and each validation error as a
            // warning under the error title.
            QCOMPARE(fx.prompter.lastTitle(), swapped ? QStringLiteral("提示") : QStringLiteral("错误"));
            QCOMPARE(fx.prompter.shown.last().icon, swapped ? Prompter::Information : Prompter::Warning);
        }
        RepListView* lvRep = w.ops().lvRep();
        // On every path without a swap the scenario is byte-identical, Save stays off, the detail
        // list is empty and the history memo has no line.
        if (!swapped) {
            QVERIFY(scenarioImage(w.scenario()) == before);
            QVERIFY(!w.isModified());
            QCOMPARE(lvRep->rowCountShown(), 0);
            QVERIFY(memoLines(sp).isEmpty());
            return;
        }
        // Asked first, with both names.
        QCOMPARE(fx.prompter.shown[fx.prompter.shown.size() - 2].text, repQuestion(names, 6, 20));
        // Records and names traded places.
        QCOMPARE(cgOf(w.scenario(), 6), cg20);
        QCOMPARE(cgOf(w.scenario(), 20), cg6);
        QCOMPARE(w.names()[nlGeneral][6], names[20]);
        QCOMPARE(w.names()[nlGeneral][20], names[6]);
        TableListView* officers = w.list(independent ? "lvI_General" : "lvGeneral");
        // The visible officer list is refreshed too: the row holding record 6 now shows officer
        // 20's old name.
        QCOMPARE(officers->textAt(officers->rowOfRecord(6), 1), names[20]);
        // The detail list shows the log, the history the swap, and Save is enabled.
        const QStringList& log = w.ops().RepLogLst();
        // The swap writes several log lines; the detail list shows one row per line, and row 0 is
        // the officer-swap entry with category -1.
        QVERIFY(log.size() > 1);
        QCOMPARE(lvRep->rowCountShown(), log.size());
        QCOMPARE(lvRep->textAt(0, 1), QStringLiteral("武将对换"));
        QCOMPARE(lvRep->textAt(0, 3), QStringLiteral("-1"));
        // A single swap adds exactly one history line, built from both ids and their names as they
        // were before the swap.
        QCOMPARE(memoLines(sp), QStringList{repHistoryLine(6, names[6], 20, names[20])});
        QVERIFY(w.isModified());
    }

    // Performs one swap of officers 6 and 7 to fill the detail list, then checks the header sort
    // on the category column, Ctrl+C copying and the clear action.
    void detailListSortCopyClear()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openShared(fx);
        SwapPanel* sp = w.swapPanel();
        sp->edtInitS->setText(QStringLiteral("6"));
        sp->edtInitD->setText(QStringLiteral("7"));
        fx.prompter.okCancel.push_back(true);
        sp->btnGenRep->click();
        RepListView* lvRep = w.ops().lvRep();
        w.showList(QStringLiteral("rztbRep"));
        const int rows = lvRep->rowCountShown();
        // More than three rows, so the descending order check below compares several pairs.
        QVERIFY(rows > 3);
        // The first click of the shared sort group sorts "分类" from the highest number down.
        QHeaderView* h = lvRep->horizontalHeader();
        // Clicks the middle of header section 3, the category column.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(3) + h->sectionSize(3) / 2, h->height() / 2));
        // Each row's category is no greater than the row above it; the swap entry's -1 ends up on
        // the last row.
        for (int r = 1; r < rows; ++r)
            QVERIFY(lvRep->textAt(r - 1, 3).toInt() >= lvRep->textAt(r, 3).toInt());
        QCOMPARE(lvRep->textAt(rows - 1, 3), QStringLiteral("-1"));

        // After the descending sort the row numbered 0, the swap entry with category -1, is the
        // last one, so that row is selected and copied.
        const int header = rows - 1;
        lvRep->selectRow(header);
        lvRep->setFocus();
        QTest::keyClick(lvRep, Qt::Key_C, Qt::ControlModifier);
        // The copy starts with the column titles and ends every cell with a tab and every line
        // with CRLF; the description cell is field 1 of the first log line split on '|'.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("序\t操作类型\t说明\t分类\t\r\n0\t武将对换\t") +
                                                        w.ops().RepLogLst()[0].section('|', 1, 1) +
                                                        QStringLiteral("\t-1\t\r\n"));
        fx.trigger("mniRepClear");
        QCOMPARE(lvRep->rowCountShown(), 0);
        checkReachable(w.repPage());
    }

    // Builds a batch list through the add button, checks the duplicate and same-officer
    // rejections, deletion, a foreign row, the batch run, and undo and redo of the whole batch.
    void batchList()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openShared(fx);
        showOfficers(w, 1);
        SwapPanel* sp = w.swapPanel();
        checkReachable(sp);
        const QStringList names = w.names()[nlGeneral];
        auto add = [&](const char* s, const char* t) {
            sp->edtInitS->setText(QString::fromLatin1(s));
            sp->edtInitD->setText(QString::fromLatin1(t));
            QTest::mouseClick(sp->btnAdd, Qt::LeftButton);
        };
        add("4", "9");
        add("1", "2");
        add("2", "3");
        // The three adds raise no prompt; (2,3) shares officer 2 with (1,2) and is still accepted,
        // so only an exact source-target pair counts as a duplicate.
        QVERIFY(fx.prompter.shown.isEmpty());
        add("1", "2");
        QCOMPARE(fx.prompter.lastText(),
                 QStringLiteral("添加无效，当前批量对换列表中，已存在相同的【源武将】-【目标武将】！"));
        QCOMPARE(fx.prompter.shown.last().icon, Prompter::Critical);
        add("5", "5");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("添加无效，同一个武将不能添加到列表中！！！"));
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        // The two rejected adds left the list at three rows.
        QCOMPARE(sp->lvRepBat->topLevelItemCount(), 3);
        QTreeWidgetItem* second = sp->lvRepBat->topLevelItem(1);
        // Columns are row number, source id, source name, target id and target name; the second
        // row is numbered "1" because numbering starts at 0.
        QCOMPARE(QStringList({second->text(0), second->text(1), second->text(2), second->text(3), second->text(4)}),
                 QStringList({"1", "1", names[1], "2", names[2]}));
        // Each accepted add wrote one memo line, and the rejected ones wrote none.
        QCOMPARE(memoLines(sp).size(), 3);

        // "删除所选" (Delete in the list): the rows left keep their numbers.
        sp->lvRepBat->setCurrentItem(sp->lvRepBat->topLevelItem(0));
        sp->lvRepBat->setFocus();
        // Delete removes the current row (4,9); the remaining rows are not renumbered, so the
        // first one still reads "1".
        QTest::keyClick(sp->lvRepBat, Qt::Key_Delete);
        QCOMPARE(sp->lvRepBat->topLevelItemCount(), 2);
        QCOMPARE(sp->lvRepBat->topLevelItem(0)->text(0), QStringLiteral("1"));
        // A row that names no officer (a list filled otherwise) is not swapped; the run goes on.
        sp->lvRepBat->addTopLevelItem(new QTreeWidgetItem({"3", "abc", "", "7", ""}));

        // Only indices 1 to 3 are filled and read; index 0 is never used.
        int cg[4];
        for (int i = 1; i <= 3; ++i)
            cg[i] = cgOf(w.scenario(), i);
        fx.prompter.shown.clear();
        // One answer is queued for the single question the run asks; the bad row shows no prompt,
        // so exactly two prompts appear.
        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniBatRep");
        QCOMPARE(fx.prompter.shown.size(), 2);
        QCOMPARE(fx.prompter.shown[0].text, QStringLiteral("是否要进行批量武将对换？"));
        QCOMPARE(fx.prompter.shown[1].text, QStringLiteral("对换完成！！！"));
        // No override cursor is left set once the batch run has returned.
        QVERIFY(!QGuiApplication::overrideCursor());
        // (1,2) then (2,3): slot 1 holds who started at 2, slot 2 who started at 3, slot 3 who started at 1.
        QCOMPARE(cgOf(w.scenario(), 1), cg[2]);
        QCOMPARE(cgOf(w.scenario(), 2), cg[3]);
        QCOMPARE(cgOf(w.scenario(), 3), cg[1]);
        QCOMPARE(w.names()[nlGeneral][3], names[1]);
        const QStringList memo = memoLines(sp);
        // The first three memo lines come from the adds; the second swap line names officer 1 at
        // id 2, because the first swap had already moved that name there.
        QCOMPARE(memo.mid(3),
                 QStringList({repHistoryLine(1, names[1], 2, names[2]), repHistoryLine(2, names[1], 3, names[3]),
                              QStringLiteral("武将对换出错：武将ID【abc】与【7】")}));
        QCOMPARE(w.ops().lvRep()->rowCountShown(), w.ops().RepLogLst().size());
        QVERIFY(w.isModified());

        // Undo takes the whole batch back, names included, and the history says so in one line;
        // redo brings it back with a line of its own.
        QCOMPARE(w.action(QStringLiteral("mniUndo"))->text(), QStringLiteral("撤销 批量对换"));
        fx.trigger("mniUndo");
        QCOMPARE(cgOf(w.scenario(), 1), cg[1]);
        QCOMPARE(cgOf(w.scenario(), 3), cg[3]);
        QCOMPARE(w.names()[nlGeneral], names);
        // Undoing back to the state after opening leaves the document unmodified again.
        QVERIFY(!w.isModified());
        QCOMPARE(memoLines(sp).size(), memo.size() + 1);
        // The count 3 is the number of rows the run went through, including the row that could not
        // be swapped.
        QCOMPARE(memoLines(sp).last(), QStringLiteral("【撤销】批量对换（3条）"));
        fx.trigger("mniRedo");
        QCOMPARE(cgOf(w.scenario(), 3), cg[1]);
        QCOMPARE(w.names()[nlGeneral][3], names[1]);
        QCOMPARE(memoLines(sp).last(), QStringLiteral("【重做】批量对换（3条）"));

        fx.trigger("mniBatClear");
        QCOMPARE(sp->lvRepBat->topLevelItemCount(), 0);
        // With an empty list the run does nothing at all.
        fx.prompter.shown.clear();
        // With an empty list the run button asks nothing and shows nothing.
        sp->btnBat->click();
        QVERIFY(fx.prompter.shown.isEmpty());
    }

    // A value of 60 leaves the city combo where it starts, which the row names call 无.
    void citySwap_data()
    {
        // City ids; −1 and −2 stand for the cities of officers 6 and 20.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("both 无 after start") << 60 << 60 << "所属于城市不能为空，或指定为无！！！";
        QTest::newRow("target 无") << 3 << 60 << "所属于城市不能为空，或指定为无！！！";
        QTest::newRow("same city") << 5 << 5 << "同一个所属城市不能进行对调操作！！！";
        QTest::newRow("swap") << -1 << -2 << "对调完成！！！";
    }
    // Picks source and target cities on the swap panel and checks either the rejection or the full
    // city swap: every officer's city and the two prefects.
    void citySwap()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, message);
        MainFixture fx;
        TfrmMain& w = fx.w();
        openShared(fx);
        Scenario& s = w.scenario();
        showOfficers(w, 1);
        SwapPanel* sp = w.swapPanel();
        // -1 and -2 are resolved here to the current cities of officers 6 and 20, so the swap row
        // uses two cities that really have officers.
        const int a = source == -1 ? cityOfOfficer(s, 6) : source;
        const int b = target == -2 ? cityOfOfficer(s, 20) : target;
        if (a != 60)
            sp->cbbCityS->setCurrentIndex(a);
        if (b != 60)
            sp->cbbCityD->setCurrentIndex(b);
        const QByteArray before = scenarioImage(s);
        // The city of every officer before the swap, used to work out where each one must end up.
        std::vector<int> cities(kGeneralCount);
        for (int i = 0; i < kGeneralCount; ++i)
            cities[std::size_t(i)] = cityOfOfficer(s, i);
        // Clamping to 59 keeps the lookup in range when a side is 60; in those rows the swap is
        // rejected, so the value read is never compared.
        const Word prefectA = s.S13CityArr[std::size_t(std::min(a, 59))].PrefectGen;
        const Word prefectB = s.S13CityArr[std::size_t(std::min(b, 59))].PrefectGen;

        fx.prompter.okCancel.push_back(true);
        QTest::mouseClick(sp->btnCityRep, Qt::LeftButton);
        QCOMPARE(fx.prompter.lastText(), message);
        if (message != QStringLiteral("对调完成！！！")) {
            QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
            QCOMPARE(fx.prompter.shown.last().icon, Prompter::Warning);
            QVERIFY(scenarioImage(s) == before);
            QVERIFY(!w.isModified());
            return;
        }
        // A completed city swap shows exactly two prompts: the confirmation question and the
        // completion message.
        QCOMPARE(fx.prompter.shown.size(), 2);
        // Only the start of the question is checked; it names both cities by id and name.
        QVERIFY(fx.prompter.shown[0].text.startsWith(QStringLiteral("是否要对源城市【%1：%2】与目标城市【%3：%4】")
                                                         .arg(a)
                                                         .arg(w.names()[nlCity][a])
                                                         .arg(b)
                                                         .arg(w.names()[nlCity][b])));
        // Officers in a move to b, officers in b move to a, and all others stay; for a=3, b=7 an
        // officer in 3 ends in 7 and one in 12 stays in 12.
        for (int i = 0; i < kGeneralCount; ++i) {
            const int was = cities[std::size_t(i)];
            QCOMPARE(cityOfOfficer(s, i), was == a ? b : (was == b ? a : was));
        }
        // The prefects trade cities along with the officers.
        QCOMPARE(Word(s.S13CityArr[std::size_t(a)].PrefectGen), prefectB);
        QCOMPARE(Word(s.S13CityArr[std::size_t(b)].PrefectGen), prefectA);
        RepListView* lvRep = w.ops().lvRep();
        QCOMPARE(lvRep->textAt(0, 1), QStringLiteral("武将归属城市对调"));
        // The city swap logs under category -2, where the officer swap used -1.
        QCOMPARE(lvRep->textAt(0, 3), QStringLiteral("-2"));
        QCOMPARE(lvRep->rowCountShown(), w.ops().RepLogLst().size());
        // Unlike the officer swap, the city swap writes no line to the swap history memo.
        QVERIFY(memoLines(sp).isEmpty());
        QVERIFY(w.isModified());
    }

    void currentOfficerAndSidePanel_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::newRow("lvGeneral") << false;
        QTest::newRow("lvI_General") << true;
    }
    // Checks that the current officer used by the affinity panel follows clicks, arrow keys, both
    // search paths and row filters, and that the panel's hide button and menu option agree.
    void currentOfficerAndSidePanel()
    {
        QFETCH(bool, independent);
        MainFixture fx;
        TfrmMain& w = fx.w();
        if (independent)
            openIndependent(fx);
        else
            openShared(fx);
        TableListView* v = showOfficers(w);
        // Each mode has its own affinity panel, told apart by the object name of its list.
        AffinityPanel* panel = w.affinityPanel(independent);
        QCOMPARE(panel->list->objectName(), independent ? QStringLiteral("lvI_GenRal") : QStringLiteral("lvGenRal"));
        // Before any officer is chosen the current officer is -1 and the panel shows no rows.
        QCOMPARE(w.ops().CurGenRal(), -1);
        QCOMPARE(panel->rowCount(), 0);
        checkReachable(panel);

        const QStringList& names = w.names()[nlGeneral];
        clickRow(v, 3);
        QCOMPARE(w.ops().CurGenRal(), 3);
        QCOMPARE(panel->group->title(), QStringLiteral("亲近感当前武将：【") + names[3] + QStringLiteral("】"));
        // Choosing an officer fills the panel with 100 rows and puts that officer's name in the
        // group title.
        QCOMPARE(panel->rowCount(), 100);
        // Down on the last row keeps the last officer; Up on the first keeps the first.
        v->setFocus();
        // Arrow keys at either end of the list keep the current officer at that end instead of
        // going past it.
        v->selectOnly(kGeneralCount - 1);
        QTest::keyClick(v, Qt::Key_Down);
        QCOMPARE(w.ops().CurGenRal(), kGeneralCount - 1);
        v->selectOnly(0);
        QTest::keyClick(v, Qt::Key_Up);
        QCOMPARE(w.ops().CurGenRal(), 0);
        QTest::keyClick(v, Qt::Key_Down);
        QCOMPARE(w.ops().CurGenRal(), 1);
        // The officer search chooses the officer it finds.
        onNextDialog<TfrmSearch>([](TfrmSearch* d) {
            d->cbb1->setCurrentIndex(0);
            d->edtText->setText(QStringLiteral("12"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger("mniSearch");
        QCOMPARE(w.ops().CurGenRal(), 12);
        QCOMPARE(panel->group->title(), QStringLiteral("亲近感当前武将：【") + names[12] + QStringLiteral("】"));
        // So does the list's own 查找 (Ctrl+F), by any column.
        onNextDialog<TfrmSearch>([](TfrmSearch* d) {
            d->cbb1->setCurrentIndex(0);
            d->edtText->setText(QStringLiteral("20"));
            d->chk1->setChecked(false);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QTest::keyClick(v, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.ops().CurGenRal(), 20);
        QCOMPARE(panel->group->title(), QStringLiteral("亲近感当前武将：【") + names[20] + QStringLiteral("】"));
        // A filter that hides the officer: the panel follows the current row left, or shows nobody.
        const ListDesc* desc = findList(v->objectName());
        QVERIFY(desc);
        // With record 20 filtered out, the current officer is either -1 or an officer whose row is
        // still shown.
        v->sortProxy()->setRowFilter(ListFilter(*desc, QStringLiteral("编号<5")));
        QVERIFY(v->rowOfRecord(20) < 0);
        QVERIFY(w.ops().CurGenRal() == -1 || v->rowOfRecord(w.ops().CurGenRal()) >= 0);
        clickRow(v, 2);
        QCOMPARE(w.ops().CurGenRal(), 2);
        // With no selection and a filter that leaves no row, there is no current row, so the
        // current officer becomes -1 and the panel empties.
        v->clearSelection();
        v->sortProxy()->setRowFilter(ListFilter(*desc, QStringLiteral("编号>100")));
        QCOMPARE(w.ops().CurGenRal(), -1);
        QCOMPARE(panel->group->title(), QStringLiteral("亲近感当前武将：【】"));
        QCOMPARE(panel->rowCount(), 0);
        // An empty ListFilter takes the filter off again.
        v->sortProxy()->setRowFilter(ListFilter());

        // "隐藏" hides the side panel and clears the option; the option shows it again.
        QTabWidget* side = w.sidePanel(independent);
        QTest::mouseClick(panel->btnHide, Qt::LeftButton);
        QVERIFY(side->isHidden());
        QVERIFY(!w.action("mniGenShowRal")->isChecked());
        // preparePopup is called for this list before the option is triggered, as the
        // list-specific actions are set up for the list in front.
        w.listActions().preparePopup(v);
        fx.trigger("mniGenShowRal");
        QVERIFY(!side->isHidden());
        QVERIFY(w.action("mniGenShowRal")->isChecked());
    }

    // Checks the affinity panel's rows against officer 1's entries, then editing several entries
    // at once, editing one, clearing chosen entries and clearing whole officers.
    void affinityEntries()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openShared(fx);
        TableListView* v = showOfficers(w);
        AffinityPanel* panel = w.affinityPanel(false);
        Scenario& s = w.scenario();
        // Returns a copy of the entry, so each call reads the scenario as it is at that moment.
        auto entry = [&](int g, int k) { return TS13GenRal(s.S13GeneralPKArr[std::size_t(g)].GenRArr[k]); };
        clickRow(v, 1);
        // Officer 1 has entries 0, 2 and 3; an empty entry shows no name and 0.
        const TS13GenRal e0 = entry(1, 0), e2 = entry(1, 2), e3 = entry(1, 3);
        QVERIFY(e0.GenID != kNoneWord && e2.GenID != kNoneWord && e3.GenID != kNoneWord);
        QCOMPARE(panel->textAt(2, 1), w.names()[nlGeneral][e2.GenID]);
        QCOMPARE(panel->textAt(2, 2), QString::number(e2.RalV));
        QCOMPARE(panel->textAt(50, 1), QString());
        QCOMPARE(panel->textAt(50, 2), QStringLiteral("0"));

        // Three rows, only the value changed to −20: all three get −20 and keep their officers.
        selectEntries(panel, {0, 2, 3});
        bool shown = false;
        onNextDialog<TfrmGenRal>([&](TfrmGenRal* d) {
            shown = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("武将亲近感【多选修改】"));
            QCOMPARE(d->cbbGenRel->currentIndex(), int(e0.GenID));
            QCOMPARE(d->edtRelV->text(), QString::number(e0.RalV));
            checkReachable(d);
            d->edtRelV->selectAll();
            QTest::keyClicks(d->edtRelV, QStringLiteral("-20"));
            QTest::keyClick(d->edtRelV, Qt::Key_Return);
        });
        fx.trigger("mniGenRalEdit");
        QVERIFY(shown);
        // Only the value field was changed, so all three entries take -20 while their officer ids
        // stay as they were.
        for (int k : {0, 2, 3})
            QCOMPARE(int(entry(1, k).RalV), -20);
        QCOMPARE(Word(entry(1, 0).GenID), Word(e0.GenID));
        QCOMPARE(Word(entry(1, 2).GenID), Word(e2.GenID));
        QCOMPARE(Word(entry(1, 3).GenID), Word(e3.GenID));
        QCOMPARE(panel->textAt(3, 2), QStringLiteral("-20"));
        QVERIFY(w.isModified());

        // One entry keeps the plain caption; Enter in the list opens the dialog too.
        w.undoStack().markSaved();
        selectEntries(panel, {2});
        shown = false;
        onNextDialog<TfrmGenRal>([&](TfrmGenRal* d) {
            shown = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("武将亲近感"));
            d->reject();
        });
        panel->list->setFocus();
        // Return on the panel list opens the same dialog as the edit action.
        QTest::keyClick(panel->list, Qt::Key_Return);
        QVERIFY(shown);
        QVERIFY(!w.isModified());

        // "清除当前武将所选亲近感信息" empties the chosen entries after asking.
        selectEntries(panel, {2, 3});
        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniGenRalClear");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否清空当前武将【") + w.names()[nlGeneral][1] +
                                             QStringLiteral("】所选亲近感信息？\r\n要清除所有,全选后操作"));
        // Cleared entries get no officer and a value of 0; entry 0 was not selected and keeps -20.
        QCOMPARE(Word(entry(1, 2).GenID), kNoneWord);
        QCOMPARE(int(entry(1, 3).RalV), 0);
        QCOMPARE(int(entry(1, 0).RalV), -20);
        QCOMPARE(panel->textAt(3, 1), QString());
        QVERIFY(w.isModified());

        // "清除所选武将亲近感" on officers 1 and 6: cancelled, nothing changes (Save stays off).
        w.undoStack().markSaved();
        selectRows(v, {1, 6});
        w.listActions().preparePopup(v);
        const QByteArray before = scenarioImage(s);
        fx.trigger("mniGenClearRal");
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否清除所选武将亲近感？\r\n要清除所有,全选后操作"));
        QVERIFY(scenarioImage(s) == before);
        QVERIFY(!w.isModified());
        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniGenClearRal");
        // Every one of the kGenRalCount entries of both selected officers is emptied.
        for (int g : {1, 6}) {
            for (int k = 0; k < kGenRalCount; ++k)
                QCOMPARE(Word(entry(g, k).GenID), kNoneWord);
        }
        // The panel still shows officer 1, so its rows now read blank with 0.
        QCOMPARE(panel->textAt(0, 1), QString());
        QCOMPARE(panel->textAt(0, 2), QStringLiteral("0"));
        QVERIFY(w.isModified());
    }

    // Sets a bond from officer 10 to officer 20 twice through the relation dialog and checks that
    // 20 gets the bond back only once, that 10 gets a bloodline, and that independent mode offers
    // no dialog.
    void relationDialogMutualBond()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openShared(fx);
        TableListView* v = showOfficers(w);
        Scenario& s = w.scenario();
        auto& g10 = s.S13GeneralPKArr[10];
        auto& g20 = s.S13GeneralPKArr[20];
        // Emptying every bond slot of both officers makes slot 0 the first free one on each side.
        for (int n = 0; n < kBondSlots; ++n) {
            g10.Bonds[n] = {kNoneWord, kNoneByte};
            g20.Bonds[n] = {kNoneWord, kNoneByte};
        }
        // No bloodline and in service: the dialog makes officer 10 head his own bloodline.
        g10.Bloodline = kNoneWord;
        g10.State = 3;

        // The second round gives the same bond again, to show it is not written a second time into
        // officer 20's slots.
        for (int round = 0; round < 2; ++round) {
            v->selectOnly(10);
            w.listActions().preparePopup(v);
            QVERIFY(w.action("mniGenNexus")->isVisible());
            bool shown = false;
            onNextDialog<TfrmGen_Nexus>([&](TfrmGen_Nexus* d) {
                shown = true;
                QCOMPARE(d->windowTitle(),
                         QStringLiteral("人物关系【") + w.names()[nlGeneral][10] + QStringLiteral("】"));
                checkReachable(d);
                // Combo index 20 picks officer 20 as the first bond and index 3 picks the bond
                // kind.
                d->combos[nxBond1]->setCurrentIndex(20);
                d->combos[nxBondID1]->setCurrentIndex(3);
                // Enter does not close this dialog.
                QTest::keyClick(d->combos[nxBondID1], Qt::Key_Return);
                QVERIFY(d->isVisible());
                QTest::mouseClick(d->btnOK, Qt::LeftButton);
            });
            fx.trigger("mniGenNexus");
            QVERIFY(shown);
            QCOMPARE(Word(g10.Bonds[0].Bond), Word(20));
            QCOMPARE(int(g10.Bonds[0].BondID), 3);
            // The bond is returned once, however often it is given.
            QCOMPARE(Word(g20.Bonds[0].Bond), Word(10));
            QCOMPARE(int(g20.Bonds[0].BondID), 3);
            QCOMPARE(Word(g20.Bonds[1].Bond), kNoneWord);
        }
        // After the dialog, officer 10 heads bloodline 10.
        QCOMPARE(Word(g10.Bloodline), Word(10));
        QVERIFY(w.isModified());
        // The independent list offers no relation dialog.
        w.undoStack().markSaved();
        openIndependent(fx);
        w.listActions().preparePopup(w.list("lvI_General"));
        QVERIFY(!w.action("mniGenNexus")->isVisible());
    }

    // Whether "所选初始化" appears depends on both the mode and the list: tactics in shared mode,
    // forces and corps in independent mode, and cities in neither.
    void initialiseVisibility_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("visible");
        QTest::newRow("shared tactics") << false << "lvTactic" << true;
        QTest::newRow("shared forces") << false << "lvPower" << false;
        QTest::newRow("shared cities") << false << "lvCity" << false;
        QTest::newRow("independent forces") << true << "lvPower" << true;
        QTest::newRow("independent corps") << true << "lvCorps" << true;
        QTest::newRow("independent cities") << true << "lvCity" << false;
    }
    void initialiseVisibility()
    {
        QFETCH(bool, independent);
        QFETCH(QString, list);
        QFETCH(bool, visible);
        MainFixture fx;
        if (independent)
            openIndependent(fx);
        else
            openShared(fx);
        // The item's state from an earlier popup does not carry over.
        fx.w().listActions().preparePopup(fx.w().list(visible ? "lvCity" : (independent ? "lvPower" : "lvTactic")));
        fx.w().listActions().preparePopup(fx.w().list(list));
        QCOMPARE(fx.w().action("mniInit")->isVisible(), visible);
    }

    // Initialises one independent force and checks that its monarch and every corps and item that
    // belonged to it are released.
    void initialiseForce()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openIndependent(fx);
        Scenario& s = w.scenario();
        int f = -1;
        // Scans the first 44 force slots for the first one with a monarch.
        for (int i = 0; i < 44 && f < 0; ++i) {
            if (s.S13PowerArr[std::size_t(i)].Monarch != kNoneWord)
                f = i;
        }
        QVERIFY(f >= 0);
        TableListView* v = w.list("lvPower");
        w.showList("lvPower");
        v->selectOnly(f);
        w.listActions().preparePopup(v);

        const QByteArray before = scenarioImage(s);
        // The first trigger has no answer queued, so the question is declined and nothing changes.
        fx.trigger("mniInit");
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("势力信息初始化询问"));
        QCOMPARE(fx.prompter.shown.last().icon, Prompter::Question);
        QVERIFY(scenarioImage(s) == before);
        QVERIFY(!w.isModified());

        fx.prompter.okCancel.push_back(true);
        fx.trigger("mniInit");
        // After confirming, the force has no monarch and no corps or item still names it.
        QCOMPARE(Word(s.S13PowerArr[std::size_t(f)].Monarch), kNoneWord);
        for (const TS13Corps& c : s.S13CorpsArr)
            QVERIFY(int(c.PowerID) != f);
        for (const TS13PKI_Items& it : s.S13ItemsPKI_Arr)
            QVERIFY(int(it.HoldPower) != f);
        QVERIFY(w.isModified());
    }
};

QTEST_MAIN(TestOpsGui)
#include "tst_ops_gui.moc"
