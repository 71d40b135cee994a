// trellmoor-cli's scenario commands on a demo game folder: every scenario opens, survives a
// round trip unchanged, and exports; failures and bad usage get their exit codes.

#include "container/scenario_io.h"
#include "demo_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

// Every check runs the command-line tool through runCli and reads its exit code and printed text;
// m_fx is one demo game, made in initTestCase and read by all everyScenario rows.
class TestContainerCli : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;

    using Run = CliRun;
    static Run run(const QStringList& args) { return runCli(args); }

private Q_SLOTS:
    void initTestCase()
    {
        // With no built tool the whole class is skipped rather than failed.
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
    }

    void everyScenario_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("blobSize");
        // Id -1 is the shared scenario and expects 1105572 bytes; every other id expects 879048,
        // so the row "id 5" gets 879048.
        const int ids[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31, 32, 33, 34, 35, 100, 101, 102};
        for (const int id : ids) {
            QTest::addRow("id %d", id) << QStringList{m_fx->gamePath(), QStringLiteral("--scenario"),
                                                      QString::number(id)}
                                       << (id == -1 ? 1105572 : 879048);
        }
        // A stand-alone file is passed as a single argument with no --scenario. The independent
        // file expects 879072 bytes, which is 24 more than the ids' 879048.
        QTest::newRow("shared file") << QStringList{m_fx->paths().sharedFile} << 1105572;
        QTest::newRow("independent file") << QStringList{m_fx->paths().secFile} << 879072;
    }
    void everyScenario()
    {
        QFETCH(QStringList, source);
        QFETCH(int, blobSize);
        Run r = run(QStringList{QStringLiteral("roundtrip")} + source);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("identical: %1 bytes").arg(blobSize)));

        r = run(QStringList{QStringLiteral("info")} + source);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QStringLiteral("blob size: %1\n").arg(blobSize)), qPrintable(r.out));
        // Only folder rows have three arguments, the third being the id. isArchiveId picks which
        // of those ids must show storage flag 1.
        if (source.size() == 3 && isArchiveId(source[2].toInt()))
            QVERIFY2(r.out.contains(QLatin1String("storage flag: 1\n")), qPrintable(r.out));

        const QString out = m_fx->scratch(QStringLiteral("cli_export.s13"));
        r = run(QStringList{QStringLiteral("export")} + source + QStringList{QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The export must be the blob plus exactly exportPadding(blobSize) bytes.
        QCOMPARE(QFileInfo(out).size(), qint64(blobSize + exportPadding(blobSize)));
    }

    void resaveAndFailures()
    {
        // A fresh fixture is used because resave rewrites this game's DATA1.S13, and m_fx must
        // stay as it was made.
        DemoFixture fx;
        QVERIFY(fx.ok());
        const qint64 size = QFileInfo(fx.paths().data1).size();
        const QByteArray data1 = readFile(fx.paths().data1);
        Run r = run({QStringLiteral("resave"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("-1")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // DATA1.S13 grows by the blob plus 28 bytes, so 1105572 + 28 = 1105600 bytes more.
        QCOMPARE(QFileInfo(fx.paths().data1).size(), size + 1105572 + 28);
        // The game's files were backed up first, into the user's data folder.
        const qsizetype at = r.out.indexOf(QLatin1String("backup: "));
        QVERIFY2(at >= 0, qPrintable(r.out));
        // Skips the eight characters of "backup: " and keeps the rest of the output, so the path
        // has to be the last thing printed.
        const QString backup = r.out.mid(at + 8).trimmed();
        QVERIFY2(QDir::fromNativeSeparators(backup).startsWith(cliDataHome() + QStringLiteral("/Trellmoor/backups/")), qPrintable(backup));
        QVERIFY(readFile(backup) == data1);
        r = run({QStringLiteral("info"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("-1")});
        QVERIFY2(r.out.contains(QLatin1String("storage flag: 0\n")), qPrintable(r.out));

        r = run({QStringLiteral("info"), fx.paths().baseGameFile}); // not a scenario: bad input
        QCOMPARE(r.code, 2);
        // Bad input ends with exit code 2 and a single line on stderr.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        r = run({QStringLiteral("info"), fx.gamePath()}); // a folder needs --scenario
        QCOMPARE(r.code, 2);
        r = run({QStringLiteral("info"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("50")});
        QCOMPARE(r.code, 2);
        r = run({QStringLiteral("export"), fx.paths().sharedFile});
        QCOMPARE(r.code, 2);
    }
};

QTEST_GUILESS_MAIN(TestContainerCli)
#include "tst_container_cli.moc"
