/*
 * Gives all classes the same look: one solid colour fixed at construction, whatever class index is
 * asked for.
 */
#include "pdmvDefaultClassStyler.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgDefs.h"

PdmvDefaultClassStyler::PdmvDefaultClassStyler(const SgColor &color) : m_color(color)
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::PdmvDefaultClassStyler");
}

PdmvDefaultClassStyler::~PdmvDefaultClassStyler()
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::~PdmvDefaultClassStyler");
}

std::string PdmvDefaultClassStyler::name() const
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::name");
    return "DefaultClassPalette";
}

// Classes have no names of their own here, so the result is empty for any index.
std::string PdmvDefaultClassStyler::itemName(int) const
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::itemName");
    return std::string();
}

// Returns false and leaves the pen untouched.
bool PdmvDefaultClassStyler::preparePen(int, SgPen *)
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::preparePen");
    return false;
}

// Fails only on a null brush. Style, colour and alpha are all overwritten, so nothing from an
// earlier use of the brush shows through.
bool PdmvDefaultClassStyler::prepareBrush(int, SgBrush *brush, bool)
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::prepareBrush");
    if (!brush)
        return false;
    brush->setFillStyle(FS_SOLID);
    brush->setFgColor(m_color);
    brush->setAlpha(255);
    return true;
}

// Reports success although the font is left as it came.
bool PdmvDefaultClassStyler::prepareFont(int, SgFont *)
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::prepareFont");
    return true;
}

SgColor PdmvDefaultClassStyler::getBackColor(int) const
{
    CALL_STACK_SCOPE("PdmvDefaultClassStyler::getBackColor");
    return m_color;
}
