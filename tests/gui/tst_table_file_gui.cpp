// Table files from the window: "导出表格…" from the File menu and the list popups writes the bytes
// core writes for the options chosen in the dialog (all, shown or selected rows in the list's
// order); "导入表格…" asks before it writes, writes one command that Ctrl+Z takes back whole, and
// refuses a faulty file with its errors, changing nothing.

#include "container/table_directory.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/list_pane.h"
#include "gui/base/table_view.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/uTableExport.h"
#include "gui_fixture.h"
#include "table/table_file.h"
#include "text/list_desc.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

// The cells of a TSV file: rows of cells, the header first.
QList<QList<QByteArray>> cellsOf(const QByteArray& tsv)
{
    // Splits on '\n', drops a trailing '\r' from each line so that CRLF and LF files both parse,
    // skips empty lines and splits the rest on tabs.
    QList<QList<QByteArray>> rows;
    for (const QByteArray& line : tsv.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (!l.isEmpty())
            rows << l.split('\t');
    }
    return rows;
}

// Ends every row with CRLF, the last one too.
QByteArray joinTsv(const QList<QList<QByteArray>>& rows)
{
    QByteArray out;
    for (const QList<QByteArray>& r : rows)
        out += r.join('\t') + "\r\n";
    return out;
}

// Answers the export dialog: `choose` sets its controls, then 确定.
void answerExport(const std::function<void(TfrmTableExport*)>& choose)
{
    // `choose` is captured by value because the handler runs later, when the dialog opens during
    // the triggered action.
    onNextDialog<TfrmTableExport>([choose](TfrmTableExport* d) {
        choose(d);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
}

} // namespace

class TestTableFileGui : public SharedScenarioTest {
    Q_OBJECT
private:
    // Holds every file the tests write and read back; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Calls the core exporter directly with the list's description and the window's scenario and
    // names. The result is the reference that the files written from the GUI must equal byte for
    // byte.
    QByteArray coreExport(const char* list, TableExportOptions options = {})
    {
        const TableExport e =
            exportTable(*findList(QString::fromLatin1(list)), TextContext{w().scenario(), w().names()}, options);
        return e.data;
    }

    // "导入表格…" from the popup of a list, reading `file`.
    void importFromPopup(const char* list, const QString& file)
    {
        TableListView* v = w().list(QString::fromLatin1(list));
        QVERIFY(w().showList(QString::fromLatin1(list)));
        // Queues the path that the prompter returns for the next open-file request.
        fx().prompter.openFiles.push_back(file);
        w().listActions().preparePopup(v);
        // Lists with tag 6 or 101 offer the item mniGenTableImport in their popup. Every other
        // list uses mniLvTableImport.
        const bool officers = v->desc().tag == 6 || v->desc().tag == 101;
        fx().trigger(officers ? "mniGenTableImport" : "mniLvTableImport");
    }

private Q_SLOTS:

    // The File menu exports the list in front with the dialog's choices: the bytes core writes.
    void exportFromTheFileMenu_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<bool>("withText");
        QTest::newRow("cities, TSV") << QStringLiteral("lvCity") << false << false;
        QTest::newRow("officers, CSV with texts") << QStringLiteral("lvGeneral") << true << true;
        QTest::newRow("recommended officers") << QStringLiteral("lvGenRecom") << false << true;
    }
    void exportFromTheFileMenu()
    {
        QFETCH(QString, list);
        QFETCH(bool, csv);
        QFETCH(bool, withText);
        QVERIFY(w().showList(list));
        // The name has no extension. The export appends .tsv or .csv for the chosen format, as the
        // name in `written` expects.
        const QString file = m_dir.filePath(list);
        fx().prompter.saveFiles.push_back(file);
        answerExport([&](TfrmTableExport* d) {
            // The dialog opens with all rows and TSV chosen, and with the shown-rows option
            // disabled here.
            QVERIFY(d->rbAll->isChecked());
            QVERIFY(d->rbTsv->isChecked());
            QVERIFY(!d->rbShown->isEnabled());
            (csv ? d->rbCsv : d->rbTsv)->setChecked(true);
            d->chkWithText->setChecked(withText);
        });
        fx().trigger("mniTableExport");

        const QString written = file + (csv ? QStringLiteral(".csv") : QStringLiteral(".tsv"));
        QCOMPARE(fx().prompter.proposedSaveNames.last().section(QLatin1Char('/'), -1),
                 list + (csv ? QStringLiteral(".csv") : QStringLiteral(".tsv")));
        QCOMPARE(fx().prompter.filters.last(),
                 csv ? QStringLiteral("CSV 文件 (*.csv)") : QStringLiteral("TSV 文件 (*.tsv *.txt)"));
        TableExportOptions o;
        o.format = csv ? TableFormat::Csv : TableFormat::Tsv;
        o.withText = withText;
        const QByteArray expected = coreExport(list.toLatin1().constData(), o);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(written), expected);
        // The completion message counts the list's shown rows.
        QCOMPARE(fx().prompter.lastText(),
                 QStringLiteral("导出表格完成！共 %1 条记录。").arg(w().list(list)->rowCountShown()));
    }

    // The popup of a sorted, filtered list: the selected rows and the rows shown, in the list's order.
    void exportSelectedAndShownRowsInTheListsOrder()
    {
        QVERIFY(w().showList("lvItems"));
        TableListView* v = w().list("lvItems");
        int price = -1;
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            if (v->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("价格"))
                price = c;
        }
        QVERIFY(price > 0);
        // Sorting by 价格 makes the list's order differ from record order, so the export must follow
        // the view.
        v->sortProxy()->columnClicked(price);
        // Skips the header row and reads the id from each row's first cell.
        auto idsOf = [](const QByteArray& tsv) {
            QList<int> ids;
            const auto rows = cellsOf(tsv);
            for (qsizetype r = 1; r < rows.size(); ++r)
                ids << rows[r][0].toInt();
            return ids;
        };

        v->selectOnly(4);
        // Selects view rows 4 and then 1. The export lists row 1's record before row 4's, in list
        // order rather than the order of selection.
        v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        fx().prompter.saveFiles.push_back(path("selected.tsv"));
        answerExport([](TfrmTableExport* d) {
            QVERIFY(d->rbSelected->isEnabled());
            d->rbSelected->setChecked(true);
        });
        w().listActions().preparePopup(v);
        fx().trigger("mniLvTableExport");
        QCOMPARE(idsOf(readFile(path("selected.tsv"))), QList<int>({v->recordAt(1), v->recordAt(4)}));

        auto* edit = w().lists().pane(v)->filterEdit();
        // The filter leaves 20 rows shown, in sorted order.
        edit->setText(QStringLiteral("编号<20"));
        QCOMPARE(v->rowCountShown(), 20);
        QList<int> shown;
        for (int r = 0; r < v->rowCountShown(); ++r)
            shown << v->recordAt(r);
        fx().prompter.saveFiles.push_back(path("shown.tsv"));
        answerExport([](TfrmTableExport* d) {
            QVERIFY(d->rbShown->isEnabled());
            d->rbShown->setChecked(true);
        });
        w().listActions().preparePopup(v);
        fx().trigger("mniLvTableExport");
        QCOMPARE(idsOf(readFile(path("shown.tsv"))), shown);
        TableExportOptions o;
        o.ids.assign(shown.begin(), shown.end());
        // Passing the shown ids, in that order, to the core exporter gives exactly the file the
        // popup wrote.
        QVERIFY(readFile(path("shown.tsv")) == coreExport("lvItems", o));
    }

    // An edited cell comes back as one command after the question; Ctrl+Z takes it back whole and
    // Ctrl+Y brings it again.
    void importAsksWritesOneCommandAndUndoes()
    {
        Scenario& s = w().scenario();
        // An image of the tables taken before any import, compared below to prove that nothing
        // changed and that undo restores everything.
        const QByteArray loaded = tablesImage(s);
        auto rows = cellsOf(coreExport("lvGeneral"));
        const int force = int(rows[0].indexOf("InitForce"));
        const int wisdom = int(rows[0].indexOf("InitIntellect"));
        QVERIFY(force > 0 && wisdom > 0);
        const int oldForce = s.S13GeneralPKArr[7].InitForce;
        const int oldWisdom = s.S13GeneralPKArr[300].InitIntellect;
        // Row 1 + n holds officer n because the header is row 0 and a default export lists every
        // record in order. The % 256 keeps the value a byte; for example 255 + 1 becomes 0.
        rows[1 + 7][force] = QByteArray::number((oldForce + 1) % 256);
        rows[1 + 300][wisdom] = QByteArray::number((oldWisdom + 7) % 256);
        // Rows in any order, officer 300 first.
        rows.swapItemsAt(1 + 7, 1 + 300);
        QVERIFY(writeFile(path("officers.tsv"), joinTsv(rows)));
        QSignalSpy imports(&w(), &TfrmMain::importDone);

        // Cancel at the question: nothing happens.
        importFromPopup("lvGeneral", path("officers.tsv"));
        // The question counts 2 records and 2 fields. The import ends there, changing nothing,
        // because true is queued only for the second attempt.
        QCOMPARE(fx().prompter.lastText(), QStringLiteral("将修改 2 条记录中的 2 个字段，是否继续？"));
        QCOMPARE(fx().prompter.shown.last().icon, Prompter::Question);
        QVERIFY(tablesImage(s) == loaded);
        QVERIFY(!w().isModified());
        QCOMPARE(imports.count(), 0);

        fx().prompter.okCancel.push_back(true);
        importFromPopup("lvGeneral", path("officers.tsv"));
        QCOMPARE(fx().prompter.lastText(), QStringLiteral("导入表格完成！"));
        QCOMPARE(int(s.S13GeneralPKArr[7].InitForce), (oldForce + 1) % 256);
        QCOMPARE(int(s.S13GeneralPKArr[300].InitIntellect), (oldWisdom + 7) % 256);
        QCOMPARE(imports.count(), 1);
        QVERIFY(w().isModified());
        QCOMPARE(w().action(QStringLiteral("mniUndo"))->text(), QStringLiteral("撤销 导入表格"));
        QCOMPARE(w().undoStack().count(), 1);
        // Exactly those two fields changed.
        {
            // Putting the two old values back into a copy must give the loaded image, which proves
            // that no other field changed.
            Scenario copy = s;
            copy.S13GeneralPKArr[7].InitForce = std::uint8_t(oldForce);
            copy.S13GeneralPKArr[300].InitIntellect = std::uint8_t(oldWisdom);
            QVERIFY(tablesImage(copy) == loaded);
        }

        // The window must be active for the Ctrl+Z and Ctrl+Y shortcuts to reach it.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(tablesImage(s) == loaded);
        QVERIFY(!w().isModified());
        QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(int(s.S13GeneralPKArr[7].InitForce), (oldForce + 1) % 256);
        QCOMPARE(int(s.S13GeneralPKArr[300].InitIntellect), (oldWisdom + 7) % 256);
    }

    // A faulty file shows its errors by line and column in an error box and imports nothing.
    void faultyFilesImportNothing_data()
    {
        QTest::addColumn<QString>("header");  // replaces the header cell of InitForce ("" keeps it)
        QTest::addColumn<QByteArray>("cell"); // replaces officer 1's InitForce ("" keeps it)
        QTest::addColumn<bool>("dropCell");   // officer 1's row loses its last cell
        QTest::addColumn<QString>("message");
        QTest::newRow("value too large") << QString() << QByteArray("256") << false
                                         << QStringLiteral("（InitForce）：256 超出此字段能存储的范围（0 到 255）");
        QTest::newRow("not a number") << QString() << QByteArray("九十") << false
                                      << QStringLiteral("（InitForce）：“九十”不是整数");
        QTest::newRow("unknown header") << QStringLiteral("Charm") << QByteArray() << false
                                        << QStringLiteral("第 1 行第 %1 列：未知的列名“Charm”");
        QTest::newRow("short row") << QString() << QByteArray() << true
                                   << QStringLiteral("此行有 %2 个单元格，表头有 %3 个");
    }
    void faultyFilesImportNothing()
    {
        QFETCH(QString, header);
        QFETCH(QByteArray, cell);
        QFETCH(bool, dropCell);
        QFETCH(QString, message);
        auto rows = cellsOf(coreExport("lvGeneral"));
        const int force = int(rows[0].indexOf("InitForce"));
        // A change elsewhere that must not be imported either.
        rows[1 + 5][force] = QByteArray::number((rows[1 + 5][force].toInt() + 1) % 256);
        if (!header.isEmpty())
            rows[0][force] = header.toUtf8();
        if (!cell.isEmpty())
            rows[1 + 1][force] = cell;
        if (dropCell)
            rows[1 + 1].removeLast();
        QVERIFY(writeFile(path("bad.tsv"), joinTsv(rows)));

        Scenario& s = w().scenario();
        const QByteArray before = scenarioImage(s);
        importFromPopup("lvGeneral", path("bad.tsv"));
        QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("错误"));
        QCOMPARE(fx().prompter.shown.last().icon, Prompter::Critical);
        // The header's cell count, which is also the last column number of a full row.
        const int cells = int(rows[0].size());
        QString expected;
        if (dropCell)
            expected = QStringLiteral("第 3 行第 %1 列：").arg(cells) + message.arg(cells - 1).arg(cells);
        else if (!header.isEmpty())
            expected = message.arg(force + 1);
        else
            expected = QStringLiteral("第 3 行第 %1 列").arg(force + 1) + message;
        QVERIFY2(fx().prompter.lastText().contains(expected), qPrintable(fx().prompter.lastText()));
        // The whole scenario's image, not only the officer table, must be unchanged.
        QVERIFY(scenarioImage(s) == before);
        QCOMPARE(w().undoStack().count(), 0);
        QVERIFY(!w().isModified());
    }

    // A file with the data as it is: nothing to do, and no command.
    void unchangedFileSaysSo()
    {
        // The options are given in order: CSV format, withText true and no ids. Importing this
        // unchanged export finds no field to change, so it only shows the notice.
        QVERIFY(writeFile(path("same.csv"), coreExport("lvCity", {TableFormat::Csv, true, {}})));
        importFromPopup("lvCity", path("same.csv"));
        QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("提示信息"));
        QCOMPARE(fx().prompter.lastText(), QStringLiteral("文件中的数据与当前表格相同，没有要修改的字段。"));
        QCOMPARE(w().undoStack().count(), 0);
    }
};

QTEST_MAIN(TestTableFileGui)
#include "tst_table_file_gui.moc"
