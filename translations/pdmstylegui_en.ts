<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmStyleBaseDrawWidget</name>
    <message>
        <source>Gráfico de linhas</source>
        <translation>Line chart</translation>
    </message>
    <message>
        <source>Gráfico em "escada"</source>
        <translation>Step chart</translation>
    </message>
    <message>
        <source>Gráfico com curvas suavizadas</source>
        <translation>Smoothed curve chart</translation>
    </message>
    <message>
        <source>Gráfico com barras de linhas</source>
        <translation>Line bar chart</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Tamanho:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Cor da borda:</source>
        <translation>Border colour:</translation>
    </message>
    <message>
        <source>Cor de fundo:</source>
        <translation>Fill colour:</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fonte:</source>
        <translation>Font:</translation>
    </message>
</context>
<context>
    <name>PdmStyleCurveLimitsWidget</name>
    <message>
        <source>Unidade de Visualização</source>
        <translation>View Unit</translation>
    </message>
    <message>
        <source>&lt;p&gt;Unidade padrão para visualização de dados.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Default unit for viewing data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Casas Decimais</source>
        <translation>Decimal Places</translation>
    </message>
    <message>
        <source># Dígitos após a vírgula:</source>
        <translation># Digits after the decimal point:</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>&lt;p&gt;No modo automático, os limites são calculados de acordo com os dados do poço.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In automatic mode the limits are computed from the well's data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Esquerda:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Eixo invertido</source>
        <translation>Inverted axis</translation>
    </message>
    <message>
        <source>Direita:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Configuração Avançada...</source>
        <translation>Advanced Settings...</translation>
    </message>
    <message>
        <source>Amostras</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>&lt;p&gt;Estes limites permitem invalidar automaticamente amostras de uma curva. Estão definidos com base na Unidade de Visualização.&lt;/p&gt;</source>
        <translation>&lt;p&gt;These limits invalidate samples of a curve automatically. They are given in the View Unit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Limites de validação:</source>
        <translation>Validation limits:</translation>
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
        <source>Topo:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>A unidade de visualização padrão "%1" é incompatível com a unidade da curva.</source>
        <translation>The default view unit "%1" does not fit the unit of the curve.</translation>
    </message>
    <message>
        <source>A unidade de visualização padrão "%1" é incompatível com a unidade do índice.</source>
        <translation>The default view unit "%1" does not fit the unit of the index.</translation>
    </message>
    <message>
        <source>Campo "Limites: Esquerda" não preenchido.</source>
        <translation>Field "Limits: Left" is empty.</translation>
    </message>
    <message>
        <source>Campo "Limites: Topo" não preenchido.</source>
        <translation>Field "Limits: Top" is empty.</translation>
    </message>
    <message>
        <source>Campo "Limites: Direita" não preenchido.</source>
        <translation>Field "Limits: Right" is empty.</translation>
    </message>
    <message>
        <source>Campo "Limites: Base" não preenchido.</source>
        <translation>Field "Limits: Base" is empty.</translation>
    </message>
    <message>
        <source>Para incluir um backup, ambos os limites devem estar preenchidos.</source>
        <translation>To include a backup, both limits must be filled in.</translation>
    </message>
</context>
<context>
    <name>PdmStyleDlg</name>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Estilo</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Dimensão</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Esta cor é usada para identificar atributos de estilo que não estão definidos no objeto. Desta forma, estes atributos recebem os valores definidos na semântica associada ao objeto (se existir) ou um valor padão.</source>
        <translation>This colour marks style attributes that are not defined on the object. They take the values of the object's semantic (if any) or a default value.</translation>
    </message>
    <message>
        <source>Mostrar/ocultar legenda</source>
        <translation>Show/hide legend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apagar estilo definido especificamente para este objeto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the style defined for this object only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
    <message>
        <source>Erro validando dados da aba "Limites".</source>
        <translation>Error validating the data of the "Limites" tab.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Deseja realmente apagar todo o estilo definido especificamente para este objeto?
O novo estilo deste objeto será definido pela semântica associada (se existir) ou pelo estilo padrão.</source>
        <translation>Do you really want to delete the whole style defined for this object only?
The object's new style will come from its semantic (if any) or from the default style.</translation>
    </message>
</context>
<context>
    <name>PdmStyleLoadSemanticFileDlg</name>
    <message>
        <source>Importação de semânticas</source>
        <translation>Semantic import</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Marque as opções que desejar para atualização das semânticas do projeto</source>
        <translation>Check the options wanted for updating the project's semantics</translation>
    </message>
    <message>
        <source>Adicionar semânticas presentes no arquivo, mas ausentes no projeto.</source>
        <translation>Add semantics present in the file but missing in the project.</translation>
    </message>
    <message>
        <source>Remover semânticas presentes no projeto, mas ausentes no arquivo.</source>
        <translation>Remove semantics present in the project but missing in the file.</translation>
    </message>
    <message>
        <source>Atualizar semânticas presentes no arquivo e no projeto, sobrescrevendo o valor de campos alterados.</source>
        <translation>Update semantics present in the file and in the project, overwriting changed fields.</translation>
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
        <source>Abrir arquivo</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Arquivo selecionado não contém uma árvore de semânticas ou possui versão incompatível.</source>
        <translation>The chosen file holds no semantic tree or has an incompatible version.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Marque ao menos uma opção de atualização.</source>
        <translation>Check at least one update option.</translation>
    </message>
    <message>
        <source>Ao menos um aviso foi emitido durante a leitura do arquivo:

%1</source>
        <translation>At least one warning was given while reading the file:

%1</translation>
    </message>
    <message>
        <source>Script de ajuste de unidades novo ou alterado: %1 (%2)
</source>
        <translation>New or changed unit adjustment script: %1 (%2)
</translation>
    </message>
    <message>
        <source>Resultado da importação</source>
        <translation>Import result</translation>
    </message>
</context>
<context>
    <name>PdmStyleMnemonicsDlg</name>
    <message>
        <source>function()</source>
        <translation>function()</translation>
    </message>
    <message>
        <source>function(sem, mnem, mnemUnit, unitIsCompatible)

end
</source>
        <translation>function(sem, mnem, mnemUnit, unitIsCompatible)

end
</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>compatible()</source>
        <translation>compatible()</translation>
    </message>
    <message>
        <source>compatible(sem, _nova_unidade_)</source>
        <translation>compatible(sem, _new_unit_)</translation>
    </message>
    <message>
        <source>Funções</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Mnemônicos</source>
        <translation>Mnemonics</translation>
    </message>
    <message>
        <source> Mnemônicos associados à semântica: </source>
        <translation> Mnemonics of the semantic: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Expressão Regular</source>
        <translation>Regular Expression</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Lista de mnemônicos, clique duplo para iniciar edição</source>
        <translation>List of mnemonics; double-click to edit</translation>
    </message>
    <message>
        <source>Adicionar mnemônico</source>
        <translation>Add mnemonic</translation>
    </message>
    <message>
        <source>Adiciona um novo mnemônico à lista</source>
        <translation>Adds a new mnemonic to the list</translation>
    </message>
    <message>
        <source>Remover mnemônico</source>
        <translation>Remove mnemonic</translation>
    </message>
    <message>
        <source>Remove o mnemônico selecionado da lista</source>
        <translation>Removes the selected mnemonic from the list</translation>
    </message>
    <message>
        <source>Validar mnemônicos</source>
        <translation>Validate mnemonics</translation>
    </message>
    <message>
        <source>Valida os mnemônicos da lista</source>
        <translation>Validates the mnemonics of the list</translation>
    </message>
    <message>
        <source> Script para ajuste de unidades durante a importação de dados: </source>
        <translation> Script adjusting units while data is imported: </translation>
    </message>
    <message>
        <source>Comandos Lua</source>
        <translation>Lua commands</translation>
    </message>
    <message>
        <source>Funções disponíveis</source>
        <translation>Available functions</translation>
    </message>
    <message>
        <source>Aumentar identação do texto selecionado</source>
        <translation>Indent the selected text</translation>
    </message>
    <message>
        <source>Diminuir identação do texto selecionado</source>
        <translation>Unindent the selected text</translation>
    </message>
    <message>
        <source>Parâmetros de teste para o script -  Mnemônico:</source>
        <translation>Test parameters of the script -  Mnemonic:</translation>
    </message>
    <message>
        <source>Unidade: </source>
        <translation>Unit: </translation>
    </message>
    <message>
        <source>Testar script</source>
        <translation>Test script</translation>
    </message>
    <message>
        <source>Resultado retornado pela execução do teste:</source>
        <translation>Result returned by the test run:</translation>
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
        <source>Linhas da tabela de mnemônicos parcialmente preenchidas,
com mnemônico em branco, serão ignoradas.</source>
        <translation>Partly filled rows of the mnemonic table,
with an empty mnemonic, will be ignored.</translation>
    </message>
    <message>
        <source>Erro:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>A tabela de mnemônicos não deve possuir entradas repetidas.
Mnemônicos duplicados:
%1</source>
        <translation>The mnemonic table must not hold repeated entries.
Duplicated mnemonics:
%1</translation>
    </message>
    <message>
        <source>Foram encontrados conflitos entre os mnemônicos da tabela
e mnemônicos associados com outras semânticas.
Conflitos:
%1</source>
        <translation>Conflicts were found between the mnemonics of the table
and mnemonics of other semantics.
Conflicts:
%1</translation>
    </message>
    <message>
        <source>'%1' -&gt; conflito com '%2' pertencente à semântica '%3'
</source>
        <translation>'%1' -&gt; conflicts with '%2' of the semantic '%3'
</translation>
    </message>
    <message>
        <source>Validação de mnemônicos</source>
        <translation>Mnemonic validation</translation>
    </message>
    <message>
        <source>A lista de mnemônicos foi validada com sucesso!</source>
        <translation>The mnemonic list was validated successfully!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro de sintaxe ao validar o script:
%1</source>
        <translation>Syntax error validating the script:
%1</translation>
    </message>
    <message>
        <source>Erro ao validar o script:
Script deve conter apenas a definição de uma função anônima.</source>
        <translation>Error validating the script:
The script must hold only the definition of one anonymous function.</translation>
    </message>
    <message>
        <source>Erro executando o script:
%1</source>
        <translation>Error running the script:
%1</translation>
    </message>
    <message>
        <source>A sintaxe do script foi verificada com sucesso.

Por favor forneça nos campos 'Mnemônico' e 'Unidade' os
valores a serem utilizados para teste de execução do script</source>
        <translation>The syntax of the script was checked successfully.

Please give in the fields 'Mnemonic' and 'Unit' the
values to test the script with</translation>
    </message>
</context>
<context>
    <name>PdmStyleScaleConfigDlg</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O intervalo &quot;%1&quot; não é um número diferente de zero.</source>
        <translation>The interval &quot;%1&quot; is not a number other than zero.</translation>
    </message>
    <message>
        <source>Configuração da Escala no Cabeçalho</source>
        <translation>Header Scale Settings</translation>
    </message>
    <message>
        <source>Eixo Principal</source>
        <translation>Main Axis</translation>
    </message>
    <message>
        <source>Eixo Backup</source>
        <translation>Backup Axis</translation>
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
        <source> Escala: </source>
        <translation> Scale: </translation>
    </message>
    <message>
        <source>Mostrar subdivisões</source>
        <translation>Show subdivisions</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Intervalo entre marcas principais da escala: </source>
        <translation>Interval between the main scale marks: </translation>
    </message>
    <message>
        <source>Número de subdivisões: </source>
        <translation>Number of subdivisions: </translation>
    </message>
    <message>
        <source>Margem mínima entre os textos:</source>
        <translation>Minimum margin between the texts:</translation>
    </message>
</context>
<context>
    <name>PdmStyleSemanticManagerDlg</name>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Falha ao validar dados da aba Limites.
%1</source>
        <translation>Failed to validate the data of the Limits tab.
%1</translation>
    </message>
    <message>
        <source>Aviso ao validar dados da aba Limites.
%1

Deseja ignorar este aviso?</source>
        <translation>Warning while validating the data of the Limits tab.
%1

Do you want to ignore this warning?</translation>
    </message>
    <message>
        <source>Falha ao validar dados da aba Limites.
</source>
        <translation>Failed to validate the data of the Limits tab.
</translation>
    </message>
    <message>
        <source>Árvore de semânticas (*.set)</source>
        <translation>Semantic tree (*.set)</translation>
    </message>
    <message>
        <source>Indefinida</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Gerenciador de Semântica</source>
        <translation>Semantic Manager</translation>
    </message>
    <message>
        <source>Exportar semânticas</source>
        <translation>Export semantics</translation>
    </message>
    <message>
        <source>Importar semânticas</source>
        <translation>Import semantics</translation>
    </message>
    <message>
        <source>Adicionar Semântica</source>
        <translation>Add Semantic</translation>
    </message>
    <message>
        <source>Remover Semântica</source>
        <translation>Remove Semantic</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Indefinido</source>
        <translation>Undefined</translation>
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
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo de Dados:</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>Grandeza:</source>
        <translation>Dimension:</translation>
    </message>
    <message>
        <source>Unidade padrão:</source>
        <translation>Default unit:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mnemônicos...</source>
        <translation>Mnemonics...</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Estilo</source>
        <translation>Style</translation>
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
        <source>Semânticas específicas de atributos</source>
        <translation>Semantics of attributes</translation>
    </message>
    <message>
        <source>Semânticas específicas de curvas</source>
        <translation>Semantics of curves</translation>
    </message>
    <message>
        <source>Falha ao validar dados da aba Características.
</source>
        <translation>Failed to validate the data of the Characteristics tab.
</translation>
    </message>
    <message>
        <source>A Grandeza deve estar Indefinida para o Tipo de Dados escolhido.</source>
        <translation>The Dimension must be Undefined for the chosen Data Type.</translation>
    </message>
    <message>
        <source>A Unidade padrão dos dados associados a esta semântica deve estar vazia para o Tipo de Dados escolhido.</source>
        <translation>The default unit of the data of this semantic must be empty for the chosen Data Type.</translation>
    </message>
    <message>
        <source>A Unidade padrão dos dados associados a esta semântica deve estar vazia quando a Grandeza é Indefinida.</source>
        <translation>The default unit of the data of this semantic must be empty when the Dimension is Undefined.</translation>
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a Grandeza definida.</source>
        <translation>The unit "%1" does not fit the Dimension.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O Nome deve ser definido.</source>
        <translation>The Name must be defined.</translation>
    </message>
    <message>
        <source>Semânticas que possuem o mesmo pai não podem ter nomes iguais.</source>
        <translation>Semantics with the same father cannot have equal names.</translation>
    </message>
    <message>
        <source>A Tag deve ser definida.</source>
        <translation>The Tag must be defined.</translation>
    </message>
    <message>
        <source>A Tag "%1" é inválida pois já está atribuída à semântica "%2".</source>
        <translation>The Tag "%1" is invalid: it already belongs to the semantic "%2".</translation>
    </message>
    <message>
        <source>Nova Semântica</source>
        <translation>New Semantic</translation>
    </message>
    <message>
        <source>novo_tag</source>
        <translation>new_tag</translation>
    </message>
    <message>
        <source>Semânticas de uso exclusivo do sistema não podem ser removidas.</source>
        <translation>Semantics for system use only cannot be removed.</translation>
    </message>
    <message>
        <source>Semânticas que já estão associadas a algum objeto não podem ser removidas.</source>
        <translation>Semantics already associated with some object cannot be removed.</translation>
    </message>
    <message>
        <source>Deseja realmente remover uma semântica criada pelo sistema?</source>
        <translation>Do you really want to remove a semantic created by the system?</translation>
    </message>
    <message>
        <source>Impossível salvar alterações. Falha ao validar árvore de semânticas.
</source>
        <translation>Cannot save the changes. The semantic tree failed validation.
</translation>
    </message>
    <message>
        <source>Duas semânticas que estão no topo da hierarquia da árvore de semânticas não podem ter o mesmo Nome. Atualize alguma das semânticas: "%1"</source>
        <translation>Two semantics at the top of the semantic tree cannot have the same Name. Change one of the semantics: "%1"</translation>
    </message>
    <message>
        <source>Semânticas não podem ter Nome vazio.</source>
        <translation>Semantics cannot have an empty Name.</translation>
    </message>
    <message>
        <source>Semânticas não podem ter Tag vazio. Defina a Tag da semântica "%1"</source>
        <translation>Semantics cannot have an empty Tag. Define the Tag of the semantic "%1"</translation>
    </message>
    <message>
        <source>A Tag de uma semântica não pode conter espaços. Defina a Tag da semântica "%1"</source>
        <translation>The Tag of a semantic cannot contain blanks. Define the Tag of the semantic "%1"</translation>
    </message>
    <message>
        <source>O Tipo de Dados da semântica "%1" exige que a grandeza e as unidades estejam indefinidas.</source>
        <translation>The Data Type of the semantic "%1" requires the dimension and the units to be undefined.</translation>
    </message>
    <message>
        <source>A Grandeza da semântica "%1" está Indefinida. Não é possível definir unidades (dos dados e de visualização).</source>
        <translation>The Dimension of the semantic "%1" is Undefined. Units (of the data and of display) cannot be defined.</translation>
    </message>
    <message>
        <source>A semântica "%1" possui unidade padrão (dos dados) incompatível com a Grandeza definida.</source>
        <translation>The semantic "%1" has a default unit (of the data) that does not fit its Dimension.</translation>
    </message>
    <message>
        <source>A semântica "%1" possui unidade padrão (de visualização) incompatível com a Grandeza definida.</source>
        <translation>The semantic "%1" has a default unit (of display) that does not fit its Dimension.</translation>
    </message>
    <message>
        <source>Duas semânticas que possuem o mesmo pai ("%1") não podem ter o mesmo Nome. Atualize alguma das semânticas: "%2"</source>
        <translation>Two semantics with the same father ("%1") cannot have the same Name. Change one of the semantics: "%2"</translation>
    </message>
    <message>
        <source>Foram encontrados conflitos entre os mnemônicos da semântica "%1" e mnemônicos associados com outras semânticas.
Conflitos:
%2</source>
        <translation>Conflicts were found between the mnemonics of the semantic "%1" and mnemonics of other semantics.
Conflicts:
%2</translation>
    </message>
    <message>
        <source>Edição no gerenciador de semânticas</source>
        <translation>Semantic manager edit</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>A árvore de semânticas precisa estar consistente para iniciar este processo.

</source>
        <translation>The semantic tree must be consistent to start this process.

</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo.</source>
        <translation>The file could not be created.</translation>
    </message>
</context>
<context>
    <name>PdmStyleSemLimitsWidget</name>
    <message>
        <source>Não há Grandeza definida. A unidade de visualização padrão deve permanecer vazia.</source>
        <translation>No Dimension is defined. The default view unit must stay empty.</translation>
    </message>
    <message>
        <source>A unidade de visualização padrão "%1" é incompatível com a Grandeza definida.</source>
        <translation>The default view unit "%1" does not fit the defined Dimension.</translation>
    </message>
    <message>
        <source>Os limites de validação de amostras estão inconsistentes. Valor mínimo informado (%1) é maior que o valor máximo (%2).</source>
        <translation>The sample validation limits are inconsistent. The minimum given (%1) is greater than the maximum (%2).</translation>
    </message>
    <message>
        <source>Campo "Limites: Esquerda" não preenchido.</source>
        <translation>Field "Limits: Left" is empty.</translation>
    </message>
    <message>
        <source>Campo "Limites: Direita" não preenchido.</source>
        <translation>Field "Limits: Right" is empty.</translation>
    </message>
    <message>
        <source>Para incluir um backup, ambos os limites devem estar preenchidos.</source>
        <translation>To include a backup, both limits must be filled in.</translation>
    </message>
    <message>
        <source>Os campos numéricos dos grupos "%1", "%2" e "%3" são definidos com base na Unidade de Visualização, que está indefinida.</source>
        <translation>The numeric fields of the groups "%1", "%2" and "%3" are given in the View Unit, which is undefined.</translation>
    </message>
</context>
</TS>