#pragma once
// Shared by table-export and table-import: the list named with --list and the refusal of input
// that cannot be used (exit 2, as for bad usage, but without the usage text).

#include "cli.h"
#include "text/list_desc.h"

namespace trell::cli {

// Prints the message on stderr and returns 2: the input was refused, nothing was written.
inline int refuse(const QString& message)
{
    QTextStream(stderr) << "trellmoor-cli: " << message << '\n';
    return 2;
}

inline QString listNames()
{
    QStringList names;
    for (const ListDesc& d : listDescs())
        names << d.name;
    return names.join(QStringLiteral(", "));
}

// The list of --list; null after printing the message (the caller returns 2).
inline const ListDesc* listFromArgs(const Args& a)
{
    const ListDesc* list = findList(a.value(QStringLiteral("--list")));
    if (!list)
        inputError(QStringLiteral("unknown list %1 (lists: %2)").arg(a.value(QStringLiteral("--list")), listNames()));
    return list;
}

} // namespace trell::cli
