// Value helpers and the column texts of the table lists.

#include "container/table_directory.h"
#include "demo_content.h"
#include "settings/ref_lists.h"
#include "text/code_tables.h"
#include "text/list_desc.h"
#include "text/value_helpers.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace trell;

namespace {

// An empty scenario of the given mode, with names loaded from an empty folder. Every name is
// therefore a default such as "战法4" or "武将2150". Helpers read one cell at a time.
struct Fixture {
    std::unique_ptr<Scenario> s = std::make_unique<Scenario>();
    RefLists names;
    Fixture(TKT_SecMode mode = stSharePK)
    {
        QTemporaryDir empty;
        // The DataRes path lies in a fresh, empty temporary directory, so no name file is found
        // and only the defaults are loaded.
        LoadInfoLst(names, empty.filePath(QStringLiteral("DataRes"))); // default names only
        s->SecInfo.s_SecMode = mode;
        s->SecInfo.S_FileName = QStringLiteral("test");
        // The global info list shows S_Name as the scenario name in independent mode. Shared mode
        // shows a fixed name instead, as globalInfo checks.
        s->SecInfo.S_Name = QStringLiteral("测试剧本");
    }
    // The context is rebuilt on each call, so it always sees the current scenario and names.
    TextContext ctx() const { return TextContext{*s, names}; }
    // The text of the nth column with this caption.
    QString cell(const char* list, const QString& caption, int record, int nth = 0) const
    {
        const ListDesc* d = findList(QString::fromLatin1(list));
        if (!d)
            return QStringLiteral("<no list>");
        for (const ColumnDesc& c : d->columns) {
            // nth counts down on each matching caption, so nth 4 picks the fifth column of that
            // caption. The placeholder texts make a wrong list or caption fail the comparison
            // instead of crashing.
            if (c.caption == caption && nth-- == 0)
                return c.text(ctx(), record);
        }
        return QStringLiteral("<no column>");
    }
    // A force whose ruler is officer `monarch`.
    void setRuler(int force, Word monarch) { s->S13PowerArr[std::size_t(force)].Monarch = monarch; }
};

// Views the whole array as writable bytes and fills each one with a random byte, whatever the
// record layout.
template <class T>
void fillBytes(T& table, QRandomGenerator& rng)
{
    auto bytes = std::as_writable_bytes(std::span(table));
    for (std::byte& b : bytes)
        b = std::byte(rng.generate() & 0xFF);
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---------------------------------------------------------------- value helpers

    void cbbIndex_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("none");
        QTest::addColumn<bool>("lastIsNone");
        QTest::addColumn<int>("index");
        // With a none item last, the none value selects index count-1, and a stored value equal to
        // count-1 has no item. For example, with count 10 and none 255: 3 gives 3, 255 gives 9,
        // and 9 gives -1.
        QTest::newRow("ordinary item") << qint64(3) << 10 << qint64(255) << true << 3;
        QTest::newRow("none value selects the last item") << qint64(255) << 10 << qint64(255) << true << 9;
        QTest::newRow("last item's index is not the none value") << qint64(9) << 10 << qint64(255) << true << -1;
        QTest::newRow("no item") << qint64(12) << 10 << qint64(255) << true << -1;
        // With 301 items and none 65535, the value 255 is an ordinary item at index 255, while
        // 65535 takes the last item, 300.
        QTest::newRow("word field, byte-like value") << qint64(255) << 301 << qint64(65535) << true << 255;
        QTest::newRow("word field, none") << qint64(65535) << 301 << qint64(65535) << true << 300;
        QTest::newRow("no none item: last is a value") << qint64(9) << 10 << qint64(255) << false << 9;
        QTest::newRow("no none item: none has no item") << qint64(255) << 10 << qint64(255) << false << -1;
        QTest::newRow("empty combo") << qint64(0) << 0 << qint64(255) << true << -1;
    }
    void cbbIndex()
    {
        QFETCH(qint64, value);
        QFETCH(int, count);
        QFETCH(qint64, none);
        QFETCH(bool, lastIsNone);
        QTEST(GetCbbIndex(value, count, none, lastIsNone), "index");
    }

    void cbbValue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("lastIsNone");
        QTest::addColumn<qint64>("value");
        // Here none is 255 and the old value is 7. No selection keeps 7 unless the combo is empty,
        // the last item gives none, and an index past the items keeps 7.
        QTest::newRow("no selection keeps the old value") << -1 << 10 << true << qint64(7);
        QTest::newRow("empty combo gives none") << -1 << 0 << true << qint64(255);
        QTest::newRow("ordinary item") << 3 << 10 << true << qint64(3);
        QTest::newRow("last item is none") << 9 << 10 << true << qint64(255);
        QTest::newRow("beyond the items") << 10 << 10 << true << qint64(7);
        QTest::newRow("no none item") << 9 << 10 << false << qint64(9);
    }
    void cbbValue()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, lastIsNone);
        QTEST(qint64(GetCbbValue(index, count, 255, 7, lastIsNone)), "value");
    }

    void edtValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("cleared");
        const qint64 u32 = 4294967295LL;
        QTest::newRow("number") << "90" << 0 << qint64(255) << qint64(90) << false;
        // An empty text gives the none value of the narrowest width (8, 16 or 32 bits) that holds
        // max. So max 255 gives 255, max 350 and 65535 give 65535, and max 1000000 gives
        // 4294967295.
        QTest::newRow("empty byte field") << "" << 0 << qint64(255) << qint64(255) << false;
        QTest::newRow("empty, maximum 350") << "" << 0 << qint64(350) << qint64(65535) << false;
        QTest::newRow("empty word field") << "" << 0 << qint64(65535) << qint64(65535) << false;
        QTest::newRow("empty, maximum 1000000") << "" << 0 << qint64(1000000) << u32 << false;
        QTest::newRow("empty 32-bit field") << "" << 0 << u32 << u32 << false;
        // Text that is out of range or not a number keeps the old value 7 and sets clearTouched.
        QTest::newRow("above the maximum") << "300" << 0 << qint64(255) << qint64(7) << true;
        QTest::newRow("below the minimum") << "-1" << 0 << qint64(255) << qint64(7) << true;
        QTest::newRow("not a number") << "abc" << 0 << qint64(255) << qint64(7) << true;
        QTest::newRow("signed field") << "-5" << -128 << qint64(127) << qint64(-5) << false;
        QTest::newRow("32-bit maximum kept") << "4294967295" << 0 << u32 << u32 << false;
        // 2147483648 lies past the signed 32-bit range but within max, so it is kept. Only
        // 4294967296 goes beyond 32 bits.
        QTest::newRow("above 2^31 kept") << "2147483648" << 0 << u32 << qint64(2147483648LL) << false;
        QTest::newRow("above 32 bits") << "4294967296" << 0 << u32 << qint64(7) << true;
    }
    void edtValue()
    {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(qint64, max);
        const EdtValue v = GetEdtValue(text, min, max, 7);
        QTEST(qint64(v.value), "value");
        QTEST(v.clearTouched, "cleared");
        // GetStrValue must give the same value as GetEdtValue in every row.
        QTEST(qint64(GetStrValue(text, min, max, 7)), "value");
    }

    void arrValue()
    {
        // touched, own, current, new
        QCOMPARE(GetArrValue(true, 1, 2, 2), 2);  // retyped current value goes to every record
        QCOMPARE(GetArrValue(false, 1, 2, 2), 1); // untouched and unchanged keeps each record's own
        QCOMPARE(GetArrValue(false, 1, 2, 3), 3); // changed without a mark (check boxes) is written
        // Values past the int range pass through unchanged.
        QCOMPARE(GetArrValue(false, 4294967295LL, 2, 4294967294LL), 4294967294LL);
    }

    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QStringList three = {"a", "b", "c"};
        QStringList many;
        for (int i = 0; i < 300; ++i)
            many << QStringLiteral("n%1").arg(i);
        QTest::newRow("list line") << GetLstName(1, three) << "b";
        // 255 gives the none text only when the list is shorter. With 300 names it is an ordinary
        // index.
        QTest::newRow("list 255 none") << GetLstName(255, three, QStringLiteral("无")) << "无";
        QTest::newRow("list 65535 none") << GetLstName(65535, three) << "";
        // An index past the list shows the number itself.
        QTest::newRow("list beyond") << GetLstName(7, three) << "7";
        QTest::newRow("list 255 inside a long list") << GetLstName(255, many) << "n255";
        // GetArrName reads a code table the same way: the entry, the none text, or the number.
        QTest::newRow("table entry") << GetArrName(1, codes::Sex) << "女";
        QTest::newRow("table none") << GetArrName(255, codes::Sex, QStringLiteral("无")) << "无";
        QTest::newRow("table beyond") << GetArrName(9, codes::Sex) << "9";
        QTest::newRow("value special") << GetValueStr(65535, 65535, QString()) << "";
        QTest::newRow("value plain") << GetValueStr(12, 65535, QString()) << "12";
        // GetSpEffStr(id, level): a known id shows its name followed by the level, and level 0 or
        // 255 shows nothing. Id 255 shows "无-" and the level. An unknown id shows the id and level
        // run together, so 25 and 3 give "253".
        QTest::newRow("specialty") << GetSpEffStr(11, 2) << "奋战2";
        QTest::newRow("specialty level 0") << GetSpEffStr(11, 0) << "";
        QTest::newRow("specialty level 255") << GetSpEffStr(11, 255) << "";
        QTest::newRow("specialty empty slot") << GetSpEffStr(255, 3) << "无-3";
        QTest::newRow("specialty unknown id") << GetSpEffStr(25, 3) << "253";
    }
    void names()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // ---------------------------------------------------------------- list directory

    void directory_data()
    {
        // A row count of 0 means the list shows no rows in that mode. directory() also checks that
        // every list shows none in stDefSec.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("sharedRows");
        QTest::addColumn<int>("independentRows");
        auto row = [](const char* n, int tag, int cols, bool filled, int shared, int indep) {
            QTest::newRow(n) << QString::fromLatin1(n) << tag << cols << filled << shared << indep;
        };
        // lvGlobalInfo has one record and is the only list without multiple selection.
        row("lvGlobalInfo", 30, 23, false, 1, 1);
        row("lvPower", 10, 18, false, 60, 60);
        row("lvCorps", 8, 6, false, 120, 120);
        row("lvCity", 11, 37, true, 60, 60);
        row("lvPass", 16, 10, false, 20, 20);
        row("lvCityTech", 15, 6, false, 100, 0);
        row("lvWarScene", 14, 30, false, 97, 0);
        row("lvPowColor", 9, 7, false, 70, 0);
        row("lvGenRecom", 13, 2, false, 40, 40);
        row("lvPrestige", 80, 33, true, 128, 0);
        row("lvTactical", 81, 27, false, 100, 0);
        row("lvMonarchCmd", 82, 20, false, 100, 0);
        row("lvArm", 1, 22, true, 39, 0);
        row("lvTribeType", 2, 8, false, 30, 0);
        row("lvTribe", 3, 14, false, 300, 300);
        row("lvItems", 4, 21, true, 300, 0);
        row("lvTactic", 5, 59, true, 250, 0);
        row("lvGeneral", 6, 66, true, 2165, 0);
        row("lvBond", 7, 4, false, 100, 0);
        row("lvMinister", 12, 3, false, 20, 0);
        row("lvCGSets", 50, 3, false, 2100, 0);
        row("lvI_Items", 100, 7, true, 0, 400);
        row("lvI_General", 101, 49, true, 0, 2165);
    }
    void directory()
    {
        QFETCH(QString, name);
        QFETCH(int, tag);
        const ListDesc* d = findList(name);
        QVERIFY(d);
        QCOMPARE(findListByTag(tag), d);
        QCOMPARE(d->tag, tag);
        QTEST(int(d->columns.size()), "columns");
        QTEST(d->kind == ListKind::Filled, "filled");
        // A list is sortable exactly when it is a filled list.
        QCOMPARE(d->sortable, d->kind == ListKind::Filled);
        QTEST(d->rowCount(stSharePK), "sharedRows");
        QTEST(d->rowCount(stSecPK), "independentRows");
        QCOMPARE(d->rowCount(stDefSec), 0);
        QCOMPARE(d->columns.front().caption, QStringLiteral("编号"));
        // Every column has a text function, so drawing a cell never calls an empty one.
        for (const ColumnDesc& c : d->columns)
            QVERIFY(c.text);
        QVERIFY(!d->tab.isEmpty());
        QCOMPARE(d->multiSelect, name != QLatin1String("lvGlobalInfo"));
    }

    void directoryOrderAndDrawing()
    {
        QStringList names;
        for (const ListDesc& d : listDescs())
            names << d.name;
        // 23 lists, from lvGlobalInfo to lvI_General, the same set as the rows of directory_data.
        QCOMPARE(names.size(), 23);
        QCOMPARE(names.front(), QStringLiteral("lvGlobalInfo"));
        QCOMPARE(names.back(), QStringLiteral("lvI_General"));
        QCOMPARE(findList(QStringLiteral("lvPowColor"))->draw, ListDraw::ForceColour);
        for (const char* n : {"lvPass", "lvPrestige", "lvTactical", "lvMonarchCmd"})
            QCOMPARE(findList(QString::fromLatin1(n))->draw, ListDraw::None);
        QCOMPARE(findList(QStringLiteral("lvCity"))->parentTab, QStringLiteral("基本信息"));
        QVERIFY(findList(QStringLiteral("lvGeneral"))->parentTab.isEmpty());
        QVERIFY(!findList(QStringLiteral("lvNothing")));
        QVERIFY(!findListByTag(999));
    }

    void numericColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("numeric");
        QTest::newRow("lvArm") << "lvArm"
                               << QStringList({"编号", "攻击", "破坏", "防御", "机动", "射程", "费用", "耐久", "lp1B",
                                               "lp5", "lp6", "lp7", "lp8", "lp10", "lp12", "lp14"});
        QTest::newRow("lvItems") << "lvItems" << QStringList({"编号", "分类", "上升值", "价值", "价格", "CG"});
        QTest::newRow("lvGeneral") << "lvGeneral"
                                   << QStringList({"编号", "容貌", "统率", "武力", "智力", "政治", "四维和", "忠诚",
                                                   "相性", "俘虏天数", "未知1"});
        QTest::newRow("lvI_General") << "lvI_General" << QStringList({"编号", "容貌", "忠诚", "功绩", "俘虏天数"});
        QTest::newRow("lvCity") << "lvCity" << QStringList({"编号"});
        QTest::newRow("lvPrestige") << "lvPrestige" << QStringList({"编号"});
        QTest::newRow("lvI_Items") << "lvI_Items" << QStringList({"编号"});
    }
    void numericColumns()
    {
        QFETCH(QString, name);
        QStringList numeric;
        // Collects the captions of the columns that sort as numbers. Any column not named in the
        // data row sorts as text, and 编号 is numeric in every list listed.
        for (const ColumnDesc& c : findList(name)->columns) {
            if (c.numericSort)
                numeric << c.caption;
        }
        QTEST(numeric, "numeric");
    }

    void tacticColumns()
    {
        // Column 1 is the name and sorts as text. Every column from 2 on sorts as numbers, with
        // lp1E at 20 and lp42 and lp44 at 56 and 57.
        const ListDesc* d = findList(QStringLiteral("lvTactic"));
        QCOMPARE(d->columns[1].caption, QStringLiteral("名称"));
        QVERIFY(!d->columns[1].numericSort);
        QCOMPARE(d->columns[20].caption, QStringLiteral("lp1E"));
        QCOMPARE(d->columns[56].caption, QStringLiteral("lp42"));
        QCOMPARE(d->columns[57].caption, QStringLiteral("lp44"));
        for (std::size_t k = 2; k < d->columns.size(); ++k)
            QVERIFY(d->columns[k].numericSort);
        Fixture f;
        TS13Tactic& t = f.s->S13TacticArr[4];
        t.lp1E = 30;
        t.lp42 = 66;
        // lp16 is stored through ShortInt, so its cell under 攻击 shows -1 rather than an unsigned
        // value.
        t.lp16 = ShortInt(-1);
        t.Tech = 15;
        t.DurTime = 80;
        QCOMPARE(f.cell("lvTactic", "lp1E", 4), QStringLiteral("30"));
        QCOMPARE(f.cell("lvTactic", "lp42", 4), QStringLiteral("66"));
        QCOMPARE(f.cell("lvTactic", "攻击", 4), QStringLiteral("-1"));
        // 指挥 and 效果时间 do not show the stored numbers: Tech 15 shows 1 and DurTime 80 shows 2. The
        // values 255 and 65535 show nothing.
        QCOMPARE(f.cell("lvTactic", "指挥", 4), QStringLiteral("1"));
        QCOMPARE(f.cell("lvTactic", "效果时间", 4), QStringLiteral("2"));
        t.Tech = 255;
        t.DurTime = 65535;
        QCOMPARE(f.cell("lvTactic", "指挥", 4), QString());
        QCOMPARE(f.cell("lvTactic", "效果时间", 4), QString());
        // No name file was loaded, so the name is the default "战法4".
        QCOMPARE(f.cell("lvTactic", "名称", 4), QStringLiteral("战法4"));
    }

    // ---------------------------------------------------------------- cell texts

    void tacticRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        // Stored ranges below 1000 show 0, 1000 shows 1 and 65535 shows nothing. The rows named
        // "half to even" are the ties: 1125 shows 1 and 1375 shows 3.
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("500") << 500 << "0";
        QTest::newRow("999") << 999 << "0";
        QTest::newRow("1000") << 1000 << "1";
        QTest::newRow("1125 half to even") << 1125 << "1";
        QTest::newRow("1126") << 1126 << "2";
        QTest::newRow("1250") << 1250 << "2";
        QTest::newRow("1375 half to even") << 1375 << "3";
        QTest::newRow("4500") << 4500 << "15";
        QTest::newRow("65535") << 65535 << "";
    }
    void tacticRange()
    {
        QFETCH(int, stored);
        Fixture f;
        f.s->S13TacticArr[7].ResultRange = Word(stored);
        f.s->S13TacticArr[7].GoalRange = Word(stored);
        QTEST(f.cell("lvTactic", "效果范围", 7), "shown");
        QTEST(f.cell("lvTactic", "目标范围", 7), "shown");
    }

    void warScenePosition_data()
    {
        // The four bytes are X, Y and two other bytes. The position shows X and Y with Y*256+X in
        // brackets, for example 2*256+10 = 522. It is empty when X or Y is 0xFF, and the other
        // pair is likewise empty when either of its bytes is 0xFF.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("other");
        QTest::newRow("x 10, y 2") << QByteArray("\x0A\x02\xFF\xFF") << "X:10,Y:2(522)"
                                   << "";
        QTest::newRow("x unset") << QByteArray("\xFF\x07\x01\x02") << ""
                                 << "1,2";
        QTest::newRow("y unset") << QByteArray("\x07\xFF\x01\xFF") << ""
                                 << "";
        QTest::newRow("all set") << QByteArray("\x03\x04\x05\x06") << "X:3,Y:4(1027)"
                                 << "5,6";
        QTest::newRow("zero") << QByteArray(4, '\0') << "X:0,Y:0(0)"
                              << "0,0";
    }
    void warScenePosition()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        TWarXY p;
        // The bytes are copied as they lie, so the first byte is X and the second is Y.
        std::memcpy(&p, bytes.constData(), 4);
        f.s->S13WarScenePKArr[96].lp24 = p;
        QTEST(f.cell("lvWarScene", "lp24", 96), "position");
        QTEST(f.cell("lvWarScene", "lp24其他", 96), "other");
        // The war scene's name column shows the record id.
        QCOMPARE(f.cell("lvWarScene", "名称", 96), QStringLiteral("96"));
    }

    void hexDump()
    {
        Fixture f;
        f.s->S13WarScenePKArr[0].bArr[0] = 0xAB;
        f.s->S13WarScenePKArr[0].bArr[159] = 0x05;
        const QString dump = f.cell("lvWarScene", "未知参数", 0);
        // Each byte takes three characters, such as "AB ", so 160 bytes give 480 characters and
        // the dump ends with a space. The 120 bytes of a tactical record give 360.
        QCOMPARE(dump.size(), 480);
        QVERIFY(dump.startsWith(QLatin1String("AB 00 ")));
        QVERIFY(dump.endsWith(QLatin1String("00 05 ")));
        QCOMPARE(f.cell("lvTactical", "未知参数", 0).size(), 360);
    }

    void corpsPair_data()
    {
        QTest::addColumn<int>("corps");
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("governor");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("corpsText");
        // Force 3 is ruled by officer 10 (曹操) and force 4 by officer 20, whose name is empty. The
        // governor is officer 17 (张辽) unless the row says otherwise. Corps 255 or 120 (past ids 0
        // to 119) shows nothing. A force outside 0 to 59, or one whose ruler has no name, shows
        // nothing. A governor of 65535, or one with an empty name, shows the corps id.
        QTest::newRow("no corps") << 255 << 3 << 17 << ""
                                  << "";
        QTest::newRow("corps id 120") << 120 << 3 << 17 << ""
                                      << "";
        QTest::newRow("corps of force 3") << 5 << 3 << 17 << "曹操"
                                          << "张辽";
        QTest::newRow("corps without force") << 5 << 255 << 17 << ""
                                             << "张辽";
        QTest::newRow("force id above 59") << 5 << 60 << 17 << ""
                                           << "张辽";
        QTest::newRow("governor without name") << 5 << 255 << 65535 << ""
                                               << "5";
        QTest::newRow("governor with empty name") << 5 << 3 << 20 << "曹操"
                                                  << "5";
        QTest::newRow("ruler with empty name") << 5 << 4 << 17 << ""
                                               << "张辽";
    }
    void corpsPair()
    {
        QFETCH(int, corps);
        QFETCH(int, power);
        QFETCH(int, governor);
        Fixture f(stSecPK);
        f.names[nlGeneral][10] = QStringLiteral("曹操");
        f.names[nlGeneral][17] = QStringLiteral("张辽");
        f.names[nlGeneral][20] = QString();
        f.setRuler(3, 10);
        f.setRuler(4, 20);
        f.s->S13CorpsArr[5].PowerID = Byte(power);
        f.s->S13CorpsArr[5].Governor = Word(governor);
        f.s->S13GeneralPKI_Arr[100].Corps = Byte(corps);
        f.s->S13CityArr[8].CorpsID = Byte(corps);
        f.s->S13GeneralPKArr[100].Corps = Byte(corps);
        // The same corps id is set in both officer arrays and in city 8, and must read the same in
        // all three lists.
        for (const char* list : {"lvI_General", "lvGeneral"}) {
            QTEST(f.cell(list, "势力", 100), "force");
            QTEST(f.cell(list, "军团", 100), "corpsText");
        }
        QTEST(f.cell("lvCity", "势力", 8), "force");
        QTEST(f.cell("lvCity", "军团", 8), "corpsText");
    }

    void sharedScenarioShowsCorpsById()
    {
        // The shared scenario has no corps table: its empty corps array must not make every
        // officer and city look like force 0's, led by officer 0.
        Fixture f(stSharePK);
        f.names[nlGeneral][0] = QStringLiteral("刘钧琮");
        f.setRuler(0, 0);
        f.s->S13GeneralPKArr[100].Corps = 7;
        f.s->S13CityArr[8].CorpsID = 7;
        QCOMPARE(f.cell("lvGeneral", "势力", 100), QString());
        // In a shared scenario the corps column falls back to the stored id, and the force column
        // stays empty.
        QCOMPARE(f.cell("lvGeneral", "军团", 100), QStringLiteral("7"));
        QCOMPARE(f.cell("lvCity", "势力", 8), QString());
        QCOMPARE(f.cell("lvCity", "军团", 8), QStringLiteral("7"));
    }

    void corpsListOnlyInIndependentScenarios()
    {
        Fixture f(stSecPK);
        f.names[nlGeneral][17] = QStringLiteral("张辽");
        f.s->S13CorpsArr[2].Governor = 17;
        // Force 61 lies past the 60 forces and shows nothing. Force 0 with ruler 65535 shows its
        // id. After the switch to shared mode, the governor is no longer shown, only the id.
        f.s->S13CorpsArr[2].PowerID = 61;
        QCOMPARE(f.cell("lvCorps", "军团", 2), QStringLiteral("张辽"));
        QCOMPARE(f.cell("lvCorps", "势力", 2), QString());
        f.s->S13CorpsArr[2].PowerID = 0;
        f.setRuler(0, 65535);
        QCOMPARE(f.cell("lvCorps", "势力", 2), QStringLiteral("0"));
        f.s->SecInfo.s_SecMode = stSharePK;
        QCOMPARE(f.cell("lvCorps", "军团", 2), QString());
        QCOMPARE(f.cell("lvCorps", "编号", 2), QStringLiteral("2"));
    }

    void itemHolder_data()
    {
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("shown");
        // 61 lies past the forces and shows the number, and 255 shows nothing. A ruled force shows
        // its ruler's name, and a force whose ruler is 65535 shows its id.
        QTest::newRow("force 61") << 61 << "61";
        QTest::newRow("force 255") << 255 << "";
        QTest::newRow("ruled force") << 3 << "曹操";
        QTest::newRow("force without ruler") << 7 << "7";
    }
    void itemHolder()
    {
        QFETCH(int, power);
        Fixture f;
        f.names[nlGeneral][10] = QStringLiteral("曹操");
        f.setRuler(3, 10);
        f.setRuler(7, 65535);
        f.s->S13ItemsArr[299].HoldPower = Byte(power);
        f.s->S13ItemsPKI_Arr[399].HoldPower = Byte(power);
        QTEST(f.cell("lvItems", "持有势力", 299), "shown");
        QTEST(f.cell("lvI_Items", "持有势力", 399), "shown");
    }

    void forceTargets_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("requester");
        // Target and requester differ only for a force whose ruler is 65535: the target shows the
        // bare id and the requester the id with a dash. Ids past 59 show the bare number in both,
        // and 255 shows nothing.
        QTest::newRow("none") << 255 << ""
                              << "";
        QTest::newRow("ruled force") << 3 << "3-曹操"
                                     << "3-曹操";
        QTest::newRow("empty force") << 7 << "7"
                                     << "7-";
        QTest::newRow("ruler with empty name") << 4 << "4-"
                                               << "4-";
        QTest::newRow("id 60") << 60 << "60"
                               << "60";
        QTest::newRow("id 200") << 200 << "200"
                                << "200";
    }
    void forceTargets()
    {
        QFETCH(int, id);
        Fixture f;
        f.names[nlGeneral][10] = QStringLiteral("曹操");
        f.names[nlGeneral][20] = QString();
        f.setRuler(3, 10);
        f.setRuler(4, 20);
        f.setRuler(7, 65535);
        f.s->S13PowerArr[0].lp103 = Byte(id);
        f.s->S13PowerArr[0].Requester = Byte(id);
        QTEST(f.cell("lvPower", "目标势力", 0), "target");
        QTEST(f.cell("lvPower", "请求方", 0), "requester");
    }

    void flags_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("yesNo");
        QTest::addColumn<QString>("tableRule");
        QTest::addColumn<QString>("banOffs");
        // Three renderings of one flag byte. Yes/no shows x for 0, ○ for 1 and any other value as
        // its number. The table rule is the same but shows 255 as nothing. 无出仕意图 shows ○ only for
        // 1 and x for everything else.
        QTest::newRow("0") << 0 << "x"
                           << "x"
                           << "x";
        QTest::newRow("1") << 1 << "○"
                           << "○"
                           << "○";
        QTest::newRow("2") << 2 << "2"
                           << "2"
                           << "x";
        QTest::newRow("255") << 255 << "255"
                             << ""
                             << "x";
    }
    void flags()
    {
        QFETCH(int, value);
        Fixture f;
        f.s->S13PowerArr[1].lpF9 = Byte(value);
        f.s->S13ItemsArr[1].bFind = Byte(value);
        f.s->S13PKPrestigeArr[1].lp33 = Byte(value);
        f.s->S13ArmArr[1].Subord = Byte(value);
        f.s->S13CityArr[1].bStateCity = Byte(value);
        f.s->S13TribeArr[1].lp12 = Byte(value);
        f.s->S13GeneralPKArr[1].BanOffs = Byte(value);
        QTEST(f.cell("lvPower", "联合", 1), "yesNo");
        QTEST(f.cell("lvItems", "发现", 1), "yesNo");
        QTEST(f.cell("lvPrestige", "lp33", 1), "yesNo");
        QTEST(f.cell("lvArm", "部落从属", 1), "yesNo");
        QTEST(f.cell("lvCity", "州都", 1), "tableRule");
        QTEST(f.cell("lvTribe", "lp12", 1), "tableRule");
        QTEST(f.cell("lvGeneral", "无出仕意图", 1), "banOffs");
    }

    void globalInfo()
    {
        Fixture f;
        TS13GlobalInfo& g = f.s->S13GlobalInfo;
        g.SecID = 3;
        g.BegYear = 190;
        // Month 0 shows as 1, difficulty 1 as 中级, and 65535 in lp4C and lp4E as nothing.
        g.BegMonth = 0;
        g.Diffi = 1;
        g.Life = 255;
        g.Killed = 7;
        g.Emperor = 12;
        g.lp4C = 65535;
        g.lp4E = 65535;
        f.names[nlGeneral][12] = QStringLiteral("刘协");
        QCOMPARE(f.cell("lvGlobalInfo", "剧本名称", 0), QStringLiteral("共享剧本"));
        QCOMPARE(f.cell("lvGlobalInfo", "剧本编号", 0), QStringLiteral("3"));
        QCOMPARE(f.cell("lvGlobalInfo", "开始年", 0), QStringLiteral("190"));
        QCOMPARE(f.cell("lvGlobalInfo", "开始月", 0), QStringLiteral("1"));
        QCOMPARE(f.cell("lvGlobalInfo", "难易度", 0), QStringLiteral("中级"));
        QCOMPARE(f.cell("lvGlobalInfo", "寿命", 0), QStringLiteral("255"));
        QCOMPARE(f.cell("lvGlobalInfo", "战死", 0), QStringLiteral("7"));
        QCOMPARE(f.cell("lvGlobalInfo", "汉帝", 0), QStringLiteral("刘协"));
        QCOMPARE(f.cell("lvGlobalInfo", "lp4C", 0), QString());
        QCOMPARE(f.cell("lvGlobalInfo", "lp4E", 0), QString());
        f.s->SecInfo.s_SecMode = stSecPK;
        QCOMPARE(f.cell("lvGlobalInfo", "剧本名称", 0), QStringLiteral("测试剧本"));
        // The global info list has one record, so record 1 shows nothing.
        QCOMPARE(f.cell("lvGlobalInfo", "剧本编号", 1), QString());
        // A GenRecom entry shows the officer's name, and 65535 shows nothing.
        g.GenRecom[39] = 12;
        QCOMPARE(f.cell("lvGenRecom", "武将", 39), QStringLiteral("刘协"));
        g.GenRecom[39] = 65535;
        QCOMPARE(f.cell("lvGenRecom", "武将", 39), QString());
    }

    void officerColumns()
    {
        Fixture f;
        // The list is cut to 2100 names, so officer 2150 falls back to the default "武将2150".
        f.names[nlGeneral].resize(2100); // a short officer list
        TS13PKS_General& g = f.s->S13GeneralPKArr[2150];
        g.InitGovern = 90;
        g.InitForce = 95;
        g.InitIntellect = 80;
        g.InitPolitic = 70;
        g.TacticID = 5;
        g.SpEff[11] = {11, 2};
        g.SpEff[0] = {255, 4};
        g.CG = 65535;
        g.State = 3;
        g.Bonds[4] = {12, 255};
        f.names[nlTactic][5] = QStringLiteral("火计");
        QCOMPARE(f.cell("lvGeneral", "武将", 2150), QStringLiteral("武将2150"));
        // 四维和 is the sum of the four stats: 90+95+80+70 = 335.
        QCOMPARE(f.cell("lvGeneral", "四维和", 2150), QStringLiteral("335"));
        QCOMPARE(f.cell("lvGeneral", "战法", 2150), QStringLiteral("火计"));
        // Specialty captions count from 1, so slot 11 is 特技12 and slot 0 is 特技1.
        QCOMPARE(f.cell("lvGeneral", "特技12", 2150), QStringLiteral("奋战2"));
        QCOMPARE(f.cell("lvGeneral", "特技1", 2150), QStringLiteral("无-4"));
        QCOMPARE(f.cell("lvGeneral", "容貌", 2150), QString());
        QCOMPARE(f.cell("lvGeneral", "状态", 2150), QStringLiteral("现役"));
        // In the fifth bond slot, officer 12 shows as the number 12, and the bond value 255 shows
        // nothing.
        QCOMPARE(f.cell("lvGeneral", "绊武将", 2150, 4), QStringLiteral("12"));
        QCOMPARE(f.cell("lvGeneral", "绊", 2150, 4), QString());
        g.TacticID = 300; // beyond the tactic names: empty, not the number
        QCOMPARE(f.cell("lvGeneral", "战法", 2150), QString());
        g.TacticID = 65535;
        QCOMPARE(f.cell("lvGeneral", "战法", 2150), QString());
        QCOMPARE(f.cell("lvGeneral", "武将", 2165), QString()); // no such record

        // A merit of 65535 shows nothing, and other values show as they are.
        f.s->S13GeneralPKI_Arr[3].Merit = 65535;
        QCOMPARE(f.cell("lvI_General", "功绩", 3), QString());
        f.s->S13GeneralPKI_Arr[3].Merit = 1200;
        QCOMPARE(f.cell("lvI_General", "功绩", 3), QStringLiteral("1200"));
        // Item names in the independent list reach past 299, with 350 showing "名品350".
        QCOMPARE(f.cell("lvI_Items", "名品", 350), QStringLiteral("名品350"));
        QCOMPARE(f.cell("lvI_Items", "名品", 299), QStringLiteral("名品299"));
    }

    void bondCopyText()
    {
        Fixture f;
        f.names[nlBond][0] = QStringLiteral("朋友");
        f.s->S13BondArr[0] = {1, 3};
        f.s->S13BondArr[1] = {255, 0};
        const std::vector<int> rows = {0, 1};
        // copyRowsText writes the header and each chosen row as tab-ended cells with CR LF. Bond
        // 1's 255 in lp5 is an empty cell, and its name is the default "绊1".
        QCOMPARE(copyRowsText(*findList(QStringLiteral("lvBond")), f.ctx(), rows),
                 QStringLiteral("编号\t名称\tlp5\tlp6\t\r\n"
                                "0\t朋友\t1\t3\t\r\n"
                                "1\t绊1\t\t0\t\r\n"));
    }

    void dumpRowsInIdOrder()
    {
        Fixture f;
        f.names[nlMinister][1] = QStringLiteral("甲\r\n乙");
        f.s->S13MinisterArr[1].aType = 2;
        const ListDesc& d = *findList(QStringLiteral("lvMinister"));
        // dumpListText writes every row of the mode in id order. The CR LF inside minister 1's
        // name becomes a tab, so it cannot start a new line. aType 2 shows as 军事, while the other
        // rows show 军师.
        const QString shared = dumpListText(d, f.ctx(), stSharePK);
        const QStringList lines = shared.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 20 + 1); // header, rows, the empty rest after the last CR LF
        QCOMPARE(lines[0], QStringLiteral("编号\t名称\t种类\t"));
        QCOMPARE(lines[1], QStringLiteral("0\t重臣特性0\t军师\t"));
        QCOMPARE(lines[2], QStringLiteral("1\t甲\t乙\t军事\t"));
        QCOMPARE(lines[20], QStringLiteral("19\t重臣特性19\t军师\t"));
        QVERIFY(lines[21].isEmpty());
        // The minister list has no rows in an independent scenario, so only the header is written.
        QCOMPARE(dumpListText(d, f.ctx(), stSecPK), QStringLiteral("编号\t名称\t种类\t\r\n"));
    }

    // Every cell of every list, for records full of arbitrary bytes: nothing reads outside the
    // tables or the name lists, whatever the stored ids are.
    void everyCellOfArbitraryRecords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shortNames");
        QTest::newRow("shared") << int(stSharePK) << false;
        QTest::newRow("independent") << int(stSecPK) << false;
        QTest::newRow("shared, empty name lists") << int(stSharePK) << true;
    }
    void everyCellOfArbitraryRecords()
    {
        QFETCH(int, mode);
        QFETCH(bool, shortNames);
        Fixture f{TKT_SecMode(mode)};
        QRandomGenerator rng(1234);
        Scenario& s = *f.s;
        fillBytes(s.S13CityArr, rng);
        fillBytes(s.S13PowerArr, rng);
        fillBytes(s.S13CorpsArr, rng);
        fillBytes(s.S13ItemsArr, rng);
        fillBytes(s.S13ItemsPKI_Arr, rng);
        fillBytes(s.S13GeneralPKArr, rng);
        fillBytes(s.S13GeneralPKI_Arr, rng);
        fillBytes(s.S13PassArr, rng);
        fillBytes(s.S13TribeArr, rng);
        fillBytes(s.S13TribeTypeArr, rng);
        fillBytes(s.S13ArmArr, rng);
        fillBytes(s.S13TacticArr, rng);
        fillBytes(s.S13CityTechPKArr, rng);
        fillBytes(s.S13WarScenePKArr, rng);
        fillBytes(s.S13PKPrestigeArr, rng);
        fillBytes(s.S13PKTacticalArr, rng);
        fillBytes(s.S13MinisterArr, rng);
        // With every name list cleared, each name lookup must fall back to another text without
        // reading past an empty list.
        if (shortNames) {
            for (QStringList& l : f.names.names)
                l.clear();
        }
        qint64 cells = 0;
        for (const ListDesc& d : listDescs()) {
            const int n = d.rowCount(TKT_SecMode(mode));
            for (int i = -1; i <= n; ++i) { // one record before and after the table's rows too
                for (const ColumnDesc& c : d.columns) {
                    const QString t = c.text(f.ctx(), i);
                    if (i < 0)
                        QVERIFY(t.isEmpty());
                    ++cells;
                }
            }
        }
        // The count shows the loops really went through the lists instead of passing with nothing
        // checked.
        QVERIFY(cells > 100000);
    }

    void demoScenarioLoads()
    {
        // The demo writer's scenario goes through the real table loader.
        Fixture f;
        // demo::makeBlob builds shared scenario -1, which LoadSecnTables must split into the
        // tables.
        f.s->msSecData = demo::makeBlob(stSharePK, -1);
        QVERIFY(LoadSecnTables(*f.s, stSharePK));
        const QString text = dumpListText(*findList(QStringLiteral("lvPass")), f.ctx(), stSharePK);
        // 21 line ends: the header plus the 20 passes.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 21);
        QVERIFY(text.startsWith(QStringLiteral("编号\t名称\t战场\t势力\t耐久\tlC\tlpD\tlpE\tlpF\tlp10\t\r\n0\t0\t")));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
