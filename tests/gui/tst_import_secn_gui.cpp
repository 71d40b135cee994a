// "导入剧本数据" in the window: the dialog's controls follow the enabling rules for every pair of
// scenario kinds, the command asks, imports as one command and reports, "撤销" takes the whole
// import back, and the command-line import writes the same bytes as the dialog for the same
// choices.

#include "gui/base/doc_undo_stack.h"
#include "gui/import/uSecnImport.h"
#include "gui/main/file_commands.h"
#include "gui_fixture.h"
#include "import/secn_import.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace trell;
using namespace trell::test;

namespace {

enum class Src { Shared, BaseGame, Independent, RegisteredSave, ShortShared, Missing };

QString sourcePath(const DemoFixture& demo, Src s)
{
    const demo::DemoPaths& p = demo.paths();
    switch (s) {
    case Src::Shared: return p.sharedFile;
    case Src::BaseGame: return p.baseGameFile;
    case Src::Independent: return p.secFile;
    case Src::RegisteredSave: return p.registeredSave;
    case Src::ShortShared: {
        // A shared scenario one byte short of its mode's size.
        const QString path = demo.scratch(QStringLiteral("short_shared.s13"));
        QByteArray data = readFile(p.sharedFile);
        data.truncate(qsizetype(SecnSizes[stSharePK]) - 1);
        return writeFile(path, data) ? path : QString();
    }
    case Src::Missing: return demo.scratch(QStringLiteral("no_such_file.s13"));
    }
    return {};
}

// A click where a user clicks a check box: on its indicator.
void clickBox(QCheckBox* c)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

// Types a number into a range edit and leaves it with Tab.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Every control shows the dialog's state: marks, enabled controls, the numbers of the ranges.
void checkShowsState(const TfrmSecnImport& d)
{
    const SecnImportState& st = d.state();
    for (int i = 0; i < kImpBoxCount; ++i) {
        const QCheckBox* c = d.box(ImpBox(i));
        QVERIFY2(c->isChecked() == st.boxes[std::size_t(i)].checked, impBoxInfo(ImpBox(i)).name);
        QVERIFY2(c->isEnabled() == st.boxes[std::size_t(i)].enabled, impBoxInfo(ImpBox(i)).name);
    }
    for (int i = 0; i < kImpRangeCount; ++i) {
        const ImpRangeState& r = st.ranges[std::size_t(i)];
        QCOMPARE(d.rangeFrom(ImpRange(i))->text(), QString::number(r.from));
        QCOMPARE(d.rangeTo(ImpRange(i))->text(), QString::number(r.to));
        QCOMPARE(d.rangeTo(ImpRange(i))->isEnabled(), r.enabled);
    }
    QCOMPARE(d.btnOK->isEnabled(), st.okEnabled());
}

// Every control a user works with is named (object name and accessible description alike), has a
// name for screen readers and is reached with Tab.
void checkControlsNamed(const QWidget& d)
{
    int n = 0;
    for (const QWidget* c : d.findChildren<QWidget*>()) {
        if (!qobject_cast<const QAbstractButton*>(c) && !qobject_cast<const QLineEdit*>(c))
            continue;
        ++n;
        QVERIFY2(!c->objectName().isEmpty(), c->metaObject()->className());
        QCOMPARE(c->accessibleDescription(), c->objectName());
        QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
    }
    QCOMPARE(n, kImpBoxCount + 2 * kImpRangeCount + 5); // + file, its button, 全选, OK, cancel
}

// The choices of one import, as the command line names them.
struct Choices {
    bool none = false;
    QStringList check, uncheck, ranges; // ranges: "Gen=10:12"
};

// Makes the choices in the dialog as a user would: "全选" off for none or chkAll unchecked, then the
// switches and the boxes clicked, then the numbers typed.
void makeChoices(TfrmSecnImport* d, const Choices& c)
{
    const bool allOff = c.none || c.uncheck.contains(QStringLiteral("chkAll"));
    if (allOff && d->chkAll->isChecked())
        QTest::mouseClick(d->chkAll, Qt::LeftButton, {}, QPoint(6, d->chkAll->height() / 2));
    for (const bool wanted : {true, false}) {
        for (const bool switches : {true, false}) {
            for (const QString& name : wanted ? c.check : c.uncheck) {
                if (name == QLatin1String("chkAll"))
                    continue;
                const ImpBox b = *impBoxByName(name);
                if (impBoxIsSwitch(b) == switches && d->box(b)->isChecked() != wanted)
                    clickBox(d->box(b));
            }
        }
    }
    for (const QString& r : c.ranges) {
        const ImpRange range = *impRangeByStem(r.section(QLatin1Char('='), 0, 0));
        const QString numbers = r.section(QLatin1Char('='), 1);
        typeInto(d->rangeFrom(range), numbers.section(QLatin1Char(':'), 0, 0));
        typeInto(d->rangeTo(range), numbers.section(QLatin1Char(':'), 1));
    }
}

// Works the next import dialog; a dialog that `drive` leaves open (a failed check) is cancelled.
void onImportDialog(const std::function<void(TfrmSecnImport*)>& drive)
{
    onNextDialog<TfrmSecnImport>([drive](TfrmSecnImport* d) {
        drive(d);
        if (d->isVisible())
            d->reject();
    });
}

// Notes every import dialog shown while it lives and closes it again. It watches for the dialog
// itself rather than for a while: a watch that timed out after a few timer ticks outlived the
// check on slow timers (Wine) and closed the next import dialog of the test.
class DialogProbe : public QObject {
public:
    DialogProbe() { qApp->installEventFilter(this); }
    ~DialogProbe() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* d = qobject_cast<TfrmSecnImport*>(o); d && e->type() == QEvent::Show) {
            seen = true;
            QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

QStringList cliChoices(const Choices& c)
{
    QStringList args;
    if (c.none)
        args << QStringLiteral("--none");
    if (!c.check.isEmpty())
        args << QStringLiteral("--check") << c.check.join(QLatin1Char(','));
    if (!c.uncheck.isEmpty())
        args << QStringLiteral("--uncheck") << c.uncheck.join(QLatin1Char(','));
    for (const QString& r : c.ranges)
        args << QStringLiteral("--range") << r;
    return args;
}

} // namespace

Q_DECLARE_METATYPE(Src)
Q_DECLARE_METATYPE(Choices)

class TestImportSecnGui : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_demo;
    ScriptedPrompter m_prompter;

private Q_SLOTS:
    void initTestCase()
    {
        quietenPlatformNoise();
        m_demo = std::make_unique<DemoFixture>();
        QVERIFY2(m_demo->ok(), qPrintable(m_demo->error()));
    }

    // What the dialog shows once a source is chosen, for each pair of scenario kinds.
    void enablingRules_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<Src>("source");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("base");         // "共用数据"
        QTest::addColumn<bool>("pk");           // "PK数据"
        QTest::addColumn<bool>("fixedOfficer"); // "武将四维" and the five like it
        QTest::addColumn<bool>("officerPrestige");
        QTest::addColumn<bool>("itemOther");
        QTest::addColumn<bool>("tribeLp6Checked");
        QTest::addColumn<QString>("genMax");
        QTest::addColumn<QString>("warMax");
        QTest::addColumn<QString>("itemsMax");
        const int shared = stSharePK, independent = stSecPK;
        QTest::newRow("shared ← shared") << shared << Src::Shared << "剧本类型：PK-共享剧本" << true << true << true
                                         << true << true << true << true << "2164"
                                         << "96"
                                         << "299";
        QTest::newRow("shared ← base game") << shared << Src::BaseGame << "剧本类型：本体剧本" << true << true << false
                                            << true << false << true << true << "1299"
                                            << "89"
                                            << "299";
        QTest::newRow("shared ← independent") << shared << Src::Independent << "剧本类型：PK-独立剧本" << true << false
                                              << false << false << true << true << true << "2164"
                                              << "96"
                                              << "299";
        QTest::newRow("independent ← shared") << independent << Src::Shared << "剧本类型：PK-共享剧本" << true << false
                                              << false << false << false << false << false << "2164"
                                              << "96"
                                              << "299";
        QTest::newRow("independent ← base game") << independent << Src::BaseGame << "剧本类型：本体剧本" << true
                                                 << false << false << false << false << false << false << "1299"
                                                 << "89"
                                                 << "299";
        QTest::newRow("independent ← independent") << independent << Src::Independent << "剧本类型：PK-独立剧本" << true
                                                   << false << false << false << false << false << false << "2164"
                                                   << "96"
                                                   << "399";
        QTest::newRow("registered-officer save") << shared << Src::RegisteredSave << "剧本类型：未知" << false << true
                                                 << true << true << true << true << true << "2164"
                                                 << "96"
                                                 << "299";
        QTest::newRow("shared one byte short") << shared << Src::ShortShared << "剧本类型：未知" << false << true
                                               << true << true << true << true << true << "2164"
                                               << "96"
                                               << "299";
        QTest::newRow("missing file") << shared << Src::Missing << "剧本类型：未知" << false << true << true << true
                                      << true << true << true << "2164"
                                      << "96"
                                      << "299";
    }
    void enablingRules()
    {
        QFETCH(int, target);
        QFETCH(Src, source);
        QFETCH(QString, kind);
        QFETCH(bool, okEnabled);
        QFETCH(bool, base);
        QFETCH(bool, pk);
        QFETCH(bool, fixedOfficer);
        QFETCH(bool, officerPrestige);
        QFETCH(bool, itemOther);
        QFETCH(bool, tribeLp6Checked);
        QFETCH(QString, genMax);
        QFETCH(QString, warMax);
        QFETCH(QString, itemsMax);

        TfrmSecnImport d(TKT_SecMode(target), m_prompter, m_demo->gamePath());
        d.show();
        QVERIFY(!d.btnOK->isEnabled()); // nothing chosen yet
        const QString path = sourcePath(*m_demo, source);
        QVERIFY(!path.isEmpty());
        d.btnFile->setText(path);

        QCOMPARE(d.lblSecName->text(), kind);
        QCOMPARE(d.btnOK->isEnabled(), okEnabled);
        QCOMPARE(d.box(ImpBox::chkBase)->isEnabled(), base);
        QCOMPARE(d.box(ImpBox::chkBase)->isChecked(), base); // a disabled switch is unchecked
        QCOMPARE(d.box(ImpBox::chkArm)->isEnabled(), base);
        QCOMPARE(d.rangeFrom(ImpRange::War)->isEnabled(), base);
        QCOMPARE(d.box(ImpBox::chkPK)->isEnabled(), pk);
        QCOMPARE(d.box(ImpBox::chkTactical)->isEnabled(), pk);
        for (const ImpBox b : {ImpBox::chkGenSW, ImpBox::chkGenBK, ImpBox::chkGenTac, ImpBox::chkGenMini,
                               ImpBox::chkGenRW, ImpBox::chkGenMode})
            QCOMPARE(d.box(b)->isEnabled(), fixedOfficer);
        QCOMPARE(d.box(ImpBox::chkGenPres)->isEnabled(), officerPrestige);
        QCOMPARE(d.box(ImpBox::chkItem_Other)->isEnabled(), itemOther);
        QCOMPARE(d.box(ImpBox::chkTribelp6)->isChecked(), tribeLp6Checked);
        QCOMPARE(d.box(ImpBox::chkTribeOther)->isChecked(), tribeLp6Checked);
        for (const ImpBox b : {ImpBox::chkTribe, ImpBox::chkItems, ImpBox::chkCity, ImpBox::chkGenera,
                               ImpBox::chkGenWife, ImpBox::chkGenRal, ImpBox::chkGenOther, ImpBox::chkCitySec}) {
            QVERIFY2(d.box(b)->isEnabled() && d.box(b)->isChecked(), impBoxInfo(b).name);
        }
        QCOMPARE(d.rangeTo(ImpRange::Gen)->text(), genMax);
        QCOMPARE(d.rangeTo(ImpRange::War)->text(), warMax);
        QCOMPARE(d.rangeTo(ImpRange::Items)->text(), itemsMax);
        QCOMPARE(d.rangeFrom(ImpRange::Gen)->text(), QStringLiteral("0"));
        checkShowsState(d);
    }

    // Clicks and typing: a switch switches its group and its boxes keep their marks; "全选"; a
    // "到" above its limit is lowered when the edit is left; a disabled box does not take a click;
    // choosing another file starts the choices again for its kind.
    void clicksAndTyping()
    {
        TfrmSecnImport d(stSharePK, m_prompter, m_demo->gamePath());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        checkControlsNamed(d);
        QCOMPARE(d.objectName(), QStringLiteral("TfrmSecnImport"));
        QCOMPARE(d.windowTitle(), QStringLiteral("导入剧本数据"));
        d.btnFile->setFocus();
        QTest::keyClicks(d.btnFile, m_demo->paths().sharedFile);
        QCOMPARE(d.lblSecName->text(), QStringLiteral("剧本类型：PK-共享剧本"));
        QVERIFY(d.btnOK->isEnabled());

        clickBox(d.box(ImpBox::chkGenera));
        QVERIFY(!d.box(ImpBox::chkGenera)->isChecked());
        QVERIFY(!d.box(ImpBox::chkGenSW)->isEnabled());
        QVERIFY(d.box(ImpBox::chkGenSW)->isChecked());
        QVERIFY(!d.rangeFrom(ImpRange::Gen)->isEnabled());
        clickBox(d.box(ImpBox::chkGenSW)); // disabled: nothing happens
        QVERIFY(d.box(ImpBox::chkGenSW)->isChecked());
        checkShowsState(d);
        clickBox(d.box(ImpBox::chkGenera));
        QVERIFY(d.state().takes(ImpBox::chkGenSW));
        clickBox(d.box(ImpBox::chkGenSW));
        QVERIFY(!d.state().takes(ImpBox::chkGenSW));
        checkShowsState(d);

        typeInto(d.rangeTo(ImpRange::Gen), QStringLiteral("9999"));
        QCOMPARE(d.rangeTo(ImpRange::Gen)->text(), QStringLiteral("2164"));
        typeInto(d.rangeFrom(ImpRange::Gen), QStringLiteral("12"));
        QCOMPARE(d.state().range(ImpRange::Gen).from, 12);
        QCOMPARE(d.state().range(ImpRange::Gen).to, 2164);
        d.rangeTo(ImpRange::Tac)->setFocus();
        d.rangeTo(ImpRange::Tac)->selectAll();
        QTest::keyClick(d.rangeTo(ImpRange::Tac), Qt::Key_Backspace);
        QTest::keyClicks(d.rangeTo(ImpRange::Tac), QStringLiteral("x-7")); // only digits get in
        QCOMPARE(d.rangeTo(ImpRange::Tac)->text(), QStringLiteral("7"));
        QCOMPARE(d.state().range(ImpRange::Tac).to, 7);
        checkShowsState(d);

        QTest::mouseClick(d.chkAll, Qt::LeftButton, {}, QPoint(6, d.chkAll->height() / 2));
        QVERIFY(!d.chkAll->isChecked());
        for (int i = 0; i < kImpBoxCount; ++i)
            QVERIFY2(!d.state().takes(ImpBox(i)), impBoxInfo(ImpBox(i)).name);
        QVERIFY(d.btnOK->isEnabled()); // "全选" does not decide whether there is an import
        QTest::mouseClick(d.chkAll, Qt::LeftButton, {}, QPoint(6, d.chkAll->height() / 2));
        QVERIFY(d.state().takes(ImpBox::chkGenSW));
        QVERIFY(d.state().takes(ImpBox::chkMonarchCmd));
        checkShowsState(d);

        // Another file through the file dialog: a base game's kind, limits and rules.
        m_prompter.openFiles.push_back(m_demo->paths().baseGameFile);
        QTest::mouseClick(d.btnChooseFile, Qt::LeftButton);
        QCOMPARE(m_prompter.filters.last(), QStringLiteral("Lorvane剧本文件 (*.s13 *.S13)"));
        QCOMPARE(QDir::fromNativeSeparators(d.btnFile->text()), m_demo->paths().baseGameFile);
        QCOMPARE(d.lblSecName->text(), QStringLiteral("剧本类型：本体剧本"));
        QCOMPARE(d.rangeTo(ImpRange::Gen)->text(), QStringLiteral("1299"));
        QCOMPARE(d.rangeTo(ImpRange::Tac)->text(), QStringLiteral("249"));
        QVERIFY(!d.box(ImpBox::chkPK)->isEnabled());
        QVERIFY(!d.box(ImpBox::chkGenPres)->isEnabled());
        checkShowsState(d);
        // A cancelled file dialog keeps the source.
        QTest::mouseClick(d.btnChooseFile, Qt::LeftButton);
        QCOMPARE(d.lblSecName->text(), QStringLiteral("剧本类型：本体剧本"));
    }

    // The command through the window: nothing without a scenario; a source that went missing and a
    // cancelled question keep the dialog open and import nothing; OK imports as one command that
    // "撤销" takes back to the loaded bytes; "取消" changes nothing.
    void commandAndUndo()
    {
        MainFixture fx;
        TfrmMain& w = fx.w();
        QSignalSpy done(&w, &TfrmMain::importDone);
        {
            DialogProbe probe; // the command runs its dialog before trigger returns
            fx.trigger(QStringLiteral("mniImpSec"));
            QVERIFY(!probe.seen);
            QVERIFY(fx.prompter.shown.isEmpty());
        }

        fx.trigger(QStringLiteral("mniShare"));
        QVERIFY(w.scenario().isOpen());
        const QByteArray loaded = tablesImage(w.scenario());
        w.showList(QStringLiteral("lvCity"));
        const QString copy = fx.demo().scratch(QStringLiteral("base_copy.s13"));
        QVERIFY(writeFile(copy, readFile(fx.demo().paths().baseGameFile)));

        bool stayedOpen = false;
        onImportDialog([&](TfrmSecnImport* d) {
            d->btnFile->setText(copy);
            QVERIFY(d->btnOK->isEnabled());
            // The file is gone by the time OK is pressed.
            QVERIFY(QFile::remove(copy));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
            QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示"));
            QCOMPARE(fx.prompter.lastText(), QStringLiteral("导入的剧本文件不存在或异常，不能导入！"));
            QCOMPARE(fx.prompter.shown.last().icon, Prompter::Information);
            QCOMPARE(d->focusWidget(), d->btnFile);
            // Back again, and the question answered with Cancel.
            QVERIFY(writeFile(copy, readFile(fx.demo().paths().baseGameFile)));
            fx.prompter.okCancel.push_back(false);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
            QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示信息"));
            QCOMPARE(fx.prompter.lastText(), QStringLiteral("是否要导入信息到剧本中？"));
            QCOMPARE(fx.prompter.shown.last().icon, Prompter::Question);
            stayedOpen = d->isVisible();
            QCOMPARE(tablesImage(fx.w().scenario()), loaded);
            fx.prompter.okCancel.push_back(true);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger(QStringLiteral("mniImpSec"));
        QVERIFY(stayedOpen);
        QCOMPARE(fx.prompter.lastTitle(), QStringLiteral("提示信息"));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导入剧本数据完成！！！"));
        QCOMPARE(fx.prompter.shown.last().icon, Prompter::Information);
        QCOMPARE(done.count(), 1);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        const QByteArray imported = tablesImage(w.scenario());
        QVERIFY(imported != loaded);
        QVERIFY(w.isModified());
        QVERIFY(w.action(QStringLiteral("mniSave"))->isEnabled());
        QCOMPARE(w.outerTabs()->currentIndex(), 0);
        QCOMPARE(w.baseTabs()->currentIndex(), 0);
        QCOMPARE(w.doc().count(), 1);
        QCOMPARE(w.doc().undoCommand()->text, QStringLiteral("导入剧本数据"));

        // One step back is the scenario as loaded; one step forward the import again.
        fx.trigger(QStringLiteral("mniUndo"));
        QCOMPARE(tablesImage(w.scenario()), loaded);
        QVERIFY(!w.isModified());
        QVERIFY(!w.action(QStringLiteral("mniSave"))->isEnabled());
        QVERIFY(!w.doc().canUndo());
        fx.trigger(QStringLiteral("mniRedo"));
        QCOMPARE(tablesImage(w.scenario()), imported);

        // "取消": nothing asked, nothing imported.
        const int messages = int(fx.prompter.shown.size());
        onImportDialog([&](TfrmSecnImport* d) {
            d->btnFile->setText(fx.demo().paths().sharedFile);
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        });
        fx.trigger(QStringLiteral("mniImpSec"));
        QCOMPARE(int(fx.prompter.shown.size()), messages);
        QCOMPARE(tablesImage(w.scenario()), imported);
        QCOMPARE(w.doc().count(), 1);
        QCOMPARE(done.count(), 1);
    }

    // The dialog and trellmoor-cli import make the same choices into the same bytes.
    void sameBytesAsCommandLine_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<Src>("source");
        QTest::addColumn<Choices>("choices");
        QTest::newRow("shared ← base game: stats of 10–12, officials of cities 3–4")
            << -1 << Src::BaseGame
            << Choices{true, {"chkGenera", "chkGenSW", "chkCity", "chkCitySF"}, {}, {"Gen=10:12", "City=3:4"}};
        QTest::newRow("shared ← base game: everything") << -1 << Src::BaseGame << Choices{};
        QTest::newRow("shared ← base game: 全选 off, then bonds 10–20 and war scenes 80–89")
            << -1 << Src::BaseGame
            << Choices{false, {"chkBase", "chkBond", "chkWar"}, {"chkAll"}, {"Bond=10:20", "War=80:95"}};
        QTest::newRow("shared ← independent: no cities, officers from 100, items to the limit")
            << -1 << Src::Independent << Choices{false, {}, {"chkCity"}, {"Gen=100:2164", "Items=5:9999"}};
        QTest::newRow("independent ← shared: no spouses, tribes 5–20")
            << 5 << Src::Shared << Choices{false, {}, {"chkGenWife"}, {"Tribe=5:20"}};
        QTest::newRow("independent ← independent: item states only")
            << 5 << Src::Independent << Choices{true, {"chkItems"}, {}, {}};
    }
    void sameBytesAsCommandLine()
    {
        QFETCH(int, scenario);
        QFETCH(Src, source);
        QFETCH(Choices, choices);
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");

        MainFixture fx;
        TfrmMain& w = fx.w();
        QVERIFY(w.fileCommands().openScenarioId(scenario));
        const QString from = sourcePath(fx.demo(), source);
        onImportDialog([&](TfrmSecnImport* d) {
            d->btnFile->setText(from);
            makeChoices(d, choices);
            fx.prompter.okCancel.push_back(true);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        fx.trigger(QStringLiteral("mniImpSec"));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导入剧本数据完成！！！"));
        QCOMPARE(w.doc().count(), 1); // the import changed something
        const QString guiOut = fx.demo().scratch(QStringLiteral("gui.s13"));
        fx.prompter.saveFiles.push_back(guiOut);
        fx.trigger(QStringLiteral("mniExpSec"));
        QCOMPARE(fx.prompter.lastText(), QStringLiteral("导出剧本数据完成！！！"));

        const QString cliOut = fx.demo().scratch(QStringLiteral("cli.s13"));
        const CliRun r = runCli(QStringList{QStringLiteral("import"), fx.demo().gamePath(),
                                            QStringLiteral("--scenario"), QString::number(scenario),
                                            QStringLiteral("--from"), from, QStringLiteral("-o"), cliOut} +
                                cliChoices(choices));
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QByteArray gui = readFile(guiOut), cli = readFile(cliOut);
        QVERIFY(!gui.isEmpty());
        QVERIFY(gui == cli);
    }
};

QTEST_MAIN(TestImportSecnGui)
#include "tst_import_secn_gui.moc"
