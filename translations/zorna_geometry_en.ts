<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ImportNumberSeparators</name>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Vírgula</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Apóstrofo</source>
        <translation>Apostrophe</translation>
    </message>
</context>
<context>
    <name>NumberSeparatorDlg</name>
    <message>
        <source>Separadores numéricos</source>
        <translation>Number separators</translation>
    </message>
    <message>
        <source>Defina os separadores usados na representação dos dados numéricos.</source>
        <translation>Set the separators used in the representation of the numeric data.</translation>
    </message>
    <message>
        <source>Separador decimal:</source>
        <translation>Decimal separator:</translation>
    </message>
    <message>
        <source>Separador de milhar:</source>
        <translation>Thousands separator:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Os separadores decimal e de milhar devem ser diferentes.</source>
        <translation>The decimal and thousands separators must differ.</translation>
    </message>
</context>
<context>
    <name>WellSelectionDlg</name>
    <message>
        <source>Seleção de poço</source>
        <translation>Well selection</translation>
    </message>
    <message>
        <source>Selecione o poço onde a litologia deve ser inserida.</source>
        <translation>Select the well where the lithology is to be inserted.</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Nenhum poço foi selecionado.</source>
        <translation>No well was selected.</translation>
    </message>
</context>
</TS>
