#pragma once
// Field-level compare of two scenarios and the merge of chosen differences. The compare walks the
// tables through the field descriptors: every differing field of every record, grouped by table and
// record, and the bytes outside the tables as offset ranges. Scenarios of different modes compare
// on the tables both modes have and the fields both layouts name alike (as copyFieldsByName maps
// them); their other bytes are not compared.
//
//     const ScenarioDiff d = compareScenarios(open, other);
//     mergeFields(open, other, chosen);    // plain in-place copies from the other scenario
//     DiffTexts texts(open, names);        // what the lists show for a difference, on demand

#include "model/fields.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace trell {

struct ListDesc;

struct FieldDiff {
    int slot = -1;         // the table (SecnSlot)
    const char* list = ""; // the list of the first scenario's mode that shows the record
    int record = -1;
    const FieldDesc* field = nullptr;  // in the first scenario's layout
    const FieldDesc* fieldB = nullptr; // the same field in the second scenario's layout
    int byteIndex = -1;                // a byte of a raw byte run (bArr …); -1 for a number
    std::int64_t a = 0;                // stored value in the first scenario
    std::int64_t b = 0;                // and in the second

    // The field's name, "bArr[17]" for one byte of a run.
    std::string name() const;
};

// Bytes begin to end - 1 of the blob.
struct ByteRange {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

struct ScenarioDiff {
    std::vector<FieldDiff> fields; // table slot order, then record order, then field order
    // Bytes outside the tables (same mode only), ascending; bytes past the scenario's size (the
    // zero padding of an exported file) do not count.
    std::vector<ByteRange> blob;
    bool sameMode = true;
    bool empty() const { return fields.empty() && blob.empty(); }
};

// Compares two open PK scenarios (anything else compares as equal on no tables).
ScenarioDiff compareScenarios(const Scenario& a, const Scenario& b);

// Copies the chosen fields from `from` (the second scenario of the compare) into `into` (the
// first), reading each field's current value in `from`. Differences that do not fit the two
// scenarios' tables are skipped. Returns the number of fields whose value changed.
int mergeFields(Scenario& into, const Scenario& from, std::span<const FieldDiff> chosen);
// Copies the chosen byte ranges of the blob (outside the tables; same mode only). Returns the
// number of bytes copied.
std::int64_t mergeBlobRanges(Scenario& into, const Scenario& from, std::span<const ByteRange> chosen);

// The texts a difference has in the lists: the record's name (the list's first column after
// 编号) and, for the column that shows the field, its text in the first scenario and the text it
// would have with the second scenario's value. Computed on demand; fields no column shows give
// empty texts. The texts follow the first scenario as it was when the DiffTexts was made: make a
// new one after a merge.
class DiffTexts {
public:
    DiffTexts(const Scenario& a, const RefLists& names);
    ~DiffTexts();
    DiffTexts(const DiffTexts&) = delete;
    DiffTexts& operator=(const DiffTexts&) = delete;

    QString recordName(const FieldDiff& d);

    struct Cell {
        QString caption; // the column's caption; empty when no column shows the field
        QString a;
        QString b;
    };
    Cell cell(const FieldDiff& d);

private:
    const std::vector<QString>& rowTexts(const ListDesc& list, int record);
    int columnOf(const ListDesc& list, const FieldDiff& d, const std::vector<QString>& before,
                 const std::vector<QString>& after);

    const Scenario& m_a;
    const RefLists& m_names;
    std::unique_ptr<Scenario> m_scratch; // a copy of the first scenario for trying values out
    std::map<std::pair<const ListDesc*, int>, std::vector<QString>> m_rows;
    std::map<const ListDesc*, std::vector<int>> m_columnWeight; // fields that change each column
};

} // namespace trell
