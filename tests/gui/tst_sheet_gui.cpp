// The lists worked like a spreadsheet, driven as a user does: cells edited in place (a number, a
// code and a yes/no mark, with undo), Tab order, blocks pasted (numbers and names, exact in the
// bytes; with errors nothing changes), fill and "设为…", the history dock and the modified mark.

#include "doc/scenario_doc.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/list_sheet.h"
#include "gui/base/table_model.h"
#include "gui/base/table_view.h"
#include "gui/editors/uGeneral.h"
#include "gui/main/list_actions.h"
#include "gui/main/main_lists.h"
#include "gui/main/sheet_controller.h"
#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QUndoView>

#include <cstring>

using namespace trell;
using namespace trell::test;

namespace {

// Scans the model's horizontal header captions and returns the logical column of the first one
// equal to the UTF-8 caption, or -1 if none matches. The index is the model's, not the visual
// position, so it stays valid after a header section is moved, as pasteNumbersAndNames does.
int columnOf(const TableListView* v, const char* caption)
{
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (v->model()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(caption))
            return c;
    }
    return -1;
}

// Takes the raw bytes of a whole std::array of records, so comparing two arrays this way fails if
// any field differs, not only the fields a test sets in its expected copy.
template <class T, std::size_t N>
QByteArray bytesOf(const std::array<T, N>& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(sizeof(T) * N));
}

} // namespace

// Each test expects to start with an empty undo stack and an unmodified document. Edits are
// checked against the live scenario records through s(), and against the window's undo stack and
// actions through w().
class TestSheetGui : public SharedScenarioTest {
    Q_OBJECT
private:
    // Returns a reference to the scenario's officer array, so reads made after an edit see the
    // written value.
    auto& officers() { return s().S13GeneralPKArr; }
    // Takes the first SheetController found among the window's children.
    SheetController* sheets() { return w().findChild<SheetController*>(); }

    // Shows the officer list and gives it focus, so that key clicks such as F2, Ctrl+V and Ctrl+D
    // reach the view.
    TableListView* officerList()
    {
        w().showList(QStringLiteral("lvGeneral"));
        TableListView* v = w().list(QStringLiteral("lvGeneral"));
        v->setFocus();
        return v;
    }
    // Makes the cell of a record and column current (its row selected) and opens its editor.
    QWidget* editCell(TableListView* v, int record, const char* caption)
    {
        // Goes through rowOfRecord because a sorted or filtered list can show a record on a
        // different row than its index.
        v->goToCell(v->rowOfRecord(record), columnOf(v, caption));
        QTest::keyClick(v, Qt::Key_F2);
        return editor(v);
    }
    // The open cell editor (closed ones are deleted first).
    static QWidget* editor(TableListView* v)
    {
        // Closed editors are removed with a deferred delete, so until those events are processed
        // findChild could still return an editor that was already closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return v->findChild<QWidget*>(QStringLiteral("cellEditor"));
    }
    // The undo action's text is "撤销" followed by the text of the top command, which the tests use
    // to check how each command is named.
    QString undoText() { return w().action(QStringLiteral("mniUndo"))->text(); }

private Q_SLOTS:
    void editNumberCodeAndMark()
    {
        TableListView* v = officerList();
        // Keeps the stored value so that the undo further down can be checked against it.
        const Byte force = officers()[9].InitForce;
        auto* e = qobject_cast<QLineEdit*>(editCell(v, 9, "武力"));
        QVERIFY(e);
        // The editor opens holding the current stored value as text.
        QCOMPARE(e->text(), QString::number(force));
        // Selects the old text so that the typed digits replace it instead of being appended.
        e->selectAll();
        QTest::keyClicks(e, "77");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(int(officers()[9].InitForce), 77);
        QCOMPARE(undoText(), QStringLiteral("撤销 修改 武力"));
        QCOMPARE(v->textAt(v->rowOfRecord(9), columnOf(v, "武力")), QStringLiteral("77"));
        // Undo is triggered through the menu action, so this also checks that the action is wired
        // to the stack.
        w().action(QStringLiteral("mniUndo"))->trigger();
        QCOMPARE(officers()[9].InitForce, force);

        // Out of range: refused where it is typed, the editor stays, nothing changes.
        e = qobject_cast<QLineEdit*>(editCell(v, 9, "武力"));
        e->selectAll();
        QTest::keyClicks(e, "300");
        QTest::keyClick(e, Qt::Key_Return);
        // After Return with 300 the line edit is still the open editor, because the value was
        // refused and not committed.
        QVERIFY(qobject_cast<QLineEdit*>(editor(v)));
        QVERIFY(!e->styleSheet().isEmpty());
        QVERIFY2(w().statusBar()->currentMessage().contains(QStringLiteral("超出范围")),
                 qPrintable(w().statusBar()->currentMessage()));
        QTest::keyClick(e, Qt::Key_Escape);
        QCOMPARE(officers()[9].InitForce, force);
        // Nothing is undoable: the one earlier edit was undone above, and the refused value added
        // no command.
        QVERIFY(!w().undoStack().canUndo());

        // Typing on a selected cell starts the edit with the key typed.
        v->goToCell(v->rowOfRecord(9), columnOf(v, "智力"));
        // A digit typed on the view, with no editor open, opens one whose text is just that digit.
        QTest::keyClick(v, Qt::Key_4);
        e = qobject_cast<QLineEdit*>(editor(v));
        QVERIFY(e);
        QCOMPARE(e->text(), QStringLiteral("4"));
        // The keypad Enter key commits in the same way as Return.
        QTest::keyClick(e, Qt::Key_Enter);
        QCOMPARE(int(officers()[9].InitIntellect), 4);

        // A code through the dialogs' items.
        const Byte sex = officers()[9].Sex;
        auto* c = qobject_cast<QComboBox*>(editCell(v, 9, "性别"));
        QVERIFY(c);
        // The combo's index equals the stored code here. The new choice is the other one of 0 and
        // 1.
        QCOMPARE(c->currentIndex(), int(sex));
        c->setCurrentIndex(sex == 0 ? 1 : 0);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(int(officers()[9].Sex), sex == 0 ? 1 : 0);
        QCOMPARE(undoText(), QStringLiteral("撤销 修改 性别"));

        // A yes/no mark through a check box.
        const Byte ban = officers()[9].BanOffs;
        auto* k = qobject_cast<QCheckBox*>(editCell(v, 9, "无出仕意图"));
        QVERIFY(k);
        // The box is checked exactly when the stored byte is 1, and toggling it writes 0 or 1.
        QCOMPARE(k->isChecked(), ban == 1);
        k->setChecked(ban != 1);
        QTest::keyClick(k, Qt::Key_Return);
        QCOMPARE(int(officers()[9].BanOffs), ban == 1 ? 0 : 1);
        w().action(QStringLiteral("mniUndo"))->trigger();
        QCOMPARE(officers()[9].BanOffs, ban);

        // A double-click still opens the table's dialog, on an editable cell too.
        bool dialog = false;
        // Registers a handler for the next TfrmGeneral; rejecting closes it without writing
        // anything.
        onNextDialog<TfrmGeneral>([&dialog](TfrmGeneral* d) {
            dialog = true;
            d->reject();
        });
        const QRect cell = v->visualRect(v->model()->index(v->rowOfRecord(9), columnOf(v, "武力")));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(dialog);
        // The double-click went to the dialog, so no cell editor is left open.
        QVERIFY(!editor(v));

        // Read-only cells open no editor and say why.
        QVERIFY(!editCell(v, 9, "四维和"));
        const QString tip = v->model()->index(0, columnOf(v, "四维和")).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("只读")), qPrintable(tip));
    }

    // The same in an independent scenario's officer list, and its corps through their combo.
    void independentOfficers()
    {
        // Switches to an independent scenario, whose officers are in a separate list (lvI_General)
        // and a separate array (S13GeneralPKI_Arr).
        openIndependent();
        w().showList(QStringLiteral("lvI_General"));
        TableListView* v = w().list(QStringLiteral("lvI_General"));
        v->setFocus();
        auto& off = s().S13GeneralPKI_Arr;
        auto* e = qobject_cast<QLineEdit*>(editCell(v, 4, "忠诚"));
        QVERIFY(e);
        e->selectAll();
        QTest::keyClicks(e, "66");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(int(off[4].Loyal), 66);
        auto* c = qobject_cast<QComboBox*>(editCell(v, 4, "军团"));
        QVERIFY(c);
        // At least two entries are needed so that a value different from the current one can be
        // chosen.
        QVERIFY(c->count() >= 2);
        const int pick = c->currentIndex() == 0 ? 1 : 0;
        // What gets stored is the item's data, not its index. The check compares the record
        // against that data value.
        const qint64 corps = c->itemData(pick).toLongLong();
        c->setCurrentIndex(pick);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(qint64(off[4].Corps), corps);
        QCOMPARE(undoText(), QStringLiteral("撤销 修改 军团"));
    }

    void tabOrder()
    {
        TableListView* v = officerList();
        QVERIFY(editCell(v, 3, "武力"));
        QTest::keyClick(editor(v), Qt::Key_Tab);
        // Tab moves to the next editable column, and the editor stays open on the new cell.
        QCOMPARE(v->currentIndex().column(), columnOf(v, "智力"));
        QVERIFY(editor(v));
        // 政治 → past the read-only sum → 枪兵适性.
        QVERIFY(editCell(v, 3, "政治"));
        QTest::keyClick(editor(v), Qt::Key_Tab);
        QCOMPARE(v->currentIndex().column(), columnOf(v, "枪兵适性"));
        QTest::keyClick(editor(v), Qt::Key_Backtab);
        QCOMPARE(v->currentIndex().column(), columnOf(v, "政治"));
        // Tabbing only changes the column; the current row still shows record 3.
        QCOMPARE(v->recordAt(v->currentIndex().row()), 3);
        // Moving through cells without a change records nothing.
        QTest::keyClick(editor(v), Qt::Key_Escape);
        QVERIFY(!w().undoStack().canUndo());
    }

    void pasteNumbersAndNames()
    {
        TableListView* v = officerList();
        ListSheet* sheet = sheets()->sheet(v);
        // Copies the whole array so that the byte comparisons also catch changes outside the
        // pasted cells.
        auto expected = officers();
        expected[0].InitForce = 11;
        expected[0].InitIntellect = 12;
        expected[1].InitForce = 13;
        expected[1].InitIntellect = 14;
        v->goToCell(v->rowOfRecord(0), columnOf(v, "武力"));
        // A 2×2 block anchored at record 0's 武力: 11 and 12 go to record 0's 武力 and 智力, and 13 and
        // 14 to record 1's. CRLF line ends are accepted.
        QApplication::clipboard()->setText(QStringLiteral("11\t12\r\n13\t14\r\n"));
        QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        // The whole block is written as a single command, whose text counts the four cells.
        QCOMPARE(w().undoStack().count(), 1);
        QCOMPARE(undoText(), QStringLiteral("撤销 粘贴 4 个单元格"));

        // Names back to ids through the choice lists: a code and an officer.
        const QString name5 = w().names()[nlGeneral][5];
        expected[2].Sex = 1;
        expected[2].Wife1 = 5;
        expected[3].Sex = 0;
        // The empty name in row 3 stores 65535 in 配偶1.
        expected[3].Wife1 = 65535;
        v->goToCell(v->rowOfRecord(2), columnOf(v, "性别"));
        // Counts the columns strictly between 性别 and 配偶1. For example, with 性别 at 3 and 配偶1 at 6
        // this gives 2. Those cells are filled with the view's own text, so they paste back
        // unchanged.
        const int between = columnOf(v, "配偶1") - columnOf(v, "性别") - 1;
        QStringList row2{QStringLiteral("女")}, row3{QStringLiteral("男")};
        for (int k = 0; k < between; ++k) {
            row2 << v->textAt(v->rowOfRecord(2), columnOf(v, "性别") + 1 + k);
            row3 << v->textAt(v->rowOfRecord(3), columnOf(v, "性别") + 1 + k);
        }
        row2 << name5;
        row3 << QString();
        // The rows are separated by a bare "\n" with no line end after the last one. paste returns
        // true when it wrote.
        QVERIFY(sheet->paste(row2.join(QLatin1Char('\t')) + QLatin1Char('\n') + row3.join(QLatin1Char('\t'))));
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        // The second paste adds exactly one more command.
        QCOMPARE(w().undoStack().count(), 2);

        // The list's own copy (header line and all) pasted back onto its rows changes nothing.
        v->selectRecords({0, 1, 2});
        w().listActions().copySelection(v);
        // NoUpdate moves the current cell to column 0 while keeping the three selected rows.
        v->selectionModel()->setCurrentIndex(v->model()->index(v->rowOfRecord(0), 0), QItemSelectionModel::NoUpdate);
        sheet->paste(QApplication::clipboard()->text());
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        // Equal data creates no command, so the count stays at 2.
        QCOMPARE(w().undoStack().count(), 2);

        // Ctrl+C copies the selected rows; pasted back with a column moved and another cell
        // current, they land where they came from.
        v->selectRecords({0, 1, 2});
        QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C puts a header line first, starting with the 编号 caption.
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("编号\t")));
        // Moves 武力 visually to position 2. Its logical index, which columnOf returns, does not
        // change.
        v->horizontalHeader()->moveSection(v->horizontalHeader()->visualIndex(columnOf(v, "武力")), 2);
        // Changing 武力 to 3 gives the paste one difference to restore, 13 from the clipboard, so
        // the paste adds the fourth command.
        QVERIFY(sheet->commitCell(1, columnOf(v, "武力"), QStringLiteral("3")).isEmpty());
        QCOMPARE(w().undoStack().count(), 3);
        v->selectRecords({0, 1, 2});
        v->selectionModel()->setCurrentIndex(v->model()->index(v->rowOfRecord(0), columnOf(v, "性别")),
                                             QItemSelectionModel::NoUpdate);
        QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        QCOMPARE(w().undoStack().count(), 4);

        // Undoing all four commands brings the document back to its opening state, which counts as
        // unmodified.
        for (int k = 0; k < 4; ++k)
            w().action(QStringLiteral("mniUndo"))->trigger();
        QVERIFY(!w().isModified());
    }

    void pasteErrorsChangeNothing()
    {
        TableListView* v = officerList();
        ListSheet* sheet = sheets()->sheet(v);
        const QByteArray before = bytesOf(officers());
        v->goToCell(v->rowOfRecord(0), columnOf(v, "武力"));
        fx().prompter.shown.clear();
        // The block has two bad cells in its second column: "x" on block row 2 and 999 on block
        // row 3. Both are reported in a single message that numbers rows and columns within the
        // block and names the target column 智力. Even the valid first row (50, 51) is not written.
        QVERIFY(!sheet->paste(QStringLiteral("50\t51\n52\tx\n54\t999")));
        QVERIFY(bytesOf(officers()) == before);
        QVERIFY(!w().undoStack().canUndo());
        QCOMPARE(fx().prompter.shown.size(), 1);
        const QString text = fx().prompter.lastText();
        QVERIFY2(text.contains(QStringLiteral("第 2 行第 2 列（智力）：“x”不是数字")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("第 3 行第 2 列（智力）：999 超出范围")), qPrintable(text));

        // A block longer than the selection asks first; Cancel writes nothing.
        v->selectRecords({0, 1});
        v->goToCell(v->rowOfRecord(0), columnOf(v, "武力"));
        // goToCell changes the selection, so the row of record 1 is added back to reach the two
        // selected rows checked next.
        v->selectionModel()->select(v->model()->index(v->rowOfRecord(1), 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(v->selectedCount(), 2);
        fx().prompter.shown.clear();
        // Queues the answer for the next OK/Cancel question: false cancels.
        fx().prompter.okCancel = {false};
        QVERIFY(!sheet->paste(QStringLiteral("1\n2\n3")));
        QCOMPARE(fx().prompter.shown.size(), 1);
        QVERIFY(fx().prompter.lastText().contains(QStringLiteral("所选只有 2 行")));
        QVERIFY(bytesOf(officers()) == before);
        fx().prompter.okCancel = {true};
        // Accepted, the block writes all three rows, including the row two below the anchor that
        // was not selected.
        QVERIFY(sheet->paste(QStringLiteral("1\n2\n3")));
        QCOMPARE(int(officers()[v->recordAt(v->rowOfRecord(0) + 2)].InitForce), 3);
    }

    void fillAndSet()
    {
        TableListView* v = officerList();
        ListSheet* sheet = sheets()->sheet(v);
        auto expected = officers();
        // Filling down copies the top record's value, record 5, into records 5 to 8.
        for (int r = 5; r <= 8; ++r)
            expected[std::size_t(r)].InitForce = expected[5].InitForce;
        v->selectRecords({5, 6, 7, 8});
        v->setCurrentIndex(v->model()->index(v->rowOfRecord(5), columnOf(v, "武力")));
        // setCurrentIndex can change the selection, so the records are selected again and the
        // current cell is set with NoUpdate.
        v->selectRecords({5, 6, 7, 8});
        v->selectionModel()->setCurrentIndex(v->model()->index(v->rowOfRecord(5), columnOf(v, "武力")),
                                             QItemSelectionModel::NoUpdate);
        QTest::keyClick(v, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        QCOMPARE(undoText(), QStringLiteral("撤销 填充 武力"));

        for (int r = 5; r <= 8; ++r)
            expected[std::size_t(r)].Sex = 1;
        v->selectionModel()->setCurrentIndex(v->model()->index(v->rowOfRecord(5), columnOf(v, "性别")),
                                             QItemSelectionModel::NoUpdate);
        // Replaces the text prompt with a function that answers "女" for the 性别 column and returns
        // true, meaning the prompt was accepted.
        sheets()->setAskText([](const QString& caption, QString& text) {
            text = caption == QStringLiteral("性别") ? QStringLiteral("女") : QString();
            return true;
        });
        // The "编辑" menu's item works on the list in front.
        fx().trigger(QStringLiteral("mniSetCells"));
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
        QCOMPARE(undoText(), QStringLiteral("撤销 设为 性别"));
        // Two commands: the fill and the set.
        QCOMPARE(w().undoStack().count(), 2);
        // A value the column cannot hold sets nothing.
        fx().prompter.shown.clear();
        // "猫" is no valid entry for 性别, so setSelected returns false, shows one message and writes
        // nothing.
        QVERIFY(!sheet->setSelected(QStringLiteral("猫")));
        QCOMPARE(fx().prompter.shown.size(), 1);
        QVERIFY(bytesOf(officers()) == bytesOf(expected));
    }

    void historyDockAndModifiedMark()
    {
        TableListView* v = officerList();
        ListSheet* sheet = sheets()->sheet(v);
        QLabel* mark = sheets()->modifiedLabel();
        QVERIFY(!w().isWindowModified());
        // "[*]" in the title is Qt's placeholder for the window-modified mark.
        QVERIFY(w().windowTitle().contains(QStringLiteral("[*]")));
        QCOMPARE(mark->text(), QStringLiteral("已保存"));
        const Byte f0 = officers()[0].InitForce, f1 = officers()[1].InitForce;
        // commitCell writes directly, without an editor. An empty return means the value was
        // accepted.
        QVERIFY(sheet->commitCell(0, columnOf(v, "武力"), QStringLiteral("21")).isEmpty());
        QVERIFY(sheet->commitCell(1, columnOf(v, "武力"), QStringLiteral("22")).isEmpty());
        QVERIFY(w().isWindowModified());
        QCOMPARE(mark->text(), QStringLiteral("已修改"));

        // The dock lists the start and both commands; a click goes back and forth.
        fx().trigger(QStringLiteral("mniHistory"));
        QVERIFY(sheets()->historyDock()->isVisible());
        QUndoView* h = sheets()->historyView();
        // Three rows: the start entry plus one row for each command.
        QCOMPARE(h->model()->rowCount(), 3);
        QCOMPARE(h->model()->index(2, 0).data().toString(), QStringLiteral("修改 武力"));
        auto click = [h](int row) {
            const QRect r = h->visualRect(h->model()->index(row, 0));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, r.center());
        };
        // Clicking the start entry undoes both commands and returns to the clean state, so the
        // mark shows 已保存 again.
        click(0);
        QCOMPARE(officers()[0].InitForce, f0);
        QCOMPARE(officers()[1].InitForce, f1);
        QVERIFY(!w().isWindowModified());
        QCOMPARE(mark->text(), QStringLiteral("已保存"));
        click(2);
        QCOMPARE(int(officers()[1].InitForce), 22);
        QVERIFY(w().isWindowModified());
        // Row 1 is the state after only the first command: record 0 keeps 21 and record 1 is back
        // to its old value.
        click(1);
        QCOMPARE(int(officers()[0].InitForce), 21);
        QCOMPARE(officers()[1].InitForce, f1);

        // Saved: clean; undo makes it modified again, redo back to the saved state.
        fx().trigger(QStringLiteral("mniSave"));
        QVERIFY(!w().isWindowModified());
        QCOMPARE(mark->text(), QStringLiteral("已保存"));
        w().action(QStringLiteral("mniUndo"))->trigger();
        QVERIFY(w().isWindowModified());
        QCOMPARE(mark->text(), QStringLiteral("已修改"));
        w().action(QStringLiteral("mniRedo"))->trigger();
        QVERIFY(!w().isWindowModified());
    }
};

QTEST_MAIN(TestSheetGui)
#include "tst_sheet_gui.moc"
