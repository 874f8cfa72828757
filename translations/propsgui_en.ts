<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CurveGroupPropertiesDlg</name>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>CurveGroupPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Sequencial</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Intervalado</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Semântica:</source>
        <translation>Semantic:</translation>
    </message>
    <message>
        <source>Datum de Referência:</source>
        <translation>Reference datum:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Smallest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Largest value:</translation>
    </message>
    <message>
        <source>Número de entradas:</source>
        <translation>Number of entries:</translation>
    </message>
    <message>
        <source>Espaçamento:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Não especificado</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>Mesa rotativa</source>
        <translation>Rotary table</translation>
    </message>
    <message>
        <source>Nível do mar</source>
        <translation>Sea level</translation>
    </message>
    <message>
        <source>Soterramento</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>Offset do nível do mar</source>
        <translation>Sea-level offset</translation>
    </message>
    <message>
        <source>Não uniforme</source>
        <translation>Not uniform</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ao menos um índice está associado a uma semântica de uso exclusivo do sistema. Essa associação não pode ser desfeita.</source>
        <translation>At least one index is associated with a semantic reserved for system use. That association cannot be undone.</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades gerais do grupo de curvas.
</source>
        <translation>Failed to validate the general properties of the curve group.
</translation>
    </message>
    <message>
        <source>   Nome (do grupo de curvas)
</source>
        <translation>   Name (of the curve group)
</translation>
    </message>
    <message>
        <source>   Nome (do índice)
</source>
        <translation>   Name (of the index)
</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>Poço "%1" já possui um grupo de curvas com o nome "%2".
</source>
        <translation>Well "%1" already has a curve group named "%2".
</translation>
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a unidade da semântica associada.
</source>
        <translation>The unit "%1" is incompatible with the unit of the associated semantic.
</translation>
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a unidade de alguma das semânticas associadas aos índices.
</source>
        <translation>The unit "%1" is incompatible with the unit of one of the semantics associated with the indexes.
</translation>
    </message>
    <message>
        <source>A unidade do offset não é uma unidade de distância.
</source>
        <translation>The offset unit is not a distance unit.
</translation>
    </message>
    <message>
        <source>A valor especificado no offset não é um número.
</source>
        <translation>The value given as offset is not a number.
</translation>
    </message>
</context>
<context>
    <name>CurveMultipleTableModel</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor nulo</source>
        <translation>Null value</translation>
    </message>
    <message>
        <source>O valor nulo &quot;%1&quot; não é um número.</source>
        <translation>The null value &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; não é conhecida pela base de unidades.</source>
        <translation>The unit &quot;%1&quot; is not known to the unit database.</translation>
    </message>
</context>
<context>
    <name>CurvePropertiesDlg</name>
    <message>
        <source> e outras</source>
        <translation> and others</translation>
    </message>
    <message>
        <source>Atributos do grupo de curvas</source>
        <translation>Curve group attributes</translation>
    </message>
    <message>
        <source>Edições estão desabilitadas aqui, mas podem ser feitas na janela de propriedades do grupo de curvas.</source>
        <translation>Editing is disabled here, but can be done in the properties window of the curve group.</translation>
    </message>
    <message>
        <source>Editor de modelo</source>
        <translation>Model editor</translation>
    </message>
</context>
<context>
    <name>CurvePropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numérico Calculado</source>
        <translation>Computed numeric</translation>
    </message>
    <message>
        <source>Numérico N-Dimensional</source>
        <translation>N-dimensional numeric</translation>
    </message>
    <message>
        <source>Valor nulo:</source>
        <translation>Null value:</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Semântica:</source>
        <translation>Semantic:</translation>
    </message>
    <message>
        <source>Dimensões</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;Curvas de diferentes dimensões foram selecionadas. Alterações nos campos Unidade e Valor nulo serão aplicadas a todas dimensões.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;Curves of different dimensions were selected. Changes to the Unit and Null value fields will apply to every dimension.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ao menos uma curva está associada a uma semântica de uso exclusivo do sistema. Essa associação não pode ser desfeita.</source>
        <translation>At least one curve is associated with a semantic reserved for system use. That association cannot be undone.</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades gerais da curva.
</source>
        <translation>Failed to validate the general properties of the curve.
</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>   Nome
</source>
        <translation>   Name
</translation>
    </message>
    <message>
        <source>Grupo de curvas "%1" já possui uma curva com o nome "%2".
</source>
        <translation>Curve group "%1" already has a curve named "%2".
</translation>
    </message>
    <message>
        <source>A unidade "%1", definida para a primeira dimensão, é incompatível com a unidade da semântica associada.
</source>
        <translation>The unit "%1", set for the first dimension, is incompatible with the unit of the associated semantic.
</translation>
    </message>
    <message>
        <source>A unidade "%1", definida para a primeira dimensão, é incompatível com a unidade de alguma das semânticas associadas às curvas.
</source>
        <translation>The unit "%1", set for the first dimension, is incompatible with the unit of one of the semantics associated with the curves.
</translation>
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a unidade da semântica associada.
</source>
        <translation>The unit "%1" is incompatible with the unit of the associated semantic.
</translation>
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a unidade de alguma das semânticas associadas às curvas.
</source>
        <translation>The unit "%1" is incompatible with the unit of one of the semantics associated with the curves.
</translation>
    </message>
    <message>
        <source>Semântica "%1" é incompatível com o tipo da curva "%2".
</source>
        <translation>Semantic "%1" is incompatible with the type of the curve "%2".
</translation>
    </message>
    <message>
        <source>A curva "%1" possui dimensão com nome indefinido.</source>
        <translation>The curve "%1" has a dimension without a name.</translation>
    </message>
    <message>
        <source>A curva "%1" possui mais de uma dimensão com o mesmo nome: "%2"</source>
        <translation>The curve "%1" has more than one dimension with the same name: "%2"</translation>
    </message>
    <message>
        <source>Não foi possível converter o valor nulo "%1" para um número.
</source>
        <translation>The null value "%1" could not be converted to a number.
</translation>
    </message>
    <message>
        <source>Impossível alterar o tipo das curvas. Ao menos uma curva está associada a uma semântica de litologia.</source>
        <translation>The type of the curves cannot be changed. At least one curve is associated with a lithology semantic.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das seguintes curvas: %1.
Não foi possível alterar o tipo dessas curvas.</source>
        <translation>Failed to load the data of these curves: %1.
Their type could not be changed.</translation>
    </message>
</context>
<context>
    <name>DatumReferenceWidget</name>
    <message>
        <source>A elevação da mesa rotativa e elevação do terreno devem ter valores positivos.
</source>
        <translation>The rotary table elevation and the ground elevation must be positive.
</translation>
    </message>
    <message>
        <source>:/globals/icons/datumPt.png</source>
        <translation>:/globals/icons/datumEn.png</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Datum de referência do poço</source>
        <translation>Reference datum of the well</translation>
    </message>
    <message>
        <source>Elevação da mesa rotativa (MR):</source>
        <translation>Rotary table elevation (RT):</translation>
    </message>
    <message>
        <source>Batimetria (LA):</source>
        <translation>Water depth (SL):</translation>
    </message>
    <message>
        <source>Elevação do terreno (BAP):</source>
        <translation>Ground elevation (BAP):</translation>
    </message>
    <message>
        <source>Poço marinho</source>
        <translation>Marine well</translation>
    </message>
    <message>
        <source>Datum de Visualização Padrão:</source>
        <translation>Default display datum:</translation>
    </message>
    <message>
        <source>Dado medido</source>
        <translation>Measured data</translation>
    </message>
    <message>
        <source>Mesa Rotativa</source>
        <translation>Rotary table</translation>
    </message>
    <message>
        <source>Nível médio do mar</source>
        <translation>Mean sea level</translation>
    </message>
    <message>
        <source>Soterramento</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades do datum vertical.
</source>
        <translation>Could not validate the vertical datum properties.
</translation>
    </message>
    <message>
        <source>A unidade da elevação da mesa rotativa não é uma unidade de distância.
</source>
        <translation>The unit of the rotary table elevation is not a length unit.
</translation>
    </message>
    <message>
        <source>A unidade da batimetria não é uma unidade de distância.
</source>
        <translation>The unit of the water depth is not a length unit.
</translation>
    </message>
    <message>
        <source>A unidade da elevação do terreno não é uma unidade de distância.
</source>
        <translation>The unit of the ground elevation is not a length unit.
</translation>
    </message>
    <message>
        <source>O valor de &quot;%1&quot; não é um número.
</source>
        <translation>The value of &quot;%1&quot; is not a number.
</translation>
    </message>
    <message>
        <source>Os poços têm unidades diferentes: escolha a unidade de &quot;%1&quot;.
</source>
        <translation>The wells have different units: choose the unit of &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>A elevação da mesa rotativa deve ser maior que a elevação do terreno.
</source>
        <translation>The rotary table elevation must be higher than the ground elevation.
</translation>
    </message>
</context>
<context>
    <name>GeoDataPropertiesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Coordenadas</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cria o poço</source>
        <translation>Creates the well</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancela a operação e fecha a janela</source>
        <translation>Cancels the operation and closes the window</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>   Nome
</source>
        <translation>   Name
</translation>
    </message>
    <message>
        <source>Nome inválido: %1
Já existe outro dado geográfico com este mesmo nome.</source>
        <translation>Invalid name: %1
Another GIS data set already has this name.</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
    <message>
        <source>Alteração de propriedades</source>
        <translation>Change of properties</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Um dos dados geográficos selecionados não foi encontrado no projeto. A projeção não foi alterada.</source>
        <translation>One of the selected GIS data sets was not found in the project. The projection was not changed.</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>MarkerBaseObjPropertiesDlg</name>
    <message>
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Estilo</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>MarkerBaseObjPropertiesWidget</name>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipos:</source>
        <translation>Types:</translation>
    </message>
    <message>
        <source>Adicionar tipo</source>
        <translation>Add type</translation>
    </message>
    <message>
        <source>Remover tipo</source>
        <translation>Remove type</translation>
    </message>
    <message>
        <source>A edição de tipos só permanece habilitada quando todos objetos selecionados possuem o mesmo conjunto de tipos</source>
        <translation>Types can be edited only when all selected objects have the same set of types</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades gerais.
</source>
        <translation>Failed to validate the general properties.
</translation>
    </message>
    <message>
        <source>   Nome
</source>
        <translation>   Name
</translation>
    </message>
    <message>
        <source>   Tipo
</source>
        <translation>   Type
</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>O nome escolhido já está sendo usado. Por favor, defina outro nome.</source>
        <translation>The chosen name is already in use. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>NumberSeparatorDlg</name>
    <message>
        <source>Separadores numéricos</source>
        <translation>Number separators</translation>
    </message>
    <message>
        <source>Defina os separadores usados na representação dos dados numéricos.</source>
        <translation>Set the separators used in the representation of the numeric data.</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Os separadores decimal e de milhar devem ser diferentes.</source>
        <translation>The decimal and thousands separators must differ.</translation>
    </message>
</context>
<context>
    <name>OriginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tipo da fonte:</source>
        <translation>Source type:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fonte dos dados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Source of the data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desconhecido</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Importado</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>Inserido por usuário</source>
        <translation>Inserted by a user</translation>
    </message>
    <message>
        <source>Processado</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fonte dos dados desconhecida&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Unknown source of the data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados foram importados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The data were imported&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados foram inseridos pelo usuário&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The data were inserted by the user&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados foram originados por processamento de outros dados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The data were made by processing other data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome do arquivo que foi importado&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Name of the imported file&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mapeamento:</source>
        <translation>Mapping:</translation>
    </message>
    <message>
        <source>Curva original:</source>
        <translation>Original curve:</translation>
    </message>
    <message>
        <source>Grupo de curvas:</source>
        <translation>Curve group:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome do grupo de curvas que foi importado&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Name of the imported curve group&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usuário responsável pela inclusão dos dados no projeto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;User who put the data into the project&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Data/hora:</source>
        <translation>Date/time:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data e hora em que a fonte de dados foi incorporada ao projeto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Date and time at which the data source was added to the project&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comentário:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Comentários sobre a origem dos dados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Comments on the origin of the data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Últimas operações:</source>
        <translation>Last operations:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Últimas operações executadas sobre o objeto referente a esta origem.&lt;/p&gt;&lt;p&gt;A lista está ordenada. A primeira operação é a mais antiga e a última a mais recente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Last operations carried out on the object of this origin.&lt;/p&gt;&lt;p&gt;The list is in order: the first operation is the oldest, the last the newest.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indica se os dados foram modificados em relação a sua inclusão original&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Whether the data were modified since they were first added&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Exibir informações:</source>
        <translation>Show information:</translation>
    </message>
    <message>
        <source>Estado atual</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>Aquisição dos dados</source>
        <translation>Data acquisition</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione esta opção para exibir informações sobre a origem dos dados, considerando o estado atual do objeto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select this option to show the origin of the data as the object is now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione esta opção para exibir informações sobre a origem dos dados, considerando o momento em que o objeto foi inserido no projeto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select this option to show the origin of the data as it was when the object was put into the project.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PropertiesDlg</name>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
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
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Alteração de propriedades</source>
        <translation>Change of properties</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao carregar propriedades.</source>
        <translation>Could not load the properties.</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating the data.</translation>
    </message>
    <message>
        <source>Gerais</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Datum Vertical</source>
        <translation>Vertical datum</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
</context>
<context>
    <name>PropertiesUtils</name>
    <message>
        <source>Grupo de Atributos</source>
        <translation>Attribute group</translation>
    </message>
</context>
<context>
    <name>SectionPropertiesDlg</name>
    <message>
        <source>Edição de seção</source>
        <translation>Section edition</translation>
    </message>
</context>
<context>
    <name>WellGeometry</name>
    <message>
        <source>Profundidade medida:</source>
        <translation>Measured depth:</translation>
    </message>
    <message>
        <source>Azimute:</source>
        <translation>Azimuth:</translation>
    </message>
    <message>
        <source>Inclinação:</source>
        <translation>Inclination:</translation>
    </message>
    <message>
        <source>Profundidade vertical:</source>
        <translation>Vertical depth:</translation>
    </message>
    <message>
        <source>Norte:</source>
        <translation>North:</translation>
    </message>
    <message>
        <source>Leste:</source>
        <translation>East:</translation>
    </message>
    <message>
        <source>Trajetória</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>Geometria vertical</source>
        <translation>Vertical geometry</translation>
    </message>
    <message>
        <source>Gerar geometria vertical...</source>
        <translation>Generate vertical geometry...</translation>
    </message>
    <message>
        <source>profundidade medida</source>
        <translation>measured depth</translation>
    </message>
    <message>
        <source>azimute</source>
        <translation>azimuth</translation>
    </message>
    <message>
        <source>inclinação</source>
        <translation>inclination</translation>
    </message>
    <message>
        <source>profundidade vertical</source>
        <translation>vertical depth</translation>
    </message>
    <message>
        <source>norte</source>
        <translation>north</translation>
    </message>
    <message>
        <source>leste</source>
        <translation>east</translation>
    </message>
    <message>
        <source>Seleção de curva de geometria.</source>
        <translation>Geometry curve selection.</translation>
    </message>
    <message>
        <source>Seleciona a curva de %1 do poço.</source>
        <translation>Selects the %1 curve of the well.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A curva selecionada não é compatível.</source>
        <translation>The selected curve is not compatible.</translation>
    </message>
    <message>
        <source>A curva selecionada não pertence a este poço.</source>
        <translation>The selected curve does not belong to this well.</translation>
    </message>
</context>
<context>
    <name>WellPropertiesDlg</name>
    <message>
        <source>Geometria</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Grupo de Atributos Global</source>
        <translation>Global attribute group</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>WellPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Reclassificação:</source>
        <translation>Reclassification:</translation>
    </message>
    <message>
        <source>Coordenadas</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades gerais do poço.
</source>
        <translation>Could not validate the general properties of the well.
</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>   Nome
</source>
        <translation>   Name
</translation>
    </message>
    <message>
        <source>Impossível definir se o nome do poço é único.
Falha ao carregar informações do projeto.
</source>
        <translation>Cannot tell whether the name of the well is unique.
Could not load the project information.
</translation>
    </message>
    <message>
        <source>Nome inválido: %1
Já existe outro poço com este mesmo nome.</source>
        <translation>Invalid name: %1
Another well already has this name.</translation>
    </message>
</context>
</TS>
