/*
 * Draws the area's objects while sparing the depth-axis columns that lie across it, and turns
 * limit changes of its first axis into a Qt signal. drawObjects collects the device columns of the
 * matching axis areas, gives them to the painter as clip exclusions, lets the base class draw and
 * then empties them. With the sparing flag off, or with no graphic or X axis, the base class draws
 * with no exclusions set here.
 */
#include "pdmvLayerPlotArea.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"
#include "sgObserver.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <algorithm>
#include <utility>
#include <vector>

PdmvLayerPlotArea::PdmvLayerPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left,
                                     SgGuideline *right, SgGuideline *bottom, SgGuideline *top, SgAxe *firstAxe,
                                     SgAxe *secondAxe)
    : SgPlotArea(graphic, name, left, right, bottom, top, firstAxe, secondAxe, false)
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::PdmvLayerPlotArea");
    if (firstAxe)
        observe(firstAxe, EV_LIMITS);
}

PdmvLayerPlotArea::~PdmvLayerPlotArea()
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::~PdmvLayerPlotArea");
}

void PdmvLayerPlotArea::observedEvent(SgObserver *subject, int kind, void *data)
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::observedEvent");
    // The limits event ends here as a signal and does not reach the base class; other kinds are
    // passed on.
    if (kind == EV_LIMITS) {
        emit axeLimitsChangedSignal();
        return;
    }
    SgPlotArea::observedEvent(subject, kind, data);
}

void PdmvLayerPlotArea::drawObjects(SgPainter *painter)
{
    CALL_STACK_SCOPE("PdmvLayerPlotArea::drawObjects");
    if (!m_sparesDepthTracks || !graphic() || !xAxe()) {
        SgPlotArea::drawObjects(painter);
        return;
    }
    int left = 0, right = 0, y1 = 0, y2 = 0;
    transformation()->deviceRect(&left, &right, &y1, &y2);
    // Ordering the edges makes the overlap test below work even when deviceRect returns them right
    // to left.
    const int from = std::min(left, right), to = std::max(left, right);
    std::vector<std::pair<int, int>> columns;
    // Only the depth tracks over the device clip what is drawn on it: found through the
    // graphic's index of columns, not by walking every well's areas.
    std::vector<SgArea *> across;
    int w = 0;
    painter->deviceSize(&w, nullptr);
    if (graphic()->paintIndexed())
        graphic()->areasAcross(std::max(from, 0), std::min(to, w - 1), &across);
    else
        across.assign(graphic()->areas().begin(), graphic()->areas().end());
    for (SgArea *area : across) {
        if (area == this || !area->visible() || !area->inherits("SgAxeArea"))
            continue;
        const auto *axes = static_cast<SgAxeArea *>(area);
        // A well's depth axis is its own, of the master's kind and direction.
        bool same = false;
        for (int i = 0; i < axes->numAxes() && !same; ++i)
            same = axes->axe(i) && axes->axe(i)->type() == xAxe()->type()
                   && axes->axe(i)->direction() == xAxe()->direction();
        if (!same)
            continue;
        int x1 = 0, x2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const int a = std::min(x1, x2), b = std::max(x1, x2);
        // Columns that only touch an edge are left out: with from 100 and to 300, a column 40..100
        // is skipped and 90..120 is kept.
        if (b > from && a < to)
            columns.emplace_back(a, b);
    }
    painter->setClipExclusions(columns);
    SgPlotArea::drawObjects(painter);
    // The exclusions are painter state, so leaving them set would also clip whatever this painter
    // draws next.
    painter->setClipExclusions({});
}
