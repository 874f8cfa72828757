#ifndef LUANUMBERS_H
#define LUANUMBERS_H

#include <lua.hpp>

#include <climits>

// Lua numbers given where C++ takes an int. A cast of NaN, an infinity or a number outside int
// is undefined behaviour; these refuse or saturate instead.

// True for numbers whose truncation fits an int (false for NaN and infinities).
inline bool luaNumberFitsInt(lua_Number n)
{
    return n > lua_Number(INT_MIN) - 1 && n < lua_Number(INT_MAX) + 1;
}

// The truncation, saturated at the ends of int; NaN gives 0.
inline int luaNumberToInt(lua_Number n)
{
    if (n != n)
        return 0;
    if (n <= lua_Number(INT_MIN))
        return INT_MIN;
    if (n >= lua_Number(INT_MAX))
        return INT_MAX;
    return int(n);
}

// Raises "bad argument #N to 'f' (out of range)" when the argument is a number no int holds.
// Call it before anything with a destructor is alive in the calling function: it longjmps.
inline void luaCheckIntArgument(lua_State *L, int arg)
{
    if (lua_isnumber(L, arg) && !luaNumberFitsInt(lua_tonumber(L, arg)))
        luaL_argerror(L, arg, "out of range");
}

#endif
