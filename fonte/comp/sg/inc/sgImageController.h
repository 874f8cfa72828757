#ifndef SGIMAGECONTROLLER_H
#define SGIMAGECONTROLLER_H

#include "sgExport.h"

class SgPainter;

// Decides which part of an image is drawn for the current transformation (a picture tied to
// axes or to an area). An image without a controller draws its whole cut.
class SG_EXPORT SgImageController
{
public:
    virtual ~SgImageController();
    // The window of the image visible through the painter's transformation, in world values.
    virtual bool visibleWindow(SgPainter *painter, double *x1, double *x2, double *y1, double *y2) = 0;
    // Narrows the cut to the visible rows and columns (counts and first indexes) and gives the
    // world rectangle they cover; false when nothing is visible.
    virtual bool narrowCut(SgPainter *painter, int *rows, int *firstRow, int *columns, int *firstColumn,
                           double *xLeft, double *xRight, double *yBottom, double *yTop) = 0;
    virtual void markForUpdate() = 0;
};

#endif
