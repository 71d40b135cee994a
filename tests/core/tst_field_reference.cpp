// The field reference: generated from the field descriptors, committed as docs/fields.md (which
// must be what the program generates now), and printed by `trellmoor-cli fields`.

#include "demo_fixture.h"
#include "text/field_reference.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

// The row of field `field` in the tab-separated reference of `table`, split into its cells.
QStringList rowOf(RecordType table, const QString& field)
{
    // Splits the table's tab-separated reference into lines and each line into cells. A line
    // counts as a field row only if it has exactly 9 cells and its first cell equals the field
    // name, so headings and blank lines never match.
    for (const QString& line : fieldReferenceText(table).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 9 && cells[0] == field)
            return cells;
    }
    // An empty list means no row matched; rows() treats that as a failure and reports the field
    // name.
    return {};
}

} // namespace

class TestFieldReference : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The committed file must equal the freshly generated Markdown exactly, compared as UTF-8
    // text, so any change to a descriptor fails here until the file is regenerated. The loop then
    // checks that every table returned by referenceTables() has its own "## heading" line.
    void committedReferenceIsCurrent()
    {
        QFile f(QStringLiteral(TRELL_DOCS_DIR "/fields.md"));
        QVERIFY2(f.open(QIODevice::ReadOnly), "docs/fields.md is missing");
        const QString committed = QString::fromUtf8(f.readAll());
        QVERIFY2(committed == fieldReferenceMarkdown(),
                 "docs/fields.md is out of date: rewrite it with `trellmoor-cli fields --markdown > docs/fields.md`");
        // Every table has its section.
        for (const RecordType t : referenceTables())
            QVERIFY(committed.contains(QStringLiteral("\n## ") + referenceHeading(t) + QLatin1Char('\n')));
    }

    void rows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        // The first five entries are compared with row cells 1 to 5, shifted by one because cell 0
        // is the field name, and an empty entry skips its cell. A sixth entry, if present, only
        // has to occur somewhere in cells 6 to 8.
        QTest::addColumn<QStringList>("cells"); // offset, width, sign, range, none; then texts the rest contains
        QTest::newRow("tactic 指挥") << "TS13Tactic"
                                     << "Tech" << QStringList{"0", "1", "无符号", "0-100", "255"};
        // A signed one-byte field: offset 14, width 1, range -128-127, and its "none" value shown
        // as -1 rather than 255.
        QTest::newRow("tactic signed 攻击") << "TS13Tactic"
                                            << "lp16" << QStringList{"14", "1", "有符号", "-128-127", "-1"};
        QTest::newRow("tactic meaning") << "TS13Tactic"
                                        << "lpC" << QStringList{"", "", "", "", "", "战法效果类型"};
        QTest::newRow("officer in the list") << "lvGeneral"
                                             << "Sex" << QStringList{"1", "1", "无符号", "0-255", "255", "性别"};
        // Only the offset, the width and a fragment of the code list are checked. The sign, range
        // and none cells are left empty, so they are not compared.
        QTest::newRow("city facility codes") << "TS13City"
                                             << "FacsID1" << QStringList{"53", "1", "", "", "", "代码：0="};
        QTest::newRow("officer choices") << "TS13City"
                                         << "PrefectGen" << QStringList{"", "2", "", "", "65535", "武将"};
        QTest::newRow("war scene hint") << "TS13PKWarScene"
                                        << "lp2A" << QStringList{"", "", "", "", "", "战场所在区域"};
    }
    void rows()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QStringList, cells);
        const std::optional<RecordType> t = referenceTableNamed(table);
        QVERIFY(t);
        const QStringList row = rowOf(*t, field);
        QVERIFY2(!row.isEmpty(), qPrintable(field));
        // The loop stops at five comparisons or at the end of a shorter list, whichever comes
        // first, so rows may give fewer cells.
        for (int i = 0; i < 5 && i < cells.size(); ++i) {
            if (!cells[i].isEmpty())
                QCOMPARE(row[i + 1], cells[i]);
        }
        if (cells.size() > 5) {
            // row.mid(6) keeps cells 6 onward, and they are joined with tabs, so the expected text
            // may lie in any of them.
            const QString rest = row.mid(6).join(QLatin1Char('\t'));
            QVERIFY2(rest.contains(cells[5]), qPrintable(rest));
        }
    }

    // Table names resolve with either the "lv" or the "TS13" prefix and ignore case, as
    // "ts13tactic" shows. An unknown name or an empty string gives an empty optional.
    void tablesByName()
    {
        QCOMPARE(referenceTableNamed(QStringLiteral("lvTactic")), std::optional<RecordType>(RecordType::Tactic));
        QCOMPARE(referenceTableNamed(QStringLiteral("ts13tactic")), std::optional<RecordType>(RecordType::Tactic));
        QCOMPARE(referenceTableNamed(QStringLiteral("lvI_General")),
                 std::optional<RecordType>(RecordType::PKI_General));
        QVERIFY(!referenceTableNamed(QStringLiteral("lvNothing")));
        QVERIFY(!referenceTableNamed(QString()));
    }

    void commandLine()
    {
        const QString cli = cliPath();
        if (!QFileInfo(cli).isExecutable())
            QSKIP("trellmoor-cli is not built");
        // Runs the CLI with "fields" put in front of the given arguments and waits up to 60
        // seconds. It returns stdout decoded as UTF-8 and sets code to -1 when the process did not
        // exit normally, because exitCode() has no meaning after a crash.
        auto run = [&cli](const QStringList& args, int& code) {
            QProcess p;
            p.start(cli, QStringList{QStringLiteral("fields")} + args);
            p.waitForFinished(60000);
            code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        int code = -1;
        // The CLI output must match the library's own Markdown character for character, and the
        // exit code must be 0.
        QCOMPARE(run({QStringLiteral("--markdown")}, code), fieldReferenceMarkdown());
        QCOMPARE(code, 0);
        QCOMPARE(run({QStringLiteral("--list"), QStringLiteral("lvTactic")}, code),
                 fieldReferenceText(RecordType::Tactic));
        QCOMPARE(code, 0);
        // Options may come after the table name, and "--markdown" combined with "--list" gives the
        // Markdown for that one table.
        QCOMPARE(run({QStringLiteral("--list"), QStringLiteral("TS13Pass"), QStringLiteral("--markdown")}, code),
                 fieldReferenceMarkdown(RecordType::Pass));
        // An unknown table name prints nothing to stdout and exits with code 2.
        QCOMPARE(run({QStringLiteral("--list"), QStringLiteral("nosuch")}, code), QString());
        QCOMPARE(code, 2);
    }
};

QTEST_GUILESS_MAIN(TestFieldReference)
#include "tst_field_reference.moc"
