// Opening a stand-alone scenario file with arbitrary contents: the input as it is, and the input
// stretched with zero bytes to the size of the mode its first word names, so that the table load,
// the name from SecID, the export and the save run on arbitrary table bytes.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "fuzz_common.h"

#include <cstdint>
#include <cstring>
#include <memory>

using namespace trell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFile scenarioFile("scenario.s13");
    static const fuzz::ScratchFile exportFile("export.s13");
    const QString& path = scenarioFile.path();
    const QString& exported = exportFile.path();
    static const auto s = std::make_unique<Scenario>();

    const char* bytes = reinterpret_cast<const char*>(data);
    if (!fuzz::writeScratch(path, bytes, qsizetype(size)))
        return 0;
    SecnOutcome r = openSecFile(*s, path);
    if (!r.ok() && r.detail.isEmpty())
        __builtin_trap();

    if (size < 2)
        return 0;
    const std::uint16_t word = std::uint16_t(data[0] | data[1] << 8);
    const int mode = word == SecnKindWords[stSharePK] ? stSharePK : word == SecnKindWords[stSecPK] ? stSecPK : -1;
    if (mode < 0)
        return 0;
    // Stretched to the mode's size, sometimes a little more (export padding), sometimes past the cap.
    const qsizetype extra = size > 2 ? (data[2] % 4 == 3 ? 65537 : data[2] % 40) : 0;
    QByteArray file(qsizetype(SecnSizes[mode]) + extra, '\0');
    std::memcpy(file.data(), bytes, std::min<std::size_t>(size, std::size_t(file.size())));
    if (!fuzz::writeScratch(path, file.constData(), file.size()))
        return 0;
    r = openSecFile(*s, path);
    if (!r.ok()) {
        if (r.detail.isEmpty())
            __builtin_trap();
        return 0;
    }
    // Export and save replace files safely (with a sync to disk): slow, so for some inputs only.
    if (size < 4 || (data[3] & 15) != 0)
        return 0;
    if (!exportSecn(*s, exported).ok() || !SaveSecn(*s).ok())
        __builtin_trap();
    if (!openSecFile(*s, exported).ok())
        __builtin_trap();
    return 0;
}
