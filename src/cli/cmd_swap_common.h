#pragma once
// Shared by the commands swap and city-swap: the options of the output (the scenario to -o OUT
// or --in-place, the log to --log FILE) and writing them.

#include "cli_output.h"

#include <QByteArray>

namespace trell::cli {

inline void opsOutputSpec(Spec& s)
{
    changeSpec(s);
    s.value("--log", "FILE", Cli::tr("the log, one line each (UTF-8; - for standard output)"));
    s.value("--datares", "DIR",
            Cli::tr("the folder of the name lists for the log (default: the game's or the program's DataRes)"));
}

// Writes the scenario (-o OUT or --in-place) and then the log lines to --log FILE; the log only
// appears when the scenario was written.
inline int writeOpsResult(const Args& a, OpenedScenario& o, const QStringList& log, QString& where)
{
    const QString logPath = a.value(QStringLiteral("--log"));
    if (!logPath.isEmpty()) {
        QStringList read = o.files();
        if (const int rc = checkOutputPath(a, logPath, read))
            return rc;
        if (isStdStream(logPath) && isStdStream(a.value(QStringLiteral("-o"))))
            return usageError(Cli::tr("-o - and --log - cannot share standard output"));
        if (isStdStream(logPath))
            setStdoutIsData(true);
    }
    if (const int rc = finishChange(a, o, {logPath}, where))
        return rc;
    if (logPath.isEmpty())
        return kDone;
    QByteArray bytes;
    for (const QString& line : log) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (const int rc = writeBytes(logPath, bytes)) {
        note(Cli::tr("the scenario was written to %1, the log was not").arg(where));
        return rc;
    }
    return kDone;
}

} // namespace trell::cli
