// The tactic, war scene and pass editors, offscreen: opening each on every record its list can
// select, and its OK over all of them (one command of the document), against the one-combo
// dialog the officer editor is measured with. The limit is twice the officer editor's own figure,
// measured in the same run.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "container/scenario_io.h"
#include "gui/base/prompter.h"
#include "gui/editors/uGeneral.h"
#include "gui/editors/uPass.h"
#include "gui/editors/uTactic.h"
#include "gui/editors/uWarScene.h"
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
#include <optional>

using namespace trell;

namespace {

constexpr int kRuns = 15;

// An open demo scenario, its names and a selection, as the main window hands them to a dialog.
struct Bench {
    ScenarioDoc doc;
    EditSelection sel;
    TSecIni ini;
    QtPrompter prompter;

    bool open(bench::Context& ctx, int scenarioId)
    {
        LoadInfoLst(doc.names(), QDir(ctx.demoGameFolder()).filePath(QStringLiteral("DataRes")));
        if (OpenSecn(doc.scenario(), ctx.demoGameFolder(), scenarioId).result != 1) {
            QTextStream(stderr) << "bench: cannot open demo scenario " << scenarioId << '\n';
            return false;
        }
        doc.reset();
        return true;
    }
    // Records 0 … count − 1 selected, record 0 current.
    void selectFirst(int count, const QString& name)
    {
        sel.SelIndexLst.clear();
        for (int i = 0; i < count; ++i)
            sel.SelIndexLst << QString::number(i);
        sel.SelIDLst = sel.SelIndexLst;
        sel.CurRecIndex = 0;
        sel.CurRecName = name;
    }
    EditorContext context() { return EditorContext{doc, sel, ini, prompter}; }
};

// The baseline: a dialog with one combo of the 2166 officer choices.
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

// The officer editor's figure (TfrmI_General opened on one officer ÷ the baseline), measured once
// per run; the battle editors may take twice as long relative to the same baseline.
double officerFigure(bench::Context& ctx)
{
    static std::optional<double> figure;
    if (figure)
        return *figure;
    Bench b;
    if (!b.open(ctx, 3))
        return 0;
    // As bench_gui measures it: officer 5 of independent scenario 3.
    b.sel.SelIndexLst = b.sel.SelIDLst = {QStringLiteral("5")};
    b.sel.CurRecIndex = 5;
    b.sel.CurRecName = b.doc.names()[nlGeneral].value(5);
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            TfrmI_General d(b.context());
            d.show();
            QApplication::processEvents();
            d.close();
        },
        [&] { oneComboDialog(b.doc.names()); });
    figure = baseline > 0 ? measured / baseline : 0;
    QTextStream(stdout)
        << QStringLiteral("  (officer editor figure in this run: %1; limit 2 × %1)\n").arg(*figure, 0, 'f', 2);
    return *figure;
}

// Opening dialog D on every record of its list, then (second line) opening it, changing one edit
// and pressing OK: the change is written to every selected record as one command.
template <class D>
void measureEditor(bench::Context& ctx, const char* what, int scenarioId, int count, const char* editName)
{
    const double limit = 2 * officerFigure(ctx);
    Bench b;
    if (!b.open(ctx, scenarioId))
        return;
    b.selectFirst(count, QString());
    const QString name = QString::fromLatin1(what);

    const auto [open, base1] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            D d(b.context());
            d.show();
            QApplication::processEvents();
            d.close();
        },
        [&] { oneComboDialog(b.doc.names()); });
    ctx.report(QStringLiteral("open %1 on all %2 records ÷ a dialog with one 2166-item combo").arg(name).arg(count),
               open, base1, limit);

    int run = 0;
    const auto [ok, base2] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            D d(b.context());
            d.show();
            QApplication::processEvents();
            // A different value every run, so that every OK changes every record.
            d.template findChild<QLineEdit*>(QString::fromLatin1(editName))->setText(QString::number(1 + run++ % 2));
            d.btnOK->click();
        },
        [&] { oneComboDialog(b.doc.names()); });
    ctx.report(QStringLiteral("open %1 + OK on all %2 records ÷ the same dialog").arg(name).arg(count), ok, base2,
               limit);
}

} // namespace

TRELL_BENCH(guiTacticEditor)
{
    measureEditor<TfrmTactic>(ctx, "TfrmTactic", -1, kTacticCount, "edtlp1B");
}

TRELL_BENCH(guiWarSceneEditor)
{
    measureEditor<TfrmWarScene>(ctx, "TfrmWarScene", -1, kWarScenePKCount, "edtlp29");
}

TRELL_BENCH(guiPassEditor)
{
    measureEditor<TfrmPass>(ctx, "TfrmPass", -1, kPassCount, "edtlpD");
}

#endif
