#pragma once
// 武将所属城市对调 (city membership swap): every officer of city A moves to city B and every
// officer of B to A, and the two cities exchange their governor, their three ministers and their
// corps. The cities' own data (money, food, facilities …) stay where they are.

#include "model/scenario.h"
#include "ops/gen_rep.h"

#include <QString>
#include <QStringList>

namespace trell {

// The chooser item that stands for no city ("无") is the one after the last city.
inline constexpr int kCityNoneItem = kCityCount;

enum class CityRepCheck { Ok, NoneCity, SameCity };
// Checks two chooser selections (city ids; kCityNoneItem or anything outside 0 to 59 is "无").
CityRepCheck checkCityRep(int cityA, int cityB);
// The error box text ("所属于城市不能为空，或指定为无！！！" …); empty for Ok.
QString cityRepCheckMessage(CityRepCheck c);
// The confirmation question of the command "所属对换".
QString cityRepQuestion(const QStringList& cityNames, int cityA, int cityB);

// CityRep: moves the officers of the loaded mode's table between source city A and target city B
// and exchanges the two cities' PrefectGen, JSMinister, NZMinister, MtMinister and CorpsID.
// Appends the header, one line per moved officer (category 30) and one per changed city field
// (category 31) to `log`. Refuses (false, nothing changed or logged) unless the mode is PK shared
// or PK independent and A and B are two different city ids.
bool CityRep(Scenario& s, const QStringList& generalNames, const QStringList& cityNames, int cityA, int cityB,
             QStringList& log);

// The command as the button runs it: CityRep with a fresh log. No history line is written.
RepRunResult runCityRep(Scenario& s, const QStringList& generalNames, const QStringList& cityNames, int cityA,
                        int cityB);

} // namespace trell
