<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationImportSource</name>
    <message>
        <source>Verificando a base de dados:</source>
        <translation>Checking the database:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importação de dado(s) de projeto.</source>
        <translation>Import of project data.</translation>
    </message>
    <message>
        <source>Operação cancelada pelo usuário.</source>
        <translation>Operation cancelled by the user.</translation>
    </message>
    <message>
        <source>A base de dados %1 do projeto está danificada; nada foi importado dela.
%2</source>
        <translation>The project&apos;s database %1 is damaged; nothing was imported from it.
%2</translation>
    </message>
    <message>
        <source>A base de dados %1 do projeto não pôde ser verificada; nada foi importado dela.
%2</source>
        <translation>The project&apos;s database %1 could not be checked; nothing was imported from it.
%2</translation>
    </message>
</context>
<context>
    <name>PdmDbSectionDAO</name>
    <message>
        <source>Erro atualizando vértices da seção no poço:
%1</source>
        <translation>Error updating the section vertices on the well:
%1</translation>
    </message>
</context>
<context>
    <name>PdmDbTransaction</name>
    <message>
        <source>Erro durante execução de transação:
%1</source>
        <translation>Error while running a transaction:
%1</translation>
    </message>
</context>
<context>
    <name>PdmDbWriteWatch</name>
    <message>
        <source>Pdm: erro gravando a base de dados %1: %2.
Nada foi gravado e o projeto continua como estava; resolva a causa e salve novamente.</source>
        <translation>Pdm: error writing the database %1: %2.
Nothing was written and the project is as it was; remove the cause and save again.</translation>
    </message>
    <message>
        <source>a base de dados está em uso por outro programa</source>
        <translation>the database is in use by another program</translation>
    </message>
    <message>
        <source>a base de dados é somente leitura</source>
        <translation>the database is read-only</translation>
    </message>
    <message>
        <source>a gravação foi interrompida pelo sistema</source>
        <translation>the save was interrupted by the system</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>erro de E/S</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>memória insuficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>o diário da gravação não pôde ser criado no diretório da base de dados (somente leitura ou inacessível)</source>
        <translation>the save&apos;s journal could not be created in the database&apos;s folder (read-only or inaccessible)</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser aberto ou criado</source>
        <translation>the file could not be opened or created</translation>
    </message>
    <message>
        <source>a base de dados está danificada</source>
        <translation>the database is damaged</translation>
    </message>
    <message>
        <source>o arquivo não é uma base de dados</source>
        <translation>the file is not a database</translation>
    </message>
    <message>
        <source>a operação foi interrompida</source>
        <translation>the operation was interrupted</translation>
    </message>
</context>
<context>
    <name>ProjectDAO</name>
    <message>
        <source>A base de dados foi gravada por uma versão anterior do programa (esquema %1) e precisa ser atualizada para ser lida: abra o projeto, salve-o e tente novamente.</source>
        <translation>The database was written by an earlier version of the program (schema %1) and must be updated to be read: open the project, save it and try again.</translation>
    </message>
</context>
<context>
    <name>ProjectLockFile</name>
    <message>
        <source>
Se o projeto não está mais aberto em %1 (o programa parou sem fechá-lo), remova o arquivo %2.</source>
        <translation>
If the project is no longer open on %1 (the program stopped without closing it), remove the file %2.</translation>
    </message>
    <message>
        <source>A base de dados %1 está aberta ou sendo gravada por %2 (%3): o projeto não foi gravado nela.
Escolha outro lugar, ou feche o projeto lá antes.</source>
        <translation>The database %1 is open or being written by %2 (%3): the project was not written there.
Choose another place, or close the project there first.</translation>
    </message>
    <message>
        <source>A base de dados %1 já está aberta para gravação em outra janela, cujo arquivo de trava %2 não pôde ser lido, e não será aberta aqui para gravação.
Feche o projeto lá antes: duas janelas gravando o mesmo projeto perderiam as alterações uma da outra.</source>
        <translation>The database %1 is already open for writing in another window, whose lock file %2 could not be read, and will not be opened here for writing.
Close the project there first: two windows writing the same project would lose each other&apos;s changes.</translation>
    </message>
    <message>
        <source>A base de dados %1 está aberta para gravação em outra janela, cujo arquivo de trava %2 não pôde ser lido: o projeto não foi gravado nela.
Escolha outro lugar, ou feche o projeto lá antes.</source>
        <translation>The database %1 is open for writing in another window, whose lock file %2 could not be read: the project was not written into it.
Choose another place, or close the project there first.</translation>
    </message>
    <message>
        <source>%1 no computador %2</source>
        <translation>%1 on computer %2</translation>
    </message>
    <message>
        <source>processo %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1, processo %2</source>
        <translation>%1, process %2</translation>
    </message>
    <message>
        <source>O arquivo de trava %1 da base de dados %2 não pôde ser lido (estava vazio ou danificado, como após uma queda de energia) e foi substituído: nenhuma janela deste computador tinha o projeto aberto.</source>
        <translation>The lock file %1 of the database %2 could not be read (it was empty or damaged, as after a power cut) and was replaced: no window of this computer had the project open.</translation>
    </message>
    <message>
        <source>A base de dados %1 já está aberta por %2 (%3) e não será aberta aqui para gravação.
Feche o projeto lá antes: duas janelas gravando o mesmo projeto perderiam as alterações uma da outra.</source>
        <translation>The database %1 is already open by %2 (%3) and will not be opened here for writing.
Close the project there first: two windows writing the same project would lose each other&apos;s changes.</translation>
    </message>
    <message>
        <source>Erro criando o arquivo de trava %1 do projeto.</source>
        <translation>Error creating the project&apos;s lock file %1.</translation>
    </message>
    <message>
        <source>Erro removendo o arquivo de trava %1, deixado por um programa que já não está aberto.</source>
        <translation>Error removing the lock file %1, left by a program that is no longer open.</translation>
    </message>
    <message>
        <source>O arquivo de trava %1 da base de dados %2 não pôde ser lido (está vazio, danificado ou não é um arquivo comum): não se sabe se o projeto está aberto em outra janela.
Se o projeto não está aberto em nenhum outro lugar, remova %1 e abra o projeto novamente.</source>
        <translation>The lock file %1 of the database %2 could not be read (it is empty, damaged or not a regular file): whether the project is open in another window is unknown.
If the project is not open anywhere else, remove %1 and open the project again.</translation>
    </message>
    <message>
        <source>outro usuário</source>
        <translation>another user</translation>
    </message>
    <message>
        <source>A base de dados %1 já está aberta para gravação em outra janela, por outro caminho (outro nome, um link ou uma montagem do mesmo arquivo), e não será aberta aqui para gravação.
Feche o projeto lá antes: duas janelas gravando o mesmo projeto perderiam as alterações uma da outra.</source>
        <translation>The database %1 is already open for writing in another window, by another path (another name, a link or a mount of the same file), and will not be opened for writing here.
Close the project there first: two windows writing the same project would lose each other's changes.</translation>
    </message>
    <message>
        <source>A base de dados %1 está aberta para gravação em outra janela, por outro caminho (outro nome, um link ou uma montagem do mesmo arquivo): o projeto não foi gravado nela.
Escolha outro lugar, ou feche o projeto lá antes.</source>
        <translation>The database %1 is open for writing in another window, by another path (another name, a link or a mount of the same file): the project was not written into it.
Choose another place, or close the project there first.</translation>
    </message>
</context>
<context>
    <name>SQLiteProjectDAO</name>
    <message>
        <source>Abrir projeto</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>O projeto da base de dados %1 foi criado, mas nunca foi salvo (o programa parou antes da primeira gravação): não há dados nele.

Deseja começar o projeto novamente?</source>
        <translation>The project of the database %1 was created but never saved (the program stopped before its first save): it holds no data.

Do you want to start the project again?</translation>
    </message>
    <message>
        <source>O projeto da base de dados %1 foi criado, mas nunca foi salvo: não há dados nele.</source>
        <translation>The project of the database %1 was created but never saved: it holds no data.</translation>
    </message>
    <message>
        <source>O projeto foi salvo, mas o arquivo %1, que marcava o &quot;Salvar como&quot; em andamento, não pôde ser removido (%2). Remova-o quando puder.</source>
        <translation>The project was saved, but the file %1, which marked the &quot;Save as&quot; in progress, could not be removed (%2). Remove it when you can.</translation>
    </message>
    <message>
        <source>O projeto foi salvo na base de dados %1, mas o disco informou um erro ao confirmar a gravação: %2
Verifique o disco antes de continuar.</source>
        <translation>The project was saved in the database %1, but the disk reported an error while confirming the write: %2
Check the disk before going on.</translation>
    </message>
    <message>
        <source>O disco do diretório %1 do projeto está cheio: %2</source>
        <translation>The disk of the project&apos;s folder %1 is full: %2</translation>
    </message>
    <message>
        <source>O projeto da base de dados %1 foi aberto somente para leitura e não pode ser salvo.</source>
        <translation>The project of the database %1 was opened only to be read and cannot be saved.</translation>
    </message>
    <message>
        <source>Verificando a base de dados:</source>
        <translation>Checking the database:</translation>
    </message>
    <message>
        <source>A base de dados %1 do projeto está danificada (%2).
Nada será salvo nela: recupere o projeto de uma cópia de segurança, ou use &quot;Salvar como&quot; para gravar em outro arquivo o que ainda pode ser lido.</source>
        <translation>The project database %1 is damaged (%2).
Nothing will be saved into it: recover the project from a backup, or use &quot;Save as&quot; to write what can still be read to another file.</translation>
    </message>
    <message>
        <source>O diretório %1 do projeto foi removido ou movido depois que o projeto foi aberto; nada foi salvo.
Use &quot;Salvar como&quot; para gravar o projeto em outro lugar.</source>
        <translation>The project folder %1 was removed or moved after the project was opened; nothing was saved.
Use &quot;Save as&quot; to write the project somewhere else.</translation>
    </message>
</context>
<context>
    <name>PdmDb</name>
    <message>
        <source>Pdm: a base de dados %1 foi salva por outra janela ou programa depois que o projeto foi aberto para leitura; o que ela tem agora não é mais lido deste projeto aberto.</source>
        <translation>Pdm: the database %1 was saved by another window or program after the project was opened for reading; what it holds now is no longer read into this open project.</translation>
    </message>
    <message>
        <source>Pdm: erro lendo a base de dados %1.</source>
        <translation>Pdm: error reading the database %1.</translation>
    </message>
</context>
</TS>
