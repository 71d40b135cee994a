// trellmoor-demo: writes a synthetic game folder for trying the editor without the game.
// Usage: trellmoor-demo DIR [--other-case] [--all-packed]

#include "demo_folder.h"
#include "util/std_streams.h"
#include "version.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    trell::useBinaryStdStreams();
    QCoreApplication app(argc, argv);
    // The program name is dropped, so every remaining argument is either an option or DIR.
    const QStringList args = QCoreApplication::arguments().mid(1);
    const char* const usage = "usage: trellmoor-demo DIR [--other-case] [--all-packed]\n";
    trell::demo::DemoFolderOptions options;
    QString dir;
    for (const QString& a : args) {
        // Arguments are handled in order: --help or --version exits with 0 when reached, but an
        // unknown option or a second DIR earlier on the line exits with 2 first.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            QTextStream(stdout)
                << usage
                << "\nWrites a synthetic Lorvane game folder (the archive pair, DLC files, scenario files, a\n"
                   "registered-officer save and DataRes) for trying the editor without the game.\n\n"
                   "arguments:\n"
                   "  DIR           the folder to write (made when missing)\n\n"
                   "options:\n"
                   "  --other-case  spell the game's folders and files in other letter cases (PK/Data1.s13)\n"
                   "  --all-packed  leave every DLC file packed (by default DLC 102 is saved raw)\n"
                   "  --version     the program's version\n"
                   "  -h, --help    this help\n\n"
                   "exit codes:\n"
                   "  0  done\n"
                   "  2  bad usage\n"
                   "  3  the folder could not be written\n\n"
                   "example:\n"
                   "  trellmoor-demo ~/lorvane-demo\n";
            return 0;
        }
        if (a == QLatin1String("--version")) {
            QTextStream(stdout) << "trellmoor-demo " << trell::kVersion << " (" << trell::kBuildTag << ")\n";
            return 0;
        }
        if (a == QLatin1String("--other-case")) {
            options.otherCase = true;
        } else if (a == QLatin1String("--all-packed")) {
            options.rawDlcId = -1;
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            QTextStream(stderr) << "trellmoor-demo: unknown option " << a << '\n' << usage;
            return 2;
        } else if (dir.isEmpty()) {
            dir = a;
        } else {
            QTextStream(stderr) << "trellmoor-demo: unexpected argument " << a << '\n' << usage;
            return 2;
        }
    }
    // Without DIR nothing is written and the exit code is 2, the same as for an unknown option.
    if (dir.isEmpty()) {
        QTextStream(stderr) << "trellmoor-demo: missing DIR\n" << usage;
        return 2;
    }
    QString error;
    // Exit code 3 means writing failed; the reason from writeDemoGameFolder goes to stderr.
    if (!trell::demo::writeDemoGameFolder(dir, options, &error)) {
        QTextStream(stderr) << "trellmoor-demo: " << error << '\n';
        return 3;
    }
    // The paths are derived again with the same options, so the printed spelling matches what was
    // written.
    const trell::demo::DemoPaths p = trell::demo::demoPaths(dir, options);
    QTextStream out(stdout);
    out << "game folder: " << p.gamePath << '\n'
        << "shared scenario file: " << p.sharedFile << '\n'
        << "independent scenario file: " << p.secFile << '\n'
        << "base-game scenario file: " << p.baseGameFile << '\n'
        << "registered-officer save: " << p.registeredSave << '\n';
    return 0;
}
