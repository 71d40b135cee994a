// diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR] [--patch [-o OUT]]: every differing
// field of two scenarios, one a line, and the differing bytes outside the tables as offset ranges;
// with --patch the differing fields as a patch file (patch/patch_file.h), to OUT or standard output.

#include "check/scenario_diff.h"
#include "cli_open.h"
#include "cli_output.h"
#include "patch/patch_file.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"

#include <QFileInfo>

using namespace trell;

namespace {

// These are the exit codes for equal scenarios, differing ones, and a failed open.
constexpr int kEqual = cli::kDone;
constexpr int kDiffer = cli::kFound;
constexpr int kError = cli::kBadInput;

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Lists every differing field of two scenarios, one a line, and the differing bytes outside "
                      "the tables as offset ranges."));
    s.arg("A", cli::pathHelp());
    s.arg("B", Cli::tr("the same for the second scenario"));
    s.scenario("--scenario-a");
    s.scenario("--scenario-b");
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (武将.txt …) for the names column"));
    s.flag("--patch", Cli::tr("write the differing fields as a patch file (see `patch`) instead of the listing"));
    cli::outputSpec(s, "OUT.tpatch", Cli::tr("with --patch: the patch file to write (- or left out: standard output)"),
                    false);
    s.found(Cli::tr("the scenarios differ"));
    s.note(Cli::tr("The bytes outside the tables are not part of a patch; --patch says how many ranges of them "
                   "differ."));
    s.example(QStringLiteral("trellmoor-cli diff ~/Lorvane ~/Lorvane --scenario-a 101 --scenario-b 102"));
    s.example(QStringLiteral("trellmoor-cli diff original.s13 modded.s13 --patch -o mod.tpatch"));
}

int run(const cli::Args& a)
{
    const bool patch = a.has(QStringLiteral("--patch"));
    // Without -o the patch goes to standard output. -o without --patch is refused because the
    // listing always goes to standard output.
    const QString outPath = a.has(QStringLiteral("-o")) ? a.value(QStringLiteral("-o")) : QStringLiteral("-");
    if (a.has(QStringLiteral("-o")) && !patch)
        return cli::usageError(Cli::tr("diff writes a file (-o) only with --patch"));
    cli::OpenedScenario sa, sb;
    // Each scenario takes its id from its own option. If either open fails, its message has
    // already been printed and the run returns the input-error code.
    if (cli::openScenario(a.positional()[0], a, QStringLiteral("--scenario-a"), sa) != 0 ||
        cli::openScenario(a.positional()[1], a, QStringLiteral("--scenario-b"), sb) != 0)
        return kError;
    for (const cli::OpenedScenario* o : {&sa, &sb}) {
        if (o->scenario->mode() != stSharePK && o->scenario->mode() != stSecPK)
            return cli::inputError(Cli::tr("%1 is not a PK scenario").arg(o->path));
    }

    RefLists names;
    // The name lists are found from the first path only, and they name the fields of both
    // scenarios.
    if (const int rc = cli::loadNameLists(a, a.positional()[0], names))
        return rc;

    const ScenarioDiff d = compareScenarios(*sa.scenario, *sb.scenario);
    DiffTexts texts(*sa.scenario, names);
    if (patch) {
        // The files of both sources count as inputs, so without --force the patch cannot overwrite
        // either scenario.
        if (const int rc = cli::checkOutputPath(a, outPath, sa.files() + sb.files()))
            return rc;
        if (const int rc = cli::writeBytes(outPath, writePatch(d, sa.scenario->mode(), sb.scenario->mode(), &texts)))
            return rc;
        if (!cli::isStdStream(outPath))
            cli::note(Cli::tr("%1 field(s) written to %2").arg(d.fields.size()).arg(outPath));
        // Byte ranges outside the tables cannot go into a patch, so only their count is reported.
        if (!d.blob.empty())
            cli::note(
                Cli::tr("%1 byte range(s) outside the tables differ; a patch holds fields only").arg(d.blob.size()));
    } else if (const int rc = cli::writeBytes(QStringLiteral("-"), diffLines(d, &texts))) {
        return rc;
    }
    // Scenarios of different kinds are compared only on their shared fields, so an equal result
    // here does not mean the scenarios match in full.
    if (!d.sameMode)
        cli::note(Cli::tr("the scenarios are of different kinds: compared on the fields both have; bytes outside the "
                          "tables not compared"));
    // The same test decides the exit code for both the listing and --patch.
    return d.empty() ? kEqual : kDiffer;
}

const cli::Registrar reg("diff", describe, run);

} // namespace
