/*
 * Places a guideline at an offset from a reference guideline, where the offset itself depends on
 * the size of the graphic. Between a low and a high size it is interpolated, and outside them it
 * stays at the nearer end's value. updatePos picks the size in the chosen unit, asks offsetFor and
 * turns the result into a fraction of that size. Both constructors finish through init, which sets
 * the level, watches the reference and registers the guideline.
 */
#include "sgLimitedGuideline.h"

#include "callStack.h"

SgLimitedGuideline::SgLimitedGuideline(SgGraphic *graphic, SgGuideline *reference, double lowOffset,
                                       double highOffset, double lowSize, double highSize, int unit)
    : SgGuideline(graphic, reference ? reference->direction() : 0, 0, false), m_reference(reference),
      m_lowOffset(lowOffset), m_highOffset(highOffset), m_lowSize(lowSize), m_highSize(highSize),
      m_unit(unit)
{
    CALL_STACK_SCOPE("SgLimitedGuideline::SgLimitedGuideline");
    init();
}

// Copies the other's settings and shares its reference; a null other gives a guideline without
// reference.
SgLimitedGuideline::SgLimitedGuideline(const SgLimitedGuideline *other)
    : SgGuideline(other ? other->graphic() : nullptr,
                  other && other->m_reference ? other->m_reference->direction() : 0, 0, false),
      m_reference(other ? other->m_reference : nullptr), m_lowOffset(other ? other->m_lowOffset : 0),
      m_highOffset(other ? other->m_highOffset : 0), m_lowSize(other ? other->m_lowSize : 0),
      m_highSize(other ? other->m_highSize : 0), m_unit(other ? other->m_unit : 1)
{
    CALL_STACK_SCOPE("SgLimitedGuideline::SgLimitedGuideline");
    init();
}

void SgLimitedGuideline::init()
{
    CALL_STACK_SCOPE("SgLimitedGuideline::init");
    // One level above the reference, since this position is computed from the reference's.
    if (m_reference)
        initLevel(m_reference->level() + 1);
    watch(m_reference);
    registerWithGraphic();
}

const char *SgLimitedGuideline::className() const
{
    CALL_STACK_SCOPE("SgLimitedGuideline::className");
    static const char kName[] = "SgLimitedGuideline";
    return kName;
}

bool SgLimitedGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgLimitedGuideline::inherits");
    return sameClassName(name, "SgLimitedGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgLimitedGuideline::style()
{
    CALL_STACK_SCOPE("SgLimitedGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 0, 0, 255, 1);
}

double SgLimitedGuideline::offsetFor(double s) const
{
    CALL_STACK_SCOPE("SgLimitedGuideline::offsetFor");
    if (s <= m_lowSize)
        return m_lowOffset;
    if (s >= m_highSize)
        return m_highOffset;
    // Offsets 10 to 30 over sizes 100 to 300 give 10 + 50 / 200 * 20 = 15 at size 150. Equal sizes
    // never reach this division, as one of the tests above has already returned.
    return m_lowOffset + (s - m_lowSize) / (m_highSize - m_lowSize) * (m_highOffset - m_lowOffset);
}

void SgLimitedGuideline::updatePos(int pixels, double millimetres)
{
    CALL_STACK_SCOPE("SgLimitedGuideline::updatePos");
    if (!m_reference)
        return;
    const double s = m_unit == 0 ? double(pixels) : millimetres;
    // Positions are fractions, so the offset is divided by the size: 15 at size 150 adds 0.1. An
    // ignored offset or a zero size puts the line on the reference, which also avoids dividing by
    // zero.
    m_pos = m_reference->pos() + ((m_ignore || s == 0) ? 0.0 : offsetFor(s) / s);
}

double SgLimitedGuideline::extent() const
{
    CALL_STACK_SCOPE("SgLimitedGuideline::extent");
    return (m_reference ? m_reference->measuredExtent() : 0.0) + lengthToMm(m_lowOffset, m_unit);
}

void SgLimitedGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgLimitedGuideline::references");
    out.push_back(m_reference);
}

void SgLimitedGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgLimitedGuideline::observedDestroyed");
    // Once the reference is cleared, updatePos returns early and the last position stays.
    if (subject == static_cast<SgObserver *>(m_reference))
        m_reference = nullptr;
}

void SgLimitedGuideline::setPos(double lowOffset, double highOffset, double lowSize, double highSize, int unit)
{
    CALL_STACK_SCOPE("SgLimitedGuideline::setPos");
    m_lowOffset = lowOffset;
    m_highOffset = highOffset;
    m_lowSize = lowSize;
    m_highSize = highSize;
    m_unit = unit;
    // Called last because extent reads the low offset and unit just stored.
    extentChanged();
}
