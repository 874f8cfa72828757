-- Table-driven checks of the engine's modules. Run as
--   lua5.1 bmTestHarness.lua <scripts folder> <test file>
-- or inside the program's engine environment, where the engine is already loaded.
local failures, count = 0, 0

function bmtFail(name, text)
    failures = failures + 1
    print("FAIL " .. name .. ": " .. text)
end

function bmtCheck(name, cond, text)
    count = count + 1
    if not cond then
        bmtFail(name, text or "condition false")
    end
end

-- Relative agreement to rel (default 1e-4).
function bmtNear(name, got, want, rel)
    rel = rel or 1e-4
    local ok = type(got) == "number" and math.abs(got - want) <= rel * math.max(math.abs(want), 1e-12)
    bmtCheck(name, ok, "got " .. tostring(got) .. ", want " .. tostring(want))
end

function bmtEqual(name, got, want)
    bmtCheck(name, got == want, "got " .. tostring(got) .. ", want " .. tostring(want))
end

-- fn must raise exactly msg (or a message starting with msg when prefix is true).
function bmtFails(name, fn, msg, prefix)
    local ok, err = pcall(fn)
    if ok then
        bmtCheck(name, false, "no error, want '" .. msg .. "'")
        return
    end
    err = tostring(err)
    if prefix then
        bmtCheck(name, string.sub(err, 1, #msg) == msg, "got '" .. err .. "', want prefix '" .. msg .. "'")
    else
        bmtCheck(name, err == msg, "got '" .. err .. "', want '" .. msg .. "'")
    end
end

-- Runs the rows of a table through fn(row); each row's first field is its name.
function bmtTable(rows, fn)
    for _, row in ipairs(rows) do
        local ok, err = pcall(fn, row)
        if not ok then
            bmtFail(tostring(row[1]), "raised " .. tostring(err))
        end
    end
end

-- Captures what print writes while fn runs; returns the lines.
function bmtCapture(fn)
    local lines = {}
    local old = print
    print = function(...)
        local parts = {}
        for i = 1, select("#", ...) do
            parts[i] = tostring((select(i, ...)))
        end
        local text = table.concat(parts, "\t")
        for line in string.gmatch(text .. "\n", "(.-)\n") do
            lines[#lines + 1] = line
        end
    end
    local ok, err = pcall(fn)
    print = old
    if not ok then
        error(err, 0)
    end
    return lines
end

function bmtResult()
    return failures, count
end

-- Stand-alone use: load the engine from the scripts folder, then the test file.
if arg and arg[1] and arg[2] and not bmtInsideProgram then
    local scripts = arg[1]
    if string.sub(scripts, -1) ~= "/" then
        scripts = scripts .. "/"
    end
    bmtTestFolder = string.match(arg[2], "^(.*)[/\\]") or "."
    os.setlocale("C", "numeric")
    local plainDofile = dofile
    bmtLoadFile = plainDofile
    function dofile(name)
        return plainDofile(scripts .. name)
    end
    dofile("zornaBasinModeling.lua")
    local ok, err = pcall(plainDofile, arg[2])
    if not ok then
        bmtFail(arg[2], tostring(err))
    end
    print(string.format("%d checks, %d failures", count, failures))
    os.exit(failures == 0 and count > 0 and 0 or 1)
end
