<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>BmEngine</name>
    <message>
      <source>Arquivo de modelo não pôde ser aberto: %1</source>
      <translation>The model file could not be opened: %1</translation>
    </message>
    <message>
      <source>Arquivo de modelo grande demais: %1</source>
      <translation>Model file too large: %1</translation>
    </message>
    <message>
      <source>Arquivo de modelo deve ser texto Lua (código pré-compilado recusado).</source>
      <translation>A model file must be Lua text (precompiled code refused).</translation>
    </message>
    <message>
      <source>Valor inválido na tabela %1 do arquivo de modelo.</source>
      <translation>Invalid value in the table %1 of the model file.</translation>
    </message>
  </context>
</TS>
