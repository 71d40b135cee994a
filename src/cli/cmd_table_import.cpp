// table-import: reads a TSV or CSV table file (as table-export writes it) into the table of one
// list and exports the scenario. A file with any error changes nothing and writes no OUT.

#include "cli_output.h"
#include "cmd_table_common.h"
#include "table/table_file.h"

using namespace trell;

namespace {

// Builds the spec that the parser turns into options, usage and help. Because --list and --from
// are marked required, a call without them is refused before run is reached.
void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Reads a TSV or CSV table file (as table-export writes it) into the table of one list "
                      "and writes the scenario to OUT. A file with any error changes nothing."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    s.value("--list", "NAME", Cli::tr("the list: lvGeneral, lvCity, …")).required();
    s.value("--from", "FILE", Cli::tr("the table file; - for standard input")).required();
    cli::changeSpec(s);
    s.example(QStringLiteral("trellmoor-cli table-import ~/Lorvane --scenario -1 --list lvCity --from cities.tsv "
                             "-o mod.s13"));
}

int run(const cli::Args& a)
{
    // A non-zero code from the change-argument check ends the command before any scenario is
    // opened or any file is read.
    if (const int rc = cli::checkChangeArgs(a))
        return rc;
    const QString from = a.value(QStringLiteral("--from"));
    const ListDesc* list = cli::listFromArgs(a);
    if (!list)
        return 2;
    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    Scenario& s = *o.scenario;
    // A list with no table in this scenario's mode is refused before the table file is read.
    if (!listTable(*list, s.mode()).exists())
        return cli::refuse(cli::noTableText(*list, s.mode()));

    QByteArray data;
    QString error;
    // A --from value that names a standard stream reads standard input, capped at
    // kMaxTableFileSize. Any other value is read as a file path, and a failure there is reported
    // together with the reader's error text.
    if (cli::isStdStream(from)) {
        if (const int rc = cli::readStdin(kMaxTableFileSize, data))
            return rc;
    } else if (!readTableFile(from, data, &error)) {
        return cli::refuse(Cli::tr("cannot read %1: %2").arg(from, error));
    }
    // The plan is built from the whole file, and the scenario is not touched until the plan is ok.
    // This is why a file with any error changes nothing and no OUT is written.
    const TableImportPlan plan = planTableImport(s, *list, data, detectTableFormat(data));
    if (!plan.ok()) {
        QTextStream err(stderr);
        for (const TableFileError& e : plan.errors)
            err << "trellmoor-cli: " << from << ": " << e.text() << '\n';
        // When the error list was cut short, the last line of the full error text follows the
        // errors that were kept.
        if (plan.errorsCut)
            err << "trellmoor-cli: " << from << ": " << plan.errorText().section(QLatin1Char('\n'), -1) << '\n';
        err << "trellmoor-cli: " << Cli::tr("nothing imported") << '\n';
        return 2;
    }
    // A clean plan can still fail to apply. The command then exits with the input error code
    // before finishChange, so no output is written.
    if (!applyTableImport(s, plan))
        return cli::inputError(Cli::tr("the import could not be applied"));
    QString where;
    // finishChange writes the result and fills where with the destination named in the status
    // line. Its non-zero code is passed on unchanged.
    if (const int rc = cli::finishChange(a, o, {from}, where))
        return rc;
    cli::status() << Cli::tr("%1 row(s) read, %2 field(s) of %3 record(s) changed; written to %4")
                         .arg(plan.rows)
                         .arg(plan.fields())
                         .arg(plan.records)
                         .arg(where)
                  << '\n';
    return 0;
}

const cli::Registrar reg("table-import", describe, run);

} // namespace
