#ifndef SGIMAGEAREACONTROLLER_H
#define SGIMAGEAREACONTROLLER_H

#include "sgExport.h"
#include "sgImageController.h"

// Presents the whole picture at the image's own rectangle.
class SG_EXPORT SgImageAreaController : public SgImageController
{
public:
    SgImageAreaController(int rows, int columns);

    void updateCrop(SgPainter *painter, int rows, int columns, double ytop, double ybottom, double xleft,
                    double xright) override;
    void visibleLimits(SgPainter *painter, double *yHigh, double *yLow, double *xLow, double *xHigh) override;
    bool canDraw() override;
    bool needsUpdate(SgPainter *painter, double a, double b, double xleft, double xright) override;

    double rememberedHeight() const { return m_height; }

private:
    // World vertical values at device row 0 and at the row of the device height.
    static void viewEnds(SgPainter *painter, double *y0, double *yh);

    double m_height = 0;
};

#endif
