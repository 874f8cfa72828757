#include "sgRenderSceneData.h"

#include "sgWellLogColsScene.h"

#include <callStack.h>

#include <lua.hpp>
#include <tolua++.h>

#include <new>

namespace {

const char kSgRenderSceneDataKey[] = "sg_render.scenedata";

// Frees the data when Lua closes the state (or collects the holder).
int sgRenderSceneDataFree(lua_State *L)
{
    auto **slot = static_cast<SgWellLogColsData **>(lua_touserdata(L, 1));
    delete *slot;
    *slot = nullptr;
    return 0;
}

int sgRenderWellLogCols(lua_State *L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kSgRenderSceneDataKey);
    auto **slot = static_cast<SgWellLogColsData **>(lua_touserdata(L, -1));
    if (!slot)
        return luaL_error(L, "SceneData.wellLogCols: no scene data in this state");
    if (!*slot) {
        SglInit();
        *slot = new SgWellLogColsData;
    }
    const SgWellLogColsData &data = **slot;
    lua_createtable(L, 0, 5);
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
    return 1;
}

} // namespace

void sgRenderOpenSceneData(lua_State *L)
{
    CALL_STACK_SCOPE("sgRenderOpenSceneData");
    auto **slot = static_cast<SgWellLogColsData **>(lua_newuserdata(L, sizeof(SgWellLogColsData *)));
    *slot = nullptr;
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, sgRenderSceneDataFree);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kSgRenderSceneDataKey);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, sgRenderWellLogCols);
    lua_setfield(L, -2, "wellLogCols");
    lua_setglobal(L, "SceneData");
}
