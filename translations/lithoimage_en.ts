<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LiClassifier</name>
    <message>
        <source>Classificando</source>
        <translation>Classifying</translation>
    </message>
    <message>
        <source>Erro criando imagem classificada.
</source>
        <translation>Error creating the classified image.
</translation>
    </message>
</context>
<context>
    <name>LiInputDlg</name>
    <message>
        <source>Tipo de arquivo inválido.</source>
        <translation>Invalid file type.</translation>
    </message>
    <message>
        <source>Erro abrindo o arquivo %1.</source>
        <translation>Error opening the file %1.</translation>
    </message>
</context>
</TS>
