// trellmoor-cli table-export and table-import on a demo game folder: a table goes out and comes
// back edited; refused input exits with 2 and writes no OUT.

#include "container/scenario_io.h"
#include "demo_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>

using namespace trell;
using namespace trell::test;

// Drives the built command-line tool as a child process against the demo game folder. The whole
// class is skipped when the executable is missing, and one fixture serves every test.
class TestTableCli : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    QString m_cli;

    // Result of one run. code stays -1 when the process timed out or ended abnormally, so neither
    // case can pass for the exit codes 0 or 2 that the tests expect.
    struct Run {
        int code = -1;
        QByteArray out;
        QString err;
    };
    // Starts the tool with the environment from cliEnvironment() and waits up to 60 seconds. On a
    // timeout the default Run comes back with nothing read.
    Run run(const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(cliEnvironment());
        p.start(m_cli, args);
        Run r;
        if (!p.waitForFinished(60000))
            return r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_cli = cliPath();
        if (!QFileInfo(m_cli).isExecutable())
            QSKIP("trellmoor-cli is not built");
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
    }

    void exportEditImport()
    {
        // Export and import use the same game folder and scenario -1. OpenSecn(..., -1) opens the
        // same scenario below for the before/after comparison.
        const QStringList shared{m_fx->gamePath(), QStringLiteral("--scenario"), QStringLiteral("-1")};
        const QString table = m_fx->scratch(QStringLiteral("city.tsv"));
        Run r = run(QStringList{QStringLiteral("table-export")} + shared +
                    QStringList{QStringLiteral("--list"), QStringLiteral("lvCity"), QStringLiteral("-o"), table});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QByteArray file = readFile(table);
        QVERIFY(file.startsWith("id\tname\tLocal\tStateC\t"));
        // 61 line ends: the header plus the 60 cities, whose ids run from 0 to 59.
        QCOMPARE(file.count('\n'), 61);

        // Money of city 2 set to 4242 in the file.
        QList<QByteArray> lines = file.split('\n');
        QList<QByteArray> cells = lines[3].split('\t');
        const qsizetype money = lines[0].split('\t').indexOf("Money");
        QVERIFY(money > 0);
        cells[money] = "4242";
        lines[3] = cells.join('\t');
        QVERIFY(writeFile(table, lines.join('\n')));
        const QString out = m_fx->scratch(QStringLiteral("imported.s13"));
        r = run(QStringList{QStringLiteral("table-import")} + shared +
                QStringList{QStringLiteral("--list"), QStringLiteral("lvCity"), QStringLiteral("--from"), table,
                            QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains("1 field(s) of 1 record(s) changed"));
        auto before = std::make_unique<Scenario>();
        auto after = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*before, m_fx->gamePath(), -1).ok());
        QVERIFY(openSecFile(*after, out).ok());
        QCOMPARE(Cardinal(after->S13CityArr[2].Money), Cardinal(4242));
        // With the edited field put back, the whole city array must equal the source byte for
        // byte. This shows the import touched nothing but that one field.
        after->S13CityArr[2].Money = before->S13CityArr[2].Money;
        QVERIFY(std::memcmp(&after->S13CityArr, &before->S13CityArr, sizeof before->S13CityArr) == 0);

        // Selected records as CSV with the texts, on standard output.
        r = run(QStringList{QStringLiteral("table-export"), m_fx->paths().secFile, QStringLiteral("--list"),
                            QStringLiteral("lvI_General"), QStringLiteral("--csv"), QStringLiteral("--with-text"),
                            QStringLiteral("--ids"), QStringLiteral("7,2-4,3"), QStringLiteral("--datares"),
                            m_fx->paths().dataRes, QStringLiteral("-o"), QStringLiteral("-")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // "-o -" sends the table to standard output, which run() keeps as raw bytes.
        lines = r.out.split('\n');
        // "7,2-4,3" expands to 7, 2, 3, 4, 3. The rows come out in that order with the repeated 3
        // dropped. With the header and the empty rest after the last line end, that makes six
        // pieces.
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith("id,name,CG,Wife1,Wife1:text,"));
        QVERIFY(lines[1].startsWith("7,") && lines[2].startsWith("2,") && lines[4].startsWith("4,"));
    }

    // Each row's args begin with the command. refused() inserts the game folder after it and, for
    // imports only, adds --from with the file column written to disk.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("file"); // written to --from
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList shared{QStringLiteral("--scenario"), QStringLiteral("-1")};
        const QString import = QStringLiteral("table-import");
        const QString exportCmd = QStringLiteral("table-export");
        const QStringList city{QStringLiteral("--list"), QStringLiteral("lvCity")};
        QTest::newRow("bad cell") << QStringList{import} + shared + city << QByteArray("id\tMoney\tFood\n0\t1\tx\n")
                                  << 2 << "Line 2, column 3 (Food): “x” is not a whole number";
        QTest::newRow("unknown header") << QStringList{import} + shared + city << QByteArray("id\tMony\n") << 2
                                        << "Line 1, column 2: Unknown column name “Mony”";
        QTest::newRow("list of the other mode")
            << QStringList{import} + shared + QStringList{QStringLiteral("--list"), QStringLiteral("lvI_General")}
            << QByteArray("id\n") << 2
            << "lvI_General has no table in this scenario (PK shared scenario); it has lvGeneral";
        QTest::newRow("unknown list") << QStringList{import} + shared +
                                             QStringList{QStringLiteral("--list"), QStringLiteral("lvCities")}
                                      << QByteArray("id\n") << 2 << "unknown list lvCities";
        // Ids 58 and 59 exist, but a range that reaches past 59 is refused as a whole.
        QTest::newRow("ids outside the table")
            << QStringList{exportCmd} + shared + city + QStringList{QStringLiteral("--ids"), QStringLiteral("58-60")}
            << QByteArray() << 2 << "--ids: 58-60 lies outside the table's ids 0 to 59";
        QTest::newRow("export of a table the mode lacks")
            << QStringList{exportCmd} + shared + QStringList{QStringLiteral("--list"), QStringLiteral("lvCorps")}
            << QByteArray() << 2 << "lvCorps has no table in this scenario";
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QString, message);
        // OUT is removed first, so its absence at the end shows that this run did not write it.
        const QString from = m_fx->scratch(QStringLiteral("refused.tsv"));
        const QString out = m_fx->scratch(QStringLiteral("refused.out"));
        QFile::remove(out);
        QVERIFY(writeFile(from, file));
        args.insert(1, m_fx->gamePath());
        if (args.first() == QLatin1String("table-import"))
            args << QStringLiteral("--from") << from;
        const Run r = run(args + QStringList{QStringLiteral("-o"), out});
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestTableCli)
#include "tst_table_cli.moc"
