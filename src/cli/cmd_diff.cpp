// diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR]: every differing field of two
// scenarios, one a line, and the differing bytes outside the tables as offset ranges.

#include "check/scenario_diff.h"
#include "cli_open.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"

#include <QFileInfo>

using namespace trell;

namespace {

constexpr int kEqual = cli::kDone;
constexpr int kDiffer = cli::kFound;
constexpr int kError = cli::kBadInput;

QString cell(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void spec(cli::Spec& s)
{
    s.summary(QStringLiteral("Lists every differing field of two scenarios, one a line, and the differing bytes "
                             "outside the tables as offset ranges."));
    s.arg("A", cli::pathHelp());
    s.arg("B", QStringLiteral("the same for the second scenario"));
    s.scenario("--scenario-a");
    s.scenario("--scenario-b");
    s.value("--datares", "DIR", QStringLiteral("the folder of the name lists (武将.txt …) for the names column"));
    s.found(QStringLiteral("the scenarios differ"));
    s.example(QStringLiteral("trellmoor-cli diff ~/Lorvane ~/Lorvane --scenario-a 101 --scenario-b 102"));
}

int run(const cli::Args& a)
{
    cli::OpenedScenario sa, sb;
    if (cli::openScenario(a.positional()[0], a, QStringLiteral("--scenario-a"), sa) != 0 ||
        cli::openScenario(a.positional()[1], a, QStringLiteral("--scenario-b"), sb) != 0)
        return kError;
    for (const cli::OpenedScenario* o : {&sa, &sb}) {
        if (o->scenario->mode() != stSharePK && o->scenario->mode() != stSecPK)
            return cli::inputError(QStringLiteral("%1 is not a PK scenario").arg(o->path));
    }

    RefLists names;
    if (const int rc = cli::loadNameLists(a, a.positional()[0], names))
        return rc;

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

const cli::Registrar reg("diff", spec, run);

} // namespace
