// diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR] [--patch [-o OUT]]: every differing
// field of two scenarios, one a line, and the differing bytes outside the tables as offset ranges;
// with --patch the differing fields as a patch file (patch/patch_file.h), to OUT or standard output.

#include "check/scenario_diff.h"
#include "cli_open.h"
#include "patch/patch_file.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace trell;

namespace {

constexpr int kEqual = 0;
constexpr int kDiffer = 1;
constexpr int kError = 2;

void writeStdout(const QByteArray& bytes)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(bytes);
}

} // namespace

TRELL_CLI_COMMAND(cmdDiff, "diff", "diff A B [--scenario-a ID] [--scenario-b ID] [--datares DIR] [--patch [-o OUT.tpatch]]")
{
    const cli::Args a(args);
    if (!a.error().isEmpty())
        return cli::usageError(a.error()), kError;
    if (a.positional().size() != 2)
        return cli::usageError(QStringLiteral("diff needs two scenarios A and B")), kError;
    if (a.has(QStringLiteral("--scenario")))
        return cli::usageError(QStringLiteral("diff names its scenarios with --scenario-a and --scenario-b")), kError;
    const bool patch = a.has(QStringLiteral("--patch"));
    const QString outPath = a.value(QStringLiteral("-o"));
    if (!outPath.isEmpty() && !patch)
        return cli::usageError(QStringLiteral("diff writes a file (-o) only with --patch")), kError;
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
    if (patch) {
        const QByteArray text = writePatch(d, sa.scenario->mode(), sb.scenario->mode(), &texts);
        if (outPath.isEmpty()) {
            writeStdout(text);
        } else {
            QSaveFile f(outPath);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
                return cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, f.errorString())), kError;
            QTextStream(stderr) << "trellmoor-cli: " << d.fields.size() << " field(s) written to " << outPath << '\n';
        }
        if (!d.blob.empty())
            QTextStream(stderr) << "trellmoor-cli: " << d.blob.size()
                                << " byte range(s) outside the tables differ; a patch holds fields only\n";
    } else {
        writeStdout(diffLines(d, &texts));
    }
    if (!d.sameMode)
        QTextStream(stderr) << "trellmoor-cli: the scenarios are of different kinds: compared on the fields both "
                               "have; bytes outside the tables not compared\n";
    return d.empty() ? kEqual : kDiffer;
}
