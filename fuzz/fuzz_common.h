#pragma once
// Helpers shared by the fuzz targets.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace trell::fuzz {

// A file of this process in the temporary folder, for targets that open files by name; removed
// when the fuzzer exits.
class ScratchFile {
public:
    explicit ScratchFile(const char* name)
        : m_path(QDir(QDir::tempPath())
                     .filePath(QStringLiteral("trellmoor-fuzz-%1-%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QLatin1String(name))))
    {
    }
    ~ScratchFile() { QFile::remove(m_path); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

inline bool writeScratch(const QString& path, const char* data, qsizetype size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data, size) == size && f.flush();
}

} // namespace trell::fuzz
