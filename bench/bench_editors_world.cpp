// The editors of the global info, forces, corps, force colours, cities and city techs, offscreen:
// each opened on every record its list holds (the largest selection), and opened then confirmed
// with one changed control, against a dialog with one 2166-item combo. The limit is twice the
// officer editor's own ratio, measured in the same run.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "gui/base/prompter.h"
#include "gui/editors/uCity.h"
#include "gui/editors/uCityTech.h"
#include "gui/editors/uCorps.h"
#include "gui/editors/uGeneral.h"
#include "gui/editors/uGlobalInfo.h"
#include "gui/editors/uPowColor.h"
#include "gui/editors/uPower.h"
#include "settings/sec_ini.h"
#include "text/choices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace trell;

namespace {

// Number of paired runs per measurement; each reported figure is a median over this many runs of
// the measured code and of the baseline.
constexpr int kRuns = 15;
// Passed to OpenSecn as the scenario number; -1 is what the other benches use to open the demo's
// shared scenario.
constexpr int kSharedScenario = -1;
constexpr int kIndependentScenario = 3;

// Holds a document ready for an editor: the name lists are loaded from the demo's DataRes folder
// before the scenario is opened, and doc.reset() runs after opening whether or not it succeeded.
struct OpenDoc {
    ScenarioDoc doc;
    bool open(bench::Context& ctx, int scenario)
    {
        LoadInfoLst(doc.names(), QDir(ctx.demoGameFolder()).filePath(QStringLiteral("DataRes")));
        // Only a result of exactly 1 counts as opened; any other value makes open() return false.
        const bool ok = OpenSecn(doc.scenario(), ctx.demoGameFolder(), scenario).result == 1;
        doc.reset();
        return ok;
    }
};

// Every record of a table selected, the first current.
EditSelection everything(int count, const QString& name)
{
    // Index and ID lists both hold "0" up to count-1, so for count 3 they are "0","1","2"; with
    // count 0 both lists stay empty while CurRecIndex is still 0.
    EditSelection sel;
    for (int i = 0; i < count; ++i) {
        sel.SelIndexLst << QString::number(i);
        sel.SelIDLst << QString::number(i);
    }
    sel.CurRecIndex = 0;
    sel.CurRecName = name;
    return sel;
}

// Baseline for every ratio in this bench: one combo filled with the officer choices, shown, and
// given one pass of the event loop so it is laid out before it closes.
void oneComboDialog(const RefLists& names)
{
    QDialog d;
    auto* combo = new QComboBox(&d);
    combo->addItems(officerChoiceItems(names));
    combo->setCurrentIndex(5);
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(combo);
    d.show();
    QApplication::processEvents();
    d.close();
}

// Shows the dialog; with `confirm`, changes one control (alternating between two values, so that
// every OK writes) and presses OK.
void openDialog(EditorDialog& d, const std::function<void(EditorDialog&, bool)>& change, bool confirm)
{
    // Static, so the toggle carries over across cases and runs: the first confirmed call passes
    // true, the next false, and so on, so successive OKs never write the value already stored.
    static bool flip = false;
    d.show();
    QApplication::processEvents();
    if (confirm) {
        flip = !flip;
        change(d, flip);
        d.btnOK->click();
    }
    d.close();
}

void setEdit(EditorDialog& d, const char* name, int a, int b, bool flip)
{
    // With flip the control gets a, otherwise b; for edtBegYear that is 190, then 191, then 190
    // again.
    d.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::number(flip ? a : b));
}

} // namespace

TRELL_BENCH(guiOpenWorldEditors)
{
    TSecIni ini;
    QtPrompter prompter;
    OpenDoc shared, independent;
    // Both scenarios must open; if either fails, nothing is measured or reported.
    if (!shared.open(ctx, kSharedScenario) || !independent.open(ctx, kIndependentScenario)) {
        QTextStream(stderr) << "bench: cannot open the demo scenarios\n";
        return;
    }
    const RefLists& names = shared.doc.names();

    // The officer editor's figure, as bench_gui measures it.
    EditSelection officer;
    // A single selected record, number 5, for both the index and the ID list.
    officer.SelIndexLst = officer.SelIDLst = {QStringLiteral("5")};
    officer.CurRecIndex = 5;
    // Returns the median time of the first lambda and of the second, in nanoseconds, in that
    // order.
    const auto [officerNs, officerBase] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            TfrmI_General d(EditorContext{independent.doc, officer, ini, prompter});
            d.show();
            QApplication::processEvents();
            d.close();
        },
        [&] { oneComboDialog(names); });
    // Twice the officer editor's ratio: an officer median of 6 ms against a 2 ms baseline gives a
    // ratio of 3 and a limit of 6 for every case below.
    const double limit = 2.0 * officerNs / officerBase;
    // The reference row is held to a fixed 2.0 of its own, not to the derived limit.
    ctx.report(QStringLiteral("open TfrmI_General (reference) ÷ one-combo dialog"), officerNs, officerBase, 2.0);

    using Make = std::function<std::unique_ptr<EditorDialog>(EditorContext)>;
    // One editor under test: its document, the table slot that gives its record count, a factory,
    // and the single control change made before OK.
    struct Case {
        const char* name;
        ScenarioDoc* doc;
        int slot;
        Make make;
        std::function<void(EditorDialog&, bool)> change;
    };
    // The corps editor runs on the independent scenario (number 3); every other editor runs on the
    // shared one.
    const Case cases[] = {
        {"TfrmGlobalInfo", &shared.doc, slotGlobalInfo,
         [](EditorContext c) { return std::make_unique<TfrmGlobalInfo>(c); },
         [](EditorDialog& d, bool f) { setEdit(d, "edtBegYear", 190, 191, f); }},
        {"TfrmPower", &shared.doc, slotPower, [](EditorContext c) { return std::make_unique<TfrmPower>(c); },
         [](EditorDialog& d, bool f) { setEdit(d, "edtlp101", 1, 2, f); }},
        {"TfrmCorps", &independent.doc, slotCorps, [](EditorContext c) { return std::make_unique<TfrmCorps>(c); },
         [](EditorDialog& d, bool f) {
             // Alternates the governor combo between items 10 and 11 instead of writing text into
             // an edit.
             d.findChild<QComboBox*>(QStringLiteral("cbbGovernor"))->setCurrentIndex(f ? 10 : 11);
         }},
        {"TfrmPowColor", &shared.doc, slotPowColor, [](EditorContext c) { return std::make_unique<TfrmPowColor>(c); },
         [](EditorDialog& d, bool f) { setEdit(d, "edtR", 10, 20, f); }},
        {"TfrmCity", &shared.doc, slotCity, [](EditorContext c) { return std::make_unique<TfrmCity>(c); },
         [](EditorDialog& d, bool f) { setEdit(d, "edtMoney", 1000, 2000, f); }},
        {"TfrmCityTech", &shared.doc, slotCityTech, [](EditorContext c) { return std::make_unique<TfrmCityTech>(c); },
         [](EditorDialog& d, bool f) { setEdit(d, "edtlp5", 1, 2, f); }},
    };
    for (const Case& c : cases) {
        // The record count depends on both the scenario's mode and the slot, so every case selects
        // all records of its own table.
        const int count = secnRecordCount(c.doc->scenario().mode(), c.slot);
        // Built once per case and reused by both the open-only and the open-and-OK measurements.
        const EditSelection sel = everything(count, QStringLiteral("0"));
        for (const bool confirm : {false, true}) {
            const auto [ns, base] = bench::Context::pairedMediansNs(
                kRuns,
                [&] {
                    // The editor is built inside the timed lambda, so construction counts; the
                    // unique_ptr destroys it at the end of each run.
                    auto d = c.make(EditorContext{*c.doc, sel, ini, prompter});
                    openDialog(*d, c.change, confirm);
                },
                [&] { oneComboDialog(names); });
            // The text reads, for example, "open + OK TfrmCity on N records"; each case is judged
            // against the limit derived from the officer editor.
            ctx.report(
                QStringLiteral("%1 %2 on %3 records ÷ one-combo dialog")
                    .arg(confirm ? QStringLiteral("open + OK") : QStringLiteral("open"), QString::fromLatin1(c.name))
                    .arg(count),
                ns, base, limit, QStringLiteral("limit: 2 × the officer editor's ratio"));
        }
    }
}

#endif
