-- Vector checks and the report table printer.
bmtTable({
    {"ordered equal refused", bmUtilsCheckOrdered({1, 2, 2}, false, "H"), "H: Ordem de dados inválida na posição 3"},
    {"ordered equal allowed", bmUtilsCheckOrdered({1, 2, 2}, true, "H"), nil},
    {"ordered empty", bmUtilsCheckOrdered({}, false, "H"), nil},
    {"ordered first text", bmUtilsCheckOrdered({"a"}, false, "H"), "H: Tipo inválido para valor na posição 1"},
    {"ordered later text", bmUtilsCheckOrdered({1, "x"}, false, "H"), "H: Tipo inválido para valor na posição 2"},
    {"numeric nil", bmUtilsCheckNumeric({1, nil, 3}, 3, false, "H"), "H: Valor vazio (nil) encontrado na posição 2"},
    {"numeric nil allowed", bmUtilsCheckNumeric({1, nil, 3}, 3, true, "H"), nil},
    {"numeric text", bmUtilsCheckNumeric({1, "a"}, 2, false, "H"), "H: Tipo inválido para valor na posição 2"},
}, function(r) bmtEqual(r[1], r[2], r[3]) end)

local function rows(n)
    local t = {}
    for i = 1, n do t[i] = i end
    return t
end
bmtTable({
    {"9 lines", 9, "- - "},
    {"10 lines", 10, "-- - "},
}, function(r)
    local lines = bmtCapture(function() bmUtilsPrintTabularData({"X"}, {rows(r[2])}, {0}) end)
    bmtEqual(r[1], lines[2], r[3])
end)

local lines = bmtCapture(function()
    bmUtilsPrintTabularData({"A", "Name"}, {{1e13, 2.5}, {"x", nil}}, {"g"}, {18, 4}, 2)
end)
bmtEqual("g format header", lines[1], "  #         A          Name ")
bmtEqual("g format row", lines[3], "  1              1e+13x    ")
bmtEqual("nil text cell", lines[4], "  2                2.5nil  ")

-- Sorted walks give the same order every run.
local keys = bmUtilsSortedKeys({b = 1, a = 2, [2] = 3, [1] = 4})
bmtEqual("sorted keys", table.concat({tostring(keys[1]), tostring(keys[2]), keys[3], keys[4]}, ","), "1,2,a,b")
