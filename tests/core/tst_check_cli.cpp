// trellmoor-cli check and diff on a demo game folder and on scenario files with planted faults:
// the tab-separated lines, the exit codes (0 nothing, 1 found, 2 error) and the fixed file.

#include "container/scenario_io.h"
#include "demo_fixture.h"

#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

QStringList lines(const QString& out)
{
    QStringList l = out.split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

const QString kCheckHeader = QStringLiteral("rule\tseverity\tlist\tid\tfield\tvalue\tmessage");
const QString kDiffHeader = QStringLiteral("list\tid\tname\tfield\ta\tb");

} // namespace

class TestCheckCli : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    QString m_bad; // the shared scenario with three planted faults and one changed blob byte
    int m_governor = -1;
    int m_wife = -1;
    int m_governor6 = -1;

private Q_SLOTS:
    void initTestCase()
    {
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));

        auto s = std::make_unique<Scenario>();
        QVERIFY(openSecFile(*s, m_fx->paths().sharedFile).ok());
        m_wife = s->S13GeneralPKArr[10].Wife1;
        s->S13GeneralPKArr[10].Wife1 = 3000;      // ref-range (fix: none)
        m_governor = s->S13CityArr[5].PrefectGen; // leader-twice and post-city (no fix)
        m_governor6 = s->S13CityArr[6].PrefectGen;
        s->S13CityArr[6].PrefectGen = Word(m_governor);
        s->msSecData[100] = char(s->msSecData[100] ^ 1); // outside the tables
        m_bad = m_fx->scratch(QStringLiteral("bad.s13"));
        QVERIFY(exportSecn(*s, m_bad).ok());
    }

    void check()
    {
        CliRun r =
            runCli({QStringLiteral("check"), m_fx->gamePath(), QStringLiteral("--scenario"), QStringLiteral("-1")});
        QCOMPARE(r.code, 0);
        QCOMPARE(lines(r.out), QStringList{kCheckHeader});

        r = runCli({QStringLiteral("check"), m_bad});
        QCOMPARE(r.code, 1);
        QStringList l = lines(r.out);
        QCOMPARE(l.value(0), kCheckHeader);
        QVERIFY2(l.size() >= 4, qPrintable(r.out));
        QVERIFY(l[1].startsWith(QStringLiteral("leader-twice\t错误\tlvCity\t6\tPrefectGen\t%1\t").arg(m_governor)));
        QVERIFY(l[2].startsWith(QStringLiteral("post-city\t警告\tlvCity\t6\tPrefectGen\t%1\t").arg(m_governor)));
        QVERIFY(l[3].startsWith(QStringLiteral("ref-range\t错误\tlvGeneral\t10\tWife1\t3000\t")));
        for (const QString& line : l)
            QCOMPARE(line.count(QLatin1Char('\t')), 6);

        // --fix writes every safe fix (here: the spouse back in her slot) and lists the changes.
        const QString fixed = m_fx->scratch(QStringLiteral("fixed.s13"));
        r = runCli({QStringLiteral("check"), m_bad, QStringLiteral("--fix"), QStringLiteral("-o"), fixed});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.contains(QStringLiteral("\n\nchanged\tlist\tid\tfield\tbefore\tafter\n")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("fixed\tlvGeneral\t10\tWife1\t3000\t65535\n")));
        QVERIFY(r.out.contains(QStringLiteral("fixed\tlvGeneral\t10\tWife1\t65535\t%1\n").arg(m_wife)));
        QVERIFY2(r.err.contains(QLatin1String("2 finding(s) left")), qPrintable(r.err));
        r = runCli({QStringLiteral("check"), fixed});
        QCOMPARE(r.code, 1);
        l = lines(r.out);
        QCOMPARE(l.size(), 3); // what has no safe fix stays
        QVERIFY(l[1].startsWith(QLatin1String("leader-twice\t")) && l[2].startsWith(QLatin1String("post-city\t")));

        // Bad usage and input: exit 2, the message on stderr.
        const QStringList bad[] = {
            {QStringLiteral("check"), m_fx->paths().baseGameFile},
            {QStringLiteral("check"), m_fx->gamePath()},
            {QStringLiteral("check"), m_bad, QStringLiteral("--fix")},
            {QStringLiteral("check"), m_bad, QStringLiteral("-o"), fixed},
            {QStringLiteral("check"), m_fx->scratch(QStringLiteral("missing.s13"))},
        };
        for (const QStringList& args : bad) {
            r = runCli(args);
            QVERIFY2(r.code == 2 && !r.err.isEmpty(), qPrintable(args.join(QLatin1Char(' '))));
        }
        // An output that cannot be written: exit 3.
        r = runCli({QStringLiteral("check"), m_bad, QStringLiteral("--fix"), QStringLiteral("-o"),
                    m_fx->scratch(QStringLiteral("no/such/folder/x.s13"))});
        QVERIFY2(r.code == 3 && !r.err.isEmpty(), qPrintable(r.err));
    }

    void diff()
    {
        // The stand-alone shared file holds the archive's shared scenario.
        CliRun r = runCli({QStringLiteral("diff"), m_fx->paths().sharedFile, m_fx->gamePath(),
                           QStringLiteral("--scenario-b"), QStringLiteral("-1")});
        QCOMPARE(r.code, 0);
        QCOMPARE(lines(r.out), QStringList{kDiffHeader});

        r = runCli({QStringLiteral("diff"), m_fx->paths().sharedFile, m_bad, QStringLiteral("--datares"),
                    m_fx->paths().dataRes});
        QCOMPARE(r.code, 1);
        const QStringList l = lines(r.out);
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0], kDiffHeader);
        // The record's name comes from the list (the city name list of DataRes).
        QCOMPARE(l[1], QStringLiteral("lvCity\t6\t邺\tPrefectGen\t%1\t%2").arg(m_governor6).arg(m_governor));
        QVERIFY(l[2].startsWith(QLatin1String("lvGeneral\t10\t")));
        QVERIFY(l[2].endsWith(QStringLiteral("\tWife1\t%1\t3000").arg(m_wife)));
        QCOMPARE(l[3], QStringLiteral("blob\t-\t-\t100-100\t-\t-"));

        // A shared and an independent scenario: the fields both have, with a note.
        r = runCli({QStringLiteral("diff"), m_fx->paths().sharedFile, m_fx->paths().secFile});
        QCOMPARE(r.code, 1);
        QVERIFY(!r.out.contains(QLatin1String("blob\t")));
        QVERIFY(!r.err.isEmpty());

        const QStringList bad[] = {
            {QStringLiteral("diff"), m_bad},
            {QStringLiteral("diff"), m_bad, m_bad, QStringLiteral("--scenario"), QStringLiteral("-1")},
            {QStringLiteral("diff"), m_fx->gamePath(), m_bad},
            {QStringLiteral("diff"), m_bad, m_bad, QStringLiteral("--scenario-a"), QStringLiteral("-1")},
            {QStringLiteral("diff"), m_fx->paths().baseGameFile, m_bad},
            {QStringLiteral("diff"), m_bad, m_fx->scratch(QStringLiteral("missing.s13"))},
        };
        for (const QStringList& args : bad) {
            r = runCli(args);
            QVERIFY2(r.code == 2 && !r.err.isEmpty(), qPrintable(args.join(QLatin1Char(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(TestCheckCli)
#include "tst_check_cli.moc"
