// Start-up of the editor: the application object, the main window, and the command line.

#include "main/uMain.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << trell::kProgramName << ' ' << trell::kVersion << " (" << trell::kBuildTag << ")\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(trell::kProgramName));
    QApplication::setApplicationVersion(QString::fromUtf8(trell::kVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lorvane scenario editor"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("version"), QStringLiteral("Print the version and exit.")});
    parser.addOption({QStringLiteral("demo-folder"),
                      QStringLiteral("Game folder to use when none is configured (the generated demo)."),
                      QStringLiteral("dir")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Scenario file to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    trell::TfrmMain w;
    w.show();
    return app.exec();
}
