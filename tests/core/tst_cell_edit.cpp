// Editing lists in their cells: which field each cell shows, reading typed and pasted texts into
// stored values (numbers, names through the choice lists, yes/no marks), and pasting blocks, on
// the scenarios of a demo game folder.

#include "container/scenario_io.h"
#include "demo_fixture.h"
#include "settings/ref_lists.h"
#include "table/cell_edit.h"

#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

int columnOf(const ListDesc& d, const char* caption, int nth = 0)
{
    for (std::size_t c = 0; c < d.columns.size(); ++c) {
        if (d.columns[c].caption == QString::fromUtf8(caption) && nth-- == 0)
            return int(c);
    }
    return -1;
}

} // namespace

class TestCellEdit : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    RefLists m_names;
    std::unique_ptr<Scenario> m_shared, m_indep;

private Q_SLOTS:
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        LoadInfoLst(m_names, m_fx->paths().dataRes);
        m_shared = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*m_shared, m_fx->gamePath(), -1).ok());
        m_indep = std::make_unique<Scenario>();
        QVERIFY(openSecFile(*m_indep, m_fx->paths().secFile).ok());
        QCOMPARE(m_indep->mode(), stSecPK);
    }

    // The officer list's cells: plain numbers, codes, marks, and what is read-only.
    void officerCells()
    {
        const ListDesc& d = *findList(QStringLiteral("lvGeneral"));
        const ListCells& cells = listCells(d, stSharePK);
        auto kindOf = [&](const char* caption, int nth = 0) {
            const int c = columnOf(d, caption, nth);
            return c < 0 ? CellKind::ReadOnly : cells.columns[std::size_t(c)].kind;
        };
        auto fieldOf = [&](const char* caption) {
            const int fi = cells.columns[std::size_t(columnOf(d, caption))].field;
            return fi < 0 ? std::string() : cells.table.fields[std::size_t(fi)].name;
        };
        QCOMPARE(kindOf("武力"), CellKind::Number);
        QCOMPARE(fieldOf("武力"), std::string("InitForce"));
        QCOMPARE(fieldOf("容貌"), std::string("CG")); // blank for none
        QCOMPARE(kindOf("性别"), CellKind::Choice);
        QCOMPARE(kindOf("配偶1"), CellKind::Choice);
        QCOMPARE(kindOf("军团"), CellKind::Choice);
        QCOMPARE(kindOf("无出仕意图"), CellKind::YesNo);
        // Read-only: the id, the name from the name list, a sum, the force of the corps, a
        // specialty with its level.
        for (const char* ro : {"编号", "武将", "四维和", "势力", "特技1"}) {
            QVERIFY2(kindOf(ro) == CellKind::ReadOnly, ro);
            QVERIFY(!cells.columns[std::size_t(columnOf(d, ro))].why.isEmpty());
        }
        // A city's 州都 is a yes/no mark; the start month (shown plus one) is read-only.
        QCOMPARE(listCells(*findList(QStringLiteral("lvCity")), stSharePK)
                     .columns[std::size_t(columnOf(*findList(QStringLiteral("lvCity")), "州都"))]
                     .kind,
                 CellKind::YesNo);
        const ListDesc& g = *findList(QStringLiteral("lvGlobalInfo"));
        QCOMPARE(listCells(g, stSharePK).columns[std::size_t(columnOf(g, "开始月"))].kind, CellKind::ReadOnly);
        QCOMPARE(listCells(g, stSharePK).columns[std::size_t(columnOf(g, "开始年"))].kind, CellKind::Number);
    }

    // The text every editable cell of every list shows reads back as the value it holds, in both
    // modes: the list's own copy pasted back changes nothing.
    void shownTextsReadBack()
    {
        for (Scenario* s : {m_shared.get(), m_indep.get()}) {
            int checked = 0;
            for (const ListDesc& d : listDescs()) {
                CellReader reader(d, *s, m_names);
                const ListTable& t = reader.cells().table;
                for (int c = 0; c < int(d.columns.size()); ++c) {
                    if (!reader.cellAt(c).editable())
                        continue;
                    for (int rec = 0; rec < std::min(t.count, 40); ++rec) {
                        const QString text = reader.text(c, rec);
                        const CellRead r = reader.read(c, rec, text);
                        QVERIFY2(r.ok(), qPrintable(QStringLiteral("%1 %2 #%3 “%4”: %5")
                                                        .arg(d.name, d.columns[std::size_t(c)].caption)
                                                        .arg(rec)
                                                        .arg(text, r.error)));
                        QCOMPARE(*r.value, *reader.value(c, rec));
                        ++checked;
                    }
                }
            }
            QVERIFY(checked > 1000);
        }
    }

    void readTexts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value"); // −1: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("number") << "武力"
                                << " 77 " << qint64(77) << "";
        QTest::newRow("too big") << "武力"
                                 << "300" << qint64(-1) << "超出范围";
        QTest::newRow("not a number") << "武力"
                                      << "abc" << qint64(-1) << "不是数字";
        QTest::newRow("blank is none") << "容貌"
                                       << "" << qint64(65535) << "";
        QTest::newRow("code by name") << "性别"
                                      << "女" << qint64(1) << "";
        QTest::newRow("code by number") << "性别"
                                        << "0" << qint64(0) << "";
        QTest::newRow("code out of choices") << "性别"
                                             << "7" << qint64(-1) << "不是可选的值";
        QTest::newRow("code unknown") << "性别"
                                      << "猫" << qint64(-1) << "未知的名称";
        QTest::newRow("officer by item") << "配偶1"
                                         << "5：" << qint64(-2) << "";
        QTest::newRow("officer none") << "配偶1"
                                      << "" << qint64(65535) << "";
        QTest::newRow("mark yes") << "无出仕意图"
                                  << "○" << qint64(1) << "";
        QTest::newRow("mark no") << "无出仕意图"
                                 << "x" << qint64(0) << "";
        QTest::newRow("mark bad") << "无出仕意图"
                                  << "2" << qint64(-1) << "不是 0 或 1";
    }

    void readTexts()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QFETCH(QString, error);
        const ListDesc& d = *findList(QStringLiteral("lvGeneral"));
        CellReader reader(d, *m_shared, m_names);
        const int c = columnOf(d, column.toUtf8().constData());
        QVERIFY(c > 0);
        if (value == -2) { // officer 5 by its combo item "5：name" and by the name alone
            text += m_names[nlGeneral][5];
            value = 5;
        }
        // Record 9 holds none of the values above already.
        const CellRead r = reader.read(c, 9, text);
        if (value < 0) {
            QVERIFY(!r.ok());
            QVERIFY2(r.error.contains(error), qPrintable(r.error));
        } else {
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(*r.value, value);
        }
    }

    // An officer name two officers share is ambiguous, unless it is the cell's own value.
    void ambiguousName()
    {
        RefLists names = m_names;
        names[nlGeneral][7] = names[nlGeneral][5];
        const ListDesc& d = *findList(QStringLiteral("lvGeneral"));
        auto s = std::make_unique<Scenario>(*m_shared);
        const int c = columnOf(d, "配偶1");
        s->S13GeneralPKArr[3].Wife1 = 7;
        s->S13GeneralPKArr[4].Wife1 = 65535;
        CellReader reader(d, *s, names);
        const CellRead other = reader.read(c, 4, names[nlGeneral][5]);
        QVERIFY(!other.ok());
        QVERIFY2(other.error.contains(QStringLiteral("歧义")), qPrintable(other.error));
        const CellRead own = reader.read(c, 3, names[nlGeneral][5]);
        QVERIFY(own.ok());
        QCOMPARE(*own.value, 7);
        // A value outside the editor's range that the cell already holds reads back.
        s->S13GeneralPKArr[3].Sex = 9;
        CellReader again(d, *s, names);
        QVERIFY(again.read(columnOf(d, "性别"), 3, QStringLiteral("9")).ok());
    }

    void blocks()
    {
        // The list's own copy: a tab after every cell, CR LF after every line.
        QCOMPARE(parseCellBlock(QStringLiteral("1\t2\t\r\n3\t\t\r\n")).toRows(),
                 (QList<QStringList>{{"1", "2"}, {"3", ""}}));
        // A spreadsheet's: tabs between cells, LF, no line break at the end.
        QCOMPARE(parseCellBlock(QStringLiteral("a\tb\nc\td")).toRows(), (QList<QStringList>{{"a", "b"}, {"c", "d"}}));
        QCOMPARE(parseCellBlock(QStringLiteral("7")).toRows(), (QList<QStringList>{{"7"}}));
        QVERIFY(parseCellBlock(QString()).isEmpty());

        const ListDesc& d = *findList(QStringLiteral("lvGeneral"));
        const int force = columnOf(d, "武力");
        const std::vector<int> columns{force, force + 1, force + 2};
        QVERIFY(isHeaderRow(d, {"武力", "智力", "政治"}, columns));
        QVERIFY(!isHeaderRow(d, {"武力", "1", "政治"}, columns));

        // Errors name the block's row and column and the list column; nothing is planned.
        CellReader reader(d, *m_shared, m_names);
        const PastePlan bad = planPaste(reader, {0, 1, 2}, columns,
                                        CellBlock::fromRows({{"1", "2", "3"}, {"4", "x", "6"}, {"7", "8", "999"}}));
        QVERIFY(!bad.ok());
        QCOMPARE(int(bad.errors.size()), 2);
        QCOMPARE(bad.errors[0].text(), QStringLiteral("第 2 行第 2 列（智力）：“x”不是数字"));
        QVERIFY(bad.errors[1].text().startsWith(QStringLiteral("第 3 行第 3 列（政治）：999 超出范围")));
        // Past the last row and column of the list.
        const PastePlan past =
            planPaste(reader, {2164, -1}, {int(d.columns.size()) - 1, -1}, CellBlock::fromRows({{"0", "0"}, {"0"}}));
        QCOMPARE(int(past.errors.size()), 2);
        QVERIFY(past.errors[0].message.contains(QStringLiteral("最后一列")));
        QVERIFY(past.errors[1].message.contains(QStringLiteral("最后一行")));

        // A good block: only changed cells, read-only cells skipped and counted when they differ.
        auto s = std::make_unique<Scenario>(*m_shared);
        CellReader r2(d, *s, m_names);
        const int sum = columnOf(d, "四维和");
        const std::vector<int> cols{force, force + 1, sum};
        const QString same = r2.text(force + 1, 0);
        const PastePlan good = planPaste(r2, {0}, cols, CellBlock::fromRows({{"50", same, "1"}}));
        QVERIFY(good.ok());
        QCOMPARE(int(good.changes.size()), s->S13GeneralPKArr[0].InitForce == 50 ? 0 : 1);
        QCOMPARE(good.skipped, 1);
        QVERIFY(applyPaste(*s, d, good));
        QCOMPARE(int(s->S13GeneralPKArr[0].InitForce), 50);
    }
};

QTEST_GUILESS_MAIN(TestCellEdit)
#include "tst_cell_edit.moc"
