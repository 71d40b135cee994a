// Arbitrary text as a patch file, read and planned against a scenario of each mode. A refused
// patch holds no lines and says why on every error; an accepted one, applied with the conflicts
// forced, leaves every line it did not skip already applied.

#include "check/scenario_tables.h"
#include "patch/patch_file.h"

#include <cstdint>
#include <memory>

using namespace trell;

namespace {

std::unique_ptr<Scenario> emptyScenario(TKT_SecMode mode)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("fuzz");
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<Scenario> scenarios[] = {emptyScenario(stSharePK), emptyScenario(stSecPK)};
    static const auto work = std::make_unique<Scenario>();
    const PatchRead r = readPatch(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r.ok()) {
        if (!r.patch.lines.empty() || r.errorText().isEmpty())
            __builtin_trap();
        for (const PatchError& e : r.errors) {
            if (e.message.isEmpty())
                __builtin_trap();
        }
        return 0;
    }
    for (const auto& s : scenarios) {
        const PatchPlan plan = planPatch(*s, r.patch);
        if (plan.results.size() != r.patch.lines.size() ||
            plan.applied + plan.already + plan.conflicts + plan.skipped != int(plan.results.size()))
            __builtin_trap();
        *work = *s;
        if (applyPatch(*work, plan, true) != plan.changes(true))
            __builtin_trap();
        if (plan.conflicts > 0 && applyPatch(*work, plan, false) != -1)
            __builtin_trap();
        const PatchPlan again = planPatch(*work, r.patch);
        if (again.already != int(plan.results.size()) - plan.skipped || again.skipped != plan.skipped)
            __builtin_trap();
        for (const PatchLineResult& l : plan.results)
            (void)patchResultText(l);
    }
    return 0;
}
