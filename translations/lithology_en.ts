<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LithologyManager</name>
    <message>
        <source>Curva &apos;%1&apos; não possui uma semantica de litologia.</source>
        <translation>Curve &apos;%1&apos; has no lithology semantic.</translation>
    </message>
    <message>
        <source>
 Mapeamento &apos;%1&apos; inválido.
</source>
        <translation>
 Invalid mapping &apos;%1&apos;.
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
    <message>
        <source>Se algum mapeamento estiver selecionado, curvas associadas a semântica Litologia serão automaticamente mapeadas durante a importação. Ou seja, será criada uma nova curva de litologia.</source>
        <translation>When a mapping is selected, curves associated with the Lithology semantic are mapped automatically during the import, that is, a new lithology curve is created.</translation>
    </message>
    <message>
        <source>Topos</source>
        <translation>Tops</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Bases</translation>
    </message>
    <message>
        <source>Esta opção define como devem ser tratados os índices numéricos durante um mapeamento de litologia. Se eles são topos, o último valor da curva será ignorado. Se eles são bases, o primeiro valor da curva será ignorado.

Observação: esta opção não tem efeito para grupos de índice sequencial ou intervalado.</source>
        <translation>This option says how numeric indexes are treated during a lithology mapping. If they are tops, the curve&apos;s last value is ignored. If they are bases, the curve&apos;s first value is ignored.

Note: this option has no effect on groups with a sequential or interval index.</translation>
    </message>
</context>
<context>
    <name>LithologyPickerDialog</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Litologia misturada</source>
        <translation>Mixed lithology</translation>
    </message>
</context>
</TS>
