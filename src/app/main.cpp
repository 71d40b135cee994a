// Start-up of the editor: the application object, the main window, and the command line.

#include "gui/base/translations.h"
#include "gui/main/uMain.h"
#include "settings/sec_ini.h"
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
                      QStringLiteral("Game folder to use, and open, while none is configured (the generated demo)."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("scenario"),
                      QStringLiteral("Open scenario <id> of the game folder at start (-1 shared, 0-10, DLC ids)."),
                      QStringLiteral("id")});
    parser.addOption({QStringLiteral("tab"),
                      QStringLiteral("Bring the tab of a list (lvCity, lvGeneral …) or a tab caption to the front."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("select"), QStringLiteral("Select record <id> of the list given with --tab."),
                      QStringLiteral("id")});
    parser.addOption({QStringLiteral("edit"),
                      QStringLiteral("Open the editor of the list given with --tab on record <id>."),
                      QStringLiteral("id")});
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("Interface language for this run: zh_CN (Chinese) or en (English); the "
                                     "setting of 选项 → 语言 is left as it is."),
                      QStringLiteral("code")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Scenario file (.s13) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    trell::MainOptions options;
    // The language chosen under 选项 → 语言 (or given for this run) applies from the start, before
    // any window exists.
    options.paths = trell::AppPaths::detect();
    QString language = trell::readLanguage(trell::GetIniName(options.paths));
    if (parser.isSet(QStringLiteral("language"))) {
        language = parser.value(QStringLiteral("language"));
        if (language != QLatin1String(trell::kLanguageChinese) && language != QLatin1String(trell::kLanguageEnglish)) {
            QTextStream(stderr) << "trellmoor: unknown language '" << language << "' (zh_CN or en)\n";
            return 2;
        }
    }
    trell::installTranslations(app, language);
    options.demoFolder = parser.value(QStringLiteral("demo-folder"));
    if (parser.isSet(QStringLiteral("scenario")))
        options.scenarioAtStart = parser.value(QStringLiteral("scenario")).toInt();
    options.tabAtStart = parser.value(QStringLiteral("tab"));
    if (parser.isSet(QStringLiteral("select")))
        options.selectAtStart = parser.value(QStringLiteral("select")).toInt();
    if (parser.isSet(QStringLiteral("edit")))
        options.editAtStart = parser.value(QStringLiteral("edit")).toInt();
    if (!parser.positionalArguments().isEmpty())
        options.openAtStart = parser.positionalArguments().first();

    trell::TfrmMain w(options);
    w.show();
    return app.exec();
}
