/*
 * Places major marks at the domain values of a data source rather than at regular steps. update
 * finds which samples fall within the scale's range and stores the first item and the count;
 * majorMark then reads each position from the source. Data events and the loss of the source make
 * the scale dirty, and majorMark does not update by itself, so majorMarksBetween has to come
 * first.
 */
#include "sgFixedScale.h"

#include "callStack.h"
#include "sgPointDataSrc.h"

#include <cmath>

SgFixedScale::SgFixedScale(SgPointDataSrc *source, bool ownsSource) : m_source(source), m_ownsSource(ownsSource)
{
    CALL_STACK_SCOPE("SgFixedScale::SgFixedScale");
    if (m_source && m_source->sendsDataEvents())
        observe(m_source, EV_DATA);
}

SgFixedScale::~SgFixedScale()
{
    CALL_STACK_SCOPE("SgFixedScale::~SgFixedScale");
    if (!m_source)
        return;
    stopObserving(m_source, EV_DATA);
    if (m_ownsSource)
        delete m_source;
}

void SgFixedScale::observedEvent(SgObserver *, int, void *)
{
    CALL_STACK_SCOPE("SgFixedScale::observedEvent");
    m_dirty = true;
}

void SgFixedScale::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgFixedScale::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_source)) {
        m_source = nullptr;
        m_dirty = true;
    }
}

void SgFixedScale::update()
{
    CALL_STACK_SCOPE("SgFixedScale::update");
    if (!m_dirty)
        return;
    SgNumericScale::update();
    // Cleared before the early returns, so that each of them leaves no marks instead of those of
    // the previous range.
    m_firstItem = 0;
    m_numMajor = 0;
    if (!m_source)
        return;
    const double low = std::fmin(m_min, m_max), high = std::fmax(m_min, m_max);
    m_source->setCurrentDomain(low, high);
    int i = 0, j = 0;
    if (!m_source->currentDomainLimits(&i, &j) || j < i)
        return;
    double x = 0, y = 0;
    auto xAt = [this, &x, &y](int k) {
        // Reset before each read, so a read that writes nothing yields 0 and not the previous
        // sample's value.
        x = 0;
        m_source->values(k, &x, &y);
        return x;
    };
    if (xAt(i) > high || xAt(j) < low)
        return;
    // A stopped script's source answers nothing more: no marks rather than a walk over every index.
    while (i <= j && xAt(i) < low && !m_source->exhausted())
        ++i;
    while (j >= i && xAt(j) > high && !m_source->exhausted())
        --j;
    if (j < i || m_source->exhausted())
        return;
    m_numMajor = j - i + 1;
    // If samples 0 to 3 hold 1, 3, 5, 7 and the range is 2 to 6, items 1 and 2 remain. A rising
    // scale starts at item 1; a reversed one starts at 2 and majorMark counts down.
    m_firstItem = m_max > m_min ? i : j;
}

int SgFixedScale::majorMarksBetween(double, double, int *first)
{
    CALL_STACK_SCOPE("SgFixedScale::majorMarksBetween");
    update();
    if (first)
        *first = 0;
    return m_numMajor;
}

double SgFixedScale::majorMark(int index) const
{
    if (!m_source)
        return 0.0;
    double x = 0, y = 0;
    m_source->values(m_max > m_min ? m_firstItem + index : m_firstItem - index, &x, &y);
    return x;
}

bool SgFixedScale::marksEnded() const
{
    return m_source && m_source->exhausted();
}

double SgFixedScale::majorStep()
{
    CALL_STACK_SCOPE("SgFixedScale::majorStep");
    update();
    return 0.0;
}
