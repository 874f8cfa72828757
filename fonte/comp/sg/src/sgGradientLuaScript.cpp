/*
 * Writes a Lua chunk that rebuilds a gradient colour by colour, in index order, and returns it
 * with an alpha; a null gradient gives a null QString.
 */
#include "sgGradientLuaScript.h"

#include "callStack.h"
#include "sgColorGradient.h"
#include "sgLuaText.h"

#include <algorithm>

QString gradientToLuaScript(const SgColorGradient *gradient, int alpha)
{
    CALL_STACK_SCOPE("gradientToLuaScript");
    if (!gradient)
        return QString();
    // A fixed local name: the gradient's own name may be no Lua identifier.
    std::string text = "local gradient = SgColorGradient:new(" + SgLuaText::string(gradient->name()) + ") ";
    for (int i = 0; i < gradient->numColors(); ++i) {
        const SgColor &c = gradient->colorAt(i);
        text += "gradient:addColor(" + std::to_string(int(c.r())) + ", " + std::to_string(int(c.g())) + ", "
            + std::to_string(int(c.b())) + ") ";
    }
    // Alpha is kept to 0..255: 300 is written as 255, -5 as 0.
    text += "return gradient, " + std::to_string(std::clamp(alpha, 0, 255));
    return QString::fromStdString(text);
}
