#ifndef SGLUAPLOTSFIXTURE_H
#define SGLUAPLOTSFIXTURE_H

// Data for Lua scripts over the plot classes: sources made in C++ and pushed as globals (they
// outlive the state), and stand-ins for the Lua-table sources ("SgLuaDataSrc.new{...}",
// "SgLuaItemDataSrc.new{...}") that read a table once and give a vector source to the script,
// which hands it to a series that owns it.

#include <sgItemVectorDataSrc.h>
#include <sgVectorDataSrc.h>

#include <lua.hpp>
#include <tolua++.h>

#include <memory>
#include <string>
#include <vector>

struct SgLuaPlotSources
{
    // Lua knows each source by one type: a plain data source for line and histogram series,
    // error bars and fill filters, a point source for point and pair series.
    std::unique_ptr<SgVectorDataSrc> depthGr{new SgVectorDataSrc(
        "depthGr", 5, std::vector<double>{1000, 1100, 1200, 1300, 1400}.data(), "m",
        std::vector<double>{40, 55, 62, 48, 30}.data(), "gAPI", false, 0, true)};
    std::unique_ptr<SgVectorDataSrc> errors{new SgVectorDataSrc(
        "errors", 5, std::vector<double>{1000, 1100, 1200, 1300, 1400}.data(), "m",
        std::vector<double>{5, 8, 12, 6, 9}.data(), "gAPI", false, 0, true)};
    std::unique_ptr<SgVectorDataSrc> points{new SgVectorDataSrc(
        "points", new std::vector<double>{0.1, 0.2, 0.3, 0.4}, "v/v", new std::vector<double>{2.3, 2.4, 2.2, 2.6},
        "g/cc", new std::vector<double>{10, 20, 30, 40}, "gAPI", true, true, true, false, 0, false)};
    std::unique_ptr<SgItemVectorDataSrc> items{
        new SgItemVectorDataSrc("items", {1, 1, 2}, {"Areia", "Folhelho", "Calcário"})};

    void push(lua_State *L) const
    {
        const struct {
            const char *global;
            void *source;
            const char *type;
        } globals[] = {{"depthGr", depthGr.get(), "SgDataSrc"},
                       {"errors", errors.get(), "SgDataSrc"},
                       {"points", points.get(), "SgPointDataSrc"},
                       {"items", items.get(), "SgItemDataSrc"}};
        for (const auto &g : globals) {
            tolua_pushusertype(L, g.source, g.type);
            lua_setglobal(L, g.global);
        }
    }
};

namespace SgLuaPlotsStandIn {

// Calls table[field](table, args...) in protected mode with the numbers given; false on a Lua
// error (the message stays on the stack) or when the field is no function.
inline bool call(lua_State *L, int table, const char *field, std::initializer_list<double> args, int results)
{
    lua_getfield(L, table, field);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        lua_pushfstring(L, "field '%s' is no function", field);
        return false;
    }
    lua_pushvalue(L, table);
    for (double a : args)
        lua_pushnumber(L, a);
    return lua_pcall(L, int(args.size()) + 1, results, 0) == 0;
}

inline std::string text(lua_State *L, int table, const char *field)
{
    lua_getfield(L, table, field);
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return value;
}

// Builds the source; on failure leaves the message on the stack and returns null.
inline SgItemDataSrc *items(lua_State *L, int table)
{
    lua_getfield(L, table, "numpoints");
    const int count = int(lua_tonumber(L, -1));
    lua_pop(L, 1);
    lua_getfield(L, table, "titles");
    const bool titled = lua_isnumber(L, -1) && int(lua_tonumber(L, -1)) != 0;
    lua_pop(L, 1);
    std::vector<double> values;
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) {
        if (!call(L, table, "values", {double(i)}, 2))
            return nullptr;
        values.push_back(lua_tonumber(L, -1));
        lua_pop(L, 2);
        if (titled) {
            if (!call(L, table, "title", {double(i)}, 1))
                return nullptr;
            titles.push_back(lua_isstring(L, -1) ? lua_tostring(L, -1) : "");
            lua_pop(L, 1);
        }
    }
    return new SgItemVectorDataSrc(text(L, table, "name"), values, titles);
}

inline SgPointDataSrc *points(lua_State *L, int table)
{
    if (!call(L, table, "setCurrentDomain", {}, 0) || !call(L, table, "currentDomainLimits", {}, 3))
        return nullptr;
    const bool valid = lua_toboolean(L, -3);
    const int first = int(lua_tonumber(L, -2)), last = int(lua_tonumber(L, -1));
    lua_pop(L, 3);
    std::vector<double> xs, ys;
    for (int i = first; valid && i <= last; ++i) {
        if (!call(L, table, "values", {double(i)}, 3))
            return nullptr;
        if (lua_toboolean(L, -3)) {
            xs.push_back(lua_tonumber(L, -2));
            ys.push_back(lua_tonumber(L, -1));
        }
        lua_pop(L, 3);
    }
    return new SgVectorDataSrc(text(L, table, "name"), int(xs.size()), xs.data(), text(L, table, "unitx"), ys.data(),
                               text(L, table, "unity"), false, 0, true);
}

template<bool Items> int make(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    void *source = nullptr;
    if (Items)
        source = items(L, 1);
    else
        source = points(L, 1);
    // Raised here, after the builders' vectors are gone.
    if (!source)
        return lua_error(L);
    tolua_pushusertype(L, source, Items ? "SgItemDataSrc" : "SgDataSrc");
    return 1;
}

inline void install(lua_State *L)
{
    for (const auto &entry : {std::make_pair("SgLuaDataSrc", &make<false>), std::make_pair("SgLuaItemDataSrc", &make<true>)}) {
        lua_newtable(L);
        lua_pushcfunction(L, entry.second);
        lua_setfield(L, -2, "new");
        lua_setglobal(L, entry.first);
    }
}

} // namespace SgLuaPlotsStandIn

#endif
