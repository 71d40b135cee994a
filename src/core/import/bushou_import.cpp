/*
 * Turns the dialog's numbering buttons and import options into plain functions over row lists, and
 * writes registered officer records into the open scenario's officer table. The numbering helpers
 * take and return whole BushouTargets vectors with one id per row, so the caller replaces its
 * column with each result. The import checks all of its input first. It then turns the chosen
 * options into a plan of destination fields through copyFields and findField. For each eligible
 * row it reads those fields little-endian from the record bytes and writes them with writeField.
 * The specialties are rebuilt from the record's per-specialty levels rather than copied field by
 * field.
 */
#include "import/bushou_import.h"

#include "model/fields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace trell {

namespace {

// Captions in BushouOption order; the untranslated source text is also what findBushouOption
// accepts.
const char* const kOptionCaptions[kBushouOptionCount] = {
    QT_TRANSLATE_NOOP("BushouImport", "武将四维"),
    QT_TRANSLATE_NOOP("BushouImport", "兵科"),
    QT_TRANSLATE_NOOP("BushouImport", "战法"),
    QT_TRANSLATE_NOOP("BushouImport", "重臣特性"),
    QT_TRANSLATE_NOOP("BushouImport", "特技"),
    QT_TRANSLATE_NOOP("BushouImport", "血缘、父亲、母亲"),
    QT_TRANSLATE_NOOP("BushouImport", "配偶、义兄、仇敌"),
    QT_TRANSLATE_NOOP("BushouImport", "CG、品级、语音、武器"),
    QT_TRANSLATE_NOOP("BushouImport", "威名"),
    QT_TRANSLATE_NOOP("BushouImport", "其他参数项"),
    QT_TRANSLATE_NOOP("BushouImport", "传授特技"),
};

// One officer field filled from a field of the registered record of the same width.
struct CopyField {
    const char* field;
    std::uint32_t from;
    std::uint32_t size;
};
// Builds a CopyField from an officer field name, stringized, and the offset and width of a
// TS13E_Bushou member, so a destination name may differ from its source, as Wife1 from Wife.
#define TRELL_FROM(dst, src)                                                                                           \
    CopyField                                                                                                          \
    {                                                                                                                  \
#dst, std::uint32_t(offsetof(TS13E_Bushou, src)), std::uint32_t(sizeof(TS13E_Bushou::src))                     \
    }

// What each option copies into an officer. A field the mode's officer record lacks is not written
// (the independent record keeps only the three regards of "其他参数项"). The specialties follow
// their own rule (copySpecialties).
const std::vector<CopyField>& copyFields(BushouOption o)
{
    // Indexed by BushouOption, so its rows must stay in enum order; the specialties row is empty
    // because importBushou writes them apart.
    static const std::array<std::vector<CopyField>, kBushouOptionCount> table = {{
        {TRELL_FROM(InitGovern, InitGovern), TRELL_FROM(InitForce, InitForce), TRELL_FROM(InitIntellect, InitIntellect),
         TRELL_FROM(InitPolitic, InitPolitic)},
        {TRELL_FROM(GunSuitable, GunSuitable), TRELL_FROM(RideSuitable, RideSuitable),
         TRELL_FROM(BowSuitable, BowSuitable)},
        {TRELL_FROM(TacticID, TacticID)},
        {TRELL_FROM(MinisterSpEff, MinisterSpEff)},
        {},
        {TRELL_FROM(Bloodline, Bloodline), TRELL_FROM(Father, Father), TRELL_FROM(Mother, Mother)},
        {TRELL_FROM(Wife1, Wife), TRELL_FROM(Brother, Brother), TRELL_FROM(Enemy, Enemy)},
        {TRELL_FROM(CG, CG), TRELL_FROM(Grade, Grade), TRELL_FROM(Voice, Voice), TRELL_FROM(Weapon, Weapon)},
        {TRELL_FROM(Prestige, Prestige)},
        {TRELL_FROM(Birth, Birth), TRELL_FROM(Die, Die), TRELL_FROM(Character, Character), TRELL_FROM(aType, aType),
         TRELL_FROM(bLWeapon, bLWeapon), TRELL_FROM(bLBook, bLBook), TRELL_FROM(bLTreasure, bLTreasure),
         TRELL_FROM(Sot, Sot), TRELL_FROM(Material, Material), TRELL_FROM(YiLi, YiLi), TRELL_FROM(AiYong, AiYong),
         TRELL_FROM(AiCai, AiCai), TRELL_FROM(Personality, Personality)},
        {TRELL_FROM(TeachSpEff, TeachSpEff)},
    }};
    return table[std::size_t(o)];
}
#undef TRELL_FROM

RecordType officerType(TKT_SecMode mode)
{
    return mode == stSecPK ? RecordType::PKI_General : RecordType::PKS_General;
}

// Assembles size bytes starting at `at` into an integer, lowest byte first: bytes 34 12 with size
// 2 give 0x1234. Each byte is taken as unsigned, so no sign bits spread into higher bytes.
std::int64_t readLE(QByteArrayView bytes, std::uint32_t at, std::uint32_t size)
{
    std::int64_t v = 0;
    for (std::uint32_t k = 0; k < size; ++k)
        v |= std::int64_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return v;
}

// A field to write, resolved on the mode's officer record.
struct Planned {
    const FieldDesc* field;
    std::uint32_t from;
    std::uint32_t size;
};

// The specialty slots: slot n holds specialty n − 1 with its level when the record has that
// specialty, else no specialty (255) with level 0.
struct SpecialtySlots {
    // Null where the record type has no such field.
    const FieldDesc* id[kSpEffSlots] = {};
    const FieldDesc* level[kSpEffSlots] = {};
};

// Looks up SpEff1 to SpEffN and SpEff1V to SpEffNV, so index k holds the slot named k + 1.
SpecialtySlots specialtySlots(RecordType t)
{
    SpecialtySlots s;
    for (int n = 1; n <= kSpEffSlots; ++n) {
        s.id[n - 1] = findField(t, "SpEff" + std::to_string(n));
        s.level[n - 1] = findField(t, "SpEff" + std::to_string(n) + "V");
    }
    return s;
}

// The caller bounds id; stSecPK uses the independent table, every other mode the PK one.
void* officerRecord(Scenario& s, int id)
{
    if (s.mode() == stSecPK)
        return &s.S13GeneralPKI_Arr[std::size_t(id)];
    return &s.S13GeneralPKArr[std::size_t(id)];
}

} // namespace

QString bushouTargetText(int id)
{
    return id == kNoBushouTarget ? QString() : QString::number(id);
}

int bushouTargetFromText(const QString& text)
{
    // More than five characters cannot be a value up to 65535, and refusing them here keeps v from
    // overflowing.
    if (text.isEmpty() || text.size() > 5)
        return kNoBushouTarget;
    int v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kNoBushouTarget;
        // Digit by digit: "123" gives ((1 × 10) + 2) × 10 + 3 = 123.
        v = v * 10 + (c.unicode() - u'0');
    }
    // A value above kNoneWord, such as "70000", counts as an empty cell.
    return v <= kNoneWord ? v : kNoBushouTarget;
}

BushouTargets bushouSetId(BushouTargets ids, int row, int id)
{
    if (row >= 0 && std::size_t(row) < ids.size())
        ids[std::size_t(row)] = id;
    return ids;
}

BushouTargets bushouFillSequence(std::span<const int> records, int start)
{
    BushouTargets ids;
    ids.reserve(records.size());
    for (const int r : records)
        ids.push_back(start + r);
    return ids;
}

BushouTargets bushouFillSelected(BushouTargets ids, std::vector<int> selectedRows, int start)
{
    std::sort(selectedRows.begin(), selectedRows.end());
    // Sorting and deduplicating makes the numbering follow the rows from the top down and gives a
    // row selected twice one number: rows {3, 1, 3} with start 10 give row 1 → 10 and row 3 → 11.
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    int next = start;
    for (const int row : selectedRows) {
        if (row >= 0 && std::size_t(row) < ids.size())
            ids[std::size_t(row)] = next++;
    }
    return ids;
}

BushouTargets bushouSameAsList(std::span<const int> records)
{
    return BushouTargets(records.begin(), records.end());
}

BushouTargets bushouClearAll(std::size_t rows)
{
    return BushouTargets(rows, kNoBushouTarget);
}

int bushouAdaptiveId(int record)
{
    // Record 149 → 700 + 149 = 849; record 150 → 1315; record 200 → 1315 + 50 = 1365.
    if (record < kAdaptiveFirstBlockRecords)
        return kAdaptiveFirstBlockSlot + record;
    return kAdaptiveSecondBlockSlot + (record - kAdaptiveFirstBlockRecords);
}

BushouTargets bushouAdaptive(std::span<const int> records)
{
    BushouTargets ids;
    ids.reserve(records.size());
    for (const int r : records)
        ids.push_back(bushouAdaptiveId(r));
    return ids;
}

BushouIDLst bushouIdList(std::span<const int> records, const BushouTargets& ids)
{
    BushouIDLst out;
    out.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        out.push_back({records[i], i < ids.size() ? ids[i] : kNoBushouTarget});
    return out;
}

BushouTargets bushouLoadIds(std::span<const int> records, const BushouIDLst& last)
{
    BushouTargets ids;
    ids.reserve(records.size());
    for (const int r : records) {
        // If last holds a record twice, the first entry wins.
        const auto it = std::find_if(last.begin(), last.end(), [r](const BushouIdEntry& e) { return e.record == r; });
        ids.push_back(it == last.end() ? kNoBushouTarget : it->target);
    }
    return ids;
}

QString bushouOptionCaption(BushouOption o)
{
    if (o < 0 || o >= kBushouOptionCount)
        return QString();
    return QCoreApplication::translate("BushouImport", kOptionCaptions[o]);
}

int findBushouOption(const QString& caption)
{
    const QString c = caption.trimmed();
    for (int o = 0; o < kBushouOptionCount; ++o) {
        // Compared after trimming, against both the source caption and its translation, so a
        // caption in either language matches.
        if (c == QString::fromUtf8(kOptionCaptions[o]) || c == bushouOptionCaption(BushouOption(o)))
            return o;
    }
    return -1;
}

bool bushouOptionEnabled(BushouOption o, TKT_SecMode mode)
{
    // The shared PK mode offers all options, the independent mode five, and any other mode none.
    if (mode == stSharePK)
        return o >= 0 && o < kBushouOptionCount;
    if (mode == stSecPK)
        return o == boSpecialties || o == boSpouse || o == boRenown || o == boOther || o == boTeach;
    return false;
}

BushouOptions allBushouOptions()
{
    BushouOptions o;
    o.fill(true);
    return o;
}

std::vector<std::string> bushouOptionFields(BushouOption o, TKT_SecMode mode)
{
    std::vector<std::string> out;
    if (!bushouOptionEnabled(o, mode))
        return out;
    const RecordType t = officerType(mode);
    if (o == boSpecialties) {
        const SpecialtySlots spEff = specialtySlots(t);
        for (int k = 0; k < kSpEffSlots; ++k)
            out.insert(out.end(), {spEff.id[k]->name, spEff.level[k]->name});
        return out;
    }
    for (const CopyField& c : copyFields(o)) {
        // Fields the mode's record lacks are left out, as importBushou skips them too.
        if (const FieldDesc* f = findField(t, c.field))
            out.push_back(f->name);
    }
    return out;
}

BushouImportResult importBushou(Scenario& s, const BushouSave& save, std::span<const BushouImportRow> rows,
                                const BushouOptions& options)
{
    BushouImportResult result;
    const TKT_SecMode mode = s.mode();
    // Every refusal returns before anything is written, so refused input leaves the scenario as it
    // was.
    if (!s.isOpen() || (mode != stSharePK && mode != stSecPK)) {
        result.error = BushouImportError::NotOpen;
        return result;
    }
    if (rows.empty()) {
        result.error = BushouImportError::EmptyList;
        return result;
    }
    // Every row, checked or not, must name a listed record; the first that does not is reported in
    // detail.
    for (const BushouImportRow& row : rows) {
        if (!save.isListed(row.record)) {
            result.error = BushouImportError::NotListed;
            result.detail = row.record;
            return result;
        }
    }

    // The fields to write, resolved once on the mode's officer record.
    const RecordType type = officerType(mode);
    std::vector<Planned> plan;
    bool specialties = false;
    for (int o = 0; o < kBushouOptionCount; ++o) {
        const auto option = BushouOption(o);
        if (!options[std::size_t(o)] || !bushouOptionEnabled(option, mode))
            continue;
        if (option == boSpecialties)
            specialties = true;
        for (const CopyField& c : copyFields(option)) {
            const FieldDesc* f = findField(type, c.field);
            // A field is planned only if the officer record has it with the same width as the
            // source, so each write covers exactly the bytes read.
            if (f && f->size == c.size)
                plan.push_back({f, c.from, c.size});
        }
    }
    // Resolved even when specialties are off; used only under that flag.
    const SpecialtySlots spEff = specialtySlots(type);

    std::vector<int> records;
    BushouTargets targets;
    for (const BushouImportRow& row : rows) {
        records.push_back(row.record);
        targets.push_back(row.target);
        // The record and target are remembered before this test, so skipped rows still enter
        // idList.
        if (!row.checked || row.target < 0 || row.target > kMaxGeneralId) {
            ++result.skipped;
            continue;
        }
        const QByteArrayView from = save.recordBytes(row.record);
        void* officer = officerRecord(s, row.target);
        for (const Planned& p : plan)
            writeField(officer, *p.field, readLE(from, p.from, p.size));
        if (specialties) {
            for (int k = 0; k < kSpEffSlots; ++k) {
                // Slot k gets id k when the record has specialty k at a nonzero level, else
                // kNoneByte with level 0: SpEffLevel[2] = 3 writes 2 into SpEff3 and 3 into
                // SpEff3V.
                const Byte level = Byte(from[qsizetype(offsetof(TS13E_Bushou, SpEffLevel)) + k]);
                writeField(officer, *spEff.id[k], level != 0 ? k : kNoneByte);
                writeField(officer, *spEff.level[k], level);
            }
        }
        ++result.imported;
    }
    result.idList = bushouIdList(records, targets);
    return result;
}

} // namespace trell
