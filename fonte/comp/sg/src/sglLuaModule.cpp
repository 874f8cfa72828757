#include "sgLuaModule.h"
#define SG_LUA_BIND_NO_MACROS
#include "sgLuaBind.h"
#undef SG_LUA_BIND_NO_MACROS

#include "callStack.h"
#include "sgl_tolua.h"

#include <lua.hpp>
#include <tolua++.h>

void registerSglLuaTypes(lua_State *L)
{
    CALL_STACK_SCOPE("registerSglLuaTypes");
    const int top = lua_gettop(L);
    tolua_open(L);
    tolua_sgl_reg_types(L);
    lua_settop(L, top);
    sgLuaForgetTypeAnswers(L, false);
}

int openSglLuaModule(lua_State *L)
{
    CALL_STACK_SCOPE("openSglLuaModule");
    const int top = lua_gettop(L);
    tolua_sgl_open(L);
    // The well-log functions run through the Sg module's guard too (exceptions, delete, hand-over).
    sgLuaGuardClassTables(L);
    lua_settop(L, top);
    return 1;
}
