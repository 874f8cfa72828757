#ifndef PDMXUOPSFIXTURE_H
#define PDMXUOPSFIXTURE_H

// A small project for the curve operations: wells with or without a complete datum, groups
// over a numeric index in a chosen unit, and curves of every kind with given values. The free
// functions below give the shapes of real well data to any data manager (the dialogs' tests
// use a Project's): complete datums, depths stored upward, lithology-code curves.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "pdmWorkObject.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

// A complete vertical datum of a well at sea: rotary table and water depth in metres. Two
// wells with different rotary tables compare at sea level with a shift between them.
inline void pdmxuOpsCompleteDatum(const PdmSharedWell &well, double rotaryTable = 25.0, double waterDepth = 100.0)
{
    well->setRotaryTable(rotaryTable, Unit(QStringLiteral("m")));
    well->setBathymetry(waterDepth, Unit(QStringLiteral("m")));
}

// Depths measured from the rotary table, as logs are: with complete datums they compare at sea
// level. Only an index of depths (a semantic of tag "depth") measured from a datum is shifted.
inline void pdmxuOpsFromRotaryTable(const PdmSharedCurveGroup &group, const PdmSharedSemantic &depth)
{
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data())) {
        numeric->setSemantic(depth);
        numeric->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable, true);
    }
}

// count depths from deepest up every step: the order of a log recorded while the tool is
// pulled out of the well (the index stored upward, depths decreasing).
inline QVector<double> pdmxuOpsUpwardDepths(double deepest, double step, int count)
{
    QVector<double> depths;
    for (int i = 0; i < count; ++i)
        depths << deepest - step * i;
    return depths;
}

// The null of well-log files. Logs often end (or start) with a row whose depth is the null:
// that row has no depth. The index keeps it as its NA value.
constexpr double pdmxuOpsNullDepth = -999.25;

// The shape of such an index: depths ascending or stored upward, and the row without a depth
// first or last. Built from depths and values given by increasing depth.
struct PdmxuOpsNullEnd
{
    bool upward = false;
    bool nullFirst = false;

    QString name() const
    {
        return QStringLiteral("%1, null row %2")
            .arg(upward ? QStringLiteral("upward") : QStringLiteral("downward"),
                 nullFirst ? QStringLiteral("first") : QStringLiteral("last"));
    }
    // byDepth in the shape's row order, with nullRow at the row without a depth.
    QVector<double> rows(const QVector<double> &byDepth, double nullRow) const
    {
        QVector<double> out;
        if (nullFirst)
            out << nullRow;
        for (int i = 0; i < int(byDepth.size()); ++i)
            out << byDepth.at(upward ? int(byDepth.size()) - 1 - i : i);
        if (!nullFirst)
            out << nullRow;
        return out;
    }
    // The depths themselves: the null row holds the null.
    QVector<double> depths(const QVector<double> &ascending) const { return rows(ascending, pdmxuOpsNullDepth); }
};

// The four shapes, for tables of cases.
inline QList<PdmxuOpsNullEnd> pdmxuOpsNullEnds()
{
    QList<PdmxuOpsNullEnd> shapes;
    for (const bool upward : {false, true}) {
        for (const bool nullFirst : {false, true})
            shapes.append(PdmxuOpsNullEnd{upward, nullFirst});
    }
    return shapes;
}

// An interval index [100,101], [101,102], [102,103] m (values 10, 20, 30) with one row without a
// depth (value 999): its top, its base or both the null ([null, 101.5], [101.5, null] or
// [null, null]), first or last. Tops and bases keep the null as their NA value.
struct PdmxuOpsNullInterval
{
    enum Which { NullTop = 1, NullBase = 2, NullBoth = 3 };
    int which = NullTop;
    bool nullFirst = false;

    QString name() const
    {
        static const char *const what[] = {"", "null top", "null base", "null top and base"};
        return QStringLiteral("%1, %2").arg(QLatin1String(what[which]),
                                            nullFirst ? QStringLiteral("first") : QStringLiteral("last"));
    }
    // byRow (three values of the intervals) with nullRow at the row without a depth.
    QVector<double> rows(const QVector<double> &byRow, double nullRow) const
    {
        QVector<double> out = byRow;
        out.insert(nullFirst ? 0 : out.size(), nullRow);
        return out;
    }
    QVector<double> tops() const { return rows({100, 101, 102}, which & NullTop ? pdmxuOpsNullDepth : 101.5); }
    QVector<double> bases() const { return rows({101, 102, 103}, which & NullBase ? pdmxuOpsNullDepth : 101.5); }
    QVector<double> values() const { return rows({10, 20, 30}, 999); }
};

// The six shapes, for tables of cases.
inline QList<PdmxuOpsNullInterval> pdmxuOpsNullIntervals()
{
    QList<PdmxuOpsNullInterval> shapes;
    for (const int which : {PdmxuOpsNullInterval::NullTop, PdmxuOpsNullInterval::NullBase, PdmxuOpsNullInterval::NullBoth}) {
        for (const bool nullFirst : {false, true})
            shapes.append(PdmxuOpsNullInterval{which, nullFirst});
    }
    return shapes;
}

// The mapping attributes a lithology-code curve carries: the mapping that made it and the
// identity of the curve it was mapped from.
inline QString pdmxuOpsMappingName()
{
    return QStringLiteral("Mapeamento de campo");
}
inline QString pdmxuOpsOriginalCurve()
{
    return QStringLiteral("4711");
}

// The semantic of lithology-code curves (tag "lithologyinternalcode").
inline PdmSharedSemantic pdmxuOpsLithologySemantic(PdmDataManager *dm)
{
    const QString tag = QStringLiteral("lithologyinternalcode");
    return dm->addSemantic(
        new PdmSemantic(QStringLiteral("Código litológico"), PdmSemantic::Number, tag, false, false, 1, PdmId()));
}

// Makes a numeric curve a lithology-code curve as the lithology mapping leaves it: no unit,
// the codes' semantic, the mapping attributes.
inline void pdmxuOpsMakeLithologyCodes(const PdmSharedCurve &curve, const PdmSharedSemantic &semantic)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        numeric->setUnit(Unit());
    curve->setSemantic(semantic);
    curve->addObjectAttribute(QStringLiteral("mapping_used"), pdmxuOpsMappingName());
    curve->addObjectAttribute(QStringLiteral("original_curve"), pdmxuOpsOriginalCurve());
}

// True when curve carries the fixture's mapping attributes.
inline bool pdmxuOpsHasMapping(const PdmSharedCurve &curve)
{
    return curve && curve->objectAttribute(QStringLiteral("mapping_used")).toString() == pdmxuOpsMappingName() &&
           curve->objectAttribute(QStringLiteral("original_curve")).toString() == pdmxuOpsOriginalCurve();
}

// A survey (measured depths in m, inclinations and azimuths in degrees) in a group "SURVEY" of
// the well as its trajectory, with the vertical geometry computed from it; false, with the
// message, when that fails.
inline bool pdmxuOpsSurvey(PdmDataManager *dm, const PdmSharedWell &w, const QVector<double> &md,
                           const QVector<double> &inc, const QVector<double> &azi, QString *error)
{
    const PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(QStringLiteral("SURVEY")));
    const PdmSharedNumericIndex index = dm->createShared(new PdmNumericIndex(QStringLiteral("MD"), dm));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(md);
    g->setIndex(index, g);
    w->addCurveGroup(PdmCurveGroupHandle(g), w);
    const auto angles = [&](const QString &name, const QVector<double> &values) {
        const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(name, dm));
        curve->loadData();
        curve->setUnit(Unit(QStringLiteral("deg")));
        curve->setData(values);
        g->addCurve(curve, g);
        return curve;
    };
    const PdmSharedNumericCurve inclination = angles(QStringLiteral("INC"), inc);
    const PdmSharedNumericCurve azimuth = angles(QStringLiteral("AZI"), azi);
    w->setTrajectoryData({index, PdmSharedNumericCurve(), azimuth, inclination});
    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("NORTH");
    input.eastName = QStringLiteral("EAST");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthIndex = index;
    input.azimuth = azimuth;
    input.inclination = inclination;
    input.dataManager = dm;
    const PdmWell::GeometryCurvesNamed geometry = generateVerticalGeometry(input);
    if (!geometry.verticalDepth) {
        *error = geometry.name;
        return false;
    }
    for (const PdmSharedNumericCurve &curve : {geometry.verticalDepth, geometry.northing, geometry.easting})
        g->addCurve(curve, g);
    w->setVerticalGeometry(geometry);
    return true;
}

struct PdmxuOpsFixture
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager()};
    PdmSharedProject project = dm->createShared(new PdmProject());

    PdmSharedWell well(const QString &name, bool datumComplete = false, double rotaryTable = 25.0)
    {
        PdmSharedWell w = dm->createShared(new PdmWell(name));
        project->addWell(PdmWellHandle(w));
        if (datumComplete)
            pdmxuOpsCompleteDatum(w, rotaryTable);
        return w;
    }

    // With nullDepths the index's NA value is the null (-999.25): rows holding it have no depth.
    PdmSharedCurveGroup group(const PdmSharedWell &w, const QString &name, const QVector<double> &depths,
                              const QString &unit = QStringLiteral("m"), bool nullDepths = false)
    {
        PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(name));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm.get());
        PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(unit));
        if (nullDepths)
            numeric->dataVector()->setNaValue(true, pdmxuOpsNullDepth);
        numeric->dataVector()->setData(depths);
        g->setIndex(index, g);
        if (w)
            w->addCurveGroup(PdmCurveGroupHandle(g), w);
        return g;
    }

    // An interval index of tops and bases; with nullDepths both keep the null (-999.25) as NA.
    PdmSharedCurveGroup intervalGroup(const PdmSharedWell &w, const QString &name, const QVector<double> &tops,
                                      const QVector<double> &bases, const QString &unit = QStringLiteral("m"),
                                      bool nullDepths = false)
    {
        PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(name));
        auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), dm.get());
        PdmSharedIndex index = dm->createShared<PdmIndex>(interval);
        index->loadData(nullptr);
        interval->setUnit(Unit(unit));
        if (nullDepths) {
            interval->topVector()->setNaValue(true, pdmxuOpsNullDepth);
            interval->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
        }
        interval->topVector()->setData(tops);
        interval->baseVector()->setData(bases);
        g->setIndex(index, g);
        if (w)
            w->addCurveGroup(PdmCurveGroupHandle(g), w);
        return g;
    }

    bool survey(const PdmSharedWell &w, const QVector<double> &md, const QVector<double> &inc,
                const QVector<double> &azi, QString *error)
    {
        return pdmxuOpsSurvey(dm.get(), w, md, inc, azi, error);
    }

    // A logged group of a well with a complete datum: depths from the rotary table.
    PdmSharedCurveGroup logged(const PdmSharedWell &w, const QString &name, const QVector<double> &depths)
    {
        const PdmSharedCurveGroup g = group(w, name, depths);
        pdmxuOpsFromRotaryTable(g, semantic(QStringLiteral("depth")));
        return g;
    }

    static PdmNumericIndex *numericIndex(const PdmSharedCurveGroup &g)
    {
        return qobject_cast<PdmNumericIndex *>(g->index().data());
    }

    PdmSharedNumericCurve numeric(const PdmSharedCurveGroup &g, const QString &name, const QVector<double> &values,
                                  const QString &unit = QString(), bool hasNa = false, double na = -999.25)
    {
        auto *raw = new PdmNumericCurve(name, dm.get());
        PdmSharedNumericCurve curve = dm->createShared(raw);
        curve->loadData(nullptr);
        raw->setUnit(Unit(unit));
        raw->setNaValue(hasNa, na);
        raw->dataHandle().data()->vector()->setData(values);
        if (g)
            g->addCurve(curve, g);
        return curve;
    }

    PdmSharedTextCurve text(const PdmSharedCurveGroup &g, const QString &name, const QVector<QString> &values,
                            bool hasNa = false, const QString &na = QString())
    {
        auto *raw = new PdmTextCurve(name, dm.get());
        PdmSharedTextCurve curve = dm->createShared(raw);
        curve->loadData(nullptr);
        raw->setNaValue(hasNa, na);
        raw->dataHandle().data()->vector()->setData(values);
        if (g)
            g->addCurve(curve, g);
        return curve;
    }

    PdmSharedMultipleNumericCurve multiple(const PdmSharedCurveGroup &g, const QString &name,
                                           const QVector<QVector<double>> &dimensions,
                                           const QStringList &units = QStringList())
    {
        auto *raw = new PdmMultipleNumericCurve(int(dimensions.size()), name, dm.get());
        PdmSharedMultipleNumericCurve curve = dm->createShared(raw);
        curve->loadData(nullptr);
        for (int d = 0; d < int(dimensions.size()); ++d) {
            raw->setUnit(d, Unit(d < units.size() ? units.at(d) : QString()));
            raw->dataHandle(d).data()->vector()->setData(dimensions.at(d));
        }
        if (g)
            g->addCurve(curve, g);
        return curve;
    }

    PdmSharedScriptedNumericCurve scripted(const PdmSharedCurveGroup &g, const QString &name,
                                           const PdmScriptSymbolMap &symbols, const QString &unit = QString())
    {
        PdmSharedScriptedNumericCurve curve = dm->createShared(new PdmScriptedNumericCurve(name));
        curve->setUnit(Unit(unit));
        curve->setScript(QStringLiteral("return 0"));
        if (g)
            g->addCurve(curve, g);
        curve->setSymbols(symbols, dm.get());
        return curve;
    }

    // A lithology-code curve with its mapping attributes (NA -99999, as the mapping makes it).
    PdmSharedNumericCurve lithologyCodes(const PdmSharedCurveGroup &g, const QString &name,
                                         const QVector<double> &codes)
    {
        const PdmSharedNumericCurve curve = numeric(g, name, codes, QString(), true, -99999.0);
        pdmxuOpsMakeLithologyCodes(curve, semantic(QStringLiteral("lithologyinternalcode")));
        return curve;
    }

    // One semantic per tag, made on first use.
    PdmSharedSemantic semantic(const QString &tag)
    {
        if (!semantics.contains(tag))
            semantics.insert(tag, dm->addSemantic(new PdmSemantic(tag, PdmSemantic::Number, tag, false, false, 1, PdmId())));
        return semantics.value(tag);
    }
    QMap<QString, PdmSharedSemantic> semantics;
};

inline QVector<double> pdmxuOpsValues(const PdmSharedCurve &curve, int dimension = 0)
{
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
        return numeric->dataHandle().data()->vector()->data();
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return multiple->dataHandle(dimension).data()->vector()->data();
    return {};
}

#endif
