// check PATH [--scenario ID] [--fix -o OUT]: the integrity check, one finding a line; with --fix
// every safe fix is applied and the result written as a stand-alone scenario.

#include "check/integrity_check.h"
#include "cli_open.h"

using namespace trell;

namespace {

// Exit codes of check and diff: 0 nothing found, 1 something found, 2 any error.
constexpr int kNothingFound = 0;
constexpr int kFound = 1;
constexpr int kError = 2;

QString cell(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

TRELL_CLI_COMMAND(cmdCheck, "check", "check PATH [--scenario ID] [--fix -o OUT]")
{
    const cli::Args a(args);
    const bool fix = a.has(QStringLiteral("--fix"));
    const QString outPath = a.value(QStringLiteral("-o"));
    if (a.error().isEmpty() && fix && outPath.isEmpty())
        return cli::usageError(QStringLiteral("--fix needs -o OUT")), kError;
    if (a.error().isEmpty() && !fix && !outPath.isEmpty())
        return cli::usageError(QStringLiteral("-o OUT goes with --fix")), kError;
    cli::OpenedScenario o;
    if (cli::openFromArgs(a, o) != 0)
        return kError;
    Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::fail(QStringLiteral("%1 is not a PK scenario").arg(o.path)), kError;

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

    const std::vector<AppliedChange> changed = applyAllCheckFixes(s);
    const SecnOutcome r = exportSecn(s, outPath);
    if (!r.ok())
        return cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, cli::outcomeText(r))), kError;
    out << "\nchanged\tlist\tid\tfield\tbefore\tafter\n";
    for (const AppliedChange& c : changed)
        out << "fixed\t" << c.list << '\t' << c.record << '\t' << QString::fromStdString(c.field->name) << '\t'
            << c.before << '\t' << c.after << '\n';
    out.flush();
    const std::size_t remaining = checkScenario(s).size();
    QTextStream(stderr) << found.size() << " finding(s), " << changed.size() << " field(s) changed, " << remaining
                        << " finding(s) left in " << outPath << '\n';
    return found.empty() ? kNothingFound : kFound;
}
