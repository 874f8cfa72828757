#ifndef SGLUAENV_H
#define SGLUAENV_H

#include "sgExport.h"

#include <string>

struct lua_State;
class SgArea;

// The Lua environment of a scripted graphic: one state with the base and math libraries.
// Scripts reach toolkit objects through Lua objects that the bindings register here.
class SG_EXPORT SgLuaEnv
{
public:
    SgLuaEnv();
    ~SgLuaEnv();
    SgLuaEnv(const SgLuaEnv &) = delete;
    SgLuaEnv &operator=(const SgLuaEnv &) = delete;

    lua_State *state() const { return m_state; }
    // Takes the value on the top of the stack as the Lua object of a toolkit object (pops it).
    void setLuaObject(const void *object);
    // Calls the area's Lua handler "visibilityChanged" (area object, visible) when it has one.
    void visibilityChanged(SgArea *area, bool visible);

    std::string message;

private:
    lua_State *m_state = nullptr;
};

#endif
