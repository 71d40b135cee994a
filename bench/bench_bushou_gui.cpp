// The registered-officer import dialog, offscreen: loading a save with all 1000 records used and
// filling the dialog's list with it (names decoded from Big5, the columns fitted, the list
// painted), against filling a trivial model with the same texts in the same view size.

#include "bench.h"

#ifdef TRELL_BENCH_GUI

#include "bench_registered_save.h"
#include "bench_trivial_model.h"
#include "gui/base/prompter.h"
#include "gui/import/uE_BushouImp.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTextStream>

using namespace trell;

TRELL_BENCH(guiRegisteredList)
{
    const QString path = QDir(ctx.tempDir()).filePath(QStringLiteral("editdata_pk_full.s13"));
    const QByteArray bytes = bench::fullRegisteredSave();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "bench: cannot write the registered-officer save\n";
        return;
    }
    f.close();
    RefLists names;
    LoadInfoLst(names, QDir(ctx.demoGameFolder()).filePath(QStringLiteral("DataRes")));
    QtPrompter prompter;
    const BushouIDLst noIds;

    TfrmE_BushouImp dialog(BushouImpContext{stSharePK, names, prompter, noIds});
    dialog.show();
    QApplication::processEvents();
    const QSize listSize = dialog.lvE_BuShou->size();

    // The same texts, held as a trivial model would hold them.
    BushouSave save;
    loadBushouSave(path, save);
    const TGBBIG5Convert convert;
    std::vector<QStringList> texts;
    for (BushouListRow& row : bushouListRows(save, names, {convert, false}))
        texts.push_back(std::move(row.texts));
    // The trivial view shows the same rows and columns at the same sizes, so both paint the same
    // cells.
    dialog.loadFile(path);
    std::vector<int> widths;
    for (int c = 0; c < kBushouColumnCount; ++c)
        widths.push_back(dialog.lvE_BuShou->columnWidth(c));
    QTableView plain;
    plain.resize(listSize);
    plain.verticalHeader()->hide();
    plain.verticalHeader()->setDefaultSectionSize(dialog.lvE_BuShou->verticalHeader()->defaultSectionSize());

    const auto [measured, baseline] = bench::Context::pairedMediansNs(
        21,
        [&] {
            dialog.loadFile(path);
            (void)dialog.lvE_BuShou->grab();
        },
        [&] {
            bench::TrivialModel model(texts, bushouColumnCaptions());
            plain.setModel(&model);
            for (int c = 0; c < kBushouColumnCount; ++c)
                plain.setColumnWidth(c, widths[std::size_t(c)]);
            (void)plain.grab();
            plain.setModel(nullptr);
        });
    ctx.report(QStringLiteral("load a full registered-officer save into 导入登陆武将 ÷ fill a trivial model with the "
                              "same texts"),
               measured, baseline, 2.0,
               QStringLiteral("%1 rows, view %2×%3").arg(texts.size()).arg(listSize.width()).arg(listSize.height()));
}

#endif
