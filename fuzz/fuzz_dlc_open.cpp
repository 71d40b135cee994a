// Opening a DLC scenario file (packed or saved raw) with arbitrary contents; what opens is saved
// back and opened again.

#include "container/scenario_io.h"
#include "fuzz_common.h"

#include <cstdint>
#include <memory>

using namespace trell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFile file("D00161.bin");
    const QString& path = file.path();
    static const auto s = std::make_unique<Scenario>();
    if (!fuzz::writeScratch(path, reinterpret_cast<const char*>(data), qsizetype(size)))
        return 0;
    const SecnOutcome r = OpenSecn(*s, path, 30);
    if (!r.ok()) {
        if (r.detail.isEmpty())
            __builtin_trap();
        return 0;
    }
    const QByteArray blob = s->msSecData;
    if (SaveSecn(*s).ok()) {
        // Saved raw: it must open again, with the same blob.
        const SecnOutcome again = OpenSecn(*s, path, 30);
        if (!again.ok() || s->msSecData != blob)
            __builtin_trap();
    }
    return 0;
}
