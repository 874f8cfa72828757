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
        <source>Tipos diferentes</source>
        <translation>Different types</translation>
    </message>
    <message>
        <source>Definir Projeção/Datum</source>
        <translation>Define Projection/Datum</translation>
    </message>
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
<context>
    <name>ProjectionDlg</name>
    <message>
        <source>Projeção e Datum</source>
        <translation>Projection and Datum</translation>
    </message>
    <message>
        <source>Projeção</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Definir projeção e Datum individualmente</source>
        <translation>Define projection and datum separately</translation>
    </message>
    <message>
        <source>Definir projeção e Datum via código EPSG</source>
        <translation>Define projection and datum by EPSG code</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Lat: </source>
        <translation>Lat: </translation>
    </message>
    <message>
        <source>Zona:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Paralelos Padrão</source>
        <translation>Standard Parallels</translation>
    </message>
    <message>
        <source>Prim:</source>
        <translation>First:</translation>
    </message>
    <message>
        <source>Seg:</source>
        <translation>Second:</translation>
    </message>
    <message>
        <source>Azimute:</source>
        <translation>Azimuth:</translation>
    </message>
    <message>
        <source>RectToSkew:</source>
        <translation>RectToSkew:</translation>
    </message>
    <message>
        <source>Coordenada Inicial</source>
        <translation>Start Coordinate</translation>
    </message>
    <message>
        <source>Lat:</source>
        <translation>Lat:</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Long:</translation>
    </message>
    <message>
        <source>Coordenada Final</source>
        <translation>End Coordinate</translation>
    </message>
    <message>
        <source>Meridiano:</source>
        <translation>Meridian:</translation>
    </message>
    <message>
        <source>Variação:</source>
        <translation>Variation:</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Easting:</source>
        <translation>Easting:</translation>
    </message>
    <message>
        <source>Northing:</source>
        <translation>Northing:</translation>
    </message>
    <message>
        <source>Hemisfério</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Sul</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Norte</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Propriedades da projeção</source>
        <translation>Projection properties</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Código EPSG:</source>
        <translation>EPSG code:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Projeção:</source>
        <translation>Projection:</translation>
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
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Projeção / Datum</source>
        <translation>Projection / Datum</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Projeção:&lt;/strong&gt; %1&lt;br /&gt;&lt;strong&gt;Classificação&lt;/strong&gt;&lt;br /&gt;&lt;strong&gt;Superfície de Projeção:&lt;/strong&gt; %2&lt;br /&gt;&lt;strong&gt;Propriedades:&lt;/strong&gt; %3&lt;br /&gt;</source>
        <translation>&lt;strong&gt;Projection:&lt;/strong&gt; %1&lt;br /&gt;&lt;strong&gt;Classification&lt;/strong&gt;&lt;br /&gt;&lt;strong&gt;Projection surface:&lt;/strong&gt; %2&lt;br /&gt;&lt;strong&gt;Properties:&lt;/strong&gt; %3&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Projeção:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Projection:&lt;/strong&gt; %1</translation>
    </message>
    <message>
        <source>campo não preenchido!</source>
        <translation>field not filled in!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um valor válido!</source>
        <translation>&quot;%1&quot; is not a valid value!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; excede o limite de &quot;%2&quot;!</source>
        <translation>&quot;%1&quot; exceeds the limit of &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>valor &quot;%1&quot; da zona excede o limite(1 a 60)!</source>
        <translation>zone value &quot;%1&quot; exceeds the limit (1 to 60)!</translation>
    </message>
    <message>
        <source>Selecione uma projeção da tabela de projeção e datum!</source>
        <translation>Select a projection from the projection and datum table!</translation>
    </message>
    <message>
        <source>Selecione um datum!</source>
        <translation>Select a datum!</translation>
    </message>
    <message>
        <source>Selecione uma projeção!</source>
        <translation>Select a projection!</translation>
    </message>
    <message>
        <source>Selecione um Datum na aba de Datum!</source>
        <translation>Select a datum on the Datum tab!</translation>
    </message>
    <message>
        <source>Hemisfério: nenhum hemisfério está selecionado!</source>
        <translation>Hemisphere: no hemisphere is selected!</translation>
    </message>
    <message>
        <source>Para definir uma projeção Mercator válida, a Latitude de Origem deve ser igual a zero ou a Escala igual 1.</source>
        <translation>For a valid Mercator projection, the latitude of origin must be zero or the scale must be 1.</translation>
    </message>
    <message>
        <source>Falha ao validar os seguintes campos da aba &quot;Projeção&quot;:

</source>
        <translation>The following fields of the &quot;Projection&quot; tab failed validation:

</translation>
    </message>
</context>
</TS>