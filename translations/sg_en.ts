<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>SgTwoPointTask</name>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>SgImageChannels</name>
    <message>
        <source>Não foi possível ler a imagem &quot;%1&quot;: %2</source>
        <translation>Could not read the image &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o arquivo não existe.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>a imagem é grande demais (%1 x %2).</source>
        <translation>the image is too large (%1 x %2).</translation>
    </message>
    <message>
        <source>memória insuficiente.</source>
        <translation>not enough memory.</translation>
    </message>
</context>
<context>
    <name>SgReadStyleText</name>
    <message>
        <source>O texto está vazio.</source>
        <translation>The text is empty.</translation>
    </message>
    <message>
        <source>Código Lua pré-compilado recusado.</source>
        <translation>Precompiled Lua code refused.</translation>
    </message>
    <message>
        <source>O texto não retorna um estilo.</source>
        <translation>The text does not return a style.</translation>
    </message>
    <message>
        <source>O texto não define um gradiente de cores.</source>
        <translation>The text does not define a colour gradient.</translation>
    </message>
</context>
<context>
    <name>SgGraphic</name>
    <message>
        <source>Memória insuficiente para executar o modelo %1.</source>
        <translation>Not enough memory to run the template %1.</translation>
    </message>
</context>
<context>
    <name>SgLuaEnv</name>
    <message>
        <source>Campo nao encontrado: %1</source>
        <translation>Field not found: %1</translation>
    </message>
    <message>
        <source>Desenho interrompido: limite de %1 instruções excedido.</source>
        <translation>Drawing stopped: limit of %1 instructions exceeded.</translation>
    </message>
    <message>
        <source>Campo possui tipo invalido: %1</source>
        <translation>Field has an invalid type: %1</translation>
    </message>
    <message>
        <source>Campo possui valor invalido: %1</source>
        <translation>Field has an invalid value: %1</translation>
    </message>
    <message>
        <source>Invalid parameter. Expecting table.</source>
        <translation>Invalid parameter. Expecting table.</translation>
    </message>
</context>
</TS>
