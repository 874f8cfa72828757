<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MergeCurvesDlg</name>
    <message>
        <source>Unir duas curvas</source>
        <translation>Merge two curves</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina o local onde a curva unificada será armazenada. &lt;/p&gt;&lt;p&gt;É possível selecionar um novo grupo de curvas ou algum já existente. Neste último caso, pode ser necessário uma etapa de reamostragem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose where the merged curve is stored. &lt;/p&gt;&lt;p&gt;A new curve group or an existing one may be chosen. In the latter case a resampling step may be needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Poço:</source>
        <translation>Well:</translation>
    </message>
    <message>
        <source>Grupo de curvas</source>
        <translation>Curve group</translation>
    </message>
    <message>
        <source>Criar um novo</source>
        <translation>Create a new one</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome do novo grupo de curvas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Name of the new curve group&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Selecionar algum existente</source>
        <translation>Select an existing one</translation>
    </message>
    <message>
        <source>Curva principal</source>
        <translation>Main curve</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina qual das duas curvas é a principal. Isso implica em:&lt;/p&gt;&lt;p&gt;* Os campos (Nome, Descrição, Unidade, Semântica e Valor Nulo) da curva gerada são copiados da curva principal. Além disso, a origem desta nova curva é definida com base na origem da curva principal;&lt;/p&gt;&lt;p&gt;* Em caso de sobreposição nos intervalos dos índices de cada curva, os valores armazenados na nova curva são referentes à curva principal, desde que eles não sejam nulos. Quando um valor é nulo, é utilizado o valor da curva secundária.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose which of the two curves is the main one. This means:&lt;/p&gt;&lt;p&gt;* The fields (Name, Description, Unit, Semantic and Null value) of the new curve are copied from the main curve. The origin of the new curve is also based on the origin of the main curve;&lt;/p&gt;&lt;p&gt;* Where the index ranges of the curves overlap, the new curve holds the values of the main curve unless they are null. Where a value is null, the value of the secondary curve is used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>
(Poço: %1; Grupo de curvas: %2)</source>
        <translation>
(Well: %1; Curve group: %2)</translation>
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
        <source>Informações sobre o índice</source>
        <translation>Index information</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Lowest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Highest value:</translation>
    </message>
    <message>
        <source>Menor valor válido:</source>
        <translation>Lowest valid value:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor do índice referente ao primeiro valor não nulo encontrado na curva (para curvas múltiplas, este valor é referente à primeira dimensão).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Index value of the first non-null value of the curve (for multiple curves, of the first dimension).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maior valor válido:</source>
        <translation>Highest valid value:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valor do índice referente ao último valor não nulo encontrado na curva (para curvas múltiplas, este valor é referente à primeira dimensão).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Index value of the last non-null value of the curve (for multiple curves, of the first dimension).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Defina um nome para o novo grupo de curvas.</source>
        <translation>Enter a name for the new curve group.</translation>
    </message>
    <message>
        <source>O poço de destino não foi encontrado.</source>
        <translation>The destination well was not found.</translation>
    </message>
    <message>
        <source>Já existe um grupo de curvas no poço %1 com o nome %2.</source>
        <translation>The well %1 already has a curve group named %2.</translation>
    </message>
    <message>
        <source>Nenhum grupo de curvas foi selecionado. Crie um novo ou selecione algum já existente, para armazenar a curva unificada.</source>
        <translation>No curve group was selected. Create a new one or select an existing one to store the merged curve.</translation>
    </message>
    <message>
        <source>O grupo de curvas selecionado não possui índice.</source>
        <translation>The selected curve group has no index.</translation>
    </message>
    <message>
        <source>O grupo de curvas selecionado para armazenar a nova curva deve ter índice do tipo Numérico.</source>
        <translation>The curve group chosen to store the new curve must have a Numeric index.</translation>
    </message>
    <message>
        <source>Não foi possível carregar dados dos índices dos grupos de curvas envolvidos nesta operação.</source>
        <translation>The data of the indexes of the curve groups of this operation could not be loaded.</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas que possuem as curvas originais têm unidade incompatível com o índice do grupo de curvas selecionado para armazenar a nova curva.</source>
        <translation>The indexes of the groups holding the original curves have a unit incompatible with the index of the curve group chosen to store the new curve.</translation>
    </message>
    <message>
        <source>Os índices dos grupos de curvas que possuem as curvas originais têm datum incompatível com o índice do grupo de curvas selecionado para armazenar a nova curva.</source>
        <translation>The indexes of the groups holding the original curves have a datum incompatible with the index of the curve group chosen to store the new curve.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O poço de destino é diferente do poço que contém a curva principal.

</source>
        <translation>The destination well differs from the well holding the main curve.

</translation>
    </message>
    <message>
        <source>Considerando os índices do grupo de curvas de destino e dos grupos que contêm as curvas selecionadas, em um deles os dados estão disponíveis somente em profundidade verticalizada, mas os dados dos outros índices não estão disponíveis neste tipo de profundidade.

</source>
        <translation>Among the indexes of the destination curve group and of the groups holding the selected curves, one holds data only in vertical depth, but the data of the others are not available in that kind of depth.

</translation>
    </message>
    <message>
        <source>Considerando o poço de destino e os poços que contêm as curvas selecionadas, todos deveriam possuir datum definido ou nenhum deles deveria possuir. Nenhum ajuste relacionado ao datum será aplicado nesta operação.

</source>
        <translation>Of the destination well and the wells holding the selected curves, either all or none should have a defined datum. No datum adjustment will be made in this operation.

</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Deseja realmente prosseguir?</source>
        <translation>Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados associados às curvas originais.</source>
        <translation>Failed to load the data of the original curves.</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores do índice secundário para uma unidade/datum compatível com o índice principal.</source>
        <translation>The values of the secondary index could not be converted to a unit/datum compatible with the main index.</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores da curva secundária para uma unidade compatível com a unidade da curva principal.</source>
        <translation>The values of the secondary curve could not be converted to a unit compatible with the unit of the main curve.</translation>
    </message>
    <message>
        <source>O índice de um dos grupos de curvas não está ordenado: as curvas não podem ser combinadas.</source>
        <translation>The index of one of the curve groups is not sorted: the curves cannot be merged.</translation>
    </message>
    <message>
        <source>Combinação de curvas</source>
        <translation>Curve merge</translation>
    </message>
    <message>
        <source>Não foi possível converter os valores do índice unificado para uma unidade/datum compatível com o índice do grupo de curvas de destino.</source>
        <translation>The values of the merged index could not be converted to a unit/datum compatible with the index of the destination curve group.</translation>
    </message>
    <message>
        <source> (resultado)</source>
        <translation> (result)</translation>
    </message>
</context>
<context>
    <name>ResampleCurveGroupDlg</name>
    <message>
        <source>Reamostrar</source>
        <translation>Resample</translation>
    </message>
    <message>
        <source>Reamostrar grupo de curvas, utilizando os parâmetros abaixo.
</source>
        <translation>Resample the curve group with the parameters below.
</translation>
    </message>
    <message>
        <source>Início (do índice):</source>
        <translation>Start (of the index):</translation>
    </message>
    <message>
        <source>Espaçamento:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Reamostrar também curvas textuais</source>
        <translation>Resample text curves too</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O valor da curva reamostrada, em um determinado índice Idx, será igual ao texto correspondente ao índice mais próximo de Idx na curva original.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The value of the resampled curve at an index Idx is the text of the index nearest to Idx in the original curve.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>O espaçamento deve ser maior que zero.</source>
        <translation>The spacing must be greater than zero.</translation>
    </message>
    <message>
        <source>O valor inicial do novo índice não é um número.</source>
        <translation>The start of the new index is not a number.</translation>
    </message>
    <message>
        <source>O valor inicial do novo índice deve ser menor que o valor final do índice de cada grupo de curvas selecionado para reamostragem.
O valor final do índice do grupo de curvas %1 é %2.</source>
        <translation>The start of the new index must be lower than the last index value of every curve group selected for resampling.
The last index value of the curve group %1 is %2.</translation>
    </message>
    <message>
        <source>O novo índice do grupo de curvas %1 teria mais de %2 valores. Aumente o espaçamento.</source>
        <translation>The new index of the curve group %1 would have more than %2 values. Increase the spacing.</translation>
    </message>
    <message>
        <source>A partir do valor inicial e do espaçamento definidos para o novo índice, até %1 extrapolações serão executadas em um mesmo grupo de curvas até que o valor inicial do índice original seja encontrado.
Deseja prosseguir?</source>
        <translation>From the start and spacing of the new index, up to %1 extrapolations will be made in one curve group before the first value of the original index is reached.
Do you want to proceed?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>_reamostrado</source>
        <translation>_resampled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Reamostragem</source>
        <translation>Resampling</translation>
    </message>
    <message>
        <source>Falha ao executar a reamostragem.
Não foi possível carregar os dados do(s) grupo(s) de curvas: %1.
</source>
        <translation>The resampling failed.
The data of the curve group(s) could not be loaded: %1.
</translation>
    </message>
    <message>
        <source>O índice do(s) grupo(s) de curvas %1 não está ordenado: não foi(ram) reamostrado(s).</source>
        <translation>The index of the curve group(s) %1 is not sorted: not resampled.</translation>
    </message>
    <message>
        <source>As seguintes curvas não puderam ser reamostradas: %1.</source>
        <translation>The following curves could not be resampled: %1.</translation>
    </message>
    <message>
        <source> e outros</source>
        <translation> and others</translation>
    </message>
</context>
<context>
    <name>SplitCurvesDlg</name>
    <message>
        <source>Dividir curvas</source>
        <translation>Split curves</translation>
    </message>
    <message>
        <source>Posição da divisão: </source>
        <translation>Split position: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Informe a posição utilizada para dividir as curvas. Este valor deve estar contido no intervalo definido pelo índice do grupo de curvas que contém as curvas selecionadas para divisão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter the position at which the curves are split. It must lie in the range of the index of the curve group holding the selected curves.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Informações sobre o índice</source>
        <translation>Index information</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Limites do índice do grupo de curvas que contém as curvas selecionadas para divisão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Limits of the index of the curve group holding the curves selected for the split.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Menor valor:</source>
        <translation>Lowest value:</translation>
    </message>
    <message>
        <source>Maior valor:</source>
        <translation>Highest value:</translation>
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
        <source>Campos obrigatórios não preenchidos:
</source>
        <translation>Required fields not filled in:
</translation>
    </message>
    <message>
        <source>A posição da divisão não é um número.</source>
        <translation>The split position is not a number.</translation>
    </message>
    <message>
        <source>O valor a ser utilizado na divisão das curvas deve estar contido no intervalo definido pelo menor e maior valor do índice.</source>
        <translation>The split value must lie between the lowest and the highest value of the index.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Falha ao carregar dados do índice do grupo de curvas que contém as curvas selecionadas.</source>
        <translation>Failed to load the index data of the curve group holding the selected curves.</translation>
    </message>
    <message>
        <source>Falha ao carregar dados das curvas selecionadas.</source>
        <translation>Failed to load the data of the selected curves.</translation>
    </message>
    <message>
        <source>O índice do grupo de curvas não está ordenado: as curvas não podem ser divididas.</source>
        <translation>The index of the curve group is not sorted: the curves cannot be split.</translation>
    </message>
    <message>
        <source>A divisão nessa posição deixaria o segundo grupo de curvas sem amostras.</source>
        <translation>A split at this position would leave the second curve group without samples.</translation>
    </message>
    <message>
        <source>Divisão de curva(s)</source>
        <translation>Curve split</translation>
    </message>
    <message>
        <source>_dividido1</source>
        <translation>_split1</translation>
    </message>
    <message>
        <source>_dividido2</source>
        <translation>_split2</translation>
    </message>
</context>
<context>
    <name>MoveCurvesDlg</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Durante a movimentação de curvas, os valores originais de uma curva movimentada são copiados ou interpolados (dependendo do tipo do índice do grupo de curvas de origem e destino da curva). Esta operação sempre é executada para que os valores da curva movimentada se adequem ao índice do grupo de curvas de destino (que recebe as curvas movimentadas).&lt;/p&gt;&lt;p&gt;Se esta opção estiver marcada, além da operação descrita acima, o índice do grupo de curvas de destino também será expandido para comportar valores que excedem os seus limites.&lt;/p&gt;&lt;p&gt;Esta expansão sempre ocorrerá quando o índice do grupo de curvas de destino estiver inicialmente vazio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;While curves are moved, the original values of a moved curve are copied or interpolated (depending on the kind of the index of the curve&apos;s source and destination groups). This is always done so that the values of the moved curve fit the index of the destination curve group (the one receiving the moved curves).&lt;/p&gt;&lt;p&gt;With this option checked, the index of the destination curve group is also expanded to hold the values beyond its limits.&lt;/p&gt;&lt;p&gt;This expansion always happens when the index of the destination curve group is empty at first.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>InvalidateSamplesDlg</name>
    <message>
        <source>Invalidar amostras</source>
        <translation>Invalidate samples</translation>
    </message>
    <message>
        <source>Selecione quais limites de validação devem ser usados para invalidar amostras. Limites pré-definidos são aqueles obtidos através do estilo da curva. Ou seja, valores definidos pela semântica associada, por exemplo.</source>
        <translation>Choose the validity limits used to invalidate samples. Predefined limits are those of the curve&apos;s style, for example the values defined by its semantic.</translation>
    </message>
    <message>
        <source>Limites pré-definidos</source>
        <translation>Predefined limits</translation>
    </message>
    <message>
        <source>Novos limites</source>
        <translation>New limits</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Mínimo:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Máximo:</source>
        <translation>Maximum:</translation>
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
        <source>Os limites de validação não estão definidos.</source>
        <translation>The validity limits are not defined.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>As curvas selecionadas possuem unidades de diferentes grandezas. As amostras serão invalidadas a partir dos valores absolutos dos novos limites.
Deseja realmente prosseguir?</source>
        <translation>The selected curves have units of different quantities. Samples will be invalidated against the absolute values of the new limits.
Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Nenhum limite de validação está definido.</source>
        <translation>No validity limit is defined.</translation>
    </message>
    <message>
        <source>O valor mínimo não é um número.</source>
        <translation>The minimum is not a number.</translation>
    </message>
    <message>
        <source>O valor máximo não é um número.</source>
        <translation>The maximum is not a number.</translation>
    </message>
    <message>
        <source>Valor mínimo deve ser menor que máximo.</source>
        <translation>The minimum must be lower than the maximum.</translation>
    </message>
    <message>
        <source>A unidade &quot;%1&quot;, definida para os limites de validação, é incompatível com a unidade das curvas selecionadas.</source>
        <translation>The unit &quot;%1&quot; given for the validity limits is incompatible with the unit of the selected curves.</translation>
    </message>
    <message>
        <source>Nenhuma unidade está selecionada para os limites de validação. As amostras serão invalidadas a partir dos valores absolutos dos novos limites.
Deseja realmente prosseguir?</source>
        <translation>No unit is selected for the validity limits. Samples will be invalidated against the absolute values of the new limits.
Do you really want to proceed?</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Invalidação de amostras</source>
        <translation>Sample invalidation</translation>
    </message>
    <message>
        <source>Curva %1
</source>
        <translation>Curve %1
</translation>
    </message>
    <message>
        <source>Falha ao carregar dados da curva.</source>
        <translation>Failed to load the curve&apos;s data.</translation>
    </message>
    <message>
        <source>  Dimensão %1 -</source>
        <translation>  Dimension %1 -</translation>
    </message>
    <message>
        <source>Amostras invalidadas: %1
</source>
        <translation>Invalidated samples: %1
</translation>
    </message>
    <message>
        <source>Total de amostras invalidadas: %1</source>
        <translation>Total of invalidated samples: %1</translation>
    </message>
    <message>
        <source> e outras</source>
        <translation> and others</translation>
    </message>
</context>
</TS>
