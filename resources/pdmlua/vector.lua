-- Vector methods reachable on curves and indexes themselves: c:at(1) is c:data():at(1). The
-- vector of each object (and dimension) is fetched once and kept in a cache of the class. The
-- methods a loop over the values calls are bound natively on the class with the same cache
-- (pdmLuaBindVectorMethod, there during the set-up only); the others go through a Lua function.

local bindVectorMethod = pdmLuaBindVectorMethod

local function copyVectorMethods(src, dst, multiple)
    local cache = setmetatable({}, {__mode = "k"})
    for key, method in pairs(src) do
        if not dst[key] then
            local native = not multiple and bindVectorMethod and bindVectorMethod(method, cache)
            if native then
                dst[key] = native
            elseif multiple then
                dst[key] = function(obj, dim, ...)
                    local perObject = cache[obj]
                    if not perObject then
                        perObject = {}
                        cache[obj] = perObject
                    end
                    local v = perObject[dim]
                    if not v then
                        v = obj:data(dim)
                        perObject[dim] = v
                    end
                    return method(v, ...)
                end
            else
                dst[key] = function(obj, ...)
                    local v = cache[obj]
                    if not v then
                        v = obj:data()
                        cache[obj] = v
                    end
                    return method(v, ...)
                end
            end
        end
    end
end

function copyNumericVectorMethods(dst)
    copyVectorMethods(metatables.numericVector.__index, dst, false)
end

function copyConstNumericVectorMethods(dst)
    copyVectorMethods(metatables.constNumericVector.__index, dst, false)
end

function copyMultipleNumericVectorMethods(dst)
    copyVectorMethods(metatables.numericVector.__index, dst, true)
end

function copyTextVectorMethods(dst)
    copyVectorMethods(metatables.textVector.__index, dst, false)
end

local helpEntries = {
    {"size()", tr_dummy("Retorna o tamanho do conjunto de dados.")},
    {"hasData()", tr_dummy("Retorna true se o conjunto de dados possuir algum dado válido e diferente\nde NA (not available). Disponível apenas para conjuntos numéricos de dados.")},
    {"workUnit()", tr_dummy("Retorna a unidade de trabalho associada com este conjunto de dados.\nOs valores retornados por at(), min(), max() e pelo iterador de\npontos são automaticamente convertidos para esta unidade.\nDisponível apenas para conjuntos numéricos de dados.")},
    {"setWorkUnit(unit)", tr_dummy("Altera a unidade de trabalho associada com este conjunto de dados numéricos.")},
    {"toWorkUnit(val)", tr_dummy("Converte o valor numérico recebido da unidade base para a unidade de trabalho.")},
    {"fromWorkUnit(val)", tr_dummy("Converte o valor numérico recebido da unidade de trabalho para a unidade base.")},
    {"at(pos)", tr_dummy("Retorna o valor do dado na posição especificada por pos seguido de um\nvalor booleano que indica se o ponto está ou não marcado como válido.\nSe o valor do dado no ponto for igual a NA (not available), retorna nil\nseguido do booleano de validade.  Se pos estiver fora do intervalo\n[1...size()], retorna nil.\nSe o dado for numérico e houver uma unidade de trabalho setada através de\nsetWorkUnit(), o valor retornado já se encontra convertido para esta unidade.")},
    {"min()", tr_dummy("Retorna o menor valor presente no conjunto de dados.  Retorna nil se o\nconjunto de dados estiver vazio ou possuir apenas valores inválidos ou NA.\nSe houver uma unidade de trabalho setada através de setWorkUnit(), o\nvalor retornado já se encontra convertido para esta unidade.\nDisponível apenas para conjuntos numéricos de dados.")},
    {"max()", tr_dummy("Retorna o maior valor presente no conjunto de dados.  Retorna nil se o\nconjunto de dados estiver vazio ou possuir apenas valores inválidos ou NA.\nSe houver uma unidade de trabalho setada através de setWorkUnit(), o\nvalor retornado já se encontra convertido para esta unidade.\nDisponível apenas para conjuntos numéricos de dados.")},
    {"values(strategy)", tr_dummy("Retorna um iterador próprio para ser chamado em um loop do tipo\n\"for i, v in values() do ... end\", onde i é o índice do valor no conjunto\nde dados e v seu valor.  O parâmetro opcional strategy define quais valores\nserão retornados pelo iterador. Se igual a \"all\" (ou igual a nil), todos os\nvalores serão retornados.  Se igual a \"valid\", apenas valores válidos serão\nretornados.  Se igual a \"valid_not_na\", apenas valores válidos e diferentes de\nNA (not available) serão retornados.\nSe o dado for numérico e houver uma unidade de trabalho setada através de\nsetWorkUnit(), o valor retornado já se encontra convertido para esta unidade.")},
    {"replace(pos, val)", tr_dummy("Altera o valor do dado na posição especificada por pos, substituindo-o pelo\nvalor fornecido. Se val for igual a nil, seta o valor como NA (not available).\nSe o conjunto de dados não possuir valor NA setado, retorna sem alterar o valor.\nSe o dado for numérico e houver uma unidade de trabalho setada através de\nsetWorkUnit(), o valor em val deve estar expresso nesta unidade.")},
    {"insert(pos, val)", tr_dummy("Insere o valor val na posição pos, movendo o valor original e os valores nas posições\nsubsequentes para abrir espaço. Se pos não for especificado (função chamada apenas com\num valor), insere o valor no final do conjunto de dados. Se val for igual a nil, seta o\nvalor como NA (not available). Se o dado for numérico e houver uma unidade de trabalho\nsetada através de setWorkUnit(), o valor em val deve estar expresso nesta unidade.")},
    {"appendValues(values, mode)", tr_dummy("Acrescenta ao final do conjunto de dados os valores da tabela values (posições 1 a #values),\nde uma só vez. Um valor false é NA (not available). Com mode igual a 'baseUnit' os\nvalores estão na unidade base; senão, na unidade de trabalho setada através de setWorkUnit().")},
    {"remove(pos)", tr_dummy("Remove o valor presente na posição pos, movendo os valores nas posições subsequentes\npara fechar o espaço gerado. Se pos for igual a nil, remove o último valor do conjunto\nde dados.")},
    {"setValid(pos, valid)", tr_dummy("Marca o valor presente na posição pos como válido ou inválido de acordo com o valor do\nparâmetro valid.")},
    {"beginUpdate()", tr_dummy("Inicia modo em que sinais de alteração dos dados do conjunto são postergados até chamada\na endUpdate().")},
    {"endUpdate()", tr_dummy("Finaliza modo de edição iniciado por beginUpdate().")},
}

function addNumericVectorHelpDefinitions(tab, prefix)
    for _, entry in ipairs(helpEntries) do
        tab[#tab + 1] = {prefix .. entry[1], tr(entry[2])}
    end
end
