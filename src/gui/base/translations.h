#pragma once
// The interface language of the editor. The program's texts are written in Chinese and shown as
// they are when no translation is loaded; another language comes from the translation catalogues
// built into the editor (one per area of the source tree, trellmoor_<area>_<language>.qm under
// :/i18n/), all loaded together.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace trell {

// Puts the catalogues of `language` ("en") into the application, after taking out those of an
// earlier call; Chinese ("zh_CN", or any language without catalogues) loads none, so the texts of
// the code are shown. Windows created afterwards show the language. Returns the names of the
// catalogues loaded.
QStringList installTranslations(QCoreApplication& app, const QString& language);

} // namespace trell
