#pragma once
// Shared by table-export and table-import: the list named with --list and the refusal of input
// that cannot be used (exit 2, as for bad usage, but without the usage text).

#include "cli.h"
#include "table/list_table.h"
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

// "lvGeneral has no table in this scenario (PK independent scenario); it has lvI_General": the
// list of the same records that the mode has, when there is one.
inline QString noTableText(const ListDesc& list, TKT_SecMode mode)
{
    const QString modeName = mode == stSharePK ? Cli::tr("PK shared scenario")
                             : mode == stSecPK ? Cli::tr("PK independent scenario")
                                               : Cli::tr("base-game scenario");
    QString stem = list.name;
    stem.remove(QStringLiteral("I_"));
    for (const ListDesc& d : listDescs()) {
        QString other = d.name;
        other.remove(QStringLiteral("I_"));
        if (&d != &list && other == stem && listTable(d, mode).exists())
            return Cli::tr("%1 has no table in this scenario (%2); it has %3").arg(list.name, modeName, d.name);
    }
    return Cli::tr("%1 has no table in this scenario (%2)").arg(list.name, modeName);
}

// The list of --list; null after printing the message (the caller returns 2).
inline const ListDesc* listFromArgs(const Args& a)
{
    const ListDesc* list = findList(a.value(QStringLiteral("--list")));
    if (!list)
        inputError(Cli::tr("unknown list %1 (lists: %2)").arg(a.value(QStringLiteral("--list")), listNames()));
    return list;
}

} // namespace trell::cli
