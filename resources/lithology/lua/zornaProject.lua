-- The program's own project functions, for the scripts that run inside a project.
local P = metatables.project.__index

function P.formationTops(p)
    return p:curveGroup("TopFormationTable")
end

function P.lithoProperties(p)
    return p:curveGroup("LithologyTable")
end

return {
    {
        name = "project",
        methods = {
            {"project:formationTops()", tr("Retorna o grupo de curvas com informações globais de topos de formações.")},
            {"project:lithoProperties()", tr("Retorna o grupo de curvas com informações globais de propriedades litológicas.")},
        },
    },
}
