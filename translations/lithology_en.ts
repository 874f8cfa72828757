<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LithologyManager</name>
    <message>
        <source>Curva '%1' não possui uma semantica de litologia.</source>
        <translation>Curve '%1' has no lithology semantic.</translation>
    </message>
    <message>
        <source>
 Mapeamento '%1' inválido.
</source>
        <translation>
 Invalid mapping '%1'.
</translation>
    </message>
    <message>
        <source>O grupo da litologia não está associado a um poço.</source>
        <translation>The lithology group is not associated with a well.</translation>
    </message>
    <message>
        <source>Litologia não possui índice.</source>
        <translation>The lithology has no index.</translation>
    </message>
    <message>
        <source>Tipo de índice da litologia não aceitável.</source>
        <translation>The index type of the lithology is not acceptable.</translation>
    </message>
    <message>
        <source>Litologia_%1_mapeada</source>
        <translation>Lithology_%1_mapped</translation>
    </message>
</context>
</TS>