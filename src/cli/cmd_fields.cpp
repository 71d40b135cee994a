// fields [--list NAME] [--markdown]: the field reference of every table, or of one.

#include "cli.h"
#include "text/field_reference.h"

using namespace trell;

namespace {

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Prints the field reference: every field of every table with its offset, width, "
                      "signedness, range, none value, choice source, list column and meaning."));
    s.value("--list", "NAME", Cli::tr("only the table of a record type (TS13Tactic) or of a list (lvTactic)"));
    s.flag("--markdown", Cli::tr("Markdown, as docs/fields.md holds it, instead of tab-separated text"));
    s.example(QStringLiteral("trellmoor-cli fields --list lvTactic"));
    s.example(QStringLiteral("trellmoor-cli fields --markdown > fields.md"));
}

// Without --list, only stays empty and the whole reference is printed. referenceTableNamed accepts
// a record type or a list name, and gives nothing for any other name.
int run(const cli::Args& args)
{
    std::optional<RecordType> only;
    if (args.has(QStringLiteral("--list"))) {
        const QString name = args.value(QStringLiteral("--list"));
        only = referenceTableNamed(name);
        if (!only)
            return cli::inputError(Cli::tr("no table or list is named %1").arg(name));
    }
    // The text goes to stdout through a QTextStream, which is flushed when it is destroyed at the
    // end of run.
    QTextStream out(stdout);
    out << (args.has(QStringLiteral("--markdown")) ? fieldReferenceMarkdown(only) : fieldReferenceText(only));
    // Always 0 once the reference is printed.
    return 0;
}

const cli::Registrar reg("fields", describe, run);

} // namespace
