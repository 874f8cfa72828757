<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmMarkerUpdBaseObjectCommand::SetName</name>
    <message>
        <source>Já existe outra camada com o mesmo nome.</source>
        <translation>Another layer already has this name.</translation>
    </message>
    <message>
        <source>Já existe outro marcador com o mesmo nome.</source>
        <translation>Another marker already has this name.</translation>
    </message>
</context>
</TS>
