/*
 * Reads and writes the program's settings file through IniFile, with every key in one section.
 * LoadSecIni reads the whole file into a TSecIni. When the file does not exist yet, it first
 * writes six default keys. Each save function loads the file again from disk, changes only its own
 * key or the recent section, and saves, so edits made to the file since start-up are kept.
 * readLanguage and readBackupKeep read one value without creating the file. Each write sets the
 * value in memory before it touches the file and reports a failure only through IniOutcome.
 */
#include "settings/sec_ini.h"

#include "settings/ini_file.h"
#include "util/backup.h"

#include <algorithm>

namespace trell {

namespace {

QString section()
{
    return QString::fromLatin1(kIniSection);
}

int backupKeepOf(const IniFile& file)
{
    // A missing key gives the default. A stored 0 or a negative number becomes 1, and anything
    // above kMaxBackupKeep becomes that maximum.
    return std::clamp(file.readInteger(section(), QStringLiteral("BackupKeep"), kDefaultBackupKeep), 1, kMaxBackupKeep);
}

QString languageOf(const QString& stored)
{
    // Only an exact match after trimming picks English. For example, " en " gives English, while
    // "EN", a blank or any other code gives Chinese.
    return stored.trimmed() == QLatin1String(kLanguageEnglish) ? QString::fromLatin1(kLanguageEnglish)
                                                               : QString::fromLatin1(kLanguageChinese);
}

} // namespace

QString readLanguage(const QString& fileName)
{
    IniFile file;
    // A file that cannot be loaded is treated like a missing key, and its reason is dropped.
    if (!file.load(fileName))
        return QString::fromLatin1(kLanguageChinese);
    return languageOf(file.readString(section(), QStringLiteral("Language"), QString()));
}

IniOutcome saveLanguage(TSecIni& ini, const QString& language)
{
    IniOutcome out;
    // The choice is stored in memory first, so it holds even when the load or save below fails.
    ini.Language = languageOf(language);
    IniFile file;
    // The file is reloaded rather than rebuilt from TSecIni, so every other key stays as it is on
    // disk.
    if (!file.load(ini.IniFile, &out.error)) {
        out.ok = false;
        return out;
    }
    file.writeString(section(), QStringLiteral("Language"), ini.Language);
    if (!file.save(&out.error))
        out.ok = false;
    return out;
}

int readBackupKeep(const QString& fileName)
{
    IniFile file;
    if (!file.load(fileName))
        return kDefaultBackupKeep;
    return backupKeepOf(file);
}

QString GetIniName(const AppPaths& paths)
{
    return paths.iniFile();
}

IniOutcome LoadSecIni(TSecIni& ini, const QString& fileName)
{
    IniOutcome out;
    ini.IniFile = fileName;
    IniFile file;
    if (!file.load(fileName, &out.error)) {
        out.ok = false;
        return out;
    }
    // Runs only after a successful load of a file that is not there. created is set only when the
    // defaults were saved, and a failed save still lets the reads below return the defaults just
    // put into the in-memory file.
    if (!file.exists()) {
        const TSecIni def;
        file.writeString(section(), QStringLiteral("GamePath"), QString());
        file.writeInteger(section(), QStringLiteral("Height"), def.fHeight);
        file.writeInteger(section(), QStringLiteral("Width"), def.fWidth);
        file.writeBool(section(), QStringLiteral("AutoDraw"), def.bAutoDraw);
        file.writeBool(section(), QStringLiteral("ShowGenRal"), def.bShowGenRal);
        file.writeBool(section(), QStringLiteral("GenClear"), def.bGenClear);
        if (file.save(&out.error))
            out.created = true;
        else
            out.ok = false;
    }
    const QString s = section();
    ini.GamePath = file.readString(s, QStringLiteral("GamePath"), QString());
    // These fallbacks repeat the TSecIni member defaults, so a missing key leaves the same value a
    // fresh TSecIni has.
    ini.fWidth = file.readInteger(s, QStringLiteral("Width"), 1123);
    ini.fHeight = file.readInteger(s, QStringLiteral("Height"), 759);
    ini.bAutoDraw = file.readBool(s, QStringLiteral("AutoDraw"), true);
    ini.bShowGenRal = file.readBool(s, QStringLiteral("ShowGenRal"), false);
    // bAutoBond has no key and is reset to false on every load.
    ini.bAutoBond = false;
    ini.bGenClear = file.readBool(s, QStringLiteral("GenClear"), false);
    ini.frmShowPosition = file.readInteger(s, QStringLiteral("ShowPosition"), 6);
    ini.BackupKeep =
        std::clamp(file.readInteger(s, QStringLiteral("BackupKeep"), kDefaultBackupKeep), 1, kMaxBackupKeep);
    ini.Language = languageOf(file.readString(s, QStringLiteral("Language"), QString()));
    ini.Recent.read(file);
    return out;
}

QString AddPathSlash(const QString& path)
{
    // A path that already ends with either separator is returned unchanged.
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    // For example, "C:\Game" gives "C:\Game\", while "C:/Game" or a mixed "C:\a/b" gets "/". An
    // empty string would become "/", which is why both callers screen out empty or blank paths
    // first.
    const bool backslashStyle = path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/'));
    return path + (backslashStyle ? QLatin1Char('\\') : QLatin1Char('/'));
}

namespace {

// Writes the recent list into the file as it is now on disk (hand edits kept).
IniOutcome writeRecent(const TSecIni& ini)
{
    IniOutcome out;
    IniFile file;
    if (!file.load(ini.IniFile, &out.error)) {
        out.ok = false;
        return out;
    }
    ini.Recent.write(file);
    if (!file.save(&out.error))
        out.ok = false;
    return out;
}

} // namespace

IniOutcome addRecent(TSecIni& ini, const RecentEntry& entry)
{
    ini.Recent.add(entry);
    return writeRecent(ini);
}

IniOutcome removeRecent(TSecIni& ini, const RecentEntry& entry)
{
    ini.Recent.remove(entry);
    return writeRecent(ini);
}

void completeGamePath(TSecIni& ini)
{
    // A blank or whitespace-only path is left as stored, so it never becomes a lone separator.
    if (!ini.GamePath.trimmed().isEmpty())
        ini.GamePath = AddPathSlash(ini.GamePath);
}

IniOutcome saveGamePath(TSecIni& ini, const QString& path)
{
    IniOutcome out;
    // An empty path returns a successful outcome and writes nothing.
    if (path.isEmpty())
        return out;
    // GamePath changes in memory before the write, so it keeps the new path even when the file
    // cannot be updated.
    ini.GamePath = AddPathSlash(path);
    // Read the file again so that whatever it holds now (hand edits included) is kept.
    IniFile file;
    if (!file.load(ini.IniFile, &out.error)) {
        out.ok = false;
        return out;
    }
    file.writeString(section(), QStringLiteral("GamePath"), ini.GamePath);
    if (!file.save(&out.error))
        out.ok = false;
    return out;
}

} // namespace trell
