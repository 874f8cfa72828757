#ifndef BENCHPDMVWELLS_H
#define BENCHPDMVWELLS_H

// The wells of the multi-well benchmarks: count wells of 3000 m at 15 cm (20,000 samples), 1 km
// apart, each with GR, RHOB, NPHI, RES and six curves more (ten, into curves), held by the
// project root and answered for by the first well's data manager, as a project's would.
#include "benchPdmvWell.h"
#include "pdmvSyntheticWells.h"

inline PdmDataManager *benchPdmvWells(int count, const PdmSharedProject &root, std::vector<PdmvTstWell> *wells,
                                      QList<PdmSharedWell> *list, QList<PdmSharedCurve> *curves)
{
    return pdmvTstCorrelationWells(count, 20000, 0.15, root, wells, list, curves);
}

#endif
