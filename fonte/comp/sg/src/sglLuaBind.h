#ifndef SGLLUABIND_H
#define SGLLUABIND_H

// Included by the generated well-log binding only, after tolua++.h (and by its helpers with
// SG_LUA_BIND_NO_MACROS). It maps the Lua face of the well-log classes onto the toolkit: the
// constructors whose Lua arguments differ from the C++ ones, checked column indexes, sources that
// must be point sources, and the hand-over of objects to the areas and series that own them.
// A helper refuses its input by throwing: the guard of the module turns the exception into a Lua
// error naming the function, after the binding's own frame (which holds strings) has unwound.

#include "sgLuaBind.h"

#include "sgAxe.h"
#include "sgAxeGuideline.h"
#include "sgColor.h"
#include "sgDataSrc.h"
#include "sgFont.h"
#include "sgHistSeries.h"
#include "sgItemDataSrc.h"
#include "sgLegendArea.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObjectStyler.h"
#include "sgLineSeriesFiller.h"
#include "sgPairSeries.h"
#include "sgPalette.h"
#include "sgPointDataSrc.h"
#include "sgPointSeries.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sglAgeBarArea.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sglInternalDataSrc.h"
#include "sglLayersArea.h"
#include "sglLitoArea.h"
#include "sglLitoHistSeries.h"
#include "sglLitoLegendArea.h"
#include "sglLitoLineSeriesFillObjectStyler.h"
#include "sglLitoLineSeriesFiller.h"
#include "sglLogAxeArea.h"
#include "sglMarkerArea.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"
#include "sglWellSymbolSeries.h"

#include <string>

// The userdata of an object the toolkit has just freed no longer reaches it: its address is
// cleared (a later call raises the binding's "invalid 'self'") and a new object at that address
// gets a fresh userdata. type is a class the object was pushed as or one of its bases.
void sglLuaForget(lua_State *L, const void *object, const char *type);
// A source given as an SgDataSrc that the operation reads as a point source; null stays null.
// Throws for a source that has no points (argument position for the message).
SgPointDataSrc *sglLuaPointSource(SgDataSrc *data, int argument);
// Throws unless the object is given (a series that needs its source).
void sglLuaRequire(const void *object, int argument, const char *what);

// The object at argument handed to an owner: given once (a throw naming the argument when another
// owner holds it or a getter returned it).
inline void sglLuaGive(lua_State *L, const void *object, int argument)
{
    if (object && !sgLuaGiveAt(L, argument, object))
        throw std::invalid_argument("argument #" + std::to_string(argument) + " already belongs to another object.");
}

#ifndef SG_LUA_BIND_NO_MACROS
// Constructors that hand objects over to the new one or check their arguments. Every other
// well-log class goes through the Sg module's SgLuaMake<T> (const guidelines become the toolkit's
// pointers there).

template<> struct SgLuaMake<SglLogAxeArea>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    // The height guideline at the bottom.
    SglLogAxeArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                        const SgGuideline *right, const SgAxeGuideline *bottom, const SgGuideline *top, SgAxe *axe,
                        bool ownsAxes) const
    {
        return build(graphic, name, left, right, bottom, top, bottom, axe, ownsAxes, 8);
    }
    // At the top.
    SglLogAxeArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                        const SgGuideline *right, const SgGuideline *bottom, const SgAxeGuideline *top, SgAxe *axe,
                        bool ownsAxes) const
    {
        return build(graphic, name, left, right, bottom, top, top, axe, ownsAxes, 8);
    }
    // A fifth guideline of its own.
    SglLogAxeArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                        const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top,
                        const SgAxeGuideline *height, SgAxe *axe, bool ownsAxes) const
    {
        return build(graphic, name, left, right, bottom, top, height, axe, ownsAxes, 9);
    }
    SglLogAxeArea *build(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                         const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top,
                         const SgAxeGuideline *height, SgAxe *axe, bool ownsAxes, int axeArgument) const
    {
        if (ownsAxes && axe) {
            sglLuaGive(L, axe, axeArgument);
            sgLuaMarkHeld(L, axe);
        }
        auto *area = new SglLogAxeArea(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom),
                                       sgLuaArg(top), sgLuaArg(height), axe, ownsAxes);
        sgLuaClearHeld(L, area);
        return area;
    }
    lua_State *L;
};

// The columns that delete their sources when they own them: the marker and class columns (a
// column source), the indication column (a point source), the lithology and layers columns (a
// source with points, given as any source, and an item source).
template<class T> struct SglLuaMakeColumn
{
    explicit SglLuaMakeColumn(lua_State *state) : L(state) {}
    T *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left, const SgGuideline *right,
            const SgGuideline *bottom, const SgGuideline *top, SgAxe *axe, SglDataSrc *data, bool ownsData) const
    {
        give(ownsData, data);
        return held(new T(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom), sgLuaArg(top), axe, data,
                          ownsData),
                    ownsData, data);
    }
    T *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left, const SgGuideline *right,
            const SgGuideline *bottom, const SgGuideline *top, SgAxe *axe, SgPointDataSrc *data, bool ownsData) const
    {
        give(ownsData, data);
        return held(new T(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom), sgLuaArg(top), axe, data,
                          ownsData),
                    ownsData, data);
    }
    T *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left, const SgGuideline *right,
            const SgGuideline *bottom, const SgGuideline *top, SgAxe *axe, SgDataSrc *data, SgItemDataSrc *items,
            bool ownsData) const
    {
        SgPointDataSrc *points = sglLuaPointSource(data, 9);
        give(ownsData, points, items);
        return held(new T(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom), sgLuaArg(top), axe, points,
                          items, ownsData),
                    ownsData, points, items);
    }
    // The sources (arguments #9 and on) are given once, before the column takes them.
    template<class... S> void give(bool ownsData, S *...sources) const
    {
        int argument = 9;
        if (ownsData)
            (sglLuaGive(L, sources, argument++), ...);
    }
    template<class... S> T *held(T *area, bool ownsData, S *...sources) const
    {
        SG_LUA_STACK(L, 0);
        if (ownsData)
            (sgLuaMarkHeld(L, sources), ...);
        sgLuaClearHeld(L, area);
        return area;
    }
    lua_State *L;
};
template<> struct SgLuaMake<SglMarkerArea> : SglLuaMakeColumn<SglMarkerArea>
{
    using SglLuaMakeColumn<SglMarkerArea>::SglLuaMakeColumn;
};
template<> struct SgLuaMake<SglClassArea> : SglLuaMakeColumn<SglClassArea>
{
    using SglLuaMakeColumn<SglClassArea>::SglLuaMakeColumn;
};
template<> struct SgLuaMake<SglLitoArea> : SglLuaMakeColumn<SglLitoArea>
{
    using SglLuaMakeColumn<SglLitoArea>::SglLuaMakeColumn;
};
template<> struct SgLuaMake<SglLayersArea> : SglLuaMakeColumn<SglLayersArea>
{
    using SglLuaMakeColumn<SglLayersArea>::SglLuaMakeColumn;
};
template<> struct SgLuaMake<SglIhcArea> : SglLuaMakeColumn<SglIhcArea>
{
    using SglLuaMakeColumn<SglIhcArea>::SglLuaMakeColumn;
};

// Series over a source they may own; the symbol series need one.
template<class T, bool needsSource> struct SglLuaMakeSeries
{
    explicit SglLuaMakeSeries(lua_State *state) : L(state) {}
    T *make(const std::string &name, SgPointDataSrc *data, bool owns) const
    {
        if (needsSource)
            sglLuaRequire(data, 3, "a data source");
        if (owns)
            sglLuaGive(L, data, 3);
        return build(new T(name, data, owns), data, owns);
    }
    T *make(const std::string &name, SgPointDataSrc *data, int position, bool owns) const
    {
        if (owns)
            sglLuaGive(L, data, 3);
        return build(new T(name, data, position, owns), data, owns);
    }
    T *build(T *series, SgPointDataSrc *data, bool owns) const
    {
        SG_LUA_STACK(L, 0);
        if (owns)
            sgLuaMarkHeld(L, data);
        sgLuaClearHeld(L, series);
        return series;
    }
    lua_State *L;
};
template<> struct SgLuaMake<SglLitoHistSeries> : SglLuaMakeSeries<SglLitoHistSeries, false>
{
    using SglLuaMakeSeries<SglLitoHistSeries, false>::SglLuaMakeSeries;
};
template<> struct SgLuaMake<SglWellSymbolSeries> : SglLuaMakeSeries<SglWellSymbolSeries, true>
{
    using SglLuaMakeSeries<SglWellSymbolSeries, true>::SglLuaMakeSeries;
};
template<> struct SgLuaMake<SglIhcSymbolSeries> : SglLuaMakeSeries<SglIhcSymbolSeries, true>
{
    using SglLuaMakeSeries<SglIhcSymbolSeries, true>::SglLuaMakeSeries;
};

template<> struct SgLuaMake<SglLitoLineSeriesFillObjectStyler>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SglLitoLineSeriesFillObjectStyler *make(SgDataSrc *data) const
    {
        auto *styler = new SglLitoLineSeriesFillObjectStyler(sglLuaPointSource(data, 2));
        sgLuaClearHeld(L, styler);
        return styler;
    }
    lua_State *L;
};
#endif

// Functions bound with tolua_outside: each carries the Lua name of its binding.
namespace SglLuaBind {

inline SgPalette *palette(const SglDataSrc *self) { return const_cast<SglDataSrc *>(self)->palette(); }

// The track header uses a style it does not own, and deletes the backups of an owning header.
void changeLimitsStyle(SglLogAxeArea *self, lua_State *L, SgStyle &style);
bool addBackupAxe(SglLogAxeArea *self, lua_State *L, SgAxe *axe, SgAxe *backup);
inline SgAxe *backupAxe(SglLogAxeArea *self, SgAxe *axe) { return self->backupAxe(axe); }
void removeBackupAxe(SglLogAxeArea *self, lua_State *L, SgAxe *axe);

void setData(SglLitoArea *self, lua_State *L, SgDataSrc *data);
void setFormationData(SglLitoArea *self, lua_State *L, SgItemDataSrc *data);

// Columns, counted from the first shown one.
int addColumn(SglMultiColArea *self, lua_State *L, SglDataSrc *data);
void removeColumn(SglMultiColArea *self, lua_State *L, double index);
SglDataSrc *columnData(const SglMultiColArea *self, double index);
void setColumnData(SglMultiColArea *self, lua_State *L, double index, SglDataSrc *data);
SglDataSrc *data(const SglMultiColArea *self);
void setData(SglMultiColArea *self, lua_State *L, SglDataSrc *data);
double columnSize(const SglMultiColArea *self, double index, bool &fixed);
void setColumnSize(SglMultiColArea *self, double index, double size, bool fixed);
std::string columnFilter(const SglMultiColArea *self, double index);
void setColumnFilter(SglMultiColArea *self, double index, const std::string &filter);
void setVerticalNames(SglClassArea *self, double index, bool vertical);

std::string columnTitle(const SglMultiColTextArea *self, double index);
bool columnVerticalTitle(const SglMultiColTextArea *self, double index);
void setColumnTitle(SglMultiColTextArea *self, double index, const std::string &title);
void setColumnVerticalTitle(SglMultiColTextArea *self, double index, bool vertical);

void addStyle(SglLayersArea *self, lua_State *L, int key, SgStyle &style);
void setData(SglIhcArea *self, lua_State *L, SgPointDataSrc *data);

inline SgDataSrc *data(const SglLitoLineSeriesFillObjectStyler *self) { return self->data(); }

} // namespace SglLuaBind

#ifndef SG_LUA_BIND_NO_MACROS
using namespace SglLuaBind;
#endif

#endif
