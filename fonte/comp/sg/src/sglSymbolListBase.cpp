/*
 * Keeps the name, mark size and drawing style that a symbol list needs, and turns data values into
 * integer symbol codes. The style is created and deleted here, and callers only pass colours into
 * it.
 */
#include "sglSymbolListBase.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <cmath>

SglSymbolListBase::SglSymbolListBase(const std::string &name)
    : m_name(name), m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM),
                                        new SgBrush(FS_SOLID, SgColor::black),
                                        new SgFont("Arial", 8, SgColor::black, TS_PLAIN, SOUTH, 0)))
{
    CALL_STACK_SCOPE("SglSymbolListBase::SglSymbolListBase");
}

SglSymbolListBase::~SglSymbolListBase()
{
    CALL_STACK_SCOPE("SglSymbolListBase::~SglSymbolListBase");
    delete m_style;
}

std::string SglSymbolListBase::name() const
{
    CALL_STACK_SCOPE("SglSymbolListBase::name");
    return m_name;
}

void SglSymbolListBase::setSize(double size, int unit)
{
    CALL_STACK_SCOPE("SglSymbolListBase::setSize");
    m_size = size;
    m_sizeUnit = unit;
}

// The given style is neither stored nor deleted here; setColors copies its colours and the rest is
// ignored.
void SglSymbolListBase::setStyle(SgMarkStyle *style)
{
    CALL_STACK_SCOPE("SglSymbolListBase::setStyle");
    setColors(style);
}

void SglSymbolListBase::setColors(const SgStyle *style)
{
    CALL_STACK_SCOPE("SglSymbolListBase::setColors");
    if (!style)
        return;
    // The pen colour also goes to the font, so labels match the lines. A style without a pen
    // leaves both unchanged.
    if (style->pen()) {
        m_style->pen()->setColor(style->pen()->color());
        m_style->font()->setColor(style->pen()->color());
    }
    if (style->brush())
        m_style->brush()->setFgColor(style->brush()->fgColor());
}

int SglSymbolListBase::codeOf(double z)
{
    CALL_STACK_SCOPE("SglSymbolListBase::codeOf");
    // The range is tested before the cast, because converting a NaN or an out-of-range double to
    // int is undefined. -2 is kept apart from -1, which the well list draws as a cross. Within
    // range the fraction is cut off: 3.9 gives 3 and -0.5 gives 0.
    if (!std::isfinite(z) || z <= -2147483648.0 || z >= 2147483648.0)
        return -2;
    return int(z);
}
