#ifndef SGLUAMODULE_H
#define SGLUAMODULE_H

#include "sgExport.h"

#include <string>
#include <vector>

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

// True for a bound function that only reads (the list every binding's guard consults): every
// other function is refused while the state is read-only (sgReadOnly.h).
SG_EXPORT bool sgLuaOnlyReads(const char *className, const char *function);

// The calls other than constructors that take ownership of an argument or add it as a child, as
// "Class:function" (the guard refuses one given its receiver or an object that holds it).
SG_EXPORT std::vector<std::string> sgLuaOwningCalls();

// What the guarded functions of every state did on the calling thread so far: the calls, and
// the objects that constructors made. Differences between two readings count what a script asked
// of the toolkit (the work its bindings did), independently of the machine's speed.
struct SgLuaModuleCalls
{
    unsigned long long calls = 0;
    unsigned long long made = 0;
    // Part records looked at to forget the one of an address a new object reuses.
    unsigned long long partsWalked = 0;
};
SG_EXPORT SgLuaModuleCalls sgLuaModuleCalls();

// Registers the module's type names (each with its const twin); called by openSgLuaModule.
SG_EXPORT void registerSgLuaTypes(lua_State *L);

// Opens the well-log module (the Sgl classes and the IHC_ constants) and returns 1; the stack is
// left as it was. Its classes derive from the Sg module's: open that one first. Its functions
// run through the same guard; a column index outside the shown columns raises a Lua error.
SG_EXPORT int openSglLuaModule(lua_State *L);
SG_EXPORT void registerSglLuaTypes(lua_State *L);

// Puts the guard around the functions of every class table of a tolua++ package opened into the
// globals (for the module packages of the toolkit; repeated calls skip guarded functions).
SG_EXPORT void sgLuaGuardClassTables(lua_State *L);
// Out of scripts' reach (called by sgLuaGuardClassTables): every class metatable of the registry
// and the globals' metatable get a `__metatable` field (getmetatable gives "toolkit"); their
// event functions refuse a value whose metatable does not hold them, an object's index gives no
// internal field (events, ".collector", "tolua_ubox"), and the collectors are Lua's collector's
// alone. The style and template profiles also put a read-only proxy in each class table's place.
SG_EXPORT void sgLuaProtectMetatables(lua_State *L);
// Puts a read-only proxy in the place of every class table among the globals (the template and
// style profiles do; a module opened later publishes its class tables again).
SG_EXPORT void sgLuaHideClassTables(lua_State *L);

// Takes an object that Lua owns out of Lua: returns its address when the value at index is an
// object of the type (or a derived type) that Lua owns, else null. The caller then owns it and
// the Lua value reads as a freed object.
SG_EXPORT void *sgLuaTakeObject(lua_State *L, int index, const char *type);

// Marks the object at index as made by a script and held by nobody, so that its `delete` is
// allowed (for objects that native constructors outside the class tables make).
SG_EXPORT void sgLuaMarkFree(lua_State *L, int index);

// The host (a display's session) deletes this object: Lua's collector never takes it, not even
// after the toolkit objects that used it let it go, and a script's `delete` is refused.
SG_EXPORT void sgLuaHostOwns(lua_State *L, const void *object);

// The host takes the toolkit object or value at index to delete it itself (a display's pool or
// kept objects): false, and nothing changed, unless the script may hand it to an owner by the
// rule of the module's owner-taking calls (not a value a getter returned, not given or kept by
// another). Once taken it is given: out of Lua's collection and refused by every later
// owner-taking call; held by the host and refused by `delete` too, unless the host observes it
// and lets the script delete it (scriptMayDelete).
SG_EXPORT bool sgLuaHostTakes(lua_State *L, int index, bool scriptMayDelete = false);
// The same test without the taking (for an object the host may delete later, when nobody else
// holds it then).
SG_EXPORT bool sgLuaMayHandOver(lua_State *L, int index);

// A fresh object the host made, at an address whose earlier object an owner may have freed out
// of the module's sight: the address carries no mark of that earlier object.
SG_EXPORT void sgLuaFreshObject(lua_State *L, const void *object);

// Openers of the sandbox profiles (registered with SandboxedLuaEnv when sg is loaded):
// - style: the module with `new` making objects that Lua owns (a part handed to a style leaves
//   Lua's ownership, so whatever a text drops is collected), no `delete`, no `tolua`;
// - template: the Sg module and the well-log module without `saveChangesToFile`, with
//   `tolua.cast` limited to classes the object inherits and without the ownership and peer
//   functions of `tolua`.
SG_EXPORT void sgLuaOpenStyleProfile(lua_State *L);
SG_EXPORT void sgLuaOpenTemplateProfile(lua_State *L);
// Undoes what a style text did to the class tables it could reach (style states only).
SG_EXPORT void sgLuaRestoreStyleClasses(lua_State *L);

#endif
