#include "pdmvCrossPlotPointSeries.h"

#include "pdmvMultiCrossPlotDataSrc.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"

#include <cmath>

namespace {

// The painter's whole device pixel of a coordinate (its own rounding: towards zero, clamped).
int pdmvDevicePixel(double value)
{
    const double limit = 16777216.0;
    if (value >= limit)
        return int(limit);
    if (value <= -limit || value != value)
        return -int(limit);
    return int(value);
}

}

PdmvCrossPlotPointSeries::PdmvCrossPlotPointSeries(const std::string &name, PdmvMultiCrossPlotDataSrc *source)
    : SgPointSeries(name, source, false), m_points(source)
{
}

bool PdmvCrossPlotPointSeries::markCovered(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvCrossPlotPointSeries::markCovered");
    const bool byColor = zMode() == Z_COLOR && zIsColor();
    // Marks whose size follows z, or symbols, differ from point to point; a see-through fill
    // lets the marks below show.
    const SgMarkStyle *mark = markerStyle();
    if (!m_points || !mark || direction() == 1 || (zMode() != Z_NOREP && !byColor) ||
        (mark->brush() && mark->brush()->alpha() != 255))
        return false;
    int first = 0, last = -1;
    if (!m_points->currentDomainLimits(&first, &last) || first > last)
        return false;
    int width = 0, height = 0;
    painter->deviceSize(&width, &height);
    if (width <= 0 || height <= 0)
        return false;
    m_skip.assign(size_t(last) + 1, 0);
    m_taken.assign(size_t(width) * size_t(height), 0);
    // From the last point drawn back: the same mark drawn later at the same pixel covers it.
    for (int i = last; i >= first; --i) {
        double x = 0, y = 0;
        if (!m_points->values(i, &x, &y))
            continue;
        // Where the painter puts the mark (its world-to-device mapping).
        const int column = pdmvDevicePixel(painter->toLogX(x) * painter->scaleX() + painter->offsetX());
        const int row = painter->deviceTop() - pdmvDevicePixel(painter->toLogY(y) * painter->scaleY() + painter->offsetY());
        if (column < 0 || row < 0 || column >= width || row >= height)
            continue;
        unsigned char &taken = m_taken[size_t(row) * size_t(width) + size_t(column)];
        if (taken) {
            m_skip[size_t(i)] = 1;
            ++m_covered;
        } else {
            taken = 1;
        }
    }
    return true;
}

void PdmvCrossPlotPointSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvCrossPlotPointSeries::draw");
    if (!painter || !visible() || !m_points) {
        SgPointSeries::draw(painter);
        return;
    }
    SgMarkStyle *mark = markerStyle();
    const double size = mark ? mark->size() : 0.0;
    const int unit = mark ? mark->sizeUnit() : PIXELS;
    // The same whole pixels the painter would take for every mark.
    const bool inPixels = mark && unit == MM && painter->mmToPixelsX(size) == painter->mmToPixelsY(size);
    if (inPixels)
        mark->setSize(double(painter->mmToPixelsX(size)), PIXELS);
    m_covered = 0;
    const bool skipping = m_skipCovered && markCovered(painter);
    if (skipping)
        m_points->setDrawMask(&m_skip);
    SgPointSeries::draw(painter);
    m_points->setDrawMask(nullptr);
    if (inPixels)
        mark->setSize(size, unit);
}
