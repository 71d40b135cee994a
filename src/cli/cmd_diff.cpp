// diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR]: every differing field of two
// scenarios, one a line, and the differing bytes outside the tables as offset ranges.

#include "check/scenario_diff.h"
#include "cli_open.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"

#include <QFileInfo>

using namespace trell;

namespace {

constexpr int kEqual = 0;
constexpr int kDiffer = 1;
constexpr int kError = 2;

QString cell(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

TRELL_CLI_COMMAND(cmdDiff, "diff", "diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR]")
{
    const cli::Args a(args);
    if (!a.error().isEmpty())
        return cli::usageError(a.error()), kError;
    if (a.positional().size() != 2)
        return cli::usageError(QStringLiteral("diff needs two scenarios A and B")), kError;
    if (a.has(QStringLiteral("--scenario")))
        return cli::usageError(QStringLiteral("diff names its scenarios with --scenario-a and --scenario-b")), kError;
    cli::OpenedScenario sa, sb;
    if (cli::openScenario(a.positional()[0], a, QStringLiteral("--scenario-a"), sa) != 0 ||
        cli::openScenario(a.positional()[1], a, QStringLiteral("--scenario-b"), sb) != 0)
        return kError;
    for (const cli::OpenedScenario* o : {&sa, &sb}) {
        if (o->scenario->mode() != stSharePK && o->scenario->mode() != stSecPK)
            return cli::fail(QStringLiteral("%1 is not a PK scenario").arg(o->path)), kError;
    }

    RefLists names;
    QStringList problems;
    if (a.has(QStringLiteral("--datares"))) {
        const QString dir = a.value(QStringLiteral("--datares"));
        if (!QFileInfo(dir).isDir())
            return cli::fail(QStringLiteral("--datares %1: no such folder").arg(dir)), kError;
        problems = LoadInfoLst(names, dir);
    } else {
        problems = LoadInfoLst(names, AppPaths::detect());
    }
    for (const QString& p : problems)
        QTextStream(stderr) << "trellmoor-cli: warning: " << p << '\n';

    const ScenarioDiff d = compareScenarios(*sa.scenario, *sb.scenario);
    DiffTexts texts(*sa.scenario, names);
    QTextStream out(stdout);
    out << "list\tid\tname\tfield\ta\tb\n";
    for (const FieldDiff& f : d.fields)
        out << f.list << '\t' << f.record << '\t' << cell(texts.recordName(f)) << '\t'
            << QString::fromStdString(f.name()) << '\t' << f.a << '\t' << f.b << '\n';
    for (const ByteRange& r : d.blob)
        out << "blob\t-\t-\t" << r.begin << '-' << r.end - 1 << "\t-\t-\n";
    out.flush();
    if (!d.sameMode)
        QTextStream(stderr) << "trellmoor-cli: the scenarios are of different kinds: compared on the fields both "
                               "have; bytes outside the tables not compared\n";
    return d.empty() ? kEqual : kDiffer;
}
