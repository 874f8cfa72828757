#ifndef SGGRADIENTLUASCRIPT_H
#define SGGRADIENTLUASCRIPT_H

#include "sgExport.h"

#include <QString>

class SgColorGradient;

// A colour gradient and an opacity (0 to 255) as one line of Lua that makes the gradient and
// returns it with the opacity; sgReadGradientText reads it back. The name travels as an escaped
// string literal, so any name is safe. An empty text for a null gradient.
SG_EXPORT QString gradientToLuaScript(const SgColorGradient *gradient, int alpha);

#endif
