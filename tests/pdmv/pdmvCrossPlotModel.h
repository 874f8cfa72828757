/*
 * Builds wells in memory and turns pairs of their curves into cross-plot sources. A well comes
 * first, then a group that brings its own index, then curves added to that group, and finally a
 * source over two of those curves. Everything is registered with one data manager, so wells made
 * by the same model share its semantic catalogue. The free function at the end reads a source back
 * as plain points that a test can compare.
 */
#ifndef PDMVCROSSPLOTMODEL_H
#define PDMVCROSSPLOTMODEL_H

// Small wells for the cross-plot tests: groups of a numeric or an interval index with numeric
// curves, semantics by tag, and the sources and displays' points read back.

#include "pdmvCurvePairDataSrc.h"

#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"

#include <QList>
#include <QPointF>
#include <QVector>

#include <memory>

// Serves as the missing-value mark of both the numeric index and the curves, so a test makes a gap
// by putting it among the values.
inline const double pdmvTstNa = -99999.0;

// Wells of one data manager, with groups of a numeric or an interval index.
struct PdmvTstCrossPlotModel
{
    // Declared first and so destroyed last. Sources from pair() are given raw pointers to it and
    // to lithologies, so keep the model alive as long as they are.
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    LithologyManagerBase lithologies;

    template <class T>
    QSharedPointer<T> shared(T *object)
    {
        // The temporary id is set before the manager takes the object, replacing the null one that
        // well() passes.
        object->setId(PdmTakeTemporaryId());
        return dm->createShared(object);
    }

    PdmSharedWell well(const QString &name)
    {
        return shared(new PdmWell(name, PdmId()));
    }

    PdmSharedCurveGroup group(const PdmSharedWell &well, const QString &name, const QVector<double> &depths,
                              const QString &unit = QStringLiteral("m"))
    {
        const PdmSharedCurveGroup group = shared(new PdmCurveGroup(name));
        group->setWell(well);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        const PdmSharedNumericIndex index = shared(new PdmNumericIndex(QStringLiteral("DEPT"), dm.get()));
        index->loadData();
        index->setUnit(Unit(unit));
        index->setNaValue(true, pdmvTstNa);
        index->setData(depths);
        group->setIndex(index, group);
        return group;
    }

    // bases needs at least as many entries as tops, since the loop reads both by the row number of
    // tops.
    PdmSharedCurveGroup intervals(const PdmSharedWell &well, const QVector<double> &tops, const QVector<double> &bases)
    {
        const PdmSharedCurveGroup group = shared(new PdmCurveGroup(QStringLiteral("LITO")));
        group->setWell(well);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        auto *raw = new PdmIntervalIndex(QStringLiteral("INTERVALO"), dm.get());
        raw->setUnit(Unit(QStringLiteral("m")));
        const PdmSharedIndex index = shared<PdmIndex>(raw);
        index->loadData(nullptr);
        group->setIndex(index, group);
        // The rows must exist before the loop, because replace() overwrites elements and adds
        // none.
        group->addRows(0, int(tops.size()), 0.0, QString());
        for (int i = 0; i < tops.size(); ++i) {
            raw->topVector()->replace(i, tops.at(i));
            raw->baseVector()->replace(i, bases.at(i));
        }
        return group;
    }

    // Values pair with the group's rows by position; no length is checked here.
    PdmSharedConstWorkCurve curve(const PdmSharedCurveGroup &group, const QString &name, const QString &unit,
                                  const QVector<double> &values, const QString &tag = QString())
    {
        const PdmSharedNumericCurve curve = shared(new PdmNumericCurve(name, dm.get()));
        curve->loadData();
        curve->setUnit(Unit(unit));
        curve->setNaValue(true, pdmvTstNa);
        curve->setData(values);
        if (!tag.isEmpty())
            curve->setSemantic(semantic(tag));
        group->addCurve(curve, group);
        return PdmConstWorkCurve::create(curve);
    }

    PdmSharedSemantic semantic(const QString &tag)
    {
        // Asking again for a tag returns the same object, which gives curves of different wells
        // one common semantic.
        PdmSharedSemantic found = dm->semanticManager()->semanticByTag(tag);
        if (!found) {
            found = PdmSharedSemantic(new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag, false, false, 1, PdmId()));
            dm->semanticManager()->addSemantic(found);
        }
        return found;
    }

    std::unique_ptr<PdmvCurvePairDataSrc> pair(const PdmSharedConstWorkCurve &x, const PdmSharedConstWorkCurve &y,
                                               const QString &xUnit, const QString &yUnit)
    {
        return std::make_unique<PdmvCurvePairDataSrc>(x, y, QStringLiteral("CrossPlotData_0"), Unit(xUnit),
                                                      Unit(yUnit), PdmDepthVisualizationMode(), nullptr,
                                                      &lithologies, dm.get());
    }
};

// Both limits are inclusive. Rows the source refuses are skipped, so list positions may differ
// from row numbers: limits 0 to 4 with row 2 refused give four points, the third from row 3.
inline QList<QPointF> pdmvTstPoints(const PdmvMultiCrossPlotDataSrc &src)
{
    QList<QPointF> out;
    int first = 0, last = -1;
    if (!src.currentDomainLimits(&first, &last))
        return out;
    for (int i = first; i <= last; ++i) {
        double x = 0, y = 0;
        if (src.values(i, &x, &y))
            out << QPointF(x, y);
    }
    return out;
}

#endif
