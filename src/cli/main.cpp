// trellmoor-cli: headless commands on the scenario core.
// Exit codes: 0 success, 1 failure (one line on stderr), 2 bad usage.

#include "version.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: trellmoor-cli --version\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--version")) {
        QTextStream(stdout) << trell::kProgramName << "-cli " << trell::kVersion << " (" << trell::kBuildTag << ")\n";
        return 0;
    }
    return usage();
}
