// The filter line above every list, driven as a user types: rows hidden as you type, the count in
// the status bar, errors under the line, sorting under a filter, and the commands that work on the
// selection (editor, copy, initialise) reaching the visible selected rows only.

#include "container/table_directory.h"
#include "gui/base/list_pane.h"
#include "gui/base/table_view.h"
#include "gui/editors/uGeneral.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui_fixture.h"
#include "text/list_desc.h"
#include "text/list_filter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>

using namespace trell;
using namespace trell::test;

namespace {

void clickHeader(TableListView* v, int column)
{
    QHeaderView* h = v->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
}

int columnOf(const TableListView* v, const QString& caption)
{
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (v->model()->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    }
    return -1;
}

// Types a text key by key (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QList<int> shownRecords(const TableListView* v)
{
    QList<int> out;
    for (int r = 0; r < v->rowCountShown(); ++r)
        out << v->recordAt(r);
    return out;
}

template <class T, std::size_t N>
QByteArray bytesOf(const std::array<T, N>& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(sizeof(T) * N));
}

} // namespace

class TestFilterGui : public SharedScenarioTest {
    Q_OBJECT
private:
    ListPane* pane(const char* list) { return w().lists().pane(QString::fromLatin1(list)); }
    QLabel* countPanel() { return w().findChild<QLabel*>(QStringLiteral("statFilterCount")); }
    QLabel* errorLabel(ListPane* p) { return p->findChild<QLabel*>(QStringLiteral("lblFilterError")); }
    auto& officers() { return w().scenario().S13GeneralPKArr; }

    // Opens the editor of the list's popup on whatever is selected; `drive` works the dialog.
    void editSelected(TableListView* v, const std::function<void(TfrmGeneral*)>& drive)
    {
        onNextDialog<TfrmGeneral>([drive](TfrmGeneral* d) { drive(d); });
        w().listActions().preparePopup(v);
        fx().trigger("mniGenEdit");
    }

private Q_SLOTS:

    // Everything selected, then a filter typed: only the rows left are selected, and the editor
    // writes them and no other officer. A change that makes rows fail the filter hides them; undo
    // brings them back.
    void typingHidesRowsAndTheEditorEditsTheVisibleSelection()
    {
        const QList<int> strong = {7, 300, 1200, 2000};
        setUpScenario(w(), [&](Scenario& s) {
            for (auto& g : s.S13GeneralPKArr)
                g.InitForce = 50;
            for (int k = 0; k < strong.size(); ++k)
                s.S13GeneralPKArr[std::size_t(strong[k])].InitForce = std::uint8_t(91 + k);
        });
        QVERIFY(w().showList("lvGeneral"));
        TableListView* v = w().list("lvGeneral");
        ListPane* p = pane("lvGeneral");
        v->selectAllRows();
        QCOMPARE(v->selectedCount(), 2165);
        QVERIFY(countPanel()->isHidden());

        // Typed key by key: "武力>" does not parse yet and hides nothing; "武力>9" shows everyone.
        typeText(p->filterEdit(), QStringLiteral("武力>"));
        QCOMPARE(v->rowCountShown(), 2165);
        QVERIFY(!errorLabel(p)->isHidden());
        typeText(p->filterEdit(), QStringLiteral("90"));
        QVERIFY(errorLabel(p)->isHidden());
        QCOMPARE(shownRecords(v), strong);
        QCOMPARE(v->selectedCount(), 4);
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 4 / 2165 条"));
        QVERIFY(!countPanel()->isHidden());
        QCOMPARE(w().statusPanel(0)->text(), QStringLiteral("共选择：4项"));

        const auto before = officers();
        editSelected(v, [](TfrmGeneral* d) {
            edt(d, "edtInitPolitic")->setText(QStringLiteral("77"));
            ok(d);
        });
        auto expected = before;
        for (int id : strong)
            expected[std::size_t(id)].InitPolitic = 77;
        QCOMPARE(bytesOf(officers()), bytesOf(expected));

        // Two of them weakened: they no longer pass and leave the list at once.
        v->selectRecords({300, 2000});
        editSelected(v, [](TfrmGeneral* d) {
            edt(d, "edtInitForce")->setText(QStringLiteral("60"));
            ok(d);
        });
        QCOMPARE(shownRecords(v), QList<int>({7, 1200}));
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 2 / 2165 条"));
        fx().trigger("mniUndo");
        QCOMPARE(shownRecords(v), strong);
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 4 / 2165 条"));
    }

    // Sorted by 武力, then filtered: the rows left keep the sort; a header click sorts them; the
    // editor reaches the records of the rows selected at the top; clearing brings every row back
    // in the list's order.
    void sortedAndFilteredList()
    {
        setUpScenario(w(), [](Scenario& s) {
            for (std::size_t id = 0; id < s.S13GeneralPKArr.size(); ++id)
                s.S13GeneralPKArr[id].InitForce = std::uint8_t(id % 100);
        });
        QVERIFY(w().showList("lvGeneral"));
        TableListView* v = w().list("lvGeneral");
        ListPane* p = pane("lvGeneral");
        const int force = columnOf(v, QStringLiteral("武力"));
        QVERIFY(force > 0);
        clickHeader(v, force); // first click on a number column: highest first
        QCOMPARE(v->recordAt(0), 99);

        typeText(p->filterEdit(), QStringLiteral("武力>=95 编号<1000"));
        // 95 … 99 of every hundred below 1000, highest force first, ties in record order.
        QList<int> expected;
        for (int f = 99; f >= 95; --f) {
            for (int h = 0; h < 1000; h += 100)
                expected << h + f;
        }
        QCOMPARE(shownRecords(v), expected);

        clickHeader(v, force); // lowest first now
        QCOMPARE(v->rowCountShown(), 50);
        QCOMPARE(v->recordAt(0), 95);
        QCOMPARE(v->recordAt(49), 999);

        // The three rows on top: officers 95, 195 and 295.
        v->selectOnly(0);
        v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        v->selectionModel()->select(v->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto before = officers();
        editSelected(v, [](TfrmGeneral* d) {
            edt(d, "edtInitPolitic")->setText(QStringLiteral("66"));
            ok(d);
        });
        auto after = before;
        for (int id : {95, 195, 295})
            after[std::size_t(id)].InitPolitic = 66;
        QCOMPARE(bytesOf(officers()), bytesOf(after));

        // Esc clears the line: every row again, still lowest force first.
        QTest::keyClick(p->filterEdit(), Qt::Key_Escape);
        QVERIFY(p->filterEdit()->text().isEmpty());
        QCOMPARE(v->rowCountShown(), 2165);
        for (int r = 1; r < v->rowCountShown(); ++r)
            QVERIFY(v->textAt(r - 1, force).toInt() <= v->textAt(r, force).toInt());
        QVERIFY(countPanel()->isHidden());
    }

    // A filter that does not parse says why under the line and hides nothing.
    void unparsableFiltersHideNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not a number") << QStringLiteral("武力>九十");
        QTest::newRow("unknown column") << QStringLiteral("魅力:5");
        QTest::newRow("open quote") << QStringLiteral("\"曹");
        QTest::newRow("no column") << QStringLiteral(">3");
    }
    void unparsableFiltersHideNothing()
    {
        QFETCH(QString, text);
        QVERIFY(w().showList("lvGeneral"));
        ListPane* p = pane("lvGeneral");
        typeText(p->filterEdit(), text);
        const ListFilter parsed(*findList(QStringLiteral("lvGeneral")), text);
        QVERIFY(!parsed.isValid());
        QVERIFY(!errorLabel(p)->isHidden());
        QCOMPARE(errorLabel(p)->text(), parsed.error());
        QCOMPARE(w().list("lvGeneral")->rowCountShown(), 2165);
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 2165 / 2165 条"));
    }

    // Ctrl+L goes to the filter line of the list in front; Esc clears it, a second Esc goes back
    // to the list. The count follows the list in front.
    void ctrlLAndEscape()
    {
        QVERIFY(w().showList("lvCity"));
        QApplication::setActiveWindow(&w());
        TableListView* cities = w().list("lvCity");
        cities->setFocus();
        QTest::keyClick(cities, Qt::Key_L, Qt::ControlModifier);
        ListPane* p = pane("lvCity");
        QCOMPARE(QApplication::focusWidget(), p->filterEdit());

        typeText(p->filterEdit(), QStringLiteral("编号<3"));
        QCOMPARE(shownRecords(cities), QList<int>({0, 1, 2}));
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 3 / 60 条"));
        // Another list in front: no filter there, no count; back again: the city count.
        QVERIFY(w().showList("lvGeneral"));
        QVERIFY(countPanel()->isHidden());
        QVERIFY(w().showList("lvCity"));
        QCOMPARE(countPanel()->text(), QStringLiteral("显示 3 / 60 条"));

        QTest::keyClick(p->filterEdit(), Qt::Key_Escape);
        QCOMPARE(p->filterEdit()->text(), QString());
        QCOMPARE(cities->rowCountShown(), 60);
        QTest::keyClick(p->filterEdit(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), cities);
    }

    // Copy and "所选初始化" on a filtered tactic list after select-all reach the visible rows only.
    void copyAndInitialiseReachVisibleRowsOnly()
    {
        // A template of recognisable records.
        auto& templ = w().names().TplTacticArr;
        templ.assign(10, TS13Tactic{});
        for (TS13Tactic& t : templ)
            std::memset(static_cast<void*>(&t), 0x11, sizeof t);
        setUpScenario(w(), [](Scenario& s) {
            for (int id = 0; id < 10; ++id)
                std::memset(static_cast<void*>(&s.S13TacticArr[std::size_t(id)]), 0x5A, sizeof(TS13Tactic));
        });
        QVERIFY(w().showList("lvTactic"));
        TableListView* v = w().list("lvTactic");
        v->selectAllRows();
        typeText(pane("lvTactic")->filterEdit(), QStringLiteral("编号<3"));
        QCOMPARE(v->selectedCount(), 3);

        w().listActions().preparePopup(v);
        fx().trigger("mniCopyC");
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // the captions and three rows
        QVERIFY(lines[1].startsWith(QStringLiteral("0\t")));
        QVERIFY(lines[3].startsWith(QStringLiteral("2\t")));

        fx().prompter.okCancel.push_back(true);
        w().listActions().preparePopup(v);
        fx().trigger("mniInit");
        const auto& tactics = w().scenario().S13TacticArr;
        for (int id = 0; id < 10; ++id) {
            const void* want = id < 3 ? static_cast<const void*>(&templ[std::size_t(id)]) : nullptr;
            if (want)
                QVERIFY2(std::memcmp(&tactics[std::size_t(id)], want, sizeof(TS13Tactic)) == 0,
                         qPrintable(QString::number(id)));
            else
                QCOMPARE(int(reinterpret_cast<const unsigned char*>(&tactics[std::size_t(id)])[0]), 0x5A);
        }
    }
};

QTEST_MAIN(TestFilterGui)
#include "tst_filter_gui.moc"
