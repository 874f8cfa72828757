#ifndef BMIMAPCONFIGRECORD_H
#define BMIMAPCONFIGRECORD_H

#include "bmiExport.h"

#include "bmiMapConfigSet.h"

#include <QList>
#include <QString>
#include <QStringList>

// One map of a Multi-1D model as the map dialog shows it: the configuration with its validity,
// its message, its gradient as Lua text and its stored text. The derived members follow the
// configuration only when asked to.
class BMI_EXPORT BmiMapConfigRecord
{
public:
    // readError: why the stored text could not be read whole; such a record is never valid.
    BmiMapConfigRecord(const BmiMapConfigSet &config, int tag, const QString &readError = QString());

    void updateValidity();
    void updateGradientScript();
    void updateText();

    BmiMapConfigSet config;
    int tag = -1;
    bool valid = false;
    QString message;
    QString gradientScript;
    QString text;
    QString readError;
};

// The records of the Multi-1D model's stored maps, in row order; none without its column.
BMI_EXPORT QList<BmiMapConfigRecord> bmiMapConfigRecords(const PdmSharedProject &project, const QString &multiName);
// The record a new map starts from: the first stored map's output and grid settings and models,
// or the defaults of a first map over modelNames.
BMI_EXPORT BmiMapConfigRecord bmiNewMapConfigRecord(const PdmSharedProject &project, const QStringList &modelNames,
                                                    const QList<BmiMapConfigRecord> &existing);
// The eight interpolation settings of from, written into *to.
BMI_EXPORT void bmiCopyInterpolationSettings(const MapConfigData &from, MapConfigData *to);
// A new configuration with other's output format, eight interpolation settings and model names.
BMI_EXPORT BmiMapConfigSet bmiCopyMapConfigSettings(const PdmSharedProject &project, const BmiMapConfigSet &other);
// The names, in the given order, of the models without a recorded run.
BMI_EXPORT QStringList bmiModelsNotSimulated(const PdmSharedProject &project, const QStringList &modelNames);
// The layer names of the models' results, sorted: those of every model, or of any.
BMI_EXPORT QStringList bmiLayerNamesOfModels(const PdmSharedProject &project, const QStringList &modelNames,
                                             bool common);

#endif
