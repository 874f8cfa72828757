<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LithologyMappingsListDlg</name>
    <message>
        <source>Mapeamentos de Litologias</source>
        <translation>Lithology Mappings</translation>
    </message>
    <message>
        <source>Mapeamentos disponíveis:</source>
        <translation>Available mappings:</translation>
    </message>
</context>
<context>
    <name>DisplayTableInterface</name>
    <message>
        <source>Atenção...</source>
        <translation>Attention...</translation>
    </message>
    <message>
        <source>Selecione uma ou mais curvas.</source>
        <translation>Select one or more curves.</translation>
    </message>
    <message>
        <source>Selecione uma ou mais curvas numéricas.</source>
        <translation>Select one or more numeric curves.</translation>
    </message>
</context>
<context>
    <name>ApplicationBody</name>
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
        <source>%1: Erro</source>
        <translation>%1: Error</translation>
    </message>
    <message>
        <source>Arquivo Shape</source>
        <translation>Shape file</translation>
    </message>
    <message>
        <source>Arquivo de Mapa</source>
        <translation>Map file</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
    <message>
        <source>Grade numérica</source>
        <translation>Numeric grid</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>O Zorna será aberto em modo de segurança.
Neste modo, o último estado salvo do projeto será apagado. Ao apagar o estado do projeto, todas as configurações visuais (como o tamanho e a posição da janela, os visualizadores que estavam abertos, entre outras...) serão perdidas, mas os dados do projeto (como curvas, litologias, poços e etc...) serão preservados. Portanto, utilize este modo se houver alguma dificuldade na carga do projeto.

Tem certeza, de que deseja executar o Zorna em modo de segurança?</source>
        <translation>Zorna will open in safe mode.
In this mode the project&apos;s last saved state is deleted. Deleting the project state loses every visual setting (such as the size and position of the window, the viewers that were open, and so on), but the project&apos;s data (such as curves, lithologies, wells and so on) are kept. So use this mode when a project has trouble loading.

Are you sure you want to run Zorna in safe mode?</translation>
    </message>
    <message>
        <source>Padrão litológico</source>
        <translation>Lithology pattern</translation>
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
        <source>Visão salva</source>
        <translation>Saved view</translation>
    </message>
    <message>
        <source>Xelvo Sistemas</source>
        <translation>Xelvo Sistemas</translation>
    </message>
    <message>
        <source>Ícone</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>CrashLogOffer</name>
    <message>
        <source>Erro na última execução</source>
        <translation>Error in the last run</translation>
    </message>
    <message>
        <source>A última execução do Zorna terminou com um erro grave. O registro do erro foi gravado em:
%1

Deseja abri-lo?</source>
        <translation>The last run of Zorna ended with a serious error. The error log was written to:
%1

Do you want to open it?</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Uso: %1 [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]
     %2 [-clearSettings] [-noLuaRsrcs] [-safeMode] [projectFile.zrn]
  -h ou -?         Mostra esta tela de ajuda
  -language=xxx    Habilita a tradução da interface. xxx é o código da tradução
                   -language=en    --&gt; Inglês
                   -language=pt_br --&gt; Português
  -noAutoLoad      Desabilita a carga automática de projetos
  -checkUnitDb     Indica que a base de unidades e categorias deve ser validada
  -checkSemanticDb Indica que a base padrão de semânticas deve ser validada
  -noSavedState    Desabilita a carga do estado anterior do projeto ao abrir o mesmo
  -clearSavedState Apaga o estado do projeto atual
  -safeMode        Inicializa o Zorna em modo de segurança
  -clearSettings   Reseta as configurações do usuário
  -noLuaRsrcs      Indica que os scripts Lua devem ser lidos dos fontes e não dos recursos
</source>
        <translation>Usage: %1 [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]
       %2 [-clearSettings] [-noLuaRsrcs] [-safeMode] [projectFile.zrn]
  -h or -?         Shows this help screen
  -language=xxx    Translates the interface. xxx is the translation&apos;s code
                   -language=en    --&gt; English
                   -language=pt_br --&gt; Portuguese
  -noAutoLoad      Does not reopen projects automatically
  -checkUnitDb     Validates the database of units and categories
  -checkSemanticDb Validates the default semantic catalogue
  -noSavedState    Does not restore the project&apos;s previous state when opening it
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
        <source>Estilo</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
    <message>
        <source>Agrupar em curva N-dim.</source>
        <translation>Group into N-dim. curve</translation>
    </message>
    <message>
        <source>Desagrupar curva N-dim.</source>
        <translation>Ungroup N-dim. curve</translation>
    </message>
    <message>
        <source>Combinar curvas</source>
        <translation>Merge curves</translation>
    </message>
    <message>
        <source>Dividir curvas</source>
        <translation>Split curves</translation>
    </message>
    <message>
        <source>Mapear litologia</source>
        <translation>Map lithology</translation>
    </message>
    <message>
        <source>Reamostrar</source>
        <translation>Resample</translation>
    </message>
    <message>
        <source>Salvar template</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Importar marcadores</source>
        <translation>Import markers</translation>
    </message>
    <message>
        <source>Importar camadas</source>
        <translation>Import layers</translation>
    </message>
    <message>
        <source>Gerar camadas</source>
        <translation>Generate layers</translation>
    </message>
    <message>
        <source>Invalidar amostras</source>
        <translation>Invalidate samples</translation>
    </message>
    <message>
        <source>Criar modelo</source>
        <translation>Create model</translation>
    </message>
    <message>
        <source>Executar simulação</source>
        <translation>Run simulation</translation>
    </message>
    <message>
        <source>Executar simulações</source>
        <translation>Run simulations</translation>
    </message>
    <message>
        <source>Associar poço</source>
        <translation>Associate well</translation>
    </message>
    <message>
        <source>Sincronizar</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Criar modelo Multi-1D</source>
        <translation>Create Multi-1D model</translation>
    </message>
    <message>
        <source>Selecionar modelos</source>
        <translation>Select models</translation>
    </message>
    <message>
        <source>Configurar mapas</source>
        <translation>Configure maps</translation>
    </message>
    <message>
        <source>Gerar mapas</source>
        <translation>Generate maps</translation>
    </message>
</context>
<context>
    <name>DisplayOrgManager</name>
    <message>
        <source>%1: ainda não disponível.</source>
        <translation>%1: not available yet.</translation>
    </message>
    <message>
        <source>Arquivo %1 não pode ser lido.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>Controle de visualizadores</source>
        <translation>Viewer control</translation>
    </message>
    <message>
        <source>Em cascata</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Lado a lado</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Nova página</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Organizar página</source>
        <translation>Arrange page</translation>
    </message>
</context>
<context>
    <name>DisplayOrgTab</name>
    <message>
        <source>Crie um projeto (Projeto &gt; Novo...) ou abra um projeto existente (Projeto &gt; Abrir...).</source>
        <translation>Create a project (Project &gt; New...) or open an existing one (Project &gt; Open...).</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Mapa do projeto: a visualização de dados geográficos ainda não está disponível.</source>
        <translation>Project map: the display of geographic data is not available yet.</translation>
    </message>
    <message>
        <source>Visualizador &quot;%1&quot;: ainda não disponível.</source>
        <translation>Viewer &quot;%1&quot;: not available yet.</translation>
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
        <source>Nenhum projeto novo foi descrito.</source>
        <translation>No new project was described.</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Projeto Zorna (*.zrn)</source>
        <translation>Zorna project (*.zrn)</translation>
    </message>
    <message>
        <source>Projeto%1.zrn</source>
        <translation>Project%1.zrn</translation>
    </message>
    <message>
        <source>projeto</source>
        <translation>project</translation>
    </message>
</context>
<context>
    <name>GeoDataCoordEditorWidget</name>
    <message>
        <source>A projeção EPSG:%1 não é conhecida.</source>
        <translation>The projection EPSG:%1 is not known.</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Projeção:</source>
        <translation>Projection:</translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo de ajuda %1.</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
    <message>
        <source>O arquivo de ajuda %1 não foi encontrado.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>Revisão %1 (%2) - m%3/s%4</source>
        <translation>Revision %1 (%2) - m%3/s%4</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Zorna: dados de poços para geociências do petróleo. Distribuído com Qt, Lua, GDAL, UDUNITS-2 e SQLite.</source>
        <translation>Zorna: well data for petroleum geoscience. Distributed with Qt, Lua, GDAL, UDUNITS-2 and SQLite.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LuaEnv</name>
    <message>
        <source>O arquivo %1 tem %2 bytes, mais do que o limite de memória do ambiente Lua (%3 bytes), e não foi lido.</source>
        <translation>The file %1 has %2 bytes, more than the memory limit of the Lua environment (%3 bytes), and was not read.</translation>
    </message>
    <message>
        <source>Memória insuficiente para o ambiente Lua.</source>
        <translation>Not enough memory for the Lua environment.</translation>
    </message>
    <message>
        <source>Ambiente Lua fechado.</source>
        <translation>Lua environment closed.</translation>
    </message>
    <message>
        <source>Argumentos demais na chamada de %1</source>
        <translation>Too many arguments in the call to %1</translation>
    </message>
    <message>
        <source>Argumentos demais na chamada de função Lua.</source>
        <translation>Too many arguments in the Lua function call.</translation>
    </message>
    <message>
        <source>Código Lua pré-compilado recusado: %1</source>
        <translation>Precompiled Lua code refused: %1</translation>
    </message>
    <message>
        <source>Erro carregando dados do recurso %1:
%2</source>
        <translation>Error loading the data of resource %1:
%2</translation>
    </message>
    <message>
        <source>Erro carregando recurso [%1]. Opções tentadas:%2</source>
        <translation>Error loading resource [%1]. Options tried:%2</translation>
    </message>
    <message>
        <source>Função %1 não encontrada</source>
        <translation>Function %1 not found</translation>
    </message>
    <message>
        <source>Nome de script inválido: [%1].</source>
        <translation>Invalid script name: [%1].</translation>
    </message>
    <message>
        <source>Referência Lua inválida.</source>
        <translation>Invalid Lua reference.</translation>
    </message>
    <message>
        <source>Script interrompido pelo usuário.</source>
        <translation>Script interrupted by the user.</translation>
    </message>
    <message>
        <source>Padrão de texto complexo demais: limite de passos excedido.</source>
        <translation>Text pattern too complex: step limit exceeded.</translation>
    </message>
    <message>
        <source>Padrão de texto complexo demais.</source>
        <translation>Text pattern too complex.</translation>
    </message>
    <message>
        <source>Script interrompido: limite de %1 instruções excedido.</source>
        <translation>Script interrupted: limit of %1 instructions exceeded.</translation>
    </message>
    <message>
        <source>Script interrompido: limite de tempo de %1 s excedido.</source>
        <translation>Script interrupted: time limit of %1 s exceeded.</translation>
    </message>
    <message>
        <source>Texto longo demais (%1 bytes): o limite de um texto é %2 bytes.</source>
        <translation>Text too long (%1 bytes): a text may have at most %2 bytes.</translation>
    </message>
    <message>
        <source>Script interrompido: limite de memória de %1 MB excedido.</source>
        <translation>Script interrupted: memory limit of %1 MB exceeded.</translation>
    </message>
    <message>
        <source>O script terminou com um erro sem texto (um valor %1).</source>
        <translation>The script ended with an error that has no text (a %1 value).</translation>
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>%1: ainda não disponível nesta versão.</source>
        <translation>%1: not available in this version yet.</translation>
    </message>
    <message>
        <source>&amp;Projeto</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>Abre o manual do sistema</source>
        <translation>Opens the manual</translation>
    </message>
    <message>
        <source>Abre o tutorial do sistema</source>
        <translation>Opens the tutorial</translation>
    </message>
    <message>
        <source>Abrir projeto existente</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Análise</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Análise Petrofísica</source>
        <translation>Petrophysical analysis</translation>
    </message>
    <message>
        <source>Arquivo AGP...</source>
        <translation>AGP file...</translation>
    </message>
    <message>
        <source>Arquivo DLIS...</source>
        <translation>DLIS file...</translation>
    </message>
    <message>
        <source>Arquivo LAS...</source>
        <translation>LAS file...</translation>
    </message>
    <message>
        <source>Arquivo LIS...</source>
        <translation>LIS file...</translation>
    </message>
    <message>
        <source>Arquivo de mapa...</source>
        <translation>Map file...</translation>
    </message>
    <message>
        <source>Arquivo de texto...</source>
        <translation>Text file...</translation>
    </message>
    <message>
        <source>Barras de ferramentas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Base de Dados Mestre...</source>
        <translation>Master database...</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Criar Mapa</source>
        <translation>Create map</translation>
    </message>
    <message>
        <source>Criar Mapa...</source>
        <translation>Create map...</translation>
    </message>
    <message>
        <source>Criar novo projeto</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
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
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Erro ao recuperar estado do projeto.</source>
        <translation>Error restoring the project state.</translation>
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
        <source>Erro carregando configuração de visões salvas.
Mensagem de erro: 
%1</source>
        <translation>Error loading the saved views configuration.
Error message: 
%1</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Executar script...</source>
        <translation>Run script...</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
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
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Gerenciador de Cinéticas</source>
        <translation>Kinetics manager</translation>
    </message>
    <message>
        <source>Gerenciador de Cinéticas...</source>
        <translation>Kinetics manager...</translation>
    </message>
    <message>
        <source>Gerenciador de Litologias</source>
        <translation>Lithology manager</translation>
    </message>
    <message>
        <source>Gerenciador de Litologias...</source>
        <translation>Lithology manager...</translation>
    </message>
    <message>
        <source>Gerenciador de Semânticas</source>
        <translation>Semantics manager</translation>
    </message>
    <message>
        <source>Gerenciador de Semânticas...</source>
        <translation>Semantics manager...</translation>
    </message>
    <message>
        <source>Imagem...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importar arquivo DLIS</source>
        <translation>Import a DLIS file</translation>
    </message>
    <message>
        <source>Importar arquivo LAS</source>
        <translation>Import a LAS file</translation>
    </message>
    <message>
        <source>Importar arquivo LIS</source>
        <translation>Import a LIS file</translation>
    </message>
    <message>
        <source>Importar arquivo de texto</source>
        <translation>Import a text file</translation>
    </message>
    <message>
        <source>Importar dados de outro Projeto</source>
        <translation>Import data from another project</translation>
    </message>
    <message>
        <source>Interpretador de litoimagem</source>
        <translation>Lithology image interpreter</translation>
    </message>
    <message>
        <source>Interpretador de litoimagem...</source>
        <translation>Lithology image interpreter...</translation>
    </message>
    <message>
        <source>Manual...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <source>Mostrar propriedades do projeto</source>
        <translation>Show the project&apos;s properties</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Organizar página</source>
        <translation>Arrange page</translation>
    </message>
    <message>
        <source>Petrofísica...</source>
        <translation>Petrophysics...</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Projeto...</source>
        <translation>Project...</translation>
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
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Salvar o projeto corrente</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>Salvar o projeto corrente com novo nome</source>
        <translation>Save the current project under a new name</translation>
    </message>
    <message>
        <source>Shapefile...</source>
        <translation>Shapefile...</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Tutorial.</source>
        <translation>Tutorial.</translation>
    </message>
    <message>
        <source>Zorna</source>
        <translation>Zorna</translation>
    </message>
</context>
<context>
    <name>NewProjectDlg</name>
    <message>
        <source>  Arquivo de projeto
</source>
        <translation>  Project file
</translation>
    </message>
    <message>
        <source>  Autor
</source>
        <translation>  Author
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
        <source>  Nome
</source>
        <translation>  Name
</translation>
    </message>
    <message>
        <source> Armazenamento </source>
        <translation> Storage </translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Description </translation>
    </message>
    <message>
        <source> Parâmetros Gerais </source>
        <translation> General parameters </translation>
    </message>
    <message>
        <source> Projeção para visualização de dados geográficos </source>
        <translation> Projection for displaying geographic data </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Selecionar arquivo de projeto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Choose the project file&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Selecionar diretório do projeto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Choose the project folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Armazenamento local</source>
        <translation>Local storage</translation>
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
        <source>Autor do projeto</source>
        <translation>Project author</translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Definir senha para acessar o projeto.</source>
        <translation>Define a password to access the project.</translation>
    </message>
    <message>
        <source>Descrição do projeto</source>
        <translation>Project description</translation>
    </message>
    <message>
        <source>Diretório %1 não encontrado.</source>
        <translation>Folder %1 not found.</translation>
    </message>
    <message>
        <source>Diretório de armazenamento dos dados para tipo de armazenamento local.  Por padrão deve ser um sub-diretório de mesmo nome que o arquivo de projeto, localizado no mesmo diretório que este.</source>
        <translation>Folder where the data are kept for local storage.  By default a sub-folder named like the project file, in the same folder as that file.</translation>
    </message>
    <message>
        <source>Diretório de dados</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <source>Diretório de dados:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
    <message>
        <source>Forma de armazenamento do projeto</source>
        <translation>How the project is stored</translation>
    </message>
    <message>
        <source>Hemisfério padrão:</source>
        <translation>Default hemisphere:</translation>
    </message>
    <message>
        <source>Informações sobre a projeção estão incompletas.
</source>
        <translation>The projection is incomplete.
</translation>
    </message>
    <message>
        <source>Nome do projeto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Norte</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Novo projeto</source>
        <translation>New project</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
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
        <source>Poços importados para o projeto podem possuir informações sobre sua localização (coordenadas e projeção) em seu arquivo. Quando essa informação existir, mas não for definido o hemisfério onde o poço se encontra, este será automaticamente posicionado no hemisfério padrão do projeto durante sua importação.</source>
        <translation>Wells imported into the project may carry their location (coordinates and projection) in their file. When they do but the hemisphere of the well is not given, the well is placed in the project&apos;s default hemisphere during the import.</translation>
    </message>
    <message>
        <source>Projeto Zorna (*.zrn)</source>
        <translation>Zorna project (*.zrn)</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Salvar projeto</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Sul</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation>Type: </translation>
    </message>
</context>
<context>
    <name>Path</name>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>PdmConstWorkNumericObject</name>
    <message>
        <source>Pdm: o dado não pertence a um poço.</source>
        <translation>Pdm: the data does not belong to a well.</translation>
    </message>
</context>
<context>
    <name>PdmCurve</name>
    <message>
        <source>Pdm: a curva %1 não possui dados.</source>
        <translation>Pdm: curve %1 has no data.</translation>
    </message>
    <message>
        <source>Pdm: a curva %1 tem menos dimensões que a curva %2.</source>
        <translation>Pdm: curve %1 has fewer dimensions than curve %2.</translation>
    </message>
    <message>
        <source>Pdm: as curvas %1 e %2 são de tipos diferentes.</source>
        <translation>Pdm: curves %1 and %2 are of different types.</translation>
    </message>
    <message>
        <source>Pdm: curva inexistente.</source>
        <translation>Pdm: curve does not exist.</translation>
    </message>
</context>
<context>
    <name>PdmDb</name>
    <message>
        <source>Erro removendo grupo de curvas:
%1</source>
        <translation>Error removing curve group:
%1</translation>
    </message>
    <message>
        <source>Erro removendo grupo de atributos:
%1</source>
        <translation>Error removing attribute group:
%1</translation>
    </message>
    <message>
        <source>Carregando dados:</source>
        <translation>Loading data:</translation>
    </message>
    <message>
        <source>Erro atualizando a base de dados ao executar script %1 de %2:
%3</source>
        <translation>Error updating the database while running script %1 of %2:
%3</translation>
    </message>
    <message>
        <source>Erro atualizando a base de dados.
Erro obtendo versão após a execução de %1 scripts:
%2</source>
        <translation>Error updating the database.
Error reading the version after running %1 scripts:
%2</translation>
    </message>
    <message>
        <source>Erro atualizando a base de dados:
%1</source>
        <translation>Error updating the database:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando valores UNIQUE para tabela %1, coluna %2:
%3</source>
        <translation>Error updating UNIQUE values for table %1, column %2:
%3</translation>
    </message>
    <message>
        <source>Erro executando cláusula %1 do script %2:
%3</source>
        <translation>Error running clause %1 of script %2:
%3</translation>
    </message>
    <message>
        <source>Erro interpretando script %1: END não encontrado</source>
        <translation>Error reading script %1: END not found</translation>
    </message>
    <message>
        <source>Erro obtendo dados do script %1</source>
        <translation>Error getting the data of script %1</translation>
    </message>
    <message>
        <source>Erro salvando base de dados: nenhum projeto associado.</source>
        <translation>Error saving the database: no project associated.</translation>
    </message>
    <message>
        <source>Erro salvando base de dados:
%1</source>
        <translation>Error saving the database:
%1</translation>
    </message>
    <message>
        <source>Erro salvando base de dados: outra gravação em andamento.</source>
        <translation>Error saving the database: another save is in progress.</translation>
    </message>
    <message>
        <source>Grupo de curvas não está associado a nenhum indice (Id = %1).</source>
        <translation>Curve group is not associated with any index (Id = %1).</translation>
    </message>
    <message>
        <source>Pdm: o grupo de curvas %1 (Id = %2) é novo, mas %3 coluna(s) de dados não estão carregadas; nada foi salvo.</source>
        <translation>Pdm: curve group %1 (Id = %2) is new, but %3 data column(s) are not loaded; nothing was saved.</translation>
    </message>
    <message>
        <source>Pdm: o objeto %1 já está sendo carregado.</source>
        <translation>Pdm: object %1 is already being loaded.</translation>
    </message>
    <message>
        <source>Pdm: o projeto foi alterado durante a gravação; nada foi salvo. Salve novamente.</source>
        <translation>Pdm: the project changed during the save; nothing was saved. Save again.</translation>
    </message>
    <message>
        <source>Salvando dados:</source>
        <translation>Saving data:</translation>
    </message>
    <message>
        <source>Versão da base de dados incompatível apesar da execução com sucesso
de %1 script(s) de atualização da base de dados.
Versão esperada: %2
Versão obtida da base: %3
Versão obtida da base após scripts: %4</source>
        <translation>Incompatible database version although %1 database update
script(s) ran successfully.
Expected version: %2
Version read from the database: %3
Version read from the database after the scripts: %4</translation>
    </message>
    <message>
        <source>Versão da base de dados incompatível.
Versão esperada: %1
Versão obtida: %2

%3</source>
        <translation>Incompatible database version.
Expected version: %1
Version read: %2

%3</translation>
    </message>
</context>
<context>
    <name>PdmDbAttributeDAO</name>
    <message>
        <source>Erro atualizando atributo:
%1</source>
        <translation>Error updating attribute:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando grupo do atributo:
%1</source>
        <translation>Error updating the attribute&apos;s group:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de atributos:
%1</source>
        <translation>Error loading attribute data:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo atributo:
%1</source>
        <translation>Error inserting attribute:
%1</translation>
    </message>
    <message>
        <source>Erro removendo atributo:
%1</source>
        <translation>Error removing attribute:
%1</translation>
    </message>
    <message>
        <source>Identificador inválido ao carregar atributo</source>
        <translation>Invalid identifier while loading an attribute</translation>
    </message>
</context>
<context>
    <name>PdmDbAttributeGroupDAO</name>
    <message>
        <source>Erro atualizando grupo de atributos:
%1</source>
        <translation>Error updating attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando poço associado a grupo de atributos:
%1</source>
        <translation>Error updating the well associated with the attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de grupo de atributos:
%1</source>
        <translation>Error loading attribute group data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando identificadores dos grupos de atributos de um poço:
%1</source>
        <translation>Error loading the identifiers of a well&apos;s attribute groups:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo grupo de atributos:
%1</source>
        <translation>Error inserting attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro removendo grupo de atributos:
%1</source>
        <translation>Error removing attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro: Grupo de atributos (Id=%1) possui atributos duplicados (%2)
</source>
        <translation>Error: attribute group (Id=%1) has duplicate attributes (%2)
</translation>
    </message>
    <message>
        <source>Grupo de atributos não encontrado (Id = %1).</source>
        <translation>Attribute group not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbBaseObjectDAO</name>
    <message>
        <source>Erro atualizando dados de controle do grupo de atributos de objeto:
%1</source>
        <translation>Error updating the control data of the object attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de controle do grupo de atributos de objeto:
%1</source>
        <translation>Error loading the control data of the object attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados dos grupos de atributos de objeto:
%1</source>
        <translation>Error loading the data of the object attribute groups:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo dados de controle do grupo de atributos de objeto:
%1</source>
        <translation>Error inserting the control data of the object attribute group:
%1</translation>
    </message>
    <message>
        <source>Erro removendo grupo de atributos de objeto:
%1</source>
        <translation>Error removing object attribute group:
%1</translation>
    </message>
    <message>
        <source>Grupo de atributos de objeto não encontrado (Id = %1).</source>
        <translation>Object attribute group not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbCurveDAO</name>
    <message>
        <source>Curva calculada não encontrada (Id = %1).</source>
        <translation>Calculated curve not found (Id = %1).</translation>
    </message>
    <message>
        <source>Curva múltipla (%1) com dimensão zero:
</source>
        <translation>Multiple curve (%1) with dimension zero:
</translation>
    </message>
    <message>
        <source>Curva múltipla não possui objeto com dados em sua dimensão %1.</source>
        <translation>Multiple curve has no object with data in its dimension %1.</translation>
    </message>
    <message>
        <source>Curva numérica não encontrada (Id = %1).</source>
        <translation>Numeric curve not found (Id = %1).</translation>
    </message>
    <message>
        <source>Curva numérica não possui objeto com dados.</source>
        <translation>Numeric curve has no object with data.</translation>
    </message>
    <message>
        <source>Curva textual não encontrada (Id = %1).</source>
        <translation>Text curve not found (Id = %1).</translation>
    </message>
    <message>
        <source>Curva textual não possui objeto com dados.</source>
        <translation>Text curve has no object with data.</translation>
    </message>
    <message>
        <source>Erro atualizando curva (dados gerais):
%1</source>
        <translation>Error updating curve (general data):
%1</translation>
    </message>
    <message>
        <source>Erro atualizando curva calculada:
%1</source>
        <translation>Error updating calculated curve:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando curva múltipla:
%1</source>
        <translation>Error updating multiple curve:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando curva numérica:
%1</source>
        <translation>Error updating numeric curve:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando curva textual:
%1</source>
        <translation>Error updating text curve:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando grupo da curva na tabela de associação curva x data:
%1</source>
        <translation>Error updating the curve&apos;s group in the curve x data association table:
%1</translation>
    </message>
    <message>
        <source>Erro carregando associação curva x data:
%1</source>
        <translation>Error loading the curve x data association:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de curva calculada:
%1</source>
        <translation>Error loading calculated curve data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de curva múltipla:
%1</source>
        <translation>Error loading multiple curve data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de curva numérica:
%1</source>
        <translation>Error loading numeric curve data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de curva textual:
%1</source>
        <translation>Error loading text curve data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados gerais de curvas:
%1</source>
        <translation>Error loading the general data of curves:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo associação curva x data:
%1</source>
        <translation>Error inserting the curve x data association:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo curva (dados gerais):
%1</source>
        <translation>Error inserting curve (general data):
%1</translation>
    </message>
    <message>
        <source>Erro inserindo curva calculada:
%1</source>
        <translation>Error inserting calculated curve:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo curva múltipla:
%1</source>
        <translation>Error inserting multiple curve:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo curva numérica:
%1</source>
        <translation>Error inserting numeric curve:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo curva textual:
%1</source>
        <translation>Error inserting text curve:
%1</translation>
    </message>
    <message>
        <source>Erro removendo associação curva x data:
%1</source>
        <translation>Error removing the curve x data association:
%1</translation>
    </message>
    <message>
        <source>Erro removendo curva:
%1</source>
        <translation>Error removing curve:
%1</translation>
    </message>
    <message>
        <source>Identificador inválido ao carregar curva</source>
        <translation>Invalid identifier while loading a curve</translation>
    </message>
    <message>
        <source>Tipo de curva desconhecido (%1) na curva (Id = %2).</source>
        <translation>Unknown curve type (%1) in curve (Id = %2).</translation>
    </message>
</context>
<context>
    <name>PdmDbDataDAO</name>
    <message>
        <source>Curva associada ao dado %1 não foi carregada.
</source>
        <translation>Curve associated with data %1 was not loaded.
</translation>
    </message>
    <message>
        <source>Curva/indice associado ao dado não encontrado (Id = %1).</source>
        <translation>Curve/index associated with the data not found (Id = %1).</translation>
    </message>
    <message>
        <source>Erro atualizando linha de dados:
%1</source>
        <translation>Error updating data row:
%1</translation>
    </message>
    <message>
        <source>Erro buscando curva/indice associado ao dado:
%1</source>
        <translation>Error looking up the curve/index associated with the data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de informações inválidas:
%1</source>
        <translation>Error loading invalid-point data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados:
%1</source>
        <translation>Error loading data:
%1</translation>
    </message>
    <message>
        <source>Erro copiando dados da tabela temporaria:
%1</source>
        <translation>Error copying data from the temporary table:
%1</translation>
    </message>
    <message>
        <source>Erro criando tabela referente a grupo de curvas:
%1</source>
        <translation>Error creating the table of a curve group:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo coluna na tabela referente a grupo de curvas:
%1</source>
        <translation>Error inserting a column in the table of a curve group:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo linha de dados:
%1</source>
        <translation>Error inserting data row:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo pontos inválidos de curva:
%1</source>
        <translation>Error inserting the invalid points of a curve:
%1</translation>
    </message>
    <message>
        <source>Erro obtendo tamanho da tabela de dados:
%1</source>
        <translation>Error getting the size of the data table:
%1</translation>
    </message>
    <message>
        <source>Erro removendo (1) tabela temporaria de dados:
%1</source>
        <translation>Error removing (1) the temporary data table:
%1</translation>
    </message>
    <message>
        <source>Erro removendo (2) tabela temporaria de dados:
%1</source>
        <translation>Error removing (2) the temporary data table:
%1</translation>
    </message>
    <message>
        <source>Erro removendo indicações de dados inválidos:
%1</source>
        <translation>Error removing the marks of invalid data:
%1</translation>
    </message>
    <message>
        <source>Erro removendo linhas adicionais da tabela de dados:
%1</source>
        <translation>Error removing extra rows of the data table:
%1</translation>
    </message>
    <message>
        <source>Erro removendo tabela referente a grupo de curvas:
%1</source>
        <translation>Error removing the table of a curve group:
%1</translation>
    </message>
    <message>
        <source>Erro renomeando tabela de dados:
%1</source>
        <translation>Error renaming the data table:
%1</translation>
    </message>
    <message>
        <source>O dado %1 tem %2 valores, menos que as %3 linhas do grupo.</source>
        <translation>Data %1 has %2 values, fewer than the group&apos;s %3 rows.</translation>
    </message>
    <message>
        <source>Objeto de dados não encontrado na curva associada a este!
</source>
        <translation>Data object not found in the curve associated with it!
</translation>
    </message>
    <message>
        <source>Índice associado ao dado %1 não foi carregado.
</source>
        <translation>Index associated with data %1 was not loaded.
</translation>
    </message>
</context>
<context>
    <name>PdmDbIndexDAO</name>
    <message>
        <source>Erro atualizando grupo do índice na tabela de associação índice x data:
%1</source>
        <translation>Error updating the index&apos;s group in the index x data association table:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando índice (dados gerais):
%1</source>
        <translation>Error updating index (general data):
%1</translation>
    </message>
    <message>
        <source>Erro atualizando índice intervalado:
%1</source>
        <translation>Error updating interval index:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando índice numérico:
%1</source>
        <translation>Error updating numeric index:
%1</translation>
    </message>
    <message>
        <source>Erro carregando associação índice x data:
%1</source>
        <translation>Error loading the index x data association:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de índice intervalado:
%1</source>
        <translation>Error loading interval index data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de índice numérico:
%1</source>
        <translation>Error loading numeric index data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados gerais do índice:
%1</source>
        <translation>Error loading the index&apos;s general data:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo associação índice x data:
%1</source>
        <translation>Error inserting the index x data association:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo índice (dados gerais):
%1</source>
        <translation>Error inserting index (general data):
%1</translation>
    </message>
    <message>
        <source>Erro inserindo índice intervalado:
%1</source>
        <translation>Error inserting interval index:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo índice numérico:
%1</source>
        <translation>Error inserting numeric index:
%1</translation>
    </message>
    <message>
        <source>Erro removendo associação índice x data:
%1</source>
        <translation>Error removing the index x data association:
%1</translation>
    </message>
    <message>
        <source>Erro removendo índice:
%1</source>
        <translation>Error removing index:
%1</translation>
    </message>
    <message>
        <source>Tipo de índice desconhecido (%1) no índice (Id = %2).</source>
        <translation>Unknown index type (%1) in index (Id = %2).</translation>
    </message>
    <message>
        <source>Índice intervalado não encontrado (Id = %1).</source>
        <translation>Interval index not found (Id = %1).</translation>
    </message>
    <message>
        <source>Índice intervalado não possui objeto com dados.</source>
        <translation>Interval index has no object with data.</translation>
    </message>
    <message>
        <source>Índice numérico não encontrado (Id = %1).</source>
        <translation>Numeric index not found (Id = %1).</translation>
    </message>
    <message>
        <source>Índice numérico não possui objeto com dados.</source>
        <translation>Numeric index has no object with data.</translation>
    </message>
    <message>
        <source>Índice não encontrado (Id = %1).</source>
        <translation>Index not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbObjectAttributesDAO</name>
    <message>
        <source>Erro carregando atributos de objeto:
%1</source>
        <translation>Error loading object attributes:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo atributo de objeto:
%1</source>
        <translation>Error inserting object attribute:
%1</translation>
    </message>
    <message>
        <source>Erro removendo atributos antigos de objeto:
%1</source>
        <translation>Error removing the object&apos;s old attributes:
%1</translation>
    </message>
    <message>
        <source>O atributo &quot;%1&quot; tem um valor do tipo %2, que não pode ser gravado.</source>
        <translation>Attribute &quot;%1&quot; has a value of type %2, which cannot be saved.</translation>
    </message>
    <message>
        <source>Tabela de atributos de objeto desconhecida: &quot;%1&quot;</source>
        <translation>Unknown object attribute table: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Valor ilegível no atributo &quot;%1&quot;.</source>
        <translation>Unreadable value in attribute &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PdmDbOriginDAO</name>
    <message>
        <source>Ciclo na cadeia de origens (Id = %1).</source>
        <translation>Cycle in the chain of origins (Id = %1).</translation>
    </message>
    <message>
        <source>Erro ao verificar existência de origem:
%1</source>
        <translation>Error checking whether the origin exists:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando origem:
%1</source>
        <translation>Error updating origin:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados de origem:
%1</source>
        <translation>Error loading origin data:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo origem:
%1</source>
        <translation>Error inserting origin:
%1</translation>
    </message>
    <message>
        <source>Erro obtendo lista de origens sem utilização:
%1</source>
        <translation>Error getting the list of unused origins:
%1</translation>
    </message>
    <message>
        <source>Erro removendo origens sem utilização:
%1</source>
        <translation>Error removing unused origins:
%1</translation>
    </message>
    <message>
        <source>Origem não encontrada (Id = %1).</source>
        <translation>Origin not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbProjectDAO</name>
    <message>
        <source>Erro atualizando projeto:
%1</source>
        <translation>Error updating project:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados do projeto:
%1</source>
        <translation>Error loading the project&apos;s data:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo projeto:
%1</source>
        <translation>Error inserting project:
%1</translation>
    </message>
    <message>
        <source>Projeto não encontrado (Id = %1).</source>
        <translation>Project not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbQuery</name>
    <message>
        <source>Erro carregando curva:
%1</source>
        <translation>Error loading curve:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados do grupo de atributos:
%1</source>
        <translation>Error loading the attribute group&apos;s data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados do grupo de curvas:
%1</source>
        <translation>Error loading the curve group&apos;s data:
%1</translation>
    </message>
    <message>
        <source>Objeto de id %1 encontrado, mas não corresponde a uma curva.</source>
        <translation>Object of id %1 found, but it is not a curve.</translation>
    </message>
</context>
<context>
    <name>PdmDbSQLite</name>
    <message>
        <source>Pdm: a base de dados %1 está danificada e não foi aberta:
%2
Recupere o projeto de uma cópia de segurança.</source>
        <translation>Pdm: the database %1 is damaged and was not opened:
%2
Recover the project from a backup copy.</translation>
    </message>
    <message>
        <source>Pdm: erro lendo a base de dados %1:
%2</source>
        <translation>Pdm: error reading the database %1:
%2</translation>
    </message>
    <message>
        <source>o arquivo tem %1 bytes e deveria ter %2</source>
        <translation>the file has %1 bytes and should have %2</translation>
    </message>
    <message>
        <source>Pdm: o arquivo da base de dados %1 foi removido, movido ou substituído depois que o projeto foi aberto; nada foi salvo.
Use &quot;Salvar como&quot; para gravar o projeto em outro arquivo.</source>
        <translation>Pdm: the database file %1 was removed, moved or replaced after the project was opened; nothing was saved.
Use &quot;Save as&quot; to write the project to another file.</translation>
    </message>
    <message>
        <source>Erro copiando base de dados: %1 já existe</source>
        <translation>Error copying the database: %1 already exists</translation>
    </message>
    <message>
        <source>Erro copiando base de dados: conexão SQLite indisponível</source>
        <translation>Error copying the database: SQLite connection unavailable</translation>
    </message>
    <message>
        <source>arquivo não pôde ser fechado</source>
        <translation>the file could not be closed</translation>
    </message>
    <message>
        <source>há uma gravação em andamento</source>
        <translation>a write is in progress</translation>
    </message>
    <message>
        <source>Erro copiando base de dados para %1:
%2</source>
        <translation>Error copying the database to %1:
%2</translation>
    </message>
    <message>
        <source>Erro obtendo conexão com a base de dados: %1</source>
        <translation>Error getting a connection to the database: %1</translation>
    </message>
    <message>
        <source>Erro obtendo identificador do projeto</source>
        <translation>Error getting the project&apos;s identifier</translation>
    </message>
    <message>
        <source>Erro obtendo o maior identificador</source>
        <translation>Error getting the largest identifier</translation>
    </message>
    <message>
        <source>Erro removendo dados da tabela %1:
%2</source>
        <translation>Error removing the data of table %1:
%2</translation>
    </message>
    <message>
        <source>Erro removendo tabela %1:
%2</source>
        <translation>Error removing table %1:
%2</translation>
    </message>
    <message>
        <source>chaves estrangeiras não puderam ser ativadas</source>
        <translation>foreign keys could not be switched on</translation>
    </message>
    <message>
        <source>gravação sincronizada não pôde ser ativada</source>
        <translation>synchronised writing could not be switched on</translation>
    </message>
    <message>
        <source>o modo de gravação não mudou</source>
        <translation>the journal mode did not change</translation>
    </message>
    <message>
        <source>o arquivo %1 não pôde ser removido</source>
        <translation>the file %1 could not be removed</translation>
    </message>
    <message>
        <source>Pdm: a base de dados %1 foi deixada no modo WAL por outro programa SQLite e não pôde voltar ao modo de gravação deste programa; ela não foi aberta.
%2
Feche os outros programas que a usam e abra-a de uma pasta em que se possa gravar.</source>
        <translation>Pdm: the database %1 was left in WAL mode by another SQLite program and could not be brought back to this program's journal mode; it was not opened.
%2
Close the other programs that use it and open it from a folder that can be written.</translation>
    </message>
</context>
<context>
    <name>PdmDbSemanticDAO</name>
    <message>
        <source>Erro atualizando semântica:
%1</source>
        <translation>Error updating semantic:
%1</translation>
    </message>
    <message>
        <source>Erro carregando mnemônicos da semântica:
%1</source>
        <translation>Error loading the semantic&apos;s mnemonics:
%1</translation>
    </message>
    <message>
        <source>Erro carregando semânticas:
%1</source>
        <translation>Error loading semantics:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo mnemônicos da semântica:
%1</source>
        <translation>Error inserting the semantic&apos;s mnemonics:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo semântica:
%1</source>
        <translation>Error inserting semantic:
%1</translation>
    </message>
    <message>
        <source>Erro removendo mnemônicos antigos da semântica:
%1</source>
        <translation>Error removing the semantic&apos;s old mnemonics:
%1</translation>
    </message>
    <message>
        <source>Erro removendo semântica:
%1</source>
        <translation>Error removing semantic:
%1</translation>
    </message>
    <message>
        <source>Semântica %1 (Id = %2) já existe no catálogo.</source>
        <translation>Semantic %1 (Id = %2) already exists in the catalogue.</translation>
    </message>
</context>
<context>
    <name>PdmDbTagIdSeriesDAO</name>
    <message>
        <source>Erro carregando TagIds:
%1</source>
        <translation>Error loading TagIds:
%1</translation>
    </message>
    <message>
        <source>Erro criando TagIds:
%1</source>
        <translation>Error creating TagIds:
%1</translation>
    </message>
    <message>
        <source>Erro removendo TagIds:
%1</source>
        <translation>Error removing TagIds:
%1</translation>
    </message>
</context>
<context>
    <name>PdmDbTransaction</name>
    <message>
        <source>Erro comitando transação:
%1</source>
        <translation>Error committing the transaction:
%1</translation>
    </message>
    <message>
        <source>Erro desconhecido durante execução de transação</source>
        <translation>Unknown error while running a transaction</translation>
    </message>
    <message>
        <source>Erro inicializando transação</source>
        <translation>Error starting the transaction</translation>
    </message>
</context>
<context>
    <name>PdmDbVersionDAO</name>
    <message>
        <source>Erro atualizando entrada da tabela de versões:
%1</source>
        <translation>Error updating an entry of the version table:
%1</translation>
    </message>
    <message>
        <source>Erro carregando valores da tabela de versões:
%1</source>
        <translation>Error loading the values of the version table:
%1</translation>
    </message>
    <message>
        <source>Erro criando entrada da tabela de versões:
%1</source>
        <translation>Error creating an entry of the version table:
%1</translation>
    </message>
</context>
<context>
    <name>PdmDbWellDAO</name>
    <message>
        <source>Erro associando poço a projeto:
%1</source>
        <translation>Error associating the well with the project:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando poço:
%1</source>
        <translation>Error updating well:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados do poço:
%1</source>
        <translation>Error loading the well&apos;s data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando identificadores dos poços do projeto:
%1</source>
        <translation>Error loading the identifiers of the project&apos;s wells:
%1</translation>
    </message>
    <message>
        <source>Erro dessociando poço de projeto:
%1</source>
        <translation>Error dissociating the well from the project:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo poço:
%1</source>
        <translation>Error inserting well:
%1</translation>
    </message>
    <message>
        <source>Erro removendo poço:
%1</source>
        <translation>Error removing well:
%1</translation>
    </message>
    <message>
        <source>Poço não encontrado (Id = %1).</source>
        <translation>Well not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDbZoneDAO</name>
    <message>
        <source>Erro atualizando poço associado a zona:
%1</source>
        <translation>Error updating the well associated with the zone:
%1</translation>
    </message>
    <message>
        <source>Erro atualizando zona:
%1</source>
        <translation>Error updating zone:
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados da zona:
%1</source>
        <translation>Error loading zone data:
%1</translation>
    </message>
    <message>
        <source>Erro carregando identificadores de zonas:
%1</source>
        <translation>Error loading zone identifiers:
%1</translation>
    </message>
    <message>
        <source>Erro inserindo zona:
%1</source>
        <translation>Error inserting zone:
%1</translation>
    </message>
    <message>
        <source>Erro removendo zona:
%1</source>
        <translation>Error removing zone:
%1</translation>
    </message>
    <message>
        <source>Grupo de atributos associado a zona não encontrado (lazy=false).</source>
        <translation>Attribute group associated with the zone not found (lazy=false).</translation>
    </message>
    <message>
        <source>Zona não encontrada (Id = %1).</source>
        <translation>Zone not found (Id = %1).</translation>
    </message>
</context>
<context>
    <name>PdmDepthVisualizationMode</name>
    <message>
        <source>, profundidade verticalizada</source>
        <translation>, vertical depth</translation>
    </message>
    <message>
        <source>Dado medido</source>
        <translation>Measured data</translation>
    </message>
    <message>
        <source>Mesa Rotativa</source>
        <translation>Rotary Table</translation>
    </message>
    <message>
        <source>Nível do mar</source>
        <translation>Sea level</translation>
    </message>
    <message>
        <source>Soterramento</source>
        <translation>Burial</translation>
    </message>
</context>
<context>
    <name>PdmInit</name>
    <message>
        <source>PDM: Diretório de configuração [%1] não encontrado.
</source>
        <translation>PDM: Configuration folder [%1] not found.
</translation>
    </message>
</context>
<context>
    <name>PdmIntervalIndex</name>
    <message>
        <source>Pdm: O índice %1 não possui dados.</source>
        <translation>Pdm: Index %1 has no data.</translation>
    </message>
</context>
<context>
    <name>PdmLuaEditorDlg</name>
    <message>
        <source> Console: </source>
        <translation> Console: </translation>
    </message>
    <message>
        <source> Script: </source>
        <translation> Script: </translation>
    </message>
    <message>
        <source>(Lin x Col: %1 x %2)</source>
        <translation>(Line x Col: %1 x %2)</translation>
    </message>
    <message>
        <source>(Lin x Col: L x C)</source>
        <translation>(Line x Col: L x C)</translation>
    </message>
    <message>
        <source>--- Execução finalizada. Tempo de execução: %1 ms ---
</source>
        <translation>--- Execution finished. Execution time: %1 ms ---
</translation>
    </message>
    <message>
        <source>--- Iniciando execução do script em &apos;%1&apos; ---
</source>
        <translation>--- Starting script execution at &apos;%1&apos; ---
</translation>
    </message>
    <message>
        <source>Abrir script</source>
        <translation>Open script</translation>
    </message>
    <message>
        <source>Apenas leitura</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Arquivos de script (*.txt *.lua)</source>
        <translation>Script files (*.txt *.lua)</translation>
    </message>
    <message>
        <source>Arquivos de script (*.txt *.lua);;Todos os arquivos (*.*)</source>
        <translation>Script files (*.txt *.lua);;All files (*.*)</translation>
    </message>
    <message>
        <source>Aumentar indentação do texto selecionado</source>
        <translation>Increase the indentation of the selected text</translation>
    </message>
    <message>
        <source>Cancelar a execução do script</source>
        <translation>Cancel the script&apos;s execution</translation>
    </message>
    <message>
        <source>Comandos Lua</source>
        <translation>Lua commands</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Diminuir identação do texto selecionado</source>
        <translation>Decrease the indentation of the selected text</translation>
    </message>
    <message>
        <source>Editor de Scripts</source>
        <translation>Script Editor</translation>
    </message>
    <message>
        <source>Erro abrindo arquivo %1</source>
        <translation>Error opening file %1</translation>
    </message>
    <message>
        <source>Erro criando arquivo %1</source>
        <translation>Error creating file %1</translation>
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
        <source>Erro preparando ambiente Lua:
%1
</source>
        <translation>Error preparing the Lua environment:
%1
</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Executar o script (F5)</source>
        <translation>Run the script (F5)</translation>
    </message>
    <message>
        <source>Execução de script do usuário</source>
        <translation>User script run</translation>
    </message>
    <message>
        <source>Funções Lua disponíveis</source>
        <translation>Available Lua functions</translation>
    </message>
    <message>
        <source>Funções de acesso a dados disponíveis</source>
        <translation>Available data access functions</translation>
    </message>
    <message>
        <source>Leitura e escrita</source>
        <translation>Read and write</translation>
    </message>
    <message>
        <source>Limpar o console antes de executar o script</source>
        <translation>Clear the console before running the script</translation>
    </message>
    <message>
        <source>Limpar o console de resultados</source>
        <translation>Clear the results console</translation>
    </message>
    <message>
        <source>Modo de execução:</source>
        <translation>Execution mode:</translation>
    </message>
    <message>
        <source>Neste modo de execução o script não pode efetuar nenhuma alteração nos dados.</source>
        <translation>In this execution mode the script cannot make any change to the data.</translation>
    </message>
    <message>
        <source>Neste modo, podem ser criados novos objetos de dados.  Apenas objetos criados no script podem ser alterados.  Estes novos objetos criados podem ser cadastrados no projeto.</source>
        <translation>In this mode, new data objects can be created.  Only objects created in the script can be changed.  These new objects can be registered in the project.</translation>
    </message>
    <message>
        <source>Neste modo, quaisquer objetos de dados do projeto podem ser alterados.</source>
        <translation>In this mode, any data object of the project can be changed.</translation>
    </message>
    <message>
        <source>Salvar resultados</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Salvar script</source>
        <translation>Save script</translation>
    </message>
    <message>
        <source>Script do usuário</source>
        <translation>User script</translation>
    </message>
</context>
<context>
    <name>PdmNumericIndex</name>
    <message>
        <source>Pdm: O índice %1 não possui dados.</source>
        <translation>Pdm: Index %1 has no data.</translation>
    </message>
</context>
<context>
    <name>PdmObject</name>
    <message>
        <source>Bridge encontrado em handle com id nulo.
</source>
        <translation>Bridge found in a handle with a null id.
</translation>
    </message>
    <message>
        <source>Bridge para objeto %1 possui DM conflitante.
</source>
        <translation>Bridge for object %1 has a conflicting DM.
</translation>
    </message>
    <message>
        <source>Controle do índice %1 possui número de pontos conflitante com seus dados (%2 x %3).
  Grupo = %4
</source>
        <translation>Control of index %1 has a number of points that conflicts with its data (%2 x %3).
  Group = %4
</translation>
    </message>
    <message>
        <source>Curva %1 marcada como &apos;em update block&apos;. Contagem = %2.
</source>
        <translation>Curve %1 marked as &apos;in update block&apos;. Count = %2.
</translation>
    </message>
    <message>
        <source>Curva %1 marcada como &apos;em update block&apos;. Contagem = %2. Dimensao = %3
</source>
        <translation>Curve %1 marked as &apos;in update block&apos;. Count = %2. Dimension = %3
</translation>
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3).
</source>
        <translation>Curve %1 has a number of points that conflicts with the others (%2 x %3).
</translation>
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3).
  Grupo = %4, Curva = %5
</source>
        <translation>Curve %1 has a number of points that conflicts with the others (%2 x %3).
  Group = %4, Curve = %5
</translation>
    </message>
    <message>
        <source>Curva %1 possui número de pontos conflitante com as demais (%2 x %3). Dimensao = %4
</source>
        <translation>Curve %1 has a number of points that conflicts with the others (%2 x %3). Dimension = %4
</translation>
    </message>
    <message>
        <source>DM e estrutura divergem sobre presença de modificações.
</source>
        <translation>DM and structure disagree on whether there are changes.
</translation>
    </message>
    <message>
        <source>DM encontra-se em estado de ignorar modificações.
</source>
        <translation>DM is set to ignore changes.
</translation>
    </message>
    <message>
        <source>Dados de valor inicial do intervalo maiores que o valor final para índice %1
</source>
        <translation>Interval start values greater than end values for index %1
</translation>
    </message>
    <message>
        <source>Dados do índice %1 (início) não estão ordenados
</source>
        <translation>Data of index %1 (start) are not sorted
</translation>
    </message>
    <message>
        <source>Dados do índice %1 marcados como possuindo dados NA
</source>
        <translation>Data of index %1 marked as holding NA data
</translation>
    </message>
    <message>
        <source>Dados do índice %1 não estão ordenados
</source>
        <translation>Data of index %1 are not sorted
</translation>
    </message>
    <message>
        <source>Dados encontrados em handle com id nulo.
</source>
        <translation>Data found in a handle with a null id.
</translation>
    </message>
    <message>
        <source>Encontrada curva (%1) com nome nulo.
</source>
        <translation>Found a curve (%1) with a null name.
</translation>
    </message>
    <message>
        <source>Encontrada solicitação de conexão postergada para objeto (%1) existente no DM.
</source>
        <translation>Found a deferred connection request for an object (%1) that exists in the DM.
</translation>
    </message>
    <message>
        <source>Encontrado atributo (%1) com nome nulo.
</source>
        <translation>Found an attribute (%1) with a null name.
</translation>
    </message>
    <message>
        <source>Grupo %1 marcado como &apos;em update block&apos;. Contagem = %2.
</source>
        <translation>Group %1 marked as &apos;in update block&apos;. Count = %2.
</translation>
    </message>
    <message>
        <source>Grupo %1 possui mais de um atributo com mesmo nome %2.
</source>
        <translation>Group %1 has more than one attribute with the same name %2.
</translation>
    </message>
    <message>
        <source>Grupo %1 possui mais de uma curva com mesmo nome %2.
</source>
        <translation>Group %1 has more than one curve with the same name %2.
</translation>
    </message>
    <message>
        <source>Grupo (%1) não possui índice.
</source>
        <translation>Group (%1) has no index.
</translation>
    </message>
    <message>
        <source>Grupo de atributos %1 associado a grupo de curvas %2 do projeto.
</source>
        <translation>Attribute group %1 associated with the project&apos;s curve group %2.
</translation>
    </message>
    <message>
        <source>Grupo de atributos %1 associado ao grupo de curvas %2 não encontrado no poço.
</source>
        <translation>Attribute group %1 associated with curve group %2 not found in the well.
</translation>
    </message>
    <message>
        <source>Grupo de atributos %1 associado à zona %2 não encontrado no poço.
</source>
        <translation>Attribute group %1 associated with zone %2 not found in the well.
</translation>
    </message>
    <message>
        <source>Grupo de curvas %1 associado com poço distinto de seu pai.
</source>
        <translation>Curve group %1 associated with a well other than its parent.
</translation>
    </message>
    <message>
        <source>Grupo mantido pela curva (%1) conflitante com grupo onde ela está inserida (%2 x %3).
</source>
        <translation>Group kept by curve (%1) conflicts with the group it is in (%2 x %3).
</translation>
    </message>
    <message>
        <source>Grupo mantido pelo índice (%1) conflitante com grupo onde ele está inserido (%2 x %3).
</source>
        <translation>Group kept by index (%1) conflicts with the group it is in (%2 x %3).
</translation>
    </message>
    <message>
        <source>Handle e dados referenciados por este possuem Identificadores distintos (%1 e %2).
</source>
        <translation>Handle and the data it refers to have different identifiers (%1 and %2).
</translation>
    </message>
    <message>
        <source>Handle para objeto %1, não carregado, não possui um bridge.
</source>
        <translation>Handle for object %1, not loaded, has no bridge.
</translation>
    </message>
    <message>
        <source>Hierarquia e DM não compartilham o mesmo objeto (%1 de tipo %2).
</source>
        <translation>Hierarchy and DM do not share the same object (%1 of type %2).
</translation>
    </message>
    <message>
        <source>Limites do índice %1 conflitantes com valores de seus dados (%2, %3) x (%4, %5)
</source>
        <translation>Limits of index %1 conflict with the values of its data (%2, %3) x (%4, %5)
</translation>
    </message>
    <message>
        <source>NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5).
</source>
        <translation>NA conflicts between curve %1 and its data vector (%2 x %3, %4 x %5).
</translation>
    </message>
    <message>
        <source>NA conflitante entre curva %1 e seu vetor de dados (%2 x %3, %4 x %5). Dimensao = %6
</source>
        <translation>NA conflicts between curve %1 and its data vector (%2 x %3, %4 x %5). Dimension = %6
</translation>
    </message>
    <message>
        <source>Nomes conflitantes entre indice do grupo %1 e atributo %2 (%3 e %4)</source>
        <translation>Conflicting names between the index of group %1 and attribute %2 (%3 and %4)</translation>
    </message>
    <message>
        <source>Nomes conflitantes entre indice do grupo %1 e curva %2 (%3 e %4)</source>
        <translation>Conflicting names between the index of group %1 and curve %2 (%3 and %4)</translation>
    </message>
    <message>
        <source>Numeradores de objetos persistentes e temporários perigosamente próximos. Salve seu projeto e reinicialize o aplicativo! (%1 e %2).
</source>
        <translation>Counters of persistent and temporary objects dangerously close. Save your project and restart the program! (%1 and %2).
</translation>
    </message>
    <message>
        <source>Objeto %1 (tipo %2) aparece como modificado em uma cópia &apos;limpa&apos;.
</source>
        <translation>Object %1 (type %2) appears as modified in a &apos;clean&apos; copy.
</translation>
    </message>
    <message>
        <source>Objeto %1 (tipo %2) aparece mais de uma vez na hierarquia.
</source>
        <translation>Object %1 (type %2) appears more than once in the hierarchy.
</translation>
    </message>
    <message>
        <source>Objeto %1 de tipo %2 não encontrado no DM.
</source>
        <translation>Object %1 of type %2 not found in the DM.
</translation>
    </message>
    <message>
        <source>Objeto %1 possui tipo distinto no DM do tipo esperado (%2).
</source>
        <translation>Object %1 has a type in the DM other than the expected one (%2).
</translation>
    </message>
    <message>
        <source>Objeto %1 presente no DM mas ausente na hierarquia de projeto.
</source>
        <translation>Object %1 present in the DM but missing from the project hierarchy.
</translation>
    </message>
    <message>
        <source>Objeto %1, carregado via handle, não pode ser marcado como novo.
</source>
        <translation>Object %1, loaded through a handle, cannot be marked as new.
</translation>
    </message>
    <message>
        <source>Objeto com id Inválido encontrado na hierarquia!
</source>
        <translation>Object with an invalid id found in the hierarchy!
</translation>
    </message>
    <message>
        <source>Objeto com id Nulo encontrado na hierarquia!
</source>
        <translation>Object with a null id found in the hierarchy!
</translation>
    </message>
    <message>
        <source>Objeto com id de seção (%1) encontrado na hierarquia!
</source>
        <translation>Object with a session id (%1) found in the hierarchy!
</translation>
    </message>
    <message>
        <source>Objeto de Sessão (%1) possui dados de persistência!
</source>
        <translation>Session object (%1) has persistence data!
</translation>
    </message>
    <message>
        <source>Origem %1 aparece mais de uma vez em sua própria cadeia de origens.
</source>
        <translation>Origin %1 appears more than once in its own chain of origins.
</translation>
    </message>
    <message>
        <source>Origem %1 contém dados inválidos.
</source>
        <translation>Origin %1 holds invalid data.
</translation>
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem coordenadas conflitantes (%3, %4) x (%5, %6)
</source>
        <translation>Well %1 and the vertex of section %2 have conflicting coordinates (%3, %4) x (%5, %6)
</translation>
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem nomes conflitantes (%3 x %4)
</source>
        <translation>Well %1 and the vertex of section %2 have conflicting names (%3 x %4)
</translation>
    </message>
    <message>
        <source>Poço %1 e vértice da seção %2 possuem projeções conflitantes (%3 x %4)
</source>
        <translation>Well %1 and the vertex of section %2 have conflicting projections (%3 x %4)
</translation>
    </message>
    <message>
        <source>Poço %1 existe no DM mas não no projeto
</source>
        <translation>Well %1 exists in the DM but not in the project
</translation>
    </message>
    <message>
        <source>Poços com nomes duplicados encontrados (%1)
</source>
        <translation>Wells with duplicate names found (%1)
</translation>
    </message>
    <message>
        <source>Rastreador de objetos para grupo %1 possui tamanho com rastreamento desligado.
</source>
        <translation>Object tracker of group %1 has a size with tracking switched off.
</translation>
    </message>
    <message>
        <source>Rastreador de objetos para grupo %1 possui tamanho diferente do índice (%2 x %3).
</source>
        <translation>Object tracker of group %1 has a size different from the index&apos;s (%2 x %3).
</translation>
    </message>
    <message>
        <source>Referência inválida ao objeto %1 aparece no DM em uma cópia &apos;limpa&apos;.
</source>
        <translation>Invalid reference to object %1 appears in the DM in a &apos;clean&apos; copy.
</translation>
    </message>
    <message>
        <source>Sobreposição entre numeradores de objetos persistentes e temporários (%1 e %2).
</source>
        <translation>Overlap between the counters of persistent and temporary objects (%1 and %2).
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (Múltipla) conflitante com tipo do objeto.
</source>
        <translation>Type of curve %1 (Multiple) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (Numerico) conflitante com tipo do objeto.
</source>
        <translation>Type of curve %1 (Numeric) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (Scripted) conflitante com tipo do objeto.
</source>
        <translation>Type of curve %1 (Scripted) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (String) conflitante com tipo do objeto.
</source>
        <translation>Type of curve %1 (String) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (String) conflitante com tipo dos dados.
</source>
        <translation>Type of curve %1 (String) conflicts with the data&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (numerico) conflitante com tipo dos dados.
</source>
        <translation>Type of curve %1 (numeric) conflicts with the data&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 (numerico) conflitante com tipo dos dados. Dimensao = %2
</source>
        <translation>Type of curve %1 (numeric) conflicts with the data&apos;s type. Dimension = %2
</translation>
    </message>
    <message>
        <source>Tipo da curva %1 desconhecido.
</source>
        <translation>Type of curve %1 unknown.
</translation>
    </message>
    <message>
        <source>Tipo do índice %1 (Intervalado) conflitante com tipo do objeto.
</source>
        <translation>Type of index %1 (Interval) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo do índice %1 (Numerico) conflitante com tipo do objeto.
</source>
        <translation>Type of index %1 (Numeric) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Tipo do índice %1 (Sequencial) conflitante com tipo do objeto.
</source>
        <translation>Type of index %1 (Sequential) conflicts with the object&apos;s type.
</translation>
    </message>
    <message>
        <source>Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3).
</source>
        <translation>Conflicting unit between curve %1 and its data vector (%2 x %3).
</translation>
    </message>
    <message>
        <source>Unidade conflitante entre curva %1 e seu vetor de dados (%2 x %3). Dimensao = %4
</source>
        <translation>Conflicting unit between curve %1 and its data vector (%2 x %3). Dimension = %4
</translation>
    </message>
    <message>
        <source>Unidade conflitante entre índice %1 e seu vetor de dados (%2 x %3).
</source>
        <translation>Conflicting unit between index %1 and its data vector (%2 x %3).
</translation>
    </message>
    <message>
        <source>Unidade conflitante entre índice %1 e seu vetor de dados (%2,%3 x %4).
</source>
        <translation>Conflicting unit between index %1 and its data vector (%2,%3 x %4).
</translation>
    </message>
    <message>
        <source>Vértice encontrado na seção %1 referenciando poço %2 inexistente no projeto
</source>
        <translation>Vertex found in section %1 referring to well %2, which does not exist in the project
</translation>
    </message>
    <message>
        <source>Zona %1 associada com poço distinto de seu pai.
</source>
        <translation>Zone %1 associated with a well other than its parent.
</translation>
    </message>
    <message>
        <source>Zona %1 possui limites inválidos: first = %2, last = %3.
</source>
        <translation>Zone %1 has invalid limits: first = %2, last = %3.
</translation>
    </message>
    <message>
        <source>Índice %1 com espaçamento diferente do valor calculado (%2 x %3)
</source>
        <translation>Index %1 with a spacing different from the computed value (%2 x %3)
</translation>
    </message>
    <message>
        <source>Índice %1 com menos de dois pontos marcado como tendo espaçamento uniforme
</source>
        <translation>Index %1 with fewer than two points marked as uniformly spaced
</translation>
    </message>
    <message>
        <source>Índice %1 contém dados não numéricos.
</source>
        <translation>Index %1 holds non-numeric data.
</translation>
    </message>
    <message>
        <source>Índice %1 marcado como &apos;em update block&apos;. Contagem = %2.
</source>
        <translation>Index %1 marked as &apos;in update block&apos;. Count = %2.
</translation>
    </message>
    <message>
        <source>Índice %1 marcado como &apos;em update block&apos;. Contagem = %2/%3.
</source>
        <translation>Index %1 marked as &apos;in update block&apos;. Count = %2/%3.
</translation>
    </message>
    <message>
        <source>Índice %1 possui número de pontos conflitante com seus dados (%2 x %3).
</source>
        <translation>Index %1 has a number of points that conflicts with its data (%2 x %3).
</translation>
    </message>
    <message>
        <source>Índice %1 possui número de pontos conflitante com seus dados (%2,%3 x %4).
</source>
        <translation>Index %1 has a number of points that conflicts with its data (%2,%3 x %4).
</translation>
    </message>
</context>
<context>
    <name>PdmPersistanceCreator</name>
    <message>
        <source>Grupo de atributos %1 contém dados inválidos de persistência</source>
        <translation>Attribute group %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Grupo de curvas %1 contém dados inválidos de persistência</source>
        <translation>Curve group %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Objeto %1 contém dados inválidos de persistência</source>
        <translation>Object %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Objeto desconhecido %1 contém dados inválidos de persistência</source>
        <translation>Unknown object %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Poço %1 contém dados inválidos de persistência</source>
        <translation>Well %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Projeto %1 contém dados inválidos de persistência</source>
        <translation>Project %1 holds invalid persistence data</translation>
    </message>
    <message>
        <source>Seção %1 contém dados inválidos de persistência</source>
        <translation>Section %1 holds invalid persistence data</translation>
    </message>
</context>
<context>
    <name>PdmScriptedNumericCurve</name>
    <message>
        <source>A curva %1 depende de si mesma através do símbolo %2.</source>
        <translation>Curve %1 depends on itself through symbol %2.</translation>
    </message>
    <message>
        <source>A curva %1 depende de si mesma.</source>
        <translation>Curve %1 depends on itself.</translation>
    </message>
    <message>
        <source>Ambiente Lua nao pode ser carregado.</source>
        <translation>Lua environment could not be loaded.</translation>
    </message>
</context>
<context>
    <name>PdmSemanticManager</name>
    <message>
        <source>Filha &apos;%1&apos; não considera a semântica &apos;%2&apos; como pai
</source>
        <translation>Child &apos;%1&apos; does not have semantic &apos;%2&apos; as its parent
</translation>
    </message>
    <message>
        <source>Mnemônico %1 da semântica %2 não está cadastrado (%3, %4).
</source>
        <translation>Mnemonic %1 of semantic %2 is not registered (%3, %4).
</translation>
    </message>
    <message>
        <source>Mnemônico inconsistente (com letras maiúsculas ou espaços): &apos;%1&apos;.
</source>
        <translation>Inconsistent mnemonic (with capital letters or blanks): &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Numero inconsistente de entradas no indice de expressões regulares: %1 x %2.
</source>
        <translation>Inconsistent number of entries in the regular-expression index: %1 x %2.
</translation>
    </message>
    <message>
        <source>Numero inconsistente de entradas no indice de mnemônicos: %1 x %2.
</source>
        <translation>Inconsistent number of entries in the mnemonic index: %1 x %2.
</translation>
    </message>
    <message>
        <source>Numero inconsistente de semânticas sem pai: %1 x %2.
</source>
        <translation>Inconsistent number of semantics without a parent: %1 x %2.
</translation>
    </message>
    <message>
        <source>Numero inconsistente de tags: indice = %1 x hierarquia = %2.
</source>
        <translation>Inconsistent number of tags: index = %1 x hierarchy = %2.
</translation>
    </message>
    <message>
        <source>Pai &apos;%1&apos; não considera a semântica &apos;%2&apos; como filha
</source>
        <translation>Parent &apos;%1&apos; does not have semantic &apos;%2&apos; as a child
</translation>
    </message>
    <message>
        <source>Pdm: Arquivo de configuração de semânticas não encontrado:
%1</source>
        <translation>Pdm: Semantic configuration file not found:
%1</translation>
    </message>
    <message>
        <source>Pdm: Erro carregando arquivo de configuração de semânticas:

%1</source>
        <translation>Pdm: Error loading the semantic configuration file:

%1</translation>
    </message>
    <message>
        <source>RegExp %1 da semântica %2 não está cadastrado (%3, %4).
</source>
        <translation>RegExp %1 of semantic %2 is not registered (%3, %4).
</translation>
    </message>
    <message>
        <source>Semântica %1 (Id:%2) não cadastrada no DM
</source>
        <translation>Semantic %1 (Id:%2) not registered in the DM
</translation>
    </message>
    <message>
        <source>Semântica %1 não cadastrada no mapa de tags
</source>
        <translation>Semantic %1 not registered in the tag map
</translation>
    </message>
    <message>
        <source>Semântica %1 possui origem
</source>
        <translation>Semantic %1 has an origin
</translation>
    </message>
    <message>
        <source>Semântica %1 possui pai mas foi encontrada na lista de &apos;topLevel&apos;.
</source>
        <translation>Semantic %1 has a parent but was found in the &apos;topLevel&apos; list.
</translation>
    </message>
    <message>
        <source>Semântica %1 presente no gerenciador de semânticas mas marcada como não registrada
</source>
        <translation>Semantic %1 present in the semantic manager but marked as not registered
</translation>
    </message>
    <message>
        <source>Tag inconsistente (com letras maiúsculas ou espaços): &apos;%1&apos;.
</source>
        <translation>Inconsistent tag (with capital letters or blanks): &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Tags inconsistentes: &apos;%1&apos; x &apos;%2&apos;.
</source>
        <translation>Inconsistent tags: &apos;%1&apos; x &apos;%2&apos;.
</translation>
    </message>
    <message>
        <source>compatible: semântica inválida (o identificador só vale durante a chamada do script)</source>
        <translation>compatible: invalid semantic (the identifier is valid only during the script&apos;s call)</translation>
    </message>
</context>
<context>
    <name>PdmSyncManager</name>
    <message>
        <source>A curva %1 não está sincronizada</source>
        <translation>Curve %1 is not synchronised</translation>
    </message>
    <message>
        <source>A curva não está sincronizada</source>
        <translation>The curve is not synchronised</translation>
    </message>
    <message>
        <source>A curva não pertence a um grupo com índice.</source>
        <translation>The curve does not belong to a group with an index.</translation>
    </message>
    <message>
        <source>As curvas cálculadas não podem ser sincronizadas.</source>
        <translation>Calculated curves cannot be synchronised.</translation>
    </message>
    <message>
        <source>As curvas não têm o mesmo números de dimensões.</source>
        <translation>The curves do not have the same number of dimensions.</translation>
    </message>
    <message>
        <source>Erro carregando dados da curva mestre (%1).</source>
        <translation>Error loading the data of the master curve (%1).</translation>
    </message>
    <message>
        <source>Erro carregando dados do grupo da curva sincronizada (%1).</source>
        <translation>Error loading the data of the synchronised curve&apos;s group (%1).</translation>
    </message>
    <message>
        <source>O tipo da curva mestre é diferente do tipo da curva.</source>
        <translation>The master curve&apos;s type differs from the curve&apos;s type.</translation>
    </message>
    <message>
        <source>O tipo do índice da curva mestre é diferente do tipo do índice da curva.</source>
        <translation>The type of the master curve&apos;s index differs from the type of the curve&apos;s index.</translation>
    </message>
    <message>
        <source>Pdm: a curva %1 não tem dados.</source>
        <translation>Pdm: curve %1 has no data.</translation>
    </message>
    <message>
        <source>Pdm: curva inexistente.</source>
        <translation>Pdm: curve does not exist.</translation>
    </message>
    <message>
        <source>Sincronização de </source>
        <translation>Synchronisation of </translation>
    </message>
    <message>
        <source>Um ciclo de sincronização foi detectado.</source>
        <translation>A synchronisation cycle was detected.</translation>
    </message>
    <message>
        <source>a curva sincronizada %1 não possui valor NA.</source>
        <translation>synchronised curve %1 has no NA value.</translation>
    </message>
    <message>
        <source>a unidade da curva sincronizada %1 não pode ser convertida para a unidade da curva mestre %2.</source>
        <translation>the unit of synchronised curve %1 cannot be converted to the unit of master curve %2.</translation>
    </message>
    <message>
        <source>a unidade de uma ou mais dimensões da curva sincronizada %1 é diferente da unidade na curva mestre %2.</source>
        <translation>the unit of one or more dimensions of synchronised curve %1 differs from the unit in master curve %2.</translation>
    </message>
    <message>
        <source>a unidade do índice da curva %1 não pode ser convertida para unidade do índice da curva mestre %2.</source>
        <translation>the unit of the index of curve %1 cannot be converted to the unit of the index of master curve %2.</translation>
    </message>
    <message>
        <source>o datum de referência do grupo %1 não é especificado.</source>
        <translation>the reference datum of group %1 is not given.</translation>
    </message>
    <message>
        <source>o grupo %1 não tem poço.</source>
        <translation>group %1 has no well.</translation>
    </message>
    <message>
        <source>o poço %1 não tem todas as informações necessária para o calculo do offset do datum.</source>
        <translation>well %1 does not have all the information needed to compute the datum offset.</translation>
    </message>
    <message>
        <source>uma ou mais dimensões da curva sincronizada %1 não possui valor NA.</source>
        <translation>one or more dimensions of synchronised curve %1 have no NA value.</translation>
    </message>
</context>
<context>
    <name>PdmWell</name>
    <message>
        <source>Informações de datum vertical do poço %1 incompletas.</source>
        <translation>Vertical datum information of well %1 is incomplete.</translation>
    </message>
</context>
<context>
    <name>PdmWellGeometry</name>
    <message>
        <source>Limite do número de iterações.</source>
        <translation>Limit on the number of iterations.</translation>
    </message>
    <message>
        <source>PDM: curva da geometria do poço não encontrada.</source>
        <translation>PDM: well geometry curve not found.</translation>
    </message>
    <message>
        <source>Profundidade maior que o valor final do vetor de profundiade, impossivel interpolar.</source>
        <translation>Depth greater than the last value of the depth vector, cannot interpolate.</translation>
    </message>
    <message>
        <source>Profundidade menor que o valor inicial do vetor de profundiade, impossivel interpolar.</source>
        <translation>Depth less than the first value of the depth vector, cannot interpolate.</translation>
    </message>
</context>
<context>
    <name>PdmfmAppFolders</name>
    <message>
        <source>Diretório não encontrado.
Opções buscadas:
</source>
        <translation>Folder not found.
Options searched:
</translation>
    </message>
    <message>
        <source>Diretório pessoal do usuário não foi encontrado (%1).
Configurações atuais indicam que este não deve ser criado pelo sistema.</source>
        <translation>The user&apos;s personal folder was not found (%1).
The current settings say it must not be created by the system.</translation>
    </message>
    <message>
        <source>Erro criando diretório %1
</source>
        <translation>Error creating folder %1
</translation>
    </message>
    <message>
        <source>Erro criando diretório pessoal do usuário (%1).
</source>
        <translation>Error creating the user&apos;s personal folder (%1).
</translation>
    </message>
    <message>
        <source>Erro removendo diretório %1
</source>
        <translation>Error removing folder %1
</translation>
    </message>
</context>
<context>
    <name>PdmuAddZoneCommand</name>
    <message>
        <source>Adição de zona</source>
        <translation>Addition of zone</translation>
    </message>
</context>
<context>
    <name>PdmuDesynchronizeCurvesCommand</name>
    <message>
        <source>Dessincronização de curvas</source>
        <translation>Desynchronisation of curves</translation>
    </message>
</context>
<context>
    <name>PdmuSynchronizeCurvesCommand</name>
    <message>
        <source>Sincronização de curvas</source>
        <translation>Synchronisation of curves</translation>
    </message>
</context>
<context>
    <name>PdmuUpdIndexPropertiesCommand::setUserOffset</name>
    <message>
        <source>Alteração do datum vertical</source>
        <translation>Change of vertical datum</translation>
    </message>
</context>
<context>
    <name>PdmuUpdZonePropertiesCommand::SetLimits</name>
    <message>
        <source>Ajuste dos limites de zona</source>
        <translation>Adjustment of zone limits</translation>
    </message>
</context>
<context>
    <name>PdmuUpdZonePropertiesCommand::SetUnit</name>
    <message>
        <source>Ajuste de unidade de zona</source>
        <translation>Adjustment of zone unit</translation>
    </message>
</context>
<context>
    <name>PdmuWellSymbol</name>
    <message>
        <source>ABANDONADO</source>
        <translation>ABANDONED</translation>
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM GAS.</source>
        <translation>GAS FIELD DISCOVERY.</translation>
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM GAS/COND.</source>
        <translation>GAS/CONDENSATE FIELD DISCOVERY.</translation>
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO</source>
        <translation>OIL FIELD DISCOVERY</translation>
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO/GAS</source>
        <translation>OIL/GAS FIELD DISCOVERY</translation>
    </message>
    <message>
        <source>DESCOBRIDOR DE CAMPO COM OLEO/GAS/COND.</source>
        <translation>OIL/GAS/CONDENSATE FIELD DISCOVERY.</translation>
    </message>
    <message>
        <source>ESPECIAL</source>
        <translation>SPECIAL</translation>
    </message>
    <message>
        <source>LOCACAO</source>
        <translation>LOCATION</translation>
    </message>
    <message>
        <source>NAO INFORMADO</source>
        <translation>NOT INFORMED</translation>
    </message>
    <message>
        <source>POCO DE INJECAO</source>
        <translation>INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO AGUA</source>
        <translation>WATER INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO AGUA ADITIVADA</source>
        <translation>WATER WITH ADDITIVES INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO AR COMPRIMIDO</source>
        <translation>COMPRESSED AIR INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO CO2</source>
        <translation>CO2 INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO GAS</source>
        <translation>GAS INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO OLEO</source>
        <translation>OIL INJECTION WELL</translation>
    </message>
    <message>
        <source>POCO DE INJECAO VAPOR</source>
        <translation>STEAM INJECTION WELL</translation>
    </message>
    <message>
        <source>PRODUTOR DE AGUA</source>
        <translation>WATER PRODUCER</translation>
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE GAS.</source>
        <translation>SUBCOMMERCIAL GAS PRODUCER.</translation>
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE GAS/COND.</source>
        <translation>SUBCOMMERCIAL GAS/CONDENSATE PRODUCER.</translation>
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO</source>
        <translation>SUBCOMMERCIAL OIL PRODUCER</translation>
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO/GAS</source>
        <translation>SUBCOMMERCIAL OIL/GAS PRODUCER</translation>
    </message>
    <message>
        <source>PRODUTOR SUBCOMERCIAL DE OLEO/GAS/COND.</source>
        <translation>SUBCOMMERCIAL OIL/GAS/CONDENSATE PRODUCER.</translation>
    </message>
    <message>
        <source>SECO COM INDICACAO DE GAS</source>
        <translation>DRY WITH SHOWS OF GAS</translation>
    </message>
    <message>
        <source>SECO COM INDICACAO DE GAS/COND.</source>
        <translation>DRY WITH SHOWS OF GAS/CONDENSATE.</translation>
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO.</source>
        <translation>DRY WITH SHOWS OF OIL.</translation>
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO/GAS</source>
        <translation>DRY WITH SHOWS OF OIL/GAS</translation>
    </message>
    <message>
        <source>SECO COM INDICACAO DE OLEO/GAS/COND.</source>
        <translation>DRY WITH SHOWS OF OIL/GAS/CONDENSATE.</translation>
    </message>
    <message>
        <source>SECO SEM INDICACAO DE H.C.</source>
        <translation>DRY WITHOUT SHOWS OF H.C.</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Foram encontrados erros no processo de validação dos dados do projeto:

%1</source>
        <translation>Errors were found while validating the project&apos;s data:

%1</translation>
    </message>
    <message>
        <source>
Um objeto fora da hierarquia do projeto foi retirado do modelo e não será salvo.</source>
        <translation>
One object outside the project&apos;s hierarchy was taken out of the model and will not be saved.</translation>
    </message>
    <message>
        <source>
%1 objetos fora da hierarquia do projeto foram retirados do modelo e não serão salvos.</source>
        <translation>
%1 objects outside the project&apos;s hierarchy were taken out of the model and will not be saved.</translation>
    </message>
    <message>
        <source>Grupo global do projeto</source>
        <translation>Global group of the project</translation>
    </message>
    <message>
        <source>Validação</source>
        <translation>Validation</translation>
    </message>
</context>
<context>
    <name>ProjectDAO</name>
    <message>
        <source>

Na atualização nenhum dado será perdido e as mudanças serão
efetivadas apenas ao salvar o projeto.</source>
        <translation>

The update loses no data, and the changes take effect
only when the project is saved.</translation>
    </message>
    <message>
        <source>A base de dados do projeto selecionado foi salva em uma versão
antiga do aplicativo e precisa ser atualizada.

    Versão salva: %1 - %2 (s%3/m%4)
    Versão atual: %5 - %6 (s%7/m%8)

Deseja atualizar o projeto?</source>
        <translation>The database of the selected project was saved by an old
version of the program and needs to be updated.

    Saved version: %1 - %2 (s%3/m%4)
    Current version: %5 - %6 (s%7/m%8)

Do you want to update the project?</translation>
    </message>
    <message>
        <source>A base de dados foi gerada por outro aplicativo (%1), incompatível com o sistema %2.</source>
        <translation>The database was created by another program (%1), incompatible with the system %2.</translation>
    </message>
    <message>
        <source>A base de dados foi salva por uma versão do sistema mais recente
do que a versão atual e não pode ser aberta.

    Versão salva: %1 - %2 (s%3/m%4)
    Versão atual: %5 - %6 (s%7/m%8)
</source>
        <translation>The database was saved by a newer version of the system
than the current one and cannot be opened.

    Saved version: %1 - %2 (s%3/m%4)
    Current version: %5 - %6 (s%7/m%8)
</translation>
    </message>
    <message>
        <source>Atualização da base necessária.</source>
        <translation>Database update needed.</translation>
    </message>
    <message>
        <source>Conversão cancelada pelo usuário.</source>
        <translation>Conversion cancelled by the user.</translation>
    </message>
    <message>
        <source>Erro carregando configurações de atualização:
%1</source>
        <translation>Error loading update settings:
%1</translation>
    </message>
    <message>
        <source>Erro executando script %1:
%2</source>
        <translation>Error running script %1:
%2</translation>
    </message>
    <message>
        <source>Erro executando updateScripts():
%1</source>
        <translation>Error running updateScripts():
%1</translation>
    </message>
    <message>
        <source>Erro obtendo scripts de atualização:
%1</source>
        <translation>Error getting the update scripts:
%1</translation>
    </message>
    <message>
        <source>Erro preparando ambiente de atualização:
%1</source>
        <translation>Error preparing the update environment:
%1</translation>
    </message>
    <message>
        <source>Formato inválido para número de versão.</source>
        <translation>Invalid format for a version number.</translation>
    </message>
    <message>
        <source>Script de atualização [%1] não encontrado. Opções tentadas:%2</source>
        <translation>Update script [%1] not found. Options tried:%2</translation>
    </message>
</context>
<context>
    <name>ProjectFileFiltersDlg</name>
    <message>
        <source> Estado </source>
        <translation> State </translation>
    </message>
    <message>
        <source> Localização </source>
        <translation> Location </translation>
    </message>
    <message>
        <source> Tipos de arquivos </source>
        <translation> File types </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione abaixo os &lt;span style=&quot; font-weight:600;&quot;&gt;tipos de arquivo&lt;/span&gt; e &lt;span style=&quot; font-weight:600;&quot;&gt;localizações&lt;/span&gt; a serem incluídos na tabela de arquivos.  Especifique também se quer visualizar &lt;span style=&quot; font-weight:600;&quot;&gt;todos os arquivos&lt;/span&gt; ou&lt;span style=&quot; font-weight:600;&quot;&gt; apenas arquivos com caminhos válidos ou inválidos&lt;/span&gt;. Arquivos com caminho inválido são referências para arquivos que foram apagados ou movidos de sua localização original após serem inseridos no projeto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select below the &lt;span style=&quot; font-weight:600;&quot;&gt;file types&lt;/span&gt; and &lt;span style=&quot; font-weight:600;&quot;&gt;locations&lt;/span&gt; to include in the file table.  Also choose whether to see &lt;span style=&quot; font-weight:600;&quot;&gt;all files&lt;/span&gt; or&lt;span style=&quot; font-weight:600;&quot;&gt; only files with valid or invalid paths&lt;/span&gt;. Files with an invalid path are references to files that were deleted or moved from their original location after being added to the project.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Apenas caminhos inválidos</source>
        <translation>Only invalid paths</translation>
    </message>
    <message>
        <source>Apenas caminhos válidos</source>
        <translation>Only valid paths</translation>
    </message>
    <message>
        <source>Arquivos ligados</source>
        <translation>Linked files</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Filtrar arquivos visíveis</source>
        <translation>Filter visible files</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Pasta do projeto</source>
        <translation>Project folder</translation>
    </message>
    <message>
        <source>Pasta do usuário</source>
        <translation>User folder</translation>
    </message>
    <message>
        <source>Por favor selecione ao menos um tipo de arquivo e uma localização.</source>
        <translation>Please select at least one file type and one location.</translation>
    </message>
    <message>
        <source>Selecionar / desselecionar todos</source>
        <translation>Select / deselect all</translation>
    </message>
</context>
<context>
    <name>ProjectFileViewer</name>
    <message>
        <source>Copiando o arquivo.</source>
        <translation>Copying the file.</translation>
    </message>
    <message>
        <source>Importação cancelada</source>
        <translation>Import cancelled</translation>
    </message>
    <message>
        <source>Importação de arquivos cancelada pelo usuário.
O arquivo não foi importado.</source>
        <translation>File import cancelled by the user.
The file was not imported.</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Confirmação...</source>
        <translation>Confirmation...</translation>
    </message>
    <message>
        <source>Deseja realmente copiar os arquivos selecionados para a pasta interna do projeto?</source>
        <translation>Do you really want to copy the selected files into the project&apos;s internal folder?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Inserir novo caminho para o arquivo %1</source>
        <translation>Enter a new path for file %1</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Localização do arquivo</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Não foi possível alterar a localização do arquivo.</source>
        <translation>The file&apos;s location could not be changed.</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação</source>
        <translation>This operation cannot be carried out</translation>
    </message>
    <message>
        <source>O arquivo a ser ajustado estava localizado na pasta do usuário, porém o arquivo escolhido está localizado em outra pasta.
Deseja copiar o arquivo escolhido para a pasta do usuário?</source>
        <translation>The file to adjust was in the user folder, but the chosen file is in another folder.
Do you want to copy the chosen file into the user folder?</translation>
    </message>
    <message>
        <source>Ocorreu um erro na tentativa de copiar o arquivo.
O arquivo não foi importado.</source>
        <translation>An error occurred while trying to copy the file.
The file was not imported.</translation>
    </message>
    <message>
        <source>Pasta do usuário</source>
        <translation>User folder</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Selecione na tabela os arquivos a serem copiados para a pasta interna do projeto.
Só podem ser copiados arquivos válidos que se encontram localizados atualmente fora da pasta de projeto.</source>
        <translation>Select in the table the files to copy into the project&apos;s internal folder.
Only valid files currently located outside the project folder can be copied.</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Erro configurando o catálogo de marcadores.</source>
        <translation>Error setting up the marker catalogue.</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro configurando litologias.</source>
        <translation>Error setting up lithologies.</translation>
    </message>
    <message>
        <source>Erro carregando arquivo de projeto:
%1</source>
        <translation>Error loading the project file:
%1</translation>
    </message>
    <message>
        <source>Erro carregando semânticas</source>
        <translation>Error loading semantics</translation>
    </message>
    <message>
        <source>Erro criando arquivo %1</source>
        <translation>Error creating file %1</translation>
    </message>
    <message>
        <source>Erro instanciando objeto de armazenamento do tipo %1.</source>
        <translation>Error creating a storage object of type %1.</translation>
    </message>
    <message>
        <source>Erro obtendo tabela de parâmetros</source>
        <translation>Error getting the parameter table</translation>
    </message>
    <message>
        <source>Erro removendo arquivo de projeto %1</source>
        <translation>Error removing project file %1</translation>
    </message>
    <message>
        <source>Erro removendo arquivos
</source>
        <translation>Error removing files
</translation>
    </message>
    <message>
        <source>Erro removendo diretório %1</source>
        <translation>Error removing folder %1</translation>
    </message>
    <message>
        <source>Intrusões magmáticas</source>
        <translation>Magmatic intrusions</translation>
    </message>
    <message>
        <source>O projeto atual possui %1 referência(s) para arquivos ausentes.
Recomenda-se que a operação atual seja cancelada e as referências ausentes corrigidas antes de prosseguir.  Para isto, utilize a opção de menu &apos;Projeto/Propriedades&apos;

Deseja criar uma cópia deste projeto mesmo assim?</source>
        <translation>The current project has %1 reference(s) to missing files.
You are advised to cancel the current operation and fix the missing references before going on.  To do so, use the menu option &apos;Project/Properties&apos;

Do you want to make a copy of this project anyway?</translation>
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation>Operation cancelled by the user.</translation>
    </message>
    <message>
        <source>Salvando arquivos:</source>
        <translation>Saving files:</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Tipo de armazenamento inválido (%1).</source>
        <translation>Invalid storage type (%1).</translation>
    </message>
    <message>
        <source>Topos de formação</source>
        <translation>Formation tops</translation>
    </message>
    <message>
        <source>Zonas</source>
        <translation>Zones</translation>
    </message>
</context>
<context>
    <name>ProjectPropertiesDlg</name>
    <message>
        <source>Informações sobre a projeção estão incompletas.
</source>
        <translation>The projection is incomplete.
</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>  Criado por
</source>
        <translation>  Created by
</translation>
    </message>
    <message>
        <source>  Nome
</source>
        <translation>  Name
</translation>
    </message>
    <message>
        <source> Arquivos </source>
        <translation> Files </translation>
    </message>
    <message>
        <source> Base de Dados </source>
        <translation> Database </translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Description </translation>
    </message>
    <message>
        <source> Identificação </source>
        <translation> Identification </translation>
    </message>
    <message>
        <source> Projeção para visualização de dados geográficos </source>
        <translation> Projection for displaying geographic data </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;( Filtro aplicado )&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;( Filter applied )&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Alterado por:</source>
        <translation>Changed by:</translation>
    </message>
    <message>
        <source>Alteração de propriedades do projeto</source>
        <translation>Change of project properties</translation>
    </message>
    <message>
        <source>Armazenamento</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Armazenamento local</source>
        <translation>Local storage</translation>
    </message>
    <message>
        <source>Arquivo de projeto</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>Arquivo de projeto:</source>
        <translation>Project file:</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Com senha apenas para salvar.</source>
        <translation>With a password only for saving.</translation>
    </message>
    <message>
        <source>Com senha.</source>
        <translation>With a password.</translation>
    </message>
    <message>
        <source>Copiar arquivos ligados selecionados para o projeto</source>
        <translation>Copy the selected linked files into the project</translation>
    </message>
    <message>
        <source>Corrigir localização dos arquivos ligados selecionados</source>
        <translation>Fix the location of the selected linked files</translation>
    </message>
    <message>
        <source>Criado por:</source>
        <translation>Created by:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data da última alteração do projeto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Date of the project&apos;s last change&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Data de criação do projeto</source>
        <translation>Date of the project&apos;s creation</translation>
    </message>
    <message>
        <source>Data de criação: </source>
        <translation>Creation date: </translation>
    </message>
    <message>
        <source>Definir nova proteção ao projeto.</source>
        <translation>Set a new protection for the project.</translation>
    </message>
    <message>
        <source>Descrição do projeto</source>
        <translation>Project description</translation>
    </message>
    <message>
        <source>Diretório de dados:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>Diretório do usuário:</source>
        <translation>User folder:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro carregando dados do projeto:
%1</source>
        <translation>Error loading the project&apos;s data:
%1</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
    <message>
        <source>Filtrar arquivos visualizados</source>
        <translation>Filter the files shown</translation>
    </message>
    <message>
        <source>Gerais</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Hemisfério padrão:</source>
        <translation>Default hemisphere:</translation>
    </message>
    <message>
        <source>Informações adicionais sobre o projeto corrente.</source>
        <translation>More information about the current project.</translation>
    </message>
    <message>
        <source>Nome do projeto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Norte</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Parâmetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Poços importados para o projeto podem possuir informações sobre sua localização (coordenadas e projeção) em seu arquivo. Quando essa informação existir, mas não for definido o hemisfério onde o poço se encontra, este será automaticamente posicionado no hemisfério padrão do projeto durante sua importação.</source>
        <translation>Wells imported into the project may carry information on their location (coordinates and projection) in their file. When this information exists but the hemisphere of the well is not given, the well is placed in the project&apos;s default hemisphere during its import.</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Propriedades do projeto</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Proteção:</source>
        <translation>Protection:</translation>
    </message>
    <message>
        <source>Sem senha.</source>
        <translation>No password.</translation>
    </message>
    <message>
        <source>Sul</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Tipo: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usuário que criou o projeto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;User who created the project&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Versão do projeto</source>
        <translation>Project version</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 255);</source>
        <translation>color: rgb(0, 0, 255);</translation>
    </message>
    <message>
        <source>Última alteração: </source>
        <translation>Last change: </translation>
    </message>
    <message>
        <source>Arquivo utilizado para acessar o projeto como um arquivo.  Armazena referência para a forma e local de armazenamento dos dados, independentemente do tipo de armazenamento adotado.</source>
        <translation>File used to reach the project as one file.  It refers to the way and place the data is stored, whatever the kind of storage.</translation>
    </message>
    <message>
        <source>Diretório de armazenamento dos dados para tipo de armazenamento local.  Por padrão deve ser um sub-diretório de mesmo nome que o arquivo de projeto, localizado no mesmo diretório que este.</source>
        <translation>Folder where the data is kept for local storage.  By default a sub-folder named as the project file, in the same folder as that file.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diretório pessoal de armazenamento dos dados do usuário.  Usado para compartilhamento de dados do usuário entre projetos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Personal folder of the user&apos;s data.  Used to share the user&apos;s data between projects.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ProjectTreeDock</name>
    <message>
        <source>(demais dados: árvore do projeto ainda não disponível)</source>
        <translation>(other data: project tree not available yet)</translation>
    </message>
    <message>
        <source>Poços (%1)</source>
        <translation>Wells (%1)</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualiza itens selecionados</source>
        <translation>Views the selected items</translation>
    </message>
    <message>
        <source>Criar...</source>
        <translation>Create...</translation>
    </message>
    <message>
        <source>Cria um novo item</source>
        <translation>Creates a new item</translation>
    </message>
    <message>
        <source>Criar poço...</source>
        <translation>Create well...</translation>
    </message>
    <message>
        <source>Cria um novo poço</source>
        <translation>Creates a new well</translation>
    </message>
    <message>
        <source>Criar seção...</source>
        <translation>Create section...</translation>
    </message>
    <message>
        <source>Cria uma nova seção</source>
        <translation>Creates a new section</translation>
    </message>
    <message>
        <source>Criar grupo de curvas...</source>
        <translation>Create curve group...</translation>
    </message>
    <message>
        <source>Cria um novo grupo de curvas</source>
        <translation>Creates a new curve group</translation>
    </message>
    <message>
        <source>Criar curva...</source>
        <translation>Create curve...</translation>
    </message>
    <message>
        <source>Cria uma nova curva</source>
        <translation>Creates a new curve</translation>
    </message>
    <message>
        <source>Estilo...</source>
        <translation>Style...</translation>
    </message>
    <message>
        <source>Configura estilo do item selecionado</source>
        <translation>Configures the style of the selected item</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove item selecionado</source>
        <translation>Removes the selected item</translation>
    </message>
    <message>
        <source>Remover poço</source>
        <translation>Remove well</translation>
    </message>
    <message>
        <source>Remove o poço selecionado</source>
        <translation>Removes the selected well</translation>
    </message>
    <message>
        <source>Remover seção</source>
        <translation>Remove section</translation>
    </message>
    <message>
        <source>Remove a seção selecionada</source>
        <translation>Removes the selected section</translation>
    </message>
    <message>
        <source>Remover grupo de curvas</source>
        <translation>Remove curve group</translation>
    </message>
    <message>
        <source>Remove o grupo de curvas selecionado</source>
        <translation>Removes the selected curve group</translation>
    </message>
    <message>
        <source>Remover curva</source>
        <translation>Remove curve</translation>
    </message>
    <message>
        <source>Remove a curva selecionada</source>
        <translation>Removes the selected curve</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Renomeia o item selecionado</source>
        <translation>Renames the selected item</translation>
    </message>
    <message>
        <source>Propriedades...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Altera propriedades do item selecionado</source>
        <translation>Changes the properties of the selected item</translation>
    </message>
    <message>
        <source>Semântica...</source>
        <translation>Semantic...</translation>
    </message>
    <message>
        <source>Altera a semântica do item selecionado</source>
        <translation>Changes the semantic of the selected item</translation>
    </message>
    <message>
        <source>Gerar template...</source>
        <translation>Generate template...</translation>
    </message>
    <message>
        <source>Gera template a partir do grupo e das curvas.</source>
        <translation>Generates a template from the group and its curves.</translation>
    </message>
    <message>
        <source>Agrupar em curva N-dim.</source>
        <translation>Group into N-dim. curve</translation>
    </message>
    <message>
        <source>Agrupar curvas do tipo Numérico, gerando uma curva N-Dimensional</source>
        <translation>Groups numeric curves into one N-dimensional curve</translation>
    </message>
    <message>
        <source>Desagrupar curva N-dim.</source>
        <translation>Ungroup N-dim. curve</translation>
    </message>
    <message>
        <source>Desagrupar curvas do tipo N-Dimensional, gerando N curvas do tipo Numérico</source>
        <translation>Ungroups N-dimensional curves into N numeric curves</translation>
    </message>
    <message>
        <source>Reamostrar...</source>
        <translation>Resample...</translation>
    </message>
    <message>
        <source>Reamostrar grupo de curvas</source>
        <translation>Resample curve group</translation>
    </message>
    <message>
        <source>Combinar curvas...</source>
        <translation>Merge curves...</translation>
    </message>
    <message>
        <source>Unir duas curvas</source>
        <translation>Merges two curves</translation>
    </message>
    <message>
        <source>Dividir curvas...</source>
        <translation>Split curves...</translation>
    </message>
    <message>
        <source>Dividir curvas</source>
        <translation>Split curves</translation>
    </message>
    <message>
        <source>Salvar template...</source>
        <translation>Save template...</translation>
    </message>
    <message>
        <source>Criar modelo...</source>
        <translation>Create model...</translation>
    </message>
    <message>
        <source>Criar um novo modelo</source>
        <translation>Creates a new model</translation>
    </message>
    <message>
        <source>Executar simulação</source>
        <translation>Run simulation</translation>
    </message>
    <message>
        <source>Executar simulação do modelo</source>
        <translation>Runs the model simulation</translation>
    </message>
    <message>
        <source>Importar marcadores...</source>
        <translation>Import markers...</translation>
    </message>
    <message>
        <source>Importar marcadores de um grupo de curvas já existente</source>
        <translation>Imports markers from an existing curve group</translation>
    </message>
    <message>
        <source>Configurar zona...</source>
        <translation>Configure zone...</translation>
    </message>
    <message>
        <source>Configurar parâmetros de zona.</source>
        <translation>Configures zone parameters.</translation>
    </message>
    <message>
        <source>Mapear litologia...</source>
        <translation>Map lithology...</translation>
    </message>
    <message>
        <source>Mapear litologia</source>
        <translation>Map lithology</translation>
    </message>
    <message>
        <source>Importar Imagem</source>
        <translation>Import image</translation>
    </message>
    <message>
        <source>Invalidar amostras...</source>
        <translation>Invalidate samples...</translation>
    </message>
    <message>
        <source>Invalidar amostras</source>
        <translation>Invalidate samples</translation>
    </message>
    <message>
        <source>Visualizar apenas amostras duplicatas</source>
        <translation>View duplicate samples only</translation>
    </message>
    <message>
        <source>Selecionar dados...</source>
        <translation>Select data...</translation>
    </message>
    <message>
        <source>Seleciona dados a serem visualizados</source>
        <translation>Selects the data to view</translation>
    </message>
    <message>
        <source>Gerar camadas</source>
        <translation>Generate layers</translation>
    </message>
    <message>
        <source>Gera camadas a partir dos marcadores</source>
        <translation>Generates layers from the markers</translation>
    </message>
    <message>
        <source>Importar camadas...</source>
        <translation>Import layers...</translation>
    </message>
    <message>
        <source>Importar camadas de um grupo de curvas já existente</source>
        <translation>Imports layers from an existing curve group</translation>
    </message>
    <message>
        <source>Criar marcador...</source>
        <translation>Create marker...</translation>
    </message>
    <message>
        <source>Cria um novo marcador</source>
        <translation>Creates a new marker</translation>
    </message>
    <message>
        <source>Criar camada...</source>
        <translation>Create layer...</translation>
    </message>
    <message>
        <source>Cria uma nova camada</source>
        <translation>Creates a new layer</translation>
    </message>
    <message>
        <source>Associar poço...</source>
        <translation>Associate well...</translation>
    </message>
    <message>
        <source>Associar um poço ao modelo</source>
        <translation>Associates a well with the model</translation>
    </message>
    <message>
        <source>Sincronizar...</source>
        <translation>Synchronise...</translation>
    </message>
    <message>
        <source>Sincronizar uma entrada a partir de um outro modelo...</source>
        <translation>Synchronises an input from another model...</translation>
    </message>
    <message>
        <source>Criar modelo Multi-1D...</source>
        <translation>Create Multi-1D model...</translation>
    </message>
    <message>
        <source>Criar um novo modelo Multi-1D</source>
        <translation>Creates a new Multi-1D model</translation>
    </message>
    <message>
        <source>Selecionar modelos...</source>
        <translation>Select models...</translation>
    </message>
    <message>
        <source>Selecionar modelos dos modelos Multi-1D</source>
        <translation>Selects the models of the Multi-1D model</translation>
    </message>
    <message>
        <source>Gerar mapas...</source>
        <translation>Generate maps...</translation>
    </message>
    <message>
        <source>Gerar mapas a partir do modelo Multi-1D</source>
        <translation>Generates maps from the Multi-1D model</translation>
    </message>
    <message>
        <source>Configurar mapas...</source>
        <translation>Configure maps...</translation>
    </message>
    <message>
        <source>Configurar mapas no modelo Multi-1D</source>
        <translation>Configures the maps of the Multi-1D model</translation>
    </message>
    <message>
        <source>Executar simulações</source>
        <translation>Run simulations</translation>
    </message>
    <message>
        <source>Executa todas as simulações </source>
        <translation>Runs every simulation </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modo de visualização&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;View mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Filtrar&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Executando script de pós-importação...</source>
        <translation>Running the post-import script...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 garbage collector chamado sobre objeto incorreto.</source>
        <translation>%1 garbage collector called on the wrong object.</translation>
    </message>
    <message>
        <source>%1() altera dados e não pode ser chamada no modo de execução &quot;%2&quot;.</source>
        <translation>%1() changes data and cannot be called in the &quot;%2&quot; execution mode.</translation>
    </message>
    <message>
        <source>(valores diferentes)</source>
        <translation>(different values)</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot; é incompatível com a unidade &quot;%2&quot;, que está definida no objeto associado ao símbolo.</source>
        <translation>Unit &quot;%1&quot; is incompatible with unit &quot;%2&quot;, defined in the object associated with the symbol.</translation>
    </message>
    <message>
        <source>Adição de atributo</source>
        <translation>Addition of attribute</translation>
    </message>
    <message>
        <source>Adição de curva</source>
        <translation>Addition of curve</translation>
    </message>
    <message>
        <source>Adição de dado geográfico</source>
        <translation>Addition of geographic data</translation>
    </message>
    <message>
        <source>Adição de grupo de atributos</source>
        <translation>Addition of attribute group</translation>
    </message>
    <message>
        <source>Adição de grupo de curvas</source>
        <translation>Addition of curve group</translation>
    </message>
    <message>
        <source>Adição de linhas em grupo de curvas</source>
        <translation>Addition of rows to curve group</translation>
    </message>
    <message>
        <source>Adição de litologia</source>
        <translation>Addition of lithology</translation>
    </message>
    <message>
        <source>Adição de poço</source>
        <translation>Addition of well</translation>
    </message>
    <message>
        <source>Adição de seção</source>
        <translation>Addition of section</translation>
    </message>
    <message>
        <source>Agrupamento de curvas numéricas</source>
        <translation>Grouping of numeric curves</translation>
    </message>
    <message>
        <source>Alteração da Carta de Eventos</source>
        <translation>Change of the Event Chart</translation>
    </message>
    <message>
        <source>Alteração de estilo de dado geográfico</source>
        <translation>Change of geographic data style</translation>
    </message>
    <message>
        <source>Alteração de tipo</source>
        <translation>Change of type</translation>
    </message>
    <message>
        <source>Alteração na lista de vértices da seção</source>
        <translation>Change in the section&apos;s vertex list</translation>
    </message>
    <message>
        <source>Alteração no tipo da curva para &quot;Numérico&quot;</source>
        <translation>Change of curve type to &quot;Numeric&quot;</translation>
    </message>
    <message>
        <source>Alteração no tipo da curva para &quot;Texto&quot;</source>
        <translation>Change of curve type to &quot;Text&quot;</translation>
    </message>
    <message>
        <source>Arquivo &quot;%1&quot; está vazio ou não foi lido corretamente.</source>
        <translation>File &quot;%1&quot; is empty or was not read correctly.</translation>
    </message>
    <message>
        <source>Associação de semântica</source>
        <translation>Semantic association</translation>
    </message>
    <message>
        <source>Ateração de datum</source>
        <translation>Change of datum</translation>
    </message>
    <message>
        <source>Ateração de datum do poço</source>
        <translation>Change of the well&apos;s datum</translation>
    </message>
    <message>
        <source>Atualização de Origem</source>
        <translation>Update of Origin</translation>
    </message>
    <message>
        <source>Atualização de equação</source>
        <translation>Update of equation</translation>
    </message>
    <message>
        <source>Atualização de símbolos</source>
        <translation>Update of symbols</translation>
    </message>
    <message>
        <source>Atualização do valor nulo</source>
        <translation>Update of the null value</translation>
    </message>
    <message>
        <source>Atualização na descrição</source>
        <translation>Update of the description</translation>
    </message>
    <message>
        <source>Atualização na lista de vértices</source>
        <translation>Update of the vertex list</translation>
    </message>
    <message>
        <source>Atualização na unidade</source>
        <translation>Update of the unit</translation>
    </message>
    <message>
        <source>Atualização no estilo</source>
        <translation>Update of the style</translation>
    </message>
    <message>
        <source>Atualização no nome da dimensão</source>
        <translation>Update of the dimension name</translation>
    </message>
    <message>
        <source>Atualização no vetor de dados</source>
        <translation>Update of the data vector</translation>
    </message>
    <message>
        <source>Atualização no vetor de dados da curva</source>
        <translation>Update of the curve&apos;s data vector</translation>
    </message>
    <message>
        <source>Atualização no vetor de dados do índice</source>
        <translation>Update of the index&apos;s data vector</translation>
    </message>
    <message>
        <source>Comparação de objetos não deve ser executada sobre objetos temporários (possuem identificador inválido).</source>
        <translation>Object comparison must not run on temporary objects (they have an invalid identifier).</translation>
    </message>
    <message>
        <source>Criação de Origem</source>
        <translation>Creation of Origin</translation>
    </message>
    <message>
        <source>Desagrupamento de curva N-Dimensional</source>
        <translation>Ungrouping of N-dimensional curve</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Dimensão inválida em chamada a %1()</source>
        <translation>Invalid dimension in the call to %1()</translation>
    </message>
    <message>
        <source>Dimensão inválida em chamada a createCurve()</source>
        <translation>Invalid dimension in the call to createCurve()</translation>
    </message>
    <message>
        <source>Divisão de curva</source>
        <translation>Division of curve</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro adicionando atributo ao grupo de atributos %1.</source>
        <translation>Error adding an attribute to attribute group %1.</translation>
    </message>
    <message>
        <source>O grupo de atributos %1 não pertence ao poço %2.</source>
        <translation>Attribute group %1 does not belong to well %2.</translation>
    </message>
    <message>
        <source>O grupo de atributos %1 já pertence a outro objeto do projeto.</source>
        <translation>Attribute group %1 already belongs to another object of the project.</translation>
    </message>
    <message>
        <source>O grupo de curvas %1 do projeto não tem grupo de atributos.</source>
        <translation>Project curve group %1 has no attribute group.</translation>
    </message>
    <message>
        <source>A curva %1 tem %2 valores e o grupo de curvas %3 tem %4 linhas.</source>
        <translation>Curve %1 has %2 values and curve group %3 has %4 rows.</translation>
    </message>
    <message>
        <source>Erro adicionando curva ao grupo de curvas %1:
%2</source>
        <translation>Error adding a curve to curve group %1:
%2</translation>
    </message>
    <message>
        <source>Erro alterando o nome da curva %1 para %2.</source>
        <translation>Error renaming curve %1 to %2.</translation>
    </message>
    <message>
        <source>Erro alterando o nome da zona %1 para %2.</source>
        <translation>Error renaming zone %1 to %2.</translation>
    </message>
    <message>
        <source>Erro alterando o nome do poço %1 para %2.</source>
        <translation>Error renaming well %1 to %2.</translation>
    </message>
    <message>
        <source>Erro alterando o nome do grupo de curvas %1 para %2.</source>
        <translation>Error renaming curve group %1 to %2.</translation>
    </message>
    <message>
        <source>Erro ao criar o grupo de atributos de objeto %1</source>
        <translation>Error creating the object attribute group %1</translation>
    </message>
    <message>
        <source>Erro ao executar Redo:
%1.</source>
        <translation>Error running Redo:
%1.</translation>
    </message>
    <message>
        <source>Erro ao executar Undo:
%1.</source>
        <translation>Error running Undo:
%1.</translation>
    </message>
    <message>
        <source>Erro ao obter script de Undo. Operação não estará disponível.
Erro:
%1.</source>
        <translation>Error getting the Undo script. The operation will not be available.
Error:
%1.</translation>
    </message>
    <message>
        <source>Erro ao remover o grupo de atributos de objeto %1</source>
        <translation>Error removing the object attribute group %1</translation>
    </message>
    <message>
        <source>Erro carregando dados da curva %1:
%2</source>
        <translation>Error loading the data of curve %1:
%2</translation>
    </message>
    <message>
        <source>Erro carregando dados do grupo de atributos %1
%2.</source>
        <translation>Error loading the data of attribute group %1
%2.</translation>
    </message>
    <message>
        <source>Erro carregando dados do grupo de curvas %1:
%2</source>
        <translation>Error loading the data of curve group %1:
%2</translation>
    </message>
    <message>
        <source>Erro carregando dados do objeto %1
%2.</source>
        <translation>Error loading the data of object %1
%2.</translation>
    </message>
    <message>
        <source>Erro carregando dados do índice %1:
%2</source>
        <translation>Error loading the data of index %1:
%2</translation>
    </message>
    <message>
        <source>Erro carregando grupo de atributos: %1</source>
        <translation>Error loading attribute group: %1</translation>
    </message>
    <message>
        <source>Erro carregando grupo de curvas: %1</source>
        <translation>Error loading curve group: %1</translation>
    </message>
    <message>
        <source>Erro carregando grupo: %1</source>
        <translation>Error loading group: %1</translation>
    </message>
    <message>
        <source>Erro carregando poço: %1</source>
        <translation>Error loading well: %1</translation>
    </message>
    <message>
        <source>Erro setando índice do grupo de curvas %1:
%2</source>
        <translation>Error setting the index of curve group %1:
%2</translation>
    </message>
    <message>
        <source>Estratégia inválida para chamada a values()</source>
        <translation>Invalid strategy in the call to values()</translation>
    </message>
    <message>
        <source>Executando script:</source>
        <translation>Running script:</translation>
    </message>
    <message>
        <source>Falha ao abrir arquivo &quot;%1&quot;.</source>
        <translation>Failed to open file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Hierarquia de objetos deve ser construída somente com objetos temporários ou somente com objetos cadastrados no projeto.</source>
        <translation>An object hierarchy must be built only with temporary objects or only with objects registered in the project.</translation>
    </message>
    <message>
        <source>Importação da base integrada da Veltorim</source>
        <translation>Import from Veltorim&apos;s integrated database</translation>
    </message>
    <message>
        <source>Importação de arquivo AGP</source>
        <translation>Import of an AGP file</translation>
    </message>
    <message>
        <source>Importação de arquivo DLIS</source>
        <translation>Import of a DLIS file</translation>
    </message>
    <message>
        <source>Importação de arquivo LAS</source>
        <translation>Import of a LAS file</translation>
    </message>
    <message>
        <source>Importação de arquivo LIS</source>
        <translation>Import of a LIS file</translation>
    </message>
    <message>
        <source>Importação de arquivo texto</source>
        <translation>Import of a text file</translation>
    </message>
    <message>
        <source>Importação de outro projeto</source>
        <translation>Import from another project</translation>
    </message>
    <message>
        <source>Inserção de dados pelo usuário</source>
        <translation>Data entered by the user</translation>
    </message>
    <message>
        <source>Mapeamento de litologia</source>
        <translation>Lithology mapping</translation>
    </message>
    <message>
        <source>Modificação na descrição de um atributo</source>
        <translation>Change of an attribute&apos;s description</translation>
    </message>
    <message>
        <source>Modificação na semântica de um atributo</source>
        <translation>Change of an attribute&apos;s semantic</translation>
    </message>
    <message>
        <source>Modificação na unidade de um atributo</source>
        <translation>Change of an attribute&apos;s unit</translation>
    </message>
    <message>
        <source>Modificação no nome de um atributo</source>
        <translation>Change of an attribute&apos;s name</translation>
    </message>
    <message>
        <source>Modificação no valor de um atributo</source>
        <translation>Change of an attribute&apos;s value</translation>
    </message>
    <message>
        <source>Modo inválido para chamada a find()</source>
        <translation>Invalid mode in the call to find()</translation>
    </message>
    <message>
        <source>Movimentação (mover/copiar) de curva</source>
        <translation>Moving (move/copy) of curve</translation>
    </message>
    <message>
        <source>Número de pontos inválido para chamada a setNumPoints()</source>
        <translation>Invalid number of points in the call to setNumPoints()</translation>
    </message>
    <message>
        <source>Número inválido de parâmetros na chamada a insert()</source>
        <translation>Invalid number of parameters in the call to insert()</translation>
    </message>
    <message>
        <source>Número inválido de parâmetros na chamada a setAttribute()</source>
        <translation>Invalid number of parameters in the call to setAttribute()</translation>
    </message>
    <message>
        <source>O nome %1 já é usado por outra curva do grupo.</source>
        <translation>The name %1 is already used by another curve of the group.</translation>
    </message>
    <message>
        <source>O objeto definido para o símbolo não possui unidade. Nenhuma unidade será permitida para este símbolo.</source>
        <translation>The object defined for the symbol has no unit. No unit will be allowed for this symbol.</translation>
    </message>
    <message>
        <source>O script não foi executado completamente com sucesso.
Se desejar, utilize o comando de Undo na janela principal
para reverter o resultado da execução parcial do mesmo.</source>
        <translation>The script did not run completely with success.
If you wish, use the Undo command in the main window
to revert the result of its partial run.</translation>
    </message>
    <message>
        <source>Objetos não encontrados para comparação.</source>
        <translation>Objects to compare not found.</translation>
    </message>
    <message>
        <source>Operação desconhecida</source>
        <translation>Unknown operation</translation>
    </message>
    <message>
        <source>Operação negada devido a nível insuficiente de acesso.</source>
        <translation>Operation denied: access level not sufficient.</translation>
    </message>
    <message>
        <source>PdmLuaHandle index MM chamado sobre objeto incorreto.</source>
        <translation>PdmLuaHandle index MM called on the wrong object.</translation>
    </message>
    <message>
        <source>PdmLuaObject garbage collector chamado sobre objeto incorreto.</source>
        <translation>PdmLuaObject garbage collector called on the wrong object.</translation>
    </message>
    <message>
        <source>Profundidade %1 fora da trajetória do poço na chamada a %2()</source>
        <translation>Depth %1 outside the well&apos;s trajectory in the call to %2()</translation>
    </message>
    <message>
        <source>Reamostragem</source>
        <translation>Resampling</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Remoção de Curva</source>
        <translation>Removal of Curve</translation>
    </message>
    <message>
        <source>Remoção de Grupo de Curvas</source>
        <translation>Removal of Curve Group</translation>
    </message>
    <message>
        <source>Remoção de Poço</source>
        <translation>Removal of Well</translation>
    </message>
    <message>
        <source>Remoção de Seção</source>
        <translation>Removal of Section</translation>
    </message>
    <message>
        <source>Remoção de Zona</source>
        <translation>Removal of Zone</translation>
    </message>
    <message>
        <source>Remoção de atributo</source>
        <translation>Removal of attribute</translation>
    </message>
    <message>
        <source>Remoção de dado geográfico</source>
        <translation>Removal of geographic data</translation>
    </message>
    <message>
        <source>Remoção de grupo de atributos</source>
        <translation>Removal of attribute group</translation>
    </message>
    <message>
        <source>Remoção de linhas em grupo de curvas</source>
        <translation>Removal of rows from curve group</translation>
    </message>
    <message>
        <source>Renomeação de dado geográfico</source>
        <translation>Renaming of geographic data</translation>
    </message>
    <message>
        <source>Script de Undo indisponível.</source>
        <translation>Undo script not available.</translation>
    </message>
    <message>
        <source>Tipo inválido em chamada a createCurve()</source>
        <translation>Invalid type in the call to createCurve()</translation>
    </message>
    <message>
        <source>Tipo inválido em chamada a createIndex()</source>
        <translation>Invalid type in the call to createIndex()</translation>
    </message>
    <message>
        <source>Unificação de curvas</source>
        <translation>Merging of curves</translation>
    </message>
    <message>
        <source>Valor NA é inválido em chamada a insert()</source>
        <translation>NA value is invalid in the call to insert()</translation>
    </message>
    <message>
        <source>Valor NA é inválido em chamada a replace()</source>
        <translation>NA value is invalid in the call to replace()</translation>
    </message>
    <message>
        <source>__index metamethod: Objeto não possui metatable</source>
        <translation>__index metamethod: object has no metatable</translation>
    </message>
    <message>
        <source>addAttribute() chamada com atributo inválido</source>
        <translation>addAttribute() called with an invalid attribute</translation>
    </message>
    <message>
        <source>addAttributeGroup() chamada com grupo inválido</source>
        <translation>addAttributeGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>addCurve() chamada com curva inválida</source>
        <translation>addCurve() called with an invalid curve</translation>
    </message>
    <message>
        <source>addCurveGroup() chamada com grupo inválido</source>
        <translation>addCurveGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>addWell() chamada com Poço inválido</source>
        <translation>addWell() called with an invalid well</translation>
    </message>
    <message>
        <source>addZone() chamada com zona inválida</source>
        <translation>addZone() called with an invalid zone</translation>
    </message>
    <message>
        <source>createAttribute() chamada com valor inválido</source>
        <translation>createAttribute() called with an invalid value</translation>
    </message>
    <message>
        <source>indexRange() chamada com índice inválido</source>
        <translation>indexRange() called with an invalid index</translation>
    </message>
    <message>
        <source>nextTagId() chamada com a tag inválida</source>
        <translation>nextTagId() called with an invalid tag</translation>
    </message>
    <message>
        <source>removeAttribute() chamada com atributo inválido</source>
        <translation>removeAttribute() called with an invalid attribute</translation>
    </message>
    <message>
        <source>removeAttributeGroup() chamada com grupo inválido</source>
        <translation>removeAttributeGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>removeCurve() chamada com curva inválida</source>
        <translation>removeCurve() called with an invalid curve</translation>
    </message>
    <message>
        <source>removeCurveGroup() chamada com grupo inválido</source>
        <translation>removeCurveGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>removeWell() chamada com Poço inválido</source>
        <translation>removeWell() called with an invalid well</translation>
    </message>
    <message>
        <source>removeZone() chamada com zona inválida</source>
        <translation>removeZone() called with an invalid zone</translation>
    </message>
    <message>
        <source>setAttribute() chamada com valor inválido</source>
        <translation>setAttribute() called with an invalid value</translation>
    </message>
    <message>
        <source>setAttributeGroup() chamada com grupo inválido</source>
        <translation>setAttributeGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>setGlobalAttributeGroup() chamada com grupo inválido</source>
        <translation>setGlobalAttributeGroup() called with an invalid group</translation>
    </message>
    <message>
        <source>O índice %1 pertence ao grupo de curvas %2.</source>
        <translation>Index %1 belongs to curve group %2.</translation>
    </message>
    <message>
        <source>O índice %1 tem %2 valores e o grupo de curvas %3 tem %4 linhas.</source>
        <translation>Index %1 has %2 values and curve group %3 has %4 rows.</translation>
    </message>
    <message>
        <source>setIndex() chamada com índice inválido</source>
        <translation>setIndex() called with an invalid index</translation>
    </message>
    <message>
        <source>setLimits() chamada com valores inválidos. Limite inicial deve ser menor que o final.</source>
        <translation>setLimits() called with invalid values. The start limit must be less than the end limit.</translation>
    </message>
    <message>
        <source>setLimits() chamada com limite inválido: %1</source>
        <translation>setLimits() called with an invalid limit: %1</translation>
    </message>
    <message>
        <source>setCoord() chamada com coordenada inválida: %1</source>
        <translation>setCoord() called with an invalid coordinate: %1</translation>
    </message>
    <message>
        <source>setValue() chamada com valor inválido</source>
        <translation>setValue() called with an invalid value</translation>
    </message>
    <message>
        <source>setWell() chamada com poço inválido</source>
        <translation>setWell() called with an invalid well</translation>
    </message>
    <message>
        <source>values_iterator() chamada com contexto inválido</source>
        <translation>values_iterator() called with an invalid context</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a addRows()</source>
        <translation>Invalid index in the call to addRows()</translation>
    </message>
    <message>
        <source>Tabela inválida na chamada a appendValues()</source>
        <translation>Invalid table in call to appendValues()</translation>
    </message>
    <message>
        <source>Valor inválido na posição %1 em chamada a appendValues()</source>
        <translation>Invalid value at position %1 in call to appendValues()</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a insert()</source>
        <translation>Invalid index in the call to insert()</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a remove()</source>
        <translation>Invalid index in the call to remove()</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a removeRows()</source>
        <translation>Invalid index in the call to removeRows()</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a replace()</source>
        <translation>Invalid index in the call to replace()</translation>
    </message>
    <message>
        <source>Índice inválido na chamada a setValid()</source>
        <translation>Invalid index in the call to setValid()</translation>
    </message>
    <message>
        <source>Renomeação de seção</source>
        <translation>Section rename</translation>
    </message>
    <message>
        <source>Renomeação de poço</source>
        <translation>Well rename</translation>
    </message>
    <message>
        <source>Criação de novos marcadores</source>
        <translation>Creation of new markers</translation>
    </message>
    <message>
        <source>Alteração da profundidade de um marcador</source>
        <translation>Change of a marker depth</translation>
    </message>
    <message>
        <source>Inclusão de tipos a um marcador</source>
        <translation>Addition of types to a marker</translation>
    </message>
    <message>
        <source>Criação de uma camada</source>
        <translation>Creation of a layer</translation>
    </message>
    <message>
        <source>Inclusão de tipos a uma camada</source>
        <translation>Addition of types to a layer</translation>
    </message>
</context>
<context>
    <name>QtBaseModel</name>
    <message>
        <source>Não existem colunas suficientes para transferir o texto para o local desejado. Deseja adicionar as colunas necessárias, em vez de truncar o texto?</source>
        <translation>There are not enough columns to move the text to the chosen place. Do you want to add the columns needed instead of truncating the text?</translation>
    </message>
    <message>
        <source>Não existem linhas suficientes para transferir o texto para o local desejado. Deseja adicionar as linhas necessárias, em vez de truncar o texto?</source>
        <translation>There are not enough rows to move the text to the chosen place. Do you want to add the rows needed instead of truncating the text?</translation>
    </message>
    <message>
        <source>Não há colunas suficientes...</source>
        <translation>Not enough columns...</translation>
    </message>
    <message>
        <source>Não há linhas suficientes...</source>
        <translation>Not enough rows...</translation>
    </message>
    <message>
        <source>Tabela não permite a inserção de linhas.</source>
        <translation>The table does not allow inserting rows.</translation>
    </message>
    <message>
        <source>Tabela não suporta os dados desejados.</source>
        <translation>The table does not support the data wanted.</translation>
    </message>
</context>
<context>
    <name>QtCheckListDlg</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Selecionar / Deselecionar todos</source>
        <translation>Select / Deselect all</translation>
    </message>
    <message>
        <source>Selecionar:</source>
        <translation>Select:</translation>
    </message>
</context>
<context>
    <name>QtColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Dark cyan</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Dark gray</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Dark magenta</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Light gray</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>New color</source>
        <translation>New color</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Amarelo escuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Azul escuro</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Ciano escuro</source>
        <translation>Dark cyan</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Cinza claro</source>
        <translation>Light gray</translation>
    </message>
    <message>
        <source>Cinza escuro</source>
        <translation>Dark gray</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta escuro</source>
        <translation>Dark magenta</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Verde escuro</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Vermelho escuro</source>
        <translation>Dark red</translation>
    </message>
</context>
<context>
    <name>QtColorPickerPopup</name>
    <message>
        <source>Mais...</source>
        <translation>More...</translation>
    </message>
</context>
<context>
    <name>QtCopyPaste</name>
    <message>
        <source>A célula selecionada não pode ser alvo desse tipo de operação. Por favor, selecione outra célula.</source>
        <translation>The selected cell cannot be the target of this kind of operation. Please select another cell.</translation>
    </message>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
</context>
<context>
    <name>QtDocumentManager</name>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1 modificado!</source>
        <translation>%1 modified!</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Abrir %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Arquivos texto (*.txt);;Todos os arquivos (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Deseja salvar as alterações?</source>
        <translation>Do you want to save the changes?</translation>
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
        <source>Erro salvando %1</source>
        <translation>Error saving %1</translation>
    </message>
    <message>
        <source>Limpar histórico</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Salvar %1</source>
        <translation>Save %1</translation>
    </message>
    <message>
        <source>Todos os arquivos (*.*)</source>
        <translation>All files (*.*)</translation>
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
        <translation>txt</translation>
    </message>
</context>
<context>
    <name>QtListSelectionDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>QtLogDlg</name>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>defina a descricao do log</source>
        <translation>set the log&apos;s description</translation>
    </message>
    <message>
        <source>defina o titulo</source>
        <translation>set the title</translation>
    </message>
</context>
<context>
    <name>QtNewKeyValueDlg</name>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Novo atributo</source>
        <translation>New attribute</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Templates:</source>
        <translation>Templates:</translation>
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
        <source>
Se o projeto não está mais aberto em %1 (o programa parou sem fechá-lo), remova o arquivo %2.</source>
        <translation>
If the project is no longer open on %1 (the program stopped without closing it), remove the file %2.</translation>
    </message>
    <message>
        <source>Erro criando arquivo %1</source>
        <translation>Error creating file %1</translation>
    </message>
    <message>
        <source>%1 não é um arquivo comum e não pode ser a base de dados do projeto.</source>
        <translation>%1 is not a regular file and cannot be the project&apos;s database.</translation>
    </message>
    <message>
        <source>%1 não é um diretório e não pode ser o diretório de dados do projeto.</source>
        <translation>%1 is not a folder and cannot be the project&apos;s data folder.</translation>
    </message>
    <message>
        <source>outro usuário</source>
        <translation>another user</translation>
    </message>
    <message>
        <source>A base de dados %1 já está aberta por %2 no computador %3 (%4, processo %5) e não será aberta aqui para gravação.
Feche o projeto lá antes: duas janelas gravando o mesmo projeto perderiam as alterações uma da outra.</source>
        <translation>The database %1 is already open by %2 on the computer %3 (%4, process %5) and will not be opened here for writing.
Close the project there first: two windows writing the same project would lose each other&apos;s changes.</translation>
    </message>
    <message>
        <source>Erro criando o arquivo de trava %1 do projeto.</source>
        <translation>Error creating the project&apos;s lock file %1.</translation>
    </message>
    <message>
        <source>o projeto pode ser consultado, mas suas alterações não poderão ser salvas nele. Use &quot;Salvar como&quot; para gravá-lo em outro lugar.</source>
        <translation>the project can be viewed, but its changes cannot be saved in it. Use &quot;Save as&quot; to write it elsewhere.</translation>
    </message>
    <message>
        <source>O diretório %1 do projeto é somente leitura: %2</source>
        <translation>The project&apos;s folder %1 is read-only: %2</translation>
    </message>
    <message>
        <source>A base de dados %1 do projeto é somente leitura: %2</source>
        <translation>The project&apos;s database %1 is read-only: %2</translation>
    </message>
    <message>
        <source>

Erro removendo estrutura de armazenamento criada: %1
</source>
        <translation>

Error removing the storage structure that was created: %1
</translation>
    </message>
    <message>
        <source>Arquivo %1 não encontrado</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Criar projeto</source>
        <translation>Create project</translation>
    </message>
    <message>
        <source>Erro criando cópia de segurança %1 antes da atualização:
%2</source>
        <translation>Error creating the backup copy %1 before the update:
%2</translation>
    </message>
    <message>
        <source>Erro criando diretório %1</source>
        <translation>Error creating folder %1</translation>
    </message>
    <message>
        <source>Erro removendo arquivo anterior %1</source>
        <translation>Error removing the previous file %1</translation>
    </message>
    <message>
        <source>Erro removendo base de dados %1</source>
        <translation>Error removing database %1</translation>
    </message>
    <message>
        <source>Erro removendo diretório %1</source>
        <translation>Error removing folder %1</translation>
    </message>
    <message>
        <source>Erro salvando base de dados: nenhuma base aberta.</source>
        <translation>Error saving the database: no database open.</translation>
    </message>
    <message>
        <source>Erro: Base a ser criada não pode sobrescrever base de dados corrente.</source>
        <translation>Error: the database to create cannot overwrite the current database.</translation>
    </message>
    <message>
        <source>Erro: a base de dados %1 já existe e não será sobrescrita.
Escolha outro nome ou remova o projeto existente antes.</source>
        <translation>Error: the database %1 already exists and will not be overwritten.
Choose another name or remove the existing project first.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe e será apagado.
Todos os dados nele contidos serão perdidos.

Deseja apagá-lo?</source>
        <translation>The file %1 already exists and will be deleted.
All the data it holds will be lost.

Do you want to delete it?</translation>
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation>Operation cancelled by the user.</translation>
    </message>
    <message>
        <source>Parâmetro dbDir ausente.</source>
        <translation>Parameter dbDir missing.</translation>
    </message>
    <message>
        <source>Parâmetro dbDir/dbFileName contém paths relativos e projectBasePath ausente.</source>
        <translation>Parameter dbDir/dbFileName holds relative paths and projectBasePath is missing.</translation>
    </message>
    <message>
        <source>Parâmetro dbFileName ausente.</source>
        <translation>Parameter dbFileName missing.</translation>
    </message>
    <message>
        <source>a cópia não pôde ser gravada no disco</source>
        <translation>the copy could not be written to the disk</translation>
    </message>
    <message>
        <source>Erro removendo arquivo %1</source>
        <translation>Error removing the file %1</translation>
    </message>
</context>
<context>
    <name>SaveAsOptionsDlg</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O projeto atual possui referências a %1.&lt;/p&gt;&lt;p&gt;Se desejado, estes arquivos &lt;span style=&quot; font-weight:600;&quot;&gt;podem ser incorporados no novo projeto&lt;/span&gt; a ser salvo, através das opções abaixo. Isto pode ser útil se o projeto for ser copiado para outro ambiente sem acesso aos arquivos referenciados pelo projeto atual. &lt;/p&gt;&lt;p&gt;Para consultar a lista dos arquivos referenciados, cancele a operação atual e utilize a opção de menu &lt;span style=&quot; font-weight:600;&quot;&gt;&apos;Projeto/Propriedades&apos;&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The current project refers to %1.&lt;/p&gt;&lt;p&gt;If desired, these files &lt;span style=&quot; font-weight:600;&quot;&gt;can be included in the new project&lt;/span&gt; being saved, through the options below. This can be useful if the project will be copied to another environment without access to the files the current project refers to. &lt;/p&gt;&lt;p&gt;To see the list of referenced files, cancel the current operation and use the menu option &lt;span style=&quot; font-weight:600;&quot;&gt;&apos;Project/Properties&apos;&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IconLabel</source>
        <translation>IconLabel</translation>
    </message>
    <message>
        <source>Incluir arquivos ligados</source>
        <translation>Include linked files</translation>
    </message>
    <message>
        <source>Incluir arquivos presentes no diretório do usuário</source>
        <translation>Include files present in the user folder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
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
        <source>A senha informada está diferente de sua confirmação. Por favor, verificar os dados informados.</source>
        <translation>The password differs from its confirmation. Please check what you typed.</translation>
    </message>
    <message>
        <source>Campos obrigatórios</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmar senha:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Permitir acesso somente para leitura sem uso da senha</source>
        <translation>Allow read-only access without the password</translation>
    </message>
    <message>
        <source>Por favor preencher os campos obrigatórios.</source>
        <translation>Please fill in the required fields.</translation>
    </message>
    <message>
        <source>Proteger acesso ao projeto com senha</source>
        <translation>Protect access to the project with a password</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>SecurityDlg</name>
    <message>
        <source> ou clique em &quot;Cancelar&quot; para acessar o projeto somente para leitura.</source>
        <translation> or click &quot;Cancel&quot; to open the project read-only.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Operação bloqueada...</source>
        <translation>Operation blocked...</translation>
    </message>
    <message>
        <source>Para realizar essa ação, é necessário a senha do projeto &quot;%1&quot;. Por favor informe a senha.</source>
        <translation>This action needs the password of the project &quot;%1&quot;. Please give the password.</translation>
    </message>
    <message>
        <source>Senha incorreta!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>Ui::QtKeyValueTableWidget</name>
    <message>
        <source>Atributos presentes apenas em alguns objetos</source>
        <translation>Attributes present in only some objects</translation>
    </message>
    <message>
        <source>Atributos presentes em todos os objetos</source>
        <translation>Attributes present in all objects</translation>
    </message>
    <message>
        <source>Cores de fundo</source>
        <translation>Background colours</translation>
    </message>
    <message>
        <source>Criar novo atributo</source>
        <translation>Create new attribute</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mostrar/ocultar legenda</source>
        <translation>Show/hide legend</translation>
    </message>
    <message>
        <source>Remover atributos selecionados</source>
        <translation>Remove the selected attributes</translation>
    </message>
    <message>
        <source>Tabela para edição de atributos. Atributos definidos pelo sistema não podem ser removidos nem ter o seu nome modificado.</source>
        <translation>Table for editing attributes. Attributes defined by the system cannot be removed nor renamed.</translation>
    </message>
</context>
<context>
    <name>UserConfig</name>
    <message>
        <source>Erro carregando arquivo de configuração:
%1</source>
        <translation>Error loading the configuration file:
%1</translation>
    </message>
    <message>
        <source>Erro obtendo tabela de parâmetros</source>
        <translation>Error getting the parameter table</translation>
    </message>
    <message>
        <source>dd-MMM-yyyy hh:mm</source>
        <translation>dd-MMM-yyyy hh:mm</translation>
    </message>
</context>
<context>
    <name>FileCopyDlg</name>
    <message>
        <source>Título - Preencher em runtime</source>
        <translation>Title - filled in at run time</translation>
    </message>
    <message>
        <source>( /caminho/do/arquivo.shp )</source>
        <translation>( /path/of/the/file.shp )</translation>
    </message>
    <message>
        <source>Arquivos importados: 1 / 5</source>
        <translation>Files imported: 1 / 5</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PdmfmFileCopyDlg</name>
    <message>
        <source>Copiando arquivos...</source>
        <translation>Copying files...</translation>
    </message>
    <message>
        <source>Copiando arquivos</source>
        <translation>Copying files</translation>
    </message>
    <message>
        <source>Arquivos copiados: %1/%2</source>
        <translation>Files copied: %1/%2</translation>
    </message>
</context>
<context>
    <name>ProjectTreeContextMenus</name>
    <message>
        <source>Visualizar como</source>
        <translation>View as</translation>
    </message>
</context>
<context>
    <name>ProjectTreeCurveGroupItem</name>
    <message>
        <source>Índice:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>
  Unidade: %1</source>
        <translation>
  Unit: %1</translation>
    </message>
    <message>
        <source>
  Semântica: %2</source>
        <translation>
  Semantic: %2</translation>
    </message>
    <message>
        <source>
  Menor valor: %1
  Maior valor: %2</source>
        <translation>
  Lowest value: %1
  Highest value: %2</translation>
    </message>
    <message>
        <source>Renomeação de grupo de curvas</source>
        <translation>Curve group rename</translation>
    </message>
    <message>
        <source>em %1</source>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>ProjectTreeCurveItem</name>
    <message>
        <source>
Semântica: %1</source>
        <translation>
Semantic: %1</translation>
    </message>
    <message>
        <source>Unidade: %2</source>
        <translation>Unit: %2</translation>
    </message>
    <message>
        <source>Unidade: %1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>
Descrição: %1</source>
        <translation>
Description: %1</translation>
    </message>
    <message>
        <source>Renomeação de curva</source>
        <translation>Curve rename</translation>
    </message>
    <message>
        <source>em %1</source>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>ProjectTreeGeoDataRootItem</name>
    <message>
        <source>Dados Geográficos</source>
        <translation>Geographic data</translation>
    </message>
</context>
<context>
    <name>ProjectTreeImageItem</name>
    <message>
        <source>Alteração do nome da imagem.</source>
        <translation>Image rename.</translation>
    </message>
</context>
<context>
    <name>ProjectTreeImageRootItem</name>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Alteração da localização de imagens.</source>
        <translation>Change of image location.</translation>
    </message>
</context>
<context>
    <name>ProjectTreeMarkerRootItem</name>
    <message>
        <source>Camadas</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Marcadores</source>
        <translation>Markers</translation>
    </message>
</context>
<context>
    <name>ProjectTreeModel</name>
    <message>
        <source>Erro ao tentar carregar %1 objetos.
Apenas %2 objetos foram carregados com sucesso

Erro associado com a primeira falha:
%3</source>
        <translation>Error loading %1 objects.
Only %2 objects were loaded

Error of the first failure:
%3</translation>
    </message>
    <message>
        <source>Erro ao tentar carregar %1 objetos.
Nenhum objeto foi carregado.

Erro associado com a primeira falha:
%3</source>
        <translation>Error loading %1 objects.
No object was loaded.

Error of the first failure:
%3</translation>
    </message>
    <message>
        <source>Já existe outro poço com este mesmo nome.</source>
        <translation>Another well has this name.</translation>
    </message>
    <message>
        <source>Já existe outra seção com este mesmo nome.</source>
        <translation>Another section has this name.</translation>
    </message>
    <message>
        <source>Já existe outro grupo de curvas com este mesmo nome para o poço corrente.</source>
        <translation>Another curve group of this well has this name.</translation>
    </message>
    <message>
        <source>Já existe outra curva com este mesmo nome no grupo de curvas corrente.</source>
        <translation>Another curve of this curve group has this name.</translation>
    </message>
    <message>
        <source>Já existe outro modelo com este mesmo nome para o projeto corrente.</source>
        <translation>Another model of this project has this name.</translation>
    </message>
    <message>
        <source>Já existe outro modelo com este mesmo nome para o poço corrente.</source>
        <translation>Another model of this well has this name.</translation>
    </message>
    <message>
        <source>Já existe outra zona com este mesmo nome.</source>
        <translation>Another zone has this name.</translation>
    </message>
    <message>
        <source>Já existe outra imagem com este mesmo nome.</source>
        <translation>Another image has this name.</translation>
    </message>
    <message>
        <source>Já existe outro dado geográfico com este mesmo nome.</source>
        <translation>Another geographic data set has this name.</translation>
    </message>
    <message>
        <source>Já existe outro tipo de marcador com o mesmo nome.</source>
        <translation>Another marker type has this name.</translation>
    </message>
    <message>
        <source>Já existe outro marcador com o mesmo nome.</source>
        <translation>Another marker has this name.</translation>
    </message>
    <message>
        <source>Já existe outro tipo de camada com o mesmo nome.</source>
        <translation>Another layer type has this name.</translation>
    </message>
    <message>
        <source>Já existe outra camada com o mesmo nome.</source>
        <translation>Another layer has this name.</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Nome não pode ser vazio!</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>Nome inválido!
%1</source>
        <translation>Invalid name!
%1</translation>
    </message>
    <message>
        <source>Erro carregando dados</source>
        <translation>Error loading data</translation>
    </message>
</context>
<context>
    <name>ProjectTreeSectionRootItem</name>
    <message>
        <source>Seções</source>
        <translation>Sections</translation>
    </message>
</context>
<context>
    <name>ProjectTreeWellRootItem</name>
    <message>
        <source>Poços</source>
        <translation>Wells</translation>
    </message>
</context>
<context>
    <name>ProjectTreeZoneGroupItem</name>
    <message>
        <source>Zonas petrofísicas</source>
        <translation>Petrophysical zones</translation>
    </message>
</context>
<context>
    <name>ProjectTreeZoneItem</name>
    <message>
        <source>Renomeação de zona</source>
        <translation>Zone rename</translation>
    </message>
    <message>
        <source>em %1</source>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>ZoneWellManager</name>
    <message>
        <source>Zonas existentes: %1 

</source>
        <translation>Existing zones: %1 

</translation>
    </message>
    <message>
        <source>Nome da nova zona: </source>
        <translation>Name of the new zone: </translation>
    </message>
    <message>
        <source>Criar zona...</source>
        <translation>Create zone...</translation>
    </message>
    <message>
        <source>Nome da nova zona:</source>
        <translation>Name of the new zone:</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Nome não pode ser vazio!</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>Já existe outra zona com este mesmo nome.</source>
        <translation>Another zone has this name.</translation>
    </message>
    <message>
        <source>Adição de nova zona</source>
        <translation>New zone</translation>
    </message>
</context>
<context>
    <name>PdmfmUndoImage</name>
    <message>
        <source>Remoção de imagem</source>
        <translation>Image removal</translation>
    </message>
</context>
<context>
    <name>PdmMarkerManagerBase</name>
    <message>
        <source>Visualizar como</source>
        <translation>Show as</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>O caractere &quot;%1&quot; não pode ser usado para definir um tipo.</source>
        <translation>The character &quot;%1&quot; cannot be used in a type.</translation>
    </message>
    <message>
        <source>Selecione um tipo já existente ou defina um novo.</source>
        <translation>Select an existing type or define a new one.</translation>
    </message>
    <message>
        <source>O Nome deve ser definido.</source>
        <translation>The name must be given.</translation>
    </message>
    <message>
        <source>Já existe no projeto um objeto com o mesmo nome e tipo definidos.</source>
        <translation>The project already has an object with this name and type.</translation>
    </message>
    <message>
        <source>Tipos</source>
        <translation>Types</translation>
    </message>
</context>
<context>
    <name>PdmMarkerManager</name>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>_Topo</source>
        <translation>_Top</translation>
    </message>
    <message>
        <source>_Base</source>
        <translation>_Base</translation>
    </message>
    <message>
        <source>datum do poço incompleto</source>
        <translation>incomplete well datum</translation>
    </message>
    <message>
        <source>PDM: catálogo de marcadores sem projeto.</source>
        <translation>PDM: marker catalogue without a project.</translation>
    </message>
    <message>
        <source>PDM: o grupo &quot;%1&quot; não pôde ser criado: %2</source>
        <translation>PDM: the group &quot;%1&quot; could not be created: %2</translation>
    </message>
    <message>
        <source>PDM: o grupo &quot;%1&quot; não pôde ser lido: %2</source>
        <translation>PDM: the group &quot;%1&quot; could not be read: %2</translation>
    </message>
    <message>
        <source>PDM: o grupo &quot;%1&quot; não tem a coluna &quot;%2&quot; esperada.</source>
        <translation>PDM: the group &quot;%1&quot; lacks the expected column &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sem Tipo</source>
        <translation>No Type</translation>
    </message>
    <message>
        <source>Novo Marcador</source>
        <translation>New Marker</translation>
    </message>
    <message>
        <source>Alteração de marcador</source>
        <translation>Marker change</translation>
    </message>
    <message>
        <source>Já existe um marcador com o nome especificado. Será adicionado um novo tipo a ele.</source>
        <translation>A marker with this name exists already. A new type will be added to it.</translation>
    </message>
    <message>
        <source>PDM: profundidade inválida.</source>
        <translation>PDM: invalid depth.</translation>
    </message>
    <message>
        <source>PDM: a trajetória do poço não alcança esta profundidade vertical.</source>
        <translation>PDM: the well's trajectory does not reach this vertical depth.</translation>
    </message>
    <message>
        <source>PDM: marcador ou poço inexistente.</source>
        <translation>PDM: no such marker or well.</translation>
    </message>
</context>
<context>
    <name>PdmLayerManager</name>
    <message>
        <source>PDM: o grupo &quot;%1&quot; não pôde ser lido: %2</source>
        <translation>PDM: the group &quot;%1&quot; could not be read: %2</translation>
    </message>
    <message>
        <source>PDM: o grupo &quot;%1&quot; não tem a coluna &quot;%2&quot; esperada.</source>
        <translation>PDM: the group &quot;%1&quot; lacks the expected column &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sem Tipo</source>
        <translation>No Type</translation>
    </message>
    <message>
        <source>Nova Camada</source>
        <translation>New Layer</translation>
    </message>
    <message>
        <source>Alteração de camada</source>
        <translation>Layer change</translation>
    </message>
    <message>
        <source>Já existe uma camada com o nome especificado. Será adicionado um novo tipo a ela.</source>
        <translation>A layer with this name exists already. A new type will be added to it.</translation>
    </message>
</context>
<context>
    <name>PdmuLayerCommand::SetMarkerByName</name>
    <message>
        <source>Definição de marcador associado a uma camada</source>
        <translation>Setting of a layer&apos;s marker</translation>
    </message>
</context>
<context>
    <name>ProjectTreeMarkerItem</name>
    <message>
        <source>Tipos:
</source>
        <translation>Types:
</translation>
    </message>
    <message>
        <source>
Tipos:
</source>
        <translation>
Types:
</translation>
    </message>
</context>
  <context>
    <name>ApplicationDisplayOrgPrompter</name>
    <message>
      <source>Tipo de visualizador</source>
      <translation>Display type</translation>
    </message>
    <message>
      <source>Escolha o tipo de visualizador:</source>
      <translation>Choose the display type:</translation>
    </message>
    <message>
      <source>Template de página</source>
      <translation>Page template</translation>
    </message>
    <message>
      <source>Escolha o template da página:</source>
      <translation>Choose the page template:</translation>
    </message>
  </context>
<context>
    <name>CommandsSyntaxMenu</name>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
</context>
<context>
    <name>FunctionsSyntaxMenu</name>
    <message>
        <source>Func. p/ strings</source>
        <translation>String functions</translation>
    </message>
    <message>
        <source>Func. p/ tabelas</source>
        <translation>Table functions</translation>
    </message>
    <message>
        <source>Func. matemáticas</source>
        <translation>Math functions</translation>
    </message>
    <message>
        <source>Func. I/O</source>
        <translation>I/O functions</translation>
    </message>
    <message>
        <source>Funções</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>EnvFunctionsSyntaxMenu</name>
    <message>
        <source>Funções</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>LuaCommandSyntaxMenuItems</name>
    <message>
        <source>if _condicao_ then
  _comandos_
end
</source>
        <translation>if _condition_ then
  _commands_
end
</translation>
    </message>
    <message>
        <source>if _condicao_ then
  _comandos_
else
  _comandos_
end
</source>
        <translation>if _condition_ then
  _commands_
else
  _commands_
end
</translation>
    </message>
    <message>
        <source>if _condicao_ then
  _comandos_
elseif _condicao_ then
  _comandos_
else
  _comandos_
end
</source>
        <translation>if _condition_ then
  _commands_
elseif _condition_ then
  _commands_
else
  _commands_
end
</translation>
    </message>
    <message>
        <source>(_condicao_ and _condicao_)</source>
        <translation>(_condition_ and _condition_)</translation>
    </message>
    <message>
        <source>(_condicao_ or _condicao_)</source>
        <translation>(_condition_ or _condition_)</translation>
    </message>
    <message>
        <source>not(_condicao_)</source>
        <translation>not(_condition_)</translation>
    </message>
    <message>
        <source>for numérico</source>
        <translation>numeric for</translation>
    </message>
    <message>
        <source>for _var_ = _valorInicial_, _valorFinal_, _passo_ do
  _comandos_
end
</source>
        <translation>for _var_ = _initialValue_, _finalValue_, _step_ do
  _commands_
end
</translation>
    </message>
    <message>
        <source>for i, v in ipairs(_tabela_) do
  _comandos_
end
</source>
        <translation>for i, v in ipairs(_table_) do
  _commands_
end
</translation>
    </message>
    <message>
        <source>for i, v in pairs(_tabela_) do
  _comandos_
end
</source>
        <translation>for i, v in pairs(_table_) do
  _commands_
end
</translation>
    </message>
    <message>
        <source>while _condicao_ do
  _comandos_
end
</source>
        <translation>while _condition_ do
  _commands_
end
</translation>
    </message>
    <message>
        <source>repeat
  _comandos_
until _condicao_
</source>
        <translation>repeat
  _commands_
until _condition_
</translation>
    </message>
    <message>
        <source>function _nome_ (_parametros_)

end
</source>
        <translation>function _name_ (_parameters_)

end
</translation>
    </message>
    <message>
        <source>local function _nome_ (_parametros_)

end
</source>
        <translation>local function _name_ (_parameters_)

end
</translation>
    </message>
    <message>
        <source>return _valores_
</source>
        <translation>return _values_
</translation>
    </message>
</context>
<context>
    <name>SelectDataDlg</name>
    <message>
        <source>Selecionar dados</source>
        <translation>Select data</translation>
    </message>
</context>
<context>
    <name>DisplayGeoInterface</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O mapa não pode ser aberto.
%1</source>
        <translation>The map cannot be opened.
%1</translation>
    </message>
</context>
<context>
    <name>DisplayMultiCrossPlotBaseInterface</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhuma das curvas selecionadas pode ser exibida no gráfico: são curvas sem valores numéricos.</source>
        <translation>None of the selected curves can be shown on the plot: they have no numeric values.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>DisplayModelingStratiInterface</name>
    <message>
        <source>Aviso...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>O estado atual da tabela está inválido!
Só poderá ser salvo o último estado válido da tabela.

Mesmo assim, deseja realmente realizar esta operação?</source>
        <translation>The current state of the table is invalid!
Only the last valid state of the table can be saved.

Do you really want to go on anyway?</translation>
    </message>
</context>
<context>
    <name>DisplayModelingTemperatureInterface</name>
    <message>
        <source>O perfil do modelo %1 não pôde ser montado: um grupo do modelo não foi lido ou a geohistória não tem idades.</source>
        <translation>The profile of model %1 could not be built: a group of the model could not be read or the burial history has no ages.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>a cota de disco do usuário acabou</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>sem permissão de gravação</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>o disco é somente leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>erro de E/S do disco</source>
        <translation>disk I/O error</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>O disco não confirmou a gravação do arquivo %1: %2. Nada foi gravado.</source>
        <translation>The disk did not confirm the writing of the file %1: %2. Nothing was saved.</translation>
    </message>
</context>
</TS>
