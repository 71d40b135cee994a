#pragma once
// A tiny registry of measurements. Each bench_*.cpp defines its measurements with TRELL_BENCH;
// trellbench runs them all (or those named on its command line) and prints one line each:
// the measured median, the baseline median measured in the same run, their ratio and the limit.

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace trell::bench {

class Context {
public:
    // Median wall time of `runs` calls of fn, in nanoseconds.
    static double medianNs(int runs, const std::function<void()>& fn);
    // Medians of a measured path and its baseline, timed alternately so that both see the same
    // load on a busy machine.
    static std::pair<double, double> pairedMediansNs(int runs, const std::function<void()>& measured,
                                                     const std::function<void()>& baseline);
    // Prints "name: ratio (measured / baseline), limit" and records whether it is within the limit.
    void report(const QString& name, double measuredNs, double baselineNs, double limit, const QString& note = {});
    // For measurements that are not time ratios (memory).
    void reportValue(const QString& name, double value, double limit, const QString& unit);
    const QString& tempDir() const { return m_dirPath; }
    // A demo game folder (with trailing '/') in the temporary folder, written on first use.
    QString demoGameFolder();
    bool allWithinLimits() const { return m_ok; }
    void setTempDir(const QString& p) { m_dirPath = p; }

private:
    QString m_dirPath;
    QString m_gameFolder;
    bool m_ok = true;
};

using BenchFn = void (*)(Context&);

struct Entry {
    const char* name;
    BenchFn fn;
};
std::vector<Entry>& registry();

struct Registrar {
    Registrar(const char* name, BenchFn fn) { registry().push_back({name, fn}); }
};

} // namespace trell::bench

#define TRELL_BENCH(fname)                                                                                             \
    static void fname(trell::bench::Context&);                                                                         \
    static trell::bench::Registrar trellBenchReg_##fname(#fname, fname);                                               \
    static void fname(trell::bench::Context& ctx)
