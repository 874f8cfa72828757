<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>SemanticTreeModel</name>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
</context>
<context>
    <name>PdmLayerManager</name>
    <message>
        <source>Criar camada</source>
        <translation>Create layer</translation>
    </message>
    <message>
        <source>Criação de camada</source>
        <translation>Layer creation</translation>
    </message>
</context>
<context>
    <name>PdmMarkerAddTypeDlg</name>
    <message>
        <source>Selecione o tipo desejado ou insira um novo tipo.</source>
        <translation>Select the type you want or enter a new type.</translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Adicionar tipo</source>
        <translation>Add type</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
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
    <name>PdmMarkerCreationDlg</name>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Marcadores automáticos</source>
        <translation>Automatic markers</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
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
    <name>PdmMarkerManager</name>
    <message>
        <source>Criar marcador</source>
        <translation>Create marker</translation>
    </message>
</context>
<context>
    <name>PdmMarkerTreeModel</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PdmMarkerTreeTypeItem</name>
    <message>
        <source>- &quot;%1&quot; e &quot;%2&quot; não aparecem na mesma ordem para todos os poços do projeto.</source>
        <translation>- &quot;%1&quot; and &quot;%2&quot; do not appear in the same order in every well of the project.</translation>
    </message>
</context>
</TS>
