// roundtrip PATH [--scenario ID]: open, store the tables without edits, and check that the blob is
// byte for byte the blob as loaded.

#include "cli_open.h"
#include "container/table_directory.h"

using namespace trell;

TRELL_CLI_COMMAND(cmdRoundtrip, "roundtrip", "roundtrip PATH [--scenario ID]")
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(cli::Args(args), o))
        return rc;
    Scenario& s = *o.scenario;
    const QByteArray loaded = s.msSecData; // shared until the store detaches the scenario's copy
    if (!StoreSecnTables(s, s.mode()))
        return cli::fail(QStringLiteral("the tables could not be stored into the blob"));
    if (s.msSecData.size() != loaded.size())
        return cli::fail(QStringLiteral("blob size changed from %1 to %2").arg(loaded.size()).arg(s.msSecData.size()));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        if (loaded[i] != s.msSecData[i])
            return cli::fail(QStringLiteral("blob differs at offset %1").arg(i));
    }
    QTextStream(stdout) << "identical: " << loaded.size() << " bytes\n";
    return 0;
}
