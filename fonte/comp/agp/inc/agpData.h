#ifndef AGPDATA_H
#define AGPDATA_H

#include "agpExport.h"

#include <QString>
#include <QVector>

// The missing value the section parsers store for a number they cannot read.
constexpr double kAgpNa = -99999.25;
constexpr int kAgpIntNa = -99999;

// One record per importable section of an AGP report: parallel columns, one element per data
// line.
struct AgpAtributosRecord
{
    QVector<QString> leftNames, leftValues, rightNames, rightValues, historyNames, historyValues;
};
struct AgpRevestimentosRecord
{
    QVector<QString> type;
    QVector<double> depth, depthSecondNegated, diameter;
    QVector<QString> recoveryIndex;
};
struct AgpObjetivosRecord
{
    QVector<int> sequence;
    QVector<double> code;
    QVector<QString> unitName, initialStatus, result;
};
struct AgpIndiciosRecord
{
    QVector<QString> type, origin, sample;
    QVector<double> top, topSecondNegated, base, baseSecondNegated;
    QVector<QString> mode, rock;
    QVector<double> percentage;
    QVector<QString> tctType, tctColour, tctShade, cutSpeed, cutMode;
    QVector<double> ugt, ugp;
};
struct AgpUnidadesRecord
{
    QVector<QString> type, quality, name;
    QVector<double> code, top, topSecondNegated;
    QVector<QString> topDescription;
    QVector<double> base, baseSecondNegated;
    QVector<QString> baseDescription, method;
    // Never filled; kept for the column order of the section.
    QVector<QString> extra;
    QVector<QString> source;
    QVector<double> day, month, year;
};
struct AgpLitologiaRecord
{
    QVector<double> top, topSecondNegated, base, baseSecondNegated, code;
    QVector<QString> rock, colour, shade, grainSize, rounding;
};
struct AgpTamponadosRecord
{
    QVector<double> topSecondNegated, top, baseSecondNegated, base;
    QVector<QString> plugType;
};
struct AgpTestemunhosRecord
{
    QVector<QString> coreType;
    QVector<double> number, topSecondNegated, top, baseSecondNegated, base, recovery, existenceFlag;
    QVector<QString> coreStore;
};
struct AgpSismicaRecord
{
    QVector<double> runNumber, logType;
    QVector<QString> toolDescent;
    QVector<double> meanDepth, meanDepthSecondNegated, seismicTime;
};
struct AgpPerdasRecord
{
    QVector<QString> type;
    QVector<double> topSecondNegated, top, baseSecondNegated, base, lossValue;
};
struct AgpTemperaturaRecord
{
    QVector<double> run;
    QVector<QString> method;
    QVector<double> temperature, chartDepth, chartDepthSecondNegated, gradient;
};

// A parsed AGP report: a record per section and a presence flag per section that can become a
// curve group (in the builder's run order).
class AGP_EXPORT AgpData
{
public:
    enum Section {
        Perdas = 0,
        Revestimentos = 1,
        Indicios = 2,
        Tamponados = 3,
        Litologia = 4,
        Objetivos = 5,
        Sismica = 6,
        Temperatura = 7,
        Testemunhos = 8,
        Unidades = 9,
        SectionCount = 10
    };

    AgpData() = default;
    virtual ~AgpData();

    bool present(int section) const { return section >= 0 && section < SectionCount && m_present[section]; }
    void setPresent(int section) { m_present[section] = true; }
    // The name under which the import dialog lists a section.
    static QString sectionName(int section);

    AgpAtributosRecord atributos;
    AgpRevestimentosRecord revestimentos;
    AgpObjetivosRecord objetivos;
    AgpIndiciosRecord indicios;
    AgpUnidadesRecord unidades;
    AgpLitologiaRecord litologia;
    AgpTamponadosRecord tamponados;
    AgpTestemunhosRecord testemunhos;
    AgpSismicaRecord sismica;
    AgpPerdasRecord perdas;
    AgpTemperaturaRecord temperatura;

private:
    bool m_present[SectionCount] = {};
};

#endif
