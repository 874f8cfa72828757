#ifndef PDMVIMAGELIMITSSOURCE_H
#define PDMVIMAGELIMITSSOURCE_H

#include "pdmvExport.h"

#include "pdmWell.h"

#include <QString>

class Unit;

// Where the well-log displays find the depth limits of the images attached to wells: the
// project's image manager once it keeps them, an in-memory table in the tests.
class PDMV_EXPORT PdmvImageLimitsSource
{
public:
    virtual ~PdmvImageLimitsSource();
    // True with the top and bottom depths of the image in that unit and datum; false when they
    // cannot be given (message, when given, says why).
    virtual bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum,
                             double *top, double *bottom, QString *message) const = 0;
};

#endif
