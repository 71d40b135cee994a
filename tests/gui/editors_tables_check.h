#pragma once
// A check the tests of the table editors share: a multi-record edit through a dialog, end to end,
// compared byte for byte with what it should have written, then undone and compared with the
// scenario as it was.

#include "gui/base/doc_undo_stack.h"
#include "gui_fixture.h"

#include <QTest>

#include <memory>

namespace trell::test {

// Drives dialog D on the records `ids` of `list` (the first one current); `expect` applies to a
// copy of the scenario exactly what the edit should change. Afterwards every byte of the scenario
// must equal that copy's; after undo every byte must be as before.
template <class D>
void editAndUndo(MainFixture& fx, const QString& list, const QList<int>& ids, std::function<void(D*)> drive,
                 const std::function<void(Scenario&)>& expect)
{
    Scenario& s = fx.w().scenario();
    const QByteArray before = scenarioImage(s);
    auto expected = std::make_unique<Scenario>(s);
    expect(*expected);
    QCOMPARE(edit<D>(fx, list, ids, std::move(drive)), int(QDialog::Accepted));
    QVERIFY2(scenarioImage(s) == scenarioImage(*expected), "the edit wrote other bytes than expected");
    QVERIFY2(scenarioImage(s) != before, "the edit changed nothing");
    QVERIFY(fx.w().isModified());
    fx.w().undoStack().undo();
    QVERIFY2(scenarioImage(s) == before, "undo did not restore every byte");
}

} // namespace trell::test
