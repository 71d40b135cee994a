#pragma once
// Lua 5.4 scripts over a scenario: modders change many records by a rule.
//
//     for _, r in ipairs(scenario.list("lvGeneral")) do
//         if r.Corps == 3 then r.InitForce = math.min(r.InitForce + 5, 100) end
//     end
//
// A script sees the scenario only through the list descriptions and the field descriptors:
// `scenario.mode`, `scenario.list(name)` (the records of a list in id order), `scenario.record`,
// `scenario.count`, `scenario.find(list, predicate)`, a record's `id`, `list` and fields by name,
// `record:text(caption)` for what the list shows, `names.officer(id)` and the other name lists,
// `print` and `arg`. A write is checked at once against the field's width and the range its
// editor accepts (or its none value); the error names the script line, the record and the field.
// Only the base, string, table, math and utf8 libraries are there (no io, os, package, require,
// debug, dofile, loadfile; `load` takes text only). An instruction count, a time limit and a
// memory cap stop a runaway script.
//
// A script that fails leaves the scenario exactly as it was: every write is journaled and taken
// back. docs/scripting.md describes the whole interface.

#include "check/scenario_diff.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace trell {

struct ScriptLimits {
    std::int64_t instructions = 500'000'000; // Lua VM instructions; 0: no limit
    int milliseconds = 30'000;               // wall time; 0: no limit
    std::size_t memoryBytes = 512u * 1024 * 1024;
};

struct ScriptInput {
    QString name;       // the script's file name ("raise_force3.lua"): messages name it
    QByteArray source;  // the script text (UTF-8)
    QList<QPair<QString, QString>> args; // reach the script as arg.KEY = "VALUE"
    ScriptLimits limits;
};

struct ScriptResult {
    bool ok = false;
    QString error;        // why it failed, with the script line ("raise.lua:7: lvGeneral 12 InitForce：…")
    int line = 0;         // the script line of the error; 0 when none applies
    bool stopped = false; // a limit stopped it
    QString output;       // what print() wrote
    int writes = 0;       // writes that changed a field
};

// Runs the script on `s`. On failure every write is taken back and `s` is as it was.
ScriptResult runScript(Scenario& s, const RefLists& names, const ScriptInput& in);

// Runs the script on a copy of `s` and lists the fields it would change (as the compare lists
// differences: a is the present value, b the script's). `s` is not changed.
ScriptResult dryRunScript(const Scenario& s, const RefLists& names, const ScriptInput& in, ScenarioDiff& changes);

// The name of the document command a run is: "运行脚本 raise_force3.lua".
QString scriptCommandText(const QString& name);

} // namespace trell
