#ifndef PDMVTSTWELLROW_H
#define PDMVTSTWELLROW_H
// A row of synthetic wells W1..Wn for the multi-well tests: 40 rows at 5 m, each well starting
// spacing metres below the previous one from 1000 m; the first well's data manager answers for
// every object, as a project's does.
#include "pdmvSyntheticWell.h"

inline void pdmvTstMakeWellRow(PdmvTstWell *wells, int count, double spacing)
{
    PdmvTstWellOptions options;
    options.rows = 40;
    options.step = 5.0;
    for (int i = 0; i < count; ++i) {
        options.top = 1000.0 + spacing * i;
        wells[i] = pdmvTstMakeWell(options);
        wells[i].well->setName(QStringLiteral("W%1").arg(i + 1));
    }
    PdmDataManager *dm = wells[0].dm.get();
    for (int i = 1; i < count; ++i) {
        const PdmvTstWell &w = wells[i];
        for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob,
                                                                              w.nphi, w.res, w.vsh})
            dm->addObjectToMap(object);
    }
}

#endif
