/*
 * Support for tests: a fixture that writes a demo game folder into its own temporary directory,
 * whole-file and byte-level helpers, a runner for trellmoor-cli in a fixed environment, and byte
 * images of a Scenario for before-and-after comparison. scenarioImage and scribbleTables both walk
 * forEachTable, so they cover the same tables in the same order.
 */
#include "demo_fixture.h"

#include "container/table_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstring>

namespace trell::test {

DemoFixture::DemoFixture(const demo::DemoFolderOptions& options)
{
    // A failed temporary directory leaves m_ok false with the reason in m_error.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot create a temporary folder");
        return;
    }
    const QString game = m_dir.path() + QStringLiteral("/game");
    // Paths are filled before writing, so paths() is valid even when writing fails.
    m_paths = demo::demoPaths(game, options);
    // Succeeds only when both the game folder and the out folder for scratch() exist.
    m_ok = demo::writeDemoGameFolder(game, options, &m_error) && QDir().mkpath(m_dir.path() + QStringLiteral("/out"));
}

QString DemoFixture::scratch(const QString& name) const
{
    return m_dir.path() + QStringLiteral("/out/") + name;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Truncate drops any old tail; a short write or failed flush counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

bool patchFile(const QString& path, qint64 pos, const QByteArray& bytes)
{
    QFile f(path);
    // ReadWrite does not truncate, so bytes outside the patch stay as they were.
    return f.open(QIODevice::ReadWrite) && f.seek(pos) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray le32(std::uint32_t v)
{
    // Copies the value's bytes in host order, little-endian on the usual platforms.
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray le64(std::int64_t v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 8);
}

std::uint32_t u32At(const QByteArray& data, qsizetype pos)
{
    std::uint32_t v = 0;
    // A position that does not fit four bytes yields 0 instead of reading past the end.
    if (pos >= 0 && pos + 4 <= data.size())
        std::memcpy(&v, data.constData() + pos, 4);
    return v;
}

std::int64_t i64At(const QByteArray& data, qsizetype pos)
{
    std::int64_t v = 0;
    if (pos >= 0 && pos + 8 <= data.size())
        std::memcpy(&v, data.constData() + pos, 8);
    return v;
}

QString programPath(const QString& name)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString& file = name;
#endif
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + file;
    // A missing or non-executable file gives an empty path.
    return QFileInfo(path).isExecutable() ? path : QString();
}

QString cliPath()
{
    return programPath(QStringLiteral("trellmoor-cli"));
}

QString cliDataHome()
{
    // Static: created on first call, shared by every run in this process, removed at exit.
    static QTemporaryDir home;
    return home.path();
}

QProcessEnvironment cliEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
    env.insert(QStringLiteral("LOCALAPPDATA"), cliDataHome()); // the same folder on Windows
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

CliRun runCli(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(cliEnvironment());
    // With an empty cliPath the start fails, waitForFinished returns false and the run reports
    // code −1.
    p.start(cliPath(), args);
    CliRun r;
    if (!p.waitForFinished(60000)) {
        r.err = QStringLiteral("trellmoor-cli did not finish: %1").arg(p.errorString());
        return r;
    }
    // Crashes map to −1; waitForFinished gives up after 60 seconds.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    if (r.code == -1) // crashed: say so, for the test that fails on it
        r.err += QStringLiteral("\ntrellmoor-cli crashed: %1").arg(p.errorString());
    return r;
}

namespace {

template <class F>
void forEachTable(Scenario& s, F f)
{
    // The global info is one struct, viewed as a one-element span.
    f(std::as_writable_bytes(std::span(&s.S13GlobalInfo, 1)));
    f(asBytes(s.S13CityArr));
    f(asBytes(s.S13PowerArr));
    f(asBytes(s.S13CorpsArr));
    f(asBytes(s.S13ItemsArr));
    f(asBytes(s.S13ItemsPKI_Arr));
    f(asBytes(s.S13GeneralPKArr));
    f(asBytes(s.S13GeneralPKI_Arr));
    f(asBytes(s.S13PassArr));
    f(asBytes(s.S13TribeArr));
    f(asBytes(s.S13TribeTypeArr));
    f(asBytes(s.S13ArmArr));
    f(asBytes(s.S13TacticArr));
    f(asBytes(s.S13PowColorArr));
    f(asBytes(s.S13BondArr));
    f(asBytes(s.S13CityTechPKArr));
    f(asBytes(s.S13MinisterArr));
    f(asBytes(s.S13CGSetsArr));
    f(asBytes(s.S13WarScenePKArr));
    f(asBytes(s.S13PKPrestigeArr));
    f(asBytes(s.S13PKTacticalArr));
    f(asBytes(s.S13PKMonarchCmdArr));
}

} // namespace

QByteArray scenarioImage(const Scenario& s)
{
    QByteArray img;
    img += s.msSecData;
    const TKT_SecInfo& i = s.SecInfo;
    // Each string ends with a NUL so neighbouring fields cannot run together.
    img += i.S_FileName.toUtf8() + '\0' + i.S_Name.toUtf8() + '\0';
    img += le32(std::uint32_t(i.S_ID)) + le64(i.S_Pos) + le32(i.S_Len) + char(i.S_FType) + char(i.s_SecMode);
    // forEachTable takes a mutable Scenario; this lambda only reads.
    forEachTable(const_cast<Scenario&>(s), [&img](std::span<std::byte> t) {
        img.append(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
    });
    return img;
}

QByteArray tableImage(const Scenario& s, int slot)
{
    const auto t = secnTableBytes(s, s.mode(), slot);
    return QByteArray(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
}

QByteArray tablesImage(const Scenario& s)
{
    QByteArray img;
    // Concatenates slots 0 to kSecnSlotCount − 1 of the open mode.
    for (int slot = 0; slot < kSecnSlotCount; ++slot)
        img += tableImage(s, slot);
    return img;
}

void scribbleTables(Scenario& s, unsigned char seed)
{
    unsigned char v = seed;
    forEachTable(s, [&v](std::span<std::byte> t) {
        for (std::byte& b : t)
            b = std::byte(v += 7);
    });
}

} // namespace trell::test
