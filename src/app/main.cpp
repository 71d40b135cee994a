// Start-up of the editor: the application object, the main window, and the command line.

#include "gui/main/uMain.h"
#include "settings/sec_ini.h"
#include "text/translations.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#endif

namespace {

#ifdef Q_OS_WIN
// The editor is a window program: started from a console (cmd, PowerShell) it has none of its
// own, so --help, --version and usage errors go to the console it was started from. Streams that
// were redirected (to a file, a pipe) are left as they are.
void attachParentConsole()
{
    const bool outRedirected = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
    const bool errRedirected = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
    if ((outRedirected && errRedirected) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected)
        std::freopen("CONOUT$", "w", stderr);
}
#endif

void describeOptions(QCommandLineParser& parser)
{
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
}

int usageError(const QString& text)
{
    QTextStream(stderr) << "trellmoor: " << text << '\n';
    return 2;
}

// The value of an integer option; false (after saying why) when it is not a whole number.
bool intOption(const QCommandLineParser& parser, const char* name, int& out)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int v = parser.value(option).trimmed().toInt(&ok);
    if (!ok) {
        usageError(QStringLiteral("--%1 needs a whole number, not '%2'").arg(option, parser.value(option)));
        return false;
    }
    out = v;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    attachParentConsole();
#endif
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << trell::kProgramName << ' ' << trell::kVersion << " (" << trell::kBuildTag << ")\n";
            return 0;
        }
        // Help needs no display: answer it before the GUI starts.
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0 || qstrcmp(argv[i], "--help-all") == 0) {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName(QString::fromUtf8(trell::kProgramName));
            QCommandLineParser parser;
            describeOptions(parser);
            parser.process(core); // prints the help and exits
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(trell::kProgramName));
    QApplication::setApplicationVersion(QString::fromUtf8(trell::kVersion));

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    trell::MainOptions options;
    if (!intOption(parser, "scenario", options.scenarioAtStart) ||
        !intOption(parser, "select", options.selectAtStart) || !intOption(parser, "edit", options.editAtStart))
        return 2;
    if ((parser.isSet(QStringLiteral("select")) || parser.isSet(QStringLiteral("edit"))) &&
        !parser.isSet(QStringLiteral("tab")))
        return usageError(QStringLiteral("--select and --edit need --tab to name the list"));
    options.demoFolder = parser.value(QStringLiteral("demo-folder"));
    if (!options.demoFolder.isEmpty() && !QFileInfo(options.demoFolder).isDir())
        return usageError(QStringLiteral("the demo folder '%1' does not exist (trellmoor-demo DIR writes one)")
                              .arg(options.demoFolder));
    options.tabAtStart = parser.value(QStringLiteral("tab"));
    if (!parser.positionalArguments().isEmpty())
        options.openAtStart = parser.positionalArguments().first();

    // The language chosen under 选项 → 语言 (or given for this run) applies from the start, before
    // any window exists.
    options.paths = trell::AppPaths::detect();
    QString language = trell::readLanguage(trell::GetIniName(options.paths));
    if (parser.isSet(QStringLiteral("language"))) {
        language = parser.value(QStringLiteral("language"));
        if (language != QLatin1String(trell::kLanguageChinese) && language != QLatin1String(trell::kLanguageEnglish))
            return usageError(QStringLiteral("unknown language '%1' (zh_CN or en)").arg(language));
    }
    trell::installTranslations(app, language);

    trell::TfrmMain w(options);
    w.show();
    return app.exec();
}
