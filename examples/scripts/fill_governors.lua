-- fill_governors.lua: gives every city without a governor (太守) an officer of its force who is
-- in that city.
--
--   trellmoor-cli run examples/scripts/fill_governors.lua GAME --scenario 101 -o out.s13
--
-- A city without a governor holds 65535 in PrefectGen. The candidates are the active officers
-- (State 3, 现役) whose city (TheCIty) is that city, of the city's force, who govern no other
-- city; the one with the most merit (Merit) wins, the lower id on a tie. The force of a city or
-- an officer is that of its corps: through the corps table in an independent scenario, the corps
-- number itself in the shared scenario (which stores no corps table). Cities of no force
-- (CorpsID 255) are left alone.

local NONE = 65535
local ACTIVE = 3
local officers = scenario.mode == "stSecPK" and "lvI_General" or "lvGeneral"

local function forceOfCorps(corps)
    if corps == 255 then
        return nil
    end
    if scenario.mode ~= "stSecPK" then
        return corps
    end
    local c = scenario.record("lvCorps", corps)
    if not c or c.PowerID == 255 then
        return nil
    end
    return c.PowerID
end

local governing = {}
for _, city in ipairs(scenario.list("lvCity")) do
    if city.PrefectGen ~= NONE then
        governing[city.PrefectGen] = true
    end
end

local filled = 0
for _, city in ipairs(scenario.list("lvCity")) do
    local force = forceOfCorps(city.CorpsID)
    if city.PrefectGen == NONE and force then
        local best
        for _, o in ipairs(scenario.find(officers, function(o)
            return o.TheCIty == city.id and o.State == ACTIVE and not governing[o.id]
        end)) do
            if forceOfCorps(o.Corps) == force and (not best or o.Merit > best.Merit) then
                best = o
            end
        end
        if best then
            city.PrefectGen = best.id
            governing[best.id] = true
            filled = filled + 1
            print(string.format("%s\t%s", names.city(city.id), names.officer(best.id)))
        end
    end
end
print(string.format("%d city/cities given a governor", filled))
