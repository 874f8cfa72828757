/*
 * Keeps a guideline at a set distance from a reference guideline. updatePos turns the offset into
 * a fraction of the size it is given and adds it to the reference's position, while extent adds
 * the same offset in millimetres to the reference's measured extent. Changing the offset or the
 * size reports a changed extent.
 */
#include "sgFixedGuideline.h"

#include "callStack.h"

SgFixedGuideline::SgFixedGuideline(SgGraphic *graphic, SgGuideline *reference, double offset, int unit)
    : SgGuideline(graphic, reference ? reference->direction() : 0, 0, false), m_reference(reference),
      m_offset(offset), m_unit(unit)
{
    CALL_STACK_SCOPE("SgFixedGuideline::SgFixedGuideline");
    // One level above the reference, so a chain of such guidelines has rising levels.
    if (reference)
        initLevel(reference->level() + 1);
    watch(reference);
    registerWithGraphic();
}

const char *SgFixedGuideline::className() const
{
    CALL_STACK_SCOPE("SgFixedGuideline::className");
    static const char kName[] = "SgFixedGuideline";
    return kName;
}

bool SgFixedGuideline::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgFixedGuideline::inherits");
    return sameClassName(name, "SgFixedGuideline") || SgGuideline::inherits(name);
}

SgStyle *SgFixedGuideline::style()
{
    CALL_STACK_SCOPE("SgFixedGuideline::style");
    static SgStyle *s_style = nullptr;
    return classStyle(&s_style, 192, 192, 192, 1);
}

void SgFixedGuideline::updatePos(int pixels, double millimetres)
{
    CALL_STACK_SCOPE("SgFixedGuideline::updatePos");
    if (!m_reference)
        return;
    const double s = m_unit == 0 ? double(pixels) : millimetres;
    // Offset 20 in unit 1 over 200 mm adds 0.1 to the reference's position. An ignored offset or a
    // zero size puts the guideline on the reference itself, which also avoids dividing by zero.
    m_pos = m_reference->pos() + ((m_ignore || s == 0) ? 0.0 : m_offset / s);
}

double SgFixedGuideline::extent() const
{
    CALL_STACK_SCOPE("SgFixedGuideline::extent");
    return (m_reference ? m_reference->measuredExtent() : 0.0) + lengthToMm(m_offset, m_unit);
}

int SgFixedGuideline::extentUnit() const
{
    CALL_STACK_SCOPE("SgFixedGuideline::extentUnit");
    return 1;
}

void SgFixedGuideline::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgFixedGuideline::references");
    out.push_back(m_reference);
}

void SgFixedGuideline::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgFixedGuideline::observedDestroyed");
    // The position stays where the last layout put it.
    if (subject == static_cast<SgObserver *>(m_reference))
        m_reference = nullptr;
}

double SgFixedGuideline::size() const
{
    CALL_STACK_SCOPE("SgFixedGuideline::size");
    return -m_offset;
}

bool SgFixedGuideline::setSize(double millimetres)
{
    CALL_STACK_SCOPE("SgFixedGuideline::setSize");
    // Size and offset have opposite signs: setSize(30) stores an offset of -30, which size()
    // returns as 30. The unit becomes millimetres whatever it was before.
    m_offset = -millimetres;
    m_unit = 1;
    extentChanged();
    return true;
}

void SgFixedGuideline::setOffset(double offset, int unit)
{
    CALL_STACK_SCOPE("SgFixedGuideline::setOffset");
    m_offset = offset;
    m_unit = unit;
    extentChanged();
}
