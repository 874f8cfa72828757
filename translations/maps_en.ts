<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>GeoData</name>
    <message>
        <source>Datum EPSG %1 inválido.</source>
        <translation>Invalid EPSG datum %1.</translation>
    </message>
    <message>
        <source>Projeção %1 não suportada.</source>
        <translation>Projection %1 is not supported.</translation>
    </message>
    <message>
        <source>Parâmetros da projeção UTM inválidos.</source>
        <translation>Invalid UTM projection parameters.</translation>
    </message>
</context>
</TS>