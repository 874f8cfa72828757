/*
 * A plain palette that gives every item a solid white fill, whatever its index.
 */
#include "sglDefaultPalette.h"

#include "callStack.h"
#include "sgBrush.h"

std::string SglDefaultPalette::name() const
{
    CALL_STACK_SCOPE("SglDefaultPalette::name");
    return "defLithologyPalette";
}

bool SglDefaultPalette::prepareBrush(int, SgBrush *brush, bool)
{
    CALL_STACK_SCOPE("SglDefaultPalette::prepareBrush");
    // A null brush is answered with false instead of being written to.
    if (!brush)
        return false;
    brush->setFillStyle(FS_SOLID);
    brush->setFgColor(SgColor::white);
    return true;
}

SgColor SglDefaultPalette::getBackColor(int) const
{
    CALL_STACK_SCOPE("SglDefaultPalette::getBackColor");
    return SgColor::white;
}

bool SglDefaultPalette::colorMode() const
{
    CALL_STACK_SCOPE("SglDefaultPalette::colorMode");
    return m_colorMode;
}

void SglDefaultPalette::setColorMode(bool on)
{
    CALL_STACK_SCOPE("SglDefaultPalette::setColorMode");
    // The flag is only kept for colorMode(); the brush and back colour here do not depend on it.
    m_colorMode = on;
}
