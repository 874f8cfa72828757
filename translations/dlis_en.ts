<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>dlisContext</name>
    <message>
        <source>Operação cancelada pelo uauário.</source>
        <translation>Operation cancelled by the user.</translation>
    </message>
    <message>
        <source>Erro abrindo arquivo de log.</source>
        <translation>Error opening the log file.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo MSG.</source>
        <translation>Out of memory in the MSG module.</translation>
    </message>
    <message>
        <source>Erro decodificando valor: Buffer com tamanho insuficiente.</source>
        <translation>Error decoding a value: buffer too small.</translation>
    </message>
    <message>
        <source>Final de arquivo encontrado.</source>
        <translation>End of file reached.</translation>
    </message>
    <message>
        <source>Erro abrindo arquivo DLIS.</source>
        <translation>Error opening the DLIS file.</translation>
    </message>
    <message>
        <source>Arquivo com tipo invalido de estrutura do VR.</source>
        <translation>File with an invalid VR structure type.</translation>
    </message>
    <message>
        <source>Erro lendo SUL.</source>
        <translation>Error reading the SUL.</translation>
    </message>
    <message>
        <source>VR com versao invalida.</source>
        <translation>VR with an invalid version.</translation>
    </message>
    <message>
        <source>VR com tamanho invalido.</source>
        <translation>VR with an invalid length.</translation>
    </message>
    <message>
        <source>VR com FV invalido.</source>
        <translation>VR with an invalid FV.</translation>
    </message>
    <message>
        <source>Final de arquivo inesperado durante a leitura do VR.</source>
        <translation>Unexpected end of file while reading a VR.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo IO.</source>
        <translation>Out of memory in the IO module.</translation>
    </message>
    <message>
        <source>LRSH ultrapassa limites do VR.</source>
        <translation>LRSH goes past the end of its VR.</translation>
    </message>
    <message>
        <source>LRS com tamanho invalido.</source>
        <translation>LRS with an invalid length.</translation>
    </message>
    <message>
        <source>Tamanho indicado no LRST diferente do indicado no LRSH.</source>
        <translation>Length given in the LRST differs from the one in the LRSH.</translation>
    </message>
    <message>
        <source>CRC invalido.</source>
        <translation>Invalid CRC.</translation>
    </message>
    <message>
        <source>Erro efetuando operacao de SEEK.</source>
        <translation>Error in a SEEK operation.</translation>
    </message>
    <message>
        <source>Erro ao escrever no arquivo.</source>
        <translation>Error writing to the file.</translation>
    </message>
    <message>
        <source>Erro ao escrever SUL.</source>
        <translation>Error writing the SUL.</translation>
    </message>
    <message>
        <source>Tape Mark nao encontrado.</source>
        <translation>Tape mark not found.</translation>
    </message>
    <message>
        <source>Erro lendo do dispositivo.</source>
        <translation>Error reading from the device.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo LR.</source>
        <translation>Out of memory in the LR module.</translation>
    </message>
    <message>
        <source>Final de arquivo inseperado.</source>
        <translation>Unexpected end of file.</translation>
    </message>
    <message>
        <source>LRSH com atributos invalidos.</source>
        <translation>LRSH with invalid attributes.</translation>
    </message>
    <message>
        <source>Erro decodificando o 'Set type' de um EFLR.</source>
        <translation>Error decoding the 'Set type' of an EFLR.</translation>
    </message>
    <message>
        <source>Erro decodificando o 'Ddr' de um IFLR.</source>
        <translation>Error decoding the 'Ddr' of an IFLR.</translation>
    </message>
    <message>
        <source>'Set type' desconhecido ao decodificar EFLR.</source>
        <translation>Unknown 'Set type' while decoding an EFLR.</translation>
    </message>
    <message>
        <source>Erro decodificando atributo.</source>
        <translation>Error decoding an attribute.</translation>
    </message>
    <message>
        <source>Tipo de atributo invalido.</source>
        <translation>Invalid attribute type.</translation>
    </message>
    <message>
        <source>Erro decodificando o nome de um atributo.</source>
        <translation>Error decoding the name of an attribute.</translation>
    </message>
    <message>
        <source>Erro decodificando o numero de valores do atributo ou numero invalido.</source>
        <translation>Error decoding the attribute's number of values, or an invalid number.</translation>
    </message>
    <message>
        <source>Erro decodificando o codigo de representacao do atributo.</source>
        <translation>Error decoding the attribute's representation code.</translation>
    </message>
    <message>
        <source>Erro decodificando a unidade do atributo.</source>
        <translation>Error decoding the attribute's unit.</translation>
    </message>
    <message>
        <source>Erro decodificando valor(es) do atributo.</source>
        <translation>Error decoding the attribute's value(s).</translation>
    </message>
    <message>
        <source>Valor default incompativel com numero de valores e codigo de representacao do atributo.</source>
        <translation>Default value incompatible with the attribute's number of values and representation code.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo OBJ.</source>
        <translation>Out of memory in the OBJ module.</translation>
    </message>
    <message>
        <source>Numero de atributos do objeto maior do que o maximo permitido pela implementacao.</source>
        <translation>The object has more attributes than the implementation allows.</translation>
    </message>
    <message>
        <source>Erro decodificando objeto.</source>
        <translation>Error decoding an object.</translation>
    </message>
    <message>
        <source>Erro decodificando o nome do objeto.</source>
        <translation>Error decoding the object's name.</translation>
    </message>
    <message>
        <source>Erro codificando atributo.</source>
        <translation>Error encoding an attribute.</translation>
    </message>
    <message>
        <source>Erro codificando o template.</source>
        <translation>Error encoding the template.</translation>
    </message>
    <message>
        <source>Erro codificando o objeto.</source>
        <translation>Error encoding the object.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo EFLR</source>
        <translation>Out of memory in the EFLR module</translation>
    </message>
    <message>
        <source>EFLR set vazio</source>
        <translation>Empty EFLR set</translation>
    </message>
    <message>
        <source>Decodificacao de EFLR nao implementada.</source>
        <translation>EFLR decoding not implemented.</translation>
    </message>
    <message>
        <source>FILE_HEDAER_SET ausente no arquivo exportado.</source>
        <translation>FILE_HEADER_SET missing in the exported file.</translation>
    </message>
    <message>
        <source>FILE_HEDAER_SET duplicado no arquivo exportado.</source>
        <translation>FILE_HEADER_SET duplicated in the exported file.</translation>
    </message>
    <message>
        <source>ORIGIN_SET ausente no arquivo exportado.</source>
        <translation>ORIGIN_SET missing in the exported file.</translation>
    </message>
    <message>
        <source>Nao foi possivel codificar dados do frame.</source>
        <translation>Could not encode the frame data.</translation>
    </message>
    <message>
        <source>Numero de Logical Files no arquivo maior do que o maximo suportado.</source>
        <translation>The file has more logical files than supported.</translation>
    </message>
    <message>
        <source>Numero do set não encontrado.</source>
        <translation>Set number not found.</translation>
    </message>
    <message>
        <source>Objeto não encontrado.</source>
        <translation>Object not found.</translation>
    </message>
    <message>
        <source>Set referenciado por um REDUNDANT_SET ou REPLACEMENT_SET nao encontrado.</source>
        <translation>Set referenced by a REDUNDANT_SET or REPLACEMENT_SET not found.</translation>
    </message>
    <message>
        <source>Registro antes de qualquer FILE-HEADER: nao pertence a nenhum Logical File e foi ignorado.</source>
        <translation>Record before any FILE-HEADER: it belongs to no logical file and was skipped.</translation>
    </message>
    <message>
        <source>Tipo desconhecido de IFLR.</source>
        <translation>Unknown IFLR type.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo IFLR</source>
        <translation>Out of memory in the IFLR module</translation>
    </message>
    <message>
        <source>Objeto referenciado pelo DDR nao encontrado.</source>
        <translation>Object referenced by the DDR not found.</translation>
    </message>
    <message>
        <source>Canal referenciado pelo frame nao encontrado.</source>
        <translation>Channel referenced by the frame not found.</translation>
    </message>
    <message>
        <source>Indice do frame nao encontrado.</source>
        <translation>Frame index not found.</translation>
    </message>
    <message>
        <source>Valor nao encontrado.</source>
        <translation>Value not found.</translation>
    </message>
    <message>
        <source>IFLR contem mais dados do que o esperado.</source>
        <translation>IFLR holds more data than expected.</translation>
    </message>
    <message>
        <source>Erro decodificando EOD.</source>
        <translation>Error decoding an EOD.</translation>
    </message>
    <message>
        <source>Tipo invalido de EOD.</source>
        <translation>Invalid EOD type.</translation>
    </message>
    <message>
        <source>EOD duplicado.</source>
        <translation>Duplicated EOD.</translation>
    </message>
    <message>
        <source>Dados recebidos para um canal fechado.</source>
        <translation>Data received for a closed channel.</translation>
    </message>
    <message>
        <source>Dimensao maior que o limite.</source>
        <translation>Dimension larger than the limit.</translation>
    </message>
    <message>
        <source>Curva de indice multidimensional encontrada.</source>
        <translation>Multidimensional index curve found.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo de interface.</source>
        <translation>Out of memory in the interface module.</translation>
    </message>
    <message>
        <source>Canal possui numero de pontos diferente do restante das curvas do frame.</source>
        <translation>The channel has a number of points different from the other curves of the frame.</translation>
    </message>
    <message>
        <source>Erro executando seteuid.</source>
        <translation>Error running seteuid.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo DEP.</source>
        <translation>Out of memory in the DEP module.</translation>
    </message>
    <message>
        <source>Falta de memoria no modulo SPLIT.</source>
        <translation>Out of memory in the SPLIT module.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Numero invalido de atributos.</source>
        <translation>Invalid number of attributes.</translation>
    </message>
    <message>
        <source>Restricao violada.</source>
        <translation>Restriction violated.</translation>
    </message>
    <message>
        <source>Atributo desconhecido.</source>
        <translation>Unknown attribute.</translation>
    </message>
    <message>
        <source>Atributo obrigatorio ausente.</source>
        <translation>Mandatory attribute missing.</translation>
    </message>
    <message>
        <source>Falta de memoria.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Valor invalido.</source>
        <translation>Invalid value.</translation>
    </message>
    <message>
        <source>Atributo duplicado.</source>
        <translation>Duplicated attribute.</translation>
    </message>
    <message>
        <source>Atributo se refere a um objeto nao encontrado.</source>
        <translation>The attribute refers to an object that was not found.</translation>
    </message>
    <message>
        <source>Erro convertendo de string para numero.</source>
        <translation>Error converting a text to a number.</translation>
    </message>
    <message>
        <source>Erro externo : %1.</source>
        <translation>External error: %1.</translation>
    </message>
    <message>
        <source>Erro decodificando objeto de tipo %1: </source>
        <translation>Error decoding an object of type %1: </translation>
    </message>
    <message>
        <source>Erro desconhecido!</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <source>Erro %1h: %2</source>
        <translation>Error %1h: %2</translation>
    </message>
    <message>
        <source>Erro %1h decodificando objeto %2 de tipo %3 : %4</source>
        <translation>Error %1h decoding object %2 of type %3: %4</translation>
    </message>
    <message>
        <source>Erro %1h no objeto %2 de tipo %3 : %4 (%5); objeto mantido</source>
        <translation>Error %1h in object %2 of type %3: %4 (%5); object kept</translation>
    </message>
</context>
</TS>
