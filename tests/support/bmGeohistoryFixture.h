#ifndef BMGEOHISTORYFIXTURE_H
#define BMGEOHISTORYFIXTURE_H

// The two output groups of a 1-D basin model as the model run lays them out, built from a small
// description: "Modeling_GeohistoryOutput_Data" (index: ages, present day first) and
// "Modeling_LayerOutput_Data" (one row per layer). Layers are listed top to bottom; a layer
// exists at the ages up to its deposition age. Depths are below the paleo sea level.
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVector>

#include <cmath>
#include <memory>

struct BmTstLayer
{
    QString name;
    double depositionAge = 0.0;
    double thickness = 100.0;
    int litho = 0;
    QString type;
    QString style;
};

struct BmTstGeohistory
{
    OwnedPtr<PdmDataManager> dm;
    PdmSharedCurveGroup geohistory;
    PdmSharedCurveGroup layerOutput;
    QVector<double> ages;
    QList<BmTstLayer> layers;

    static constexpr double na = PdmDefaultNaValue;
    static double bathymetry(double age) { return 100.0 + 2.0 * age; }
    static double seaLevelVariation(double age) { return 10.0 * std::sin(age / 10.0); }
    static double surfaceTemperature(double age) { return 20.0 + 0.05 * age; }
    // Temperature and vitrinite reflectance grow with the burial below the sea floor.
    static double temperature(double age, double depth)
    {
        return surfaceTemperature(age) + 0.03 * (depth - bathymetry(age));
    }
    static double easyRo(double age, double depth) { return 0.2 + 0.0004 * (depth - bathymetry(age)); }

    bool existsAt(int layer, double age) const { return layers.at(layer).depositionAge >= age; }
    // The base of a layer at an age, NA when it is not deposited yet.
    double baseAt(int layer, double age) const
    {
        if (!existsAt(layer, age))
            return na;
        double depth = bathymetry(age);
        for (int j = 0; j <= layer; ++j) {
            if (existsAt(j, age))
                depth += layers.at(j).thickness;
        }
        return depth;
    }
};

PdmSharedCurve bmTstNumeric(BmTstGeohistory *m, const PdmSharedCurveGroup &group,
                            const QString &name, const QString &unit,
                            const QVector<double> &values);

PdmSharedCurve bmTstText(BmTstGeohistory *m, const PdmSharedCurveGroup &group,
                         const QString &name, const QVector<QString> &values);

// One dimension per name; value(d, ageIndex) gives each sample.
template <class Value>
PdmSharedCurve bmTstMultiple(BmTstGeohistory *m, const QString &name, const QString &unit,
                             const QStringList &dimensions, Value value)
{
    auto *raw = new PdmMultipleNumericCurve(int(dimensions.size()), name, m->dm.get());
    const PdmSharedCurve curve = m->dm->createShared<PdmCurve>(raw);
    curve->loadData(nullptr);
    for (int d = 0; d < dimensions.size(); ++d) {
        raw->setUnit(d, Unit(unit));
        raw->setNaValue(d, true, BmTstGeohistory::na);
        raw->setDimName(d, dimensions.at(d));
        QVector<double> values;
        for (int k = 0; k < m->ages.size(); ++k)
            values.append(value(d, k));
        raw->setCurrentDimension(d);
        raw->setData(values);
    }
    raw->setCurrentDimension(0);
    m->geohistory->addCurve(curve, m->geohistory);
    return curve;
}

BmTstGeohistory bmTstMakeGeohistory(const QVector<double> &ages,
                                    const QList<BmTstLayer> &layers);

// The synthetic three-layer model of the chart's tests and renders.
BmTstGeohistory bmTstThreeLayerModel();

// The event and stratigraphy tables of a model as the workbench lays them out:
// "Modeling_EventChart_Data_<model>" (sequential index "Index"; "Id", "Element", "Age Begin",
// "Age End" (Myr), "Config" numeric; "Name", "Style" text; no rows) and
// "Modeling_Stratigraphic_Data_<model>" (one row per layer: "ID", "Deposition Age Begin",
// "Deposition Age End", "Lithology" numeric; "Name", "Element", "Style" text).
struct BmTstStratLayer
{
    double id;
    QString name;
    QString element;
    double begin;
    double end;
    double lithology = PdmDefaultNaValue;
    QString style;
};

struct BmTstEventModel
{
    OwnedPtr<PdmDataManager> dm;
    PdmSharedCurveGroup events;
    PdmSharedCurveGroup stratigraphy;
};

PdmSharedCurveGroup bmTstRowGroup(PdmDataManager *dm, const QString &name,
                                  const QStringList &numeric, const QStringList &text,
                                  const QString &ageUnitCurves = QString());

void bmTstSetStratigraphy(const PdmSharedCurveGroup &strati, const QList<BmTstStratLayer> &layers);

BmTstEventModel bmTstMakeEventModel(const QString &model, const QList<BmTstStratLayer> &layers);

#endif
