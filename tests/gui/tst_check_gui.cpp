// The integrity check and the compare as the window offers them: "检查剧本…" and "比较剧本…" in
// the File menu, their panels beside the lists, the jump to a record, "修复所选" and "采用所选" as
// one command each, undo, and the check after an import.

#include "check/integrity_check.h"
#include "check/scenario_diff.h"
#include "check/scenario_tables.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/table_view.h"
#include "gui/main/check_controller.h"
#include "gui/main/uSelSecn.h"
#include "gui/tools/check_panel.h"
#include "gui/tools/compare_panel.h"
#include "gui_fixture.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

const FieldDesc& fieldOf(TKT_SecMode mode, int slot, const char* name)
{
    const FieldDesc* f = findField(modeTable(mode, slot)->type, name);
    Q_ASSERT(f);
    return *f;
}

std::int64_t get(const Scenario& s, int slot, int r, const char* name)
{
    return readField(recordBytes(s, *modeTable(s.mode(), slot), r), fieldOf(s.mode(), slot, name));
}

void set(Scenario& s, int slot, int r, const char* name, std::int64_t v)
{
    writeField(recordBytes(s, *modeTable(s.mode(), slot), r), fieldOf(s.mode(), slot, name), v);
}

// An officer in play (he has a city) with his third spouse slot free, from `from` on.
int freeOfficer(const Scenario& s, int from = 0)
{
    for (int r = from; r < kGeneralCount; ++r) {
        if (get(s, slotGeneral, r, "TheCIty") != kNoneByte && get(s, slotGeneral, r, "Wife1") == kNoneWord &&
            get(s, slotGeneral, r, "Wife2") == kNoneWord && get(s, slotGeneral, r, "Wife3") == kNoneWord)
            return r;
    }
    return -1;
}

CheckController& checks(TfrmMain& w)
{
    auto* c = w.findChild<CheckController*>();
    Q_ASSERT(c);
    return *c;
}

void openFile(MainFixture& fx, const QString& path)
{
    fx.prompter.openFiles.push_back(path);
    fx.trigger("mniOpenSec");
    QVERIFY(fx.w().scenario().isOpen());
}

// The row of the panel that shows this rule on this record.
int findingRow(const CheckPanel* p, CheckRule rule, const char* list, int record)
{
    for (int r = 0; r < p->rowCount(); ++r) {
        const CheckFinding& f = p->findings()[std::size_t(r)];
        if (f.rule == rule && qstrcmp(f.list, list) == 0 && f.record == record)
            return r;
    }
    return -1;
}

void doubleClick(QAbstractItemView* v, const QModelIndex& index)
{
    v->scrollTo(index);
    const QPoint at = v->visualRect(index).center();
    // A double-click is the first click, then the second one as a double-click event.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The record shown selected in a list, −1 when none or several.
int selectedRecord(TableListView* v)
{
    const QList<int> rows = v->selectedRowsInOrder();
    return rows.size() == 1 ? v->recordAt(rows.first()) : -1;
}

// The other scenario of a compare: the demo's shared scenario file with known edits, written as a
// stand-alone file.
struct EditedCopy {
    QString path;
    int officer = 300;
    std::int64_t governor = 0; // the governor city 6 gets in the copy
};

EditedCopy writeEditedCopy(MainFixture& fx)
{
    EditedCopy c;
    c.path = fx.demo().scratch(QStringLiteral("mod.s13"));
    auto s = std::make_unique<Scenario>();
    if (!openSecFile(*s, fx.demo().paths().sharedFile).ok())
        return {};
    c.governor = get(*s, slotCity, 5, "PrefectGen");
    set(*s, slotCity, 6, "PrefectGen", c.governor);
    set(*s, slotGeneral, c.officer, "YLValue", -1234);
    set(*s, slotGlobalInfo, 0, "BegYear", 250);
    s->S13WarScenePKArr[12].bArr[17] ^= 0x5A;
    // And one byte outside the tables: the last one before the officer table.
    const qsizetype outside = qsizetype(secnOffset(stSharePK, slotGeneral)) - 1;
    s->msSecData[outside] = char(s->msSecData[outside] ^ 1);
    if (!exportSecn(*s, c.path).ok())
        return {};
    return c;
}

QModelIndex child(const QAbstractItemModel* m, std::initializer_list<int> path)
{
    QModelIndex at;
    for (int r : path)
        at = m->index(r, 0, at);
    return at;
}

QString cellText(const QAbstractItemModel* m, const QModelIndex& row, int column)
{
    return m->data(row.siblingAtColumn(column)).toString();
}

} // namespace

class TestCheckGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItemsWaitForAScenario()
    {
        MainFixture fx(false);
        QAction* check = fx.w().action(QStringLiteral("mniCheckSec"));
        QAction* compare = fx.w().action(QStringLiteral("mniCompareSec"));
        QVERIFY(check && compare);
        QCOMPARE(check->text(), QStringLiteral("检查剧本…"));
        QCOMPARE(compare->text(), QStringLiteral("比较剧本…"));
        QVERIFY(!check->isEnabled());
        QVERIFY(!compare->isEnabled());
        openFile(fx, fx.demo().paths().sharedFile);
        QVERIFY(check->isEnabled());
        QVERIFY(compare->isEnabled());
    }

    // Planted faults are listed; a double-click selects the record and opens its editor; "修复所选"
    // fixes what can be fixed as one command and checks again; undo brings the faults back.
    void checkJumpFixUndo()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        int a = -1, b = -1;
        setUpScenario(w, [&](Scenario& s) {
            a = freeOfficer(s);
            b = freeOfficer(s, a + 1);
            set(s, slotGeneral, a, "Wife3", b);                                   // spouse-one-sided
            set(s, slotItems, 5, "LocalCity", 77);                                // ref-range
            set(s, slotCity, 6, "PrefectGen", get(s, slotCity, 5, "PrefectGen")); // leader-twice, post-city
        });
        QVERIFY(a >= 0 && b >= 0);
        const QByteArray planted = tablesImage(w.scenario());

        CheckController& c = checks(w);
        QVERIFY(c.checkDock()->isHidden());
        fx.trigger("mniCheckSec");
        QVERIFY(c.checkDock()->isVisible());
        CheckPanel* p = c.checkPanel();
        QCOMPARE(p->rowCount(), 4);
        const int spouse = findingRow(p, CheckRule::SpouseOneSided, "lvGeneral", a);
        const int item = findingRow(p, CheckRule::RefRange, "lvItems", 5);
        const int twice = findingRow(p, CheckRule::LeaderTwice, "lvCity", 6);
        QVERIFY(spouse >= 0 && item >= 0 && twice >= 0);
        QVERIFY(findingRow(p, CheckRule::PostCity, "lvCity", 6) >= 0);
        QCOMPARE(p->textAt(item, CheckPanel::colSeverity), QStringLiteral("错误"));
        QCOMPARE(p->textAt(item, CheckPanel::colRule), QStringLiteral("ref-range"));
        QCOMPARE(p->textAt(item, CheckPanel::colField), QStringLiteral("LocalCity"));
        QCOMPARE(p->textAt(item, CheckPanel::colValue), QStringLiteral("77"));
        QCOMPARE(p->textAt(item, CheckPanel::colFix), QStringLiteral("可修复"));
        QVERIFY(p->textAt(twice, CheckPanel::colFix).isEmpty());
        QVERIFY(p->textAt(twice, CheckPanel::colRecord).startsWith(QStringLiteral("城市信息 6 ")));
        QVERIFY(!p->textAt(spouse, CheckPanel::colMessage).isEmpty());
        QVERIFY(p->lblSummary->text().contains(QStringLiteral("发现 4 个问题")));

        // Jump: the city list comes to the front with city 6 selected, and the city editor opens.
        QString opened;
        onNextDialog<QDialog>([&opened](QDialog* d) {
            opened = d->objectName();
            d->reject();
        });
        doubleClick(p->lvCheck, p->lvCheck->model()->index(twice, CheckPanel::colRecord));
        QCOMPARE(opened, QStringLiteral("TfrmCity"));
        QVERIFY(w.list(QStringLiteral("lvCity"))->isVisible());
        QCOMPARE(selectedRecord(w.list(QStringLiteral("lvCity"))), 6);
        QCOMPARE(tablesImage(w.scenario()), planted);

        // Fix: only the rows with a fix are needed; the others are left alone.
        p->selectRows({spouse, item, twice});
        QVERIFY(p->btnFix->isEnabled());
        const int commands = w.doc().count();
        QTest::mouseClick(p->btnFix, Qt::LeftButton);
        QCOMPARE(w.doc().count(), commands + 1);
        QCOMPARE(w.doc().undoCommand()->text, QStringLiteral("修复所选"));
        QCOMPARE(get(w.scenario(), slotItems, 5, "LocalCity"), std::int64_t(kNoneByte));
        QCOMPARE(get(w.scenario(), slotGeneral, b, "Wife1"), std::int64_t(a));
        QCOMPARE(get(w.scenario(), slotGeneral, a, "Wife3"), std::int64_t(b));
        QVERIFY(w.isModified());
        QCOMPARE(p->rowCount(), 2); // checked again: the two findings without a fix stay
        for (const CheckFinding& f : p->findings())
            QVERIFY(!f.fix);
        QVERIFY(p->lblSummary->text().startsWith(QStringLiteral("修复所选：改动了 2 个字段。")));
        QVERIFY(!p->btnFix->isEnabled());

        // Undo restores the bytes and the panel follows.
        fx.trigger("mniUndo");
        QCOMPARE(tablesImage(w.scenario()), planted);
        QCOMPARE(p->rowCount(), 4);
        fx.trigger("mniRedo");
        QCOMPARE(p->rowCount(), 2);
    }

    // The check runs after every import; the panel comes up when it finds something.
    void checkAfterImport()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        CheckController& c = checks(w);
        Q_EMIT w.importDone();
        QVERIFY(c.checkDock()->isHidden()); // the demo scenario is clean

        setUpScenario(w, [](Scenario& s) { set(s, slotCity, 20, "LCity7", 20); });
        Q_EMIT w.importDone();
        QVERIFY(c.checkDock()->isVisible());
        QCOMPARE(c.checkPanel()->rowCount(), 1);
        QCOMPARE(c.checkPanel()->findings()[0].rule, CheckRule::SelfRelation);
    }

    // A shown panel follows the scenario the user opens next.
    void checkFollowsTheOpenScenario()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        fx.trigger("mniShare");
        setUpScenario(w, [](Scenario& s) { set(s, slotItems, 5, "LocalCity", 77); });
        fx.trigger("mniCheckSec");
        CheckPanel* p = checks(w).checkPanel();
        QCOMPARE(p->rowCount(), 1);
        openFile(fx, fx.demo().paths().secFile);
        QCOMPARE(p->rowCount(), 0);
        QCOMPARE(p->lblSummary->text(), QStringLiteral("没有发现问题。"));
    }

    // A stand-alone file with four known edits: four fields grouped by table and record, one byte
    // range outside the tables listed but never merged; filter, jump, "采用所选", undo.
    void compareFilterJumpMergeUndo()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openFile(fx, fx.demo().paths().sharedFile);
        const EditedCopy copy = writeEditedCopy(fx);
        QVERIFY(!copy.path.isEmpty());
        const QByteArray before = tablesImage(w.scenario());
        const std::int64_t governor6 = get(w.scenario(), slotCity, 6, "PrefectGen");

        fx.prompter.choices.push_back(0); // 剧本文件…
        fx.prompter.openFiles.push_back(copy.path);
        fx.trigger("mniCompareSec");
        CheckController& c = checks(w);
        QVERIFY(c.compareDock()->isVisible());
        ComparePanel* p = c.comparePanel();
        QCOMPARE(p->diff().fields.size(), std::size_t(4));
        QCOMPARE(p->diff().blob.size(), std::size_t(1));
        QVERIFY(p->lblSummary->text().contains(QStringLiteral("4 个字段不同（4 条记录）")));
        QVERIFY(p->lblSummary->text().contains(QStringLiteral("表格以外有 1 段字节不同")));
        QVERIFY(p->lblNote->text().contains(QStringLiteral("不合并")));

        // Tables in slot order, then the bytes outside them.
        const QAbstractItemModel* m = p->lvDiff->model();
        QCOMPARE(m->rowCount(), 5);
        QVERIFY(cellText(m, child(m, {0}), 0).startsWith(QStringLiteral("全局信息")));
        QVERIFY(cellText(m, child(m, {1}), 0).startsWith(QStringLiteral("城市信息")));
        QVERIFY(cellText(m, child(m, {4}), 0).startsWith(QStringLiteral("表格以外的字节")));
        const qint64 outside = secnOffset(stSharePK, slotGeneral) - 1;
        QCOMPARE(cellText(m, child(m, {4, 0}), 0), QStringLiteral("偏移 %1–%1（1 字节）").arg(outside));
        const QModelIndex city6 = child(m, {1, 0});
        QVERIFY(cellText(m, city6, 0).startsWith(QStringLiteral("6 ")));
        const QModelIndex prefect = child(m, {1, 0, 0});
        QCOMPARE(cellText(m, prefect, ComparePanel::colItem), QStringLiteral("PrefectGen"));
        QCOMPARE(cellText(m, prefect, ComparePanel::colA), QString::number(governor6));
        QCOMPARE(cellText(m, prefect, ComparePanel::colB), QString::number(copy.governor));
        QVERIFY(!cellText(m, prefect, ComparePanel::colColumn).isEmpty());
        QVERIFY(!cellText(m, prefect, ComparePanel::colTextA).isEmpty());
        QVERIFY(cellText(m, prefect, ComparePanel::colTextA) != cellText(m, prefect, ComparePanel::colTextB));
        QCOMPARE(cellText(m, child(m, {3, 0, 0}), ComparePanel::colItem), QStringLiteral("bArr[17]"));

        // Filter by table.
        p->setTableFilter(slotCity);
        QCOMPARE(m->rowCount(), 1);
        p->lvDiff->selectionModel()->select(child(m, {0}),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(p->chosenFields().size(), std::size_t(1));

        // Jump: the city list with city 6 selected; the compare opens no editor.
        doubleClick(p->lvDiff, child(m, {0, 0}));
        QVERIFY(w.list(QStringLiteral("lvCity"))->isVisible());
        QCOMPARE(selectedRecord(w.list(QStringLiteral("lvCity"))), 6);

        // "采用所选" on everything: one command, the fields are the copy's, the bytes outside the
        // tables still differ.
        p->setTableFilter(ComparePanel::kAllTables);
        p->lvDiff->selectAll();
        QCOMPARE(p->chosenFields().size(), std::size_t(4));
        const int commands = w.doc().count();
        QTest::mouseClick(p->btnMerge, Qt::LeftButton);
        QCOMPARE(w.doc().count(), commands + 1);
        QCOMPARE(w.doc().undoCommand()->text, QStringLiteral("采用所选"));
        QCOMPARE(get(w.scenario(), slotCity, 6, "PrefectGen"), copy.governor);
        QCOMPARE(get(w.scenario(), slotGeneral, copy.officer, "YLValue"), std::int64_t(-1234));
        QVERIFY(p->diff().fields.empty());
        QCOMPARE(p->diff().blob.size(), std::size_t(1));

        // Undo: the bytes as they were, the compare lists the four fields again.
        fx.trigger("mniUndo");
        QCOMPARE(tablesImage(w.scenario()), before);
        QCOMPARE(p->diff().fields.size(), std::size_t(4));
        QVERIFY(!w.isModified());
    }

    // A scenario of the game folder chosen in "选择剧本" (with the shared scenario offered first);
    // a scenario of the other mode compares on the fields both layouts share, and merges them.
    void compareWithGameScenarios()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openFile(fx, fx.demo().paths().sharedFile);
        CheckController& c = checks(w);
        ComparePanel* p = c.comparePanel();

        fx.prompter.choices.push_back(1); // 游戏中的剧本…
        onNextDialog<TfrmSelSecn>([](TfrmSelSecn* d) {
            QCOMPARE(d->cbbSec->itemData(0).toInt(), -1);
            d->cbbSec->setCurrentIndex(0);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger("mniCompareSec");
        QVERIFY(c.other());
        QCOMPARE(c.other()->mode(), stSharePK);
        QVERIFY(p->diff().sameMode);
        QVERIFY(p->lblSummary->text().contains(QStringLiteral("共享剧本")));

        fx.prompter.choices.push_back(1);
        onNextDialog<TfrmSelSecn>([](TfrmSelSecn* d) {
            d->cbbSec->setCurrentIndex(d->cbbSec->findData(101));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger("mniCompareSec");
        QCOMPARE(c.other()->mode(), stSecPK);
        QVERIFY(!p->diff().sameMode);
        QVERIFY(p->diff().blob.empty());
        QVERIFY(!p->diff().fields.empty());
        QVERIFY(p->lblNote->isVisibleTo(p));
        QVERIFY(p->lblNote->text().contains(QStringLiteral("类型不同")));

        // Merge the first listed field only.
        const QAbstractItemModel* m = p->lvDiff->model();
        p->lvDiff->selectionModel()->select(child(m, {0, 0, 0}),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const std::vector<FieldDiff> chosen = p->chosenFields();
        QCOMPARE(chosen.size(), std::size_t(1));
        const std::size_t differing = p->diff().fields.size();
        QTest::mouseClick(p->btnMerge, Qt::LeftButton);
        QCOMPARE(p->diff().fields.size(), differing - 1);
        QCOMPARE(readField(recordBytes(w.scenario(), *modeTable(stSharePK, chosen[0].slot), chosen[0].record),
                           *chosen[0].field),
                 chosen[0].b);
        fx.trigger("mniUndo");
        QCOMPARE(p->diff().fields.size(), differing);
    }

    // A file that is no scenario, and a cancelled question: a message or nothing, and the compare
    // shown before stays.
    void compareRefusesBadInput()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        openFile(fx, fx.demo().paths().sharedFile);
        CheckController& c = checks(w);
        fx.prompter.choices.push_back(0);
        fx.prompter.openFiles.push_back(fx.demo().paths().sharedFile);
        fx.trigger("mniCompareSec");
        QVERIFY(c.comparePanel()->diff().empty());
        const Scenario* other = c.other();

        const QString junk = fx.demo().scratch(QStringLiteral("junk.s13"));
        QVERIFY(writeFile(junk, QByteArray(4096, 'x')));
        fx.prompter.choices.push_back(0);
        fx.prompter.openFiles.push_back(junk);
        const qsizetype messages = fx.prompter.shown.size();
        fx.trigger("mniCompareSec");
        QCOMPARE(fx.prompter.shown.size(), messages + 2); // the question, then the error
        QCOMPARE(fx.prompter.shown.last().icon, Prompter::Critical);
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        QCOMPARE(c.other(), other);

        fx.prompter.choices.push_back(2); // 取消
        fx.trigger("mniCompareSec");
        QCOMPARE(c.other(), other);
        QVERIFY(fx.prompter.openFiles.empty());
    }
};

QTEST_MAIN(TestCheckGui)
#include "tst_check_gui.moc"
