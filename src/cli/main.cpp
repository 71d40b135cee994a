// trellmoor-cli: headless commands on the scenario core. The commands are in cmd_*.cpp, the
// parser in parser.cpp.

#include "cli.h"
#include "util/std_streams.h"

#include <QCoreApplication>

#include <memory>

namespace trell::cli {

// The registry of application factories, filled by AppRegistrar objects. It is a function-local
// static, so it is built on first use whatever order the static initialisers of other files run
// in.
static std::vector<std::pair<const char*, AppFactory>>& appFactories()
{
    static std::vector<std::pair<const char*, AppFactory>> f;
    return f;
}

AppRegistrar::AppRegistrar(const char* name, AppFactory fn)
{
    appFactories().emplace_back(name, fn);
}

// A linear search by name using qstrcmp. It returns nullptr when no factory is registered for that
// name.
AppFactory appFactory(const char* name)
{
    for (const auto& [n, fn] : appFactories()) {
        if (qstrcmp(n, name) == 0)
            return fn;
    }
    return nullptr;
}

} // namespace trell::cli

int main(int argc, char* argv[])
{
    trell::useBinaryStdStreams();
    // argv[1] is the command word. A command with a registered factory builds its own application
    // object; any other gets a plain QCoreApplication.
    const trell::cli::AppFactory factory = argc > 1 ? trell::cli::appFactory(argv[1]) : nullptr;
    std::unique_ptr<QCoreApplication> app(factory ? factory(argc, argv) : new QCoreApplication(argc, argv));
    // The program name is dropped, so runMain sees the command word first.
    return trell::cli::runMain(QCoreApplication::arguments().mid(1));
}
