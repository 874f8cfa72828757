<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>BmiKineticsEditorModel</name>
    <message>
        <source>Comp. %1</source>
        <translation>Comp. %1</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Proporção (%1)</source>
        <translation>Proportion (%1)</translation>
    </message>
    <message>
        <source>Fator de frequência (%1)</source>
        <translation>Frequency factor (%1)</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Não é possível apagar nomes de componentes</source>
        <translation>Component names cannot be deleted</translation>
    </message>
    <message>
        <source>Não foi possível alterar o nome do componente para &quot;%1&quot;, porque já existe um componente com esse nome.</source>
        <translation>The component could not be renamed to &quot;%1&quot; because a component of that name already exists.</translation>
    </message>
    <message>
        <source>A tabela não suporta os tipos de dados que estão sendo colados.</source>
        <translation>The table does not support the kinds of data being pasted.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Não é possível apagar dados da coluna &quot;Energia de ativação&quot;.</source>
        <translation>The data of the column &quot;Energia de ativação&quot; cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>BmiKineticsCreation</name>
    <message>
        <source>Erro na criação</source>
        <translation>Creation error</translation>
    </message>
</context>
</TS>
