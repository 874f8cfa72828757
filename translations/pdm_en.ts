<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetName</name>
    <message>
        <source>Já existe outra camada com o mesmo nome.</source>
        <translation>Another layer already has this name.</translation>
    </message>
    <message>
        <source>Já existe outro marcador com o mesmo nome.</source>
        <translation>Another marker already has this name.</translation>
    </message>
</context>
<context>
    <name>PdmCurveGroup</name>
    <message>
        <source>O grupo &quot;%1&quot; guarda o %2: ele não pode ser movido, renomeado nem removido.</source>
        <translation>The group &quot;%1&quot; holds the %2: it cannot be moved, renamed or removed.</translation>
    </message>
    <message>
        <source>A curva &quot;%1&quot; do grupo &quot;%2&quot; é uma coluna do %3: ela não pode ser movida, renomeada nem removida.</source>
        <translation>The curve &quot;%1&quot; of the group &quot;%2&quot; is a column of the %3: it cannot be moved, renamed or removed.</translation>
    </message>
    <message>
        <source>A curva %1 pertence ao grupo de curvas %2, cujas linhas mudam juntas no índice e em todas as curvas (addRows, removeRows, clearRows).</source>
        <translation>The curve %1 belongs to the curve group %2, whose rows change together in the index and in every curve (addRows, removeRows, clearRows).</translation>
    </message>
    <message>
        <source>O índice %1 pertence ao grupo de curvas %2, cujas linhas mudam juntas no índice e em todas as curvas (addRows, removeRows, clearRows).</source>
        <translation>The index %1 belongs to the curve group %2, whose rows change together in the index and in every curve (addRows, removeRows, clearRows).</translation>
    </message>
    <message>
        <source>O grupo de curvas %1 tem vetores de tamanhos diferentes: %2 tem %3 valores e %4 tem %5.</source>
        <translation>The curve group %1 has vectors of different lengths: %2 has %3 values and %4 has %5.</translation>
    </message>
    <message>
        <source>Erro carregando os dados do grupo de curvas %1.</source>
        <translation>Error loading the data of the curve group %1.</translation>
    </message>
    <message>
        <source>o índice %1</source>
        <translation>the index %1</translation>
    </message>
    <message>
        <source>a curva %1</source>
        <translation>the curve %1</translation>
    </message>
</context>
<context>
    <name>PdmZone</name>
    <message>
        <source>A zona %1 possui limites inválidos (%2 e %3): o limite inicial deve ser menor que o final.</source>
        <translation>The zone %1 has invalid limits (%2 and %3): the first limit must be less than the last.</translation>
    </message>
</context>
<context>
    <name>PdmCatalogue</name>
    <message>
        <source>%1: o grupo &quot;%2&quot; não tinha a coluna &quot;%3&quot; esperada; ela foi criada vazia.</source>
        <translation>%1: the group &quot;%2&quot; lacked the expected column &quot;%3&quot;; it was made empty.</translation>
    </message>
</context>
<context>
    <name>PdmMarkerManager</name>
    <message>
        <source>Catálogo de marcadores</source>
        <translation>Marker catalogue</translation>
    </message>
    <message>
        <source>catálogo de marcadores</source>
        <translation>marker catalogue</translation>
    </message>
</context>
<context>
    <name>PdmLayerManager</name>
    <message>
        <source>Catálogo de camadas</source>
        <translation>Layer catalogue</translation>
    </message>
    <message>
        <source>catálogo de camadas</source>
        <translation>layer catalogue</translation>
    </message>
</context>
</TS>
