#pragma once
// What the demo scenarios hold: deterministic, plausible tables whose ids reference each other
// (officers with relations, forces whose rulers exist, cities with governors …), the matching
// name lists, a base-game blob and a registered-officer save.

#include "model/scenario.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace trell::demo {

// Fills every table of `mode` (stSharePK or stSecPK) for scenario `secId` (−1 the shared
// scenario, 0 to 10 built-in, DLC ids). Deterministic: the same arguments give the same bytes.
void fillTables(Scenario& s, TKT_SecMode mode, int secId);

// A complete raw blob of a PK scenario: kind word, 305 at offset 8, 6948 at offset 16, the tables
// of fillTables, and a deterministic filler in every byte that no table covers.
QByteArray makeBlob(TKT_SecMode mode, int secId);

// A raw base-game blob (stDefSec, 638212 bytes) with plausible officers, forces, cities, war scenes
// and the other tables of that layout; a source for the imports.
QByteArray makeBaseGameBlob();

// The game's registered-officer save (editdata_pk.s13): "BushouCustom", 1000 records at 62080,
// some of them used, names in Big5.
QByteArray makeRegisteredOfficerSave();

// Name lists for the demo's DataRes folder (file name such as "武将.txt" → lines), matching the
// demo tables.
std::vector<std::pair<QString, QStringList>> nameLists();

} // namespace trell::demo
