-- A small stand-in for the data-model API: groups, indexes, curves and attributes, recording
-- every mutating call in bmfChanges.
bmfChanges = {}
local function changed(what)
    bmfChanges[#bmfChanges + 1] = what
end

local Vector = {}
Vector.__index = Vector

local function newVector(values)
    return setmetatable({v = values or {}, n = values and #values or 0}, Vector)
end

function Vector:size() return self.n end
function Vector:at(pos)
    if pos < 1 or pos > self.n then return nil end
    local x = self.v[pos]
    if x == nil then return nil, false end
    return x, true
end
function Vector:replace(pos, val)
    changed("replace")
    self.v[pos] = val
    if pos > self.n then self.n = pos end
end
function Vector:insert(pos, val)
    changed("insert")
    if val == nil and type(pos) ~= "number" then pos, val = self.n + 1, pos end
    for i = self.n, pos, -1 do self.v[i + 1] = self.v[i] end
    self.v[pos] = val
    self.n = self.n + 1
end
function Vector:values(strategy)
    local i = 0
    return function()
        i = i + 1
        while i <= self.n do
            if strategy ~= "valid_not_na" or self.v[i] ~= nil then
                return i, self.v[i]
            end
            i = i + 1
        end
    end
end
function Vector:setWorkUnit(u) self.workUnit = u end
function Vector:data(dim)
    if self.dims then return self.dims[dim or 1] end
    return self
end

local Curve = setmetatable({}, {__index = Vector})
Curve.__index = Curve
function Curve:setUnit(a, b)
    changed("setUnit")
    if b then self.dimUnits[a] = b else self.unit = a end
end
function Curve:setDimName(d, name)
    changed("setDimName")
    self.dimNames[d] = name
end
function Curve:setAttribute(name, value)
    changed("setAttribute")
    self.attrs[name] = value
    return true
end
function Curve:attribute(name) return self.attrs[name] end
function Curve:name() return self.curveName end

function createCurve(name, kind, ndim)
    local c = setmetatable({v = {}, n = 0, curveName = name, kind = kind, attrs = {}, dimUnits = {}, dimNames = {}},
        Curve)
    if kind == "multiple" then
        c.dims = {}
        for d = 1, ndim or 1 do c.dims[d] = newVector() end
    end
    return c
end

function bmfCurve(name, values, kind)
    local c = createCurve(name, kind or "numeric")
    c.v, c.n = values, #values
    return c
end

local Index = setmetatable({}, {__index = Vector})
Index.__index = Index
function Index:type() return self.kind end
function Index:setNumPoints(n)
    changed("setNumPoints")
    self.v, self.n = {}, n
end

local Group = {}
Group.__index = Group
function Group:name() return self.groupName end
function Group:index() return self.idx end
function Group:curve(name) return self.curves[name] end
function Group:curveMap()
    local m = {}
    for k, c in pairs(self.curves) do m[k] = c end
    return m
end
function Group:attribute(name) return self.attrs[name] end
function Group:beginUpdate() self.updates = (self.updates or 0) + 1 end
function Group:endUpdate() self.updates = self.updates - 1 end
function Group:addCurve(c)
    changed("addCurve")
    self.curves[c.curveName] = c
    self.order[#self.order + 1] = c.curveName
end
function Group:removeCurve(c)
    changed("removeCurve")
    self.curves[c.curveName] = nil
    for i, n in ipairs(self.order) do
        if n == c.curveName then table.remove(self.order, i) break end
    end
end
function Group:addRows(pos, count)
    changed("addRows")
    count = count or 1
    for _ = 1, count do
        self.idx:insert(pos, nil)
        for _, c in pairs(self.curves) do
            if c.dims then
                for _, d in ipairs(c.dims) do d:insert(pos, nil) end
            else
                c:insert(pos, nil)
            end
        end
    end
end
function Group:clearRows()
    changed("clearRows")
    self.idx.v, self.idx.n = {}, 0
    for _, c in pairs(self.curves) do
        c.v, c.n = {}, 0
        if c.dims then for _, d in ipairs(c.dims) do d.v, d.n = {}, 0 end end
    end
end

-- A group from its index kind and values and a map of curves (name -> values or curve).
function bmfGroup(name, indexKind, indexValues, curves, attrs)
    local g = setmetatable({groupName = name, curves = {}, order = {}, attrs = attrs or {},
                            idx = setmetatable({v = indexValues or {}, n = #(indexValues or {}), kind = indexKind}, Index)},
        Group)
    for cname, values in pairs(curves or {}) do
        local c = values
        if getmetatable(values) ~= Curve then
            c = bmfCurve(cname, values, type(values[1]) == "string" and "text" or "numeric")
        end
        c.curveName = cname
        g.curves[cname] = c
        g.order[#g.order + 1] = cname
    end
    return g
end

local Attribute = {}
Attribute.__index = Attribute
function Attribute:value() return self.v end

local AttributeGroup = {}
AttributeGroup.__index = AttributeGroup
function AttributeGroup:attribute(name)
    if self.values[name] ~= nil then
        return setmetatable({v = self.values[name]}, Attribute)
    end
end

-- The project global over a list of groups and an attribute map.
function bmfProject(groups, attributes)
    local p = {groups = {}}
    for _, g in ipairs(groups) do p.groups[g.groupName] = g end
    function p:curveGroup(name) return self.groups[name] end
    function p:lithoProperties() return self.groups["LithologyTable"] end
    function p:attributeGroup()
        if attributes then return setmetatable({values = attributes}, AttributeGroup) end
    end
    bmfChanges = {}
    return p
end
