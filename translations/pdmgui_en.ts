<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>SemanticTreeModel</name>
    <message>
        <source>Semântica</source>
        <translation>Semantic</translation>
    </message>
</context>
</TS>
