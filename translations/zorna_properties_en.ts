<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmfmImagePropertiesWidget</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>A imagem não tem um nome definido.
</source>
        <translation>The image has no name.
</translation>
    </message>
    <message>
        <source>Já existe uma imagem adicionada ao projeto com o mesmo nome.
</source>
        <translation>An image with the same name was already added to the project.
</translation>
    </message>
    <message>
        <source>Alteração das propriedades das imagens.</source>
        <translation>Change of the properties of the images.</translation>
    </message>
</context>
</TS>
