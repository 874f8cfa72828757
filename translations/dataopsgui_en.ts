<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CreateCurveGroupDlg</name>
    <message>
        <source>O espaçamento deve ser maior que zero.</source>
        <translation>The spacing must be greater than zero.</translation>
    </message>
    <message>
        <source>Campo &quot;Menor valor&quot; deve possuir um valor menor ou igual ao contido no campo &quot;Maior valor&quot;.</source>
        <translation>The field &quot;Lowest value&quot; must hold a value lower than or equal to the one of the field &quot;Highest value&quot;.</translation>
    </message>
    <message>
        <source>O espaçamento é pequeno demais para os valores do índice.</source>
        <translation>The spacing is too small for the values of the index.</translation>
    </message>
    <message>
        <source>O índice teria mais de %1 valores. Aumente o espaçamento.</source>
        <translation>The index would have more than %1 values. Increase the spacing.</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Group </translation>
    </message>
    <message>
        <source>Não é possível prosseguir</source>
        <translation>Cannot proceed</translation>
    </message>
    <message>
        <source>Nenhum template foi encontrado.</source>
        <translation>No template was found.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; é incompatível com a semântica &quot;%2&quot;.
</source>
        <translation>The unit &quot;%1&quot; does not fit the semantic &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>Os campos da seção &quot;Valores&quot; devem estar completamente preenchidos ou completamente vazios.</source>
        <translation>The fields of the section &quot;Values&quot; must be all filled or all empty.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não contém um número válido.</source>
        <translation>The field &quot;%1&quot; does not hold a valid number.</translation>
    </message>
    <message>
        <source>O número de entradas deve ser um inteiro entre 0 e %1.</source>
        <translation>The number of entries must be an integer from 0 to %1.</translation>
    </message>
    <message>
        <source>O nome do grupo de curvas deve ser definido.</source>
        <translation>The name of the curve group must be given.</translation>
    </message>
    <message>
        <source>O nome de grupo de curvas &quot;%1&quot; já existe no(s) seguinte(s) poço(s): %2.
Deseja alterar o nome do grupo de curvas a ser criado para: %3?</source>
        <translation>The curve group name &quot;%1&quot; already exists in the following well(s): %2.
Do you want to change the name of the new curve group to: %3?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Criação de grupo de curvas em</source>
        <translation>Curve group creation in</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>CreateCurvesDlg</name>
    <message>
        <source>Calculada</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Dimensão %1</source>
        <translation>Dimension %1</translation>
    </message>
    <message>
        <source>Assistente de criação de Curvas</source>
        <translation>Curve creation wizard</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Mandatory fields</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Bem vindo ao assistente de criação de curvas, esse assistente irá ajudá-lo no processo de inserir uma nova curva ao grupo de curva selecionado.</source>
        <translation>Welcome to the curve creation wizard, which will help you add a new curve to the selected curve group.</translation>
    </message>
    <message>
        <source>Nome e tipo:</source>
        <translation>Name and kind:</translation>
    </message>
    <message>
        <source>Numérica</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Múltipla</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Semântica:</source>
        <translation>Semantic:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dados da curva</source>
        <translation>Curve data</translation>
    </message>
    <message>
        <source>Valor nulo:</source>
        <translation>Null value:</translation>
    </message>
    <message>
        <source>Defina um valor default no qual representará a ausência de dado para a curva.</source>
        <translation>Give a default value that stands for missing data in the curve.</translation>
    </message>
    <message>
        <source>Preencher com:</source>
        <translation>Fill with:</translation>
    </message>
    <message>
        <source>Defina um valor no qual todos os pontos da curva serão preenchidos com.</source>
        <translation>Give a value that every point of the curve is filled with.</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Defina ou selecione uma unidade na qual a curva será representada.</source>
        <translation>Type or choose the unit of the curve.</translation>
    </message>
    <message>
        <source>Dimensões da curva múltipla</source>
        <translation>Dimensions of the multiple curve</translation>
    </message>
    <message>
        <source>Adicionar dimensão</source>
        <translation>Add dimension</translation>
    </message>
    <message>
        <source>Remover dimensões selecionadas</source>
        <translation>Remove the selected dimensions</translation>
    </message>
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
        <source>Preencher com</source>
        <translation>Fill with</translation>
    </message>
    <message>
        <source>Curva de litologia</source>
        <translation>Lithology curve</translation>
    </message>
    <message>
        <source>A curva de litologia criada deve ser preenchida e associada a um mapeamento através do seu diálogo de &amp;quot;propriedades&amp;quot;.</source>
        <translation>The new lithology curve must be filled and associated with a mapping through its &amp;quot;properties&amp;quot; dialog.</translation>
    </message>
    <message>
        <source>O visualizador tabular, para o preenchimento dos valores, e as propriedades da curva são acessados através do menu disponível com o botão direito do mouse sobre a curva na árvore do projeto.</source>
        <translation>The table viewer, to fill in the values, and the curve's properties are reached through the menu of the right mouse button on the curve in the project tree.</translation>
    </message>
    <message>
        <source>Caso nenhum mapeamento esteja disponível, adicione um mapeamento através do Gerenciador de Litologias no menu Ferramentas.</source>
        <translation>When no mapping is available, add one through the Lithology Manager of the Tools menu.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O nome da curva não pode ser vazio.</source>
        <translation>The curve name cannot be empty.</translation>
    </message>
    <message>
        <source>A semântica &quot;%1&quot; não deve ser associada a uma curva múltipla.</source>
        <translation>The semantic &quot;%1&quot; must not be associated with a multiple curve.</translation>
    </message>
    <message>
        <source>A semântica escolhida é incompatível com o tipo de dados armazenados pela curva.</source>
        <translation>The chosen semantic does not fit the kind of data the curve holds.</translation>
    </message>
    <message>
        <source>O nome de curva &quot;%1&quot; já existe no(s) seguinte(s) grupo(s) de curvas: %2.
Deseja alterar o nome da curva a ser criada para: %3?</source>
        <translation>The curve name &quot;%1&quot; already exists in the following curve group(s): %2.
Do you want to change the name of the new curve to: %3?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Criar</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Ao menos um dos campos &quot;Valor nulo&quot; ou &quot;Preencher com&quot; deve ser definido.
</source>
        <translation>At least one of the fields &quot;Null value&quot; or &quot;Fill with&quot; must be given.
</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; é incompatível com a semântica &quot;%2&quot;.
</source>
        <translation>The unit &quot;%1&quot; does not fit the semantic &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>Dados inválidos</source>
        <translation>Invalid data</translation>
    </message>
    <message>
        <source>Uma curva múltipla deve ter ao menos duas dimensões.</source>
        <translation>A multiple curve must have at least two dimensions.</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot;, da primeira dimensão da curva, é incompatível com a semântica &quot;%2&quot;.
</source>
        <translation>The unit &quot;%1&quot; of the curve's first dimension does not fit the semantic &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>O nome da dimensão não pode ser vazio. Rever linha(s): %1.
</source>
        <translation>The dimension name cannot be empty. Check row(s): %1.
</translation>
    </message>
    <message>
        <source>O nome da dimensão deve ser único. Rever linha(s): %1.
</source>
        <translation>The dimension name must be unique. Check row(s): %1.
</translation>
    </message>
    <message>
        <source>Cada dimensão deve ter ao menos um dos campos &quot;Valor nulo&quot; ou &quot;Preencher com&quot; definido. Rever linha(s): %1.
</source>
        <translation>Each dimension must have at least one of the fields &quot;Null value&quot; or &quot;Fill with&quot;. Check row(s): %1.
</translation>
    </message>
    <message>
        <source>Nada foi removido</source>
        <translation>Nothing was removed</translation>
    </message>
    <message>
        <source>Nenhuma linha está selecionada para remoção.</source>
        <translation>No row is selected for removal.</translation>
    </message>
    <message>
        <source>O campo &quot;Valor nulo&quot; não contém um número válido.
</source>
        <translation>The field &quot;Null value&quot; does not hold a valid number.
</translation>
    </message>
    <message>
        <source>O campo &quot;Preencher com&quot; não contém um número válido.
</source>
        <translation>The field &quot;Fill with&quot; does not hold a valid number.
</translation>
    </message>
    <message>
        <source>Criação de curva em</source>
        <translation>Curve creation in</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; não é conhecida pela base de unidades.
</source>
        <translation>The unit &quot;%1&quot; is not known to the unit database.
</translation>
    </message>
    <message>
        <source>A unidade não é conhecida pela base de unidades. Rever linha(s): %1.
</source>
        <translation>The unit is not known to the unit database. Check row(s): %1.
</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
</context>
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
    <name>CreateVertexDlg</name>
    <message>
        <source>Criar vértice</source>
        <translation>Create vertex</translation>
    </message>
    <message>
        <source>Preencher os campos com as coordenadas desejadas:</source>
        <translation>Fill in the fields with the desired coordinates:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Coordenada X:</source>
        <translation>X coordinate:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Coordenada Y:</source>
        <translation>Y coordinate:</translation>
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
    <name>DataActionDialogs</name>
    <message>
        <source>Mapeamento de litologia</source>
        <translation>Lithology mapping</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Os seguintes grupos de curvas não possuem índice e não podem receber curvas: %1.</source>
        <translation>The following curve groups have no index and cannot receive curves: %1.</translation>
    </message>
    <message>
        <source>Função ainda não disponível.</source>
        <translation>Function not available yet.</translation>
    </message>
    <message>
      <source>Cancelar</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Zorna</source>
      <translation>Zorna</translation>
    </message>
</context>
<context>
    <name>EquationControler</name>
    <message>
        <source>Símbolo '%1' não definido! Favor fazê-lo no painel abaixo.
</source>
        <translation>Symbol '%1' is not defined! Please define it in the panel below.
</translation>
    </message>
    <message>
        <source>Símbolo '%1' não está associado a um objeto! Favor fazê-lo no painel abaixo.
</source>
        <translation>Symbol '%1' is not bound to an object! Please bind it in the panel below.
</translation>
    </message>
    <message>
        <source>Erro verificando definições:

</source>
        <translation>Error checking the definitions:

</translation>
    </message>
    <message>
        <source>Verificação realizada com os valores: </source>
        <translation>Check made with the values: </translation>
    </message>
    <message>
        <source>
Valor retornado: %1</source>
        <translation>
Value returned: %1</translation>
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
    <name>InvalidateSamplesDlg</name>
    <message>
        <source>Invalidar amostras</source>
        <translation>Invalidate samples</translation>
    </message>
    <message>
        <source>Selecione quais limites de validação devem ser usados para invalidar amostras. Limites pré-definidos são aqueles obtidos através do estilo da curva. Ou seja, valores definidos pela semântica associada, por exemplo.</source>
        <translation>Choose the validity limits used to invalidate samples. Predefined limits are those of the curve&apos;s style, for example the values defined by its semantic.</translation>
    </message>
    <message>
        <source>Limites pré-definidos</source>
        <translation>Predefined limits</translation>
    </message>
    <message>
        <source>Novos limites</source>
        <translation>New limits</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Mínimo:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Máximo:</source>
        <translation>Maximum:</translation>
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
        <source>Os limites de validação não estão definidos.</source>
        <translation>The validity limits are not defined.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>As curvas selecionadas possuem unidades de diferentes grandezas. As amostras serão invalidadas a partir dos valores absolutos dos novos limites.
Deseja realmente prosseguir?</source>
        <translation>The selected curves have units of different quantities. Samples will be invalidated against the absolute values of the new limits.
Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Nenhum limite de validação está definido.</source>
        <translation>No validity limit is defined.</translation>
    </message>
    <message>
        <source>O valor mínimo não é um número.</source>
        <translation>The minimum is not a number.</translation>
    </message>
    <message>
        <source>O valor máximo não é um número.</source>
        <translation>The maximum is not a number.</translation>
    </message>
    <message>
        <source>Valor mínimo deve ser menor que máximo.</source>
        <translation>The minimum must be lower than the maximum.</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot;, definida para os limites de validação, é incompatível com a unidade das curvas selecionadas.</source>
        <translation>The unit &quot;%1&quot; given for the validity limits is incompatible with the unit of the selected curves.</translation>
    </message>
    <message>
        <source>Nenhuma unidade está selecionada para os limites de validação. As amostras serão invalidadas a partir dos valores absolutos dos novos limites.
Deseja realmente prosseguir?</source>
        <translation>No unit is selected for the validity limits. Samples will be invalidated against the absolute values of the new limits.
Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Invalidação de amostras</source>
        <translation>Sample invalidation</translation>
    </message>
    <message>
        <source>Curva %1
</source>
        <translation>Curve %1
</translation>
    </message>
    <message>
        <source>Falha ao carregar dados da curva.</source>
        <translation>Failed to load the curve&apos;s data.</translation>
    </message>
    <message>
        <source>  Dimensão %1 -</source>
        <translation>  Dimension %1 -</translation>
    </message>
    <message>
        <source>Amostras invalidadas: %1
</source>
        <translation>Invalidated samples: %1
</translation>
    </message>
    <message>
        <source>Total de amostras invalidadas: %1</source>
        <translation>Total of invalidated samples: %1</translation>
    </message>
    <message>
        <source> e outras</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>MergeCurvesDlg</name>
    <message>
        <source>Unir duas curvas</source>
        <translation>Merge two curves</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina o local onde a curva unificada será armazenada. &lt;/p&gt;&lt;p&gt;É possível selecionar um novo grupo de curvas ou algum já existente. Neste último caso, pode ser necessário uma etapa de reamostragem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose where the merged curve is stored. &lt;/p&gt;&lt;p&gt;A new curve group or an existing one may be chosen. In the latter case a resampling step may be needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Poço:</source>
        <translation>Well:</translation>
    </message>
    <message>
        <source>Grupo de curvas</source>
        <translation>Curve group</translation>
    </message>
    <message>
        <source>Criar um novo</source>
        <translation>Create a new one</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome do novo grupo de curvas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Name of the new curve group&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Selecionar algum existente</source>
        <translation>Select an existing one</translation>
    </message>
    <message>
        <source>Curva principal</source>
        <translation>Main curve</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina qual das duas curvas é a principal. Isso implica em:&lt;/p&gt;&lt;p&gt;* Os campos (Nome, Descrição, Unidade, Semântica e Valor Nulo) da curva gerada são copiados da curva principal. Além disso, a origem desta nova curva é definida com base na origem da curva principal;&lt;/p&gt;&lt;p&gt;* Em caso de sobreposição nos intervalos dos índices de cada curva, os valores armazenados na nova curva são referentes à curva principal, desde que eles não sejam nulos. Quando um valor é nulo, é utilizado o valor da curva secundária.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose which of the two curves is the main one. This means:&lt;/p&gt;&lt;p&gt;* The fields (Name, Description, Unit, Semantic and Null value) of the new curve are copied from the main curve. The origin of the new curve is also based on the origin of the main curve;&lt;/p&gt;&lt;p&gt;* Where the index ranges of the curves overlap, the new curve holds the values of the main curve unless they are null. Where a value is null, the value of the secondary curve is used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>
(Poço: %1; Grupo de curvas: %2)</source>
        <translation>
(Well: %1; Curve group: %2)</translation>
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
        <source>Informações sobre o índice</source>
        <translation>Index information</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Lowest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Highest value:</translation>
    </message>
    <message>
        <source>Menor valor válido:</source>
        <translation>Lowest valid value:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor do índice referente ao primeiro valor não nulo encontrado na curva (para curvas múltiplas, este valor é referente à primeira dimensão).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Index value of the first non-null value of the curve (for multiple curves, of the first dimension).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maior valor válido:</source>
        <translation>Highest valid value:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor do índice referente ao último valor não nulo encontrado na curva (para curvas múltiplas, este valor é referente à primeira dimensão).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Index value of the last non-null value of the curve (for multiple curves, of the first dimension).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Defina um nome para o novo grupo de curvas.</source>
        <translation>Enter a name for the new curve group.</translation>
    </message>
    <message>
        <source>O poço de destino não foi encontrado.</source>
        <translation>The destination well was not found.</translation>
    </message>
    <message>
        <source>Já existe um grupo de curvas no poço %1 com o nome %2.</source>
        <translation>The well %1 already has a curve group named %2.</translation>
    </message>
    <message>
        <source>Nenhum grupo de curvas foi selecionado. Crie um novo ou selecione algum já existente, para armazenar a curva unificada.</source>
        <translation>No curve group was selected. Create a new one or select an existing one to store the merged curve.</translation>
    </message>
    <message>
        <source>O grupo de curvas selecionado não possui índice.</source>
        <translation>The selected curve group has no index.</translation>
    </message>
    <message>
        <source>O grupo de curvas selecionado para armazenar a nova curva deve ter índice do tipo Numérico.</source>
        <translation>The curve group chosen to store the new curve must have a Numeric index.</translation>
    </message>
    <message>
        <source>Não foi possível carregar dados dos índices dos grupos de curvas envolvidos nesta operação.</source>
        <translation>The data of the indexes of the curve groups of this operation could not be loaded.</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas que possuem as curvas originais têm unidade incompatível com o índice do grupo de curvas selecionado para armazenar a nova curva.</source>
        <translation>The indexes of the groups holding the original curves have a unit incompatible with the index of the curve group chosen to store the new curve.</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas que possuem as curvas originais têm datum incompatível com o índice do grupo de curvas selecionado para armazenar a nova curva.</source>
        <translation>The indexes of the groups holding the original curves have a datum incompatible with the index of the curve group chosen to store the new curve.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O poço de destino é diferente do poço que contém a curva principal.

</source>
        <translation>The destination well differs from the well holding the main curve.

</translation>
    </message>
    <message>
        <source>Considerando os índices do grupo de curvas de destino e dos grupos que contêm as curvas selecionadas, em um deles os dados estão disponíveis somente em profundidade verticalizada, mas os dados dos outros índices não estão disponíveis neste tipo de profundidade.

</source>
        <translation>Among the indexes of the destination curve group and of the groups holding the selected curves, one holds data only in vertical depth, but the data of the others are not available in that kind of depth.

</translation>
    </message>
    <message>
        <source>Considerando o poço de destino e os poços que contêm as curvas selecionadas, todos deveriam possuir datum definido ou nenhum deles deveria possuir. Nenhum ajuste relacionado ao datum será aplicado nesta operação.

</source>
        <translation>Of the destination well and the wells holding the selected curves, either all or none should have a defined datum. No datum adjustment will be made in this operation.

</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Deseja realmente prosseguir?</source>
        <translation>Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados associados às curvas originais.</source>
        <translation>Failed to load the data of the original curves.</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores do índice secundário para uma unidade/datum compatível com o índice principal.</source>
        <translation>The values of the secondary index could not be converted to a unit/datum compatible with the main index.</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores da curva secundária para uma unidade compatível com a unidade da curva principal.</source>
        <translation>The values of the secondary curve could not be converted to a unit compatible with the unit of the main curve.</translation>
    </message>
    <message>
        <source>O índice de um dos grupos de curvas não está ordenado: as curvas não podem ser combinadas.</source>
        <translation>The index of one of the curve groups is not sorted: the curves cannot be merged.</translation>
    </message>
    <message>
        <source>Combinação de curvas</source>
        <translation>Curve merge</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores do índice unificado para uma unidade/datum compatível com o índice do grupo de curvas de destino.</source>
        <translation>The values of the merged index could not be converted to a unit/datum compatible with the index of the destination curve group.</translation>
    </message>
    <message>
        <source> (resultado)</source>
        <translation> (result)</translation>
    </message>
</context>
<context>
    <name>MoveCurvesDlg</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Durante a movimentação de curvas, os valores originais de uma curva movimentada são copiados ou interpolados (dependendo do tipo do índice do grupo de curvas de origem e destino da curva). Esta operação sempre é executada para que os valores da curva movimentada se adequem ao índice do grupo de curvas de destino (que recebe as curvas movimentadas).&lt;/p&gt;&lt;p&gt;Se esta opção estiver marcada, além da operação descrita acima, o índice do grupo de curvas de destino também será expandido para comportar valores que excedem os seus limites.&lt;/p&gt;&lt;p&gt;Esta expansão sempre ocorrerá quando o índice do grupo de curvas de destino estiver inicialmente vazio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;While curves are moved, the original values of a moved curve are copied or interpolated (depending on the kind of the index of the curve&apos;s source and destination groups). This is always done so that the values of the moved curve fit the index of the destination curve group (the one receiving the moved curves).&lt;/p&gt;&lt;p&gt;With this option checked, the index of the destination curve group is also expanded to hold the values beyond its limits.&lt;/p&gt;&lt;p&gt;This expansion always happens when the index of the destination curve group is empty at first.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>As curvas movimentadas possuem tamanho superior ao índice do grupo "%1".

É possível adequar o índice do grupo de destino: este pode ser expandido para comportar o tamanho das curvas movimentadas.</source>
        <translation>The moved curves are longer than the index of the group "%1".

The index of the target group can be fitted: it can be extended to hold the length of the moved curves.</translation>
    </message>
    <message>
        <source>Expandir o índice do grupo "%1" para comportar as curvas movimentadas</source>
        <translation>Extend the index of the group "%1" to hold the moved curves</translation>
    </message>
    <message>
        <source>Movimentar curvas</source>
        <translation>Move curves</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>PetroPhysicalAnalysis</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao preparar ambiente para execução da análise:
%1</source>
        <translation>Failed to prepare the environment for running the analysis:
%1</translation>
    </message>
</context>
<context>
    <name>PetroPhysicalAnalysisDlg</name>
    <message>
        <source>Análise Petrofísica</source>
        <translation>Petrophysical Analysis</translation>
    </message>
    <message>
        <source>Poço: </source>
        <translation>Well: </translation>
    </message>
    <message>
        <source>Dados de entrada</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Curva</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Painel de status</source>
        <translation>Status panel</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao preparar ambiente para execução da análise:
%1</source>
        <translation>Failed to prepare the environment for running the analysis:
%1</translation>
    </message>
    <message>
        <source> Nenhuma curva selecionada para análise.
</source>
        <translation> No curve selected for the analysis.
</translation>
    </message>
    <message>
        <source> Processo encerrado.</source>
        <translation> Process ended.</translation>
    </message>
    <message>
        <source>Todas as curvas selecionadas para análise devem pertencer a um mesmo grupo de curvas.</source>
        <translation>All curves selected for the analysis must belong to the same curve group.</translation>
    </message>
    <message>
        <source> Nenhuma zona selecionada para análise.
</source>
        <translation> No zone selected for the analysis.
</translation>
    </message>
    <message>
        <source>--- Iniciando execução ---
</source>
        <translation>--- Starting execution ---
</translation>
    </message>
    <message>
        <source>--- Execução finalizada. Tempo de execução: %1 ms ---
</source>
        <translation>--- Execution finished. Execution time: %1 ms ---
</translation>
    </message>
    <message>
        <source>Erro executando o script:
%1
</source>
        <translation>Error running the script:
%1
</translation>
    </message>
    <message>
        <source>Execução de análise petrofísica em %1</source>
        <translation>Petrophysical analysis run on %1</translation>
    </message>
</context>
<context>
    <name>ResampleCurveGroupDlg</name>
    <message>
        <source>Reamostrar</source>
        <translation>Resample</translation>
    </message>
    <message>
        <source>Reamostrar grupo de curvas, utilizando os parâmetros abaixo.
</source>
        <translation>Resample the curve group with the parameters below.
</translation>
    </message>
    <message>
        <source>Início (do índice):</source>
        <translation>Start (of the index):</translation>
    </message>
    <message>
        <source>Espaçamento:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Reamostrar também curvas textuais</source>
        <translation>Resample text curves too</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O valor da curva reamostrada, em um determinado índice Idx, será igual ao texto correspondente ao índice mais próximo de Idx na curva original.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The value of the resampled curve at an index Idx is the text of the index nearest to Idx in the original curve.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>O espaçamento deve ser maior que zero.</source>
        <translation>The spacing must be greater than zero.</translation>
    </message>
    <message>
        <source>O valor inicial do novo índice não é um número.</source>
        <translation>The start of the new index is not a number.</translation>
    </message>
    <message>
        <source>O valor inicial do novo índice deve ser menor que o valor final do índice de cada grupo de curvas selecionado para reamostragem.
O valor final do índice do grupo de curvas %1 é %2.</source>
        <translation>The start of the new index must be lower than the last index value of every curve group selected for resampling.
The last index value of the curve group %1 is %2.</translation>
    </message>
    <message>
        <source>O novo índice do grupo de curvas %1 teria mais de %2 valores. Aumente o espaçamento.</source>
        <translation>The new index of the curve group %1 would have more than %2 values. Increase the spacing.</translation>
    </message>
    <message>
        <source>A partir do valor inicial e do espaçamento definidos para o novo índice, até %1 extrapolações serão executadas em um mesmo grupo de curvas até que o valor inicial do índice original seja encontrado.
Deseja prosseguir?</source>
        <translation>From the start and spacing of the new index, up to %1 extrapolations will be made in one curve group before the first value of the original index is reached.
Do you want to proceed?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>_reamostrado</source>
        <translation>_resampled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Reamostragem</source>
        <translation>Resampling</translation>
    </message>
    <message>
        <source>Falha ao executar a reamostragem.
Não foi possível carregar os dados do(s) grupo(s) de curvas: %1.
</source>
        <translation>The resampling failed.
The data of the curve group(s) could not be loaded: %1.
</translation>
    </message>
    <message>
        <source>O índice do(s) grupo(s) de curvas %1 não está ordenado: não foi(ram) reamostrado(s).</source>
        <translation>The index of the curve group(s) %1 is not sorted: not resampled.</translation>
    </message>
    <message>
        <source>As seguintes curvas não puderam ser reamostradas: %1.</source>
        <translation>The following curves could not be resampled: %1.</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>ScriptedCurveDefWidget</name>
    <message>
        <source>Equação</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Edite sua equação no campo acima e utilize o quadro abaixo para definir 
os símbolos (variáveis) do modelo, com atributos e curvas do grupo.</source>
        <translation>Edit your equation in the field above and use the table below to define 
the symbols (variables) of the model with attributes and curves of the group.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Funções disponíveis&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Functions available&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adiciona uma função á equação</source>
        <translation>Adds a function to the equation</translation>
    </message>
    <message>
        <source>Símbolos</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Utiliza valores aleatórios para cada símbolo definido para avaliação da expressão.</source>
        <translation>Evaluates the expression with the test value of each symbol.</translation>
    </message>
    <message>
        <source>Verifica se a equação e os símbolos definidos produzem um resultado válido.</source>
        <translation>Checks whether the equation and its symbols give a valid result.</translation>
    </message>
    <message>
        <source>Math Functions</source>
        <translation>Math Functions</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Selecione um ou mais símbolos da tabela.</source>
        <translation>Select one or more symbols of the table.</translation>
    </message>
    <message>
        <source>Equação não definida.</source>
        <translation>Equation not defined.</translation>
    </message>
    <message>
        <source>Valor NULO retornado.</source>
        <translation>NULL value returned.</translation>
    </message>
    <message>
        <source>Falha ao validar modelo.
</source>
        <translation>Validating the model failed.
</translation>
    </message>
    <message>
        <source>Os símbolos utilizados contém referência circular.
</source>
        <translation>The symbols used hold a circular reference.
</translation>
    </message>
    <message>
        <source>Verifique as dependências nos símbolos definidos nestas linhas da tabela de símbolos: %1.</source>
        <translation>Check the dependencies of the symbols of these rows of the symbol table: %1.</translation>
    </message>
    <message>
        <source>Equação não definida. Defina uma equação e os símbolos nela utilizados.</source>
        <translation>Equation not defined. Define an equation and the symbols it uses.</translation>
    </message>
    <message>
        <source>Símbolos não definidos. Defina os símbolos (variáveis:dados) utilizados na equação.</source>
        <translation>Symbols not defined. Define the symbols (variables:data) the equation uses.</translation>
    </message>
    <message>
        <source>Falha ao validar símbolo &quot;%1&quot;. %2</source>
        <translation>Validating the symbol &quot;%1&quot; failed. %2</translation>
    </message>
    <message>
        <source>Os seguintes símbolos não estão associados a um objeto: %1</source>
        <translation>The following symbols are not bound to an object: %1</translation>
    </message>
    <message>
        <source>Os seguintes símbolos referenciam curvas que não são numéricas ou calculadas: %1</source>
        <translation>The following symbols refer to curves that are neither numeric nor calculated: %1</translation>
    </message>
    <message>
        <source>Os seguintes símbolos referenciam atributos que não possuem valor numérico: %1</source>
        <translation>The following symbols refer to attributes without a numeric value: %1</translation>
    </message>
    <message>
        <source>Erro verificando definições:

</source>
        <translation>Error checking the definitions:

</translation>
    </message>
    <message>
        <source>Os seguintes nomes da equação não são símbolos definidos: %1</source>
        <translation>The following names of the equation are no defined symbols: %1</translation>
    </message>
</context>
<context>
    <name>ScriptedSelectObjDialog</name>
    <message>
        <source>Curva/Atributo</source>
        <translation>Curve/Attribute</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Curvas</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Numéricas</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
</context>
<context>
    <name>ScriptedSymbolsTableModel</name>
    <message>
        <source>O nome &quot;%1&quot; não pode ser usado como símbolo: use letras sem acento, algarismos e &quot;_&quot;, sem começar por algarismo, e nenhuma palavra reservada da linguagem.</source>
        <translation>The name &quot;%1&quot; cannot be a symbol: use unaccented letters, digits and &quot;_&quot;, not starting with a digit, and no reserved word of the language.</translation>
    </message>
    <message>
        <source>O nome &quot;%1&quot; já é usado pelo ambiente das equações e não pode ser um símbolo.</source>
        <translation>The name &quot;%1&quot; is used by the environment of the equations and cannot be a symbol.</translation>
    </message>
    <message>
        <source>O objeto referente a um símbolo deve ser uma curva (calculada ou numérica) ou um atributo (de valor numérico).</source>
        <translation>The object of a symbol must be a curve (calculated or numeric) or an attribute (with a numeric value).</translation>
    </message>
    <message>
        <source>Dois símbolos não podem ter o mesmo nome.</source>
        <translation>Two symbols cannot have the same name.</translation>
    </message>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Objeto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Teste</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>SectionWidget</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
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
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Selecione os poços desejados para compor os vértices da seção e utilize os botões para incluir ou excluir poços, alterar a ordem dos
vértices ou criar um vértice.</source>
        <translation>Select the wells that make up the vertices of the section and use the buttons to include or exclude wells, change the order of the
vertices or create a vertex.</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Nome da seção:</source>
        <translation>Section name:</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Projeção</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Projeção:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Vértices</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Lista de poços:</source>
        <translation>Well list:</translation>
    </message>
    <message>
        <source>Tabela de vértices:</source>
        <translation>Vertex table:</translation>
    </message>
    <message>
        <source>Poço</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>Incluir poço como vértice</source>
        <translation>Include well as vertex</translation>
    </message>
    <message>
        <source>Excluir vértice</source>
        <translation>Exclude vertex</translation>
    </message>
    <message>
        <source>Promover na ordem</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Degradar na ordem</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Criar um vértice</source>
        <translation>Create a vertex</translation>
    </message>
    <message>
        <source>Remover um vértice</source>
        <translation>Remove a vertex</translation>
    </message>
    <message>
        <source>Editar um vértice sem poço associado</source>
        <translation>Edit a vertex without well</translation>
    </message>
    <message>
        <source>Poço sem projeção: posição mostrada como armazenada, sem conversão.</source>
        <translation>Well without projection: position shown as stored, without conversion.</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Não foi possível carregar os poços: %1</source>
        <translation>The wells could not be loaded: %1</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Não foi possível reconhecer as coordenadas como números.
 Por favor rever as coordenadas.</source>
        <translation>The coordinates could not be read as numbers.
 Please check the coordinates.</translation>
    </message>
    <message>
        <source>Coordenadas inválidas.
Por favor verifique os dados.</source>
        <translation>Invalid coordinates.
Please check the data.</translation>
    </message>
    <message>
        <source>Falha ao validar propriedades gerais da seção.
</source>
        <translation>Failed to validate the general properties of the section.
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
        <source>Já existe uma seção com o nome &quot;%2&quot;.
</source>
        <translation>A section named &quot;%2&quot; already exists.
</translation>
    </message>
    <message>
        <source>Seção não tem nenhum vértice.</source>
        <translation>The section has no vertex.</translation>
    </message>
</context>
<context>
    <name>SelectSemanticDlg</name>
    <message>
        <source>Semântica das curvas: %1</source>
        <translation>Semantic of the curves: %1</translation>
    </message>
    <message>
        <source>Semântica dos atributos: %1</source>
        <translation>Semantic of the attributes: %1</translation>
    </message>
    <message>
        <source>Semântica dos índices e curvas: %1</source>
        <translation>Semantic of the indexes and curves: %1</translation>
    </message>
    <message>
        <source>Semântica dos índices: %1</source>
        <translation>Semantic of the indexes: %1</translation>
    </message>
    <message>
        <source>Somente semânticas compatíveis</source>
        <translation>Only compatible semantics</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Escolha a semântica que deve ser associada ao(s) atributo(s) selecionado(s)</source>
        <translation>Choose the semantic to associate with the selected attribute(s)</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica ao atributo quando este não possuir unidade definida</source>
        <translation>Give the attribute the semantic's default unit when it has no unit</translation>
    </message>
    <message>
        <source>O valor do(s) seguinte(s) atributo(s) é incompatível com a semântica escolhida</source>
        <translation>The value of the following attribute(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>A unidade do(s) seguinte(s) atributo(s) é incompatível com a semântica escolhida</source>
        <translation>The unit of the following attribute(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>Deseja substituir a unidade deste(s) atributo(s) pela unidade padrão da semântica?</source>
        <translation>Do you want to replace the unit of these attribute(s) by the semantic's default unit?</translation>
    </message>
    <message>
        <source>Escolha a semântica que deve ser associada à(s) curva(s) selecionada(s)</source>
        <translation>Choose the semantic to associate with the selected curve(s)</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica à curva quando esta não possuir unidade definida</source>
        <translation>Give the curve the semantic's default unit when it has no unit</translation>
    </message>
    <message>
        <source>O tipo da(s) seguinte(s) curvas(s) é incompatível com a semântica escolhida</source>
        <translation>The type of the following curve(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>A unidade da(s) seguinte(s) curva(s) é incompatível com a semântica escolhida</source>
        <translation>The unit of the following curve(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>Deseja substituir a unidade desta(s) curva(s) pela unidade padrão da semântica?</source>
        <translation>Do you want to replace the unit of these curve(s) by the semantic's default unit?</translation>
    </message>
    <message>
        <source>Escolha a semântica que deve ser associada ao(s) índice(s) selecionado(s)</source>
        <translation>Choose the semantic to associate with the selected index(es)</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica ao índice quando este não possuir unidade definida</source>
        <translation>Give the index the semantic's default unit when it has no unit</translation>
    </message>
    <message>
        <source>O tipo do(s) seguinte(s) índices(s) é incompatível com a semântica escolhida</source>
        <translation>The type of the following index(es) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>A unidade do(s) seguinte(s) índice(s) é incompatível com a semântica escolhida</source>
        <translation>The unit of the following index(es) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>Deseja substituir a unidade deste(s) índice(s) pela unidade padrão da semântica?</source>
        <translation>Do you want to replace the unit of these index(es) by the semantic's default unit?</translation>
    </message>
    <message>
        <source>Escolha a semântica que deve ser associada aos índices/curvas selecionados</source>
        <translation>Choose the semantic to associate with the selected indexes/curves</translation>
    </message>
    <message>
        <source>Associar a unidade padrão da semântica ao índice/curva quando este não possuir unidade definida</source>
        <translation>Give the index/curve the semantic's default unit when it has no unit</translation>
    </message>
    <message>
        <source>O tipo do(s) seguinte(s) índice(s)/curva(s) é incompatível com a semântica escolhida</source>
        <translation>The type of the following index(es)/curve(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>A unidade do(s) seguinte(s) índice(s)/curva(s) é incompatível com a semântica escolhida</source>
        <translation>The unit of the following index(es)/curve(s) does not fit the chosen semantic</translation>
    </message>
    <message>
        <source>Deseja substituir a unidade deste(s) índice(s)/curva(s) pela unidade padrão da semântica?</source>
        <translation>Do you want to replace the unit of these index(es)/curve(s) by the semantic's default unit?</translation>
    </message>
    <message>
        <source>Mostrar apenas semânticas compatíveis</source>
        <translation>Show only compatible semantics</translation>
    </message>
    <message>
        <source>Nenhuma</source>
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
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Selecione uma semântica.</source>
        <translation>Select a semantic.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <translation>%1: %2.
</translation>
    </message>
    <message>
        <source>Não foi associada semântica neste(s) caso(s).</source>
        <translation>No semantic was associated in these case(s).</translation>
    </message>
    <message>
        <source>%1: %2.
 %3</source>
        <translation>%1: %2.
 %3</translation>
    </message>
</context>
<context>
    <name>SplitCurvesDlg</name>
    <message>
        <source>Dividir curvas</source>
        <translation>Split curves</translation>
    </message>
    <message>
        <source>Posição da divisão: </source>
        <translation>Split position: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Informe a posição utilizada para dividir as curvas. Este valor deve estar contido no intervalo definido pelo índice do grupo de curvas que contém as curvas selecionadas para divisão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter the position at which the curves are split. It must lie in the range of the index of the curve group holding the selected curves.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informações sobre o índice</source>
        <translation>Index information</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Limites do índice do grupo de curvas que contém as curvas selecionadas para divisão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Limits of the index of the curve group holding the curves selected for the split.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Lowest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Highest value:</translation>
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
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>A posição da divisão não é um número.</source>
        <translation>The split position is not a number.</translation>
    </message>
    <message>
        <source>O valor a ser utilizado na divisão das curvas deve estar contido no intervalo definido pelo menor e maior valor do índice.</source>
        <translation>The split value must lie between the lowest and the highest value of the index.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do índice do grupo de curvas que contém as curvas selecionadas.</source>
        <translation>Failed to load the index data of the curve group holding the selected curves.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das curvas selecionadas.</source>
        <translation>Failed to load the data of the selected curves.</translation>
    </message>
    <message>
        <source>O índice do grupo de curvas não está ordenado: as curvas não podem ser divididas.</source>
        <translation>The index of the curve group is not sorted: the curves cannot be split.</translation>
    </message>
    <message>
        <source>A divisão nessa posição deixaria o segundo grupo de curvas sem amostras.</source>
        <translation>A split at this position would leave the second curve group without samples.</translation>
    </message>
    <message>
        <source>Divisão de curva(s)</source>
        <translation>Curve split</translation>
    </message>
    <message>
        <source>_dividido1</source>
        <translation>_split1</translation>
    </message>
    <message>
        <source>_dividido2</source>
        <translation>_split2</translation>
    </message>
    <message>
        <source>O índice do grupo de curvas que contém as curvas selecionadas deve possuir dois ou mais elementos.</source>
        <translation>The index of the curve group of the selected curves must have two or more elements.</translation>
    </message>
    <message>
        <source>Selecione ao menos uma curva.</source>
        <translation>Select at least one curve.</translation>
    </message>
    <message>
        <source>Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas.</source>
        <translation>All selected curves must belong to the same curve group.</translation>
    </message>
</context>
<context>
    <name>createCurveGroup</name>
    <message>
        <source>Criar grupo de curvas</source>
        <translation>Create curve group</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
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
        <translation>Kind:</translation>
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
        <source>Valores</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Lowest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Highest value:</translation>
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
        <source>Marque esta opção para criar o grupo de curvas utilizando uma estrutura previamente definida.</source>
        <translation>Check this option to create the curve group from a structure defined beforehand.</translation>
    </message>
    <message>
        <source>Usar template</source>
        <translation>Use template</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Mandatory fields</translation>
    </message>
    <message>
        <source>Cria uma novo grupo de curva.</source>
        <translation>Creates a new curve group.</translation>
    </message>
    <message>
        <source>Criar</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Cancela a operação e fecha a janela.</source>
        <translation>Cancels the operation and closes the window.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>createTemplateDlg</name>
    <message>
        <source>Gerar template</source>
        <translation>Generate template</translation>
    </message>
    <message>
        <source>Gera template a partir de um grupo de curvas já existente</source>
        <translation>Generates a template from an existing curve group</translation>
    </message>
    <message>
        <source>Seu template pode ser guardado na sua pasta&lt;br&gt; de configuraçao ou ser compartilhado com as&lt;br&gt; pessoas que utilizam o mesmo projeto,&lt;br&gt; onde deseja salvar? </source>
        <translation>Your template can be kept in your&lt;br&gt; configuration folder or shared with the&lt;br&gt; people who use the same project,&lt;br&gt; where do you want to save it? </translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Arquivo de template gerado automaticamente</source>
        <translation>Template file generated automatically</translation>
    </message>
    <message>
        <source>O tipo do índice do grupo de curvas (%1) não pode ser reconhecido.
tipo do indice: %2</source>
        <translation>The index kind of the curve group (%1) cannot be recognised.
index kind: %2</translation>
    </message>
    <message>
        <source>O tipo de índice de curva (%1) não foi reconhecido.
</source>
        <translation>The kind of the curve (%1) was not recognised.
</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível criar um arquivo de template em &quot;%1&quot;.</source>
        <translation>No template file could be created in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Erro de geração.</source>
        <translation>Generation error.</translation>
    </message>
    <message>
        <source>A pasta de templates não está disponível.</source>
        <translation>The template folder is not available.</translation>
    </message>
</context>
<context>
    <name>curveGroupTemplate</name>
    <message>
        <source>O arquivo de template &quot;%1&quot; é grande demais e não foi lido.</source>
        <translation>The template file &quot;%1&quot; is too large and was not read.</translation>
    </message>
    <message>
        <source>Semântica não reconhecida</source>
        <translation>Semantic not recognised</translation>
    </message>
    <message>
        <source>Houve uma falha no carregamento dos templates.
O tipo de índice especificado não pode ser identificado.
Confira os dados do template: %1</source>
        <translation>Loading the templates failed.
The index kind given cannot be identified.
Check the data of the template: %1</translation>
    </message>
    <message>
        <source>Não foi possível associar uma semântica ao índice do template: %1.
Verifique se o identificador &quot;%2&quot; está correto.</source>
        <translation>No semantic could be associated with the index of the template: %1.
Check whether the identifier &quot;%2&quot; is right.</translation>
    </message>
    <message>
        <source>Não foi possível associar uma semântica a curva: %1.
Verifique se o identificador &quot;%2&quot; está correto.</source>
        <translation>No semantic could be associated with the curve: %1.
Check whether the identifier &quot;%2&quot; is right.</translation>
    </message>
</context>
</TS>
