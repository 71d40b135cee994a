#pragma once
// Shared by the commands registered and import-registered: reading the registered-officer save
// named on the command line. A save that cannot be used is bad input (exit 2), like a bad option.

#include "cli.h"
#include "import/bushou_save.h"

#include <QDir>

namespace trell::cli {

// Input that cannot be used (a file, a record number, an option): the reason on stderr, exit 2.
inline int badInput(const QString& message)
{
    QTextStream(stderr) << "trellmoor-cli: " << message << '\n';
    return 2;
}

int readStdin(qint64 maxSize, QByteArray& out); // cli_output.h

// The save of `path`; - reads it from standard input.
inline int loadRegisteredSave(const QString& path, BushouSave& save)
{
    BushouLoadOutcome r;
    if (path == QLatin1String("-")) {
        QByteArray bytes;
        if (const int rc = readStdin(64 * 1024 * 1024, bytes))
            return rc;
        r = parseBushouSave(bytes, save);
    } else {
        r = loadBushouSave(path, save);
    }
    const QString shown = path == QLatin1String("-") ? Cli::tr("standard input") : QDir::toNativeSeparators(path);
    switch (r.error) {
    case BushouLoadError::None: return 0;
    case BushouLoadError::Missing: return badInput(Cli::tr("%1: no such file").arg(shown));
    case BushouLoadError::Io: return badInput(Cli::tr("%1: cannot be read: %2").arg(shown, r.detail));
    case BushouLoadError::NotASave:
        return badInput(Cli::tr("%1: not a registered-officer save (it does not start with BushouCustom)").arg(shown));
    }
    return 2;
}

} // namespace trell::cli
