// Arbitrary bytes as the source file of "导入剧本数据": classified as they are, and stretched
// (tiled) to about the size of the mode their first word names, one byte short or past the
// allowed slack for some inputs. Every source is read table by table and imported into a PK
// shared and a PK independent scenario, with every box checked and with choices taken from the
// input; the import must be refused exactly when the source is not a scenario, must touch nothing
// but the tables, and must give the same tables when repeated.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "fuzz_common.h"
#include "import/secn_import.h"

#include <cstdint>
#include <cstring>
#include <memory>

using namespace trell;

namespace {

std::unique_ptr<Scenario> openTarget(TKT_SecMode mode)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("target.s13");
    s->msSecData = QByteArray(64, '\x5A'); // must stay as it is
    return s;
}

// Choices from the input: boxes flipped and ranges typed as a user might.
SecnImportState choicesFrom(TKT_SecMode target, TKT_SecMode source, const std::uint8_t* data, std::size_t size)
{
    SecnImportState st = secnImportStartState(target, source);
    for (std::size_t i = 4; i + 2 < size && i < 64; i += 3) {
        const int pick = data[i];
        if (pick < 128) {
            const ImpBox b = ImpBox(pick % kImpBoxCount);
            secnImportSetBox(st, b, !st.box(b).checked);
        } else {
            const ImpRange r = ImpRange(pick % kImpRangeCount);
            secnImportSetRange(st, r, data[i + 1] * 9 - 100, data[i + 2] * 9);
        }
    }
    return st;
}

void importInto(Scenario& target, const SecnImportSource& src, const SecnImportState& st)
{
    const QByteArray blob = target.msSecData;
    const SecnImportOutcome r = importSecn(target, src, st);
    if (r.ok() != src.isScenario())
        __builtin_trap();
    if (target.msSecData != blob || target.mode() != st.target)
        __builtin_trap();
    if (!r.ok())
        return;
    // Repeating the same import changes nothing more.
    static auto copy = std::make_unique<Scenario>();
    *copy = target;
    importSecn(*copy, src, st);
    for (const TKT_SecMode m : {stSharePK, stSecPK}) {
        for (const int slot : secnSlotOrder(m)) {
            const auto a = secnTableBytes(std::as_const(*copy), m, slot);
            const auto b = secnTableBytes(std::as_const(target), m, slot);
            if (std::memcmp(a.data(), b.data(), a.size()) != 0)
                __builtin_trap();
        }
    }
}

void importEverywhere(const SecnImportSource& src, const std::uint8_t* data, std::size_t size)
{
    static const auto shared = openTarget(stSharePK);
    static const auto independent = openTarget(stSecPK);
    for (Scenario* t : {shared.get(), independent.get()}) {
        SecnImportState all = secnImportStartState(t->mode(), src.mode);
        secnImportSelectAll(all, true);
        importInto(*t, src, all);
        importInto(*t, src, choicesFrom(t->mode(), src.mode, data, size));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFile scratch("import.s13");
    const char* bytes = reinterpret_cast<const char*>(data);

    SecnImportSource src = classifySecnImportSource(QByteArray(bytes, qsizetype(size)));
    importEverywhere(src, data, size);

    if (size < 4)
        return 0;
    const std::uint16_t word = std::uint16_t(data[0] | data[1] << 8);
    int mode = -1;
    for (int m = stDefSec; m <= stSecPK; ++m) {
        if (word == SecnKindWords[m])
            mode = m;
    }
    if (mode < 0)
        return 0;
    // About the mode's size: one byte short, within the slack, or one byte past it.
    const qsizetype base = qsizetype(SecnSizes[mode]);
    const int pick = data[2] % 8;
    const qsizetype length = pick == 0 ? base - 1 : pick == 1 ? base + kSecFileSlack + 1 : base + data[2] % 41;
    QByteArray file(length, '\0');
    for (qsizetype i = 0; i < length; i += qsizetype(size))
        std::memcpy(file.data() + i, bytes, std::size_t(std::min<qsizetype>(qsizetype(size), length - i)));
    src = classifySecnImportSource(file);
    const bool inBounds = pick > 1;
    if (src.isScenario() && !inBounds)
        __builtin_trap();
    importEverywhere(src, data, size);

    // The dialog reads the file itself: the same classification, for some inputs.
    if ((data[3] & 7) == 0 && fuzz::writeScratch(scratch.path(), file.constData(), file.size())) {
        const SecnImportSource fromFile = readSecnImportSource(scratch.path());
        if (fromFile.mode != src.mode || fromFile.data != src.data)
            __builtin_trap();
    }
    return 0;
}
