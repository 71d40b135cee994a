// export PATH [--scenario ID] -o OUT: writes the scenario as a stand-alone file.

#include "cli_output.h"

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Writes the scenario as a stand-alone scenario file, as the editor's 导出剧本数据 does."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    cli::outputSpec(s, "OUT",
                    Cli::tr("the scenario file to write (- for standard output); an existing file is backed up first"),
                    true);
    s.example(QStringLiteral("trellmoor-cli export ~/Lorvane --scenario 3 -o scenario3.s13"));
}

// The scenario is opened first, then the output path is checked against o.files(), the files it
// was read from, and only then is it written.
int run(const cli::Args& a)
{
    const QString outPath = a.value(QStringLiteral("-o"));
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    if (const int rc = cli::checkOutputPath(a, outPath, o.files()))
        return rc;
    // writeScenario fills backup with the backup's path; it stays empty when nothing was backed
    // up, and then no backup line is printed.
    QString backup;
    if (const int rc = cli::writeScenario(*o.scenario, outPath, &backup))
        return rc;
    if (!backup.isEmpty())
        cli::status() << Cli::tr("backup of %1: %2").arg(outPath, backup) << '\n';
    // The report gives the blob size and, separately, the padding exportPadding computes for that
    // size.
    const qint64 size = o.scenario->msSecData.size();
    const int padding = exportPadding(size);
    cli::status() << (cli::isStdStream(outPath)
                          ? Cli::tr("exported %1 + %2 bytes to standard output").arg(size).arg(padding)
                          : Cli::tr("exported %1 + %2 bytes to %3").arg(size).arg(padding).arg(outPath))
                  << '\n';
    return 0;
}

// Registers "export" at static initialisation.
const cli::Registrar reg("export", describe, run);

} // namespace
