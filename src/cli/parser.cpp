// trellmoor-cli's parser: the registry of commands, their specs turned into CLI11 options, the
// help made from the specs, and the messages of bad usage.

#include "cli.h"
#include "cli_language.h"
#include "text/list_desc.h"
#include "version.h"

#include <CLI/CLI.hpp>

#include <QCoreApplication>

#include <algorithm>

namespace trell::cli {

namespace {

const Command* g_current = nullptr; // the command being run, for its usage in usageError

// --language, taken out of the arguments before the command is looked up (cli_language.h); every
// help shows it.
QString languageOption()
{
    return QStringLiteral("--language LANG");
}

QString languageHelp()
{
    return Cli::tr("messages and help in zh_CN (Chinese) or en (English); default: the locale's (LANG …)");
}

// One shared stderr stream for note and the helpers built on it. note flushes it after every
// message, so its lines are not held back behind output written through other stderr streams.
QTextStream& errStream()
{
    static QTextStream s(stderr);
    return s;
}

} // namespace

// The command registry, filled by registrars. It is a function-local static, so it exists before
// the first registrar adds to it, whatever the order of static initialisation.
std::vector<Command>& commands()
{
    static std::vector<Command> c;
    return c;
}

// ---- messages ----------------------------------------------------------------------------------

void note(const QString& message)
{
    errStream() << "trellmoor-cli: " << message << '\n';
    errStream().flush();
}

void warn(const QString& message)
{
    note(Cli::tr("warning: %1").arg(message));
}

// inputError, writeError and fail all print through note. They return kBadInput, kNotWritten and 1
// respectively, for the caller to pass on as the exit code.
int inputError(const QString& message)
{
    note(message);
    return kBadInput;
}

int writeError(const QString& message)
{
    note(message);
    return kNotWritten;
}

int fail(const QString& message)
{
    note(message);
    return 1;
}

// ---- specs ---------------------------------------------------------------------------------------

Spec& Spec::summary(const QString& text)
{
    m_summary = text;
    return *this;
}

Spec& Spec::usage(const QString& line)
{
    m_usage = line;
    return *this;
}

// Every builder call sets or appends one thing and returns *this, so describe can chain them.
// Positionals are required in the order they are added here.
Spec& Spec::arg(const char* name, const QString& help)
{
    m_args.push_back({QString::fromUtf8(name), help});
    return *this;
}

// A flag takes no words; runCommand only records that it was given, with an empty value.
Spec& Spec::flag(const char* name, const QString& help)
{
    Option o;
    o.name = QString::fromUtf8(name);
    o.help = help;
    o.flag = true;
    o.words = 0;
    m_options.push_back(o);
    return *this;
}

// A value option keeps the Option defaults for words, repeat, required and integer until the
// modifiers below change them.
Spec& Spec::value(const char* name, const char* meta, const QString& help)
{
    Option o;
    o.name = QString::fromUtf8(name);
    o.meta = QString::fromUtf8(meta);
    o.help = help;
    m_options.push_back(o);
    return *this;
}

Spec& Spec::values(const char* name, const char* meta, const QString& help)
{
    value(name, meta, help);
    m_options.back().repeat = true;
    return *this;
}

// The scenario option's word must parse as a base-10 whole number. This lets -1, the shared
// scenario, pass as a value.
Spec& Spec::scenario(const char* name)
{
    // Qualified in full: lupdate loses the namespace inside member definitions.
    return value(name, "ID",
                 trell::Cli::tr("the scenario of a game folder: -1 the shared scenario, 0-10 built-in, 30-35 and "
                                "100-102 DLC"))
        .intValue();
}

// required, words, continuedBy and intValue all change the option added last. Each must therefore
// follow a flag, value or values call.
Spec& Spec::required()
{
    m_options.back().required = true;
    return *this;
}

Spec& Spec::words(int count)
{
    m_options.back().words = count;
    return *this;
}

Spec& Spec::continuedBy(bool (*word)(const QString&))
{
    m_options.back().continues = word;
    return *this;
}

Spec& Spec::intValue()
{
    m_options.back().integer = true;
    return *this;
}

Spec& Spec::note(const QString& text)
{
    m_notes << text;
    return *this;
}

Spec& Spec::found(const QString& meaning)
{
    m_found = meaning;
    return *this;
}

Spec& Spec::example(const QString& line)
{
    m_examples << line;
    return *this;
}

// ---- help ----------------------------------------------------------------------------------------

namespace {

// Specs are not stored. Each use builds a fresh one by calling describe, and a legacy command
// without describe yields an empty spec.
Spec specOf(const Command& c)
{
    Spec s;
    if (c.describe)
        c.describe(s);
    return s;
}

// A flag shows its name alone; a value option shows its name and meta, e.g. "--list NAME".
QString optionWords(const Spec::Option& o)
{
    return o.flag ? o.name : o.name + QLatin1Char(' ') + o.meta;
}

// A legacy command shows its fixed usage text, and a spec with its own usage line shows that after
// the name. Otherwise the line is built from the positionals, then the options, with optional ones
// in brackets. For table-import this gives "table-import PATH [--scenario ID] --list NAME --from
// FILE …", followed by the change options.
QString usageLine(const Command& c, const Spec& s)
{
    if (!c.describe)
        return QString::fromUtf8(c.legacyUsage);
    if (!s.m_usage.isEmpty())
        return QString::fromUtf8(c.name) + QLatin1Char(' ') + s.m_usage;
    QStringList words{QString::fromUtf8(c.name)};
    for (const Spec::Positional& p : s.m_args)
        words << p.name;
    // -o OUT and --in-place of the commands that change a scenario: one of the two.
    const bool inPlace = std::any_of(s.m_options.begin(), s.m_options.end(),
                                     [](const Spec::Option& o) { return o.name == QLatin1String("--in-place"); });
    for (const Spec::Option& o : s.m_options) {
        QString w = optionWords(o);
        // A repeatable option gets a trailing " …" unless its words already end in one, e.g.
        // "[--ids X …]".
        if (o.repeat && !w.endsWith(QStringLiteral("…")))
            w += QStringLiteral(" …");
        // When the spec has --in-place, -o is printed as the group "(-o … | --in-place)".
        // --in-place is then left out on its own so that it does not appear twice.
        if (inPlace && o.name == QLatin1String("-o"))
            words << QStringLiteral("(%1 | --in-place)").arg(w);
        else if (!(inPlace && o.name == QLatin1String("--in-place")))
            words << (o.required ? w : QLatin1Char('[') + w + QLatin1Char(']'));
    }
    return words.join(QLatin1Char(' '));
}

// The first column is as wide as its longest entry, but at most 24 characters. For example, with
// entries of 8 and 30 characters the width is 24: the 8-character entry is padded with 16 spaces,
// and the 30-character one gets its help on the next line, indented 26.
void printTable(QTextStream& out, const std::vector<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.size());
    width = std::min<qsizetype>(width, 24);
    for (const auto& r : rows) {
        out << "  " << r.first;
        if (r.first.size() > width)
            out << '\n' << QString(width + 2, QLatin1Char(' '));
        else
            out << QString(width - r.first.size(), QLatin1Char(' '));
        out << "  " << r.second << '\n';
    }
}

QString exitCodesText()
{
    return Cli::tr("exit codes: 0 done (check, diff: nothing found), 1 check or diff found something (or\n"
                   "--strict refused a result with errors), 2 bad usage or input (an unknown option, a missing\n"
                   "file, not a scenario, an unknown list, a bad table file), 3 the output could not be\n"
                   "written (nothing is left half-written)");
}

// Code 1 is listed only for a spec that sets found, and only then does 0 read as "done, nothing
// found".
void printExitCodes(QTextStream& out, const Spec& s)
{
    out << '\n' << Cli::tr("exit codes:") << '\n';
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(QStringLiteral("0"), s.m_found.isEmpty() ? Cli::tr("done") : Cli::tr("done, nothing found"));
    if (!s.m_found.isEmpty())
        rows.emplace_back(QStringLiteral("1"), s.m_found);
    rows.emplace_back(QStringLiteral("2"), Cli::tr("bad usage or input: nothing written"));
    rows.emplace_back(QStringLiteral("3"), Cli::tr("the output could not be written (nothing half-written)"));
    printTable(out, rows);
}

// The first sentence of a summary, for the list of commands; a long one up to its colon.
QString firstSentence(const QString& text)
{
    // The cut is at the first ". " or the first ideographic full stop, whichever comes earlier. If
    // there is neither, the whole summary is kept.
    qsizetype end = text.indexOf(QLatin1String(". "));
    const qsizetype stop = text.indexOf(QChar(0x3002)); // 。
    if (stop >= 0 && (end < 0 || stop < end))
        end = stop;
    // left(end + 1) keeps the stop, and the chop below removes it. For example, "Reads X. Writes
    // Y." becomes "Reads X".
    QString first = end < 0 ? text : text.left(end + 1);
    if (first.endsWith(QLatin1Char('.')) || first.endsWith(QChar(0x3002)))
        first.chop(1);
    // Han characters take two columns.
    qsizetype columns = 0;
    // Any character at or above U+2E80 counts as two columns, so the 70-column limit measures the
    // width shown on a terminal.
    for (const QChar c : first)
        columns += c.unicode() >= 0x2E80 ? 2 : 1;
    qsizetype colon = first.indexOf(QLatin1String(": "));
    const qsizetype wide = first.indexOf(QChar(0xFF1A)); // ：
    if (wide > 0 && (colon < 0 || wide < colon))
        colon = wide;
    // Only a line wider than 70 columns is cut, and then at its first ASCII ": " or fullwidth
    // colon, provided that colon is past the first character.
    return colon > 0 && columns > 70 ? first.left(colon) : first;
}

QString usageText(const QString& line)
{
    return Cli::tr("usage: %1").arg(QStringLiteral("trellmoor-cli ") + line);
}

// A legacy command prints only its usage line. A spec command adds, in this order: summary,
// arguments, options (always followed by -h and --language), notes, exit codes and examples.
void printHelp(QTextStream& out, const Command& c)
{
    const Spec s = specOf(c);
    out << usageText(usageLine(c, s)) << '\n';
    if (!c.describe)
        return;
    if (!s.m_summary.isEmpty())
        out << '\n' << s.m_summary << '\n';
    if (!s.m_args.empty()) {
        out << '\n' << Cli::tr("arguments:") << '\n';
        std::vector<std::pair<QString, QString>> rows;
        for (const Spec::Positional& p : s.m_args)
            rows.emplace_back(p.name, p.help);
        printTable(out, rows);
    }
    out << '\n' << Cli::tr("options:") << '\n';
    std::vector<std::pair<QString, QString>> rows;
    for (const Spec::Option& o : s.m_options)
        rows.emplace_back(optionWords(o), o.help);
    rows.emplace_back(QStringLiteral("-h, --help"), Cli::tr("this help"));
    rows.emplace_back(languageOption(), languageHelp());
    printTable(out, rows);
    for (const QString& n : s.m_notes)
        out << '\n' << n << '\n';
    printExitCodes(out, s);
    if (!s.m_examples.isEmpty()) {
        out << '\n' << Cli::tr("example:") << '\n';
        for (const QString& e : s.m_examples)
            out << "  " << e << '\n';
    }
}

// The list is sorted by byte order with qstrcmp. The pointers point into commands(), so they must
// not outlive a change to the registry.
std::vector<const Command*> sortedCommands()
{
    std::vector<const Command*> list;
    for (const Command& c : commands())
        list.push_back(&c);
    std::sort(list.begin(), list.end(),
              [](const Command* a, const Command* b) { return qstrcmp(a->name, b->name) < 0; });
    return list;
}

// The general help: usage forms, the sorted commands with the first sentence of each summary (a
// legacy command shows its usage line), the PATH note, --language and the exit codes.
void printOverview(QTextStream& out)
{
    out << Cli::tr("usage: trellmoor-cli COMMAND [ARGUMENTS …] [--language zh_CN|en]\n"
                   "       trellmoor-cli help COMMAND | COMMAND --help   the arguments and options of one command\n"
                   "       trellmoor-cli --version\n\n"
                   "Reads, checks and changes the scenarios of a Lorvane game folder or scenario file.\n\n"
                   "commands:")
        << '\n';
    std::vector<std::pair<QString, QString>> rows;
    for (const Command* c : sortedCommands()) {
        const Spec s = specOf(*c);
        rows.emplace_back(QString::fromUtf8(c->name), c->describe ? firstSentence(s.m_summary) : usageLine(*c, s));
    }
    printTable(out, rows);
    out << '\n'
        << Cli::tr("PATH is a game folder (then --scenario ID picks the scenario) or a scenario file; - as an\n"
                   "output file is standard output, as an input file standard input.")
        << "\n\n";
    printTable(out, {{languageOption(), languageHelp()}});
    out << '\n' << exitCodesText() << '\n';
}

void printUsage(QTextStream& err, const Command& c)
{
    err << usageText(usageLine(c, specOf(c))) << '\n';
    if (c.describe)
        err << Cli::tr("       (trellmoor-cli %1 --help for more)").arg(QString::fromUtf8(c.name)) << '\n';
}

QString generalUsage()
{
    return Cli::tr("usage: trellmoor-cli COMMAND [ARGUMENTS …]   (trellmoor-cli --help lists the commands)");
}

// The edit distance of two words, for "did you mean": insertions, deletions, substitutions and
// swaps of two neighbouring letters (sawp → swap) cost one each.
int distance(const QString& a, const QString& b)
{
    // Three rows of b.size() + 1 cells are kept: the row two back (for swaps), the last row and
    // the current one. The result is the final cell of the last row, and an empty a gives b's
    // length.
    const std::size_t n = std::size_t(b.size()) + 1;
    std::vector<int> before(n), last(n), row(n);
    for (std::size_t j = 0; j < n; ++j)
        last[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const std::size_t k = std::size_t(j);
            int d = std::min({last[k] + 1, row[k - 1] + 1, last[k - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // A swap of two neighbours costs one edit counted from two rows back. For example, for
            // "sawp" and "swap" at i = j = 3, before[1] is 0, so d becomes 1, and the whole
            // distance is 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[k - 2] + 1);
            row[k] = d;
        }
        // After the two swaps, before holds row i-1 and last holds row i. The old before buffer
        // becomes row, which is overwritten in full on the next i.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last.back();
}

// Returns the closest candidate within max(2, size / 3) edits, or an empty string when none is
// that close. On a tie the first candidate wins, because only a strictly smaller distance replaces
// it.
QString closest(const QString& word, const QStringList& candidates)
{
    QString best;
    // The limit is one above the largest distance allowed. For example, a 10-letter word allows 3
    // edits and a 4-letter word allows 2.
    int bestDistance = std::max<int>(2, int(word.size()) / 3) + 1;
    for (const QString& c : candidates) {
        const int d = distance(word, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// "unknown option --with-txt; did you mean --with-text?"
QString unknownOption(const QString& word, const QStringList& candidates)
{
    const QString best = closest(word, candidates);
    return best.isEmpty() ? Cli::tr("unknown option %1").arg(word)
                          : Cli::tr("unknown option %1; did you mean %2?").arg(word, best);
}

// Only base-10 whole numbers count, so "-1" is a number, while "-x" and "--list" are not.
bool isNumber(const QString& w)
{
    bool ok = false;
    w.toLongLong(&ok, 10);
    return ok;
}

// A lone "-" (a standard stream) and negative numbers such as -1 are not taken as option words.
bool looksLikeOption(const QString& w)
{
    return w.size() > 1 && w.startsWith(QLatin1Char('-')) && !isNumber(w);
}

// Feeds the words to CLI11, then checks leftovers, positionals, repeats, word counts and integers
// itself. It hands the collected Args to the command's run. Every problem prints the message with
// the command's usage and returns kBadInput.
int runCommand(const Command& c, const QStringList& given)
{
    const Spec s = specOf(c);
    QTextStream err(stderr);
    auto bad = [&](const QString& message) {
        err << "trellmoor-cli " << c.name << ": " << message << '\n';
        printUsage(err, c);
        return int(kBadInput);
    };

    // Words that continue an option without its name (--range A=1:2 B=3:4) get the name put back.
    std::vector<std::string> words;
    // The option name is copied, then the next word is taken without testing it, then each
    // following word that continues passes is taken after a repeated name. For example, "--range
    // A=1:2 B=3:4" becomes "--range A=1:2 --range B=3:4".
    for (qsizetype i = 0; i < given.size(); ++i) {
        words.push_back(given[i].toStdString());
        for (const Spec::Option& o : s.m_options) {
            if (o.continues && given[i] == o.name && i + 1 < given.size()) {
                words.push_back(given[++i].toStdString());
                while (i + 1 < given.size() && o.continues(given[i + 1])) {
                    words.push_back(o.name.toStdString());
                    words.push_back(given[++i].toStdString());
                }
            }
        }
    }
    std::reverse(words.begin(), words.end()); // CLI11 takes the words from the back

    CLI::App app(c.name);
    // set_help_flag() without arguments drops CLI11's own help, so -h/--help is an ordinary flag
    // checked after parsing. allow_extras keeps unknown words in remaining() for the messages
    // below instead of raising a CLI11 error.
    app.set_help_flag();
    app.allow_extras();
    // Options are spelled the same on every system: on Windows CLI11 would take "/x" for an
    // option, and a path like /games/lorvane with it.
    app.allow_windows_style_options(false);
    CLI::Option* help = app.add_flag("-h,--help");
    std::vector<CLI::Option*> positional, options;
    for (const Spec::Positional& p : s.m_args)
        positional.push_back(app.add_option(p.name.toStdString())->expected(1));
    // TakeAll keeps every occurrence, so the repeat and word-count checks below can see them.
    // options[i] lines up with s.m_options[i].
    for (const Spec::Option& o : s.m_options) {
        if (o.flag)
            options.push_back(app.add_flag(o.name.toStdString())->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
        else
            options.push_back(app.add_option(o.name.toStdString())
                                  ->expected(o.words)
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
    }
    try {
        app.parse(words);
    } catch (const CLI::ArgumentMismatch& e) {
        const QString what = QString::fromStdString(e.what());
        const qsizetype colon = what.indexOf(QLatin1Char(':'));
        return bad(colon > 0 ? Cli::tr("%1 needs a value").arg(what.left(colon)) : what);
    } catch (const CLI::ParseError& e) {
        return bad(QString::fromStdString(e.what()));
    }
    // Help is tested before positionals and required options, so "CMD --help" works without the
    // command's other arguments.
    if (help->count() > 0) {
        QTextStream out(stdout);
        printHelp(out, c);
        return kDone;
    }

    QStringList names{QStringLiteral("--help")};
    for (const Spec::Option& o : s.m_options)
        names << o.name;
    // Any leftover word is an error, except a bare "--".
    for (const std::string& w : app.remaining()) {
        const QString word = QString::fromStdString(w);
        if (word == QLatin1String("--"))
            continue;
        if (looksLikeOption(word)) {
            // Anything from "=" on is dropped before matching, so "--with-txt=1" is compared as
            // "--with-txt" against the spec's option names and --help.
            const QString bare = word.section(QLatin1Char('='), 0, 0);
            return bad(unknownOption(bare, names));
        }
        return bad(Cli::tr("unexpected argument %1").arg(word));
    }

    Args args;
    // A missing positional is named by its spec name, e.g. "missing PATH".
    for (std::size_t i = 0; i < positional.size(); ++i) {
        if (positional[i]->results().empty())
            return bad(Cli::tr("missing %1").arg(s.m_args[i].name));
        args.addPositional(QString::fromStdString(positional[i]->results().front()));
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Spec::Option& o = s.m_options[i];
        const std::vector<std::string>& results = options[i]->results();
        if (options[i]->count() == 0) {
            if (o.required)
                return bad(Cli::tr("missing %1").arg(optionWords(o)));
            continue;
        }
        if (o.flag) {
            args.add(o.name, QString());
            continue;
        }
        // A non-repeatable option given twice has more results than its word count. For example,
        // "--list A --list B" gives two results against one word.
        if (!o.repeat && results.size() > std::size_t(o.words))
            return bad(Cli::tr("%1 given more than once").arg(o.name));
        // Results must fill whole groups of o.words. For example, an option of two words given
        // three is refused.
        if (results.size() % std::size_t(o.words) != 0)
            return bad(Cli::tr("%1 needs %2 (%3 words)").arg(o.name, o.meta).arg(o.words));
        for (const std::string& r : results) {
            const QString v = QString::fromStdString(r);
            // The integer check runs on every word of an intValue option, before any of them is
            // stored.
            if (o.integer && !isNumber(v))
                return bad(Cli::tr("%1 %2: not a whole number").arg(o.name, v));
            args.add(o.name, v);
        }
    }
    return c.run(args);
}

const Command* findCommand(const QString& name)
{
    for (const Command& c : commands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// A first word that looks like an option is matched against the three top-level options; any other
// word is matched against the command names.
int unknownCommand(const QString& name)
{
    QStringList names;
    for (const Command& c : commands())
        names << QString::fromUtf8(c.name);
    QTextStream err(stderr);
    if (looksLikeOption(name)) {
        err << "trellmoor-cli: "
            << unknownOption(name,
                             {QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--language")})
            << '\n';
    } else {
        const QString best = closest(name, names);
        err << "trellmoor-cli: "
            << (best.isEmpty() ? Cli::tr("unknown command %1").arg(name)
                               : Cli::tr("unknown command %1; did you mean %2?").arg(name, best))
            << '\n';
    }
    err << generalUsage() << '\n';
    return kBadInput;
}

} // namespace

// Prefixes the running command's name when one is set, and then prints that command's usage. With
// an empty message only the usage is printed.
int usageError(const QString& message)
{
    QTextStream err(stderr);
    if (!message.isEmpty())
        err << "trellmoor-cli" << (g_current ? QLatin1Char(' ') + QString::fromUtf8(g_current->name) : QString())
            << ": " << message << '\n';
    if (g_current)
        printUsage(err, *g_current);
    else
        err << generalUsage() << '\n';
    return kBadInput;
}

int runMain(const QStringList& given)
{
    // --language is taken out of a copy of the arguments first, so the first remaining word is the
    // command, and every later message uses the chosen language.
    QStringList args = given;
    const LanguageChoice language = takeLanguage(args);
    useLanguage(language.language);
    if (language.bad) {
        QTextStream err(stderr);
        err << "trellmoor-cli: "
            << (language.value.isEmpty()
                    ? Cli::tr("--language needs a value: zh_CN (Chinese) or en (English)")
                    : Cli::tr("--language %1: not a language of trellmoor-cli; zh_CN (Chinese) or en (English)")
                          .arg(language.value))
            << '\n';
        return kBadInput;
    }
    // With no arguments, the overview goes to stderr and the call fails. An explicit --help or a
    // bare "help" prints it to stdout and succeeds.
    if (args.isEmpty()) {
        QTextStream err(stderr);
        printOverview(err);
        return kBadInput;
    }
    const QString first = args.first();
    if (first == QLatin1String("--version")) {
        QTextStream(stdout) << kProgramName << "-cli " << kVersion << " (" << kBuildTag << ")\n";
        return kDone;
    }
    // "help" counts as the overview only when it stands alone; "help --all" and "help COMMAND" are
    // handled further down.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        (first == QLatin1String("help") && args.size() == 1)) {
        QTextStream out(stdout);
        printOverview(out);
        return kDone;
    }
    // Only the word right after "help" is looked at, so anything after "--all" is ignored.
    if (first == QLatin1String("help") && args.value(1) == QLatin1String("--all")) {
        // Everything at once, for the manual page (help2man).
        QTextStream out(stdout);
        printOverview(out);
        for (const Command* c : sortedCommands()) {
            out << "\n" << c->name << ":\n";
            printHelp(out, *c);
        }
        return kDone;
    }
    if (first == QLatin1String("--complete")) {
        // For the shell's completion: the commands, or the options of one command.
        QTextStream out(stdout);
        if (args.size() < 2) {
            for (const Command* c : sortedCommands())
                out << c->name << '\n';
            return kDone;
        }
        // After "--complete --list", the list names are printed as the values of --list instead of
        // a command's options.
        if (args[1] == QLatin1String("--list")) {
            for (const ListDesc& d : listDescs())
                out << d.name << '\n';
            return kDone;
        }
        const Command* c = findCommand(args[1]);
        if (!c)
            return kBadInput;
        const Spec s = specOf(*c);
        // Value options end in "=", so the shell completes the value right after the name.
        for (const Spec::Option& o : s.m_options)
            out << o.name << (o.flag ? "" : "=") << '\n';
        out << "--help\n";
        return kDone;
    }
    if (first == QLatin1String("help")) {
        // g_current is still null here, so usageError follows the message with the general usage.
        if (args.size() > 2)
            return usageError(Cli::tr("help takes one command"));
        const Command* c = findCommand(args[1]);
        if (!c)
            return unknownCommand(args[1]);
        QTextStream out(stdout);
        printHelp(out, *c);
        return kDone;
    }
    const Command* c = findCommand(first);
    if (!c)
        return unknownCommand(first);
    // Set only after the command is found, so usageError called from inside the command names it
    // and shows its usage.
    g_current = c;
    const QStringList rest = args.mid(1);
    // A legacy command shows help when -h or --help appears anywhere among its words; otherwise
    // all its words go to its own parser unchecked.
    if (!c->describe) {
        if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"))) {
            QTextStream out(stdout);
            printHelp(out, *c);
            return kDone;
        }
        return c->legacy(rest);
    }
    return runCommand(*c, rest);
}

// ---- the legacy hand-made parser ---------------------------------------------------------------

namespace {

// A word that continues a --range list: a stem of letters followed by '='.
bool isRangeWord(const QString& w)
{
    const qsizetype eq = w.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    for (qsizetype i = 0; i < eq; ++i) {
        // The stem must be ASCII letters only. For example, "A=1:2" and "Ab=3" continue a list,
        // while "=5", "1=2" and a stem with non-ASCII letters do not.
        if (!w.at(i).isLetter() || w.at(i).unicode() > 127)
            return false;
    }
    return true;
}

} // namespace

// In the legacy parser only these names take the next word as their value. Any other word that
// looks like an option becomes a flag with an empty value.
bool Args::takesValue(const QString& name)
{
    static const QStringList valued = {"--scenario", "--scenario-a", "--scenario-b", "-o",    "--list",
                                       "--datares",  "--log",        "--pair",       "--ids", "--from",
                                       "--check",    "--uncheck",    "--range",      "--map", "--fill"};
    return valued.contains(name);
}

Args::Args(const QStringList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // "-" followed by a digit is a positional, so negative numbers land there, and a lone "-"
        // is positional too. A valued option still takes the next word whatever it looks like, so
        // "--scenario -1" works.
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1 && !a.at(1).isDigit()) {
            if (a == QLatin1String("--pair")) {
                // --pair stores its two words as two entries under the same name. With fewer than
                // two words left, m_error is set and parsing stops, keeping what was read so far.
                if (i + 2 >= args.size()) {
                    m_error = trell::Cli::tr("--pair needs two officer ids");
                    return;
                }
                m_options.append({a, args[i + 1]});
                m_options.append({a, args[i + 2]});
                i += 2;
            } else if (takesValue(a)) {
                if (i + 1 >= args.size()) {
                    m_error = trell::Cli::tr("%1 needs a value").arg(a);
                    return;
                }
                m_options.append({a, args[++i]});
                // --range keeps taking following words, each stored under --range, for as long as
                // they look like range words.
                while (a == QLatin1String("--range") && i + 1 < args.size() && isRangeWord(args[i + 1]))
                    m_options.append({a, args[++i]});
            } else {
                m_options.append({a, QString()});
            }
        } else {
            m_positional << a;
        }
    }
}

// value returns the first occurrence or the fallback. values returns all occurrences in
// command-line order, and has only tests for presence.
QString Args::value(const QString& name, const QString& fallback) const
{
    for (const auto& o : m_options) {
        if (o.first == name)
            return o.second;
    }
    return fallback;
}

QStringList Args::values(const QString& name) const
{
    QStringList out;
    for (const auto& o : m_options) {
        if (o.first == name)
            out << o.second;
    }
    return out;
}

bool Args::has(const QString& name) const
{
    for (const auto& o : m_options) {
        if (o.first == name)
            return true;
    }
    return false;
}

} // namespace trell::cli
