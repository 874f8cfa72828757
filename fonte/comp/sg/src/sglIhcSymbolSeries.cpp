/*
 * Joins samples in pairs, 0 with 1, 2 with 3 and so on, and draws a mark at the samples. Values
 * come through a forwarding source that replaces y according to the draw mode. draw widens the
 * visible range to whole pairs, draws the lines, then calls the point series directly for the
 * marks, passing over the pair series' own drawing.
 */
#include "sglIhcSymbolSeries.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sglInit.h"
#include "sglInternalDataSrc.h"

#include <algorithm>
#include <utility>

SglIhcSymbolSeries::SglIhcSymbolSeries(const std::string &name, SgPointDataSrc *data, bool ownsData)
    : SgPairSeries(name, new SglInternalDataSrc(data, ownsData), true), m_drawMode(IHC_CENTERED)
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::SglIhcSymbolSeries");
    // A typed pointer to the wrapper handed to the base class just above; this class does not
    // delete it.
    m_forward = static_cast<SglInternalDataSrc *>(baseData());
    m_forward->setMode(m_drawMode);
    setZMode(Z_SYMBOL);
    // The global list is read now, so SglInit must run before a series is built.
    setZSymbolList(sglIhcSymbolList, false);
    if (SgMarkStyle *mark = markerStyle()) {
        if (mark->brush())
            mark->brush()->setFgColor(SgColor::black);
    }
}

SglIhcSymbolSeries::~SglIhcSymbolSeries()
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::~SglIhcSymbolSeries");
}

const char *SglIhcSymbolSeries::className() const
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::className");
    return "SglIhcSymbolSeries";
}

bool SglIhcSymbolSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::inherits");
    return sameClassName(name, "SglIhcSymbolSeries") || SgPairSeries::inherits(name);
}

void SglIhcSymbolSeries::setDrawMode(int mode)
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::setDrawMode");
    m_drawMode = mode;
    m_forward->setMode(mode);
}

void SglIhcSymbolSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SglIhcSymbolSeries::draw");
    if (!painter || !painter->transformation() || !visible())
        return;
    int first = 0, last = 0, step = 1;
    if (visibleItemRange(painter, m_forward, false, &first, &last, &step)) {
        if (last < first)
            std::swap(first, last);
        // An indication with one end outside the view still shows its line: widen to whole pairs
        // within the source's full domain.
        if (first % 2 == 1)
            --first;
        // Visible samples 3 to 6 become 2 to 7 if the source reaches that far, giving the pairs
        // 2-3, 4-5 and 6-7. If the limits cannot be read, these defaults leave first as it is.
        int allFirst = 0, allLast = -1;
        m_forward->setCurrentDomain();
        if (m_forward->currentDomainLimits(&allFirst, &allLast))
            last = std::min(last + 1, std::max(allFirst, allLast));
        first = std::max(first, std::min(allFirst, allLast));
        const bool vertical = direction() == 1;
        painter->setStyle(pairStyle());
        // Testing i + 1 leaves out a last sample that has no partner.
        for (int i = first; i + 1 <= last && !m_forward->exhausted(); i += 2) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!m_forward->values(i, &x1, &y1) || !m_forward->values(i + 1, &x2, &y2))
                continue;
            // The source gives the position along the axis as x; in direction 1 it has to go to y.
            if (vertical) {
                std::swap(x1, y1);
                std::swap(x2, y2);
            }
            painter->drawWorldLine(x1, y1, x2, y2);
        }
        painter->setStyle(nullptr);
    }
    // The marks only: the pairs are joined above, top to base, not counted from the first
    // visible sample as the pair series would.
    SgPointSeries::draw(painter);
}
