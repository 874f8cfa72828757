-- Properties of mixed lithologies: one rule per property for homogeneous mixtures and one for
-- layered ones.
local rules = {}
local properties = {}
local order = {}
local lithologies = nil

-- Equal below 1e-12, or within 1e-8 of the larger magnitude.
local function nearlyEqual(a, b)
    local d = math.abs(a - b)
    return d < 1e-12 or d <= 1e-8 * math.max(math.abs(a), math.abs(b))
end

function bmMixingAddRule(name, rule)
    rules[name] = rule
end

function bmMixingAddProperty(name, homogeneous, layered)
    if not properties[name] then
        order[#order + 1] = name
    end
    properties[name] = {homogeneous, layered}
end

function bmMixingRules()
    return rules
end

function bmMixingProperties()
    return order
end

function bmMixingPropertyRules(name)
    local p = properties[name]
    if p then
        return p[1], p[2]
    end
end

bmMixingAddRule("arithmetic", function(v, w)
    local s = 0
    for i = 1, #v do s = s + w[i] * v[i] end
    return s
end)
bmMixingAddRule("geometric", function(v, w)
    local p = 1
    for i = 1, #v do p = p * v[i] ^ w[i] end
    return p
end)
bmMixingAddRule("harmonic", function(v, w)
    local s = 0
    for i = 1, #v do s = s + w[i] / v[i] end
    return 1 / s
end)
bmMixingAddRule("sqrt", function(v, w)
    local s = 0
    for i = 1, #v do s = s + w[i] * math.sqrt(v[i]) end
    return s * s
end)

for _, name in ipairs({"rho", "phi0", "phic", "specHeat", "radHeat", "u", "th", "k"}) do
    bmMixingAddProperty(name, "arithmetic", "arithmetic")
end
bmMixingAddProperty("cond", "geometric", "harmonic")

-- The lithology list of this environment, with the properties of the lithologies to mix.
function bmMixingInitEnvironment(propertyTable)
    lithologies = {}
    for id, values in pairs(propertyTable or {}) do
        lithologies[id] = values
    end
end

function bmMixingMixLithologies(ids, weights, layered)
    assert(lithologies, tr("Ambiente de mistura de litologias não iniciado"))
    assert(#ids == #weights, tr("Listas de litologias e de frações de tamanhos diferentes ao misturar litologias"))
    local total = 0
    for i = 1, #weights do total = total + weights[i] end
    assert(nearlyEqual(total, 1.0), tr("As frações das litologias não somam 1 ao misturar litologias"))
    for i = 1, #ids do
        assert(lithologies[ids[i]], tr("Id de litologia desconhecido ao misturar litologias"))
    end
    local result = {}
    for _, name in ipairs(order) do
        local values = {}
        local complete = true
        for i = 1, #ids do
            local v = lithologies[ids[i]][name]
            if v == nil then
                complete = false
                break
            end
            values[i] = v
        end
        if complete then
            local rule = rules[properties[name][layered and 2 or 1]]
            result[name] = rule(values, weights)
        end
    end
    return result
end
