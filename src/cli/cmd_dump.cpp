// trellmoor-cli dump: every row of one table list, as the list's copy command puts it on the
// clipboard (header line of captions, one line per record in id order, tabs, CR LF).

#include "cli_open.h"
#include "cmd_table_common.h"

#include "container/scenario_io.h"
#include "settings/app_paths.h"
#include "settings/ref_lists.h"
#include "text/list_desc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

using namespace trell;

// Joins the name of every descriptor from listDescs() with ", ", in the order listDescs gives
// them; it is used only in the unknown-list message, so the user sees each value --list accepts.
QString listNames()
{
    QStringList names;
    for (const trell::ListDesc& d : trell::listDescs())
        names << d.name;
    return names.join(QStringLiteral(", "));
}

// Turns a failed open into one message. Busy, ChangedOutside, DamagedArchive and Recovery are
// handed whole to cli::outcomeText, and detail is ignored for them. The others get a short text
// with the detail appended after ": " when it is not empty, e.g. MissingFile with detail "x" gives
// "file not found: x". None is reached when the result is not 1 but no error was set.
QString openFailure(const trell::SecnOutcome& out)
{
    using trell::SecnError;
    QString what;
    switch (out.error) {
    case SecnError::None: what = Cli::tr("the scenario was not loaded"); break;
    case SecnError::MissingFile: what = Cli::tr("file not found"); break;
    case SecnError::Io: what = Cli::tr("read error"); break;
    case SecnError::BadEntry: what = Cli::tr("bad archive entry"); break;
    case SecnError::UnknownKind: what = Cli::tr("not a scenario of a known kind"); break;
    case SecnError::Unpack: what = Cli::tr("damaged packed scenario"); break;
    case SecnError::WrongMode: what = Cli::tr("scenario of another kind"); break;
    case SecnError::TooLarge: what = Cli::tr("file too large"); break;
    case SecnError::NotOpen: what = Cli::tr("nothing open"); break;
    case SecnError::Unsupported: what = Cli::tr("unsupported source"); break;
    case SecnError::Backup: what = Cli::tr("the backup could not be made"); break;
    case SecnError::Busy:
    case SecnError::ChangedOutside:
    case SecnError::DamagedArchive:
    case SecnError::Recovery: return trell::cli::outcomeText(out);
    }
    return out.detail.isEmpty() ? what : what + QStringLiteral(": ") + out.detail;
}

// Declares PATH as the one positional argument, the usual --scenario option, a required --list and
// an optional --datares folder for the name lists.
void describe(trell::cli::Spec& s)
{
    s.summary(Cli::tr("Prints every row of one list as the list's copy command puts it on the clipboard "
                      "(captions, then one tab-separated line per record)."));
    s.arg("PATH", trell::cli::pathHelp());
    s.scenario();
    s.value("--list", "NAME", Cli::tr("the list: lvGeneral, lvCity, … (an unknown name lists them)")).required();
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (武将.txt …)"));
    s.example(QStringLiteral("trellmoor-cli dump ~/Lorvane --scenario -1 --list lvCity"));
}

// Checks run cheapest first (list name, path, scenario id) so a bad argument is reported before
// any file is opened; only then come the name lists, the table check and the write.
int run(const trell::cli::Args& a)
{
    using namespace trell;
    // findList gives null for an unknown name; the message then quotes the name together with
    // every list that exists.
    const ListDesc* list = findList(a.value(QStringLiteral("--list")));
    if (!list)
        return cli::inputError(
            Cli::tr("unknown list %1 (lists: %2)").arg(a.value(QStringLiteral("--list")), listNames()));

    // PATH is the first positional argument, the one describe declares.
    const QString path = a.positional().front();
    const QFileInfo info(path);
    if (!info.exists())
        return cli::inputError(Cli::tr("%1: no such file or folder").arg(QDir::toNativeSeparators(path)));

    // haveId tells an absent --scenario apart from an explicit one; without it, id stays -1.
    bool haveId = a.has(QStringLiteral("--scenario"));
    int id = -1;
    if (haveId) {
        bool ok = false;
        id = a.value(QStringLiteral("--scenario")).toInt(&ok);
        // A non-number, or a number that is neither an archive id nor a DLC id, is a usage error.
        if (!ok || (!isArchiveId(id) && !isDlcId(id)))
            return cli::usageError(Cli::tr("--scenario takes -1, 0 to 10 or a DLC id"));
    }

    // The scenario is kept on the heap so the stand-alone branch can replace it with the one
    // cli::openScenario opened.
    auto s = std::make_unique<Scenario>();
    SecnOutcome out;
    // A folder is opened directly, through dlcPath for a DLC id. A file with a DLC id is opened as
    // that DLC, a file with any other id is refused, and a file without --scenario goes through
    // cli::openScenario.
    if (info.isDir()) {
        // A game folder: the shared scenario unless another is named.
        if (isDlcId(id))
            out = OpenSecn(*s, dlcPath(path, id), id);
        else
            out = OpenSecn(*s, path, id);
    } else if (haveId && isDlcId(id)) {
        // A file named together with a DLC id is opened as that DLC file.
        out = OpenSecn(*s, path, id);
    } else if (haveId) {
        return cli::usageError(Cli::tr("--scenario %1 needs the game folder, not a file").arg(id));
    } else {
        // A stand-alone file, opened (and a game file given for one answered) as every command does.
        cli::OpenedScenario o;
        if (const int rc = cli::openScenario(path, a, QStringLiteral("--scenario"), o))
            return rc;
        // cli::openScenario has already returned its own code on failure, so reaching here means
        // success; result is set to 1 so the check below passes.
        s = std::move(o.scenario);
        out.result = 1;
    }
    // The rollback notice goes to stderr even when the open succeeded, so stdout carries only the
    // table.
    if (out.rolledBack)
        QTextStream(stderr) << rolledBackText() << '\n';
    // Success needs both result 1 and ok(); anything else is reported with the path and
    // openFailure's text.
    if (out.result != 1 || !out.ok())
        return cli::inputError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), openFailure(out)));

    // The name lists come from --datares or from PATH; a nonzero code ends the command, and that
    // code is passed on.
    RefLists names;
    if (const int rc = cli::loadNameLists(a, path, names))
        return rc;

    // A list that has no rows in this kind of scenario: say which list has them, instead of a
    // header alone.
    if (!list->shownIn(s->mode()) && (!list->rowCount || list->rowCount(s->mode()) == 0))
        return cli::refuse(cli::noTableText(*list, s->mode()));
    // The text is built from the scenario together with the name lists, then converted to UTF-8
    // bytes before the write.
    const TextContext ctx{*s, names};
    const QByteArray text = dumpListText(*list, ctx, s->mode()).toUtf8();
    // stdout is opened as a QFile so the raw bytes are written and the written count can be
    // compared with the size. A failed open, a short write or a failed flush all count as a write
    // error.
    QFile stdoutFile;
    if (!stdoutFile.open(stdout, QIODevice::WriteOnly) || stdoutFile.write(text) != text.size() || !stdoutFile.flush())
        return cli::writeError(Cli::tr("writing to standard output failed"));
    // 0 only after every byte reached standard output.
    return 0;
}

// The registrar at namespace scope registers "dump" with its help and run function during static
// initialisation.
const trell::cli::Registrar reg("dump", describe, run);

} // namespace
