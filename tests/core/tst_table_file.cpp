// Table files (TSV and CSV export and import of every list's table) and the list filter, on the
// scenarios of a demo game folder.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_fixture.h"
#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "text/list_filter.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Returns its argument by value, so QCOMPARE gets a plain temporary of the field's type instead of
// a reference into the record.
template <class T>
T val(T v)
{
    return v;
}

// Every list with a table in the mode.
std::vector<const ListDesc*> tableLists(TKT_SecMode mode)
{
    std::vector<const ListDesc*> out;
    // Keeps the order of listDescs() and skips lists whose table is absent in this mode.
    for (const ListDesc& d : listDescs()) {
        if (listTable(d, mode).exists())
            out.push_back(&d);
    }
    return out;
}

// The literal's bytes are used as they stand, without a QString conversion, so the expected data
// stays UTF-8 as written.
QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

} // namespace

// Each test gets its own scenario through open(), so edits in one test never reach another. Only
// m_names is shared, and initTestCase changes two of its entries.
class TestTableFile : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    RefLists m_names;

    // Shared mode opens scenario -1 of the game folder, and any other mode opens the fixture's sec
    // file. A failed open, or a file of another mode, gives null, and the callers' QVERIFY(s)
    // turns that into a failure.
    std::unique_ptr<Scenario> open(TKT_SecMode mode) const
    {
        auto s = std::make_unique<Scenario>();
        const SecnOutcome r =
            mode == stSharePK ? OpenSecn(*s, m_fx->gamePath(), -1) : openSecFile(*s, m_fx->paths().secFile);
        return r.ok() && s->mode() == mode ? std::move(s) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        LoadInfoLst(m_names, m_fx->paths().dataRes);
        // A name that needs every kind of CSV quoting, and line breaks that TSV must drop.
        m_names[nlGeneral][3] = QStringLiteral("曹,\"孟德\"\r\n魏王");
        m_names[nlCity][2] = QStringLiteral("邺\t城");
    }

    // Every list is bound to a table in the mode(s) it shows rows in, and every field a column
    // names is a field of that table.
    void listsNameTheirTables()
    {
        for (const ListDesc& d : listDescs()) {
            bool shown = false;
            for (const TKT_SecMode mode : {stSharePK, stSecPK}) {
                const ListTable t = listTable(d, mode);
                if (!t.exists())
                    continue;
                shown = true;
                // The list's row count must equal the table's record count, so no shown row points
                // past the stored records.
                QCOMPARE(t.count, d.rowCount(mode));
                for (const ColumnDesc& c : d.columns) {
                    // Columns with an empty field name are not bound to a table field, so there is
                    // nothing to look up.
                    if (!c.field.empty())
                        QVERIFY2(t.fieldIndex(c.field) >= 0, qPrintable(d.name + QLatin1Char(' ') + c.caption));
                }
            }
            // The corps are the only rows a shared scenario shows without storing them.
            QVERIFY2(shown, qPrintable(d.name));
        }
        // lvCorps shows rows in a shared scenario yet has no table there. That is why the loop
        // above asks for a table in some mode, not in both.
        QVERIFY(!listTable(*findList(QStringLiteral("lvCorps")), stSharePK).exists());
        // lvGenRecom has a single field, GenRecom, with kGenRecomCount entries.
        const ListTable recom = listTable(*findList(QStringLiteral("lvGenRecom")), stSharePK);
        QCOMPARE(recom.count, kGenRecomCount);
        QCOMPARE(recom.fields.size(), std::size_t(1));
        QCOMPARE(recom.fields[0].name, std::string("GenRecom"));
    }

    // Every table of both modes, exported from a scenario with arbitrary table bytes and imported
    // into a fresh open, stores the same blob; a second import of the same file changes nothing.
    void roundTripEveryTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("withText");
        QTest::newRow("shared, TSV") << int(stSharePK) << int(TableFormat::Tsv) << false;
        QTest::newRow("shared, CSV with texts") << int(stSharePK) << int(TableFormat::Csv) << true;
        QTest::newRow("independent, TSV with texts") << int(stSecPK) << int(TableFormat::Tsv) << true;
        QTest::newRow("independent, CSV") << int(stSecPK) << int(TableFormat::Csv) << false;
    }
    void roundTripEveryTable()
    {
        QFETCH(int, mode);
        QFETCH(int, format);
        QFETCH(bool, withText);
        auto edited = open(TKT_SecMode(mode));
        auto fresh = open(TKT_SecMode(mode));
        QVERIFY(edited && fresh);
        // The seed is mode*10+format, so the bytes differ between data rows yet repeat from run to
        // run.
        QRandomGenerator rng(quint32(mode * 10 + format));
        // Every stored table of the edited scenario gets arbitrary bytes, so the round trip covers
        // values the demo never holds. fresh keeps the demo's own bytes.
        for (const int slot : secnSlotOrder(TKT_SecMode(mode))) {
            for (std::byte& b : secnTableBytes(*edited, TKT_SecMode(mode), slot))
                b = std::byte(rng.generate() & 0xFF);
        }
        const TextContext ctx{*edited, m_names};
        TableExportOptions options;
        options.format = TableFormat(format);
        options.withText = withText;
        int imported = 0;
        for (const ListDesc* d : tableLists(TKT_SecMode(mode))) {
            const TableExport e = exportTable(*d, ctx, options);
            QVERIFY2(e.ok(), qPrintable(e.error));
            QCOMPARE(detectTableFormat(e.data), TableFormat(format));
            // The plan is made against fresh, whose values differ, so it holds real changes. An
            // export without ids has one line per row, so rows equals rowCount.
            TableImportPlan plan = planTableImport(*fresh, *d, e.data, TableFormat(format));
            QVERIFY2(plan.ok(), qPrintable(d->name + QLatin1Char(' ') + plan.errorText()));
            QCOMPARE(plan.rows, d->rowCount(TKT_SecMode(mode)));
            QVERIFY(applyTableImport(*fresh, plan));
            // Planning the same file again after applying it must find no field left to change.
            plan = planTableImport(*fresh, *d, e.data, TableFormat(format));
            QVERIFY(plan.ok());
            QCOMPARE(plan.fields(), 0);
            ++imported;
        }
        // One list per stored table, and lvGenRecom on a part of the global info record.
        QCOMPARE(imported, int(secnSlotOrder(TKT_SecMode(mode)).size()) + 1);
        // Both scenarios are stored back into their blobs. Equal blobs show that every random byte
        // came back through some exported column, whether or not ":text" columns were in the file.
        QVERIFY(StoreSecnTables(*edited, TKT_SecMode(mode)));
        QVERIFY(StoreSecnTables(*fresh, TKT_SecMode(mode)));
        QVERIFY(edited->msSecData == fresh->msSecData);
    }

    void fileFormat()
    {
        auto s = open(stSharePK);
        QVERIFY(s);
        // A negative value in a signed field, and a byte run whose first bytes are 0x0A and 0xFF.
        s->S13GeneralPKArr[3].YLValue = -300;
        s->S13PKTacticalArr[0].bArr[0] = 0x0A;
        s->S13PKTacticalArr[0].bArr[1] = 0xFF;
        const TextContext ctx{*s, m_names};
        TableExportOptions options;
        // Ids are exported in the order given, so the rows come out as 3 and then 1.
        options.ids = {3, 1};
        options.withText = true;

        // Officers: id, name, then the layout's fields; a text column after each coded field.
        const ListDesc& general = *findList(QStringLiteral("lvGeneral"));
        QByteArray tsv = exportTable(general, ctx, options).data;
        QList<QByteArray> lines = tsv.split('\n');
        QCOMPARE(lines.size(), 4); // header, two rows, the empty rest after the last CR LF
        QVERIFY(lines[0].startsWith("id\tname\tAProperty\tAProperty:text\tSex\tSex:text\tModule\tlpB\t"));
        QVERIFY(lines[0].contains("\tYLValue\t"));
        QVERIFY(lines[0].contains("\tSpEff20\tSpEff20:text\tSpEff20V\tGenRArr[0].GenID\tGenRArr[0].RalV\t"));
        // Lines end in CR LF and the split is on LF only, so the header piece still ends with CR.
        QVERIFY(lines[0].endsWith("\tBond5\tBond5:text\tBondID5\tBondID5:text\r"));
        // In officer 3's name the comma and quotes stay as they are, and CR LF became two spaces,
        // so the row stays on one line.
        QVERIFY(lines[1].startsWith(utf8("3\t曹,\"孟德\"  魏王\t")));
        QVERIFY(lines[1].contains("\t-300\t"));
        QVERIFY(lines[2].startsWith("1\t"));

        options.format = TableFormat::Csv;
        const QByteArray csv = exportTable(general, ctx, options).data;
        QVERIFY(csv.startsWith("id,name,AProperty,AProperty:text,"));
        // In CSV the same name is quoted, its inner quotes are doubled and its CR LF stays inside
        // the quotes.
        QVERIFY(csv.contains(utf8("\r\n3,\"曹,\"\"孟德\"\"\r\n魏王\",")));

        // Byte runs as the lists show them; without texts, no ":text" columns.
        options = {};
        // The options were just reset to their defaults (TSV, no texts, every id); now only record
        // 0 is chosen.
        options.ids = {0};
        tsv = exportTable(*findList(QStringLiteral("lvTactical")), ctx, options).data;
        QVERIFY(!tsv.contains(":text"));
        // Byte runs are written as upper-case hex pairs, each followed by a space, as 0x0A and
        // 0xFF above show.
        QVERIFY(tsv.contains("\t0A FF "));
        tsv = exportTable(*findList(QStringLiteral("lvGenRecom")), ctx, options).data;
        // lvGenRecom has no name column: the header holds only id and its one field.
        QVERIFY(tsv.startsWith("id\tGenRecom\r\n0\t"));

        // Ids outside the table and lists without a table in the mode are refused.
        options.ids = {60};
        // Cities have ids 0 to 59, so id 60 is refused. A list with no table in the mode is
        // refused even with default options.
        QVERIFY(!exportTable(*findList(QStringLiteral("lvCity")), ctx, options).ok());
        QVERIFY(!exportTable(*findList(QStringLiteral("lvCorps")), ctx).ok());
    }

    // One edited cell changes exactly that field; a file of a few columns keeps every other field.
    void editedCell_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("wholeTable");
        QTest::newRow("whole table, TSV") << int(TableFormat::Tsv) << true;
        QTest::newRow("whole table, CSV") << int(TableFormat::Csv) << true;
        QTest::newRow("two columns") << int(TableFormat::Tsv) << false;
    }
    void editedCell()
    {
        QFETCH(int, format);
        QFETCH(bool, wholeTable);
        auto s = open(stSharePK);
        QVERIFY(s);
        const ListDesc& general = *findList(QStringLiteral("lvGeneral"));
        // Adding 13 modulo 256 stays within a byte and never gives back the old value; for
        // example, 250 becomes 7.
        const int before = s->S13GeneralPKArr[5].InitForce;
        const int after = (before + 13) % 256;
        QByteArray file;
        if (wholeTable) {
            TableExportOptions options;
            options.format = TableFormat(format);
            file = exportTable(general, TextContext{*s, m_names}, options).data;
            // Officer 5's line (officer 3's name spans two lines in CSV); its cells hold no separator.
            const char sep = format == int(TableFormat::Tsv) ? '\t' : ',';
            QList<QByteArray> lines = file.split('\n');
            const QList<QByteArray> header = lines[0].split(sep);
            const qsizetype column = header.indexOf("InitForce");
            QVERIFY(column > 0);
            // The row is found by its leading id rather than by index, because in CSV officer 3's
            // quoted name takes two lines.
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [sep](const QByteArray& l) { return l.startsWith(QByteArray("5") + sep); });
            QVERIFY(line != lines.end());
            QList<QByteArray> cells = line->split(sep);
            // Equal counts show that the split cut none of this line's cells at a separator.
            QCOMPARE(cells.size(), header.size());
            QCOMPARE(cells[column], QByteArray::number(before));
            cells[column] = QByteArray::number(after);
            *line = cells.join(sep);
            file = lines.join('\n');
        } else {
            // A hand-written file: columns in another order, a name cell and a blank line at the
            // end. Only InitForce may count as a change.
            file = "name\tid\tInitForce\n乐\t5\t" + QByteArray::number(after) + "\n\n";
        }
        const QByteArray image = scenarioImage(*s);
        const TableImportPlan plan = planTableImport(*s, general, file, TableFormat(format));
        QVERIFY2(plan.ok(), qPrintable(plan.errorText()));
        // Records and fields count only the values that differ: one record and one field in every
        // variant.
        QCOMPARE(plan.records, 1);
        QCOMPARE(plan.fields(), 1);
        // The confirmation question states both counts.
        QCOMPARE(tableImportQuestion(plan), QStringLiteral("将修改 1 条记录中的 1 个字段，是否继续？"));
        QCOMPARE(scenarioImage(*s), image); // planning changes nothing
        QVERIFY(applyTableImport(*s, plan));
        QCOMPARE(int(val(s->S13GeneralPKArr[5].InitForce)), after);
        // Putting the old byte back must restore the whole image, so the import wrote nothing
        // else.
        s->S13GeneralPKArr[5].InitForce = Byte(before);
        QCOMPARE(scenarioImage(*s), image);
    }

    // Every kind of error is refused with its line and column, and nothing is imported, even
    // where earlier rows were fine.
    void errors_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const int tsv = int(TableFormat::Tsv);
        const int csv = int(TableFormat::Csv);
        QTest::newRow("unknown header") << "lvCity" << tsv << utf8("id\tMoney\tMony\n0\t1\t2\n")
                                        << "第 1 行第 3 列：未知的列名“Mony”";
        QTest::newRow("header twice") << "lvCity" << tsv << utf8("id\tMoney\tFood\tMoney\n")
                                      << "第 1 行第 4 列：列名“Money”重复";
        QTest::newRow("no id column") << "lvCity" << tsv << utf8("name\tMoney\n洛阳\t1\n") << "第 1 行：缺少 id 列";
        QTest::newRow("empty file") << "lvCity" << tsv << utf8("\r\n") << "第 1 行：文件中没有表头";
        QTest::newRow("byte field above its width")
            << "lvCity" << tsv << utf8("id\tLocal\n0\t3\n1\t256\n")
            << "第 3 行第 2 列（Local）：256 超出此字段能存储的范围（0 到 255）";
        QTest::newRow("negative in an unsigned field")
            << "lvCity" << tsv << utf8("id\tMoney\n0\t-1\n")
            << "第 2 行第 2 列（Money）：-1 超出此字段能存储的范围（0 到 4294967295）";
        QTest::newRow("signed field below its range")
            << "lvGeneral" << tsv << utf8("id\tYLValue\n0\t-32768\n1\t-32769\n")
            << "第 3 行第 2 列（YLValue）：-32769 超出此字段能存储的范围（-32768 到 32767）";
        // A value too large for any integer type is reported as out of range, not as "not a
        // number".
        QTest::newRow("beyond any number") << "lvCity" << tsv << utf8("id\tMoney\n0\t99999999999999999999\n")
                                           << "第 2 行第 2 列（Money）：99999999999999999999 超出此字段能存储的范围";
        QTest::newRow("not a number") << "lvCity" << tsv << utf8("id\tMoney\n0\t12a\n")
                                      << "第 2 行第 2 列（Money）：“12a”不是整数";
        // An empty cell is refused as a non-number rather than read as zero.
        QTest::newRow("empty value") << "lvCity" << tsv << utf8("id\tMoney\tFood\n0\t\t5\n")
                                     << "第 2 行第 2 列（Money）：“”不是整数";
        QTest::newRow("byte run too short") << "lvTactical" << tsv << utf8("id\tbArr\n0\t0A FF\n")
                                            << "第 2 行第 2 列（bArr）：“0A FF”不是 120 个字节的十六进制数据";
        QTest::newRow("id out of range") << "lvCity" << tsv << utf8("id\tMoney\n0\t5\n60\t1\n")
                                         << "第 3 行第 1 列（id）：编号 60 超出范围（0 到 59）";
        QTest::newRow("negative id") << "lvCity" << tsv << utf8("id\tMoney\n-1\t1\n")
                                     << "第 2 行第 1 列（id）：编号 -1 超出范围（0 到 59）";
        QTest::newRow("id not a number") << "lvCity" << tsv << utf8("Money\tid\n1\tx\n")
                                         << "第 2 行第 2 列（id）：“x”不是整数";
        // A repeated id names the line where it first appeared.
        QTest::newRow("id twice") << "lvCity" << tsv << utf8("id\tMoney\n3\t1\n4\t1\n3\t2\n")
                                  << "第 4 行第 1 列（id）：编号 3 与第 2 行重复";
        QTest::newRow("too many cells") << "lvCity" << tsv << utf8("id\tMoney\n3\t1\t2\n")
                                        << "第 2 行第 3 列：此行有 3 个单元格，表头有 2 个";
        // The reported column is the first one the short row lacks.
        QTest::newRow("too few cells") << "lvCity" << csv << utf8("id,Money,Food\r\n3,1\r\n")
                                       << "第 2 行第 3 列：此行有 2 个单元格，表头有 3 个";
        QTest::newRow("quote not closed")
            << "lvCity" << csv << utf8("id,Money\n0,5\n3,\"1\n") << "第 3 行第 2 列：引号没有结束";
        QTest::newRow("text after a closing quote")
            << "lvCity" << csv << utf8("id,Money\n3,\"1\"2\n") << "第 2 行第 2 列：结束引号后还有字符";
        QTest::newRow("line count past a quoted line break")
            << "lvCity" << csv << utf8("id,name,Money\n0,\"a\nb\",5\n1,\"c\r\nd\",x\n")
            << "第 4 行第 3 列（Money）：“x”不是整数";
        QTest::newRow("list without a table in the mode")
            << "lvCorps" << tsv << utf8("id\n") << "lvCorps 在此剧本中没有数据表";
    }
    // The image is taken before planning. A refused plan carries no changes, applying it fails,
    // and the scenario must stay byte for byte the same.
    void errors()
    {
        QFETCH(QString, list);
        QFETCH(int, format);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        auto s = open(stSharePK);
        QVERIFY(s);
        const QByteArray image = scenarioImage(*s);
        const TableImportPlan plan = planTableImport(*s, *findList(list), file, TableFormat(format));
        QVERIFY(!plan.ok());
        // Checked with startsWith, since a message may go on past the part given in the row.
        QVERIFY2(plan.errors.front().text().startsWith(message), qPrintable(plan.errorText()));
        QVERIFY(plan.changes.empty());
        QVERIFY(!applyTableImport(*s, plan));
        QCOMPARE(scenarioImage(*s), image);
    }

    // What a spreadsheet may write: a byte-order mark, UTF-16, LF or CR line ends, blanks around
    // values, a "+" sign, a CSV cell quoted for no reason.
    void spreadsheetVariants()
    {
        auto s = open(stSharePK);
        QVERIFY(s);
        const ListDesc& city = *findList(QStringLiteral("lvCity"));
        // Lone CR line ends, blanks around 1234 and a plus sign before 3.
        const QByteArray tsv = "id\tname\tMoney\tLocal\r7\t城\t 1234 \t+3\r";
        // The FF FE byte-order mark, followed by the QString's UTF-16 code units as they lie in
        // memory.
        QByteArray utf16("\xFF\xFE", 2);
        const QString text = QString::fromUtf8(tsv);
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        // A UTF-8 byte-order mark, LF line ends, a name holding a comma and a number quoted for no
        // reason.
        const QByteArray csv = "\xEF\xBB\xBFid,name,Money,Local\n7,\"城,x\",\"1234\",3\n";
        for (const QByteArray& file : {tsv, utf16, csv}) {
            // The format is detected from each file's bytes rather than given.
            const TableImportPlan plan = planTableImport(*s, city, file, detectTableFormat(file));
            QVERIFY2(plan.ok(), qPrintable(plan.errorText()));
            QCOMPARE(plan.rows, 1);
            // Each variant is applied to its own copy, so all three start from the same scenario.
            auto copy = std::make_unique<Scenario>(*s);
            QVERIFY(applyTableImport(*copy, plan));
            QCOMPARE(val(copy->S13CityArr[7].Money), Cardinal(1234));
            QCOMPARE(val(copy->S13CityArr[7].Local), Byte(3));
        }
        // A plan is bound to the mode it was made for.
        const TableImportPlan plan = planTableImport(*s, city, tsv, TableFormat::Tsv);
        auto other = open(stSecPK);
        QVERIFY(other);
        const QByteArray image = scenarioImage(*other);
        QVERIFY(!applyTableImport(*other, plan));
        QCOMPARE(scenarioImage(*other), image);
    }

    // ---------------------------------------------------------------- the filter

    void filter_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("shown"); // among records 0 to 5
        QTest::addColumn<QString>("error");
        // filter() gives records 0 to 5 the officers 关羽, 曹操, 曹仁, Cao Ren, "a:b c" and 刘备, with
        // force values 90, 99, 0, 5, 91 and 0. For example, 武力>90 keeps 99 and 91 (records 1 and
        // 4), and >=90 adds record 0.
        const QList<int> all{0, 1, 2, 3, 4, 5};
        const auto row = [](const char* name, const char* list, const char* text, const QList<int>& shown,
                            const char* error = "") {
            QTest::newRow(name) << QString::fromUtf8(list) << QString::fromUtf8(text) << shown
                                << QString::fromUtf8(error);
        };
        row("empty", "lvGeneral", "  ", all);
        // "曹" matches 曹操 and 曹仁. "cao" matches only "Cao Ren", whatever the letter case. "4"
        // matches only record 4.
        row("any cell", "lvGeneral", "曹", QList<int>{1, 2});
        row("any cell, letters in any case", "lvGeneral", "cao", QList<int>{3});
        row("any cell, the id column too", "lvGeneral", "4", QList<int>{4});
        row("one column", "lvGeneral", "武将:曹", QList<int>{1, 2});
        row("one column, full-width colon", "lvGeneral", "武将：操", QList<int>{1});
        row("greater", "lvGeneral", "武力>90", QList<int>{1, 4});
        row("greater or equal", "lvGeneral", "武力>=90", QList<int>{0, 1, 4});
        row("less, full-width", "lvGeneral", "武力＜10", QList<int>{2, 3, 5});
        row("less or equal", "lvGeneral", "武力<=0", QList<int>{2, 5});
        row("equal", "lvGeneral", "武力=90", QList<int>{0});
        row("negative number", "lvGeneral", "编号>-1", all);
        row("terms together", "lvGeneral", "武力>50 武将:曹", QList<int>{1});
        row("caption in any case", "lvPrestige", "lv=0", all);
        // Seven neighbour-city columns share this caption, and a term on it matches when any of
        // them holds 城市4. Record 3 matches through its first column and record 5 through its last.
        row("columns of one caption", "lvCity", "邻近都市:城市4", QList<int>{3, 5});
        row("quoted signs are text", "lvGeneral", "\"a:b c\"", QList<int>{4});
        row("quoted value", "lvGeneral", "武将:\"a:b c\"", QList<int>{4});
        // Each faulty filter reports its error and lets every record through.
        row("no such column", "lvGeneral", "武功>3", all, "没有名为“武功”的列");
        row("not a number", "lvGeneral", "武力>九十", all, "“九十”不是整数");
        row("number missing", "lvGeneral", "武力>", all, "“武力>”后面缺少数值");
        row("column name missing", "lvGeneral", ":曹", all, "“:曹”缺少列名");
        row("quote not closed", "lvGeneral", "\"曹", all, "引号没有结束");
    }
    // The scenario is built in place rather than opened. Its names come from a folder with no
    // DataRes files, so only the values set below are known.
    void filter()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QList<int>, shown);
        QFETCH(QString, error);
        auto s = std::make_unique<Scenario>();
        s->SecInfo.s_SecMode = stSharePK;
        RefLists names; // default names ("战法0", "城市4"), the officers' set below
        LoadInfoLst(names, m_fx->scratch(QStringLiteral("no-DataRes")));
        const char* const officers[] = {"关羽", "曹操", "曹仁", "Cao Ren", "a:b c", "刘备"};
        // These values back the 武力 column in the rows above.
        const Byte force[] = {90, 99, 0, 5, 91, 0};
        for (int i = 0; i < 6; ++i) {
            names[nlGeneral][i] = QString::fromUtf8(officers[i]);
            s->S13GeneralPKArr[std::size_t(i)].InitForce = force[i];
        }
        for (int i = 0; i < 6; ++i) {
            names[nlCity][i] = QStringLiteral("城市%1").arg(i);
            // Every neighbour slot is set to kNoneByte first, so only the two links set below can
            // match city 4.
            for (int k = 0; k < 7; ++k)
                s->S13CityArr[std::size_t(i)].LCity[k] = kNoneByte;
        }
        s->S13CityArr[3].LCity[0] = 4;
        s->S13CityArr[5].LCity[6] = 4;
        const TextContext ctx{*s, names};
        const ListFilter f(*findList(list), text);
        QCOMPARE(f.error(), error);
        // A filter is valid exactly when it has no error text.
        QCOMPARE(f.isValid(), error.isEmpty());
        QList<int> matched;
        for (int i = 0; i < 6; ++i) {
            if (f.matches(ctx, i))
                matched << i;
        }
        QCOMPARE(matched, shown);
    }
};

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_table_file.moc"
