<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmfmImageManager</name>
    <message>
        <source>imagem não encontrada</source>
        <translation>image not found</translation>
    </message>
    <message>
        <source>os limites da imagem não estão definidos</source>
        <translation>the image limits are not defined</translation>
    </message>
    <message>
        <source>os limites da imagem não estão definidos em unidades compatíveis com as do gráfico</source>
        <translation>the image limits are not defined in units compatible with those of the chart</translation>
    </message>
</context>
<context>
    <name>PdmfmFileManager</name>
    <message>
        <source>Arquivo (%1) já se encontra cadastrado no projeto</source>
        <translation>File (%1) is already registered in the project</translation>
    </message>
    <message>
        <source>Arquivo a ser copiado possui nome inválido (%1)</source>
        <translation>The file to be copied has an invalid name (%1)</translation>
    </message>
    <message>
        <source>Arquivo associado com tag %1 não está cadastrado.</source>
        <translation>File associated with tag %1 is not registered.</translation>
    </message>
    <message>
        <source>Aviso:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Caminho inválido para o arquivo %1 (%2)</source>
        <translation>Invalid path for file %1 (%2)</translation>
    </message>
    <message>
        <source>Erro criando diretório %1</source>
        <translation>Error creating folder %1</translation>
    </message>
    <message>
        <source>Erro decodificando localização do arquivo %1 (%2)</source>
        <translation>Error decoding the location of file %1 (%2)</translation>
    </message>
    <message>
        <source>Erro obtendo localização para onde o arquivo (%1) deve ser copiado</source>
        <translation>Error getting the location the file (%1) is to be copied to</translation>
    </message>
    <message>
        <source>Erro removendo arquivo %1
</source>
        <translation>Error removing file %1
</translation>
    </message>
    <message>
        <source>Estrutura inválida para dados de arquivos pertencentes ao projeto</source>
        <translation>Invalid structure of the data of the project&apos;s files</translation>
    </message>
    <message>
        <source>Formato de tag inválido: (%1)</source>
        <translation>Invalid tag format: (%1)</translation>
    </message>
    <message>
        <source>Já existe um arquivo de nome %1. Cópia não pode ser efetuada.</source>
        <translation>A file named %1 already exists. The copy cannot be made.</translation>
    </message>
    <message>
        <source>Nome de arquivo inválido (%1).</source>
        <translation>Invalid file name (%1).</translation>
    </message>
    <message>
        <source>Não foi possível encontrar um nome único para o arquivo %1.</source>
        <translation>Could not find a unique name for the file %1.</translation>
    </message>
    <message>
        <source>Tags duplicados encontrados ao carregar lista de arquivos do projeto(%1)</source>
        <translation>Duplicate tags found while loading the project&apos;s file list (%1)</translation>
    </message>
</context>
<context>
    <name>FileCopyThread</name>
    <message>
        <source>Erro abrindo arquivo &apos;%1&apos;.</source>
        <translation>Error opening file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Erro criando arquivo &apos;%1&apos;.</source>
        <translation>Error creating file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Erro escrevendo dados no arquivo &apos;%1&apos;.</source>
        <translation>Error writing data to file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Erro lendo dados do arquivo &apos;%1&apos;.</source>
        <translation>Error reading data from file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation>Operation cancelled by the user.</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Operation cancelled.</translation>
    </message>
</context>
<context>
    <name>PdmfmFileCopier</name>
    <message>
        <source>Copiando arquivos</source>
        <translation>Copying files</translation>
    </message>
    <message>
        <source>Copiando arquivos...</source>
        <translation>Copying files...</translation>
    </message>
    <message>
        <source>Erro cadastrando arquivo &apos;%1&apos;.
%2</source>
        <translation>Error registering file &apos;%1&apos;.
%2</translation>
    </message>
    <message>
        <source>Erro copiando arquivo &apos;%1&apos;.
Arquivo &apos;%2&apos; já existe!</source>
        <translation>Error copying file &apos;%1&apos;.
File &apos;%2&apos; already exists!</translation>
    </message>
    <message>
        <source>Erro copiando arquivo &apos;%1&apos;.
Não foi possível encontrar um nome único para o arquivo &apos;%2&apos;.</source>
        <translation>Error copying file &apos;%1&apos;.
Could not find a unique name for the file &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Erro copiando arquivos</source>
        <translation>Error copying files</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Já existe um arquivo de nome &apos;%1&apos;.
Deseja sobrescrevê-lo?</source>
        <translation>A file named &apos;%1&apos; already exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Não é possível importar o arquivo &apos;%1&apos;, pois o mesmo já se encontra registrado no projeto.</source>
        <translation>The file &apos;%1&apos; cannot be imported because it is already registered in the project.</translation>
    </message>
</context>
<context>
    <name>PdmfmImageManager</name>
    <message>
        <source>O projeto não tem registro de arquivos.</source>
        <translation>The project has no file registry.</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser registrado.</source>
        <translation>The file %1 could not be registered.</translation>
    </message>
    <message>
        <source>Arquivo '%1' não encontrado.</source>
        <translation>File '%1' not found.</translation>
    </message>
    <message>
        <source>Erro ao adicionar imagem</source>
        <translation>Error adding image</translation>
    </message>
    <message>
        <source>Importação de imagem ao projeto</source>
        <translation>Import of an image into the project</translation>
    </message>
    <message>
        <source>Remoção de imagem</source>
        <translation>Image removal</translation>
    </message>
    <message>
        <source>Projeto inválido para as imagens.</source>
        <translation>Invalid project for the images.</translation>
    </message>
    <message>
        <source>O grupo de imagens %1 não tem índice sequencial.</source>
        <translation>The image group %1 has no sequential index.</translation>
    </message>
    <message>
        <source>A coluna %1 do grupo de imagens tem tipo inválido.</source>
        <translation>The column %1 of the image group has an invalid type.</translation>
    </message>
    <message>
        <source>os limites da imagem não formam intervalos</source>
        <translation>the image limits do not form an interval</translation>
    </message>
    <message>
        <source>Não foi possível ler a imagem %1: %2</source>
        <translation>Could not read the image %1: %2</translation>
    </message>
    <message>
        <source>Não foi possivel localizar a imagem</source>
        <translation>Could not find the image</translation>
    </message>
    <message>
        <source>A imagem desta ação não existe mais no projeto; a ação foi retirada da lista de desfazer.</source>
        <translation>The image of this action is no longer in the project; the action was taken off the undo list.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Importação de uma imagem</source>
        <translation>Import of an image</translation>
    </message>
    <message>
        <source>Remoção de uma imagem</source>
        <translation>Removal of an image</translation>
    </message>
    <message>
        <source>Alteração do nome de uma imagem</source>
        <translation>Change of an image name</translation>
    </message>
    <message>
        <source>Atualização dos dados de uma imagem</source>
        <translation>Update of an image data</translation>
    </message>
</context>
</TS>
