#pragma once
// The language of trellmoor-cli's messages for one run: English, or Chinese where the locale is
// Chinese or --language zh_CN is given. The messages, warnings, usage and help follow it; what a
// command writes as its result (the tables of dump, check, diff, fields …, the files, the swap log)
// is the same in every language, so that scripts and files never depend on the locale.

#include <QString>
#include <QStringList>

namespace trell::cli {

// The language a run would use without --language: LC_ALL, LC_MESSAGES or LANG, the first one set
// (a Chinese locale, zh…, gives zh_CN; C, POSIX and the rest en); on Windows, where none is set,
// the user's display language.
QString localeLanguage();

// The --language of a run.
struct LanguageChoice {
    QString language; // zh_CN or en: the option's, else localeLanguage()
    bool bad = false; // the option was given without a value, or with one other than zh_CN and en
    QString value;    // what was given, when bad
};
// Takes --language VALUE (or --language=VALUE) out of `args`, wherever it stands before a "--".
LanguageChoice takeLanguage(QStringList& args);

// Puts the catalogues of `language` into the application, before any message is made: those of
// the command line's texts and of core's messages (file errors, table-file and patch errors …).
// Core's texts that are part of results (list captions and codes, scenario names, check findings,
// the field reference, the swap log, import box names) are left as they are.
void useLanguage(const QString& language);

} // namespace trell::cli
