/*
 * Holds the vertex lists of a drawing task and snaps pixels to the series of a plot area. snap
 * turns a pixel near a series into a point on it and remembers the series and the indexes hit,
 * until a search finds no series or clearSnap is called. m_area is only read here, so a derived
 * class has to set it before snap can succeed.
 */
#include "sgtTaskDrawSnap.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"

#include <cstring>
#include <utility>

SgtTaskDrawSnap::SgtTaskDrawSnap(SgGraphic *graphic, SgPainter *painter)
    : m_graphic(graphic), m_painter(painter)
{
    CALL_STACK_SCOPE("SgtTaskDrawSnap::SgtTaskDrawSnap");
}

SgtTaskDrawSnap::~SgtTaskDrawSnap() = default;

void SgtTaskDrawSnap::clearSnap()
{
    CALL_STACK_SCOPE("SgtTaskDrawSnap::clearSnap");
    m_snappedSeries = nullptr;
    m_snapIndex = m_snapIndex2 = -1;
}

void SgtTaskDrawSnap::addVertex(double x, double y)
{
    CALL_STACK_SCOPE("SgtTaskDrawSnap::addVertex");
    m_xs.push_back(x);
    m_ys.push_back(y);
}

bool SgtTaskDrawSnap::snap(int x, int y, double *wx, double *wy)
{
    CALL_STACK_SCOPE("SgtTaskDrawSnap::snap");
    // The cast below rests on this exact class name. With another area, or none, wx and wy stay
    // unwritten.
    if (!m_area || std::strcmp(m_area->className(), "SgPlotArea") != 0)
        return false;
    auto *plot = static_cast<SgPlotArea *>(m_area);
    const std::list<SgSeries *> *series = plot->xAxeSeries();
    if (!plot->xAxe() || !series)
        return false;
    // With a vertical x axis the data's x runs along the screen's y, so both segment ends are
    // swapped to match the cursor's world coordinates.
    const bool swap = plot->xAxe()->direction() == SgAxe::VERTICAL;
    double cx = 0, cy = 0;
    m_painter->fromPixels(x, y, &cx, &cy);
    for (SgSeries *s : *series) {
        int index = -1;
        bool onMark = false;
        if (!s->hitTest(m_painter, x, y, 16, true, &index, nullptr, &onMark, false) || index < 0)
            continue;
        SgPointDataSrc *data = s->data();
        double px = 0, py = 0;
        if (!data || !data->values(index, &px, &py))
            return false;
        if (swap)
            std::swap(px, py);
        // For index 0 there is no previous point: q stays equal to p, and len2 becomes 0 below.
        double qx = px, qy = py;
        if (!onMark && index > 0 && data->values(index - 1, &qx, &qy) && swap)
            std::swap(qx, qy);
        const double dx = px - qx, dy = py - qy, len2 = dx * dx + dy * dy;
        if (onMark || len2 == 0) {
            // A segment of two equal points has no direction: the point itself.
            *wx = px;
            *wy = py;
        } else {
            // u locates the foot of the perpendicular from the cursor. For a segment from (0, 0)
            // to (10, 0) and a cursor at (4, 3), u = 40 / 100 = 0.4 and the result is (4, 0).
            const double u = (dx * (cx - qx) + dy * (cy - qy)) / len2;
            *wx = qx + u * dx;
            *wy = qy + u * dy;
        }
        // Another hit on the same series keeps the first index and sets the second: hits at 5 and
        // 9 give 5 and 9. A hit at 2 on a different series then gives 2 and -1.
        if (s == m_snappedSeries) {
            m_snapIndex2 = index;
        } else {
            m_snapIndex2 = -1;
            m_snapIndex = index;
        }
        m_snappedSeries = s;
        return true;
    }
    clearSnap();
    return false;
}
