#pragma once
// "所选初始化": resetting the selected tactics to the template (PK shared), and emptying the
// selected corps or forces of a PK independent scenario together with the links that point at
// them.

#include "model/scenario.h"

#include <QString>

#include <vector>

namespace trell {

// Whether the list popup shows "所选初始化" for the list (by its name or its Tag) in the mode:
// lvPower (10) and lvCorps (8) in a PK independent scenario, lvTactic (5) in a PK shared one.
bool initSelectedVisible(const QString& listName, TKT_SecMode mode);
bool initSelectedVisible(int listTag, TKT_SecMode mode);

// The confirmation of "所选初始化" on a list; empty texts for a list without the command.
struct InitQuestion {
    QString text;
    QString title;
};
InitQuestion initQuestion(const QString& listName);

// What a reset changed, for rewriting the rows of the filled lists (ids in processing order).
struct InitResult {
    std::vector<int> records;  // the records of the list that were reset
    std::vector<int> generals; // officers that lost their corps
    std::vector<int> cities;   // cities that lost their corps
    std::vector<int> items;    // items that lost their holding force
    std::vector<int> corps;    // corps that lost their force (force reset)
};

// Tactics: each selected tactic that the template holds becomes the template's record; a tactic
// beyond the template is left alone. Any loaded mode with tactics (PK shared).
InitResult initTactics(Scenario& s, const std::vector<TS13Tactic>& tplTacticArr, const std::vector<int>& tactics);

// Corps (PK independent only): a corps with a governor first unlinks the officers and cities
// that belong to it; every selected corps is then emptied (PowerID 255, leaders 65535).
InitResult initCorps(Scenario& s, const std::vector<int>& corps);

// Forces (PK independent only): forces 44 to 49 are skipped. A force with a ruler first unlinks
// its corps (PowerID 255, Governor 65535), the officers and cities of those corps and the items
// it holds; every other selected force is then emptied field by field (colour, requester,
// coalition flag, misdeed and diplomacy times are kept).
InitResult initForces(Scenario& s, const std::vector<int>& forces);

} // namespace trell
