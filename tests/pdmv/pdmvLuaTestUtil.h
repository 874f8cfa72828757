#ifndef PDMVLUATESTUTIL_H
#define PDMVLUATESTUTIL_H
// Helpers of the display tests: the stack-top check that wraps every program-side Lua call, and
// the reading of the call log that the recording fake scripts keep.
#include "luaEnv.h"

#include <lua.hpp>

#include <QStringList>
#include <QTest>

// Runs the statement and fails the test when it left the Lua stack of env other than it found it.
#define PDMV_STACK_BALANCED(env, statement)                                                                 \
    do {                                                                                                    \
        const int pdmvTopBefore = lua_gettop((env)->state());                                               \
        statement;                                                                                          \
        QCOMPARE(lua_gettop((env)->state()), pdmvTopBefore);                                                \
    } while (0)

// The entries of the global CallLog, each as "name(arg, arg...)" (numbers without trailing zeros,
// booleans as true/false, strings as they are, other values by type name).
inline QStringList pdmvCallLog(LuaEnv *env, const char *global = "CallLog")
{
    QStringList entries;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    lua_getglobal(L, global);
    if (lua_istable(L, -1)) {
        const int n = int(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            QStringList parts;
            const int m = lua_istable(L, -1) ? int(lua_objlen(L, -1)) : 0;
            // Arguments may be nil: the length stops at the first one, so read a fixed span.
            int last = m;
            for (int j = m + 1; j <= m + 8; ++j) {
                lua_rawgeti(L, -1, j);
                if (!lua_isnil(L, -1))
                    last = j;
                lua_pop(L, 1);
            }
            for (int j = 1; j <= last; ++j) {
                lua_rawgeti(L, -1, j);
                switch (lua_type(L, -1)) {
                case LUA_TNUMBER:
                    parts << QString::number(lua_tonumber(L, -1), 'g', 15);
                    break;
                case LUA_TBOOLEAN:
                    parts << QString::fromLatin1(lua_toboolean(L, -1) ? "true" : "false");
                    break;
                case LUA_TSTRING:
                    parts << QString::fromUtf8(lua_tostring(L, -1));
                    break;
                default:
                    parts << QString::fromLatin1(lua_typename(L, lua_type(L, -1)));
                    break;
                }
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
            const QString name = parts.isEmpty() ? QString() : parts.takeFirst();
            entries << name + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    lua_settop(L, top);
    return entries;
}

inline void pdmvClearCallLog(LuaEnv *env, const char *global = "CallLog")
{
    lua_State *L = env->state();
    lua_newtable(L);
    lua_setglobal(L, global);
}

#endif
