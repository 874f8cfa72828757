#ifndef BMIMAPRESULTS_H
#define BMIMAPRESULTS_H

#include "bmiExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QVector>

// How a mapped basin-model type is read from a model's results: the geohistory column, the
// sampling code (0 per generation entry, 1 at layer tops, 2 at layer bases, 3 per layer) and
// the column beside it (null when none).
struct BmiMapOutputProperty
{
    const char *column;
    int code;
    const char *companion;
};
// Row 0 for a type outside 1 to 7.
BMI_EXPORT BmiMapOutputProperty bmiMapOutputProperty(int dataType);

// The bracket of an age in increasing index ages: the smallest p >= 1 with age <= ages[p] and the
// fraction t between ages[p - 1] and ages[p]; false with fewer than two ages or an age past the
// last one.
BMI_EXPORT bool bmiAgeBracket(const QVector<double> &ages, double age, int *p, double *t);

// What one map sample asks of a model's results.
struct BmiMapSampleQuery
{
    int dataType = 0;
    int location = 0;
    QString layerName;
    int age = 0;
    QString componentName;
};

// The sample of one model from its loaded geohistory and layer tables; every lookup is bounded,
// and a missing table, column, layer, dimension or age gives false with the message.
// Generation types come in "%" and "%/Myr" (the results hold fractions).
BMI_EXPORT bool bmiSampleModelResult(const PdmSharedCurveGroup &geohistory, const PdmSharedCurveGroup &layers,
                                     const BmiMapSampleQuery &query, const QString &modelName, double *value,
                                     QString *message);

// The layer is in the model's last results and, for the generation types, a source rock with a
// kinetic model of the project's library.
BMI_EXPORT bool checkLayerResult(int dataType, const QString &layerName, const QString &modelName,
                                 const QString &componentName, const PdmSharedProject &project, QString *message);
// The model's results hold the type's value for the layer at the age and the vertical location
// (the location codes of the map settings).
BMI_EXPORT bool checkAgeResult(int dataType, int verticalLocation, const QString &modelName, const QString &layerName,
                               int age, const QString &componentName, const PdmSharedProject &project,
                               QString *message);
// The model's geohistory and layer tables, loaded; false with the message otherwise.
BMI_EXPORT bool bmiLoadModelResults(const PdmSharedProject &project, const QString &modelName,
                                    PdmSharedCurveGroup *geohistory, PdmSharedCurveGroup *layers, QString *message);

// Layer name -> well -> the well's models whose last results hold the layer (every row of the
// layer table, the deepest layer too); tables that do not load are passed over.
using BmiLayerModelIndex = QMap<QString, QMultiMap<PdmSharedWell, QString>>;
BMI_EXPORT BmiLayerModelIndex bmiLayerModelIndex(const QList<PdmSharedWell> &wells, const PdmSharedProject &project);

#endif
