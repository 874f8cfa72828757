-- Lua side of the zone object.
if createZone then
    local nativeCreate = createZone
    function createZone(name)
        return nativeCreate(name, project:dm())
    end
end

return {
    name = "zone",
    description = tr("Métodos disponíveis para operar sobre uma zona \"z\"."),
    methods = {
        {"z:name()", tr("Retorna o nome da zona z.")},
        {"z:limits()", tr("Retorna os valores dos limites inicial e final da zona z.")},
        {"z:unit()", tr("Retorna a unidade em que os limites da zona z estão expressos.")},
        {"z:attributeGroup()", tr("Retorna o grupo de atributos associado a zona z.")},
        {"z:well()", tr("Retorna o poço ao qual a zona z está associada.")},
        {"z:indexRange(index, inside, validOnly)", tr("Descobre quais os limites iniciais e finais da curva de\níndice referentes aos limites da zona.  O parâmetro index deve\nfazer referência a um índice numérico. O parâmetro inside controla\nse os limites retornados estão dentro ou fora da zona e validOnly\ncontrola se pontos inválidos devem ou não ser descartados.\nEm caso de erro ou se o índice e a zona forem disjuntos, retorna nil.\nCaso contrário retorna os dois índices calculados.")},
        {"createZone(name)", tr("Cria e retorna uma nova zona.")},
        {"z:setName(name)", tr("Altera o nome da zona z.")},
        {"z:setLimits(first, last)", tr("Altera os limites inicial e final da zona z.")},
        {"z:setUnit(unit)", tr("Altera a unidade em que estão expressos os limites da zona z.")},
        {"z:setAttributeGroup(group)", tr("Altera o grupo de atributos associado à zona z. Grupo já deve\nter sido adicionado ao poço.")},
    },
}
