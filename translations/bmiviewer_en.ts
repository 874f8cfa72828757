<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
  <context>
    <name>ElementComboBoxDelegate</name>
    <message>
      <source>Rocha Geradora</source>
      <translation>Source rock</translation>
    </message>
    <message>
      <source>Rocha Reservatório</source>
      <translation>Reservoir rock</translation>
    </message>
    <message>
      <source>Rocha Selante</source>
      <translation>Seal rock</translation>
    </message>
    <message>
      <source>Rocha Sobreposta</source>
      <translation>Overburden rock</translation>
    </message>
    <message>
      <source>Rocha Sotoposta</source>
      <translation>Underburden rock</translation>
    </message>
    <message>
      <source>Indefinido</source>
      <translation>Undefined</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Edição da tabela de estratigrafia</source>
      <translation>Stratigraphy table edit</translation>
    </message>
    <message>
      <source>Inserção de linhas na tabela de estratigrafia</source>
      <translation>Row insertion in the stratigraphy table</translation>
    </message>
    <message>
      <source>Modificação de unidade na tabela de estratigrafia</source>
      <translation>Unit change in the stratigraphy table</translation>
    </message>
    <message>
      <source>Ordenação da tabela de estratigrafia</source>
      <translation>Stratigraphy table sort</translation>
    </message>
    <message>
      <source>Remoção de linhas na tabela de estratigrafia</source>
      <translation>Row removal in the stratigraphy table</translation>
    </message>
    <message>
      <source>Edição da tabela de modelagem</source>
      <translation>Modelling table edit</translation>
    </message>
    <message>
      <source>Remoção de linhas na tabela de modelagem</source>
      <translation>Removal of rows in the modelling table</translation>
    </message>
    <message>
      <source>Inserção de linhas na tabela de modelagem</source>
      <translation>Insertion of rows in the modelling table</translation>
    </message>
    <message>
      <source>Ordenação da tabela de modelagem</source>
      <translation>Sorting of the modelling table</translation>
    </message>
    <message>
      <source>Modificação de unidade na tabela de modelagem</source>
      <translation>Unit change in the modelling table</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingStratiTableModel</name>
    <message>
        <source>O valor &quot;%1&quot; não foi colado na célula da linha %2 e coluna &apos;%3&apos;: não é um número maior ou igual a zero.</source>
        <translation>The value &quot;%1&quot; was not pasted into the cell of row %2 and column &apos;%3&apos;: it is not a number greater than or equal to zero.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não foi colado na célula da linha %2 e coluna &apos;%3&apos;: não é um número.</source>
        <translation>The value &quot;%1&quot; was not pasted into the cell of row %2 and column &apos;%3&apos;: it is not a number.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não foi colado na célula da linha %2 e coluna &apos;%3&apos;.</source>
        <translation>The value &quot;%1&quot; was not pasted into the cell of row %2 and column &apos;%3&apos;.</translation>
    </message>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>Cinética</source>
      <translation>Kinetics</translation>
    </message>
    <message>
      <source>Curva tem tipo errado.</source>
      <translation>Curve has the wrong type.</translation>
    </message>
    <message>
      <source>Edição na tabela</source>
      <translation>Table edit</translation>
    </message>
    <message>
      <source>Erro carregando dados da curva %1:
%2</source>
      <translation>Error loading the data of curve %1:
%2</translation>
    </message>
    <message>
      <source>Erro carregando dados do index %1:
%2</source>
      <translation>Error loading the data of index %1:
%2</translation>
    </message>
    <message>
      <source>Espessura
Erodida</source>
      <translation>Eroded
Thickness</translation>
    </message>
    <message>
      <source>Espessura
Presente</source>
      <translation>Present
Thickness</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Final da
Deposição</source>
      <translation>Deposition
End</translation>
    </message>
    <message>
      <source>Final da
Erosão</source>
      <translation>Erosion
End</translation>
    </message>
    <message>
      <source>Grupo de curva nao possui a curva [%1].</source>
      <translation>Curve group has no curve [%1].</translation>
    </message>
    <message>
      <source>Início da
Deposição</source>
      <translation>Deposition
Begin</translation>
    </message>
    <message>
      <source>Início da
Erosão</source>
      <translation>Erosion
Begin</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Litologia misturada</source>
      <translation>Mixed lithology</translation>
    </message>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Não foi possível alterar o nome de certas camadas estratigraficas, porque já existem outras camadas com o mesmo nome.</source>
      <translation>Some stratigraphic layers could not be renamed because other layers already have the same name.</translation>
    </message>
    <message>
      <source>Não é possível alterar dados de células não editáveis</source>
      <translation>Cells that are not editable cannot be changed</translation>
    </message>
    <message>
      <source>Sistema
Petrolífero</source>
      <translation>Petroleum
System</translation>
    </message>
    <message>
      <source>Tabela não suporta esse tipo de dados.</source>
      <translation>The table does not support this kind of data.</translation>
    </message>
    <message>
      <source>Topo</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Litologia desconhecida (%1)</source>
      <translation>Unknown lithology (%1)</translation>
    </message>
      <message>
        <source>Já existe outra camada estratigráfica com o nome &quot;%1&quot;.</source>
        <translation>Another stratigraphic layer is named &quot;%1&quot; already.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número maior ou igual a zero.</source>
        <translation>The value &quot;%1&quot; is not a number greater than or equal to zero.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerModelingStratiTableWidget</name>
    <message>
      <source>Adicionar Camada</source>
      <translation>Add Layer</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Classificar Tabela (ordem crecente)</source>
      <translation>Sort Table (ascending order)</translation>
    </message>
    <message>
      <source>Estratigrafia. Modelo: %1</source>
      <translation>Stratigraphy. Model: %1</translation>
    </message>
    <message>
      <source>Importar Camadas</source>
      <translation>Import Layers</translation>
    </message>
    <message>
      <source>Remover Camada</source>
      <translation>Remove Layer</translation>
    </message>
    <message>
      <source>Remoção de linhas na tabela de estratigrafia</source>
      <translation>Row removal in the stratigraphy table</translation>
    </message>
    <message>
      <source>Remoção de valor nas células da tabela de estratigrafia</source>
      <translation>Value removal in the stratigraphy table cells</translation>
    </message>
    <message>
      <source>Tabela parcialmente incompleta/inconsistente.</source>
      <translation>Table partially incomplete/inconsistent.</translation>
    </message>
    <message>
      <source>Visualizador de estratigrafia</source>
      <translation>Stratigraphy viewer</translation>
    </message>
    <message>
      <source>Alterar valor</source>
      <translation>Change value</translation>
    </message>
    <message>
      <source>Novo valor:</source>
      <translation>New value:</translation>
    </message>
    <message>
      <source>Edição múltipla de valor nas células da tabela de estratigrafia</source>
      <translation>Multiple value edit in the cells of the stratigraphy table</translation>
    </message>
    <message>
      <source>A última camada não pode ser removida: a tabela precisa de ao menos uma camada acima da base.</source>
      <translation>The last layer cannot be removed: the table needs at least one layer above the base.</translation>
    </message>
    <message>
      <source>Para importar camadas, o modelo deve ser associado a um poço</source>
      <translation>To import layers, the model must be attached to a well</translation>
    </message>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source>Tabela inconsistente.</source>
      <translation>Inconsistent table.</translation>
    </message>
    <message>
      <source>Erro ao inserir dados na tabela.
Verifique a ordenação das camadas e tente novamente.</source>
      <translation>Error inserting data into the table.
Check the order of the layers and try again.</translation>
    </message>
    <message>
      <source>Ao menos um dado selecionado não foi adicionado à tabela:
- %1

Tabela não permite que duas camadas tenham o mesmo nome.</source>
      <translation>At least one selected item was not added to the table:
- %1

The table does not allow two layers with the same name.</translation>
    </message>
    <message>
      <source>Criação de camadas estratigráficas.</source>
      <translation>Creation of stratigraphic layers.</translation>
    </message>
    <message>
      <source>Nova Camada</source>
      <translation>New Layer</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingReportWidget</name>
    <message>
      <source>Arquivos texto (*.txt)</source>
      <translation>Text files (*.txt)</translation>
    </message>
    <message>
      <source>Erro criando arquivo %1</source>
      <translation>Error creating file %1</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Relatório de análise</source>
      <translation>Analysis report</translation>
    </message>
    <message>
      <source>Relatório de modelagem. Modelo: %1</source>
      <translation>Modelling report. Model: %1</translation>
    </message>
    <message>
      <source>Salvar relatório</source>
      <translation>Save report</translation>
    </message>
    <message>
      <source>Salvar relatório...</source>
      <translation>Save report...</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingEventChartWidget</name>
    <message>
      <source>Visualizador de eventos</source>
      <translation>Event viewer</translation>
    </message>
    <message>
      <source>Carta de Eventos</source>
      <translation>Event Chart</translation>
    </message>
    <message>
      <source>Erro carregando display...</source>
      <translation>Error loading display...</translation>
    </message>
    <message>
      <source>Recarregar os dados a partir da tabela de estratigrafia</source>
      <translation>Reload the data from the stratigraphy table</translation>
    </message>
    <message>
      <source>Idade(M.a) =</source>
      <translation>Age(Ma) =</translation>
    </message>
    <message>
      <source>Editar item</source>
      <translation>Edit item</translation>
    </message>
    <message>
      <source>Criar item</source>
      <translation>Create item</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingHistoPlotWidget</name>
    <message>
      <source>Visualizador de geohistória</source>
      <translation>Burial history viewer</translation>
    </message>
    <message>
      <source>Configuração</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>Geohistória. Modelo: %1</source>
      <translation>Burial history. Model: %1</translation>
    </message>
    <message>
      <source>Erro carregando display...</source>
      <translation>Error loading display...</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingPlotWidget</name>
    <message>
      <source>Visualizador gráfico de modelagem</source>
      <translation>Modelling plot viewer</translation>
    </message>
    <message>
      <source>Idade. Poço: %1. Modelo: %2</source>
      <translation>Age. Well: %1. Model: %2</translation>
    </message>
    <message>
      <source>Erro carregando display...</source>
      <translation>Error loading display...</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingTableModel</name>
    <message>
        <source>O valor &quot;%1&quot; não foi colado na célula da linha %2 e coluna &apos;%3&apos;: não é um número.</source>
        <translation>The value &quot;%1&quot; was not pasted into the cell of row %2 and column &apos;%3&apos;: it is not a number.</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Erro carregando dados do grupo de curvas %1:
%2</source>
      <translation>Error loading the data of curve group %1:
%2</translation>
    </message>
    <message>
      <source>Tabela não suporta esse tipo de dado.</source>
      <translation>The table does not support this kind of data.</translation>
    </message>
    <message>
      <source>Edição na tabela</source>
      <translation>Table edit</translation>
    </message>
    <message>
      <source>Dado faltante: precisa ter pelo menos uma (1) linha cadastrada na tabela!</source>
      <translation>Missing data: the table must have at least one (1) row!</translation>
    </message>
    <message>
      <source>Dado faltante: célula da linha %1 e coluna '%2' está vazia!</source>
      <translation>Missing data: the cell of row %1 and column '%2' is empty!</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerModelingTableBaseWidget</name>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>Alterar o valor</source>
      <translation>Change the value</translation>
    </message>
    <message>
      <source>Tabela completa!</source>
      <translation>Table complete!</translation>
    </message>
    <message>
      <source>Tabela inválida para o salvamento...</source>
      <translation>Table invalid for saving...</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The table's data cannot be cut because no cell is selected. Please select a cell</translation>
    </message>
    <message>
      <source>Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The data cannot be pasted into the table because no cell is selected. Please select a cell</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingTableWidget</name>
    <message>
      <source>Visualizador tabular de modelagem</source>
      <translation>Modelling table viewer</translation>
    </message>
    <message>
      <source>Adicionar Linha</source>
      <translation>Add Row</translation>
    </message>
    <message>
      <source>Remover Linha</source>
      <translation>Remove Row</translation>
    </message>
    <message>
      <source>Classificar Tabela (ordem crecente)</source>
      <translation>Sort Table (ascending order)</translation>
    </message>
    <message>
      <source>%1 - %2::%3</source>
      <translation>%1 - %2::%3</translation>
    </message>
    <message>
      <source>%1 - %2</source>
      <translation>%1 - %2</translation>
    </message>
    <message>
      <source>Tabela partialmente incompleta/inconsistente.</source>
      <translation>Table partially incomplete/inconsistent.</translation>
    </message>
    <message>
      <source>Remoção de linhas na tabela de modelagem</source>
      <translation>Removal of rows in the modelling table</translation>
    </message>
    <message>
      <source>Remoção de valor nas células da tabela de modelagem</source>
      <translation>Removal of values in the cells of the modelling table</translation>
    </message>
    <message>
      <source>Alterar valor</source>
      <translation>Change value</translation>
    </message>
    <message>
      <source>Novo valor:</source>
      <translation>New value:</translation>
    </message>
    <message>
      <source>Edição múltipla de valor nas células da tabela genérica</source>
      <translation>Multiple value edit in the cells of the generic table</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerModelingEventChartConfigDlg</name>
    <message>
      <source>Importação</source>
      <translation>Import</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingEventChartConfigTab</name>
    <message>
      <source>Importar da tabela de Estratigrafia:</source>
      <translation>Import from the stratigraphy table:</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingMultiModelReportWidget</name>
    <message>
      <source>Relatório Multi-1D</source>
      <translation>Multi-1D report</translation>
    </message>
    <message>
      <source>Relatório do modelo Multi-1D</source>
      <translation>Report of the Multi-1D model</translation>
    </message>
    <message>
      <source>Relatório de modelo Multi-1D</source>
      <translation>Multi-1D model report</translation>
    </message>
    <message>
      <source>Selecionar informações...</source>
      <translation>Select information...</translation>
    </message>
    <message>
      <source>Ordenar pela idade</source>
      <translation>Order by age</translation>
    </message>
    <message>
      <source>Ordenar pelo nome</source>
      <translation>Order by name</translation>
    </message>
    <message>
      <source>Dados estratigráficos</source>
      <translation>Stratigraphic data</translation>
    </message>
    <message>
      <source>Condições de contorno</source>
      <translation>Boundary conditions</translation>
    </message>
    <message>
      <source>Dados de calibração</source>
      <translation>Calibration data</translation>
    </message>
    <message>
      <source>Informações apresentadas</source>
      <translation>Information shown</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingStratiReportModel</name>
    <message>
      <source>Litologia misturada</source>
      <translation>Mixed lithology</translation>
    </message>
    <message>
      <source>- "%1" e "%2" não aparecem na mesma ordem para todos os modelos.</source>
      <translation>- "%1" and "%2" are not in the same order in every model.</translation>
    </message>
    <message>
      <source>de %1 %2 a %3 %4</source>
      <translation>from %1 %2 to %3 %4</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingStratiReportModelHeader</name>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Espessura</source>
      <translation>Thickness</translation>
    </message>
    <message>
      <source>Período de deposição</source>
      <translation>Deposition period</translation>
    </message>
    <message>
      <source>Sistema petrolífero</source>
      <translation>Petroleum system</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
  </context>
  <context>
    <name>SelectModeAction</name>
    <message>
      <source>Camadas visíveis</source>
      <translation>Visible layers</translation>
    </message>
    <message>
      <source>Mostrar todas as camadas</source>
      <translation>Show all layers</translation>
    </message>
    <message>
      <source>Mostrar só as camadas completas</source>
      <translation>Show complete layers only</translation>
    </message>
    <message>
      <source>Mostrar só as camadas incompletas</source>
      <translation>Show incomplete layers only</translation>
    </message>
    <message>
      <source>Esconder todas as camadas</source>
      <translation>Hide all layers</translation>
    </message>
    <message>
      <source>Seleção personalizada</source>
      <translation>Custom selection</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingTemperatureWidget</name>
    <message>
      <source>Temperatura. Modelo: %1</source>
      <translation>Temperature. Model: %1</translation>
    </message>
    <message>
      <source>Superficie</source>
      <translation>Surface</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingVitriniteWidget</name>
    <message>
      <source>Vitrinita. Modelo: %1</source>
      <translation>Vitrinite. Model: %1</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingStratiTableMarkerWidget</name>
    <message>
      <source>Form</source>
      <translation>Form</translation>
    </message>
    <message>
      <source>Inserir seleção na tabela</source>
      <translation>Insert the selection into the table</translation>
    </message>
    <message>
      <source>Filtrar por tipo</source>
      <translation>Filter by type</translation>
    </message>
    <message>
      <source>Ordenar pela profundidade</source>
      <translation>Order by depth</translation>
    </message>
    <message>
      <source>Ordenar pelo nome</source>
      <translation>Order by name</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerStratiTableMarkerTreeProxy</name>
    <message>
      <source>Profundidade já presente na tabela ou profundidade indefinida.</source>
      <translation>Depth already in the table or undefined depth.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingPlotVisibleCurvesDlg</name>
    <message>
      <source>Apresentação das curvas visíveis</source>
      <translation>Visible curves</translation>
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
      <source>Curva</source>
      <translation>Curve</translation>
    </message>
    <message>
      <source>Visível</source>
      <translation>Visible</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerModelingGenerationPlotWidget</name>
    <message>
      <source>Exibir cinética da camada selecionada...</source>
      <translation>Show the selected layer's kinetics...</translation>
    </message>
    <message>
      <source>Editar curvas que serão visualizadas no gráfico...</source>
      <translation>Edit the curves shown in the graph...</translation>
    </message>
    <message>
      <source>Todos</source>
      <translation>All</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Total</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Falha ao carregar dados da cinética.
%1</source>
      <translation>Failed to load the kinetics data.
%1</translation>
    </message>
    <message>
      <source>Propriedades da cinética '%1' da camada '%2'</source>
      <translation>Properties of the kinetics '%1' of the layer '%2'</translation>
    </message>
  </context>
  <context>
    <name>GenerationPlotCfg</name>
    <message>
      <source>Taxa de Transformação</source>
      <translation>Transformation Ratio</translation>
    </message>
    <message>
      <source>Derivada da Taxa de Transformação</source>
      <translation>Transformation Ratio Derivative</translation>
    </message>
    <message>
      <source>dF/dt(F)</source>
      <translation>dF/dt(F)</translation>
    </message>
  </context>
</TS>
