<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
    <name>DataActions</name>
    <message>
      <source>Simulação</source>
      <translation>Simulation</translation>
    </message>
    <message>
      <source>Parar</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Executando a simulação do modelo '%1'...</source>
      <translation>Running the simulation of the model '%1'...</translation>
    </message>
    <message>
      <source>Simulação do modelo '%1' concluída.</source>
      <translation>Simulation of the model '%1' finished.</translation>
    </message>
    <message>
      <source>Simulação concluída: %1 modelos executados.</source>
      <translation>Simulation finished: %1 models run.</translation>
    </message>
    <message>
      <source>Simulação encerrada: %1 de %2 modelo(s) executado(s).</source>
      <translation>Simulation ended: %1 of %2 model(s) run.</translation>
    </message>
    <message>
      <source>Aviso...</source>
      <translation>Warning...</translation>
    </message>
    <message>
      <source>Nenhum mapa configurado</source>
      <translation>No map configured</translation>
    </message>
    <message>
      <source>Geração de mapas do modelo Multi-1D</source>
      <translation>Generation of the maps of the Multi-1D model</translation>
    </message>
    <message>
      <source>Gerando os mapas do modelo Multi-1D...</source>
      <translation>Generating the maps of the Multi-1D model...</translation>
    </message>
    <message>
      <source>%1/%2 mapa(s) não gerado(s) por falta de consistência.
Abrir o diálogo de configuração para ver os detalhes.</source>
      <translation>%1/%2 map(s) not generated for lack of consistency.
Open the configuration dialog to see the details.</translation>
    </message>
    <message>
      <source>%1/%2 mapa(s) não gerado(s).
Primeiro erro reportado: %3</source>
      <translation>%1/%2 map(s) not generated.
First error reported: %3</translation>
    </message>
    <message>
      <source>Erro no modelo Multi-1D &apos;%1&apos;: %2</source>
      <translation>Error in the Multi-1D model &apos;%1&apos;: %2</translation>
    </message>
    <message>
      <source>Os modelos %1 do modelo Multi-1D %2 não foram executados com sucesso. Todos os modelos devem ter sido executados para gerar os mapas</source>
      <translation>The models %1 of the Multi-1D model %2 were not run successfully. All models must have been run to generate the maps</translation>
    </message>
    <message>
      <source>Os modelos %1 do modelo Multi-1D %2 não foram executados com sucesso. Todos os modelos devem ter sido executados para configurar os mapas</source>
      <translation>The models %1 of the Multi-1D model %2 were not run successfully. All models must have been run to configure the maps</translation>
    </message>
    <message>
      <source>Não existe nenhuma camada definida em todos os modelos do modelo Multi-1D &apos;%1&apos;</source>
      <translation>No layer is defined in all models of the Multi-1D model &apos;%1&apos;</translation>
    </message>
    <message>
      <source>a tabela de mapas não foi encontrada.</source>
      <translation>the map table was not found.</translation>
    </message>
    <message>
      <source>Sincronização de entrada do modelo</source>
      <translation>Synchronisation of the model's input</translation>
    </message>
    <message>
      <source>Erro ao tentar carregar os grupos do modelo %1 (%2)</source>
      <translation>Error while loading the groups of the model %1 (%2)</translation>
    </message>
    <message>
      <source>A sincronização não pode ser estabelecida pois criaria um ciclo.</source>
      <translation>The synchronisation cannot be made because it would create a cycle.</translation>
    </message>
    <message>
      <source>Novo modelo</source>
      <translation>New model</translation>
    </message>
    <message>
      <source>Nome do modelo</source>
      <translation>Model name</translation>
    </message>
    <message>
      <source>Aviso:</source>
      <translation>Warning:</translation>
    </message>
    <message>
      <source>Por favor selecione na árvore de projeto
o(s) modelo(s) a ser(em) executado(s).</source>
      <translation>Please select in the project tree
the model(s) to run.</translation>
    </message>
    <message>
      <source>Execução inválida.</source>
      <translation>Invalid run.</translation>
    </message>
    <message>
      <source>-- Nenhum --</source>
      <translation>-- None --</translation>
    </message>
    <message>
      <source>Poço associado</source>
      <translation>Associated well</translation>
    </message>
    <message>
      <source>Selecionar o poço</source>
      <translation>Select the well</translation>
    </message>
    <message>
      <source>Associação de modelo global a modelo(s) de poço</source>
      <translation>Association of global model(s) with a well</translation>
    </message>
    <message>
      <source>Selecionar os modelos</source>
      <translation>Select the models</translation>
    </message>
    <message>
      <source>Seleção dos modelos do modelo Multi-1D</source>
      <translation>Selection of the models of the Multi-1D model</translation>
    </message>
    <message>
      <source>Deseja realmente remover o modelo '%1'?
Todos os dados pertencentes ao modelo também serão removidos.</source>
      <translation>Do you really want to remove the model '%1'?
All the data of the model will be removed too.</translation>
    </message>
    <message>
      <source>Sincronizar</source>
      <translation>Synchronise</translation>
    </message>
  </context>
  <context>
    <name>ProjectTreeModelRootItem</name>
    <message>
      <source>Modelos</source>
      <translation>Models</translation>
    </message>
  </context>
  <context>
    <name>ProjectTreeMultiModelRootItem</name>
    <message>
      <source>Modelos Multi-1D</source>
      <translation>Multi-1D models</translation>
    </message>
  </context>
  <context>
    <name>ProjectTreeModelUiItem</name>
    <message>
      <source>Entrada: Nível do mar</source>
      <translation>Input: Sea level</translation>
    </message>
    <message>
      <source>Entrada: Cinética das rochas geradoras</source>
      <translation>Input: Source-rock kinetics</translation>
    </message>
    <message>
      <source>Entrada: Parâmetros globais</source>
      <translation>Input: Global parameters</translation>
    </message>
    <message>
      <source>Entrada: Estratigrafia</source>
      <translation>Input: Stratigraphy</translation>
    </message>
    <message>
      <source>Entrada: Condições de Contorno</source>
      <translation>Input: Boundary conditions</translation>
    </message>
    <message>
      <source>Paleobatimetria</source>
      <translation>Paleobathymetry</translation>
    </message>
    <message>
      <source>Temperatura na superfície</source>
      <translation>Surface temperature</translation>
    </message>
    <message>
      <source>Fluxo térmico</source>
      <translation>Heat flow</translation>
    </message>
    <message>
      <source>Entrada: Calibração</source>
      <translation>Input: Calibration</translation>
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
      <source>Saída: Geohistória</source>
      <translation>Output: Geohistory</translation>
    </message>
    <message>
      <source>Saída: Temperatura</source>
      <translation>Output: Temperature</translation>
    </message>
    <message>
      <source>Saída: Vitrinita</source>
      <translation>Output: Vitrinite</translation>
    </message>
    <message>
      <source>Saída: Geração</source>
      <translation>Output: Generation</translation>
    </message>
    <message>
      <source>Saída: Relatório</source>
      <translation>Output: Report</translation>
    </message>
    <message>
      <source>Saída: Carta de Eventos</source>
      <translation>Output: Events chart</translation>
    </message>
    <message>
      <source>Relatório Multi-1D</source>
      <translation>Multi-1D report</translation>
    </message>
  </context>
</TS>
