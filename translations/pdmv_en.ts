<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Pdmv</name>
    <message>
        <source>PDMV: Diretório de configuração [%1] não encontrado.
</source>
        <translation>PDMV: Configuration folder [%1] not found.
</translation>
    </message>
    <message>
        <source>Script &apos;%1&apos; não encontrado!</source>
        <translation>Script &apos;%1&apos; not found!</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filter: </translation>
    </message>
</context>
<context>
    <name>PdmvLithologyCurveDlg</name>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Selecione a curva de litologia:</source>
        <translation>Choose the lithology curve:</translation>
    </message>
</context>
<context>
    <name>PdmvGraphic</name>
    <message>
        <source>Script &apos;%1&apos; não encontrado!</source>
        <translation>Script &apos;%1&apos; not found!</translation>
    </message>
    <message>
        <source>Chamada a %1 não retornou display válido!</source>
        <translation>The call to %1 did not return a valid display!</translation>
    </message>
    <message>
        <source>%1 não retornou objeto válido!</source>
        <translation>%1 did not return a valid object!</translation>
    </message>
    <message>
        <source>Nenhum dado visualizável encontrado</source>
        <translation>No data that can be shown was found</translation>
    </message>
    <message>
        <source>Template sem corpo (body)</source>
        <translation>Template without a body</translation>
    </message>
    <message>
        <source>Template pré-compilado recusado.</source>
        <translation>Precompiled template refused.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o template %1: %2</source>
        <translation>Could not open the template %1: %2</translation>
    </message>
    <message>
        <source>Template grande demais: %1</source>
        <translation>Template too large: %1</translation>
    </message>
</context>
<context>
    <name>PdmvLogDataSrc</name>
    <message>
        <source>Curva de texto não pode ser exibida como perfil</source>
        <translation>A text curve cannot be shown as a log</translation>
    </message>
    <message>
        <source>Curva inválida.</source>
        <translation>Invalid curve.</translation>
    </message>
    <message>
        <source>Dimensão %1 inexistente na curva %2.</source>
        <translation>Curve %2 has no dimension %1.</translation>
    </message>
    <message>
        <source>Unidade de índice incompatível com o display</source>
        <translation>Index unit incompatible with the display</translation>
    </message>
</context>
<context>
    <name>PdmvLogTrack</name>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Unidade de índice incompatível com o display</source>
        <translation>Index unit incompatible with the display</translation>
    </message>
</context>
<context>
    <name>PdmvTaskWellDisplay</name>
    <message>
        <source>Gerenciar perfis...</source>
        <translation>Manage logs...</translation>
    </message>
    <message>
        <source>Configurar perfis...</source>
        <translation>Configure logs...</translation>
    </message>
    <message>
        <source>Selecionar imagem</source>
        <translation>Select image</translation>
    </message>
    <message>
        <source>Configurar tipos...</source>
        <translation>Configure types...</translation>
    </message>
    <message>
        <source>Inserir a esquerda</source>
        <translation>Insert on the left</translation>
    </message>
    <message>
        <source>Inserir a direita</source>
        <translation>Insert on the right</translation>
    </message>
    <message>
        <source>Profundidade</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Marcadores</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Ihc</source>
        <translation>Hci</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Bioestratigrafia</source>
        <translation>Biostratigraphy</translation>
    </message>
    <message>
        <source>Camadas</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Mover para esquerda</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Mover para direita</source>
        <translation>Move right</translation>
    </message>
</context>
<context>
    <name>PdmvWellTaskZoom</name>
    <message>
        <source>A escala 1:%1 só se aplica a índices de profundidade.</source>
        <translation>The scale 1:%1 applies to depth indexes only.</translation>
    </message>
</context>
<context>
    <name>PdmvWellDisplay</name>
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
        <source>Vazio</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>PdmvImageTrack</name>
    <message>
        <source>A imagem selecionada já se encontra adicionada.</source>
        <translation>The selected image has already been added.</translation>
    </message>
</context>
</TS>
