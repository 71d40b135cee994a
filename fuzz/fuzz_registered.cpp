// The registered-officer save and the message colour list on arbitrary bytes. The input is laid
// into a save from a record it chooses on, so that short saves ending anywhere, names without a
// terminating zero and every value of every field reach the list texts and the import; the same
// bytes are read as a colour list and as Big5 text.
//
// Input: byte 0 flags (bit 0 simplified names, bit 1 independent scenario, bits 2–4 numbering,
// bit 5 through a file when it ends within the first records), bytes 1–2 the first record, bytes 3–4 the numbering's
// number, the rest the records from the first one on.

#include "container/table_directory.h"
#include "fuzz_common.h"
#include "import/bushou_import.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"
#include "util/msg_color.h"

#include <QDir>

#include <cstdint>
#include <cstring>
#include <memory>

using namespace trell;

namespace {

std::unique_ptr<Scenario> openedScenario(TKT_SecMode mode)
{
    auto s = std::make_unique<Scenario>();
    s->msSecData = QByteArray(16, '\0');
    s->SecInfo.S_FileName = QStringLiteral("fuzz.s13");
    s->SecInfo.s_SecMode = mode;
    return s;
}

const RefLists& defaultNames()
{
    static const RefLists names = [] {
        RefLists n;
        LoadInfoLst(n, QDir::temp().filePath(QStringLiteral("trellmoor-fuzz-no-DataRes")));
        return n;
    }();
    return names;
}

void colourList(const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const std::vector<MsgColorRow> rows = msgColorRows(lines);
    for (const MsgColorRow& r : rows) {
        if (msgColorFromText(r.colorText) != r.rgb())
            __builtin_trap();
    }
    const QString typed = lines.first().left(lines.first().size() % 24);
    const int found = findMsgColorRow(rows, typed);
    if (found >= 0 && !rows[std::size_t(found)].code.startsWith(typed, Qt::CaseInsensitive))
        __builtin_trap();
    for (int i = 0; i < (found < 0 ? int(rows.size()) : found); ++i) {
        if (rows[std::size_t(i)].code.startsWith(typed, Qt::CaseInsensitive))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TGBBIG5Convert convert;
    static const auto shared = openedScenario(stSharePK);
    static const auto independent = openedScenario(stSecPK);
    static const fuzz::ScratchFile saveFile("editdata_pk.s13");

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    colourList(input);
    if (convert.decodeBig5(input).size() > input.size())
        __builtin_trap();
    (void)convert.BIG5ToGB(input.first(std::min<qsizetype>(input.size(), 64))); // names are short
    BushouSave raw;
    (void)parseBushouSave(input, raw);
    if (size < 5)
        return 0;

    const std::uint8_t flags = data[0];
    const int first = (data[1] | data[2] << 8) % kBushouRecordCount;
    const int number = (data[3] | data[4] << 8) % (kBushouIdEditMax + 1);
    QByteArray file(kBushouRecordsOffset + qsizetype(first) * kBushouRecordSize, '\0');
    std::memcpy(file.data(), "BushouCustom", 12);
    file.append(input.constData() + 5, input.size() - 5);

    BushouSave save;
    const BushouLoadOutcome loaded =
        (flags & 0x20) && fuzz::writeScratch(saveFile.path(), file.constData(), file.size())
            ? loadBushouSave(saveFile.path(), save)
            : parseBushouSave(file, save);
    if (!loaded.ok())
        __builtin_trap();

    const BushouNameStyle style{convert, (flags & 1) != 0};
    const std::vector<BushouListRow> list = bushouListRows(save, defaultNames(), style);
    std::vector<int> records;
    for (const BushouListRow& row : list) {
        if (row.texts.size() != kBushouColumnCount || row.texts[bcName].size() > kBushouRecordSize)
            __builtin_trap();
        if (!records.empty() && compareBushouCells(bcRecord, list[records.size() - 1].texts[0], row.texts[0]) >= 0)
            __builtin_trap();
        records.push_back(row.record);
    }

    BushouTargets ids = bushouClearAll(records.size());
    switch ((flags >> 2) & 7) {
    case 0: ids = bushouAdaptive(records); break;
    case 1: ids = bushouFillSequence(records, number); break;
    case 2: ids = bushouSameAsList(records); break;
    case 3: ids = bushouFillSelected(ids, {int(records.size()) - 1, 0, number % 7}, number); break;
    case 4: ids = bushouSetId(ids, number % 5, number); break;
    default: ids = bushouLoadIds(records, bushouIdList(records, bushouAdaptive(records))); break;
    }
    std::vector<BushouImportRow> rows;
    for (std::size_t i = 0; i < records.size(); ++i)
        rows.push_back({records[i], ids[i], ((number >> (i % 8)) & 1) == 0});
    BushouOptions options;
    for (int o = 0; o < kBushouOptionCount; ++o)
        options[std::size_t(o)] = ((number + o) % 3) != 0;

    Scenario& target = (flags & 2) ? *independent : *shared;
    const BushouImportResult r = importBushou(target, save, rows, options);
    if (rows.empty() ? r.error != BushouImportError::EmptyList : !r.ok())
        __builtin_trap();
    if (r.ok() && (r.imported + r.skipped != int(rows.size()) || bushouLoadIds(records, r.idList) != ids))
        __builtin_trap();
    return 0;
}
