#ifndef SGLUABINDPLOTS_H
#define SGLUABINDPLOTS_H

// Included by the generated Sg bindings only, after sgLuaBind.h: the Lua face of series, pies,
// legends, markers, images, grids, tips, error bars and fills. Helpers refuse what the toolkit
// would use wrongly by throwing; the module's guard turns the exception into a Lua error naming
// the function, after the generated frame has unwound (no longjmp over its locals).

#include "sgLuaBind.h"

#include "sgColorLegendArea.h"
#include "sgErrorBar.h"
#include "sgGrid.h"
#include "sgHistSeries.h"
#include "sgImage.h"
#include "sgItemDataSrc.h"
#include "sgLegendArea.h"
#include "sgLegendItem.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgLineSeriesFillObjectStyler.h"
#include "sgLineSeriesFiller.h"
#include "sgMarkStyle.h"
#include "sgPairSeries.h"
#include "sgPalette.h"
#include "sgPieArea.h"
#include "sgPieLegendArea.h"
#include "sgPieSeries.h"
#include "sgPointSeries.h"
#include "sgRingLegendArea.h"
#include "sgRoseGrid.h"
#include "sgRoseSeries.h"
#include "sgAxeMarker.h"
#include "sgSymbolList.h"
#include "sgTip.h"
#include "sgUserLegendItem.h"

#include <string>

// Ownership checks (sgLuaBindPlots.cpp).
// The points of a source, or a throw naming the argument when the source holds none.
SgPointDataSrc *sgLuaPointSource(SgDataSrc *source, int argument);
// Hands an object over to a toolkit owner: refused (a throw) when an owner already holds it.
void sgLuaHandOver(lua_State *L, const void *object, int argument);
// Hands the object over when owns is set; else marks it held by a user that Lua must not free
// it under.
void sgLuaKeep(lua_State *L, const void *object, bool owns, int argument);

#ifndef SG_LUA_BIND_NO_MACROS
// Series built over a source the series may own.
template<class T> struct SgLuaMakeSeries
{
    explicit SgLuaMakeSeries(lua_State *state) : L(state) {}
    template<class S, class... A> T *build(const std::string &name, S *source, bool owns, A... middle) const
    {
        SG_LUA_STACK(L, 0);
        // A borrowed source too must outlive the series.
        sgLuaKeep(L, source, owns, 3);
        T *series = new T(name, source, middle..., owns);
        sgLuaClearHeld(L, series);
        return series;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgLineSeries> : SgLuaMakeSeries<SgLineSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgLineSeries *make(const std::string &name, SgDataSrc &source, bool owns) const
    {
        return build(name, sgLuaPointSource(&source, 3), owns);
    }
};

template<> struct SgLuaMake<SgHistSeries> : SgLuaMakeSeries<SgHistSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgHistSeries *make(const std::string &name, SgDataSrc &source, int position, bool owns) const
    {
        return build(name, sgLuaPointSource(&source, 3), owns, position);
    }
};

template<> struct SgLuaMake<SgPointSeries> : SgLuaMakeSeries<SgPointSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgPointSeries *make(const std::string &name, SgPointDataSrc &source, bool owns) const
    {
        return build(name, &source, owns);
    }
};

template<> struct SgLuaMake<SgPairSeries> : SgLuaMakeSeries<SgPairSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgPairSeries *make(const std::string &name, SgPointDataSrc &source, bool owns) const
    {
        return build(name, &source, owns);
    }
};

template<> struct SgLuaMake<SgPieSeries> : SgLuaMakeSeries<SgPieSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgPieSeries *make(const std::string &name, SgItemDataSrc &source, bool percentages, bool owns) const
    {
        return build(name, &source, owns, percentages);
    }
};

template<> struct SgLuaMake<SgRoseSeries> : SgLuaMakeSeries<SgRoseSeries>
{
    using SgLuaMakeSeries::SgLuaMakeSeries;
    SgRoseSeries *make(const std::string &name, SgItemDataSrc &source, bool owns) const
    {
        return build(name, &source, owns);
    }
};

template<> struct SgLuaMake<SgErrorBar>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgErrorBar *make(const std::string &name, SgSeries &series, SgDataSrc &errors, SgDataSrc *second,
                     bool owns) const
    {
        SgPointDataSrc *first = sgLuaPointSource(&errors, 4);
        SgPointDataSrc *other = second ? sgLuaPointSource(second, 5) : nullptr;
        if (owns && other == first)
            other = nullptr;
        sgLuaKeep(L, first, owns, 4);
        if (other)
            sgLuaKeep(L, other, owns, 5);
        auto *bar = new SgErrorBar(name, &series, first, other, owns);
        sgLuaClearHeld(L, bar);
        return bar;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgColorLegendArea>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgColorLegendArea *make(SgGraphic *graphic, const std::string &name, const SgGuideline *left,
                            const SgGuideline *right, const SgGuideline *bottom, const SgGuideline *top,
                            int direction, int count, SgColorScale &scale, bool continuous) const
    {
        auto *area = new SgColorLegendArea(graphic, name, sgLuaArg(left), sgLuaArg(right), sgLuaArg(bottom),
                                           sgLuaArg(top), direction, count, &scale, continuous);
        sgLuaClearHeld(L, area);
        // The legend observes the scale (an owner or the script may delete it); Lua keeps it while
        // it is shown.
        sgLuaKeepValue(L, area, SgLuaKeepScale, 10, &scale, nullptr);
        return area;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgUserLegendItem>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgUserLegendItem *make(SgStyle &style, const std::string &text, bool owns) const
    {
        SG_LUA_STACK(L, 0);
        // Owned or not, the item draws with the style for its whole life: refused before the
        // item exists, kept for it once it does.
        if (owns || sgLuaOwnedElsewhere(L, 2, &style))
            sgLuaLend(L, &style, owns, 2);
        auto *item = new SgUserLegendItem(&style, text, owns);
        sgLuaClearHeld(L, item);
        if (!owns)
            sgLuaLendValue(L, item, SgLuaKeepStyle, &style, false, 2);
        return item;
    }
    lua_State *L;
};

template<> struct SgLuaMake<SgLineSeriesFillObjectColorStyler>
{
    explicit SgLuaMake(lua_State *state) : L(state) {}
    SgLineSeriesFillObjectColorStyler *make(SgColorScale &scale, bool owns) const
    {
        SG_LUA_STACK(L, 0);
        // Refused before the styler exists, kept for it once it does.
        if (owns || sgLuaOwnedElsewhere(L, 2, &scale))
            sgLuaLend(L, &scale, owns, 2);
        auto *styler = new SgLineSeriesFillObjectColorStyler(&scale, owns);
        sgLuaClearHeld(L, styler);
        if (!owns)
            sgLuaLendValue(L, styler, SgLuaKeepScale, &scale, false, 2);
        return styler;
    }
    lua_State *L;
};
#endif

namespace SgLuaBind {

// Series.
void addInterpolator(SgSeries *self, lua_State *L, SgDataSrc *interpolator);
void setPalette(SgLineSeries *self, lua_State *L, SgPalette *palette, bool own);
void setFillObject(SgLineSeries *self, lua_State *L, SgLineSeriesFillObject *fillObject);
void changeStyle(SgLineSeries *self, lua_State *L, SgStyle &style);
void changeMarkerStyle(SgLineSeries *self, lua_State *L, SgMarkStyle &style);
void setZColorTable(SgPointSeries *self, lua_State *L, const SgColorGradient &gradient, bool own);
void setColorScale(SgPointSeries *self, lua_State *L, SgColorScale *scale, bool own);
void setZSymbolList(SgPointSeries *self, lua_State *L, SgSymbolList *list, bool own);

// Pies and roses.
void setColorSequence(SgPieSeries *self, lua_State *L, const SgColorGradient &gradient);
void setSectorOffset(SgPieSeries *self, double index, double offset);
void addSeries(SgPieArea *self, lua_State *L, SgPieSeries &series, bool own);
void setColorSequence(SgPieArea *self, lua_State *L, const SgColorGradient &gradient);

// Legends.
void addItem(SgLegendArea *self, lua_State *L, SgLegendItem &item);
inline void addAxe(SgLegendArea *self, SgAxe &axe) { self->addAxe(&axe); }

// Images.
bool loadImage(SgImage *self, const std::string &fileName);
void setAlpha(SgImage *self, double alpha);

// Tips: the text box's values.
inline void setFormat(SgTip *self, const std::string &format, double low, double high)
{
    self->setFormat(format, low, high, 0);
}
inline int align(const SgTip *self) { return self->alignment(); }
inline int desiredTextSize(const SgTip *self) { return self->textBox()->desiredTextSize(); }
inline int minimumTextSize(const SgTip *self) { return self->textBox()->minimumTextSize(); }
inline double margin(const SgTip *self) { return self->textBox()->margin(); }
inline int marginUnit(const SgTip *self) { return self->textBox()->marginUnit(); }
inline std::string value(const SgTip *self) { return self->textBox()->text(); }

// Fill objects.
void setStylerObject(SgLineSeriesFillObject *self, lua_State *L, SgLineSeriesFillObjectStyler *styler, bool owns);

} // namespace SgLuaBind

#endif
