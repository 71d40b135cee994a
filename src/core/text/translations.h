#pragma once
// The language of a program's texts. Each area of the source tree is written in one language (the
// editor and core in Chinese, the command line's own texts in English) and shown as written when no
// translation is loaded; another language comes from the translation catalogues built into the
// program (trellmoor_<area>_<language>.qm under :/i18n/), all loaded together. Which catalogues a
// program carries is decided where it is built: the editor carries the English of core and of the
// editor, trellmoor-cli the English of core and the Chinese of its own texts.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace trell {

// Puts the catalogues of `language` ("en", "zh_CN") carried by the program into the application,
// after taking out those of an earlier call; a language without catalogues loads none, so the
// texts are shown as written. Windows created afterwards show the language. Returns the names of
// the catalogues loaded.
// `keepsSource`, when given, names the translation contexts whose texts stay as written whatever
// the language (trellmoor-cli keeps core's texts of results so).
using ContextFilter = bool (*)(const char* context);
QStringList installTranslations(QCoreApplication& app, const QString& language, ContextFilter keepsSource = nullptr);

} // namespace trell
