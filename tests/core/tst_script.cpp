// Lua scripts over a scenario: the API reads and writes what the tables hold, refuses writes
// outside a field's width or range with the script line, record and field, keeps io/os/require
// and binary chunks out, stops a runaway script; a failing script changes nothing; a run is one
// command of the document, undone to the byte; a dry run changes nothing. The three examples of
// examples/scripts run here, through the command line too.

#include "container/scenario_io.h"
#include "demo_fixture.h"
#include "doc/scenario_doc.h"
#include "script/script_run.h"
#include "settings/ref_lists.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Wraps Lua text in a ScriptInput under a file name; error messages begin with that name, so the
// refusal rows below expect "t.lua:<line>:".
ScriptInput script(const char* text, const QString& name = QStringLiteral("t.lua"))
{
    ScriptInput in;
    in.name = name;
    in.source = QByteArray(text);
    return in;
}

// Resolves the file under TRELL_EXAMPLES_DIR. A file that cannot be opened gives an empty array,
// which exampleRaiseForce checks before running.
QByteArray example(const char* file)
{
    QFile f(QStringLiteral(TRELL_EXAMPLES_DIR "/") + QLatin1String(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests share two scenarios opened once in initTestCase. Tests that write to m_shared either
// restore it (s = before) or work on a copy made with make_unique<Scenario>(*m_shared), so every
// later test sees the tables as opened.
class TestScript : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    // m_shared is opened with scenario -1 and m_indep with scenario 5; only exampleFillGovernors
    // uses m_indep.
    std::unique_ptr<Scenario> m_shared, m_indep;
    // Name lists read from the game's DataRes folder. Scripts reach them through names.officer()
    // and r:text(), and the expected lines read the same lists through m_names[nlGeneral][i].
    RefLists m_names;

private Q_SLOTS:
    void initTestCase()
    {
        // A failing QVERIFY in initTestCase stops the whole test case, so no test runs without the
        // fixture's game folder.
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        m_shared = std::make_unique<Scenario>();
        m_indep = std::make_unique<Scenario>();
        QVERIFY(OpenSecn(*m_shared, m_fx->gamePath(), -1).ok());
        QVERIFY(OpenSecn(*m_indep, m_fx->gamePath(), 5).ok());
        LoadInfoLst(m_names, m_fx->gamePath() + QStringLiteral("DataRes"));
    }

    void readsWhatTheTablesHold()
    {
        Scenario& s = *m_shared;
        const TS13PKS_General& o = s.S13GeneralPKArr[7];
        // Each print call becomes one output line, with its values separated by tabs. The test
        // splits r.output on newlines and compares line by line.
        ScriptResult r = runScript(s, m_names, script(R"(
            local r = scenario.record("lvGeneral", 7)
            print(scenario.mode, r.id, r.list, r.InitForce, r.YLValue, r.Wife1, r:text(), names.officer(7))
            print(#scenario.list("lvGeneral"), scenario.count("lvCity"), scenario.record("lvCity", 60))
            print(#scenario.find("lvGeneral", function(x) return x.Corps == 3 end), r == scenario.list("lvGeneral")[8])
            print(r:text("武力"), r:text("所属") == r:text("TheCIty"), tostring(r))
        )"));
        QVERIFY2(r.ok, qPrintable(r.error));
        int corps3 = 0;
        // Counts Corps == 3 in C++, so the length that find() returns on the third line has an
        // expected value computed separately.
        for (const TS13PKS_General& g : s.S13GeneralPKArr)
            corps3 += g.Corps == 3;
        // r:text() with no column gives the officer's name, the same as names.officer(7), so %4
        // fills both of the last two fields.
        const QString name = m_names[nlGeneral][7];
        const QStringList lines = r.output.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("stSharePK\t7\tlvGeneral\t%1\t%2\t%3\t%4\t%4")
                                     .arg(o.InitForce)
                                     .arg(o.YLValue)
                                     .arg(o.Wife1)
                                     .arg(name));
        // 2165 officers and 60 cities, so city index 60 is one past the end and reads as nil
        // instead of raising an error.
        QCOMPARE(lines.value(1), QStringLiteral("2165\t60\tnil"));
        // scenario.list is 1-based, so record 7 is element [8]; the true shows that both routes
        // give equal records.
        QCOMPARE(lines.value(2), QStringLiteral("%1\ttrue").arg(corps3));
        // r:text("武力") prints the same number as InitForce, two column names can name one value,
        // and tostring of a record is list[id].
        QCOMPARE(lines.value(3), QStringLiteral("%1\ttrue\tlvGeneral[7]").arg(o.InitForce));
        // Reads alone never count as writes.
        QCOMPARE(r.writes, 0);
    }

    void writesAreStoredAndCounted()
    {
        Scenario& s = *m_shared;
        // Whole copy of the tables, assigned back at the end so later tests see the shared
        // scenario unchanged.
        const Scenario before = s;
        ScriptResult r = runScript(s, m_names, script(R"(
            local r = scenario.record("lvGeneral", 9)
            r.InitForce = 77
            r.YLValue = -4000
            r.Wife1 = 65535        -- the none value of an officer reference
            r.lpB = r.lpB          -- the same value: no write
            scenario.record("lvCity", 2).Money = 123456
        )"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(int(s.S13GeneralPKArr[9].InitForce), 77);
        QCOMPARE(int(s.S13GeneralPKArr[9].YLValue), -4000);
        QCOMPARE(int(s.S13GeneralPKArr[9].Wife1), 65535);
        QCOMPARE(quint32(s.S13CityArr[2].Money), 123456u);
        // Only assignments that change a value are counted. The expected 3 is InitForce, YLValue
        // and the city's Money; lpB = lpB adds nothing, and Wife1 adds one only if it was not
        // already 65535. For example, an officer whose Wife1 was 65535 gives writes == 3.
        QCOMPARE(r.writes, 3 + (before.S13GeneralPKArr[9].Wife1 != 65535));
        // Restores the shared scenario by assignment.
        s = before;
    }

    void refusedWritesAndErrorsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const QByteArray first = "local r = scenario.record('lvGeneral', 4)\nr.InitForce = 1\n";
        // Birth accepts 0 to 350, so 351 is one past the top and the message names the record, the
        // field and the range.
        QTest::newRow("range") << first + "r.Birth = 351\n"
                               << 3 << QStringLiteral("lvGeneral 4 Birth：351 超出范围 0～350");
        // An integer that does not fit the field gets the width message, which is a different
        // message from the range message above.
        QTest::newRow("width") << first + "r.YLValue = 40000\n"
                               << 3 << QStringLiteral("lvGeneral 4 YLValue：40000 超出字段宽度");
        // Fractions are refused. So is a string of digits, which the API does not convert.
        QTest::newRow("not an integer") << first + "r.InitForce = 1.5\n" << 3 << QStringLiteral("需要整数");
        QTest::newRow("a string") << first + "r.InitForce = '7'\n" << 3 << QStringLiteral("需要整数");
        QTest::newRow("unknown field") << first + "r.Strength = 7\n"
                                       << 3 << QStringLiteral("lvGeneral 4：没有字段 Strength");
        // Reading an unknown field raises an error instead of yielding nil, so a misspelt name
        // stops the script on its own line.
        QTest::newRow("unknown field read") << first + "local x = r.Strenght + 1\n"
                                            << 3 << QStringLiteral("没有字段 Strenght");
        QTest::newRow("no such list") << first + "scenario.list('lvCorps')\n"
                                      << 3 << QStringLiteral("本剧本没有列表 lvCorps");
        QTest::newRow("no such column") << first + "r:text('身高')\n" << 3 << QStringLiteral("lvGeneral 没有列 身高");
        // Assigning a two-byte string to Unk9 is refused with a message that states the byte
        // length the field takes.
        QTest::newRow("bytes") << first + "scenario.record('lvGlobalInfo', 0).Unk9 = 'ab'\n"
                               << 3 << QStringLiteral("个字节的字符串");
        QTest::newRow("error()") << first + "\nerror('stop here')\n" << 4 << QStringLiteral("t.lua:4: stop here");
        // An error inside the find predicate reports the predicate body's line, 4, not the line
        // where find was called.
        QTest::newRow("in a predicate") << first + "scenario.find('lvGeneral', function(o)\n  return o.Nope\nend)\n"
                                        << 4 << QStringLiteral("没有字段 Nope");
        // A syntax error is caught when the chunk is compiled and carries the same name:line
        // prefix, so no statement has run.
        QTest::newRow("syntax") << first + "for i = 1 do\n" << 3 << QStringLiteral("t.lua:3:");
    }

    void refusedWritesAndErrorsChangeNothing()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, line);
        QFETCH(QString, message);
        Scenario& s = *m_shared;
        // Byte image of the whole scenario, compared after the run to show that the refused script
        // left no trace.
        const QByteArray before = scenarioImage(s);
        // script("") supplies the t.lua name; the row's bytes then replace the source, because the
        // data column is a QByteArray.
        ScriptInput in = script("");
        in.source = source;
        const ScriptResult r = runScript(s, m_names, in);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(message), qPrintable(r.error));
        // The error must start with "t.lua:<line>:" and r.line must hold the same number, so
        // callers can use either one.
        QVERIFY2(r.error.startsWith(QStringLiteral("t.lua:%1:").arg(line)), qPrintable(r.error));
        QCOMPARE(r.line, line);
        QCOMPARE(r.writes, 0);
        QVERIFY(scenarioImage(s) == before);
    }

    void sandboxKeepsFilesAndBinaryChunksOut()
    {
        Scenario& s = *m_shared;
        // io, os, require, package, debug, dofile, loadfile and string.dump are all nil, while
        // collectgarbage is still present, as the trailing true shows.
        ScriptResult r = runScript(s, m_names, script(R"(
            print(io, os, require, package, debug, dofile, loadfile, string.dump, collectgarbage ~= nil)
            print(load("\27Lua\84\0"))
            print(load("return 6 * 7")())
            print(pcall(load, string.rep("x", 3), "c", "b"))
        )"));
        QVERIFY2(r.ok, qPrintable(r.error));
        const QStringList lines = r.output.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("nil\tnil\tnil\tnil\tnil\tnil\tnil\tnil\ttrue"));
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("nil\t")) &&
                     lines.value(1).contains(QStringLiteral("binary")),
                 qPrintable(lines.value(1)));
        QCOMPARE(lines.value(2), QStringLiteral("42"));

        // Each call indexes a global that is nil, so the error mentions nil and nothing outside
        // the sandbox is reached.
        for (const char* text : {"io.open('/etc/passwd')", "os.execute('true')", "require('os')", "debug.sethook()"}) {
            r = runScript(s, m_names, script(text));
            QVERIFY2(!r.ok && r.error.contains(QStringLiteral("nil")), text);
        }
    }

    void runawayScriptsAreStopped()
    {
        Scenario& s = *m_shared;
        const QByteArray before = scenarioImage(s);
        // Instructions: a loop that writes and never ends; its writes are taken back.
        ScriptInput in =
            script("local r = scenario.record('lvGeneral', 3)\nr.InitForce = 9\nwhile true do\n  r.lpB = 1\nend\n");
        in.limits.instructions = 2'000'000;
        ScriptResult r = runScript(s, m_names, in);
        QVERIFY(!r.ok);
        QVERIFY(r.stopped);
        QVERIFY2(r.error.contains(QStringLiteral("2000000 条指令")), qPrintable(r.error));
        QVERIFY(r.line == 3 || r.line == 4);
        // The InitForce = 9 write and every lpB write are taken back, so the bytes match the
        // snapshot.
        QVERIFY(scenarioImage(s) == before);

        // Time alone.
        in = script("while true do end");
        // With instructions set to 0 only the 200 ms clock is left to stop the loop, and the
        // message gives the limit in seconds.
        in.limits.instructions = 0;
        in.limits.milliseconds = 200;
        r = runScript(s, m_names, in);
        QVERIFY(!r.ok && r.stopped);
        QVERIFY2(r.error.contains(QStringLiteral("0.2 秒")), qPrintable(r.error));

        // A pcall cannot catch the limit and carry on.
        in = script("while true do pcall(function() while true do end end) end");
        // script() gave a fresh ScriptInput, so only the limits set here apply: one million
        // instructions and no time limit.
        in.limits.instructions = 1'000'000;
        in.limits.milliseconds = 0;
        r = runScript(s, m_names, in);
        QVERIFY(!r.ok && r.stopped);

        // Lua runs finalizers with the hooks off: a script cannot make one, not even on the
        // records' metatable.
        for (const char* text : {"setmetatable({}, {__gc = function() while true do end end})",
                                 "getmetatable(scenario.record('lvGeneral', 1)).__gc = function() end"}) {
            // Both attempts to set a __gc finalizer make the run fail, so no finalizer is left to
            // run outside the limits.
            r = runScript(s, m_names, script(text));
            QVERIFY2(!r.ok, text);
        }
        // None of the stopped or refused runs changed a byte.
        QVERIFY(scenarioImage(s) == before);

        // Memory.
        in = script("local t = {}\nfor i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end");
        // 16u << 20 is 16 × 1048576 = 16777216 bytes, which the message gives as 16 MiB. The loop
        // to 1e9 can end only through this limit.
        in.limits.memoryBytes = 16u << 20;
        r = runScript(s, m_names, in);
        QVERIFY(!r.ok && r.stopped);
        QVERIFY2(r.error.contains(QStringLiteral("16 MiB")), qPrintable(r.error));
        QVERIFY(scenarioImage(s) == before);
    }

    void argumentsAndOutput()
    {
        // arg fields arrive as strings ("3", not 3) and a missing key reads as nil. print writes
        // nil and booleans as Lua's tostring does.
        ScriptInput in = script("print(arg.force, arg.cap, arg.missing)\nprint(1, true, nil, 'x')");
        in.args = {{QStringLiteral("force"), QStringLiteral("3")}, {QStringLiteral("cap"), QStringLiteral("一百")}};
        const ScriptResult r = runScript(*m_shared, m_names, in);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.output, QStringLiteral("3\t一百\tnil\n1\ttrue\tnil\tx\n"));
    }

    void aRunIsOneCommandUndoneToTheByte()
    {
        ScenarioDoc doc;
        // The document gets a copy of the shared scenario and its own name lists, so the undo
        // checks never touch m_shared.
        doc.scenario() = *m_shared;
        LoadInfoLst(doc.names(), m_fx->gamePath() + QStringLiteral("DataRes"));
        doc.reset();
        // tablesImage of the document's tables, used for the byte-exact comparisons after undo and
        // redo.
        const QByteArray before = tablesImage(doc.scenario());
        ScriptInput in =
            script("for _, r in ipairs(scenario.list('lvGeneral')) do r.InitForce = (r.InitForce + 1) % 256 end",
                   QStringLiteral("raise_force3.lua"));
        ScriptResult r;
        const DocChange c =
            doc.run(scriptCommandText(in.name), [&](Scenario& s, QStringList&) { r = runScript(s, doc.names(), in); });
        QVERIFY(r.ok);
        // The whole loop over 2165 officers is one command on the stack, named after the script.
        QCOMPARE(doc.count(), 1);
        QCOMPARE(doc.undoCommand()->text, QStringLiteral("运行脚本 raise_force3.lua"));
        QCOMPARE(int(c.records[slotGeneral].size()), kGeneralCount);
        const QByteArray after = tablesImage(doc.scenario());
        QVERIFY(after != before);
        // Undo restores the exact bytes, redo restores the changed bytes, and the final undo
        // returns to before for the failing case below.
        doc.undo();
        QVERIFY(tablesImage(doc.scenario()) == before);
        doc.redo();
        QVERIFY(tablesImage(doc.scenario()) == after);
        doc.undo();

        // A failing script records no command.
        in.source = "scenario.record('lvGeneral', 0).InitForce = 1\nerror('no')";
        doc.run(scriptCommandText(in.name), [&](Scenario& s, QStringList&) { r = runScript(s, doc.names(), in); });
        QVERIFY(!r.ok);
        QVERIFY(tablesImage(doc.scenario()) == before);
        QVERIFY(!doc.canUndo());
    }

    void dryRunListsAndChangesNothing()
    {
        const QByteArray before = scenarioImage(*m_shared);
        ScenarioDiff d;
        const ScriptResult r =
            dryRunScript(*m_shared, m_names,
                         script("local r = scenario.record('lvCity', 5)\nr.Money = r.Money + 1\nprint('ok')"), d);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.output, QStringLiteral("ok\n"));
        // One assignment gives exactly one field entry, for record 5's Money, with b == a + 1.
        QCOMPARE(int(d.fields.size()), 1);
        QCOMPARE(d.fields[0].record, 5);
        QCOMPARE(QString::fromStdString(d.fields[0].name()), QStringLiteral("Money"));
        QCOMPARE(d.fields[0].b, d.fields[0].a + 1);
        QVERIFY(scenarioImage(*m_shared) == before);
    }

    // ---- the examples

    void exampleRaiseForce()
    {
        // Copy of the shared scenario, so the example's writes cannot reach other tests.
        auto s = std::make_unique<Scenario>(*m_shared);
        ScriptInput in = script("");
        in.name = QStringLiteral("raise_force.lua");
        in.source = example("raise_force.lua");
        QVERIFY(!in.source.isEmpty());
        // The script receives force, add and cap as strings, just as arguments given on the
        // command line arrive.
        in.args = {{QStringLiteral("force"), QStringLiteral("3")},
                   {QStringLiteral("add"), QStringLiteral("30")},
                   {QStringLiteral("cap"), QStringLiteral("90")}};
        const ScriptResult r = runScript(*s, m_names, in);
        QVERIFY2(r.ok, qPrintable(r.error));
        int raised = 0;
        for (int i = 0; i < kGeneralCount; ++i) {
            const int was = m_shared->S13GeneralPKArr[std::size_t(i)].InitForce;
            const int now = s->S13GeneralPKArr[std::size_t(i)].InitForce;
            // Officers of corps 3 get +30 capped at 90, but a value already above the cap is kept.
            // For example, 50 becomes 80, 70 becomes 90 and 95 stays 95. Every other officer is
            // unchanged.
            const int want =
                m_shared->S13GeneralPKArr[std::size_t(i)].Corps == 3 ? std::max(was, std::min(was + 30, 90)) : was;
            QCOMPARE(now, want);
            raised += now != was;
        }
        QVERIFY(raised > 0);
        // The script's last output line reports how many officers actually changed, and the test
        // counts the same number.
        QVERIFY(r.output.endsWith(QStringLiteral("%1 officer(s) of force 3 raised\n").arg(raised)));
    }

    void exampleFillGovernors()
    {
        // Two cities of the independent scenario lose their governors; every candidate is known.
        auto s = std::make_unique<Scenario>(*m_indep);
        std::vector<int> emptied;
        // Clears PrefectGen to 65535 in the first two cities whose CorpsID is not 255 and whose
        // PrefectGen is not 65535. The test fails if fewer than two are found.
        for (int c = 0; c < kCityCount && emptied.size() < 2; ++c) {
            TS13City& city = s->S13CityArr[std::size_t(c)];
            if (city.CorpsID != 255 && city.PrefectGen != 65535) {
                city.PrefectGen = 65535;
                emptied.push_back(c);
            }
        }
        QCOMPARE(int(emptied.size()), 2);
        // Maps a corps index to its force's PowerID. Indices at or above kCorpsCount give 255, so
        // 255 compares equal only to itself.
        const auto forceOf = [&](int corps) {
            return corps < kCorpsCount ? int(s->S13CorpsArr[std::size_t(corps)].PowerID) : 255;
        };
        ScriptInput in = script("");
        in.name = QStringLiteral("fill_governors.lua");
        in.source = example("fill_governors.lua");
        // The snapshot is taken after the two cities were emptied, so the expected choice is
        // worked out on the same tables the script sees.
        const Scenario before = *s;
        const ScriptResult r = runScript(*s, m_names, in);
        QVERIFY2(r.ok, qPrintable(r.error));
        int filled = 0;
        for (int c : emptied) {
            const TS13City& city = s->S13CityArr[std::size_t(c)];
            const int force = forceOf(city.CorpsID);
            // The active officer of the city's force in the city with the most merit, governing nowhere else.
            int best = -1;
            for (int o = 0; o < kGeneralCount; ++o) {
                const TS13PKI_General& g = before.S13GeneralPKI_Arr[std::size_t(o)];
                bool governs = false;
                // An officer who governs any city in the snapshot is excluded. The two emptied
                // cities no longer name their former governors.
                for (const TS13City& other : before.S13CityArr)
                    governs = governs || other.PrefectGen == o;
                // Only a strictly greater Merit replaces best, so on a tie the officer with the
                // lower index wins.
                if (g.TheCIty == c && g.State == 3 && !governs && forceOf(g.Corps) == force &&
                    (best < 0 || g.Merit > before.S13GeneralPKI_Arr[std::size_t(best)].Merit))
                    best = o;
            }
            // A city with no candidate keeps 65535.
            QCOMPARE(int(city.PrefectGen), best < 0 ? 65535 : best);
            filled += best >= 0;
        }
        QVERIFY(filled > 0);
        QVERIFY2(r.output.endsWith(QStringLiteral("%1 city/cities given a governor\n").arg(filled)),
                 qPrintable(r.output));
        // Nothing else changed.
        for (int c = 0; c < kCityCount; ++c) {
            // Cities the test did not empty must keep the same PrefectGen.
            if (std::find(emptied.begin(), emptied.end(), c) == emptied.end())
                QCOMPARE(s->S13CityArr[std::size_t(c)].PrefectGen, before.S13CityArr[std::size_t(c)].PrefectGen);
        }
    }

    void exampleOneSidedSpouses()
    {
        auto s = std::make_unique<Scenario>(*m_shared);
        // Officer 10 names 11 as a spouse; 11 names nobody.
        s->S13GeneralPKArr[10].Wife3 = 11;
        s->S13GeneralPKArr[11].Wife1 = s->S13GeneralPKArr[11].Wife2 = s->S13GeneralPKArr[11].Wife3 = 65535;
        ScriptInput in = script("");
        in.name = QStringLiteral("one_sided_spouses.lua");
        in.source = example("one_sided_spouses.lua");
        const QByteArray before = scenarioImage(*s);
        const ScriptResult r = runScript(*s, m_names, in);
        QVERIFY2(r.ok, qPrintable(r.error));
        // The report line gives officer id, name, the field that holds the reference, the target
        // id and the target's name, separated by tabs.
        QVERIFY2(r.output.contains(
                     QStringLiteral("10\t%1\tWife3\t11\t%2\n").arg(m_names[nlGeneral][10], m_names[nlGeneral][11])),
                 qPrintable(r.output));
        // The example only reports: it counts no writes and leaves the scenario's bytes as they
        // were.
        QCOMPARE(r.writes, 0);
        QVERIFY(scenarioImage(*s) == before);
    }

    // ---- the command line

    void cliDryRunAndExport()
    {
        // The command-line tests need the built executable and are skipped without it.
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        const QString lua = m_fx->scratch(QStringLiteral("money.lua"));
        QVERIFY(writeFile(
            lua,
            "local c = scenario.record('lvCity', tonumber(arg.city))\nc.Money = tonumber(arg.money)\nprint('set')\n"));
        // Arguments shared by all three runs: the script, the game folder, scenario -1 and two
        // --arg pairs that the script reads as arg.city and arg.money.
        const QStringList common{QStringLiteral("run"),
                                 lua,
                                 m_fx->gamePath(),
                                 QStringLiteral("--scenario"),
                                 QStringLiteral("-1"),
                                 QStringLiteral("--arg"),
                                 QStringLiteral("city=4"),
                                 QStringLiteral("--arg"),
                                 QStringLiteral("money=4321")};
        // Bytes of the game's data1 file before any run, to show that the dry run leaves the game
        // folder as it was.
        const QByteArray data1 = readFile(m_fx->paths().data1);
        const QString out = m_fx->scratch(QStringLiteral("run.s13"));
        CliRun r = runCli(common + QStringList{QStringLiteral("--dry-run"), QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(QStringLiteral("exit %1: %2").arg(r.code).arg(r.err)));
        // The dry run prints the script's own output first, then a header and one tab-separated
        // row per changed field, with a the old value and b the new one.
        QVERIFY2(r.out.startsWith(QStringLiteral("set\nlist\tid\tname\tfield\ta\tb\nlvCity\t4\t")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("\tMoney\t%1\t4321\n").arg(m_shared->S13CityArr[4].Money)));
        // With --dry-run the -o file is not written.
        QVERIFY(!QFile::exists(out));
        QVERIFY(readFile(m_fx->paths().data1) == data1);

        r = runCli(common + QStringList{QStringLiteral("-o"), out});
        QVERIFY2(r.code == 0, qPrintable(QStringLiteral("exit %1: %2").arg(r.code).arg(r.err)));
        auto after = std::make_unique<Scenario>();
        // The real run writes the scenario to -o; reopening it shows the new Money value.
        QVERIFY(openSecFile(*after, out).ok());
        QCOMPARE(quint32(after->S13CityArr[4].Money), 4321u);

        // A failing script: exit 2 (the input is refused), the line, no file.
        QFile::remove(out);
        QVERIFY(writeFile(lua, "scenario.record('lvCity', 1).Money = 5\nscenario.record('lvCity', 1).Nope = 1\n"));
        r = runCli(common + QStringList{QStringLiteral("-o"), out});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("money.lua:2:")), qPrintable(r.err));
        QVERIFY(!QFile::exists(out));
        // run without a game folder also exits with 2.
        r = runCli({QStringLiteral("run"), lua});
        QCOMPARE(r.code, 2);
    }
};

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"
