// trellmoor-cli: headless commands on the scenario core.

#include "cli.h"
#include "version.h"

#include <QCoreApplication>

#include <memory>

namespace trell::cli {

std::vector<Command>& commands()
{
    static std::vector<Command> c;
    return c;
}

static std::vector<std::pair<const char*, AppFactory>>& appFactories()
{
    static std::vector<std::pair<const char*, AppFactory>> f;
    return f;
}

AppRegistrar::AppRegistrar(const char* name, AppFactory fn)
{
    appFactories().emplace_back(name, fn);
}

AppFactory appFactory(const char* name)
{
    for (const auto& [n, fn] : appFactories()) {
        if (qstrcmp(n, name) == 0)
            return fn;
    }
    return nullptr;
}

int fail(const QString& message)
{
    QTextStream(stderr) << "trellmoor-cli: " << message << '\n';
    return 1;
}

int usageError(const QString& message)
{
    QTextStream err(stderr);
    if (!message.isEmpty())
        err << "trellmoor-cli: " << message << '\n';
    err << "usage:\n  trellmoor-cli --version\n";
    for (const Command& c : commands())
        err << "  trellmoor-cli " << c.usage << '\n';
    return 2;
}

// A word that continues a --range list: a stem of letters followed by '='.
static bool isRangeWord(const QString& w)
{
    const qsizetype eq = w.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    for (qsizetype i = 0; i < eq; ++i) {
        if (!w.at(i).isLetter() || w.at(i).unicode() > 127)
            return false;
    }
    return true;
}

bool Args::takesValue(const QString& name)
{
    static const QStringList valued = {"--scenario", "--scenario-a", "--scenario-b", "-o",    "--list",
                                       "--datares",  "--log",        "--pair",       "--ids", "--from",
                                       "--check",    "--uncheck",    "--range",      "--map", "--fill",
                                       "--size",     "--colour"};
    return valued.contains(name);
}

Args::Args(const QStringList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1 && !a.at(1).isDigit()) {
            if (a == QLatin1String("--pair")) {
                // --pair S T: two values
                if (i + 2 >= args.size()) {
                    m_error = QStringLiteral("--pair needs two officer ids");
                    return;
                }
                m_options.append({a, args[i + 1] + QLatin1Char(' ') + args[i + 2]});
                i += 2;
            } else if (takesValue(a)) {
                if (i + 1 >= args.size()) {
                    m_error = a + QStringLiteral(" needs a value");
                    return;
                }
                m_options.append({a, args[++i]});
                // --range STEM=FROM:TO STEM=FROM:TO …: one option, several ranges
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

int main(int argc, char* argv[])
{
    const trell::cli::AppFactory factory = argc > 1 ? trell::cli::appFactory(argv[1]) : nullptr;
    std::unique_ptr<QCoreApplication> app(factory ? factory(argc, argv) : new QCoreApplication(argc, argv));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return trell::cli::usageError(QString());
    if (args.first() == QLatin1String("--version")) {
        QTextStream(stdout) << trell::kProgramName << "-cli " << trell::kVersion << " (" << trell::kBuildTag << ")\n";
        return 0;
    }
    for (const auto& c : trell::cli::commands()) {
        if (args.first() == QLatin1String(c.name))
            return c.run(args.mid(1));
    }
    return trell::cli::usageError(QStringLiteral("unknown command: ") + args.first());
}
