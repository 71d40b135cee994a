#include "text/translations.h"

#include "text/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace trell {

namespace {

const char* const kCatalogueFolder = ":/i18n";
// The object name that marks the translators this module installed, so a later call finds them.
const char* const kTranslatorName = "trellmoor-translation";

// The catalogues of a language, in name order: trellmoor_core_en.qm, trellmoor_gui_main_en.qm …
QStringList cataloguesOf(const QString& language)
{
    const QDir dir(QString::fromLatin1(kCatalogueFolder));
    return dir.entryList({QStringLiteral("trellmoor_*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
}

} // namespace

QStringList installTranslations(QCoreApplication& app, const QString& language)
{
    for (QTranslator* t :
         app.findChildren<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    languageChanged(false);
    QStringList loaded;
    const QDir dir(QString::fromLatin1(kCatalogueFolder));
    for (const QString& name : cataloguesOf(language)) {
        auto* t = new QTranslator(&app);
        t->setObjectName(QString::fromLatin1(kTranslatorName));
        if (!t->load(dir.filePath(name)) || !QCoreApplication::installTranslator(t)) {
            delete t;
            continue;
        }
        loaded << name;
    }
    languageChanged(!loaded.isEmpty());
    return loaded;
}

} // namespace trell
