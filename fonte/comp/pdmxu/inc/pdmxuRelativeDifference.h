#ifndef PDMXURELATIVEDIFFERENCE_H
#define PDMXURELATIVEDIFFERENCE_H

#include "pdmxuExport.h"

// (b - a) over the larger of |a| and |b|; 0 when the two differ by less than 1e-12 or by no
// more than 1e-8 times the larger magnitude.
PDMXU_EXPORT double PdmxuRelativeDifference(double a, double b);

#endif
