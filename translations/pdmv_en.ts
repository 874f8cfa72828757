<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
</TS>
