<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>BmiKineticsEditorModel</name>
    <message>
        <source>Comp. %1</source>
        <translation>Comp. %1</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Proporção (%1)</source>
        <translation>Proportion (%1)</translation>
    </message>
    <message>
        <source>Fator de frequência (%1)</source>
        <translation>Frequency factor (%1)</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Não é possível apagar nomes de componentes</source>
        <translation>Component names cannot be deleted</translation>
    </message>
    <message>
        <source>Não foi possível alterar o nome do componente para &quot;%1&quot;, porque já existe um componente com esse nome.</source>
        <translation>The component could not be renamed to &quot;%1&quot; because a component of that name already exists.</translation>
    </message>
    <message>
        <source>A tabela não suporta os tipos de dados que estão sendo colados.</source>
        <translation>The table does not support the kinds of data being pasted.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Não é possível apagar dados da coluna &quot;Energia de ativação&quot;.</source>
        <translation>The data of the column &quot;Energia de ativação&quot; cannot be deleted.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>A proporção &quot;%1&quot; não está entre 0 e 100 %.</source>
        <translation>The proportion &quot;%1&quot; is not between 0 and 100 %.</translation>
    </message>
    <message>
        <source>O fator de frequência &quot;%1&quot; não pode ser negativo.</source>
        <translation>The frequency factor &quot;%1&quot; cannot be negative.</translation>
    </message>
</context>
<context>
    <name>BmiKineticsCreation</name>
    <message>
        <source>Erro na criação</source>
        <translation>Creation error</translation>
    </message>
</context>
<context>
    <name>BmiKineticsEditorDlg</name>
    <message>
        <source>Editor de cinética</source>
        <translation>Kinetics editor</translation>
    </message>
    <message>
        <source>Propriedades:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Referência:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Formação:</source>
        <translation>Formation:</translation>
    </message>
    <message>
        <source>Bacia:</source>
        <translation>Basin:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Componentes:</source>
        <translation>Components:</translation>
    </message>
    <message>
        <source>Índice de hidrogênio:</source>
        <translation>Hydrogen index:</translation>
    </message>
    <message>
        <source>mg/g COT</source>
        <translation>mg/g TOC</translation>
    </message>
    <message>
        <source>Fator de frequência:</source>
        <translation>Frequency factor:</translation>
    </message>
    <message>
        <source>Por componente</source>
        <translation>Per component</translation>
    </message>
    <message>
        <source>Por energia de ativação</source>
        <translation>Per activation energy</translation>
    </message>
    <message>
        <source>Adicionar componente</source>
        <translation>Add component</translation>
    </message>
    <message>
        <source>Remover componente</source>
        <translation>Remove component</translation>
    </message>
    <message>
        <source>Mover para esquerda</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Mover para direita</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Selecionar uma composição predefinida</source>
        <translation>Select a predefined composition</translation>
    </message>
    <message>
        <source>Salvar a composição atual</source>
        <translation>Save the current composition</translation>
    </message>
    <message>
        <source>Editar as composições predefinidas</source>
        <translation>Edit the predefined compositions</translation>
    </message>
    <message>
        <source>Energia de ativação:</source>
        <translation>Activation energy:</translation>
    </message>
    <message>
        <source>Adicionar linha</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Remover linha</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Histograma</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Fração convertida</source>
        <translation>Converted fraction</translation>
    </message>
    <message>
        <source>Taxa de conversão</source>
        <translation>Conversion rate</translation>
    </message>
    <message>
        <source>Configuração dos gráficos fração convertida e taxa de conversão.</source>
        <translation>Settings of the converted fraction and conversion rate graphs.</translation>
    </message>
    <message>
        <source>Exibir/esconder propriedades</source>
        <translation>Show/hide properties</translation>
    </message>
    <message>
        <source>Exibir/esconder gráficos</source>
        <translation>Show/hide graphs</translation>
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
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados da cinética.
%1</source>
        <translation>Failed to load the kinetics data.
%1</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Recortar dados das tabelas</source>
        <translation>Cut table data</translation>
    </message>
    <message>
        <source>Copiar dados das tabelas</source>
        <translation>Copy table data</translation>
    </message>
    <message>
        <source>Colar dados nas tabelas</source>
        <translation>Paste table data</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Não é possível recortar os dados da tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
        <translation>The table data cannot be cut because no cell is selected. Please select a cell</translation>
    </message>
    <message>
        <source>Não é possível colar os dados na tabela, pois nenhuma célula foi selecionada. Por favor, selecione uma célula</source>
        <translation>The data cannot be pasted into the table because no cell is selected. Please select a cell</translation>
    </message>
    <message>
        <source>Novo componente</source>
        <translation>New component</translation>
    </message>
    <message>
        <source>Remoção de componentes</source>
        <translation>Removal of components</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover os componentes selecionados?</source>
        <translation>Are you sure you want to remove the selected components?</translation>
    </message>
    <message>
        <source>Remoção de linhas</source>
        <translation>Removal of rows</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover as linhas selecionadas?</source>
        <translation>Are you sure you want to remove the selected rows?</translation>
    </message>
    <message>
        <source>Nova composição</source>
        <translation>New composition</translation>
    </message>
    <message>
        <source>Erro na criação</source>
        <translation>Creation error</translation>
    </message>
    <message>
        <source>Já existe uma composição chamada &apos;%1&apos;.</source>
        <translation>A composition named &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>AVISO: </source>
        <translation>WARNING: </translation>
    </message>
    <message>
        <source>O índice de hidrogênio &quot;%1&quot; não é um número.</source>
        <translation>The hydrogen index &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Já existe uma cinética chamada &apos;%1&apos;</source>
        <translation>A kinetic model named &apos;%1&apos; already exists</translation>
    </message>
    <message>
        <source>Campo &quot;Nome&quot; tem que ser preenchido.</source>
        <translation>The field &quot;Name&quot; must be filled in.</translation>
    </message>
    <message>
        <source>As linhas %1 da tabela de energias de ativação têm valores mas não têm energia. Preencha a energia ou remova essas linhas.</source>
        <translation>The rows %1 of the activation energy table have values but no energy. Fill in the energy or remove those rows.</translation>
    </message>
    <message>
        <source>%1%2
Desejar salvar os dados mesmo assim?</source>
        <translation>%1%2
Do you want to save the data anyway?</translation>
    </message>
    <message>
        <source>A soma das proporções dos componentes não está igual à 100%.
</source>
        <translation>The proportions of the components do not add up to 100%.
</translation>
    </message>
    <message>
        <source>A soma das proporções dos níveis de energia de pelo menos um componente não está igual à 100%.
</source>
        <translation>The proportions of the energy levels of at least one component do not add up to 100%.
</translation>
    </message>
    <message>
        <source>Erro na verificação dos dados</source>
        <translation>Data check error</translation>
    </message>
    <message>
        <source>Atualização de cinética</source>
        <translation>Kinetics update</translation>
    </message>
</context>
<context>
    <name>BmiKineticsManagerDlg</name>
    <message>
        <source>Importação de cinéticas</source>
        <translation>Kinetics import</translation>
    </message>
    <message>
        <source>Gerenciador de cinéticas</source>
        <translation>Kinetics manager</translation>
    </message>
    <message>
        <source>Cinéticas</source>
        <translation>Kinetic models</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Componentes</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Copiar dados sobre cinética(s)</source>
        <translation>Copy kinetics data</translation>
    </message>
    <message>
        <source>Sem descrição.</source>
        <translation>No description.</translation>
    </message>
    <message>
        <source>Nova cinética</source>
        <translation>New kinetics</translation>
    </message>
    <message>
        <source>Remoção de cinética</source>
        <translation>Removal of kinetics</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover as cinéticas selecionadas?</source>
        <translation>Are you sure you want to remove the selected kinetic models?</translation>
    </message>
    <message>
        <source>Remoção de cinéticas</source>
        <translation>Removal of kinetic models</translation>
    </message>
    <message>
        <source>Abrir arquivo de cinéticas</source>
        <translation>Open kinetics file</translation>
    </message>
    <message>
        <source>Arquivos de cinéticas (*.lua);;Todos os arquivos (*.*)</source>
        <translation>Kinetics files (*.lua);;All files (*.*)</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Exportar arquivo de cinéticas</source>
        <translation>Export kinetics file</translation>
    </message>
    <message>
        <source>Arquivos de cinéticas (*.lua)</source>
        <translation>Kinetics files (*.lua)</translation>
    </message>
    <message>
        <source>Erro exportando biblioteca de cinéticas...</source>
        <translation>Error exporting the kinetics library...</translation>
    </message>
</context>
<context>
    <name>BmiKineticsTemplateDlg</name>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Composição:</source>
        <translation>Composition:</translation>
    </message>
    <message>
        <source>Remover a composição da biblioteca</source>
        <translation>Remove the composition from the library</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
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
        <source>Editor de composição</source>
        <translation>Composition editor</translation>
    </message>
    <message>
        <source>Selecionador de composição</source>
        <translation>Composition selector</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados de template de cinética.
%1</source>
        <translation>Failed to load the kinetics template data.
%1</translation>
    </message>
    <message>
        <source>Já existe uma composição chamada &apos;%1&apos;.</source>
        <translation>A composition named &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>Atualização da biblioteca de composições de cinéticas</source>
        <translation>Update of the kinetics composition library</translation>
    </message>
</context>
<context>
    <name>BmiKineticsGraphsEditionDlg</name>
    <message>
        <source>Edição de gráficos</source>
        <translation>Graph settings</translation>
    </message>
    <message>
        <source>Propriedades:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <source>Temperatura inicial (ºC):</source>
        <translation>Initial temperature (ºC):</translation>
    </message>
    <message>
        <source>Temperatura inicial para o cálculo dos gráficos de fração convertida e taxa de conversão.</source>
        <translation>Initial temperature for computing the converted fraction and conversion rate graphs.</translation>
    </message>
    <message>
        <source>Temperatura final (ºC):</source>
        <translation>Final temperature (ºC):</translation>
    </message>
    <message>
        <source>Temperatura final para o cálculo dos gráficos de fração convertida e taxa de conversão.</source>
        <translation>Final temperature for computing the converted fraction and conversion rate graphs.</translation>
    </message>
    <message>
        <source>Taxa de calor:</source>
        <translation>Heating rate:</translation>
    </message>
    <message>
        <source>Taxa de calor em ºC/Myr</source>
        <translation>Heating rate in ºC/Myr</translation>
    </message>
    <message>
        <source>Nº de pontos:</source>
        <translation>No. of points:</translation>
    </message>
    <message>
        <source>Número de pontos a serem cálculados.</source>
        <translation>Number of points to compute.</translation>
    </message>
    <message>
        <source>Unidades:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Fração convertida: °C x %
Taxa de conversão: °C x %/Myr</source>
        <translation>Converted fraction: °C x %
Conversion rate: °C x %/Myr</translation>
    </message>
    <message>
        <source>Fração convertida: °C x mgHC / gCOT
Taxa de conversão: °C x mgHC / gCOT / Myr</source>
        <translation>Converted fraction: °C x mgHC / gTOC
Conversion rate: °C x mgHC / gTOC / Myr</translation>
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
        <source>O valor &quot;%1&quot; do campo &quot;%2&quot; não é um número.</source>
        <translation>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Temperatura final deve ser maior que a inicial!</source>
        <translation>The final temperature must be greater than the initial one!</translation>
    </message>
    <message>
        <source>Número de pontos insuficiente!</source>
        <translation>Not enough points!</translation>
    </message>
    <message>
        <source>Dados inválidos</source>
        <translation>Invalid data</translation>
    </message>
</context>
<context>
    <name>BmiKineticsHistoDisplay</name>
    <message>
        <source>A proporção do componente &quot;%1&quot; não é válida: conta 0 no histograma.</source>
        <translation>The proportion of the component &quot;%1&quot; is not valid: it counts 0 in the histogram.</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>permil</source>
        <translation>permil</translation>
    </message>
    <message>
        <source>mg/g</source>
        <translation>mg/g</translation>
    </message>
    <message>
        <source>V/V</source>
        <translation>V/V</translation>
    </message>
</context>
<context>
    <name>BmiKineticsPlotDisplayFuncDF</name>
    <message>
        <source>Taxa de conversão</source>
        <translation>Conversion rate</translation>
    </message>
</context>
<context>
    <name>BmiKineticsPlotDisplayFuncF</name>
    <message>
        <source>Fração convertida</source>
        <translation>Converted fraction</translation>
    </message>
</context>
<context>
    <name>KineticsGraphic</name>
    <message>
        <source>Chamada a %1 não retornou display válido!</source>
        <translation>Call to %1 did not return a valid display!</translation>
    </message>
    <message>
        <source>O display de %1 não tem o campo &apos;%2&apos; do tipo %3.</source>
        <translation>The display of %1 has no field &apos;%2&apos; of type %3.</translation>
    </message>
</context>
</TS>
