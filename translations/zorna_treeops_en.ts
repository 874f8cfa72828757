<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DataActions</name>
    <message>
        <source> e outras</source>
        <translation> and others</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
    <message>
        <source>Agrupamento de curvas</source>
        <translation>Grouping of curves</translation>
    </message>
    <message>
        <source>Ao menos um objeto está associado a uma semântica de uso exclusivo do sistema. Essa associação não pode ser desfeita.</source>
        <translation>At least one object is associated with a semantic reserved for system use. That association cannot be undone.</translation>
    </message>
    <message>
        <source>Ao menos uma curva N-Dimensional deve ser selecionada.
Desagrupamento de curvas não foi executado.</source>
        <translation>At least one N-dimensional curve must be selected.
The curves were not ungrouped.</translation>
    </message>
    <message>
        <source>Apenas um dos poços (que contêm as curvas selecionadas) possui datum definido. Nenhum ajuste relacionado ao datum será aplicado nesta operação.

</source>
        <translation>Only one of the wells (of the selected curves) has a defined datum. No datum adjustment will be made in this operation.

</translation>
    </message>
    <message>
        <source>As curvas selecionadas pertencem a poços distintos.

</source>
        <translation>The selected curves belong to different wells.

</translation>
    </message>
    <message>
        <source>Associação de semântica</source>
        <translation>Semantic association</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Aviso:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Bases</translation>
    </message>
    <message>
        <source>Criação do índice intervalado</source>
        <translation>Creation of the interval index</translation>
    </message>
    <message>
        <source>Curvas que representam um mapeamento de litologia não devem estar selecionadas.</source>
        <translation>Curves that represent a lithology mapping may not be selected.</translation>
    </message>
    <message>
        <source>Desagrupamento de curva(s)</source>
        <translation>Ungrouping of curve(s)</translation>
    </message>
    <message>
        <source>Deseja realmente agrupar todas as curvas numéricas selecionadas em uma única curva N-Dimensional?</source>
        <translation>Do you really want to group all selected numeric curves into one N-dimensional curve?</translation>
    </message>
    <message>
        <source>Deseja realmente desagrupar todas as curvas múltiplas selecionadas, gerando uma nova curva para cada dimensão?</source>
        <translation>Do you really want to ungroup all selected multiple curves, making one new curve per dimension?</translation>
    </message>
    <message>
        <source>Deseja realmente remover a camada '%1'?</source>
        <translation>Do you really want to remove the layer '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover a curva '%1'?</source>
        <translation>Do you really want to remove the curve '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover a imagem '%1'?</source>
        <translation>Do you really want to remove the image '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover a seção '%1'?</source>
        <translation>Do you really want to remove the section '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover a zona '%1'?</source>
        <translation>Do you really want to remove the zone '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover o dado geográfico '%1'?</source>
        <translation>Do you really want to remove the geographic data '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover o grupo de curvas '%1'?
Todas as curvas pertencentes ao grupo também serão removidas.</source>
        <translation>Do you really want to remove the curve group '%1'?
All curves of the group will be removed as well.</translation>
    </message>
    <message>
        <source>Deseja realmente remover o marcador '%1'?</source>
        <translation>Do you really want to remove the marker '%1'?</translation>
    </message>
    <message>
        <source>Deseja realmente remover o poço '%1'?
Todos os dados pertencentes ao poço também serão removidos.</source>
        <translation>Do you really want to remove the well '%1'?
All data of the well will be removed as well.</translation>
    </message>
    <message>
        <source>Duas ou mais curvas do tipo Numérico devem estar selecionadas.
Agrupamento de curvas não foi executado.</source>
        <translation>Two or more curves of the Numeric type must be selected.
The curves were not grouped.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao criar o arquivo de template</source>
        <translation>Error creating the template file</translation>
    </message>
    <message>
        <source>Erro salvando miniatura do template (%1).
</source>
        <translation>Error saving the template thumbnail (%1).
</translation>
    </message>
    <message>
        <source>Erro...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Exatamente duas curvas devem estar selecionadas.</source>
        <translation>Exactly two curves must be selected.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das curvas.
Agrupamento de curvas não foi executado.</source>
        <translation>Failed to load the curves' data.
The curves were not grouped.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das curvas.
Desagrupamento de curvas não foi executado.</source>
        <translation>Failed to load the curves' data.
The curves were not ungrouped.</translation>
    </message>
    <message>
        <source>Favor informar se o índice numérico da curva original representa topos ou bases de litologias.

Se eles são topos, o último valor da curva será ignorado. Se eles são bases, o primeiro valor da curva será ignorado.</source>
        <translation>Please tell whether the numeric index of the original curve holds tops or bases of lithologies.

If they are tops, the last value of the curve is ignored. If they are bases, the first value of the curve is ignored.</translation>
    </message>
    <message>
        <source>Lembrar resposta para o restante dos objetos selecionados</source>
        <translation>Remember the answer for the remaining selected objects</translation>
    </message>
    <message>
        <source>Mapeamento de litologia</source>
        <translation>Lithology mapping</translation>
    </message>
    <message>
        <source>Nenhuma curva que armazena dados numéricos está selecionada.</source>
        <translation>No curve that holds numeric data is selected.</translation>
    </message>
    <message>
        <source>O dado de mapa '%1' não possue estilo!</source>
        <translation>The map data '%1' has no style!</translation>
    </message>
    <message>
        <source>O poço selecionado esta fora do visualizador, será gerada uma imagem do visualizador.</source>
        <translation>The selected well is outside the viewer; a picture of the viewer will be made.</translation>
    </message>
    <message>
        <source>Os dados de um índice (dos grupos de curvas que possuem as curvas selecionadas) estão disponíveis somente em profundidade verticalizada, mas os dados do outro índice não estão disponíveis neste tipo de profundidade.

</source>
        <translation>The data of one index (of the curve groups of the selected curves) are available only in vertical depth, but the data of the other index are not available in that kind of depth.

</translation>
    </message>
    <message>
        <source>Parte de: %1</source>
        <translation>Part of: %1</translation>
    </message>
    <message>
        <source>Parte do poço esta fora do visualizador, isso pode afetar a imagem gerada para o template.</source>
        <translation>Part of the well is outside the viewer; this may affect the picture made for the template.</translation>
    </message>
    <message>
        <source>Prosseguir com a unificação dessas curvas?</source>
        <translation>Go on with merging these curves?</translation>
    </message>
    <message>
        <source>Remoção de objeto(s)</source>
        <translation>Removal of object(s)</translation>
    </message>
    <message>
        <source>Somente curvas de tipo Numérico N-Dimensional devem estar selecionadas.</source>
        <translation>Only curves of the N-dimensional Numeric type may be selected.</translation>
    </message>
    <message>
        <source>Somente curvas do tipo Numérico devem estar selecionadas.</source>
        <translation>Only curves of the Numeric type may be selected.</translation>
    </message>
    <message>
        <source>Somente grupos de curvas que possuem índice do tipo Numérico podem ser reamostrados.</source>
        <translation>Only curve groups with an index of the Numeric type can be resampled.</translation>
    </message>
    <message>
        <source>Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas.</source>
        <translation>All selected curves must belong to the same curve group.</translation>
    </message>
    <message>
        <source>Topos</source>
        <translation>Tops</translation>
    </message>
</context>
<context>
    <name>PdmxuCurveMerge</name>
    <message>
        <source>As duas curvas selecionadas devem possuir o mesmo tipo.</source>
        <translation>The two selected curves must be of the same type.</translation>
    </message>
    <message>
        <source>Exatamente duas curvas devem estar selecionadas.</source>
        <translation>Exactly two curves must be selected.</translation>
    </message>
</context>
<context>
    <name>ProjectTree</name>
    <message>
        <source> (destino)</source>
        <translation> (target)</translation>
    </message>
    <message>
        <source>Ao menos um objeto selecionado não é uma imagem.
Deseja seguir a operação?</source>
        <translation>At least one selected object is not an image.
Do you want to go on?</translation>
    </message>
    <message>
        <source>Ao menos uma curva está sendo movimentada para um poço diferente do seu poço de origem.

</source>
        <translation>At least one curve is being moved to a well other than its own.

</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Curvas presentes em grupos de curvas que possuem índice Intervalado só podem ser movidas/copiadas para grupos de curvas de índice Intervalado e não vazio quando os índices dos grupos de origem e destino possuem os mesmos valores.</source>
        <translation>Curves of curve groups with an Interval index can be moved or copied to a curve group with a non-empty Interval index only when the source and target indexes hold the same values.</translation>
    </message>
    <message>
        <source>Deseja realmente copiar a(s) curva(s) selecionada(s)?</source>
        <translation>Do you really want to copy the selected curve(s)?</translation>
    </message>
    <message>
        <source>Deseja realmente mover a(s) curva(s) selecionada(s)?</source>
        <translation>Do you really want to move the selected curve(s)?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao ajustar o datum dos índices dos grupos de curvas de origem e destino.</source>
        <translation>Failed to adjust the datum of the indexes of the source and target curve groups.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das curvas selecionadas para movimentação. Não foi possível expandir o índice deste grupo de curvas.</source>
        <translation>Failed to load the data of the curves selected for the move. The index of the target group could not be extended.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do grupo de curvas de destino.</source>
        <translation>Failed to load the data of the target curve group.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do grupo de curvas de destino. Não foi possível expandir o índice deste grupo de curvas.</source>
        <translation>Failed to load the data of the target curve group. Its index could not be extended.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do índice referente ao grupo de curvas de destino.</source>
        <translation>Failed to load the data of the index of the target curve group.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do índice referente ao grupo de curvas de origem.</source>
        <translation>Failed to load the data of the index of the source curve group.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados dos índices dos grupos de curvas de origem e destino.</source>
        <translation>Failed to load the data of the indexes of the source and target curve groups.</translation>
    </message>
    <message>
        <source>Movimentação de curva(s)</source>
        <translation>Move of curve(s)</translation>
    </message>
    <message>
        <source>Não foi possível mover/copiar esta(s) curva(s): %1.
Falha ao carregar seus dados.</source>
        <translation>These curve(s) could not be moved or copied: %1.
Their data could not be loaded.</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma imagem para ser arrastada</source>
        <translation>No image was selected to be dragged</translation>
    </message>
    <message>
        <source>Não é permitido mover imagens para este grupo.</source>
        <translation>Images may not be moved to this group.</translation>
    </message>
    <message>
        <source>O índice do grupo de curvas de destino está vazio. Neste caso, apenas curvas de um mesmo grupo de curvas podem ser movidas ou copiadas.</source>
        <translation>The index of the target curve group is empty. In this case only curves of one curve group can be moved or copied.</translation>
    </message>
    <message>
        <source>Os dois poços (origem e destino) envolvidos em uma movimentação de curva deveriam possuir datum definido ou não. Nenhum ajuste relacionado ao datum será aplicado nesta operação.

</source>
        <translation>The two wells (source and target) of a curve move should both have a defined datum or both have none. No datum adjustment will be made in this operation.

</translation>
    </message>
    <message>
        <source>Os índices dos dois grupos de curvas (origem e destino) envolvidos em uma movimentação de curva deveriam fornecer dados em uma mesma profundidade (verticalizada ou padrão).

</source>
        <translation>The indexes of the two curve groups (source and target) of a curve move should give data in the same depth (vertical or standard).

</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas de origem e destino possuem unidades incompatíveis.</source>
        <translation>The indexes of the source and target curve groups have incompatible units.</translation>
    </message>
    <message>
        <source>Para mover/copiar curvas para um grupo de curvas de índice Intervalado e não vazio, selecione apenas curvas localizadas em grupos de curvas que possuem índice Sequencial ou Intervalado.</source>
        <translation>To move or copy curves to a curve group with a non-empty Interval index, select only curves of curve groups with a Sequential or Interval index.</translation>
    </message>
    <message>
        <source>Para mover/copiar curvas para um grupo de curvas de índice Numérico e não vazio, selecione apenas curvas localizadas em grupos de curvas que possuem índice Sequencial ou Numérico.</source>
        <translation>To move or copy curves to a curve group with a non-empty Numeric index, select only curves of curve groups with a Sequential or Numeric index.</translation>
    </message>
    <message>
        <source>Prosseguir com a movimentação de curva(s)?</source>
        <translation>Go on with the move of the curve(s)?</translation>
    </message>
    <message>
        <source>Quando o índice do grupo de curvas de destino está vazio e não é Sequencial, os tipos dos índices de origem e destino devem ser iguais.</source>
        <translation>When the index of the target curve group is empty and not Sequential, the source and target indexes must be of the same type.</translation>
    </message>
    <message>
        <source>É permitido mover ou copiar curvas somente para grupos de curvas.</source>
        <translation>Curves may only be moved or copied to curve groups.</translation>
    </message>
</context>
</TS>
