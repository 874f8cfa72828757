// The helpers only: the macros of the generated binding stay out of this unity batch.
#define SG_LUA_BIND_NO_MACROS
#include "sgLuaBindPlots.h"
#include "sgLuaStackCheck.h"
#undef SG_LUA_BIND_NO_MACROS

#include "sgColorScale.h"
#include "sgImageChannels.h"
#include "sgLuaText.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Pictures wider or taller than this are refused before anything is decoded.
constexpr int kSgLuaMaxImageSide = 20000;

std::string sgLuaPlotsArgument(int argument, const char *text)
{
    return "argument #" + std::to_string(argument) + " " + text;
}

} // namespace

SgPointDataSrc *sgLuaPointSource(SgDataSrc *source, int argument)
{
    auto *points = dynamic_cast<SgPointDataSrc *>(source);
    if (!points)
        throw std::invalid_argument(sgLuaPlotsArgument(argument, "is not a point data source."));
    return points;
}

void sgLuaHandOver(lua_State *L, const void *object, int argument)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return;
    // Given once, as by the owner-taking calls of the module: later ones and the host refuse it.
    if (!sgLuaGiveAt(L, argument, object))
        throw std::invalid_argument(sgLuaPlotsArgument(argument, "already belongs to another object."));
    sgLuaMarkHeld(L, object);
}

void sgLuaKeep(lua_State *L, const void *object, bool owns, int argument)
{
    SG_LUA_STACK(L, 0);
    if (owns)
        sgLuaHandOver(L, object, argument);
    else
        sgLuaHoldBorrowed(L, object, argument);
}

void sgLuaLend(lua_State *L, const void *object, bool owns, int argument)
{
    SG_LUA_STACK(L, 0);
    if (owns) {
        sgLuaHandOver(L, object, argument);
        return;
    }
    if (!object)
        return;
    // Its owner would free it under the holder.
    if (sgLuaOwnedElsewhere(L, argument, object))
        throw std::invalid_argument(
            sgLuaPlotsArgument(argument, "belongs to another object, which frees it: it cannot be kept here."));
    sgLuaMarkLent(L, object);
}

void sgLuaLendTo(lua_State *L, SgObserver *holder, int slot, const void *object, bool owns, int argument,
                 void (*destroy)(void *))
{
    SG_LUA_STACK(L, 0);
    if (owns || !object) {
        sgLuaLend(L, object, owns, argument);
        sgLuaKeepFor(L, holder, slot, 0, nullptr, nullptr);
        return;
    }
    if (sgLuaOwnedElsewhere(L, argument, object))
        throw std::invalid_argument(
            sgLuaPlotsArgument(argument, "belongs to another object, which frees it: it cannot be kept here."));
    // Kept before it is marked: the keep tells a value the script made for nobody by its marks.
    sgLuaKeepFor(L, holder, slot, argument, destroy, nullptr);
    sgLuaMarkLent(L, object);
}

namespace {
// How a pie area drops a deleted sequence: back to the default one.
void sgLuaDropPieSequence(SgObserver *area)
{
    static_cast<SgPieArea *>(area)->setColorSequence(SgColorGradient::defaultSequence(), false);
}
} // namespace

namespace SgLuaBind {

void addInterpolator(SgSeries *self, lua_State *L, SgDataSrc *interpolator)
{
    SG_LUA_STACK(L, 0);
    SgPointDataSrc *points = interpolator ? sgLuaPointSource(interpolator, 2) : nullptr;
    if (points && points == self->data())
        return;
    if (points && points == self->rawData())
        throw std::invalid_argument(sgLuaPlotsArgument(2, "is the series' own data source."));
    sgLuaHandOver(L, points, 2);
    self->addInterpolator(points);
}

void setPalette(SgLineSeries *self, lua_State *L, SgPalette *palette, bool own)
{
    SG_LUA_STACK(L, 0);
    // Not owned, it is kept from Lua's delete all the same (the series draws with it).
    if (palette != self->palette())
        sgLuaLend(L, palette, own, 2);
    self->setPalette(palette, own);
}

void setFillObject(SgLineSeries *self, lua_State *L, SgLineSeriesFillObject *fillObject)
{
    SG_LUA_STACK(L, 0);
    // The series observes it: Lua must not free it under the series, and once the state is
    // closed it goes when the series does.
    sgLuaHoldBorrowed(L, fillObject, 2);
    self->setFillObject(fillObject);
}

void changeStyle(SgLineSeries *self, lua_State *L, SgStyle &style)
{
    SG_LUA_STACK(L, 0);
    self->changeStyle(&style);
    sgLuaKeepValue(L, self, SgLuaKeepStyle, 2, &style,
                   [](SgObserver *series) { static_cast<SgLineSeries *>(series)->changeStyle(nullptr); });
}

void changeMarkerStyle(SgLineSeries *self, lua_State *L, SgMarkStyle &style)
{
    SG_LUA_STACK(L, 0);
    self->changeMarkerStyle(&style);
    sgLuaKeepValue(L, self, SgLuaKeepMarkerStyle, 2, &style,
                   [](SgObserver *series) { static_cast<SgLineSeries *>(series)->changeMarkerStyle(nullptr); });
}

void setZColorTable(SgPointSeries *self, lua_State *L, const SgColorGradient &gradient, bool own)
{
    SG_LUA_STACK(L, 0);
    // Without a colour scale the toolkit would free an owned gradient that Lua still reaches.
    SgColorScale *scale = self->colorScale();
    if (!scale)
        return;
    own = own && sgLuaMayOwnGradient(&gradient) && scale->gradient() != &gradient;
    // Borrowed, the scale draws with it: kept for the scale, which may outlive the series.
    if (sgLuaMayOwnGradient(&gradient))
        sgLuaLendValue(L, scale, SgLuaKeepGradient, &gradient, own, 2);
    else
        sgLuaLend(L, &gradient, own, 2);
    self->setZColorTable(const_cast<SgColorGradient *>(&gradient), own);
}

void setColorScale(SgPointSeries *self, lua_State *L, SgColorScale *scale, bool own)
{
    SG_LUA_STACK(L, 0);
    // The series' scale again changes nothing: handed over, it stays the series' (told it is
    // borrowed now, the series would free it no more, and nobody would); kept, it stays kept.
    if (scale == self->colorScale())
        return;
    sgLuaLendValue(L, self, SgLuaKeepScale, scale, own, 2);
    self->setColorScale(scale, own);
}

void setZSymbolList(SgPointSeries *self, lua_State *L, SgSymbolList *list, bool own)
{
    SG_LUA_STACK(L, 0);
    if (list != self->symbolList())
        sgLuaLend(L, list, own, 2);
    self->setZSymbolList(list, own);
}

void setColorSequence(SgPieSeries *self, lua_State *L, const SgColorGradient &gradient)
{
    SG_LUA_STACK(L, 0);
    // Borrowed: lent to the series (Lua must not free it under the series), it goes with its
    // last holder.
    if (sgLuaMayOwnGradient(&gradient)) {
        sgLuaLendValue(L, self, SgLuaKeepGradient, &gradient, false, 2);
    } else {
        sgLuaMarkHeld(L, &gradient);
        sgLuaKeepFor(L, self, SgLuaKeepGradient, 0, nullptr, nullptr);
    }
    self->setColorSequence(&gradient);
}

void setSectorOffset(SgPieSeries *self, double index, double offset)
{
    int i = 0;
    const int count = self->itemSource() ? self->itemSource()->numItems() : 0;
    if (!sgLuaIndex(index, &i) || i < 0 || i >= count)
        throw std::out_of_range("sector " + SgLuaText::number(index) + " is outside the "
                                + std::to_string(count) + " items of the series.");
    if (!std::isfinite(offset))
        throw std::invalid_argument("argument #3 is not a finite offset.");
    self->setSectorOffset(i, offset);
}

void addSeries(SgPieArea *self, lua_State *L, SgPieSeries &series, bool own)
{
    SG_LUA_STACK(L, 0);
    const auto &listed = self->series();
    if (std::find(listed.begin(), listed.end(), &series) != listed.end())
        throw std::invalid_argument("argument #2 is already a series of the area.");
    if (own)
        sgLuaHandOver(L, &series, 2);
    self->addSeries(&series, own);
}

void setColorSequence(SgPieArea *self, lua_State *L, const SgColorGradient &gradient)
{
    SG_LUA_STACK(L, 0);
    // The area owns the sequences set on it, except the toolkit's own lists and one that
    // another owner already holds (the area then only borrows it).
    const bool same = self->colorSequence() == &gradient;
    const bool owns = same ? self->ownsColorSequence()
                           : sgLuaMayOwnGradient(&gradient) && !sgLuaMarkedHeld(L, &gradient);
    if (owns) {
        sgLuaMarkHeld(L, &gradient);
        self->setColorSequence(const_cast<SgColorGradient *>(&gradient), true);
        sgLuaKeepFor(L, self, SgLuaKeepGradient, 0, nullptr, nullptr);
    } else {
        // Borrowed, it lives while the area uses it, whichever other holder goes first.
        if (!same && sgLuaMayOwnGradient(&gradient))
            sgLuaKeepValue(L, self, SgLuaKeepGradient, 2, &gradient, sgLuaDropPieSequence);
        else if (!same)
            sgLuaKeepFor(L, self, SgLuaKeepGradient, 0, nullptr, nullptr);
        self->setColorSequence(&gradient, false);
    }
}

void addItem(SgLegendArea *self, lua_State *L, SgLegendItem &item)
{
    SG_LUA_STACK(L, 0);
    const auto &items = self->items();
    if (std::find(items.begin(), items.end(), &item) != items.end())
        throw std::invalid_argument("argument #2 is already an item of the area.");
    sgLuaHandOver(L, &item, 2);
    self->addItem(&item);
}

bool loadImage(SgImage *self, const std::string &fileName)
{
    self->clear();
    const QSize size = QImageReader(QString::fromStdString(fileName)).size();
    if (size.isValid()
        && (size.width() > kSgLuaMaxImageSide || size.height() > kSgLuaMaxImageSide
            || qint64(size.width()) * size.height() > SgImageChannels::kMaxPixels))
        throw std::length_error(QCoreApplication::translate("SgImageChannels", "a imagem é grande demais (%1 x %2).")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .toStdString());
    return self->loadImage(fileName);
}

void setAlpha(SgImage *self, double alpha)
{
    // A byte: truncated toward zero, its low 8 bits kept.
    self->setAlpha(int(sgLuaUnsigned(alpha) & 0xffu));
}

void setStylerObject(SgLineSeriesFillObject *self, lua_State *L, SgLineSeriesFillObjectStyler *styler, bool owns)
{
    SG_LUA_STACK(L, 0);
    if (styler != self->stylerObject())
        sgLuaLendValue(L, self, SgLuaKeepStyler, styler, owns, 2);
    else if (sgLuaKeptFor(L, styler))
        owns = false;
    self->setStylerObject(styler, owns);
}

} // namespace SgLuaBind
