// ShowsSaved: whether a toolkit object already shows a value read from a saved display, as the
// display's state keeps that value (what the state writers read off the object, compared with
// what the readers make of the stored value). A display built from its state leaves out what a
// new track already has: applying it again would cost the toolkit's calls and make new styles.
#include "pdmvGraphic.h"

#include "pdmvToolkitLua.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgReadOnly.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTextAreaColspan.h"
#include "sglLogAxeArea.h"

#include <lua.hpp>

#include <cstring>

namespace {

// A font as a state keeps it: family, size, style, colour and angle (the angle at index when
// a number is there: the angle the font is given with). An object without a font shows none.
bool pdmvShownFont(lua_State *L, int angle, const SgFont *font, const SgFont *saved)
{
    if (!font || !saved)
        return false;
    const double given = lua_type(L, angle) == LUA_TNUMBER ? lua_tonumber(L, angle) : saved->angle();
    return font->family() == saved->family() && font->size() == saved->size() && font->style() == saved->style()
           && font->color() == saved->color() && font->angle() == given;
}

// A pen as a state keeps it: colour, line style and width (the unit is not kept).
bool pdmvShownPen(const SgStyle *style, const SgPen *saved)
{
    const SgPen *pen = style ? style->pen() : nullptr;
    return pen && saved && pen->color() == saved->color() && pen->lineStyle() == saved->lineStyle()
           && pen->width() == saved->width();
}

bool pdmvShownNumber(lua_State *L, int index, double shown)
{
    return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == shown;
}

bool pdmvShownBool(lua_State *L, int index, bool shown)
{
    return lua_type(L, index) == LUA_TBOOLEAN && (lua_toboolean(L, index) != 0) == shown;
}

bool pdmvShows(lua_State *L, const char *key)
{
    const auto is = [key](const char *name) { return std::strcmp(key, name) == 0; };
    if (is("color")) {
        // An area's or the graphic's colour is its brush's (white without one), as the writers
        // read it.
        auto *area = pdmvToolkit<SgArea>(L, 1, "SgArea");
        auto *graphic = area ? nullptr : pdmvToolkit<SgGraphic>(L, 1, "SgGraphic");
        const SgColor *saved = pdmvToolkit<SgColor>(L, 3, "SgColor");
        const SgStyle *style = area ? area->style() : graphic ? graphic->style() : nullptr;
        const SgBrush *brush = style ? style->brush() : nullptr;
        return (area || graphic) && saved && (brush ? brush->fgColor() : SgColor::white) == *saved;
    }
    if (is("font")) {
        auto *area = pdmvToolkit<SgArea>(L, 1, "SgArea");
        const SgStyle *style = area ? area->style() : nullptr;
        return area && pdmvShownFont(L, 4, style ? style->font() : nullptr, pdmvToolkit<SgFont>(L, 3, "SgFont"));
    }
    if (is("titleFont")) {
        auto *area = pdmvToolkit<SgAxeArea>(L, 1, "SgAxeArea");
        const SgStyle *style = area ? area->titleStyle() : nullptr;
        return area && pdmvShownFont(L, 4, style ? style->font() : nullptr, pdmvToolkit<SgFont>(L, 3, "SgFont"));
    }
    if (is("pen") || is("minorPen")) {
        auto *grid = pdmvToolkit<SgGrid>(L, 1, "SgGrid");
        return grid && pdmvShownPen(is("pen") ? grid->style() : grid->minorStyle(), pdmvToolkit<SgPen>(L, 3, "SgPen"));
    }
    if (is("visible")) {
        auto *grid = pdmvToolkit<SgGrid>(L, 1, "SgGrid");
        return grid && pdmvShownBool(L, 3, grid->visible());
    }
    if (is("text")) {
        auto *area = pdmvToolkit<SgTextArea>(L, 1, "SgTextArea");
        size_t length = 0;
        const char *text = lua_type(L, 3) == LUA_TSTRING ? lua_tolstring(L, 3, &length) : nullptr;
        return area && text && area->text().size() == length && std::memcmp(area->text().data(), text, length) == 0;
    }
    if (is("height")) {
        if (auto *header = pdmvToolkit<SglLogAxeArea>(L, 1, "SglLogAxeArea"))
            return pdmvShownNumber(L, 3, header->height());
        auto *area = pdmvToolkit<SgTextArea>(L, 1, "SgTextArea");
        return area && pdmvShownNumber(L, 3, area->height());
    }
    if (is("textSize")) {
        auto *area = pdmvToolkit<SgArea>(L, 1, "SgArea");
        return area && pdmvShownNumber(L, 3, area->desiredTextSize()) && pdmvShownNumber(L, 4, area->minimumTextSize());
    }
    if (is("colspan")) {
        auto *area = pdmvToolkit<SgTextAreaColspan>(L, 1, "SgTextAreaColspan");
        return area && pdmvShownNumber(L, 3, area->colspan());
    }
    if (is("headerPresentation") || is("titleVertical")) {
        // The log header's presentation of one of its axes (argument 4).
        auto *header = pdmvToolkit<SglLogAxeArea>(L, 1, "SglLogAxeArea");
        auto *axe = pdmvToolkit<SgAxe>(L, 4, "SgAxe");
        if (!header || !axe)
            return false;
        return is("titleVertical") ? pdmvShownBool(L, 3, header->titleVertical(axe))
                                   : pdmvShownNumber(L, 3, header->headerPresentation(axe));
    }
    if (is("showMinor") || is("textMargin")) {
        auto *axe = pdmvToolkit<SgAxe>(L, 1, "SgAxe");
        if (!axe)
            return false;
        return is("showMinor") ? pdmvShownBool(L, 3, axe->showMinor()) : pdmvShownNumber(L, 3, axe->textMargin());
    }
    if (is("step")) {
        // A fixed step of major (argument 3) and minor (argument 4) units.
        auto *axe = pdmvToolkit<SgAxe>(L, 1, "SgAxe");
        SgScale *scale = axe ? axe->scale() : nullptr;
        return scale && !scale->autoMode() && pdmvShownNumber(L, 3, scale->majorStep())
               && pdmvShownNumber(L, 4, scale->minorStep());
    }
    if (is("limits")) {
        // Fixed limits of first (argument 3) and last (argument 4), as set.
        auto *axe = pdmvToolkit<SgAxe>(L, 1, "SgAxe");
        double first = 0, last = 0;
        if (axe)
            axe->currentLimits(&first, &last);
        return axe && !axe->autoMode() && pdmvShownNumber(L, 3, first) && pdmvShownNumber(L, 4, last);
    }
    if (is("log")) {
        auto *axe = pdmvToolkit<SgAxe>(L, 1, "SgAxe");
        return axe && pdmvShownBool(L, 3, axe->log());
    }
    if (is("format")) {
        auto *axe = pdmvToolkit<SgAxe>(L, 1, "SgAxe");
        SgScale *scale = axe ? axe->scale() : nullptr;
        return scale && lua_type(L, 3) == LUA_TSTRING && scale->format() == lua_tostring(L, 3);
    }
    return false;
}

} // namespace

// ShowsSaved(object, key, value[, more]): true when the object already shows the value of that
// setting; false for anything it does not know (the script then applies the value), and while
// a drawing or layout runs (some readings bring an object up to date, which is a change then).
// Nothing here raises on the Lua side: no frame is left by longjmp with a destructor to run.
int PdmvGraphic::showsSaved(lua_State *L)
{
    const char *key = lua_type(L, 2) == LUA_TSTRING && !SgReadOnlyScope::active() ? lua_tostring(L, 2) : nullptr;
    bool shows = false;
    try {
        shows = key && pdmvShows(L, key);
    } catch (...) {
        shows = false;
    }
    lua_pushboolean(L, shows ? 1 : 0);
    return 1;
}
