// trellmoor-cli as a command-line tool, one table of runs: (arguments, standard input) → exit
// code, whether OUT was written, a pattern on standard error (and standard output). Help, usage
// errors of every command, missing and wrong files, - for standard output and input, --strict,
// a reversed range; then what -o, --in-place and restore do to the game's files.

#include "demo_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// Exit code -1 stands for a run that did not finish within the time limit or did not exit
// normally. Standard output stays as bytes so that a byte-order mark can still be seen; standard
// error is decoded as UTF-8 for the regex checks.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

} // namespace

// Each row of table_data() becomes one table() run against its own OUT file. initTestCase() must
// run first: it builds the fixture, the working folder and the three table files that the
// placeholders $T, $L and $W refer to.
class TestCliUsage : public QObject {
    Q_OBJECT
    std::unique_ptr<DemoFixture> m_fx;
    // initTestCase() creates this folder under the fixture's scratch space. table() checks after
    // every run that no file named "-" appeared in it.
    QString m_work; // the working folder of the runs: a file named "-" must never appear there

    // A run; leading words NAME=VALUE set the environment, as in a shell (LANG=zh_CN.UTF-8 info …).
    Run run(QStringList args, const QString& input = {}) const
    {
        // Each call starts its own process. Nothing is shared between runs except the fixture's
        // files on disk.
        QProcess p;
        QProcessEnvironment env = cliEnvironment();
        // This is set before the leading assignments are read, so a row's own XDG_CONFIG_HOME=…
        // word would still override it.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), cliDataHome());
        // Only leading words count as assignments. The first word that does not match ends the
        // loop, so later words are passed on as arguments. For example, "LC_ALL=en_GB.UTF-8
        // LANG=zh_CN.UTF-8 table-import …" sets both variables and starts the arguments at
        // table-import. The name must be capitals and underscores only, so "--language=en" stays
        // an argument.
        static const QRegularExpression assignment(QStringLiteral("^([A-Z_]+)=(.*)$"));
        while (!args.isEmpty()) {
            const QRegularExpressionMatch m = assignment.match(args.first());
            if (!m.hasMatch())
                break;
            env.insert(m.captured(1), m.captured(2));
            args.removeFirst();
        }
        p.setProcessEnvironment(env);
        // Running in m_work means that a "-" taken for a file name would be created there, where
        // table() looks for it.
        p.setWorkingDirectory(m_work);
        // An empty input leaves standard input as QProcess sets it by default. Otherwise the given
        // file, already expanded by the caller, is fed in as standard input.
        if (!input.isEmpty())
            p.setStandardInputFile(input);
        p.start(cliPath(), args);
        Run r;
        // After 60 seconds the run gives up and returns the default Run, code -1 with no output,
        // so every code check in the callers fails.
        if (!p.waitForFinished(60000))
            return r;
        // A crash maps to -1, so it can never pass as exit 0, 1 or 2.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // $G game folder, $S shared file, $I independent file, $B base-game file, $R registered save,
    // $T a table file of lvCity, $L one with headers in other letter cases, $W one with an unknown
    // column, $X a path that does not exist, $O the run's OUT.
    QStringList expand(const QStringList& args, const QString& out) const
    {
        const demo::DemoPaths& p = m_fx->paths();
        QStringList r;
        // Each word is a copy, so the caller's list is unchanged. Every placeholder is replaced
        // wherever it occurs in the word, so "$X/x.s13" becomes a path below the missing file and
        // "$G/pk/DATA1.S13" keeps its suffix.
        for (QString a : args) {
            a.replace(QLatin1String("$G"), p.gamePath)
                .replace(QLatin1String("$S"), p.sharedFile)
                .replace(QLatin1String("$I"), p.secFile)
                .replace(QLatin1String("$B"), p.baseGameFile)
                .replace(QLatin1String("$R"), p.registeredSave)
                .replace(QLatin1String("$T"), m_fx->scratch(QStringLiteral("cities.tsv")))
                .replace(QLatin1String("$L"), m_fx->scratch(QStringLiteral("lower.tsv")))
                .replace(QLatin1String("$W"), m_fx->scratch(QStringLiteral("wrong.tsv")))
                .replace(QLatin1String("$X"), m_fx->scratch(QStringLiteral("missing.s13")))
                .replace(QLatin1String("$O"), out);
            r << a;
        }
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without a built CLI the whole class is skipped rather than failed.
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        m_fx = std::make_unique<DemoFixture>();
        QVERIFY2(m_fx->ok(), qPrintable(m_fx->error()));
        // The same folder is used as the working folder of every run().
        m_work = m_fx->scratch(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(m_work));
        // The CLI writes the $T table itself from the shared scenario (--scenario -1). The rows
        // that read it back through "--from -" therefore import a file in the format the CLI
        // produces.
        const Run t = run({QStringLiteral("table-export"), m_fx->gamePath(), QStringLiteral("--scenario"),
                           QStringLiteral("-1"), QStringLiteral("--list"), QStringLiteral("lvCity"),
                           QStringLiteral("-o"), m_fx->scratch(QStringLiteral("cities.tsv"))});
        QVERIFY2(t.code == 0, qPrintable(t.err));
        // Headers in other letter cases, as a spreadsheet program may leave them.
        QVERIFY(writeFile(m_fx->scratch(QStringLiteral("lower.tsv")), "ID\tmoney\n0\t1234\n"));
        QVERIFY(writeFile(m_fx->scratch(QStringLiteral("wrong.tsv")), "id\tMony\n0\t1234\n"));
    }

    void table_data()
    {
        // The six columns are filled in this order by add() and by the usage loop at the end, and
        // table() fetches them by these names.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input"); // placeholder for standard input, or empty
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("written"); // $O exists afterwards
        QTest::addColumn<QString>("err");  // pattern on standard error
        QTest::addColumn<QString>("out");  // pattern on standard output

        const QString any;
        // Arguments are split on spaces, and empty parts are dropped. An empty line therefore
        // gives an empty list (the "no arguments" row), and no single argument can contain a
        // space.
        const auto row = [](const char* name, const QString& line) {
            return std::make_pair(name, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        };
        // out and input default to empty. An empty out pattern skips the standard output check in
        // table(), and an empty input leaves standard input as it is.
        auto add = [&](const char* name, const QString& line, int code, bool written, const QString& err,
                       const QString& out = {}, const QString& input = {}) {
            QTest::newRow(name) << row(name, line).second << input << code << written << err << out;
        };

        // Help: standard output, exit 0.
        add("--help", "--help", 0, false, "^$", "^usage: trellmoor-cli COMMAND[^\\n]*\\n.*\\n  table-export ");
        add("-h", "-h", 0, false, "^$", "^usage: trellmoor-cli COMMAND");
        add("help", "help", 0, false, "^$", "commands:");
        add("help export", "help export", 0, false, "^$",
            "^usage: trellmoor-cli export PATH \\[--scenario ID\\] -o OUT.*exit codes.*example:");
        add("export --help", "export --help", 0, false, "^$", "-o OUT .*--force");
        add("swap -h", "swap -h", 0, false, "^$", "--pair S T");
        add("--version", "--version", 0, false, "^$", "^Trellmoor-cli \\d");
        add("no arguments", "", 2, false, "^usage: ");
        add("help unknown", "help exprot", 2, false, "unknown command exprot; did you mean export\\?");
        add("unknown command", "exprot $S -o $O", 2, false,
            "^trellmoor-cli: unknown command exprot; did you mean export");

        // Usage errors: one line, then that command's usage alone; nothing written.
        const QString tableExportUsage = "^trellmoor-cli table-export: unknown option --with-txt; did you mean "
                                         "--with-text\\?\\nusage: trellmoor-cli table-export [^\\n]*\\n[^\\n]*\\n$";
        add("unknown option", "table-export $G --scenario -1 --list lvCity --with-txt -o $O", 2, false,
            tableExportUsage);
        add("unknown flag before the output", "swap $G --scenario -1 --pair 1 2 -o $O --dry-run", 2, false,
            "unknown option --dry-run\\n");
        add("missing argument", "info", 2, false, "^trellmoor-cli info: missing PATH\\nusage: trellmoor-cli info PATH");
        add("extra argument", "info $S extra", 2, false, "unexpected argument extra");
        add("missing value", "export $S -o", 2, false, "-o needs a value");
        add("missing required option", "export $S", 2, false, "missing -o OUT");
        add("value of the wrong kind", "info $G --scenario abc", 2, false, "--scenario abc: not a whole number");
        add("option twice", "export $S -o $O -o $O", 2, false, "-o given more than once");
        add("pair with one id", "swap $S --pair 1 -o $O", 2, false, "--pair needs S T");
        add("-o and --in-place", "swap $S --pair 1 2 -o $O --in-place", 2, false, "exclude each other");
        add("neither -o nor --in-place", "city-swap $S 1 2", 2, false, "missing -o OUT \\(or --in-place");
        add("--fix without -o", "check $S --fix", 2, false, "--fix needs -o OUT");
        add("unknown list", "dump $S --list lvNope", 2, false, "unknown list lvNope \\(lists: ");
        add("list the mode lacks", "table-export $G --scenario 3 --list lvGeneral -o $O", 2, false,
            "lvGeneral has no table in this scenario .*; it has lvI_General");
        add("dump of a list the mode lacks", "dump $I --list lvGeneral", 2, false,
            "^trellmoor-cli: lvGeneral has no table in this scenario \\(PK independent scenario\\); it has "
            "lvI_General\n$");

        // Missing and wrong files: exit 2, the file and the reason.
        add("missing file: info", "info $X", 2, false, "missing.s13: no such file or folder");
        add("missing file: export", "export $X -o $O", 2, false, "no such file");
        add("missing file: import", "import $X --from $B -o $O", 2, false, "no such file");
        add("missing file: check", "check $X", 2, false, "no such file");
        add("missing file: diff", "diff $S $X", 2, false, "no such file");
        add("missing file: table-export", "table-export $X --list lvCity -o $O", 2, false, "no such file");
        add("missing source: import", "import $S --from $X -o $O", 2, false, "missing.s13");
        add("missing save", "registered $X", 2, false, "missing.s13: no such file");
        add("not a scenario", "info $R", 2, false, "not a scenario file \\(it is a registered-officer save");
        add("archive file as PATH", "info $G/pk/DATA1.S13", 2, false,
            "DATA1.S13 is a file of the game's archive: give the game folder .* with --scenario ID");
        add("DLC file as PATH", "export $G/res/pk/D00161.bin -o $O", 2, false,
            "D00161.bin is a DLC file of the game: give the game folder .* with --scenario 30");
        add("no such id", "info $G --scenario 50", 2, false, "no scenario with id 50");

        // - is standard output for -o, standard input for --from.
        add("export -o -", "export $S -o -", 0, false, "exported 1105572 \\+ \\d+ bytes to standard output", "^\\$");
        add("table-export -o -", "table-export $G --scenario -1 --list lvCity -o -", 0, false, "^$", "^id\\tname\\t");
        add("table-export --bom", "table-export $G --scenario -1 --list lvCity --bom -o -", 0, false, "^$",
            "^\\x{FEFF}id\\t");
        // The last argument is the input placeholder. table() expands "$T" to the exported
        // cities.tsv and feeds it in as standard input.
        add("table-import --from -", "table-import $G --scenario -1 --list lvCity --from - -o $O", 0, true,
            "check: \\d+ error", "record\\(s\\) changed; written to", "$T");
        add("header in other letter case", "table-import $S --list lvCity --from $L -o $O", 0, true,
            "check: ", "1 row\\(s\\) read, 1 field\\(s\\) of 1 record\\(s\\) changed");
        // "-" as PATH reads the registered-officer save from standard input, here the fixture's
        // save expanded from "$R".
        add("registered save from -", "registered -", 0, false, "^$", "^编号\\t", "$R");
        add("import --from -",
            "import $G --scenario -1 --from - -o $O --none --check chkGenera,chkGenSW --range Gen=10:12", 0, true,
            "check: ", "imported; written to", "$B");

        // The check after a change, --strict, and imports that import nothing.
        const QString faulty = "import $G --scenario -1 --from $B -o $O --none --check chkGenera,chkGenSW,chkCity,"
                               "chkCitySF --range Gen=10:12 City=3:4";
        add("check summary", faulty, 0, true,
            "^trellmoor-cli: check: 1 error\\(s\\), 8 warning\\(s\\) \\(trellmoor-cli check .* lists them\\)\\n$");
        // --strict turns the single error into exit 1 and leaves OUT unwritten, so written is
        // false.
        add("--strict", faulty + " --strict", 1, false, "--strict: the result has 1 error\\(s\\); nothing written");
        add("--strict on a clean result", "swap $S --pair 1 2 -o $O --strict", 0, true, "check: 0 error");
        add("reversed range", "import $G --scenario -1 --from $B -o $O --none --check chkGenera --range Gen=12:10", 2,
            false, "--range Gen=12:10: FROM 12 is above TO 10, a reversed range imports nothing");
        add("nothing imported", "import $G --scenario -1 --from $B -o $O --none", 2, false, "nothing imported");

        // An output that cannot be written: exit 3.
        add("no such output folder", "export $S -o $X/x.s13", 3, false, "cannot write .*: the folder does not exist");
        add("output is a folder", "table-export $S --list lvCity -o $G", 3, false,
            "cannot write .*: a folder stands there");
        // Writes to /dev/full fail because the device reports no space. The three rows exist only
        // where that device does.
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
            add("full disk: export", "export $S -o /dev/full", 3, false, "cannot write /dev/full: the disk is full");
            add("full disk: table", "table-export $S --list lvCity -o /dev/full", 3, false, "the disk is full");
            // written is true because the scenario reaches OUT before the log write fails.
            add("full disk: log", "swap $S --pair 1 2 -o $O --log /dev/full", 3, true,
                "the disk is full.*the scenario was written to .*, the log was not");
        }

        // One language per run: English unless the locale is Chinese or --language says zh_CN; core's
        // messages (a table file's faults) follow, results do not (see results()).
        const QString badTable = "table-import $S --list lvCity --from $W -o $O";
        // All language rows run this same command against wrong.tsv and differ only in the
        // environment words and --language.
        add("English by default", badTable, 2, false, "Line 1, column 2: Unknown column name “Mony”\n");
        add("Chinese from LANG", "LANG=zh_CN.UTF-8 " + badTable, 2, false,
            "第 1 行第 2 列：未知的列名“Mony”\ntrellmoor-cli: 未导入任何内容\n$");
        add("LC_ALL before LANG", "LC_ALL=en_GB.UTF-8 LANG=zh_CN.UTF-8 " + badTable, 2, false, "Unknown column name");
        add("LC_MESSAGES before LANG", "LC_MESSAGES=zh_TW.UTF-8 LANG=C " + badTable, 2, false, "未知的列名");
        add("--language zh_CN", badTable + " --language zh_CN", 2, false, "未知的列名");
        add("--language en over the locale", "LANG=zh_CN.UTF-8 --language=en " + badTable, 2, false,
            "Unknown column name");
        add("--language of no language", "--language fr info $S", 2, false,
            "^trellmoor-cli: --language fr: not a language of trellmoor-cli; zh_CN \\(Chinese\\) or en");
        add("--language without a value", "info $S --language", 2, false, "--language needs a value");
        add("Chinese usage error", "--language zh_CN table-export $S --list lvCity --with-txt -o $O", 2, false,
            "^trellmoor-cli table-export: 未知选项 --with-txt；是不是 --with-text？\n用法：trellmoor-cli table-export "
            "PATH \\[--scenario ID\\]");
        add("Chinese check summary", faulty + " --language zh_CN", 0, true,
            "^trellmoor-cli: 检查：1 个错误，8 个警告（trellmoor-cli check .* 查看）\n$");
        add("Chinese help", "--language zh_CN help swap", 0, false, "^$",
            "^用法：trellmoor-cli swap PATH .*\n选项：\n  --scenario ID +游戏文件夹中的剧本.*--pair S T "
            ".*\n退出码：\n.*示例：\n"
            "  trellmoor-cli swap ");
        add("Chinese list of commands", "LANG=zh_CN.UTF-8 --help", 0, false, "^$", "命令：\n.*  table-export ");

        // Every command: an unknown option is refused with its own usage.
        for (const char* c : {"check", "city-swap", "diff", "dump", "export", "import", "import-registered", "info",
                              "registered", "resave", "restore", "roundtrip", "swap", "table-export", "table-import"}) {
            const QByteArray name = QByteArray("usage error: ") + c;
            QTest::newRow(name.constData())
                << QStringList{QString::fromLatin1(c), QStringLiteral("--bogus")} << QString() << 2 << false
                << QStringLiteral("^trellmoor-cli %1: unknown option --bogus\\nusage: trellmoor-cli %1 ")
                       .arg(QLatin1String(c))
                << QString();
        }
    }

    void table()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(int, code);
        QFETCH(bool, written);
        QFETCH(QString, err);
        QFETCH(QString, out);
        // The data tag becomes the file name, with each character outside [A-Za-z0-9.-] turned
        // into "_". For example, "-o and --in-place" gives "out--o_and_--in-place.s13".
        const QString outFile =
            m_fx->scratch(QStringLiteral("out-%1.s13")
                              .arg(QTest::currentDataTag())
                              .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_")));
        // Removing the file first makes the written check reflect this run alone.
        QFile::remove(outFile);
        // The input placeholder is expanded through the same expand(). It is a one-word list, so
        // front() is the whole path.
        const QString in = input.isEmpty() ? QString() : expand({input}, outFile).front();
        const Run r = run(expand(args, outFile), in);
        const QString what = args.join(QLatin1Char(' ')) + QStringLiteral("\nstderr: ") + r.err;
        QVERIFY2(r.code == code, qPrintable(QStringLiteral("exit %1, expected %2: ").arg(r.code).arg(code) + what));
        QVERIFY2(QFileInfo::exists(outFile) == written, qPrintable(what));
        // A file named "-" here would mean that "-" was taken as a path instead of standard input
        // or standard output.
        QVERIFY2(!QFileInfo::exists(QDir(m_work).filePath(QStringLiteral("-"))), "a file named - was written");
        // With this option "." also matches newlines, which the multi-line patterns such as the
        // usage and help ones need.
        const QRegularExpression::PatternOptions dot = QRegularExpression::DotMatchesEverythingOption;
        QVERIFY2(QRegularExpression(err, dot).match(r.err).hasMatch(), qPrintable(what));
        // Decoded with a byte-order mark kept, to see it.
        const QString text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(r.out);
        if (!out.isEmpty())
            QVERIFY2(QRegularExpression(out, dot).match(text).hasMatch(),
                     qPrintable(what + QStringLiteral("\nstdout: ") + QString::fromUtf8(r.out.left(400))));
    }

    // What a command prints as its result is the same in both languages: list captions and codes,
    // scenario names, check findings, the field reference, the swap log.
    void results()
    {
        const demo::DemoPaths& p = m_fx->paths();
        const QString g = p.gamePath;
        const QString log = m_fx->scratch(QStringLiteral("swap.log"));
        const QList<QStringList> commands{
            {QStringLiteral("info"), g, QStringLiteral("--scenario"), QStringLiteral("-1")},
            {QStringLiteral("dump"), p.secFile, QStringLiteral("--list"), QStringLiteral("lvI_General")},
            {QStringLiteral("table-export"), g, QStringLiteral("--scenario"), QStringLiteral("-1"),
             QStringLiteral("--list"), QStringLiteral("lvGeneral"), QStringLiteral("--with-text"), QStringLiteral("-o"),
             QStringLiteral("-")},
            {QStringLiteral("check"), p.sharedFile},
            {QStringLiteral("fields")},
            {QStringLiteral("registered"), p.registeredSave},
            {QStringLiteral("swap"), p.sharedFile, QStringLiteral("--pair"), QStringLiteral("1"), QStringLiteral("2"),
             QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("--log"), log},
        };
        // Each command runs twice, with "--language en" and then "--language zh_CN" appended. Exit
        // 1 is allowed because check may report findings.
        for (const QStringList& c : commands) {
            // Only swap reads its log. For the other commands both entries stay empty, and the log
            // comparison passes trivially.
            QByteArray logs[2];
            Run runs[2];
            int i = 0;
            for (const char* language : {"en", "zh_CN"}) {
                runs[i] = run(c + QStringList{QStringLiteral("--language"), QString::fromLatin1(language)});
                QVERIFY2(runs[i].code <= 1, qPrintable(c.join(QLatin1Char(' ')) + QStringLiteral(": ") + runs[i].err));
                if (c.first() == QLatin1String("swap"))
                    logs[i] = readFile(log);
                ++i;
            }
            // Standard output is compared byte for byte, so any translated text in a result fails
            // the test.
            QVERIFY2(runs[0].out == runs[1].out, qPrintable(c.join(QLatin1Char(' '))));
            QCOMPARE(logs[0], logs[1]);
            if (c.first() == QLatin1String("swap"))
                QVERIFY(logs[0].contains("【"));
        }
        // A Chinese caption of a result, for the record: the dump's header.
        const Run dump =
            run({QStringLiteral("dump"), p.sharedFile, QStringLiteral("--list"), QStringLiteral("lvCity")});
        // This run has no --language and no environment words, and the dump header is still the
        // Chinese caption.
        QVERIFY(QString::fromUtf8(dump.out).startsWith(QStringLiteral("编号\t")));
    }

    // -o onto a game file or the file being read is refused unless --force; an existing OUT is
    // backed up first.
    void outputOntoGameFiles()
    {
        // This test uses a fixture of its own, so writes to the game files do not affect m_fx or
        // the other tests.
        DemoFixture fx;
        QVERIFY(fx.ok());
        // Four targets: DATA0, DATA1 and the DLC files for ids 30 and 101. Each one must be
        // refused with exit 2 and left byte-identical.
        const QString ids[] = {fx.paths().data0, fx.paths().data1, fx.dlc(30), fx.dlc(101)};
        for (const QString& file : ids) {
            const QByteArray before = readFile(file);
            const Run r = run({QStringLiteral("export"), fx.gamePath(), QStringLiteral("--scenario"),
                               QStringLiteral("101"), QStringLiteral("-o"), file});
            QVERIFY2(r.code == 2 && r.err.contains(QLatin1String("nothing written")), qPrintable(file + r.err));
            QVERIFY(readFile(file) == before);
        }
        // The file being read, also under a name that is not a game file's.
        const QString copy = fx.scratch(QStringLiteral("mine.s13"));
        QVERIFY(QFile::copy(fx.paths().sharedFile, copy));
        Run r = run({QStringLiteral("swap"), copy, QStringLiteral("--pair"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("-o"), copy});
        QVERIFY2(r.code == 2 && r.err.contains(QLatin1String("is the file being read")), qPrintable(r.err));

        // --force writes, after backing the old file up.
        const QByteArray old = readFile(copy);
        r = run({QStringLiteral("swap"), copy, QStringLiteral("--pair"), QStringLiteral("1"), QStringLiteral("2"),
                 QStringLiteral("-o"), copy, QStringLiteral("--force")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(readFile(copy) != old);
        // The backup path is read from the line "backup of …: PATH" on standard output.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("backup of [^\\n]*: ([^\\n]+)\\n")).match(QString::fromUtf8(r.out));
        QVERIFY2(m.hasMatch(), r.out.constData());
        // The backup holds the bytes from before the write, so the forced write lost nothing.
        QVERIFY(readFile(m.captured(1)) == old);
    }

    // --in-place saves into the game's archive with a backup; restore lists and puts back the
    // backups, also of a file that no longer opens.
    void inPlaceAndRestore()
    {
        // This test also uses its own fixture, because it changes DATA0 and DATA1 and restores
        // them.
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QByteArray data1 = readFile(fx.paths().data1);
        const QByteArray data0 = readFile(fx.paths().data0);
        const QStringList game{fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("3")};
        // --in-place writes scenario 3 back into the game's archive. DATA1 is expected to change.
        Run r = run(QStringList{QStringLiteral("swap")} + game +
                    QStringList{QStringLiteral("--pair"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("--in-place")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains("backup: "));
        QVERIFY(readFile(fx.paths().data1) != data1);

        // restore with no further option prints a header and one line per backup; after a single
        // in-place save that is 2 lines.
        r = run(QStringList{QStringLiteral("restore")} + game);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the header, one backup
        // The first tab-separated field of the backup line is the stamp that --backup takes.
        const QString stamp = lines[1].section(QLatin1Char('\t'), 0, 0);

        // DATA0.S13 damaged so that nothing opens: the backup still goes back.
        QVERIFY(writeFile(fx.paths().data0, QByteArray(100, 'x')));
        r = run(QStringList{QStringLiteral("info")} + game);
        QCOMPARE(r.code, 2);
        // Both files return to their bytes from before the swap, DATA1 from the in-place save and
        // DATA0 from the damage.
        r = run(QStringList{QStringLiteral("restore")} + game + QStringList{QStringLiteral("--backup"), stamp});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(readFile(fx.paths().data1) == data1);
        QVERIFY(readFile(fx.paths().data0) == data0);
        r = run(QStringList{QStringLiteral("info")} + game);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The damaged files were kept as a backup of their own.
        r = run(QStringList{QStringLiteral("restore")} + game + QStringList{QStringLiteral("--list")});
        // Three lines: the header, the first backup and the backup made of the damaged files
        // during the restore.
        QCOMPARE(QString::fromUtf8(r.out).count(QLatin1Char('\n')), 3);

        // A well-formed stamp that matches no backup must fail with exit 2 and name the stamp.
        r = run(QStringList{QStringLiteral("restore")} + game +
                QStringList{QStringLiteral("--backup"), QStringLiteral("19990101-000000-000")});
        QVERIFY2(r.code == 2 && r.err.contains(QLatin1String("has no backup 19990101")), qPrintable(r.err));
    }
};

// The test uses no GUI, so a core application is enough to run the slots in order.
QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_cli_usage.moc"
