/*
 * Draws a series as a half rose: each item gets an equal share of 180 degrees, and its value sets
 * the sector's length. The item source supplies the values, and the largest one in the range
 * reaches the full radius.
 */
#include "sgRoseSeries.h"

#include "callStack.h"
#include "sgItemDataSrc.h"
#include "sgPainter.h"
#include "sgStyle.h"

#include <cmath>

SgRoseSeries::SgRoseSeries(const std::string &name, SgItemDataSrc *source, bool ownsSource)
    : SgPieSeries(name, source, true, ownsSource)
{
    CALL_STACK_SCOPE("SgRoseSeries::SgRoseSeries");
}

SgRoseSeries::~SgRoseSeries() = default;

const char *SgRoseSeries::className() const
{
    CALL_STACK_SCOPE("SgRoseSeries::className");
    return "SgRoseSeries";
}

bool SgRoseSeries::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgRoseSeries::inherits");
    return sameClassName(name, "SgRoseSeries") || SgPieSeries::inherits(name);
}

void SgRoseSeries::setType(int type)
{
    CALL_STACK_SCOPE("SgRoseSeries::setType");
    storeType(type);
}

void SgRoseSeries::setColorSequence(const SgColorGradient *sequence)
{
    CALL_STACK_SCOPE("SgRoseSeries::setColorSequence");
    storeColorSequence(sequence);
}

void SgRoseSeries::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgRoseSeries::draw");
    SgItemDataSrc *items = itemSource();
    if (!painter || !visible() || !items)
        return;
    double low = 0, high = 0;
    // Written as !(high > 0) so that NaN is refused too; high is the divisor below.
    if (!range(&low, &high) || !(high > 0) || !std::isfinite(high))
        return;
    const int n = items->numItems();
    if (n <= 0)
        return;
    // Four items get 45 degrees each. From a start angle of 0, with high = 4, a first value of 2
    // fills 0 to 45 at half the radius.
    const double span = 180.0 / n;
    painter->setStyle(style());
    double a = startAngle();
    for (int i = 0; i < n && !items->exhausted(); ++i) {
        double v = 0;
        if (items->values(i, &v) && std::isfinite(v)) {
            // The colour is applied before the brush is fetched, so that the painter gets this
            // sector's colour.
            applySectorColor(i);
            painter->setBrush(style()->brush());
            painter->drawCirclePie(m_centerX, m_centerY, v / high * radius(), a, a + span);
        }
        // The angle advances for a skipped item as well: a missing value leaves a gap, and later
        // sectors keep their places.
        a += span;
    }
    painter->setStyle(nullptr);
}
