/*
 * Works out where the settings file, the DataRes folders and the backup folder are, from the
 * executable's folder and the platform's standard locations. detect() fills the fields once.
 * iniFile(), installedLayout(), dataResDir() and dataFile() check the file system on every call,
 * so a DataRes folder that appears beside the executable after detect() still takes over from
 * installedDataRes. dataFile() gives the user's own copy only for a file that isWrittenBack()
 * names, and only when that copy exists as a file.
 */
#include "settings/app_paths.h"

#include "util/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace trell {

namespace {

// Where an installation keeps DataRes, seen from its bin/ folder.
const char* const kInstalledDataRes = "/../share/trellmoor/DataRes";

QString join(const QString& dir, const QString& name)
{
    // With an empty folder the name is returned as it stands, not joined to anything.
    return dir.isEmpty() ? name : QDir(dir).filePath(name);
}

} // namespace

AppPaths AppPaths::detect()
{
    AppPaths p;
    p.exeDir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    // Settings roam with the user (%APPDATA%), backups and written-back lists stay on this
    // machine (%LOCALAPPDATA%), as Windows programs keep them.
    QString config = qEnvironmentVariable("APPDATA");
    // When APPDATA is unset or empty, Qt's generic configuration location is used instead;
    // LOCALAPPDATA falls back the same way below.
    if (config.isEmpty())
        config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString data = qEnvironmentVariable("LOCALAPPDATA");
    if (data.isEmpty())
        data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The environment gives backslashes; converting them lets later joins and path comparisons
    // work with '/' alone.
    config = QDir::fromNativeSeparators(config);
    data = QDir::fromNativeSeparators(data);
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // When no configuration location is known, configDir is the executable's folder, so iniFile()
    // still has a folder to use.
    p.configDir = config.isEmpty() ? p.exeDir : QDir(config).filePath(QStringLiteral("Trellmoor"));
    p.userDataRes = data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Trellmoor/DataRes"));
    // Backups go to <data>/Trellmoor/backups, or to <configDir>/backups when there is no data
    // location.
    p.backupDir = QDir(data.isEmpty() ? p.configDir : QDir(data).filePath(QStringLiteral("Trellmoor")))
                      .filePath(QStringLiteral("backups"));

    // Installed layout: <prefix>/bin/trellmoor and <prefix>/share/trellmoor/DataRes; else any of
    // the platform's data folders.
    const QString relative = QDir::cleanPath(p.exeDir + QLatin1String(kInstalledDataRes));
    if (QFileInfo(relative).isDir()) {
        p.installedDataRes = relative;
    } else {
        const QString found = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("trellmoor/DataRes"), QStandardPaths::LocateDirectory);
        // The computed relative path is kept even when it is not a folder, so installedDataRes is
        // never left empty by detect().
        p.installedDataRes = found.isEmpty() ? relative : found;
    }
    return p;
}

QString AppPaths::iniFile() const
{
    const QString name = QString::fromUtf8(kIniFileName);
    // For example, a writable exeDir in a non-installed layout gives exeDir/Trellmoor.ini, and an
    // installed layout gives configDir/Trellmoor.ini. An empty configDir always falls back to
    // exeDir.
    if ((canWriteInDir(exeDir) && !installedLayout()) || configDir.isEmpty())
        return join(exeDir, name);
    return join(configDir, name);
}

bool AppPaths::installedLayout() const
{
    // A DataRes folder beside the executable makes the layout portable, even when
    // share/trellmoor/DataRes is there as well.
    return !exeDir.isEmpty() && !portableDataRes() &&
           QFileInfo(QDir::cleanPath(exeDir + QLatin1String(kInstalledDataRes))).isDir();
}

bool AppPaths::portableDataRes() const
{
    return QFileInfo(join(exeDir, QStringLiteral("DataRes"))).isDir();
}

QString AppPaths::dataResDir() const
{
    if (portableDataRes())
        return join(exeDir, QStringLiteral("DataRes"));
    return installedDataRes;
}

bool AppPaths::isWrittenBack(const QString& fileName)
{
    return fileName == QString::fromUtf8(kGeneralNamesFile);
}

QString AppPaths::dataFile(const QString& fileName) const
{
    // For example, dataFile("武将.txt") returns userDataRes/武将.txt when that file exists, while
    // "兵种.txt" always comes from dataResDir().
    if (isWrittenBack(fileName) && !userDataRes.isEmpty()) {
        const QString user = join(userDataRes, fileName);
        if (QFileInfo(user).isFile())
            return user;
    }
    return join(dataResDir(), fileName);
}

} // namespace trell
