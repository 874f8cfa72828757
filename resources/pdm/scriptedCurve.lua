-- Computes the values of a scripted curve: the expression in inputFunction, once per row.
-- The host sets inputFunction, inputCurves, inputAttributes, size and the native getCurveValue
-- (and its block reader and writer) before it calls main(), then reads outputCurve or the
-- blocks written.

-- The functions the expression must not reach, handed over by the host and kept here.
local private = __scriptedCurvePrivate
__scriptedCurvePrivate = nil
local loadstring = private.loadstring
local setfenv = private.setfenv
local setmetatable = private.setmetatable
local pcall = private.pcall
local pairs, tonumber, assert, error, tr = pairs, tonumber, assert, error, tr
local table = table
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

-- One row as the expression sees it: a fresh table of the row's curve values and the
-- attributes, the globals behind it, one protected call.
local function runRow(f, curveNames, attributes, rowMeta, readCurve, output, i)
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

local function run(f, curveNames, attributes, rows, readCurve, output)
    local rowMeta = { __index = G }
    for i = 1, rows do
        runRow(f, curveNames, attributes, rowMeta, readCurve, output, i)
    end
    return output
end

local keywords = {}
for word in ("and break do else elseif end false for function if in local nil not or repeat "
             .. "return then true until while"):gmatch("%a+") do
    keywords[word] = true
end

-- The same computation over whole blocks of rows: the expression is compiled once inside a loop
-- where the curve symbols are locals read from arrays. Only plain expressions qualify (no
-- strings, comments, functions or environments: nothing that could tell the two apart), and a
-- row where a symbol has no value runs the per-row way, so that reading it fails as it does there.
-- The host's reader returns a block's values: at most 4096 a call.
local blockRows = 4096

local function fastRun(f, curveNames, attributes, rows, readCurve, readBlock, writeBlock, output)
    local text = inputFunction
    if not readBlock or not text:find("%S") or text:find("[^%w%s_%+%-%*/%^%%%(%)%.,<>=~:#]")
        or text:find("%-%-") or text:find("%.%.%.") or text:find("function") or text:find("fenv")
        or text:find("__zsc") then
        return nil
    end
    local locals = {}
    for n = 1, #curveNames do
        local k = curveNames[n]
        if k:find("^[%a_][%w_]*$") and not keywords[k] and attributes[k] == nil then
            locals[#locals + 1] = k
        end
    end
    if #locals > 40 then
        return nil
    end
    local code = { "local __zsc_in, __zsc_out, __zsc_tonumber, __zsc_huge, __zsc_slow, __zsc_pcall = ...\n" }
    local reads, missing, arrays = {}, {}, {}
    for n = 1, #locals do
        -- Each block comes in tables of its own: the loop takes them as it starts.
        arrays[n] = "__zsc_in[" .. n .. "]"
        reads[n] = "__zsc_a" .. n .. "[__zsc_lj]"
        missing[n] = locals[n] .. " == nil"
    end
    code[#code + 1] = "local __zsc_j, __zsc_n, __zsc_base, __zsc_inBase = 0, 0, 0, 0\n"
    -- With the host's block writer the output is a block's table, indexed from 1.
    local at = writeBlock and "__zsc_lj" or "__zsc_lb + __zsc_lj"
    -- The loop works on locals (registers); only the row reached goes back to its upvalue, for
    -- the loop to resume after a row that raised. A block where every symbol has a value
    -- runs a copy without the test for missing values.
    local function loop(name, checked)
        code[#code + 1] = "local function " .. name .. "()\n"
                          .. "local __zsc_lb, __zsc_ib, __zsc_lo = __zsc_base, __zsc_inBase, __zsc_out\n"
        for n = 1, #locals do
            code[#code + 1] = "local __zsc_a" .. n .. " = " .. arrays[n] .. "\n"
        end
        code[#code + 1] = "for __zsc_lj = __zsc_j + 1, __zsc_n do\n__zsc_j = __zsc_lj\n"
        if #locals > 0 then
            code[#code + 1] = "local " .. table.concat(locals, ", ") .. " = " .. table.concat(reads, ", ") .. "\n"
        end
        if checked then
            code[#code + 1] = "if " .. table.concat(missing, " or ") .. " then __zsc_slow(__zsc_ib + __zsc_lj, "
                              .. at .. ") else\n"
        end
        -- v * 1 converts as tonumber does (a number stays bit for bit, a numeric text converts);
        -- what tonumber makes nil (nil included) raises here, which leaves the row missing all the same.
        code[#code + 1] = "local __zsc_v = (" .. text .. ") * 1\n"
        -- Every row of a block is written: the block's output table is used again for the next one.
        -- The host's writer leaves NaN and infinities missing itself, so the value goes as it is.
        if writeBlock then
            code[#code + 1] = "__zsc_lo[" .. at .. "] = __zsc_v\n"
        else
            -- A number minus itself is 0 exactly when it is finite (NaN and infinities give NaN).
            code[#code + 1] = "if __zsc_v - __zsc_v == 0 then __zsc_lo[" .. at .. "] = __zsc_v "
                              .. "else __zsc_lo[" .. at .. "] = nil end\n"
        end
        if checked then
            code[#code + 1] = "end\n"
        end
        code[#code + 1] = "end\nend\n"
    end
    loop("__zsc_loop", #locals > 0)
    loop("__zsc_full", false)
    -- An error ends the protected call at its row (left missing); the loop goes on after it.
    code[#code + 1] = "return function(n, base, inBase, full) __zsc_j, __zsc_n, __zsc_base, __zsc_inBase = 0, n, base, inBase "
                      .. "local loop = full and __zsc_full or __zsc_loop "
                      .. "while __zsc_j < __zsc_n do if not __zsc_pcall(loop) then "
                      .. "__zsc_out[__zsc_base + __zsc_j] = nil end end end\n"
    local chunk = loadstring(table.concat(code), "=expression")
    if not chunk then
        return nil
    end
    local env = {}
    for k, v in pairs(attributes) do
        env[k] = v
    end
    local rowMeta = { __index = G }
    setmetatable(env, rowMeta)
    setfenv(chunk, env)
    local inputs = {}
    for n = 1, #locals do
        inputs[n] = {}
    end
    -- With the host's block writer the results go through one block-sized table, handed over
    -- after each block; otherwise straight into the output of every row.
    local target = writeBlock and {} or output
    local row = {}
    local function slow(i, o)
        row[i] = nil
        runRow(f, curveNames, attributes, rowMeta, readCurve, row, i)
        target[o] = row[i]
        row[i] = nil
    end
    local runner = chunk(inputs, target, tonumber, huge, slow, pcall)
    local base = 0
    while base < rows do
        local count = rows - base
        if count > blockRows then
            count = blockRows
        end
        -- The reader fills the symbol's table of the block before in place and tells whether every
        -- row of the block has a value; where it cannot (the first block), it gives the values and
        -- then that answer, for a table constructor to gather into the table kept from then on.
        local full = true
        for n = 1, #locals do
            local filled = readBlock(locals[n], base + 1, count, inputs[n])
            if filled == nil then
                local values = { readBlock(locals[n], base + 1, count) }
                filled = values[count + 1]
                values[count + 1] = nil
                inputs[n] = values
            end
            if not filled then
                full = false
            end
        end
        if writeBlock then
            runner(count, 0, base, full)
            writeBlock(target, base + 1, count)
        else
            runner(count, base, base, full)
        end
        base = base + count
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
    -- The block reader is the host's and stays out of the expression's reach.
    local readBlock = G.getCurveBlock
    G.getCurveBlock = nil
    local writeBlock = G.putCurveBlock
    G.putCurveBlock = nil
    local output = {}
    local f, message = setup()
    if not f then
        error(message, 0)
    end
    outputCurve = fastRun(f, curveNames, attributes, rows, readCurve, readBlock, writeBlock, output)
                  or run(f, curveNames, attributes, rows, readCurve, output)
    return outputCurve
end
