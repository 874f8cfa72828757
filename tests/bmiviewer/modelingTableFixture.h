/*
 * Creates a curve group with an "Age" index and a "PWD" curve in metres, then fills it with the
 * rows passed in.
 */
#ifndef MODELINGTABLEFIXTURE_H
#define MODELINGTABLEFIXTURE_H

// A model's input series (an age index and one curve) for the modelling table tests.
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"

#include <memory>

struct ModelingTableFixture
{
    static constexpr double kAbsent = -99999.0;
    std::unique_ptr<PdmDataManager> dm = std::make_unique<PdmDataManager>();
    PdmSharedProject project = dm->createShared(new PdmProject());
    PdmSharedCurveGroup group;
    // Plain pointers for direct access; the objects belong to the shared pointers made from them
    // in the constructor.
    PdmNumericIndex *ages = nullptr;
    PdmNumericCurve *pwd = nullptr;

    // Both lists need the same length, so a test passing its own index should pass matching values
    // too.
    explicit ModelingTableFixture(const QVector<double> &index = {0.0, 10.0, 1234.5678},
                                  const QVector<double> &values = {100.0, 250.5, 80.0})
    {
        QString error;
        group = dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_PWD_Data_A")));
        group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("A"));
        ages = new PdmNumericIndex(QStringLiteral("Age"), dm.get());
        group->setIndex(dm->createShared<PdmIndex>(ages), group, &error);
        pwd = new PdmNumericCurve(QStringLiteral("PWD"), dm.get());
        pwd->setNaValue(true, kAbsent);
        pwd->setUnit(Unit(QStringLiteral("m")));
        group->addCurve(dm->createShared<PdmCurve>(pwd), group, &error);
        group->loadData(&error);
        // An empty index leaves the group with its index and curve but no rows.
        if (index.isEmpty())
            return;
        // Creates the rows, filled with the absent value, before the data is set.
        group->appendRows(int(index.size()), kAbsent, QString(), &error);
        PdmCurveGroupUpdateBlock block(group);
        ages->setData(index);
        pwd->setData(values);
    }
};

#endif
