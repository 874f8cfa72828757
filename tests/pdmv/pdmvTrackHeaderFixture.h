#ifndef PDMVTRACKHEADERFIXTURE_H
#define PDMVTRACKHEADERFIXTURE_H

// Header areas the display scripts do not make (a log header with backup axes, column titles)
// put in place of a track's own, where the program reads it ("header.area" of the track's Lua
// table). The caller puts the track's own area back before either goes.

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "sgArea.h"

#include <QString>

#include <lua.hpp>

inline void pdmvTstSetHeaderArea(PdmvTrack *track, SgArea *area)
{
    LuaRef *object = track->luaObject();
    lua_State *L = object->env()->state();
    const int top = lua_gettop(L);
    object->push();
    lua_getfield(L, -1, "header");
    pdmvPushToolkit(L, area, "SgArea");
    lua_setfield(L, -2, "area");
    lua_settop(L, top);
}

// Runs Lua code with the track's Lua table as the global "track", as the program's commands do:
// header settings the program has no command for yet reach the script's own methods this way.
inline bool pdmvTstTrackScript(PdmvTrack *track, const QString &code, QString *error)
{
    LuaRef *object = track->luaObject();
    LuaEnv *env = object->env();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    object->push();
    lua_setglobal(L, "track");
    const bool ok = env->doString(code, QStringLiteral("test"), error);
    lua_pushnil(L);
    lua_setglobal(L, "track");
    lua_settop(L, top);
    return ok;
}

#endif
