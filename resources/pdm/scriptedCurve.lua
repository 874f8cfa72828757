-- Computes the values of a scripted curve: the expression in inputFunction, once per row.
-- The host sets inputFunction, inputCurves, inputAttributes, size and the native
-- getCurveValue before it calls main(), then reads outputCurve.

-- The functions the expression must not reach, handed over by the host and kept here.
local private = __scriptedCurvePrivate
__scriptedCurvePrivate = nil
local loadstring = private.loadstring
local setfenv = private.setfenv
local setmetatable = private.setmetatable
local pcall = private.pcall
local pairs, tonumber, assert, error, tr = pairs, tonumber, assert, error, tr
local huge = math.huge
local G = _G

inputCurves = {}
inputAttributes = {}
inputFunction = ""
outputCurve = {}

-- Replaced by the host's reader before main runs.
function getCurveValue(name, index)
    assert(inputCurves[name])
    return inputCurves[name][index]
end

local function setup()
    local f, message = loadstring("return " .. inputFunction, "=expression")
    local unreachable = tr("Esse ponto não deveria ter sido alcançado. Verifique entradas de Curvas e Atributos")
    -- From now on reading an undefined name is an error.
    setmetatable(G, { __index = function() assert(false, unreachable) end })
    return f, message
end

local function run(f, curveNames, attributes, rows, readCurve)
    local output = {}
    local rowMeta = { __index = G }
    for i = 1, rows do
        local row = {}
        for n = 1, #curveNames do
            local k = curveNames[n]
            row[k] = readCurve(k, i)
        end
        for k, v in pairs(attributes) do
            row[k] = v
        end
        setmetatable(row, rowMeta)
        setfenv(f, row)
        local ok, value = pcall(f)
        if ok then
            value = tonumber(value)
            -- Missing: not a number, infinite or NaN.
            if value ~= nil and value == value and value ~= huge and value ~= -huge then
                output[i] = value
            end
        end
    end
    return output
end

function main()
    -- Private copies, taken before the expression can touch the globals.
    local curveNames = {}
    for k in pairs(inputCurves) do
        curveNames[#curveNames + 1] = k
    end
    local attributes = {}
    for k, v in pairs(inputAttributes) do
        attributes[k] = v
    end
    local rows = size
    local readCurve = getCurveValue
    local f, message = setup()
    if not f then
        error(message, 0)
    end
    outputCurve = run(f, curveNames, attributes, rows, readCurve)
    return outputCurve
end
