// Arbitrary text as a table file, TSV and CSV, for a list chosen by the first byte, and as that
// list's filter. A file that is refused plans no change; a file that is accepted, once applied,
// finds nothing left to change when read again; a filter that does not parse hides nothing.

#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "text/list_filter.h"

#include <QDir>

#include <algorithm>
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
    static const RefLists names = [] {
        RefLists n;
        LoadInfoLst(n, QDir::temp().filePath(QStringLiteral("trellmoor-fuzz-no-DataRes")));
        return n;
    }();
    if (size < 1)
        return 0;
    const auto& lists = listDescs();
    const ListDesc& list = lists[data[0] % lists.size()];
    const Scenario& s = listTable(list, stSharePK).exists() ? *scenarios[0] : *scenarios[1];
    const QByteArrayView text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    for (const TableFormat format : {TableFormat::Tsv, TableFormat::Csv}) {
        const TableImportPlan plan = planTableImport(s, list, text, format);
        if (!plan.ok()) {
            if (!plan.changes.empty() || plan.errorText().isEmpty())
                __builtin_trap();
            for (const TableFileError& e : plan.errors) {
                if (e.message.isEmpty())
                    __builtin_trap();
            }
            continue;
        }
        if (plan.changes.empty())
            continue;
        *work = s;
        if (!applyTableImport(*work, plan))
            __builtin_trap();
        const TableImportPlan again = planTableImport(*work, list, text, format);
        if (!again.ok() || again.fields() != 0)
            __builtin_trap();
    }

    const ListFilter filter(list, QString::fromUtf8(text.data(), std::min<qsizetype>(text.size(), 512)));
    if (!filter.isValid() && !filter.isEmpty())
        __builtin_trap();
    const TextContext ctx{s, names};
    const int rows = std::min(list.rowCount(s.mode()), 4);
    for (int r = 0; r < rows; ++r) {
        if (!filter.matches(ctx, r) && !filter.isValid())
            __builtin_trap();
    }
    return 0;
}
