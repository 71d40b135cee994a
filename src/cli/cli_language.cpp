#include "cli_language.h"

#include "settings/sec_ini.h"
#include "text/shown_text.h"
#include "text/translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace trell::cli {

namespace {

const char* const kLanguageOption = "--language";

// The translation contexts of core's texts that are part of results: what dump, table-export,
// check, diff, fields, info, registered and map print, the swap log, and the names of the import's
// boxes that the options take.
const char* const kResultContexts[] = {
    kCodesContext,       kColumnContext,   kTabContext,      kCellContext, "ScenarioName",  "RepLog",
    "RefTargets",        "IntegrityCheck", "FieldReference", "CityMap",    "RelationGraph", "trell::Choices",
    "trell::BattleHelp", "BushouImport",   "SecnImport",     "NameList",
};

bool isResultContext(const char* context)
{
    for (const char* c : kResultContexts) {
        if (qstrcmp(c, context) == 0)
            return true;
    }
    return false;
}

QString fromLocaleName(const QString& name)
{
    return name.startsWith(QLatin1String("zh")) ? QString::fromLatin1(kLanguageChinese)
                                                : QString::fromLatin1(kLanguageEnglish);
}

} // namespace

QString localeLanguage()
{
    // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(var);
        if (!value.isEmpty())
            return fromLocaleName(value);
    }
#ifdef Q_OS_WIN
    const QStringList ui = QLocale::system().uiLanguages();
    if (!ui.isEmpty())
        return fromLocaleName(ui.first()); // zh-CN, zh-Hans-CN …
#endif
    return QString::fromLatin1(kLanguageEnglish);
}

LanguageChoice takeLanguage(QStringList& args)
{
    LanguageChoice c;
    QString chosen;
    const QString option = QString::fromLatin1(kLanguageOption);
    const QString prefix = option + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size();) {
        const QString& w = args[i];
        if (w == QLatin1String("--"))
            break;
        if (w == option) {
            if (i + 1 >= args.size()) {
                c.bad = true;
                args.remove(i);
                continue;
            }
            chosen = args[i + 1];
            args.remove(i, 2);
        } else if (w.startsWith(prefix)) {
            chosen = w.mid(prefix.size());
            args.remove(i);
        } else {
            ++i;
            continue;
        }
        if (chosen != QLatin1String(kLanguageChinese) && chosen != QLatin1String(kLanguageEnglish)) {
            c.bad = true;
            c.value = chosen;
        }
    }
    c.language = chosen.isEmpty() || c.bad ? localeLanguage() : chosen;
    return c;
}

void useLanguage(const QString& language)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        installTranslations(*app, language, isResultContext);
    // List texts are shown as stored, with no lookup.
    languageChanged(false);
}

} // namespace trell::cli
