<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CreateSectionDlg</name>
    <message>
        <source>Criação de seção</source>
        <translation>Section creation</translation>
    </message>
    <message>
        <source>Criar seção</source>
        <translation>Create section</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Seção sem nome! Por favor, defina um nome para a seção.</source>
        <translation>Section without a name! Please set a name for the section.</translation>
    </message>
    <message>
        <source>Já existe uma seção com este nome! Por favor, defina outro nome para a seção.</source>
        <translation>A section with this name already exists! Please set another name for the section.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Seção sem vértice! Por favor, adicione no mínimo um vértice.</source>
        <translation>Section without a vertex! Please add at least one vertex.</translation>
    </message>
</context>
<context>
    <name>CreateWellDlg</name>
    <message>
        <source>Criar poço</source>
        <translation>Create well</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Nome do poço a ser criado</source>
        <translation>Name of the well to be created</translation>
    </message>
    <message>
        <source>Reclassificação:</source>
        <translation>Reclassification:</translation>
    </message>
    <message>
        <source>Valores para reclassificação do poço</source>
        <translation>Reclassification values of the well</translation>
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
        <source>Criar</source>
        <translation>Create</translation>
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
        <source>Erro </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Nome do poço a ser criado não foi definido!</source>
        <translation>The name of the well to be created was not set!</translation>
    </message>
    <message>
        <source>O poço &quot;%1&quot; já existe.
Deseja alterar o nome do poço a ser criado para: %2?</source>
        <translation>The well &quot;%1&quot; already exists.
Do you want to change the name of the well to be created to: %2?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Grupo de Atributos Globais</source>
        <translation>Global Attribute Group</translation>
    </message>
    <message>
        <source>Criação de poço</source>
        <translation>Well creation</translation>
    </message>
</context>
<context>
    <name>GenerateVerticalGeometryDlg</name>
    <message>
        <source>Gerar geometria vertical</source>
        <translation>Generate vertical geometry</translation>
    </message>
    <message>
        <source>Grupo de geometria do poço:</source>
        <translation>Curve group of the well geometry:</translation>
    </message>
    <message>
        <source>Curvas de geometria:</source>
        <translation>Geometry curves:</translation>
    </message>
    <message>
        <source>Profundidade:</source>
        <translation>Depth:</translation>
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
        <source>Opções avançadas</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Dados iniciais:</source>
        <translation>Initial data:</translation>
    </message>
    <message>
        <source>Prof.:</source>
        <translation>Depth:</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao carregar os dados.
%1</source>
        <translation>Error loading the data.
%1</translation>
    </message>
    <message>
        <source>O índice selecionado não tem uma unidade compatível.</source>
        <translation>The selected index has no compatible unit.</translation>
    </message>
    <message>
        <source>A curva selecionada não tem uma unidade compatível.</source>
        <translation>The selected curve has no compatible unit.</translation>
    </message>
    <message>
        <source>A curva selecionada não é compatível.</source>
        <translation>The selected curve is not compatible.</translation>
    </message>
    <message>
        <source> [índice]</source>
        <translation> [index]</translation>
    </message>
    <message>
        <source>Erro ao carregar os dados do poço</source>
        <translation>Error loading the data of the well</translation>
    </message>
    <message>
        <source>Seleção do grupo de curvas</source>
        <translation>Curve group selection</translation>
    </message>
    <message>
        <source>Selecione o grupo de curvas que contém a geometria do poço.</source>
        <translation>Select the curve group that holds the geometry of the well.</translation>
    </message>
    <message>
        <source>Grupo de geometria</source>
        <translation>Geometry group</translation>
    </message>
    <message>
        <source>Nenhum grupo de curvas selecionado.</source>
        <translation>No curve group selected.</translation>
    </message>
    <message>
        <source>Seleção de curva</source>
        <translation>Curve selection</translation>
    </message>
    <message>
        <source>Selecione a curva ou índice que contém as profundidades medidas.</source>
        <translation>Select the curve or index that holds the measured depths.</translation>
    </message>
    <message>
        <source>Selecione a curva que contém as inclinações medidas.</source>
        <translation>Select the curve that holds the measured inclinations.</translation>
    </message>
    <message>
        <source>Selecione a curva que contém os Azimutes medidos.</source>
        <translation>Select the curve that holds the measured azimuths.</translation>
    </message>
    <message>
        <source>Erro de validação.</source>
        <translation>Validation error.</translation>
    </message>
    <message>
        <source>Selecione as curvas de profundidade, azimute e inclinação.</source>
        <translation>Select the depth, azimuth and inclination curves.</translation>
    </message>
    <message>
        <source>Nenhum grupo foi selecionado.</source>
        <translation>No group was selected.</translation>
    </message>
    <message>
        <source>Profundidade inicial mal configurada, verifique as propriedades avançadas.</source>
        <translation>Initial depth badly set, check the advanced properties.</translation>
    </message>
    <message>
        <source>Northing inicial mal configurada, verifique as propriedades avançadas.</source>
        <translation>Initial northing badly set, check the advanced properties.</translation>
    </message>
    <message>
        <source>Easting inicial mal configurada, verifique as propriedades avançadas.</source>
        <translation>Initial easting badly set, check the advanced properties.</translation>
    </message>
    <message>
        <source>As curvas de geometria devem ter o mesmo número de amostras.</source>
        <translation>The geometry curves must have the same number of samples.</translation>
    </message>
    <message>
        <source>TVD-generated</source>
        <translation>TVD-generated</translation>
    </message>
    <message>
        <source>N-generated</source>
        <translation>N-generated</translation>
    </message>
    <message>
        <source>E-generated</source>
        <translation>E-generated</translation>
    </message>
    <message>
        <source>Erro de geração.</source>
        <translation>Generation error.</translation>
    </message>
</context>
<context>
    <name>ImportNumberSeparators</name>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Vírgula</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Apóstrofo</source>
        <translation>Apostrophe</translation>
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
    <name>SectionWidget</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Adicionar poço</source>
        <translation>Add well</translation>
    </message>
    <message>
        <source>Vértice</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>SelectDataDlg</name>
    <message>
        <source>Preenchido pela applicação</source>
        <translation>Filled in by the application</translation>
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
        <source>Selecione os dados a serem visualizados</source>
        <translation>Select the data to be displayed</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Dados selecionados não são compatíveis com o tipo de visualizador.

Por favor, selecione dados de acordo com a descrição contida no topo do diálogo.</source>
        <translation>The selected data do not suit the kind of display.

Please select data as the description at the top of the dialog says.</translation>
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
</context>
<context>
    <name>WellSelectionDlg</name>
    <message>
        <source>Seleção de poço</source>
        <translation>Well selection</translation>
    </message>
    <message>
        <source>Selecione o poço onde a litologia deve ser inserida.</source>
        <translation>Select the well where the lithology is to be inserted.</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Nenhum poço foi selecionado.</source>
        <translation>No well was selected.</translation>
    </message>
</context>
</TS>
