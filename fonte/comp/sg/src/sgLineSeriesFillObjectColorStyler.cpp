/*
 * Sorts a number into a division of a colour scale and paints a style's brush in that division's
 * colour. The class that classOf() returns is the index classRange() and applyStyle() hand to the
 * scale. Without a scale, classes and limits come out as 0 and styles stay untouched.
 */
#include "sgLineSeriesFillObjectColorStyler.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgColorScale.h"
#include "sgDefs.h"
#include "sgStyle.h"

#include <algorithm>

SgLineSeriesFillObjectColorStyler::SgLineSeriesFillObjectColorStyler(SgColorScale *scale, bool ownsScale)
    : m_scale(scale), m_ownsScale(ownsScale)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObjectColorStyler::SgLineSeriesFillObjectColorStyler");
}

SgLineSeriesFillObjectColorStyler::~SgLineSeriesFillObjectColorStyler()
{
    CALL_STACK_SCOPE("SgLineSeriesFillObjectColorStyler::~SgLineSeriesFillObjectColorStyler");
    // Ownership is fixed at construction; a borrowed scale is left alone.
    if (m_ownsScale)
        delete m_scale;
}

int SgLineSeriesFillObjectColorStyler::classOf(double value, int)
{
    if (!m_scale)
        return 0;
    const double first = m_scale->startValue(), step = m_scale->divisionWidth();
    const int n = m_scale->numDivs();
    // A value that is no number is in the first class: a class indexes the colours.
    if (!(value > first))
        return 0;
    // This has to precede the cast below, since converting a quotient too large for int is
    // undefined.
    if (value >= first + n * step || !(step > 0))
        return n - 1;
    // With first 10, step 5 and 4 divisions, 22 gives int(2.4), class 2, while 30 has already gone
    // to class 3 above.
    return std::clamp(int((value - first) / step), 0, n - 1);
}

void SgLineSeriesFillObjectColorStyler::classRange(int cls, double *low, double *high)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObjectColorStyler::classRange");
    if (low)
        *low = m_scale ? m_scale->majorMark(cls) : 0;
    if (high)
        *high = m_scale ? m_scale->majorMark(cls + 1) : 0;
}

void SgLineSeriesFillObjectColorStyler::applyStyle(SgStyle *style, int cls)
{
    CALL_STACK_SCOPE("SgLineSeriesFillObjectColorStyler::applyStyle");
    if (!m_scale || !style || !style->brush())
        return;
    style->brush()->setFillStyle(FS_SOLID);
    style->brush()->setFgColor(m_scale->colorOfDivision(cls));
}

SgColorScale *SgLineSeriesFillObjectColorStyler::scale() const
{
    CALL_STACK_SCOPE("SgLineSeriesFillObjectColorStyler::scale");
    return m_scale;
}
