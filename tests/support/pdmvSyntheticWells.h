#ifndef PDMVSYNTHETICWELLS_H
#define PDMVSYNTHETICWELLS_H

// The wells of a correlation: count synthetic wells of rows samples at step, 10 m deeper and
// 1 km further each, named "P1".., each with GR, RHOB, NPHI, RES and six curves more (ten, into
// curves), held by the project root and answered for by the first well's data manager, as a
// project's would. Header only, as pdmvSyntheticWell.h.
#include "pdmvSyntheticWell.h"

#include "pdmProject.h"

#include <cmath>
#include <vector>

inline PdmDataManager *pdmvTstCorrelationWells(int count, int rows, double step, const PdmSharedProject &root,
                                               std::vector<PdmvTstWell> *wells, QList<PdmSharedWell> *list,
                                               QList<PdmSharedCurve> *curves)
{
    for (int i = 0; i < count; ++i) {
        PdmvTstWellOptions options;
        options.top = 10.0 * i;
        options.rows = rows;
        options.step = step;
        options.scripted = false;
        PdmvTstWell w = pdmvTstMakeWell(options);
        w.well->setName(QStringLiteral("P%1").arg(i + 1));
        w.well->setPos(1000.0 * i, 0);
        *curves << w.gr << w.rhob << w.nphi << w.res;
        for (int c = 0; c < 6; ++c)
            *curves << pdmvTstAddNumeric(&w, QStringLiteral("C%1").arg(c + 1), QStringLiteral("ohm.m"), QString(),
                                         [c](double d) { return 10.0 + 5.0 * std::sin(d / (20.0 + c)); });
        wells->push_back(std::move(w));
        *list << wells->back().well;
        root->addWell(PdmWellHandle(wells->back().well));
    }
    PdmDataManager *dm = wells->front().dm.get();
    for (int i = 1; i < count; ++i) {
        const PdmvTstWell &w = wells->at(size_t(i));
        dm->addObjectToMap(w.well);
        dm->addObjectToMap(w.group);
        dm->addObjectToMap(w.index);
        for (const PdmSharedCurve &curve : w.group->curves())
            dm->addObjectToMap(curve);
    }
    return dm;
}

#endif
