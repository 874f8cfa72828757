<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ApplicationBody</name>
    <message>
        <source>Arquivo Shape</source>
        <translation>Shape file</translation>
    </message>
    <message>
        <source>Arquivo de Mapa</source>
        <translation>Map file</translation>
    </message>
    <message>
        <source>Grade numérica</source>
        <translation>Numeric grid</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Ícone</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Padrão litológico</source>
        <translation>Lithology pattern</translation>
    </message>
    <message>
        <source>Visão salva</source>
        <translation>Saved view</translation>
    </message>
    <message>
        <source>Template de grupo de curvas</source>
        <translation>Curve group template</translation>
    </message>
    <message>
        <source>Template de vis. de poço</source>
        <translation>Well display template</translation>
    </message>
    <message>
        <source>Thumb. de WellTemplate</source>
        <translation>WellTemplate thumbnail</translation>
    </message>
    <message>
        <source>%1: Erro</source>
        <translation>%1: Error</translation>
    </message>
    <message>
        <source>%1

Deseja continuar com a carga do sistema?</source>
        <translation>%1

Do you want to go on loading the system?</translation>
    </message>
    <message>
        <source>%1: Aviso</source>
        <translation>%1: Warning</translation>
    </message>
    <message>
        <source>%1: Avisos</source>
        <translation>%1: Warnings</translation>
    </message>
    <message>
        <source>Xelvo Sistemas</source>
        <translation>Xelvo Sistemas</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>O Zorna será aberto em modo de segurança.
Neste modo, o último estado salvo do projeto será apagado. Ao apagar o estado do projeto, todas as configurações visuais (como o tamanho e a posição da janela, os visualizadores que estavam abertos, entre outras...) serão perdidas, mas os dados do projeto (como curvas, litologias, poços e etc...) serão preservados. Portanto, utilize este modo se houver alguma dificuldade na carga do projeto.

Tem certeza, de que deseja executar o Zorna em modo de segurança?</source>
        <translation>Zorna will open in safe mode.
In this mode the project's last saved state is deleted. Deleting the project state loses every visual setting (such as the size and position of the window, the viewers that were open, and so on), but the project's data (such as curves, lithologies, wells and so on) are kept. So use this mode when a project has trouble loading.

Are you sure you want to run Zorna in safe mode?</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Exceção capturada na main:
%1</source>
        <translation>Exception caught in main:
%1</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Uso: %1 [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]
     %2 [-clearSettings] [-noLuaRsrcs] [projectFile.zrn]
  -h ou -?         Mostra esta tela de ajuda
  -language=xxx    Habilita traducao da interface. xxx e' o codigo da traducao
                   -language=en    --&gt; Ingles
                   -language=pt_br --&gt; Portugues
  -noAutoLoad      Desabilita carga automatica de projetos
  -checkUnitDb     Indica que a base de unidades e categorias deve ser validada
  -checkSemanticDb Indica que a base padrao de semanticas deve ser validada
  -noSavedState    Desabilita a carga do estado anterior do projeto ao abrir o mesmo
  -clearSavedState Apaga o estado do projeto atual
  -safeMode        Inicializa o Zorna em modo de segurança
  -clearSettings   Reseta configuracoes do usuario
  -noLuaRsrcs      Indica que scripts Lua devem ser lidos dos fontes e nao de recursos
</source>
        <translation>Usage: %1 [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]
       %2 [-clearSettings] [-noLuaRsrcs] [projectFile.zrn]
  -h or -?         Shows this help screen
  -language=xxx    Translates the interface. xxx is the translation's code
                   -language=en    --&gt; English
                   -language=pt_br --&gt; Portuguese
  -noAutoLoad      Does not reopen projects automatically
  -checkUnitDb     Validates the database of units and categories
  -checkSemanticDb Validates the default semantic catalogue
  -noSavedState    Does not restore the project's previous state when opening it
  -clearSavedState Deletes the state of the current project
  -safeMode        Starts Zorna in safe mode
  -clearSettings   Resets the user settings
  -noLuaRsrcs      Reads the Lua scripts from the sources instead of the resources
</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Executar modelagem...</source>
        <translation>Run model...</translation>
    </message>
    <message>
        <source>Executar a simulação do modelo de bacia selecionado</source>
        <translation>Run the simulation of the selected basin model</translation>
    </message>
    <message>
        <source>Executar modelagem</source>
        <translation>Run model</translation>
    </message>
    <message>
        <source>A modelagem de bacias ainda não está disponível.</source>
        <translation>Basin modelling is not available yet.</translation>
    </message>
</context>
<context>
    <name>DisplayOrgManager</name>
    <message>
        <source>Arquivo %1 não pode ser lido.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>Organizar página</source>
        <translation>Arrange page</translation>
    </message>
    <message>
        <source>Nova página</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Lado a lado</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Em cascata</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>%1: ainda não disponível.</source>
        <translation>%1: not available yet.</translation>
    </message>
    <message>
        <source>Controle de visualizadores</source>
        <translation>Viewer control</translation>
    </message>
</context>
<context>
    <name>DisplayOrgTab</name>
    <message>
        <source>Mapa do projeto: a visualização de dados geográficos ainda não está disponível.</source>
        <translation>Project map: the display of geographic data is not available yet.</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Crie um projeto (Projeto &gt; Novo...) ou abra um projeto existente (Projeto &gt; Abrir...).</source>
        <translation>Create a project (Project &gt; New...) or open an existing one (Project &gt; Open...).</translation>
    </message>
    <message>
        <source>Visualizador "%1": ainda não disponível.</source>
        <translation>Viewer "%1": not available yet.</translation>
    </message>
</context>
<context>
    <name>DisplayOrgTypesDock</name>
    <message>
        <source>Tipos de visualização</source>
        <translation>Display types</translation>
    </message>
    <message>
        <source>Tipos de visualização: ainda não disponível.</source>
        <translation>Display types: not available yet.</translation>
    </message>
</context>
<context>
    <name>DocManager</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>projeto</source>
        <translation>project</translation>
    </message>
    <message>
        <source>Projeto%1.zrn</source>
        <translation>Project%1.zrn</translation>
    </message>
    <message>
        <source>Projeto Zorna (*.zrn)</source>
        <translation>Zorna project (*.zrn)</translation>
    </message>
    <message>
        <source>Nenhum projeto novo foi descrito.</source>
        <translation>No new project was described.</translation>
    </message>
</context>
<context>
    <name>GeoDataCoordEditorWidget</name>
    <message>
        <source>Projeção:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>A projeção EPSG:%1 não é conhecida.</source>
        <translation>The projection EPSG:%1 is not known.</translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Revisão %1 (%2) - m%3/s%4</source>
        <translation>Revision %1 (%2) - m%3/s%4</translation>
    </message>
    <message>
        <source>Zorna: dados de poços para geociências do petróleo. Distribuído com Qt, Lua, GDAL, UDUNITS-2 e SQLite.</source>
        <translation>Zorna: well data for petroleum geoscience. Distributed with Qt, Lua, GDAL, UDUNITS-2 and SQLite.</translation>
    </message>
</context>
<context>
    <name>LuaEnv</name>
    <message>
        <source>Erro carregando dados do recurso %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Script interrompido: limite de %1 instruções excedido.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Script interrompido: limite de memória de %1 MB excedido.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Script interrompido pelo usuário.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambiente Lua fechado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Código Lua pré-compilado recusado: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nome de script inválido: [%1].</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando recurso [%1]. Opções tentadas:%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Função %1 não encontrada</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Argumentos demais na chamada de %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Referência Lua inválida.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Argumentos demais na chamada de função Lua.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>Zorna</source>
        <translation>Zorna</translation>
    </message>
    <message>
        <source>&amp;Projeto</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Dados de poço</source>
        <translation>Well data</translation>
    </message>
    <message>
        <source>Dados geográficos</source>
        <translation>Geographic data</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Análise</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Criar novo projeto</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Abrir projeto existente</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar o projeto corrente</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Salvar o projeto corrente com novo nome</source>
        <translation>Save the current project under a new name</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar o projeto corrente</source>
        <translation>Close the current project</translation>
    </message>
    <message>
        <source>Projetos recentes</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Propriedades...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Mostrar propriedades do projeto</source>
        <translation>Show the project's properties</translation>
    </message>
    <message>
        <source>Arquivo de texto...</source>
        <translation>Text file...</translation>
    </message>
    <message>
        <source>Importar arquivo de texto</source>
        <translation>Import a text file</translation>
    </message>
    <message>
        <source>Gerenciador de Semânticas...</source>
        <translation>Semantics manager...</translation>
    </message>
    <message>
        <source>Gerenciador de Semânticas</source>
        <translation>Semantics manager</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gerenciador de Litologias...</source>
        <translation>Lithology manager...</translation>
    </message>
    <message>
        <source>Gerenciador de Litologias</source>
        <translation>Lithology manager</translation>
    </message>
    <message>
        <source>Arquivo LAS...</source>
        <translation>LAS file...</translation>
    </message>
    <message>
        <source>Importar arquivo LAS</source>
        <translation>Import a LAS file</translation>
    </message>
    <message>
        <source>Shapefile...</source>
        <translation>Shapefile...</translation>
    </message>
    <message>
        <source>Executar script...</source>
        <translation>Run script...</translation>
    </message>
    <message>
        <source>Arquivo DLIS...</source>
        <translation>DLIS file...</translation>
    </message>
    <message>
        <source>Importar arquivo DLIS</source>
        <translation>Import a DLIS file</translation>
    </message>
    <message>
        <source>Petrofísica...</source>
        <translation>Petrophysics...</translation>
    </message>
    <message>
        <source>Análise Petrofísica</source>
        <translation>Petrophysical analysis</translation>
    </message>
    <message>
        <source>Tutorial..</source>
        <translation>Tutorial..</translation>
    </message>
    <message>
        <source>Abre o tutorial do sistema</source>
        <translation>Opens the tutorial</translation>
    </message>
    <message>
        <source>Gerenciador de Cinéticas...</source>
        <translation>Kinetics manager...</translation>
    </message>
    <message>
        <source>Gerenciador de Cinéticas</source>
        <translation>Kinetics manager</translation>
    </message>
    <message>
        <source>Interpretador de litoimagem...</source>
        <translation>Lithology image interpreter...</translation>
    </message>
    <message>
        <source>Interpretador de litoimagem</source>
        <translation>Lithology image interpreter</translation>
    </message>
    <message>
        <source>Arquivo AGP...</source>
        <translation>AGP file...</translation>
    </message>
    <message>
        <source>Arquivo de mapa...</source>
        <translation>Map file...</translation>
    </message>
    <message>
        <source>Arquivo LIS...</source>
        <translation>LIS file...</translation>
    </message>
    <message>
        <source>Importar arquivo LIS</source>
        <translation>Import a LIS file</translation>
    </message>
    <message>
        <source>Imagem...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Criar Mapa...</source>
        <translation>Create map...</translation>
    </message>
    <message>
        <source>Criar Mapa</source>
        <translation>Create map</translation>
    </message>
    <message>
        <source>Projeto...</source>
        <translation>Project...</translation>
    </message>
    <message>
        <source>Importar dados de outro Projeto</source>
        <translation>Import data from another project</translation>
    </message>
    <message>
        <source>Manual...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <source>Abre o manual do sistema</source>
        <translation>Opens the manual</translation>
    </message>
    <message>
        <source>Base de Dados Mestre...</source>
        <translation>Master database...</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Erro carregando configuração de templates de visualizaçao.
A execução do sistema irá continuar sem os dados default.

Mensagem de erro: 
%1</source>
        <translation>Error loading the display template configuration.
The system goes on without the default data.

Error message: 
%1</translation>
    </message>
    <message>
        <source>Barras de ferramentas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Organizar página</source>
        <translation>Arrange page</translation>
    </message>
    <message>
        <source>Erro carregando configuração de visões salvas.
Mensagem de erro: 
%1</source>
        <translation>Error loading the saved views configuration.
Error message: 
%1</translation>
    </message>
    <message>
        <source>Erro ao recuperar estado do projeto.</source>
        <translation>Error restoring the project state.</translation>
    </message>
    <message>
        <source>%1: ainda não disponível nesta versão.</source>
        <translation>%1: not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>NewProjectDlg</name>
    <message>
        <source>Novo projeto</source>
        <translation>New project</translation>
    </message>
    <message>
        <source> Parâmetros Gerais </source>
        <translation> General parameters </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nome do projeto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Autor do projeto</source>
        <translation>Project author</translation>
    </message>
    <message>
        <source> Projeção para visualização de dados geográficos </source>
        <translation> Projection for displaying geographic data </translation>
    </message>
    <message>
        <source>Hemisfério padrão:</source>
        <translation>Default hemisphere:</translation>
    </message>
    <message>
        <source>Norte</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Sul</source>
        <translation>South</translation>
    </message>
    <message>
        <source> Armazenamento </source>
        <translation> Storage </translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Forma de armazenamento do projeto</source>
        <translation>How the project is stored</translation>
    </message>
    <message>
        <source>Armazenamento local</source>
        <translation>Local storage</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Definir senha para acessar o projeto.</source>
        <translation>Define a password to access the project.</translation>
    </message>
    <message>
        <source>Arquivo de projeto:</source>
        <translation>Project file:</translation>
    </message>
    <message>
        <source>Arquivo utilizado para acessar o projeto como um arquivo.  Armazena referência para a forma e local de armazenamento dos dados, independentemento do tipo de armazenamento adotado.</source>
        <translation>File used to reach the project as a file.  It refers to how and where the data are stored, whatever the kind of storage.</translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Selecionar arquivo de projeto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Choose the project file&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Diretório de dados:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>Diretório de armazenamento dos dados para tipo de armazenamento local.  Por padrão deve ser um sub-diretório de mesmo nome que o arquivo de projeto, localizado no mesmo diretório que este.</source>
        <translation>Folder where the data are kept for local storage.  By default a sub-folder named like the project file, in the same folder as that file.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Selecionar diretório do projeto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Choose the project folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Description </translation>
    </message>
    <message>
        <source>Descrição do projeto</source>
        <translation>Project description</translation>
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
        <source>Poços importados para o projeto podem possuir informações sobre sua localização (coordenadas e projeção) em seu arquivo. Quando essa informação existir, mas não for definido o hemisfério onde o poço se encontra, este será automaticamente posicionado no hemisfério padrão do projeto durante sua importação.</source>
        <translation>Wells imported into the project may carry their location (coordinates and projection) in their file. When they do but the hemisphere of the well is not given, the well is placed in the project's default hemisphere during the import.</translation>
    </message>
    <message>
        <source>Salvar projeto</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projeto Zorna (*.zrn)</source>
        <translation>Zorna project (*.zrn)</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Por padrão, o diretório de dados deve ser colocado
no mesmo nível do arquivo de projeto.

Deseja realmente alterar o diretório de dados?</source>
        <translation>By default the data folder sits
beside the project file.

Do you really want to change the data folder?</translation>
    </message>
    <message>
        <source>Diretório de dados</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <source>  Nome
</source>
        <translation>  Name
</translation>
    </message>
    <message>
        <source>  Autor
</source>
        <translation>  Author
</translation>
    </message>
    <message>
        <source>  Arquivo de projeto
</source>
        <translation>  Project file
</translation>
    </message>
    <message>
        <source>  Diretório de dados
</source>
        <translation>  Data folder
</translation>
    </message>
    <message>
        <source>  Hemisfério padrão
</source>
        <translation>  Default hemisphere
</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>Informações sobre a projeção estão incompletas.
</source>
        <translation>The projection is incomplete.
</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
    <message>
        <source>O diretório %1 não está vazio.
Seu uso como diretório de dados pode ocasionar
a perda de arquivos já existentes.
Deseja usar este diretório mesmo assim?</source>
        <translation>The folder %1 is not empty.
Using it as data folder may
lose files that are already there.
Do you want to use this folder anyway?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Diretório %1 não encontrado.</source>
        <translation>Folder %1 not found.</translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>Outros</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmConstWorkNumericObject</name>
    <message>
        <source>Pdm: o dado não pertence a um poço.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmCurve</name>
    <message>
        <source>Pdm: a curva %1 não possui dados.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: curva inexistente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: as curvas %1 e %2 são de tipos diferentes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: a curva %1 tem menos dimensões que a curva %2.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDb</name>
    <message>
        <source>Carregando dados:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Versão da base de dados incompatível.
Versão esperada: %1
Versão obtida: %2

%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando a base de dados ao executar script %1 de %2:
%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando a base de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando a base de dados.
Erro obtendo versão após a execução de %1 scripts:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Versão da base de dados incompatível apesar da execução com sucesso
de %1 script(s) de atualização da base de dados.
Versão esperada: %2
Versão obtida da base: %3
Versão obtida da base após scripts: %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo dados do script %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro interpretando script %1: END não encontrado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro executando cláusula %1 do script %2:
%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Salvando dados:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro salvando base de dados: nenhum projeto associado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de curvas não está associado a nenhum indice (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro salvando base de dados: outra gravação em andamento.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando valores UNIQUE para tabela %1, coluna %2:
%3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbAttributeDAO</name>
    <message>
        <source>Erro inserindo atributo:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando atributo:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando grupo do atributo:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo atributo:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Identificador inválido ao carregar atributo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbAttributeGroupDAO</name>
    <message>
        <source>Erro inserindo grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando poço associado a grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando identificadores dos grupos de atributos de um poço:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro: Grupo de atributos (Id=%1) possui atributos duplicados (%2)
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbBaseObjectDAO</name>
    <message>
        <source>Erro inserindo dados de controle do grupo de atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando dados de controle do grupo de atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo grupo de atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de controle do grupo de atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos de objeto não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados dos grupos de atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbCurveDAO</name>
    <message>
        <source>Tipo de curva desconhecido (%1) na curva (Id = %2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo associação curva x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo associação curva x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo curva múltipla:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo curva (dados gerais):
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando curva (dados gerais):
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando associação curva x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo curva:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados gerais de curvas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Identificador inválido ao carregar curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo curva numérica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando curva numérica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo curva textual:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando curva textual:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo curva calculada:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando curva calculada:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando curva múltipla:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando grupo da curva na tabela de associação curva x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de curva numérica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva numérica não encontrada (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva numérica não possui objeto com dados.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de curva textual:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva textual não encontrada (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva textual não possui objeto com dados.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de curva múltipla:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva múltipla não possui objeto com dados em sua dimensão %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva múltipla (%1) com dimensão zero:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de curva calculada:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva calculada não encontrada (Id = %1).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbDataDAO</name>
    <message>
        <source>O dado %1 tem %2 valores, menos que as %3 linhas do grupo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo linha de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando tabela referente a grupo de curvas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo coluna na tabela referente a grupo de curvas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro renomeando tabela de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo (1) tabela temporaria de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro copiando dados da tabela temporaria:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo (2) tabela temporaria de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo tabela referente a grupo de curvas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando linha de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo tamanho da tabela de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo linhas adicionais da tabela de dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo indicações de dados inválidos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo pontos inválidos de curva:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de informações inválidas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro buscando curva/indice associado ao dado:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva/indice associado ao dado não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva associada ao dado %1 não foi carregada.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto de dados não encontrado na curva associada a este!
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice associado ao dado %1 não foi carregado.
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbIndexDAO</name>
    <message>
        <source>Tipo de índice desconhecido (%1) no índice (Id = %2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo associação índice x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando associação índice x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo associação índice x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo índice (dados gerais):
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando índice (dados gerais):
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo índice:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados gerais do índice:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo índice numérico:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando índice numérico:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo índice intervalado:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando índice intervalado:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando grupo do índice na tabela de associação índice x data:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de índice numérico:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice numérico não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice numérico não possui objeto com dados.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados de índice intervalado:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice intervalado não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice intervalado não possui objeto com dados.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbObjectAttributesDAO</name>
    <message>
        <source>Tabela de atributos de objeto desconhecida: "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O atributo "%1" tem um valor do tipo %2, que não pode ser gravado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valor ilegível no atributo "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando atributos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo atributo de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo atributos antigos de objeto:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbOriginDAO</name>
    <message>
        <source>Erro carregando dados de origem:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Origem não encontrada (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ciclo na cadeia de origens (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo origem:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando origem:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro ao verificar existência de origem:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo lista de origens sem utilização:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo origens sem utilização:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbProjectDAO</name>
    <message>
        <source>Erro inserindo projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Projeto não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbQuery</name>
    <message>
        <source>Erro carregando dados do grupo de curvas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do grupo de atributos:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto de id %1 encontrado, mas não corresponde a uma curva.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando curva:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbSQLite</name>
    <message>
        <source>chaves estrangeiras não puderam ser ativadas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo conexão com a base de dados: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo tabela %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo dados da tabela %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo identificador do projeto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo o maior identificador</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbSemanticDAO</name>
    <message>
        <source>Erro carregando semânticas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando mnemônicos da semântica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Semântica %1 (Id = %2) já existe no catálogo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo semântica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando semântica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo semântica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro inserindo mnemônicos da semântica:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo mnemônicos antigos da semântica:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbTagIdSeriesDAO</name>
    <message>
        <source>Erro carregando TagIds:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo TagIds:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando TagIds:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbTransaction</name>
    <message>
        <source>Erro inicializando transação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro desconhecido durante execução de transação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro comitando transação:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbVersionDAO</name>
    <message>
        <source>Erro criando entrada da tabela de versões:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando entrada da tabela de versões:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando valores da tabela de versões:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbWellDAO</name>
    <message>
        <source>Erro inserindo poço:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando poço:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo poço:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro associando poço a projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro dessociando poço de projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando identificadores dos poços do projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do poço:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço não encontrado (Id = %1).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDbZoneDAO</name>
    <message>
        <source>Erro inserindo zona:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando zona:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro atualizando poço associado a zona:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo zona:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando identificadores de zonas:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados da zona:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zona não encontrada (Id = %1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos associado a zona não encontrado (lazy=false).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmDepthVisualizationMode</name>
    <message>
        <source>Dado medido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Soterramento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nível do mar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mesa Rotativa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, profundidade verticalizada</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmInit</name>
    <message>
        <source>PDM: Diretório de configuração [%1] não encontrado.
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmIntervalIndex</name>
    <message>
        <source>Pdm: O índice %1 não possui dados.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmNumericIndex</name>
    <message>
        <source>Pdm: O índice %1 não possui dados.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmObject</name>
    <message>
        <source>Objeto com id Nulo encontrado na hierarquia!
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto com id Inválido encontrado na hierarquia!
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto com id de seção (%1) encontrado na hierarquia!
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 de tipo %2 não encontrado no DM.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 possui tipo distinto no DM do tipo esperado (%2).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hierarquia e DM não compartilham o mesmo objeto (%1 de tipo %2).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 (tipo %2) aparece mais de uma vez na hierarquia.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 (tipo %2) aparece como modificado em uma cópia 'limpa'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dados encontrados em handle com id nulo.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bridge encontrado em handle com id nulo.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Handle e dados referenciados por este possuem Identificadores distintos (%1 e %2).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1, carregado via handle, não pode ser marcado como novo.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Handle para objeto %1, não carregado, não possui um bridge.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bridge para objeto %1 possui DM conflitante.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Origem %1 aparece mais de uma vez em sua própria cadeia de origens.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Origem %1 contém dados inválidos.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sobreposição entre numeradores de objetos persistentes e temporários (%1 e %2).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Numeradores de objetos persistentes e temporários perigosamente próximos. Salve seu projeto e reinicialize o aplicativo! (%1 e %2).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Referência inválida ao objeto %1 aparece no DM em uma cópia 'limpa'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto de Sessão (%1) possui dados de persistência!
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 presente no DM mas ausente na hierarquia de projeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço %1 existe no DM mas não no projeto
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DM encontra-se em estado de ignorar modificações.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DM e estrutura divergem sobre presença de modificações.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encontrada solicitação de conexão postergada para objeto (%1) existente no DM.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo do índice %1 (Numerico) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 contém dados não numéricos.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 possui número de pontos conflitante com seus dados (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Limites do índice %1 conflitantes com valores de seus dados (%2, %3) x (%4, %5)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unidade conflitante entre índice %1 e seu vetor de dados (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dados do índice %1 marcados como possuindo dados NA
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dados do índice %1 não estão ordenados
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 com menos de dois pontos marcado como tendo espaçamento uniforme
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 com espaçamento diferente do valor calculado (%2 x %3)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 marcado como 'em update block'. Contagem = %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo do índice %1 (Intervalado) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 possui número de pontos conflitante com seus dados (%2,%3 x %4).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unidade conflitante entre índice %1 e seu vetor de dados (%2,%3 x %4).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dados do índice %1 (início) não estão ordenados
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice %1 marcado como 'em update block'. Contagem = %2/%3.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dados de valor inicial do intervalo maiores que o valor final para índice %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (numerico) conflitante com tipo dos dados.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (numerico) conflitante com tipo dos dados. Dimensao = %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3).
  Grupo = %4, Curva = %5
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3). Dimensao = %4
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3). Dimensao = %4
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5). Dimensao = %6
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva %1 marcada como 'em update block'. Contagem = %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva %1 marcada como 'em update block'. Contagem = %2. Dimensao = %3
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (String) conflitante com tipo dos dados.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (Numerico) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (String) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (Scripted) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 (Múltipla) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo da curva %1 desconhecido.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de curvas %1 associado com poço distinto de seu pai.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos %1 associado ao grupo de curvas %2 não encontrado no poço.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos %1 associado a grupo de curvas %2 do projeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo %1 marcado como 'em update block'. Contagem = %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo (%1) não possui índice.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo mantido pelo índice (%1) conflitante com grupo onde ele está inserido (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Controle do índice %1 possui número de pontos conflitante com seus dados (%2 x %3).
  Grupo = %4
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo do índice %1 (Sequencial) conflitante com tipo do objeto.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encontrada curva (%1) com nome nulo.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo %1 possui mais de uma curva com mesmo nome %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nomes conflitantes entre indice do grupo %1 e curva %2 (%3 e %4)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo mantido pela curva (%1) conflitante com grupo onde ela está inserida (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rastreador de objetos para grupo %1 possui tamanho diferente do índice (%2 x %3).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rastreador de objetos para grupo %1 possui tamanho com rastreamento desligado.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poços com nomes duplicados encontrados (%1)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zona %1 associada com poço distinto de seu pai.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos %1 associado à zona %2 não encontrado no poço.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zona %1 possui limites inválidos: first = %2, last = %3.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vértice encontrado na seção %1 referenciando poço %2 inexistente no projeto
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem coordenadas conflitantes (%3, %4) x (%5, %6)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem nomes conflitantes (%3 x %4)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem projeções conflitantes (%3 x %4)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encontrado atributo (%1) com nome nulo.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo %1 possui mais de um atributo com mesmo nome %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nomes conflitantes entre indice do grupo %1 e atributo %2 (%3 e %4)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmPersistanceCreator</name>
    <message>
        <source>Projeto %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Poço %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Seção %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de atributos %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Grupo de curvas %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objeto desconhecido %1 contém dados inválidos de persistência</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmScriptedNumericCurve</name>
    <message>
        <source>A curva %1 depende de si mesma através do símbolo %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A curva %1 depende de si mesma.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambiente Lua nao pode ser carregado.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmSemanticManager</name>
    <message>
        <source>Semântica %1 possui pai mas foi encontrada na lista de 'topLevel'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tags inconsistentes: '%1' x '%2'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag inconsistente (com letras maiúsculas ou espaços): '%1'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Semântica %1 (Id:%2) não cadastrada no DM
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Semântica %1 presente no gerenciador de semânticas mas marcada como não registrada
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Semântica %1 possui origem
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pai '%1' não considera a semântica '%2' como filha
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filha '%1' não considera a semântica '%2' como pai
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mnemônico inconsistente (com letras maiúsculas ou espaços): '%1'.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RegExp %1 da semântica %2 não está cadastrado (%3, %4).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mnemônico %1 da semântica %2 não está cadastrado (%3, %4).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Numero inconsistente de semânticas sem pai: %1 x %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Numero inconsistente de entradas no indice de mnemônicos: %1 x %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Numero inconsistente de entradas no indice de expressões regulares: %1 x %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Numero inconsistente de tags: indice = %1 x hierarquia = %2.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Semântica %1 não cadastrada no mapa de tags
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: Arquivo de configuração de semânticas não encontrado:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: Erro carregando arquivo de configuração de semânticas:

%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>compatible: semântica inválida (o identificador só vale durante a chamada do script)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmSyncManager</name>
    <message>
        <source>Pdm: curva inexistente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>As curvas cálculadas não podem ser sincronizadas.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O tipo da curva mestre é diferente do tipo da curva.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A curva não pertence a um grupo com índice.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O tipo do índice da curva mestre é diferente do tipo do índice da curva.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>As curvas não têm o mesmo números de dimensões.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Um ciclo de sincronização foi detectado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados da curva mestre (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do grupo da curva sincronizada (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A curva %1 não está sincronizada</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sincronização de </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A curva não está sincronizada</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a unidade do índice da curva %1 não pode ser convertida para unidade do índice da curva mestre %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>o grupo %1 não tem poço.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>o poço %1 não tem todas as informações necessária para o calculo do offset do datum.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>o datum de referência do grupo %1 não é especificado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a unidade da curva sincronizada %1 não pode ser convertida para a unidade da curva mestre %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a curva sincronizada %1 não possui valor NA.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a unidade de uma ou mais dimensões da curva sincronizada %1 é diferente da unidade na curva mestre %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>uma ou mais dimensões da curva sincronizada %1 não possui valor NA.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pdm: a curva %1 não tem dados.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmWell</name>
    <message>
        <source>Informações de datum vertical do poço %1 incompletas.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmWellGeometry</name>
    <message>
        <source>Profundidade maior que o valor final do vetor de profundiade, impossivel interpolar.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Profundidade menor que o valor inicial do vetor de profundiade, impossivel interpolar.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PDM: curva da geometria do poço não encontrada.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Limite do número de iterações.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmfmAppFolders</name>
    <message>
        <source>Diretório não encontrado.
Opções buscadas:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Diretório pessoal do usuário não foi encontrado (%1).
Configurações atuais indicam que este não deve ser criado pelo sistema.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando diretório pessoal do usuário (%1).
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando diretório %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo diretório %1
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuAddZoneCommand</name>
    <message>
        <source>Adição de zona</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuDesynchronizeCurvesCommand</name>
    <message>
        <source>Dessincronização de curvas</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuSynchronizeCurvesCommand</name>
    <message>
        <source>Sincronização de curvas</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuUpdIndexPropertiesCommand::setUserOffset</name>
    <message>
        <source>Alteração do datum vertical</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuUpdZonePropertiesCommand::SetLimits</name>
    <message>
        <source>Ajuste dos limites de zona</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuUpdZonePropertiesCommand::SetUnit</name>
    <message>
        <source>Ajuste de unidade de zona</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PdmuWellSymbol</name>
    <message>
        <source>NAO INFORMADO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO/GAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO/GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO/GAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO/GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO/GAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO COM INDICACAO DE GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO/GAS/COND.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM GAS.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE GAS.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO COM INDICACAO DE GAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SECO SEM INDICACAO DE H.C.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ABANDONADO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LOCACAO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PRODUTOR DE AGUA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ESPECIAL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO AGUA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO GAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO OLEO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO VAPOR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO AR COMPRIMIDO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO CO2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POCO DE INJECAO AGUA ADITIVADA</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Grupo global do projeto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Validação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Foram encontrados erros no processo de validação dos dados do projeto:

%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProjectDAO</name>
    <message>
        <source>A base de dados foi gerada por outro aplicativo (%1), incompatível com o sistema %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Formato inválido para número de versão.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A base de dados foi salva por uma versão do sistema mais recente
do que a versão atual e não pode ser aberta.

    Versão salva: %1 - %2 (s%3/m%4)
    Versão atual: %5 - %6 (s%7/m%8)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Conversão cancelada pelo usuário.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A base de dados do projeto selecionado foi salva em uma versão
antiga do aplicativo e precisa ser atualizada.

    Versão salva: %1 - %2 (s%3/m%4)
    Versão atual: %5 - %6 (s%7/m%8)

Deseja atualizar o projeto?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>

Na atualização nenhum dado será perdido e as mudanças serão
efetivadas apenas ao salvar o projeto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização da base necessária.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando configurações de atualização:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro executando updateScripts():
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo scripts de atualização:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Script de atualização [%1] não encontrado. Opções tentadas:%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro preparando ambiente de atualização:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro executando script %1:
%2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Erro criando arquivo %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando arquivo de projeto:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo tabela de parâmetros</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tipo de armazenamento inválido (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro instanciando objeto de armazenamento do tipo %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Salvando arquivos:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando semânticas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Topos de formação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zonas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Intrusões magmáticas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo arquivo de projeto %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo arquivos
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo diretório %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Salvar como</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O projeto atual possui %1 referência(s) para arquivos ausentes.
Recomenda-se que a operação atual seja cancelada e as referências ausentes corrigidas antes de prosseguir.  Para isto, utilize a opção de menu 'Projeto/Propriedades'

Deseja criar uma cópia deste projeto mesmo assim?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProjectTreeDock</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>(demais dados: árvore do projeto ainda não disponível)</source>
        <translation>(other data: project tree not available yet)</translation>
    </message>
    <message>
        <source>Poços (%1)</source>
        <translation>Wells (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>O objeto definido para o símbolo não possui unidade. Nenhuma unidade será permitida para este símbolo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A unidade "%1" é incompatível com a unidade "%2", que está definida no objeto associado ao símbolo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de grupo de curvas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de seção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de poço</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modificação no nome de um atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modificação no valor de um atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modificação na descrição de um atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modificação na semântica de um atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modificação na unidade de um atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de grupo de atributos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de grupo de atributos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de litologia</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Associação de semântica</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização na descrição</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização na unidade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização do valor nulo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização no nome da dimensão</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização de equação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização de símbolos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração de tipo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização no vetor de dados da curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de linhas em grupo de curvas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de linhas em grupo de curvas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização no vetor de dados</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de Seção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de Curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de Grupo de Curvas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de Poço</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração da Carta de Eventos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Renomeação de dado geográfico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração de estilo de dado geográfico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adição de dado geográfico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de dado geográfico</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ateração de datum</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização no vetor de dados do índice</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de arquivo AGP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de arquivo LAS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de arquivo LIS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de arquivo DLIS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de arquivo texto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação da base integrada da Veltorim</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importação de outro projeto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Inserção de dados pelo usuário</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mapeamento de litologia</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração no tipo da curva para "Numérico"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração no tipo da curva para "Texto"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Agrupamento de curvas numéricas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unificação de curvas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Movimentação (mover/copiar) de curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reamostragem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Divisão de curva</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desagrupamento de curva N-Dimensional</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alteração na lista de vértices da seção</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operação desconhecida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Criação de Origem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização de Origem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização no estilo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atualização na lista de vértices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(valores diferentes)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desfazer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refazer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ateração de datum do poço</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remoção de Zona</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PdmLuaHandle index MM chamado sobre objeto incorreto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>__index metamethod: Objeto não possui metatable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do objeto %1
%2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setValue() chamada com valor inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>createAttribute() chamada com valor inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addAttribute() chamada com atributo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro adicionando atributo ao grupo de atributos %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeAttribute() chamada com atributo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro alterando o nome da curva %1 para %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do índice %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do grupo de curvas %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setIndex() chamada com índice inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro setando índice do grupo de curvas %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addCurve() chamada com curva inválida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O nome %1 já é usado por outra curva do grupo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro adicionando curva ao grupo de curvas %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeCurve() chamada com curva inválida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setAttributeGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setWell() chamada com poço inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice inválido na chamada a addRows()</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Índice inválido na chamada a removeRows()</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executando script:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operação negada devido a nível insuficiente de acesso.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hierarquia de objetos deve ser construída somente com objetos temporários ou somente com objetos cadastrados no projeto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando dados do grupo de atributos %1
%2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Número inválido de parâmetros na chamada a setAttribute()</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setAttribute() chamada com valor inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro ao criar o grupo de atributos de objeto %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro ao remover o grupo de atributos de objeto %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PdmLuaObject garbage collector chamado sobre objeto incorreto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Objetos não encontrados para comparação.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comparação de objetos não deve ser executada sobre objetos temporários (possuem identificador inválido).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando poço: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando grupo: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addWell() chamada com Poço inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addCurveGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeWell() chamada com Poço inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeCurveGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nextTagId() chamada com a tag inválida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando grupo de curvas: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro carregando grupo de atributos: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setGlobalAttributeGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addAttributeGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>addZone() chamada com zona inválida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeAttributeGroup() chamada com grupo inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removeZone() chamada com zona inválida</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>indexRange() chamada com índice inválido</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>setLimits() chamada com valores inválidos. Limite inicial deve ser menor que o final.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtBaseModel</name>
    <message>
        <source>Tabela não permite a inserção de linhas.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tabela não suporta os dados desejados.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não há colunas suficientes...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não existem colunas suficientes para transferir o texto para o local desejado. Deseja adicionar as colunas necessárias, em vez de truncar o texto?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não há linhas suficientes...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Não existem linhas suficientes para transferir o texto para o local desejado. Deseja adicionar as linhas necessárias, em vez de truncar o texto?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtCheckListDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selecionar:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selecionar / Deselecionar todos</source>
        <translation type="unfinished" />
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
    <name>QtColorComboBox</name>
    <message>
        <source>Black</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark cyan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark magenta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark yellow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dark gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New color</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Preto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Branco</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vermelho</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vermelho escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verde</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Verde escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Azul</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Azul escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ciano</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ciano escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Magenta escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Amarelo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Amarelo escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cinza</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cinza escuro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cinza claro</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtColorPickerPopup</name>
    <message>
        <source>Mais...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtCopyPaste</name>
    <message>
        <source>Aviso...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A célula selecionada não pode ser alvo desse tipo de operação. Por favor, selecione outra célula.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtDocumentManager</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>txt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Arquivos texto (*.txt);;Todos os arquivos (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Todos os arquivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Limpar histórico</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>%1 modificado!</source>
        <translation>%1 modified!</translation>
    </message>
    <message>
        <source>Deseja salvar as alterações?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Salvar %1</source>
        <translation>Save %1</translation>
    </message>
    <message>
        <source>Erro salvando %1</source>
        <translation>Error saving %1</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro abrindo %1</source>
        <translation>Error opening %1</translation>
    </message>
    <message>
        <source>Erro criando %1.</source>
        <translation>Error creating %1.</translation>
    </message>
    <message>
        <source>Abrir %1</source>
        <translation>Open %1</translation>
    </message>
</context>
<context>
    <name>QtListSelectionDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtLogDlg</name>
    <message>
        <source>defina o titulo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>defina a descricao do log</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtNewKeyValueDlg</name>
    <message>
        <source>Novo atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation type="unfinished" />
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
</context>
<context>
    <name>QtOptionalMessageBox</name>
    <message>
        <source>Lembrar resposta e não mostrar este diálogo novamente</source>
        <translation>Remember the answer and do not show this dialog again</translation>
    </message>
    <message>
        <source>Não mostrar este diálogo novamente</source>
        <translation>Do not show this dialog again</translation>
    </message>
</context>
<context>
    <name>QtTemplateListWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Templates:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtTextInputDialog</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>SQLiteProjectDAO</name>
    <message>
        <source>Parâmetro dbFileName ausente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parâmetro dbDir ausente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parâmetro dbDir/dbFileName contém paths relativos e projectBasePath ausente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Criar projeto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>O arquivo %1 já existe e será apagado.
Todos os dados nele contidos serão perdidos.

Deseja apagá-lo?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando diretório %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo arquivo anterior %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>

Erro removendo estrutura de armazenamento criada: %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo base de dados %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro removendo diretório %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro criando cópia de segurança %1 antes da atualização:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Arquivo %1 não encontrado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro salvando base de dados: nenhuma base aberta.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro: Base a ser criada não pode sobrescrever base de dados corrente.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro: a base de dados %1 já existe e não será sobrescrita.
Escolha outro nome ou remova o projeto existente antes.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SaveAsOptionsDlg</name>
    <message>
        <source>Salvar como</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IconLabel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O projeto atual possui referências a %1.&lt;/p&gt;&lt;p&gt;Se desejado, estes arquivos &lt;span style=" font-weight:600;"&gt;podem ser incorporados no novo projeto&lt;/span&gt; a ser salvo, através das opções abaixo. Isto pode ser útil se o projeto for ser copiado para outro ambiente sem acesso aos arquivos referenciados pelo projeto atual. &lt;/p&gt;&lt;p&gt;Para consultar a lista dos arquivos referenciados, cancele a operação atual e utilize a opção de menu &lt;span style=" font-weight:600;"&gt;'Projeto/Propriedades'&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incluir arquivos ligados</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incluir arquivos presentes no diretório do usuário</source>
        <translation type="unfinished" />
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
    <name>SavedViewsDock</name>
    <message>
        <source>Visões salvas</source>
        <translation>Saved views</translation>
    </message>
    <message>
        <source>Visões salvas: ainda não disponível.</source>
        <translation>Saved views: not available yet.</translation>
    </message>
</context>
<context>
    <name>SavedViewsManager</name>
    <message>
        <source>Não foi possível apagar o estado do projeto atual.</source>
        <translation>The state of the current project could not be deleted.</translation>
    </message>
    <message>
        <source>Não foi possível ler o estado do projeto (%1).</source>
        <translation>The project state could not be read (%1).</translation>
    </message>
    <message>
        <source>O arquivo de estado do projeto está corrompido.</source>
        <translation>The project state file is damaged.</translation>
    </message>
</context>
<context>
    <name>SecurityDefinerDlg</name>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Proteger acesso ao projeto com senha</source>
        <translation>Protect access to the project with a password</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmar senha:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Permitir acesso somente para leitura sem uso da senha</source>
        <translation>Allow read-only access without the password</translation>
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
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Por favor preencher os campos obrigatórios.</source>
        <translation>Please fill in the required fields.</translation>
    </message>
    <message>
        <source>A senha informada está diferente de sua confirmação. Por favor, verificar os dados informados.</source>
        <translation>The password differs from its confirmation. Please check what you typed.</translation>
    </message>
</context>
<context>
    <name>SecurityDlg</name>
    <message>
        <source>Operação bloqueada...</source>
        <translation>Operation blocked...</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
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
        <source>Para realizar essa ação, é necessário a senha do projeto "%1". Por favor informe a senha.</source>
        <translation>This action needs the password of the project "%1". Please give the password.</translation>
    </message>
    <message>
        <source> ou clique em "Cancelar" para acessar o projeto somente para leitura.</source>
        <translation> or click "Cancel" to open the project read-only.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Senha incorreta!</source>
        <translation>Wrong password!</translation>
    </message>
</context>
<context>
    <name>Ui::QtKeyValueTableWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tabela para edição de atributos. Atributos definidos pelo sistema não podem ser removidos nem ter o seu nome modificado.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cores de fundo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atributos presentes em todos os objetos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Atributos presentes apenas em alguns objetos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mostrar/ocultar legenda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Criar novo atributo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remover atributos selecionados</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserConfig</name>
    <message>
        <source>Erro carregando arquivo de configuração:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erro obtendo tabela de parâmetros</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>dd-MMM-yyyy hh:mm</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>