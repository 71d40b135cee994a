#include "gui_fixture.h"

namespace trell::test {

void ScriptedPrompter::inform(QWidget*, Icon icon, const QString& title, const QString& text)
{
    shown.append({icon, title, text});
}

bool ScriptedPrompter::askOkCancel(QWidget*, Icon icon, const QString& title, const QString& text)
{
    shown.append({icon, title, text});
    if (okCancel.empty())
        return false;
    const bool a = okCancel.front();
    okCancel.pop_front();
    return a;
}

int ScriptedPrompter::ask(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList&, int,
                          int escapeIndex)
{
    shown.append({icon, title, text});
    if (choices.empty())
        return escapeIndex;
    const int a = choices.front();
    choices.pop_front();
    return a;
}

QString ScriptedPrompter::openFileName(QWidget*, const QString&, const QString&, const QString& filter)
{
    filters << filter;
    if (openFiles.empty())
        return {};
    const QString a = openFiles.front();
    openFiles.pop_front();
    return a;
}

QString ScriptedPrompter::saveFileName(QWidget*, const QString&, const QString& proposed, const QString& filter)
{
    filters << filter;
    proposedSaveNames << proposed;
    if (saveFiles.empty())
        return {};
    const QString a = saveFiles.front();
    saveFiles.pop_front();
    return a;
}

QString ScriptedPrompter::browseFolder(QWidget*, const QString&, const QString&)
{
    if (folders.empty())
        return {};
    const QString a = folders.front();
    folders.pop_front();
    return a;
}

} // namespace trell::test
