-- Comparisons of real numbers with a relative and an absolute tolerance.
local defaultRelTol = 1.0e-8
local defaultAbsTol = 1.0e-12

function equal(a, b, relTol, absTol)
    relTol = relTol or defaultRelTol
    absTol = absTol or defaultAbsTol
    local d = math.abs(a - b)
    if d < absTol then
        return true
    end
    return d <= relTol * math.max(math.abs(a), math.abs(b))
end

function nequal(a, b, relTol, absTol) return not equal(a, b, relTol, absTol) end
function lt(a, b, relTol, absTol) return a < b and not equal(a, b, relTol, absTol) end
function lte(a, b, relTol, absTol) return a < b or equal(a, b, relTol, absTol) end
function gt(a, b, relTol, absTol) return a > b and not equal(a, b, relTol, absTol) end
function gte(a, b, relTol, absTol) return a > b or equal(a, b, relTol, absTol) end

return {
    name = "compare",
    description = tr("Funções globais disponíveis para comparação de valores reais utilizando uma tolerância percentual."),
    methods = {
        {"equal(a, b)", tr("Compara dois valores reais a e b, retornando true se forem iguais.")},
        {"nequal(a, b)", tr("Compara dois valores reais a e b, retornando true se forem diferentes.")},
        {"lt(a, b)", tr("Compara dois valores reais a e b, retornando true se a < b.")},
        {"lte(a, b)", tr("Compara dois valores reais a e b, retornando true se a <= b.")},
        {"gt(a, b)", tr("Compara dois valores reais a e b, retornando true se a > b.")},
        {"gte(a, b)", tr("Compara dois valores reais a e b, retornando true se a >= b.")},
    },
}
