<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmfmEditImageWdg</name>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Opção de recorte:</source>
        <translation>Cut option:</translation>
    </message>
    <message>
        <source>Seleciona para Esquerda</source>
        <translation>Selects to the left</translation>
    </message>
    <message>
        <source>Seleciona para Direita</source>
        <translation>Selects to the right</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Seleciona para Cima</source>
        <translation>Selects upwards</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Seleciona para Baixo</source>
        <translation>Selects downwards</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Corta Porção Selecionada</source>
        <translation>Cuts the selected part</translation>
    </message>
    <message>
        <source>Limpar </source>
        <translation>Clear </translation>
    </message>
    <message>
        <source>Limpa toda a área selecionada para corte</source>
        <translation>Clears the whole area selected for cutting</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Seleção inválida. Parte da imagem deve ser preservada.
</source>
        <translation>Invalid selection. Part of the picture must be kept.
</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>PdmfmImagePropertiesDlg</name>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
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
        <source>Gerais</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Erro validando dados.</source>
        <translation>Error validating data.</translation>
    </message>
</context>
<context>
    <name>PdmfmImagePropertiesWidget</name>
    <message>
        <source>O valor &quot;%1&quot; não é um número.
</source>
        <translation>The value &quot;%1&quot; is not a number.
</translation>
    </message>
    <message>
        <source>Poço:</source>
        <translation>Well:</translation>
    </message>
    <message>
        <source>Propriedades verticais</source>
        <translation>Vertical properties</translation>
    </message>
    <message>
        <source>Limite superior:</source>
        <translation>Upper limit:</translation>
    </message>
    <message>
        <source>Limite inferior:</source>
        <translation>Lower limit:</translation>
    </message>
    <message>
        <source>Unidade de medida:</source>
        <translation>Unit of measure:</translation>
    </message>
    <message>
        <source>Logarítmica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Datum de Referência:</source>
        <translation>Reference datum:</translation>
    </message>
    <message>
        <source>Não especificado</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>Mesa rotativa</source>
        <translation>Rotary table</translation>
    </message>
    <message>
        <source>Nível médio do mar</source>
        <translation>Mean sea level</translation>
    </message>
    <message>
        <source>Soterramento</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>Offset do nível do mar</source>
        <translation>Offset from sea level</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Propriedades horizontais</source>
        <translation>Horizontal properties</translation>
    </message>
    <message>
        <source>Limite esquerdo:</source>
        <translation>Left limit:</translation>
    </message>
    <message>
        <source>Limite direito:</source>
        <translation>Right limit:</translation>
    </message>
    <message>
        <source>Editar Imagem</source>
        <translation>Edit Image</translation>
    </message>
    <message>
        <source>Limite Relativo</source>
        <translation>Relative Limit</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Não foi possível localizar a imagem selecionada</source>
        <translation>Could not find the selected image</translation>
    </message>
    <message>
        <source>As propriedades verticais estão incompletas.
</source>
        <translation>The vertical properties are incomplete.
</translation>
    </message>
    <message>
        <source>As propriedades horizontais estão incompletas.
</source>
        <translation>The horizontal properties are incomplete.
</translation>
    </message>
</context>
<context>
    <name>PdmfmSelectImageDlg</name>
    <message>
        <source>O arquivo &quot;%1&quot; não é uma imagem que o programa possa ler.%2</source>
        <translation>The file &quot;%1&quot; is not a picture the program can read.%2</translation>
    </message>
    <message>
        <source>Seleção de Imagem</source>
        <translation>Image Selection</translation>
    </message>
    <message>
        <source>Informações:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Selecionar arquivo</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Selecionar Imagem</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nenhuma imagem foi selecionada</source>
        <translation>No image was selected</translation>
    </message>
    <message>
        <source>Nenhuma imagem foi selecionada.
</source>
        <translation>No image was selected.
</translation>
    </message>
    <message>
        <source>Limites verticais
</source>
        <translation>Vertical limits
</translation>
    </message>
    <message>
        <source>Limite superior: %1
</source>
        <translation>Upper limit: %1
</translation>
    </message>
    <message>
        <source>Limite inferior: %1
</source>
        <translation>Lower limit: %1
</translation>
    </message>
    <message>
        <source>Unidade de medida: %1

</source>
        <translation>Unit of measure: %1

</translation>
    </message>
    <message>
        <source>Limites horizontais
</source>
        <translation>Horizontal limits
</translation>
    </message>
    <message>
        <source>Limite esquerdo: %1
</source>
        <translation>Left limit: %1
</translation>
    </message>
    <message>
        <source>Limite direito: %1
</source>
        <translation>Right limit: %1
</translation>
    </message>
    <message>
        <source>Unidade de medida: %1
</source>
        <translation>Unit of measure: %1
</translation>
    </message>
</context>
<context>
    <name>PdmfmEditImageDlg</name>
    <message>
        <source>Editar imagem</source>
        <translation>Edit image</translation>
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
    <name>ExplanationDefault</name>
    <message>
        <source>Clique na imagem para marcar a posição da marcação %1.</source>
        <translation>Click on the picture to place mark %1.</translation>
    </message>
</context>
<context>
    <name>PdmfmSelectImageLimitsDlg</name>
    <message>
        <source>Editar limites da imagem</source>
        <translation>Edit image limits</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Tamanho Original</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Tipo de marcação</source>
        <translation>Mark type</translation>
    </message>
    <message>
        <source>Horizontal e Vertical</source>
        <translation>Horizontal and Vertical</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Marcações em Pixel</source>
        <translation>Marks in Pixels</translation>
    </message>
    <message>
        <source>Marcação 1</source>
        <translation>Mark 1</translation>
    </message>
    <message>
        <source>Marcação 2</source>
        <translation>Mark 2</translation>
    </message>
    <message>
        <source>X 1:</source>
        <translation>X 1:</translation>
    </message>
    <message>
        <source>X 2:</source>
        <translation>X 2:</translation>
    </message>
    <message>
        <source>Y 1:</source>
        <translation>Y 1:</translation>
    </message>
    <message>
        <source>Y 2:</source>
        <translation>Y 2:</translation>
    </message>
    <message>
        <source>Visualizar região marcada</source>
        <translation>Show marked region</translation>
    </message>
    <message>
        <source>Propriedades Verticais</source>
        <translation>Vertical Properties</translation>
    </message>
    <message>
        <source>Limite Superior:</source>
        <translation>Upper Limit:</translation>
    </message>
    <message>
        <source>Limite Inferior:</source>
        <translation>Lower Limit:</translation>
    </message>
    <message>
        <source>Unidade de medida:</source>
        <translation>Unit of measure:</translation>
    </message>
    <message>
        <source>Propriedades Horizontais</source>
        <translation>Horizontal Properties</translation>
    </message>
    <message>
        <source>Limite Esquerdo:</source>
        <translation>Left Limit:</translation>
    </message>
    <message>
        <source>Limite Direito:</source>
        <translation>Right Limit:</translation>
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
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O valor digitado é superior ao limite da imagem</source>
        <translation>The value typed is beyond the limit of the picture</translation>
    </message>
    <message>
        <source>Valor de x1 inválido.</source>
        <translation>Invalid x1 value.</translation>
    </message>
    <message>
        <source>Valor de x2 inválido.</source>
        <translation>Invalid x2 value.</translation>
    </message>
    <message>
        <source>Os valores de x1 e x2 precisam ser diferentes.</source>
        <translation>The x1 and x2 values must differ.</translation>
    </message>
    <message>
        <source>É necessário informar os valores dos limites horizontais.</source>
        <translation>The values of the horizontal limits are required.</translation>
    </message>
    <message>
        <source>É necessário informar o valor do limite direito.</source>
        <translation>The value of the right limit is required.</translation>
    </message>
    <message>
        <source>É necessário informar o valor do limite esquerdo.</source>
        <translation>The value of the left limit is required.</translation>
    </message>
    <message>
        <source>Os valores dos limites horizontais devem ser diferentes.</source>
        <translation>The horizontal limits must differ.</translation>
    </message>
    <message>
        <source>É necessário preencher o valor de y1.</source>
        <translation>The y1 value is required.</translation>
    </message>
    <message>
        <source>É necessário preencher o valor de y2.</source>
        <translation>The y2 value is required.</translation>
    </message>
    <message>
        <source>Os valores de y1 e y2 precisam ser diferentes.</source>
        <translation>The y1 and y2 values must differ.</translation>
    </message>
    <message>
        <source>É necessário informar os valores dos limites verticais.</source>
        <translation>The values of the vertical limits are required.</translation>
    </message>
    <message>
        <source>É necessário informar o valor do limite superior.</source>
        <translation>The value of the upper limit is required.</translation>
    </message>
    <message>
        <source>É necessário informar o valor do limite inferior.</source>
        <translation>The value of the lower limit is required.</translation>
    </message>
    <message>
        <source>Os valores dos limites verticais devem ser diferentes.</source>
        <translation>The vertical limits must differ.</translation>
    </message>
</context>
</TS>
