<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>BmiMain</name>
    <message>
      <source>Estratigrafia</source>
      <translation>Stratigraphy</translation>
    </message>
    <message>
      <source>Paleobatimetria</source>
      <translation>Paleobathymetry</translation>
    </message>
    <message>
      <source>Fluxo térmico</source>
      <translation>Heat flow</translation>
    </message>
    <message>
      <source>Temperatura na superfície</source>
      <translation>Surface temperature</translation>
    </message>
    <message>
      <source>Vitrinita observada</source>
      <translation>Observed vitrinite</translation>
    </message>
    <message>
      <source>Temperatura no poço</source>
      <translation>Borehole temperature</translation>
    </message>
    <message>
      <source>Geohistória</source>
      <translation>Geohistory</translation>
    </message>
    <message>
      <source>Internal use only</source>
      <translation>Internal use only</translation>
    </message>
    <message>
      <source>Variação do nível do mar</source>
      <translation>Sea-level variation</translation>
    </message>
    <message>
      <source>Cinética</source>
      <translation>Kinetics</translation>
    </message>
    <message>
      <source>Parâmetros globais</source>
      <translation>Global parameters</translation>
    </message>
    <message>
      <source>Carta de Eventos</source>
      <translation>Events chart</translation>
    </message>
    <message>
      <source>Desconhecido</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>
O modelo %1 já existe no projeto %2
</source>
      <translation>
The model %1 already exists in the project %2
</translation>
    </message>
    <message>
      <source>O nome do modelo não pode ficar em branco.</source>
      <translation>The model name cannot be blank.</translation>
    </message>
    <message>
      <source>O nome do modelo não pode conter ";".</source>
      <translation>The model name cannot contain ";".</translation>
    </message>
    <message>
      <source>Erro criando a tabela %1 do modelo %2.</source>
      <translation>Error creating the table %1 of the model %2.</translation>
    </message>
    <message>
      <source>Remoção de Modelo no Projeto</source>
      <translation>Removal of a model from the project</translation>
    </message>
    <message>
      <source>Criação de Modelo no Projeto</source>
      <translation>Creation of a model in the project</translation>
    </message>
    <message>
      <source>Remoção de Modelo Multi-1D</source>
      <translation>Removal of a Multi-1D model</translation>
    </message>
    <message>
      <source>Criação de Modelo Multi-1D</source>
      <translation>Creation of a Multi-1D model</translation>
    </message>
    <message>
      <source>Seleção dos modelos do modelo Multi-1D</source>
      <translation>Selection of the models of the Multi-1D model</translation>
    </message>
    <message>
      <source>Associação de Modelo no Poço</source>
      <translation>Association of a model with a well</translation>
    </message>
    <message>
      <source>Renomeação de Modelo</source>
      <translation>Renaming of a model</translation>
    </message>
  </context>
  <context>
    <name>CommandModelingReportWrite</name>
    <message>
      <source>Escritura do relatório de simulação</source>
      <translation>Writing of the simulation report</translation>
    </message>
  </context>
  <context>
    <name>bmiLithology</name>
    <message>
      <source>Erro ao carregar as litologias do modelo %1. %2</source>
      <translation>Error loading the lithologies of the model %1. %2</translation>
    </message>
  </context>
  <context>
    <name>BmiRun</name>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Tabela do modelo não encontrada.</source>
      <translation>Model table not found.</translation>
    </message>
    <message>
      <source>Erro verificando a tabela de estratigrafia do modelo %1:
%2
</source>
      <translation>Error checking the stratigraphy table of the model %1:
%2
</translation>
    </message>
    <message>
      <source>Erro verificando a tabela de condições de contorno do modelo %1:
%2
</source>
      <translation>Error checking the boundary-condition table of the model %1:
%2
</translation>
    </message>
    <message>
      <source>Erro verificando a tabela de variação do nível do mar do modelo %1:
%2
</source>
      <translation>Error checking the sea-level variation table of the model %1:
%2
</translation>
    </message>
    <message>
      <source>A proporção de litologia informada entre %1 e %2 não é suficiente (&lt;%3%) para calcular a litologia misturada na camada %4.</source>
      <translation>The lithology proportion given between %1 and %2 is not enough (&lt;%3%) to compute the mixed lithology of the layer %4.</translation>
    </message>
    <message>
      <source>O catálogo de litologias não mistura litologias.</source>
      <translation>The lithology catalogue does not mix lithologies.</translation>
    </message>
    <message>
      <source>Erro compondo litologias:
%1
</source>
      <translation>Error composing lithologies:
%1
</translation>
    </message>
    <message>
      <source>Nenhum poço associado ao modelo '%1'.</source>
      <translation>No well associated with the model '%1'.</translation>
    </message>
    <message>
      <source>Nenhuma curva de litologias encontrada no poço '%1'.</source>
      <translation>No lithology curve found in the well '%1'.</translation>
    </message>
    <message>
      <source>A curva de litologias do poço '%1' não é uma curva numérica de intervalos.</source>
      <translation>The lithology curve of the well '%1' is not a numeric interval curve.</translation>
    </message>
    <message>
      <source>As tabelas de litologias compostas do modelo %1 estão danificadas.</source>
      <translation>The composite lithology tables of the model %1 are damaged.</translation>
    </message>
    <message>
      <source>As unidades da profundidade da tabela de estratigrafia e do índice da litologia não são compatíveis.</source>
      <translation>The depth units of the stratigraphy table and of the lithology index are not compatible.</translation>
    </message>
    <message>
      <source>Erro ao executar Undo:
%1</source>
      <translation>Error running Undo:
%1</translation>
    </message>
    <message>
      <source>Erro ao executar Redo:
%1</source>
      <translation>Error running Redo:
%1</translation>
    </message>
    <message>
      <source>Erro criando as litologias compostas do modelo %1:
%2
</source>
      <translation>Error creating the composite lithologies of the model %1:
%2
</translation>
    </message>
    <message>
      <source>Erro preparando ambiente Lua para execução do modelo %1:
%2
</source>
      <translation>Error preparing the Lua environment to run the model %1:
%2
</translation>
    </message>
    <message>
      <source>Script de simulação</source>
      <translation>Simulation script</translation>
    </message>
    <message>
      <source>Erro ao executar o script de simulação para modelo %1:
%2
</source>
      <translation>Error running the simulation script for the model %1:
%2
</translation>
    </message>
    <message>
      <source>A execução não registrou alterações.</source>
      <translation>The run recorded no change.</translation>
    </message>
    <message>
      <source>Erro ao obter script de Undo da execução do modelo %1. Operação não estará disponível.
Erro:
%2.</source>
      <translation>Error obtaining the Undo script of the run of the model %1. The operation will not be available.
Error:
%2.</translation>
    </message>
    <message>
      <source>Execução da simulação</source>
      <translation>Simulation run</translation>
    </message>
    <message>
      <source>Simulação do modelo %1</source>
      <translation>Simulation of the model %1</translation>
    </message>
  </context>
  <context>
    <name>BmiMapConfigSet</name>
    <message>
      <source>o modelo '%1' não apresenta dados de %2 para a idade escolhida (%3 Myr) na camada '%4'.</source>
      <translation>the model '%1' has no %2 data for the chosen age (%3 Myr) in the layer '%4'.</translation>
    </message>
    <message>
      <source>o resultado da última execução do modelo '%1' tem menos de duas idades.</source>
      <translation>the result of the last run of the model '%1' has fewer than two ages.</translation>
    </message>
    <message>
      <source>a idade escolhida (%1 Myr) esta fora do intervalo de idade geológica do modelo '%2' [%3;%4].</source>
      <translation>the chosen age (%1 Myr) is outside the geological age range of the model '%2' [%3;%4].</translation>
    </message>
    <message>
      <source>a camada '%1' não foi encontrada no resultado da última execução do modelo '%2'.</source>
      <translation>the layer '%1' was not found in the result of the last run of the model '%2'.</translation>
    </message>
    <message>
      <source>a camada '%1' não é do tipo geradora no resultado da última execução do modelo '%2'.</source>
      <translation>the layer '%1' is not a source rock in the result of the last run of the model '%2'.</translation>
    </message>
    <message>
      <source>a camada '%1' não possue cinética valida no resultado da última execução do modelo '%2'.</source>
      <translation>the layer '%1' has no valid kinetics in the result of the last run of the model '%2'.</translation>
    </message>
    <message>
      <source>a cinética '%1' da camada '%2' não possue componente '%3' no resultado da última execução do modelo '%4'.</source>
      <translation>the kinetics '%1' of the layer '%2' has no component '%3' in the result of the last run of the model '%4'.</translation>
    </message>
    <message>
      <source>o complemento de referência vertical do mapa não foi especificado.</source>
      <translation>the vertical reference complement of the map was not specified.</translation>
    </message>
    <message>
      <source>o nome da camada estratigráfica do mapa não foi especificado.</source>
      <translation>the name of the map's stratigraphic layer was not specified.</translation>
    </message>
    <message>
      <source>a lista dos nomes de modelos do mapa não foi especificado.</source>
      <translation>the list of the map's model names was not specified.</translation>
    </message>
    <message>
      <source>somente %1 modelo(s) encontrado(s).
Precisa de pelo menos 3 modelos para gerar um mapa.</source>
      <translation>only %1 model(s) found.
At least 3 models are needed to generate a map.</translation>
    </message>
    <message>
      <source>o modelo %1 não possui poço associado.</source>
      <translation>the model %1 has no associated well.</translation>
    </message>
    <message>
      <source>o poço '%1' do modelo '%2' não tem coordenadas na projeção do projeto.</source>
      <translation>the well '%1' of the model '%2' has no coordinates in the project's projection.</translation>
    </message>
    <message>
      <source>o modelo '%1' não existe.</source>
      <translation>the model '%1' does not exist.</translation>
    </message>
    <message>
      <source>Erro: %1</source>
      <translation>Error: %1</translation>
    </message>
    <message>
      <source>Erro: a configuração armazenada do mapa não pôde ser lida.</source>
      <translation>Error: the stored map configuration could not be read.</translation>
    </message>
    <message>
      <source>o modelo '%1' não esta processado.</source>
      <translation>the model '%1' is not processed.</translation>
    </message>
  </context>
  <context>
    <name>BmiCommandSaveMapsConfiguration</name>
    <message>
      <source>Configuração dos mapas do modelo Multi-1D</source>
      <translation>Configuration of the maps of the Multi-1D model</translation>
    </message>
  </context>
  <context>
    <name>BmiCommandSaveGeneratedMap</name>
    <message>
      <source>Inserção do mapa gerado no grupo do modelo Multi-1D</source>
      <translation>Insertion of the generated map into the group of the Multi-1D model</translation>
    </message>
  </context>
  <context>
    <name>BmiSynchronizeInputDlg</name>
    <message>
      <source>Sincronizar a entrada</source>
      <translation>Synchronise the input</translation>
    </message>
    <message>
      <source>Sem sincronização</source>
      <translation>No synchronisation</translation>
    </message>
    <message>
      <source>Sincronizar a partir do modelo</source>
      <translation>Synchronise from the model</translation>
    </message>
    <message>
      <source>Sincronizar a partir de perfis do poço</source>
      <translation>Synchronise from well logs</translation>
    </message>
    <message>
      <source>Vitrinita</source>
      <translation>Vitrinite</translation>
    </message>
    <message>
      <source>Temperatura</source>
      <translation>Temperature</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Nenhum outro modelo encontrado</source>
      <translation>No other model found</translation>
    </message>
    <message>
      <source>Nenhuma curva compatível encontrada</source>
      <translation>No compatible curve found</translation>
    </message>
    <message>
      <source>Sincronizado parcialmente</source>
      <translation>Partly synchronised</translation>
    </message>
    <message>
      <source>Sincronizado</source>
      <translation>Synchronised</translation>
    </message>
    <message>
      <source> a partir do modelo %1</source>
      <translation> from the model %1</translation>
    </message>
    <message>
      <source> a partir dos modelos %1</source>
      <translation> from the models %1</translation>
    </message>
    <message>
      <source> a partir da curva %1</source>
      <translation> from the curve %1</translation>
    </message>
    <message>
      <source> a partir das curvas %1</source>
      <translation> from the curves %1</translation>
    </message>
    <message>
      <source> e da curva %1</source>
      <translation> and the curve %1</translation>
    </message>
    <message>
      <source> e das curvas %1</source>
      <translation> and the curves %1</translation>
    </message>
  </context>
  <context>
    <name>BmiKinetics</name>
    <message>
      <source>Importação das cinéticas do arquivo %1:
</source>
      <translation>Import of the kinetics of the file %1:
</translation>
    </message>
    <message>
      <source>Tabela kinectics não encontrada.</source>
      <translation>Table kinectics not found.</translation>
    </message>
    <message>
      <source>%1 não é uma tabela.</source>
      <translation>%1 is not a table.</translation>
    </message>
    <message>
      <source>%1 não contém campo 'name'.</source>
      <translation>%1 has no field 'name'.</translation>
    </message>
    <message>
      <source>%1[components] não é uma tabela.</source>
      <translation>%1[components] is not a table.</translation>
    </message>
    <message>
      <source>%1 não contém campo 'proportion'.</source>
      <translation>%1 has no field 'proportion'.</translation>
    </message>
    <message>
      <source>%1 contém um valor no campo 'proportion' negativo.</source>
      <translation>%1 has a negative value in the field 'proportion'.</translation>
    </message>
    <message>
      <source>%1: campo 'freqFact' é obrigatório.</source>
      <translation>%1: the field 'freqFact' is required.</translation>
    </message>
    <message>
      <source>%1 não contém campo 'color'. Usando cor padrão (cinza).</source>
      <translation>%1 has no field 'color'. Using the default colour (grey).</translation>
    </message>
    <message>
      <source>%1[data] não é uma tabela.</source>
      <translation>%1[data] is not a table.</translation>
    </message>
    <message>
      <source>Importação dos templates de cinéticas do arquivo %1:
</source>
      <translation>Import of the kinetics templates of the file %1:
</translation>
    </message>
    <message>
      <source>Tabela kineticsTemplates não encontrada.</source>
      <translation>Table kineticsTemplates not found.</translation>
    </message>
    <message>
      <source>%1[data]: parâmetro 3 (fator de frequência) é obrigado pois não foi setado no componente.</source>
      <translation>%1[data]: parameter 3 (frequency factor) is required because the component does not set it.</translation>
    </message>
    <message>
      <source>%1[data]: a tabela deve ser ordenada pelo parâmetro 1 (energia de ativação).</source>
      <translation>%1[data]: the table must be sorted by parameter 1 (activation energy).</translation>
    </message>
    <message>
      <source>O arquivo não pode ser lido.</source>
      <translation>The file cannot be read.</translation>
    </message>
    <message>
      <source>O ambiente Lua não pode ser criado.</source>
      <translation>The Lua environment cannot be created.</translation>
    </message>
    <message>
      <source>Importação das cinéticas do arquivo %1:
Error ao criar o grupo de cinética (%2)</source>
      <translation>Import of the kinetics of the file %1:
Error while creating the kinetics group (%2)</translation>
    </message>
    <message>
      <source>Importação dos templates de cinéticas do arquivo %1:
Error ao criar o grupo de template (%2)</source>
      <translation>Import of the kinetics templates of the file %1:
Error while creating the template group (%2)</translation>
    </message>
    <message>
      <source>%1: parâmetro 'freqFact' foi ignorado.</source>
      <translation>%1: parameter 'freqFact' was ignored.</translation>
    </message>
    <message>
      <source>%1: o componente '%2' está repetido.</source>
      <translation>%1: the component '%2' is repeated.</translation>
    </message>
    <message>
      <source>%1 não é uma linha com energia e proporção.</source>
      <translation>%1 is not a row with an energy and a proportion.</translation>
    </message>
    <message>
      <source>%1: valor não numérico.</source>
      <translation>%1: value is not a number.</translation>
    </message>
    <message>
      <source>%1[data]: parâmetro 3 (fator de frequência) foi ignorado.</source>
      <translation>%1[data]: parameter 3 (frequency factor) was ignored.</translation>
    </message>
    <message>
      <source>Arquivo gerado automaticamente</source>
      <translation>Automatically generated file</translation>
    </message>
    <message>
      <source>Erro ao abrir arquivo %1 para salvar cinéticas</source>
      <translation>Error opening file %1 to save kinetics</translation>
    </message>
    <message>
      <source>Remoção de cinética</source>
      <translation>Kinetics removal</translation>
    </message>
    <message>
      <source>Criação de cinética</source>
      <translation>Kinetics creation</translation>
    </message>
    <message>
      <source>Atualização de descrição de cinética</source>
      <translation>Kinetics description update</translation>
    </message>
    <message>
      <source>Atualização de descrição de composição de cinética</source>
      <translation>Kinetics composition description update</translation>
    </message>
    <message>
      <source>Atualização de componentes de cinética</source>
      <translation>Kinetics components update</translation>
    </message>
    <message>
      <source>Atualização de dados de cinética</source>
      <translation>Kinetics data update</translation>
    </message>
    <message>
      <source>Nome da cinética</source>
      <translation>Kinetics name</translation>
    </message>
    <message>
      <source>Referência</source>
      <translation>Reference</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Idade</source>
      <translation>Age</translation>
    </message>
    <message>
      <source>Formação</source>
      <translation>Formation</translation>
    </message>
    <message>
      <source>Bacia</source>
      <translation>Basin</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Índice de hidrogênio</source>
      <translation>Hydrogen index</translation>
    </message>
    <message>
      <source>Fator de frequência definido por componente</source>
      <translation>Frequency factor defined per component</translation>
    </message>
    <message>
      <source>Nome do componente</source>
      <translation>Component name</translation>
    </message>
    <message>
      <source>Nome do template</source>
      <translation>Template name</translation>
    </message>
    <message>
      <source>Nome de componentes</source>
      <translation>Component names</translation>
    </message>
    <message>
      <source>Proporção</source>
      <translation>Proportion</translation>
    </message>
    <message>
      <source>Fator de frequência</source>
      <translation>Frequency factor</translation>
    </message>
    <message>
      <source>Cor</source>
      <translation>Colour</translation>
    </message>
    <message>
      <source>Energia de ativação</source>
      <translation>Activation energy</translation>
    </message>
    <message>
      <source>Projeto sem gerenciador de dados.</source>
      <translation>Project without a data manager.</translation>
    </message>
    <message>
      <source>O nome não pode ser vazio.</source>
      <translation>The name cannot be empty.</translation>
    </message>
    <message>
      <source>O nome "%1" não pode conter ';'.</source>
      <translation>The name "%1" cannot contain ';'.</translation>
    </message>
    <message>
      <source>A lista de nomes (%1) e a lista de identificadores (%2) de %3 não têm o mesmo tamanho.</source>
      <translation>The name list (%1) and the identifier list (%2) of %3 differ in length.</translation>
    </message>
  </context>
  <context>
    <name>BmiMapCreationModel</name>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Camada</source>
      <translation>Layer</translation>
    </message>
    <message>
      <source>Posição</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>Idade</source>
      <translation>Age</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
  </context>
  <context>
    <name>BmiMapCreationDlg</name>
    <message>
      <source>Geração de mapas</source>
      <translation>Map generation</translation>
    </message>
    <message>
      <source>Mapas</source>
      <translation>Maps</translation>
    </message>
    <message>
      <source>Propriedades</source>
      <translation>Properties</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Erro: célula da linha %1 e coluna '%2' está vazia!</source>
      <translation>Error: the cell of row %1 and column '%2' is empty!</translation>
    </message>
    <message>
      <source>Dado faltante: célula da linha %1 e coluna '%2' está vazia!</source>
      <translation>Missing data: the cell of row %1 and column '%2' is empty!</translation>
    </message>
    <message>
      <source>Erro: ordem crescente não respeitada na coluna '%3' entre as células das linhas %1 e %2.</source>
      <translation>Error: increasing order not respected in the column '%3' between the cells of rows %1 and %2.</translation>
    </message>
    <message>
      <source>Dado faltante: precisa ter pelo menos uma (1) camada cadastrada na tabela para criar um modelo!</source>
      <translation>Missing data: the table needs at least one (1) layer to create a model!</translation>
    </message>
    <message>
      <source>Dado inconsistente: na linha %3, '%2' deve ser maior do que '%1'.</source>
      <translation>Inconsistent data: in row %3, '%2' must be greater than '%1'.</translation>
    </message>
    <message>
      <source>Dado inconsistente: '%1' da linha %3 deve ser menor do que '%2' da linha %4. </source>
      <translation>Inconsistent data: '%1' of row %3 must be less than '%2' of row %4. </translation>
    </message>
    <message>
      <source>Dado inconsistente: '%1' não pode ser do tipo misturada numa camada de espessura nula (linha %2)</source>
      <translation>Inconsistent data: '%1' cannot be of mixed type in a layer of zero thickness (row %2)</translation>
    </message>
    <message>
      <source>Dado faltante: precisa ter pelo menos uma (1) linha cadastrada na tabela!</source>
      <translation>Missing data: the table needs at least one (1) row!</translation>
    </message>
    <message>
      <source>Dado inconsistente: valores duplicados na coluna '%3' (linhas %1 e %2)</source>
      <translation>Inconsistent data: duplicated values in the column '%3' (rows %1 and %2)</translation>
    </message>
  </context>
</TS>
