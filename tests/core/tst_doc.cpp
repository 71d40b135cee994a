// The document: every kind of command recorded, undone and redone to the exact bytes and names,
// the saved state followed through the history, record edits under the apply rule, and saves
// that store only what changed.

#include "container/scenario_io.h"
#include "container/table_directory.h"
#include "demo_fixture.h"
#include "doc/record_edit.h"
#include "doc/scenario_doc.h"
#include "ops/city_rep.h"
#include "ops/gen_ral.h"
#include "ops/gen_rep.h"
#include "ops/init_records.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace trell;
using namespace trell::test;

namespace {

struct State {
    QByteArray tables;
    QStringList names;
    bool operator==(const State& o) const { return tables == o.tables && names == o.names; }
};

State stateOf(const ScenarioDoc& d)
{
    return {tablesImage(d.scenario()), d.names()[nlGeneral]};
}

// A random edit of random records of a random table of the mode: random values and touched marks
// for a handful of numeric fields, the current record first.
RecordEdit randomEdit(const Scenario& s, QRandomGenerator& rng)
{
    const TKT_SecMode mode = s.mode();
    const auto order = secnSlotOrder(mode);
    RecordEdit e;
    e.slot = order[std::size_t(rng.bounded(int(order.size())))];
    e.type = secnRecordType(mode, e.slot);
    const int count = secnRecordCount(mode, e.slot);
    const int n = 1 + rng.bounded(std::min(count, 4));
    for (int k = 0; k < n; ++k)
        e.ids.push_back(rng.bounded(count));
    e.current = e.ids.front();
    const auto table = secnTableBytes(s, mode, e.slot);
    const std::uint32_t size = recordSize(e.type);
    e.currentRecord =
        QByteArray(reinterpret_cast<const char*>(table.data()) + std::size_t(e.current) * size, int(size));
    const auto& fields = fieldsOf(e.type);
    for (int k = 0; k < 3; ++k) {
        const FieldDesc& f = fields[std::size_t(rng.bounded(int(fields.size())))];
        if (f.isBytes)
            continue;
        const std::int64_t v =
            f.storableMin() + std::int64_t(rng.bounded(quint64(f.storableMax() - f.storableMin() + 1)));
        e.fields.push_back(FieldEdit{&f, v, rng.bounded(2) == 1});
    }
    return e;
}

// One command of a random kind, as the window runs it.
void randomCommand(ScenarioDoc& d, QRandomGenerator& rng)
{
    const TKT_SecMode mode = d.scenario().mode();
    const int officerA = rng.bounded(kGeneralCount), officerB = rng.bounded(kGeneralCount);
    switch (rng.bounded(9)) {
    case 0: {
        const RecordEdit e = randomEdit(d.scenario(), rng);
        d.run(QStringLiteral("修改"), [&](Scenario& s, QStringList&) { applyRecordEdit(s, e); });
        break;
    }
    case 1: {
        RepRunResult r;
        d.run(
            QStringLiteral("武将对换"), [&](Scenario& s, QStringList& n) { r = runRep(s, n, officerA, officerB); },
            &r.history);
        break;
    }
    case 2: {
        std::vector<RepBatchRow> rows;
        for (int k = 0; k < 5; ++k)
            rows.push_back({QString::number(rng.bounded(kGeneralCount)), QString::number(rng.bounded(kGeneralCount))});
        RepRunResult r;
        d.run(
            QStringLiteral("批量对换"), [&](Scenario& s, QStringList& n) { r = runRepBatch(s, n, rows); }, &r.history);
        break;
    }
    case 3: {
        const int a = rng.bounded(kCityCount), b = rng.bounded(kCityCount);
        d.run(QStringLiteral("城市对调"),
              [&](Scenario& s, QStringList& n) { runCityRep(s, n, d.names()[nlCity], a, b); });
        break;
    }
    case 4: {
        GenRalEdit e{rng.bounded(kGeneralCount), rng.bounded(256) - 128, true, rng.bounded(2) == 1};
        const std::vector<int> entries = {rng.bounded(kGenRalCount), rng.bounded(kGenRalCount)};
        d.run(QStringLiteral("修改亲近感"),
              [&](Scenario& s, QStringList&) { applyGenRal(s, officerA, entries.front(), entries, e); });
        break;
    }
    case 5:
        d.run(QStringLiteral("清除武将亲近感"), [&](Scenario& s, QStringList&) {
            Gen_ClearRal(s, {officerA, officerB});
        });
        break;
    case 6: {
        if (mode != stSharePK)
            break;
        NexusEdit e;
        for (int f = 0; f < kNexusFieldCount; ++f) {
            e.values[std::size_t(f)] = f >= nxBondID1 ? rng.bounded(kBondCount) : rng.bounded(kGeneralCount);
            e.touched[std::size_t(f)] = rng.bounded(2) == 1;
        }
        d.run(QStringLiteral("修改人物关系"),
              [&](Scenario& s, QStringList&) { applyNexus(s, officerA, {officerA}, e); });
        break;
    }
    case 7:
        d.run(QStringLiteral("所选初始化"), [&](Scenario& s, QStringList&) {
            if (mode == stSharePK) {
                std::vector<TS13Tactic> templ(3);
                templ[1].Tech = 70;
                initTactics(s, templ, {0, 1, 2});
            } else if (rng.bounded(2)) {
                initCorps(s, {rng.bounded(kCorpsCount)});
            } else {
                initForces(s, {rng.bounded(kPowerCount)});
            }
        });
        break;
    default:
        // A command that changes nothing records nothing.
        d.run(QStringLiteral("无变化"), [](Scenario&, QStringList&) {});
        break;
    }
}

} // namespace

class TestDoc : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DemoFixture> m_demo;

    // A document on scenario `id` of the demo folder, with the demo's names.
    std::unique_ptr<ScenarioDoc> open(int id)
    {
        auto d = std::make_unique<ScenarioDoc>();
        LoadInfoLst(d->names(), m_demo->paths().dataRes);
        if (!OpenSecn(d->scenario(), m_demo->gamePath(), id).ok())
            return nullptr;
        d->reset();
        return d;
    }

private Q_SLOTS:
    void init()
    {
        m_demo = std::make_unique<DemoFixture>();
        QVERIFY2(m_demo->ok(), qPrintable(m_demo->error()));
    }

    void randomHistory_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u}) {
            QTest::newRow(qPrintable(QStringLiteral("shared %1").arg(seed))) << -1 << seed;
            QTest::newRow(qPrintable(QStringLiteral("independent %1").arg(seed))) << 3 << seed;
        }
    }
    // Random sequences of every kind of command: undoing all of them gives the loaded tables and
    // names back, redoing all gives the final state, byte for byte; the saved state follows the
    // history, also after a save in the middle.
    void randomHistory()
    {
        QFETCH(int, scenario);
        QFETCH(quint32, seed);
        auto d = open(scenario);
        QVERIFY(d);
        QRandomGenerator rng(seed);
        const State loaded = stateOf(*d);
        QVERIFY(d->isClean());
        QSignalSpy clean(d.get(), &ScenarioDoc::cleanChanged);

        std::vector<State> states{loaded};
        for (int k = 0; k < 40; ++k) {
            const int before = d->count();
            randomCommand(*d, rng);
            if (d->count() > before)
                states.push_back(stateOf(*d));
            else
                QVERIFY(stateOf(*d) == states.back()); // nothing recorded: nothing changed
            if (k == 20) {
                const SecnOutcome o = d->save(nullptr);
                QVERIFY2(o.ok(), qPrintable(o.detail));
                QVERIFY(d->isClean());
            }
        }
        QVERIFY(d->count() == int(states.size()) - 1);
        QVERIFY(!clean.isEmpty());

        const State final = stateOf(*d);
        for (int i = d->count(); i > 0; --i) {
            d->undo();
            QVERIFY2(stateOf(*d) == states[std::size_t(i - 1)], qPrintable(QStringLiteral("undo to %1").arg(i - 1)));
        }
        QVERIFY(stateOf(*d) == loaded);
        QVERIFY(!d->canUndo());
        // The loaded state is not the saved one any more once a save happened in the middle.
        QCOMPARE(d->isClean(), d->count() == 0);
        for (int i = 0; i < d->count(); ++i) {
            d->redo();
            QVERIFY(stateOf(*d) == states[std::size_t(i + 1)]);
        }
        QVERIFY(stateOf(*d) == final);
        QVERIFY(!d->canRedo());

        // Saves in place after all these changes, and after undoing some, write what changed: the
        // file then reads back as the document.
        for (int undone : {0, 5}) {
            for (int i = 0; i < undone && d->canUndo(); ++i)
                d->undo();
            const SecnOutcome o = d->save(nullptr);
            QVERIFY2(o.ok(), qPrintable(o.detail));
            Scenario reread;
            QVERIFY(OpenSecn(reread, m_demo->gamePath(), scenario).ok());
            QVERIFY(reread.msSecData == d->scenario().msSecData);
        }
    }

    // What a save in place writes is known from the document's changes only while the file is as
    // the last save left it: a file changed by something else since is compared whole, and ends
    // up holding the scenario as the document has it.
    void saveInPlaceAfterAnOutsideChange()
    {
        auto d = open(-1);
        QVERIFY(d);
        auto force = [&](int v) {
            d->run(QStringLiteral("修改武将"),
                   [v](Scenario& s, QStringList&) { s.S13GeneralPKArr[5].InitForce = Byte(v); });
        };
        force(1);
        QVERIFY(d->save(nullptr).ok()); // appends the raw copy
        const QString data1 = m_demo->paths().data1;
        const qint64 far = d->scenario().SecInfo.S_Pos + d->scenario().msSecData.size() - 100;
        const QByteArray file = readFile(data1);
        QVERIFY(patchFile(data1, far, QByteArray(1, char(file[far] ^ 0x5A))));
        {
            QFile f(data1);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        force(2);
        QCOMPARE(d->save(nullptr).error, SecnError::ChangedOutside);
        QVERIFY(d->save(nullptr, SaveOptions{true, {}}).ok());
        Scenario reread;
        QVERIFY(OpenSecn(reread, m_demo->gamePath(), -1).ok());
        QVERIFY(reread.msSecData == d->scenario().msSecData);
        QCOMPARE(int(reread.S13GeneralPKArr[5].InitForce), 2);
    }

    // The saved state is the one after the save: undoing past it marks the document modified,
    // redoing back to it clean again; a new command after an undo drops the redo side and with
    // it an unreachable saved state.
    void cleanFollowsTheSave()
    {
        auto d = open(-1);
        QVERIFY(d);
        auto force = [&](int v) {
            d->run(QStringLiteral("修改武将"),
                   [v](Scenario& s, QStringList&) { s.S13GeneralPKArr[5].InitForce = Byte(v); });
        };
        force(1);
        force(2);
        QVERIFY(!d->isClean());
        QVERIFY(d->save(nullptr).ok());
        QVERIFY(d->isClean());
        d->undo();
        QVERIFY(!d->isClean());
        d->redo();
        QVERIFY(d->isClean());
        d->undo();
        force(3); // the saved state (2) can no longer be reached
        QVERIFY(!d->isClean());
        d->undo();
        QVERIFY(!d->isClean());
        QCOMPARE(int(d->scenario().S13GeneralPKArr[5].InitForce), 1);
        d->reset();
        QVERIFY(d->isClean());
        QCOMPARE(d->count(), 0);
    }

    // What a command reports, and what a save stores: the changed records only, and the blob is
    // then what storing every table would give.
    void reportsAndStores()
    {
        auto d = open(-1);
        QVERIFY(d);
        const DocChange c = d->run(QStringLiteral("修改武将"), [](Scenario& s, QStringList& names) {
            s.S13GeneralPKArr[7].InitForce ^= 1;
            s.S13GeneralPKArr[9].Loyal ^= 1;
            s.S13CityArr[2].Money ^= 1;
            names[7] += QStringLiteral("甲");
        });
        QCOMPARE(c.records[slotGeneral], (std::vector<int>{7, 9}));
        QCOMPARE(c.records[slotCity], (std::vector<int>{2}));
        QCOMPARE(c.nameLines, (std::vector<int>{7}));
        QCOMPARE(d->unstoredRecords(), 3);
        QVERIFY(d->undoCommand()->bytesHeld() < 512);

        Scenario full = d->scenario();
        QVERIFY(StoreSecnTables(full, full.mode()));
        d->storeChanged();
        QCOMPARE(d->unstoredRecords(), 0);
        QVERIFY(d->scenario().msSecData == full.msSecData);
        // Undo leaves records to store again.
        d->undo();
        QCOMPARE(d->unstoredRecords(), 3);
        QVERIFY(d->exportTo(m_demo->scratch(QStringLiteral("out.s13")), nullptr).ok());
        Scenario again = d->scenario();
        QVERIFY(StoreSecnTables(again, again.mode()));
        QVERIFY(again.msSecData == d->scenario().msSecData);
    }

    // The apply rule without widgets: touched fields reach all, untouched ones keep each record's
    // value unless the value read back differs from the current record's; bad input refused.
    void recordEditRule()
    {
        auto d = open(-1);
        QVERIFY(d);
        Scenario& s = d->scenario();
        for (int id : {30, 31, 32}) {
            s.S13GeneralPKArr[std::size_t(id)].InitForce = Byte(id);
            s.S13GeneralPKArr[std::size_t(id)].Loyal = Byte(id);
            s.S13GeneralPKArr[std::size_t(id)].Merit = Word(id);
        }
        RecordEdit e;
        e.slot = slotGeneral;
        e.type = RecordType::PKS_General;
        e.ids = {30, 31, 32};
        e.current = 30;
        e.currentRecord = QByteArray(reinterpret_cast<const char*>(&s.S13GeneralPKArr[30]), sizeof(TS13PKS_General));
        e.fields = {{findField(e.type, "InitForce"), 30, true}, // touched, equal to the current: written
                    {findField(e.type, "Loyal"), 30, false},    // untouched, equal: kept per record
                    {findField(e.type, "Merit"), 99, false}};   // untouched, different: written
        QVERIFY(applyRecordEdit(s, e));
        for (int id : {30, 31, 32}) {
            QCOMPARE(int(s.S13GeneralPKArr[std::size_t(id)].InitForce), 30);
            QCOMPARE(int(s.S13GeneralPKArr[std::size_t(id)].Loyal), id);
            QCOMPARE(int(s.S13GeneralPKArr[std::size_t(id)].Merit), 99);
        }
        RecordEdit wrong = e;
        wrong.type = RecordType::City;
        QVERIFY(!applyRecordEdit(s, wrong));
        RecordEdit outside = e;
        outside.current = kGeneralCount;
        QVERIFY(!applyRecordEdit(s, outside));
    }
};

QTEST_GUILESS_MAIN(TestDoc)
#include "tst_doc.moc"
