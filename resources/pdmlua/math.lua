-- Linear interpolation helpers.
function lerp(x0, x1, y0, y1, x)
    assert(x0 ~= x1)
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
end

function clampedLerp(x0, x1, y0, y1, x)
    if x0 == x1 then
        return y0
    end
    if x0 < x1 then
        if x <= x0 then return y0 end
        if x >= x1 then return y1 end
    else
        if x <= x1 then return y1 end
        if x >= x0 then return y0 end
    end
    return lerp(x0, x1, y0, y1, x)
end

-- The segment (i - 1, i) that holds x; the first or last one outside the range.
local function segmentOf(xVec, x)
    local n = #xVec
    if x <= xVec[1] then return 2 end
    if x >= xVec[n] then return n end
    for i = 2, n do
        if x <= xVec[i] then return i end
    end
    return n
end

function linearInterp(xVec, yVec, x)
    assert(#xVec == #yVec and #xVec > 1)
    local i = segmentOf(xVec, x)
    return lerp(xVec[i - 1], xVec[i], yVec[i - 1], yVec[i], x)
end

function clampedLinearInterp(xVec, yVec, x)
    assert(#xVec == #yVec)
    local n = #xVec
    if x <= xVec[1] then return yVec[1] end
    if x >= xVec[n] then return yVec[n] end
    local i = segmentOf(xVec, x)
    return lerp(xVec[i - 1], xVec[i], yVec[i - 1], yVec[i], x)
end

return {
    name = "math",
    description = tr("Conjunto de funções matemáticas utilitárias."),
    methods = {
        {"lerp(x0, x1, y0, y1, x)", tr("Interpola o valor de y para x entre os pontos (x0, y0) e (x1, y1).\nSe x estiver fora do intervalo entre x0 e x1, extrapola.")},
        {"clampedLerp(x0, x1, y0, y1, x)", tr("Interpola o valor de y para x entre os pontos (x0, y0) e (x1, y1).\nSe x estiver fora do intervalo entre x0 e x1, retorna o limite mais próximo.")},
        {"linearInterp(xVec, yVec, x)", tr("Similar a lerp(), porém recebendo como entradas vetores de valores (x, y).")},
        {"clampedLinearInterp(xVec, yVec, x)", tr("Similar a clampedLerp(), porém recebendo como entradas vetores de valores (x, y).")},
    },
}
