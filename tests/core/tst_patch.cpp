// Patch files: diff A B as a patch applied to A gives B's fields exactly; lines already applied,
// conflicts (nothing written) and --force; a patch across the two modes applies the fields named
// alike and lists the rest as skipped; malformed patches are refused with the line. The command
// line's diff --patch and patch.

#include "check/scenario_diff.h"
#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_fixture.h"
#include "patch/patch_file.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

// Qt Test class whose three scenarios are built once in initTestCase: m_a opened with -1, m_indep
// opened with 5, and m_b a copy of m_a changed by editB. Each test applies patches only to its own
// copies of these, so one test's writes never reach the next.
class TestPatch : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    // m_b is constructed from m_a only after m_a is opened, so A and B differ in exactly the six
    // fields editB touches.
    std::unique_ptr<Scenario> m_a, m_b, m_indep;

    // B: A with edits in numbers of several widths and signs, a byte of a byte run, two tables.
    static void editB(Scenario& b)
    {
        // Each of the six assignments changes one field, which is why the diffs below are expected
        // to hold six fields.
        b.S13GeneralPKArr[3].InitForce = 99;
        b.S13GeneralPKArr[3].YLValue = -1234;
        b.S13GeneralPKArr[2000].Wife2 = 17;
        // 3000000000 is above 2147483647, so it only round-trips if the patch text keeps values
        // past the signed 32-bit range.
        b.S13CityArr[7].Money = 3000000000u;
        // The cast keeps the sum in a byte; 255 + 1 wraps to 0, which still differs from the old
        // value.
        b.S13GlobalInfo.Unk9[1] = std::uint8_t(b.S13GlobalInfo.Unk9[1] + 1);
        // XOR with a nonzero constant always yields a different byte, whatever the starting value.
        b.S13TacticArr[2].Tech = std::uint8_t(b.S13TacticArr[2].Tech ^ 0x5A);
    }

    // Goes through the patch text without a name table (nullptr), so every caller tests the writer
    // and the reader together.
    Patch patchOf(const Scenario& a, const Scenario& b)
    {
        const QByteArray text = writePatch(compareScenarios(a, b), a.mode(), b.mode(), nullptr);
        PatchRead r = readPatch(text);
        // QVERIFY2 expands to a bare return, which only compiles in a void function; the
        // immediately invoked lambda records the failure and still lets this function return
        // r.patch.
        [&] { QVERIFY2(r.ok(), qPrintable(r.errorText())); }();
        return r.patch;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        m_a = std::make_unique<Scenario>();
        m_indep = std::make_unique<Scenario>();
        // A failed open stops initTestCase, so the tests never run on half-loaded scenarios.
        QVERIFY(OpenSecn(*m_a, m_fx->gamePath(), -1).ok());
        QVERIFY(OpenSecn(*m_indep, m_fx->gamePath(), 5).ok());
        m_b = std::make_unique<Scenario>(*m_a);
        editB(*m_b);
    }

    void roundTripGivesTheOtherFields()
    {
        const ScenarioDiff d = compareScenarios(*m_a, *m_b);
        QCOMPARE(int(d.fields.size()), 6);
        RefLists names;
        LoadInfoLst(names, m_fx->gamePath() + QStringLiteral("DataRes"));
        DiffTexts texts(*m_a, names);
        const QByteArray text = writePatch(d, m_a->mode(), m_b->mode(), &texts);
        // The patch text starts with a header of magic word, version 1, the source mode and the
        // target mode. A column-title line follows, and both are tab-separated with LF ends.
        QVERIFY(text.startsWith("trellmoor-patch\t1\tstSharePK\tstSharePK\nlist\tid\tfield\told\tnew\tname\n"));
        // Each data line holds list, id, field, old value, new value and name. The old value is
        // taken from A, so it matches whatever the fixture holds.
        QVERIFY(text.contains("lvGeneral\t3\tYLValue\t" + QByteArray::number(m_a->S13GeneralPKArr[3].YLValue) +
                              "\t-1234\t" + names[nlGeneral][3].toUtf8() + '\n'));
        // A changed byte inside a byte run is named by its index in brackets rather than by the
        // whole field.
        QVERIFY(text.contains("\tUnk9[1]\t"));

        // Windows line ends and a byte-order mark read the same.
        QByteArray crlf = "\xEF\xBB\xBF" + text;
        // The text has no CR yet, so each LF becomes exactly one CRLF.
        crlf.replace("\n", "\r\n");
        for (const QByteArray& t : {text, crlf}) {
            const PatchRead r = readPatch(t);
            QVERIFY2(r.ok(), qPrintable(r.errorText()));
            QCOMPARE(int(r.patch.lines.size()), 6);
            // A fresh copy of A in each pass means the CRLF pass starts from the same state as the
            // LF pass.
            auto target = std::make_unique<Scenario>(*m_a);
            const PatchPlan plan = planPatch(*target, r.patch);
            QCOMPARE(plan.applied, 6);
            QCOMPARE(plan.conflicts + plan.already + plan.skipped, 0);
            // applyPatch returns the number of fields written, here all six, and afterwards the
            // tables equal B's byte for byte.
            QCOMPARE(applyPatch(*target, plan, false), 6);
            QVERIFY(tablesImage(*target) == tablesImage(*m_b));
            // Applied again: everything is already there.
            const PatchPlan again = planPatch(*target, r.patch);
            QCOMPARE(again.already, 6);
            // With every line already present, nothing is written and the count is 0.
            QCOMPARE(applyPatch(*target, again, false), 0);
        }
    }

    void conflictsWriteNothingUnlessForced()
    {
        // The line with InitForce already at 99 counts as already present. Money at 12 is neither
        // the old nor the new value, so it is the conflict.
        const Patch p = patchOf(*m_a, *m_b);
        auto target = std::make_unique<Scenario>(*m_a);
        target->S13GeneralPKArr[3].InitForce = 99; // already the new value
        target->S13CityArr[7].Money = 12;          // a third value
        const QByteArray before = tablesImage(*target);
        const PatchPlan plan = planPatch(*target, p);
        // Of the six lines, 6 − 1 already − 1 conflict = 4 are applied.
        QCOMPARE(plan.applied, 4);
        QCOMPARE(plan.already, 1);
        QCOMPARE(plan.conflicts, 1);
        QCOMPARE(plan.summary(), QStringLiteral("应用 4 项，已存在 1 项，冲突 1 项，跳过 0 项"));
        bool listed = false;
        for (const PatchLineResult& r : plan.results) {
            if (r.status == PatchStatus::Conflict) {
                QCOMPARE(r.found, 12);
                listed = patchResultText(r).contains(QStringLiteral("lvCity 7 Money：冲突，目标为 12"));
            }
        }
        QVERIFY(listed);
        QVERIFY(!plan.canApply(false));
        // Without force, -1 means refused, and the unchanged image proves not even the four clean
        // lines were written.
        QCOMPARE(applyPatch(*target, plan, false), -1);
        QVERIFY(tablesImage(*target) == before);
        // Forcing writes the 4 clean lines plus the conflict, 5 in all. The line that is already
        // present is not counted.
        QCOMPARE(applyPatch(*target, plan, true), 5);
        QVERIFY(tablesImage(*target) == tablesImage(*m_b));
    }

    void acrossModesTheFieldsNamedAlike()
    {
        // Officer 3 of the shared scenario gains YLValue and InitForce; an independent target has
        // YLValue but no InitForce, and no tactic table.
        Patch p = patchOf(*m_a, *m_b);
        // The old values came from the shared scenario. Rewriting YLValue's old value to the
        // independent target's current value keeps that line from conflicting.
        for (PatchLine& l : p.lines) {
            if (l.from->name == "YLValue")
                l.oldValue = m_indep->S13GeneralPKI_Arr[3].YLValue;
        }
        auto target = std::make_unique<Scenario>(*m_indep);
        const PatchPlan plan = planPatch(*target, p);
        QStringList skipped;
        for (const PatchLineResult& r : plan.results) {
            // Gathers every skipped line with its reason so a failure message shows them all.
            if (r.status == PatchStatus::Skipped)
                skipped << QString::fromStdString(r.line->fieldName()) + QLatin1Char(':') + r.reason;
        }
        QVERIFY2(skipped.size() == plan.skipped, qPrintable(skipped.join(QLatin1Char('\n'))));
        QVERIFY2(skipped.join(QLatin1Char('\n')).contains(QStringLiteral("InitForce:目标剧本的记录没有字段 InitForce")),
                 qPrintable(skipped.join(QLatin1Char('\n'))));
        QVERIFY(skipped.join(QLatin1Char('\n')).contains(QStringLiteral("目标剧本没有这个表")));
        // Only YLValue and Wife2 are pinned. Whether the other lines apply depends on which fields
        // the independent records share.
        QVERIFY(plan.applied >= 2); // YLValue, Wife2 at least
        // Force, because the other lines still carry old values from the shared scenario and may
        // conflict.
        QVERIFY(applyPatch(*target, plan, true) >= 2);
        QCOMPARE(int(target->S13GeneralPKI_Arr[3].YLValue), -1234);
        QCOMPARE(int(target->S13GeneralPKI_Arr[2000].Wife2), 17);

        // The patch of an independent scenario's diff names its own lists.
        auto indepB = std::make_unique<Scenario>(*m_indep);
        // XOR 1 flips the lowest bit, so the diff has exactly one field.
        indepB->S13GeneralPKI_Arr[5].Loyal = std::uint8_t(m_indep->S13GeneralPKI_Arr[5].Loyal ^ 1);
        const QByteArray text = writePatch(compareScenarios(*m_indep, *indepB), stSecPK, stSecPK, nullptr);
        QVERIFY2(text.contains("\nlvI_General\t5\tLoyal\t"), text.constData());
        const PatchRead r = readPatch(text);
        QVERIFY(r.ok());
        // Only planned against A, never applied. The independent list name must map onto a shared
        // list rather than be skipped.
        const PatchPlan toShared = planPatch(*m_a, r.patch);
        QCOMPARE(toShared.results.size(), std::size_t(1));
        QVERIFY(toShared.results[0].status != PatchStatus::Skipped);
    }

    void malformedPatchesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray h = "trellmoor-patch\t1\tstSharePK\tstSharePK\n";
        QTest::newRow("empty") << QByteArray() << QStringLiteral("文件是空的");
        QTest::newRow("not a patch") << QByteArray("id\tname\n") << QStringLiteral("第 1 行：不是补丁文件");
        QTest::newRow("version") << QByteArray("trellmoor-patch\t2\tstSharePK\tstSharePK\n")
                                 << QStringLiteral("不支持的补丁版本 2");
        QTest::newRow("mode") << QByteArray("trellmoor-patch\t1\tstDefSec\tstSharePK\n")
                              << QStringLiteral("未知的剧本模式");
        QTest::newRow("list") << h + "lvNothing\t1\tInitForce\t1\t2\n"
                              << QStringLiteral("第 2 行：stSharePK 剧本中没有列表 lvNothing");
        QTest::newRow("list of the other mode") << h + "lvI_General\t1\tLoyal\t1\t2\n"
                                                << QStringLiteral("没有列表 lvI_General");
        QTest::newRow("id") << h + "# a comment\n\nlvGeneral\t2165\tInitForce\t1\t2\n"
                            << QStringLiteral("第 4 行：编号 2165 不在 lvGeneral 的 0～2164 之内");
        QTest::newRow("negative id") << h + "lvGeneral\t-1\tInitForce\t1\t2\n" << QStringLiteral("编号 -1");
        QTest::newRow("field") << h + "lvGeneral\t1\tStrength\t1\t2\n" << QStringLiteral("没有字段 Strength");
        // An index is only accepted on a byte run; a plain number field refuses one.
        QTest::newRow("byte of a number") << h + "lvGeneral\t1\tInitForce[0]\t1\t2\n"
                                          << QStringLiteral("没有字段 InitForce[0]");
        QTest::newRow("byte index") << h + "lvGlobalInfo\t0\tUnk9[9999]\t1\t2\n"
                                    << QStringLiteral("没有字段 Unk9[9999]");
        QTest::newRow("bad name") << h + "lvGlobalInfo\t0\tUnk9[x]\t1\t2\n" << QStringLiteral("字段名 Unk9[x] 无效");
        // A value out of the field's range and a non-numeric value both report the same message.
        QTest::newRow("width") << h + "lvGeneral\t1\tInitForce\t1\t256\n" << QStringLiteral("存不下");
        QTest::newRow("not a number") << h + "lvGeneral\t1\tInitForce\t1\t2x\n" << QStringLiteral("存不下");
        QTest::newRow("few cells") << h + "lvGeneral\t1\tInitForce\t1\n" << QStringLiteral("只有 4 列");
        QTest::newRow("twice") << h + "lvGeneral\t1\tInitForce\t1\t2\nlvGeneral\t1\tInitForce\t2\t3\n"
                               << QStringLiteral("第 3 行：lvGeneral 1 的字段 InitForce 重复出现");
    }

    // Each row's error column is a substring of the expected message, not the whole text.
    void malformedPatchesAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const PatchRead r = readPatch(text);
        QVERIFY(!r.ok());
        // Reading is all or nothing: any error leaves the patch with no lines.
        QVERIFY(r.patch.lines.empty());
        QVERIFY2(r.errorText().contains(error), qPrintable(r.errorText()));
    }

    void commandLine()
    {
        // The command-line test is skipped, not failed, when the executable is absent.
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        const QString a = m_fx->scratch(QStringLiteral("a.s13"));
        const QString b = m_fx->scratch(QStringLiteral("b.s13"));
        const QString patch = m_fx->scratch(QStringLiteral("mod.tpatch"));
        const QString out = m_fx->scratch(QStringLiteral("patched.s13"));
        QVERIFY(exportSecn(*m_a, a).ok());
        QVERIFY(exportSecn(*m_b, b).ok());

        CliRun r = runCli({QStringLiteral("diff"), a, b, QStringLiteral("--patch"), QStringLiteral("-o"), patch});
        QVERIFY2(r.code == 1, qPrintable(r.err)); // as diff: the scenarios differ
        QVERIFY2(r.err.contains(QStringLiteral("6 field(s) written")), qPrintable(r.err));
        QVERIFY(readFile(patch).startsWith("trellmoor-patch\t1\t"));

        r = runCli({QStringLiteral("patch"), a, QStringLiteral("--from"), patch, QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QStringLiteral("6 to apply")), qPrintable(r.out));
        // A diff of the patched output against B, exiting 0, proves that patching the exported A
        // reproduced B.
        r = runCli({QStringLiteral("diff"), out, b});
        QVERIFY2(r.code == 0, qPrintable(r.out));

        // A conflict: exit 1, listed, nothing written; --force writes the patch's value.
        auto c = std::make_unique<Scenario>(*m_a);
        c->S13CityArr[7].Money = 12;
        const QString cf = m_fx->scratch(QStringLiteral("c.s13"));
        QVERIFY(exportSecn(*c, cf).ok());
        // Removing the old output first makes the existence check below prove the refused patch
        // wrote nothing.
        QFile::remove(out);
        r = runCli({QStringLiteral("patch"), cf, QStringLiteral("--from"), patch, QStringLiteral("-o"), out});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.contains(QStringLiteral("lvCity 7 Money: conflict, the target holds 12")), qPrintable(r.out));
        QVERIFY(!QFile::exists(out));
        r = runCli({QStringLiteral("patch"), cf, QStringLiteral("--from"), patch, QStringLiteral("-o"), out,
                    QStringLiteral("--force")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("conflict")));
        r = runCli({QStringLiteral("diff"), out, b});
        QCOMPARE(r.code, 0);

        // --force lets the patch win conflicts, never write onto a game file; --in-place saves into the target.
        const QByteArray data1 = readFile(m_fx->paths().data1);
        r = runCli({QStringLiteral("patch"), cf, QStringLiteral("--from"), patch, QStringLiteral("-o"),
                    m_fx->paths().data1, QStringLiteral("--force")});
        // Exit 2 and an unchanged game file show that --force does not override the refusal to
        // write onto a game file.
        QCOMPARE(r.code, 2);
        QVERIFY(readFile(m_fx->paths().data1) == data1);
        r = runCli({QStringLiteral("patch"), cf, QStringLiteral("--from"), patch, QStringLiteral("--in-place"),
                    QStringLiteral("--force")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = runCli({QStringLiteral("diff"), cf, b});
        QCOMPARE(r.code, 0);

        // A malformed patch: exit 2 with the line.
        QVERIFY(writeFile(patch, "trellmoor-patch\t1\tstSharePK\tstSharePK\nlvGeneral\tx\tInitForce\t1\t2\n"));
        r = runCli({QStringLiteral("patch"), a, QStringLiteral("--from"), patch, QStringLiteral("-o"), out});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("Line 2")), qPrintable(r.err));
    }
};

// Runs the tests without a GUI application, and the moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPatch)
#include "tst_patch.moc"
