<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>MapCfgTr</name>
    <message>
        <source>Não definida</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Base da camada</source>
        <translation>Layer base</translation>
    </message>
    <message>
        <source>Meio da camada</source>
        <translation>Layer middle</translation>
    </message>
    <message>
        <source>Topo da camada</source>
        <translation>Layer top</translation>
    </message>
    <message>
        <source>Intervalo da camada</source>
        <translation>Layer interval</translation>
    </message>
    <message>
        <source>Não definido</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Modelagem: Temperatura</source>
        <translation>Modelling: Temperature</translation>
    </message>
    <message>
        <source>Mapeia a temperatura calculada no processo de modelagem.
Este dado varia ao longo da camada estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.</source>
        <translation>Maps the temperature computed by the modelling.
This value varies along the stratigraphic layer and can be mapped at the top, the base or the middle of the layer.</translation>
    </message>
    <message>
        <source>Modelagem: Fluxo térmico</source>
        <translation>Modelling: Heat flow</translation>
    </message>
    <message>
        <source>Mapeia o fluxo térmico calculado no processo de modelagem.
Este dado varia ao longo da camada estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.</source>
        <translation>Maps the heat flow computed by the modelling.
This value varies along the stratigraphic layer and can be mapped at the top, the base or the middle of the layer.</translation>
    </message>
    <message>
        <source>Modelagem: Vitrinita</source>
        <translation>Modelling: Vitrinite</translation>
    </message>
    <message>
        <source>Mapeia a reflectência da vitrinita calculada no processo de modelagem.
Este dado varia ao longo da camada estratigráfica e pode ser mapeado no topo, na base ou no meio desta camada.</source>
        <translation>Maps the vitrinite reflectance computed by the modelling.
This value varies along the stratigraphic layer and can be mapped at the top, the base or the middle of the layer.</translation>
    </message>
    <message>
        <source>Modelagem: Porosidade</source>
        <translation>Modelling: Porosity</translation>
    </message>
    <message>
        <source>Mapeia a porosidade calculada no processo de modelagem.
Este dado é constante dentro do intervalo de uma camada estratigráfica e só será mapeado por intervalo de camada.</source>
        <translation>Maps the porosity computed by the modelling.
This value is constant within a stratigraphic layer and is mapped over the layer interval only.</translation>
    </message>
    <message>
        <source>Modelagem: Condutividade</source>
        <translation>Modelling: Conductivity</translation>
    </message>
    <message>
        <source>Mapeia a condutividade calculada no processo de modelagem.
Este dado é constante dentro do intervalo de uma camada estratigráfica e só será mapeado por intervalo de camada.</source>
        <translation>Maps the conductivity computed by the modelling.
This value is constant within a stratigraphic layer and is mapped over the layer interval only.</translation>
    </message>
    <message>
        <source>Modelagem: Fração convertida</source>
        <translation>Modelling: Converted fraction</translation>
    </message>
    <message>
        <source>Mapeia a fração de convertida calculada no processo de geração da modelagem.
Este dado é constante dentro do intervalo de uma camada geradora e só será mapeado por intervalo de camada.</source>
        <translation>Maps the converted fraction computed by the generation modelling.
This value is constant within a source layer and is mapped over the layer interval only.</translation>
    </message>
    <message>
        <source>Modelagem: Taxa de conversão</source>
        <translation>Modelling: Conversion rate</translation>
    </message>
    <message>
        <source>Mapeia a taxa de conversão calculada no processo de geração da modelagem.
Este dado é constante dentro do intervalo de uma camada geradora e só será mapeado por intervalo de camada.</source>
        <translation>Maps the conversion rate computed by the generation modelling.
This value is constant within a source layer and is mapped over the layer interval only.</translation>
    </message>
    <message>
        <source>Marcador: Profundidade</source>
        <translation>Marker: Depth</translation>
    </message>
    <message>
        <source>Mapeia a profundidade de um marcador.
Permite gerar mapas topográficos/estruturais.
Ex: mapa de profundidade de um topo definido (camada, litologia, etc).</source>
        <translation>Maps the depth of a marker.
Makes topographic/structural maps.
E.g. depth map of a given top (layer, lithology, etc).</translation>
    </message>
    <message>
        <source>Camada: Espessura</source>
        <translation>Layer: Thickness</translation>
    </message>
    <message>
        <source>Mapeia a espessura de uma camada.
Permite gerar de maneira geral mapas de isópacas (espessura de uma camada).
Ex: mapas de isólitas (espessura de um determinado litotipo/litologia), mapas de isócoras (espessura de um determinado intervalo no tempo geológico).</source>
        <translation>Maps the thickness of a layer.
Makes isopach maps (thickness of a layer) in general.
E.g. isolith maps (thickness of a given lithotype/lithology), isochore maps (thickness of a given interval of geological time).</translation>
    </message>
    <message>
        <source>Camada: Porcentagem de litologia</source>
        <translation>Layer: Lithology percentage</translation>
    </message>
    <message>
        <source>Mapeia a porcentagem de uma litologia dentro do intervalo de uma camada.</source>
        <translation>Maps the percentage of a lithology within the interval of a layer.</translation>
    </message>
</context>
<context>
    <name>MapConfigSet</name>
    <message>
        <source>o nome do mapa não foi especificado.</source>
        <translation>the map name was not given.</translation>
    </message>
    <message>
        <source>o tipo de dado mapeado não foi especificado.</source>
        <translation>the mapped data type was not given.</translation>
    </message>
    <message>
        <source>o gradiente do mapa não foi especificado.</source>
        <translation>the map gradient was not given.</translation>
    </message>
    <message>
        <source>o formato do arquivo de saida do mapa não foi especificado.</source>
        <translation>the format of the map output file was not given.</translation>
    </message>
    <message>
        <source>o tipo de caixa delimitadora do mapa não foi especificado.</source>
        <translation>the kind of bounding box of the map was not given.</translation>
    </message>
    <message>
        <source>o número de linhas/colunas no mapa não foi especificado.</source>
        <translation>the number of rows/columns of the map was not given.</translation>
    </message>
    <message>
        <source>Dado faltante: %1</source>
        <translation>Missing data: %1</translation>
    </message>
    <message>
        <source>o tipo de dado '%1' não permite tratar com uma localização vertical do tipo '%2'</source>
        <translation>the data type '%1' does not allow a vertical location of kind '%2'</translation>
    </message>
    <message>
        <source>O número de linhas e de colunas do mapa deve estar entre 1 e %1 (%2 x %3).</source>
        <translation>The map's rows and columns must lie between 1 and %1 (%2 x %3).</translation>
    </message>
</context>
<context>
    <name>MapGenerator</name>
    <message>
        <source>Formato não definido</source>
        <translation>Format not defined</translation>
    </message>
    <message>
        <source>Arc/Info ASCII Grid</source>
        <translation>Arc/Info ASCII Grid</translation>
    </message>
    <message>
        <source>Geosoft grid exchange</source>
        <translation>Geosoft grid exchange</translation>
    </message>
    <message>
        <source>ZMAP grid</source>
        <translation>ZMAP grid</translation>
    </message>
    <message>
        <source>ASCII xyz point</source>
        <translation>ASCII xyz point</translation>
    </message>
    <message>
        <source>Arc/Info export</source>
        <translation>Arc/Info export</translation>
    </message>
    <message>
        <source>Arc Geotiff image</source>
        <translation>Arc Geotiff image</translation>
    </message>
    <message>
        <source>Precisa pelo menos 3 vertices validos para poder mapear.</source>
        <translation>At least 3 valid vertices are needed to make a map.</translation>
    </message>
    <message>
        <source>Foram encontrados 2 vertices com as mesmas coordenadas, não se pode mapear.</source>
        <translation>2 vertices with the same coordinates were found; the map cannot be made.</translation>
    </message>
    <message>
        <source>Geração do mapa cancelada pelo usuário.</source>
        <translation>Map generation cancelled by the user.</translation>
    </message>
    <message>
        <source>DSI: máximo de iterações alcançado!</source>
        <translation>DSI: maximum number of iterations reached!</translation>
    </message>
    <message>
        <source>DSI: erro calculando solução!</source>
        <translation>DSI: error computing the solution!</translation>
    </message>
    <message>
        <source>Falha ao criar arquivo %1.
Verifique a permissão de escrita neste diretório e se o nome do arquivo é válido.</source>
        <translation>Failed to create the file %1.
Check the write permission of this folder and that the file name is valid.</translation>
    </message>
    <message>
        <source>Falha ao criar arquivo %1.
O formato "%2" não pode ser gravado nesta instalação.</source>
        <translation>Failed to create the file %1.
The format "%2" cannot be written by this installation.</translation>
    </message>
    <message>
        <source>erro ao criar o data set GDAL na memoria (piloto "MEM").</source>
        <translation>error creating the GDAL data set in memory (driver "MEM").</translation>
    </message>
    <message>
        <source>amostra %1</source>
        <translation>sample %1</translation>
    </message>
    <message>
        <source>O poço '%1' não tem coordenadas válidas na projeção do mapa; não se pode mapear.</source>
        <translation>The well '%1' has no valid coordinates in the map's projection; the map cannot be made.</translation>
    </message>
    <message>
        <source>O poço '%1' não tem valor válido (%2) para o mapa; não se pode mapear.</source>
        <translation>The well '%1' has no valid value (%2) for the map; the map cannot be made.</translation>
    </message>
</context>
</TS>