<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LithologyManager</name>
    <message>
        <source>
 A tabela de litologias &apos;%1&apos; do projeto não pôde ser lida; ela não será substituída.
</source>
        <translation>
 The project&apos;s lithology table &apos;%1&apos; could not be read; it will not be replaced.
</translation>
    </message>
    <message>
        <source>Erro obtendo diretório de padrões do projeto
</source>
        <translation>Error getting the project&apos;s pattern folder
</translation>
    </message>
    <message>
        <source>
 Erro ao ler a tabela de litologias padrão: %1
</source>
        <translation>
 Error reading the default lithology table: %1
</translation>
    </message>
    <message>
        <source>
 Erro ao ler o mapeamento de litologias padrão.
</source>
        <translation>
 Error reading the default lithology mapping.
</translation>
    </message>
    <message>
        <source>
 Erro ao carregar a tabela de litologias.
</source>
        <translation>
 Error loading the lithology table.
</translation>
    </message>
    <message>
        <source>
 A tabela de litologias &apos;%1&apos; não tem o objeto &apos;%2&apos;.
</source>
        <translation>
 The lithology table &apos;%1&apos; has no object &apos;%2&apos;.
</translation>
    </message>
    <message>
        <source>
 A tabela de litologias &apos;%1&apos; não pôde ser gravada.
</source>
        <translation>
 The lithology table &apos;%1&apos; could not be stored.
</translation>
    </message>
    <message>
        <source>Arquivo de imagem &apos;%1&apos; referente ao padrão litologico &apos;%2&apos; não pôde ser salva.</source>
        <translation>Image file &apos;%1&apos; of the lithology pattern &apos;%2&apos; could not be saved.</translation>
    </message>
    <message>
        <source>Curva &apos;%1&apos; não possui uma semantica de litologia.</source>
        <translation>Curve &apos;%1&apos; has no lithology semantic.</translation>
    </message>
    <message>
        <source>
 Mapeamento &apos;%1&apos; inválido.
</source>
        <translation>
 Invalid mapping &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>O grupo da litologia não está associado a um poço.</source>
        <translation>The lithology group is not associated with a well.</translation>
    </message>
    <message>
        <source>Litologia não possui índice.</source>
        <translation>The lithology has no index.</translation>
    </message>
    <message>
        <source>Limpeza de litologias removidas</source>
        <translation>Clearing of removed lithologies</translation>
    </message>
    <message>
        <source>
 Erro ao carregar tabela de mapeamento de litologias: 
 &apos;%1&apos;.
</source>
        <translation>
 Error loading the lithology mapping table: 
 &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>
 tabela de mapeamento de litologias &apos;%1&apos; desconhecida.
</source>
        <translation>
 Unknown lithology mapping table &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>
 Nome de mapeamento &apos;%1&apos; inválido: sem vírgulas nem espaços nas pontas.
</source>
        <translation>
 Invalid mapping name &apos;%1&apos;: no commas and no blanks at its ends.
</translation>
    </message>
    <message>
        <source>
 Curva dada (Litologia) está vazia.
</source>
        <translation>
 The given (lithology) curve is empty.
</translation>
    </message>
    <message>
        <source>
 Curva dada (Id:%1) sem semântica associada.
</source>
        <translation>
 The given curve (Id:%1) has no semantic.
</translation>
    </message>
    <message>
        <source>
 Semântica da curva dada (Id:%1) não compatível com semântica de litologias externa/usuario.
</source>
        <translation>
 The semantic of the given curve (Id:%1) is not the external/user lithology semantic.
</translation>
    </message>
    <message>
        <source>
 Semântica da curva dada (Id:%1) não compatível com semântica de litologias interna/sistema.
</source>
        <translation>
 The semantic of the given curve (Id:%1) is not the internal/system lithology semantic.
</translation>
    </message>
    <message>
        <source>
 Semântica da curva dada não compatível com semânticas de litologia cadastradas.
</source>
        <translation>
 The semantic of the given curve is none of the lithology semantics.
</translation>
    </message>
    <message>
        <source>O índice da litologia precisa de ao menos duas profundidades.</source>
        <translation>The lithology index needs at least two depths.</translation>
    </message>
    <message>
        <source>Criar uma nova curva</source>
        <translation>Create a new curve</translation>
    </message>
    <message>
        <source>Destino da curva mapeada</source>
        <translation>Destination of the mapped curve</translation>
    </message>
    <message>
        <source>Escolher a curva de destino para receber a litologia mapeada</source>
        <translation>Choose the destination curve of the mapped lithology</translation>
    </message>
    <message>
        <source>Mapeamento de litologia</source>
        <translation>Lithology mapping</translation>
    </message>
    <message>
        <source>Erro carregando grupo de curvas de litologia:
%1</source>
        <translation>Error loading the lithology curve group:
%1</translation>
    </message>
    <message>
        <source>
 Erro carregando curvas do grupo de controle:
%1</source>
        <translation>
 Error loading the curves of the control group:
%1</translation>
    </message>
    <message>
        <source>
 Curva de litologia inválida.
</source>
        <translation>
 Invalid lithology curve.
</translation>
    </message>
    <message>
        <source>Tipo de índice da litologia não aceitável.</source>
        <translation>The index type of the lithology is not acceptable.</translation>
    </message>
    <message>
        <source>Litologia_%1_mapeada</source>
        <translation>Lithology_%1_mapped</translation>
    </message>
    <message>
        <source>Se algum mapeamento estiver selecionado, curvas associadas a semântica Litologia serão automaticamente mapeadas durante a importação. Ou seja, será criada uma nova curva de litologia.</source>
        <translation>When a mapping is selected, curves associated with the Lithology semantic are mapped automatically during the import, that is, a new lithology curve is created.</translation>
    </message>
    <message>
        <source>Topos</source>
        <translation>Tops</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Bases</translation>
    </message>
    <message>
        <source>Esta opção define como devem ser tratados os índices numéricos durante um mapeamento de litologia. Se eles são topos, o último valor da curva será ignorado. Se eles são bases, o primeiro valor da curva será ignorado.

Observação: esta opção não tem efeito para grupos de índice sequencial ou intervalado.</source>
        <translation>This option says how numeric indexes are treated during a lithology mapping. If they are tops, the curve&apos;s last value is ignored. If they are bases, the curve&apos;s first value is ignored.

Note: this option has no effect on groups with a sequential or interval index.</translation>
    </message>
    <message>
        <source>Arquivo de imagem &apos;%1&apos; do padrão litologico removido &apos;%2&apos; não pôde ser apagado.</source>
        <translation>Image file &apos;%1&apos; of the removed lithology pattern &apos;%2&apos; could not be deleted.</translation>
    </message>
</context>
<context>
    <name>LithologyPickerDialog</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Litologia misturada</source>
        <translation>Mixed lithology</translation>
    </message>
</context>
<context>
    <name>LithologyManagerBase</name>
    <message>
        <source>O nome de mapeamento &quot;%1&quot; não é válido: não pode ser vazio, conter &quot;,&quot; nem começar ou terminar com espaços.</source>
        <translation>The mapping name &quot;%1&quot; is not valid: it cannot be empty, hold &quot;,&quot; or begin or end with blanks.</translation>
    </message>
    <message>
        <source>
 Erro ao abrir diretório de padrões de litologia. Diretório &apos;%1&apos; não existente.
</source>
        <translation>
 Error opening the lithology pattern folder. Folder &apos;%1&apos; does not exist.
</translation>
    </message>
    <message>
        <source>Arquivo de imagem &apos;%1&apos; referente ao padrão litologico &apos;%2&apos; não pôde ser salva.</source>
        <translation>Image file &apos;%1&apos; of the lithology pattern &apos;%2&apos; could not be saved.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a tabela de litologias no arquivo &apos;%1&apos;.
</source>
        <translation>The lithology table could not be written to the file &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Arquivo de litologias gerado automaticamente</source>
        <translation>Lithology file generated automatically</translation>
    </message>
    <message>
        <source>Tabela unitsInfo não encontrada.</source>
        <translation>Table unitsInfo not found.</translation>
    </message>
    <message>
        <source>Não foi possível ler a unidade de &apos;%1&apos;.</source>
        <translation>The unit of &apos;%1&apos; could not be read.</translation>
    </message>
    <message>
        <source>Tabela lithologyProperties não encontrada.</source>
        <translation>Table lithologyProperties not found.</translation>
    </message>
    <message>
        <source>lithologyProperties[%1] não é uma tabela.</source>
        <translation>lithologyProperties[%1] is not a table.</translation>
    </message>
    <message>
        <source>Não há identificador livre para a litologia &apos;%1&apos;: o limite é %2.</source>
        <translation>There is no free id for the lithology &apos;%1&apos;: the limit is %2.</translation>
    </message>
    <message>
        <source>Litologia Padrão</source>
        <translation>Default Lithology</translation>
    </message>
    <message>
        <source>- Falha na importação da litologia &apos;%1&apos; (1): Litologia mãe (&apos;%2&apos;) não encontrada.</source>
        <translation>- Import of the lithology &apos;%1&apos; failed (1): parent lithology (&apos;%2&apos;) not found.</translation>
    </message>
    <message>
        <source>- Falha na importação da litologia &apos;%1&apos; (2): Nome da litologia inconsistente com o nome da litologia mãe (&apos;%2&apos;).
</source>
        <translation>- Import of the lithology &apos;%1&apos; failed (2): the lithology&apos;s name does not agree with the parent lithology&apos;s name (&apos;%2&apos;).
</translation>
    </message>
    <message>
        <source>Arquivo de mapeamento gerado automaticamente</source>
        <translation>Mapping file generated automatically</translation>
    </message>
    <message>
        <source>Tabela lithologyMapping não encontrada.</source>
        <translation>Table lithologyMapping not found.</translation>
    </message>
    <message>
        <source>Este catálogo não sabe compor litologias.</source>
        <translation>This catalogue cannot compose lithologies.</translation>
    </message>
</context>
<context>
    <name>LithologyManagerBaseLocation</name>
    <message>
        <source>usuário</source>
        <translation>user</translation>
    </message>
    <message>
        <source>projeto</source>
        <translation>project</translation>
    </message>
    <message>
        <source>sistema</source>
        <translation>system</translation>
    </message>
</context>
<context>
    <name>bmiLithology</name>
    <message>
        <source>Erro ao carregar grupos do banco de dados</source>
        <translation>Error loading groups from the database</translation>
    </message>
</context>
<context>
    <name>LithologyTreeModel</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abreviatura</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Nomes reconhecidos</source>
        <translation>Recognised names</translation>
    </message>
    <message>
        <source>Id Externo</source>
        <translation>External Id</translation>
    </message>
    <message>
        <source>O nome &quot;%1&quot; já é reconhecido como outra litologia neste mapeamento.</source>
        <translation>The name &quot;%1&quot; is already recognised as another lithology in this mapping.</translation>
    </message>
    <message>
        <source>O identificador externo &quot;%1&quot; não é um número inteiro.</source>
        <translation>The external id &quot;%1&quot; is not an integer.</translation>
    </message>
    <message>
        <source>O identificador externo %1 já pertence a outra litologia neste mapeamento.</source>
        <translation>The external id %1 already belongs to another lithology in this mapping.</translation>
    </message>
    <message>
        <source>O nome &quot;%1&quot; não é válido: não pode conter &quot;:&quot; nem começar ou terminar com espaços.</source>
        <translation>The name &quot;%1&quot; is not valid: it cannot hold &quot;:&quot; nor begin or end with blanks.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o nome de uma litologia para &quot;%1&quot;, porque já existe uma litologia com o mesmo nome e pai.</source>
        <translation>A lithology could not be renamed to &quot;%1&quot;, because a lithology with the same name and parent exists already.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
<context>
    <name>LithologyTreeProxyModel</name>
    <message>
        <source>Não há identificador livre para novas litologias: o limite é %1.</source>
        <translation>There is no free id for new lithologies: the limit is %1.</translation>
    </message>
    <message>
        <source>Não é possível apagar nomes de litologias.</source>
        <translation>Lithology names cannot be deleted.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o nome de uma litologia para &quot;%1&quot;, porque já existe uma litologia com o mesmo nome e pai.</source>
        <translation>A lithology could not be renamed to &quot;%1&quot;, because a lithology with the same name and parent exists already.</translation>
    </message>
    <message>
        <source>A tabela não suporta nenhum dos tipos de dados da área de transferência.</source>
        <translation>The table supports none of the clipboard&apos;s data types.</translation>
    </message>
    <message>
        <source>Nova Litologia</source>
        <translation>New Lithology</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Litologia misturada</source>
        <translation>Mixed lithology</translation>
    </message>
    <message>
        <source>Litologias</source>
        <translation>Lithologies</translation>
    </message>
    <message>
        <source>Erro compondo litologias:
%1
</source>
        <translation>Error composing lithologies:
%1
</translation>
    </message>
    <message>
        <source>O nome &quot;%1&quot; não é válido: não pode conter &quot;:&quot; nem começar ou terminar com espaços.</source>
        <translation>The name &quot;%1&quot; is not valid: it may not hold &quot;:&quot; or begin or end with blanks.</translation>
    </message>
    <message>
        <source>Já existe uma litologia nomeada %1.</source>
        <translation>A lithology named %1 already exists.</translation>
    </message>
    <message>
        <source>O catálogo não comporta mais litologias.</source>
        <translation>The catalogue holds no more lithologies.</translation>
    </message>
</context>
<context>
    <name>luaContext</name>
    <message>
        <source>Litologia Padrão</source>
        <translation>Default lithology</translation>
    </message>
    <message>
        <source>Arenito</source>
        <translation>Sandstone</translation>
    </message>
    <message>
        <source>Siltito</source>
        <translation>Siltstone</translation>
    </message>
    <message>
        <source>Folhelho</source>
        <translation>Shale</translation>
    </message>
    <message>
        <source>Marga</source>
        <translation>Marl</translation>
    </message>
    <message>
        <source>Calcário</source>
        <translation>Limestone</translation>
    </message>
    <message>
        <source>Dolomito</source>
        <translation>Dolomite</translation>
    </message>
    <message>
        <source>Conglomerado</source>
        <translation>Conglomerate</translation>
    </message>
    <message>
        <source>Evaporito</source>
        <translation>Evaporite</translation>
    </message>
    <message>
        <source>Carvão</source>
        <translation>Coal</translation>
    </message>
    <message>
        <source>Embasamento</source>
        <translation>Basement</translation>
    </message>
    <message>
        <source>Ígnea</source>
        <translation>Igneous</translation>
    </message>
    <message>
        <source>Arenito:Fino</source>
        <translation>Sandstone:Fine</translation>
    </message>
    <message>
        <source>Arenito:Grosso</source>
        <translation>Sandstone:Coarse</translation>
    </message>
    <message>
        <source>Arenito:Argiloso</source>
        <translation>Sandstone:Shaly</translation>
    </message>
    <message>
        <source>Calcário:Giz</source>
        <translation>Limestone:Chalk</translation>
    </message>
    <message>
        <source>Evaporito:Halita</source>
        <translation>Evaporite:Halite</translation>
    </message>
    <message>
        <source>Evaporito:Anidrita</source>
        <translation>Evaporite:Anhydrite</translation>
    </message>
    <message>
        <source>Embasamento:Granito</source>
        <translation>Basement:Granite</translation>
    </message>
    <message>
        <source>Embasamento:Gnaisse</source>
        <translation>Basement:Gneiss</translation>
    </message>
    <message>
        <source>Ígnea:Basalto</source>
        <translation>Igneous:Basalt</translation>
    </message>
    <message>
        <source>Ígnea:Diabásio</source>
        <translation>Igneous:Diabase</translation>
    </message>
    <message>
        <source>Ambiente de mistura de litologias não iniciado</source>
        <translation>Lithology mixing environment not initialised</translation>
    </message>
    <message>
        <source>Listas de litologias e de frações de tamanhos diferentes ao misturar litologias</source>
        <translation>Lists of lithologies and of fractions of different sizes when mixing lithologies</translation>
    </message>
    <message>
        <source>As frações das litologias não somam 1 ao misturar litologias</source>
        <translation>The lithology fractions do not add up to 1 when mixing lithologies</translation>
    </message>
    <message>
        <source>Id de litologia desconhecido ao misturar litologias</source>
        <translation>Unknown lithology id when mixing lithologies</translation>
    </message>
    <message>
        <source>Retorna o grupo de curvas com informações globais de topos de formações.</source>
        <translation>Returns the curve group holding the project&apos;s formation tops.</translation>
    </message>
    <message>
        <source>Retorna o grupo de curvas com informações globais de propriedades litológicas.</source>
        <translation>Returns the curve group holding the project&apos;s lithology properties.</translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <source>Novo mapeamento</source>
        <translation>New mapping</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LithologyCreatorComposedDlg</name>
    <message>
        <source>Mistura de litologias</source>
        <translation>Lithology mixture</translation>
    </message>
    <message>
        <source>Mistura</source>
        <translation>Mixture</translation>
    </message>
    <message>
        <source>Homogênea</source>
        <translation>Homogeneous</translation>
    </message>
    <message>
        <source>Estratificada</source>
        <translation>Stratified</translation>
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
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Espessura</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mistura da litologia composta foi alterada.
Se mudar o tipo de mistura, alterações não aplicadas serão perdidas
</source>
        <translation>The composed lithology&apos;s mixture was changed.
If you change the kind of mixture, changes not applied will be lost
</translation>
    </message>
</context>
<context>
    <name>LithologyCreatorDlg</name>
    <message>
        <source>Criação de litologia</source>
        <translation>Lithology creation</translation>
    </message>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Calcular a cor a partir do padrão</source>
        <translation>Compute the colour from the pattern</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Abreviatura:</source>
        <translation>Abbreviation:</translation>
    </message>
    <message>
        <source>Padrão:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Propriedades físicas</source>
        <translation>Physical properties</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Criar uma litologia composta:</source>
        <translation>Create a composed lithology:</translation>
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
    <name>LithologyManagerDlg</name>
    <message>
        <source>O padrão &apos;%1&apos; foi removido. Seu arquivo &apos;%2&apos; está na pasta de padrões do usuário, que todos os projetos usam. Deseja apagar o arquivo?</source>
        <translation>The pattern &apos;%1&apos; was removed. Its file &apos;%2&apos; is in the user&apos;s pattern folder, which every project uses. Do you want to delete the file?</translation>
    </message>
    <message>
        <source>
 O catálogo de litologias guardado no projeto não pôde voltar ao estado anterior:
%1
</source>
        <translation>
 The lithology catalogue stored in the project could not be put back as it was:
%1
</translation>
    </message>
    <message>
        <source>Gerenciador de litologias</source>
        <translation>Lithology manager</translation>
    </message>
    <message>
        <source>Alterar a litologia mãe</source>
        <translation>Change the parent lithology</translation>
    </message>
    <message>
        <source>Recortar dados sobre litologia(s)</source>
        <translation>Cut lithology data</translation>
    </message>
    <message>
        <source>Copiar dados sobre litologia(s)</source>
        <translation>Copy lithology data</translation>
    </message>
    <message>
        <source>Colar dados sobre litologia(s)</source>
        <translation>Paste lithology data</translation>
    </message>
    <message>
        <source>Litologias</source>
        <translation>Lithologies</translation>
    </message>
    <message>
        <source>Propriedades físicas</source>
        <translation>Physical properties</translation>
    </message>
    <message>
        <source>Mapeamentos p/ importação</source>
        <translation>Import mappings</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Litologias cadastradas </source>
        <translation> Registered lithologies </translation>
    </message>
    <message>
        <source> Mapeamentos usados para importação de dados </source>
        <translation> Mappings used to import data </translation>
    </message>
    <message>
        <source> Editor de Padrões: </source>
        <translation> Pattern editor: </translation>
    </message>
    <message>
        <source>Abre editor de padrões</source>
        <translation>Opens the pattern editor</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Mapeamentos disponíveis</source>
        <translation>Available mappings</translation>
    </message>
    <message>
        <source>Adiciona um mapeamento novo</source>
        <translation>Adds a new mapping</translation>
    </message>
    <message>
        <source>Botão para adição de mapeamentos</source>
        <translation>Button that adds mappings</translation>
    </message>
    <message>
        <source>Remove o mapeamento selecionado</source>
        <translation>Removes the selected mapping</translation>
    </message>
    <message>
        <source>Botão para remoção de mapeamentos</source>
        <translation>Button that removes mappings</translation>
    </message>
    <message>
        <source>Carregar litologias e suas propriedades</source>
        <translation>Load lithologies and their properties</translation>
    </message>
    <message>
        <source>Salvar conjunto de litologias e suas propriedades</source>
        <translation>Save the set of lithologies and their properties</translation>
    </message>
    <message>
        <source>Carregar mapeamento</source>
        <translation>Load mapping</translation>
    </message>
    <message>
        <source>Salvar mapeamento</source>
        <translation>Save mapping</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-weight:600;&quot;&gt;Observação:&lt;/span&gt; Múltiplos nomes reconhecidos devem ser separados por &apos;;&apos;. Não é necessário incluir o nome da litologia e sua abreviação nesta lista pois estes valores são reconhecidos automaticamente.  Também não é necessário fazer diferença entre letras maiúsculas e minúsculas.</source>
        <translation>&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; Several recognised names must be separated by &apos;;&apos;. There is no need to list the lithology&apos;s name and abbreviation, since they are recognised automatically.  Nor is there any need to tell upper from lower case letters.</translation>
    </message>
    <message>
        <source>Adicionar litologia</source>
        <translation>Add lithology</translation>
    </message>
    <message>
        <source>Remover litologia</source>
        <translation>Remove lithology</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>%1 valor(es) de %2 curva(s) de litologia pertencem a litologias que saíram do catálogo. Deseja apagá-los (a limpeza pode ser desfeita)?</source>
        <translation>%1 value(s) of %2 lithology curve(s) belong to lithologies that left the catalogue. Do you want to clear them (the cleanup can be undone)?</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>O catálogo de litologias não pôde ser salvo.</source>
        <translation>The lithology catalogue could not be saved.</translation>
    </message>
    <message>
        <source>Abrir definição de litologias</source>
        <translation>Open lithology definition</translation>
    </message>
    <message>
        <source>Erro ao abrir o arquivo</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Salvar tabela de litologias</source>
        <translation>Save lithology table</translation>
    </message>
    <message>
        <source>Erro ao salvar o arquivo</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a litologia &apos;%1&apos;?</source>
        <translation>Are you sure you want to remove the lithology &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover as %1 litologias selecionadas?</source>
        <translation>Are you sure you want to remove the %1 selected lithologies?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhuma litologia selecionada.</source>
        <translation>No lithology selected.</translation>
    </message>
    <message>
        <source>O nome de mapeamento &quot;%1&quot; não é válido: não pode ser vazio, conter &quot;,&quot; nem começar ou terminar com espaços.</source>
        <translation>The mapping name &quot;%1&quot; is not valid: it may not be empty, hold &quot;,&quot; or begin or end with blanks.</translation>
    </message>
    <message>
        <source>Abrir tabela de mapeamentos</source>
        <translation>Open mapping table</translation>
    </message>
    <message>
        <source>Salvar tabela de mapeamentos</source>
        <translation>Save mapping table</translation>
    </message>
    <message>
        <source>Não foi possível escrever &apos;%1&apos;.</source>
        <translation>Could not write &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
        <translation>The table&apos;s data cannot be cut, since no cell is selected. Please select a cell</translation>
    </message>
    <message>
        <source>Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
        <translation>The data cannot be pasted into the table, since no cell is selected. Please select a cell</translation>
    </message>
</context>
<context>
    <name>LithologyPatternDlg</name>
    <message>
        <source>todos</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Editor de padrões</source>
        <translation>Pattern editor</translation>
    </message>
    <message>
        <source> Padrões </source>
        <translation> Patterns </translation>
    </message>
    <message>
        <source>Adicionar novo padrão</source>
        <translation>Add a new pattern</translation>
    </message>
    <message>
        <source>Copiar padrão</source>
        <translation>Copy pattern</translation>
    </message>
    <message>
        <source>Remover padrão</source>
        <translation>Remove pattern</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Altura: </source>
        <translation>Height: </translation>
    </message>
    <message>
        <source> Editor </source>
        <translation> Editor </translation>
    </message>
    <message>
        <source>Carregar padrão a partir de uma imagem</source>
        <translation>Load a pattern from an image</translation>
    </message>
    <message>
        <source>Salva padrão em arquivo</source>
        <translation>Saves the pattern to a file</translation>
    </message>
    <message>
        <source>Pinta cada pixel individualmente</source>
        <translation>Paints each pixel on its own</translation>
    </message>
    <message>
        <source>Desenha uma linha reta entre dois pontos consecutivos</source>
        <translation>Draws a straight line between two consecutive points</translation>
    </message>
    <message>
        <source>Preenche região de pixels contiguos</source>
        <translation>Fills a region of contiguous pixels</translation>
    </message>
    <message>
        <source>Inverte as cores frente/fundo</source>
        <translation>Swaps the foreground/background colours</translation>
    </message>
    <message>
        <source>Captura cor de um pixel</source>
        <translation>Picks a pixel&apos;s colour</translation>
    </message>
    <message>
        <source>Salva padrão na lista</source>
        <translation>Saves the pattern in the list</translation>
    </message>
    <message>
        <source>Cancela modificações do padrão</source>
        <translation>Cancels the pattern&apos;s changes</translation>
    </message>
    <message>
        <source> Cor de frente: </source>
        <translation> Foreground colour: </translation>
    </message>
    <message>
        <source>Alterar cor de frente para desenho</source>
        <translation>Change the drawing foreground colour</translation>
    </message>
    <message>
        <source> Cor de fundo: </source>
        <translation> Background colour: </translation>
    </message>
    <message>
        <source>Alterar cor de fundo para desenho</source>
        <translation>Change the drawing background colour</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome em branco</source>
        <translation>Blank name</translation>
    </message>
    <message>
        <source>Entre com um nome para o padrão antes de salvar</source>
        <translation>Enter a name for the pattern before saving</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>O nome &apos;%1&apos; não pode ser usado como nome de padrão.</source>
        <translation>The name &apos;%1&apos; cannot be used as a pattern name.</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>%1 litologia(s) usam o padrão &apos;%2&apos;. Deseja que passem a usar &apos;%3&apos;?</source>
        <translation>%1 lithology(ies) use the pattern &apos;%2&apos;. Should they use &apos;%3&apos; from now on?</translation>
    </message>
    <message>
        <source>Salvar arquivo</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo &apos;%1&apos;.</source>
        <translation>Could not save the file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Não foi possível criar padrões a partir de:
%1</source>
        <translation>Could not create patterns from:
%1</translation>
    </message>
    <message>
        <source>Selecionar cor</source>
        <translation>Select colour</translation>
    </message>
</context>
<context>
    <name>LithologyProfileEditor</name>
    <message>
        <source>Criação de litologia</source>
        <translation>Lithology creation</translation>
    </message>
    <message>
        <source>Edição da litologia</source>
        <translation>Lithology edition (merged)</translation>
    </message>
    <message>
        <source>Edição de litologia</source>
        <translation>Lithology edition</translation>
    </message>
    <message>
        <source>Remoção da litologia</source>
        <translation>Lithology removal</translation>
    </message>
</context>
</TS>
