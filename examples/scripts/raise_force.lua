-- raise_force.lua: raises one stat of every officer of a force, with a cap.
--
--   trellmoor-cli run examples/scripts/raise_force.lua GAME --scenario -1 \
--       --arg force=3 --arg field=InitForce --arg add=5 --arg cap=100 -o out.s13
--
-- Arguments (all optional): force (default 3), field (default InitForce: 武力), add (default 5),
-- cap (default 100). A force's officers are those of its corps: in an independent scenario the
-- corps table names each corps' force (PowerID); the shared scenario stores no corps table, so
-- there an officer belongs to the force whose number its Corps field holds.
-- The stats (InitGovern, InitForce, InitIntellect, InitPolitic) are stored in shared scenarios only.

local force = tonumber(arg.force or "3")
local field = arg.field or "InitForce"
local add = tonumber(arg.add or "5")
local cap = tonumber(arg.cap or "100")
assert(force and add and cap, "force, add and cap must be numbers")

local officers = scenario.mode == "stSecPK" and "lvI_General" or "lvGeneral"

-- The force of a corps number.
local function forceOfCorps(corps)
    if scenario.mode ~= "stSecPK" then
        return corps
    end
    local c = scenario.record("lvCorps", corps)
    return c and c.PowerID or nil
end

local raised = 0
for _, r in ipairs(scenario.list(officers)) do
    if forceOfCorps(r.Corps) == force then
        local before = r[field]
        local after = math.min(before + add, cap)
        if after > before then
            r[field] = after
            raised = raised + 1
            print(string.format("%d\t%s\t%s %d -> %d", r.id, names.officer(r.id), field, before, after))
        end
    end
end
print(string.format("%d officer(s) of force %d raised", raised, force))
