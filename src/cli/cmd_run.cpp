// run SCRIPT.lua PATH [--scenario ID] [-o OUT] [--dry-run] [--arg KEY=VALUE …]: runs a Lua script
// over the scenario (script/script_run.h). What the script prints goes to standard output. With
// -o the changed scenario is exported to OUT; with --dry-run, or without -o, nothing is written
// and the fields the script would change follow as `diff` lines. A script that fails changes
// nothing and writes no OUT (exit 1, the message with the script line on standard error).

#include "cli_open.h"
#include "patch/patch_file.h"
#include "script/script_run.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"

#include <QFile>
#include <QFileInfo>

using namespace trell;

namespace {

void writeStdout(const QByteArray& bytes)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(bytes);
}

} // namespace

TRELL_CLI_COMMAND(cmdRun, "run",
                  "run SCRIPT.lua PATH [--scenario ID] [-o OUT] [--dry-run] [--arg KEY=VALUE …] [--datares DIR] "
                  "[--max-instructions N] [--time-limit SECONDS]")
{
    const cli::Args a(args);
    if (!a.error().isEmpty())
        return cli::usageError(a.error());
    if (a.positional().size() != 2)
        return cli::usageError(QStringLiteral("run needs a script and a scenario: run SCRIPT.lua PATH"));
    const QString scriptPath = a.positional()[0];
    const QString outPath = a.value(QStringLiteral("-o"));
    const bool dryRun = a.has(QStringLiteral("--dry-run")) || outPath.isEmpty();

    ScriptInput in;
    in.name = QFileInfo(scriptPath).fileName();
    for (const QString& kv : a.values(QStringLiteral("--arg"))) {
        const qsizetype eq = kv.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return cli::usageError(QStringLiteral("--arg %1: expected KEY=VALUE").arg(kv));
        in.args.append({kv.left(eq), kv.mid(eq + 1)});
    }
    if (a.has(QStringLiteral("--max-instructions"))) {
        bool ok = false;
        in.limits.instructions = a.value(QStringLiteral("--max-instructions")).toLongLong(&ok);
        if (!ok || in.limits.instructions < 0)
            return cli::usageError(QStringLiteral("--max-instructions needs a count (0: no limit)"));
    }
    if (a.has(QStringLiteral("--time-limit"))) {
        bool ok = false;
        const double seconds = a.value(QStringLiteral("--time-limit")).toDouble(&ok);
        if (!ok || seconds < 0 || seconds > 24 * 3600)
            return cli::usageError(QStringLiteral("--time-limit needs seconds (0: no limit)"));
        in.limits.milliseconds = int(seconds * 1000);
    }
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return cli::fail(QStringLiteral("cannot read %1: %2").arg(scriptPath, script.errorString()));
    if (script.size() > 16 * 1024 * 1024)
        return cli::fail(QStringLiteral("%1: a script of more than 16 MiB is not read").arg(scriptPath));
    in.source = script.readAll();

    cli::OpenedScenario o;
    if (const int rc = cli::openScenario(a.positional()[1], a, QStringLiteral("--scenario"), o))
        return rc;
    Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::fail(QStringLiteral("%1 is not a PK scenario").arg(o.path));

    RefLists names;
    QStringList problems;
    if (a.has(QStringLiteral("--datares"))) {
        const QString dir = a.value(QStringLiteral("--datares"));
        if (!QFileInfo(dir).isDir())
            return cli::fail(QStringLiteral("--datares %1: no such folder").arg(dir));
        problems = LoadInfoLst(names, dir);
    } else {
        problems = LoadInfoLst(names, AppPaths::detect());
    }
    for (const QString& p : problems)
        QTextStream(stderr) << "trellmoor-cli: warning: " << p << '\n';

    ScenarioDiff changes;
    const ScriptResult r = dryRun ? dryRunScript(s, names, in, changes) : runScript(s, names, in);
    writeStdout(r.output.toUtf8());
    if (!r.ok)
        return cli::fail(r.error + QStringLiteral(" (nothing changed)"));
    if (dryRun) {
        DiffTexts texts(s, names);
        writeStdout(diffLines(changes, &texts));
        QTextStream(stderr) << "trellmoor-cli: dry run: " << changes.fields.size()
                            << " field(s) would change; nothing written\n";
        return 0;
    }
    const SecnOutcome e = exportSecn(s, outPath);
    if (!e.ok())
        return cli::fail(QStringLiteral("cannot export to %1: %2").arg(outPath, cli::outcomeText(e)));
    QTextStream(stderr) << "trellmoor-cli: " << r.writes << " write(s); exported to " << outPath << '\n';
    return 0;
}
