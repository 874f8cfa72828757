#ifndef PDMXUOPSFIXTURE_H
#define PDMXUOPSFIXTURE_H

// A small project for the curve operations: wells with or without a complete datum, groups
// over a numeric index in a chosen unit, and curves of every kind with given values.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "unit.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

struct PdmxuOpsFixture
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager()};
    PdmSharedProject project = dm->createShared(new PdmProject());

    PdmSharedWell well(const QString &name, bool datumComplete = false)
    {
        PdmSharedWell w = dm->createShared(new PdmWell(name));
        project->addWell(PdmWellHandle(w));
        if (datumComplete) {
            w->setRotaryTable(25.0, Unit(QStringLiteral("m")));
            w->setBathymetry(100.0, Unit(QStringLiteral("m")));
        }
        return w;
    }

    PdmSharedCurveGroup group(const PdmSharedWell &w, const QString &name, const QVector<double> &depths,
                              const QString &unit = QStringLiteral("m"))
    {
        PdmSharedCurveGroup g = dm->createShared(new PdmCurveGroup(name));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm.get());
        PdmSharedIndex index = dm->createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(unit));
        numeric->dataVector()->setData(depths);
        g->setIndex(index, g);
        if (w)
            w->addCurveGroup(PdmCurveGroupHandle(g), w);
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
