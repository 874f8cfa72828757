<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
  <context>
    <name>PdmvAxeMarkerConfigWidget</name>
    <message>
      <source>A posição do marcador &quot;%1&quot; não é um número.</source>
      <translation>The marker position &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
      <source>Adiciona novo marcador ao eixo selecionado</source>
      <translation>Adds a new marker to the selected axis</translation>
    </message>
    <message>
      <source>Remove marcador selecionado</source>
      <translation>Removes the selected marker</translation>
    </message>
    <message>
      <source> Marcador: </source>
      <translation> Marker: </translation>
    </message>
    <message>
      <source>Nome:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>Tipo:</source>
      <translation>Type:</translation>
    </message>
    <message>
      <source>Linha</source>
      <translation>Line</translation>
    </message>
    <message>
      <source>Área</source>
      <translation>Area</translation>
    </message>
    <message>
      <source>Área até esquerda/base</source>
      <translation>Area to the left/bottom</translation>
    </message>
    <message>
      <source>Área até direita/topo</source>
      <translation>Area to the right/top</translation>
    </message>
    <message>
      <source>Posição: </source>
      <translation>Position: </translation>
    </message>
    <message>
      <source>a</source>
      <translation>to</translation>
    </message>
    <message>
      <source>Visível no gráfico</source>
      <translation>Visible in the chart</translation>
    </message>
    <message>
      <source>Visível na legenda</source>
      <translation>Visible in the legend</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Posição do marcador não foi preenchida.</source>
      <translation>The marker position was not filled in.</translation>
    </message>
    <message>
      <source>A posição do marcador contém valor &lt;= 0.0, incompatível
com a escala logarítmica de seu eixo.  O marcador não será
mostrado no gráfico.

Deseja continuar?</source>
      <translation>The marker position holds a value &lt;= 0.0, incompatible
with the logarithmic scale of its axis.  The marker will not
be shown in the chart.

Do you want to continue?</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Attention</translation>
    </message>
    <message>
      <source>Marcador</source>
      <translation>Marker</translation>
    </message>
  </context>
  <context>
    <name>PdmvLithologyCurveDlg</name>
    <message>
      <source>Seleção de Curva de Litologia</source>
      <translation>Lithology Curve Selection</translation>
    </message>
    <message>
      <source>Selecione a Curva de Litologia</source>
      <translation>Select the Lithology Curve</translation>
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
    <name>PdmvMultiWellDisplay</name>
    <message>
      <source>Selecione o poço que será usado como base para o template.</source>
      <translation>Select the well to be used as the base for the template.</translation>
    </message>
  </context>
  <context>
    <name>PdmvStatsBinSizeDlg</name>
    <message>
      <source>Configurar barras...</source>
      <translation>Configure bars...</translation>
    </message>
    <message>
      <source> Largura de cada barra: </source>
      <translation> Width of each bar: </translation>
    </message>
    <message>
      <source>Automática</source>
      <translation>Automatic</translation>
    </message>
    <message>
      <source>Número de barras definido pelo usuário:</source>
      <translation>Number of bars set by the user:</translation>
    </message>
    <message>
      <source>Largura definida pelo usuário: </source>
      <translation>Width set by the user: </translation>
    </message>
    <message>
      <source> Início: </source>
      <translation> Start: </translation>
    </message>
    <message>
      <source>Valor mínimo</source>
      <translation>Minimum value</translation>
    </message>
    <message>
      <source>Posição definida pelo usuário: </source>
      <translation>Position set by the user: </translation>
    </message>
    <message>
      <source> Configuração: </source>
      <translation> Configuration: </translation>
    </message>
    <message>
      <source>Valor mínimo:</source>
      <translation>Minimum value:</translation>
    </message>
    <message>
      <source>Valor máximo:</source>
      <translation>Maximum value:</translation>
    </message>
    <message>
      <source>Limite inicial:</source>
      <translation>First limit:</translation>
    </message>
    <message>
      <source>Limite final: </source>
      <translation>Last limit: </translation>
    </message>
    <message>
      <source>Número de barras: </source>
      <translation>Number of bars: </translation>
    </message>
    <message>
      <source>Largura das barras: </source>
      <translation>Width of the bars: </translation>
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
      <source>Largura inválida.</source>
      <translation>Invalid width.</translation>
    </message>
    <message>
      <source>Posição inicial inválida.</source>
      <translation>Invalid start position.</translation>
    </message>
  </context>
  <context>
    <name>pdmvSaveImage</name>
    <message>
      <source>Salvar Imagem</source>
      <translation>Save image</translation>
    </message>
    <message>
      <source>Local:</source>
      <translation>Location:</translation>
    </message>
    <message>
      <source>Largura:</source>
      <translation>Width:</translation>
    </message>
    <message>
      <source>mm</source>
      <translation>mm</translation>
    </message>
    <message>
      <source>Altura:</source>
      <translation>Height:</translation>
    </message>
    <message>
      <source>Resolução</source>
      <translation>Resolution</translation>
    </message>
    <message>
      <source>dpi</source>
      <translation>dpi</translation>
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
      <source>Salvar Arquivo</source>
      <translation>Save file</translation>
    </message>
    <message>
      <source>Tamanho ou resolução inválidos para a imagem.</source>
      <translation>Invalid image size or resolution.</translation>
    </message>
    <message>
      <source>A imagem de %1 x %2 pixels é grande demais: o máximo é %3 pixels por lado e %4 milhões de pixels no total.</source>
      <translation>The image of %1 x %2 pixels is too large: the maximum is %3 pixels per side and %4 million pixels in all.</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Falha ao salvar a Imagem.</source>
      <translation>Failed to save the image.</translation>
    </message>
  </context>
  <context>
    <name>PdmvDisplayConfigDlg</name>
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
      <source>Configuração de display</source>
      <translation>Display configuration</translation>
    </message>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
  </context>
  <context>
    <name>PdmvDisplayConfigWgt</name>
    <message>
      <source>Configuração de display</source>
      <translation>Display configuration</translation>
    </message>
    <message>
      <source>Geral</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Título:</source>
      <translation>Title:</translation>
    </message>
    <message>
      <source>Texto:</source>
      <translation>Text:</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tags disponíveis&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Available tags&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Adiciona um novo mnemônico à lista</source>
      <translation>Adds a new mnemonic to the list</translation>
    </message>
    <message>
      <source>Fonte:</source>
      <translation>Font:</translation>
    </message>
    <message>
      <source>Editar...</source>
      <translation>Edit...</translation>
    </message>
    <message>
      <source>Subtìtulo:</source>
      <translation>Subtitle:</translation>
    </message>
    <message>
      <source>Cores:</source>
      <translation>Colours:</translation>
    </message>
    <message>
      <source>Fundo do gráfico:</source>
      <translation>Chart background:</translation>
    </message>
    <message>
      <source>Fundo da area:</source>
      <translation>Area background:</translation>
    </message>
    <message>
      <source>Eixos</source>
      <translation>Axes</translation>
    </message>
    <message>
      <source> Limites:  </source>
      <translation> Limits:  </translation>
    </message>
    <message>
      <source>Modo: </source>
      <translation>Mode: </translation>
    </message>
    <message>
      <source>Automático</source>
      <translation>Automatic</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Manual</translation>
    </message>
    <message>
      <source>Esquerda: </source>
      <translation>Left: </translation>
    </message>
    <message>
      <source>Direita: </source>
      <translation>Right: </translation>
    </message>
    <message>
      <source>Eixo invertido</source>
      <translation>Inverted axis</translation>
    </message>
    <message>
      <source> Escala: </source>
      <translation> Scale: </translation>
    </message>
    <message>
      <source>Modo:</source>
      <translation>Mode:</translation>
    </message>
    <message>
      <source>Logarítmica</source>
      <translation>Logarithmic</translation>
    </message>
    <message>
      <source>Intervalo entre marcas principais: </source>
      <translation>Interval between major ticks: </translation>
    </message>
    <message>
      <source>Mostrar subdivisões</source>
      <translation>Show subdivisions</translation>
    </message>
    <message>
      <source>Número de subdivisões entre marcas principais: </source>
      <translation>Number of subdivisions between major ticks: </translation>
    </message>
    <message>
      <source>Grid</source>
      <translation>Grid</translation>
    </message>
    <message>
      <source>Linhas horizontais:</source>
      <translation>Horizontal lines:</translation>
    </message>
    <message>
      <source>Principais:</source>
      <translation>Major:</translation>
    </message>
    <message>
      <source>Secundárias:</source>
      <translation>Minor:</translation>
    </message>
    <message>
      <source>Linhas verticais:</source>
      <translation>Vertical lines:</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Eixos horizontais (%1)</source>
      <translation>Horizontal axes (%1)</translation>
    </message>
    <message>
      <source>Eixos verticais (%1)</source>
      <translation>Vertical axes (%1)</translation>
    </message>
    <message>
      <source>Topo:</source>
      <translation>Top:</translation>
    </message>
    <message>
      <source>Base:</source>
      <translation>Bottom:</translation>
    </message>
    <message>
      <source>Esquerda:</source>
      <translation>Left:</translation>
    </message>
    <message>
      <source>Direita:</source>
      <translation>Right:</translation>
    </message>
    <message>
      <source>Eixo "%1" não pode ser marcado como logarítmico.
Verifique os limites da escala e os valores da série.</source>
      <translation>Axis "%1" cannot be made logarithmic.
Check the scale limits and the series values.</translation>
    </message>
    <message>
      <source>Campo "Limites: Esquerda / Topo" não preenchido.</source>
      <translation>Field "Limits: Left / Top" not filled in.</translation>
    </message>
    <message>
      <source>Campo "Limites: Direita / Base" não preenchido.</source>
      <translation>Field "Limits: Right / Bottom" not filled in.</translation>
    </message>
    <message>
      <source>Campo "Limites: Esquerda / Topo" inválido.</source>
      <translation>Field "Limits: Left / Top" invalid.</translation>
    </message>
    <message>
      <source>Campo "Limites: Direita / Base" inválido.</source>
      <translation>Field "Limits: Right / Bottom" invalid.</translation>
    </message>
    <message>
      <source>Campo "Limites: Esquerda / Topo" deve ser diferente do campo "Limite: Direita / Base"</source>
      <translation>Field "Limits: Left / Top" must differ from field "Limit: Right / Bottom"</translation>
    </message>
    <message>
      <source>Campo "Limites: Esquerda" deve ser inferior ao campo "Limite: Direita"</source>
      <translation>Field "Limits: Left" must be lower than field "Limit: Right"</translation>
    </message>
    <message>
      <source>Campo "Limites: Esquerda" deve ser superior ao campo "Limite: Direita"</source>
      <translation>Field "Limits: Left" must be greater than field "Limit: Right"</translation>
    </message>
    <message>
      <source>Campo "Limites: Topo" deve ser superior ao campo "Limite: Base"</source>
      <translation>Field "Limits: Top" must be greater than field "Limit: Bottom"</translation>
    </message>
    <message>
      <source>Campo "Limites: Topo" deve ser inferior ao campo "Limite: Base"</source>
      <translation>Field "Limits: Top" must be lower than field "Limit: Bottom"</translation>
    </message>
    <message>
      <source>Campo "Intervalo" não preenchido.</source>
      <translation>Field "Interval" not filled in.</translation>
    </message>
  </context>
  <context>
    <name>PdmvConfigLayerDrawing</name>
    <message>
      <source>Apresentação das camadas</source>
      <translation>Layer presentation</translation>
    </message>
    <message>
      <source> Marcadores: </source>
      <translation> Markers: </translation>
    </message>
    <message>
      <source> Camadas: </source>
      <translation> Layers: </translation>
    </message>
    <message>
      <source>Transparência: </source>
      <translation>Transparency: </translation>
    </message>
    <message>
      <source>0%</source>
      <translation>0%</translation>
    </message>
    <message>
      <source>100%</source>
      <translation>100%</translation>
    </message>
    <message>
      <source>Fechar</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Visível
sobre
poços?</source>
      <translation>Visible
over
wells?</translation>
    </message>
    <message>
      <source>Visível
entre
poços?</source>
      <translation>Visible
between
wells?</translation>
    </message>
  </context>
  <context>
    <name>PdmvFontConfigDlg</name>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Tamanho mínimo da fonte deve ser menor ou igual ao tamanho.</source>
      <translation>The minimum font size must be less than or equal to the size.</translation>
    </message>
    <message>
      <source>Fonte</source>
      <translation>Font</translation>
    </message>
    <message>
      <source>Estilo: </source>
      <translation>Style: </translation>
    </message>
    <message>
      <source>Fonte: </source>
      <translation>Font: </translation>
    </message>
    <message>
      <source>Tamanho: </source>
      <translation>Size: </translation>
    </message>
    <message>
      <source> pt</source>
      <translation> pt</translation>
    </message>
    <message>
      <source>Tamanho mínimo: </source>
      <translation>Minimum size: </translation>
    </message>
    <message>
      <source>Cor: </source>
      <translation>Colour: </translation>
    </message>
    <message>
      <source>Negrito</source>
      <translation>Bold</translation>
    </message>
    <message>
      <source>Itálico</source>
      <translation>Italic</translation>
    </message>
    <message>
      <source>Previsão: </source>
      <translation>Preview: </translation>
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
    <name>PdmvWellOrderDlg</name>
    <message>
      <source>Ordem dos poços</source>
      <translation>Well order</translation>
    </message>
    <message>
      <source>Escolha a ordem em que os poços devem ser apresentados.</source>
      <translation>Choose the order in which the wells are shown.</translation>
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
    <name>PdmvTrackColumnsConfigurationDlg</name>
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
      <source>Inserir ihc</source>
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
      <source>profundidade</source>
      <translation>depth</translation>
    </message>
    <message>
      <source>perfil</source>
      <translation>log</translation>
    </message>
    <message>
      <source>litologia</source>
      <translation>lithology</translation>
    </message>
    <message>
      <source>ihc</source>
      <translation>HCI</translation>
    </message>
    <message>
      <source>marcador</source>
      <translation>marker</translation>
    </message>
    <message>
      <source>imagem</source>
      <translation>image</translation>
    </message>
    <message>
      <source>bioestratigrafia</source>
      <translation>biostratigraphy</translation>
    </message>
    <message>
      <source>camada</source>
      <translation>layer</translation>
    </message>
    <message>
      <source>Nova coluna adicionada</source>
      <translation>New column added</translation>
    </message>
  </context>
  <context>
    <name>PdmvLogColumnConfigurationDlg</name>
    <message>
      <source>Fechar</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Gerenciar Perfis</source>
      <translation>Manage Logs</translation>
    </message>
    <message>
      <source>Aplicar em todos os poços</source>
      <translation>Apply to all wells</translation>
    </message>
    <message>
      <source>&lt;p&gt;Se ativada, qualquer modificação feita nessa track será repercutida para as tracks compatíveis com a atual.&lt;/p&gt;Por "tracks compatíveis" entendesse tracks pertencentes a poços distintos, onde as tracks tem ou as mesmas semânticas, ou os mesmos tipos ou ambas não tem semântica, mas tem o mesmo nome.</source>
      <translation>&lt;p&gt;When checked, every change made to this track is repeated on the tracks compatible with it.&lt;/p&gt;"Compatible tracks" are tracks of different wells that have the same semantics, or the same kinds, or both no semantic but the same name.</translation>
    </message>
    <message>
      <source>Disponíveis</source>
      <translation>Available</translation>
    </message>
    <message>
      <source>Selecionados</source>
      <translation>Selected</translation>
    </message>
    <message>
      <source>Perfil</source>
      <translation>Log</translation>
    </message>
    <message>
      <source>Grupo</source>
      <translation>Group</translation>
    </message>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>Índice</source>
      <translation>Index</translation>
    </message>
    <message>
      <source>Nome:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>Dimensão:</source>
      <translation>Dimension:</translation>
    </message>
    <message>
      <source>Unidade:</source>
      <translation>Unit:</translation>
    </message>
    <message>
      <source>Grupo:</source>
      <translation>Group:</translation>
    </message>
    <message>
      <source>Semântica:</source>
      <translation>Semantic:</translation>
    </message>
    <message>
      <source>Valor inicial:</source>
      <translation>First value:</translation>
    </message>
    <message>
      <source>Valor final:</source>
      <translation>Last value:</translation>
    </message>
    <message>
      <source>Perfil (Nenhum selecionado)</source>
      <translation>Log (None selected)</translation>
    </message>
    <message>
      <source>Índice (Nenhum selecionado)</source>
      <translation>Index (None selected)</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>O perfil "%1" não pôde ser adicionado à coluna.</source>
      <translation>The log "%1" could not be added to the column.</translation>
    </message>
  </context>
  <context>
    <name>PdmvDatumEditDlg</name>
    <message>
      <source>Editar Datum</source>
      <translation>Edit Datum</translation>
    </message>
    <message>
      <source>Alinhamento pelo marcador:</source>
      <translation>Align on marker:</translation>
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
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
  <context>
    <name>DatumEditModel</name>
    <message>
      <source>Profundidade</source>
      <translation>Depth</translation>
    </message>
      <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
  <context>
    <name>PdmvMultiWellPositionDlg</name>
    <message>
      <source>Erro carregando script...</source>
      <translation>Error loading script...</translation>
    </message>
    <message>
      <source>Script '%1' não encontrado!</source>
      <translation>Script '%1' not found!</translation>
    </message>
    <message>
      <source>SetupWellPosGraph deve retornar dois eixos e um marcador por poço.</source>
      <translation>SetupWellPosGraph must return two axes and one marker per well.</translation>
    </message>
    <message>
      <source>Posicionamento dos Poços</source>
      <translation>Well Positioning</translation>
    </message>
    <message>
      <source> Poços: </source>
      <translation> Wells: </translation>
    </message>
    <message>
      <source>X: </source>
      <translation>X: </translation>
    </message>
    <message>
      <source>Y : </source>
      <translation>Y : </translation>
    </message>
    <message>
      <source>Distância: </source>
      <translation>Distance: </translation>
    </message>
    <message>
      <source> Posicionamento: </source>
      <translation> Positioning: </translation>
    </message>
    <message>
      <source>Proporcional</source>
      <translation>Proportional</translation>
    </message>
    <message>
      <source>Poços serão posicionados de acordo com suas coordenadas X,Y</source>
      <translation>Wells will be placed according to their X,Y coordinates</translation>
    </message>
    <message>
      <source>Regular</source>
      <translation>Regular</translation>
    </message>
    <message>
      <source>Poços serão posicionados de maneira regularmente espaçada</source>
      <translation>Wells will be placed regularly spaced</translation>
    </message>
    <message>
      <source>Usuário</source>
      <translation>User</translation>
    </message>
    <message>
      <source>Poços serão posicionados de acordo com a definição do usuário</source>
      <translation>Wells will be placed as the user defines</translation>
    </message>
    <message>
      <source>Esq.: </source>
      <translation>Left: </translation>
    </message>
    <message>
      <source>Dir.: </source>
      <translation>Right: </translation>
    </message>
    <message>
      <source>Poço: </source>
      <translation>Well: </translation>
    </message>
    <message>
      <source>Use a barra para controlar o posicionamento do poço quando em modo "Usuário"</source>
      <translation>Use the bar to control the well position when in "User" mode</translation>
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
      <source>Erro validando limites...</source>
      <translation>Error validating limits...</translation>
    </message>
    <message>
      <source>Limites são obrigatórios e não podem ser omitidos.</source>
      <translation>Limits are required and cannot be omitted.</translation>
    </message>
    <message>
      <source>Os limites devem ser números.</source>
      <translation>The limits must be numbers.</translation>
    </message>
    <message>
      <source>Limite esquerdo deve ser menor que a posição do primeiro poço.</source>
      <translation>Left limit must be less than the position of the first well.</translation>
    </message>
    <message>
      <source>Limite direito deve ser maior que a posição do último poço.</source>
      <translation>Right limit must be greater than the position of the last well.</translation>
    </message>
    <message>
      <source>Erro validando posição...</source>
      <translation>Error validating position...</translation>
    </message>
    <message>
      <source>Posição do poço é obrigatória e não pode ser omitida.</source>
      <translation>Well position is required and cannot be omitted.</translation>
    </message>
    <message>
      <source>A posição do poço deve ser um número.</source>
      <translation>The well position must be a number.</translation>
    </message>
    <message>
      <source>Posição do poço deve ser maior que posição do poço/margem anterior.</source>
      <translation>Well position must be greater than the previous well/margin position.</translation>
    </message>
    <message>
      <source>Posição do poço deve ser menor que posição do poço/margem posterior.</source>
      <translation>Well position must be less than the next well/margin position.</translation>
    </message>
    <message>
      <source>A posição de cada poço deve ser única.</source>
      <translation>Each well's position must be unique.</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotTemplateDlg</name>
    <message>
      <source>Abrir template</source>
      <translation>Open template</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Descrição:</source>
      <translation>Description:</translation>
    </message>
    <message>
      <source>Falha ao aplicar template "%1". %2</source>
      <translation>Could not apply template "%1". %2</translation>
    </message>
    <message>
      <source>Geoquímica</source>
      <translation>Geochemistry</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Marque esta opção para exibir apenas templates compatíveis com o estado atual do gráfico.</source>
      <translation>Check this option to show only the templates compatible with the current state of the plot.</translation>
    </message>
    <message>
      <source>Mostrar apenas templates compatíveis</source>
      <translation>Show only compatible templates</translation>
    </message>
    <message>
      <source>Nenhum</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Nenhum template compatível com o estado atual do gráfico foi encontrado.</source>
      <translation>No template compatible with the current state of the plot was found.</translation>
    </message>
    <message>
      <source>Nenhum template está selecionado. Deseja remover do gráfico o template usado atualmente?</source>
      <translation>No template is selected. Remove the template the plot uses now?</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Petrofísica</source>
      <translation>Petrophysics</translation>
    </message>
    <message>
      <source>Remover do gráfico o template associado.</source>
      <translation>Remove the associated template from the plot.</translation>
    </message>
    <message>
      <source>Todos</source>
      <translation>All</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotDisplayConfigDlg</name>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Regressão linear</source>
      <translation>Linear regression</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotLinearRegressionWidget</name>
    <message>
      <source>Desenhar reta</source>
      <translation>Draw line</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotStyleWidget</name>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para cada dado do gráfico, permite definir qual geometria será usada para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For each data item of the plot, lets you choose the geometry of its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para cada dado do gráfico, permite definir qual preenchimento será usado para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For each data item of the plot, lets you choose the fill of its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite definir um preenchimento para cada poço representado no gráfico. Todo dado associado àquele poço usará o mesmo preenchimento para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;One fill per well of the plot: every data item of that well uses the same fill for its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite definir um preenchimento para cada semântica representada no gráfico. Todo dado associado àquela semântica usará o mesmo preenchimento para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;One fill per semantic of the plot: every data item of that semantic uses the same fill for its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite definir uma geometria para cada poço representado no gráfico. Todo dado associado àquele poço usará a mesma geometria para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;One geometry per well of the plot: every data item of that well uses the same geometry for its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite definir uma geometria para cada semântica representada no gráfico. Todo dado associado àquela semântica usará a mesma geometria para representar seus valores.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;One geometry per semantic of the plot: every data item of that semantic uses the same geometry for its values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pontos do gráfico são preenchidos de acordo com a camada que interceptam.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Points are filled by the layer they fall in.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pontos do gráfico são preenchidos de acordo com a litologia que interceptam.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Points are filled by the lithology they fall in.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Ao menos um dado do gráfico está associado a dois poços diferentes.
Neste caso, escolha qual eixo deve ser consultado para definir o poço associado ao dado.</source>
      <translation>At least one data item of the plot belongs to two different wells.
Choose which axis gives the well of such an item.</translation>
    </message>
    <message>
      <source>Ao menos um dado do gráfico está associado a duas semânticas diferentes.
Neste caso, escolha qual eixo deve ser consultado para definir a semântica associada ao dado.</source>
      <translation>At least one data item of the plot belongs to two different semantics.
Choose which axis gives the semantic of such an item.</translation>
    </message>
    <message>
      <source>Atenção! Os seguintes tipos selecionados não existem mais no projeto:
- %1</source>
      <translation>Warning! These selected types no longer exist in the project:
- %1</translation>
    </message>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source>Eixo:</source>
      <translation>Axis:</translation>
    </message>
    <message>
      <source>Geometria:</source>
      <translation>Geometry:</translation>
    </message>
    <message>
      <source>Horizontal</source>
      <translation>Horizontal</translation>
    </message>
    <message>
      <source>Individual</source>
      <translation>Per item</translation>
    </message>
    <message>
      <source>Litologias</source>
      <translation>Lithologies</translation>
    </message>
    <message>
      <source>No estado atual do gráfico, os pontos dos seguintes dados não estão sendo preenchidos:

- </source>
      <translation>In the current state of the plot, the points of these data items are not filled:

- </translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
    <message>
      <source>Preenchimento:</source>
      <translation>Fill:</translation>
    </message>
    <message>
      <source>Semântica</source>
      <translation>Semantic</translation>
    </message>
    <message>
      <source>Tipos de camadas que serão utilizados:
- %1</source>
      <translation>Layer types used:
- %1</translation>
    </message>
    <message>
      <source>Todos os tipos</source>
      <translation>All types</translation>
    </message>
    <message>
      <source>Todos os tipos de camadas encontrados no projeto serão utilizados</source>
      <translation>Every layer type of the project is used</translation>
    </message>
    <message>
      <source>Vertical</source>
      <translation>Vertical</translation>
    </message>
    <message>
      <source>Dados exibidos pelo gráfico:</source>
      <translation>Data shown by the plot:</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Definir tipos de camadas utilizados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose the layer types used&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotStyleBaseTableModel</name>
    <message>
      <source>Dado</source>
      <translation>Data item</translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
    <message>
      <source>Sem semântica</source>
      <translation>No semantic</translation>
    </message>
    <message>
      <source>Semântica</source>
      <translation>Semantic</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotStyleLithoTableModel</name>
    <message>
      <source>Curva de litologia</source>
      <translation>Lithology curve</translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
  </context>
  <context>
    <name>PdmvAlignmentLogDlg</name>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>Alinhamento circular. O Eixo Mestre já está alinhado com o eixo secundário.</source>
      <translation>Circular alignment. The master axis is already aligned to the secondary axis.</translation>
    </message>
    <message>
      <source>Alinhamento de Perfis</source>
      <translation>Log Alignment</translation>
    </message>
    <message>
      <source>Alinhamento de perfis</source>
      <translation>Log alignment</translation>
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
      <source>Direita:</source>
      <translation>Right:</translation>
    </message>
    <message>
      <source>Eixo Mestre igual ao eixo Secundário.</source>
      <translation>Master axis equal to the secondary axis.</translation>
    </message>
    <message>
      <source>Eixo Mestre:</source>
      <translation>Master axis:</translation>
    </message>
    <message>
      <source>Eixo secundário:</source>
      <translation>Secondary axis:</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Esquerda:</source>
      <translation>Left:</translation>
    </message>
    <message>
      <source>Nenhum</source>
      <translation>None</translation>
    </message>
    <message>
      <source>O valor da Direita para o Eixo Mestre não é um número válido.</source>
      <translation>The Right value of the master axis is not a valid number.</translation>
    </message>
    <message>
      <source>O valor da Direita para o Eixo Mestre tem que ser menor que o valor para a Esquerda.</source>
      <translation>The Right value of the master axis must be less than the Left value.</translation>
    </message>
    <message>
      <source>O valor da Direita para o Eixo Secundário não é um número válido.</source>
      <translation>The Right value of the secondary axis is not a valid number.</translation>
    </message>
    <message>
      <source>O valor da Esquerda para o Eixo Mestre não é um número válido.</source>
      <translation>The Left value of the master axis is not a valid number.</translation>
    </message>
    <message>
      <source>O valor da Esquerda para o Eixo Mestre tem que ser menor que o valor para a Direita.</source>
      <translation>The Left value of the master axis must be less than the Right value.</translation>
    </message>
    <message>
      <source>O valor da Esquerda para o Eixo Secundário não é um número válido.</source>
      <translation>The Left value of the secondary axis is not a valid number.</translation>
    </message>
    <message>
      <source>O valor da Esquerda para o Eixo Secundário tem que ser menor que o valor para a Direita.</source>
      <translation>The Left value of the secondary axis must be less than the Right value.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>TextLabel</source>
      <translation>TextLabel</translation>
    </message>
  </context>
  <context>
    <name>PdmvLogConfigDlg</name>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Aplicar</source>
      <translation>Apply</translation>
    </message>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source> Backup: </source>
      <translation> Backup: </translation>
    </message>
    <message>
      <source> Escala: </source>
      <translation> Scale: </translation>
    </message>
    <message>
      <source> Limites:  </source>
      <translation> Limits:  </translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;&lt;b&gt;Observação:&lt;/b&gt; Alterações no eixo de &lt;b&gt;Profundidade&lt;/b&gt; serão sempre propagadas para &lt;b&gt;todos&lt;/b&gt; os poços.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;&lt;b&gt;Note:&lt;/b&gt; Changes to the &lt;b&gt;Depth&lt;/b&gt; axis are always carried to &lt;b&gt;all&lt;/b&gt; wells.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;Para cada um dos &lt;b&gt;eixos&lt;/b&gt;, listados ao lado, selecione seu título e a escala de representação.  No modo automático, os limites são calculados de acordo com os dados do poço.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;For each of the &lt;b&gt;axes&lt;/b&gt; listed beside, choose its title and scale.  In automatic mode the limits are computed from the well data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;Para cada um dos &lt;b&gt;grids&lt;/b&gt; listados ao lado, defina seu estilo de apresentação.  É importante notar que para grids associados a uma escala, as divisões secundárias só serão visíveis se a opção "Mostrar subdivisões" estiver marcada na configuração de escala, na página de "Limites".&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;For each of the &lt;b&gt;grids&lt;/b&gt; listed beside, choose its style.  Note that for grids tied to a scale, the secondary divisions are visible only when "Show subdivisions" is checked in the scale settings, on the "Limits" page.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;Para cada um dos &lt;b&gt;perfis&lt;/b&gt;, listados ao lado, selecione a forma de apresentação do cabeçalho, a largura da coluna, a altura do cabeçalho. O modo de apresentação automático exibirá a melhor opção para o espaço do cabeçalho.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;For each of the &lt;b&gt;logs&lt;/b&gt; listed beside, choose how the header is presented, the column width and the header height. The automatic presentation shows the best option for the header space.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;Para cada uma dos &lt;b&gt;perfis&lt;/b&gt; listados ao lado, defina seu estilo de apresentação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;body&gt;&lt;p align="justify"&gt;For each of the &lt;b&gt;logs&lt;/b&gt; listed beside, choose its style.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Alinhado</source>
      <translation>Aligned</translation>
    </message>
    <message>
      <source>Alinhamento</source>
      <translation>Alignment</translation>
    </message>
    <message>
      <source>Altura (mm):</source>
      <translation>Height (mm):</translation>
    </message>
    <message>
      <source>Altura do Cabeçalho(mm):</source>
      <translation>Header height (mm):</translation>
    </message>
    <message>
      <source>Aplicar a todos</source>
      <translation>Apply to all</translation>
    </message>
    <message>
      <source>Apresentar Nome do Poço</source>
      <translation>Show well name</translation>
    </message>
    <message>
      <source>Apresentar Subtítulo na Vertical</source>
      <translation>Show subtitle vertically</translation>
    </message>
    <message>
      <source>Apresentar o Título na Vertical</source>
      <translation>Show title vertically</translation>
    </message>
    <message>
      <source>Apresentação</source>
      <translation>Presentation</translation>
    </message>
    <message>
      <source>Automático</source>
      <translation>Automatic</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Base:</source>
      <translation>Base:</translation>
    </message>
    <message>
      <source>Cabeçalho</source>
      <translation>Header</translation>
    </message>
    <message>
      <source>Cabeçalho do poço:</source>
      <translation>Well header:</translation>
    </message>
    <message>
      <source>Cabeçalho:</source>
      <translation>Header:</translation>
    </message>
    <message>
      <source>Campo "Backup: Esquerda" deve ser diferente do campo "Backup: Direita"</source>
      <translation>Field "Backup: Left" must differ from field "Backup: Right"</translation>
    </message>
    <message>
      <source>Campo "Intervalo" inválido.</source>
      <translation>Invalid "Interval" field.</translation>
    </message>
    <message>
      <source>Campo "Intervalo" não preenchido.</source>
      <translation>"Interval" field not filled in.</translation>
    </message>
    <message>
      <source>Campo "Limite: Direita / Base" inválido.</source>
      <translation>Invalid "Limit: Right / Base" field.</translation>
    </message>
    <message>
      <source>Campo "Limite: Direita / Base" não preenchido.</source>
      <translation>"Limit: Right / Base" field not filled in.</translation>
    </message>
    <message>
      <source>Campo "Limite: Esquerda / Topo" deve ser diferente do campo "Limite: Direita / Base"</source>
      <translation>Field "Limit: Left / Top" must differ from field "Limit: Right / Base"</translation>
    </message>
    <message>
      <source>Campo "Limite: Esquerda / Topo" inválido.</source>
      <translation>Invalid "Limit: Left / Top" field.</translation>
    </message>
    <message>
      <source>Campo "Limite: Esquerda / Topo" não preenchido.</source>
      <translation>"Limit: Left / Top" field not filled in.</translation>
    </message>
    <message>
      <source>Casas decimais</source>
      <translation>Decimal places</translation>
    </message>
    <message>
      <source>Classificação</source>
      <translation>Classification</translation>
    </message>
    <message>
      <source>Coluna %1</source>
      <translation>Column %1</translation>
    </message>
    <message>
      <source>Colunas:</source>
      <translation>Columns:</translation>
    </message>
    <message>
      <source>Configuração Avançada...</source>
      <translation>Advanced Configuration...</translation>
    </message>
    <message>
      <source>Configuração de perfis</source>
      <translation>Log configuration</translation>
    </message>
    <message>
      <source>Configurações de perfis alteradas</source>
      <translation>Log settings changed</translation>
    </message>
    <message>
      <source>Configurações do poço atual foram alteradas.
Deseja aplicar estas alterações?
Alterações não aplicadas serão perdidas!</source>
      <translation>The settings of the current well were changed.
Do you want to apply these changes?
Changes not applied will be lost!</translation>
    </message>
    <message>
      <source>Cor da borda: </source>
      <translation>Border colour: </translation>
    </message>
    <message>
      <source>Cor das camadas como cor do fundo</source>
      <translation>Layer colours as background colour</translation>
    </message>
    <message>
      <source>Cor de fundo do display:</source>
      <translation>Display background colour:</translation>
    </message>
    <message>
      <source>Cor de fundo:</source>
      <translation>Background colour:</translation>
    </message>
    <message>
      <source>Cor do fundo: </source>
      <translation>Fill colour: </translation>
    </message>
    <message>
      <source>Cor:</source>
      <translation>Colour:</translation>
    </message>
    <message>
      <source>Cor: </source>
      <translation>Colour: </translation>
    </message>
    <message>
      <source>Dado medido</source>
      <translation>Measured data</translation>
    </message>
    <message>
      <source>Datum:</source>
      <translation>Datum:</translation>
    </message>
    <message>
      <source>Direita:</source>
      <translation>Right:</translation>
    </message>
    <message>
      <source>Direita: </source>
      <translation>Right: </translation>
    </message>
    <message>
      <source>Divisões:</source>
      <translation>Divisions:</translation>
    </message>
    <message>
      <source>Eixo "%1" não pode ser marcado como logarítmico.
Verifique os limites da escala / backup e os valores da série.</source>
      <translation>Axis "%1" cannot be made logarithmic.
Check the scale / backup limits and the series values.</translation>
    </message>
    <message>
      <source>Eixo invertido</source>
      <translation>Inverted axis</translation>
    </message>
    <message>
      <source>Eixo vertical</source>
      <translation>Vertical axis</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Escala</source>
      <translation>Scale</translation>
    </message>
    <message>
      <source>Espessura: </source>
      <translation>Width: </translation>
    </message>
    <message>
      <source>Esquerda:</source>
      <translation>Left:</translation>
    </message>
    <message>
      <source>Esquerda: </source>
      <translation>Left: </translation>
    </message>
    <message>
      <source>Estilo</source>
      <translation>Style</translation>
    </message>
    <message>
      <source>Estilo principal: </source>
      <translation>Main style: </translation>
    </message>
    <message>
      <source>Estilo secundário: </source>
      <translation>Secondary style: </translation>
    </message>
    <message>
      <source>Estilo: </source>
      <translation>Style: </translation>
    </message>
    <message>
      <source>Etiqueta:</source>
      <translation>Label:</translation>
    </message>
    <message>
      <source>Filtro de camada:</source>
      <translation>Layer filter:</translation>
    </message>
    <message>
      <source>Fonte...</source>
      <translation>Font...</translation>
    </message>
    <message>
      <source>Forma de Apresentação:</source>
      <translation>Presentation:</translation>
    </message>
    <message>
      <source>Geral</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Geral:</source>
      <translation>General:</translation>
    </message>
    <message>
      <source>Grid Visível</source>
      <translation>Visible grid</translation>
    </message>
    <message>
      <source>Grids</source>
      <translation>Grids</translation>
    </message>
    <message>
      <source>Interpolar os valores ausentes</source>
      <translation>Interpolate missing values</translation>
    </message>
    <message>
      <source>Interpolação:</source>
      <translation>Interpolation:</translation>
    </message>
    <message>
      <source>Intervalo entre marcas principais da escala: </source>
      <translation>Interval between the scale's main marks: </translation>
    </message>
    <message>
      <source>Limite</source>
      <translation>Limit</translation>
    </message>
    <message>
      <source>Limites</source>
      <translation>Limits</translation>
    </message>
    <message>
      <source>Linha: </source>
      <translation>Line: </translation>
    </message>
    <message>
      <source>Logarítmica</source>
      <translation>Logarithmic</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Manual</translation>
    </message>
    <message>
      <source>Marcador: </source>
      <translation>Marker: </translation>
    </message>
    <message>
      <source>Mesa rotativa</source>
      <translation>Rotary table</translation>
    </message>
    <message>
      <source>Mesclar:</source>
      <translation>Merge:</translation>
    </message>
    <message>
      <source>Modo:</source>
      <translation>Mode:</translation>
    </message>
    <message>
      <source>Modo: </source>
      <translation>Mode: </translation>
    </message>
    <message>
      <source>Mostrar subdivisões</source>
      <translation>Show subdivisions</translation>
    </message>
    <message>
      <source>Nenhum filtro</source>
      <translation>No filter</translation>
    </message>
    <message>
      <source>Não existe conversão para a unidade de visualização escolhida.</source>
      <translation>There is no conversion to the chosen display unit.</translation>
    </message>
    <message>
      <source>Nível do mar</source>
      <translation>Sea level</translation>
    </message>
    <message>
      <source>Número de subdivisões: </source>
      <translation>Number of subdivisions: </translation>
    </message>
    <message>
      <source>Para incluir um backup no eixo, ambos os limites devem estar preenchidos com valores numéricos.</source>
      <translation>To add a backup to the axis, both limits must be filled in with numbers.</translation>
    </message>
    <message>
      <source>Poço: </source>
      <translation>Well: </translation>
    </message>
    <message>
      <source>Preenchimento...</source>
      <translation>Fill...</translation>
    </message>
    <message>
      <source>Soterramento</source>
      <translation>Burial</translation>
    </message>
    <message>
      <source>Subdivisões:</source>
      <translation>Subdivisions:</translation>
    </message>
    <message>
      <source>Subtítulo</source>
      <translation>Subtitle</translation>
    </message>
    <message>
      <source>Subtítulo:</source>
      <translation>Subtitle:</translation>
    </message>
    <message>
      <source>TVD:</source>
      <translation>TVD:</translation>
    </message>
    <message>
      <source>Tamanho:</source>
      <translation>Size:</translation>
    </message>
    <message>
      <source>Texto</source>
      <translation>Text</translation>
    </message>
    <message>
      <source>Tipo: </source>
      <translation>Type: </translation>
    </message>
    <message>
      <source>Topo:</source>
      <translation>Top:</translation>
    </message>
    <message>
      <source>Título : </source>
      <translation>Title : </translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
    <message>
      <source>Unidade:</source>
      <translation>Unit:</translation>
    </message>
    <message>
      <source>bioestratigrafia</source>
      <translation>biostratigraphy</translation>
    </message>
    <message>
      <source>camada</source>
      <translation>layer</translation>
    </message>
    <message>
      <source>ihc</source>
      <translation>ihc</translation>
    </message>
    <message>
      <source>imagem</source>
      <translation>image</translation>
    </message>
    <message>
      <source>litologia</source>
      <translation>lithology</translation>
    </message>
    <message>
      <source>marcador</source>
      <translation>marker</translation>
    </message>
    <message>
      <source>perfil</source>
      <translation>log</translation>
    </message>
    <message>
      <source>profundidade</source>
      <translation>depth</translation>
    </message>
    <message>
      <source>Grids horizontais</source>
      <translation>Horizontal grids</translation>
    </message>
    <message>
      <source>Gráfico de pontos</source>
      <translation>Point plot</translation>
    </message>
    <message>
      <source>Não foi possível definir o valor da altura do cabeçalho. (Valor inaceitável)</source>
      <translation>The header height could not be set. (Unacceptable value)</translation>
    </message>
    <message>
      <source>Cor da borda:</source>
      <translation>Border colour:</translation>
    </message>
    <message>
      <source>Grids verticais</source>
      <translation>Vertical grids</translation>
    </message>
    <message>
      <source>Símbolos centrados</source>
      <translation>Centred symbols</translation>
    </message>
    <message>
      <source>Símbolos alternados</source>
      <translation>Alternated symbols</translation>
    </message>
    <message>
      <source>Cor do símbolo:</source>
      <translation>Symbol colour:</translation>
    </message>
    <message>
      <source>Coluna %1:	%2</source>
      <translation>Column %1:	%2</translation>
    </message>
    <message>
      <source>Campo "Mesclar" não preenchido.</source>
      <translation>Field "Merge" is empty.</translation>
    </message>
    <message>
      <source>Campo "Mesclar" deve conter valor igual ou maior que 1.</source>
      <translation>Field "Merge" must hold a value of 1 or more.</translation>
    </message>
    <message>
      <source>Campo "Altura (mm)" deve conter um número maior que 0.</source>
      <translation>Field "Height (mm)" must hold a number above 0.</translation>
    </message>
    <message>
      <source>%1 já se encontra mesclada.</source>
      <translation>%1 is already merged.</translation>
    </message>
  </context>
  <context>
    <name>HistoDisplayConfigDlg</name>
    <message>
      <source>Legenda principal:</source>
      <translation>Main legend:</translation>
    </message>
    <message>
      <source>com nome das camadas</source>
      <translation>with layer names</translation>
    </message>
    <message>
      <source>com nome das litologias</source>
      <translation>with lithology names</translation>
    </message>
    <message>
      <source>não mostrar</source>
      <translation>do not show</translation>
    </message>
    <message>
      <source>Legenda</source>
      <translation>Legend</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoControlWidget</name>
    <message>
      <source>Sem preenchimento</source>
      <translation>No fill</translation>
    </message>
    <message>
      <source>Camadas sem preenchimento</source>
      <translation>Layers without fill</translation>
    </message>
    <message>
      <source>Preencher com litologia</source>
      <translation>Fill with lithology</translation>
    </message>
    <message>
      <source>Preencher camadas com litologia</source>
      <translation>Fill layers with lithology</translation>
    </message>
    <message>
      <source>Preencher com cor da litologia</source>
      <translation>Fill with lithology colour</translation>
    </message>
    <message>
      <source>Preencher camadas com a cor de fundo da litologia</source>
      <translation>Fill layers with the lithology's background colour</translation>
    </message>
    <message>
      <source>Preenche com símbolo da litologia</source>
      <translation>Fills with lithology symbol</translation>
    </message>
    <message>
      <source>Preenche camada com o símbolo da litologia.</source>
      <translation>Fills the layer with the lithology symbol.</translation>
    </message>
    <message>
      <source>Preencher com tipo de rocha</source>
      <translation>Fill with rock type</translation>
    </message>
    <message>
      <source>Preencher camada com cor do tipo de rocha</source>
      <translation>Fill layer with the rock type colour</translation>
    </message>
    <message>
      <source>Preencher com cor da camada</source>
      <translation>Fill with layer colour</translation>
    </message>
    <message>
      <source>Preencher camadas com cor da camada</source>
      <translation>Fill layers with the layer colour</translation>
    </message>
    <message>
      <source>Preencher com padrão do usuário</source>
      <translation>Fill with user pattern</translation>
    </message>
    <message>
      <source>Preencher camadas com padrão definido pelo usuário</source>
      <translation>Fill layers with a user-defined pattern</translation>
    </message>
    <message>
      <source>Estilo de preenchimento das camadas</source>
      <translation>Layer fill style</translation>
    </message>
    <message>
      <source>Configuração das isofaixas...</source>
      <translation>Isoband settings...</translation>
    </message>
    <message>
      <source>Configuração das isofaixas</source>
      <translation>Isoband settings</translation>
    </message>
    <message>
      <source>Configuração das isolinhas...</source>
      <translation>Isoline settings...</translation>
    </message>
    <message>
      <source>Configuração das isolinhas</source>
      <translation>Isoline settings</translation>
    </message>
    <message>
      <source>Subsidência</source>
      <translation>Subsidence</translation>
    </message>
    <message>
      <source>Configuração das isofaixas de </source>
      <translation>Isoband settings of </translation>
    </message>
    <message>
      <source>Configuração das isolinhas de </source>
      <translation>Isoline settings of </translation>
    </message>
    <message>
      <source>Sem</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Referência vertical</source>
      <translation>Vertical reference</translation>
    </message>
    <message>
      <source>Soterramento (superfície/fundo do mar)</source>
      <translation>Burial (surface/sea floor)</translation>
    </message>
    <message>
      <source>Nível do mar</source>
      <translation>Sea level</translation>
    </message>
    <message>
      <source>Nível do mar atual</source>
      <translation>Present sea level</translation>
    </message>
    <message>
      <source>Curvas</source>
      <translation>Curves</translation>
    </message>
    <message>
      <source>Batimetria</source>
      <translation>Bathymetry</translation>
    </message>
    <message>
      <source>Variação do nível do mar</source>
      <translation>Sea-level variation</translation>
    </message>
    <message>
      <source>Camadas (base)</source>
      <translation>Layers (base)</translation>
    </message>
    <message>
      <source>Overlays</source>
      <translation>Overlays</translation>
    </message>
    <message>
      <source>Isofaixas</source>
      <translation>Isobands</translation>
    </message>
    <message>
      <source>Isolinhas</source>
      <translation>Isolines</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoDisplayCustomTable</name>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Cor</source>
      <translation>Colour</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoDisplayIsobandsDlg</name>
    <message>
      <source>Número de faixas:</source>
      <translation>Number of bands:</translation>
    </message>
    <message>
      <source>Transparência:</source>
      <translation>Transparency:</translation>
    </message>
    <message>
      <source>0%</source>
      <translation>0%</translation>
    </message>
    <message>
      <source>100%</source>
      <translation>100%</translation>
    </message>
    <message>
      <source>Estilo:</source>
      <translation>Style:</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoDisplayIsolinesDlg</name>
    <message>
      <source>Número de linhas:</source>
      <translation>Number of lines:</translation>
    </message>
    <message>
      <source>Isolinhas regulares:</source>
      <translation>Regular isolines:</translation>
    </message>
    <message>
      <source>Isolinhas customizadas:</source>
      <translation>Custom isolines:</translation>
    </message>
    <message>
      <source>Obs: o valor da isolinha deve ficar dentro do intervalo ]%1 ; %2[ %3.</source>
      <translation>Note: the isoline value must lie within the interval ]%1 ; %2[ %3.</translation>
    </message>
    <message>
      <source>Valor [%1]</source>
      <translation>Value [%1]</translation>
    </message>
    <message>
      <source>Erro ao preencher a tabela...</source>
      <translation>Error filling in the table...</translation>
    </message>
    <message>
      <source>A isolinha customizada %1 não tem valor numérico.</source>
      <translation>Custom isoline %1 has no numeric value.</translation>
    </message>
    <message>
      <source>A isolinha customizada %1 esta fora do intervalo autorizado ]%2 ; %3[ %4.</source>
      <translation>Custom isoline %1 is outside the allowed interval ]%2 ; %3[ %4.</translation>
    </message>
    <message>
      <source>A isolinha customizada %1 não tem nome.</source>
      <translation>Custom isoline %1 has no name.</translation>
    </message>
    <message>
      <source>Existe pelo menos duas isolinhas com o mesmo valor.</source>
      <translation>At least two isolines have the same value.</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoDisplayOverlayDlgBase</name>
    <message>
      <source>Cor intermediária:</source>
      <translation>Intermediate colour:</translation>
    </message>
    <message>
      <source>Linear</source>
      <translation>Linear</translation>
    </message>
    <message>
      <source>Trigonométrico</source>
      <translation>Trigonometric</translation>
    </message>
    <message>
      <source>Cor para o valor mínimo:</source>
      <translation>Colour of the minimum value:</translation>
    </message>
    <message>
      <source>Cor para o valor máximo:</source>
      <translation>Colour of the maximum value:</translation>
    </message>
    <message>
      <source>Interpolação das cores:   </source>
      <translation>Colour interpolation:   </translation>
    </message>
    <message>
      <source>Escala:</source>
      <translation>Scale:</translation>
    </message>
    <message>
      <source>Mostrar</source>
      <translation>Show</translation>
    </message>
    <message>
      <source>Esconder</source>
      <translation>Hide</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
  </context>
  <context>
    <name>PdmvEventChartItemEditDlg</name>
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
      <source>From. Armadilhas</source>
      <translation>Trap formation</translation>
    </message>
    <message>
      <source>Ger / Mig / Acum.</source>
      <translation>Gen. / Mig. / Accum.</translation>
    </message>
    <message>
      <source>Preservação</source>
      <translation>Preservation</translation>
    </message>
    <message>
      <source>Momento Crítico</source>
      <translation>Critical moment</translation>
    </message>
    <message>
      <source>Dialog</source>
      <translation>Dialog</translation>
    </message>
    <message>
      <source>Nome:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>Início do Evento:</source>
      <translation>Event begin:</translation>
    </message>
    <message>
      <source>Fim do Evento:</source>
      <translation>Event end:</translation>
    </message>
    <message>
      <source>Sist. Petrolífero:</source>
      <translation>Petroleum system:</translation>
    </message>
    <message>
      <source>Estilo:</source>
      <translation>Style:</translation>
    </message>
    <message>
      <source>Posição do Texto:</source>
      <translation>Text position:</translation>
    </message>
    <message>
      <source>Interno</source>
      <translation>Inside</translation>
    </message>
    <message>
      <source>Acima</source>
      <translation>Above</translation>
    </message>
    <message>
      <source>Abaixo</source>
      <translation>Below</translation>
    </message>
    <message>
      <source>À esquerda</source>
      <translation>Left</translation>
    </message>
    <message>
      <source>À direita</source>
      <translation>Right</translation>
    </message>
    <message>
      <source>Não apresentar o texto</source>
      <translation>Do not show the text</translation>
    </message>
    <message>
      <source>Excluir</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>PdmvLogFillConfigDlg</name>
    <message>
      <source> Estilo: </source>
      <translation> Style: </translation>
    </message>
    <message>
      <source> Modo de preenchimento: </source>
      <translation> Fill mode: </translation>
    </message>
    <message>
      <source>-- Nenhum perfil selecionado --</source>
      <translation>-- No log selected --</translation>
    </message>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>0%</source>
      <translation>0%</translation>
    </message>
    <message>
      <source>100%</source>
      <translation>100%</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Campo "%1" inválido.</source>
      <translation>Field "%1" is invalid.</translation>
    </message>
    <message>
      <source>Campo "Valor 1" deve ser preenchido para o
filtro selecionado.</source>
      <translation>Field "Value 1" must be filled for the
selected filter.</translation>
    </message>
    <message>
      <source>Campos "Valor 1" e "Valor 2" devem ser preenchidos
para o filtro selecionado.</source>
      <translation>Fields "Value 1" and "Value 2" must be filled
for the selected filter.</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Cor de frente:</source>
      <translation>Foreground colour:</translation>
    </message>
    <message>
      <source>Cor de fundo: </source>
      <translation>Background colour: </translation>
    </message>
    <message>
      <source>Cor:</source>
      <translation>Colour:</translation>
    </message>
    <message>
      <source>Eixo</source>
      <translation>Axis</translation>
    </message>
    <message>
      <source>Eixo: </source>
      <translation>Axis: </translation>
    </message>
    <message>
      <source>Entre perfil e eixo</source>
      <translation>Between log and axis</translation>
    </message>
    <message>
      <source>Entre perfil e margem direita</source>
      <translation>Between log and right margin</translation>
    </message>
    <message>
      <source>Entre perfil e margem esquerda</source>
      <translation>Between log and left margin</translation>
    </message>
    <message>
      <source>Entre perfil e perfil adicional</source>
      <translation>Between log and additional log</translation>
    </message>
    <message>
      <source>Erro carregando dados da curva %1:
%2</source>
      <translation>Error loading the data of curve %1:
%2</translation>
    </message>
    <message>
      <source>Erro...</source>
      <translation>Error...</translation>
    </message>
    <message>
      <source>Estilo de preenchimento</source>
      <translation>Fill style</translation>
    </message>
    <message>
      <source>Gradiente</source>
      <translation>Gradient</translation>
    </message>
    <message>
      <source>Gradiente: </source>
      <translation>Gradient: </translation>
    </message>
    <message>
      <source>Hachurado</source>
      <translation>Hatched</translation>
    </message>
    <message>
      <source>Lim. Inferior</source>
      <translation>Lower limit</translation>
    </message>
    <message>
      <source>Lim. Inferior: </source>
      <translation>Lower limit: </translation>
    </message>
    <message>
      <source>Lim. superior</source>
      <translation>Upper limit</translation>
    </message>
    <message>
      <source>Lim. superior: </source>
      <translation>Upper limit: </translation>
    </message>
    <message>
      <source>Limites inferior e superior de preenchimento devem estar
ambos preenchidos ou ambos vazios.</source>
      <translation>Lower and upper fill limits must be
both filled or both empty.</translation>
    </message>
    <message>
      <source>Limites mínimo e máximo devem ser preenchidos para
estilo "gradiente"</source>
      <translation>Minimum and maximum limits must be filled for
the "gradient" style</translation>
    </message>
    <message>
      <source>Limites mínimo e máximo do gradiente devem ser diferentes.</source>
      <translation>The gradient minimum and maximum must differ.</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Modo:</source>
      <translation>Mode:</translation>
    </message>
    <message>
      <source>Máximo</source>
      <translation>Maximum</translation>
    </message>
    <message>
      <source>Máximo: </source>
      <translation>Maximum: </translation>
    </message>
    <message>
      <source>Mínimo</source>
      <translation>Minimum</translation>
    </message>
    <message>
      <source>Mínimo:</source>
      <translation>Minimum:</translation>
    </message>
    <message>
      <source>O perfil %1 não tem valores válidos.</source>
      <translation>The log %1 has no valid values.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
    <message>
      <source>Padrão</source>
      <translation>Pattern</translation>
    </message>
    <message>
      <source>Padrão:</source>
      <translation>Pattern:</translation>
    </message>
    <message>
      <source>Padrão: </source>
      <translation>Pattern: </translation>
    </message>
    <message>
      <source>Para o modo de preenchimento "Entre perfil e eixo",
o campo "eixo" deve ser preenchido.</source>
      <translation>For the fill mode "Between log and axis",
the field "axis" must be filled.</translation>
    </message>
    <message>
      <source>Para o modo de preenchimento "Entre perfil e perfil adicional",
o campo "perfil adicional" deve ser preenchido.</source>
      <translation>For the fill mode "Between log and additional log",
the field "additional log" must be filled.</translation>
    </message>
    <message>
      <source>Perfil adicional:</source>
      <translation>Additional log:</translation>
    </message>
    <message>
      <source>Perfil p/ estilo: </source>
      <translation>Log for style: </translation>
    </message>
    <message>
      <source>Perfil p/ filtro: </source>
      <translation>Log for filter: </translation>
    </message>
    <message>
      <source>Preenche Mínimo e Máximo com valores do perfil selecionado</source>
      <translation>Fills Minimum and Maximum with values of the selected log</translation>
    </message>
    <message>
      <source>Preencher:</source>
      <translation>Fill:</translation>
    </message>
    <message>
      <source>Quando perfil &lt; valor</source>
      <translation>When log &lt; value</translation>
    </message>
    <message>
      <source>Quando perfil &lt;= valor</source>
      <translation>When log &lt;= value</translation>
    </message>
    <message>
      <source>Quando perfil = valor</source>
      <translation>When log = value</translation>
    </message>
    <message>
      <source>Quando perfil &gt; valor</source>
      <translation>When log &gt; value</translation>
    </message>
    <message>
      <source>Quando perfil &gt;= valor</source>
      <translation>When log &gt;= value</translation>
    </message>
    <message>
      <source>Quando perfil diferente de valor</source>
      <translation>When log differs from value</translation>
    </message>
    <message>
      <source>Quando perfil entre valor 1 e valor 2</source>
      <translation>When log between value 1 and value 2</translation>
    </message>
    <message>
      <source>Região de preenchimento: </source>
      <translation>Fill region: </translation>
    </message>
    <message>
      <source>Selecione o perfil para o estilo "gradiente".</source>
      <translation>Select the log for the "gradient" style.</translation>
    </message>
    <message>
      <source>Selecione o perfil para o filtro escolhido.</source>
      <translation>Select the log for the chosen filter.</translation>
    </message>
    <message>
      <source>Sem preenchimento</source>
      <translation>No fill</translation>
    </message>
    <message>
      <source>Sólido</source>
      <translation>Solid</translation>
    </message>
    <message>
      <source>Tipo:</source>
      <translation>Type:</translation>
    </message>
    <message>
      <source>Todo o perfil</source>
      <translation>Whole log</translation>
    </message>
    <message>
      <source>Transparência:</source>
      <translation>Transparency:</translation>
    </message>
    <message>
      <source>Valor 1</source>
      <translation>Value 1</translation>
    </message>
    <message>
      <source>Valor 1: </source>
      <translation>Value 1: </translation>
    </message>
    <message>
      <source>Valor 2</source>
      <translation>Value 2</translation>
    </message>
    <message>
      <source>Valor 2: </source>
      <translation>Value 2: </translation>
    </message>
  </context>
  <context>
    <name>PdmvWellLogModel</name>
    <message>
      <source>Espaçamento</source>
      <translation>Spacing</translation>
    </message>
    <message>
      <source>Grupo</source>
      <translation>Group</translation>
    </message>
    <message>
      <source>Perfil</source>
      <translation>Log</translation>
    </message>
    <message>
      <source>Prof. Final</source>
      <translation>Last depth</translation>
    </message>
    <message>
      <source>Prof. Inicial</source>
      <translation>First depth</translation>
    </message>
    <message>
      <source>Semántica</source>
      <translation>Semantic</translation>
    </message>
    <message>
      <source>Unidade</source>
      <translation>Unit</translation>
    </message>
  </context>
  <context>
    <name>PdmvTrackColumnsconfigurationDlg</name>
    <message>
      <source>Gerenciar colunas</source>
      <translation>Manage columns</translation>
    </message>
    <message>
      <source>Poço</source>
      <translation>Well</translation>
    </message>
    <message>
      <source>Define o poço cujas colunas serão editadas</source>
      <translation>Sets the well whose columns are edited</translation>
    </message>
    <message>
      <source>Aplicar em todos os poços</source>
      <translation>Apply to all wells</translation>
    </message>
    <message>
      <source>&lt;p&gt;Se ativada, qualquer operação feita em uma track do poço atual será repercutida para tracks compatíveis.&lt;/p&gt;Por "tracks compatíveis" entendesse duas tracks em poços diferentes, mas que tenham ou a mesma semântica, ou o mesmo tipo ou nenhuma semântica, mas o mesmo nome.</source>
      <translation>&lt;p&gt;When checked, every operation on a track of the current well is repeated on the compatible tracks.&lt;/p&gt;"Compatible tracks" are two tracks of different wells that have the same semantic, or the same kind, or no semantic but the same name.</translation>
    </message>
    <message>
      <source>Trilhas</source>
      <translation>Tracks</translation>
    </message>
    <message>
      <source>Lista as trilhas que serão apresentadas no visualizador</source>
      <translation>Lists the tracks shown in the viewer</translation>
    </message>
    <message>
      <source>Adicionar trilha</source>
      <translation>Add track</translation>
    </message>
    <message>
      <source>Remover  trilha</source>
      <translation>Remove  track</translation>
    </message>
    <message>
      <source>Editar trilha</source>
      <translation>Edit track</translation>
    </message>
    <message>
      <source>Aumentar</source>
      <translation>Move up</translation>
    </message>
    <message>
      <source>Diminuir</source>
      <translation>Move down</translation>
    </message>
    <message>
      <source>Largura</source>
      <translation>Width</translation>
    </message>
    <message>
      <source>Atual:</source>
      <translation>Current:</translation>
    </message>
    <message>
      <source>Definir largura para trilha atual</source>
      <translation>Set the width of the current track</translation>
    </message>
    <message>
      <source>Utilizar valor padrão para a largura da trilha</source>
      <translation>Use the default width of the track</translation>
    </message>
    <message>
      <source>Default</source>
      <translation>Default</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>Ok</translation>
    </message>
  </context>
  <context>
    <name>PdmvConfigLayerTypes</name>
    <message>
      <source>Configuração de camadas</source>
      <translation>Layer configuration</translation>
    </message>
    <message>
      <source>Poço: </source>
      <translation>Well: </translation>
    </message>
    <message>
      <source>Aplicar a todos os poços</source>
      <translation>Apply to all wells</translation>
    </message>
    <message>
      <source>Tipos</source>
      <translation>Types</translation>
    </message>
    <message>
      <source> Tipos de %1 visíveis: </source>
      <translation> Visible %1 types: </translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marca todas as entradas da lista.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Checks every entry of the list.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desmarca todos as entradas da lista, mantendo apenas o tipo selecionado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Unchecks every entry of the list but the selected type.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Utilizar uma sub-coluna para cada tipo</source>
      <translation>Use one sub-column per type</translation>
    </message>
    <message>
      <source>Títulos / Colunas</source>
      <translation>Titles / Columns</translation>
    </message>
    <message>
      <source> Título principal: </source>
      <translation> Main title: </translation>
    </message>
    <message>
      <source>Texto: </source>
      <translation>Text: </translation>
    </message>
    <message>
      <source>Fonte: </source>
      <translation>Font: </translation>
    </message>
    <message>
      <source>Editar...</source>
      <translation>Edit...</translation>
    </message>
    <message>
      <source>Vertical</source>
      <translation>Vertical</translation>
    </message>
    <message>
      <source>Altura (proporcional):</source>
      <translation>Height (proportional):</translation>
    </message>
    <message>
      <source>%</source>
      <translation>%</translation>
    </message>
    <message>
      <source> Sub-colunas: </source>
      <translation> Sub-columns: </translation>
    </message>
    <message>
      <source> Mostrar sub-títulos</source>
      <translation> Show sub-titles</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mover linha selecionada para cima&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move the selected row up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mover linha selecionada para baixo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move the selected row down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marcar títulos de todos os tipos como verticais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mark the titles of every type vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desmarcar títulos de todos os tipos como verticais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Unmark the titles of every type as vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>(*) A largura das células em branco será calculada automaticamente.</source>
      <translation>(*) The width of empty cells is computed automatically.</translation>
    </message>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source> Nomes das camadas: </source>
      <translation> Layer names: </translation>
    </message>
    <message>
      <source>Desenhar nomes verticais</source>
      <translation>Draw vertical names</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marcar nomes de todos os tipos como verticais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mark the names of every type vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desmarcar nomes de todos os tipos como verticais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Unmark the names of every type as vertical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source> Sobreposição entre camadas: </source>
      <translation> Layer overlaps: </translation>
    </message>
    <message>
      <source>Indicar sobreposição entre camadas de um mesmo tipo (SIT)</source>
      <translation>Show overlaps between layers of one type (SIT)</translation>
    </message>
    <message>
      <source>Estilo: </source>
      <translation>Style: </translation>
    </message>
    <message>
      <source>Indicar sobreposição entre camadas de tipos distintos (SET)</source>
      <translation>Show overlaps between layers of different types (SET)</translation>
    </message>
    <message>
      <source>Fechar</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>camadas</source>
      <translation>layers</translation>
    </message>
    <message>
      <source>marcadores</source>
      <translation>markers</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Sub-título</source>
      <translation>Sub-title</translation>
    </message>
    <message>
      <source>Vertical?</source>
      <translation>Vertical?</translation>
    </message>
    <message>
      <source>Largura(%)*</source>
      <translation>Width(%)*</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Todas as colunas de %1 serão sincronizadas com a coluna do poço corrente.
Deseja continuar?</source>
      <translation>Every %1 column will be synchronised with the current well's column.
Do you want to continue?</translation>
    </message>
    <message>
      <source>Aviso:</source>
      <translation>Warning:</translation>
    </message>
    <message>
      <source>Pelo menos um tipo deve ester marcado.</source>
      <translation>At least one type must be checked.</translation>
    </message>
    <message>
      <source>Erro:</source>
      <translation>Error:</translation>
    </message>
    <message>
      <source>Largura deve estar entre 0 e 100%</source>
      <translation>Width must be between 0 and 100%</translation>
    </message>
    <message>
      <source>Soma das larguras deve ser menor ou igual a 100%</source>
      <translation>The widths must add up to 100% or less</translation>
    </message>
    <message>
      <source>SIT</source>
      <translation>SIT</translation>
    </message>
    <message>
      <source>SET</source>
      <translation>SET</translation>
    </message>
  </context>
  <context>
    <name>PdmvGeoConfigDlg</name>
    <message>
      <source>Configurações do visualizador de mapas</source>
      <translation>Map viewer settings</translation>
    </message>
    <message>
      <source>Rosa dos Ventos</source>
      <translation>Compass rose</translation>
    </message>
    <message>
      <source>Posicionamento:</source>
      <translation>Position:</translation>
    </message>
    <message>
      <source>Proporção da imagem em relação ao visualizador.</source>
      <translation>Size of the picture relative to the viewer.</translation>
    </message>
    <message>
      <source>Tamanho da imagem:</source>
      <translation>Picture size:</translation>
    </message>
    <message>
      <source>Escala Gráfica</source>
      <translation>Scale bar</translation>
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
      <source>Não visualizar</source>
      <translation>Do not show</translation>
    </message>
    <message>
      <source>Canto superior esquerdo</source>
      <translation>Upper left corner</translation>
    </message>
    <message>
      <source>Canto superior direito</source>
      <translation>Upper right corner</translation>
    </message>
    <message>
      <source>Canto inferior esquerdo</source>
      <translation>Lower left corner</translation>
    </message>
    <message>
      <source>Canto inferior direito</source>
      <translation>Lower right corner</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>A posição da rosa dos ventos deve ser diferente ao da escala gráfica.</source>
      <translation>The compass rose must be in another corner than the scale bar.</translation>
    </message>
  </context>
  <context>
    <name>PdmvTaskSection</name>
    <message>
      <source>Criar/Editar seção via mapa</source>
      <translation>Create/Edit section on the map</translation>
    </message>
    <message>
      <source>Seção:</source>
      <translation>Section:</translation>
    </message>
    <message>
      <source>Descrição:</source>
      <translation>Description:</translation>
    </message>
    <message>
      <source>Estilo:</source>
      <translation>Style:</translation>
    </message>
    <message>
      <source>Instruções...</source>
      <translation>Instructions...</translation>
    </message>
    <message>
      <source>Clique com o botão esquerdo do mouse para adicionar um vértice e com o botão direito para finalizar.</source>
      <translation>Click the left mouse button to add a vertex and the right button to finish.</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Nenhuma seção foi selecionada.
Escolha uma existente para editá-la, ou dê um novo nome para criar uma nova.</source>
      <translation>No section was selected.
Choose an existing one to edit it, or give a new name to create one.</translation>
    </message>
    <message>
      <source>Seção não tem nenhum vértice. Por favor, adicione um vértice no mínimo.</source>
      <translation>The section has no vertex. Please add at least one vertex.</translation>
    </message>
    <message>
      <source>Vértice %1</source>
      <translation>Vertex %1</translation>
    </message>
    <message>
      <source>Criação da seção</source>
      <translation>Section creation</translation>
    </message>
    <message>
      <source>Edição da seção</source>
      <translation>Section edition</translation>
    </message>
  </context>
  <context>
    <name>PdmvScaleComboBox</name>
    <message>
      <source>Escala</source>
      <translation>Scale</translation>
    </message>
    <message>
      <source>Selecione uma escala</source>
      <translation>Select a scale</translation>
    </message>
    <message>
      <source>Adicionar escala</source>
      <translation>Add scale</translation>
    </message>
    <message>
      <source>1:%1</source>
      <translation>1:%1</translation>
    </message>
    <message>
      <source>Escala:</source>
      <translation>Scale:</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>A escala inserida já existe.</source>
      <translation>The scale entered already exists.</translation>
    </message>
  </context>
</TS>
