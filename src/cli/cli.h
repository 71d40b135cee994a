#pragma once
// trellmoor-cli's command registry. Each command lives in its own cmd_*.cpp and registers itself
// with TRELL_CLI_COMMAND. Exit codes: 0 success, 1 failure (one line on stderr), 2 bad usage.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace trell::cli {

using CommandFn = int (*)(const QStringList& args); // args after the command name

struct Command {
    const char* name;
    const char* usage; // one line, after "trellmoor-cli "
    CommandFn run;
};
std::vector<Command>& commands();

struct Registrar {
    Registrar(const char* name, const char* usage, CommandFn fn) { commands().push_back({name, usage, fn}); }
};

// A command whose work needs more than a QCoreApplication (painting text into a PNG needs a GUI
// application) registers a factory for the application object; main() asks it before it runs.
using AppFactory = QCoreApplication* (*)(int& argc, char** argv);
struct AppRegistrar {
    AppRegistrar(const char* name, AppFactory fn);
};
AppFactory appFactory(const char* name); // null: a QCoreApplication will do

int fail(const QString& message);       // prints the message on stderr, returns 1
int usageError(const QString& message); // prints the message and the usage, returns 2

// Small option parser for "--name value" pairs and flags; positional arguments in order.
class Args {
public:
    explicit Args(const QStringList& args);
    QString value(const QString& name, const QString& fallback = {}) const;
    QStringList values(const QString& name) const; // every occurrence
    bool has(const QString& name) const;
    const QStringList& positional() const { return m_positional; }
    // Names of options that take values; everything else starting with "--" is a flag.
    static bool takesValue(const QString& name);
    const QString& error() const { return m_error; }

private:
    QList<QPair<QString, QString>> m_options;
    QStringList m_positional;
    QString m_error;
};

} // namespace trell::cli

#define TRELL_CLI_COMMAND(fname, name, usage)                                                                          \
    static int fname(const QStringList& args);                                                                         \
    static trell::cli::Registrar trellCliReg_##fname(name, usage, fname);                                              \
    static int fname(const QStringList& args)
