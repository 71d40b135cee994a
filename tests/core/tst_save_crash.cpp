// Saves that survive a crash, a second writer and a damaged archive. A crash is not staged by
// killing a process: the file layer records every change a save makes, and the files are rebuilt
// as a crash after each prefix of those changes (and inside each write) would have left them;
// after the journal's recovery on the next open, the files and the scenario equal the state
// before the save or the state after it, byte for byte. Also: two documents on one folder, the
// lock between two processes, stale locks, and an archive cut short inside a scenario.

#include "container/archive.h"
#include "container/save_journal.h"
#include "container/scenario_io.h"
#include "demo_fixture.h"
#include "doc/scenario_doc.h"
#include "util/backup.h"
#include "util/file_io.h"
#include "util/save_lock.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

using namespace trell;
using namespace trell::test;

namespace {

// The files as bytes; a file that does not exist has no value.
using FileSet = QMap<QString, std::optional<QByteArray>>;

FileSet snapshot(const QStringList& paths)
{
    FileSet set;
    for (const QString& p : paths)
        set.insert(p, QFileInfo(p).isFile() ? std::optional<QByteArray>(readFile(p)) : std::nullopt);
    return set;
}

bool putBack(const FileSet& set)
{
    for (auto it = set.begin(); it != set.end(); ++it) {
        if (!it.value()) {
            if (QFileInfo::exists(it.key()) && !QFile::remove(it.key()))
                return false;
        } else if (!writeFile(it.key(), *it.value())) {
            return false;
        }
    }
    return true;
}

// Applies a recorded change, only its first `cut` bytes when cut >= 0 (a write torn by the crash).
bool applyChange(const RecordedWrite& w, qint64 cut)
{
    switch (w.kind) {
    case RecordedWrite::Remove: return !QFileInfo::exists(w.path) || QFile::remove(w.path);
    case RecordedWrite::Replace: return writeFile(w.path, w.data); // a rename: whole or not at all
    case RecordedWrite::Write: {
        QFile f(w.path);
        if (!f.open(QIODevice::ReadWrite) || !f.seek(w.pos))
            return false;
        const QByteArray part = cut >= 0 ? w.data.left(cut) : w.data;
        return f.write(part) == part.size();
    }
    }
    return false;
}

// An edit in separate places: global info, a city, every officer and the last tactic, so that a
// save in place writes several runs apart from each other.
void edit(Scenario& s, int value)
{
    s.S13GlobalInfo.BegYear = Word(value);
    s.S13CityArr[3].Local = Byte(value);
    for (auto& g : s.S13GeneralPKArr)
        g.InitForce = Byte(value);
    for (auto& g : s.S13GeneralPKI_Arr)
        g.YiLi = Byte(value);
    s.S13TacticArr.back().lpC = Byte(value);
}

std::unique_ptr<Scenario> openId(const QString& source, int id, SecnOutcome* out = nullptr)
{
    auto s = std::make_unique<Scenario>();
    const SecnOutcome r = OpenSecn(*s, source, id);
    if (out)
        *out = r;
    return r.ok() && r.result == 1 ? std::move(s) : nullptr;
}

QString sourceOf(const DemoFixture& fx, int id)
{
    return isDlcId(id) ? fx.dlc(id) : fx.gamePath();
}

} // namespace

class TestSaveCrash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        clearWriteCutForTests();
        takeWriteRecordForTests();
    }

    // Every prefix of a save's writes, and every write torn inside: after the next open's
    // recovery the files hold the state before the save or the state after it, exactly.
    void everyCrashPointRecovers_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("savedBefore"); // the scenario was saved once before (raw in place)
        QTest::addColumn<int>("gameWrites");   // at least this many writes into the game files
        QTest::newRow("archive append") << 3 << false << 3;
        QTest::newRow("archive in place, several runs") << -1 << true << 3;
        QTest::newRow("DLC first save") << 30 << false << 4;
        QTest::newRow("DLC rewrite") << 102 << false << 2;
    }
    void everyCrashPointRecovers()
    {
        QFETCH(int, id);
        QFETCH(bool, savedBefore);
        QFETCH(int, gameWrites);
        DemoFixture fx;
        QVERIFY2(fx.ok(), qPrintable(fx.error()));
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        const QString source = sourceOf(fx, id);
        auto s = openId(source, id);
        QVERIFY(s);
        if (savedBefore) {
            edit(*s, 7);
            QVERIFY(SaveSecn(*s).ok());
        }
        const QStringList files = backupFilesOf(s->SecInfo);
        const QString journal = saveJournalPath(files);
        QStringList watched = files;
        watched << journal;
        const FileSet before = snapshot(watched);
        const QByteArray oldBlob = s->msSecData;

        edit(*s, 42);
        StoreSecnTables(*s, s->mode());
        const QByteArray newBlob = s->msSecData;
        QVERIFY(newBlob != oldBlob);
        startWriteRecordForTests();
        QVERIFY(SaveSecn(*s).ok());
        const std::vector<RecordedWrite> changes = takeWriteRecordForTests();
        const FileSet after = snapshot(watched);
        QVERIFY(!after.value(journal));

        // The journal comes first, is removed last, and the game files are written in between.
        QVERIFY(changes.size() >= 2);
        QCOMPARE(changes.front().path, journal);
        QCOMPARE(changes.back().kind, RecordedWrite::Remove);
        int intoGame = 0;
        for (const RecordedWrite& w : changes)
            intoGame += files.contains(w.path) ? 1 : 0;
        QVERIFY2(intoGame >= gameWrites, qPrintable(QString::number(intoGame)));

        int sawOld = 0, sawNew = 0;
        for (std::size_t k = 0; k <= changes.size(); ++k) {
            // k changes whole, then (if any is left) the next one torn at a few places.
            std::vector<qint64> cuts{-1};
            if (k < changes.size() && changes[k].kind == RecordedWrite::Write) {
                const qint64 n = changes[k].data.size();
                for (const qint64 c : {qint64(1), n / 2, n - 1})
                    if (c > 0 && c < n)
                        cuts.push_back(c);
            }
            for (const qint64 cut : cuts) {
                const QString where =
                    QStringLiteral("after %1 of %2 changes, cut %3").arg(k).arg(changes.size()).arg(cut);
                QVERIFY(putBack(before));
                for (std::size_t i = 0; i < k; ++i)
                    QVERIFY(applyChange(changes[i], -1));
                if (cut >= 0)
                    QVERIFY(applyChange(changes[k], cut));
                SecnOutcome r;
                auto again = openId(source, id, &r);
                QVERIFY2(again, qPrintable(where + QStringLiteral(": ") + r.detail));
                const FileSet now = snapshot(watched);
                const bool isOld = now == before, isNew = now == after;
                QVERIFY2(isOld || isNew, qPrintable(where));
                QVERIFY2(again->msSecData == (isNew ? newBlob : oldBlob), qPrintable(where));
                QVERIFY2(!r.rolledBack || isOld, qPrintable(where));
                QVERIFY2(!QFileInfo::exists(journal), qPrintable(where));
                sawOld += isOld;
                sawNew += isNew;
            }
        }
        QVERIFY(sawOld > 0 && sawNew > 0);
        QVERIFY(putBack(after));
    }

    // An interrupted save is rolled back by the next open and said so; the journal is then gone.
    void openAfterAnInterruptedSaveSaysSo()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        auto s = openId(fx.gamePath(), 3);
        QVERIFY(s);
        const QByteArray data0 = readFile(fx.paths().data0), data1 = readFile(fx.paths().data1);
        edit(*s, 9);
        startWriteRecordForTests();
        QVERIFY(SaveSecn(*s).ok());
        const std::vector<RecordedWrite> changes = takeWriteRecordForTests();
        QVERIFY(writeFile(fx.paths().data0, data0) && writeFile(fx.paths().data1, data1));
        // Journal, blob and padding written; the entry not yet.
        for (std::size_t i = 0; i + 2 < changes.size(); ++i)
            QVERIFY(applyChange(changes[i], -1));
        QVERIFY(readFile(fx.paths().data1).size() > data1.size());
        SecnOutcome r;
        auto again = openId(fx.gamePath(), 3, &r);
        QVERIFY(again);
        QVERIFY(r.rolledBack);
        QCOMPARE(rolledBackText(), QStringLiteral("上次保存未完成，已恢复到保存前的状态"));
        QVERIFY(readFile(fx.paths().data1) == data1);
        QVERIFY(readFile(fx.paths().data0) == data0);
        QVERIFY(!QFileInfo::exists(saveJournalPath(backupFilesOf(again->SecInfo))));
        auto third = openId(fx.gamePath(), 3, &r);
        QVERIFY(third && !r.rolledBack);
    }

    // Putting a backup back drops a journal still pending for the source: an older save is never
    // rolled back over the restored files.
    void restoringABackupDropsAPendingJournal()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        BackupSession backups(fx.scratch(QStringLiteral("backups")));
        auto s = openId(fx.dlc(31), 31);
        QVERIFY(s);
        const QByteArray packed = readFile(fx.dlc(31));
        edit(*s, 3);
        QVERIFY(SaveSecn(*s, TableStore::AllTables, &backups).ok()); // backs up the packed file
        const QByteArray firstSave = readFile(fx.dlc(31));
        edit(*s, 4);
        startWriteRecordForTests();
        QVERIFY(SaveSecn(*s, TableStore::AllTables, &backups).ok());
        const std::vector<RecordedWrite> changes = takeWriteRecordForTests();
        // Crashed after the journal and the first write.
        QVERIFY(writeFile(fx.dlc(31), firstSave));
        QVERIFY(applyChange(changes[0], -1) && applyChange(changes[1], -1));
        const QString journal = saveJournalPath({fx.dlc(31)});
        QVERIFY(QFileInfo::exists(journal));
        const QList<BackupEntry> list = backups.list({fx.dlc(31)});
        QCOMPARE(list.size(), 1);
        QVERIFY(restoreSourceBackup(backups, list.front()).ok);
        QVERIFY(!QFileInfo::exists(journal));
        SecnOutcome r;
        auto again = openId(fx.dlc(31), 31, &r);
        QVERIFY(again && !r.rolledBack);
        QVERIFY(readFile(fx.dlc(31)) == packed);
    }

    // A journal that names other files than the source's is not followed.
    void foreignJournalIsRefused()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        const QStringList dlc{fx.dlc(31)};
        const QStringList other{fx.dlc(32)};
        QString why;
        FailReason reason = FailReason::None;
        const QByteArray before = readFile(fx.dlc(32));
        QVERIFY(writeSaveJournal(saveJournalPath(dlc), other, {100}, {{0, 0, QByteArray(100, 'x')}}, &why, &reason));
        SecnOutcome r;
        QVERIFY(!openId(fx.dlc(31), 31, &r));
        QCOMPARE(r.error, SecnError::Recovery);
        QVERIFY(readFile(fx.dlc(32)) == before);
        QVERIFY(!secnFailureText(r, false).isEmpty());
    }

    // Two documents on one folder: the second save of the same scenario sees the first one's
    // changes and writes nothing unless forced; saves of different scenarios both land whole.
    void twoDocumentsOnOneFolder_data()
    {
        QTest::addColumn<int>("idA");
        QTest::addColumn<int>("idB");
        QTest::newRow("same archive scenario") << 4 << 4;
        QTest::newRow("same shared scenario, saved before") << -1 << -1;
        QTest::newRow("same DLC scenario") << 31 << 31;
        QTest::newRow("different archive scenarios") << 3 << 5;
    }
    void twoDocumentsOnOneFolder()
    {
        QFETCH(int, idA);
        QFETCH(int, idB);
        DemoFixture fx;
        QVERIFY(fx.ok());
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        ScenarioDoc a, b;
        QVERIFY(OpenSecn(a.scenario(), sourceOf(fx, idA), idA).ok());
        a.reset();
        if (idA == -1) {
            a.run(QStringLiteral("修改"), [](Scenario& s, QStringList&) { s.S13CityArr[1].Money = 1; });
            QVERIFY(a.save(nullptr).ok());
        }
        QVERIFY(OpenSecn(b.scenario(), sourceOf(fx, idB), idB).ok());
        b.reset();
        a.run(QStringLiteral("修改武将"), [](Scenario& s, QStringList&) {
            for (auto& g : s.S13GeneralPKArr)
                g.InitForce = 77;
            for (auto& g : s.S13GeneralPKI_Arr)
                g.YiLi = 77;
        });
        b.run(QStringLiteral("修改城市"), [](Scenario& s, QStringList&) { s.S13CityArr[2].Money = 4321; });
        QVERIFY(a.save(nullptr).ok());
        const QStringList files = backupFilesOf(a.scenario().SecInfo);
        const FileSet afterA = snapshot(files);
        auto check = [&](int id, const QByteArray& blob) {
            auto s = openId(sourceOf(fx, id), id);
            return s && s->msSecData == blob;
        };
        if (idA != idB) {
            QVERIFY(b.save(nullptr).ok());
            QVERIFY(check(idA, a.scenario().msSecData));
            QVERIFY(check(idB, b.scenario().msSecData));
            return;
        }
        const SecnOutcome r = b.save(nullptr);
        QCOMPARE(r.error, SecnError::ChangedOutside);
        QVERIFY(secnFailureText(r, true).contains(QStringLiteral("文件已被其他程序修改")));
        QVERIFY(snapshot(files) == afterA);
        QVERIFY(!b.isClean());
        QVERIFY(check(idA, a.scenario().msSecData));
        // "仍然保存": B's state goes in whole.
        QVERIFY(b.save(nullptr, SaveOptions{true, {}}).ok());
        QVERIFY(check(idB, b.scenario().msSecData));
        QVERIFY(sourceUnchanged(b.scenario()));
        QVERIFY(!sourceUnchanged(a.scenario()));
    }

    // The lock between two processes: while this process holds it, the command line's save waits
    // briefly, then stops naming this program and writes nothing; a lock left by a program that
    // no longer runs is taken over.
    void lockBetweenTwoProcesses()
    {
        if (cliPath().isEmpty())
            QSKIP("trellmoor-cli is not built");
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QStringList files{fx.paths().data1, fx.paths().data0};
        const FileSet before = snapshot(files);
        {
            SaveLock lock;
            QCOMPARE(lock.lock(fx.paths().data1, {}), SaveLock::Result::Locked);
            QElapsedTimer t;
            t.start();
            const CliRun run =
                runCli({QStringLiteral("resave"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("3")});
            QCOMPARE(run.code, 3); // the output could not be written
            QVERIFY(t.elapsed() >= kSaveLockWaitMs - 500);
            QVERIFY2(run.err.contains(QCoreApplication::applicationName()) &&
                         run.err.contains(QString::number(QCoreApplication::applicationPid())),
                     qPrintable(run.err));
            QVERIFY(snapshot(files) == before);
        }
        // A lock file whose program has ended.
        QProcess done;
        done.start(cliPath(), {});
        QVERIFY(done.waitForStarted());
        const qint64 deadPid = done.processId();
        QVERIFY(done.waitForFinished());
        {
            SaveLock lock;
            QCOMPARE(lock.lock(fx.paths().data1, {}), SaveLock::Result::Locked);
            const QString path = SaveLock::lockPathOf(fx.paths().data1);
            QByteArray info = readFile(path);
            const qsizetype eol = info.indexOf('\n');
            QVERIFY(eol > 0);
            info = QByteArray::number(deadPid) + info.mid(eol);
            // Leave the file behind as a crashed program would.
            lock.unlock();
            QVERIFY(writeFile(path, info));
        }
        const CliRun run =
            runCli({QStringLiteral("resave"), fx.gamePath(), QStringLiteral("--scenario"), QStringLiteral("3")});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(SaveLock::lockPathOf(fx.paths().data1)));
        auto s = openId(fx.gamePath(), 3);
        QVERIFY(s);

        // A lock file its program never got to fill in (killed right after making it).
        const QString path = SaveLock::lockPathOf(fx.paths().data1);
        QVERIFY(writeFile(path, {}));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        }
        SaveLock lock;
        QCOMPARE(lock.lock(fx.paths().data1, {}, 100), SaveLock::Result::Locked);
    }

    // DATA1.S13 cut short inside a scenario: a save into the archive is refused naming it, and
    // nothing is written, so the damaged scenario never opens holding another one's bytes.
    void appendsNeverReviveADamagedScenario()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        setSaveJournalFolder(fx.scratch(QStringLiteral("backups")));
        // The scenario stored last in DATA1.S13.
        int last = -1;
        TKT_DataEntry lastEntry{};
        for (int id = -1; id <= 10; ++id) {
            TKT_DataEntry e;
            QVERIFY(ReadDataEntry(fx.paths().data0, SecnEntryPos(id), e, nullptr));
            if (e.Pos > lastEntry.Pos) {
                last = id;
                lastEntry = e;
            }
        }
        const int other = last == 2 ? 3 : 2;
        auto s = openId(fx.gamePath(), other);
        QVERIFY(s);
        QByteArray data1 = readFile(fx.paths().data1);
        data1.truncate(qsizetype(lastEntry.Pos + lastEntry.Len / 2));
        QVERIFY(writeFile(fx.paths().data1, data1));
        QVERIFY(!openId(fx.gamePath(), last));

        const QStringList files{fx.paths().data1, fx.paths().data0};
        const FileSet before = snapshot(files);
        edit(*s, 5);
        SaveOptions force;
        force.force = true; // the cut is a change outside too; the damage check holds regardless
        const SecnOutcome r = SaveSecn(*s, TableStore::AllTables, nullptr, force);
        QCOMPARE(r.error, SecnError::DamagedArchive);
        QCOMPARE(r.damaged, secnName(last));
        const QString text = secnFailureText(r, true);
        QVERIFY(text.contains(secnName(last)) && text.contains(QStringLiteral("恢复备份…")));
        QVERIFY(snapshot(files) == before);
        QVERIFY(!openId(fx.gamePath(), last));
    }
};

QTEST_GUILESS_MAIN(TestSaveCrash)
#include "tst_save_crash.moc"
