<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>GeoData</name>
    <message>
        <source>Sem Projeção!</source>
        <translation>No projection!</translation>
    </message>
    <message>
        <source>Parametros invalidos em GeoData::buildProjection. Uma projecao vazia sera utilizada.
</source>
        <translation>Invalid parameters in GeoData::buildProjection. An empty projection will be used.
</translation>
    </message>
    <message>
        <source>Projeção não reconhecida em GeoData::getProjectionParams.
</source>
        <translation>Projection not recognised in GeoData::getProjectionParams.
</translation>
    </message>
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
<context>
    <name>GeoDataCoordEditorWidget</name>
    <message>
        <source>Projetada</source>
        <translation>Projected</translation>
    </message>
    <message>
        <source>Lat/Long</source>
        <translation>Lat/Long</translation>
    </message>
    <message>
        <source>Sem projeção</source>
        <translation>No projection</translation>
    </message>
    <message>
        <source>Código EPSG ou nome</source>
        <translation>EPSG code or name</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>(valores diferentes)</source>
        <translation>(different values)</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>O valor das coordenadas deve ser definido.</source>
        <translation>The coordinate values must be defined.</translation>
    </message>
    <message>
        <source>O valor das coordenadas deve ser um número.</source>
        <translation>The coordinate values must be numbers.</translation>
    </message>
    <message>
        <source>Uma projeção deve ser definida para o tipo de coordenadas &quot;%1&quot;</source>
        <translation>A projection must be defined for the coordinate type &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DatumModel</name>
    <message>
        <source>Código EPSG</source>
        <translation>EPSG code</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ProjectionModel</name>
    <message>
        <source>Código EPSG</source>
        <translation>EPSG code</translation>
    </message>
    <message>
        <source>Projeção</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
</context>
</TS>