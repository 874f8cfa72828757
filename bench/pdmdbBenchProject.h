/*
 * Builds a project in memory whose size is set by three counts, with the same values on every
 * call, so that runs can be compared. Objects are made through the given data manager and joined
 * from the inside out: data into index and curves, these into a group, the group into its well,
 * the well into the project.
 */
#ifndef PDMDBBENCHPROJECT_H
#define PDMDBBENCHPROJECT_H

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QVector>

// The large benchmark project: wells of one curve group each, a depth index and numeric
// curves with NA samples.
inline PdmSharedProject buildProject(PdmDataManager *dm, int wells, int curves, int samples)
{
    PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("bench"));
    QVector<double> depths(samples);
    // One depth array serves every well: 1000.0, 1000.1524, 1000.3048 and so on.
    for (int i = 0; i < samples; ++i)
        depths[i] = 1000.0 + 0.1524 * i;
    for (int w = 0; w < wells; ++w) {
        PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W-%1").arg(w)));
        PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setUnit(Unit(QStringLiteral("m")));
        // The depths carry no NA value, unlike the curves below.
        index->setData(PdmNumericDataHandle(
            dm->createShared(new PdmNumericData(depths, false, 0.0))));
        group->setIndex(index, group);
        for (int c = 0; c < curves; ++c) {
            QVector<double> values(samples);
            // Samples 0, 97, 194... are NA. The others run from 0 to 99.999 and wrap: curve 1 at
            // sample 60000 gives 120000 % 100000 = 20000, hence 20.0.
            for (int i = 0; i < samples; ++i)
                values[i] = (i % 97 == 0) ? -99999.0 : 0.001 * (i * (c + 1) % 100000);
            auto curve = dm->createShared(new PdmNumericCurve(QStringLiteral("C%1").arg(c)));
            // The same NA value goes to the curve and to its data, and must match the one written
            // into the samples.
            curve->setNaValue(true, -99999.0);
            curve->setData(PdmNumericDataHandle(
                dm->createShared(new PdmNumericData(values, true, -99999.0))));
            group->addCurve(curve, group);
        }
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        project->addWell(PdmWellHandle(well));
    }
    return project;
}

#endif
