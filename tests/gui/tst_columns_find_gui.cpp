// Columns and finding in the table lists: the frozen id and name columns while a list scrolls
// sideways, hidden and moved columns kept across a restart (and put back by 恢复默认列), Ctrl+G,
// F3 / Shift+F3 and the search across every list.

#include "gui/base/list_pane.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/main/columns_controller.h"
#include "gui/main/find_controller.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui_fixture.h"
#include "settings/ini_file.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace trell;
using namespace trell::test;

namespace {

int columnOf(const TableListView* v, const char* caption)
{
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (v->model()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(caption))
            return c;
    }
    return -1;
}

} // namespace

class TestColumnsFindGui : public SharedScenarioTest {
    Q_OBJECT
private:
    TableListView* officerList()
    {
        w().showList(QStringLiteral("lvGeneral"));
        QCoreApplication::processEvents();
        return w().list(QStringLiteral("lvGeneral"));
    }
    ColumnsController* columns() { return w().findChild<ColumnsController*>(); }
    FindController* finder() { return w().findChild<FindController*>(); }

private Q_SLOTS:
    void frozenColumnsStayWhileScrolling()
    {
        TableListView* v = officerList();
        QCOMPARE(v->frozenColumns(), 2);
        QTableView* f = v->frozenView();
        QVERIFY(f && f->isVisible());
        v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(v->horizontalScrollBar()->value() > 0);
        // The list's own id and name cells have scrolled away; the frozen ones are in place, as
        // wide as the list's, and on the same rows.
        QVERIFY(v->visualRect(v->model()->index(0, 1)).right() < 0);
        QCOMPARE(f->visualRect(f->model()->index(0, 0)).left(), 0);
        QCOMPARE(f->columnWidth(1), v->columnWidth(1));
        QCOMPARE(f->geometry().left(), v->viewport()->geometry().left());
        v->verticalScrollBar()->setValue(40);
        QCOMPARE(f->verticalScrollBar()->value(), 40);
        // Going to a cell further right keeps the frozen columns and shows the cell beside them;
        // going to a name keeps the list where it is sideways.
        const int far = columnOf(v, "特技20");
        v->goToCell(100, far);
        const QRect r = v->visualRect(v->currentIndex());
        QVERIFY(r.left() >= f->width() - 1);
        const int x = v->horizontalScrollBar()->value();
        v->goToCell(120, 1);
        QCOMPARE(v->horizontalScrollBar()->value(), x);
        QCOMPARE(v->recordAt(v->currentIndex().row()), 120);
        // Nothing is moved in front of the frozen columns.
        v->horizontalHeader()->moveSection(5, 0);
        QCOMPARE(v->horizontalHeader()->visualIndex(5), 5);
        QCOMPARE(v->horizontalHeader()->logicalIndex(0), 0);
    }

    void chosenColumnsSurviveRestart()
    {
        TableListView* v = officerList();
        QHeaderView* h = v->horizontalHeader();
        const int force = columnOf(v, "武力"), sex = columnOf(v, "性别");
        // Hide 性别 through the header's menu; drag 武力 to the third place.
        QMenu* menu = columns()->headerMenu(v);
        QAction* hideSex = menu->findChild<QAction*>(QStringLiteral("mniColumn%1").arg(sex));
        QVERIFY(hideSex && hideSex->isChecked());
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("mniColumn0"))->isEnabled());
        hideSex->trigger();
        delete menu;
        h->moveSection(h->visualIndex(force), 2);
        QVERIFY(v->isColumnHidden(sex));
        QCOMPARE(h->logicalIndex(2), force);
        IniFile ini;
        QVERIFY(ini.load(fx().iniFile()));
        const QString kept = ini.readString(QStringLiteral("ListColumns"), QStringLiteral("lvGeneral"), QString());
        QVERIFY2(kept.startsWith(QStringLiteral("66:0,1,%1,").arg(force)), qPrintable(kept));
        QVERIFY(kept.contains(QStringLiteral(",-%1,").arg(sex)));

        // A new window on the same settings shows the list as it was left.
        {
            MainOptions o;
            o.paths = fx().paths();
            o.prompter = &fx().prompter;
            TfrmMain again(o);
            TableListView* v2 = again.list(QStringLiteral("lvGeneral"));
            QVERIFY(v2->isColumnHidden(sex));
            QCOMPARE(v2->horizontalHeader()->logicalIndex(2), force);
            QCOMPARE(ColumnsController::columnsText(v2), kept);
        }
        // A text that does not fit the list is ignored.
        QVERIFY(!ColumnsController::applyColumnsText(v, QStringLiteral("65:0,1")));
        QVERIFY(!ColumnsController::applyColumnsText(v, QStringLiteral("66:1,0")));

        // 恢复默认列: every column back in place and shown; the key goes.
        columns()->restoreDefault(v);
        QVERIFY(!v->isColumnHidden(sex));
        for (int c = 0; c < h->count(); ++c)
            QCOMPARE(h->logicalIndex(c), c);
        QVERIFY(ini.load(fx().iniFile()));
        QVERIFY(!ini.value(QStringLiteral("ListColumns"), QStringLiteral("lvGeneral")));
    }

    void goToIdAndFindNext()
    {
        TableListView* v = officerList();
        // Ctrl+G, also through a filter that hides the record.
        w().lists().pane(v)->filterEdit()->setText(QStringLiteral("编号>1000"));
        QCoreApplication::processEvents();
        finder()->askId = [](int& id) {
            id = 33;
            return true;
        };
        fx().trigger(QStringLiteral("mniGoToId"));
        QCOMPARE(v->recordAt(v->currentIndex().row()), 33);
        QCOMPARE(v->selectedCount(), 1);
        QVERIFY(!finder()->goToId(99999));

        // F3 / Shift+F3 by the last search: the officers whose name contains a common character.
        const QString name = v->textAt(v->rowOfRecord(33), 1);
        TSearchRule& rule = w().listActions().searchRule();
        rule.AIndex = 1;
        rule.Str = name.left(1);
        rule.FindType = true;
        std::vector<int> expected;
        for (int r = 0; r < v->rowCountShown(); ++r) {
            if (v->textAt(r, 1).contains(rule.Str))
                expected.push_back(v->recordAt(r));
        }
        QVERIFY(expected.size() >= 2);
        const auto at = std::find(expected.begin(), expected.end(), 33);
        QVERIFY(at != expected.end());
        const int next = at + 1 == expected.end() ? expected.front() : *(at + 1);
        const int prev = at == expected.begin() ? expected.back() : *(at - 1);
        fx().trigger(QStringLiteral("mniFindNext"));
        QCOMPARE(v->recordAt(v->currentIndex().row()), next);
        QCOMPARE(v->currentIndex().column(), 1);
        fx().trigger(QStringLiteral("mniFindPrev"));
        QCOMPARE(v->recordAt(v->currentIndex().row()), 33);
        fx().trigger(QStringLiteral("mniFindPrev"));
        QCOMPARE(v->recordAt(v->currentIndex().row()), prev);
        rule.Str = QStringLiteral("没有这样的名字");
        QVERIFY(!finder()->findNext(true));
        QCOMPARE(v->recordAt(v->currentIndex().row()), prev);
    }

    void searchAcrossLists()
    {
        // A city name appears in the city list and in the lists that name cities.
        const QString city = w().names()[nlCity][2];
        FindController* f = finder();
        fx().trigger(QStringLiteral("mniSearchAll"));
        QVERIFY(f->searchDock()->isVisible());
        f->searchEdit()->setText(city);
        QTest::keyClick(f->searchEdit(), Qt::Key_Return);
        QTreeWidget* t = f->results();
        QVERIFY(t->topLevelItemCount() >= 2);
        QTreeWidgetItem* cityGroup = nullptr;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            if (t->topLevelItem(i)->text(0).startsWith(QStringLiteral("城市信息")))
                cityGroup = t->topLevelItem(i);
        }
        QVERIFY(cityGroup);
        // The city's own row, by its name column (its record shows the id alone).
        QTreeWidgetItem* hit = nullptr;
        for (int k = 0; k < cityGroup->childCount(); ++k) {
            if (cityGroup->child(k)->text(0) == QStringLiteral("2"))
                hit = cityGroup->child(k);
        }
        QVERIFY(hit);
        QCOMPARE(hit->text(2), city);
        // A click jumps to the list, record and column.
        QVERIFY(f->openHit(hit));
        TableListView* v = w().lists().currentView();
        QCOMPARE(v->objectName(), QStringLiteral("lvCity"));
        QCOMPARE(v->recordAt(v->currentIndex().row()), 2);
        QCOMPARE(v->model()->headerData(v->currentIndex().column(), Qt::Horizontal).toString(), hit->text(1));

        // A number finds the cells that show exactly it; nothing found empties the results.
        QVERIFY(f->searchAll(QStringLiteral("2164")) >= 1);
        bool officerId = false;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            for (int k = 0; k < t->topLevelItem(i)->childCount(); ++k)
                officerId = officerId || (t->topLevelItem(i)->text(0).startsWith(QStringLiteral("武将信息")) &&
                                          t->topLevelItem(i)->child(k)->text(1) == QStringLiteral("编号"));
        }
        QVERIFY(officerId);
        QCOMPARE(f->searchAll(QStringLiteral("没有这样的名字")), 0);
        QCOMPARE(t->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(TestColumnsFindGui)
#include "tst_columns_find_gui.moc"
