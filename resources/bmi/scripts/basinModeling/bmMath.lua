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
        if x >= x0 then return y0 end
        if x <= x1 then return y1 end
    end
    return lerp(x0, x1, y0, y1, x)
end

-- The segment ending at the first x value >= x (first or last segment outside).
local function segment(xVec, x)
    local n = #xVec
    if x <= xVec[1] then
        return 2
    end
    if x >= xVec[n] then
        return n
    end
    for i = 2, n do
        if xVec[i] >= x then
            return i
        end
    end
    return n
end

function linearInterp(xVec, yVec, x)
    assert(#xVec == #yVec and #xVec >= 2)
    local i = segment(xVec, x)
    return lerp(xVec[i - 1], xVec[i], yVec[i - 1], yVec[i], x)
end

function clampedLinearInterp(xVec, yVec, x)
    local n = #xVec
    assert(n == #yVec and n >= 1)
    if x <= xVec[1] then
        return yVec[1]
    end
    if x >= xVec[n] then
        return yVec[n]
    end
    local i = segment(xVec, x)
    return lerp(xVec[i - 1], xVec[i], yVec[i - 1], yVec[i], x)
end
