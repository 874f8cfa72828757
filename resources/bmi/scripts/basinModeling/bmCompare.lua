-- Tolerant comparison of real numbers: equal below absTol, or within relTol of the larger magnitude.
function equal(a, b, relTol, absTol)
    relTol = relTol or 1e-8
    absTol = absTol or 1e-12
    local d = math.abs(a - b)
    if d < absTol then
        return true
    end
    return d <= relTol * math.max(math.abs(a), math.abs(b))
end

function nequal(a, b, relTol, absTol)
    return not equal(a, b, relTol, absTol)
end

function lt(a, b, relTol, absTol)
    return a < b and not equal(a, b, relTol, absTol)
end

function lte(a, b, relTol, absTol)
    return a < b or equal(a, b, relTol, absTol)
end

function gt(a, b, relTol, absTol)
    return a > b and not equal(a, b, relTol, absTol)
end

function gte(a, b, relTol, absTol)
    return a > b or equal(a, b, relTol, absTol)
end
