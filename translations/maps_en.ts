<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>GeoData</name>
    <message>
        <source>O caminho do arquivo shape &apos;%1&apos; está inválido.</source>
        <translation>The path of the shape file &apos;%1&apos; is invalid.</translation>
    </message>
    <message>
        <source>O link está quebrado: o arquivo &apos;%1&apos; não foi encontrado.</source>
        <translation>The link is broken: the file &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>O caminho do arquivo de mapa &apos;%1&apos; está inválido.</source>
        <translation>The path of the map file &apos;%1&apos; is invalid.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o dado geográfico &apos;%1&apos;.
%2</source>
        <translation>The GIS data &apos;%1&apos; could not be loaded.
%2</translation>
    </message>
    <message>
        <source>Não foi possível recarregar o dado geográfico &apos;%1&apos;.
%2</source>
        <translation>The GIS data &apos;%1&apos; could not be reloaded.
%2</translation>
    </message>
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
        <source>Minutos: informar um inteiro positivo menor que 60</source>
        <translation>Minutes: enter a positive integer below 60</translation>
    </message>
    <message>
        <source>Segundos: informar um real positivo menor que 60</source>
        <translation>Seconds: enter a positive real below 60</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Graus decimais</source>
        <translation>Decimal degrees</translation>
    </message>
    <message>
        <source>Graus, minutos e segundos</source>
        <translation>Degrees, minutes and seconds</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Coord. X:</source>
        <translation>X coord.:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Coord. Y:</source>
        <translation>Y coord.:</translation>
    </message>
    <message>
        <source>

O sinal deste campo indica o hemisfério:
  * Positivo: Leste
  * Negativo: Oeste</source>
        <translation>

The sign of this field gives the hemisphere:
  * Positive: East
  * Negative: West</translation>
    </message>
    <message>
        <source>

O sinal deste campo indica o hemisfério:
  * Positivo: Norte
  * Negativo: Sul</source>
        <translation>

The sign of this field gives the hemisphere:
  * Positive: North
  * Negative: South</translation>
    </message>
    <message>
        <source>Graus: informar um inteiro maior que -180 e menor que 180</source>
        <translation>Degrees: enter an integer greater than -180 and less than 180</translation>
    </message>
    <message>
        <source>Graus: informar um inteiro maior que -90 e menor que 90</source>
        <translation>Degrees: enter an integer greater than -90 and less than 90</translation>
    </message>
    <message>
        <source>Longitude: informar um real entre -180 e 180</source>
        <translation>Longitude: enter a real between -180 and 180</translation>
    </message>
    <message>
        <source>Latitude: informar um real entre -90 e 90</source>
        <translation>Latitude: enter a real between -90 and 90</translation>
    </message>
    <message>
        <source>Latitude deve estar entre -90 e 90.</source>
        <translation>Latitude must lie between -90 and 90.</translation>
    </message>
    <message>
        <source>Longitude deve estar entre -180 e 180.</source>
        <translation>Longitude must lie between -180 and 180.</translation>
    </message>
    <message>
        <source>Longitude inválida: </source>
        <translation>Invalid longitude: </translation>
    </message>
    <message>
        <source>Latitude inválida: </source>
        <translation>Invalid latitude: </translation>
    </message>
    <message>
        <source>&quot;graus&quot; deve ser um inteiro maior que -%1 e menor que %1.</source>
        <translation>&quot;degrees&quot; must be an integer greater than -%1 and less than %1.</translation>
    </message>
    <message>
        <source>&quot;minutos&quot; deve ser um inteiro positivo menor que 60.</source>
        <translation>&quot;minutes&quot; must be a positive integer below 60.</translation>
    </message>
    <message>
        <source>&quot;segundos&quot; deve ser um real positivo menor que 60.</source>
        <translation>&quot;seconds&quot; must be a positive real below 60.</translation>
    </message>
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
<context>
    <name>GeoDataMapLoader</name>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>não conhecida</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Driver: %1/%2
</source>
        <translation>Driver: %1/%2
</translation>
    </message>
    <message>
        <source>Driver supports Create() method.
</source>
        <translation>Driver supports Create() method.
</translation>
    </message>
    <message>
        <source>Driver supports CreateCopy() method.
</source>
        <translation>Driver supports CreateCopy() method.
</translation>
    </message>
    <message>
        <source>Size is %1x%2x%3
</source>
        <translation>Size is %1x%2x%3
</translation>
    </message>
    <message>
        <source>Projection is `%1&apos;
</source>
        <translation>Projection is `%1&apos;
</translation>
    </message>
    <message>
        <source>Origin = (%1,%2)
</source>
        <translation>Origin = (%1,%2)
</translation>
    </message>
    <message>
        <source>Pixel Size = (%1,%2)
</source>
        <translation>Pixel Size = (%1,%2)
</translation>
    </message>
    <message>
        <source>Link quebrado: o arquivo &apos;%1&apos; não foi encontrado.</source>
        <translation>Broken link: the file &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>
Por consequencia, não sera possível visualizar o mapa.</source>
        <translation>
As a consequence, the map cannot be shown.</translation>
    </message>
    <message>
        <source>Não foi possível recuperar o dado de georeferencia do dado geográfico &apos;%1&apos;.</source>
        <translation>The georeferencing of the GIS data &apos;%1&apos; could not be read.</translation>
    </message>
    <message>
        <source>Não foi possivel determinar a reprojeção do dado geográfico &apos;%1&apos;.</source>
        <translation>The reprojection of the GIS data &apos;%1&apos; could not be determined.</translation>
    </message>
    <message>
        <source>
- projeção de origem:		%1</source>
        <translation>
- source projection:		%1</translation>
    </message>
    <message>
        <source>
- projeção de destino:		%1</source>
        <translation>
- target projection:		%1</translation>
    </message>
    <message>
        <source>Falha ao criar diretório para armazenar arquivos.</source>
        <translation>Failed to create the folder for the files.</translation>
    </message>
    <message>
        <source>Falha ao criar o dataset da imagem.</source>
        <translation>Failed to create the image data set.</translation>
    </message>
    <message>
        <source>Carregando dados:</source>
        <translation>Loading data:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recarregando dado(s) geográfico(s) [%1/%2]:</source>
        <translation>Reloading GIS data [%1/%2]:</translation>
    </message>
</context>
</TS>