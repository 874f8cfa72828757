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
    <name>SelectDataDlg</name>
    <message>
        <source>Preenchido pela applicação</source>
        <translation>Filled in by the application</translation>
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
        <source>Selecione os dados a serem visualizados</source>
        <translation>Select the data to be displayed</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Dados selecionados não são compatíveis com o tipo de visualizador.

Por favor, selecione dados de acordo com a descrição contida no topo do diálogo.</source>
        <translation>The selected data do not suit the kind of display.

Please select data as the description at the top of the dialog says.</translation>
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
