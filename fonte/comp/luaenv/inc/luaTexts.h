#ifndef LUATEXTS_H
#define LUATEXTS_H

#include "luaenvExport.h"

#include <lua.hpp>

#include <cstddef>

struct LuaHostChargeKey;

// Texts a script hands to C++ (the generated bindings' string arguments and the helpers' own
// reads). Each is copied by the callee, so each is charged to the run's budget by its bytes, and
// none is longer than any field can use: units, names, titles, labels, fonts and the texts of
// text areas stay far below 64 KiB; a longer text is refused before a byte of it is copied.
constexpr size_t kLuaMaxArgumentText = size_t(64) * 1024;

// Returns 1 for an argument that is no string or a string within the limit (its bytes charged);
// otherwise raises "Texto longo demais ..." or ends the run on its budget. It longjmps: call it
// before anything with a destructor is alive in the calling function.
LUAENV_EXPORT int luaCheckTextArgument(lua_State *L, int arg);

// The check of a setter's text (`setter` names the binding): C++ keeps it in place of the text
// the setter gave the same object (argument 1) with the same other arguments, so only the
// difference counts against the memory cap. Its copy costs instructions as any text's.
LUAENV_EXPORT int luaCheckSetterText(const char *setter, lua_State *L, int arg);

// A text C++ reads from Lua outside a binding's call (a source's title, a field of a table, an
// error's text), where nothing may raise: its length kept to the limit (the start of a longer
// text is used), charged as luaCheckTextArgument charges (in place of what `replaced` had, when
// given); a run past its budget or cap ends at its next hook or call.
LUAENV_EXPORT size_t luaChargeTextRead(lua_State *L, size_t length, const LuaHostChargeKey *replaced = nullptr);

// What a toolkit object keeps besides itself (its styles, scale, lists): a few KiB (an axis
// made from a script holds about 7 KiB in all).
constexpr size_t kLuaHostObjectBytes = 8192;

// An object a binding makes for the script (with new) counts against the state's memory cap by
// its size and kLuaHostObjectBytes. Never raises (the binding's locals are alive): past the cap
// the run ends at its next allocation or hook.
LUAENV_EXPORT void luaChargeHostObject(lua_State *L, size_t bytes);

#endif
