<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmxuCurveStatistics</name>
    <message>
        <source>Num. pontos total da curva</source>
        <translation>Total points of the curve</translation>
    </message>
    <message>
        <source>Num. pontos no intervalo</source>
        <translation>Points in the interval</translation>
    </message>
    <message>
        <source>Num. pontos considerados</source>
        <translation>Points considered</translation>
    </message>
    <message>
        <source>Num. pontos NA</source>
        <translation>NA points</translation>
    </message>
    <message>
        <source>Num. pontos inválidos</source>
        <translation>Invalid points</translation>
    </message>
    <message>
        <source>Num. duplicatas</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Num. amostras c/ duplicatas</source>
        <translation>Samples with duplicates</translation>
    </message>
    <message>
        <source>Num. amostras outliers</source>
        <translation>Outlier samples</translation>
    </message>
    <message>
        <source>Valor mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Valor máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Mediana</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Variância</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Desvio padrão</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Ampl. inter-quartis</source>
        <translation>Interquartile range</translation>
    </message>
    <message>
        <source>Desvio abs. mediana</source>
        <translation>Median absolute deviation</translation>
    </message>
    <message>
        <source>1o Quartil</source>
        <translation>1st quartile</translation>
    </message>
    <message>
        <source>2o Quartil</source>
        <translation>2nd quartile</translation>
    </message>
    <message>
        <source>3o Quartil</source>
        <translation>3rd quartile</translation>
    </message>
    <message>
        <source>1o Percentil</source>
        <translation>1st percentile</translation>
    </message>
    <message>
        <source>5o Percentil</source>
        <translation>5th percentile</translation>
    </message>
    <message>
        <source>95o Percentil</source>
        <translation>95th percentile</translation>
    </message>
    <message>
        <source>99o Percentil</source>
        <translation>99th percentile</translation>
    </message>
    <message>
        <source>Valor mínimo (sem outliers)</source>
        <translation>Minimum (without outliers)</translation>
    </message>
    <message>
        <source>Valor máximo (sem outliers)</source>
        <translation>Maximum (without outliers)</translation>
    </message>
    <message>
        <source>Média (sem outliers)</source>
        <translation>Mean (without outliers)</translation>
    </message>
    <message>
        <source>Mediana (sem outliers)</source>
        <translation>Median (without outliers)</translation>
    </message>
    <message>
        <source>Variância (sem outliers)</source>
        <translation>Variance (without outliers)</translation>
    </message>
    <message>
        <source>Desvio padrão (sem outliers)</source>
        <translation>Standard deviation (without outliers)</translation>
    </message>
    <message>
        <source>Ampl. inter-quartis (sem outliers)</source>
        <translation>Interquartile range (without outliers)</translation>
    </message>
    <message>
        <source>Desvio abs. mediana (sem outliers)</source>
        <translation>Median absolute deviation (without outliers)</translation>
    </message>
    <message>
        <source>1o Quartil (sem outliers)</source>
        <translation>1st quartile (without outliers)</translation>
    </message>
    <message>
        <source>2o Quartil (sem outliers)</source>
        <translation>2nd quartile (without outliers)</translation>
    </message>
    <message>
        <source>3o Quartil (sem outliers)</source>
        <translation>3rd quartile (without outliers)</translation>
    </message>
    <message>
        <source>1o Percentil (sem outliers)</source>
        <translation>1st percentile (without outliers)</translation>
    </message>
    <message>
        <source>5o Percentil (sem outliers)</source>
        <translation>5th percentile (without outliers)</translation>
    </message>
    <message>
        <source>95o Percentil (sem outliers)</source>
        <translation>95th percentile (without outliers)</translation>
    </message>
    <message>
        <source>99o Percentil (sem outliers)</source>
        <translation>99th percentile (without outliers)</translation>
    </message>
    <message>
        <source>Índice superior</source>
        <translation>Top index</translation>
    </message>
    <message>
        <source>Índice inferior</source>
        <translation>Bottom index</translation>
    </message>
    <message>
        <source>Número de pontos total da curva.</source>
        <translation>Total number of points of the curve.</translation>
    </message>
    <message>
        <source>Número de pontos no intervalo especificado.</source>
        <translation>Number of points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos considerados para cálculos no intervalo especificado.</source>
        <translation>Number of points used in the calculations in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos NA no intervalo especificado.</source>
        <translation>Number of NA points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos inválidos no intervalo especificado.</source>
        <translation>Number of invalid points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos que são duplicatas no intervalo especificado.</source>
        <translation>Number of points that are duplicates in the given interval.</translation>
    </message>
    <message>
        <source>Número de amostras (profundidades) que possuem duplicatas no intervalo especificado.</source>
        <translation>Number of samples (depths) that have duplicates in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos considerados como outliers  no intervalo especificado.</source>
        <translation>Number of points taken as outliers in the given interval.</translation>
    </message>
    <message>
        <source>Valor mínimo da curva no intervalo especificado.</source>
        <translation>Minimum of the curve in the given interval.</translation>
    </message>
    <message>
        <source>Valor máximo da curva no intervalo especificado.</source>
        <translation>Maximum of the curve in the given interval.</translation>
    </message>
    <message>
        <source>Média dos valores da curva no intervalo especificado.</source>
        <translation>Mean of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Mediana dos valores da curva no intervalo especificado.</source>
        <translation>Median of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Variância dos valores da curva no intervalo especificado.</source>
        <translation>Variance of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Desvio padrão dos valores da curva no intervalo especificado.</source>
        <translation>Standard deviation of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo especificado.</source>
        <translation>Interquartile range (Q3 - Q1) of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Desvio absoluto da mediana dos valores da curva no intervalo especificado.</source>
        <translation>Median absolute deviation of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 1o Quartil no intervalo especificado.</source>
        <translation>1st quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 2o Quartil no intervalo especificado.</source>
        <translation>2nd quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 3o Quartil no intervalo especificado.</source>
        <translation>3rd quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 1o Percentil no intervalo especificado.</source>
        <translation>1st percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 5o Percentil no intervalo especificado.</source>
        <translation>5th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 95o Percentil no intervalo especificado.</source>
        <translation>95th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 99o Percentil no intervalo especificado.</source>
        <translation>99th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor mínimo da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Minimum of the curve in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor máximo da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Maximum of the curve in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Média dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Mean of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Mediana dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Median of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Variância dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Variance of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Desvio padrão dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Standard deviation of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Interquartile range (Q3 - Q1) of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Desvio absoluto da mediana dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Median absolute deviation of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 1o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>1st quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 2o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>2nd quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 3o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>3rd quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 1o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>1st percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 5o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>5th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 95o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>95th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 99o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>99th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor da primeira entrada do índice no intervalo especificado.</source>
        <translation>Value of the first index entry in the given interval.</translation>
    </message>
    <message>
        <source>Valor da última entrada do índice no intervalo especificado.</source>
        <translation>Value of the last index entry in the given interval.</translation>
    </message>
</context>
<context>
    <name>PdmxuLabelTemplates</name>
    <message>
        <source>Indefinida</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Curva completa</source>
        <translation>Whole curve</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 a %2 (%3)</source>
        <translation>%1 to %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Será substituido pelo tag padrão para o tipo de título corrente.
Corresponde ao comportamento padrão do visualizador.</source>
        <translation>Will be replaced by the default tag of the current title kind.
The viewer&apos;s default behaviour.</translation>
    </message>
    <message>
        <source>Nome do poço associado ao objeto.</source>
        <translation>Name of the object&apos;s well.</translation>
    </message>
    <message>
        <source>Nome do poço se lista de objetos estiver associada a mais de um poço.
Vazio caso contrário.</source>
        <translation>Name of the well when the object list spans more than one well.
Empty otherwise.</translation>
    </message>
    <message>
        <source>Nome do grupo associado ao objeto.</source>
        <translation>Name of the object&apos;s group.</translation>
    </message>
    <message>
        <source>Nome do grupo se lista de objetos estiver associada a mais de um grupo.
Vazio caso contrário.</source>
        <translation>Name of the group when the object list spans more than one group.
Empty otherwise.</translation>
    </message>
    <message>
        <source>Nome do grupo se lista de objetos estiver associada a mais de um grupo
e todos estes possuirem nomes distintos. Vazio caso contrário.</source>
        <translation>Name of the group when the object list spans more than one group
and their names differ. Empty otherwise.</translation>
    </message>
    <message>
        <source>Nome da curva ou do índice associado ao objeto.</source>
        <translation>Name of the object&apos;s curve or index.</translation>
    </message>
    <message>
        <source>Nome da dimensão da curva ou  se esta não for multidimensional.</source>
        <translation>Name of the curve&apos;s dimension, or empty when it is not multidimensional.</translation>
    </message>
    <message>
        <source>Nome da curva/índice. Se for uma curva multidimensional, inclui nome
da dimensão entre colchetes.</source>
        <translation>Name of the curve/index. For a multidimensional curve the name
of the dimension follows in brackets.</translation>
    </message>
    <message>
        <source>Nome da semântica associada à curva/índice. Se não existir semântica
associada, utiliza o valor &quot;Indefinida&quot;.</source>
        <translation>Name of the curve&apos;s/index&apos;s semantic. Without a semantic
the value &quot;Undefined&quot; is used.</translation>
    </message>
    <message>
        <source>Nome da curva/índice qualificado com nome do poço, nome do grupo
e dimensão se necessário.  Pode ser definido como:
&quot;%c_well%{:}%c_group%{:}%name%&quot;.</source>
        <translation>Name of the curve/index qualified by the well name, the group name
and the dimension when needed. It can be written as:
&quot;%c_well%{:}%c_group%{:}%name%&quot;.</translation>
    </message>
    <message>
        <source>Equivalente a %q_name% porém utilizando &apos;\n&apos; como separador.
Pode ser definido como: &quot;%c_well%{\n}%c_group%{\n}%name%&quot;.</source>
        <translation>Like %q_name% but with &apos;\n&apos; as separator.
It can be written as: &quot;%c_well%{\n}%c_group%{\n}%name%&quot;.</translation>
    </message>
    <message>
        <source>Nome da curva/índice qualificado com nome do poço, nome do grupo
e dimensão se necessário.  Grupo não é incluído se os múltiplos
grupos tiverem o mesmo nome. Pode ser definido como:
&quot;%c_well%{:}%cd_group%{:}%name%&quot;.</source>
        <translation>Name of the curve/index qualified by the well name, the group name
and the dimension when needed. The group is left out when the
groups share one name. It can be written as:
&quot;%c_well%{:}%cd_group%{:}%name%&quot;.</translation>
    </message>
    <message>
        <source>Equivalente a %qd_name% porém utilizando &apos;\n&apos; como separador.
Pode ser definido como: &quot;%c_well%{\n}%cd_group%{\n}%name%&quot;.</source>
        <translation>Like %qd_name% but with &apos;\n&apos; as separator.
It can be written as: &quot;%c_well%{\n}%cd_group%{\n}%name%&quot;.</translation>
    </message>
    <message>
        <source>Unidade de apresentação da curva/índice.</source>
        <translation>Display unit of the curve/index.</translation>
    </message>
    <message>
        <source>Formata um intervalo de uma curva de estatísticas. Se o intervalo
for relativo à curva completa, retorna vazio.  Se relativo a uma
camada, retorna o nome da camada.  Caso contrário retorna um intervalo
composto pelas profundidades e/ou nomes de marcador fornecidos pelo
usuário.  Prof. são convertidas para a unidade de visualização corrente
e tem sua unidade anexada.</source>
        <translation>The interval of a statistics curve. Empty for the whole curve,
the layer&apos;s name for a layer, otherwise an interval made of the
depths and/or marker names given by the user. Depths are converted
to the current display unit and followed by their unit.</translation>
    </message>
    <message>
        <source>Equivalente a %interval% porém retorna a string &quot;Curva completa&quot; se o
intervalo for relativo a uma curva completa e não vazio.</source>
        <translation>Like %interval% but gives &quot;Whole curve&quot; for an interval
over the whole curve instead of an empty text.</translation>
    </message>
    <message>
        <source>Equivalente a %interval_f% porém incluíndo na string gerada os valores
numéricos das profundidades indicadas por marcadores, camada ou curva
completa.</source>
        <translation>Like %interval_f% but with the numeric depths of the markers,
the layer or the whole curve.</translation>
    </message>
    <message>
        <source>Retorna o intervalo numérico de profundidades de uma curva de
estatísticas.  Prof. são convertidas para a unidade de visualização
corrente e tem sua unidade anexada.</source>
        <translation>The numeric depth range of a statistics curve. Depths are
converted to the current display unit and followed by their unit.</translation>
    </message>
    <message>
        <source>Indica que &quot;sep&quot; (que deve ser substituido pelo texto desejado, {:}, por exemplo)
deve ser usado como separador entre campos. Tag é substituída por sep se houver
texto diferente de um separador em ambos os seus lados (a não ser que este termo
seja o primeiro ou último da expressão, quando será necessário apenas que o texto
posterior/anterior exista para o separador ser mostrado).  Caso contrário é
substituida por vazio.  Ideal para separar tags que podem ser vazias, como por
exemplo na expressão &quot;%c_well%{:}%c_group%{:}%name%&quot;, onde os separadores &apos;:&apos; entre
o poço, grupo e curva só serão incluidos na string final se realmente estiverem
separando algo.  Outro exemplo de uso consiste na expressão &quot;%name% {(}%unit%{)}&quot;
onde os parênteses ao redor da unidade serão mostrados apenas se a curva possuir
unidade, ou no caso de &quot;{Intervalo: }%interval%&quot; onde o prefixo &quot;Intervalo: &quot; só
será mostrado se a expansão de %interval% resultar em um texto não nulo.</source>
        <translation>Marks &quot;sep&quot; (to be replaced by the text wanted, {:} for instance)
as a separator between fields. It shows as sep when there is text other
than a separator on both its sides (or, at the start or end of the
expression, on its one side), and as nothing otherwise. Meant for fields
that may be empty, as in &quot;%c_well%{:}%c_group%{:}%name%&quot;, where the &apos;:&apos;
between well, group and curve show only when they separate something,
or &quot;%name% {(}%unit%{)}&quot;, where the parentheses show only when the
curve has a unit, or &quot;{Intervalo: }%interval%&quot;, where the prefix shows
only when %interval% gives a text.</translation>
    </message>
</context>
<context>
    <name>PdmxuCurveCombination</name>
    <message>
        <source>A curva de destino %1 não possui valor NA, criação do valor nulo &apos;%2&apos;.</source>
        <translation>The destination curve %1 has no NA value; the null value &apos;%2&apos; was created.</translation>
    </message>
    <message>
        <source>A curva de destino %1 não possui valor NA na dimensão %2, criação do valor nulo &apos;%3&apos;.</source>
        <translation>The destination curve %1 has no NA value in dimension %2; the null value &apos;%3&apos; was created.</translation>
    </message>
    <message>
        <source>Os dados de um índice (dos grupos de curvas que possuem as curvas selecionadas) estão disponíveis somente em profundidade verticalizada, mas os dados do outro índice não estão disponíveis neste tipo de profundidade.</source>
        <translation>The data of one index (of the curve groups that hold the selected curves) are only available in true vertical depth, but the data of the other index are not available in this kind of depth.</translation>
    </message>
    <message>
        <source>Apenas um dos poços (que contêm as curvas selecionadas) possui datum definido. Nenhum ajuste relacionado ao datum foi aplicado nesta operação.</source>
        <translation>Only one of the wells (that hold the selected curves) has a datum defined. No datum adjustment was applied in this operation.</translation>
    </message>
    <message>
        <source>Curva calculada %1 foi ignorada.
</source>
        <translation>Computed curve %1 was ignored.
</translation>
    </message>
    <message>
        <source>Não foi possível combinar as curvas %1: %2</source>
        <translation>Could not combine the curves %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores da curva de destino %1 para uma unidade compatível com a unidade da curva principal.</source>
        <translation>Could not convert the values of the destination curve %1 to a unit compatible with the unit of the main curve.</translation>
    </message>
    <message>
        <source>Nenhuma curva a combinar.</source>
        <translation>No curve to combine.</translation>
    </message>
    <message>
        <source>%1 linha(s) do grupo principal sem profundidade não foram combinadas.</source>
        <translation>%1 row(s) of the main group without a depth were not combined.</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores do índice secundário para uma unidade/datum compatível com o índice principal.</source>
        <translation>Could not convert the values of the secondary index to a unit/datum compatible with the main index.</translation>
    </message>
    <message>
        <source>Combinação de grupos</source>
        <translation>Group combination</translation>
    </message>
</context>
<context>
    <name>PdmxuCurveOperations</name>
    <message>
        <source>Grupo de Atributos</source>
        <translation>Attribute Group</translation>
    </message>
    <message>
        <source>As duas curvas selecionadas devem pertencer a grupos de curvas distintos.</source>
        <translation>The two selected curves must belong to different curve groups.</translation>
    </message>
    <message>
        <source>Os grupos de curvas que possuem as curvas selecionadas devem ter índice do tipo Numérico.</source>
        <translation>The curve groups that hold the selected curves must have a Numeric index.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados dos índices dos grupos de curvas que possuem as curvas selecionadas.</source>
        <translation>Failed to load the index data of the curve groups that hold the selected curves.</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas que possuem as curvas selecionadas têm unidades incompatíveis.</source>
        <translation>The indexes of the curve groups that hold the selected curves have incompatible units.</translation>
    </message>
    <message>
        <source>O datum dos índices dos grupos de curvas que possuem as curvas selecionadas é incompatível.</source>
        <translation>The datum of the indexes of the curve groups that hold the selected curves is incompatible.</translation>
    </message>
    <message>
        <source>As duas curvas selecionadas devem possuir o mesmo tipo.</source>
        <translation>The two selected curves must be of the same kind.</translation>
    </message>
    <message>
        <source>As duas curvas devem ser de tipo Numérico ou Numérico N-Dimensional.</source>
        <translation>Both curves must be Numeric or N-Dimensional Numeric.</translation>
    </message>
    <message>
        <source>As duas curvas múltiplas devem possuir a mesma quantidade de dimensões.</source>
        <translation>The two multiple curves must have the same number of dimensions.</translation>
    </message>
    <message>
        <source>As unidades referentes à dimensão número %1 são incompatíveis.</source>
        <translation>The units of dimension number %1 are incompatible.</translation>
    </message>
    <message>
        <source>Curva inválida encontrada. Curva do tipo N-Dimensional não pode representar um mapeamento de litologia.</source>
        <translation>Invalid curve found. An N-Dimensional curve cannot represent a lithology mapping.</translation>
    </message>
    <message>
        <source>As unidades das duas curvas numéricas são incompatíveis.</source>
        <translation>The units of the two numeric curves are incompatible.</translation>
    </message>
    <message>
        <source>Curvas que representam um mapeamento de litologia só podem ser unificadas com outra curva que também represente um mapeamento de litologia.</source>
        <translation>Curves that represent a lithology mapping can only be merged with another curve that also represents a lithology mapping.</translation>
    </message>
    <message>
        <source>Curva inválida encontrada. Curva que representa um mapemento de litologia não pode ter unidade definida.</source>
        <translation>Invalid curve found. A curve that represents a lithology mapping cannot have a unit.</translation>
    </message>
</context>
</TS>
