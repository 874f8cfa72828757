/*
 * Controls a picture that is drawn over its full height, whatever part of it the view shows. Its
 * crop always starts at row 0 and ends at the row count, and updateCrop renews it together with
 * the vertical flag when needsUpdate reports a change or the controller has been marked stale.
 */
#include "sgImageAreaController.h"

#include "callStack.h"
#include "sgPainter.h"

#include <algorithm>
#include <cmath>

SgImageAreaController::SgImageAreaController(int rows, int columns)
{
    CALL_STACK_SCOPE("SgImageAreaController::SgImageAreaController");
    m_rowEnd = std::max(rows, 0);
    m_columnEnd = std::max(columns, 0);
    // The crop set here already covers the whole picture, so there is nothing to catch up on.
    m_stale = false;
}

bool SgImageAreaController::canDraw()
{
    CALL_STACK_SCOPE("SgImageAreaController::canDraw");
    return true;
}

// World y at the top of the device and at its height, so y0 may be larger or smaller than yh
// depending on the axis.
void SgImageAreaController::viewEnds(SgPainter *painter, double *y0, double *yh)
{
    CALL_STACK_SCOPE("SgImageAreaController::viewEnds");
    int w = 0, h = 0;
    painter->deviceSize(&w, &h);
    double unused = 0;
    painter->fromPixels(0, 0, &unused, y0);
    painter->fromPixels(0, h, &unused, yh);
}

void SgImageAreaController::visibleLimits(SgPainter *painter, double *yHigh, double *yLow, double *xLow,
                                          double *xHigh)
{
    CALL_STACK_SCOPE("SgImageAreaController::visibleLimits");
    // The y limits are read from the painter now and stay 0 without one; the x limits are those of
    // the last updateCrop. Null outputs are skipped.
    double y0 = 0, yh = 0;
    if (painter)
        viewEnds(painter, &y0, &yh);
    if (yHigh)
        *yHigh = y0;
    if (yLow)
        *yLow = yh;
    if (xLow)
        *xLow = m_xLow;
    if (xHigh)
        *xHigh = m_xHigh;
}

bool SgImageAreaController::needsUpdate(SgPainter *painter, double a, double b, double, double)
{
    CALL_STACK_SCOPE("SgImageAreaController::needsUpdate");
    double y0 = 0, yh = 0;
    viewEnds(painter, &y0, &yh);
    const double H = std::fabs(y0 - yh);
    // This query also changes state: it remembers the view height, taking the first one from the
    // limits passed in, so that a later zoom shows up as a difference.
    if (m_height == 0)
        m_height = std::fabs(b - a);
    if (H != m_height) {
        m_height = H;
        return true;
    }
    if (yh >= m_yHigh && y0 <= m_yLow)
        return false;
    if (a == m_yHigh && yh < m_yHigh)
        return false;
    if (b == m_yLow && yh >= m_yHigh)
        return false;
    return true;
}

void SgImageAreaController::updateCrop(SgPainter *painter, int rows, int, double ytop, double ybottom, double xleft,
                                       double xright)
{
    CALL_STACK_SCOPE("SgImageAreaController::updateCrop");
    m_xLow = xleft;
    m_xHigh = xright;
    if (!painter)
        return;
    double y0 = 0, yh = 0;
    viewEnds(painter, &y0, &yh);
    // A new picture or place is always taken up.
    const bool stale = m_stale;
    m_stale = false;
    // needsUpdate stands first so that it runs, and records the view height, even when the stale
    // mark alone would force the update.
    if (!needsUpdate(painter, yh, y0, xleft, xright) && !stale)
        return;
    m_vertical = (yh > y0 && ytop < ybottom) || (yh < y0 && ytop > ybottom);
    m_rowStart = 0;
    m_rowEnd = std::max(rows, 0);
    m_yHigh = ytop;
    m_yLow = ybottom;
}
