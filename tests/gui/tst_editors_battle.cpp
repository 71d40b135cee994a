// The tactic, war scene and pass editors with real dialogs driven offscreen: the game units of the
// tactic fields, the help panel, the template copy; the war scene's linked position edits; the
// pass's force choice; and one multi-record edit per dialog, undone and checked byte for byte.

#include "container/table_directory.h"
#include "gui/base/doc_undo_stack.h"
#include "gui/base/field_reference_view.h"
#include "gui/editors/uPass.h"
#include "gui/editors/uTactic.h"
#include "gui/editors/uWarScene.h"
#include "gui/main/file_commands.h"
#include "gui_fixture.h"
#include "text/battle_help.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>

#include <cstring>
#include <optional>

using namespace trell;
using namespace trell::test;

namespace {

// The bytes of a whole table of the open scenario.
template <class T, std::size_t N>
QByteArray tableBytes(const std::array<T, N>& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(sizeof(T) * N));
}

// The offsets in which two images differ.
QList<int> diffOffsets(const QByteArray& a, const QByteArray& b)
{
    QList<int> out;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            out << i;
    }
    return out;
}

// Moves the keyboard focus into a control and out again, as the Tab key would.
void focusIn(QWidget* w)
{
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}
void focusOut(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Replaces an edit's text by typing, as a user does.
void retype(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

constexpr const char* kUntouched = "<untouched>";

// edit() that closes the dialog when a check inside `drive` failed and left it open.
template <class D>
void editSafely(MainFixture& fx, const QString& listName, const QList<int>& ids, std::function<void(D*)> drive)
{
    edit<D>(fx, listName, ids, [drive](D* d) {
        drive(d);
        if (d->isVisible())
            d->reject();
    });
}

} // namespace

class TestEditorsBattle : public SharedScenarioTest {
    Q_OBJECT
private:
    TS13Tactic& t(int id) { return s().S13TacticArr[std::size_t(id)]; }
    TS13PKWarScene& ws(int id) { return s().S13WarScenePKArr[std::size_t(id)]; }
    TS13Pass& pass(int id) { return s().S13PassArr[std::size_t(id)]; }

private Q_SLOTS:

    // ------------------------------------------------------------------ tactics

    void tacticUnits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("cur");   // the current tactic's stored value
        QTest::addColumn<qint64>("other"); // a second selected tactic's
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // kUntouched: OK without touching the edit
        QTest::addColumn<qint64>("wantCur");
        QTest::addColumn<qint64>("wantOther");
        QTest::addColumn<QString>("refused"); // the range OK names ("" when OK takes the input)
        auto row = [](const char* name, const char* f, qint64 cur, qint64 other, const char* shown, const char* typed,
                      qint64 wantCur, qint64 wantOther, const char* refused = "") {
            QTest::newRow(name) << QString::fromLatin1(f) << cur << other << QString::fromLatin1(shown)
                                << QString::fromUtf8(typed) << wantCur << wantOther << QString::fromLatin1(refused);
        };
        // 指挥: stored ×10. Untouched, each tactic keeps its own value, also one that is no
        // multiple of 10; typed, the value × 10 goes to every selected tactic, also where it
        // equals what the current tactic shows.
        row("Tech 15 untouched", "Tech", 15, 27, "1", kUntouched, 15, 27);
        row("Tech 15 retyped 1", "Tech", 15, 27, "1", "1", 10, 10);
        row("Tech 5 typed 0", "Tech", 5, 30, "0", "0", 0, 0);
        row("Tech 30 typed 7", "Tech", 30, 27, "3", "7", 70, 70);
        row("Tech 255 untouched", "Tech", 255, 27, "255", kUntouched, 255, 27);
        row("Tech 255 typed 11", "Tech", 255, 27, "255", "11", 255, 27, "0-10");
        row("Tech typed 255", "Tech", 30, 27, "3", "255", 255, 255);
        row("Tech typed 11", "Tech", 15, 27, "1", "11", 15, 27, "0-10");
        row("Tech emptied", "Tech", 30, 27, "3", "", 0, 0);
        // 效果时间: stored ×40; 0 is an instant effect.
        row("DurTime 100 untouched", "DurTime", 100, 130, "2", kUntouched, 100, 130);
        row("DurTime typed 240", "DurTime", 100, 130, "2", "240", 9600, 9600);
        row("DurTime typed 0", "DurTime", 100, 130, "2", "0", 0, 0);
        row("DurTime 30 typed 0", "DurTime", 30, 30, "0", "0", 0, 0);
        row("DurTime 100 retyped 2", "DurTime", 100, 130, "2", "2", 80, 80);
        row("DurTime typed 241", "DurTime", 100, 130, "2", "241", 100, 130, "0-240");
        row("DurTime 65535 shown", "DurTime", 65535, 130, "65535", kUntouched, 65535, 130);
        // Ranges: steps of 250 from 1000; untouched, each keeps its raw value; typed, the step's
        // stored value for all, except that 0 leaves a value below 1000 (a single target too).
        row("range 1100 untouched", "ResultRange", 1100, 1375, "1", kUntouched, 1100, 1375);
        row("range 1100 retyped 1", "ResultRange", 1100, 1375, "1", "1", 1000, 1000);
        row("range typed 2", "ResultRange", 1100, 1375, "1", "2", 1250, 1250);
        row("range typed 0", "ResultRange", 1100, 1375, "1", "0", 0, 0);
        row("range 900 typed 0", "GoalRange", 900, 1375, "0", "0", 900, 0);
        row("range 900 typed 1", "GoalRange", 900, 1375, "0", "1", 1000, 1000);
        row("range typed 16", "GoalRange", 1100, 1375, "1", "16", 1100, 1375, "0-15");
        row("range 1375 shows 3", "GoalRange", 1375, 1100, "3", kUntouched, 1375, 1100);
        row("range 65535 typed 15", "GoalRange", 65535, 1100, "65535", "15", 4500, 4500);
        // Plain and signed fields.
        row("lp1B 200", "lp1B", 3, 4, "3", "200", 200, 200);
        row("signed -5", "lp16", 10, 20, "10", "-5", -5, -5);
        row("signed -200", "lp16", 10, 20, "10", "-200", 10, 20, "-128-127");
        row("signed minus alone", "lp16", 10, 20, "10", "-", 10, 20, "-128-127");
        row("signed emptied", "Morale", -10, 20, "-10", "", -1, -1);
    }
    void tacticUnits()
    {
        QFETCH(QString, field);
        QFETCH(qint64, cur);
        QFETCH(qint64, other);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(qint64, wantCur);
        QFETCH(qint64, wantOther);
        QFETCH(QString, refused);
        const FieldDesc* f = findField(RecordType::Tactic, field.toStdString());
        QVERIFY(f);
        setUpScenario(fx().w(), [&](Scenario& sc) {
            writeField(&sc.S13TacticArr[40], *f, cur);
            writeField(&sc.S13TacticArr[41], *f, other);
        });
        const QByteArray before = tableBytes(s().S13TacticArr);
        editSafely<TfrmTactic>(fx(), "lvTactic", {40, 41}, [&](TfrmTactic* d) {
            QLineEdit* e = d->findChild<QLineEdit*>(QStringLiteral("edt") + field);
            QCOMPARE(e->text(), shown);
            if (typed != QLatin1String(kUntouched))
                retype(e, typed);
            if (refused.isEmpty()) {
                ok(d);
                return;
            }
            QVERIFY(e->property("inputRefused").toBool());
            okRefused(d, fx().prompter, {e->accessibleName() + QStringLiteral("：") + refused});
        });
        QCOMPARE(readField(&t(40), *f), wantCur);
        QCOMPARE(readField(&t(41), *f), wantOther);
        if (field == QLatin1String("lp16") && wantCur == -5)
            QCOMPARE(int(reinterpret_cast<const unsigned char*>(&t(40))[14]), 251);
        // Undo takes the edit back byte for byte.
        if (tableBytes(s().S13TacticArr) != before) {
            fx().w().undoStack().undo();
            QCOMPARE(tableBytes(s().S13TacticArr), before);
        }
    }

    void tacticHelpAndHints()
    {
        editSafely<TfrmTactic>(fx(), "lvTactic", {7}, [&](TfrmTactic* d) {
            QCOMPARE(d->windowTitle(),
                     QStringLiteral("战法信息【") + fx().w().names()[nlTactic][7] + QStringLiteral("】"));
            // Every field has its help text and its range in game units as tooltip.
            QCOMPARE(int(d->bindings().size()), 57);
            for (const auto& b : d->bindings())
                QVERIFY2(!help::tacticHelp(b->control->objectName()).isEmpty(), qPrintable(b->control->objectName()));
            QCOMPARE(edt(d, "edtTech")->toolTip(), QStringLiteral("0-10"));
            QCOMPARE(edt(d, "edtDurTime")->toolTip(), QStringLiteral("0-240"));
            QCOMPARE(edt(d, "edtGoalRange")->toolTip(), QStringLiteral("0-15"));
            QCOMPARE(edt(d, "edtlp16")->toolTip(), QStringLiteral("-128-127"));
            QCOMPARE(edt(d, "edtlp44")->toolTip(), QStringLiteral("0-65535"));
            // Entering an edit shows its help; the template controls keep what is shown.
            focusIn(edt(d, "edtDurTime"));
            const QString want = QStringLiteral("效果时间：\n显示值跟游戏对应，实际保存值为当前*40\n0为即时");
            QCOMPARE(d->redtHelp->toPlainText(), want);
            focusIn(d->edt1);
            focusIn(d->cbbDef);
            QCOMPARE(d->redtHelp->toPlainText(), want);
            focusIn(edt(d, "edtlp3E"));
            QVERIFY(d->redtHelp->toPlainText().startsWith(QStringLiteral("lp3E：\n全兵击关联项")));
            // "全选" then "复制" puts the help text on the clipboard.
            QCOMPARE(d->mniN1->text(), QStringLiteral("复制"));
            QCOMPARE(d->mniN2->text(), QStringLiteral("全选"));
            d->mniN2->trigger();
            d->mniN1->trigger();
            QCOMPARE(QApplication::clipboard()->text(), d->redtHelp->toPlainText());
            d->reject();
        });
    }

    void templateCopyFromScenario()
    {
        // Tactic 3 with values in whole game units: copied with "默认" off into two tactics whose
        // values all differ, every field of both becomes tactic 3's.
        setUpScenario(fx().w(), [](Scenario& sc) {
            TS13Tactic& src = sc.S13TacticArr[3];
            std::memset(&src, 0, sizeof src);
            src.Tech = 40;
            src.DurTime = 120;
            src.lpA = 50;
            src.ResultRange = 1250;
            src.GoalRange = 1500;
            src.lp16 = -7;
            src.lp1B = 200;
            src.lp3E = 2;
            src.lp44 = 11;
            for (int id : {60, 61}) {
                TS13Tactic& r = sc.S13TacticArr[std::size_t(id)];
                std::memset(&r, id, sizeof r); // every byte differs from tactic 3's
                r.Tech = Byte(id);             // 60 and 61: shown as 6
                r.DurTime = Word(id * 40);
                r.ResultRange = r.GoalRange = 4000;
            }
        });
        const TS13Tactic src = t(3);
        editSafely<TfrmTactic>(fx(), "lvTactic", {60, 61}, [&](TfrmTactic* d) {
            QVERIFY(d->chkDefTac->isChecked());
            QCOMPARE(d->cbbDef->count(), kTacticCount + 1);
            QCOMPARE(d->cbbDef->currentText(), QStringLiteral("无"));
            QCOMPARE(d->edt1->text(), QStringLiteral("0"));
            // "无": nothing happens, no message.
            const qsizetype messages = fx().prompter.shown.size();
            d->btnGet->click();
            QCOMPARE(fx().prompter.shown.size(), messages);
            d->chkDefTac->setChecked(false);
            d->cbbDef->setCurrentIndex(3);
            d->btnGet->click();
            QCOMPARE(fx().prompter.lastText(), QStringLiteral("套取复制参数完成！！！"));
            QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("提示信息"));
            QCOMPARE(edt(d, "edtTech")->text(), QStringLiteral("4"));
            QCOMPARE(edt(d, "edtDurTime")->text(), QStringLiteral("3"));
            QCOMPARE(edt(d, "edtGoalRange")->text(), QStringLiteral("3"));
            QCOMPARE(edt(d, "edtlp16")->text(), QStringLiteral("-7"));
            ok(d);
        });
        QVERIFY(std::memcmp(&t(60), &src, sizeof src) == 0);
        QVERIFY(std::memcmp(&t(61), &src, sizeof src) == 0);
    }

    void templateCopyFromTemplateFile()
    {
        RefLists& names = fx().w().names();
        setUpScenario(fx().w(), [](Scenario& sc) {
            for (int id : {8, 9}) {
                sc.S13TacticArr[std::size_t(id)].Tech = Byte(30 + id);
                sc.S13TacticArr[std::size_t(id)].ResultRange = 1500;
            }
        });
        const QByteArray before = tableBytes(s().S13TacticArr);
        // No template: an error, the edits stay.
        names.TplTacticArr.clear();
        editSafely<TfrmTactic>(fx(), "lvTactic", {8}, [&](TfrmTactic* d) {
            const QString tech = edt(d, "edtTech")->text();
            d->cbbDef->setCurrentIndex(1);
            d->btnGet->click();
            QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("错误"));
            QCOMPARE(fx().prompter.lastText(),
                     QStringLiteral("读取默认战法参数失败，“DataRes\\默认参数模板.S13”文件不存在或格式有误！！！"));
            QCOMPARE(fx().prompter.shown.last().icon, Prompter::Critical);
            QCOMPARE(edt(d, "edtTech")->text(), tech);
            ok(d);
        });
        QCOMPARE(tableBytes(s().S13TacticArr), before);

        // A template of two tactics: number 5 is not in it (an error, nothing copied, no
        // "完成"); number 1 is copied.
        TS13Tactic tpl{};
        tpl.Tech = 90;
        tpl.lp1B = 77;
        names.TplTacticArr = {TS13Tactic{}, tpl};
        fx().prompter.shown.clear();
        editSafely<TfrmTactic>(fx(), "lvTactic", {8, 9}, [&](TfrmTactic* d) {
            const QString tech = edt(d, "edtTech")->text();
            d->cbbDef->setCurrentIndex(5);
            d->btnGet->click();
            QCOMPARE(fx().prompter.shown.size(), 1);
            QCOMPARE(fx().prompter.lastTitle(), QStringLiteral("错误"));
            QVERIFY(fx().prompter.lastText().contains(QLatin1String("5")));
            QCOMPARE(edt(d, "edtTech")->text(), tech);
            d->cbbDef->setCurrentIndex(1);
            d->btnGet->click();
            QCOMPARE(fx().prompter.lastText(), QStringLiteral("套取复制参数完成！！！"));
            ok(d);
        });
        for (int id : {8, 9})
            QVERIFY(std::memcmp(&t(id), &tpl, sizeof tpl) == 0);
    }

    void templateCopyWritesStoredValues_data()
    {
        QTest::addColumn<bool>("fromFile");   // the template file, else the scenario's tactic 12
        QTest::addColumn<QString>("retyped"); // typed into 指挥 after the copy (empty: nothing)
        QTest::newRow("scenario") << false << QString();
        QTest::newRow("template file") << true << QString();
        QTest::newRow("scenario, then 指挥 typed 2") << false << QStringLiteral("2");
    }
    void templateCopyWritesStoredValues()
    {
        // Values that no game unit shows exactly (指挥 15, 效果时间 100, ranges 1100 and 900),
        // copied onto two tactics: one shows the same game units already, the other does not.
        // Every field of both becomes the template's stored value, nothing rounded, nothing of
        // the current tactic's.
        QFETCH(bool, fromFile);
        QFETCH(QString, retyped);
        TS13Tactic tpl{};
        std::memset(&tpl, 3, sizeof tpl);
        tpl.Tech = 15;
        tpl.DurTime = 100;
        tpl.GoalRange = 1100;
        tpl.ResultRange = 900;
        tpl.lp16 = -7;
        setUpScenario(fx().w(), [&](Scenario& sc) {
            sc.S13TacticArr[12] = tpl;
            TS13Tactic& a = sc.S13TacticArr[10];
            TS13Tactic& b = sc.S13TacticArr[11];
            std::memset(&a, 1, sizeof a);
            std::memset(&b, 2, sizeof b);
            a.Tech = 10; // shows 1, as the template does
            a.DurTime = 80;
            a.GoalRange = 1000;
            a.ResultRange = 500;
            b.Tech = 30;
            b.DurTime = 400;
            b.GoalRange = 2000;
            b.ResultRange = 3000;
        });
        if (fromFile) {
            fx().w().names().TplTacticArr.assign(13, TS13Tactic{});
            fx().w().names().TplTacticArr[12] = tpl;
        }
        const QByteArray before = tableBytes(s().S13TacticArr);
        editSafely<TfrmTactic>(fx(), "lvTactic", {10, 11}, [&](TfrmTactic* d) {
            d->chkDefTac->setChecked(fromFile);
            d->cbbDef->setCurrentIndex(12);
            d->btnGet->click();
            QCOMPARE(edt(d, "edtTech")->text(), QStringLiteral("1"));
            QCOMPARE(edt(d, "edtGoalRange")->text(), QStringLiteral("1"));
            if (!retyped.isEmpty())
                retype(edt(d, "edtTech"), retyped);
            ok(d);
        });
        TS13Tactic want = tpl;
        if (!retyped.isEmpty())
            want.Tech = Byte(retyped.toInt() * 10);
        QVERIFY(std::memcmp(&t(10), &want, sizeof want) == 0);
        QVERIFY(std::memcmp(&t(11), &want, sizeof want) == 0);
        fx().w().undoStack().undo();
        QCOMPARE(tableBytes(s().S13TacticArr), before);
    }

    void locateTemplate()
    {
        editSafely<TfrmTactic>(fx(), "lvTactic", {2}, [](TfrmTactic* d) {
            const int none = d->cbbDef->count() - 1;
            d->edt1->setText(QStringLiteral("260"));
            d->btnGO->click();
            QCOMPARE(d->cbbDef->currentIndex(), none);
            d->edt1->setText(QStringLiteral("12"));
            d->btnGO->click();
            QCOMPARE(d->cbbDef->currentIndex(), 12);
            QCOMPARE(d->edt1->text(), QStringLiteral("12"));
            d->edt1->setText(QStringLiteral("250"));
            d->btnGO->click();
            QCOMPARE(d->cbbDef->currentIndex(), none);
            // Choosing by hand shows the number.
            d->cbbDef->setCurrentIndex(12);
            QTest::keyClick(d->cbbDef, Qt::Key_Up);
            QCOMPARE(d->cbbDef->currentIndex(), 11);
            QCOMPARE(d->edt1->text(), QStringLiteral("11"));
            d->reject();
        });
    }

    void tacticMultiEditUndone()
    {
        // Five tactics; 指挥 typed, 攻击 signed, 目标范围 a step, lp46 retyped with the current
        // tactic's own value: only those bytes change, in all five; undo gives every byte back.
        const QList<int> ids = {100, 101, 102, 103, 104};
        setUpScenario(fx().w(), [&](Scenario& sc) {
            for (int id : ids) {
                TS13Tactic& r = sc.S13TacticArr[std::size_t(id)];
                r.Tech = Byte(15 + id % 3); // not multiples of 10: untouched, they must stay
                r.lp46 = Byte(id % 4);
                r.DurTime = Word(41 * id);
            }
        });
        const QByteArray before = tableBytes(s().S13TacticArr);
        editSafely<TfrmTactic>(fx(), "lvTactic", ids, [](TfrmTactic* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("战法信息【多选修改】"));
            retype(edt(d, "edtlp16"), QStringLiteral("-12"));
            retype(edt(d, "edtGoalRange"), QStringLiteral("4"));
            retype(edt(d, "edtlp46"), edt(d, "edtlp46")->text());
            QTest::keyClick(edt(d, "edtlp46"), Qt::Key_Return); // Enter confirms
        });
        const QByteArray after = tableBytes(s().S13TacticArr);
        QList<int> expected;
        for (int id : ids) {
            const int base = id * int(sizeof(TS13Tactic));
            for (int off : {10, 11, 14, 61}) {
                if (before[base + off] != after[base + off])
                    expected << base + off;
            }
            QCOMPARE(int(t(id).lp16), -12);
            QCOMPARE(int(t(id).GoalRange), 1750);
            QCOMPARE(int(t(id).lp46), 0); // tactic 100's value
            QCOMPARE(int(t(id).Tech), 15 + id % 3);
        }
        QCOMPARE(diffOffsets(before, after), expected);
        QCOMPARE(fx().w().undoStack().undoText(), QStringLiteral("修改战法"));
        fx().w().undoStack().undo();
        QCOMPARE(tableBytes(s().S13TacticArr), before);
        fx().w().undoStack().redo();
        QCOMPARE(tableBytes(s().S13TacticArr), after);
    }

    // ------------------------------------------------------------------ war scenes

    void positions_data()
    {
        QTest::addColumn<QByteArray>("cur");   // the current war scene's lp14 bytes
        QTest::addColumn<QByteArray>("other"); // a second selected scene's
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("shown"); // X, Y, combined after the action
        QTest::addColumn<QByteArray>("wantCur");
        QTest::addColumn<QByteArray>("wantOther");
        const QByteArray a("\x0C\x22\xFF\xFF", 4), b("\x05\x06\x07\x08", 4), z("\x0C\x22\x00\x00", 4);
        const QByteArray unset("\xFF\xFF\xFF\xFF", 4), half("\xFF\x07\x00\x00", 4);
        const QString aValue = QString::number(12 + 34 * 256 + 255 * 65536 + 255ll * 16777216);
        QTest::newRow("12 34 255 255 untouched") << a << b << "none" << QStringList{"12", "34", aValue} << a << b;
        QTest::newRow("half unset untouched") << half << b << "none" << QStringList{"", "", ""} << half << b;
        QTest::newRow("both emptied") << a << b << "empty x y" << QStringList{"", "", ""} << unset << unset;
        QTest::newRow("300 in combined") << z << b << "combined 300" << QStringList{"44", "1", "300"}
                                         << QByteArray("\x2C\x01\x00\x00", 4) << QByteArray("\x2C\x01\x07\x08", 4);
        QTest::newRow("x 300 left") << z << b << "x 300" << QStringList{"44", "35", QString::number(44 + 35 * 256)}
                                    << QByteArray("\x2C\x23\x00\x00", 4) << QByteArray("\x2C\x23\x07\x08", 4);
        QTest::newRow("x typed, Enter") << a << b << "x 20 enter" << QStringList{"20", "34", aValue}
                                        << QByteArray("\x14\x22\xFF\xFF", 4) << QByteArray("\x14\x06\x07\x08", 4);
        QTest::newRow("unset given x y") << unset << b << "x 3 y 4"
                                         << QStringList{"3", "4", QString::number(3 + 4 * 256 + 0xFFFF0000ll)}
                                         << QByteArray("\x03\x04\xFF\xFF", 4) << QByteArray("\x03\x04\x07\x08", 4);
        // Typed digit by digit, the combined edit passes 999999999 (x 255, y 201) on its way; the
        // final number is no position and the record keeps its bytes.
        QTest::newRow("beyond 32 bits") << a << b << "combined 9999999999" << QStringList{"255", "201", "9999999999"}
                                        << a << b;
    }
    void positions()
    {
        QFETCH(QByteArray, cur);
        QFETCH(QByteArray, other);
        QFETCH(QString, action);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, wantCur);
        QFETCH(QByteArray, wantOther);
        auto lp14 = [](TS13PKWarScene& r) { return reinterpret_cast<char*>(&r) + offsetof(TS13PKWarScene, lp14); };
        setUpScenario(fx().w(), [&](Scenario& sc) {
            std::memcpy(lp14(sc.S13WarScenePKArr[20]), cur.constData(), 4);
            std::memcpy(lp14(sc.S13WarScenePKArr[21]), other.constData(), 4);
        });
        const QByteArray before = tableBytes(s().S13WarScenePKArr);
        editSafely<TfrmWarScene>(fx(), "lvWarScene", {20, 21}, [&](TfrmWarScene* d) {
            QLineEdit* x = edt(d, "edtlp14X");
            QLineEdit* y = edt(d, "edtlp14Y");
            QLineEdit* xy = edt(d, "edtlp14");
            if (action == QLatin1String("empty x y")) {
                retype(x, {});
                retype(y, {});
                focusOut(y);
            } else if (action == QLatin1String("combined 300")) {
                retype(xy, QStringLiteral("300"));
            } else if (action == QLatin1String("combined 9999999999")) {
                retype(xy, QStringLiteral("9999999999"));
            } else if (action == QLatin1String("x 300")) {
                retype(x, QStringLiteral("300"));
                focusOut(x);
            } else if (action == QLatin1String("x 3 y 4")) {
                retype(x, QStringLiteral("3"));
                focusOut(x);
                retype(y, QStringLiteral("4"));
                focusOut(y);
            } else if (action == QLatin1String("x 20 enter")) {
                // Enter confirms before the combined edit was rebuilt by leaving x.
                retype(x, QStringLiteral("20"));
                QCOMPARE(xy->text(), shown[2]);
                QTest::keyClick(x, Qt::Key_Return);
                return;
            }
            QCOMPARE(QStringList({x->text(), y->text(), xy->text()}), shown);
            ok(d);
        });
        QCOMPARE(QByteArray(lp14(ws(20)), 4).toHex(' '), wantCur.toHex(' '));
        QCOMPARE(QByteArray(lp14(ws(21)), 4).toHex(' '), wantOther.toHex(' '));
        // Nothing but the position changed.
        for (int off : diffOffsets(before, tableBytes(s().S13WarScenePKArr)))
            QVERIFY(off % int(sizeof(TS13PKWarScene)) >= 12 && off % int(sizeof(TS13PKWarScene)) < 16);
    }

    void warSceneFieldsAndHints()
    {
        // Two scenes, only the terrain changed: both get it; positions stay (one is half unset),
        // and so does every other byte of both.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13WarScenePKArr[30].lp29 = 3;
            sc.S13WarScenePKArr[31].lp29 = 5;
            sc.S13WarScenePKArr[30].lp28 = 2;
            sc.S13WarScenePKArr[31].lp28 = 2;
            sc.S13WarScenePKArr[30].lp18 = TWarXY{255, 9, 1, 2};
            sc.S13WarScenePKArr[31].lp18 = TWarXY{40, 41, 0, 0};
        });
        const QByteArray before = tableBytes(s().S13WarScenePKArr);
        editSafely<TfrmWarScene>(fx(), "lvWarScene", {30, 31}, [this](TfrmWarScene* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("战场信息【多选修改】"));
            // lp29 differs between the two scenes: marked, its tooltip says so under the range.
            QCOMPARE(edt(d, "edtlp29")->toolTip(), QStringLiteral("范围：0-28\n所选 2 条记录中此项有 2 种不同的值"));
            QVERIFY(edt(d, "edtlp29")->property("mixedValues").toBool());
            QCOMPARE(edt(d, "edtlp2C")->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("范围：0-256"));
            QCOMPARE(edt(d, "edtlp14X")->toolTip(), QStringLiteral("范围：0-255"));
            // The hint panel starts with the notes; entering an edit puts its hint before them.
            QCOMPARE(d->sText.split(QLatin1Char('\n')).size(), 55);
            QCOMPARE(d->redtHint->toPlainText(), d->sText);
            focusIn(edt(d, "edtlp2A"));
            QCOMPARE(d->redtHint->toPlainText(),
                     QStringLiteral("lp2A：\n战场所在区域\n0-河北,1-中原,2-西北,3-巴蜀,4-荆楚,5-吴越,6-南蛮\n") +
                         d->sText);
            focusIn(edt(d, "edtlp20Y"));
            QVERIFY(d->redtHint->toPlainText().startsWith(QStringLiteral("lp20.Y：\n守城兵器4的Y坐标\nlp5：全是1")));
            retype(edt(d, "edtlp29"), QStringLiteral("28"));
            retype(edt(d, "edtlp28"), QStringLiteral("5")); // above 0-4: refused
            okRefused(d, fx().prompter, {QStringLiteral("lp28：0-4")});
            retype(edt(d, "edtlp28"), QStringLiteral("4"));
            ok(d);
        });
        const QByteArray after = tableBytes(s().S13WarScenePKArr);
        QCOMPARE(diffOffsets(before, after), QList<int>({30 * 199 + 32, 30 * 199 + 33, 31 * 199 + 32, 31 * 199 + 33}));
        QCOMPARE(int(ws(30).lp29), 28);
        QCOMPARE(int(ws(31).lp29), 28);
    }

    void warSceneMultiEditUndone()
    {
        // Four scenes: lp2C emptied (65535), a sub-camp closed, the current scene's weapon 3
        // moved east; then undone byte for byte, bArr included.
        const QList<int> ids = {50, 51, 52, 53};
        setUpScenario(fx().w(), [&](Scenario& sc) {
            for (int id : ids)
                sc.S13WarScenePKArr[std::size_t(id)].lp1C = TWarXY{Byte(id), 20, 255, 255};
        });
        const QByteArray before = tableBytes(s().S13WarScenePKArr);
        editSafely<TfrmWarScene>(fx(), "lvWarScene", ids, [](TfrmWarScene* d) {
            retype(edt(d, "edtlp2C"), {});
            retype(edt(d, "edtlp9"), QStringLiteral("255"));
            retype(edt(d, "edtlp1CX"), QStringLiteral("70"));
            focusOut(edt(d, "edtlp1CX"));
            ok(d);
        });
        const QByteArray after = tableBytes(s().S13WarScenePKArr);
        QList<int> expected;
        for (int id : ids) {
            const int base = id * 199;
            QCOMPARE(int(ws(id).lp2C), 65535);
            QCOMPARE(int(ws(id).lp9), 255);
            QCOMPARE(int(ws(id).lp1C.x), 70);
            QCOMPARE(int(ws(id).lp1C.y), 20);
            for (int off : {4, 20, 35, 36}) {
                if (before[base + off] != after[base + off])
                    expected << base + off;
            }
        }
        QCOMPARE(diffOffsets(before, after), expected);
        fx().w().undoStack().undo();
        QCOMPARE(tableBytes(s().S13WarScenePKArr), before);
    }

    // ------------------------------------------------------------------ passes

    void passWithoutForceItem()
    {
        // Force 7 has no ruler, so no item: the pass shows no force and each keeps its own.
        setUpScenario(fx().w(), [](Scenario& sc) {
            sc.S13PowerArr[7].Monarch = kNoneWord;
            sc.S13PassArr[3].PowerID = 7;
            sc.S13PassArr[4].PowerID = 255;
            sc.S13PassArr[3].lpC = 1;
            sc.S13PassArr[4].lpC = 2;
        });
        editSafely<TfrmPass>(fx(), "lvPass", {3, 4}, [this](TfrmPass* d) {
            QComboBox* c = cbb(d, "cbbPowerID");
            QCOMPARE(c->currentIndex(), -1);
            QCOMPARE(c->findData(QVariant::fromValue<qint64>(7)), -1);
            QCOMPARE(c->itemText(c->count() - 1), QStringLiteral("无"));
            QCOMPARE(edt(d, "edtDura")->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("范围：0-65535"));
            retype(edt(d, "edtDura"), {});
            // 300 is refused: Enter keeps the dialog open with lpC focused; mended, it confirms.
            retype(edt(d, "edtlpC"), QStringLiteral("300"));
            QTest::keyClick(edt(d, "edtlp10"), Qt::Key_Enter);
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), edt(d, "edtlpC"));
            QVERIFY(fx().prompter.lastText().contains(QStringLiteral("lpC：0-255")));
            retype(edt(d, "edtlpC"), QStringLiteral("30"));
            QTest::keyClick(edt(d, "edtlp10"), Qt::Key_Enter);
        });
        QCOMPARE(int(pass(3).PowerID), 7);
        QCOMPARE(int(pass(4).PowerID), 255);
        QCOMPARE(int(pass(3).Dura), 65535);
        QCOMPARE(int(pass(4).Dura), 65535);
        QCOMPARE(int(pass(3).lpC), 30);
        QCOMPARE(int(pass(4).lpC), 30);
    }

    void passForceChoice_data()
    {
        QTest::addColumn<QList<int>>("chosen"); // forces chosen in turn in the combo
        QTest::addColumn<int>("wantCur");
        QTest::addColumn<int>("wantOther");
        // The current pass has force 0, the other force 1. The combo has no touched mark: the
        // force finally chosen reaches the other pass only where it differs from the current's.
        QTest::newRow("untouched") << QList<int>{} << 0 << 1;
        QTest::newRow("another force and back") << QList<int>{2, 0} << 0 << 1;
        QTest::newRow("another force") << QList<int>{2} << 2 << 2;
        QTest::newRow("there and on") << QList<int>{1, 2} << 2 << 2;
    }
    void passForceChoice()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, wantCur);
        QFETCH(int, wantOther);
        setUpScenario(fx().w(), [](Scenario& sc) {
            for (int k : {0, 1, 2})
                sc.S13PowerArr[std::size_t(k)].Monarch = Word(k);
            sc.S13PassArr[5].PowerID = 0;
            sc.S13PassArr[6].PowerID = 1;
        });
        const QByteArray before = tableBytes(s().S13PassArr);
        editSafely<TfrmPass>(fx(), "lvPass", {5, 6}, [&](TfrmPass* d) {
            QComboBox* c = cbb(d, "cbbPowerID");
            QVERIFY(c->property("mixedValues").toBool());
            for (int force : chosen) {
                const int item = c->findData(QVariant::fromValue<qint64>(force));
                QVERIFY(item >= 0);
                c->setCurrentIndex(item);
            }
            ok(d);
        });
        QCOMPARE(int(pass(5).PowerID), wantCur);
        QCOMPARE(int(pass(6).PowerID), wantOther);
        if (tableBytes(s().S13PassArr) != before) {
            fx().w().undoStack().undo();
            QCOMPARE(tableBytes(s().S13PassArr), before);
        }
    }

    void passMultiEditUndoneInIndependentScenario()
    {
        QVERIFY(fx().w().fileCommands().openScenarioId(3));
        QCOMPARE(s().mode(), stSecPK);
        const QList<int> ids = {0, 5, 19};
        const QByteArray before = tableBytes(s().S13PassArr);
        int force = -1;
        editSafely<TfrmPass>(fx(), "lvPass", ids, [&](TfrmPass* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("关隘【多选修改】"));
            QComboBox* c = cbb(d, "cbbPowerID");
            QVERIFY(c->count() >= 2);
            c->setCurrentIndex(0);
            force = int(c->currentData().toLongLong());
            retype(edt(d, "edtlpD"), QStringLiteral("9"));
            ok(d);
        });
        const QByteArray after = tableBytes(s().S13PassArr);
        QList<int> expected;
        for (int id : ids) {
            QCOMPARE(int(pass(id).PowerID), force);
            QCOMPARE(int(pass(id).lpD), 9);
            for (int off : {1, 5}) {
                if (before[id * 9 + off] != after[id * 9 + off])
                    expected << id * 9 + off;
            }
        }
        QCOMPARE(diffOffsets(before, after), expected);
        fx().w().undoStack().undo();
        QCOMPARE(tableBytes(s().S13PassArr), before);
    }

    // ------------------------------------------------------------------ the field reference

    void referenceLinksOpenTheirTable()
    {
        // "注：参数含义参见" and its links: each opens "字段说明" over the dialog at its table
        // (the war scene's second link at the top); one window serves both.
        auto current = [](FieldReferenceView* v) { return v->browser()->textCursor().block().text(); };
        editSafely<TfrmWarScene>(fx(), "lvWarScene", {3}, [&](TfrmWarScene* d) {
            auto* note = d->findChild<QWidget*>(QStringLiteral("wgtReferenceNote"));
            QVERIFY(note);
            QVERIFY(note->findChild<QLabel*>()->text().contains(QStringLiteral("注：参数含义参见")));
            QLabel* table = d->findChild<QLabel*>(QStringLiteral("lblReference1"));
            QLabel* all = d->findChild<QLabel*>(QStringLiteral("lblReference2"));
            QVERIFY(table && all);
            Q_EMIT table->linkActivated(QStringLiteral("fields:0"));
            auto* view = d->findChild<FieldReferenceView*>();
            QVERIFY(view && view->isVisible());
            QCOMPARE(view->windowTitle(), QStringLiteral("字段说明"));
            QCOMPARE(current(view), QStringLiteral("TS13PKWarScene"));
            Q_EMIT all->linkActivated(QStringLiteral("fields:1"));
            QCOMPARE(d->findChildren<FieldReferenceView*>().size(), 1);
            QCOMPARE(view->browser()->verticalScrollBar()->value(), 0);
            d->reject();
        });
        editSafely<TfrmTactic>(fx(), "lvTactic", {3}, [&](TfrmTactic* d) {
            QLabel* table = d->findChild<QLabel*>(QStringLiteral("lblReference1"));
            QVERIFY(table);
            Q_EMIT table->linkActivated(QStringLiteral("fields:0"));
            auto* view = d->findChild<FieldReferenceView*>();
            QVERIFY(view);
            QCOMPARE(current(view), QStringLiteral("TS13Tactic"));
            QVERIFY(view->browser()->toPlainText().contains(QStringLiteral("战法效果类型")));
            d->reject();
        });
        // The Help menu's item opens it over the window.
        fx().trigger(QStringLiteral("mniFields"));
        auto* view = fx().w().findChild<FieldReferenceView*>();
        QVERIFY(view && view->isVisible());
        view->close();
    }

    // ------------------------------------------------------------------ all three

    void controlsAreNamedForAccessibility()
    {
        auto check = [](QDialog* d) {
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w) &&
                    !qobject_cast<QTextEdit*>(w))
                    continue;
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
                QCOMPARE(w->accessibleDescription(), w->objectName());
            }
            d->reject();
        };
        editSafely<TfrmTactic>(fx(), "lvTactic", {1}, [&](TfrmTactic* d) {
            QCOMPARE(edt(d, "edtlp16")->accessibleName(), QStringLiteral("攻击"));
            check(d);
        });
        editSafely<TfrmWarScene>(fx(), "lvWarScene", {1}, [&](TfrmWarScene* d) {
            QCOMPARE(edt(d, "edtlp14X")->accessibleName(), QStringLiteral("lp14.X"));
            check(d);
        });
        editSafely<TfrmPass>(fx(), "lvPass", {1}, [&](TfrmPass* d) {
            QCOMPARE(cbb(d, "cbbPowerID")->accessibleName(), QStringLiteral("势力"));
            check(d);
        });
    }
};

QTEST_MAIN(TestEditorsBattle)
#include "tst_editors_battle.moc"
