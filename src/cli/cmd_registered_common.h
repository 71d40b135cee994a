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

inline int loadRegisteredSave(const QString& path, BushouSave& save)
{
    const BushouLoadOutcome r = loadBushouSave(path, save);
    const QString shown = QDir::toNativeSeparators(path);
    switch (r.error) {
    case BushouLoadError::None: return 0;
    case BushouLoadError::Missing: return badInput(QStringLiteral("%1: no such file").arg(shown));
    case BushouLoadError::Io: return badInput(QStringLiteral("%1: cannot be read: %2").arg(shown, r.detail));
    case BushouLoadError::NotASave:
        return badInput(
            QStringLiteral("%1: not a registered-officer save (it does not start with BushouCustom)").arg(shown));
    }
    return 2;
}

} // namespace trell::cli
