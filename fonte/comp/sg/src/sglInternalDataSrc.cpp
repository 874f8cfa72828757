/*
 * Wraps a point source and passes calls on to it, replacing only the y values with fixed positions
 * chosen by the mode. The wrapped source may be null: queries then answer false or an empty
 * string, and setters do nothing. The current domain and enabled state live in the wrapped source,
 * so changing them here changes them for its other users too. values also copies the source's
 * exhausted state to this object.
 */
#include "sglInternalDataSrc.h"

#include "callStack.h"

SglInternalDataSrc::SglInternalDataSrc(SgPointDataSrc *source, bool ownsSource)
    : m_source(source), m_ownsSource(ownsSource)
{
    CALL_STACK_SCOPE("SglInternalDataSrc::SglInternalDataSrc");
}

SglInternalDataSrc::~SglInternalDataSrc()
{
    CALL_STACK_SCOPE("SglInternalDataSrc::~SglInternalDataSrc");
    // An owned source dies with the wrapper; otherwise the caller keeps it.
    if (m_ownsSource)
        delete m_source;
}

std::string SglInternalDataSrc::name() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::name");
    return m_source ? m_source->name() : std::string();
}

const char *SglInternalDataSrc::className() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::className");
    // Gives the general point source name rather than its own, so a check by class name sees an
    // ordinary point source.
    return "SgPointDataSrc";
}

std::string SglInternalDataSrc::unitX() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::unitX");
    return m_source ? m_source->unitX() : std::string();
}

std::string SglInternalDataSrc::unitY() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::unitY");
    return m_source ? m_source->unitY() : std::string();
}

bool SglInternalDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::domain");
    // With no source the call stops at the null test, and min and max are left unwritten.
    return m_source && m_source->domain(min, max);
}

bool SglInternalDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::range");
    // These are the wrapped source's own y limits, not the fixed positions that values() puts in.
    return m_source && m_source->range(min, max);
}

bool SglInternalDataSrc::sorted() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::sorted");
    return m_source && m_source->sorted();
}

void SglInternalDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("SglInternalDataSrc::setCurrentDomain");
    if (m_source)
        m_source->setCurrentDomain();
}

void SglInternalDataSrc::setCurrentDomain(double min, double max)
{
    CALL_STACK_SCOPE("SglInternalDataSrc::setCurrentDomain");
    if (m_source)
        m_source->setCurrentDomain(min, max);
}

bool SglInternalDataSrc::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::currentDomainLimits");
    return m_source && m_source->currentDomainLimits(first, last);
}

// Runs per sample: no call-stack scope.
bool SglInternalDataSrc::values(int i, double *x, double *y) const
{
    if (!m_source)
        return false;
    // The result is held back because the exhausted state has to be checked after the read, which
    // may be what ended the source.
    const bool ok = m_source->values(i, x, y);
    // The wrapped source's end (its script stopped) is this one's: the drawing ends with it.
    if (m_source->exhausted())
        setExhausted();
    // Walks that only test a sample's validity ask for neither value.
    if (!y)
        return ok;
    // Centred puts every sample at 0.5. Interleaved goes by pair number, i / 2, so both ends of a
    // pair share a y: samples 0 and 1 get 0.25, 2 and 3 get 0.75, 4 and 5 get 0.25 again. In other
    // modes the source's y stays.
    if (m_mode == IHC_CENTERED)
        *y = 0.5;
    else if (m_mode == IHC_INTERLEAVED)
        *y = (i / 2) % 2 == 0 ? 0.25 : 0.75;
    return ok;
}

bool SglInternalDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::sendsDataEvents");
    return m_source && m_source->sendsDataEvents();
}

void SglInternalDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("SglInternalDataSrc::dataChanged");
    // The notice goes inward to the wrapped source; nothing is raised here.
    if (m_source)
        m_source->dataChanged();
}

bool SglInternalDataSrc::enabled() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::enabled");
    // A wrapper with no source counts as disabled, and setEnabled is not remembered for it.
    return m_source && m_source->enabled();
}

void SglInternalDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SglInternalDataSrc::setEnabled");
    if (m_source)
        m_source->setEnabled(on);
}

bool SglInternalDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::hasZ");
    return m_source && m_source->hasZ();
}

std::string SglInternalDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::unitZ");
    return m_source ? m_source->unitZ() : std::string();
}

bool SglInternalDataSrc::zRange(double *min, double *max) const
{
    CALL_STACK_SCOPE("SglInternalDataSrc::zRange");
    return m_source && m_source->zRange(min, max);
}

// Runs per sample: no call-stack scope.
bool SglInternalDataSrc::zValue(int i, double *z) const
{
    // Unlike y, z passes through unchanged in all modes.
    return m_source && m_source->zValue(i, z);
}

void SglInternalDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("SglInternalDataSrc::sourceChanged");
    if (m_source)
        m_source->sourceChanged();
}
