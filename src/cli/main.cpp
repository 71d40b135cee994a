// trellmoor-cli: headless commands on the scenario core. The commands are in cmd_*.cpp, the
// parser in parser.cpp.

#include "cli.h"
#include "util/std_streams.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    trell::useBinaryStdStreams();
    QCoreApplication app(argc, argv);
    return trell::cli::runMain(QCoreApplication::arguments().mid(1));
}
