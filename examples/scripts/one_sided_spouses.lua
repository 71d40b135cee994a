-- one_sided_spouses.lua: lists the one-sided spouse links: officer A names B as a spouse
-- (Wife1, Wife2 or Wife3) but B does not name A. It changes nothing.
--
--   trellmoor-cli run examples/scripts/one_sided_spouses.lua GAME --scenario -1
--
-- One line per link: A's id and name, the field, B's id and name.

local NONE = 65535
local officers = scenario.mode == "stSecPK" and "lvI_General" or "lvGeneral"
local list = scenario.list(officers)

local function names_spouse(o, id)
    return o.Wife1 == id or o.Wife2 == id or o.Wife3 == id
end

local found = 0
for _, a in ipairs(list) do
    for _, field in ipairs({ "Wife1", "Wife2", "Wife3" }) do
        local b = a[field]
        if b ~= NONE then
            local other = list[b + 1] -- lists are 1-based, ids from 0
            if not other or not names_spouse(other, a.id) then
                found = found + 1
                print(string.format("%d\t%s\t%s\t%d\t%s", a.id, names.officer(a.id) or "", field, b,
                    names.officer(b) or ""))
            end
        end
    end
end
print(string.format("%d one-sided spouse link(s)", found))
