#ifndef PDMVCURVEDIM_H
#define PDMVCURVEDIM_H

#include "pdmvExport.h"

#include "pdm.h"

// A log of a track: its curve and the dimension shown (0 except for multi-dimensional curves).
struct PDMV_EXPORT PdmvCurveDim
{
    PdmSharedCurve curve;
    int dimension = 0;

    bool operator==(const PdmvCurveDim &other) const
    {
        return curve == other.curve && dimension == other.dimension;
    }
    bool operator!=(const PdmvCurveDim &other) const { return !(*this == other); }
};

#endif
