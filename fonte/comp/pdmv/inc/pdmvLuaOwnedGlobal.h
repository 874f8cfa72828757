#ifndef PDMVLUAOWNEDGLOBAL_H
#define PDMVLUAOWNEDGLOBAL_H

#include "pdmvExport.h"

#include "luaRef.h"

#include <lua.hpp>

class LuaEnv;

// A native Lua global that serves one program object. The closure reaches its owner through a
// small userdata cell, not a bare pointer: when the owner dies the cell is emptied and the global
// is set to nil if it still holds this closure, so a script that kept the function gets a Lua
// error instead of touching freed memory.
class PDMV_EXPORT PdmvLuaOwnedGlobal
{
public:
    PdmvLuaOwnedGlobal(LuaEnv *env, const char *name, lua_CFunction function, void *owner);
    ~PdmvLuaOwnedGlobal();
    PdmvLuaOwnedGlobal(const PdmvLuaOwnedGlobal &) = delete;
    PdmvLuaOwnedGlobal &operator=(const PdmvLuaOwnedGlobal &) = delete;

    // Inside the closure: the owner, or null once it is gone (the caller then raises).
    static void *owner(lua_State *L);

private:
    QByteArray m_name;
    LuaRef m_cell;
    LuaRef m_closure;
};

#endif
