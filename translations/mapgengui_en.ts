<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>MapConfigSet</name>
    <message>
        <source>Dado faltante: %1</source>
        <translation>Missing data: %1</translation>
    </message>
</context>
<context>
    <name>MapCreationDlg</name>
    <message>
        <source>Criar Mapa</source>
        <translation>Create Map</translation>
    </message>
    <message>
        <source>Seleção do dado mapeado:</source>
        <translation>Choice of the mapped data:</translation>
    </message>
    <message>
        <source>Seleção dos poços:</source>
        <translation>Choice of the wells:</translation>
    </message>
    <message>
        <source>Seleção das curvas de litologia de poços:</source>
        <translation>Choice of the wells' lithology curves:</translation>
    </message>
    <message>
        <source>Seleção dos modelos de poços:</source>
        <translation>Choice of the wells' models:</translation>
    </message>
    <message>
        <source>Propriedades do mapa:</source>
        <translation>Map properties:</translation>
    </message>
    <message>
        <source>&lt; Voltar</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Prosseguir &gt;</source>
        <translation>Next &gt;</translation>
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
        <source>Precisa selecionar uma referência vertical para produzir um mapa.</source>
        <translation>A vertical reference must be chosen to make a map.</translation>
    </message>
    <message>
        <source>a camada estratigráfica '%1'</source>
        <translation>the stratigraphic layer '%1'</translation>
    </message>
    <message>
        <source>o marcador '%1'</source>
        <translation>the marker '%1'</translation>
    </message>
    <message>
        <source>a camada '%1'</source>
        <translation>the layer '%1'</translation>
    </message>
    <message>
        <source>Precisa de pelo menos 3 poços para produzir um mapa.
</source>
        <translation>At least 3 wells are needed to make a map.
</translation>
    </message>
    <message>
        <source>Somente %1 poço(s) encontrado(s) para %2.</source>
        <translation>Only %1 well(s) found for %2.</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Referência vertical:
</source>
        <translation>Vertical reference:
</translation>
    </message>
    <message>
        <source>Precisa pelo menos 3 poços para produzir um mapa.
</source>
        <translation>At least 3 wells are needed to make a map.
</translation>
    </message>
    <message>
        <source>Somente %1 poço(s) selecionado(s).</source>
        <translation>Only %1 well(s) chosen.</translation>
    </message>
    <message>
        <source>%1
Não se pode produzir mapa.</source>
        <translation>%1
The map cannot be made.</translation>
    </message>
    <message>
        <source>Seleção de poços:
</source>
        <translation>Choice of wells:
</translation>
    </message>
    <message>
        <source>Seleção de litologias:
Uma curva de litologia deve ser selecionada em cada poço</source>
        <translation>Choice of lithologies:
A lithology curve must be chosen in every well</translation>
    </message>
    <message>
        <source>Seleção de modelos:
</source>
        <translation>Choice of models:
</translation>
    </message>
    <message>
        <source>a camada '%1' não foi encontrada no resultado da última execução do modelo '%2'.</source>
        <translation>the layer '%1' was not found in the result of the last run of the model '%2'.</translation>
    </message>
    <message>
        <source>Arquivo de saída:</source>
        <translation>Output file:</translation>
    </message>
    <message>
        <source>
O nome do mapa não foi preenchido.</source>
        <translation>
The map name was not filled in.</translation>
    </message>
    <message>
        <source>O nome do mapa '%1' não pode conter "/", "\", ":" nem caracteres de controle.</source>
        <translation>The map name '%1' cannot hold "/", "\", ":" or control characters.</translation>
    </message>
    <message>
        <source>Falha ao criar diretório para armazenar arquivos.</source>
        <translation>Failed to create the folder to keep the files.</translation>
    </message>
    <message>
        <source>Gerando o mapa...</source>
        <translation>Making the map...</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Geração do mapa:
</source>
        <translation>Map generation:
</translation>
    </message>
    <message>
        <source>
Poço(s) sem curva de litologia: %1</source>
        <translation>
Well(s) without a lithology curve: %1</translation>
    </message>
</context>
<context>
    <name>MapDataSelectionWgt</name>
    <message>
        <source>Tipo de mapa:</source>
        <translation>Map type:</translation>
    </message>
    <message>
        <source>Referênça vertical:</source>
        <translation>Vertical reference:</translation>
    </message>
    <message>
        <source>Seleção:</source>
        <translation>Choice:</translation>
    </message>
    <message>
        <source>Ordenar por profundidade</source>
        <translation>Order by depth</translation>
    </message>
    <message>
        <source>Ordenar por nome</source>
        <translation>Order by name</translation>
    </message>
    <message>
        <source>Referência estratigráfica:</source>
        <translation>Stratigraphic reference:</translation>
    </message>
    <message>
        <source>Camada selecionada:</source>
        <translation>Chosen layer:</translation>
    </message>
    <message>
        <source>Litologia:</source>
        <translation>Lithology:</translation>
    </message>
    <message>
        <source>Litologia selecionada:</source>
        <translation>Chosen lithology:</translation>
    </message>
    <message>
        <source>Selecionar...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Nenhuma camada de estratigrafia foi encontrada no projeto...</source>
        <translation>No stratigraphic layer was found in the project...</translation>
    </message>
    <message>
        <source>Marcador selecionado:</source>
        <translation>Chosen marker:</translation>
    </message>
    <message>
        <source>Obs: %1 por %2 poço(s)</source>
        <translation>Note: %1 by %2 well(s)</translation>
    </message>
    <message>
        <source>marcador compartilhado</source>
        <translation>marker shared</translation>
    </message>
    <message>
        <source>camada compartilhada</source>
        <translation>layer shared</translation>
    </message>
    <message>
        <source>Obs: camada compartilhada por %1 poço(s)</source>
        <translation>Note: layer shared by %1 well(s)</translation>
    </message>
</context>
<context>
    <name>MapDsiConfigurationWgt</name>
    <message>
        <source>STD</source>
        <translation>STD</translation>
    </message>
    <message>
        <source>STD with Successive Over-Relaxation</source>
        <translation>STD with Successive Over-Relaxation</translation>
    </message>
    <message>
        <source>Sem</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>tipo de solver:</source>
        <translation>solver kind:</translation>
    </message>
    <message>
        <source>modo de inicialização do grafo:</source>
        <translation>graph initialisation mode:</translation>
    </message>
    <message>
        <source>tolerência:</source>
        <translation>tolerance:</translation>
    </message>
    <message>
        <source>número máximo de iterações:</source>
        <translation>maximum number of iterations:</translation>
    </message>
</context>
<context>
    <name>MapInterpolConfigDlg</name>
    <message>
        <source>Configuração da interpolação</source>
        <translation>Interpolation settings</translation>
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
    <name>MapInterpolConfigWgt</name>
    <message>
        <source>Área mapeada:</source>
        <translation>Mapped area:</translation>
    </message>
    <message>
        <source>Caixa delimitadora</source>
        <translation>Bounding box</translation>
    </message>
    <message>
        <source>Região no mapa</source>
        <translation>Region on the map</translation>
    </message>
    <message>
        <source>Selecionar região</source>
        <translation>Choose region</translation>
    </message>
    <message>
        <source>margem de</source>
        <translation>margin of</translation>
    </message>
    <message>
        <source>Resolução:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Interpolação:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>DSI (Discrete Smooth Interpolation) Local</source>
        <translation>DSI (Discrete Smooth Interpolation) Local</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Configuração do DSI...</source>
        <translation>DSI settings...</translation>
    </message>
</context>
<context>
    <name>MapInterpolConfigurationWgt</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>MapLithologySelectionWgt</name>
    <message>
        <source>### sem curva de litologia ###</source>
        <translation>### no lithology curve ###</translation>
    </message>
</context>
<context>
    <name>MapModelSelectionWgt</name>
    <message>
        <source>Idade (Myr):</source>
        <translation>Age (Myr):</translation>
    </message>
    <message>
        <source>Componente:</source>
        <translation>Component:</translation>
    </message>
    <message>
        <source>Hidrocarbonetos totais</source>
        <translation>Total hydrocarbons</translation>
    </message>
</context>
<context>
    <name>MapWellSelectionWgt</name>
    <message>
        <source>Selecionar todos</source>
        <translation>Choose all</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>o marcador '%1'</source>
        <translation>the marker '%1'</translation>
    </message>
    <message>
        <source>a camada '%1'</source>
        <translation>the layer '%1'</translation>
    </message>
    <message>
        <source>Aviso: disponibiliza somente os poços que possuem %1.</source>
        <translation>Note: only the wells that hold %1 are offered.</translation>
    </message>
    <message>
        <source>Aviso: disponibiliza somente os poços que possuem a camada estratigráfica '%1'.</source>
        <translation>Note: only the wells that hold the stratigraphic layer '%1' are offered.</translation>
    </message>
</context>
<context>
    <name>MarkerMapConfigSet</name>
    <message>
        <source>a lista dos poços para o mapa não foi especificada.</source>
        <translation>the list of wells of the map was not given.</translation>
    </message>
    <message>
        <source>somente %1 poço(s) encontrado(s).
Precisa de pelo menos 3 poços para gerar um mapa.</source>
        <translation>only %1 well(s) found.
At least 3 wells are needed to make a map.</translation>
    </message>
    <message>
        <source>o complemento de referência vertical do mapa não foi especificado.</source>
        <translation>the vertical reference complement of the map was not given.</translation>
    </message>
    <message>
        <source>o tipo de referência vertical do mapa não foi especificado.</source>
        <translation>the kind of vertical reference of the map was not given.</translation>
    </message>
    <message>
        <source>a referência vertical do mapa não foi especificada.</source>
        <translation>the vertical reference of the map was not given.</translation>
    </message>
    <message>
        <source>o identificador de litologia não foi especificado.</source>
        <translation>the lithology identifier was not given.</translation>
    </message>
    <message>
        <source>a lista dos nomes das curvas de litologia está incompleta.</source>
        <translation>the list of lithology curve names is incomplete.</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>o dado somente pode ser calculado para o(s) %1 seguinte(s) poço(s):</source>
        <translation>the value can only be computed for the following %1 well(s):</translation>
    </message>
    <message>
        <source>
Necessita pelo menos 3 poços para criar um mapa.</source>
        <translation>
At least 3 wells are needed to create a map.</translation>
    </message>
    <message>
        <source>a litologia com Id [%1] não foi encontrada no gerenciador de litologias.</source>
        <translation>the lithology with Id [%1] was not found in the lithology manager.</translation>
    </message>
    <message>
        <source>o poço '%1' não possue nenhuma curva de litologia chamada '%2'.</source>
        <translation>the well '%1' has no lithology curve named '%2'.</translation>
    </message>
    <message>
        <source>a curva de litologia '%2' do poço '%1' não tem índice de intervalos.</source>
        <translation>the lithology curve '%2' of the well '%1' has no interval index.</translation>
    </message>
</context>
</TS>