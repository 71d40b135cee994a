#include "text/shown_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <map>

namespace trell {

namespace {

// The texts looked up so far, by context (the pointer of one of the context constants, or any
// other context string) and Chinese text. Used on the application's thread only.
struct ShownCache {
    std::map<const char*, QHash<QString, QString>> byContext;
    bool translating = false;
};

ShownCache& cache()
{
    static ShownCache c;
    return c;
}

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString translated(const char* context, const QString& chinese)
{
    return QCoreApplication::translate(context, chinese.toUtf8().constData());
}

} // namespace

QString shownText(const char* context, const QString& chinese)
{
    if (chinese.isEmpty())
        return chinese;
    if (!onApplicationThread())
        return translated(context, chinese);
    if (!cache().translating)
        return chinese;
    QHash<QString, QString>& texts = cache().byContext[context];
    auto it = texts.constFind(chinese);
    if (it == texts.cend())
        it = texts.insert(chinese, translated(context, chinese));
    return it.value();
}

void languageChanged(bool translating)
{
    cache().byContext.clear();
    cache().translating = translating;
}

} // namespace trell
