/*
 * Gives a Lua state the global table SceneData, whose two functions build their data on the first
 * call and hand out the same objects afterwards. The data sits in one holder per state, reached
 * through a userdata in the Lua registry and deleted by that userdata's __gc.
 * sgRenderOpenSceneData() has to run first, because the functions find the holder only through
 * that registry entry.
 */
#include "sgRenderSceneData.h"

#include "sgWellLogColsScene.h"
#include "sgWellLogScene.h"

#include <callStack.h>

#include <lua.hpp>
#include <tolua++.h>

#include <memory>
#include <stdexcept>
#include <new>
#include <vector>

namespace {

const char kSgRenderSceneDataKey[] = "sg_render.scenedata";

// What the scripts of one state asked for, made on first demand.
struct SgRenderSceneDataHolder
{
    // Null until wellLogCols() is first called. Deleting it puts the earlier lithology palette
    // back if this one is still installed.
    std::unique_ptr<SgWellLogColsData> wellLogCols;
    std::vector<std::unique_ptr<SgPointDataSrc>> wellLog;
};

// Frees the data when Lua closes the state (or collects the holder).
int sgRenderSceneDataFree(lua_State *L)
{
    auto **slot = static_cast<SgRenderSceneDataHolder **>(lua_touserdata(L, 1));
    // The slot is still null when no script asked for data, and deleting null does nothing.
    delete *slot;
    *slot = nullptr;
    return 0;
}

SgRenderSceneDataHolder &sgRenderSceneDataHolder(lua_State *L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kSgRenderSceneDataKey);
    auto **slot = static_cast<SgRenderSceneDataHolder **>(lua_touserdata(L, -1));
    // The registry still refers to the userdata after the pop, so it is not collected while the
    // slot is in use.
    lua_pop(L, 1);
    if (!slot) {
        // luaL_error does not return; the throw only ends this path for the compiler.
        luaL_error(L, "SceneData: no scene data in this state");
        throw std::logic_error("unreachable");
    }
    if (!*slot)
        *slot = new SgRenderSceneDataHolder;
    return **slot;
}

int sgRenderWellLogCols(lua_State *L)
{
    SgRenderSceneDataHolder &holder = sgRenderSceneDataHolder(L);
    if (!holder.wellLogCols) {
        SglInit();
        holder.wellLogCols = std::make_unique<SgWellLogColsData>();
    }
    sgRenderPushWellLogCols(L, *holder.wellLogCols);
    return 1;
}

// The five curves of the well-log scene, 2001 samples each, as a list in track order.
int sgRenderWellLog(lua_State *L)
{
    SgRenderSceneDataHolder &holder = sgRenderSceneDataHolder(L);
    if (holder.wellLog.empty()) {
        for (int k = 0; k < 5; ++k)
            holder.wellLog.emplace_back(sgWellLogSource(k, 2001));
    }
    lua_createtable(L, 5, 0);
    for (int k = 0; k < 5; ++k) {
        // Lua gets a plain pointer while the holder keeps ownership. lua_rawseti pops the value,
        // leaving the list on top, and k + 1 follows Lua's counting from 1.
        tolua_pushusertype(L, holder.wellLog[size_t(k)].get(), "SgPointDataSrc");
        lua_rawseti(L, -2, k + 1);
    }
    return 1;
}

} // namespace

void sgRenderOpenSceneData(lua_State *L)
{
    CALL_STACK_SCOPE("sgRenderOpenSceneData");
    // The new block is uninitialised, so the slot is nulled before the metatable with __gc is
    // attached; the finaliser must never meet a stray pointer.
    auto **slot = static_cast<SgRenderSceneDataHolder **>(lua_newuserdata(L, sizeof(SgRenderSceneDataHolder *)));
    *slot = nullptr;
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, sgRenderSceneDataFree);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kSgRenderSceneDataKey);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, sgRenderWellLogCols);
    lua_setfield(L, -2, "wellLogCols");
    lua_pushcfunction(L, sgRenderWellLog);
    lua_setfield(L, -2, "wellLog");
    lua_setglobal(L, "SceneData");
}

void sgRenderPushWellLogCols(lua_State *L, const SgWellLogColsData &data)
{
    CALL_STACK_SCOPE("sgRenderPushWellLogCols");
    lua_createtable(L, 0, 7);
    // The pointer passes as void*, so the type name has to match the member's own pointer type:
    // SglDataSrc for zones and tops, SgPointDataSrc for the others.
    tolua_pushusertype(L, data.zones.get(), "SglDataSrc");
    lua_setfield(L, -2, "zones");
    tolua_pushusertype(L, data.tops.get(), "SglDataSrc");
    lua_setfield(L, -2, "tops");
    tolua_pushusertype(L, data.lithology.get(), "SgPointDataSrc");
    lua_setfield(L, -2, "lithology");
    tolua_pushusertype(L, data.ihc.get(), "SgPointDataSrc");
    lua_setfield(L, -2, "ihc");
    tolua_pushusertype(L, data.wells.get(), "SgPointDataSrc");
    lua_setfield(L, -2, "wells");
    tolua_pushusertype(L, data.gr.get(), "SgPointDataSrc");
    lua_setfield(L, -2, "gr");
    tolua_pushusertype(L, data.grStyle.get(), "SgPointDataSrc");
    lua_setfield(L, -2, "grStyle");
}
