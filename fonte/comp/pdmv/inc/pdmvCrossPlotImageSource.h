#ifndef PDMVCROSSPLOTIMAGESOURCE_H
#define PDMVCROSSPLOTIMAGESOURCE_H

#include "pdmvExport.h"
#include "pdmvStateImageSource.h"

#include <QString>

// What a cross plot asks of the project's images to place one behind its points: besides the
// depth limits, file and cuts of every state image source, the image's name, its horizontal
// limits in a unit and the log scales its picture was made for.
class PDMV_EXPORT PdmvCrossPlotImageSource : public PdmvStateImageSource
{
public:
    ~PdmvCrossPlotImageSource() override;
    virtual QString imageName(const QString &imageId) const = 0;
    virtual bool imageHorizontalLimits(const QString &imageId, const Unit &unit, double *left, double *right,
                                       QString *message) const = 0;
    // The vertical and the horizontal axis.
    virtual void imageLogStatus(const QString &imageId, bool *verticalLog, bool *horizontalLog) const = 0;
};

#endif
