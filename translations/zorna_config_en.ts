<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>DisplayOrgTypes</name>
    <message>
      <source>Perfil</source>
      <translation>Log</translation>
    </message>
    <message>
      <source>Perfil de poço</source>
      <translation>Well log</translation>
    </message>
    <message>
      <source>Perfis das curvas de um poço em trilhas.</source>
      <translation>A well's curves in tracks.</translation>
    </message>
    <message>
      <source>Zona</source>
      <translation>Zone</translation>
    </message>
    <message>
      <source>Perfil de zona</source>
      <translation>Zone log</translation>
    </message>
    <message>
      <source>Perfil de poço de uma zona.</source>
      <translation>The well log of one zone.</translation>
    </message>
    <message>
      <source>Correlação</source>
      <translation>Correlation</translation>
    </message>
    <message>
      <source>Correlação de poços</source>
      <translation>Well correlation</translation>
    </message>
    <message>
      <source>Vários poços lado a lado, alinhados por profundidade ou por marcador.</source>
      <translation>Several wells side by side, aligned by depth or by marker.</translation>
    </message>
    <message>
      <source>Tabela</source>
      <translation>Table</translation>
    </message>
    <message>
      <source>As amostras de um grupo de curvas em tabela.</source>
      <translation>The samples of a curve group in a table.</translation>
    </message>
    <message>
      <source>Duplicatas</source>
      <translation>Duplicates</translation>
    </message>
    <message>
      <source>Amostras duplicatas</source>
      <translation>Duplicate samples</translation>
    </message>
    <message>
      <source>As amostras de profundidade repetida de curvas de um grupo.</source>
      <translation>The samples of repeated depth of the curves of a group.</translation>
    </message>
    <message>
      <source>Tabela genérica</source>
      <translation>Generic table</translation>
    </message>
    <message>
      <source>As curvas de um grupo de curvas em tabela editável, sobre uma cópia de trabalho.</source>
      <translation>The curves of a curve group in an editable table, on a working copy.</translation>
    </message>
    <message>
      <source>Marcadores</source>
      <translation>Markers</translation>
    </message>
    <message>
      <source>Tabela de marcadores</source>
      <translation>Marker table</translation>
    </message>
    <message>
      <source>Os marcadores do projeto, com sua profundidade em cada poço.</source>
      <translation>The project's markers, with their depth in each well.</translation>
    </message>
    <message>
      <source>Camadas</source>
      <translation>Layers</translation>
    </message>
    <message>
      <source>Tabela de camadas</source>
      <translation>Layer table</translation>
    </message>
    <message>
      <source>As camadas do projeto, com seus marcadores de topo e base e seu intervalo em cada poço.</source>
      <translation>The project's layers, with their top and base markers and their interval in each well.</translation>
    </message>
    <message>
      <source>Mapa</source>
      <translation>Map</translation>
    </message>
    <message>
      <source>Mapa do projeto: poços, seções e dados geográficos.</source>
      <translation>Project map: wells, sections and geographic data.</translation>
    </message>
    <message>
      <source>Imagem</source>
      <translation>Image</translation>
    </message>
    <message>
      <source>Uma imagem do projeto.</source>
      <translation>An image of the project.</translation>
    </message>
    <message>
      <source>Estatísticas</source>
      <translation>Statistics</translation>
    </message>
    <message>
      <source>Estatísticas (tabela)</source>
      <translation>Statistics (table)</translation>
    </message>
    <message>
      <source>Estatísticas das curvas em tabela.</source>
      <translation>Curve statistics in a table.</translation>
    </message>
    <message>
      <source>Histograma</source>
      <translation>Histogram</translation>
    </message>
    <message>
      <source>Estatísticas (gráfico)</source>
      <translation>Statistics (chart)</translation>
    </message>
    <message>
      <source>Histograma das curvas.</source>
      <translation>Histogram of the curves.</translation>
    </message>
    <message>
      <source>Box plot</source>
      <translation>Box plot</translation>
    </message>
    <message>
      <source>Box plot das curvas.</source>
      <translation>Box plot of the curves.</translation>
    </message>
    <message>
      <source>Estatísticas (página)</source>
      <translation>Statistics (page)</translation>
    </message>
    <message>
      <source>Histogramas e tabela de estatísticas das curvas.</source>
      <translation>Histograms and statistics table of the curves.</translation>
    </message>
    <message>
      <source>Gráfico cruzado</source>
      <translation>Cross plot</translation>
    </message>
    <message>
      <source>Uma curva contra outra, amostra a amostra.</source>
      <translation>One curve against another, sample by sample.</translation>
    </message>
    <message>
      <source>Curva x índice</source>
      <translation>Curve x index</translation>
    </message>
    <message>
      <source>Gráfico curva x índice</source>
      <translation>Curve x index plot</translation>
    </message>
    <message>
      <source>Uma curva contra sua profundidade.</source>
      <translation>A curve against its depth.</translation>
    </message>
    <message>
      <source>Duplicatas (gráfico)</source>
      <translation>Duplicates (chart)</translation>
    </message>
    <message>
      <source>Gráfico de amostras duplicatas</source>
      <translation>Duplicate samples chart</translation>
    </message>
    <message>
      <source>As amostras de profundidade repetida em gráfico.</source>
      <translation>The samples of repeated depth in a chart.</translation>
    </message>
    <message>
      <source>Display</source>
      <translation>Display</translation>
    </message>
    <message>
      <source>Visualizador não configurado</source>
      <translation>Unconfigured display</translation>
    </message>
    <message>
      <source>Um visualizador a configurar.</source>
      <translation>A display to configure.</translation>
    </message>
    <message>
      <source>Zorna</source>
      <translation>Zorna</translation>
    </message>
    <message>
      <source>A página de abertura do programa.</source>
      <translation>The program's start page.</translation>
    </message>
    <message>
      <source>2 x 2</source>
      <translation>2 x 2</translation>
    </message>
    <message>
      <source>Quatro visualizadores (2 x 2)</source>
      <translation>Four displays (2 x 2)</translation>
    </message>
    <message>
      <source>Quatro visualizadores em duas colunas.</source>
      <translation>Four displays in two columns.</translation>
    </message>
    <message>
      <source>Lado a lado</source>
      <translation>Side by side</translation>
    </message>
    <message>
      <source>Dois visualizadores lado a lado</source>
      <translation>Two displays side by side</translation>
    </message>
    <message>
      <source>Dois visualizadores em duas colunas.</source>
      <translation>Two displays in two columns.</translation>
    </message>
    <message>
      <source>Um acima do outro</source>
      <translation>One above the other</translation>
    </message>
    <message>
      <source>Dois visualizadores, um acima do outro</source>
      <translation>Two displays, one above the other</translation>
    </message>
    <message>
      <source>Dois visualizadores em duas linhas.</source>
      <translation>Two displays in two rows.</translation>
    </message>
    <message>
      <source>Estatísticas de curvas</source>
      <translation>Curve statistics</translation>
    </message>
    <message>
      <source>Histogramas acima da tabela de estatísticas.</source>
      <translation>Histograms above the statistics table.</translation>
    </message>
    <message>
      <source>Estratigrafia</source>
      <translation>Stratigraphy</translation>
    </message>
    <message>
      <source>Tabela estratigráfica</source>
      <translation>Stratigraphic table</translation>
    </message>
    <message>
      <source>As camadas de um modelo de bacia com idades e litologias.</source>
      <translation>The layers of a basin model with ages and lithologies.</translation>
    </message>
    <message>
      <source>Tabela do modelo</source>
      <translation>Model table</translation>
    </message>
    <message>
      <source>Uma tabela de dados de um modelo de bacia.</source>
      <translation>A data table of a basin model.</translation>
    </message>
    <message>
      <source>Gráfico do modelo</source>
      <translation>Model chart</translation>
    </message>
    <message>
      <source>Uma condição de contorno de um modelo de bacia no tempo.</source>
      <translation>A boundary condition of a basin model through time.</translation>
    </message>
    <message>
      <source>Geração</source>
      <translation>Generation</translation>
    </message>
    <message>
      <source>Gráfico de geração</source>
      <translation>Generation chart</translation>
    </message>
    <message>
      <source>A geração de hidrocarbonetos de um modelo de bacia.</source>
      <translation>The hydrocarbon generation of a basin model.</translation>
    </message>
    <message>
      <source>Soterramento</source>
      <translation>Burial</translation>
    </message>
    <message>
      <source>Histórico de soterramento</source>
      <translation>Burial history</translation>
    </message>
    <message>
      <source>O soterramento das camadas de um modelo no tempo.</source>
      <translation>The burial of the layers of a model through time.</translation>
    </message>
    <message>
      <source>Contorno</source>
      <translation>Boundary</translation>
    </message>
    <message>
      <source>Condições de contorno</source>
      <translation>Boundary conditions</translation>
    </message>
    <message>
      <source>Paleobatimetria, fluxo de calor e temperatura de superfície.</source>
      <translation>Palaeobathymetry, heat flow and surface temperature.</translation>
    </message>
    <message>
      <source>Idades</source>
      <translation>Ages</translation>
    </message>
    <message>
      <source>Idades do modelo</source>
      <translation>Model ages</translation>
    </message>
    <message>
      <source>Estratigrafia e eventos do modelo.</source>
      <translation>Stratigraphy and events of the model.</translation>
    </message>
    <message>
      <source>Profundidades</source>
      <translation>Depths</translation>
    </message>
    <message>
      <source>Profundidades do modelo</source>
      <translation>Model depths</translation>
    </message>
    <message>
      <source>Tabela e gráfico de profundidades do modelo.</source>
      <translation>Depth table and chart of the model.</translation>
    </message>
    <message>
      <source>Geração (página)</source>
      <translation>Generation (page)</translation>
    </message>
    <message>
      <source>Geração do modelo</source>
      <translation>Model generation</translation>
    </message>
    <message>
      <source>Os gráficos de geração do modelo.</source>
      <translation>The generation charts of the model.</translation>
    </message>
    <message>
      <source>Paleobatimetria, fluxo de calor e temperatura de superfície de um modelo.</source>
      <translation>Palaeobathymetry, heat flow and surface temperature of a model.</translation>
    </message>
    <message>
      <source>Estratigrafia e tabela de eventos de um modelo.</source>
      <translation>Stratigraphy and event table of a model.</translation>
    </message>
    <message>
      <source>Tabela e gráfico de profundidades de um modelo.</source>
      <translation>Depth table and chart of a model.</translation>
    </message>
    <message>
      <source>Os dois gráficos de geração de um modelo.</source>
      <translation>The two generation charts of a model.</translation>
    </message>
    <message>
      <source>Temperatura</source>
      <translation>Temperature</translation>
    </message>
    <message>
      <source>Análise de temperatura</source>
      <translation>Temperature analysis</translation>
    </message>
    <message>
      <source>Temperaturas calculadas de um modelo contra as medidas no poço.</source>
      <translation>Temperatures computed by a model against those measured in the well.</translation>
    </message>
    <message>
      <source>Vitrinita</source>
      <translation>Vitrinite</translation>
    </message>
    <message>
      <source>Análise de vitrinita</source>
      <translation>Vitrinite analysis</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita calculada contra a medida no poço.</source>
      <translation>Vitrinite reflectance computed against the one measured in the well.</translation>
    </message>
    <message>
      <source>Relatório</source>
      <translation>Report</translation>
    </message>
    <message>
      <source>Relatório do modelo</source>
      <translation>Model report</translation>
    </message>
    <message>
      <source>O relatório de resultados de um modelo.</source>
      <translation>The results report of a model.</translation>
    </message>
    <message>
      <source>Geração (análise)</source>
      <translation>Generation (analysis)</translation>
    </message>
    <message>
      <source>Análise de geração</source>
      <translation>Generation analysis</translation>
    </message>
    <message>
      <source>A geração no histórico de soterramento de um modelo.</source>
      <translation>The generation in the burial history of a model.</translation>
    </message>
    <message>
      <source>Eventos</source>
      <translation>Events</translation>
    </message>
    <message>
      <source>Quadro de eventos</source>
      <translation>Events chart</translation>
    </message>
    <message>
      <source>O quadro de eventos do sistema petrolífero de um modelo.</source>
      <translation>The petroleum system events chart of a model.</translation>
    </message>
    <message>
      <source>Relatório (vários)</source>
      <translation>Report (several)</translation>
    </message>
    <message>
      <source>Relatório de vários modelos</source>
      <translation>Report of several models</translation>
    </message>
    <message>
      <source>Os resultados de vários modelos lado a lado.</source>
      <translation>The results of several models side by side.</translation>
    </message>
    <message>
      <source>Análise térmica</source>
      <translation>Thermal analysis</translation>
    </message>
    <message>
      <source>Temperatura e vitrinita de um modelo lado a lado.</source>
      <translation>Temperature and vitrinite of a model side by side.</translation>
    </message>
    <message>
      <source>Selecione um poço, ou grupos de curvas ou curvas de um mesmo poço (os seguintes com Ctrl pressionado).</source>
      <translation>Select a well, or curve groups or curves of one well (the others with Ctrl held down).</translation>
    </message>
    <message>
      <source>Selecione uma zona.</source>
      <translation>Select a zone.</translation>
    </message>
    <message>
      <source>Selecione dois ou mais poços (os seguintes com Ctrl pressionado), ou a pasta Poços.</source>
      <translation>Select two or more wells (the others with Ctrl held down), or the Wells folder.</translation>
    </message>
    <message>
      <source>Selecione um grupo de curvas, ou curvas de um mesmo grupo (as seguintes com Ctrl pressionado).</source>
      <translation>Select a curve group, or curves of one group (the others with Ctrl held down).</translation>
    </message>
    <message>
      <source>Selecione curvas de um mesmo grupo (as seguintes com Ctrl pressionado).</source>
      <translation>Select curves of one group (the others with Ctrl held down).</translation>
    </message>
    <message>
      <source>Selecione a pasta Marcadores ou um tipo de marcador.</source>
      <translation>Select the Markers folder or a marker type.</translation>
    </message>
    <message>
      <source>Selecione a pasta Camadas ou um tipo de camada.</source>
      <translation>Select the Layers folder or a layer type.</translation>
    </message>
    <message>
      <source>Selecione dados geográficos ou seções (os seguintes com Ctrl pressionado), ou as pastas Dados Geográficos, Seções ou Poços.</source>
      <translation>Select geographic data or sections (the others with Ctrl held down), or the Geographic Data, Sections or Wells folder.</translation>
    </message>
    <message>
      <source>Selecione uma imagem.</source>
      <translation>Select an image.</translation>
    </message>
    <message>
      <source>Selecione curvas ou grupos de curvas (os seguintes com Ctrl pressionado).</source>
      <translation>Select curves or curve groups (the others with Ctrl held down).</translation>
    </message>
    <message>
      <source>Selecione duas curvas de um mesmo grupo: a primeira com um clique, a segunda com Ctrl pressionado (ou uma só curva).</source>
      <translation>Select two curves of one group: the first with a click, the second with Ctrl held down (or a single curve).</translation>
    </message>
    <message>
      <source>Selecione uma curva.</source>
      <translation>Select a curve.</translation>
    </message>
    <message>
      <source>Selecione duas curvas de um mesmo grupo: a primeira com um clique, a segunda com Ctrl pressionado.</source>
      <translation>Select two curves of one group: the first with a click, the second with Ctrl held down.</translation>
    </message>
    <message>
      <source>Selecione a estratigrafia de um modelo (Entrada: Estratigrafia).</source>
      <translation>Select a model's stratigraphy (Input: Stratigraphy).</translation>
    </message>
    <message>
      <source>Selecione uma tabela de um modelo: nível do mar, paleobatimetria, temperatura na superfície, fluxo térmico, vitrinita observada ou temperatura no poço.</source>
      <translation>Select a table of a model: sea level, paleobathymetry, surface temperature, heat flow, observed vitrinite or borehole temperature.</translation>
    </message>
    <message>
      <source>Selecione a geração de um modelo (Saída: Geração).</source>
      <translation>Select a model's generation (Output: Generation).</translation>
    </message>
    <message>
      <source>Selecione a geohistória de um modelo (Saída: Geohistória).</source>
      <translation>Select a model's geohistory (Output: Geohistory).</translation>
    </message>
    <message>
      <source>Selecione as condições de contorno de um modelo (Entrada: Condições de Contorno).</source>
      <translation>Select a model's boundary conditions (Input: Boundary conditions).</translation>
    </message>
    <message>
      <source>Selecione a temperatura calculada de um modelo (Saída: Temperatura).</source>
      <translation>Select a model's computed temperature (Output: Temperature).</translation>
    </message>
    <message>
      <source>Selecione a vitrinita calculada de um modelo (Saída: Vitrinita).</source>
      <translation>Select a model's computed vitrinite (Output: Vitrinite).</translation>
    </message>
    <message>
      <source>Selecione o relatório de um modelo (Saída: Relatório).</source>
      <translation>Select a model's report (Output: Report).</translation>
    </message>
    <message>
      <source>Selecione a carta de eventos de um modelo (Saída: Carta de Eventos).</source>
      <translation>Select a model's events chart (Output: Events chart).</translation>
    </message>
    <message>
      <source>Selecione um modelo Multi-1D ou o seu relatório (Relatório Multi-1D).</source>
      <translation>Select a Multi-1D model or its report (Multi-1D report).</translation>
    </message>
    <message>
      <source>Selecione um modelo.</source>
      <translation>Select a model.</translation>
    </message>
</context>
  <context>
    <name>luaContext</name>
    <message>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Mediana</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Média ± 1 desvio padrão</source>
        <translation>Mean ± 1 standard deviation</translation>
    </message>
    <message>
        <source>Média ± 2 desvios padrão</source>
        <translation>Mean ± 2 standard deviations</translation>
    </message>
    <message>
        <source>Média ± 3 desvios padrão</source>
        <translation>Mean ± 3 standard deviations</translation>
    </message>
    <message>
        <source>Intervalo interquartil</source>
        <translation>Interquartile range</translation>
    </message>
    <message>
        <source>Percentis 5 a 95</source>
        <translation>Percentiles 5 to 95</translation>
    </message>
    <message>
        <source>Percentis 1 a 99</source>
        <translation>Percentiles 1 to 99</translation>
    </message>
    <message>
        <source>Outliers inferiores</source>
        <translation>Lower outliers</translation>
    </message>
    <message>
        <source>Outliers superiores</source>
        <translation>Upper outliers</translation>
    </message>
    <message>
        <source>Perfis convencionais</source>
        <translation>Conventional logs</translation>
    </message>
    <message>
        <source>Perfis convencionais de poço aberto</source>
        <translation>Conventional open-hole logs</translation>
    </message>
    <message>
        <source>Potencial espontâneo</source>
        <translation>Spontaneous potential</translation>
    </message>
    <message>
        <source>Porosidade neutrônica</source>
        <translation>Neutron porosity</translation>
    </message>
    <message>
        <source>Vagarosidade compressional</source>
        <translation>Compressional slowness</translation>
    </message>
    <message>
        <source>Levantamento direcional</source>
        <translation>Directional survey</translation>
    </message>
    <message>
        <source>Levantamento direcional do poço</source>
        <translation>Directional survey of the well</translation>
    </message>
    <message>
        <source>Tabela de intervalos</source>
        <translation>Interval table</translation>
    </message>
    <message>
        <source>Tabela de intervalos em profundidade</source>
        <translation>Table of depth intervals</translation>
    </message>
    <message>
        <source>Topo e base de cada intervalo</source>
        <translation>Top and base of each interval</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Fácies do intervalo</source>
        <translation>Facies of the interval</translation>
    </message>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Litologia do intervalo</source>
        <translation>Lithology of the interval</translation>
    </message>
    <message>
      <source>Perfis</source>
      <translation>Logs</translation>
    </message>
    <message>
      <source>Índices de profundidade e tempo</source>
      <translation>Depth and time indexes</translation>
    </message>
    <message>
      <source>Profundidade medida</source>
      <translation>Measured depth</translation>
    </message>
    <message>
      <source>Profundidade vertical</source>
      <translation>Vertical depth</translation>
    </message>
    <message>
      <source>Tempo</source>
      <translation>Time</translation>
    </message>
    <message>
      <source>Tempo duplo de trânsito (TWT)</source>
      <translation>Two-way time (TWT)</translation>
    </message>
    <message>
      <source>Tempo simples de trânsito (OWT)</source>
      <translation>One-way time (OWT)</translation>
    </message>
    <message>
      <source>Trajetória do poço</source>
      <translation>Well trajectory</translation>
    </message>
    <message>
      <source>Azimute</source>
      <translation>Azimuth</translation>
    </message>
    <message>
      <source>Inclinação</source>
      <translation>Inclination</translation>
    </message>
    <message>
      <source>Afastamento norte</source>
      <translation>Northing offset</translation>
    </message>
    <message>
      <source>Afastamento leste</source>
      <translation>Easting offset</translation>
    </message>
    <message>
      <source>Dados de perfis</source>
      <translation>Log data</translation>
    </message>
    <message>
      <source>Radioatividade natural</source>
      <translation>Natural radioactivity</translation>
    </message>
    <message>
      <source>Raios gama</source>
      <translation>Gamma ray</translation>
    </message>
    <message>
      <source>Raios gama sem urânio (CGR)</source>
      <translation>Uranium-free gamma ray (CGR)</translation>
    </message>
    <message>
      <source>Espectrometria de raios gama</source>
      <translation>Gamma ray spectrometry</translation>
    </message>
    <message>
      <source>Potássio (espectrometria)</source>
      <translation>Potassium (spectrometry)</translation>
    </message>
    <message>
      <source>Tório (espectrometria)</source>
      <translation>Thorium (spectrometry)</translation>
    </message>
    <message>
      <source>Urânio (espectrometria)</source>
      <translation>Uranium (spectrometry)</translation>
    </message>
    <message>
      <source>Geometria do poço</source>
      <translation>Borehole geometry</translation>
    </message>
    <message>
      <source>Cáliper</source>
      <translation>Caliper</translation>
    </message>
    <message>
      <source>Diâmetro da broca</source>
      <translation>Bit size</translation>
    </message>
    <message>
      <source>Perfis de densidade</source>
      <translation>Density logs</translation>
    </message>
    <message>
      <source>Densidade total (RHOB)</source>
      <translation>Bulk density (RHOB)</translation>
    </message>
    <message>
      <source>Correção de densidade (DRHO)</source>
      <translation>Density correction (DRHO)</translation>
    </message>
    <message>
      <source>Fator fotoelétrico (PEF)</source>
      <translation>Photoelectric factor (PEF)</translation>
    </message>
    <message>
      <source>Perfis neutrônicos</source>
      <translation>Neutron logs</translation>
    </message>
    <message>
      <source>Porosidade neutrônica (NPHI)</source>
      <translation>Neutron porosity (NPHI)</translation>
    </message>
    <message>
      <source>Razão de contagens neutrônicas</source>
      <translation>Neutron count ratio</translation>
    </message>
    <message>
      <source>Contagens neutrônicas (detector próximo)</source>
      <translation>Neutron counts (near detector)</translation>
    </message>
    <message>
      <source>Contagens neutrônicas (detector distante)</source>
      <translation>Neutron counts (far detector)</translation>
    </message>
    <message>
      <source>Seção de choque de captura (sigma)</source>
      <translation>Capture cross section (sigma)</translation>
    </message>
    <message>
      <source>Perfis acústicos</source>
      <translation>Acoustic logs</translation>
    </message>
    <message>
      <source>Tempo de trânsito compressional (DT)</source>
      <translation>Compressional slowness (DT)</translation>
    </message>
    <message>
      <source>Tempo de trânsito cisalhante (DTS)</source>
      <translation>Shear slowness (DTS)</translation>
    </message>
    <message>
      <source>Tempo de trânsito Stoneley</source>
      <translation>Stoneley slowness</translation>
    </message>
    <message>
      <source>Velocidade compressional (VP)</source>
      <translation>Compressional velocity (VP)</translation>
    </message>
    <message>
      <source>Velocidade cisalhante (VS)</source>
      <translation>Shear velocity (VS)</translation>
    </message>
    <message>
      <source>Razão VP/VS</source>
      <translation>VP/VS ratio</translation>
    </message>
    <message>
      <source>Razão de Poisson</source>
      <translation>Poisson's ratio</translation>
    </message>
    <message>
      <source>Impedância acústica</source>
      <translation>Acoustic impedance</translation>
    </message>
    <message>
      <source>Amplitude de cimentação (CBL)</source>
      <translation>Cement bond amplitude (CBL)</translation>
    </message>
    <message>
      <source>Resistividade</source>
      <translation>Resistivity</translation>
    </message>
    <message>
      <source>Resistividade profunda</source>
      <translation>Deep resistivity</translation>
    </message>
    <message>
      <source>Resistividade média</source>
      <translation>Medium resistivity</translation>
    </message>
    <message>
      <source>Resistividade rasa</source>
      <translation>Shallow resistivity</translation>
    </message>
    <message>
      <source>Microrresistividade</source>
      <translation>Microresistivity</translation>
    </message>
    <message>
      <source>Resistividade da lama (perfil)</source>
      <translation>Mud resistivity (log)</translation>
    </message>
    <message>
      <source>Condutividade</source>
      <translation>Conductivity</translation>
    </message>
    <message>
      <source>Condutividade (espaçamento longo)</source>
      <translation>Conductivity (long spacing)</translation>
    </message>
    <message>
      <source>Condutividade (espaçamento curto)</source>
      <translation>Conductivity (short spacing)</translation>
    </message>
    <message>
      <source>Potencial espontâneo (SP)</source>
      <translation>Spontaneous potential (SP)</translation>
    </message>
    <message>
      <source>Temperatura do poço</source>
      <translation>Borehole temperature</translation>
    </message>
    <message>
      <source>Pressão de formação</source>
      <translation>Formation pressure</translation>
    </message>
    <message>
      <source>Ressonância magnética nuclear</source>
      <translation>Nuclear magnetic resonance</translation>
    </message>
    <message>
      <source>Porosidade total (RMN)</source>
      <translation>Total porosity (NMR)</translation>
    </message>
    <message>
      <source>Porosidade efetiva (RMN)</source>
      <translation>Effective porosity (NMR)</translation>
    </message>
    <message>
      <source>Volume de fluido irredutível (BVI)</source>
      <translation>Bound fluid volume (BVI)</translation>
    </message>
    <message>
      <source>Volume de fluido livre (FFI)</source>
      <translation>Free fluid volume (FFI)</translation>
    </message>
    <message>
      <source>Média logarítmica de T2</source>
      <translation>T2 logarithmic mean</translation>
    </message>
    <message>
      <source>Parâmetros de aquisição</source>
      <translation>Acquisition parameters</translation>
    </message>
    <message>
      <source>Tensão no cabo</source>
      <translation>Cable tension</translation>
    </message>
    <message>
      <source>Velocidade do cabo</source>
      <translation>Cable speed</translation>
    </message>
    <message>
      <source>Localizador de luvas (CCL)</source>
      <translation>Casing collar locator (CCL)</translation>
    </message>
    <message>
      <source>Curvas petrofísicas</source>
      <translation>Petrophysical curves</translation>
    </message>
    <message>
      <source>Porosidade</source>
      <translation>Porosity</translation>
    </message>
    <message>
      <source>Porosidade total</source>
      <translation>Total porosity</translation>
    </message>
    <message>
      <source>Porosidade efetiva</source>
      <translation>Effective porosity</translation>
    </message>
    <message>
      <source>Porosidade sônica</source>
      <translation>Sonic porosity</translation>
    </message>
    <message>
      <source>Saturação de água</source>
      <translation>Water saturation</translation>
    </message>
    <message>
      <source>Saturação de água da zona lavada</source>
      <translation>Flushed zone water saturation</translation>
    </message>
    <message>
      <source>Volume total de água (BVW)</source>
      <translation>Bulk volume water (BVW)</translation>
    </message>
    <message>
      <source>Volume de folhelho</source>
      <translation>Shale volume</translation>
    </message>
    <message>
      <source>Permeabilidade</source>
      <translation>Permeability</translation>
    </message>
    <message>
      <source>Resistividade da água de formação</source>
      <translation>Formation water resistivity</translation>
    </message>
    <message>
      <source>Resistividade aparente da água (RWA)</source>
      <translation>Apparent water resistivity (RWA)</translation>
    </message>
    <message>
      <source>Flag de recurso recuperável</source>
      <translation>Recoverable resource flag</translation>
    </message>
    <message>
      <source>Net pay</source>
      <translation>Net pay</translation>
    </message>
    <message>
      <source>Geologia</source>
      <translation>Geology</translation>
    </message>
    <message>
      <source>Litologia (código do catálogo)</source>
      <translation>Lithology (catalogue code)</translation>
    </message>
    <message>
      <source>Litologia (dados externos)</source>
      <translation>Lithology (external data)</translation>
    </message>
    <message>
      <source>Fácies</source>
      <translation>Facies</translation>
    </message>
    <message>
      <source>Bioestratigrafia</source>
      <translation>Biostratigraphy</translation>
    </message>
    <message>
      <source>Indícios de hidrocarbonetos</source>
      <translation>Hydrocarbon shows</translation>
    </message>
    <message>
      <source>Tipo do indício (IHC)</source>
      <translation>Show type (IHC)</translation>
    </message>
    <message>
      <source>Origem do indício (IHC)</source>
      <translation>Show origin (IHC)</translation>
    </message>
    <message>
      <source>Amostra do indício (IHC)</source>
      <translation>Show sample (IHC)</translation>
    </message>
    <message>
      <source>Dados de marcadores</source>
      <translation>Marker data</translation>
    </message>
    <message>
      <source>Dados de camadas</source>
      <translation>Layer data</translation>
    </message>
    <message>
      <source>Geoquímica orgânica</source>
      <translation>Organic geochemistry</translation>
    </message>
    <message>
      <source>Carbono orgânico total (COT)</source>
      <translation>Total organic carbon (TOC)</translation>
    </message>
    <message>
      <source>Pirólise Rock-Eval</source>
      <translation>Rock-Eval pyrolysis</translation>
    </message>
    <message>
      <source>S1 (hidrocarbonetos livres)</source>
      <translation>S1 (free hydrocarbons)</translation>
    </message>
    <message>
      <source>S2 (potencial gerador)</source>
      <translation>S2 (generative potential)</translation>
    </message>
    <message>
      <source>S3 (CO2 orgânico)</source>
      <translation>S3 (organic CO2)</translation>
    </message>
    <message>
      <source>Tmáx</source>
      <translation>Tmax</translation>
    </message>
    <message>
      <source>Índice de hidrogênio (IH)</source>
      <translation>Hydrogen index (HI)</translation>
    </message>
    <message>
      <source>Índice de oxigênio (IO)</source>
      <translation>Oxygen index (OI)</translation>
    </message>
    <message>
      <source>Índice de produção (IP)</source>
      <translation>Production index (PI)</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita (Ro)</source>
      <translation>Vitrinite reflectance (Ro)</translation>
    </message>
    <message>
      <source>Dados de perfuração</source>
      <translation>Drilling data</translation>
    </message>
    <message>
      <source>Taxa de penetração (ROP)</source>
      <translation>Rate of penetration (ROP)</translation>
    </message>
    <message>
      <source>Peso sobre a broca (WOB)</source>
      <translation>Weight on bit (WOB)</translation>
    </message>
    <message>
      <source>Gás total</source>
      <translation>Total gas</translation>
    </message>
    <message>
      <source>Peso da lama (perfil)</source>
      <translation>Mud weight (log)</translation>
    </message>
    <message>
      <source>Modelagem de bacias</source>
      <translation>Basin modelling</translation>
    </message>
    <message>
      <source>Temperatura modelada</source>
      <translation>Modelled temperature</translation>
    </message>
    <message>
      <source>Fluxo de calor modelado</source>
      <translation>Modelled heat flow</translation>
    </message>
    <message>
      <source>Porosidade modelada</source>
      <translation>Modelled porosity</translation>
    </message>
    <message>
      <source>Condutividade térmica modelada</source>
      <translation>Modelled thermal conductivity</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita modelada (EasyRo)</source>
      <translation>Modelled vitrinite reflectance (EasyRo)</translation>
    </message>
    <message>
      <source>Atributos do poço</source>
      <translation>Well attributes</translation>
    </message>
    <message>
      <source>Identificação do poço</source>
      <translation>Well identification</translation>
    </message>
    <message>
      <source>Nome do poço</source>
      <translation>Well name</translation>
    </message>
    <message>
      <source>Campo</source>
      <translation>Field</translation>
    </message>
    <message>
      <source>Operadora</source>
      <translation>Operator</translation>
    </message>
    <message>
      <source>Companhia de serviço</source>
      <translation>Service company</translation>
    </message>
    <message>
      <source>Localização</source>
      <translation>Location</translation>
    </message>
    <message>
      <source>Província</source>
      <translation>Province</translation>
    </message>
    <message>
      <source>Município</source>
      <translation>County</translation>
    </message>
    <message>
      <source>Estado</source>
      <translation>State</translation>
    </message>
    <message>
      <source>País</source>
      <translation>Country</translation>
    </message>
    <message>
      <source>Bacia</source>
      <translation>Basin</translation>
    </message>
    <message>
      <source>Bloco</source>
      <translation>Block</translation>
    </message>
    <message>
      <source>Sonda</source>
      <translation>Rig</translation>
    </message>
    <message>
      <source>Identificador único do poço (UWI)</source>
      <translation>Unique well identifier (UWI)</translation>
    </message>
    <message>
      <source>Número API</source>
      <translation>API number</translation>
    </message>
    <message>
      <source>Licença</source>
      <translation>Licence</translation>
    </message>
    <message>
      <source>Data de início da perfuração</source>
      <translation>Spud date</translation>
    </message>
    <message>
      <source>Posição do poço</source>
      <translation>Well position</translation>
    </message>
    <message>
      <source>Latitude</source>
      <translation>Latitude</translation>
    </message>
    <message>
      <source>Longitude</source>
      <translation>Longitude</translation>
    </message>
    <message>
      <source>Coordenada X (leste)</source>
      <translation>X coordinate (easting)</translation>
    </message>
    <message>
      <source>Coordenada Y (norte)</source>
      <translation>Y coordinate (northing)</translation>
    </message>
    <message>
      <source>Datum geodésico</source>
      <translation>Geodetic datum</translation>
    </message>
    <message>
      <source>Sistema de coordenadas horizontal</source>
      <translation>Horizontal coordinate system</translation>
    </message>
    <message>
      <source>Fuso UTM</source>
      <translation>UTM zone</translation>
    </message>
    <message>
      <source>Meridiano central</source>
      <translation>Central meridian</translation>
    </message>
    <message>
      <source>Cotas e referências de profundidade</source>
      <translation>Elevations and depth references</translation>
    </message>
    <message>
      <source>Elevação da mesa rotativa</source>
      <translation>Kelly bushing elevation</translation>
    </message>
    <message>
      <source>Elevação do terreno (BAP)</source>
      <translation>Ground level elevation</translation>
    </message>
    <message>
      <source>Elevação do piso da sonda</source>
      <translation>Derrick floor elevation</translation>
    </message>
    <message>
      <source>Datum permanente</source>
      <translation>Permanent datum</translation>
    </message>
    <message>
      <source>Elevação do datum permanente</source>
      <translation>Permanent datum elevation</translation>
    </message>
    <message>
      <source>Altura acima do datum permanente</source>
      <translation>Height above permanent datum</translation>
    </message>
    <message>
      <source>Referência das profundidades do perfil</source>
      <translation>Log depth reference</translation>
    </message>
    <message>
      <source>Referência das profundidades da perfuração</source>
      <translation>Drilling depth reference</translation>
    </message>
    <message>
      <source>Profundidades verticais</source>
      <translation>Vertical depths</translation>
    </message>
    <message>
      <source>Profundidade final</source>
      <translation>Total depth</translation>
    </message>
    <message>
      <source>Cabeçalho do perfil</source>
      <translation>Log header</translation>
    </message>
    <message>
      <source>Profundidade inicial</source>
      <translation>Start depth</translation>
    </message>
    <message>
      <source>Profundidade final do arquivo</source>
      <translation>Stop depth of the file</translation>
    </message>
    <message>
      <source>Intervalo de amostragem</source>
      <translation>Sampling interval</translation>
    </message>
    <message>
      <source>Valor nulo</source>
      <translation>Null value</translation>
    </message>
    <message>
      <source>Data da perfilagem</source>
      <translation>Logging date</translation>
    </message>
    <message>
      <source>Número da corrida</source>
      <translation>Run number</translation>
    </message>
    <message>
      <source>Topo do intervalo perfilado</source>
      <translation>Top of logged interval</translation>
    </message>
    <message>
      <source>Base do intervalo perfilado</source>
      <translation>Bottom of logged interval</translation>
    </message>
    <message>
      <source>Diâmetro da broca da corrida</source>
      <translation>Bit size of the run</translation>
    </message>
    <message>
      <source>Diâmetro do revestimento</source>
      <translation>Casing diameter</translation>
    </message>
    <message>
      <source>Profundidade da sapata do revestimento</source>
      <translation>Casing shoe depth</translation>
    </message>
    <message>
      <source>Temperatura de fundo (BHT)</source>
      <translation>Bottom hole temperature (BHT)</translation>
    </message>
    <message>
      <source>Hora de parada da circulação</source>
      <translation>Circulation stop time</translation>
    </message>
    <message>
      <source>Hora da ferramenta no fundo</source>
      <translation>Tool on bottom time</translation>
    </message>
    <message>
      <source>Fluido de perfuração</source>
      <translation>Drilling fluid</translation>
    </message>
    <message>
      <source>Tipo de fluido</source>
      <translation>Fluid type</translation>
    </message>
    <message>
      <source>Peso do fluido</source>
      <translation>Fluid weight</translation>
    </message>
    <message>
      <source>Viscosidade do fluido</source>
      <translation>Fluid viscosity</translation>
    </message>
    <message>
      <source>pH do fluido</source>
      <translation>Fluid pH</translation>
    </message>
    <message>
      <source>Perda de fluido (filtrado)</source>
      <translation>Fluid loss (filtrate)</translation>
    </message>
    <message>
      <source>Resistividade da lama (RM)</source>
      <translation>Mud resistivity (RM)</translation>
    </message>
    <message>
      <source>Temperatura da amostra de lama</source>
      <translation>Mud sample temperature</translation>
    </message>
    <message>
      <source>Resistividade do filtrado (RMF)</source>
      <translation>Mud filtrate resistivity (RMF)</translation>
    </message>
    <message>
      <source>Temperatura da amostra de filtrado</source>
      <translation>Filtrate sample temperature</translation>
    </message>
    <message>
      <source>Resistividade do reboco (RMC)</source>
      <translation>Mud cake resistivity (RMC)</translation>
    </message>
    <message>
      <source>Temperatura da amostra de reboco</source>
      <translation>Mud cake sample temperature</translation>
    </message>
    <message>
      <source>Parâmetros petrofísicos</source>
      <translation>Petrophysical parameters</translation>
    </message>
    <message>
      <source>Equação de saturação de água</source>
      <translation>Water saturation equation</translation>
    </message>
    <message>
      <source>Constantes de Archie</source>
      <translation>Archie constants</translation>
    </message>
    <message>
      <source>Fator de tortuosidade (a)</source>
      <translation>Tortuosity factor (a)</translation>
    </message>
    <message>
      <source>Expoente de cimentação (m)</source>
      <translation>Cementation exponent (m)</translation>
    </message>
    <message>
      <source>Parâmetros da matriz</source>
      <translation>Matrix parameters</translation>
    </message>
    <message>
      <source>Raios gama da matriz</source>
      <translation>Matrix gamma ray</translation>
    </message>
    <message>
      <source>Potencial espontâneo da matriz</source>
      <translation>Matrix spontaneous potential</translation>
    </message>
    <message>
      <source>Resistividade da matriz</source>
      <translation>Matrix resistivity</translation>
    </message>
    <message>
      <source>Tempo de trânsito da matriz</source>
      <translation>Matrix slowness</translation>
    </message>
    <message>
      <source>Densidade da matriz</source>
      <translation>Matrix density</translation>
    </message>
    <message>
      <source>Parâmetros do folhelho</source>
      <translation>Shale parameters</translation>
    </message>
    <message>
      <source>Raios gama do folhelho</source>
      <translation>Shale gamma ray</translation>
    </message>
    <message>
      <source>Potencial espontâneo do folhelho</source>
      <translation>Shale spontaneous potential</translation>
    </message>
    <message>
      <source>Resistividade do folhelho</source>
      <translation>Shale resistivity</translation>
    </message>
    <message>
      <source>Tempo de trânsito do folhelho</source>
      <translation>Shale slowness</translation>
    </message>
    <message>
      <source>Densidade do folhelho</source>
      <translation>Shale density</translation>
    </message>
    <message>
      <source>Parâmetros do fluido</source>
      <translation>Fluid parameters</translation>
    </message>
    <message>
      <source>Tempo de trânsito do fluido</source>
      <translation>Fluid slowness</translation>
    </message>
    <message>
      <source>Densidade do fluido</source>
      <translation>Fluid density</translation>
    </message>
    <message>
      <source>Resistividade da água de formação (RW)</source>
      <translation>Formation water resistivity (RW)</translation>
    </message>
    <message>
      <source>Temperatura de RW</source>
      <translation>RW temperature</translation>
    </message>
    <message>
      <source>Salinidade (sólidos totais dissolvidos)</source>
      <translation>Salinity (total dissolved solids)</translation>
    </message>
    <message>
      <source>Valores de corte</source>
      <translation>Cut-off values</translation>
    </message>
    <message>
      <source>Corte de volume de folhelho</source>
      <translation>Shale volume cut-off</translation>
    </message>
    <message>
      <source>Corte de porosidade</source>
      <translation>Porosity cut-off</translation>
    </message>
    <message>
      <source>Corte de saturação de água</source>
      <translation>Water saturation cut-off</translation>
    </message>
    <message>
      <source>Referências de profundidade e de tempo usadas como índice de perfis e tabelas.</source>
      <translation>Depth and time references used as the index of logs and tables.</translation>
    </message>
    <message>
      <source>Profundidade medida ao longo do poço (MD), a partir do datum indicado no índice.</source>
      <translation>Depth measured along the well (MD), from the datum given in the index.</translation>
    </message>
    <message>
      <source>Profundidade vertical verdadeira (TVD), a partir do datum indicado no índice (mesa rotativa, nível do mar ou terreno).</source>
      <translation>True vertical depth (TVD), from the datum given in the index (rotary table, sea level or ground).</translation>
    </message>
    <message>
      <source>Tempo de aquisição ou tempo decorrido de um registro indexado em tempo.</source>
      <translation>Acquisition time or elapsed time of a time-indexed record.</translation>
    </message>
    <message>
      <source>Tempo sísmico de ida e volta correspondente à profundidade.</source>
      <translation>Seismic two-way time corresponding to the depth.</translation>
    </message>
    <message>
      <source>Tempo sísmico de ida (check-shot, VSP) correspondente à profundidade.</source>
      <translation>Seismic one-way time (check-shot, VSP) corresponding to the depth.</translation>
    </message>
    <message>
      <source>Medidas de direcional: azimute, inclinação e afastamentos.</source>
      <translation>Directional survey measurements: azimuth, inclination and offsets.</translation>
    </message>
    <message>
      <source>Azimute do poço em relação ao norte, medido nas estações de direcional.</source>
      <translation>Well azimuth from north, measured at the survey stations.</translation>
    </message>
    <message>
      <source>Inclinação do poço em relação à vertical, medida nas estações de direcional.</source>
      <translation>Well inclination from the vertical, measured at the survey stations.</translation>
    </message>
    <message>
      <source>Deslocamento do poço para o norte (negativo para o sul) em relação à cabeça do poço.</source>
      <translation>Northward displacement of the well (negative to the south) from the wellhead.</translation>
    </message>
    <message>
      <source>Deslocamento do poço para o leste (negativo para o oeste) em relação à cabeça do poço.</source>
      <translation>Eastward displacement of the well (negative to the west) from the wellhead.</translation>
    </message>
    <message>
      <source>Medidas de perfilagem a cabo e durante a perfuração (LWD/MWD).</source>
      <translation>Wireline and while-drilling (LWD/MWD) measurements.</translation>
    </message>
    <message>
      <source>Perfis de raios gama total e espectral.</source>
      <translation>Total and spectral gamma ray logs.</translation>
    </message>
    <message>
      <source>Radioatividade natural total da formação (GR), em unidades API.</source>
      <translation>Total natural radioactivity of the formation (GR), in API units.</translation>
    </message>
    <message>
      <source>Raios gama computado a partir do potássio e do tório da espectrometria, sem a contribuição do urânio.</source>
      <translation>Gamma ray computed from the spectrometry's potassium and thorium, without the uranium contribution.</translation>
    </message>
    <message>
      <source>Teores de potássio, tório e urânio obtidos da espectrometria de raios gama.</source>
      <translation>Potassium, thorium and uranium contents from gamma ray spectrometry.</translation>
    </message>
    <message>
      <source>Teor de potássio da formação obtido da espectrometria de raios gama.</source>
      <translation>Potassium content of the formation from gamma ray spectrometry.</translation>
    </message>
    <message>
      <source>Teor de tório da formação obtido da espectrometria de raios gama.</source>
      <translation>Thorium content of the formation from gamma ray spectrometry.</translation>
    </message>
    <message>
      <source>Teor de urânio da formação obtido da espectrometria de raios gama.</source>
      <translation>Uranium content of the formation from gamma ray spectrometry.</translation>
    </message>
    <message>
      <source>Diâmetro do poço medido (cáliper) e diâmetro nominal da broca.</source>
      <translation>Measured borehole diameter (caliper) and nominal bit size.</translation>
    </message>
    <message>
      <source>Diâmetro do poço medido pelos braços do cáliper.</source>
      <translation>Borehole diameter measured by the caliper arms.</translation>
    </message>
    <message>
      <source>Diâmetro nominal da broca (BS) ao longo do poço.</source>
      <translation>Nominal bit size (BS) along the well.</translation>
    </message>
    <message>
      <source>Medidas da ferramenta de densidade (gama-gama): densidade total, correção e fator fotoelétrico.</source>
      <translation>Density (gamma-gamma) tool measurements: bulk density, correction and photoelectric factor.</translation>
    </message>
    <message>
      <source>Densidade total (bulk density) da formação.</source>
      <translation>Bulk density of the formation.</translation>
    </message>
    <message>
      <source>Correção aplicada à densidade total pela compensação do reboco e da rugosidade do poço.</source>
      <translation>Correction applied to the bulk density for mud cake and borehole rugosity.</translation>
    </message>
    <message>
      <source>Índice de absorção fotoelétrica da formação, indicador de litologia.</source>
      <translation>Photoelectric absorption index of the formation, a lithology indicator.</translation>
    </message>
    <message>
      <source>Medidas das ferramentas de nêutrons: porosidade neutrônica, razões e contagens, seção de choque.</source>
      <translation>Neutron tool measurements: neutron porosity, ratios and counts, capture cross section.</translation>
    </message>
    <message>
      <source>Porosidade aparente obtida do perfil neutrônico, normalmente na matriz calcário.</source>
      <translation>Apparent porosity from the neutron log, usually in limestone matrix.</translation>
    </message>
    <message>
      <source>Razão entre as contagens dos detectores próximo e distante da ferramenta de nêutrons.</source>
      <translation>Ratio of the near and far detector counts of the neutron tool.</translation>
    </message>
    <message>
      <source>Taxa de contagem do detector próximo da ferramenta de nêutrons.</source>
      <translation>Count rate of the near detector of the neutron tool.</translation>
    </message>
    <message>
      <source>Taxa de contagem do detector distante da ferramenta de nêutrons.</source>
      <translation>Count rate of the far detector of the neutron tool.</translation>
    </message>
    <message>
      <source>Seção de choque macroscópica de captura de nêutrons termais da formação (nêutron pulsado), em unidades de captura (c.u.).</source>
      <translation>Macroscopic thermal neutron capture cross section of the formation (pulsed neutron), in capture units (c.u.).</translation>
    </message>
    <message>
      <source>Tempos de trânsito compressional, cisalhante e Stoneley, velocidades, propriedades elásticas e perfil de cimentação.</source>
      <translation>Compressional, shear and Stoneley slownesses, velocities, elastic properties and cement bond log.</translation>
    </message>
    <message>
      <source>Vagarosidade da onda compressional na formação (perfil sônico).</source>
      <translation>Compressional wave slowness in the formation (sonic log).</translation>
    </message>
    <message>
      <source>Vagarosidade da onda cisalhante na formação (perfil sônico dipolar).</source>
      <translation>Shear wave slowness in the formation (dipole sonic log).</translation>
    </message>
    <message>
      <source>Vagarosidade da onda Stoneley (onda de tubo), indicadora de fraturas e permeabilidade.</source>
      <translation>Stoneley (tube) wave slowness, an indicator of fractures and permeability.</translation>
    </message>
    <message>
      <source>Velocidade da onda compressional na formação.</source>
      <translation>Compressional wave velocity in the formation.</translation>
    </message>
    <message>
      <source>Velocidade da onda cisalhante na formação.</source>
      <translation>Shear wave velocity in the formation.</translation>
    </message>
    <message>
      <source>Razão entre as velocidades compressional e cisalhante.</source>
      <translation>Ratio of the compressional and shear velocities.</translation>
    </message>
    <message>
      <source>Razão de Poisson dinâmica obtida das velocidades compressional e cisalhante.</source>
      <translation>Dynamic Poisson's ratio from the compressional and shear velocities.</translation>
    </message>
    <message>
      <source>Produto da densidade pela velocidade compressional.</source>
      <translation>Product of the density and the compressional velocity.</translation>
    </message>
    <message>
      <source>Amplitude do primeiro sinal acústico no revestimento, usada na avaliação da cimentação.</source>
      <translation>Amplitude of the first acoustic arrival in the casing, used to evaluate the cement bond.</translation>
    </message>
    <message>
      <source>Perfis de resistividade por profundidade de investigação: profunda, média, rasa e microrresistividade.</source>
      <translation>Resistivity logs by depth of investigation: deep, medium, shallow and microresistivity.</translation>
    </message>
    <message>
      <source>Resistividade de maior profundidade de investigação (indução ou laterolog profundo), próxima da resistividade verdadeira da formação (RT).</source>
      <translation>Resistivity of deepest investigation (deep induction or laterolog), close to the true formation resistivity (RT).</translation>
    </message>
    <message>
      <source>Resistividade de profundidade de investigação intermediária (indução média).</source>
      <translation>Resistivity of intermediate investigation (medium induction).</translation>
    </message>
    <message>
      <source>Resistividade de pequena profundidade de investigação (laterolog raso, SFL, normal curta).</source>
      <translation>Resistivity of shallow investigation (shallow laterolog, SFL, short normal).</translation>
    </message>
    <message>
      <source>Resistividade da zona lavada (RXO) medida por ferramentas de patim (MSFL, microlog, microlaterolog).</source>
      <translation>Flushed zone resistivity (RXO) measured by pad tools (MSFL, microlog, microlaterolog).</translation>
    </message>
    <message>
      <source>Resistividade do fluido de perfuração medida continuamente no poço.</source>
      <translation>Drilling fluid resistivity measured continuously in the well.</translation>
    </message>
    <message>
      <source>Condutividade da formação medida pelas ferramentas de indução.</source>
      <translation>Formation conductivity measured by induction tools.</translation>
    </message>
    <message>
      <source>Condutividade medida pelo arranjo de espaçamento longo da indução (investigação profunda).</source>
      <translation>Conductivity measured by the long-spacing induction array (deep investigation).</translation>
    </message>
    <message>
      <source>Condutividade medida pelo arranjo de espaçamento curto da indução (investigação média).</source>
      <translation>Conductivity measured by the short-spacing induction array (medium investigation).</translation>
    </message>
    <message>
      <source>Diferença de potencial natural entre um eletrodo no poço e a superfície.</source>
      <translation>Natural potential difference between an electrode in the well and the surface.</translation>
    </message>
    <message>
      <source>Temperatura medida no poço (perfil de temperatura ou temperatura de fundo registrada).</source>
      <translation>Temperature measured in the well (temperature log or recorded bottom temperature).</translation>
    </message>
    <message>
      <source>Pressão de poros medida por testadores de formação a cabo ou durante a perfuração.</source>
      <translation>Pore pressure measured by wireline or while-drilling formation testers.</translation>
    </message>
    <message>
      <source>Porosidades, volumes de fluido e tempo de relaxação da ressonância magnética.</source>
      <translation>Porosities, fluid volumes and relaxation time from magnetic resonance.</translation>
    </message>
    <message>
      <source>Porosidade total da ressonância magnética.</source>
      <translation>Total porosity from magnetic resonance.</translation>
    </message>
    <message>
      <source>Porosidade efetiva da ressonância magnética (sem a água ligada às argilas).</source>
      <translation>Effective porosity from magnetic resonance (without the clay-bound water).</translation>
    </message>
    <message>
      <source>Volume de fluido ligado (irredutível) obtido da ressonância magnética.</source>
      <translation>Bound (irreducible) fluid volume from magnetic resonance.</translation>
    </message>
    <message>
      <source>Volume de fluido livre (móvel) obtido da ressonância magnética.</source>
      <translation>Free (movable) fluid volume from magnetic resonance.</translation>
    </message>
    <message>
      <source>Média logarítmica da distribuição do tempo de relaxação transversal T2.</source>
      <translation>Logarithmic mean of the transverse relaxation time T2 distribution.</translation>
    </message>
    <message>
      <source>Medidas operacionais da perfilagem: tensão, velocidade do cabo e localizador de luvas.</source>
      <translation>Operational logging measurements: tension, cable speed and casing collar locator.</translation>
    </message>
    <message>
      <source>Tensão no cabo de perfilagem (na superfície ou na cabeça da ferramenta).</source>
      <translation>Logging cable tension (at surface or at the tool head).</translation>
    </message>
    <message>
      <source>Velocidade de deslocamento da ferramenta durante a perfilagem.</source>
      <translation>Tool speed while logging.</translation>
    </message>
    <message>
      <source>Sinal do localizador de luvas do revestimento, usado para correlação de profundidade.</source>
      <translation>Casing collar locator signal, used for depth correlation.</translation>
    </message>
    <message>
      <source>Resultados de interpretação petrofísica: porosidades, saturações, argilosidade, permeabilidade e net pay.</source>
      <translation>Petrophysical interpretation results: porosities, saturations, shaliness, permeability and net pay.</translation>
    </message>
    <message>
      <source>Porosidade da formação calculada a partir de perfis, por exemplo a porosidade-densidade (PHID).</source>
      <translation>Formation porosity computed from logs, for example density porosity (PHID).</translation>
    </message>
    <message>
      <source>Porosidade total da formação, incluindo a água ligada às argilas.</source>
      <translation>Total formation porosity, including the clay-bound water.</translation>
    </message>
    <message>
      <source>Porosidade efetiva da formação, descontada a contribuição das argilas.</source>
      <translation>Effective formation porosity, less the clay contribution.</translation>
    </message>
    <message>
      <source>Porosidade da formação calculada a partir do perfil sônico.</source>
      <translation>Formation porosity computed from the sonic log.</translation>
    </message>
    <message>
      <source>Fração do volume poroso ocupada por água na zona virgem.</source>
      <translation>Fraction of the pore volume filled with water in the virgin zone.</translation>
    </message>
    <message>
      <source>Fração do volume poroso ocupada por água (filtrado) na zona lavada.</source>
      <translation>Fraction of the pore volume filled with water (filtrate) in the flushed zone.</translation>
    </message>
    <message>
      <source>Volume de água por volume de rocha: porosidade vezes saturação de água.</source>
      <translation>Water volume per rock volume: porosity times water saturation.</translation>
    </message>
    <message>
      <source>Fração volumétrica de folhelho (argilosidade) da formação.</source>
      <translation>Volume fraction of shale (shaliness) of the formation.</translation>
    </message>
    <message>
      <source>Permeabilidade da formação estimada ou medida.</source>
      <translation>Estimated or measured formation permeability.</translation>
    </message>
    <message>
      <source>Resistividade da água de formação (RW) corrigida para a temperatura de cada ponto.</source>
      <translation>Formation water resistivity (RW) corrected to the temperature of each point.</translation>
    </message>
    <message>
      <source>Resistividade da água calculada pela equação de Archie supondo saturação de água igual a 1.</source>
      <translation>Water resistivity computed with Archie's equation for a water saturation of 1.</translation>
    </message>
    <message>
      <source>Curva de flags (0/1) para sinalizar pontos com recurso recuperável, utilizada para estimativa do NetPay.</source>
      <translation>Flag curve (0/1) marking points with recoverable resource, used to estimate the net pay.</translation>
    </message>
    <message>
      <source>Curva de NetPay. Nela é apresentado o acumulado da coluna de recurso recuperável conforme a profundidade aumenta.</source>
      <translation>Net pay curve: the accumulated recoverable resource column as depth increases.</translation>
    </message>
    <message>
      <source>Descrições geológicas associadas à profundidade: litologia, fácies, bioestratigrafia, indícios de hidrocarbonetos, marcadores e camadas.</source>
      <translation>Geological descriptions along depth: lithology, facies, biostratigraphy, hydrocarbon shows, markers and layers.</translation>
    </message>
    <message>
      <source>Identificadores das litologias do catálogo de litologias do projeto.</source>
      <translation>Identifiers of the lithologies of the project's lithology catalogue.</translation>
    </message>
    <message>
      <source>Códigos ou nomes de litologia de uma fonte externa (arquivos importados), a serem traduzidos por um mapeamento de litologias.</source>
      <translation>Lithology codes or names from an external source (imported files), translated by a lithology mapping.</translation>
    </message>
    <message>
      <source>Códigos ou nomes de fácies (litofácies, eletrofácies) ao longo do poço.</source>
      <translation>Facies codes or names (lithofacies, electrofacies) along the well.</translation>
    </message>
    <message>
      <source>Biozonas ou unidades bioestratigráficas por intervalo de profundidade.</source>
      <translation>Biozones or biostratigraphic units by depth interval.</translation>
    </message>
    <message>
      <source>Indícios de hidrocarbonetos (IHC) por intervalo: tipo, origem e amostra.</source>
      <translation>Hydrocarbon shows (IHC) by interval: type, origin and sample.</translation>
    </message>
    <message>
      <source>Tipo do indício de hidrocarboneto observado no intervalo.</source>
      <translation>Type of the hydrocarbon show observed in the interval.</translation>
    </message>
    <message>
      <source>Origem da observação do indício de hidrocarboneto (calha, testemunho, teste etc.).</source>
      <translation>Origin of the hydrocarbon show observation (cuttings, core, test etc.).</translation>
    </message>
    <message>
      <source>Amostra em que o indício de hidrocarboneto foi observado.</source>
      <translation>Sample in which the hydrocarbon show was observed.</translation>
    </message>
    <message>
      <source>Dados internos dos marcadores do catálogo de marcadores e camadas.</source>
      <translation>Internal data of the markers of the marker and layer catalogue.</translation>
    </message>
    <message>
      <source>Dados internos das camadas do catálogo de marcadores e camadas.</source>
      <translation>Internal data of the layers of the marker and layer catalogue.</translation>
    </message>
    <message>
      <source>Análises geoquímicas de rocha: carbono orgânico, pirólise e maturação térmica.</source>
      <translation>Rock geochemical analyses: organic carbon, pyrolysis and thermal maturity.</translation>
    </message>
    <message>
      <source>Teor de carbono orgânico total da rocha, em porcentagem do peso.</source>
      <translation>Total organic carbon content of the rock, in weight percent.</translation>
    </message>
    <message>
      <source>Parâmetros da pirólise Rock-Eval: S1, S2, S3, Tmáx e índices derivados.</source>
      <translation>Rock-Eval pyrolysis parameters: S1, S2, S3, Tmax and derived indices.</translation>
    </message>
    <message>
      <source>Hidrocarbonetos livres liberados na pirólise até 300 °C, em mg HC por g de rocha.</source>
      <translation>Free hydrocarbons released by pyrolysis up to 300 °C, in mg HC per g of rock.</translation>
    </message>
    <message>
      <source>Hidrocarbonetos gerados pelo craqueamento do querogênio na pirólise, em mg HC por g de rocha.</source>
      <translation>Hydrocarbons generated by kerogen cracking during pyrolysis, in mg HC per g of rock.</translation>
    </message>
    <message>
      <source>CO2 liberado pela matéria orgânica na pirólise, em mg CO2 por g de rocha.</source>
      <translation>CO2 released by the organic matter during pyrolysis, in mg CO2 per g of rock.</translation>
    </message>
    <message>
      <source>Temperatura de máxima geração de hidrocarbonetos do pico S2, indicadora de maturação.</source>
      <translation>Temperature of maximum hydrocarbon generation of the S2 peak, a maturity indicator.</translation>
    </message>
    <message>
      <source>Razão S2/COT, em mg HC por g de carbono orgânico.</source>
      <translation>S2/TOC ratio, in mg HC per g of organic carbon.</translation>
    </message>
    <message>
      <source>Razão S3/COT, em mg CO2 por g de carbono orgânico.</source>
      <translation>S3/TOC ratio, in mg CO2 per g of organic carbon.</translation>
    </message>
    <message>
      <source>Razão S1/(S1+S2), indicadora da conversão do querogênio em hidrocarbonetos.</source>
      <translation>S1/(S1+S2) ratio, an indicator of kerogen conversion into hydrocarbons.</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita medida, indicadora de maturação térmica, em porcentagem.</source>
      <translation>Measured vitrinite reflectance, a thermal maturity indicator, in percent.</translation>
    </message>
    <message>
      <source>Parâmetros de perfuração e de perfilagem de lama registrados ao longo do poço.</source>
      <translation>Drilling and mud logging parameters recorded along the well.</translation>
    </message>
    <message>
      <source>Velocidade de avanço da broca.</source>
      <translation>Bit penetration rate.</translation>
    </message>
    <message>
      <source>Peso aplicado sobre a broca durante a perfuração.</source>
      <translation>Weight applied on the bit while drilling.</translation>
    </message>
    <message>
      <source>Teor de gás total no fluido de perfuração registrado pela perfilagem de lama.</source>
      <translation>Total gas content in the drilling fluid recorded by mud logging.</translation>
    </message>
    <message>
      <source>Densidade do fluido de perfuração registrada ao longo da perfuração.</source>
      <translation>Drilling fluid density recorded while drilling.</translation>
    </message>
    <message>
      <source>Perfis calculados pela modelagem de bacias.</source>
      <translation>Logs computed by basin modelling.</translation>
    </message>
    <message>
      <source>Temperatura calculada pela modelagem de bacias.</source>
      <translation>Temperature computed by basin modelling.</translation>
    </message>
    <message>
      <source>Fluxo de calor calculado pela modelagem de bacias.</source>
      <translation>Heat flow computed by basin modelling.</translation>
    </message>
    <message>
      <source>Porosidade calculada pela modelagem de bacias.</source>
      <translation>Porosity computed by basin modelling.</translation>
    </message>
    <message>
      <source>Condutividade térmica calculada pela modelagem de bacias.</source>
      <translation>Thermal conductivity computed by basin modelling.</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita calculada pela modelagem de bacias (EasyRo).</source>
      <translation>Vitrinite reflectance computed by basin modelling (EasyRo).</translation>
    </message>
    <message>
      <source>Informações do cabeçalho de arquivos de perfis e atributos gerais do poço.</source>
      <translation>Log file header information and general well attributes.</translation>
    </message>
    <message>
      <source>Nome, campo, operadora e demais dados de identificação do poço.</source>
      <translation>Name, field, operator and other identification data of the well.</translation>
    </message>
    <message>
      <source>Nome do poço.</source>
      <translation>Well name.</translation>
    </message>
    <message>
      <source>Nome do campo de petróleo ou gás.</source>
      <translation>Name of the oil or gas field.</translation>
    </message>
    <message>
      <source>Empresa operadora do poço.</source>
      <translation>Operating company of the well.</translation>
    </message>
    <message>
      <source>Companhia de serviço que realizou a perfilagem.</source>
      <translation>Service company that ran the logs.</translation>
    </message>
    <message>
      <source>Descrição da localização do poço.</source>
      <translation>Description of the well location.</translation>
    </message>
    <message>
      <source>Província (divisão administrativa) do poço.</source>
      <translation>Province (administrative division) of the well.</translation>
    </message>
    <message>
      <source>Município ou condado do poço.</source>
      <translation>Municipality or county of the well.</translation>
    </message>
    <message>
      <source>Estado ou unidade da federação do poço.</source>
      <translation>State of the well.</translation>
    </message>
    <message>
      <source>País do poço.</source>
      <translation>Country of the well.</translation>
    </message>
    <message>
      <source>Bacia sedimentar do poço.</source>
      <translation>Sedimentary basin of the well.</translation>
    </message>
    <message>
      <source>Bloco exploratório ou concessão do poço.</source>
      <translation>Exploration block or concession of the well.</translation>
    </message>
    <message>
      <source>Sonda de perfuração do poço.</source>
      <translation>Drilling rig of the well.</translation>
    </message>
    <message>
      <source>Identificador único do poço.</source>
      <translation>Unique well identifier.</translation>
    </message>
    <message>
      <source>Número API do poço.</source>
      <translation>API number of the well.</translation>
    </message>
    <message>
      <source>Número da licença do poço.</source>
      <translation>Licence number of the well.</translation>
    </message>
    <message>
      <source>Data de início da perfuração do poço (spud), no formato AAAA-MM-DD.</source>
      <translation>Spud date of the well, as YYYY-MM-DD.</translation>
    </message>
    <message>
      <source>Coordenadas da cabeça do poço e seu sistema de referência.</source>
      <translation>Wellhead coordinates and their reference system.</translation>
    </message>
    <message>
      <source>Latitude da cabeça do poço, em graus decimais (negativa no hemisfério sul).</source>
      <translation>Wellhead latitude, in decimal degrees (negative in the southern hemisphere).</translation>
    </message>
    <message>
      <source>Longitude da cabeça do poço, em graus decimais (negativa a oeste de Greenwich).</source>
      <translation>Wellhead longitude, in decimal degrees (negative west of Greenwich).</translation>
    </message>
    <message>
      <source>Coordenada leste (UTM ou projetada) da cabeça do poço.</source>
      <translation>Easting (UTM or projected) of the wellhead.</translation>
    </message>
    <message>
      <source>Coordenada norte (UTM ou projetada) da cabeça do poço.</source>
      <translation>Northing (UTM or projected) of the wellhead.</translation>
    </message>
    <message>
      <source>Datum geodésico das coordenadas do poço (por exemplo SAD69, SIRGAS2000, WGS84).</source>
      <translation>Geodetic datum of the well coordinates (for example SAD69, SIRGAS2000, WGS84).</translation>
    </message>
    <message>
      <source>Sistema de coordenadas horizontal das coordenadas X e Y (por exemplo UTM).</source>
      <translation>Horizontal coordinate system of the X and Y coordinates (for example UTM).</translation>
    </message>
    <message>
      <source>Número do fuso UTM das coordenadas X e Y.</source>
      <translation>UTM zone number of the X and Y coordinates.</translation>
    </message>
    <message>
      <source>Meridiano central da projeção UTM, em graus.</source>
      <translation>Central meridian of the UTM projection, in degrees.</translation>
    </message>
    <message>
      <source>Altura da mesa rotativa (kelly bushing) em relação ao nível do mar.</source>
      <translation>Rotary table (kelly bushing) height above sea level.</translation>
    </message>
    <message>
      <source>Elevação do terreno (ou da base do adaptador de produção) em relação ao nível do mar.</source>
      <translation>Ground (or production adapter base) elevation above sea level.</translation>
    </message>
    <message>
      <source>Elevação do piso da sonda (derrick floor) em relação ao nível do mar.</source>
      <translation>Derrick floor elevation above sea level.</translation>
    </message>
    <message>
      <source>Datum permanente das elevações (por exemplo terreno ou nível do mar).</source>
      <translation>Permanent datum of the elevations (for example ground or sea level).</translation>
    </message>
    <message>
      <source>Elevação do datum permanente em relação ao nível do mar.</source>
      <translation>Elevation of the permanent datum above sea level.</translation>
    </message>
    <message>
      <source>Altura da referência das profundidades acima do datum permanente.</source>
      <translation>Height of the depth reference above the permanent datum.</translation>
    </message>
    <message>
      <source>Referência a partir da qual as profundidades do perfil foram medidas (mesa rotativa, kelly bushing, terreno, nível do mar).</source>
      <translation>Reference from which the log depths were measured (rotary table, kelly bushing, ground, sea level).</translation>
    </message>
    <message>
      <source>Referência a partir da qual as profundidades da perfuração foram medidas.</source>
      <translation>Reference from which the drilling depths were measured.</translation>
    </message>
    <message>
      <source>Indica se as profundidades do arquivo são verticais verdadeiras (valores "yes" ou "true").</source>
      <translation>Whether the depths of the file are true vertical depths (values "yes" or "true").</translation>
    </message>
    <message>
      <source>Profundidade final do poço (sondador ou perfilagem).</source>
      <translation>Total depth of the well (driller or logger).</translation>
    </message>
    <message>
      <source>Intervalo, amostragem e condições da corrida de perfilagem.</source>
      <translation>Interval, sampling and conditions of the logging run.</translation>
    </message>
    <message>
      <source>Primeiro valor do índice do arquivo de perfis.</source>
      <translation>First index value of the log file.</translation>
    </message>
    <message>
      <source>Último valor do índice do arquivo de perfis.</source>
      <translation>Last index value of the log file.</translation>
    </message>
    <message>
      <source>Passo entre amostras consecutivas do índice (zero quando irregular).</source>
      <translation>Step between consecutive index samples (zero when irregular).</translation>
    </message>
    <message>
      <source>Valor que indica ausência de dado no arquivo de perfis.</source>
      <translation>Value that marks missing data in the log file.</translation>
    </message>
    <message>
      <source>Data em que o perfil foi registrado, como escrita no arquivo.</source>
      <translation>Date on which the log was recorded, as written in the file.</translation>
    </message>
    <message>
      <source>Número da corrida de perfilagem.</source>
      <translation>Logging run number.</translation>
    </message>
    <message>
      <source>Profundidade do topo do intervalo perfilado.</source>
      <translation>Depth of the top of the logged interval.</translation>
    </message>
    <message>
      <source>Profundidade da base do intervalo perfilado.</source>
      <translation>Depth of the bottom of the logged interval.</translation>
    </message>
    <message>
      <source>Diâmetro da broca no intervalo perfilado.</source>
      <translation>Bit size over the logged interval.</translation>
    </message>
    <message>
      <source>Diâmetro do último revestimento descido.</source>
      <translation>Diameter of the last casing run.</translation>
    </message>
    <message>
      <source>Profundidade da base do último revestimento (sondador ou perfilagem).</source>
      <translation>Depth of the shoe of the last casing (driller or logger).</translation>
    </message>
    <message>
      <source>Temperatura máxima registrada no fundo do poço.</source>
      <translation>Maximum temperature recorded at the bottom of the well.</translation>
    </message>
    <message>
      <source>Data e hora em que a circulação do fluido de perfuração parou.</source>
      <translation>Date and time at which the drilling fluid circulation stopped.</translation>
    </message>
    <message>
      <source>Data e hora em que a ferramenta de perfilagem chegou ao fundo.</source>
      <translation>Date and time at which the logging tool reached the bottom.</translation>
    </message>
    <message>
      <source>Propriedades do fluido de perfuração no momento da perfilagem.</source>
      <translation>Drilling fluid properties at the time of logging.</translation>
    </message>
    <message>
      <source>Tipo do fluido de perfuração (base água, base óleo etc.).</source>
      <translation>Type of drilling fluid (water based, oil based etc.).</translation>
    </message>
    <message>
      <source>Densidade do fluido de perfuração.</source>
      <translation>Drilling fluid density.</translation>
    </message>
    <message>
      <source>Viscosidade do fluido de perfuração (Marsh, em segundos, ou em cP).</source>
      <translation>Drilling fluid viscosity (Marsh, in seconds, or in cP).</translation>
    </message>
    <message>
      <source>pH do fluido de perfuração.</source>
      <translation>Drilling fluid pH.</translation>
    </message>
    <message>
      <source>Volume de filtrado perdido no ensaio API do fluido de perfuração.</source>
      <translation>Filtrate volume lost in the API test of the drilling fluid.</translation>
    </message>
    <message>
      <source>Resistividade do fluido de perfuração medida na amostra, na temperatura da amostra.</source>
      <translation>Drilling fluid resistivity measured on the sample, at the sample temperature.</translation>
    </message>
    <message>
      <source>Temperatura em que a resistividade da lama foi medida.</source>
      <translation>Temperature at which the mud resistivity was measured.</translation>
    </message>
    <message>
      <source>Resistividade do filtrado da lama, na temperatura da amostra.</source>
      <translation>Mud filtrate resistivity, at the sample temperature.</translation>
    </message>
    <message>
      <source>Temperatura em que a resistividade do filtrado foi medida.</source>
      <translation>Temperature at which the filtrate resistivity was measured.</translation>
    </message>
    <message>
      <source>Resistividade do reboco da lama, na temperatura da amostra.</source>
      <translation>Mud cake resistivity, at the sample temperature.</translation>
    </message>
    <message>
      <source>Temperatura em que a resistividade do reboco foi medida.</source>
      <translation>Temperature at which the mud cake resistivity was measured.</translation>
    </message>
    <message>
      <source>Parâmetros de zona usados na análise petrofísica: constantes de Archie, matriz, folhelho, fluido e valores de corte.</source>
      <translation>Zone parameters used in the petrophysical analysis: Archie constants, matrix, shale, fluid and cut-off values.</translation>
    </message>
    <message>
      <source>Equações de saturação de água disponíveis para a zona, separadas por vírgula.</source>
      <translation>Water saturation equations available for the zone, separated by commas.</translation>
    </message>
    <message>
      <source>Fator de tortuosidade e expoente de cimentação da equação de Archie.</source>
      <translation>Tortuosity factor and cementation exponent of Archie's equation.</translation>
    </message>
    <message>
      <source>Fator de tortuosidade da equação de Archie.</source>
      <translation>Tortuosity factor of Archie's equation.</translation>
    </message>
    <message>
      <source>Expoente de cimentação da equação de Archie.</source>
      <translation>Cementation exponent of Archie's equation.</translation>
    </message>
    <message>
      <source>Leituras dos perfis na matriz limpa da rocha.</source>
      <translation>Log readings in the clean rock matrix.</translation>
    </message>
    <message>
      <source>Raios gama da matriz limpa.</source>
      <translation>Gamma ray of the clean matrix.</translation>
    </message>
    <message>
      <source>Potencial espontâneo da matriz limpa.</source>
      <translation>Spontaneous potential of the clean matrix.</translation>
    </message>
    <message>
      <source>Resistividade da matriz.</source>
      <translation>Matrix resistivity.</translation>
    </message>
    <message>
      <source>Tempo de trânsito compressional da matriz.</source>
      <translation>Compressional slowness of the matrix.</translation>
    </message>
    <message>
      <source>Densidade da matriz da rocha.</source>
      <translation>Density of the rock matrix.</translation>
    </message>
    <message>
      <source>Leituras dos perfis em folhelho.</source>
      <translation>Log readings in shale.</translation>
    </message>
    <message>
      <source>Raios gama do folhelho.</source>
      <translation>Shale gamma ray.</translation>
    </message>
    <message>
      <source>Potencial espontâneo do folhelho (linha base dos folhelhos).</source>
      <translation>Shale spontaneous potential (shale base line).</translation>
    </message>
    <message>
      <source>Resistividade do folhelho.</source>
      <translation>Shale resistivity.</translation>
    </message>
    <message>
      <source>Tempo de trânsito compressional do folhelho.</source>
      <translation>Compressional slowness of the shale.</translation>
    </message>
    <message>
      <source>Densidade do folhelho.</source>
      <translation>Shale density.</translation>
    </message>
    <message>
      <source>Propriedades do fluido dos poros e da água de formação.</source>
      <translation>Properties of the pore fluid and of the formation water.</translation>
    </message>
    <message>
      <source>Tempo de trânsito compressional do fluido dos poros.</source>
      <translation>Compressional slowness of the pore fluid.</translation>
    </message>
    <message>
      <source>Densidade do fluido dos poros.</source>
      <translation>Density of the pore fluid.</translation>
    </message>
    <message>
      <source>Resistividade da água de formação na temperatura TRW.</source>
      <translation>Formation water resistivity at the temperature TRW.</translation>
    </message>
    <message>
      <source>Temperatura em que a resistividade da água de formação (RW) foi medida.</source>
      <translation>Temperature at which the formation water resistivity (RW) was measured.</translation>
    </message>
    <message>
      <source>Teor de sólidos totais dissolvidos (salinidade) da água de formação.</source>
      <translation>Total dissolved solids content (salinity) of the formation water.</translation>
    </message>
    <message>
      <source>Valores de corte de argilosidade, porosidade e saturação para o cálculo do net pay.</source>
      <translation>Cut-off values of shaliness, porosity and saturation for the net pay computation.</translation>
    </message>
    <message>
      <source>Volume de folhelho máximo de um ponto com recurso recuperável.</source>
      <translation>Maximum shale volume of a point with recoverable resource.</translation>
    </message>
    <message>
      <source>Porosidade efetiva mínima de um ponto com recurso recuperável.</source>
      <translation>Minimum effective porosity of a point with recoverable resource.</translation>
    </message>
    <message>
      <source>Saturação de água máxima de um ponto com recurso recuperável.</source>
      <translation>Maximum water saturation of a point with recoverable resource.</translation>
    </message>
    <message>
      <source>Comprimento</source>
      <translation>Length</translation>
    </message>
    <message>
      <source>Densidade</source>
      <translation>Density</translation>
    </message>
    <message>
      <source>Fração / porosidade</source>
      <translation>Fraction / porosity</translation>
    </message>
    <message>
      <source>Vagarosidade</source>
      <translation>Slowness</translation>
    </message>
    <message>
      <source>Velocidade</source>
      <translation>Velocity</translation>
    </message>
    <message>
      <source>Temperatura</source>
      <translation>Temperature</translation>
    </message>
    <message>
      <source>Pressão</source>
      <translation>Pressure</translation>
    </message>
    <message>
      <source>Ângulo</source>
      <translation>Angle</translation>
    </message>
    <message>
      <source>Fluxo de calor</source>
      <translation>Heat flow</translation>
    </message>
    <message>
      <source>Condutividade térmica</source>
      <translation>Thermal conductivity</translation>
    </message>
    <message>
      <source>Produção de calor radiogênico</source>
      <translation>Radiogenic heat production</translation>
    </message>
    <message>
      <source>Gradiente geotérmico</source>
      <translation>Geothermal gradient</translation>
    </message>
    <message>
      <source>Gradiente de pressão</source>
      <translation>Pressure gradient</translation>
    </message>
    <message>
      <source>Concentração molar</source>
      <translation>Molar concentration</translation>
    </message>
    <message>
      <source>Permeabilidade / área</source>
      <translation>Permeability / area</translation>
    </message>
    <message>
      <source>Volume</source>
      <translation>Volume</translation>
    </message>
    <message>
      <source>Massa</source>
      <translation>Mass</translation>
    </message>
    <message>
      <source>Vazão</source>
      <translation>Flow rate</translation>
    </message>
    <message>
      <source>Taxa de contagem / frequência</source>
      <translation>Count rate / frequency</translation>
    </message>
    <message>
      <source>Potencial elétrico</source>
      <translation>Electric potential</translation>
    </message>
    <message>
      <source>Corrente elétrica</source>
      <translation>Electric current</translation>
    </message>
    <message>
      <source>Fator fotoelétrico</source>
      <translation>Photoelectric factor</translation>
    </message>
    <message>
      <source>Viscosidade</source>
      <translation>Viscosity</translation>
    </message>
    <message>
      <source>Força</source>
      <translation>Force</translation>
    </message>
    <message>
      <source>Campo magnético</source>
      <translation>Magnetic field</translation>
    </message>
    <message>
      <source>Aceleração da gravidade</source>
      <translation>Gravitational acceleration</translation>
    </message>
    <message>
      <source>Compressibilidade</source>
      <translation>Compressibility</translation>
    </message>
    <message>
      <source>Calor específico</source>
      <translation>Specific heat</translation>
    </message>
    <message>
      <source>Energia</source>
      <translation>Energy</translation>
    </message>
    <message>
      <source>Perfil de completação</source>
      <translation>Completion log</translation>
    </message>
    <message>
      <source>Raios gama, cáliper e broca, resistividades, densidade e nêutron, litologia e marcadores.</source>
      <translation>Gamma ray, caliper and bit size, resistivities, density and neutron, lithology and markers.</translation>
    </message>
    <message>
      <source>Testemunho</source>
      <translation>Core</translation>
    </message>
    <message>
      <source>Fotos de testemunho, raios gama, porosidade e permeabilidade de testemunho, e litologia.</source>
      <translation>Core photos, gamma ray, core porosity and permeability, and lithology.</translation>
    </message>
    <message>
      <source>Densidade-nêutron</source>
      <translation>Density-neutron</translation>
    </message>
    <message>
      <source>Raios gama e cáliper, densidade e porosidade nêutron na mesma trilha, correção de densidade e fator fotoelétrico.</source>
      <translation>Gamma ray and caliper, density and neutron porosity in one track, density correction and photoelectric factor.</translation>
    </message>
    <message>
      <source>Geoquímica</source>
      <translation>Geochemistry</translation>
    </message>
    <message>
      <source>Carbono orgânico total, pirólise (S1, S2), índices de hidrogênio e de oxigênio, Tmáx e reflectância de vitrinita.</source>
      <translation>Total organic carbon, pyrolysis (S1, S2), hydrogen and oxygen indices, Tmax and vitrinite reflectance.</translation>
    </message>
    <message>
      <source>Raios gama, coluna litológica e marcadores.</source>
      <translation>Gamma ray, lithology column and markers.</translation>
    </message>
    <message>
      <source>Temperatura do modelo</source>
      <translation>Model temperature</translation>
    </message>
    <message>
      <source>Temperatura, fluxo térmico, porosidade e condutividade de um modelo</source>
      <translation>Temperature, heat flow, porosity and conductivity of a model</translation>
    </message>
    <message>
      <source>Vitrinita do modelo</source>
      <translation>Model vitrinite</translation>
    </message>
    <message>
      <source>Reflectância de vitrinita e temperatura de um modelo</source>
      <translation>Vitrinite reflectance and temperature of a model</translation>
    </message>
    <message>
      <source>Resistividade-sônico</source>
      <translation>Resistivity-sonic</translation>
    </message>
    <message>
      <source>Raios gama e potencial espontâneo, resistividades profunda, média, rasa e micro, e sônicos compressional e cisalhante.</source>
      <translation>Gamma ray and spontaneous potential, deep, medium, shallow and micro resistivities, and compressional and shear sonic.</translation>
    </message>
    <message>
      <source>Assinatura de perfis</source>
      <translation>Log signature</translation>
    </message>
    <message>
      <source>Raios gama e cáliper, resistividades profunda, média e rasa, densidade e nêutron, e sônico.</source>
      <translation>Gamma ray and caliper, deep, medium and shallow resistivities, density and neutron, and sonic.</translation>
    </message>
    <message>
      <source>Estratigrafia e geoquímica</source>
      <translation>Stratigraphy and geochemistry</translation>
    </message>
    <message>
      <source>Marcadores e camadas, raios gama, carbono orgânico total, S2 e índice de hidrogênio, e Tmáx.</source>
      <translation>Markers and layers, gamma ray, total organic carbon, S2 and hydrogen index, and Tmax.</translation>
    </message>
    <message>
      <source>Resultado da análise petrofísica</source>
      <translation>Petrophysical analysis result</translation>
    </message>
    <message>
      <source>Perfis de entrada (raios gama e resistividade profunda) e resultados da análise petrofísica: argilosidade (VSH), porosidade efetiva (PHIE), saturação de água (SW), flag de reservatório e net pay.</source>
      <translation>Input logs (gamma ray and deep resistivity) and petrophysical analysis results: shaliness (VSH), effective porosity (PHIE), water saturation (SW), reservoir flag and net pay.</translation>
    </message>
    <message>
      <source>Topos de formação</source>
      <translation>Formation tops</translation>
    </message>
    <message>
      <source>Profundidade, raios gama e potencial espontâneo, marcadores (topos de formação) e camadas.</source>
      <translation>Depth, gamma ray and spontaneous potential, markers (formation tops) and layers.</translation>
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
      <source>IHC</source>
      <translation>HCI</translation>
    </message>
  </context>
</TS>
