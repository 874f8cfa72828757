#include "sgPalette.h"

#include "sgStyle.h"

#include <callStack.h>

SgPalette::~SgPalette() = default;

std::string SgPalette::itemName(int) const
{
    return std::string();
}

bool SgPalette::preparePen(int, SgPen *)
{
    return false;
}

bool SgPalette::prepareBrush(int, SgBrush *, bool)
{
    return false;
}

bool SgPalette::prepareFont(int, SgFont *)
{
    return false;
}

bool SgPalette::prepareStyle(int item, SgStyle *style, bool flag)
{
    CALL_STACK_SCOPE("SgPalette::prepareStyle");
    if (!style)
        return false;
    bool changed = false;
    if (style->pen())
        changed = preparePen(item, style->pen()) || changed;
    if (style->brush())
        changed = prepareBrush(item, style->brush(), flag) || changed;
    if (style->font())
        changed = prepareFont(item, style->font()) || changed;
    return changed;
}

SgColor SgPalette::getBackColor(int) const
{
    return SgColor::white;
}

bool SgPalette::colorMode() const
{
    return true;
}

void SgPalette::setColorMode(bool)
{
}

bool SgPalette::hasFixedColor() const
{
    return false;
}

SgColor SgPalette::fixedColor() const
{
    return SgColor::white;
}

void SgPalette::setFixedColor(const SgColor &)
{
}

void SgPalette::setFixedColorMode(bool)
{
}
