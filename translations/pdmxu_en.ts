<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PdmxuCurveStatistics</name>
    <message>
        <source>Num. pontos total da curva</source>
        <translation>Total points of the curve</translation>
    </message>
    <message>
        <source>Num. pontos no intervalo</source>
        <translation>Points in the interval</translation>
    </message>
    <message>
        <source>Num. pontos considerados</source>
        <translation>Points considered</translation>
    </message>
    <message>
        <source>Num. pontos NA</source>
        <translation>NA points</translation>
    </message>
    <message>
        <source>Num. pontos inválidos</source>
        <translation>Invalid points</translation>
    </message>
    <message>
        <source>Num. duplicatas</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Num. amostras c/ duplicatas</source>
        <translation>Samples with duplicates</translation>
    </message>
    <message>
        <source>Num. amostras outliers</source>
        <translation>Outlier samples</translation>
    </message>
    <message>
        <source>Valor mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Valor máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Mediana</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Variância</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Desvio padrão</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Ampl. inter-quartis</source>
        <translation>Interquartile range</translation>
    </message>
    <message>
        <source>Desvio abs. mediana</source>
        <translation>Median absolute deviation</translation>
    </message>
    <message>
        <source>1o Quartil</source>
        <translation>1st quartile</translation>
    </message>
    <message>
        <source>2o Quartil</source>
        <translation>2nd quartile</translation>
    </message>
    <message>
        <source>3o Quartil</source>
        <translation>3rd quartile</translation>
    </message>
    <message>
        <source>1o Percentil</source>
        <translation>1st percentile</translation>
    </message>
    <message>
        <source>5o Percentil</source>
        <translation>5th percentile</translation>
    </message>
    <message>
        <source>95o Percentil</source>
        <translation>95th percentile</translation>
    </message>
    <message>
        <source>99o Percentil</source>
        <translation>99th percentile</translation>
    </message>
    <message>
        <source>Valor mínimo (sem outliers)</source>
        <translation>Minimum (without outliers)</translation>
    </message>
    <message>
        <source>Valor máximo (sem outliers)</source>
        <translation>Maximum (without outliers)</translation>
    </message>
    <message>
        <source>Média (sem outliers)</source>
        <translation>Mean (without outliers)</translation>
    </message>
    <message>
        <source>Mediana (sem outliers)</source>
        <translation>Median (without outliers)</translation>
    </message>
    <message>
        <source>Variância (sem outliers)</source>
        <translation>Variance (without outliers)</translation>
    </message>
    <message>
        <source>Desvio padrão (sem outliers)</source>
        <translation>Standard deviation (without outliers)</translation>
    </message>
    <message>
        <source>Ampl. inter-quartis (sem outliers)</source>
        <translation>Interquartile range (without outliers)</translation>
    </message>
    <message>
        <source>Desvio abs. mediana (sem outliers)</source>
        <translation>Median absolute deviation (without outliers)</translation>
    </message>
    <message>
        <source>1o Quartil (sem outliers)</source>
        <translation>1st quartile (without outliers)</translation>
    </message>
    <message>
        <source>2o Quartil (sem outliers)</source>
        <translation>2nd quartile (without outliers)</translation>
    </message>
    <message>
        <source>3o Quartil (sem outliers)</source>
        <translation>3rd quartile (without outliers)</translation>
    </message>
    <message>
        <source>1o Percentil (sem outliers)</source>
        <translation>1st percentile (without outliers)</translation>
    </message>
    <message>
        <source>5o Percentil (sem outliers)</source>
        <translation>5th percentile (without outliers)</translation>
    </message>
    <message>
        <source>95o Percentil (sem outliers)</source>
        <translation>95th percentile (without outliers)</translation>
    </message>
    <message>
        <source>99o Percentil (sem outliers)</source>
        <translation>99th percentile (without outliers)</translation>
    </message>
    <message>
        <source>Índice superior</source>
        <translation>Top index</translation>
    </message>
    <message>
        <source>Índice inferior</source>
        <translation>Bottom index</translation>
    </message>
    <message>
        <source>Número de pontos total da curva.</source>
        <translation>Total number of points of the curve.</translation>
    </message>
    <message>
        <source>Número de pontos no intervalo especificado.</source>
        <translation>Number of points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos considerados para cálculos no intervalo especificado.</source>
        <translation>Number of points used in the calculations in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos NA no intervalo especificado.</source>
        <translation>Number of NA points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos inválidos no intervalo especificado.</source>
        <translation>Number of invalid points in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos que são duplicatas no intervalo especificado.</source>
        <translation>Number of points that are duplicates in the given interval.</translation>
    </message>
    <message>
        <source>Número de amostras (profundidades) que possuem duplicatas no intervalo especificado.</source>
        <translation>Number of samples (depths) that have duplicates in the given interval.</translation>
    </message>
    <message>
        <source>Número de pontos considerados como outliers  no intervalo especificado.</source>
        <translation>Number of points taken as outliers in the given interval.</translation>
    </message>
    <message>
        <source>Valor mínimo da curva no intervalo especificado.</source>
        <translation>Minimum of the curve in the given interval.</translation>
    </message>
    <message>
        <source>Valor máximo da curva no intervalo especificado.</source>
        <translation>Maximum of the curve in the given interval.</translation>
    </message>
    <message>
        <source>Média dos valores da curva no intervalo especificado.</source>
        <translation>Mean of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Mediana dos valores da curva no intervalo especificado.</source>
        <translation>Median of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Variância dos valores da curva no intervalo especificado.</source>
        <translation>Variance of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Desvio padrão dos valores da curva no intervalo especificado.</source>
        <translation>Standard deviation of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo especificado.</source>
        <translation>Interquartile range (Q3 - Q1) of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Desvio absoluto da mediana dos valores da curva no intervalo especificado.</source>
        <translation>Median absolute deviation of the curve&apos;s values in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 1o Quartil no intervalo especificado.</source>
        <translation>1st quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 2o Quartil no intervalo especificado.</source>
        <translation>2nd quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 3o Quartil no intervalo especificado.</source>
        <translation>3rd quartile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 1o Percentil no intervalo especificado.</source>
        <translation>1st percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 5o Percentil no intervalo especificado.</source>
        <translation>5th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 95o Percentil no intervalo especificado.</source>
        <translation>95th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor do 99o Percentil no intervalo especificado.</source>
        <translation>99th percentile in the given interval.</translation>
    </message>
    <message>
        <source>Valor mínimo da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Minimum of the curve in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor máximo da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Maximum of the curve in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Média dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Mean of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Mediana dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Median of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Variância dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Variance of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Desvio padrão dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Standard deviation of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Amplitude inter-quartis (Q3 - Q1) dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Interquartile range (Q3 - Q1) of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Desvio absoluto da mediana dos valores da curva no intervalo especificado, desconsiderando outliers.</source>
        <translation>Median absolute deviation of the curve&apos;s values in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 1o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>1st quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 2o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>2nd quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 3o Quartil no intervalo especificado, desconsiderando outliers.</source>
        <translation>3rd quartile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 1o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>1st percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 5o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>5th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 95o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>95th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor do 99o Percentil no intervalo especificado, desconsiderando outliers.</source>
        <translation>99th percentile in the given interval, outliers left out.</translation>
    </message>
    <message>
        <source>Valor da primeira entrada do índice no intervalo especificado.</source>
        <translation>Value of the first index entry in the given interval.</translation>
    </message>
    <message>
        <source>Valor da última entrada do índice no intervalo especificado.</source>
        <translation>Value of the last index entry in the given interval.</translation>
    </message>
</context>
</TS>
