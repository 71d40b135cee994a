#pragma once
// trellmoor-cli's commands and their command-line parser (CLI11 underneath).
//
// DECLARING A COMMAND (one cmd_NAME.cpp per command; it registers itself, there is no central list):
//
//     #include "cli.h"
//     namespace {
//     using namespace trell;
//     void describe(cli::Spec& s)               // what the command accepts; also makes its --help
//     {
//         s.summary(Cli::tr("Writes the scenario as a stand-alone file."));
//         s.arg("PATH", Cli::tr("a game folder or a scenario file"));
//         s.scenario();                                        // [--scenario ID]
//         s.value("-o", "OUT", Cli::tr("the file to write")).required();
//         s.flag("--csv", Cli::tr("comma-separated instead of tab-separated"));
//         s.values("--pair", "S T", Cli::tr("two officers to swap (repeatable)")).words(2);
//         s.example("trellmoor-cli export ~/Lorvane --scenario 3 -o s3.s13");
//     }
//     int run(const cli::Args& a)           // called only when the arguments fit the description
//     {
//         const QString path = a.positional()[0];               // every arg() is there
//         if (a.has("--csv")) ...; a.value("-o"); a.values("--pair");
//         if (bad) return cli::inputError(Cli::tr("%1: …").arg(path)); // exit 2, see Exit below
//         return cli::kDone;
//     }
//     const cli::Registrar reg("export", describe, run);
//     } // namespace
//
// Before run() is called the parser has refused (exit 2, one line and the command's usage on
// stderr): unknown options (with a "did you mean"), missing and extra arguments, a missing value,
// a value() option given twice, a required() option left out, an intValue() that is no number.
// `trellmoor-cli help NAME` and `NAME --help` print the help made from the description.
//
// Writing results (cli_output.h): a command that writes one file declares
// cli::outputSpec(s, "OUT", help, required) (-o and --force) and calls checkOutputPath() before
// and writeScenario()/writeBytes() for the write (- is standard output; game files refused; an
// existing OUT backed up; failures exit 3). A command that changes a scenario declares
// cli::changeSpec(s) (-o OUT | --in-place, --force, --strict), calls checkChangeArgs() first and
// finishChange() at the end (integrity-check summary, --strict, the write or the editor's save).
// Reports about the work go to cli::status() (standard error while standard output carries data).
//
// LANGUAGE (cli_language.h): every text the user reads as a message (errors, warnings, reports,
// the help) is written in English inside Cli::tr(), one whole sentence with %1 … placeholders, and
// translated in translations/trellmoor_cli_zh_CN.ts. Results stay as they are in every language:
// option and list names, usage() and example() lines, table headers and bodies, info's
// `key: value` lines, file contents.
//
// The old TRELL_CLI_COMMAND(fn, name, usage) still registers a command that parses its own
// QStringList (legacy: no help of its own, unknown options not refused, fail() exits 1); port it
// by writing describe() and taking a `const cli::Args&` instead: `Args a(args)` and the checks of
// a.error(), of the positional count and of required options go away.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace trell {

// The command line's own texts are written in English and go through Cli::tr() ("cannot read %1"),
// so that a Chinese run shows them from translations/trellmoor_cli_zh_CN.ts (cli_language.h).
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(trell::Cli)
};

} // namespace trell

namespace trell::cli {

// The exit status, the same for every command.
enum Exit : int {
    kDone = 0,       // done; check/diff: nothing found
    kFound = 1,      // check found something, diff found a difference; --strict refused a result
    kBadInput = 2,   // bad usage or input: unknown option, missing file, not a scenario, bad table file
    kNotWritten = 3, // the output could not be written (nothing is left half-written)
};

int usageError(const QString& message); // message, then the running command's usage, on stderr; 2
int inputError(const QString& message); // message on stderr; 2
int writeError(const QString& message); // message on stderr; 3
void warn(const QString& message);      // "trellmoor-cli: warning: …" on stderr
void note(const QString& message);      // "trellmoor-cli: …" on stderr, nothing more
int fail(const QString& message);       // legacy: message on stderr; 1. Use the ones above.

// A command whose work needs more than a QCoreApplication (painting text into a PNG needs a GUI
// application) registers a factory for the application object; main() asks it before it runs.
using AppFactory = QCoreApplication* (*)(int& argc, char** argv);
struct AppRegistrar {
    AppRegistrar(const char* name, AppFactory fn);
};
AppFactory appFactory(const char* name); // null: a QCoreApplication will do

class Args;
using RunFn = int (*)(const Args& args);

// What a command accepts. Each call adds one argument or option; the modifiers after an option
// (required, words, continuedBy, intValue) apply to the option added last.
class Spec {
public:
    Spec& summary(const QString& text);               // one sentence: what the command does
    Spec& usage(const QString& line);                 // the usage line after the command's name, when the made one
                                                      // does not say enough ("(--map R=ID … | --adaptive)")
    Spec& arg(const char* name, const QString& help); // a positional argument, required, in order
    Spec& flag(const char* name, const QString& help);
    Spec& value(const char* name, const char* meta, const QString& help);  // --name VALUE, at most once
    Spec& values(const char* name, const char* meta, const QString& help); // --name VALUE, repeatable
    Spec& scenario(const char* name = "--scenario");                       // [--scenario ID] of a game folder
    Spec& required();
    Spec& words(int count);                          // each use takes `count` words (--pair S T)
    Spec& continuedBy(bool (*word)(const QString&)); // later words that pass `word` continue the option
    Spec& intValue();                                // the value is a whole number (checked)
    Spec& note(const QString& text);                 // a paragraph of the help
    Spec& found(const QString& meaning);             // what exit code 1 means for this command
    Spec& example(const QString& line);

    struct Option {
        QString name, meta, help;
        bool flag = false, repeat = false, required = false, integer = false;
        int words = 1;
        bool (*continues)(const QString&) = nullptr;
    };
    struct Positional {
        QString name, help;
    };
    QString m_summary, m_usage, m_found;
    std::vector<Positional> m_args;
    std::vector<Option> m_options;
    QStringList m_notes, m_examples;
};

// The parsed arguments of one command.
class Args {
public:
    Args() = default;
    explicit Args(const QStringList& args); // legacy: parses by hand (TRELL_CLI_COMMAND commands)
    QString value(const QString& name, const QString& fallback = {}) const;
    QStringList values(const QString& name) const; // every word of every use, in order
    bool has(const QString& name) const;
    const QStringList& positional() const { return m_positional; }
    const QString& error() const { return m_error; } // legacy parser only
    static bool takesValue(const QString& name);     // legacy parser only

    void add(const QString& name, const QString& value) { m_options.append({name, value}); }
    void addPositional(const QString& value) { m_positional << value; }

private:
    QList<QPair<QString, QString>> m_options;
    QStringList m_positional;
    QString m_error;
};

using SpecFn = void (*)(Spec& s);
using LegacyFn = int (*)(const QStringList& args);

struct Command {
    const char* name;
    SpecFn describe = nullptr;
    RunFn run = nullptr;
    const char* legacyUsage = nullptr;
    LegacyFn legacy = nullptr;
};
std::vector<Command>& commands();

struct Registrar {
    Registrar(const char* name, SpecFn describe, RunFn run)
    {
        commands().push_back({name, describe, run, nullptr, nullptr});
    }
    Registrar(const char* name, const char* usage, LegacyFn fn)
    {
        commands().push_back({name, nullptr, nullptr, usage, fn});
    }
};

// The help of a PATH argument: a game folder or a scenario file.
inline QString pathHelp()
{
    return Cli::tr("a game folder (then --scenario ID picks the scenario) or a scenario file");
}

// Parses argv[1…] and runs the command; the program's exit status.
int runMain(const QStringList& args);

} // namespace trell::cli

// Legacy registration (see the note at the top).
#define TRELL_CLI_COMMAND(fname, name, usage)                                                                          \
    static int fname(const QStringList& args);                                                                         \
    static trell::cli::Registrar trellCliReg_##fname(name, usage, fname);                                              \
    static int fname(const QStringList& args)
