// The integrity check on demo scenarios (clean as written; one planted fault per rule, found and,
// where the rule has a fix, fixed) and the field-level compare and merge.

#include "check/integrity_check.h"
#include "check/scenario_diff.h"
#include "check/scenario_tables.h"
#include "container/table_directory.h"
#include "demo_content.h"
#include "model/ref_targets.h"
#include "util/byte_compare.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

using namespace trell;

namespace {

// A demo scenario as opening its blob gives it: the blob and the tables of its mode.
std::unique_ptr<Scenario> demoScenario(TKT_SecMode mode, int id)
{
    auto s = std::make_unique<Scenario>();
    s->SecInfo.s_SecMode = mode;
    s->SecInfo.S_FileName = QStringLiteral("demo");
    s->msSecData = demo::makeBlob(mode, id);
    LoadSecnTables(*s, mode);
    return s;
}

const FieldDesc& fieldOf(const Scenario& s, int slot, const char* name)
{
    const FieldDesc* f = findField(modeTable(s.mode(), slot)->type, name);
    Q_ASSERT(f);
    return *f;
}

std::int64_t get(const Scenario& s, int slot, int r, const char* name)
{
    return readField(recordBytes(s, *modeTable(s.mode(), slot), r), fieldOf(s, slot, name));
}

void set(Scenario& s, int slot, int r, const char* name, std::int64_t v)
{
    writeField(recordBytes(s, *modeTable(s.mode(), slot), r), fieldOf(s, slot, name), v);
}

int count(const Scenario& s, int slot)
{
    return modeTable(s.mode(), slot)->count;
}

// The first record of a table for which pred(record) holds, from `from` on.
int firstWhere(const Scenario& s, int slot, const std::function<bool(int)>& pred, int from = 0)
{
    for (int r = from; r < count(s, slot); ++r) {
        if (pred(r))
            return r;
    }
    return -1;
}

bool freeBond(const Scenario& s, int officer, int n)
{
    const std::string k = std::to_string(n);
    return get(s, slotGeneral, officer, ("Bond" + k).c_str()) == kNoneWord &&
           get(s, slotGeneral, officer, ("BondID" + k).c_str()) == kNoneByte;
}

// An officer in play (he has a city) whose bond pair 5 and spouse slot 3 are free.
int freeOfficer(const Scenario& s, int from = 0)
{
    return firstWhere(
        s, slotGeneral,
        [&s](int r) {
            return get(s, slotGeneral, r, "TheCIty") != kNoneByte && freeBond(s, r, 5) &&
                   get(s, slotGeneral, r, "Wife3") == kNoneWord;
        },
        from);
}

int forceWhere(const Scenario& s, bool empty, int from = 0)
{
    return firstWhere(
        s, slotPower, [&](int r) { return (get(s, slotPower, r, "Monarch") == kNoneWord) == empty; }, from);
}

struct Planted {
    CheckRule rule;
    int slot;
    int record;
    std::string field;
};

struct Plant {
    const char* name;
    TKT_SecMode mode;
    std::function<Planted(Scenario&)> plant;
};

// One fault per rule, each put into a demo scenario by hand as a user's edit or a bad mod would.
const std::vector<Plant>& plants()
{
    static const std::vector<Plant> all = {
        {"ref-range: item in city 77", stSharePK,
         [](Scenario& s) {
             set(s, slotItems, 5, "LocalCity", 77);
             return Planted{CheckRule::RefRange, slotItems, 5, "LocalCity"};
         }},
        {"ref-range: corps 120 (independent)", stSecPK,
         [](Scenario& s) {
             set(s, slotCity, 3, "CorpsID", kCorpsCount);
             return Planted{CheckRule::RefRange, slotCity, 3, "CorpsID"};
         }},
        {"ref-empty: item held by a force without ruler", stSharePK,
         [](Scenario& s) {
             set(s, slotItems, 7, "HoldPower", forceWhere(s, true));
             return Planted{CheckRule::RefEmpty, slotItems, 7, "HoldPower"};
         }},
        {"ref-empty: officer in a corps without governor", stSecPK,
         [](Scenario& s) {
             const int corps =
                 firstWhere(s, slotCorps, [&](int r) { return get(s, slotCorps, r, "Governor") == kNoneWord; });
             const int o = freeOfficer(s);
             set(s, slotGeneral, o, "Corps", corps);
             return Planted{CheckRule::RefEmpty, slotGeneral, o, "Corps"};
         }},
        {"self-relation: own father", stSharePK,
         [](Scenario& s) {
             const int o = freeOfficer(s);
             set(s, slotGeneral, o, "Father", o);
             return Planted{CheckRule::SelfRelation, slotGeneral, o, "Father"};
         }},
        {"self-relation: own neighbour", stSecPK,
         [](Scenario& s) {
             set(s, slotCity, 20, "LCity7", 20);
             return Planted{CheckRule::SelfRelation, slotCity, 20, "LCity7"};
         }},
        {"bond-half: partner without kind", stSecPK,
         [](Scenario& s) {
             const int o = freeOfficer(s);
             set(s, slotGeneral, o, "Bond5", freeOfficer(s, o + 1));
             return Planted{CheckRule::BondHalf, slotGeneral, o, "Bond5"};
         }},
        {"bond-one-sided", stSharePK,
         [](Scenario& s) {
             const int a = freeOfficer(s), b = freeOfficer(s, a + 1);
             set(s, slotGeneral, a, "Bond5", b);
             set(s, slotGeneral, a, "BondID5", 3);
             return Planted{CheckRule::BondOneSided, slotGeneral, a, "Bond5"};
         }},
        {"spouse-one-sided", stSecPK,
         [](Scenario& s) {
             const int a = freeOfficer(s), b = freeOfficer(s, a + 1);
             set(s, slotGeneral, a, "Wife3", b);
             return Planted{CheckRule::SpouseOneSided, slotGeneral, a, "Wife3"};
         }},
        {"pact-one-sided: alliance", stSharePK,
         [](Scenario& s) {
             // Two forces with rulers that are not allied yet.
             const int a = forceWhere(s, false);
             const int b = firstWhere(s, slotPower, [&](int r) {
                 if (r == a || get(s, slotPower, r, "Monarch") == kNoneWord)
                     return false;
                 for (int n = 1; n <= 20; ++n) {
                     if (get(s, slotPower, r, ("AllieID" + std::to_string(n)).c_str()) == a)
                         return false;
                 }
                 return true;
             });
             set(s, slotPower, a, "AllieID20", b);
             set(s, slotPower, a, "AllieTime20", 9);
             return Planted{CheckRule::PactOneSided, slotPower, a, "AllieID20"};
         }},
        {"leader-twice: one ruler, two forces", stSharePK,
         [](Scenario& s) {
             const int a = forceWhere(s, false), b = forceWhere(s, false, a + 1);
             set(s, slotPower, b, "Monarch", get(s, slotPower, a, "Monarch"));
             return Planted{CheckRule::LeaderTwice, slotPower, b, "Monarch"};
         }},
        {"leader-twice: one governor, two corps", stSecPK,
         [](Scenario& s) {
             set(s, slotCorps, 1, "Governor", get(s, slotCorps, 0, "Governor"));
             return Planted{CheckRule::LeaderTwice, slotCorps, 1, "Governor"};
         }},
        {"post-city: minister from elsewhere", stSecPK,
         [](Scenario& s) {
             const int spare =
                 firstWhere(s, slotGeneral, [&](int r) { return get(s, slotGeneral, r, "TheCIty") == kNoneByte; });
             set(s, slotCity, 13, "NZMinister", spare);
             return Planted{CheckRule::PostCity, slotCity, 13, "NZMinister"};
         }},
        {"neighbour-one-sided", stSecPK,
         [](Scenario& s) {
             // A city names one that does not name it back; that one's first free slot takes the fix.
             const int c = firstWhere(s, slotCity, [&](int r) { return get(s, slotCity, r, "LCity7") == kNoneByte; });
             const int other = (c + 30) % kCityCount;
             for (int k = 1; k <= 7; ++k)
                 if (get(s, slotCity, other, ("LCity" + std::to_string(k)).c_str()) == c)
                     set(s, slotCity, other, ("LCity" + std::to_string(k)).c_str(), kNoneByte);
             set(s, slotCity, c, "LCity7", other);
             return Planted{CheckRule::NeighbourOneSided, slotCity, c, "LCity7"};
         }},
        {"affinity-duplicate", stSharePK,
         [](Scenario& s) {
             const int o = firstWhere(s, slotGeneral, [&](int r) {
                 return get(s, slotGeneral, r, "GenRArr[0].GenID") != kNoneWord &&
                        get(s, slotGeneral, r, "GenRArr[99].GenID") == kNoneWord;
             });
             set(s, slotGeneral, o, "GenRArr[99].GenID", get(s, slotGeneral, o, "GenRArr[0].GenID"));
             set(s, slotGeneral, o, "GenRArr[99].RalV", -20);
             return Planted{CheckRule::AffinityDuplicate, slotGeneral, o, "GenRArr[99].GenID"};
         }},
    };
    return all;
}

QString describe(const std::vector<CheckFinding>& found)
{
    QStringList lines;
    for (const CheckFinding& f : found)
        lines << QStringLiteral("%1 %2 %3 %4: %5")
                     .arg(QString::fromLatin1(checkRuleInfo(f.rule).id), QString::fromLatin1(f.list))
                     .arg(f.record)
                     .arg(QString::fromStdString(f.field->name), f.message);
    return lines.join(QLatin1Char('\n'));
}

std::set<std::tuple<std::string, int, std::string, std::int64_t, std::int64_t>> keys(const ScenarioDiff& d)
{
    std::set<std::tuple<std::string, int, std::string, std::int64_t, std::int64_t>> k;
    for (const FieldDiff& f : d.fields)
        k.emplace(f.list, f.record, f.name(), f.a, f.b);
    return k;
}

} // namespace

class TestCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refTargets()
    {
        // The shared scenario stores no corps: its officers' corps ids are checked against the
        // game's 120 corps only. An officer's tactic is a line of the 300-line tactic list.
        QCOMPARE(refTarget(RefKind::Corps, stSharePK).slot, -1);
        QCOMPARE(refTarget(RefKind::Corps, stSharePK).count, kCorpsCount);
        QCOMPARE(refTarget(RefKind::Corps, stSecPK).slot, int(slotCorps));
        QCOMPARE(refTarget(RefKind::Tactic, stSharePK).count, 300);
        QCOMPARE(refTarget(RefKind::Prestige, stSecPK).slot, -1);
        QCOMPARE(refTarget(RefKind::Prestige, stSecPK).count, kPrestigeCount);
        QCOMPARE(refTarget(RefKind::Officer, stSecPK).count, kGeneralCount);
        for (int k = int(RefKind::Officer); k <= int(RefKind::Country); ++k)
            QVERIFY2(refTarget(RefKind(k), stSharePK).count > 0, qPrintable(QString::number(k)));
        QCOMPARE(checkRules().size(), std::size_t(kCheckRuleCount));
    }

    // Every demo scenario as written passes the check.
    void demoScenariosAreClean_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("id");
        QTest::newRow("shared") << int(stSharePK) << -1;
        for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31, 32, 33, 34, 35, 100, 101, 102})
            QTest::addRow("independent %d", id) << int(stSecPK) << id;
    }
    void demoScenariosAreClean()
    {
        QFETCH(int, mode);
        QFETCH(int, id);
        auto s = std::make_unique<Scenario>();
        s->SecInfo.s_SecMode = TKT_SecMode(mode);
        demo::fillTables(*s, TKT_SecMode(mode), id);
        const std::vector<CheckFinding> found = checkScenario(*s);
        QVERIFY2(found.empty(), qPrintable(describe(found)));
    }

    void plantedFaults_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < plants().size(); ++i)
            QTest::newRow(plants()[i].name) << int(i);
    }
    void plantedFaults()
    {
        QFETCH(int, index);
        const Plant& p = plants()[std::size_t(index)];
        auto s = demoScenario(p.mode, p.mode == stSharePK ? -1 : 101);
        const Planted at = p.plant(*s);
        QVERIFY(at.record >= 0);

        const std::vector<CheckFinding> found = checkScenario(*s);
        const CheckRuleInfo& rule = checkRuleInfo(at.rule);
        bool hit = false;
        for (const CheckFinding& f : found) {
            QVERIFY2(f.rule == at.rule, qPrintable(describe(found))); // nothing but the planted fault
            if (f.slot == at.slot && f.record == at.record && f.field->name == at.field) {
                hit = true;
                QCOMPARE(f.list, modeTable(p.mode, at.slot)->listName);
                QCOMPARE(f.value, get(*s, at.slot, at.record, at.field.c_str()));
                QVERIFY(!f.message.isEmpty());
                QCOMPARE(f.fix.has_value(), rule.hasFix);
            }
        }
        QVERIFY2(hit, qPrintable(describe(found)));
        if (!rule.hasFix)
            return;
        const std::vector<AppliedChange> changed = applyCheckFixes(*s, found);
        QVERIFY(!changed.empty());
        const std::vector<CheckFinding> after = checkScenario(*s);
        QVERIFY2(after.empty(), qPrintable(describe(after)));
        QVERIFY(applyCheckFixes(*s, found).empty()); // applying again finds its findings stale
    }

    // A fix that adds the other side needs a free entry there; without one the finding stands
    // alone. A fix of a stale finding (the field changed since the check) writes nothing.
    void fixLimits()
    {
        auto s = demoScenario(stSharePK, -1);
        const int a = freeOfficer(*s);
        const int b = freeOfficer(*s, a + 1);
        for (int n = 1; n <= kBondSlots; ++n) {
            set(*s, slotGeneral, b, ("Bond" + std::to_string(n)).c_str(), 700 + n);
            set(*s, slotGeneral, b, ("BondID" + std::to_string(n)).c_str(), 0);
        }
        set(*s, slotGeneral, a, "Bond5", b);
        set(*s, slotGeneral, a, "BondID5", 0);
        std::vector<CheckFinding> found = checkScenario(*s);
        const auto mine = std::find_if(found.begin(), found.end(), [&](const CheckFinding& f) {
            return f.rule == CheckRule::BondOneSided && f.record == a;
        });
        QVERIFY(mine != found.end());
        QVERIFY(!mine->fix);

        // The other side is not given a relation the record no longer holds.
        s = demoScenario(stSharePK, -1);
        const int c = freeOfficer(*s, b + 1);
        set(*s, slotGeneral, a, "Bond5", c);
        set(*s, slotGeneral, a, "BondID5", 0);
        found = checkScenario(*s);
        QCOMPARE(found.size(), std::size_t(1));
        QVERIFY(found[0].fix);
        set(*s, slotGeneral, a, "Bond5", kNoneWord);
        set(*s, slotGeneral, a, "BondID5", kNoneByte);
        const TS13PKS_General before = s->S13GeneralPKArr[std::size_t(c)];
        QVERIFY(applyCheckFixes(*s, found).empty());
        QVERIFY(std::memcmp(&before, &s->S13GeneralPKArr[std::size_t(c)], sizeof before) == 0);

        s = demoScenario(stSharePK, -1);
        set(*s, slotItems, 5, "LocalCity", 77);
        found = checkScenario(*s);
        QCOMPARE(found.size(), std::size_t(1));
        set(*s, slotItems, 5, "LocalCity", 78);
        QVERIFY(applyCheckFixes(*s, found).empty());
        QCOMPARE(get(*s, slotItems, 5, "LocalCity"), std::int64_t(78));
        QCOMPARE(applyAllCheckFixes(*s).size(), std::size_t(1));
        QVERIFY(checkScenario(*s).empty());

        // A city's and a pass's battlefield have no none value: 255 there is an id out of range
        // like any other, and no fix guesses which battlefield was meant.
        s = demoScenario(stSharePK, -1);
        set(*s, slotCity, 9, "WarSceneID", kNoneByte);
        set(*s, slotPass, 4, "WarSceneID", 120);
        found = checkScenario(*s);
        QCOMPARE(found.size(), std::size_t(2));
        for (const CheckFinding& f : found) {
            QCOMPARE(f.rule, CheckRule::RefRange);
            QCOMPARE(f.field->name, std::string("WarSceneID"));
            QVERIFY(!f.fix);
        }
        QVERIFY(applyAllCheckFixes(*s).empty());
    }

    // The differing byte is found wherever it lies: in the first or last word, across the blocks
    // that are skipped at once, in a tail shorter than a word; nothing is found before `from`.
    void firstDifferenceAnywhere()
    {
        std::vector<unsigned char> a(601), b;
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<unsigned char>(i * 7);
        for (std::size_t k = 0; k < a.size(); ++k) {
            b = a;
            b[k] ^= 0x80;
            QCOMPARE(firstDifference(a.data(), b.data(), 0, a.size()), k);
            QCOMPARE(firstDifference(a.data(), b.data(), k + 1, a.size()), a.size());
            QCOMPARE(firstDifference(a.data(), b.data(), 0, k), k);
        }
        QCOMPARE(firstDifference(a.data(), a.data(), 0, a.size()), a.size());
    }

    void compareWithItself()
    {
        for (const auto& [mode, id] : {std::pair{stSharePK, -1}, std::pair{stSecPK, 101}}) {
            auto a = demoScenario(mode, id);
            auto b = demoScenario(mode, id);
            const ScenarioDiff d = compareScenarios(*a, *b);
            QVERIFY(d.sameMode);
            QVERIFY(d.empty());
        }
    }

    // N known edits show as exactly N differences; merging them all makes the compare empty.
    void knownEditsAndMerge_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void knownEditsAndMerge()
    {
        QFETCH(int, mode);
        const auto m = TKT_SecMode(mode);
        const int id = m == stSharePK ? -1 : 101;
        auto open = demoScenario(m, id);
        auto other = demoScenario(m, id);
        std::set<std::tuple<std::string, int, std::string, std::int64_t, std::int64_t>> expected;
        auto edit = [&](int slot, int r, const char* name, std::int64_t v) {
            const std::int64_t was = get(*other, slot, r, name);
            set(*other, slot, r, name, v);
            expected.emplace(modeTable(m, slot)->listName, r, name, was, get(*other, slot, r, name));
        };
        edit(slotGeneral, 0, "CG", 4321);                 // first field of the independent record
        edit(slotGeneral, kMaxGeneralId, "BondID5", 7);   // last byte of the table
        edit(slotGeneral, 300, "YLValue", -1234);         // signed
        edit(slotGeneral, 300, "GenRArr[42].RalV", -100); // neighbours in one record
        edit(slotGeneral, 300, "GenRArr[43].GenID", 17);
        edit(slotCity, 59, "Money", 999999);
        edit(slotGlobalInfo, 0, "BegYear", 250);
        edit(slotPass, 0, "WarSceneID", 88);
        if (m == stSharePK) {
            // One byte of a raw run compares as a byte of its own.
            TS13PKWarScene& w = other->S13WarScenePKArr[12];
            expected.emplace("lvWarScene", 12, "bArr[17]", w.bArr[17], Byte(w.bArr[17] ^ 0x5A));
            w.bArr[17] ^= 0x5A;
            edit(slotCGSets, 2099, "InteriorCG", 5);
        } else {
            edit(slotCorps, 119, "PowerID", 3);
        }
        // Bytes outside the tables: the header and the last byte before the officer table.
        const qsizetype beforeOfficers = qsizetype(secnOffset(m, slotGeneral)) - 1;
        other->msSecData[20] = char(other->msSecData[20] ^ 1);
        other->msSecData[21] = char(other->msSecData[21] ^ 1);
        other->msSecData[beforeOfficers] = char(other->msSecData[beforeOfficers] ^ 1);
        const qsizetype inTable = qsizetype(secnOffset(m, slotCity)) + 5;
        other->msSecData[inTable] = char(other->msSecData[inTable] ^ 1); // stale table bytes: not compared

        const ScenarioDiff d = compareScenarios(*open, *other);
        QVERIFY(keys(d) == expected);
        QCOMPARE(d.fields.size(), expected.size());
        QCOMPARE(d.blob.size(), std::size_t(2));
        QCOMPARE(d.blob[0].begin, std::int64_t(20));
        QCOMPARE(d.blob[0].end, std::int64_t(22));
        QCOMPARE(d.blob[1].begin, std::int64_t(beforeOfficers));
        QCOMPARE(d.blob[1].end, std::int64_t(beforeOfficers) + 1);
        for (std::size_t i = 1; i < d.fields.size(); ++i) // grouped by table, then record
            QVERIFY(std::tie(d.fields[i - 1].slot, d.fields[i - 1].record) <=
                    std::tie(d.fields[i].slot, d.fields[i].record));

        QCOMPARE(mergeFields(*open, *other, d.fields), int(expected.size()));
        QCOMPARE(mergeBlobRanges(*open, *other, d.blob), std::int64_t(3));
        QVERIFY(compareScenarios(*open, *other).empty());
    }

    // A shared and an independent scenario compare on what both layouts hold; merging all of it
    // leaves no difference.
    void acrossModes()
    {
        auto open = demoScenario(stSecPK, 101);
        auto shared = demoScenario(stSharePK, -1);
        const ScenarioDiff d = compareScenarios(*open, *shared);
        QVERIFY(!d.sameMode);
        QVERIFY(d.blob.empty());
        QVERIFY(!d.fields.empty());
        std::set<std::string> names;
        for (const FieldDiff& f : d.fields) {
            QVERIFY(f.slot != slotCorps); // the shared scenario has no corps table
            QCOMPARE(f.field->name, f.fieldB->name);
            names.insert(f.field->name);
        }
        QVERIFY(names.count("TheCIty") == 1);
        QVERIFY(names.count("AProperty") == 0); // not in the independent record
        QVERIFY(mergeFields(*open, *shared, d.fields) > 0);
        QVERIFY(compareScenarios(*open, *shared).empty());
        // The items of the independent scenario beyond the shared item table are left alone.
        QCOMPARE(Word(open->S13ItemsPKI_Arr[350].LocalCity),
                 Word(demoScenario(stSecPK, 101)->S13ItemsPKI_Arr[350].LocalCity));
    }

    // What the lists show for a difference: the record's name, and the field's own column.
    void displayTexts()
    {
        auto a = demoScenario(stSharePK, -1);
        auto b = demoScenario(stSharePK, -1);
        RefLists names;
        for (const auto& [file, lines] : demo::nameLists()) {
            for (int n = 0; n < kNameListCount; ++n) {
                if (QString::fromUtf8(nameListSpec(NameListId(n)).file) == file)
                    names[NameListId(n)] = lines;
            }
        }
        const int o = freeOfficer(*a);
        set(*b, slotGeneral, o, "Wife3", 5);
        set(*b, slotGeneral, o, "InitForce", get(*a, slotGeneral, o, "InitForce") + 1);
        set(*b, slotGeneral, o, "GenRArr[70].RalV", 33);
        const ScenarioDiff d = compareScenarios(*a, *b);
        QCOMPARE(d.fields.size(), std::size_t(3));
        DiffTexts texts(*a, names);
        for (const FieldDiff& f : d.fields) {
            QCOMPARE(texts.recordName(f), names[nlGeneral].value(o));
            const DiffTexts::Cell c = texts.cell(f);
            if (f.field->name == "Wife3") {
                QCOMPARE(c.caption, QStringLiteral("配偶3"));
                QCOMPARE(c.a, QString());
                QCOMPARE(c.b, names[nlGeneral].value(5));
            } else if (f.field->name == "InitForce") {
                QCOMPARE(c.caption, QStringLiteral("武力")); // not 四维和, which three more fields change
                QCOMPARE(c.b.toInt(), c.a.toInt() + 1);
            } else {
                QCOMPARE(c.caption, QString()); // the officer list shows no affinity
            }
        }

        // A force has no name of its own: its ruler names it. The single global record has none.
        auto c = demoScenario(stSharePK, -1);
        set(*c, slotPower, 0, "PowColorID", get(*a, slotPower, 0, "PowColorID") + 1);
        set(*c, slotGlobalInfo, 0, "BegYear", get(*a, slotGlobalInfo, 0, "BegYear") + 1);
        const ScenarioDiff d2 = compareScenarios(*a, *c);
        QCOMPARE(d2.fields.size(), std::size_t(2));
        for (const FieldDiff& f : d2.fields) {
            if (f.slot == slotPower) {
                QVERIFY(!texts.recordName(f).isEmpty());
                QCOMPARE(texts.recordName(f), names[nlGeneral].value(get(*a, slotPower, 0, "Monarch")));
            } else
                QCOMPARE(texts.recordName(f), QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
