// Every record dialog, offscreen: opening it on the largest selection its list allows, and its OK
// (one touched field written to every selected record, as one command of the document), each
// against a dialog with one 2166-item combo. The limits are twice the officer editor's figures,
// measured the same way in the same run.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_registry.h"
#include "gui/editors/uGeneral.h"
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

#include <algorithm>
#include <chrono>
#include <memory>

using namespace trell;

namespace {

constexpr int kRuns = 11;
constexpr double kOfficerFactor = 2.0;

struct Case {
    const char* dialog;
    bool independent;
    int slot;            // the table whose records are selected (−1: the recommended officers)
    const char* control; // the control OK writes to every record
    const char* text;    // edits: the text typed; combos: the item index
};

const Case kCases[] = {
    {"TfrmGlobalInfo", false, slotGlobalInfo, "edtBegYear", "191"},
    {"TfrmPower", false, slotPower, "edtlp101", "2"},
    {"TfrmCorps", true, slotCorps, "cbbGovernor", "11"},
    {"TfrmPowColor", false, slotPowColor, "edtR", "20"},
    {"TfrmCity", false, slotCity, "edtMoney", "2000"},
    {"TfrmCityTech", false, slotCityTech, "edtlp5", "2"},
    {"TfrmTactic", false, slotTactic, "edtlp1B", "20"},
    {"TfrmWarScene", false, slotWarScene, "edtlp29", "3"},
    {"TfrmPass", false, slotPass, "edtlpD", "5"},
    {"TfrmArm", false, slotArm, "edtAtt", "123"},
    {"TfrmTribe", false, slotTribe, "edtSubord1", "42"},
    {"TfrmTribeType", false, slotTribeType, "edtlp8", "4321"},
    {"TfrmItems", false, slotItems, "edtPrice", "77"},
    {"TfrmI_Items", true, slotItems, "cbbHoldGeneral", "12"},
    {"TfrmBond", false, slotBond, "edtlp6", "2"},
    {"TfrmMinister", false, slotMinister, "cbbType", "1"},
    {"TfrmCGSets", false, slotCGSets, "edtInteriorCG", "1234"},
    {"TfrmGenRecom", false, -1, "cbbGenRecom", "12"},
    {"TfrmPrestige", false, slotPrestige, "cbbInherentGen1", "12"},
    {"TfrmTactical", false, slotTactical, "edtlp94", "720"},
    {"TfrmMonarchCmd", false, slotMonarchCmd, "edtlp16", "99"},
};

// Everything a dialog needs, on the demo's shared or independent scenario.
struct Bench {
    ScenarioDoc doc;
    EditSelection sel;
    TSecIni ini;
    QtPrompter prompter;

    Bench(bench::Context& ctx, bool independent)
    {
        const QString game = ctx.demoGameFolder();
        LoadInfoLst(doc.names(), QDir(game).filePath(QStringLiteral("DataRes")));
        OpenSecn(doc.scenario(), game, independent ? 3 : -1);
        doc.reset();
    }
    // Every record of the list selected, the first one current.
    void selectAll(int count)
    {
        sel.SelIndexLst.clear();
        sel.SelIDLst.clear();
        for (int i = 0; i < count; ++i) {
            sel.SelIndexLst << QString::number(i);
            sel.SelIDLst << QString::number(i);
        }
        sel.CurRecIndex = 0;
        sel.CurRecName = QStringLiteral("0");
    }
    EditorContext context() { return EditorContext{doc, sel, ini, prompter}; }
};

void touch(EditorDialog& d, const char* control, const char* text)
{
    const QString name = QString::fromLatin1(control);
    if (auto* e = d.findChild<QLineEdit*>(name))
        e->setText(QString::fromLatin1(text));
    else if (auto* c = d.findChild<QComboBox*>(name))
        c->setCurrentIndex(QByteArray(text).toInt());
    d.markTouched(d.findChild<QWidget*>(name));
}

void showNow(QDialog& d)
{
    d.show();
    QApplication::processEvents();
}

// The cheapest dialog with one officer choice: what every open and OK is measured against.
void oneComboDialog(const RefLists& names)
{
    QDialog d;
    auto* combo = new QComboBox(&d);
    combo->addItems(officerChoiceItems(names));
    combo->setCurrentIndex(5);
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(combo);
    showNow(d);
    d.close();
}

double nowNs()
{
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Open and OK of one dialog, each as the median over kRuns, with the baseline timed between.
struct Figures {
    double open = 0, ok = 0, baseline = 0;
};

Figures measure(Bench& b, const std::function<EditorDialog*()>& make, const char* control, const char* text)
{
    // One untimed round first: fonts, caches and lazily built tables are not what we measure.
    {
        std::unique_ptr<EditorDialog> d(make());
        showNow(*d);
        d->close();
    }
    oneComboDialog(b.doc.names());
    std::vector<double> open, ok, base;
    for (int i = 0; i < kRuns; ++i) {
        double t = nowNs();
        std::unique_ptr<EditorDialog> d(make());
        showNow(*d);
        open.push_back(nowNs() - t);
        touch(*d, control, text);
        t = nowNs();
        d->btnOK->click();
        ok.push_back(nowNs() - t);
        d.reset();
        b.doc.undo(); // every round writes the same change
        t = nowNs();
        oneComboDialog(b.doc.names());
        base.push_back(nowNs() - t);
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(open), median(ok), median(base)};
}

} // namespace

TRELL_BENCH(guiEditors)
{
    // The officer editor on every officer of an independent scenario: the reference figures.
    Figures officer;
    {
        Bench b(ctx, true);
        b.selectAll(kGeneralCount);
        officer = measure(
            b, [&b] { return new TfrmI_General(b.context()); }, "edtLoyal", "77");
        QTextStream(stdout) << QStringLiteral("reference: TfrmI_General on 2165 officers, open ratio %1, OK ratio %2 "
                                              "(%3 ms, %4 ms / %5 ms)\n")
                                   .arg(officer.open / officer.baseline, 0, 'f', 2)
                                   .arg(officer.ok / officer.baseline, 0, 'f', 2)
                                   .arg(officer.open / 1e6, 0, 'f', 3)
                                   .arg(officer.ok / 1e6, 0, 'f', 3)
                                   .arg(officer.baseline / 1e6, 0, 'f', 3);
    }
    const double openLimit = kOfficerFactor * officer.open / officer.baseline;
    const double okLimit = kOfficerFactor * officer.ok / officer.baseline;

    for (const Case& c : kCases) {
        Bench b(ctx, c.independent);
        const TKT_SecMode mode = b.doc.scenario().mode();
        const int count = c.slot < 0 ? kGenRecomCount : secnRecordCount(mode, c.slot);
        b.selectAll(count);
        const QString dialog = QString::fromLatin1(c.dialog);
        const Figures f = measure(
            b, [&b, &dialog] { return createEditor(dialog, b.context(), nullptr); }, c.control, c.text);
        ctx.report(QStringLiteral("open %1 on %2 records ÷ one-combo dialog").arg(dialog).arg(count), f.open,
                   f.baseline, openLimit);
        ctx.report(QStringLiteral("OK of %1 on %2 records ÷ one-combo dialog").arg(dialog).arg(count), f.ok, f.baseline,
                   okLimit);
    }
}

#endif
