<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>AgpCurveGroupBuilder</name>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>- Curvas padrões para compor o índice são inválidas. Grupo de curvas '%1' será importado com índice sequencial.
</source>
      <translation>- The standard curves to make the index are invalid. Curve group '%1' will be imported with a sequential index.
</translation>
    </message>
    <message>
      <source>Indícios de Hidrocarbonetos</source>
      <translation>Indícios de Hidrocarbonetos</translation>
    </message>
    <message>
      <source>Origem</source>
      <translation>Origem</translation>
    </message>
    <message>
      <source>Amostra</source>
      <translation>Amostra</translation>
    </message>
    <message>
      <source>Modo</source>
      <translation>Modo</translation>
    </message>
    <message>
      <source>Rocha</source>
      <translation>Rocha</translation>
    </message>
    <message>
      <source>Tipo (TCT)</source>
      <translation>Tipo (TCT)</translation>
    </message>
    <message>
      <source>Cor</source>
      <translation>Cor</translation>
    </message>
    <message>
      <source>Tonalidade</source>
      <translation>Tonalidade</translation>
    </message>
    <message>
      <source>Velocidade de Disseminação do Corte</source>
      <translation>Velocidade de Disseminação do Corte</translation>
    </message>
    <message>
      <source>Modo de Disseminação do Corte</source>
      <translation>Modo de Disseminação do Corte</translation>
    </message>
    <message>
      <source>Porcentagem</source>
      <translation>Porcentagem</translation>
    </message>
    <message>
      <source>UGT</source>
      <translation>UGT</translation>
    </message>
    <message>
      <source>UGP</source>
      <translation>UGP</translation>
    </message>
    <message>
      <source>Topo</source>
      <translation>Topo</translation>
    </message>
    <message>
      <source>Unidades Verticalizadas</source>
      <translation>Unidades Verticalizadas</translation>
    </message>
    <message>
      <source>Qualidade</source>
      <translation>Qualidade</translation>
    </message>
    <message>
      <source>Nome</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>Desc. Topo</source>
      <translation>Desc. Topo</translation>
    </message>
    <message>
      <source>Desc. Base</source>
      <translation>Desc. Base</translation>
    </message>
    <message>
      <source>Método</source>
      <translation>Método</translation>
    </message>
    <message>
      <source>Fonte</source>
      <translation>Fonte</translation>
    </message>
    <message>
      <source>Dia</source>
      <translation>Dia</translation>
    </message>
    <message>
      <source>Mês</source>
      <translation>Mês</translation>
    </message>
    <message>
      <source>Ano</source>
      <translation>Ano</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Litologia</translation>
    </message>
    <message>
      <source>Granulometria</source>
      <translation>Granulometria</translation>
    </message>
    <message>
      <source>Arredondamento</source>
      <translation>Arredondamento</translation>
    </message>
    <message>
      <source>Código da Litologia</source>
      <translation>Código da Litologia</translation>
    </message>
    <message>
      <source>Intervalos Tamponeados</source>
      <translation>Intervalos Tamponeados</translation>
    </message>
    <message>
      <source>Tipos de Tampão</source>
      <translation>Tipos de Tampão</translation>
    </message>
    <message>
      <source>Testemunhos</source>
      <translation>Testemunhos</translation>
    </message>
    <message>
      <source>Tipo do Testemunho</source>
      <translation>Tipo do Testemunho</translation>
    </message>
    <message>
      <source>Número</source>
      <translation>Número</translation>
    </message>
    <message>
      <source>Recuperado</source>
      <translation>Recuperado</translation>
    </message>
    <message>
      <source>Flag de Existência</source>
      <translation>Flag de Existência</translation>
    </message>
    <message>
      <source>Litoteca</source>
      <translation>Litoteca</translation>
    </message>
    <message>
      <source>Referencia Sismica</source>
      <translation>Referencia Sismica</translation>
    </message>
    <message>
      <source>Número da Corrida</source>
      <translation>Número da Corrida</translation>
    </message>
    <message>
      <source>Tipo de Perfil</source>
      <translation>Tipo de Perfil</translation>
    </message>
    <message>
      <source>Descida da Ferramenta</source>
      <translation>Descida da Ferramenta</translation>
    </message>
    <message>
      <source>Tempo Sismico</source>
      <translation>Tempo Sismico</translation>
    </message>
    <message>
      <source>- Curva padrão para compor o índice não está ordenada crescentemente. Índice do grupo de curvas '%1' será a curva '%2'.
</source>
      <translation>- The standard curve to make the index is not in ascending order. The index of curve group '%1' will be curve '%2'.
</translation>
    </message>
    <message>
      <source>- Curvas padrões para compor o índice não estão ordenadas crescentemente. Grupo de curvas '%1' será importado com índice sequencial.
</source>
      <translation>- The standard curves to make the index are not in ascending order. Curve group '%1' will be imported with a sequential index.
</translation>
    </message>
    <message>
      <source>Perdas de Circulação</source>
      <translation>Perdas de Circulação</translation>
    </message>
    <message>
      <source>Valor da Perda</source>
      <translation>Valor da Perda</translation>
    </message>
    <message>
      <source>Top</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Temperatura Extrapolada</source>
      <translation>Temperatura Extrapolada</translation>
    </message>
    <message>
      <source>Corrida</source>
      <translation>Corrida</translation>
    </message>
    <message>
      <source>Método Extrapolação</source>
      <translation>Método Extrapolação</translation>
    </message>
    <message>
      <source>Gradiente Geotérmico</source>
      <translation>Gradiente Geotérmico</translation>
    </message>
    <message>
      <source>Profundidade definida por gráfico</source>
      <translation>Profundidade definida por gráfico</translation>
    </message>
    <message>
      <source>- Curva padrão para compor o índice não está ordenada crescentemente. Grupo de curvas '%1' será importado com índice sequencial.
</source>
      <translation>- The standard curve to make the index is not in ascending order. Curve group '%1' will be imported with a sequential index.
</translation>
    </message>
    <message>
      <source>Índice</source>
      <translation>Índice</translation>
    </message>
    <message>
      <source>Profundidade</source>
      <translation>Profundidade</translation>
    </message>
    <message>
      <source>Revestimentos</source>
      <translation>Revestimentos</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Índice de Recuperação</source>
      <translation>Índice de Recuperação</translation>
    </message>
    <message>
      <source>Diametro</source>
      <translation>Diametro</translation>
    </message>
    <message>
      <source>- Curva padrão para ser o índice não está ordenada crescentemente. Grupo de curvas '%1' será importado com índice sequencial.
</source>
      <translation>- The curve meant to be the index is not in ascending order. The curve group '%1' will be imported with a sequential index.
</translation>
    </message>
    <message>
      <source>Objetivos e Resultados</source>
      <translation>Objetivos e Resultados</translation>
    </message>
    <message>
      <source>Resultado do Objetivo</source>
      <translation>Resultado do Objetivo</translation>
    </message>
    <message>
      <source>Status inicial do objetivo</source>
      <translation>Status inicial do objetivo</translation>
    </message>
    <message>
      <source>Nome Unidade</source>
      <translation>Nome Unidade</translation>
    </message>
    <message>
      <source>Código</source>
      <translation>Código</translation>
    </message>
    <message>
      <source>- Grupo de curvas '%1' não será importado, pois o tamanho da curva '%2' é diferente do índice do grupo.
</source>
      <translation>- The curve group '%1' will not be imported: the size of the curve '%2' differs from the group's index.
</translation>
    </message>
  </context>
  <context>
    <name>AgpData</name>
    <message>
      <source>Perdas de Circulação</source>
      <translation>Circulation losses</translation>
    </message>
    <message>
      <source>Revestimentos</source>
      <translation>Casings</translation>
    </message>
    <message>
      <source>Indícios de Hidrocarbonetos</source>
      <translation>Hydrocarbon indications</translation>
    </message>
    <message>
      <source>Intervalos Tamponeados</source>
      <translation>Plugged intervals</translation>
    </message>
    <message>
      <source>Litologia</source>
      <translation>Lithology</translation>
    </message>
    <message>
      <source>Objetivos e Resultados</source>
      <translation>Objectives and results</translation>
    </message>
    <message>
      <source>Referência Sismica</source>
      <translation>Seismic reference</translation>
    </message>
    <message>
      <source>Temperatura Extrapolada</source>
      <translation>Extrapolated temperature</translation>
    </message>
    <message>
      <source>Testemunhos</source>
      <translation>Cores</translation>
    </message>
    <message>
      <source>Unidades Verticalizadas</source>
      <translation>Stratigraphic units</translation>
    </message>
  </context>
  <context>
    <name>AgpImporter</name>
    <message>
      <source>Dado inesperado para Tipo em Indícios de Hidrocarbonetos.</source>
      <translation>Unexpected data for Type in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Origem em Indícios de Hidrocarbonetos.</source>
      <translation>Unexpected data for Origin in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Linha em Indícios de Hidrocarbonetos inesperada.</source>
      <translation>Unexpected line in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Indícios de Hirdrocarbonetos.</source>
      <translation>Unexpected data for Top in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Indícios de Hidrocarboneto.</source>
      <translation>Unexpected data for Base in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tipo, em T/C/T, em Indícios de Hidrocarboneto.</source>
      <translation>Unexpected data for Type, in T/C/T, in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Cor, em T/C/T, em Indícios de Hidrocarboneto.</source>
      <translation>Unexpected data for Colour, in T/C/T, in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tonalidade, em T/C/T, em Indícios de Hidrocarboneto.</source>
      <translation>Unexpected data for Shade, in T/C/T, in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Velocidade/Modo, em Indícios de Hidrocarboneto.</source>
      <translation>Unexpected data for Speed/Mode, in Hydrocarbon Indications.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tipo em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Type in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Qualidade em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Quality in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Nome em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Name in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Código em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Code in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Top in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Desc. Topo em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Top Description in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Base in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Desc. Base em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Base Description in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Método em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Method in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Fonte de Interpretação em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Interpretation Source in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para dia, em Data, em Unidades Verticalizadas.</source>
      <translation>Unexpected data for day, in Date, in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para mês, em Data, em Unidades Verticalizadas.</source>
      <translation>Unexpected data for month, in Date, in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para ano, em Data, em Unidades Verticalizadas.</source>
      <translation>Unexpected data for year, in Date, in Verticalised Units.</translation>
    </message>
    <message>
      <source>Dado inesperado para Data em Unidades Verticalizadas.</source>
      <translation>Unexpected data for Date in Verticalised Units.</translation>
    </message>
    <message>
      <source>Linha em Litologia inesperada.</source>
      <translation>Unexpected line in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Litologia.</source>
      <translation>Unexpected data for Top in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Litologia.</source>
      <translation>Unexpected data for Base in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Rocha em Litologia.</source>
      <translation>Unexpected data for Rock in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Cor em Litologia.</source>
      <translation>Unexpected data for Colour in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tonalidade em Litologia.</source>
      <translation>Unexpected data for Shade in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Granulometria em Litologia.</source>
      <translation>Unexpected data for Grain Size in Lithology.</translation>
    </message>
    <message>
      <source>Dado inesperado para Arredondamento em Litologia.</source>
      <translation>Unexpected data for Rounding in Lithology.</translation>
    </message>
    <message>
      <source>Linha em Litologia tem conteúdo além do esperado.</source>
      <translation>Line in Lithology has more content than expected.</translation>
    </message>
    <message>
      <source>Linha em Intervalos Tamponados inesperada.</source>
      <translation>Unexpected line in Plugged Intervals.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Intervalos Tamponados.</source>
      <translation>Unexpected data for Top in Plugged Intervals.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Intervalos Tamponados.</source>
      <translation>Unexpected data for Base in Plugged Intervals.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tipo de Tampao em Intervalos Tamponados.</source>
      <translation>Unexpected data for Plug Type in Plugged Intervals.</translation>
    </message>
    <message>
      <source>Linha em Testemunhos inesperada.</source>
      <translation>Unexpected line in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Numero em Testemunhos.</source>
      <translation>Unexpected data for Number in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Testemunhos.</source>
      <translation>Unexpected data for Top in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Testemunhos.</source>
      <translation>Unexpected data for Base in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Recuperado em Testemunhos.</source>
      <translation>Unexpected data for Recovered in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Flag Existencia em Testemunhos.</source>
      <translation>Unexpected data for Existence Flag in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Litoteca em Testemunhos.</source>
      <translation>Unexpected data for Core Store in Cores.</translation>
    </message>
    <message>
      <source>Dado inesperado para Numero da Corrida em Dados de Referencia Sisimica.</source>
      <translation>Unexpected data for Run Number in Seismic Reference Data.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tipo de Perfil em Dados de Referencia Sisimica.</source>
      <translation>Unexpected data for Log Type in Seismic Reference Data.</translation>
    </message>
    <message>
      <source>Linha em Dados de Referência Sismica inesperada.</source>
      <translation>Unexpected line in Seismic Reference Data.</translation>
    </message>
    <message>
      <source>Dado inesperado para Profundidade Media em Dados de Referencia Sismica.</source>
      <translation>Unexpected data for Mean Depth in Seismic Reference Data.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tempo Sismico em Dados de Referencia Sisimica.</source>
      <translation>Unexpected data for Seismic Time in Seismic Reference Data.</translation>
    </message>
    <message>
      <source>Dado inesperado para Topo em Perdas de Circulacao.</source>
      <translation>Unexpected data for Top in Circulation Losses.</translation>
    </message>
    <message>
      <source>Dado inesperado para Base em Perdas de Circulacao.</source>
      <translation>Unexpected data for Base in Circulation Losses.</translation>
    </message>
    <message>
      <source>Dado inesperado para Valor de Perda em Perdas de Circulacao.</source>
      <translation>Unexpected data for Loss Value in Circulation Losses.</translation>
    </message>
    <message>
      <source>Dado inesperado para Corrida em Temperatura Extrapolada.</source>
      <translation>Unexpected data for Run in Extrapolated Temperature.</translation>
    </message>
    <message>
      <source>Dado inesperado para Temperatura Extrapolada em Temperatura Extrapolada.</source>
      <translation>Unexpected data for Extrapolated Temperature in Extrapolated Temperature.</translation>
    </message>
    <message>
      <source>Linha em Temperatura Extrapolada inesperada.</source>
      <translation>Unexpected line in Extrapolated Temperature.</translation>
    </message>
    <message>
      <source>Dado inesperado para Profundidade Definida por Grafico em Temperatura Extrapolada.</source>
      <translation>Unexpected data for Chart Depth in Extrapolated Temperature.</translation>
    </message>
    <message>
      <source>Dado inesperado para Gradiente Geotermico em Temperatura Extrapolada.</source>
      <translation>Unexpected data for Geothermal Gradient in Extrapolated Temperature.</translation>
    </message>
    <message>
      <source>Tipo de arquivo AGP desconhecido.</source>
      <translation>Unknown AGP file type.</translation>
    </message>
    <message>
      <source>Erro abrindo arquivo %1</source>
      <translation>Error opening the file %1</translation>
    </message>
    <message>
      <source>Arquivo AGP vazio. Não há dados a serem importados.</source>
      <translation>Empty AGP file. There is no data to import.</translation>
    </message>
    <message>
      <source>Dado inesperado para Atributos.</source>
      <translation>Unexpected data for Attributes.</translation>
    </message>
    <message>
      <source>Dado inesperado para Histórico da Reclassificação de Atributos.</source>
      <translation>Unexpected data for the Reclassification History of Attributes.</translation>
    </message>
    <message>
      <source>Dado inesperado para Tipo em Revestimentos.</source>
      <translation>Unexpected data for Type in Casings.</translation>
    </message>
    <message>
      <source>Dado inesperado para Profundidade em Revestimentos.</source>
      <translation>Unexpected data for Depth in Casings.</translation>
    </message>
    <message>
      <source>Linha em Revestimentos inesperada.</source>
      <translation>Unexpected line in Casings.</translation>
    </message>
    <message>
      <source>Dado inesperado para Diametro em Revestimentos.</source>
      <translation>Unexpected data for Diameter in Casings.</translation>
    </message>
    <message>
      <source>Dado inesperado para Indice de Recuperação em Revestimentos.</source>
      <translation>Unexpected data for Recovery Index in Casings.</translation>
    </message>
    <message>
      <source>Linha inesperada em Objetivos e Resultados.</source>
      <translation>Unexpected line in Objectives and Results.</translation>
    </message>
    <message>
      <source>Dado inesperado para Sequencia em Objetivos e Resultados.</source>
      <translation>Unexpected data for Sequence in Objectives and Results.</translation>
    </message>
    <message>
      <source>Dado inesperado para Codigo em Objetivos e Resultados.</source>
      <translation>Unexpected data for Code in Objectives and Results.</translation>
    </message>
    <message>
      <source>Dado inesperado para Nome Unidade em Objetivos e Resultados.</source>
      <translation>Unexpected data for Unit Name in Objectives and Results.</translation>
    </message>
    <message>
      <source>Dado inesperado para Status Inicial do Objetivo em Objetivos e Resultados.</source>
      <translation>Unexpected data for Initial Status of the Objective in Objectives and Results.</translation>
    </message>
    <message>
      <source>Dado inesperado para Resultado do Objetivo em Objetivos e Resultados.</source>
      <translation>Unexpected data for Result of the Objective in Objectives and Results.</translation>
    </message>
  </context>
</TS>
