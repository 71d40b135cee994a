#pragma once
// A demo game folder for tests: DemoFixture writes a complete synthetic game folder (src/demo)
// into its own temporary directory and removes it when destroyed. Typical use:
//
//     DemoFixture fx;                       // default spelling, DLC 102 already saved raw
//     QVERIFY2(fx.ok(), qPrintable(fx.error()));
//     auto s = std::make_unique<Scenario>(); // a Scenario is ~2 MB: keep it off the stack
//     QVERIFY(OpenSecn(*s, fx.gamePath(), -1).ok());
//
// fx.paths() names every file (see src/demo/demo_folder.h); fx.scratch("x.s13") is a path in the
// same temporary directory but outside the game folder, for exports and other outputs.
// The file helpers below report failure by their result (false, or an empty array): wrap them in
// QVERIFY where it matters.

#include "demo_folder.h"
#include "model/scenario.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace trell::test {

class DemoFixture {
public:
    explicit DemoFixture(const demo::DemoFolderOptions& options = {});

    bool ok() const { return m_ok; }
    const QString& error() const { return m_error; }

    const demo::DemoPaths& paths() const { return m_paths; }
    const QString& gamePath() const { return m_paths.gamePath; } // ends with '/'
    QString dlc(int id) const { return m_paths.dlc(id); }
    QString scratch(const QString& name) const; // outside the game folder

private:
    QTemporaryDir m_dir;
    demo::DemoPaths m_paths;
    bool m_ok = false;
    QString m_error;
};

// Whole-file helpers; readFile returns an empty array when the file cannot be read.
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);
// Overwrites bytes at `pos` (the file keeps its size unless the bytes run past its end).
bool patchFile(const QString& path, qint64 pos, const QByteArray& bytes);
QByteArray le32(std::uint32_t v);
QByteArray le64(std::int64_t v);
std::uint32_t u32At(const QByteArray& data, qsizetype pos);
std::int64_t i64At(const QByteArray& data, qsizetype pos);

// A program as built beside the tests (build/<preset>/bin/NAME, NAME.exe on Windows); empty when
// it is not built.
QString programPath(const QString& name);
// trellmoor-cli as built beside the tests; empty when it is not built.
QString cliPath();
// One run of trellmoor-cli: exit code (-1 when it crashed or hung), standard output and error.
struct CliRun {
    int code = -1;
    QString out, err;
};
CliRun runCli(const QStringList& args);
// The environment of those runs: the user's data folder below, and an English locale whatever the
// locale of the test run (LC_ALL and LC_MESSAGES taken out, LANG=C.UTF-8), so that the messages
// are the same everywhere; a test of another language sets its own.
QProcessEnvironment cliEnvironment();
// The user's data folder that the commands run by runCli see: a temporary folder of the test
// process, so that their backups of game files never land in the real one.
QString cliDataHome();

// Everything a Scenario holds (blob, SecInfo, every table of both modes) as one byte image, to
// check that a failed operation changed nothing.
QByteArray scenarioImage(const Scenario& s);
// The bytes of one table of the open mode (by slot), and of every table of the open mode.
QByteArray tableImage(const Scenario& s, int slot);
QByteArray tablesImage(const Scenario& s);
// Fills every table of the Scenario with a recognisable pattern (as unsaved edits would).
void scribbleTables(Scenario& s, unsigned char seed);

} // namespace trell::test
