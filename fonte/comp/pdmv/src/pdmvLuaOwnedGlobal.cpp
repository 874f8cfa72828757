/*
 * Publishes a C function as a Lua global that finds its C++ owner through a userdata cell held in
 * its first upvalue. Destroying the object nulls that cell, so copies of the function still held
 * by scripts get null from owner() instead of a dangling pointer.
 */
#include "pdmvLuaOwnedGlobal.h"

#include "callStack.h"
#include "luaEnv.h"

PdmvLuaOwnedGlobal::PdmvLuaOwnedGlobal(LuaEnv *env, const char *name, lua_CFunction function, void *owner)
    : m_name(name)
{
    CALL_STACK_SCOPE("PdmvLuaOwnedGlobal::PdmvLuaOwnedGlobal");
    if (!env || !env->state())
        return;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    void **cell = static_cast<void **>(lua_newuserdata(L, sizeof(void *)));
    *cell = owner;
    // The cell has to be on top of the stack for the next call: lua_pushcclosure pops it as the
    // closure's upvalue.
    m_cell = LuaRef(env, -1, true);
    lua_pushcclosure(L, function, 1);
    m_closure = LuaRef(env, -1, true);
    lua_setglobal(L, name);
    lua_settop(L, top);
}

PdmvLuaOwnedGlobal::~PdmvLuaOwnedGlobal()
{
    CALL_STACK_SCOPE("PdmvLuaOwnedGlobal::~PdmvLuaOwnedGlobal");
    LuaEnv *env = m_cell.env();
    if (!env)
        return;
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    m_cell.push();
    if (void **cell = static_cast<void **>(lua_touserdata(L, -1)))
        *cell = nullptr;
    lua_getglobal(L, m_name.constData());
    m_closure.push();
    // A later owner may have taken the name: its global stays.
    if (lua_rawequal(L, -1, -2)) {
        lua_pushnil(L);
        lua_setglobal(L, m_name.constData());
    }
    lua_settop(L, top);
}

void *PdmvLuaOwnedGlobal::owner(lua_State *L)
{
    void **cell = static_cast<void **>(lua_touserdata(L, lua_upvalueindex(1)));
    return cell ? *cell : nullptr;
}
