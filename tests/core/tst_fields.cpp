// Field descriptors against the compiler's view of the packed records, and the layout
// conversions built on them.

#include "container/table_directory.h"
#include "model/fields.h"
#include "model/records.h"

#include <QTest>

#include <cstring>

using namespace trell;

namespace {

// Writes one raw byte at a byte offset inside the record, bypassing the field types, so a test can
// plant a bit pattern and then read it back through a descriptor. The offset must be below
// sizeof(R).
template <class R>
void poke(R& r, std::size_t offset, std::uint8_t v)
{
    reinterpret_cast<unsigned char*>(&r)[offset] = v;
}

} // namespace

class TestFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For every record type, the descriptors must start at offset 0 and follow each other with no
    // gap or overlap. Each one is either a byte run or 1, 2 or 4 bytes wide, and the last must end
    // exactly at recordSize(). For example, a 1-byte field at 0 and a 2-byte field at 1 leave next
    // at 3.
    void descriptorsTileEveryRecord()
    {
        for (int i = 0; i < kRecordTypeCount; ++i) {
            // Each index from 0 to kRecordTypeCount-1 is cast to a RecordType, so every value in
            // that range must have descriptors and a record size.
            const auto t = RecordType(i);
            const auto& fields = fieldsOf(t);
            QVERIFY2(!fields.empty(), recordTypeName(t));
            std::uint32_t next = 0;
            for (const FieldDesc& f : fields) {
                // The failure message names the place where tiling broke, as "Record.field".
                QVERIFY2(f.offset == next, (std::string(recordTypeName(t)) + "." + f.name).c_str());
                QVERIFY(f.isBytes || f.size == 1 || f.size == 2 || f.size == 4);
                next = f.offset + f.size;
            }
            QCOMPARE(next, recordSize(t));
        }
    }

    // Each row pairs a descriptor name with the compiler's offsetof. Array elements get flattened
    // names, and the arithmetic shows their stride. "GenRArr[99].RalV" at +299 is 99 entries of 3
    // bytes plus 2. "Bond5" at Bonds+12 is 4 entries of 3 bytes. "GenRecom[39]" at +78 is 39
    // entries of 2 bytes.
    void descriptorsMatchOffsetof_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("isSigned");
        // The test row is named "Record.field", and offsets and sizes are narrowed to int for the
        // data columns.
        auto row = [](RecordType t, const char* n, std::size_t off, std::size_t size, bool sig) {
            QTest::addRow("%s.%s", recordTypeName(t), n)
                << int(t) << QString::fromLatin1(n) << int(off) << int(size) << sig;
        };
        row(RecordType::PKS_General, "InitForce", offsetof(TS13PKS_General, InitForce), 1, false);
        row(RecordType::PKS_General, "CG", offsetof(TS13PKS_General, CG), 2, false);
        row(RecordType::PKS_General, "YLValue", offsetof(TS13PKS_General, YLValue), 2, true);
        row(RecordType::PKS_General, "SpEff1", offsetof(TS13PKS_General, SpEff), 1, false);
        row(RecordType::PKS_General, "SpEff20V", offsetof(TS13PKS_General, SpEff) + 39, 1, false);
        row(RecordType::PKS_General, "GenRArr[99].RalV", offsetof(TS13PKS_General, GenRArr) + 299, 1, true);
        row(RecordType::PKS_General, "Bond5", offsetof(TS13PKS_General, Bonds) + 12, 2, false);
        // This row and the City build rows below give absolute offsets instead of offsetof.
        row(RecordType::PKS_General, "BondID5", 431, 1, false);
        row(RecordType::PKI_General, "CG", offsetof(TS13PKI_General, CG), 2, false);
        row(RecordType::PKI_General, "TheCIty", offsetof(TS13PKI_General, TheCIty), 1, false);
        row(RecordType::PKI_General, "Bond1", offsetof(TS13PKI_General, Bonds), 2, false);
        row(RecordType::DefGeneral, "CG", offsetof(TS13DefGeneral, CG), 2, false);
        row(RecordType::DefGeneral, "TeachSpEff", offsetof(TS13DefGeneral, TeachSpEff), 1, false);
        row(RecordType::GlobalInfo, "Emperor", offsetof(TS13GlobalInfo, Emperor), 2, false);
        row(RecordType::GlobalInfo, "GenRecom[39]", offsetof(TS13GlobalInfo, GenRecom) + 78, 2, false);
        row(RecordType::Power, "MtMinister", offsetof(TS13Power, MtMinister), 2, false);
        row(RecordType::Power, "LendBoon20", offsetof(TS13Power, LendBoon) + 39, 1, false);
        row(RecordType::Power, "ACity[59]", offsetof(TS13Power, ACity) + 59, 1, false);
        row(RecordType::Corps, "Governor", offsetof(TS13Corps, Governor), 2, false);
        row(RecordType::City, "LCity7", offsetof(TS13City, LCity) + 6, 1, false);
        row(RecordType::City, "Money", offsetof(TS13City, Money), 4, false);
        row(RecordType::City, "bFBuild16", 84, 1, false);
        row(RecordType::City, "bTBuild12", 113, 1, false);
        row(RecordType::PKCityTech, "lp6", offsetof(TS13PKCityTech, lp6), 2, false);
        row(RecordType::Items, "OldHoldGeneral", offsetof(TS13Items, OldHoldGeneral), 2, false);
        row(RecordType::PKI_Items, "ItemState", offsetof(TS13PKI_Items, ItemState), 1, false);
        row(RecordType::Tactic, "Morale", offsetof(TS13Tactic, Morale), 1, true);
        row(RecordType::Tactic, "lp3D", offsetof(TS13Tactic, lp3D), 1, false);
        row(RecordType::Arm, "Dura", offsetof(TS13Arm, Dura), 2, false);
        row(RecordType::Tribe, "Subord4", offsetof(TS13Tribe, Subord) + 3, 1, false);
        row(RecordType::TribeType, "lpC", offsetof(TS13TribeType, lpC), 4, false);
        row(RecordType::PKWarScene, "lp24.Other2", offsetof(TS13PKWarScene, lp24) + 3, 1, false);
        row(RecordType::PKWarScene, "lp2E", offsetof(TS13PKWarScene, lp2E), 2, false);
        row(RecordType::DefWarScene, "lp2E", offsetof(TS13DefWarScene, lp2E), 2, false);
        row(RecordType::Pass, "Dura", offsetof(TS13Pass, Dura), 2, false);
        row(RecordType::PKPrestige, "if3", offsetof(TS13PKPrestige, if3), 4, false);
        row(RecordType::PKPrestige, "InherentGen5", offsetof(TS13PKPrestige, InherentGen) + 8, 2, false);
        row(RecordType::PKPrestige, "lp33", offsetof(TS13PKPrestige, lp33), 1, false);
        row(RecordType::PKTactical, "lp94", offsetof(TS13PKTactical, lp94), 2, false);
        row(RecordType::PKMonarchCmd, "lp16", offsetof(TS13PKMonarchCmd, lp16), 1, false);
        row(RecordType::CGSets, "InteriorCG", offsetof(TS13CGSets, InteriorCG), 2, false);
    }
    void descriptorsMatchOffsetof()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(bool, isSigned);
        // findField looks a descriptor up by its flattened name. QVERIFY stops the row on null
        // before any dereference.
        const FieldDesc* f = findField(RecordType(type), name.toStdString());
        QVERIFY(f);
        QCOMPARE(int(f->offset), offset);
        QCOMPARE(int(f->size), size);
        QCOMPARE(f->isSigned, isSigned);
    }

    // Counts the fields tagged as holding an officer id in each record type. The independent
    // officer has 6 named fields against 9 in the shared one. GlobalInfo has 2 named fields plus
    // the 40 GenRecom entries. The loop then checks that all 114 officer references in a shared
    // officer are 2 bytes wide.
    void officerIdFieldsAreMarked()
    {
        // 9 named fields, 5 bond partners and 100 affinity ids in a PK shared officer.
        QCOMPARE(int(fieldsWithRef(RecordType::PKS_General, RefKind::Officer).size()), 9 + 5 + 100);
        QCOMPARE(int(fieldsWithRef(RecordType::PKI_General, RefKind::Officer).size()), 6 + 5 + 100);
        QCOMPARE(int(fieldsWithRef(RecordType::Power, RefKind::Officer).size()), 4);
        QCOMPARE(int(fieldsWithRef(RecordType::City, RefKind::Officer).size()), 4);
        QCOMPARE(int(fieldsWithRef(RecordType::GlobalInfo, RefKind::Officer).size()), 2 + 40);
        QCOMPARE(int(fieldsWithRef(RecordType::PKPrestige, RefKind::Officer).size()), 5);
        for (const FieldDesc* f : fieldsWithRef(RecordType::PKS_General, RefKind::Officer))
            QCOMPARE(int(f->size), 2);
    }

    // writeField and readField pass values as int64. A signed 2-byte field keeps -5000. A 0xFF
    // byte in a signed 1-byte field reads back as -1 because it is sign-extended. An unsigned
    // 4-byte field holds 4294967295 instead of wrapping to -1.
    void readAndWriteFields()
    {
        TS13PKS_General g{};
        const FieldDesc* yl = findField(RecordType::PKS_General, "YLValue");
        writeField(&g, *yl, -5000);
        QCOMPARE(int(g.YLValue), -5000);
        QCOMPARE(readField(&g, *yl), std::int64_t(-5000));
        // GenRArr+2 is the RalV byte of entry 0, the same position the descriptor row gives as
        // 99*3+2 for entry 99.
        poke(g, offsetof(TS13PKS_General, GenRArr) + 2, 0xFF);
        QCOMPARE(readField(&g, *findField(RecordType::PKS_General, "GenRArr[0].RalV")), std::int64_t(-1));
        TS13City c{};
        writeField(&c, *findField(RecordType::City, "Money"), 4294967295LL);
        QCOMPARE(readField(&c, *findField(RecordType::City, "Money")), std::int64_t(4294967295LL));
    }

    // copyFieldsByName matches fields by name, not by offset, so each value lands at its own
    // offset in the differently laid out shared record. Entries deep inside the arrays, such as
    // SpEff[19] and Bonds[4], must move as well.
    void baseGameOfficerConvertsWithShiftedOffsets()
    {
        TS13DefGeneral d;
        // Zeroing every byte means that only the fields set below hold non-zero values in the
        // source.
        std::memset(&d, 0, sizeof d);
        d.InitForce = 91;
        d.CG = 1234;
        d.CaptiveDay = 7;
        d.TeachSpEff = 11;
        d.SpEff[19].V = 9;
        d.GenRArr[3].GenID = 42;
        d.Bonds[4].BondID = 3;
        TS13PKS_General g;
        // Filling with 0xAB marks every destination byte the copy does not write.
        std::memset(&g, 0xAB, sizeof g);
        copyFieldsByName(RecordType::DefGeneral, &d, RecordType::PKS_General, &g);
        QCOMPARE(int(g.InitForce), 91);
        QCOMPARE(int(g.CG), 1234);
        QCOMPARE(int(g.CaptiveDay), 7);
        QCOMPARE(int(g.TeachSpEff), 11);
        QCOMPARE(int(g.SpEff[19].V), 9);
        QCOMPARE(int(g.GenRArr[3].GenID), 42);
        QCOMPARE(int(g.Bonds[4].BondID), 3);
        // No source for Prestige and bOther1: they keep their bytes.
        QCOMPARE(int(g.Prestige), 0xAB);
        QCOMPARE(int(g.bOther1), 0xAB);
    }

    // Shared to independent and back again must reproduce the shared record exactly. The final
    // memcmp passes only if every field present in both layouts survives the trip, and every
    // shared-only field of back, which starts as a copy of s, is left alone.
    void sharedAndIndependentOfficersRoundTrip()
    {
        TS13PKS_General s;
        // The pattern i*7+3 wraps modulo 256 and gives neighbouring bytes different values, so a
        // field copied to the wrong offset would show.
        for (std::size_t i = 0; i < sizeof s; ++i)
            reinterpret_cast<unsigned char*>(&s)[i] = std::uint8_t(i * 7 + 3);
        TS13PKI_General i{};
        copyFieldsByName(RecordType::PKS_General, &s, RecordType::PKI_General, &i);
        QCOMPARE(int(i.CG), int(s.CG));
        QCOMPARE(int(i.Prestige), int(s.Prestige));
        // This single memcmp relies on SpEff, GenRArr and Bonds lying next to each other, in the
        // same order, in both records.
        QCOMPARE(std::memcmp(&i.SpEff, &s.SpEff, sizeof i.SpEff + sizeof i.GenRArr + sizeof i.Bonds), 0);
        TS13PKS_General back = s;
        // Clearing the first byte of back.CG means the final comparison passes only if the copy
        // back actually writes CG.
        std::memset(&back.CG, 0, 1);
        copyFieldsByName(RecordType::PKI_General, &i, RecordType::PKS_General, &back);
        QCOMPARE(std::memcmp(&back, &s, sizeof s), 0);
    }

    void warSceneAndCityTechConversionsKeepTheRest()
    {
        TS13DefWarScene d;
        std::memset(&d, 0x11, sizeof d);
        TS13PKWarScene w;
        std::memset(&w, 0x22, sizeof w);
        copyFieldsByName(RecordType::DefWarScene, &d, RecordType::PKWarScene, &w);
        // The base war scene's bytes must reappear as the first sizeof d bytes of the PK record,
        // while the PK-only bArr keeps its 0x22 fill.
        QCOMPARE(std::memcmp(&w, &d, sizeof d), 0);
        for (unsigned char b : w.bArr)
            QCOMPARE(int(b), 0x22);

        // The two base values must come through as lp5 and lp6, and bOther1 and bOther2, which
        // have no source, must keep 3 and 4.
        TS13DefCityTech dt{7, 300};
        TS13PKCityTech t{1, 2, 3, 4};
        copyFieldsByName(RecordType::DefCityTech, &dt, RecordType::PKCityTech, &t);
        QCOMPARE(int(t.lp5), 7);
        QCOMPARE(int(t.lp6), 300);
        QCOMPARE(int(t.bOther1), 3);
        QCOMPARE(int(t.bOther2), 4);

        TS13Items it{};
        it.HoldPower = 5;
        it.HoldGeneral = 100;
        it.OldHoldGeneral = 200;
        it.LocalCity = 9;
        it.ItemState = 2;
        TS13PKI_Items pi{};
        copyFieldsByName(RecordType::Items, &it, RecordType::PKI_Items, &pi);
        QCOMPARE(int(pi.HoldPower), 5);
        QCOMPARE(int(pi.HoldGeneral), 100);
        QCOMPARE(int(pi.OldHoldGeneral), 200);
        QCOMPARE(int(pi.LocalCity), 9);
        QCOMPARE(int(pi.ItemState), 2);
    }

    // For each of the three layouts, the loop collects the half-open span [offset, offset+size) of
    // every slot and treats offset 0 as "slot absent". After sorting, each span must end at or
    // before the next one starts, and the last must end within SecnSizes for that mode.
    void directoryMatchesTableSizes()
    {
        // Every table of the shared and independent layouts lies inside its blob, without overlap.
        for (TKT_SecMode mode : {stSharePK, stSecPK, stDefSec}) {
            std::vector<std::pair<std::int64_t, std::int64_t>> spans;
            for (int slot = 0; slot < kSecnSlotCount; ++slot) {
                const std::int64_t pos = secnOffset(mode, slot);
                if (pos == 0)
                    continue;
                spans.emplace_back(pos, pos + secnTableSize(mode, slot));
            }
            std::sort(spans.begin(), spans.end());
            for (std::size_t k = 1; k < spans.size(); ++k)
                QVERIFY(spans[k - 1].second <= spans[k].first);
            // spans.back() requires at least one slot with a non-zero offset in each mode.
            QVERIFY(spans.back().second <= std::int64_t(SecnSizes[mode]));
        }
        // In the shared layout, the monarch command table is the last table and fills the blob
        // exactly to its end.
        QCOMPARE(secnOffset(stSharePK, slotMonarchCmd) + secnTableSize(stSharePK, slotMonarchCmd),
                 std::int64_t(SecnSizes[stSharePK]));
        QCOMPARE(secnTableSize(stSharePK, slotGeneral), 935280u);
        QCOMPARE(secnTableSize(stSecPK, slotGeneral), 850845u);
        QCOMPARE(secnTableSize(stDefSec, slotCGSets), 4800u);
        QCOMPARE(secnTableSize(stSharePK, slotWarScene), 19303u);
    }
};

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
