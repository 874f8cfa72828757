#ifndef LUANUMBERARRAY_H
#define LUANUMBERARRAY_H

#include "luaenvExport.h"

#include <lua.hpp>

// Blocks of numbers handed between the host and a Lua table without a C API call per value:
// the slots of the table's array part (keys 1 .. n), as the Lua 5.1 library lays them out.
// Lua 5.1 has no API for this; the layout is checked once, on a table made for the purpose, and
// where it is not the expected one (another Lua library) there are no slots and the caller keeps
// to lua_rawgeti / lua_rawseti.
//
// Through a slot only numbers and nil are read or written: neither is a collectable value, so
// a write needs no garbage-collector barrier. Slots stay valid while the table is alive and no
// new key goes into it (a rehash moves the array); writing a slot adds no key.
struct LuaNumberSlot
{
    lua_Number number;
    int type;

    bool isNumber() const { return type == LUA_TNUMBER; }
    void setNumber(lua_Number value)
    {
        number = value;
        type = LUA_TNUMBER;
    }
    void setNil() { type = LUA_TNIL; }
};

// The first count slots of the array part of the table at index, or null when it holds fewer,
// when the value there is not a table, or when the layout is not the one checked. May raise a
// memory error the first time (the check makes a small table): call it where a Lua error may
// leave (inside a protected call).
LUAENV_EXPORT LuaNumberSlot *luaNumberSlots(lua_State *L, int index, int count);

// Off: luaNumberSlots gives no slots, as where the layout does not hold, so that the callers'
// way through the API can be tested on this build. On by default.
LUAENV_EXPORT void luaNumberSlotsSetEnabled(bool enabled);

#endif
