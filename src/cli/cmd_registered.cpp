// registered SAVE [--simplified] [--datares DIR]: the list of the registered-officer import as the
// dialog shows it after loading the save: a line of column captions, then one line per listed
// record, tab-separated. Names are decoded from Big5 and, under a simplified-Chinese locale or
// with --simplified, shown in simplified characters.

#include "cli.h"
#include "cmd_registered_common.h"

#include "settings/app_paths.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"

#include <QFile>
#include <QFileInfo>

using namespace trell;

TRELL_CLI_COMMAND(cmdRegistered, "registered", "registered SAVE [--simplified] [--datares DIR]")
{
    const cli::Args a(args);
    if (!a.error().isEmpty())
        return cli::usageError(a.error());
    if (a.positional().size() != 1)
        return cli::usageError(QStringLiteral("registered needs one registered-officer save (editdata_pk.s13)"));

    RefLists names;
    QStringList problems;
    if (a.has(QStringLiteral("--datares"))) {
        const QString dir = a.value(QStringLiteral("--datares"));
        if (!QFileInfo(dir).isDir())
            return cli::badInput(QStringLiteral("--datares %1: no such folder").arg(dir));
        problems = LoadInfoLst(names, dir);
    } else {
        problems = LoadInfoLst(names, AppPaths::detect());
    }
    for (const QString& p : problems)
        QTextStream(stderr) << "trellmoor-cli: warning: " << p << '\n';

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
        return cli::fail(QStringLiteral("writing the output failed"));
    return 0;
}
