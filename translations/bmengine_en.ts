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
  <context>
    <name>luaContext</name>
    <message>
      <source>Camada </source>
      <translation>Layer </translation>
    </message>
    <message>
      <source>Valor inválido (NaN ou infinito) calculado no evento %1-%2 Myr (%3)</source>
      <translation>Invalid value (NaN or infinity) computed in the event %1-%2 Myr (%3)</translation>
    </message>
    <message>
      <source>Começando análise...</source>
      <translation>Starting the analysis...</translation>
    </message>
    <message>
      <source>  Começando iteração da análise #</source>
      <translation>  Starting analysis iteration #</translation>
    </message>
    <message>
      <source>    Processando evento %d/%d: %.1f-%.1f Myr (%s, %s/%s)</source>
      <translation>    Processing event %d/%d: %.1f-%.1f Myr (%s, %s/%s)</translation>
    </message>
    <message>
      <source>    Diferença geométrica máxima = %.3f m</source>
      <translation>    Maximum geometric difference = %.3f m</translation>
    </message>
    <message>
      <source>    Diferença máxima de temperatura = %.3f degC</source>
      <translation>    Maximum temperature difference = %.3f degC</translation>
    </message>
    <message>
      <source>Convergência de modelo não alcançada após iterações</source>
      <translation>Model convergence not reached after iterations</translation>
    </message>
    <message>
      <source>Gerando dados de saída...</source>
      <translation>Generating output data...</translation>
    </message>
    <message>
      <source>Parâmetros de litologias não foram definidos para model de condutividade</source>
      <translation>Lithology parameters were not defined for the conductivity model</translation>
    </message>
    <message>
      <source>Parâmetros da litologia ("%1") inválidos para o modelo de condutividade "%2": %3</source>
      <translation>Invalid lithology parameters ("%1") for the conductivity model "%2": %3</translation>
    </message>
    <message>
      <source>Condutividade da água não foi definida para o modelo de condutividade</source>
      <translation>Water conductivity was not defined for the conductivity model</translation>
    </message>
    <message>
      <source>Constantes: Densidade do manto ausente.</source>
      <translation>Constants: mantle density missing.</translation>
    </message>
    <message>
      <source>Constantes: Densidade da água ausente.</source>
      <translation>Constants: water density missing.</translation>
    </message>
    <message>
      <source>Constantes: Modo de cálculo de temperatura desconhecido.</source>
      <translation>Constants: unknown temperature calculation mode.</translation>
    </message>
    <message>
      <source>Constantes: Tipo de modelo de condutividade ausente.</source>
      <translation>Constants: conductivity model type missing.</translation>
    </message>
    <message>
      <source>Constantes: Tipo de modelo de condutividade desconhecido.</source>
      <translation>Constants: unknown conductivity model type.</translation>
    </message>
    <message>
      <source>Constantes: Tipo de modelo de calor radiogênico ausente.</source>
      <translation>Constants: radiogenic heat model type missing.</translation>
    </message>
    <message>
      <source>Constantes: Tipo de modelo de calor radiogênico desconhecido.</source>
      <translation>Constants: unknown radiogenic heat model type.</translation>
    </message>
    <message>
      <source>Constantes: Lista de modelos de maturação inválida.</source>
      <translation>Constants: invalid list of maturation models.</translation>
    </message>
    <message>
      <source>Constantes: Modelo de maturação inválido: %1</source>
      <translation>Constants: invalid maturation model: %1</translation>
    </message>
    <message>
      <source>Densidade do manto (rhoM): %.2f kg/m3</source>
      <translation>Mantle density (rhoM): %.2f kg/m3</translation>
    </message>
    <message>
      <source>Densidade da água (rhoW): %.2f kg/m3</source>
      <translation>Water density (rhoW): %.2f kg/m3</translation>
    </message>
    <message>
      <source>Modo de cálculo da temperatura: %s</source>
      <translation>Temperature calculation mode: %s</translation>
    </message>
    <message>
      <source>Modelo de condutividade: %s</source>
      <translation>Conductivity model: %s</translation>
    </message>
    <message>
      <source>Condutividade da água: %.3f W/m.K</source>
      <translation>Water conductivity: %.3f W/m.K</translation>
    </message>
    <message>
      <source>Parâmetro de modelo de condutividade: %s</source>
      <translation>Conductivity model parameter: %s</translation>
    </message>
    <message>
      <source>Modelo de calor radiogênico: %s</source>
      <translation>Radiogenic heat model: %s</translation>
    </message>
    <message>
      <source>Modelo de maturação: %s</source>
      <translation>Maturation model: %s</translation>
    </message>
    <message>
      <source>Lista de camadas inválida para preencher a lista de eventos</source>
      <translation>Invalid layer list to fill the event list</translation>
    </message>
    <message>
      <source>Idades de eventos inválidas (começo deveria ser &gt; interrupção)</source>
      <translation>Invalid event ages (the start should be &gt; the end)</translation>
    </message>
    <message>
      <source>Tipo de evento desconhecido</source>
      <translation>Unknown event type</translation>
    </message>
    <message>
      <source>Referência de camada de evento ausente</source>
      <translation>Event layer reference missing</translation>
    </message>
    <message>
      <source>Referência de camada de evento inválida</source>
      <translation>Invalid event layer reference</translation>
    </message>
    <message>
      <source>Ordem inválida no começo do evento na idade </source>
      <translation>Invalid order at the start of the event at age </translation>
    </message>
    <message>
      <source>Ordem inválida na interrupção do evento na idade </source>
      <translation>Invalid order at the end of the event at age </translation>
    </message>
    <message>
      <source>Primeiro evento tem que ser uma deposição</source>
      <translation>The first event must be a deposition</translation>
    </message>
    <message>
      <source>Um hiato de evento não deve suceder outro hiato</source>
      <translation>A hiatus event must not follow another hiatus</translation>
    </message>
    <message>
      <source>Sobreposição encontrada entre eventos na idade </source>
      <translation>Overlap found between events at age </translation>
    </message>
    <message>
      <source>Sobreposição/lacuna encontrada entre eventos na idade </source>
      <translation>Overlap/gap found between events at age </translation>
    </message>
    <message>
      <source>Informação ausente da camada superior para evento na idade </source>
      <translation>Top layer information missing for the event at age </translation>
    </message>
    <message>
      <source>Evento na idade %1 tenta erodir camada que não é a camada superior</source>
      <translation>The event at age %1 tries to erode a layer that is not the top layer</translation>
    </message>
    <message>
      <source>Nenhuma convergência ao descompactar camada</source>
      <translation>No convergence while decompacting the layer</translation>
    </message>
    <message>
      <source>Camada erodida precisa ser a camada superior</source>
      <translation>The eroded layer must be the top layer</translation>
    </message>
    <message>
      <source>Nome de curve inválido: </source>
      <translation>Invalid curve name: </translation>
    </message>
    <message>
      <source>Definições de lithologias duplicadas para </source>
      <translation>Duplicate lithology definitions for </translation>
    </message>
    <message>
      <source>Dados do modelo de cinéticas inválidos</source>
      <translation>Invalid kinetics model data</translation>
    </message>
    <message>
      <source>Tabela de cinéticas inválida</source>
      <translation>Invalid kinetics table</translation>
    </message>
    <message>
      <source>Tabela de definições de cinéticas não foi encontrada no projeto para </source>
      <translation>The kinetics definition table was not found in the project for </translation>
    </message>
    <message>
      <source>Objeto de cinética %1 desconhecido referenciado por %2 do modelo composicional %3</source>
      <translation>Unknown kinetics object %1 referenced by %2 of the compositional model %3</translation>
    </message>
    <message>
      <source>Grupo de camadas não encontrado no modelo de poço.</source>
      <translation>Layer group not found in the well model.</translation>
    </message>
    <message>
      <source>Grupo de litologias não encontrado no projeto</source>
      <translation>Lithology group not found in the project</translation>
    </message>
    <message>
      <source>Tabela de definições de cinéticas não encontrada no projeto para </source>
      <translation>Kinetics definition table not found in the project for </translation>
    </message>
    <message>
      <source>Arquivo de modelo não pôde ser aberto: </source>
      <translation>The model file could not be opened: </translation>
    </message>
    <message>
      <source>Arquivo de modelo deve ser texto Lua (código pré-compilado recusado).</source>
      <translation>A model file must be Lua text (precompiled code refused).</translation>
    </message>
    <message>
      <source>Arquivo de modelo excedeu o limite de instruções.</source>
      <translation>The model file exceeded the instruction limit.</translation>
    </message>
    <message>
      <source>Arquivo de modelo excedeu o limite de memória.</source>
      <translation>The model file exceeded the memory limit.</translation>
    </message>
    <message>
      <source>Tabela de camadas não encontrada no arquivo de modelos.</source>
      <translation>Layer table not found in the model file.</translation>
    </message>
    <message>
      <source>Tabela LithoProperties não encontrada no arquivo de modelo.</source>
      <translation>LithoProperties table not found in the model file.</translation>
    </message>
    <message>
      <source>Camada de litologias desconhecida</source>
      <translation>Unknown lithology layer</translation>
    </message>
    <message>
      <source>Modelo de cinéticas desconhecido</source>
      <translation>Unknown kinetics model</translation>
    </message>
    <message>
      <source>O topo do valor da primeira camada deveria ser igual ao dia atual da batimetria.</source>
      <translation>The top of the first layer should equal the present-day bathymetry.</translation>
    </message>
    <message>
      <source>Invalid lithology reference for layer</source>
      <translation>Invalid lithology reference for layer</translation>
    </message>
    <message>
      <source>Tipo de litologia desconhecido: </source>
      <translation>Unknown lithology type: </translation>
    </message>
    <message>
      <source>Temperaturas  paleo não foram configuradas para o modelo</source>
      <translation>Paleo temperatures were not set for the model</translation>
    </message>
    <message>
      <source>Valores de fluxo térmico paleo náo foram configurados para o modelo</source>
      <translation>Paleo heat flow values were not set for the model</translation>
    </message>
    <message>
      <source>Referência inválida de modelo de porosidade para camada</source>
      <translation>Invalid porosity model reference for layer</translation>
    </message>
    <message>
      <source>Modelo de porosidade desconhecido: </source>
      <translation>Unknown porosity model: </translation>
    </message>
    <message>
      <source>Modelo de condutividade não foi definido para camada</source>
      <translation>Conductivity model not defined for layer</translation>
    </message>
    <message>
      <source>Referência inválida de modelo de condutividade para camada</source>
      <translation>Invalid conductivity model reference for layer</translation>
    </message>
    <message>
      <source>Modelo de calor radiogênico não foi definido para camada</source>
      <translation>Radiogenic heat model not defined for layer</translation>
    </message>
    <message>
      <source>Referência inválida de modelo de calor radiogênico para camada</source>
      <translation>Invalid radiogenic heat model reference for layer</translation>
    </message>
    <message>
      <source>Objeto de modelo de cinética inválido</source>
      <translation>Invalid kinetics model object</translation>
    </message>
    <message>
      <source>Componente de modelo de cinética inválido: </source>
      <translation>Invalid kinetics model component: </translation>
    </message>
    <message>
      <source>Modelo de cinética não foi preparado</source>
      <translation>The kinetics model was not prepared</translation>
    </message>
    <message>
      <source>Modelo de cinética desconhecido: </source>
      <translation>Unknown kinetics model: </translation>
    </message>
    <message>
      <source>Modelo de cinética necessário desconhecido: </source>
      <translation>Unknown required kinetics model: </translation>
    </message>
    <message>
      <source>Índice inválido de reação</source>
      <translation>Invalid reaction index</translation>
    </message>
    <message>
      <source>Tabela inválida de wAE para modelo de cinéticas </source>
      <translation>Invalid wAE table for the kinetics model </translation>
    </message>
    <message>
      <source>Tabela vazia de wAE para modelo de cinéticas </source>
      <translation>Empty wAE table for the kinetics model </translation>
    </message>
    <message>
      <source>Entrada inávlida (%1) de tabela wAE para modelo de cinéticas </source>
      <translation>Invalid entry (%1) of the wAE table for the kinetics model </translation>
    </message>
    <message>
      <source>Peso inválido para reação %1 no modelo de cinéticas </source>
      <translation>Invalid weight for reaction %1 in the kinetics model </translation>
    </message>
    <message>
      <source>Fator de frequência inválido para reação %1 no modelo de cinéticas </source>
      <translation>Invalid frequency factor for reaction %1 in the kinetics model </translation>
    </message>
    <message>
      <source>Energia de ativação inválida para reação %1 no modelo de cinéticas </source>
      <translation>Invalid activation energy for reaction %1 in the kinetics model </translation>
    </message>
    <message>
      <source>singleA flag inválida para modelo de cinéticas </source>
      <translation>Invalid singleA flag for the kinetics model </translation>
    </message>
    <message>
      <source>Peso de reação deveria somar 1.0 no modelo de cinéticas %1 (%2)</source>
      <translation>Reaction weights should sum to 1.0 in the kinetics model %1 (%2)</translation>
    </message>
    <message>
      <source>Tabela inválida de energia para bmCreateKinetic</source>
      <translation>Invalid energy table for bmCreateKinetic</translation>
    </message>
    <message>
      <source>Passo de tempo inválido (%1 Myr) no modelo de cinéticas %2</source>
      <translation>Invalid time step (%1 Myr) in the kinetics model %2</translation>
    </message>
    <message>
      <source>%sNome do modelo de cinéticas: %s</source>
      <translation>%sKinetics model name: %s</translation>
    </message>
    <message>
      <source>Índice de hidrogênio (mg/g TOC): %.2f</source>
      <translation>Hydrogen index (mg/g TOC): %.2f</translation>
    </message>
    <message>
      <source>Fator de frequência (1/s): %g</source>
      <translation>Frequency factor (1/s): %g</translation>
    </message>
    <message>
      <source>modelData vazio na chamada a bmKineticTestModel()</source>
      <translation>Empty modelData in the call to bmKineticTestModel()</translation>
    </message>
    <message>
      <source>Dados de modelo de cinéticas inválidos na chamada a bmKineticTestModel()</source>
      <translation>Invalid kinetics model data in the call to bmKineticTestModel()</translation>
    </message>
    <message>
      <source>modelData deve ter apenas um modelo composicional na chamada a bmKineticTestModel()</source>
      <translation>modelData must have only one compositional model in the call to bmKineticTestModel()</translation>
    </message>
    <message>
      <source>Definição de modelo composicional ausente na chamada a bmKineticTestModel()</source>
      <translation>Compositional model definition missing in the call to bmKineticTestModel()</translation>
    </message>
    <message>
      <source>Objeto de cinética %1 desconhecido referênciado pelo componente %2 do modelo composicional %3 na chamada a bmKineticTestModel()</source>
      <translation>Unknown kinetics object %1 referenced by the component %2 of the compositional model %3 in the call to bmKineticTestModel()</translation>
    </message>
    <message>
      <source>Tabela inválida de componentes para modelo de cinéticas composicional </source>
      <translation>Invalid component table for the compositional kinetics model </translation>
    </message>
    <message>
      <source>Tabela vazia de componentes para modelo de cinéticas composicional </source>
      <translation>Empty component table for the compositional kinetics model </translation>
    </message>
    <message>
      <source>Entrada inválida de tabela de componentes (%1) para modelo de cinéticas composicional </source>
      <translation>Invalid component table entry (%1) for the compositional kinetics model </translation>
    </message>
    <message>
      <source>Nome inválido para componente %1 no modelo de cinéticas composicional </source>
      <translation>Invalid name for component %1 in the compositional kinetics model </translation>
    </message>
    <message>
      <source>Nomes de componentes devem ser únicos no modelo de cinéticas composicional </source>
      <translation>Component names must be unique in the compositional kinetics model </translation>
    </message>
    <message>
      <source>Peso inválido para componente %1 no modelo de cinéticas composicional </source>
      <translation>Invalid weight for component %1 in the compositional kinetics model </translation>
    </message>
    <message>
      <source>Modelo inválido para componente %1 no modelo de cinéticas composicional </source>
      <translation>Invalid model for component %1 in the compositional kinetics model </translation>
    </message>
    <message>
      <source>Pesos de componentes deveriam somar 1.0 no modelo de cinéticas composicional </source>
      <translation>Component weights should sum to 1.0 in the compositional kinetics model </translation>
    </message>
    <message>
      <source>Tabela inválida de componentes para bmCreateKineticGroup</source>
      <translation>Invalid component table for bmCreateKineticGroup</translation>
    </message>
    <message>
      <source>Nome de modelo de cinéticas composicional: %s</source>
      <translation>Compositional kinetics model name: %s</translation>
    </message>
    <message>
      <source>Parâmetro inválido para addKineticModel</source>
      <translation>Invalid parameter for addKineticModel</translation>
    </message>
    <message>
      <source>Nome de modelo desconhecido</source>
      <translation>Unknown model name</translation>
    </message>
    <message>
      <source>Referência de modelo desconhecida</source>
      <translation>Unknown model reference</translation>
    </message>
    <message>
      <source>Lista inválida de camadas</source>
      <translation>Invalid layer list</translation>
    </message>
    <message>
      <source>Índice inválido de camadas</source>
      <translation>Invalid layer index</translation>
    </message>
    <message>
      <source>Índice inválido de idades</source>
      <translation>Invalid age index</translation>
    </message>
    <message>
      <source>Camada %s(%s): %s (Tipo = %s)</source>
      <translation>Layer %s(%s): %s (Type = %s)</translation>
    </message>
    <message>
      <source>Rocha Geradora</source>
      <translation>Source rock</translation>
    </message>
    <message>
      <source>Rocha Reservatório</source>
      <translation>Reservoir rock</translation>
    </message>
    <message>
      <source>Rocha Selante</source>
      <translation>Seal rock</translation>
    </message>
    <message>
      <source>Rocha Sobreposta</source>
      <translation>Overburden rock</translation>
    </message>
    <message>
      <source>Rocha Sotoposta</source>
      <translation>Underburden rock</translation>
    </message>
    <message>
      <source>  Topo        = %8.2f m,   Base     = %8.2f m</source>
      <translation>  Top         = %8.2f m,   Base     = %8.2f m</translation>
    </message>
    <message>
      <source>  Dep. começo = %8.1f Myr, Dep. fim = %8.1f Myr</source>
      <translation>  Dep. start  = %8.1f Myr, Dep. end = %8.1f Myr</translation>
    </message>
    <message>
      <source>  Ero. começo = %8.1f Myr, Ero. fim = %8.1f Myr, Ero. espessura = %8.2f m</source>
      <translation>  Ero. start  = %8.1f Myr, Ero. end = %8.1f Myr, Ero. thickness = %8.2f m</translation>
    </message>
    <message>
      <source>  Litologia  = %s</source>
      <translation>  Lithology  = %s</translation>
    </message>
    <message>
      <source>  Modelo.Por  = %s%s</source>
      <translation>  Model.Por   = %s%s</translation>
    </message>
    <message>
      <source>  Modelo.Cond = %s (%s)</source>
      <translation>  Model.Cond  = %s (%s)</translation>
    </message>
    <message>
      <source>  Modelo.Calor.Rad = %s (%s)</source>
      <translation>  Model.Rad.Heat = %s (%s)</translation>
    </message>
    <message>
      <source>  Modelo de Cinéticas = %s</source>
      <translation>  Kinetics model = %s</translation>
    </message>
    <message>
      <source>Parâmetro inválido para lista de camadas</source>
      <translation>Invalid parameter for the layer list</translation>
    </message>
    <message>
      <source>Todas as tabelas de listas de camadas necessárias devem ter o mesmo número de valores</source>
      <translation>All the required layer list tables must have the same number of values</translation>
    </message>
    <message>
      <source>Número inválido de objetos de camadas na lista de camadas</source>
      <translation>Invalid number of layer objects in the layer list</translation>
    </message>
    <message>
      <source>Conexão inválida entre Camada e lista de camadas</source>
      <translation>Invalid link between the layer and the layer list</translation>
    </message>
    <message>
      <source>Dados de topos de camadas</source>
      <translation>Layer top data</translation>
    </message>
    <message>
      <source>Dados de bases de camadas</source>
      <translation>Layer base data</translation>
    </message>
    <message>
      <source>Dados de começo de deposições de camadas</source>
      <translation>Layer deposition start data</translation>
    </message>
    <message>
      <source>Dados de fim de deposições de camadas</source>
      <translation>Layer deposition end data</translation>
    </message>
    <message>
      <source>Dados de espessura erodidas de camadas</source>
      <translation>Layer eroded thickness data</translation>
    </message>
    <message>
      <source>Dados de começo de erosões de camadas</source>
      <translation>Layer erosion start data</translation>
    </message>
    <message>
      <source>Dados de final de erosões de camadas</source>
      <translation>Layer erosion end data</translation>
    </message>
    <message>
      <source>Camadas devem ser contínuas (base[i] == top[i+1])</source>
      <translation>Layers must be continuous (base[i] == top[i+1])</translation>
    </message>
    <message>
      <source>Tipo de litologia desconhecido</source>
      <translation>Unknown lithology type</translation>
    </message>
    <message>
      <source>Modelo de propriedades deveria ser um protótipo e não um objeto</source>
      <translation>The property model should be a prototype, not an object</translation>
    </message>
    <message>
      <source>Dados inválidos de chave de litologias para </source>
      <translation>Invalid lithology key data for </translation>
    </message>
    <message>
      <source>Nome de litologia ausente para </source>
      <translation>Lithology name missing for </translation>
    </message>
    <message>
      <source>Propriedade de densidade ausente para </source>
      <translation>Density property missing for </translation>
    </message>
    <message>
      <source>Propriedade de capacidade de calor específico ausente para </source>
      <translation>Specific heat capacity property missing for </translation>
    </message>
    <message>
      <source>Faltando %2 propriedade de %1 para </source>
      <translation>Missing %2 property of %1 for </translation>
    </message>
    <message>
      <source>Propriedade desconhecida </source>
      <translation>Unknown property </translation>
    </message>
    <message>
      <source>Regra de mistura desconhecida </source>
      <translation>Unknown mixing rule </translation>
    </message>
    <message>
      <source>Regra de mistura homogênea desconhecida</source>
      <translation>Unknown homogeneous mixing rule</translation>
    </message>
    <message>
      <source>Regra de mistura heterogénea desconhecida</source>
      <translation>Unknown heterogeneous mixing rule</translation>
    </message>
    <message>
      <source>Grupo de saída de camadas não encontrado no modelo.</source>
      <translation>Layer output group not found in the model.</translation>
    </message>
    <message>
      <source>Grupo de saída de Geohistória não encontrado no modelo.</source>
      <translation>Geohistory output group not found in the model.</translation>
    </message>
    <message>
      <source>Parâmetros de litologias não foram definidos para o modelo de porosidade</source>
      <translation>Lithology parameters were not defined for the porosity model</translation>
    </message>
    <message>
      <source>Parâmetro de litologia (%1) inválida para modelo de porosidade %2: </source>
      <translation>Invalid lithology parameter (%1) for the porosity model %2: </translation>
    </message>
    <message>
      <source>Parâmetros de litologias não foram definidos para o modelo de calor radiogênico</source>
      <translation>Lithology parameters were not defined for the radiogenic heat model</translation>
    </message>
    <message>
      <source>Parâmetros de litologia (%1) inválidos para modelo de calor radiogênico %2: </source>
      <translation>Invalid lithology parameters (%1) for the radiogenic heat model %2: </translation>
    </message>
    <message>
      <source>Nenhuma camada de base encontrada para idade: </source>
      <translation>No base layer found for age: </translation>
    </message>
    <message>
      <source>: Valor vazio (nil) encontrado na posição </source>
      <translation>: Empty value (nil) found at position </translation>
    </message>
    <message>
      <source>: Tipo inválido para valor na posição </source>
      <translation>: Invalid type for the value at position </translation>
    </message>
    <message>
      <source>: Ordem de dados inválida na posição </source>
      <translation>: Invalid data order at position </translation>
    </message>
    <message>
      <source>Verificando dados de entrada 1/2</source>
      <translation>Checking input data 1/2</translation>
    </message>
    <message>
      <source>Preparando modelo</source>
      <translation>Preparing the model</translation>
    </message>
    <message>
      <source>Verificando dados de entrada 2/2</source>
      <translation>Checking input data 2/2</translation>
    </message>
    <message>
      <source>Carregando dados do modelo </source>
      <translation>Loading model data </translation>
    </message>
    <message>
      <source>Carregando dados do arquivo: </source>
      <translation>Loading data from the file: </translation>
    </message>
    <message>
      <source>Dados de entrada inválidos.</source>
      <translation>Invalid input data.</translation>
    </message>
    <message>
      <source>Modelo: %s</source>
      <translation>Model: %s</translation>
    </message>
    <message>
      <source>Execução iniciada em: %s</source>
      <translation>Run started at: %s</translation>
    </message>
    <message>
      <source>bmMixingInitEnvironment deve ser chamado somente uma vez</source>
      <translation>bmMixingInitEnvironment must be called only once</translation>
    </message>
  <message>
      <source>%d/%m/%Y %H:%M:%S</source>
      <translation>%m/%d/%Y %H:%M:%S</translation>
    </message>
    <message>
      <source>DADOS DE ENTRADA</source>
      <translation>INPUT DATA</translation>
    </message>
    <message>
      <source>EXECUTANDO...</source>
      <translation>RUNNING...</translation>
    </message>
    <message>
      <source>DADOS DE SAÍDA</source>
      <translation>OUTPUT DATA</translation>
    </message>
    <message>
      <source>Constantes:</source>
      <translation>Constants:</translation>
    </message>
    <message>
      <source>Camadas:</source>
      <translation>Layers:</translation>
    </message>
    <message>
      <source>Eventos:</source>
      <translation>Events:</translation>
    </message>
    <message>
      <source>Profundidade paleo da água:</source>
      <translation>Paleo water depth:</translation>
    </message>
    <message>
      <source>Variação do nível do mar:</source>
      <translation>Sea level variation:</translation>
    </message>
    <message>
      <source>Propriedades de litologias:</source>
      <translation>Lithology properties:</translation>
    </message>
    <message>
      <source>Temperatura paleo:</source>
      <translation>Paleo temperature:</translation>
    </message>
    <message>
      <source>Fluxo térmico paleo:</source>
      <translation>Paleo heat flow:</translation>
    </message>
    <message>
      <source>Modelos de cinéticas:</source>
      <translation>Kinetic models:</translation>
    </message>
    <message>
      <source>Profundidades bases de camadas paleo (m):</source>
      <translation>Paleo depths of the layer bases (m):</translation>
    </message>
    <message>
      <source>Porosidades de camadas paleo (V/V):</source>
      <translation>Paleo porosities of the layers (V/V):</translation>
    </message>
    <message>
      <source>Paleo Batimetria:</source>
      <translation>Paleo bathymetry:</translation>
    </message>
    <message>
      <source>Paleo temperatura na base das camadas (degC):</source>
      <translation>Paleo temperature at the layer bases (degC):</translation>
    </message>
    <message>
      <source>Paleo fluxo térmico no topo das camadas (mW/m2):</source>
      <translation>Paleo heat flow at the layer tops (mW/m2):</translation>
    </message>
    <message>
      <source>Paleo conductividades das camadas (W/m.k):</source>
      <translation>Paleo conductivities of the layers (W/m.k):</translation>
    </message>
    <message>
      <source>Easy Ro na base (%):</source>
      <translation>Easy Ro at the base (%):</translation>
    </message>
    <message>
      <source>Fração convertida de querogênio (mgHC/gTOC):</source>
      <translation>Converted kerogen fraction (mgHC/gTOC):</translation>
    </message>
    <message>
      <source>Taxa de conversão de querogênio (mgHC/gTOC/M.yr):</source>
      <translation>Kerogen conversion rate (mgHC/gTOC/M.yr):</translation>
    </message>
    <message>
      <source>Paleo temperatura na interface entre sedimentos e água/ar:</source>
      <translation>Paleo temperature at the sediment-water/air interface:</translation>
    </message>
    <message>
      <source>Paleo fluxo térmico no embasamento:</source>
      <translation>Paleo heat flow at the basement:</translation>
    </message>
    <message>
      <source>Subsidência:</source>
      <translation>Subsidence:</translation>
    </message>
    <message>
      <source>Porosidade</source>
      <translation>Porosity</translation>
    </message>
    <message>
      <source>Condutividade</source>
      <translation>Conductivity</translation>
    </message>
    <message>
      <source>Fluxo Térmico</source>
      <translation>Heat flow</translation>
    </message>
    <message>
      <source>Temperatura</source>
      <translation>Temperature</translation>
    </message>
  </context>
</TS>
