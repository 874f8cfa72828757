<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DataActions</name>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
</context>
<context>
    <name>TemplateHeaderReader</name>
    <message>
        <source>Não foi possível abrir o template %1: %2</source>
        <translation>Could not open the template %1: %2</translation>
    </message>
    <message>
        <source>Template grande demais: %1</source>
        <translation>Template too large: %1</translation>
    </message>
    <message>
        <source>Template pré-compilado recusado: %1</source>
        <translation>Precompiled template refused: %1</translation>
    </message>
    <message>
        <source>O template %1 não retorna o cabeçalho.</source>
        <translation>The template %1 does not return its header.</translation>
    </message>
    <message>
        <source>Memória insuficiente para ler o template %1.</source>
        <translation>Not enough memory to read the template %1.</translation>
    </message>
</context>
<context>
    <name>TemplateListModel</name>
    <message>
        <source>Todo o conteúdo visível</source>
        <translation>All visible content</translation>
    </message>
    <message>
        <source>Mostra todo o conteúdo (perfis, litologia, marcadores, etc.) em colunas separadas.</source>
        <translation>Shows all content (logs, lithology, markers, etc.) in separate columns.</translation>
    </message>
</context>
<context>
    <name>OpenTemplateDialog</name>
    <message>
        <source>Abrir template</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>Localização dos templates:</source>
        <translation>Template location:</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Geoquímica</source>
        <translation>Geochemistry</translation>
    </message>
    <message>
        <source>Petrofísica</source>
        <translation>Petrophysics</translation>
    </message>
    <message>
        <source>Estratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>Excluir template</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o template &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete the template &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SaveTemplateDialog</name>
    <message>
        <source>Salvar template</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Associar imagem</source>
        <translation>Attach image</translation>
    </message>
    <message>
        <source>Captura de tela</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Grupos de templates</source>
        <translation>Template groups</translation>
    </message>
    <message>
        <source>Localização do arquivo</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;i&gt;Projeto&lt;/i&gt;:	arquivo localizado na pasta do projeto</source>
        <translation>&lt;i&gt;Project&lt;/i&gt;:	file in the project folder</translation>
    </message>
    <message>
        <source>&lt;i&gt;Usuário&lt;/i&gt;:	arquivo localizado no diretório de dados do usuário</source>
        <translation>&lt;i&gt;User&lt;/i&gt;:	file in the user&apos;s data folder</translation>
    </message>
    <message>
        <source>&lt;i&gt;Sistema&lt;/i&gt;:	arquivo localizado junto da instalação do sistema</source>
        <translation>&lt;i&gt;System&lt;/i&gt;:	file beside the system installation</translation>
    </message>
    <message>
        <source>Geoquímica</source>
        <translation>Geochemistry</translation>
    </message>
    <message>
        <source>Petrofísica</source>
        <translation>Petrophysics</translation>
    </message>
    <message>
        <source>Estratigrafia</source>
        <translation>Stratigraphy</translation>
    </message>
    <message>
        <source>Abrir arquivo de imagem</source>
        <translation>Open image file</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif *.jpg *.jpeg *.png)</source>
        <translation>Images (*.bmp *.gif *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta dos templates nesta localização.</source>
        <translation>The templates folder could not be created in this location.</translation>
    </message>
</context>
</TS>
