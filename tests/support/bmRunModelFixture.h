#ifndef BMRUNMODELFIXTURE_H
#define BMRUNMODELFIXTURE_H

// A 1-D basin model that the engine can run, built inside a given project (a bare data model or
// the project of the main window): the catalogue's Arenito (3, "Are") and Folhelho (7, no short
// name) when it lacks them, a well "W1" whose interval lithology curve covers 1000-1200 m with
// Are (60 %) and Fol (40 %), and the model on that well with its stratigraphy and the four
// boundary-condition tables at the present.
#include "bmiCommands.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

struct BmRunLayer
{
    QString name;
    double top = 0.0;
    double depositionBegin = 0.0; // Myr
    double depositionEnd = 0.0;
    int lithology = 3; // 10000: composed from the well's lithology curve
    QString element = QStringLiteral("Selo");
};
Q_DECLARE_METATYPE(BmRunLayer)

struct BmRunBoundaries
{
    double surfaceTemperature = 20.0; // degC
    double heatFlow = 60.0;           // mW/m2
};

inline Lithology bmRunLithology(int id, const QString &name, const QString &shortName, double rho, double cond)
{
    Lithology l(id, -1, name, shortName, QString(), id == 3 ? QColor(Qt::yellow) : QColor(Qt::darkGreen));
    l.setPhysicalPropertyValue(0, 0.5);    // phi0
    l.setPhysicalPropertyValue(1, 0.0005); // phic
    l.setPhysicalPropertyValue(2, rho);
    l.setPhysicalPropertyValue(3, cond);
    l.setPhysicalPropertyValue(4, 800);
    l.setPhysicalPropertyValue(5, 1.0);
    return l;
}

// The two layers of the runs' tests: Upper (Are, 0-1000 m, 20-0 Myr) over Lower (composed,
// 1000-1200 m, 50-20 Myr).
inline QList<BmRunLayer> bmRunTwoLayers()
{
    return {{QStringLiteral("Upper"), 0.0, 20.0, 0.0, 3, QStringLiteral("Selo")},
            {QStringLiteral("Lower"), 1000.0, 50.0, 20.0, 10000, QStringLiteral("Reservatorio")}};
}

// Builds the well and the model (the model's creation through its own command on a stack of
// its own, so that the application's stack stays empty); base is the deepest layer's base.
// Returns the well, null when something is missing.
inline PdmSharedWell bmRunBuildModel(PdmDataManager *dm, const PdmSharedProject &project, LithologyManager *catalogue,
                                     const QString &model, const QList<BmRunLayer> &layers, double base,
                                     const BmRunBoundaries &boundaries = BmRunBoundaries())
{
    QString error;
    PdmSharedSemantic code = dm->semanticManager()->semanticByTag(lithologyInternalCodeTag());
    if (!code) {
        code = dm->createShared(new PdmSemantic(QStringLiteral("Litologia"), PdmSemantic::Number,
                                                lithologyInternalCodeTag(), false, false, 0, PdmId()));
        dm->semanticManager()->addSemantic(code);
    }
    if (!catalogue->lithologyMap().contains(3) || !catalogue->lithologyMap().contains(7)) {
        catalogue->addLithology(bmRunLithology(3, QStringLiteral("Arenito"), QStringLiteral("Are"), 2650, 3.0), true);
        catalogue->addLithology(bmRunLithology(7, QStringLiteral("Folhelho"), QString(), 2700, 1.5), true);
        catalogue->saveTable(QStringLiteral("LithologyTable"), error);
    }
    const PdmSharedWell well = dm->createShared(new PdmWell());
    well->setName(QStringLiteral("W1"));
    project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup lithoCurves = dm->createShared(new PdmCurveGroup(QStringLiteral("Litologias")));
    auto *intervals = new PdmIntervalIndex(QStringLiteral("Prof"), dm);
    intervals->setUnit(Unit(QStringLiteral("m")));
    lithoCurves->setIndex(dm->createShared<PdmIndex>(intervals), lithoCurves, &error);
    auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), dm);
    codes->setNaValue(true, -999.0);
    const PdmSharedCurve curve = dm->createShared<PdmCurve>(codes);
    curve->setSemantic(code);
    lithoCurves->addCurve(curve, lithoCurves, &error);
    lithoCurves->loadData(&error);
    {
        PdmCurveGroupUpdateBlock block(lithoCurves);
        intervals->topVector()->setData({900.0, 1000.0, 1120.0});
        intervals->baseVector()->setData({1000.0, 1120.0, 1200.0});
        codes->setData({7.0, 3.0, 7.0});
    }
    well->addCurveGroup(PdmCurveGroupHandle(lithoCurves), well);

    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, dm, catalogue, model, error);
    if (tables.size() != BmiTableKindCount)
        return {};
    PdmuUndoStack stack;
    stack.push(new BmiCommandAddDelModel(false, dm, catalogue, project, model, tables));
    bmiSetModelWell(project, model, well);
    QVector<double> tops;
    QMap<QString, QVector<double>> numbers;
    QMap<QString, QVector<QString>> texts;
    for (const BmRunLayer &l : layers) {
        tops << l.top;
        numbers[QStringLiteral("Deposition Age Begin")] << l.depositionBegin;
        numbers[QStringLiteral("Deposition Age End")] << l.depositionEnd;
        numbers[QStringLiteral("Lithology")] << l.lithology;
        texts[QStringLiteral("Name")] << l.name;
        texts[QStringLiteral("Style")] << QStringLiteral("s");
        texts[QStringLiteral("Element")] << l.element;
    }
    // The last row is the deepest base.
    tops << base;
    for (const char *name : {"Deposition Age Begin", "Deposition Age End", "Lithology"})
        numbers[QLatin1String(name)] << -99999.0;
    for (const char *name : {"Eroded Thickness", "Erosion Age Begin", "Erosion Age End"})
        numbers[QLatin1String(name)] = QVector<double>(int(layers.size()), 0.0) << -99999.0;
    for (const char *name : {"Name", "Style", "Element"})
        texts[QLatin1String(name)] << QString();
    bmiFillModelTable(bmiModelGroup(project, model, BmiStratigraphy), tops, numbers, texts);
    bmiFillModelTable(bmiModelGroup(project, model, BmiPaleoBathymetry), {0.0}, {{QStringLiteral("PWD"), {0}}}, {});
    bmiFillModelTable(bmiModelGroup(project, model, BmiSurfaceTemperature), {0.0},
                      {{QStringLiteral("SWIT"), {boundaries.surfaceTemperature}}}, {});
    bmiFillModelTable(bmiModelGroup(project, model, BmiHeatFlow), {0.0}, {{QStringLiteral("HF"), {boundaries.heatFlow}}},
                      {});
    bmiFillModelTable(bmiModelGroup(project, model, BmiSeaLevel), {0.0}, {{QStringLiteral("SLV"), {0}}}, {});
    return well;
}

#endif
