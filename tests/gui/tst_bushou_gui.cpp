// 导入登陆武将 driven through the main window: the save chooser, the list and its check boxes, the
// numbering buttons on the rows as shown (also after sorting), the options per mode, the import as
// one command that "撤销" takes back whole, the assignment remembered for "载入编号", and the
// same bytes from trellmoor-cli for the same choices.

#include "demo_fixture.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/import/uE_BushouImp.h"
#include "gui/main/tools_commands.h"
#include "gui/main/uMain.h"
#include "gui_fixture.h"
#include "import/bushou_import.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace trell;
using namespace trell::test;

namespace {

// The records of the demo's save, in record order.
const std::vector<int> kDemoRecords = {0, 1, 3, 7, 20, 150, 151, 400, 500, 999};

void openShared(MainFixture& fx)
{
    fx.trigger("mniShare");
    QVERIFY(fx.w().scenario().isOpen());
    QCOMPARE(fx.w().scenario().mode(), stSharePK);
}

void openIndependent(MainFixture& fx)
{
    fx.prompter.openFiles.push_back(fx.demo().paths().secFile);
    fx.trigger("mniOpenSec");
    QCOMPARE(fx.w().scenario().mode(), stSecPK);
}

// Opens "导入登陆武将" from the menu and lets `drive` work the dialog; a dialog that `drive` left
// open is cancelled. Returns the dialog's result (−1 when no dialog was shown).
int runDialog(MainFixture& fx, const std::function<void(TfrmE_BushouImp*)>& drive)
{
    int result = -1;
    onNextDialog<TfrmE_BushouImp>([&result, drive](TfrmE_BushouImp* d) {
        drive(d);
        if (d->isVisible())
            d->reject();
        result = d->result();
    });
    fx.trigger("mniImpE_Bushou");
    return result;
}

// Chooses the demo's save with the file field's button.
void chooseSave(MainFixture& fx, TfrmE_BushouImp* d)
{
    fx.prompter.openFiles.push_back(fx.demo().paths().registeredSave);
    QTest::mouseClick(d->btnFileBrowse, Qt::LeftButton);
}

// The dialog built directly on the window's names and prompter (for what needs no import).
std::unique_ptr<TfrmE_BushouImp> dialogOn(MainFixture& fx, TKT_SecMode mode, const BushouIDLst& last,
                                          bool simplified = false)
{
    BushouImpContext ctx{mode, fx.w().names(), fx.prompter, last};
    ctx.simplifiedNames = simplified;
    auto d = std::make_unique<TfrmE_BushouImp>(ctx, &fx.w());
    d->show();
    return d;
}

int rowOf(const BushouListModel* m, int record)
{
    const std::vector<int> records = m->records();
    const auto it = std::find(records.begin(), records.end(), record);
    return it == records.end() ? -1 : int(it - records.begin());
}

// The "剧本武将编号" cells of these records, as the list shows them.
QStringList cells(const BushouListModel* m, const std::vector<int>& records)
{
    QStringList out;
    for (const int r : records)
        out << m->index(rowOf(m, r), bcTargetId).data().toString();
    return out;
}

void selectRows(QTableView* v, const QList<int>& rows)
{
    v->clearSelection();
    for (const int r : rows)
        v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v->selectionModel()->setCurrentIndex(v->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

// A check box reacts to clicks on its box and caption only, not on the rest of its cell.
void clickBox(QCheckBox* c)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

void tick(BushouListModel* m, int record, bool on = true)
{
    m->setData(m->index(rowOf(m, record), bcRecord), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QByteArray officer(const Scenario& s, int id)
{
    if (s.mode() == stSecPK)
        return QByteArray(reinterpret_cast<const char*>(&s.S13GeneralPKI_Arr[std::size_t(id)]),
                          sizeof(TS13PKI_General));
    return QByteArray(reinterpret_cast<const char*>(&s.S13GeneralPKArr[std::size_t(id)]), sizeof(TS13PKS_General));
}

} // namespace

class TestBushouGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list as loaded and every numbering button on the rows shown, before and after sorting.
    void listAndNumbering()
    {
        MainFixture fx;
        openShared(fx);
        int result = runDialog(fx, [&fx](TfrmE_BushouImp* d) {
            QVERIFY(!d->btnOK->isEnabled());
            QVERIFY(!d->btnLoadID->isEnabled()); // no import yet in this run
            chooseSave(fx, d);
            QCOMPARE(fx.prompter.filters.last(), QStringLiteral("Lorvane登录存档(editdata_pk.s13) (editdata_pk*.s13)"));
            QVERIFY(d->btnFile->text().endsWith(QStringLiteral("editdata_pk.s13")));
            BushouListModel* m = d->listModel();
            QCOMPARE(m->records(), kDemoRecords);
            QCOMPARE(m->columnCount(), 40);
            QCOMPARE(m->index(2, bcRecord).data().toString(), QStringLiteral("3"));
            QCOMPARE(m->index(0, bcTargetId).data().toString(), QString());
            QCOMPARE(m->index(0, bcRecord).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            QVERIFY(d->btnOK->isEnabled());

            QTest::mouseClick(d->btnAdaptive, Qt::LeftButton);
            QCOMPARE(cells(m, {0, 1, 3, 150, 999}), QStringList({"700", "701", "703", "1315", "2164"}));

            d->edtID->setValue(1000);
            QCOMPARE(d->edtID->text(), QStringLiteral("1,000")); // the edit groups digits, the cells do not
            QTest::mouseClick(d->btnFillAll, Qt::LeftButton);
            QCOMPARE(cells(m, {0, 1, 3, 999}), QStringList({"1000", "1001", "1003", "1999"}));

            QTest::mouseClick(d->btnClearID, Qt::LeftButton); // the question is cancelled
            QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否要清除所有编号？？？"));
            QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示"));
            QCOMPARE(cells(m, {0}), QStringList({"1000"}));
            fx.prompter.okCancel.push_back(true);
            QTest::mouseClick(d->btnClearID, Qt::LeftButton);
            QCOMPARE(cells(m, kDemoRecords), QStringList(10, QString()));

            // "所选填充" numbers the selected rows from the top down, the others keep theirs.
            selectRows(d->lvE_BuShou, {2, 0, 1});
            QTest::mouseClick(d->btnFillSel, Qt::LeftButton);
            QCOMPARE(cells(m, {0, 1, 3, 7}), QStringList({"1000", "1001", "1002", ""}));

            // "设定编号" sets the first selected row only.
            selectRows(d->lvE_BuShou, {4, 3});
            d->edtGenID->setValue(2164);
            QTest::mouseClick(d->btnSetGenID, Qt::LeftButton);
            QCOMPARE(cells(m, {7, 20}), QStringList({"2164", ""}));

            // Sorting by 武力 descending reorders the rows; the ids and the selection go with them.
            const int forceColumn = bcForce;
            QTest::mouseClick(d->lvE_BuShou->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(d->lvE_BuShou->horizontalHeader()->sectionViewportPosition(forceColumn) + 5, 5));
            QCOMPARE(m->records().front(), 7); // 94, the strongest
            QCOMPARE(cells(m, {0, 1, 3, 7}), QStringList({"1000", "1001", "1002", "2164"}));
            const QModelIndexList sel = d->lvE_BuShou->selectionModel()->selectedRows();
            QCOMPARE(sel.size(), 2);
            for (const QModelIndex& i : sel)
                QVERIFY(i.data().toString() == QLatin1String("7") || i.data().toString() == QLatin1String("20"));

            // After sorting, "填充序列" still gives each row start + its own 编号 and "同列表编号"
            // its 编号.
            d->edtID->setValue(5);
            QTest::mouseClick(d->btnFillAll, Qt::LeftButton);
            QCOMPARE(cells(m, {0, 7, 500}), QStringList({"5", "12", "505"}));
            QTest::mouseClick(d->btnSameID, Qt::LeftButton);
            QCOMPARE(cells(m, {0, 7, 500}), QStringList({"0", "7", "500"}));

            // "全选" ticks every row and clears every tick; Space ticks the current row.
            clickBox(d->chkAll);
            for (int r = 0; r < m->rowCount(); ++r)
                QVERIFY(m->isChecked(r));
            clickBox(d->chkAll);
            for (int r = 0; r < m->rowCount(); ++r)
                QVERIFY(!m->isChecked(r));
            d->lvE_BuShou->setFocus();
            d->lvE_BuShou->setCurrentIndex(m->index(1, bcRecord));
            QTest::keyClick(d->lvE_BuShou, Qt::Key_Space);
            QVERIFY(m->isChecked(1));
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!fx.w().isModified());
    }

    // A file that is not a save is refused with the message and "确定" disabled; the list keeps
    // what it showed. A file that does not exist only disables "确定".
    void loadFailures()
    {
        MainFixture fx;
        openShared(fx);
        auto d = dialogOn(fx, stSharePK, {});
        QVERIFY(d->loadFile(fx.demo().paths().registeredSave));
        QVERIFY(d->btnOK->isEnabled());

        fx.prompter.openFiles.push_back(fx.demo().paths().secFile);
        QTest::mouseClick(d->btnFileBrowse, Qt::LeftButton);
        QCOMPARE(fx.prompter.shown.size(), 1);
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("错误"));
        QCOMPARE(fx.prompter.lastText(),
                 QStringLiteral("载入登陆武将存档失败，请确认是否被其他程序占用或正确的存档格式！！！"));
        QVERIFY(!d->btnOK->isEnabled());
        QCOMPARE(d->listModel()->records(), kDemoRecords);

        QVERIFY(d->loadFile(fx.demo().paths().registeredSave));
        QVERIFY(!d->loadFile(fx.demo().scratch(QStringLiteral("editdata_pk_missing.s13"))));
        QCOMPARE(fx.prompter.shown.size(), 1);
        QVERIFY(!d->btnOK->isEnabled());

        // A save whose records are all empty lists nothing and cannot be imported.
        QByteArray empty(kBushouSaveSize, '\0');
        empty.replace(0, 12, "BushouCustom");
        const QString emptyPath = fx.demo().scratch(QStringLiteral("editdata_pk_empty.s13"));
        QVERIFY(writeFile(emptyPath, empty));
        QVERIFY(d->loadFile(emptyPath));
        QCOMPARE(d->listModel()->rowCount(), 0);
        QVERIFY(!d->btnOK->isEnabled());
    }

    // Header clicks: the direction flag starts at 1 and flips before each sort; "编号" reads it
    // the other way round. So the first click on "编号" sorts ascending, the first on any other
    // column descending, and every further click reverses the direction.
    void headerClickDirections_data()
    {
        QTest::addColumn<QList<int>>("columns"); // clicked in turn
        QTest::addColumn<bool>("ascending");     // the order after the last click
        QTest::newRow("编号 once") << QList<int>{bcRecord} << true;
        QTest::newRow("武力 once") << QList<int>{bcForce} << false;
        QTest::newRow("武力 twice") << QList<int>{bcForce, bcForce} << true;
        QTest::newRow("编号 then 武力") << QList<int>{bcRecord, bcForce} << true;
        QTest::newRow("武力 then 编号") << QList<int>{bcForce, bcRecord} << false;
        QTest::newRow("编号 twice") << QList<int>{bcRecord, bcRecord} << false;
    }
    void headerClickDirections()
    {
        QFETCH(QList<int>, columns);
        QFETCH(bool, ascending);
        MainFixture fx;
        const BushouIDLst none;
        auto d = dialogOn(fx, stSharePK, none);
        QVERIFY(d->loadFile(fx.demo().paths().registeredSave));
        QHeaderView* h = d->lvE_BuShou->horizontalHeader();
        for (int c : columns)
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, 5));
        const BushouListModel* m = d->listModel();
        QList<int> values;
        for (int r = 0; r < m->rowCount(); ++r)
            values << m->index(r, columns.last()).data().toString().toInt();
        QList<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (!ascending)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(values, sorted);
        QVERIFY(values.first() != values.last());
    }

    // Names are decoded from Big5 always, and shown simplified where the system asks for it.
    void namesAsShown()
    {
        MainFixture fx;
        const BushouIDLst none;
        auto traditional = dialogOn(fx, stSharePK, none);
        QVERIFY(traditional->loadFile(fx.demo().paths().registeredSave));
        QCOMPARE(traditional->listModel()->index(3, bcName).data().toString(), QStringLiteral("關霖"));
        QCOMPARE(traditional->listModel()->index(5, bcName).data().toString(), QStringLiteral("諸葛謙"));
        auto simplified = dialogOn(fx, stSharePK, none, true);
        QVERIFY(simplified->loadFile(fx.demo().paths().registeredSave));
        QCOMPARE(simplified->listModel()->index(3, bcName).data().toString(), QStringLiteral("关霖"));
        QCOMPARE(simplified->listModel()->index(5, bcName).data().toString(), QStringLiteral("诸葛谦"));
    }

    // The import takes the rows in the order shown: after sorting, of two rows with the same id
    // the lower one wins.
    void rowOrderAfterSorting()
    {
        MainFixture fx;
        openShared(fx);
        QVERIFY(fx.w().scenario().S13GeneralPKArr[5].InitForce != 91);
        fx.prompter.okCancel.push_back(true);
        runDialog(fx, [&fx](TfrmE_BushouImp* d) {
            chooseSave(fx, d);
            BushouListModel* m = d->listModel();
            d->edtGenID->setValue(5);
            for (const int record : {0, 7}) {
                selectRows(d->lvE_BuShou, {rowOf(m, record)});
                QTest::mouseClick(d->btnSetGenID, Qt::LeftButton);
                tick(m, record);
            }
            m->sort(bcRecord, Qt::DescendingOrder); // record 7 above record 0
            QVERIFY(rowOf(m, 7) < rowOf(m, 0));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QCOMPARE(int(fx.w().scenario().S13GeneralPKArr[5].InitForce), 91); // record 0's
    }

    // A PK independent scenario offers five of the eleven options; the others are off and stay off.
    void optionsPerMode_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::newRow("shared") << false;
        QTest::newRow("independent") << true;
    }
    void optionsPerMode()
    {
        QFETCH(bool, independent);
        MainFixture fx;
        auto d = dialogOn(fx, independent ? stSecPK : stSharePK, {});
        const BushouOptions opts = d->options();
        for (int o = 0; o < kBushouOptionCount; ++o) {
            QCheckBox* c = d->chkOptions[std::size_t(o)];
            QCOMPARE(c->text(), bushouOptionCaption(BushouOption(o)));
            QVERIFY(c->isChecked());
            const bool offered =
                !independent || o == boSpecialties || o == boSpouse || o == boRenown || o == boOther || o == boTeach;
            QCOMPARE(c->isEnabled(), offered);
            QCOMPARE(opts[std::size_t(o)], offered);
        }
        checkReachable(d.get());
    }

    // The import through the menu: the question, the ticked rows only, one command that "撤销"
    // takes back whole and "重做" applies again, the report and the remembered assignment.
    void importAndUndo()
    {
        MainFixture fx;
        openShared(fx);
        TfrmMain& w = fx.w();
        const QByteArray before = tablesImage(w.scenario());
        const QStringList namesBefore = w.names()[nlGeneral];
        const int commands = w.doc().count();
        const QByteArray officer701 = officer(w.scenario(), 701);
        const int prestige1315 = w.scenario().S13GeneralPKArr[1315].Prestige;
        QVERIFY(prestige1315 != 40); // record 150's renown
        QSignalSpy done(&w, &TfrmMain::importDone);

        bool stayedOpen = false;
        const int result = runDialog(fx, [&](TfrmE_BushouImp* d) {
            chooseSave(fx, d);
            QTest::mouseClick(d->btnAdaptive, Qt::LeftButton);
            tick(d->listModel(), 0);
            tick(d->listModel(), 150);
            clickBox(d->chkOptions[boRenown]); // off
            // Cancelling the question keeps the dialog open and imports nothing.
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
            QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否要导入信息到剧本中？"));
            QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示信息"));
            stayedOpen = d->isVisible();
            fx.prompter.okCancel.push_back(true);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QVERIFY(stayedOpen);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导入登陆武将完成！！！"));
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示信息"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(w.doc().count(), commands + 1);
        QCOMPARE(w.doc().undoCommand()->text, QStringLiteral("导入登陆武将"));
        QVERIFY(w.isModified());

        // Record 0 into 700 and record 150 into 1315; record 1 (701) was not ticked. Renown and
        // names stay.
        const Scenario& s = w.scenario();
        QCOMPARE(int(s.S13GeneralPKArr[700].InitForce), 91);
        QCOMPARE(int(s.S13GeneralPKArr[700].CG), 1800);
        QCOMPARE(int(s.S13GeneralPKArr[1315].InitIntellect), 96);
        QCOMPARE(int(s.S13GeneralPKArr[1315].SpEff[19].ID), 19);
        QCOMPARE(int(s.S13GeneralPKArr[1315].SpEff[19].V), 5);
        QCOMPARE(officer(s, 701), officer701);
        QCOMPARE(int(s.S13GeneralPKArr[1315].Prestige), prestige1315);
        QCOMPARE(w.names()[nlGeneral], namesBefore);
        QCOMPARE(w.tools().bushouIdLst().size(), kDemoRecords.size());
        QCOMPARE(w.tools().bushouIdLst()[1], (BushouIdEntry{1, 701}));
        const QByteArray after = tablesImage(w.scenario());
        QVERIFY(after != before);

        fx.trigger("mniUndo");
        QCOMPARE(tablesImage(w.scenario()), before);
        QVERIFY(!w.isModified());
        fx.trigger("mniRedo");
        QCOMPARE(tablesImage(w.scenario()), after);
    }

    // Every row unchecked: no officer changes and no command is recorded, but the assignment is
    // remembered, and the next opening repeats it with "载入编号" on a list sorted otherwise.
    void allRowsUnchecked()
    {
        MainFixture fx;
        openShared(fx);
        TfrmMain& w = fx.w();
        const QByteArray before = tablesImage(w.scenario());
        const int commands = w.doc().count();
        QSignalSpy done(&w, &TfrmMain::importDone);
        int result = runDialog(fx, [&](TfrmE_BushouImp* d) {
            chooseSave(fx, d);
            QTest::mouseClick(d->btnAdaptive, Qt::LeftButton);
            selectRows(d->lvE_BuShou, {3});
            QTest::mouseClick(d->btnClearID, Qt::LeftButton); // cancelled: nothing cleared
            d->edtGenID->setValue(12);
            QTest::mouseClick(d->btnSetGenID, Qt::LeftButton); // record 7 → 12
            fx.prompter.okCancel.push_back(true);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(tablesImage(w.scenario()), before);
        QCOMPARE(w.doc().count(), commands);
        QVERIFY(!w.isModified());
        QCOMPARE(done.count(), 0);
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导入登陆武将完成！！！"));
        QCOMPARE(w.tools().bushouIdLst().size(), kDemoRecords.size());

        result = runDialog(fx, [&](TfrmE_BushouImp* d) {
            QVERIFY(d->btnLoadID->isEnabled());
            chooseSave(fx, d);
            d->listModel()->sort(bcName, Qt::DescendingOrder);
            QTest::mouseClick(d->btnLoadID, Qt::LeftButton);
            QCOMPARE(cells(d->listModel(), kDemoRecords),
                     QStringList({"700", "701", "703", "12", "720", "1315", "1316", "1565", "1665", "2164"}));
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // With no scenario open the command does nothing.
    void needsScenario()
    {
        MainFixture fx(false);
        QVERIFY(!fx.w().scenario().isOpen());
        QVERIFY(fx.w().action(QStringLiteral("mniImpE_Bushou"))->isEnabled());
        fx.trigger("mniImpE_Bushou");
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TfrmE_BushouImp*>(top) || !top->isVisible());
        QVERIFY(fx.prompter.shown.isEmpty());
    }

    // trellmoor-cli import-registered writes the same bytes as the dialog followed by
    // "导出剧本数据", for the same numbering and options.
    void cliGivesSameBytes_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::addColumn<QStringList>("cliChoice");
        QTest::addColumn<QString>("uncheck"); // an option caption
        QTest::newRow("shared, 自适应剧本") << false << QStringList{"--adaptive"} << "威名";
        QTest::newRow("shared, 设定编号 twice") << false << QStringList{"--map", "7=5", "--map", "150=6"} << "特技";
        QTest::newRow("independent, 填充序列 1000") << true << QStringList{"--fill", "1000"} << "传授特技";
        QTest::newRow("independent, 同列表编号") << true << QStringList{"--same"} << "配偶、义兄、仇敌";
    }
    void cliGivesSameBytes()
    {
        QFETCH(bool, independent);
        QFETCH(QStringList, cliChoice);
        QFETCH(QString, uncheck);
        QVERIFY2(!cliPath().isEmpty(), "trellmoor-cli is not built beside the tests");
        MainFixture fx;
        if (independent)
            openIndependent(fx);
        else
            openShared(fx);

        const int option = findBushouOption(uncheck);
        QVERIFY(option >= 0);
        fx.prompter.okCancel.push_back(true);
        const int result = runDialog(fx, [&](TfrmE_BushouImp* d) {
            chooseSave(fx, d);
            BushouListModel* m = d->listModel();
            const QString scheme = cliChoice.first();
            if (scheme == QLatin1String("--adaptive")) {
                QTest::mouseClick(d->btnAdaptive, Qt::LeftButton);
            } else if (scheme == QLatin1String("--same")) {
                QTest::mouseClick(d->btnSameID, Qt::LeftButton);
            } else if (scheme == QLatin1String("--fill")) {
                d->edtID->setValue(cliChoice[1].toInt());
                QTest::mouseClick(d->btnFillAll, Qt::LeftButton);
            } else {
                for (int k = 1; k < cliChoice.size(); k += 2) {
                    const QStringList pair = cliChoice[k].split(QLatin1Char('='));
                    selectRows(d->lvE_BuShou, {rowOf(m, pair[0].toInt())});
                    d->edtGenID->setValue(pair[1].toInt());
                    QTest::mouseClick(d->btnSetGenID, Qt::LeftButton);
                }
            }
            clickBox(d->chkAll);
            clickBox(d->chkOptions[std::size_t(option)]);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(fx.w().isModified());

        const QString fromDialog = fx.demo().scratch(QStringLiteral("dialog.s13"));
        fx.prompter.saveFiles.push_back(fromDialog);
        fx.trigger("mniExpSec");
        const QByteArray dialogBytes = readFile(fromDialog);
        QVERIFY(!dialogBytes.isEmpty());

        const QString fromCli = fx.demo().scratch(QStringLiteral("cli.s13"));
        QStringList args{QStringLiteral("import-registered")};
        if (independent)
            args << fx.demo().paths().secFile;
        else
            args << fx.demo().gamePath() << QStringLiteral("--scenario") << QStringLiteral("-1");
        args << QStringLiteral("--from") << fx.demo().paths().registeredSave << QStringLiteral("-o") << fromCli
             << cliChoice << QStringLiteral("--uncheck") << uncheck;
        const CliRun run = runCli(args);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        const QByteArray cliBytes = readFile(fromCli);
        QCOMPARE(cliBytes.size(), dialogBytes.size());
        QVERIFY(cliBytes == dialogBytes);
    }
};

QTEST_MAIN(TestBushouGui)
#include "tst_bushou_gui.moc"
