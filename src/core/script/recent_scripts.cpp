/*
 * Keeps the recent-scripts list in the settings file: reading gathers the keys in order, skipping
 * empty and repeated paths; adding puts a cleaned path first, trims to the limit and rewrites
 * every slot.
 */
#include "script/recent_scripts.h"

#include "settings/ini_file.h"

#include <QDir>

namespace trell {

namespace {

QString key(int i)
{
    // Keys count from one: i = 0 gives "Script1".
    return QStringLiteral("Script%1").arg(i + 1);
}

QStringList readList(const IniFile& ini)
{
    QStringList out;
    for (int i = 0; i < kRecentScriptCount; ++i) {
        const QString p = ini.readString(QLatin1String(kRecentScriptSection), key(i), QString());
        // Gaps close up; a path repeated in a later key keeps only its first place.
        if (!p.isEmpty() && !out.contains(p))
            out << p;
    }
    return out;
}

} // namespace

QStringList readRecentScripts(const QString& iniPath)
{
    IniFile ini;
    if (iniPath.isEmpty() || !ini.load(iniPath))
        return {};
    return readList(ini);
}

bool addRecentScript(const QString& iniPath, const QString& path, QString* error)
{
    IniFile ini;
    if (!ini.load(iniPath, error))
        return false;
    QStringList list = readList(ini);
    const QString clean = QDir::cleanPath(path);
    // The cleaned path makes "a/./b" and "a/b" match, so it moves to the front rather than
    // appearing twice.
    list.removeAll(clean);
    list.prepend(clean);
    while (list.size() > kRecentScriptCount)
        list.removeLast();
    for (int i = 0; i < kRecentScriptCount; ++i) {
        if (i < list.size())
            ini.writeString(QLatin1String(kRecentScriptSection), key(i), list[i]);
        else
            ini.removeKey(QLatin1String(kRecentScriptSection), key(i));
    }
    return ini.save(error);
}

} // namespace trell
