#ifndef SGLUAPACKAGE_H
#define SGLUAPACKAGE_H

// Included by the generated Sg binding only, after tolua++.h: what the .pkg declarations call.
// Helpers bound with tolua_outside carry the Lua name of their function (the generated error
// texts name the C function) and take the object first; C++ overloading tells classes apart.

#include "sgLuaConstants.h"

#include "sgBrush.h"
#include "sgColor.h"
#include "sgColorGradient.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgObject.h"
#include "sgPalette.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgSymbolList.h"
#include "sgTextBox.h"

#include "luaTexts.h"

#include <lua.hpp>

#include <stdexcept>
#include <string>
#include <utility>

#ifdef TOLUA_RELEASE
#error "TOLUA_RELEASE removes the argument checks of the bindings"
#endif

// The argument checks ask tolua++ once per state, class and type text, and userdata are pushed
// with the class's tables kept per state (sgLuaKeep.cpp).
int sgLuaIsUserType(lua_State *L, int lo, const char *type, int def, tolua_Error *err);
#undef tolua_isusertype
#define tolua_isusertype(L, lo, type, def, err) sgLuaIsUserType(L, lo, type, def, err)
void sgLuaPushUserType(lua_State *L, void *value, const char *type);
#undef tolua_pushusertype
#define tolua_pushusertype(L, value, type) sgLuaPushUserType(L, value, type)

// A nil text reaches the operations as the empty text (tolua++ would hand them a null pointer).
inline const char *sgLuaTextArgument(lua_State *L, int narg, const char *def)
{
    const char *text = lua_gettop(L) < (narg < 0 ? -narg : narg) ? def : lua_tostring(L, narg);
    return text ? text : "";
}
#undef tolua_tostring
#define tolua_tostring(L, narg, def) sgLuaTextArgument(L, narg, def)

// Every construction of the binding goes through SgLuaNew<T>::make, so that constructors whose
// Lua form differs from the C++ one can be given here.
template <class T>
struct SgLuaNew
{
    template <class... A>
    static T *make(A &&...args)
    {
        return new T(std::forward<A>(args)...);
    }
};
#undef Mtolua_new
#define Mtolua_new(EXP) SGLUA_NEW_ EXP
// Each object made counts against the state's memory cap by its size.
#define SGLUA_NEW_(T) (luaChargeHostObject(tolua_S, sizeof(T)), SgLuaNew<T>()).make

template <>
struct SgLuaNew<SgColor>
{
    // Components are truncated numbers of which the low 8 bits are kept.
    static SgColor *make(int r, int g, int b)
    {
        return new SgColor((unsigned char)r, (unsigned char)g, (unsigned char)b);
    }
    // 0xRRGGBB.
    static SgColor *make(int rgb)
    {
        return new SgColor((unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb);
    }
    // 0xBBGGRR; the flag only selects the form.
    static SgColor *make(int bgr, bool)
    {
        return new SgColor((unsigned char)bgr, (unsigned char)(bgr >> 8), (unsigned char)(bgr >> 16));
    }
    static SgColor *make(const SgColor &other) { return new SgColor(other); }
};

template <>
struct SgLuaNew<SgBrush>
{
    template <class... A>
    static SgBrush *make(A &&...args)
    {
        return new SgBrush(std::forward<A>(args)...);
    }
    // Lua cannot make a pattern: the one it passes belongs to the painter's table or to another
    // brush. An owning brush therefore takes its own copy instead of a second owner's pointer.
    static SgBrush *make(const SgPattern *pattern, bool owner)
    {
        if (pattern && owner)
            return new SgBrush(new SgPattern(*pattern), true);
        return new SgBrush(const_cast<SgPattern *>(pattern), false);
    }
};


// Functions bound with tolua_outside (object first).

inline void addColor(SgColorGradient *self, int red, int green, int blue)
{
    self->addColor(SgColor((unsigned char)red, (unsigned char)green, (unsigned char)blue));
}

// The gradient's own entry; an index outside the list is refused (the guard of the module turns
// the exception into a Lua error).
inline const SgColor &color(const SgColorGradient *self, int index)
{
    if (index < 0 || index >= self->numColors())
        throw std::out_of_range("colour " + std::to_string(index) + " is outside the gradient's "
                                + std::to_string(self->numColors()) + " colours");
    return self->colorAt(index);
}

// Pick i of n: the last colour for the last pick, else the colour at i × (c ÷ (n − 1)).
inline const SgColor &color(const SgColorGradient *self, int i, int n)
{
    const int count = self->numColors();
    if (n >= 1 && i == n - 1)
        return color(self, count - 1);
    if (n <= 1)
        throw std::out_of_range("pick " + std::to_string(i) + " of " + std::to_string(n)
                                + " is not a pick of the gradient");
    return color(self, int((long long)i * (count / (n - 1))));
}

inline void update(SgPen *self, const SgPen *other, bool all)
{
    if (other)
        self->update(*other, all);
}

inline void update(SgBrush *self, const SgBrush *other, bool all)
{
    if (other)
        self->update(*other, all);
}

inline void update(SgFont *self, const SgFont *other, bool all)
{
    if (other)
        self->update(*other, all);
}

// As for the pattern constructor: an owning brush takes its own copy.
inline void setPattern(SgBrush *self, const SgPattern *pattern, bool owner)
{
    if (pattern && owner)
        self->setPattern(new SgPattern(*pattern), true);
    else
        self->setPattern(const_cast<SgPattern *>(pattern), false);
}

// The palette's functions take a const object (as the module's readers hand them out) and call
// its virtual operations.
inline bool preparePen(const SgPalette *self, int index, SgPen *pen)
{
    return const_cast<SgPalette *>(self)->preparePen(index, pen);
}

inline bool prepareFont(const SgPalette *self, int index, SgFont *font)
{
    return const_cast<SgPalette *>(self)->prepareFont(index, font);
}

inline bool prepareStyle(const SgPalette *self, int index, SgStyle *style, bool flag)
{
    return const_cast<SgPalette *>(self)->prepareStyle(index, style, flag);
}

inline void setFixedColor(const SgPalette *self, const SgColor &color)
{
    const_cast<SgPalette *>(self)->setFixedColor(color);
}

// The module variables.
#define sgLuaWhite (SgColor::white)
#define sgLuaBlack (SgColor::black)
#define sgLuaRed (SgColor::red)
#define sgLuaDarkRed (SgColor::dark_red)
#define sgLuaGreen (SgColor::green)
#define sgLuaDarkGreen (SgColor::dark_green)
#define sgLuaBlue (SgColor::blue)
#define sgLuaDarkBlue (SgColor::dark_blue)
#define sgLuaYellow (SgColor::yellow)
#define sgLuaDarkYellow (SgColor::dark_yellow)
#define sgLuaMagenta (SgColor::magenta)
#define sgLuaDarkMagenta (SgColor::dark_magenta)
#define sgLuaCyan (SgColor::cyan)
#define sgLuaDarkCyan (SgColor::dark_cyan)
#define sgLuaGray (SgColor::gray)
#define sgLuaDarkGray (SgColor::dark_gray)
#define sgLuaDefColorGradient (SgColorGradient::defaultGradient())
#define sgLuaDefColorSequence (SgColorGradient::defaultSequence())

#endif
