// Saves into the game's own files that cannot half-fail: the backup made before the first write
// of a session, a write cut short (by the file layer's test hook) taken back byte for byte, the
// backup put back when that fails too, the reason of a failure in the user's terms, and backups
// listed, limited and restored. These hold as root too: nothing here relies on permission bits.

#include "container/scenario_io.h"
#include "demo_fixture.h"
#include "util/backup.h"
#include "util/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace trell;
using namespace trell::test;

namespace {

// A save that goes ahead over changes made outside (the user's "仍然保存", --force).
SaveOptions forced()
{
    SaveOptions o;
    o.force = true;
    return o;
}

constexpr int kFile = 1000; // open() of a stand-alone file

std::unique_ptr<Scenario> open(const QString& fileName, int id)
{
    auto s = std::make_unique<Scenario>();
    const SecnOutcome r = id == kFile ? openSecFile(*s, fileName) : OpenSecn(*s, fileName, id);
    if (!r.ok())
        qWarning("open failed: %s", qPrintable(r.detail));
    return r.ok() ? std::move(s) : nullptr;
}

// An edit as the editor makes it, so that a save writes other bytes than the file holds: the
// global info and a city, and a field of every officer, so that a save in place, which writes only
// the blocks that differ, writes one small run and then one of most of the officer table.
void edit(Scenario& s, int value)
{
    s.S13GlobalInfo.BegYear = Word(value);
    s.S13CityArr[3].Local = Byte(value);
    for (auto& g : s.S13GeneralPKArr)
        g.InitForce = Byte(value);
    for (auto& g : s.S13GeneralPKI_Arr)
        g.YiLi = Byte(value);
}

// Disarms the file layer's write cut however the test ends.
struct WriteCut {
    WriteCut(qint64 afterBytes, int failures, const QString& fileName)
    {
        setWriteCutForTests(afterBytes, failures, fileName);
    }
    ~WriteCut() { clearWriteCutForTests(); }
    WriteCut(const WriteCut&) = delete;
    WriteCut& operator=(const WriteCut&) = delete;
};

// Zero bytes after a blob written at `end`: the DLC and archive paddings.
qint64 padAfter(qint64 end, int extra)
{
    return (16 - end % 16) % 16 + extra;
}

} // namespace

class TestSafeWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { clearWriteCutForTests(); }

    // A save in place writes only what differs from the file; the file then holds the scenario's
    // bytes whole, also where something else changed it since the last save.
    void inPlaceSaveLeavesTheWholeScenario()
    {
        DemoFixture fx;
        QVERIFY2(fx.ok(), qPrintable(fx.error()));
        auto s = open(fx.gamePath(), -1);
        QVERIFY(s);
        edit(*s, 11);
        QVERIFY(SaveSecn(*s).ok()); // the first save appends a raw copy
        const qint64 at = s->SecInfo.S_Pos;
        const QByteArray before = readFile(fx.paths().data1);
        const qint64 far = at + s->msSecData.size() - 100;
        QVERIFY(patchFile(fx.paths().data1, far, QByteArray(1, char(before[far] ^ 0x5A))));
        {
            // File times are coarse (a few milliseconds): make the outside change visible as one.
            QFile f(fx.paths().data1);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }

        s->S13CityArr[5].Money = Word(s->S13CityArr[5].Money + 1);
        QCOMPARE(SaveSecn(*s).error, SecnError::ChangedOutside);
        QVERIFY(SaveSecn(*s, TableStore::AllTables, nullptr, forced()).ok());
        QCOMPARE(s->SecInfo.S_Pos, at);
        const QByteArray after = readFile(fx.paths().data1);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after.mid(at, s->msSecData.size()) == s->msSecData);
        QVERIFY(after.left(at) == before.left(at));
    }

    // A write cut short anywhere in a save leaves every game file as it was before that save,
    // says so, and keeps the session's backup, which holds the files as they were before the
    // session's first save.
    void cutWritesAreTakenBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("savedBefore"); // one successful save earlier in the session
        QTest::addColumn<QString>("cutFile");
        QTest::addColumn<qint64>("cutAfter");
        QTest::newRow("DATA1.S13 in place, first bytes") << -1 << true << "DATA1.S13" << qint64(0);
        QTest::newRow("DATA1.S13 in place, half-way") << 4 << true << "DATA1.S13" << qint64(400000);
        QTest::newRow("DATA1.S13 append, half-way") << 0 << false << "DATA1.S13" << qint64(500000);
        QTest::newRow("DATA1.S13 append, padding") << 0 << false << "DATA1.S13" << qint64(879048 + 3);
        QTest::newRow("DATA0.S13 entry after the append") << 10 << false << "DATA0.S13" << qint64(9);
        QTest::newRow("DLC first save, blob") << 34 << false << "D00165.bin" << qint64(100000);
        QTest::newRow("DLC first save, header")
            << 34 << false << "D00165.bin" << qint64(879048 + padAfter(2048 + 879048, 48) + 5);
        QTest::newRow("DLC saved before, blob") << 34 << true << "D00165.bin" << qint64(700000);
        QTest::newRow("DLC stored raw, first bytes") << 102 << false << "D01807.bin" << qint64(0);
    }
    void cutWritesAreTakenBack()
    {
        QFETCH(int, id);
        QFETCH(bool, savedBefore);
        QFETCH(QString, cutFile);
        QFETCH(qint64, cutAfter);
        DemoFixture fx;
        QVERIFY2(fx.ok(), qPrintable(fx.error()));
        const bool dlc = isDlcId(id);
        const QStringList files = dlc ? QStringList{fx.dlc(id)} : QStringList{fx.paths().data1, fx.paths().data0};
        QByteArrayList original;
        for (const QString& f : files)
            original << readFile(f);

        BackupSession session(fx.scratch(QStringLiteral("backups")));
        auto s = open(dlc ? fx.dlc(id) : fx.gamePath(), id);
        QVERIFY(s);
        if (savedBefore) {
            edit(*s, 11);
            const SecnOutcome first = SaveSecn(*s, TableStore::AllTables, &session);
            QVERIFY2(first.ok(), qPrintable(first.detail));
        }
        QByteArrayList before;
        for (const QString& f : files)
            before << readFile(f);

        edit(*s, 22);
        SecnOutcome r;
        {
            const WriteCut cut(cutAfter, 1, cutFile);
            r = SaveSecn(*s, TableStore::AllTables, &session);
            QVERIFY(writeCutHappenedForTests());
        }
        QCOMPARE(r.error, SecnError::Io);
        QCOMPARE(r.result, -1);
        QCOMPARE(r.recovery, SaveRecovery::TakenBack);
        QVERIFY(r.detail.contains(QLatin1String("test hook")));
        for (qsizetype i = 0; i < files.size(); ++i)
            QVERIFY2(readFile(files[i]) == before[i], qPrintable(files[i]));

        // The backup stays, and holds the files as they were before the session's first save.
        const QList<BackupEntry> backups = session.list(files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(r.backupPath, backups[0].copies.front());
        for (qsizetype i = 0; i < files.size(); ++i)
            QVERIFY(readFile(backups[0].copies[i]) == original[i]);
        const QString text = secnFailureText(r, true);
        QVERIFY2(text.contains(QStringLiteral("已自动恢复为保存前的文件")), qPrintable(text));

        // Nothing is left half-done: the same save goes through afterwards and the file opens.
        const SecnOutcome again = SaveSecn(*s, TableStore::AllTables, &session);
        QVERIFY2(again.ok(), qPrintable(again.detail));
        auto reopened = open(dlc ? fx.dlc(id) : fx.gamePath(), id);
        QVERIFY(reopened);
        QCOMPARE(int(reopened->S13GlobalInfo.BegYear), 22);
        QCOMPARE(session.list(files).size(), 1); // one backup per session
    }

    // When the write cannot be taken back either, the session's backup is put back; when even
    // that fails, the outcome names the backup, and restoring it gives the exact bytes.
    void backupIsPutBackWhenTakingBackFails()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QString path = fx.dlc(34);
        const QByteArray original = readFile(path);
        BackupSession session(fx.scratch(QStringLiteral("backups")));
        auto s = open(path, 34);
        QVERIFY(s);
        edit(*s, 5);

        SecnOutcome r;
        {
            const WriteCut cut(200000, 2, QStringLiteral("D00165.bin"));
            r = SaveSecn(*s, TableStore::AllTables, &session);
        }
        QCOMPARE(r.error, SecnError::Io);
        QCOMPARE(r.recovery, SaveRecovery::FromBackup);
        QVERIFY(readFile(path) == original);

        {
            const WriteCut cut(200000, 3, QStringLiteral("D00165.bin"));
            r = SaveSecn(*s, TableStore::AllTables, &session);
        }
        QCOMPARE(r.recovery, SaveRecovery::Failed);
        QVERIFY(readFile(path) != original); // left damaged: the user is told where the backup is
        QVERIFY(secnFailureText(r, true).contains(QDir::toNativeSeparators(r.backupPath)));
        const QList<BackupEntry> backups = session.list({path});
        QCOMPARE(backups.size(), 1);
        QVERIFY(readFile(backups[0].copies[0]) == original);
        const BackupOutcome restored = session.restore(backups[0]);
        QVERIFY2(restored.ok, qPrintable(restored.detail));
        QVERIFY(readFile(path) == original);
        QVERIFY(open(path, 34));
    }

    // A backup that cannot be made stops the save before anything is written.
    void failedBackupStopsTheSave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reason");
        QTest::newRow("a file where the backup folder must be") << "blocked" << int(FailReason::Other);
        QTest::newRow("copy cut short") << "cut" << int(FailReason::Other);
        QTest::newRow("DATA1.S13 is a folder") << "folder" << int(FailReason::IsDirectory);
    }
    void failedBackupStopsTheSave()
    {
        QFETCH(QString, how);
        QFETCH(int, reason);
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QString root = fx.scratch(QStringLiteral("backups"));
        BackupSession session(root);
        auto s = open(fx.gamePath(), -1);
        QVERIFY(s);
        edit(*s, 9);
        if (how == QLatin1String("blocked"))
            QVERIFY(writeFile(root, "not a folder"));
        if (how == QLatin1String("folder"))
            QVERIFY(QFile::remove(fx.paths().data1) && QDir().mkdir(fx.paths().data1));
        const QByteArray data0 = readFile(fx.paths().data0), data1 = readFile(fx.paths().data1);
        SecnOutcome r;
        {
            std::unique_ptr<WriteCut> cut;
            if (how == QLatin1String("cut"))
                cut = std::make_unique<WriteCut>(1000, 10, QString());
            r = SaveSecn(*s, TableStore::AllTables, &session);
        }
        QCOMPARE(r.error, SecnError::Backup);
        QCOMPARE(int(r.failReason()), reason);
        QCOMPARE(r.recovery, SaveRecovery::None);
        QVERIFY(!r.detail.isEmpty());
        QVERIFY(secnFailureText(r, true).startsWith(QStringLiteral("无法备份原文件")));
        QVERIFY(readFile(fx.paths().data0) == data0);
        QVERIFY(readFile(fx.paths().data1) == data1);
        if (how == QLatin1String("cut")) // no half copy is left to be offered later
            QVERIFY(session.list(backupFilesOf(s->SecInfo)).isEmpty());
    }

    // The reason of a failure comes from the real error: a folder where a file must be written,
    // a file that vanished, a full device.
    void reasonsFromRealErrors()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QString file = fx.scratch(QStringLiteral("mine.s13"));
        QVERIFY(QFile::copy(fx.paths().secFile, file));
        auto s = open(file, kFile);
        QVERIFY(s);

        // A folder where the stand-alone file was, and an export into a folder.
        QVERIFY(QFile::remove(file) && QDir().mkdir(file));
        SecnOutcome r = SaveSecn(*s);
        QCOMPARE(r.error, SecnError::Io);
        QCOMPARE(r.failReason(), FailReason::IsDirectory);
        QVERIFY(secnFailureText(r, true).startsWith(failReasonText(FailReason::IsDirectory)));
        r = exportSecn(*s, file);
        QCOMPARE(r.failReason(), FailReason::IsDirectory);
        QVERIFY(QFileInfo(file).isDir());

        // A DLC file that vanished after it was opened (and backed up by a first save): nothing
        // is created in its place, and the backup stays.
        BackupSession session(fx.scratch(QStringLiteral("backups")));
        auto dlc = open(fx.dlc(31), 31);
        QVERIFY(dlc);
        const QByteArray original = readFile(fx.dlc(31));
        QVERIFY(SaveSecn(*dlc, TableStore::AllTables, &session).ok());
        QVERIFY(QFile::remove(fx.dlc(31)));
        r = SaveSecn(*dlc, TableStore::AllTables, &session);
        QCOMPARE(r.error, SecnError::MissingFile);
        QCOMPARE(r.failReason(), FailReason::FileMissing);
        QVERIFY(secnFailureText(r, true).startsWith(QStringLiteral("文件不存在")));
        QVERIFY(!QFileInfo::exists(fx.dlc(31)));
        const QList<BackupEntry> backups = session.list({fx.dlc(31)});
        QCOMPARE(backups.size(), 1);
        QVERIFY(readFile(backups[0].copies[0]) == original);
        QVERIFY(session.restore(backups[0]).ok);
        QVERIFY(readFile(fx.dlc(31)) == original);

        // Opening: a folder in the file's place, damaged packed data.
        QCOMPARE(openSecFile(*s, file).failReason(), FailReason::IsDirectory);
        QVERIFY(patchFile(fx.dlc(32), 2048 + 8, QByteArray(64, '\x55')));
        r = OpenSecn(*s, fx.dlc(32), 32);
        QCOMPARE(r.failReason(), FailReason::Corrupted);
        QVERIFY(secnFailureText(r, false).startsWith(QStringLiteral("数据已损坏")));

        // A full device.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("this platform has no /dev/full");
        QFile full(QStringLiteral("/dev/full"));
        QString why;
        FailReason reason = FailReason::None;
        QVERIFY(openFile(full, QIODevice::WriteOnly | QIODevice::Unbuffered, &why, &reason));
        QVERIFY(!writeExact(full, 0, QByteArray(4096, 'x'), &why, &reason));
        QCOMPARE(reason, FailReason::DiskFull);
        QCOMPARE(failReasonText(reason), QStringLiteral("磁盘空间不足"));
        QVERIFY(!why.isEmpty());
    }

    // Backups are listed newest first with date and size, the oldest beyond the limit go, and a
    // restore puts back the exact bytes.
    void backupsAreListedLimitedAndRestored()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("scenario.s13"));
        const QString root = tmp.filePath(QStringLiteral("backups"));
        for (int v = 1; v <= 5; ++v) {
            QVERIFY(writeFile(file, QByteArray(100 * v, char('0' + v))));
            BackupSession session(root, 3); // a new session each time
            const BackupOutcome b = session.ensureBackup({file});
            QVERIFY2(b.ok, qPrintable(b.detail));
            QCOMPARE(b.entry.size, qint64(100 * v));
            QVERIFY(QFileInfo(b.entry.copies[0]).fileName().startsWith(QLatin1String("scenario_")));
            QVERIFY(QFileInfo(b.entry.copies[0]).fileName().endsWith(QLatin1String(".s13")));
            QCOMPARE(session.ensureBackup({file}).entry.stamp, b.entry.stamp); // once per session
        }
        BackupSession session(root, 3);
        const QList<BackupEntry> list = session.list({file});
        QCOMPARE(list.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const int v = 5 - i;
            QCOMPARE(list[i].size, qint64(100 * v));
            QVERIFY(readFile(list[i].copies[0]) == QByteArray(100 * v, char('0' + v)));
            QCOMPARE(list[i].targets[0], file);
            QVERIFY(list[i].time.isValid());
            if (i > 0)
                QVERIFY(list[i].time <= list[i - 1].time);
        }
        QCOMPARE(QDir(session.sourceFolder({file})).entryList(QDir::Files).size(), 4); // 3 copies + source.txt

        const BackupOutcome r = session.restore(list[2]);
        QVERIFY2(r.ok, qPrintable(r.detail));
        QVERIFY(readFile(file) == QByteArray(300, '3'));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 1); // no temporary left beside it
    }

    // The archive pair goes back together: after an append and an in-place save, restoring the
    // session's backup gives both files as they were, and the scenario opens as before.
    void archivePairIsRestoredTogether()
    {
        DemoFixture fx;
        QVERIFY(fx.ok());
        const QByteArray data0 = readFile(fx.paths().data0), data1 = readFile(fx.paths().data1);
        BackupSession session(fx.scratch(QStringLiteral("backups")));
        auto s = open(fx.gamePath(), 7);
        QVERIFY(s);
        const QByteArray blob = s->msSecData;
        edit(*s, 70);
        QVERIFY(SaveSecn(*s, TableStore::AllTables, &session).ok());
        edit(*s, 71);
        QVERIFY(SaveSecn(*s, TableStore::AllTables, &session).ok());
        QVERIFY(readFile(fx.paths().data0) != data0);

        const QStringList files = backupFilesOf(s->SecInfo);
        QCOMPARE(files, (QStringList{fx.paths().data1, fx.paths().data0}));
        const auto backup = session.sessionBackup(files);
        QVERIFY(backup);
        QCOMPARE(backup->copies.size(), 2);
        QCOMPARE(backup->size, qint64(data0.size() + data1.size()));
        QVERIFY(session.restore(*backup).ok);
        QVERIFY(readFile(fx.paths().data0) == data0);
        QVERIFY(readFile(fx.paths().data1) == data1);
        auto again = open(fx.gamePath(), 7);
        QVERIFY(again);
        QVERIFY(again->msSecData == blob);
    }
};

QTEST_GUILESS_MAIN(TestSafeWrites)
#include "tst_safe_writes.moc"
