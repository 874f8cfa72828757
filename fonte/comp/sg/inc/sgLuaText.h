#ifndef SGLUATEXT_H
#define SGLUATEXT_H

#include "sgExport.h"

#include <string>

class SgColor;

// The pieces of the toolkit's change text (Lua statements that set values again). Numbers read
// back exactly (C locale, round-trip digits, inf and NaN as expressions), texts are escaped Lua
// string literals, and a name that is not a Lua identifier is written as _G["..."].
class SG_EXPORT SgLuaText
{
public:
    static std::string number(double value);
    static std::string integer(long long value);
    // "true", or "nil" for false (the bound setters take nil as false).
    static std::string boolean(bool value);
    static std::string string(const std::string &utf8);
    // SgColor:new(r, g, b)
    static std::string color(const SgColor &color);
    // True for a Lua 5.1 name that is not a reserved word.
    static bool isIdentifier(const std::string &name);
    // The expression that reaches a global of that name.
    static std::string globalName(const std::string &name);
};

#endif
