#ifndef SGLUABINDDATASRC_H
#define SGLUABINDDATASRC_H

// Included by the generated Sg binding only: the Lua face of the data sources. The toolkit's
// point and item sources have different interfaces; the functions of SgDataSrc answer for an
// item source as its Lua-table form does (x is the item index, the domain runs over the items).
// Indexes are Lua numbers truncated toward zero and taken modulo 2^32; the sources check them.
// No call-stack scopes: these functions may leave by a Lua error.

#include "sgLuaPackage.h"

#include "sgDataSrc.h"
#include "sgItemDataSrc.h"
#include "sgItemVectorDataSrc.h"
#include "sgLuaItemDataSrc.h"
#include "sgPointDataSrc.h"
#include "sgSplineInterpolator.h"
#include "sgVectorDataSrc.h"

#include <stdexcept>
#include <string>

unsigned int sgLuaUnsigned(double value);

// The spline reads points: an item source is refused (the guard makes the exception a Lua error).
template <>
struct SgLuaNew<SgSplineInterpolator>
{
    static SgSplineInterpolator *make(const std::string &name, SgDataSrc *source)
    {
        auto *points = dynamic_cast<SgPointDataSrc *>(source);
        if (!points)
            throw std::invalid_argument("argument #3 is no point source.");
        return new SgSplineInterpolator(name, points);
    }
};

namespace SgLuaBind {

inline const SgPointDataSrc *sgLuaPoints(const SgDataSrc *self) { return dynamic_cast<const SgPointDataSrc *>(self); }
inline const SgItemDataSrc *sgLuaItems(const SgDataSrc *self) { return dynamic_cast<const SgItemDataSrc *>(self); }
inline int sgLuaSourceIndex(double index) { return int(sgLuaUnsigned(index)); }
inline double sgLuaLuaIndex(int index) { return double(unsigned(index)); }

inline std::string unitX(const SgDataSrc *self)
{
    const SgPointDataSrc *points = sgLuaPoints(self);
    return points ? points->unitX() : std::string();
}

inline std::string unitY(const SgDataSrc *self)
{
    if (const SgPointDataSrc *points = sgLuaPoints(self))
        return points->unitY();
    const auto *luaItems = dynamic_cast<const SgLuaItemDataSrc *>(self);
    return luaItems ? luaItems->unitY() : std::string();
}

inline void domain(const SgDataSrc *self, double &min, double &max)
{
    if (const SgPointDataSrc *points = sgLuaPoints(self)) {
        points->domain(&min, &max);
    } else if (const SgItemDataSrc *items = sgLuaItems(self)) {
        min = 0;
        max = items->numItems() - 1;
    }
}

inline void range(const SgDataSrc *self, double &min, double &max)
{
    if (const SgPointDataSrc *points = sgLuaPoints(self))
        points->range(&min, &max);
    else if (const SgItemDataSrc *items = sgLuaItems(self))
        items->range(&min, &max);
}

inline void setCurrentDomain(SgDataSrc *self, double min, double max)
{
    if (auto *points = dynamic_cast<SgPointDataSrc *>(self))
        points->setCurrentDomain(min, max);
}

inline void setCurrentDomain(SgDataSrc *self)
{
    if (auto *points = dynamic_cast<SgPointDataSrc *>(self))
        points->setCurrentDomain();
}

inline void currentDomainLimits(const SgDataSrc *self, double &first, double &last)
{
    int f = int(sgLuaUnsigned(first)), l = int(sgLuaUnsigned(last));
    if (const SgPointDataSrc *points = sgLuaPoints(self)) {
        points->currentDomainLimits(&f, &l);
    } else if (const SgItemDataSrc *items = sgLuaItems(self)) {
        f = 0;
        l = items->numItems() - 1;
    }
    first = sgLuaLuaIndex(f);
    last = sgLuaLuaIndex(l);
}

inline bool values(const SgDataSrc *self, double index, double &x, double &y)
{
    const int i = sgLuaSourceIndex(index);
    if (const SgPointDataSrc *points = sgLuaPoints(self))
        return points->values(i, &x, &y);
    if (const SgItemDataSrc *items = sgLuaItems(self)) {
        x = sgLuaLuaIndex(i);
        return items->values(i, &y);
    }
    return false;
}

inline bool enabled(const SgDataSrc *self)
{
    if (const SgPointDataSrc *points = sgLuaPoints(self))
        return points->enabled();
    const auto *luaItems = dynamic_cast<const SgLuaItemDataSrc *>(self);
    return luaItems ? luaItems->enabled() : true;
}

inline void setEnabled(SgDataSrc *self, bool on)
{
    if (auto *points = dynamic_cast<SgPointDataSrc *>(self))
        points->setEnabled(on);
    else if (auto *luaItems = dynamic_cast<SgLuaItemDataSrc *>(self))
        luaItems->setEnabled(on);
}

inline void zRange(const SgPointDataSrc *self, double &min, double &max) { self->zRange(&min, &max); }

inline bool zValue(const SgPointDataSrc *self, double index, double &z)
{
    return self->zValue(sgLuaSourceIndex(index), &z);
}

inline bool values(const SgItemDataSrc *self, double index, double &value)
{
    return self->values(sgLuaSourceIndex(index), &value);
}

inline std::string title(const SgItemDataSrc *self, double index) { return self->title(sgLuaSourceIndex(index)); }

} // namespace SgLuaBind

#endif
