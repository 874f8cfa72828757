<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>WellSelectionDlg</name>
    <message>
        <source>Seleção de poço</source>
        <translation>Well selection</translation>
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>O poço não foi encontrado.</source>
        <translation>The well was not found.</translation>
    </message>
</context>
</TS>
