#include "sgLuaEnv.h"

#include "callStack.h"

#include <lua.hpp>

namespace {
const char kSgLuaObjects[] = "SgLuaObjects";

// Pushes the table of Lua objects, making it on first use.
void sgLuaPushObjects(lua_State *L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kSgLuaObjects);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, kSgLuaObjects);
}
} // namespace

SgLuaEnv::SgLuaEnv()
{
    CALL_STACK_SCOPE("SgLuaEnv::SgLuaEnv");
    m_state = luaL_newstate();
    if (!m_state)
        return;
    lua_pushcfunction(m_state, luaopen_base);
    lua_pushstring(m_state, "");
    lua_call(m_state, 1, 0);
    lua_pushcfunction(m_state, luaopen_math);
    lua_pushstring(m_state, "math");
    lua_call(m_state, 1, 0);
}

SgLuaEnv::~SgLuaEnv()
{
    CALL_STACK_SCOPE("SgLuaEnv::~SgLuaEnv");
    if (m_state)
        lua_close(m_state);
}

void SgLuaEnv::setLuaObject(const void *object)
{
    CALL_STACK_SCOPE("SgLuaEnv::setLuaObject");
    if (!m_state)
        return;
    sgLuaPushObjects(m_state);
    lua_pushlightuserdata(m_state, const_cast<void *>(object));
    lua_pushvalue(m_state, -3);
    lua_settable(m_state, -3);
    lua_pop(m_state, 2);
}

void SgLuaEnv::visibilityChanged(SgArea *area, bool visible)
{
    CALL_STACK_SCOPE("SgLuaEnv::visibilityChanged");
    message.clear();
    if (!m_state)
        return;
    lua_State *L = m_state;
    const int top = lua_gettop(L);
    sgLuaPushObjects(L);
    lua_pushlightuserdata(L, area);
    lua_gettable(L, -2);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "visibilityChanged");
        if (lua_isfunction(L, -1)) {
            lua_pushvalue(L, -2);
            lua_pushboolean(L, visible);
            if (lua_pcall(L, 2, 0, 0) != 0) {
                const char *err = lua_tostring(L, -1);
                message = err ? err : "";
            }
        }
    }
    lua_settop(L, top);
}
