#ifndef BMIMAPRESULTSFIXTURE_H
#define BMIMAPRESULTSFIXTURE_H

// A project whose 1-D models hold small, known last results: three layers L1-L3 (top to
// bottom), ages 0, 10 and 20 Myr, and cells given by the formulas below, so that every sample
// can be worked out by hand.
#include "bmiCommands.h"
#include "bmiMapConfigSet.h"
#include "bmiModel.h"
#include "mapGenerator.h"
#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QTest>

#include <QMap>

#include <functional>

// Rewrites a model input table: its index and the named columns.
inline void bmiFillModelTable(const PdmSharedCurveGroup &g, const QVector<double> &index,
                              const QMap<QString, QVector<double>> &numbers,
                              const QMap<QString, QVector<QString>> &texts)
{
    QString error;
    g->loadData(&error);
    g->clearRows(&error);
    g->appendRows(int(index.size()), -99999.0, QString(), &error);
    PdmCurveGroupUpdateBlock block(g);
    qobject_cast<PdmNumericIndex *>(g->index().data())->setData(index);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        qobject_cast<PdmNumericCurve *>(g->curve(it.key()).data())->setData(it.value());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        qobject_cast<PdmTextCurve *>(g->curve(it.key()).data())->setData(it.value());
}

// A temperature map at the base of the layer at the age over A, B and C, on a small grid whose
// interpolation converges.
inline BmiMapConfigSet bmiTestTemperatureMap(const PdmSharedProject &project, const QString &name,
                                             const QString &layer, int age)
{
    BmiMapConfigSet c(project);
    c.data().name = name;
    c.data().dataType = 1;
    c.data().outputFormat = MapFormatZMap;
    c.data().gradient = mapDefaultGradient();
    c.data().boundingBoxKind = 1;
    c.data().rows = 8;
    c.data().columns = 9;
    c.data().initMode = 3;
    c.data().maxIterations = 5000;
    c.setVerticalLocation(2);
    c.setModelNames({"A", "B", "C"});
    c.setLayerName(layer);
    c.setAge(age);
    return c;
}

// The formulas of the results, shared by the fixtures below.
struct BmiMapResultsCells
{
    static constexpr double na = PdmDefaultNaValue;
    // Temperature: L3 is not there yet at 20 Myr.
    static double temperature(int d, int k) { return d == 2 && k == 2 ? na : 10.0 * (d + 1) + k; }
    static double swit(int k) { return 5.0 + k; }
    static double heatFlow(int d, int k) { return 50.0 + d + k; }
    static double paleoHeatFlow(int k) { return 70.0 + k; }
    static double easyRo(int d, int k) { return 0.5 + 0.1 * d + 0.01 * k; }
    static double porosity(int d, int k) { return d == 1 && k == 2 ? na : 0.3 - 0.05 * d + 0.01 * k; }
    // Generation entries of L2: its total, then its component "C1" (fractions).
    static double convFrac(int d, int k) { return 0.1 * (d + 1) + 0.01 * k; }
};

// Replaces the model's output tables by the cells above, shifted by offset.
inline void bmiFillTestResults(PdmDataManager *dmp, const PdmSharedProject &project, const QString &name,
                               double offset, const QVector<double> &ages)
{
    using C = BmiMapResultsCells;
    constexpr double na = C::na;
    PdmDataManager &dm = *dmp;
    const PdmSharedCurveGroup geohistory = bmiModelGroup(project, name, BmiGeohistoryOutput);
    const PdmSharedCurveGroup layers = bmiModelGroup(project, name, BmiLayerOutput);

    for (const PdmSharedCurve &c : geohistory->curveList())
        geohistory->removeCurveObject(c, &dm);
    for (const PdmSharedCurve &c : layers->curveList())
        layers->removeCurveObject(c, &dm);
    auto *index = new PdmNumericIndex(QStringLiteral("Tempo"), &dm);
    const PdmSharedIndex shared = dm.createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    index->setData(ages);
    geohistory->setIndex(shared, geohistory);
    const int n = int(ages.size());
    const auto single = [&](const QString &column, const std::function<double(int)> &f) {
        QVector<double> values;
        for (int k = 0; k < n; ++k)
            values.append(f(k) + offset);
        auto *raw = new PdmNumericCurve(column, &dm);
        const PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        raw->setNaValue(true, na);
        raw->setData(values);
        geohistory->addCurve(curve, geohistory);
    };
    const auto multiple = [&](const QString &column, int dims, const std::function<double(int, int)> &f) {
        auto *raw = new PdmMultipleNumericCurve(dims, column, &dm);
        const PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        for (int d = 0; d < dims; ++d) {
            QVector<double> values;
            for (int k = 0; k < n; ++k)
                values.append(f(d, k) == na ? na : f(d, k) + offset);
            raw->setNaValue(d, true, na);
            raw->setCurrentDimension(d);
            raw->setData(values);
        }
        raw->setCurrentDimension(0);
        geohistory->addCurve(curve, geohistory);
        return curve;
    };
    single(QStringLiteral("SWIT"), C::swit);
    single(QStringLiteral("PaleoHeatFlow"), C::paleoHeatFlow);
    multiple(QStringLiteral("Temperature"), 3, C::temperature);
    multiple(QStringLiteral("HeatFlow"), 3, C::heatFlow);
    multiple(QStringLiteral("EasyRo"), 3, C::easyRo);
    multiple(QStringLiteral("Porosity"), 3, C::porosity);
    const PdmSharedCurve conv = multiple(QStringLiteral("ConvFrac"), 2, C::convFrac);
    conv->addObjectAttribute(QStringLiteral("dim1_layerName"), QStringLiteral("L2"));
    conv->addObjectAttribute(QStringLiteral("dim2_layerName"), QStringLiteral("L2"));
    conv->addObjectAttribute(QStringLiteral("dim2_compName"), QStringLiteral("C1"));

    const auto text = [&](const QString &column, const QVector<QString> &values) {
        auto *raw = new PdmTextCurve(column, &dm);
        const PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        raw->setData(values);
        layers->addCurve(curve, layers);
    };
    text(QStringLiteral("Name"), {"L1", "L2", "L3"});
    text(QStringLiteral("Type"), {"", "generator", ""});
    text(QStringLiteral("Kinetic"), {"", "", ""});
}

// A registered model on the well; processed ones get the results, shifted by offset.
inline void bmiAddTestModel(PdmDataManager *dm, LithologyManagerBase *catalogue, const PdmSharedProject &project,
                            const QString &name, const PdmSharedWell &well, bool processed, double offset = 0.0,
                            const QVector<double> &ages = {0.0, 10.0, 20.0})
{
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, dm, catalogue, name, error);
    QVERIFY(!tables.isEmpty());
    BmiCommandAddDelModel add(false, dm, catalogue, project, name, tables);
    add.redo();
    if (well)
        bmiSetModelWell(project, name, well);
    bmiModelAttributeGroup(project, name)->addObjectAttribute(QStringLiteral("ModelSimulationExecuted"), processed);
    if (processed)
        bmiFillTestResults(dm, project, name, offset, ages);
}

struct BmiMapResultsProject : BmiMapResultsCells
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    LithologyManagerBase catalogue;

    PdmSharedWell addWell(const QString &name, double x, double y)
    {
        PdmSharedWell well = dm.createShared(new PdmWell());
        well->setName(name);
        well->setPos(x, y);
        project->addWell(PdmWellHandle(well));
        return well;
    }

    void addModel(const QString &name, const PdmSharedWell &well, bool processed, double offset = 0.0,
                  const QVector<double> &ages = {0.0, 10.0, 20.0})
    {
        bmiAddTestModel(&dm, &catalogue, project, name, well, processed, offset, ages);
    }

    void fillResults(const QString &name, double offset, const QVector<double> &ages)
    {
        bmiFillTestResults(&dm, project, name, offset, ages);
    }
};

#endif
