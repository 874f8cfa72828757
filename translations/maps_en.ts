<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>GeoData</name>
    <message>
        <source>As funções de GIS não estão disponíveis: %1</source>
        <translation>The GIS functions are not available: %1</translation>
    </message>
    <message>
        <source>os poços &apos;%1&apos; e &apos;%2&apos; têm as mesmas coordenadas dentro da projeção do projeto.</source>
        <translation>the wells &apos;%1&apos; and &apos;%2&apos; have the same coordinates in the project&apos;s projection.</translation>
    </message>
    <message>
        <source>O caminho do arquivo shape &apos;%1&apos; está inválido.</source>
        <translation>The path of the shape file &apos;%1&apos; is invalid.</translation>
    </message>
    <message>
        <source>O link está quebrado: o arquivo &apos;%1&apos; não foi encontrado.</source>
        <translation>The link is broken: the file &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &apos;%1&apos;.</source>
        <translation>The file &apos;%1&apos; could not be read.</translation>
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
        <source>%1 de %2 registros desenhados.</source>
        <translation>%1 of %2 records drawn.</translation>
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
        <source>Sem elas, a projeção e as coordenadas ficam como estão.</source>
        <translation>Without them, the projection and the coordinates stay as they are.</translation>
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
    <name>GeoDataProgressDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GeoDataMapLoader</name>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>O dado geográfico &apos;%1&apos; é grande demais: %2 × %3 pixels. O limite é de %4 pixels de lado e %5 pixels no total.</source>
        <translation>The GIS data &apos;%1&apos; is too large: %2 × %3 pixels. The limit is %4 pixels a side and %5 pixels in all.</translation>
    </message>
    <message>
        <source>%1 (parte real)</source>
        <translation>%1 (real part)</translation>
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
        <source>Não foi possível ler o arquivo &apos;%1&apos;.</source>
        <translation>The file &apos;%1&apos; could not be read.</translation>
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
        <source>Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395.</source>
        <translation>Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395.</translation>
    </message>
    <message>
        <source>Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395; Snyder, J. P. e Voxland, P. M. (1989) &quot;An Album of Map Projections&quot;, USGS Professional Paper 1453.</source>
        <translation>Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395; Snyder, J. P. and Voxland, P. M. (1989) &quot;An Album of Map Projections&quot;, USGS Professional Paper 1453.</translation>
    </message>
    <message>
        <source>IOGP (2019) &quot;Geomatics Guidance Note 7-2: Coordinate Conversions and Transformations including Formulas&quot;; Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395.</source>
        <translation>IOGP (2019) &quot;Geomatics Guidance Note 7-2: Coordinate Conversions and Transformations including Formulas&quot;; Snyder, J. P. (1987) &quot;Map Projections: A Working Manual&quot;, USGS Professional Paper 1395.</translation>
    </message>
    <message>
        <source>Heinrich Christian Albers, 1805.</source>
        <translation>Heinrich Christian Albers, 1805.</translation>
    </message>
    <message>
        <source>Preserva as áreas; as distorções de forma e de escala são pequenas entre os dois paralelos-padrão. Muito usada em mapas de regiões extensas no sentido leste-oeste, como os Estados Unidos e o Brasil.</source>
        <translation>Preserves areas; shape and scale distortions are small between the two standard parallels. Widely used for maps of regions extending east-west, such as the United States and Brazil.</translation>
    </message>
    <message>
        <source>Johann Heinrich Lambert, 1772.</source>
        <translation>Johann Heinrich Lambert, 1772.</translation>
    </message>
    <message>
        <source>Preserva as áreas; as formas ficam muito distorcidas perto dos polos. Usada em mapas-múndi de distribuição e em mapas de regiões próximas ao Equador.</source>
        <translation>Preserves areas; shapes are strongly distorted near the poles. Used for world distribution maps and for maps of regions near the Equator.</translation>
    </message>
    <message>
        <source>Preserva os ângulos e as formas locais; a escala é exata ao longo de um ou de dois paralelos-padrão. Usada em cartas aeronáuticas e em mapas de regiões de latitudes médias extensas no sentido leste-oeste.</source>
        <translation>Preserves angles and local shapes; scale is true along one or two standard parallels. Used for aeronautical charts and for maps of mid-latitude regions extending east-west.</translation>
    </message>
    <message>
        <source>Gerardus Mercator, 1569.</source>
        <translation>Gerardus Mercator, 1569.</translation>
    </message>
    <message>
        <source>Preserva os ângulos: as linhas de rumo constante (loxodromias) são retas. As áreas crescem muito em direção aos polos. Usada na navegação e em cartas náuticas.</source>
        <translation>Preserves angles: lines of constant bearing (rhumb lines) are straight. Areas grow greatly towards the poles. Used in navigation and for nautical charts.</translation>
    </message>
    <message>
        <source>Ferdinand Rudolph Hassler, cerca de 1820.</source>
        <translation>Ferdinand Rudolph Hassler, about 1820.</translation>
    </message>
    <message>
        <source>Não preserva ângulos nem áreas, mas as distorções são pequenas perto do meridiano central. Foi usada nos mapas topográficos dos Estados Unidos e em mapas do Brasil.</source>
        <translation>Preserves neither angles nor areas, but distortions are small near the central meridian. Was used for the topographic maps of the United States and for maps of Brazil.</translation>
    </message>
    <message>
        <source>Corpo de Engenheiros do Exército dos Estados Unidos, década de 1940.</source>
        <translation>United States Army Corps of Engineers, 1940s.</translation>
    </message>
    <message>
        <source>Divide a Terra em 60 fusos de 6° de longitude, cada um numa transversa de Mercator com fator de escala 0,9996 no meridiano central. Preserva os ângulos. Usada no mapeamento sistemático e topográfico, inclusive no Brasil.</source>
        <translation>Divides the Earth into 60 zones of 6° of longitude, each one a transverse Mercator with scale factor 0.9996 on the central meridian. Preserves angles. Used for systematic and topographic mapping, Brazil included.</translation>
    </message>
    <message>
        <source>Guillaume Postel.</source>
        <translation>Guillaume Postel.</translation>
    </message>
    <message>
        <source>As distâncias e as direções a partir do ponto central são verdadeiras. Usada em mapas de rotas aéreas, de sismologia e de radiocomunicação.</source>
        <translation>Distances and directions from the centre point are true. Used for maps of air routes, seismology and radio communication.</translation>
    </message>
    <message>
        <source>Rigobert Bonne, 1752.</source>
        <translation>Rigobert Bonne, 1752.</translation>
    </message>
    <message>
        <source>César-François Cassini de Thury, 1745; Johann Georg von Soldner, 1810.</source>
        <translation>César-François Cassini de Thury, 1745; Johann Georg von Soldner, 1810.</translation>
    </message>
    <message>
        <source>As distâncias são verdadeiras ao longo do meridiano central e das linhas perpendiculares a ele. Foi usada em mapas topográficos de regiões estreitas no sentido norte-sul.</source>
        <translation>Distances are true along the central meridian and along the lines perpendicular to it. Was used for topographic maps of regions extending north-south.</translation>
    </message>
    <message>
        <source>Max Eckert, 1906.</source>
        <translation>Max Eckert, 1906.</translation>
    </message>
    <message>
        <source>Cláudio Ptolomeu (forma simples).</source>
        <translation>Claudius Ptolemy (simple form).</translation>
    </message>
    <message>
        <source>As distâncias são verdadeiras ao longo de todos os meridianos e de um ou de dois paralelos-padrão. Usada em atlas, em mapas de países de latitudes médias.</source>
        <translation>Distances are true along all meridians and along one or two standard parallels. Used in atlases for maps of mid-latitude countries.</translation>
    </message>
    <message>
        <source>James Gall, 1855.</source>
        <translation>James Gall, 1855.</translation>
    </message>
    <message>
        <source>Perspectiva sobre um cilindro secante nos paralelos de 45°, com distorções de área nas altas latitudes menores que as da Mercator. Usada em mapas-múndi gerais.</source>
        <translation>Perspective onto a cylinder secant at the 45° parallels, with smaller area distortion at high latitudes than the Mercator. Used for general world maps.</translation>
    </message>
    <message>
        <source>Carl Friedrich Gauss; Oskar Schreiber.</source>
        <translation>Carl Friedrich Gauss; Oskar Schreiber.</translation>
    </message>
    <message>
        <source>Transversa de Mercator conforme obtida projetando o elipsoide primeiro sobre a esfera. Preserva os ângulos; a escala é exata ao longo do meridiano central. Usada no mapeamento de regiões estreitas no sentido norte-sul.</source>
        <translation>Conformal transverse Mercator obtained by projecting the ellipsoid onto the sphere first. Preserves angles; scale is true along the central meridian. Used for mapping regions extending north-south.</translation>
    </message>
    <message>
        <source>Tales de Mileto.</source>
        <translation>Thales of Miletus.</translation>
    </message>
    <message>
        <source>Todos os círculos máximos são retas, de modo que o caminho mais curto entre dois pontos é um segmento de reta. Usada na navegação marítima e aérea para traçar rotas ortodrômicas.</source>
        <translation>All great circles are straight lines, so the shortest path between two points is a straight segment. Used in sea and air navigation to plot great-circle routes.</translation>
    </message>
    <message>
        <source>John Paul Goode, 1923.</source>
        <translation>John Paul Goode, 1923.</translation>
    </message>
    <message>
        <source>Preserva as áreas. Une a sinusoidal nas latitudes baixas à Mollweide nas altas, interrompida sobre os oceanos para reduzir a distorção dos continentes. Usada em mapas-múndi de distribuição.</source>
        <translation>Preserves areas. Joins the sinusoidal at low latitudes to the Mollweide at high ones, interrupted over the oceans to reduce the distortion of the continents. Used for world distribution maps.</translation>
    </message>
    <message>
        <source>Charles Lallemand, 1909.</source>
        <translation>Charles Lallemand, 1909.</translation>
    </message>
    <message>
        <source>Policônica modificada em que cada folha tem dois paralelos-padrão e meridianos retos. Usada nas folhas da Carta Internacional do Mundo ao Milionésimo (1:1.000.000).</source>
        <translation>Modified polyconic in which each sheet has two standard parallels and straight meridians. Used for the sheets of the International Map of the World at 1:1,000,000.</translation>
    </message>
    <message>
        <source>Josef Křovák, 1922.</source>
        <translation>Josef Křovák, 1922.</translation>
    </message>
    <message>
        <source>Preserva os ângulos, sobre um cone oblíquo ajustado ao território. Usada no mapeamento oficial da República Tcheca e da Eslováquia.</source>
        <translation>Preserves angles, on an oblique cone fitted to the territory. Used for the official mapping of the Czech Republic and Slovakia.</translation>
    </message>
    <message>
        <source>Osborn Maitland Miller, 1942.</source>
        <translation>Osborn Maitland Miller, 1942.</translation>
    </message>
    <message>
        <source>Carl Brandan Mollweide, 1805.</source>
        <translation>Carl Brandan Mollweide, 1805.</translation>
    </message>
    <message>
        <source>Preserva as áreas; o mundo cabe numa elipse, com os paralelos retos. Usada em mapas-múndi de distribuição e em mapas do céu.</source>
        <translation>Preserves areas; the world fits in an ellipse, with straight parallels. Used for world distribution maps and for sky maps.</translation>
    </message>
    <message>
        <source>Hiparco.</source>
        <translation>Hipparchus.</translation>
    </message>
    <message>
        <source>Aspecto oblíquo da estereográfica: preserva os ângulos e leva círculos em círculos. Usada no mapeamento de regiões aproximadamente circulares, como nos Países Baixos.</source>
        <translation>Oblique aspect of the stereographic: preserves angles and maps circles to circles. Used for mapping roughly circular regions, as in the Netherlands.</translation>
    </message>
    <message>
        <source>Perspectiva a partir do infinito: mostra um hemisfério como a Terra vista do espaço. Não preserva ângulos nem áreas. Usada em ilustrações e em mapas pictóricos do globo.</source>
        <translation>Perspective from infinity: shows a hemisphere as the Earth seen from space. Preserves neither angles nor areas. Used for illustrations and pictorial maps of the globe.</translation>
    </message>
    <message>
        <source>Aspecto polar da estereográfica: preserva os ângulos. Usada no mapeamento das regiões polares, como no sistema UPS.</source>
        <translation>Polar aspect of the stereographic: preserves angles. Used for mapping the polar regions, as in the UPS system.</translation>
    </message>
    <message>
        <source>Arthur H. Robinson, 1963.</source>
        <translation>Arthur H. Robinson, 1963.</translation>
    </message>
    <message>
        <source>Compromisso que não preserva ângulos nem áreas, mas mantém as distorções pequenas. Usada em mapas-múndi gerais, como os da National Geographic Society de 1988 a 1998.</source>
        <translation>A compromise that preserves neither angles nor areas but keeps distortions small. Used for general world maps, such as those of the National Geographic Society from 1988 to 1998.</translation>
    </message>
    <message>
        <source>Jean Cossin; Nicolas Sanson; John Flamsteed.</source>
        <translation>Jean Cossin; Nicolas Sanson; John Flamsteed.</translation>
    </message>
    <message>
        <source>Preserva as áreas; os paralelos são retos, igualmente espaçados, e as distâncias ao longo deles são verdadeiras. Usada em mapas da América do Sul e da África e em produtos de sensoriamento remoto.</source>
        <translation>Preserves areas; parallels are straight and equally spaced, and distances along them are true. Used for maps of South America and Africa and for remote sensing products.</translation>
    </message>
    <message>
        <source>Preserva os ângulos e leva círculos em círculos. Usada em mapas de regiões polares e em geologia estrutural e cristalografia.</source>
        <translation>Preserves angles and maps circles to circles. Used for maps of polar regions and in structural geology and crystallography.</translation>
    </message>
    <message>
        <source>Johann Heinrich Lambert, 1772; Carl Friedrich Gauss; Louis Krüger, 1912.</source>
        <translation>Johann Heinrich Lambert, 1772; Carl Friedrich Gauss; Louis Krüger, 1912.</translation>
    </message>
    <message>
        <source>Preserva os ângulos; a escala é exata ao longo do meridiano central. Usada no mapeamento topográfico de regiões estreitas no sentido norte-sul e como base do sistema UTM.</source>
        <translation>Preserves angles; scale is true along the central meridian. Used for topographic mapping of regions extending north-south and as the basis of the UTM system.</translation>
    </message>
    <message>
        <source>Hans Maurer, 1919.</source>
        <translation>Hans Maurer, 1919.</translation>
    </message>
    <message>
        <source>As distâncias a partir de cada um dos dois pontos escolhidos são verdadeiras. Usada em mapas de um continente e de rotas entre dois lugares.</source>
        <translation>Distances from each of the two chosen points are true. Used for maps of a continent and of routes between two places.</translation>
    </message>
    <message>
        <source>Alphons J. van der Grinten, 1904.</source>
        <translation>Alphons J. van der Grinten, 1904.</translation>
    </message>
    <message>
        <source>Mostra o mundo inteiro num círculo; não preserva ângulos nem áreas. Foi usada nos mapas-múndi da National Geographic Society de 1922 a 1988.</source>
        <translation>Shows the whole world in a circle; preserves neither angles nor areas. Was used for the world maps of the National Geographic Society from 1922 to 1988.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Autor/Ano:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Author/Year:&lt;/strong&gt; %1</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Classificação&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Classification&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Superfície de Projeção:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Projection surface:&lt;/strong&gt; %1</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Propriedades:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Properties:&lt;/strong&gt; %1</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Características:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Characteristics:&lt;/strong&gt; %1</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Fonte:&lt;/strong&gt; %1</source>
        <translation>&lt;strong&gt;Source:&lt;/strong&gt; %1</translation>
    </message>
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
  <context>
    <name>MapImage</name>
    <message>
      <source>Dado de mapa ausente devido a um erro de reprojeção!</source>
      <translation>Map data missing because of a reprojection error!</translation>
    </message>
  </context>
</TS>