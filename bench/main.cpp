// trellbench: measures the hot paths as ratios against a baseline measured in the same run.
// Usage: trellbench [--list] [NAME …]   (no names: every measurement; trellbench --help)

#include "bench.h"
#include "demo_folder.h"
#include "util/std_streams.h"
#include "version.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#ifdef TRELL_BENCH_GUI
#include <QApplication>
#endif

#include <algorithm>

namespace trell::bench {

std::vector<Entry>& registry()
{
    static std::vector<Entry> r;
    return r;
}

// Runs fn the given number of times and returns the middle of the sorted times in nanoseconds.
// With 7 runs that is the fourth fastest; with an even count such as 4 it is the upper of the two
// middle values (index 2). runs must be at least one, since the middle element is read without a
// check.
double Context::medianNs(int runs, const std::function<void()>& fn)
{
    std::vector<double> t;
    t.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto a = std::chrono::steady_clock::now();
        fn();
        const auto b = std::chrono::steady_clock::now();
        // duration<double, std::nano> keeps fractions of a nanosecond instead of truncating to the
        // clock's tick.
        t.push_back(std::chrono::duration<double, std::nano>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Alternates one timed call of measured with one of baseline, so a slow drift in the machine's
// speed falls on both series alike. It then returns each series' median as the pair (measured,
// baseline).
std::pair<double, double> Context::pairedMediansNs(int runs, const std::function<void()>& measured,
                                                   const std::function<void()>& baseline)
{
    // One untimed call of each first: caches, fonts and lazily built tables are not what we measure.
    measured();
    baseline();
    // Each call is timed alone through medianNs with a single run; runs must be at least one here
    // too, for the same reason as in medianNs.
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(medianNs(1, measured));
        b.push_back(medianNs(1, baseline));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[a.size() / 2], b[b.size() / 2]};
}

// On the first call, writes the demo game folder under the temporary directory and caches its game
// path. A failed write is only printed to stderr and the path is cached all the same, so later
// calls neither retry nor report again.
QString Context::demoGameFolder()
{
    if (m_gameFolder.isEmpty()) {
        const QString dir = m_dirPath + QStringLiteral("/game");
        QString error;
        if (!demo::writeDemoGameFolder(dir, {}, &error))
            QTextStream(stderr) << "trellbench: " << error << '\n';
        m_gameFolder = demo::demoPaths(dir).gamePath;
    }
    return m_gameFolder;
}

// The ratio is measured over baseline; a non-positive baseline yields 0, which passes any
// non-negative limit. Example: 8 ms against 2 ms is ratio 4.00, within a limit of 4.0 because the
// test is <=. One result over its limit clears m_ok for the rest of the run, and m_ok decides the
// exit code.
void Context::report(const QString& name, double measuredNs, double baselineNs, double limit, const QString& note)
{
    const double ratio = baselineNs > 0 ? measuredNs / baselineNs : 0;
    const bool ok = ratio <= limit;
    m_ok = m_ok && ok;
    QTextStream(stdout) << QStringLiteral("%1: ratio %2 (%3 ms / %4 ms), limit %5 %6%7\n")
                               .arg(name)
                               .arg(ratio, 0, 'f', 2)
                               .arg(measuredNs / 1e6, 0, 'f', 4)
                               .arg(baselineNs / 1e6, 0, 'f', 4)
                               .arg(limit, 0, 'f', 2)
                               .arg(ok ? QStringLiteral("ok") : QStringLiteral("OVER"))
                               .arg(note.isEmpty() ? QString() : QStringLiteral(" — ") + note);
}

// For absolute values that have no baseline. The same sticky pass flag applies, so one value above
// its limit makes the process exit with 1.
void Context::reportValue(const QString& name, double value, double limit, const QString& unit)
{
    const bool ok = value <= limit;
    m_ok = m_ok && ok;
    QTextStream(stdout) << QStringLiteral("%1: %2 %3, limit %4 %5\n")
                               .arg(name)
                               .arg(value, 0, 'f', 2)
                               .arg(unit)
                               .arg(limit, 0, 'f', 2)
                               .arg(ok ? QStringLiteral("ok") : QStringLiteral("OVER"));
}

} // namespace trell::bench

namespace {

// The offscreen platform warns about size hints whenever a dialog is shown; not worth a line.
QtMessageHandler g_previous = nullptr;
// Drops only messages whose text mentions propagateSizeHints; every other message goes on to the
// handler that was installed before, if there was one.
void quiet(QtMsgType type, const QMessageLogContext& ctx, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_previous)
        g_previous(type, ctx, text);
}

} // namespace

int main(int argc, char* argv[])
{
    trell::useBinaryStdStreams();
    // Installed before the application object exists, so messages emitted while it is constructed
    // are filtered too.
    g_previous = qInstallMessageHandler(quiet);
#ifdef TRELL_BENCH_GUI
    // The GUI measurements paint offscreen; a display is neither needed nor wanted.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this constructor, which picks the platform
    // plugin; a value already set in the environment is kept.
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    const QStringList args = QCoreApplication::arguments().mid(1);
    // A copy of the registry, used for the name checks and for --list; the run below takes its own
    // copy so that it can reorder it.
    const auto all = trell::bench::registry();
    QStringList wanted;
    bool list = false;
    // Arguments are handled left to right. --help or --version exits with 0 at once, but an
    // unknown option seen earlier has already exited with 2. Anything else starting with '-' is an
    // unknown option, and every other argument is a name pattern.
    for (const QString& a : args) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            QTextStream(stdout)
                << "usage: trellbench [--list] [NAME …]\n\n"
                   "Measures the hot paths of Trellmoor as ratios against baselines, one line each, and exits with 1\n"
                   "when a measurement is outside its limit.\n\n"
                   "arguments:\n"
                   "  NAME        run only the measurements whose name contains NAME (letters in any case)\n\n"
                   "options:\n"
                   "  --list      list the measurements (those NAME selects) instead of running them\n"
                   "  --version   the program's version\n"
                   "  -h, --help  this help\n\n"
                   "exit codes:\n"
                   "  0  every measurement within its limit\n"
                   "  1  a measurement outside its limit\n"
                   "  2  bad usage: an unknown option, a NAME that selects nothing\n\n"
                   "example:\n"
                   "  trellbench Open\n";
            return 0;
        }
        if (a == QLatin1String("--version")) {
            QTextStream(stdout) << "trellbench " << trell::kVersion << " (" << trell::kBuildTag << ")\n";
            return 0;
        }
        if (a == QLatin1String("--list")) {
            list = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            QTextStream(stderr) << "trellbench: unknown option " << a << "\nusage: trellbench [--list] [NAME …]\n";
            return 2;
        } else {
            wanted << a;
        }
    }
    // A measurement runs when no names were given, or when its name contains any given name,
    // ignoring case. So "open" selects every measurement with Open anywhere in its name.
    const auto selected = [&](const trell::bench::Entry& e) {
        if (wanted.isEmpty())
            return true;
        for (const QString& w : wanted) {
            if (QString::fromLatin1(e.name).contains(w, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    // Each name must match at least one measurement, even with --list. Otherwise the program exits
    // with 2 before running or listing anything.
    for (const QString& w : wanted) {
        if (std::none_of(all.begin(), all.end(), [&](const trell::bench::Entry& e) {
                return QString::fromLatin1(e.name).contains(w, Qt::CaseInsensitive);
            })) {
            QTextStream(stderr) << "trellbench: no measurement named like " << w << " (trellbench --list)\n";
            return 2;
        }
    }
    if (list) {
        for (const auto& e : all) {
            if (selected(e))
                QTextStream(stdout) << e.name << '\n';
        }
        return 0;
    }
    // The temporary directory is removed when main returns, after every measurement has used it
    // through the context.
    QTemporaryDir dir;
    trell::bench::Context ctx;
    ctx.setTempDir(dir.path());
    // Memory measurements tune the allocator for the rest of the process; they run last.
    auto entries = trell::bench::registry();
    // stable_partition moves names containing Memory to the end and keeps the registration order
    // within both groups. This match is case-sensitive, unlike the selection.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const trell::bench::Entry& e) { return !QByteArray(e.name).contains("Memory"); });
    for (const auto& e : entries) {
        if (!selected(e))
            continue;
        e.fn(ctx);
    }
    // Exits with 1 if any report or reportValue call went over its limit.
    return ctx.allWithinLimits() ? 0 : 1;
}
