<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AttributeDlg</name>
    <message>
        <source>Atributo</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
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
    <message>
        <source>Campo obrigatório não preenchido:
  Nome</source>
        <translation>Required field not filled in:
  Name</translation>
    </message>
    <message>
        <source>Já existe atributo com este nome: %1. Por favor, defina outro nome.</source>
        <translation>An attribute with this name already exists: %1. Please choose another name.</translation>
    </message>
    <message>
        <source>O nome escolhido (%1) está reservado para outro propósito. Por favor, defina outro nome.</source>
        <translation>The chosen name (%1) is reserved for another purpose. Please choose another name.</translation>
    </message>
    <message>
        <source>Erro ao validar edições.</source>
        <translation>Error validating the edits.</translation>
    </message>
    <message>
        <source>O valor definido é incompatível com o tipo de dados da semântica (%1) associada ao atributo.</source>
        <translation>The value is incompatible with the data type of the semantic (%1) associated with the attribute.</translation>
    </message>
    <message>
        <source>A unidade definida é incompatível com a semântica (%1) associada ao atributo.</source>
        <translation>The unit is incompatible with the semantic (%1) associated with the attribute.</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
</context>
<context>
    <name>AttributeEditorWidget</name>
    <message>
        <source>Salvar template</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Template de atributos (*.att)</source>
        <translation>Attribute template (*.att)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo.</source>
        <translation>The file could not be created.</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para um template de atributos (mais de 1 MB ou de %1 linhas).</source>
        <translation>The file is too large for an attribute template (more than 1 MB or %1 lines).</translation>
    </message>
    <message>
        <source>Os seguintes atributos do template não estavam completamente compatíveis com os atributos da tabela: %1</source>
        <translation>The following template attributes were not fully compatible with the attributes of the table: %1</translation>
    </message>
    <message>
        <source>Selecione apenas um atributo da tabela.</source>
        <translation>Select only one attribute of the table.</translation>
    </message>
    <message>
        <source>Selecione um atributo da tabela.</source>
        <translation>Select an attribute of the table.</translation>
    </message>
    <message>
        <source>Valores do atributo %1, por grupo</source>
        <translation>Values of the attribute %1, by group</translation>
    </message>
    <message>
        <source>Ao menos um atributo está associado a uma semântica de uso exclusivo do sistema. Essa associação não pode ser desfeita.</source>
        <translation>At least one attribute is associated with a semantic reserved for system use. That association cannot be undone.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Atributo</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Tipos de atributos</source>
        <translation>Attribute types</translation>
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
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Vários</source>
        <translation>Several</translation>
    </message>
    <message>
        <source>Cores de fundo</source>
        <translation>Background colours</translation>
    </message>
    <message>
        <source>Atributos presentes em todos os grupos de atributos</source>
        <translation>Attributes present in every attribute group</translation>
    </message>
    <message>
        <source>Atributos presentes apenas alguns grupos de atributos</source>
        <translation>Attributes present in some attribute groups only</translation>
    </message>
    <message>
        <source>Mostrar/ocultar legenda</source>
        <translation>Show/hide legend</translation>
    </message>
    <message>
        <source>Associar semântica aos atributos selecionados</source>
        <translation>Associate a semantic with the selected attributes</translation>
    </message>
    <message>
        <source>Para cada grupo, mostrar os valores do atributo selecionado</source>
        <translation>For each group, show the values of the selected attribute</translation>
    </message>
    <message>
        <source>Replicar atributos que não estão presentes em todos os grupos de atributos</source>
        <translation>Replicate attributes that are not present in every attribute group</translation>
    </message>
    <message>
        <source>Não replicar atributos que não estão presentes em todos os grupos de atributos</source>
        <translation>Do not replicate attributes that are not present in every attribute group</translation>
    </message>
    <message>
        <source>Criar novo atributo</source>
        <translation>Create a new attribute</translation>
    </message>
    <message>
        <source>Editar atributos selecionados</source>
        <translation>Edit the selected attributes</translation>
    </message>
    <message>
        <source>Remover atributos selecionados</source>
        <translation>Remove the selected attributes</translation>
    </message>
    <message>
        <source>Salvar conjunto de atributos como template</source>
        <translation>Save the attribute set as a template</translation>
    </message>
    <message>
        <source>Carregar template de atributos</source>
        <translation>Load an attribute template</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Selecione ao menos um atributo da tabela.</source>
        <translation>Select at least one attribute of the table.</translation>
    </message>
    <message>
        <source>Os atributos já estão presentes em todos os grupos: %1</source>
        <translation>The attributes are already present in every group: %1</translation>
    </message>
    <message>
        <source>Foram encontrados valores diferentes em pelo menos uma coluna do atributo "%1".
Deseja prosseguir e utilizar o primeiro valor encontrado em cada coluna neste caso?</source>
        <translation>Different values were found in at least one column of the attribute "%1".
Do you want to go on and use the first value found in each column in this case?</translation>
    </message>
</context>
<context>
    <name>AttributeValuesDlg</name>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
</TS>
