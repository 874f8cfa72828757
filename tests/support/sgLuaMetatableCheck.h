#ifndef SGLUAMETATABLECHECK_H
#define SGLUAMETATABLECHECK_H

// Every class metatable a state's registry holds once the toolkit modules are open (tolua++
// keeps registry[name] = metatable and registry[metatable] = name), and the globals' metatable:
// none is a global (a script sees a class through a proxy), each answers getmetatable with
// "toolkit", and each of its event functions (its "__" fields and ".collector"), called as a
// script would call it, refuses with a Lua error values the binding did not make: a table,
// numbers, nil; a collector refuses living objects too, of its class or another's, which live
// on. A class added later is walked without a new row.
#include <lua.hpp>

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>

struct SgLuaMetatableCheck
{
    int metatables = 0;
    int events = 0;
    int proxies = 0;
    QStringList failures;
};

inline bool sgLuaCheckIsClassTable(lua_State *L, int index)
{
    if (!lua_istable(L, index))
        return false;
    lua_pushvalue(L, index);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool isClass = false;
    if (lua_type(L, -1) == LUA_TSTRING) {
        lua_rawget(L, LUA_REGISTRYINDEX);
        isClass = lua_rawequal(L, -1, index < 0 ? index - 1 : index) != 0;
    }
    lua_pop(L, 1);
    return isClass;
}

// probe, other: the indexes of two living toolkit objects of the state, of two classes, made by
// the script.
inline SgLuaMetatableCheck sgLuaCheckMetatables(lua_State *L, int probe, int other)
{
    SgLuaMetatableCheck check;
    const int top = lua_gettop(L);
    probe = probe < 0 ? top + probe + 1 : probe;
    other = other < 0 ? top + other + 1 : other;
    // The globals hold proxies of classes, never a class table.
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (sgLuaCheckIsClassTable(L, -1))
            check.failures << QString::fromUtf8(lua_tostring(L, -2)) + QStringLiteral(": class table in the globals");
        else if (lua_istable(L, -1) && lua_getmetatable(L, -1)) {
            lua_pop(L, 1);
            lua_pushvalue(L, -1);
            lua_rawget(L, LUA_REGISTRYINDEX);
            check.proxies += lua_isstring(L, -1) ? 1 : 0;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    // A script's call: through a Lua function.
    if (luaL_loadstring(L, "local f = ... f(select(2, ...))") != 0) {
        check.failures << QString::fromUtf8(lua_tostring(L, -1));
        lua_settop(L, top);
        return check;
    }
    const int call = lua_gettop(L);
    lua_newtable(L);
    const int found = lua_gettop(L);
    int n = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && sgLuaCheckIsClassTable(L, -1)) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, found, ++n);
        }
        lua_pop(L, 1);
    }
    if (lua_getmetatable(L, LUA_GLOBALSINDEX))
        lua_rawseti(L, found, ++n);
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, found, i);
        const int mt = lua_gettop(L);
        lua_pushvalue(L, mt);
        lua_rawget(L, LUA_REGISTRYINDEX);
        const QString name = lua_isstring(L, -1) ? QString::fromUtf8(lua_tostring(L, -1)) : QStringLiteral("(globals)");
        lua_pop(L, 1);
        ++check.metatables;
        lua_getfield(L, mt, "__metatable");
        const bool hidden = lua_type(L, -1) == LUA_TSTRING && QByteArray(lua_tostring(L, -1)) == "toolkit";
        lua_pop(L, 1);
        if (!hidden) {
            // Its events are not called: on an unprotected metatable they may crash.
            check.failures << name + QStringLiteral(": metatable in reach");
            lua_settop(L, mt - 1);
            continue;
        }
        lua_pushnil(L);
        while (lua_next(L, mt)) {
            const QByteArray key = lua_type(L, -2) == LUA_TSTRING ? QByteArray(lua_tostring(L, -2)) : QByteArray();
            const bool collector = key == "__gc" || key == ".collector";
            if (lua_isfunction(L, -1) && (key.startsWith("__") || collector)) {
                ++check.events;
                const int fn = lua_gettop(L);
                for (int kind = 0; kind < (collector ? 6 : 4); ++kind) {
                    lua_pushvalue(L, call);
                    lua_pushvalue(L, fn);
                    int args = 2;
                    switch (kind) {
                    case 0: lua_newtable(L); break;
                    case 1: lua_pushnumber(L, 1); lua_pushnumber(L, 2); args = 3; break;
                    case 2: lua_pushnil(L); break;
                    case 3: lua_newtable(L); lua_pushliteral(L, "k"); lua_newtable(L); args = 4; break;
                    case 4: lua_pushvalue(L, probe); break;
                    default: lua_pushvalue(L, other); break;
                    }
                    if (lua_pcall(L, args, 0, 0) == 0)
                        check.failures << QStringLiteral("%1.%2 accepted call %3").arg(name, QString::fromLatin1(key)).arg(kind);
                    else
                        lua_pop(L, 1);
                }
                for (int living : {probe, other}) {
                    void **slot = static_cast<void **>(lua_touserdata(L, living));
                    if (!slot || !*slot)
                        check.failures << QStringLiteral("%1.%2 freed a living object").arg(name, QString::fromLatin1(key));
                }
            }
            lua_settop(L, lua_gettop(L) - 1);
        }
        lua_settop(L, mt - 1);
    }
    lua_settop(L, top);
    return check;
}

// The check of a state whose globals probe and other hold two living objects of two classes,
// its counts printed.
inline SgLuaMetatableCheck sgLuaCheckMetatables(lua_State *L, const char *probe, const char *other)
{
    lua_getglobal(L, probe);
    lua_getglobal(L, other);
    const SgLuaMetatableCheck check = sgLuaCheckMetatables(L, -2, -1);
    lua_pop(L, 2);
    qInfo("class metatables walked: %d, event functions tried: %d, class proxies: %d", check.metatables,
          check.events, check.proxies);
    return check;
}

#endif
