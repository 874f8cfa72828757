<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DefaultGroup</name>
    <message>
        <source>Sem grupo</source>
        <translation>No group</translation>
    </message>
</context>
<context>
    <name>ProjectStateFile</name>
    <message>
        <source>O arquivo de estado do projeto está corrompido.</source>
        <translation>The project state file is damaged.</translation>
    </message>
    <message>
        <source>Não foi possível ler o estado do projeto (%1).</source>
        <translation>The project state could not be read (%1).</translation>
    </message>
    <message>
        <source>O estado do projeto foi gravado em um formato desconhecido (versão %1).</source>
        <translation>The project state was written in an unknown format (version %1).</translation>
    </message>
</context>
<context>
    <name>SavedViewsDlg</name>
    <message>
        <source>A ser setado dinâmicamente</source>
        <translation>Set at run time</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao salvar a página de visualização corrente, a organização de visualizadores, os dados e estilos de cada um deles são preservados para visualização futura de maneira automática.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving the current page keeps the arrangement of its viewers and the data and styles of each of them, to be shown again later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Identificação </source>
        <translation>Identification </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Criado por:</source>
        <translation>Created by:</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Created on:</translation>
    </message>
    <message>
        <source>Alterado por:</source>
        <translation>Changed by:</translation>
    </message>
    <message>
        <source>Última alteração:</source>
        <translation>Last change:</translation>
    </message>
    <message>
        <source>Descrição </source>
        <translation>Description </translation>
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
        <source>Criar nova visão salva</source>
        <translation>Create a new saved view</translation>
    </message>
    <message>
        <source>Propriedades da visão salva</source>
        <translation>Saved view properties</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Nova visão </source>
        <translation>New view </translation>
    </message>
    <message>
        <source>-- Nenhum grupo selecionado --</source>
        <translation>-- No group selected --</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Por favor preencha o nome da visão a ser salva.
</source>
        <translation>Please fill in the name of the view to save.
</translation>
    </message>
    <message>
        <source>O nome da visão não pode ter como seu último caractere *</source>
        <translation>The view's name cannot end with *</translation>
    </message>
    <message>
        <source>Já existe uma visão salva com nome '%1'.
Por favor selecione outro nome.</source>
        <translation>A saved view named '%1' already exists.
Please choose another name.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro salvando a visão...</source>
        <translation>Error saving the view...</translation>
    </message>
</context>
<context>
    <name>SavedViewsDock</name>
    <message>
        <source>Visões salvas</source>
        <translation>Saved views</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;/head&gt;&lt;body style="font-size:8.25pt;"&gt;&lt;p align="center"&gt;&lt;span style="font-size:10pt; font-weight:600;"&gt;%NAME%&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p align="center"&gt;&lt;img src="%IMAGE%" /&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:8pt; font-weight:600;"&gt;Descrição: &lt;/span&gt;&lt;span style="font-size:8pt;"&gt;%DESCRIPTION% &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:8pt;"&gt;Última atualização em %DATE%, por %AUTHOR%.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;/head&gt;&lt;body style="font-size:8.25pt;"&gt;&lt;p align="center"&gt;&lt;span style="font-size:10pt; font-weight:600;"&gt;%NAME%&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p align="center"&gt;&lt;img src="%IMAGE%" /&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:8pt; font-weight:600;"&gt;Description: &lt;/span&gt;&lt;span style="font-size:8pt;"&gt;%DESCRIPTION% &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size:8pt;"&gt;Last updated on %DATE%, by %AUTHOR%.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abre a visão salva selecionada</source>
        <translation>Opens the selected saved view</translation>
    </message>
    <message>
        <source>Atualizar página</source>
        <translation>Update page</translation>
    </message>
    <message>
        <source>Atualizar layout e dados da página corrente</source>
        <translation>Update the layout and data of the current page</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove a visão salva selecionada</source>
        <translation>Removes the selected saved view</translation>
    </message>
    <message>
        <source>Propriedades...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Edita as propriedades da visão salva selecionada</source>
        <translation>Edits the properties of the selected saved view</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cria uma cópia da visão salva selecionada</source>
        <translation>Creates a copy of the selected saved view</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtra visões apresentadas</source>
        <translation>Filters the views listed</translation>
    </message>
    <message>
        <source>Editar grupos</source>
        <translation>Edit groups</translation>
    </message>
    <message>
        <source>Edita grupos de visões</source>
        <translation>Edits the groups of views</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>
Deseja remover esta visão?</source>
        <translation>
Do you want to remove this view?</translation>
    </message>
    <message>
        <source>Atenção:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>Deseja realmente remover a visão salva '%1'?
</source>
        <translation>Do you really want to remove the saved view '%1'?
</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O novo grupo não está presente no filtro.
Deseja listar o grupo %1 também?</source>
        <translation>The new group is not in the filter.
Do you want to list the group %1 too?</translation>
    </message>
</context>
<context>
    <name>SavedViewsGroupDlg</name>
    <message>
        <source>Editar grupos de visões</source>
        <translation>Edit view groups</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Adicionar um novo grupo</source>
        <translation>Add a new group</translation>
    </message>
    <message>
        <source>Remover grupo</source>
        <translation>Remove group</translation>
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
        <source>É preciso inserir algum nome para adicionar o grupo</source>
        <translation>A name is needed to add the group</translation>
    </message>
    <message>
        <source>O nome do grupo não pode conter ';'</source>
        <translation>The group's name cannot contain ';'</translation>
    </message>
    <message>
        <source>Não foi possível adicionar um novo grupo, pois já existe um grupo com o mesmo nome inserido</source>
        <translation>The new group could not be added: a group with the same name already exists</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SavedViewsManager</name>
    <message>
        <source>Erro criando diretório usado para gravar miniaturas dos estados salvos
</source>
        <translation>Error creating the folder for the thumbnails of the saved views
</translation>
    </message>
    <message>
        <source>Indice inválido: '%1'
</source>
        <translation>Invalid index: '%1'
</translation>
    </message>
    <message>
        <source>Erro carregando dados de controle da visão salva com índice %1
</source>
        <translation>Error loading the control data of the saved view with index %1
</translation>
    </message>
    <message>
        <source>Dados da visão não foram encontrados</source>
        <translation>The view's data were not found</translation>
    </message>
    <message>
        <source>Índice repetido</source>
        <translation>Repeated index</translation>
    </message>
    <message>
        <source>Nome vazio</source>
        <translation>Empty name</translation>
    </message>
    <message>
        <source>Nome repetido (%1)</source>
        <translation>Repeated name (%1)</translation>
    </message>
    <message>
        <source>Erro carregando dados da visão salva '%1'
</source>
        <translation>Error loading the data of the saved view '%1'
</translation>
    </message>
    <message>
        <source>Não foi possível apagar o estado do projeto atual.</source>
        <translation>The state of the current project could not be deleted.</translation>
    </message>
    <message>
        <source>Não foi possível recuperar o estado da janela principal do Zorna.</source>
        <translation>The state of Zorna's main window could not be restored.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O estado do projeto não pode ser salvo, pois não foi possível criar o arquivo no diretório do projeto.</source>
        <translation>The project state cannot be saved: the file could not be created in the project folder.</translation>
    </message>
    <message>
        <source>Salvar Visualização</source>
        <translation>Save view</translation>
    </message>
    <message>
        <source>Esta visualização já foi salva anteriormente, deseja sobrescrever?</source>
        <translation>This view was saved before. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Erro salvando miniatura do estado salvo (%1).
</source>
        <translation>Error saving the thumbnail of the saved view (%1).
</translation>
    </message>
    <message>
        <source>Não foi possivel atualizar a imagem da página</source>
        <translation>The page's picture could not be updated</translation>
    </message>
</context>
</TS>