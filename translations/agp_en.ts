<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>AgpCurveGroupBuilder</name>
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
