<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>BmiMain</name>
    <message>
      <source>Estratigrafia</source>
      <translation>Stratigraphy</translation>
    </message>
    <message>
      <source>Paleobatimetria</source>
      <translation>Paleobathymetry</translation>
    </message>
    <message>
      <source>Fluxo térmico</source>
      <translation>Heat flow</translation>
    </message>
    <message>
      <source>Temperatura na superfície</source>
      <translation>Surface temperature</translation>
    </message>
    <message>
      <source>Vitrinita observada</source>
      <translation>Observed vitrinite</translation>
    </message>
    <message>
      <source>Temperatura no poço</source>
      <translation>Borehole temperature</translation>
    </message>
    <message>
      <source>Geohistória</source>
      <translation>Geohistory</translation>
    </message>
    <message>
      <source>Internal use only</source>
      <translation>Internal use only</translation>
    </message>
    <message>
      <source>Variação do nível do mar</source>
      <translation>Sea-level variation</translation>
    </message>
    <message>
      <source>Cinética</source>
      <translation>Kinetics</translation>
    </message>
    <message>
      <source>Parâmetros globais</source>
      <translation>Global parameters</translation>
    </message>
    <message>
      <source>Carta de Eventos</source>
      <translation>Events chart</translation>
    </message>
    <message>
      <source>Desconhecido</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>
O modelo %1 já existe no projeto %2
</source>
      <translation>
The model %1 already exists in the project %2
</translation>
    </message>
    <message>
      <source>O nome do modelo não pode ficar em branco.</source>
      <translation>The model name cannot be blank.</translation>
    </message>
    <message>
      <source>O nome do modelo não pode conter &quot;;&quot;.</source>
      <translation>The model name cannot contain &quot;;&quot;.</translation>
    </message>
    <message>
      <source>Erro criando a tabela %1 do modelo %2.</source>
      <translation>Error creating the table %1 of the model %2.</translation>
    </message>
    <message>
      <source>Remoção de Modelo no Projeto</source>
      <translation>Removal of a model from the project</translation>
    </message>
    <message>
      <source>Criação de Modelo no Projeto</source>
      <translation>Creation of a model in the project</translation>
    </message>
    <message>
      <source>Remoção de Modelo Multi-1D</source>
      <translation>Removal of a Multi-1D model</translation>
    </message>
    <message>
      <source>Criação de Modelo Multi-1D</source>
      <translation>Creation of a Multi-1D model</translation>
    </message>
    <message>
      <source>Seleção dos modelos do modelo Multi-1D</source>
      <translation>Selection of the models of the Multi-1D model</translation>
    </message>
    <message>
      <source>Associação de Modelo no Poço</source>
      <translation>Association of a model with a well</translation>
    </message>
    <message>
      <source>Renomeação de Modelo</source>
      <translation>Renaming of a model</translation>
    </message>
  </context>
  <context>
    <name>CommandModelingReportWrite</name>
    <message>
      <source>Escritura do relatório de simulação</source>
      <translation>Writing of the simulation report</translation>
    </message>
  </context>
  <context>
    <name>bmiLithology</name>
    <message>
      <source>Erro ao carregar as litologias do modelo %1. %2</source>
      <translation>Error loading the lithologies of the model %1. %2</translation>
    </message>
  </context>
</TS>
