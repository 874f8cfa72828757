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
</TS>
