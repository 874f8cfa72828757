<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>DisplayOrgDefaultWidget</name>
    <message>
      <source>Clique para configurar</source>
      <translation>Click to configure</translation>
    </message>
    <message>
      <source>Clique para configurar o tipo de visualizador e seus dados.</source>
      <translation>Click to configure the display type and its data.</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgManager</name>
    <message>
      <source>Escolher template</source>
      <translation>Choose template</translation>
    </message>
    <message>
      <source>Alterar tipo de visualizador</source>
      <translation>Change display type</translation>
    </message>
    <message>
      <source>Dividir a esquerda</source>
      <translation>Split left</translation>
    </message>
    <message>
      <source>Alt+Left</source>
      <translation>Alt+Left</translation>
    </message>
    <message>
      <source>Ctrl+Alt+Left</source>
      <translation>Ctrl+Alt+Left</translation>
    </message>
    <message>
      <source>Dividir a direita</source>
      <translation>Split right</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Ctrl+Alt+Right</source>
      <translation>Ctrl+Alt+Right</translation>
    </message>
    <message>
      <source>Dividir acima</source>
      <translation>Split up</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Up</translation>
    </message>
    <message>
      <source>Ctrl+Alt+Up</source>
      <translation>Ctrl+Alt+Up</translation>
    </message>
    <message>
      <source>Dividir abaixo</source>
      <translation>Split down</translation>
    </message>
    <message>
      <source>Alt+Down</source>
      <translation>Alt+Down</translation>
    </message>
    <message>
      <source>Ctrl+Alt+Down</source>
      <translation>Ctrl+Alt+Down</translation>
    </message>
    <message>
      <source>Remover visualizador</source>
      <translation>Remove display</translation>
    </message>
    <message>
      <source>Flutuar visualizador</source>
      <translation>Float display</translation>
    </message>
    <message>
      <source>Modo de 'Drag &amp;&amp; drop'</source>
      <translation>'Drag &amp;&amp; drop' mode</translation>
    </message>
    <message>
      <source>Salvar página</source>
      <translation>Save page</translation>
    </message>
    <message>
      <source>Estado inválido. O estado recebido não foi gerado pelo sistema ou apresenta-se corrompido.</source>
      <translation>Invalid state. The state received was not made by the program or is corrupted.</translation>
    </message>
    <message>
      <source>Versão inválida. Estado não pode ser recuperado.</source>
      <translation>Invalid version. The state cannot be restored.</translation>
    </message>
    <message>
      <source>Estado inválido. Nenhuma página salva.</source>
      <translation>Invalid state. No page saved.</translation>
    </message>
    <message>
      <source>Erro recuperando estado.  Nenhuma página pode ser recuperada.
Erros reportados:

%1</source>
      <translation>Error restoring the state.  No page could be restored.
Errors reported:

%1</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgManagerTips</name>
    <message>
      <source>Alterar o template da página corrente</source>
      <translation>Change the template of the current page</translation>
    </message>
    <message>
      <source>Alterar o tipo de visualizador do visualizador corrente</source>
      <translation>Change the display type of the current display</translation>
    </message>
    <message>
      <source>Dividir o visualizador selecionado a esquerda</source>
      <translation>Split the selected display to the left</translation>
    </message>
    <message>
      <source>Dividir o visualizador selecionado a direita</source>
      <translation>Split the selected display to the right</translation>
    </message>
    <message>
      <source>Dividir o visualizador selecionado acima</source>
      <translation>Split the selected display upwards</translation>
    </message>
    <message>
      <source>Dividir o visualizador selecionado abaixo</source>
      <translation>Split the selected display downwards</translation>
    </message>
    <message>
      <source>Remover o visualizador selecionado</source>
      <translation>Remove the selected display</translation>
    </message>
    <message>
      <source>Flutuar o visualizador selecionado em nova janela</source>
      <translation>Float the selected display in a new window</translation>
    </message>
    <message>
      <source>Habilitar ou desabilitar o modo de 'Drag &amp; drop'</source>
      <translation>Turn the 'Drag &amp; drop' mode on or off</translation>
    </message>
    <message>
      <source>Salvar layout e dados da página corrente</source>
      <translation>Save the layout and data of the current page</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgPage</name>
    <message>
      <source>Página %1 - &apos;%2&apos;
O visualizador %3 de tipo %4 não está mais disponível.
A visualização salva não poderá ser recuperada.
</source>
      <translation>Page %1 - &apos;%2&apos;
Display %3 of type %4 is no longer available.
The saved view cannot be restored.
</translation>
    </message>
    <message>
      <source>Página %1 - &apos;%2&apos;
Dados salvos para o visualizador %3 de tipo %4 não estão mais disponíveis.
A visualização salva não poderá ser recuperada.
</source>
      <translation>Page %1 - &apos;%2&apos;
The saved data of display %3 of type %4 are no longer available.
The saved view cannot be restored.
</translation>
    </message>
    <message>
      <source>Erro: %1
</source>
      <translation>Error: %1
</translation>
    </message>
    <message>
      <source>Página %1 - &apos;%2&apos;
</source>
      <translation>Page %1 - &apos;%2&apos;
</translation>
    </message>
    <message>
      <source>Alguns dos dados salvos para o visualizador %1 de tipo %2 não estão mais disponíveis.
A visualização recuperada poderá ser diferente da salva originalmente.
</source>
      <translation>Some of the saved data of display %1 of type %2 are no longer available.
The restored view may differ from the one saved.
</translation>
    </message>
    <message>
      <source>Página %1 - &apos;%2&apos;
Não foi possível criar os visualizadores da página.
</source>
      <translation>Page %1 - &apos;%2&apos;
The displays of the page could not be created.
</translation>
    </message>
    <message>
      <source>Display</source>
      <translation>Display</translation>
    </message>
    <message>
      <source>Aviso:</source>
      <translation>Warning:</translation>
    </message>
    <message>
      <source>Nenhum visualizador está selecionado.
Por favor selecione um visualizador antes de executar esta operação.</source>
      <translation>No display is selected.
Please select a display before running this operation.</translation>
    </message>
    <message>
      <source>Visualizador composto</source>
      <translation>Composite display</translation>
    </message>
    <message>
      <source>Visualização modificada</source>
      <translation>Modified view</translation>
    </message>
    <message>
      <source>Todas as modificações feitas na visão %1 serão perdidas,
deseja realmente fechar?</source>
      <translation>All changes made to the view %1 will be lost,
do you really want to close it?</translation>
    </message>
    <message>
      <source>O visualizador %1 de tipo %2 não pôde ser criado e foi substituído por um visualizador padrão.
</source>
      <translation>Display %1 of type %2 could not be created and was replaced by a default display.
</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgTab</name>
    <message>
      <source>Adicionar</source>
      <translation>Add</translation>
    </message>
    <message>
      <source>Adicionar nova ficha</source>
      <translation>Add a new tab</translation>
    </message>
    <message>
      <source>Fechar</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Fechar a ficha corrente</source>
      <translation>Close the current tab</translation>
    </message>
    <message>
      <source>Flutuar</source>
      <translation>Float</translation>
    </message>
    <message>
      <source>Flutuar a ficha corrente</source>
      <translation>Float the current tab</translation>
    </message>
    <message>
      <source>Renomear</source>
      <translation>Rename</translation>
    </message>
    <message>
      <source>Renomear a ficha corrente</source>
      <translation>Rename the current tab</translation>
    </message>
    <message>
      <source>Mover para janela principal</source>
      <translation>Move to the main window</translation>
    </message>
    <message>
      <source>Mover o conteúdo para a janela principal</source>
      <translation>Move the contents to the main window</translation>
    </message>
    <message>
      <source>Visualizador Composto</source>
      <translation>Composite Display</translation>
    </message>
    <message>
      <source>Renomear:</source>
      <translation>Rename:</translation>
    </message>
    <message>
      <source>Entre com o novo nome da ficha:</source>
      <translation>Enter the new name of the tab:</translation>
    </message>
    <message>
      <source>Visualizador</source>
      <translation>Display</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Texto de template inválido na posição %1: %2</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Invalid template text at position %1: %2</translation>
    </message>
    <message>
      <source>quebra de linha em texto</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>line break in a string</translation>
    </message>
    <message>
      <source>escape inválido</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>invalid escape</translation>
    </message>
    <message>
      <source>texto sem fim</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>unfinished string</translation>
    </message>
    <message>
      <source>número inválido</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>invalid number</translation>
    </message>
    <message>
      <source>tabela sem fim</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>unfinished table</translation>
    </message>
    <message>
      <source>esperado ',' ou '}'</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>',' or '}' expected</translation>
    </message>
    <message>
      <source>tabelas aninhadas demais</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>tables nested too deep</translation>
    </message>
    <message>
      <source>valor esperado</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>value expected</translation>
    </message>
    <message>
      <source>só valores literais são aceitos</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>only literal values are accepted</translation>
    </message>
    <message>
      <source>texto depois do valor</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>text after the value</translation>
    </message>
    <message>
      <source>Tipo de visualizador desconhecido: %1</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Unknown display type: %1</translation>
    </message>
    <message>
      <source>Campo obrigatório '%1' não foi encontrado na tabela %2[%3].</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Required field '%1' was not found in table %2[%3].</translation>
    </message>
    <message>
      <source>A tabela displayTypeList não foi encontrada.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The table displayTypeList was not found.</translation>
    </message>
    <message>
      <source>displayTypeList[%1] deveria ser uma tabela.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>displayTypeList[%1] should be a table.</translation>
    </message>
    <message>
      <source>Tabela templateList não encontrada.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Table templateList not found.</translation>
    </message>
    <message>
      <source>templateList[%1] deveria ser uma tabela.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>templateList[%1] should be a table.</translation>
    </message>
    <message>
      <source>O tipo da visualização %1 faz referência a um template desconhecido %2</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The display type %1 refers to an unknown template %2</translation>
    </message>
    <message>
      <source>O tipo da visualização '%1' deveria especificar ou uma classe, ou um template</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The display type '%1' should give either a class or a template</translation>
    </message>
    <message>
      <source>O tipo de visualização %1 faz referência a uma classe desconhecida %2</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The display type %1 refers to an unknown class %2</translation>
    </message>
    <message>
      <source>Template %1 faz referência a uma classe desconhecida %2</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Template %1 refers to an unknown class %2</translation>
    </message>
    <message>
      <source>A tabela 'structure' não foi encontrada na tabela templateList[%1].</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The table 'structure' was not found in table templateList[%1].</translation>
    </message>
    <message>
      <source>Template %1 faz referência a um tipo de visualização desconhecida %2</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Template %1 refers to an unknown display type %2</translation>
    </message>
    <message>
      <source>O divisor tem que ter no mínimo 2 filhos na descrição de template.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>A splitter must have at least 2 children in a template description.</translation>
    </message>
    <message>
      <source>Estrutura do filho inválida na descrição do template %1.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Invalid child structure in the description of template %1.</translation>
    </message>
    <message>
      <source>Default display</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>Default display</translation>
    </message>
    <message>
      <source>O texto do template não define uma tabela.</source>
      <comment>DisplayOrgTemplates</comment>
      <translation>The template text does not define a table.</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgFloatDlg</name>
    <message>
      <source>Exibir</source>
      <translation>View</translation>
    </message>
    <message>
      <source>Barra de Ferramentas</source>
      <translation>Tool bars</translation>
    </message>
    <message>
      <source>Organizar página</source>
      <translation>Arrange page</translation>
    </message>
  </context>
  <context>
    <name>DisplayOrgTemplatesDlg</name>
    <message>
      <source>Selecione o tipo de visualizador...</source>
      <translation>Select the display type...</translation>
    </message>
    <message>
      <source>Visualizadores disponíveis: </source>
      <translation>Available displays: </translation>
    </message>
    <message>
      <source>Selecione o template de visualização...</source>
      <translation>Select the display template...</translation>
    </message>
    <message>
      <source>Templates disponíveis: </source>
      <translation>Available templates: </translation>
    </message>
    <message>
      <source>Descrição: </source>
      <translation>Description: </translation>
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
    <name>DisplayOrgTypesDock</name>
    <message>
      <source>Visualizadores</source>
      <translation>Displays</translation>
    </message>
  </context>
</TS>
