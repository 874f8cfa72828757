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
        <source>Topo</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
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
</TS>
