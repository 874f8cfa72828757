<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QtLineComponent</name>
    <message>
        <source>Sem linha</source>
        <translation>No line</translation>
    </message>
    <message>
        <source>Sem terminador</source>
        <translation>No line end</translation>
    </message>
</context>
<context>
    <name>QtSgPatterComboBox</name>
    <message>
        <source>Padrão ínvalido</source>
        <translation>Invalid pattern</translation>
    </message>
</context>
<context>
    <name>SgBrushEditionWgt</name>
    <message>
        <source>Sem Preenchimento</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Hachurado</source>
        <translation>Hatched</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Padrão:</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>Cor de fundo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Transparência:</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cor de frente:</source>
        <translation>Foreground colour:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
</context>
<context>
    <name>SgFontEditionWgt</name>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Tamanho:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Negrito e Itálico</source>
        <translation>Bold and italic</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
</context>
<context>
    <name>SgGradientCreationTable</name>
    <message>
        <source>Lista das cores do gradiente</source>
        <translation>Colours of the gradient</translation>
    </message>
</context>
<context>
    <name>SgMarkEditionWgt</name>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Tamanho:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Sem marca</source>
        <translation>No mark</translation>
    </message>
    <message>
        <source>Quadrado</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Diamante</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Cruz</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Xis</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
</context>
<context>
    <name>SgPenEditionWgt</name>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Sem linha</source>
        <translation>No line</translation>
    </message>
</context>
<context>
    <name>SgStyleEditionDlg</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Editar estilo</source>
        <translation>Edit style</translation>
    </message>
</context>
<context>
    <name>SgStyleEditionWgt</name>
    <message>
        <source>Contorno:</source>
        <translation>Outline:</translation>
    </message>
    <message>
        <source>Preenchimento:</source>
        <translation>Fill:</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Marca:</source>
        <translation>Mark:</translation>
    </message>
</context>
</TS>