// The helpers of the well-log binding; the macros of the generated binding stay out of this
// unity batch. No call-stack scopes: sgLuaMarkHeld and the forgetting may leave by a Lua error
// (out of memory), which would skip a scope's destructor.
#define SG_LUA_BIND_NO_MACROS
#include "sglLuaBind.h"
#include "luaEnv.h"
#include "sgLuaStackCheck.h"
#undef SG_LUA_BIND_NO_MACROS

#include <cstdio>
#include <stdexcept>

namespace {

std::string sglLuaOutside(double index, int shown)
{
    char text[96];
    std::snprintf(text, sizeof text, "column %.15g is outside the %d shown columns.", index, shown < 0 ? 0 : shown);
    return text;
}

// The list position of a shown column, or a refusal naming the shown columns.
int sglLuaColumn(const SglMultiColArea *area, double value)
{
    int index = 0;
    const int shown = area->numColumns();
    const int skip = area->skipCount();
    if (!sgLuaIndex(value, &index) || index < 0 || index >= shown || (long long)index + skip < 0
        || (long long)index + skip >= area->totalColumns())
        throw std::out_of_range(sglLuaOutside(value, shown));
    return index;
}

// The same for the titles of a title area, counted with its columns' skip count.
int sglLuaTitle(const SglMultiColTextArea *area, double value)
{
    int index = 0;
    const int skip = area->area() ? area->area()->skipCount() : 0;
    const int shown = area->titleCount() - skip;
    if (!sgLuaIndex(value, &index) || index < 0 || index >= shown || index + skip < 0)
        throw std::out_of_range(sglLuaOutside(value, shown));
    return index;
}

// Hands a new source to an object in place of the old one; an owner frees the old one (its Lua
// value then reads as freed) and keeps the new one from Lua's collector.
// An owning area takes the source at argument once, as the owner-taking calls do: not one another
// owner holds, nor a getter's value (a throw naming the argument).
void sglLuaTake(lua_State *L, const void *data, int argument)
{
    sglLuaGive(L, data, argument);
}

template<class Set>
void sglLuaReplaceSource(lua_State *L, bool owns, SgDataSrc *old, SgDataSrc *data, int argument, Set set)
{
    SG_LUA_STACK(L, 0);
    if (old == data)
        return;
    if (owns)
        sglLuaTake(L, data, argument);
    set();
    if (owns) {
        sglLuaForget(L, old, "SgDataSrc");
        sgLuaMarkHeld(L, data);
    }
}

} // namespace

void sglLuaForget(lua_State *L, const void *object, const char *type)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return;
    sgLuaClearHeld(L, object);
    sgLuaReleaseOwnership(L, object);
    const int top = lua_gettop(L);
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1)) {
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, -2);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushliteral(L, "tolua_ubox");
            lua_rawget(L, LUA_REGISTRYINDEX);
        }
        if (lua_istable(L, -1)) {
            const int ubox = lua_gettop(L);
            lua_pushlightuserdata(L, const_cast<void *>(object));
            lua_rawget(L, ubox);
            if (void **slot = static_cast<void **>(lua_touserdata(L, -1)))
                *slot = nullptr;
            lua_pop(L, 1);
            lua_pushlightuserdata(L, const_cast<void *>(object));
            lua_pushnil(L);
            lua_rawset(L, ubox);
        }
    }
    lua_settop(L, top);
}

SgPointDataSrc *sglLuaPointSource(SgDataSrc *data, int argument)
{
    if (!data)
        return nullptr;
    if (auto *points = dynamic_cast<SgPointDataSrc *>(data))
        return points;
    throw std::invalid_argument("argument #" + std::to_string(argument) + " is a data source without points.");
}

void sglLuaRequire(const void *object, int argument, const char *what)
{
    if (!object)
        throw std::invalid_argument("argument #" + std::to_string(argument) + " must be " + what + ", not nil.");
}

namespace SglLuaBind {

void changeLimitsStyle(SglLogAxeArea *self, lua_State *L, SgStyle &style)
{
    SG_LUA_STACK(L, 0);
    // Used, not owned: Lua must not free it under the header.
    SgStyle *old = self->ownLimitsStyle();
    if (old == &style)
        return;
    sgLuaLendValue(L, self, SgLuaKeepLimitsStyle, &style, false, 2);
    self->changeLimitsStyle(&style);
    sglLuaForget(L, old, "SgStyle");
}

bool addBackupAxe(SglLogAxeArea *self, lua_State *L, SgAxe *axe, SgAxe *backup)
{
    SG_LUA_STACK(L, 0);
    if (!self->addBackupAxe(axe, backup))
        return false;
    if (self->ownsAxes())
        sgLuaMarkHeld(L, backup);
    return true;
}

void removeBackupAxe(SglLogAxeArea *self, lua_State *L, SgAxe *axe)
{
    SG_LUA_STACK(L, 0);
    SgAxe *backup = self->backupAxe(axe);
    self->removeBackupAxe(axe);
    if (backup && self->ownsAxes())
        sglLuaForget(L, backup, "SgAxe");
}

void setData(SglLitoArea *self, lua_State *L, SgDataSrc *data)
{
    SG_LUA_STACK(L, 0);
    SgPointDataSrc *points = sglLuaPointSource(data, 2);
    sglLuaReplaceSource(L, self->ownsData(), self->data(), points, 2, [&] { self->setData(points); });
}

void setFormationData(SglLitoArea *self, lua_State *L, SgItemDataSrc *data)
{
    SG_LUA_STACK(L, 0);
    sglLuaReplaceSource(L, self->ownsData(), self->formationData(), data, 2, [&] { self->setFormationData(data); });
}

int addColumn(SglMultiColArea *self, lua_State *L, SglDataSrc *data)
{
    SG_LUA_STACK(L, 0);
    if (self->ownsData())
        sglLuaTake(L, data, 2);
    const int index = self->addColumn(data);
    if (self->ownsData())
        sgLuaMarkHeld(L, data);
    return index;
}

void removeColumn(SglMultiColArea *self, lua_State *L, double index)
{
    SG_LUA_STACK(L, 0);
    const int i = sglLuaColumn(self, index);
    SglDataSrc *old = self->columnData(i);
    self->removeColumn(i);
    if (self->ownsData())
        sglLuaForget(L, old, "SglDataSrc");
}

SglDataSrc *columnData(const SglMultiColArea *self, double index)
{
    return self->columnData(sglLuaColumn(self, index));
}

namespace {
void sglLuaSetColumnData(SglMultiColArea *self, lua_State *L, double index, SglDataSrc *data, int argument)
{
    SG_LUA_STACK(L, 0);
    const int i = sglLuaColumn(self, index);
    sglLuaReplaceSource(L, self->ownsData(), self->columnData(i), data, argument,
                        [&] { self->setColumnData(i, data); });
}
} // namespace

void setColumnData(SglMultiColArea *self, lua_State *L, double index, SglDataSrc *data)
{
    sglLuaSetColumnData(self, L, index, data, 3);
}

SglDataSrc *data(const SglMultiColArea *self)
{
    // No shown column: no source.
    const int first = self->skipCount();
    return self->numColumns() > 0 && first >= 0 && first < self->totalColumns() ? self->columnData(0) : nullptr;
}

void setData(SglMultiColArea *self, lua_State *L, SglDataSrc *data)
{
    sglLuaSetColumnData(self, L, 0, data, 2);
}

double columnSize(const SglMultiColArea *self, double index, bool &fixed)
{
    return self->columnSize(sglLuaColumn(self, index), &fixed);
}

void setColumnSize(SglMultiColArea *self, double index, double size, bool fixed)
{
    self->setColumnSize(sglLuaColumn(self, index), size, fixed);
}

std::string columnFilter(const SglMultiColArea *self, double index)
{
    return self->columnFilter(sglLuaColumn(self, index));
}

void setColumnFilter(SglMultiColArea *self, double index, const std::string &filter)
{
    self->setColumnFilter(sglLuaColumn(self, index), filter);
}

void setVerticalNames(SglClassArea *self, double index, bool vertical)
{
    self->setVerticalNames(sglLuaColumn(self, index), vertical);
}

std::string columnTitle(const SglMultiColTextArea *self, double index)
{
    return self->columnTitle(sglLuaTitle(self, index));
}

bool columnVerticalTitle(const SglMultiColTextArea *self, double index)
{
    return self->columnVerticalTitle(sglLuaTitle(self, index));
}

void setColumnTitle(SglMultiColTextArea *self, double index, const std::string &title)
{
    self->setColumnTitle(sglLuaTitle(self, index), title);
}

void setColumnVerticalTitle(SglMultiColTextArea *self, double index, bool vertical)
{
    self->setColumnVerticalTitle(sglLuaTitle(self, index), vertical);
}

void addStyle(SglLayersArea *self, lua_State *L, int key, SgStyle &style)
{
    SG_LUA_STACK(L, 0);
    SgStyle *old = self->styleFor(key);
    if (old == &style)
        return;
    self->addStyle(key, &style);
    sglLuaForget(L, old, "SgStyle");
    // The area freed the style it held under the key: what that counted goes back with it.
    if (old)
        if (LuaEnv *env = LuaEnv::fromState(L))
            env->releaseHostObject(old);
    sgLuaMarkHeld(L, &style);
}

void setData(SglIhcArea *self, lua_State *L, SgPointDataSrc *data)
{
    SG_LUA_STACK(L, 0);
    SglIhcSymbolSeries *oldSeries = self->dataSeries();
    SgPointDataSrc *old = self->data();
    if (self->ownsData() && old != data)
        sglLuaTake(L, data, 2);
    self->setData(data);
    sglLuaForget(L, oldSeries, "SglIhcSymbolSeries");
    if (self->ownsData()) {
        if (old != data)
            sglLuaForget(L, old, "SgDataSrc");
        sgLuaMarkHeld(L, data);
    }
}

} // namespace SglLuaBind
