-- Rules that mix the properties of lithologies, for homogeneous and layered mixtures.
LithoMixingRules = {tag = "LithoMixingRules"}
LithoMixingRules.__index = LithoMixingRules

local standardRuleNames = {"arithmetic", "geometric", "harmonic", "sqrt"}
local standardRules = {
    arithmetic = function(v, w)
        local s = 0
        for i = 1, #v do s = s + w[i] * v[i] end
        return s
    end,
    geometric = function(v, w)
        local p = 1
        for i = 1, #v do p = p * v[i] ^ w[i] end
        return p
    end,
    harmonic = function(v, w)
        local s = 0
        for i = 1, #v do s = s + w[i] / v[i] end
        return 1 / s
    end,
    sqrt = function(v, w)
        local s = 0
        for i = 1, #v do s = s + w[i] * math.sqrt(v[i]) end
        return s * s
    end
}

function bmCreateLithoMixingRules()
    local r = setmetatable({mixingRules = {}, userMixingRules = {}, propertyMixingRules = {}}, LithoMixingRules)
    for name, fn in pairs(standardRules) do
        r.mixingRules[name] = fn
    end
    for _, p in ipairs({"rho", "phi0", "phic", "specHeat", "radHeat", "u", "th", "k"}) do
        r.propertyMixingRules[p] = {"arithmetic", "arithmetic"}
    end
    r.propertyMixingRules.cond = {"geometric", "harmonic"}
    return r
end

function LithoMixingRules:findRule(name)
    return self.mixingRules[name] or self.userMixingRules[name]
end

function LithoMixingRules:mixFunction(prop, layered)
    local pair = self.propertyMixingRules[prop]
    if not pair then
        error(tr("Propriedade desconhecida ") .. tostring(prop), 0)
    end
    local name = pair[layered and 2 or 1]
    local fn = self:findRule(name)
    if not fn then
        error(tr("Regra de mistura desconhecida ") .. tostring(name), 0)
    end
    return fn
end

function LithoMixingRules:rules()
    local out = {}
    for _, n in ipairs(standardRuleNames) do
        out[#out + 1] = n
    end
    for _, n in ipairs(bmUtilsSortedKeys(self.userMixingRules)) do
        out[#out + 1] = n
    end
    return out
end

function LithoMixingRules:properties()
    return bmUtilsSortedKeys(self.propertyMixingRules)
end

function LithoMixingRules:addRule(name, fn)
    assert(name ~= nil)
    assert(fn == nil or type(fn) == "function")
    self.userMixingRules[name] = fn
end

function LithoMixingRules:addProperty(prop, homogeneousRule, layeredRule)
    if homogeneousRule == nil and layeredRule == nil then
        self.propertyMixingRules[prop] = nil
        return
    end
    assert(homogeneousRule ~= nil and layeredRule ~= nil)
    if not self:findRule(homogeneousRule) then
        error(tr("Regra de mistura homogênea desconhecida"), 0)
    end
    if not self:findRule(layeredRule) then
        error(tr("Regra de mistura heterogénea desconhecida"), 0)
    end
    self.propertyMixingRules[prop] = {homogeneousRule, layeredRule}
end

function LithoMixingRules:propertyRules(prop)
    local pair = self.propertyMixingRules[prop]
    if pair then
        return pair[1], pair[2]
    end
end
