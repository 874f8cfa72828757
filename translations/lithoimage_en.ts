<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>LiClassifier</name>
    <message>
        <source>Classificando</source>
        <translation>Classifying</translation>
    </message>
    <message>
        <source>Erro criando imagem classificada.
</source>
        <translation>Error creating the classified image.
</translation>
    </message>
</context>
<context>
    <name>LiInputDlg</name>
    <message>
        <source>Nenhuma linha separadora foi encontrada no perfil: ele foi classificado como um único intervalo. Verifique nas configurações avançadas a cor das linhas que separam os intervalos.
</source>
        <translation>No separator line was found in the track: it was classed as a single interval. Check the colour of the lines that separate the intervals in the advanced settings.
</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Mostrar Legenda</source>
        <translation>Show Legend</translation>
    </message>
    <message>
        <source>Editar Perfil</source>
        <translation>Edit Track</translation>
    </message>
    <message>
        <source>Habilitar zoom</source>
        <translation>Enable zoom</translation>
    </message>
    <message>
        <source>Esta sessão não permite capturar a tela: o zoom foi desabilitado.</source>
        <translation>This session does not allow screen capture: the zoom was disabled.</translation>
    </message>
    <message>
        <source>Interpretador de litoimagem</source>
        <translation>Lithology image interpreter</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Selecionar legenda</source>
        <translation>Select legend</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Selecionar perfil</source>
        <translation>Select track</translation>
    </message>
    <message>
        <source>Unidade:</source>
        <translation>Unit:</translation>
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
        <source>Classificar</source>
        <translation>Classify</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Litologia selecionada:</source>
        <translation>Selected lithology:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Carregar mapeamento de litologias&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load lithology mapping&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salvar mapeamento de litologias&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save lithology mapping&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro carregando arquivo com legenda de litologias: 
 %1 
</source>
        <translation>Error loading the lithology legend file: 
 %1 
</translation>
    </message>
    <message>
        <source>Nenhuma imagem de legenda selecionada.
</source>
        <translation>No legend image selected.
</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Foi identificada uma quantidade elevada de litologias. Verifique as configurações avançadas para ver se o tamanho de busca da imagem está adequado, caso contrário, aumente os valores.
</source>
        <translation>A large number of lithologies was found. Check the advanced settings to see whether the image search size is suitable; otherwise, increase the values.
</translation>
    </message>
    <message>
        <source>Nenhuma litologia foi identificada. Verifique as configurações avançadas e veja se o tamanho de busca da imagem está adequado, caso contrário, diminua os valores.
</source>
        <translation>No lithology was found. Check the advanced settings and see whether the image search size is suitable; otherwise, decrease the values.
</translation>
    </message>
    <message>
        <source>Erro carregando arquivo com o perfil de litologias: 
 %1 
</source>
        <translation>Error loading the lithology track file: 
 %1 
</translation>
    </message>
    <message>
        <source>Nenhuma imagem de perfil selecionada.
</source>
        <translation>No track image selected.
</translation>
    </message>
    <message>
        <source>Erro crítico</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Não há mais memória disponível.
É altamente recomendável salvar o projeto e fechar o aplicativo.</source>
        <translation>There is no more memory available.
Saving the project and closing the application is strongly recommended.</translation>
    </message>
    <message>
        <source>Litologias classificadas</source>
        <translation>Lithologies classified</translation>
    </message>
    <message>
        <source>Todas as litologias foram classificadas com sucesso.</source>
        <translation>All lithologies were classified successfully.</translation>
    </message>
    <message>
        <source>Litologias não classificadas</source>
        <translation>Unclassified lithologies</translation>
    </message>
    <message>
        <source>Algumas litologias não puderam ser indentificas, deseja rever a classificação?
Se não for feita a revisão será atribuido o código -1.</source>
        <translation>Some lithologies could not be identified. Do you want to review the classification?
Without a review the code -1 will be assigned.</translation>
    </message>
    <message>
        <source>Alguns itens da legenda, dentre os encontrados no perfil, não foram associados a uma litologia.
</source>
        <translation>Some legend items found in the track were not tied to a lithology.
</translation>
    </message>
    <message>
        <source> Sem que isso seja feito não é possível continuar o processo de criação da curva.</source>
        <translation> Without that the curve cannot be created.</translation>
    </message>
    <message>
        <source> Associe uma litologia aos itens: %1, antes de continuar.</source>
        <translation> Tie a lithology to the items %1 before going on.</translation>
    </message>
    <message>
        <source>Erro nos dados de profundidade</source>
        <translation>Error in the depth data</translation>
    </message>
    <message>
        <source>Há um erro nos dados de profundidade, verifique se os dados foram inseridos corretamente.</source>
        <translation>There is an error in the depth data; check that the data were entered correctly.</translation>
    </message>
    <message>
        <source>Litologia</source>
        <translation>Lithology</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Houve um erro na criação da curva, tente novamente.</source>
        <translation>The curve could not be created; try again.</translation>
    </message>
    <message>
        <source>Salvar mapeamento</source>
        <translation>Save mapping</translation>
    </message>
    <message>
        <source>Mapeamento de litologias (*.tlm)</source>
        <translation>Lithology mapping (*.tlm)</translation>
    </message>
    <message>
        <source>Erro salvando arquivo</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>Abrir mapeamento</source>
        <translation>Open mapping</translation>
    </message>
    <message>
        <source>Erro abrindo arquivo</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Tipo de arquivo inválido.</source>
        <translation>Invalid file type.</translation>
    </message>
    <message>
        <source>Erro abrindo o arquivo %1.</source>
        <translation>Error opening the file %1.</translation>
    </message>
</context>
<context>
    <name>LiInputConfig</name>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Mostrar a legenda</source>
        <translation>Show the legend</translation>
    </message>
    <message>
        <source>Mostrar a legenda original.</source>
        <translation>Show the original legend.</translation>
    </message>
    <message>
        <source>Mostrar imagem binaria</source>
        <translation>Show binary image</translation>
    </message>
    <message>
        <source>Mostrar a imagem preto e branco</source>
        <translation>Show the black and white image</translation>
    </message>
    <message>
        <source>Uso de Filtro de Laplace</source>
        <translation>Use the Laplace filter</translation>
    </message>
    <message>
        <source>Threshold de conversão</source>
        <translation>Conversion threshold</translation>
    </message>
    <message>
        <source>Configuação</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Largura Mínima</source>
        <translation>Minimum width</translation>
    </message>
    <message>
        <source>Altura Mínima</source>
        <translation>Minimum height</translation>
    </message>
    <message>
        <source>Borda Mínima</source>
        <translation>Minimum border</translation>
    </message>
    <message>
        <source>Avançada</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>LiInputLegend</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
