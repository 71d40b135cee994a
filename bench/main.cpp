// trellbench: measures the hot paths as ratios against a baseline measured in the same run.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "trellbench: no measurements yet\n";
    return 0;
}
