// registered SAVE [--simplified] [--datares DIR]: the list of the registered-officer import as the
// dialog shows it after loading the save: a line of column captions, then one line per listed
// record, tab-separated. Names are decoded from Big5 and, under a simplified-Chinese locale or
// with --simplified, shown in simplified characters.

#include "cli_open.h"
#include "cmd_registered_common.h"

#include "settings/app_paths.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"

#include <QFile>
#include <QFileInfo>

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Prints the list of the registered-officer import (导入登陆武将) of a save: the column captions, "
                      "then one tab-separated line per officer."));
    s.arg("SAVE", Cli::tr("the game's registered-officer save (editdata_pk.s13; - for standard input)"));
    s.flag("--simplified", Cli::tr("names in simplified characters (the default under a simplified-Chinese locale)"));
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (武将.txt …)"));
    s.example(QStringLiteral("trellmoor-cli registered ~/Lorvane/editdata_pk.s13 --simplified"));
}

int run(const cli::Args& a)
{

    RefLists names;
    if (const int rc = cli::loadNameLists(a, a.positional().first(), names))
        return rc;

    BushouSave save;
    if (const int rc = cli::loadRegisteredSave(a.positional().first(), save))
        return rc;

    const TGBBIG5Convert convert;
    const BushouNameStyle style{convert, a.has(QStringLiteral("--simplified")) || systemUsesSimplifiedChinese()};
    QString text = bushouColumnCaptions().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const BushouListRow& row : bushouListRows(save, names, style))
        text += row.texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        return cli::writeError(Cli::tr("writing to standard output failed"));
    return 0;
}

const cli::Registrar reg("registered", describe, run);

} // namespace
