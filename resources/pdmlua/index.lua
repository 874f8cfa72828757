-- Lua side of the index objects.
copyNumericVectorMethods(metatables.numericIndex.__index)
copyConstNumericVectorMethods(metatables.sequentialIndex.__index)

if createIndex then
    local nativeCreate = createIndex
    function createIndex(name, kind)
        return nativeCreate(name, kind, project:dm())
    end
end

local function setSemantic(index, tag)
    return index:setSemanticByTag(tag, project:dm())
end
for _, name in ipairs({"numericIndex", "sequentialIndex", "intervalIndex"}) do
    metatables[name].__index.setSemantic = setSemantic
end

local help = {
    name = "index",
    description = tr("Métodos disponíveis para operar sobre um índice \"i\"."),
    methods = {
        {"i:name()", tr("Retorna o nome do índice i.")},
        {"i:description()", tr("Retorna a descrição do índice i.")},
        {"i:type()", tr("Retorna o tipo do índice i (\"numeric\", \"sequential\" ou \"interval\").")},
        {"i:limits()", tr("Retorna os valores dos limites inicial e final do índice i.")},
        {"i:semantic()", tr("Retorna tag identificando a semântica associada com o índice i.")},
        {"i:group()", tr("Retorna o grupo de curvas ao qual o índice i pertence.")},
        {"i:unit()", tr("Retorna a unidade dos dados contidos no índice i.\nApenas para índices de tipo \"numeric\" e \"interval\".")},
        {"i:datum()", tr("Retorna o datum de medição.")},
        {"i:workDatum()", tr("Retorna o datum de trabalho do índice.")},
        {"i:workTvd()", tr("Retorna se o índice está trabalhando com dados tvd.")},
        {"i:spacing()", tr("Retorna o espaçamento entre os dados se este for regular, 0.0 caso contrário.\nApenas para índices do tipo \"numeric\". Se houver uma unidade de trabalho setada,\nconverte o valor retornado para a unidade de trabalho.")},
        {"i:find(value, mode, validOnly)", tr("Retorna o indice no vetor de dados correspondente ao valor buscado ou nil caso este\nnão seja encontrado.  Se houver unidade de trabalho setada, value deve estar nesta\nunidade. O modo de busca define qual o valor será retornado caso value não se encontre\npresente no vetor. No modo \"exact\", se o valor não for encontrado, nil será retornado.\nNo modo \"next\", se não encontrado, será retornado o primeiro valor maior que o buscado.\nDa mesma maneira, no modo \"prev\" será retornado o primeiro valor menor do que o\nvalor buscado.  No modo \"nearest\" será retornado o próximo ou o anterior, aquele que \nestiver mais próximo do valor buscado.\nValores marcados como inválidos podem ou não ser descartados na procura de acordo\ncom o valor do parâmetro validOnly.\nApenas para índices do tipo \"numeric\"")},
        {"i:data()", tr("Retorna objeto que representa o vetor de dados do índice.\nSeus métodos podem ser acessados diretamente através do índice.\nSe o tipo do índice for igual a \"sequential\", apenas métodos\n\"read-only\" estarão disponíveis.")},
        {"createIndex(name, type)", tr("Cria e retorna um novo índice de tipo especificado pelo parâmetro type, que\npode assumir os seguintes valores: \"numeric\", \"sequential\" ou \"interval\".")},
        {"i:setName(name)", tr("Altera o nome do índice i.")},
        {"i:setDescription(desc)", tr("Altera a descrição do índice i.")},
        {"i:setSemantic(tag)", tr("Altera a semântica do índice i.  Se tag não corresponder a uma semântica\nválida, retorna nil. Retorna true em caso de sucesso.")},
        {"i:setUnit(unit)", tr("Altera a unidade do índice i.\nApenas para índices de tipo \"numeric\" e \"interval\".")},
        {"i:setNumPoints(num)", tr("Altera o número de pontos do índice i.\nApenas para índices de tipo \"sequential\".")},
        {"i:setDatum(datum)", tr("Altera o datum de onde foram feitas as medições.\n - 'rotarytable'  - Mesa rotativa\n - 'meansealevel' - Nível médio do mar\n - 'burial'       - Soterramento\n - ''             - Sem datum configurado")},
        {"i:setWorkDatum(datum)", tr("Altera o datum de exibição do valores do índice.\n - 'rotarytable'  - Mesa rotativa\n - 'meansealevel' - Nível médio do mar\n - 'burial      ' - Soterramento\n - ''             - Dado original")},
        {"i:setWorktvd(bool)", tr("Altera se o datum deve ser exibido em tvd.")},
    },
}
addNumericVectorHelpDefinitions(help.methods, "i:")
return help
