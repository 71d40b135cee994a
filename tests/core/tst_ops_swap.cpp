// Officer swap (GenRep), single and batch, and the rows of the swap detail list.

#include "ops/city_rep.h"
#include "ops/gen_rep.h"
#include "ops/rep_log.h"
#include "ops_test_util.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace trell;
using namespace trell::testops;

namespace {

// Expected first log line of a swap, with category -1. Names follow the "将n" form that
// generalNames() gives officer n in these tests.
QString header(int s, int t)
{
    return QStringLiteral("武将对换|源武将【%1：将%1】与目标武将【%2：将%2】|-1").arg(s).arg(t);
}

// The record of `type` that holds field `name` in the scenario's table of that type.
unsigned char* recordOf(Scenario& s, TKT_SecMode mode, RecordType type, int record)
{
    // Walks the mode's slots in order and takes the first slot whose record type matches. The
    // result points record * recordSize(type) bytes into that table, or is nullptr when the mode
    // has no table of that type.
    for (const int slot : secnSlotOrder(mode)) {
        if (secnRecordType(mode, slot) == type)
            return reinterpret_cast<unsigned char*>(secnTableBytes(s, mode, slot).data()) +
                   std::size_t(record) * recordSize(type);
    }
    return nullptr;
}

// Reference fields of every table of the mode that hold an officer id.
struct RefSite {
    // One site is a single field of a single record; sites are built for every record of a table.
    RecordType type;
    int record;
    const FieldDesc* field;
};

// Order is slot, then officer-reference field, then record, so the sites of one table are
// contiguous. Affinity entries alone give 100 fields per officer, which is why callers expect more
// than 2165 × 100 sites.
std::vector<RefSite> officerSites(TKT_SecMode mode)
{
    std::vector<RefSite> sites;
    for (const int slot : secnSlotOrder(mode)) {
        const RecordType t = secnRecordType(mode, slot);
        for (const FieldDesc* f : fieldsWithRef(t, RefKind::Officer)) {
            for (int r = 0; r < secnRecordCount(mode, slot); ++r)
                sites.push_back({t, r, f});
        }
    }
    return sites;
}

// "…，原【a】调整为【b】|c" split into the text before the values (officer names taken out, as
// they follow the records), the two values and the category.
struct LineParts {
    // Text before the values, with each "武将【id：name】" reduced to "武将【id】", so lines compare
    // independently of where names moved.
    QString head;
    QString oldV, newV, category;
};

LineParts parts(const QString& line)
{
    // Groups: head, old value, new value, category; the category may be negative.
    static const QRegularExpression re(QStringLiteral("^(.*)，原【(\\d+)】调整为【(\\d+)】\\|(-?\\d+)$"));
    static const QRegularExpression name(QStringLiteral("武将【(\\d+)：[^】]*】"));
    const auto m = re.match(line);
    // A line without the "原【a】调整为【b】" shape comes back whole with empty values; normalized uses
    // the empty oldV to stop.
    if (!m.hasMatch())
        return {line, {}, {}, {}};
    QString head = m.captured(1);
    head.replace(name, QStringLiteral("武将【\\1】"));
    return {head, m.captured(2), m.captured(3), m.captured(4)};
}

} // namespace

class TestOpsSwap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Officer 5 names 10 as father and 20 as spouse: after swapping 10 and 20 the father is 20
    // and the spouse 10, with one line each after the header.
    void fatherAndSpouse()
    {
        auto s = cleanScenario(stSharePK);
        QStringList names = generalNames();
        s->S13GeneralPKArr[5].Father = 10;
        s->S13GeneralPKArr[5].Wife1 = 20;
        QStringList log;
        // Swapping 10 and 20 rewrites officer 5's father from 10 to 20 and spouse from 20 to 10.
        // No item refers to either officer, so itemsChanged is false.
        const GenRepOutcome o = GenRep(*s, names, 10, 20, log);
        QVERIFY(o.swapped);
        QVERIFY(!o.itemsChanged);
        QCOMPARE(val(s->S13GeneralPKArr[5].Father), Word(20));
        QCOMPARE(val(s->S13GeneralPKArr[5].Wife1), Word(10));
        QCOMPARE(log, QStringList({header(10, 20),
                                   QStringLiteral("关联父亲调整|武将【5：将5】的父亲，原【10】调整为【20】|0"),
                                   QStringLiteral("关联配偶1调整|武将【5：将5】的配偶，原【20】调整为【10】|1")}));
        // FillRepLst gives one row per log line, header included; the category is the part after
        // the last bar.
        const auto rows = FillRepLst(log);
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[1].category, QStringLiteral("0"));
        QCOMPARE(rows[2].category, QStringLiteral("1"));
    }

    // One field of one table names officer 10; the swap of 10 and 20 rewrites it with this line.
    void oneLinePerField_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        // Each row sets one field of one record to 10. Categories seen: 0 kin, 1 spouse, 2 sworn
        // brother, 3 enemy, 4 bond, 10 banned ruler, 11 affinity, 20 force, corps, city, item,
        // global and prestige references.
        auto row = [](const char* tag, TKT_SecMode m, RecordType t, int r, const char* f, const QString& line) {
            QTest::newRow(tag) << int(m) << int(t) << r << QString::fromLatin1(f) << line;
        };
        const auto S = stSharePK, I = stSecPK;
        const auto G = RecordType::PKS_General, GI = RecordType::PKI_General;
        row("bloodline", S, G, 7, "Bloodline",
            QStringLiteral("关联血缘调整|武将【7：将7】的血缘，原【10】调整为【20】|0"));
        row("mother", S, G, 7, "Mother", QStringLiteral("关联母亲调整|武将【7：将7】的母亲，原【10】调整为【20】|0"));
        row("wife3", S, G, 7, "Wife3", QStringLiteral("关联配偶3调整|武将【7：将7】的配偶，原【10】调整为【20】|1"));
        row("brother", I, GI, 7, "Brother",
            QStringLiteral("关联义兄弟调整|武将【7：将7】的义兄弟，原【10】调整为【20】|2"));
        row("enemy", I, GI, 7, "Enemy", QStringLiteral("关联仇敌调整|武将【7：将7】的仇敌，原【10】调整为【20】|3"));
        row("bond3", S, G, 2164, "Bond3",
            QStringLiteral("关联绊3调整|武将【2164：将2164】的绊，原【10】调整为【20】|4"));
        row("bond5", I, GI, 2163, "Bond5",
            QStringLiteral("关联绊5调整|武将【2163：将2163】的绊，原【10】调整为【20】|4"));
        row("last record, first entry", S, G, 2164, "GenRArr[0].GenID",
            QStringLiteral("关联亲近感调整|武将【2164：将2164】的亲近感【0】，原【10】调整为【20】|11"));
        row("banOffs", I, GI, 0, "BanOffsMonarch",
            QStringLiteral("关联禁止仕官君主调整|武将【0：将0】的禁止仕官君主，原【10】调整为【20】|10"));
        row("affinity", S, G, 7, "GenRArr[42].GenID",
            QStringLiteral("关联亲近感调整|武将【7：将7】的亲近感【42】，原【10】调整为【20】|11"));
        row("affinity PKI", I, GI, 7, "GenRArr[99].GenID",
            QStringLiteral("关联亲近感调整|武将【7：将7】的亲近感【99】，原【10】调整为【20】|11"));
        // Record 20 after the swap holds what was officer 10, so the line names 将10 under id 20.
        row("own record", S, G, 20, "Enemy",
            QStringLiteral("关联仇敌调整|武将【20：将10】的仇敌，原【10】调整为【20】|3"));
        row("ruler", S, RecordType::Power, 3, "Monarch",
            QStringLiteral("势力君主调整|势力ID【3】的君主，原【10】调整为【20】|20"));
        row("force js", I, RecordType::Power, 59, "JSMinister",
            QStringLiteral("势力军师重臣调整|势力ID【59】的军师重臣，原【10】调整为【20】|20"));
        row("force nz", S, RecordType::Power, 0, "NZMinister",
            QStringLiteral("势力内政重臣调整|势力ID【0】的内政重臣，原【10】调整为【20】|20"));
        row("force mt", S, RecordType::Power, 0, "MtMinister",
            QStringLiteral("势力军事重臣调整|势力ID【0】的军事重臣，原【10】调整为【20】|20"));
        row("corps governor", I, RecordType::Corps, 119, "Governor",
            QStringLiteral("军团都督调整|军团ID【119】的都督，原【10】调整为【20】|20"));
        row("corps mt", I, RecordType::Corps, 1, "MtMinister",
            QStringLiteral("军团军事重臣调整|军团ID【1】的军事重臣，原【10】调整为【20】|20"));
        row("governor", S, RecordType::City, 6, "PrefectGen",
            QStringLiteral("城市太守调整|城市ID【6】的太守，原【10】调整为【20】|20"));
        row("city js", I, RecordType::City, 6, "JSMinister",
            QStringLiteral("城市军师重臣调整|城市ID【6】的军师重臣，原【10】调整为【20】|20"));
        row("item", S, RecordType::Items, 299, "HoldGeneral",
            QStringLiteral("宝物持有武将调整|宝物ID【299】的持有武将，原【10】调整为【20】|20"));
        row("item PKI", I, RecordType::PKI_Items, 399, "OldHoldGeneral",
            QStringLiteral("宝物持有武将调整|宝物ID【399】的持有武将，原【10】调整为【20】|20"));
        row("emperor", S, RecordType::GlobalInfo, 0, "Emperor",
            QStringLiteral("汉帝调整|全局信息的汉帝，原【10】调整为【20】|20"));
        row("lp4C", I, RecordType::GlobalInfo, 0, "lp4C",
            QStringLiteral("全局lp4C调整|全局信息的lp4C，原【10】调整为【20】|20"));
        row("recommended", I, RecordType::GlobalInfo, 0, "GenRecom[39]",
            QStringLiteral("推荐武将调整|推荐武将【39】，原【10】调整为【20】|20"));
        row("prestige", S, RecordType::PKPrestige, 127, "InherentGen5",
            QStringLiteral("威名固有武将调整|威名ID【127】的固有武将，原【10】调整为【20】|20"));
    }
    void oneLinePerField()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(int, record);
        QFETCH(QString, field);
        QFETCH(QString, line);
        const auto m = TKT_SecMode(mode);
        const auto t = RecordType(type);
        auto s = cleanScenario(m);
        QStringList names = generalNames();
        const FieldDesc* f = findField(t, field.toStdString());
        QVERIFY(f);
        // Officer records 10 and 20 trade places first: a field of record 20 is set in record 10.
        const bool general = t == RecordType::PKS_General || t == RecordType::PKI_General;
        // The officer records of 10 and 20 trade places before references are rewritten. A field
        // meant to end in record 20 must therefore start in record 10; for example, Enemy = 10 set
        // in record 10 is read back from record 20 as 20.
        const int setIn = general && record == 20 ? 10 : record;
        writeField(recordOf(*s, m, t, setIn), *f, 10);
        QStringList log;
        const GenRepOutcome o = GenRep(*s, names, 10, 20, log);
        QVERIFY(o.swapped);
        // Only the item tables make itemsChanged true.
        QCOMPARE(o.itemsChanged, t == RecordType::Items || t == RecordType::PKI_Items);
        QCOMPARE(log, QStringList({header(10, 20), line}));
        QCOMPARE(readField(recordOf(*s, m, t, record), *f), std::int64_t(20));
    }

    // Swapping twice restores every table byte for byte and the names; the second run logs the
    // same lines with old and new exchanged.
    void swapTwiceRestores_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void swapTwiceRestores()
    {
        QFETCH(int, mode);
        auto s = randomScenario(TKT_SecMode(mode), 7, {10, 20, 10, 20, 0, 255});
        const QByteArray before = allTables(*s);
        QStringList names = generalNames();
        // The empty name must move to slot 20 like any other, and slot 10 gets "将20".
        names[10] = QString(); // an empty name moves like any other
        const QStringList namesBefore = names;
        QStringList log1, log2;
        QVERIFY(GenRep(*s, names, 10, 20, log1).swapped);
        QCOMPARE(names[20], QString());
        QCOMPARE(names[10], QStringLiteral("将20"));
        QVERIFY(allTables(*s) != before);
        QVERIFY(GenRep(*s, names, 10, 20, log2).swapped);
        QVERIFY(allTables(*s) == before);
        QCOMPARE(names, namesBefore);
        // The random scenario gives more than 100 rewritten references, and the second run logs as
        // many lines as the first.
        QVERIFY(log1.size() > 100);
        QCOMPARE(log2.size(), log1.size());
        // The lines of officers 10 and 20 trade places with their records; all others keep theirs.
        auto normalized = [](const QStringList& log, bool exchange) {
            QStringList out;
            for (qsizetype i = 1; i < log.size(); ++i) {
                LineParts p = parts(log[i]);
                if (p.oldV.isEmpty())
                    return QStringList({log[i]});
                p.head.replace(QStringLiteral("武将【10】"), QStringLiteral("武将【S】"));
                p.head.replace(QStringLiteral("武将【20】"), QStringLiteral("武将【S】"));
                out << p.head + u'/' + (exchange ? p.newV : p.oldV) + u'/' + (exchange ? p.oldV : p.newV) + u'/' +
                           p.category;
            }
            out.sort();
            return out;
        };
        QCOMPARE(normalized(log2, true), normalized(log1, false));
    }

    // Every officer-id field of every table of the mode holds S, a few hold T: afterwards the S
    // fields hold T and the T fields S, each with one line; none values and the tables of the
    // other mode are untouched.
    void coversEveryOfficerField_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void coversEveryOfficerField()
    {
        QFETCH(int, mode);
        const auto m = TKT_SecMode(mode);
        // S and T are two ordinary officer ids, far apart, used to mark which fields held which
        // id.
        const Word S = 300, T = 1500;
        auto s = cleanScenario(m);
        const std::vector<RefSite> sites = officerSites(m);
        // Every officer-reference site of the mode is filled with S.
        QVERIFY(sites.size() > 2165 * 100);
        for (const RefSite& site : sites)
            writeField(recordOf(*s, m, site.type, site.record), *site.field, S);
        // T in one field of each table, away from the two swapped officer records.
        std::vector<const RefSite*> tSites;
        // T is written into the first site of each run of same-typed sites whose record number is
        // neither S nor T. This keeps T out of the two officer records that trade places.
        RecordType last = RecordType::Bond;
        for (const RefSite& site : sites) {
            if (site.type != last && site.record != S && site.record != T) {
                writeField(recordOf(*s, m, site.type, site.record), *site.field, T);
                tSites.push_back(&site);
                last = site.type;
            }
        }
        // At least six tables of the mode have an officer reference, so at least six T sites
        // exist.
        QVERIFY(tSites.size() >= 6);
        // Arrays the mode does not have keep whatever they hold.
        if (m == stSharePK) {
            s->S13CorpsArr[0].Governor = S;
            s->S13GeneralPKI_Arr[0].Wife1 = S;
        } else {
            s->S13GeneralPKArr[0].Bloodline = S;
            s->S13PKPrestigeArr[0].InherentGen[0] = S;
        }
        QStringList names = generalNames();
        QStringList log;
        QVERIFY(GenRep(*s, names, S, T, log).swapped);
        // Every site holds S or T, so each one changes and logs one line, plus the header.
        QCOMPARE(log.size(), qsizetype(sites.size() + 1));
        std::size_t fromT = 0;
        for (const RefSite& site : sites) {
            const std::int64_t v = readField(recordOf(*s, m, site.type, site.record), *site.field);
            // Sites are matched by address, since tSites points into sites.
            const bool wasT = std::find(tSites.begin(), tSites.end(), &site) != tSites.end();
            // On failure the message names the record type, record number and field.
            QVERIFY2(v == (wasT ? S : T), (std::string(recordTypeName(site.type)) + " " + std::to_string(site.record) +
                                           " " + site.field->name)
                                              .c_str());
            fromT += wasT;
        }
        QCOMPARE(fromT, tSites.size());
        if (m == stSharePK) {
            QCOMPARE(val(s->S13CorpsArr[0].Governor), S);
            QCOMPARE(val(s->S13GeneralPKI_Arr[0].Wife1), S);
        } else {
            QCOMPARE(val(s->S13GeneralPKArr[0].Bloodline), S);
            QCOMPARE(val(s->S13PKPrestigeArr[0].InherentGen[0]), S);
        }
    }

    // The corps exist only in PK independent scenarios and bloodline, father and mother only in
    // PK shared ones: the other mode's arrays are neither read nor written.
    void modeOnlyReferences()
    {
        // In a shared scenario the corps and independent officer array are not read: only the
        // header is logged and governor 10 stays.
        auto shared = cleanScenario(stSharePK);
        shared->S13CorpsArr[4].Governor = 10;
        shared->S13GeneralPKI_Arr[4].Wife1 = 10;
        QStringList names = generalNames(), log;
        QVERIFY(GenRep(*shared, names, 10, 20, log).swapped);
        QCOMPARE(log.size(), 1);
        QCOMPARE(val(shared->S13CorpsArr[4].Governor), Word(10));

        auto independent = cleanScenario(stSecPK);
        // In an independent scenario, the shared officer array, the prestige array and the shared
        // item array are not read. Item 4's holder stays 10, so itemsChanged is false.
        independent->S13GeneralPKArr[4].Bloodline = 10;
        independent->S13GeneralPKArr[4].Father = 20;
        independent->S13PKPrestigeArr[4].InherentGen[0] = 10;
        independent->S13ItemsArr[4].HoldGeneral = 10;
        log.clear();
        const GenRepOutcome o = GenRep(*independent, names, 10, 20, log);
        QVERIFY(o.swapped);
        QVERIFY(!o.itemsChanged);
        QCOMPARE(log.size(), 1);
        QCOMPARE(val(independent->S13GeneralPKArr[4].Bloodline), Word(10));
        QCOMPARE(val(independent->S13PKPrestigeArr[4].InherentGen[0]), Word(10));
    }

    // Rulers follow the person; an empty force (ruler 65535) stays empty.
    void rulers()
    {
        // Force 1's ruler is 10 and force 2's is 20, with 10 as force 2's strategy minister. Force
        // 3 has no ruler and must stay none. Lines come in force order, and within a force ruler
        // before minister.
        auto s = cleanScenario(stSecPK);
        s->S13PowerArr[1].Monarch = 10;
        s->S13PowerArr[2].Monarch = 20;
        s->S13PowerArr[2].JSMinister = 10;
        QStringList names = generalNames(), log;
        QVERIFY(GenRep(*s, names, 10, 20, log).swapped);
        QCOMPARE(val(s->S13PowerArr[1].Monarch), Word(20));
        QCOMPARE(val(s->S13PowerArr[2].Monarch), Word(10));
        QCOMPARE(val(s->S13PowerArr[2].JSMinister), Word(20));
        QCOMPARE(val(s->S13PowerArr[3].Monarch), kNoneWord);
        QCOMPARE(log.mid(1), QStringList({
                                 QStringLiteral("势力君主调整|势力ID【1】的君主，原【10】调整为【20】|20"),
                                 QStringLiteral("势力君主调整|势力ID【2】的君主，原【20】调整为【10】|20"),
                                 QStringLiteral("势力军师重臣调整|势力ID【2】的军师重臣，原【10】调整为【20】|20"),
                             }));
    }

    // Holder and former holder are both rewritten, with the same text.
    void itemHolderAndFormerHolder()
    {
        auto s = cleanScenario(stSharePK);
        s->S13ItemsArr[7].HoldGeneral = 10;
        // The holder and the former holder are both 10, so two identical lines follow the header,
        // and itemsChanged is true because an item field changed.
        s->S13ItemsArr[7].OldHoldGeneral = 10;
        QStringList names = generalNames(), log;
        const GenRepOutcome o = GenRep(*s, names, 10, 20, log);
        QVERIFY(o.itemsChanged);
        const QString line = QStringLiteral("宝物持有武将调整|宝物ID【7】的持有武将，原【10】调整为【20】|20");
        QCOMPARE(log, QStringList({header(10, 20), line, line}));
        QCOMPARE(val(s->S13ItemsArr[7].HoldGeneral), Word(20));
        QCOMPARE(val(s->S13ItemsArr[7].OldHoldGeneral), Word(20));
    }

    // The two records trade places; spouses of each other still name each other.
    void recordsExchanged()
    {
        // After the exchange, record 10 holds the former record 20 with Wife1 = 10; the rewrite
        // turns that into 20, so the pair still names each other. The log has the header and the
        // two spouse lines.
        auto s = cleanScenario(stSharePK);
        s->S13GeneralPKArr[10].CG = 1111;
        s->S13GeneralPKArr[10].Wife1 = 20;
        s->S13GeneralPKArr[20].CG = 2222;
        s->S13GeneralPKArr[20].Wife1 = 10;
        QStringList names = generalNames(), log;
        QVERIFY(GenRep(*s, names, 10, 20, log).swapped);
        QCOMPARE(val(s->S13GeneralPKArr[10].CG), Word(2222));
        QCOMPARE(val(s->S13GeneralPKArr[20].CG), Word(1111));
        QCOMPARE(val(s->S13GeneralPKArr[10].Wife1), Word(20));
        QCOMPARE(val(s->S13GeneralPKArr[20].Wife1), Word(10));
        QCOMPARE(names[10], QStringLiteral("将20"));
        QCOMPARE(log.size(), 3);
    }

    // Names always move with the records: an empty line is exchanged too, and a short list is
    // padded with the ids so that both lines exist.
    void namesMoveWithRecords()
    {
        auto s = cleanScenario(stSecPK);
        // A three-entry list with an empty middle name. The first swap exchanges the empty name
        // and 丙, and the header shows "1：" for the empty one. Swapping 0 and 5 first pads the list
        // with "3", "4" and "5", then slot 0 gets "5" and slot 5 gets "甲".
        QStringList names = {QStringLiteral("甲"), QString(), QStringLiteral("丙")};
        QStringList log;
        QVERIFY(GenRep(*s, names, 1, 2, log).swapped);
        QCOMPARE(names, QStringList({QStringLiteral("甲"), QStringLiteral("丙"), QString()}));
        QCOMPARE(log.first(), QStringLiteral("武将对换|源武将【1：】与目标武将【2：丙】|-1"));
        QVERIFY(GenRep(*s, names, 0, 5, log).swapped);
        QCOMPARE(names, QStringList({QStringLiteral("5"), QStringLiteral("丙"), QString(), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("甲")}));
    }

    // Same id gives SameGeneral; 2165 and -1 give BadId. The non-PK row passes the check, but the
    // run must refuse it.
    void refused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("check");
        QTest::newRow("same") << int(stSharePK) << 10 << 10 << int(RepCheck::SameGeneral);
        QTest::newRow("above 2164") << int(stSharePK) << 10 << 2165 << int(RepCheck::BadId);
        QTest::newRow("negative") << int(stSecPK) << -1 << 3 << int(RepCheck::BadId);
        QTest::newRow("no PK scenario") << int(stDefSec) << 1 << 2 << int(RepCheck::Ok);
    }
    void refused()
    {
        QFETCH(int, mode);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, check);
        QCOMPARE(int(checkRep(source, target)), check);
        auto s = randomScenario(stSharePK, 3, {1, 2, 10});
        s->SecInfo.s_SecMode = TKT_SecMode(mode);
        const QByteArray before = allTables(*s);
        QStringList names = generalNames();
        // A refused run changes no table and no name, and logs no line and no history entry.
        const RepRunResult r = runRep(*s, names, source, target);
        QCOMPARE(r.swapped, 0);
        QVERIFY(r.log.isEmpty());
        QVERIFY(r.history.isEmpty());
        QVERIFY(allTables(*s) == before);
        QCOMPARE(names, generalNames());
        QCOMPARE(repCheckMessage(RepCheck::SameGeneral), QStringLiteral("同一个武将不能进行对换操作！！！"));
    }

    void singleSwapTexts()
    {
        auto s = cleanScenario(stSharePK);
        QStringList names = generalNames();
        QCOMPARE(repQuestion(names, 3, 4),
                 QStringLiteral("是否要对源武将ID【3：将3】与目标武将ID【4：将4】进行对换？\r会同时对各种关联的"
                                "信息进行同步更新"));
        // A clean scenario has no references to 3 or 4, so the log is the header alone and the
        // history has one line.
        const RepRunResult r = runRep(*s, names, 3, 4);
        QCOMPARE(r.swapped, 1);
        QCOMPARE(r.history, QStringList({QStringLiteral("武将对换：源武将【3：将3】与目标武将【4：将4】")}));
        QCOMPARE(r.log, QStringList({header(3, 4)}));
    }

    // Rows (1, 2) and (2, 3): slot 1 ends with the officer who started at 2, slot 2 with the one
    // from 3 and slot 3 with the one from 1; the names follow.
    void batchRunsInOrder()
    {
        // Slots 1 to 3 start with CG 101 to 103, and force 0's ruler is 1. Swap (1,2) gives slots
        // 102, 101, 103 with ruler 2; swap (2,3) gives 102, 103, 101 with ruler 3. The log is two
        // headers and two ruler lines.
        auto s = cleanScenario(stSharePK);
        for (int i = 1; i <= 3; ++i)
            s->S13GeneralPKArr[std::size_t(i)].CG = Word(100 + i);
        s->S13PowerArr[0].Monarch = 1;
        QStringList names = generalNames();
        const RepRunResult r = runRepBatch(*s, names, {{"1", "2"}, {"2", "3"}});
        QCOMPARE(r.swapped, 2);
        QCOMPARE(val(s->S13GeneralPKArr[1].CG), Word(102));
        QCOMPARE(val(s->S13GeneralPKArr[2].CG), Word(103));
        QCOMPARE(val(s->S13GeneralPKArr[3].CG), Word(101));
        QCOMPARE(names.mid(1, 3), QStringList({"将2", "将3", "将1"}));
        QCOMPARE(val(s->S13PowerArr[0].Monarch), Word(3)); // the ruler followed the person
        // The second history line names 将1 under id 2, because the names moved with the first
        // swap.
        QCOMPARE(r.history, QStringList({QStringLiteral("武将对换：源武将【1：将1】与目标武将【2：将2】"),
                                         QStringLiteral("武将对换：源武将【2：将1】与目标武将【3：将3】")}));
        QCOMPARE(r.log.size(), 4);
        QCOMPARE(r.log[2], QStringLiteral("武将对换|源武将【2：将1】与目标武将【3：将3】|-1"));
    }

    // A batch gives exactly what the same swaps one after another give: records, names, log.
    void batchMatchesSingleSwaps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << int(stSharePK);
        QTest::newRow("independent") << int(stSecPK);
    }
    void batchMatchesSingleSwaps()
    {
        QFETCH(int, mode);
        // Ids picked often, including both ends of the range, so that the 300 rows hit the same
        // officers repeatedly.
        const std::vector<int> hot = {0, 5, 6, 7, 8, 9, 2164};
        auto batch = randomScenario(TKT_SecMode(mode), 99, hot);
        // Copy of the same scenario, used for the one-by-one swaps.
        auto single = std::make_unique<Scenario>(*batch);
        QRandomGenerator rng(4);
        std::vector<RepBatchRow> rows;
        for (int i = 0; i < 300; ++i) {
            auto pick = [&] {
                // rng.bounded(3) is nonzero two times in three, so two rows in three take a hot id
                // and the rest any id. Rows with the same id twice fail in both runs, so about 250
                // or more of the 300 are expected to succeed.
                return QString::number(rng.bounded(3) ? hot[rng.bounded(quint32(hot.size()))]
                                                      : int(rng.bounded(kGeneralCount)));
            };
            rows.push_back({pick(), pick()});
        }
        QStringList namesBatch = generalNames(), namesSingle = generalNames();
        const RepRunResult r = runRepBatch(*batch, namesBatch, rows);
        QStringList log;
        int swapped = 0;
        for (const RepBatchRow& row : rows)
            swapped += GenRep(*single, namesSingle, row.source.toInt(), row.target.toInt(), log).swapped;
        QVERIFY(swapped > 250);
        QCOMPARE(r.swapped, swapped);
        // History has one line per row, the failed rows included.
        QCOMPARE(r.history.size(), qsizetype(rows.size()));
        QVERIFY(allTables(*batch) == allTables(*single));
        QCOMPARE(namesBatch, namesSingle);
        QCOMPARE(r.log, log);
    }

    // A bad row gets its error line and is skipped; the run goes on.
    void batchSkipsBadRows()
    {
        auto s = cleanScenario(stSecPK);
        s->S13ItemsPKI_Arr[0].HoldGeneral = 0;
        QStringList names = generalNames();
        // Rows: same id, not a number, out of range, then a valid pair. Only the last swaps.
        const std::vector<RepBatchRow> rows = {{"0", "0"}, {"abc", "3"}, {"1", "2165"}, {"0", "4"}};
        const RepRunResult r = runRepBatch(*s, names, rows);
        QCOMPARE(r.swapped, 1);
        QVERIFY(r.itemsChanged);
        QCOMPARE(r.history, QStringList({
                                QStringLiteral("武将对换出错：武将ID【0】与【0】"),
                                QStringLiteral("武将对换出错：武将ID【abc】与【3】"),
                                QStringLiteral("武将对换出错：武将ID【1】与【2165】"),
                                QStringLiteral("武将对换：源武将【0：将0】与目标武将【4：将4】"),
                            }));
        // The log is the valid row's header and its item-holder line; the bad rows add only
        // history lines.
        QCOMPARE(r.log.size(), 2);
        QCOMPARE(val(s->S13ItemsPKI_Arr[0].HoldGeneral), Word(4));
    }

    // Checked against the existing rows (1,2) and (3,4). The reverse of a row is allowed and only
    // the same ordered pair is a duplicate. Empty text, non-numbers and 2165 are BadId, while 0
    // and 2164 are the accepted limits.
    void batchAddChecks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("check");
        QTest::newRow("new pair") << "5"
                                  << "6" << int(RepBatchCheck::Ok);
        QTest::newRow("reverse of a row") << "2"
                                          << "1" << int(RepBatchCheck::Ok);
        QTest::newRow("duplicate") << "1"
                                   << "2" << int(RepBatchCheck::Duplicate);
        QTest::newRow("same officer") << "7"
                                      << "7" << int(RepBatchCheck::SameGeneral);
        QTest::newRow("too large") << "7"
                                   << "2165" << int(RepBatchCheck::BadId);
        QTest::newRow("empty") << ""
                               << "3" << int(RepBatchCheck::BadId);
        QTest::newRow("not a number") << "x"
                                      << "3" << int(RepBatchCheck::BadId);
        QTest::newRow("limits") << "0"
                                << "2164" << int(RepBatchCheck::Ok);
    }
    void batchAddChecks()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, check);
        const std::vector<RepBatchRow> rows = {{"1", "2"}, {"3", "4"}};
        QCOMPARE(int(checkRepBatchAdd(source, target, rows)), check);
        QCOMPARE(repBatchAddMessage(RepBatchCheck::SameGeneral),
                 QStringLiteral("添加无效，同一个武将不能添加到列表中！！！"));
        QCOMPARE(repBatchAddMessage(RepBatchCheck::Duplicate),
                 QStringLiteral("添加无效，当前批量对换列表中，已存在相同的【源武将】-【目标武将】！"));
    }

    // The list shows each logged line in the interface language through its operation and its
    // description's template: every kind of line a swap or a city swap logs is among the sources of
    // the translation, and every source is a line that is logged.
    void everyLogLineHasItsTranslationSource()
    {
        QSet<QString> ops, templates;
        QStringList unknown;
        // Turns each logged line into a row and records its operation and text template; any pair
        // not in the translation sources is collected as unknown.
        auto take = [&](const QStringList& log) {
            for (const RepRow& row : FillRepLst(log)) {
                const QString t = repTextTemplate(row.text);
                ops << row.operation;
                templates << t;
                const auto known = [](const std::vector<const char*>& list, const QString& text) {
                    return std::any_of(list.begin(), list.end(),
                                       [&text](const char* k) { return QString::fromUtf8(k) == text; });
                };
                // A line is unknown if either its operation or its template is missing from the
                // source lists.
                if (!known(repOperations(), row.operation) || !known(repTextTemplates(), t))
                    unknown << row.operation + QLatin1Char('|') + t;
            }
        };
        for (const TKT_SecMode m : {stSharePK, stSecPK}) {
            // Every officer-id field names S.
            const Word S = 300, T = 1500;
            auto s = cleanScenario(m);
            // With every officer-reference field naming S, one swap logs every kind of officer
            // line of the mode.
            for (const RefSite& site : officerSites(m))
                writeField(recordOf(*s, m, site.type, site.record), *site.field, S);
            QStringList names = generalNames(), log;
            QVERIFY(GenRep(*s, names, S, T, log).swapped);
            take(log);

            // Two cities with officers, different leaders and corps.
            auto c = cleanScenario(m);
            // One officer in city 6, and all four leaders and a corps on city 6 only, so that each
            // kind of city line is logged for both cities.
            if (m == stSharePK)
                c->S13GeneralPKArr[1].TheCIty = 6;
            else
                c->S13GeneralPKI_Arr[1].TheCIty = 6;
            TS13City& a = c->S13CityArr[6];
            a.PrefectGen = 100;
            a.JSMinister = 101;
            a.NZMinister = 102;
            a.MtMinister = 103;
            a.CorpsID = 4;
            log.clear();
            QVERIFY(CityRep(*c, generalNames(), cityNames(), 6, 13, log));
            take(log);
        }
        // Checks both directions: every logged kind is a source, and every source was logged by
        // some run.
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
        for (const char* op : repOperations())
            QVERIFY2(ops.contains(QString::fromUtf8(op)), op);
        for (const char* t : repTextTemplates())
            QVERIFY2(templates.contains(QString::fromUtf8(t)), t);

        // Names are bracket contents: they stay whole, "%2" in a name included; an unclosed bracket
        // has no template.
        QStringList contents;
        // Each bracket's content becomes %1, %2, … in order and is returned whole, so a "%2"
        // inside a name stays literal.
        QCOMPARE(repTextTemplate(QStringLiteral("武将【7：甲%2】的仇敌，原【10】调整为【20】"), &contents),
                 QStringLiteral("武将【%1】的仇敌，原【%2】调整为【%3】"));
        QCOMPARE(contents, QStringList({"7：甲%2", "10", "20"}));
        // An unclosed bracket gives an empty template.
        QCOMPARE(repTextTemplate(QStringLiteral("武将【7：甲")), QString());
        // Without a translation a line is shown as logged.
        const QString line = QStringLiteral("武将【7：甲】的仇敌，原【10】调整为【20】");
        QCOMPARE(shownRepText(line), line);
        QCOMPARE(shownRepOperation(QStringLiteral("关联仇敌调整")), QStringLiteral("关联仇敌调整"));
    }

    void detailRows_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("three parts") << QStringLiteral("城市太守调整|城市ID【6】的太守，原【1】调整为【2】|20")
                                     << QStringList({"城市太守调整", "城市ID【6】的太守，原【1】调整为【2】", "20"});
        // A line with fewer than two bars gets an empty operation, the whole line as text and
        // category -1.
        QTest::newRow("no separator") << QStringLiteral("自由文本") << QStringList({"", "自由文本", "-1"});
        QTest::newRow("two parts") << QStringLiteral("a|b") << QStringList({"", "a|b", "-1"});
        // A bar inside a name stays in the text: the operation is taken before the first bar and
        // the category after the last.
        QTest::newRow("name with bar") << QStringLiteral("关联仇敌调整|武将【7：甲|乙】的仇敌，原【10】调整为【20】|3")
                                       << QStringList(
                                              {"关联仇敌调整", "武将【7：甲|乙】的仇敌，原【10】调整为【20】", "3"});
    }
    void detailRows()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, row);
        // The first line stands in the header's place, so the checked line is row 1.
        const auto rows = FillRepLst({QStringLiteral("x|y|1"), line});
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1].caption, QStringLiteral("1"));
        QCOMPARE(QStringList({rows[1].operation, rows[1].text, rows[1].category}), row);
    }
};

QTEST_GUILESS_MAIN(TestOpsSwap)
#include "tst_ops_swap.moc"
