// patch TARGET [--scenario ID] --from mod.tpatch (-o OUT | --in-place) [--force] [--strict]: applies a
// patch file (patch/patch_file.h) and writes the result. Every conflict and skipped line is listed;
// with a conflict nothing is written (exit 1) unless --force, when the new values win. Here --force
// speaks of conflicts only: OUT is never a game file or the target itself (--in-place saves there).

#include "cli_open.h"
#include "cli_output.h"
#include "cmd_table_common.h"
#include "patch/patch_file.h"

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Applies a patch file (as diff --patch writes it) and writes the scenario to OUT. A line "
                      "applies where the target holds its old value and counts as applied where the new value "
                      "is there already; a third value is a conflict."));
    s.arg("TARGET", cli::pathHelp());
    s.scenario();
    s.value("--from", "FILE.tpatch", Cli::tr("the patch file; - for standard input")).required();
    s.value("-o", "OUT",
            Cli::tr("the scenario file to write (- for standard output); an existing file is backed "
                    "up first"));
    s.flag("--in-place", Cli::tr("save into the target instead, as the editor's Save does (game files backed up "
                                 "first)"));
    s.flag("--force", Cli::tr("on a conflict the patch's new value wins (the conflicts are still listed)"));
    s.flag("--strict", Cli::tr("write nothing when the integrity check finds an error in the result (exit 1)"));
    s.found(Cli::tr("a conflict without --force, or --strict found errors: nothing written"));
    s.note(Cli::tr("Every conflict and skipped line is listed, then the counts. With a conflict nothing is "
                   "written (exit 1) unless --force. A patch between the two kinds of scenario applies on the "
                   "fields both layouts name alike; the others are skipped. A malformed patch is refused with "
                   "its line (exit 2). --force here lets the patch win conflicts only: -o is never written "
                   "onto a game file or the target (--in-place saves into it)."));
    s.example(QStringLiteral("trellmoor-cli patch ~/Lorvane --scenario -1 --from mod.tpatch -o patched.s13"));
}

// The options of the write at the end, without --force: it means the conflicts here, not leave to
// write onto a game file.
cli::Args writeArgs(const cli::Args& a)
{
    cli::Args w;
    for (const char* name : {"-o", "--in-place", "--strict", "--scenario"}) {
        const QString n = QString::fromLatin1(name);
        if (a.has(n))
            w.add(n, a.value(n));
    }
    return w;
}

int run(const cli::Args& a)
{
    if (const int rc = cli::checkChangeArgs(a))
        return rc;
    const QString from = a.value(QStringLiteral("--from"));
    const bool force = a.has(QStringLiteral("--force"));
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));

    QByteArray data;
    QString error;
    if (cli::isStdStream(from)) {
        if (const int rc = cli::readStdin(kMaxPatchFileSize, data))
            return rc;
    } else if (!readPatchFile(from, data, &error)) {
        return cli::refuse(Cli::tr("cannot read %1: %2").arg(from, error));
    }
    const PatchRead read = readPatch(data);
    if (!read.ok()) {
        for (const QString& line : read.errorText().split(QLatin1Char('\n')))
            cli::note(Cli::tr("%1: %2").arg(from, line));
        cli::note(Cli::tr("nothing applied"));
        return cli::kBadInput;
    }
    const PatchPlan plan = planPatch(s, read.patch);
    QTextStream& out = cli::status();
    for (const PatchLineResult& r : plan.results) {
        if (r.status == PatchStatus::Conflict || r.status == PatchStatus::Skipped)
            out << patchResultText(r) << '\n';
    }
    out << plan.summary() << '\n';
    out.flush();
    if (!plan.canApply(force)) {
        cli::note(Cli::tr("%1 conflict(s): nothing written (--force lets the patch's values win)").arg(plan.conflicts));
        return cli::kFound;
    }
    if (applyPatch(s, plan, force) < 0)
        return cli::inputError(Cli::tr("the patch could not be applied"));
    QString where;
    if (const int rc = cli::finishChange(writeArgs(a), o, {from}, where))
        return rc;
    cli::note(Cli::tr("%1 field(s) changed; written to %2").arg(plan.changes(force)).arg(where));
    return cli::kDone;
}

const cli::Registrar reg("patch", describe, run);

} // namespace
