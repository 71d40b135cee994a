/*
 * Loads every translation catalogue of one language from the resource folder into the application,
 * and replaces whatever an earlier call installed. installTranslations first removes and deletes
 * the translators it tagged by object name, then calls languageChanged(false). It then loads the
 * matching catalogues in name order, wraps each one in FilteredTranslator when a context filter is
 * given, tags it and installs it. Last, it calls languageChanged with whether any catalogue
 * loaded. The installed translators are children of the application, so they live until it ends or
 * a later call removes them.
 */
#include "text/translations.h"

#include "text/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace trell {

namespace {

const char* const kCatalogueFolder = ":/i18n";
// The object name that marks the translators this module installed, so a later call finds them.
const char* const kTranslatorName = "trellmoor-translation";

// A catalogue that leaves the texts of some contexts as written.
class FilteredTranslator : public QTranslator {
public:
    // Takes ownership of the loaded catalogue. Lookups in contexts the filter accepts never reach
    // it.
    FilteredTranslator(std::unique_ptr<QTranslator> inner, ContextFilter keepsSource)
        : m_inner(std::move(inner))
        , m_keepsSource(keepsSource)
    {
    }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // Qt treats an empty result as no translation and asks the other installed translators.
        // Every catalogue of one call is wrapped with the same filter, so a kept context ends up
        // shown as written.
        return m_keepsSource(context) ? QString() : m_inner->translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return m_inner->isEmpty(); }

private:
    std::unique_ptr<QTranslator> m_inner;
    ContextFilter m_keepsSource;
};

// The catalogues of a language, in name order: trellmoor_core_en.qm, trellmoor_gui_main_en.qm …
QStringList cataloguesOf(const QString& language)
{
    const QDir dir(QString::fromLatin1(kCatalogueFolder));
    // For language "en" the pattern is "trellmoor_*_en.qm". A language given as "zh" does not
    // match files ending in "_zh_CN.qm".
    return dir.entryList({QStringLiteral("trellmoor_*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
}

} // namespace

QStringList installTranslations(QCoreApplication& app, const QString& language, ContextFilter keepsSource)
{
    // Only direct children with this object name are taken, so translators installed elsewhere
    // stay in place.
    for (QTranslator* t :
         app.findChildren<QTranslator*>(QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    languageChanged(false);
    QStringList loaded;
    const QDir dir(QString::fromLatin1(kCatalogueFolder));
    for (const QString& name : cataloguesOf(language)) {
        auto catalogue = std::make_unique<QTranslator>();
        // A catalogue that fails to load is skipped, and the others still load.
        if (!catalogue->load(dir.filePath(name)))
            continue;
        // Without a filter, the plain catalogue leaves the unique_ptr and is installed as it is.
        QTranslator* t = keepsSource ? new FilteredTranslator(std::move(catalogue), keepsSource) : catalogue.release();
        // Parenting to the application gives it ownership, and the object name lets the next call
        // find the translator.
        t->setParent(&app);
        t->setObjectName(QString::fromLatin1(kTranslatorName));
        if (!QCoreApplication::installTranslator(t)) {
            delete t;
            continue;
        }
        loaded << name;
    }
    languageChanged(!loaded.isEmpty());
    return loaded;
}

} // namespace trell
