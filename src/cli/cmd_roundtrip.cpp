// roundtrip PATH [--scenario ID]: open, store the tables without edits, and check that the blob is
// byte for byte the blob as loaded.

#include "cli_open.h"
#include "container/table_directory.h"

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Opens the scenario, stores its tables without edits and checks that the data is byte "
                      "for byte as loaded (exit 2 when it is not)."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.example(QStringLiteral("trellmoor-cli roundtrip ~/Lorvane --scenario 3"));
}

int run(const cli::Args& args)
{
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(args, o))
        return rc;
    Scenario& s = *o.scenario;
    const QByteArray loaded = s.msSecData; // shared until the store detaches the scenario's copy
    if (!StoreSecnTables(s, s.mode()))
        return cli::inputError(Cli::tr("the tables could not be stored into the blob"));
    if (s.msSecData.size() != loaded.size())
        return cli::inputError(Cli::tr("blob size changed from %1 to %2").arg(loaded.size()).arg(s.msSecData.size()));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        if (loaded[i] != s.msSecData[i])
            return cli::inputError(Cli::tr("blob differs at offset %1").arg(i));
    }
    QTextStream(stdout) << Cli::tr("identical: %1 bytes").arg(loaded.size()) << '\n';
    return 0;
}

const cli::Registrar reg("roundtrip", describe, run);

} // namespace
