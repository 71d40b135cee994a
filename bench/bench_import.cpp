// "导入剧本数据": the import of every table, range and field group between two PK shared
// scenarios, and what the dialog does when a source file is chosen.

#include "bench.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_folder.h"
#include "import/secn_import.h"

#include <QFile>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

using namespace trell;

namespace {

constexpr int kRuns = 41;

} // namespace

// Everything checked, from the demo's shared file into the open shared scenario (every common and
// PK table whole, tribes, items, cities and officers field group by field group), against one
// plain copy of every table of the scenario.
TRELL_BENCH(importSharedEverything)
{
    const QString game = ctx.demoGameFolder();
    auto s = std::make_unique<Scenario>();
    if (!OpenSecn(*s, game, -1).ok())
        return;
    const SecnImportSource src = readSecnImportSource(demo::demoPaths(game).sharedFile);
    const SecnImportState st = secnImportStartState(stSharePK, src.mode);

    std::size_t total = 0;
    for (const int slot : secnSlotOrder(stSharePK))
        total += secnTableBytes(*s, stSharePK, slot).size();
    std::vector<unsigned char> dst(total);
    int records = 0;
    bool ok = src.isScenario();
    const auto [import, copy] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const SecnImportOutcome r = importSecn(*s, src, st);
            ok = ok && r.ok();
            records = r.records;
        },
        [&] {
            unsigned char* d = dst.data();
            for (const int slot : secnSlotOrder(stSharePK)) {
                const auto t = secnTableBytes(std::as_const(*s), stSharePK, slot);
                std::memcpy(d, t.data(), t.size());
                d += t.size();
            }
        });
    ctx.report(QStringLiteral("import: everything, shared → shared / one copy of every table"), import, copy, 3.0,
               QStringLiteral("%1 records imported, %2 table bytes%3")
                   .arg(records)
                   .arg(total)
                   .arg(ok ? QString() : QStringLiteral(", FAILED")));
}

// Choosing a source in the dialog (the file classified by its first bytes and size, read whole,
// and the choices set up for the pair of modes) against reading the same file.
TRELL_BENCH(importChooseSource)
{
    const QString path = demo::demoPaths(ctx.demoGameFolder()).sharedFile;
    bool ok = true;
    qsizetype size = 0;
    const auto [choose, read] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            const SecnImportSource src = readSecnImportSource(path);
            const SecnImportState st = secnImportStartState(stSharePK, src.mode);
            ok = ok && st.okEnabled();
            size = src.data.size();
        },
        [&] {
            QFile f(path);
            ok = f.open(QIODevice::ReadOnly) && f.readAll().size() == size && ok;
        });
    ctx.report(QStringLiteral("import: choosing a source / reading the file"), choose, read, 2.0,
               QStringLiteral("%1 bytes%2").arg(size).arg(ok ? QString() : QStringLiteral(", FAILED")));
}

#ifdef TRELL_BENCH_GUI

#include "gui/base/prompter.h"
#include "gui/import/uSecnImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// The dialog on a source. Choosing a file in the open dialog (the file read and classified, the
// choices set up and every control showing them) against reading the file; and opening the dialog
// on a source as the window does (built, shown, the file chosen) against showing a dialog of as
// many plain frames, check boxes, edits and captions, since building widgets is most of what opening costs.
TRELL_BENCH(importDialogOnSource)
{
    const demo::DemoPaths paths = demo::demoPaths(ctx.demoGameFolder());
    // Two files of the same kind and size, so that every choice is a change of the file name.
    const QString other = ctx.tempDir() + QStringLiteral("/shared_copy.s13");
    QFile::remove(other);
    QFile::copy(paths.sharedFile, other);
    QtPrompter prompter;
    bool ok = true;

    TfrmSecnImport dlg(stSharePK, prompter, paths.gamePath);
    dlg.show();
    QApplication::processEvents();
    int n = 0;
    const auto [choose, read] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            dlg.btnFile->setText(++n % 2 ? paths.sharedFile : other);
            ok = ok && dlg.state().okEnabled();
        },
        [&] {
            QFile f(paths.sharedFile);
            ok = f.open(QIODevice::ReadOnly) && !f.readAll().isEmpty() && ok;
        });
    ctx.report(QStringLiteral("import: choosing a source in the dialog / reading the file"), choose, read, 2.0,
               ok ? QString() : QStringLiteral("FAILED"));
    dlg.close();

    const auto [open, plain] = bench::Context::pairedMediansNs(
        kRuns,
        [&] {
            TfrmSecnImport d(stSharePK, prompter, paths.gamePath);
            d.btnFile->setText(paths.sharedFile);
            d.show();
            QApplication::processEvents();
            ok = ok && d.state().okEnabled();
            d.close();
        },
        [&] {
            // The same widgets without the dialog's logic: six frames, the check boxes, the edits
            // and their captions.
            QDialog d;
            auto* top = new QGridLayout(&d);
            std::array<QGridLayout*, 6> frames{};
            for (std::size_t f = 0; f < frames.size(); ++f) {
                auto* g = new QGroupBox(&d);
                frames[f] = new QGridLayout(g);
                top->addWidget(g, 0, int(f));
            }
            for (int i = 0; i < kImpBoxCount; ++i)
                frames[std::size_t(i) % frames.size()]->addWidget(new QCheckBox(impBoxCaption(ImpBox(i)), &d), i, 0);
            for (int i = 0; i < 2 * kImpRangeCount + 1; ++i) {
                QGridLayout* g = frames[std::size_t(i) % frames.size()];
                g->addWidget(new QLabel(QStringLiteral("从："), &d), 100 + i, 0);
                g->addWidget(new QLineEdit(QString::number(i), &d), 100 + i, 1);
            }
            d.show();
            QApplication::processEvents();
            d.close();
        });
    ctx.report(QStringLiteral("import: opening the dialog on a source / a dialog of as many plain controls"), open,
               plain, 2.0, ok ? QString() : QStringLiteral("FAILED"));
}

#endif
