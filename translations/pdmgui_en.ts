<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>SemanticTreeModel</name>
    <message>
        <source>Semânticas</source>
        <translation>Semantics</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Indeterminado</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Unidade padrão: %2 - Tipo: %3</source>
        <translation>Default unit: %2 - Type: %3</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
</context>
<context>
    <name>PdmxuAttributeItem</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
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
<context>
    <name>PdmxuGradientCreationDlg</name>
    <message>
        <source>Criação de um novo gradiente...</source>
        <translation>New gradient...</translation>
    </message>
    <message>
        <source>Modo de criação:</source>
        <translation>Creation mode:</translation>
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
        <source>Número de cores:</source>
        <translation>Number of colours:</translation>
    </message>
    <message>
        <source>Cor para o valor mínimo:</source>
        <translation>Colour of the minimum value:</translation>
    </message>
    <message>
        <source>Cor intermediária:</source>
        <translation>Middle colour:</translation>
    </message>
    <message>
        <source>Cor para o valor máximo:</source>
        <translation>Colour of the maximum value:</translation>
    </message>
    <message>
        <source>Pré-visualização:</source>
        <translation>Preview:</translation>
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
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>O gradiente deve possuir pelo menos 2 (duas) cores para ser criado.</source>
        <translation>The gradient needs at least 2 (two) colours to be created.</translation>
    </message>
</context>
<context>
    <name>PdmxuGradientEditionDlg</name>
    <message>
        <source>Editar estilo de mapa</source>
        <translation>Edit map style</translation>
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
    <name>PdmxuGradientEditionWgt</name>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Gradiente:    </source>
        <translation>Gradient:    </translation>
    </message>
    <message>
        <source>Criar novo gradiente...</source>
        <translation>Create new gradient...</translation>
    </message>
    <message>
        <source>Transparência:</source>
        <translation>Transparency:</translation>
    </message>
</context>
</TS>
