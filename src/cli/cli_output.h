#pragma once
// Where the commands write: -o OUT (a file, or - for standard output), never a game file or the
// file being read unless --force, an existing OUT backed up first as the editor's exports do;
// --in-place saves back into the source by the editor's save (with its backups). Commands that
// change a scenario check the result and report the findings in one line; --strict refuses a
// result with errors.

#include "cli_open.h"

namespace trell::cli {

// -o META and --force, for a command that writes one file.
void outputSpec(Spec& s, const char* meta, const QString& help, bool required);
// -o OUT, --in-place, --force and --strict, for the commands that change a scenario.
void changeSpec(Spec& s);

inline bool isStdStream(const QString& path)
{
    return path == QLatin1String("-");
}

// The stream for what a command reports about its work: standard output, or standard error
// while standard output carries the command's data (-o -).
QTextStream& status();
void setStdoutIsData(bool data);

// Before anything is opened: exactly one of -o OUT and --in-place. 0 or 2 (after the usage).
int checkChangeArgs(const Args& a);
// Refuses an OUT that is a game file (DATA0.S13, DATA1.S13, a DLC file) or one of `inputs`
// unless --force is given. 0 or 2.
int checkOutputPath(const Args& a, const QString& out, const QStringList& inputs);

// Reads standard input (--from -) whole, refusing more than `maxSize` bytes. 0 or 2.
int readStdin(qint64 maxSize, QByteArray& out);

// Writes bytes to OUT (- for standard output) as a whole or not at all, an existing file backed up
// first. 0 or 3.
int writeBytes(const QString& out, const QByteArray& bytes, QString* backupPath = nullptr);
// Exports the scenario to OUT (- for standard output) as 导出剧本数据 does, an existing file backed
// up first. 0 or 3.
int writeScenario(Scenario& s, const QString& out, QString* backupPath = nullptr);

// The end of a command that changed the scenario of `o`: the integrity check's findings in one
// line on standard error, --strict, then -o OUT (checked against the game's files, `inputs` and
// the source) or --in-place. `where` becomes the file written. 0, 1 (--strict), 2 or 3.
int finishChange(const Args& a, OpenedScenario& o, const QStringList& inputs, QString& where);

} // namespace trell::cli
