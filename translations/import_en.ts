<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ImportLASFinishDlg</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Grupo de curvas</source>
        <translation>Curve group</translation>
    </message>
    <message>
        <source>Importar?</source>
        <translation>Import?</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Mensagens de erro</source>
        <translation>Error messages</translation>
    </message>
</context>
<context>
    <name>ImportTableModel</name>
    <message>
        <source>Importar?</source>
        <translation>Import?</translation>
    </message>
    <message>
        <source>Curva</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ImportUtils</name>
    <message>
        <source>Grupo de Atributos</source>
        <translation>Attribute Group</translation>
    </message>
    <message>
        <source>_copia</source>
        <translation>_copy</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro carregando arquivo de configuração usado na importação de atributos:

%1</source>
        <translation>Error loading the configuration file used in the import of attributes:

%1</translation>
    </message>
    <message>
        <source>Tabela de atributos de poços não encontrada!</source>
        <translation>Table of well attributes not found!</translation>
    </message>
    <message>
        <source>Esta opção tem efeito quando arquivos são importados para poços já existentes no projeto. Neste caso, se esta for marcada, os valores de atributos encontrados nos poços serão sobrescritos pelos valores encontrados no arquivo (quando um atributo de mesmo nome existir no poço e no arquivo).</source>
        <translation>This option takes effect when files are imported into wells that already exist in the project. In that case, when it is checked, the attribute values found in the wells are overwritten by the values found in the file (when an attribute of the same name exists in the well and in the file).</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Não foi possível importar o(s) arquivo(s): %1.
Houve falha na carga dos dados do poço associado a cada arquivo.</source>
        <translation>Could not import the file(s): %1.
The data of the well associated with each file failed to load.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Indeterminado</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>Tag: %1
</source>
        <translation>Tag: %1
</translation>
    </message>
    <message>
        <source>Descrição: %1
</source>
        <translation>Description: %1
</translation>
    </message>
    <message>
        <source>Tipo de dado: %1
</source>
        <translation>Data type: %1
</translation>
    </message>
    <message>
        <source>Unidade padrão: %1
</source>
        <translation>Default unit: %1
</translation>
    </message>
    <message>
        <source>Mnemônicos: %1
</source>
        <translation>Mnemonics: %1
</translation>
    </message>
    <message>
        <source>Criação de novos marcadores</source>
        <translation>Creation of new markers</translation>
    </message>
    <message>
        <source>Criação de novas camadas</source>
        <translation>Creation of new layers</translation>
    </message>
    <message>
        <source>Marcadores importados</source>
        <translation>Imported markers</translation>
    </message>
</context>
<context>
    <name>LasFile</name>
    <message>
        <source>Não foi possível abrir arquivo "%1" para leitura.</source>
        <translation>Could not open file "%1" for reading.</translation>
    </message>
    <message>
        <source>Não foi possível definir a versão deste arquivo.
Este será importado seguindo o padrão definido na versão LAS 2.0.
</source>
        <translation>Could not determine the version of this file.
It will be imported following the LAS 2.0 standard.
</translation>
    </message>
    <message>
        <source>A seção de dados "%1" não foi lida porque não foi encontrada uma seção contendo a definição de suas curvas.
</source>
        <translation>The data section "%1" was not read because no section defining its curves was found.
</translation>
    </message>
    <message>
        <source>A linha %1 da seção de dados do grupo de curvas "%2" está incompleta e não foi importada.
</source>
        <translation>Line %1 of the data section of curve group "%2" is incomplete and was not imported.
</translation>
    </message>
</context>
<context>
    <name>LasGroupData</name>
    <message>
        <source>Referencia %1 %2</source>
        <translation>Reference %1 %2</translation>
    </message>
    <message>
        <source>parâmetro</source>
        <translation>parameter</translation>
    </message>
    <message>
        <source>curva</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>Número de elementos encontrados na linha %1 da seção de dados deste grupo de curvas é inválido.
Número esperado %2; número encontrado %3.
</source>
        <translation>The number of elements found in line %1 of the data section of this curve group is invalid.
Expected %2; found %3.
</translation>
    </message>
    <message>
        <source>Quantidade de valores utilizada para gerar um índice composto é inconsistente.
</source>
        <translation>The number of values used to build an interval index is inconsistent.
</translation>
    </message>
    <message>
        <source>O índice não está ordenado de forma crescente e nem decrescente.
O primeiro valor de cada entrada do índice composto deve ser menor ou igual ao valor final.
Erro encontrado na linha %1 da seção de dados deste grupo de curvas. Valor inicial: %2. valor final: %3
</source>
        <translation>The index is neither in ascending nor in descending order.
The first value of each entry of an interval index must be smaller than or equal to the final value.
Error found in line %1 of the data section of this curve group. Initial value: %2. final value: %3
</translation>
    </message>
    <message>
        <source>O índice não está ordenado de forma crescente e nem decrescente.
</source>
        <translation>The index is neither in ascending nor in descending order.
</translation>
    </message>
    <message>
        <source>Um índice sequencial será usado.

</source>
        <translation>A sequential index will be used.

</translation>
    </message>
    <message>
        <source>Não foi encontrado dado numérico na coluna de índices "%1" deste grupo de curvas, linha "%2". 
Valor: "%3".
</source>
        <translation>No numeric value was found in the index column "%1" of this curve group, line "%2". 
Value: "%3".
</translation>
    </message>
    <message>
        <source>Não há nada a ser importado. Seção que contém as definições
das curvas deste grupo está vazia ou não foi encontrada.</source>
        <translation>There is nothing to import. The section that holds the definitions
of the curves of this group is empty or was not found.</translation>
    </message>
    <message>
        <source>Não há nada a ser importado. Seção que contém os dados
das curvas deste grupo está vazia ou não foi encontrada.</source>
        <translation>There is nothing to import. The section that holds the data
of the curves of this group is empty or was not found.</translation>
    </message>
    <message>
        <source>linha "%1", valor "%2"</source>
        <translation>line "%1", value "%2"</translation>
    </message>
    <message>
        <source>Não foi possível converter para dado numérico "%1" valor(es) encontrado(s) na curva "%2".
Exemplo: %3.
O valor nulo deste arquivo LAS foi usado neste(s) caso(s).

</source>
        <translation>Could not convert "%1" value(s) found in curve "%2" to numbers.
Example: %3.
The null value of this LAS file was used in these cases.

</translation>
    </message>
    <message>
        <source>linha "%1", valor "%2", utilizando a máscara "%3"</source>
        <translation>line "%1", value "%2", using the mask "%3"</translation>
    </message>
    <message>
        <source>Não foi possível converter para data/hora "%1" valor(es) encontrado(s) na curva "%2".
Exemplo: %3.
Uma data/hora inválida foi usada neste(s) caso(s).

</source>
        <translation>Could not convert "%1" value(s) found in curve "%2" to dates/times.
Example: %3.
An invalid date/time was used in these cases.

</translation>
    </message>
    <message>
        <source>Falha na validação das curvas deste grupo.
Nem todas as curvas possuem a mesma quantidade de elementos.</source>
        <translation>The validation of the curves of this group failed.
Not all curves hold the same number of elements.</translation>
    </message>
</context>
<context>
    <name>SpsFinishFileImportDlg</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Nada está selecionado para importação.
Deseja realmente encerrar a importação?</source>
        <translation>Nothing is selected for import.
Do you really want to finish the import?</translation>
    </message>
</context>
<context>
    <name>importLASFinishDlg</name>
    <message>
        <source>Concluir importação</source>
        <translation>Finish import</translation>
    </message>
    <message>
        <source>&lt;p&gt;Um passo intermediário já foi executado para preparar os arquivos escolhidos para importação. Nesta tela devem ser selecionados os elementos que serão importados. As linhas da tabela preenchidas com o texto &amp;quot;-&amp;quot; na coluna Grupo de Curvas representam a estrutura geral do arquivo, que dará origem a um poço.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Arquivos ou Grupos de Curvas que emitiram alguma mensagem de erro crítico durante a preparação não poderão ser importados. Já aqueles que não apresentaram erros ou que emitiram avisos (situações indesejadas, mas que não impedem a importação) estão disponíveis para seleção.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Selecione um Arquivo ou Grupo de Curvas por meio de duplo clique. A seleção de um Grupo de Curvas implica na seleção do Arquivo que o contém. Se um Arquivo for desmarcado, todos os seus Grupos de Curvas também serão.&lt;/p&gt;</source>
        <translation>&lt;p&gt;An intermediate step has already been run to prepare the chosen files for import. On this screen the elements to be imported must be selected. The table rows filled with the text &amp;quot;-&amp;quot; in the Curve Group column stand for the general structure of the file, which will give rise to a well.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Files or Curve Groups that issued a critical error message during the preparation cannot be imported. Those that showed no errors or that issued warnings (undesired situations that do not prevent the import) are available for selection.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Select a File or Curve Group by double-clicking it. Selecting a Curve Group implies selecting the File that holds it. If a File is deselected, all its Curve Groups are deselected too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Selecionar todos possiveis</source>
        <translation>Select all possible</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>A leitura do arquivo encontrou %1 erro(s); o primeiro: %2</source>
        <translation>Reading the file met %1 error(s); the first: %2</translation>
    </message>
    <message>
        <source>Detalhes no registro da leitura: %1</source>
        <translation>Details in the read's log: %1</translation>
    </message>
</context>
<context>
    <name>LisFile</name>
    <message>
        <source>Não foi possível ler o arquivo LIS &quot;%1&quot;.</source>
        <translation>Could not read the LIS file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O arquivo lógico &quot;%1&quot; não tem espaçamento de profundidade utilizável: será importado com um índice sequencial.</source>
        <translation>The logical file &quot;%1&quot; has no usable depth spacing: it will be imported with a sequential index.</translation>
    </message>
    <message>
        <source>O arquivo lógico &quot;%1&quot; não tem curva de índice: será importado com um índice sequencial.</source>
        <translation>The logical file &quot;%1&quot; has no index curve: it will be imported with a sequential index.</translation>
    </message>
</context>
</TS>