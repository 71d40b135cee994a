// The document: saving after an edit, undo and redo of a large batch, recording a command, and
// the memory the history holds.

#include "bench.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_folder.h"
#include "doc/record_edit.h"
#include "doc/scenario_doc.h"
#include "ops/gen_rep.h"
#include "util/file_io.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace trell {

namespace {

constexpr int kRuns = 41;

double nsSince(std::chrono::steady_clock::time_point a)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - a).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::unique_ptr<ScenarioDoc> openShared(bench::Context& ctx)
{
    auto d = std::make_unique<ScenarioDoc>();
    if (!OpenSecn(d->scenario(), ctx.demoGameFolder(), -1).ok())
        return nullptr;
    d->names()[nlGeneral] = QStringList();
    FillDefNames(QString(), kGeneralCount, d->names()[nlGeneral]);
    d->reset();
    return d;
}

// The edit a user makes most: one field of a few officers.
void editOfficers(ScenarioDoc& d, std::initializer_list<int> ids, int value)
{
    d.run(QStringLiteral("修改武将"), [&](Scenario& s, QStringList&) {
        for (const int id : ids)
            s.S13GeneralPKArr[std::size_t(id)].InitForce = Byte(value);
    });
}

} // namespace

// Saving after an edit of three officers: the changed records are stored into the blob and the
// blob written over its raw copy in DATA1.S13, against writing the same bytes over a file. The
// save's fixed costs (the lock, the check of the regions it was read from, the journal and its
// flushes: see containerStoreAndSave) outweigh the few records it writes.
TRELL_BENCH(docStoreAndSaveAfterEdit)
{
    auto d = openShared(ctx);
    if (!d || !d->save(nullptr).ok()) // the first save appends
        return;
    const QString plainPath = ctx.tempDir() + QStringLiteral("/plain-doc.bin");
    const QByteArray bytes = d->scenario().msSecData;
    bool ok = true;
    {
        QFile f(plainPath);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    std::vector<double> save, plain;
    for (int i = 0; i < kRuns + 1; ++i) {
        editOfficers(*d, {11, 12, 13}, 40 + i % 50);
        auto a = std::chrono::steady_clock::now();
        ok = d->save(nullptr).ok() && ok;
        const double s = nsSince(a);
        a = std::chrono::steady_clock::now();
        {
            // Flushed to the disk, as the save's writes are.
            QFile f(plainPath);
            ok = f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() &&
                 syncToDisk(f, nullptr) && ok;
        }
        const double p = nsSince(a);
        if (i > 0) { // the first round warms the caches
            save.push_back(s);
            plain.push_back(p);
        }
    }
    ctx.report(QStringLiteral("doc: store + raw save after an edit of three officers / plain write"), median(save),
               median(plain), 5.0, ok ? QString() : QStringLiteral("FAILED"));
}

// A batch of 1000 officer swaps through the document, then its undo and its redo.
TRELL_BENCH(docUndoRedoBatch)
{
    auto d = openShared(ctx);
    if (!d)
        return;
    QRandomGenerator rng(20261215);
    std::vector<RepBatchRow> rows;
    while (rows.size() < 1000) {
        const int a = int(rng.bounded(kGeneralCount)), b = int(rng.bounded(kGeneralCount));
        if (a != b)
            rows.push_back({QString::number(a), QString::number(b)});
    }
    std::vector<double> run, undo, redo;
    for (int i = 0; i < 5; ++i) {
        auto a = std::chrono::steady_clock::now();
        d->run(QStringLiteral("批量对换"), [&](Scenario& s, QStringList& names) { runRepBatch(s, names, rows); });
        run.push_back(nsSince(a));
        a = std::chrono::steady_clock::now();
        d->undo();
        undo.push_back(nsSince(a));
        a = std::chrono::steady_clock::now();
        d->redo();
        redo.push_back(nsSince(a));
    }
    const QString note = QStringLiteral("%1 bytes of differences held").arg(d->undoCommand()->bytesHeld());
    ctx.report(QStringLiteral("doc: undo of a 1000-pair batch swap / the batch swap"), median(undo), median(run), 1.0,
               note);
    ctx.report(QStringLiteral("doc: redo of a 1000-pair batch swap / the batch swap"), median(redo), median(run), 1.0);
}

// Recording one command (an edit of one officer) against one compare of every table's bytes.
TRELL_BENCH(docRecordCommand)
{
    auto d = openShared(ctx);
    if (!d)
        return;
    // The baseline compares two equal copies of every table, so that no difference cuts it short.
    const Scenario& s = d->scenario();
    std::vector<QByteArray> a, b;
    for (const int slot : secnSlotOrder(s.mode())) {
        const auto t = secnTableBytes(s, s.mode(), slot);
        a.emplace_back(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
        b.emplace_back(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
    }
    int value = 0;
    volatile int differ = 0;
    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        kRuns, [&] { editOfficers(*d, {100}, ++value % 200); },
        [&] {
            int n = 0;
            for (std::size_t k = 0; k < a.size(); ++k)
                n += std::memcmp(a[k].constData(), b[k].constData(), std::size_t(a[k].size())) != 0;
            differ = differ + n;
        });
    ctx.report(QStringLiteral("doc: recording one command / one compare of every table"), measured, baseline, 2.0);
}

// The memory the history holds after 100 edits of one officer each.
TRELL_BENCH(docHistoryMemory)
{
    auto d = openShared(ctx);
    if (!d)
        return;
    for (int i = 0; i < 100; ++i)
        editOfficers(*d, {i * 7}, 1 + i % 200);
    ctx.reportValue(QStringLiteral("doc: history after 100 single-officer edits"), double(d->historyBytes()) / 1024.0,
                    64.0, QStringLiteral("KiB"));
}

} // namespace trell
