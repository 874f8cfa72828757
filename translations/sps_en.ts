<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>SpsDepthlessRows</name>
    <message>
      <source>%1 linha(s) sem profundidade em %2 não foram importadas.</source>
      <translation>%1 row(s) without a depth in %2 were not imported.</translation>
    </message>
    <message>
      <source>Nenhuma linha de %1 tem profundidade: as %2 linha(s) foram importadas com um índice sequencial.</source>
      <translation>No row of %1 has a depth: the %2 row(s) were imported with a sequential index.</translation>
    </message>
  </context>
  <context>
    <name>SpsConvertedContent</name>
    <message>
      <source>Topo</source>
      <translation>Top</translation>
    </message>
    <message>
      <source>Base</source>
      <translation>Base</translation>
    </message>
    <message>
      <source>Não foi possível unir duas colunas de índices.</source>
      <translation>The two index columns could not be joined.</translation>
    </message>
    <message>
      <source>O primeiro valor de cada entrada do índice composto deve ser menor ou igual ao valor final.
Erro encontrado na linha %1. Valor inicial: %2. valor final: %3</source>
      <translation>The first value of each entry of the composite index must be less than or equal to the end value.
Error found in line %1. Start value: %2. end value: %3</translation>
    </message>
    <message>
      <source>O índice original não está ordenado de forma crescente e nem decrescente. Será realizada a sua ordenação.

</source>
      <translation>The original index is neither ascending nor descending. It will be sorted.

</translation>
    </message>
  </context>
  <context>
    <name>SpsTextFileReader</name>
    <message>
      <source>Não foi possível abrir o arquivo "%1".</source>
      <translation>The file "%1" could not be opened.</translation>
    </message>
    <message>
      <source>O arquivo "%1" tem %2 MB, mais que o limite de %3 MB para arquivos de texto.</source>
      <translation>The file "%1" has %2 MB, more than the limit of %3 MB for text files.</translation>
    </message>
    <message>
      <source>O arquivo "%1" tem mais de %2 colunas e não pode ser lido.</source>
      <translation>The file "%1" has more than %2 columns and cannot be read.</translation>
    </message>
    <message>
      <source>coluna_%1</source>
      <translation>column_%1</translation>
    </message>
    <message>
      <source>Defina um nome para todas colunas antes de iniciar a importação.</source>
      <translation>Give every column a name before starting the import.</translation>
    </message>
    <message>
      <source>As colunas que representam índices devem possuir tipo numérico.</source>
      <translation>The columns that make the index must be numeric.</translation>
    </message>
    <message>
      <source>No máximo 2 colunas podem representar o índice.</source>
      <translation>At most 2 columns can make the index.</translation>
    </message>
    <message>
      <source>Foi selecionado um carácter separador de índices.
Neste caso, no máximo 1 coluna pode representar o índice.</source>
      <translation>An index separator character was chosen.
In this case at most 1 column can make the index.</translation>
    </message>
    <message>
      <source>Nenhuma coluna foi selecionada para representar o índice.</source>
      <translation>No column was chosen to make the index.</translation>
    </message>
    <message>
      <source>É esperado um intervalo numérico na coluna de índices "%1", com o separador "%2".
Erro: linha "%3", valor "%4". Impossível prosseguir com a importação do arquivo "</source>
      <translation>A numeric interval is expected in the index column "%1", with the separator "%2".
Error: line "%3", value "%4". The import of the file cannot go on: "</translation>
    </message>
    <message>
      <source>Importação interrompida pelo usuário.</source>
      <translation>Import stopped by the user.</translation>
    </message>
    <message>
      <source>Foi encontrado campo vazio na coluna de índices "%1", linha "%2".
Impossível prosseguir com a importação do arquivo "%3".</source>
      <translation>An empty field was found in the index column "%1", line "%2".
The import of the file "%3" cannot go on.</translation>
    </message>
    <message>
      <source>Não foi encontrado dado numérico na coluna de índices "%1", linha "%2".
Valor: "%3". Impossível prosseguir com a importação do arquivo "%4".</source>
      <translation>No numeric value was found in the index column "%1", line "%2".
Value: "%3". The import of the file "%4" cannot go on.</translation>
    </message>
    <message>
      <source>linha "%1", valor "%2", separador '%3'</source>
      <translation>line "%1", value "%2", separator '%3'</translation>
    </message>
    <message>
      <source>linha "%1", valor "%2"</source>
      <translation>line "%1", value "%2"</translation>
    </message>
    <message>
      <source>linha "%1", valor "%2", utilizando a máscara "%3"</source>
      <translation>line "%1", value "%2", using the mask "%3"</translation>
    </message>
    <message>
      <source>Não foi possível converter para dado numérico "%1" valor(es) encontrado(s) na coluna "%2",
utilizando o separador decimal "%3" e o separador de milhar "%4".
Exemplo: %5.
O valor nulo numérico foi usado neste(s) caso(s).

</source>
      <translation>"%1" value(s) found in the column "%2" could not be converted to numbers,
using the decimal separator "%3" and the thousands separator "%4".
Example: %5.
The numeric null value was used in these cases.

</translation>
    </message>
    <message>
      <source>Não foi possível converter para data/hora "%1" valor(es) encontrado(s) na coluna "%2".
Exemplo: %3.
Uma data/hora inválida foi usada neste(s) caso(s).

</source>
      <translation>"%1" value(s) found in the column "%2" could not be converted to dates and times.
Example: %3.
An invalid date and time was used in these cases.

</translation>
    </message>
    <message>
      <source>Apenas um número foi encontrado em "%1" campo(s) da coluna de índices "%2", quando dois eram esperados.
Exemplo: %3.

</source>
      <translation>Only one number was found in "%1" field(s) of the index column "%2", where two were expected.
Example: %3.

</translation>
    </message>
    <message>
      <source>Mais de dois valores foram encontrados em "%1" campo(s) da coluna de índices "%2", quando eram esperados apenas dois números.
Exemplo: %3.

</source>
      <translation>More than two values were found in "%1" field(s) of the index column "%2", where only two numbers were expected.
Example: %3.

</translation>
    </message>
    <message>
      <source>Erro inesperado.</source>
      <translation>Unexpected error.</translation>
    </message>
    <message>
      <source>O texto entre aspas aberto na linha %1 do arquivo "%2" não foi fechado em até %3 linhas.</source>
      <translation>The quoted text opened on line %1 of the file "%2" is not closed within %3 lines.</translation>
    </message>
  </context>
</TS>
