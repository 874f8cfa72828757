/*
 * Draws a point series in which consecutive samples are joined two by two with separate line
 * segments. draw asks the base class for the visible range, strokes the segments with a style of
 * its own, then lets SgPointSeries draw over them. That style lives as long as the series; style()
 * lends it out without giving up ownership.
 */
#include "sgPairSeries.h"

#include "callStack.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"

SgPairSeries::SgPairSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource)
    : SgPointSeries(name, source, ownsSource),
      m_segmentStyle(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), nullptr, nullptr))
{
    CALL_STACK_SCOPE("SgPairSeries::SgPairSeries");
}

SgPairSeries::~SgPairSeries()
{
    CALL_STACK_SCOPE("SgPairSeries::~SgPairSeries");
    delete m_segmentStyle;
}

const char *SgPairSeries::className() const
{
    CALL_STACK_SCOPE("SgPairSeries::className");
    return "SgPairSeries";
}

bool SgPairSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgPairSeries::inherits");
    return sameClassName(name, "SgPairSeries") || SgPointSeries::inherits(name);
}

SgStyle *SgPairSeries::style()
{
    CALL_STACK_SCOPE("SgPairSeries::style");
    return m_segmentStyle;
}

int SgPairSeries::type() const
{
    CALL_STACK_SCOPE("SgPairSeries::type");
    return PAIR_PLOT;
}

void SgPairSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgPairSeries::draw");
    SgPointDataSrc *src = data();
    int first = 0, last = 0, step = 1;
    if (!painter || !visible() || !src || !visibleItemRange(painter, src, false, &first, &last, &step))
        return;
    painter->setStyle(m_segmentStyle);
    // The pairs end past the last visible sample: an odd one out stays unjoined.
    if ((last - first) % 2 != 0)
        last += step;
    const bool needZ = zMode() != Z_NOREP;
    const bool vertical = direction() == 1;
    // A source whose script was stopped answers nothing more: the drawing ends with it.
    for (int i = first; (step > 0 ? i < last : i > last) && !src->exhausted(); i += 2 * step) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, z = 0;
        if (!src->values(i, &x1, &y1) || !src->values(i + step, &x2, &y2))
            continue;
        // The z values are not used for the line; a pair only has to have both of them.
        if (needZ && (!src->zValue(i, &z) || !src->zValue(i + step, &z)))
            continue;
        // A vertical series swaps the axes of both ends.
        if (vertical)
            painter->drawWorldLine(y1, x1, y2, x2);
        else
            painter->drawWorldLine(x1, y1, x2, y2);
    }
    painter->setStyle(nullptr);
    SgPointSeries::draw(painter);
}
