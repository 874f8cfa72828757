/*
 * Hands out the stored crop rectangle and window through output pointers, each of which may be
 * null when the caller does not need that value. Note that window takes yHigh before yLow.
 */
#include "sgImageController.h"

#include "callStack.h"

SgImageController::~SgImageController() = default;

void SgImageController::cropRect(int *rowStart, int *rowEnd, int *columnStart, int *columnEnd) const
{
    CALL_STACK_SCOPE("SgImageController::cropRect");
    if (rowStart)
        *rowStart = m_rowStart;
    if (rowEnd)
        *rowEnd = m_rowEnd;
    if (columnStart)
        *columnStart = m_columnStart;
    if (columnEnd)
        *columnEnd = m_columnEnd;
}

void SgImageController::window(double *xLow, double *xHigh, double *yHigh, double *yLow) const
{
    CALL_STACK_SCOPE("SgImageController::window");
    if (xLow)
        *xLow = m_xLow;
    if (xHigh)
        *xHigh = m_xHigh;
    if (yHigh)
        *yHigh = m_yHigh;
    if (yLow)
        *yLow = m_yLow;
}
