<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
  <context>
    <name>DisplayViewerColumnConfigDlg</name>
    <message>
      <source>Gerenciar colunas</source>
      <translation>Manage columns</translation>
    </message>
    <message>
      <source>Mover a coluna para a esquerda</source>
      <translation>Move the column left</translation>
    </message>
    <message>
      <source>Mover a coluna para a direita</source>
      <translation>Move the column right</translation>
    </message>
    <message>
      <source>Mostrar todas as colunas</source>
      <translation>Show all columns</translation>
    </message>
    <message>
      <source>Esconder todas as colunas</source>
      <translation>Hide all columns</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsStyleDlg</name>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerGenericTableModel</name>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Inicial</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Final</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>O valor "%1" não é um número.</source>
      <translation>The value "%1" is not a number.</translation>
    </message>
    <message>
      <source>Alteração da profundidade de um marcador.</source>
      <translation>Change of a marker's depth.</translation>
    </message>
    <message>
      <source>Atualização no vetor de dados da curva</source>
      <translation>Update of the curve's data vector</translation>
    </message>
    <message>
      <source>Inclusão de linhas em grupo de curvas</source>
      <translation>Rows added to a curve group</translation>
    </message>
    <message>
      <source>Remoção de linhas em grupo de curvas</source>
      <translation>Rows removed from a curve group</translation>
    </message>
    <message>
      <source>Índice com valores vazios</source>
      <translation>Index with empty values</translation>
    </message>
    <message>
      <source>Índice desordenado.</source>
      <translation>Index out of order.</translation>
    </message>
    <message>
      <source>Os valores iniciais do índice devem ser menores que os finais.</source>
      <translation>The top values of the index must be smaller than the base values.</translation>
    </message>
    <message>
      <source>A curva %1 contém células que não foram preenchidas (linha %2).</source>
      <translation>The curve %1 has cells that were not filled in (row %2).</translation>
    </message>
    <message>
      <source>Não foi possível salvar as alterações.</source>
      <translation>The changes could not be saved.</translation>
    </message>
    <message>
      <source>Edição de grupo de curvas via visualizador tabular.</source>
      <translation>Curve group edited in the table viewer.</translation>
    </message>
    <message>
      <source>Foi adicionada uma nova curva ao grupo de curvas, os dados apresentados podem estar desatualizados.</source>
      <translation>A new curve was added to the curve group; the data shown may be out of date.</translation>
    </message>
    <message>
      <source>A curva %1 foi alterada, os dados apresentados podem estar desatualizados.</source>
      <translation>The curve %1 was changed; the data shown may be out of date.</translation>
    </message>
    <message>
      <source>O indice do grupo de curvas foi alterado, os dados apresentados podem estar desatualizados.</source>
      <translation>The index of the curve group was changed; the data shown may be out of date.</translation>
    </message>
    <message>
      <source>Uma curva do grupo de curvas foi removida, os dados apresentados podem estar desatualizados.</source>
      <translation>A curve of the curve group was removed; the data shown may be out of date.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerGenericTableWidget</name>
    <message>
      <source>Visualizador de tabelas</source>
      <translation>Table viewer</translation>
    </message>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Attention</translation>
    </message>
    <message>
      <source>Para inserir linhas, nenhuma ordenação manual pode estar aplicada à tabela. Deseja retornar agora para a ordenação incial (ordenação pelo índice)?</source>
      <translation>To insert rows, no manual sort may be applied to the table. Do you want to return to the initial order (ordered by the index) now?</translation>
    </message>
    <message>
      <source>Deseja mostrar as colunas escondidas?</source>
      <translation>Do you want to show the hidden columns?</translation>
    </message>
    <message>
      <source>Tabela válida</source>
      <translation>Valid table</translation>
    </message>
    <message>
      <source>Tabela de valores das curvas: %1.</source>
      <translation>Table of curve values: %1.</translation>
    </message>
    <message>
      <source>Visualizador tabular</source>
      <translation>Table viewer</translation>
    </message>
    <message>
      <source>Tabela</source>
      <translation>Table</translation>
    </message>
    <message>
      <source>Iniciar edição da tabela</source>
      <translation>Start editing the table</translation>
    </message>
    <message>
      <source>Terminar edição da tabela</source>
      <translation>Finish editing the table</translation>
    </message>
    <message>
      <source>Cancelar edição da tabela</source>
      <translation>Cancel editing the table</translation>
    </message>
    <message>
      <source>Adicionar Linha</source>
      <translation>Add Row</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerResizeDlg</name>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>A largura da coluna deve ser um número inteiro de pelo menos %1.</source>
      <translation>The column width must be a whole number of at least %1.</translation>
    </message>
    <message>
      <source>Largura da coluna</source>
      <translation>Column width</translation>
    </message>
    <message>
      <source>Largura:</source>
      <translation>Width:</translation>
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
    <name>DisplayViewerTableWidget</name>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Largura da coluna</source>
      <translation>Column width</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>Ordenar</source>
      <translation>Sort</translation>
    </message>
    <message>
      <source>Filtro de camadas</source>
      <translation>Layer filter</translation>
    </message>
    <message>
      <source>Gerenciar Colunas...</source>
      <translation>Manage Columns...</translation>
    </message>
    <message>
      <source>Largura do conteúdo</source>
      <translation>Width of the contents</translation>
    </message>
    <message>
      <source>Valor específico...</source>
      <translation>Specific value...</translation>
    </message>
    <message>
      <source>Ascendente</source>
      <translation>Ascending</translation>
    </message>
    <message>
      <source>Descendente</source>
      <translation>Descending</translation>
    </message>
    <message>
      <source>Ordenar pelo índice</source>
      <translation>Sort by the index</translation>
    </message>
    <message>
      <source>Esconder</source>
      <translation>Hide</translation>
    </message>
    <message>
      <source>Iniciar edição da tabela</source>
      <translation>Start editing the table</translation>
    </message>
    <message>
      <source>Terminar edição da tabela</source>
      <translation>Finish editing the table</translation>
    </message>
    <message>
      <source>Cancelar edição da tabela</source>
      <translation>Cancel editing the table</translation>
    </message>
    <message>
      <source>Marcar como válido</source>
      <translation>Mark as valid</translation>
    </message>
    <message>
      <source>Marcar como inválido</source>
      <translation>Mark as invalid</translation>
    </message>
    <message>
      <source>Alterar o valor das células</source>
      <translation>Change the value of the cells</translation>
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
      <source>Marcar amostra como válida</source>
      <translation>Mark sample as valid</translation>
    </message>
    <message>
      <source>Marcar amostra como inválida</source>
      <translation>Mark sample as invalid</translation>
    </message>
    <message>
      <source>Colorir linhas com a cor da camada</source>
      <translation>Colour rows with the layer colour</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Erro carregando dados do grupo de curvas %1
Erro: %2
</source>
      <translation>Error loading the data of curve group %1
Error: %2
</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>%1 - Inicial</source>
      <translation>%1 - Top</translation>
    </message>
    <message>
      <source>%1 - Final</source>
      <translation>%1 - Base</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Attention</translation>
    </message>
    <message>
      <source>Para inserir linhas, nenhuma ordenação manual pode estar aplicada à tabela. Deseja retornar agora para a ordenação incial (ordenação pelo índice)?</source>
      <translation>To insert rows, no manual sort may be applied to the table. Do you want to go back to the initial order (sorted by the index) now?</translation>
    </message>
    <message>
      <source>Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The table data cannot be cut because no cell is selected. Please select a cell</translation>
    </message>
    <message>
      <source>Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The data cannot be pasted into the table because no cell is selected. Please select a cell</translation>
    </message>
    <message>
      <source>Nenhum</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Todos</source>
      <translation>All</translation>
    </message>
    <message>
      <source>Atenção...</source>
      <translation>Attention...</translation>
    </message>
    <message>
      <source>Nenhuma linha selecionada</source>
      <translation>No row selected</translation>
    </message>
    <message>
      <source>Remoção de linhas em grupo de curvas</source>
      <translation>Removal of rows in a curve group</translation>
    </message>
    <message>
      <source>Operação impossível em grupo baseado em índice sequencial</source>
      <translation>Operation impossible on a group with a sequential index</translation>
    </message>
    <message>
      <source>Validação de células</source>
      <translation>Validation of cells</translation>
    </message>
    <message>
      <source>Invalidação de células</source>
      <translation>Invalidation of cells</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Foi encontrado ao menos um valor vazio para o índice do grupo de curvas, a partir da linha "%1". Deseja remover todas as linhas que apresentam índice vazio?</source>
      <translation>At least one empty index value of the curve group was found, from row "%1" on. Do you want to remove every row whose index is empty?</translation>
    </message>
    <message>
      <source>Os valores dos índices devem ser preenchidos.</source>
      <translation>The index values must be filled in.</translation>
    </message>
    <message>
      <source>Operação impossível...</source>
      <translation>Operation impossible...</translation>
    </message>
    <message>
      <source>A seleção está vazia.</source>
      <translation>The selection is empty.</translation>
    </message>
    <message>
      <source>Os itens selecionados não pertencem à mesma coluna.</source>
      <translation>The selected items are not in the same column.</translation>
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
      <source>Edição múltipla da tabela</source>
      <translation>Multiple edit of the table</translation>
    </message>
    <message>
      <source>indefinido</source>
      <translation>undefined</translation>
    </message>
    <message>
      <source>Esse grupo de curvas já está sendo editado em outra janela!</source>
      <translation>This curve group is already being edited in another window!</translation>
    </message>
    <message>
      <source>Os valores da(s) seguintes curva(s) devem ser preenchidos: </source>
      <translation>The values of the following curve(s) must be filled in: </translation>
    </message>
    <message>
      <source>Os valores dos índices devem estar ordenados.</source>
      <translation>The index values must be in order.</translation>
    </message>
    <message>
      <source>Os valores iniciais do índice devem ser menores que os finais. Verificar a partir da linha "%1"</source>
      <translation>The index's start values must be smaller than its end values. Check from row "%1"</translation>
    </message>
    <message>
      <source>Os valores do índice inicial devem estar ordenados em ordem crescente.</source>
      <translation>The start index values must be in ascending order.</translation>
    </message>
    <message>
      <source>Preenchimento de linhas vazias na curva %1</source>
      <translation>Filling of empty rows in curve %1</translation>
    </message>
    <message>
      <source>Problemas na validação da tabela</source>
      <translation>Problems validating the table</translation>
    </message>
    <message>
      <source>Deseja abandonar as alterações realizadas e cancelar a edição?</source>
      <translation>Do you want to discard the changes and cancel the edition?</translation>
    </message>
    <message>
      <source>Edição do grupo de curvas</source>
      <translation>Curve group edition</translation>
    </message>
    <message>
      <source>Tabela em modo de edição</source>
      <translation>Table in edition mode</translation>
    </message>
    <message>
      <source>Você está fechando uma tabela em modo de edição.
Deseja salvar as alterações?</source>
      <translation>You are closing a table in edition mode.
Do you want to save the changes?</translation>
    </message>
    <message>
      <source>Dados alterados externamente</source>
      <translation>Data changed externally</translation>
    </message>
    <message>
      <source>O grupo de curvas %1 está em modo de edição em algum Visualizador Tabular e foi modificado por outra interface.

 Deseja recarregá-lo, abandonando desta forma a edição tabular?</source>
      <translation>The curve group %1 is in edition mode in a Table Viewer and was changed elsewhere.

 Do you want to reload it and so abandon the table edition?</translation>
    </message>
    <message>
      <source>Limites de validação (mínimo|máximo): %2 | %3</source>
      <translation>Validation limits (minimum|maximum): %2 | %3</translation>
    </message>
    <message>
      <source>   *valores em %1</source>
      <translation>   *values in %1</translation>
    </message>
    <message>
      <source>Tabela de valores das curvas: %1.</source>
      <translation>Table of the values of the curves: %1.</translation>
    </message>
    <message>
      <source>Visualizador tabular</source>
      <translation>Table viewer</translation>
    </message>
  </context>
  <context>
    <name>displayViewerTableModel</name>
    <message>
      <source>O valor "%1" não é um código de litologia.</source>
      <translation>The value "%1" is not a lithology code.</translation>
    </message>
    <message>
      <source>O valor "%1" não é um número.</source>
      <translation>The value "%1" is not a number.</translation>
    </message>
    <message>
      <source>Atualização no vetor de dados da curva</source>
      <translation>Update of the curve data vector</translation>
    </message>
    <message>
      <source>Validação de linhas do índice</source>
      <translation>Validation of index rows</translation>
    </message>
    <message>
      <source>Invalidação de linhas do índice</source>
      <translation>Invalidation of index rows</translation>
    </message>
    <message>
      <source>Inicial</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Final</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>Tabela não suporta esse tipo de dados.</source>
      <translation>The table does not support this kind of data.</translation>
    </message>
    <message>
      <source>Não foi possível prosseguir com a operação.</source>
      <translation>The operation could not go on.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerWidget</name>
    <message>
      <source>Visualizador</source>
      <translation>Viewer</translation>
    </message>
    <message>
      <source>A unidade do indice do grupo de curvas %1, não está configurada adequadamente.</source>
      <translation>The index unit of curve group %1 is not configured properly.</translation>
    </message>
    <message>
      <source>Grupo de curvas nulo</source>
      <translation>Null curve group</translation>
    </message>
    <message>
      <source>O datum vertical do grupo de curvas %1, não está configurado.</source>
      <translation>The vertical datum of curve group %1 is not configured.</translation>
    </message>
    <message>
      <source>O grupo de curvas %1 não contém informação de profundidade verticalizada (TVD).</source>
      <translation>Curve group %1 has no true vertical depth (TVD) information.</translation>
    </message>
    <message>
      <source>O grupo de curvas %1 só contém informação de profundidade verticalizada (TVD).</source>
      <translation>Curve group %1 only has true vertical depth (TVD) information.</translation>
    </message>
    <message>
      <source>O poço %1 não contém informações de geometria verticalizada.</source>
      <translation>Well %1 has no vertical geometry information.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerWellWidget</name>
    <message>
      <source>Edição de marcador</source>
      <translation>Marker edition</translation>
    </message>
    <message>
      <source>Nenhum marcador selecionado no painel lateral.</source>
      <translation>No marker selected in the side panel.</translation>
    </message>
    <message>
      <source>Nenhum dado visualizável encontrado</source>
      <translation>No displayable data found</translation>
    </message>
    <message>
      <source>Gerenciar colunas</source>
      <translation>Manage columns</translation>
    </message>
    <message>
      <source>Gerenciar perfis</source>
      <translation>Manage logs</translation>
    </message>
    <message>
      <source>Configurar perfis</source>
      <translation>Configure logs</translation>
    </message>
    <message>
      <source>Inserir</source>
      <translation>Insert</translation>
    </message>
    <message>
      <source>Inserir profundidade</source>
      <translation>Insert depth</translation>
    </message>
    <message>
      <source>Inserir perfil</source>
      <translation>Insert log</translation>
    </message>
    <message>
      <source>Inserir litologia</source>
      <translation>Insert lithology</translation>
    </message>
    <message>
      <source>Inserir IHC</source>
      <translation>Insert HCI</translation>
    </message>
    <message>
      <source>Inserir marcadores</source>
      <translation>Insert markers</translation>
    </message>
    <message>
      <source>Remover</source>
      <translation>Remove</translation>
    </message>
    <message>
      <source>Mover para esquerda</source>
      <translation>Move left</translation>
    </message>
    <message>
      <source>Mover para direita</source>
      <translation>Move right</translation>
    </message>
    <message>
      <source>Visualizador de poços</source>
      <translation>Well viewer</translation>
    </message>
    <message>
      <source>Visualizador de perfis: %1.</source>
      <translation>Log viewer: %1.</translation>
    </message>
    <message>
      <source>Profundidade = %1</source>
      <translation>Depth = %1</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerExportTableAction</name>
    <message>
      <source>Exportar dados...</source>
      <translation>Export data...</translation>
    </message>
    <message>
      <source>Exporta conteúdo da tabela</source>
      <translation>Exports the table's contents</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerExportTableDlg</name>
    <message>
      <source>Exportação de dados</source>
      <translation>Data export</translation>
    </message>
    <message>
      <source> Destino: </source>
      <translation> Destination: </translation>
    </message>
    <message>
      <source>Arquivo CSV</source>
      <translation>CSV file</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleciona arquivo exportado&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selects the exported file&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>Área de transferência</source>
      <translation>Clipboard</translation>
    </message>
    <message>
      <source> Dados exportados: </source>
      <translation> Exported data: </translation>
    </message>
    <message>
      <source>Todos</source>
      <translation>All</translation>
    </message>
    <message>
      <source>Incluir títulos das colunas</source>
      <translation>Include column titles</translation>
    </message>
    <message>
      <source>Selecionados</source>
      <translation>Selected</translation>
    </message>
    <message>
      <source>Incluir títulos das linhas</source>
      <translation>Include row titles</translation>
    </message>
    <message>
      <source> Casas decimais: </source>
      <translation> Decimal places: </translation>
    </message>
    <message>
      <source> Manter formatação utilizada na tabela</source>
      <translation> Keep the table's formatting</translation>
    </message>
    <message>
      <source>Sem formatação (precisão completa)</source>
      <translation>No formatting (full precision)</translation>
    </message>
    <message>
      <source> Formatação dos dados: </source>
      <translation> Data format: </translation>
    </message>
    <message>
      <source>Separador decimal:</source>
      <translation>Decimal separator:</translation>
    </message>
    <message>
      <source>Separador de campos: </source>
      <translation>Field separator: </translation>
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
      <source>Ponto</source>
      <translation>Point</translation>
    </message>
    <message>
      <source>Virgula</source>
      <translation>Comma</translation>
    </message>
    <message>
      <source>Ponto e virgula</source>
      <translation>Semicolon</translation>
    </message>
    <message>
      <source>Tab</source>
      <translation>Tab</translation>
    </message>
    <message>
      <source>Erro:</source>
      <translation>Error:</translation>
    </message>
    <message>
      <source>Exportar tabela</source>
      <translation>Export table</translation>
    </message>
    <message>
      <source>Arquivos CSV (*.csv)</source>
      <translation>CSV files (*.csv)</translation>
    </message>
    <message>
      <source>Preencha o campo do nome do arquivo a ser exportado.</source>
      <translation>Fill in the name of the file to export.</translation>
    </message>
    <message>
      <source>Separadores decimal e de campos devem ser diferentes.</source>
      <translation>The decimal and field separators must differ.</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Erro criando arquivo [%1].</source>
      <translation>Error creating file [%1].</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Foi encontrado ao menos um valor vazio para a curva numérica "%1",  que não possui valor nulo definido. Deseja preencher estes campos com o valor zero?</source>
      <translation>At least one empty value was found in the numeric curve "%1",  which has no null value defined. Do you want to fill these cells with zero?</translation>
    </message>
    <message>
      <source>Foi encontrada na curva múltipla "%1" ao menos uma dimensão, que não possui valor nulo definido, contendo valor(es) vazio(s). Deseja preencher estes campos com o valor zero?</source>
      <translation>At least one dimension of the multiple curve "%1", which has no null value defined, holds empty value(s). Do you want to fill these cells with zero?</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerTableLayout</name>
    <message>
      <source>Visualizador de tabelas</source>
      <translation>Table viewer</translation>
    </message>
    <message>
      <source>&lt;b&gt;Nenhum dado selecionado&lt;/b&gt;</source>
      <translation>&lt;b&gt;No data selected&lt;/b&gt;</translation>
    </message>
    <message>
      <source>Gerenciar colunas</source>
      <translation>Manage columns</translation>
    </message>
    <message>
      <source>Gerenciar perfis</source>
      <translation>Manage logs</translation>
    </message>
    <message>
      <source>Configurar perfis</source>
      <translation>Configure logs</translation>
    </message>
    <message>
      <source>Inserir</source>
      <translation>Insert</translation>
    </message>
    <message>
      <source>Inserir profundidade</source>
      <translation>Insert depth</translation>
    </message>
    <message>
      <source>Inserir perfil</source>
      <translation>Insert log</translation>
    </message>
    <message>
      <source>Inserir litologia</source>
      <translation>Insert lithology</translation>
    </message>
    <message>
      <source>Inserir IHC</source>
      <translation>Insert HCI</translation>
    </message>
    <message>
      <source>Inserir marcadores</source>
      <translation>Insert markers</translation>
    </message>
    <message>
      <source>Remover</source>
      <translation>Remove</translation>
    </message>
    <message>
      <source>Mover para esquerda</source>
      <translation>Move left</translation>
    </message>
    <message>
      <source>Mover para direita</source>
      <translation>Move right</translation>
    </message>
    <message>
      <source>Visualizador de poços</source>
      <translation>Well viewer</translation>
    </message>
    <message>
      <source>Visualizador de perfis: %1.</source>
      <translation>Log viewer: %1.</translation>
    </message>
    <message>
      <source>Profundidade = %1</source>
      <translation>Depth = %1</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMultiWellWidget</name>
    <message>
        <source>Um ou mais grupos de litologia tem mais de uma curva, as alterações feitas nos indices serão aplicadas para todas elas.</source>
        <translation>One or more lithology groups have more than one curve; the changes made to the indexes will apply to all of them.</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Attention</translation>
    </message>
    <message>
      <source>Nenhum dado visualizável encontrado</source>
      <translation>No displayable data found</translation>
    </message>
    <message>
      <source>Gerenciar colunas...</source>
      <translation>Manage columns...</translation>
    </message>
    <message>
      <source>Gerenciar perfis...</source>
      <translation>Manage logs...</translation>
    </message>
    <message>
      <source>Configurar perfis...</source>
      <translation>Configure logs...</translation>
    </message>
    <message>
      <source>Inserir</source>
      <translation>Insert</translation>
    </message>
    <message>
      <source>Inserir profundidade</source>
      <translation>Insert depth</translation>
    </message>
    <message>
      <source>Inserir perfil</source>
      <translation>Insert log</translation>
    </message>
    <message>
      <source>Inserir litologia</source>
      <translation>Insert lithology</translation>
    </message>
    <message>
      <source>Inserir IHC</source>
      <translation>Insert HCI</translation>
    </message>
    <message>
      <source>Inserir marcadores</source>
      <translation>Insert markers</translation>
    </message>
    <message>
      <source>Inserir imagem</source>
      <translation>Insert image</translation>
    </message>
    <message>
      <source>Inserir bioestratigrafia</source>
      <translation>Insert biostratigraphy</translation>
    </message>
    <message>
      <source>Inserir camadas</source>
      <translation>Insert layers</translation>
    </message>
    <message>
      <source>Remover</source>
      <translation>Remove</translation>
    </message>
    <message>
      <source>Mover para esquerda</source>
      <translation>Move left</translation>
    </message>
    <message>
      <source>Mover para direita</source>
      <translation>Move right</translation>
    </message>
    <message>
      <source>Definir posição dos poços...</source>
      <translation>Set well positions...</translation>
    </message>
    <message>
      <source>Estilo de topos de formação</source>
      <translation>Formation top style</translation>
    </message>
    <message>
      <source>Definir Datum</source>
      <translation>Set datum</translation>
    </message>
    <message>
      <source>Editar Datum</source>
      <translation>Edit datum</translation>
    </message>
    <message>
      <source>Limpar Datum</source>
      <translation>Clear datum</translation>
    </message>
    <message>
      <source>Correlação das Camadas...</source>
      <translation>Layer correlation...</translation>
    </message>
    <message>
      <source>Visualizador de múltiplos poços</source>
      <translation>Multi-well viewer</translation>
    </message>
    <message>
      <source>Erro carregando display...</source>
      <translation>Error loading display...</translation>
    </message>
    <message>
      <source>Cabeçalho fixo</source>
      <translation>Fixed header</translation>
    </message>
    <message>
      <source>%1 poços</source>
      <translation>%1 wells</translation>
    </message>
    <message>
      <source>Vizualizador multipoços: %1.</source>
      <translation>Multi-well viewer: %1.</translation>
    </message>
    <message>
      <source>Profundidade = %1</source>
      <translation>Depth = %1</translation>
    </message>
    <message>
      <source>Gerenciador de perfis</source>
      <translation>Log manager</translation>
    </message>
    <message>
      <source>Selecione um perfil para que possa ser gerenciado.</source>
      <translation>Select a log so that it can be managed.</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Índice incompatível,
não é uma unidade de distância.</source>
      <translation>Incompatible index,
not a unit of distance.</translation>
    </message>
    <message>
      <source>Edição de marcador</source>
      <translation>Marker edition</translation>
    </message>
    <message>
      <source>Nenhum marcador selecionado no painel lateral.</source>
      <translation>No marker selected in the side panel.</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Um ou mais poços não possuem curvas de litologia, deseja criar?</source>
      <translation>One or more wells have no lithology curves, do you want to create them?</translation>
    </message>
    <message>
      <source>Criação de litologias automáticas</source>
      <translation>Creation of automatic lithologies</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerBtn</name>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerBtnProxy</name>
    <message>
      <source>Marcador não tem profundidade definida no poço "%1"</source>
      <translation>Marker has no depth defined in well "%1"</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerWellZoneWidget</name>
    <message>
      <source>Visualizador</source>
      <translation>Viewer</translation>
    </message>
    <message>
      <source>Importar atributos de grupo de curvas...</source>
      <translation>Import curve group attributes...</translation>
    </message>
    <message>
      <source>Lista de parâmetros da zona %1 do poço: %2.</source>
      <translation>Parameter list of zone %1 of well: %2.</translation>
    </message>
    <message>
      <source>Parâmetros de zona</source>
      <translation>Zone parameters</translation>
    </message>
    <message>
      <source>Lista de parâmetros de zona.</source>
      <translation>Zone parameter list.</translation>
    </message>
    <message>
      <source>Limite superior: </source>
      <translation>Upper limit: </translation>
    </message>
    <message>
      <source>Limite inferior: </source>
      <translation>Lower limit: </translation>
    </message>
    <message>
      <source>Limites de zona incorretos.
</source>
      <translation>Incorrect zone limits.
</translation>
    </message>
    <message>
      <source>Os valores incorretos não serão salvos.
</source>
      <translation>The incorrect values will not be saved.
</translation>
    </message>
    <message>
      <source>
Deseja fechar mesmo assim?
</source>
      <translation>
Do you want to close anyway?
</translation>
    </message>
    <message>
      <source>Valores inválidos</source>
      <translation>Invalid values</translation>
    </message>
    <message>
      <source>Importação de atributos de grupo %1</source>
      <translation>Import of attributes of group %1</translation>
    </message>
  </context>
  <context>
    <name>ImportCurveGroupAttributesDlg</name>
    <message>
      <source>Importação de atributos de grupo de curvas</source>
      <translation>Import of curve group attributes</translation>
    </message>
    <message>
      <source>Grupo de curvas para importar conjunto de atributos:</source>
      <translation>Curve group to import the attribute set from:</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerDupSamplesTableConfigDlg</name>
    <message>
      <source>Configurações da tabela de duplicatas</source>
      <translation>Duplicates table settings</translation>
    </message>
    <message>
      <source>Colunas de diferenças</source>
      <translation>Difference columns</translation>
    </message>
    <message>
      <source>Exibir:</source>
      <translation>Show:</translation>
    </message>
    <message>
      <source>Porcentagem</source>
      <translation>Percentage</translation>
    </message>
    <message>
      <source>Valor absoluto</source>
      <translation>Absolute value</translation>
    </message>
    <message>
      <source>Utilizar elementos inválidos</source>
      <translation>Use invalid elements</translation>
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
    <name>DisplayViewerDupSamplesTableModel</name>
    <message>
      <source>_Dif</source>
      <translation>_Dif</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerDupSamplesTableWidget</name>
    <message>
      <source>Configurar tabela...</source>
      <translation>Configure table...</translation>
    </message>
    <message>
      <source>Visualizador tabular de amostras duplicatas</source>
      <translation>Table viewer of duplicate samples</translation>
    </message>
    <message>
      <source>Vis. tabular de duplicatas</source>
      <translation>Duplicates table viewer</translation>
    </message>
    <message>
      <source>Configurações da tabela de duplicatas</source>
      <translation>Duplicates table settings</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerBaseTreeModel</name>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Sem Tipo</source>
      <translation>No Type</translation>
    </message>
    <message>
      <source>Tabela não suporta esse tipo de dados.</source>
      <translation>The table does not support this kind of data.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerTreeModel</name>
    <message>
      <source>Edição em marcador(es)</source>
      <translation>Marker edition</translation>
    </message>
    <message>
      <source>Novo Marcador</source>
      <translation>New Marker</translation>
    </message>
    <message>
      <source>Não foi possivel mudar o(s) nome(s) do(s) marcador(es) desejado(s), porque já existe(m) outro(s) com o(s) mesmo(s) nome(s).</source>
      <translation>The name(s) of the chosen marker(s) could not be changed, because other markers already have the same name(s).</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerLayerTreeModel</name>
    <message>
      <source>Edição em camada(s)</source>
      <translation>Layer edition</translation>
    </message>
    <message>
      <source>Topo</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>%1 até %2</source>
      <translation>%1 to %2</translation>
    </message>
    <message>
      <source>---</source>
      <translation>---</translation>
    </message>
    <message>
      <source>Nova Camada</source>
      <translation>New Layer</translation>
    </message>
    <message>
      <source>Não é possível alterar as profundidades através desta tabela. Para isso, utilize a tabela de marcadores.</source>
      <translation>Depths cannot be changed in this table. Use the marker table for that.</translation>
    </message>
    <message>
      <source>Não foi possivel mudar o(s) nome(s) da(s) camada(s) desejada(s), porque já existe(m) outra(s) com o(s) mesmo(s) nome(s).</source>
      <translation>The name(s) of the chosen layer(s) could not be changed, because other layers already have the same name(s).</translation>
    </message>
      <message>
        <source>Só é possível colar no topo ou na base de uma camada um marcador copiado da tabela de marcadores deste projeto.</source>
        <translation>A layer&apos;s top or base takes only a marker copied from this project&apos;s marker table.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerMarkerBaseTreeWidget</name>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>Filtrar por tipo...</source>
      <translation>Filter by type...</translation>
    </message>
    <message>
      <source>Gerenciar colunas...</source>
      <translation>Manage columns...</translation>
    </message>
    <message>
      <source>Ordenar pela profundidade</source>
      <translation>Order by depth</translation>
    </message>
    <message>
      <source>Ordenar pelo nome</source>
      <translation>Order by name</translation>
    </message>
    <message>
      <source> (filtro aplicado)</source>
      <translation> (filter applied)</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The table data cannot be cut, because no cell is selected. Please select a cell</translation>
    </message>
    <message>
      <source>Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
      <translation>The data cannot be pasted into the table, because no cell is selected. Please select a cell</translation>
    </message>
    <message>
      <source>
A visualização recuperada poderá ser diferente da salva originalmente.
</source>
      <translation>
The restored view may differ from the one originally saved.
</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerTreeWidget</name>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
    <message>
      <source>Marcadores do projeto</source>
      <translation>Project markers</translation>
    </message>
    <message>
      <source>Tabela de marcadores</source>
      <translation>Marker table</translation>
    </message>
    <message>
      <source>Adicionar marcador ao projeto...</source>
      <translation>Add a marker to the project...</translation>
    </message>
    <message>
      <source>Remover do projeto os marcadores selecionados</source>
      <translation>Remove the selected markers from the project</translation>
    </message>
    <message>
      <source>O tipo do novo marcador não está presente no filtro.
Deseja listar marcadores do tipo "%1" também?</source>
      <translation>The type of the new marker is not in the filter.
Do you want to list markers of type "%1" too?</translation>
    </message>
    <message>
      <source>Nenhum marcador está selecionado para remoção.
Selecione o nome dos marcadores que deseja remover.</source>
      <translation>No marker is selected for removal.
Select the names of the markers you want to remove.</translation>
    </message>
    <message>
      <source>Deseja realmente remover %1 marcador(es) do projeto?</source>
      <translation>Do you really want to remove %1 marker(s) from the project?</translation>
    </message>
    <message>
      <source>Alguns dos dados salvos para o visualizador tabular de marcadores não estão mais disponíveis.</source>
      <translation>Some of the data saved for the marker table viewer is no longer available.</translation>
    </message>
    <message>
      <source>Remoção de marcador(es)</source>
      <translation>Marker removal</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerLayerTreeWidget</name>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source>Camadas do projeto</source>
      <translation>Project layers</translation>
    </message>
    <message>
      <source>Tabela de camadas</source>
      <translation>Layer table</translation>
    </message>
    <message>
      <source>Adicionar camada ao projeto...</source>
      <translation>Add a layer to the project...</translation>
    </message>
    <message>
      <source>Remover do projeto as camadas selecionadas</source>
      <translation>Remove the selected layers from the project</translation>
    </message>
    <message>
      <source>O tipo da nova camada não está presente no filtro.
Deseja listar camadas do tipo "%1" também?</source>
      <translation>The type of the new layer is not in the filter.
Do you want to list layers of type "%1" too?</translation>
    </message>
    <message>
      <source>Nenhuma camada está selecionada para remoção.
Selecione o nome das camadas que deseja remover.</source>
      <translation>No layer is selected for removal.
Select the names of the layers you want to remove.</translation>
    </message>
    <message>
      <source>Deseja realmente remover %1 camada(s) do projeto?</source>
      <translation>Do you really want to remove %1 layer(s) from the project?</translation>
    </message>
    <message>
      <source>Alguns dos dados salvos para o visualizador tabular de camadas não estão mais disponíveis.</source>
      <translation>Some of the data saved for the layer table viewer is no longer available.</translation>
    </message>
    <message>
      <source>Remoção de camada(s)</source>
      <translation>Layer removal</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerBaseObjectWidget</name>
    <message>
      <source>Form</source>
      <translation>Form</translation>
    </message>
    <message>
      <source>Definir título. Selecionar marcador/camada:</source>
      <translation>Set title. Select marker/layer:</translation>
    </message>
    <message>
      <source>Filtrar por tipo</source>
      <translation>Filter by type</translation>
    </message>
    <message>
      <source>Ordenar pela profundidade</source>
      <translation>Sort by depth</translation>
    </message>
    <message>
      <source>Ordenar pelo nome</source>
      <translation>Sort by name</translation>
    </message>
    <message>
      <source>Propriedades</source>
      <translation>Properties</translation>
    </message>
    <message>
      <source>Estilo:</source>
      <translation>Style:</translation>
    </message>
    <message>
      <source>Topo / Base</source>
      <translation>Top / Base</translation>
    </message>
    <message>
      <source>Selecione para definir a profundidade do topo (Ctrl+T)</source>
      <translation>Select to set the depth of the top (Ctrl+T)</translation>
    </message>
    <message>
      <source>Topo</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Ctrl+T</source>
      <translation>Ctrl+T</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicionar marcador ao projeto e defini-lo como topo da camada corrente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a marker to the project and make it the top of the current layer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Selecione para definir a profundidade da base (Ctrl+B)</source>
      <translation>Select to set the depth of the base (Ctrl+B)</translation>
    </message>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>Ctrl+B</source>
      <translation>Ctrl+B</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicionar marcador ao projeto e defini-lo como base da camada corrente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a marker to the project and make it the base of the current layer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Criar marcadores automáticos</source>
      <translation>Create automatic markers</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicionar até dois marcadores ao projeto e defini-los como topo/base da camada corrente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add up to two markers to the project and make them the top/base of the current layer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Renomear</source>
      <translation>Rename</translation>
    </message>
    <message>
      <source> (filtro aplicado)</source>
      <translation> (filter applied)</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerPanelWidget</name>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
    <message>
      <source>Adicionar marcador ao projeto</source>
      <translation>Add a marker to the project</translation>
    </message>
    <message>
      <source>Remover marcador do projeto</source>
      <translation>Remove the marker from the project</translation>
    </message>
    <message>
      <source>O tipo do novo marcador não está presente no filtro.
Deseja listar marcadores do tipo "%1" também?</source>
      <translation>The type of the new marker is not in the filter.
Do you want to list markers of type "%1" too?</translation>
    </message>
    <message>
      <source>Nenhum marcador está selecionado para remoção.</source>
      <translation>No marker is selected for removal.</translation>
    </message>
    <message>
      <source>Deseja realmente remover o marcador "%1" do projeto?</source>
      <translation>Do you really want to remove the marker "%1" from the project?</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerLayerPanelWidget</name>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source>Adicionar camada ao projeto</source>
      <translation>Add a layer to the project</translation>
    </message>
    <message>
      <source>Remover camada do projeto</source>
      <translation>Remove the layer from the project</translation>
    </message>
    <message>
      <source>O tipo da nova camada não está presente no filtro.
Deseja listar camadas do tipo "%1" também?</source>
      <translation>The type of the new layer is not in the filter.
Do you want to list layers of type "%1" too?</translation>
    </message>
    <message>
      <source>Nenhuma camada está selecionada para remoção.</source>
      <translation>No layer is selected for removal.</translation>
    </message>
    <message>
      <source>Deseja realmente remover a camada "%1" do projeto?</source>
      <translation>Do you really want to remove the layer "%1" from the project?</translation>
    </message>
    <message>
      <source>Substitução de marcadores</source>
      <translation>Replacement of markers</translation>
    </message>
    <message>
      <source>Substituir os dois marcadores da camada %1?</source>
      <translation>Replace both markers of the layer %1?</translation>
    </message>
    <message>
      <source>O marcador automático da base da camada %1 vai ser criado.
Já existe um marcador de topo na camada, deseja substituir?</source>
      <translation>The automatic base marker of the layer %1 will be created.
The layer already has a top marker, do you want to replace it?</translation>
    </message>
    <message>
      <source>O marcador automático do topo da camada %1 vai ser criado.
Já existe um marcador de base na camada, deseja substituir?</source>
      <translation>The automatic top marker of the layer %1 will be created.
The layer already has a base marker, do you want to replace it?</translation>
    </message>
    <message>
      <source>Criação de marcadores</source>
      <translation>Creation of markers</translation>
    </message>
    <message>
      <source>Marcadores automáticos</source>
      <translation>Automatic markers</translation>
    </message>
    <message>
      <source>Criação de marcadores automáticos</source>
      <translation>Creation of automatic markers</translation>
    </message>
    <message>
      <source>Novo marcador criado e associado a camada</source>
      <translation>New marker created and linked to the layer</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMarkerBasePanelTableModel</name>
    <message>
      <source>Alteração da profundidade de marcador(es)</source>
      <translation>Change of marker depth(s)</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerLayerPanelTableModel</name>
    <message>
      <source>Topo</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Marcador</source>
      <translation>Marker</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerLitoPanelWidget</name>
    <message>
      <source>O topo e a base do intervalo devem ser definidos.</source>
      <translation>The interval's top and base must be given.</translation>
    </message>
    <message>
      <source>O valor &quot;%1&quot; não é um número.</source>
      <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
      <source>O topo e a base do intervalo não podem ser iguais.</source>
      <translation>The interval's top and base cannot be equal.</translation>
    </message>
    <message>
      <source>Editor de litologias</source>
      <translation>Lithology editor</translation>
    </message>
    <message>
      <source>Selecionar Litologia:</source>
      <translation>Select lithology:</translation>
    </message>
    <message>
      <source>Criação unitária</source>
      <translation>Single creation</translation>
    </message>
    <message>
      <source>Criação contínua</source>
      <translation>Continuous creation</translation>
    </message>
    <message>
      <source>Edição</source>
      <translation>Edition</translation>
    </message>
    <message>
      <source>Topo / Base</source>
      <translation>Top / Base</translation>
    </message>
    <message>
      <source>Topo:</source>
      <translation>Top:</translation>
    </message>
    <message>
      <source>Base:</source>
      <translation>Base:</translation>
    </message>
    <message>
      <source>Remover litologia</source>
      <translation>Remove lithology</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Nenhuma litologia selecionada.</source>
      <translation>No lithology selected.</translation>
    </message>
    <message>
      <source>Erro ao identificar o perfil de litologias, recarregue o visualizador.</source>
      <translation>Error identifying the lithology profile, reload the viewer.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsBase</name>
    <message>
      <source>Visualizador de estatísticas</source>
      <translation>Statistics viewer</translation>
    </message>
    <message>
      <source>Configurar dados...</source>
      <translation>Configure data...</translation>
    </message>
    <message>
      <source>Zorna</source>
      <translation>Zorna</translation>
    </message>
    <message>
      <source>Função ainda não disponível.</source>
      <translation>Function not available yet.</translation>
    </message>
    <message>
      <source>%1 %2.
Poço: %3.</source>
      <translation>%1 %2.
Well: %3.</translation>
    </message>
    <message>
      <source>%1 poços</source>
      <translation>%1 wells</translation>
    </message>
    <message>
      <source>%1 %2.</source>
      <translation>%1 %2.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsTableWidget</name>
    <message>
      <source>Transpor tabela</source>
      <translation>Transpose table</translation>
    </message>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>Visualizador tabular de estatísticas</source>
      <translation>Statistics table viewer</translation>
    </message>
    <message>
      <source>Estatísticas das curvas:</source>
      <translation>Curve statistics:</translation>
    </message>
  </context>
  <context>
    <name>CurveStatsTableModel</name>
    <message>
      <source>Amostras</source>
      <translation>Samples</translation>
    </message>
    <message>
      <source>Duplicatas</source>
      <translation>Duplicates</translation>
    </message>
    <message>
      <source>Valores</source>
      <translation>Values</translation>
    </message>
    <message>
      <source>Quartis / Percentis</source>
      <translation>Quartiles / Percentiles</translation>
    </message>
    <message>
      <source>Valores (sem outliers)</source>
      <translation>Values (without outliers)</translation>
    </message>
    <message>
      <source>Quartis / Percentis (sem outliers)</source>
      <translation>Quartiles / Percentiles (without outliers)</translation>
    </message>
    <message>
      <source>Intervalo selecionado</source>
      <translation>Selected interval</translation>
    </message>
    <message>
      <source>Intervalo de cálculo das estatísticas.</source>
      <translation>Interval over which the statistics are computed.</translation>
    </message>
    <message>
      <source>Prof. superior</source>
      <translation>Top depth</translation>
    </message>
    <message>
      <source>Prof. inferior</source>
      <translation>Bottom depth</translation>
    </message>
    <message>
      <source>Máxima dif. entre amostras</source>
      <translation>Max. diff. between samples</translation>
    </message>
    <message>
      <source>Máxima diferença percentual entre valores de amostras duplicadas: (max-min)/max.</source>
      <translation>Largest percent difference between values of duplicated samples: (max-min)/max.</translation>
    </message>
    <message>
      <source>Tratamento</source>
      <translation>Treatment</translation>
    </message>
    <message>
      <source>Modo de tratamento dado às amostras duplicadas no cálculo de estatísticas.</source>
      <translation>How duplicated samples are treated when the statistics are computed.</translation>
    </message>
    <message>
      <source>Sem tratamento</source>
      <translation>No treatment</translation>
    </message>
    <message>
      <source>Primeiro valor</source>
      <translation>First value</translation>
    </message>
    <message>
      <source>Valor mínimo</source>
      <translation>Minimum value</translation>
    </message>
    <message>
      <source>Valor máximo</source>
      <translation>Maximum value</translation>
    </message>
    <message>
      <source>Valor médio</source>
      <translation>Mean value</translation>
    </message>
    <message>
      <source>Valor da mediana</source>
      <translation>Median value</translation>
    </message>
    <message>
      <source>Curva</source>
      <translation>Curve</translation>
    </message>
    <message>
      <source>
(sem outliers)</source>
      <translation>
(without outliers)</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCreateLayerDlg</name>
    <message>
      <source>* Valores definidos com base na referência vertical "%1".</source>
      <translation>* Values given in the vertical reference "%1".</translation>
    </message>
    <message>
      <source>Atualização de camada</source>
      <translation>Layer update</translation>
    </message>
    <message>
      <source>Campos obrigatórios</source>
      <translation>Mandatory fields</translation>
    </message>
    <message>
      <source>Cancela a operação e fecha a janela</source>
      <translation>Cancels the operation and closes the window</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Criar camada</source>
      <translation>Create layer</translation>
    </message>
    <message>
      <source>Criação de camada</source>
      <translation>Layer creation</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Nome da camada a ser criada. Se for escolhido um nome de uma camada já existente no projeto, esta será atualizada.</source>
      <translation>Name of the layer to create. If the name of a layer of the project is chosen, that layer is updated.</translation>
    </message>
    <message>
      <source>Nome:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Tipo:</source>
      <translation>Type:</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCreateLayerTableModel</name>
    <message>
      <source>Base
(%1)</source>
      <translation>Base
(%1)</translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
    <message>
      <source>Topo
(%1)</source>
      <translation>Top
(%1)</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>DisplayViewerMultiCrossPlotAddSeriesDlg</name>
    <message>
      <source>Adicionar dados ao gráfico</source>
      <translation>Add data to the plot</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Cancela a operação e fecha a janela</source>
      <translation>Cancels the operation and closes the window</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Curva:</source>
      <translation>Curve:</translation>
    </message>
    <message>
      <source>Dimensão:</source>
      <translation>Dimension:</translation>
    </message>
    <message>
      <source>Duas curvas devem ser selecionadas (uma para cada eixo do gráfico).</source>
      <translation>Two curves must be selected (one for each axis of the plot).</translation>
    </message>
    <message>
      <source>Eixo X</source>
      <translation>X axis</translation>
    </message>
    <message>
      <source>Eixo Y</source>
      <translation>Y axis</translation>
    </message>
    <message>
      <source>Grupo de curvas:</source>
      <translation>Curve group:</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Poço:</source>
      <translation>Well:</translation>
    </message>
    <message>
      <source>Selecione uma curva</source>
      <translation>Select a curve</translation>
    </message>
    <message>
      <source>Selecione uma curva.</source>
      <translation>Select a curve.</translation>
    </message>
    <message>
      <source>Substituir dados do gráfico</source>
      <translation>Replace plot data</translation>
    </message>
    <message>
      <source>Toda curva selecionada deve possuir dados numéricos. Além disso, deve estar contida em um grupo de curvas (com índice definido), que por sua vez deve estar contido em um poço.</source>
      <translation>Every selected curve must hold numeric data, and belong to a curve group (with an index) that belongs to a well.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMultiCrossPlotLegendTableModel</name>
    <message>
      <source>Legenda (camadas):</source>
      <translation>Legend (layers):</translation>
    </message>
    <message>
      <source>Legenda (litologias):</source>
      <translation>Legend (lithologies):</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMultiCrossPlotPanelWidget</name>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Exibir/ocultar, na tabela, o nome dos grupos de curvas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Show/hide the curve group names in the table&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Adicionar dados ao gráfico</source>
      <translation>Add data to the plot</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Coluna</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>Dados exibidos pelo gráfico:</source>
      <translation>Data shown by the plot:</translation>
    </message>
    <message>
      <source>Nenhum dado selecionado.
Selecione na tabela os dados que deseja remover do gráfico.</source>
      <translation>No data selected.
Select in the table the data to remove from the plot.</translation>
    </message>
    <message>
      <source>Para substituir dados do gráfico, selecione exatamente 1 linha da tabela.</source>
      <translation>To replace plot data, select exactly 1 row of the table.</translation>
    </message>
    <message>
      <source>Remover dados do gráfico</source>
      <translation>Remove data from the plot</translation>
    </message>
    <message>
      <source>Substituir dados do gráfico</source>
      <translation>Replace plot data</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMultiCrossPlotSeriesTableModel</name>
    <message>
      <source>Eixo X</source>
      <translation>X axis</translation>
    </message>
    <message>
      <source>Eixo Y</source>
      <translation>Y axis</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMultiCrossPlotWidget</name>
    <message>
      <source> Selecione dados do gráfico associados a um índice com unidade definida (e compatível com a semântica de profundidade).</source>
      <translation> Select plot data tied to an index with a defined unit (compatible with the depth semantic).</translation>
    </message>
    <message>
      <source> Selecione dados do gráfico.</source>
      <translation> Select plot data.</translation>
    </message>
    <message>
      <source>%1 poços</source>
      <translation>%1 wells</translation>
    </message>
    <message>
      <source>%1: %2.</source>
      <translation>%1: %2.</translation>
    </message>
    <message>
      <source>Adicionar imagem de fundo...</source>
      <translation>Add background image...</translation>
    </message>
    <message>
      <source>Alguns pontos selecionados foram descartados por não estarem associados a um índice com unidade definida (e compatível com a semântica de profundidade).</source>
      <translation>Some selected points were discarded because they are not tied to an index with a defined unit (compatible with the depth semantic).</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Carregar template...</source>
      <translation>Load template...</translation>
    </message>
    <message>
      <source>Clique, arraste e solte para criar um retângulo. Segure tecla Ctrl para criar mais de um.</source>
      <translation>Click, drag and release to create a rectangle. Hold Ctrl to create more than one.</translation>
    </message>
    <message>
      <source>Criar camada...</source>
      <translation>Create layer...</translation>
    </message>
    <message>
      <source>Crossplot</source>
      <translation>Crossplot</translation>
    </message>
    <message>
      <source>Definir dados exibidos</source>
      <translation>Define shown data</translation>
    </message>
    <message>
      <source>Erro carregando display...</source>
      <translation>Error loading display...</translation>
    </message>
    <message>
      <source>Função ainda não disponível.</source>
      <translation>Function not available yet.</translation>
    </message>
    <message>
      <source>Não foi possível criar camada.</source>
      <translation>The layer could not be created.</translation>
    </message>
    <message>
      <source>Para fechar o polígono, clique com o botão direito do mouse. Segure tecla Ctrl para criar mais de um.</source>
      <translation>To close the polygon, click the right mouse button. Hold Ctrl to create more than one.</translation>
    </message>
    <message>
      <source>Tecle Esc para retomar criação do polígono.</source>
      <translation>Press Esc to resume the polygon.</translation>
    </message>
    <message>
      <source>Trocar eixos</source>
      <translation>Swap axes</translation>
    </message>
    <message>
      <source>Zorna</source>
      <translation>Zorna</translation>
    </message>
    <message>
      <source>x = %1 y = %2</source>
      <translation>x = %1 y = %2</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsDlg</name>
    <message>
      <source>(valores diferentes)</source>
      <translation>(different values)</translation>
    </message>
    <message>
      <source>Exemplo:</source>
      <translation>Example:</translation>
    </message>
    <message>
      <source>Prof.</source>
      <translation>Depth</translation>
    </message>
    <message>
      <source>Valor</source>
      <translation>Value</translation>
    </message>
    <message>
      <source>Valor considerado</source>
      <translation>Value used</translation>
    </message>
    <message>
      <source>Média final</source>
      <translation>Final mean</translation>
    </message>
    <message>
      <source>Curvas e Configurações de Cálculo</source>
      <translation>Curves and Calculation Settings</translation>
    </message>
    <message>
      <source>Curvas e Intervalo</source>
      <translation>Curves and Interval</translation>
    </message>
    <message>
      <source>Amostras duplicadas</source>
      <translation>Duplicate samples</translation>
    </message>
    <message>
      <source>Outliers</source>
      <translation>Outliers</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Aplicar</source>
      <translation>Apply</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source> Curvas: </source>
      <translation> Curves: </translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
    <message>
      <source>Grupo</source>
      <translation>Group</translation>
    </message>
    <message>
      <source>Curva</source>
      <translation>Curve</translation>
    </message>
    <message>
      <source>Intervalo</source>
      <translation>Interval</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona novas curvas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adds new curves&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Duplica curvas selecionadas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Duplicates the selected curves&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Replica curvas selecionadas de acordo com camadas selecionadas pelo usuário&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Replicates the selected curves over layers chosen by the user&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Remove curvas selecionadas</source>
      <translation>Removes the selected curves</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move curvas para cima&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Moves curves up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move curvas para baixo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Moves curves down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mostra / esconde colunas da lista de curvas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Shows / hides columns of the curve list&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source> Intervalo: </source>
      <translation> Interval: </translation>
    </message>
    <message>
      <source>Curva completa</source>
      <translation>Whole curve</translation>
    </message>
    <message>
      <source>Camada</source>
      <translation>Layer</translation>
    </message>
    <message>
      <source>Definido pelo usuário</source>
      <translation>User defined</translation>
    </message>
    <message>
      <source>Limite inicial:</source>
      <translation>Top limit:</translation>
    </message>
    <message>
      <source>Limite final:</source>
      <translation>Bottom limit:</translation>
    </message>
    <message>
      <source>Unidade vis.:</source>
      <translation>Display unit:</translation>
    </message>
    <message>
      <source> Dados da curva: </source>
      <translation> Curve data: </translation>
    </message>
    <message>
      <source>Dimensão: </source>
      <translation>Dimension: </translation>
    </message>
    <message>
      <source>Utilizar elementos inválidos</source>
      <translation>Use invalid samples</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selecione o tratamento a ser dado às&lt;span style=" font-weight:600;"&gt; amostras duplicadas&lt;/span&gt; durante o cálculo dos parâmetros estatísticos.  São consideradas amostras duplicadas àquelas que possuem o mesmo valor para seu índice (profundidade).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Choose how&lt;span style=" font-weight:600;"&gt; duplicate samples&lt;/span&gt; are treated when the statistics are calculated.  Samples are duplicates when they have the same index value (depth).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source> Opção: </source>
      <translation> Option: </translation>
    </message>
    <message>
      <source>  Efeito da opção selecionada: </source>
      <translation>  Effect of the selected option: </translation>
    </message>
    <message>
      <source>Sem tratamento</source>
      <translation>No treatment</translation>
    </message>
    <message>
      <source>Sem tratamento:</source>
      <translation>No treatment:</translation>
    </message>
    <message>
      <source>Todos os pontos serão considerados no cálculo dos parâmetros estatísticos, independentemente de serem ou não duplicatas.</source>
      <translation>All points are used in the statistics, whether they are duplicates or not.</translation>
    </message>
    <message>
      <source>Primeiro valor</source>
      <translation>First value</translation>
    </message>
    <message>
      <source>Primeiro valor:</source>
      <translation>First value:</translation>
    </message>
    <message>
      <source>Para cada amostra duplicada, apenas o primeiro ponto será considerado no cálculo dos parâmetros estatísticos.</source>
      <translation>For each duplicate sample, only the first point is used in the statistics.</translation>
    </message>
    <message>
      <source>Valor mínimo</source>
      <translation>Minimum value</translation>
    </message>
    <message>
      <source>Valor mínimo:</source>
      <translation>Minimum value:</translation>
    </message>
    <message>
      <source>Para cada amostra duplicada, apenas o ponto de menor valor será considerado no cálculo dos parâmetros estatísticos.</source>
      <translation>For each duplicate sample, only the point of the smallest value is used in the statistics.</translation>
    </message>
    <message>
      <source>Valor máximo</source>
      <translation>Maximum value</translation>
    </message>
    <message>
      <source>Valor máximo:</source>
      <translation>Maximum value:</translation>
    </message>
    <message>
      <source>Para cada amostra duplicada, apenas o ponto de maior valor será considerado no cálculo dos parâmetros estatísticos.</source>
      <translation>For each duplicate sample, only the point of the largest value is used in the statistics.</translation>
    </message>
    <message>
      <source>Valor médio</source>
      <translation>Mean value</translation>
    </message>
    <message>
      <source>Valor médio:</source>
      <translation>Mean value:</translation>
    </message>
    <message>
      <source>Para cada amostra duplicada, será considerado apenas um ponto, com valor igual à média dos valores dos pontos pertencentes à amostra, no cálculo dos parâmetros estatísticos.</source>
      <translation>For each duplicate sample, one point whose value is the mean of the sample's points is used in the statistics.</translation>
    </message>
    <message>
      <source>Valor da mediana</source>
      <translation>Median value</translation>
    </message>
    <message>
      <source>Valor da mediana:</source>
      <translation>Median value:</translation>
    </message>
    <message>
      <source>Para cada amostra duplicada, será considerado apenas um ponto, com valor igual à mediana dos valores dos pontos pertencentes à amostra, no cálculo dos parâmetros estatísticos.</source>
      <translation>For each duplicate sample, one point whose value is the median of the sample's points is used in the statistics.</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selecione o modo de &lt;span style=" font-weight:600;"&gt;detecção de outliers&lt;/span&gt; desejado.  Se a detecção for habilitada, serão apresentadas estatísticas levando-se em consideração todos os pontos; e estatísticas desconsiderando os pontos marcados como outliers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Choose the &lt;span style=" font-weight:600;"&gt;outlier detection&lt;/span&gt; mode.  With detection on, the statistics are shown over all points and over the points not marked as outliers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Sem detecção de outliers</source>
      <translation>No outlier detection</translation>
    </message>
    <message>
      <source>Z-score</source>
      <translation>Z-score</translation>
    </message>
    <message>
      <source>Limite:</source>
      <translation>Limit:</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Z&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; = | X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; - média | / Desvio padrão&lt;/p&gt;&lt;p align="justify"&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; é considerado um outlier se Z&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; limite (geralmente entre 2.0 e 3.0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Z&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; = | X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; - mean | / Standard deviation&lt;/p&gt;&lt;p align="justify"&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; is an outlier when Z&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; limit (usually between 2.0 and 3.0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Z-score modificado</source>
      <translation>Modified Z-score</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;M&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; = 0.6745 * | X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; - mediana | / DAM&lt;/p&gt;&lt;p align="justify"&gt;DAM = Desvio Absoluto da Mediana (MAD)&lt;/p&gt;&lt;p align="justify"&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; é considerado um outlier se M&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; limite (geralmente 3.5)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;M&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; = 0.6745 * | X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; - median | / MAD&lt;/p&gt;&lt;p align="justify"&gt;MAD = Median Absolute Deviation&lt;/p&gt;&lt;p align="justify"&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; is an outlier when M&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; limit (usually 3.5)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>IQR</source>
      <translation>IQR</translation>
    </message>
    <message>
      <source>k:</source>
      <translation>k:</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; é considerado um outlier se X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;lt; Q1 - k * IQR ou se X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; Q3 + k * IQR&lt;/p&gt;&lt;p align="justify"&gt;Q1 e Q3 são os valores do 1º e 3º quartís. IQR = Q3 - Q1&lt;/p&gt;&lt;p align="justify"&gt;k = constante utilizada para ajustar o intervalo (geralmente 1.5)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; is an outlier when X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;lt; Q1 - k * IQR or X&lt;span style=" vertical-align:sub;"&gt;i&lt;/span&gt; &amp;gt; Q3 + k * IQR&lt;/p&gt;&lt;p align="justify"&gt;Q1 and Q3 are the 1st and 3rd quartiles. IQR = Q3 - Q1&lt;/p&gt;&lt;p align="justify"&gt;k = constant that widens the interval (usually 1.5)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Def. usuário</source>
      <translation>User def.</translation>
    </message>
    <message>
      <source>Camada indef.</source>
      <translation>Layer undef.</translation>
    </message>
    <message>
      <source>Aviso:</source>
      <translation>Warning:</translation>
    </message>
    <message>
      <source>Esta funcionalidade só pode ser acessada se houverem
camadas cadastradas no projeto.</source>
      <translation>This function needs layers
registered in the project.</translation>
    </message>
    <message>
      <source>Erro validando dados</source>
      <translation>Error validating data</translation>
    </message>
    <message>
      <source>%1: Camada não foi definida.
</source>
      <translation>%1: No layer was chosen.
</translation>
    </message>
    <message>
      <source>%1: Limites/marcadores iniciais e/ou finais não foram definidos.
</source>
      <translation>%1: Top and/or bottom limits/markers were not defined.
</translation>
    </message>
    <message>
      <source>%1: Marcadores inicial e/ou final não possuem profundidade válida para o poço da curva.  Intervalo será alterado para possuir espessura zero até que os marcadores sejam definidos.
</source>
      <translation>%1: The top and/or bottom markers have no valid depth in the curve's well.  The interval will have zero thickness until the markers are defined.
</translation>
    </message>
    <message>
      <source>%1: Limite inicial do intervalo deve ser menor ou igual ao limite final.
</source>
      <translation>%1: The interval's top limit must be less than or equal to its bottom limit.
</translation>
    </message>
    <message>
      <source>%1: Unidade de visualização inválida.  Unidade padrão do índice será utilizada.
</source>
      <translation>%1: Invalid display unit.  The index's default unit will be used.
</translation>
    </message>
    <message>
      <source>%1: Unidade de visualização inválida.  Unidade padrão da curva será utilizada.
</source>
      <translation>%1: Invalid display unit.  The curve's default unit will be used.
</translation>
    </message>
    <message>
      <source>%1: Unidade da curva é incompatível com a unidade das demais curvas.
</source>
      <translation>%1: The curve's unit is incompatible with the unit of the other curves.
</translation>
    </message>
    <message>
      <source>Avisos:

%1
Deseja continuar?</source>
      <translation>Warnings:

%1
Do you want to continue?</translation>
    </message>
    <message>
      <source>Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score'</source>
      <translation>Invalid value for the 'Limit' parameter of the 'Z-score' outlier detection mode</translation>
    </message>
    <message>
      <source>Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score modificado'</source>
      <translation>Invalid value for the 'Limit' parameter of the 'Modified Z-score' outlier detection mode</translation>
    </message>
    <message>
      <source>Valor inválido para o parâmetro 'K' do modo de detecção de outliers 'IQR'</source>
      <translation>Invalid value for the 'K' parameter of the 'IQR' outlier detection mode</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsLayerDlg</name>
    <message>
      <source>Seleção de camadas</source>
      <translation>Layer selection</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selecione abaixo um conjunto de &lt;span style=" font-weight:600;"&gt;camadas&lt;/span&gt;. Cada curva selecionada no diálogo anterior será replicada diversas vezes, com cada uma das réplicas configurada com um intervalo de cálculo igual a uma das camadas selecionadas abaixo.&lt;/p&gt;&lt;p align="justify"&gt;Camadas em &lt;span style=" color:#ff0000;"&gt;vermelho&lt;/span&gt; não tem suas profundidades definidas em todas as curvas selecionadas no diálogo anterior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Choose a set of &lt;span style=" font-weight:600;"&gt;layers&lt;/span&gt; below. Each curve selected in the previous dialog will be replicated, each copy calculated over one of the layers chosen below.&lt;/p&gt;&lt;p align="justify"&gt;Layers in &lt;span style=" color:#ff0000;"&gt;red&lt;/span&gt; do not have their depths defined for all the curves selected in the previous dialog.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source> Camadas: </source>
      <translation> Layers: </translation>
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
      <source>Erro:</source>
      <translation>Error:</translation>
    </message>
    <message>
      <source>Selecione ao menos uma camada.</source>
      <translation>Select at least one layer.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerBoxplotWidget</name>
    <message>
      <source>As unidades das curvas escolhidas não são compativeis. Somente as curvas compativeis irão aparecer.</source>
      <translation>The units of the chosen curves are not compatible. Only the compatible curves will be shown.</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Erro carregando template para Boxplot</source>
      <translation>Error loading the box plot template</translation>
    </message>
    <message>
      <source>As unidades das curvas escolhidas não são compativeis para o grafico boxplot aberto. Somente as curvas compativeis irão aparecer.</source>
      <translation>The units of the chosen curves are not compatible for the open box plot. Only the compatible curves will be shown.</translation>
    </message>
    <message>
      <source>Visualizador gráfico de Boxplot</source>
      <translation>Box plot viewer</translation>
    </message>
    <message>
      <source>Boxplot das curvas:</source>
      <translation>Box plot of the curves:</translation>
    </message>
    <message>
      <source>y = %1</source>
      <translation>y = %1</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerCurveStatsGraphWidget</name>
    <message>
      <source>Configurar largura das barras...</source>
      <translation>Configure bar width...</translation>
    </message>
    <message>
      <source>{Intervalo: }</source>
      <translation>{Interval: }</translation>
    </message>
    <message>
      <source>Frequência</source>
      <translation>Frequency</translation>
    </message>
    <message>
      <source>Visualizar estatísticas</source>
      <translation>Show statistics</translation>
    </message>
    <message>
      <source>Visualizar distribuição normalizada</source>
      <translation>Show normalised distribution</translation>
    </message>
    <message>
      <source>Erro carregando template para curva %1</source>
      <translation>Error loading the template of curve %1</translation>
    </message>
    <message>
      <source>Frequência normalizada</source>
      <translation>Normalised frequency</translation>
    </message>
    <message>
      <source>Visualizador gráfico de estatísticas</source>
      <translation>Statistics chart viewer</translation>
    </message>
    <message>
      <source>Histograma das curvas:</source>
      <translation>Histogram of the curves:</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerGeoPanelWidget</name>
    <message>
      <source>Legenda de mapa</source>
      <translation>Map legend</translation>
    </message>
    <message>
      <source>Desenhar dado selecionado um nível acima</source>
      <translation>Draw the selected data one level up</translation>
    </message>
    <message>
      <source>Desenhar dado selecionado um nível abaixo</source>
      <translation>Draw the selected data one level down</translation>
    </message>
    <message>
      <source>Dados geográficos disponíveis:</source>
      <translation>Available GIS data:</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Para modificar a ordem de desenho, um dado geográfico deve estar selecionado no painel.</source>
      <translation>To change the drawing order, select GIS data in the panel.</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerMapPanelWidget</name>
    <message>
      <source>Legenda de mapa:</source>
      <translation>Map legend:</translation>
    </message>
    <message>
      <source>Selecionar um dado geográfico.</source>
      <translation>Select one GIS data set.</translation>
    </message>
    <message>
      <source>O dado geográfico '%1' não é do tipo mapa.</source>
      <translation>The GIS data '%1' is not a map.</translation>
    </message>
    <message>
      <source>O mapa '%1' não está visivel.</source>
      <translation>The map '%1' is not visible.</translation>
    </message>
    <message>
      <source>O mapa '%1' não possue dados de escala.</source>
      <translation>The map '%1' has no scale data.</translation>
    </message>
    <message>
      <source>Nome:	%1
Unidade:	%2</source>
      <translation>Name:	%1
Unit:	%2</translation>
    </message>
    <message>
      <source>a</source>
      <translation>to</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerGeoWidget</name>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Fora do mapa, sem coordenadas: %1.</source>
        <translation>Off the map, without coordinates: %1.</translation>
    </message>
    <message>
      <source>%1 poço(s) sem coordenadas fora do mapa.</source>
      <translation>%1 well(s) without coordinates left off the map.</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Dados geográficos (quantidade: %1) não foram encontrados no estado atual do projeto e não serão exibidos.</source>
      <translation>GIS data (count: %1) were not found in the current state of the project and will not be shown.</translation>
    </message>
    <message>
      <source>Criar seção via mapa...</source>
      <translation>Create section on the map...</translation>
    </message>
    <message>
      <source>Visualizador de dados geográficos</source>
      <translation>GIS data viewer</translation>
    </message>
    <message>
      <source>Mapa</source>
      <translation>Map</translation>
    </message>
    <message>
      <source>Mapa de posicionamento dos poços</source>
      <translation>Well location map</translation>
    </message>
    <message>
      <source>Chamada a GeoDisplay não retornou display válido!</source>
      <translation>The call to GeoDisplay did not return a valid display!</translation>
    </message>
    <message>
      <source>Erro carregando template...</source>
      <translation>Error loading the template...</translation>
    </message>
    <message>
      <source>Configurações...</source>
      <translation>Settings...</translation>
    </message>
  </context>
  <context>
    <name>DisplayViewerImageWidget</name>
    <message>
      <source>Visualizador de imagem</source>
      <translation>Image viewer</translation>
    </message>
    <message>
      <source>Zoom +</source>
      <translation>Zoom +</translation>
    </message>
    <message>
      <source>Zoom -</source>
      <translation>Zoom -</translation>
    </message>
    <message>
      <source>1:1</source>
      <translation>1:1</translation>
    </message>
    <message>
      <source>Tamanho Original</source>
      <translation>Original size</translation>
    </message>
    <message>
      <source>Clique para selecionar a imagem a ser mostrada.</source>
      <translation>Click to choose the picture to show.</translation>
    </message>
    <message>
      <source>Arquivo '%1' não pode ser carregado.
Clique para selecionar a imagem a ser mostrada.</source>
      <translation>File '%1' cannot be loaded.
Click to choose the picture to show.</translation>
    </message>
    <message>
      <source>Visualizador de imagens</source>
      <translation>Image viewer</translation>
    </message>
    <message>
      <source>Visualizador de imagens: nenhuma imagem carregada.</source>
      <translation>Image viewer: no picture loaded.</translation>
    </message>
    <message>
      <source>Visualizador de imagens: %1.</source>
      <translation>Image viewer: %1.</translation>
    </message>
    <message>
      <source>Abrir Imagem</source>
      <translation>Open picture</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Arquivo '%1' não pode ser carregado.</source>
      <translation>File '%1' cannot be loaded.</translation>
    </message>
  </context>
<context>
    <name>DisplayViewerMarkerBasePanelTableWidget</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
