<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ImportAGPDlg</name>
    <message>
        <source>Importação de arquivo AGP</source>
        <translation>AGP file import</translation>
    </message>
    <message>
        <source>Grupos de curvas encontrados:</source>
        <translation>Curve groups found:</translation>
    </message>
    <message>
        <source>Configurações adicionais</source>
        <translation>Additional settings</translation>
    </message>
    <message>
        <source>Sobrescrever atributos de Poços com os valores encontrados no arquivo</source>
        <translation>Overwrite well attributes with the values found in the file</translation>
    </message>
    <message>
        <source>Mapeamentos de litologias:</source>
        <translation>Lithology mappings:</translation>
    </message>
    <message>
        <source>&lt; Voltar</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Próximo &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Arquivos AGP (*.agp)</source>
        <translation>AGP files (*.agp)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Se algum mapeamento estiver selecionado, curvas associadas a semântica Litologia serão automaticamente mapeadas durante a importação. Ou seja, será criada uma nova curva de litologia.</source>
        <translation>If a mapping is selected, curves associated with the Lithology semantic are mapped automatically during the import, that is, a new lithology curve is created.</translation>
    </message>
    <message>
        <source>Aviso(s):</source>
        <translation>Warning(s):</translation>
    </message>
    <message>
        <source>Poços/Grupos de curvas</source>
        <translation>Wells/Curve groups</translation>
    </message>
    <message>
        <source>Erro(s) na importação do poço &apos;%1&apos;:
</source>
        <translation>Error(s) importing well &apos;%1&apos;:
</translation>
    </message>
    <message>
        <source>Aviso(s) sobre a importação do poço &apos;%1&apos;:
</source>
        <translation>Warning(s) about importing well &apos;%1&apos;:
</translation>
    </message>
    <message>
        <source>Houve problemas na criação ou na busca pelo poço %1.
</source>
        <translation>There were problems creating or finding well %1.
</translation>
    </message>
    <message>
        <source>Erro(s) com poço &apos;%1&apos;:
</source>
        <translation>Error(s) with well &apos;%1&apos;:
</translation>
    </message>
    <message>
        <source>%1

</source>
        <translation>%1

</translation>
    </message>
    <message>
        <source>Aviso(s) relativo(s) ao poço &apos;%1&apos;:
</source>
        <translation>Warning(s) about well &apos;%1&apos;:
</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source>Importação de arquivo(s) AGP</source>
        <translation>AGP file(s) import</translation>
    </message>
    <message>
        <source>Relatório da Importação:</source>
        <translation>Import report:</translation>
    </message>
    <message>
        <source>Unidades Verticalizadas</source>
        <translation>Unidades Verticalizadas</translation>
    </message>
</context>
<context>
    <name>ImportBaseDlg</name>
    <message>
        <source>&lt; Voltar</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Próximo &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Grupos de curvas encontrados:</source>
        <translation>Curve groups found:</translation>
    </message>
    <message>
        <source>Na tabela abaixo é possível alterar o nome e unidade de cada curva, além de associar uma semântica.</source>
        <translation>In the table below you can change the name and unit of each curve and associate a semantic.</translation>
    </message>
    <message>
        <source>Associar</source>
        <translation>Associate</translation>
    </message>
    <message>
        <source>Desassociar</source>
        <translation>Dissociate</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Mostrar apenas semânticas compatíveis</source>
        <translation>Show only compatible semantics</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica quando curva não possuir unidade definida</source>
        <translation>Use the semantic&apos;s default unit when the curve has no unit</translation>
    </message>
    <message>
        <source>Semânticas disponíveis:</source>
        <translation>Available semantics:</translation>
    </message>
    <message>
        <source>Informações sobre a semântica:</source>
        <translation>Semantic information:</translation>
    </message>
    <message>
        <source>Configurações adicionais</source>
        <translation>Additional settings</translation>
    </message>
    <message>
        <source>Sobrescrever atributos de Poços com os valores encontrados no arquivo</source>
        <translation>Overwrite well attributes with the values found in the file</translation>
    </message>
    <message>
        <source>Mapeamentos de litologias:</source>
        <translation>Lithology mappings:</translation>
    </message>
    <message>
        <source>Índices numéricos representam</source>
        <translation>Numeric indexes represent</translation>
    </message>
    <message>
        <source>Opções para importação de múltiplos arquivos:</source>
        <translation>Options for importing several files:</translation>
    </message>
    <message>
        <source>Associar automaticamente à curva uma semântica compatível</source>
        <translation>Automatically associate a compatible semantic with each curve</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Importar somente curvas que possuem este(s) nome(s). Utilize vírgurla para informar vários:</source>
        <translation>Import only curves with these names. Separate several names with commas:</translation>
    </message>
    <message>
        <source>Importar apenas os grupos de curvas principais (Las 3.0 apenas)</source>
        <translation>Import only the main curve groups (LAS 3.0 only)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nos arquivos LAS 1.2 e 2.0, esta opção não tem efeito, pois estes arquivos possuem apenas um grupo de curvas.&lt;/p&gt;&lt;p&gt;Em arquivos LAS 3.0, se esta opção estiver marcada, apenas grupos de curvas que possuirem os nomes Log ou ASCII serão importados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In LAS 1.2 and 2.0 files this option has no effect, since those files have only one curve group.&lt;/p&gt;&lt;p&gt;In LAS 3.0 files, when this option is checked, only curve groups named Log or ASCII are imported.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum grupo de curvas no arquivo &quot;%1&quot;.
Entretanto, é possível prosseguir com a importação de um poço sem Grupo de Curvas.</source>
        <translation>No curve group was found in the file &quot;%1&quot;.
You can still import a well without a curve group.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tipo da curva é incompatível com a semântica escolhida.</source>
        <translation>The curve&apos;s type is incompatible with the chosen semantic.</translation>
    </message>
    <message>
        <source>A unidade da curva é incompatível com a semântica escolhida.
Deseja alterar a unidade da curva para a unidade padrão da semântica?</source>
        <translation>The curve&apos;s unit is incompatible with the chosen semantic.
Do you want to change the curve&apos;s unit to the semantic&apos;s default unit?</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>A unidade definida é incompatível com a semântica associada à curva.</source>
        <translation>The unit given is incompatible with the semantic associated with the curve.</translation>
    </message>
    <message>
        <source>Esta curva representa o índice do grupo de curvas e deve ser sempre importada.</source>
        <translation>This curve is the curve group&apos;s index and must always be imported.</translation>
    </message>
    <message>
        <source>Por favor, aguarde.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Analisando arquivos...</source>
        <translation>Analysing files...</translation>
    </message>
</context>
<context>
    <name>ImportFileListDlg</name>
    <message>
        <source>Já foram importados os arquivos:
%1

Importá-los novamente criará outra cópia de seus grupos de curvas. Deseja importar novamente?</source>
        <translation>These files were imported already:
%1

Importing them again makes another copy of their curve groups. Do you want to import them again?</translation>
    </message>
    <message>
        <source>Arquivo já importado</source>
        <translation>File already imported</translation>
    </message>
    <message>
        <source>%1 (poço %2)</source>
        <translation>%1 (well %2)</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
</context>
<context>
    <name>ImportIntoGroupModel</name>
    <message>
        <source>Grupo importado</source>
        <translation>Imported group</translation>
    </message>
    <message>
        <source>Poço de destino</source>
        <translation>Destination well</translation>
    </message>
    <message>
        <source>Grupo de destino</source>
        <translation>Destination group</translation>
    </message>
</context>
<context>
    <name>NoDestGroupStr</name>
    <message>
        <source>Não importar</source>
        <translation>Do not import</translation>
    </message>
</context>
<context>
    <name>ImportIntoGroupDlg</name>
    <message>
        <source>Importação em grupos existentes</source>
        <translation>Import into existing groups</translation>
    </message>
    <message>
        <source>Importar curvas mesmo que não existentes no grupo de destino</source>
        <translation>Import curves even when missing in the destination group</translation>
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
        <source>Grupo de destino selecionado mais que uma vez.</source>
        <translation>Destination group selected more than once.</translation>
    </message>
    <message>
        <source>Nenhum grupo de destino selecionado</source>
        <translation>No destination group selected</translation>
    </message>
    <message>
        <source>Tem certeza que deseja continuar sem nenhum grupo de destino selecionado?</source>
        <translation>Are you sure you want to continue without any destination group selected?</translation>
    </message>
</context>
<context>
    <name>TextFileImportRunner</name>
    <message>
        <source>Erro de importação do arquivo %1 em %2, %3:
</source>
        <translation>Error importing the file %1 into %2, %3:
</translation>
    </message>
    <message>
        <source>Aviso(s) de importação do arquivo %1 em %2, %3:
</source>
        <translation>Warning(s) importing the file %1 into %2, %3:
</translation>
    </message>
</context>
<context>
    <name>ImportTextFileDlg</name>
    <message>
        <source>Importando arquivo(s)...</source>
        <translation>Importing file(s)...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Falha ao executar script de pós-importação:
%1</source>
        <translation>Failed to run the post-import script:
%1</translation>
    </message>
    <message>
        <source>Log da combinação</source>
        <translation>Combination log</translation>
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
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>É necessário definir um poço para cada arquivo selecionado.</source>
        <translation>A well must be defined for each selected file.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tipo da coluna é incompatível com a semântica escolhida.</source>
        <translation>The column type is incompatible with the chosen semantic.</translation>
    </message>
    <message>
        <source>A unidade da coluna é incompatível com a semântica escolhida.
Deseja alterar a unidade da coluna para a unidade padrão da semântica?</source>
        <translation>The column unit is incompatible with the chosen semantic.
Do you want to change the column unit to the semantic&apos;s default unit?</translation>
    </message>
    <message>
        <source>Importação de arquivo(s) de texto</source>
        <translation>Text file(s) import</translation>
    </message>
    <message>
        <source>Não foi possível importar o(s) arquivo(s): %1.
Houve falha na carga dos dados do poço associado a cada arquivo.</source>
        <translation>Could not import the file(s): %1.
Loading the data of the well associated with each file failed.</translation>
    </message>
</context>
<context>
    <name>ImportLASDlg</name>
    <message>
        <source>Os topos de formação a seguir não foram importados como marcadores:
%1</source>
        <translation>The following formation tops were not imported as markers:
%1</translation>
    </message>
    <message>
        <source>Nenhum dado de perfil foi encontrado no arquivo %1: ele não parece ser um arquivo LAS. Nada será importado dele.</source>
        <translation>No log data was found in the file %1: it does not look like a LAS file. Nothing will be imported from it.</translation>
    </message>
    <message>
        <source>Importação de arquivos LAS</source>
        <translation>LAS file import</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Arquivos LAS (*.las)</source>
        <translation>LAS files (*.las)</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Após aplicação do filtro definido para curvas ou grupo de curvas, não há nada para ser importado.</source>
        <translation>After applying the filter for curves or curve groups, there is nothing to import.</translation>
    </message>
</context>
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
    <name>ImportLISDlg</name>
    <message>
        <source>Importação de arquivo LIS</source>
        <translation>LIS file import</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Houve problemas com o arquivo &quot;%1&quot;. Por favor, verifique a integridade do mesmo.</source>
        <translation>There were problems with the file &quot;%1&quot;. Please check its integrity.</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Não há nada para ser importado nos arquivos selecionados.</source>
        <translation>There is nothing to import in the chosen files.</translation>
    </message>
    <message>
        <source>Após aplicação do filtro definido para curvas ou grupo de curvas, não há nada para ser importado.</source>
        <translation>After applying the filter for curves or curve groups, there is nothing to import.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Não foi possível extrair informações do(s) arquivo(s) %1.
</source>
        <translation>Could not extract information from the file(s) %1.
</translation>
    </message>
    <message>
        <source>Importar LIS</source>
        <translation>Import LIS</translation>
    </message>
    <message>
        <source>Arquivos LIS (*.lis *.nti);;Arquivos TIF (*.tif);;Todos os arquivos (*.*)</source>
        <translation>LIS files (*.lis *.nti);;TIF files (*.tif);;All files (*.*)</translation>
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
        <translation>Details in the read&apos;s log: %1</translation>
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
    <message>
        <source>Já existe outra curva chamada &quot;%1&quot; neste grupo.</source>
        <translation>Another curve of this group is named &quot;%1&quot; already.</translation>
    </message>
    <message>
        <source>Outra curva deste grupo já se chama &quot;%1&quot;: esta será importada como &quot;%2&quot;, a menos que seja renomeada aqui.</source>
        <translation>Another curve of this group is named &quot;%1&quot; already: this one will be imported as &quot;%2&quot; unless it is renamed here.</translation>
    </message>
    <message>
        <source>Já existe uma curva chamada &quot;%1&quot; neste grupo: a curva foi chamada &quot;%2&quot;.</source>
        <translation>A curve of this group is named &quot;%1&quot; already: the curve was named &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; não é conhecida pela base de unidades.</source>
        <translation>The unit &quot;%1&quot; is not known to the unit database.</translation>
    </message>
</context>
<context>
    <name>ImportTextFileFirstPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Selecionar arquivos para importação</source>
        <translation>Select files to import</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Defina o poço que estará associado ao conteúdo importado de cada arquivo selecionado. É possível escolher um poço já existente ou definir um novo nome (resultando na criação de um novo poço).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Choose the well that will receive the imported content of each selected file. An existing well can be chosen, or a new name given (which creates a new well).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Script Lua para ajustes posteriores à importação</source>
        <translation>Lua script for adjustments after the import</translation>
    </message>
    <message>
        <source>Um arquivo contendo um script Lua pode ser definido aqui para executar ajustes nos dados importados.</source>
        <translation>A file holding a Lua script can be set here to adjust the imported data.</translation>
    </message>
    <message>
        <source>Selecionar script para ajustes posteriores à importação</source>
        <translation>Select the script for adjustments after the import</translation>
    </message>
    <message>
        <source>Cancelar execução de script</source>
        <translation>Cancel the script run</translation>
    </message>
    <message>
        <source>Dados importados devem ser unificados com um grupo de curvas já existente no projeto</source>
        <translation>Imported data must be unified with a curve group already in the project</translation>
    </message>
    <message>
        <source>&lt;p&gt;Se um arquivo estiver sendo importado para um poço já existente no projeto, ao marcar esta opção é possível definir, ao final da importação, qual grupo de curvas receberá os dados importados.&lt;/p&gt;&lt;p&gt;Ou seja, os dados importados serão unificados com os dados de um grupo de curvas que já existe no projeto.&lt;/p&gt;</source>
        <translation>&lt;p&gt;When a file is imported into a well already in the project, checking this option lets you choose, at the end of the import, which curve group receives the imported data.&lt;/p&gt;&lt;p&gt;That is, the imported data will be unified with the data of a curve group that already exists in the project.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>O poço &quot;%1&quot; não está presente no projeto.

Como os dados devem ser importados para grupos de curvas já existentes no projeto, todos os poços da tabela também devem existir no projeto.</source>
        <translation>The well &quot;%1&quot; is not in the project.

As the data must be imported into curve groups already in the project, every well of the table must also exist in the project.</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Script Lua (*.txt *.lua)</source>
        <translation>Lua script (*.txt *.lua)</translation>
    </message>
    <message>
        <source>Arquivo(s):</source>
        <translation>File(s):</translation>
    </message>
    <message>
        <source>Arquivo(s) selecionado(s) para importação.</source>
        <translation>File(s) chosen for import.</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Poço</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Alterar nome</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>É necessário definir um poço para cada arquivo selecionado.</source>
        <translation>A well must be given for every chosen file.</translation>
    </message>
    <message>
        <source>Novo nome:</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>ImportUtils</name>
    <message>
        <source>O mapeamento '%1' não conhece os valores da curva '%2' abaixo, importados como a litologia padrão:
%3</source>
        <translation>The mapping '%1' does not know the values of the curve '%2' below, imported as the default lithology:
%3</translation>
    </message>
    <message>
        <source>Os poços a seguir foram importados sem a sua posição:
%1</source>
        <translation>The following wells were imported without their position:
%1</translation>
    </message>
    <message>
        <source>Poço &apos;%1&apos;: %2</source>
        <translation>Well &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Arquivo &quot;%1&quot;, grupo &quot;%2&quot;: a curva repetida &quot;%3&quot; foi importada como &quot;%4&quot;.</source>
        <translation>File &quot;%1&quot;, group &quot;%2&quot;: the repeated curve &quot;%3&quot; was imported as &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Curvas de mesmo nome num grupo do arquivo foram importadas com outro nome:
%1</source>
        <translation>Curves of the same name in a group of the file were imported under another name:
%1</translation>
    </message>
    <message>
        <source>Elevações fora do possível não foram importadas:
%1</source>
        <translation>Elevations out of the possible range were not imported:
%1</translation>
    </message>
    <message>
        <source>Poço %1: %2 de %3 %4 do arquivo é absurda e não foi importada.</source>
        <translation>Well %1: the file&apos;s %2 of %3 %4 is absurd and was not imported.</translation>
    </message>
    <message>
        <source>elevação do terreno</source>
        <translation>ground elevation</translation>
    </message>
    <message>
        <source>batimetria</source>
        <translation>water depth</translation>
    </message>
    <message>
        <source>elevação da mesa rotativa</source>
        <translation>rotary table elevation</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Nenhum grupo de curvas foi obtido do(s) arquivo(s): %1.
Nada foi importado dele(s).</source>
        <translation>No curve group was obtained from the file(s): %1.
Nothing was imported from them.</translation>
    </message>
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
    <message>
        <source>Nenhum marcador foi encontrado nas curvas escolhidas (profundidades ausentes ou nomes vazios).</source>
        <translation>No marker was found in the chosen curves (missing depths or empty names).</translation>
    </message>
    <message>
        <source>Nenhuma camada foi encontrada nas curvas escolhidas (profundidades ausentes ou nomes vazios).</source>
        <translation>No layer was found in the chosen curves (missing depths or empty names).</translation>
    </message>
</context>
<context>
    <name>LasFile</name>
    <message>
        <source>O arquivo &quot;%1&quot; foi alterado depois de lido; abra-o novamente para importá-lo.</source>
        <translation>The file &quot;%1&quot; changed after it was read; open it again to import it.</translation>
    </message>
    <message>
        <source>Não foi possível abrir arquivo &quot;%1&quot; para leitura.</source>
        <translation>Could not open file &quot;%1&quot; for reading.</translation>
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
        <source>A seção de dados &quot;%1&quot; não foi lida porque não foi encontrada uma seção contendo a definição de suas curvas.
</source>
        <translation>The data section &quot;%1&quot; was not read because no section defining its curves was found.
</translation>
    </message>
    <message>
        <source>A linha %1 da seção de dados do grupo de curvas &quot;%2&quot; está incompleta e não foi importada.
</source>
        <translation>Line %1 of the data section of curve group &quot;%2&quot; is incomplete and was not imported.
</translation>
    </message>
</context>
<context>
    <name>LasGroupData</name>
    <message>
        <source>Os topos desta seção serão importados como marcadores do poço.
</source>
        <translation>The tops of this section will be imported as markers of the well.
</translation>
    </message>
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
        <source>Não foi encontrado dado numérico na coluna de índices &quot;%1&quot; deste grupo de curvas, linha &quot;%2&quot;. 
Valor: &quot;%3&quot;.
</source>
        <translation>No numeric value was found in the index column &quot;%1&quot; of this curve group, line &quot;%2&quot;. 
Value: &quot;%3&quot;.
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
        <source>linha &quot;%1&quot;, valor &quot;%2&quot;</source>
        <translation>line &quot;%1&quot;, value &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Não foi possível converter para dado numérico &quot;%1&quot; valor(es) encontrado(s) na curva &quot;%2&quot;.
Exemplo: %3.
O valor nulo deste arquivo LAS foi usado neste(s) caso(s).

</source>
        <translation>Could not convert &quot;%1&quot; value(s) found in curve &quot;%2&quot; to numbers.
Example: %3.
The null value of this LAS file was used in these cases.

</translation>
    </message>
    <message>
        <source>linha &quot;%1&quot;, valor &quot;%2&quot;, utilizando a máscara &quot;%3&quot;</source>
        <translation>line &quot;%1&quot;, value &quot;%2&quot;, using the mask &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Não foi possível converter para data/hora &quot;%1&quot; valor(es) encontrado(s) na curva &quot;%2&quot;.
Exemplo: %3.
Uma data/hora inválida foi usada neste(s) caso(s).

</source>
        <translation>Could not convert &quot;%1&quot; value(s) found in curve &quot;%2&quot; to dates/times.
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
    <name>LasImportRunner</name>
    <message>
        <source>Topos de formação</source>
        <translation>Formation tops</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Importação de arquivo(s) LAS</source>
        <translation>Import of LAS file(s)</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>LisFile</name>
    <message>
        <source>O arquivo &quot;%1&quot; está danificado ou não é um arquivo LIS: nenhum arquivo lógico pôde ser lido.</source>
        <translation>The file &quot;%1&quot; is damaged or is not a LIS file: no logical file could be read.</translation>
    </message>
    <message>
        <source>O arquivo lógico &quot;%1&quot; aparece mais de uma vez: o seguinte foi importado como &quot;%2&quot;.</source>
        <translation>The logical file &quot;%1&quot; appears more than once: the next one was imported as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A imagem de fita &quot;%1&quot; termina antes das marcas de fim de fita: foram lidos os registros até o fim do arquivo.</source>
        <translation>The tape image &quot;%1&quot; ends before its closing tape marks: the records up to the end of the file were read.</translation>
    </message>
    <message>
        <source>O índice do arquivo lógico &quot;%1&quot; não está ordenado de forma crescente e nem decrescente. Um índice sequencial foi usado.</source>
        <translation>The index of the logical file &quot;%1&quot; neither increases nor decreases. A sequential index was used.</translation>
    </message>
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
<context>
    <name>LisImportRunner</name>
    <message>
        <source>Importação de arquivo(s) LIS</source>
        <translation>Import of LIS file(s)</translation>
    </message>
</context>
<context>
    <name>SpsFinishFileImportDlg</name>
    <message>
        <source>Concluir importação</source>
        <translation>Finish import</translation>
    </message>
    <message>
        <source>&lt;p&gt;Um passo intermediário já foi executado para preparar os arquivos escolhidos para importação. Nesta tela devem ser selecionados os arquivos que realmente serão importados.&lt;/p&gt;&lt;p&gt;Arquivos que emitiram alguma mensagem de erro crítico durante a preparação não poderão ser importados. Os arquivos que não apresentaram erros ou que emitiram avisos (situações indesejadas, mas que não impedem a importação) estão disponíveis para seleção.&lt;/p&gt;&lt;p&gt;Selecione um arquivo por meio de duplo clique.&lt;/p&gt;</source>
        <translation>&lt;p&gt;An intermediate step has already prepared the files chosen for import. On this page, select the files that will really be imported.&lt;/p&gt;&lt;p&gt;Files that gave a critical error message during the preparation cannot be imported. Files without errors, or that gave warnings (unwanted situations that do not prevent the import), can be selected.&lt;/p&gt;&lt;p&gt;Select a file with a double click.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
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
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecionar todos possiveis</source>
        <translation>Select all possible</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Clear all</translation>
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
    <name>DlisFile</name>
    <message>
        <source>não é um arquivo DLIS ou está danificado no início: %1</source>
        <translation>not a DLIS file, or damaged at its start: %1</translation>
    </message>
    <message>
        <source>Falha ao carregar poços do arquivo.</source>
        <translation>Failed to load the wells of the file.</translation>
    </message>
    <message>
        <source>Falha ao abrir arquivo.</source>
        <translation>Failed to open the file.</translation>
    </message>
</context>
<context>
    <name>DlisWell</name>
    <message>
        <source>Falha ao carregar informações sobre o poço.
%1</source>
        <translation>Failed to load information about the well.
%1</translation>
    </message>
</context>
<context>
    <name>DlisTreeModel</name>
    <message>
        <source>Poço encontrado no arquivo.</source>
        <translation>Well found in the file.</translation>
    </message>
    <message>
        <source>&quot;File&quot; DLIS encontrado no arquivo.</source>
        <translation>DLIS &quot;File&quot; found in the file.</translation>
    </message>
    <message>
        <source>&quot;Frame&quot; DLIS encontrado no arquivo. É importado para o projeto Zorna como um grupo de curvas.</source>
        <translation>DLIS &quot;Frame&quot; found in the file. It is imported into the Zorna project as a curve group.</translation>
    </message>
</context>
<context>
    <name>DlisImportRunner</name>
    <message>
        <source> - Conjuntos de tipo não reconhecido ignorados: %1.</source>
        <translation> - Sets of an unrecognised type skipped: %1.</translation>
    </message>
    <message>
        <source>Importação de arquivo DLIS</source>
        <translation>DLIS file import</translation>
    </message>
    <message>
        <source>
   Importando... Situação atual:
   %2/%1 - Arquivo
   %6/%3 - Poço
   %7/%4 - File
   %8/%5 - Frame</source>
        <translation>
   Importing... Current state:
   %2/%1 - File
   %6/%3 - Well
   %7/%4 - Logical file
   %8/%5 - Frame</translation>
    </message>
    <message>
        <source>Início da importação do arquivo %1</source>
        <translation>Start of the import of file %1</translation>
    </message>
    <message>
        <source> - Falha ao carregar arquivo.</source>
        <translation> - Failed to load the file.</translation>
    </message>
    <message>
        <source>
  Poço %1</source>
        <translation>
  Well %1</translation>
    </message>
    <message>
        <source> - Descartado.</source>
        <translation> - Left out.</translation>
    </message>
    <message>
        <source> - Falha ao carregar dados do poço.</source>
        <translation> - Failed to load the well's data.</translation>
    </message>
    <message>
        <source> - Falha ao carregar poço de destino (%1) dos dados importados.</source>
        <translation> - Failed to load the destination well (%1) of the imported data.</translation>
    </message>
    <message>
        <source>
    File %1</source>
        <translation>
    File %1</translation>
    </message>
    <message>
        <source>
      Frame %1</source>
        <translation>
      Frame %1</translation>
    </message>
    <message>
        <source> - Falha ao carregar dados de curvas.</source>
        <translation> - Failed to load curve data.</translation>
    </message>
    <message>
        <source>

Importação interrompida. Não há mais memória disponível.</source>
        <translation>

Import interrupted. No more memory available.</translation>
    </message>
    <message>
        <source> - Índice não está ordenado. Um índice sequencial foi usado.</source>
        <translation> - The index is not ordered. A sequential index was used.</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source> - Curvas que possuem mais de %1 dimensões (%2) não podem ser importadas.</source>
        <translation> - Curves with more than %1 dimensions (%2) cannot be imported.</translation>
    </message>
</context>
<context>
    <name>ImportDLISDlg</name>
    <message>
        <source>nenhum poço pôde ser lido: o arquivo pode estar cortado ou danificado</source>
        <translation>no well could be read: the file may be cut short or damaged</translation>
    </message>
    <message>
        <source>Importação de arquivos DLIS</source>
        <translation>DLIS file import</translation>
    </message>
    <message>
        <source>Valor nulo:</source>
        <translation>Null value:</translation>
    </message>
    <message>
        <source>Por favor, aguarde</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Arquivo DLIS (*.dlis)</source>
        <translation>DLIS file (*.dlis)</translation>
    </message>
    <message>
        <source>Por favor, aguarde.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>
Abrindo arquivo(s).</source>
        <translation>
Opening file(s).</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao abrir arquivo(s):
%1.</source>
        <translation>Failed to open file(s):
%1.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>É necessário definir um poço para cada arquivo selecionado.</source>
        <translation>A well must be given for every chosen file.</translation>
    </message>
    <message>
        <source>
Analisando arquivo</source>
        <translation>
Analysing file</translation>
    </message>
    <message>
        <source>O valor nulo &quot;%1&quot; não é um número.</source>
        <translation>The null value &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>
Analisando arquivo %2/%1</source>
        <translation>
Analysing file %2/%1</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Após aplicação do filtro definido para curvas, não há nada para ser importado.</source>
        <translation>After the curve filter is applied, there is nothing to import.</translation>
    </message>
    <message>
        <source>Erro crítico</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Não há mais memória disponível.
É altamente recomendável salvar o projeto e fechar o aplicativo.</source>
        <translation>No more memory is available.
Saving the project and closing the application is strongly advised.</translation>
    </message>
    <message>
        <source>Resultado da importação</source>
        <translation>Import result</translation>
    </message>
    <message>
        <source>Foi emitida 1 mensagem de aviso/erro durante a importação.</source>
        <translation>1 warning/error message was issued during the import.</translation>
    </message>
    <message>
        <source>Foram emitidas %1 mensagens de aviso/erro durante a importação.</source>
        <translation>%1 warning/error messages were issued during the import.</translation>
    </message>
</context>
<context>
    <name>ImportTextFileSemanticPage</name>
    <message>
        <source>Esta última etapa é opcional. Nela é possível associar uma semântica a cada coluna encontrada.

Se mais de um arquivo foi selecionado e todos possuem a mesma estrutura de colunas, todas as semânticas
associadas às colunas do primeiro arquivo serão as mesmas utilizadas nos demais. Se mais de um arquivo foi
selecionado, mas eles não possuem a mesma estrutura de colunas, as semânticas serão obtidas
automaticamente.
</source>
        <translation>This last step is optional. In it a semantic can be associated with each column found.

If more than one file was selected and all have the same column structure, every semantic
associated with the columns of the first file will be used for the others too. If more than one file was
selected, but they do not have the same column structure, the semantics will be found
automatically.
</translation>
    </message>
    <message>
        <source>Semântica associada a cada coluna:</source>
        <translation>Semantic associated with each column:</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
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
        <source>Associar</source>
        <translation>Associate</translation>
    </message>
    <message>
        <source>Desassociar</source>
        <translation>Dissociate</translation>
    </message>
    <message>
        <source>Mostrar apenas semânticas compatíveis</source>
        <translation>Show only compatible semantics</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica quando coluna não possuir unidade definida</source>
        <translation>Associate the semantic&apos;s default unit when the column has no unit</translation>
    </message>
    <message>
        <source>Semânticas disponíveis:</source>
        <translation>Available semantics:</translation>
    </message>
    <message>
        <source>Informações sobre a semântica:</source>
        <translation>Semantic information:</translation>
    </message>
    <message>
        <source>Configurações adicionais</source>
        <translation>Additional settings</translation>
    </message>
    <message>
        <source>Mapeamentos de litologias:</source>
        <translation>Lithology mappings:</translation>
    </message>
    <message>
        <source>Índices numéricos representam</source>
        <translation>Numeric indexes are</translation>
    </message>
</context>
<context>
    <name>SpsImportFileAdConfigsDlg</name>
    <message>
        <source>Configurações avançadas para interpretação dos dados</source>
        <translation>Advanced settings for reading the data</translation>
    </message>
    <message>
        <source>Dados numéricos</source>
        <translation>Numeric data</translation>
    </message>
    <message>
        <source>As configurações abaixo serão utilizadas para interpretar os valores contidos em todas as colunas que possuem dados numéricos.</source>
        <translation>The settings below are used to read the values of every column holding numeric data.</translation>
    </message>
    <message>
        <source>Separador decimal:</source>
        <translation>Decimal separator:</translation>
    </message>
    <message>
        <source>Separador de milhar:</source>
        <translation>Thousands separator:</translation>
    </message>
    <message>
        <source>Índices</source>
        <translation>Indexes</translation>
    </message>
    <message>
        <source>Se a coluna que representa o índice dos atributos possuir valor composto (ou seja, o índice representa um intervalo), marque esta opção e defina o carácter usado para separar esses dois números.</source>
        <translation>If the column that holds the index of the attributes has a composite value (that is, the index is an interval), check this option and give the character that separates the two numbers.</translation>
    </message>
    <message>
        <source>Separador de índice</source>
        <translation>Index separator</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;br/&gt;Se o índice representa um intervalo (ocorre quando o separador acima é usado ou quando duas colunas são marcadas como índice), por padrão, o primeiro valor encontrado é considerado como valor inicial. Marque a opção abaixo para alterar este comportamento.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;br/&gt;If the index is an interval (when the separator above is used or when two columns are marked as index), by default the first value found is taken as the start. Check the option below to change this.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Primeiro valor representa o valor final de cada intervalo</source>
        <translation>First value is the end of each interval</translation>
    </message>
    <message>
        <source>Valores nulos</source>
        <translation>Null values</translation>
    </message>
    <message>
        <source>Durante a importação, quando não for encontrado valor para um determinado campo, será considerado o valor nulo. Defina o valor nulo para campos do tipo texto e numérico. Em campos data/hora, o valor nulo é uma data/hora inválida.</source>
        <translation>During the import, when no value is found for a field, the null value is taken. Give the null value for text and numeric fields. In date/time fields the null value is an invalid date/time.</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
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
        <source>Defina um carácter para separar os números do intervalo que representa cada índice.</source>
        <translation>Give a character to separate the numbers of the interval of each index.</translation>
    </message>
    <message>
        <source>O valor nulo informado para dados numéricos é inválido.</source>
        <translation>The null value given for numeric data is invalid.</translation>
    </message>
    <message>
        <source>O separador decimal e o separador de milhar devem ser diferentes.</source>
        <translation>The decimal separator and the thousands separator must differ.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
</context>
<context>
    <name>SpsImportTextFileDlg</name>
    <message>
        <source>Importação de arquivos de texto</source>
        <translation>Text file import</translation>
    </message>
    <message>
        <source>Arquivo(s):</source>
        <translation>File(s):</translation>
    </message>
    <message>
        <source>Arquivo(s) selecionado(s) para importação.</source>
        <translation>File(s) selected for import.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Selecionar arquivos</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>Tipo de separador</source>
        <translation>Separator kind</translation>
    </message>
    <message>
        <source>Caracteres</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Campos são separados por caracteres (vírgula, espaço, etc.)</source>
        <translation>Fields are separated by characters (comma, space, etc.)</translation>
    </message>
    <message>
        <source>Espaço fixo</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Campos são separados por um espaço fixo</source>
        <translation>Fields are separated at fixed positions</translation>
    </message>
    <message>
        <source>Considerar somente linhas neste intervalo</source>
        <translation>Take only the lines of this range</translation>
    </message>
    <message>
        <source>Primeira linha</source>
        <translation>First line</translation>
    </message>
    <message>
        <source>Primeira linha não vazia</source>
        <translation>First non-empty line</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Última linha</source>
        <translation>Last line</translation>
    </message>
    <message>
        <source>Última linha não vazia</source>
        <translation>Last non-empty line</translation>
    </message>
    <message>
        <source>Nome dos atributos</source>
        <translation>Attribute names</translation>
    </message>
    <message>
        <source>Primeira linha importada representa o nome de cada atributo associado a um índice.</source>
        <translation>The first imported line holds the name of each attribute tied to an index.</translation>
    </message>
    <message>
        <source>Unidade dos dados</source>
        <translation>Data unit</translation>
    </message>
    <message>
        <source>Indefinida</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Está na primeira linha importada, separada pelos delimitadores:</source>
        <translation>Is in the first imported line, between the delimiters:</translation>
    </message>
    <message>
        <source>Está na segunda linha importada, separada pelos delimitadores:</source>
        <translation>Is in the second imported line, between the delimiters:</translation>
    </message>
    <message>
        <source>Importação de vários arquivos</source>
        <translation>Import of several files</translation>
    </message>
    <message>
        <source>Todos os arquivos contêm a mesma estrutura de colunas (quantidade e nomes)</source>
        <translation>All files have the same column structure (count and names)</translation>
    </message>
    <message>
        <source>Conteúdo do arquivo:</source>
        <translation>File content:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Conteúdo do primeiro arquivo selecionado. Todos arquivos selecionados para importação são processados no final, mas é exibida apenas a prévia de importação do primeiro.&lt;/p&gt;&lt;p&gt;As configurações definidas nesta página serão usadas para processar todos arquivos.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Content of the first selected file. Every file selected for import is processed at the end, but only the preview of the first one is shown.&lt;/p&gt;&lt;p&gt;The settings of this page will be used to process every file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Linha corrente: %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Current line: %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Divisão de campos</source>
        <translation>Field division</translation>
    </message>
    <message>
        <source>Colunas (separadas por vírgula):</source>
        <translation>Columns (comma separated):</translation>
    </message>
    <message>
        <source>Informe o número de cada coluna que deve ser usada para separar os campos do arquivo. Os números devem estar separador por vírgula.</source>
        <translation>Give the number of each column that separates the fields of the file. The numbers must be separated by commas.</translation>
    </message>
    <message>
        <source>Trecho do primeiro arquivo que será considerado na importação.</source>
        <translation>Part of the first file that the import takes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coluna corrente: %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Current column: %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Adicionar coluna corrente como separador (Insert)</source>
        <translation>Add the current column as a separator (Insert)</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Prévia da importação:</source>
        <translation>Import preview:</translation>
    </message>
    <message>
        <source>Caracteres separadores de campos</source>
        <translation>Field separator characters</translation>
    </message>
    <message>
        <source>Vírgula</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Ponto e vírgula</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulação</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Traço</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Outras configurações</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>Considerar separadores consecutivos como sendo somente um.</source>
        <translation>Treat consecutive separators as one.</translation>
    </message>
    <message>
        <source>Qualificador de texto:</source>
        <translation>Text qualifier:</translation>
    </message>
    <message>
        <source>
Prévia da importação:</source>
        <translation>
Import preview:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prévia de importação do primeiro arquivo selecionado.&lt;/p&gt;&lt;p&gt;As configurações definidas nesta página serão usadas para processar todos arquivos.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Import preview of the first selected file.&lt;/p&gt;&lt;p&gt;The settings of this page will be used to process every file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Agora devem ser definidas algumas características que alteram a forma como os dados importados serão armazenados na base de dados. Selecione uma coluna para alterar a configuração de seus dados. &lt;/p&gt;&lt;p&gt;Se mais de um arquivo foi selecionado e todos possuem a mesma estrutura de colunas, todas as configurações definidas para o primeiro arquivo serão replicadas nos demais. Se mais de um arquivo foi selecionado, mas eles não possuem a mesma estrutura de colunas, somente as definições de qual coluna representa o índice e as configurações avançadas serão replicadas (o restante será definido automaticamente).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now define some settings that change how the imported data are stored in the database. Select a column to change the settings of its data. &lt;/p&gt;&lt;p&gt;If more than one file was selected and all have the same column structure, every setting made for the first file is repeated for the others. If more than one file was selected, but they do not have the same column structure, only the choice of the index column and the advanced settings are repeated (the rest is set automatically).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informações da coluna</source>
        <translation>Column information</translation>
    </message>
    <message>
        <source>Não importar coluna</source>
        <translation>Do not import the column</translation>
    </message>
    <message>
        <source>Coluna representa um índice</source>
        <translation>Column is an index</translation>
    </message>
    <message>
        <source>Se mais de um arquivo foi selecionado para importação, mesmo quando nem todos arquivos possuem a mesma estrutura de colunas (quantidade e nomes), o número da coluna de índice será o mesmo definido para o primeiro arquivo selecionado.</source>
        <translation>If more than one file was selected for import, even when not all files have the same column structure (count and names), the index column number will be the one set for the first selected file.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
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
        <source>Máscara para interpretação do campo data/hora.</source>
        <translation>Mask for reading the date/time field.</translation>
    </message>
    <message>
        <source>Avançado...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>Configurações avançadas, válidas para todas colunas.</source>
        <translation>Advanced settings, valid for all columns.</translation>
    </message>
    <message>
        <source>Iniciar seleção de colunas para remoção.</source>
        <translation>Start selecting columns to remove.</translation>
    </message>
    <message>
        <source>Terminar seleção de colunas para remoção.</source>
        <translation>Finish selecting columns to remove.</translation>
    </message>
    <message>
        <source>Remover colunas selecionadas.</source>
        <translation>Remove the selected columns.</translation>
    </message>
    <message>
        <source>Desfazer remoção das colunas selecionadas.</source>
        <translation>Undo the removal of the selected columns.</translation>
    </message>
    <message>
        <source>Iniciar seleção de linhas para remoção.</source>
        <translation>Start selecting lines to remove.</translation>
    </message>
    <message>
        <source>Terminar seleção de linhas para remoção.</source>
        <translation>Finish selecting lines to remove.</translation>
    </message>
    <message>
        <source>Remover linhas selecionadas.</source>
        <translation>Remove the selected lines.</translation>
    </message>
    <message>
        <source>Desfazer remoção das linhas selecionadas.</source>
        <translation>Undo the removal of the selected lines.</translation>
    </message>
    <message>
        <source>&lt; Voltar</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Próximo &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>&apos; (aspas simples)</source>
        <translation>&apos; (single quotes)</translation>
    </message>
    <message>
        <source>&quot; (aspas duplas)</source>
        <translation>&quot; (double quotes)</translation>
    </message>
    <message>
        <source>Máscaras</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>dia sem zero à esquerda (1 a 31)</source>
        <translation>day without leading zero (1 to 31)</translation>
    </message>
    <message>
        <source>dia com zero à esquerda (01 a 31)</source>
        <translation>day with leading zero (01 to 31)</translation>
    </message>
    <message>
        <source>mês sem zero à esquerda (1 a 12)</source>
        <translation>month without leading zero (1 to 12)</translation>
    </message>
    <message>
        <source>mês com zero à esquerda (01 a 12)</source>
        <translation>month with leading zero (01 to 12)</translation>
    </message>
    <message>
        <source>ano com dois dígitos</source>
        <translation>year with two digits</translation>
    </message>
    <message>
        <source>ano com quatro dígitos</source>
        <translation>year with four digits</translation>
    </message>
    <message>
        <source>hora sem zero à esquerda (0 a 23)</source>
        <translation>hour without leading zero (0 to 23)</translation>
    </message>
    <message>
        <source>hora com zero à esquerda (00 a 23)</source>
        <translation>hour with leading zero (00 to 23)</translation>
    </message>
    <message>
        <source>minuto sem zero à esquerda (0 a 59)</source>
        <translation>minute without leading zero (0 to 59)</translation>
    </message>
    <message>
        <source>minuto com zero à esquerda (00 a 59)</source>
        <translation>minute with leading zero (00 to 59)</translation>
    </message>
    <message>
        <source>segundo sem zero à esquerda (0 a 59)</source>
        <translation>second without leading zero (0 to 59)</translation>
    </message>
    <message>
        <source>segundo com zero à esquerda (00 a 59)</source>
        <translation>second with leading zero (00 to 59)</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Arquivos de texto (*.csv *.txt);;Outros (*.*)</source>
        <translation>Text files (*.csv *.txt);;Others (*.*)</translation>
    </message>
    <message>
        <source>Falha ao ler arquivo:
%1</source>
        <translation>Failed to read file:
%1</translation>
    </message>
    <message>
        <source>Conteúdo do arquivo &quot;%1&quot; :</source>
        <translation>Content of the file &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>A primeira linha a ser importada deve ser anterior à última linha.</source>
        <translation>The first line to import must come before the last line.</translation>
    </message>
    <message>
        <source>Não há nada a ser importado.
Selecione outro arquivo ou outro intervalo de linhas para importação.</source>
        <translation>There is nothing to import.
Select another file or another range of lines to import.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>
Deseja realmente prosseguir?</source>
        <translation>
Do you really want to go on?</translation>
    </message>
    <message>
        <source>Por favor, aguarde.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Analisando arquivos...</source>
        <translation>Analysing files...</translation>
    </message>
    <message>
        <source>Não foi possível abrir arquivo para leitura.</source>
        <translation>The file could not be opened for reading.</translation>
    </message>
    <message>
        <source>Os arquivos possuem a mesma estrutura, mas foram encontradas mais colunas que o esperado.
Metadados (nome, unidade, tipo) das colunas adicionais foram definidos automaticamente.</source>
        <translation>The files have the same structure, but more columns than expected were found.
Metadata (name, unit, type) of the additional columns were set automatically.</translation>
    </message>
    <message>
        <source>Os arquivos possuem a mesma estrutura, mas foram encontradas menos colunas que o esperado.</source>
        <translation>The files have the same structure, but fewer columns than expected were found.</translation>
    </message>
</context>
<context>
    <name>SpsPreviewTableModel</name>
    <message>
        <source>coluna_%1</source>
        <translation>column_%1</translation>
    </message>
    <message>
        <source>Esta coluna representa o índice.</source>
        <translation>This column is the index.</translation>
    </message>
</context>
<context>
    <name>ImportGeo</name>
    <message>
        <source>Importar Geo</source>
        <translation>Import GIS data</translation>
    </message>
    <message>
        <source>Arquivo(s):</source>
        <translation>File(s):</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Copiar arquivo(s) para a pasta do projeto</source>
        <translation>Copy the file(s) into the project folder</translation>
    </message>
    <message>
        <source>Copiar arquivo(s) para a pasta do usuário</source>
        <translation>Copy the file(s) into the user folder</translation>
    </message>
    <message>
        <source>Não copiar.  Manter referência para o(s) arquivo(s) original(is)</source>
        <translation>Do not copy.  Keep a reference to the original file(s)</translation>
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
        <source>Erro..</source>
        <translation>Error..</translation>
    </message>
    <message>
        <source>Por favor selecione os arquivos a serem importados.</source>
        <translation>Please choose the files to import.</translation>
    </message>
    <message>
        <source>Importando arquivo '%1'</source>
        <translation>Importing file '%1'</translation>
    </message>
    <message>
        <source>Importando arquivos...</source>
        <translation>Importing files...</translation>
    </message>
    <message>
        <source>Erro preparando arquivos para cópia.
Arquivo '%1' não encontrado.</source>
        <translation>Error preparing the files for copying.
File '%1' not found.</translation>
    </message>
    <message>
        <source>Falha ao criar diretório para armazenar arquivos.</source>
        <translation>Failed to create the folder to keep the files.</translation>
    </message>
    <message>
        <source>Erro preparando arquivos para cópia.
%1</source>
        <translation>Error preparing the files for copying.
%1</translation>
    </message>
    <message>
        <source>Importação cancelada</source>
        <translation>Import cancelled</translation>
    </message>
    <message>
        <source>Importação de arquivos cancelada pelo usuário.
Nenhum arquivo foi importado.</source>
        <translation>File import cancelled by the user.
No file was imported.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Erro importando arquivos.
Nenhum arquivo foi importado.
%1</source>
        <translation>Error importing the files.
No file was imported.
%1</translation>
    </message>
    <message>
        <source>Importação de arquivo(s) GeoData</source>
        <translation>GIS data file import</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Não foi encontrada informação de projeção para o(s) seguinte(s) arquivo(s): %1.

A projeção pode ser definida na janela de propriedades do dado geográfico.</source>
        <translation>No projection information was found for the following file(s): %1.

The projection can be set in the properties window of the GIS data.</translation>
    </message>
</context>
<context>
    <name>ImportMap</name>
    <message>
        <source>O arquivo &apos;%1&apos; está danificado: os seus valores não puderam ser lidos.
%2</source>
        <translation>The file &apos;%1&apos; is damaged: its values could not be read.
%2</translation>
    </message>
    <message>
        <source>Importar arquivo de mapa</source>
        <translation>Import map file</translation>
    </message>
    <message>
        <source>Abrir arquivos de mapa</source>
        <translation>Open map files</translation>
    </message>
    <message>
        <source>Arquivos de Mapa (%1 %2 %3 %4 %5)</source>
        <translation>Map files (%1 %2 %3 %4 %5)</translation>
    </message>
    <message>
        <source>Erro processando arquivo '%1'.
%2</source>
        <translation>Error processing the file '%1'.
%2</translation>
    </message>
    <message>
        <source>Erro obtendo camada do arquivo '%1'.</source>
        <translation>Error getting the layer of the file '%1'.</translation>
    </message>
</context>
<context>
    <name>ImportShape</name>
    <message>
        <source>O shapefile &apos;%1&apos; não pode ser importado: falta o seu arquivo de índice &apos;%2&apos;, que deve estar na mesma pasta.</source>
        <translation>The shapefile &apos;%1&apos; cannot be imported: its index file &apos;%2&apos;, which must be in the same folder, is missing.</translation>
    </message>
    <message>
        <source>Importar Shapefile</source>
        <translation>Import shapefile</translation>
    </message>
    <message>
        <source>Abrir arquivos 'Shape File'</source>
        <translation>Open shape files</translation>
    </message>
    <message>
        <source>Arquivos Shape (*.shp)</source>
        <translation>Shape files (*.shp)</translation>
    </message>
    <message>
        <source>Erro processando arquivo '%1'.
%2</source>
        <translation>Error processing the file '%1'.
%2</translation>
    </message>
    <message>
        <source>Erro obtendo camada do arquivo '%1'.</source>
        <translation>Error getting the layer of the file '%1'.</translation>
    </message>
</context>
<context>
    <name>ImportCurveChoice</name>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Índice - Topo</source>
        <translation>Index - Top</translation>
    </message>
    <message>
        <source>Índice - Base</source>
        <translation>Index - Base</translation>
    </message>
    <message>
        <source>%1 (dimensão %2)</source>
        <translation>%1 (dimension %2)</translation>
    </message>
    <message>
        <source>Nenhuma curva selecionada</source>
        <translation>No curve selected</translation>
    </message>
    <message>
        <source>Não há grupo de curvas disponível neste poço. Impossível prosseguir com a importação.</source>
        <translation>There is no curve group available in this well. The import cannot go on.</translation>
    </message>
    <message>
        <source>Não há curva de profundidade disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.</source>
        <translation>There is no depth curve available in the selected curve group. The import cannot go on.</translation>
    </message>
    <message>
        <source>Não há curva de nomes disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.</source>
        <translation>There is no name curve available in the selected curve group. The import cannot go on.</translation>
    </message>
    <message>
        <source>Selecione um grupo de curvas.</source>
        <translation>Select a curve group.</translation>
    </message>
    <message>
        <source> (para representar topos)</source>
        <translation> (to represent tops)</translation>
    </message>
    <message>
        <source> (para representar bases)</source>
        <translation> (to represent bases)</translation>
    </message>
    <message>
        <source>Selecione uma curva ou índice de profundidades%1.</source>
        <translation>Select a depth curve or index%1.</translation>
    </message>
    <message>
        <source>Selecione uma curva de nomes.</source>
        <translation>Select a name curve.</translation>
    </message>
</context>
<context>
    <name>ImportMarkerInformation</name>
    <message>
        <source>Importação de marcadores</source>
        <translation>Marker import</translation>
    </message>
    <message>
        <source>Grupo de curvas que contém os dados de marcadores:</source>
        <translation>Curve group that holds the marker data:</translation>
    </message>
    <message>
        <source>Selecione as curvas que devem ser importadas:</source>
        <translation>Select the curves to import:</translation>
    </message>
    <message>
        <source>Curva de profundidades:</source>
        <translation>Depth curve:</translation>
    </message>
    <message>
        <source>Curva de nomes:</source>
        <translation>Name curve:</translation>
    </message>
    <message>
        <source>Tipo dos marcadores que serão criados:</source>
        <translation>Type of the markers to create:</translation>
    </message>
    <message>
        <source>Atualizar marcadores existentes</source>
        <translation>Update existing markers</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Informação incompleta</source>
        <translation>Incomplete information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Há informações suficientes para gerar até %1 marcadores, mas o valor limite é %2.
Deseja importar os %2 primeiros elementos?</source>
        <translation>There is enough information for up to %1 markers, but the limit is %2.
Import the first %2 elements?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao carregar dados.</source>
        <translation>Error loading the data.</translation>
    </message>
</context>
<context>
    <name>ImportLayerInformationDlg</name>
    <message>
        <source>Importação de camadas</source>
        <translation>Layer import</translation>
    </message>
    <message>
        <source>Grupo de curvas que contém os dados de camadas:</source>
        <translation>Curve group that holds the layer data:</translation>
    </message>
    <message>
        <source>Selecione as curvas que devem ser importadas:</source>
        <translation>Select the curves to import:</translation>
    </message>
    <message>
        <source>Curva de topos:</source>
        <translation>Top curve:</translation>
    </message>
    <message>
        <source>Curva de bases:</source>
        <translation>Base curve:</translation>
    </message>
    <message>
        <source>Curva de nomes:</source>
        <translation>Name curve:</translation>
    </message>
    <message>
        <source>Selecione a curva que contém o topo de cada camada a ser criada.</source>
        <translation>Select the curve that holds the top of each layer to create.</translation>
    </message>
    <message>
        <source>Selecione a curva que contém a base de cada camada a ser criada.</source>
        <translation>Select the curve that holds the base of each layer to create.</translation>
    </message>
    <message>
        <source>Selecione a curva que contém o nome de cada camada a ser criada.</source>
        <translation>Select the curve that holds the name of each layer to create.</translation>
    </message>
    <message>
        <source>Importar também informações sobre a qualidade dos dados (opcional)</source>
        <translation>Also import data quality information (optional)</translation>
    </message>
    <message>
        <source>Selecione a curva que contém informações sobre a qualidade dos dados utilizados na criação de camadas.</source>
        <translation>Select the curve that holds quality information on the data used to create layers.</translation>
    </message>
    <message>
        <source>Curva de qualidade (topos):</source>
        <translation>Quality curve (tops):</translation>
    </message>
    <message>
        <source>Curva de qualidade (bases):</source>
        <translation>Quality curve (bases):</translation>
    </message>
    <message>
        <source>Curva de qualidade (camadas):</source>
        <translation>Quality curve (layers):</translation>
    </message>
    <message>
        <source>Quando marcado, ao importar uma camada já existente, criar uma nova camada com um novo nome, p. ex: Camada (1). Quando, não marcado, atualizar a profundidade da camada existente.</source>
        <translation>When checked, importing an existing layer creates a new layer with a new name, e.g. Layer (1). When not checked, the existing layer's depth is updated.</translation>
    </message>
    <message>
        <source>Tipo das camadas que serão criadas:</source>
        <translation>Type of the layers to create:</translation>
    </message>
    <message>
        <source>Atualizar camadas existentes</source>
        <translation>Update existing layers</translation>
    </message>
    <message>
        <source>Quando marcado, ao importar uma camada já existente, atualize os valores da camada existente. Quando não marcado, força a criação de uma nova camada, com um novo nome, como por exemplo: Camada (1).</source>
        <translation>When checked, importing an existing layer updates the existing layer's values. When not checked, a new layer is created with a new name, e.g. Layer (1).</translation>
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
        <source>Informação incompleta</source>
        <translation>Incomplete information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Há informações suficientes para gerar até %1 camadas, mas o valor limite é %2.
Deseja importar os %2 primeiros elementos?</source>
        <translation>There is enough information for up to %1 layers, but the limit is %2.
Import the first %2 elements?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao carregar dados.</source>
        <translation>Error loading the data.</translation>
    </message>
</context>
<context>
    <name>ImportImage</name>
    <message>
        <source>Importar Imagem</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>Imagem do Projeto</source>
        <translation>Project Image</translation>
    </message>
    <message>
        <source>Local de inserção da imagem: </source>
        <translation>Place of the image: </translation>
    </message>
    <message>
        <source>Selecionar Imagem</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>Erro..</source>
        <translation>Error..</translation>
    </message>
    <message>
        <source>Por favor selecione os arquivos a serem importados.</source>
        <translation>Please select the files to import.</translation>
    </message>
    <message>
        <source>Erro ao adicionar imagem</source>
        <translation>Error adding the image</translation>
    </message>
    <message>
        <source>A imagem %1 não foi importada:
%2</source>
        <translation>The image %1 was not imported:
%2</translation>
    </message>
</context>
<context>
    <name>ImportFromProjectDlg</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 não é um arquivo.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>Importação de dado(s) do projeto </source>
        <translation>Import of data from project </translation>
    </message>
    <message>
        <source>Não foi possível importar dados do poço &quot;%1&quot;
</source>
        <translation>Could not import data of well &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Importação de dado(s) de projeto.</source>
        <translation>Import of project data.</translation>
    </message>
    <message>
        <source>Escolha o projeto do qual se deseja importar os dados:</source>
        <translation>Choose the project to import data from:</translation>
    </message>
    <message>
        <source>Arquivo(s) selecionado(s) para importação.</source>
        <translation>File(s) selected for import.</translation>
    </message>
    <message>
        <source>Escolha os dados que serão importados:</source>
        <translation>Choose the data to import:</translation>
    </message>
    <message>
        <source>Se existirem marcadores/camadas com mesmo nome, unifique com os
correspondentes do projeto atual, em vez de criar um com nome novo.</source>
        <translation>If markers/layers of the same name exist, merge them with their
counterparts in the current project instead of creating one under a new name.</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>O projeto selecionado é o mesmo que o atual. Por favor, selecione outro projeto.</source>
        <translation>The selected project is the current one. Please select another project.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Não foi possível abrir o projeto desejado.
Verifique a consistência do projeto selecionado</source>
        <translation>Could not open the chosen project.
Check the consistency of the selected project</translation>
    </message>
    <message>
        <source>Abrir projeto</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Arquivos ZRN (*.zrn)</source>
        <translation>ZRN files (*.zrn)</translation>
    </message>
    <message>
        <source>A base de dados mestre não está configurada (&quot;masterBasePath&quot;).</source>
        <translation>The master database is not configured (&quot;masterBasePath&quot;).</translation>
    </message>
    <message>
        <source>O arquivo da base de dados mestre não foi encontrado:
%1</source>
        <translation>The master database file was not found:
%1</translation>
    </message>
    <message>
        <source>Por favor, aguarde.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importando dados...</source>
        <translation>Importing data...</translation>
    </message>
    <message>
        <source>O projeto %1 foi salvo por outra janela ou programa depois de aberto aqui: ele foi lido de novo e nada foi importado.
Confira os dados escolhidos antes de importar.</source>
        <translation>The project %1 was saved by another window or program after it was opened here: it was read again and nothing was imported.
Check the chosen data before importing.</translation>
    </message>
</context>
</TS>
