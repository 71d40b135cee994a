#pragma once
// Shared by the commands swap and city-swap: the name lists from --datares, the scenario from
// PATH and --scenario, and the output (the scenario exported to -o OUT, the log to --log FILE).

#include "cli.h"
#include "cli_open.h"
#include "container/scenario_io.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace trell::cli {

// Officer and city names from the DataRes folder given with --datares; without it the default
// names (the officer's id, "城市" + the city's id). A folder that does not exist is refused.
inline int loadOpsNames(const Args& a, RefLists& names)
{
    const QString dir = a.value(QStringLiteral("--datares"));
    if (dir.isEmpty()) {
        for (const NameListId id : {nlGeneral, nlCity}) {
            const NameListSpec& info = nameListSpec(id);
            FillDefNames(info.prefix ? QString::fromUtf8(info.prefix) : QString(), info.length, names[id]);
        }
        return 0;
    }
    if (!QFileInfo(dir).isDir())
        return fail(QStringLiteral("--datares %1: no such folder").arg(dir));
    for (const QString& problem : LoadInfoLst(names, dir))
        QTextStream(stderr) << "trellmoor-cli: warning: " << problem << '\n';
    return 0;
}

inline QString secnErrorText(const SecnOutcome& r)
{
    QString what;
    switch (r.error) {
    case SecnError::None: what = QStringLiteral("not loaded"); break;
    case SecnError::MissingFile: what = QStringLiteral("file not found"); break;
    case SecnError::Io: what = QStringLiteral("read or write error"); break;
    case SecnError::BadEntry: what = QStringLiteral("bad archive entry"); break;
    case SecnError::UnknownKind: what = QStringLiteral("not a scenario of a known kind"); break;
    case SecnError::Unpack: what = QStringLiteral("damaged packed scenario"); break;
    case SecnError::WrongMode: what = QStringLiteral("scenario of another kind or too short"); break;
    case SecnError::TooLarge: what = QStringLiteral("file too large"); break;
    case SecnError::NotOpen: what = QStringLiteral("no scenario open"); break;
    case SecnError::Unsupported: what = QStringLiteral("not supported"); break;
    case SecnError::Backup: what = QStringLiteral("the backup could not be made"); break;
    case SecnError::Busy:
    case SecnError::ChangedOutside:
    case SecnError::DamagedArchive:
    case SecnError::Recovery: return trell::cli::outcomeText(r);
    }
    return r.detail.isEmpty() ? what : what + QStringLiteral(": ") + r.detail;
}

// PATH is a stand-alone scenario file, or with --scenario ID the game folder (the shared scenario
// −1, built-in scenarios 0 to 10, DLC scenarios) or the DLC file itself.
inline int openOpsScenario(const Args& a, std::unique_ptr<Scenario>& out)
{
    const QString path = a.positional().first();
    auto s = std::make_unique<Scenario>();
    SecnOutcome r;
    if (a.has(QStringLiteral("--scenario"))) {
        bool ok = false;
        const int id = a.value(QStringLiteral("--scenario")).toInt(&ok, 10);
        if (!ok || (!isArchiveId(id) && !isDlcId(id)))
            return usageError(QStringLiteral("unknown scenario id: ") + a.value(QStringLiteral("--scenario")));
        const QString file = isDlcId(id) && QFileInfo(path).isDir() ? dlcPath(path, id) : path;
        r = OpenSecn(*s, file, id);
    } else {
        r = openSecFile(*s, path);
    }
    if (r.rolledBack)
        QTextStream(stderr) << rolledBackText() << '\n';
    if (!r.ok() || r.result != 1)
        return fail(QStringLiteral("cannot open %1: %2").arg(path, secnErrorText(r)));
    if (s->mode() != stSharePK && s->mode() != stSecPK)
        return fail(QStringLiteral("%1 is not a PK scenario").arg(path));
    out = std::move(s);
    return 0;
}

// Exports the scenario to -o OUT and writes the log lines (UTF-8, one per line) to --log FILE.
// The log file only appears when the export succeeded.
inline int writeOpsResult(const Args& a, Scenario& s, const QStringList& log)
{
    const QString out = a.value(QStringLiteral("-o"));
    const QString logPath = a.value(QStringLiteral("--log"));
    QSaveFile logFile(logPath);
    if (!logPath.isEmpty()) {
        QByteArray bytes;
        for (const QString& line : log) {
            bytes += line.toUtf8();
            bytes += '\n';
        }
        if (!logFile.open(QIODevice::WriteOnly) || logFile.write(bytes) != bytes.size())
            return fail(QStringLiteral("cannot write %1: %2").arg(logPath, logFile.errorString()));
    }
    const SecnOutcome e = exportSecn(s, out);
    if (!e.ok()) {
        logFile.cancelWriting();
        return fail(QStringLiteral("cannot export to %1: %2").arg(out, secnErrorText(e)));
    }
    if (!logPath.isEmpty() && !logFile.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(logPath, logFile.errorString()));
    return 0;
}

} // namespace trell::cli
