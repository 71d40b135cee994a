// The list column texts: every cell of every list of a shared scenario, produced once, against
// formatting the same number of integers with QString::number.

#include "bench.h"

#include "container/table_directory.h"
#include "demo_content.h"
#include "settings/ref_lists.h"
#include "text/list_desc.h"

#include <QDir>

#include <memory>

namespace {

void measureTexts(trell::bench::Context& ctx, const trell::Scenario& scenario, const QString& what)
{
    using namespace trell;
    RefLists names;
    LoadInfoLst(names, QDir(ctx.tempDir()).filePath(QStringLiteral("no-DataRes"))); // default names
    const TextContext tc{scenario, names};

    qint64 cells = 0;
    for (const ListDesc& d : listDescs())
        cells += qint64(d.rowCount(stSharePK)) * qint64(d.columns.size());

    qsizetype sink = 0;
    const double measured = bench::Context::medianNs(7, [&] {
        for (const ListDesc& d : listDescs()) {
            const int rows = d.rowCount(stSharePK);
            for (int i = 0; i < rows; ++i) {
                for (const ColumnDesc& c : d.columns)
                    sink += c.text(tc, i).size();
            }
        }
    });
    const double baseline = bench::Context::medianNs(7, [&] {
        for (qint64 k = 0; k < cells; ++k)
            sink += QString::number(k).size();
    });
    ctx.report(QStringLiteral("texts: every cell of every list (%1) / QString::number").arg(what), measured, baseline,
               4.0, QStringLiteral("%1 cells, checksum %2").arg(cells).arg(sink));
}

} // namespace

TRELL_BENCH(texts)
{
    using namespace trell;
    auto s = std::make_unique<Scenario>();
    s->msSecData = demo::makeBlob(stSharePK, -1);
    s->SecInfo.s_SecMode = stSharePK;
    s->SecInfo.S_FileName = QStringLiteral("bench");
    if (!LoadSecnTables(*s, stSharePK)) {
        ctx.reportValue(QStringLiteral("texts: loading the demo scenario failed"), 1, 0, QString());
        return;
    }
    measureTexts(ctx, *s, QStringLiteral("demo shared scenario"));

    // The same scenario with every table byte arbitrary: every kind of cell text gets exercised,
    // whatever the demo writer puts into its tables.
    std::uint32_t x = 2463534242u;
    for (int slot : secnSlotOrder(stSharePK)) {
        for (std::byte& b : secnTableBytes(*s, stSharePK, slot)) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = std::byte(x & 0xFF);
        }
    }
    measureTexts(ctx, *s, QStringLiteral("arbitrary records"));
}
