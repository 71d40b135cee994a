/*
 * Reads this process's memory figures from Linux's /proc/self files. statusValue scans
 * /proc/self/status for a key and converts its kB figure to bytes; resetPeakResident writes to
 * clear_refs so that the peak starts again. On other platforms the functions return −1 or false,
 * or do nothing.
 */
#include "util/process_memory.h"

#include <QFile>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace trell {

namespace {

std::int64_t statusValue(const char* key)
{
#if defined(__linux__)
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray want(key);
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(want)) {
            bool ok = false;
            // For the line "VmRSS:   1234 kB", the first blank-separated field after the key gives
            // 1234, so the result is 1234*1024 bytes.
            const qint64 kb = line.mid(want.size()).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb * 1024 : -1;
        }
    }
#else
    (void)key;
#endif
    return -1;
}

} // namespace

void prepareMemoryProbe()
{
#if defined(__linux__) && defined(__GLIBC__)
    // Allocations of 64 KiB or more are then mapped on their own and unmapped when freed;
    // malloc_trim(0) gives freed heap memory back at once.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    malloc_trim(0);
#endif
}

std::int64_t residentBytes()
{
    return statusValue("VmRSS:");
}

std::int64_t peakResidentBytes()
{
    return statusValue("VmHWM:");
}

bool resetPeakResident()
{
#if defined(__linux__)
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
#else
    return false;
#endif
}

} // namespace trell
