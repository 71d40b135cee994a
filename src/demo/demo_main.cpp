// trellmoor-demo: writes a synthetic game folder for trying the editor without the game.
// Usage: trellmoor-demo DIR [--other-case] [--all-packed]

#include "demo_folder.h"
#include "util/std_streams.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    trell::useBinaryStdStreams();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    trell::demo::DemoFolderOptions options;
    QString dir;
    bool bad = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--other-case"))
            options.otherCase = true;
        else if (a == QLatin1String("--all-packed"))
            options.rawDlcId = -1;
        else if (!a.startsWith(QLatin1String("--")) && dir.isEmpty())
            dir = a;
        else
            bad = true;
    }
    if (dir.isEmpty() || bad) {
        QTextStream(stderr) << "usage: trellmoor-demo DIR [--other-case] [--all-packed]\n";
        return 2;
    }
    QString error;
    if (!trell::demo::writeDemoGameFolder(dir, options, &error)) {
        QTextStream(stderr) << "trellmoor-demo: " << error << '\n';
        return 1;
    }
    const trell::demo::DemoPaths p = trell::demo::demoPaths(dir, options);
    QTextStream out(stdout);
    out << "game folder: " << p.gamePath << '\n'
        << "shared scenario file: " << p.sharedFile << '\n'
        << "independent scenario file: " << p.secFile << '\n'
        << "base-game scenario file: " << p.baseGameFile << '\n'
        << "registered-officer save: " << p.registeredSave << '\n';
    return 0;
}
