// info PATH [--scenario ID]: what a scenario source holds.

#include "cli_open.h"
#include "container/sec_file_kind.h"
#include "container/zp_stream.h"

#include <QFile>

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Shows what a scenario source holds: its kind, mode, sizes, SecID and name."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.example(QStringLiteral("trellmoor-cli info ~/Lorvane --scenario -1"));
}

// Opens the source as every command does, then prints one "key: value" line per property, plus the
// storage details that belong to an archive entry or a DLC file.
int run(const cli::Args& args)
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(args, o))
        return rc;
    const Scenario& s = *o.scenario;
    // Indexed by S_FType; any value above ftSec prints kinds[0].
    static const char* const kinds[] = {"archive", "DLC file", "scenario file"};
    QTextStream out(stdout);
    // The mode's internal name is followed by its entry in kSecModeNames.
    out << "source: " << kinds[s.SecInfo.S_FType <= ftSec ? s.SecInfo.S_FType : 0] << '\n'
        << "file: " << o.sourceFile << '\n'
        << "mode: " << (s.mode() == stSharePK ? "stSharePK" : "stSecPK") << " ("
        << QString::fromUtf8(kSecModeNames[s.mode()]) << ")\n"
        << "blob size: " << s.msSecData.size() << '\n'
        << "SecID: " << s.S13GlobalInfo.SecID << '\n'
        << "scenario id: " << s.SecInfo.S_ID << '\n'
        << "name: " << s.SecInfo.S_Name << '\n';
    // For an archive, the entry's position, stored length and flag come from o.entry.
    if (o.archive) {
        out << "entry position: " << o.entry.Pos << '\n'
            << "stored length: " << o.entry.Len << '\n'
            << "storage flag: " << o.entry.Flag << '\n';
    } else if (s.SecInfo.S_FType == ftDLC) {
        // A DLC file's header is parsed from its first 16 bytes; if the open or the parse fails,
        // the storage lines are left out without a message. Flag 0 prints as packed, any other
        // value as raw.
        QFile f(o.sourceFile);
        TKT_PackHeader h;
        if (f.open(QIODevice::ReadOnly) && readPackHeader(f.read(16), 0, h))
            out << "storage flag: " << h.Flag << " (" << (h.Flag == 0 ? "packed" : "raw") << ")\n"
                << "chunks: " << h.ChunkCount << " of " << h.ChunkSize << " bytes\n";
    }
    // 0 whether or not the storage lines were printed.
    return 0;
}

const cli::Registrar reg("info", describe, run);

} // namespace
