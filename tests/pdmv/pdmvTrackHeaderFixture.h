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

#endif
