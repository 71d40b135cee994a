// run SCRIPT.lua PATH [--scenario ID] [-o OUT | --in-place] [--dry-run] [--arg KEY=VALUE …]: runs a
// Lua script over the scenario (script/script_run.h). What the script prints goes to standard
// output (standard error while -o - writes the scenario there). With -o the changed scenario is
// written to OUT, with --in-place saved into its source; with --dry-run, or without either, nothing
// is written and the fields the script would change follow as `diff` lines. A script that fails
// changes nothing and writes nothing (exit 2, the message with the script line on standard error).

#include "cli_open.h"
#include "cli_output.h"
#include "patch/patch_file.h"
#include "script/script_run.h"
#include "settings/ref_lists.h"
#include "util/file_io.h"

#include <QFile>
#include <QFileInfo>

using namespace trell;

namespace {

// This 16 MiB limit is the one the error message names. run reads one byte past it to catch a file
// that grew after its size was checked.
constexpr qint64 kMaxScriptSize = 16 * 1024 * 1024;

// The bytes go out as the caller encoded them. Nothing is reported if the open or the write fails.
void writeStdout(const QByteArray& bytes)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(bytes);
}

// --max-instructions is declared as an integer. --time-limit stays text here and run parses it as
// a decimal number of seconds.
void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Runs a Lua script over the scenario (docs/scripting.md). With -o the changed scenario "
                      "is written to OUT (--in-place: saved into its source); with --dry-run, or without "
                      "either, nothing is written and the fields the script would change are listed as diff "
                      "lines."));
    s.arg("SCRIPT", Cli::tr("the Lua script (UTF-8)"));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    cli::changeSpec(s);
    s.flag("--dry-run", Cli::tr("list what the script would change; write nothing"));
    s.values("--arg", "KEY=VALUE", Cli::tr("reaches the script as arg.KEY = \"VALUE\" (repeatable)"));
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (武将.txt …) for names.* and the names column"));
    s.value("--max-instructions", "N",
            Cli::tr("Lua instructions before the script is stopped (default 500000000; 0: no limit)"))
        .intValue();
    s.value("--time-limit", "SECONDS", Cli::tr("wall time before the script is stopped (default 30; 0: no limit)"));
    s.note(Cli::tr("What the script prints goes to standard output, before the diff lines of a dry run "
                   "(to standard error while -o - writes the scenario there). A script that fails (an error, "
                   "a refused write, a limit) changes nothing and writes nothing: exit 2, the message with "
                   "the script line on standard error."));
    s.example(QStringLiteral("trellmoor-cli run examples/scripts/raise_force.lua ~/Lorvane --scenario -1 --arg force=3 "
                             "--arg cap=100 -o mod.s13"));
}

int run(const cli::Args& a)
{
    // Positional 0 is the script and positional 1 is the scenario path.
    const QString scriptPath = a.positional()[0];
    // Without -o and without --in-place the run is a dry run: "run s.lua PATH" only lists the
    // changes.
    const bool dryRun =
        a.has(QStringLiteral("--dry-run")) || (!a.has(QStringLiteral("-o")) && !a.has(QStringLiteral("--in-place")));
    // The write options are checked only when something will be written. A dry run refuses only -o
    // together with --in-place, so "-o OUT --dry-run" is accepted and writes nothing.
    if (!dryRun) {
        if (const int rc = cli::checkChangeArgs(a))
            return rc;
    } else if (a.has(QStringLiteral("-o")) && a.has(QStringLiteral("--in-place"))) {
        return cli::usageError(Cli::tr("-o OUT and --in-place exclude each other"));
    }
    // With "-o -" standard output carries the scenario bytes, so the script's prints are sent to
    // standard error instead.
    const bool outputIsData = !dryRun && cli::isStdStream(a.value(QStringLiteral("-o")));

    ScriptInput in;
    in.name = QFileInfo(scriptPath).fileName();
    for (const QString& kv : a.values(QStringLiteral("--arg"))) {
        // Splitting at the first '=' refuses a missing '=' and an empty key ("=x"). The value may
        // be empty or hold further '=': "a=b=c" gives key a and value "b=c".
        const qsizetype eq = kv.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return cli::usageError(Cli::tr("--arg %1: expected KEY=VALUE").arg(kv));
        in.args.append({kv.left(eq), kv.mid(eq + 1)});
    }
    if (a.has(QStringLiteral("--max-instructions"))) {
        // Only a negative count is refused here; 0 passes and, by the help, means no limit.
        in.limits.instructions = a.value(QStringLiteral("--max-instructions")).toLongLong();
        if (in.limits.instructions < 0)
            return cli::usageError(Cli::tr("--max-instructions needs a count (0: no limit)"));
    }
    if (a.has(QStringLiteral("--time-limit"))) {
        bool ok = false;
        const double seconds = a.value(QStringLiteral("--time-limit")).toDouble(&ok);
        // Non-numbers and values outside 0 to 24 h are refused. int(seconds * 1000) drops the
        // fraction of a millisecond: 1.5 gives 1500. At most 86,400,000 results, which fits an
        // int.
        if (!ok || seconds < 0 || seconds > 24 * 3600)
            return cli::usageError(Cli::tr("--time-limit needs seconds (0: no limit)"));
        in.limits.milliseconds = int(seconds * 1000);
    }
    QFile script(scriptPath);
    QString why;
    FailReason reason = FailReason::None;
    // The failure reason is looked up in the run's language first. The system's errorString is
    // used only when there are no words for it.
    if (!openFile(script, QIODevice::ReadOnly, &why, &reason)) {
        // The reason in the run's language; the system's words where there is none.
        const QString words = cli::reasonWords(reason, false);
        return cli::inputError(
            Cli::tr("cannot read %1: %2").arg(scriptPath, words.isEmpty() ? script.errorString() : words));
    }
    // The size is checked before reading, so a huge file is refused without being loaded.
    if (script.size() > kMaxScriptSize)
        return cli::inputError(Cli::tr("%1: a script of more than 16 MiB is not read").arg(scriptPath));
    // Up to kMaxScriptSize + 1 bytes are read, so a file that grew past the limit after the size
    // check is refused by the test below.
    in.source = script.read(kMaxScriptSize + 1);
    if (script.error() != QFileDevice::NoError || in.source.size() > kMaxScriptSize)
        return cli::inputError(Cli::tr("cannot read %1: %2").arg(scriptPath, script.errorString()));

    cli::OpenedScenario o;
    // The script is read before the scenario is opened, so an unreadable script fails without
    // touching the source.
    if (const int rc = cli::openScenario(a.positional()[1], a, QStringLiteral("--scenario"), o))
        return rc;
    Scenario& s = *o.scenario;
    // Scripts run only on the two PK modes; any other scenario is refused before the name lists
    // are loaded.
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));

    RefLists names;
    // The name lists are found from the scenario path given on the command line.
    if (const int rc = cli::loadNameLists(a, a.positional()[1], names))
        return rc;

    ScenarioDiff changes;
    // A dry run fills changes and leaves s as it was. A real run edits s, which finishChange
    // writes later.
    const ScriptResult r = dryRun ? dryRunScript(s, names, in, changes) : runScript(s, names, in);
    // The script's output is printed before r.ok is tested, so a failing script's prints still
    // appear ahead of the error.
    if (outputIsData)
        QTextStream(stderr) << r.output;
    else
        writeStdout(r.output.toUtf8());
    if (!r.ok)
        return cli::inputError(Cli::tr("%1 (nothing changed)").arg(r.error));
    if (dryRun) {
        // The diff lines show names beside the coded values, using the same name lists the script
        // saw.
        DiffTexts texts(s, names);
        writeStdout(diffLines(changes, &texts));
        cli::note(Cli::tr("dry run: %1 field(s) would change; nothing written").arg(changes.fields.size()));
        return cli::kDone;
    }
    QString where;
    // The scenario is written only after the script succeeded. Where it went comes back in where
    // for the closing note.
    if (const int rc = cli::finishChange(a, o, {scriptPath}, where))
        return rc;
    cli::note(Cli::tr("%1 write(s); written to %2").arg(r.writes).arg(where));
    return cli::kDone;
}

// The command is registered under "run".
const cli::Registrar reg("run", describe, run);

} // namespace
