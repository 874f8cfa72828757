<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LithologyManager</name>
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
        <source>
Não foi possível gravar a tabela de litologias no arquivo &apos;%1&apos;.
</source>
        <translation>
The lithology table could not be written to the file &apos;%1&apos;.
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
</context>
<context>
    <name>luaContext</name>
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
        <source>Retorna o grupo de curvas TopFormationTable do projeto.</source>
        <translation>Returns the project&apos;s TopFormationTable curve group.</translation>
    </message>
    <message>
        <source>Retorna o grupo de curvas LithologyTable do projeto.</source>
        <translation>Returns the project&apos;s LithologyTable curve group.</translation>
    </message>
</context>
</TS>
