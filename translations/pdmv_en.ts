<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Pdmv</name>
    <message>
        <source>PDMV: Diretório de configuração [%1] não encontrado.
</source>
        <translation>PDMV: Configuration folder [%1] not found.
</translation>
    </message>
    <message>
        <source>Script &apos;%1&apos; não encontrado!</source>
        <translation>Script &apos;%1&apos; not found!</translation>
    </message>
</context>
<context>
    <name>PdmvGraphic</name>
    <message>
        <source>Script &apos;%1&apos; não encontrado!</source>
        <translation>Script &apos;%1&apos; not found!</translation>
    </message>
    <message>
        <source>Chamada a %1 não retornou display válido!</source>
        <translation>The call to %1 did not return a valid display!</translation>
    </message>
    <message>
        <source>%1 não retornou objeto válido!</source>
        <translation>%1 did not return a valid object!</translation>
    </message>
</context>
<context>
    <name>PdmvLogDataSrc</name>
    <message>
        <source>Curva de texto não pode ser exibida como perfil</source>
        <translation>A text curve cannot be shown as a log</translation>
    </message>
    <message>
        <source>Curva inválida.</source>
        <translation>Invalid curve.</translation>
    </message>
    <message>
        <source>Dimensão %1 inexistente na curva %2.</source>
        <translation>Curve %2 has no dimension %1.</translation>
    </message>
    <message>
        <source>Unidade de índice incompatível com o display</source>
        <translation>Index unit incompatible with the display</translation>
    </message>
</context>
<context>
    <name>PdmvLogTrack</name>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Unidade de índice incompatível com o display</source>
        <translation>Index unit incompatible with the display</translation>
    </message>
</context>
<context>
    <name>PdmvWellDisplay</name>
    <message>
        <source>Geoquímica</source>
        <translation>Geochemistry</translation>
    </message>
    <message>
        <source>Petrofísica</source>
        <translation>Petrophysics</translation>
    </message>
    <message>
        <source>Estratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>Vazio</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>PdmvImageTrack</name>
    <message>
        <source>A imagem selecionada já se encontra adicionada.</source>
        <translation>The selected image has already been added.</translation>
    </message>
</context>
</TS>
