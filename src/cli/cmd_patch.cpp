// patch TARGET [--scenario ID] --from mod.tpatch -o OUT [--force]: applies a patch file
// (patch/patch_file.h) and exports the result. Every conflict and skipped line is listed; with a
// conflict nothing is written (exit 1) unless --force, when the new values win.

#include "cli_open.h"
#include "cmd_table_common.h"
#include "patch/patch_file.h"

using namespace trell;

TRELL_CLI_COMMAND(cmdPatch, "patch", "patch TARGET [--scenario ID] --from mod.tpatch -o OUT [--force]")
{
    const cli::Args a(args);
    if (!a.error().isEmpty())
        return cli::usageError(a.error());
    const QString outPath = a.value(QStringLiteral("-o"));
    const QString from = a.value(QStringLiteral("--from"));
    if (outPath.isEmpty() || from.isEmpty())
        return cli::usageError(QStringLiteral("patch needs --from FILE.tpatch and -o OUT"));
    const bool force = a.has(QStringLiteral("--force"));
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::fail(QStringLiteral("%1 is not a PK scenario").arg(o.path));

    QByteArray data;
    QString error;
    if (!readPatchFile(from, data, &error))
        return cli::refuse(QStringLiteral("cannot read %1: %2").arg(from, error));
    const PatchRead read = readPatch(data);
    if (!read.ok()) {
        QTextStream err(stderr);
        for (const QString& line : read.errorText().split(QLatin1Char('\n')))
            err << "trellmoor-cli: " << from << ": " << line << '\n';
        err << "trellmoor-cli: nothing applied\n";
        return 2;
    }
    const PatchPlan plan = planPatch(s, read.patch);
    QTextStream out(stdout);
    for (const PatchLineResult& r : plan.results) {
        if (r.status == PatchStatus::Conflict || r.status == PatchStatus::Skipped)
            out << patchResultText(r) << '\n';
    }
    out << plan.summary() << '\n';
    out.flush();
    if (!plan.canApply(force))
        return cli::fail(QStringLiteral("%1 conflict(s): nothing written (--force lets the patch's values win)")
                             .arg(plan.conflicts));
    if (applyPatch(s, plan, force) < 0)
        return cli::fail(QStringLiteral("the patch could not be applied"));
    const SecnOutcome e = exportSecn(s, outPath);
    if (!e.ok())
        return cli::fail(QStringLiteral("cannot export to %1: %2").arg(outPath, cli::outcomeText(e)));
    QTextStream(stderr) << "trellmoor-cli: " << plan.changes(force) << " field(s) changed; exported to " << outPath
                        << '\n';
    return 0;
}
