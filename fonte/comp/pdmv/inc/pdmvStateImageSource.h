#ifndef PDMVSTATEIMAGESOURCE_H
#define PDMVSTATEIMAGESOURCE_H

#include "pdmvExport.h"
#include "pdmvImageLimitsSource.h"

#include <QString>

// What the readers of saved display states ask of the project's images: whether a name is
// still known, its file, its pixel cuts and (as every limits source) its depth limits. The
// project's image manager answers through an adapter; the tests through a table.
class PDMV_EXPORT PdmvStateImageSource : public PdmvImageLimitsSource
{
public:
    // Pixels cut off each side of the image when it is shown.
    struct Cuts
    {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };

    ~PdmvStateImageSource() override;
    virtual bool hasImage(const QString &imageId) const = 0;
    virtual QString imagePath(const QString &imageId) const = 0;
    virtual Cuts imageCuts(const QString &imageId) const = 0;
};

#endif
