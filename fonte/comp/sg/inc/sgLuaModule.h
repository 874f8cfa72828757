#ifndef SGLUAMODULE_H
#define SGLUAMODULE_H

#include "sgExport.h"

struct lua_State;

// Opens the Sg Lua module (the toolkit's class tables, constants and read-only values) into the
// state's global table and returns 1; the stack is left as it was. Opening twice is harmless.
// Beyond the generated binding, every bound function of the module runs through a guard:
// - a C++ exception thrown by a toolkit operation becomes a Lua error;
// - an object made by Lua and handed to an owner (a style's pen, brush and font) leaves Lua's
//   ownership, and one that already has an owner is refused;
// - `delete` frees only an object Lua made and nobody else holds; the Lua value then reads as a
//   freed object ("invalid 'self'") instead of pointing at freed memory.
SG_EXPORT int openSgLuaModule(lua_State *L);

// Registers the module's type names (each with its const twin); called by openSgLuaModule.
SG_EXPORT void registerSgLuaTypes(lua_State *L);

// Puts the guard around the functions of every class table of a tolua++ package opened into the
// globals (for the module packages of the toolkit; repeated calls skip guarded functions).
SG_EXPORT void sgLuaGuardClassTables(lua_State *L);

#endif
