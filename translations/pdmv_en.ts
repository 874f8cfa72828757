<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
  <context>
    <name>Pdmv</name>
    <message>
      <source>PDMV: Diretório de configuração [%1] não encontrado.
</source>
      <translation>PDMV: Configuration folder [%1] not found.
</translation>
    </message>
    <message>
      <source>Script '%1' não encontrado!</source>
      <translation>Script '%1' not found!</translation>
    </message>
    <message>
      <source>Filtro: </source>
      <translation>Filter: </translation>
    </message>
  </context>
  <context>
    <name>PdmvBoxplotDisplay</name>
    <message>
        <source>Outliers</source>
        <translation>Outliers</translation>
    </message>
    <message>
        <source>Extremos</source>
        <translation>Extremes</translation>
    </message>
    <message>
      <source>Marcadores Horizontais</source>
      <translation>Horizontal markers</translation>
    </message>
  </context>
  <context>
    <name>PdmvHistoDisplay</name>
    <message>
      <source>Barra de litologias</source>
      <translation>Lithology bar</translation>
    </message>
    <message>
      <source>Idade</source>
      <translation>Age</translation>
    </message>
    <message>
      <source>Profundidade</source>
      <translation>Depth</translation>
    </message>
    <message>
      <source>Curvas não encontradas.
Tente executar a simulação novamente.</source>
      <translation>Curves not found.
Try running the simulation again.</translation>
    </message>
    <message>
      <source>Litologias não encontradas.
Tente executar a simulação novamente.</source>
      <translation>Lithologies not found.
Try running the simulation again.</translation>
    </message>
  </context>
  <context>
    <name>PdmvGraphic</name>
    <message>
      <source>Script '%1' não encontrado!</source>
      <translation>Script '%1' not found!</translation>
    </message>
    <message>
      <source>Chamada a %1 não retornou display válido!</source>
      <translation>The call to %1 did not return a valid display!</translation>
    </message>
    <message>
      <source>%1 não retornou objeto válido!</source>
      <translation>%1 did not return a valid object!</translation>
    </message>
    <message>
      <source>Nenhum dado visualizável encontrado</source>
      <translation>No data that can be shown was found</translation>
    </message>
    <message>
      <source>Template sem corpo (body)</source>
      <translation>Template without a body</translation>
    </message>
    <message>
      <source>Template pré-compilado recusado.</source>
      <translation>Precompiled template refused.</translation>
    </message>
    <message>
      <source>Não foi possível abrir o template %1: %2</source>
      <translation>Could not open the template %1: %2</translation>
    </message>
    <message>
      <source>Template grande demais: %1</source>
      <translation>Template too large: %1</translation>
    </message>
    <message>
      <source>Poço não encontrado.</source>
      <translation>Well not found.</translation>
    </message>
    <message>
      <source>A correlação de %1 poços excede o tempo e a memória que uma exibição pode usar: escolha menos poços ou menos curvas.</source>
      <translation>The correlation of %1 wells exceeds the time and memory a display may use: choose fewer wells or fewer curves.</translation>
    </message>
    <message>
      <source>Montando a correlação de %1 poços...</source>
      <translation>Building the correlation of %1 wells...</translation>
    </message>
    <message>
      <source>Uma exibição já está sendo montada nesta página: aguarde o fim ou cancele.</source>
      <translation>A display is being built on this page: wait for it to end or cancel it.</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Erro ao carregar dados do display...</source>
      <translation>Error loading the display data...</translation>
    </message>
  </context>
  <context>
    <name>PdmvLogDataSrc</name>
    <message>
      <source>Curva de texto não pode ser exibida como perfil</source>
      <translation>A text curve cannot be shown as a log</translation>
    </message>
    <message>
      <source>Curva inválida.</source>
      <translation>Invalid curve.</translation>
    </message>
    <message>
      <source>Dimensão %1 inexistente na curva %2.</source>
      <translation>Curve %2 has no dimension %1.</translation>
    </message>
    <message>
      <source>Unidade de índice incompatível com o display</source>
      <translation>Index unit incompatible with the display</translation>
    </message>
  </context>
  <context>
    <name>PdmvLogTrack</name>
    <message>
      <source>Indice</source>
      <translation>Index</translation>
    </message>
    <message>
      <source>Unidade de índice incompatível com o display</source>
      <translation>Index unit incompatible with the display</translation>
    </message>
  </context>
  <context>
    <name>PdmvStatsDisplay</name>
    <message>
      <source>Marcadores Verticais</source>
      <translation>Vertical markers</translation>
    </message>
    <message>
      <source>Marcadores Horizontais</source>
      <translation>Horizontal markers</translation>
    </message>
    <message>
      <source>Marcadores de Estatísticas</source>
      <translation>Statistics markers</translation>
    </message>
  </context>
  <context>
    <name>PdmvTaskWellDisplay</name>
    <message>
      <source>Gerenciar perfis...</source>
      <translation>Manage logs...</translation>
    </message>
    <message>
      <source>Configurar perfis...</source>
      <translation>Configure logs...</translation>
    </message>
    <message>
      <source>Selecionar imagem</source>
      <translation>Select image</translation>
    </message>
    <message>
      <source>Configurar tipos...</source>
      <translation>Configure types...</translation>
    </message>
    <message>
      <source>Inserir à esquerda</source>
      <translation>Insert on the left</translation>
    </message>
    <message>
      <source>Inserir à direita</source>
      <translation>Insert on the right</translation>
    </message>
    <message>
      <source>Profundidade</source>
      <translation>Depth</translation>
    </message>
    <message>
      <source>Perfil</source>
      <translation>Log</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
    <message>
      <source>IHC</source>
      <translation>HCI</translation>
    </message>
    <message>
      <source>Imagem</source>
      <translation>Image</translation>
    </message>
    <message>
      <source>Bioestratigrafia</source>
      <translation>Biostratigraphy</translation>
    </message>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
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
  </context>
  <context>
    <name>PdmvWellTaskZoom</name>
    <message>
      <source>A escala 1:%1 só se aplica a índices de profundidade.</source>
      <translation>The scale 1:%1 applies to depth indexes only.</translation>
    </message>
  </context>
  <context>
    <name>PdmvWellDisplay</name>
    <message>
      <source>Arquivo de template gerado automaticamente</source>
      <translation>Automatically generated template file</translation>
    </message>
    <message>
      <source>Geoquímica</source>
      <translation>Geochemistry</translation>
    </message>
    <message>
      <source>Petrofísica</source>
      <translation>Petrophysics</translation>
    </message>
    <message>
      <source>Estratigrafia</source>
      <translation>Stratigraphy</translation>
    </message>
    <message>
      <source>Vazio</source>
      <translation>Empty</translation>
    </message>
  </context>
  <context>
    <name>PdmvImageTrack</name>
    <message>
      <source>A imagem selecionada já se encontra adicionada.</source>
      <translation>The selected image has already been added.</translation>
    </message>
  </context>
  <context>
    <name>PdmvDefaultActionsFactory</name>
    <message>
      <source>Apontador</source>
      <translation>Pointer</translation>
    </message>
    <message>
      <source>Identificador de Pontos</source>
      <translation>Point identifier</translation>
    </message>
    <message>
      <source>Localizador</source>
      <translation>Locator</translation>
    </message>
    <message>
      <source>Zoom +</source>
      <translation>Zoom +</translation>
    </message>
    <message>
      <source>Zoom Vertical</source>
      <translation>Vertical zoom</translation>
    </message>
    <message>
      <source>Zoom Horizontal</source>
      <translation>Horizontal zoom</translation>
    </message>
    <message>
      <source>Zoom -</source>
      <translation>Zoom -</translation>
    </message>
    <message>
      <source>Mover gráfico</source>
      <translation>Move graphic</translation>
    </message>
    <message>
      <source>Panorâmica</source>
      <translation>Full extent</translation>
    </message>
    <message>
      <source>Visualização anterior</source>
      <translation>Previous view</translation>
    </message>
    <message>
      <source>Próxima visualização</source>
      <translation>Next view</translation>
    </message>
    <message>
      <source>Criar polígono fechado</source>
      <translation>Create closed polygon</translation>
    </message>
    <message>
      <source>Camada</source>
      <translation>Layer</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Marcador</source>
      <translation>Marker</translation>
    </message>
    <message>
      <source>Criar Retângulos</source>
      <translation>Create rectangles</translation>
    </message>
    <message>
      <source>Salvar Imagem...</source>
      <translation>Save image...</translation>
    </message>
    <message>
      <source>Limpar seleções</source>
      <translation>Clear selections</translation>
    </message>
  </context>
  <context>
    <name>PdmvDefaultActionsController</name>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>Zooms disponíveis</source>
      <translation>Available zooms</translation>
    </message>
  </context>
  <context>
    <name>PdmvDatumComboButton</name>
    <message>
      <source>Datum de visualização</source>
      <translation>Display datum</translation>
    </message>
    <message>
      <source>Datum de visualização.</source>
      <translation>Display datum.</translation>
    </message>
    <message>
      <source>Define a referência onde será considerado a origem da medição, as profundidades serão apresentadas a partir dessa origem.</source>
      <translation>Sets the reference taken as the origin of measurement; depths are shown from that origin.</translation>
    </message>
    <message>
      <source>Profundidade verticalizada</source>
      <translation>True vertical depth</translation>
    </message>
    <message>
      <source>, profundidade verticalizada</source>
      <translation>, true vertical depth</translation>
    </message>
  </context>
  <context>
    <name>ToolTipPrefix</name>
    <message>
      <source>Referência vertical: </source>
      <translation>Vertical reference: </translation>
    </message>
  </context>
  <context>
    <name>pdmvSaveImage</name>
    <message>
      <source>Imagens (%1)</source>
      <translation>Images (%1)</translation>
    </message>
    <message>
      <source>Todos os arquivos (*)</source>
      <translation>All files (*)</translation>
    </message>
  </context>
  <context>
    <name>PdmvDisplayConfigDlg</name>
    <message>
      <source>Configurar gráfico...</source>
      <translation>Configure chart...</translation>
    </message>
  </context>
  <context>
    <name>PdmvGeoGraphicScale</name>
    <message>
      <source>Unidades</source>
      <translation>Units</translation>
    </message>
  </context>
  <context>
    <name>PdmvTrackColumnsConfigurationDlg</name>
    <message>
      <source>Gerenciar colunas</source>
      <translation>Manage columns</translation>
    </message>
    <message>
      <source>Trilha</source>
      <translation>Track</translation>
    </message>
    <message>
      <source>Largura (mm)</source>
      <translation>Width (mm)</translation>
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
  </context>
  <context>
    <name>PdmvLogColumnConfigurationDlg</name>
    <message>
      <source>Gerenciar perfis</source>
      <translation>Manage logs</translation>
    </message>
    <message>
      <source>Perfis disponíveis</source>
      <translation>Available logs</translation>
    </message>
    <message>
      <source>Perfis da trilha</source>
      <translation>Logs of the track</translation>
    </message>
    <message>
      <source>Adicionar &gt;&gt;</source>
      <translation>Add &gt;&gt;</translation>
    </message>
    <message>
      <source>&lt;&lt; Remover</source>
      <translation>&lt;&lt; Remove</translation>
    </message>
    <message>
      <source>Subir</source>
      <translation>Up</translation>
    </message>
    <message>
      <source>Descer</source>
      <translation>Down</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Os perfis abaixo não puderam ser adicionados:
%1</source>
      <translation>The logs below could not be added:
%1</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiWellDisplay</name>
    <message>
      <source>Arquivo de template gerado automaticamente</source>
      <translation>Automatically generated template file</translation>
    </message>
    <message>
      <source>Atenção</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Índice incompatível,
não é uma unidade de distância.</source>
      <translation>Incompatible index,
it is not a distance unit.</translation>
    </message>
    <message>
      <source>Erro ao inserir imagem (%1): %2.</source>
      <translation>Error inserting image (%1): %2.</translation>
    </message>
    <message>
      <source>a trilha escolhida não é uma trilha de imagens</source>
      <translation>the chosen track is not an image track</translation>
    </message>
    <message>
      <source>os limites da imagem selecionada estão incorretos</source>
      <translation>the limits of the selected image are wrong</translation>
    </message>
    <message>
      <source>imagem não encontrada</source>
      <translation>image not found</translation>
    </message>
    <message>
      <source>não foi possível ler o arquivo %1</source>
      <translation>the file %1 could not be read</translation>
    </message>
    <message>
      <source>Inserir imagem</source>
      <translation>Insert image</translation>
    </message>
    <message>
      <source>Aviso</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Selecionar imagens</source>
      <translation>Select images</translation>
    </message>
    <message>
      <source>Erro ao inserir imagem (%1): os limites da imagem selecionada estão incorretos.

Verifique as propriedades da imagem. A unidade e os valores dos limites da imagem devem ser compatíveis com o gráfico.</source>
      <translation>Error inserting image (%1): the limits of the selected image are wrong.

Check the image properties. The unit and the values of the image limits must be compatible with the graphic.</translation>
    </message>
  </context>
  <context>
    <name>QSaveFile</name>
    <message>
      <source>Existing file %1 is not writable</source>
      <translation>Existing file %1 is not writable</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotDisplay</name>
    <message>
      <source>Falha ao adicionar imagem: não foi possível encontrar imagem selecionada.</source>
      <translation>Failed to add image: the selected image was not found.</translation>
    </message>
    <message>
      <source>Falha ao adicionar imagem '%1': %2.</source>
      <translation>Failed to add image '%1': %2.</translation>
    </message>
    <message>
      <source>esta imagem já está sendo exibida pelo gráfico</source>
      <translation>this image is already shown by the chart</translation>
    </message>
    <message>
      <source>não foi possível carregar arquivo '%1'</source>
      <translation>the file '%1' could not be loaded</translation>
    </message>
    <message>
      <source>Marcadores Horizontais</source>
      <translation>Horizontal Markers</translation>
    </message>
    <message>
      <source>Marcadores Verticais</source>
      <translation>Vertical Markers</translation>
    </message>
    <message>
      <source>O template aplicado não permite modificar a unidade de trabalho para este eixo do gráfico.</source>
      <translation>The applied template does not allow changing the work unit of this axis of the chart.</translation>
    </message>
    <message>
      <source>Este template é compatível apenas com gráficos que exibem dados formados a partir de pares de curvas.</source>
      <translation>This template only fits charts that show data formed by curve pairs.</translation>
    </message>
    <message>
      <source>Este template é compatível apenas com gráficos que exibem dados formados a partir de curvas e índices.</source>
      <translation>This template only fits charts that show data formed by curves and indexes.</translation>
    </message>
    <message>
      <source>Este template é compatível apenas com gráficos que exibem dados formados a partir de amostras duplicatas.</source>
      <translation>This template only fits charts that show data formed by duplicated samples.</translation>
    </message>
    <message>
      <source>Este template não é compatível com as semânticas associadas aos dados exibidos pelo gráfico.</source>
      <translation>This template does not fit the semantics of the data shown by the chart.</translation>
    </message>
    <message>
      <source>Este template não é compatível com as unidades dos dados exibidos pelo gráfico.</source>
      <translation>This template does not fit the units of the data shown by the chart.</translation>
    </message>
    <message>
      <source>Este template não é compatível com os dados exibidos pelo gráfico. Escala logarítmica é exigida, mas valores menores ou iguais a zero estão sendo exibidos.</source>
      <translation>This template does not fit the data shown by the chart. A logarithmic scale is required, but values less than or equal to zero are shown.</translation>
    </message>
    <message>
      <source>Não foi possível carregar a imagem associada ao template.</source>
      <translation>The template's picture could not be loaded.</translation>
    </message>
    <message>
      <source>Chamada a MultiCrossPlotDisplay não retornou display válido!</source>
      <translation>Call to MultiCrossPlotDisplay did not return a valid display!</translation>
    </message>
    <message>
      <source>O display não forneceu o objeto '%1' (%2).</source>
      <translation>The display did not provide the object '%1' (%2).</translation>
    </message>
    <message>
      <source>O objeto '%1' do display deve se chamar '%2'.</source>
      <translation>The display's object '%1' must be named '%2'.</translation>
    </message>
    <message>
      <source>Ao menos uma curva foi ignorada e não será exibida. Isso ocorre quando se tenta adicionar ao gráfico um número ímpar de curvas para um mesmo poço.</source>
      <translation>At least one curve was left out and will not be shown. This happens when an odd number of curves of one well is added to the chart.</translation>
    </message>
    <message>
      <source>O par de curvas '%1' x '%2' não foi adicionado ao gráfico:</source>
      <translation>The curve pair '%1' x '%2' was not added to the chart:</translation>
    </message>
    <message>
      <source>A curva '%1' não foi adicionada ao gráfico.</source>
      <translation>The curve '%1' was not added to the chart.</translation>
    </message>
    <message>
      <source>
Estes dados já estão presentes no gráfico.</source>
      <translation>
This data is already shown in the chart.</translation>
    </message>
    <message>
      <source>Falha ao adicionar dados ao gráfico. Curvas incompatíveis com a configuração atual.</source>
      <translation>Failed to add data to the chart. The curves do not fit the current configuration.</translation>
    </message>
    <message>
      <source>O dado selecionado para edição não pertence ao gráfico.</source>
      <translation>The data selected for editing does not belong to the chart.</translation>
    </message>
    <message>
      <source>a imagem não possui limites horizontais</source>
      <translation>the image has no horizontal limits</translation>
    </message>
    <message>
      <source>indefinido</source>
      <translation>undefined</translation>
    </message>
    <message>
      <source>Estes dados já estão presentes no gráfico.</source>
      <translation>These data are already in the plot.</translation>
    </message>
    <message>
      <source>curva x índice</source>
      <translation>curve x index</translation>
    </message>
    <message>
      <source>duplicatas</source>
      <translation>duplicates</translation>
    </message>
    <message>
      <source>par de curvas</source>
      <translation>curve pair</translation>
    </message>
  </context>
  <context>
    <name>PdmvMultiCrossPlotDataSrc</name>
    <message>
      <source>Dados não formam pontos válidos.</source>
      <translation>Data do not form valid points.</translation>
    </message>
    <message>
      <source>as curvas deste dado pertencem a poços diferentes.</source>
      <translation>the curves of this data item belong to different wells.</translation>
    </message>
    <message>
      <source>a unidade do índice associado às curvas deste dado não está definida em uma grandeza de distância.</source>
      <translation>the unit of the index of this data item's curves is not a distance unit.</translation>
    </message>
    <message>
      <source>não há dados disponíveis.</source>
      <translation>there is no data available.</translation>
    </message>
    <message>
      <source>semântica que define curvas de litologia não foi encontrada no projeto.</source>
      <translation>the semantic that defines lithology curves was not found in the project.</translation>
    </message>
    <message>
      <source>curva selecionada para preenchimento não armazena litologias.</source>
      <translation>the curve selected for the fill does not hold lithologies.</translation>
    </message>
    <message>
      <source>curva de litologia selecionada para preenchimento não está contida no mesmo poço das demais curvas deste dado.</source>
      <translation>the lithology curve selected for the fill is not in the same well as the other curves of this data item.</translation>
    </message>
    <message>
      <source>índice da curva de litologia selecionada para preenchimento não é intervalado.</source>
      <translation>the index of the lithology curve selected for the fill is not an interval index.</translation>
    </message>
    <message>
      <source>curva de litologia selecionada para preenchimento está vazia.</source>
      <translation>the lithology curve selected for the fill is empty.</translation>
    </message>
    <message>
      <source>índice da curva de litologia selecionada para preenchimento não possui unidade definida em uma grandeza de distância.</source>
      <translation>the index of the lithology curve selected for the fill has no distance unit.</translation>
    </message>
    <message>
      <source>falha ao carregar dados da curva de litologia selecionada para preenchimento.</source>
      <translation>failed to load the data of the lithology curve selected for the fill.</translation>
    </message>
    <message>
      <source>Índice %1 não é compatível com a unidade '%2'.</source>
      <translation>Index %1 is not compatible with the unit '%2'.</translation>
    </message>
    <message>
      <source>Curva %1 não é compatível com a unidade '%2'.</source>
      <translation>Curve %1 is not compatible with the unit '%2'.</translation>
    </message>
    <message>
      <source>Falha ao carregar dados.
</source>
      <translation>Failed to load data.
</translation>
    </message>
    <message>
      <source>Os índices referentes às curvas devem ser do tipo Numérico.</source>
      <translation>The indexes of the curves must be numeric.</translation>
    </message>
    <message>
      <source>Os índices referentes às curvas não possuem unidades compatíveis.</source>
      <translation>The indexes of the curves have incompatible units.</translation>
    </message>
    <message>
      <source>Duas curvas devem ser selecionadas para substituir estes dados.</source>
      <translation>Two curves must be selected to replace this data.</translation>
    </message>
    <message>
      <source>O índice referente à curva deve ser do tipo Numérico.</source>
      <translation>The index of the curve must be numeric.</translation>
    </message>
    <message>
      <source>Uma única curva deve ser selecionada para substituir estes dados.</source>
      <translation>A single curve must be selected to replace this data.</translation>
    </message>
    <message>
      <source>Para exibir duplicatas, os dois eixos do gráfico devem ter a mesma unidade.</source>
      <translation>To show duplicates, both axes of the chart must have the same unit.</translation>
    </message>
  </context>
  <context>
    <name>PdmvCrossPlotTemplate</name>
    <message>
      <source>

Referências:
</source>
      <translation>

References:
</translation>
    </message>
    <message>
      <source>IH x IO</source>
      <translation>HI x OI</translation>
    </message>
    <message>
      <source>Permite classificar o querogênio da matéria orgânica em 4 tipos (I, II, III e IV).
Este template é apropriado para gráficos do tipo "IH x IO".</source>
      <translation>Classifies the kerogen of the organic matter in 4 types (I, II, III and IV).
This template suits "HI x OI" charts.</translation>
    </message>
    <message>
      <source>IH x TMáx</source>
      <translation>HI x Tmax</translation>
    </message>
    <message>
      <source>Permite classificar o tipo de querogênio da matéria orgânica bem como o seu grau de maturação.
Este template é apropriado para gráficos do tipo "IH x TMáx".</source>
      <translation>Classifies the kerogen type of the organic matter and its maturity.
This template suits "HI x Tmax" charts.</translation>
    </message>
    <message>
      <source>S1 x COT</source>
      <translation>S1 x TOC</translation>
    </message>
    <message>
      <source>Permite identificar hidrocarbonetos migrados ou contaminados.
Este template é apropriado para gráficos do tipo "S1 x COT".</source>
      <translation>Identifies migrated or contaminated hydrocarbons.
This template suits "S1 x TOC" charts.</translation>
    </message>
    <message>
      <source>S2 x COT</source>
      <translation>S2 x TOC</translation>
    </message>
    <message>
      <source>Indica o potencial petrolífero através da adsorção de hidrocarbonetos pela rocha e permite classificar o tipo de querogênio da matéria orgânica em análise.
Este template é apropriado para gráficos do tipo "S2 x COT".</source>
      <translation>Shows the petroleum potential through the hydrocarbons adsorbed by the rock and classifies the kerogen type of the organic matter.
This template suits "S2 x TOC" charts.</translation>
    </message>
    <message>
      <source>RHOB x DT</source>
      <translation>RHOB x DT</translation>
    </message>
    <message>
      <source>Identifica litologia a partir dos logs de densidade e sônico.</source>
      <translation>Identifies lithology from the density and sonic logs.</translation>
    </message>
    <message>
      <source>m x PHID</source>
      <translation>m x PHID</translation>
    </message>
    <message>
      <source>Expoente de cimentação vs Posoridade: modelo simplificado para a identificação de porosidade proveniente de poros ou isolados ou fraturados. Entre com as duas variáveis (expoente e porosidade), e o ponto de cruzamento estima o montante de porosidade isolada ou da porosidade resultante de fraturas.</source>
      <translation>Cementation exponent vs porosity: a simplified model to tell porosity of isolated pores from fracture porosity. Enter both variables (exponent and porosity); the crossing point estimates the isolated or the fracture porosity.</translation>
    </message>
    <message>
      <source>PHID x DT (sistema inglês)</source>
      <translation>PHID x DT (English units)</translation>
    </message>
    <message>
      <source>Porosidade a partir do Sônico (dado em "us/ft").
Converte o tempo de transito intervalar do sonico em porosidade. Assume-se que o fluido em saturação é água com velocidade de 5300 ft/sec.</source>
      <translation>Porosity from the sonic (in "us/ft").
Converts the sonic interval transit time into porosity. The saturating fluid is taken as water at 5300 ft/s.</translation>
    </message>
    <message>
      <source>PHID x DT (sistema métrico)</source>
      <translation>PHID x DT (metric units)</translation>
    </message>
    <message>
      <source>Porosidade a partir do Sônico (dado em "us/m").
Converte o tempo de transito intervalar do sonico em porosidade. Assume-se que o fluido em saturação é água com velocidade de 1615 m/sec.</source>
      <translation>Porosity from the sonic (in "us/m").
Converts the sonic interval transit time into porosity. The saturating fluid is taken as water at 1615 m/s.</translation>
    </message>
  </context>
  <context>
    <name>PdmvPlotDisplay</name>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Curvas não encontradas.</source>
      <translation>Curves not found.</translation>
    </message>
    <message>
      <source>Curvas com unidades diferentes: '%1' e '%2'</source>
      <translation>Curves with different units: '%1' and '%2'</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Preparando curvas para preenchimento:</source>
      <translation>Preparing curves for filling:</translation>
    </message>
  </context>
  <context>
    <name>PdmvGeoTaskZoom</name>
    <message>
      <source>Os limites do mapa geram uma escala horizontal muito grande. Verifique as coordenadas dos poços ou dos dados geográficos.</source>
      <translation>The map's limits give too large a horizontal scale. Check the coordinates of the wells or of the geographic data.</translation>
    </message>
    <message>
      <source>Os limites do mapa geram uma escala vertical muito grande. Verifique as coordenadas dos poços ou dos dados geográficos.</source>
      <translation>The map's limits give too large a vertical scale. Check the coordinates of the wells or of the geographic data.</translation>
    </message>
    <message>
      <source>Altura de visualização do mapa muito grande. Verifique as coordenadas dos poços ou dos dados geográficos.</source>
      <translation>The map's view height is too large. Check the coordinates of the wells or of the geographic data.</translation>
    </message>
    <message>
      <source>Largura de visualização do mapa muito grande. Verifique as coordenadas dos poços ou dos dados geográficos.</source>
      <translation>The map's view width is too large. Check the coordinates of the wells or of the geographic data.</translation>
    </message>
  </context>
</TS>
