<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmLayerManager</name>
    <message>
        <source>Camadas geradas</source>
        <translation>Generated layers</translation>
    </message>
    <message>
        <source>Marcadores automáticos</source>
        <translation>Automatic markers</translation>
    </message>
    <message>
        <source>Geração de camadas</source>
        <translation>Layer generation</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::AddType</name>
    <message>
        <source>Adição de tipo em um marcador</source>
        <translation>Type added to a marker</translation>
    </message>
    <message>
        <source>Adição de tipo em uma camada</source>
        <translation>Type added to a layer</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::RemoveType</name>
    <message>
        <source>Remoção de tipo em um marcador</source>
        <translation>Type removed from a marker</translation>
    </message>
    <message>
        <source>Remoção de tipo em uma camada</source>
        <translation>Type removed from a layer</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetName</name>
    <message>
        <source>Alteração do nome de um marcador</source>
        <translation>Marker renamed</translation>
    </message>
    <message>
        <source>Alteração do nome de uma camada</source>
        <translation>Layer renamed</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetDescription</name>
    <message>
        <source>Alteração da descrição de um marcador</source>
        <translation>Marker description changed</translation>
    </message>
    <message>
        <source>Alteração da descrição de uma camada</source>
        <translation>Layer description changed</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetStyle</name>
    <message>
        <source>Alteração do estilo de um marcador</source>
        <translation>Marker style changed</translation>
    </message>
    <message>
        <source>Alteração do estilo de uma camada</source>
        <translation>Layer style changed</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetStyleByName</name>
    <message>
        <source>Alteração do estilo de um marcador</source>
        <translation>Marker style changed</translation>
    </message>
    <message>
        <source>Alteração do estilo de uma camada</source>
        <translation>Layer style changed</translation>
    </message>
</context>
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetDescriptionByName</name>
    <message>
        <source>Alteração da descrição de um marcador</source>
        <translation>Marker description changed</translation>
    </message>
    <message>
        <source>Alteração da descrição de uma camada</source>
        <translation>Layer description changed</translation>
    </message>
</context>
<context>
    <name>PdmuLayerCommand::SetMarkerByName</name>
    <message>
        <source>Definição de marcador associado a uma camada</source>
        <translation>Marker of a layer set</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Criação de um marcador</source>
        <translation>Marker creation</translation>
    </message>
    <message>
        <source>Remoção de um marcador</source>
        <translation>Marker removal</translation>
    </message>
    <message>
        <source>Inclusão de tipos a um marcador</source>
        <translation>Types added to a marker</translation>
    </message>
    <message>
        <source>Alteração da profundidade de um marcador</source>
        <translation>Marker depth changed</translation>
    </message>
    <message>
        <source>Criação de novos marcadores</source>
        <translation>New markers created</translation>
    </message>
    <message>
        <source>Criação de uma camada</source>
        <translation>Layer creation</translation>
    </message>
    <message>
        <source>Remoção de uma camada</source>
        <translation>Layer removal</translation>
    </message>
    <message>
        <source>Inclusão de tipos a uma camada</source>
        <translation>Types added to a layer</translation>
    </message>
    <message>
        <source>Definição de marcador associado a uma camada</source>
        <translation>Marker of a layer set</translation>
    </message>
    <message>
        <source>Começo de uma edição de vários objetos</source>
        <translation>Start of an edition of several objects</translation>
    </message>
    <message>
        <source>Término de uma ediçao de vários objetos</source>
        <translation>End of an edition of several objects</translation>
    </message>
</context>
</TS>
