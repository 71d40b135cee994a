// check PATH [--scenario ID] [--fix -o OUT]: the integrity check, one finding a line; with --fix
// every safe fix is applied and the result written as a stand-alone scenario.

#include "check/integrity_check.h"
#include "cli_output.h"

using namespace trell;

namespace {

// These are the exit codes for nothing found, something found, and a failed open or bad input.
constexpr int kNothingFound = cli::kDone;
constexpr int kFound = cli::kFound;
constexpr int kError = cli::kBadInput;

// Tabs and newlines become spaces, so a message fills one cell and each finding stays on one
// tab-separated line.
QString cell(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Runs the integrity check: one finding a line (rule, severity, list, id, field, value, "
                      "message). With --fix every safe fix is applied and the result written to OUT."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.flag("--fix", Cli::tr("apply every safe fix and write the result (needs -o OUT)"));
    cli::outputSpec(s, "OUT", Cli::tr("the scenario file --fix writes; an existing file is backed up first"), false);
    s.found(Cli::tr("something was found (with --fix too: the exit code tells what the input held)"));
    s.example(QStringLiteral("trellmoor-cli check mod.s13 --fix -o fixed.s13"));
}

int run(const cli::Args& a)
{
    const bool fix = a.has(QStringLiteral("--fix"));
    const QString outPath = a.value(QStringLiteral("-o"));
    // Every argument check runs before the scenario is opened. -o - is refused because the
    // findings already fill standard output.
    if (fix && outPath.isEmpty())
        return cli::usageError(Cli::tr("--fix needs -o OUT"));
    if (!fix && a.has(QStringLiteral("-o")))
        return cli::usageError(Cli::tr("-o OUT goes with --fix"));
    if (cli::isStdStream(outPath))
        return cli::usageError(Cli::tr("check prints its findings on standard output: -o - is not possible"));
    cli::OpenedScenario o;
    // openFromArgs has already printed its message, so only the exit code is set here.
    if (cli::openFromArgs(a, o) != 0)
        return kError;
    Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));

    const std::vector<CheckFinding> found = checkScenario(s);
    QTextStream out(stdout);
    out << "rule\tseverity\tlist\tid\tfield\tvalue\tmessage\n";
    for (const CheckFinding& f : found) {
        const CheckRuleInfo& rule = checkRuleInfo(f.rule);
        out << rule.id << '\t' << severityText(rule.severity) << '\t' << f.list << '\t' << f.record << '\t'
            << QString::fromStdString(f.field->name) << '\t' << f.value << '\t' << cell(f.message) << '\n';
    }
    if (!fix)
        return found.empty() ? kNothingFound : kFound;

    // OUT is checked against the source's files only now, after the findings have been printed, so
    // a refusal still leaves the listing on screen.
    if (const int rc = cli::checkOutputPath(a, outPath, o.files()))
        return rc;
    const std::vector<AppliedChange> changed = applyAllCheckFixes(s);
    // The table of changed fields is printed only after the write has succeeded.
    if (const int rc = cli::writeScenario(s, outPath))
        return rc;
    out << "\nchanged\tlist\tid\tfield\tbefore\tafter\n";
    for (const AppliedChange& c : changed)
        out << "fixed\t" << c.list << '\t' << c.record << '\t' << QString::fromStdString(c.field->name) << '\t'
            << c.before << '\t' << c.after << '\n';
    out.flush();
    // The check runs again on the fixed scenario to count the findings the fixes left. The summary
    // goes to standard error, so standard output holds only the two tables.
    const std::size_t remaining = checkScenario(s).size();
    QTextStream(stderr) << Cli::tr("%1 finding(s), %2 field(s) changed, %3 finding(s) left in %4")
                               .arg(found.size())
                               .arg(changed.size())
                               .arg(remaining)
                               .arg(outPath)
                        << '\n';
    // The exit code reflects the findings in the input, not the ones left after the fixes.
    return found.empty() ? kNothingFound : kFound;
}

const cli::Registrar reg("check", describe, run);

} // namespace
