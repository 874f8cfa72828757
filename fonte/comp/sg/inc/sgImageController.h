#ifndef SGIMAGECONTROLLER_H
#define SGIMAGECONTROLLER_H

#include "sgExport.h"

class SgPainter;

// Decides which part of an image's picture is drawn for the current view: the crop (rows and
// columns of the picture, or of its cut, counted from its top-left corner), the world window it
// corresponds to and whether the picture runs against the view's order in each direction.
// The image reads them after updateCrop.
class SG_EXPORT SgImageController
{
public:
    virtual ~SgImageController();
    virtual void updateCrop(SgPainter *painter, int rows, int columns, double ytop, double ybottom,
                            double xleft, double xright) = 0;
    virtual void visibleLimits(SgPainter *painter, double *yHigh, double *yLow, double *xLow,
                               double *xHigh) = 0;
    virtual bool canDraw() = 0;
    virtual bool needsUpdate(SgPainter *painter, double yLow, double yHigh, double xleft,
                             double xright) = 0;

    // Rows [rowStart, rowEnd) and columns [columnStart, columnEnd).
    void cropRect(int *rowStart, int *rowEnd, int *columnStart, int *columnEnd) const;
    // False when the last updateCrop found no part of the picture inside the window: then
    // nothing is drawn (and nothing of the picture read).
    bool cropVisible() const { return m_cropVisible; }
    void window(double *xLow, double *xHigh, double *yHigh, double *yLow) const;
    bool horizontalFlag() const { return m_horizontal; }
    bool verticalFlag() const { return m_vertical; }
    // The next updateCrop computes everything again (the picture or its place changed).
    void markForUpdate() { m_stale = true; }

protected:
    int m_rowStart = 0, m_rowEnd = 0, m_columnStart = 0, m_columnEnd = 0;
    double m_xLow = 0, m_xHigh = 0, m_yHigh = 0, m_yLow = 0;
    bool m_horizontal = false, m_vertical = false;
    bool m_cropVisible = true;
    bool m_stale = true;
};

#endif
