/*
 * Crops a picture to what two axes currently show. updateCrop reads the axis limits, decides
 * whether the picture runs against an axis, and lets cropDirection work out the visible rows and
 * then the visible columns. The result is kept and reused until the limits, the picture's edges or
 * the directions change or the controller is marked stale. Drawing is allowed only while both axes
 * have the logarithmic state last given to setLogStatus.
 */
#include "sgImageAxeController.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

SgImageAxeController::SgImageAxeController(SgAxe *xAxe, SgAxe *yAxe, int width, int height)
    : m_xAxe(xAxe), m_yAxe(yAxe)
{
    CALL_STACK_SCOPE("SgImageAxeController::SgImageAxeController");
    m_rowEnd = std::max(height, 0);
    m_columnEnd = std::max(width, 0);
    if (m_xAxe)
        m_xAxe->limits(&m_xLow, &m_xHigh);
    if (m_yAxe)
        m_yAxe->limits(&m_yLow, &m_yHigh);
}

bool SgImageAxeController::canDraw()
{
    CALL_STACK_SCOPE("SgImageAxeController::canDraw");
    // A picture prepared for a linear axis does not fit a logarithmic one, so it stays hidden
    // after such a switch until setLogStatus is told the new state.
    return m_xAxe && m_yAxe && m_xAxe->log() == m_xLog && m_yAxe->log() == m_yLog;
}

void SgImageAxeController::setLogStatus(bool yLog, bool xLog)
{
    CALL_STACK_SCOPE("SgImageAxeController::setLogStatus");
    m_yLog = yLog;
    m_xLog = xLog;
}

void SgImageAxeController::visibleLimits(SgPainter *, double *yHigh, double *yLow, double *xLow, double *xHigh)
{
    CALL_STACK_SCOPE("SgImageAxeController::visibleLimits");
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (m_xAxe)
        m_xAxe->limits(&x1, &x2);
    if (m_yAxe)
        m_yAxe->limits(&y1, &y2);
    if (yHigh)
        *yHigh = y2;
    if (yLow)
        *yLow = y1;
    if (xLow)
        *xLow = x1;
    if (xHigh)
        *xHigh = x2;
}

bool SgImageAxeController::needsUpdate(SgPainter *, double, double, double, double)
{
    CALL_STACK_SCOPE("SgImageAxeController::needsUpdate");
    // updateCrop compares with its stored values itself and does not ask here.
    return true;
}

// Finds the part s to e of n rows or columns that lies in the window. va and vb are the picture's
// edges, wa and wb the window's, both pairs in the same direction. It returns false when nothing
// is visible, and s and e then still cover everything.
bool SgImageAxeController::cropDirection(SgPainter *painter, bool vertical, double va, double vb, double wa,
                                         double wb, int n, bool flag, int *s, int *e)
{
    CALL_STACK_SCOPE("SgImageAxeController::cropDirection");
    *s = 0;
    *e = n;
    if (n <= 0)
        return false;
    // A window that misses the picture leaves nothing to crop: the formulas would give rows
    // beyond the picture.
    if (std::max(va, vb) < std::min(wa, wb) || std::min(va, vb) > std::max(wa, wb))
        return false;
    auto P = [painter, vertical](double v) {
        int x = 0, y = 0;
        painter->toPixels(vertical ? 0 : v, vertical ? v : 0, &x, &y);
        return double(vertical ? y : x);
    };
    // The shares are measured in pixels, not world units, so they also hold on a logarithmic axis.
    const double pa = P(va), pb = P(vb), pwa = P(wa), pwb = P(wb);
    // Less than a pixel of picture: nothing to divide by, nothing worth cutting.
    if (pa == pb)
        return true;
    // A position on the picture, cut toward zero, kept inside it.
    auto cut = [n](double v) {
        // An infinite position goes to the end it points at; NaN fails the comparison and gives 0.
        if (!std::isfinite(v))
            return v > 0 ? n : 0;
        return int(std::clamp(v, 0.0, double(n)));
    };
    // With a flag the rows count from the other end, so each side trims the opposite limit. Take
    // edges 100 and 0, a window from 90 to 25, 200 rows and a linear axis: without the flag the
    // result is 20 to 150, with it 50 to 180.
    if (va > vb) {
        if (va > wa) {
            if (!flag)
                *s = cut((pa - pwa) / (pa - pb) * n);
            else
                *e = cut(n - (pwa - pa) / (pb - pa) * n);
        }
        if (vb < wb) {
            if (!flag)
                *e = cut(n - (pwb - pb) / (pa - pb) * n);
            else
                *s = cut((pb - pwb) / (pb - pa) * n);
        }
    } else {
        if (va < wa) {
            if (!flag)
                *s = cut((pwa - pa) / (pb - pa) * n);
            else
                *e = cut(n - (pa - pwa) / (pa - pb) * n);
        }
        if (vb > wb) {
            if (!flag)
                *e = cut(n - (pb - pwb) / (pb - pa) * n);
            else
                *s = cut((pwb - pb) / (pa - pb) * n);
        }
    }
    // At least one row or column, and never one outside the picture.
    if (*s >= *e) {
        if (*e > 0)
            *s = *e - 1;
        else
            *e = *s + 1;
    }
    return true;
}

void SgImageAxeController::updateCrop(SgPainter *painter, int rows, int columns, double ytop, double ybottom,
                                      double xleft, double xright)
{
    CALL_STACK_SCOPE("SgImageAxeController::updateCrop");
    if (!painter || !m_xAxe || !m_yAxe) {
        m_cropVisible = false;
        return;
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    m_xAxe->limits(&xmin, &xmax);
    m_yAxe->limits(&ymin, &ymax);
    // True when the picture's y runs against the axis. ymax belongs to the top edge and ymin to
    // the bottom, so an axis growing upwards with ytop below ybottom needs turning over.
    const bool vertical = (ymax > ymin && ytop < ybottom) || (ymax < ymin && ytop > ybottom);
    const bool horizontal = (xmin > xmax && xright > xleft) || (xmin < xmax && xright < xleft);
    // The picture's edges count too: a moved picture needs a new crop even under still axes.
    const bool sameEdges = ytop == m_lastTop && ybottom == m_lastBottom && xleft == m_lastLeft && xright == m_lastRight;
    if (!m_stale && sameEdges && m_xLow == xmin && m_xHigh == xmax && m_yHigh == ymax && m_yLow == ymin
        && vertical == m_vertical && horizontal == m_horizontal) {
        // The crop is still good, but the cut may have become smaller. A crop of 70 to 80 with
        // only 60 rows left becomes 59 to 60.
        m_rowEnd = std::min(m_rowEnd, rows);
        m_columnEnd = std::min(m_columnEnd, columns);
        if (m_rowStart >= m_rowEnd)
            m_rowStart = std::max(m_rowEnd - 1, 0);
        if (m_columnStart >= m_columnEnd)
            m_columnStart = std::max(m_columnEnd - 1, 0);
        return;
    }
    m_stale = false;
    // Stored before the swaps below, because the next call compares them with edges that have not
    // been swapped.
    m_lastTop = ytop;
    m_lastBottom = ybottom;
    m_lastLeft = xleft;
    m_lastRight = xright;
    m_vertical = vertical;
    m_horizontal = horizontal;
    // After the swap the picture runs the same way as the axis, as cropDirection expects; the flag
    // tells it that the rows still count from the other end.
    if (vertical)
        std::swap(ytop, ybottom);
    if (horizontal)
        std::swap(xleft, xright);
    bool visible = cropDirection(painter, true, ytop, ybottom, ymax, ymin, rows, vertical, &m_rowStart, &m_rowEnd);
    // The column call stands before the && so that the column range is filled in even when the
    // rows are already out of view.
    if (columns != 0)
        visible = cropDirection(painter, false, xleft, xright, xmin, xmax, columns, horizontal, &m_columnStart,
                                &m_columnEnd)
            && visible;
    else
        m_columnStart = m_columnEnd = 0;
    m_cropVisible = visible;
    m_xLow = xmin;
    m_xHigh = xmax;
    m_yHigh = ymax;
    m_yLow = ymin;
}
