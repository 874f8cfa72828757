#include "sgLuaModule.h"
#include "sgLuaStackCheck.h"

#define SG_LUA_BIND_NO_MACROS
#include "sgLuaBind.h"
#undef SG_LUA_BIND_NO_MACROS

#include "callStack.h"
#include "luaEnv.h"
#include "luaSandbox.h"
#include "sgColorGradient.h"
#include "sgObject.h"
#include "sgPlotArea.h"
#include "sgReadOnly.h"
#include "sgUserLegendItem.h"
#include "sg_tolua.h"
#include "sgl_tolua.h"
#include "sglLayersArea.h"

#include <lua.hpp>
#include <tolua++.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// What the guarded functions did on this thread (sgLuaModuleCalls).
thread_local SgLuaModuleCalls sgLuaModuleCounted;

// Upvalues of a guarded function.
enum SgLuaModuleUpvalue { SgLuaModuleOriginal = 1, SgLuaModuleFlags, SgLuaModuleClass, SgLuaModuleName, SgLuaModuleRow };

enum SgLuaModuleFlag {
    SgLuaModuleConstructor = 0x1,
    SgLuaModuleDelete = 0x2,
    // The call only reads: the one kind allowed while the state is read-only (sgReadOnly.h).
    SgLuaModuleReads = 0x4,
    // The call keeps the values given to it (a style, a gradient) without owning them.
    SgLuaModuleKeeps = 0x8,
    // The call hands arguments to an owner (its row of sgLuaModuleTransfers is an upvalue).
    SgLuaModuleTransfers = 0x10
};

// Calls that hand object arguments to an owner, when their owns argument is true (0: always;
// absent: the default). The constructors' entries hold for new, new_local and the call form.
// A given value is the owner's: it is refused by every later owner-taking call, and reads as
// freed once its owner frees it (a toolkit object is watched; any other value reads as a part of
// the owner, found again by the getter named, of the object made or of argument 1).
struct SgLuaModuleTransfer
{
    const char *className;
    const char *function;
    int arguments[3];
    int owns;
    bool ownsDefault;
    const char *getters[3];
    // Only a value Lua made and nobody holds (the values of style texts).
    bool strict;
};

const SgLuaModuleTransfer sgLuaModuleTransfers[] = {
    {"SgStyle", "new", {2, 3, 4}, 0, true, {"pen", "brush", "font"}, true},
    {"SgMarkStyle", "new", {5, 6, 7}, 0, true, {"pen", "brush", "font"}, true},
    {"SgLineSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SgPointSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SgPairSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SgHistSeries", "new", {3, 0, 0}, 5, false, {}, false},
    {"SgPieSeries", "new", {3, 0, 0}, 5, false, {}, false},
    {"SgRoseSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SglLitoHistSeries", "new", {3, 0, 0}, 5, false, {}, false},
    {"SglWellSymbolSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SglIhcSymbolSeries", "new", {3, 0, 0}, 4, false, {}, false},
    {"SgPlotArea", "new", {8, 9, 0}, 10, false, {}, false},
    {"SgAxeArea", "new", {8, 0, 0}, 9, false, {}, false},
    {"SgAxe", "new", {8, 0, 0}, 0, true, {}, false},
    {"SgPlotArea", "addSeries", {2, 0, 0}, 4, false, {}, false},
    {"SgPlotArea", "addXObject", {2, 0, 0}, 3, true, {}, false},
    {"SgPlotArea", "addYObject", {2, 0, 0}, 4, true, {}, false},
    {"SgPlotArea", "addXYObject", {2, 0, 0}, 0, true, {}, false},
    {"SgPlotArea", "addFreeObject", {2, 0, 0}, 4, true, {}, false},
    {"SgPlotArea", "addRegularAxes", {2, 3, 0}, 4, true, {}, false},
    {"SgPieArea", "addSeries", {2, 0, 0}, 3, true, {}, false},
    {"SgColorScale", "new", {2, 0, 0}, 3, false, {"gradient"}, false},
    {"SgColorScale", "setGradient", {2, 0, 0}, 3, false, {"gradient"}, false},
    {"SgPointSeries", "setColorScale", {2, 0, 0}, 3, true, {"colorScale"}, false},
    {"SgLineSeries", "setPalette", {2, 0, 0}, 3, false, {"palette"}, false},
    {"SgLineSeriesFillObject", "setStylerObject", {2, 0, 0}, 3, true, {"stylerObject"}, false},
    {"SgFixedScale", "new", {2, 0, 0}, 3, false, {}, false},
    {"SgErrorBar", "new", {4, 5, 0}, 6, false, {}, false},
    {"SgLegendArea", "addItem", {2, 0, 0}, 0, true, {}, false},
    {"SgUserLegendItem", "new", {2, 0, 0}, 4, false, {"@userStyle"}, false},
    {"SglLitoArea", "new", {9, 10, 0}, 11, false, {}, false},
    {"SglIhcArea", "new", {9, 0, 0}, 10, false, {}, false},
    {"SglLayersArea", "new", {9, 10, 0}, 11, false, {}, false},
    {"SglLayersArea", "addStyle", {3, 0, 0}, 0, true, {"@layerStyle"}, false},
};

// Registry key of the weak-keyed set of objects that Lua made and nobody else holds (true; false
// once held or freed).
const char sgLuaModuleFreeKey[] = "sg.lua.freestanding";
// Registry key of the values that getters returned: partOf[part] = {owner, getter, arguments...}.
// The owner is the object the getter was called on (a reachable part keeps it alive); the getter
// (the unguarded function) and its further arguments find the part again. Weak keys.
const char sgLuaModulePartOfKey[] = "sg.lua.partof";
// The addresses parts were noted at (address -> true, kept strong: an entry outlives its part
// until an object made at its address looks, so it only ever sends one look too many): a new
// object looks for a stale record only where one may be, not through every live part.
const char sgLuaModuleNotedAtKey[] = "sg.lua.notedat";
// Registry key of the parts noted for each owner: partsOf[owner] = {[part] = true}, both weak
// keys. A set may still hold a part whose record was cleared or now names another owner: its
// record decides. Found without a walk over every live part (a script that builds and frees
// plots leaves thousands of them until the collector runs, and each free walked them all).
const char sgLuaModulePartsOfKey[] = "sg.lua.partsof";
// Registry key of the weak-keyed set of values (not toolkit objects) handed to an owner.
const char sgLuaModuleGivenKey[] = "sg.lua.given";
// Registry key of the weak-keyed set of toolkit objects a getter returned that the script
// neither made nor Lua owns: another object's (a series' own wrapped source), never given.
const char sgLuaModuleReachedKey[] = "sg.lua.reached";

int sgLuaModuleGuard(lua_State *L);
bool sgLuaModuleIsConstructor(const char *function);

// Registry key of the metatable the module's weak-keyed tables share: an owner's set of parts,
// made per owner, makes no metatable of its own.
const char sgLuaModuleWeakKeysKey[] = "sg.lua.weakkeys";

// Pushes the registry table under key, made on first use with the given weak mode.
// Gives the table at the top the weak mode.
void sgLuaModuleMakeWeak(lua_State *L, const char *mode)
{
    SG_LUA_STACK(L, 0);
    if (std::strcmp(mode, "k") != 0) {
        lua_newtable(L);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        return;
    }
    sgLuaGetRegistryTable(L, sgLuaModuleWeakKeysKey);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        sgLuaPushRegistryTable(L, sgLuaModuleWeakKeysKey);
        lua_pushliteral(L, "k");
        lua_setfield(L, -2, "__mode");
    }
    lua_setmetatable(L, -2);
}

void sgLuaModulePushWeak(lua_State *L, const char *key, const char *mode)
{
    SG_LUA_STACK(L, 1);
    sgLuaGetRegistryTable(L, key);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    sgLuaPushRegistryTable(L, key);
    sgLuaModuleMakeWeak(L, mode);
}

void sgLuaModulePushFreeSet(lua_State *L)
{
    SG_LUA_STACK(L, 1);
    sgLuaModulePushWeak(L, sgLuaModuleFreeKey, "k");
}

void sgLuaModuleSetFree(lua_State *L, int index, bool free)
{
    SG_LUA_STACK(L, 0);
    if (unsigned *marks = sgLuaBoxMarks(L, index)) {
        *marks = free ? *marks | SgLuaBoxFree : *marks & ~SgLuaBoxFree;
        return;
    }
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    sgLuaModulePushFreeSet(L);
    lua_pushvalue(L, index);
    if (!free) {
        // An absent key is not added (see sgLuaRawClear).
        lua_rawget(L, -2);
        const bool present = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        if (!present) {
            lua_pop(L, 1);
            return;
        }
        lua_pushvalue(L, index);
    }
    // A value no longer free reads false until its userdata goes: the key stays in the set, which
    // a removal and the next key's insertion would make Lua rebuild far more often.
    lua_pushboolean(L, free ? 1 : 0);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

bool sgLuaModuleIsFree(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    if (const unsigned *marks = sgLuaBoxMarks(L, index))
        return (*marks & SgLuaBoxFree) != 0;
    sgLuaModulePushFreeSet(L);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const bool free = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return free;
}

// True when the collector will free the object of the userdata (tolua++'s "tolua_gc" entry).
bool sgLuaModuleIsLuaOwned(lua_State *L, void *object)
{
    SG_LUA_STACK(L, 0);
    sgLuaPushCollected(L);
    bool owned = false;
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        owned = !lua_isnil(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return owned;
}

// Pushes the part record of the userdata at index, or nil.
void sgLuaModulePushPartRecord(lua_State *L, int index)
{
    SG_LUA_STACK(L, 1);
    if (const unsigned *marks = sgLuaBoxMarks(L, index); marks && !(*marks & SgLuaBoxNoted)) {
        lua_pushnil(L);
        return;
    }
    sgLuaGetRegistryTable(L, sgLuaModulePartOfKey);
    if (!lua_istable(L, -1))
        return;
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

// The full userdata of a toolkit object at index (its slot), or null.
void **sgLuaModuleSlot(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void *))
        return nullptr;
    return static_cast<void **>(lua_touserdata(L, index));
}

// Records the userdata at part (a value a getter returned) as a part of the userdata at owner,
// found again by the call of the function at getter with owner and the arguments first..last
// (absolute indexes).
void sgLuaModuleNotePart(lua_State *L, int owner, int part, int getter, int first, int last)
{
    SG_LUA_STACK(L, 0);
    if (unsigned *marks = sgLuaBoxMarks(L, part))
        *marks |= SgLuaBoxNoted;
    if (void **slot = sgLuaModuleSlot(L, part); slot && *slot) {
        sgLuaPushRegistryTable(L, sgLuaModuleNotedAtKey);
        lua_pushlightuserdata(L, *slot);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    sgLuaModulePushWeak(L, sgLuaModulePartOfKey, "k");
    lua_pushvalue(L, part);
    lua_createtable(L, 2 + (last >= first ? last - first + 1 : 0), 0);
    lua_pushvalue(L, owner);
    lua_rawseti(L, -2, 1);
    lua_pushvalue(L, getter);
    lua_rawseti(L, -2, 2);
    for (int a = first, i = 3; a <= last; ++a, ++i) {
        lua_pushvalue(L, a);
        lua_rawseti(L, -2, i);
    }
    lua_rawset(L, -3);
    lua_pop(L, 1);
    sgLuaModulePushWeak(L, sgLuaModulePartsOfKey, "k");
    lua_pushvalue(L, owner);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        // Room for a style's pen, brush and font: a set grown from empty is rebuilt at each of
        // its first keys.
        lua_createtable(L, 0, 4);
        sgLuaModuleMakeWeak(L, "k");
        lua_pushvalue(L, owner);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, part);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void sgLuaModuleForget(lua_State *L, int index);

// The parts recorded for the userdata at index read as freed objects too (and theirs in turn):
// the parts noted for it whose record still names it as their owner.
void sgLuaModuleForgetParts(lua_State *L, int index, int depth)
{
    SG_LUA_STACK(L, 0);
    if (depth > 8 || !lua_checkstack(L, 10))
        return;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    sgLuaGetRegistryTable(L, sgLuaModulePartOfKey);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    const int table = lua_gettop(L);
    sgLuaGetRegistryTable(L, sgLuaModulePartsOfKey);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    if (!lua_istable(L, -1)) {
        lua_settop(L, table - 1);
        return;
    }
    const int noted = lua_gettop(L);
    lua_newtable(L);
    const int found = lua_gettop(L);
    int n = 0;
    lua_pushnil(L);
    while (lua_next(L, noted)) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        lua_rawget(L, table);
        bool ofIt = false;
        if (lua_istable(L, -1)) {
            lua_rawgeti(L, -1, 1);
            ofIt = lua_rawequal(L, -1, index) != 0;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (ofIt) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, found, ++n);
        }
    }
    // The owner is forgotten with its parts: its set goes.
    sgLuaGetRegistryTable(L, sgLuaModulePartsOfKey);
    lua_pushvalue(L, index);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, found, i);
        const int part = lua_gettop(L);
        sgLuaModuleForgetParts(L, part, depth + 1);
        sgLuaModuleForget(L, part);
        lua_pop(L, 1);
    }
    lua_settop(L, table - 1);
}

// Registry key of the closure below.
const char sgLuaModuleCallCaughtKey[] = "sg.lua.callcaught";

// Calls the unguarded function given as argument 1 with the arguments after it; an exception it
// raises becomes a Lua error (after the catch: longjmp must not leave a handler).
int sgLuaModuleCallCaught(lua_State *L)
{
    const lua_CFunction function = lua_tocfunction(L, 1);
    lua_remove(L, 1);
    int results = -1;
    try {
        if (function)
            results = function(L);
    } catch (...) {
        results = -1;
    }
    if (results < 0)
        return luaL_error(L, "the getter failed");
    return results;
}

// True while the value at index (a full userdata) is what its getter gives: its owner lives
// (and, when the owner is a part itself, is still what its own getter gives) and the getter,
// asked again, answers the same object. A part that no longer is is forgotten (it then reads as
// a freed object): its owner freed it, with itself or by replacing it.
bool sgLuaModulePartHolds(lua_State *L, int index, int depth)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot)
        return false;
    if (!lua_checkstack(L, 24))
        return true;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    const int top = lua_gettop(L);
    sgLuaModulePushPartRecord(L, index);
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        return true;
    }
    const int record = lua_gettop(L);
    lua_rawgeti(L, record, 1);
    const int owner = lua_gettop(L);
    void **ownerSlot = sgLuaModuleSlot(L, owner);
    bool holds = ownerSlot && *ownerSlot && (depth > 8 || sgLuaModulePartHolds(L, owner, depth + 1));
    if (holds) {
        // One closure per state: a new one at each check was an allocation for the collector.
        sgLuaGetRegistryTable(L, sgLuaModuleCallCaughtKey);
        if (!lua_iscfunction(L, -1)) {
            lua_pop(L, 1);
            lua_pushcfunction(L, sgLuaModuleCallCaught);
            lua_pushlightuserdata(L, const_cast<char *>(sgLuaModuleCallCaughtKey));
            lua_pushvalue(L, -2);
            lua_rawset(L, LUA_REGISTRYINDEX);
        }
        lua_rawgeti(L, record, 2);
        lua_pushvalue(L, owner);
        int arguments = 1;
        const int count = int(lua_objlen(L, record));
        for (int i = 3; i <= count && arguments < 16; ++i, ++arguments)
            lua_rawgeti(L, record, i);
        holds = lua_pcall(L, arguments + 1, 1, 0) == 0;
        if (holds) {
            void **found = sgLuaModuleSlot(L, -1);
            holds = found && *found == *slot;
        }
    }
    lua_settop(L, top);
    if (!holds) {
        sgLuaModuleForgetParts(L, index, depth);
        sgLuaModuleForget(L, index);
    }
    return holds;
}

// Pushes the table tolua++ keeps from address to userdata for the class of the userdata at
// index (or its common one), or nil.
void sgLuaModulePushBoxes(lua_State *L, int index)
{
    SG_LUA_STACK(L, 1);
    if (!lua_getmetatable(L, index)) {
        lua_pushnil(L);
        return;
    }
    lua_getfield(L, -1, "tolua_ubox");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_getfield(L, LUA_REGISTRYINDEX, "tolua_ubox");
    }
    lua_remove(L, -2);
}

// The userdata at index leaves tolua's table of userdata by address, unless another object
// lives at the address by now with a userdata of its own.
static void sgLuaModuleLeaveBoxes(lua_State *L, int index, void *object)
{
    sgLuaModulePushBoxes(L, index);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        const bool ours = lua_rawequal(L, -1, index) != 0;
        lua_pop(L, 1);
        if (ours) {
            lua_pushlightuserdata(L, object);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
}

// The userdata of a freed object: no collector, out of the one-userdata-per-address table (a new
// object at that address gets a fresh userdata without the old script fields), no part record,
// null address.
void sgLuaModuleForget(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot)
        return;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void *object = *slot;
    // A part was never Lua's: whatever Lua owns at its address now is another object.
    sgLuaModulePushPartRecord(L, index);
    const bool part = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!part)
        sgLuaReleaseOwnership(L, object);
    sgLuaModuleLeaveBoxes(L, index, object);
    sgLuaModuleSetFree(L, index, false);
    if (part) {
        sgLuaGetRegistryTable(L, sgLuaModulePartOfKey);
        lua_pushvalue(L, index);
        lua_pushnil(L);
        lua_rawset(L, -3);
        lua_pop(L, 1);
        if (unsigned *marks = sgLuaBoxMarks(L, index))
            *marks &= ~SgLuaBoxNoted;
    }
    *slot = nullptr;
}

void sgLuaModuleClearEntry(lua_State *L, const char *key, int index);

// The userdata at index named an object that went out of the module's sight; a new object lives
// at its address now: the old userdata reads as freed (with its parts) and leaves the address. The
// collector's entry at the address is the new object's and stays.
void sgLuaModuleForgetStale(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || !lua_checkstack(L, 4))
        return;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void *object = *slot;
    sgLuaModuleForgetParts(L, index, 0);
    sgLuaModuleLeaveBoxes(L, index, object);
    sgLuaModuleSetFree(L, index, false);
    sgLuaModuleClearEntry(L, sgLuaModulePartOfKey, index);
    sgLuaModuleClearEntry(L, sgLuaModuleGivenKey, index);
    sgLuaModuleClearEntry(L, sgLuaModuleReachedKey, index);
    if (unsigned *marks = sgLuaBoxMarks(L, index))
        *marks = 0;
    *slot = nullptr;
}

// A constructor's result whose push found the userdata of an earlier object at the new object's
// address (freed by an owner out of the module's sight): that userdata reads as freed, and the
// result is a userdata of its own, in the address's place.
void sgLuaModuleRenewResult(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || !lua_checkstack(L, 8))
        return;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void *object = *slot;
    const int top = lua_gettop(L);
    if (!lua_getmetatable(L, index))
        return;
    const int metatable = lua_gettop(L);
    sgLuaModulePushBoxes(L, index);
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        return;
    }
    const int boxes = lua_gettop(L);
    sgLuaModuleForgetStale(L, index);
    *static_cast<SgLuaBox *>(lua_newuserdata(L, sizeof(SgLuaBox))) = SgLuaBox{object, kSgLuaBoxTag, 0};
    lua_pushvalue(L, metatable);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, TOLUA_NOPEER);
    lua_setfenv(L, -2);
    lua_pushlightuserdata(L, object);
    lua_pushvalue(L, -2);
    lua_rawset(L, boxes);
    lua_replace(L, index);
    lua_settop(L, top);
}

int sgLuaModuleRaise(lua_State *L, const char *function, const char *text)
{
    return luaL_error(L, "error in function '%s'.\n     %s", function, text);
}

// Removes the userdata at index from the registry table under key, when both are there (an
// absent key is not added).
void sgLuaModuleClearEntry(lua_State *L, const char *key, int index)
{
    SG_LUA_STACK(L, 0);
    if (unsigned *marks = sgLuaBoxMarks(L, index)) {
        // A given mark lives in the box alone; a part record only where the box says one may be.
        const unsigned mark = key == sgLuaModuleGivenKey ? SgLuaBoxGiven | SgLuaBoxGivenByHost : SgLuaBoxNoted;
        const bool inTable = key != sgLuaModuleGivenKey && (*marks & SgLuaBoxNoted);
        *marks &= ~mark;
        if (!inTable)
            return;
    }
    sgLuaGetRegistryTable(L, key);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        lua_rawget(L, -2);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (present) {
            lua_pushvalue(L, index);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
}

// The userdata at index, just pushed, may be that of a value freed without Lua's knowing (with
// an owner the host freed), whose address now holds another object: a part that no longer holds
// gives way to a fresh userdata of the object. A new object is nobody's part and given to nobody
// yet, whatever the earlier one at its address was (its userdata outlives it until collected).
// fresh: the userdata was made by the call itself (sgLuaMadeSince), in no record yet.
void sgLuaModuleFreshResult(lua_State *L, int index, bool made, bool fresh)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || fresh || !lua_checkstack(L, 4))
        return;
    if (made) {
        sgLuaModuleClearEntry(L, sgLuaModulePartOfKey, index);
        sgLuaModuleClearEntry(L, sgLuaModuleGivenKey, index);
        return;
    }
    sgLuaModulePushPartRecord(L, index);
    const bool part = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!part)
        return;
    void *object = *slot;
    lua_pushstring(L, tolua_typename(L, index));
    lua_remove(L, -2);
    const int type = lua_gettop(L);
    if (!sgLuaModulePartHolds(L, index, 0)) {
        tolua_pushusertype(L, object, lua_tostring(L, type));
        lua_replace(L, index);
    }
    lua_settop(L, type - 1);
}

// Records the value at index, returned by the guarded function called on the object at 1 with
// the given number of arguments, as a part of that object, unless it is known otherwise: Lua's
// or the script's own, kept for a keeper, the host's, one of the toolkit's shared gradients.
void sgLuaModuleNoteResult(lua_State *L, int index, int arguments)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || lua_rawequal(L, index, 1) || !lua_checkstack(L, 4))
        return;
    const void *value = *slot;
    sgLuaModulePushPartRecord(L, index);
    const bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (known || sgLuaModuleIsLuaOwned(L, *slot) || sgLuaModuleIsFree(L, index) || sgLuaKeptFor(L, value)
        || sgLuaMarkedHeld(L, value) || value == SgColorGradient::defaultGradient()
        || value == SgColorGradient::defaultSequence())
        return;
    lua_pushvalue(L, lua_upvalueindex(SgLuaModuleOriginal));
    sgLuaModuleNotePart(L, 1, index, lua_gettop(L), 2, arguments);
    lua_pop(L, 1);
}

// Finders of values given to owners without a getter of their own in the module (names with an
// at sign in the table above): (owner, further arguments of the call) -> the value, or nil.
int sgLuaModuleUserItemStyle(lua_State *L)
{
    SG_LUA_STACK(L, 1);
    const auto *item = static_cast<const SgUserLegendItem *>(tolua_tousertype(L, 1, nullptr));
    tolua_pushusertype(L, item ? item->userStyle() : nullptr, "SgStyle");
    return 1;
}

int sgLuaModuleLayerStyle(lua_State *L)
{
    SG_LUA_STACK(L, 1);
    const auto *area = static_cast<const SglLayersArea *>(tolua_tousertype(L, 1, nullptr));
    int key = 0;
    const bool valid = sgLuaIndex(lua_tonumber(L, 2), &key);
    tolua_pushusertype(L, area && valid ? area->styleFor(key) : nullptr, "SgStyle");
    return 1;
}

// The further arguments a finder takes (first..last of the call's arguments), by name.
struct SgLuaModuleFinder
{
    const char *name;
    lua_CFunction find;
    int first, last;
};
const SgLuaModuleFinder sgLuaModuleFinders[] = {
    {"@userStyle", sgLuaModuleUserItemStyle, 1, 0},
    {"@layerStyle", sgLuaModuleLayerStyle, 2, 2},
};

// True when the getter finds the owner's one value of its kind (a finder that takes further
// arguments, a key, finds one of many).
bool sgLuaModuleOnePlace(const char *getter)
{
    if (getter[0] != '@')
        return true;
    for (const SgLuaModuleFinder &finder : sgLuaModuleFinders)
        if (!std::strcmp(finder.name, getter))
            return finder.last < finder.first;
    return false;
}

int sgLuaModuleTransferRow(const char *className, const char *function)
{
    const bool constructor = sgLuaModuleIsConstructor(function);
    const char *name = constructor ? "new" : function;
    // Every function of every class of each new state asks: the first character tells most rows
    // apart without a compare.
    for (size_t i = 0; i < sizeof sgLuaModuleTransfers / sizeof sgLuaModuleTransfers[0]; ++i) {
        const SgLuaModuleTransfer &row = sgLuaModuleTransfers[i];
        if (row.function[0] == name[0] && !std::strcmp(row.function, name) && !std::strcmp(row.className, className))
            return int(i);
    }
    return -1;
}

// True when the script may hand the value at index to an owner: nobody holds or keeps it and no
// getter returned it (strict: Lua made it and owns it, or a script made it for nobody else).
// The toolkit's shared gradients are never owned: the call borrows them.
bool sgLuaModuleMayGive(lua_State *L, int index, bool strict)
{
    SG_LUA_STACK(L, 0);
    void *object = *sgLuaModuleSlot(L, index);
    if (!object || object == SgColorGradient::defaultGradient() || object == SgColorGradient::defaultSequence())
        return true;
    sgLuaModulePushPartRecord(L, index);
    const bool part = lua_istable(L, -1);
    lua_pop(L, 1);
    if (part || sgLuaGivenWatched(L, object) || sgLuaKeptFor(L, object) || sgLuaMarkedLent(L, object))
        return false;
    if (const unsigned *marks = sgLuaBoxMarks(L, index)) {
        if (*marks & (SgLuaBoxGiven | SgLuaBoxGivenByHost | SgLuaBoxReached))
            return false;
        return !strict || (*marks & SgLuaBoxFree) || sgLuaModuleIsLuaOwned(L, object);
    }
    for (const char *key : {sgLuaModuleGivenKey, sgLuaModuleReachedKey}) {
        sgLuaGetRegistryTable(L, key);
        bool marked = false;
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, index);
            lua_rawget(L, -2);
            marked = lua_toboolean(L, -1) != 0;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (marked)
            return false;
    }
    return !strict || sgLuaModuleIsFree(L, index) || sgLuaModuleIsLuaOwned(L, object);
}

// The value at index (not a toolkit object) is given: no owner-taking call takes it again. The
// host's (it frees them after the graphic) are told apart: a holder that only keeps a value may
// use them.
void sgLuaModuleMarkGiven(lua_State *L, int index, bool host = false)
{
    SG_LUA_STACK(L, 0);
    if (unsigned *marks = sgLuaBoxMarks(L, index)) {
        *marks = (*marks & ~(SgLuaBoxGiven | SgLuaBoxGivenByHost)) | (host ? SgLuaBoxGivenByHost : SgLuaBoxGiven);
        return;
    }
    sgLuaModulePushWeak(L, sgLuaModuleGivenKey, "k");
    lua_pushvalue(L, index);
    if (host)
        lua_pushinteger(L, 2);
    else
        lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// The mark of the value at index in the table of given values (nil when not given).
int sgLuaModuleGivenMark(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    if (const unsigned *marks = sgLuaBoxMarks(L, index))
        return (*marks & SgLuaBoxGiven) ? LUA_TBOOLEAN : (*marks & SgLuaBoxGivenByHost) ? LUA_TNUMBER : LUA_TNIL;
    sgLuaGetRegistryTable(L, sgLuaModuleGivenKey);
    int type = LUA_TNIL;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        lua_rawget(L, -2);
        type = lua_type(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return type;
}

// The values a call handed to an owner (the object at owner: the one made, or argument 1) are
// the owner's from now on.
void sgLuaModuleGiven(lua_State *L, const SgLuaModuleTransfer *transfer, int arguments, int owner)
{
    SG_LUA_STACK(L, 0);
    const auto given = [&](int p) -> void ** {
        void **slot = p > 0 && p <= arguments ? sgLuaModuleSlot(L, p) : nullptr;
        const bool shared = slot && (*slot == SgColorGradient::defaultGradient() || *slot == SgColorGradient::defaultSequence());
        return slot && *slot && !shared ? slot : nullptr;
    };
    // Out of Lua's collection first, every value (that allocates nothing): the owner has them.
    for (int p : transfer->arguments)
        if (void **slot = given(p)) {
            sgLuaReleaseOwnership(L, *slot);
            sgLuaForgetMade(L, *slot);
            if (transfer->strict)
                sgLuaModuleSetFree(L, p, false);
        }
    for (size_t i = 0; i < 3; ++i) {
        const int p = transfer->arguments[i];
        void **slot = given(p);
        if (!slot)
            continue;
        // A toolkit object reads as freed when its owner frees it (watched), and is given and
        // held until then.
        if (sgLuaGiveWatched(L, p)) {
            sgLuaMarkHeld(L, *slot);
            continue;
        }
        // Any other value is not given twice.
        sgLuaModuleMarkGiven(L, p);
        const char *getter = transfer->getters[i];
        // What it counts against the cap goes with its owner, or when the owner takes another
        // into its place.
        if (LuaEnv *env = LuaEnv::fromState(L))
            if (void **by = sgLuaModuleSlot(L, owner); by && *by)
                env->adoptHostObject(*by, *slot, getter && sgLuaModuleOnePlace(getter) ? int(i) : -1);
        // Read as a part of the owner, found again by its getter (the unguarded function).
        if (!getter || !sgLuaModuleSlot(L, owner))
            continue;
        if (getter[0] == '@') {
            for (const SgLuaModuleFinder &finder : sgLuaModuleFinders)
                if (!std::strcmp(finder.name, getter)) {
                    lua_pushcfunction(L, finder.find);
                    sgLuaModuleNotePart(L, owner, p, lua_gettop(L), finder.first, std::min(finder.last, arguments));
                    lua_pop(L, 1);
                }
            continue;
        }
        if (!lua_getmetatable(L, owner))
            continue;
        lua_getfield(L, -1, getter);
        if (lua_iscfunction(L, -1) && lua_tocfunction(L, -1) == sgLuaModuleGuard)
            lua_getupvalue(L, -1, SgLuaModuleOriginal);
        else
            lua_pushnil(L);
        if (lua_iscfunction(L, -1)) {
            sgLuaModuleNotePart(L, owner, p, lua_gettop(L), 1, 0);
        }
        lua_pop(L, 3);
    }
}

// A watched toolkit object a getter returned (index) that the script did not make and Lua does
// not own belongs to another object: no owner-taking call nor the host takes it.
void sgLuaModuleNoteReached(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    void **slot = sgLuaModuleSlot(L, index);
    // What the script owns stays its own, the state's to free: among it a source the host gave
    // to Lua that a series borrows, which the series' getter returns.
    if (!slot || !*slot || sgLuaModuleIsFree(L, index) || sgLuaModuleIsLuaOwned(L, *slot)
        || sgLuaRecordedMade(L, *slot) || !lua_checkstack(L, 4))
        return;
    if (unsigned *marks = sgLuaBoxMarks(L, index)) {
        *marks |= SgLuaBoxReached;
        return;
    }
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    sgLuaModulePushWeak(L, sgLuaModuleReachedKey, "k");
    lua_pushvalue(L, index);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// The toolkit object at index, or null.
const SgObject *sgLuaModuleObjectAt(lua_State *L, int index)
{
    tolua_Error error;
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || !tolua_isusertype(L, index, "const SgObject", 0, &error))
        return nullptr;
    // Every class pushed as an SgObject has SgObject as its first base.
    return static_cast<const SgObject *>(*slot);
}

// True when outer is inner or holds it, through the entries of plot areas (the one toolkit
// object that holds any object, areas among them).
bool sgLuaModuleContains(const SgObject *outer, const SgObject *inner)
{
    std::vector<const SgObject *> next{outer};
    std::unordered_set<const SgObject *> seen;
    while (!next.empty()) {
        const SgObject *object = next.back();
        next.pop_back();
        if (object == inner)
            return true;
        if (!seen.insert(object).second || !object->inherits("SgPlotArea"))
            continue;
        for (const SgPlotArea::Entry &entry : static_cast<const SgPlotArea *>(object)->entries())
            if (entry.object)
                next.push_back(entry.object);
    }
    return false;
}

// The first argument an owning or child-adding call would give to argument 1 (its receiver)
// that is the receiver or holds it, or 0.
int sgLuaModuleCycleArgument(lua_State *L, const SgLuaModuleTransfer &transfer, int arguments)
{
    const SgObject *receiver = sgLuaModuleObjectAt(L, 1);
    if (!receiver)
        return 0;
    for (int p : transfer.arguments) {
        if (p <= 0 || p > arguments)
            continue;
        const SgObject *child = sgLuaModuleObjectAt(L, p);
        if (child && sgLuaModuleContains(child, receiver))
            return p;
    }
    return 0;
}

// The guarded function's name, read where it is used (an error): most calls need it not.
const char *sgLuaModuleGuardName(lua_State *L)
{
    return lua_tostring(L, lua_upvalueindex(SgLuaModuleName));
}

// Nothing with a destructor lives in this frame: the wrapped function and luaL_error leave it
// with longjmp.
int sgLuaModuleGuard(lua_State *L)
{
    const int flags = int(lua_tointeger(L, lua_upvalueindex(SgLuaModuleFlags)));
    ++sgLuaModuleCounted.calls;
    const int arguments = lua_gettop(L);
    tolua_Error error;
    // Read-only while a graphic draws or lays out, or a source or handler runs.
    if (!(flags & SgLuaModuleReads) && SgReadOnlyScope::active())
        return sgLuaModuleRaise(L, sgLuaModuleGuardName(L),
                                "a drawing, a layout or a script's source or handler is running: nothing is changed, "
                                "added, removed, freed or drawn until it returns.\n");
    // A value a getter gave is checked against its owner first: gone with it or replaced, it
    // reads as a freed object.
    // The table of parts is looked up once: most arguments are no part (nothing to check).
    sgLuaGetRegistryTable(L, sgLuaModulePartOfKey);
    if (lua_istable(L, -1)) {
        const int partOf = lua_gettop(L);
        for (int p = 1; p <= arguments && p < 23; ++p) {
            if (lua_type(L, p) != LUA_TUSERDATA)
                continue;
            if (const unsigned *marks = sgLuaBoxMarks(L, p); marks && !(*marks & SgLuaBoxNoted))
                continue;
            lua_pushvalue(L, p);
            lua_rawget(L, partOf);
            const bool part = lua_istable(L, -1);
            lua_pop(L, 1);
            if (part)
                sgLuaModulePartHolds(L, p, 0);
        }
    }
    lua_settop(L, arguments);
    // A freed object is no argument (a reference would reach the operation as a null object).
    for (int p = 2; p <= arguments; ++p) {
        void **slot = sgLuaModuleSlot(L, p);
        if (slot && !*slot) {
            char text[96];
            std::snprintf(text, sizeof text, "argument #%d is a freed object.\n", p);
            return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), text);
        }
    }
    // A value another object owns would be kept while its owner may free it.
    if (flags & SgLuaModuleKeeps)
        for (int p = 2; p <= arguments && p < 23; ++p) {
            if (lua_type(L, p) != LUA_TUSERDATA)
                continue;
            sgLuaModulePushPartRecord(L, p);
            const bool part = lua_istable(L, -1);
            lua_pop(L, 1);
            // A value (not a toolkit object, which is watched) that an owner other than the host
            // took: nobody would tell the keeper of its end.
            if (part || sgLuaModuleGivenMark(L, p) == LUA_TBOOLEAN) {
                char text[128];
                std::snprintf(text, sizeof text, "argument #%d belongs to another object, which frees it: it cannot be kept here.\n", p);
                return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), text);
            }
        }
    if ((flags & SgLuaModuleDelete) && lua_isuserdata(L, 1) && tolua_isusertype(L, 1, lua_tostring(L, lua_upvalueindex(SgLuaModuleClass)), 0, &error)) {
        void *object = *static_cast<void **>(lua_touserdata(L, 1));
        if (object && !sgLuaModuleIsFree(L, 1) && !sgLuaModuleIsLuaOwned(L, object))
            return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), "the object belongs to another object and is freed with it.\n");
        sgLuaSettleKept(L);
        // The host's objects are freed by the host alone. The binding's delete refuses what an
        // owner holds, else lets its keepers go and frees it (sgLuaDelete).
        if (object && sgLuaKeptFor(L, object) && sgLuaMarkedHeld(L, object))
            return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), "the object belongs to another object and is freed with it.\n");
    }
    const SgLuaModuleTransfer *transfer = nullptr;
    if (flags & SgLuaModuleTransfers) {
        transfer = &sgLuaModuleTransfers[lua_tointeger(L, lua_upvalueindex(SgLuaModuleRow))];
        // Owned or only held, a child that is its holder or holds it would be drawn, and freed,
        // inside itself.
        if (!(flags & SgLuaModuleConstructor))
            if (const int p = sgLuaModuleCycleArgument(L, *transfer, arguments)) {
                char text[160];
                std::snprintf(text, sizeof text, "argument #%d is the object itself or holds it: no object holds itself.\n", p);
                return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), text);
            }
        if (transfer->owns > 0 && !(transfer->owns > arguments ? transfer->ownsDefault : lua_toboolean(L, transfer->owns)))
            transfer = nullptr;
    }
    if (transfer)
        for (int p : transfer->arguments) {
            if (p <= 0 || p > arguments || !sgLuaModuleSlot(L, p))
                continue;
            // One object given twice in one call would have two deletes.
            bool twice = false;
            for (int q : transfer->arguments)
                twice = twice || (q > 0 && q < p && q <= arguments && lua_rawequal(L, p, q));
            if (twice || !sgLuaModuleMayGive(L, p, transfer->strict)) {
                char text[160];
                std::snprintf(text, sizeof text, "argument #%d already belongs to another object.\n", p);
                return sgLuaModuleRaise(L, sgLuaModuleGuardName(L), text);
            }
        }

    const lua_CFunction original = lua_tocfunction(L, lua_upvalueindex(SgLuaModuleOriginal));
    const SgLuaPushMark pushes = sgLuaMarkPushes(L);
    // What a constructor charges (the object, the texts it takes) is the object's: given back
    // when it goes.
    LuaEnv *const chargedEnv = (flags & SgLuaModuleConstructor) ? LuaEnv::fromState(L) : nullptr;
    const size_t chargedBefore = chargedEnv ? chargedEnv->hostMemoryUsed() : 0;
    int results = -1;
    char failure[256] = "";
    try {
        results = original(L);
    } catch (const std::exception &e) {
        std::snprintf(failure, sizeof failure, "%s", e.what());
    } catch (...) {
        std::snprintf(failure, sizeof failure, "unknown failure");
    }
    if (results < 0)
        return luaL_error(L, "error in function '%s'.\n     %s\n", sgLuaModuleGuardName(L), failure);

    // What the call handed over and returned is recorded whole (SgLuaRecording): from here to
    // the return nothing raises.
    LuaEnv::beginUnrefusedAllocations(L);
    const bool made = (flags & SgLuaModuleConstructor) && results >= 1 && lua_isuserdata(L, -results);
    // A handle names one object: a new object where a freed one lived gets its own.
    if (made && sgLuaPushFoundOld(L, -results))
        sgLuaModuleRenewResult(L, lua_gettop(L) - results + 1);
    // Recorded before what it took becomes its parts (a record at an address drops the parts of
    // what was there before).
    if (void **slot = made ? sgLuaModuleSlot(L, -results) : nullptr; slot && *slot && chargedEnv) {
        const size_t now = chargedEnv->hostMemoryUsed();
        chargedEnv->recordHostObject(*slot, now > chargedBefore ? now - chargedBefore : 0);
    }
    if (transfer)
        sgLuaModuleGiven(L, transfer, arguments, (flags & SgLuaModuleConstructor) && results >= 1 ? lua_gettop(L) - results + 1 : 1);
    if (made) {
        // What is made in a graphic is drawn within its script's budget.
        if (void **slot = arguments >= 2 ? sgLuaModuleSlot(L, 2) : nullptr;
            slot && *slot && chargedEnv && tolua_isusertype(L, 2, "SgGraphic", 0, &error))
            static_cast<SgGraphic *>(*slot)->noteScript(chargedEnv);
        ++sgLuaModuleCounted.made;
        sgLuaModuleSetFree(L, -results, true);
        // Until an owner takes it, the state frees it when it closes (Lua frees its own).
        if (void **slot = sgLuaModuleSlot(L, -results); slot && *slot && !sgLuaModuleIsLuaOwned(L, *slot))
            sgLuaRecordMade(L, -results);
    }
    {
        const int top = lua_gettop(L);
        void **self = arguments >= 1 && !(flags & (SgLuaModuleConstructor | SgLuaModuleDelete)) ? sgLuaModuleSlot(L, 1)
                                                                                                 : nullptr;
        for (int r = top - results + 1; r <= top; ++r) {
            if (!lua_isuserdata(L, r))
                continue;
            sgLuaModuleFreshResult(L, r, (flags & SgLuaModuleConstructor) != 0, sgLuaMadeSince(L, r, pushes));
            // Toolkit objects and sources are watched; other values are parts of the object asked.
            if (sgLuaWatchResult(L, r)) {
                if (self && *self)
                    sgLuaModuleNoteReached(L, r);
                continue;
            }
            if (!self || !*self)
                continue;
            sgLuaModuleNoteResult(L, r, arguments);
        }
    }
    if (flags & SgLuaModuleDelete) {
        // The script freed it: out of Lua's collection first (that allocates nothing), then its
        // userdata reads as freed, then its parts. A memory error raised by the later steps must
        // not leave the collector a second delete, nor the script a way to the freed object.
        if (void **slot = sgLuaModuleSlot(L, 1); slot && *slot)
            sgLuaReleaseOwnership(L, *slot);
        sgLuaModuleForget(L, 1);
        sgLuaModuleForgetParts(L, 1, 0);
    }
    LuaEnv::endUnrefusedAllocations(L);
    return results;
}

// The functions that only read: every other one changes some object (or draws) and is refused
// while the state is read-only. Not here though they look like readers: a scale's marks, steps
// and formats (they bring the scale's marks up to date, and a fixed scale sets its source's
// current domain, which a series being drawn may share), an axis' automatic limits (it moves its
// scale and back), a header's title and limits styles (made on first use) and the graphic's
// change text (kept in a member); an axis' limits read inside the window as they stand. A name
// here reads in every class that has it. Kept sorted: the lookup is a binary search (checked
// below at compile time).
constexpr const char *sgLuaModuleReaders[] = {
    "align", "alignment", "alpha", "altRingStyle", "altStyle", "altText", "angle", "autoColor", "autoMode", "axe",
    "axeStyle", "b", "backColor", "backupAxe", "beginStyle", "beginStyleWidth", "beginStyleWidthUnit", "bgColor",
    "bottom", "bottomGuide", "bottomGuideline", "bottomMargin", "brush", "className", "clip", "clipBorder",
    "clipToArea", "clipToMargin", "color", "colorMode", "colorScale", "colspan", "columnData",
    "columnDesiredTextSize", "columnFilter", "columnFont", "columnMinimumTextSize", "columnSize", "columnTitle",
    "columnVerticalTitle", "continuous", "cur", "currentDomainLimits", "data", "dataSeries", "desiredTextSize",
    "direction", "domain", "drawAll", "drawMode", "enabled", "endStyle", "endStyleWidth", "endStyleWidthUnit",
    "family", "fgColor", "fillAxe", "fillMode", "fillObject", "fillObjectSeries", "fillStyle", "filter", "filterSrc",
    "firstGuideline", "firstLevel", "fixedColor", "fixedX", "fixedY", "font", "format", "g", "getBackColor",
    "gradient", "group", "hasFixedColor", "hasInteraction", "hasTitles", "hasZ", "height", "horizontalMargin",
    "inherits", "interpolationMode", "inv", "isometricAxes", "itemName", "keepTextInView", "lastLevel", "left", "leftGuideline",
    "level", "limits", "limitsAbove", "limitsOffset", "lineStyle", "log", "majorStyle", "margin", "marginUnit",
    "markStyle", "markerStyle", "minimumTextSize", "minorStyle", "mode", "multiLine", "name", "nameExt", "numColors",
    "numColumns", "numItems", "ownerColspan", "palette", "pattern", "patternTag", "pen", "pos", "r", "range",
    "referenceObject", "right", "rightGuideline", "ringStyle", "scale", "secondGuideline", "selectWholeSeries",
    "series", "showAxes", "showColumnTitles", "showGlobalTitle", "showInLegend", "showMinor", "showTitles", "size",
    "sizeUnit", "skipCount", "spacing", "style", "stylerObject", "stylerSrc", "text", "textBox", "textBoxLimitDir",
    "textBoxLimitEnabled", "textBoxLimitGuideline", "textBoxLimitIsBottomRight", "textBoxLimitSize",
    "textBoxTitleEnabled", "title", "titleAxeSpacing", "titleSize", "top", "topGuideline", "topMargin",
    "transparent", "type", "unit", "unitX", "unitY", "unitZ", "useAllPoints", "userAxe", "userTag", "val", "value",
    "values", "visible", "wholeText", "width", "widthUnit", "x", "xRegularAxe", "xleft", "xleftCut", "xright",
    "xrightCut", "y", "yRegularAxe", "ybottom", "ybottomCut", "ytop", "ytopCut", "zIsColor", "zMode", "zRange",
    "zValue"};

constexpr bool sgLuaModuleNameLess(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

constexpr bool sgLuaModuleReadersSorted()
{
    for (std::size_t i = 1; i < sizeof(sgLuaModuleReaders) / sizeof(sgLuaModuleReaders[0]); ++i)
        if (!sgLuaModuleNameLess(sgLuaModuleReaders[i - 1], sgLuaModuleReaders[i]))
            return false;
    return true;
}
static_assert(sgLuaModuleReadersSorted(), "sgLuaModuleReaders must stay sorted and without repeats");

// Classes whose objects are values that reach no graphic: making one changes nothing.
const char *const sgLuaModuleValueMakers[] = {"SgColor", "SgPen", "SgBrush", "SgFont", "SgStyle", "SgMarkStyle",
                                              "SgColorGradient"};

bool sgLuaModuleIsConstructor(const char *function)
{
    return !std::strcmp(function, "new") || !std::strcmp(function, "new_local") || !std::strcmp(function, ".call");
}

bool sgLuaModuleOnlyReads(const char *className, const char *function)
{
    if (sgLuaModuleIsConstructor(function)) {
        for (const char *maker : sgLuaModuleValueMakers)
            if (!std::strcmp(className, maker))
                return true;
        return false;
    }
    // A plain halving of the sorted names: every function of every class of each new state asks,
    // and the library's search costs several calls a step in an unoptimised build.
    size_t low = 0;
    size_t high = sizeof sgLuaModuleReaders / sizeof sgLuaModuleReaders[0];
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const int order = std::strcmp(sgLuaModuleReaders[middle], function);
        if (order == 0)
            return true;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return false;
}

// transferRow: sgLuaModuleTransferRow's answer for the same function, found once by the caller.
int sgLuaModuleFlagsFor(const char *className, const char *function, int transferRow)
{
    const bool constructor = sgLuaModuleIsConstructor(function);
    int flags = 0;
    if (constructor)
        flags |= SgLuaModuleConstructor;
    if (!std::strcmp(function, "delete"))
        flags |= SgLuaModuleDelete;
    if (sgLuaModuleOnlyReads(className, function))
        flags |= SgLuaModuleReads;
    // Holders that keep what they do not own (and own it only when told to).
    for (const char *keeper : {"changeStyle", "changeTitleStyle", "changeMarkerStyle", "changeLimitsStyle", "setStyle",
                               "setGradient", "setPalette", "setZSymbolList", "setColorScale", "setZColorTable",
                               "setStylerObject"})
        if (keeper[0] == function[0] && !std::strcmp(function, keeper))
            flags |= SgLuaModuleKeeps;
    if (constructor && (!std::strcmp(className, "SgTextBox") || !std::strcmp(className, "SgColorScale")
                        || !std::strcmp(className, "SgUserLegendItem") || !std::strcmp(className, "SgErrorBar")
                        || !std::strcmp(className, "SgLineSeriesFillObjectColorStyler")))
        flags |= SgLuaModuleKeeps;
    if (transferRow >= 0)
        flags |= SgLuaModuleTransfers;
    return flags;
}

// What a guard of a binding function is made with: the same for the function under the same class
// and name in every state, so found once per thread (each new state asked it of every function of
// every class, by a few dozen comparisons of names each).
struct SgLuaModuleGuardAnswer
{
    std::string className;
    std::string key;
    int transferRow = -1;
    int flags = 0;
};

void sgLuaModuleAnswerGuard(const char *className, const char *key, int *transferRow, int *flags)
{
    *transferRow = sgLuaModuleTransferRow(className, key);
    *flags = sgLuaModuleFlagsFor(className, key, *transferRow);
}

void sgLuaModuleGuardAnswers(lua_CFunction function, const char *className, const char *key, int *transferRow,
                             int *flags)
{
    // A function may be bound under more than one name (new_local and .call): one answer each.
    thread_local std::unordered_map<lua_CFunction, std::vector<SgLuaModuleGuardAnswer>> answers;
    try {
        std::vector<SgLuaModuleGuardAnswer> &known = answers[function];
        for (const SgLuaModuleGuardAnswer &answer : known) {
            if (answer.key == key && answer.className == className) {
                *transferRow = answer.transferRow;
                *flags = answer.flags;
                return;
            }
        }
        sgLuaModuleAnswerGuard(className, key, transferRow, flags);
        known.push_back({className, key, *transferRow, *flags});
    } catch (const std::bad_alloc &) {
        sgLuaModuleAnswerGuard(className, key, transferRow, flags);
    }
}

// Guards the C functions of the class table on the top of the stack.
void sgLuaModuleGuardTable(lua_State *L, const char *className)
{
    SG_LUA_STACK(L, 0);
    const int table = lua_gettop(L);
    // The class's name, one string for all its guards' upvalues.
    lua_pushstring(L, className);
    const int name = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table)) {
        // stack: key value
        const int keyIndex = lua_gettop(L) - 1;
        if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1) && lua_tocfunction(L, -1) != sgLuaModuleGuard) {
            const char *key = lua_tostring(L, -2);
            // Events and the collector are guarded with the metatable (sgLuaProtectMetatables).
            const bool event = key[0] == '_' && key[1] == '_';
            if (!event && !(key[0] == '.' && !std::strcmp(key, ".collector"))) {
                // Every function of every class of each new state comes here: the table is walked once.
                int transferRow = -1;
                int flags = 0;
                sgLuaModuleGuardAnswers(lua_tocfunction(L, -1), className, key, &transferRow, &flags);
                lua_pushvalue(L, -2); // the key
                lua_pushvalue(L, -2); // the original function
                lua_pushinteger(L, flags);
                lua_pushvalue(L, name);
                if (!std::strcmp(key, "new_local") || !std::strcmp(key, ".call"))
                    lua_pushliteral(L, "new");
                else
                    lua_pushvalue(L, keyIndex);
                lua_pushinteger(L, transferRow);
                lua_pushcclosure(L, sgLuaModuleGuard, 5);
                lua_rawset(L, table); // replacing the value of an existing key keeps lua_next valid
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// What getmetatable gives for a toolkit object, a class or the globals of a module.
const char sgLuaModuleHiddenMetatable[] = "toolkit";
// Registry key of the table from an event function of a metatable to its guard: one guard per
// function and name, so that the events two classes share stay one function (comparisons need
// that).
const char sgLuaModuleEventsKey[] = "sg.lua.events";
// Registry key of the table from a class table to the proxy scripts see in its place.
const char sgLuaModuleProxiesKey[] = "sg.lua.classproxies";

enum SgLuaModuleEventUpvalue {
    SgLuaModuleEventOriginal = 1,
    SgLuaModuleEventName,
    SgLuaModuleEventSelf,
    SgLuaModuleEventClass // a collector's own metatable
};

// Names no script reads through an object or a class: events, tolua++'s fields (".collector",
// ".call", ".get", ".set") and its tables ("tolua_ubox", a class's objects by address).
bool sgLuaModuleInternalName(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TSTRING)
        return false;
    const char *key = lua_tostring(L, index);
    return key[0] == '.' || (key[0] == '_' && key[1] == '_') || (key[0] == 't' && !std::strncmp(key, "tolua_", 6));
}

// True when the value at index is a class table (tolua++ keeps registry[name] = metatable and
// registry[metatable] = name).
bool sgLuaModuleIsClassTable(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    if (!lua_istable(L, index))
        return false;
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_pushvalue(L, index);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool isClass = false;
    if (lua_type(L, -1) == LUA_TSTRING) {
        lua_rawget(L, LUA_REGISTRYINDEX);
        isClass = lua_rawequal(L, -1, index) != 0;
    }
    lua_pop(L, 1);
    return isClass;
}

// True when the value at index has a metatable whose field `event` is the running guard: a
// value the binding made (a toolkit object, a class table, a module's globals), the only kind
// Lua itself calls the event with.
bool sgLuaModuleEventOwns(lua_State *L, int index)
{
    if (!lua_getmetatable(L, index))
        return false;
    lua_pushvalue(L, lua_upvalueindex(SgLuaModuleEventName));
    lua_rawget(L, -2);
    const bool owns = lua_rawequal(L, -1, lua_upvalueindex(SgLuaModuleEventSelf)) != 0;
    lua_pop(L, 2);
    return owns;
}

int sgLuaModuleEventRefused(lua_State *L, const char *why)
{
    return luaL_error(L, "error in function '%s'.\n     %s\n", lua_tostring(L, lua_upvalueindex(SgLuaModuleEventName)),
                      why);
}

const char sgLuaModuleForeignText[] = "the argument is no object of the toolkit.";

// The event's original when it is a C function without upvalues (the binding's own index
// events, which raise no error of their own): it then runs on the guard's own frame, which holds
// just its arguments, without a second call through Lua. Null for any other original, which is
// called through Lua.
lua_CFunction sgLuaModuleEventPlainOriginal(lua_State *L)
{
    const lua_CFunction original = lua_tocfunction(L, lua_upvalueindex(SgLuaModuleEventOriginal));
    if (!original)
        return nullptr;
    if (lua_getupvalue(L, lua_upvalueindex(SgLuaModuleEventOriginal), 1)) {
        lua_pop(L, 1);
        return nullptr;
    }
    return original;
}

// An event of a metatable (new index, call, operators): called only with a value whose
// metatable holds it (either operand of an operator).
int sgLuaModuleEvent(lua_State *L)
{
    if (!sgLuaModuleEventOwns(L, 1) && !(lua_gettop(L) >= 2 && sgLuaModuleEventOwns(L, 2)))
        return sgLuaModuleEventRefused(L, sgLuaModuleForeignText);
    // Through Lua: the binding's errors here (a call of what is no class, an operator's operand)
    // are raised where they name no script line.
    lua_pushvalue(L, lua_upvalueindex(SgLuaModuleEventOriginal));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The index event: as any event, and no internal name answers (an object's metatable holds
// its class's events and the table of its class's objects).
int sgLuaModuleIndexEvent(lua_State *L)
{
    if (!sgLuaModuleEventOwns(L, 1))
        return sgLuaModuleEventRefused(L, sgLuaModuleForeignText);
    if (sgLuaModuleInternalName(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    if (const lua_CFunction original = sgLuaModuleEventPlainOriginal(L)) {
        // One result, as the event gives: the first of the original's.
        const int results = original(L);
        if (results < 1)
            lua_pushnil(L);
        else if (results > 1)
            lua_pop(L, results - 1);
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(SgLuaModuleEventOriginal));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

// True when the state is being closed: the main thread runs no Lua function (a script's call has
// its caller on the stack).
bool sgLuaModuleClosing(lua_State *L)
{
    const bool mainThread = lua_pushthread(L) == 1;
    lua_pop(L, 1);
    if (!mainThread)
        return false;
    lua_Debug frame;
    for (int level = 1; lua_getstack(L, level, &frame); ++level) {
        lua_getinfo(L, "S", &frame);
        if (frame.what[0] != 'C')
            return false;
    }
    return true;
}

// True when a script calls the collector at arg 1. Lua's collector gives only a userdata whose
// weak box it has cleared already, or one of a state being closed; a script's value is living,
// in its box.
bool sgLuaModuleCollectorCalledByScript(lua_State *L)
{
    SG_LUA_STACK(L, 0);
    if (sgLuaModuleClosing(L))
        return false;
    void **slot = sgLuaModuleSlot(L, 1);
    if (!slot)
        return true;
    if (!*slot)
        return false;
    sgLuaModulePushBoxes(L, 1);
    bool boxed = false;
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, *slot);
        lua_rawget(L, -2);
        boxed = lua_rawequal(L, -1, 1) != 0;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return boxed;
}

// The collector (__gc and ".collector"): Lua's garbage collector's alone. A script's call is
// refused; the collector's own call never raises (an error there would leave Lua's hooks, the
// budget's among them, switched off) and frees only an object of the metatable's own class that
// Lua owns, once; the userdata then reads as freed (a weak table may still hold it).
int sgLuaModuleCollect(lua_State *L)
{
    if (sgLuaModuleCollectorCalledByScript(L))
        return sgLuaModuleEventRefused(L, "only Lua's collector calls it: free an object with delete.");
    lua_settop(L, 1);
    void **slot = sgLuaModuleSlot(L, 1);
    if (!slot || !*slot || !lua_getmetatable(L, 1))
        return 0;
    const bool own = lua_rawequal(L, -1, lua_upvalueindex(SgLuaModuleEventClass)) != 0;
    lua_pop(L, 1);
    void *object = *slot;
    if (!own || !sgLuaModuleIsLuaOwned(L, object))
        return 0;
    sgLuaForgetMade(L, object);
    lua_pushvalue(L, lua_upvalueindex(SgLuaModuleEventOriginal));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 0);
    // The binding's own collector refuses an object pushed as another class: it stays Lua's.
    if (*slot && !sgLuaModuleIsLuaOwned(L, object))
        sgLuaModuleForget(L, 1);
    return 0;
}

// Replaces the event functions of the metatable at index by their guards (made once per state).
// guards: the table of sgLuaModuleEventsKey; metatables: how many this pass guards, the room a
// new table of one event's guards is made with (each metatable adds about one: grown a key at a
// time, its rehashes were a tenth of a template state's making).
void sgLuaModuleGuardEvents(lua_State *L, int metatable, int guards, int metatables)
{
    SG_LUA_STACK(L, 0);
    lua_pushnil(L);
    while (lua_next(L, metatable)) {
        // stack: key value
        // Most keys are the class's methods (tolua++ keeps them in the metatable): told apart by
        // their first characters, before their value is looked at.
        const char *key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : nullptr;
        const bool event = key && key[0] == '_' && key[1] == '_';
        if ((event || (key && key[0] == '.')) && lua_iscfunction(L, -1)) {
            const lua_CFunction f = lua_tocfunction(L, -1);
            const bool collector = event ? !std::strcmp(key, "__gc") : !std::strcmp(key, ".collector");
            if ((collector || event) && f != sgLuaModuleEvent && f != sgLuaModuleIndexEvent
                && f != sgLuaModuleCollect) {
                // guards[name][original]: the guard of one function under one name.
                lua_pushvalue(L, -2);
                lua_rawget(L, guards);
                if (!lua_istable(L, -1)) {
                    lua_pop(L, 1);
                    lua_createtable(L, 0, metatables);
                    lua_pushvalue(L, -3);
                    lua_pushvalue(L, -2);
                    lua_rawset(L, guards);
                }
                lua_insert(L, -2); // stack: key byName value
                // A collector is the metatable's own: another class's object is refused.
                if (collector) {
                    lua_pushnil(L);
                } else {
                    lua_pushvalue(L, -1);
                    lua_rawget(L, -3);
                }
                if (lua_isnil(L, -1)) {
                    lua_pop(L, 1);
                    // A collector guarded by an earlier pass goes back to the binding's own.
                    if (f == sgLuaModuleGuard)
                        lua_getupvalue(L, -1, SgLuaModuleOriginal);
                    else
                        lua_pushvalue(L, -1);
                    lua_pushvalue(L, -4); // the event's name
                    lua_pushnil(L);       // the guard itself, set below
                    if (collector)
                        lua_pushvalue(L, metatable);
                    else
                        lua_pushnil(L);
                    lua_pushcclosure(L, collector ? sgLuaModuleCollect
                                                  : !std::strcmp(key, "__index") ? sgLuaModuleIndexEvent
                                                                                 : sgLuaModuleEvent,
                                     4);
                    lua_pushvalue(L, -1);
                    lua_setupvalue(L, -2, SgLuaModuleEventSelf);
                    lua_pushvalue(L, -2); // the original
                    lua_pushvalue(L, -2);
                    lua_rawset(L, -5);
                }
                // stack: key byName value guard
                lua_pushvalue(L, -4);
                lua_insert(L, -2);
                lua_rawset(L, metatable); // replacing the value of an existing key keeps lua_next valid
                lua_remove(L, -2); // stack: key value
            }
        }
        lua_pop(L, 1);
    }
    lua_pushliteral(L, "__metatable");
    lua_pushstring(L, sgLuaModuleHiddenMetatable);
    lua_rawset(L, metatable);
}

// A script sees a class through a proxy: the class table is a metatable (its events, its
// collector and the table of its objects by address are fields of it), and whatever a script
// wrote in it, a rawset or a plain assignment to an existing field, the collector would run.
// upvalue 1: the class table.
int sgLuaModuleProxyIndex(lua_State *L)
{
    if (sgLuaModuleInternalName(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    lua_gettable(L, lua_upvalueindex(1));
    if (lua_istable(L, -1)) {
        // A class gives the proxy of a class only, never another table of tolua++'s.
        sgLuaGetRegistryTable(L, sgLuaModuleProxiesKey);
        if (lua_istable(L, -1)) {
            lua_insert(L, -2);
            lua_rawget(L, -2);
        } else {
            lua_pushnil(L);
        }
    }
    return 1;
}

int sgLuaModuleProxyNewIndex(lua_State *L)
{
    return luaL_error(L, "error in function '__newindex'.\n     the classes of the toolkit are read-only.\n");
}

// Calls the class (the constructor form) in the proxy's place: Lua gives the class table itself
// to its call event.
int sgLuaModuleProxyCall(lua_State *L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Pushes the proxy of the class table at index, made on first use: registry[proxy] is the
// class's name too, so that tolua++ takes the proxy as the class in `SgColor:new(...)`.
void sgLuaModulePushProxy(lua_State *L, int index)
{
    SG_LUA_STACK(L, 1);
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    sgLuaModulePushWeak(L, sgLuaModuleProxiesKey, "k");
    const int proxies = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_rawget(L, proxies);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        const int proxy = lua_gettop(L);
        // Made with room for its four fields (added one by one, each grew it).
        lua_createtable(L, 0, 4);
        lua_pushvalue(L, index);
        lua_pushcclosure(L, sgLuaModuleProxyIndex, 1);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, sgLuaModuleProxyNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pushvalue(L, index);
        lua_pushcclosure(L, sgLuaModuleProxyCall, 1);
        lua_setfield(L, -2, "__call");
        lua_pushstring(L, sgLuaModuleHiddenMetatable);
        lua_setfield(L, -2, "__metatable");
        lua_setmetatable(L, proxy);
        lua_pushvalue(L, proxy);
        lua_pushvalue(L, index);
        lua_rawget(L, LUA_REGISTRYINDEX);
        lua_rawset(L, LUA_REGISTRYINDEX);
        lua_pushvalue(L, index);
        lua_pushvalue(L, proxy);
        lua_rawset(L, proxies);
    }
    lua_remove(L, proxies);
}

} // namespace

void sgLuaHideClassTables(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaHideClassTables");
    SG_LUA_STACK(L, 0);
    lua_newtable(L);
    const int classes = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && sgLuaModuleIsClassTable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, classes);
        } else {
            lua_pop(L, 1);
        }
    }
    lua_pushnil(L);
    while (lua_next(L, classes)) {
        lua_pushvalue(L, -2);
        sgLuaModulePushProxy(L, -2);
        lua_rawset(L, LUA_GLOBALSINDEX);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

namespace {

// The value classes of style and gradient texts.
const char *const sgLuaModuleValueClasses[] = {"SgColor", "SgColorGradient", "SgPattern", "SgPen",
                                               "SgBrush", "SgFont", "SgStyle", "SgMarkStyle"};
const char sgLuaModuleSnapshotKey[] = "sg.lua.styleclasses";

// tolua.cast for templates: to the object's own class or a base, or, for a toolkit object, to a
// class the object itself says it inherits (the downcast of an area to its plot area).
int sgLuaModuleCheckedCast(lua_State *L)
{
    const char *target = luaL_checkstring(L, 2);
    if (lua_isnil(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    if (!lua_isuserdata(L, 1))
        return luaL_error(L, "tolua.cast: argument #1 is not a toolkit object");
    luaL_getmetatable(L, target);
    const bool known = lua_istable(L, -1);
    lua_pop(L, 1);
    tolua_Error error;
    bool allowed = known && tolua_isusertype(L, 1, target, 0, &error);
    const bool constTarget = std::strncmp(target, "const ", 6) == 0;
    // A const object stays const.
    const bool objectOk = constTarget ? tolua_isusertype(L, 1, "const SgObject", 0, &error)
                                      : tolua_isusertype(L, 1, "SgObject", 0, &error);
    if (known && !allowed && objectOk) {
        // Every class pushed as an SgObject has SgObject as its first base.
        const SgObject *object = static_cast<const SgObject *>(*static_cast<void **>(lua_touserdata(L, 1)));
        allowed = object && object->inherits(constTarget ? target + 6 : target);
    }
    if (!allowed)
        return luaL_error(L, "tolua.cast: the object is no '%s'", target);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

} // namespace

bool sgLuaMayHandOver(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
    void **slot = sgLuaModuleSlot(L, index);
    if (!slot || !*slot || !lua_checkstack(L, 8))
        return false;
    // A value a getter gave that no longer holds reads as freed.
    sgLuaModulePartHolds(L, index, 0);
    return *slot && sgLuaModuleMayGive(L, index, false);
}

bool sgLuaHostTakes(lua_State *L, int index, bool scriptMayDelete)
{
    SG_LUA_STACK(L, 0);
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
    if (!sgLuaMayHandOver(L, index))
        return false;
    void *object = *sgLuaModuleSlot(L, index);
    if (object == SgColorGradient::defaultGradient() || object == SgColorGradient::defaultSequence())
        return false;
    const SgLuaRecording recording(L);
    sgLuaReleaseOwnership(L, object);
    sgLuaForgetMade(L, object);
    if (!sgLuaGiveWatched(L, index))
        sgLuaModuleMarkGiven(L, index, !scriptMayDelete);
    if (!scriptMayDelete)
        sgLuaHostOwns(L, object);
    return true;
}

namespace {
// True when the value at index (made absolute) is the object's userdata.
bool sgLuaModuleHolds(lua_State *L, int *index, const void *object)
{
    *index = *index < 0 && *index > LUA_REGISTRYINDEX ? lua_gettop(L) + *index + 1 : *index;
    void **slot = sgLuaModuleSlot(L, *index);
    return object && slot && *slot == object;
}
} // namespace

bool sgLuaGiveAt(lua_State *L, int index, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return true;
    if (!sgLuaModuleHolds(L, &index, object))
        return !sgLuaMarkedHeld(L, object);
    if (sgLuaMarkedHeld(L, object) || !sgLuaMayHandOver(L, index))
        return false;
    const SgLuaRecording recording(L);
    if (!sgLuaGiveWatched(L, index))
        sgLuaModuleMarkGiven(L, index);
    return true;
}

bool sgLuaOwnedElsewhere(lua_State *L, int index, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (!sgLuaModuleHolds(L, &index, object))
        return false;
    return sgLuaGivenWatched(L, object) || sgLuaModuleGivenMark(L, index) == LUA_TBOOLEAN;
}

SgLuaModuleCalls sgLuaModuleCalls()
{
    return sgLuaModuleCounted;
}

std::vector<std::string> sgLuaOwningCalls()
{
    std::vector<std::string> calls;
    for (const SgLuaModuleTransfer &row : sgLuaModuleTransfers)
        if (!sgLuaModuleIsConstructor(row.function))
            calls.push_back(std::string(row.className) + ':' + row.function);
    return calls;
}

bool sgLuaOnlyReads(const char *className, const char *function)
{
    return sgLuaModuleOnlyReads(className, function);
}

void *sgLuaTakeObject(lua_State *L, int index, const char *type)
{
    CALL_STACK_SCOPE("sgLuaTakeObject");
    SG_LUA_STACK(L, 0);
    // tolua++ reads its index after pushing: it must be absolute.
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + index + 1;
    tolua_Error error;
    if (!lua_isuserdata(L, index) || !tolua_isusertype(L, index, type, 0, &error))
        return nullptr;
    void *object = *static_cast<void **>(lua_touserdata(L, index));
    if (!object || !sgLuaModuleIsLuaOwned(L, object))
        return nullptr;
    sgLuaModuleForget(L, index);
    return object;
}

void sgLuaForgetStaleAt(lua_State *L, int index)
{
    CALL_STACK_SCOPE("sgLuaForgetStaleAt");
    sgLuaModuleForgetStale(L, index);
}

void sgLuaForgetPartAt(lua_State *L, const void *object)
{
    CALL_STACK_SCOPE("sgLuaForgetPartAt");
    SG_LUA_STACK(L, 0);
    if (!object || !lua_checkstack(L, 8))
        return;
    const int top = lua_gettop(L);
    sgLuaGetRegistryTable(L, sgLuaModuleNotedAtKey);
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        return;
    }
    const int notedAt = lua_gettop(L);
    lua_pushlightuserdata(L, const_cast<void *>(object));
    lua_rawget(L, notedAt);
    const bool noted = lua_toboolean(L, -1);
    lua_pop(L, 1);
    sgLuaGetRegistryTable(L, sgLuaModulePartOfKey);
    if (!noted || !lua_istable(L, -1)) {
        lua_settop(L, top);
        return;
    }
    const int table = lua_gettop(L);
    // One userdata per address and root class: the walk ends at the first found; the address
    // stays noted then, for another class's record.
    bool found = false;
    lua_pushnil(L);
    while (lua_next(L, table)) {
        lua_pop(L, 1);
        ++sgLuaModuleCounted.partsWalked;
        void **slot = sgLuaModuleSlot(L, -1);
        if (slot && *slot == object) {
            const int part = lua_gettop(L);
            sgLuaModuleForgetParts(L, part, 0);
            sgLuaModuleForget(L, part);
            found = true;
            break;
        }
    }
    if (!found) {
        lua_pushlightuserdata(L, const_cast<void *>(object));
        lua_pushnil(L);
        lua_rawset(L, notedAt);
    }
    lua_settop(L, top);
}

bool sgLuaIsFree(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
    return lua_isuserdata(L, index) && sgLuaModuleIsFree(L, index);
}

void sgLuaMarkFree(lua_State *L, int index)
{
    CALL_STACK_SCOPE("sgLuaMarkFree");
    SG_LUA_STACK(L, 0);
    if (lua_isuserdata(L, index)) {
        sgLuaModuleSetFree(L, index, true);
        sgLuaRecordMade(L, index);
    }
}

bool sgLuaHandedOver(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
    void **slot = sgLuaModuleSlot(L, index);
    return !slot || !*slot || sgLuaModuleIsLuaOwned(L, *slot) || !sgLuaModuleMayGive(L, index, false);
}

void sgLuaOpenStyleProfile(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaOpenStyleProfile");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    openSgLuaModule(L);
    lua_pushnil(L);
    lua_setglobal(L, "tolua");
    lua_newtable(L);
    const int snapshot = lua_gettop(L);
    for (const char *name : sgLuaModuleValueClasses) {
        luaL_getmetatable(L, name);
        const int table = lua_gettop(L);
        if (!lua_istable(L, table)) {
            lua_pop(L, 1);
            continue;
        }
        lua_getfield(L, table, "new_local");
        if (!lua_isnil(L, -1)) {
            lua_setfield(L, table, "new");
        } else {
            lua_pop(L, 1);
        }
        lua_pushnil(L);
        lua_setfield(L, table, "delete");
        lua_pushvalue(L, table);
        lua_newtable(L);
        lua_pushnil(L);
        while (lua_next(L, table)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -4);
        }
        lua_rawset(L, snapshot);
        lua_pop(L, 1);
    }
    lua_setfield(L, LUA_REGISTRYINDEX, sgLuaModuleSnapshotKey);
    lua_settop(L, top);
    sgLuaHideClassTables(L);
}

void sgLuaRestoreStyleClasses(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaRestoreStyleClasses");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, sgLuaModuleSnapshotKey);
    const int snapshot = lua_gettop(L);
    if (lua_istable(L, snapshot)) {
        lua_pushnil(L);
        while (lua_next(L, snapshot)) {
            // stack: class saved
            const int table = lua_gettop(L) - 1;
            const int saved = lua_gettop(L);
            lua_pushnil(L);
            while (lua_next(L, table)) {
                lua_pop(L, 1);
                lua_pushvalue(L, -1);
                lua_rawget(L, saved);
                const bool kept = !lua_isnil(L, -1);
                lua_pop(L, 1);
                if (!kept) {
                    // Clearing a field during the traversal is allowed.
                    lua_pushvalue(L, -1);
                    lua_pushnil(L);
                    lua_rawset(L, table);
                }
            }
            lua_pushnil(L);
            while (lua_next(L, saved)) {
                lua_pushvalue(L, -2);
                lua_insert(L, -2);
                lua_rawset(L, table);
            }
            lua_pop(L, 1);
        }
    }
    lua_settop(L, top);
}

namespace {
// Colours are copied wherever they are used: the SgColor:new of a change statement is collected
// like a call-form colour instead of leaking (after the guard: `new` is the guarded new_local).
void sgLuaModuleCopiedColours(lua_State *L)
{
    SG_LUA_STACK(L, 0);
    luaL_getmetatable(L, "SgColor");
    lua_getfield(L, -1, "new_local");
    lua_setfield(L, -2, "new");
    lua_pop(L, 1);
}
} // namespace

void sgLuaOpenTemplateProfile(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaOpenTemplateProfile");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    // Both packages, then one guard over all their tables: a guard after each walked the Sg
    // module's tables twice, the dearest part of every new template state. The well-log package
    // adds no function to an Sg class (its Sg classes are declared empty, for their bases).
    tolua_sg_open(L);
    tolua_sgl_open(L);
    sgLuaGuardClassTables(L);
    sgLuaModuleCopiedColours(L);
    lua_settop(L, top);
    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        const int tolua = lua_gettop(L);
        for (const char *name : {"takeownership", "releaseownership", "setpeer", "getpeer", "inherit"}) {
            lua_pushnil(L);
            lua_setfield(L, tolua, name);
        }
        lua_getfield(L, tolua, "cast");
        lua_pushcclosure(L, sgLuaModuleCheckedCast, 1);
        lua_setfield(L, tolua, "cast");
    }
    lua_settop(L, top);
    // Writing files is no business of a template (nor of any text that arrives with a file).
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    const int globals = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, globals)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            luaL_getmetatable(L, lua_tostring(L, -2));
            const bool isClass = lua_rawequal(L, -1, -2) != 0;
            lua_pop(L, 1);
            if (isClass) {
                lua_pushliteral(L, "saveChangesToFile");
                lua_pushnil(L);
                lua_rawset(L, -3);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    sgLuaHideClassTables(L);
}

void sgLuaGuardClassTables(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaGuardClassTables");
    SG_LUA_STACK(L, 0);
    // A module registered classes: what tolua++ answered about types may have changed.
    sgLuaForgetTypeAnswers(L, true);
    sgLuaNoteCollected(L);
    const int top = lua_gettop(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    const int globals = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, globals)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            const char *name = lua_tostring(L, -2);
            luaL_getmetatable(L, name);
            const bool isClass = lua_rawequal(L, -1, -2) != 0;
            lua_pop(L, 1);
            if (isClass)
                sgLuaModuleGuardTable(L, name);
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    sgLuaProtectMetatables(L);
}

void sgLuaProtectMetatables(lua_State *L)
{
    CALL_STACK_SCOPE("sgLuaProtectMetatables");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    // Every class metatable of the registry (tolua++ keeps registry[name] = metatable and
    // registry[metatable] = name), const twins and the common base included.
    lua_newtable(L);
    const int found = lua_gettop(L);
    int n = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && sgLuaModuleIsClassTable(L, -1)) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, found, ++n);
        }
        lua_pop(L, 1);
    }
    // The module's globals answer through a metatable of their own.
    if (lua_getmetatable(L, LUA_GLOBALSINDEX))
        lua_rawseti(L, found, ++n);
    sgLuaModulePushWeak(L, sgLuaModuleEventsKey, "k");
    const int guards = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, found, i);
        sgLuaModuleGuardEvents(L, lua_gettop(L), guards, n);
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

void registerSgLuaTypes(lua_State *L)
{
    CALL_STACK_SCOPE("registerSgLuaTypes");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    tolua_open(L);
    tolua_sg_reg_types(L);
    lua_settop(L, top);
    sgLuaForgetTypeAnswers(L, false);
}

int openSgLuaModule(lua_State *L)
{
    CALL_STACK_SCOPE("openSgLuaModule");
    SG_LUA_STACK(L, 0);
    const int top = lua_gettop(L);
    tolua_sg_open(L);
    sgLuaGuardClassTables(L);
    sgLuaModuleCopiedColours(L);
    lua_settop(L, top);
    return 1;
}

namespace {
// The profiles get their modules when sg is loaded.
[[maybe_unused]] const bool sgLuaModuleOpenersSet = [] {
    SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Style, sgLuaOpenStyleProfile);
    SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Template, sgLuaOpenTemplateProfile);
    // What scripts made for nobody goes with their state.
    LuaEnv::addCloseHook(sgLuaFreeMadeAtClose);
    return true;
}();
} // namespace
