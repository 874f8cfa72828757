#ifndef PDMXUCURVELABEL_H
#define PDMXUCURVELABEL_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmWorkObject.h"

#include <QString>

// Labels of curves in titles and legends: "well:group:curve", a separator only between parts
// that are there.
enum PdmxuCurveLabelFlag { PdmxuLabelWell = 1, PdmxuLabelGroup = 2 };

// With both options off the whole "well:group:curve"; withoutWell and withoutGroup leave those
// parts out.
PDMXU_EXPORT QString curveLabel(const PdmSharedCurve &curve, bool withoutWell, bool withoutGroup);
// The viewed curve's (or index's) name, with its dimension's name for a curve of several
// dimensions ("RES[MEDIA]", or the dimension's number when unnamed), preceded by the well and
// the group that the flags ask for.
PDMXU_EXPORT QString dataSourceCurveLabel(const PdmSharedConstWorkNumericObject &view, int flags);

#endif
