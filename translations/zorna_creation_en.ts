<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>SelectSemanticDlg</name>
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
</context>
<context>
    <name>DataActionDialogs</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Os seguintes grupos de curvas não possuem índice e não podem receber curvas: %1.</source>
        <translation>The following curve groups have no index and cannot receive curves: %1.</translation>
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
</TS>
