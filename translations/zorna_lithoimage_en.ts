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
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>O projeto não possui imagens.</source>
        <translation>The project has no images.</translation>
    </message>
    <message>
        <source>Seleção de imagem</source>
        <translation>Image selection</translation>
    </message>
    <message>
        <source>Imagem:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Importar imagem</source>
        <translation>Import image</translation>
    </message>
    <message>
        <source>Nome da imagem:</source>
        <translation>Image name:</translation>
    </message>
    <message>
        <source>Já existe uma imagem com o nome %1.</source>
        <translation>An image named %1 already exists.</translation>
    </message>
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
