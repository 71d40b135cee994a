#pragma once
// 武将对换 (officer swap): two officer slots trade their records and their names, and every
// officer-id field of the scenario that named one of them is rewritten to name the other, so that
// every reference still points at the same person. Pairs run singly or as a batch; every rewrite
// is logged as "operation|description|category" (RepLogLst).

#include "model/scenario.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace trell {

// What one swap run did (a single swap, a batch or a city swap).
struct RepRunResult {
    QStringList log;           // the new RepLogLst: every line of the run, in order
    QStringList history;       // lines for the history memo (对换历史记录)
    bool itemsChanged = false; // ItemsChanged: some item's holder or former holder was rewritten
    int swapped = 0;           // pairs actually exchanged
};

// What one GenRep call did.
struct GenRepOutcome {
    bool swapped = false;      // false: refused, nothing changed
    bool itemsChanged = false; // ItemsChanged
};

// An officer id of the loaded officer tables: 0 to 2164.
bool isGeneralId(std::int64_t id);

// The display name of officer `id`: its line of the officer name list, the id in decimal past the
// end of the list, empty for 65535 past the end.
QString generalName(const QStringList& generalNames, std::int64_t id);

// GenRep: exchanges officers `source` (S) and `target` (T) in the officer table of the loaded
// mode (PK shared or PK independent) and in the officer name list, then rewrites S ↔ T in every
// officer-id field of the mode's tables: the officers' relations, bonds, refused ruler and
// affinity entries, the forces' rulers and ministers, the corps' leaders (PK independent), the
// cities' governors and ministers, the items' holders and former holders, the global info's Han
// emperor, lp4C and recommended officers, and the prestige records' inherent officers (PK
// shared). Appends the header line and one line per rewritten field to `log`. Refuses (returns
// swapped = false, changes nothing, logs nothing) unless the mode is PK shared or PK independent
// and S and T are two different officer ids. The name list is padded with decimal ids when it is
// shorter than the ids, so that the names always move with the records.
GenRepOutcome GenRep(Scenario& s, QStringList& generalNames, int source, int target, QStringList& log);

// ---------------------------------------------------------------- single swap ("武将对换")

enum class RepCheck { Ok, SameGeneral, BadId };
RepCheck checkRep(std::int64_t source, std::int64_t target);
// The error box text for a refused swap ("同一个武将不能进行对换操作！！！" …); empty for Ok.
QString repCheckMessage(RepCheck c);
// The confirmation question of a single swap.
QString repQuestion(const QStringList& generalNames, int source, int target);
// "武将对换：源武将【S：nameS】与目标武将【T：nameT】", the history line of a swap or an added row.
QString repHistoryLine(int source, const QString& sourceName, int target, const QString& targetName);

// One swap as the button "武将对换" runs it: GenRep with a fresh log and the history line.
// A refused pair gives swapped = 0, no log lines and no history.
RepRunResult runRep(Scenario& s, QStringList& generalNames, int source, int target);

// ---------------------------------------------------------------- batch ("批量对换")

// One row of the batch list lvRepBat: the source and target ids as typed.
struct RepBatchRow {
    QString source; // "源"
    QString target; // "目标"
};

// Parses the id text of a batch row: a decimal officer id 0 to 2164, else −1.
int parseGeneralId(const QString& text);

enum class RepBatchCheck { Ok, BadId, SameGeneral, Duplicate };
// Checks a pair before it is added to the batch list: both ids 0 to 2164, different, and not
// already in the list in the same direction (the reverse pair is a different row).
RepBatchCheck checkRepBatchAdd(const QString& source, const QString& target, const std::vector<RepBatchRow>& rows);
// The error box text for a refused row; empty for Ok.
QString repBatchAddMessage(RepBatchCheck c);
// The history line of a batch row that cannot run: "武将对换出错：武将ID【src】与【tgt】".
QString repBatchErrorLine(const RepBatchRow& row);

// A batch run ("批对换"): the rows in list order, each on the result of the ones before. A row
// whose ids are not two different officer ids gets the error history line and is skipped; every
// other row gets its history line (names as they are just before its swap) and its GenRep lines.
RepRunResult runRepBatch(Scenario& s, QStringList& generalNames, const std::vector<RepBatchRow>& rows);

// ---------------------------------------------------------------- explanation

// The lines of the group "武将对换与城市对调说明", in order; `highlighted` lines are drawn in blue.
struct RepExplanationLine {
    QString text;
    bool highlighted = false;
};
std::vector<RepExplanationLine> repExplanation();

} // namespace trell
