/*
 * Supplies the neutral behaviour of a palette: names are empty, colours white, the setters ignore
 * their argument and the prepare methods report no change. prepareStyle alone does more, passing
 * each part a style has to the matching method.
 */
#include "sgPalette.h"

#include "sgStyle.h"

#include <callStack.h>

SgPalette::~SgPalette()
{
    // Lua is told only about a palette marked as seen.
    if (luaSeen.seen)
        sgLuaValueGone(this);
}

std::string SgPalette::itemName(int) const
{
    CALL_STACK_SCOPE("SgPalette::itemName");
    return std::string();
}

bool SgPalette::preparePen(int, SgPen *)
{
    CALL_STACK_SCOPE("SgPalette::preparePen");
    return false;
}

bool SgPalette::prepareBrush(int, SgBrush *, bool)
{
    CALL_STACK_SCOPE("SgPalette::prepareBrush");
    return false;
}

bool SgPalette::prepareFont(int, SgFont *)
{
    CALL_STACK_SCOPE("SgPalette::prepareFont");
    return false;
}

// Returns true if at least one part was changed; a null style or one without parts gives false.
bool SgPalette::prepareStyle(int item, SgStyle *style, bool flag)
{
    CALL_STACK_SCOPE("SgPalette::prepareStyle");
    if (!style)
        return false;
    bool changed = false;
    // The call stands left of ||, so it is made even when changed is already true. Swapped round,
    // a changed pen would keep the brush and font from being prepared.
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
    CALL_STACK_SCOPE("SgPalette::getBackColor");
    return SgColor::white;
}

bool SgPalette::colorMode() const
{
    CALL_STACK_SCOPE("SgPalette::colorMode");
    return true;
}

void SgPalette::setColorMode(bool)
{
    CALL_STACK_SCOPE("SgPalette::setColorMode");
}

bool SgPalette::hasFixedColor() const
{
    CALL_STACK_SCOPE("SgPalette::hasFixedColor");
    return false;
}

SgColor SgPalette::fixedColor() const
{
    CALL_STACK_SCOPE("SgPalette::fixedColor");
    return SgColor::white;
}

void SgPalette::setFixedColor(const SgColor &)
{
    CALL_STACK_SCOPE("SgPalette::setFixedColor");
}

void SgPalette::setFixedColorMode(bool)
{
    CALL_STACK_SCOPE("SgPalette::setFixedColorMode");
}
