// The demo content: deterministic blobs with the right headers, gaps that a writer must keep,
// tables that survive a load, and ids that point where they should.
#include "demo_content.h"

#include "container/table_directory.h"
#include "model/fields.h"

#include <QtTest>

#include <cstring>
#include <memory>

using namespace trell;

namespace {

// Returns the officer name list, taken from the entry of demo::nameLists() with the officer file
// name. It is built once in a function-local static, so later calls reuse it. If no entry matched,
// the list would be empty and usedOfficer would reject every id.
const QStringList& officerNames()
{
    static const QStringList names = [] {
        for (const auto& [file, lines] : demo::nameLists())
            if (file == QStringLiteral("武将.txt"))
                return lines;
        return QStringList();
    }();
    return names;
}

// A slot is in use when the demo names the officer.
bool usedOfficer(int id)
{
    return id >= 0 && id < officerNames().size() && !officerNames().at(id).isEmpty();
}

// Each call builds and fills a separate Scenario, so a test can hold several at once and compare
// them, as scenariosDiffer does.
std::unique_ptr<Scenario> scenario(TKT_SecMode mode, int secId)
{
    auto s = std::make_unique<Scenario>();
    demo::fillTables(*s, mode, secId);
    return s;
}

// Officer fields by name, for either officer layout.
class Officers {
public:
    // The independent mode (stSecPK) reads the PKI officer layout and every other mode reads PKS.
    // m_bytes is a view into the general table of s, so s must outlive this object.
    Officers(const Scenario& s, TKT_SecMode mode)
        : m_type(mode == stSecPK ? RecordType::PKI_General : RecordType::PKS_General)
        , m_bytes(secnTableBytes(s, mode, slotGeneral))
    {
    }
    // Looks up the field descriptor by name on every call and reads record id at byte offset id *
    // recordSize. For example, id 3 reads from 3 * recordSize(m_type). Callers keep id inside the
    // table and filter none values such as kNoneWord before calling.
    std::int64_t get(int id, const char* field) const
    {
        const FieldDesc* f = findField(m_type, field);
        Q_ASSERT(f);
        return readField(m_bytes.data() + std::size_t(id) * recordSize(m_type), *f);
    }

private:
    RecordType m_type;
    // A non-owning view that is only valid while the Scenario's general table stays where it is.
    std::span<const std::byte> m_bytes;
};

// How many records a reference of each kind may point into.
int refLimit(RefKind k)
{
    // Gives the exclusive upper bound for a reference id of each kind. Three kinds use literal
    // counts. Officer and Force are checked separately in references, so they never reach here.
    // Any kind left unlisted returns 0, which makes every non-none value of that kind fail.
    switch (k) {
    case RefKind::City: return kCityCount;
    case RefKind::Corps: return kCorpsCount;
    case RefKind::Tactic: return kTacticCount;
    case RefKind::BondKind: return kBondCount;
    case RefKind::MinisterTrait: return kMinisterCount;
    case RefKind::Prestige: return kPrestigeCount;
    case RefKind::OfficialPost: return 82;
    case RefKind::Tactical: return kTacticalCount;
    case RefKind::MonarchCmd: return kMonarchCmdCount;
    case RefKind::CityTech: return kCityTechCount;
    case RefKind::Arm: return kArmCount;
    case RefKind::TribeType: return kTribeTypeCount;
    case RefKind::WarScene: return kWarScenePKCount;
    case RefKind::PowColor: return kPowColorCount;
    case RefKind::Specialty: return 20;
    case RefKind::Country: return 43;
    default: return 0;
    }
}

} // namespace

// Each private slot is one Qt Test function. A slot named X_data supplies the rows that X reads
// with QFETCH.
class TestDemoContent : public QObject {
    Q_OBJECT

private slots:
    // Two builds with the same arguments must compare equal. Any input that changes from run to
    // run inside the generators would fail here.
    void deterministic()
    {
        QCOMPARE(demo::makeBlob(stSharePK, -1), demo::makeBlob(stSharePK, -1));
        QCOMPARE(demo::makeBlob(stSecPK, 4), demo::makeBlob(stSecPK, 4));
        QCOMPARE(demo::makeBaseGameBlob(), demo::makeBaseGameBlob());
        QCOMPARE(demo::makeRegisteredOfficerSave(), demo::makeRegisteredOfficerSave());
        QVERIFY(demo::nameLists() == demo::nameLists());
    }

    void blobLayout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("secId");
        QTest::newRow("shared") << int(stSharePK) << -1;
        QTest::newRow("independent 0") << int(stSecPK) << 0;
        QTest::newRow("independent DLC 101") << int(stSecPK) << 101;
        // The base game row ignores secId: makeBaseGameBlob takes no id, and blobLayout skips the
        // SecID check for stDefSec.
        QTest::newRow("base game") << int(stDefSec) << 0;
    }

    // Header words, size, and a non-zero filler in every byte outside the header words and tables.
    void blobLayout()
    {
        QFETCH(int, mode);
        QFETCH(int, secId);
        const auto m = TKT_SecMode(mode);
        const QByteArray blob = m == stDefSec ? demo::makeBaseGameBlob() : demo::makeBlob(m, secId);
        // SecnSizes and SecnKindWords are indexed by mode. They give the expected total length and
        // the 2-byte word at offset 0.
        QCOMPARE(blob.size(), qsizetype(SecnSizes[m]));
        std::uint16_t kind = 0;
        std::uint32_t v305 = 0, v6948 = 0;
        // memcpy reads the header words without any alignment requirement: 2 bytes at offset 0,
        // then 4 bytes each at offsets 8 and 16.
        std::memcpy(&kind, blob.constData(), 2);
        std::memcpy(&v305, blob.constData() + 8, 4);
        std::memcpy(&v6948, blob.constData() + 16, 4);
        QCOMPARE(kind, SecnKindWords[m]);
        QCOMPARE(v305, 305u);
        QCOMPARE(v6948, 6948u);

        // Marks every byte that may be zero: the ten header-word bytes and each table. Every byte
        // still unmarked is filler and must be non-zero, which shows that the gaps were written.
        std::vector<bool> covered(std::size_t(blob.size()), false);
        for (int i : {0, 1, 8, 9, 10, 11, 16, 17, 18, 19})
            covered[std::size_t(i)] = true;
        for (int slot = 0; slot < kSecnSlotCount; ++slot) {
            const std::int64_t pos = secnOffset(m, slot);
            // An offset of 0 means the mode has no table in this slot.
            if (pos == 0)
                continue;
            const std::uint32_t size = secnTableSize(m, slot);
            // Checking that the table fits before fill_n keeps the fill inside covered.
            QVERIFY(pos + size <= blob.size());
            std::fill_n(covered.begin() + pos, size, true);
        }
        for (qsizetype i = 0; i < blob.size(); ++i)
            if (!covered[std::size_t(i)] && blob.at(i) == 0)
                QFAIL(qPrintable(QStringLiteral("zero filler byte at %1").arg(i)));

        if (m != stDefSec) {
            TS13GlobalInfo g{};
            // SecID is compared as a Byte, so secId -1 is expected to be stored as 255, which
            // tableValues checks too.
            std::memcpy(&g, blob.constData() + secnOffset(m, slotGlobalInfo), sizeof g);
            QCOMPARE(int(g.SecID), int(Byte(secId)));
        }
    }

    void loadGivesBackFilledTables_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("secId");
        QTest::newRow("shared") << int(stSharePK) << -1;
        QTest::newRow("independent 2") << int(stSecPK) << 2;
        QTest::newRow("independent 35") << int(stSecPK) << 35;
    }

    // Fills the tables directly, then separately builds the blob and loads it. Every slot in the
    // mode's order must come back byte for byte. as_const picks the read-only span overload, and a
    // non-empty filled table shows the slot was really compared.
    void loadGivesBackFilledTables()
    {
        QFETCH(int, mode);
        QFETCH(int, secId);
        const auto m = TKT_SecMode(mode);
        const auto filled = scenario(m, secId);
        auto loaded = std::make_unique<Scenario>();
        loaded->msSecData = demo::makeBlob(m, secId);
        QVERIFY(LoadSecnTables(*loaded, m));
        for (const int slot : secnSlotOrder(m)) {
            const auto a = secnTableBytes(std::as_const(*filled), m, slot);
            const auto b = secnTableBytes(std::as_const(*loaded), m, slot);
            QVERIFY(!a.empty());
            QVERIFY2(a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0,
                     qPrintable(QStringLiteral("slot %1 differs").arg(slot)));
        }
    }

    void references_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("secId");
        QTest::newRow("shared") << int(stSharePK) << -1;
        QTest::newRow("shared as 184") << int(stSharePK) << 0;
        QTest::newRow("independent 3") << int(stSecPK) << 3;
        QTest::newRow("independent 10") << int(stSecPK) << 10;
        QTest::newRow("independent 102") << int(stSecPK) << 102;
    }

    // Every id field points at something that exists, and the people, forces, corps, cities and
    // items agree with each other.
    void references()
    {
        QFETCH(int, mode);
        QFETCH(int, secId);
        const auto m = TKT_SecMode(mode);
        const auto s = scenario(m, secId);
        const Officers o(*s, m);
        // Checks the range before indexing S13PowerArr. A force counts as active when its Monarch
        // is set.
        auto activeForce = [&](std::int64_t f) { return f < kPowerCount && s->S13PowerArr[f].Monarch != kNoneWord; };

        for (const int slot : secnSlotOrder(m)) {
            const RecordType type = secnRecordType(m, slot);
            const auto bytes = secnTableBytes(std::as_const(*s), m, slot);
            const int count = secnRecordCount(m, slot);
            for (const FieldDesc& f : fieldsOf(type)) {
                if (f.ref == RefKind::None || f.isBytes)
                    continue;
                // The none sentinel depends on the field width: 1-byte fields use kNoneByte and
                // wider ones kNoneWord. A none value is skipped, not range-checked.
                const std::int64_t none = f.size == 1 ? kNoneByte : kNoneWord;
                for (int r = 0; r < count; ++r) {
                    const std::int64_t v = readField(bytes.data() + std::size_t(r) * recordSize(type), f);
                    if (v == none)
                        continue;
                    // Officer references must name a used slot, force references an active force,
                    // and all others must stay below refLimit for their kind.
                    const bool ok = f.ref == RefKind::Officer ? usedOfficer(int(v))
                                    : f.ref == RefKind::Force ? activeForce(v)
                                                              : v < refLimit(f.ref);
                    if (!ok)
                        QFAIL(
                            qPrintable(QStringLiteral("%1 %2 of record %3 is %4")
                                           .arg(QString::fromUtf8(recordTypeName(type)), QString::fromStdString(f.name))
                                           .arg(r)
                                           .arg(v)));
                }
            }
        }

        int used = 0;
        for (int id = 0; id < kGeneralCount; ++id) {
            if (!usedOfficer(id)) { // a spare slot: nobody, serving nobody
                QCOMPARE(o.get(id, "BanOffs"), 1);
                QCOMPARE(o.get(id, "Wife1"), kNoneWord);
                QCOMPARE(o.get(id, "GenRArr[0].GenID"), kNoneWord);
                continue;
            }
            ++used;
            // Spouse links must be symmetric: if A lists B in any of the three wife fields, B must
            // list A in one of its own.
            for (const char* w : {"Wife1", "Wife2", "Wife3"}) { // spouses name each other
                const std::int64_t sp = o.get(id, w);
                if (sp == kNoneWord)
                    continue;
                QVERIFY(o.get(sp, "Wife1") == id || o.get(sp, "Wife2") == id || o.get(sp, "Wife3") == id);
            }
            // Only shared mode is checked for parents, attribute range 20..100 and lifespan
            // 150..250. A father must be male (Sex 0) and born before the child.
            if (m == stSharePK) {
                const std::int64_t father = o.get(id, "Father"), mother = o.get(id, "Mother");
                if (father != kNoneWord) {
                    QCOMPARE(o.get(father, "Sex"), 0);
                    QVERIFY(o.get(father, "Birth") < o.get(id, "Birth"));
                }
                if (mother != kNoneWord)
                    QCOMPARE(o.get(mother, "Sex"), 1);
                for (const char* a : {"InitGovern", "InitForce", "InitIntellect", "InitPolitic"})
                    QVERIFY(o.get(id, a) >= 20 && o.get(id, a) <= 100);
                QVERIFY(o.get(id, "Birth") >= 150 && o.get(id, "Die") <= 250);
            }
        }
        // Between 700 and 900 slots are named. The officer list has 2165 lines, so most slots are
        // spares.
        QVERIFY2(used >= 700 && used <= 900, qPrintable(QString::number(used)));

        // The force an officer serves, where the mode stores corps.
        auto forceOf = [&](std::int64_t id) -> std::int64_t {
            const std::int64_t corps = o.get(id, "Corps");
            return corps < kCorpsCount ? s->S13CorpsArr[corps].PowerID : kNoneByte;
        };

        int forces = 0;
        for (int f = 0; f < kPowerCount; ++f) {
            const TS13Power& p = s->S13PowerArr[f];
            if (p.Monarch == kNoneWord)
                continue;
            ++forces;
            // Each active force's monarch has State 3, is prefect of their own city, and shares
            // that city's corps. In independent mode the monarch and each set minister also serve
            // force f.
            const std::int64_t city = o.get(p.Monarch, "TheCIty");
            QCOMPARE(o.get(p.Monarch, "State"), 3);
            QVERIFY(city < kCityCount);
            QCOMPARE(std::int64_t(s->S13CityArr[city].PrefectGen), std::int64_t(p.Monarch));
            QCOMPARE(std::int64_t(s->S13CityArr[city].CorpsID), o.get(p.Monarch, "Corps"));
            if (m == stSecPK)
                QCOMPARE(forceOf(p.Monarch), std::int64_t(f));
            for (const Word minister : {p.JSMinister, p.NZMinister, p.MtMinister})
                if (minister != kNoneWord && m == stSecPK)
                    QCOMPARE(forceOf(minister), std::int64_t(f));
        }
        // The number of active forces must be between 12 and 24, and force 44 must be one of them.
        QVERIFY(forces >= 12 && forces <= 24);
        QVERIFY(s->S13PowerArr[44].Monarch != kNoneWord);

        // The link from city to prefect must hold in reverse: the prefect names this city, has
        // State 3, and has the city's corps.
        for (int c = 0; c < kCityCount; ++c) {
            const TS13City& city = s->S13CityArr[c];
            if (city.PrefectGen == kNoneWord)
                continue;
            QCOMPARE(o.get(city.PrefectGen, "TheCIty"), std::int64_t(c));
            QCOMPARE(o.get(city.PrefectGen, "State"), 3);
            QCOMPARE(o.get(city.PrefectGen, "Corps"), std::int64_t(city.CorpsID));
        }

        // Each active corps has a governor who belongs to it and serves its force. Since each
        // active force's monarch sits in some corps, there are at least as many corps as forces.
        // An item held by an officer must be held by that officer's force.
        if (m == stSecPK) {
            int corps = 0;
            for (int k = 0; k < kCorpsCount; ++k) {
                const TS13Corps& c = s->S13CorpsArr[k];
                if (c.PowerID == kNoneByte)
                    continue;
                ++corps;
                QVERIFY(c.Governor != kNoneWord);
                QCOMPARE(o.get(c.Governor, "Corps"), std::int64_t(k));
                QCOMPARE(forceOf(c.Governor), std::int64_t(c.PowerID));
            }
            QVERIFY(corps >= forces);
            for (const TS13PKI_Items& it : s->S13ItemsPKI_Arr)
                if (it.HoldGeneral != kNoneWord)
                    QCOMPARE(forceOf(it.HoldGeneral), std::int64_t(it.HoldPower));
        } else {
            // Without a corps table, every PowerID stays 0. Item holders only need State 3.
            for (const TS13Corps& c : s->S13CorpsArr)
                QCOMPARE(c.PowerID, Byte(0)); // no corps table in this mode
            for (const TS13Items& it : s->S13ItemsArr)
                if (it.HoldGeneral != kNoneWord)
                    QCOMPARE(o.get(it.HoldGeneral, "State"), 3);
        }
    }

    // Slot i is the same person everywhere; what changes is the year, the rulers and the land.
    void scenariosDiffer()
    {
        // Both independent scenarios are compared with each other; shared is built with the same
        // secId as b to compare officer records.
        const auto a = scenario(stSecPK, 0), b = scenario(stSecPK, 10), shared = scenario(stSharePK, 10);
        QVERIFY(a->S13GlobalInfo.BegYear != b->S13GlobalInfo.BegYear);
        int sameRuler = 0, sameCorps = 0;
        // Of the first 20 forces, fewer than half may keep the same monarch. Fewer than 40 cities
        // may keep the same prefect, counted in sameCorps.
        for (int f = 0; f < 20; ++f)
            sameRuler += a->S13PowerArr[f].Monarch == b->S13PowerArr[f].Monarch;
        for (int c = 0; c < kCityCount; ++c)
            sameCorps += a->S13CityArr[c].PrefectGen == b->S13CityArr[c].PrefectGen;
        QVERIFY(sameRuler < 10);
        QVERIFY(sameCorps < 40);
        // Samples every 7th officer: spouse and CG must be equal across scenarios. The independent
        // record's State and first bond must equal the shared record's.
        for (int id = 0; id < kGeneralCount; id += 7) {
            QCOMPARE(int(a->S13GeneralPKI_Arr[id].Wife1), int(b->S13GeneralPKI_Arr[id].Wife1));
            QCOMPARE(int(a->S13GeneralPKI_Arr[id].CG), int(b->S13GeneralPKI_Arr[id].CG));
            // The independent record is the shared one's variable part.
            QCOMPARE(int(b->S13GeneralPKI_Arr[id].State), int(shared->S13GeneralPKArr[id].State));
            QCOMPARE(int(b->S13GeneralPKI_Arr[id].Bonds[0].Bond), int(shared->S13GeneralPKArr[id].Bonds[0].Bond));
        }
    }

    // The base game is another scenario of the same people: an import visibly changes things.
    void baseGameDiffers()
    {
        const QByteArray base = demo::makeBaseGameBlob();
        const auto shared = scenario(stSharePK, -1);
        std::vector<TS13DefGeneral> officers(kDefGeneralCount);
        // Reads the base officer table straight from the blob at its slot offset, as an array of
        // kDefGeneralCount records.
        std::memcpy(officers.data(), base.constData() + secnOffset(stDefSec, slotGeneral),
                    officers.size() * sizeof(TS13DefGeneral));
        int sameForce = 0;
        // The first 700 officers keep Birth and Wife1 from the shared scenario, but fewer than 100
        // may keep InitForce.
        for (int id = 0; id < 700; ++id) {
            QCOMPARE(int(officers[id].Birth), int(shared->S13GeneralPKArr[id].Birth));
            QCOMPARE(int(officers[id].Wife1), int(shared->S13GeneralPKArr[id].Wife1));
            sameForce += officers[id].InitForce == shared->S13GeneralPKArr[id].InitForce;
        }
        QVERIFY(sameForce < 100);
        TS13PowColor colour{};
        // Copies a colour record from six bytes past the start of the base game's colour table.
        // Its R or B must differ from entry 1 of the shared scenario.
        std::memcpy(&colour, base.constData() + secnOffset(stDefSec, slotPowColor) + 6, sizeof colour);
        QVERIFY(colour.R != shared->S13PowColorArr[1].R || colour.B != shared->S13PowColorArr[1].B);
    }

    void tableValues()
    {
        const auto s = scenario(stSharePK, -1);
        std::vector<int> ranges;
        // Every tactic's Tech is a multiple of 10. DurTime is a multiple of 40 up to 9600 (240 *
        // 40). Each range is 0 or within 1000..4500, and each of the six listed values must occur
        // at least once.
        for (const TS13Tactic& t : s->S13TacticArr) {
            QCOMPARE(t.Tech % 10, 0);
            QVERIFY(t.DurTime % 40 == 0 && t.DurTime <= 240 * 40);
            for (const Word r : {t.ResultRange, t.GoalRange}) {
                QVERIFY(r == 0 || (r >= 1000 && r <= 4500));
                ranges.push_back(r);
            }
        }
        for (const int r : {0, 1000, 1125, 1250, 1375, 4500})
            QVERIFY2(std::find(ranges.begin(), ranges.end(), r) != ranges.end(), qPrintable(QString::number(r)));
        bool unset = false, set = false;
        // At least one war scene has a coordinate left at 255 and at least one has both lp14
        // coordinates set, so both cases exist.
        for (const TS13PKWarScene& w : s->S13WarScenePKArr) {
            unset = unset || w.lp14.x == 255 || w.lp24.x == 255;
            set = set || (w.lp14.x != 255 && w.lp14.y != 255);
        }
        QVERIFY(unset && set);
        bool newTribe = false, noCondition = false;
        // Among tribes from index 147 on, at least one has lp6 set. At least one prestige entry
        // has if2 equal to kNoneCardinal.
        for (int t = 147; t < kTribeCount; ++t)
            newTribe = newTribe || s->S13TribeArr[t].lp6 != kNoneByte;
        for (const TS13PKPrestige& p : s->S13PKPrestigeArr)
            noCondition = noCondition || p.if2 == kNoneCardinal;
        QVERIFY(newTribe && noCondition);
        for (const TS13City& c : s->S13CityArr) {
            QVERIFY(c.WarSceneID < 90);
            QVERIFY(c.Money <= 1000000 && c.Food <= 1000000 && c.Population <= 1000000 && c.WarPople <= 100000);
            QVERIFY(c.PeopleSatisf <= 5000 && c.MaxDura <= 5000);
        }
        const TS13GlobalInfo& g = s->S13GlobalInfo;
        // The shared scenario built with secId -1 stores SecID as 255. Its Emperor and first
        // recommended officer must be named slots.
        QCOMPARE(int(g.SecID), 255);
        QVERIFY(usedOfficer(g.Emperor) && usedOfficer(g.GenRecom[0]));
    }

    void nameLists()
    {
        const auto lists = demo::nameLists();
        QHash<QString, QStringList> byFile;
        for (const auto& [file, lines] : lists)
            byFile.insert(file, lines);
        const QList<QPair<const char*, int>> lengths = {
            {"兵种.txt", 39},  {"部落效果.txt", 30}, {"部落类型.txt", 30}, {"部落名.txt", 300}, {"名品.txt", 300},
            {"城市.txt", 60},  {"战法.txt", 250},    {"武将.txt", 2165},   {"官爵.txt", 82},    {"都市技术.txt", 100},
            {"绊.txt", 100},   {"国号.txt", 43},     {"重臣.txt", 20},     {"威名.txt", 128},   {"战术.txt", 100},
            {"君令.txt", 100}, {"关隘.txt", 20}};
        // The list count must equal the 17 expected files. byFile would silently keep only one
        // entry for a repeated file name, so the size check guards against that.
        QCOMPARE(lists.size(), std::size_t(lengths.size()));
        for (const auto& [file, n] : lengths) {
            const QStringList l = byFile.value(QString::fromUtf8(file));
            QVERIFY2(l.size() == n, file);
            // The officer list is exempt from uniqueness and no-blank rules because blank lines
            // mark spare slots. Named officers are checked below for 2..4 characters and unique
            // names.
            if (QString::fromUtf8(file) != QStringLiteral("武将.txt"))
                QVERIFY2(QSet<QString>(l.begin(), l.end()).size() == n && !l.contains(QString()), file);
        }
        const QStringList cities = byFile.value(QStringLiteral("城市.txt"));
        // Spot checks that entries sit at fixed positions in the city and tech lists.
        QCOMPARE(cities.at(0), QStringLiteral("襄平"));
        QCOMPARE(cities.at(22), QStringLiteral("建业"));
        QCOMPARE(cities.at(41), QStringLiteral("云南"));
        const QStringList techs = byFile.value(QStringLiteral("都市技术.txt"));
        QCOMPARE(techs.at(0), QStringLiteral("农业最大增加.小"));
        QCOMPARE(techs.at(44), QStringLiteral("城门耐久强化.大"));
        QCOMPARE(techs.at(73), QStringLiteral("开发投石"));
        QCOMPARE(techs.at(82), QStringLiteral("强化守城兵器.大"));
        const QStringList officers = byFile.value(QStringLiteral("武将.txt"));
        QStringList named;
        for (const QString& n : officers)
            if (!n.isEmpty()) {
                QVERIFY2(n.size() >= 2 && n.size() <= 4, qPrintable(n));
                named << n;
            }
        QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size()); // one name, one officer
        QVERIFY(officers.at(900).isEmpty());
    }

    void registeredOfficerSave()
    {
        const QByteArray save = demo::makeRegisteredOfficerSave();
        // The expected size is a 62080-byte header plus 1000 records of 1124 bytes, 1186080 bytes
        // in all.
        QCOMPARE(save.size(), 62080 + 1000 * 1124);
        QVERIFY(save.startsWith("BushouCustom"));
        QList<int> used;
        // A record counts as used when its first byte is non-zero. Exactly ten records may be
        // used.
        for (int r = 0; r < 1000; ++r)
            if (save.at(62080 + r * 1124) != 0)
                used << r;
        QCOMPARE(used, QList<int>({0, 1, 3, 7, 20, 150, 151, 400, 500, 999}));
        // Record r starts at 62080 + r * 1124, so record 7 starts at 69948.
        auto record = [&](int r) { return save.mid(62080 + r * 1124, 1124); };
        // Family and given names in Big5: 諸葛謙 and 趙翊.
        QCOMPARE(record(150).left(5), QByteArray("\xBD\xD1\xB8\xAF\0", 5));
        QCOMPARE(record(150).mid(5, 3), QByteArray("\xC1\xBE\0", 3));
        QCOMPARE(record(0).left(3), QByteArray("\xBB\xAF\0", 3));
        const QByteArray guan = record(7);
        QCOMPARE(int(Byte(guan.at(1064))), 94);     // strength
        // Skill levels are single bytes from offset 1072, one per skill index.
        QCOMPARE(int(Byte(guan.at(1072 + 11))), 5); // 奋战 level 5
        QCOMPARE(int(Byte(guan.at(1072 + 0))), 0);  // no 商业
        QCOMPARE(int(Byte(guan.at(1104))), 12);     // sworn enemy: demo officer 12
    }
};

// Runs the tests without a GUI application. Including the moc output is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDemoContent)
#include "tst_demo_content.moc"
