// The registered-officer import list: reading a save with all 1000 records used and producing
// every text of its list (names decoded from Big5, and also mapped to simplified characters),
// against producing the same number of trivial texts in the same row shape.

#include "bench.h"
#include "bench_registered_save.h"
#include "import/bushou_save.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"

#include <QDir>
#include <QFile>

using namespace trell;

// Writes a save with every record used to the temp folder. Then, once with plain names and once
// with simplified names, it times loading the save and producing every list text, against building
// as many QString::number texts in rows of the same shape. Both sides add text lengths into sink,
// so their results are used, and the sum is reported as a checksum. If the save cannot be written
// in full, a failure value is reported and nothing is timed.
TRELL_BENCH(registeredList)
{
    const QString path = QDir(ctx.tempDir()).filePath(QStringLiteral("editdata_pk.s13"));
    const QByteArray bytes = bench::fullRegisteredSave();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ctx.reportValue(QStringLiteral("registered list: cannot write the save"), 1, 0, QString());
        return;
    }
    f.close();
    RefLists names;
    LoadInfoLst(names, QDir(ctx.tempDir()).filePath(QStringLiteral("no-DataRes"))); // default names

    // The expected text count is records times columns, and it is reported beside the checksum.
    const qsizetype texts = qsizetype(kBushouRecordCount) * kBushouColumnCount;
    for (const bool simplified : {false, true}) {
        qsizetype sink = 0;
        const auto [measured, baseline] = bench::Context::pairedMediansNs(
            31,
            [&] {
                BushouSave save;
                // A failed load ends that run early, so its timing then covers only the failed
                // read.
                if (!loadBushouSave(path, save).ok())
                    return;
                // The converter is built inside each run, so its setup is part of the measured
                // time.
                const TGBBIG5Convert convert;
                for (const BushouListRow& row : bushouListRows(save, names, {convert, simplified}))
                    for (const QString& t : row.texts)
                        sink += t.size();
            },
            [&] {
                std::vector<QStringList> rows(static_cast<std::size_t>(kBushouRecordCount));
                qsizetype k = 0;
                for (QStringList& row : rows) {
                    row.reserve(kBushouColumnCount);
                    for (int c = 0; c < kBushouColumnCount; ++c)
                        row << QString::number(k++);
                }
                for (const QStringList& row : rows)
                    for (const QString& t : row)
                        sink += t.size();
            });
        ctx.report(QStringLiteral("registered list: load a full save and every text%1 / as many QString::number")
                       .arg(simplified ? QStringLiteral(" (names simplified)") : QString()),
                   measured, baseline, 2.0, QStringLiteral("%1 texts, checksum %2").arg(texts).arg(sink));
    }
}
