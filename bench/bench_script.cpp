// Scripts and patches against the table import of the same changes: a Lua script that adds 1 to
// one field of every officer, and a patch of 10 000 lines (five fields of 2000 officers) read,
// planned and applied.

#include "bench.h"

#include "container/table_directory.h"
#include "demo_content.h"
#include "patch/patch_file.h"
#include "script/script_run.h"
#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "text/list_desc.h"

#include <QDir>

#include <memory>

namespace {

using namespace trell;

// Compares scripts and patches with table imports that make the same changes, on a demo shared
// scenario whose officer stats are all set to 50. Two copies are kept: a is changed by the script
// and then by the patch, and b by the table imports. Each side alternates between two inputs, +1
// then −1 or 51 then 50, so every run changes every targeted field. Before the patch pair, a is
// overwritten from b so both start level. Write and change counts go into the report notes.
std::unique_ptr<Scenario> sharedScenario()
{
    auto s = std::make_unique<Scenario>();
    s->msSecData = demo::makeBlob(stSharePK, -1);
    s->SecInfo.s_SecMode = stSharePK;
    s->SecInfo.S_FileName = QStringLiteral("bench");
    if (!LoadSecnTables(*s, stSharePK))
        return nullptr;
    return s;
}

// These field names are shared by the table header and the patch lines. statsTable takes the first
// `fields` of them, so that argument must not exceed 5.
const char* const kStats[] = {"InitGovern", "InitForce", "InitIntellect", "InitPolitic", "Loyal"};
constexpr int kPatchOfficers = 2000; // × 5 fields = 10 000 lines

// A table file of the officers' stat columns, every value `v`.
QByteArray statsTable(int officers, int fields, int v)
{
    // Each row is tab-separated with CRLF endings. For example, statsTable(2, 1, 51) gives the
    // lines "id\tInitGovern", "0\t51" and "1\t51".
    QByteArray t = "id";
    for (int f = 0; f < fields; ++f)
        t += QByteArray("\t") + kStats[f];
    t += "\r\n";
    for (int i = 0; i < officers; ++i) {
        t += QByteArray::number(i);
        for (int f = 0; f < fields; ++f)
            t += '\t' + QByteArray::number(v);
        t += "\r\n";
    }
    return t;
}

QByteArray statsPatch(int from, int to)
{
    // A header line names the mode twice, then comes the column line. Each body line gives the
    // list, the officer id, the field, the old and new values, and an empty name.
    QByteArray p = "trellmoor-patch\t1\tstSharePK\tstSharePK\nlist\tid\tfield\told\tnew\tname\n";
    for (int i = 0; i < kPatchOfficers; ++i) {
        for (const char* f : kStats)
            p += "lvGeneral\t" + QByteArray::number(i) + '\t' + f + '\t' + QByteArray::number(from) + '\t' +
                 QByteArray::number(to) + "\t\n";
    }
    return p;
}

} // namespace

TRELL_BENCH(scriptsAndPatches)
{
    std::unique_ptr<Scenario> a = sharedScenario();
    if (!a) {
        ctx.reportValue(QStringLiteral("scripts: loading the demo scenario failed"), 1, 0, QString());
        return;
    }
    // Every stat at 50, so that +1 and −1 always change every field.
    for (TS13PKS_General& g : a->S13GeneralPKArr) {
        g.InitGovern = g.InitForce = g.InitIntellect = g.InitPolitic = 50;
        g.Loyal = 50;
    }
    // b is copied after the stats are set to 50, so both sides start from equal tables.
    auto b = std::make_unique<Scenario>(*a);
    RefLists names;
    LoadInfoLst(names, QDir(ctx.tempDir()).filePath(QStringLiteral("no-DataRes")));
    const ListDesc& officers = *findList(QStringLiteral("lvGeneral"));

    // ---- a script over every officer / the table import of the same 2165 changes
    ScriptInput up, down;
    up.name = down.name = QStringLiteral("bench.lua");
    up.source = "for _, r in ipairs(scenario.list('lvGeneral')) do r.InitForce = r.InitForce + 1 end";
    down.source = "for _, r in ipairs(scenario.list('lvGeneral')) do r.InitForce = r.InitForce - 1 end";
    // These tables set InitForce to 51 or 50 for every officer, the same values the script's +1
    // and −1 produce from 50.
    QByteArray t51 = "id\tInitForce\r\n", t50 = "id\tInitForce\r\n";
    for (int i = 0; i < kGeneralCount; ++i) {
        t51 += QByteArray::number(i) + "\t51\r\n";
        t50 += QByteArray::number(i) + "\t50\r\n";
    }
    bool flipS = false, flipT = false;
    int scriptWrites = 0, tableChanges = 0;
    // flipS switches between up and down on each call, so InitForce returns to 50 after every two
    // runs.
    const auto script = [&] {
        const ScriptResult r = runScript(*a, names, flipS ? down : up);
        scriptWrites += r.writes;
        flipS = !flipS;
    };
    const auto table = [&] {
        const QByteArray& data = flipT ? t50 : t51;
        const TableImportPlan plan = planTableImport(*b, officers, data, TableFormat::Tsv);
        tableChanges += plan.fields();
        applyTableImport(*b, plan);
        flipT = !flipT;
    };
    const auto [scriptNs, tableNs] = bench::Context::pairedMediansNs(9, script, table);
    ctx.report(QStringLiteral("scripts: +1 on one field of every officer / a table import of the same changes"),
               scriptNs, tableNs, 5.0,
               QStringLiteral("%1 script writes, %2 imported changes").arg(scriptWrites).arg(tableChanges));

    // ---- a patch of 10 000 lines / the table import of the same changes
    const QByteArray p5051 = statsPatch(50, 51), p5150 = statsPatch(51, 50);
    const QByteArray s51 = statsTable(kPatchOfficers, 5, 51), s50 = statsTable(kPatchOfficers, 5, 50);
    bool flipP = false;
    flipT = false;
    int patchChanges = 0;
    tableChanges = 0;
    const auto patch = [&] {
        const PatchRead r = readPatch(flipP ? p5150 : p5051);
        const PatchPlan plan = planPatch(*a, r.patch);
        patchChanges += applyPatch(*a, plan, false);
        flipP = !flipP;
    };
    const auto table5 = [&] {
        const QByteArray& data = flipT ? s50 : s51;
        const TableImportPlan plan = planTableImport(*b, officers, data, TableFormat::Tsv);
        tableChanges += plan.fields();
        applyTableImport(*b, plan);
        flipT = !flipT;
    };
    // Both start from 50.
    *a = *b;
    // a has been changed by the script runs and b by the imports. Copying b into a just above puts
    // them level before this pair.
    const auto [patchNs, table5Ns] = bench::Context::pairedMediansNs(9, patch, table5);
    ctx.report(QStringLiteral("patches: read, plan and apply 10 000 lines / a table import of the same changes"),
               patchNs, table5Ns, 2.0,
               QStringLiteral("%1 patched, %2 imported changes").arg(patchChanges).arg(tableChanges));
}
